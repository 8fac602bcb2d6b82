#pragma once
// A water-like current substance with every vapour-pressure block filled, for
// the correlation tests and benchmarks. Literature values: critical point and
// normal boiling point of water, Antoine (KDB style, t in degrees Celsius) and
// the Wagner 3-6 form of Reid/Prausnitz/Poling.
#include <cmath>
#include <string>

#include "core/dampfdruck.h"
#include "core/state.h"

namespace qirv::test {

inline void SetzeWasser() {
    Stoff& s = AktStoff;
    s.StoffName = "Wasser";
    s.CASNr = "7732-18-5   ";
    s.Molmasse = 18.015f;
    s.Tkrit = 647.096;
    s.pkrit = 22064;
    s.rhokrit = 322;
    s.vkritExp = 18.015 / 322.0;
    s.Omega = 0.3443;
    s.Tsiede = 373.124f;
    s.Ttripel = 273.16f;
    s.ptripel = 0.611657f;

    s.ParALP = {{0, 7.19621f, 1730.63f, 233.426f}, 274, 373};
    s.ParAHP = {{0, 7.19621f, 1730.63f, 233.426f}, 373, 523};
    s.ParWAG = {{0, -7.77224f, 1.45684f, -2.71942f, 3, -1.41336f, 6, 0, 0, 647.3f, 22048}, 275, 647};

    // August constants as the substance loader derives them.
    double B = s.Tsiede * s.Tkrit * std::log(s.pkrit / NormDruck) / (s.Tsiede - s.Tkrit);
    s.ParAUG = {static_cast<float>(std::log(s.pkrit) - B / s.Tkrit), static_cast<float>(B)};

    InitDampfdruckParameter(6, static_cast<float>(s.Tkrit), static_cast<float>(s.pkrit), s.Tsiede);
    InitDampfdruckParameter(7, static_cast<float>(s.Tkrit), static_cast<float>(s.pkrit), s.Tsiede);
    InitDampfdruckParameter(8, static_cast<float>(s.Tkrit), static_cast<float>(s.pkrit), s.Tsiede);

    // Database Frost-Kalkwarf form: the correlated van der Waals set shifted into
    // the stored convention (C + 273.15, F - 2) with small G and H terms, so that
    // every term of the equation takes part.
    s.ParFRO = s.ParKFW;
    s.ParFRO.K[3] = 273.15f;
    s.ParFRO.K[6] = 0;
    s.ParFRO.K[7] = 1e-4f;
    s.ParFRO.K[8] = -2e-8f;
    s.ParFRO.K[9] = 2;
    s.ParFRO.Tmin = 280;
    s.ParFRO.Tmax = 640;
}

}  // namespace qirv::test
