#include "core/saettigung.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/eos.h"
#include "core/state.h"
#include "platform/scripted.h"
#include "eos_fixture.h"

using namespace qirv;
using namespace qirv::test;

namespace {

struct Saettigung {
    double p = 0, T = 0, Q = 9, Ao = 0, Au = 0;
    int fehler = 5;
    double pLV(double Tin) { return p = pLV_CEOS(Tin, Q, Ao, Au, fehler); }
    double TLV(double pin, double TStart = 0) { return T = TLV_CEOS(pin, Q, Ao, Au, TStart, fehler); }
};

// The saturation state of the cubic models by equal fugacities, in long
// double and without the program's search: the constants from their closed
// forms, the roots by Newton on the cubic, the pressure by bisection in ln p.
namespace gleichgewicht {

using L = long double;
constexpr L RL = 8.31451L;

struct Kubik {
    L A, B, C, D, RT, vc;
};

// A, B, C, D at T of the models 2 (van der Waals), 4 (Redlich-Kwong), 5 (SRK), 6 (PR).
inline Kubik Parameter(int code, L Tc, L pc, L omega, L T) {
    const L Tr = T / Tc;
    Kubik k{};
    k.RT = RL * T;
    const L RTc_pc = RL * Tc / pc, R2Tc2_pc = RL * RL * Tc * Tc / pc;
    switch (code) {
        case 2:
            k.A = 27.0L / 64 * R2Tc2_pc;
            k.B = RTc_pc / 8;
            k.vc = 3.0L / 8 * RTc_pc;
            break;
        case 4:
        case 5: {
            const L c = std::cbrt(2.0L) - 1;
            const L m = 0.48L + 1.574L * omega - 0.176L * omega * omega;
            const L alpha = code == 4 ? 1 / std::sqrt(Tr) : (1 + m * (1 - std::sqrt(Tr))) * (1 + m * (1 - std::sqrt(Tr)));
            k.A = 1 / (9 * c) * R2Tc2_pc * alpha;
            k.B = k.D = c / 3 * RTc_pc;
            k.vc = RTc_pc / 3;
            break;
        }
        case 6: {
            // Omega b: the root of 64 x^3 + 6 x^2 + 12 x - 1 (a triple root of the cubic at Tc, pc).
            L x = 0.0778L;
            for (int i = 0; i < 20; ++i) x -= (((64 * x + 6) * x + 12) * x - 1) / ((192 * x + 12) * x + 12);
            const L m = 0.37464L + 1.54226L * omega - 0.26992L * omega * omega;
            const L f = 1 + m * (1 - std::sqrt(Tr));
            k.A = ((1 - x) * (1 - x) / 3 + 3 * x * x + 2 * x) * R2Tc2_pc * f * f;
            k.B = x * RTc_pc;
            k.C = (1 - std::sqrt(2.0L)) * k.B;
            k.D = (1 + std::sqrt(2.0L)) * k.B;
            k.vc = (1 - x) / 3 * RTc_pc;
            break;
        }
    }
    return k;
}

struct Wurzeln {
    bool drei;  // liquid and vapour root; otherwise only v (vl = vg)
    L vl, vg;
};

inline Wurzeln Loese(const Kubik& k, L p) {
    // p (v - B)(v + C)(v + D) = RT (v + C)(v + D) - A (v - B), monic
    const L s = k.C + k.D, q = k.C * k.D;
    const L a2 = s - k.B - k.RT / p;
    const L a1 = q - k.B * s + (k.A - k.RT * s) / p;
    const L a0 = -k.B * q - (k.RT * q + k.A * k.B) / p;
    const auto f = [&](L v) { return ((v + a2) * v + a1) * v + a0; };
    const auto f1 = [&](L v) { return (3 * v + 2 * a2) * v + a1; };
    L vg = k.RT / p + k.B;  // right of the largest root, where the cubic is convex
    for (int i = 0; i < 500; ++i) {
        const L dv = f(vg) / f1(vg);
        vg -= dv;
        if (std::fabs(dv) <= 1e-19L * vg) break;
    }
    L vl = k.B;  // left of the smallest root, where the cubic is concave
    for (int i = 0; i < 500; ++i) {
        const L dv = f(vl) / f1(vl);
        vl -= dv;
        if (std::fabs(dv) <= 1e-19L * vl) break;
    }
    const bool drei = vg - vl > 1e-9L * vg;
    return {drei, vl, vg};
}

inline L LnPhi(const Kubik& k, L p, L v) {
    const L anziehung =
        k.C == k.D ? k.A / (k.RT * (v + k.C)) : k.A / (k.RT * (k.D - k.C)) * std::log((v + k.D) / (v + k.C));
    return p * v / k.RT - 1 - std::log(p * (v - k.B) / k.RT) - anziehung;
}

struct Zustand {
    L p, vl, vg;
};

// Below Tc: bisection in ln p between pc e^-300 and pc.
inline Zustand Saettigung(const Kubik& k, L pc) {
    L lo = std::log(pc) - 300, hi = std::log(pc);
    Wurzeln w{};
    for (int i = 0; i < 160; ++i) {
        const L m = (lo + hi) / 2;
        const L p = std::exp(m);
        w = Loese(k, p);
        bool zuHoch;
        if (w.drei)
            zuHoch = LnPhi(k, p, w.vl) < LnPhi(k, p, w.vg);  // the liquid is the stable phase
        else
            zuHoch = w.vg < k.vc;  // a single liquid-like root
        (zuHoch ? hi : lo) = m;
    }
    const L p = std::exp((lo + hi) / 2);
    w = Loese(k, p);
    return {p, w.vl, w.vg};
}

}  // namespace gleichgewicht

}  // namespace

