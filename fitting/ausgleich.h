#pragma once
// Linear least squares min |A x - b| by Householder QR of the column-scaled
// matrix, without the normal equations A'A, whose condition is the square of
// A's: a polynomial over a narrow x range has A's condition near 1e12, which
// the normal equations cannot hold in 64 bits. The linear regression solves
// with it; the Marquardt solver judges its end point and computes its
// standard deviations with it.
#include <vector>

namespace qirv {

struct Ausgleich {
    std::vector<double> x;          // solution by column; 0 for a dependent column
    std::vector<bool> Abhaengig;    // zero, not finite, or (numerically) a combination of the earlier columns
    double Erklaert = 0;            // |b|^2 - min |A x - b|^2: the part of |b|^2 in the span of the columns
    std::vector<double> InversDiag; // (A'A)^-1 ii over the independent columns (0 for dependent ones), if asked for
    double Kondition = 0;           // of the independent columns scaled to length 1 (Frobenius), if asked for
    bool Abhaengige() const;        // any column dependent
};

// The columns of A (each of b's length) and b. A column keeping less than
// 1e-14 of its length outside the span of the earlier ones counts as
// dependent: it takes no part and its x is 0.
Ausgleich KleinsteQuadrate(std::vector<std::vector<double>> spalten, std::vector<double> b, bool mitInversDiag = false);

}  // namespace qirv
