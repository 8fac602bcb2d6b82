#pragma once
// Nonlinear least squares for the fitting tool: Marquardt's method in Nash's
// compact form (normal equations as a packed lower triangle, Cholesky
// decomposition, damping that falls by 0.4 per accepted step and rises tenfold
// per rejected one), with fixed parameters held out of the step and every free
// parameter kept inside its bounds. After convergence it computes the
// standard deviations and tries each parameter once more on both sides.
//
// The parameters are the scaled ones (start value / ParSkala); the residuals
// multiply them back (fitting/fitmodelle.h).
#include <optional>

#include "fitting/fitzustand.h"

namespace qirv {

struct MarquardtErgebnis {
    ParVektor FitPar{};     // scaled parameters; positions beyond NPar as passed in
    ParVektor FitStdAbw{};  // their standard deviations; KeineStdAbw where none can be given
    // Sum of squares at FitPar; KeineStdAbw when the start could not be evaluated.
    double FQS = 0;
    bool Abbruch = false;  // stopped at a limit (250 iterations, 200 NPar sums); all deviations KeineStdAbw
    bool Fehler = false;   // the start cannot be evaluated, or the sums overflowed: nothing was fitted
    int Auswertungen = 0;  // sums of squares evaluated
    int Iterationen = 0;   // derivative passes
};

// Fits f.FitModell to the active points of f from the scaled start vector q
// (positions 1..NPar, at most 7) with f.ParFixiert; NAktiv is the number of
// active points. A trial whose residuals cannot all be formed, or whose sum is
// not finite, is rejected.
MarquardtErgebnis MarquardtNashFitting(const FitZustand& f, int NPar, int NAktiv, const ParVektor& q);

// Sum of squared residuals over the active points at q; n counts the call.
// nullopt when a residual cannot be formed or the sum is not finite.
std::optional<double> calcFQS_Marquardt(const FitZustand& f, const ParVektor& q, int& n);

// Residual of point i at q (nullopt when it cannot be formed) and the row
// J(1..NPar) of its derivatives by forward differences, step
// 1.7e-7 (|q(j)| + 1.7e-7); a backward difference where the forward point
// cannot be evaluated, 0 where neither can. Fixed positions get 0: they take no
// part in the step.
std::optional<double> CalcAbleitungen(const FitZustand& f, int NPar, int i, const ParVektor& q, ParVektor& J);

}  // namespace qirv
