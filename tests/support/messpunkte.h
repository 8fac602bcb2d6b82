#pragma once
// Experimental points for tests: one point from its values, and the list of
// loaded points set at once (element 0, the direct-input slot, empty).
#include <vector>

#include "core/state.h"

namespace qirv::test {

inline Messpunkt Punkt(double T, double p, float rhoV = 0, float rhoL = 0, float dh = 0, float cp = 0,
                       bool inaktiv = false) {
    Messpunkt m;
    m.T = T;
    m.p = p;
    m.rhoV = rhoV;
    m.rhoL = rhoL;
    m.dhLV = dh;
    m.cp = cp;
    m.Inaktiv = inaktiv;
    return m;
}

inline void SetzePunkte(const std::vector<Messpunkt>& punkte) {
    Daten.Datenpunkt.assign(1, Messpunkt{});
    Daten.Datenpunkt.insert(Daten.Datenpunkt.end(), punkte.begin(), punkte.end());
    Daten.AnzahlDatensaetze = static_cast<int>(punkte.size());
}

}  // namespace qirv::test
