// The 2D diagram window's load, activation, layout and closing, and its axis
// range, without a window.
#include "diagram2d/fenster2d.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "session/fensterpos.h"
#include "session/sitzung.h"
#include "core/state.h"
#include "curves/engine/kurvenwerte.h"
#include "curves/zentrale2d.h"
#include "diagram2d/gestaltung2d.h"
#include "diagram2d/kurvenslots.h"
#include "diagram2d/zeichnen2d.h"
#include "fenster2d_fixture.h"
#include "support/diagramm2d_fake.h"
#include "support/kurvenfenster_fake.h"

namespace qirv {
namespace {

using platform::RGB;
using platform::TwipsRect;
using test::Strecke;

// The preset colour a load falls back on when none has been chosen; lines, symbols and marking
// labels are expected in it.
constexpr uint32_t Gruen = RGB(0, 128, 0);

// The base SetUp already loads the window, and the load copies the titles into the chart. They are
// therefore set before the base call; set afterwards, they would appear only at the next load.
class Laden2D : public test::Fenster2DTest {
protected:
    void SetUp() override {
        Diagramm2D.Titel = "Isothermen p-v";
        Diagramm2D.TitelX = "v / (m^3/kmol)";
        Diagramm2D.TitelY = "p / kPa";
        test::Fenster2DTest::SetUp();
    }
};

// The slots and modes live in globals that outlive a window, so the load has to reset them itself.
// The test fills them, loads again and then checks globals, series, menu items and labels.
TEST_F(Laden2D, EveryLoadStartsFromAnEmptyDiagram) {
    // A diagram in use: curves, a point set, modes of markings and process lines.
    for (int i = 0; i < 5; ++i) cmdDraw_Click(seite);
    NimmPunktsatz();
    Kurven.KonnodeModus = true;
    Diagramm.AchsenVertauscht = true;
    Diagramm.ProzLin.Aktiv = Diagramm.ProzLin.Hetero = true;
    Diagramm.ProzLin.Werte[0] = 5;
    Graph2D.FitGraph = true;
    Laden();

    const Slots2D& g = Graph2D;
    EXPECT_EQ(g.AnzahlKurven, 0);
    EXPECT_EQ(g.AnzahlPunktsaetze, 0);
    EXPECT_TRUE(std::all_of(g.KurveFrei.begin(), g.KurveFrei.end(), [](bool f) { return f; }));
    EXPECT_TRUE(std::all_of(g.PunktsatzFrei.begin(), g.PunktsatzFrei.end(), [](bool f) { return f; }));
    EXPECT_FALSE(Kurven.KonnodeModus);
    EXPECT_FALSE(Diagramm.AchsenVertauscht);
    EXPECT_FALSE(Diagramm.ProzLin.Aktiv);
    EXPECT_FALSE(Diagramm.ProzLin.Hetero);
    EXPECT_EQ(Diagramm.ProzLin.Werte[0], 0);
    EXPECT_FALSE(g.FitGraph);

    // Group 1 holds the 24 curve slots. The delete item of an empty slot stays visible but
    // disabled.
    for (int k = 1; k <= 24; ++k) {
        const chart2d::Reihe& r = Chart().Reihe(1, k);
        EXPECT_EQ(r.Punktzahl(), 0) << k;
        EXPECT_EQ(r.Legendentext, "") << k;
        EXPECT_EQ(r.Linie, (chart2d::Linienstil{chart2d::LinieVoll, Gruen, 1})) << k;
        EXPECT_EQ(r.Symbol, (chart2d::Symbolstil{chart2d::SymbolKeins, Gruen, 1})) << k;
        EXPECT_TRUE(seite.Sichtbar("mnuSubDelKurv(" + std::to_string(k) + ")"));
        EXPECT_FALSE(seite.Freigegeben("mnuSubDelKurv(" + std::to_string(k) + ")"));
        const chart2d::Beschriftung& b = Chart().Beschriftung(k);
        EXPECT_FALSE(b.AnKoordinate);
        // The label is tied to its series by number, not to a coordinate.
        EXPECT_EQ(b.Reihennummer, k);
        EXPECT_EQ(b.Schrift, (platform::FontSpec{"ARIAL", 9, false}));
        EXPECT_TRUE(b.Sichtbar) << "the label's check box in the dialog is ticked";
        // Numbers are written with a leading blank in the place of a sign, so slot 1 reads \" 1\".
        EXPECT_EQ(Gestaltung2D().Text(gst::Feld::txtLabel, k), " " + std::to_string(k));
    }
    // The loop runs past the 24 curve slots because group 1 also holds helper series, such as 25
    // for the axis range and 29 and 30 for limit lines. Series 16 to 24 are curve slots too, yet
    // they start hidden.
    for (int k = 1; k <= 39; ++k)
        EXPECT_EQ(Chart().Reihe(1, k).Anzeige, k <= 15 ? chart2d::Gezeigt : chart2d::Verborgen) << k;
    // The labels beyond the curve slots belong to markings: hidden at first, bold italic and in
    // the preset colour.
    for (int k = 25; k <= 39; ++k) {
        const chart2d::Beschriftung& b = Chart().Beschriftung(k);
        EXPECT_FALSE(b.Sichtbar);
        EXPECT_EQ(b.Textfarbe, Gruen);
        EXPECT_TRUE(b.Schrift.bold && b.Schrift.italic);
    }
    // The symbol codes have gaps (7, 8 and 13 are left out), so they cannot be computed from the
    // slot. The array counts from 0 and the slots from 1, hence j - 1.
    const int symbole[] = {2, 3, 4, 5, 6, 9, 10, 11, 12, 14, 15, 16};
    for (int j = 1; j <= 12; ++j) {
        const chart2d::Reihe& r = Chart().Reihe(2, j);
        EXPECT_EQ(r.Punktzahl(), 0);
        // Point sets show symbols only; the line pattern is none so that their points are not
        // joined.
        EXPECT_EQ(r.Linie.Muster, chart2d::LinieKeine);
        EXPECT_EQ(r.Symbol.Groesse, 6);
        EXPECT_EQ(r.Symbol.Form, symbole[j - 1]) << j;
        EXPECT_FALSE(seite.Freigegeben("mnuSubDelPointSet(" + std::to_string(j) + ")"));
    }
    for (const char* m : {"mnuDelKurv", "mnuSubDelKurv(0)", "mnuDelPoints", "mnuDelLabels",
                          "mnuDelMarkTP", "mnuDelMarkLabels", "mnuDelCritPointEx", "mnuDelCritPointCalc",
                          "mnuMarkHalbierende", "mnuMarkB"})
        EXPECT_FALSE(seite.Freigegeben(m)) << m;
    for (const char* l : {"lblMausPosZ1", "lblMausPosZ", "lblMausPosX", "lblMausPosY", "lblMausPosNr", "lblMausPosCol"})
        EXPECT_FALSE(seite.Sichtbar(l)) << l;
    EXPECT_EQ(Chart().Kopf().Text, "Isothermen p-v");
    EXPECT_EQ(Chart().Achse("X").Titel, "v / (m^3/kmol)");
    EXPECT_EQ(Chart().Achse("Y").Titel, "p / kPa");
    EXPECT_EQ(Chart().Achse("Y").Titelrichtung, chart2d::Senkrecht);
    EXPECT_FALSE(Chart().Achse("Y2").Sichtbar);
    EXPECT_EQ(seite.Tipp("cmdChangeXY"), " vertauscht x- und y-Achse ");
}

// The input button appears only for kinds 1 to 3, and of the kinds tried only 7 disables drawing.
// The kind is set before the load because the buttons are set up there.
TEST_F(Laden2D, ButtonsFollowTheCurveKind) {
    for (int art : {0, 1, 2, 3, 5, 6, 7}) {
        Diagramm2D.KurvenArt = art;
        Laden();
        EXPECT_EQ(seite.Sichtbar("cmdZInput"), art >= 1 && art <= 3) << art;
        EXPECT_EQ(seite.Freigegeben("cmdDraw"), art != 7) << art;
    }
}

// The chart is 100 twips narrower than the window and 880 lower: 15000 by 9400 gives 14900 by
// 8520. The legend starts 220 left of the chart area's width, so 795 gives 575 and 366 gives 146.
TEST_F(Laden2D, GeometryOfWindowChartAreaAndLegend) {
    struct Fall {
        bool daten;
        TwipsRect fenster;
        TwipsRect chart;
        // Expected width and height of the chart area, then the left and top of the legend.
        int flB, flH, legL, legO;
    } faelle[] = {
        {false, {7000, 480, 15000, 9400}, {0, 320, 14900, 8520}, 795, 483, 575, 97},
        {true, {16000, 800, 6960, 5300}, {0, 320, 6860, 4420}, 366, 250, 146, 50},
    };
    for (const Fall& f : faelle) {
        // The flag selects which of the two stored window places the load uses, so it must be set
        // first.
        Diagramm2D.DatenDiagramm = f.daten;
        Laden();
        const TwipsRect l = seite.FensterLage();
        // std::tie needs lvalues, which is why the rectangles are kept in locals before their
        // fields are compared.
        EXPECT_EQ(std::tie(l.Left, l.Top, l.Width, l.Height),
                  std::tie(f.fenster.Left, f.fenster.Top, f.fenster.Width, f.fenster.Height));
        const TwipsRect c = seite.Lage("Chart2D1");
        EXPECT_EQ(std::tie(c.Left, c.Top, c.Width, c.Height),
                  std::tie(f.chart.Left, f.chart.Top, f.chart.Width, f.chart.Height));
        const chart2d::Diagrammflaeche& df = Chart().Diagrammflaeche();
        EXPECT_EQ(df.Links, 5);
        EXPECT_EQ(df.Oben, 16);
        EXPECT_EQ(df.Breite, f.flB);
        EXPECT_EQ(df.Hoehe, f.flH);
        EXPECT_EQ(Chart().Legende().Links, f.legL);
        EXPECT_EQ(Chart().Legende().Oben, f.legO);
        // The dialog's bars mirror the legend position, so a load has to set both or the next move
        // of a bar would start from the wrong place.
        EXPECT_EQ(Gestaltung2D().Schieber(gst::Schieber::scrLegH, 0), f.legL);
        EXPECT_EQ(Gestaltung2D().Schieber(gst::Schieber::scrlegV, 0), f.legO);
        // The footer sits 30 above the lower end of the chart area's height, at 453 for a height
        // of 483.
        EXPECT_EQ(Chart().Fuss().Oben, f.flH - 30);
        const TwipsRect farbfeld = seite.Lage("txtFarbeStatusbar2");
        EXPECT_EQ(farbfeld.Top, seite.Lage("StatusBar2").Top + 40);
        EXPECT_EQ(farbfeld.Left, 20);
        EXPECT_EQ(seite.Lage("StatusBar2").Height, 300);
    }
    // The legend where the last window left it.
    Diagramm.LegendePosH = 300;
    Diagramm.LegendePosV = 44;
    Diagramm2D.DatenDiagramm = false;
    Laden();
    // A stored position takes precedence over the computed one, which would be 575 and 97 for this
    // window.
    EXPECT_EQ(Chart().Legende().Links, 300);
    EXPECT_EQ(Chart().Legende().Oben, 44);
}

// The limit lies exactly at 800: a width of 799 still gets the small sizes 10 and 9, 800 gets 11
// and 10.
TEST_F(Laden2D, FontSizesFollowTheScreenWidth) {
    // The first entry fixes the tuple type and the second is converted to it, so the sizes are
    // written as doubles.
    for (const auto& [breite, achse, marke] : {std::tuple{799, 10.0, 9.0}, {800, 11.0, 10.0}}) {
        seite.bildschirm = breite;
        Laden();
        EXPECT_EQ(Chart().Achse("X").Zahlenschrift, (platform::FontSpec{"ARIAL", achse})) << breite;
        EXPECT_EQ(Chart().Achse("X").Titelschrift.size, achse);
        EXPECT_EQ(Chart().Achse("Y").Titelschrift.size, achse);
        EXPECT_EQ(Chart().Achse("Y").Zahlenschrift.name, "ARIAL");
        EXPECT_EQ(Chart().Kopf().Schrift.size, achse);
        EXPECT_EQ(Chart().Fuss().Schrift.size, achse);
        EXPECT_FALSE(Chart().Kopf().Schrift.bold);
        EXPECT_EQ(Chart().Beschriftung(30).Schrift.size, marke);
        // The legend font does not depend on the screen width.
        EXPECT_EQ(Chart().Legende().Schrift, (platform::FontSpec{"ARIAL", 8}));
    }
}

// The load keeps a preset colour that is already set and spreads it over curve slots, point-set
// buttons, marking labels and the preset button itself; green is only the start value.
TEST_F(Laden2D, PresetColourStaysOnceChosenAndColoursAllSlots) {
    const uint32_t blau = RGB(0, 0, 255);
    Graph2D.FarbVorwahl = blau;
    Laden();
    EXPECT_EQ(Graph2D.FarbVorwahl, blau);
    for (int k = 1; k <= 24; ++k) {
        EXPECT_EQ(Chart().Reihe(1, k).Linie.Farbe, blau);
        EXPECT_EQ(Gestaltung2D().Farbe(gst::Farbknopf::cmdKurvenFarbe, k), blau);
    }
    for (int j = 1; j <= 12; ++j) EXPECT_EQ(Gestaltung2D().Farbe(gst::Farbknopf::cmdPunktFarbe, j), blau);
    EXPECT_EQ(Chart().Beschriftung(33).Textfarbe, blau);
    EXPECT_EQ(seite.Farbe("cmdFarbVorwahl"), blau);
}

TEST_F(Laden2D, FirstWindowOfTheRunSetsTheColoursLaterOnesApplyTheChosen) {
    // SetUp loaded the first window of the run.
    EXPECT_FALSE(Hinweis.Graph2DErstStart);
    // A reference, not a copy, so it shows the current colours, also after the assignment further
    // down.
    const Chartfarben& f = Farben2D;
    EXPECT_EQ(f.FarbeZeichenflaeche, RGB(251, 251, 251));
    EXPECT_EQ(Chart().Zeichenflaeche().Hintergrund, RGB(251, 251, 251));
    EXPECT_EQ(f.FarbeAussenrand, RGB(255, 255, 255));
    EXPECT_EQ(f.FarbeInnenrand2, RGB(255, 255, 255));
    EXPECT_EQ(f.FarbeLegendeSchrift, 0u);
    EXPECT_EQ(f.FarbeGitter, 0u);
    // The plot-area button starts with a face of its own, 240, although the chart shows 251. Only
    // a later load gives the button the chosen colour.
    EXPECT_EQ(Gestaltung2D().Farbe(gst::Farbknopf::cmdColorPlotArea, 0), RGB(240, 240, 240));

    // Colours chosen in the design dialog of that window ...
    Farben2D = {RGB(1, 1, 1), RGB(2, 2, 2), RGB(3, 3, 3), RGB(4, 4, 4), RGB(5, 5, 5),
                RGB(6, 6, 6), RGB(7, 7, 7), RGB(8, 8, 8), {}};
    // The eight colours differ from one another, so a field applied to the wrong part of the chart
    // shows up by its number. Colour 2, for instance, has to reach the chart, header and footer
    // backgrounds.
    Laden();
    // ... are those of the next one.
    const chart2d::Modell& m = Chart();
    EXPECT_EQ(m.Zeichenflaeche().Hintergrund, RGB(1, 1, 1));
    EXPECT_EQ(m.Chart().Hintergrund, RGB(2, 2, 2));
    EXPECT_EQ(m.Kopf().Hintergrund, RGB(2, 2, 2));
    EXPECT_EQ(m.Fuss().Hintergrund, RGB(2, 2, 2));
    EXPECT_EQ(m.Diagrammflaeche().Hintergrund, RGB(3, 3, 3));
    // One variable feeds several places: the header text, the footer text and both grids share
    // colour 5.
    EXPECT_EQ(m.Kopf().Textfarbe, RGB(5, 5, 5));
    EXPECT_EQ(m.Fuss().Textfarbe, RGB(5, 5, 5));
    EXPECT_EQ(m.Achse("X").Gitterfarbe, RGB(5, 5, 5));
    EXPECT_EQ(m.Achse("Y").Gitterfarbe, RGB(5, 5, 5));
    EXPECT_EQ(m.Diagrammflaeche().Vordergrund, RGB(6, 6, 6));
    EXPECT_EQ(m.Legende().Hintergrund, RGB(7, 7, 7));
    EXPECT_EQ(m.Legende().Textfarbe, RGB(8, 8, 8));
    EXPECT_EQ(Gestaltung2D().Farbe(gst::Farbknopf::cmdColorPlotArea, 0), RGB(1, 1, 1));
    EXPECT_EQ(Gestaltung2D().Farbe(gst::Farbknopf::cmdRandCol_out, 0), RGB(2, 2, 2));
    EXPECT_EQ(Gestaltung2D().Farbe(gst::Farbknopf::cmdRandCol_in, 0), RGB(3, 3, 3));
    EXPECT_EQ(Farben2D.FarbeInnenrand2, RGB(4, 4, 4)) << "kept";
}

// The range is given as x min, y min, x max, y max. The standard range is set to something else,
// so an axis that took the wrong one would end at 1 instead of 650.5.
TEST_F(Laden2D, AxesAndRangeSeriesTakeTheCurrentRange) {
    Diagramm2D.AktBereich = {250, -10, 650.5f, 25000};
    Diagramm2D.StdBereich = {0, 0, 1, 1};
    Laden();
    const chart2d::Modell& m = Chart();
    EXPECT_EQ(m.Achse("X").Min, 250);
    EXPECT_EQ(m.Achse("X").Max, 650.5);
    EXPECT_EQ(m.Achse("X").Min2, 250);
    EXPECT_EQ(m.Achse("Y").Max2, 25000);
    EXPECT_EQ(m.Achse("Y2").Min, m.Achse("Y").Min);
    EXPECT_EQ(m.Achse("Y2").Max, m.Achse("Y").Max);
    // Series 25 is a hidden helper with the two opposite corners of the range as its points: lower
    // left first, then upper right.
    const chart2d::Reihe& r = m.Reihe(1, 25);
    ASSERT_EQ(r.Punktzahl(), 2);
    EXPECT_EQ(r.Anzeige, chart2d::Verborgen);
    EXPECT_EQ(std::tuple(r.X(1), r.Y(1), r.X(2), r.Y(2)), std::tuple(250.0, -10.0, 650.5, 25000.0));
    // The load's range check makes the range the standard one.
    EXPECT_EQ(Diagramm2D.StdBereich, Diagramm2D.AktBereich);
    // The text fields count x min, x max, y min, y max, which differs from the order in
    // Achsenbereich. A positive number carries a leading blank; in \"-10\" the sign takes that
    // place.
    EXPECT_EQ(Gestaltung2D().Text(gst::Feld::coord, 1), " 250");
    EXPECT_EQ(Gestaltung2D().Text(gst::Feld::coord, 2), " 650.5");
    EXPECT_EQ(Gestaltung2D().Text(gst::Feld::Tabcoord, 3), "-10");
    EXPECT_EQ(Gestaltung2D().Text(gst::Feld::Tabcoord, 4), " 25000");
    // The range check that runs during the load must accept the range without a box.
    EXPECT_TRUE(svc.msg.shown.empty());
}

class Bereich2D : public test::Fenster2DTest {
protected:
    // Takes the texts in the order of the fields, both x limits before the y limits. The fields
    // count from 1 and the array from 0.
    void Tippe(const char* x1, const char* x2, const char* y1, const char* y2) {
        const char* t[] = {x1, x2, y1, y2};
        for (int i = 1; i <= 4; ++i) Gestaltung2D().SetzeText(gst::Feld::coord, i, t[i - 1]);
    }
};

// The marker -1 stands for a limit the check must leave alone. With 200 to 600 on x and 0 to 8000
// on y, code 5 takes T from x but only the pressure maximum from y, so pMin stays -1. Code 3 reads
// T from y, code 2 reads p from x, and code 21 sets nothing.
TEST_F(Bereich2D, RangeCheckSetsTheCalculationRangeOfTheAxisThatCarriesTOrP) {
    struct Fall {
        int code;
        float TMax, TMin, pMax, pMin;
    } faelle[] = {
        {5, 600, 200, 8000, -1},   // p-T: T from x, only the pressure maximum from y
        {9, 600, 200, -1, -1},     {181, 600, 200, -1, -1},
        {3, 8000, 0, -1, -1},      {12, 8000, 0, -1, -1},
        {2, -1, -1, 600, 200},     {150, -1, -1, 600, 200},
        {1, -1, -1, 8000, 0},      {6, -1, -1, 8000, 0},
        {21, -1, -1, -1, -1},
    };
    for (const Fall& f : faelle) {
        Diagramm2D.DiagrammTyp = f.code;
        // Reset for each row, or the limits set by the row before would pass for results of this
        // one.
        Diagramm.BereichsVorgabe.TMax = Diagramm.BereichsVorgabe.TMin = -1;
        Diagramm.BereichsVorgabe.pMax = Diagramm.BereichsVorgabe.pMin = -1;
        Tippe("200", "600", "0", "8000");
        PruefeYBereich(seite);
        const Bereichsvorgaben& v = Diagramm.BereichsVorgabe;
        EXPECT_EQ(std::tuple(v.TMax, v.TMin, v.pMax, v.pMin), std::tuple(f.TMax, f.TMin, f.pMax, f.pMin)) << f.code;
        // The axis range itself is taken over for every code in the table, also for 21, where no
        // calculation limit changes.
        EXPECT_EQ(Diagramm2D.AktBereich, (Achsenbereich{200, 0, 600, 8000}));
        EXPECT_EQ(Diagramm2D.StdBereich, Diagramm2D.AktBereich);
        EXPECT_EQ(Chart().Achse("X").Max, 600);
    }
    EXPECT_TRUE(svc.msg.shown.empty());
    // An exponent is read.
    Tippe("1.5E3", "2e3", "0", "1");
    PruefeYBereich(seite);
    // Both spellings of the exponent are typed, E and e; 1.5E3 must arrive as 1500.
    EXPECT_EQ(Diagramm2D.AktBereich.xmin, 1500);
}

TEST_F(Bereich2D, LowerLimitNotBelowUpperIsRefusedAndTheFieldsShowTheRangeAgain) {
    // The recorder is created before the second load, so that the load fills its fields and the
    // restored texts can be read from it.
    test::GestaltungAufnahme gst;
    Laden();
    const Achsenbereich vorher = Diagramm2D.AktBereich;
    // A text that is no number ("abc" was 0) is named first, and the fields
    // keep what was typed.
    const struct {
        std::array<const char*, 4> t;
        const char* meldung;
        // What the two x fields show after the refusal. Limits in the wrong order bring the old
        // range back, \" 0\" and \" 100\" with the leading blank; a text that is no number leaves
        // the typed texts, which have no blank.
        const char *x1danach, *x2danach;
    } faelle[] = {
        {{"300", "200", "0", "1"}, UntereGrenzeText, " 0", " 100"},
        {{"5", "5", "0", "1"}, UntereGrenzeText, " 0", " 100"},
        {{"0", "1", "abc", "-2"}, "\"abc\" im Feld \"y(min)\" ist keine Zahl.", "0", "1"},
        {{"", "", "", ""}, "Das Feld \"x(min)\" ist leer: es braucht eine Zahl.", "", ""},
    };
    for (const auto& f : faelle) {
        // Row two shows that equal limits are refused as well. In row three \"abc\" stands over
        // -2, and the message about the missing number must win over the one about the limits.
        const auto& [x1, x2, y1, y2] = f.t;
        svc.msg.shown.clear();
        gst.log.clear();
        Tippe(x1, x2, y1, y2);
        PruefeYBereich(seite);
        // One box per check, even when four fields are empty; the first one is named.
        ASSERT_EQ(svc.msg.shown.size(), 1u) << x1;
        EXPECT_EQ(svc.msg.shown[0].text, f.meldung);
        EXPECT_EQ(svc.msg.shown[0].title, "EINGABE-FEHLER");
        EXPECT_EQ(svc.msg.shown[0].style, 16);
        // A refused input must leave the range in use untouched.
        EXPECT_EQ(Diagramm2D.AktBereich, vorher);
        EXPECT_EQ(gst.Text(gst::Feld::coord, 1), f.x1danach);
        EXPECT_EQ(gst.Text(gst::Feld::coord, 2), f.x2danach);
        // The spacing procedures run on a refusal too. Number and order of the calls are pinned,
        // so one more call or a swapped pair fails here.
        EXPECT_EQ(gst.Mit("optScaling_Click"),
                  (std::vector<std::string>{"optScaling_Click(1)", "optScaling_Click(0)", "optScaling_Click(1)",
                                            "optScaling_Click(0)"}));
        EXPECT_TRUE(gst.Mit("fraCoordInput").empty());
    }
}

// The recorder logs what the load does to the dialog. Choosing an option also acts on the chart,
// so the order of the presets is part of the result and is compared as a whole.
TEST_F(Laden2D, DesignDialogPresets) {
    test::GestaltungAufnahme gst;
    Laden();
    // The option presets in the dialog's order.
    std::vector<std::string> vorgaben;
    // rfind with position 0 tests for a prefix. Kept are chosen options and check boxes; other log
    // entries, such as texts and colours, are dropped.
    for (const std::string& e : gst.log)
        if (e.find(" gewählt") != std::string::npos || e.rfind("chk", 0) == 0) vorgaben.push_back(e);
    // The check boxes of the single labels would flood the list and are checked through the chart
    // labels in the first test.
    vorgaben.erase(std::remove_if(vorgaben.begin(), vorgaben.end(),
                                  [](const std::string& e) { return e.rfind("chkEinzelLabelSichtbar", 0) == 0; }),
                   vorgaben.end());
    EXPECT_EQ(vorgaben, (std::vector<std::string>{
                            "opt1Gitter(3) gewählt", "optFrameType(0) gewählt", "optSM(4) gewählt",
                            "optLegOrient(1) gewählt", "chkLegFrame = 1", "optOrientYAxZiff(0) gewählt",
                            "optOrientYAxText(1) gewählt", "chkLegend = 1", "chkLegend1(0) = 1", "chkDiaFrame = 1",
                            "chkTextFrame = 0", "opt2Gitter(0) gewählt", "chkLegTransparent = 0",
                            "optStandardOrigin(0) gewählt", "optXZiffern(0) gewählt", "optYZiffern(0) gewählt",
                            "chkAutoRand = 1", "chkLabelNotVisible = 0", "chkLabelFrame = 0", "tabDesign(5) gewählt",
                            "optScaling(0) gewählt"}));
    // The last slots stand for their rows. Curves start with entry 1, while a point set starts
    // with the entry one below its number, so set 12 has 11.
    EXPECT_EQ(gst.Liste(gst::Liste::cmbKStil, 24), 1);
    EXPECT_EQ(gst.Liste(gst::Liste::cmbPunktStil, 12), 11);
    EXPECT_EQ(gst.Text(gst::Feld::txtTop_in_cm, 0), " 3");
    EXPECT_EQ(gst.Text(gst::Feld::txtLeft_in_cm, 0), " 3");
    EXPECT_EQ(gst.Text(gst::Feld::txtHeight_in_cm, 0), " 10");
    EXPECT_EQ(gst.Text(gst::Feld::txtWidth_in_cm, 0), " 15");
    EXPECT_EQ(gst.Text(gst::Feld::labRBreite, 0), "1");
    EXPECT_EQ(gst.Farbe(gst::Farbknopf::cmdLabelBColor, 0), RGB(240, 240, 240));
    EXPECT_EQ(gst.Farbe(gst::Farbknopf::cmdSchriftHFarbe, 0), RGB(255, 255, 255));
    // Automatic spacing: chosen, and its procedure run once more.
    const auto skala = std::find(gst.log.begin(), gst.log.end(), "optScaling(0) gewählt");
    // An assertion that stops the test, because the next line dereferences the iterator.
    ASSERT_NE(skala, gst.log.end());
    EXPECT_EQ(*(skala + 1), "optScaling_Click(0)");
    // What the chosen options did to the chart: grid dotted on both axes, legend framed.
    EXPECT_EQ(Chart().Achse("X").Gittermuster, chart2d::LiniePunktiert);
    EXPECT_EQ(Chart().Achse("Y").Gittermuster, chart2d::LiniePunktiert);
    EXPECT_EQ(Chart().Legende().Rahmen, chart2d::RahmenNormal);
    EXPECT_TRUE(Chart().Legende().Sichtbar);
    EXPECT_TRUE(Chart().Achse("X").Zahlen.Automatisch);
    // The legend shown by the dialog's switch: its delete item on, its insert item off.
    EXPECT_TRUE(seite.Freigegeben("mnuDelLegend"));
    // The two legend items exclude each other: with the legend shown, only deleting makes sense.
    EXPECT_FALSE(seite.Freigegeben("mnuAddLegend"));
    // The dialog goes with the window.
    Fenster2DEntladen();
    // The unloading must be the last thing the dialog sees; a later call would stand behind it in
    // the log.
    EXPECT_EQ(gst.log.back(), "entladen");
}

// In a diagram of p over v the axis quantities p and V can be marked, T cannot. Type, code and
// phase setting are set before the load, which decides on the items.
TEST_F(Laden2D, MarkingItemsOfTheDiagramAreOffered) {
    Diagramm2D.DiagrammTyp = 1;
    Diagramm2D.DiagrammCode = "pv";
    Modell.NurVPhase = false;
    Laden();
    for (const char* an : {"mnuMarkP", "mnuMarkV", "mnuMarkKoex", "mnuMarkKonnode", "mnuMarkSKurve"})
        EXPECT_TRUE(seite.Freigegeben(an)) << an;
    for (const char* aus : {"mnuMarkT", "mnuMarkInversion", "mnuMarkB"}) EXPECT_FALSE(seite.Freigegeben(aus)) << aus;
}

// The load empties the slots first and draws afterwards, so the new curve is counted as 1. The
// recorder keeps its calls over both loads: still 1 after the second means that nothing more was
// drawn. The load does not clear the request flag itself.
TEST_F(Laden2D, FirstCurveIsDrawnAsTheWindowLoadsWhenAsked) {
    Zeichnen2D.SofortZeichnen = true;
    Laden();
    EXPECT_EQ(rechner.aufrufe.size(), 1u);
    EXPECT_EQ(Graph2D.AnzahlKurven, 1);
    EXPECT_TRUE(Zeichnen2D.SofortZeichnen);
    Zeichnen2D.SofortZeichnen = false;
    Laden();
    EXPECT_EQ(rechner.aufrufe.size(), 1u);
    EXPECT_EQ(Graph2D.AnzahlKurven, 0);
}

TEST_F(Laden2D, ClosingStoresGeometryAndLegendAndClosesTheToolWindows) {
    test::KurvenFensterAufnahme fenster;
    // The fakes must count as loaded, otherwise closing would have no tool window to close and the
    // event list would prove nothing.
    fenster.box.geladen = fenster.prozLin.geladen = true;
    // A copy taken before the window closes, to compare the place of the other kind with
    // afterwards.
    const TwipsRect zustand = FensterPos.PosGraph2D;
    Diagramm2D.DatenDiagramm = true;
    Laden();
    seite.SetzeFensterLage({1000, 2000, 40000, 5000});
    Chart().Legende().Links = 333;
    Chart().Legende().Oben = 44;
    // Clears the pointer changes made by the load, so that only those of closing remain.
    svc.cursor.history.clear();
    Fenster2DSchliessen(seite);
    const TwipsRect d = FensterPos.PosGraph2DDaten;
    // The width of 40000 is stored as 32767, the largest signed 16-bit value; the other three fit
    // and are stored unchanged.
    EXPECT_EQ(std::tie(d.Left, d.Top, d.Width, d.Height), std::tuple(1000, 2000, 32767, 5000));
    EXPECT_EQ(FensterPos.PosGraph2D.Width, zustand.Width) << "the other geometry stays";
    EXPECT_EQ(Diagramm.LegendePosH, 333);
    EXPECT_EQ(Diagramm.LegendePosV, 44);
    EXPECT_EQ(fenster.ereignisse, (std::vector<std::string>{"Box schliessen", "ProzLin schliessen"}));
    EXPECT_EQ(svc.cursor.history, std::vector<int>{platform::PointerDefault});
}

// A request of the other kind while the window is open (the substance editor's
// curve button refused over a state diagram, the 2D menu opened over a diagram
// of data) changes the flag, not the window: closing stores its place where
// its load took it from, the other place stays.
TEST_F(Laden2D, ClosingStoresThePlaceOfTheKindTheWindowOpenedAs) {
    // Both directions are run, so a closing that stored into one fixed place would fail in one of
    // them.
    for (const bool daten : {false, true}) {
        SCOPED_TRACE(daten ? "diagram of data" : "state diagram");
        // Start places are set anew for each round, because the round before has overwritten one
        // of them.
        SetzeStartPositionen(20000);
        const TwipsRect start = daten ? FensterPos.PosGraph2DDaten : FensterPos.PosGraph2D;
        const TwipsRect andere = daten ? FensterPos.PosGraph2D : FensterPos.PosGraph2DDaten;
        Diagramm2D.DatenDiagramm = daten;
        Laden();
        const TwipsRect geladen = seite.FensterLage();
        EXPECT_EQ(std::tie(geladen.Left, geladen.Width), std::tie(start.Left, start.Width));
        seite.SetzeFensterLage({1000, 2000, 9000, 5000});
        // The flag is turned only after the load. A closing that read it now would write 1000,
        // 2000 into the place of the other kind and fail both comparisons below.
        Diagramm2D.DatenDiagramm = !daten;
        Fenster2DSchliessen(seite);
        const TwipsRect gespeichert = daten ? FensterPos.PosGraph2DDaten : FensterPos.PosGraph2D;
        const TwipsRect bleibt = daten ? FensterPos.PosGraph2D : FensterPos.PosGraph2DDaten;
        EXPECT_EQ(std::tie(gespeichert.Left, gespeichert.Top, gespeichert.Width, gespeichert.Height),
                  std::tuple(1000, 2000, 9000, 5000));
        EXPECT_EQ(std::tie(bleibt.Left, bleibt.Top, bleibt.Width, bleibt.Height),
                  std::tie(andere.Left, andere.Top, andere.Width, andere.Height));
    }
}

TEST_F(Laden2D, ResizeLaysOutTheRowAndTheChartUnlessTooSmall) {
    // The positions expected for the row hold with both buttons visible, so they are shown before
    // the layout runs.
    seite.SetzeSichtbar("cmdZInput", true);
    seite.SetzeSichtbar("cmdChangeXY", true);
    seite.SetzeFensterLage({0, 0, 12000, 8000});
    Fenster2DAnordnen(seite);
    EXPECT_EQ(seite.Lage("cmdZInput").Left, 3330);
    EXPECT_EQ(seite.Lage("cmdChangeXY").Left, 5535);
    EXPECT_EQ(seite.Lage("lblMausPosNr").Left, 6222);
    // Follows from the number field: 6222 + 336 + 2 * 1330 = 9218.
    EXPECT_EQ(seite.Lage("lblMausPosZ").Left, 6222 + 336 + 2 * 1330);
    EXPECT_EQ(seite.Lage("lblMausPosZ1").Left, 10860);
    EXPECT_EQ(seite.Lage("lblMausPosCol").Left, 6232);
    EXPECT_EQ(seite.Lage("Chart2D1").Width, 11900);
    // The status bar takes 300 and the space above and below the chart 580, which leaves 7120 of
    // 8000.
    EXPECT_EQ(seite.Lage("Chart2D1").Height, 8000 - 300 - 580);
    EXPECT_EQ(Chart().Diagrammflaeche().Breite, 635);
    // Again 220 less than the width of the chart area, 635 - 220.
    EXPECT_EQ(Chart().Legende().Links, 415);

    // Too narrow and too low: the chart has no size, chart area and legend stay.
    Chart().Legende().Links = 77;
    seite.SetzeFensterLage({0, 0, 350, 680});
    Fenster2DAnordnen(seite);
    // A height of 680 less 300 and 580 would be -200, which must not reach the chart. The width of
    // 350 less 100 would still be positive, yet a window this narrow gets 0 as well.
    EXPECT_EQ(seite.Lage("Chart2D1").Width, 0);
    EXPECT_EQ(seite.Lage("Chart2D1").Height, 0);
    EXPECT_EQ(Chart().Diagrammflaeche().Breite, 635);
    EXPECT_EQ(Chart().Legende().Links, 77);
    // The bar still shows 415 while the legend was moved to 77 by hand, so the small layout wrote
    // neither of them.
    EXPECT_EQ(Gestaltung2D().Schieber(gst::Schieber::scrLegH, 0), 415);
}

// Activation reads the globals afresh, so the same window is activated twice with different
// settings and no load in between. In the first round the residual diagram and the loaded data
// sets switch items on, and type 8 switches the process lines off.
TEST_F(Laden2D, ActivationSetsItemsAndTheParameterCaption) {
    Diagramm2D.DiagrammTyp = 8;
    KurvenAnfrage.ResidualDiagramm = true;
    Daten.AnzahlDatensaetze = 2;
    Fenster2DAktivieren(seite);
    EXPECT_TRUE(seite.Freigegeben("mnuMarkHalbierende"));
    EXPECT_TRUE(seite.Freigegeben("mnuAddPunkte"));
    EXPECT_TRUE(seite.Freigegeben("mnuMarkB"));
    for (int i = 0; i <= 6; ++i) EXPECT_FALSE(seite.Freigegeben("mnuAddProcessLine(" + std::to_string(i) + ")"));
    EXPECT_EQ(seite.Text("cmdZInput"), "V =");

    Diagramm2D.DiagrammTyp = 1;
    KurvenAnfrage.ResidualDiagramm = false;
    Vorgabe.VorgabeT = 300;
    Modell.NurVPhase = true;
    // The first activation had enabled this item. It is disabled by hand so that a second
    // activation which switched it on would be noticed.
    seite.SetzeFreigabe("mnuMarkB", false);
    Fenster2DAktivieren(seite);
    EXPECT_FALSE(seite.Freigegeben("mnuMarkHalbierende"));
    EXPECT_FALSE(seite.Freigegeben("mnuMarkB")) << "left as it was";
    EXPECT_TRUE(seite.Freigegeben("mnuAddProcessLine(6)"));
    // With type 1 the caption carries the preset temperature, with a leading blank and two
    // decimals.
    EXPECT_EQ(seite.Text("cmdZInput"), " T = 300.00 K");
}

// The limits are given in the internal unit and converted for the axis: with a factor of 0.5, 280
// and 300 become 140 and 150. Series 29 takes the lower and 30 the upper limit.
TEST_F(Laden2D, LimitLinesOfADatabaseFunction) {
    Einheit.TFaktor = 0.5f;
    MarkTGrenzen(seite, 280, 300);
    for (const auto& [k, x] : {std::pair{29, 140.0}, {30, 150.0}}) {
        const chart2d::Reihe& r = Chart().Reihe(1, k);
        ASSERT_EQ(r.Punktzahl(), 2);
        // Both points share x and span y from -1e10 to 1e10, so the line crosses the whole height
        // of the diagram for ordinary axis ranges without depending on the current one.
        EXPECT_EQ(std::tuple(r.X(1), r.Y(1), r.X(2), r.Y(2)), std::tuple(x, -1e10, x, 1e10));
        EXPECT_EQ(r.Linie.Muster, chart2d::LinieKurzstrich);
        EXPECT_EQ(r.Linie.Farbe, RGB(255, 0, 0));
        EXPECT_EQ(r.Symbol.Groesse, 0);
        EXPECT_EQ(r.Anzeige, chart2d::Gezeigt);
        EXPECT_FALSE(Chart().Beschriftung(k).Sichtbar) << "the limit lines carry no text";
    }
}

}  // namespace
}  // namespace qirv
