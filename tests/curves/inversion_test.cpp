// Joule-Thomson inversion: the two searches and the curves 105 and 190. The
// van der Waals fluid (constant ideal-gas cp) has the inversion curve
//     p_r = 24 sqrt(3 T_r) - 12 T_r - 27,
// with the temperatures T_r = (3 +- sqrt(9 - p_r)/2)^2 / 3 at a pressure,
// 6.75 at zero pressure on the upper branch.
#include "curves/engine/inversion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "butan_fixture.h"
#include "core/eos.h"
#include "core/residual.h"
#include "core/saettigung.h"
#include "core/state.h"
#include "curves/engine/calccurve.h"
#include "session/programm.h"

namespace qirv {
namespace {

using test::Punkte;

double InversionsDruck(double Tr) { return 24 * std::sqrt(3 * Tr) - 12 * Tr - 27; }
double InversionsTemperatur(double pr, bool oben) {
    const double s = 3 + (oben ? 1 : -1) * std::sqrt(9 - pr) / 2;
    return s * s / 3;
}

// A run's working values, for calling the searches directly.
struct Lauf {
    Diagramm2DAnfrage anfrage = test::Anfrage(190, 0, 1, 0, 1);
    KurvenErgebnis erg;
    KurvenKontext k{anfrage, erg, 300, 1000, 0.5};
};

// The Joule-Thomson coefficient of the stable phase at (T, p).
double JTBei(double T, double p) {
    const test::Phasenbefund z = test::StabilePhasen(T, p);
    AblTabelle a{};
    Abl2Tabelle a2{};
    ResTabelle r{};
    CalcResidualFunktionen(0, T, p, z.L ? z.vL : z.vV, a, a2, r);
    return r[0][7];
}

class Vorzeichen : public ::testing::Test {
protected:
    void SetUp() override { test::VanDerWaalsStoff(); }
    // A coefficient positive below T0, counting its calls and sign changes.
    Koeffizient Linear(double T0) {
        return [this, T0](double T, double& c) {
            ++aufrufe;
            c = T0 - T;
            if (aufrufe > 1 && (c > 0) != (vorher > 0)) ++wechsel;
            vorher = c;
            kleinstesT = std::min(kleinstesT, T);
            return true;
        };
    }
    int aufrufe = 0, wechsel = 0;
    double vorher = 0, kleinstesT = 1e9;
};

// From -10 K the search reverses five times down to steps of 0.0001 K, from
// +5 K four times down to 0.0005 K; either way it ends within the last step
// but one of the root.
TEST_F(Vorzeichen, TheStepShrinksTenfoldAtEverySignChange) {
    struct Fall {
        double TStart, dT, T0;
        int wechsel;
        double letzterSchritt;
        double TUnten;
    } faelle[] = {{2000, -10, 1873.2468, 5, 1e-4, 0}, {10, 5, 142.1717, 4, 5e-4, 0}, {300, 5, 516.0317, 4, 5e-4, 250}};
    Einheit.EnergieBasis = 2;
    for (const auto& f : faelle) {
        Lauf l;
        aufrufe = wechsel = 0;
        double dT = f.dT;
        bool fehler = true;
        const double T = Vorzeichensuche(l.k, Linear(f.T0), f.TStart, dT, 5000, f.TUnten, fehler);
        EXPECT_FALSE(fehler) << f.T0;
        EXPECT_NEAR(T, f.T0, 10 * std::fabs(f.letzterSchritt)) << f.T0;
        EXPECT_DOUBLE_EQ(dT, f.letzterSchritt) << f.T0;
        EXPECT_EQ(wechsel, f.wechsel) << f.T0;
        EXPECT_LE(aufrufe, 301) << f.T0;
        // Per R T: the factor of the last step's temperature.
        EXPECT_DOUBLE_EQ(l.k.EnergieFaktor, 1 / (R * T)) << f.T0;
    }
}

// The search starting at 0 K (the lower branch of code 190) takes its first
// comparison value from the first step; the equation of state is never asked
// at 0 K or below.
TEST_F(Vorzeichen, NoEvaluationAtZeroKelvin) {
    Lauf l;
    double dT = 5;
    bool fehler = true;
    const double T = Vorzeichensuche(l.k, Linear(42.17), 10, dT, 1000, 0, fehler);
    EXPECT_FALSE(fehler);
    EXPECT_NEAR(T, 42.17, 5e-3);
    EXPECT_GT(kleinstesT, 0);
}

// Failures: a coefficient of exactly 0 at the first evaluation, more than 300
// steps, leaving TUnten..TOben, a failed evaluation after the first.
TEST_F(Vorzeichen, FailuresEndTheSearchWithoutAResult) {
    struct Fall {
        const char* name;
        double TStart, T0, TOben, TUnten;
        int fehlschlagAb;  // the call from which the evaluation fails; 0 never
        bool fehler;
    } faelle[] = {
        {"zero at the first evaluation", 1980, 2000, 5000, 0, 0, true},
        {"root 3500 K away", 5000, 1483.7, 6000, 0, 0, true},
        {"root 2500 K away: within 300 steps", 5000, 2483.7, 6000, 0, 0, false},
        {"below TUnten", 2000, 1000, 5000, 1500, 0, true},
        {"above TOben", 2000, 2015.5, 2012, 0, 0, true},
        {"failed evaluation", 2000, 1000, 5000, 0, 3, true},
        {"failed first evaluation only", 2000, 1000, 5000, 0, -1, false},
    };
    for (const auto& f : faelle) {
        Lauf l;
        int aufruf = 0;
        const Koeffizient koeff = [&](double T, double& c) {
            ++aufruf;
            c = f.T0 - T;
            if (f.fehlschlagAb == -1) return aufruf > 1;
            return f.fehlschlagAb == 0 || aufruf < f.fehlschlagAb;
        };
        double dT = -10;
        bool fehler = false;
        const double T = Vorzeichensuche(l.k, koeff, f.TStart, dT, f.TOben, f.TUnten, fehler);
        EXPECT_EQ(fehler, f.fehler) << f.name;
        if (f.fehler) {
            EXPECT_EQ(T, 0) << f.name;
        } else {
            EXPECT_NEAR(T, f.T0, 1e-3) << f.name;
        }
        EXPECT_LE(aufruf, 301) << f.name;
    }
}

// The point's y is p(LV) at a temperature that x holds rounded to 32 bits:
// it lies between p(LV) at the neighbours of x.
testing::AssertionResult AufDerDampfdruckkurve(const XYPunkt& pt) {
    double Q = 0, Ao = 0, Au = 0;
    int f = 0;
    const float unten = static_cast<float>(pLV_CEOS(std::nextafter(pt.x, 0.0f), Q, Ao, Au, f));
    const float oben = static_cast<float>(pLV_CEOS(std::nextafter(pt.x, 2 * pt.x), Q, Ao, Au, f));
    if (unten <= pt.y && pt.y <= oben) return testing::AssertionSuccess();
    return testing::AssertionFailure() << pt.y << " not in [" << unten << ", " << oben << "] at T " << pt.x;
}

class Inversion : public ::testing::Test {
protected:
    void SetUp() override {
        test::VanDerWaalsStoff();
        test::KonstantesIdealgasCp();
        Option.KurvenPunktZahl = 100;
    }
    static constexpr double Tc = test::VdwTc, pc = test::Vdwpc;
};

// Both temperatures at a pressure above the vapour-pressure curve, and the
// pressure at a temperature, on the closed form; a saturation state fails.
TEST_F(Inversion, TheSearchesFindTheClosedForm) {
    const double p = 2 * pc;
    Lauf l;
    int zeile = -1;
    bool fehler = true;
    double dT = -10;
    const double oben = SucheInversionsTemperatur(l.k, p, 6.75 * Tc, dT, 1.3 * 6.75 * Tc, 0, zeile, fehler);
    EXPECT_FALSE(fehler);
    EXPECT_NEAR(oben, InversionsTemperatur(2, true) * Tc, 0.01);
    EXPECT_EQ(zeile, 1);  // above pc both phase flags: the vapour row
    dT = 5;
    const double unten = SucheInversionsTemperatur(l.k, p, 10, dT, 4 * Tc, 0, zeile, fehler);
    EXPECT_FALSE(fehler);
    EXPECT_NEAR(unten, InversionsTemperatur(2, false) * Tc, 0.01);

    for (double Tr : {1.5, 3.0, 5.0}) {
        double v = 0;
        const float pInv = SucheInversionsDruck(l.k, Tr * Tc, 0.8 * InversionsDruck(Tr) * pc, v, fehler);
        EXPECT_FALSE(fehler) << Tr;
        EXPECT_NEAR(pInv / pc, InversionsDruck(Tr), 1e-4 * InversionsDruck(Tr)) << Tr;
        EXPECT_GT(v, 0) << Tr;
    }
    double v = 0;
    EXPECT_EQ(SucheInversionsDruck(l.k, 7 * Tc, pc, v, fehler), 0);
    EXPECT_TRUE(fehler);

    // The first evaluation on the saturation curve: both phases of three roots.
    const double T0 = 0.9 * Tc;
    double Q = 0, Ao = 0, Au = 0;
    int f = 0;
    const double pLV = pLV_CEOS(T0, Q, Ao, Au, f);
    dT = -10;
    SucheInversionsTemperatur(l.k, pLV, T0 - 20, dT, 2 * Tc, 0, zeile, fehler);
    EXPECT_TRUE(fehler);
}

// Where the curve meets zero pressure: above five times Tc for van der Waals
// and for Peng-Robinson at a small acentric factor, below it for n-butane; the
// coefficient changes sign there.
TEST_F(Inversion, ZeroPressureTemperatureAboveOrBelowFiveTimesTc) {
    struct Fall {
        const char* name;
        int modell;
        double omega;
        double soll;  // 0: not known in closed form
    } faelle[] = {{"van der Waals", 2, 0.2, 6.75 * Tc}, {"Peng-Robinson, omega 0", 6, 0.0, 0}, {"Peng-Robinson, omega 0.2", 6, 0.2, 0}};
    for (const auto& f : faelle) {
        AktStoff.Omega = f.omega;
        Modell.EOSTyp = f.modell;
        int fehler = 0;
        CalcEOSKonstanten(f.modell, fehler);
        Lauf l;
        const double T = NullDruckInversionsTemperatur(l.k);
        ASSERT_GT(T, 0) << f.name;
        if (f.soll > 0) {
            EXPECT_NEAR(T, f.soll, 0.01) << f.name;
        }
        if (f.omega == 0) {
            EXPECT_GT(T, 5 * Tc) << f.name;
        }
        EXPECT_GT(JTBei(T - 0.01, 0.02), 0) << f.name;
        EXPECT_LT(JTBei(T + 0.01, 0.02), 0) << f.name;
    }
}

// Code 105 scans T downwards in thirds of an x step; every point lies on the
// inversion curve, the last one on the vapour-pressure curve below Tc.
TEST_F(Inversion, PressureOverTemperatureEndsOnTheVapourPressureCurve) {
    const KurvenErgebnis e = CalcCurve(test::Anfrage(105, 0.5 * Tc, 7 * Tc, 0, 10 * pc), 300, 1000, 0.5);
    ASSERT_EQ(e.Status, KurveNormal);
    EXPECT_EQ(e.Punkte[0].z1, ZusatzVolumen);
    const auto pt = Punkte(e);
    ASSERT_GT(pt.size(), 250u);
    for (size_t i = 0; i + 1 < pt.size(); ++i) {
        const double Tr = pt[i].x / Tc, pr = pt[i].y / pc;
        EXPECT_NEAR(pr, InversionsDruck(Tr), 1e-3 * InversionsDruck(Tr)) << Tr;
        EXPECT_GT(pt[i].z1, 0);
        if (i) {
            EXPECT_LT(pt[i].x, pt[i - 1].x);
        }
    }
    const XYPunkt& letzter = pt.back();
    ASSERT_LT(letzter.x, Tc);
    EXPECT_TRUE(AufDerDampfdruckkurve(letzter));
    EXPECT_GT(letzter.y / pc, InversionsDruck(letzter.x / Tc));
}

TEST(InversionPengRobinson, PressureOverTemperatureEndsOnTheVapourPressureCurve) {
    test::ButanPengRobinson();
    Option.KurvenPunktZahl = 100;
    const KurvenErgebnis e = CalcCurve(test::Anfrage(105, 200, 2000, 0, 30000), 300, 1000, 0.5);
    const auto pt = Punkte(e);
    ASSERT_GT(pt.size(), 10u);
    const XYPunkt& letzter = pt.back();
    ASSERT_LT(letzter.x, test::ButanTc);
    EXPECT_TRUE(AufDerDampfdruckkurve(letzter));
    for (size_t i = 0; i + 1 < pt.size(); i += 7) EXPECT_NEAR(JTBei(pt[i].x, pt[i].y), 0, 1e-6) << pt[i].x;
}

// Every point of code 105 but the last (on the vapour-pressure curve) lies on
// the inversion curve to 1e-5 of its pressure (of pc where the curve nears
// zero pressure): the search stops after a Newton step of at most 0.1 % of p,
// which leaves an error of the order of that step's square; a stop at 1 %
// leaves 1e-4. The van der Waals fluid against its closed form, n-butane with
// Peng-Robinson against the sign change of the Joule-Thomson coefficient at
// the point's T, bisected.
TEST(InversionGenauigkeit, PressureOverTemperatureTakesTheSearchToATenthOfAPerMille) {
    struct Fall {
        const char* name;
        std::function<void()> stoff;
        float Tmin, Tmax, pmax;
        std::function<double(double T, double p)> soll;  // the inversion pressure near p
    };
    const auto bisektion = [](double T, double p) {
        double unten = 0.9 * p, oben = 1.1 * p;
        const bool untenPositiv = JTBei(T, unten) > 0;
        EXPECT_NE(untenPositiv, JTBei(T, oben) > 0) << "no sign change around " << p << " kPa at " << T << " K";
        for (int i = 0; i < 60; ++i) {
            const double mitte = (unten + oben) / 2;
            ((JTBei(T, mitte) > 0) == untenPositiv ? unten : oben) = mitte;
        }
        return (unten + oben) / 2;
    };
    const double vdwTc = test::VdwTc, vdwpc = test::Vdwpc;
    const Fall faelle[] = {
        {"van der Waals",
         [] {
             test::VanDerWaalsStoff();
             test::KonstantesIdealgasCp();
         },
         static_cast<float>(0.5 * vdwTc), static_cast<float>(7 * vdwTc), static_cast<float>(10 * vdwpc),
         [=](double T, double) { return vdwpc * InversionsDruck(T / vdwTc); }},
        {"n-butane, Peng-Robinson", [] { test::ButanPengRobinson(); }, 200, 2000, 30000, bisektion},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        f.stoff();
        Option.KurvenPunktZahl = 100;
        const KurvenErgebnis e = CalcCurve(test::Anfrage(105, f.Tmin, f.Tmax, 0, f.pmax), 300, 1000, 0.5);
        const auto pt = Punkte(e);
        ASSERT_GT(pt.size(), 100u);
        for (size_t i = 0; i + 1 < pt.size(); ++i) {
            const double T = pt[i].x, p = pt[i].y, soll = f.soll(T, p);
            EXPECT_NEAR(p, soll, 1e-5 * std::max(soll, AktStoff.pkrit)) << "at " << T << " K";
        }
    }
}

// Code 190: the upper branch from low to high pressure, starting at 0.03 kPa
// for a window from 0, then the lower branch back; each point's temperature
// on the closed form, y = p v of the phase found there.
TEST_F(Inversion, BothBranchesOverPressure) {
    const KurvenErgebnis e = CalcCurve(test::Anfrage(190, 0, 9.5 * pc, 0, 20000), 300, 1000, 0.5);
    ASSERT_EQ(e.Status, KurveNormal);
    EXPECT_EQ(e.Punkte[0].z1, ZusatzTemperatur);
    const auto pt = Punkte(e);
    ASSERT_GT(pt.size(), 40u);
    EXPECT_FLOAT_EQ(pt.front().x, 0.03f);
    EXPECT_NEAR(pt.front().z1, 6.75 * Tc, 0.05);
    size_t wende = 1;
    while (wende < pt.size() && pt[wende].x > pt[wende - 1].x) ++wende;
    ASSERT_LT(wende, pt.size());
    for (size_t i = 0; i < pt.size(); ++i) {
        const double pr = pt[i].x / pc;
        const bool oben = i < wende;
        // Points of the lower branch below the vapour-pressure curve sit on its jump.
        if (!oben && pr < 1) continue;
        EXPECT_LT(pr, 9) << i;
        EXPECT_NEAR(pt[i].z1, InversionsTemperatur(pr, oben) * Tc, 0.05) << i << (oben ? " upper" : " lower");
    }
}

// The lower branch's scan climbs from 0 K in steps of 5 K: with the critical
// temperature of water the maximum of the curve (3 Tc) lies beyond 300 of
// them. The lower branch still reaches the upper one there.
TEST_F(Inversion, TheLowerBranchReachesTheUpperOneAtTheMaximum) {
    AktStoff.Tkrit = 647.096;
    AktStoff.pkrit = 22064;
    int fehler = 0;
    CalcEOSKonstanten(2, fehler);
    Option.KurvenPunktZahl = 500;
    const double Tc = AktStoff.Tkrit, pc = AktStoff.pkrit;
    const float xmax = static_cast<float>(10 * pc);
    const KurvenErgebnis e = CalcCurve(test::Anfrage(190, 0, xmax, 0, 1e6f), 300, 1000, 0.5);
    ASSERT_EQ(e.Status, KurveNormal);
    const auto pt = Punkte(e);
    size_t wende = 1;
    while (wende < pt.size() && pt[wende].x > pt[wende - 1].x) ++wende;
    ASSERT_LT(wende, pt.size());
    const double d = 2.0 * xmax / 500;
    EXPECT_GT(pt[wende].x, pt[wende - 1].x - 2 * d) << "the lower branch starts next to the top of the upper";
    for (size_t i = wende; i < pt.size(); ++i) {
        const double pr = pt[i].x / pc;
        if (pr < 1) break;
        EXPECT_NEAR(pt[i].z1, InversionsTemperatur(pr, false) * Tc, 0.1) << pt[i].x;
        if (i > wende) {
            EXPECT_NEAR(pt[i - 1].x - pt[i].x, d, 1e-3 * d) << "no gap at " << pt[i].x;
        }
    }
}

// The zero-pressure search of a fluid whose inversion curve lies above five
// times Tc finds its upper branch.
TEST_F(Inversion, TheUpperBranchIsFoundAboveFiveTimesTc) {
    AktStoff.Omega = 0;
    Modell.EOSTyp = 6;
    int fehler = 0;
    CalcEOSKonstanten(6, fehler);
    const auto pt = Punkte(CalcCurve(test::Anfrage(190, 0, 10 * pc, 0, 20000), 300, 1000, 0.5));
    ASSERT_FALSE(pt.empty());
    EXPECT_GT(pt.front().z1, 5 * Tc);
    EXPECT_NEAR(JTBei(pt.front().z1, 0.03), 0, 1e-6);
}

// Without an ideal-gas cp there is no Joule-Thomson coefficient: no point, and
// the note says why (not "outside the window" or "no start point"), whether no
// cp model is chosen or the chosen one has no data for the substance.
TEST_F(Inversion, WithoutAnIdealGasCpTheCurvesSayWhy) {
    ASSERT_EQ(CalcCurve(test::Anfrage(34, 300, 3000, -1, 1), 300, 1000, 0.5).Status, KurveNormal);
    for (int fall : {0, 1}) {
        if (fall == 0) {
            Modell.cpIdGTyp = 0;
        } else {
            Modell.cpIdGTyp = 1;
            AktStoff.cpIdGPoly.K = {};
        }
        struct Kurve {
            int code;
            float xmin, xmax, ymin, ymax;
        } kurven[] = {{34, 300, 3000, -1, 1}, {105, 0.5f * Tc, 7 * Tc, 0, 10 * pc}, {190, 0, 10 * pc, 0, 20000}};
        for (const Kurve& k : kurven) {
            const KurvenErgebnis e = CalcCurve(test::Anfrage(k.code, k.xmin, k.xmax, k.ymin, k.ymax), 300, 1000, 0.5);
            EXPECT_EQ(e.Status, KurveOhneErgebnis) << k.code << " case " << fall;
            EXPECT_EQ(e.Meldung, "es stehen keine cp(idG)-Modellparameter zur Verfügung") << k.code;
            EXPECT_FALSE(e.AlleAusserhalb) << k.code;
            EXPECT_EQ(e.Punkte[0].x, 0) << k.code;
        }
    }
}

}  // namespace
}  // namespace qirv
