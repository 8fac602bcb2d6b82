#pragma once
// The database correlations that the diagram codes 300 to 315 draw over T:
// their validity limits and their values in display units.
#include "core/state.h"

namespace qirv {

inline constexpr int ErsteDatenbankfunktion = 300;
inline constexpr int LetzteDatenbankfunktion = 315;

inline bool IstDatenbankfunktion(int code) {
    return code >= ErsteDatenbankfunktion && code <= LetzteDatenbankfunktion;
}

// Validity limits, K.
struct TGrenzen {
    float lo = 0, hi = 0;
};

// Limits of a density equation as the dispatcher and the curve of code 300
// mark them: Tmin and Tmax when Tmin is not 0 or the first coefficient is at
// most 1e-6; otherwise (the linear form without range) the third coefficient
// minus and plus 10 K.
TGrenzen DichteGrenzen(const KorrBlockTk<7>& g);

// The validity limits of database function `code`: Tmin and Tmax of its record
// (300 and 310 by DichteGrenzen, 312 from Tsiede to Tkrit).
TGrenzen DatenbankGrenzen(int code);

// The factors that turn a correlation's value into display units.
struct Anzeigefaktoren {
    double EnergieFaktor = 1;
    double VolFaktor = 1;
    float pFaktor = 1;
};

// The correlation of `code` at T times its display factor. Fehler as the
// correlation sets it (the routines without a flag leave it alone); the
// liquid volume of a density of exactly 0 is 0. Arithmetic faults of the
// heat-capacity polynomials travel to the caller.
double DatenbankWert(int code, double T, const Anzeigefaktoren& f, int& Fehler);

}  // namespace qirv
