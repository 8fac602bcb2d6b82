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
// 30 active points. Shomate on 8 active points whose D and E terms fade:
// their trials use up the store, and the end is a stop at a limit, not a
// singular optimum; the work taken stays within a small step of the store.
TEST(Marquardt, TheChecksOfAnEndStopWhereTheirStoreOfWorkRunsOut) {
    FitZustand f = FitMit(17, {
        {0.013716816f, 2.5540578e-06f}, {0.0165356565f, 3.93746041e-06f}, {0.019354498f, 6.07018183e-06f, -1},
        {0.0221733376f, 9.3580893e-06f}, {0.0249921791f, 1.44268879e-05f}, {0.0278110188f, 0.0222411975f},
        {0.0306298602f, 3.42881176e-05f}, {0.0334486999f, 5.28602432e-05f}, {0.0362675413f, 8.14919331e-05f}});
    f.LogFit = false;
    f.ParFixiert.fill(false);
    ASSERT_EQ(AktiveFitPunkte(f), 8);
    const MarquardtErgebnis e = FitteNichtlinear(f, f.NPar, 8, SkalierterStart(f, {30, 0.2, -2e-5, -1e-8, -1e6}));
    EXPECT_TRUE(e.Abbruch);
    EXPECT_FALSE(e.Stillstand || e.Fehler || e.Singulaer);
    const long vorrat = 6000L * 5;  // 5 parameters, fewer than 30 points
    EXPECT_GE(e.Vorratsdurchlaeufe, vorrat);
    EXPECT_LE(e.Vorratsdurchlaeufe, vorrat + vorrat / 100);
}
