#pragma once
// Liquid and solid density correlations of the current substance, the Benson
// liquid density and the reference point of the PARTIAL concept.
// T in K, p in kPa, densities in kg/m^3.
#include <cstdint>
#include <string>

#include "core/state.h"

namespace qirv {

// How a liquid-density record is read: the single point with slope
// Par1 + Par2 (T - Par3) (Tmin 0, Par1 and Par3 above 1e-6), the polynomial
// with the optional critical term (|Par1| above 1e-6), the Rackett/DIPPR form
// Par2 / Par3^(1 + (1 - T/Tk)^Par4), or none: a Rackett record without a
// positive Par3 or Tk gives no density above 0 K.
enum class RhoLLesart { Einzelpunkt, Polynom, Rackett, Keine };
RhoLLesart RhoLGlLesart(const KorrBlockTk<7>& g);

// Liquid density from rhoLGl, read as RhoLGlLesart says. Fehler -1 and 0 when
// the polynomial gives no positive density; 0 without error above Tk of the
// Rackett form and for a record that reads as none.
float rhoL_Datenbank(float T, bool Warnen, int& Fehler);

// Solid density from rhoSGl (cubic polynomial or single point with slope); Fehler stays 0.
float rhoS_Datenbank(float T, bool Warnen, int& Fehler);

// Benson estimate of the saturated liquid density at pRef; 0 for pRef <= 1e-6.
float rhoLref_Benson(double pRef, double pc, double rhoc);

// Proposes the reference point of the Benson liquid density: T, p(LV) and the
// liquid density from the normal boiling point and the database density
// equation, else from its single point; the vapour density from the chosen
// equation of state, Pitzer-Curl or the ideal gas. Text names each source.
// Fehler -1 when no reference temperature results.
void CalcReferenzpunkt(float& TRef, float& pRef, float& rhoVRef, float& rhoLRef, std::string& Text, int& Fehler);

// Rule of rectilinear diameters through the reference point and the critical
// point; pRef is not used.
double rhoL_MathiasCailletet(double T, double Tc, double rhoc, double rhoV, float TRef, float pRef, float rhoVRef,
                             float rhoLRef);

}  // namespace qirv
