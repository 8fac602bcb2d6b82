/*
 * Turns sorted points into one cubic per interval and evaluates the curve or its slope.
 * PruefeSplineDaten comes first, because the later steps divide by differences of neighbouring x.
 * CalcAkimaSpline then optionally smooths, adds two artificial points at each end, derives a slope
 * for each real point and from these the coefficients. The extension moves the real points up by
 * two places in the caller's own arrays, and they are moved back before the coefficients are
 * formed. AkimaInterpol relies on that final numbering from 1.
 */
#include "core/akima.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/calcfault.h"
#include "core/numtext.h"
#include "platform/services.h"

namespace qirv {
namespace {

void MindestGroesse(std::vector<double>& v, size_t n) {
    if (v.size() < n) v.resize(n, 0.0);
}

// Kernel average of the extended points: up to three neighbours on each side,
// weight 1 - (|dx| / (3 mean spacing))^s, negative weights dropped.
void Glaette(int n, double s, std::vector<double>& X, std::vector<double>& Y) {
    std::vector<double> m(n + 4, 0.0);
    AkimaRandErweiterung(n, X, Y, m);
    const int N = n + 4;
    const double d = (X[N] - X[1]) / (N - 1);
    std::vector<double> glatt(N + 1, 0.0);
    for (int i = 1; i <= N; ++i) {
        // The window shrinks equally on both sides near an end, so the first real point (i = 3)
        // has two neighbours on each side and the next one three.
        int k = 3;
        while (i - k < 1 || i + k > N) --k;
        double summe = 0, gewichte = 0;
        for (int j = i - k; j <= i + k; ++j) {
            double w = 1;
            // With even spacing and s = 1, neighbours one, two and three steps away weigh 2/3, 1/3
            // and 0. A larger s brings the weights inside the window closer to 1 and smooths more.
            // The point's own weight of 1 keeps the divisor above zero.
            if (j != i) w = std::max(0.0, 1 - chk::pow(chk::div(std::fabs(X[i] - X[j]), 3 * d), s));
            summe += w * Y[j];
            gewichte += w;
        }
        glatt[i] = summe / gewichte;
    }
    // The averages were collected apart so that each one used unsmoothed neighbours; now they
    // replace Y, and the points return to 1..n.
    for (int i = 1; i <= n; ++i) {
        X[i] = X[i + 2];
        Y[i] = glatt[i + 2];
    }
}

}  // namespace

void SortiereNachX(std::vector<double>& X, std::vector<double>& Y, int n) {
    for (int j = n - 1; j >= 1; --j) {
        bool getauscht = false;
        for (int i = 1; i <= j; ++i) {
            if (X[i] > X[i + 1]) {
                std::swap(X[i], X[i + 1]);
                std::swap(Y[i], Y[i + 1]);
                getauscht = true;
            }
        }
        // A pass without a swap proves the order, so sorted input costs one pass.
        if (!getauscht) break;
    }
}

int PruefeSplineDaten(std::vector<double>& X, std::vector<double>& Y, int& n) {
    // The count is rounded with halves to even, and one beyond 16 bits throws. A result of 0 says
    // nothing about having enough points: CalcAkimaSpline tests that.
    n = X.empty() ? 0 : static_cast<int>(chk::cint(X[0]));
    // never past the points that are there
    n = std::min<int>(n, static_cast<int>(std::min(X.size(), Y.size())) - 1);
    SortiereNachX(X, Y, n);
    for (int i = 1; i <= n - 1; ++i)
        if (X[i + 1] - X[i] < 1e-30) return -1;
    return 0;
}

void AkimaRandErweiterung(int n, std::vector<double>& X, std::vector<double>& Y, std::vector<double>& m) {
    MindestGroesse(X, n + 5);
    MindestGroesse(Y, n + 5);
    MindestGroesse(m, n + 4);
    // Runs from the top down, since going up would overwrite points not yet moved.
    for (int i = n; i >= 1; --i) {
        X[i + 2] = X[i];
        Y[i + 2] = Y[i];
    }
    // The outer x repeat the width of the nearest two intervals, which takes three real points: x
    // = 0, 1, 3 gives -2 and -3 on the left, 4 and 6 on the right.
    X[2] = X[3] + X[4] - X[5];
    X[1] = X[2] + X[3] - X[4];
    X[n + 3] = X[n + 2] + X[n + 1] - X[n];
    X[n + 4] = X[n + 3] + X[n + 2] - X[n + 1];
    for (int i = 3; i <= n + 1; ++i) m[i] = chk::div(Y[i + 1] - Y[i], X[i + 1] - X[i]);
    // Y[2] is chosen so that m[2] becomes 2 * m[3] - m[4], which continues the change of slope.
    // For y = 0, 1, 9 at x = 0, 1, 3 the slopes 1 and 4 give m[2] = -2 and Y[2] = 4. Each further
    // point needs the slope just computed, so the order matters.
    Y[2] = Y[3] + (m[4] - 2 * m[3]) * (X[3] - X[2]);
    m[2] = chk::div(Y[3] - Y[2], X[3] - X[2]);
    Y[1] = Y[2] + (m[3] - 2 * m[2]) * (X[2] - X[1]);
    m[1] = chk::div(Y[2] - Y[1], X[2] - X[1]);
    Y[n + 3] = Y[n + 2] + (2 * m[n + 1] - m[n]) * (X[n + 3] - X[n + 2]);
    m[n + 2] = chk::div(Y[n + 3] - Y[n + 2], X[n + 3] - X[n + 2]);
    Y[n + 4] = Y[n + 3] + (2 * m[n + 2] - m[n + 1]) * (X[n + 4] - X[n + 3]);
    m[n + 3] = chk::div(Y[n + 4] - Y[n + 3], X[n + 4] - X[n + 3]);
}

bool CalcAkimaSpline(int n, double Glaettung, std::vector<double>& X, std::vector<double>& Y, std::vector<double>& D,
                     std::vector<double>& C, std::vector<double>& B, std::vector<double>& A) {
    if (n < 3 || n > AkimaMaxPunkte) {
        platform::MsgBox("Der AKIMA-Spline braucht mindestens 3 und höchstens " + std::to_string(AkimaMaxPunkte) +
                             " Stützpunkte;\ngegeben sind " + std::to_string(n) + ".",
                         platform::vbCritical, "Ausführung nicht möglich");
        return false;
    }
    for (auto* v : {&X, &Y, &D, &C, &B, &A}) MindestGroesse(*v, n + 5);
    // Smoothing overwrites the caller's Y; a second call on the same arrays would smooth again.
    if (Glaettung != 0) Glaette(n, Glaettung, X, Y);

    std::vector<double> m(n + 4, 0.0);
    AkimaRandErweiterung(n, X, Y, m);
    for (int i = 3; i <= n + 2; ++i) {
        // Each neighbouring slope is weighted by the change of slope on the opposite side, so the
        // straighter side wins: slopes 0, 0, 1, 3 give w1 = 2, w2 = 0 and B = 0. Equal changes of
        // zero would divide by zero and take the mean instead.
        double w1 = std::fabs(m[i + 1] - m[i]);
        double w2 = std::fabs(m[i - 1] - m[i - 2]);
        if (w1 + w2 == 0)
            B[i] = (m[i - 1] + m[i]) / 2;
        else
            B[i] = chk::div(w1 * m[i - 1] + w2 * m[i], w1 + w2);
    }
    for (int i = 1; i <= n; ++i) {
        X[i] = X[i + 2];
        Y[i] = Y[i + 2];
        B[i] = B[i + 2];
    }
    for (int i = 1; i <= n; ++i) A[i] = Y[i];
    for (int i = 1; i <= n - 1; ++i) {
        double h = X[i + 1] - X[i];
        // m keeps the extended numbering, so interval i has slope m[i + 2]. C and D make the cubic
        // meet the next point with its slope: h = 2, slope 2, B = 1 and 3 give C = 0.5, D = 0,
        // hence a rise of 4 and an end slope of 3.
        C[i] = chk::div(3 * m[i + 2] - 2 * B[i] - B[i + 1], h);
        D[i] = chk::div(B[i] + B[i + 1] - 2 * m[i + 2], h * h);
    }
    return true;
}

double AkimaPolynomWert(int i, double h, const std::vector<double>& D, const std::vector<double>& C,
                        const std::vector<double>& B, const std::vector<double>& A) {
    // h is the distance from X[i], not x itself, and i must be an interval, 1 to n - 1.
    return ((D[i] * h + C[i]) * h + B[i]) * h + A[i];
}

double AkimaPolynomAbleitung(int i, double h, const std::vector<double>& D, const std::vector<double>& C,
                             const std::vector<double>& B, const std::vector<double>& /*A*/) {
    return (3 * D[i] * h + 2 * C[i]) * h + B[i];
}

double AkimaInterpol(int Modus, double x, int n, const std::vector<double>& X, const std::vector<double>& /*Y*/,
                     const std::vector<double>& D, const std::vector<double>& C, const std::vector<double>& B,
                     const std::vector<double>& A) {
    if (Modus != 0 && Modus != 1) return 0;
    const size_t kleinstes = std::min({X.size(), D.size(), C.size(), B.size(), A.size()});
    if (n < 1 || static_cast<size_t>(n) >= kleinstes) return 0;  // no spline to evaluate
    // The last point belongs to the straight line, because C and D are computed only up to n - 1.
    if (x >= X[n]) return Modus == 0 ? A[n] + B[n] * (x - X[n]) : B[n];
    if (x < X[1]) return Modus == 0 ? A[1] + B[1] * (x - X[1]) : B[1];
    // Intervals include their left end: with X = 0, 1, 3, x = 1 gives i = 2 and h = 0, hence
    // exactly A[2].
    int i = 1;
    while (i < n - 1 && !(X[i] <= x && x < X[i + 1])) ++i;
    const double h = x - X[i];
    return Modus == 0 ? AkimaPolynomWert(i, h, D, C, B, A) : AkimaPolynomAbleitung(i, h, D, C, B, A);
}

}  // namespace qirv
