#pragma once
// The coefficients of the current Akima spline (core/akima.h) as a text table,
// in the system's number format, for the text window.
#include <string>

namespace qirv {

// The coefficient table of the current spline (Spline.AkimaA..D), n - 1 lines.
std::string AkimaParameterTabelle(int n);

// Shows that table in the text window.
void AkimaParameterText(int n);

}  // namespace qirv
