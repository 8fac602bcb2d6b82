#include "diagram3d/konturen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "diagram3d/szene.h"
#include "gitterfuellung.h"

namespace qirv::chart3d {
namespace {

constexpr double kZelle = 0.1;  // the paraboloid's node spacing

TEST(Konturen, LevelsCutTheRangeIntoEqualZones) {
    for (int stufen : {1, 2, 10, 26}) {
        const auto werte = Konturwerte({0, 8}, stufen);
        ASSERT_EQ(werte.size(), static_cast<size_t>(stufen - 1)) << stufen;
        for (int k = 0; k < stufen - 1; ++k) EXPECT_NEAR(werte[k], 8.0 * (k + 1) / stufen, 1e-12);
        // Every level meets the paraboloid, which reaches from 0 to 8.
        std::set<int> getroffen;
        for (const auto& s : Konturstrecken(test::Paraboloid(), werte)) getroffen.insert(s.Stufe);
        EXPECT_EQ(getroffen.size(), werte.size()) << stufen;
    }
    // Out of range counts are held to 1..kMaxStufen.
    EXPECT_TRUE(Konturwerte({0, 1}, 0).empty());
    EXPECT_EQ(Konturwerte({0, 1}, 1'000'000).size(), static_cast<size_t>(kMaxStufen - 1));
}

TEST(Konturen, ParaboloidContoursAreCirclesOfRadiusRootZ) {
    const auto g = test::Paraboloid();
    const auto werte = Konturwerte({0, 8}, 26);
    const auto strecken = Konturstrecken(g, werte);
    ASSERT_GT(strecken.size(), 500u);
    int zuletzt = -1;
    for (const auto& s : strecken) {
        const double r = std::sqrt(werte[s.Stufe]);
        EXPECT_NEAR(std::hypot(s.X0, s.Y0), r, kZelle) << "level " << s.Stufe;
        EXPECT_NEAR(std::hypot(s.X1, s.Y1), r, kZelle) << "level " << s.Stufe;
        // Both ends inside the cell the piece belongs to.
        const int i = s.Zelle / (g.Spalten - 1), j = s.Zelle % (g.Spalten - 1);
        for (double x : {s.X0, s.X1}) EXPECT_TRUE(x >= g.X(i) - 1e-9 && x <= g.X(i + 1) + 1e-9);
        for (double y : {s.Y0, s.Y1}) EXPECT_TRUE(y >= g.Y(j) - 1e-9 && y <= g.Y(j + 1) + 1e-9);
        EXPECT_GE(s.Zelle, zuletzt);  // ordered by cell
        zuletzt = s.Zelle;
    }
}

TEST(Konturen, ZonesTileEachCellWithinTheirBounds) {
    auto g = test::Paraboloid(11);
    g.Wert(5, 5) = static_cast<float>(kLochwert);
    g.Wert(0, 0) = std::nanf("");
    const auto werte = Konturwerte({0, 8}, 5);
    const auto zonen = ZonenAufteilen(g, werte);
    std::vector<double> flaeche(static_cast<size_t>(g.Zellen()), 0.0);
    for (const auto& s : zonen.Stuecke) {
        double a = 0;
        for (int k = 0; k < s.Anzahl; ++k) {
            const auto& p = zonen.Punkte[static_cast<size_t>(s.Erster + k)];
            const auto& q = zonen.Punkte[static_cast<size_t>(s.Erster + (k + 1) % s.Anzahl)];
            a += p.X * q.Y - q.X * p.Y;
            if (s.Zone > 0) {
                EXPECT_GE(p.Z, werte[s.Zone - 1] - 1e-9);
            }
            if (s.Zone < 4) {
                EXPECT_LE(p.Z, werte[s.Zone] + 1e-9);
            }
        }
        flaeche[static_cast<size_t>(s.Zelle)] += std::fabs(a) / 2;
    }
    const double zelle = g.ZeilenSchritt * g.SpaltenSchritt;
    for (int i = 0; i + 1 < g.Zeilen; ++i)
        for (int j = 0; j + 1 < g.Spalten; ++j) {
            const bool loch = (i == 0 && j == 0) || ((i == 4 || i == 5) && (j == 4 || j == 5));
            EXPECT_NEAR(flaeche[static_cast<size_t>(g.Zelle(i, j))], loch ? 0 : zelle, 1e-9) << i << "," << j;
        }
    // No contour piece in a cell at a hole either.
    for (const auto& s : Konturstrecken(g, werte)) EXPECT_NE(s.Zelle, g.Zelle(4, 4));
}

TEST(Konturen, ASaddleIsSplitByTheValueAtItsCentre) {
    // Corners (0,0) and (1,1) high, the other two low; the centre is at 0.5.
    Hoehengitter g(2, 2, 0, 0, 1, 1);
    g.Wert(0, 0) = g.Wert(1, 1) = 1;
    struct Fall {
        double wert;
        bool hochVerbunden;  // the high corners joined through the centre
    };
    for (const Fall f : {Fall{0.4, true}, Fall{0.6, false}}) {
        const auto s = Konturstrecken(g, {f.wert});
        ASSERT_EQ(s.size(), 2u);
        for (const auto& k : s) {
            // Each piece cuts off one corner: a low one when the high ones are joined.
            const double mx = (k.X0 + k.X1) / 2, my = (k.Y0 + k.Y1) / 2;
            const bool beiTief = (mx > 0.5) != (my > 0.5);
            EXPECT_EQ(beiTief, f.hochVerbunden) << f.wert;
        }
    }
}

TEST(Konturen, CeilingLinesLieAtTheTopOfTheZAxis) {
    Modell m;
    m.SetzeGroesse(600, 400);
    m.LadeGitter(test::Paraboloid());
    m.Achse("Z").MaxAutomatisch = false;
    m.Achse("Z").Max = 10;
    m.Blick() = {0, 0, 0};  // side view: the ceiling is the top edge
    m.Decke() = {true, false};
    m.Konturen().Stufen = 5;
    const auto a = m.Aufteilung();
    const double oben = a.Ecken[4].Y;
    const Szene s = BaueSzene(m);
    int linien = 0;
    for (const auto& e : s.Elemente) {
        if (e.Art != Teil::Decke) continue;
        ++linien;
        for (int k = 0; k < e.Anzahl; ++k) EXPECT_NEAR(s.Punkte[static_cast<size_t>(e.Erster + k)].Y, oben, 1e-9);
    }
    EXPECT_GT(linien, 100);
    // Switched off, the ceiling is empty.
    m.Decke().Linien = false;
    for (const auto& e : BaueSzene(m).Elemente) EXPECT_NE(e.Art, Teil::Decke);
}

TEST(Konturen, ZoneColoursRunFromBlueToRed) {
    EXPECT_EQ(Zonenfarbe(0, 5), 0xFF3333u);  // blue (BGR)
    EXPECT_EQ(Zonenfarbe(4, 5), 0x3333FFu);  // red
    EXPECT_NE(Zonenfarbe(2, 5), Zonenfarbe(1, 5));
}

}  // namespace
}  // namespace qirv::chart3d