TEST(Saettigung, AtTheCriticalPointBothVolumesAreTheCriticalVolume) {
    LempeJiTestAnschluss anschluss;
    for (int code = 2; code <= 8; ++code) {
        SCOPED_TRACE(code);
        Substanz(code);
        Saettigung s;
        EXPECT_EQ(s.pLV(ButanTc), Butanpc);
        EXPECT_EQ(s.fehler, 5);  // untouched
        EXPECT_EQ(Eos.vLoesung[0], Eos.vkritCalc);
        EXPECT_EQ(Eos.vLoesung[2], Eos.vkritCalc);
        Eos.vLoesung[0] = Eos.vLoesung[2] = 0;
        EXPECT_EQ(s.TLV(Butanpc), ButanTc);
        EXPECT_EQ(Eos.vLoesung[0], Eos.vkritCalc);
        EXPECT_EQ(Eos.vLoesung[2], Eos.vkritCalc);
    }
}

TEST(Saettigung, VanDerWaalsReducedSaturationPressures) {
    Substanz(2, 400, 4000, 0);
    Saettigung s;
    EXPECT_NEAR(s.pLV(0.9 * 400) / 4000, 0.64700, 2e-5);
    EXPECT_EQ(s.fehler, 0);
    EXPECT_NEAR(s.pLV(0.8 * 400) / 4000, 0.38336, 2e-5);
}

TEST(Saettigung, EqualAreaHoldsAtTheSolutionAndGibbsEnergiesAgree) {
    Substanz(6);
    for (double Tr : {0.5, 0.7, 0.9, 0.99}) {
        const double T = Tr * ButanTc;
        Saettigung s;
        s.pLV(T);
        ASSERT_EQ(s.fehler, 0) << Tr;
        EXPECT_LT(std::fabs(s.Q), 1e-5);
        // The quotient handed back belongs to the saturated volumes in vLoesung.
        const double vl = Eos.vLoesung[0], vg = Eos.vLoesung[2];
        int f = 0;
        EXPECT_NEAR(p_EOS(T, vl, f), s.p, 1e-6 * s.p);
        EXPECT_NEAR(p_EOS(T, vg, f), s.p, 1e-6 * s.p);
        EXPECT_LT(vl, Eos.vkritCalc);
        EXPECT_GT(vg, Eos.vkritCalc);
        // Equal areas: the integral of p(v) between the volumes equals p (vg - vl).
        CalcEOSParameter(T);
        const double A = Eos.EOS_A, B = Eos.EOS_B, C = Eos.EOS_C, D = Eos.EOS_D;
        const double I = R * T * std::log((vg - B) / (vl - B)) +
                         A / (C - D) * std::log((vg + C) * (vl + D) / ((vl + C) * (vg + D)));
        EXPECT_NEAR(I / (s.p * (vg - vl)), 1, 1e-5) << Tr;
    }
}

