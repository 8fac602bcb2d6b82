/*
 * Settles the spacing an axis uses and maps its values to pixels and back. Both mappings are
 * linear between the range's ends, on a log axis in log10 of the value, so a log range needs Min
 * above 0. A manual spacing that AbstandVerwendbar refuses gives way to the automatic one.
 */
#include "diagram2d/achsenskala.h"

#include <algorithm>
#include <cmath>

namespace qirv::chart2d {

bool Zeichenbar(double v, bool log) {
    if (!std::isfinite(v) || v == kLoch) return false;
    return !log || v > 0;
}

bool AbstandVerwendbar(Spanne s, bool log, double wert) {
    if (!std::isfinite(wert)) return false;
    if (log) {
        const double k = std::round(wert);
        return k >= 1 && (std::log10(s.Max) - std::log10(s.Min)) / k <= 1000;
    }
    return wert > 0 && (s.Max - s.Min) / wert <= 1000;
}

double WirksamerAbstand(Spanne s, bool log, double wert, bool automatisch) {
    if (!automatisch && AbstandVerwendbar(s, log, wert)) return log ? std::round(wert) : wert;
    if (log) {
        const double dekaden = std::log10(s.Max) - std::log10(s.Min);
        // Up to ten decades get one line each; a wider range is spaced like a linear one, by its
        // number of decades.
        return dekaden <= 10 ? 1 : AutoAbstand(dekaden);
    }
    return AutoAbstand(s.Max - s.Min);
}

double ZuPixel(double v, Spanne s, bool log, double p0, double p1) {
    if (!Zeichenbar(v, log)) return std::nan("");
    const double f = log ? std::log10(v) : v;
    const double f0 = log ? std::log10(s.Min) : s.Min;
    const double f1 = log ? std::log10(s.Max) : s.Max;
    const double p = p0 + (f - f0) / (f1 - f0) * (p1 - p0);
    // When the quotient overflows, the value's side decides: above Min on a y axis, where p1 < p0,
    // gives p0 - 1e9.
    if (!std::isfinite(p)) return (f > f0) == (p1 > p0) ? p0 + 1e9 : p0 - 1e9;
    return std::clamp(p, p0 - 1e9, p0 + 1e9);
}

double ZuWert(double p, Spanne s, bool log, double p0, double p1) {
    const double f0 = log ? std::log10(s.Min) : s.Min;
    const double f1 = log ? std::log10(s.Max) : s.Max;
    const double f = f0 + (p - p0) / (p1 - p0) * (f1 - f0);
    return log ? std::pow(10.0, f) : f;
}

}  // namespace qirv::chart2d
