/*
 * Takes the points another window has left in the shared handover state and adds them to the
 * chart, as a curve in group 1 or a point set in group 2. Both handlers call AchsenZuruecktauschen
 * first, then ask for a slot and stop if there is none. The slot number then indexes the chart
 * series, the per-slot arrays and the dialog fields alike.
 */
#include "diagram2d/uebergabe2d.h"

#include <string>

#include "core/state.h"
#include "session/kurvendienste.h"
#include "session/sitzung.h"
#include "curves/kurvenfenster.h"
#include "diagram2d/achsentausch2d.h"
#include "diagram2d/datenteile2d.h"
#include "diagram2d/fenster2d.h"
#include "diagram2d/gestaltung2d.h"
#include "diagram2d/graph2d.h"
#include "diagram2d/kurvenslots.h"
#include "diagram2d/versuche.h"
#include "platform/services.h"

namespace qirv {

void cmdExternKurve_Click(Diagramm2DSeite& s) {
    AchsenZuruecktauschen(s);
    Diagramm2DAnfrage& d = Diagramm2D;
    d.KurvenArt = 0;
    int k = 0;
    bool keinPlatz = false;
    const XYPunkte& punkte = Uebergabe.UebergabePunkte;
    NeueKurveAnlegen(s, k, punkte, keinPlatz);
    // Nothing below may use k as an index once keinPlatz is set. KurvenArt has already become 0 by
    // then.
    if (keinPlatz) return;
    MerkeZusatzwerte(k, punkte);
    // Drawn in the open diagram: a line on its axes.
    Graph2D.KurvenDatenteile[static_cast<size_t>(k)] = DatenteileDerKurve(d, Bezug.NormierungsCode);
    bool ausserhalb = false;
    SetzeKurvenStil(s, k, punkte, ausserhalb);

    const std::string slot = "K." + std::to_string(k);
    Gestaltungsdialog& gst = Gestaltung2D();
    const Prozesslinie& p = Diagramm.ProzLin;
    // Tested first, so an active process line of type 6 gets this legend whatever DatenArt says;
    // slot 2 reads "K.2   Polytrope".
    if (p.Aktiv && p.Typ == 6) {
        Versuche([&] { s.Chart().Reihe(1, k).Legendentext = slot + "   Polytrope"; });
    } else if (d.DatenArt == 1) {
        gst.SetzeHaken(gst::Kasten::chkEinzelLabelSichtbar, k, false);
        gst.SetzeText(gst::Feld::txtLegend, k, slot + "   vom X-Y-Editor");
    } else if (d.DatenArt == 2) {
        gst.SetzeText(gst::Feld::txtLegend, k, slot + "   vom Editor für exp. Daten ");
    } else if (d.DatenArt == 3) {
        gst.SetzeText(gst::Feld::txtLegend, k, slot + "   vom Fitting");
        Graph2D.FitGraph = true;
    }
    // Reads the legend back from the chart, so it has to follow the branches above. For a DatenArt
    // outside 1 to 3 it takes the legend the series already has.
    Versuche([&] { Graph2D.KurvenInfo[static_cast<size_t>(k)] = KurvenInfoAusLegende(s.Chart().Reihe(1, k).Legendentext); });
    if (ausserhalb) platform::MsgBox(KurveNichtImBereichText, platform::vbExclamation, "Hinweis");
}

void cmdExternPoints_Click(Diagramm2DSeite& s) {
    AchsenZuruecktauschen(s);
    Fenster2DAnordnen(s);
    const int j = NimmPunktsatz();
    // Point sets count from 1; 0 means that none was to be had.
    if (j == 0) return;
    Slots2D& g = Graph2D;
    const Diagramm2DAnfrage& d = Diagramm2D;
    ZeigeUebergabePunkte(s, j);
    g.PunktsatzFarbe[static_cast<size_t>(j)] = g.FarbVorwahl;
    Gestaltungsdialog& gst = Gestaltung2D();
    Versuche([&] { gst.SetzeText(gst::Feld::lblNumPoints, j, std::to_string(s.Chart().Reihe(2, j).Punktzahl())); });

    const std::string slot = "P." + std::to_string(j);
    // DatenQuelle decides first, and DatenArt 3 counts only when DatenQuelle is neither 1 nor 2.
    // If the text stays empty, the legend is left as it is.
    std::string text;
    // A point set has no label: the curve label of the same number stays as it is.
    if (d.DatenQuelle == 1) {
        text = slot + "   vom X-Y-Editor ";
    } else if (d.DatenQuelle == 2) {
        text = slot + "   vom Editor für exp. Daten ";
    } else if (d.DatenArt == 3) {
        text = slot + "   vom Fitting ";
    }
    if (!text.empty()) {
        gst.SetzeText(gst::Feld::txtLegPoints, j, text);
        Versuche([&] { s.Chart().Reihe(2, j).Legendentext = text; });
    }
    // Points of the fitting tool make the diagram its graph, whichever text they got.
    if (d.DatenArt == 3) g.FitGraph = true;
    Versuche([&] {
        s.SetzeFreigabe("mnuDelPoints", true);
        s.SetzeFreigabe("mnuSubDelPointSet(" + std::to_string(j) + ")", true);
    });
}

}  // namespace qirv
