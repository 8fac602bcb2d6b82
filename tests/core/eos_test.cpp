/*
 * Checks the equation-of-state code along its calculation path: constants from the critical data,
 * A, B, C, D at a temperature, the volume roots, the phases at T and p, then the ways back to p(T,
 * v) and T(p, rho). The stages hand their results on through the globals Eos, Modell and AktStoff,
 * so a test loads a substance with Substanz, or sets the globals by hand, before it calls a later
 * stage. CalcEOSParameter has to run before SolveCubicEOS, while p_EOS sets the parameters for its
 * own temperature. Odd start values such as 7, 42 or 123 show whether a call wrote a field.
 */
#include "core/eos.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/calcfault.h"
#include "core/saettigung.h"
#include "core/state.h"
#include "core/virial.h"
#include "eos_fixture.h"
#include "platform/scripted.h"

using namespace qirv;
using namespace qirv::test;

namespace {

// The Peng-Robinson terms are c = (1 - sqrt 2) b and d = (1 + sqrt 2) b.
const double Wurzel2 = std::sqrt(2.0);

// Sets EOSPar so that CalcEOSParameter gives exactly A, B, C, D (power law, exponent 0).
void KonstanteParameter(double A, double B, double C, double D) {
    // Only column 0 is written below. The exponents in column 1 must be 0 from this clearing, or
    // the parameters would change with T.
    LoescheEOSBlock();
    Eos.AlphaTyp = 1;
    Eos.EOSPar[0][0] = A;
    Eos.EOSPar[1][0] = B;
    Eos.EOSPar[2][0] = C;
    Eos.EOSPar[3][0] = D;
    Modell.EOSTyp = 2;
    // With the flag set, CalcEOS_Tp would take the vapour-only way and never look at the cubic.
    Modell.NurVPhase = false;
}

// A, C, D (for given B, T, p) whose cubic in v has the roots r1, r2, r3.
void ParameterFuerWurzeln(double r1, double r2, double r3, double B, double T, double p) {
    // Multiplied out and divided by p, the equation reads (v - u)(v^2 + s v + P) + (A/p)(v - B) =
    // 0 with s = C + D and P = C D. Its coefficients are matched below with those of (v - r1)(v -
    // r2)(v - r3).
    const double u = R * T / p + B;
    const double a2 = -(r1 + r2 + r3), a1 = r1 * r2 + r1 * r3 + r2 * r3, a0 = -r1 * r2 * r3;
    const double s = a2 + u;
    // The linear term gives A/p = a1 - P + s u. Put into the constant term, it leaves P as the one
    // unknown. The divisor B - u is -R T / p and so not 0 for a finite state.
    const double P = (a0 + B * a1 + B * s * u) / (B - u);
    const double A = p * (a1 - P + s * u);
    // C and D are the two numbers with sum s and product P, so s^2 must not be below 4 P. For the
    // roots 0.05, 0.2, 2.0 with B = 0.1, 300 K and 1000 kPa: s = 0.344, P = -0.0482, hence C =
    // -0.107 and D = 0.451.
    const double w = std::sqrt(s * s - 4 * P);
    KonstanteParameter(A, B, (s - w) / 2, (s + w) / 2);
    // SolveCubicEOS is called straight after this helper, so A to D must already be in Eos for
    // this T.
    CalcEOSParameter(T);
}

// Holds the output arguments of one CalcEOS_Tp call. The defaults are known, so a test can tell an
// output that was left alone from one that was set; a fresh object per state keeps old results
// out.
struct Zustand {
    int gebiet = 0, n = 0;
    bool L = false, V = false, fehler = false;
    double rhoV = 0, rhoL = 0, vV = 0, vL = 0, Q = 0, Ao = 0, Au = 0;
    std::string text;
    // The flags go liquid first, the densities and volumes vapour first. All are plain references
    // of the same types, so a swapped pair would still compile.
    void Rechne(double T, double p) { CalcEOS_Tp(T, p, gebiet, L, V, rhoV, rhoL, vV, vL, n, Q, Ao, Au, text, fehler); }
};

// Returns only the pressure, but the call also leaves the volume roots at saturation in
// Eos.vLoesung, which TwoPhaseStateGivesTheSaturationTemperature reads afterwards.
double SaettigungsDruck(double T) {
    double Q, Ao, Au;
    int f = 0;
    return pLV_CEOS(T, Q, Ao, Au, f);
}

}  // namespace

// ---------------------------------------------------------------- constants

TEST(EOSKonstanten, ClosedFormsGiveTheCriticalPointConstants) {
    // For Redlich-Kwong the closed forms are 1 / (9 (2^(1/3) - 1)) = 0.42748 and (2^(1/3) - 1) / 3
    // = 0.08664. The tolerance of 1e-10 would reject constants rounded to five digits.
    const auto& K = EOSKonstanten();
    EXPECT_NEAR(K.OmegaA_RK, 0.4274802335, 1e-10);
    EXPECT_NEAR(K.OmegaB_RK, 0.0866403500, 1e-10);
    EXPECT_NEAR(K.OmegaB_PR, 0.0777960739, 1e-10);
    EXPECT_NEAR(K.OmegaA_PR, 0.4572355289, 1e-10);
}

