#pragma once
// n-butane with the Peng-Robinson equation, the substance of the benchmarks
// (and of the caloric curve tests, which add to it).
#include "core/eos.h"
#include "core/state.h"

namespace qirv::bench {

// Critical data, molar mass, boiling point and ideal-gas cp; the constants of
// the equation. Fehler of CalcEOSKonstanten, 0 when they are set.
inline int ButanPRDaten() {
    AktStoff.Tkrit = 425.1;
    AktStoff.pkrit = 3796;
    AktStoff.Omega = 0.2;
    AktStoff.Molmasse = 58.123f;
    AktStoff.Tsiede = 272.7f;
    AktStoff.cpIdGPoly.K = {0, 9.487f, 0.3313f, -1.108e-4f, -2.822e-9f, 0};
    Modell.cpIdGTyp = 1;
    Modell.EOSTyp = 6;
    Modell.NurVPhase = false;
    int f = 0;
    CalcEOSKonstanten(6, f);
    return f;
}

inline void ButanPR() {
    ResetAllProgramState();
    ButanPRDaten();
}

}  // namespace qirv::bench
