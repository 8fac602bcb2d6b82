#include "core/dampfdruck.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/calcfault.h"
#include "core/state.h"
#include "platform/scripted.h"
#include "wasser.h"

using namespace qirv;
using platform::ScriptedServices;

namespace {

double pLV(double T, int code, bool warnen = false) {
    int f = 99;
    double p = pLV_Gleichung(T, code, warnen, f);
    EXPECT_EQ(f, 0) << "code " << code << " T " << T;
    return p;
}

class Dampfdruck : public ::testing::Test {
protected:
    void SetUp() override { test::SetzeWasser(); }
};

TEST_F(Dampfdruck, CorrelatedFormsPassThroughBoilingAndCriticalPoint) {
    const Stoff& s = AktStoff;
    for (int code : {5, 6, 7, 8}) {
        EXPECT_NEAR(pLV(s.Tsiede, code), 101.325, 101.325 * 2e-5) << code;
        EXPECT_NEAR(pLV(s.Tkrit, code), s.pkrit, s.pkrit * 2e-5) << code;
    }
    // the literature sets of the database forms give the normal boiling point too
    for (int code : {1, 2, 4}) EXPECT_NEAR(pLV(373.15, code), 101.325, 0.5) << code;
}

TEST_F(Dampfdruck, InverseReturnsTheTemperatureForEveryForm) {
    for (int code = 1; code <= 8; ++code) {
        for (double T : {300.0, 373.15, 450.0, 600.0}) {
            double p = pLV(T, code);
            EXPECT_NEAR(TLV_Gleichung(p, code, false), T, 1e-3) << "code " << code << " T " << T;
        }
    }
}

TEST_F(Dampfdruck, SlopeAgreesWithFiniteDifference) {
    for (int code = 1; code <= 8; ++code) {
        for (double T : {300.0, 420.0, 600.0}) {
            const double h = T * 1e-3;
            double lnp1 = std::log(pLV(T - h, code)), lnp2 = std::log(pLV(T + h, code));
            double fd = (lnp2 - lnp1) / (1 / (T + h) - 1 / (T - h));
            int f = 99;
            double a = dlnpLV_d1T(T, code, f);
            EXPECT_EQ(f, 0);
            EXPECT_NEAR(a, fd, std::fabs(fd) * 2e-5) << "code " << code << " T " << T;
        }
    }
    int f = 99;
    EXPECT_EQ(dlnpLV_d1T(300, 0, f), 0);
    EXPECT_EQ(f, 0);
}

TEST_F(Dampfdruck, RangeWarningOfThePressureFromMoreThanTenKelvin) {
    ScriptedServices svc;
    // ALP is valid from 274 to 373 K
    pLV(383.0, 1, true);
    pLV(274.0 - 10.4, 1, true);
    pLV(500, 1, false);
    EXPECT_TRUE(svc.msg.shown.empty());
    pLV(383.6, 1, true);
    pLV(274.0 - 10.6, 1, true);
    ASSERT_EQ(svc.msg.shown.size(), 2u);
    EXPECT_EQ(svc.msg.shown[0].text,
              " Temperatur 11 K außerhalb Parameter-Gültigkeitsbereich\n(vgl. unter Daten/Parameter Dampfdruckgleichung)");
    EXPECT_EQ(svc.msg.shown[0].title, "Warnung zur Dampfdruckgleichung");
    EXPECT_EQ(svc.msg.shown[0].style, platform::vbExclamation);
    EXPECT_EQ(svc.msg.shown[1].text.substr(0, 16), " Temperatur -11 ");
}

TEST_F(Dampfdruck, RangeRulesForLimitsZeroAndForAugust) {
    ScriptedServices svc;
    Stoff& s = AktStoff;
    s.ParFRO.Tmin = s.ParFRO.Tmax = 0;
    pLV(200, 3, true);
    pLV(640, 3, true);
    EXPECT_TRUE(svc.msg.shown.empty()) << "code 3 without limits never warns";
    // One limit set, the other 0: none either (Frost-Kalkwarf and Wagner), far outside the one set too.
    const KorrBlock<9> fro = s.ParFRO;
    const KorrBlock<10> wag = s.ParWAG;
    for (const auto& [Tmin, Tmax] : {std::pair<int16_t, int16_t>{400, 0}, {0, 300}}) {
        s.ParFRO.Tmin = s.ParWAG.Tmin = Tmin;
        s.ParFRO.Tmax = s.ParWAG.Tmax = Tmax;
        for (const int code : {3, 4})
            for (const double T : {280.0, 350.0, 450.0, 600.0}) pLV(T, code, true);
        EXPECT_TRUE(svc.msg.shown.empty()) << "limits " << Tmin << ", " << Tmax;
    }
    s.ParFRO = fro;
    s.ParWAG = wag;

    s.ParALP.Tmin = s.ParALP.Tmax = 0;
    pLV(300, 1, true);
    ASSERT_EQ(svc.msg.shown.size(), 1u) << "code 1 uses its limits always";
    EXPECT_NE(svc.msg.shown[0].text.find("Temperatur 300 K"), std::string::npos);

    pLV(s.Tsiede + 200, 5, true);
    EXPECT_EQ(svc.msg.shown.size(), 1u) << "August has only a lower limit";
    pLV(s.Tsiede - 20, 5, true);
    EXPECT_EQ(svc.msg.shown.size(), 2u);
    pLV(300, 8, true);
    EXPECT_EQ(svc.msg.shown.size(), 2u) << "Thompson has no limits";
}

TEST_F(Dampfdruck, InverseWarnsFromSixKelvinWithoutLeadingBlank) {
    ScriptedServices svc;
    TLV_Gleichung(pLV(373 + 5.4, 1), 1, true);
    EXPECT_TRUE(svc.msg.shown.empty());
    TLV_Gleichung(pLV(373 + 5.6, 1), 1, true);
    TLV_Gleichung(pLV(373 + 5.6, 1), 1, false);
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].text,
              "Temperatur 6 K außerhalb Parameter-Gültigkeitsbereich\n(vgl. unter Daten/Parameter Dampfdruckgleichung)");
}