TEST(Saettigung, QuotientSignTellsTheStablePhase) {
    Substanz(5);
    const double T = 380;
    Saettigung s;
    const double pLV = s.pLV(T);
    for (double faktor : {0.97, 1.03}) {
        CalcEOSParameter(T);
        int n = 0, f = 0;
        SolveCubicEOS(T, faktor * pLV, n, f);
        ASSERT_EQ(n, 3);
        double Ao = 0, Au = 0;
        const double Q = MaxwellResiduum(T, faktor * pLV, Ao, Au, f);
        EXPECT_EQ(f, 0);
        EXPECT_EQ(Q > 0, faktor < 1);
        EXPECT_GT(Ao, 0);  // vapour loop above the line
        EXPECT_LT(Au, 0);  // liquid loop below it
    }
}

TEST(Saettigung, SaturationTemperatureInvertsTheSaturationPressure) {
    LempeJiTestAnschluss anschluss;
    for (int code = 2; code <= 8; ++code) {
        Substanz(code);
        for (double Tr : {0.35, 0.45, 0.6, 0.8, 0.95, 0.999}) {
            const double T = Tr * ButanTc;
            Saettigung s;
            const double p = s.pLV(T);
            ASSERT_EQ(s.fehler, 0);
            s.TLV(p);
            EXPECT_EQ(s.fehler, 0) << code << " " << Tr;
            // Also the models without a start curve (Lempe-Ji), whose secant
            // searches (below 0.02 pc stepping down from Tc) Newton finishes.
            EXPECT_NEAR(s.T, T, 1e-10 * T) << code << " " << Tr;
            EXPECT_LT(std::fabs(s.Q), 5e-5) << code << " " << Tr;
            EXPECT_LT(Eos.vLoesung[0], Eos.vLoesung[2]);
        }
    }
}

TEST(Saettigung, StartTemperatureOfTheCaller) {
    Substanz(6);
    Saettigung s;
    const double p = s.pLV(380);
    s.TLV(p, 360);
    EXPECT_EQ(s.fehler, 0);
    EXPECT_NEAR(s.T, 380, 0.02);
    EXPECT_LT(std::fabs(s.Q), 5e-5);
}

TEST(Saettigung, NoSolutionAboveTheCriticalPointOrForVapourOnlyModels) {
    Substanz(6);
    Saettigung s;
    EXPECT_EQ(s.pLV(ButanTc + 0.1), 0);
    EXPECT_EQ(s.fehler, Wahr);
    s.fehler = 0;
    EXPECT_EQ(s.TLV(Butanpc + 0.1), 0);
    EXPECT_EQ(s.fehler, Wahr);
    EXPECT_EQ(s.Q, 0);
    // Models without a liquid have no saturation state, neither way round.
    for (int code : {0, 13, 16}) {
        Substanz(code);
        s.fehler = 0;
        EXPECT_EQ(s.pLV(300), 0);
        EXPECT_EQ(s.fehler, Wahr);
        s.fehler = 0;
        EXPECT_EQ(s.TLV(1000), 0) << code;
        EXPECT_EQ(s.fehler, Wahr) << code;
    }
    Substanz(6);
    Modell.EOSTyp = -1;
    s.fehler = 0;
    EXPECT_EQ(s.pLV(300), 0);
    EXPECT_EQ(s.fehler, Wahr);
    s.fehler = 0;
    EXPECT_EQ(s.TLV(1000), 0);
    EXPECT_EQ(s.fehler, Wahr);
}

TEST(Saettigung, StartFromTheVapourPressureEquation) {
    platform::ScriptedServices svc;
    Substanz(6);
    const double T = 0.7 * ButanTc;
    Saettigung ohne;
    const double pOhne = ohne.pLV(T);
    // August form ln p = A + B/T with B = 0: a constant start pressure. A good
    // start, one above the three-root range (only a liquid-like root), one far
    // below it (only a vapour root), and an equation that fails (p < 1e-35).
    Modell.pLVTyp = 5;
    AktStoff.Tsiede = 400;  // T lies 100 K below the August range: no warning may show
    for (double start : {1.01 * pOhne, 0.95 * Butanpc, 1e-4, 1e-40}) {
        AktStoff.ParAUG = {static_cast<float>(std::log(start)), 0};
        Saettigung s;
        s.pLV(T);
        EXPECT_EQ(s.fehler, 0) << start;
        EXPECT_NEAR(s.p, pOhne, 5e-5 * pOhne) << start;
    }
    EXPECT_TRUE(svc.msg.shown.empty());
}

