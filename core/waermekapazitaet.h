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

// The |E| from which a polynomial record's last term is E/T^2 instead of E T^4.
inline constexpr double CpElimIdealgas = 1;
inline constexpr double CpElimKondensiert = 10;

// How a record of the polynomial kind is read: A + B T + C T^2 + D T^3 + E T^4
// (Polynom), with E/T^2 (Shomate), with A = 0 as B + C T + D T^2 + E/T^2
// (Verschoben), or, for liquid and solid, the sinh/cosh form once |C| reaches
// `sinhGrenze` (0: never, the ideal-gas polynomial).
enum class CpLesart { Polynom, Shomate, Verschoben, SinhCosh };
CpLesart CpPolynomLesart(const KorrBlock<5>& P, double Elim, float sinhGrenze);

// Polynomial form with the switch |E| >= Elim between E/T^2 and E T^4.
double cpPolynom(const KorrBlock<5>& P, double T, double Elim);
// sinh/cosh form.
double cpSinhCosh(const KorrBlock<5>& P, double T);

// Whether a record counts as present (cpIdGPolyDa, cpIdGSinhDa, cpLDa, cpSDa),
// as the database loader, the editor's take-over and the fit's take-over decide
// it: the ideal-gas polynomial by its Tmin, the sinh/cosh form by Tmin C0, the
// liquid and solid records by C0 or C1 with both limits.
bool CpIdGPolyVorhanden(const KorrBlock<5>& P);
bool CpIdGSinhVorhanden(const KorrBlock<5>& P);
bool CpKondensiertVorhanden(const KorrBlock<5>& P);

// Hyperbolic functions with an error flag: an overflow or a division by zero
// gives 0 and Fehler = -1.
double Sinh(double x, int& Fehler);
double Cosh(double x, int& Fehler);
double Coth(double x, int& Fehler);
double Tanh(double x, int& Fehler);

}  // namespace qirv
