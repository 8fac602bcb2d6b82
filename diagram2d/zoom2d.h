#pragma once
// Zoom of the 2D diagram window: the button "Zoom" arms the chart's zoom mode
// (the application's pointer is the crosshair meanwhile), a left drag marks
// the new range, the release copies the axes into Diagramm2D.AktBereich, and
// "Reset" returns to the standard range.
#include "diagram2d/seite2d.h"

namespace qirv {

// cmdZoom_Click: the design dialog hidden, the crosshair, the axes' origins at
// their minima, the chart's zoom mode on.
void cmdZoom_Click(Diagramm2DSeite& s);
// Chart2D1_MouseUp: a left release copies the limits of "X" and "Y" (as 32-bit
// floats) into Diagramm2D.AktBereich and ends zoom mode; any release restores
// the default pointer. `knopf`: 1 left, 2 right.
void Chart2D1_MouseUp(Diagramm2DSeite& s, int knopf);
// cmdZoomReset_Click: the chart's zoom dropped, zoom mode off, automatic
// spacings, and the standard range Diagramm2D.StdBereich written into the
// coordinate fields and taken by PruefeYBereich (so a coordinate page that
// showed the zoomed range does not keep the zoom).
void cmdZoomReset_Click(Diagramm2DSeite& s);
// Esc while zoom mode is armed: zoom mode ends, the range stays, the window
// stays in front.
void ZoomBeenden(Diagramm2DSeite& s);

}  // namespace qirv