TEST(Saettigung, MaxwellResiduumFailureReturnsZero) {
    Substanz(6);
    CalcEOSParameter(300);
    Eos.vLoesung[0] = Eos.EOS_B * 0.5;  // logarithm of a negative ratio
    Eos.vLoesung[1] = 0.2;
    Eos.vLoesung[2] = 5;
    double Ao = 11, Au = 12;
    int f = 0;
    EXPECT_EQ(MaxwellResiduum(300, 100, Ao, Au, f), 0);
    EXPECT_EQ(f, Wahr);
    EXPECT_NE(Ao, 11);  // the upper area was reached
    EXPECT_EQ(Au, 12);
}

TEST(Saettigung, BadTemperaturesAndPressuresNeverGiveNaN) {
    Substanz(6);
    for (double T : {0.0, -10.0, 1e-9, 1e-3}) {
        Saettigung s;
        s.pLV(T);
        EXPECT_TRUE(std::isfinite(s.p)) << T;
        EXPECT_TRUE(s.fehler != 0 || s.p > 0) << T;
    }
    for (double p : {0.0, -5.0, 1e-300}) {
        Saettigung s;
        s.TLV(p);
        EXPECT_TRUE(std::isfinite(s.T)) << p;
        EXPECT_TRUE(s.fehler != 0 || s.T > 0) << p;
    }
}

// Saturation must work from 0.3 Tc up to Tc for every cubic model over the
// usual range of acentric factors.
TEST(Saettigung, SweepOverModelsAcentricFactorsAndTemperatures) {
    LempeJiTestAnschluss anschluss;
    int geprueft = 0;
    for (int code = 2; code <= 8; ++code) {
        for (int i = 0; i <= 12; ++i) {
            const double omega = -0.2 + 0.1 * i;
            LempeJiTestPar[3] = 2.0 / 3.0 * mSRK(omega);  // alpha slope follows omega
            ASSERT_EQ(Substanz(code, ButanTc, Butanpc, omega), 0);
            for (int k = 0; k <= 140; ++k) {
                const double Tr = k < 140 ? 0.3 + 0.005 * k : 0.99999;
                const double T = Tr * ButanTc;
                Saettigung s;
                s.pLV(T);
                ASSERT_EQ(s.fehler, 0) << code << " " << omega << " " << Tr;
                ASSERT_GT(s.p, 0);
                ASSERT_LT(s.p, Butanpc);
                ASSERT_LT(std::fabs(s.Q), 1e-3);
                const double p = s.p;
                s.TLV(p);
                ASSERT_EQ(s.fehler, 0) << code << " " << omega << " " << Tr;
                ASSERT_NEAR(s.T, T, 1e-10 * T) << code << " " << omega << " " << Tr;
                ++geprueft;
            }
        }
    }
    LempeJiTestPar[3] = 0.60;
    EXPECT_EQ(geprueft, 7 * 13 * 141);
}

// Substances whose critical temperature is small or large against the critical
// pressure in kPa: the low-pressure temperature search must still end.
TEST(Saettigung, LowPressureSearchForUnusualCriticalData) {
    struct Fall {
        double Tc, pc, omega;
    } faelle[] = {{5.19, 227, -0.39}, {33.2, 1297, -0.22}, {647.1, 22064, 0.344}, {800, 1000, 0.5}};
    for (const auto& f : faelle) {
        for (int code : {2, 5, 6}) {
            Substanz(code, f.Tc, f.pc, f.omega);
            for (double Tr : {0.35, 0.45, 0.55}) {
                const double T = Tr * f.Tc;
                Saettigung s;
                const double p = s.pLV(T);
                ASSERT_EQ(s.fehler, 0);
                s.TLV(p);
                EXPECT_EQ(s.fehler, 0) << f.Tc << " " << code << " " << Tr;
                EXPECT_NEAR(s.T, T, 2e-3 * T) << f.Tc << " " << code << " " << Tr;
            }
        }
    }
}

