#pragma once
// The elevation grid of the 3D chart: z over a regular grid of x and y nodes,
// as the chart takes it in one call. Row i is x node i, column j is y node j
// (both counted from 0 here). A node holding the hole value, or a value that
// is not finite, is a hole: no quad touching it is drawn.
#include <cstddef>
#include <vector>

#include "core/achsenteilung.h"

namespace qirv::chart3d {

using skala::Spanne;

inline constexpr double kLochwert = -99999;
inline constexpr int kMaxKnoten = 2000;  // rows or columns

struct Hoehengitter {
    int Zeilen = 0;                                  // x nodes
    int Spalten = 0;                                 // y nodes
    double ZeilenUrsprung = 0, SpaltenUrsprung = 0;  // x of row 0, y of column 0
    double ZeilenSchritt = 1, SpaltenSchritt = 1;
    double Lochwert = kLochwert;
    std::vector<float> Z;  // Zeilen x Spalten, row after row

    Hoehengitter() = default;
    // A grid of `zeilen` x `spalten` nodes, all 0.
    Hoehengitter(int zeilen, int spalten, double x0, double y0, double dx, double dy);

    float Wert(int i, int j) const { return Z[static_cast<size_t>(i) * Spalten + j]; }
    float& Wert(int i, int j) { return Z[static_cast<size_t>(i) * Spalten + j]; }
    bool Loch(int i, int j) const;
    double X(int i) const { return ZeilenUrsprung + i * ZeilenSchritt; }
    double Y(int j) const { return SpaltenUrsprung + j * SpaltenSchritt; }
    int Zellen() const { return Zeilen > 1 && Spalten > 1 ? (Zeilen - 1) * (Spalten - 1) : 0; }
    // Cell of the nodes (i, j) to (i + 1, j + 1).
    int Zelle(int i, int j) const { return i * (Spalten - 1) + j; }

    // The x and y range the nodes cover, and the range of the z values that are
    // not holes (nothing when every node is one).
    Spanne XBereich() const;
    Spanne YBereich() const;
    bool ZBereich(Spanne& s) const;

    bool operator==(const Hoehengitter&) const = default;
};

// Throws std::invalid_argument when the sizes do not fit together, a size is
// negative or above kMaxKnoten, or an origin, step or the hole value is not finite.
void PruefeGitter(const Hoehengitter& g);

}  // namespace qirv::chart3d
