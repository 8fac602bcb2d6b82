#pragma once
// The main window's procedures as the database and file routines reach them
// (session/fensterdienste.h); the main window's load sets them.
#include "session/fensterdienste.h"

namespace qirv {

HauptfensterDienste& HauptfensterProzeduren();

}  // namespace qirv
