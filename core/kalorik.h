#pragma once
// Caloric functions of a state: ideal-gas part from the chosen ideal-gas cp
// model and the reference state (Bezug), plus the residual part of the
// equation of state; exergies against the ambient state Bezug.Tu, Bezug.pu.
// All values molar: kJ/kmol, kJ/(kmol K). Error flags: 0 or -1.
namespace qirv {

// Reference values h0, s0 of the normalisation Bezug.NormierungsCode at
// pressure p (codes 2 and 10 set Bezug.To and Bezug.po to 298.15 K and
// 101.325 kPa). po = 0 counts as 101.325.
void CalcBezugswerte(double p, double& h0, double& s0);

// Ideal-gas enthalpy h(T), entropy s(T, p) and cp(T) in the current reference
// state; hRef and sRef are added. Without a cp model h and s keep the caller's
// values (plus hRef, sRef). Fehler -1: the cp model failed, or the sinh/cosh
// form at T <= 0.1 K or with a failing hyperbolic function. Arithmetic faults
// of the polynomial form (T <= 0) go to the caller.
void CalcIdealgasFunktionen(double T, double p, double& h, double& s, double& cp, int& Fehler);

// The caloric functions of the state (T, p, v) of phase row Zeile (0 liquid,
// 1 vapour). Afterwards the parameters are those of T and, below Tc with a
// cubic model, vLoesung holds the saturated volumes at T. Fehler -1 when the
// ideal-gas part fails (only cpId written), the ambient state fails (the
// exergies not written) or a value overflows (the values are not valid then).
void CalcThermoFunktionen(double T, double p, double v, int Zeile, double& h, double& u, double& s, double& g,
                          double& a, double& cp, double& cv, double& cpId, double& eH, double& eU, double& w,
                          int& Fehler);

// Caloric functions of the coexisting liquid (L) and vapour (V) of the cubic
// equation at T. Fehler: 0, or the error code of the routine that failed (the
// outputs not reached keep their values), or -1 when a value is not finite.
void CalcKoexistenzFunktionen(double T, double& hL, double& hV, double& uL, double& uV, double& sL, double& sV,
                              double& gL, double& gV, double& aL, double& aV, double& eHL, double& eHV,
                              double& eUL, double& eUV, double& cpL, double& cpV, double& cvL, double& cvV,
                              int& Fehler);

}  // namespace qirv
