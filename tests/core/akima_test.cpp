#include "core/akima.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/scripted.h"

using namespace qirv;
using platform::ScriptedServices;

namespace {

// A spline built the way the fitting tool does it: points from index 1, the
// count in X[0], arrays sized n + 6.
struct Spl {
    std::vector<double> X, Y, A, B, C, D;
    int n = 0;
    Spl(std::vector<double> xs, std::vector<double> ys, double glaettung = 0) {
        n = static_cast<int>(xs.size());
        for (auto* v : {&X, &Y, &A, &B, &C, &D}) v->assign(n + 6, 0.0);
        X[0] = n;
        for (int i = 0; i < n; ++i) {
            X[i + 1] = xs[i];
            Y[i + 1] = ys[i];
        }
        int nn = 0;
        EXPECT_EQ(PruefeSplineDaten(X, Y, nn), 0);
        EXPECT_EQ(nn, n);
        EXPECT_TRUE(CalcAkimaSpline(n, glaettung, X, Y, D, C, B, A));
    }
    double operator()(double x, int modus = 0) const { return AkimaInterpol(modus, x, n, X, Y, D, C, B, A); }
};

}  // namespace

TEST(Akima, StraightLineHasItsSlopeAndNoCurvature) {
    Spl s({1, 2, 4, 7, 8}, {3, 5, 9, 15, 17});
    for (int i = 1; i <= 5; ++i) EXPECT_DOUBLE_EQ(s.B[i], 2) << i;
    for (int i = 1; i <= 4; ++i) {
        EXPECT_NEAR(s.C[i], 0, 1e-14);
        EXPECT_NEAR(s.D[i], 0, 1e-14);
    }
}

TEST(Akima, CornerSlopeIsTheMeanOfBothSides) {
    Spl s({0, 1, 2, 3, 4}, {0, 1, 2, 5, 8});  // interval slopes 1, 1, 3, 3
    EXPECT_DOUBLE_EQ(s.B[3], 2);
    EXPECT_DOUBLE_EQ(s.B[2], 1);
    EXPECT_DOUBLE_EQ(s.B[4], 3);
}

