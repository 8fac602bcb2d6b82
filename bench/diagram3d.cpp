// Speed of the 3D surfaces: water with Peng-Robinson (the sample project),
// the dispatcher's default ranges, 66 x 51 nodes. The caloric surfaces solve
// the volume and the caloric functions at every node; p(v, T) with its real
// behaviour needs the vapour pressure once per temperature, which the
// reference below computes at every node instead.
#include <benchmark/benchmark.h>

#include <string>

#include "session/kurvendienste.h"
#include "core/state.h"
#include "curves/zentrale3d.h"
#include "diagram3d/flaeche3d.h"
#include "wasser.h"

using namespace qirv;

namespace {

void Wasser(int typ) {
    ResetAllProgramState();
    if (bench::WasserPRAusBeispielbank(std::string(QIRV_PROGRAM_DIR) + "/QIRV.Q07") != 0) std::abort();
    KurvenAnfrage.Diagramm3DTyp = typ;
    Graf3D_Zentrale();
}

void BM_Flaeche(benchmark::State& state) {
    const int typ = static_cast<int>(state.range(0));
    Wasser(typ);
    const Bereich3DDaten b = Bereich3D;
    for (auto _ : state) benchmark::DoNotOptimize(CalcCurve3D(typ, 65, 50, b, false));
    state.SetLabel(Bereich3D.Titel3D);
}
BENCHMARK(BM_Flaeche)->DenseRange(1, 10)->Unit(benchmark::kMillisecond);

// p(v, T) with the saturation at every node, as one call per node computes it.
void BM_DruckJeKnotenGesaettigt(benchmark::State& state) {
    Wasser(1);
    const Bereich3DDaten b = Bereich3D;
    for (auto _ : state) {
        chart3d::Hoehengitter g = LeeresGitter3D(65, 50, b);
        for (int i = 0; i < g.Zeilen; ++i)
            for (int j = 0; j < g.Spalten; ++j) {
                const double T = g.Y(j), v = g.X(i) == 0 ? Ersatzvolumen : g.X(i);
                const auto p = DruckReal3D(T, v, BrauchtSaettigung3D(T) ? Saettigung3DBei(T) : Saettigung3D{});
                g.Wert(i, j) = p ? static_cast<float>(*p) : static_cast<float>(g.Lochwert);
            }
        benchmark::DoNotOptimize(g);
    }
}
BENCHMARK(BM_DruckJeKnotenGesaettigt)->Unit(benchmark::kMillisecond);

}  // namespace
