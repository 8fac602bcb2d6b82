// Speed of the fitting tool on 50 points of a Wagner vapour-pressure curve
// (Tcr 500 K, pcr 4000 kPa, 300 ... 490 K), sum of squares over ln(y):
// Frost-Kalkwarf from its slot's start values, Wagner from (1, 1, 1, 1), and
// the seven-term linear regression on the same points; and a typical fit:
// Antoine from its slot's start values on 11 points, as the window hands it over.
#include <benchmark/benchmark.h>

#include "fitting/marquardt.h"
#include "fitting/regression.h"
#include "tests/fitting/fitdaten.h"

using namespace qirv;

namespace {

// One fit of `f` from the scaled start q, again and again.
void Fitte(benchmark::State& st, const FitZustand& f, const ParVektor& q) {
    MarquardtErgebnis e;
    for (auto _ : st) {
        e = MarquardtNashFitting(f, f.NPar, AktiveFitPunkte(f), q);
        benchmark::DoNotOptimize(e);
    }
    if (e.Abbruch || e.Stillstand || e.Fehler) st.SkipWithError("the fit did not converge");
    st.counters["Iterationen"] = e.Iterationen;
    st.counters["Auswertungen"] = e.Auswertungen;
    st.counters["FQS"] = e.FQS;
}

void Marquardt(benchmark::State& st, int slot) {
    FitZustand f = test::FitMit(slot, test::WagnerPunkte(50));
    f.LogFit = true;
    ParVektor q{};
    for (int k = 1; k <= 7; ++k) q[k] = (slot == 8 ? 1.0 : f.StartVorgabe[k]) / f.ParSkala[k];
    Fitte(st, f, q);
}
BENCHMARK_CAPTURE(Marquardt, FrostKalkwarf, 5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Marquardt, Wagner, 8)->Unit(benchmark::kMillisecond);

void Typisch(benchmark::State& st) {
    FitZustand f = test::FitMit(4, test::AntoinePunkte());
    f.LogFit = true;
    ParVektor q{};
    for (int k = 1; k <= 7; ++k) q[k] = f.StartVorgabe[k] / f.ParSkala[k];
    Fitte(st, f, q);
}
BENCHMARK(Typisch)->Unit(benchmark::kMicrosecond);

// Frost-Kalkwarf with the measure y on water's vapour pressures with one
// point typed in Pa: many trials have no root at some point.
void FrostKalkwarfAusreisser(benchmark::State& st) {
    FitZustand f = test::FitMit(5, test::WasserDampfdruckEinerInPa(), 647.096);
    f.LogFit = false;
    ParVektor q{};
    for (int k = 1; k <= 7; ++k) q[k] = f.StartVorgabe[k] / f.ParSkala[k];
    MarquardtErgebnis e;
    for (auto _ : st) {
        e = MarquardtNashFitting(f, f.NPar, AktiveFitPunkte(f), q);
        benchmark::DoNotOptimize(e);
    }
    st.counters["Iterationen"] = e.Iterationen;
    st.counters["Auswertungen"] = e.Auswertungen;
    st.counters["FQS"] = e.FQS;
}
BENCHMARK(FrostKalkwarfAusreisser)->Unit(benchmark::kMillisecond);

void Regression(benchmark::State& st) {
    FitZustand f = test::FitMit(1, test::WagnerPunkte(50));
    f.ParFixiert.fill(false);
    RegressionsErgebnis e;
    for (auto _ : st) {
        e = LineareRegression(f, 7, ParVektor{});
        benchmark::DoNotOptimize(e);
    }
    st.counters["FQS"] = e.FQS;
}
BENCHMARK(Regression)->Unit(benchmark::kMicrosecond);

}  // namespace
