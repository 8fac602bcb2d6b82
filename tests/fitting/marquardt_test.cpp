#include "fitting/marquardt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "fitting/fitmodelle.h"
#include "tests/fitting/fitdaten.h"

using namespace qirv;
using test::AntoinePunkte;
using test::FitMit;
using test::SkalierterStart;

namespace {

// Antoine (slot 4, lg form, B scaled by 1000) from the start (5, 1500, 200).
struct AntoineFit {
    FitZustand f = FitMit(4, AntoinePunkte());
    ParVektor q = SkalierterStart(f, {5, 1500, 200});
    MarquardtErgebnis Rechne() const { return MarquardtNashFitting(f, f.NPar, AktiveFitPunkte(f), q); }
};

void ErwarteRelativ(double ist, double soll, double tol) { EXPECT_NEAR(ist, soll, std::fabs(soll) * tol); }

}  // namespace

TEST(Marquardt, AntoineFindsItsParametersWithBothMeasures) {
    for (const bool logFit : {false, true}) {
        SCOPED_TRACE(logFit ? "ln(y) differences" : "y differences");
        AntoineFit a;
        a.f.LogFit = logFit;
        const MarquardtErgebnis e = a.Rechne();
        EXPECT_FALSE(e.Abbruch);
        EXPECT_FALSE(e.Fehler);
        ErwarteRelativ(e.FitPar[1], 6, 1e-6);
        ErwarteRelativ(e.FitPar[2] * a.f.ParSkala[2], 1200, 1e-6);
        ErwarteRelativ(e.FitPar[3], 230, 1e-6);
        // 32-bit points leave a small but honest scatter
        EXPECT_GT(e.FitStdAbw[1], 0);
        EXPECT_LT(e.FitStdAbw[3], 1e-3);
        int n = 0;
        EXPECT_EQ(calcFQS_Marquardt(a.f, e.FitPar, n), e.FQS);
    }
}

TEST(Marquardt, FixedParameterKeepsItsValueAndHasNoDeviation) {
    AntoineFit a;
    a.f.ParFixiert[3] = true;
    a.q[3] = 230;
    const MarquardtErgebnis e = a.Rechne();
    EXPECT_EQ(e.FitPar[3], 230.0);
    EXPECT_EQ(e.FitStdAbw[3], 0.0);
    ErwarteRelativ(e.FitPar[1], 6, 1e-6);
    ErwarteRelativ(e.FitPar[2] * 1000, 1200, 1e-6);
    EXPECT_GT(e.FitStdAbw[1], 0);
}

TEST(Marquardt, AsManyActivePointsAsFreeParametersGiveNoDeviations) {
    AntoineFit a;
    for (int i = 4; i <= a.f.AnzFitPunkte; ++i) a.f.FitPunkte[i].z1 = -1;
    a.f.NFitPunkte = a.f.AnzFitPunkte - 3;
    const MarquardtErgebnis e = a.Rechne();
    EXPECT_FALSE(e.Abbruch);
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(e.FitStdAbw[k], KeineStdAbw) << k;
    EXPECT_LT(e.FQS, 1e-6);  // three points, three parameters: the curve runs through them
}

TEST(Marquardt, InactivePointTakesNoPartWhateverItsValues) {
    const MarquardtErgebnis ohne = AntoineFit{}.Rechne();
    AntoineFit a;
    std::vector<XYPunkt> punkte = AntoinePunkte();
    punkte.insert(punkte.begin() + 4, XYPunkt{-1e30f, 3e38f, -1, 0});
    SetzeFitPunkte(a.f, punkte);
    const MarquardtErgebnis mit = MarquardtNashFitting(a.f, 3, AktiveFitPunkte(a.f), a.q);
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(mit.FitPar[k], ohne.FitPar[k]) << k;
        EXPECT_EQ(mit.FitStdAbw[k], ohne.FitStdAbw[k]) << k;
    }
    EXPECT_EQ(mit.FQS, ohne.FQS);
    EXPECT_EQ(mit.Auswertungen, ohne.Auswertungen);
}

