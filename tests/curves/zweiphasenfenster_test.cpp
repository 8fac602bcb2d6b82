// Isotherms over v (1, 156-160) and isochores over T (5, 180-185) in windows
// with an edge inside the liquid-vapour region: between the coexisting volumes
// a curve shows the wet state (the lever rule) or nothing, never a metastable
// or unstable state of the cubic equation.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "beispielstoffe.h"
#include "core/einheiten.h"
#include "core/kalorik.h"
#include "core/state.h"
#include "curves/engine/calccurve.h"
#include "curves/engine/kurvenwerte.h"
#include "data/datenbank.h"
#include "data/suche.h"
#include "kurven_fixture.h"
#include "platform/scripted.h"
#include "session/programm.h"

namespace qirv {
namespace {

// Points 1..n of a result, n from its header (a curve without points keeps
// the draw command's second element).
std::vector<XYPunkt> PunkteDerKurve(const KurvenErgebnis& e) {
    const auto n = static_cast<size_t>(e.Punkte.at(0).x);
    EXPECT_LE(n + 1, e.Punkte.size());
    return {e.Punkte.begin() + 1, e.Punkte.begin() + 1 + std::min(n, e.Punkte.size() - 1)};
}

// y of code `code` (p for 1 and 5, in display units; the caloric functions
// with the energy factor 1) at the state (T, p, v) in row `zeile`.
double YBei(int code, double T, double p, double v, int zeile) {
    if (code == 1 || code == 5) return p * Einheit.pFaktor;
    double h, u, s, g, a, cp, cv, cpId, eH, eU, w;
    int fehler = 0;
    CalcThermoFunktionen(T, p, v, zeile, h, u, s, g, a, cp, cv, cpId, eH, eU, w, fehler);
    EXPECT_EQ(fehler, 0) << code << " at " << T << " K, " << v;
    switch (code) {
        case 156: case 182: return a;
        case 157: case 183: return u;
        case 158: case 184: return s;
        case 159: return std::fabs(cv);
        case 185: return cv;
        case 180: return eH;
        default: return eU;  // 160, 181
    }
}

// The wet state at (T, v) by the lever rule between the coexisting phases:
// its y, and how closely a 32-bit point must meet it.
struct Nass {
    double y, toleranz;
};
Nass NassBei(int code, double T, double v, const test::Saettigungszustand& s) {
    const double yL = YBei(code, T, s.p, s.vL, 0), yV = YBei(code, T, s.p, s.vV, 1);
    const double y = yL + (v - s.vL) / (s.vV - s.vL) * (yV - yL);
    return {y, 1e-4 * (std::fabs(yL) + std::fabs(yV)) + 1e-6};
}

// y of the drawn line (the points joined in their order) at x; NaN where it
// does not pass.
double LinieBei(const std::vector<XYPunkt>& pt, double x) {
    for (size_t i = 0; i + 1 < pt.size(); ++i) {
        const double a = pt[i].x, b = pt[i + 1].x;
        if (a <= x && x <= b && b > a) return pt[i].y + (x - a) / (b - a) * (pt[i + 1].y - pt[i].y);
    }
    return NAN;
}

// The report's case: water, Peng-Robinson, u over v at 500 K. The stable
// state at v = 1 and at v = 0.5 is wet; the curve started there with the
// cubic's metastable vapour (u 1545) and unstable state (u 368).
TEST(Zweiphasenfenster, TheReportsWindowsShowTheWetState) {
    platform::ScriptedServices dienste;
    ASSERT_TRUE(test::BeispielStoff("Wasser"));
    test::WaehleModell(6);
    Option.KurvenPunktZahl = 500;
    const double T = 500;
    const test::Saettigungszustand s = test::Saettigung(T);
    ASSERT_NEAR(s.vL, 0.02665, 1e-4);
    ASSERT_NEAR(s.vV, 1.3896, 1e-3);
    struct Fall {
        int code;
        float xmin, xmax, ymin, ymax;
        double uLinks;  // u of the wet state at xmin, where given
    } faelle[] = {
        {157, 1, 3, -2000, 6000, -6802},
        {157, 0.5f, 1.2f, -1e5f, 1e5f, -17943},
        {156, 1, 3, -1e5f, 1e5f, 0},
        {158, 1, 3, -1e5f, 1e5f, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "code " << f.code << " in " << f.xmin << ".." << f.xmax);
        const KurvenErgebnis e = CalcCurve(test::Anfrage(f.code, f.xmin, f.xmax, f.ymin, f.ymax), T, 1000, 1);
        ASSERT_EQ(e.Status, KurveNormal) << e.Meldung;
        const auto pt = PunkteDerKurve(e);
        for (const XYPunkt& q : pt) {
            if (!(q.x > static_cast<float>(s.vL) && q.x < static_cast<float>(s.vV))) continue;
            const Nass n = NassBei(f.code, T, q.x, s);
            EXPECT_NEAR(q.y, n.y, n.toleranz) << "the point at v " << q.x;
        }
        // The line the chart draws at the window's left edge.
        const Nass n = NassBei(f.code, T, f.xmin, s);
        EXPECT_NEAR(LinieBei(pt, f.xmin), n.y, n.toleranz);
        if (f.uLinks != 0) {
            EXPECT_NEAR(n.y, f.uLinks, 1);
        }
        EXPECT_FALSE(e.AlleAusserhalb);
    }
}

// Molar units, N steps, curves below the triple point too, no S-course.
void Einstellen(int N) {
    Einheit.EinheitenModus = 0;
    double VF = 1;
    std::string eT, eP, eV;
    GetEinheitenFaktoren(Einheit.EinheitenModus, VF, eT, eP, eV);
    Option.KurvenPunktZahl = N;
    Option.KurveNurUeberTripel = false;
    Kurven.SKurveModus = false;
}

// The report's isochores: water, Peng-Robinson, v 0.08 m^3/kmol, T 550..600 K
// and 550..700 K; oxygen, Berthelot, v 0.0996553078 m^3/kmol, T 132.59..144.24
// K, a window wholly below where the isochore enters the two-phase region
// (154.5 K). Every step is wet and lies on p(LV), whatever the window; the
// narrow water window drew the cubic's 5494 kPa at 575.2 K and ended at 552.1
// K, oxygen drew 2776.7 kPa at 144.24 K.
TEST(Zweiphasenfenster, TheReportsIsochoresFollowTheVapourPressureInEveryWindow) {
    platform::ScriptedServices dienste;
    struct Fall {
        const char* stoff;
        int eos;
        double v;
        float Tmin, Tmax;
        double T0, pLV0;  // p(LV) at T0 as the report gives it
    } faelle[] = {
        {"Wasser", 6, 0.08, 550, 600, 575.2, 8972},
        {"Wasser", 6, 0.08, 550, 700, 575.2, 8972},
        {"Sauerstoff", 3, 0.0996553078, 132.59f, 144.24f, 144.24, 3030.8},
    };
    const int N = 500;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.stoff << ", EOS " << f.eos << ", T " << f.Tmin << ".." << f.Tmax);
        ASSERT_TRUE(test::BeispielStoff(f.stoff));
        test::WaehleModell(f.eos);
        Einstellen(N);
        const KurvenErgebnis e = CalcCurve(test::Anfrage(5, f.Tmin, f.Tmax, 0, 2e4f), 300, 1000, f.v);
        ASSERT_EQ(e.Status, KurveNormal) << e.Meldung;
        EXPECT_FALSE(e.AlleAusserhalb);
        const auto pt = PunkteDerKurve(e);
        EXPECT_EQ(pt.size(), static_cast<size_t>(N + 1)) << "last point at T " << pt.back().x;
        int nass = 0, falsch = 0;
        std::ostringstream erster;
        for (const XYPunkt& q : pt) {
            if (!(q.x < AktStoff.Tkrit)) continue;
            const test::Saettigungszustand s = test::Saettigung(q.x);
            if (!(f.v > s.vL && f.v < s.vV)) continue;
            ++nass;
            if (std::fabs(q.y - s.p) <= 1e-5 * s.p || falsch++ > 0) continue;
            erster.precision(9);
            erster << "the point at T " << q.x << ": p " << q.y << ", p(LV) " << s.p;
        }
        EXPECT_GT(nass, N / 2);
        EXPECT_EQ(falsch, 0) << "of " << nass << " wet points, the first: " << erster.str();
        const auto bei = std::min_element(pt.begin(), pt.end(), [&](const XYPunkt& a, const XYPunkt& b) {
            return std::fabs(a.x - f.T0) < std::fabs(b.x - f.T0);
        });
        ASSERT_NE(bei, pt.end());
        EXPECT_NEAR(bei->x, f.T0, 1e-3);
        EXPECT_NEAR(bei->y, f.pLV0, 1) << "at T " << bei->x;
    }
}

