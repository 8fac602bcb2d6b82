#pragma once
// The substances of the sample database with a model as the model window
// offers and applies it: the equation of state by its code (0 and the virial
// forms are vapour-only), the first vapour-pressure equation the substance
// offers, its ideal-gas cp, the first heat-of-vaporisation model it offers.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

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

// The equations of state that the model window offers the current substance
// (its list while none is chosen), ascending, without Lempe-Ji (7, 8), which
// needs its sibling program: the sweeps over every sample substance and
// equation take them from here.
inline std::vector<int> AngeboteneModelle() {
    const int gewaehlt = qirv::Modell.EOSTyp;
    qirv::Modell.EOSTyp = -1;
    std::vector<int> l = EOSListe();
    qirv::Modell.EOSTyp = gewaehlt;
    std::erase_if(l, [](int eos) { return eos == 7 || eos == 8; });
    std::sort(l.begin(), l.end());
    return l;
}

// The model window's choice of equation `eos` for the current substance.
inline void WaehleModell(int eos) {
    Modellwahl& m = qirv::Modell;
    m.EOSTyp = eos;
    m.NurVPhase = eos == 0 || eos >= 10;
    m.GlobalKonzept = !m.NurVPhase;
    // The model lists' first vapour-pressure equation, cp form and heat of vaporisation.
    m.pLVTyp = DampfdruckListe().front();
    m.cpIdGTyp = 0;
    KorrigiereCpIdGTyp();
    m.HLVTyp = HLVListe().front();
    LoescheEOSBlock();
    int f = 0;
    CalcEOSKonstanten(eos, f);
    EXPECT_EQ(f, 0) << AktStoff.StoffName << " " << eos;
}

}  // namespace qirv::test
