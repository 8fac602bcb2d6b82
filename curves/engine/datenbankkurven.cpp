// One correlation of the substance database over T (codes 300 to 315), over
// the window the dispatcher derived from its validity limits.
#include "core/calcfault.h"
#include "core/state.h"
#include "curves/datenbankfunktionen.h"
#include "curves/engine/familien.h"

namespace qirv {
namespace {

// Codes whose curve marks its validity limits again as it draws.
bool SchreibtGrenzen(int code) { return code == 300 || (code >= 306 && code <= 309) || code >= 312; }

// Whether T (K) lies within the validity limits of the correlation of `code`.
bool InnerhalbGrenzen(int code, double T) {
    const TGrenzen g = DatenbankGrenzen(code);
    return T >= g.lo && T <= g.hi;
}

}  // namespace

Ausgang Datenbankfunktion(KurvenKontext& k) {
    k.SetzeKurvenArt(7);
    Schritte(k.xmin, k.xmax, k.dX, [&](double x) {
        const double T = chk::div(x, k.TFaktor);
        if (!k.TemperaturSchritt(T)) return Lauf::Weiter;
        if (SchreibtGrenzen(k.Code)) {
            const TGrenzen g = DatenbankGrenzen(k.Code);
            k.SetzeTGrenzen(g.lo, g.hi);
        }
        // A correlation that fails here loses only this point, also where it
        // faults outside its limits (an Antoine equation at its pole, far below
        // its range). A fault within them is the curve's run-time error.
        k.Fehler = 0;
        double y = 0;
        try {
            y = DatenbankWert(k.Code, T, {k.EnergieFaktor, k.VolFaktor, k.pFaktor}, k.Fehler);
        } catch (const CalcFault&) {
            if (InnerhalbGrenzen(k.Code, T)) throw;
            return Lauf::Weiter;
        }
        if (k.Code == 300 && y < 1e-6) return Lauf::Weiter;
        // Far outside its range a correlation's value (the pole of an Antoine
        // equation) may leave the list's range: no point there.
        if (k.Fehler != 0 || !Darstellbar(y)) return Lauf::Weiter;
        k.Anhaengen(k.TFaktor * T, y);
        k.Fenstertest();
        return Lauf::Weiter;
    });
    k.Kopf(ZusatzKeine);
    return Ausgang::Ende;
}

}  // namespace qirv
