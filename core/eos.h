#pragma once
// The generalized cubic equation of state
//     p = R T / (v - B) - A / ((v + C)(v + D))
// with its constants (from Tc, pc, omega), its temperature functions A(T)..D(T),
// the volume roots at given T and p, p(T, v) and T(p, rho).
//
// Units: K, kPa, m^3/kmol, kg/m^3; R = 8.31451 kJ/(kmol K).
// Shared results live in Eos (core/state.h): EOSPar, AlphaTyp, EOS_A..EOS_D,
// vLoesung, PhasenGebiet, vkritCalc, rhokritCalc, VirialB.
//
// Error flags follow the program's convention: 0 = no error, True = -1.
// Failure policy (core/calcfault.h): arithmetic goes through chk:: and throws
// CalcFault. Each routine below says whether it catches (and turns the fault
// into its flag) or lets the fault travel to its caller.
#include <array>
#include <string>

namespace qirv {

inline constexpr int Wahr = -1;  // True of a 16-bit error flag

// Critical-point constants of the models, computed from their closed forms.
struct EOSKonstantenSatz {
    double OmegaA_RK;   // Redlich-Kwong / Soave: 1 / (9 (2^(1/3) - 1))
    double OmegaB_RK;   // (2^(1/3) - 1) / 3
    double OmegaA_PR;   // Peng-Robinson Omega a'
    double OmegaB_PR;   // Peng-Robinson Omega b'
};
const EOSKonstantenSatz& EOSKonstanten();

// Soave slopes of SRK and PR.
double mSRK(double omega);
double mPR(double omega);

// Sets all 16 cells of EOSPar to 0.
void LoescheEOSBlock();

// Critical volume z R Tc / pc for a critical compressibility factor z.
double VkritAusZ(double z);

// Constants of the given code into EOSPar, AlphaTyp, LempeJiPar (0, 6..8),
// vkritCalc, rhokritCalc. Fehler: 0 success, 1 run-time failure (with message),
// the Lempe-Ji status for a failed parameter exchange. Missing critical data:
// silent return, Fehler untouched. Catches its own failures.
void CalcEOSKonstanten(int EOSTyp, int& Fehler);

// A(T) and B(T) from the constant matrix alone (by AlphaTyp), as the virial
// coefficient needs them whatever the model. Faults go to the caller.
double EOS_A_AusKonstanten(double T);
double EOS_B_AusKonstanten(double T);

// EOS_A..EOS_D at T for the current Modell.EOSTyp. T < 1e-6 does nothing.
// Faults go to the caller.
void CalcEOSParameter(double T);

// Lempe-Ji parameters at T. Only A is set unless Modell.EOSTyp is 7 or 8.
// Faults go to the caller.
void CalcLempeJiParameter(double T, const std::array<double, 9>& P, double& A, double& B, double& C,
                          double& D);

// Volume roots at (T, p) with the current EOS_A..EOS_D, ascending in vLoesung.
// nLoesungen 1 or 3 (0 with Fehler True when no root was found).
// p = 0 and other arithmetic faults go to the caller.
void SolveCubicEOS(double T, double p, int& nLoesungen, int& Fehler);

// State at (T, p): phases, volumes, densities, the equal-area quotient for three
// roots, a short text. Gebiet is not used (the region goes to Eos.PhasenGebiet).
// Catches its own failures: Fehler true, outputs keep what was set before.
// T <= 0, values that are not finite, a smallest root that is not positive and,
// for the vapour-only models, p <= 0 or a volume R T / p + B that is not
// positive are failures too.
void CalcEOS_Tp(double T, double p, int& Gebiet, bool& LPhase, bool& VPhase, double& rhoV, double& rhoL,
                double& vV, double& vL, int& nLoesungen, double& MaxwellQuotient, double& AOben,
                double& AUnten, std::string& Text, bool& Fehler);

// Pressure at (T, v). v <= B: Fehler True, result 0. Other faults go to the caller.
double p_EOS(double T, double v, int& Fehler);

// Temperature at pressure p and mass density rho; inside the two-phase region
// of the cubic (unless OhnePhasenTest) the saturation temperature at p. The
// vapour-only models iterate T = p (v - B(T)) / R to a relative step of 1e-12.
// 0 for every failure (catches its own) and for p or rho not positive.
double T_aus_pv(double p, double rho, bool OhnePhasenTest);

}  // namespace qirv
