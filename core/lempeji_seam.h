#pragma once
// Where the equation-of-state constants get the Lempe-Ji parameters from.
//
// CalcEOSKonstanten needs elements 1 to 5 of AktStoff.LempeJiPar for the codes 7
// and 8; they come from the exchange with the parameter program. The exchange
// lives in its own module and plugs itself in here, so the constants do not
// depend on it (and tests can put parameters in directly).
//
// The function gets the equation-of-state code (7 or 8) and sets Status:
// 0 success (LempeJiPar 1..5 hold this substance's parameters), above 0 failure.
// It may throw CalcFault; CalcEOSKonstanten treats that as a failure of its own.
namespace qirv {

using LempeJiRechnungFn = void (*)(int EOSTyp, int& Status);

// The exchange with the parameter program (core/lempeji.h).
void StarteLempeJiRechnung(int EOSTyp, int& Status);

inline LempeJiRechnungFn LempeJiRechnung = &StarteLempeJiRechnung;

}  // namespace qirv
