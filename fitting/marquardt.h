#pragma once
// Nonlinear least squares for the fitting tool: Marquardt's method in Nash's
// compact form (normal equations as a packed lower triangle, Cholesky
// decomposition, damping that falls by 0.4 per accepted step and rises tenfold
// per rejected one), with fixed parameters held out of the step and every free
// parameter kept inside its bounds. At its end it judges the point reached,
// computes the standard deviations and tries each parameter once more on
// both sides.
//
// The parameters are the scaled ones (start value / ParSkala); the residuals
// multiply them back (fitting/fitmodelle.h).
#include <array>
#include <optional>

#include "fitting/fitzustand.h"

namespace qirv {

// How a fit ended is judged by its end point, not by how the loop stopped:
// the derivatives there are taken anew (central differences, Richardson-
// extrapolated); where the Gauss-Newton step in the free positions (not
// fixed, not held at a bound) predicts a drop of the sum of squares of more
// than 1e-7 of it, Gauss-Newton steps follow, each taken only when it lowers
// the sum. An end still not stationary is short of the optimum (Abbruch at a
// limit, Stillstand where no step changed anything any more); any other end
// is converged, a limit reached included. The deviations come from the
// orthogonal factorisation of those derivatives (fitting/ausgleich.h).
struct MarquardtErgebnis {
    ParVektor FitPar{};     // scaled parameters; positions beyond NPar as passed in
    // Their standard deviations: 0 for fixed positions and those held at a
    // bound; KeineStdAbw everywhere after a stop short of the optimum, a
    // failure, or a singular end.
    ParVektor FitStdAbw{};
    // Sum of squares at FitPar; KeineStdAbw when the start could not be evaluated.
    double FQS = 0;
    bool Abbruch = false;     // stopped at a limit (250 iterations, 200 NPar sums) short of the optimum
    bool Stillstand = false;  // no step changed anything any more, short of the optimum
    bool Fehler = false;      // the start cannot be evaluated, or the sums overflowed: nothing was fitted
    // Converged, but the points do not determine every free position (a
    // column of J'J depends on others, or no more points than free
    // positions): the deviations are KeineStdAbw.
    bool Singulaer = false;
    std::array<bool, 8> AnGrenze{};  // positions held at a bound at the end
    int Auswertungen = 0;  // sums of squares evaluated
    int Iterationen = 0;   // derivative passes
    int Nachbesserungen = 0;  // Gauss-Newton steps taken after the loop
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
// part in the step. The solver takes a free column that is 0 at every point
// again with a step that changes the model.
std::optional<double> CalcAbleitungen(const FitZustand& f, int NPar, int i, const ParVektor& q, ParVektor& J);

}  // namespace qirv
