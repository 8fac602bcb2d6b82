#pragma once
// The caloric functions of one state and of the two coexisting phases, as the
// caloric curve families read them from the property core.
#include <utility>

namespace qirv {

// kJ/kmol and kJ/(kmol K), exergies against the ambient state.
struct Zustandsfunktionen {
    double h = 0, u = 0, s = 0, g = 0, a = 0, cp = 0, cv = 0, cpId = 0, eH = 0, eU = 0, w = 0;
};

// The function a caloric curve shows; TuS is the ambient temperature times s.
enum class Funktion { A, U, H, S, G, Cp, Cv, EH, EU, TuS };

// Value of `was` in f; g from f's own h and s at T.
double Wert(const Zustandsfunktionen& f, Funktion was, double T);

// (x, y) of a state in the sections of two caloric quantities, by diagram
// code: eH over h (21, 22), eH over Tu s (23, 109), h over s (24, 107).
std::pair<double, double> ExergieAchsen(int code, const Zustandsfunktionen& f);

// CalcThermoFunktionen of (T, p, v) in phase row `zeile` (0 liquid, 1 vapour)
// into `f`; false when it reports a failure.
bool ThermoFunktionen(double T, double p, double v, int zeile, Zustandsfunktionen& f);

// CalcKoexistenzFunktionen at T into L and V; false when it reports a failure,
// which leaves L and V as they were.
bool KoexistenzFunktionen(double T, Zustandsfunktionen& L, Zustandsfunktionen& V);

// Whether the chosen ideal-gas cp model gives a positive cp at T: the real cp,
// and with it the Joule-Thomson coefficient, needs it.
bool IdealgasCpDa(double T);

// The phases the equation of state finds at (T, p) (CalcEOS_Tp).
struct Phasenzustand {
    bool L = false, V = false;  // a liquid, a vapour phase (both on the saturation curve)
    double vL = 0, vV = 0;      // their volumes, m^3/kmol
    int Wurzeln = 0;            // number of volume roots of the cubic (1 or 3)
};

// CalcEOS_Tp at (T, p) into z; false on failure, which leaves z as it was.
bool PhasenBei(double T, double p, Phasenzustand& z);

// Which side of the coexistence value (T(LV) of an isobar, p(LV) of an
// isotherm) a step lies on. In a narrow band around it the equation of state
// finds both phases (three roots, the equal-area quotient within its
// tolerance); a curve there takes the phase of its side, so that it jumps
// once, where its coexisting states are drawn.
enum class Seite { Unbekannt, Fluessig, Dampf };
// A step at T against T(LV), at p against p(LV); unknown without one (0).
Seite SeiteBeiTemperatur(double T, double TLV);
Seite SeiteBeiDruck(double p, double pLV);
// Whether a curve takes the liquid of z: the phase found, in the band the
// phase of `seite` (the liquid where the side is unknown).
bool NimmtFluessigkeit(const Phasenzustand& z, Seite seite);

}  // namespace qirv
