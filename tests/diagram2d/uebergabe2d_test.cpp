// Curves and point sets handed over by other windows: the slot taken, the
// legend texts by sender, the extra values, the refusals, the hint for a curve
// outside the range, and the fitting graph they mark.
#include "diagram2d/uebergabe2d.h"

#include <gtest/gtest.h>

#include "session/sitzung.h"
#include "curves/kurvenfenster.h"
#include "diagram2d/gestaltung2d.h"
#include "diagram2d/kurvenslots.h"
#include "fenster2d_fixture.h"

namespace qirv {
namespace {

using test::Strecke;

// Both helpers hand over as a sending window does: the points go into the shared
// Uebergabe.UebergabePunkte first, then the click handler fetches them from there. What the sender
// is gets read from Diagramm2D and Diagramm.ProzLin, so a test must set those before calling a
// helper.
class Uebergabe2DTest : public test::Fenster2DTest {
protected:
    void Kurve(const XYPunkte& p) {
        Uebergabe.UebergabePunkte = p;
        cmdExternKurve_Click(seite);
    }
    void Punkte(const XYPunkte& p) {
        Uebergabe.UebergabePunkte = p;
        cmdExternPoints_Click(seite);
    }
};

// An active process line of type 6 comes first and gives "Polytrope" whatever DatenArt says;
// otherwise DatenArt 1 to 3 picks the sender's text and 0 leaves the bare "K.1". The legend field
// is filled just for the sender texts, and DatenArt 1 alone hides the curve's label.
TEST_F(Uebergabe2DTest, CurveLegendTextBySender) {
    struct Fall {
        bool polytrope;
        int datenArt;
        const char* legende;
        const char* feld;  // txtLegend(1), nullptr: not written
        bool etikett;      // curve label 1 still shown
        bool fitGraph;
    } faelle[] = {
        {true, 0, "K.1   Polytrope", nullptr, true, false},
        {true, 1, "K.1   Polytrope", nullptr, true, false},
        {true, 3, "K.1   Polytrope", nullptr, true, false},
        {false, 0, "K.1", nullptr, true, false},
        {false, 1, "K.1   vom X-Y-Editor", "K.1   vom X-Y-Editor", false, false},
        {false, 2, "K.1   vom Editor für exp. Daten ", "K.1   vom Editor für exp. Daten ", true, false},
        {false, 3, "K.1   vom Fitting", "K.1   vom Fitting", true, true},
    };
    for (const Fall& f : faelle) {
        // A fresh window per case, so that the curve lands in slot 1 and no text or mark is left
        // from the case before.
        Laden();
        // Any value but 0 would do; the hand-over has to reset it.
        Diagramm2D.KurvenArt = 2;
        Diagramm2D.DatenArt = f.datenArt;
        Diagramm.ProzLin.Aktiv = f.polytrope;
        // The type stays 6 even where the line is inactive, so those cases also show that the type
        // alone doesn't make a polytrope.
        Diagramm.ProzLin.Typ = 6;
        Kurve(Strecke(30, 10, 10, 90, 90));
        EXPECT_EQ(Diagramm2D.KurvenArt, 0);
        EXPECT_EQ(Graph2D.AnzahlKurven, 1);
        EXPECT_EQ(Chart().Reihe(1, 1).Legendentext, f.legende) << f.datenArt << f.polytrope;
        EXPECT_EQ(Gestaltung2D().Text(gst::Feld::txtLegend, 1), f.feld ? f.feld : "") << f.datenArt;
        EXPECT_EQ(Chart().Beschriftung(1).Sichtbar, f.etikett) << f.datenArt;
        // The fitting mark needs DatenArt 3 without a polytrope: the row {true, 3} expects false.
        EXPECT_EQ(Graph2D.FitGraph, f.fitGraph) << f.datenArt;
        EXPECT_TRUE(svc.msg.shown.empty());
    }
    // Another process line than the polytrope: the sender's text.
    Laden();
    Diagramm.ProzLin = {};
    Diagramm.ProzLin.Aktiv = true;
    // Active, but not type 6, so DatenArt 2 decides the text.
    Diagramm.ProzLin.Typ = 4;
    Diagramm2D.DatenArt = 2;
    Kurve(Strecke(30, 10, 10, 90, 90));
    EXPECT_EQ(Chart().Reihe(1, 1).Legendentext, "K.1   vom Editor für exp. Daten ");
}

TEST_F(Uebergabe2DTest, LongCurveIsDrawnWholeAndKeepsExtraValuesUpToTwelveHundred) {
    Diagramm2D.DatenArt = 1;
    Kurve(Strecke(1300, 1, 1, 99, 99));
    const chart2d::Reihe& r = Chart().Reihe(1, 1);
    ASSERT_EQ(r.Punktzahl(), 1300);
    EXPECT_FLOAT_EQ(r.X(1300), 99);
    // Row 1200 is the last the table has for a curve. Strecke gives point i the extra values i and
    // -i, hence 1200 and -1200.
    EXPECT_EQ(Graph2D.KurvenZusatzwert(1, 1200, 0), 1200);
    EXPECT_EQ(Graph2D.KurvenZusatzwert(1, 1200, 1), -1200);
    // Row 0 belongs to no point; its first column tells what kind of value the rows hold.
    EXPECT_EQ(Graph2D.KurvenZusatzwert(1, 0, 0), ZusatzTemperatur);
}

TEST_F(Uebergabe2DTest, CurveOutsideTheRangeIsDrawnWithOneHint) {
    Kurve(Strecke(5, 200, 200, 300, 300));
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].title, "Hinweis");
    // 48 is vbExclamation.
    EXPECT_EQ(svc.msg.shown[0].style, 48);
    EXPECT_EQ(svc.msg.shown[0].text, "Kurve nicht im Koordinatenbereich\r\n\r\nVergrößern Sie den Koordinatenbereich");
    EXPECT_EQ(Chart().Reihe(1, 1).Punktzahl(), 5);
}

