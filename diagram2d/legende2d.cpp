/*
 * Switches the chart's legend and the curve labels on or off as a whole and carries the new state
 * into the design dialog's check boxes and the page's menu items. Showing the legend first asks
 * whether there is legend text at all; hiding it needs no such test. Both label commands go
 * through one helper, which holds the chart while it walks the curve slots.
 */
#include "diagram2d/legende2d.h"

#include <string>

#include "diagram2d/gestaltung2d.h"
#include "diagram2d/graph2d.h"
#include "diagram2d/versuche.h"
#include "platform/services.h"

namespace qirv {

bool KeineLegendentexte(Diagramm2DSeite& s) {
    std::string alle;
    chart2d::Modell& m = s.Chart();
    for (int k = 1; k <= MaxKurven; ++k) Versuche([&] { alle += m.Reihe(1, k).Legendentext; });
    for (int j = 1; j <= MaxPunktsaetze; ++j) alle += Gestaltung2D().Text(gst::Feld::txtLegPoints, j);
    return alle.empty();
}

void mnuAddLegend_Click(Diagramm2DSeite& s) {
    if (KeineLegendentexte(s)) {
        platform::MsgBox(KeineLegendentexteText, platform::vbCritical, "Ausführung nicht möglich");
        return;
    }
    Versuche([&] { s.Chart().Legende().Sichtbar = true; });
    s.SetzeFreigabe("mnuDelLegend", true);
    Gestaltungsdialog& gst = Gestaltung2D();
    gst.SetzeHaken(gst::Kasten::chkLegend, 0, true);
    // chkLegend1 is indexed from 0 to MaxKurven - 1, whereas chkEinzelLabelSichtbar below takes
    // the slot number, 1 to MaxKurven.
    for (int i = 0; i < MaxKurven; ++i) gst.SetzeHaken(gst::Kasten::chkLegend1, i, true);
}

void mnuDelLegend_Click(Diagramm2DSeite& s) {
    Versuche([&] { s.Chart().Legende().Sichtbar = false; });
    Gestaltungsdialog& gst = Gestaltung2D();
    gst.SetzeHaken(gst::Kasten::chkLegend, 0, false);
    for (int i = 0; i < MaxKurven; ++i) gst.SetzeHaken(gst::Kasten::chkLegend1, i, false);
}

namespace {

void AlleEtiketten(Diagramm2DSeite& s, bool an) {
    chart2d::Modell& m = s.Chart();
    m.SetzeHalt(true);
    for (int k = 1; k <= MaxKurven; ++k) {
        Versuche([&] { m.Beschriftung(k).Sichtbar = an; });
        Gestaltung2D().SetzeHaken(gst::Kasten::chkEinzelLabelSichtbar, k, an);
    }
    m.SetzeHalt(false);
}

}  // namespace

void mnuAddLabels_Click(Diagramm2DSeite& s) {
    s.SetzeFreigabe("mnuDelLabels", true);
    AlleEtiketten(s, true);
}

void mnuDelLabels_Click(Diagramm2DSeite& s) {
    // Hiding swaps the two menu items; showing only enables mnuDelLabels and leaves mnuAddLabels
    // as it is.
    s.SetzeFreigabe("mnuDelLabels", false);
    s.SetzeFreigabe("mnuAddLabels", true);
    AlleEtiketten(s, false);
}

}  // namespace qirv