// Rows 0 to 3 of the matrix belong to A, B, C, D. Column 0 holds the coefficient, column 1 the
// exponent of T or, for alpha type 2, the slope m of the Soave form.
TEST(EOSKonstanten, EveryCodeFillsItsRowsOfTheMatrix) {
    platform::ScriptedServices svc;
    const double Tc = ButanTc, pc = Butanpc, w = ButanOmega;
    const auto& K = EOSKonstanten();
    const double b_vdW = R * Tc / (8 * pc);
    const double b_RK = K.OmegaB_RK * R * Tc / pc;
    const double b_PR = K.OmegaB_PR * R * Tc / pc;
    struct Fall {
        int code;
        double a, n, b, c, d;
        int alpha;
        double z;  // critical compressibility of vkritCalc, 0 for none
    } faelle[] = {
        {2, 27.0 / 64 * R * R * Tc * Tc / pc, 0, b_vdW, 0, 0, 1, 3.0 / 8},
        {3, 27.0 / 64 * R * R * Tc * Tc * Tc / pc, -1, b_vdW, 0, 0, 1, 3.0 / 8},
        {4, K.OmegaA_RK * R * R * std::pow(Tc, 2.5) / pc, -0.5, b_RK, 0, b_RK, 1, 1.0 / 3},
        {5, K.OmegaA_RK * R * R * Tc * Tc / pc, 0.48 + 1.574 * w - 0.176 * w * w, b_RK, 0, b_RK, 2, 1.0 / 3},
        {6, K.OmegaA_PR * R * R * Tc * Tc / pc, 0.37464 + 1.54226 * w - 0.26992 * w * w, b_PR,
         (1 - Wurzel2) * b_PR, (1 + Wurzel2) * b_PR, 2, 0.3074},
    };
    for (const auto& f : faelle) {
        // Codes 11 to 15 take the same constants as 2 to 6, so one row of the table serves both: 6
        // and 15 share the Peng-Robinson values.
        for (int code : {f.code, f.code + 9}) {  // the cubic form and its virial form
            SCOPED_TRACE(code);
            Eos.EOSPar[2][3] = 99;  // every other cell is cleared
            ASSERT_EQ(Substanz(code), 0);
            const auto& P = Eos.EOSPar;
            // The tolerance is relative because a differs widely in size: that of code 3 is Tc
            // times that of code 2. The co-volume terms are small numbers of similar size and get
            // an absolute one.
            EXPECT_NEAR(P[0][0], f.a, 1e-12 * f.a);
            EXPECT_DOUBLE_EQ(P[0][1], f.n);
            EXPECT_NEAR(P[1][0], f.b, 1e-15);
            EXPECT_NEAR(P[2][0], f.c, 1e-15);
            EXPECT_NEAR(P[3][0], f.d, 1e-15);
            EXPECT_EQ(P[2][3], 0);
            EXPECT_EQ(Eos.AlphaTyp, f.alpha);
            if (code < 10) {
                EXPECT_NEAR(Eos.vkritCalc, f.z * R * Tc / pc, 1e-15);
                EXPECT_NEAR(Eos.rhokritCalc, ButanM / Eos.vkritCalc, 1e-9);
            } else {  // vapour-only: no critical volume
                EXPECT_EQ(Eos.vkritCalc, 0);
                EXPECT_EQ(Eos.rhokritCalc, 0);
            }
        }
    }
    EXPECT_TRUE(svc.msg.shown.empty());
}

// With c + d = 2 b these relations turn (v + c)(v + d) into the usual Peng-Robinson denominator
// v^2 + 2 b v - b^2.
TEST(EOSKonstanten, PengRobinsonTermsCAndD) {
    Substanz(6);
    const double b = Eos.EOSPar[1][0], c = Eos.EOSPar[2][0], d = Eos.EOSPar[3][0];
    EXPECT_NEAR(d - c, 2 * Wurzel2 * b, 1e-15);
    EXPECT_NEAR(c * d, -b * b, 1e-17);
}

TEST(EOSKonstanten, IdealGasAndCodesWithoutConstants) {
    // Ideal gas: R Tc / pc unless the model is vapour-only.
    Substanz(0);
    EXPECT_EQ(Eos.vkritCalc, 0);
    EXPECT_EQ(Eos.rhokritCalc, 0);
    // The flag is cleared by hand and CalcEOSKonstanten called directly, since going through
    // Substanz again would load the model anew.
    Modell.NurVPhase = false;
    int f = 7;
    CalcEOSKonstanten(0, f);
    EXPECT_EQ(f, 0);
    EXPECT_NEAR(Eos.vkritCalc, R * ButanTc / Butanpc, 1e-15);
    EXPECT_NEAR(Eos.rhokritCalc, ButanM * Butanpc / (R * ButanTc), 1e-9);

    // 10 and 16 leave a cleared matrix; 1 leaves it untouched.
    for (int code : {9, 10, 16}) {
        // One cell in column 0 and one outside it are marked, so a clearing of only the
        // coefficients would be noticed.
        Eos.EOSPar[1][0] = 0.5;
        Eos.EOSPar[1][2] = 1.5;
        Substanz(code);
        EXPECT_EQ(Eos.EOSPar[1][0], 0) << code;
        EXPECT_EQ(Eos.EOSPar[1][2], 0) << code;
        EXPECT_EQ(Eos.vkritCalc, 0);
    }
    Eos.EOSPar[1][0] = 0.5;
    // Starts at 2 so that the reset to 1 is visible although the matrix keeps its mark.
    Eos.AlphaTyp = 2;
    Substanz(1);
    EXPECT_EQ(Eos.EOSPar[1][0], 0.5);
    EXPECT_EQ(Eos.AlphaTyp, 1);
}

TEST(EOSKonstanten, MissingCriticalDataChangesNothing) {
    // The third pair is positive but tiny: the check is against a small limit, not against 0.
    for (auto [Tc, pc] : {std::pair{0.0, 3796.0}, std::pair{425.1, 0.0}, std::pair{1e-4, 1e-4}}) {
        Eos.EOSPar[0][0] = 5;
        Eos.vkritCalc = 0.25;
        Eos.AlphaTyp = 2;
        AktStoff.Tkrit = Tc;
        AktStoff.pkrit = pc;
        int fehler = 42;
        CalcEOSKonstanten(6, fehler);
        // Not even the error variable is written, so a caller cannot learn from it that the
        // constants are still those of an earlier substance.
        EXPECT_EQ(fehler, 42);
        EXPECT_EQ(Eos.EOSPar[0][0], 5);
        EXPECT_EQ(Eos.vkritCalc, 0.25);
        EXPECT_EQ(Eos.AlphaTyp, 2);
    }
}

