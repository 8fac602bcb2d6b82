#pragma once
// Contour lines z = const and colour zones between them, cell by cell of the
// elevation grid (marching squares; values along a cell edge taken as linear).
// The chart draws them on the surface and projected onto the ceiling of the
// plot cube. Cells touching a hole have neither.
#include <cstdint>
#include <vector>

#include "diagram3d/gitter.h"

namespace qirv::chart3d {

inline constexpr int kMaxStufen = 1000;

// The values at which `stufen` levels cut the range into as many zones of equal
// height: the stufen - 1 inner boundaries (stufen held to 1..kMaxStufen).
std::vector<double> Konturwerte(Spanne z, int stufen);

// A piece of contour line in one cell, in data coordinates; its z is werte[Stufe].
struct Konturstrecke {
    int Zelle = 0;
    int Stufe = 0;
    double X0 = 0, Y0 = 0, X1 = 0, Y1 = 0;
};

// All pieces, ordered by cell. `werte` ascending. A saddle cell is split by the
// value at its centre.
std::vector<Konturstrecke> Konturstrecken(const Hoehengitter& g, const std::vector<double>& werte);

struct Punkt3 {
    double X = 0, Y = 0, Z = 0;
};

// The parts of each cell that lie in one zone: zone k runs from werte[k - 1] to
// werte[k] (zone 0 from below everything, the last one to above everything).
struct Zonen {
    struct Stueck {
        int Zelle = 0;
        int Zone = 0;
        int Erster = 0, Anzahl = 0;  // polygon in Punkte
    };
    std::vector<Punkt3> Punkte;
    std::vector<Stueck> Stuecke;  // ordered by cell
};
Zonen ZonenAufteilen(const Hoehengitter& g, const std::vector<double>& werte);

// The colour of zone k of n: from blue at the bottom over green and yellow to
// red at the top (0x00BBGGRR).
uint32_t Zonenfarbe(int k, int n);

}  // namespace qirv::chart3d
