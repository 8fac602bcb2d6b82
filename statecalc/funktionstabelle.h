#pragma once
// The thermodynamic functions of one phase of a solved state and their lines in
// the report. Situation 8 and the function table of the common tail both build
// their columns and rows from these pieces; the density comparison uses the
// row builder too.
#include <array>
#include <optional>
#include <string>

#include "session/zustandsdienste.h"

namespace qirv {

// One phase as the core computed it, molar (kJ/kmol, kJ/(kmol K), m/s). A value
// the core did not write is empty, never one left over from another call.
struct PhasenFunktionen {
    double v = 0;  // m^3/kmol
    std::optional<double> h, u, s, g, a, cp, cV, eH, eU, w;
};

// CalcThermoFunktionen for phase row Zeile (0 liquid, 1 vapour) at (T, p, v);
// Fehler takes the call's flag.
PhasenFunktionen BerechnePhase(double T, double p, double v, int Zeile, bool& Fehler);

// One phase in display units, in the order of its result columns (v, h, s, g,
// u, a, eH, eU, cp, cV), and its speed of sound.
struct PhasenSpalten {
    std::array<std::optional<double>, 10> Wert;
    std::optional<double> w;
};

// v times VolFaktor, the energies times EnergieFaktor, a as g - p v of the
// display values; the speed of sound as it is.
PhasenSpalten InAnzeige(const PhasenFunktionen& f, double p);

// The phase's result columns (liquid 19 to 28 and 39, vapour 9 to 18 and 40);
// a missing value leaves 0.
void SchreibeSpalten(ErgebnisVektor& Werte, int Zeile, const PhasenSpalten& s);

// A line of two value columns: the label cut or filled to 17 characters, `mitte`
// as it stands, the liquid value filled to 20 characters (20 blanks without a
// liquid), the vapour value, CR LF. Values are plain number texts of 32-bit
// floats; a missing value shows " ---".
std::string WerteZeile(const std::string& label, const std::string& mitte, bool L, std::optional<double> wL,
                       bool V, std::optional<double> wV);

// The rows of the functions h to the speed of sound, units by the energy basis;
// `schall` labels the speed of sound.
std::string FunktionsZeilen(int EnergieBasis, bool L, const PhasenSpalten& fl, bool V, const PhasenSpalten& fv,
                            const std::string& schall);

}  // namespace qirv
