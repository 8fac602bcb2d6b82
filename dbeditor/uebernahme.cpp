#include "dbeditor/uebernahme.h"

#include <cmath>
#include <limits>

#include "core/calcfault.h"
#include "core/dampfdruck.h"
#include "core/eos.h"
#include "core/trim.h"
#include "core/waermekapazitaet.h"
#include "dbeditor/feldtexte.h"
#include "platform/mainwindow.h"
#include "platform/services.h"
#include "session/fensterdienste.h"
#include "session/sitzung.h"
#include "session/stoffsatz.h"

namespace qirv {
namespace {

constexpr double Klein = 1e-6;

// Fields the take-over reads: all but the display-only ones, the names' texts aside.
bool WirdGelesen(const FeldEintrag& e) { return !e.Gesperrt && e.Art != FeldArt::Keine; }

// Reads field `e` into its datum of `s`; the text has been checked.
void Lies(const FeldEintrag& e, const std::string& text, Stoff& s) {
    const DatumZeiger d = e.Datum(s);
    if (auto* t = std::get_if<std::string*>(&d)) {
        **t = e.TextBreite > 0 ? FesteBreite(text, e.TextBreite) : text;
        return;
    }
    const double x = DatenbankZahl(text).value_or(0);
    if (auto* f = std::get_if<float*>(&d)) **f = static_cast<float>(x);
    if (auto* v = std::get_if<double*>(&d)) **v = x;
    if (auto* i = std::get_if<int16_t*>(&d)) **i = chk::cint(x);
}

// The current substance lent to a routine of the core that reads it.
class GeliehenerStoff {
public:
    explicit GeliehenerStoff(const Stoff& neu) : alt_(AktStoff) { AktStoff = neu; }
    ~GeliehenerStoff() { AktStoff = std::move(alt_); }
    GeliehenerStoff(const GeliehenerStoff&) = delete;
    GeliehenerStoff& operator=(const GeliehenerStoff&) = delete;

private:
    Stoff alt_;
};

bool OhneDampfdruckCode(const std::string& code) {
    const std::string c = Trim(code);
    return c == "000" || c == "<>" || c.empty();
}

}  // namespace

std::optional<Ablehnung> PruefeFelder(const EditorTexte& DD) {
    for (const FeldEintrag& e : FeldKarte()) {
        if (!WirdGelesen(e) || e.Art == FeldArt::Text) continue;
        const std::string& text = DD[static_cast<size_t>(e.DD)];
        const std::string grund = Unspeicherbar(e, text);
        if (grund.empty()) continue;
        return Ablehnung{e.DD, UnspeicherbarText(e, text, grund)};
    }
    return std::nullopt;
}

namespace {

// Empty fields are missing data ("<>"), a field that reads as 0 is a zero (1E-37).
EditorTexte MitLeerwerten(EditorTexte DD) {
    for (int i = 0; i <= LeerRegelBis; ++i) {
        std::string& t = DD[static_cast<size_t>(i)];
        if (t.empty()) {
            t = LeerMarke;
        } else if (!IstNamensfeld(i)) {
            const auto x = DatenbankZahl(t);
            if (x && *x == 0 && Trim(t) != LeerMarke) t = "1E-37";
        }
    }
    return DD;
}

// The current substance with the fields read: `eingabe` as typed, `DD` with
// the empty-value marks.
Stoff LiesFelder(const EditorTexte& eingabe, const EditorTexte& DD) {
    Stoff s = AktStoff;
    Stoff bisher = AktStoff;
    for (const FeldEintrag& e : FeldKarte()) {
        if (!WirdGelesen(e)) continue;
        // A field that shows the datum as the editor's load shows it keeps the
        // datum itself: its text holds fewer digits than a 64-bit or even a
        // 32-bit value may carry.
        const size_t i = static_cast<size_t>(e.DD);
        const std::string angezeigt = DatumText(e, bisher);
        if (eingabe[i] == (e.DD <= LeerRegelBis ? MitLeerMarken(angezeigt) : angezeigt)) continue;
        Lies(e, DD[i], s);
    }
    s.cpC2Grenze = CpC2GrenzeFuer(s.CASNr);
    // The sinh/cosh form keeps |C|, and a C it cannot work with while A is given.
    KorrBlock<5>& sinh = s.cpIdGSinh;
    sinh.K[3] = std::fabs(sinh.K[3]);
    if (std::fabs(sinh.K[1]) > 1e-6f && sinh.K[3] < 1e-6f) sinh.K[3] = 0.1f;
    // Available by the rule the database loader applies, so that OK without an
    // edit keeps every record the model window offered.
    s.cpIdGPolyDa = CpIdGPolyVorhanden(s.cpIdGPoly);
    s.cpIdGSinhDa = CpIdGSinhVorhanden(s.cpIdGSinh);
    s.cpLDa = CpKondensiertVorhanden(s.cpLPoly);
    s.cpSDa = CpKondensiertVorhanden(s.cpSPoly);
    return s;
}

// Without a vapour-pressure code: the Antoine block given becomes it, with the
// boiling point it yields where none is given, and the August equation through
// the normal boiling point and the critical point.
void DampfdruckOhneCode(Uebernahme& u, Stoff& s) {
    std::string code = "000";
    if (s.ParAHP.Tmin > Klein) code = "AHP";
    if (s.ParALP.Tmin > Klein) code = "ALP";
    if (code != "000") {
        u.pLVCode = code;
        if (s.Tsiede < Klein) {
            try {
                GeliehenerStoff neu(s);
                s.Tsiede = chk::to_float(TLV_Gleichung(NormDruck, Modell.pLVTyp, true));
            } catch (const CalcFault&) {
                // no boiling temperature from that equation
            }
        }
    }
    if (static_cast<double>(s.Tsiede) * s.Tkrit * s.pkrit > Klein) {
        try {
            const double Tb = s.Tsiede;
            const double B = chk::div(Tb * s.Tkrit * chk::log(s.pkrit / NormDruck), Tb - s.Tkrit);
            const double A = chk::log(s.pkrit) - chk::div(B, s.Tkrit);
            s.ParAUG = {chk::to_float(A), chk::to_float(B)};
        } catch (const CalcFault&) {
            // T_b equal to T(cr): no August equation, the old one stays
        }
    }
}

}  // namespace

Uebernahme BerechneUebernahme(const EditorTexte& eingabe) {
    Uebernahme u;
    u.Abgelehnt = PruefeFelder(eingabe);
    if (u.Abgelehnt) return u;

    EditorTexte DD = MitLeerwerten(eingabe);
    Stoff s = LiesFelder(eingabe, DD);
    u.KeineKritDaten = s.Tkrit < Klein || s.pkrit < Klein;

    u.pLVCode = Modell.pLVCode;
    if (OhneDampfdruckCode(Modell.pLVCode)) DampfdruckOhneCode(u, s);

    u.HLVTyp = Modell.HLVTyp;
    if (s.WatsonTref * s.WatsonDhLVref < 1e-6f && Modell.HLVTyp == 4) {
        u.HLVTyp = 2;
        u.Piepton = true;
    }

    if (!u.KeineKritDaten) {
        // The calculations wait for the model window's confirmation, the
        // tool bar's vessel button with the menu.
        for (const char* n : {"mnuData_ParameterEOS", "mnuModel"}) u.Freigaben.emplace_back(n, true);
        for (const char* n : {"mnuCalcMain", "Toolbar1(15)", "mnuOptions", "mnuFitting", "mnu2D", "mnu3D"})
            u.Freigaben.emplace_back(n, false);
    }

    for (int i = 0; i <= LeerRegelBis; ++i) {
        std::string& t = DD[static_cast<size_t>(i)];
        if (DatenbankZahl(t) == static_cast<double>(1e-37)) t = NullMarke;
    }
    u.Texte = std::move(DD);
    u.Daten = std::move(s);
    return u;
}

bool WendeUebernahmeAn(const Uebernahme& u) {
    if (u.Abgelehnt) return false;
    // Data, code and model as they were: nothing changes, no menu either.
    if (u.Daten == AktStoff && u.pLVCode == Modell.pLVCode && u.HLVTyp == Modell.HLVTyp) return false;
    // The windows follow once the constants are computed.
    const Stoffsatzschreibung schreibung;
    SchreibeStoffsatz(u.Daten);
    Modell.pLVCode = u.pLVCode;
    Modell.HLVTyp = u.HLVTyp;
    if (u.Piepton) platform::Svc().sound->Beep();
    auto& w = platform::MainWindow();
    for (const auto& [name, an] : u.Freigaben) w.SetEnabled(name, an);
    if (!u.KeineKritDaten) {
        int fehler = 0;
        CalcEOSKonstanten(Modell.EOSTyp, fehler);
    }
    Diagramm.StoffGewechselt = true;
    HauptfensterDienst().DatenAmpel();
    return true;
}

}  // namespace qirv
