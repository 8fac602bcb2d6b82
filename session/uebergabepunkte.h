#pragma once
// The point list handed to the 2D diagram window as one curve (its button
// cmdExternKurve draws it): from the data editors, the fitting tool and the
// polytropic-process exchange. Element 0 is the header (count in x, the kind
// of z1 in z1, see ZusatzArt); the list is empty before the first hand-over.
#include "platform/statereset.h"
#include "core/xypunkt.h"

namespace qirv {

QIRV_STATE(XYPunkte, UebergabePunkte)

}  // namespace qirv
