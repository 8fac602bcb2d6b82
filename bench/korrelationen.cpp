// Speed of the vapour-pressure equations and of the heat-of-vaporisation models.
#include <benchmark/benchmark.h>

#include "core/dampfdruck.h"
#include "core/state.h"
#include "tests/core/wasser.h"

using namespace qirv;

namespace {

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
        p = p < 10000 ? p * 1.01 : 50;
    }
}
BENCHMARK(TLV)->DenseRange(1, 8)->ArgName("code");

}  // namespace
