#pragma once
// Grid, tick and number spacings of the axes "X" and "Y" of the 2D diagram
// window, and the six spacing fields of the design dialog's tab "Skalierung"
// that show them. The zoom reset and the axis swap call it after they changed
// the range, so that the fields show the spacings of the new range; the
// dialog's option "manuell"/"automat." does the same work.
#include "diagram2d/gestaltung2d.h"
#include "diagram2d/seite2d.h"

namespace qirv {

// Modus 1, manual: the six fields open to input, the grid and tick spacings
// fixed (the ticks at the values in effect), the grid spacings taken from the
// grid fields (leading number, "." as the point, 0 without one); the number
// spacings keep their state. Modus 0, automatic: the fields closed, every
// spacing automatic, and the spacings in effect written into the fields in the
// system's general number format (the fields turn a comma into a point). Any
// other value changes nothing. One repaint at the end.
void SetzeAchsenSkalierung(chart2d::Modell& m, Gestaltungsdialog& gst, int modus);
// The same on the window's chart and the dialog in use.
void SetzeAchsenSkalierung(Diagramm2DSeite& s, int modus);

}  // namespace qirv
