// Speed of the equation-of-state core: root solve, state at (T, p) and the
// equal-area saturation searches for n-butane. The saturation searches run
// with van der Waals, Soave-Redlich-Kwong and Peng-Robinson at 0.5, 0.7, 0.9
// and 0.99 Tc (without a vapour-pressure equation); their mean over those
// twelve cases is the figure to watch.
#include <benchmark/benchmark.h>

#include <string>

#include "core/eos.h"
#include "core/saettigung.h"
#include "core/state.h"
#include "butan.h"

using namespace qirv;
using qirv::bench::ButanPR;

namespace {

constexpr double Tr[] = {0.5, 0.7, 0.9, 0.99};
constexpr int Modelle[] = {2, 5, 6};  // van der Waals, SRK, Peng-Robinson
constexpr const char* ModellNamen[] = {"vdW", "SRK", "PR"};

double SaettigungsDruck(double T) {
    double Q, Ao, Au;
    int f = 0;
    return pLV_CEOS(T, Q, Ao, Au, f);
}

// n-butane with the model of the benchmark's first argument.
void ButanMitModell(const benchmark::State& state) {
    ButanPR();
    Modell.EOSTyp = Modelle[state.range(0)];
    int f = 0;
    CalcEOSKonstanten(Modell.EOSTyp, f);
}

std::string Beschriftung(const benchmark::State& state) {
    return std::string(ModellNamen[state.range(0)]) + " T/Tc " + std::to_string(Tr[state.range(1)]).substr(0, 4);
}

void BM_SolveCubicEOS(benchmark::State& state) {
    ButanPR();
    const double T = Tr[state.range(0)] * AktStoff.Tkrit;
    const double p = SaettigungsDruck(T);  // three roots
    CalcEOSParameter(T);
    int n = 0, f = 0;
    for (auto _ : state) {
        SolveCubicEOS(T, p, n, f);
        benchmark::DoNotOptimize(Eos.vLoesung[0]);
    }
}
BENCHMARK(BM_SolveCubicEOS)->DenseRange(0, 3);

void BM_CalcEOS_Tp(benchmark::State& state) {
    ButanPR();
    const double T = Tr[state.range(0)] * AktStoff.Tkrit;
    const double p = 1.05 * SaettigungsDruck(T);  // liquid stable, three roots with the quotient
    int gebiet = 0, n = 0;
    bool L = false, V = false, fehler = false;
    double rhoV = 0, rhoL = 0, vV = 0, vL = 0, Q = 0, Ao = 0, Au = 0;
    std::string text;
    for (auto _ : state) {
        CalcEOS_Tp(T, p, gebiet, L, V, rhoV, rhoL, vV, vL, n, Q, Ao, Au, text, fehler);
        benchmark::DoNotOptimize(rhoL);
    }
}
BENCHMARK(BM_CalcEOS_Tp)->DenseRange(0, 3);

void BM_pLV_CEOS(benchmark::State& state) {
    ButanMitModell(state);
    const double T = Tr[state.range(1)] * AktStoff.Tkrit;
    for (auto _ : state) benchmark::DoNotOptimize(SaettigungsDruck(T));
    state.SetLabel(Beschriftung(state));
}
BENCHMARK(BM_pLV_CEOS)->ArgsProduct({{0, 1, 2}, {0, 1, 2, 3}});

void BM_TLV_CEOS(benchmark::State& state) {
    ButanMitModell(state);
    const double p = SaettigungsDruck(Tr[state.range(1)] * AktStoff.Tkrit);
    double Q, Ao, Au;
    int f = 0;
    for (auto _ : state) benchmark::DoNotOptimize(TLV_CEOS(p, Q, Ao, Au, 0.0, f));
    state.SetLabel(Beschriftung(state));
}
BENCHMARK(BM_TLV_CEOS)->ArgsProduct({{0, 1, 2}, {0, 1, 2, 3}});

}  // namespace
