#pragma once
// The line y = 0 of residual plots in the 2D diagram window.
#include "diagram2d/seite2d.h"

namespace qirv {

// Series 28 of the curves group: a solid line in the preset colour from
// (xmin, 0) to (xmax, 0) of the current range, without symbols and without
// its label. A second call draws it anew over the range of that moment.
inline constexpr int NullLinienReihe = 28;
void Marky0(Diagramm2DSeite& s);

}  // namespace qirv
