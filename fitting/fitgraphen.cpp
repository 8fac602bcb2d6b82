/*
 * Draws a finished fit into the 2D window in four forms: the fitted function, ln p over 1/T, the
 * spline's first derivative and the residuals. Each handler closes the window, computes range,
 * titles and curve from the active points and the evaluation state, then opens the window and
 * hands the data over. The window is reached through FitGraphZiel alone; range, titles, colours
 * and points travel in the shared Diagramm2D, Graph2D and Uebergabe. The axis range has to be set
 * before the curve, whose calculation takes it as input. Spline.AkimaModus is shared too and keeps
 * its value after a graph is drawn.
 */
#include "fitting/fitgraphen.h"

#include <cmath>

#include "core/akima.h"
#include "core/calcfault.h"
#include "curves/kurvenfenster.h"
#include "curves/zentrale2d.h"
#include "diagram2d/graph2d.h"
#include "fitting/fitmodelle.h"
#include "platform/services.h"
#include "session/dienststelle.h"
#include "session/fensterpos.h"
#include "session/kurvendienste.h"
#include "session/programm.h"

namespace qirv {
namespace {

// Each call does nothing, so a handler can run to its end without a window and still leave its
// range, titles and points in the shared diagram state.
class KeinGraphFenster : public FitGraphZiel {
public:
    void Schliessen() override {}
    void Oeffnen(const platform::TwipsRect&, const std::string&) override {}
    void StatusSichtbar(bool) override {}
    void StatusText(const std::string&) override {}
    void Zeigen() override {}
    void ExternKurve() override {}
    void ExternPunkte() override {}
    void Marky0() override {}
    void Fokus() override {}
};
QIRV_DIENSTSTELLE(FitGraphZiel, KeinGraphFenster, graphFenster)

// The model's value; a value that cannot be computed draws as 0.
double Wert(const FitZustand& f, double x) {
    // Just CalcFault becomes 0; other exceptions leave the handler. For the spline,
    // Spline.AkimaModus must be set beforehand, since it decides between y and y'.
    try {
        return CalcFitFunktion(f, x, f.FitModell).Wert;
    } catch (const CalcFault&) {
        return 0;
    }
}

// An empty list returns FitBereich's initial limits unchanged. Minimum and maximum are tested
// independently because the first point has to set both; a single point therefore gives xmin ==
// xmax, which Verbreitere can spread.
FitBereich Grenzen(const XYPunkte& p) {
    FitBereich b;
    for (const XYPunkt& q : p) {
        if (q.x < b.xmin) b.xmin = q.x;
        if (q.x > b.xmax) b.xmax = q.x;
        if (q.y < b.ymin) b.ymin = q.y;
        if (q.y > b.ymax) b.ymax = q.y;
    }
    return b;
}

// Writes straight into the shared axis range, so a reference to AktBereich taken by a handler sees
// the widened limits.
void SetzeBereich(const FitBereich& b, bool nullRegel) {
    Achsenbereich& r = Diagramm2D.AktBereich;
    Verbreitere(b.xmin, b.xmax, nullRegel, r.xmin, r.xmax);
    Verbreitere(b.ymin, b.ymax, nullRegel, r.ymin, r.ymax);
}

// Opens the window at its place for data diagrams with `panel1` in the status bar.
void Oeffnen(FitGraphZiel& z, const std::string& panel1) {
    const platform::TwipsRect& l = FensterPos.PosGraph2DDaten;
    z.Oeffnen(l, panel1);
}

// UebergabePunkte holds one list at a time and is overwritten by the next call, so it is filled
// before the window is told to fetch it, and curve and points go over in separate calls.
void Uebergib(const XYPunkte& punkte, bool kurve) {
    Uebergabe.UebergabePunkte = MitKopf(punkte);
    Diagramm2D.DatenArt = 3;
    FitGraphZiel& z = FitGraphFenster();
    if (kurve) {
        z.ExternKurve();
    } else {
        z.ExternPunkte();
    }
}

void KurvenFarbe() {
    // The index is limited to 0..MaxKurven: a current curve of -1 would colour entry 0.
    Graph2D.KurvenFarbe[static_cast<size_t>(std::clamp(Graph2D.AktKurve, 0, MaxKurven))] = Graph2D.FarbVorwahl;
}
void PunktsatzFarbe() {
    Graph2D.PunktsatzFarbe[static_cast<size_t>(std::clamp(Graph2D.AktPunktsatz, 0, MaxPunktsaetze))] =
        Graph2D.FarbVorwahl;
}

// The legend is the equation text shown in the fitting window for the fitted slot, not the longer
// title from FitModellTitel.
void Legende(const FitAnsicht& a) {
    Graph2D.KurvenLegende = a.lblFittingEq[static_cast<size_t>(std::clamp(Fit.FitModell, 0, FitSlotAnzahl - 1))];
    FitGraphFenster().StatusText(" Fitting-Gleichung " + Graph2D.KurvenLegende);
}

// The spline's first derivative (cmdGraphLnp of slot 19).
void SplineAbleitung(FitAnsicht& a) {
    FitGraphZiel& z = FitGraphFenster();
    z.Schliessen();
    // From here on Wert returns y' for the spline. The mode stays at 1 after the graph, so the
    // single value's output is cleared and relabelled, and its second option locked, until other
    // code changes them.
    Spline.AkimaModus = 1;
    a.optCalcS[1].Frei = false;
    a.txtXY[1].Text.clear();
    a.lblXY[1].Text = "y' =";
    const FitZustand f = FitZurAuswertung();
    const XYPunkte p = AktivePunkte();
    const FitBereich g = Grenzen(p);
    FitBereich b = g;
    // The x limits of the points are kept, but their y limits say nothing about the slope. The
    // inverted start values let the first sample replace both.
    b.ymin = 1e37f;
    b.ymax = -1e37f;
    const float h = (g.xmax - g.xmin) / 20;
    for (int i = 0; i <= 20; ++i) {
        // The twentieth step is x(max) itself: twenty h added up in 32 bits
        // may pass it and leave y'(x(max)) out of the range.
        const float x = i == 20 ? g.xmax : g.xmin + static_cast<float>(i) * h;
        // With all points at the same x, h is 0 and the loop ends after the first sample;
        // otherwise 21 samples fix the y range.
        if (x > g.xmax || (i > 0 && !(h > 0))) break;
        const float y = static_cast<float>(Wert(f, x));
        if (y < b.ymin) b.ymin = y;
        if (y > b.ymax) b.ymax = y;
    }
    SetzeBereich(b, true);
    Diagramm2D.Titel = "Spline-Kurve 1. Ableitung y' = (dy/dx)";
    const Achsenbereich& r = Diagramm2D.AktBereich;
    const XYPunkte kurve =
        KurvenPunkte(g.xmin, g.xmax, r.xmin, r.xmax, Option.KurvenPunktZahl, false, [&](float x) { return Wert(f, x); });
    Zeichnen2D.SofortZeichnen = false;
    Graph2D.KurvenMeldung = FitModellTitel(Fit.FitModell);
    z.StatusSichtbar(true);
    Oeffnen(z, Graph2D.KurvenMeldung);
    z.Zeigen();
    Uebergib(kurve, true);
    KurvenFarbe();
    PunktsatzFarbe();
    z.Fokus();
}

}  // namespace

FitGraphZiel& FitGraphFenster() { return graphFenster.Aktiv(); }
void InstalliereFitGraphFenster(FitGraphZiel* ziel) { graphFenster.Installiere(ziel); }
void SetzeProgrammFitGraphFenster(FitGraphZiel* ziel) { graphFenster.SetzeProgramm(ziel); }

std::string FitModellTitel(int slot) {
    // Slots 2, 12 and 13 have no title and, like numbers outside the list, give an empty text.
    switch (slot) {
        case 0: return " Allgemein, y(x) = Polynom";
        case 1: return " Allgemein, y(x) = Kombi-Ausdruck";
        case 3: return " Dampfdruck p(LV), y(T) = AUGUST-/DUPRE-RANKINE-Gleichung";
        case 4: return " Dampfdruck p(LV), y(T) = ANTOINE-Gleichung";
        case 5: return " Dampfdruck p(LV), y(T) = FROST-KALKWARF-Gleichung";
        case 6: return " Dampfdruck p(LV), y(T) = FROST-KALKWARF-THODOS-Gleichung";
        case 7: return " Dampfdruck p(LV), y(T) = DIPPR-Gleichung";
        case 8: return " Dampfdruck p(LV), y(T) = WAGNER-Gleichung";
        case 9: return " Flüssigkeits-Dichte rho_L, y(T) = RACKETT/DIPPR-Gleichung";
        case 10: return " Flüssigkeits-Dichte rho_L, y(T) = Leuna-Gleichung";
        case 11: return " Flüssigkeits-Dichte rho_L, y(T) = Polynom";
        case 14: return " Verdampfungsenthalpie delta(LV)h, MAJER-Gleichung";
        case 15: return " Verdampfungsenthalpie delta(LV)h, DIPPR-Gleichung";
        case 16: return " Wärmekapazität c(p), y(T) = Polynom";
        case 17: return " Wärmekapazität c(p), y(T) = SHOMATE-Gleichung";
        case 18: return " Wärmekapazität c(p), y(T) = DIPPR-Gleichung";
        case 19: return " Allgemein, y(x) = AKIMA-Spline";
        default: return {};
    }
}

// Adds 5 % of the span at each end: 100 to 300 becomes 90 to 310. With nullRegel a span of zero is
// opened as well: 40 becomes 38 to 42, and 0 becomes -1 to 1. The absolute value keeps lo below hi
// for negative input, so -40 gives -42 to -38.
void Verbreitere(float a, float b, bool nullRegel, float& lo, float& hi) {
    lo = a - 0.05f * (b - a);
    hi = b + 0.05f * (b - a);
    if (nullRegel && lo == hi) {
        const float v = lo;
        if (v == 0) {
            lo = -1;
            hi = 1;
        } else {
            lo = v - 0.05f * std::fabs(v);
            hi = v + 0.05f * std::fabs(v);
        }
    }
}

// Fit points count from 1, so entry 0 is skipped. Just x and y are taken over; the other two
// fields are set to 0.
XYPunkte AktivePunkte() {
    XYPunkte p;
    const int n = LetzterFitPunkt(Fit);
    for (int i = 1; i <= n; ++i) {
        const XYPunkt& q = Fit.FitPunkte[static_cast<size_t>(i)];
        if (PunktAktiv(q)) p.push_back(XYPunkt{q.x, q.y, 0, 0});
    }
    return p;
}

// Puts the count into the x of an extra first entry, so the data start at index 1: three points
// become four entries, with p[0].x = 3.
XYPunkte MitKopf(const XYPunkte& punkte) {
    XYPunkte p(1);
    p[0].x = static_cast<float>(punkte.size());
    p.insert(p.end(), punkte.begin(), punkte.end());
    return p;
}

void cmdGraphFunction_Click(FitAnsicht& a) {
    FitGraphZiel& z = FitGraphFenster();
    z.Schliessen();
    // Back to plain values; after a derivative graph the spline would otherwise still deliver y'.
    Spline.AkimaModus = 0;
    Diagramm2D.KurvenArt = 0;
    static constexpr const char* codes[5] = {"00", "pT", "rT", "hT", "cT"};
    // The page of the fitting window picks the code, page 1 giving "pT"; the clamp keeps an
    // unexpected page inside the table.
    Diagramm2D.DiagrammCode = codes[std::clamp(a.Seite, 0, 4)];
    const int slot = Fit.FitModell;
    const FitZustand f = FitZurAuswertung();
    const XYPunkte p = AktivePunkte();
    const FitBereich g = Grenzen(p);
    SetzeBereich(g, true);
    Diagramm2D.Titel = slot == FitModellSpline ? "gefittete Funktion y(x) (Spline)" : "gefittete Funktion y(T)";
    Diagramm2D.TitelY = slot >= 3 && slot <= 8 ? "p/ kPa" : "y";
    Diagramm2D.TitelX = slot < 3 || Fit.FitQuelle == 2 ? "x" : "T / K";
    const Achsenbereich& r = Diagramm2D.AktBereich;
    const XYPunkte kurve =
        KurvenPunkte(g.xmin, g.xmax, r.xmin, r.xmax, Option.KurvenPunktZahl, true, [&](float x) { return Wert(f, x); });
    Zeichnen2D.SofortZeichnen = false;
    Oeffnen(z, FitModellTitel(slot));
    z.Zeigen();
    Uebergib(kurve, true);
    KurvenFarbe();
    Uebergib(p, false);
    PunktsatzFarbe();
    z.Fokus();
}

void cmdGraphLnp_Click(FitAnsicht& a) {
    if (Fit.FitModell == FitModellSpline) {
        SplineAbleitung(a);
        return;
    }
    FitGraphZiel& z = FitGraphFenster();
    z.Schliessen();
    Diagramm2D.DiagrammCode = "0T";
    XYPunkte p = AktivePunkte();
    for (const XYPunkt& q : p) {
        // The whole list is checked before any point is transformed, because 1/T and ln p need the
        // raw values. The limit on x also turns away negative temperatures.
        if (q.x < 1e-6f || q.y == 0) {
            platform::MsgBox("T- und p-Spalte dürfen keine Null-Werte enthalten.", platform::vbCritical,
                             "Ausführung nicht möglich");
            return;
        }
    }
    // A negative pressure keeps its untransformed y, as a failing step does.
    for (XYPunkt& q : p) {
        // For example, T = 250 and p = 100 become x = 0.004 and y = 4.605.
        q.x = 1 / q.x;
        if (q.y > 0) q.y = std::log(q.y);
    }
    SetzeBereich(Grenzen(p), true);
    const FitBereich g = Grenzen(p);
    Diagramm2D.Titel = "gefittete Funktion ln{p} = f(1/T))";
    Diagramm2D.TitelY = "ln (p/kPa)";
    Diagramm2D.TitelX = "1/ (T/K)";
    // No earlier request is drawn into the window before the fitted data arrive.
    Zeichnen2D.SofortZeichnen = false;
    const FitZustand f = FitZurAuswertung();
    const Achsenbereich& r = Diagramm2D.AktBereich;
    // The curve runs over u = 1/T, so the model is evaluated at 1/u. Wert gives 0 for a failed
    // calculation, and the test on pw keeps that out of the logarithm; such a place is drawn at 0.
    const XYPunkte kurve = KurvenPunkte(g.xmin, g.xmax, r.xmin, r.xmax, Option.KurvenPunktZahl, true, [&](float u) {
        const double pw = Wert(f, 1.0 / u);
        return pw > 0 ? std::log(pw) : 0.0;
    });
    Graph2D.KurvenMeldung = FitModellTitel(Fit.FitModell);
    z.StatusSichtbar(true);
    Oeffnen(z, Graph2D.KurvenMeldung);
    z.Zeigen();
    Uebergib(kurve, true);
    Legende(a);
    Uebergib(p, false);
    z.Fokus();
}

void cmdGraphResid_Click(FitAnsicht& a) {
    FitGraphZiel& z = FitGraphFenster();
    z.Schliessen();
    Uebergabe.UebergabePunkte = XYPunkte(2);
    Spline.AkimaModus = 0;
    const int slot = Fit.FitModell;
    const FitZustand f = FitZurAuswertung();
    XYPunkte r = AktivePunkte();
    float rmax = 0;
    for (XYPunkt& q : r) {
        const float yc = static_cast<float>(Wert(f, q.x));
        // Calculated minus measured: 101.5 against 100 plots as 1.5, so a positive residual means
        // the model lies too high.
        q.y = yc - q.y;
        rmax = std::max(rmax, std::fabs(q.y));
    }
    // A perfect fit would leave the y axis without height; the substitute 1 gives -1.05 to 1.05.
    if (rmax == 0) rmax = 1;
    const FitBereich g = Grenzen(r);
    Achsenbereich& b = Diagramm2D.AktBereich;
    Verbreitere(g.xmin, g.xmax, false, b.xmin, b.xmax);
    // The axis is symmetric about zero whatever the signs of the residuals: a largest deviation of
    // 2 gives -2.1 to 2.1.
    b.ymin = -1.05f * rmax;
    b.ymax = 1.05f * rmax;
    Diagramm2D.Titel = "Residuen des Fittings, absolut";
    Diagramm2D.TitelY = slot >= 3 && slot <= 8 ? "(p(calc) - p(exp)) / kPa" : "(y(calc) - y(exp))";
    Diagramm2D.TitelX = slot < 3 || slot == FitModellSpline || Fit.FitQuelle == 2 ? "x" : "T / K";
    Graph2D.KurvenMeldung = FitModellTitel(slot);
    Zeichnen2D.SofortZeichnen = false;
    Oeffnen(z, Graph2D.KurvenMeldung);
    z.Zeigen();
    z.Marky0();
    // The same residuals go over twice, once as a point set and once as a curve.
    Uebergib(r, false);
    Uebergib(r, true);
    Legende(a);
    z.Fokus();
}

}  // namespace qirv
