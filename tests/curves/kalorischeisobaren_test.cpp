// Caloric functions along isobars (14-20, 25): the stable course of
// Peng-Robinson n-butane with the jump at T(LV), and the S-courses of the van
// der Waals fluid with a constant ideal-gas cp, whose enthalpy is in closed form
// h = cp (T - To) + p v - R T - a/v.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "butan_fixture.h"
#include "core/dampfdruck.h"
#include "core/eos.h"
#include "core/kalorik.h"
#include "core/saettigung.h"
#include "core/state.h"
#include "curves/engine/calccurve.h"
#include "curves/engine/kurvenwerte.h"
#include "session/programm.h"

namespace qirv {
namespace {

using test::Punkte;

struct Phasen {
    double T, vL, vV;
    double hL, hV, uL, uV, sL, sV, gL, gV, aL, aV, eHL, eHV, eUL, eUV, cpL, cpV, cvL, cvV;
};

Phasen BeiDruck(double p) {
    Phasen s{};
    double Q = 0, Ao = 0, Au = 0;
    int f = 0;
    s.T = TLV_CEOS(p, Q, Ao, Au, 0, f);
    EXPECT_EQ(f, 0) << p;
    s.vL = Eos.vLoesung[0];
    s.vV = Eos.vLoesung[2];
    CalcKoexistenzFunktionen(s.T, s.hL, s.hV, s.uL, s.uV, s.sL, s.sV, s.gL, s.gV, s.aL, s.aV, s.eHL, s.eHV, s.eUL,
                             s.eUV, s.cpL, s.cpV, s.cvL, s.cvV, f);
    EXPECT_EQ(f, 0) << p;
    return s;
}

// The functions of the code at the state the equation finds stable at (T, p).
double StabilerWert(int code, double T, double p) {
    const test::Phasenbefund z = test::StabilePhasen(T, p);
    double h = 0, u = 0, s = 0, g = 0, a = 0, cp = 0, cv = 0, cpId = 0, eH = 0, eU = 0, w = 0;
    int f = 0;
    CalcThermoFunktionen(T, p, z.L ? z.vL : z.vV, z.L ? 0 : 1, h, u, s, g, a, cp, cv, cpId, eH, eU, w, f);
    switch (code) {
        case 14:
            return u;
        case 15:
            return h;
        case 16:
            return s;
        case 17:
            return g;
        case 18:
            return eH;
        case 19:
            return cp;
        case 20:
            return eU;
        default:
            return a;
    }
}

bool Nahe(double ist, double soll) { return std::fabs(ist - soll) <= 3e-5 * std::fabs(soll) + 2e-3; }

class KalorischeIsobare : public ::testing::Test {
protected:
    void SetUp() override {
        test::ButanPengRobinson();
        Option.KurvenPunktZahl = 400;
    }
    static KurvenErgebnis Kurve(int code, double p, float xmin = 200, float xmax = 420) {
        return CalcCurve(test::Anfrage(code, xmin, xmax, -1e5f, 1e5f), 300, p, 0.5);
    }
};

// Below pc the list holds the liquid and then the vapour state at T(LV), with
// liquid states below and vapour states above.
TEST_F(KalorischeIsobare, BelowPcTheTwoStatesAtTheSaturationTemperatureLiquidFirst) {
    const double p = 1000;
    const Phasen s = BeiDruck(p);
    const float xLV = static_cast<float>(s.T);
    struct Fall {
        int code;
        double L, V;
    } faelle[] = {{14, s.uL, s.uV},   {15, s.hL, s.hV}, {16, s.sL, s.sV},   {17, s.gL, s.gV},
                  {18, s.eHL, s.eHV}, {19, s.cpL, s.cpV}, {20, s.eUL, s.eUV}, {25, s.aL, s.aV}};
    for (const auto& f : faelle) {
        const KurvenErgebnis e = Kurve(f.code, p);
        const auto pt = Punkte(e);
        EXPECT_EQ(e.Punkte[0].z1, ZusatzDruck);
        // 401 steps (code 19: 400 or 401, it does not run to xmin exactly) and the two states.
        EXPECT_LE(pt.size(), 403u) << f.code;
        EXPECT_GE(pt.size(), f.code == 19 ? 402u : 403u) << f.code;
        EXPECT_TRUE(std::is_sorted(pt.begin(), pt.end(), [](auto& a, auto& b) { return a.x < b.x; })) << f.code;
        ASSERT_EQ(std::count_if(pt.begin(), pt.end(), [&](auto& q) { return q.x == xLV; }), 2) << f.code;
        const size_t i = std::find_if(pt.begin(), pt.end(), [&](auto& q) { return q.x == xLV; }) - pt.begin();
        EXPECT_TRUE(Nahe(pt[i].y, f.L)) << f.code << " liquid " << pt[i].y << " " << f.L;
        EXPECT_TRUE(Nahe(pt[i + 1].y, f.V)) << f.code << " vapour " << pt[i + 1].y << " " << f.V;
        for (size_t j = 0; j < pt.size(); j += 37) {
            if (pt[j].x == xLV) continue;
            EXPECT_TRUE(Nahe(pt[j].y, StabilerWert(f.code, pt[j].x, p))) << f.code << " at " << pt[j].x;
            EXPECT_EQ(pt[j].z1, static_cast<float>(p));
        }
    }
    // At or above pc no two points share a temperature.
    for (int code : {15, 19}) {
        const auto pt = Punkte(Kurve(code, 1.1 * test::Butanpc, 300, 500));
        EXPECT_EQ(pt.size(), 401u);
        for (size_t j = 1; j < pt.size(); ++j) EXPECT_LT(pt[j - 1].x, pt[j].x) << code;
    }
}

// Per R T every point, the inserted ones too, divides by R times its own temperature.
TEST_F(KalorischeIsobare, PerRTEachPointUsesItsOwnTemperature) {
    for (int code : {15, 19}) {
        Einheit.EnergieBasis = 0;
        const auto molar = Punkte(Kurve(code, 1000));
        Einheit.EnergieBasis = 2;
        const auto proRT = Punkte(Kurve(code, 1000));
        ASSERT_EQ(molar.size(), proRT.size());
        for (size_t i = 0; i < molar.size(); ++i) {
            ASSERT_EQ(molar[i].x, proRT[i].x);
            EXPECT_NEAR(proRT[i].y * R * molar[i].x, molar[i].y, 1e-5 * std::fabs(molar[i].y) + 1e-3) << code;
        }
    }
}

// "Only above the triple point": the curves of 14-18, 20, 25 stop there
// unless the model is the ideal gas, code 19 stops for every model; without
// the option they go on and report status 2.
TEST_F(KalorischeIsobare, TheTriplePointStopsOrMarksTheCurve) {
    const auto idealgas = [] {
        Modell.EOSTyp = 0;
        Modell.NurVPhase = true;
        int f = 0;
        CalcEOSKonstanten(0, f);
    };
    struct Fall {
        const char* name;
        int code;
        bool idealgas, nurUeber;
        bool unterTripel;
        int status;
    } faelle[] = {
        {"cubic, h", 15, false, true, false, KurveNormal},
        {"cubic, cp", 19, false, true, false, KurveNormal},
        {"ideal gas, h", 15, true, true, true, KurveUnterTripel},
        {"ideal gas, cp", 19, true, true, false, KurveNormal},
        {"without the option, h", 15, false, false, true, KurveUnterTripel},
        {"without the option, cp", 19, false, false, true, KurveUnterTripel},
    };
    const float Ttr = AktStoff.Ttripel;
    for (const auto& f : faelle) {
        test::ButanPengRobinson();
        if (f.idealgas) idealgas();
        Option.KurveNurUeberTripel = f.nurUeber;
        const KurvenErgebnis e = Kurve(f.code, 100, 100, 300);
        const auto pt = Punkte(e);
        ASSERT_FALSE(pt.empty()) << f.name;
        EXPECT_EQ(e.Status, f.status) << f.name;
        EXPECT_EQ(pt.front().x < Ttr, f.unterTripel) << f.name << " " << pt.front().x;
    }
}

// A vapour-only model gets no coexistence states; with PartialKurve its
// curve of 14-18, 20, 25 ends exactly at T(LV) of the vapour-pressure
// equation, while code 19 ignores PartialKurve.
TEST_F(KalorischeIsobare, AVapourOnlyModelDrawsTheGasPartWithoutAJump) {
    Modell.EOSTyp = 16;
    Modell.NurVPhase = true;
    int fehler = 0;
    CalcEOSKonstanten(16, fehler);
    Option.PartialKurve = true;
    const double p = 1000;
    const float TLV = static_cast<float>(TLV_Gleichung(p, Modell.pLVTyp, false));
    ASSERT_GT(TLV, 200);
    ASSERT_LT(TLV, 420);
    const auto h = Punkte(Kurve(15, p));
    ASSERT_FALSE(h.empty());
    EXPECT_EQ(h.front().x, TLV);
    for (size_t j = 1; j < h.size(); ++j) EXPECT_LT(h[j - 1].x, h[j].x);
    const auto cp = Punkte(Kurve(19, p));
    ASSERT_FALSE(cp.empty());
    EXPECT_LT(cp.front().x, TLV - 10);
    for (size_t j = 1; j < cp.size(); ++j) EXPECT_LT(cp[j - 1].x, cp[j].x);
}

class SKurveIsobare : public ::testing::Test {
protected:
    void SetUp() override {
        vdw = test::VanDerWaalsStoff();
        test::KonstantesIdealgasCp(cp);
        Kurven.SKurveModus = true;
        double Q = 0, Ao = 0, Au = 0;
        int f = 0;
        TLV = TLV_CEOS(p, Q, Ao, Au, 0, f);
        ASSERT_EQ(f, 0);
        vL = Eos.vLoesung[0];
        vV = Eos.vLoesung[2];
    }
    double T(double v) const { return (p + vdw.a / (v * v)) * (v - vdw.b) / R; }
    double h(double T, double v) const { return cp * (T - 298.15f) + p * v - R * T - vdw.a / v; }

