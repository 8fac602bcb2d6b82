// Speed of the process lines with KurvenPunktZahl 500 on Peng-Robinson
// n-butane: an isentrope over a T range (1251 points, each an iso search), an
// isotherm at 380 K over a p range (202) and an isentrope inside the liquid-vapour
// region (211), in a p-T diagram.
#include <benchmark/benchmark.h>

#include <iterator>
#include <string>

#include "butan.h"
#include "core/saettigung.h"
#include "session/sitzung.h"
#include "core/state.h"
#include "curves/engine/calccurve.h"
#include "session/programm.h"

using namespace qirv;
using qirv::bench::ButanPR;

namespace {

struct Linie {
    const char* name;
    int code, typ, bereich;
    double T1, p1;  // p1 0: the saturation pressure at T1
    double von, bis;
    bool hetero;
};

const Linie Linien[] = {
    {"isentrope over T", 210, 4, 1, 400, 1000, 400, 250, false},
    {"isentrope over p", 210, 4, 0, 400, 1000, 1000, 10, false},
    {"isotherm over p", 202, 1, 0, 0, 0, 100, 1500, false},
    {"isentrope in the two-phase region", 211, 4, 1, 350, 0, 350, 420, true},
};

void BM_Prozesslinie(benchmark::State& state) {
    ButanPR();
    Option.KurvenPunktZahl = 500;
    const Linie& l = Linien[state.range(0)];
    Prozesslinie& P = Diagramm.ProzLin;
    P.Typ = static_cast<uint8_t>(l.typ);
    P.Bereich = l.bereich;
    P.T1 = l.T1;
    P.p1 = l.p1;
    if (l.hetero) {
        double Q = 0, Ao = 0, Au = 0;
        int fehler = 0;
        P.p1 = pLV_CEOS(l.T1, Q, Ao, Au, fehler);
    }
    P.Phase = 1;
    P.Von = l.von;
    P.Bis = l.bis;
    P.Hetero = l.hetero;
    P.DiagrammTyp = 5;
    Diagramm2DAnfrage anfrage;
    anfrage.DiagrammTyp = l.code;
    anfrage.AktBereich = {130, 0, 470, 5300};
    int punkte = 0;
    for (auto _ : state) {
        const KurvenErgebnis e = CalcCurve(anfrage, 380, 2000, 0.5);
        punkte = static_cast<int>(e.Punkte[0].x);
        if (e.Status != KurveNormal) state.SkipWithError("status");
        benchmark::DoNotOptimize(e.Punkte.data());
    }
    state.SetLabel(std::string(l.name) + " (" + std::to_string(l.code) + "), " + std::to_string(punkte) + " points");
}
BENCHMARK(BM_Prozesslinie)->DenseRange(0, static_cast<int>(std::size(Linien)) - 1)->Unit(benchmark::kMillisecond);

}  // namespace
