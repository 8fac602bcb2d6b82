#pragma once
// The surface of the 3D diagram window, computed node by node from the
// equation of state and the caloric functions of the current substance over a
// regular grid in display units. Surface types (KurvenAnfrage.Diagramm3DTyp):
//   1 p(v, T)   2 v(p, T)   3 T(v, p)   over (x, y) as written,
//   4 cp  5 u  6 h  7 s  8 g  9 eU  10 eH   over (p, T).
// A node without a state (no volume solution, no caloric values, no
// temperature, a volume at or below the co-volume, a failed saturation
// pressure, a fault in the arithmetic) is a hole: it holds the chart's hole
// value, which no limit changes. No other value that is not finite is stored.
#include <optional>

#include "curves/engine/zustandsfunktionen.h"
#include "curves/zentrale3d.h"
#include "diagram3d/gitter.h"

namespace qirv {

// The cap of the exergy eU (type 9), display units.
inline constexpr float ExergieDeckel = 500000;
// Used in place of a pressure node of 0 (types 2, 4 to 10), kPa.
inline constexpr double Ersatzdruck = 0.1;
// Used in place of a volume node of 0 (type 1, real behaviour), m^3/kmol.
inline constexpr double Ersatzvolumen = 1e-5;

// The grid over Bereich3D with nx by ny intervals: (nx + 1) x (ny + 1) nodes,
// row i = x node i, column j = y node j; origins x min and y min, steps
// (max - min) / n held as 32-bit floats. Every node is 0 and the hole value is
// the chart's. Throws std::invalid_argument for nx or ny below 1.
chart3d::Hoehengitter LeeresGitter3D(int nx, int ny, const Bereich3DDaten& bereich);

// The surface `Typ` on that grid. Types 1 to 3 are limited to the z range of
// `bereich`; types 4 to 10 only against a bound that is not its no-limit
// marker (KeinZSchnittMin, KeinZSchnittMax). A type outside 1 to 10 leaves
// every node 0. `SKurvenZeichnen`: types 1 and 3 follow the equation of state
// with its van der Waals loops instead of the flat two-phase region.
// Refreshes the display factors (GetEinheitenFaktoren) first.
chart3d::Hoehengitter CalcCurve3D(int Typ, int nx, int ny, const Bereich3DDaten& bereich, bool SKurvenZeichnen);

// The pieces of type 1, real behaviour, for whoever needs one node alone.
// The saturation of the cubic equation at T: it depends on T only, so the
// surface computes it once per y node.
struct Saettigung3D {
    bool Fehler = true;
    double p = 0;            // kPa
    double vL = 0, vV = 0;   // saturated liquid and vapour volumes, m^3/kmol
};
Saettigung3D Saettigung3DBei(double T);
// Whether a node at T needs the saturation: a cubic equation below Tc.
bool BrauchtSaettigung3D(double T);
// p in kPa at (T, v) with the flat tie line inside the two-phase dome
// (`s` the saturation at T where BrauchtSaettigung3D); nullopt: a hole.
std::optional<double> DruckReal3D(double T, double v, const Saettigung3D& s);

// The caloric function of surface type 4 to 10 (cp, u, h, s, g, eU, eH) out
// of the functions of a state; eH for any other type.
double Flaechenfunktion(int Typ, const Zustandsfunktionen& f);

// The stored value of a caloric node: the function's value taken as a 32-bit
// float, for type 9 capped so that the display value stays at ExergieDeckel,
// times the energy factor; nullopt when it is not finite as a 32-bit float.
std::optional<float> KalorischerKnoten(int Typ, double wert, double EnergieFaktor);

}  // namespace qirv
