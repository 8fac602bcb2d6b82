// Titles, axis captions and curve kinds of every 2D diagram code, for each
// energy basis and each display unit.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "session/kurvendienste.h"
#include "curves/diagrammtitel.h"

namespace qirv {
namespace {

// The captions of an energy by basis 0..3, as the program shows them.
const std::map<std::string, std::vector<std::string>> kSaetze = {
    {"u", {"u / (kJ/kmol) ", "u / K", "u / (R T)", "u / (kJ/kg) "}},
    {"h", {"h / (kJ/kmol) ", "h / K", "h / (R T)", "h / (kJ/kg) "}},
    {"h'", {"h / (kJ/kmol) ", "h / K ", "h / (R T) ", "h / (kJ/kg) "}},
    {"s", {"s / (kJ/kmol/K) ", "s / R ", "s / (1/K) ", "s / (kJ/kg/K)) "}},
    {"g", {"g / (kJ/kmol) ", "g / K", "g / (R T)", "g / (kJ/kg) "}},
    {"a", {"a / (kJ/kmol) ", "a / K", "a / (R T)", "a / (kJ/kg) "}},
    {"eH", {"eH / (kJ/kmol) ", "eH / K", "eH / (R T)", "eH / (kJ/kg) "}},
    {"eU", {"eU / (kJ/kmol) ", "eU / K", "eU / (R T)", "eU / (kJ/kg) "}},
    {"e", {"e / (kJ/kmol) ", "e / K", "e / (R T)", "e / (kJ/kg) "}},
    {"e'", {"eH / (kJ/kmol) ", "e / K", "e / (R T)", "e / (kJ/kg) "}},
    {"cp", {"cp / (kJ/kmol/K) ", "cp / R ", "cp / (1/K) ", "cp / (kJ/kg/K)) "}},
    {"cp'", {"cp / (kJ/kmol/K) ", "cp / R ", "cp / (1/K) ", "cp / (kJ/kg/K) "}},
    {"cV", {"cV / (kJ/kmol/K) ", "cV / R ", "cV / (1/K) ", "cV / (kJ/kg/K)) "}},
    {"dhLV", {"delta(LV)h / (kJ/kmol) ", "delta(LV)h / K", "delta(LV)h / (R T)", "delta(LV)h / (kJ/kg) "}},
    {"Ts", {"(T(u) * s) / (kJ/kmol) ", "(T(u) * s) / K ", "(T(u) *s) / (R T) ", "T(u) * s / (kJ/kg) "}},
    {"ds", {"delta s / (kJ/kmol/K) ", "delta s / R ", "delta s / (1/K) ", "delta s / (kJ/kg/K)) "}},
    {"dh", {"delta h / (kJ/kmol) ", "delta h / K", "delta h / (R T)", "delta h / (kJ/kg) "}},
    {"dg", {"delta g / (kJ/kmol) ", "delta g / K", "delta g / (R T)", "delta g / (kJ/kg) "}},
    {"dcp", {"delta cp / (kJ/kmol/K) ", "delta cp / R ", "delta cp / (1/K) ", "delta cp /(kJ/ (kg K)) "}},
};

// One code as the table of the diagrams writes it: the title with "m&" for
// the prefix ("molare " or "spezifische ") and "|" between two parts; a
// caption as its text, "v" for the volume by display unit, "set X" for an
// energy, "pv" for the product p v, "p*" for "p / kPa" that reduced units turn
// into "p / p(cr)", "v301" for the liquid volume; the curve kind the code
// fixes (0: the caller's); the captions in reduced units where they differ
// (nullptr: as in molar units).
struct Code {
    int code;
    const char* titel;
    const char* x;
    const char* y;
    // Only 0, 5 and 6 occur here; the test relies on that when it picks its marker for the
    // caller's curve kind.
    int ka;
    // With nullptr the caption still passes through Beschriftung, which may react to reduced units
    // by itself: the "v" of code 1 becomes "V(red)" without an entry here.
    const char* xRed = nullptr;
    // A row that changes only the y caption must write nullptr for xRed to reach this member; a
    // row that changes neither can end after the curve kind.
    const char* yRed = nullptr;
};

constexpr const char* TR = "T / T(cr)";
constexpr const char* PR = "p / p(cr)";

// The texts are compared character by character, blanks included, so spacing is part of the
// expectation: code 40 has two blanks before "Schnitt", code 41 only one. Tidying a text here
// makes the test fail unless the program's text changes as well.
const Code kCodes[] = {
    {1, "p - V (isothermer Schnitt)", "v", "p / kPa", 0, nullptr, PR},
    {2, "pV - p (isothermer Schnitt)", "p / kPa", "pv", 0, PR},
    {3, "T - V (isobarer Schnitt)", "v", "T / K", 0, nullptr, TR},
    {4, "T -rho (isobarer Schnitt)", "rho / (kg/m^3)", "T / K", 0, nullptr, TR},
    {5, "p - T (isochorer Schnitt)", "T / K", "p*", 0, TR},
    {6, "Projektion p - V", "v", "p / kPa", 5, nullptr, PR},
    {7, "Projektion T - V", "v", "T / K", 5, nullptr, TR},
    {8, "Projektion rho - T", "T / K", "rho / (kg/m^3)", 5, TR},
    {9, "Dampfdruck p(LV):  p(LV) vs. T", "T / K", "p*", 5, TR},
    {10, "Dampfdruck p(LV): ln(p(LV)) vs. 1/T", "1/T / (1/K) ", "ln(p/kPa) ", 5, "1 / T(red)", "ln (p/p(cr))"},
    {11, "Dampfdruck p(LV): Anstieg d(lnp(LV)) / d(1/T) vs. 1/T", "1/T / (1/K)", "dln(p/kPa) / d(1/T) ", 5,
     "1 / T(red)"},
    {12, "Projektion T - rho", "rho / (kg/m^3)", "T / K", 0, nullptr, TR},
    {13, "m&Verdampfungsenthalpie delta(LV)H vs. T (Projektion)", "T / K", "set dhLV", 5, TR},
    {14, "m&Innere Energie U (isobarer Schnitt)", "T / K", "set u", 0, TR},
    {15, "m&Enthalpie H (isobarer Schnitt)", "T / K", "set h", 0, TR},
    {16, "m&Entropie S (isobarer Schnitt)", "T / K", "set s", 0, TR},
    {17, "m&Freie Enthalpie G (isobarer Schnitt)", "T / K", "set g", 0, TR},
    {18, "m&Exergie der Enthalpie E(H) (isobarer Schnitt)", "T / K", "set eH", 0, TR},
    {19, "m&Wärmekapazazität Cp(real) nach EOS (isobarer Schnitt)", "T / K", "set cp", 0, TR},
    {20, "m&Exergie der Inneren Energie E(U) (isobarer Schnitt)", "T / K", "set eU", 0, TR},
    {21, "m&Exergie der Enthalpie E(H) vs. |m&Enthalpie (isothermer  Schnitt)", "set h'", "set e'", 0},
    {22, "m&Exergie der Enthalpie E(H) vs. |m&Enthalpie (isobarer Schnitt)", "set h'", "set e'", 0},
    {23, "m&Exergie der Enthalpie E(H) vs. T(u) * |m&Entropie (isobarer Schnitt)", "set Ts", "set e'", 0},
    {24, "m&Enthalpie H vs. |m&Entropie S (isobarer Schnitt)", "set s", "set h", 0},
    {25, "m&Freie Energie A (isobarer Schnitt)", "T / K", "set a", 0, TR},
    {26, "rho - p (isothermer Schnitt)", "p / kPa", "rho / (kg/m^3)", 0, PR},
    {27, "Projektion rho - p", "p / kPa", "rho / (kg/m^3)", 0, PR},
    {30, "m&residuale Entropie (S - S_id) (isobarer Schnitt)", "T / K", "set ds", 0, TR},
    {31, "m&residuale Enthalpie (H - H_id) (isobarer Schnitt)", "T / K", "set dh", 0, TR},
    {32, "m&residuale Freie Enthalpie (G - G_id) = RT ln(phi) (isobarer Schnitt)", "T / K", "set dg", 0, TR},
    {33, "m&residuale Wärmekapazität (Cp - Cp_id) (isobarer Schnitt)", "T / K", "set dcp", 0, TR},
    {34, "differentieller Joule-Thomson-Koeffizient aus EOS (isobarer Scnitt)", "T / K", "delta / (K/kPa)", 0, TR},
    {40, "m&residuale Entropie (S - S_id) (isothermer  Schnitt)", "p / kPa", "set ds", 0, PR},
    {41, "m&residuale Enthalpie (H - H_id) (isothermer Schnitt)", "p / kPa", "set dh", 0, PR},
    {42, "m&residuale Freie Enthalpie (G - G_id) (isothermer  Schnitt)", "p / kPa", "set dg", 0, PR},
    {43, "m&residuale Wärmekapazität (Cp - Cp_id) (isothermer  Schnitt)", "p / kPa", "set dcp", 0, PR},
    {90, "m&Enthalpie H(T) im Phasengleichgewicht V - L", "T / K", "set h", 5, TR},
    {91, "m&Entropie S(T) im Phasengleichgewicht V - L", "T / K", "set s", 5, TR},
    {92, "m&Wärmekapazität Cp(T) im Phasengleichgewicht V - L", "T / K", "set cp", 5, TR},
    {93, "m&Freie Enthalpie G(T) im Phasengleichgewicht V - L", "T / K", "set g", 5, TR},
    {94, "m&Exergie der Enthalpie  E(H) vs. T im VLE", "T / K", "set e", 5, TR},
    {95, "m&Exergie der Inneren Energie E(U) vs. T im VLE", "T / K", "set e", 5, TR},
    {105, "Inversionskurve (Joule-Thomson-Effekt)", "T / K", "p*", 6, TR},
    {106, "Projektion pV - p", "p / kPa", "pv", 5, PR},
    {107, "m&Enthalpie H vs. |m&Entropie S (isothermer  Schnitt)", "set s", "set h", 0},
    {109, "m&Exergie der Enthalpie E(H) vs. T(u) * |m&Entropie (isothermer Schnitt)", "set Ts", "set e'", 0},
    {148, "m&Freie Energie A (isothermer Schnitt)", "p / kPa", "set a", 0, PR},
    {149, "m&Innere Energie U (isothermer Schnitt)", "p / kPa", "set u", 0, PR},
    {150, "m&Enthalpie H (isothermer Schnitt)", "p / kPa", "set h", 0, PR},
    {151, "m&Entropie S (isothermer Schnitt)", "p / kPa", "set s", 0, PR},
    {152, "m&Freie Enthalpie G (isothermer Schnitt)", "p / kPa", "set g", 0, PR},
    {153, "m&Exergie der Enthalpie E(H) (isothermer Schnitt)", "p / kPa", "set eH", 0, PR},
    {154, "m&Wärmekapazazität Cp(real) nach EOS (isothermer Schnitt)", "p / kPa", "set cp", 0, PR},
    {155, "m&Exergie der Inneren Energie E(U) (isothermer Schnitt)", "p / kPa", "set eU", 0, PR},
    {156, "m&Freie Energie A vs. Volumen v (isothermer Schnitt)", "v", "set a", 0},
    {157, "m&Innere Energie U vs. Volumen (isothermer Schnitt)", "v", "set u", 0},
    {158, "m&Entropie S vs. Volumen (isothermer Schnitt)", "v", "set s", 0},
    {159, "m&Wärmekapazität Cv vs. Volumen (isothermer Schnitt)", "v", "set cV", 0},
    {160, "m&Exergie der Inneren Energie E(U) vs. Volumen (isothermer Schnitt)", "v", "set e", 0},
    {180, "m&Exergie der Enthalpie E(H) (isochorer Schnitt)", "T / K", "set eH", 0, TR},
    {181, "m&Exergie der Inneren Energie E(U) (isochorer Schnitt)", "T / K", "set eU", 0, TR},
    {182, "m&Freie Energie A vs. Temperatur T (isochorer Schnitt)", "T / K", "set a", 0, TR},
    {183, "m&Innere Energie U vs. Temperatur T (isochorer Schnitt)", "T / K", "set u", 0, TR},
    {184, "m&Entropie S (isochorer Schnitt)", "T / K", "set s", 0, TR},
    {185, "m&Wärmekapazität Cv (isochorer Schnitt)", "T / K", "set cV", 0, TR},
    {190, "Inversionskurve (Joule-Thomson-Effekt), delta = 0", "p / kPa", "pv", 0, PR},
    {300, "Datenbankfunktion L-Dichte = Fu(T)", "T / K", "rho / (kg/m^3)", 0, TR},
    {301, "L-Volumen aus Datenbankfunktion rho(L) = F(T)", "T / K", "v301", 0, TR},
    {302, "m&Idealgas-Wärmekapazität Cp = Fu(T), Datenbankfunktion", "T / K", "set cp'", 0, TR},
    {303, "m&Flüssigkeits-Wärmekapazität Cp = Fu(T), Datenbankfunktion", "T / K", "set cp'", 0, TR},
    {304, "m&Feststoff-Wärmekapazität Cp = Fu(T), Datenbankfunktion", "T / K", "set cp'", 0, TR},
    {305, "m&Verdampfungsenthalpie delta(LV)H = Fu(T), Datenbankfunktion", "T / K", "set dhLV", 0, TR},
    {306, "Sättigungsdampfdruck pLV = Fu(T), Datenbankfunktion", "T / K", "p / kPa", 0, TR, PR},
    {307, "Sättigungsdampfdruck pLV = Fu(T), Datenbankfunktion", "T / K", "p / kPa", 0, TR, PR},
    {308, "Sättigungsdampfdruck pLV = Fu(T), Datenbankfunktion", "T / K", "p / kPa", 0, TR, PR},
    {309, "Sättigungsdampfdruck pLV = Fu(T), Datenbankfunktion", "T / K", "p / kPa", 0, TR, PR},
    {310, "Datenbankfunktion S-Dichte = Fu(T)", "T / K", "rho / (kg/m^3)", 0, TR},
    {311, "m&Idealgas-Wärmekapazität Cp = Fu(T), Datenbankfunktion", "T / K", "set cp'", 0, TR},
    {312, "Sättigungsdampfdruck pLV = Fu(T), korrelierte Funktion", "T / K", "p / kPa", 0, TR, PR},
    {313, "Sättigungsdampfdruck pLV = Fu(T), korrelierte Funktion", "T / K", "p / kPa", 0, TR, PR},
    {314, "Sättigungsdampfdruck pLV = Fu(T), korrelierte Funktion", "T / K", "p / kPa", 0, TR, PR},
    {315, "Sättigungsdampfdruck pLV = Fu(T), korrelierte Funktion", "T / K", "p / kPa", 0, TR, PR},
};

// Expands a title pattern part by part. For basis 3 the pattern of code 24 becomes "spezifische
// Enthalpie H vs. spezifische Entropie S (isobarer Schnitt)": the bar disappears, and the blank
// written before it keeps the two parts separate.
std::string Titel(const std::string& muster, int basis) {
    // Only basis 3 is per kilogram. Bases 1 and 2, whose captions are in K or per R T, count as
    // molar just like basis 0.
    const std::string m = basis == 3 ? "spezifische " : "molare ";
    std::string t;
    size_t von = 0;
    // The last part sets bis to the length, so von ends one past it and the loop stops. An empty
    // part at the very end is still visited, which is allowed because substr accepts a start equal
    // to the length.
    while (von <= muster.size()) {
        size_t bis = muster.find('|', von);
        // Without this replacement, bis + 1 would wrap from npos to 0 and the loop would start
        // over without end.
        if (bis == std::string::npos) bis = muster.size();
        std::string teil = muster.substr(von, bis - von);
        // Searching backwards from position 0 tests for a prefix only. A mark in the middle of a
        // part would stay in the title as plain text, which is why a second "m&" needs a "|"
        // directly before it.
        if (teil.rfind("m&", 0) == 0) teil = m + teil.substr(2);
        t += teil;
        von = bis + 1;
    }
    return t;
}

// The display unit decides the volume and pressure captions, the basis decides the energy
// captions. An energy therefore reads the same in reduced units. Any text that is not a keyword is
// returned unchanged, so "p / kPa" becomes "p / p(cr)" only through the row's own reduced caption.
std::string Beschriftung(const std::string& b, int basis, int modus) {
    // The list is indexed by display unit: 0 per kmol, 1 per kg, 2 reduced. The index is not
    // checked, so modus must stay within 0 to 2.
    if (b == "v") return std::vector<std::string>{"v / (m^3/kmol)", "v / (m^3/kg)", "V(red)"}[modus];
    if (b == "pv")
        return std::vector<std::string>{"pv / (kPa*m^3/kmol)", "pv / (kPa*m^3/kg)", "p(red) * v(red)"}[modus];
    // Rows with "p*" (5, 9 and 105) need no reduced y caption of their own, since the change
    // happens here.
    if (b == "p*") return modus == 2 ? "p / p(cr)" : "p / kPa";
    // Unlike "v", this caption takes kmol or kg from the basis and not from the display unit:
    // basis 0 with modus 1 gives "v / (m^3/kmol)", basis 3 with modus 0 gives "v / (m^3/kg)".
    // Reduced units are asked first and override both.
    if (b == "v301") return modus == 2 ? "v / v(cr), calc." : basis == 3 ? "v / (m^3/kg)" : "v / (m^3/kmol)";
    // The key is what follows the four characters of "set ". Both at() calls throw for an unknown
    // key or a basis outside 0 to 3, so a mistyped row cannot pass as an empty caption. Primed
    // keys matter: for basis 1, "h" gives "h / K" and "h'" gives the same text with a trailing
    // blank.
    if (b.rfind("set ", 0) == 0) return kSaetze.at(b.substr(4)).at(basis);
    return b;
}

TEST(DiagrammTitel, EveryCodeInEveryBasisAndDisplayUnit) {
    // Must differ from every curve kind in the table, otherwise a kind that was kept could not be
    // told from one that was set.
    constexpr int Vorher = 9;  // the curve kind a menu set
    for (const Code& c : kCodes) {
        for (int basis = 0; basis <= 3; ++basis) {
            for (int modus = 0; modus <= 2; ++modus) {
                // A new request for each of the twelve combinations of basis and display unit, so
                // that no title or caption of the previous one can satisfy a check.
                Diagramm2DAnfrage d;
                d.DiagrammTyp = c.code;
                d.KurvenArt = Vorher;
                SetzeDiagrammTitel(d, basis, modus);
                const std::string fall =
                    "code " + std::to_string(c.code) + " basis " + std::to_string(basis) + " modus " +
                    std::to_string(modus);
                EXPECT_EQ(d.Titel, Titel(c.titel, basis)) << fall;
                const bool red = modus == 2;
                // The row's reduced caption wins only in reduced units and only if there is one.
                // Code 10 gives "1 / T(red)" for modus 2 and its plain text otherwise. Both
                // branches end up as std::string, so contents are compared and not pointers.
                EXPECT_EQ(d.TitelX, red && c.xRed ? c.xRed : Beschriftung(c.x, basis, modus)) << fall;
                EXPECT_EQ(d.TitelY, red && c.yRed ? c.yRed : Beschriftung(c.y, basis, modus)) << fall;
                // A 0 in the table means that the marker must survive. Not every projection fixes
                // a kind: 7 and 8 set 5, while 12 and 27 keep what the caller chose.
                EXPECT_EQ(d.KurvenArt, c.ka ? c.ka : Vorher) << fall;
            }
        }
    }
}

// The expected texts are written out in full instead of going through Titel and Beschriftung, so a
// mistake in those helpers cannot hide here. The cases cover a prefix in both title parts (21), a
// basis that is molar in the title but per R in the caption (185), two reduced captions at once
// (10), and the liquid volume in kilograms with and without reduced units (301).
TEST(DiagrammTitel, TheCasesThatAreEasyToGetWrong) {
    struct Fall {
        int code, basis, modus;
        const char *titel, *x, *y;
    } faelle[] = {
        {21, 3, 0,
         "spezifische Exergie der Enthalpie E(H) vs. spezifische Enthalpie (isothermer  Schnitt)",
         "h / (kJ/kg) ", "e / (kJ/kg) "},
        {185, 1, 0, "molare Wärmekapazität Cv (isochorer Schnitt)", "T / K", "cV / R "},
        {10, 0, 2, "Dampfdruck p(LV): ln(p(LV)) vs. 1/T", "1 / T(red)", "ln (p/p(cr))"},
        {301, 3, 2, "L-Volumen aus Datenbankfunktion rho(L) = F(T)", "T / T(cr)", "v / v(cr), calc."},
        {301, 3, 1, "L-Volumen aus Datenbankfunktion rho(L) = F(T)", "T / K", "v / (m^3/kg)"},
        {16, 3, 0, "spezifische Entropie S (isobarer Schnitt)", "T / K", "s / (kJ/kg/K)) "},
    };
    for (const Fall& f : faelle) {
        Diagramm2DAnfrage d;
        d.DiagrammTyp = f.code;
        SetzeDiagrammTitel(d, f.basis, f.modus);
        EXPECT_EQ(d.Titel, f.titel) << f.code;
        EXPECT_EQ(d.TitelX, f.x) << f.code;
        EXPECT_EQ(d.TitelY, f.y) << f.code;
    }
}

// Codes that markings set for one drawing only have no entry: they keep title
// and y caption, and the x caption becomes "T / K" also in reduced units.
TEST(DiagrammTitel, ACodeWithoutEntryKeepsTitleAndYCaption) {
    // None of these codes is in the table above, so the expectations are fixed below instead of
    // being derived from a row.
    for (int code : {80, 96, 120, 201}) {
        // Molar and reduced units must give the same result here, although codes with an entry and
        // a temperature axis change to "T / T(cr)" in reduced units.
        for (int modus : {0, 2}) {
            Diagramm2DAnfrage d;
            d.DiagrammTyp = code;
            d.KurvenArt = 1;
            // Title and captions are those of code 1 in molar units, as if that diagram had been
            // set up before. The x caption is a volume, so its change to "T / K" can only come
            // from the call.
            d.Titel = "p - V (isothermer Schnitt)";
            d.TitelX = "v / (m^3/kmol)";
            d.TitelY = "p / kPa";
            SetzeDiagrammTitel(d, 0, modus);
            EXPECT_EQ(d.Titel, "p - V (isothermer Schnitt)") << code;
            EXPECT_EQ(d.TitelX, "T / K") << code;
            EXPECT_EQ(d.TitelY, "p / kPa") << code;
            // The curve kind stays too, as it does for a table row with 0.
            EXPECT_EQ(d.KurvenArt, 1) << code;
        }
    }
}

}  // namespace
}  // namespace qirv
