/*
 * Deletes single points from curves and measured point sets after a question, and whole curves or
 * sets for the design dialog's buttons. Both point deletions check the indices, ask, copy the
 * remaining points out of the series and write them back one shorter: a curve as a list through
 * SetzeKurvenStil, a point set directly into its series. Series points count from 1. For a curve,
 * the chart and the table behind Graph2D.KurvenZusatzwert have to be shortened together, or
 * read-out values would belong to the wrong points.
 */
#include "diagram2d/punktloeschen2d.h"

#include <algorithm>

#include "core/numtext.h"
#include "diagram2d/gestaltungsseiten2d.h"
#include "diagram2d/graph2d.h"
#include "diagram2d/kurvenslots.h"
#include "diagram2d/loeschen2d.h"
#include "platform/services.h"

namespace qirv {
namespace {

constexpr const char* CRLF = "\r\n";

// A coordinate of the questions: invariant short form, a blank for the sign of 0 and above.
std::string Koordinate(double v) {
    // Narrowed to float first, so the question shows the value in the precision in which the
    // remaining points are written back.
    const float f = static_cast<float>(v);
    return (f >= 0 ? " " : "") + FormatAllgemein(f, '.');
}

std::string Koordinaten(double x, double y) {
    return "mit den Koordinaten x =" + Koordinate(x) + ",  y =" + Koordinate(y) + " " + CRLF;
}

bool Ja(const std::string& frage, const char* titel) {
    // No is the default button, so a hasty Enter deletes nothing; only an explicit Yes counts as
    // consent.
    return platform::MsgBox(frage, platform::vbYesNo + platform::vbQuestion + platform::vbDefaultButton2, titel) ==
           platform::vbYes;
}

// The slot of the selected tab, read from its caption as the dialog shows it.
int SlotDesTabs(const Gestaltungsdialog& gst, gst::Tabs tabs, std::string (*titel)(int)) {
    // The dialog counts tabs from 0, the caption function from 1. A negative index, no tab
    // selected, becomes slot 0.
    const int tab = gst.GewaehlterTab(tabs);
    return tab < 0 ? 0 : SlotAusTabTitel(titel(tab + 1));
}

}  // namespace

std::string KurvenpunktFrage(int reihe, int punkt, double x, double y) {
    return std::string("(Hinweis: RECHTS-Klick auf eine Kurve") + CRLF + "öffnet Kurven-Bearbeitungsfenster)" + CRLF +
           CRLF + CRLF + "Punkt #" + std::to_string(punkt) + " aus der Kurve #" + std::to_string(reihe) + " " + CRLF +
           Koordinaten(x, y) + "wirklich löschen?" + CRLF + CRLF;
}

std::string MesspunktFrage(int reihe, int punkt, int anzahl, double x, double y) {
    const std::string enthaelt = anzahl == 1 ? "Dieser Messpunkt-Satz enthält 1 Einzel-Messpunkt"
                                             : "Dieser Messpunkt-Satz enthält " + std::to_string(anzahl) +
                                                   " Einzel-Messpunkte";
    return std::string("(Hinweis: RECHTS-Klick auf einen Punkt") + CRLF + "öffnet das Messpunkt-Bearbeitungsfenster)" +
           CRLF + CRLF + CRLF + enthaelt + CRLF + CRLF + "Punkt " + std::to_string(punkt) + " des Punktsatzes #" +
           std::to_string(reihe) + CRLF + Koordinaten(x, y) + "wirklich löschen?" + CRLF + CRLF;
}

void LoescheKurvenpunkt(Diagramm2DSeite& s, int reihe, int punkt) {
    if (reihe < 1 || reihe > MaxKurven || punkt < 1) return;
    chart2d::Modell& m = s.Chart();
    const int n = m.Reihe(1, reihe).Punktzahl();
    if (punkt > n) return;
    if (!Ja(KurvenpunktFrage(reihe, punkt, m.Reihe(1, reihe).X(punkt), m.Reihe(1, reihe).Y(punkt)),
            "Löschen eines Kurvenpunktes"))
        return;
    const chart2d::Reihe& r = m.Reihe(1, reihe);
    // One element more than there are points: element 0 is the header with the count, the points
    // sit at 1 to n.
    XYPunkte liste(static_cast<size_t>(n) + 1);
    for (int j = 1; j <= n; ++j) {
        XYPunkt& p = liste[static_cast<size_t>(j)];
        p.x = static_cast<float>(r.X(j));
        p.y = static_cast<float>(r.Y(j));
        // The table ends at MaxZusatzPunkt; later points go into the list without extra values
        // being read for them.
        if (j <= MaxZusatzPunkt) {
            p.z1 = Graph2D.KurvenZusatzwert(reihe, j, 0);
            p.z2 = Graph2D.KurvenZusatzwert(reihe, j, 1);
        }
    }
    // Because of the header, index `punkt` is the point itself. With n = 5 and punkt = 2, the old
    // points 1, 3, 4, 5 become 1 to 4, and the loop below runs from j = 2 to 4, taking each extra
    // value from j + 1 (given a table of at least 5 points). It must run upwards, since each step
    // reads an entry that the next one overwrites.
    liste.erase(liste.begin() + punkt);
    // The extra values move up with their points, within the table; a point
    // beyond it has none.
    for (int j = punkt; j <= std::min(n - 1, MaxZusatzPunkt); ++j)
        for (int k = 0; k < 2; ++k)
            Graph2D.KurvenZusatzwert(reihe, j, k) = j < MaxZusatzPunkt ? Graph2D.KurvenZusatzwert(reihe, j + 1, k) : 0.0f;
    // The header has to agree with the shortened list; deleting the only point makes it 0.
    liste[0].x = static_cast<float>(n - 1);
    bool ausserhalb = false;
    SetzeKurvenStil(s, reihe, liste, ausserhalb);
}

void LoescheMesspunkt(Diagramm2DSeite& s, int reihe, int punkt) {
    if (reihe < 1 || reihe > MaxPunktsaetze || punkt < 1) return;
    chart2d::Modell& m = s.Chart();
    const int n = m.Reihe(2, reihe).Punktzahl();
    if (punkt > n) return;
    if (!Ja(MesspunktFrage(reihe, punkt, n, m.Reihe(2, reihe).X(punkt), m.Reihe(2, reihe).Y(punkt)),
            "Löschen eines einzelnen Messpunktes"))
        return;
    // The remaining points are copied out before the series is resized and overwritten. This list
    // counts from 0, the series from 1, hence the j - 1 further down.
    std::vector<std::pair<float, float>> punkte;
    for (int j = 1; j <= n; ++j)
        if (j != punkt) punkte.emplace_back(static_cast<float>(m.Reihe(2, reihe).X(j)), static_cast<float>(m.Reihe(2, reihe).Y(j)));
    const int rest = n - 1;
    {
        chart2d::Halt halt(m);
        chart2d::Reihe& r = m.Reihe(2, reihe);
        r.Anzeige = chart2d::Gezeigt;
        r.SetzePunktzahl(rest);
        for (int j = 1; j <= rest; ++j) {
            r.SetzeX(j, punkte[static_cast<size_t>(j - 1)].first);
            r.SetzeY(j, punkte[static_cast<size_t>(j - 1)].second);
        }
    }
    // Runs after the hold's block has ended. With n = 1 the series is already empty here and the
    // set itself goes too; the label is written last and then reads 0.
    if (rest == 0) mnuSubDelPointSet_Click(s, reihe);
    Gestaltung2D().SetzeText(gst::Feld::lblNumPoints, reihe, std::to_string(rest));
}

void cmdDelPointSet_Click(Diagramm2DSeite& s, const Gestaltungsdialog& gst) {
    mnuSubDelPointSet_Click(s, SlotDesTabs(gst, gst::Tabs::tabPunkte, PunktTabTitel));
}

void cmdDelKurv_Click(Diagramm2DSeite& s, const Gestaltungsdialog& gst) {
    mnuSubDelKurv_Click(s, SlotDesTabs(gst, gst::Tabs::tabKurven, KurvenTabTitel));
}

void cmdDelSinglePoint_Click() { platform::MsgBox(EinzelpunktHinweis, platform::vbInformation, EinzelpunktHinweisTitel); }

void cmdMsgDelPoint_Click() { platform::MsgBox(KurvenpunktHinweis, platform::vbInformation, KurvenpunktHinweisTitel); }

}  // namespace qirv
