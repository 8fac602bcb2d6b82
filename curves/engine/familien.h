#pragma once
// The curve families of CalcCurve, each serving a group of diagram codes.
// They run inside the frame (curves/engine/calccurve.cpp) on its working values.
#include "curves/engine/kurvenkontext.h"

namespace qirv {

// Isotherms: 1 p-v, 2 pv-p, 26 rho-p.
Ausgang IsothermenSchnitt(KurvenKontext& k);
// Isobars 3 T-v, 4 T-rho; isochore 5 p-T.
Ausgang IsobarenIsochorenSchnitt(KurvenKontext& k);
// Coexistence projections 6 p-v, 7 T-v, 8 rho-T, 12 T-rho, 27 rho-p, 106 pv-p,
// and 80, the mean density of the two phases in rho-T.
Ausgang Koexistenzprojektion(KurvenKontext& k);
// Along the equilibrium: 9 p(LV), 10 ln p(LV), 11 d ln p(LV)/d(1/T), 13 delta(LV)h.
Ausgang Dampfdruckkurve(KurvenKontext& k);

}  // namespace qirv
