#pragma once
// The delete menu "&Löschen..." of the 2D diagram window: the whole drawing,
// the markings or only their texts, the two critical points, single curves and
// point sets or all of them. They free the slots of kurvenslots.h and take the
// series and labels off the chart; none asks or shows a message. The design
// dialog calls the single deletions from its own delete buttons, the data
// editors the whole drawing.
#include "diagram2d/seite2d.h"

namespace qirv {

// "Kurve": 0 all curves, 1 to 24 curve `index`. A slot that is free (or an
// index outside) changes nothing. The last curve gone hides the design dialog
// and disables "Kurve" and "alle Kurvenetiketts".
void mnuSubDelKurv_Click(Diagramm2DSeite& s, int index);
// "Punktsatz": 0 all point sets, 1 to 12 point set `index`; a free slot changes nothing.
void mnuSubDelPointSet_Click(Diagramm2DSeite& s, int index);
// "alle Markierungen (Linien + Text)": marking series 26 to 37 and their texts.
void mnuDelMarkTP_Click(Diagramm2DSeite& s);
// "Markierungstexte": labels 26 to 39 hidden, the lines stay.
void mnuDelMarkLabels_Click(Diagramm2DSeite& s);
// "kritischer Punkt (Datenbank)" (series 33) and "kritischer Punkt (berechnet)" (series 34).
void mnuDelCritPointEx_Click(Diagramm2DSeite& s);
void mnuDelCritPointCalc_Click(Diagramm2DSeite& s);
// "gesamte Zeichenfläche": every curve, point set and marking; the legend's
// shown state, header, axes and range stay.
void mnuDelTotal_Click(Diagramm2DSeite& s);

// The items "Kurve 1" to "Kurve 24" as the menu opens: enabled exactly for the
// slots in use, "alle" as soon as one is.
void SetzeKurvenLoeschpunkte(Diagramm2DSeite& s);

}  // namespace qirv
