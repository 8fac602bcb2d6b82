#pragma once
// Number texts and marks shared by the saturation and heat-of-vaporisation
// reports of the state calculation.
#include <string>
#include <string_view>

#include "core/calcfault.h"
#include "core/numtext.h"
#include "core/state.h"

namespace qirv {

// A value with a classic mask, in the system's decimal separator.
inline std::string MitMaske(double x, std::string_view maske) { return Format(x, maske, Prog.Dezimaltrennzeichen); }

// A saturation pressure: below 0.01 kPa the general format of its 32-bit value
// (a mask would show nothing but zeros), otherwise the mask.
inline std::string DruckText(double p, std::string_view maske = "####0.000") {
    if (p < 0.01) return FormatAllgemein(chk::to_float(p), Prog.Dezimaltrennzeichen);
    return MitMaske(p, maske);
}

// A rule of soft hyphens (code 173), which frames the notes of the report.
inline std::string Weichstrichlinie(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += "\xC2\xAD";
    return s;
}

// The text of a true error flag in the messages " (E...)".
inline constexpr const char* WahrText = "Wahr";

}  // namespace qirv