// Just below Tc a fallback step of the bracket can reach a pressure that equals
// pc as a 32-bit float; the search must go on solving there (the critical
// point is the answer only when the whole bracket rounds to pc).
TEST(Saettigung, JustBelowTcTheSearchSolvesInsteadOfStoppingAtPc) {
    struct Fall {
        int code;
        double Tc, pc, omega;
    } faelle[] = {{2, 405.56, 11363.4, 0.25}, {2, 5.2, 4000, 0}, {5, 150, 4000, -0.4}, {5, 33, 4000, -0.3},
                  {6, 405.56, 1000, -0.4},    {6, 33, 1000, -0.4}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.code << " " << f.Tc << " " << f.pc << " " << f.omega);
        Substanz(f.code, f.Tc, f.pc, f.omega);
        Saettigung s;
        s.pLV(0.99999 * f.Tc);
        EXPECT_EQ(s.fehler, 0);
        EXPECT_LT(static_cast<float>(s.p), static_cast<float>(f.pc));
        EXPECT_LT(std::fabs(s.Q), 1e-3);
        EXPECT_GT(Eos.vLoesung[0], 0);
        EXPECT_GT(Eos.vLoesung[2], Eos.vLoesung[0]);
    }
    // van der Waals in reduced form: p/pc = 0.99996 at T/Tc = 0.99999.
    Substanz(2, 405.56, 11363.4, 0.25);
    Saettigung s;
    EXPECT_NEAR(s.pLV(0.99999 * 405.56), 11362.9455, 2e-3);

    // Closer still the whole bracket rounds to pc: the answer is the critical
    // point, whose volume is then both saturated volumes (the last root solved
    // was a single one).
    const double Tc = 8.5385114909443214;
    Substanz(3, Tc, 111.50246626995073, 1.39);
    Saettigung k;
    k.pLV(Tc * (1 - 2.135e-9));
    EXPECT_EQ(k.fehler, 0);
    EXPECT_EQ(static_cast<float>(k.p), static_cast<float>(111.50246626995073));
    EXPECT_EQ(Eos.vLoesung[0], Eos.vkritCalc);
    EXPECT_EQ(Eos.vLoesung[2], Eos.vkritCalc);
}

// Without a finite positive T(cr) and p(cr) there is no saturation state, not
// even the critical point: p(cr) = 0 must not give 0 kPa at T(cr), nor T(cr) at
// p = 0.
TEST(Saettigung, CriticalDataThatAreNotFiniteAndPositiveSetTheFlag) {
    platform::ScriptedServices svc;  // the constants report their own failure
    constexpr double inf = std::numeric_limits<double>::infinity();
    const double nan = std::nan("");
    const double faelle[][2] = {{nan, 4000}, {400, nan}, {inf, 4000}, {400, inf}, {nan, nan},
                                {400, 0},    {400, -4000}, {0, 4000}, {-400, 4000}, {0, 0}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << "T(cr) " << f[0] << ", p(cr) " << f[1]);
        Substanz(6, f[0], f[1], 0.2);
        for (double T : {f[0], 300.0}) {
            Saettigung s;
            s.pLV(T);
            EXPECT_EQ(s.fehler, Wahr) << T;
            EXPECT_EQ(s.p, 0.0) << T;
        }
        for (double p : {f[1], 1000.0, 10.0}) {
            Saettigung s;
            s.TLV(p);
            EXPECT_EQ(s.fehler, Wahr) << p;
            EXPECT_EQ(s.T, 0.0) << p;
        }
    }
}

// Critical data far from any substance's (pc in kPa dwarfing Tc in K): the
// stepping stage's steps of (pc - p)/100 K must not carry the search above
// Tc; nor may the start Tc ln p / ln pc, which lies above Tc for pc < 1 kPa, at
// a pressure a hair below pc. A saturation state found lies in (0, Tc];
// otherwise the flag is set.
TEST(Saettigung, SaturationTemperaturesStayBelowTc) {
    struct Fall {
        int code;
        double Tc, pc, omega, p;
    } faelle[] = {{6, 3796, 1e48, 9, 7},       {6, 5, 1e7, 0.2, 100},       {2, 50, 1e12, 0, 1},
                  {5, 1000, 1e30, -0.3, 1e20}, {6, 37, 0.2000001, 10, 0.2}, {6, 37, 0.2000001, 37, 0.2}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.code << " " << f.Tc << " " << f.pc << " " << f.p);
        Substanz(f.code, f.Tc, f.pc, f.omega);
        Saettigung s;
        s.TLV(f.p);
        EXPECT_TRUE(s.fehler != 0 || (s.T > 0 && s.T <= f.Tc)) << s.T;
    }
}

