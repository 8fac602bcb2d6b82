// The mesh lines between two cells of the 3D surface: the edge they share is
// drawn once, with the nearer cell, after both fills and in that cell's colour,
// so that no fill painted later covers it and it matches the cell in front.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "diagram3d/chart3d.h"
#include "diagram3d/szene.h"
#include "gitterfuellung.h"

namespace qirv::chart3d {
namespace {

// A node of the grid as (row, column).
using Knoten = std::pair<int, int>;
using Kante = std::pair<Knoten, Knoten>;

Kante Geordnet(Knoten a, Knoten b) { return a < b ? Kante{a, b} : Kante{b, a}; }

// Half way to black, channel by channel (0x00BBGGRR).
uint32_t HalbDunkel(uint32_t farbe) {
    uint32_t d = 0;
    for (int s : {0, 8, 16}) d |= static_cast<uint32_t>(std::lround(((farbe >> s) & 0xFF) * 0.5)) << s;
    return d;
}

struct Netzfall {
    const char* was;
    Blick blick;
    bool schattierung, transparent, zonen;
    double x0, x1;  // x from x0 to x1: a falling x runs the grid backwards
};

TEST(Netzlinien, AnEdgeTwoCellsShareIsDrawnOnceWithTheNearerCell) {
    const Netzfall faelle[] = {
        {"shaded, seen from the front left", {30, 0, -35}, true, false, false, 0, 1},
        {"shaded, seen from the back right", {40, 0, 145}, true, false, false, 0, 1},
        {"shaded, seen from the front right", {25, 0, 60}, true, false, false, 0, 1},
        {"shaded, seen from the back left", {55, 0, -120}, true, false, false, 0, 1},
        {"transparent", {30, 0, 20}, true, true, false, 0, 1},
        {"zones in their colours", {35, 0, -70}, false, false, true, 0, 1},
        {"solid only, in the background colour", {30, 0, 110}, false, false, false, 0, 1},
        {"x running backwards", {30, 0, -35}, true, false, false, 1, 0},
    };
    constexpr int nx = 7, ny = 6;
    for (const Netzfall& f : faelle) {
        SCOPED_TRACE(f.was);
        Modell m;
        m.SetzeGroesse(700, 500);
        // A saddle with a bump: neighbouring cells differ in light and zone.
        m.LadeGitter(test::Flaeche(nx, ny, f.x0, f.x1, 0, 1, [](double x, double y) {
            return (x - 0.5) * (y - 0.4) * 3 + std::exp(-8 * ((x - 0.3) * (x - 0.3) + (y - 0.6) * (y - 0.6)));
        }));
        m.Blick() = f.blick;
        m.Oberflaeche() = {true, true, true, 1, 1};
        m.Erhebung() = {true, f.schattierung, f.transparent, 0xFF0000, 0xC0C0C0};
        m.Konturen().Zonen = f.zonen;
        m.Konturen().Stufen = 12;

        // Where each node lands and how far it lies, from the chart's projection.
        const Hoehengitter& g = m.Gitter();
        const Projektion& p = m.Aufteilung().Projektion;
        std::map<Knoten, Punkt> px;
        std::map<Knoten, double> tiefe;
        for (int i = 0; i < nx; ++i)
            for (int j = 0; j < ny; ++j) {
                const Vektor n = p.Normiert(g.X(i), g.Y(j), g.Wert(i, j));
                px[{i, j}] = p.ZuPixel(n);
                tiefe[{i, j}] = p.Tiefe(n);
            }
        auto zellTiefe = [&](int i, int j) {
            return tiefe[{i, j}] + tiefe[{i + 1, j}] + tiefe[{i + 1, j + 1}] + tiefe[{i, j + 1}];
        };
        auto gleich = [](const Punkt& a, const Punkt& b) { return std::hypot(a.X - b.X, a.Y - b.Y) < 1e-9; };

        const Szene s = BaueSzene(m);
        // The last fill of each cell and the colour its mesh takes (the first piece's).
        std::map<int, size_t> letzteFuellung;
        std::map<int, uint32_t> grund;
        for (size_t k = 0; k < s.Elemente.size(); ++k) {
            const Element& e = s.Elemente[k];
            if (e.Art != Teil::Flaeche) continue;
            letzteFuellung[e.Zelle] = k;
            grund.emplace(e.Zelle, e.Farbe);
        }
        ASSERT_EQ(grund.size(), static_cast<size_t>((nx - 1) * (ny - 1)));

        // Each mesh line on the edge of its cell that it runs along.
        std::map<Kante, std::vector<size_t>> linien;
        for (size_t k = 0; k < s.Elemente.size(); ++k) {
            const Element& e = s.Elemente[k];
            if (e.Art != Teil::Netz) continue;
            ASSERT_EQ(e.Anzahl, 2);
            const Punkt& a = s.Punkte[static_cast<size_t>(e.Erster)];
            const Punkt& b = s.Punkte[static_cast<size_t>(e.Erster + 1)];
            const int i = e.Zelle / (ny - 1), j = e.Zelle % (ny - 1);
            const Knoten ecken[4] = {{i, j}, {i + 1, j}, {i + 1, j + 1}, {i, j + 1}};
            bool gefunden = false;
            for (int r = 0; r < 4 && !gefunden; ++r) {
                const Knoten u = ecken[r], v = ecken[(r + 1) % 4];
                if ((gleich(a, px[u]) && gleich(b, px[v])) || (gleich(a, px[v]) && gleich(b, px[u]))) {
                    linien[Geordnet(u, v)].push_back(k);
                    gefunden = true;
                }
            }
            ASSERT_TRUE(gefunden) << "a mesh line off the edges of cell " << e.Zelle;
        }

        int innen = 0;
        for (int i = 0; i < nx; ++i)
            for (int j = 0; j < ny; ++j)
                for (const Knoten& v : {Knoten{i + 1, j}, Knoten{i, j + 1}}) {
                    if (v.first >= nx || v.second >= ny) continue;
                    const Kante kante = Geordnet({i, j}, v);
                    ASSERT_EQ(linien[kante].size(), 1u) << "edge " << i << "," << j << " to " << v.first << ","
                                                        << v.second;
                    // The cells on both sides: across an edge along x (i to i+1) lie
                    // the cells j-1 and j, across one along y the cells i-1 and i.
                    const bool laengsX = v.first == i + 1;
                    const Knoten z1 = laengsX ? Knoten{i, j - 1} : Knoten{i - 1, j};
                    const Knoten z2 = {i, j};
                    auto drinnen = [&](Knoten z) {
                        return z.first >= 0 && z.second >= 0 && z.first < nx - 1 && z.second < ny - 1;
                    };
                    if (!drinnen(z1) || !drinnen(z2)) continue;
                    ++innen;
                    const double t1 = zellTiefe(z1.first, z1.second), t2 = zellTiefe(z2.first, z2.second);
                    ASSERT_GT(std::fabs(t1 - t2), 1e-9) << "a view without a nearer cell";
                    const Knoten vorn = t1 < t2 ? z1 : z2, hinten = t1 < t2 ? z2 : z1;
                    const int zv = g.Zelle(vorn.first, vorn.second), zh = g.Zelle(hinten.first, hinten.second);
                    const size_t k = linien[kante][0];
                    const Element& e = s.Elemente[k];
                    EXPECT_EQ(e.Zelle, zv) << "drawn with cell " << e.Zelle << ", not the nearer " << zv
                                           << " (farther " << zh << ")";
                    EXPECT_GT(k, letzteFuellung[zv]) << "under the nearer cell's fill";
                    EXPECT_GT(k, letzteFuellung[zh]) << "under the farther cell's fill";
                    EXPECT_EQ(e.Farbe, HalbDunkel(grund[zv]))
                        << std::hex << "mesh " << e.Farbe << ", nearer cell " << grund[zv] << ", farther "
                        << grund[zh];
                    if (HasFailure()) break;
                }
        EXPECT_EQ(innen, (nx - 2) * (ny - 1) + (nx - 1) * (ny - 2));
        if (HasFailure()) return;
    }
}

}  // namespace
}  // namespace qirv::chart3d
