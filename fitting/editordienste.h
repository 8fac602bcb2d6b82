#pragma once
// What the data editors learn of the fitting tool (editors/fitdienste.h),
// answered from its state Fit. The main window's load sets it as the
// program's own.
#include "editors/fitdienste.h"

namespace qirv {

FitDienste& FitZustandsDienste();

}  // namespace qirv
