/*
 * Turns the 2D chart over its diagonal by exchanging what belongs to the two axes: log settings,
 * ranges, titles, point coordinates and marking texts. The same handler swaps and swaps back; it
 * toggles Diagramm.AchsenVertauscht first and sets the controls' colours and enabled state from
 * the new value. The ranges are exchanged before the spacings are renewed, because the automatic
 * spacings are computed from the range.
 */
#include "diagram2d/achsentausch2d.h"

#include <utility>

#include "diagram2d/achsenskalierung2d.h"
#include "diagram2d/fenster2d.h"
#include "diagram2d/graph2d.h"
#include "session/kurvendienste.h"
#include "session/sitzung.h"

namespace qirv {
namespace {

void TauscheReihe(chart2d::Reihe& r) {
    for (int p = 1; p <= r.Punktzahl(); ++p) {
        const double x = r.X(p);
        r.SetzeX(p, r.Y(p));
        r.SetzeY(p, x);
    }
}

void Tausche(Achsenbereich& b) {
    std::swap(b.xmin, b.ymin);
    std::swap(b.xmax, b.ymax);
}

}  // namespace

Platzierung2D GetauschtePlatzierung(Platzierung2D p) {
    // 3 - Erste turns 1 into 2 and 2 into 1, so a second swap restores it, as it does the four
    // anchors; Zweite ends at 1 whatever it was.
    if (p.Erste == 1 || p.Erste == 2) p.Erste = 3 - p.Erste;
    p.Zweite = 1;
    switch (p.Dritte) {
        case chart2d::AnkerLinks: p.Dritte = chart2d::AnkerUnten; break;
        case chart2d::AnkerUnten: p.Dritte = chart2d::AnkerLinks; break;
        case chart2d::AnkerRechts: p.Dritte = chart2d::AnkerOben; break;
        case chart2d::AnkerOben: p.Dritte = chart2d::AnkerRechts; break;
        default: break;
    }
    return p;
}

void AchsenZuruecktauschen(Diagramm2DSeite& s) {
    // The handler toggles, so without this test axes that are not swapped would become so.
    if (Diagramm.AchsenVertauscht) cmdChangeXY_Click(s);
}

void cmdChangeXY_Click(Diagramm2DSeite& s) {
    const bool getauscht = Diagramm.AchsenVertauscht = !Diagramm.AchsenVertauscht;
    s.SetzeFarbe("cmdChangeXY", getauscht ? TauschFarbe : platform::vbButtonFace);
    s.SetzeTipp("cmdChangeXY", getauscht
                                   ? " vertauscht Achsen (im vertauschten Zustand eingeschränkte Bearbeitungsmöglichkeiten) "
                                   : " vertauscht x- und y-Achse ");
    s.SetzeFreigabe("cmdDraw", !getauscht);
    s.SetzeFreigabe("cmdZoom", !getauscht);
    for (const char* k : {"cmdZoom", "cmdZoomReset"}) s.SetzeFarbe(k, getauscht ? platform::vbInactiveBorder : ZoomFarbe);
    for (const char* n : {"cmdZoomReset", "mnuCoord", "mnuInsert"}) s.SetzeFreigabe(n, !getauscht);

    chart2d::Modell& m = s.Chart();
    m.SetzeHalt(true);
    // Log settings are exchanged; "Y2" follows "Y".
    if (m.Achse("X").Logarithmisch != m.Achse("Y").Logarithmisch) {
        // Reached only when the two settings differ, so negating both exchanges them.
        m.Achse("Y").Logarithmisch = !m.Achse("Y").Logarithmisch;
        m.Achse("Y2").Logarithmisch = m.Achse("Y").Logarithmisch;
        m.Achse("X").Logarithmisch = !m.Achse("X").Logarithmisch;
    }
    Tausche(Diagramm2D.AktBereich);
    Tausche(Diagramm2D.StdBereich);
    SetzeAchsenBereich(s);
    m.SetzeHalt(true);
    std::string titel = m.Achse("X").Titel;
    m.Achse("X").Titel = m.Achse("Y").Titel;
    m.Achse("Y").Titel = std::move(titel);
    // Modus 0 has to come last: it leaves the spacings automatic and the fields filled for the new
    // range.
    for (int modus : {1, 0, 1, 0}) SetzeAchsenSkalierung(s, modus);
    // Each spacing run ends by releasing the hold. Without setting it again, every Reihe and
    // Beschriftung access below would repaint a half-swapped chart.
    m.SetzeHalt(true);
    for (int k = 1; k <= chart2d::kReihenGruppe1; ++k) TauscheReihe(m.Reihe(1, k));
    for (int k = MaxKurven + 2; k <= chart2d::kBeschriftungen; ++k) {
        chart2d::Beschriftung& b = m.Beschriftung(k);
        std::swap(b.X, b.Y);
        const Platzierung2D p = GetauschtePlatzierung({b.Ausrichtung, b.Platzierung, b.Anker});
        b.Ausrichtung = p.Erste;
        b.Platzierung = p.Zweite;
        b.Anker = p.Dritte;
    }
    for (int k = 1; k <= chart2d::kReihenGruppe2; ++k) TauscheReihe(m.Reihe(2, k));
    m.SetzeHalt(false);
}

}  // namespace qirv
