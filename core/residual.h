#pragma once
// Analytic derivatives of p(T, v) of the equation of state, residual functions
// against the ideal gas at the same T and p, real heat capacities, the
// Joule-Thomson coefficient, the speed of sound and the mechanical coefficients.
// Everything is closed-form. Tables are caller-owned, one row per phase
// (0 liquid, 1 vapour); a call fills only its own row.
#include <array>

namespace qirv {

// Abl(row, 1..6): (dp/dv)T, (dp/dT)v, (dv/dp)T, (dv/dT)p, (dT/dv)p, (dT/dp)v.
using AblTabelle = std::array<std::array<double, 7>, 2>;
// Abl2(row, 1) d2p/dv2 at T, (row, 4) d2v/dT2 at p, (row, 5) d2T/dv2 at p.
using Abl2Tabelle = std::array<std::array<double, 6>, 2>;
// Res(row, 0..10): ln phi, d ln phi/dT, d2 ln phi/dT2 (at p), (s - s_id)/R,
// (h - h_id)/R in K, (g - g_id)/R in K, (cp - cp_id)/R, Joule-Thomson
// coefficient K/kPa, cv, cp in kJ/(kmol K), speed of sound in m/s.
using ResTabelle = std::array<std::array<double, 11>, 2>;
// Koeff(row, 1..3): isobaric expansion 1/K, isothermal compressibility 1/kPa,
// relative pressure coefficient 1/K.
using KoeffTabelle = std::array<std::array<double, 4>, 2>;

// First and second temperature derivatives of A, B, C, D and of A/(R T).
struct ParameterAbleitungen {
    double dA = 0, d2A = 0;
    double dB = 0, d2B = 0;
    double dC = 0, d2C = 0;
    double dD = 0, d2D = 0;
    double dAdT_RT = 0, d2AdT2_RT = 0;
};

// Derivatives at T from the current EOS_A..EOS_D (CalcEOSParameter at the same
// T first). Lempe-Ji II writes its ratio w back into LempeJiPar(8). A fault
// ends the routine at the failing step (the fields set so far keep their
// values) and goes to the caller.
void CalcParameterAbleitungen(double T, ParameterAbleitungen& d);

// Abl columns 1-6 and Abl2 columns 1, 4, 5 of row Zeile at (T, p, v); for the
// vapour-only models also dB/dT and d2B/dT2 of the virial coefficient
// Eos.VirialB. Nothing is written while v lies within 1e-11 of B or VirialB.
// A fault ends the routine at the failing step and goes to the caller.
void CalcEOSAbleitungen(int Zeile, double T, double p, double v, AblTabelle& Abl, Abl2Tabelle& Abl2,
                        double& dBdT, double& d2BdT2, const ParameterAbleitungen& d);

// Fills row Zeile of the three tables for the solved state (T, p, v) and leaves
// the parameters of T in EOS_A..EOS_D. An arithmetic failure leaves the entry
// it was computing unchanged and the work goes on with the next one; nothing
// is reported. Res 7..10 need a positive ideal-gas cp.
void CalcResidualFunktionen(int Zeile, double T, double p, double v, AblTabelle& Abl, Abl2Tabelle& Abl2,
                            ResTabelle& Res);

// Koeff(row, 1..3) from a filled Abl row. p or v of 0 is a fault for the caller.
void CalcMechKoeffizienten(int Zeile, double p, double v, const AblTabelle& Abl, KoeffTabelle& Koeff);

}  // namespace qirv
