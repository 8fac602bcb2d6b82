#pragma once
// The design menu "&Gestalten..." of the 2D diagram window and the other items
// that lead into the design dialog: each loads its page from what the chart
// shows, then opens it. Opening the menus "&Gestalten...", "  &Bild ..." and
// "&Löschen..." hides the dialog.
#include <string>

#include "diagram2d/gestaltung2d.h"
#include "diagram2d/seite2d.h"

namespace qirv {

// The entry of cmbKStil a series' line pattern shows (patterns outside 1..7: 0).
int StilEintragFuer(int linienmuster);

// Opening "&Gestalten...": "Kurve" only with a curve, "Punktsatz" only with a point set.
void mnuDesign_Click(Diagramm2DSeite& s);
// Opening "  &Bild ...".
void mnuBildSenden_Click();
// Opening "&Löschen...": "Kurve k" enabled for the slots in use, "alle" with any.
void mnuDelete_Click(Diagramm2DSeite& s);
// "Diagramm": the general page; the log buttons only while the axes are not
// swapped, the spacing fields only with "manuell".
void mnuDesignMore_Click();
// Point-set slot k as its chart series holds points: with points it is taken
// (PunktsatzFrei, AktPunktsatz), its tab on and current, its delete items and
// "alle" enabled; without, its delete item is disabled. True with points.
bool NimmPunktsatzAuf(Diagramm2DSeite& s, Gestaltungsdialog& gst, int k);
// "Punktsatz": the point-set page on the highest set that holds points.
void mnuPunktDesign_Click(Diagramm2DSeite& s);
// "Kurve": the curve page on the lowest curve in use, colours, styles, legend
// and label texts from the chart.
void mnuKurvenDesign_Click(Diagramm2DSeite& s);
// "Beschriftungen": 1 header, 2 extra text, 3 x-axis title, 4 y-axis title on
// the text page, 5 curve label and legend on the curve page.
void mnuTextDesign_Click(Diagramm2DSeite& s, int index);
// "Zusatztext" of the insert menu: the text page for the extra text.
void mnuAddText_Click(Diagramm2DSeite& s);

}  // namespace qirv