    test::VanDerWaals vdw;
    const float cp = static_cast<float>(4 * R);
    const double p = 0.647 * test::Vdwpc;  // T(LV) = 0.9 Tc
    double TLV = 0, vL = 0, vV = 0;
};

// 800 equal volume steps from the liquid to the vapour, every one a point,
// closed by the saturated vapour; per R T each point by its own temperature.
TEST_F(SKurveIsobare, EightHundredVolumeStepsAndTheSaturatedVapour) {
    for (int basis : {0, 2}) {
        Einheit.EnergieBasis = basis;
        const KurvenErgebnis e = CalcCurve(test::Anfrage(15, 300, 440, -1e5f, 1e5f), 300, p, 0.5);
        const auto pt = Punkte(e);
        EXPECT_EQ(e.Punkte[0].z1, ZusatzDruck);
        ASSERT_GE(pt.size(), 801u);
        ASSERT_LE(pt.size(), 802u);
        const double dv = (vV - vL) / 800;
        for (size_t i = 0; i + 1 < pt.size(); ++i) {
            const double v = vL + i * dv, Ti = T(v);
            const double E = basis == 2 ? 1 / (R * Ti) : 1;
            EXPECT_NEAR(pt[i].x, Ti, 2e-5 * Ti) << i;
            EXPECT_NEAR(pt[i].y, E * h(Ti, v), 2e-5 * std::fabs(E * h(Ti, v)) + 1e-4) << i;
        }
        const double E = basis == 2 ? 1 / (R * TLV) : 1;
        EXPECT_FLOAT_EQ(pt.back().x, static_cast<float>(TLV));
        EXPECT_NEAR(pt.back().y, E * h(TLV, vV), 2e-5 * std::fabs(E * h(TLV, vV)));
    }
}

// cp from the vapour to the liquid volume in 40000 steps, one point per x
// step: the first at the saturated vapour, each further one at least an x step
// from the one before and never much more, all below Tc.
TEST_F(SKurveIsobare, TheCpCourseKeepsOnePointPerXStep) {
    Option.KurvenPunktZahl = 100;
    const float xmin = 300, xmax = 440;
    const double dX = (xmax - xmin) / 100.0;
    const KurvenErgebnis e = CalcCurve(test::Anfrage(19, xmin, xmax, -1e5f, 1e5f), 300, p, 0.5);
    const auto pt = Punkte(e);
    ASSERT_GT(pt.size(), 2u);
    EXPECT_EQ(e.Punkte[0].z1, ZusatzDruck);
    // The saturated vapour: cp = cv_id + T (dp/dT)^2 / -(dp/dv).
    const double dpdT = R / (vV - vdw.b);
    const double dpdv = -R * TLV / ((vV - vdw.b) * (vV - vdw.b)) + 2 * vdw.a / (vV * vV * vV);
    const double cpV = cp - R + TLV * dpdT * dpdT / -dpdv;
    EXPECT_NEAR(pt[0].x, TLV, 1e-4);
    EXPECT_NEAR(pt[0].y, cpV, 1e-4 * cpV);
    // The temperature of the isobar goes up and down across the loop: the
    // points follow its whole variation in x steps.
    double Tmin = TLV, Tmax = TLV, variation = 0, Tvorher = TLV;
    for (int i = 1; i <= 40000; ++i) {
        const double Ti = T(vV - i * (vV - vL) / 40000);
        Tmin = std::min(Tmin, Ti);
        Tmax = std::max(Tmax, Ti);
        variation += std::fabs(Ti - Tvorher);
        Tvorher = Ti;
    }
    EXPECT_LT(Tmax, test::VdwTc);
    for (size_t i = 1; i < pt.size(); ++i) {
        EXPECT_GE(std::fabs(pt[i].x - pt[i - 1].x), dX - 1e-4) << i;
        EXPECT_LT(std::fabs(pt[i].x - pt[i - 1].x), 1.05 * dX) << i;
        EXPECT_LT(pt[i].x, test::VdwTc);
    }
    EXPECT_NEAR(static_cast<double>(pt.size()), variation / dX, 3);
}

// Without a saturation state there is no S-course: above pc the header of
// codes 14-18, 20, 25 says 0 points, code 19 leaves the list as passed.
TEST_F(SKurveIsobare, NoCourseWithoutTheCoexistingVolumes) {
    for (double pUeber : {test::Vdwpc, 1.2 * test::Vdwpc}) {
        KurvenErgebnis vorher;
        vorher.Punkte = {{1, 0, 0, 0}, {7, 8, 9, 10}};
        const KurvenErgebnis h = CalcCurve(test::Anfrage(15, 300, 440, -1e5f, 1e5f), 300, pUeber, 0.5, vorher);
        EXPECT_EQ(h.Punkte[0], (XYPunkt{0, 0, ZusatzDruck, 0})) << pUeber;
        const KurvenErgebnis c = CalcCurve(test::Anfrage(19, 300, 440, -1e5f, 1e5f), 300, pUeber, 0.5, vorher);
        EXPECT_EQ(c.Punkte, vorher.Punkte) << pUeber;
    }
}

}  // namespace
}  // namespace qirv
