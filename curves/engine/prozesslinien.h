#pragma once
// What the process-line families (201 to 211) share: the state of one point,
// its place in the open diagram (ProzLin.DiagrammTyp, not the process code),
// the stepping of the dialog's range and the appending of a point.
#include <optional>

#include "curves/engine/kurvenkontext.h"
#include "curves/engine/zustandsfunktionen.h"

namespace qirv {

// One computed state, internal units, caloric functions molar.
struct ProzessZustand {
    double T = 0, p = 0, v = 0, rho = 0;
    Zustandsfunktionen f;
};

// x and y (display units) of the state in the diagram ProzLin.DiagrammTyp,
// with the context's display factors and EnergieFaktor. `art` takes the kind
// code of the diagram's row and -4 whenever ProzLin.Hetero is set; a row whose
// kind depends on Anfrage.KurvenArt leaves it for another curve kind. False
// for a diagram without a row: x and y are not written.
bool ProzessPunktXY(const KurvenKontext& k, const ProzessZustand& z, double& x, double& y, int& art);

// Appends (x, y) with z1 the value the kind code names: T for -1, p for -2, v
// for -3, and `anteil` for -4 when given (the heterogeneous lines); then the
// window test.
void ProzessAnhaengen(KurvenKontext& k, double x, double y, int art, const ProzessZustand& z,
                      std::optional<double> anteil = std::nullopt);

// Maps the state and appends it; a diagram without a row gets no point. A
// point whose values a 32-bit list cannot hold is not appended either: once
// the line has points it ends there (Lauf::Ende, and the caller writes no
// result for the state), before its first one the state is only left out.
Lauf ProzessPunkt(KurvenKontext& k, const ProzessZustand& z, int& art, std::optional<double> anteil = std::nullopt);

// ProzLin.Ergebnis: the last state a family reached.
void ProzessErgebnis(double T, double p);

// Runs over von .. bis in steps of `schritt` until past bis + 0.9 steps, a
// value beyond bis replaced by bis: the first value is von, the last bis. An
// empty range (a zero step, which would never end) gives no value.
template <class F>
void ProzessSchritte(double von, double bis, double schritt, F&& f) {
    if (!(schritt != 0) || von == bis) return;
    SchritteBisEnde(von, bis, schritt, 0.9, f);
}

// The lower end of a process line's temperatures: the triple point while
// curves are drawn only above it (the ideal gas is not held to it), else 0.
double ProzessTUnten();

// A range of temperatures clipped at ProzessTUnten: an end below it moves up
// to it. False for a range wholly below it, which gives no line.
bool ProzessTBereich(double& von, double& bis);

// Whether a state of a line is to be left out: below ProzessTUnten, or with a
// temperature, pressure or volume that is not a positive number (as a 32-bit
// value too).
bool ProzessOhneZustand(double T, double p, double v);

// ProzLin.Phase as a phase row: 1 vapour, 0 liquid.
int ProzessPhase();

// The volume the process lines take at a solved state: with three roots the
// largest for the vapour (Phase 1) and the smallest for the liquid; with one
// root that root; without roots (a vapour-only model) the vapour volume.
double ProzessVolumen(const Phasenzustand& z, int Phase);

}  // namespace qirv
