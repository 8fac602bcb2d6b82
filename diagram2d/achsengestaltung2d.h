#pragma once
// The axis design of the 2D design dialog: grid, spacings (manual or
// automatic), origins, numbering position and orientation, logarithmic axes.
// The option codes are data; the handlers work on the chart and reach the
// dialog's other controls through the dialog (a text written there runs that
// box's change handler, an option selected runs its click handler).
#include <optional>
#include <utility>

#include "diagram2d/chart2d.h"
#include "diagram2d/gestaltung2d.h"

namespace qirv {

// opt2Gitter: 0 "punktiert", 1 "volle Linie" -> the grid line pattern code
// (4 dotted, 2 solid).
int GitterLinienCode(int index);
// opt1Gitter 0 "ohne Gitter", 1 "nur y-Gitter", 2 "nur x-Gitter", 3 "Gitter
// komplett" with the line code: the grid patterns of axis X and axis Y
// (1 none); nullopt for another choice.
std::optional<std::pair<int, int>> GitterMuster(int wahl, int linienCode);
// optXZiffern, optYZiffern, optXOrigin, optYOrigin: 0 at the minimum, 1 at
// the axis, 2 at the maximum -> the chart's codes 2, 1, 3.
int LagecodeFuer(int index);
// optOrientYAxText, optOrientYAxZiff: 0, 1 -> orientation 1, 2.
int RichtungFuer(int index);

// opt1Gitter_Click: the grid choice kept in GitterModus(1), both axes' grid
// patterns by the table; a choice outside 0..3 changes nothing on the chart.
void opt1Gitter_Click(chart2d::Modell& m, int index);
// opt2Gitter_Click: the line code kept in GitterModus(0), then the grid choice
// drawn again with it.
void opt2Gitter_Click(chart2d::Modell& m, int index);

// optScaling_Click under one repaint hold. 1 manual: the six spacing boxes
// open, grid and tick spacings of X and Y fixed, the grid spacings read from
// their boxes (numbering keeps its mode). 0 automatic: the boxes closed, all
// six spacings automatic and the chart's spacings written into the boxes as
// plain number text (each write runs the box's change handler). Other values
// only hold and release. The option buttons stay as they are.
void optScaling_Click(chart2d::Modell& m, Gestaltungsdialog& gst, int index);
// The change handler of a spacing box: "," becomes "." in the box, the box's
// number becomes its spacing (a text that is no number, or not yet one, sets
// none); a tick box runs its axis's numbering box after. `feld` is one of the
// six spacing boxes.
void Abstandsfeld_Change(chart2d::Modell& m, Gestaltungsdialog& gst, gst::Feld feld);
// Leaving a spacing box (Enter, the focus elsewhere): a text that is no number
// is named in the "EINGABE-FEHLER" box and the box shows the spacing in effect
// again; false then.
bool Abstandsfeld_Verlassen(chart2d::Modell& m, Gestaltungsdialog& gst, gst::Feld feld);

// optStandardOrigin_Click: 1 "manuell" shows the origin frame and selects
// "im X-Minimum" and "im Y-Minimum"; 0 hides it, puts both origins at the
// minima and shows the current range's minima in txtXOrigin and txtYOrigin.
void optStandardOrigin_Click(chart2d::Modell& m, Gestaltungsdialog& gst, int index);

// The log switches: axis X, or Y with Y2 (each turned over from its own
// state); the spacing goes back to automatic.
void cmdXLog_Click(chart2d::Modell& m, Gestaltungsdialog& gst);
void cmdYLog_Click(chart2d::Modell& m, Gestaltungsdialog& gst);

}  // namespace qirv
