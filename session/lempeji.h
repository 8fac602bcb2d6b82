#pragma once
// Exchange with the Lempe-Ji parameter program: the current substance goes into
// jipar.tmp in the program directory, the program "kubpar" there computes the
// parameters into PARAM_JI.DAT (Lempe-Ji I, code 7) or PARA_JI2.DAT (Lempe-Ji II,
// code 8), which are read into elements 1 to 5 of AktStoff.LempeJiPar.
//
// The sibling program is started by its absolute path, without a shell and
// without any of our open files; one still running at the time-out is killed.
// Status: 0 success, 3 failure (the message has been shown).
#include <array>
#include <chrono>
#include <string>

#include "platform/statereset.h"

namespace qirv {

// Name of the parameter program in the program directory ("kubpar.exe" on Windows).
#ifdef _WIN32
inline constexpr const char* KubparProgramm = "kubpar.exe";
#else
inline constexpr const char* KubparProgramm = "kubpar";
#endif

struct LempeJiAustausch {
    // How long the parameter program may run.
    std::chrono::milliseconds Wartezeit{100000};
};
QIRV_STATE(LempeJiAustausch, LempeJi)

// The whole exchange for equation-of-state code 7 or 8.
void StarteLempeJiRechnung(int EOSTyp, int& Status);

// Writes jipar.tmp for the code into the program directory.
void SchreibeJiParDatei(int EOSTyp);

// Result file name of the code: PARAM_JI.DAT (7) or PARA_JI2.DAT (8).
std::string LempeJiErgebnisDatei(int EOSTyp);

// Status 3 with "Kein Parameterfile erzeugt." when the result file is missing,
// else reads it with Daten_Ji.
void PruefeLempeJiDatei(int EOSTyp, std::array<double, 9>& LempeJiPar, int& Status);

// Reads an integer, a text and 4 (code 7) or 5 (code 8) numbers. Only a complete
// and valid set is stored: elements 3, 4, 5 the first three numbers, 2 the
// critical compressibility factor (must lie between 0 and 1), 1 the fifth
// number (0 for code 7). A name without folder is taken in the program directory.
void Daten_Ji(const std::string& Datei, int EOSTyp, std::array<double, 9>& LempeJiPar, int& Status);

}  // namespace qirv
