#pragma once
// Plugs the GLOBAL/PARTIAL dialog and the state input dialog into the start of
// a state calculation (calcsetup/starttp.h), and the vessel picture into the
// input dialog. The main window's load calls it.

namespace qirv {

void InstalliereRechenFenster();

}  // namespace qirv