TEST(Akima, PassesThroughThePointsAndContinuesStraightOutside) {
    std::vector<double> xs{0.5, 1.2, 2, 3.7, 4, 6.5}, ys{2, -1, 0.3, 4, 4.2, 1};
    Spl s(xs, ys);
    for (size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(s(xs[i]), ys[i], 1e-12) << xs[i];
    EXPECT_DOUBLE_EQ(s(-1.5), 2 + s.B[1] * (-1.5 - 0.5));
    EXPECT_DOUBLE_EQ(s(9), 1 + s.B[6] * (9 - 6.5));
    EXPECT_DOUBLE_EQ(s(-1.5, 1), s.B[1]);
    EXPECT_DOUBLE_EQ(s(9, 1), s.B[6]);
    EXPECT_EQ(s(3, 2), 0) << "another mode gives the empty result";
    // the derivative is continuous at the inner points
    for (int i = 2; i <= 5; ++i) EXPECT_NEAR(s(xs[i - 1] - 1e-9, 1), s(xs[i - 1], 1), 1e-6);
}

// Independent check with literature data: the test set x = 0..10 used by the
// public Akima implementations (scipy, R akima), with their published values.
TEST(Akima, MatchesPublishedValues) {
    Spl s({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {0, 2, 1, 3, 2, 6, 5.5, 5.5, 2.7, 5.1, 3});
    struct {
        double x, y;
    } werte[] = {{0, 0},
                 {0.5, 1.375},
                 {1, 2},
                 {1.5, 1.5},
                 {2.5, 1.953125},
                 {3.5, 2.484375},
                 {4.5, 4.1363636363636366866},
                 {5.1, 5.9803623910336236591},
                 {6.5, 5.5067291516462386625},
                 {7.2, 5.2031367459745245796},
                 {8.6, 4.1796554159017080821},
                 {9.9, 3.4110386597938129327},
                 {10, 3}};
    for (auto w : werte) EXPECT_NEAR(s(w.x), w.y, 1e-12) << w.x;
}

// Akima's own example of 1970 (x 0..15, y rising from 10 to 85): the node slopes
// from his formula t = (|m4 - m3| m2 + |m2 - m1| m3) / (|m4 - m3| + |m2 - m1|),
// worked by hand from the interval slopes 0, 0, 0, 0, 0, .5, 2.25, 35, 5, 25.
TEST(Akima, SlopesOfAkimasExample) {
    Spl s({0, 2, 3, 5, 6, 8, 9, 11, 12, 14, 15}, {10, 10, 10, 10, 10, 10, 10.5, 15, 50, 60, 85});
    const double t[12] = {0, 0, 0, 0, 0, 0, 0, 17.5 / 33.25, 128.75 / 31.75, 863.75 / 52.75, 17, 35};
    for (int i = 1; i <= 11; ++i) EXPECT_NEAR(s.B[i], t[i], 1e-12) << i;
    // Hermite cubic on [9, 11] at its middle: (y0 + y1) / 2 + h (t0 - t1) / 8
    EXPECT_NEAR(s(10), (10.5 + 15) / 2 + 2 * (t[7] - t[8]) / 8, 1e-12);
}

TEST(Akima, SortsAndRefusesRepeatedX) {
    std::vector<double> X{4.4, 3, 1, 2, 0, 0}, Y{0, 30, 10, 20, 0, 0};
    int n = 0;
    EXPECT_EQ(PruefeSplineDaten(X, Y, n), 0);
    EXPECT_EQ(n, 4) << "4.4 rounds to 4";
    EXPECT_EQ(X, (std::vector<double>{4.4, 0, 1, 2, 3, 0}));
    EXPECT_EQ(Y, (std::vector<double>{0, 0, 10, 20, 30, 0}));

    std::vector<double> X2{3, 2, 1, 2}, Y2{0, 1, 2, 3};
    EXPECT_EQ(PruefeSplineDaten(X2, Y2, n), -1);
    // a count beyond the points given is cut to them
    std::vector<double> X3{50, 2, 1}, Y3{0, 1, 2};
    EXPECT_EQ(PruefeSplineDaten(X3, Y3, n), 0);
    EXPECT_EQ(n, 2);
}

TEST(Akima, SmoothingAveragesOverThreeNeighbours) {
    std::vector<double> xs{0, 1, 2, 3, 4, 5, 6};
    Spl ohne(xs, {0, 0, 0, 1, 0, 0, 0});
    EXPECT_EQ(ohne.Y[4], 1) << "exponent 0 interpolates";
    // weights 1 - (|dx| / 3)^2: 8/9, 5/9 and 0 for neighbours 1, 2 and 3 apart
    Spl mit(xs, {0, 0, 0, 1, 0, 0, 0}, 2);
    EXPECT_NEAR(mit.Y[4], 9.0 / 35, 1e-14);
    EXPECT_NEAR(mit.Y[3], 8.0 / 35, 1e-14);
    EXPECT_NEAR(mit.Y[5], 8.0 / 35, 1e-14);
    EXPECT_NEAR(mit(3), 9.0 / 35, 1e-14) << "the spline passes through the smoothed values";
    // The first point averages over two on each side: the end extension puts
    // y 3 and 6 at x -1 and -2, which carry the slopes -1, -2, -3 on.
    Spl rand(xs, {1, 0, 0, 0, 0, 0, 0}, 2);
    EXPECT_NEAR(rand.Y[1], (5.0 / 9 * 6 + 8.0 / 9 * 3 + 1) / (35.0 / 9), 1e-14);
    EXPECT_NEAR(rand.Y[2], (5.0 / 9 * 3 + 8.0 / 9 * 1) / (35.0 / 9), 1e-14) << "x -2 is 3 spacings off: weight 0";
    EXPECT_NEAR(rand(0), rand.Y[1], 1e-14);
    Spl gerade(xs, {1, 3, 5, 7, 9, 11, 13}, 1.5);
    for (int i = 1; i <= 7; ++i) EXPECT_NEAR(gerade.Y[i], 1 + 2 * (i - 1), 1e-12) << "a line stays a line";
}

TEST(Akima, RefusesPointCountsOutsideTheLimitsWithAMessage) {
    ScriptedServices svc;
    const int n = AkimaMaxPunkte + 1;
    std::vector<double> X(n + 1), Y(n + 1), A, B, C, D;
    for (int i = 1; i <= n; ++i) X[i] = i;
    EXPECT_FALSE(CalcAkimaSpline(n, 0, X, Y, D, C, B, A));
    EXPECT_FALSE(CalcAkimaSpline(2, 0, X, Y, D, C, B, A));
    ASSERT_EQ(svc.msg.shown.size(), 2u);
    EXPECT_EQ(svc.msg.shown[0].title, "Ausführung nicht möglich");
    EXPECT_NE(svc.msg.shown[0].text.find("397"), std::string::npos);
    EXPECT_TRUE(A.empty()) << "nothing written";
    // the most points allowed work, in arrays that the spline grows itself
    std::vector<double> X2(AkimaMaxPunkte + 1), Y2(AkimaMaxPunkte + 1);
    for (int i = 1; i <= AkimaMaxPunkte; ++i) X2[i] = i, Y2[i] = i * i;
    EXPECT_TRUE(CalcAkimaSpline(AkimaMaxPunkte, 0.5, X2, Y2, D, C, B, A));
    EXPECT_EQ(A.size(), static_cast<size_t>(AkimaMaxPunkte + 5));
}

