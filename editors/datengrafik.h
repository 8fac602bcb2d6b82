#pragma once
// What both point editors share when they draw their points into the 2D
// diagram window: the range of a new data diagram and the refusals.
#include <string>

#include "core/xypunkt.h"
#include "session/kurvendienste.h"

namespace qirv {

inline constexpr const char* KeinAktiverPunktText = "Mindestens 1 aktiver Punkt notwendig!";
inline constexpr const char* NichtMoeglichTitel = "Ausführung nicht möglich";

// The range of points 1 .. count of `punkte` (count in x of element 0) with a
// margin of 5 % of the width on each side, from the old extremes. A width of
// zero widens by 5 % of the value itself on each side, or to -1 .. 1 at 0;
// x and y alike. Without points the extremes' start values stay.
Achsenbereich DatenBereich(const XYPunkte& punkte);

// Number of points a list holds by its header.
int PunktZahl(const XYPunkte& punkte);

// The critical box of a refusal, titled "Ausführung nicht möglich".
void ZeigeNichtMoeglich(const std::string& text);

}  // namespace qirv
