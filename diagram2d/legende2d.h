#pragma once
// The legend and the curve labels of the 2D diagram window shown or hidden all
// at once: "Legende" and "alle Kurvenetiketts" of the insert menu, "gesamte
// Legende" and "alle Kurvenetiketts" of the delete menu. The design dialog's
// check boxes are kept in step; setting one runs its handler only when its
// value changes.
#include "diagram2d/seite2d.h"

namespace qirv {

inline constexpr const char* KeineLegendentexteText =
    "keine Legendentexte angegeben\r\n\r\n=> gestalten Kurve\r\n=> gestalten Messpunkte";

// True when no curve series of the chart and no point-set legend text of the
// design dialog holds any text (a freed slot keeps its legend text).
bool KeineLegendentexte(Diagramm2DSeite& s);

// "Legende": shows the legend, or refuses with "Ausführung nicht möglich"
// when there is no legend text at all.
void mnuAddLegend_Click(Diagramm2DSeite& s);
// "gesamte Legende".
void mnuDelLegend_Click(Diagramm2DSeite& s);
// "alle Kurvenetiketts" of the insert and of the delete menu: all 24 curve
// labels, of free slots too.
void mnuAddLabels_Click(Diagramm2DSeite& s);
void mnuDelLabels_Click(Diagramm2DSeite& s);

}  // namespace qirv
