#pragma once
// The substances of the sample database with a model as the model window
// offers and applies it: the equation of state by its code (0 and the virial
// forms are vapour-only), the first vapour-pressure equation the substance
// offers, its ideal-gas cp, the first heat-of-vaporisation model it offers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "calcsetup/modellwahl.h"
#include "core/einheiten.h"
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

inline bool Kubisch(int eos) { return eos >= 2 && eos <= 6; }
inline bool NurGasphase(int eos) { return eos == 0 || eos >= 10; }

// One pair of substance and equation of a sweep: its running number, from 0,
// for the settings a sweep takes by turns; the volume factor of its units; its
// name for a finding.
struct Paar {
    int nummer;
    int eos;
    double VF;
    std::string text;
};

// Every sample substance with every equation of state the model window offers
// it that `nimm(eos)` accepts, chosen as the model window does, the units taken
// by turns: `f(paar)` for each. The number of pairs.
template <class Nimm, class F>
int JedesPaar(Nimm nimm, F f) {
    int n = 0;
    bool fehler = false;
    for (int i = 1; i <= Bank.AnzahlStoffe; ++i) {
        LadeStoff(i, fehler);
        EXPECT_FALSE(fehler) << "substance " << i;
        if (fehler) continue;
        for (const int eos : AngeboteneModelle()) {
            if (!nimm(eos)) continue;
            WaehleModell(eos);
            Einheit.EinheitenModus = n % 3;
            double VF = 1;
            std::string eT, eP, eV;
            GetEinheitenFaktoren(Einheit.EinheitenModus, VF, eT, eP, eV);
            f(Paar{n++, eos, VF,
                   AktStoff.StoffName + ", EOS " + std::to_string(eos) + ", units " +
                       std::to_string(Einheit.EinheitenModus)});
        }
    }
    return n;
}

// The window [a, a + w] in the 32-bit range: at least eight float steps wide,
// as narrow as a user can zoom.
inline std::pair<float, float> ZoomFenster(double a, double w) {
    const float lo = static_cast<float>(a);
    float hi = std::max(lo, static_cast<float>(a + w));
    for (int i = 0; i < 8 && hi - lo < 8 * (std::nextafter(lo, 2 * std::fabs(lo) + 1) - lo); ++i)
        hi = std::nextafter(hi, 2 * std::fabs(hi) + 1);
    return {lo, hi};
}

}  // namespace qirv::test
