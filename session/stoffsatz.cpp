#include "session/stoffsatz.h"

#include <cmath>
#include <exception>
#include <utility>

#include "core/calcfault.h"
#include "core/dampfdruck.h"
#include "core/einheiten.h"
#include "core/kritdaten.h"
#include "platform/forms.h"
#include "platform/services.h"
#include "platform/statereset.h"
#include "session/fensterfolge.h"

namespace qirv {
namespace {

struct Schreibzustand {
    int Tiefe = 0;      // open Stoffsatzschreibung scopes
    bool Folgt = false;  // the windows are following a write
    Stoff Vorher;       // the record as the outermost scope found it
    unsigned Teile = AlleDatenteile;  // what the write the windows follow changed
};
QIRV_STATE(Schreibzustand, Schreiben)

constexpr const char* StoffsatzAnlass = "Die Stoffdaten wurden geändert.";

// The correlated vapour-pressure blocks of equations not in use are set up
// from the critical and boiling point whenever the editor shows them, and are
// no data of their own.
void OhneUngenutzteKorrelation(Stoff& s) {
    const int typ = Modell.pLVTyp;
    if (typ != 6) s.ParKFW = {};
    if (typ != 7) s.ParKFR = {};
    if (typ != 8) s.ParTHO = {};
}

void OhneKennung(Stoff& s) {
    s.StoffName.clear();
    s.Formel.clear();
    s.Struktur.clear();
    s.CASNr.clear();
}

void OhneBildung(Stoff& s) { s.dHBildung = s.dGBildung = s.S0IdGas = 0; }

// The display factors of specific and reduced units come from the record.
void EinheitenFolgen() {
    Einheiten& e = Einheit;
    // Reduced units without a critical volume: the options' own box says so.
    if (e.EinheitenModus == 2 && !(Eos.vkritCalc > 0)) return;
    try {
        GetEinheitenFaktoren(e.EinheitenModus, e.VolFaktor, e.EinheitT, e.EinheitP, e.EinheitV);
    } catch (const CalcFault&) {
        // without a molar mass the factors stay as they were
    }
}

// A curve preset that was the record's critical temperature or pressure is
// the critical value proposed (the curve-parameter box says so): it stays the
// critical value, not the old one as a plain temperature or pressure.
void KritischeVorgabenFolgen(const Stoff& vorher) {
    Vorgaben& v = Vorgabe;
    if (AktStoff.Tkrit > 0 && std::fabs(v.VorgabeT - vorher.Tkrit) < 0.001)
        v.VorgabeT = static_cast<float>(AktStoff.Tkrit);
    if (AktStoff.pkrit > 0 && std::fabs(v.Vorgabep - vorher.pkrit) < 0.001)
        v.Vorgabep = static_cast<float>(AktStoff.pkrit);
}

// The windows follow the record as it is now; those that cannot are closed
// and named in one box.
void FensterFolgen() {
    EinheitenFolgen();
    LasseFensterFolgen(
        StoffsatzFenster,
        [](platform::LoadedForm& f) -> std::optional<NichtGefolgt> {
            auto* folger = dynamic_cast<StoffsatzFolger*>(&f);
            return folger ? folger->StoffsatzFolgen() : std::nullopt;
        },
        StoffsatzAnlass);
}

}  // namespace

Stoffsatzschreibung::Stoffsatzschreibung() {
    if (Schreiben.Tiefe++ == 0) Schreiben.Vorher = AktStoff;
}

Stoffsatzschreibung::~Stoffsatzschreibung() {
    if (--Schreiben.Tiefe > 0 || Schreiben.Folgt) return;
    const unsigned teile = GeaenderteDatenteile(Schreiben.Vorher, AktStoff);
    const Stoff vorher = std::exchange(Schreiben.Vorher, Stoff{});
    if (teile == 0) return;
    KritischeVorgabenFolgen(vorher);
    // Writes of a window that follows belong to this one.
    Schreiben.Folgt = true;
    Schreiben.Teile = teile;
    try {
        FensterFolgen();
    } catch (const std::exception&) {
        // Each window's failure is its own (LasseFensterFolgen); none leaves a destructor.
    }
    Schreiben.Folgt = false;
    Schreiben.Teile = AlleDatenteile;
}

unsigned GeaenderteDatenteile(const Stoff& vorher, const Stoff& nachher) {
    Stoff a = vorher, b = nachher;
    OhneUngenutzteKorrelation(a);
    OhneUngenutzteKorrelation(b);
    unsigned teile = 0;
    if (a.StoffName != b.StoffName || a.Formel != b.Formel || a.Struktur != b.Struktur || a.CASNr != b.CASNr)
        teile |= DatenteilKennung;
    if (a.dHBildung != b.dHBildung || a.dGBildung != b.dGBildung || a.S0IdGas != b.S0IdGas) teile |= DatenteilBildung;
    // Whatever is left: a field added to the record later counts here.
    for (Stoff* s : {&a, &b}) {
        OhneKennung(*s);
        OhneBildung(*s);
    }
    if (!(a == b)) teile |= DatenteilUebrige;
    return teile;
}

unsigned GeschriebeneDatenteile() { return Schreiben.Folgt ? Schreiben.Teile : AlleDatenteile; }

bool SchreibeStoffsatz(const Stoff& neu) {
    const Stoffsatzschreibung schreibung;
    // The critical volume follows the molar mass and rho(cr) written.
    Stoff s = neu;
    try {
        s.vkritExp = KritVolumenExp(s);
    } catch (const CalcFault&) {
        s.vkritExp = 0;
    }
    if (AktStoff == s) return false;
    AktStoff = std::move(s);
    return true;
}

void KorreliereDampfdruckgleichung(Stoff& s, int Typ) {
    const float Tc = static_cast<float>(s.Tkrit), pc = static_cast<float>(s.pkrit);
    if (Typ == 8) {
        if (const auto P = ThompsonAntoine(Tc, pc, s.Tsiede)) s.ParTHO.K = P->K;
    } else if (const auto P = KorrelierterFrostKalkwarf(Typ, Tc, pc, s.Tsiede)) {
        (Typ == 6 ? s.ParKFW : s.ParKFR).K = P->K;
    }
}

void KorrelierteDampfdruckgleichung(int Typ) {
    Stoff neu = AktStoff;
    KorreliereDampfdruckgleichung(neu, Typ);
    SchreibeStoffsatz(neu);
}

std::string StoffsatzFolgeText(const std::vector<NichtGefolgt>& fenster) {
    return FensterFolgeText(StoffsatzAnlass, fenster);
}

}  // namespace qirv
