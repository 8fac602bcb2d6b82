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

}  // namespace

Ausgang Datenbankfunktion(KurvenKontext& k) {
    k.SetzeKurvenArt(7);
    Schritte(k.xmin, k.xmax, k.dX, [&](double x) {
        const double T = chk::div(x, k.TFaktor);
        k.SetzeEnergieFaktor(T);
        // A correlation that fails here loses only this point.
        k.Fehler = 0;
        const double y = DatenbankWert(k.Code, T, {k.EnergieFaktor, k.VolFaktor, k.pFaktor}, k.Fehler);
        if (SchreibtGrenzen(k.Code)) {
            const TGrenzen g = DatenbankGrenzen(k.Code);
            k.SetzeTGrenzen(g.lo, g.hi);
        }
        if (k.Code == 300 && y < 1e-6) return Lauf::Weiter;
        if (k.Fehler != 0) return Lauf::Weiter;
        k.Anhaengen(k.TFaktor * T, y);
        k.Fenstertest();
        return Lauf::Weiter;
    });
    k.Kopf(ZusatzKeine);
    return Ausgang::Ende;
}

}  // namespace qirv