TEST_F(Dampfdruck, InverseAtAndAboveTheCriticalPressure) {
    const Stoff& s = AktStoff;
    EXPECT_NEAR(TLV_Gleichung(s.pkrit, 8, false), s.Tkrit, 1e-2);
    EXPECT_EQ(TLV_Gleichung(s.pkrit * 1.0001, 8, false), 0);
    // Wagner fitted with a lower critical pressure than the substance's: no solution, no NaN
    EXPECT_EQ(TLV_Gleichung(22060, 4, false), 0);
}

TEST_F(Dampfdruck, FailuresGiveZeroAndTheFlag) {
    struct Fall {
        const char* was;
        double T;
        int code;
    } faelle[] = {
        {"no temperature", 0, 1},
        {"no equation", 300, 0},
        {"unknown code", 300, 9},
        {"Wagner at its critical temperature", 647.3, 4},
        {"pressure below 1e-35", 60, 1},
    };
    for (const auto& c : faelle) {
        int f = 0;
        EXPECT_EQ(pLV_Gleichung(c.T, c.code, false, f), 0) << c.was;
        EXPECT_EQ(f, -1) << c.was;
    }
    AktStoff.ParWAG.K[1] = -100;  // Wagner sum beyond 50
    int f = 0;
    EXPECT_EQ(pLV_Gleichung(300, 4, false, f), 0);
    EXPECT_EQ(f, -1);
}

TEST_F(Dampfdruck, FrostKalkwarfWithoutRootFailsInsteadOfLooping) {
    // log10 p = A + E p / T^F has no root when E is large and A high
    AktStoff.ParKFW.K[5] = 1e9f;
    int f = 0;
    double p = pLV_Gleichung(400, 6, false, f);
    EXPECT_EQ(f, -1);
    EXPECT_EQ(p, 0);
    int fs = 0;
    EXPECT_EQ(dlnpLV_d1T(400, 6, fs), 0);
    EXPECT_EQ(fs, -1) << "a failed pressure fails the slope";
}

