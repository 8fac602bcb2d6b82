#pragma once
// Heat of vaporisation of the current substance on the liquid-vapour
// equilibrium, kJ/kmol, by the model codes of Modell.HLVTyp:
// 1 database equation, 2 Chen, 3 Carruth/Kobayashi, 4 Watson, 5 Clausius-Clapeyron
// with the database liquid density, 6 the same with the Benson (rectilinear
// diameter) liquid density, 7 residual enthalpies of the cubic equation of state.
#include <cstdint>
#include <string>

#include "core/state.h"

namespace qirv {

// T and p: the equilibrium; a value <= 1e-6 is completed (and written back)
// from the model's saturation route or the current data point.
// zV, zL: compressibility factors (models 5, 6). Abweichung: kelvin outside the
// range of the database equation (model 1). nLoesungen, AOben, AUnten: from the
// cubic-equation routines. Fehler 0 or -1 (result 0).
// Arithmetic faults that the model formulas raise travel to the caller.
int32_t CalcDeltaHLV(int Modus, double& T, double& p, int pLVTyp, bool Warnen, double& zV, double& zL,
                     int& Abweichung, int& nLoesungen, double& AOben, double& AUnten, std::string& MethodenText,
                     std::string& QuellenText, int& Fehler);

// The database equation A exp(-B Tr) (1 - Tr)^(C + D Tr + E Tr^2 + F Tr^3),
// Tr = T / dhLVGl.Tkrit, unguarded: a zero Tkrit or Tr above 1 under a
// fractional power are faults (CalcFault) for the caller.
double DhLVGleichung(double T);

// Whether the database equation has the critical temperature it needs (above
// 1e-6 K); without it the calculations give it no value at any temperature.
bool DhLVMitTkrit(const KorrBlockTk<6>& g);

// The database equation alone (no range test); 0 without its critical
// temperature; an arithmetic fault gives 0 and Fehler -1 (Fehler untouched otherwise).
float CalcDeltaHLVDatenbank(double T, int& Fehler);

}  // namespace qirv
