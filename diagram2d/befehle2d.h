#pragma once
// Small commands of the 2D diagram window that set a few values and open
// another window: the colour preset for the next curve, point set or marking,
// the insert menu opening, its process-line items, the parameter button and
// the X-Y editor.
#include "diagram2d/seite2d.h"

namespace qirv {

// cmdFarbVorwahl and cmdFarbe: the colour dialog preset with FarbVorwahl; a
// closed dialog changes nothing.
void cmdFarbVorwahl_Click(Diagramm2DSeite& s);
// The menu "&Einfügen..." opens.
void mnuInsert_Click(Diagramm2DSeite& s);
// "Prozesslinie ..." 0 to 6: the process-line dialog draws into the diagram.
void mnuAddProcessLine_Click(int index);
// cmdZInput: the curve-parameter box, or for the "hs" and "hh" sections the
// process-line dialog, which asks their parameter.
void cmdZInput_Click();
// "Punkt(e) / Kurve aus dem XY-Editor".
void mnuManuXY_Click();

}  // namespace qirv