TEST_F(Uebergabe2DTest, NoFreeCurveSlotDrawsNothing) {
    // Fills the 24 curve slots, so the next curve finds none free.
    for (int i = 0; i < 24; ++i) Kurve(Strecke(3, 10, 10, 20, 20));
    const chart2d::Chartstand vorher = Chart().Stand();
    Diagramm2D.KurvenArt = 1;
    Kurve(Strecke(9, 10, 10, 20, 20));
    // The list covers the whole test, so a single title also shows that the 24 curves before
    // raised no box.
    EXPECT_EQ(Boxen(), std::vector<std::string>{"WARNUNG"});
    EXPECT_TRUE(Chart().Stand() == vorher);
}

// DatenQuelle 1 or 2 fixes the text before DatenArt is looked at; with 0, DatenArt 3 gives "vom
// Fitting" and 1 writes nothing. The fitting mark follows DatenArt alone, so the first case has
// the X-Y editor's text and still sets the mark.
TEST_F(Uebergabe2DTest, PointSetLegendTextBySource) {
    struct Fall {
        int quelle, datenArt;
        const char* text;  // nullptr: the series label as it was
        bool fitGraph;
    } faelle[] = {
        {1, 3, "P.1   vom X-Y-Editor ", true},
        {2, 1, "P.1   vom Editor für exp. Daten ", false},
        {0, 3, "P.1   vom Fitting ", true},
        {0, 1, nullptr, false},
    };
    for (const Fall& f : faelle) {
        Laden();
        // A marker text: it survives where the hand-over writes no legend.
        Chart().Reihe(2, 1).Legendentext = "alt";
        Diagramm2D.DatenQuelle = f.quelle;
        Diagramm2D.DatenArt = f.datenArt;
        Graph2D.FarbVorwahl = platform::RGB(9, 9, 9);
        Punkte(Strecke(8, 10, 10, 20, 20));
        EXPECT_EQ(Graph2D.AktPunktsatz, 1);
        EXPECT_EQ(Graph2D.AnzahlPunktsaetze, 1);
        EXPECT_EQ(Chart().Reihe(2, 1).Legendentext, f.text ? f.text : "alt") << f.quelle << f.datenArt;
        EXPECT_EQ(Gestaltung2D().Text(gst::Feld::txtLegPoints, 1), f.text ? f.text : "");
        EXPECT_EQ(Graph2D.FitGraph, f.fitGraph) << f.quelle << f.datenArt;
        EXPECT_EQ(Gestaltung2D().Text(gst::Feld::lblNumPoints, 1), "8");
        // PunktsatzFarbe is indexed by the set number itself, unlike PunktsatzFrei, which starts
        // at 0.
        EXPECT_EQ(Graph2D.PunktsatzFarbe[1], platform::RGB(9, 9, 9));
        EXPECT_EQ(Chart().Reihe(2, 1).Symbol.Farbe, platform::RGB(9, 9, 9));
        EXPECT_TRUE(seite.Freigegeben("mnuDelPoints"));
        EXPECT_TRUE(seite.Freigegeben("mnuSubDelPointSet(1)"));
        // Just the item of the set now present is enabled; set 2 doesn't exist yet.
        EXPECT_FALSE(seite.Freigegeben("mnuSubDelPointSet(2)"));
    }
}

