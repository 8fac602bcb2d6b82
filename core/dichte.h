#pragma once
// Liquid and solid density correlations of the current substance, the Benson
// liquid density and the reference point of the PARTIAL concept.
// T in K, p in kPa, densities in kg/m^3.
#include <cstdint>
#include <string>

namespace qirv {

// Liquid density from rhoLGl (single point with slope, polynomial with an optional
// critical term, or the Rackett/DIPPR form). Fehler -1 and 0 when the polynomial
// gives no positive density; 0 without error above Tk of the Rackett form.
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
