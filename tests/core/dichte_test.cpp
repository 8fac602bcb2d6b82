/*
 * Checks the liquid and solid densities computed from the parameter records in AktStoff, and two
 * estimates that take their values as arguments. A test writes rhoLGl or rhoSGl with Gl and then
 * evaluates it at chosen temperatures. The records are global, so a test has to set the one it
 * reads.
 */
#include "core/dichte.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/calcfault.h"
#include "core/state.h"
#include "platform/scripted.h"

using namespace qirv;
using platform::ScriptedServices;

namespace {

// Element 0 of par is a filler: the coefficients count from Par[1], so the lists below start with
// 0.
KorrBlockTk<7> Gl(std::array<float, 8> par, float Tk, int16_t Tmin, int16_t Tmax) { return {par, Tk, Tmin, Tmax}; }

// The flag starts at 99, so a call that leaves it unset fails the check even when no error is
// expected.
float rhoL(float T, int erwarteterFehler = 0, bool warnen = false) {
    int f = 99;
    float r = rhoL_Datenbank(T, warnen, f);
    EXPECT_EQ(f, erwarteterFehler) << T;
    return r;
}

}  // namespace

TEST(Dichte, SinglePointWithSlope) {
    AktStoff.rhoLGl = Gl({0, 958.4f, -0.7f, 373.15f}, 0, 0, 0);
    EXPECT_FLOAT_EQ(rhoL(373.15f), 958.4f);
    // 20 K below the reference point the slope of -0.7 adds 14, giving 972.4.
    EXPECT_FLOAT_EQ(rhoL(353.15f), static_cast<float>(958.4f + 0.7f * (373.15f - 353.15f)));
    // a bare point (slope 0) is a constant density in both phases
    AktStoff.rhoLGl.Par[2] = 0;
    EXPECT_FLOAT_EQ(rhoL(200), 958.4f);
    AktStoff.rhoSGl = Gl({0, 917, 0, 273.15f}, 0, 0, 0);
    int f = 99;
    EXPECT_FLOAT_EQ(rhoS_Datenbank(100, true, f), 917);
    EXPECT_EQ(f, 0);
}

TEST(Dichte, PolynomialWithCriticalTerm) {
    AktStoff.rhoLGl = Gl({0, 500, -0.5f, 1e-3f, -1e-6f, 100, 10, 300}, 600, 250, 550);
    auto poly = [](double t) { return 500 - 0.5f * t + 1e-3f * t * t - 1e-6f * t * t * t + 100 / (t + 10); };
    // At 400 K the polynomial gives about 396.2 and the critical term 300 times the cube root of
    // 1/3, about 208, together some 604.
    EXPECT_FLOAT_EQ(rhoL(400), static_cast<float>(poly(400) + 300 * std::cbrt(1 - 400.0 / 600)));
    EXPECT_FLOAT_EQ(rhoL(650), static_cast<float>(poly(650))) << "no critical term above Tk";
    // no positive density: error flag and 0
    AktStoff.rhoLGl.Par[1] = -5000;
    EXPECT_EQ(rhoL(400, -1), 0);
}

TEST(Dichte, RackettForm) {
    // rho = Par2 / Par3^(1 + (1 - T/Tk)^Par4)
    AktStoff.rhoLGl = Gl({0, 0, 98.343f, 0.30542f, 0.081f}, 647.13f, 273, 647);
    double erwartet = 98.343f / std::pow(0.30542f, 1 + std::pow(1 - 300 / 647.13f, 0.081f));
    EXPECT_FLOAT_EQ(rhoL(300), static_cast<float>(erwartet));
    EXPECT_EQ(rhoL(650, 0), 0) << "above Tk: 0 without error";
    // an empty record means no density, not a division by zero
    AktStoff.rhoLGl = Gl({}, 647.13f, 0, 0);
    EXPECT_EQ(rhoL(300, 0), 0);
}

TEST(Dichte, RangeWarningsFromMoreThanFiveKelvin) {
    ScriptedServices svc;
    AktStoff.rhoLGl = Gl({0, 1000, -0.5f}, 0, 280, 400);
    rhoL(405);
    // 405.4 and 274.6 both lie 5.4 K outside 280 to 400 and stay silent; 405.6 below is 5.6 K
    // outside, warns, and is reported as 6 K.
    rhoL(405.4f, 0, true);
    rhoL(274.6f, 0, true);
    EXPECT_TRUE(svc.msg.shown.empty());
    rhoL(405.6f, 0, true);
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].text,
              " Temperatur 6 K außerhalb Parameter-Gültigkeitsbereich\n"
              "(zum Gültigkeitsbereich der Dichtegleichung vgl. Fenster \"Modelle\")");
    EXPECT_EQ(svc.msg.shown[0].title, "Warnung zur Dichtegleichung rho(L) = Fu(T)");

    AktStoff.rhoSGl = Gl({0, 950, -0.1f, 0, 0}, 0, 200, 270);
    int f = 99;
    EXPECT_FLOAT_EQ(rhoS_Datenbank(150, true, f), 950 - 0.1f * 150);
    EXPECT_EQ(f, 0);
    ASSERT_EQ(svc.msg.shown.size(), 2u);
    // The offset is signed, 150 - 200 = -50, and the solid's text states the limits itself.
    EXPECT_EQ(svc.msg.shown[1].text,
              " Temperatur -50 K außerhalb Parameter-Gültigkeitsbereich\n(Gültigkeitsbereich:  200 ...  270 K)");
    EXPECT_EQ(svc.msg.shown[1].title, "Warnung zur Dichtegleichung rho(S) = Fu(T)");
    EXPECT_EQ(svc.msg.shown[1].style, platform::vbExclamation);
}

TEST(Dichte, SolidWithoutAnyFormIsZero) {
    AktStoff.rhoSGl = Gl({0, -3, 1, 1}, 0, 0, 10);
    int f = 99;
    // Unlike the liquid polynomial without a positive density, this record gives 0 with the flag
    // at 0.
    EXPECT_EQ(rhoS_Datenbank(150, true, f), 0);
    EXPECT_EQ(f, 0);
}

TEST(Dichte, BensonAndRectilinearDiameters) {
    // At the critical pressure the logarithm vanishes and leaves 1.981 times the critical density.
    EXPECT_FLOAT_EQ(rhoLref_Benson(22064, 22064, 322), static_cast<float>(1.981 * 322));
    EXPECT_FLOAT_EQ(rhoLref_Benson(101.325, 22064, 322),
                    static_cast<float>(322 * (1.981 + 0.18327 * std::log(22064 / 101.325))));
    EXPECT_EQ(rhoLref_Benson(0, 22064, 322), 0);
    // through the reference point and the critical point
    EXPECT_NEAR(rhoL_MathiasCailletet(373.15, 647.1, 322, 0.6, 373.15f, 101.3f, 0.6f, 958.4f), 958.4, 1e-3);
    EXPECT_NEAR(rhoL_MathiasCailletet(647.1, 647.1, 322, 322, 373.15f, 101.3f, 0.6f, 958.4f), 322, 1e-9);
    // With the reference temperature equal to the critical one, the line through both points has
    // no defined slope.
    EXPECT_THROW(rhoL_MathiasCailletet(400, 500, 322, 1, 500, 0, 1, 900), CalcFault);
}