// B = 3,000,000 starts on its bound 2,000,000, where every model value
// underflows to 0: no residual of ln(y) exists, so there is nothing to fit.
TEST(Marquardt, StartThatCannotBeEvaluatedIsAFailureNotAPerfectFit) {
    AntoineFit a;
    a.f.LogFit = true;
    a.q[2] = 3000000.0 / 1000;
    const MarquardtErgebnis e = a.Rechne();
    EXPECT_TRUE(e.Fehler);
    EXPECT_FALSE(e.Abbruch);
    EXPECT_EQ(e.FitPar[2], 2000.0);
    EXPECT_EQ(e.FitPar[1], 5.0);
    EXPECT_NE(e.FQS, 0.0);
    EXPECT_EQ(e.FQS, KeineStdAbw);
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(e.FitStdAbw[k], KeineStdAbw);
}

// p = 10^153.5 everywhere: the squares of the residuals still add up, those of
// the derivatives (ln 10 times larger) overflow.
TEST(Marquardt, OverflowingNormalEquationsAreAFailureAtTheLastPoint) {
    AntoineFit a;
    a.q = {0, 153.5, 0, 200};
    const MarquardtErgebnis e = a.Rechne();
    EXPECT_TRUE(e.Fehler);
    EXPECT_EQ(e.FitPar, a.q);
    int n = 0;
    EXPECT_EQ(calcFQS_Marquardt(a.f, a.q, n), e.FQS);
    EXPECT_EQ(e.Iterationen, 0);
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(e.FitStdAbw[k], KeineStdAbw);
}

TEST(Marquardt, SumOfSquaresRefusesResidualsThatCannotBeFormed) {
    FitZustand f = FitMit(4, {{300, 10}, {310, 20}, {320, 30}});
    const ParVektor q{0, 2, 0, 200};  // p = 100 everywhere
    f.LogFit = false;
    int n = 0;
    EXPECT_NEAR(*calcFQS_Marquardt(f, q, n), 90.0 * 90 + 80.0 * 80 + 70.0 * 70, 1e-9);
    EXPECT_EQ(n, 1);

    f.LogFit = true;
    EXPECT_NEAR(*calcFQS_Marquardt(f, q, n), std::pow(std::log(10.0), 2) + std::pow(std::log(5.0), 2) +
                                                 std::pow(std::log(100.0 / 30), 2),
                1e-12);
    f.FitPunkte[2].y = 0;  // ln 0 in the middle: not the neighbour's residual again
    EXPECT_EQ(calcFQS_Marquardt(f, q, n), std::nullopt);
    f.FitPunkte[2].y = -5;
    EXPECT_EQ(calcFQS_Marquardt(f, q, n), std::nullopt);

    f.LogFit = false;
    f.FitPunkte[2].y = 20;
    const ParVektor riesig{0, 300, 0, 200};  // 10^300: the squares overflow
    EXPECT_EQ(calcFQS_Marquardt(f, riesig, n), std::nullopt);
    EXPECT_EQ(n, 5);
}

TEST(Marquardt, ExactStartConvergesAfterOneDerivativePass) {
    std::vector<XYPunkt> punkte;
    for (int T = 200; T <= 500; T += 25) punkte.push_back({static_cast<float>(T), static_cast<float>(20 + 0.5 * T)});
    FitZustand f = FitMit(16, punkte);
    ASSERT_TRUE(f.ParFixiert[5]);  // E fixed by the slot
    const ParVektor q = SkalierterStart(f, {20, 0.5, 0, 0, 0});
    const MarquardtErgebnis e = MarquardtNashFitting(f, f.NPar, AktiveFitPunkte(f), q);
    EXPECT_EQ(e.Iterationen, 1);
    EXPECT_EQ(e.FQS, 0.0);
    EXPECT_FALSE(e.Abbruch);
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(e.FitPar[k], q[k]) << k;
        EXPECT_EQ(e.FitStdAbw[k], 0.0) << k;
    }
}

