#pragma once
// What the blocks that solve the equation of state at a given T and p share:
// the message of a failed solution and the diagnosis record of a good one.
#include <string>

namespace qirv {

// The message of a failed solution: " (E", the error flag as text, ")".
std::string FehlerKennung(bool Fehler);

// The state the cubic equation of state solved, for the diagnosis window; the
// roots are those the core left in vLoesung.
void SetzeCEOSDiagnose(double T, int nLoesungen, double AOben, double AUnten, double Quotient, bool LPhase,
                       bool VPhase);

}  // namespace qirv
