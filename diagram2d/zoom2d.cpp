/*
 * Switches the chart's zoom mode on and off and keeps the application pointer in step with it. The
 * zoomed range is read from the chart's axes on release and kept in Diagramm2D.AktBereich, while a
 * reset goes back to StdBereich. Changes to the chart are made between SetzeHalt(true) and
 * SetzeHalt(false), so an early return added in between would leave the hold on.
 */
#include "diagram2d/zoom2d.h"

#include "session/kurvendienste.h"
#include "diagram2d/achsenskalierung2d.h"
#include "diagram2d/fenster2d.h"
#include "diagram2d/koordinaten2d.h"
#include "diagram2d/gestaltung2d.h"
#include "platform/services.h"

namespace qirv {
namespace {

void Zeiger(int code) { platform::Svc().cursor->SetAppPointer(code); }

}  // namespace

void cmdZoom_Click(Diagramm2DSeite& s) {
    Gestaltung2D().FormGST_Hide(true);
    Zeiger(platform::PointerCross);
    chart2d::Modell& m = s.Chart();
    m.SetzeHalt(true);
    // The axes stay at the lower left corner of whatever range the zoom gives.
    m.Achse("X").Ursprung = chart2d::ImMinimum;
    m.Achse("Y").Ursprung = chart2d::ImMinimum;
    s.SetzeZoomModus(true);
    m.SetzeHalt(false);
}

void Chart2D1_MouseUp(Diagramm2DSeite& s, int knopf) {
    chart2d::Modell& m = s.Chart();
    m.SetzeHalt(true);
    // Tests the left button's bit: 1 passes, 2 does not. Zoom mode is not asked for, so a plain
    // left click copies the current limits too.
    if (knopf & 1) {
        const chart2d::Achse& x = m.Achse("X");
        const chart2d::Achse& y = m.Achse("Y");
        Achsenbereich& b = Diagramm2D.AktBereich;
        b.xmin = static_cast<float>(x.Min);
        b.xmax = static_cast<float>(x.Max);
        b.ymin = static_cast<float>(y.Min);
        b.ymax = static_cast<float>(y.Max);
        s.SetzeZoomModus(false);
    }
    m.SetzeHalt(false);
    Zeiger(platform::PointerDefault);
}

void cmdZoomReset_Click(Diagramm2DSeite& s) {
    chart2d::Modell& m = s.Chart();
    m.SetzeHalt(true);
    s.ZoomZuruecksetzen();
    s.SetzeZoomModus(false);
    for (int modus : {1, 0, 0}) SetzeAchsenSkalierung(s, modus);
    // Must come before PruefeYBereich, which takes the range from these fields.
    SchreibeKoordinaten(gst::Feld::coord, Diagramm2D.StdBereich);
    PruefeYBereich(s);
    m.SetzeHalt(false);
    Zeiger(platform::PointerDefault);
}

void ZoomBeenden(Diagramm2DSeite& s) {
    s.SetzeZoomModus(false);
    Zeiger(platform::PointerDefault);
}

}  // namespace qirv
