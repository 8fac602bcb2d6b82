#pragma once
// Which parts of the substance's record a curve of the 2D window was computed
// from: a write into the record marks only the curves it can change.
#include "session/kurvendienste.h"
#include "session/stoffsatz.h"

namespace qirv {

// The parts (Datenteil bits) a curve drawn for the request `d` under the
// normalisation `normierungsCode` (Bezug.NormierungsCode) depends on.
unsigned DatenteileDerKurve(const Diagramm2DAnfrage& d, int normierungsCode);

}  // namespace qirv
