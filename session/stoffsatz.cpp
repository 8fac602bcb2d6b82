#include "session/stoffsatz.h"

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
};
QIRV_STATE(Schreibzustand, Schreiben)

constexpr const char* StoffsatzAnlass = "Die Stoffdaten wurden geändert.";

// Whether the calculations see a change: the correlated vapour-pressure
// blocks of equations not in use are set up from the critical and boiling
// point whenever the editor shows them, and are no data of their own.
bool FuerDieRechnungGleich(Stoff a, Stoff b) {
    const int typ = Modell.pLVTyp;
    for (Stoff* s : {&a, &b}) {
        if (typ != 6) s->ParKFW = {};
        if (typ != 7) s->ParKFR = {};
        if (typ != 8) s->ParTHO = {};
    }
    return a == b;
}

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
    const bool geaendert = !FuerDieRechnungGleich(AktStoff, Schreiben.Vorher);
    Schreiben.Vorher = Stoff{};
    if (!geaendert) return;
    // Writes of a window that follows belong to this one.
    Schreiben.Folgt = true;
    try {
        FensterFolgen();
    } catch (const std::exception&) {
        // Each window's failure is its own (LasseFensterFolgen); none leaves a destructor.
    }
    Schreiben.Folgt = false;
}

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
