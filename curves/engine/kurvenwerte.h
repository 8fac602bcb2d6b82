#pragma once
// What the curve engine keeps between curves and what the diagram window sets
// around one draw.
#include "core/statereset.h"

namespace qirv {

struct Kurvenwerte {
    // With Option.PartialKurve, every curve below code 300 sets them from the
    // chosen vapour-pressure equation: p(LV) at its ParT (kPa), T(LV) at its ParP (K).
    float pLVPartial = 0;
    float TLVPartial = 0;
    // The S-curve marking draws the unstable and metastable course of a cubic
    // isotherm or isobar: set only around that one draw.
    bool SKurveModus = false;
};
QIRV_STATE(Kurvenwerte, Kurven)

}  // namespace qirv
