#pragma once
// The Joule-Thomson inversion curve of the equation of state, where the
// differential Joule-Thomson coefficient (column 7 of the residual table) of
// the stable phase is zero: the searches for the inversion temperature at a
// pressure and the inversion pressure at a temperature.
#include <functional>

#include "curves/engine/kurvenkontext.h"

namespace qirv {

// The coefficient at T into `koeffizient`; false when the state could not be
// evaluated (the value is then what the residual table held).
using Koeffizient = std::function<bool(double T, double& koeffizient)>;

// A scan for a sign change of f: from TStart - 2 dT in steps of dT; at each
// sign change the step becomes -dT/10 (written back into dT) until its
// magnitude falls below 0.001 K, and the T reached is the result. Fails
// (Fehler true, result 0) on a coefficient of exactly 0 at the first
// evaluation, a failed evaluation after it, a T outside TUnten..TOben or more
// than `maxSchritte` steps. Each step sets k.EnergieFaktor for its T. At a
// first T of 0 K or below, where the equation of state means nothing, the
// first step's coefficient seeds the comparison instead.
double Vorzeichensuche(KurvenKontext& k, const Koeffizient& f, double TStart, double& dT, double TOben, double TUnten,
                       bool& Fehler, int maxSchritte = 300);

// The inversion temperature at p, K: the scan over the coefficient of the
// stable phase at (T, p); a saturation state (both phases, three roots) counts
// as a failed evaluation. Zeile: the phase row of the last evaluation.
double SucheInversionsTemperatur(KurvenKontext& k, double p, double TStart, double& dT, double TOben, double TUnten,
                                 int& Zeile, bool& Fehler, int maxSchritte = 300);

// The inversion pressure at T, kPa (0 on failure): Newton from pStart with a
// forward difference of 0.0001 kPa, converged when a step is at most 0.001 of
// p; fails at p <= 0, after 200 steps and when the last state could not be
// solved. v: the volume of the phase of the last evaluation.
float SucheInversionsDruck(KurvenKontext& k, double T, double pStart, double& v, bool& Fehler);

// Where the inversion curve meets zero pressure (searched at 0.02 kPa), K; 0
// when no search succeeds.
double NullDruckInversionsTemperatur(KurvenKontext& k);

}  // namespace qirv
