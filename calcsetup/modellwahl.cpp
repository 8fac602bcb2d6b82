/*
 * Works out which property models the current substance allows, translates between list texts and
 * model codes, and puts a chosen set of models into effect. The lists come from testing which
 * parameters AktStoff holds, while the choice itself lives in the global Modell. WendeModelleAn
 * carries that choice into the constants in Eos, the menus and status bar of the main window and
 * the default diagram ranges. Some list functions also depend on the present choice, and HLVListe
 * can reset it, so their results hold only until Modell or AktStoff changes.
 */
#include "calcsetup/modellwahl.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "calcsetup/starttp.h"
#include "core/calcfault.h"
#include "core/dampfdruck.h"
#include "core/eos.h"
#include "core/modellnamen.h"
#include "core/numtext.h"
#include "core/state.h"
#include "core/trim.h"
#include "core/zahleingabe.h"
#include "platform/fensternamen.h"
#include "platform/forms.h"
#include "platform/mainwindow.h"
#include "platform/services.h"
#include "platform/statereset.h"
#include "session/kurvendienste.h"
#include "session/programm.h"
#include "session/sitzung.h"
#include "session/stoffsatz.h"

namespace qirv {

namespace {
constexpr double Klein = 1e-6;

// The substance and models of the last warning about the missing acentric
// factor: the model window's refreshed lists apply the same models several
// times in a row, and one box says it.
struct OmegaWarnung {
    // Stays false until a warning is recorded, so an empty record cannot pass for an earlier
    // warning.
    bool gezeigt = false;
    std::string stoff;
    int eos = 0, hlv = 0;
};
QIRV_STATE(OmegaWarnung, LetzteOmegaWarnung)

template <size_t N>
int CodeAus(const std::array<std::string, N>& t, int von, int bis, std::string_view text) {
    return ModellCodeAusText(t.data(), von, bis, text);
}
template <size_t N>
std::string ListenText(const std::array<std::string, N>& t, int code) {
    // A code outside the table, such as the -1 of a model not yet chosen, gives an empty text
    // instead of an access past the array.
    return code >= 0 && static_cast<size_t>(code) < N ? Trim(t[static_cast<size_t>(code)]) : std::string();
}
}  // namespace

// Both sides are trimmed before comparing, the first match wins and -1 means no match. The bounds
// are inclusive and index the table directly, so the caller must keep them inside it.
int ModellCodeAusText(const std::string* tabelle, int von, int bis, std::string_view text) {
    const std::string gesucht = Trim(text);
    for (int i = von; i <= bis; ++i)
        if (Trim(tabelle[i]) == gesucht) return i;
    return -1;
}
int EOSCodeAusText(std::string_view text) { return CodeAus(EOSNamen, 0, 16, text); }
int pLVCodeAusText(std::string_view text) { return CodeAus(pLVNamen, 0, 8, text); }
// The search starts at 1, so code 0 is never returned here; a text found only at entry 0 gives -1.
int HLVCodeAusText(std::string_view text) { return CodeAus(HLVNamen, 1, 7, text); }
int cpCodeAusText(std::string_view text) { return CodeAus(cpIdGNamen, 0, 2, text); }

std::string EOSListenText(int code) { return ListenText(EOSNamen, code); }
std::string pLVListenText(int code) { return ListenText(pLVNamen, code); }
std::string HLVListenText(int code) { return ListenText(HLVNamen, code); }
std::string cpListenText(int code) { return ListenText(cpIdGNamen, code); }

// ---- availability --------------------------------------------------------------

std::vector<int> DampfdruckListe() {
    const Stoff& s = AktStoff;
    std::vector<int> l;
    // The absolute value also accepts a negative Tmin here, unlike the test for code 4 below. The
    // order of these tests is the order of the list, so 3 and 4 come before 1 and 2.
    if (std::abs(s.ParFRO.Tmin) > Klein) l.push_back(3);
    if (s.ParWAG.Tmin > Klein) l.push_back(4);
    if (s.ParALP.K[1] > Klein) l.push_back(1);
    if (s.ParAHP.K[1] > Klein) l.push_back(2);
    // Codes 5 to 8 need no fitted parameters, only the boiling temperature and the critical data.
    if (s.Tsiede > Klein && s.Tkrit * s.pkrit > Klein)
        for (int code : {5, 6, 7, 8}) l.push_back(code);
    // Code 0 appears only as the sole entry, so the list is never empty.
    if (l.empty()) l.push_back(0);
    return l;
}

void SetzeEOSVorgabe() {
    // Only the value -1, no choice yet, is replaced. Code 4 is offered by EOSListe without an
    // acentric factor, code 6 normally needs one.
    if (Modell.EOSTyp == -1) Modell.EOSTyp = AktStoff.Omega == 0 ? 4 : 6;
}

std::vector<int> EOSListe() {
    const Stoff& s = AktStoff;
    const bool omega = s.Omega != 0;
    // An equation that needs the acentric factor stays while it is chosen: the
    // apply step warns that it computes with OMEGA = 0, and it does.
    const auto mitOmega = [&](int code) { return omega || Modell.EOSTyp == code; };
    // Code 0 is in the list whatever the data. With critical data, OMEGA = 0 and equation 6
    // chosen, the result is 0, 2, 3, 4, 6, 10, 11, 12, 13.
    std::vector<int> l{0};
    if (s.Tkrit > Klein && s.pkrit > Klein) {
        for (int code : {2, 3, 4}) l.push_back(code);
        for (int code : {5, 6, 7, 8})
            if (mitOmega(code)) l.push_back(code);
        l.push_back(10);
        if (mitOmega(16)) l.push_back(16);
        for (int code : {11, 12, 13}) l.push_back(code);
        for (int code : {14, 15})
            if (mitOmega(code)) l.push_back(code);
    }
    return l;
}

// Not a pure query: when the substance has no equation for model 1 but that model is chosen, the
// choice in Modell drops to 0. The other models are left as chosen even if they are missing from
// the list.
std::vector<int> HLVListe() {
    const Stoff& s = AktStoff;
    std::vector<int> l;
    if (s.dhLVGl.Tmin > Klein)
        l.push_back(1);
    else if (Modell.HLVTyp == 1)
        Modell.HLVTyp = 0;
    // Like the equations of state, a model chosen that needs the acentric
    // factor stays without it.
    const bool omega = std::abs(s.Omega) > Klein;
    if (s.Tkrit * s.pkrit > 1.0) l.push_back(2);
    if ((omega || Modell.HLVTyp == 3) && s.Tkrit > Klein) l.push_back(3);
    // The product is narrowed to 32 bits before the comparison, so the test is made on the rounded
    // value.
    if (static_cast<float>(s.WatsonTref * s.WatsonDhLVref) > Klein && s.Tkrit > Klein) l.push_back(4);
    if (s.rhoLGl.Tmin > Klein) l.push_back(5);
    if (s.Tkrit > Klein) l.push_back(6);
    // Model 7 is withheld for vapour-only equations, even when it is the one chosen.
    if ((omega || Modell.HLVTyp == 7) && !Modell.NurVPhase) l.push_back(7);
    if (l.empty()) l.push_back(0);
    return l;
}

std::vector<int> CpListe() {
    std::vector<int> l;
    if (AktStoff.cpIdGPolyDa) l.push_back(1);
    if (AktStoff.cpIdGSinhDa) l.push_back(2);
    if (l.empty()) l.push_back(0);
    return l;
}

// Keeps the chosen cp equation in step with the data. A choice whose parameters exist is kept,
// otherwise the other equation takes over, and 0 remains only when neither exists.
void KorrigiereCpIdGTyp() {
    const bool poly = AktStoff.cpIdGPolyDa, sinh = AktStoff.cpIdGSinhDa;
    int& t = Modell.cpIdGTyp;
    if (t == 0) {
        // With both sets present, an unset choice becomes 2, although CpListe puts 1 first;
        // CpListenIndex then gives 1.
        if (sinh)
            t = 2;
        else if (poly)
            t = 1;
    } else if (t == 1 && !poly) {
        t = sinh ? 2 : 0;
    } else if (t == 2 && !sinh) {
        t = poly ? 1 : 0;
    }
}

// Code 2 stands at index 1 only when code 1 precedes it; alone it is the first entry.
int CpListenIndex() { return Modell.cpIdGTyp == 2 && AktStoff.cpIdGPolyDa ? 1 : 0; }

// A code that is not in the list also gives 0, so the result does not tell whether it was found.
int ListenIndexVon(const std::vector<int>& liste, int code) {
    if (code == 0) return 0;
    for (size_t i = 0; i < liste.size(); ++i)
        if (liste[i] == code) return static_cast<int>(i);
    return 0;
}

std::vector<std::string> WatsonListe() {
    std::vector<std::string> l{"0.38"};
    if (AktStoff.Tkrit > Klein) {
        // The reduced boiling temperature is a 32-bit value, compared as one.
        const float Tr = static_cast<float>(AktStoff.Tsiede / AktStoff.Tkrit);
        // Between the two limits the exponent follows a straight line: Tr = 0.6 gives about 0.74 *
        // 0.6 - 0.116 = 0.328. The fixed 0.38 stays the first entry in each case.
        if (Tr <= 0.57f)
            l.emplace_back("0.30");
        else if (Tr < 0.71f)
            l.push_back(Str(0.74 * static_cast<double>(Tr) - 0.116));
        else
            l.emplace_back("0.41");
    }
    return l;
}

namespace {
// Shared by the conversion and the error text, so both judge an input alike; an empty field counts
// as missing here, not as zero.
ZahlLesung WatsonLesung(const std::string& text) { return LiesZahl(text, LeeresFeld::Fehlt, Zahlspeicher::Bit32); }
}  // namespace

std::optional<float> WatsonExponentAusText(const std::string& text) {
    const ZahlLesung z = WatsonLesung(text);
    if (!z) return std::nullopt;
    return static_cast<float>(z.Wert);
}

std::string WatsonFehlerText(const std::string& text, float behalten) {
    return ZahlFehlerText(text, WatsonLesung(text).Grund) + "\n\nDer WATSON-Exponent bleibt " +
           FormatAllgemein(behalten, '.') + ".";
}

// Each code takes three letters and a dot, so type 3 starts at 4 * 3 - 4 = 8 and gives FRO. Types
// outside 1 to 8 give 000.
std::string pLVCodeVon(int pLVTyp) {
    static constexpr std::string_view codes = "ALP.AHP.FRO.WAG.AUG.KFW.KFR.THO";
    if (pLVTyp < 1 || pLVTyp > 8) return "000";
    return std::string(codes.substr(static_cast<size_t>(4 * pLVTyp - 4), 3));
}

std::array<std::string, 2> RhoLVerfuegbarkeit() {
    const auto& g = AktStoff.rhoLGl;
    if (g.Tmin > Klein)
        return {"Parameter aus Datenbank verfügbar",
                "Gültigkeit: T =" + Str(static_cast<int>(g.Tmin)) + " ..." + Str(static_cast<int>(g.Tmax)) + " K"};
    return {"Parameter nicht verfügbar", ""};
}

int EOSHilfeKontext(int EOSTyp) {
    switch (EOSTyp) {
        case 0: return 47;
        case 2: return 51;
        case 3: return 52;
        case 4: return 53;
        case 5: return 54;
        case 6: return 55;
        case 7:
        case 8: return 56;
        default: return EOSTyp >= 10 && EOSTyp <= 16 ? 13 : 0;
    }
}

int HLVHilfeKontext(int HLVTyp) {
    switch (HLVTyp) {
        case 1: return 62;
        case 5:
        case 6: return 63;
        case 7: return 70;
        default: return 15340;
    }
}

int pHilfeKontext(int pLVTyp) {
    if (pLVTyp >= 1 && pLVTyp <= 4) return 15230;
    switch (pLVTyp) {
        case 5: return 58;
        case 6:
        case 7: return 60;
        case 8: return 59;
        default: return 0;
    }
}

// ---- apply step -------------------------------------------------------------------

namespace {

// The models that need the acentric factor warn once that it is missing.
void WarneOhneOmega(const Stoff& s, const Modellwahl& m) {
    // OMEGA is tested for exactly zero, and the last condition covers equations 14, 15 and 16.
    if (s.Omega == 0 && (m.HLVTyp == 3 || (m.EOSTyp >= 5 && m.EOSTyp <= 8) || m.EOSTyp >= 14)) {
        const OmegaWarnung jetzt{true, s.StoffName + ";" + s.CASNr, m.EOSTyp, m.HLVTyp};
        OmegaWarnung& letzte = LetzteOmegaWarnung;
        if (!(letzte.gezeigt && letzte.stoff == jetzt.stoff && letzte.eos == jetzt.eos && letzte.hlv == jetzt.hlv))
            platform::MsgBox("Kein azentrischer Faktor OMEGA verfügbar.\nEs wird mit OMEGA = 0 gerechnet.\n"
                             "(Eingabemöglichkeit im Stoffdaten-Editor)",
                             platform::vbOKOnly, "WARNUNG");
        // Recorded even when the box was suppressed. A change of substance, equation or
        // heat-of-vaporisation model makes the record differ and brings the box back.
        letzte = jetzt;
    } else {
        // Forgetting the record lets the same combination warn again after a choice that needed no
        // warning.
        LetzteOmegaWarnung = {};
    }
}

// The status bar's models and what a cubic equation makes possible.
void ZeigeModelle(const Stoff& s, const Modellwahl& m, ModellAnwendung& ergebnis) {
    auto& w = platform::MainWindow();
    // The status bar names the substance and the models.
    w.SetPanelText(2, s.StoffName);
    // A negative code means no model is chosen yet, and the panel keeps its former text.
    if (m.EOSTyp > -1) w.SetPanelText(3, ModellName(EOSNamen, m.EOSTyp));
    if (m.pLVTyp > -1) w.SetPanelText(4, "Dampfdruck-Gleichung: " + pLVListenText(m.pLVTyp));
    // The volume surface and the GLOBAL vessel need a cubic equation; the
    // vessel is no batch calculation.
    if (m.NurVPhase) {
        w.SetEnabled("mnu3DSub(1)", false);
        w.SetEnabled("mnuCalc(15)", false);
    } else {
        w.SetEnabled("mnu3DSub(1)", true);
        // Replaces the plain name set above. Under the GLOBAL concept the suffix goes to the
        // equation of state in panel 3, under PARTIAL to the vapour-pressure equation in panel 4.
        if (m.GlobalKonzept && m.EOSTyp >= 0)
            w.SetPanelText(3, RTrim(ModellName(EOSNamen, m.EOSTyp)) + " (GLOBAL-Konzept)");
        if (!m.GlobalKonzept && m.pLVTyp >= 0) w.SetPanelText(4, pLVListenText(m.pLVTyp) + " (PARTIAL-Konzept)");
        w.SetEnabled("mnuCalc(15)", !Daten.StapelModus);
        // The option is cleared only while the options window is loaded, and the result reports it
        // so that the caller can follow up.
        if (platform::IsFormLoaded(fensternamen::frmQOptions)) {
            Option.PartialKurve = false;
            ergebnis.PartialKurveAus = true;
        }
    }
}

}  // namespace

// Applies the models in Modell in a fixed order: warning, vapour-pressure correlation, equation
// constants, then menus, status bar and diagram ranges. Angewendet becomes true only if the whole
// sequence ran.
ModellAnwendung WendeModelleAn() {
    ModellAnwendung ergebnis;
    const Stoff& s = AktStoff;
    Modellwahl& m = Modell;
    auto& w = platform::MainWindow();
    WarneOhneOmega(s, m);
    // The models can be changed and calculated with from now on.
    w.SetEnabled("Toolbar1(8)", true);
    w.SetEnabled("mnuModel", true);
    // A correlation that cannot be set up keeps its former parameters.
    if (m.pLVTyp > 5) {
        // A failure here must not stop the apply step, since the equation of state and the menus
        // still have to be set up.
        try {
            KorrelierteDampfdruckgleichung(m.pLVTyp);
        } catch (const CalcFault&) {
        }
    }
    // The hand-input virial constants stay as typed.
    if (m.EOSTyp != 10) {
        // Cleared first so that no constants of the former equation remain. For equation 10 this
        // would erase the typed coefficients, hence the condition around it.
        LoescheEOSBlock();
        int fehler = 0;
        CalcEOSKonstanten(m.EOSTyp, fehler);
        // Leaves early with Angewendet still false. The model menu is already enabled, so another
        // model can be chosen, while the menus and panels handled below keep their former state.
        if (fehler > 0) return ergebnis;
    }
    // Calculations and diagrams need the critical data.
    const bool kritisch = s.Tkrit * s.pkrit > Klein;
    w.SetEnabled("mnuData_ParameterEOS", true);
    w.SetEnabled("mnuFitting", true);
    for (const char* name : {"mnuCalcMain", "mnuOptions", "mnu2D", "mnu3D"}) w.SetEnabled(name, kritisch);
    ZeigeModelle(s, m, ergebnis);
    BehaelterKnopfFolgen();
    w.SetEnabled("mnuCalc(18)", true);
    // Default ranges for the new models.
    Kurvenberechnung().IniStandardBereich(Diagramm.BereichsVorgabe);
    ergebnis.Angewendet = true;
    return ergebnis;
}

// Takes the constants along with the choice, so that restoring needs no new calculation. The
// vapour-pressure and cp choices are not part of it.
EOSStand MerkeEOSStand() {
    const Modellwahl& m = Modell;
    return {m.EOSTyp, m.HLVTyp, m.NurVPhase, m.GlobalKonzept, Eos};
}

// Sets only the globals; menus, status bar and diagram ranges are not refreshed here.
void StelleEOSStandHer(const EOSStand& stand) {
    Modellwahl& m = Modell;
    m.EOSTyp = stand.EOSTyp;
    m.HLVTyp = stand.HLVTyp;
    m.NurVPhase = stand.NurVPhase;
    m.GlobalKonzept = stand.GlobalKonzept;
    Eos = stand.Konstanten;
}

// ---- curve-parameter box -------------------------------------------------------------

KurvenBoxTexte KurvenBoxNachEOSWechsel() {
    const Modellwahl& m = Modell;
    KurvenBoxTexte t;
    t.Oben = " für Schnitt-Kurve (" + EOSListenText(m.EOSTyp) + ")";
    // The hints about b are filled in only for curve type 3 with an equation that is not
    // vapour-only; otherwise just the heading is set.
    if (m.NurVPhase || Diagramm2D.KurvenArt != 3) return t;
    auto bText = [](double b) {
        return " (b = " + Str(static_cast<float>(b * Einheit.VolFaktor)) + " m^3/kmol)";
    };
    if (m.EOSTyp == 7) {
        try {
            // For this equation the parameters are evaluated at StandardT before b is shown. The
            // call also overwrites EOS_A to EOS_D in the global Eos.
            CalcLempeJiParameter(StandardT, AktStoff.LempeJiPar, Eos.EOS_A, Eos.EOS_B, Eos.EOS_C, Eos.EOS_D);
            t.Hinweis2Setzen = true;
            t.Hinweis2 = bText(Eos.EOS_B);
        } catch (const CalcFault&) {
            // without parameters the hint keeps what it showed
        }
    } else if (m.EOSTyp == 8) {
        t.Hinweis1Sichtbar = false;
        // Requests the update without supplying a b, because this branch computes none.
        t.Hinweis2Setzen = true;
    } else {
        t.Hinweis2Setzen = true;
        t.Hinweis2 = bText(Eos.EOSPar[1][0]);
    }
    return t;
}

// Empty unless curve type 3 is active and the critical pressure is the preset. The 32-bit
// conversion shortens the number shown.
std::string KritVolumenText() {
    if (Diagramm2D.KurvenArt != 3 || !Diagramm.pVorgabeKritisch) return {};
    return Str(static_cast<float>(Eos.vkritCalc));
}

std::string KritVolumenKnopfText() {
    if (Diagramm2D.KurvenArt != 3 || !Diagramm.pVorgabeKritisch) return {};
    // Format writes the decimal sign of the program setting; the loop below turns a comma into a
    // point, so the button text does not depend on that setting.
    std::string v = Format(Eos.vkritCalc, "####0.00###", Prog.Dezimaltrennzeichen);
    for (char& c : v)
        if (c == ',') c = '.';
    return "v = " + v + Einheit.EinheitV;
}

// ---- hand-input virial coefficient --------------------------------------------------

std::array<std::string, 3> VirialKonstantenTexte() {
    const auto& b = Eos.EOSPar[1];
    return {Str(static_cast<float>(b[0])), Str(static_cast<float>(b[1])), Str(static_cast<float>(b[2]))};
}

// Returns the index of the first text that is no number, or -1 if all three can be read. An empty
// field passes, as it counts as zero.
int VirialKonstanteOhneZahl(const std::array<std::string, 3>& texte) {
    for (int i = 0; i < 3; ++i)
        if (!LiesZahl(texte[static_cast<size_t>(i)], LeeresFeld::Null)) return i;
    return -1;
}

bool SetzeVirialKonstanten(const std::array<std::string, 3>& texte) {
    // All three texts are checked before the first assignment, so a wrong entry leaves the stored
    // coefficients unchanged. The message names the field, for example b1 for the second text.
    if (const int i = VirialKonstanteOhneZahl(texte); i >= 0) {
        ZahlOderMeldung(texte[static_cast<size_t>(i)], "b" + std::to_string(i), LeeresFeld::Null);
        return false;
    }
    // Reads with the same empty-field rule as the check, so an empty field stores 0.
    // WendeModelleAn leaves these values alone while equation 10 is chosen.
    for (int i = 0; i < 3; ++i) Eos.EOSPar[1][i] = LiesZahl(texte[static_cast<size_t>(i)], LeeresFeld::Null).Wert;
    return true;
}

}  // namespace qirv
