#include "fitting/regression.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "fitting/ausgleich.h"
#include "platform/scripted.h"
#include "tests/fitting/fitdaten.h"

using namespace qirv;
using platform::ScriptedServices;

namespace {

std::vector<XYPunkt> Punkte(const std::vector<double>& xs, double (*y)(double)) {
    std::vector<XYPunkt> v;
    for (double x : xs) v.push_back({static_cast<float>(x), static_cast<float>(y(x))});
    return v;
}

double Parabel(double x) { return 1 + 2 * x + 3 * x * x; }

}  // namespace

TEST(Regression, PolynomialWithItsDefaultTermsFindsTheParabola) {
    ScriptedServices svc;
    FitZustand f = test::FitMit(0, Punkte({1, 2, 3, 4, 5, 6, 7, 8}, Parabel));
    ParVektor start{};
    start[7] = 42;
    const RegressionsErgebnis e = LineareRegression(f, f.NPar, start);
    EXPECT_FALSE(e.Abgelehnt);
    const double soll[] = {1, 2, 3, 0, 0, 0};
    for (int k = 1; k <= 6; ++k) EXPECT_NEAR(e.FitPar[k], soll[k - 1], 1e-9) << k;
    EXPECT_NEAR(e.FQS, 0, 1e-18);
    EXPECT_EQ(e.FitPar[7], 42.0);  // the polynomial has no seventh term
    EXPECT_TRUE(svc.msg.shown.empty());
}

TEST(Regression, AllTermsSwitchedOffLeaveTheSumOfSquares) {
    std::vector<XYPunkt> punkte = Punkte({-4, -3, -1, 0, 1, 2, 3, 5, 7, 9}, Parabel);
    FitZustand f = test::FitMit(1, punkte);
    f.ParFixiert.fill(true);  // x <= 0 is then allowed
    const RegressionsErgebnis e = LineareRegression(f, 7, ParVektor{0, 5, 5, 5, 5, 5, 5, 5});
    EXPECT_FALSE(e.Abgelehnt);
    double summe = 0;
    for (const XYPunkt& p : punkte) summe += double(p.y) * p.y;
    for (int k = 1; k <= 7; ++k) EXPECT_EQ(e.FitPar[k], 0.0) << k;
    EXPECT_EQ(e.FQS, summe);
}

TEST(Regression, CombinedExpressionAndItsTerms) {
    // y = 2 - x + 0.5 x^3 + 3/x - 1/x^2 + 4 ln x on 12 points: the full model returns it
    auto y = [](double x) { return 2 - x + 0.5 * x * x * x + 3 / x - 1 / (x * x) + 4 * std::log(x); };
    std::vector<XYPunkt> punkte;
    for (int i = 1; i <= 12; ++i) punkte.push_back({0.5f * i, static_cast<float>(y(0.5 * i))});
    FitZustand f = test::FitMit(1, punkte);
    f.ParFixiert.fill(false);
    const RegressionsErgebnis e = LineareRegression(f, 7, ParVektor{});
    const double soll[] = {2, -1, 0, 0.5, 3, -1, 4};
    for (int k = 1; k <= 7; ++k) EXPECT_NEAR(e.FitPar[k], soll[k - 1], 2e-4) << k;
    EXPECT_LT(e.FQS, 1e-9);
}

TEST(Regression, NoMorePointsThanParametersGivesFQSZero) {
    FitZustand f = test::FitMit(0, Punkte({1, 2, 3, 4, 5, 6}, [](double x) { return std::sin(x); }));
    f.ParFixiert.fill(false);
    const RegressionsErgebnis e = LineareRegression(f, 6, ParVektor{});
    EXPECT_EQ(e.FQS, 0.0);
    EXPECT_NEAR(e.FitPar[1] + e.FitPar[2] + e.FitPar[3] + e.FitPar[4] + e.FitPar[5] + e.FitPar[6], std::sin(1.0),
                1e-4);
}

TEST(Regression, InactivePointsTakeNoPart) {
    std::vector<XYPunkt> punkte = Punkte({1, 2, 3, 4, 5, 6, 7, 8}, Parabel);
    punkte.push_back({-3, 1e30f, -1, 0});  // also x <= 0 in the combined expression
    punkte.insert(punkte.begin(), XYPunkt{0, -7, -1, 0});
    FitZustand f = test::FitMit(1, punkte);
    f.ParFixiert.fill(false);
    f.ParFixiert[4] = true;
    f.ParFixiert[7] = true;
    ScriptedServices svc;
    const RegressionsErgebnis e = LineareRegression(f, 7, ParVektor{});
    EXPECT_FALSE(e.Abgelehnt);
    EXPECT_NEAR(e.FitPar[3], 3, 1e-6);
    EXPECT_NEAR(e.FQS, 0, 1e-12);
    EXPECT_TRUE(svc.msg.shown.empty());
}

