#pragma once
// The Newton search of the iso calculator: the value of one variable X (a
// pressure or a temperature) at which a state function reaches a given value,
// with a forward-difference slope. The evaluation is the caller's: the iso
// calculator runs the state calculation, the curve engine its own functions.
//
// Each pass evaluates F(X) and F(X + h). The difference step h starts at the
// first step and from then on follows the smallest correction made so far
// (its sign included: once a correction below the step is negative, the step
// stays that negative value). A zero slope leaves X as it is and takes 50 times
// that step for the next pass only. A negative trial X goes on at -2 X.
#include <functional>
#include <optional>

namespace qirv {

// First difference steps: kPa when the pressure is searched, K for the temperature.
inline constexpr double IsoErsterSchrittDruck = 0.0005;
inline constexpr double IsoErsterSchrittTemperatur = 0.0001;

inline constexpr int IsoMaxDurchgaenge = 500;
inline constexpr double IsoGrenze = 1e9;          // trials beyond 0 .. IsoGrenze fail
inline constexpr double IsoGenauigkeit = 1.5e-6;  // relative size of the last correction

// The function at X; nullopt when there is no state at X, which ends the search.
using IsoAuswertung = std::function<std::optional<double>(double X)>;

enum class IsoAusgang {
    Gefunden,
    ZuVieleDurchgaenge,  // no convergence within IsoMaxDurchgaenge passes
    AusserhalbBereich,   // a trial left 0 .. IsoGrenze (as a 32-bit value)
    KeinZustand,         // an evaluation found no state
    Phasengrenze         // converged on the jump where the phase ends (LoeseIsoPunkt)
};

struct IsoSuche {
    IsoAusgang Ausgang = IsoAusgang::ZuVieleDurchgaenge;
    double X = 0;         // the solution, or the last trial
    int Durchgaenge = 0;  // passes begun
    bool Gefunden() const { return Ausgang == IsoAusgang::Gefunden; }
};

// Searches X with F(X) = Wert from `start`.
IsoSuche IsoNewton(double start, double ersterSchritt, double Wert, const IsoAuswertung& F);

}  // namespace qirv
