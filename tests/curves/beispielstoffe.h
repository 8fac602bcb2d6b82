#pragma once
// The substances of the sample database with a model as the model window
// applies it: the equation of state by its code (0 and the virial forms are
// vapour-only), the first vapour-pressure equation the substance offers, its
// ideal-gas cp, the first heat-of-vaporisation model it offers.
#include <gtest/gtest.h>

#include <string>

#include "calcsetup/modellwahl.h"
#include "core/eos.h"
#include "core/state.h"
#include "data/datenbank.h"
#include "data/suche.h"

namespace qirv::test {

// Loads the sample database of the program directory; the number of its
// substances, 0 when it could not be loaded.
inline int Beispielbank() {
    bool leer = false, fehler = false;
    LadeDatenbank(7, std::string(QIRV_PROGRAM_DIR) + "/QIRV.Q07", leer, fehler);
    return leer || fehler ? 0 : Bank.AnzahlStoffe;
}

// Loads the sample database once per test and makes substance `name`
// (German name) current; false when it is not there.
inline bool BeispielStoff(const std::string& name) {
    if (Beispielbank() == 0) return false;
    bool fehler = false;
    for (int i = 1; i <= Bank.AnzahlStoffe; ++i) {
        LadeStoff(i, fehler);
        if (!fehler && AktStoff.StoffName == name) return true;
    }
    return false;
}

// The model window's choice of equation `eos` for the current substance.
inline void WaehleModell(int eos) {
    Modellwahl& m = qirv::Modell;
    m.EOSTyp = eos;
    m.NurVPhase = eos == 0 || eos >= 10;
    m.GlobalKonzept = !m.NurVPhase;
    // The model list's first vapour-pressure equation and cp form.
    const Stoff& s = AktStoff;
    m.pLVTyp = s.ParFRO.Tmin != 0 ? 3 : s.ParWAG.Tmin > 0 ? 4 : s.ParALP.K[1] > 0 ? 1 : s.ParAHP.K[1] > 0 ? 2 : 0;
    m.cpIdGTyp = s.cpIdGSinhDa ? 2 : s.cpIdGPolyDa ? 1 : 0;
    m.HLVTyp = HLVListe().front();
    LoescheEOSBlock();
    int f = 0;
    CalcEOSKonstanten(eos, f);
    EXPECT_EQ(f, 0) << AktStoff.StoffName << " " << eos;
}

}  // namespace qirv::test
