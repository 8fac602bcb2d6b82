#include "fitting/marquardt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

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
    // The sum at the start, and the look on both sides of each of the four
    // free parameters after convergence.
    EXPECT_EQ(e.Auswertungen, 1 + 2 * 4);
}

// As many active points as free parameters, fitted exactly: converged, and
// the points leave nothing to estimate the deviations from.
TEST(Marquardt, AnExactFitThroughAsManyPointsAsFreeParametersIsSingular) {
    std::vector<XYPunkt> punkte;
    for (int T = 200; T <= 500; T += 100) punkte.push_back({static_cast<float>(T), static_cast<float>(20 + 0.5 * T)});
    FitZustand f = FitMit(16, punkte);
    ASSERT_TRUE(f.ParFixiert[5]);
    const MarquardtErgebnis e = MarquardtNashFitting(f, f.NPar, AktiveFitPunkte(f), SkalierterStart(f, {20, 0.5, 0, 0, 0}));
    EXPECT_FALSE(e.Abbruch || e.Stillstand || e.Fehler);
    EXPECT_TRUE(e.Singulaer);
    EXPECT_EQ(e.FQS, 0.0);
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(e.FitStdAbw[k], KeineStdAbw) << k;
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

// rho = 900 - T - 0.02 T^2 - 5e-5 T^3 over T = 10 ... 70 from D = 0: the step
// of today's derivative, 2.9e-14, moves the T^3 term (scale 1e-6) by less than
// the rounding of 900, so D's column comes out 0. Taken again with a step that
// changes the model, the Marquardt steps themselves reach the cubic, with no
// Gauss-Newton step left for the end.
TEST(Marquardt, AParameterStartingAtZeroIsSeen) {
    std::vector<XYPunkt> punkte;
    for (int T = 10; T <= 70; T += 10)
        punkte.push_back({static_cast<float>(T), static_cast<float>(900 - T - 0.02 * T * T - 5e-5 * T * T * T)});
    FitZustand f = FitMit(11, punkte);
    const ParVektor q = SkalierterStart(f, {900, -1, -0.02, 0});
    ParVektor J{};
    ASSERT_TRUE(CalcAbleitungen(f, 4, 7, q, J));
    EXPECT_EQ(J[4], 0.0) << "today's step does not change the model";
    const MarquardtErgebnis e = MarquardtNashFitting(f, f.NPar, AktiveFitPunkte(f), q);
    EXPECT_FALSE(e.Abbruch || e.Stillstand || e.Fehler || e.Singulaer);
    EXPECT_EQ(e.Nachbesserungen, 0);
    EXPECT_NEAR(e.FitPar[4] * f.ParSkala[4], -5e-5, 1e-8);
    EXPECT_GT(e.FitStdAbw[4], 0);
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

// Every free position ends on its bound: with A, B and C fixed at 0, D of the
// liquid-density polynomial (scale 1e-6, bound 0.01) would need 1 for y = T^3.
// D still acts there: the end is the bounded optimum, not a plateau where
// nothing acts.
TEST(Marquardt, AllFreePositionsOnTheirBoundsAreTheBoundedOptimum) {
    std::vector<XYPunkt> punkte;
    for (int T = 1; T <= 7; ++T) punkte.push_back({static_cast<float>(T), static_cast<float>(T * T * T)});
    FitZustand f = FitMit(11, punkte);
    f.ParFixiert = {false, true, true, true, false};
    const MarquardtErgebnis e = MarquardtNashFitting(f, f.NPar, AktiveFitPunkte(f), SkalierterStart(f, {0, 0, 0, 0}));
    EXPECT_FALSE(e.Abbruch || e.Stillstand || e.Fehler || e.Singulaer);
    EXPECT_TRUE(e.AnGrenze[4]);
    EXPECT_DOUBLE_EQ(e.FitPar[4] * f.ParSkala[4], 0.01);
}

// The judgement of an end takes at most 300 NPar residual sweeps: Antoine by
// plain differences on pressures of 1e-5 kPa with one far above them, from
// the fit of ln p, polishes up to that bound and stops there, at a limit.
TEST(Marquardt, TheJudgementOfAnEndStopsAtItsBoundOfWork) {
    const float x[] = {19.3433323f, 20.5773125f, 21.8112946f, 23.0452747f, 24.2792568f, 25.513237f, 26.7472191f,
                       27.9811993f, 29.2151814f, 30.4491615f, 31.6831436f, 34.1511078f, 35.3850861f, 36.6190681f,
                       39.0870323f, 41.5549927f, 42.7889748f, 44.0229568f, 45.2569351f, 46.4909172f, 47.7248993f,
                       51.4268417f, 52.6608238f};
    const float y[] = {2.41726993e-05f, 2.32183047e-05f, 2.09009686e-05f, 1.99081915e-05f, 2.0544283e-05f,
                       1.99516799e-05f, 1.79212639e-05f, 1.74749475e-05f, 1.67629241e-05f, 1.71627635e-05f,
                       1.64451994e-05f, 1.51562153e-05f, 1.45607282e-05f, 1.33384819e-05f, 0.0126852738f,
                       1.15459943e-05f, 1.11824584e-05f, 1.07476399e-05f, 1.02034246e-05f, 9.61951991e-06f,
                       9.89207092e-06f, 8.88666091e-06f, 8.11826612e-06f};
    std::vector<XYPunkt> punkte;
    for (size_t i = 0; i < std::size(x); ++i) punkte.push_back({x[i], y[i]});
    FitZustand f = FitMit(4, punkte);
    f.chkLg[4] = false;
    f.LogFit = true;
    const MarquardtErgebnis ln = MarquardtNashFitting(f, 3, AktiveFitPunkte(f), SkalierterStart(f, {5, 1500, 200}));
    ASSERT_FALSE(ln.Abbruch || ln.Stillstand || ln.Fehler);
    f.LogFit = false;
    const MarquardtErgebnis e = MarquardtNashFitting(f, 3, AktiveFitPunkte(f), ln.FitPar);
    EXPECT_TRUE(e.Abbruch);
    EXPECT_LT(e.Iterationen, 250) << "the loop's own limits are not reached";
    EXPECT_GE(e.Enddurchlaeufe, 900);
    EXPECT_LE(e.Enddurchlaeufe, 900 + 19) << "one derivative pass beyond the bound at most";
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

namespace {

// A polynomial least-squares problem solved the textbook way, in long double:
// the free columns' normal matrix inverted by Gauss-Jordan, s^2 = RSS / (N - p)
// over the N active points and the p free parameters, sd(j) = sqrt(s^2 (X'X)^-1 jj).
struct Lehrbuch {
    std::vector<long double> par, sd;
};

Lehrbuch PolynomKleinsteQuadrate(const std::vector<XYPunkt>& punkte, const std::vector<int>& frei,
                                 const std::vector<std::pair<int, double>>& fest) {
    using L = long double;
    const size_t p = frei.size();
    std::vector<std::vector<L>> A(p, std::vector<L>(2 * p, 0));
    std::vector<L> b(p, 0);
    auto rest = [&](const XYPunkt& pt) {  // y less the fixed terms
        L y = pt.y;
        for (const auto& [k, c] : fest) y -= c * std::pow(static_cast<L>(pt.x), k);
        return y;
    };
    size_t N = 0;
    for (const XYPunkt& pt : punkte) {
        if (!PunktAktiv(pt)) continue;
        ++N;
        for (size_t i = 0; i < p; ++i) {
            const L xi = std::pow(static_cast<L>(pt.x), frei[i]);
            b[i] += xi * rest(pt);
            for (size_t j = 0; j < p; ++j) A[i][j] += xi * std::pow(static_cast<L>(pt.x), frei[j]);
        }
    }
    for (size_t i = 0; i < p; ++i) A[i][p + i] = 1;
    for (size_t i = 0; i < p; ++i) {  // X'X is positive definite: no pivoting needed
        const L d = A[i][i];
        for (L& a : A[i]) a /= d;
        for (size_t r = 0; r < p; ++r) {
            if (r == i) continue;
            const L f = A[r][i];
            for (size_t c = 0; c < 2 * p; ++c) A[r][c] -= f * A[i][c];
        }
    }
    Lehrbuch l{std::vector<L>(p, 0), std::vector<L>(p, 0)};
    for (size_t i = 0; i < p; ++i)
        for (size_t j = 0; j < p; ++j) l.par[i] += A[i][p + j] * b[j];
    L rss = 0;
    for (const XYPunkt& pt : punkte) {
        if (!PunktAktiv(pt)) continue;
        L r = rest(pt);
        for (size_t i = 0; i < p; ++i) r -= l.par[i] * std::pow(static_cast<L>(pt.x), frei[i]);
        rss += r * r;
    }
    const L s2 = rss / static_cast<L>(N - p);
    for (size_t i = 0; i < p; ++i) l.sd[i] = std::sqrt(s2 * A[i][p + i]);
    return l;
}

}  // namespace

// The liquid-density polynomial (slot 11, rho = A + B T + C T^2 + D T^3) is
// linear in its parameters, so its standard deviations are the textbook ones.
// The residual variance is divided by N - p with p the free parameters only:
// with 5 points and 3 free of 4, dividing by N would give sqrt(2/5), 37 % too
// small, and counting the fixed D as free sqrt(2) too large.
TEST(Marquardt, StandardDeviationsOfALinearModelAreTheTextbookOnes) {
    const std::vector<XYPunkt> fuenf = {{1, 12.8f}, {2, 13.6f}, {3, 15.6f}, {4, 15.25f}, {5, 12.3f}};
    std::vector<XYPunkt> mitInaktivem = fuenf;
    mitInaktivem.insert(mitInaktivem.begin() + 2, XYPunkt{2.5f, 40, -1, 0});
    // rho = 1000 - 0.5 T + 1e-3 T^2 - 1e-6 T^3 with scatter; over 100 ... 700 K the
    // scaled columns are of one size
    const std::vector<XYPunkt> sieben = {{100, 959.6f}, {200, 931.1f}, {300, 913.2f}, {400, 896.7f},
                                         {500, 874.6f}, {600, 843.5f}, {700, 797.3f}};
    struct Fall {
        const char* name;
        std::vector<XYPunkt> punkte;
        std::vector<std::pair<int, double>> fest;  // position 1..4 and its fixed value
    } faelle[] = {
        {"quadratic, 5 points, D fixed at 0", fuenf, {{4, 0.0}}},
        {"quadratic, 5 points, D fixed at 0.004", fuenf, {{4, 0.004}}},
        {"straight line, 5 points, C and D fixed", fuenf, {{3, 0.0}, {4, 0.0}}},
        {"quadratic, 5 active points and an inactive one", mitInaktivem, {{4, 0.0}}},
        {"cubic, 7 points, all free", sieben, {}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        FitZustand f = FitMit(11, fall.punkte);
        ParVektor start{0, 100, 1, -1e-3, 0};
        std::vector<int> frei;
        std::vector<std::pair<int, double>> festPotenz;
        for (int k = 1; k <= 4; ++k) {
            const auto it = std::find_if(fall.fest.begin(), fall.fest.end(), [k](const auto& e) { return e.first == k; });
            f.ParFixiert[static_cast<size_t>(k)] = it != fall.fest.end();
            if (it != fall.fest.end()) {
                start[static_cast<size_t>(k)] = it->second;
                festPotenz.push_back({k - 1, it->second});
            } else {
                frei.push_back(k - 1);
            }
        }
        const Lehrbuch soll = PolynomKleinsteQuadrate(fall.punkte, frei, festPotenz);
        const MarquardtErgebnis e =
            MarquardtNashFitting(f, f.NPar, AktiveFitPunkte(f), SkalierterStart(f, {start[1], start[2], start[3], start[4]}));
        ASSERT_FALSE(e.Abbruch);
        ASSERT_FALSE(e.Fehler);
        size_t i = 0;
        for (int k = 1; k <= 4; ++k) {
            const double skala = f.ParSkala[static_cast<size_t>(k)];
            if (f.ParFixiert[static_cast<size_t>(k)]) {
                EXPECT_EQ(e.FitStdAbw[k], 0.0) << k;
                continue;
            }
            const double par = static_cast<double>(soll.par[i]), sd = static_cast<double>(soll.sd[i]);
            ++i;
            EXPECT_NEAR(e.FitPar[k] * skala, par, 1e-6 * std::fabs(par)) << k;
            EXPECT_NEAR(e.FitStdAbw[k] * skala, sd, 1e-6 * sd) << k;
        }
    }
}

// Ends held at a bound whose linearisation promises a drop that no shortened
// Gauss-Newton step realises (points of random cases that showed each): the
// drop counts as no drop only where no other step inside the bounds realises
// it, the columns are independent, their condition is below 1e8 and the drop
// below 1e-3 of the sum. Each of these ends misses one of those conditions and
// stops short where it stands.
TEST(Marquardt, AnUnrealisedDropAtABoundCountsOnlyWithinItsLimits) {
    struct Fall {
        const char* name;
        int slot;
        bool logFit;
        bool lg;  // the vapour-pressure slot's lg form
        std::vector<double> start;
        std::vector<int> fest;  // fixed positions
        std::vector<XYPunkt> punkte;
        double fqs;      // the sum where it stops
        bool amLimit;    // its loop had reached a limit
    };
    const Fall faelle[] = {
        {"a step of one parameter realises the drop", 4, false, false, {88.6409168, 1.5940882e-05, 0.0129735875}, {},
         {
             {46.4953461f, -1.53701103f}, {53.3645706f, -0.00125626067f}, {60.2337952f, -0.0010267921f},
             {67.1030197f, -0.00083923823f}, {73.9722443f, -0.000685943f}, {80.8414688f, -0.000560648623f},
             {87.7106934f, -0.000458240567f}}, 2.362408, true},
        {"a condition above 1e8", 7, false, false, {20, 0.343342122, -1, 6.19910213e-34, 2}, {2},
         {
             {0.00137743517f, 22354.748f}, {0.00162633439f, 15403.2324f}, {0.00187523349f, 10676.4043f},
             {0.00212413259f, 7389.34668f}, {0.00237303181f, 5100.56104f}, {0.00262193102f, 3522.38599f},
             {0.00287083024f, 2430.47021f}, {0.00311972946f, 1682.68396f}, {0.00336862844f, 1166165.25f}}, 5.044547e8, false},
        {"a drop above 1e-3 of the sum", 11, false, false, {600, 0.00768222743, 342.538184, 6425.0184}, {2},
         {
             {0.0152298063f, 1.00134099f}, {0.0161135308f, 1.05241859f}, {0.0169972572f, 1.1293062f},
             {0.0178809818f, 1.16918445f, -1}, {0.0187647082f, 1.27081144f}, {0.0196484346f, 1.31495416f},
             {0.0205321591f, 1.3750416f}, {0.0214158855f, 1.49095392f}, {0.0222996101f, 1.55311954f},
             {0.0231833365f, 1.64298558f}, {0.024067061f, 1.76978803f}, {0.0249507874f, 1.87228429f},
             {0.025834512f, 1.9588598f}, {0.0267182384f, 2.05640459f}, {0.0276019648f, 2.14501977f},
             {0.0284856893f, 2287.63403f}, {0.0293694157f, 2.47449112f}, {0.0302531403f, 2.52994728f, -1},
             {0.0311368667f, 2.75551724f}, {0.0320205912f, 2.92683887f}, {0.0329043157f, 3.06629658f},
             {0.033788044f, 3.24487662f}, {0.0346717685f, 3.36473155f}, {0.0355554931f, 3.64302564f},
             {0.0364392214f, 3.73778152f}, {0.0373229459f, 4.00054073f, -1}}, 4996436, false},
        {"dependent columns", 16, true, false, {20, 0.02, -1e-5, 4490099.17, 0}, {5},
         {
             {3.93950188e-07f, 2.63609627e-06f}, {4.03327249e-07f, 2.60496563e-06f},
             {4.1270431e-07f, 2.57420243e-06f}, {4.22081371e-07f, 2.54380279e-06f},
             {4.31458432e-07f, 2.51376218e-06f}, {4.40835493e-07f, 2.48407605e-06f},
             {4.50212553e-07f, 2.45474075e-06f, -1}, {4.59589586e-07f, 2.42575175e-06f},
             {4.68966647e-07f, 2.39710516e-06f}, {4.78343736e-07f, 2.36879691e-06f},
             {4.87720797e-07f, 2.3408229e-06f, -1}, {4.97097858e-07f, 2.31317927e-06f, -1},
             {5.06474862e-07f, 2.28586191e-06f}, {5.15851923e-07f, 2.25886743e-06f},
             {5.25228984e-07f, 2.23219149e-06f}, {5.34606045e-07f, 2.2058307e-06f},
             {5.43983106e-07f, 2.17978118e-06f}, {5.53360167e-07f, 2.15403952e-06f},
             {5.62737227e-07f, 2.12860164e-06f}, {5.72114288e-07f, 2.10346411e-06f},
             {5.81491349e-07f, 2.07862354e-06f, -1}, {5.9086841e-07f, 0.00205407618f},
             {6.00245471e-07f, 2.02981892e-06f, -1}, {6.09622532e-07f, 2.00584805e-06f},
             {6.18999593e-07f, 1.98216026e-06f}, {6.28376654e-07f, 1.95875214e-06f},
             {6.37753715e-07f, 1.9356205e-06f}, {6.47130776e-07f, 1.91276195e-06f},
             {6.56507837e-07f, 1.89017351e-06f}}, 44.44287, false},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        FitZustand f = FitMit(fall.slot, fall.punkte);
        f.LogFit = fall.logFit;
        if (fall.slot >= 3 && fall.slot <= 7) f.chkLg[static_cast<size_t>(fall.slot)] = fall.lg;
        f.ParFixiert.fill(false);
        for (const int k : fall.fest) f.ParFixiert[static_cast<size_t>(k)] = true;
        const MarquardtErgebnis e = FitteNichtlinear(f, f.NPar, AktiveFitPunkte(f), SkalierterStart(f, fall.start));
        EXPECT_EQ(e.Abbruch, fall.amLimit);
        EXPECT_EQ(e.Stillstand, !fall.amLimit);
        EXPECT_FALSE(e.Fehler || e.Singulaer);
        ErwarteRelativ(e.FQS, fall.fqs, 1e-6);
        EXPECT_TRUE(std::any_of(e.AnGrenze.begin(), e.AnGrenze.end(), [](bool b) { return b; }));
    }
}

// An exact fit with a parameter on its bound: the drop its step, freed,
// promises is below the rounding of the residuals, and it stays held there
// ("an Grenze"). The liquid-density polynomial rho = A + B T + C T^2 + D T^3
// at T = 10 ... 70 with integer values, exact in 32 bits, B on its bound 2000
// or A on its bound 50000 (5000 times its scale 10).
TEST(Marquardt, AnExactFitOnABoundStaysHeldThere) {
    struct Fall {
        const char* name;
        std::vector<double> koeff;  // A, B, C, D
        int gehalten;               // the position on its bound
    };
    const Fall faelle[] = {
        {"B on its upper bound", {5000, 2000, 1, -0.001}, 2},
        {"A on its upper bound", {50000, 10, 1, -0.001}, 1},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        std::vector<XYPunkt> punkte;
        for (int T = 10; T <= 70; T += 10) {
            const double y = fall.koeff[0] + fall.koeff[1] * T + fall.koeff[2] * T * T + fall.koeff[3] * T * T * T;
            ASSERT_EQ(static_cast<float>(y), std::round(y));
            punkte.push_back({static_cast<float>(T), static_cast<float>(y)});
        }
        FitZustand f = FitMit(11, punkte);
        f.LogFit = false;
        const MarquardtErgebnis e = FitteNichtlinear(f, f.NPar, AktiveFitPunkte(f), SkalierterStart(f, {600, 1, -0.001, -1e-6}));
        EXPECT_FALSE(e.Abbruch || e.Stillstand || e.Fehler || e.Vernachlaessigbar || e.Singulaer);
        for (int k = 1; k <= 4; ++k) {
            EXPECT_EQ(e.AnGrenze[static_cast<size_t>(k)], k == fall.gehalten) << k;
            ErwarteRelativ(e.FitPar[static_cast<size_t>(k)] * f.ParSkala[static_cast<size_t>(k)], fall.koeff[static_cast<size_t>(k - 1)], 1e-9);
        }
        EXPECT_EQ(e.FitStdAbw[static_cast<size_t>(fall.gehalten)], 0.0);
        EXPECT_LT(e.FQS, 1e-18);
    }
}

// A parameter that does not act at the end, whose every trial value leaves
// the model without a value at the points (the DIPPR heat of vaporisation on
// points beyond T(cr): (1 - Tr)^(B + C Tr) has a value there only for an
// integer exponent, and C is 0): nothing says that the end is optimal, so it
// is short of the optimum, not a singular end.
TEST(Marquardt, AFadedParameterWhoseTrialsAllFailIsNoOptimum) {
    std::vector<XYPunkt> punkte;
    for (int i = 0; i < 11; ++i)
        punkte.push_back({static_cast<float>(450 + 20 * i), static_cast<float>(1000 + 37 * std::sin(1.7 * i))});
    FitZustand f = FitMit(15, punkte, 413.7);
    f.LogFit = false;
    f.ParFixiert.fill(false);
    f.ParFixiert[2] = f.ParFixiert[4] = f.ParFixiert[5] = true;  // B = 2, D = E = 0
    const MarquardtErgebnis e = FitteNichtlinear(f, f.NPar, AktiveFitPunkte(f), SkalierterStart(f, {30000, 2, 0, 0, 0}));
    EXPECT_TRUE(e.Stillstand);
    EXPECT_FALSE(e.Abbruch || e.Fehler || e.Singulaer);
    // C is untouched, A the least-squares factor of (1 - Tr)^2.
    EXPECT_EQ(e.FitPar[3], 0.0);
    double sxy = 0, sxx = 0;
    for (const XYPunkt& p : punkte) {
        const double g = std::pow(1 - p.x / 413.7, 2);
        sxy += g * p.y;
        sxx += g * g;
    }
    ErwarteRelativ(e.FitPar[1] * f.ParSkala[1], sxy / sxx, 1e-7);
}

// The checks of a fit's ends (trials of faded terms, fits gone on from lower
// points) draw on one store of 6000 residual sweeps per parameter over up to
// 30 active points, one for every fit of a Start. Each end here stops at a
// limit where its store runs out, not as a singular optimum, and the work
// taken stays within a small step of the store: Shomate on 8 active points
// whose D and E terms fade, and slot 7 with the measure y on 6 points, one
// typed in Pa, whose plain fit stops short and whose fit of ln p and the fit
// gone on from it find the store as the first left it.
TEST(Marquardt, TheChecksOfAnEndStopWhereTheirStoreOfWorkRunsOut) {
    struct Fall {
        const char* name;
        int slot;
        std::vector<double> start;
        std::vector<int> fest;
        std::vector<XYPunkt> punkte;
    };
    const Fall faelle[] = {
        {"Shomate, D and E faded", 17, {30, 0.2, -2e-5, -1e-8, -1e6}, {},
         {{0.013716816f, 2.5540578e-06f}, {0.0165356565f, 3.93746041e-06f}, {0.019354498f, 6.07018183e-06f, -1},
          {0.0221733376f, 9.3580893e-06f}, {0.0249921791f, 1.44268879e-05f}, {0.0278110188f, 0.0222411975f},
          {0.0306298602f, 3.42881176e-05f}, {0.0334486999f, 5.28602432e-05f}, {0.0362675413f, 8.14919331e-05f}}},
        {"slot 7, the plain fit, the fit of ln p and the one gone on from it", 7,
         {-21.9657033, 0.0, 0.0220619559, 1e-05, 2.0}, {2, 5},
         {{3.23114582e-05f, 0.142114848f}, {3.91377362e-05f, 0.189562172f}, {4.59640105e-05f, 0.252850562f}, {5.27902885e-05f, 0.33726877f}, {5.96165628e-05f, 449.871368f}, {6.64428371e-05f, 0.600068152f}}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        FitZustand f = FitMit(fall.slot, fall.punkte, 0);
        f.LogFit = false;
        f.ParFixiert.fill(false);
        for (const int k : fall.fest) f.ParFixiert[static_cast<size_t>(k)] = true;
        const int aktiv = AktiveFitPunkte(f);
        ASSERT_LT(aktiv, 30);
        const MarquardtErgebnis e = FitteNichtlinear(f, f.NPar, aktiv, SkalierterStart(f, fall.start));
        EXPECT_TRUE(e.Abbruch);
        EXPECT_FALSE(e.Stillstand || e.Fehler || e.Singulaer);
        const long vorrat = 6000L * 5;  // 5 parameters, fewer than 30 points
        EXPECT_GE(e.Vorratsdurchlaeufe, vorrat);
        EXPECT_LE(e.Vorratsdurchlaeufe, vorrat + vorrat / 100);
    }
}

// The rules of a fit's end on random Starts (the fuzz target's), each where
// it decides the end: without the rule named, that end is offered though the
// independent judge of the fit comparison finds a lower point or a step
// inside the bounds, or warned though it finds none, or higher. The state is
// set up as the window does: the slot chosen, then the lg box and the fixings.
TEST(Marquardt, EachRuleOfAnEndDecidesARandomStart) {
    struct Fall {
        const char* regel;
        int slot;
        bool logFit;
        bool lg;
        std::vector<double> start;  // unscaled
        std::vector<int> fest;      // fixed positions
        std::vector<XYPunkt> punkte;
        // Abbruch, Stillstand (or Wirkungslos, Vernachlaessigbar), Fehler, Singulaer:
        // "A---", "-S--", "-W--", "-V--" ... "---G"; "----" converged
        const char* ende;
        const char* grenze;  // held at a bound, by position: "01000"
        double fqs;
    };
    const Fall faelle[] = {
        {"faded positions tried together at their start values, each at its bounds, from the start as from the end", 17, false, false, {30.0, -63.6878784, -2e-05, -1e-08, -6.59395008e-05}, {},
          {{4.39442047e-05f, 0.000440140662f}, {4.64537588e-05f, 0.000393861323f}, {4.8963313e-05f, 0.000354754098f}, {5.14728636e-05f, 0.000300311483f}, {5.39824177e-05f, 0.000276280451f}, {5.64919719e-05f, 0.00024444022f}, {5.90015261e-05f, 0.000215579581f}, {6.15110766e-05f, 0.000186761201f}, {6.40206345e-05f, 0.000168217113f}, {6.6530185e-05f, 0.000145046506f}, {6.90397355e-05f, 0.000135748982f}, {7.15492934e-05f, 0.114377506f}, {7.40588439e-05f, 0.000102260419f}, {7.65683944e-05f, 9.20216553e-05f}},
          "A---", "01000", 0.01082740361},
        {"the derivatives taken anew where the look on both sides moved the end", 16, false, false, {-0.161533935, 0.0, -8.002925939999999e-05, 858680.383, 7287511.34}, {2},
          {{3.03081663e-07f, 0.0f}, {3.09319461e-07f, 0.0f}, {3.1555723e-07f, 0.0f}, {3.21795e-07f, 0.0f}, {3.28032797e-07f, 0.0f}, {3.34270567e-07f, 0.0f}, {3.40508336e-07f, 0.0f}, {3.46746134e-07f, 0.0f}, {3.52983903e-07f, 0.0f}, {3.59221673e-07f, 0.0f}, {3.65459471e-07f, 0.0f}, {3.7169724e-07f, 0.0f}, {3.7793501e-07f, 0.0f}, {3.84172807e-07f, 0.0f}, {3.90410577e-07f, 0.0f, -1}, {3.96648346e-07f, 0.0f}, {4.02886144e-07f, 0.0f}, {4.09123913e-07f, 0.0f}, {4.15361683e-07f, 0.0f}, {4.21599481e-07f, 0.0f}, {4.2783725e-07f, 0.0f}, {4.34075019e-07f, 0.0f}, {4.40312817e-07f, 0.0f}, {4.46550587e-07f, 0.0f}, {4.52788356e-07f, 0.0f}, {4.59026154e-07f, 0.0f}, {4.65263923e-07f, 0.0f}, {4.71501693e-07f, 0.0f}, {4.77739491e-07f, 0.0f}, {4.8397726e-07f, 0.0f}, {4.90215029e-07f, 0.0f}, {4.96452799e-07f, 0.0f}, {5.02690625e-07f, 0.0f}, {5.08928395e-07f, 0.0f}, {5.15166164e-07f, 0.0f}, {5.21403933e-07f, 0.0f}, {5.27641703e-07f, 0.0f}, {5.33879472e-07f, 0.0f}, {5.40117298e-07f, 0.0f}, {5.46355068e-07f, 0.0f}, {5.52592837e-07f, 0.0f}, {5.58830607e-07f, 0.0f}, {5.65068376e-07f, 0.0f}, {5.71306146e-07f, 0.0f}, {5.77543972e-07f, 0.0f}, {5.83781741e-07f, 0.0f}, {5.90019511e-07f, 0.0f}, {5.9625728e-07f, 0.0f}, {6.02495049e-07f, 0.0f}, {6.08732819e-07f, 0.0f}, {6.14970645e-07f, 0.0f}, {6.21208414e-07f, 0.0f}, {6.27446184e-07f, 0.0f}, {6.33683953e-07f, 0.0f}, {6.39921723e-07f, 0.0f}},
          "-S--", "00000", 8.331101469e-116},
        {"the work running out in the search of a held step is no proof that there is no lower point", 4, false, true, {5.0, 1500.0, 3470965.01}, {},
          {{9.58238343e-06f, 2.82965607e-15f}, {9.90704757e-06f, 3.11290262e-15f}, {1.02317108e-05f, 3.42450222e-12f}, {1.05563749e-05f, 3.76729254e-15f}, {1.08810382e-05f, 4.14439626e-15f, -1}, {1.12057014e-05f, 4.55924759e-15f}, {1.15303656e-05f, 5.01562513e-15f}, {1.18550288e-05f, 5.5176857e-15f, -1}, {1.21796929e-05f, 6.07000242e-15f}, {1.25043562e-05f, 6.67760584e-15f}, {1.28290194e-05f, 7.34602961e-15f}, {1.31536835e-05f, 8.08136263e-15f}, {1.34783468e-05f, 8.89030111e-15f}, {1.380301e-05f, 9.7802151e-15f}, {1.41276741e-05f, 1.07592082e-14f}, {1.44523374e-05f, 1.1836197e-14f}, {1.47770015e-05f, 1.30209928e-14f}, {1.51016648e-05f, 1.43243859e-14f}, {1.54263289e-05f, 1.57582467e-14f}, {1.57509912e-05f, 1.73356372e-14f}, {1.60756554e-05f, 1.90709231e-14f}, {1.64003195e-05f, 2.097991e-14f}, {1.67249837e-05f, 2.30799842e-14f}, {1.7049646e-05f, 2.53902768e-14f, -1}, {1.73743101e-05f, 2.79318262e-14f}, {1.76989743e-05f, 3.07277837e-14f}, {1.80236366e-05f, 3.38036145e-14f}, {1.83483007e-05f, 3.71873349e-14f}, {1.86729649e-05f, 4.09097601e-14f}, {1.89976272e-05f, 4.50048019e-14f}, {1.93222913e-05f, 4.95097534e-14f}},
          "A---", "011", 1.119684279e-23},
        {"a plateau: no parameter acts while the residuals are above their rounding", 17, true, false, {30.0, 107.149677, 0.10071763599999999, -2.35475875e+68, 4.54611023e-05}, {3, 5},
          {{4.20077928e-09f, 15174.2812f}, {4.36854863e-09f, 14323.3018f}, {4.53631754e-09f, 13520.0449f}, {4.7040869e-09f, 12761.8359f}, {4.87185625e-09f, 12046.1475f, -1}, {5.03962561e-09f, 11370.5947f}, {5.20739496e-09f, 10732.9277f}, {5.37516431e-09f, 10131.0215f}, {5.54293367e-09f, 9562.87012f}, {5.71070302e-09f, 9026.58008f}, {5.87847238e-09f, 8520366.0f}, {6.04624129e-09f, 8042.54102f}, {6.21401064e-09f, 7591.51221f}, {6.38177999e-09f, 7165.77734f, -1}, {6.54954935e-09f, 6763.91797f}, {6.7173187e-09f, 6384.59473f}, {6.88508806e-09f, 6026.54443f}, {7.05285741e-09f, 5688.57324f}, {7.22062676e-09f, 5369.55615f}, {7.38839567e-09f, 5068.4292f}, {7.55616547e-09f, 4784.18994f, -1}, {7.72393438e-09f, 4515.89062f}, {7.89170418e-09f, 4262.6377f, -1}, {8.05947309e-09f, 4023.58765f}, {8.227242e-09f, 3797.94312f}, {8.3950118e-09f, 3584.95312f}, {8.56278071e-09f, 3383.90771f}, {8.7305505e-09f, 3194.13672f}, {8.89831941e-09f, 3015.0083f}, {9.06608921e-09f, 2845.92554f}},
          "-W--", "00010", 9099.81847},
        {"the store of the checks proportionally smaller over more than 30 points", 16, true, false, {20.0, 0.02, -1e-05, -1e-08, 0.0}, {},
          {{0.026584059f, 0.0249613225f}, {0.0268967822f, 0.0250500701f}, {0.0272095036f, 0.0251391344f}, {0.0275222268f, 0.0252285153f}, {0.0278349482f, 0.0253182128f}, {0.0281476714f, 0.0254082289f}, {0.0284603946f, 0.0254985653f}, {0.0287731159f, 0.025589224f}, {0.0290858392f, 0.0256802049f}, {0.0293985605f, 0.025771508f}, {0.0297112837f, 0.0258631371f}, {0.0300240051f, 0.0259550903f}, {0.0303367283f, 0.0260473713f}, {0.0306494497f, 0.0261399802f}, {0.0309621729f, 0.0262329187f}, {0.0312748961f, 0.0263261888f}, {0.0315876193f, 0.0264197886f}, {0.0319003388f, 0.0265137218f}, {0.032213062f, 0.0266079884f}, {0.0325257853f, 0.0267025921f}, {0.0328385085f, 0.0267975312f}, {0.033151228f, 0.0268928073f}, {0.0334639512f, 0.0269884225f, -1}, {0.0337766744f, 0.0270843767f}, {0.0340893976f, 0.0271806736f}, {0.0344021171f, 0.0272773113f}, {0.0347148404f, 0.0273742937f, -1}, {0.0350275636f, 0.0274716206f}, {0.0353402868f, 0.027569294f}, {0.03565301f, 0.0276673138f}, {0.0359657295f, 0.027765682f}, {0.0362784527f, 0.0278644003f}, {0.0365911759f, 0.0279634707f}, {0.0369038992f, 0.0280628931f}, {0.0372166187f, 0.0281626675f}, {0.0375293419f, 0.0282627977f}, {0.0378420651f, 0.0283632837f}, {0.0381547883f, 0.0284641273f}, {0.0384675115f, 0.0285653286f}, {0.038780231f, 0.0286668893f}, {0.0390929542f, 0.0287688132f, -1}, {0.0394056775f, 0.0288710985f}, {0.0397184007f, 0.028973747f}, {0.0400311202f, 0.0290767606f}, {0.0403438434f, 0.0291801393f}, {0.0406565666f, 0.0292838868f}, {0.0409692898f, 0.0293880031f}, {0.0412820131f, 0.02949249f}, {0.0415947326f, 0.0295973476f}, {0.0419074558f, 0.0297025796f}, {0.042220179f, 0.0298081841f}, {0.0425329022f, 0.0299141649f}, {0.0428456217f, 0.030020522f}, {0.0431583449f, 0.0301272571f}, {0.0434710681f, 0.0302343722f}, {0.0437837914f, 0.0303418674f}, {0.0440965109f, 0.0304497462f}, {0.0444092341f, 0.0305580068f}, {0.0447219573f, 30.6666546f}},
          "-S--", "00100", 45.16664838},
        {"a trial from the start ends at its first lower sum", 16, false, false, {20.0, 0.02, -1381432.4399999997, -1e-08, 0.0}, {3},
          {{0.20590277f, 4.09419699e-05f}, {0.208419576f, 4.0830033e-05f}, {0.210936382f, 3.93024784e-05f}, {0.213453174f, 3.75025229e-05f}, {0.21596998f, 3.5792993e-05f}, {0.218486786f, 3.58333527e-05f}, {0.221003592f, 3.35497571e-05f}, {0.223520398f, 3.21468578e-05f}, {0.226037204f, 3.23514068e-05f}, {0.228553995f, 3.05112462e-05f}, {0.231070802f, 2.93538196e-05f}, {0.233587608f, 2.91640645e-05f, -1}, {0.236104414f, 2.79475225e-05f}, {0.23862122f, 2.67766954e-05f, -1}, {0.241138011f, 2.64280079e-05f}, {0.243654817f, 2.50856738e-05f}, {0.246171623f, 2.51514266e-05f}, {0.24868843f, 2.33161027e-05f}, {0.251205236f, 2.30569731e-05f}, {0.253722042f, 2.21112641e-05f}, {0.256238848f, 2.15376622e-05f}, {0.258755654f, 2.06839195e-05f}, {0.26127246f, 1.98674188e-05f}, {0.263789237f, 2.00536706e-05f}, {0.266306043f, 1.90637656e-05f}, {0.268822849f, 1.87033002e-05f}, {0.271339655f, 1.82166968e-05f}, {0.273856461f, 1.7449458e-05f}, {0.276373267f, 1.65912988e-05f, -1}, {0.278890073f, 1.63847653e-05f}, {0.281406879f, 1.60406835e-05f}, {0.283923686f, 1.51031254e-05f, -1}, {0.286440492f, 1.45398817e-05f}, {0.288957298f, 1.4532613e-05f}, {0.291474074f, 1.37953375e-05f}, {0.29399088f, 1.34470647e-05f}, {0.296507686f, 1.32715568e-05f}, {0.299024493f, 1.24617927e-05f}, {0.301541299f, 1.22444189e-05f}, {0.304058105f, 1.1646609e-05f}, {0.306574911f, 1.15277717e-05f}, {0.309091717f, 1.11507634e-05f}, {0.311608523f, 1.05326462e-05f}, {0.314125329f, 1.02121439e-05f}, {0.316642135f, 0.00984348729f}, {0.319158912f, 9.47715216e-06f}, {0.321675718f, 9.24244796e-06f}, {0.324192524f, 9.04734316e-06f}, {0.32670933f, 8.87802707e-06f}},
          "----", "00011", 9.110349317e-05},
        {"a start on its bound held there", 16, false, false, {20.0, 0.02, 0.0, 0.031110218299999996, 0.0}, {3},
          {{0.0654927716f, 561.545288f}, {0.0676168799f, 612.258057f}, {0.0697409883f, 666.970459f}, {0.0718651041f, 722.837219f}, {0.0739892125f, 778.21051f}, {0.0761133283f, 854.422668f}, {0.0782374367f, 933.504089f}, {0.0803615451f, 1013.74335f}, {0.0824856609f, 1106.33337f}, {0.0846097693f, 1177.1543f}, {0.0867338777f, 1302.68628f}, {0.0888579935f, 1398.8114f, -1}, {0.0909821019f, 1539.52295f}, {0.0931062177f, 1656.46851f, -1}, {0.0952303261f, 1797.4281f}, {0.0973544344f, 1986.11035f}, {0.0994785503f, 2147.23169f}, {0.101602659f, 2328.69946f}, {0.103726767f, 2528.55298f}, {0.105850883f, 2770.99438f}, {0.107974991f, 2995.59473f}, {0.110099107f, 3250.86743f}, {0.112223215f, 3531.67773f}, {0.114347324f, 3835.29858f}, {0.11647144f, 4194.00537f}, {0.118595548f, 4479.35254f}, {0.120719656f, 4945.83545f}, {0.122843772f, 5279.72217f}, {0.124967881f, 5780.99463f}, {0.127091989f, 6367.13135f}, {0.129216105f, 6894827.0f}, {0.131340221f, 7488.0249f, -1}, {0.133464321f, 8101.23486f, -1}, {0.135588437f, 8793.00195f}, {0.137712553f, 9588.03516f}, {0.139836654f, 10507.3535f}, {0.14196077f, 11335.4893f}, {0.144084886f, 12349.3232f}, {0.146208987f, 13320.4727f, -1}, {0.148333102f, 14685.9629f}, {0.150457218f, 15876.7695f}, {0.152581319f, 17211.8223f}, {0.154705435f, 18644.8242f}, {0.156829551f, 20114.1934f}, {0.158953667f, 22096.2578f}, {0.161077768f, 24019.7383f}, {0.163201883f, 25949.6074f}, {0.165325999f, 28005.5488f}, {0.1674501f, 31035.3574f}, {0.169574216f, 33143.1289f}},
          "---G", "11010", 4.747032622e+13},
        {"an edge of the model only where the sum falls toward it beyond its noise", 18, true, false, {5.30053908e-06, 2.02337996e-06, 1500.0, -0.000394865401, 0.0}, {5},
          {{0.213070542f, 0.00162674987f}, {0.225975275f, 0.00154407392f}, {0.238879994f, 0.00146559987f, -1}, {0.251784712f, 0.00139111408f, -1}, {0.264689445f, 0.00132041378f}, {0.277594179f, 0.00125330675f}, {0.290498912f, 0.00118961022f}, {0.303403616f, 0.00112915097f, -1}, {0.316308349f, 0.00107176439f}, {0.329213083f, 0.00101729436f}, {0.342117786f, 0.000965592684f}, {0.35502252f, 0.00091651862f}, {0.367927253f, 0.000869938638f}, {0.380831987f, 0.000825725961f}, {0.39373669f, 0.000783760275f}, {0.406641424f, 0.000743927434f}, {0.419546157f, 0.000706118997f}, {0.432450861f, 0.000670232053f}, {0.445355594f, 0.000636169047f}, {0.458260328f, 0.000603837194f}, {0.471165061f, 0.573148489f}, {0.484069765f, 0.000544019509f}, {0.496974498f, 0.000516370928f}, {0.509879231f, 0.000490127539f}, {0.522783935f, 0.00046521792f}, {0.535688698f, 0.000441574259f}, {0.548593402f, 0.000419132237f}, {0.561498106f, 0.000397830794f}, {0.574402869f, 0.000377611927f}},
          "---G", "00000", 46.9640449},
        {"an unrealised drop only where a shortened step was taken", 17, false, false, {390.693231, 0.2, -3296.34722, 0.0, -1000000.0}, {1, 4},
          {{5.61300446e-08f, -8.49788848e-05f}, {5.66421043e-08f, -8.46258263e-05f}, {5.71541641e-08f, -8.4514053e-05f}, {5.76662238e-08f, -8.44072056e-05f}, {5.81782835e-08f, -8.46288458e-05f}, {5.86903397e-08f, -8.46549156e-05f}, {5.92023994e-08f, -8.45586546e-05f}, {5.97144592e-08f, -8.41948568e-05f}, {6.02265189e-08f, -8.40749708e-05f, -1}, {6.07385786e-08f, -8.42809604e-05f}, {6.12506383e-08f, -8.38006963e-05f}, {6.17626981e-08f, -8.38853302e-05f}, {6.22747507e-08f, -8.37333646e-05f}, {6.27868104e-08f, -8.37086918e-05f}, {6.32988701e-08f, -8.37992557e-05f}, {6.38109299e-08f, -8.35771061e-05f}, {6.43229896e-08f, -8.34361563e-05f}, {6.48350493e-08f, -0.0835456997f}, {6.53471091e-08f, -8.33854938e-05f}, {6.58591688e-08f, -8.36044055e-05f}},
          "-S--", "01100", 28546.10955},
        {"an unrealised drop also where the halving stopped moving the step", 11, true, false, {2248.49193, 233913.622, 0.0, 1.6565962699999998e+97}, {3},
          {{2.50036075e-10f, 1.28267147e-05f}, {2.56122817e-10f, 1.20372424e-05f}, {2.6220956e-10f, 1.12963608e-05f}, {2.68296274e-10f, 1.06010802e-05f}, {2.74383016e-10f, 9.94859329e-06f}, {2.80469759e-10f, 9.33626598e-06f}, {2.86556501e-10f, 8.76162721e-06f}, {2.92643243e-10f, 8.22235688e-06f}, {2.98729957e-10f, 7.71627856e-06f}, {3.048167e-10f, 7.24134861e-06f}, {3.10903442e-10f, 6.79565028e-06f}, {3.16990184e-10f, 6.37738412e-06f}, {3.23076926e-10f, 5.98486167e-06f}, {3.29163669e-10f, 5.61649904e-06f}, {3.35250383e-10f, 5.27080829e-06f}, {3.41337125e-10f, 4.94639517e-06f, -1}, {3.47423867e-10f, 4.64194864e-06f}, {3.5351061e-10f, 4.35624088e-06f}, {3.59597352e-10f, 4.0881182e-06f}, {3.65684066e-10f, 3.83649831e-06f}, {3.71770809e-10f, 3.60036529e-06f}, {3.77857551e-10f, 3.378766e-06f}, {3.83944293e-10f, 3.17080617e-06f}, {3.90031035e-10f, 2.97564588e-06f}, {3.9611775e-10f, 2.79249753e-06f}, {4.02204492e-10f, 2.6206219e-06f}, {4.08291234e-10f, 2.45932483e-06f}, {4.14377976e-10f, 2.30795581e-06f}, {4.20464719e-10f, 2.1659032e-06f}, {4.26551433e-10f, 2.03259378e-06f}, {4.32638175e-10f, 1.90748938e-06f, -1}, {4.38724918e-10f, 1.79008521e-06f}, {4.4481166e-10f, 1.67990709e-06f}, {4.50898402e-10f, 1.57651027e-06f}, {4.56985144e-10f, 1.47947753e-06f}, {4.63071859e-10f, 1.38841699e-06f, -1}, {4.69158601e-10f, 1.30296121e-06f}, {4.75245343e-10f, 1.22276515e-06f}, {4.81332085e-10f, 1.14750503e-06f}},
          "----", "0101", 16.55524418},
        {"trials from the user's start before those from the slot's default start, the fit going on from the user's", 5, false, true, {0, -3000, -7162554, 0, 5}, {1, 3, 4},
          {{3770.96313f, 4170.09033f}, {3875.89111f, 4481.7373f, -1}, {3980.81909f, 4816.6748f}, {4085.74707f, 5176.64404f}, {4190.6748f, 5563.51465f}, {4295.60303f, 5979.29785f}, {4400.53076f, 6426.1543f}, {4505.45898f, 6906.40576f}, {4610.38672f, 7422.54834f}, {4715.31494f, 7977.26465f}, {4820.24268f, 8573.43652f}, {4925.1709f, 9214.16309f}, {5030.09863f, 9902.77344f}, {5135.02686f, 10642.8467f}, {5239.95459f, 11438228.0f}, {5344.88281f, 12293.0508f}, {5449.81055f, 13211.7588f, -1}, {5554.73877f, 14199.125f}, {5659.6665f, 15260.2812f}, {5764.59473f, 16400.7422f}, {5869.52246f, 17626.4336f}, {5974.45068f, 18943.7246f}, {6079.37842f, 20359.4648f}, {6184.30664f, 21881.0059f}, {6289.23438f, 23516.2598f}, {6394.1626f, 25273.7207f}, {6499.09033f, 27162.5254f}, {6604.01855f, 29192.4863f}, {6708.94629f, 31374.1543f}, {6813.87451f, 33718.8672f}, {6918.80225f, 36238.8086f}, {7023.73047f, 38947.0781f}, {7128.6582f, 41857.7461f}, {7233.58594f, 44985.9375f}},
          "----", "00000", 1.262039274e+14},
        {"each trial's start sum charged to the store", 7, false, false, {8.4578930000000003, -1500, -1, 5585168, 0.33012819999999998}, {},
          {{792.699097f, 0.178788453f}, {809.356384f, 0.171610832f}, {826.013733f, 0.160728633f}, {842.671082f, 0.151042119f}, {859.32843f, 0.138576508f}, {875.985779f, 0.133422002f}, {892.643066f, 0.123246543f}, {909.300415f, 0.115438662f}, {925.957764f, 0.111869633f}, {942.615112f, 0.103350952f, -1}, {959.272461f, 0.0976245478f}, {975.929749f, 0.0927831903f}, {992.587097f, 0.0870828852f}, {1009.24445f, 0.0816458613f}, {1025.90173f, 0.0770514533f}, {1042.55908f, 0.0718465373f}, {1059.21643f, 0.06725315f}, {1075.87378f, 0.0641696826f, -1}, {1092.53113f, 0.0593121424f}, {1109.18848f, 0.0569160171f}, {1125.84583f, 52.8933372f}, {1142.50317f, 0.0491984412f}, {1159.16052f, 0.0466593206f}, {1175.81787f, 0.0442010462f, -1}, {1192.4751f, 0.0417965166f}, {1209.13245f, 0.038110733f}, {1225.78979f, 0.0367486067f}, {1242.44714f, 0.0339539796f, -1}, {1259.10449f, 0.0326826088f}, {1275.76184f, 0.030498771f}, {1292.41919f, 0.0280894358f}, {1309.07654f, 0.0267056208f}, {1325.73389f, 0.0248193778f}, {1342.39111f, 0.0234864205f}, {1359.04846f, 0.0221912172f}, {1375.70581f, 0.0212730654f}, {1392.36316f, 0.0196740683f}, {1409.02051f, 0.0184081998f}, {1425.67786f, 0.0174424239f}, {1442.33521f, 0.016223995f}, {1458.99255f, 0.0151402988f}, {1475.6499f, 0.0142572457f}, {1492.30725f, 0.0137154423f}, {1508.96448f, 0.0126879374f}, {1525.62183f, 0.0118676415f}, {1542.27917f, 0.0114371805f}, {1558.93652f, 0.0106169544f}, {1575.59387f, 0.0099236751f}, {1592.25122f, 0.00953818951f}, {1608.90857f, 0.0087242825f}, {1625.56592f, 0.00823883153f}, {1642.22327f, 0.00790593494f}, {1658.88062f, 0.00734443357f}, {1675.53784f, 0.0068377275f}, {1692.19519f, 0.00647141645f}, {1708.85254f, 0.00615609577f}, {1725.50989f, 0.0057438435f}},
          "A---", "10000", 2127.923543},
        {"an unrealised drop at an end held at a bound in its last position only", 16, true, true, {0.0041950950000000002, 0, -1.0000000000000001e-05, 0, 0}, {2, 4},
          {{0.424090952f, 4.18182663e-06f}, {0.436053902f, 4.17167848e-06f}, {0.448016882f, 4.00610179e-06f}, {0.459979862f, 4.06904473e-06f}, {0.471942812f, 3.94932113e-06f}, {0.483905792f, 3.95421557e-06f}, {0.495868772f, 3.95094094e-06f}, {0.507831752f, 3.96763653e-06f}, {0.519794703f, 3.88098579e-06f}, {0.531757653f, 3.90974265e-06f}, {0.543720663f, 3.85203975e-06f}, {0.555683613f, 3.83639735e-06f}, {0.567646563f, 3.73814692e-06f}, {0.579609573f, 3.78758023e-06f}, {0.591572523f, 3.61394905e-06f}, {0.603535473f, 3.70183307e-06f}, {0.615498483f, 3.66055588e-06f}, {0.627461433f, 3.57047202e-06f}, {0.639424384f, 3.5638393e-06f}, {0.651387393f, 3.50512573e-06f}, {0.663350344f, 0.00349662243f}, {0.675313294f, 3.42221915e-06f}, {0.687276304f, 3.38871837e-06f, -1}, {0.699239254f, 3.38886366e-06f}, {0.711202204f, 3.3010142e-06f}, {0.723165214f, 3.31304182e-06f, -1}, {0.735128164f, 3.3275885e-06f}, {0.747091115f, 3.26250324e-06f}, {0.759054124f, 3.22410324e-06f}, {0.771017075f, 3.25680116e-06f}, {0.782980025f, 3.22139886e-06f}, {0.794943035f, 3.1802856e-06f, -1}, {0.806905985f, 3.11501844e-06f}, {0.818868935f, 3.07696428e-06f}, {0.830831945f, 3.10653309e-06f}, {0.842794895f, 3.10526889e-06f}, {0.854757845f, 3.07479945e-06f}, {0.866720855f, 3.05635717e-06f}, {0.878683805f, 2.96442681e-06f}, {0.890646815f, 2.9144619e-06f}, {0.902609766f, 2.95923792e-06f}, {0.914572716f, 2.88607885e-06f}, {0.926535726f, 2.84747193e-06f}, {0.938498676f, 2.8755037e-06f}, {0.950461626f, 2.87873058e-06f, -1}, {0.962424636f, 2.78405014e-06f}, {0.974387586f, 2.82984979e-06f, -1}, {0.986350536f, 2.81036591e-06f}, {0.998313546f, 2.71367185e-06f}, {1.01027644f, 2.67075029e-06f}, {1.02223945f, 2.64425535e-06f}, {1.03420246f, 2.68698682e-06f}, {1.04616535f, 2.6783548e-06f}, {1.05812836f, 2.60068009e-06f}, {1.07009137f, 2.61269929e-06f}, {1.08205426f, 2.64619939e-06f}, {1.09401727f, 2.54753695e-06f}, {1.10598028f, 2.50876474e-06f}, {1.11794317f, 2.56104636e-06f}, {1.12990618f, 2.52291079e-06f}},
          "----", "00001", 46.33848815},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.regel);
        FitZustand f;
        f.Tcr_FRO = f.Tcr_WAG = f.Tcr_RHO = f.Tcr_HLV = f.pcr_WAG = 0;
        SetzeFitPunkte(f, fall.punkte);
        WaehleFitSlot(f, fall.slot, 0);
        if (fall.slot >= 3 && fall.slot <= 7) f.chkLg[static_cast<size_t>(fall.slot)] = fall.lg;
        f.LogFit = fall.logFit;
        f.ParFixiert.fill(false);
        for (const int k : fall.fest) f.ParFixiert[static_cast<size_t>(k)] = true;
        const MarquardtErgebnis e = FitteNichtlinear(f, f.NPar, AktiveFitPunkte(f), SkalierterStart(f, fall.start));
        const char stand = e.Stillstand ? 'S' : e.Wirkungslos ? 'W' : e.Vernachlaessigbar ? 'V' : '-';
        const std::string ende = {e.Abbruch ? 'A' : '-', stand, e.Fehler ? 'F' : '-', e.Singulaer ? 'G' : '-'};
        EXPECT_EQ(ende, fall.ende);
        std::string grenze;
        for (int k = 1; k <= f.NPar; ++k) grenze += e.AnGrenze[static_cast<size_t>(k)] ? '1' : '0';
        EXPECT_EQ(grenze, fall.grenze);
        ErwarteRelativ(e.FQS, fall.fqs, 1e-9);
    }
}
