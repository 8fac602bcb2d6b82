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
// Caloric sections over an energy: isotherms 21 eH-h, 107 h-s, 109 eH-Tu s;
// isobars 22 eH-h, 23 eH-Tu s, 24 h-s; over the range of the process-line dialog.
Ausgang ExergieSchnitt(KurvenKontext& k);
// Caloric functions of the two coexisting phases and the lines of constant
// vapour fraction between them: over p (68-75), over T (88, 90-95, 98, 99),
// over v (89, 97, 100-102), energy over energy (96, 120, 121).
Ausgang KalorischeKoexistenz(KurvenKontext& k);
// Correlations of the substance database over T (300-315).
Ausgang Datenbankfunktion(KurvenKontext& k);

}  // namespace qirv
