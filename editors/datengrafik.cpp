/*
 * Computes the axis range of a point list whose element 0 carries the count, and reports refusals.
 * The range scan relies on the clamped count to stay inside the list, then widens x and y
 * separately.
 */
#include "editors/datengrafik.h"

#include <algorithm>
#include <cmath>

#include "platform/services.h"

namespace qirv {

namespace {

// One axis: the margins from the old extremes, then the rule for no width.
void Rand(float& lo, float& hi) {
    // Both margins need the old width, so the bounds are copied before hi is overwritten: 2 to 4
    // becomes 1.9 to 4.1.
    const double alt_lo = lo;
    const double alt_hi = hi;
    const double breite = alt_hi - alt_lo;
    hi = static_cast<float>(alt_hi + 0.05 * breite);
    lo = static_cast<float>(alt_lo - 0.05 * breite);
    if (lo != hi) return;
    if (lo == 0) {
        lo = -1;
        hi = 1;
        return;
    }
    // The absolute value makes negative bounds widen outwards too: -10 becomes -10.5 to -9.5.
    lo = static_cast<float>(lo - std::fabs(0.05 * lo));
    hi = static_cast<float>(hi + std::fabs(0.05 * hi));
}

}  // namespace

int PunktZahl(const XYPunkte& punkte) {
    if (punkte.empty()) return 0;
    const long n = std::lround(punkte[0].x);
    // A header of 5 in a list of four elements gives 3; a negative one gives 0.
    return static_cast<int>(std::max(0L, std::min(n, static_cast<long>(punkte.size()) - 1)));
}

Achsenbereich DatenBereich(const XYPunkte& punkte) {
    Achsenbereich b{1e37f, 1e37f, -1e37f, -1e37f};
    const int n = PunktZahl(punkte);
    for (int i = 1; i <= n; ++i) {
        const XYPunkt& p = punkte[static_cast<size_t>(i)];
        if (p.x > b.xmax) b.xmax = p.x;
        if (p.x < b.xmin) b.xmin = p.x;
        if (p.y > b.ymax) b.ymax = p.y;
        if (p.y < b.ymin) b.ymin = p.y;
    }
    // Margins would shift the start values that stand for no points.
    if (n == 0) return b;
    Rand(b.xmin, b.xmax);
    Rand(b.ymin, b.ymax);
    return b;
}

void ZeigeNichtMoeglich(const std::string& text) { platform::MsgBox(text, platform::vbCritical, NichtMoeglichTitel); }

}  // namespace qirv
