#pragma once
// The program's state-calculation services: CalcBatch with the result window
// (loaded without its own calculation when it is not loaded, the view model
// applied after every call) and the window's show, focus and iso-button calls.
// The main window's load sets them with SetzeProgrammZustandsDienste.
#include "session/zustandsdienste.h"

namespace qirv {

ZustandsDienste& Zustandsrechner();

}  // namespace qirv