TEST(EOSKonstanten, LempeJiFromTheExchangeParameters) {
    // The exchange is connected as long as this object lives. Without it codes 7 and 8 end with
    // error 3.
    LempeJiTestAnschluss anschluss;
    LempeJiTestPar = {0, 0.05, 0.30, 0.60, 0.05, 0.01};
    for (int code : {7, 8}) {
        ASSERT_EQ(Substanz(code), 0);
        const auto& P = AktStoff.LempeJiPar;
        // With z = 0.30 from index 2 the coefficients of the cubic are 1 - 3 z = 0.1, 3 z^2 = 0.27
        // and -z^3 = -0.027.
        EXPECT_NEAR(P[7], 0.09370, 5e-6);  // real root of x^3 + 0.1 x^2 + 0.27 x - 0.027
        const double x = P[7];
        EXPECT_NEAR(x * x * x + 0.1 * x * x + 0.27 * x - 0.027, 0, 1e-14);
        // This is 1 + (1 - 3 z) / P[7] = 1 + 0.1 / 0.0937, the factor that later ties C and D to
        // B.
        EXPECT_NEAR(P[8], 2.0672, 5e-5);
        EXPECT_NEAR(P[6], 0.50000, 5e-6);
        // Slot 0 goes in as 0 and is filled with the value of A at Tc. The Lempe-Ji models take it
        // from here, not from the matrix.
        EXPECT_NEAR(P[0], P[6] * R * R * ButanTc * ButanTc / Butanpc, 1e-9);
        EXPECT_NEAR(Eos.vkritCalc, 0.3 * R * ButanTc / Butanpc, 1e-15);
        EXPECT_EQ(Eos.EOSPar[0][0], 0);  // the matrix stays cleared
    }
}

TEST(EOSKonstanten, WithoutAnExchangeLempeJiFailsWithTheConstantsMessage) {
    platform::ScriptedServices svc;
    // The failure comes after the critical volume is reset and before the density is written, so
    // this mark survives while vkritCalc becomes 0.
    Eos.rhokritCalc = 123;
    for (int code : {7, 8}) {
        svc.msg.shown.clear();
        EXPECT_EQ(Substanz(code), 3) << code;
        EXPECT_EQ(Eos.vkritCalc, 0) << code;
        EXPECT_EQ(Eos.rhokritCalc, 123) << code;
        ASSERT_EQ(svc.msg.shown.size(), 1u) << code;
        EXPECT_EQ(svc.msg.shown[0].text, "Fehler bei der EOS-Parameterberechnung (Lempe-Ji-Modell)");
    }
}

TEST(EOSKonstanten, RunTimeFailureGivesErrorOneAndMessage) {
    platform::ScriptedServices svc;
    LempeJiTestAnschluss anschluss;
    // z = 0: the cube root in the closed form gets a negative base.
    LempeJiTestPar = {0, 0.05, 0.0, 0.60, 0.05, 0.01};
    // A fault during the calculation gives 1 and a general message, unlike the missing exchange
    // with its 3 and its own text.
    EXPECT_EQ(Substanz(8), 1);
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].text, "Fehler bei der EOS-Parameterberechnung\n\n");
    EXPECT_EQ(svc.msg.shown[0].title, "Ausführung nicht möglich");
    EXPECT_EQ(svc.msg.shown[0].style, platform::vbCritical);
    // LempeJiTestPar is shared, and later tests such as AtTcTheAlphaFunctionsAreOne use it without
    // setting it, so z = 0 must not stay behind.
    LempeJiTestPar = {0, 0.05, 0.30, 0.60, 0.05, 0.01};
}

TEST(EOSKonstanten, VkritAusZ) {
    AktStoff.Tkrit = 500;
    AktStoff.pkrit = 5000;
    EXPECT_DOUBLE_EQ(VkritAusZ(0.25), 0.25 * R * 500 / 5000);
}

// ---------------------------------------------------- temperature functions

TEST(EOSParameter, AtTcTheAlphaFunctionsAreOne) {
    LempeJiTestAnschluss anschluss;
    // The power-law codes are left out because their factor T^n need not be 1 at Tc: code 4 gives
    // a / sqrt(Tc).
    for (int code : {5, 6, 7, 8}) {
        SCOPED_TRACE(code);
        Substanz(code);
        CalcEOSParameter(ButanTc);
        // Codes 7 and 8 keep their matrix cleared, so the reference value has to come from the
        // Lempe-Ji parameters.
        const double a = code >= 7 ? AktStoff.LempeJiPar[0] : Eos.EOSPar[0][0];
        EXPECT_NEAR(Eos.EOS_A, a, 1e-12 * a);
        if (code >= 7) {  // f = 1 for Lempe-Ji II at Tc as well
            EXPECT_NEAR(Eos.EOS_B, AktStoff.LempeJiPar[7] * R * ButanTc / Butanpc, 1e-15);
        }
    }
}

