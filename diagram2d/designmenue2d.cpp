/*
 * Answers the clicks of the design menu by filling a page of the design dialog from the chart and
 * showing it: page 1 for the axes, 2 for curves, 3 for point sets, 4 for texts. Contents come from
 * the chart, but which curves are there comes from Graph2D, so its slots must be up to date before
 * a page opens. NimmPunktsatzAuf also writes that state and serves the rebuild after a load as
 * well.
 */
#include "diagram2d/designmenue2d.h"

#include <cmath>

#include "diagram2d/gestaltung2d.h"
#include "diagram2d/graph2d.h"
#include "diagram2d/loeschen2d.h"
#include "diagram2d/versuche.h"
#include "session/sitzung.h"

namespace qirv {
namespace {

using gst::Element;


std::string OhneEndblanks(std::string t) {
    // Only spaces are cut: "ab  " has its last other character at index 1 and is erased from 2 on.
    // A text of blanks alone becomes empty.
    const size_t ende = t.find_last_not_of(' ');
    t.erase(ende == std::string::npos ? 0 : ende + 1);
    return t;
}

// The text page's common start; the title and the position bars belong to
// header and footer, the orientation choices to the y-axis title.
void Textseite(Gestaltungsdialog& gst) {
    // Switched on anew on each call because a visit to an axis title may have switched it off. The
    // cases in mnuTextDesign_Click take parts back and so must come after this.
    gst.SetzeFreigabe(Element::Label60, 0, true);
    gst.SetzeFreigabe(Element::cmdSchriftHFarbe, 0, true);
    gst.FormGST_Show(4);
    gst.SetzeAbbruch(gst::Schliessknopf::cmdSchriftGST_Close);
    for (Element e : {Element::VScroll1, Element::HScroll1, Element::fraTextShift}) gst.SetzeFreigabe(e, 0, true);
    for (Element e : {Element::fraYText, Element::fraYZiff}) gst.SetzeFreigabe(e, 0, false);
    for (Element e : {Element::optOrientYAxZiff, Element::optOrientYAxText})
        for (int i : {0, 1}) gst.SetzeFreigabe(e, i, false);
    gst.SetzeFreigabe(Element::chkTextFrame, 0, true);
    // The cursor stands behind the text.
    gst.Fokus(gst::Feld::schrift, 0);
}

void Textfeld(Diagramm2DSeite& s, Gestaltungsdialog& gst, bool kopf) {
    const chart2d::Modell& m = s.Chart();
    const chart2d::Textfeld& t = kopf ? m.Kopf() : m.Fuss();
    gst.SetzeBeschriftung(Element::fraSchrift, kopf ? "Kopftext gestalten" : "Zusatztext gestalten");
    gst.SetzeText(gst::Feld::schrift, 0, OhneEndblanks(t.Text));
    // Where the chart puts a text without a place of its own.
    const chart2d::Aufteilung a = m.Aufteilung();
    const std::optional<chart2d::Rechteck>& box = kopf ? a.Kopf : a.Fuss;
    // The text's own place wins, then the layout's, rounded, then 0: an unset Oben with a box at
    // 12.6 gives 13, without a box 0.
    const int oben = t.Oben.value_or(box ? static_cast<int>(std::lround(box->Oben)) : 0);
    const int links = t.Links.value_or(box ? static_cast<int>(std::lround(box->Links)) : 0);
    gst.SetzeSchieber(gst::Schieber::VScroll1, 0, oben);
    gst.SetzeSchieber(gst::Schieber::HScroll1, 0, links);
    gst.SetzeFarbe(gst::Farbknopf::cmdSchriftHFarbe, 0, t.Hintergrund);
    gst.SetzeHaken(gst::Kasten::chkTextFrame, 0, t.Rahmen != chart2d::OhneRahmen);
}

}  // namespace

// Gives the index into the list cmbKStil, where dotted (2) comes before dashed (3). A pattern not
// named here gives 0.
int StilEintragFuer(int linienmuster) {
    switch (linienmuster) {
        case chart2d::LinieVoll: return 1;
        case chart2d::LinieGestrichelt: return 3;
        case chart2d::LiniePunktiert: return 2;
        case chart2d::LinieStrichPunkt: return 4;
        default: return 0;
    }
}

void mnuDesign_Click(Diagramm2DSeite& s) {
    Gestaltung2D().FormGST_Hide(true);
    // Worked out each time the menu is clicked, so code that changes the counters need not touch
    // these items.
    s.SetzeFreigabe("mnuKurvenDesign", Graph2D.AnzahlKurven >= 1);
    s.SetzeFreigabe("mnuPunktDesign", Graph2D.AnzahlPunktsaetze >= 1);
}

void mnuBildSenden_Click() { Gestaltung2D().FormGST_Hide(true); }

void mnuDelete_Click(Diagramm2DSeite& s) {
    Gestaltung2D().FormGST_Hide(true);
    SetzeKurvenLoeschpunkte(s);
}

void mnuDesignMore_Click() {
    Gestaltungsdialog& gst = Gestaltung2D();
    gst.FormGST_Show(1);
    for (Element e : {Element::cmdXLog, Element::cmdYLog}) gst.SetzeFreigabe(e, 0, !Diagramm.AchsenVertauscht);
    gst.SetzeAbbruch(gst::Schliessknopf::cmdTabsGST_Close);
    // Option 1 is scaling by hand, and only then can the spacings be typed. The choice is read
    // anew each time the page opens.
    const bool manuell = gst.Gewaehlt(gst::Option::optScaling) == 1;
    for (Element e : {Element::txtXGridValue, Element::txtYGridValue, Element::txtXTickValue, Element::txtYTickValue,
                      Element::txtXZiffValue, Element::txtYZiffValue})
        gst.SetzeFreigabe(e, 0, manuell);
}

bool NimmPunktsatzAuf(Diagramm2DSeite& s, Gestaltungsdialog& gst, int k) {
    // Stays 0 if the read fails, so a failing series counts as empty.
    int punkte = 0;
    Versuche([&] { punkte = s.Chart().Reihe(2, k).Punktzahl(); });
    // The empty case leaves the free flag and the tab alone; Punktsaetze resets both before it
    // calls.
    if (punkte <= 0) {
        s.SetzeFreigabe(MenueEintrag("mnuSubDelPointSet", k), false);
        return false;
    }
    // Sets count from 1, flags and tabs from 0: set 3 is PunktsatzFrei[2] and tab 2. When the sets
    // are taken in a row, the last occupied one stays current: with 1 and 3 occupied that is 3.
    Graph2D.PunktsatzFrei[static_cast<size_t>(k - 1)] = false;
    Graph2D.AktPunktsatz = k;
    gst.SchalteTab(gst::Tabs::tabPunkte, k - 1, true);
    gst.WaehleTab(gst::Tabs::tabPunkte, k - 1);
    s.SetzeFreigabe("mnuDelPoints", true);
    s.SetzeFreigabe("mnuSubDelPointSet(0)", true);
    s.SetzeFreigabe(MenueEintrag("mnuSubDelPointSet", k), true);
    return true;
}

void mnuPunktDesign_Click(Diagramm2DSeite& s) {
    Gestaltungsdialog& gst = Gestaltung2D();
    gst.FormGST_Hide(true);
    for (int k = 1; k <= MaxPunktsaetze; ++k) NimmPunktsatzAuf(s, gst, k);
    gst.FormGST_Show(3);
    gst.SetzeAbbruch(gst::Schliessknopf::cmdPunkteGST_Close);
}

void mnuKurvenDesign_Click(Diagramm2DSeite& s) {
    Gestaltungsdialog& gst = Gestaltung2D();
    gst.FormGST_Hide(true);
    const chart2d::Modell& m = s.Chart();
    // 0 means no curve found yet. The first occupied slot gives the tab to open: with 2 and 5
    // occupied, erste is 2 and the tab index 1. Without curves no tab is chosen.
    int erste = 0;
    for (int k = 1; k <= MaxKurven; ++k) {
        const bool frei = Graph2D.KurveFrei[static_cast<size_t>(k - 1)];
        gst.SchalteTab(gst::Tabs::tabKurven, k - 1, !frei);
        if (frei) continue;
        if (erste == 0) erste = k;
        const chart2d::Reihe& r = m.Reihe(1, k);
        gst.SetzeFarbe(gst::Farbknopf::cmdKurvenFarbe, k, r.Linie.Farbe);
        gst.SetzeListe(gst::Liste::cmbKStil, k, StilEintragFuer(r.Linie.Muster));
    }
    if (erste > 0) gst.WaehleTab(gst::Tabs::tabKurven, erste - 1);
    gst.FormGST_Show(2);
    for (int k = 1; k <= MaxKurven; ++k) {
        if (Graph2D.KurveFrei[static_cast<size_t>(k - 1)]) continue;
        gst.SetzeText(gst::Feld::txtLegend, k, m.Reihe(1, k).Legendentext);
        gst.SetzeText(gst::Feld::txtLabel, k, m.Beschriftung(k).Text);
    }
    gst.SetzeAbbruch(gst::Schliessknopf::cmdKurvenGST_Close);
}

void mnuTextDesign_Click(Diagramm2DSeite& s, int index) {
    Auftrag2D.TextAuswahl = index;
    // The curves have page 2 of their own, so this must leave before Textseite opens page 4. The
    // choice is stored beforehand in either case.
    if (index == 5) {
        mnuKurvenDesign_Click(s);
        return;
    }
    Gestaltungsdialog& gst = Gestaltung2D();
    Textseite(gst);
    const chart2d::Modell& m = s.Chart();
    switch (index) {
        case 1: Textfeld(s, gst, true); break;
        case 2: Textfeld(s, gst, false); break;
        case 3:
            gst.SetzeBeschriftung(Element::fraSchrift, "x-Achsenbeschriftung gestalten");
            gst.SetzeText(gst::Feld::schrift, 0, OhneEndblanks(m.Achse("X").Titel));
            // Takes back part of what Textseite switched on: an axis title gets no position,
            // background or frame here.
            for (Element e : {Element::Label60, Element::cmdSchriftHFarbe, Element::VScroll1, Element::HScroll1,
                              Element::fraTextShift, Element::chkTextFrame})
                gst.SetzeFreigabe(e, 0, false);
            break;
        case 4:
            gst.SetzeBeschriftung(Element::fraSchrift, "y-Achsenbeschriftung gestalten");
            gst.SetzeText(gst::Feld::schrift, 0, m.Achse("Y").Titel);
            for (Element e : {Element::Label60, Element::cmdSchriftHFarbe, Element::VScroll1, Element::HScroll1,
                              Element::fraTextShift})
                gst.SetzeFreigabe(e, 0, false);
            // Only the y axis offers orientations, so this is the one case that unlocks them after
            // Textseite locked them.
            for (Element e : {Element::optOrientYAxZiff, Element::optOrientYAxText})
                for (int i : {0, 1}) gst.SetzeFreigabe(e, i, true);
            for (Element e : {Element::fraYText, Element::fraYZiff}) gst.SetzeFreigabe(e, 0, true);
            gst.SetzeFreigabe(Element::chkTextFrame, 0, false);
            break;
        default: break;
    }
}

// The added text is the footer, entry 2 of the text menu.
void mnuAddText_Click(Diagramm2DSeite& s) { mnuTextDesign_Click(s, 2); }

}  // namespace qirv
