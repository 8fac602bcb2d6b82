// The axis design of the 2D design dialog on the store that stands in for the
// dialog's window: grid codes, numbering and origin positions, orientations,
// the spacing boxes and modes, the log switches; the range taken by the apply
// procedure; the zero line; the rules of the dialog's frame.
#include "diagram2d/achsengestaltung2d.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/numtext.h"
#include "diagram2d/gestaltungsseiten2d.h"
#include "diagram2d/koordinaten2d.h"
#include "diagram2d/nulllinie2d.h"
#include "fenster2d_fixture.h"
#include "session/sitzung.h"

namespace qirv {
namespace {

using namespace gst;
using chart2d::Abstandsart;

// The axes are looked up in the chart on each call, so a test sees the state after its last click.
// X() and Y() hand out read-only axes; a test that has to change one behind the dialog's back goes
// through Chart().Achse() itself.
class Achsengestaltung : public test::Fenster2DTest {
protected:
    // Bound while the fixture object is constructed, before SetUp runs, so it relies on the dialog
    // store staying the same object for the whole test.
    Gestaltungsdialog& d = Gestaltung2D();
    const chart2d::Achse& X() { return Chart().Achse("X"); }
    const chart2d::Achse& Y() { return Chart().Achse("Y"); }
};

// The line kind is chosen first and the four grid choices are then run under it. The choice works
// like two bits: 1 gives the y axis its pattern, 2 the x axis, 3 both. With the dotted line,
// choice 2 therefore expects {dotted, none}.
TEST_F(Achsengestaltung, GridChoiceAndLineGiveThePatternsOfBothAxes) {
    constexpr int K = chart2d::LinieKeine;
    for (const int linie : {0, 1}) {
        const int G = linie == 0 ? chart2d::LiniePunktiert : chart2d::LinieVoll;
        const std::pair<int, int> erwartet[] = {{K, K}, {K, G}, {G, K}, {G, G}};
        opt2Gitter_Click(Chart(), linie);
        for (int wahl = 0; wahl < 4; ++wahl) {
            opt1Gitter_Click(Chart(), wahl);
            EXPECT_EQ(std::pair(X().Gittermuster, Y().Gittermuster), erwartet[wahl]) << wahl << " " << linie;
            // The two entries hold different things: [1] the index of the grid choice, [0] the
            // pattern code of the line, not the index of its button.
            EXPECT_EQ(Farben2D.GitterModus[1], wahl);
        }
        EXPECT_EQ(Farben2D.GitterModus[0], G);
    }
    // A choice outside the four leaves the chart.
    opt1Gitter_Click(Chart(), 7);
    // The loops ended on the solid line with choice 3, so a solid x grid here means that choice 7
    // changed nothing.
    EXPECT_EQ(X().Gittermuster, chart2d::LinieVoll);
}

TEST_F(Achsengestaltung, SolidLineUnderNoGridKeepsItOffUntilTheCompleteGrid) {
    // The load chose "Gitter komplett", dotted.
    EXPECT_EQ(X().Gittermuster, chart2d::LiniePunktiert);
    // The order matters: with the grid already off, picking the solid line must only be
    // remembered. It shows up when choice 3 turns both grids on, which come out solid and not
    // dotted as after the load.
    d.Waehle(Option::opt1Gitter, 0);
    d.Waehle(Option::opt2Gitter, 1);
    EXPECT_EQ(X().Gittermuster, chart2d::LinieKeine);
    EXPECT_EQ(Y().Gittermuster, chart2d::LinieKeine);
    d.Waehle(Option::opt1Gitter, 3);
    EXPECT_EQ(X().Gittermuster, chart2d::LinieVoll);
    EXPECT_EQ(Y().Gittermuster, chart2d::LinieVoll);
}

TEST_F(Achsengestaltung, NumberingOriginAndOrientationCodes) {
    const int lage[] = {chart2d::ImMinimum, chart2d::AnAchse, chart2d::ImMaximum};
    // The manual origin is switched on first, since the standard origin puts both origins at the
    // minima.
    d.Waehle(Option::optStandardOrigin, 1);
    // The manual origin starts at index 0, so counting down makes the first pass ask for something
    // else, and each pass really moves the origin.
    for (int i = 2; i >= 0; --i) {
        d.Waehle(Option::optXZiffern, i);
        d.Waehle(Option::optYZiffern, i);
        d.Waehle(Option::optXOrigin, i);
        d.Waehle(Option::optYOrigin, i);
        EXPECT_EQ(X().Zahlenposition, lage[i]) << i;
        EXPECT_EQ(Y().Zahlenposition, lage[i]) << i;
        EXPECT_EQ(X().Ursprung, lage[i]) << i;
        EXPECT_EQ(Y().Ursprung, lage[i]) << i;
    }
    for (int i : {0, 1}) {
        d.Waehle(Option::optOrientYAxText, i);
        d.Waehle(Option::optOrientYAxZiff, i);
        // The buttons count from 0 and the chart's direction codes from 1, so button 0 must give 1
        // and button 1 must give 2.
        EXPECT_EQ(Y().Titelrichtung, i + 1);
        EXPECT_EQ(Y().Zahlenrichtung, i + 1);
    }
}

TEST_F(Achsengestaltung, ManualOriginShowsItsFrameAndStartsAtTheMinima) {
    // The range is ordered x minimum, y minimum, x maximum, y maximum. The two minima, -20 and
    // 0.5, are what the origin boxes must show at the end.
    Diagramm2D.AktBereich = {-20, 0.5f, 80, 9};
    d.Waehle(Option::optStandardOrigin, 1);
    EXPECT_TRUE(d.Sichtbar(Element::fraOrigin));
    EXPECT_EQ(d.Gewaehlt(Option::optXOrigin), 0);
    EXPECT_EQ(d.Gewaehlt(Option::optYOrigin), 0);
    // Moves the x origin off the minimum, so that the return to the standard origin has something
    // to undo.
    d.Waehle(Option::optXOrigin, 1);
    EXPECT_EQ(X().Ursprung, chart2d::AnAchse);
    d.Waehle(Option::optStandardOrigin, 0);
    EXPECT_FALSE(d.Sichtbar(Element::fraOrigin));
    EXPECT_EQ(X().Ursprung, chart2d::ImMinimum);
    EXPECT_EQ(Y().Ursprung, chart2d::ImMinimum);
    EXPECT_EQ(d.Text(Feld::txtXOrigin, 0), "-20");
    // The number is written without a zero before the point and with a blank in the place of the
    // sign, hence " .5" next to "-20".
    EXPECT_EQ(d.Text(Feld::txtYOrigin, 0), " .5");
}

TEST_F(Achsengestaltung, SpacingBoxesTakeTheirNumberAndTheModeDecidesWhoChooses) {
    // The order of both lists carries meaning for the last loop: even entries belong to x and odd
    // ones to y, and the pairs are grid, ticks, numbering. Entry 3 is thus the y tick spacing. A
    // new box must go into both lists at the same place.
    const Feld boxen[] = {Feld::txtXGridValue, Feld::txtYGridValue, Feld::txtXTickValue,
                          Feld::txtYTickValue, Feld::txtXZiffValue, Feld::txtYZiffValue};
    const Element frei[] = {Element::txtXGridValue, Element::txtYGridValue, Element::txtXTickValue,
                            Element::txtYTickValue, Element::txtXZiffValue, Element::txtYZiffValue};
    // Automatic after the load: boxes closed, showing the chart's spacings.
    for (int i = 0; i < 6; ++i) EXPECT_FALSE(d.Freigegeben(frei[i], 0)) << i;
    EXPECT_EQ(d.Text(Feld::txtXGridValue, 0), Str(Chart().Abstand("X", Abstandsart::Gitter)));
    EXPECT_EQ(d.Text(Feld::txtYZiffValue, 0), Str(Chart().Abstand("Y", Abstandsart::Zahlen)));

    d.Waehle(Option::optScaling, 1);
    // All six boxes open, the numbering ones too, although only grid and ticks leave the automatic
    // mode below.
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(d.Freigegeben(frei[i], 0)) << i;
    EXPECT_FALSE(X().Gitter.Automatisch);
    EXPECT_FALSE(Y().Ticks.Automatisch);
    EXPECT_TRUE(X().Zahlen.Automatisch) << "the numbering keeps its mode";

    // A decimal comma is taken as a point, and the box is rewritten to show the number as it was
    // understood.
    d.SetzeText(Feld::txtXGridValue, 0, "2,5");
    EXPECT_EQ(d.Text(Feld::txtXGridValue, 0), "2.5");
    EXPECT_EQ(Chart().Abstand("X", Abstandsart::Gitter), 2.5);
    // The y tick box writes the y numbering spacing from its box again.
    d.SetzeText(Feld::txtYZiffValue, 0, "40");
    // Set past the dialog, so that the chart says 7 while the box still says 40. Typing into the
    // tick box must then bring back the 40.
    Chart().Achse("Y").Zahlen.Wert = 7;
    d.SetzeText(Feld::txtYTickValue, 0, "10");
    EXPECT_EQ(Y().Ticks.Wert, 10);
    EXPECT_EQ(Y().Zahlen.Wert, 40);
    // 0 and text without a number leave the choice to the chart.
    d.SetzeText(Feld::txtXGridValue, 0, "0");
    // Here 10 is the chart's own choice for the x range, replacing the 2.5 typed before.
    EXPECT_EQ(Chart().Abstand("X", Abstandsart::Gitter), 10);
    d.SetzeText(Feld::txtXGridValue, 0, "abc");
    EXPECT_EQ(Chart().Abstand("X", Abstandsart::Gitter), 10);

    // Called by another procedure it leaves the option buttons.
    d.optScaling_Click(0);
    EXPECT_EQ(d.Gewaehlt(Option::optScaling), 1);
    // Back in automatic mode each box is closed and refilled from the chart. That also replaces
    // the "abc" still standing in the x grid box.
    for (int i = 0; i < 6; ++i) {
        EXPECT_FALSE(d.Freigegeben(frei[i], 0)) << i;
        const char* achse = i % 2 == 0 ? "X" : "Y";
        const Abstandsart art = i < 2 ? Abstandsart::Gitter : i < 4 ? Abstandsart::Ticks : Abstandsart::Zahlen;
        EXPECT_EQ(d.Text(boxen[i], 0), Str(Chart().Abstand(achse, art))) << i;
    }
    EXPECT_TRUE(X().Gitter.Automatisch && Y().Ticks.Automatisch && Y().Zahlen.Automatisch);
}

TEST_F(Achsengestaltung, LogSwitchesTurnEachAxisOverAndSpacingGoesAutomatic) {
    Chart().Achse("Y2").Logarithmisch = true;  // Y2 turns over from its own state
    // Manual spacing is chosen first, so that the automatic mode found after the click is the work
    // of the log switch and was not there already.
    d.Waehle(Option::optScaling, 1);
    cmdYLog_Click(Chart(), d);
    EXPECT_TRUE(Y().Logarithmisch);
    EXPECT_FALSE(Chart().Achse("Y2").Logarithmisch);
    EXPECT_TRUE(Y().Gitter.Automatisch);
    EXPECT_FALSE(d.Freigegeben(Element::txtYGridValue, 0));
    cmdYLog_Click(Chart(), d);
    EXPECT_FALSE(Y().Logarithmisch);
    // A second click turns both y axes over again, which brings Y2 back to the log state it was
    // given at the start. The x axis has its own switch and must not have moved.
    EXPECT_TRUE(Chart().Achse("Y2").Logarithmisch);
    EXPECT_FALSE(X().Logarithmisch);
    cmdXLog_Click(Chart(), d);
    EXPECT_TRUE(X().Logarithmisch);
    // A log axis over a range with 0 is drawn without NaN.
    Chart().Achse("Y").Min = 0;
    // The third click on this switch: Y was linear again after the second, so this one makes it
    // logarithmic with its minimum at 0.
    cmdYLog_Click(Chart(), d);
    const chart2d::Aufteilung a = Chart().Aufteilung();
    // The axis must stay logarithmic; falling back to a linear one would also avoid NaN and let
    // the checks below pass.
    EXPECT_TRUE(a.Y.Log);
    for (const auto& z : a.Y.Zahlen) {
        EXPECT_TRUE(std::isfinite(z.Wert) && std::isfinite(z.Pixel));
        EXPECT_EQ(z.Text.find("nan"), std::string::npos);
    }
    EXPECT_TRUE(std::isfinite(a.Abb.Y.Min) && std::isfinite(a.Abb.Y.Max));
    EXPECT_TRUE(std::isfinite(Chart().Abstand("Y", Abstandsart::Gitter)));
}

// ---- the range taken from the coordinate boxes ------------------------------------------

class Bereichsuebernahme : public Achsengestaltung {
protected:
    // The coordinate boxes count from 1, the array from 0. The texts go in as x minimum, x
    // maximum, y minimum, y maximum, which is not the order of Achsenbereich.
    void Tippe(std::array<const char*, 4> t) {
        for (int i = 1; i <= 4; ++i) d.SetzeText(Feld::Tabcoord, i, t[static_cast<size_t>(i - 1)]);
    }
};

TEST_F(Bereichsuebernahme, EqualLimitsAndEmptyBoxesAreRefusedAndRestored) {
    Diagramm2D.AktBereich = Diagramm2D.StdBereich = {0, 0, 100, 100};
    // A copy taken before the cases run, since a refused input must leave the default ranges as
    // they were too.
    const Bereichsvorgaben vorgaben = Diagramm.BereichsVorgabe;
    // Equal limits: the fields show the range in force again. Empty boxes are
    // no numbers: named, and they stay as typed.
    const struct {
        std::array<const char*, 4> felder;
        const char* meldung;
        std::array<const char*, 4> danach;
    } faelle[] = {
        {{"5", "5", "0", "1"}, UntereGrenzeText, {" 0", " 100", " 0", " 100"}},
        {{"", "", "", ""}, "Das Feld \"x(min)\" ist leer: es braucht eine Zahl.", {"", "", "", ""}},
        {{"0", "100", "0", "100,5x"}, "\"100,5x\" im Feld \"y(max)\" ist keine Zahl.", {"0", "100", "0", "100,5x"}},
    };
    // The cases share one chart and one dialog, so each relies on the refusal before it having
    // left the range at 0 to 100.
    for (const auto& f : faelle) {
        // Emptied for each case, because exactly one message is expected. With all four boxes
        // empty only the first, x(min), is named.
        svc.msg.shown.clear();
        Tippe(f.felder);
        EXPECT_FALSE(PruefeYBereich(seite, Feld::Tabcoord));
        ASSERT_EQ(svc.msg.shown.size(), 1u);
        EXPECT_EQ(svc.msg.shown[0].text, f.meldung);
        EXPECT_EQ(svc.msg.shown[0].title, "EINGABE-FEHLER");
        // In the first case all four boxes are put back, also the y pair "0" and "1", which was
        // valid in itself.
        for (int i = 1; i <= 4; ++i) EXPECT_EQ(d.Text(Feld::Tabcoord, i), f.danach[static_cast<size_t>(i - 1)]);
        EXPECT_EQ(Diagramm2D.AktBereich, (Achsenbereich{0, 0, 100, 100}));
        EXPECT_EQ(Diagramm.BereichsVorgabe, vorgaben);
        EXPECT_EQ(X().Max, 100);
    }
}

TEST_F(Bereichsuebernahme, DefaultRangeFollowsTheDiagramCode) {
    const struct {
        int code;
        float TMax, TMin, pMax, pMin;
    } faelle[] = {
        {3, 40, 30, 1, 0.5f},      // temperature on the y axis
        {2, 1, 0.5f, 20, 10},      // pressure on the x axis
        {1, 1, 0.5f, 40, 30},      // pressure on the y axis
        {300, 1, 0.5f, 1, 0.5f},   // none
    };
    for (const auto& f : faelle) {
        // Put back to 1 and 0.5 for each case, so that a value the diagram code should not touch
        // can be told from one it took over.
        Diagramm.BereichsVorgabe.TMax = Diagramm.BereichsVorgabe.pMax = 1;
        Diagramm.BereichsVorgabe.TMin = Diagramm.BereichsVorgabe.pMin = 0.5f;
        Diagramm2D.DiagrammTyp = f.code;
        // The x range is 10 to 20 and the y range 30 to 40, so each number tells which axis it
        // came from: code 2 expects the pressure 20 and 10, code 1 expects 40 and 30.
        Tippe({"10", "20", "30", "40"});
        EXPECT_TRUE(PruefeYBereich(seite, Feld::Tabcoord));
        const Bereichsvorgaben& v = Diagramm.BereichsVorgabe;
        EXPECT_EQ(std::tuple(v.TMax, v.TMin, v.pMax, v.pMin), std::tuple(f.TMax, f.TMin, f.pMax, f.pMin)) << f.code;
    }
}

TEST_F(Bereichsuebernahme, PTDiagramTakesTemperatureAndPressureMaximumAndTheRangeSeries) {
    Diagramm2D.DiagrammTyp = 5;
    // An odd value that must survive: from this diagram both temperature limits and the pressure
    // maximum are taken, but not the y minimum 0 as pressure minimum.
    Diagramm.BereichsVorgabe.pMin = 0.25f;
    // Manual mode is on before the range is applied, so the automatic spacing found at the end
    // comes from applying it.
    d.Waehle(Option::optScaling, 1);
    Tippe({"300", "600", "0", "8000"});
    EXPECT_TRUE(PruefeYBereich(seite, Feld::Tabcoord));
    const Bereichsvorgaben& v = Diagramm.BereichsVorgabe;
    EXPECT_EQ(std::tuple(v.TMax, v.TMin, v.pMax, v.pMin), std::tuple(600.f, 300.f, 8000.f, 0.25f));
    EXPECT_EQ(Diagramm2D.StdBereich, (Achsenbereich{300, 0, 600, 8000}));
    EXPECT_EQ(std::tuple(X().Min, X().Max, Y().Min, Y().Max), std::tuple(300., 600., 0., 8000.));
    // The second y axis gets the same limits as the first.
    EXPECT_EQ(std::tuple(Chart().Achse("Y2").Min, Chart().Achse("Y2").Max), std::tuple(0., 8000.));
    const chart2d::Reihe& r = Chart().Reihe(1, BereichsReihe);
    EXPECT_EQ(r.Anzeige, chart2d::Verborgen);
    // Stops the test before points are read that may not exist. The two points are the lower left
    // and upper right corner of the range.
    ASSERT_EQ(r.Punktzahl(), 2);
    EXPECT_EQ(std::tuple(r.X(1), r.Y(1), r.X(2), r.Y(2)), std::tuple(300., 0., 600., 8000.));
    // The spacing ends automatic for the new range, the boxes showing it.
    EXPECT_TRUE(X().Gitter.Automatisch && Y().Ticks.Automatisch);
    EXPECT_FALSE(d.Freigegeben(Element::txtXGridValue, 0));
    EXPECT_EQ(d.Text(Feld::txtXGridValue, 0), Str(Chart().Abstand("X", Abstandsart::Gitter)));
    EXPECT_EQ(d.Gewaehlt(Option::optScaling), 1) << "the option buttons keep their choice";
}

// ---- zero line -------------------------------------------------------------------------

TEST_F(Achsengestaltung, ZeroLineRunsAcrossTheCurrentRangeAndIsDrawnAnew) {
    Graph2D.FarbVorwahl = 0x00336699;
    Diagramm2D.AktBereich = {250, -3, 700, 3};
    // Made visible on purpose, so that the label being off afterwards is the work of Marky0.
    Chart().Beschriftung(NullLinienReihe).Sichtbar = true;
    Marky0(seite);
    // Looks the series up anew at each call. Its point count must be 2 after the second drawing as
    // well: points added to the old ones would make 4.
    const auto pruefe = [&](double x1, double x2) {
        const chart2d::Reihe& r = Chart().Reihe(1, NullLinienReihe);
        ASSERT_EQ(r.Punktzahl(), 2);
        EXPECT_EQ(std::tuple(r.X(1), r.Y(1), r.X(2), r.Y(2)), std::tuple(x1, 0., x2, 0.));
        EXPECT_EQ(r.Linie.Muster, chart2d::LinieVoll);
        EXPECT_EQ(r.Symbol.Groesse, 0);
        EXPECT_EQ(r.Linie.Farbe, 0x00336699u);
        EXPECT_EQ(r.Anzeige, chart2d::Gezeigt);
        EXPECT_FALSE(Chart().Beschriftung(NullLinienReihe).Sichtbar);
    };
    pruefe(250, 700);
    Diagramm2D.AktBereich = {-1, -3, 1, 3};
    Marky0(seite);
    pruefe(-1, 1);
}

// ---- the dialog's frame ----------------------------------------------------------------

TEST(Gestaltungsseiten, FirstShowPlacesTheDialogAndEveryPageSizesIt) {
    using T = std::tuple<int, int, int, int>;
    // The expected size is the page plus 70 and 340: 8700 by 5400 gives 8770 by 5740. The expected
    // places fit a share of the free room, (19200 - 1800) / 4.5 = 3867 and (10800 - 900) / 2.4 =
    // 4125, reckoned with the old size 1800 by 900. Only left and top both 0 count as not placed;
    // the second case has top 0 and stays.
    const auto TwipsRect = [](int l, int t, int w, int h) { return T{l, t, w, h}; };
    const auto Lage = [](const platform::TwipsRect& r) { return T{r.Left, r.Top, r.Width, r.Height}; };
    // Not placed yet: placed with the size it has, then sized to the page.
    EXPECT_EQ(Lage(PasseDialogAn({0, 0, 1800, 900}, 8700, 5400, 19200, 10800)), TwipsRect(3867, 4125, 8770, 5740));
    // Placed: only sized.
    EXPECT_EQ(Lage(PasseDialogAn({500, 0, 8770, 5740}, 3800, 3000, 19200, 10800)), TwipsRect(500, 0, 3870, 3340));
    // Moved to the top left corner: placed anew.
    EXPECT_EQ(Lage(PasseDialogAn({0, 0, 3870, 3340}, 3800, 3000, 19200, 10800)), TwipsRect(3407, 3108, 3870, 3340));
}

TEST(Gestaltungsseiten, TabCaptionsGiveTheirSlotByTheLastTwoCharacters) {
    const std::pair<const char*, int> faelle[] = {{"K. 3", 3}, {"K.12", 12}, {"P. 12", 12}, {" K. 24 ", 24}, {"P. 1", 1}};
    // Blanks around the title must not count: the last two characters of " K. 24 " as it stands
    // would be "4 ", not 24.
    for (const auto& [titel, slot] : faelle) EXPECT_EQ(SlotAusTabTitel(titel), slot) << titel;
    EXPECT_EQ(KurvenTabTitel(12), "K.12");
    // A one-digit slot is padded with a blank, so that the last two characters hold the whole
    // number for every slot up to 99.
    EXPECT_EQ(KurvenTabTitel(7), "K. 7");
    EXPECT_EQ(PunktTabTitel(12), "P. 12");
    EXPECT_EQ(std::string(DesignTabTitel(5)), "Achs.-Koordinaten");
    EXPECT_EQ(std::string(GestaltungsseiteNr(6).Titel), " Diagramm-Koordinaten ");
}

TEST_F(Achsengestaltung, CurveTabShowsItsDescriptionAndTheTextBarsPlaceHeaderOrFooter) {
    Graph2D.KurvenInfo[12] = "Isotherme T = 300 K";
    Graph2D.KurvenFarbe[12] = 0x0000FF00;
    // The caption is the only link to the curve: "K.12" leads to entry 12 of the descriptions and
    // colours set above.
    TabKurven_Click(seite, "K.12");
    EXPECT_EQ(seite.Text("StatusBar2"), "Isotherme T = 300 K");
    EXPECT_EQ(seite.Farbe("txtFarbeStatusbar2"), 0x0000FF00u);

    // Selection 1 is the header and 2 the footer; true moves the left edge, false the top.
    TextPositionGeaendert(Chart(), 1, true, 120);
    TextPositionGeaendert(Chart(), 2, false, 33);
    EXPECT_EQ(Chart().Kopf().Links, 120);
    EXPECT_EQ(Chart().Fuss().Oben, 33);
    // Copies, not references, as they are compared with the fields after the calls below.
    const chart2d::Textfeld kopf = Chart().Kopf(), fuss = Chart().Fuss();
    for (int auswahl : {3, 4, 5}) TextPositionGeaendert(Chart(), auswahl, true, 400);
    EXPECT_EQ(Chart().Kopf(), kopf);
    EXPECT_EQ(Chart().Fuss(), fuss);
}

}  // namespace
}  // namespace qirv
