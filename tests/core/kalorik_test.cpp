/*
 * Checks the caloric functions in layers: the ideal-gas part against numerical integrals of cp,
 * the single-phase functions against ideal gas plus residual part, and the saturation pairs
 * against single-phase results at the two saturated volumes. Inputs travel partly through globals:
 * a test first fills AktStoff, Modell and Bezug, then calls Rechne of a small wrapper that keeps
 * the outputs. Volumes come from Eos.vLoesung, which later calls refill, so they are copied out
 * first. The remaining tests cover failures: which outputs stay untouched, and that an overflow
 * raises the error flag.
 */
#include "core/kalorik.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/calcfault.h"
#include "core/eos.h"
#include "core/residual.h"
#include "core/saettigung.h"
#include "core/state.h"
#include "core/waermekapazitaet.h"
#include "eos_fixture.h"
#include "kalorik_fixture.h"

using namespace qirv;
using namespace qirv::test;

namespace {

// The outputs start at -1 and the flag at 9, so a test can tell a value the call wrote from one it
// left alone.
struct Kalorik {
    double h = -1, u = -1, s = -1, g = -1, a = -1, cp = -1, cv = -1, cpId = -1, eH = -1, eU = -1, w = -1;
    int fehler = 9;
    // The caller supplies v and with it the root: v has to belong to T, p and the phase row (0
    // liquid, 1 vapour).
    void Rechne(double T, double p, double v, int Zeile) {
        CalcThermoFunktionen(T, p, v, Zeile, h, u, s, g, a, cp, cv, cpId, eH, eU, w, fehler);
    }
};

// Takes T alone; the pressure and both volumes are found inside the call. The suffixes L and V are
// the saturated liquid and vapour.
struct Koexistenz {
    double hL = -1, hV = -1, uL = -1, uV = -1, sL = -1, sV = -1, gL = -1, gV = -1, aL = -1, aV = -1;
    double eHL = -1, eHV = -1, eUL = -1, eUV = -1, cpL = -1, cpV = -1, cvL = -1, cvV = -1;
    int fehler = 9;
    void Rechne(double T) {
        CalcKoexistenzFunktionen(T, hL, hV, uL, uV, sL, sV, gL, gV, aL, aV, eHL, eHV, eUL, eUV, cpL, cpV, cvL, cvV,
                                 fehler);
    }
};

// Unlike the two wrappers above, the outputs start at 0, so a test for untouched outputs has to
// preset them.
struct Ideal {
    double h = 0, s = 0, cp = 0;
    int fehler = 9;
    void Rechne(double T, double p) { CalcIdealgasFunktionen(T, p, h, s, cp, fehler); }
};

// Besides returning the pressure, the call leaves the saturated volumes in Eos.vLoesung, [0]
// liquid and [2] vapour, which several tests read right after it. The error flag is not passed on,
// so T must have a saturation state.
double SaettigungsDruck(double T) {
    double Q, Ao, Au;
    int f = 0;
    return pLV_CEOS(T, Q, Ao, Au, f);
}

// Simpson integral of f over [a, b].
template <class F>
double Integral(F f, double a, double b) {
    // Simpson's rule needs an even number of steps; the weights then run 1, 4, 2, ..., 4, 1. From
    // 250 to 420 the step is 0.085 K.
    const int n = 2000;
    const double h = (b - a) / n;
    double sum = f(a) + f(b);
    for (int i = 1; i < n; ++i) sum += f(a + i * h) * (i % 2 ? 4 : 2);
    return sum * h / 3;
}

}  // namespace

TEST(Idealgas, UserReferenceStateGivesZeroAtToAndPo) {
    ButanCp();
    Bezug.NormierungsCode = 1;
    Bezug.To = 298.15f;
    for (float po : {101.325f, 0.0f}) {  // po 0 means 101.325
        Bezug.po = po;
        Ideal id;
        // In the first pass p is the same 32-bit value as po, so ln(p/po) is exactly 0. For po = 0
        // the double 101.325 is needed: 101.325f lies 3e-6 lower and would shift s by about
        // 2.5e-7, far over the tolerance.
        id.Rechne(Bezug.To, po == 0 ? 101.325 : po);
        EXPECT_EQ(id.fehler, 0);
        EXPECT_NEAR(id.h, 0, 1e-9);
        EXPECT_NEAR(id.s, 0, 1e-12);
        // The substitute 101.325 is used inside the calculation but not stored: po still reads 0
        // afterwards.
        EXPECT_EQ(Bezug.po, po);
    }
    Bezug.hRef = 100;
    Bezug.sRef = 2;
    Ideal id;
    id.Rechne(Bezug.To, Bezug.po);
    EXPECT_NEAR(id.h, 100, 1e-9);
    EXPECT_NEAR(id.s, 2, 1e-12);
}