TEST(EOSParameter, PowerLawAndSoaveForm) {
    const double T = 300;
    Substanz(4);  // RK: a T^-0.5
    CalcEOSParameter(T);
    EXPECT_NEAR(Eos.EOS_A, Eos.EOSPar[0][0] / std::sqrt(T), 1e-9);
    EXPECT_EQ(Eos.EOS_B, Eos.EOSPar[1][0]);
    // For Redlich-Kwong C is 0 and D equals b, which makes the denominator v (v + b).
    EXPECT_EQ(Eos.EOS_D, Eos.EOSPar[1][0]);
    Substanz(6);  // PR: a (1 + m (1 - sqrt(T/Tc)))^2
    CalcEOSParameter(T);
    const double m = Eos.EOSPar[0][1];
    const double alpha = std::pow(1 + m * (1 - std::sqrt(T / ButanTc)), 2);
    EXPECT_NEAR(Eos.EOS_A, Eos.EOSPar[0][0] * alpha, 1e-9);
    EXPECT_EQ(Eos.EOS_C, Eos.EOSPar[2][0]);
}

TEST(EOSParameter, TemperatureBelowOneMicroKelvinLeavesTheParameters) {
    Substanz(6);
    // Loads valid values first. Temperatures below the limit leave them in place, so after such a
    // call Eos still describes 300 K.
    CalcEOSParameter(300);
    const double A = Eos.EOS_A, B = Eos.EOS_B;
    for (double T : {0.0, 1e-7, -5.0}) {
        CalcEOSParameter(T);
        EXPECT_EQ(Eos.EOS_A, A);
        EXPECT_EQ(Eos.EOS_B, B);
    }
}

TEST(EOSParameter, LempeJiAlphaSwitchesFormAboveTc) {
    LempeJiTestAnschluss anschluss;
    Substanz(7);
    const auto& P = AktStoff.LempeJiPar;
    // Repeats the formula independently of the code under test. The extra term has the factor 1 -
    // x and vanishes at Tc, so A passes from one form to the other without a jump.
    auto alpha = [&](double T, bool dreiKoeff) {
        const double x = std::pow(T / ButanTc, 0.75);
        double s = 1 + P[3] * (1 - x);
        if (dreiKoeff) s += (P[4] + P[5] * (1 - x)) * (1 - x) * (0.76528558 - x);
        return P[0] * s * s;
    };
    for (double T : {300.0, ButanTc - 0.01}) {
        CalcEOSParameter(T);
        EXPECT_NEAR(Eos.EOS_A, alpha(T, true), 1e-9);
    }
    // Even 0.01 K from Tc the forms can be told apart: with P[4] = 0.05 they differ by about 7e-4
    // in A, far more than the tolerance of 1e-9.
    CalcEOSParameter(ButanTc + 0.01);
    EXPECT_NEAR(Eos.EOS_A, alpha(ButanTc + 0.01, false), 1e-9);
    EXPECT_NE(alpha(500, true), alpha(500, false));
}

TEST(EOSParameter, LempeJiCoVolumeTermsAndTemperatureFactor) {
    LempeJiTestAnschluss anschluss;
    for (int code : {7, 8}) {
        Substanz(code);
        const auto& P = AktStoff.LempeJiPar;
        const double T = 300;
        CalcEOSParameter(T);
        const double bc = P[7] * R * ButanTc / Butanpc;
        // Only code 8 lets the co-volume vary with T. For P[1] = 0.05 and 300 K the factor is 1 -
        // 0.05 * 0.294^2 = 0.9957; code 7 stays at 1.
        const double f = code == 8 ? 1 - P[1] * std::pow(1 - T / ButanTc, 2) : 1;
        EXPECT_NEAR(Eos.EOS_B, f * bc, 1e-15) << code;
        // C and D are fixed by their sum and product. The product is negative here, so one of them
        // is negative.
        EXPECT_NEAR(Eos.EOS_C + Eos.EOS_D, P[8] * Eos.EOS_B, 1e-14);
        EXPECT_NEAR(Eos.EOS_C * Eos.EOS_D, -P[8] * Eos.EOS_B * Eos.EOS_B, 1e-15);
    }
}

TEST(EOSParameter, LempeJiParameterOutsideTheLempeJiModelsSetsOnlyA) {
    LempeJiTestAnschluss anschluss;
    Substanz(7);
    // The type is changed after the constants are loaded, so A can still be computed while B, C
    // and D must keep their marks.
    Modell.EOSTyp = 6;
    double A = 1, B = 2, C = 3, D = 4;
    CalcLempeJiParameter(298.15, AktStoff.LempeJiPar, A, B, C, D);
    EXPECT_NE(A, 1);
    EXPECT_EQ(B, 2);
    EXPECT_EQ(C, 3);
    EXPECT_EQ(D, 4);
}

// ------------------------------------------------------------- volume roots

TEST(SolveCubicEOS, ThreeRootsAscendingAndDroppedBelowTheCoVolume) {
    const double B = 0.1, T = 300, p = 1000;
    // v0 to v2 are the contents of the three slots, n the number of valid roots. When n drops to 1
    // the largest root is copied to slot 0 and the other slots keep their old roots, so readers
    // have to go by n.
    struct Fall {
        double r1, r2, r3;
        int n;
        double v0, v1, v2;
    } faelle[] = {
        {0.05, 0.2, 2.0, 3, 0.05, 0.2, 2.0},     // one below B: all three stay
        {-0.05, 0.2, 2.0, 3, -0.05, 0.2, 2.0},
        {-0.5, -0.2, 2.0, 1, 2.0, -0.2, 2.0},    // two below B: only the largest
        {0.15, 0.4, 1.2, 3, 0.15, 0.4, 1.2},
    };
    for (const auto& f : faelle) {
        ParameterFuerWurzeln(f.r1, f.r2, f.r3, B, T, p);
        int n = 0, fehler = 7;
        SolveCubicEOS(T, p, n, fehler);
        SCOPED_TRACE(f.r1);
        EXPECT_EQ(fehler, 0);
        EXPECT_EQ(n, f.n);
        EXPECT_NEAR(Eos.vLoesung[0], f.v0, 1e-9);
        EXPECT_NEAR(Eos.vLoesung[1], f.v1, 1e-9);
        EXPECT_NEAR(Eos.vLoesung[2], f.v2, 1e-9);
    }
}

