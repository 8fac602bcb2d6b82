#pragma once
// Linear least squares for the two slots that are linear in their parameters:
//   0  y = A + B x + C x^2 + D x^3 + E x^4 + F x^5
//   1  y = A + B x + C x^2 + D x^3 + E/x + F/x^2 + G ln x
// solved by Householder QR of the column-scaled matrix (fitting/ausgleich.h).
// A fixed parameter (f.ParFixiert) switches its term off: it results as 0, and
// so does a term that is (numerically) a combination of the terms before it.
#include "fitting/fitzustand.h"

namespace qirv {

struct RegressionsErgebnis {
    bool Abgelehnt = false;  // refused with a message: the caller keeps its parameters and FQS
    ParVektor FitPar{};      // the parameters passed in, positions 1..NPar replaced by the fit
    double FQS = 0;          // sum of squared residuals; 0 with no more active points than NPar
};

// Fits slot f.FitModell (1: the combined expression, otherwise the polynomial)
// with NPar parameters to the active points of f. Refuses with a critical
// message box: the combined expression with an active x <= 0 while one of E,
// F, G is free; a result that is not finite.
RegressionsErgebnis LineareRegression(const FitZustand& f, int NPar, const ParVektor& FitPar);

}  // namespace qirv
