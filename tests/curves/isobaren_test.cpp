// Isobars (3 T-v, 4 T-rho) and the isochore (5 p-T) on the van der Waals
// fluid: T(p, v) = (p + a/v^2)(v - b)/R and p(T, v) in closed form.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/saettigung.h"
#include "core/state.h"
#include "curves/engine/calccurve.h"
#include "curves/engine/kurvenwerte.h"
#include "beispielstoffe.h"
#include "kurven_fixture.h"
#include "session/programm.h"

namespace qirv {
namespace {

using test::Punkte;

class Isobare : public ::testing::Test {
protected:
    void SetUp() override { vdw = test::VanDerWaalsStoff(); }
    double T(double p, double v) const { return (p + vdw.a / (v * v)) * (v - vdw.b) / R; }
    // T(LV) at p and the volumes there.
    test::Saettigungszustand BeiDruck(double p, double& TLV) const {
        double Q = 0, Ao = 0, Au = 0;
        int f = 0;
        TLV = TLV_CEOS(p, Q, Ao, Au, 0, f);
        EXPECT_EQ(f, 0);
        return {p, Eos.vLoesung[0], Eos.vLoesung[2], Eos.vLoesung[1]};
    }
    test::VanDerWaals vdw;
};

// Below pc the list crosses the two-phase region at T(LV) between the
// smallest and the largest root; x is the density in kg/m^3 for T-rho in every unit mode.
TEST_F(Isobare, BelowPcExactlyTwoNeighboursAtTLV) {
    const double p = 0.647 * test::Vdwpc;
    double TLV = 0;
    const test::Saettigungszustand s = BeiDruck(p, TLV);
    EXPECT_NEAR(TLV / test::VdwTc, 0.9, 1e-4);
    struct Fall {
        int code, modus;
        float xmax;
    } faelle[] = {{3, 0, 3}, {3, 1, 0.05f}, {4, 0, 600}, {4, 1, 600}};
    for (const auto& f : faelle) {
        test::Einheiten(f.modus);
        const double VF = f.modus == 1 ? 1.0 / test::VdwM : 1;
        const auto xVon = [&](double v) { return static_cast<float>(f.code == 3 ? VF * v : test::VdwM / v); };
        const auto e = CalcCurve(test::Anfrage(f.code, 0, f.xmax, 250, 450), 300, p, 0);
        const auto pt = Punkte(e);
        EXPECT_EQ(e.Punkte[0].z1, ZusatzDruck);
        EXPECT_TRUE(std::is_sorted(pt.begin(), pt.end(), [](auto& a, auto& b) { return a.x < b.x; })) << f.code;
        const float yLV = static_cast<float>(TLV);
        ASSERT_EQ(std::count_if(pt.begin(), pt.end(), [&](auto& q) { return q.y == yLV; }), 2) << f.code;
        const auto i = std::find_if(pt.begin(), pt.end(), [&](auto& q) { return q.y == yLV; });
        const float x1 = std::min(xVon(s.vL), xVon(s.vV)), x2 = std::max(xVon(s.vL), xVon(s.vV));
        EXPECT_FLOAT_EQ(i->x, x1) << f.code;
        EXPECT_FLOAT_EQ((i + 1)->x, x2) << f.code;
        for (const auto& q : pt) {
            const double v = f.code == 3 ? q.x / VF : test::VdwM / q.x;
            EXPECT_NEAR(q.y, T(p, v), 2e-5 * q.y) << f.code << " " << f.modus;
            EXPECT_EQ(q.z1, static_cast<float>(p));
        }
    }
}

TEST_F(Isobare, AbovePcOneBranchOnTheEquation) {
    const double p = 1.5 * test::Vdwpc;
    const auto e = CalcCurve(test::Anfrage(3, 0, 3, 250, 600), 300, p, 0);
    const auto pt = Punkte(e);
    ASSERT_GT(pt.size(), 400u);
    for (size_t i = 0; i < pt.size(); ++i) {
        EXPECT_NEAR(pt[i].y, T(p, pt[i].x), 2e-5 * pt[i].y);
        if (i) {
            EXPECT_GT(pt[i].y, pt[i - 1].y) << i;
        }
    }
}

// With the triple-point option a curve starts at the first step at or above
// Ttripel (the two-phase segment at 1000 kPa lies above it); the ideal gas is
// not held to it.
TEST_F(Isobare, TheTriplePointLimitsTheIsobar) {
    struct Fall {
        int code;
        bool option;
        float yErster;
    } faelle[] = {{2, true, 200}, {11, true, 200}, {0, true, 150}, {2, false, 150}};
    for (const auto& f : faelle) {
        test::VanDerWaalsStoff(f.code);
        AktStoff.Ttripel = 200;
        Option.KurveNurUeberTripel = f.option;
        Option.KurvenPunktZahl = 350;
        const auto e = CalcCurve(test::Anfrage(3, 0, 1000, 150, 500), 300, 1000, 0);
        const auto pt = Punkte(e);
        ASSERT_FALSE(pt.empty()) << f.code;
        const float yMin = std::min_element(pt.begin(), pt.end(), [](auto& a, auto& b) { return a.y < b.y; })->y;
        EXPECT_NEAR(yMin, f.yErster, 1e-3) << f.code << " " << f.option;
    }
}

// The S-course: about 151 volumes from the liquid to the vapour saturation
// state on T(p, v), then the closing point at v(V) and T(LV).
TEST_F(Isobare, SCourseRunsBetweenTheCoexistingVolumes) {
    Kurven.SKurveModus = true;
    const double p = 0.647 * test::Vdwpc;
    double TLV = 0;
    const test::Saettigungszustand s = BeiDruck(p, TLV);
    const auto e = CalcCurve(test::Anfrage(3, 0, 3, 250, 450), 300, p, 0);
    const auto pt = Punkte(e);
    EXPECT_GE(pt.size(), 151u);
    EXPECT_LE(pt.size(), 152u);
    EXPECT_EQ(pt.back().x, static_cast<float>(s.vV));
    EXPECT_EQ(pt.back().y, static_cast<float>(TLV));
    EXPECT_FLOAT_EQ(pt.front().x, static_cast<float>(s.vL));
    for (const auto& q : pt) {
        EXPECT_GE(q.x, static_cast<float>(s.vL) * 0.9999f);
        EXPECT_LE(q.x, static_cast<float>(s.vV));
        EXPECT_NEAR(q.y, T(p, q.x), 1e-4 * q.y);
    }
}

class Isochore : public Isobare {};

TEST_F(Isochore, AboveTcItIsLinearInTAndEndsOnXmin) {
    const double v = 0.5;
    Option.KurvenPunktZahl = 300;
    const float xmin = 1.0f * test::VdwTc, xmax = 1.5f * test::VdwTc;
    const auto e = CalcCurve(test::Anfrage(5, xmin, xmax, 0, 10000), 300, 0, v);
    const auto pt = Punkte(e);
    EXPECT_EQ(e.Punkte[0].z1, ZusatzVolumen);
    ASSERT_GE(pt.size(), 300u);
    EXPECT_EQ(pt.front().x, xmax);
    EXPECT_EQ(pt.back().x, xmin);
    for (size_t i = 0; i < pt.size(); ++i) {
        EXPECT_NEAR(pt[i].y, vdw.p(pt[i].x, v), 1e-5 * pt[i].y);
        EXPECT_EQ(pt[i].z1, static_cast<float>(v));
        if (i) {
            EXPECT_LT(pt[i].x, pt[i - 1].x);
        }
    }
}

// Within a thousandth of vc the isochore follows the vapour pressure of the
// cubic below Tc and the equation above it; a vapour-side isochore that has
// reached the vapour-pressure curve stays on it.
TEST_F(Isochore, NearCriticalAndVapourSideIsochoresFollowPLV) {
    struct Fall {
        const char* name;
        double v;
    } faelle[] = {{"vc", vdw.vc}, {"vc + 0.05 %", vdw.vc * 1.0005}, {"vapour side", 2 * vdw.vc}};
    for (const auto& f : faelle) {
        const auto e = CalcCurve(test::Anfrage(5, 0.7f * test::VdwTc, 1.2f * test::VdwTc, 0, 8000), 300, 0, f.v);
        const auto pt = Punkte(e);
        bool aufPLV = false;
        size_t zweiphasig = 0;
        for (const auto& q : pt) {
            const double Tq = q.x;
            if (Tq >= test::VdwTc) {
                EXPECT_NEAR(q.y, vdw.p(Tq, f.v), 1e-5 * q.y) << f.name;
                continue;
            }
            const double pLV = test::Saettigung(Tq).p;
            const bool gleich = std::fabs(q.y - pLV) <= 1e-5 * pLV;
            // Near vc every point below Tc lies on p(LV); on the vapour side from the first one on.
            if (f.v < 1.5 * vdw.vc || aufPLV) {
                EXPECT_TRUE(gleich) << f.name << " T " << Tq;
            }
            aufPLV = aufPLV || gleich;
            zweiphasig += gleich;
        }
        EXPECT_GT(zweiphasig, 100u) << f.name;
    }
}

TEST_F(Isochore, StopsAtTheTriplePoint) {
    struct Fall {
        int code;
        float TEnde;
    } faelle[] = {{2, 300}, {0, 250}};
    for (const auto& f : faelle) {
        test::VanDerWaalsStoff(f.code);
        AktStoff.Ttripel = 300;
        Option.KurvenPunktZahl = 100;
        const auto e = CalcCurve(test::Anfrage(5, 250, 450, 0, 8000), 300, 0, 5.0);
        const auto pt = Punkte(e);
        ASSERT_FALSE(pt.empty());
        EXPECT_NEAR(pt.back().x, f.TEnde, 1e-3) << f.code;
    }
}

// n-hexane, Peng-Robinson, curves also below the triple point: below about
// 14 K the saturation pressure of the equal-area rule is too small for any
// search, and p(LV) fails. On an isochore of a dilute gas the equation of state
// still gives a positive pressure there, a state that the two-phase region
// hides (it drew 12 such points, 1.2 to 14.4 K). Where p(LV) fails below Tc the isochore
// cannot tell the two-phase region: no point.
TEST(IsochoreBeispielstoff, NoPointAtAFailedVapourPressure) {
    ASSERT_TRUE(test::BeispielStoff("n-Hexan"));
    test::WaehleModell(6);
    Option.KurveNurUeberTripel = false;
    Option.KurvenPunktZahl = 500;
    const double Tc = AktStoff.Tkrit;
    const double v = 5000;  // m^3/kmol
    // p(LV) does fail in the window's lowest steps.
    double Q = 0, Ao = 0, Au = 0;
    int fehler = 0;
    pLV_CEOS(10, Q, Ao, Au, fehler);
    ASSERT_NE(fehler, 0);
    ASSERT_GT(p_EOS(10, v, fehler), 0);

    const auto e = CalcCurve(test::Anfrage(5, 0, 600, 0, 3), 300, 1000, v);
    ASSERT_EQ(e.Status, KurveNormal);
    const auto pt = Punkte(e);
    ASSERT_GT(pt.size(), 100u);
    for (const auto& q : pt) {
        if (q.x >= Tc) continue;
        int f = 0;
        const double pLV = pLV_CEOS(q.x, Q, Ao, Au, f);
        EXPECT_EQ(f, 0) << "a point at " << q.x << " K, p " << q.y << " kPa, without p(LV)";
        // The vapour side never lies above the vapour pressure.
        if (f == 0) {
            EXPECT_LE(q.y, pLV * (1 + 1e-5)) << q.x;
        }
    }
}

}  // namespace
}  // namespace qirv
