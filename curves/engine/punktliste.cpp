#include "curves/engine/punktliste.h"

#include <algorithm>
#include <cmath>

#include "core/calcfault.h"
#include "curves/engine/calccurve.h"

namespace qirv {
namespace {

template <class Schluessel>
void Sortiere(int n, XYPunkte& Punkte, Schluessel schluessel) {
    if (n < 2) return;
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