// Propene, Berthelot, s over v at 114.88 K, far below Tc, in v 4.81e11..1.62e12
// m^3/kmol: p(T, v(L)) of the cubic rounds to 0 or below there, and the curve
// left out the coexisting liquid, so the line between the coexisting states,
// the wet state at the window's left edge, was missing. The liquid stands at
// p(LV).
TEST(Zweiphasenfenster, FarBelowTcTheLiquidOfTheTieLineStandsAtTheSaturationPressure) {
    platform::ScriptedServices dienste;
    ASSERT_TRUE(test::BeispielStoff("Propen"));
    test::WaehleModell(3);
    Einstellen(500);
    const double T = 114.88130187988281;
    const test::Saettigungszustand s = test::Saettigung(T);
    const float xmin = 4.81e11f, xmax = 1.62e12f;
    ASSERT_GT(s.vV, xmin);
    ASSERT_LT(s.vV, xmax);
    const KurvenErgebnis e = CalcCurve(test::Anfrage(158, xmin, xmax, -1e30f, 1e30f), T, 1000, 1);
    ASSERT_EQ(e.Status, KurveNormal) << e.Meldung;
    const auto pt = PunkteDerKurve(e);
    ASSERT_FALSE(pt.empty());
    EXPECT_EQ(pt.front().x, static_cast<float>(s.vL)) << "the first point";
    const Nass n = NassBei(158, T, xmin, s);
    EXPECT_NEAR(LinieBei(pt, xmin), n.y, n.toleranz) << "the line at the window's left edge";
    EXPECT_FALSE(e.AlleAusserhalb);
}