TEST(SolveCubicEOS, OneRealRootLeavesTheMiddleSlot) {
    Substanz(6);
    const double T = 500, p = 5000;  // supercritical
    CalcEOSParameter(T);
    // With one real root slot 1 is not written and slot 2 is set to 0. The two marks tell these
    // cases apart.
    Eos.vLoesung[1] = 123;
    Eos.vLoesung[2] = 456;
    int n = 0, f = 0;
    SolveCubicEOS(T, p, n, f);
    EXPECT_EQ(n, 1);
    EXPECT_EQ(Eos.vLoesung[1], 123);
    EXPECT_EQ(Eos.vLoesung[2], 0);
    int fp = 0;
    // Putting the root back into the pressure equation checks it without a second cubic solver.
    EXPECT_NEAR(p_EOS(T, Eos.vLoesung[0], fp), p, 1e-7 * p);
}

TEST(SolveCubicEOS, LowPressureRootsStayAccurate) {
    // A vapour root many decades above the others must not swamp them. Each
    // root is as close as a few of its last digits allow: on the steep liquid
    // branch one digit of v moves the pressure by some 4e-10 kPa, and the
    // constants of the equation differ in their last digits with the compiler.
    Substanz(6);
    const double T = 0.35 * ButanTc;
    CalcEOSParameter(T);
    const double A = Eos.EOS_A, B = Eos.EOS_B, C = Eos.EOS_C, D = Eos.EOS_D;
    // At 1e-9 kPa and about 149 K the vapour root is near R T / p = 1.2e12, while the liquid root
    // is of the order of 0.1, some thirteen decades below.
    for (double p : {1e-2, 1e-5, 1e-9}) {
        int n = 0, f = 0;
        SolveCubicEOS(T, p, n, f);
        ASSERT_EQ(n, 3) << p;
        for (int i = 0; i < 3; ++i) {
            const double v = Eos.vLoesung[i];
            // The slope of the isotherm turns an error in v into one in p. The allowance is eight
            // rounding steps of v times this slope.
            const double dpdv = -R * T / ((v - B) * (v - B)) + A * (2 * v + C + D) / std::pow((v + C) * (v + D), 2);
            const double stellen = 8 * std::numeric_limits<double>::epsilon() * v * std::fabs(dpdv);
            int fp = 0;
            EXPECT_NEAR(p_EOS(T, v, fp), p, 1e-6 * p + stellen) << p << " root " << i;
        }
    }
}

TEST(SolveCubicEOS, PressureZeroIsAFaultForTheCaller) {
    Substanz(6);
    CalcEOSParameter(300);
    int n = 0, f = 0;
    // The solver reports this by exception and not through f, so whoever calls it directly has to
    // catch CalcFault. CalcEOS_Tp ends with its error flag for the same input.
    EXPECT_THROW(SolveCubicEOS(300, 0, n, f), CalcFault);
}

// ----------------------------------------------------------- state at T, p

TEST(CalcEOS_Tp, TextbookVolumesOfNButane) {
    // n-butane at 350 K and 945.73 kPa (three roots; cm^3/mol = 1e-3 m^3/kmol).
    struct Fall {
        int code;
        double vV, vL;
    } faelle[] = {{4, 2555, 133.3}, {5, 2520, 127.8}, {6, 2486, 112.6}, {2, 2667, 191.0}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.code);
        Substanz(f.code);
        Zustand z;
        z.Rechne(350, 945.73);
        EXPECT_FALSE(z.fehler);
        EXPECT_EQ(z.n, 3);
        EXPECT_EQ(z.text, "3 V-Lösungen der EOS");
        // Allows 0.1 % of the textbook value, about 2.5 for 2486, in line with its three or four
        // printed digits.
        EXPECT_NEAR(z.vV * 1000, f.vV, 1e-3 * f.vV);
        EXPECT_NEAR(z.vL * 1000, f.vL, 1e-3 * f.vL);
        EXPECT_NEAR(z.rhoV, ButanM / z.vV, 1e-9);
        EXPECT_NEAR(z.rhoL, ButanM / z.vL, 1e-9);
    }
}

TEST(CalcEOS_Tp, PhasesFollowTheEqualAreaQuotient) {
    Substanz(6);
    const double T = 350;
    const double pLV = SaettigungsDruck(T);
    struct Fall {
        double p;
        bool L, V;
    } faelle[] = {{0.98 * pLV, false, true}, {pLV, true, true}, {1.02 * pLV, true, false}};
    for (const auto& f : faelle) {
        Zustand z;
        z.Rechne(T, f.p);
        EXPECT_FALSE(z.fehler);
        ASSERT_EQ(z.n, 3) << f.p;
        EXPECT_EQ(z.L, f.L) << f.p;
        EXPECT_EQ(z.V, f.V) << f.p;
        // Q is 0 when the two areas cancel. Its sign picks the phase: positive below the
        // saturation pressure for vapour, negative above it for liquid.
        EXPECT_NEAR(z.Q, (z.Ao + z.Au) / (z.Ao - z.Au), 1e-12);
        if (f.L && !f.V) {
            EXPECT_LT(z.Q, 0);
        }
        if (f.V && !f.L) {
            EXPECT_GT(z.Q, 0);
        }
        EXPECT_EQ(Eos.PhasenGebiet, 0);
    }
}

