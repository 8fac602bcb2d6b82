/*
 * Checks the heat-capacity correlations for ideal gas, liquid and solid, and the hyperbolic
 * functions that report through a flag. The tests write coefficient blocks into the shared global
 * AktStoff, call the correlation and compare it with the formula worked out here in double and
 * then narrowed to float. The equation form follows from the coefficients themselves, so a test
 * selects a form by its choice of A, C or E. The ideal-gas function reports a failure by f = -1
 * and the value 0, while the liquid one throws CalcFault.
 */
#include "core/waermekapazitaet.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/calcfault.h"
#include "core/state.h"

using namespace qirv;

namespace {

// The leading 0 fills K[0], which shifts the coefficients to a count from 1: A is K[1], E is K[5].
KorrBlock<5> Block(float A, float B, float C, float D, float E) { return {{0, A, B, C, D, E}, 0, 0}; }

double Poly4(double A, double B, double C, double D, double T) { return A + B * T + C * T * T + D * T * T * T; }

}  // namespace

TEST(Waermekapazitaet, PolynomialSwitchesOnTheMagnitudeOfE) {
    const double T = 300;
    // E = 2 appears for both phases because their limits differ: the ideal gas already takes E/T^2
    // there, the liquid still E*T^4.
    struct Fall {
        float E;
        bool idealgas;
        bool EdurchT2;
    } faelle[] = {
        {0.5f, true, false}, {-0.5f, true, false}, {2, true, true}, {-2, true, true},
        {2, false, false},   {20, false, true},    {-20, false, true},
    };
    for (const auto& c : faelle) {
        KorrBlock<5> b = Block(30, 0.01f, 1e-5f, 1e-9f, c.E);
        // At 300 K and E = 2 the last term is 2.2e-5 in one form and 1.6e10 in the other, beside a
        // polynomial of 33.927, so a wrong choice cannot pass.
        double erwartet = Poly4(30, 0.01f, 1e-5f, 1e-9f, T) + (c.EdurchT2 ? c.E / (T * T) : c.E * T * T * T * T);
        float cp;
        if (c.idealgas) {
            AktStoff.cpIdGPoly = b;
            // Starts at 1 so that the 0 checked below must have been written by the call.
            int f = 1;
            cp = cpIdealgas(T, 1, f);
            EXPECT_EQ(f, 0);
        } else {
            AktStoff.cpLPoly = b;
            cp = cpFluessigkeit(T);
        }
        EXPECT_FLOAT_EQ(cp, static_cast<float>(erwartet)) << "E " << c.E << (c.idealgas ? " ideal gas" : " liquid");
    }
}

TEST(Waermekapazitaet, ZeroAShiftsThePowers) {
    AktStoff.cpSPoly = Block(0, 20, 0.1f, 1e-4f, 3000);
    const double T = 200;
    // With A = 0, B becomes the constant, C the linear and D the quadratic coefficient: 20 + 20 +
    // 4 + 0.075 = 44.075.
    EXPECT_FLOAT_EQ(cpFeststoff(T), static_cast<float>(20 + 0.1f * T + 1e-4f * T * T + 3000 / (T * T)));
}

TEST(Waermekapazitaet, SinhCoshFormByTheThresholdOnC) {
    // C = 150 is the sinh/cosh form, except for helium with its threshold 500
    KorrBlock<5> b = Block(33.363f, 26.79f, 150, 8.896f, 1169);
    AktStoff.cpLPoly = b;
    const double T = 300;
    double x1 = 150 / T, x2 = 1169 / T;
    double sinhForm = 33.363f + 26.79f * std::pow(x1 / std::sinh(x1), 2) + 8.896f * std::pow(x2 / std::cosh(x2), 2);

    // The block stays the same for both halves of the test; only the CAS number changes. 150 lies
    // between the limits 100 and 500, so the two substances must take different forms, about 58
    // here and about 2.5e8 below.
    AktStoff.CASNr = "7732-18-5   ";
    EXPECT_FLOAT_EQ(cpFluessigkeit(T), static_cast<float>(sinhForm));
    EXPECT_EQ(AktStoff.cpC2Grenze, 100);

    AktStoff.CASNr = " 7440-59-7  ";
    EXPECT_FLOAT_EQ(cpFluessigkeit(T), static_cast<float>(33.363f + 26.79f * T + 150 * T * T + 8.896f * T * T * T +
                                                            1169 / (T * T)));
    EXPECT_EQ(AktStoff.cpC2Grenze, 500);
}