// x = 0 itself is refused for what it is: its 1/x, 1/x^2 or ln x would
// otherwise overflow the normal system and be reported as too large.
TEST(Regression, NonPositiveXIsRefusedWhileATermNeedsIt) {
    const std::vector<double> xs[] = {{-1, 0, 1, 2, 3, 4, 5, 6, 7, 8},
                                      {0, 1, 2, 3, 4, 5, 6, 7, 8},
                                      {1, 2, 3, 4, 5, 6, 7, 8, 0}};
    for (const auto& x : xs) {
        const std::vector<XYPunkt> punkte = Punkte(x, Parabel);
        for (const int freierTerm : {5, 6, 7}) {
            SCOPED_TRACE("first x " + std::to_string(x.front()) + ", term " + std::to_string(freierTerm));
            ScriptedServices svc;
            FitZustand f = test::FitMit(1, punkte);
            f.ParFixiert = {false, false, false, false, false, true, true, true};
            f.ParFixiert[freierTerm] = false;
            const ParVektor vorher{0, 1, 2, 3, 4, 5, 6, 7};
            const RegressionsErgebnis e = LineareRegression(f, 7, vorher);
            EXPECT_TRUE(e.Abgelehnt);
            EXPECT_EQ(e.FitPar, vorher);
            ASSERT_EQ(svc.msg.shown.size(), 1u);  // once, for the first such point
            EXPECT_EQ(svc.msg.shown[0].text,
                      "Für dieses Fitting-Modell müssen alle aktiven x-Werte größer Null sein.");
            EXPECT_EQ(svc.msg.shown[0].title, "Ausführung nicht möglich");
            EXPECT_EQ(svc.msg.shown[0].style, platform::vbCritical);
        }
        // Without those three terms the same points fit A + B x + C x^2 + D x^3,
        // and the polynomial takes them as they are.
        for (const int slot : {1, 0}) {
            SCOPED_TRACE("slot " + std::to_string(slot));
            ScriptedServices svc;
            FitZustand f = test::FitMit(slot, punkte);
            f.ParFixiert = {false, false, false, false, false, true, true, true};
            const RegressionsErgebnis e = LineareRegression(f, 7, ParVektor{});
            EXPECT_FALSE(e.Abgelehnt);
            EXPECT_NEAR(e.FitPar[3], 3, 1e-9);
            EXPECT_TRUE(svc.msg.shown.empty());
        }
    }
}

// x = 3e37 no longer overflows a normal system (x^10): the orthogonal
// factorisation fits the far point exactly and the others by their mean, the
// terms between being numerically one. A y beyond the 32-bit range is refused.
TEST(Regression, FarPointIsFittedAndAnInfiniteValueRefused) {
    ScriptedServices svc;
    const std::vector<XYPunkt> punkte = {{1, 1}, {2, 3}, {3e37f, 5}, {4, 7}, {5, 9}, {6, 1}, {7, 2}, {8, 0}};
    FitZustand f = test::FitMit(0, punkte);
    f.ParFixiert.fill(false);
    const ParVektor vorher{0, 1, 2, 3, 4, 5, 6, 7};
    const RegressionsErgebnis e = LineareRegression(f, 6, vorher);
    EXPECT_FALSE(e.Abgelehnt);
    EXPECT_TRUE(svc.msg.shown.empty());
    double fqs = 0;
    for (const XYPunkt& p : punkte) {
        const double x = p.x;
        double yc = 0;
        for (int k = 6; k >= 1; --k) yc = yc * x + e.FitPar[k];
        EXPECT_NEAR(yc, x > 1e30 ? 5 : 23.0 / 7, 1e-9) << x;
        fqs += (p.y - yc) * (p.y - yc);
    }
    EXPECT_NEAR(e.FQS, fqs, 1e-12 * fqs);

    f.FitPunkte[4].y = std::numeric_limits<float>::infinity();
    const RegressionsErgebnis r = LineareRegression(f, 6, vorher);
    EXPECT_TRUE(r.Abgelehnt);
    EXPECT_EQ(r.FitPar, vorher);
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].title, "Ausführung nicht möglich");
}

