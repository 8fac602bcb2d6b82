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
// Joule-Thomson inversion curves: 105 p over T, 190 pv over p.
Ausgang Inversionskurve(KurvenKontext& k);
// Caloric functions of the equation of state over T along an isobar: 14 u,
// 15 h, 16 s, 17 g, 18 eH, 19 cp, 20 eU, 25 a.
Ausgang KalorischeIsobare(KurvenKontext& k);
// Along an isotherm over p (148-155: a, u, h, s, g, eH, cp, eU) or over v
// (156-160: a, u, s, |cv|, eU).
Ausgang KalorischeIsotherme(KurvenKontext& k);
// Along an isochore over T: 180 eH, 181 eU, 182 a, 183 u, 184 s, 185 cv.
Ausgang KalorischeIsochore(KurvenKontext& k);
// Residual functions over T along an isobar (30 s, 31 h, 32 g, 33 cp) and over
// p along an isotherm (40-43), the Joule-Thomson coefficient over T (34).
Ausgang Residualfunktion(KurvenKontext& k);
// Process lines in the open diagram ProzLin.DiagrammTyp: 201 straight line,
// 202 isotherm, 204 isobar, 206 isochore over the dialog's range; 210
// isentrope or isenthalpe, 211 isochore, isentrope or isenthalpe inside the
// liquid-vapour region.
Ausgang ProzessGerade(KurvenKontext& k);
Ausgang ProzessIsotherme(KurvenKontext& k);
Ausgang ProzessIsobare(KurvenKontext& k);
Ausgang ProzessIsochore(KurvenKontext& k);
Ausgang IsentropeIsenthalpe(KurvenKontext& k);
Ausgang HeterogeneProzesslinie(KurvenKontext& k);

}  // namespace qirv
