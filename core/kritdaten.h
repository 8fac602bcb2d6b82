#pragma once
// Header line of a state calculation's report: the model of the saturation or
// heat-of-vaporisation situation and the critical data of the substance.
#include <string>

namespace qirv {

// Builds the line and sets Modell.ModellText (the model part alone).
std::string KritDatenText();

}  // namespace qirv
