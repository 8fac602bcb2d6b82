/*
 * Places the critical point on a surface: types 1 to 3 only reorder the scaled T, p and v, the
 * caloric ones need ThermoFunktionen first.
 */
#include "diagram3d/kritischerpunkt.h"

#include <cmath>

#include "core/calcfault.h"
#include "core/state.h"
#include "curves/engine/zustandsfunktionen.h"
#include "diagram3d/flaeche3d.h"

namespace qirv {

std::optional<Punkt3D> KritischerPunkt3D(int typ) {
    const double T = AktStoff.Tkrit, p = AktStoff.pkrit, v = Eos.vkritCalc;
    const Einheiten& e = Einheit;
    const double TT = T * e.TFaktor, pp = p * e.pFaktor, vv = v * e.VolFaktor;
    switch (typ) {
        case 1: return Punkt3D{vv, TT, pp};
        case 2: return Punkt3D{pp, TT, vv};
        case 3: return Punkt3D{vv, pp, TT};
        default: break;
    }
    // Type 4 ends here as well, before any caloric function is computed.
    if (typ < 5 || typ > 10) return std::nullopt;
    try {
        Zustandsfunktionen f;
        // Takes the unscaled T, p and v; display factors apply only to the results.
        if (!ThermoFunktionen(T, p, v, 0, f)) return std::nullopt;
        const double z = chk::to_float(Flaechenfunktion(typ, f)) * e.EnergieFaktor;
        if (!std::isfinite(z)) return std::nullopt;
        return Punkt3D{pp, TT, z};
    } catch (const CalcFault&) {
        return std::nullopt;
    }
}

}  // namespace qirv