TEST(CalcEOS_Tp, OneRootStatesAndRegions) {
    Substanz(6);
    const double Tc = ButanTc, pc = Butanpc;
    const double vk = Eos.vkritCalc;
    // Region 0 lies below both critical values, 1 above pc only, 2 above both, 3 above Tc only,
    // and 4 is the critical point. Outside region 0 both phase flags are set for the single root.
    struct Fall {
        double T, p;
        bool L, V;
        int gebiet;
        const char* text;
    } faelle[] = {
        {415, 3000, false, true, 0, "1 V-Lösung der EOS"},                 // vapour only
        {400, 3000, true, false, 0, "1 V-Lösung der EOS"},                 // liquid only
        {300, 5000, true, true, 1, "1 V-Lösung der EOS; überkritisch"},    // above pc
        {500, 5000, true, true, 2, "1 V-Lösung der EOS; überkritisch"},
        {500, 1000, true, true, 3, "1 V-Lösung der EOS; überkritisch"},
        {Tc, pc, true, true, 4, "1 V-Lösung der EOS; kritisch"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        Zustand z;
        // No region has the number -9, so a call that forgot to write the region would show.
        Eos.PhasenGebiet = -9;
        z.Rechne(f.T, f.p);
        EXPECT_FALSE(z.fehler);
        EXPECT_EQ(z.n, 1);
        EXPECT_EQ(z.L, f.L);
        EXPECT_EQ(z.V, f.V);
        EXPECT_EQ(Eos.PhasenGebiet, f.gebiet);
        EXPECT_EQ(z.text, f.text);
        if (f.V) {
            EXPECT_NEAR(z.rhoV, ButanM / z.vV, 1e-9);
        }
        if (f.L) {
            EXPECT_NEAR(z.rhoL, ButanM / z.vL, 1e-9);
        }
    }
    // At the critical point both phases are the one root near the critical volume.
    Zustand z;
    z.Rechne(Tc, pc);
    EXPECT_EQ(z.vV, z.vL);
    // Three roots meet at the critical point, where a rounding error enters v with its cube root:
    // 1e-16 becomes about 5e-6. Hence the wide tolerance.
    EXPECT_NEAR(z.vV, vk, 0.001);
}

TEST(CalcEOS_Tp, RegionStaysWhenPressureEqualsPcOnlyAsSingle) {
    Substanz(6);
    Eos.PhasenGebiet = 7;
    // Single precision steps by about 2.4e-4 near 3800, so a distance of 4e-6 is lost there. The
    // pressure then counts neither as below nor as above pc, and the old region remains.
    const double p = Butanpc * (1 - 1e-9);  // below pc, equal as a 32-bit float
    Zustand z;
    z.Rechne(400, p);
    EXPECT_EQ(Eos.PhasenGebiet, 7);
}

TEST(CalcEOS_Tp, VapourOnlyModels) {
    for (int code : {0, 13, 16}) {
        SCOPED_TRACE(code);
        Substanz(code);
        Eos.PhasenGebiet = 5;
        Zustand z;
        // The liquid values start at 9 to show that they are set to 0, not just skipped.
        z.rhoL = z.vL = 9;
        z.Rechne(300, 100);
        EXPECT_FALSE(z.fehler);
        EXPECT_EQ(z.text, "EOS nur für die V-Phase anwendbar!");
        EXPECT_FALSE(z.L);
        EXPECT_TRUE(z.V);
        const double B = code == 0 ? 0 : Eos.VirialB;
        // The volume follows directly as R T / p + B, here about 24.9 plus a correction that is 0
        // for the ideal gas.
        EXPECT_NEAR(z.vV, R * 300 / 100 + B, 1e-12);
        EXPECT_NEAR(z.rhoV, ButanM / z.vV, 1e-12);
        EXPECT_EQ(z.rhoL, 0);
        EXPECT_EQ(z.vL, 0);
        EXPECT_EQ(Eos.PhasenGebiet, 5);
        if (code == 0) {
            EXPECT_EQ(Eos.VirialB, 0);
        }
    }
}

TEST(CalcEOS_Tp, SmallestRootAtOrBelowTheCoVolumeIsAnError) {
    const double B = 0.1, T = 300, p = 1000;
    // One root below B = 0.1 does not make SolveCubicEOS drop any, so the bad root 0.05 reaches
    // CalcEOS_Tp as the liquid volume.
    ParameterFuerWurzeln(0.05, 0.2, 2.0, B, T, p);
    // Substanz is not used here, so the critical data are set by hand. They put 300 K and 1000 kPa
    // below both critical values.
    AktStoff.Tkrit = 400;
    AktStoff.pkrit = 4000;
    AktStoff.Molmasse = 50;
    Zustand z;
    z.vV = z.vL = 5;
    z.Rechne(T, p);
    EXPECT_TRUE(z.fehler);
    EXPECT_EQ(z.text, "");
    // On this error the volumes keep what the caller had in them, so the flag must be read before
    // the results.
    EXPECT_EQ(z.vV, 5);
    EXPECT_EQ(z.vL, 5);
    EXPECT_FALSE(z.L);
    EXPECT_FALSE(z.V);
}

TEST(CalcEOS_Tp, BadInputEndsWithTheErrorFlagOrAFiniteState) {
    Substanz(6);
    const double faelle[][2] = {{300, 0}, {300, -50}, {0, 100}, {-20, 100}, {1e-300, 1e-300}, {1e300, 1e300}};
    for (const auto& f : faelle) {
        Zustand z;
        z.Rechne(f[0], f[1]);
        // For the extreme inputs either outcome is accepted: the flag, or numbers that are all
        // finite. Pressure 0 is held to the flag separately below.
        if (!z.fehler) {
            EXPECT_TRUE(std::isfinite(z.vV) && std::isfinite(z.vL) && std::isfinite(z.rhoV) && std::isfinite(z.rhoL))
                << f[0] << " " << f[1];
            EXPECT_TRUE(std::isfinite(z.Q));
        }
    }
    Zustand z;
    z.Rechne(300, 0);
    EXPECT_TRUE(z.fehler);
}

// No state where a vapour-only model's volume is not positive, and none for a
// temperature or pressure that is not a state at all, whatever the model.
TEST(CalcEOS_Tp, NonPhysicalStatesSetTheErrorFlag) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    const double nan = std::nan("");
    struct Fall {
        int code;
        double T, p;
    } faelle[] = {
        {11, 323.5, 19858},  // water, van der Waals vapour form: R T / p + B < 0
        {11, 0, 100}, {13, -5, 100}, {0, 300, 0}, {16, 300, -5}, {0, 300, inf}, {0, inf, 100}, {16, nan, 100},
        {13, 300, nan}, {6, 0, 100}, {6, -20, 100}, {6, nan, 100}, {6, 300, inf}, {2, 300, nan},
    };
    // In the first row R T / p is 0.135 and B is 0.030 - 0.206 = -0.175, which leaves a volume of
    // about -0.04.
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.code << " " << f.T << " " << f.p);
        Substanz(f.code, 647.096, 22064, 0.344);
        AktStoff.Molmasse = 18.015f;
        Zustand z;
        z.Rechne(f.T, f.p);
        EXPECT_TRUE(z.fehler);
    }
    // Lempe-Ji II far above Tc: its co-volume turns negative, and so does the root.
    {
        LempeJiTestAnschluss anschluss;
        Substanz(8, 425.196, 350, 1);
        // With P[1] = 0.05 the co-volume factor at 2500 K is 1 - 0.05 * 4.88^2 = -0.19. The
        // assertion below makes sure the case really has a negative B.
        CalcEOSParameter(2500);
        ASSERT_LT(Eos.EOS_B, 0);
        Zustand z;
        z.Rechne(2500, 400);
        EXPECT_TRUE(z.fehler);
    }
    // The same model where its volume is positive.
    Substanz(11, 647.096, 22064, 0.344);
    Zustand z;
    z.Rechne(323.5, 10);
    EXPECT_FALSE(z.fehler);
    EXPECT_GT(z.vV, 0);
    EXPECT_GT(z.rhoV, 0);
}

