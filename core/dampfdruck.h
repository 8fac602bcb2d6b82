#pragma once
// Vapour-pressure equations of the current substance (T in K, p in kPa).
//
// Codes (Modell.pLVTyp): 1 Antoine below Tb (ParALP), 2 Antoine above Tb (ParAHP),
// 3 extended Frost-Kalkwarf (ParFRO), 4 Wagner (ParWAG), 5 August (ParAUG),
// 6/7 Frost-Kalkwarf correlated with van der Waals / Redlich-Kwong constants
// (ParKFW/ParKFR), 8 Antoine after Thompson (ParTHO).
//
// Failures: pLV_Gleichung and dlnpLV_d1T set Fehler = -1 and return 0;
// TLV_Gleichung returns 0. Arithmetic faults (CalcFault) of pLV_Gleichung and
// TLV_Gleichung travel to the caller; dlnpLV_d1T catches them.
#include <cstdint>
#include <optional>

#include "core/state.h"

namespace qirv {

// Bound of the Newton iterations of the Frost-Kalkwarf and Wagner forms;
// exceeding it counts as failure.
inline constexpr int DampfdruckMaxSchritte = 200;

// p(LV) at T from equation GlNr. With Warnen, a temperature more than 10 K
// (rounded) outside the validity range shows a warning; the value is still returned.
double pLV_Gleichung(double T, int GlNr, bool Warnen, int& Fehler);

// T(LV) at p from equation GlNr; 0 when p > pkrit or no solution is found.
// With Warnen, more than 5 K outside the range shows the warning.
double TLV_Gleichung(double p, int GlNr, bool Warnen);

// d ln p(LV) / d(1/T) in K (analytic).
float dlnpLV_d1T(double T, int GlNr, int& Fehler);

// Sets up ParKFW (Typ 6), ParKFR (7) or ParTHO (8) so that the equation passes
// through the normal boiling point and the critical point. Nothing changes when
// Tc or Tb is below 1e-6 or for another type; the blocks' limits stay.
void InitDampfdruckParameter(int Typ, float Tc, float pc, float Tb);

// The same correlations as values, the substance untouched: the coefficients
// A, B, C after Thompson, and A to I of the Frost-Kalkwarf form of Typ 6 or 7
// (limits 0). nullopt when Tc or Tb is below 1e-6 (or for another type).
// A p(cr) <= 0 or Tb = Tc has no correlation: the CalcFault reaches the caller.
std::optional<KorrBlock<3>> ThompsonAntoine(float Tc, float pc, float Tb);
std::optional<KorrBlock<9>> KorrelierterFrostKalkwarf(int Typ, float Tc, float pc, float Tb);

}  // namespace qirv