// Points that all share one x fix only the constant: A is the mean of y and
// every other term 0, whatever x (with x^5 of 1e-50 or 1e15 in the columns),
// without a word of overflow.
TEST(Regression, PointsAtOneXGiveTheConstantFit) {
    const float ys[] = {3, 5, 4, 8, 5, 6, 4, 7, 3};
    for (const int slot : {0, 1}) {
        for (const float x : {1e-10f, 0.5f, 5.0f, 300.0f, 1000.0f}) {
            SCOPED_TRACE("slot " + std::to_string(slot) + ", x = " + std::to_string(x));
            std::vector<XYPunkt> punkte;
            double summe = 0;
            for (const float y : ys) {
                punkte.push_back({x, y});
                summe += y;
            }
            const double mittel = summe / std::size(ys);
            double fqs = 0;
            for (const float y : ys) fqs += (y - mittel) * (y - mittel);
            ScriptedServices svc;
            FitZustand f = test::FitMit(slot, punkte);
            f.ParFixiert.fill(false);
            const int nPar = slot == 0 ? 6 : 7;
            const RegressionsErgebnis e = LineareRegression(f, nPar, ParVektor{});
            EXPECT_FALSE(e.Abgelehnt);
            EXPECT_TRUE(svc.msg.shown.empty());
            EXPECT_NEAR(e.FitPar[1], mittel, 1e-12 * mittel);
            for (int k = 2; k <= nPar; ++k) EXPECT_EQ(e.FitPar[k], 0.0) << k;
            EXPECT_NEAR(e.FQS, fqs, 1e-12 * fqs);
        }
    }
}

// The orthogonal factorisation on a line with a column that is twice another:
// that column takes no part, the others give the straight line through
// (1, 1), (2, 2), (3, 2), (4, 4), y = 0.9 x, with (A'A)^-1 = [30 -10; -10 4] / 20.
TEST(Ausgleich, DependentColumnLineAndInverseDiagonal) {
    const Ausgleich a = KleinsteQuadrate({{1, 1, 1, 1}, {1, 2, 3, 4}, {2, 4, 6, 8}}, {1, 2, 2, 4}, true);
    ASSERT_EQ(a.x.size(), 3u);
    EXPECT_NEAR(a.x[0], 0, 1e-14);
    EXPECT_NEAR(a.x[1], 0.9, 1e-14);
    EXPECT_EQ(a.x[2], 0.0);
    EXPECT_EQ(a.Abhaengig, (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(a.Abhaengige());
    EXPECT_NEAR(a.Erklaert, 25 - 0.7, 1e-12);
    EXPECT_NEAR(a.InversDiag[0], 1.5, 1e-13);
    EXPECT_NEAR(a.InversDiag[1], 0.2, 1e-13);
    EXPECT_EQ(a.InversDiag[2], 0.0);
    // a zero column is dependent too
    EXPECT_TRUE(KleinsteQuadrate({{0, 0, 0}}, {1, 2, 3}).Abhaengig[0]);
}

// The condition of the columns scaled to length 1, in the Frobenius norm
// |R| |R^-1|, each factor sqrt(p) for p orthonormal columns: those have p
// (their 2-norm condition is 1), whatever lengths they come with. 1 and x on
// x = 1 ... 4, at the cosine c = 10 / (2 sqrt(30)), have sqrt(2 * 2 / (1 - c^2)).
TEST(Ausgleich, ConditionOfTheScaledColumns) {
    struct Fall {
        const char* name;
        std::vector<std::vector<double>> spalten;
        double kondition;
    };
    const Fall faelle[] = {
        {"one column", {{3, 4, 0, 0}}, 1},
        {"two orthonormal", {{1, 0, 0, 0}, {0, 0.6, 0.8, 0}}, 2},
        {"three orthogonal of other lengths", {{2, 2, 2, 2}, {-3, 3, -3, 3}, {0.5, 0.5, -0.5, -0.5}}, 3},
        {"four orthonormal", {{0.5, 0.5, 0.5, 0.5}, {0.5, -0.5, 0.5, -0.5}, {0.5, 0.5, -0.5, -0.5},
                              {0.5, -0.5, -0.5, 0.5}}, 4},
        {"1 and x", {{1, 1, 1, 1}, {1, 2, 3, 4}}, 2 * std::sqrt(6.0)},
        {"a dependent column takes no part", {{1, 1, 1, 1}, {1, 2, 3, 4}, {2, 4, 6, 8}}, 2 * std::sqrt(6.0)},
    };
    for (const Fall& f : faelle) {
        const Ausgleich a = KleinsteQuadrate(f.spalten, {1, 2, 2, 4}, true);
        EXPECT_NEAR(a.Kondition, f.kondition, 1e-12 * f.kondition) << f.name;
    }
}
