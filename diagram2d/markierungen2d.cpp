/*
 * Works out where marking lines and critical points lie in the current diagram and writes them
 * into fixed series and labels of chart group 1. The composing functions read the program state
 * (substance, equation of state, units, diagram code) and return Markierung records without
 * touching the chart. The click handlers first set the look of their series and then hand the
 * records to SchreibeMarkierung. A value that cannot be formed travels on as an empty Wahlzahl, so
 * that its line is left out. Critical points skip the records: their coordinates are chosen by
 * diagram code, from p, v and T or from a table of caloric functions.
 */
#include "diagram2d/markierungen2d.h"

#include <algorithm>
#include <cmath>

#include "core/dampfdruck.h"
#include "core/state.h"
#include "curves/engine/zustandsfunktionen.h"
#include "diagram2d/codes2d.h"
#include "diagram2d/graph2d.h"
#include "diagram2d/nachbarn2d.h"
#include "diagram2d/versuche.h"
#include "session/kurvendienste.h"
#include "session/programm.h"

namespace qirv {
namespace {

using codes2d::In;

// A value of a marking; empty where it cannot be formed.
using Wahlzahl = std::optional<double>;

// Lines run this far along the other axis, so that they cross any range.
constexpr double TLaenge = 1e10;
constexpr double KehrwertLaenge = 1e6;
constexpr double PLaenge = 1e6;
constexpr double VLaenge = 1e8;

// Turns NaN and infinity into "no value", so the helpers below can be chained without a check
// after each step.
Wahlzahl Endlich(double v) { return std::isfinite(v) ? Wahlzahl(v) : std::nullopt; }
// A database value counts only above 1e-6 (an empty field holds 1E-37).
Wahlzahl Gegeben(double v) { return v > NichtGegeben && std::isfinite(v) ? Wahlzahl(v) : std::nullopt; }
Wahlzahl Mal(Wahlzahl a, double f) { return a ? Endlich(*a * f) : std::nullopt; }
// Zero has no reciprocal, and neither has a number so small that 1/a overflows.
Wahlzahl Kehrwert(Wahlzahl a) { return a && *a != 0 ? Endlich(1 / *a) : std::nullopt; }
Wahlzahl Logarithmus(Wahlzahl a) { return a && *a > 0 ? Endlich(std::log(*a)) : std::nullopt; }

// The text points of the moment: one sixth of the span from the lower end.
double TextXImBereich() {
    const Achsenbereich& b = Diagramm2D.AktBereich;
    // The cast makes the subtraction run in double. A range of 300 to 600 puts the text at 350.
    return b.xmin + (static_cast<double>(b.xmax) - b.xmin) / 6;
}
double TextYImBereich() {
    const Achsenbereich& b = Diagramm2D.AktBereich;
    return b.ymin + (static_cast<double>(b.ymax) - b.ymin) / 6;
}

// A marking that leaves series and label as they are.
Markierung Leer(int reihe) {
    Markierung m;
    m.Reihe = reihe;
    return m;
}

// Returns the entry of this series or appends one, so a series has one entry at most and a later
// step overwrites what an earlier one entered. Do not keep the reference across another call:
// appending may move the entries.
Markierung& Eintrag(Markierungen& m, int reihe) {
    for (Markierung& e : m)
        if (e.Reihe == reihe) return e;
    m.push_back({});
    m.back().Reihe = reihe;
    return m.back();
}

// Placement codes of a label; an empty one stays as it was.
struct Codes {
    std::optional<int> c1, c2, c3;
};

void SetzeText(Markierung& e, const std::string& text, double x, double y, const Codes& c) {
    e.Text = text;
    e.TextX = x;
    e.TextY = y;
    if (c.c1) e.Code1 = c.c1;
    if (c.c2) e.Code2 = c.c2;
    if (c.c3) e.Code3 = c.c3;
}

// A vertical line at x from -laenge to laenge with its text at (x, textY).
void Senkrecht(Markierungen& m, int reihe, Wahlzahl x, double laenge, const std::string& text, double textY,
               const Codes& c) {
    // Without a position no entry is made, and the series keeps its points and its label text.
    if (!x) return;
    Markierung& e = Eintrag(m, reihe);
    // The order is x1, y1, x2, y2, as SchreibeMarkierung reads it: x = 300 with TLaenge runs from
    // (300, -1e10) to (300, 1e10).
    e.Linie = std::array<double, 4>{*x, -laenge, *x, laenge};
    SetzeText(e, text, *x, textY, c);
}

// A horizontal line at y from x = von to bis with its text at (textX, y).
void Waagrecht(Markierungen& m, int reihe, Wahlzahl y, double von, double bis, const std::string& text, double textX,
               const Codes& c) {
    if (!y) return;
    Markierung& e = Eintrag(m, reihe);
    e.Linie = std::array<double, 4>{von, *y, bis, *y};
    SetzeText(e, text, textX, *y, c);
}

// T(LV) at the isobars' preset pressure in display units, with the equation's warnings.
Wahlzahl TLVBeiVorgabe() {
    try {
        // The threshold of Gegeben is applied before the unit factor, so it does not shift with
        // the display unit. An exception counts as no value.
        return Mal(Gegeben(TLV_Gleichung(Vorgabe.Vorgabep, Modell.pLVTyp, true)), Einheit.TFaktor);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// p(LV) at the isotherms' preset temperature in display units, with the equation's warnings.
Wahlzahl PLVBeiVorgabe() {
    try {
        int fehler = 0;
        const double p = pLV_Gleichung(Vorgabe.VorgabeT, Modell.pLVTyp, true, fehler);
        // This equation reports failure through fehler as well as by exception. A result of zero
        // or below still passes, so PMarkierungen tests the sign itself.
        if (fehler) return std::nullopt;
        return Endlich(p * Einheit.pFaktor);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// The last character of DiagrammCode stands for the x axis, the first for the y axis: "0T" has T
// across. The test for an empty code must come first, since back() and front() need at least one
// character.
bool XIst(char c) { return !Diagramm2D.DiagrammCode.empty() && Diagramm2D.DiagrammCode.back() == c; }
bool YIst(char c) { return !Diagramm2D.DiagrammCode.empty() && Diagramm2D.DiagrammCode.front() == c; }

using chart2d::Halt;

// The look of a marking line and its label, set on every click.
void RichteLinieEin(chart2d::Modell& m, int k) {
    const uint32_t farbe = Graph2D.FarbVorwahl;
    Versuche([&] {
        chart2d::Reihe& r = m.Reihe(1, k);
        r.SetzePunktzahl(2);
        r.Symbol.Groesse = 0;
        r.Linie.Muster = chart2d::LinieKurzstrich;
        r.Linie.Farbe = farbe;
        r.Anzeige = chart2d::Gezeigt;
    });
    Versuche([&] {
        chart2d::Beschriftung& b = m.Beschriftung(k);
        b.Sichtbar = true;
        b.Textfarbe = farbe;
    });
}

// The look of a critical-point marker: one point, the symbol, no text.
void RichteSymbolEin(chart2d::Modell& m, int k, int form) {
    Versuche([&] {
        chart2d::Reihe& r = m.Reihe(1, k);
        r.SetzePunktzahl(1);
        r.Symbol = {form, Graph2D.FarbVorwahl, 10};
        r.Anzeige = chart2d::Gezeigt;
    });
    Versuche([&] { m.Beschriftung(k).Sichtbar = false; });
}

void SetzePunkt(chart2d::Modell& m, int k, const std::optional<std::pair<double, double>>& p) {
    if (!p) return;
    Versuche([&] {
        chart2d::Reihe& r = m.Reihe(1, k);
        r.SetzeX(1, p->first);
        r.SetzeY(1, p->second);
    });
}

void MarkierungenFreigeben(Diagramm2DSeite& s) {
    Versuche([&] {
        s.SetzeFreigabe("mnuDelMarkTP", true);
        s.SetzeFreigabe("mnuDelMarkLabels", true);
    });
}

// Both coordinates or none: a point with one value missing is dropped as a whole.
std::optional<std::pair<double, double>> Punkt(Wahlzahl x, Wahlzahl y) {
    if (!x || !y) return std::nullopt;
    return std::pair{*x, *y};
}

}  // namespace

// The pointer leads into m and holds only while m exists unchanged; null means that the series has
// no entry.
const Markierung* FindeMarkierung(const Markierungen& m, int reihe) {
    for (const Markierung& e : m)
        if (e.Reihe == reihe) return &e;
    return nullptr;
}

// Takes three cases in turn: T across, T upwards, and 1/T across. They do not exclude each other;
// as Eintrag reuses entries, the last matching case decides. A substance value that is missing
// costs only its own line, except in the reciprocal codes.
Markierungen TMarkierungen() {
    const Stoff& st = AktStoff;
    const double tf = Einheit.TFaktor;
    const Wahlzahl tkrit = Mal(Gegeben(st.Tkrit), tf);
    const Wahlzahl ttripel = Mal(Gegeben(st.Ttripel), tf);
    const Wahlzahl tsiede = Mal(Gegeben(st.Tsiede), tf);
    const double textX = TextXImBereich(), textY = TextYImBereich();
    Markierungen m;

    if (XIst('T')) {
        Senkrecht(m, ReiheTKrit, tkrit, TLaenge, TKritText, textY, {2, 1, 2});
        Senkrecht(m, ReiheTTripel, ttripel, TLaenge, TTripelText, textY, {2, 2, 1});
        if (Option.PartialKurve) {
            // Each use evaluates T(LV) anew, with its warnings.
            const Wahlzahl anfang = TLVBeiVorgabe(), ende = TLVBeiVorgabe(), text = TLVBeiVorgabe();
            // Line and text are entered apart: the line needs both of its evaluations, the text
            // only its own.
            if (anfang && ende)
                Eintrag(m, ReiheTSiede).Linie = std::array<double, 4>{*anfang, -TLaenge, *ende, TLaenge};
            if (text) SetzeText(Eintrag(m, ReiheTSiede), TLVBeiPText, *text, textY, {2, 2, 1});
        } else {
            Senkrecht(m, ReiheTSiede, tsiede, TLaenge, TLVNormalText, textY, {2, 2, 1});
        }
    }
    if (YIst('T')) {
        Waagrecht(m, ReiheTKrit, tkrit, -TLaenge, TLaenge, TKritText, textX, {{}, 1, 32});
        Waagrecht(m, ReiheTTripel, ttripel, -TLaenge, TLaenge, TTripelText, textX, {{}, 1, 16});
        // Option.PartialKurve is not asked when T runs upwards; this line takes the stored Tsiede
        // in either case.
        Waagrecht(m, ReiheTSiede, tsiede, -TLaenge, TLaenge, TLVNormalText, textX, {{}, 1, 16});
    }

    // Over reciprocal temperature the lines move to 1/T: in codes 10 and 11,
    // and in the fitting tool's ln p graph while its model is the August
    // equation (the model stays chosen after the fitting window closed, so it
    // alone does not say that x is 1/T).
    const Diagramm2DAnfrage& d = Diagramm2D;
    const bool kehrwertCode = d.DiagrammTyp == 10 || d.DiagrammTyp == 11;
    const bool fitLnP =
        Anpassung2D().FitModell() == 3 && (kehrwertCode || (d.DiagrammCode == "0T" && d.DatenDiagramm));
    // Codes 10 and 11 need all three temperatures, otherwise none of these lines is entered; with
    // fitLnP each line depends on its own value alone. The reciprocal is that of the display
    // value: 400 gives 0.0025. For "0T" the first case has already entered lines at T, and these
    // calls overwrite them.
    if ((tsiede && kehrwertCode && tkrit && ttripel) || fitLnP) {
        Senkrecht(m, ReiheTKrit, Kehrwert(tkrit), KehrwertLaenge, TKritText, textY, {2, 1, 1});
        Senkrecht(m, ReiheTTripel, Kehrwert(ttripel), KehrwertLaenge, TTripelText, textY, {2, 2, 2});
        Senkrecht(m, ReiheTSiede, Kehrwert(tsiede), KehrwertLaenge, TLVNormalText, textY, {2, 2, 1});
    }
    return m;
}

// Series ReihePZwei has two uses: p(LV) at the preset temperature under Option.PartialKurve with p
// across, otherwise the triple-point pressure. With p upwards it is the triple-point pressure
// whatever the option says.
Markierungen PMarkierungen() {
    const Stoff& st = AktStoff;
    const double pf = Einheit.pFaktor;
    const Wahlzahl pkrit = Mal(Gegeben(st.pkrit), pf);
    const Wahlzahl ptripel = Mal(Gegeben(st.ptripel), pf);
    const double textX = TextXImBereich(), textY = TextYImBereich();
    Markierungen m;

    if (XIst('p')) {
        Senkrecht(m, ReihePKrit, pkrit, PLaenge, PKritText, textY, {2, 1, 2});
        Markierung& e = Eintrag(m, ReihePZwei);
        if (Option.PartialKurve) {
            // The test and each use evaluate p(LV) anew, with its warnings.
            const Wahlzahl test = PLVBeiVorgabe();
            // Zero or a negative pressure gives neither line nor text; the entry then carries only
            // the label's height and codes.
            if (test && *test > 0) {
                const Wahlzahl anfang = PLVBeiVorgabe(), ende = PLVBeiVorgabe(), text = PLVBeiVorgabe();
                if (anfang && ende) e.Linie = std::array<double, 4>{*anfang, -PLaenge, *ende, PLaenge};
                if (text) {
                    e.Text = PLVBeiTText;
                    e.TextX = *text;
                }
            }
        } else if (ptripel) {
            e.Linie = std::array<double, 4>{*ptripel, -PLaenge, *ptripel, PLaenge};
            e.Text = PTripelText;
            e.TextX = *ptripel;
        }
        // Whatever the second line found, its label takes the height and the codes.
        e.TextY = textY;
        e.Code1 = 2;
        e.Code2 = 2;
        e.Code3 = 1;
    }
    if (YIst('p')) {
        Waagrecht(m, ReihePKrit, pkrit, -PLaenge, PLaenge, PKritText, textX, {{}, 1, 32});
        Waagrecht(m, ReihePZwei, ptripel, -PLaenge, PLaenge, PTripelText, textX, {{}, 1, 16});
    }
    // The y axis of code 10 is ln p, so the lines move to the logarithm of the display value: 100
    // gives about 4.605. A pressure that is missing leaves its line out.
    if (Diagramm2D.DiagrammTyp == 10) {
        Waagrecht(m, ReihePKrit, Logarithmus(pkrit), -PLaenge, PLaenge, PKritText, textX, {{}, 1, 32});
        Waagrecht(m, ReihePZwei, Logarithmus(ptripel), -PLaenge, PLaenge, PTripelText, textX, {{}, 2, 16});
    }
    return m;
}

Markierung VKritMarkierung() {
    const Wahlzahl vc = Endlich(Eos.vkritCalc * Einheit.VolFaktor);
    Markierungen m;
    // Code 301 has T across and v upwards, as in KritischerPunktPVT, so its line is horizontal.
    // Every other code gets the vertical line; whether the diagram suits it is not tested here.
    if (Diagramm2D.DiagrammTyp == 301)
        Waagrecht(m, ReiheVKrit, vc, -VLaenge, VLaenge, VKritText, TextXImBereich(), {1, {}, 32});
    else
        Senkrecht(m, ReiheVKrit, vc, VLaenge, VKritText, TextYImBereich(), {2, 2, 1});
    return m.empty() ? Leer(ReiheVKrit) : m[0];
}

// Tells two kinds of "nothing" apart. nullopt means that the diagram has no line at v = b, and
// mnuMarkB_Click then leaves the series alone. A record from Leer means that it has one but the
// value cannot be formed: the look is still set, the coordinates are not.
std::optional<Markierung> VGleichBMarkierung() {
    const int code = Diagramm2D.DiagrammTyp;
    // In m^3/kmol: a molar mass of 18 and b = 0.03 give a density of 600. With b = 0 there is no
    // density, so codes 4 and 8 yield the record from Leer.
    const double b = Eos.EOSPar[1][0];
    // The density of the co-volume, kg/m^3 whatever the display unit.
    const Wahlzahl dichte = b != 0 ? Endlich(AktStoff.Molmasse / b) : std::nullopt;
    Markierungen m;
    if (In(code, {{1, 1}, {3, 3}, {6, 7}, {156, 160}}))
        Senkrecht(m, ReiheVGleichB, Endlich(b * Einheit.VolFaktor), VLaenge, VGleichBText, TextYImBereich(),
                  {2, 2, 1});
    else if (code == 4)
        Senkrecht(m, ReiheVGleichB, dichte, VLaenge, VGleichBText, TextYImBereich(), {2, 2, 1});
    else if (code == 8)
        Waagrecht(m, ReiheVGleichB, dichte, 0, 10000, VGleichBText, TextXImBereich(), {1, {}, 32});
    else
        return std::nullopt;
    return m.empty() ? Leer(ReiheVGleichB) : m[0];
}

void SchreibeMarkierung(chart2d::Modell& chart, const Markierung& m) {
    // The line is written whole or not at all: one number that is not finite keeps both old
    // points.
    if (m.Linie && std::all_of(m.Linie->begin(), m.Linie->end(), [](double v) { return std::isfinite(v); }))
        Versuche([&] {
            chart2d::Reihe& r = chart.Reihe(1, m.Reihe);
            r.SetzePunktzahl(2);
            r.SetzeX(1, (*m.Linie)[0]);
            r.SetzeY(1, (*m.Linie)[1]);
            r.SetzeX(2, (*m.Linie)[2]);
            r.SetzeY(2, (*m.Linie)[3]);
        });
    // Each part of the label is written by itself, and an empty one keeps its old value. Either
    // coordinate alone is enough to tie the label to chart coordinates, as for a second pressure
    // line that found only its height.
    Versuche([&] {
        chart2d::Beschriftung& b = chart.Beschriftung(m.Reihe);
        if (m.Text) b.Text = *m.Text;
        if (m.TextX && std::isfinite(*m.TextX)) {
            b.AnKoordinate = true;
            b.X = *m.TextX;
        }
        if (m.TextY && std::isfinite(*m.TextY)) {
            b.AnKoordinate = true;
            b.Y = *m.TextY;
        }
        if (m.Code1) b.Ausrichtung = *m.Code1;
        if (m.Code2) b.Platzierung = *m.Code2;
        if (m.Code3) b.Anker = *m.Code3;
    });
}

// The caller supplies volume and density, so the same choice serves the database point (vkritExp,
// rhokrit) and the calculated one (vkritCalc, rhokritCalc). T and p are the substance's in both
// cases. The density is taken over without a unit factor.
std::optional<std::pair<double, double>> KritischerPunktPVT(int code, double vc, double rhoc) {
    const Stoff& st = AktStoff;
    const Einheiten& e = Einheit;
    const Wahlzahl T = Endlich(e.TFaktor * st.Tkrit);
    const Wahlzahl p = Endlich(e.pFaktor * st.pkrit);
    const Wahlzahl v = Endlich(vc * e.VolFaktor);
    const Wahlzahl rho = Endlich(rhoc);
    if (In(code, {{1, 1}, {6, 6}})) return Punkt(v, p);
    // Codes 2 and 106 plot p times v over p, as the product of the two display values: p = 20 and
    // v = 0.05 give the point (20, 1).
    if (In(code, {{2, 2}, {106, 106}})) return Punkt(p, p && v ? Endlich(*p * *v) : std::nullopt);
    if (In(code, {{3, 3}, {7, 7}})) return Punkt(v, T);
    if (In(code, {{4, 4}, {12, 12}})) return Punkt(rho, T);
    if (In(code, {{5, 5}, {9, 9}, {306, 309}, {312, 315}})) return Punkt(T, p);
    if (In(code, {{8, 8}, {300, 300}, {310, 310}})) return Punkt(T, rho);
    // Both axes are transformed here, so the point fits the lines that TMarkierungen and
    // PMarkierungen enter for code 10. Without a positive p there is no point.
    if (code == 10) return Punkt(Kehrwert(T), Logarithmus(p));
    if (In(code, {{26, 27}})) return Punkt(p, rho);
    if (code == 301) return Punkt(T, v);
    return std::nullopt;
}

// Basis 2 makes the factor depend on T, so T must not be zero there, nor the molar mass for basis
// 3. With basis 3 and a molar mass of 18, an energy of 36000 becomes 2000.
double EnergieFaktorBei(int basis, double T, double molmasse) {
    switch (basis) {
        case 1: return 1 / R;
        case 2: return 1 / (R * T);
        case 3: return 1 / molmasse;
        default: return 1;
    }
}

// Finds the row of the diagram code, determines the phases at the substance's critical T and p,
// evaluates the state functions at one volume and reads x and y from the result. An unknown code,
// a failed evaluation or an exception gives no point.
std::optional<std::pair<double, double>> KritischerPunktKalorisch(int code) {
    // x of a row: T(cr), p(cr), the liquid volume, or a caloric function.
    enum class X { T, P, VL, H, TuS, S };
    struct Zeile {
        std::array<int, 3> codes;  // -1: none
        // A pointer to member names the function to plot, so one evaluation of Zustandsfunktionen
        // serves every row.
        double Zustandsfunktionen::*y;
        X x;
        // Such a row is evaluated at vkritCalc but still plotted at x = v(L).
        bool vKrit;         // evaluated at vkritCalc instead of v(L)
        // Applies only to the volume handed to ThermoFunktionen: in the cv rows, with 0.997, a
        // volume of 0.1 is evaluated at 0.0997, while the plotted x is not scaled.
        double vFaktor;     // the evaluation volume's factor
        bool mitDichte;     // only while rhokritCalc > 0
    };
    using F = Zustandsfunktionen;
    static const Zeile zeilen[] = {
        {{14, 183, -1}, &F::u, X::T, false, 1, false},
        {{15, 90, -1}, &F::h, X::T, false, 1, false},
        {{16, 91, 184}, &F::s, X::T, false, 1, false},
        {{17, 93, -1}, &F::g, X::T, false, 1, false},
        {{18, 94, 180}, &F::eH, X::T, false, 1, false},
        {{20, 181, -1}, &F::eU, X::T, false, 1, false},
        {{182, -1, -1}, &F::a, X::T, false, 1, false},
        {{185, -1, -1}, &F::cv, X::T, false, 0.997, false},
        {{148, -1, -1}, &F::a, X::P, false, 1, true},
        {{149, -1, -1}, &F::u, X::P, false, 1, true},
        {{150, -1, -1}, &F::h, X::P, false, 1, true},
        {{151, -1, -1}, &F::s, X::P, false, 1, true},
        {{152, -1, -1}, &F::g, X::P, false, 1, true},
        {{153, -1, -1}, &F::eH, X::P, false, 1, true},
        {{155, -1, -1}, &F::eU, X::P, false, 1, true},
        {{156, -1, -1}, &F::a, X::VL, true, 1, true},
        {{157, -1, -1}, &F::u, X::VL, true, 1, true},
        {{158, -1, -1}, &F::s, X::VL, true, 1, true},
        {{160, -1, -1}, &F::eU, X::VL, true, 1, true},
        {{159, -1, -1}, &F::cv, X::VL, true, 0.997, true},
        {{21, 22, -1}, &F::eH, X::H, false, 1, true},
        {{23, 109, -1}, &F::eH, X::TuS, false, 1, true},
        {{24, 107, -1}, &F::h, X::S, false, 1, true},
    };
    const Zeile* z = nullptr;
    // The loop runs to the end, so with a code in two rows the later one would win; keep the codes
    // distinct. Unused places hold -1, which therefore cannot serve as a diagram code.
    for (const Zeile& k : zeilen)
        if (std::find(k.codes.begin(), k.codes.end(), code) != k.codes.end()) z = &k;
    if (!z) return std::nullopt;
    // Written as a negated comparison so that NaN is refused as well as zero and negative values.
    if (z->mitDichte && !(Eos.rhokritCalc > 0)) return std::nullopt;

    const Stoff& st = AktStoff;
    const Einheiten& e = Einheit;
    Phasenzustand phasen;
    F f;
    try {
        if (!PhasenBei(st.Tkrit, st.pkrit, phasen)) return std::nullopt;
        const double v = z->vFaktor * (z->vKrit ? Eos.vkritCalc : phasen.vL);
        if (!ThermoFunktionen(st.Tkrit, st.pkrit, v, 0, f)) return std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;
    }
    // The energy factor of T(cr), not that of the curves' preset.
    const double ef = EnergieFaktorBei(e.EnergieBasis, st.Tkrit, st.Molmasse);
    Wahlzahl x;
    switch (z->x) {
        case X::T: x = Endlich(e.TFaktor * st.Tkrit); break;
        case X::P: x = Endlich(e.pFaktor * st.pkrit); break;
        case X::VL: x = Endlich(phasen.vL * e.VolFaktor); break;
        case X::H: x = Endlich(f.h * ef); break;
        // Tu times s is an energy like h, so it takes the same factor: Tu = 300 and s = 2 give 600
        // before ef.
        case X::TuS: x = Endlich(Bezug.Tu * f.s * ef); break;
        case X::S: x = Endlich(f.s * ef); break;
    }
    return Punkt(x, Endlich(f.*(z->y) * ef));
}

void mnuMarkT_Click(Diagramm2DSeite& s) {
    MarkierungenFreigeben(s);
    chart2d::Modell& c = s.Chart();
    Halt halt(c);
    // The look goes onto all three series of the command, the coordinates below only onto those
    // with an entry. RichteLinieEin comes first because it sets the point count that the line then
    // fills.
    for (int k : {ReiheTKrit, ReiheTTripel, ReiheTSiede}) RichteLinieEin(c, k);
    for (const Markierung& m : TMarkierungen()) SchreibeMarkierung(c, m);
}

void mnuMarkP_Click(Diagramm2DSeite& s) {
    MarkierungenFreigeben(s);
    chart2d::Modell& c = s.Chart();
    Halt halt(c);
    for (int k : {ReihePKrit, ReihePZwei}) RichteLinieEin(c, k);
    for (const Markierung& m : PMarkierungen()) SchreibeMarkierung(c, m);
}

void mnuMarkV_Click(Diagramm2DSeite& s) {
    MarkierungenFreigeben(s);
    chart2d::Modell& c = s.Chart();
    Halt halt(c);
    RichteLinieEin(c, ReiheVKrit);
    SchreibeMarkierung(c, VKritMarkierung());
}

void mnuMarkB_Click(Diagramm2DSeite& s) {
    MarkierungenFreigeben(s);
    // A diagram without a line at v = b keeps whatever the series shows.
    const std::optional<Markierung> m = VGleichBMarkierung();
    // Leaving before RichteLinieEin matters: that call would show the series and recolour it.
    if (!m) return;
    chart2d::Modell& c = s.Chart();
    Halt halt(c);
    RichteLinieEin(c, ReiheVGleichB);
    SchreibeMarkierung(c, *m);
}

void mnuMarkCritPointEx_Click(Diagramm2DSeite& s) {
    chart2d::Modell& c = s.Chart();
    Halt halt(c);
    Versuche([&] { s.SetzeFreigabe("mnuDelCritPointEx", true); });
    // Only KritischerPunktPVT is asked for the database point. KritischerPunktKalorisch works with
    // calculated state functions and serves the calculated point alone.
    RichteSymbolEin(c, ReiheKritPunktDatenbank, chart2d::KreuzGerade);
    SetzePunkt(c, ReiheKritPunktDatenbank,
               KritischerPunktPVT(Diagramm2D.DiagrammTyp, AktStoff.vkritExp, AktStoff.rhokrit));
}

void mnuMarkCritPointCalc_Click(Diagramm2DSeite& s) { MarkKritPunktBerechnet(s); }

void MarkKritPunktBerechnet(Diagramm2DSeite& s) {
    chart2d::Modell& c = s.Chart();
    Halt halt(c);
    Versuche([&] { s.SetzeFreigabe("mnuDelCritPointCalc", true); });
    RichteSymbolEin(c, ReiheKritPunktBerechnet, chart2d::Stern);
    const int code = Diagramm2D.DiagrammTyp;
    auto punkt = KritischerPunktPVT(code, Eos.vkritCalc, Eos.rhokritCalc);
    // The two functions share no diagram code. A p-v-T code whose value could not be formed
    // therefore finds no row here either, and the marker gets no new coordinates.
    if (!punkt) punkt = KritischerPunktKalorisch(code);
    SetzePunkt(c, ReiheKritPunktBerechnet, punkt);
}

}  // namespace qirv
