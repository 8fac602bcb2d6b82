#pragma once
// Attaches the calculation menu, the diagram menus and the options item to the
// main window, and plugs the set-up windows into the start of a calculation.
// The main window's load calls it.

namespace qirv {

class mdiQIRV;

void VerbindeRechenUndDiagrammMenues(mdiQIRV& w);

}  // namespace qirv
