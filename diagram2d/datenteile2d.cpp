#include "diagram2d/datenteile2d.h"

#include <string>

namespace qirv {
namespace {

// Diagrams whose caloric quantity is a difference in which the reference
// cancels: the heat of vaporisation and the residual functions.
bool Differenzdiagramm(int typ) {
    return typ == DiagrammTypVerdampfungsenthalpie || (typ >= 30 && typ <= 33) || (typ >= 40 && typ <= 43);
}

}  // namespace

unsigned DatenteileDerKurve(const Diagramm2DAnfrage& d, int normierungsCode) {
    unsigned teile = DatenteilUebrige;
    // An axis of enthalpy, entropy or a function of them ("h", "s").
    const bool kalorisch = d.DiagrammCode.find_first_of("hs") != std::string::npos;
    const bool bildungImBezug = normierungsCode == 2 || normierungsCode == 10;
    if (bildungImBezug && kalorisch && !d.DatenDiagramm && !Differenzdiagramm(d.DiagrammTyp)) teile |= DatenteilBildung;
    return teile;
}

}  // namespace qirv
