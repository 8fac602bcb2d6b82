#pragma once
// The iso search on the equation of state alone: the temperature at a given
// pressure, or the pressure at a given temperature, at which the molar enthalpy
// or entropy of one phase reaches a value. It runs the Newton search of the iso
// calculator (IsoNewton) with its own evaluation: each trial solves the state
// at (T, p) and computes the caloric functions of the phase. Nothing of the
// program's state but the core's scratch values (Eos) changes: no direct-input
// slot, no result vector, no report.
#include "core/isoloeser.h"

namespace qirv {

enum class IsoGroesse { Enthalpie, Entropie };
enum class IsoGesucht { Temperatur, Druck };

// The molar h (kJ/kmol) or s (kJ/(kmol K)) of phase `Phase` (0 liquid, 1
// vapour) at (T, p). A phase the equation of state does not find there counts
// 0, as the result columns of the state calculation do; nullopt when there is
// no state at (T, p) or its caloric functions fail.
std::optional<double> IsoGroesseBei(IsoGroesse groesse, int Phase, double T, double p);

// Searches T at the pressure p from T (IsoGesucht::Temperatur), or p at the
// temperature T from p (IsoGesucht::Druck), so that `groesse` of `Phase`
// reaches `Wert`. A solution that the search found on the edge of the phase
// (a trial of its last pass without the phase) is no solution: the slope
// there was the jump to 0, not the function's.
IsoSuche LoeseIsoPunkt(IsoGesucht gesucht, IsoGroesse groesse, double Wert, int Phase, double T, double p);

}  // namespace qirv
