/*
 * Works on point lists whose points start at index 1, and on a phase table. It sorts a list in
 * place by one coordinate, tests a polyline against the open inside of a rectangle, and applies
 * the lever rule row by row. The routines share no state; each works only on what the caller
 * passes.
 */
#include "curves/engine/punktliste.h"

#include <algorithm>
#include <cmath>

#include "core/calcfault.h"
#include "curves/engine/calccurve.h"

namespace qirv {
namespace {

template <class Schluessel>
void Sortiere(int n, XYPunkte& Punkte, Schluessel schluessel) {
    // Also catches a negative n, which the cast below would turn into a huge size.
    if (n < 2) return;
    // Element 0 takes a slot, so a list of size 5 holds at most 4 points; n = 5 would put the end
    // iterator past the list.
    if (static_cast<size_t>(n) >= Punkte.size())
        chk::fail(CalcFault::Art::UngueltigesArgument, "subscript out of range");
    // Stable: points of equal key keep the order in which they were appended.
    std::stable_sort(Punkte.begin() + 1, Punkte.begin() + n + 1,
                     [&](const XYPunkt& a, const XYPunkt& b) { return schluessel(a) < schluessel(b); });
}

}  // namespace

void SortierePunkteX(int n, XYPunkte& Punkte) {
    Sortiere(n, Punkte, [](const XYPunkt& p) { return p.x; });
}

void SortierePunkteY(int n, XYPunkte& Punkte) {
    Sortiere(n, Punkte, [](const XYPunkt& p) { return p.y; });
}

bool LinieImFenster(int n, const XYPunkte& Punkte, float xmin, float xmax, float ymin, float ymax) {
    // The negated form also rejects a NaN bound.
    if (!(xmin < xmax && ymin < ymax)) return false;
    n = std::min<int>(n, static_cast<int>(Punkte.size()) - 1);
    // The part of the line a + t (b - a), 0 <= t <= 1, strictly inside on both
    // axes: on each axis an open interval of t, all of them overlapping.
    const auto strecke = [&](const XYPunkt& a, const XYPunkt& b) {
        double von = -INFINITY, bis = INFINITY;
        const auto achse = [&](double u0, double u1, double lo, double hi) {
            const double d = u1 - u0;
            // A constant coordinate sets no limit on t, and the division below would be by zero.
            if (d == 0) return lo < u0 && u0 < hi;
            // From 0 to 4 with limits 1 and 2, t runs from 0.25 to 0.5; on a falling coordinate t1
            // and t2 swap, hence min and max.
            const double t1 = (lo - u0) / d, t2 = (hi - u0) / d;
            von = std::max(von, std::min(t1, t2));
            bis = std::min(bis, std::max(t1, t2));
            return true;
        };
        for (float w : {a.x, a.y, b.x, b.y})
            if (!std::isfinite(w)) return false;
        if (!achse(a.x, b.x, xmin, xmax) || !achse(a.y, b.y, ymin, ymax)) return false;
        // Strict, so a line that only touches a corner (von equals bis) does not count.
        return von < bis && von < 1 && bis > 0;
    };
    for (int i = 1; i <= n; ++i) {
        const XYPunkt& p = Punkte[static_cast<size_t>(i)];
        if (xmin < p.x && p.x < xmax && ymin < p.y && p.y < ymax) return true;
        if (i > 1 && strecke(Punkte[static_cast<size_t>(i) - 1], p)) return true;
    }
    return false;
}

void Hebelgesetz(int Zeile, Phasentabelle& Tabelle, double& Anteil, int& Status) {
    Anteil = 0;
    if (Zeile < 0 || Zeile >= static_cast<int>(Tabelle.size()))
        chk::fail(CalcFault::Art::UngueltigesArgument, "subscript out of range");
    const auto& fix = Tabelle[Zeile];
    const double d3 = fix[3] - fix[1];
    const double d2 = fix[2] - fix[1];
    bool unbestimmt = false;
    if (std::fabs(d2) < 1e-10) {
        if (std::fabs(d3) > 1e-10) {
            Status = KurveHebelGleicheWerte;
            return;
        }
        Anteil = 1;
        unbestimmt = true;
    } else {
        // Liquid 2, vapour 10 and given value 4 yield 2 / 8 = 0.25; a row with 100 and 300 then
        // gets 150. The fraction is not limited to 0..1.
        Anteil = d3 / d2;
    }
    for (int k = 1; k <= 9; ++k) {
        auto& zeile = Tabelle[k];
        const double dk = zeile[2] - zeile[1];
        if (unbestimmt && std::fabs(dk) > 1e-10) {
            Status = KurveUnterTripel;
            return;
        }
        zeile[3] = chk::fin(zeile[1] + dk * Anteil);
    }
}

}  // namespace qirv
