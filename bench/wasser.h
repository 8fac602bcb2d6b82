#pragma once
// Water with the Peng-Robinson equation as the sample project has it: the
// substance from the sample database (QIRV.Q07 in the program directory), the
// extended Frost-Kalkwarf vapour-pressure equation and the sinh/cosh form of
// the ideal-gas heat capacity. The 3D surfaces' benchmark and tests use it.
#include <string>

#include "core/eos.h"
#include "core/state.h"
#include "data/datenbank.h"
#include "data/suche.h"

namespace qirv::bench {

// Loads the database file `bank` and makes water current with the sample
// project's models. 0 when everything is set.
inline int WasserPRAusBeispielbank(const std::string& bank) {
    bool leer = false, fehler = false;
    LadeDatenbank(7, bank, leer, fehler);
    if (leer || fehler) return 1;
    std::string cas = "7732-18-5";
    const int index = FindeStoffNachCAS(cas);
    if (index <= 0) return 2;
    LadeStoff(index, fehler);
    if (fehler) return 3;
    Modell.EOSTyp = 6;
    Modell.NurVPhase = false;
    Modell.pLVTyp = 3;
    Modell.pLVCode = "FRO";
    Modell.cpIdGTyp = 2;
    int f = 0;
    CalcEOSKonstanten(6, f);
    return f;
}

}  // namespace qirv::bench
