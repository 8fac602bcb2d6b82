// Speed of the fitting tool on 50 points of a Wagner vapour-pressure curve
// (Tcr 500 K, pcr 4000 kPa, 300 ... 490 K), sum of squares over ln(y):
// Frost-Kalkwarf from its slot's start values, Wagner from (1, 1, 1, 1), and
// the seven-term linear regression on the same points; and a typical fit:
// Antoine from its slot's start values on 11 points, as the window hands it over.
// And Frost-Kalkwarf with the measure y on points with one typed in Pa; the
// DIPPR cp of real liquids whose first end has a faded term (tried again and
// gone on from), also on 200 points; toluene's Frost-Kalkwarf by plain
// differences, which goes on from the fit of ln p; the checked ends of
// ethylene's and hydrogen sulfide's cp, also on 200 points.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "fitting/marquardt.h"
#include "fitting/regression.h"
#include "tests/fitting/fitdaten.h"

using namespace qirv;

namespace {

// The slot's start values divided by their scale factors.
ParVektor Startwerte(const FitZustand& f) {
    ParVektor q{};
    for (int k = 1; k <= 7; ++k) q[k] = f.StartVorgabe[k] / f.ParSkala[k];
    return q;
}

// `fit` (MarquardtNashFitting or FitteNichtlinear) of f from the scaled start
// q, again and again; its last result with its counts.
template <class Fit>
MarquardtErgebnis Wiederholt(benchmark::State& st, const FitZustand& f, const ParVektor& q, Fit fit) {
    MarquardtErgebnis e;
    for (auto _ : st) {
        e = fit(f, f.NPar, AktiveFitPunkte(f), q);
        benchmark::DoNotOptimize(e);
    }
    st.counters["Iterationen"] = e.Iterationen;
    st.counters["Auswertungen"] = e.Auswertungen;
    st.counters["FQS"] = e.FQS;
    return e;
}

// One fit of `f` from the scaled start q, again and again.
void Fitte(benchmark::State& st, const FitZustand& f, const ParVektor& q) {
    const MarquardtErgebnis e = Wiederholt(st, f, q, MarquardtNashFitting);
    if (e.Abbruch || e.Stillstand || e.Fehler || e.Vernachlaessigbar || e.Wirkungslos)
        st.SkipWithError("the fit did not converge");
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
    Fitte(st, f, Startwerte(f));
}
BENCHMARK(Typisch)->Unit(benchmark::kMicrosecond);

// Frost-Kalkwarf with the measure y where one point was typed in Pa: many
// trials have no root at some point. 13 water pressures (300 ... 600 K), and
// n points of the Wagner curve with 1 % scatter.
void FrostKalkwarfAusreisser(benchmark::State& st) {
    const int n = static_cast<int>(st.range(0));
    std::vector<XYPunkt> punkte = test::WasserDampfdruckEinerInPa();
    double Tkrit = 647.096;
    if (n != 13) {
        punkte = test::WagnerPunkte(n);
        for (int i = 0; i < n; ++i) punkte[static_cast<size_t>(i)].y *= static_cast<float>(1 + 0.01 * std::sin(7.0 * i));
        punkte[static_cast<size_t>(n / 2)].y *= 1000;
        Tkrit = 500;
    }
    FitZustand f = test::FitMit(5, punkte, Tkrit);
    f.LogFit = false;
    Wiederholt(st, f, Startwerte(f), MarquardtNashFitting);
}
BENCHMARK(FrostKalkwarfAusreisser)->Arg(13)->Arg(40)->Arg(200)->Unit(benchmark::kMillisecond);

// A real-fluid fit as the window runs it (measure y, the slot's start values).
void Realfluid(benchmark::State& st, int slot, double Tkrit, std::vector<XYPunkt> punkte) {
    FitZustand f = test::FitMit(slot, punkte, Tkrit);
    f.LogFit = false;
    const MarquardtErgebnis e = Wiederholt(st, f, Startwerte(f), FitteNichtlinear);
    if (e.Abbruch || e.Stillstand || e.Fehler || e.Vernachlaessigbar || e.Wirkungslos || e.Singulaer)
        st.SkipWithError("the fit did not reach its optimum");
}

// The points g interpolated to n.
std::vector<XYPunkt> Interpoliert(const std::vector<XYPunkt>& g, size_t n) {
    std::vector<XYPunkt> v;
    for (size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(g.size() - 1) * static_cast<double>(i) / static_cast<double>(n - 1);
        const size_t k = std::min(static_cast<size_t>(t), g.size() - 2);
        const double w = t - static_cast<double>(k);
        v.push_back({static_cast<float>((1 - w) * g[k].x + w * g[k + 1].x), static_cast<float>((1 - w) * g[k].y + w * g[k + 1].y)});
    }
    return v;
}

BENCHMARK_CAPTURE(Realfluid, IsobutanCpVerblasst, 18, 407.81, test::IsobutanCpMol())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Realfluid, MethanCpVerblasst, 18, 190.564, test::MethanCpMol())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Realfluid, MethanCpVerblasst200, 18, 190.564, Interpoliert(test::MethanCpMol(), 200))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Realfluid, ToluolFrostKalkwarf, 5, 591.75, test::ToluolDampfdruck())->Unit(benchmark::kMillisecond);

