// Isotherms of the equation of state (codes 1 p-v, 2 pv-p, 26 rho-p) on the
// van der Waals fluid, whose closed forms the points are checked against.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/dampfdruck.h"
#include "core/state.h"
#include "core/virial.h"
#include "curves/engine/calccurve.h"
#include "curves/engine/kurvenwerte.h"
#include "kurven_fixture.h"
#include "session/programm.h"

namespace qirv {
namespace {

using test::Punkte;

class Isotherme : public ::testing::Test {
protected:
    void SetUp() override { vdw = test::VanDerWaalsStoff(); }
    test::VanDerWaals vdw;
};

TEST_F(Isotherme, AboveTcEveryPointLiesOnTheEquationInEveryUnitMode) {
    const double T = 1.2 * test::VdwTc;
    for (int modus : {0, 1, 2}) {
        test::Einheiten(modus);
        const double VF = modus == 0 ? 1 : modus == 1 ? 1.0 / test::VdwM : 1 / vdw.vc;
        const float pF = modus == 2 ? static_cast<float>(1 / test::Vdwpc) : 1.0f;
        // The window starts at v = 0: the steps up to the co-volume give no point.
        const auto e = CalcCurve(test::Anfrage(1, 0, 6 * vdw.vc * VF, 0, 2 * test::Vdwpc * pF), T, 0, 0);
        ASSERT_EQ(e.Status, KurveNormal) << modus;
        const auto p = Punkte(e);
        ASSERT_GT(p.size(), 400u) << modus;
        EXPECT_EQ(e.Punkte[0].z1, ZusatzTemperatur);
        for (const auto& q : p) {
            const double v = q.x / VF;
            EXPECT_GT(v, vdw.b) << modus;
            EXPECT_NEAR(q.y, pF * vdw.p(T, v), pF * vdw.pToleranz(T, v)) << modus << " v " << v;
            EXPECT_EQ(q.z1, static_cast<float>(T));
        }
        EXPECT_TRUE(std::is_sorted(p.begin(), p.end(), [](auto& a, auto& b) { return a.x < b.x; }));
        EXPECT_FALSE(e.AlleAusserhalb);
    }
}

// Tr 0.9 in reduced units: the saturation states of van der Waals lie at
// pr 0.64700, vr 0.6034 and 2.3488.
TEST_F(Isotherme, BelowTcTheSaturationPointsAndTheLoop) {
    test::Einheiten(2);
    const double T = 0.9 * test::VdwTc;
    const test::Saettigungszustand s = test::Saettigung(T);
    EXPECT_NEAR(s.p / test::Vdwpc, 0.64700, 2e-5);
    const double vL = s.vL / vdw.vc, vV = s.vV / vdw.vc;
    EXPECT_NEAR(vL, 0.6034, 2e-4);
    EXPECT_NEAR(vV, 2.3488, 2e-4);
    const float prLV = static_cast<float>(s.p / test::Vdwpc);

    struct Fall {
        const char* name;
        bool sKurve, ohneKonnode;
    } faelle[] = {{"normal", false, false},
                  {"S-curve", true, false},
                  {"loop, S off", false, true},
                  {"loop, S on", true, true}};
    size_t schleife = 0;
    for (const auto& f : faelle) {
        Kurven.SKurveModus = f.sKurve;
        Option.SKurveOhneKonnode = f.ohneKonnode;
        const auto e = CalcCurve(test::Anfrage(1, 0.3f, 5, 0, 2), T, 0, 0);
        const auto p = Punkte(e);
        ASSERT_GT(p.size(), 2u) << f.name;
        EXPECT_TRUE(std::is_sorted(p.begin(), p.end(), [](auto& a, auto& b) { return a.x < b.x; })) << f.name;
        // Which points lie strictly between the saturation volumes.
        size_t innen = 0, aussen = 0;
        for (const auto& q : p) {
            if (q.x > static_cast<float>(vL) && q.x < static_cast<float>(vV))
                ++innen;
            else
                ++aussen;
            if (q.y != prLV) {
                const double v = q.x * vdw.vc;
                EXPECT_NEAR(q.y, vdw.p(T, v) / test::Vdwpc, vdw.pToleranz(T, v) / test::Vdwpc) << f.name;
            }
        }
        // Both saturation points are in the list at p(LV).
        const auto bei = [&](double v) {
            return std::count_if(p.begin(), p.end(), [&](auto& q) { return q.x == static_cast<float>(v) && q.y == prLV; });
        };
        EXPECT_EQ(bei(vL), 1) << f.name;
        EXPECT_EQ(bei(vV), 1) << f.name;
        if (f.ohneKonnode) {
            EXPECT_GT(innen, 100u) << f.name;
            EXPECT_GT(aussen, 100u) << f.name;
            if (schleife) {
                EXPECT_EQ(p.size(), schleife) << f.name;
            }
            schleife = p.size();
        } else if (f.sKurve) {
            EXPECT_EQ(aussen, 2u) << f.name;
            EXPECT_EQ(p.front().x, static_cast<float>(vL)) << f.name;
            EXPECT_EQ(p.back().x, static_cast<float>(vV)) << f.name;
        } else {
            // Normal mode: the horizontal line joins the two neighbours.
            EXPECT_EQ(innen, 0u) << f.name;
            const auto i = std::find_if(p.begin(), p.end(), [&](auto& q) { return q.x == static_cast<float>(vL); });
            ASSERT_NE(i + 1, p.end());
            EXPECT_EQ((i + 1)->x, static_cast<float>(vV));
        }
    }
}

// A vapour-only model below Tc: the whole window on p = R T / (v - B), and
// PartialKurve does not shorten the p-v isotherm.
TEST_F(Isotherme, AVapourOnlyPVIsothermSpansTheWholeWindow) {
    test::VanDerWaalsStoff(0);
    test::AntoineGleichung();
    Option.PartialKurve = true;
    const double T = 0.8 * test::VdwTc;
    const auto e = CalcCurve(test::Anfrage(1, 0.1f, 10, 0, 5000), T, 0, 0);
    const auto p = Punkte(e);
    ASSERT_GE(p.size(), 500u);
    EXPECT_NEAR(p.front().x, 0.1, 1e-6);
    EXPECT_NEAR(p.back().x, 10, 1e-3);
    for (const auto& q : p) EXPECT_NEAR(q.y, R * T / q.x, 1e-5 * q.y);
}

// The virial equation truncated after a negative B gives no volume above
// p = -R T / B: the pressure isotherms of the vapour-only models end there, as
// the state calculation refuses such states, instead of drawing negative
// volumes and densities.
TEST_F(Isotherme, VapourOnlyPressureIsothermsEndWhereTheVolumeDoes) {
    const float xmax = static_cast<float>(1.5 * test::Vdwpc);
    for (int eos : {11, 12, 13, 14, 15, 16}) {
        test::VanDerWaalsStoff(eos);
        for (double Tr : {0.3, 0.5}) {
            const double T = Tr * test::VdwTc;
            const double pGrenze = -R * T / CalcVirialB(eos, T);
            ASSERT_GT(pGrenze, 0) << eos;
            for (int code : {2, 26}) {
                const auto e = CalcCurve(test::Anfrage(code, 0, xmax, -5000, 5000), T, 0, 0);
                ASSERT_EQ(e.Status, KurveNormal) << eos << " " << code;
                const auto p = Punkte(e);
                ASSERT_FALSE(p.empty()) << eos << " " << code;
                float bis = 0;
                for (const auto& q : p) {
                    EXPECT_GT(q.y, 0) << eos << " " << code << " T " << T << " p " << q.x;
                    EXPECT_LT(q.x, pGrenze) << eos << " " << code << " T " << T;
                    bis = std::max(bis, q.x);
                }
                EXPECT_GT(bis, std::min<double>(pGrenze, xmax) - 1.01 * xmax / 500) << eos << " " << code;
            }
        }
    }
}

// A window reaching down to or below 0 (the design dialog takes any finite
// range): the steps without a positive volume (p-v) or pressure (pv-p, rho-p)
// are left out, so the curve starts at the first step above 0. The virial
// equation gives v = 0 a finite pressure, R T / (-B).
TEST_F(Isotherme, StepsWithoutAPositiveVolumeOrPressureAreLeftOut) {
    const double T = 0.8 * test::VdwTc;
    struct Fall {
        int code, eos;
        float xmin, xmax;
    } faelle[] = {{1, 11, 0, 2},       {1, 11, -1, 2},      {1, 13, -1, 2},      {1, 0, -1, 2},
                  {2, 0, -1000, 5000}, {2, 11, -1000, 5000}, {26, 0, -1000, 5000}, {26, 15, -1000, 5000},
                  {2, 2, -1000, 5000}, {26, 2, -1000, 5000}};
    for (const Fall& f : faelle) {
        test::VanDerWaalsStoff(f.eos);
        const auto e = CalcCurve(test::Anfrage(f.code, f.xmin, f.xmax, -1e6f, 1e6f), T, 0, 0);
        ASSERT_EQ(e.Status, KurveNormal) << f.code << " eos " << f.eos;
        const auto p = Punkte(e);
        ASSERT_GT(p.size(), 100u) << f.code << " eos " << f.eos;
        const double dX = (f.xmax - f.xmin) / 500.0;
        const double erster = f.xmin + std::floor(-f.xmin / dX + 1) * dX;
        EXPECT_NEAR(p.front().x, erster, 1e-3 * dX) << f.code << " eos " << f.eos << " from " << f.xmin;
        const auto ohneZustand = std::find_if(p.begin(), p.end(), [](auto& q) { return !(q.x > 0 && q.y > 0); });
        if (ohneZustand != p.end())
            ADD_FAILURE() << f.code << " eos " << f.eos << ": a point at " << ohneZustand->x << ", " << ohneZustand->y;
    }
}

TEST_F(Isotherme, PvBelowTcStepsFromTheVapourDownToTheLiquidAtPLV) {
    const double T = 0.9 * test::VdwTc;
    const test::Saettigungszustand s = test::Saettigung(T);
    const auto e = CalcCurve(test::Anfrage(2, 0, 4000, 0, 3000), T, 0, 0);
    const auto p = Punkte(e);
    const float xLV = static_cast<float>(s.p);
    const auto i = std::find_if(p.begin(), p.end(), [&](auto& q) { return q.x == xLV; });
    ASSERT_NE(i, p.end());
    ASSERT_NE(i + 1, p.end());
    EXPECT_EQ((i + 1)->x, xLV);
    EXPECT_NEAR(i->y, s.p * s.vV, 1e-5 * s.p * s.vV);
    EXPECT_NEAR((i + 1)->y, s.p * s.vL, 1e-5 * s.p * s.vL);
    EXPECT_EQ(std::count_if(p.begin(), p.end(), [&](auto& q) { return q.x == xLV; }), 2);
    EXPECT_TRUE(std::is_sorted(p.begin(), p.end(), [](auto& a, auto& b) { return a.x < b.x; }));
}

// xmin = 0: the root solver gets 0.01 kPa below Tc and 1e-10 kPa above it.
// ParT equal to Tc as a 32-bit float counts as supercritical.
TEST_F(Isotherme, PressureIsothermsKeepAwayFromZeroPressure) {
    const double knappUnterTc = test::VdwTc - 1e-9;
    ASSERT_EQ(static_cast<float>(knappUnterTc), static_cast<float>(test::VdwTc));
    struct Fall {
        int code, modus;
        double T, pErster;
    } faelle[] = {{2, 0, 0.8 * test::VdwTc, 0.01},   {26, 0, 0.8 * test::VdwTc, 0.01},
                  {2, 0, 1.2 * test::VdwTc, 1e-10},  {26, 0, 1.2 * test::VdwTc, 1e-10},
                  {2, 2, 0.8 * test::VdwTc, 0.01},   {26, 0, knappUnterTc, 1e-10},
                  {2, 0, knappUnterTc, 1e-10}};
    for (const auto& f : faelle) {
        test::Einheiten(f.modus);
        const float pF = f.modus == 2 ? static_cast<float>(1 / test::Vdwpc) : 1.0f;
        const auto e = CalcCurve(test::Anfrage(f.code, 0, 2 * test::Vdwpc * pF, 0, 3000), f.T, 0, 0);
        const auto p = Punkte(e);
        ASSERT_FALSE(p.empty()) << f.code;
        EXPECT_EQ(p.front().x, static_cast<float>(pF * f.pErster)) << f.code << " T " << f.T;
    }
}

// The gas part of a vapour-only model ends exactly at p(LV) of the vapour-pressure equation.
TEST_F(Isotherme, AVapourOnlyPressureIsothermEndsAtTheEquationsPLV) {
    test::VanDerWaalsStoff(0);
    test::AntoineGleichung();
    Option.PartialKurve = true;
    const double T = 0.8 * test::VdwTc;
    int fehler = 0;
    const float pLV = static_cast<float>(pLV_Gleichung(T, 1, false, fehler));
    for (int code : {2, 26}) {
        const auto e = CalcCurve(test::Anfrage(code, 0, 4000, 0, 3000), T, 0, 0);
        const auto p = Punkte(e);
        ASSERT_GT(p.size(), 10u) << code;
        EXPECT_EQ(p.back().x, pLV) << code;
        EXPECT_LT(p[p.size() - 2].x, pLV) << code;
        const double v = R * T / pLV;
        EXPECT_NEAR(p.back().y, code == 2 ? R * T : test::VdwM / v, 1e-5 * p.back().y) << code;
    }
}

// The S-curve of pv-p takes 20000 volume steps and keeps a point only where p
// moved by half an x step; rho-p takes 200 steps and keeps every point. Both
// end in the liquid saturation state.
TEST_F(Isotherme, SCurvesOfThePressureIsotherms) {
    Kurven.SKurveModus = true;
    const double T = 0.9 * test::VdwTc;
    const test::Saettigungszustand s = test::Saettigung(T);
    struct Fall {
        int code;
        float xmax;  // a window that holds no point
        size_t min, max;
    } faelle[] = {{2, 1e-7f, 20001, 20002}, {26, 1e-7f, 201, 202}};
    for (const auto& f : faelle) {
        const auto e = CalcCurve(test::Anfrage(f.code, 0, f.xmax, 0, 1), T, 0, 0);
        const auto p = Punkte(e);
        EXPECT_GE(p.size(), f.min) << f.code;
        EXPECT_LE(p.size(), f.max) << f.code;
        EXPECT_FALSE(e.AlleAusserhalb) << f.code;
        EXPECT_EQ(p.back().x, static_cast<float>(s.p)) << f.code;
        const double yL = f.code == 2 ? s.p * s.vL : test::VdwM / s.vL;
        EXPECT_NEAR(p.back().y, yL, 1e-5 * yL) << f.code;
        EXPECT_EQ(p.back().z1, static_cast<float>(T)) << f.code;
        // From the vapour side: the first point is the vapour saturation state.
        EXPECT_NEAR(p.front().x, s.p, 1e-3 * s.p) << f.code;
    }

    const auto e = CalcCurve(test::Anfrage(2, 0, 8000, 0, 3000), T, 0, 0);
    const auto p = Punkte(e);
    const double halberSchritt = 0.5 * 8000 / 500;
    ASSERT_GT(p.size(), 20u);
    for (size_t i = 1; i + 1 < p.size(); ++i) EXPECT_GE(std::fabs(p[i].x - p[i - 1].x), halberSchritt * 0.999) << i;
}

// At and above Tc there is no course between two saturation states: the
// curves end without points.
TEST_F(Isotherme, SCurvesAtOrAboveTcHaveNoPoints) {
    Kurven.SKurveModus = true;
    for (int code : {2, 26}) {
        for (double T : {test::VdwTc, test::VdwTc + 1e-9, 1.1 * test::VdwTc}) {
            const auto e = CalcCurve(test::Anfrage(code, 0, 5000, 0, 3000), T, 0, 0);
            EXPECT_EQ(e.Status, KurveNormal) << code << " " << T;
            EXPECT_EQ(e.Punkte[0].x, 0) << code << " " << T;
            EXPECT_EQ(e.Punkte[0].z1, ZusatzTemperatur) << code << " " << T;
            EXPECT_TRUE(e.AlleAusserhalb) << code << " " << T;
        }
    }
}

}  // namespace
}  // namespace qirv
