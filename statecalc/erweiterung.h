#pragma once
// The extended output of the common tail: the lines of the Joule-Thomson
// coefficient, fugacity, residual functions and mechanical coefficients, and
// the derivative table with the inflection points of the isotherm. Row 0 of
// every table is the liquid root, row 1 the vapour root.
#include <string>
#include <string_view>

#include "core/residual.h"

namespace qirv {

inline constexpr std::string_view MaskeErweitert = " 0.0000E+00;-0.0000E+00";
inline constexpr std::string_view MaskeKoeffizient = "0.0000E+00";

// A value row: the 17-character label field, then 2 blanks and the liquid value
// (13 blanks without a liquid), then 18 blanks and the vapour value; CR LF.
// Values in `maske` with the system's decimal separator.
std::string ErweiterteZeile(const std::string& labelfeld, bool L, double wL, bool V, double wV,
                            std::string_view maske = MaskeErweitert);

// The Joule-Thomson, fugacity, residual and mechanical-coefficient lines.
std::string ErweiterterAbschnitt(const ResTabelle& Res, const KoeffTabelle& Koeff, bool L, bool V);

// The derivative table: title with the kind of volume, nine rows, in specific
// units (EinheitenModus 1, molar mass M) or molar ones.
std::string AbleitungsAbschnitt(const AblTabelle& Abl, const Abl2Tabelle& Abl2, bool L, bool V, int EinheitenModus,
                                float M);

// The lines of the inflection points of the isotherm T (phase row Zeile).
// Fehler: the search's flag (set when there is no first point).
std::string WendepunktZeilen(double T, int Zeile, int EinheitenModus, float M, bool& Fehler);

}  // namespace qirv
