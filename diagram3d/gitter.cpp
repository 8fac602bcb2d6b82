/*
 * Allocates an elevation grid, tells holes from values and finds the ranges it covers. The
 * constructor ends in PruefeGitter, which reports a bad grid by throwing; ZBereich relies on Loch
 * to leave nodes out.
 */
#include "diagram3d/gitter.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace qirv::chart3d {

Hoehengitter::Hoehengitter(int zeilen, int spalten, double x0, double y0, double dx, double dy)
    : Zeilen(zeilen), Spalten(spalten), ZeilenUrsprung(x0), SpaltenUrsprung(y0), ZeilenSchritt(dx), SpaltenSchritt(dy) {
    // Sizes out of range allocate nothing; Z stays empty and the check below throws.
    if (zeilen >= 0 && spalten >= 0 && zeilen <= kMaxKnoten && spalten <= kMaxKnoten)
        Z.assign(static_cast<size_t>(zeilen) * spalten, 0.0f);
    PruefeGitter(*this);
}

bool Hoehengitter::Loch(int i, int j) const {
    const float z = Wert(i, j);
    // Z stores floats, so the hole value is narrowed too: a hole value of 0.1 would not equal its
    // stored float otherwise.
    return !std::isfinite(z) || z == static_cast<float>(Lochwert);
}

Spanne Hoehengitter::XBereich() const {
    if (Zeilen <= 0) return {0, 1};
    // A negative step puts row 0 at the high end: origin 10, step -2 and 3 rows give 6 to 10.
    const double a = X(0), b = X(Zeilen - 1);
    return {std::min(a, b), std::max(a, b)};
}

Spanne Hoehengitter::YBereich() const {
    if (Spalten <= 0) return {0, 1};
    const double a = Y(0), b = Y(Spalten - 1);
    return {std::min(a, b), std::max(a, b)};
}

bool Hoehengitter::ZBereich(Spanne& s) const {
    bool gefunden = false;
    for (int i = 0; i < Zeilen; ++i)
        for (int j = 0; j < Spalten; ++j) {
            if (Loch(i, j)) continue;
            const double z = Wert(i, j);
            // The first value replaces what the caller passed in; with holes only, s stays
            // untouched.
            if (!gefunden) s = {z, z};
            s.Min = std::min(s.Min, z);
            s.Max = std::max(s.Max, z);
            gefunden = true;
        }
    return gefunden;
}

void PruefeGitter(const Hoehengitter& g) {
    auto nein = [](const std::string& was) { throw std::invalid_argument("Höhengitter: " + was); };
    if (g.Zeilen < 0 || g.Spalten < 0 || g.Zeilen > kMaxKnoten || g.Spalten > kMaxKnoten)
        nein("Zeilen und Spalten müssen zwischen 0 und " + std::to_string(kMaxKnoten) + " liegen");
    for (double v : {g.ZeilenUrsprung, g.SpaltenUrsprung, g.ZeilenSchritt, g.SpaltenSchritt, g.Lochwert})
        if (!std::isfinite(v)) nein("Ursprung, Schritt und Lochwert müssen endlich sein");
    // Needs the size check above: a negative count would turn huge as size_t.
    if (g.Z.size() != static_cast<size_t>(g.Zeilen) * g.Spalten)
        nein("die Zahl der Werte passt nicht zu Zeilen und Spalten");
}

}  // namespace qirv::chart3d
