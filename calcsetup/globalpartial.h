#pragma once
// The GLOBAL/PARTIAL choice (frmCalcIn) without its window: which layout the
// situation asks for, the explanation texts, the validity range of the database
// liquid density, the Benson approximation of the reference point and the test
// whether the reference point is complete. Line breaks in the texts are CR LF.
#include <cstdint>
#include <string>

#include "core/state.h"

namespace qirv {

enum class CalcInFall {
    A1,  // cubic equation, T-p input declared as an equilibrium
    A2,  // cubic equation, GLOBAL concept of the model window
    A3,  // cubic equation, PARTIAL concept of the model window: a plain notice
    B1,  // vapour-only equation, T-p input declared as an equilibrium
    B2,  // vapour-only equation
    C,   // heat of vaporisation, vessel, or the Benson heat-of-vaporisation model
};

CalcInFall CalcInSituation(int situation, int HLVTyp, bool NurVPhase, bool VorgabeGleichgewicht, bool GlobalKonzept);
// The explanation shown at the top when the window has been built.
std::string CalcInText(CalcInFall fall);

// The database liquid-density equation has a validity range.
bool RhoLGleichungDa(int16_t Tmin, int16_t Tmax);
// "gültig im Bereich T/K = 250... 400" or "(keine Datenbank-Funktion verfügbar.)".
std::string RhoLimitsText(int16_t Tmin, int16_t Tmax);

// The explanation after a click on the concept or on the liquid-density source.
std::string KonzeptText(bool partial, bool partialBenson);
std::string DichteQuelleText(bool benson);
// "Vorschlag für Bezugspunkt entsprechend Datensituation:", a line break and the text.
std::string VorschlagText(const std::string& text);

// The Benson approximation at the normal boiling point: T and p(LV) there and the
// Benson liquid density; rho(V) keeps the value of the last proposal.
void BensonNaeherung(Modellwahl::RefPunktDaten& r);
// Its five lines, with the name of the current equation of state.
std::string BensonNaeherungText(const Modellwahl::RefPunktDaten& r, int EOSTyp);

// The reference point is complete: the product of its four values, as a 32-bit
// value, is above 1e-6 (a product beyond the 32-bit range is not).
bool RefPunktDefiniert(const Modellwahl::RefPunktDaten& r);

}  // namespace qirv
