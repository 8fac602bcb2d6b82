// Speed of the curve engine: one curve of 500 points per code, Peng-Robinson
// for n-butane over the default ranges of the diagrams.
#include <benchmark/benchmark.h>

#include "core/state.h"
#include "curves/engine/calccurve.h"
#include "butan.h"
#include "session/programm.h"

using namespace qirv;
using qirv::bench::ButanPR;

namespace {

struct Kurve {
    int code;
    Achsenbereich bereich;  // xmin, ymin, xmax, ymax
};

// T 130..470 K, p 0..5300 kPa, v 0..2 m^3/kmol as the default ranges give them
// (the isotherm to 10 m^3/kmol, so that its vapour branch has 500 steps too).
const Kurve Kurven[] = {
    {1, {0, 0, 10, 5300}},     // isotherm p-v, below Tc
    {2, {0, 0, 5300, 2800}},   // isotherm pv-p
    {3, {0, 130, 2, 470}},     // isobar T-v
    {5, {130, 0, 470, 5300}},  // isochore p-T
    {6, {0, 0, 2, 5300}},      // coexistence p-v
    {8, {130, 0, 470, 700}},   // coexistence rho-T
    {9, {130, 0, 470, 5300}},  // vapour pressure
};

void BM_CalcCurve(benchmark::State& state) {
    ButanPR();
    Option.KurvenPunktZahl = 500;
    const Kurve& k = Kurven[state.range(0)];
    Diagramm2DAnfrage anfrage;
    anfrage.DiagrammTyp = k.code;
    anfrage.AktBereich = k.bereich;
    int punkte = 0;
    for (auto _ : state) {
        const KurvenErgebnis e = CalcCurve(anfrage, 380, 2000, 0.5);
        punkte = static_cast<int>(e.Punkte[0].x);
        if (e.Status != KurveNormal) state.SkipWithError("status");
        benchmark::DoNotOptimize(e.Punkte.data());
    }
    state.SetLabel("code " + std::to_string(k.code) + ", " + std::to_string(punkte) + " points");
}
BENCHMARK(BM_CalcCurve)->DenseRange(0, 6)->Unit(benchmark::kMillisecond);

}  // namespace
