#include "curves/engine/zustandsfunktionen.h"

#include <string>

#include "core/eos.h"
#include "core/kalorik.h"

namespace qirv {

bool ThermoFunktionen(double T, double p, double v, int zeile, Zustandsfunktionen& f) {
    int fehler = 0;
    CalcThermoFunktionen(T, p, v, zeile, f.h, f.u, f.s, f.g, f.a, f.cp, f.cv, f.cpId, f.eH, f.eU, f.w, fehler);
    return fehler == 0;
}

bool KoexistenzFunktionen(double T, Zustandsfunktionen& L, Zustandsfunktionen& V) {
    int fehler = 0;
    CalcKoexistenzFunktionen(T, L.h, V.h, L.u, V.u, L.s, V.s, L.g, V.g, L.a, V.a, L.eH, V.eH, L.eU, V.eU, L.cp,
                             V.cp, L.cv, V.cv, fehler);
    return fehler == 0;
}

bool PhasenBei(double T, double p, Phasenzustand& z) {
    int gebiet = 0, n = 0;
    bool fehler = false;
    double rhoV = 0, rhoL = 0, Q = 0, Ao = 0, Au = 0;
    std::string text;
    Phasenzustand neu = z;
    CalcEOS_Tp(T, p, gebiet, neu.L, neu.V, rhoV, rhoL, neu.vV, neu.vL, n, Q, Ao, Au, text, fehler);
    if (fehler) return false;
    z = neu;
    return true;
}

}  // namespace qirv
