#include "diagram3d/konturen.h"

#include <algorithm>
#include <cmath>

namespace qirv::chart3d {
namespace {

// The corners of cell (i, j) in the order around it: (i, j), (i+1, j),
// (i+1, j+1), (i, j+1); false when one is a hole.
bool Ecken(const Hoehengitter& g, int i, int j, double z[4]) {
    static constexpr int di[4] = {0, 1, 1, 0}, dj[4] = {0, 0, 1, 1};
    for (int k = 0; k < 4; ++k) {
        if (g.Loch(i + di[k], j + dj[k])) return false;
        z[k] = g.Wert(i + di[k], j + dj[k]);
    }
    return true;
}

// Local coordinates (s along x, t along y) of the corners.
constexpr double kS[4] = {0, 1, 1, 0}, kT[4] = {0, 0, 1, 1};

// Where the level crosses edge e (from corner e to corner e + 1) of the cell.
void Kreuzung(const double z[4], int e, double wert, double& s, double& t) {
    const int a = e, b = (e + 1) % 4;
    const double f = z[b] == z[a] ? 0.5 : (wert - z[a]) / (z[b] - z[a]);
    s = kS[a] + f * (kS[b] - kS[a]);
    t = kT[a] + f * (kT[b] - kT[a]);
}

}  // namespace

std::vector<double> Konturwerte(Spanne z, int stufen) {
    stufen = std::clamp(stufen, 1, kMaxStufen);
    std::vector<double> werte;
    const double d = (z.Max - z.Min) / stufen;
    for (int k = 1; k < stufen; ++k) werte.push_back(z.Min + k * d);
    return werte;
}

std::vector<Konturstrecke> Konturstrecken(const Hoehengitter& g, const std::vector<double>& werte) {
    std::vector<Konturstrecke> out;
    double z[4];
    for (int i = 0; i + 1 < g.Zeilen; ++i)
        for (int j = 0; j + 1 < g.Spalten; ++j) {
            if (!Ecken(g, i, j, z)) continue;
            const double lo = *std::min_element(z, z + 4), hi = *std::max_element(z, z + 4);
            const auto von = std::lower_bound(werte.begin(), werte.end(), lo);
            const auto bis = std::upper_bound(werte.begin(), werte.end(), hi);
            for (auto w = von; w < bis; ++w) {
                const double wert = *w;
                // Edges whose ends lie on different sides (a corner at the value counts as above).
                int kanten[4], n = 0;
                for (int e = 0; e < 4; ++e)
                    if ((z[e] >= wert) != (z[(e + 1) % 4] >= wert)) kanten[n++] = e;
                int paare[2][2];
                int np = 0;
                if (n == 2) {
                    paare[np][0] = kanten[0];
                    paare[np++][1] = kanten[1];
                } else if (n == 4) {
                    // Which corners the centre joins: with corner 0 above and the
                    // centre on its side, corners 0 and 2 are joined across the cell.
                    const bool mitteOben = (z[0] + z[1] + z[2] + z[3]) / 4 >= wert;
                    const bool nullOben = z[0] >= wert;
                    if (mitteOben == nullOben) {
                        // 0 and 2 joined: cut off corners 1 and 3.
                        paare[0][0] = 0, paare[0][1] = 1;
                        paare[1][0] = 2, paare[1][1] = 3;
                    } else {
                        paare[0][0] = 3, paare[0][1] = 0;
                        paare[1][0] = 1, paare[1][1] = 2;
                    }
                    np = 2;
                }
                for (int p = 0; p < np; ++p) {
                    double s0, t0, s1, t1;
                    Kreuzung(z, paare[p][0], wert, s0, t0);
                    Kreuzung(z, paare[p][1], wert, s1, t1);
                    out.push_back({g.Zelle(i, j), static_cast<int>(w - werte.begin()), g.X(i) + s0 * g.ZeilenSchritt,
                                   g.Y(j) + t0 * g.SpaltenSchritt, g.X(i) + s1 * g.ZeilenSchritt,
                                   g.Y(j) + t1 * g.SpaltenSchritt});
                }
            }
        }
    return out;
}

namespace {

// The part of a polygon on one side of a value: z >= wert (oben) or z <= wert.
void Beschneide(const std::vector<Punkt3>& ein, double wert, bool oben, std::vector<Punkt3>& aus) {
    aus.clear();
    const size_t n = ein.size();
    auto innen = [&](const Punkt3& p) { return oben ? p.Z >= wert : p.Z <= wert; };
    for (size_t k = 0; k < n; ++k) {
        const Punkt3& a = ein[k];
        const Punkt3& b = ein[(k + 1) % n];
        const bool ia = innen(a), ib = innen(b);
        if (ia) aus.push_back(a);
        if (ia != ib) {
            const double f = (wert - a.Z) / (b.Z - a.Z);
            aus.push_back({a.X + f * (b.X - a.X), a.Y + f * (b.Y - a.Y), wert});
        }
    }
}

}  // namespace

Zonen ZonenAufteilen(const Hoehengitter& g, const std::vector<double>& werte) {
    Zonen out;
    const int zonen = static_cast<int>(werte.size()) + 1;
    std::vector<Punkt3> zelle(4), unten, stueck;
    double z[4];
    for (int i = 0; i + 1 < g.Zeilen; ++i)
        for (int j = 0; j + 1 < g.Spalten; ++j) {
            if (!Ecken(g, i, j, z)) continue;
            for (int k = 0; k < 4; ++k)
                zelle[k] = {g.X(i) + kS[k] * g.ZeilenSchritt, g.Y(j) + kT[k] * g.SpaltenSchritt, z[k]};
            const double lo = *std::min_element(z, z + 4), hi = *std::max_element(z, z + 4);
            // Zones that the cell reaches: from the one holding its lowest corner to the one holding its highest.
            const int erste = static_cast<int>(std::upper_bound(werte.begin(), werte.end(), lo) - werte.begin());
            const int letzte = static_cast<int>(std::lower_bound(werte.begin(), werte.end(), hi) - werte.begin());
            for (int k = erste; k <= std::min(letzte, zonen - 1); ++k) {
                const std::vector<Punkt3>* teil = &zelle;
                if (k > 0 && lo < werte[k - 1]) {
                    Beschneide(*teil, werte[k - 1], true, unten);
                    teil = &unten;
                }
                if (k < zonen - 1 && hi > werte[k]) {
                    Beschneide(*teil, werte[k], false, stueck);
                    teil = &stueck;
                }
                if (teil->size() < 3) continue;
                out.Stuecke.push_back(
                    {g.Zelle(i, j), k, static_cast<int>(out.Punkte.size()), static_cast<int>(teil->size())});
                out.Punkte.insert(out.Punkte.end(), teil->begin(), teil->end());
            }
        }
    return out;
}

uint32_t Zonenfarbe(int k, int n) {
    // Hue from 240 (blue) down to 0 (red), at full value and a little below full saturation.
    const double f = n > 1 ? std::clamp(static_cast<double>(k) / (n - 1), 0.0, 1.0) : 0.0;
    const double h = (1 - f) * 240 / 60;
    const double s = 0.8, v = 1.0;
    const double c = v * s, x = c * (1 - std::fabs(std::fmod(h, 2.0) - 1)), m = v - c;
    double r = 0, gr = 0, b = 0;
    switch (static_cast<int>(h)) {
        case 0:
            r = c, gr = x;
            break;
        case 1:
            r = x, gr = c;
            break;
        case 2:
            gr = c, b = x;
            break;
        case 3:
            gr = x, b = c;
            break;
        default:
            r = x, b = c;
            break;
    }
    auto byte = [&](double u) { return static_cast<uint32_t>(std::lround((u + m) * 255)); };
    return byte(r) | (byte(gr) << 8) | (byte(b) << 16);
}

}  // namespace qirv::chart3d
