#pragma once
// Inflection points of a subcritical isotherm p(v) of the cubic equation of state.
#include <array>

namespace qirv {

// Walks along v from EOS_B (the co-volume the caller's last evaluation left)
// with the step 2e-4 m^3/kmol, reversing with a tenth of the step at each sign
// change of d2p/dv2, until the step is below 1e-12; at most 12000 evaluations
// per point. v[i], p[i], d2pdv2[i] use indices 1 and 2. Fehler -1 when the first
// point is not found (v[1] = 0); a second point not found gives v[2] = 0 and
// Fehler 0. A d2p/dv2 of exactly 0 is a fault for the caller (CalcFault).
void SucheWendepunkte(double T, int Zeile, std::array<double, 3>& v, std::array<double, 3>& p,
                      std::array<double, 3>& d2pdv2, int& Fehler);

}  // namespace qirv
