// Speed of the 2D chart's repaint: 24 curves of 1,000 points with legend and
// dotted grid, drawn into a bitmap of the size of a diagram window (offscreen).
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <cmath>

#include "diagram2d/ui/chart2d.h"

using namespace qirv;

namespace {

// Only the legend texts depend on legende, so both variants draw the same axes and the same 24
// curves.
void Fuelle(Chart2D& w, bool legende) {
    auto& m = w.Modell();
    m.SetzeHalt(true);
    m.Diagrammflaeche() = {5, 16, 760, 500};
    m.Zeichenflaeche().Raender[chart2d::RandOben] = {30, false};
    m.Kopf().Text = "24 Isothermen";
    for (const char* a : {"X", "Y"}) {
        m.Achse(a).Gittermuster = chart2d::LiniePunktiert;
        m.Achse(a).Min = 0;
    }
    m.Achse("X").Max = 1;
    m.Achse("Y").Max = 25;
    m.Achse("X").Titel = "v / (m^3/kmol)";
    m.Achse("Y").Titel = "p / MPa";
    for (int k = 1; k <= 24; ++k) {
        auto& r = m.Reihe(1, k);
        r.SetzePunktzahl(1000);
        for (int i = 1; i <= 1000; ++i) {
            const double x = i / 1000.0;
            r.SetzeX(i, x);
            // The values leave the y axis range of 0 to 25 at both ends: curve 1 dips to about -2
            // and curve 24 climbs to about 27.
            r.SetzeY(i, k + 3 * std::sin(8 * x + k));
        }
        // k * 10 fills the byte above the lower 16 bits, so each curve gets its own colour:
        // 0x0A0080 for k = 1, 0xF00080 for k = 24. From k = 26 on it would spill out of that byte.
        r.Linie = {chart2d::LinieVoll, static_cast<uint32_t>(0x10000 * (k * 10) + 0x80), 1};
        if (legende) r.Legendentext = "K." + std::to_string(k) + "  T = " + std::to_string(250 + 10 * k) + " K";
    }
    m.Legende().Links = 560;
    m.Legende().Oben = 40;
    m.SetzeHalt(false);
}

void BM_ChartNeuZeichnen(benchmark::State& state) {
    Chart2D w;
    w.resize(800, 560);
    Fuelle(w, state.range(0) != 0);
    QImage bild(w.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        // Filling the chart stays outside the timing; starting and ending the painter is part of
        // it.
        QPainter p(&bild);
        w.Zeichne(p, QRectF(0, 0, 800, 560));
        p.end();
        benchmark::DoNotOptimize(bild.bits());
    }
    state.SetLabel("24 x 1000 Punkte, 800 x 560");
}
BENCHMARK(BM_ChartNeuZeichnen)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
