/*
 * Composes the texts that identify a drawn curve: tag, legend entry, status-bar description and
 * chart label. KurvenTexteAnfang supplies the starting texts, stage 1 sets those that depend on
 * the diagram code and on process-line types 7 and 8, and stage 2 those for the curve kind, other
 * process lines, the coexistence branch, the tie line and the unstable course. Later steps
 * overwrite earlier ones, so their order decides which text wins. The composing functions work on
 * a KurvenTextDaten snapshot; the functions at the end connect them to the program's state and the
 * chart.
 */
#include "diagram2d/kurventexte.h"

#include <algorithm>
#include <initializer_list>
#include <string>

#include "core/modellnamen.h"
#include "core/numtext.h"
#include "core/state.h"
#include "core/trim.h"
#include "diagram2d/codes2d.h"
#include "curves/engine/kurvenwerte.h"
#include "diagram2d/graph2d.h"
#include "diagram2d/seite2d.h"
#include "diagram2d/versuche.h"
#include "session/kurvendienste.h"
#include "session/programm.h"
#include "session/sitzung.h"

namespace qirv {
namespace {

using codes2d::In;

// Codes whose tag gets the branch of the coexistence curve.
bool ListeA(int c) {
    return In(c, {{6, 7}, {12, 12}, {27, 27}, {106, 106}, {68, 75}, {88, 99}, {101, 101}, {120, 121}});
}
// Codes whose curve label gets it (68 and 69 keep the plain slot number).
bool ListeB(int c) {
    // With code 68, slot 3 and etaV = 1 the tag becomes "K.3 (V) " while the label stays "3".
    return In(c, {{6, 7}, {12, 12}, {27, 27}, {106, 106}, {70, 75}, {88, 99}, {101, 101}, {120, 121}});
}

// Values below the tiny threshold count as liquid, but vapour needs exactly 1. Anything between,
// such as 0.5, is neither, and the callers then add no branch mark.
bool Fluessig(double etaV) { return etaV < 1e-12; }
bool Dampf(double etaV) { return etaV == 1; }

const char* const Modelle = " (entsprechend Einstellung \"Modelle\")";
const char* const ModelleEOS = " (entsprechend Einstellung \"Modelle/EOS\")";

using codes2d::MitPunkt;
// The blank after K belongs to the format, so the next piece can follow directly.
std::string TText(const KurvenTextDaten& d) { return MitPunkt(d.VorgabeT, "####0.0# K ", d.Dezimal); }
// Without a closing blank, for use before Modellzusatz, which starts with a comma. PTextBlank
// serves the places where a word or nothing follows.
std::string PText(const KurvenTextDaten& d) { return MitPunkt(d.Vorgabep, "#####0.0# kPa", d.Dezimal); }
std::string PTextBlank(const KurvenTextDaten& d) { return MitPunkt(d.Vorgabep, "#####0.0# kPa ", d.Dezimal); }
std::string VText(double v, const KurvenTextDaten& d) { return MitPunkt(v, "###0.0####", d.Dezimal); }
// A plain number in the system's format.
std::string Zahl(float x, const KurvenTextDaten& d) { return FormatAllgemein(x, d.Dezimal); }
// Two overloads, so that each value is handed on in its own width. Widened to double, 0.1f is
// 0.10000000149, which shows digits the float was never meant to carry.
std::string Zahl(double x, const KurvenTextDaten& d) { return FormatAllgemein(x, d.Dezimal); }

std::string Modellzusatz(const KurvenTextDaten& d) { return ", " + d.EOS + " "; }

// Coexistence projections and related codes: description piece, legend piece.
struct Projektion {
    // The key Suche compares. The first match wins, so a code entered twice in a table would hide
    // its second entry.
    int code;
    const char* beschreibung;
    const char* legende;
};
// The name of the equation of state is appended to both pieces, so their closing separators and
// blanks are part of the text. Membership in this table has a second effect: stage 1 lets a code
// found here keep its texts when the process-line type is 7.
constexpr Projektion Projektionen[] = {
    {6, "p-V-Projektion (Koexistenzkurve V - L); ", "p-V-Projektion, "},
    {7, "T-V-Projektion (Koexistenzkurve V - L); ", "T-V-Projektion aus "},
    {8, "Dichten rho(L), rho(V) = Fu(T), Mathias-Cailletet-Kurve aus ", "rho(L)-rho(V)-T-Projektion aus "},
    {12, "T-rho(L)-rho(V)-Projektion (Koexistenzkurve V - L); ", "T-rho-Projektion aus "},
    {27, "Dichten rho(L), rho(V) = Fu(p); ", "rho-p-Projektion aus "},
    {68, "A-p-Projektion (Koexistenzkurve V - L); ", "A-p-Projektion aus "},
    {69, "Inn. Energie U-p-Projektion (Koexistenzkurve V - L); ", "U-p-Projektion aus "},
    {70, "Enthalpie H-p-Projektion (Koexistenzkurve V - L); ", "H-p-Projektion aus "},
    {71, "S-p-Projektion (Koexistenzkurve V - L); ", "S-p-Projektion aus "},
    {72, "Cp-p-Projektion (Koexistenzkurve V - L); ", "Cp-p-Projektion aus "},
    {73, "G-p-Projektion (Koexistenzkurve V - L); ", "G-p-Projektion aus "},
    {74, "Exergie der Enthalpie E(H)-p-Projektion (Koexistenzkurve V - L); ", "E(H)-p-Projektion aus "},
    {75, "Exergie der inneren Energie E(U)-p-Projektion (Koexistenzkurve V - L); ", "E(U)-p-Projektion aus "},
    {80, "Mathias-Cailletet-Halbierende aus ", "Math./Caill.-Halbierende aus "},
    {88, "Wärmekapaz. Cv-T-Projektion (Koexistenzkurve V - L); ", "Cv-T-Projektion aus "},
    {89, "Wärmekapaz. Cv-V-Projektion (Koexistenzkurve V - L); ", "Cv-V-Projektion aus "},
    {90, "Enthalpie H-T-Projektion (Koexistenzkurve V - L); ", "H-T-Projektion aus "},
    {91, "Entropie S-T-Projektion (Koexistenzkurve V - L); ", "S-T-Projektion aus "},
    {92, "Wärmekapazität Cp-T-Projektion (Koexistenzkurve V - L); ", "Cp-T-Projektion aus "},
    {93, "Freie Enthalpie G-T-Projektion (Koexistenzkurve V - L); ", "G-T-Projektion aus "},
    {94, "Exergie der Enthalpie E(H)-T-Projektion (Koexistenzkurve V - L); ", "E(H)-T-Projektion aus "},
    {95, "Exergie der Inneren Energie E(U)-T-Projektion (Koexistenzkurve V - L); ", "E(U)-T-Projektion aus "},
    {96, "Exergie der Enthalpie E(H)-H-Projektion (Koexistenzkurve V - L); ", "E(H)-H-Projektion aus "},
    {97, "Freie Energie A-V-Projektion (Koexistenzkurve V - L); ", "A-V-Projektion aus "},
    {98, "Freie Energie A-T-Projektion (Koexistenzkurve V - L); ", "A-T-Projektion aus "},
    {99, "Innere Energie U-T-Projektion (Koexistenzkurve V - L); ", "U-T-Projektion aus "},
    {100, "Inn. Energie U-V-Projektion (Koexistenzkurve V - L); ", "U-V-Projektion aus "},
    {101, "Entropie S-V-Projektion (Koexistenzkurve V - L); ", "S-V-Projektion aus "},
    {102, "Exergie der Inn. Energie E(U)-V-Projektion (Koexistenzkurve V - L); ", "E(U)-V-Projektion aus "},
    {105, " p-T-Inversionskurve Joule-Thomson-Effekt, ", "p-T-Inversionskurve, "},
    {106, "pV-p-Projektion (Koexistenzkurve V - L); ", "pV-p-Projektion aus "},
    {120, "H-S-Projektion (Koexistenzkurve V - L); ", "H-S-Projektion aus "},
    {121, "Exergie der Enthalpie E(H)-T(u)*S-Projektion (Koexistenzkurve V - L); ", "e(H)-T(u)*S-Projektion aus "},
};

// Database functions: description, legend piece. Code 301 by display mode.
struct Datenbankfunktion {
    // The diagram code in Datenbankfunktionen, but the display mode in Volumen301.
    int code;
    const char* beschreibung;
    const char* legende;
};
// Code 301 is left out on purpose: its texts depend on the display mode and come from Volumen301.
constexpr Datenbankfunktion Datenbankfunktionen[] = {
    {300, "Datenbankfunktion rho(L) = f(T)", "rho(L), KDB-Gl."},
    {302, "Datenbankfunktion cp(Idealgas) = f(T) (Polynomfunktion)", "Cp(IdGas), KDB-Gl. Polynom"},
    {303, "Datenbankfunktion cp(L) = f(T)", "cp(L), KDB-Gl."},
    {304, "Datenbankfunktion cp(S) = f(T)", "cp(S), KDB-Gl."},
    {305, "Datenbankfunktion delta(LV)h = f(T)", "delta(LV)h), KDB-Gl."},
    {306, "p(LV) = f(T) FROST/KALKWARF/MILLER", "p(LV), KDB-Gl. FRO/KALK"},
    {307, "p(LV) = f(T) WAGNER", "p(LV), KDB-Gl. WAGNER"},
    {308, "p(LV) = f(T)ANTOINE(low pressure)", "p(LV), KDB-Gl. ANTOINE(LoPr)"},
    {309, "p(LV) = f(T) ANTOINE(high pressure)", "p(LV), KDB-Gl. ANTOINE(HiPr)"},
    {310, "Datenbankfunktion rho(S) = f(T)", "rho(S), KDB-Gl."},
    {311, "Datenbankfunktion cp(Idealgas) = f(T) (sinh/cosh-Funktion)", "cp(IdGas), KDB-Gl. sinh/cosh"},
    {312, "p(LV)= f(T) AUGUST (korreliert) p(LV) = f(T)", "p(LV), AUGUST (korrel.)"},
    {313, "p(LV)= f(T) FROST/KALKWARF/MILLER (v.d.Waals-korrel.)", "p(LV), FRO/KALK (vdW-korrel.)"},
    {314, "p(LV)= f(T) FROST/KALKWARF/MILLER (Redl./Kwong-korrel.)", "p(LV), FRO/KALK (Re/Kw-korrel.)"},
    {315, "p(LV)= f(T) ANTOINE (Thompson-korrel.)", "p(LV), ANTOINE (Thompson-korrel.)"},
};
// Read by position and not through Suche, so the entries must stay in the order of the modes 0, 1,
// 2.
constexpr Datenbankfunktion Volumen301[] = {
    {0, "L-Volumen aus Datenbankfkt. rho(L) = f(T), V_molar vs. T", "mol.Vol. aus KDB-Gl. rho(L)"},
    {1, "L-Volumen aus Datenbankfrkt. rho(L) = f(T), V_spezif. vs. T", "spez.Vol. aus KDB-Gl. rho(L)"},
    {2, "v_L(red) vs. T(red)", "red.Vol. aus KDB-Gl. rho(L)"},
};

// The sections of the "hs" and "hh" diagrams, drawn as process lines of type 7.
struct Sonderschnitt {
    int code;
    const char* legende;
    bool isotherm;  // value: the T text, else the p text
    const char* beschreibung;
};
// Searched with the saved code DiagrammTypGesichert, not with DiagrammTyp. The flag must agree
// with the legend piece: true after "T = ", false after "p = ".
constexpr Sonderschnitt Sonderschnitte[] = {
    {21, " E(H)-H-Schnitt, T = ", true, " Exergie E(H) vs. H, Schnitt isotherm; "},
    {22, " E(H)-H-Schnitt, p = ", false, " Exergie E(H) vs. H, Schnitt isobar; "},
    {23, " E(H)-T(u)*S-Schnitt, p = ", false, " Exergie E(H) vs. T(u)*S, Schnitt isobar; "},
    {24, " H-S-Schnitt, p = ", false, " Enthalpie H vs. Entropie, Schnitt isobar; "},
    {107, " H-S-Schnitt, T = ", true, " Enthalpie H vs. Entropie S, Schnitt isotherm; "},
    {109, " E(H)-T(u)*S-Schnitt, T = ", true, " Exergie E(H) vs. T(u)*S, Schnitt isotherm; "},
};

// Sections along isotherms and isobars: short name for the legend, long name for the description.
struct Schnitt {
    int code;
    const char* kurz;
    const char* lang;
};
// Used for curve kind 1. Code 150 gives " H-p-Schnitt, T = " in the legend and " Enthalpie
// H-p-Schnitt (isotherm)" in the description.
constexpr Schnitt Isothermen[] = {
    {1, "p-V", "p-V"},
    {2, "pV-p", "pV-p"},
    {26, "rho-p", "rho-p"},
    {40, "Resid. delta(S)-p", "Residualfunktion Entropie delta(S)-p"},
    {41, "Resid. delta(H)-p", "Residualfunktion Enthalpie delta(H)-p"},
    {42, "Resid. delta(G)-p", "Residualfunktion Freie Enthalpie delta(G)-p"},
    {43, "Resid. delta(Cp)-p", "Residualfunktion Wärmekapazität delta(Cp)-p"},
    {148, "A-p", "Freie Energie A-p"},
    {149, "U-p", "Innere Energie U-p"},
    {150, "H-p", "Enthalpie H-p"},
    {151, "S-p", "Entropie S-p"},
    {152, "G-p", "Freie Enthalpie G-p"},
    {153, "E(H)-p", "Exergie E(H)-p"},
    {154, "Cp-p", "Wärmekapazität Cp-p"},
    {155, "E(U)-p", "Exergie E(U)-p"},
    {156, "A-V", "Freie Energie A-V"},
    {157, "U-V", "Innere Energie U-V"},
    {158, "S-V", "Entropie S-V"},
    {159, "Cv-V", "Wärmekapazität Cv-V"},
    {160, "E(U)-V", "Exergie E(U)-V"},
};
// Used for curve kind 2. The legend puts the pressure with its unit straight after "-Schnitt, ",
// without a "p = ".
constexpr Schnitt Isobaren[] = {
    {3, "T-V", "T-V"},
    {4, "T-rho", "T-rho"},
    {14, "U-T", "Inn. Energie U-T"},
    {15, "H-T", "Enthalpie H-T"},
    {16, "S-T", "Entropie S-T"},
    {17, "G-T", "Freie Enthalpie G-T"},
    {18, "E(H)-T", "Exergie E(H)-T"},
    {19, "Cp-T", "Wärmekapazität Cp-T"},
    {20, "E(U)-T", "Exergie E(U)-T"},
    {25, "A-T", "Freie Energie A-T"},
    {30, "Resid. delta(S)-T", "Residualfunktion Entropie delta(S)-T"},
    {31, "Resid. delta(H)-T", "Residualfunktion Enthalpie delta(H)-T"},
    {32, "Resid. delta(G)-T", "Residualfunktion Freie Enthalpie delta(G)-T"},
    {33, "Resid. delta(Cp)-T", "Residualfunktion Wärmekapazität delta(Cp)-T"},
    {34, "J-Th-Koeff. delta-T", "Joule-Thomson-Koeffizient delta-T"},
};

// Isochores with a section text of their own.
struct Isochore {
    int code;
    const char* stueck;
};
// The pieces start with a blank because they follow the tag in the legend. IsochorenTexte adds the
// phase and its closing parenthesis.
constexpr Isochore Isochoren[] = {{5, " p-T-Schnitt"},    {180, " E(H)-T-Schnitt"}, {181, " E(U)-T-Schnitt"},
                                  {182, " A-T-Schnitt"},   {183, " U-T-Schnitt"},   {184, " S-T-Schnitt"},
                                  {185, " Cv-T-Schnitt"}};

// Process lines of types 0 to 6: the piece after "Prozesslinie ".
const char* const Prozesslinien[] = {"freie Gerade ", "Isotherme ", "Isobare ", "Isochore ",
                                     "Isentrope ",    "Isenthalpe ", "Polytrope "};

// Linear search that serves every table here whose entries have a member `code`; the array length
// is deduced from the argument. It returns nullptr when the code is not listed, so the result must
// be tested before use.
template <class T, size_t N>
const T* Suche(const T (&tabelle)[N], int code) {
    for (const T& t : tabelle)
        if (t.code == code) return &t;
    return nullptr;
}

// Texts by diagram code (stage 1).
void TexteNachCode(const KurvenTextDaten& d, KurvenTexte& t) {
    const int code = d.DiagrammTyp;
    // The branches are tried from projections to database functions, vapour pressure and enthalpy
    // of vaporization, and each leaves the function when it applies. The description is appended
    // to, so what KurvenTexteAnfang put there stays in front, while the legend is set anew.
    if (const Projektion* p = Suche(Projektionen, code)) {
        t.KurvenLegende += p->beschreibung + d.EOS + Modelle;
        t.LegendenText = t.Tag + p->legende + d.EOS + (code == 27 ? "" : " ");
        return;
    }
    const Datenbankfunktion* f = Suche(Datenbankfunktionen, code);
    // The search above found nothing for 301, so f is set here. The clamp keeps the index inside
    // the three entries: a mode of 5 would use entry 2.
    if (code == 301) f = &Volumen301[std::clamp(d.EinheitenModus, 0, 2)];
    if (f) {
        // Limits of 200 and 400 end the description in "Gültigkeit T = 200 ...400 K".
        t.KurvenLegende += std::string(f->beschreibung) + ", Gültigkeit T = " + Zahl(d.TGrenzeLo, d) + " ..." +
                           Zahl(d.TGrenzeHi, d) + " K";
        t.LegendenText = t.Tag + f->legende;
        return;
    }
    if (code == 9 || code == 10 || code == 11) {
        // With the global concept the vapour pressure comes from the equation of state, so its
        // name is shown; otherwise the name of the separate vapour pressure equation is.
        if (d.GlobalKonzept) {
            t.KurvenLegende += "p(LV) berechnet aus " + d.EOS + Modelle + ", GLOBAL-Konzept";
            t.LegendenText = t.Tag + "p(LV) aus " + d.EOS + " ";
            return;
        }
        // An engine note stands in the description instead of the equation's name.
        if (!d.Meldung) {
            t.KurvenLegende += "p(LV) entsprechend EVP-Einstellung \"Modelle\" " + d.pLVName + ", PARTIAL-Konzept";
            // Only this equation type lists its two parameters in the description.
            if (d.pLVTyp == 5)
                t.KurvenLegende += "; AUGUST-Par: A = " + Zahl(d.AugustA, d) + ", B = " + Zahl(d.AugustB, d) + " K";
        }
        // The legend names the equation even when a note has taken its place in the description.
        t.LegendenText = t.Tag + "p(LV) " + d.pLVName + " ";
        return;
    }
    if (code == DiagrammTypVerdampfungsenthalpie) {
        t.KurvenLegende += "delta(LV)H = Fu(T): " + d.HLVName + Modelle;
        t.LegendenText = t.Tag + "delta(LV)H, " + d.HLVName + " ";
        return;
    }
    // Codes without a text of their own get only the name of the equation of state in the
    // description. The legend stays as it came in, for stage 2 to fill.
    t.KurvenLegende += " " + d.EOS;
}

// Isochores (stage 2, curve kind 3).
void IsochorenTexte(const KurvenTextDaten& d, KurvenTexte& t) {
    const std::string n = std::to_string(d.Kurve);
    const std::string einheit = d.EinheitenModus == 0 ? " m^3/kmol " : " m^3/kg ";
    // A few millionths around the critical volume count as the critical isochore.
    const float a = static_cast<float>(0.999999 * d.vkritCalc);
    const float b = static_cast<float>(1.000001 * d.vkritCalc);
    // Holds the phase with its parenthesis still open, because the two texts close it differently:
    // "(L), " in the legend and "(L-Phase; isochor)" in the description.
    std::string phase;
    if (d.Vorgabev < a) {
        phase = " (L";
        // Stands only for a code missing from Isochoren; for a listed one the table text below
        // replaces it.
        t.LegendenText = t.Tag + " (L) " + VText(d.Vorgabev * d.VolFaktor, d) + einheit + Modellzusatz(d);
        t.Etikett = n + "(L)";
    } else if (d.Vorgabev > b) {
        // This branch sets no legend, so with a code missing from Isochoren the earlier legend
        // remains.
        phase = " (V";
        // In tie-line mode the label is the bare slot number.
        t.Etikett = d.KonnodeModus ? n : n + "(V)";
    } else {
        phase = " (crit";
        // Shows the critical volume itself, not the given one, which may differ from it by a
        // millionth.
        t.LegendenText = t.Tag + " (crit) " + VText(d.vkritCalc * d.VolFaktor, d) + einheit + Modellzusatz(d);
        t.Etikett = n + "(cr)";
    }
    // A listed code replaces the legend chosen by phase, but the label set above stays.
    if (const Isochore* i = Suche(Isochoren, d.DiagrammTyp)) {
        t.LegendenText = t.Tag + i->stueck + phase + "), " + VText(d.Vorgabev * d.VolFaktor, d) + einheit +
                         Modellzusatz(d) + (d.DiagrammTyp == 185 ? "(entsprechend Einstellung Modelle)" : "");
        // Assigned and not appended, so the description from stage 1, with the message in front of
        // it, is dropped.
        t.KurvenLegende = std::string(i->stueck) + phase + "-Phase; isochor),  " + Modellzusatz(d) +
                          "(entsprechend Einstellung Modelle/EOS)";
    }
}

// Tie line (table by curve kind).
void KonnodenTexte(const KurvenTextDaten& d, KurvenTexte& t) {
    // Both texts are replaced for kinds 1 to 3, with the given temperature, pressure or volume as
    // the value. Any other kind keeps the texts it already has.
    switch (d.KurvenArt) {
        case 1:
            t.LegendenText = t.Tag + "  Konnode ; T = " + Zahl(d.VorgabeT, d) + " K; " + d.EOS;
            t.KurvenLegende = d.StoffName + ": Konnode VL ; T = " + TText(d) + ";  " + d.EOS;
            break;
        case 2:
            t.LegendenText = t.Tag + "  Konnode ; p = " + PTextBlank(d) + " " + d.EOS;
            t.KurvenLegende = d.StoffName + ": Konnode V-L ; p/kPa = " + Zahl(d.Vorgabep, d) + ";  " + d.EOS;
            break;
        case 3:
            t.LegendenText = t.Tag + "  Konnode ; v = " + Zahl(d.Vorgabev, d) + " m^3/kmol; " + d.EOS;
            t.KurvenLegende = d.StoffName + ": Konnode V-L ; v/m^3/kmol = " + VText(d.Vorgabev, d) + ";  " + d.EOS;
            break;
        default: break;
    }
}

// Unstable and metastable course (table by curve kind).
void SKurvenTexte(const KurvenTextDaten& d, KurvenTexte& t) {
    // The common heads of the three kinds; only the given quantity and its unit differ.
    const std::string kopf = t.Tag + "  instab./metastab. Kurve ;";
    const std::string stoff = d.StoffName + ": Einfügung instabile/metastabile Kurve ; ";
    switch (d.KurvenArt) {
        case 1:
            t.LegendenText = kopf + "T = " + Zahl(d.VorgabeT, d) + " K;" + d.EOS;
            t.KurvenLegende = stoff + "T = " + Zahl(d.VorgabeT, d) + "K  " + d.EOS;
            break;
        case 2:
            t.LegendenText = kopf + "p = " + Zahl(d.Vorgabep, d) + " kPa;" + d.EOS;
            t.KurvenLegende = stoff + "p = " + Zahl(d.Vorgabep, d) + "kPa;  " + d.EOS;
            break;
        case 3:
            t.LegendenText = kopf + "v = " + Zahl(d.Vorgabev, d) + " m^3/kmol;" + d.EOS;
            t.KurvenLegende = stoff + "v = " + Zahl(d.Vorgabev, d) + "m3/kmol;  " + d.EOS;
            break;
        default: break;
    }
}

}  // namespace

KurvenTexte KurvenTexteAnfang(int kurve, const std::string& meldung) {
    const std::string n = std::to_string(kurve);
    // For slot 3 this gives the tag "K.3 ", an empty legend, the message after two blanks and the
    // label "3". The blank closing the tag separates it from the text that follows.
    return {"K." + n + " ", "", "  " + meldung, n, false};
}

KurvenTexte KurvenTexteStufe1(const KurvenTextDaten& d, KurvenTexte t) {
    const int code = d.DiagrammTyp;
    // The tag is extended first because the texts below copy it into the legend; a mark added
    // later would be missing there. Code 90 in slot 3 with etaV = 1 gives "K.3 (V) ".
    if (ListeA(code)) {
        if (Fluessig(d.EtaV))
            t.Tag += "(L) ";
        else if (Dampf(d.EtaV))
            t.Tag += "(V) ";
        // Both branches of the G projections carry one mark.
        if (code == 73 || code == 93) t.Tag = "K." + std::to_string(d.Kurve) + " (V-L) ";
    }
    TexteNachCode(d, t);

    // Only types 7 and 8 are handled in this stage. Types 0 to 6 get their legend in stage 2, and
    // only while a process line is active.
    if (d.ProzLinTyp == 7) {
        // The section's texts; a projection of the coexistence curve drawn into
        // its diagram keeps its own, as in every other diagram.
        const Sonderschnitt* s = Suche(Projektionen, code) ? nullptr : Suche(Sonderschnitte, d.DiagrammTypGesichert);
        // Null for a coexistence projection and for a saved code without an entry; the texts from
        // TexteNachCode then stand.
        if (s) {
            // Saved code 22 gives " E(H)-H-Schnitt, p = " and the pressure, saved code 21 the same
            // section with "T = " and the temperature.
            t.LegendenText = t.Tag + s->legende + (s->isotherm ? TText(d) : PText(d)) + Modellzusatz(d);
            t.KurvenLegende = s->beschreibung + d.EOS + ModelleEOS;
        }
    } else if (d.ProzLinTyp == 8) {
        // The format keeps one decimal at least and two at most: 0.5 shows as 0.5 and 0.256 as
        // 0.26.
        t.LegendenText = t.Tag + " Isohygre etaV = " + Format(d.EtaV, "0.0#", d.Dezimal) + "  " + d.EOS;
        t.KurvenLegende = "Isohygre (Projektion V-L) für etaV = " + Zahl(d.EtaV, d) + "  aus " + d.EOS + Modelle;
        // Tells the caller, which holds the program state, to set the process-line type back to 0.
        t.IsohygreErledigt = true;
    }
    return t;
}

KurvenTexte KurvenTexteStufe2(const KurvenTextDaten& d, KurvenTexte t) {
    const std::string n = std::to_string(d.Kurve);
    const int code = d.DiagrammTyp;
    // An active process line takes precedence: the texts by curve kind are then not looked at.
    if (d.ProzLinAktiv) {
        // For a type outside 0 to 6 this stays the whole legend, without the tag.
        t.LegendenText = "Prozesslinie ";
        // The range test also protects the access to Prozesslinien, which has exactly these seven
        // entries.
        if (d.ProzLinTyp >= 0 && d.ProzLinTyp <= 6) {
            t.LegendenText = t.Tag + "Prozesslinie " + Prozesslinien[d.ProzLinTyp];
            // Only the isotherm and the isobar add their value; for the other types the name is
            // enough.
            if (d.ProzLinTyp == 1) t.LegendenText += TText(d);
            if (d.ProzLinTyp == 2) t.LegendenText += PTextBlank(d);
        }
    } else {
        switch (d.KurvenArt) {
            case 6:
                t.LegendenText = t.Tag + "  Inversionskurve " + Modellzusatz(d);
                // In slot 3 the label reads "(3) delta = 0 ".
                t.Etikett = "(" + n + ") delta = 0 ";
                break;
            case 1:
                // A code missing from the table keeps the texts of stage 1. This is how the legend
                // of a coexistence projection survives here.
                if (const Schnitt* s = Suche(Isothermen, code)) {
                    t.LegendenText = t.Tag + " " + s->kurz + "-Schnitt, T = " + TText(d) + Modellzusatz(d);
                    t.KurvenLegende = std::string(" ") + s->lang + "-Schnitt (isotherm),  " + d.EOS + ModelleEOS;
                }
                break;
            case 2:
                if (const Schnitt* s = Suche(Isobaren, code)) {
                    t.LegendenText = t.Tag + " " + s->kurz + "-Schnitt, " + PText(d) + Modellzusatz(d);
                    // The closing quote and parenthesis are missing for 33 and 34.
                    const char* schluss =
                        code == 33 || code == 34 ? " (entsprechend Einstellung \"Modelle/EOS" : ModelleEOS;
                    t.KurvenLegende = std::string(" ") + s->lang + "-Schnitt (isobar),  " + d.EOS + schluss;
                }
                break;
            case 3: IsochorenTexte(d, t); break;
            default: break;
        }
    }
    // Comes after the texts by kind, so for the listed codes the branch mark replaces a label set
    // there. Without a branch, as at etaV = 0.5, the label stays.
    if (ListeB(code)) {
        if (Fluessig(d.EtaV))
            t.Etikett = n + " (L)";
        else if (Dampf(d.EtaV))
            t.Etikett = n + " (V)";
    }
    if (d.KonnodeModus) KonnodenTexte(d, t);
    // Runs last: with both modes set, the texts of the unstable course replace those of the tie
    // line for kinds 1 to 3.
    if (d.SKurveModus) SKurvenTexte(d, t);
    return t;
}

KurvenTextDaten KurvenTextDatenAusProgramm(int kurve, bool meldung) {
    // Gathers everything the two stages read into one value, so that they depend on their
    // arguments alone and can be called without the program's global state.
    KurvenTextDaten d;
    d.Kurve = kurve;
    d.Meldung = meldung;
    const Diagramm2DAnfrage& a = Diagramm2D;
    d.DiagrammTyp = a.DiagrammTyp;
    d.DiagrammTypGesichert = a.DiagrammTypGesichert;
    d.KurvenArt = a.KurvenArt;
    d.TGrenzeLo = a.TGrenzeLo;
    d.TGrenzeHi = a.TGrenzeHi;
    d.VorgabeT = Vorgabe.VorgabeT;
    d.Vorgabep = Vorgabe.Vorgabep;
    d.Vorgabev = Vorgabe.Vorgabev;
    d.EtaV = KurvenAnfrage.EtaV;
    d.ProzLinAktiv = Diagramm.ProzLin.Aktiv;
    d.ProzLinTyp = Diagramm.ProzLin.Typ;
    d.KonnodeModus = Kurven.KonnodeModus;
    d.SKurveModus = Kurven.SKurveModus;
    // The names are trimmed because the texts add their own blanks and separators around them.
    d.EOS = Trim(ModellName(EOSNamen, Modell.EOSTyp));
    d.pLVTyp = Modell.pLVTyp;
    d.pLVName = Trim(ModellName(pLVNamen, Modell.pLVTyp));
    d.HLVName = Trim(ModellName(HLVNamen, Modell.HLVTyp));
    d.GlobalKonzept = Modell.GlobalKonzept;
    d.AugustA = AktStoff.ParAUG.A;
    d.AugustB = AktStoff.ParAUG.B;
    d.StoffName = Trim(AktStoff.StoffName);
    // The mode picks the unit text and the entry for code 301, while VolFaktor converts the volume
    // shown beside it. The two have to belong together.
    d.EinheitenModus = Einheit.EinheitenModus;
    d.VolFaktor = Einheit.VolFaktor;
    d.vkritCalc = Eos.vkritCalc;
    d.Dezimal = Prog.Dezimaltrennzeichen;
    return d;
}

void KurvenTexteStufe1(KurvenTextLauf& lauf) {
    Slots2D& g = Graph2D;
    // The legend and description are taken from Graph2D, the tag from `lauf`, and all three go
    // back there afterwards. The label is only a filler, since stage 1 does not change it and it
    // is not written to the chart.
    KurvenTexte t{lauf.SlotTag, g.LegendenText, g.KurvenLegende, std::to_string(lauf.Kurve), false};
    t = KurvenTexteStufe1(KurvenTextDatenAusProgramm(lauf.Kurve, lauf.Meldung), std::move(t));
    lauf.SlotTag = t.Tag;
    g.LegendenText = t.LegendenText;
    g.KurvenLegende = t.KurvenLegende;
    // Makes the isohygre a one-time order: left at 8, the type would give the next curve the same
    // texts.
    if (t.IsohygreErledigt) Diagramm.ProzLin.Typ = 0;
}

void KurvenTexteStufe2(KurvenTextLauf& lauf) {
    Slots2D& g = Graph2D;
    chart2d::Modell& m = lauf.Seite.Chart();
    // The slot number serves as the label if reading it from the chart fails.
    std::string etikett = std::to_string(lauf.Kurve);
    Versuche([&] { etikett = m.Beschriftung(lauf.Kurve).Text; });
    KurvenTexte t{lauf.SlotTag, g.LegendenText, g.KurvenLegende, etikett, false};
    // The snapshot is taken anew, so a process-line type reset after stage 1 counts here. The tag
    // in `lauf` and the texts in Graph2D must still be those of this curve, so both stages have to
    // run before another curve's texts are composed.
    t = KurvenTexteStufe2(KurvenTextDatenAusProgramm(lauf.Kurve, lauf.Meldung), std::move(t));
    lauf.SlotTag = t.Tag;
    g.LegendenText = t.LegendenText;
    g.KurvenLegende = t.KurvenLegende;
    // Written only when stage 2 changed it; otherwise the chart's label is left untouched.
    if (t.Etikett != etikett) Versuche([&] { m.Beschriftung(lauf.Kurve).Text = t.Etikett; });
}

}  // namespace qirv
