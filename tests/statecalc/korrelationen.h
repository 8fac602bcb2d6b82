#pragma once
// Correlations of the invented test substance (tests/statecalc/rechnung.h) for
// the saturation, heat-of-vaporisation and database-function situations, the
// direct-input data point and the rules of their reports.
#include <cmath>
#include <string>

#include "core/state.h"

namespace qirv::test {

// Antoine log10 p = A - B / (t + C), t in degrees Celsius, close to the
// Peng-Robinson saturation curve of the test substance between 250 and 450 K.
inline constexpr float AntoineA = 6.4482f;
inline constexpr float AntoineB = 1419.1f;
inline constexpr float AntoineC = 273.15f;

inline void SetzeAntoine(KorrBlock<3>& b, float A = AntoineA, float B = AntoineB, float C = AntoineC) {
    b.K = {0, A, B, C};
    b.Tmin = 250;
    b.Tmax = 450;
}

// The Antoine equation of the program, evaluated here on its own.
inline double AntoineP(double T) {
    return std::pow(10.0, static_cast<double>(AntoineA) - AntoineB / (T - 273.15 + AntoineC));
}
inline double AntoineT(double p) { return AntoineB / (AntoineA - std::log10(p)) + 273.15 - AntoineC; }

// The database heat of vaporisation 40000 (1 - T/500)^0.38 kJ/kmol, valid 250..450 K.
inline void SetzeDhLVGleichung() {
    auto& g = AktStoff.dhLVGl;
    g.Par = {0, 40000, 0, 0.38f, 0, 0, 0};
    g.Tkrit = 500;
    g.Tmin = 250;
    g.Tmax = 450;
}
inline double DhLVDatenbank(double T) { return 40000 * std::pow(1 - T / 500, static_cast<double>(0.38f)); }

// The direct-input slot; the calculations read it while AktDatenpunkt is 0.
inline void SetzePunkt(double T, double p) {
    Daten.AktDatenpunkt = 0;
    Daten.Datenpunkt.at(0).T = T;
    Daten.Datenpunkt.at(0).p = p;
}

// A rule of n soft hyphens (code 173) as the report holds it, in UTF-8.
inline std::string Weichstriche(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += "\xC2\xAD";
    return s;
}

}  // namespace qirv::test
