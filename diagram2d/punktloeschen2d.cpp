#include "diagram2d/punktloeschen2d.h"

#include "core/numtext.h"
#include "diagram2d/graph2d.h"
#include "platform/services.h"
#include "session/programm.h"

namespace qirv {
namespace {

std::string Zahl(double v) { return FormatAllgemein(static_cast<float>(v), Prog.Dezimaltrennzeichen); }

// Takes point i out of the series; the points behind it move up.
void NimmHeraus(chart2d::Reihe& r, int i) {
    const int n = r.Punktzahl();
    for (int k = i; k < n; ++k) {
        r.SetzeX(k, r.X(k + 1));
        r.SetzeY(k, r.Y(k + 1));
    }
    r.SetzePunktzahl(n - 1);
}

}  // namespace

std::string KurvenpunktFrage(int reihe, int punkt, double x, double y) {
    return "Punkt " + std::to_string(punkt) + " der Kurve K." + std::to_string(reihe) + "\n\nx = " + Zahl(x) +
           "\ny = " + Zahl(y) +
           "\n\n(Hinweis: RECHTS-Klick auf eine Kurve\nöffnet Kurven-Bearbeitungsfenster)\n\nwirklich löschen?";
}

std::string MesspunktFrage(int reihe, int punkt, int anzahl, double x, double y) {
    const std::string enthaelt = anzahl == 1 ? "Dieser Messpunkt-Satz enthält 1 Einzel-Messpunkt"
                                             : "Dieser Messpunkt-Satz enthält " + std::to_string(anzahl) +
                                                   " Einzel-Messpunkte";
    return "Messpunkt " + std::to_string(punkt) + " des Punktsatzes P." + std::to_string(reihe) + "\n\nx = " +
           Zahl(x) + "\ny = " + Zahl(y) + "\n\n" + enthaelt +
           "\n\n(Hinweis: RECHTS-Klick auf einen Punkt\nöffnet das Messpunkt-Bearbeitungsfenster)\n\nwirklich löschen?";
}

void LoescheKurvenpunkt(Diagramm2DSeite& s, int reihe, int punkt) {
    if (punkt < 1 || reihe < 1 || reihe > chart2d::kReihenGruppe1) return;
    chart2d::Modell& m = s.Chart();
    if (punkt > m.Reihe(1, reihe).Punktzahl()) return;
    const chart2d::Reihe& r = m.Reihe(1, reihe);
    const std::string frage = KurvenpunktFrage(reihe, punkt, r.X(punkt), r.Y(punkt));
    if (platform::MsgBox(frage, platform::vbYesNo + platform::vbQuestion, "Löschen eines Kurvenpunktes") !=
        platform::vbYes)
        return;
    NimmHeraus(m.Reihe(1, reihe), punkt);
    // The extra values of the curve slots follow their points.
    if (reihe <= MaxKurven)
        for (int i = punkt; i <= MaxZusatzPunkt; ++i)
            for (int j = 0; j < 2; ++j)
                Graph2D.KurvenZusatzwert(reihe, i, j) = i < MaxZusatzPunkt ? Graph2D.KurvenZusatzwert(reihe, i + 1, j) : 0;
}

void LoescheMesspunkt(Diagramm2DSeite& s, int reihe, int punkt) {
    if (punkt < 1 || reihe < 1 || reihe > chart2d::kReihenGruppe2) return;
    chart2d::Modell& m = s.Chart();
    const int n = m.Reihe(2, reihe).Punktzahl();
    if (punkt > n) return;
    const chart2d::Reihe& r = m.Reihe(2, reihe);
    const std::string frage = MesspunktFrage(reihe, punkt, n, r.X(punkt), r.Y(punkt));
    if (platform::MsgBox(frage, platform::vbYesNo + platform::vbQuestion, "Löschen eines einzelnen Messpunktes") !=
        platform::vbYes)
        return;
    NimmHeraus(m.Reihe(2, reihe), punkt);
}

}  // namespace qirv
