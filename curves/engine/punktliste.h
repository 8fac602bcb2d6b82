#pragma once
// Small routines of the curve families: sorts of a point list, whether it meets
// the window, and the lever rule.
#include <array>

#include "core/xypunkt.h"

namespace qirv {

// Order elements 1..n by ascending x (y). Points of equal key keep their
// order; element 0 is not touched. An n beyond the list is a run-time fault.
void SortierePunkteX(int n, XYPunkte& Punkte);
void SortierePunkteY(int n, XYPunkte& Punkte);

// Whether points 1..n as the chart draws them, each joined to the next by a
// straight line, meet the inside of the window: a point inside, or a line
// through it. The edges themselves do not count, as in a family's window test.
bool LinieImFenster(int n, const XYPunkte& Punkte, float xmin, float xmax, float ymin, float ymax);

// Rows 1..9 of a quantity each: column 1 the liquid, 2 the vapour, 3 the
// mixture value. Rows 0 and 10 and column 0 are not used.
using Phasentabelle = std::array<std::array<double, 4>, 11>;

// The lever rule: Tabelle[Zeile][3] is the given value of the quantity that
// fixes the state; Anteil becomes the vapour fraction and column 3 of rows 1..9
// the mixture. When the phases do not differ in row Zeile: Status 1 (and
// Anteil 0, table unchanged) if the given value differs from them, otherwise
// Anteil 1 and Status 2 at the first row whose phases do differ (the rows
// before it are filled). Status is left alone otherwise.
void Hebelgesetz(int Zeile, Phasentabelle& Tabelle, double& Anteil, int& Status);

}  // namespace qirv
