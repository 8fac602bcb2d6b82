// Speed of the caloric functions of one state (Peng-Robinson, n-butane): the
// curve engine calls them once per point and the 3D surfaces once per node.
#include <benchmark/benchmark.h>

#include "core/eos.h"
#include "core/kalorik.h"
#include "core/residual.h"
#include "core/saettigung.h"
#include "core/state.h"
#include "butan.h"

using namespace qirv;
using qirv::bench::ButanPR;

namespace {

// Liquid (row 0) and vapour (row 1) at 350 K and 420 K (Tr 0.82, 0.99), a little
// off the saturation pressure.
void BM_CalcThermoFunktionen(benchmark::State& state) {
    ButanPR();
    const int Zeile = static_cast<int>(state.range(0));
    const double T = static_cast<double>(state.range(1));
    double Q, Ao, Au;
    int f = 0;
    const double p = pLV_CEOS(T, Q, Ao, Au, f) * (Zeile == 0 ? 1.02 : 0.95);
    CalcEOSParameter(T);
    int n = 0;
    SolveCubicEOS(T, p, n, f);
    const double v = (Zeile == 1 && n == 3) ? Eos.vLoesung[2] : Eos.vLoesung[0];
    double h, u, s, g, a, cp, cv, cpId, eH, eU, w;
    for (auto _ : state) {
        CalcThermoFunktionen(T, p, v, Zeile, h, u, s, g, a, cp, cv, cpId, eH, eU, w, f);
        benchmark::DoNotOptimize(eU);
    }
}
BENCHMARK(BM_CalcThermoFunktionen)->ArgsProduct({{0, 1}, {350, 420}});

// A supercritical state: no saturation search at the end.
void BM_CalcThermoFunktionenUeberkritisch(benchmark::State& state) {
    ButanPR();
    const double T = 500, p = 5000;
    CalcEOSParameter(T);
    int n = 0, f = 0;
    SolveCubicEOS(T, p, n, f);
    const double v = Eos.vLoesung[0];
    double h, u, s, g, a, cp, cv, cpId, eH, eU, w;
    for (auto _ : state) {
        CalcThermoFunktionen(T, p, v, 1, h, u, s, g, a, cp, cv, cpId, eH, eU, w, f);
        benchmark::DoNotOptimize(eU);
    }
}
BENCHMARK(BM_CalcThermoFunktionenUeberkritisch);

void BM_CalcResidualFunktionen(benchmark::State& state) {
    ButanPR();
    const double T = 350, p = 500;
    CalcEOSParameter(T);
    int n = 0, f = 0;
    SolveCubicEOS(T, p, n, f);
    const double v = Eos.vLoesung[n == 3 ? 2 : 0];
    AblTabelle Abl{};
    Abl2Tabelle Abl2{};
    ResTabelle Res{};
    for (auto _ : state) {
        CalcResidualFunktionen(1, T, p, v, Abl, Abl2, Res);
        benchmark::DoNotOptimize(Res[1][10]);
    }
}
BENCHMARK(BM_CalcResidualFunktionen);

}  // namespace
