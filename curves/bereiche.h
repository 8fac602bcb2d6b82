#pragma once
// Default axis and calculation ranges of the 2D diagrams.
#include "session/sitzung.h"

namespace qirv {

// Fills `Bereiche` from the current substance's critical data, triple point,
// display factors (it sets them first, GetEinheitenFaktoren) and energy basis.
// Does nothing while Tkrit or pkrit is below 0.1. TMax, TMin and pMax are
// recomputed only when they are 0 or KurvenAnfrage.BereicheNeu is set; hMax,
// hMin, sMax, sMin only for the NormierungsCode 1, 10 and 2; TInvMax and pInvMax
// never. Handles its own arithmetic faults: a message, and the ranges stay as
// far as they were filled.
void IniStandardBereich(Bereichsvorgaben& Bereiche);

}  // namespace qirv
