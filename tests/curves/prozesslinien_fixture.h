#pragma once
// A process line as the dialog hands it to the draw command: its choices in
// Diagramm.ProzLin, drawn into an open diagram.
#include <cstdint>

#include "curves/engine/calccurve.h"
#include "kurven_fixture.h"
#include "session/sitzung.h"

namespace qirv::test {

struct Linienwahl {
    int typ;      // 1 isotherm, 2 isobar, 3 isochore, 4 isentrope, 5 isenthalpe
    int bereich;  // 1 T, 0 p
    double T1, p1;
    int phase;
    double von, bis;
};

// The line of process code `code` in the open diagram `diagramm`, with the
// presets T, p and v the draw command passes.
inline KurvenErgebnis Linie(int code, int diagramm, const Linienwahl& w, bool hetero = false, double VorgabeT = 350,
                            double Vorgabep = 1000, double Vorgabev = 0.5) {
    Prozesslinie& P = Diagramm.ProzLin;
    P.Typ = static_cast<uint8_t>(w.typ);
    P.Bereich = w.bereich;
    P.T1 = w.T1;
    P.p1 = w.p1;
    P.Phase = static_cast<uint8_t>(w.phase);
    P.Von = w.von;
    P.Bis = w.bis;
    P.Hetero = hetero;
    P.DiagrammTyp = diagramm;
    return CalcCurve(Anfrage(code, -1e6f, 1e6f, -1e6f, 1e6f), VorgabeT, Vorgabep, Vorgabev);
}

}  // namespace qirv::test
