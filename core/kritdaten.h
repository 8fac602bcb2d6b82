#pragma once
// Header line of a state calculation's report: the model of the saturation or
// heat-of-vaporisation situation and the critical data of the substance.
#include <string>

namespace qirv {

// Builds the line and sets Modell.ModellText (the model part alone).
std::string KritDatenText();

struct Stoff;
// The critical volume of the data, m^3/kmol: molar mass over rho(cr); 0
// without a rho(cr). A quotient beyond the range throws CalcFault.
double KritVolumenExp(const Stoff& s);

}  // namespace qirv
