#pragma once
// The main window's tool-bar buttons 11, 15 and 32, its strip (data lamp,
// diagnosis, first steps), the help and window menus, the grid pop-up menus,
// the project status and the constants item, attached to the main window.
namespace qirv {

class mdiQIRV;

// Attaches the handlers (the start-up runs this before anything can be clicked)
// and installs the data lamp for the database routines.
void VerbindeWerkzeugleiste(mdiQIRV& w);

}  // namespace qirv
