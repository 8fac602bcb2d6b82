// The design menus: the pages of the design dialog loaded from the chart, and
// the menus that hide the dialog as they open.
#include "diagram2d/designmenue2d.h"

#include <gtest/gtest.h>

#include <cmath>

#include "diagram2d/graph2d.h"
#include "fenster2d_fixture.h"
#include "session/sitzung.h"
#include "support/diagramm2d_fake.h"

namespace qirv {
namespace {

using gst::Element;
using gst::Tabs;
using platform::RGB;

// Runs the menu handlers against a recorder that stands in for the design dialog: gst keeps the
// dialog's state and a log of calls, and the tests read both. Tabs and slot flags count from 0,
// curves and point sets from 1.
class Designmenue : public test::Fenster2DTest {
protected:
    // Marks the slot as taken and raises the count with every call, so a test must not use the
    // same k twice.
    void Kurve(int k, int muster, uint32_t farbe) {
        chart2d::Reihe& r = Chart().Reihe(1, k);
        r.SetzePunktzahl(2);
        r.Linie.Muster = muster;
        r.Linie.Farbe = farbe;
        r.Legendentext = "K." + std::to_string(k) + "   T = 300 K";
        Chart().Beschriftung(k).Text = "Etikett " + std::to_string(k);
        Graph2D.KurveFrei[static_cast<size_t>(k - 1)] = false;
        ++Graph2D.AnzahlKurven;
    }
    test::GestaltungAufnahme gst;
};

TEST_F(Designmenue, OpeningTheDesignMenuHidesTheDialogAndOffersWhatThereIs) {
    gst.speicher.FormGST_Show(2);
    mnuDesign_Click(seite);
    EXPECT_FALSE(gst.speicher.Sichtbar());
    EXPECT_FALSE(seite.Freigegeben("mnuKurvenDesign"));
    EXPECT_FALSE(seite.Freigegeben("mnuPunktDesign"));
    Kurve(4, chart2d::LinieVoll, 0);
    // Raising the count is enough to offer the point design; the test puts no points into the
    // chart's second group.
    Graph2D.AnzahlPunktsaetze = 1;
    mnuDesign_Click(seite);
    EXPECT_TRUE(seite.Freigegeben("mnuKurvenDesign"));
    EXPECT_TRUE(seite.Freigegeben("mnuPunktDesign"));
    gst.speicher.FormGST_Show(5);
    mnuBildSenden_Click();
    EXPECT_FALSE(gst.speicher.Sichtbar());
}

TEST_F(Designmenue, DeleteMenuFollowsTheSlotsAndNeverTakesAllAway) {
    Kurve(3, chart2d::LinieVoll, 0);
    gst.speicher.FormGST_Show(1);
    mnuDelete_Click(seite);
    EXPECT_FALSE(gst.speicher.Sichtbar());
    for (int k = 1; k <= 24; ++k) EXPECT_EQ(seite.Freigegeben("mnuSubDelKurv(" + std::to_string(k) + ")"), k == 3) << k;
    EXPECT_TRUE(seite.Freigegeben("mnuSubDelKurv(0)"));
    // Frees slot 3 directly and leaves AnzahlKurven at 1. The item for the curve goes off, while
    // entry 0 stays on although no slot is taken.
    Graph2D.KurveFrei[2] = true;
    mnuDelete_Click(seite);
    EXPECT_FALSE(seite.Freigegeben("mnuSubDelKurv(3)"));
    EXPECT_TRUE(seite.Freigegeben("mnuSubDelKurv(0)"));
}

TEST_F(Designmenue, GeneralPageLogButtonsOnlyUnswappedFieldsOnlyManual) {
    // Both switches change together, which gives two rounds: unswapped axes with the value fields
    // locked, and swapped axes with them open. The log buttons follow the first value and the text
    // fields the second.
    for (const auto& [getauscht, manuell] : {std::pair{false, false}, {true, true}}) {
        Diagramm.AchsenVertauscht = getauscht;
        gst.speicher.Waehle(gst::Option::optScaling, manuell ? 1 : 0);
        gst.log.clear();
        mnuDesignMore_Click();
        // Showing the page has to be the first logged call, ahead of the settings made on it.
        EXPECT_EQ(gst.log.front(), "FormGST_Show(1)");
        EXPECT_EQ(gst.Freigegeben(Element::cmdXLog, 0), !getauscht);
        EXPECT_EQ(gst.Freigegeben(Element::cmdYLog, 0), !getauscht);
        EXPECT_EQ(gst.speicher.Abbruch(), gst::Schliessknopf::cmdTabsGST_Close);
        const std::string f = manuell ? " frei = 1" : " frei = 0";
        EXPECT_EQ(gst.Mit("txt"), (std::vector<std::string>{"txtXGridValue" + f, "txtYGridValue" + f,
                                                           "txtXTickValue" + f, "txtYTickValue" + f,
                                                           "txtXZiffValue" + f, "txtYZiffValue" + f}));
    }
}

TEST(StilEintrag, LinePatternsToStyleEntries) {
    // Pattern 3 goes to entry 3 and pattern 4 to entry 2, so the entry is not simply the pattern
    // less one. Patterns 5 and 6 have no entry of their own and fall back to 0, as do 0 and 8.
    const std::pair<int, int> faelle[] = {{1, 0}, {2, 1}, {3, 3}, {4, 2}, {5, 0}, {6, 0}, {7, 4}, {0, 0}, {8, 0}};
    for (const auto& [muster, eintrag] : faelle) EXPECT_EQ(StilEintragFuer(muster), eintrag) << muster;
}

TEST_F(Designmenue, CurvePageShowsTheCurvesAsTheChartHasThem) {
    Kurve(5, chart2d::LiniePunktiert, RGB(0, 0, 255));
    Kurve(2, chart2d::LinieVoll, RGB(255, 0, 0));
    mnuKurvenDesign_Click(seite);
    EXPECT_EQ(gst.speicher.Seite(), 2);
    EXPECT_EQ(gst.Liste(gst::Liste::cmbKStil, 2), 1);  // "Kurve normal"
    EXPECT_EQ(gst.Liste(gst::Liste::cmbKStil, 5), 2);  // "Kurve punktiert"
    EXPECT_EQ(gst.Farbe(gst::Farbknopf::cmdKurvenFarbe, 5), RGB(0, 0, 255));
    // Tab 1 belongs to curve 2, the lower of the two; the point-set page opens on the highest set
    // instead.
    EXPECT_EQ(gst.GewaehlterTab(Tabs::tabKurven), 1);
    for (int t = 0; t < 24; ++t) EXPECT_EQ(gst.TabAn(Tabs::tabKurven, t), t == 1 || t == 4) << t;
    EXPECT_EQ(gst.Text(gst::Feld::txtLegend, 5), "K.5   T = 300 K");
    EXPECT_EQ(gst.Text(gst::Feld::txtLabel, 2), "Etikett 2");
    EXPECT_EQ(gst.speicher.Abbruch(), gst::Schliessknopf::cmdKurvenGST_Close);
    // The legend entry of the text menu leads there as well.
    gst.log.clear();
    // Index 5 means the legend, and that text is edited on the curve page, so page 4 must not be
    // shown.
    mnuTextDesign_Click(seite, 5);
    EXPECT_EQ(Auftrag2D.TextAuswahl, 5);
    EXPECT_EQ(gst.speicher.Seite(), 2);
    EXPECT_TRUE(gst.Mit("FormGST_Show(4)").empty());
}

TEST_F(Designmenue, PointSetPageOnTheHighestSetWithPoints) {
    // Points are put straight into the chart without taking a set through NimmPunktsatz, so the
    // checks prove that the page reads the chart and brings flags, menu items and the current set
    // into line with it.
    for (int j : {2, 5}) Chart().Reihe(2, j).SetzePunktzahl(3);
    mnuPunktDesign_Click(seite);
    EXPECT_EQ(gst.speicher.Seite(), 3);
    EXPECT_EQ(gst.GewaehlterTab(Tabs::tabPunkte), 4);
    EXPECT_EQ(Graph2D.AktPunktsatz, 5);
    EXPECT_FALSE(Graph2D.PunktsatzFrei[1]);
    EXPECT_TRUE(seite.Freigegeben("mnuDelPoints"));
    EXPECT_TRUE(seite.Freigegeben("mnuSubDelPointSet(0)"));
    for (int j = 1; j <= 12; ++j)
        EXPECT_EQ(seite.Freigegeben("mnuSubDelPointSet(" + std::to_string(j) + ")"), j == 2 || j == 5) << j;
}

TEST_F(Designmenue, TextPageTakesEachTextFromTheChart) {
    Chart().Kopf().Text = "Isothermen   ";
    Chart().Kopf().Rahmen = chart2d::RahmenNormal;
    Chart().Kopf().Hintergrund = RGB(250, 240, 200);
    Chart().Fuss().Text = "Zusatz";
    Chart().Achse("X").Titel = "v in dm³/mol   ";
    Chart().Achse("Y").Titel = "p in kPa   ";
    // The header and the x title lose their trailing spaces on the way into the field, while the y
    // title keeps its three.
    const struct {
        int index;
        const char* titel;
        const char* text;
        bool rahmen, y;
    } faelle[] = {
        {1, "Kopftext gestalten", "Isothermen", true, false},
        {2, "Zusatztext gestalten", "Zusatz", false, false},
        {3, "x-Achsenbeschriftung gestalten", "v in dm³/mol", false, false},
        {4, "y-Achsenbeschriftung gestalten", "p in kPa   ", false, true},
    };
    for (const auto& f : faelle) {
        mnuTextDesign_Click(seite, f.index);
        EXPECT_EQ(Auftrag2D.TextAuswahl, f.index);
        EXPECT_EQ(gst.speicher.Seite(), 4);
        EXPECT_EQ(gst.Beschriftung(Element::fraSchrift), f.titel);
        EXPECT_EQ(gst.Text(gst::Feld::schrift, 0), f.text) << f.index;
        EXPECT_EQ(gst.speicher.FokusFeld(), std::pair(gst::Feld::schrift, 0));
        // Entries 1 and 2 are the header and the footer, whose place, background and frame can be
        // set. For the axis titles these controls are locked, and the orientation controls are
        // open just for entry 4, the y title.
        const bool feld = f.index <= 2;
        EXPECT_EQ(gst.Freigegeben(Element::VScroll1, 0), feld) << f.index;
        EXPECT_EQ(gst.Freigegeben(Element::cmdSchriftHFarbe, 0), feld) << f.index;
        EXPECT_EQ(gst.Freigegeben(Element::chkTextFrame, 0), feld) << f.index;
        EXPECT_EQ(gst.Freigegeben(Element::optOrientYAxText, 1), f.y) << f.index;
        EXPECT_EQ(gst.Freigegeben(Element::fraYZiff, 0), f.y) << f.index;
        if (feld) {
            EXPECT_EQ(gst.Haken(gst::Kasten::chkTextFrame, 0), f.rahmen) << f.index;
        }
    }
    // The header's place and colour; ticking the frame for the header left the footer alone.
    mnuTextDesign_Click(seite, 1);
    EXPECT_EQ(gst.Schieber(gst::Schieber::VScroll1, 0), 5);
    // The test sets no left position for the header, so the expected value comes from the chart's
    // computed layout, rounded to a whole number for the slider.
    EXPECT_EQ(gst.Schieber(gst::Schieber::HScroll1, 0),
              static_cast<int>(std::lround(Chart().Aufteilung().Kopf->Links)));
    EXPECT_EQ(gst.Farbe(gst::Farbknopf::cmdSchriftHFarbe, 0), RGB(250, 240, 200));
    EXPECT_EQ(Chart().Fuss().Rahmen, chart2d::OhneRahmen);
    mnuAddText_Click(seite);
    EXPECT_EQ(Auftrag2D.TextAuswahl, 2);
    EXPECT_EQ(gst.Text(gst::Feld::schrift, 0), "Zusatz");
}

}  // namespace
}  // namespace qirv
