// The surfaces of the 3D window on their grid, for Peng-Robinson water of the
// sample project: geometry, the real behaviour and the van der Waals loops of
// p(v, T), reduced units, the caloric surfaces, limiting and holes.
#include "diagram3d/flaeche3d.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "core/eos.h"
#include "core/state.h"
#include "wasser_fixture.h"

namespace qirv {
namespace {

using chart3d::Hoehengitter;
using chart3d::kLochwert;

constexpr float Loch = static_cast<float>(kLochwert);

class Flaeche3D : public ::testing::Test {
protected:
    void SetUp() override { test::WasserPR(); }
    // The surface with the dispatcher's defaults of its type.
    static Hoehengitter Standard(int typ, bool sKurven = false, int nx = 65, int ny = 50) {
        test::Anfrage3D(typ, sKurven);
        return CalcCurve3D(typ, nx, ny, Bereich3D, sKurven);
    }
    // Whether every node is finite, and how many are holes.
    static int Loecher(const Hoehengitter& g) {
        int n = 0;
        for (float z : g.Z) {
            EXPECT_TRUE(std::isfinite(z));
            if (z == Loch) ++n;
        }
        return n;
    }
};

TEST_F(Flaeche3D, NodesLieOnTheGridOfTheRangesWithStepsIn32Bits) {
    struct Fall {
        int nx, ny;
        float xmin, xmax, ymin, ymax;
    } faelle[] = {
        {65, 50, 0, 0.643404f, 485.322f, 841.225f},
        {5, 80, 1103.2f, 35302.4f, 452.967f, 841.225f},
        {80, 5, -1.5f, 2.25f, 0.1f, 0.3f},
    };
    for (const Fall& f : faelle) {
        Bereich3DDaten b;
        b.xmin = f.xmin, b.xmax = f.xmax, b.ymin = f.ymin, b.ymax = f.ymax, b.zmin = 0, b.zmax = 1;
        const Hoehengitter g = CalcCurve3D(1, f.nx, f.ny, b, false);
        const std::string fall = std::to_string(f.nx) + " x " + std::to_string(f.ny);
        ASSERT_EQ(g.Zeilen, f.nx + 1) << fall;
        ASSERT_EQ(g.Spalten, f.ny + 1) << fall;
        ASSERT_EQ(g.Z.size(), static_cast<size_t>((f.nx + 1) * (f.ny + 1))) << fall;
        const float dx = static_cast<float>(g.ZeilenSchritt), dy = static_cast<float>(g.SpaltenSchritt);
        EXPECT_EQ(g.ZeilenSchritt, static_cast<double>(dx)) << fall;
        EXPECT_EQ(g.SpaltenSchritt, static_cast<double>(dy)) << fall;
        EXPECT_NEAR(dx, (f.xmax - f.xmin) / f.nx, 1e-6 * (f.xmax - f.xmin)) << fall;
        EXPECT_NEAR(dy, (f.ymax - f.ymin) / f.ny, 1e-6 * (f.ymax - f.ymin)) << fall;
        EXPECT_EQ(g.Lochwert, -99999) << fall;
        for (int i = 1; i <= f.nx + 1; ++i)
            EXPECT_EQ(g.X(i - 1), (i - 1) * static_cast<double>(dx) + f.xmin) << fall << " " << i;
        EXPECT_EQ(g.Y(f.ny), f.ny * static_cast<double>(dy) + f.ymin) << fall;
        EXPECT_NEAR(g.X(f.nx), f.xmax, 1e-5 * std::fabs(f.xmax - f.xmin)) << fall;
    }
    Bereich3DDaten b;
    b.xmax = b.ymax = 1;
    EXPECT_THROW(CalcCurve3D(1, 0, 50, b, false), std::invalid_argument);
    EXPECT_THROW(CalcCurve3D(1, 65, 0, b, false), std::invalid_argument);
}

// Type 1, real behaviour: below Tc the isotherm is flat at the vapour pressure
// between the saturated volumes and falls with v elsewhere; volumes up to the
// co-volume are no state.
TEST_F(Flaeche3D, PressureSurfaceHasThePlateauOfTheVapourPressure) {
    const Hoehengitter g = Standard(1);
    const Bereich3DDaten b = Bereich3D;
    ASSERT_FLOAT_EQ(b.zmin, 500);
    int plateau = 0, isothermenUnterTc = 0;
    for (int j = 0; j < g.Spalten; ++j) {
        const double T = g.Y(j);
        CalcEOSParameter(T);
        const double covolumen = Eos.EOS_B;
        const Saettigung3D s = T < AktStoff.Tkrit ? Saettigung3DBei(T) : Saettigung3D{};
        if (T < AktStoff.Tkrit) {
            ASSERT_FALSE(s.Fehler) << T;
            ++isothermenUnterTc;
        }
        float vorher = 0;
        bool erster = true;
        for (int i = 0; i < g.Zeilen; ++i) {
            const double v = g.X(i) == 0 ? 1e-5 : g.X(i);
            const float z = g.Wert(i, j);
            if (v <= covolumen) {
                EXPECT_EQ(z, Loch) << "v " << v << " T " << T;
                continue;
            }
            ASSERT_NE(z, Loch) << "v " << v << " T " << T;
            if (T < AktStoff.Tkrit && v > s.vL && v < s.vV) {
                EXPECT_EQ(z, static_cast<float>(s.p)) << "v " << v << " T " << T;
                ++plateau;
            }
            if (!erster) {
                EXPECT_LE(z, vorher) << "v " << v << " T " << T;
            }
            vorher = z;
            erster = false;
        }
    }
    EXPECT_GT(isothermenUnterTc, 20);
    EXPECT_GT(plateau, 100);
}

// The van der Waals loops: inside the dome some nodes lie below the vapour
// pressure, and v = 0 is computed as it is (no state).
TEST_F(Flaeche3D, WithTheLoopsSomeNodesInsideTheDomeLieBelowTheVapourPressure) {
    const Hoehengitter g = Standard(1, true);
    const Bereich3DDaten b = Bereich3D;
    int unter = 0;
    for (int j = 0; j < g.Spalten; ++j) {
        const double T = g.Y(j);
        EXPECT_EQ(g.Wert(0, j), Loch) << T;
        if (T >= AktStoff.Tkrit) continue;
        const Saettigung3D s = Saettigung3DBei(T);
        for (int i = 0; i < g.Zeilen; ++i) {
            const float z = g.Wert(i, j);
            if (z == Loch || g.X(i) <= s.vL || g.X(i) >= s.vV) continue;
            int fehler = 0;
            EXPECT_EQ(z, std::clamp(static_cast<float>(p_EOS(T, g.X(i), fehler)), b.zmin, b.zmax));
            if (z < static_cast<float>(s.p)) ++unter;
        }
    }
    EXPECT_GT(unter, 10);
}

// The saturation computed once per temperature gives the grid that one
// computation per node gives.
TEST_F(Flaeche3D, OneSaturationPerTemperatureGivesTheGridOfOnePerNode) {
    test::Anfrage3D(1);
    Bereich3DDaten b = Bereich3D;
    b.zmin = -1e30f, b.zmax = 1e30f;  // nothing limited: the raw values compared
    const Hoehengitter g = CalcCurve3D(1, 65, 50, b, false);
    for (int i = 0; i < g.Zeilen; ++i)
        for (int j = 0; j < g.Spalten; ++j) {
            const double T = g.Y(j), v = g.X(i) == 0 ? 1e-5 : g.X(i);
            const auto p = DruckReal3D(T, v, BrauchtSaettigung3D(T) ? Saettigung3DBei(T) : Saettigung3D{});
            const float erwartet = p ? static_cast<float>(*p) : Loch;
            ASSERT_EQ(g.Wert(i, j), erwartet) << i << " " << j;
        }
}

TEST_F(Flaeche3D, InReducedUnitsThePressureAtTheCriticalVolumeAndTemperatureIsOne) {
    Einheit.EinheitenModus = 2;
    Bereich3DDaten b;
    b.xmin = 0, b.xmax = 2, b.ymin = 0.5f, b.ymax = 1.5f, b.zmin = 0, b.zmax = 5;
    for (const bool sKurven : {false, true}) {
        const Hoehengitter g = CalcCurve3D(1, 2, 2, b, sKurven);
        ASSERT_EQ(g.X(1), 1);
        ASSERT_EQ(g.Y(1), 1);
        EXPECT_NEAR(g.Wert(1, 1), 1, 1e-5) << sKurven;
        EXPECT_EQ(Einheit.EinheitenModus, 2);
    }
}

// Types 2 and 4 to 10 compute a pressure node of 0 at 0.1 kPa.
TEST_F(Flaeche3D, APressureOfZeroIsComputedAtATenthOfAKilopascal) {
    for (int typ : {2, 4, 5, 6, 7, 8, 9, 10}) {
        test::Anfrage3D(typ);
        Bereich3DDaten b = Bereich3D;
        b.xmin = 0;
        const Hoehengitter bei0 = CalcCurve3D(typ, 65, 50, b, false);
        b.xmin = 0.1f;
        const Hoehengitter bei01 = CalcCurve3D(typ, 65, 50, b, false);
        ASSERT_EQ(bei0.X(0), 0);
        ASSERT_NEAR(bei01.X(0), 0.1, 1e-8);
        for (int j = 0; j < bei0.Spalten; ++j) {
            ASSERT_NE(bei0.Wert(0, j), Loch) << typ << " " << j;
            // 0.1 as a 32-bit float is 0.1 + 1.5e-9.
            EXPECT_NEAR(bei0.Wert(0, j), bei01.Wert(0, j), 1e-3 + 1e-6 * std::fabs(bei0.Wert(0, j))) << typ << " " << j;
        }
    }
}

TEST_F(Flaeche3D, FreeEnthalpyIsEnthalpyLessTemperatureTimesEntropyAndEnthalpyRisesWithTemperature) {
    const Hoehengitter h = Standard(6), s = Standard(7), g = Standard(8);
    EXPECT_EQ(Loecher(h), 0);
    EXPECT_EQ(Loecher(s), 0);
    EXPECT_EQ(Loecher(g), 0);
    for (int i = 0; i < h.Zeilen; ++i)
        for (int j = 0; j < h.Spalten; ++j) {
            const double T = h.Y(j);
            const double Ts = T * s.Wert(i, j);
            // Each of the three rounded to 32 bits once.
            const double toleranz = 4 * 6e-8 * (std::fabs(h.Wert(i, j)) + std::fabs(Ts) + std::fabs(g.Wert(i, j)));
            EXPECT_NEAR(g.Wert(i, j), h.Wert(i, j) - Ts, toleranz) << i << " " << j;
            if (j > 0) {
                EXPECT_GT(h.Wert(i, j), h.Wert(i, j - 1)) << "p " << h.X(i) << " T " << T;
            }
        }
}

TEST_F(Flaeche3D, TheExergyOfInternalEnergyIsCappedAtHalfAMillionDisplayUnits) {
    struct Fall {
        int typ;
        double wert, faktor;
        float erwartet;
    } faelle[] = {
        {9, 600000, 1, 500000},     {9, 500000, 1, 500000},   {9, 400000, 1, 400000},
        {9, 300000, 2, 500000},     {9, 600000, 0.5, 300000}, {9, -700000, 1, -700000},
        {10, 600000, 1, 600000},    {6, 600000, 1, 600000},   {9, 2000, 1.0 / 8.31451, 2000 / 8.31451f},
    };
    for (const Fall& f : faelle) {
        const auto z = KalorischerKnoten(f.typ, f.wert, f.faktor);
        ASSERT_TRUE(z) << f.typ << " " << f.wert;
        EXPECT_NEAR(*z, f.erwartet, 0.05) << f.typ << " " << f.wert << " " << f.faktor;
    }
    // The capped nodes of the default surface stand at the cap.
    Einheit.EnergieFaktor = 1;
    const Hoehengitter g = Standard(9);
    int gedeckelt = 0;
    for (float z : g.Z) {
        EXPECT_LE(z, 500000.0f);
        if (z == 500000.0f) ++gedeckelt;
    }
    EXPECT_GT(gedeckelt, 0);
}

// The caloric markers limit nothing; a range entered later limits everything.
// Types 1 to 3 are always held to their z range.
TEST_F(Flaeche3D, LimitsOfTheSurfaces) {
    for (int typ = 1; typ <= 10; ++typ) {
        const std::string fall = "Typ " + std::to_string(typ);
        test::Anfrage3D(typ);
        Bereich3DDaten b = Bereich3D;
        if (typ >= 4) {
            ASSERT_EQ(b.zmin, KeinZSchnittMin) << fall;
            ASSERT_EQ(b.zmax, KeinZSchnittMax) << fall;
        }
        Bereich3DDaten weit = b;
        weit.zmin = -1e30f, weit.zmax = 1e30f;
        const Hoehengitter frei = CalcCurve3D(typ, 65, 50, weit, false);
        if (typ >= 4) {
            EXPECT_EQ(CalcCurve3D(typ, 65, 50, b, false), frei) << fall;
            b.zmin = -100, b.zmax = 100;
        }
        const Hoehengitter g = CalcCurve3D(typ, 65, 50, b, false);
        int gehalten = 0;
        for (size_t k = 0; k < g.Z.size(); ++k) {
            if (frei.Z[k] == Loch) {
                EXPECT_EQ(g.Z[k], Loch) << fall;
                continue;
            }
            EXPECT_EQ(g.Z[k], std::clamp(frei.Z[k], b.zmin, b.zmax)) << fall << " " << k;
            if (frei.Z[k] < b.zmin || frei.Z[k] > b.zmax) ++gehalten;
        }
        // Every surface reaches beyond its range but the temperature T(v, p) and
        // the entropy, which stays within +-100 kJ/(kmol K).
        if (typ != 3 && typ != 7) {
            EXPECT_GT(gehalten, 0) << fall;
        }
    }
}

// Every node without a state holds the hole value, whatever the z range.
TEST_F(Flaeche3D, NodesWithoutAStateAreHolesNeverZeroAndAreNotLimited) {
    struct Fall {
        const char* name;
        int typ;
        bool sKurven;
        float xmin, xmax, ymin, ymax;
        int lochZeile, lochSpalte;  // a node that must be a hole
    } faelle[] = {
        // v = 0 (computed at 1e-5) and v = 0.01 are below the co-volume 0.019.
        {"p(v, T): v at the co-volume", 1, false, 0, 0.1f, 400, 500, 1, 0},
        {"p(v, T) with loops: v = 0", 1, true, 0, 0.1f, 400, 500, 0, 1},
        // 5 K: no vapour pressure of the cubic.
        {"p(v, T): no vapour pressure", 1, false, 0.02f, 1, 5, 505, 3, 0},
        // No volume solution at a negative pressure.
        {"v(p, T): no volume solution", 2, false, -1000, 9000, 400, 800, 0, 2},
        // v = 0, and a density above any the equation reaches.
        {"T(v, p): v = 0", 3, false, 0, 0.1f, 1000, 2000, 0, 1},
        {"T(v, p): no temperature", 3, false, 0, 0.1f, 1000, 2000, 1, 1},
        // The volume solution fails at 1e30 kPa.
        {"h(p, T): no volume solution", 6, false, 0, 1e30f, 400, 800, 1, 1},
        // The sinh/cosh heat capacity fails at T <= 0.1 K.
        {"cp(p, T): no caloric values", 4, false, 100, 1000, 0.05f, 400, 1, 0},
        {"eH(p, T): no caloric values", 10, false, 100, 1000, 0.05f, 400, 1, 0},
    };
    for (const Fall& f : faelle) {
        for (const float zmin : {-200000.0f, 1.0f}) {
            Bereich3DDaten b;
            b.xmin = f.xmin, b.xmax = f.xmax, b.ymin = f.ymin, b.ymax = f.ymax;
            b.zmin = zmin, b.zmax = 1e6f;
            const Hoehengitter g = CalcCurve3D(f.typ, 10, 10, b, f.sKurven);
            EXPECT_EQ(g.Wert(f.lochZeile, f.lochSpalte), Loch) << f.name << " " << zmin;
            int loecher = 0;
            for (float z : g.Z) {
                EXPECT_TRUE(std::isfinite(z)) << f.name;
                EXPECT_NE(z, 0.0f) << f.name;
                if (z == Loch) ++loecher;
            }
            // Not every node fails.
            EXPECT_LT(loecher, static_cast<int>(g.Z.size())) << f.name;
        }
    }
}

// A value that is not finite as a 32-bit float never reaches the chart.
TEST_F(Flaeche3D, ValuesBeyondThe32BitRangeAreHoles) {
    test::Anfrage3D(6);
    Einheit.EnergieFaktor = 1e39;
    const Hoehengitter g = CalcCurve3D(6, 10, 10, Bereich3D, false);
    for (float z : g.Z) EXPECT_EQ(z, Loch);
    EXPECT_FALSE(KalorischerKnoten(6, NAN, 1));
    EXPECT_FALSE(KalorischerKnoten(6, 1e300, 1));
}

TEST_F(Flaeche3D, ASurfaceTypeOutsideOneToTenIsAGridOfZeros) {
    test::Anfrage3D(6);
    for (int typ : {0, 11, -1}) {
        const Hoehengitter g = CalcCurve3D(typ, 65, 50, Bereich3D, false);
        ASSERT_EQ(g.Z.size(), 66u * 51u);
        for (float z : g.Z) EXPECT_EQ(z, 0.0f) << typ;
    }
}

}  // namespace
}  // namespace qirv