TEST(Marquardt, WagnerFromOnesWithBothMeasures) {
    for (const bool logFit : {false, true}) {
        SCOPED_TRACE(logFit ? "ln(y) differences" : "y differences");
        FitZustand f = FitMit(8, test::WagnerPunkte(20));
        f.LogFit = logFit;
        const MarquardtErgebnis e = MarquardtNashFitting(f, f.NPar, AktiveFitPunkte(f), SkalierterStart(f, {1, 1, 1, 1}));
        EXPECT_FALSE(e.Abbruch);
        EXPECT_FALSE(e.Fehler);
        const double a[] = {-7, 1.5, -3, -2};
        for (int k = 1; k <= 4; ++k) EXPECT_NEAR(e.FitPar[k], a[k - 1], 1e-4) << k;
    }
}

// Liquid density constant at 60000 kg/m^3: A (scale 10) would need 6000,
// beyond its bound 5000, so it ends there and takes no part in the deviations.
TEST(Marquardt, OptimumBeyondABoundEndsOnTheBound) {
    std::vector<XYPunkt> punkte;
    for (int T = 200; T <= 300; T += 10) punkte.push_back({static_cast<float>(T), 60000});
    FitZustand f = FitMit(11, punkte);
    const MarquardtErgebnis e = MarquardtNashFitting(f, f.NPar, AktiveFitPunkte(f), SkalierterStart(f, {600, 1, -0.001, -1e-6}));
    EXPECT_FALSE(e.Abbruch);
    EXPECT_EQ(e.FitPar[1], 5000.0);
    EXPECT_EQ(e.FitStdAbw[1], 0.0);
    // the other terms make up what A cannot: 10000 kg/m^3 more
    const double T = 250;
    const double rho = e.FitPar[1] * 10 + e.FitPar[2] * T + e.FitPar[3] * 1e-3 * T * T + e.FitPar[4] * 1e-6 * T * T * T;
    EXPECT_NEAR(rho, 60000, 50);
    EXPECT_GT(e.FitStdAbw[2], 0);
}

// Seven positions with the DIPPR vapour-pressure equation, whose H T^I term
// crawls along a long valley: the solver stops at a limit, at the latest with
// the 1401st sum of squares, and gives no deviations.
TEST(Marquardt, SevenParametersStopAtALimit) {
    FitZustand f = FitMit(7, test::WagnerPunkte(20));
    f.ParFixiert.fill(false);
    ParVektor q{};
    for (int k = 1; k <= 7; ++k) q[k] = f.StartVorgabe[k] / f.ParSkala[k];
    const MarquardtErgebnis e = MarquardtNashFitting(f, 7, AktiveFitPunkte(f), q);
    EXPECT_TRUE(e.Abbruch);
    EXPECT_FALSE(e.Fehler);
    EXPECT_LE(e.Auswertungen, 1401);
    EXPECT_TRUE(e.Auswertungen == 1401 || e.Iterationen == 251) << e.Auswertungen << " " << e.Iterationen;
    for (int k = 1; k <= 7; ++k) EXPECT_EQ(e.FitStdAbw[k], KeineStdAbw) << k;
    int n = 0;
    EXPECT_EQ(calcFQS_Marquardt(f, e.FitPar, n), e.FQS);
}

TEST(Marquardt, DerivativeRowByForwardDifferences) {
    FitZustand f = FitMit(4, AntoinePunkte());
    f.ParFixiert[3] = true;
    const ParVektor q{0, 6, 1.2, 230};
    ParVektor J{};
    J[3] = 99;
    const std::optional<double> r = CalcAbleitungen(f, 3, 5, q, J);
    ASSERT_TRUE(r.has_value());
    const double T = 290, p = test::AntoineDruck(T);
    EXPECT_NEAR(*r, p - f.FitPunkte[5].y, 1e-9);
    EXPECT_NEAR(J[1], p * std::log(10.0), p * 1e-5);
    EXPECT_NEAR(J[2], -p * std::log(10.0) * 1000 / (230 + T - 273.15), p * 1e-4);
    EXPECT_EQ(J[3], 0.0);  // fixed

    f.LogFit = true;
    f.FitPunkte[5].y = 0;
    EXPECT_EQ(CalcAbleitungen(f, 3, 5, q, J), std::nullopt);
}
