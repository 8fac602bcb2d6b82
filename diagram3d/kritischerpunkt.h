#pragma once
// Where the 3D window's marker "CrP" stands: the critical point of the current
// substance in the display units of the surface's axes.
#include <optional>

namespace qirv {

struct Punkt3D {
    double X = 0, Y = 0, Z = 0;
    bool operator==(const Punkt3D&) const = default;
};

// The critical point (Tkrit, pkrit, vkritCalc of the equation of state) on
// surface `typ`, scaled by the display factors TFaktor, pFaktor, VolFaktor:
//   1 p(v, T): (v, T, p)   2 v(p, T): (p, T, v)   3 T(v, p): (v, p, T)
//   5 to 10: (p, T, F) with F the surface's caloric function at the critical
//   point (phase row 0), taken as a 32-bit float, times EnergieFaktor.
// None for cp (type 4, infinite there), for a type outside 1 to 10, and when
// the caloric functions fail or give a value that is not finite.
std::optional<Punkt3D> KritischerPunkt3D(int typ);

}  // namespace qirv
