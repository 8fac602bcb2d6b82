// Speed of the state calculation in situation 8 (thermodynamic functions at T
// and p, Peng-Robinson, n-butane): once with its report for the result window,
// and a thousand times without, about what one solve of the iso calculator asks;
// and one solve of the iso calculator itself.
#include <benchmark/benchmark.h>

#include <string>

#include "butan.h"
#include "core/state.h"
#include "calcsetup/isorechner.h"
#include "session/zustandsdienste.h"
#include "statecalc/calcbatch.h"
#include "statecalc/zustandsrechner.h"

using namespace qirv;
using qirv::bench::ButanPR;

namespace {

constexpr int Funktionen = 8;

struct Aufruf {
    double p = 0;
    float Fuellstand = 0;
    bool LPhase = false, VPhase = false;
    int nLoesungen = 0;
    std::string Status;
    CalcBatchErgebnis Rechne(bool ohneAnzeige) {
        return CalcBatch(Funktionen, 0, ohneAnzeige, false, p, Fuellstand, LPhase, VPhase, nLoesungen, ErgebnisWerte,
                         Status);
    }
};

void Punkt(double T, double p) {
    Daten.Datenpunkt[0].T = T;
    Daten.Datenpunkt[0].p = p;
}

// Liquid (350 K, 2000 kPa) and vapour (350 K, 500 kPa), with the report.
void BM_FunktionenMitBericht(benchmark::State& state) {
    ButanPR();
    const bool dampf = state.range(0) == 1;
    Punkt(350, dampf ? 500 : 2000);
    Aufruf a;
    for (auto _ : state) {
        CalcBatchErgebnis e = a.Rechne(false);
        benchmark::DoNotOptimize(e.Bericht.data());
    }
    if (a.LPhase == dampf || a.VPhase != dampf) state.SkipWithError("not the intended phase");
    state.SetLabel(dampf ? "vapour" : "liquid");
}
BENCHMARK(BM_FunktionenMitBericht)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A thousand calls without report along an isobar across the saturation
// temperature, as the trials of one iso solve.
void BM_Funktionen1000OhneBericht(benchmark::State& state) {
    ButanPR();
    Aufruf a;
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) {
            Punkt(300 + 0.1 * i, 1000);
            a.Rechne(true);
            benchmark::DoNotOptimize(ErgebnisWerte[10]);
        }
    }
}
BENCHMARK(BM_Funktionen1000OhneBericht)->Unit(benchmark::kMillisecond);

// One solve of the iso calculator: the vapour at 350 K and 500 kPa compressed
// isentropically to 400 K, from the start state each time.
void BM_IsoSuche(benchmark::State& state) {
    ButanPR();
    SetzeProgrammZustandsDienste(&Zustandsrechner());
    Punkt(350, 500);
    Aufruf a;
    a.Rechne(true);
    const double s = ErgebnisWerte[IsoSpalte(2, true)];
    double p2 = 0;
    for (auto _ : state) {
        Punkt(400, 500);
        const IsoPunkt r = CalcIsoPunkt(IsoTGegeben, 2, s, true);
        if (r.Fehler) state.SkipWithError("no solution");
        p2 = r.Ergebnis;
    }
    state.SetLabel("p2 = " + std::to_string(p2) + " kPa");
}
BENCHMARK(BM_IsoSuche)->Unit(benchmark::kMillisecond);

}  // namespace
