#pragma once
// Display units: factors by which internal values (K, kPa, m^3/kmol, kJ/kmol)
// are multiplied for display, and the unit texts.
#include <string>

namespace qirv {

// Sets VolFaktor and the three unit texts for the display mode (0 molar,
// 1 specific, 2 reduced) and writes Einheit.TFaktor and Einheit.pFaktor.
// Mode 2 without a critical volume of the equation of state is refused with a
// message and falls back to mode 0. Mode 1 with Molmasse 0 is a division by
// zero for the caller's handler (CalcFault).
void GetEinheitenFaktoren(int& Modus, double& VolFaktor, std::string& EinheitT, std::string& EinheitP,
                          std::string& EinheitV);

// Factor of caloric values for an energy basis (0 molar, 1 per R, 2 per R T,
// 3 specific) at temperature T: 1, 1/R, 1/(R T), 1/Molmasse; 1 for other bases.
// T = 0 (basis 2) or Molmasse = 0 (basis 3) raise CalcFault.
double EnergieFaktorFuer(int EnergieBasis, double T);

}  // namespace qirv