TEST(Waermekapazitaet, IdealGasModelsAndTheirFailures) {
    Stoff& s = AktStoff;
    s.cpIdGSinh = Block(33.363f, 26.79f, 2610.5f, 8.896f, 1169);
    int f = 1;
    EXPECT_EQ(cpIdealgas(300, 0, f), 0);
    EXPECT_EQ(f, 0) << "model 0 is no failure";

    double x1 = 2610.5f / 300.0, x2 = 1169 / 300.0;
    double erwartet = 33.363f + 26.79f * std::pow(x1 / std::sinh(x1), 2) + 8.896f * std::pow(x2 / std::cosh(x2), 2);
    EXPECT_FLOAT_EQ(cpIdealgas(300, 2, f), static_cast<float>(erwartet));

    // 1 K: exp(2610.5) overflows; the form has reached its limit A
    EXPECT_FLOAT_EQ(cpIdealgas(1, 2, f), 33.363f);
    EXPECT_EQ(f, 0);
    // The limit value counts only when A is not zero; with A = 0 the same overflow is a failure.
    s.cpIdGSinh.K[1] = 0;
    EXPECT_EQ(cpIdealgas(1, 2, f), 0);
    EXPECT_EQ(f, -1);
    // above 1.5 K an overflow is a failure
    s.cpIdGSinh = Block(33.363f, 26.79f, 2610.5f, 8.896f, 1169);
    // x1 is about 1305 here, still far beyond the 710 or so at which sinh leaves the 64-bit range,
    // so only the temperature separates this case from the one at 1 K.
    EXPECT_EQ(cpIdealgas(2, 2, f), 0);
    EXPECT_EQ(f, -1);
    // a fault below 1.5 K gives A of the sinh/cosh record whatever the model
    s.cpIdGPoly = Block(30, 0, 0, 0, 5);
    // E = 5 selects the E/T^2 term, which divides by zero at 0 K. The result is 33.363 from
    // cpIdGSinh, not the 30 of the polynomial that model 1 reads.
    EXPECT_FLOAT_EQ(cpIdealgas(0, 1, f), 33.363f);
    EXPECT_EQ(f, 0);
    s.cpIdGSinh = KorrBlock<5>{};
    EXPECT_EQ(cpIdealgas(0, 1, f), 0);
    EXPECT_EQ(f, -1);
}

TEST(Waermekapazitaet, CondensedFormsLeaveFaultsToTheCaller) {
    AktStoff.cpLPoly = Block(0, 20, 0, 0, 5);
    // There is no flag parameter here, so the exception is the only sign of the fault.
    EXPECT_THROW(cpFluessigkeit(0), CalcFault);
}

TEST(Waermekapazitaet, HyperbolicFunctionsWithFlag) {
    int f = 1;
    EXPECT_DOUBLE_EQ(Sinh(0.7, f), std::sinh(0.7));
    EXPECT_EQ(f, 0);
    EXPECT_DOUBLE_EQ(Cosh(-0.7, f), std::cosh(0.7));
    EXPECT_DOUBLE_EQ(Tanh(0.7, f), std::tanh(0.7));
    EXPECT_DOUBLE_EQ(Coth(0.7, f), 1 / std::tanh(0.7));
    EXPECT_EQ(f, 0);
    // 800 overflows exp. Tanh fails as well, although its mathematical value there is 1.
    for (auto fn : {Sinh, Cosh, Tanh}) {
        f = 0;
        EXPECT_EQ(fn(800, f), 0);
        EXPECT_EQ(f, -1);
    }
    f = 0;
    EXPECT_EQ(Coth(0, f), 0);
    EXPECT_EQ(f, -1);
}
