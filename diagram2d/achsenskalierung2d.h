#pragma once
// Grid, tick and number spacings of the axes "X" and "Y" of the 2D diagram
// window, and the six spacing fields of the design dialog's tab "Skalierung"
// that show them. The zoom reset and the axis swap call it after they changed
// the range, so that the fields show the spacings of the new range; the
// dialog's option "manuell"/"automat." does the same work.
#include "diagram2d/gestaltung2d.h"
#include "diagram2d/seite2d.h"

namespace qirv {

// The design dialog's optScaling_Click (achsengestaltung2d.h): modus 1,
// manual, the six fields open, grid and tick spacings fixed, the grids from
// their fields, the numbering keeping its mode; 0, automatic, the fields
// closed, every spacing automatic and written into its field as plain number
// text. One repaint at the end.
void SetzeAchsenSkalierung(chart2d::Modell& m, Gestaltungsdialog& gst, int modus);
// The same on the window's chart and the dialog in use.
void SetzeAchsenSkalierung(Diagramm2DSeite& s, int modus);

}  // namespace qirv
