#pragma once
// Shared pieces of the residual and caloric tests: an ideal-gas cp model
// plugged into the core, and the volume root of a phase.
#include <cmath>

#include "core/cp_seam.h"
#include "core/eos.h"
#include "core/state.h"
#include "core/virial.h"

namespace qirv::test {

// The ideal-gas cp correlations (polynomial and sinh/cosh form) as the
// heat-capacity module evaluates them.
inline float TestCpIdealgas(double T, int Modell, int& Fehler) {
    Fehler = 0;
    if (Modell == 1) {
        const auto& K = AktStoff.cpIdGPoly.K;
        const double A = K[1], B = K[2], C = K[3], D = K[4], E = K[5];
        if (std::fabs(A) < 1e-8) return static_cast<float>(B + C * T + D * T * T + E / (T * T));
        if (std::fabs(E) >= 1) return static_cast<float>(A + B * T + C * T * T + D * T * T * T + E / (T * T));
        return static_cast<float>(A + B * T + C * T * T + D * T * T * T + E * T * T * T * T);
    }
    if (Modell == 2) {
        const auto& K = AktStoff.cpIdGSinh.K;
        const double x1 = K[3] / T, x2 = K[5] / T;
        return static_cast<float>(K[1] + K[2] * std::pow(x1 / std::sinh(x1), 2) + K[4] * std::pow(x2 / std::cosh(x2), 2));
    }
    return 0;
}

class CpAnschluss {
public:
    CpAnschluss() { cpIdealgasAnschluss = &TestCpIdealgas; }
    ~CpAnschluss() { cpIdealgasAnschluss = nullptr; }
};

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
