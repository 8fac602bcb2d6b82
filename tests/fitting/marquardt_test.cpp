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
