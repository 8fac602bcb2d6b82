/*
 * Checks three helpers of the curve engine on small hand-made tables: the stable sorting of a
 * point list by x or y, the test whether a joined line enters a window, and the lever rule over a
 * phase table. Point lists are 1-based, with element 0 as a head that sorting must leave in place.
 * The expected values are worked out by hand, so a changed input needs its expectation changed
 * too.
 */
#include "curves/engine/punktliste.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "curves/engine/calccurve.h"

namespace qirv {
namespace {

// Keys 3, 1, 3, 2, 1 in the sorted field; z1 numbers the points as appended.
XYPunkte Liste(bool nachX) {
    const float schluessel[] = {3, 1, 3, 2, 1};
    XYPunkte p(6);
    // The head holds the count 5 in x. Both its x and y exceed every key in the list, so a sort
    // that took in element 0 would visibly move it.
    p[0] = {5, 42, -1, -2};
    for (int i = 1; i <= 5; ++i) {
        const float k = schluessel[i - 1];
        // The unsorted coordinate, z1 and z2 all depend on i, so points with equal keys stay
        // distinguishable and a point moved only in part is noticed.
        p[i] = nachX ? XYPunkt{k, 10.0f * i, float(i), float(-i)} : XYPunkt{10.0f * i, k, float(i), float(-i)};
    }
    return p;
}

TEST(Sortierung, EqualKeysKeepTheirOrderAndWholePointsMove) {
    for (bool nachX : {true, false}) {
        XYPunkte p = Liste(nachX);
        if (nachX)
            SortierePunkteX(5, p);
        else
            SortierePunkteY(5, p);
        EXPECT_EQ(p[0], (XYPunkt{5, 42, -1, -2}));
        // Old positions in sorted order: key 1 stood at 2 and 5, key 2 at 4, key 3 at 1 and 3.
        const float reihenfolge[] = {2, 5, 4, 1, 3};
        for (int i = 1; i <= 5; ++i) {
            const int alt = static_cast<int>(reihenfolge[i - 1]);
            EXPECT_EQ(p[i], Liste(nachX)[alt]) << nachX << " " << i;
        }
    }
}

TEST(Sortierung, OnlyTheFirstNPointsAndNothingBelowTwo) {
    for (int n : {0, 1, 3}) {
        XYPunkte p = Liste(true);
        SortierePunkteX(n, p);
        XYPunkte soll = Liste(true);
        // The first three keys 3, 1, 3 become 1, 3, 3, which only swaps points 1 and 2; points 4
        // and 5 stay although their keys are smaller.
        if (n == 3) {
            soll[1] = Liste(true)[2];
            soll[2] = Liste(true)[1];
        }
        EXPECT_EQ(p, soll) << n;
    }
}

Phasentabelle Tabelle(double liquid, double vapour) {
    Phasentabelle t{};
    for (int k = 0; k <= 10; ++k) t[k] = {-7, liquid + k, vapour + 2 * k, -9};
    return t;
}

// The window 0 < x < 10, 0 < y < 10; the points joined in order as the chart
// draws them.
TEST(LinieImFenster, APointOrALineThroughTheInsideMeetsTheWindow) {
    // The window is open, so touching an edge or corner does not count. The line from (-1, 8) to
    // (2, 11) follows y = x + 9 and is inside for x between 0 and 1; the one from (-1, 9) follows
    // y = x + 10 and meets only the corner (0, 10).
    struct Fall {
        const char* name;
        std::vector<XYPunkt> punkte;
        bool trifft;
    } faelle[] = {
        {"point inside", {{5, 5}}, true},
        {"point outside", {{15, 5}}, false},
        {"point on the edge", {{0, 5}}, false},
        {"horizontal line through", {{-5, 5}, {15, 5}}, true},
        {"vertical line through", {{5, -5}, {5, 15}}, true},
        {"diagonal through a corner", {{-1, 8}, {2, 11}}, true},
        {"diagonal past a corner", {{-1, 10}, {1, 12}}, false},
        {"through the corner point only", {{-1, 9}, {1, 11}}, false},
        {"along an edge", {{-5, 10}, {15, 10}}, false},
        {"ends on the edges", {{0, 0}, {0, 10}, {10, 10}}, false},
        {"into the window and out", {{-5, 20}, {5, 5}, {20, -5}}, true},
        {"the third line crosses", {{-5, 20}, {-5, -5}, {20, -5}, {20, 5}, {-1, 5}}, true},
        {"a line over a point that is no number", {{-5, 5}, {NAN, 5}, {15, 5}}, false},
        // its straight line runs through the window, the piece between them does not
        {"both beyond the right edge, drawn away", {{15, 5}, {20, 5}}, false},
        {"both beyond the right edge, drawn towards it", {{20, 5}, {15, 5}}, false},
        {"both above, on a diagonal through the window", {{6, 12}, {7, 14}}, false},
    };
    for (const Fall& f : faelle) {
        XYPunkte p(1);
        p.insert(p.end(), f.punkte.begin(), f.punkte.end());
        p[0].x = static_cast<float>(f.punkte.size());
        EXPECT_EQ(LinieImFenster(static_cast<int>(f.punkte.size()), p, 0, 10, 0, 10), f.trifft) << f.name;
    }
    // Only points 1..n count.
    const XYPunkte p = {{3, 0}, {-5, 5}, {-5, 6}, {15, 5}};
    // Points 1 and 2 both lie at x = -5; only the line on to point 3 crosses the window, entering
    // at y = 5.75.
    EXPECT_FALSE(LinieImFenster(2, p, 0, 10, 0, 10));
    EXPECT_TRUE(LinieImFenster(3, p, 0, 10, 0, 10));
    EXPECT_FALSE(LinieImFenster(0, p, 0, 10, 0, 10));
}

TEST(Hebelgesetz, TheVapourFractionMixesEveryRow) {
    Phasentabelle t = Tabelle(1.0, 3.0);
    // Row 1 fixes the fraction: (2.5 - 1) / (3 - 1) = 0.75. Row 2, with 3 and 7, then mixes to 6.
    t[1] = {-7, 1.0, 3.0, 2.5};
    double anteil = -1;
    int status = 7;
    Hebelgesetz(1, t, anteil, status);
    EXPECT_DOUBLE_EQ(anteil, 0.75);
    // A successful call leaves the status as it was, so the caller has to preset it.
    EXPECT_EQ(status, 7);
    for (int k = 1; k <= 9; ++k) EXPECT_DOUBLE_EQ(t[k][3], t[k][1] + 0.75 * (t[k][2] - t[k][1])) << k;
    EXPECT_EQ(t[0][3], -9);
    EXPECT_EQ(t[10][3], -9);
}

// Rows 1 to 3 have equal phases; row 4 is the first that differs.
TEST(Hebelgesetz, EqualPhasesInTheFixingRow) {
    Phasentabelle basis{};
    for (int k = 0; k <= 10; ++k) basis[k] = {0, 2.0 * k, k < 4 ? 2.0 * k : 5.0 * k, -9};
    struct Fall {
        double gegeben;
        int status;
        double anteil;
        int gefuellt;  // rows whose column 3 was written
    } faelle[] = {{2.0, 2, 1.0, 3}, {2.0 + 5e-11, 2, 1.0, 3}, {2.5, 1, 0.0, 0}};
    for (const auto& f : faelle) {
        Phasentabelle t = basis;
        // A given value within a tiny tolerance of the equal phases yields status 2 and fraction
        // 1, and rows are filled up to the first that differs, row 4 with 8 and 20. The value 2.5
        // fits neither phase: status 1, fraction 0, nothing written.
        t[1][3] = f.gegeben;
        double anteil = -1;
        int status = 0;
        Hebelgesetz(1, t, anteil, status);
        EXPECT_EQ(status, f.status) << f.gegeben;
        EXPECT_EQ(anteil, f.anteil) << f.gegeben;
        for (int k = 1; k <= 9; ++k) {
            // Filled rows take the vapour value exactly, so 2 + 5e-11 in row 1 is overwritten by
            // 2.
            const double soll = k <= f.gefuellt ? basis[k][2] : (k == 1 ? f.gegeben : -9);
            EXPECT_EQ(t[k][3], soll) << f.gegeben << " row " << k;
        }
    }
}

}  // namespace
}  // namespace qirv
