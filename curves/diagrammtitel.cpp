/*
 * Writes the title and axis captions of a diagram and, for database functions, the temperature
 * limits to be marked on it. SetzeDiagrammTitel finds the row of the diagram code in a table and
 * turns the row's two caption descriptors into text. Energy-like captions follow the energy basis,
 * the other variable ones mainly the unit mode. For reduced units a last step overwrites captions
 * that the table holds as fixed text, so it has to come after the lookup. Where the table has no
 * row, the title, y caption and curve type of the caller stay.
 */
#include "curves/diagrammtitel.h"

#include <initializer_list>

#include "core/state.h"
#include "curves/datenbankfunktionen.h"

namespace qirv {

namespace Energietitel {
// The position in a set is the EnergieBasis that EnergieText uses as index: 0 per kmol, 1 and 2
// the forms divided by the gas constant or by R T, 3 per kg. A new set must keep this order. The
// trailing blanks are part of the captions.
const Energiesatz u = {"u / (kJ/kmol) ", "u / K", "u / (R T)", "u / (kJ/kg) "};
const Energiesatz h = {"h / (kJ/kmol) ", "h / K", "h / (R T)", "h / (kJ/kg) "};
// Differs from h only in the trailing blanks of the second and third text; the x axes of codes 21
// and 22 use it.
const Energiesatz hStrich = {"h / (kJ/kmol) ", "h / K ", "h / (R T) ", "h / (kJ/kg) "};
const Energiesatz s = {"s / (kJ/kmol/K) ", "s / R ", "s / (1/K) ", "s / (kJ/kg/K)) "};
const Energiesatz g = {"g / (kJ/kmol) ", "g / K", "g / (R T)", "g / (kJ/kg) "};
const Energiesatz a = {"a / (kJ/kmol) ", "a / K", "a / (R T)", "a / (kJ/kg) "};
const Energiesatz eH = {"eH / (kJ/kmol) ", "eH / K", "eH / (R T)", "eH / (kJ/kg) "};
const Energiesatz eU = {"eU / (kJ/kmol) ", "eU / K", "eU / (R T)", "eU / (kJ/kg) "};
const Energiesatz e = {"e / (kJ/kmol) ", "e / K", "e / (R T)", "e / (kJ/kg) "};
const Energiesatz eStrich = {"eH / (kJ/kmol) ", "e / K", "e / (R T)", "e / (kJ/kg) "};
const Energiesatz cp = {"cp / (kJ/kmol/K) ", "cp / R ", "cp / (1/K) ", "cp / (kJ/kg/K)) "};
const Energiesatz cpStrich = {"cp / (kJ/kmol/K) ", "cp / R ", "cp / (1/K) ", "cp / (kJ/kg/K) "};
const Energiesatz cV = {"cV / (kJ/kmol/K) ", "cV / R ", "cV / (1/K) ", "cV / (kJ/kg/K)) "};
const Energiesatz dhLV = {"delta(LV)h / (kJ/kmol) ", "delta(LV)h / K", "delta(LV)h / (R T)",
                          "delta(LV)h / (kJ/kg) "};
const Energiesatz Ts = {"(T(u) * s) / (kJ/kmol) ", "(T(u) * s) / K ", "(T(u) *s) / (R T) ",
                        "T(u) * s / (kJ/kg) "};
const Energiesatz ds = {"delta s / (kJ/kmol/K) ", "delta s / R ", "delta s / (1/K) ", "delta s / (kJ/kg/K)) "};
const Energiesatz dh = {"delta h / (kJ/kmol) ", "delta h / K", "delta h / (R T)", "delta h / (kJ/kg) "};
const Energiesatz dg = {"delta g / (kJ/kmol) ", "delta g / K", "delta g / (R T)", "delta g / (kJ/kg) "};
const Energiesatz dcp = {"delta cp / (kJ/kmol/K) ", "delta cp / R ", "delta cp / (1/K) ",
                         "delta cp /(kJ/ (kg K)) "};
}  // namespace Energietitel

std::string EnergieText(const Energiesatz& satz, int EnergieBasis) {
    // The bounds are tested before the cast, because a negative basis would turn into a huge
    // index. A basis outside 0 to 3 gives an empty caption; basis 3 with the set h gives "h /
    // (kJ/kg) ".
    return EnergieBasis >= 0 && EnergieBasis <= 3 ? satz[static_cast<size_t>(EnergieBasis)] : "";
}

namespace {

namespace E = Energietitel;

// How an axis caption follows from the units.
enum class Art {
    Text,      // the text as it stands
    Volumen,   // by EinheitenModus: "v / (m^3/kmol)", "v / (m^3/kg)", "V(red)"
    Energie,   // the set by EnergieBasis
    Druck,     // "p / kPa", reduced "p / p(cr)"
    PV,        // the product p v by EinheitenModus
    LVolumen,  // the liquid volume of code 301
};

struct Achstext {
    // The kind decides which pointer counts: text must be set for Art::Text and satz for
    // Art::Energie, since Text() dereferences them without a test. For the other kinds both stay
    // null.
    Art art = Art::Text;
    const char* text = nullptr;
    const Energiesatz* satz = nullptr;
};
Achstext T(const char* text) { return {Art::Text, text, nullptr}; }
// Stores the address of the set, not a copy, so the set must live as long as the table. The
// constants in Energietitel do.
Achstext S(const Energiesatz& satz) { return {Art::Energie, nullptr, &satz}; }
// These four descriptors carry no pointer, because their wording is chosen from the unit mode or
// energy basis when the caption is built. They stand before the table, which copies them.
const Achstext V{Art::Volumen};
const Achstext P{Art::Druck};
const Achstext PV{Art::PV};
const Achstext LV{Art::LVolumen};

// One row of the table: codes von..bis. The title is the literal `titel`,
// with the prefix m ("molare " or "spezifische ") in front when `m` is set, and
// the second literal, again behind m, appended.
struct Zeile {
    // Both ends are inclusive, and a single code has von equal to bis.
    int von, bis;
    bool m;
    const char* titel;
    const char* titel2;
    Achstext x, y;
    int KurvenArt;  // 0: the one the caller set
};

// The first matching row wins, so ranges must not overlap. Codes 306 to 309 and 312 to 315 share a
// row each; the rest have one of their own. Row 24 with basis 3 reads "spezifische Enthalpie H vs.
// spezifische Entropie S (isobarer Schnitt)", its second prefix coming from titel2. A non-zero
// last column forces the curve type, as 5 does for the phase-equilibrium codes 90 to 95. A new
// code whose fixed captions name p or T also needs an entry in Reduziert.
const Zeile kTabelle[] = {
    {1, 1, false, "p - V (isothermer Schnitt)", nullptr, V, T("p / kPa"), 0},
    {2, 2, false, "pV - p (isothermer Schnitt)", nullptr, T("p / kPa"), PV, 0},
    {3, 3, false, "T - V (isobarer Schnitt)", nullptr, V, T("T / K"), 0},
    {4, 4, false, "T -rho (isobarer Schnitt)", nullptr, T("rho / (kg/m^3)"), T("T / K"), 0},
    {5, 5, false, "p - T (isochorer Schnitt)", nullptr, T("T / K"), P, 0},
    {6, 6, false, "Projektion p - V", nullptr, V, T("p / kPa"), 5},
    {7, 7, false, "Projektion T - V", nullptr, V, T("T / K"), 5},
    {8, 8, false, "Projektion rho - T", nullptr, T("T / K"), T("rho / (kg/m^3)"), 5},
    {9, 9, false, "Dampfdruck p(LV):  p(LV) vs. T", nullptr, T("T / K"), P, 5},
    {10, 10, false, "Dampfdruck p(LV): ln(p(LV)) vs. 1/T", nullptr, T("1/T / (1/K) "), T("ln(p/kPa) "), 5},
    {11, 11, false, "Dampfdruck p(LV): Anstieg d(lnp(LV)) / d(1/T) vs. 1/T", nullptr, T("1/T / (1/K)"),
     T("dln(p/kPa) / d(1/T) "), 5},
    {12, 12, false, "Projektion T - rho", nullptr, T("rho / (kg/m^3)"), T("T / K"), 0},
    {13, 13, true, "Verdampfungsenthalpie delta(LV)H vs. T (Projektion)", nullptr, T("T / K"), S(E::dhLV), 5},
    {14, 14, true, "Innere Energie U (isobarer Schnitt)", nullptr, T("T / K"), S(E::u), 0},
    {15, 15, true, "Enthalpie H (isobarer Schnitt)", nullptr, T("T / K"), S(E::h), 0},
    {16, 16, true, "Entropie S (isobarer Schnitt)", nullptr, T("T / K"), S(E::s), 0},
    {17, 17, true, "Freie Enthalpie G (isobarer Schnitt)", nullptr, T("T / K"), S(E::g), 0},
    {18, 18, true, "Exergie der Enthalpie E(H) (isobarer Schnitt)", nullptr, T("T / K"), S(E::eH), 0},
    {19, 19, true, "Wärmekapazazität Cp(real) nach EOS (isobarer Schnitt)", nullptr, T("T / K"), S(E::cp), 0},
    {20, 20, true, "Exergie der Inneren Energie E(U) (isobarer Schnitt)", nullptr, T("T / K"), S(E::eU), 0},
    {21, 21, true, "Exergie der Enthalpie E(H) vs. ", "Enthalpie (isothermer  Schnitt)", S(E::hStrich),
     S(E::eStrich), 0},
    {22, 22, true, "Exergie der Enthalpie E(H) vs. ", "Enthalpie (isobarer Schnitt)", S(E::hStrich), S(E::eStrich),
     0},
    {23, 23, true, "Exergie der Enthalpie E(H) vs. T(u) * ", "Entropie (isobarer Schnitt)", S(E::Ts),
     S(E::eStrich), 0},
    {24, 24, true, "Enthalpie H vs. ", "Entropie S (isobarer Schnitt)", S(E::s), S(E::h), 0},
    {25, 25, true, "Freie Energie A (isobarer Schnitt)", nullptr, T("T / K"), S(E::a), 0},
    {26, 26, false, "rho - p (isothermer Schnitt)", nullptr, T("p / kPa"), T("rho / (kg/m^3)"), 0},
    {27, 27, false, "Projektion rho - p", nullptr, T("p / kPa"), T("rho / (kg/m^3)"), 0},
    {30, 30, true, "residuale Entropie (S - S_id) (isobarer Schnitt)", nullptr, T("T / K"), S(E::ds), 0},
    {31, 31, true, "residuale Enthalpie (H - H_id) (isobarer Schnitt)", nullptr, T("T / K"), S(E::dh), 0},
    {32, 32, true, "residuale Freie Enthalpie (G - G_id) = RT ln(phi) (isobarer Schnitt)", nullptr, T("T / K"),
     S(E::dg), 0},
    {33, 33, true, "residuale Wärmekapazität (Cp - Cp_id) (isobarer Schnitt)", nullptr, T("T / K"), S(E::dcp), 0},
    {34, 34, false, "differentieller Joule-Thomson-Koeffizient aus EOS (isobarer Scnitt)", nullptr, T("T / K"),
     T("delta / (K/kPa)"), 0},
    {40, 40, true, "residuale Entropie (S - S_id) (isothermer  Schnitt)", nullptr, T("p / kPa"), S(E::ds), 0},
    {41, 41, true, "residuale Enthalpie (H - H_id) (isothermer Schnitt)", nullptr, T("p / kPa"), S(E::dh), 0},
    {42, 42, true, "residuale Freie Enthalpie (G - G_id) (isothermer  Schnitt)", nullptr, T("p / kPa"), S(E::dg),
     0},
    {43, 43, true, "residuale Wärmekapazität (Cp - Cp_id) (isothermer  Schnitt)", nullptr, T("p / kPa"),
     S(E::dcp), 0},
    {90, 90, true, "Enthalpie H(T) im Phasengleichgewicht V - L", nullptr, T("T / K"), S(E::h), 5},
    {91, 91, true, "Entropie S(T) im Phasengleichgewicht V - L", nullptr, T("T / K"), S(E::s), 5},
    {92, 92, true, "Wärmekapazität Cp(T) im Phasengleichgewicht V - L", nullptr, T("T / K"), S(E::cp), 5},
    {93, 93, true, "Freie Enthalpie G(T) im Phasengleichgewicht V - L", nullptr, T("T / K"), S(E::g), 5},
    {94, 94, true, "Exergie der Enthalpie  E(H) vs. T im VLE", nullptr, T("T / K"), S(E::e), 5},
    {95, 95, true, "Exergie der Inneren Energie E(U) vs. T im VLE", nullptr, T("T / K"), S(E::e), 5},
    {105, 105, false, "Inversionskurve (Joule-Thomson-Effekt)", nullptr, T("T / K"), P, 6},
    {106, 106, false, "Projektion pV - p", nullptr, T("p / kPa"), PV, 5},
    {107, 107, true, "Enthalpie H vs. ", "Entropie S (isothermer  Schnitt)", S(E::s), S(E::h), 0},
    {109, 109, true, "Exergie der Enthalpie E(H) vs. T(u) * ", "Entropie (isothermer Schnitt)", S(E::Ts),
     S(E::eStrich), 0},
    {148, 148, true, "Freie Energie A (isothermer Schnitt)", nullptr, T("p / kPa"), S(E::a), 0},
    {149, 149, true, "Innere Energie U (isothermer Schnitt)", nullptr, T("p / kPa"), S(E::u), 0},
    {150, 150, true, "Enthalpie H (isothermer Schnitt)", nullptr, T("p / kPa"), S(E::h), 0},
    {151, 151, true, "Entropie S (isothermer Schnitt)", nullptr, T("p / kPa"), S(E::s), 0},
    {152, 152, true, "Freie Enthalpie G (isothermer Schnitt)", nullptr, T("p / kPa"), S(E::g), 0},
    {153, 153, true, "Exergie der Enthalpie E(H) (isothermer Schnitt)", nullptr, T("p / kPa"), S(E::eH), 0},
    {154, 154, true, "Wärmekapazazität Cp(real) nach EOS (isothermer Schnitt)", nullptr, T("p / kPa"), S(E::cp),
     0},
    {155, 155, true, "Exergie der Inneren Energie E(U) (isothermer Schnitt)", nullptr, T("p / kPa"), S(E::eU), 0},
    {156, 156, true, "Freie Energie A vs. Volumen v (isothermer Schnitt)", nullptr, V, S(E::a), 0},
    {157, 157, true, "Innere Energie U vs. Volumen (isothermer Schnitt)", nullptr, V, S(E::u), 0},
    {158, 158, true, "Entropie S vs. Volumen (isothermer Schnitt)", nullptr, V, S(E::s), 0},
    {159, 159, true, "Wärmekapazität Cv vs. Volumen (isothermer Schnitt)", nullptr, V, S(E::cV), 0},
    {160, 160, true, "Exergie der Inneren Energie E(U) vs. Volumen (isothermer Schnitt)", nullptr, V, S(E::e), 0},
    {180, 180, true, "Exergie der Enthalpie E(H) (isochorer Schnitt)", nullptr, T("T / K"), S(E::eH), 0},
    {181, 181, true, "Exergie der Inneren Energie E(U) (isochorer Schnitt)", nullptr, T("T / K"), S(E::eU), 0},
    {182, 182, true, "Freie Energie A vs. Temperatur T (isochorer Schnitt)", nullptr, T("T / K"), S(E::a), 0},
    {183, 183, true, "Innere Energie U vs. Temperatur T (isochorer Schnitt)", nullptr, T("T / K"), S(E::u), 0},
    {184, 184, true, "Entropie S (isochorer Schnitt)", nullptr, T("T / K"), S(E::s), 0},
    {185, 185, true, "Wärmekapazität Cv (isochorer Schnitt)", nullptr, T("T / K"), S(E::cV), 0},
    {190, 190, false, "Inversionskurve (Joule-Thomson-Effekt), delta = 0", nullptr, T("p / kPa"), PV, 0},
    {300, 300, false, "Datenbankfunktion L-Dichte = Fu(T)", nullptr, T("T / K"), T("rho / (kg/m^3)"), 0},
    {301, 301, false, "L-Volumen aus Datenbankfunktion rho(L) = F(T)", nullptr, T("T / K"), LV, 0},
    {302, 302, true, "Idealgas-Wärmekapazität Cp = Fu(T), Datenbankfunktion", nullptr, T("T / K"), S(E::cpStrich),
     0},
    {303, 303, true, "Flüssigkeits-Wärmekapazität Cp = Fu(T), Datenbankfunktion", nullptr, T("T / K"),
     S(E::cpStrich), 0},
    {304, 304, true, "Feststoff-Wärmekapazität Cp = Fu(T), Datenbankfunktion", nullptr, T("T / K"),
     S(E::cpStrich), 0},
    {305, 305, true, "Verdampfungsenthalpie delta(LV)H = Fu(T), Datenbankfunktion", nullptr, T("T / K"),
     S(E::dhLV), 0},
    {306, 309, false, "Sättigungsdampfdruck pLV = Fu(T), Datenbankfunktion", nullptr, T("T / K"), T("p / kPa"), 0},
    {310, 310, false, "Datenbankfunktion S-Dichte = Fu(T)", nullptr, T("T / K"), T("rho / (kg/m^3)"), 0},
    {311, 311, true, "Idealgas-Wärmekapazität Cp = Fu(T), Datenbankfunktion", nullptr, T("T / K"), S(E::cpStrich),
     0},
    {312, 315, false, "Sättigungsdampfdruck pLV = Fu(T), korrelierte Funktion", nullptr, T("T / K"), T("p / kPa"),
     0},
};

const Zeile* Finde(int code) {
    for (const Zeile& z : kTabelle)
        if (code >= z.von && code <= z.bis) return &z;
    // Codes in the gaps of the table, such as 28 or 100, end here, and the caller must test for
    // null.
    return nullptr;
}

std::string Text(const Achstext& a, int basis, int modus) {
    // Volume and p v captions treat any mode other than 0 and 1 as reduced, while pressure and the
    // liquid volume test for mode 2 itself.
    const bool reduziert = modus == 2;
    switch (a.art) {
        case Art::Text:
            return a.text;
        case Art::Volumen:
            return modus == 0 ? "v / (m^3/kmol)" : modus == 1 ? "v / (m^3/kg)" : "V(red)";
        case Art::Energie:
            // With a basis outside 0 to 3 this caption is empty.
            return EnergieText(*a.satz, basis);
        case Art::Druck:
            return reduziert ? "p / p(cr)" : "p / kPa";
        case Art::PV:
            return modus == 0 ? "pv / (kPa*m^3/kmol)" : modus == 1 ? "pv / (kPa*m^3/kg)" : "p(red) * v(red)";
        case Art::LVolumen:
            // The specific volume follows the energy basis here, not the display units.
            if (reduziert) return "v / v(cr), calc.";
            return basis == 3 ? "v / (m^3/kg)" : "v / (m^3/kmol)";
    }
    // Every enumerator returns inside the switch; this line gives the function a defined result
    // for any other value.
    return {};
}

bool In(int code, std::initializer_list<int> codes) {
    for (int c : codes)
        if (c == code) return true;
    return false;
}
// Both bounds belong to the range, as in the table rows.
bool Zwischen(int code, int von, int bis) { return code >= von && code <= bis; }

// The validity limits of a database function, K.
TGrenzen Grenzen(int code) {
    // Code 301 is the reason for this wrapper: DatenbankGrenzen returns its stored Tmin and Tmax
    // as they are, whereas here it is marked like the density curve it is derived from. A liquid
    // record with Tmin and Tmax 0, Par[1] 1000 and Par[3] 293 thus gives 283 to 303 instead of 0
    // to 0.
    if (code == 300 || code == 301) return DichteGrenzen(AktStoff.rhoLGl);
    if (code == 310) return DichteGrenzen(AktStoff.rhoSGl);
    return DatenbankGrenzen(code);
}

void Reduziert(Diagramm2DAnfrage& d) {
    const int c = d.DiagrammTyp;
    // The vapour-pressure rows hold "p / kPa" as fixed text, so the reduced form has to be set
    // here. Codes 5, 9 and 105 are missing from this test because their y caption is of kind Druck
    // and is already reduced by Text().
    if (Zwischen(c, 306, 309) || Zwischen(c, 312, 315)) d.TitelY = "p / p(cr)";
    // These are the codes with pressure on the x axis: the isothermal sections over p and the
    // projections over p.
    if (In(c, {2, 26, 27, 106, 190}) || Zwischen(c, 40, 43) || Zwischen(c, 148, 155)) d.TitelX = "p / p(cr)";
    // The codes with temperature on the x axis, including the whole block of database functions.
    // Codes 306 to 309 and 312 to 315 therefore get both captions replaced, the y caption having
    // been set above.
    if (In(c, {5, 8, 9, 25, 105}) || Zwischen(c, 13, 20) || Zwischen(c, 30, 34) || Zwischen(c, 90, 95) ||
        Zwischen(c, 180, 185) || Zwischen(c, 300, 315))
        d.TitelX = "T / T(cr)";
    if (In(c, {1, 6})) d.TitelY = "p / p(cr)";
    // Here the temperature is on the y axis, over volume for 3 and 7 and over density for 4 and
    // 12.
    if (In(c, {3, 4, 7, 12})) d.TitelY = "T / T(cr)";
    // The logarithmic vapour-pressure plot needs both captions replaced, since 1/T and ln p are
    // fixed texts in its row.
    if (c == 10) {
        d.TitelX = "1 / T(red)";
        d.TitelY = "ln (p/p(cr))";
    }
    if (c == 11) d.TitelX = "1 / T(red)";
}

}  // namespace

void SetzeDiagrammTitel(Diagramm2DAnfrage& d, int EnergieBasis, int EinheitenModus) {
    // Only basis 3 counts as specific; the dimensionless-style bases 1 and 2 are titled "molare"
    // like basis 0.
    const std::string m = EnergieBasis == 3 ? "spezifische " : "molare ";
    // A fallback for codes without a row; a row found below replaces it.
    d.TitelX = "T / K";
    if (const Zeile* z = Finde(d.DiagrammTyp)) {
        // The conditional yields a std::string because m is one, so the + joins text instead of
        // trying to add two character pointers. The brackets keep the title out of the condition's
        // second branch.
        d.Titel = (z->m ? m : "") + z->titel;
        // The prefix is repeated before the second quantity regardless of z->m; the rows that have
        // a titel2 also set m.
        if (z->titel2) d.Titel += m + z->titel2;
        d.TitelX = Text(z->x, EnergieBasis, EinheitenModus);
        d.TitelY = Text(z->y, EnergieBasis, EinheitenModus);
        // 0 means the row has no opinion, so code 12 keeps the caller's curve type while code 105
        // sets it to 6.
        if (z->KurvenArt) d.KurvenArt = z->KurvenArt;
        if (IstDatenbankfunktion(d.DiagrammTyp)) {
            const TGrenzen g = Grenzen(d.DiagrammTyp);
            // The limits are stored in K without the display factor, unlike the x range that
            // SetzeDiagrammBereich scales. For other diagram codes both fields keep their earlier
            // values.
            d.TGrenzeLo = g.lo;
            d.TGrenzeHi = g.hi;
        }
    }
    // Must stay last: run before the table lookup, its captions would be overwritten with the ones
    // in kPa and K.
    if (EinheitenModus == 2) Reduziert(d);
}

}  // namespace qirv
