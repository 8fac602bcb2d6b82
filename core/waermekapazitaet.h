#pragma once
// Heat-capacity correlations of the current substance, kJ/(kmol K), and the
// hyperbolic functions that they and the ideal-gas caloric functions use.
// A record is either the polynomial A + B T + C T^2 + D T^3 + (E T^4 or E/T^2)
// (powers shifted down by one when A is 0) or the form
// A + B ((C/T)/sinh(C/T))^2 + D ((E/T)/cosh(E/T))^2.
// The validity range is the callers' business.
#include <cstdint>
#include <string>

#include "core/state.h"

namespace qirv {

// Ideal-gas cp: model 1 polynomial (cpIdGPoly), 2 sinh/cosh (cpIdGSinh), other 0.
// Handles its own arithmetic faults: A of cpIdGSinh below 1.5 K, else 0;
// a result of 0 there sets Fehler = -1.
float cpIdealgas(double T, int CpModell, int& Fehler);

// The bound on |C2| from which a liquid or solid cp record is the sinh/cosh
// form: 500 for helium (CAS-RN "7440-59-7", blanks aside), else 100.
float CpC2GrenzeFuer(const std::string& CASNr);

// Liquid and solid cp (cpLPoly, cpSPoly); sets cpC2Grenze from the CAS number.
// Arithmetic faults travel to the caller.
float cpFluessigkeit(double T);
float cpFeststoff(double T);

// Polynomial form with the switch |E| >= Elim between E/T^2 and E T^4.
double cpPolynom(const KorrBlock<5>& P, double T, double Elim);
// sinh/cosh form.
double cpSinhCosh(const KorrBlock<5>& P, double T);

// Hyperbolic functions with an error flag: an overflow or a division by zero
// gives 0 and Fehler = -1.
double Sinh(double x, int& Fehler);
double Cosh(double x, int& Fehler);
double Coth(double x, int& Fehler);
double Tanh(double x, int& Fehler);

}  // namespace qirv
