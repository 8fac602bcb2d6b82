#pragma once
// The program's curve services: the default ranges, the 2D and 3D
// dispatchers (curves/zentrale2d.h, curves/zentrale3d.h) and the process-line
// dialog (through ProzessLinienDialog(), curves/kurvenfenster.h).
#include "session/kurvendienste.h"

namespace qirv {

KurvenDienste& KurvenEngine();

}  // namespace qirv
