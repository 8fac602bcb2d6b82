// Colours, frame, margins and the curve and point-set styles of the design
// dialog, on the store with a window stand-in and a scripted colour dialog.
#include "diagram2d/farbgestaltung2d.h"

#include <gtest/gtest.h>

#include "diagram2d/gestaltung2d.h"
#include "fenster2d_fixture.h"

namespace qirv {
namespace {

using namespace gst;
using platform::RGB;

// The fixture offers two views of one design dialog: d is the interface the click handlers
// receive, and speicher() is the same object as the store, which is needed to read a bar's range.
// The window itself comes from the base class, whose SetUp loads it before a test body runs.
class Farbgestaltung : public test::Fenster2DTest {
protected:
    // Bound while the fixture is constructed, before SetUp loads the window, so the tests rely on
    // the load keeping this same dialog object.
    Gestaltungsdialog& d = Gestaltung2D();
    // The cast is not checked at run time: it holds only while Gestaltung2D() hands out a
    // GestaltungsSpeicher, so a test in this fixture must not put another kind of dialog in its
    // place.
    GestaltungsSpeicher& speicher() { return static_cast<GestaltungsSpeicher&>(d); }
};

// The black preset runs first because a fresh load can already show a plot area of 251 and white
// borders; starting from black, the values expected below have to come from the grey preset.
TEST_F(Farbgestaltung, PlotAreaGreyPresetIsTheStandardLook) {
    cmdFullBlack_Click(Chart(), d);
    cmdPlotAreaColGrey_Click(Chart(), d);
    EXPECT_EQ(Chart().Zeichenflaeche().Hintergrund, RGB(251, 251, 251));
    EXPECT_EQ(Farben2D.FarbeZeichenflaeche, RGB(251, 251, 251));
    EXPECT_EQ(d.Farbe(Farbknopf::cmdColorPlotArea, 0), RGB(251, 251, 251));
    EXPECT_EQ(Chart().Chart().Hintergrund, RGB(255, 255, 255));
    EXPECT_EQ(Chart().Diagrammflaeche().Hintergrund, RGB(255, 255, 255));
    // 0u is black, the packed value of RGB(0, 0, 0).
    EXPECT_EQ(Chart().Diagrammflaeche().Vordergrund, 0u);
    EXPECT_EQ(Chart().Achse("X").Gitterfarbe, 0u);
    EXPECT_EQ(Chart().Achse("Y").Gitterfarbe, 0u);
    EXPECT_TRUE(Chart().Zeichenflaeche().Gerahmt);
    EXPECT_EQ(Chart().Legende().Textfarbe, 0u);
    EXPECT_EQ(Chart().Legende().Hintergrund, RGB(255, 255, 255));
    EXPECT_EQ(d.Farbe(Farbknopf::cmdLegBColor, 0), RGB(255, 255, 255));
    EXPECT_EQ(d.Farbe(Farbknopf::cmdRandCol_out, 0), RGB(255, 255, 255));
    EXPECT_EQ(d.Farbe(Farbknopf::cmdRandCol_in, 0), RGB(255, 255, 255));
}

// Black overrides the chart's grid pattern with dots but not the choice in the dialog. By the time
// white is clicked the chart holds only dots, so the solid pattern must come from the option
// chosen here.
TEST_F(Farbgestaltung, BlackSheetDotsTheGridAndWhiteSheetRestoresThePatternChosen) {
    d.Waehle(Option::opt2Gitter, 1);  // solid
    d.Waehle(Option::opt1Gitter, 3);
    // Marker colours that neither preset uses, so a preset that repaints a button face is noticed.
    d.SetzeFarbe(Farbknopf::cmdGitterFarbe, 0, RGB(1, 2, 3));
    d.SetzeFarbe(Farbknopf::cmdDiaAxColor, 0, RGB(4, 5, 6));
    // The frame is switched off by hand to tell the presets apart: black leaves it off, white
    // turns it on again.
    Chart().Zeichenflaeche().Gerahmt = false;
    cmdFullBlack_Click(Chart(), d);
    for (const char* a : {"X", "Y"}) {
        EXPECT_EQ(Chart().Achse(a).Gittermuster, chart2d::LiniePunktiert) << a;
        EXPECT_EQ(Chart().Achse(a).Gitterfarbe, RGB(255, 255, 255)) << a;
    }
    EXPECT_EQ(Chart().Diagrammflaeche().Vordergrund, RGB(255, 255, 255));
    EXPECT_EQ(Chart().Zeichenflaeche().Hintergrund, 0u);
    EXPECT_EQ(Chart().Kopf().Textfarbe, RGB(255, 255, 255));
    EXPECT_EQ(Chart().Fuss().Hintergrund, 0u);
    // The colour variables do follow the black preset, although the button faces do not, so face
    // and variable differ until something sets them again.
    EXPECT_EQ(Farben2D.FarbeGitter, RGB(255, 255, 255));
    EXPECT_EQ(Farben2D.FarbeAchsen, RGB(255, 255, 255));
    // The axis and grid buttons keep their faces.
    EXPECT_EQ(d.Farbe(Farbknopf::cmdGitterFarbe, 0), RGB(1, 2, 3));
    EXPECT_EQ(d.Farbe(Farbknopf::cmdDiaAxColor, 0), RGB(4, 5, 6));
    EXPECT_FALSE(Chart().Zeichenflaeche().Gerahmt);

    cmdFullWhite_Click(Chart(), d);
    EXPECT_EQ(Chart().Achse("X").Gittermuster, chart2d::LinieVoll);
    EXPECT_EQ(Chart().Achse("Y").Gittermuster, chart2d::LinieVoll);
    // White resets the grid button to black but leaves the axis button at its marker colour; the
    // two are not treated alike.
    EXPECT_EQ(d.Farbe(Farbknopf::cmdGitterFarbe, 0), 0u);
    EXPECT_EQ(d.Farbe(Farbknopf::cmdDiaAxColor, 0), RGB(4, 5, 6));
    EXPECT_TRUE(Chart().Zeichenflaeche().Gerahmt);
}

// Grid colour, pattern and frame get unusual values first, so that any write to them by the grey
// border preset would show.
TEST_F(Farbgestaltung, GreyBorderLeavesTheGridAndFrame) {
    Chart().Achse("X").Gitterfarbe = RGB(9, 9, 9);
    Chart().Achse("X").Gittermuster = chart2d::LinieVoll;
    Chart().Chart().Rahmen = chart2d::Doppelleiste;
    cmdRandColGrau_Click(Chart(), d);
    EXPECT_EQ(Chart().Chart().Hintergrund, RGB(245, 245, 245));
    EXPECT_EQ(Chart().Diagrammflaeche().Hintergrund, RGB(245, 245, 245));
    EXPECT_EQ(Chart().Kopf().Hintergrund, RGB(245, 245, 245));
    // The load gave the plot area 251, so white here is the work of the preset and not a leftover.
    EXPECT_EQ(Chart().Zeichenflaeche().Hintergrund, RGB(255, 255, 255));
    EXPECT_EQ(Farben2D.FarbeAussenrand, RGB(245, 245, 245));
    EXPECT_EQ(Farben2D.FarbeInnenrand, RGB(245, 245, 245));
    EXPECT_EQ(Chart().Achse("X").Gitterfarbe, RGB(9, 9, 9));
    EXPECT_EQ(Chart().Achse("X").Gittermuster, chart2d::LinieVoll);
    EXPECT_EQ(Chart().Chart().Rahmen, chart2d::Doppelleiste);
}

// One row describes a button by its handler, its face, a reader for the chart colour and the field
// of Farben2D behind it. After an accepted choice these three places must agree; after a cancel
// they must keep their own earlier values.
TEST_F(Farbgestaltung, ColourButtonsApplyTheChoiceAndACancelChangesNothing) {
    struct Fall {
        void (*handler)(chart2d::Modell&, Gestaltungsdialog&);
        Farbknopf knopf;
        // A plain function pointer is enough because the lambdas below capture nothing.
        uint32_t (*chart)(chart2d::Modell&);
        uint32_t Chartfarben::*variable;
    };
    // The grid row reads only the Y axis; the X axis is checked once after the loop.
    const Fall faelle[] = {
        {cmdDiaAxColor_Click, Farbknopf::cmdDiaAxColor, [](chart2d::Modell& m) { return m.Diagrammflaeche().Vordergrund; },
         &Chartfarben::FarbeAchsen},
        {cmdGitterFarbe_Click, Farbknopf::cmdGitterFarbe, [](chart2d::Modell& m) { return m.Achse("Y").Gitterfarbe; },
         &Chartfarben::FarbeGitter},
        {cmdColorPlotArea_Click, Farbknopf::cmdColorPlotArea,
         [](chart2d::Modell& m) { return m.Zeichenflaeche().Hintergrund; }, &Chartfarben::FarbeZeichenflaeche},
        {cmdRandCol_out_Click, Farbknopf::cmdRandCol_out, [](chart2d::Modell& m) { return m.Chart().Hintergrund; },
         &Chartfarben::FarbeAussenrand},
        {cmdRandCol_in_Click, Farbknopf::cmdRandCol_in, [](chart2d::Modell& m) { return m.Diagrammflaeche().Hintergrund; },
         &Chartfarben::FarbeInnenrand},
    };
    for (const Fall& f : faelle) {
        // The plot-area button's start face is grey 240, not the chart's colour.
        const uint32_t vorher = f.chart(Chart());
        const uint32_t gesicht = d.Farbe(f.knopf, 0);
        const uint32_t variable = Farben2D.*f.variable;
        // An empty optional scripts a cancelled colour dialog. The cancel comes before the
        // accepted choice, while the three places still hold their old and possibly different
        // values.
        svc.colorDialog.answers = {std::nullopt};
        f.handler(Chart(), d);
        EXPECT_EQ(f.chart(Chart()), vorher) << Name(f.knopf, 0);
        EXPECT_EQ(d.Farbe(f.knopf, 0), gesicht) << Name(f.knopf, 0);
        EXPECT_EQ(Farben2D.*f.variable, variable) << Name(f.knopf, 0);
        svc.colorDialog.answers = {RGB(10, 20, 30)};
        f.handler(Chart(), d);
        EXPECT_EQ(f.chart(Chart()), RGB(10, 20, 30)) << Name(f.knopf, 0);
        EXPECT_EQ(d.Farbe(f.knopf, 0), RGB(10, 20, 30)) << Name(f.knopf, 0);
        EXPECT_EQ(Farben2D.*f.variable, RGB(10, 20, 30)) << Name(f.knopf, 0);
    }
    EXPECT_EQ(Chart().Achse("X").Gitterfarbe, RGB(10, 20, 30));
}

// The option index is not the frame code: option 2 gives 4 and option 3 gives 9. Option 0 stands
// last so that the width controls are seen going from enabled back to disabled.
TEST_F(Farbgestaltung, FrameTypesAndWidth) {
    const std::pair<int, int> codes[] = {{1, 1}, {2, 4}, {3, 9}, {0, 0}};
    for (const auto& [wahl, code] : codes) {
        d.Waehle(Option::optFrameType, wahl);
        EXPECT_EQ(Chart().Chart().Rahmen, code) << wahl;
        EXPECT_EQ(d.Freigegeben(Element::UpDownRBreite, 0), code != 0) << wahl;
        EXPECT_EQ(d.Freigegeben(Element::labRBreite, 0), code != 0) << wahl;
    }
    // The loop ended on option 0, so the width reaches the chart even without a frame, and
    // choosing a frame type afterwards keeps it.
    d.SetzeText(Feld::labRBreite, 0, "7");
    EXPECT_EQ(Chart().Chart().Rahmenbreite, 7);
    d.Waehle(Option::optFrameType, 2);
    EXPECT_EQ(Chart().Chart().Rahmenbreite, 7);
    d.SetzeHaken(Kasten::chkDiaFrame, 0, false);
    EXPECT_FALSE(Chart().Zeichenflaeche().Gerahmt);
}

// A bar starts with a wide range and gets its real one in the first change. The 10 set here is
// taken as a change, the range becomes 30 to 120, and the value is lifted to 30.
TEST_F(Farbgestaltung, MarginBarsTakeTheirRangeAtTheFirstChangeAndAutomaticResetsAllFour) {
    d.SetzeHaken(Kasten::chkAutoRand, 0, false);
    EXPECT_TRUE(d.Freigegeben(Element::frRandBreite, 0));
    EXPECT_EQ(speicher().SchieberBereich(Schieber::scrHU, 0).Max, 32767);
    d.SetzeSchieber(Schieber::scrHU, 0, 10);
    const auto b = speicher().SchieberBereich(Schieber::scrHU, 0);
    EXPECT_EQ(b.Min, 30);
    EXPECT_EQ(b.Max, 120);
    EXPECT_EQ(b.Schritt, 3);
    EXPECT_EQ(d.Schieber(Schieber::scrHU, 0), 30);
    EXPECT_EQ(Chart().Zeichenflaeche().Raender[chart2d::RandUnten], (chart2d::Rand{30, false}));
    // A value beyond the range is ignored rather than cut to the limit: 121 leaves the bar at 30,
    // not at 120.
    d.SetzeSchieber(Schieber::scrHU, 0, 121);  // outside now
    EXPECT_EQ(d.Schieber(Schieber::scrHU, 0), 30);
    d.SetzeSchieber(Schieber::scrHL, 0, 50);
    d.SetzeSchieber(Schieber::scrHR, 0, 60);
    d.SetzeSchieber(Schieber::scrHO, 0, 70);
    // The bars have ranges of their own, with upper limits of 120 for scrHU, 100 for scrHO and 200
    // for scrHL.
    EXPECT_EQ(speicher().SchieberBereich(Schieber::scrHO, 0).Max, 100);
    EXPECT_EQ(speicher().SchieberBereich(Schieber::scrHL, 0).Max, 200);
    for (const auto& r : Chart().Zeichenflaeche().Raender) EXPECT_FALSE(r.Automatisch);
    d.SetzeHaken(Kasten::chkAutoRand, 0, true);
    EXPECT_FALSE(d.Freigegeben(Element::frRandBreite, 0));
    for (const auto& r : Chart().Zeichenflaeche().Raender) EXPECT_TRUE(r.Automatisch);
    // Unchecking keeps them automatic until a bar moves.
    d.SetzeHaken(Kasten::chkAutoRand, 0, false);
    for (const auto& r : Chart().Zeichenflaeche().Raender) EXPECT_TRUE(r.Automatisch);
}

TEST_F(Farbgestaltung, CurveStylesSetPatternAndSymbolSizesFromTheirLabels) {
    // Pairs of line pattern and symbol form, indexed by the list entry: entry 2 gives pattern 4
    // and form 1. Entry 0 is run again at the end to show that its symbol form 2 comes back after
    // entries with form 1.
    const std::pair<int, int> stile[] = {{1, 2}, {2, 1}, {4, 1}, {3, 1}, {7, 1}};
    for (int e : {0, 1, 2, 3, 4, 0}) {
        d.SetzeListe(Liste::cmbKStil, 3, e);
        EXPECT_EQ(Chart().Reihe(1, 3).Linie.Muster, stile[e].first) << e;
        EXPECT_EQ(Chart().Reihe(1, 3).Symbol.Form, stile[e].second) << e;
    }
    d.SetzeText(Feld::Label39, 3, "4");
    EXPECT_EQ(Chart().Reihe(1, 3).Linie.Breite, 4);
    d.SetzeText(Feld::Label56, 2, "13");
    EXPECT_EQ(Chart().Reihe(2, 2).Symbol.Groesse, 13);
    d.SetzeListe(Liste::cmbPunktStil, 2, 12);  // "Punkte verstecken": the set stays
    EXPECT_EQ(Chart().Reihe(2, 2).Symbol.Form, chart2d::SymbolKeins);
    // The reader accepts the leading blank, rounds instead of cutting off (2.6 becomes 3), and
    // turns text that is no number into 0.
    EXPECT_EQ(UpDownWert(" 2.6"), 3);
    EXPECT_EQ(UpDownWert("x"), 0);
}

TEST_F(Farbgestaltung, ColourOnAFreeSlotIsThePresetOnAUsedSlotOnlyThatCurve) {
    // KurveFrei counts from 0 while series, buttons and KurvenFarbe count from 1, so index 1 is
    // slot 2.
    Graph2D.KurveFrei[1] = false;  // slot 2 used
    Graph2D.FarbVorwahl = RGB(1, 1, 1);
    seite.SetzeFarbe("txtFarbeStatusbar2", RGB(1, 1, 1));
    svc.colorDialog.answers = {RGB(200, 0, 0)};
    cmdKurvenFarbe_Click(seite, d, 2);
    EXPECT_EQ(Chart().Reihe(1, 2).Linie.Farbe, RGB(200, 0, 0));
    EXPECT_EQ(Chart().Reihe(1, 2).Symbol.Farbe, RGB(200, 0, 0));
    EXPECT_EQ(Graph2D.KurvenFarbe[2], RGB(200, 0, 0));
    EXPECT_EQ(Graph2D.FarbVorwahl, RGB(1, 1, 1));
    EXPECT_EQ(seite.Farbe("txtFarbeStatusbar2"), RGB(1, 1, 1));
    EXPECT_NE(d.Farbe(Farbknopf::cmdKurvenFarbe, 5), RGB(200, 0, 0));

    svc.colorDialog.answers = {RGB(0, 99, 0)};
    cmdKurvenFarbe_Click(seite, d, 7);
    EXPECT_EQ(Graph2D.FarbVorwahl, RGB(0, 99, 0));
    EXPECT_EQ(Graph2D.KurvenFarbe[7], RGB(0, 99, 0));
    EXPECT_EQ(seite.Farbe("txtFarbeStatusbar2"), RGB(0, 99, 0));
    // Two truth values are compared: the face must be the new colour exactly when the slot is not
    // the used one, so a repainted slot 2 fails just as a missed free slot does.
    for (int k = 1; k <= MaxKurven; ++k)
        EXPECT_EQ(d.Farbe(Farbknopf::cmdKurvenFarbe, k) == RGB(0, 99, 0), k != 2) << k;

    svc.colorDialog.answers = {RGB(0, 0, 77)};
    // The point set does not touch the preset, unlike a curve colour chosen on a free slot.
    cmdPunktFarbe_Click(seite, d, 4);
    EXPECT_EQ(Chart().Reihe(2, 4).Symbol.Farbe, RGB(0, 0, 77));
    EXPECT_EQ(Graph2D.PunktsatzFarbe[4], RGB(0, 0, 77));
    EXPECT_EQ(d.Farbe(Farbknopf::cmdPunktFarbe, 4), RGB(0, 0, 77));
    EXPECT_EQ(Graph2D.FarbVorwahl, RGB(0, 99, 0));

    // Cancelled: nothing.
    const uint32_t linie = Chart().Reihe(1, 7).Linie.Farbe;
    // Two entries, one for each of the two handlers called next.
    svc.colorDialog.answers = {std::nullopt, std::nullopt};
    cmdKurvenFarbe_Click(seite, d, 7);
    cmdPunktFarbe_Click(seite, d, 4);
    EXPECT_EQ(Chart().Reihe(1, 7).Linie.Farbe, linie);
    EXPECT_EQ(Chart().Reihe(2, 4).Symbol.Farbe, RGB(0, 0, 77));
    EXPECT_EQ(Graph2D.FarbVorwahl, RGB(0, 99, 0));
}

}  // namespace
}  // namespace qirv