// A point set belongs to no curve: the label of the curve with its number stays.
TEST_F(Uebergabe2DTest, APointSetLeavesTheLabelOfTheCurveWithItsNumber) {
    for (int quelle : {1, 2}) {
        Laden();
        // Not 1, because a curve from the X-Y editor loses its label on arrival and there would be
        // nothing left to keep.
        Diagramm2D.DatenArt = 2;
        Kurve(Strecke(30, 10, 10, 90, 90));
        Kurve(Strecke(30, 10, 20, 90, 80));
        Gestaltung2D().SetzeHaken(gst::Kasten::chkEinzelLabelSichtbar, 2, true);
        // Without a visible label at this point, the checks after the hand-over would prove
        // nothing.
        ASSERT_TRUE(Chart().Beschriftung(2).Sichtbar);
        Diagramm2D.DatenQuelle = quelle;
        Diagramm2D.DatenArt = quelle;
        Punkte(Strecke(4, 10, 10, 20, 20));
        // The second set gets number 2, the same as the curve whose label is watched.
        Punkte(Strecke(4, 30, 30, 40, 40));
        ASSERT_EQ(Graph2D.AktPunktsatz, 2);
        EXPECT_TRUE(Chart().Beschriftung(2).Sichtbar) << quelle;
        EXPECT_TRUE(Gestaltung2D().Haken(gst::Kasten::chkEinzelLabelSichtbar, 2)) << quelle;
        EXPECT_TRUE(Chart().Beschriftung(1).Sichtbar) << quelle;
    }
}

// The status text and colour a curve shows under the mouse are its own, not
// those of the curve that used the slot before.
TEST_F(Uebergabe2DTest, AHandedOverCurveHasTheStatusTextAndColourOfItsOwn) {
    struct Fall {
        bool polytrope;
        int datenArt;
        const char* info;
    } faelle[] = {
        {false, 1, "   K.1   vom X-Y-Editor"},
        {false, 2, "   K.1   vom Editor für exp. Daten "},
        {false, 3, "   K.1   vom Fitting"},
        {false, 0, "   K.1"},
        {true, 1, "   K.1   Polytrope"},
    };
    for (const Fall& f : faelle) {
        Laden();
        // What an isotherm drawn into slot 1 and deleted since left behind.
        Graph2D.KurvenInfo[1] = "   K.1    Isotherme T = 300 K";
        // Red differs from the green preset below, so a colour left over from the slot's former
        // curve would show.
        Graph2D.KurvenFarbe[1] = platform::RGB(255, 0, 0);
        Graph2D.FarbVorwahl = platform::RGB(0, 128, 0);
        Diagramm2D.DatenArt = f.datenArt;
        Diagramm.ProzLin.Aktiv = f.polytrope;
        Diagramm.ProzLin.Typ = 6;
        Kurve(Strecke(30, 10, 10, 90, 90));
        // The status text is the legend text with three blanks in front, for the polytrope as
        // well.
        EXPECT_EQ(Graph2D.KurvenInfo[1], f.info) << f.datenArt << f.polytrope;
        EXPECT_EQ(Graph2D.KurvenFarbe[1], platform::RGB(0, 128, 0)) << f.datenArt;
    }
}

TEST_F(Uebergabe2DTest, ThirteenthPointSetIsRefusedAndAnEmptyOneKeepsItsSlot) {
    Diagramm2D.DatenQuelle = 1;
    // Zero points still take slot 1 and write the legend text, with the count shown as "0".
    Punkte(Strecke(0, 0, 0, 0, 0));
    EXPECT_EQ(Graph2D.AnzahlPunktsaetze, 1) << "an empty set keeps its slot";
    EXPECT_EQ(Chart().Reihe(2, 1).Legendentext, "P.1   vom X-Y-Editor ");
    EXPECT_EQ(Gestaltung2D().Text(gst::Feld::lblNumPoints, 1), "0");
    // Together with the empty set these fill slots 1 to 12.
    for (int j = 2; j <= 12; ++j) Punkte(Strecke(j, 10, 10, 20, 20));
    const chart2d::Chartstand vorher = Chart().Stand();
    Punkte(Strecke(40, 10, 10, 20, 20));
    EXPECT_EQ(Boxen(), std::vector<std::string>{"Ausführung nicht möglich"});
    EXPECT_EQ(Graph2D.AnzahlPunktsaetze, 12);
    // The refused set must not become the current one, so the number stays at the last set
    // accepted.
    EXPECT_EQ(Graph2D.AktPunktsatz, 12);
    EXPECT_TRUE(Chart().Stand() == vorher);
}

TEST_F(Uebergabe2DTest, PointSetLaysTheWindowOutFirst) {
    // A place the layout would not choose, so a changed value shows that the layout ran.
    Chart().Legende().Links = 3;
    Punkte(Strecke(2, 10, 10, 20, 20));
    // The legend sits 220 left of the plot area's right edge, the same rule by which a width of
    // 795 gives 575.
    EXPECT_EQ(Chart().Legende().Links, *Chart().Diagrammflaeche().Breite - 220);
}

}  // namespace
}  // namespace qirv
