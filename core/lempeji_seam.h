#pragma once
// Where the equation-of-state constants get the Lempe-Ji parameters from.
//
// CalcEOSKonstanten needs elements 1 to 5 of AktStoff.LempeJiPar for the codes 7
// and 8; they come from the exchange with the parameter program in the program
// directory (session/lempeji.h), which the main window's load plugs in here. So
// the constants do not depend on it, and tests can put parameters in directly.
// Without an exchange the Lempe-Ji equations fail like a failed exchange.
//
// The function gets the equation-of-state code (7 or 8) and sets Status:
// 0 success (LempeJiPar 1..5 hold this substance's parameters), above 0 failure.
// It may throw CalcFault; CalcEOSKonstanten treats that as a failure of its own.
namespace qirv {

using LempeJiRechnungFn = void (*)(int EOSTyp, int& Status);

inline LempeJiRechnungFn LempeJiRechnung = nullptr;

}  // namespace qirv
