#pragma once
// n-butane with the Peng-Robinson equation for the caloric curves: critical
// data, triple point, an ideal-gas cp polynomial and the Antoine equation of
// kurven_fixture.h as the vapour-pressure equation.
#include "core/eos.h"
#include "core/state.h"
#include "kurven_fixture.h"

namespace qirv::test {

inline constexpr double ButanTc = 425.1;
inline constexpr double Butanpc = 3796;

inline void ButanPengRobinson() {
    Stoff& s = AktStoff;
    s.Tkrit = ButanTc;
    s.pkrit = Butanpc;
    s.Omega = 0.2;
    s.Molmasse = 58.123f;
    s.Tsiede = 272.7f;
    s.Ttripel = 134.86f;
    s.ptripel = 0.00067f;
    s.cpIdGPoly.K = {0, 9.487f, 0.3313f, -1.108e-4f, -2.822e-9f, 0};
    Modell.cpIdGTyp = 1;
    Modell.EOSTyp = 6;
    Modell.NurVPhase = false;
    int fehler = 0;
    CalcEOSKonstanten(6, fehler);
    EXPECT_EQ(fehler, 0);
    AntoineGleichung();
}

}  // namespace qirv::test
