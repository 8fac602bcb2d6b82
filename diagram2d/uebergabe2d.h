#pragma once
// Curves and point sets other windows hand to the 2D diagram window: the X-Y
// editor, the experimental-data editor, the fitting tool and the process-line
// dialog fill Uebergabe.UebergabePunkte, set Diagramm2D.DatenArt and
// DatenQuelle, and press the window's hidden buttons cmdExternKurve (a new
// curve) or cmdExternPoints (a new point set).
#include "diagram2d/seite2d.h"

namespace qirv {

inline constexpr const char* KurveNichtImBereichText =
    "Kurve nicht im Koordinatenbereich\r\n\r\nVergrößern Sie den Koordinatenbereich";

void cmdExternKurve_Click(Diagramm2DSeite& s);
void cmdExternPoints_Click(Diagramm2DSeite& s);

}  // namespace qirv
