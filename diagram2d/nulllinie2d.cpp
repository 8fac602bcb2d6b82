/*
 * Writes one reserved curve series as a two-point line at y = 0, with the chart on hold from the
 * first change to the last.
 */
#include "diagram2d/nulllinie2d.h"

#include "diagram2d/graph2d.h"
#include "session/kurvendienste.h"

namespace qirv {

void Marky0(Diagramm2DSeite& s) {
    chart2d::Modell& m = s.Chart();
    m.SetzeHalt(true);
    // The count comes first, so that points 1 and 2 exist before their coordinates are set.
    m.Reihe(1, NullLinienReihe).SetzePunktzahl(2);
    chart2d::Reihe& r = m.Reihe(1, NullLinienReihe);
    r.Linie.Muster = chart2d::LinieVoll;
    r.Symbol.Groesse = 0;
    r.Linie.Farbe = Graph2D.FarbVorwahl;
    r.Anzeige = chart2d::Gezeigt;
    m.Beschriftung(NullLinienReihe).Sichtbar = false;
    const Achsenbereich& b = Diagramm2D.AktBereich;
    chart2d::Reihe& p = m.Reihe(1, NullLinienReihe);
    p.SetzeX(1, b.xmin);
    p.SetzeY(1, 0);
    p.SetzeX(2, b.xmax);
    p.SetzeY(2, 0);
    m.SetzeHalt(false);
}

}  // namespace qirv