// --------------------------------------------------------- p(T, v), T(p, rho)

TEST(p_EOS, GeneralizedCubicAndVirialForm) {
    Substanz(5);
    const double T = 350, v = 0.5;
    int f = 5;
    const double p = p_EOS(T, v, f);
    EXPECT_EQ(f, 0);
    // Called after p_EOS on purpose: p_EOS must have set the parameters for T itself, and this
    // call only serves the formula by hand.
    CalcEOSParameter(T);
    EXPECT_NEAR(p, R * T / (v - Eos.EOS_B) - Eos.EOS_A / ((v + Eos.EOS_C) * (v + Eos.EOS_D)), 1e-9);

    Substanz(16);
    const double pv = p_EOS(T, v, f);
    EXPECT_EQ(f, 0);
    const double Bv = Eos.EOS_B;  // the virial coefficient is left in EOS_B
    EXPECT_DOUBLE_EQ(Bv, CalcVirialB(16, T));
    EXPECT_LT(Bv, 0);
    EXPECT_NEAR(pv, R * T / (v - Bv), 1e-9);
}

TEST(p_EOS, VolumeAtOrBelowTheCoVolume) {
    LempeJiTestAnschluss anschluss;
    for (int code : {2, 6, 8}) {
        Substanz(code);
        CalcEOSParameter(300);
        int f = 0;
        // At v = B the repulsive term R T / (v - B) would divide by 0, and below B it turns
        // negative. Both give pressure 0 with the flag set to Wahr.
        EXPECT_EQ(p_EOS(300, Eos.EOS_B, f), 0);
        EXPECT_EQ(f, Wahr);
        EXPECT_EQ(p_EOS(300, 0.5 * Eos.EOS_B, f), 0);
        EXPECT_EQ(f, Wahr);
    }
    // Lempe-Ji II: the co-volume of the temperature asked decides, not the last one.
    Substanz(8);
    CalcEOSParameter(200);
    const double bBei200 = Eos.EOS_B;
    // Leaves the larger co-volume of 400 K in Eos. With P[1] = 0.05 the factor is 0.986 at 200 K
    // and 0.9998 at 400 K, so a volume between the two is valid only at 200 K.
    CalcEOSParameter(400);
    ASSERT_GT(Eos.EOS_B, bBei200);
    int f = 0;
    EXPECT_NE(p_EOS(200, 0.5 * (bBei200 + Eos.EOS_B), f), 0);
    EXPECT_EQ(f, 0);  // above B(200): a valid pressure
    // The argument reads Eos.EOS_B as the call before left it. With either co-volume the mean lies
    // below B(400), so the flag is due.
    EXPECT_EQ(p_EOS(400, 0.5 * (bBei200 + Eos.EOS_B), f), 0);
    EXPECT_EQ(f, Wahr);
}

TEST(T_aus_pv, ReturnsTheTemperatureOfSinglePhaseStates) {
    LempeJiTestAnschluss anschluss;
    for (int code : {2, 3, 4, 5, 6, 7, 8, 0, 11, 16}) {
        SCOPED_TRACE(code);
        Substanz(code);
        // (T, v): vapour, compressed liquid, supercritical
        CalcEOSParameter(300);
        const double b = Eos.EOS_B;
        const double faelle[][2] = {{350, 5.0}, {300, 1.3 * b}, {500, 3 * b}};
        for (const auto& f : faelle) {
            // A virial form is meant for thin vapour, so the dense states near the co-volume are
            // skipped for it.
            if (IstVirialform(code) && f[1] < 1) continue;
            int fehler = 0;
            const double p = p_EOS(f[0], f[1], fehler);
            ASSERT_EQ(fehler, 0);
            // A liquid volume slightly too large for its temperature can give a negative pressure,
            // for which T_aus_pv returns 0 instead of a temperature.
            if (p <= 0) continue;
            const double rho = ButanM / f[1];
            // The third argument set to true skips the phase test. In a single-phase state both
            // ways must agree.
            EXPECT_NEAR(T_aus_pv(p, rho, false), f[0], 1e-3) << f[1];
            EXPECT_NEAR(T_aus_pv(p, rho, true), f[0], 1e-3) << f[1];
        }
    }
}

