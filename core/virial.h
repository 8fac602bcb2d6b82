#pragma once
// Second virial coefficient B(T) of the vapour-only models (m^3/kmol).
namespace qirv {

// B(T) for a model code: 0 ideal gas, 7/8/11..15 from the cubic constants
// (B = b - a(T)/(R T), parameters of the current Modell.EOSTyp), 10 hand input
// b0 - b1/T^b2, 16 Pitzer-Curl; 0 for 1..6, 9 and above 16 and for T < 1e-6.
// Sets EOS_A and EOS_B from the constant matrix first (EOS_B not for the
// hand-input form, whose row 1 holds b0..b2). Faults go to the caller.
double CalcVirialB(int code, double T);

}  // namespace qirv
