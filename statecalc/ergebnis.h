#pragma once
// The result record of one data point and the records of the calculation run,
// with the two switches of the result window that the state calculation reads.
// The result vector of the last state (ErgebnisWerte) is core/zustandsdienste.h.
#include <array>
#include <string>
#include <vector>

#include "platform/statereset.h"

namespace qirv {

// A record the calculation never touched: three NUL characters, as a fresh
// fixed-length text holds them. A cleared record has three blanks instead.
inline const std::string PhaseUnberuehrt(3, '\0');
inline const std::string PhaseLeer = "   ";
inline const std::string PhaseV = " V ";
inline const std::string PhaseL = " L ";
inline const std::string PhaseVL = "V+L";

// What the result list prints of one data point. Per-phase arrays: row 0 the
// liquid root, row 1 the vapour root.
struct ErgebnisSatz {
    std::string Phase = PhaseUnberuehrt;
    // The given state, filled only with the extended output.
    float T = 0, p = 0, v = 0;
    // What the situation calculated: K, kPa, kg/m^3, kJ/kmol.
    float TBer = 0, pBer = 0, rhoVBer = 0, rhoLBer = 0, dhLVBer = 0;
    std::array<std::array<float, 7>, 2> Abl{};    // first derivatives of the equation of state
    std::array<std::array<float, 6>, 2> Abl2{};   // second derivatives
    std::array<std::array<float, 11>, 2> Res{};   // fugacity and residual functions; 7 Joule-Thomson, 8 cV, 9 cp
    std::array<std::array<float, 4>, 2> Koeff{};  // [1] alpha, [2] chi, [3] beta
    // Caloric values of the phase computed last in situation 8, molar.
    float h = 0, s = 0, g = 0, eH = 0, eU = 0;

    bool operator==(const ErgebnisSatz&) const = default;
};

struct Berechnungsergebnisse {
    // One record per data point (index = point number); the start-up sizes it 0 To 2,
    // the result window's load to the number of points.
    std::vector<ErgebnisSatz> Ergebnis = std::vector<ErgebnisSatz>(3);
    // Extended output of the result window: 1 none, 2 Joule-Thomson, fugacity,
    // mechanical coefficients and residual functions, 3 derivatives, 4 both.
    int ErweiterungsStufe = 0;
    // The table of thermodynamic functions follows every state.
    bool ThermoFunktionenAusgeben = false;
};
QIRV_STATE(Berechnungsergebnisse, Rechenergebnis)

}  // namespace qirv