TEST(Idealgas, PolynomialFormsAgreeWithTheIntegralOfCp) {
    Modell.cpIdGTyp = 1;
    Bezug.NormierungsCode = 1;
    Bezug.To = 250;
    Bezug.po = 100;
    struct Form {
        // K[0] stays 0 in these forms; the coefficients A to E sit in K[1] to K[5].
        std::array<float, 6> K;
    } formen[] = {
        {{0, 9.487f, 0.3313f, -1.108e-4f, -2.822e-9f, 0.5f * 1e-10f}},  // E T^4 (|E| < 1)
        {{0, 30.0f, 0.05f, 1e-5f, -2e-9f, -2.0e5f}},                      // E / T^2
        {{0, 0.0f, 25.0f, 0.08f, -2e-5f, -1.5e5f}},                       // A = 0: B + C T + D T^2 + E / T^2
    };
    for (const auto& f : formen) {
        AktStoff.cpIdGPoly.K = f.K;
        const double T = 420, p = 700;
        Ideal id;
        id.Rechne(T, p);
        EXPECT_EQ(id.fehler, 0);
        int fc = 0;
        // The integrand is the program's own cp, so the test ties the closed forms of h and s to
        // cpIdealgas; it does not check the coefficients themselves.
        auto cpT = [&](double t) { return static_cast<double>(cpIdealgas(t, 1, fc)); };
        EXPECT_NEAR(id.cp, cpT(T), 1e-12);
        // The integral starts at To = 250, where h and s equal hRef and sRef; nothing is added
        // here, so both have to be 0.
        EXPECT_NEAR(id.h, Integral(cpT, 250, T), 1e-4);
        // The pressure term is R ln(700/100), about 16.2 kJ/(kmol K).
        EXPECT_NEAR(id.s, Integral([&](double t) { return cpT(t) / t; }, 250, T) - R * std::log(p / 100), 1e-7);
    }
}

TEST(Idealgas, SinhCoshForm) {
    // Type 2 takes its coefficients from cpIdGSinh instead of cpIdGPoly.
    Modell.cpIdGTyp = 2;
    AktStoff.cpIdGSinh.K = {0, 71.34f, 243.0f, 1630.0f, 150.33f, 730.42f};  // n-butane, kJ/(kmol K)
    Bezug.To = 298.15f;
    Bezug.po = 0;
    const double T = 400, p = 300;
    Ideal id;
    id.Rechne(T, p);
    EXPECT_EQ(id.fehler, 0);
    int fc = 0;
    auto cpT = [&](double t) { return static_cast<double>(cpIdealgas(t, 2, fc)); };
    // The lower limit must be the 32-bit To. The double 298.15 is 6e-6 K higher, which at a cp
    // near 100 changes h by 6e-4, more than the tolerance.
    EXPECT_NEAR(id.h, Integral(cpT, 298.15f, T), 1e-4);
    EXPECT_NEAR(id.s, Integral([&](double t) { return cpT(t) / t; }, 298.15f, T) - R * std::log(p / 101.325), 1e-7);
    // Refused at and below 0.1 K: nothing written.
    Ideal kalt;
    // Preset to 5 because a fresh Ideal holds 0, and a call that cleared the outputs would then
    // look like one that left them alone.
    kalt.h = kalt.s = 5;
    kalt.Rechne(0.1, p);
    EXPECT_EQ(kalt.fehler, Wahr);
    EXPECT_EQ(kalt.h, 5);
    EXPECT_EQ(kalt.s, 5);
    // Overflow of the exponentials at low T is a failure, not an infinity.
    kalt.Rechne(1.0, p);
    EXPECT_EQ(kalt.fehler, Wahr);
    // This asks for a finite h, not for an untouched one.
    EXPECT_TRUE(std::isfinite(kalt.h));
}

