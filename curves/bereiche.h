#pragma once
// Default axis and calculation ranges of the 2D diagrams.
#include "session/kurvendienste.h"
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

// The default TMin of the current substance in the display factor `TFaktor`:
// 5 below its triple point (0.3 of it for a vapour-only model), 0.01 where
// that is not positive.
float TMinVorgabe(double TFaktor);

// Sets AktBereich and StdBereich of `Diagramm` for its DiagrammTyp: the
// database functions (300 to 315) from the validity limits of their
// correlation with a margin of 5 % (x scaled by TFaktor), every other code x
// from TMin..TMax and the pairs of `Bereiche` its axes show (a code without
// pairs keeps its y range). A y range from above to below becomes 0 up to the
// old lower value. Reads the display factors in force (Einheit); arithmetic
// faults of a correlation travel to the caller.
void SetzeDiagrammBereich(const Bereichsvorgaben& Bereiche, Diagramm2DAnfrage& Diagramm);

}  // namespace qirv
