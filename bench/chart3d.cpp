// Speed of the 3D chart: an 81 x 81 surface with shading, mesh lines in both
// directions and 25 contour levels, drawn into a bitmap of the size of a 3D
// window's chart (offscreen), in the window's start view.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <cmath>

#include "diagram3d/ui/chart3d.h"

using namespace qirv;

namespace {

void Fuelle(Chart3D& w) {
    auto& m = w.Modell();
    m.SetzeStapel(true);
    chart3d::Hoehengitter g(81, 81, 0.04, 550, (0.5 - 0.04) / 80, 250.0 / 80);
    for (int i = 0; i < 81; ++i)
        for (int j = 0; j < 81; ++j) {
            const double v = g.X(i), T = g.Y(j);
            g.Wert(i, j) = static_cast<float>(std::clamp(8.31451 * T / (v - 0.0305) - 553.6 / (v * v), 0.0, 40000.0));
        }
    m.LadeGitter(std::move(g));
    m.Kopf().Text = "Druck p(v, T) für Wasser";
    m.Achse("X").Titel = "v / (m^3/kmol)";
    m.Achse("Y").Titel = "T / K";
    m.Achse("Z").Titel = "p / kPa";
    for (const char* a : {"X", "Y", "Z"}) m.Achse(a).Gitter = {true, true, true};
    m.Blick().Dritter = -35;
    m.Oberflaeche() = {true, true, true, 1, 1};
    m.Erhebung() = {true, true, false, 0xFF0000, 0xC0C0C0};
    m.Konturen() = {true, false, 25};
    m.SetzeStapel(false);
}

void BM_Chart3DNeuZeichnen(benchmark::State& state) {
    Chart3D w;
    w.resize(900, 620);
    Fuelle(w);
    QImage bild(w.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter p(&bild);
        w.Zeichne(p, QRectF(0, 0, 900, 620));
        p.end();
        benchmark::DoNotOptimize(bild.bits());
    }
    state.SetLabel("81 x 81, Schattierung, Netz, 25 Stufen, 900 x 620");
}
BENCHMARK(BM_Chart3DNeuZeichnen)->Unit(benchmark::kMillisecond);

}  // namespace