TEST(Idealgas, FormationNormalisations) {
    ButanCp();
    AktStoff.dHBildung = -125790;
    AktStoff.dGBildung = -16570;
    AktStoff.S0IdGas = 310.23f;
    // Deliberately not the standard state: the checks further down show that the call itself
    // replaced To and po.
    Bezug.To = 350;
    Bezug.po = 500;
    Bezug.NormierungsCode = 2;
    Ideal id;
    id.Rechne(298.15f, 101.325f);  // the reference state as the 32-bit values written
    EXPECT_NEAR(id.h, -125790, 1e-6);
    EXPECT_NEAR(id.s, 310.23f, 1e-9);
    EXPECT_EQ(Bezug.To, 298.15f);
    EXPECT_EQ(Bezug.po, 101.325f);
    Bezug.NormierungsCode = 10;
    id.Rechne(298.15f, 101.325f);
    // Code 10 sets s so that h - T s gives dGBildung at the reference state: -109220 / 298.15 =
    // -366.33. The divisor is the double 298.15; the 32-bit To would move s by about 7.5e-6.
    EXPECT_NEAR(id.s, (-125790.0 + 16570.0) / 298.15, 1e-9);
}

TEST(Idealgas, WithoutModelOnlyTheReferenceValues) {
    Modell.cpIdGTyp = 0;
    Bezug.hRef = 10;
    Bezug.sRef = 1;
    Ideal a, b;
    a.Rechne(350, 100);
    b.Rechne(350, 1000);
    // A missing cp model is a valid case, not an error: h keeps hRef although T is 350.
    EXPECT_EQ(a.fehler, 0);
    EXPECT_EQ(a.h, 10);
    EXPECT_EQ(a.s, 1);
    EXPECT_EQ(b.s, 1);  // no pressure term without a model
    EXPECT_EQ(a.cp, 0);
}

TEST(ThermoFunktionen, StateAndAmbientAndSaturationLeftBehind) {
    Substanz(6);
    ButanCp();
    const double T = 350, pLV = SaettigungsDruck(T);
    // Ten per cent below the saturation pressure the vapour is stable, ten per cent above it the
    // liquid.
    for (auto [p, Zeile] : {std::pair{0.9 * pLV, 1}, std::pair{1.1 * pLV, 0}}) {
        // The solver works with the parameters of T left in Eos, so they have to be calculated
        // first.
        CalcEOSParameter(T);
        int n = 0, f = 0;
        SolveCubicEOS(T, p, n, f);
        const double v = Zeile == 0 ? Eos.vLoesung[0] : Eos.vLoesung[2];
        Kalorik k;
        k.Rechne(T, p, v, Zeile);
        EXPECT_EQ(k.fehler, 0);
        // The parts as the residual functions and the ideal gas give them.
        AblTabelle Abl{};
        Abl2Tabelle Abl2{};
        ResTabelle Res{};
        // Columns 3 and 4 hold the residual s and h divided by R. Columns 8, 9 and 10 (cv, cp, w)
        // are passed through as they are, hence the exact comparisons below.
        CalcResidualFunktionen(Zeile, T, p, v, Abl, Abl2, Res);
        Ideal id;
        id.Rechne(T, p);
        EXPECT_NEAR(k.h, id.h + R * Res[Zeile][4], 1e-9);
        EXPECT_NEAR(k.s, id.s + R * Res[Zeile][3], 1e-12);
        // kPa m^3/kmol is kJ/kmol, so p v needs no conversion factor.
        EXPECT_NEAR(k.u, k.h - p * v, 1e-9);
        EXPECT_NEAR(k.g, k.h - T * k.s, 1e-9);
        EXPECT_NEAR(k.a, k.g - p * v, 1e-9);
        EXPECT_EQ(k.cp, Res[Zeile][9]);
        EXPECT_EQ(k.cv, Res[Zeile][8]);
        EXPECT_EQ(k.w, Res[Zeile][10]);
        EXPECT_NEAR(k.cpId, id.cp, 1e-12);
        EXPECT_GT(k.w, 0);
        // The parameters of T and the saturated volumes at T are left behind.
        const double vl = Eos.vLoesung[0], vg = Eos.vLoesung[2];
        // This refills Eos.vLoesung, so vl and vg had to be copied before. Bit-exact equality
        // shows that the volumes left there were those of saturation at T, not the roots at p.
        SaettigungsDruck(T);
        EXPECT_EQ(vl, Eos.vLoesung[0]);
        EXPECT_EQ(vg, Eos.vLoesung[2]);
    }
}

