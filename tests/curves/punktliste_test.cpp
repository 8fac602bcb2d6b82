#include "curves/engine/punktliste.h"

#include <gtest/gtest.h>

#include "curves/engine/calccurve.h"

namespace qirv {
namespace {

// Keys 3, 1, 3, 2, 1 in the sorted field; z1 numbers the points as appended.
XYPunkte Liste(bool nachX) {
    const float schluessel[] = {3, 1, 3, 2, 1};
    XYPunkte p(6);
    p[0] = {5, 42, -1, -2};
    for (int i = 1; i <= 5; ++i) {
        const float k = schluessel[i - 1];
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

TEST(Hebelgesetz, TheVapourFractionMixesEveryRow) {
    Phasentabelle t = Tabelle(1.0, 3.0);
    t[1] = {-7, 1.0, 3.0, 2.5};
    double anteil = -1;
    int status = 7;
    Hebelgesetz(1, t, anteil, status);
    EXPECT_DOUBLE_EQ(anteil, 0.75);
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
        t[1][3] = f.gegeben;
        double anteil = -1;
        int status = 0;
        Hebelgesetz(1, t, anteil, status);
        EXPECT_EQ(status, f.status) << f.gegeben;
        EXPECT_EQ(anteil, f.anteil) << f.gegeben;
        for (int k = 1; k <= 9; ++k) {
            const double soll = k <= f.gefuellt ? basis[k][2] : (k == 1 ? f.gegeben : -9);
            EXPECT_EQ(t[k][3], soll) << f.gegeben << " row " << k;
        }
    }
}

}  // namespace
}  // namespace qirv
