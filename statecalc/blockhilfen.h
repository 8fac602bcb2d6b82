#pragma once
// Small pieces that several situation blocks of the state calculation share.
#include <string>

#include "statecalc/eosloesung.h"  // the failure text and the diagnosis record
#include "statecalc/ergebnis.h"

namespace qirv {

// The general format in the system's decimal separator.
std::string Allgemein(double x);
std::string Allgemein(float x);

// A liquid density that failed (0 or below): the state calculation reports it
// instead of working with it.
inline constexpr double FluessigDichteMin = 1e-6;
inline constexpr const char* KeineFluessigDichteText = ", keine Flüssigkeitsdichte rho(L) berechenbar";
// Likewise a saturated vapour the PARTIAL concept cannot find, and a liquid
// density that is not above the vapour's.
inline constexpr double DampfDichteMin = 1e-6;
inline constexpr const char* KeineDampfDichteText = ", keine Dampfdichte rho(V) berechenbar";
inline constexpr const char* FluessigNichtUeberDampfText =
    ", Flüssigkeitsdichte rho(L) nicht über Dampfdichte rho(V)";

// The liquid density of the PARTIAL concept at T: Benson's rectilinear diameter
// through the reference point and the vapour density rhoV, or the database
// correlation (whose error flag lands in `Fehler`).
double PartialFluessigDichte(double T, double rhoV, bool Warnen, bool& Fehler);

// Phase mark of a result record from the phase flags: " V " with rho(V), " L "
// with rho(L), "V+L" with both; neither flag leaves the record as it is.
// `dichteEinphasig` false: a single phase gets its mark but no density.
void SetzePhasenmarke(ErgebnisSatz& satz, bool LPhase, bool VPhase, double rhoL, double rhoV,
                      bool dichteEinphasig = true);

}  // namespace qirv