TEST(ThermoFunktionen, ExergiesVanishAtTheAmbientState) {
    for (int code : {0, 6, 16}) {
        Substanz(code);
        ButanCp();
        Bezug.Tu = 320;
        Bezug.pu = 150;  // vapour at 320 K
        // The volume must be the same root the ambient calculation uses; another one would leave a
        // difference in h and s and the exergy would not vanish.
        const double v = Volumen(Bezug.Tu, Bezug.pu, 1);
        Kalorik k;
        k.Rechne(Bezug.Tu, Bezug.pu, v, 1);
        EXPECT_EQ(k.fehler, 0);
        EXPECT_NEAR(k.eH, 0, 1e-8) << code;
        EXPECT_NEAR(k.eU, 0, 1e-8) << code;
        // Another state has a positive exergy.
        Kalorik heiss;
        // Same pressure, higher T: the exergy is roughly the integral of cp (1 - Tu/T), whose
        // factor is 1 - 320/450 = 0.29 at the upper end.
        heiss.Rechne(450, 150, Volumen(450, 150, 1), 1);
        EXPECT_GT(heiss.eH, 0);
    }
}

TEST(ThermoFunktionen, FailuresOfTheIdealGasPartAndOfTheAmbientState) {
    Substanz(6);
    Modell.cpIdGTyp = 2;
    AktStoff.cpIdGSinh.K = {0, 71.34f, 243.0f, 1630.0f, 150.33f, 730.42f};
    Kalorik k;
    k.Rechne(0.05, 1, 1, 1);  // sinh/cosh form refuses T <= 0.1 K
    EXPECT_EQ(k.fehler, Wahr);
    EXPECT_EQ(k.h, -1);
    EXPECT_EQ(k.eH, -1);
    // cpId is written even though the ideal-gas part fails, so after an error it may hold a new
    // value.
    EXPECT_NE(k.cpId, -1);

    ButanCp();
    Bezug.pu = 0;  // no ambient solution
    Kalorik u;
    // 9.0 is a plausible vapour volume, since R T/p = 9.70, so the ambient state alone causes the
    // failure.
    u.Rechne(350, 300, 9.0, 1);
    EXPECT_EQ(u.fehler, Wahr);
    // The flag does not mean that nothing was written: the functions of the state itself stand,
    // only the exergies are missing.
    EXPECT_NE(u.h, -1);
    EXPECT_EQ(u.eH, -1);
    EXPECT_EQ(u.eU, -1);
}

// At extreme pressures a value can overflow (the exergy term pu (v - vu) of a
// gas at p = 1e-303, the volume work at 1e308): that is a failure, not a result.
TEST(ThermoFunktionen, NoInfiniteValueWithoutTheErrorFlag) {
    // Ideal gas, Peng-Robinson and the virial equation: Volumen gets v from the virial form or
    // from the cubic, depending on the model.
    for (int code : {0, 6, 16}) {
        Substanz(code);
        ButanCp();
        for (double p : {1e-303, 1e-300, 1e308}) {
            for (double T : {350.0, 1000.0, 1e5}) {
                for (int Zeile : {0, 1}) {
                    SCOPED_TRACE(testing::Message() << code << " " << p << " " << T << " " << Zeile);
                    double v = 0;
                    try {
                        v = Volumen(T, p, Zeile);
                    } catch (const CalcFault&) {
                        continue;  // the cubic has no root there
                    }
                    Kalorik k;
                    k.Rechne(T, p, v, Zeile);
                    if (k.fehler != 0) continue;
                    for (double x : {k.h, k.u, k.s, k.g, k.a, k.cp, k.cv, k.cpId, k.eH, k.eU, k.w})
                        EXPECT_TRUE(std::isfinite(x));
                }
            }
        }
    }
    Substanz(0);
    ButanCp();
    Kalorik k;
    // v is about 2.9e306, still finite, but a pu above some 62 kPa takes pu v past 1.8e308. At p =
    // 1e-300 the product would still fit.
    k.Rechne(350, 1e-303, R * 350 / 1e-303, 1);
    EXPECT_EQ(k.fehler, Wahr);
}

