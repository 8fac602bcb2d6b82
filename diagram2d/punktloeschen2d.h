#pragma once
// A single point of a curve or of a measured point set deleted from the 2D
// chart after asking, as a left click on it offers (maus2d.h). The design
// dialog's store carries these out (Gestaltungsdialog::LoescheKurvenpunkt).
#include <string>

#include "diagram2d/seite2d.h"

namespace qirv {

// The questions, for point `punkt` of curve `reihe` at (x, y), and for point
// `punkt` of point set `reihe` holding `anzahl` points.
std::string KurvenpunktFrage(int reihe, int punkt, double x, double y);
std::string MesspunktFrage(int reihe, int punkt, int anzahl, double x, double y);

// Asks with Yes and No; on Yes the point leaves series `reihe` of chart group
// 1 with its extra read-out values (the later ones move up). Nothing for a
// negative point or one that is not there.
void LoescheKurvenpunkt(Diagramm2DSeite& s, int reihe, int punkt);
// The same for point set `reihe` (chart group 2).
void LoescheMesspunkt(Diagramm2DSeite& s, int reihe, int punkt);

}  // namespace qirv
