#pragma once
// The residual and caloric functions need the ideal-gas heat capacity of the
// chosen model (cpIdealgas with Modell.cpIdGTyp). The heat-capacity
// correlations live in their own module, which plugs cpIdealgas in here.
// Without it no model is available: cp_id 0 without error, as for model 0.
namespace qirv {

using cpIdealgasFn = float (*)(double T, int CpModell, int& Fehler);

inline cpIdealgasFn cpIdealgasAnschluss = nullptr;

// cp of the ideal gas through the plugged function (0, Fehler 0 without one).
inline float cpIdealgasUeberAnschluss(double T, int CpModell, int& Fehler) {
    if (!cpIdealgasAnschluss) {
        Fehler = 0;
        return 0;
    }
    return cpIdealgasAnschluss(T, CpModell, Fehler);
}

}  // namespace qirv