TEST(Koexistenz, GibbsEnergiesAgreeOnTheSaturationCurve) {
    LempeJiTestAnschluss lj;
    for (int code : {2, 4, 5, 6, 7}) {
        Substanz(code);
        ButanCp();
        for (double Tr : {0.6, 0.8, 0.95}) {
            Koexistenz k;
            k.Rechne(Tr * ButanTc);
            ASSERT_EQ(k.fehler, 0) << code << " " << Tr;
            // Equal g is as good as the solved saturation pressure. Scaling by the enthalpy of
            // evaporation keeps the limit fair: 20000 kJ/kmol allows 4, and near Tc the limit
            // shrinks with it.
            EXPECT_NEAR(k.gL, k.gV, 2e-4 * std::fabs(k.hV - k.hL)) << code << " " << Tr;
            EXPECT_GT(k.hV, k.hL);
            EXPECT_GT(k.sV, k.sL);
            EXPECT_GT(k.cpL, k.cvL);
            EXPECT_GT(k.cvL, 0);
            // The same values as the single-phase functions of both saturated states.
            const double T = Tr * ButanTc, p = SaettigungsDruck(T);
            const double vL = Eos.vLoesung[0], vV = Eos.vLoesung[2];
            Kalorik l, v;
            l.Rechne(T, p, vL, 0);
            v.Rechne(T, p, vV, 1);
            EXPECT_NEAR(k.hL, l.h, 1e-6);
            EXPECT_NEAR(k.sV, v.s, 1e-9);
            EXPECT_NEAR(k.eHL, l.eH, 1e-6);  // ambient vapour for both
            EXPECT_NEAR(k.eUV, v.eU, 1e-6);
        }
    }
}

TEST(Koexistenz, AtTheCriticalPointBothPhasesAreEqual) {
    Substanz(6);
    ButanCp();
    Koexistenz k;
    k.Rechne(ButanTc);
    EXPECT_EQ(k.fehler, 0);
    // Exact equality, not a tolerance: the two phases must come from the same volume. cp and cv
    // are not compared, since cp diverges at a critical point.
    EXPECT_EQ(k.hL, k.hV);
    EXPECT_EQ(k.sL, k.sV);
    EXPECT_EQ(k.gL, k.gV);
    EXPECT_EQ(k.uL, k.uV);
    EXPECT_EQ(k.eHL, k.eHV);
    EXPECT_EQ(k.eUL, k.eUV);
}

// An acentric factor far outside any substance's makes the temperature
// derivatives overflow: no infinite value comes back without the flag.
TEST(Koexistenz, NoInfiniteValueWithoutTheErrorFlag) {
    Substanz(6, 37, 2.2, 2.0044444444444443e+74);
    ButanCp();
    for (double T : {37.0, 30.0}) {
        Koexistenz k;
        k.Rechne(T);
        if (k.fehler != 0) continue;
        for (double x : {k.hL, k.hV, k.uL, k.uV, k.sL, k.sV, k.gL, k.gV, k.aL, k.aV, k.eHL, k.eHV, k.eUL, k.eUV,
                         k.cpL, k.cpV, k.cvL, k.cvV})
            EXPECT_TRUE(std::isfinite(x)) << T;
    }
}

TEST(Koexistenz, AmbientLiquidAndSaturationFailure) {
    Substanz(6);
    ButanCp();
    // Ambient state in the liquid: both phases are compared with it.
    Bezug.Tu = 300;
    // Far above the vapour pressure of n-butane at 300 K, about 260 kPa, so the ambient state is
    // clearly liquid.
    Bezug.pu = 2000;
    const double T = 380, p = SaettigungsDruck(T);
    const double vL = Eos.vLoesung[0], vV = Eos.vLoesung[2];
    Koexistenz k;
    k.Rechne(T);
    EXPECT_EQ(k.fehler, 0);
    Kalorik l, v;
    l.Rechne(T, p, vL, 0);
    v.Rechne(T, p, vV, 1);
    EXPECT_NEAR(k.eHV, v.eH, 1e-6);
    EXPECT_NEAR(k.eHL, l.eH, 1e-6);

    // Above Tc the saturation fails: all outputs untouched.
    Koexistenz f;
    f.Rechne(ButanTc + 1);
    EXPECT_EQ(f.fehler, Wahr);
    EXPECT_EQ(f.hL, -1);
    EXPECT_EQ(f.cvV, -1);
    EXPECT_EQ(f.eUV, -1);
}
