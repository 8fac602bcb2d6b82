/*
 * Checks CalcVirialB, the second virial coefficient B, for the equation code passed to it.
 * Substanz prepares the substance and constants in the globals AktStoff and Eos, which the tests
 * then read or overwrite. Depending on the code, B comes from a correlation, from cubic constants
 * as b - a/(R T), from hand-entered coefficients, or is 0.
 */
#include "core/virial.h"

#include <gtest/gtest.h>

#include "core/calcfault.h"
#include "core/eos.h"
#include "core/state.h"
#include "eos_fixture.h"

using namespace qirv;
using namespace qirv::test;

// At Tc the reduced temperature is 1 and the correlation collapses to two sums; omega 0.2 gives
// -0.35036 R Tc/pc.
TEST(CalcVirialB, PitzerCurlAtTheCriticalTemperature) {
    for (double omega : {0.0, 0.2, 0.5}) {
        Substanz(16, ButanTc, Butanpc, omega);
        EXPECT_NEAR(CalcVirialB(16, ButanTc), (-0.3361 - 0.0713 * omega) * R * ButanTc / Butanpc, 1e-12) << omega;
    }
}

TEST(CalcVirialB, FromTheCubicConstantsVanishesAtTheBoyleTemperature) {
    Substanz(11);
    const double a = Eos.EOSPar[0][0], b = Eos.EOSPar[1][0];
    const double TBoyle = a / (R * b);
    EXPECT_NEAR(CalcVirialB(11, TBoyle), 0, 1e-15);
    EXPECT_NEAR(CalcVirialB(11, 300), b - a / (R * 300), 1e-15);
    // Soave and Peng-Robinson forms through the temperature function.
    for (int code : {14, 15}) {
        Substanz(code);
        // B is taken before CalcEOSParameter(300), so it cannot lean on the parameters that call
        // leaves behind.
        const double B = CalcVirialB(code, 300);
        CalcEOSParameter(300);
        EXPECT_NEAR(B, Eos.EOS_B - Eos.EOS_A / (R * 300), 1e-15) << code;
    }
}

TEST(CalcVirialB, HandInputForm) {
    Substanz(10);
    Eos.EOSPar[1][0] = 0.2;  // b0
    Eos.EOSPar[1][1] = 300;  // b1
    Eos.EOSPar[1][2] = 0;    // b2 = 0: the constant b0 - b1
    EXPECT_DOUBLE_EQ(CalcVirialB(10, 400), 0.2 - 300);
    Eos.EOSPar[1][1] = 1.5e4;
    Eos.EOSPar[1][2] = 2;
    // B = b0 - b1/T^b2, here 0.2 - 15000/90000, about 0.033.
    EXPECT_DOUBLE_EQ(CalcVirialB(10, 300), 0.2 - 1.5e4 / (300.0 * 300.0));
}

TEST(CalcVirialB, LempeJiFollowsTheCurrentModel) {
    LempeJiTestAnschluss anschluss;
    for (int code : {7, 8}) {
        Substanz(code);
        const double B = CalcVirialB(code, 350);
        CalcEOSParameter(350);
        EXPECT_NEAR(B, Eos.EOS_B - Eos.EOS_A / (R * 350), 1e-15);
        EXPECT_LT(B, 0);
    }
}

TEST(CalcVirialB, CodesWithoutCoefficientAndTinyTemperatures) {
    Substanz(6);
    for (int code : {1, 2, 3, 4, 5, 6, 9, 17}) EXPECT_EQ(CalcVirialB(code, 300), 0) << code;
    // The ideal gas also clears the cubic parameters.
    Eos.EOS_C = Eos.EOS_D = 1;
    EXPECT_EQ(CalcVirialB(0, 300), 0);
    EXPECT_EQ(Eos.EOS_A, 0);
    EXPECT_EQ(Eos.EOS_B, 0);
    EXPECT_EQ(Eos.EOS_C, 0);
    EXPECT_EQ(Eos.EOS_D, 0);
    // Below 1e-6 K: 0 and nothing touched.
    Eos.EOS_A = 3;
    // The marker 3 survives, whereas code 0 above cleared it.
    EXPECT_EQ(CalcVirialB(16, 1e-7), 0);
    EXPECT_EQ(Eos.EOS_A, 3);
}

TEST(CalcVirialB, MissingCriticalTemperatureIsAFaultForTheCaller) {
    Substanz(16);
    // Must follow Substanz, which sets up the substance.
    AktStoff.Tkrit = 0;
    EXPECT_THROW(CalcVirialB(16, 300), CalcFault);
}
