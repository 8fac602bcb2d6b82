#pragma once
// Propane as the current substance (literature critical data), with the
// Peng-Robinson equation chosen and its constants computed.
#include "core/eos.h"
#include "core/state.h"

namespace qirv::test {

inline void SetzePropan(int eosTyp = 6) {
    Stoff& s = AktStoff;
    s.StoffName = "Propan";
    s.Molmasse = 44.097f;
    s.Tkrit = 369.83;
    s.pkrit = 4248;
    s.rhokrit = 220.5;
    s.vkritExp = 44.097 / 220.5;
    s.Omega = 0.152;
    s.Tsiede = 231.1f;
    Modell.EOSTyp = eosTyp;
    Modell.NurVPhase = eosTyp == 0 || eosTyp >= 10;
    int fehler = 0;
    CalcEOSKonstanten(eosTyp, fehler);
}

}  // namespace qirv::test
