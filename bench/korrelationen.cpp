// Speed of the vapour-pressure equations and of the heat-of-vaporisation models.
#include <benchmark/benchmark.h>

#include "core/dampfdruck.h"
#include "core/eos.h"
#include "core/verdampfung.h"
#include "core/state.h"
#include "tests/core/wasser.h"

using namespace qirv;

namespace {

// The temperature moves on with every call, so the timing averages over the range instead of
// repeating one point: 350 K, 350.37 K and so on, back to 350 K after the first value of 600 K or
// more.
void pLV(benchmark::State& st) {
    ResetAllProgramState();
    test::SetzeWasser();
    const int code = static_cast<int>(st.range(0));
    double T = 350;
    int f = 0;
    for (auto _ : st) {
        benchmark::DoNotOptimize(pLV_Gleichung(T, code, false, f));
        T = T < 600 ? T + 0.37 : 350;
    }
}
BENCHMARK(pLV)->DenseRange(1, 8)->ArgName("code");

void TLV(benchmark::State& st) {
    ResetAllProgramState();
    test::SetzeWasser();
    const int code = static_cast<int>(st.range(0));
    double p = 50;
    for (auto _ : st) {
        benchmark::DoNotOptimize(TLV_Gleichung(p, code, false));
        // Steps of 1 % spread the calls evenly over the logarithm of the pressure; from 50 it
        // takes 533 steps to pass 10000 and start again.
        p = p < 10000 ? p * 1.01 : 50;
    }
}
BENCHMARK(TLV)->DenseRange(1, 8)->ArgName("code");

// Heat of vaporisation of water at T with p completed by each model's route
// (Peng-Robinson as the equation of state, Wagner as the vapour-pressure equation).
void CalcDeltaHLV(benchmark::State& st) {
    ResetAllProgramState();
    test::SetzeWasser();
    // s refers to the global AktStoff, so these assignments change the substance itself. They must
    // follow the reset and SetzeWasser, which would otherwise act on it afterwards.
    Stoff& s = AktStoff;
    s.dhLVGl = {{0, 52053, 0, 0.3199f, -0.212f, 0.25795f, 0}, 647.096f, 273, 647};
    s.rhoLGl = {{0, 958.4f, -0.75f, 373.15f}, 0, 0, 0};
    s.WatsonDhLVref = 40657;
    s.WatsonTref = 373.15f;
    s.WatsonExponent = 0.38f;
    Modell.pLVTyp = 4;
    Modell.RefPunkt = {373.15f, 101.325f, 958.4f, 0.5977f};
    Modell.EOSTyp = 6;
    int f = 0;
    CalcEOSKonstanten(6, f);
    const int modus = static_cast<int>(st.range(0));
    double T0 = 350;
    for (auto _ : st) {
        // Each call starts from fresh variables, with p = 0; T0 carries the temperature walk
        // separately, so it does not depend on what the call leaves in T.
        double T = T0, p = 0, zV = 0, zL = 0, aO = 0, aU = 0;
        int abw = 0, n = 0, fehler = 0;
        std::string m, q;
        // The qualifier is needed because this benchmark has the same name and would hide the
        // function it measures.
        benchmark::DoNotOptimize(qirv::CalcDeltaHLV(modus, T, p, 4, false, zV, zL, abw, n, aO, aU, m, q, fehler));
        T0 = T0 < 600 ? T0 + 0.37 : 350;
    }
}
BENCHMARK(CalcDeltaHLV)->DenseRange(1, 7)->ArgName("modell");

}  // namespace
