/*
 * Frees curve and point-set slots, empties their series and takes markings and critical points off
 * the chart, keeping menu items, status bar and design dialog in step. Curves and markings live in
 * chart group 1, point sets in group 2. A single deletion marks the slot free, recounts, and then
 * empties the series; index 0 runs over all slots instead. mnuDelTotal_Click calls the other
 * handlers in turn and then sweeps the rest of group 1.
 */
#include "diagram2d/loeschen2d.h"

#include <string>

#include "diagram2d/gestaltung2d.h"
#include "diagram2d/graph2d.h"
#include "diagram2d/kurvenslots.h"
#include "diagram2d/versuche.h"
#include "platform/mainwindow.h"

namespace qirv {
namespace {

// Marking series and texts of chart group 1.
constexpr int ErsteMarkierung = 26;
// The series loop of mnuDelMarkTP_Click ends here, while the label loop runs on to 39: labels 38
// and 39 are hidden without a series of that number being touched.
constexpr int LetzteMarkierungslinie = 37;
constexpr int LetzterMarkierungstext = 39;
// Both critical points lie inside 26 to 37, so deleting all markings excludes and empties their
// series as well.
constexpr int KritPunktDatenbank = 33;
constexpr int KritPunktBerechnet = 34;

using chart2d::Halt;

// No curve left: the status bar's text and colour box go back to rest.
void KeineKurveMehr(Diagramm2DSeite& s) {
    s.SetzeFreigabe("mnuDelKurv", false);
    s.SetzeFreigabe("mnuDelLabels", false);
    s.SetzeFarbe("txtFarbeStatusbar2", platform::vbButtonFace);
    s.SetzeText("StatusBar2", "");
}

// Series k of the curves empty and off the drawing; its label shows the slot number.
void LeereKurve(chart2d::Modell& m, int k) {
    Versuche([&] {
        chart2d::Reihe& r = m.Reihe(1, k);
        r.SetzePunktzahl(0);
        r.Anzeige = chart2d::Verborgen;
    });
    Versuche([&] { m.Beschriftung(k).Text = std::to_string(k); });
}

// Unlike a curve, a point set loses its legend text here, and its Anzeige stays as it was.
void LeerePunktsatz(chart2d::Modell& m, int j) {
    Versuche([&] {
        chart2d::Reihe& r = m.Reihe(2, j);
        r.SetzePunktzahl(0);
        r.Legendentext.clear();
    });
}

}  // namespace

void mnuSubDelKurv_Click(Diagramm2DSeite& s, int index) {
    Slots2D& g = Graph2D;
    if (index < 0 || index > MaxKurven) return;
    // Only single deletions stop at a free slot; index 0 goes on even when no curve is in use.
    if (index > 0 && g.KurveFrei[static_cast<size_t>(index - 1)]) return;
    // Deleting a curve other than AktKurve keeps the status-bar text, unless it was the last one:
    // then KeineKurveMehr clears it.
    if (index == g.AktKurve) s.SetzeText("StatusBar2", "");
    chart2d::Modell& m = s.Chart();
    Halt halt(m);
    if (index > 0) {
        // The slot is marked free before the recount, so that BelegteKurven no longer includes it
        // and the test for the last curve below is right.
        g.KurveFrei[static_cast<size_t>(index - 1)] = true;
        g.AnzahlKurven = BelegteKurven();
        // Tabs and the slot arrays count from 0, series and menu items from 1: curve 5 has tab 4
        // and KurveFrei[4].
        Gestaltung2D().SchalteTab(gst::Tabs::tabKurven, index - 1, false);
        if (g.AnzahlKurven == 0) {
            Gestaltung2D().FormGST_Hide(true);
            KeineKurveMehr(s);
        }
        LeereKurve(m, index);
        s.SetzeFreigabe(MenueEintrag("mnuSubDelKurv", index), false);
        return;
    }
    // The items of single curves are set anew each time the menu opens.
    KeineKurveMehr(s);
    for (int k = 1; k <= MaxKurven; ++k) {
        LeereKurve(m, k);
        g.KurveFrei[static_cast<size_t>(k - 1)] = true;
    }
    g.AnzahlKurven = 0;
}

void mnuSubDelPointSet_Click(Diagramm2DSeite& s, int index) {
    Slots2D& g = Graph2D;
    if (index < 0 || index > MaxPunktsaetze) return;
    if (index > 0 && g.PunktsatzFrei[static_cast<size_t>(index - 1)]) return;
    chart2d::Modell& m = s.Chart();
    Halt halt(m);
    Gestaltungsdialog& gst = Gestaltung2D();
    if (index > 0) {
        g.PunktsatzFrei[static_cast<size_t>(index - 1)] = true;
        g.AnzahlPunktsaetze = BelegtePunktsaetze();
        gst.SchalteTab(gst::Tabs::tabPunkte, index - 1, false);
        if (g.AnzahlPunktsaetze == 0) {
            gst.FormGST_Hide(true);
            s.SetzeFreigabe("mnuDelPoints", false);
        }
        LeerePunktsatz(m, index);
        s.SetzeFreigabe(MenueEintrag("mnuSubDelPointSet", index), false);
        return;
    }
    // Free slots are walked too, so afterwards series, flags, tabs and menu items agree whatever
    // their state was before.
    for (int j = 1; j <= MaxPunktsaetze; ++j) {
        LeerePunktsatz(m, j);
        g.PunktsatzFrei[static_cast<size_t>(j - 1)] = true;
        gst.SchalteTab(gst::Tabs::tabPunkte, j - 1, false);
        s.SetzeFreigabe(MenueEintrag("mnuSubDelPointSet", j), false);
    }
    g.AnzahlPunktsaetze = 0;
    s.SetzeFreigabe("mnuDelPoints", false);
}

void mnuDelMarkTP_Click(Diagramm2DSeite& s) {
    s.SetzeFreigabe("mnuDelMarkTP", false);
    chart2d::Modell& m = s.Chart();
    {
        // The block ends this hold before mnuDelMarkLabels_Click takes its own.
        Halt halt(m);
        for (int k = ErsteMarkierung; k <= LetzteMarkierungslinie; ++k) {
            Versuche([&] { m.Beschriftung(k).Sichtbar = false; });
            Versuche([&] {
                chart2d::Reihe& r = m.Reihe(1, k);
                r.Anzeige = chart2d::Ausgeschlossen;
                r.SetzePunktzahl(0);
            });
        }
    }
    mnuDelMarkLabels_Click(s);
    s.SetzeFreigabe("mnuDelMarkLabels", false);
}

void mnuDelMarkLabels_Click(Diagramm2DSeite& s) {
    s.SetzeFreigabe("mnuDelMarkLabels", false);
    chart2d::Modell& m = s.Chart();
    Halt halt(m);
    for (int k = ErsteMarkierung; k <= LetzterMarkierungstext; ++k)
        Versuche([&] { m.Beschriftung(k).Sichtbar = false; });
}

void mnuDelCritPointEx_Click(Diagramm2DSeite& s) {
    s.SetzeFreigabe("mnuDelCritPointEx", false);
    chart2d::Modell& m = s.Chart();
    Halt halt(m);
    Versuche([&] {
        chart2d::Reihe& r = m.Reihe(1, KritPunktDatenbank);
        r.Anzeige = chart2d::Ausgeschlossen;
        r.SetzePunktzahl(0);
    });
}

void mnuDelCritPointCalc_Click(Diagramm2DSeite& s) {
    s.SetzeFreigabe("mnuDelCritPointCalc", false);
    chart2d::Modell& m = s.Chart();
    Halt halt(m);
    // Its point stays stored in the series.
    Versuche([&] { m.Reihe(1, KritPunktBerechnet).Anzeige = chart2d::Ausgeschlossen; });
}

void mnuDelTotal_Click(Diagramm2DSeite& s) {
    mnuSubDelKurv_Click(s, 0);
    mnuSubDelPointSet_Click(s, 0);
    mnuDelMarkTP_Click(s);
    mnuDelCritPointEx_Click(s);
    mnuDelCritPointCalc_Click(s);
    chart2d::Modell& m = s.Chart();
    {
        Halt halt(m);
        // Starts inside the curves, so series 16 to 24 are set a second time. Marking series 26 to
        // 37, which mnuDelMarkTP_Click left as Ausgeschlossen, end up as Verborgen.
        for (int k = 16; k <= chart2d::kReihenGruppe1; ++k)
            Versuche([&] { m.Reihe(1, k).Anzeige = chart2d::Verborgen; });
        for (const char* n : {"mnuDelMarkTP", "mnuDelLabels", "mnuDelCritPointEx", "mnuDelCritPointCalc",
                              "mnuDelMarkLabels", "mnuDelLegend"})
            s.SetzeFreigabe(n, false);
    }
    s.SetzeText("StatusBar2", "");
    // KeineKurveMehr only gives the box its rest colour; after a total deletion it disappears.
    s.SetzeSichtbar("txtFarbeStatusbar2", false);
}

// With slots 2 and 5 in use, items 2, 5 and 0 are enabled and the other single items disabled.
// Item 0 is only ever switched on here; with no curve in use it keeps its state.
void SetzeKurvenLoeschpunkte(Diagramm2DSeite& s) {
    for (int k = 1; k <= MaxKurven; ++k) {
        const bool belegt = !Graph2D.KurveFrei[static_cast<size_t>(k - 1)];
        s.SetzeFreigabe(MenueEintrag("mnuSubDelKurv", k), belegt);
        if (belegt) s.SetzeFreigabe("mnuSubDelKurv(0)", true);
    }
}

}  // namespace qirv
