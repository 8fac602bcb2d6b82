#pragma once
// The 2D diagram window's own procedures, Qt-free, on the window as
// Diagramm2DSeite shows it: its load (chart groups, series, labels, axes,
// legend, design-dialog presets, menu items, colours, the first curve), its
// activation, its layout on every resize, its closing, the axis range and
// the limit lines of database functions.
#include <string>

#include "diagram2d/koordinaten2d.h"  // PruefeYBereich
#include "diagram2d/seite2d.h"

namespace qirv {

// Form_load: builds the diagram for the current request Diagramm2D and, with
// Zeichnen2D.SofortZeichnen, draws its first curve. The window is the one
// `quelle` gives.
void Fenster2DLaden(Seitenquelle2D& quelle);
// The substance whose data the window shows (Graph2D.Stoff), named in its
// caption: the current one at its load, the rows' own in a graph of them.
void SetzeStoff2D(Diagramm2DSeite& s, const std::string& stoff);
// Form_Activate: items that follow the request and the loaded data, and the
// caption of the parameter button.
void Fenster2DAktivieren(Diagramm2DSeite& s);
// Form_Resize: the button row, the read-out labels, the chart, its chart area
// and the legend.
void Fenster2DAnordnen(Diagramm2DSeite& s);
// Form_QueryUnload: stores the window's geometry and the legend's place and
// closes the curve-parameter box and the process-line dialog.
void Fenster2DSchliessen(Diagramm2DSeite& s);
// Form_Unload: the design dialog goes with the window.
void Fenster2DEntladen();

// The axes and the hidden range series take Diagramm2D.AktBereich; "Y2"
// shows the scale of "Y".
void SetzeAchsenBereich(Diagramm2DSeite& s);
// Two red vertical lines (series 29 and 30) at the temperatures x1 and x2 (K).
void MarkTGrenzen(Diagramm2DSeite& s, float x1, float x2);

}  // namespace qirv