// The root of the Frost-Kalkwarf equation in log10 p by bisection: with E < 0
// the right side minus log10 p falls steadily in p, so there is one root below
// the pressure without the p term. Database form: C less 273.15, F plus 2.
double FrostKalkwarfWurzel(const KorrBlock<9>& P, bool datenbank, double T) {
    const auto& k = P.K;
    const double C = datenbank ? k[3] - 273.15 : k[3], F = datenbank ? k[6] + 2 : k[6];
    const double ohneP = k[1] + k[2] / (T + C) + k[4] * std::log10(T) + k[7] * T + k[8] * std::pow(T, k[9]);
    double unten = -40, oben = ohneP;
    for (int i = 0; i < 200; ++i) {
        const double mitte = (unten + oben) / 2;
        (ohneP + k[5] * std::pow(10.0, mitte) / std::pow(T, F) - mitte > 0 ? unten : oben) = mitte;
    }
    return std::pow(10.0, (unten + oben) / 2);
}

// A negative E is a real term of the equation (a fitted database set may have
// one): the pressure is the implicit root, not the value without the p term.
TEST_F(Dampfdruck, FrostKalkwarfWithNegativeESolvesTheImplicitEquation) {
    Stoff& s = AktStoff;
    s.ParFRO.K[5] = -3.5f;
    s.ParKFR.K[5] = -s.ParKFR.K[5];
    struct Fall {
        int code;
        double T;
    } faelle[] = {{3, 300}, {3, 450}, {3, 600}, {7, 350}, {7, 550}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "code " << f.code << " T " << f.T);
        const KorrBlock<9>& P = f.code == 3 ? s.ParFRO : s.ParKFR;
        ASSERT_LT(P.K[5], 0);
        const double erwartet = FrostKalkwarfWurzel(P, f.code == 3, f.T);
        EXPECT_NEAR(pLV(f.T, f.code), erwartet, erwartet * 1e-6);
    }
}

TEST_F(Dampfdruck, ArithmeticFaultsReachTheCallerExceptInTheSlope) {
    // t + C = 0 in the Antoine denominator
    AktStoff.ParALP.K[3] = 0;
    int f = 0;
    EXPECT_THROW(pLV_Gleichung(273.15, 1, false, f), CalcFault);
    EXPECT_EQ(dlnpLV_d1T(273.15, 1, f), 0);
    EXPECT_EQ(f, -1);
    EXPECT_THROW(TLV_Gleichung(0, 2, false), CalcFault) << "log of zero pressure";
    EXPECT_EQ(dlnpLV_d1T(AktStoff.ParWAG.K[9], 4, f), 0);
    EXPECT_EQ(f, -1);
}

TEST_F(Dampfdruck, InitLeavesBlocksAloneWithoutBoilingPoint) {
    const Stoff before = AktStoff;
    InitDampfdruckParameter(6, 500, 5000, 0);
    InitDampfdruckParameter(8, 0, 5000, 300);
    InitDampfdruckParameter(5, 500, 5000, 300);
    EXPECT_EQ(AktStoff.ParKFW.K, before.ParKFW.K);
    EXPECT_EQ(AktStoff.ParTHO.K, before.ParTHO.K);
    // Frost-Kalkwarf set-ups: C, G, H, I zero and F by the model
    EXPECT_EQ(AktStoff.ParKFW.K[6], 2.0f);
    EXPECT_EQ(AktStoff.ParKFR.K[6], 2.5f);
    EXPECT_EQ(AktStoff.ParKFR.K[3], 0.0f);
    EXPECT_EQ(AktStoff.ParKFR.K[9], 0.0f);
}

}  // namespace
