#pragma once
// The program's curve services, as far as the curve engine is built: the
// default ranges are computed; drawing 2D and 3D diagrams and the process-line
// dialog do nothing yet.
#include "session/kurvendienste.h"

namespace qirv {

KurvenDienste& KurvenEngine();

}  // namespace qirv
