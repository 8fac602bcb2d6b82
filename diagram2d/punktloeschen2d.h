#pragma once
// A single point of a curve or of a measured point set deleted from the 2D
// chart after asking, as a left click on it offers (maus2d.h), and the design
// dialog's delete buttons of the curve and point-set pages. The design
// dialog's store carries the point deletions out (Gestaltungsdialog::LoescheKurvenpunkt).
#include <string>

#include "diagram2d/gestaltung2d.h"
#include "diagram2d/seite2d.h"

namespace qirv {

// The questions, for point `punkt` of curve `reihe` at (x, y), and for point
// `punkt` of point set `reihe` holding `anzahl` points.
std::string KurvenpunktFrage(int reihe, int punkt, double x, double y);
std::string MesspunktFrage(int reihe, int punkt, int anzahl, double x, double y);

// Asks with Yes and No; on Yes the point leaves series `reihe` of chart group
// 1 with its extra read-out values (the later ones move up within the table
// of MaxZusatzPunkt points), and the curve is written anew in the preset
// colour. A curve losing its last point keeps its slot. A series outside the
// curve slots or a point that is not there: nothing asked, nothing changed.
void LoescheKurvenpunkt(Diagramm2DSeite& s, int reihe, int punkt);
// The same for point set `reihe` (chart group 2); a set losing its last point
// is deleted. The set's point count (lblNumPoints) shows the new count.
void LoescheMesspunkt(Diagramm2DSeite& s, int reihe, int punkt);

// cmdDelPointSet_Click, cmdDelKurv_Click: the point set or curve of the
// selected tab deleted, unasked.
void cmdDelPointSet_Click(Diagramm2DSeite& s, const Gestaltungsdialog& gst);
void cmdDelKurv_Click(Diagramm2DSeite& s, const Gestaltungsdialog& gst);
// cmdDelSinglePoint_Click, cmdMsgDelPoint_Click: how a single point is deleted.
inline constexpr const char* EinzelpunktHinweisTitel = "So wird ein einzelner Messpunkt gelöscht";
inline constexpr const char* EinzelpunktHinweis = "Klicken Sie mit der LINKEN Maustaste\r\nauf den zu löschenden Messpunkt.";
inline constexpr const char* KurvenpunktHinweisTitel = "So wird ein einzelner Kurvenpunkt gelöscht";
inline constexpr const char* KurvenpunktHinweis =
    "1) Schalten Sie den Kurvenstil der betreffenden Kurve\r\n"
    "    von \"Kurve normal\" auf \"nur Einzelpunkte\" um.\r\n\r\n"
    "2) Klicken Sie dann mit der LINKEN Maustaste\r\n"
    "    auf den zu löschenden Kurvenpunkt.";
void cmdDelSinglePoint_Click();
void cmdMsgDelPoint_Click();

}  // namespace qirv
