#pragma once
// Reading the given T, p and density of the current data point
// (Datenpunkt[AktDatenpunkt]) for a state calculation, and the message line of
// its report. A value below 1e-6 is not given: the routine returns the message
// for the input label, dark red, and raises the message flag and the error flag.
// A given value goes into its columns of the result vector.
#include <cstdint>
#include <string>

#include "session/zustandsdienste.h"

namespace qirv {

inline constexpr const char* MeldungsKopf = "Meldung von Sub CalcBatch:";
inline constexpr const char* KeinTText = "kein T in diesem Datenpunkt";
inline constexpr const char* KeinPText = "kein p in diesem Datenpunkt";
inline constexpr const char* KeinRhoText = "kein rho in diesem Datenpunkt";
inline constexpr const char* TripelpunktText = "T ist kleiner als Tripelpunkt-Temperatur";

// T into column 0. Below the triple point (32-bit comparison) it shows a hint
// when MitMeldungen, unless the equation of state is for the vapour only or the
// situation is one valid below the triple point (16, 18, 24). Clears `text`.
// A missing data point throws std::out_of_range for the caller's handler.
void GetDatenpunktT(double& T, uint32_t& Farbe, std::string& text, bool& MeldungAufgetreten, bool MitMeldungen,
                    bool& Fehler, ErgebnisVektor& Werte);
// p into column 1. Leaves `text` as it is when p is given.
void GetDatenpunktP(double& p, uint32_t& Farbe, std::string& text, bool& MeldungAufgetreten, bool MitMeldungen,
                    bool& Fehler, ErgebnisVektor& Werte);
// The point's density (rhoV) into column 2 and its volume in display units
// (Molmasse VolFaktor / rho) into column 3. Leaves `text` as it is when given.
void GetDatenpunktRho(double& rho, uint32_t& Farbe, std::string& text, bool& MeldungAufgetreten,
                      bool MitMeldungen, bool& Fehler, ErgebnisVektor& Werte);

// Appends 25 blanks, the header and the message, then CR LF, exactly where the
// report ends; raises the message flag and turns the colour dark red.
void CalcBatchMeldung(bool& MeldungAufgetreten, const std::string& Meldung, uint32_t& Farbe, std::string& Bericht);

}  // namespace qirv
