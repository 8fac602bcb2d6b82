#include "diagram3d/chart3d.h"

#include <gtest/gtest.h>

namespace qirv::chart3d {
namespace {

// Corners at hand-computed pixels, for a chart of 600 x 400 pixels whose
// bounding sphere (radius sqrt(3)/2) fills 0.4 x 400 pixels: 184.752 pixels per
// unit of the cube, centre (300, 200) unless the chart area moves it.
struct Ecke {
    int ix, iy, iz;
    double px, py;
};
struct Fall {
    const char* name;
    Blick blick;
    std::optional<Flaechenlage> lage;
    std::vector<Ecke> ecken;
};

TEST(Projektion, CubeCornersLieWhereTheViewPutsThem) {
    const std::vector<Fall> faelle = {
        {"side view: x to the right, z up",
         {0, 0, 0},
         std::nullopt,
         {{0, 0, 0, 207.624, 292.376},
          {1, 0, 0, 392.376, 292.376},
          {1, 1, 1, 392.376, 107.624},
          {0, 1, 1, 207.624, 107.624}}},
        {"top view: x to the right, y up",
         {90, 0, 0},
         std::nullopt,
         {{0, 0, 0, 207.624, 292.376},
          {1, 0, 1, 392.376, 292.376},
          {1, 1, 0, 392.376, 107.624},
          {0, 1, 1, 207.624, 107.624}}},
        {"start view: third angle -35",
         {30, 0, -35},
         std::nullopt,
         {{0, 0, 0, 171.345, 291.343},
          {1, 0, 0, 322.685, 344.327},
          {0, 1, 0, 277.315, 215.673},
          {1, 1, 1, 428.655, 108.657},
          {0, 0, 1, 171.345, 131.343}}},
        {"beyond the top view", {120, 0, 0}, std::nullopt, {{1, 1, 1, 392.376, 166.188}}},
        {"picture turned by the second angle", {0, 90, 0}, std::nullopt, {{1, 0, 0, 392.376, 107.624}}},
        // Chart area 400 x 300 at (100, 50): centre (300, 200); scale 2 gives
        // 2 x 0.4 x 300 / 0.866 = 277.128 pixels per unit; then shifted by (10, -20).
        {"chart area, scale and shift",
         {0, 0, 0, 2, 10, -20},
         Flaechenlage{100, 50, 400, 300},
         {{0, 0, 0, 171.436, 318.564}, {1, 1, 1, 448.564, 41.436}}},
    };
    for (const auto& f : faelle) {
        Modell m;
        m.SetzeGroesse(600, 400);
        m.Blick() = f.blick;
        if (f.lage) m.SetzeLage(*f.lage);
        const auto a = m.Aufteilung();
        for (const auto& e : f.ecken) {
            const auto& p = a.Ecken[e.ix + 2 * e.iy + 4 * e.iz];
            EXPECT_NEAR(p.X, e.px, 0.5) << f.name << " corner " << e.ix << e.iy << e.iz;
            EXPECT_NEAR(p.Y, e.py, 0.5) << f.name << " corner " << e.ix << e.iy << e.iz;
        }
    }
}

TEST(Projektion, TheCubeSpansTheAxisLimitsAndHoldsPointsInside) {
    Modell m;
    m.SetzeGroesse(600, 400);
    m.Blick() = {0, 0, 0};
    for (const char* a : {"X", "Y", "Z"}) {
        m.Achse(a).MinAutomatisch = m.Achse(a).MaxAutomatisch = false;
    }
    m.Achse("X").Min = 300;
    m.Achse("X").Max = 500;
    m.Achse("Z").Min = -10;
    m.Achse("Z").Max = 10;
    const auto a = m.Aufteilung();
    const auto& pr = a.Projektion;
    // The limits are the cube's faces; a point outside is held on the face.
    EXPECT_NEAR(pr.ZuPixel(300, 0, -10).X, a.Ecken[0].X, 1e-9);
    EXPECT_NEAR(pr.ZuPixel(500, 1, 10).Y, a.Ecken[7].Y, 1e-9);
    EXPECT_NEAR(pr.ZuPixel(400, 0.5, 0).X, 300, 1e-9);
    EXPECT_NEAR(pr.ZuPixel(900, 0.5, 50).X, a.Ecken[1].X, 1e-9);
    EXPECT_NEAR(pr.ZuPixel(900, 0.5, 50).Y, a.Ecken[7].Y, 1e-9);
    // Depth: in the side view the far y face is behind the near one.
    EXPECT_GT(pr.Tiefe(pr.Normiert(400, 1, 0)), pr.Tiefe(pr.Normiert(400, 0, 0)));
    EXPECT_EQ(pr.Hinten(1), 1);
    EXPECT_EQ(pr.Hinten(2), 0);
}

}  // namespace
}  // namespace qirv::chart3d
