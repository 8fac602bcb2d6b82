// Speed of the curve engine: one curve of 500 points per code, Peng-Robinson
// for n-butane over the default ranges of the diagrams; and curves of the
// sample database's substances in zoomed windows, whose time must not grow
// with the zoom.
#include <benchmark/benchmark.h>

#include <iterator>
#include <string>

#include "calcsetup/modellwahl.h"
#include "core/eos.h"
#include "core/state.h"
#include "curves/engine/calccurve.h"
#include "curves/engine/kurvenwerte.h"
#include "butan.h"
#include "data/datenbank.h"
#include "session/programm.h"
#include "session/sitzung.h"

using namespace qirv;
using qirv::bench::ButanPR;

namespace {

struct Kurve {
    int code;
    Achsenbereich bereich;  // xmin, ymin, xmax, ymax
    bool sKurve = false;    // the unstable and metastable course
};

// T 130..470 K, p 0..5300 kPa, v 0..2 m^3/kmol as the default ranges give them
// (the isotherm to 10 m^3/kmol, so that its vapour branch has 500 steps too);
// energies -80000..80000 kJ/kmol. The isobar 22 runs over 130..470 K of the
// process-line range, code 96 over the default pressures 0.001..1.4 pc with an
// Antoine equation. The inversion curve 105 over the default 0..700 K,
// 0..70000 kPa; 190 up to 30000 kPa.
const Kurve Kurven[] = {
    {1, {0, 0, 10, 5300}},     // isotherm p-v, below Tc
    {2, {0, 0, 5300, 2800}},   // isotherm pv-p
    {3, {0, 130, 2, 470}},     // isobar T-v
    {5, {130, 0, 470, 5300}},  // isochore p-T
    {6, {0, 0, 2, 5300}},      // coexistence p-v
    {8, {130, 0, 470, 700}},   // coexistence rho-T
    {9, {130, 0, 470, 5300}},  // vapour pressure
    {90, {130, -80000, 470, 80000}},     // h of the coexisting phases over T
    {96, {-80000, -80000, 80000, 80000}},  // eH over h of the coexisting phases
    {100, {0, -80000, 2, 80000}},        // u of the coexisting phases over v
    {22, {-80000, -80000, 80000, 80000}},  // isobar eH over h
    {15, {130, -80000, 470, 80000}},     // isobar h over T
    {19, {130, 0, 470, 500}},            // isobar cp over T
    {19, {130, 0, 470, 500}, true},      // its S-course: 40001 volume steps
    {31, {130, -80000, 470, 80000}},     // residual enthalpy over T
    {34, {130, -0.1f, 470, 0.1f}},       // Joule-Thomson coefficient over T
    {150, {0, -80000, 5300, 80000}},     // isotherm h over p
    {157, {0, -80000, 2, 80000}},        // isotherm u over v
    {183, {130, -80000, 470, 80000}},    // isochore u over T
    {105, {0, 0, 700, 70000}},           // inversion curve p over T
    {190, {0, 0, 30000, 80000}},         // inversion curve pv over p
};

void BM_CalcCurve(benchmark::State& state) {
    ButanPR();
    Option.KurvenPunktZahl = 500;
    AktStoff.ParALP.K = {0, 6.0f, 1000, 240};
    Modell.pLVTyp = 1;
    Diagramm.BereichsVorgabe.pMin = 0.001f;
    Diagramm.BereichsVorgabe.pMax = 5314;
    Diagramm.ProzLin.Von = 130;
    Diagramm.ProzLin.Bis = 470;
    const Kurve& k = Kurven[state.range(0)];
    Diagramm2DAnfrage anfrage;
    anfrage.DiagrammTyp = k.code;
    anfrage.AktBereich = k.bereich;
    qirv::Kurven.SKurveModus = k.sKurve;
    int punkte = 0;
    for (auto _ : state) {
        const KurvenErgebnis e = CalcCurve(anfrage, 380, 2000, 0.5);
        punkte = static_cast<int>(e.Punkte[0].x);
        if (e.Status != KurveNormal) state.SkipWithError("status");
        benchmark::DoNotOptimize(e.Punkte.data());
    }
    state.SetLabel("code " + std::to_string(k.code) + (k.sKurve ? " S-course" : "") + ", " +
                   std::to_string(punkte) + " points");
}
BENCHMARK(BM_CalcCurve)->DenseRange(0, static_cast<int>(std::size(Kurven)) - 1)->Unit(benchmark::kMillisecond);

// Curves in narrow windows: an isotherm over v whose window lies beyond v(V),
// the S-courses over v inside the loop (one where a, s and eU have no value),
// the cp S-course in a T window of 1 K (and in the wide one), an isobar whose
// jump lies below the triple point. Their time must not grow with the zoom.
struct Zoom {
    const char* stoff;  // German name in the sample database
    int eos;
    int code;
    bool sKurve;
    double T, p;
    Achsenbereich bereich;  // xmin, ymin, xmax, ymax
    int punkte;
    const char* name;
};
const Zoom Zooms[] = {
    {"Wasser", 4, 156, false, 625, 0, {0.4f, -1e6f, 0.41f, 1e6f}, 500, "water RK a-v 0.4..0.41"},
    {"Wasser", 5, 156, false, 625, 0, {0.4f, -1e6f, 0.41f, 1e6f}, 500, "water SRK a-v 0.4..0.41"},
    {"Kohlendioxid", 6, 157, false, 300, 0, {20, -1e6f, 20.5f, 1e6f}, 500, "CO2 PR u-v 20..20.5"},
    {"Wasser", 4, 157, true, 448, 0, {0.08267f, -1e6f, 0.08269f, 1e6f}, 100, "water RK u-v S 2e-5 wide"},
    {"Wasser", 3, 160, true, 351.3, 0, {0.3f, -1e6f, 0.3000002f, 1e6f}, 500, "water Berthelot eU-v S 2e-7 wide"},
    {"Wasser", 3, 160, true, 351.3, 0, {0.3f, -1e6f, 0.3000018f, 1e6f}, 500, "water Berthelot eU-v S 1.8e-6 wide"},
    {"Wasser", 6, 19, true, 300, 100, {300, -1e6f, 301, 1e6f}, 500, "water PR cp-T S 300..301 K"},
    {"Wasser", 6, 19, true, 300, 100, {200, -1e6f, 700, 1e6f}, 500, "water PR cp-T S 200..700 K"},
    {"Wasser", 2, 14, false, 300, 102.08, {255, -1e6f, 256, 1e6f}, 500, "water vdW u-T 255..256 K"},
};

// The substance with the model as the model window applies it: the first
// vapour-pressure equation and ideal-gas cp its lists offer. False when it is
// not there.
bool BeispielStoff(const char* name, int eos) {
    bool leer = false, fehler = false;
    LadeDatenbank(7, std::string(QIRV_PROGRAM_DIR) + "/QIRV.Q07", leer, fehler);
    if (leer || fehler) return false;
    for (int i = 1; i <= Bank.AnzahlStoffe; ++i) {
        LadeStoff(i, fehler);
        if (fehler || AktStoff.StoffName != name) continue;
        Modell.EOSTyp = eos;
        Modell.NurVPhase = false;
        Modell.GlobalKonzept = true;
        Modell.pLVTyp = DampfdruckListe().front();
        Modell.cpIdGTyp = 0;
        KorrigiereCpIdGTyp();
        LoescheEOSBlock();
        int f = 0;
        CalcEOSKonstanten(eos, f);
        return f == 0;
    }
    return false;
}

void BM_ZoomKurve(benchmark::State& state) {
    const Zoom& z = Zooms[state.range(0)];
    // The n-butane of the other benchmark sets only its own fields.
    const Stoff stoff = AktStoff;
    const auto modell = Modell;
    const auto option = Option;
    if (BeispielStoff(z.stoff, z.eos)) {
        Option.KurvenPunktZahl = z.punkte;
        Option.KurveNurUeberTripel = true;
        qirv::Kurven.SKurveModus = z.sKurve;
        Diagramm2DAnfrage anfrage;
        anfrage.DiagrammTyp = z.code;
        anfrage.AktBereich = z.bereich;
        int punkte = 0;
        for (auto _ : state) {
            const KurvenErgebnis e = CalcCurve(anfrage, z.T, z.p, 1);
            punkte = static_cast<int>(e.Punkte[0].x);
            if (e.Status == KurveLaufzeitfehler) state.SkipWithError("status -1");
            benchmark::DoNotOptimize(e.Punkte.data());
        }
        state.SetLabel(std::string(z.name) + ", " + std::to_string(punkte) + " points");
    } else {
        state.SkipWithError("no sample database");
    }
    AktStoff = stoff;
    Modell = modell;
    Option = option;
}
BENCHMARK(BM_ZoomKurve)->DenseRange(0, static_cast<int>(std::size(Zooms)) - 1)->Unit(benchmark::kMillisecond);

}  // namespace
