#pragma once
// Validity ranges of the correlations.
#include <cstdint>
#include <string>

#include "core/calcfault.h"

namespace qirv {

// How far T lies outside [Tmin, Tmax], rounded to whole kelvin (halves to even):
// negative below the range, positive above it, 0 inside.
inline int16_t Bereichsabstand(double T, double Tmin, double Tmax) {
    if (T < Tmin) return chk::cint(T - Tmin);
    if (T > Tmax) return chk::cint(T - Tmax);
    return 0;
}

// The common first line of the range warnings: "Temperatur <dT> K außerhalb ...".
inline std::string BereichsWarnzeile(int dT) {
    return "Temperatur " + std::to_string(dT) + " K außerhalb Parameter-Gültigkeitsbereich";
}

}  // namespace qirv
