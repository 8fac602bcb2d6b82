#pragma once
// The two coexisting states of the cubic equation of state for the curve
// parameter of the current diagram, in its display coordinates: the ends of the
// tie line, and the vertical jump of the curves that cross the two-phase region.
#include "curves/engine/kurvenkontext.h"
#include "curves/engine/zustandsfunktionen.h"

namespace qirv {

// Evaluates the coexisting states for diagram code k.Code: the first point into
// k.KonnodeX1/Y1, the second into k.KonnodeX2/Y2, and the steps of a line of 50
// equal intervals from the first to the second into sX, sY. Only the curve
// parameter of the code is read: T for isotherms, p for isobars; the isochores
// read k.TKoexIsochore/pKoexIsochore, the caloric sections 21-24, 107, 109 the
// presets (Vorgabe). A refused parameter (at or above the critical point, 0,
// the critical isochore, an isochore that did not meet the coexistence curve,
// a vapour-only model) or a failed core call sets Fehler to Wahr and both
// abscissas to 0; p-v, pv-p, rho-p, T-v and T-rho write only the saturation
// coordinate when the saturation search fails. Some codes set k.EnergieFaktor
// for the saturation temperature. Returns false, writing nothing, for a code
// it does not serve.
bool CalcKonnode(KurvenKontext& k, double T, double p, double& sX, double& sY, int& Fehler);

// The function of a caloric isobar (14-20, 25), isotherm (148-160) or isochore
// (180-185).
Funktion KalorischeFunktionFuer(int code);

// Evaluates the coexisting states into k.KonnodeX1..Y2 for the families that
// insert them (both abscissas 0 when refused).
void KonnodeBei(KurvenKontext& k, double T, double p);

// T(LV) of the isobar p and p(LV) of the isotherm T by the equal-area rule, as
// the coexistence point evaluation finds them; 0 where it refuses the parameter
// (at or above the critical point, 0, a vapour-only model) or the search fails.
double KoexistenzTemperatur(KurvenKontext& k, double p);
double KoexistenzDruck(KurvenKontext& k, double T);

// After a curve's loop: evaluates the coexisting states at the curve parameter
// and, unless refused, appends the first and then the second with z1 = `z1`
// (no window test).
void KonnodeEinfuegen(KurvenKontext& k, double T, double p, double z1);

// The frame's tie-line mode: 51 points from the first coexisting state to the
// second for an isotherm, isobar or isochore (KurvenArt 1, 2, 3); status 4 and
// no point when the evaluation refuses, when it does not serve the code, or for
// another KurvenArt.
Ausgang Konnodenlinie(KurvenKontext& k);

}  // namespace qirv