// Every sample substance with every cubic equation of state the model window
// offers for it. Isotherms over v (1, 156-160) at 0.6, 0.8 or 0.95 Tc in turn,
// in windows whose left edge, right edge or both lie between v(L) and v(V);
// isochores over T (5, 180-185) at v(L) and at v(V) of 0.75, 0.85 or 0.95 Tc,
// in windows across that temperature and below it, and halfway between vc and
// the middle root there, in windows wholly below where that isochore enters
// the region (the cubic's p lies on the other side of p(LV) than vc's side
// tells). Every point strictly between the coexisting volumes of its
// temperature is the wet state, and so is the line the chart draws at an
// isotherm's window edge inside them; no curve ends in a run-time error or
// passes its bound of points, and the isotherms, the isochores across their
// coexistence temperature and the p-T isochores wholly inside the region are
// drawn. A finding names how many pairs showed it.
TEST(Zweiphasenfenster, EveryCubicModelShowsOnlyWetStatesBetweenTheCoexistingVolumes) {
    platform::ScriptedServices dienste;  // warnings of the model set-up, a fault's "FEHLER" box
    ASSERT_GT(test::Beispielbank(), 0);
    const int N = 40;
    Option.KurvenPunktZahl = N;
    Option.KurveNurUeberTripel = false;
    Kurven.SKurveModus = false;
    // Per code: how many curves showed a state that is not wet, and the first;
    // the pairs they belong to.
    std::map<int, std::pair<int, std::string>> befunde;
    std::map<int, std::set<int>> befundPaare;
    std::map<int, int> kurven;
    const int paare = test::JedesPaar(test::Kubisch, [&](const test::Paar& pr) {
        const int paar = pr.nummer;
        const double VF = pr.VF;
        const std::string& paarText = pr.text;
        const double TF = Einheit.TFaktor, Tc = AktStoff.Tkrit;
        const auto befund = [&](int code, const std::string& text) {
            auto& [anzahl, erster] = befunde[code];
            if (anzahl++ == 0) erster = paarText + ", code " + std::to_string(code) + ", " + text;
            befundPaare[code].insert(paar);
        };
        // One curve in the window a..b of x; false after a finding.
        const auto zeichne = [&](int code, double T, double v, double a, double b, int grenze,
                                 bool gezeichnet, std::vector<XYPunkt>& pt) {
            ++kurven[code];
            std::ostringstream lage;
            lage.precision(9);
            lage << "T " << T << ", v " << v << ", window " << a << ".." << b << ": ";
            const KurvenErgebnis e =
                CalcCurve(test::Anfrage(code, static_cast<float>(a), static_cast<float>(b), -1e30f, 1e30f), T,
                          1000, v);
            if (e.Status == KurveLaufzeitfehler) {
                befund(code, lage.str() + "status -1, " + e.Meldung);
                return false;
            }
            pt = PunkteDerKurve(e);
            if (static_cast<int>(pt.size()) > grenze) {
                befund(code, lage.str() + std::to_string(pt.size()) + " points");
                return false;
            }
            if (gezeichnet && e.AlleAusserhalb) {
                befund(code, lage.str() + "not drawn");
                return false;
            }
            return true;
        };
        const auto nichtNass = [&](int code, double T, double v, double y, const test::Saettigungszustand& s,
                                   const std::string& wo) {
            const Nass n = NassBei(code, T, v, s);
            if (std::fabs(y - n.y) <= n.toleranz) return false;
            std::ostringstream t;
            t.precision(9);
            t << wo << ": y " << y << ", the wet state " << n.y << " (v(L) " << s.vL << ", v(V) " << s.vV
              << ")";
            befund(code, t.str());
            return true;
        };

        // Isotherms over v.
        {
            const double T = (paar % 3 == 0 ? 0.6 : paar % 3 == 1 ? 0.8 : 0.95) * Tc;
            const test::Saettigungszustand s = test::Saettigung(T);
            const double vL = s.vL, vV = s.vV, d = vV - vL;
            const float xL = static_cast<float>(VF * vL), xV = static_cast<float>(VF * vV);
            const double fenster[][2] = {
                {vL + 0.3 * d, vV + 0.5 * d},          // left edge inside
                {0.9 * vL, vL + 0.3 * d},              // right edge inside
                {vL + 0.2 * d, vL + 0.6 * d},          // both inside
                {vL * (1 + 1e-4), vL * (1 + 2e-4)},    // both just beyond v(L)
                {vV - 2e-4 * d, vV - 1e-4 * d},        // both just short of v(V)
            };
            for (const auto& f : fenster) {
                const double a = VF * f[0], b = VF * f[1];
                for (const int code : {1, 156, 157, 158, 159, 160}) {
                    std::vector<XYPunkt> pt;
                    if (!zeichne(code, T, 0, a, b, code == 1 ? N + 3 : 2 * N + 3, true, pt)) continue;
                    bool falsch = false;
                    for (size_t j = 0; j < pt.size() && !falsch; ++j)
                        if (pt[j].x > xL && pt[j].x < xV)
                            falsch = nichtNass(code, T, pt[j].x / VF, pt[j].y, s,
                                               "the point at x " + std::to_string(pt[j].x));
                    for (const double x : {a, b})
                        if (!falsch && x > xL && x < xV)
                            falsch = nichtNass(code, T, x / VF, LinieBei(pt, x), s,
                                               "the line at the edge x " + std::to_string(x));
                }
            }
        }

        // Isochores over T, stepped down from the window's right edge.
        {
            const double T0 = (paar % 3 == 0 ? 0.75 : paar % 3 == 1 ? 0.85 : 0.95) * Tc;
            const test::Saettigungszustand s0 = test::Saettigung(T0);
            const double fenster[][2] = {
                {T0 - 0.1 * Tc, std::min(T0 + 0.1 * Tc, 1.2 * Tc)},  // across T0
                {T0 * (1 - 1e-4), T0 * (1 + 1e-4)},                   // narrow, across T0
                {T0 - 0.1 * Tc, T0 - 0.02 * Tc},                      // below T0
            };
            const auto pruefe = [&](int code, double v, const std::vector<XYPunkt>& pt) {
                for (const XYPunkt& q : pt) {
                    const double T = q.x / TF;
                    if (!(T < Tc)) continue;
                    const test::Saettigungszustand s = test::Saettigung(T);
                    if (v > s.vL && v < s.vV &&
                        nichtNass(code, T, v, q.y, s, "the point at T " + std::to_string(T)))
                        return;
                }
            };
            const int codes[] = {5, 180, 181, 182, 183, 184, 185};
            for (const double v : {s0.vL, s0.vV}) {
                for (int w = 0; w < 3; ++w) {
                    const double a = TF * fenster[w][0], b = TF * fenster[w][1];
                    for (const int code : codes) {
                        std::vector<XYPunkt> pt;
                        if (zeichne(code, 300, v, a, b, N + 1, w < 2, pt)) pruefe(code, v, pt);
                    }
                }
            }
            // Wet at T0 and below; it enters the region above T0.
            const double vMitte = (Eos.vkritCalc + s0.vM) / 2;
            const double darunter[][2] = {{T0 - 0.1 * Tc, T0}, {T0 * (1 - 1e-4), T0}};
            for (const auto& f : darunter) {
                for (const int code : codes) {
                    std::vector<XYPunkt> pt;
                    if (zeichne(code, 300, vMitte, TF * f[0], TF * f[1], N + 1, code == 5, pt))
                        pruefe(code, vMitte, pt);
                }
            }
        }
    });
    EXPECT_GT(paare, 100);
    for (const auto& [code, b] : befunde)
        ADD_FAILURE() << b.first << " of " << kurven[code] << " curves, in " << befundPaare[code].size() << " of "
                      << paare << " pairs, the first: " << b.second;
}

}  // namespace
}  // namespace qirv
