// The store that stands in for the design dialog: it keeps the control values
// and does the chart work of their handlers, only when a value changes.
#include "diagram2d/gestaltung2d.h"

#include <gtest/gtest.h>

#include "fenster2d_fixture.h"

namespace qirv {
namespace {

using namespace gst;

// Moves the dialog's controls and checks what their handlers leave on the chart, on the menu items
// and in the store itself. Each test works through d, the store that Gestaltung2D() returns, while
// the chart and the page come from the base fixture. A setter runs its handler only for a changed
// value, so the order of steps counts: a test moves a control away from a value before it checks
// the effect of setting it.
class Gestaltung : public test::Fenster2DTest {
protected:
    Gestaltungsdialog& d = Gestaltung2D();
};

TEST_F(Gestaltung, LegendSwitchShowsTheLegendAndSwapsItsMenuItems) {
    // Either box has to drive the whole switch. The first pass ends with the legend shown, so the
    // off step of the second pass is again a real change. After it, chkLegend and all 24 boxes of
    // chkLegend1 must be clear, whichever of them was set.
    for (const auto& [kasten, index] : {std::pair{Kasten::chkLegend, 0}, {Kasten::chkLegend1, 7}}) {
        d.SetzeHaken(kasten, index, false);
        EXPECT_FALSE(Chart().Legende().Sichtbar);
        EXPECT_FALSE(seite.Freigegeben("mnuDelLegend"));
        EXPECT_TRUE(seite.Freigegeben("mnuAddLegend"));
        for (int i = 0; i < 24; ++i) EXPECT_FALSE(d.Haken(Kasten::chkLegend1, i));
        EXPECT_FALSE(d.Haken(Kasten::chkLegend, 0));
        d.SetzeHaken(kasten, index, true);
        EXPECT_TRUE(Chart().Legende().Sichtbar);
        EXPECT_TRUE(seite.Freigegeben("mnuDelLegend"));
        EXPECT_FALSE(seite.Freigegeben("mnuAddLegend"));
        EXPECT_TRUE(d.Haken(Kasten::chkLegend1, 23));
        EXPECT_TRUE(d.Haken(Kasten::chkLegend, 0));
    }
}

TEST_F(Gestaltung, LabelCheckBoxShowsItsLabelAndTheDeleteItemFollows) {
    d.SetzeHaken(Kasten::chkEinzelLabelSichtbar, 4, false);
    EXPECT_FALSE(Chart().Beschriftung(4).Sichtbar);
    EXPECT_FALSE(seite.Freigegeben("mnuDelLabels"));
    d.SetzeHaken(Kasten::chkEinzelLabelSichtbar, 4, true);
    EXPECT_TRUE(Chart().Beschriftung(4).Sichtbar);
    EXPECT_TRUE(seite.Freigegeben("mnuDelLabels"));
    // The same value again runs nothing.
    Chart().Beschriftung(4).Sichtbar = false;
    // The chart was changed behind the store's back, and the store still holds true for box 4.
    // Setting true is therefore no change, the handler does not run, and the label stays hidden.
    d.SetzeHaken(Kasten::chkEinzelLabelSichtbar, 4, true);
    EXPECT_FALSE(Chart().Beschriftung(4).Sichtbar);
}

TEST_F(Gestaltung, StyleListsSetLinePatternsAndSymbols) {
    const int muster[] = {chart2d::LinieKeine, chart2d::LinieVoll, chart2d::LiniePunktiert, chart2d::LinieGestrichelt,
                          chart2d::LinieStrichPunkt};
    // Counting down ends on entry 0, so series 9 is left with LinieKeine. The check after the
    // unknown entry 7 relies on that.
    for (int e = 4; e >= 0; --e) {
        d.SetzeListe(Liste::cmbKStil, 9, e);
        EXPECT_EQ(Chart().Reihe(1, 9).Linie.Muster, muster[e]) << e;
    }
    // The position is the list entry, the value the symbol number expected on the chart. The
    // numbers have gaps and wrap at the end: entry 4 gives 6, entry 5 gives 9 and entry 12 gives
    // 1, so no fixed offset would do.
    const int formen[] = {2, 3, 4, 5, 6, 9, 10, 11, 12, 14, 15, 16, 1};
    for (int e = 0; e <= 12; ++e) {
        d.SetzeListe(Liste::cmbPunktStil, 5, e);
        EXPECT_EQ(Chart().Reihe(2, 5).Symbol.Form, formen[e]) << e;
    }
    // An entry the list does not have changes nothing on the chart.
    d.SetzeListe(Liste::cmbKStil, 9, 7);
    EXPECT_EQ(Chart().Reihe(1, 9).Linie.Muster, chart2d::LinieKeine);
}

TEST_F(Gestaltung, LegendScrollBarsRefuseValuesOutsideTheirRange) {
    // The upper limit follows the width of the chart area, which must be set here because the
    // optional is dereferenced. Width + 100 is still accepted; one more is refused, and both chart
    // and store keep the last valid value.
    const int breite = *Chart().Diagrammflaeche().Breite;
    d.SetzeSchieber(Schieber::scrLegH, 0, breite + 100);
    EXPECT_EQ(Chart().Legende().Links, breite + 100);
    d.SetzeSchieber(Schieber::scrLegH, 0, breite + 101);
    EXPECT_EQ(Chart().Legende().Links, breite + 100);
    EXPECT_EQ(d.Schieber(Schieber::scrLegH, 0), breite + 100);
    d.SetzeSchieber(Schieber::scrlegV, 0, -5);
    EXPECT_NE(Chart().Legende().Oben, -5);
    d.SetzeSchieber(Schieber::scrShiftLab, 2, 17);
    EXPECT_EQ(Chart().Beschriftung(2).Punkt, 17);
}

TEST_F(Gestaltung, LegendTextsGoIntoTheSeriesLabels) {
    // The index is the series number in both fields, but the field picks the group: txtLegend
    // writes to group 1, the curves, and txtLegPoints to group 2, the point sets.
    d.SetzeText(Feld::txtLegend, 3, "K.3   vom Fitting");
    EXPECT_EQ(Chart().Reihe(1, 3).Legendentext, "K.3   vom Fitting");
    d.SetzeText(Feld::txtLegPoints, 12, "P.12");
    EXPECT_EQ(Chart().Reihe(2, 12).Legendentext, "P.12");
    EXPECT_EQ(d.Text(Feld::txtLegPoints, 12), "P.12");
}

TEST_F(Gestaltung, ScalingTakesTheSixSpacingsOrTheAutomaticOnes) {
    d.SetzeText(Feld::txtXGridValue, 0, "50");
    // A decimal comma is accepted and stored as a point, so the field reads back as 12.5.
    d.SetzeText(Feld::txtXTickValue, 0, "12,5");
    d.SetzeText(Feld::txtXZiffValue, 0, "100");
    d.SetzeText(Feld::txtYGridValue, 0, "2");
    d.SetzeText(Feld::txtYTickValue, 0, "1");
    d.SetzeText(Feld::txtYZiffValue, 0, "4");
    EXPECT_EQ(d.Text(Feld::txtXTickValue, 0), "12.5");
    // Typing alone is not what is tested here: the click takes the spacings from the fields, so
    // all six must be filled before it.
    d.optScaling_Click(1);
    const chart2d::Achse& x = Chart().Achse("X");
    EXPECT_EQ(x.Ticks, (chart2d::Abstand{12.5, false}));
    // "manuell" fixes grid and ticks; the numbering keeps its mode.
    EXPECT_EQ(x.Zahlen, (chart2d::Abstand{100, true}));
    EXPECT_EQ(Chart().Achse("Y").Gitter, (chart2d::Abstand{2, false}));
    d.optScaling_Click(0);
    EXPECT_TRUE(Chart().Achse("X").Gitter.Automatisch);
    EXPECT_TRUE(Chart().Achse("Y").Zahlen.Automatisch);
}

TEST_F(Gestaltung, MarginsTypedByHandCountOnlyWithoutAutomaticMargins) {
    // The load leaves the top margin at 30, the others automatic.
    EXPECT_EQ(Chart().Zeichenflaeche().Raender[chart2d::RandOben], (chart2d::Rand{30, false}));
    d.SetzeSchieber(Schieber::scrHL, 0, 77);
    EXPECT_TRUE(Chart().Zeichenflaeche().Raender[chart2d::RandLinks].Automatisch);
    d.SetzeHaken(Kasten::chkAutoRand, 0, false);
    // The value has to differ from 77, which the store already holds from the step above; the same
    // value again would run no handler and the margin would not be set.
    d.SetzeSchieber(Schieber::scrHL, 0, 78);
    EXPECT_EQ(Chart().Zeichenflaeche().Raender[chart2d::RandLinks], (chart2d::Rand{78, false}));
    d.SetzeHaken(Kasten::chkAutoRand, 0, true);
    d.SetzeSchieber(Schieber::scrHL, 0, 79);
    // With automatic margins back on, 79 stays in the scroll bar and the margin keeps the 78 typed
    // before.
    EXPECT_EQ(Chart().Zeichenflaeche().Raender[chart2d::RandLinks].Wert, 78);
}

TEST_F(Gestaltung, OptionsOfGridFrameLegendAndNumbers) {
    // This group chooses which axis carries a grid: entry 1 leaves X without lines and gives Y
    // dotted ones, entry 0 takes those of Y away too. The pattern itself comes from opt2Gitter,
    // whose entry 1 turns the dotted lines solid.
    d.Waehle(Option::opt1Gitter, 1);
    EXPECT_EQ(Chart().Achse("X").Gittermuster, chart2d::LinieKeine);
    EXPECT_EQ(Chart().Achse("Y").Gittermuster, chart2d::LiniePunktiert);
    d.Waehle(Option::opt2Gitter, 1);
    EXPECT_EQ(Chart().Achse("Y").Gittermuster, chart2d::LinieVoll);
    d.Waehle(Option::opt1Gitter, 0);
    EXPECT_EQ(Chart().Achse("Y").Gittermuster, chart2d::LinieKeine);
    d.Waehle(Option::optFrameType, 3);
    EXPECT_EQ(Chart().Chart().Rahmen, chart2d::Doppelleiste);
    d.Waehle(Option::optLegOrient, 0);
    EXPECT_EQ(Chart().Legende().Ausrichtung, chart2d::LegendeWaagrecht);
    d.Waehle(Option::optXZiffern, 2);
    EXPECT_EQ(Chart().Achse("X").Zahlenposition, chart2d::ImMaximum);
    d.Waehle(Option::optYZiffern, 1);
    EXPECT_EQ(Chart().Achse("Y").Zahlenposition, chart2d::AnAchse);
    d.SetzeHaken(Kasten::chkLegTransparent, 0, true);
    EXPECT_EQ(Chart().Legende().Hintergrund, chart2d::kTransparent);
    EXPECT_EQ(d.Gewaehlt(Option::optXZiffern), 2);
}

// A control that belongs to an array shows its index even when it is 0, while a single control
// shows its bare name and drops the index it was asked with. So chkLegend1 gives "chkLegend1(0)"
// but chkLegend gives "chkLegend".
TEST(GestaltungNamen, ArraysCarryTheirIndex) {
    EXPECT_EQ(Name(Liste::cmbKStil, 3), "cmbKStil(3)");
    EXPECT_EQ(Name(Kasten::chkLegend, 0), "chkLegend");
    EXPECT_EQ(Name(Kasten::chkLegend1, 0), "chkLegend1(0)");
    EXPECT_EQ(Name(Feld::txtLegend, 12), "txtLegend(12)");
    EXPECT_EQ(Name(Feld::labRBreite, 0), "labRBreite");
    EXPECT_EQ(Name(Schieber::scrLegH, 0), "scrLegH");
    EXPECT_EQ(Name(Option::optScaling, 1), "optScaling(1)");
    EXPECT_EQ(Name(Farbknopf::cmdPunktFarbe, 2), "cmdPunktFarbe(2)");
    EXPECT_EQ(Name(Farbknopf::cmdSchriftHFarbe, 0), "cmdSchriftHFarbe");
    EXPECT_EQ(Name(Tabs::tabKurven, 23), "tabKurven(23)");
}

}  // namespace
}  // namespace qirv
