#pragma once
// Akima spline through measured points y(x) (H. Akima, J. ACM 17 (1970) 589):
// piecewise cubic with a continuous first derivative, the slope at each point
// taken from the slopes of the two intervals on either side and their
// neighbours, optionally through kernel-smoothed y values. Outside the data the
// curve continues as a straight line.
//
// Arrays are numbered from 1; element 0 of SplineX holds the number of points.
// The computation extends the points by two at each end in place, so the point
// and coefficient arrays need n + 5 elements; CalcAkimaSpline grows them when
// they are shorter.
#include <string>
#include <vector>

#include "platform/statereset.h"

namespace qirv {

// The current spline of the fitting tool.
struct SplineZustand {
    std::vector<double> SplineX, SplineY;
    std::vector<double> AkimaA, AkimaB, AkimaC, AkimaD;
    double SplineGlaettung = 0;  // smoothing exponent, 0 interpolates
    int AkimaModus = 0;          // evaluation gives 0 the value, 1 the first derivative
};
QIRV_STATE(SplineZustand, Spline)

// Most points a spline may have.
inline constexpr int AkimaMaxPunkte = 397;

// n := X[0] rounded; sorts the n points by x; -1 when two neighbouring x differ
// by less than 1e-30, else 0.
int PruefeSplineDaten(std::vector<double>& X, std::vector<double>& Y, int& n);

// Bubble sort of X[1..n] ascending, Y moving along; equal x keep their order.
void SortiereNachX(std::vector<double>& X, std::vector<double>& Y, int n);

// Extends the points by two at each end (real points then at 3..n+2) and fills
// the slopes m[1..n+3] of the extended data.
void AkimaRandErweiterung(int n, std::vector<double>& X, std::vector<double>& Y, std::vector<double>& m);

// Coefficients of the n sorted points: A, B at points 1..n, C, D on intervals
// 1..n-1. With Glaettung != 0 the y values are first replaced by kernel averages.
// Refuses fewer than 3 or more than AkimaMaxPunkte points with a message and
// returns false; arithmetic faults travel to the caller.
bool CalcAkimaSpline(int n, double Glaettung, std::vector<double>& X, std::vector<double>& Y, std::vector<double>& D,
                     std::vector<double>& C, std::vector<double>& B, std::vector<double>& A);

// Value (Modus 0) or first derivative (Modus 1) at x; any other mode gives the
// empty result 0. Y is not read.
double AkimaInterpol(int Modus, double x, int n, const std::vector<double>& X, const std::vector<double>& Y,
                     const std::vector<double>& D, const std::vector<double>& C, const std::vector<double>& B,
                     const std::vector<double>& A);

double AkimaPolynomWert(int i, double h, const std::vector<double>& D, const std::vector<double>& C,
                        const std::vector<double>& B, const std::vector<double>& A);
double AkimaPolynomAbleitung(int i, double h, const std::vector<double>& D, const std::vector<double>& C,
                             const std::vector<double>& B, const std::vector<double>& A);

}  // namespace qirv