// Ends whose checks go on from faded terms (ethylene's liquid cp close to
// T(cr)) or run into their store (hydrogen sulfide's ideal-gas cp, which
// stops short), on their own points and on 200.
void Gepruft(benchmark::State& st, int slot, double Tkrit, std::vector<XYPunkt> punkte) {
    FitZustand f = test::FitMit(slot, punkte, Tkrit);
    f.LogFit = false;
    const MarquardtErgebnis e = Wiederholt(st, f, Startwerte(f), FitteNichtlinear);
    st.counters["Vorrat"] = static_cast<double>(e.Vorratsdurchlaeufe);
}
BENCHMARK_CAPTURE(Gepruft, EthenCp, 18, 282.35, test::EthenCpMol())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Gepruft, EthenCp200, 18, 282.35, Interpoliert(test::EthenCpMol(), 200))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Gepruft, SchwefelwasserstoffCp, 18, 373.1, test::SchwefelwasserstoffCpIdealgas())
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Gepruft, SchwefelwasserstoffCp200, 18, 373.1,
                  Interpoliert(test::SchwefelwasserstoffCpIdealgas(), 200))
    ->Unit(benchmark::kMillisecond);

// Ends whose checks try positions that act nowhere: propylene's Rackett C
// held at its bound from every start on its bound (liquid density, T(cr)
// 364.211 K), and chlorine's DIPPR cp from every start 0, whose trials go on
// from the slot's default start; on their own points and on 200.
void Verblasst(benchmark::State& st, int slot, double Tkrit, std::vector<XYPunkt> punkte, std::vector<double> start) {
    FitZustand f = test::FitMit(slot, punkte, Tkrit);
    f.LogFit = false;
    const MarquardtErgebnis e = Wiederholt(st, f, test::SkalierterStart(f, start), FitteNichtlinear);
    st.counters["Vorrat"] = static_cast<double>(e.Vorratsdurchlaeufe);
}
BENCHMARK_CAPTURE(Verblasst, PropenDichteAnGrenzen, 9, 364.211, test::PropenDichte(), {5000, 2000, 2000})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Verblasst, PropenDichteAnGrenzen200, 9, 364.211, Interpoliert(test::PropenDichte(), 200),
                  {5000, 2000, 2000})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Verblasst, ChlorCpNull, 18, 416.8654, test::ChlorCpIdealgas(), {0, 0, 0, 0, 0})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Verblasst, ChlorCpNull200, 18, 416.8654, Interpoliert(test::ChlorCpIdealgas(), 200),
                  {0, 0, 0, 0, 0})
    ->Unit(benchmark::kMillisecond);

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