TEST(T_aus_pv, TwoPhaseStateGivesTheSaturationTemperature) {
    Substanz(6);
    for (double T : {300.0, 400.0}) {  // TLV_CEOS below pc/1.5, Newton on pLV above
        const double p = SaettigungsDruck(T);
        // Taken at once, before T_aus_pv can overwrite the roots. The mean of the liquid and
        // vapour volumes lies inside the two-phase region.
        const double vMitte = 0.5 * (Eos.vLoesung[0] + Eos.vLoesung[2]);
        const double rho = ButanM / vMitte;
        EXPECT_NEAR(T_aus_pv(p, rho, false), T, 2e-3 * T) << T;
        // Without the phase test: the temperature of the metastable isochore.
        const double Tiso = T_aus_pv(p, rho, true);
        int f = 0;
        EXPECT_NEAR(p_EOS(Tiso, vMitte, f), p, 1e-3 * p);
        // Makes sure that the two modes really give different answers here; otherwise the check
        // without the phase test would prove nothing.
        EXPECT_GT(std::fabs(Tiso - T), 1.0);
    }
}

// The vapour-only models solve T = p (v - B(T)) / R by iteration. Far below Tc
// an iteration step shrinks slowly, and a stop on a small absolute step left
// the temperature of the virial form of van der Waals (B = b - a/(R T), whose
// temperature is the root of a quadratic) 4e-4 K off at 0.4 K.
TEST(T_aus_pv, VapourOnlyModelsMeetTheirEquationAtLowTemperature) {
    struct Fall {
        int code;
        double p, rho;
    } faelle[] = {{11, 0.00505319, 0.491071}, {11, 0.2, 0.3}, {11, 100, 2}, {14, 0.00505319, 0.491071},
                  {15, 0.01, 0.2},            {16, 50, 1},    {16, 5, 0.05}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.code << " " << f.p << " " << f.rho);
        Substanz(f.code, 500, 4000, 0.1);
        AktStoff.Molmasse = 50;
        // Uses the molar mass 50 set above, so that v is the volume T_aus_pv derives from rho.
        const double v = 50 / f.rho;
        const double T = T_aus_pv(f.p, f.rho, false);
        ASSERT_GT(T, 0);
        EXPECT_NEAR(R * T / (v - CalcVirialB(f.code, T)), f.p, 1e-9 * f.p);
        if (f.code == 11) {
            // T^2 - c1 T - c2 = 0 with c1 = p (v - b) / R, c2 = p a / R^2
            const double c1 = f.p * (v - Eos.EOSPar[1][0]) / R, c2 = f.p * Eos.EOSPar[0][0] / (R * R);
            // c2 is positive, so the roots have opposite signs and only the one with the plus sign
            // is a temperature.
            EXPECT_NEAR(T, (c1 + std::sqrt(c1 * c1 + 4 * c2)) / 2, 1e-10 * T);
        }
        // Exact equality is asked for: without a liquid phase the phase test has nothing to
        // change.
        EXPECT_EQ(T_aus_pv(f.p, f.rho, true), T);
    }
    Substanz(11, 500, 4000, 0);
    AktStoff.Molmasse = 50;
    // Here c1 = 0.0618 and c2 = 0.1332, so T = (0.0618 + sqrt(0.0038 + 0.5330)) / 2 = 0.3972.
    EXPECT_NEAR(T_aus_pv(0.00505319, 0.491071, false), 0.397225, 1e-6);
    // Lower still the steps alternate and shrink by 0.957 (0.1 K) and 0.9955
    // (0.01 K) each: a thousand of them do not reach a small relative step.
    for (double T : {0.1, 0.01}) {
        // Written as T = c1 + c2 / T, a plain step multiplies the error by about -c2 / T^2. The
        // sign makes the steps alternate, and at low T the factor comes close to -1.
        const double v = 100, p = R * T / (v - CalcVirialB(11, T));
        EXPECT_NEAR(T_aus_pv(p, 50 / v, false), T, 1e-9 * T) << T;
    }
}

TEST(T_aus_pv, NoTemperatureForPressuresOrDensitiesThatAreNotPositive) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    const double nan = std::nan("");
    // Pairs with both values negative have a positive product p v, so the signs must be checked
    // one by one.
    const double faelle[][2] = {{-100, 400}, {-1, 100}, {-1000, -0.5}, {-100, -50}, {100, -50},
                                {0, 400},    {nan, 400}, {100, nan},   {inf, 400},  {100, inf}};
    for (int code : {6, 2, 0, 11, 16}) {
        Substanz(code);
        for (const auto& f : faelle) {
            EXPECT_EQ(T_aus_pv(f[0], f[1], false), 0) << code << " " << f[0] << " " << f[1];
            EXPECT_EQ(T_aus_pv(f[0], f[1], true), 0) << code << " " << f[0] << " " << f[1];
        }
    }
}

TEST(T_aus_pv, FailuresGiveZero) {
    Substanz(6);
    EXPECT_EQ(T_aus_pv(1000, 0, false), 0);    // no volume
    // The volume is about 58 / 1e6 = 5.8e-5, far below the co-volume of roughly 0.07.
    EXPECT_EQ(T_aus_pv(1000, 1e6, false), 0);  // v below B
    EXPECT_EQ(T_aus_pv(1000, 1e6, true), 0);
    Substanz(16);
    EXPECT_EQ(T_aus_pv(1000, 0, true), 0);
}
