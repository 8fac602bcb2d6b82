#pragma once
// What the curve engine keeps between curves and what the diagram window sets
// around one draw.
#include "core/residual.h"
#include "platform/statereset.h"

namespace qirv {

struct Kurvenwerte {
    // With Option.PartialKurve, every curve below code 300 sets them from the
    // chosen vapour-pressure equation: p(LV) at its ParT (kPa), T(LV) at its ParP (K).
    float pLVPartial = 0;
    float TLVPartial = 0;
    // The S-curve marking draws the unstable and metastable course of a cubic
    // isotherm or isobar: set only around that one draw.
    bool SKurveModus = false;

    // The tie-line marking draws the tie line at the preset: the frame draws the
    // line between the two coexisting phases instead of the curve; set only
    // around that one draw.
    bool KonnodeModus = false;
    // The liquid and the vapour point of the last coexistence point evaluation,
    // display units (both abscissas 0 after a refusal).
    float KonnodeX1 = 0, KonnodeY1 = 0, KonnodeX2 = 0, KonnodeY2 = 0;
    // Where the last caloric isochore entered the two-phase region (K, kPa);
    // TKoexIsochore 0 when its last step below Tc did not.
    double TKoexIsochore = 0, pKoexIsochore = 0;
    // The residual table of the curve engine, rows 0 liquid and 1 vapour.
    ResTabelle ResKurve{};
};
QIRV_STATE(Kurvenwerte, Kurven)

}  // namespace qirv
