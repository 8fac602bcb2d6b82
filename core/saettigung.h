#pragma once
// Liquid-vapour equilibrium of the cubic equation of state by the equal-area rule.
// Both searches leave the saturated liquid volume in Eos.vLoesung[0] and the
// saturated vapour volume in Eos.vLoesung[2]. Error flags: 0 or True (-1).
namespace qirv {

// Equal-area quotient Q = (AOben + AUnten) / (AOben - AUnten) for the three
// roots in vLoesung and the current EOS_A..EOS_D at (T, p). Q > 0: p lies below
// the saturation pressure. A run-time failure sets Fehler True and returns 0
// (areas not reached stay unchanged); Fehler is not reset otherwise.
double MaxwellResiduum(double T, double p, double& AOben, double& AUnten, int& Fehler);

// Saturation pressure at T (kPa): equal fugacities of both phases, to a
// relative 1e-12 in pressure (close to Tc, where that is rounding noise, to
// what the digits allow). pc at T = Tc. Catches its own failures (Fehler True,
// result 0).
double pLV_CEOS(double T, double& MaxwellQuotient, double& AOben, double& AUnten, int& Fehler);

// Saturation temperature at p (K), never above Tc: p(LV) there is p to a
// relative 1e-12. Tc at p = pc. TStart != 0 starts the fallback search for
// p >= 0.02 pc. Catches its own failures (Fehler True, result 0).
double TLV_CEOS(double p, double& MaxwellQuotient, double& AOben, double& AUnten, double TStart,
                int& Fehler);

}  // namespace qirv
