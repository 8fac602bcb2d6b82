#pragma once
// The equal-area saturation search starts from the chosen vapour-pressure
// equation when there is one. The vapour-pressure equations live in their own
// module; it plugs pLV_Gleichung in here. Without it the search starts from
// pc^(T/Tc), as it does for a substance without an equation.
namespace qirv {

using pLVGleichungFn = double (*)(double& T, int GlNr, bool& Warnen, int& Fehler);

inline pLVGleichungFn pLVGleichungAnschluss = nullptr;

}  // namespace qirv