// A few parts in 1e8 below Tc both equal areas are rounding noise and so is
// the quotient, whose sign still tells the sides: the search closes its bracket
// on the pressure, which follows the slope of the curve at Tc (p/pc falls by
// the same multiple of 1 - T/Tc as a little further away).
TEST(Saettigung, JustBelowTcThePressureConvergesWhereTheQuotientIsNoise) {
    Substanz(6, 647.096, 22064, 0.3443);
    Saettigung weiter;
    weiter.pLV(647.096 * (1 - 1e-6));
    ASSERT_EQ(weiter.fehler, 0);
    const double steigung = (22064 - weiter.p) / 22064 / 1e-6;
    for (double abstand : {1e-7, 3e-8, 1.7e-8, 1e-8}) {
        Saettigung s;
        s.pLV(647.096 * (1 - abstand));
        EXPECT_EQ(s.fehler, 0) << abstand;
        EXPECT_NEAR((22064 - s.p) / 22064 / abstand, steigung, 0.01 * steigung) << abstand;
        EXPECT_GT(Eos.vLoesung[2], Eos.vLoesung[0]) << abstand;
    }
}

// The saturation pressure against equal fugacities to 1e-9, and the
// saturation temperature by the way back: p(LV) at the temperature returned is
// the pressure given, to 1e-9. Both still meet the quotient's stopping rule.
TEST(Saettigung, ExactAgainstEqualFugacitiesOverModelsAcentricFactorsAndTemperatures) {
    constexpr double Tc = ButanTc, pc = Butanpc;
    for (int code : {2, 4, 5, 6}) {
        for (double omega : {-0.2, 0.0, 0.3, 0.6, 1.0, 1.5}) {
            ASSERT_EQ(Substanz(code, Tc, pc, omega), 0);
            for (double Tr : {0.25, 0.3, 0.35, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 0.95, 0.99, 0.999}) {
                SCOPED_TRACE(testing::Message() << "code " << code << " omega " << omega << " T/Tc " << Tr);
                const double T = Tr * Tc;
                const auto k = gleichgewicht::Parameter(code, Tc, pc, omega, T);
                const auto soll = gleichgewicht::Saettigung(k, pc);
                Saettigung s;
                s.pLV(T);
                ASSERT_EQ(s.fehler, 0);
                EXPECT_LT(std::fabs(s.p / soll.p - 1), 1e-9) << s.p << " " << static_cast<double>(soll.p);
                EXPECT_LT(std::fabs(s.Q), 1e-5);
                EXPECT_LT(std::fabs(Eos.vLoesung[0] / soll.vl - 1), 1e-8);
                EXPECT_LT(std::fabs(Eos.vLoesung[2] / soll.vg - 1), 1e-8);

                const double p = static_cast<double>(soll.p);
                s.TLV(p);
                ASSERT_EQ(s.fehler, 0);
                ASSERT_GT(s.T, 0);
                ASSERT_LE(s.T, Tc);
                EXPECT_LT(std::fabs(s.Q), 5e-5);
                const auto zurueck = gleichgewicht::Saettigung(gleichgewicht::Parameter(code, Tc, pc, omega, s.T), pc);
                EXPECT_LT(std::fabs(zurueck.p / p - 1), 1e-9) << s.T << " " << T;
            }
        }
    }
}

// van der Waals close to 0.3 Tc (p(LV) 1.2102291 kPa at 127.53 K): the
// temperature of the equal areas, not one 0.02 K above it, so that p(LV)
// there is the pressure given.
TEST(Saettigung, VanDerWaalsAtLowReducedTemperature) {
    Substanz(2);
    Saettigung s;
    s.TLV(1.2102);
    EXPECT_EQ(s.fehler, 0);
    EXPECT_NEAR(s.T, 127.529726, 1e-6);
    Saettigung zurueck;
    zurueck.pLV(s.T);
    EXPECT_NEAR(zurueck.p, 1.2102, 1e-9 * 1.2102);
}
