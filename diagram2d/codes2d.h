#pragma once
// Small pieces the 2D window's rules share: diagram codes matched by ranges,
// and masked numbers that always show a decimal point.
#include <algorithm>
#include <initializer_list>
#include <string>

#include "core/numtext.h"

namespace qirv::codes2d {

struct Von {
    int a, b;
};

// Whether `code` lies in one of the ranges ({c, c} for a single code).
inline bool In(int code, std::initializer_list<Von> liste) {
    return std::any_of(liste.begin(), liste.end(), [code](Von v) { return code >= v.a && code <= v.b; });
}

// `x` with a classic mask in the system's separator `dezimal`, every "," then written as ".".
inline std::string MitPunkt(double x, const char* maske, char dezimal) {
    std::string t = Format(x, maske, dezimal);
    std::replace(t.begin(), t.end(), ',', '.');
    return t;
}

}  // namespace qirv::codes2d
