#pragma once
// Sets the set-up windows (GLOBAL/PARTIAL dialog, state input dialog, vessel
// picture, model window) as the program's set-up window services
// (session/fensterdienste.h). The main window's load calls it.

namespace qirv {

void InstalliereRechenFenster();

}  // namespace qirv
