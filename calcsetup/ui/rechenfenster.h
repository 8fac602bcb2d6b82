#pragma once
// Plugs the GLOBAL/PARTIAL dialog and the state input dialog into the start of
// a state calculation (calcsetup/starttp.h). The main window's load calls it.

namespace qirv {

void InstalliereRechenFenster();

}  // namespace qirv
