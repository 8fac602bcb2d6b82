#pragma once
// Shared pieces of the residual and caloric tests: an ideal-gas cp model and
// the volume root of a phase.
#include <cmath>

#include "core/eos.h"
#include "core/state.h"
#include "core/virial.h"

namespace qirv::test {

// n-butane ideal-gas cp in kJ/(kmol K), cubic polynomial.
inline void ButanCp() {
    AktStoff.cpIdGPoly.K = {0, 9.487f, 0.3313f, -1.108e-4f, -2.822e-9f, 0};
    Modell.cpIdGTyp = 1;
}

// The molar volume of phase row Zeile (0 liquid, 1 vapour) at (T, p).
inline double Volumen(double T, double p, int Zeile) {
    if (Modell.NurVPhase) return R * T / p + CalcVirialB(Modell.EOSTyp, T);
    CalcEOSParameter(T);
    int n = 0, f = 0;
    SolveCubicEOS(T, p, n, f);
    return (n == 3 && Zeile == 1) ? Eos.vLoesung[2] : Eos.vLoesung[0];
}

}  // namespace qirv::test
