/*
 * Checks how a y column is chosen to go with T, and what is then drawn, exported or saved from the
 * pair. The first tests call plain calculations on Daten.Datenpunkt and a point count: column
 * counts, offered options, clicks, axis ranges and the points for y(T) and ln p over 1/T. The
 * Kontrollgrafik tests run the drawing calls against a fake 2D window and scripted message boxes,
 * and compare the recorded events in order. These calls take their input from globals such as
 * Daten, Option and Diagramm2D, which keep their values from one case to the next, so a test sets
 * what it depends on.
 */
#include "editors/typaar.h"

#include <gtest/gtest.h>

#include <functional>

#include <cmath>
#include <string>
#include <vector>

#include "data/xydatei.h"
#include "editors/datengrafik.h"
#include "platform/scripted.h"
#include "curves/diagrammtitel.h"
#include "curves/zentrale2d.h"
#include "session/fensterpos.h"
#include "session/programm.h"
#include "session/sitzung.h"
#include "support/diagramm2d_fake.h"
#include "support/kurvenfenster_fake.h"
#include "support/messpunkte.h"
#include "support/test_env.h"

namespace qirv {
namespace {

using test::Punkt;
using test::SetzePunkte;

// Points with T = 310, 320, ... and p = 100, 200, ...; the other four columns are zero and count
// as empty.
std::vector<Messpunkt> NurTp(int n) {
    std::vector<Messpunkt> v;
    for (int i = 1; i <= n; ++i) v.push_back(Punkt(300 + 10 * i, 100 * i));
    return v;
}

TEST(TyPaar, OptionsAreOfferedByTheColumnsAndAPairIsChosenWhenNoneIsUsable) {
    // gewaehlt is the column chosen beforehand and danach the one afterwards; klick is the option
    // to be clicked, 0 for none. Columns are 1 p, 2 rhoV, 3 rhoL, 4 dhLV and 5 cp. Entry 0 of
    // gruen stands for T.
    struct Fall {
        const char* was;
        std::vector<Messpunkt> punkte;
        int gewaehlt;
        std::array<bool, 6> frei;
        int klick;
        int danach;
        std::array<bool, 6> gruen;
        bool logGraf;
    };
    // A choice that can be used is kept without a click, as with p or cp; an empty one, such as
    // rho(L) without values, is replaced by p. With cp chosen, two values in three points are
    // enough for the option to be offered. Without T no option is free although p is filled.
    const std::vector<Fall> faelle = {
        {"3 points T, p, none chosen", NurTp(3), 0, {false, true, false, false, false, false}, 1, 1,
         {true, true, false, false, false, false}, true},
        {"3 points T, p, rho(L) chosen but empty", NurTp(3), 3, {false, true, false, false, false, false}, 1, 1,
         {true, true, false, false, false, false}, true},
        {"3 points T, p, p chosen: no click", NurTp(3), 1, {false, true, false, false, false, false}, 0, 1,
         {true, true, false, false, false, false}, true},
        {"2 points: the fallback enables option 1", NurTp(2), 0, {false, true, false, false, false, false}, 1, 1,
         {true, true, false, false, false, false}, true},
        {"1 point: no ln p graph", NurTp(1), 0, {false, true, false, false, false, false}, 1, 1,
         {true, true, false, false, false, false}, false},
        {"rho(L) and cp only", {Punkt(300, 0, 0, 800, 0, 75), Punkt(310, 0, 0, 790, 0, 76), Punkt(320, 0, 0, 780, 0, 0)},
         5, {false, false, false, true, false, true}, 0, 5, {true, false, false, false, false, true}, false},
        {"T only: nothing to choose", {Punkt(300, 0), Punkt(310, 0), Punkt(320, 0)}, 0, {}, 0, 0,
         {true, false, false, false, false, false}, false},
        {"no T: the first y column stays unchosen", {Punkt(0, 100), Punkt(0, 200), Punkt(0, 300)}, 0, {}, 0, 0, {},
         false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        SetzePunkte(f.punkte);
        const int N = Daten.AnzahlDatensaetze;
        // The choice is worked out from the counts of the columns, the former choice and the
        // number of points, so the counting has to come first.
        const TyAuswahl a = BerechneTyAuswahl(ZaehleTySpalten(Daten.Datenpunkt, N), f.gewaehlt, N);
        // Entry 0 is left out, since the options are numbered from 1.
        for (int k = 1; k <= 5; ++k) EXPECT_EQ(a.Frei[k], f.frei[k]) << "option " << k;
        EXPECT_EQ(a.Klick, f.klick);
        EXPECT_EQ(a.Gewaehlt, f.danach);
        EXPECT_EQ(a.Gruen, f.gruen);
        EXPECT_EQ(a.LogGraf, f.logGraf);
    }
}

TEST(TyPaar, CountsTakeValuesAbove1EMinus6AndInactivePoints) {
    // For T, 300 and 310 count and -5 does not, which gives 2. For p, 1e-7 is too small and -1 is
    // negative, so only 2e-6 counts, although its point is inactive.
    SetzePunkte({Punkt(300, 1e-7), Punkt(310, 2e-6, 0, 0, 0, 0, true), Punkt(-5, -1)});
    EXPECT_EQ(ZaehleTySpalten(Daten.Datenpunkt, 3), (TySpalten{2, 1, 0, 0, 0, 0}));
}

TEST(TyPaar, AClickMarksTheColumnOnlyWithValuesAndEnabled) {
    SetzePunkte({Punkt(300, 100, 0, 800), Punkt(310, 110, 0, 790), Punkt(320, 120, 0, 780)});
    // The arguments after the points are the count, the column clicked and whether its option is
    // enabled. Column 3, rhoL, is filled in all three points.
    const TyKlick rhoL = BerechneTyKlick(Daten.Datenpunkt, 3, 3, true);
    EXPECT_TRUE(rhoL.Gruen);
    EXPECT_FALSE(rhoL.LogGraf);
    EXPECT_FALSE(BerechneTyKlick(Daten.Datenpunkt, 3, 3, false).Gruen) << "a disabled option";
    EXPECT_FALSE(BerechneTyKlick(Daten.Datenpunkt, 3, 2, true).Gruen) << "rho(V) holds no values";
    const TyKlick p = BerechneTyKlick(Daten.Datenpunkt, 3, 1, true);
    // Of the columns tried, the ln p graph is offered for p and not for rhoL, and p needs more
    // than one point: the same data with a count of 1 gives none.
    EXPECT_TRUE(p.LogGraf);
    EXPECT_FALSE(BerechneTyKlick(Daten.Datenpunkt, 1, 1, true).LogGraf) << "one point";
}

// Builds the expected list in the layout the code under test uses: the points start at 1.
XYPunkte Liste(const std::vector<std::pair<float, float>>& werte) {
    XYPunkte l(1);
    for (const auto& [x, y] : werte) l.push_back({x, y});
    // Entry 0 carries the number of points in its x, so a comparison of two lists covers the count
    // as well.
    l[0].x = static_cast<float>(werte.size());
    return l;
}

TEST(DatenGrafik, RangesHaveMarginsOf5PercentAndAWidthForEqualValues) {
    // A list of points and the axis range it should give.
    struct Fall {
        const char* was;
        XYPunkte punkte;
        Achsenbereich bereich;  // xmin, ymin, xmax, ymax
    };
    // The margin is 5 percent of the width: x from 300 to 400 gives 295 to 405. With equal values
    // the width is 0, so 5 percent of the magnitude is taken instead: 5 gives 4.75 to 5.25, and -5
    // gives -5.25 to -4.75 with the minimum still below the maximum. Where all values are 0 that
    // would vanish too, and the range becomes -1 to 1. Both axes follow this on their own.
    const std::vector<Fall> faelle = {
        {"equal y 5", Liste({{300, 5}, {400, 5}}), {295, 4.75f, 405, 5.25f}},
        {"equal y 0", Liste({{300, 0}, {400, 0}}), {295, -1, 405, 1}},
        {"equal y -5", Liste({{300, -5}, {400, -5}}), {295, -5.25f, 405, -4.75f}},
        {"X-Y (2, 5), (2, 7)", Liste({{2, 5}, {2, 7}}), {1.9f, 4.9f, 2.1f, 7.1f}},
        {"all x 0", Liste({{0, 1}, {0, 3}}), {-1, 0.9f, 1, 3.1f}},
        {"one point", Liste({{-2, 10}}), {-2.1f, 9.5f, -1.9f, 10.5f}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        const Achsenbereich b = DatenBereich(f.punkte);
        // Limits such as 1.9 have no exact binary form, so the comparison allows the last few bits
        // to differ.
        EXPECT_FLOAT_EQ(b.xmin, f.bereich.xmin);
        EXPECT_FLOAT_EQ(b.xmax, f.bereich.xmax);
        EXPECT_FLOAT_EQ(b.ymin, f.bereich.ymin);
        EXPECT_FLOAT_EQ(b.ymax, f.bereich.ymax);
    }
}

TEST(TyPaar, TheYTPointsAreTheActiveOnesWithTheChosenColumn) {
    SetzePunkte({Punkt(300, 100, 1, 2, 3, 4), Punkt(310, 110, 0, 0, 0, 0, true), Punkt(320, 120, 5, 6, 7, 8)});
    // Column 4 is dhLV, with 3 and 7 in the two active points; the inactive point at 310 is left
    // out and not drawn as zero.
    EXPECT_EQ(AktiveTyPunkte(Daten.Datenpunkt, 3, 4), Liste({{300, 3}, {320, 7}}));
    EXPECT_EQ(AktiveTyPunkte(Daten.Datenpunkt, 3, 0), Liste({{300, 0}, {320, 0}})) << "no column: y 0";
}

TEST(TyPaar, TheLnPPointsRefuseZerosNegativePressuresAndNoActivePoint) {
    // An empty fehler means that the points are accepted.
    struct Fall {
        const char* was;
        std::vector<Messpunkt> punkte;
        std::string fehler;
    };
    // T = 5e-7 is refused as a zero, although it is positive. Inactive points are not examined, so
    // their zeros do no harm, but if no active point is left there is a separate text for it.
    const std::vector<Fall> faelle = {
        {"T 0", {Punkt(300, 100), Punkt(0, 100)}, NullWerteText},
        {"p 0", {Punkt(300, 100), Punkt(310, 0)}, NullWerteText},
        {"p -1", {Punkt(300, 100), Punkt(310, -1)}, NullWerteText},
        {"T below 1E-6", {Punkt(5e-7, 100)}, NullWerteText},
        {"all inactive", {Punkt(300, 100, 0, 0, 0, 0, true)}, KeinAktiverPunktText},
        {"an inactive zero does not matter", {Punkt(300, 100), Punkt(0, 0, 0, 0, 0, 0, true)}, ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        SetzePunkte(f.punkte);
        EXPECT_EQ(BerechneLnPPunkte(Daten.Datenpunkt, Daten.AnzahlDatensaetze).Fehler, f.fehler);
    }
    // x is 1/T and y is ln p: 1/250 = 0.004 and 1/400 = 0.0025. The second pressure is e squared,
    // so its logarithm should be 2.
    SetzePunkte({Punkt(250, 10), Punkt(400, std::exp(2.0))});
    const LnPPunkte l = BerechneLnPPunkte(Daten.Datenpunkt, 2);
    // Two points and the leading entry with the count; the checks below index up to 2.
    ASSERT_EQ(l.Punkte.size(), 3u);
    EXPECT_FLOAT_EQ(l.Punkte[1].x, 0.004f);
    EXPECT_FLOAT_EQ(l.Punkte[1].y, static_cast<float>(std::log(10.0)));
    EXPECT_FLOAT_EQ(l.Punkte[2].x, 0.0025f);
    // A tolerance, because the value has gone through exp and log and both round.
    EXPECT_NEAR(l.Punkte[2].y, 2.0, 1e-6);
}

// The y(T) graph with the 2D window as a recording fake.
class Kontrollgrafik : public ::testing::Test {
protected:
    // Stands in for the 2D window and records in ereignisse what is done to it, as texts in the
    // order of the calls.
    test::KurvenFensterAufnahme fenster;
    // Answers message boxes and keeps the ones shown, so no test waits for a user.
    platform::ScriptedServices dienste;
    // The points and the axis range as they were when the window took them over. They are copies,
    // so later changes to the globals do not reach them.
    XYPunkte gezeichnet;
    Achsenbereich bereich;
    void SetUp() override {
        // Has to be installed before a drawing call, or gezeichnet and bereich stay empty and the
        // checks on them say nothing.
        fenster.fenster2D.beiPunkten = [this] {
            gezeichnet = Uebergabe.UebergabePunkte;
            bereich = Diagramm2D.AktBereich;
        };
    }
};

TEST_F(Kontrollgrafik, YTStartsANewDataDiagramWithTheActivePoints) {
    SetzePunkte({Punkt(300, 5, 1), Punkt(310, 7, 2, 0, 0, 0, true), Punkt(320, 5, 3)});
    // Column 2 is rhoV, so y must be 1 and 3. The p values of 5 are there to show up if the wrong
    // column were drawn.
    Option.FitYSpalte = 2;
    // With a window already open, the graph has to close it and load it again, which is why the
    // list of events begins with closing.
    fenster.fenster2D.geladen = true;
    Zeichnen2D.SofortZeichnen = true;
    // A value other than 0, so that a reset of the source by the graph would be noticed.
    Diagramm2D.DatenQuelle = 1;
    ZeichneYTGrafik();
    // The whole list is compared, so an additional, absent or moved step fails. The old curves are
    // deleted before the points are handed over, and the focus comes last.
    EXPECT_EQ(fenster.ereignisse,
              (std::vector<std::string>{"2D schliessen", "2D laden", "2D mnuDelTotal", "2D zeigen",
                                        "2D StatusBar2 verborgen", "2D cmdDraw verborgen", "2D cmdChangeXY verborgen",
                                        "2D cmdZInput verborgen", "2D cmdExternPoints", "2D Fokus"}));
    EXPECT_EQ(gezeichnet, Liste({{300, 1}, {320, 3}}));
    // T runs from 300 to 320, and 5 percent of 20 is 1. For y, 5 percent of 2 is 0.1.
    EXPECT_FLOAT_EQ(bereich.xmin, 299);
    EXPECT_FLOAT_EQ(bereich.xmax, 321);
    EXPECT_FLOAT_EQ(bereich.ymin, 0.9f);
    EXPECT_FLOAT_EQ(bereich.ymax, 3.1f);
    const Diagramm2DAnfrage& d = Diagramm2D;
    EXPECT_TRUE(d.DatenDiagramm);
    EXPECT_EQ(d.DatenArt, 2);
    EXPECT_EQ(d.DatenQuelle, 1) << "the graph leaves the source alone";
    EXPECT_EQ(d.DiagrammCode, "YX");
    EXPECT_EQ(d.Titel, "experimentelle Punkte y(T)");
    EXPECT_EQ(d.TitelX, "T / K");
    EXPECT_EQ(d.TitelY, "y");
    EXPECT_FALSE(Zeichnen2D.SofortZeichnen) << "the last curve request is not drawn into the data";
    EXPECT_TRUE(dienste.msg.shown.empty());
}

TEST_F(Kontrollgrafik, RefusalsChangeNothing) {
    fenster.fenster2D.geladen = true;
    // Values that no graph here would produce, so any write to the range can be seen.
    Diagramm2D.AktBereich = {1, 2, 3, 4};
    // The only point is inactive, so both graphs refuse it with the same text.
    SetzePunkte({Punkt(300, 5, 0, 0, 0, 0, true)});
    ZeichneYTGrafik();
    ZeichneLnPGrafik();
    // Both points are active now, but ln p cannot take the pressure of -1.
    SetzePunkte({Punkt(300, 5), Punkt(310, -1)});
    ZeichneLnPGrafik();
    // The refusal comes before the window is touched: it is open, and yet it is neither closed nor
    // cleared.
    EXPECT_TRUE(fenster.ereignisse.empty());
    EXPECT_EQ(Diagramm2D.AktBereich, (Achsenbereich{1, 2, 3, 4}));
    // One message for each of the three calls, in their order; the lines below index them.
    ASSERT_EQ(dienste.msg.shown.size(), 3u);
    EXPECT_EQ(dienste.msg.shown[0].text, KeinAktiverPunktText);
    EXPECT_EQ(dienste.msg.shown[1].text, KeinAktiverPunktText);
    EXPECT_EQ(dienste.msg.shown[2].text, NullWerteText);
    for (const auto& m : dienste.msg.shown) {
        EXPECT_EQ(m.title, "Ausführung nicht möglich");
        EXPECT_EQ(m.style, platform::vbCritical);
    }
}

TEST_F(Kontrollgrafik, LnPJoinsAnOpenDiagramOfLnPOver1OverTAndKeepsItsRangeAndTitles) {
    // offen puts the open diagram into the state that ZeichneLnPGrafik finds.
    struct Fall {
        const char* was;
        std::function<void(Diagramm2DAnfrage&)> offen;
    };
    // The two spellings of the ln p title, "ln {p}" and "ln (p/kPa)", must both be accepted as the
    // same axes. The third case takes its titles from SetzeDiagrammTitel.
    const Fall faelle[] = {
        {"its own graph",
         [](Diagramm2DAnfrage& d) {
             d.TitelX = "1/ (T/K)";
             d.TitelY = "ln {p}";
         }},
        {"the fitting tool's ln p graph",
         [](Diagramm2DAnfrage& d) {
             d.TitelX = "1/ (T/K)";
             d.TitelY = "ln (p/kPa)";
         }},
        {"the vapour-pressure diagram in K and kPa",
         [](Diagramm2DAnfrage& d) {
             d.DiagrammTyp = 10;
             SetzeDiagrammTitel(d, 0, 0);
         }},
    };
    SetzePunkte({Punkt(250, 10), Punkt(400, 100)});
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        // Mixing is on, the setting under which other axes lead to a question. Here the axes fit,
        // so no message may appear.
        Option.KurvenMischen = true;
        fenster.ereignisse.clear();
        fenster.fenster2D.geladen = true;
        // Differs from the range that the two points would give on their own, so an overwritten
        // range is noticed.
        Diagramm2D.AktBereich = {0.002f, 2, 0.004f, 5};
        f.offen(Diagramm2D);
        // Copied before the call, since Diagramm2D is the global the call could change.
        const std::string titelX = Diagramm2D.TitelX;
        ZeichneLnPGrafik();
        // Only the handing over of the points and the focus: closing, loading or deleting would
        // lose the curves already in the diagram.
        EXPECT_EQ(fenster.ereignisse, (std::vector<std::string>{"2D cmdExternPoints", "2D Fokus"}));
        EXPECT_EQ(Diagramm2D.AktBereich, (Achsenbereich{0.002f, 2, 0.004f, 5}));
        EXPECT_EQ(Diagramm2D.TitelX, titelX);
        EXPECT_EQ(PunktZahl(gezeichnet), 2);
    }
    EXPECT_TRUE(dienste.msg.shown.empty());
}

TEST_F(Kontrollgrafik, LnPNeverJoinsADiagramOfOtherAxes) {
    SetzePunkte({Punkt(250, 10), Punkt(400, 100)});
    struct Fall {
        const char* was;
        int typ;          // a diagram of the 2D menu, or 0: the y(T) graph's
        bool normiert;    // reduced units
        bool mischen;     // Option.KurvenMischen
        int antwort;      // to the question, when asked
        bool neu;         // its own diagram drawn
    };
    // With mixing off, the graph opens its own diagram without asking. With mixing on it asks
    // first: Yes opens its own diagram, No leaves everything alone. In none of the cases do the
    // points go into the diagram with other axes.
    const Fall faelle[] = {
        {"p-T, curves not mixed", 9, false, false, 0, true},
        {"p-T, mixed: Yes", 9, false, true, platform::vbYes, true},
        {"p-T, mixed: No", 9, false, true, platform::vbNo, false},
        {"the vapour-pressure diagram reduced", 10, true, true, platform::vbYes, true},
        {"its slope", 11, false, true, platform::vbNo, false},
        {"the y(T) graph", 0, false, false, 0, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Option.KurvenMischen = f.mischen;
        // The number of messages is checked for each case, so those of the case before have to go.
        dienste.msg.shown.clear();
        // vbYes and vbNo are not 0, so 0 can stand for a case without a question. An answer is
        // queued only where one will be used, or it would be left over for the next case.
        if (f.antwort) dienste.msg.answers.push_back(f.antwort);
        fenster.ereignisse.clear();
        fenster.fenster2D.geladen = true;
        // Without this, points from an earlier case could satisfy the check on their number.
        gezeichnet.clear();
        Diagramm2DAnfrage& d = Diagramm2D;
        d.AktBereich = {250, 0, 500, 2000};
        d.DiagrammTyp = f.typ;
        if (f.typ) {
            // The last argument selects the units: 2 for the reduced ones, 0 for K and kPa.
            // Reduced axes do not fit the ln p points even for the vapour-pressure diagram.
            SetzeDiagrammTitel(d, 0, f.normiert ? 2 : 0);
        } else {
            d.TitelX = "T / K";
            d.TitelY = "y";
        }
        ZeichneLnPGrafik();
        ASSERT_EQ(dienste.msg.shown.size(), f.antwort ? 1u : 0u);
        if (f.antwort) {
            EXPECT_EQ(dienste.msg.shown[0].text, AchsenPassenNichtText);
            EXPECT_EQ(dienste.msg.shown[0].title, "Warnung");
        }
        if (f.neu) {
            ASSERT_GE(fenster.ereignisse.size(), 2u);
            EXPECT_EQ(fenster.ereignisse[0], "2D schliessen");
            EXPECT_EQ(fenster.ereignisse[1], "2D laden");
            EXPECT_EQ(Diagramm2D.TitelX, "1/ (T/K)");
            // 1/T runs from 1/400 = 0.0025 to 1/250 = 0.004, a width of 0.0015; 5 percent of it
            // below the minimum gives 0.002425.
            EXPECT_FLOAT_EQ(bereich.xmin, 0.0025f - 0.05f * 0.0015f) << "its own range";
            EXPECT_EQ(PunktZahl(gezeichnet), 2);
        } else {
            EXPECT_TRUE(fenster.ereignisse.empty()) << "the open diagram stays as it is";
            EXPECT_EQ(Diagramm2D.AktBereich, (Achsenbereich{250, 0, 500, 2000}));
        }
    }
}

TEST_F(Kontrollgrafik, LnPOpensANewDataDiagramAtItsPlace) {
    SetzePunkte({Punkt(250, 10), Punkt(400, 100)});
    ZeichneLnPGrafik();
    // The position is read from the settings and built into the expected event, so the test does
    // not depend on the numbers stored there.
    const TwipsRect l = FensterPos.PosGraph2DDaten;
    // No window is open, so the list starts with loading and has no closing step. The position is
    // set after loading and before the window is shown.
    EXPECT_EQ(fenster.ereignisse,
              (std::vector<std::string>{"2D laden",
                                        "2D Lage " + std::to_string(l.Left) + " " + std::to_string(l.Top) + " " +
                                            std::to_string(l.Width) + " " + std::to_string(l.Height),
                                        "2D mnuDelTotal", "2D zeigen", "2D cmdDraw verborgen",
                                        "2D cmdChangeXY verborgen", "2D cmdZInput verborgen", "2D cmdExternPoints",
                                        "2D Fokus"}));
    EXPECT_EQ(Diagramm2D.Titel, "experimentelle Punkte ln{p} = f(1/T)");
    EXPECT_EQ(Diagramm2D.TitelY, "ln {p}");
    EXPECT_EQ(Diagramm2D.TitelX, "1/ (T/K)");
    EXPECT_EQ(Diagramm2D.DatenArt, 2);
    EXPECT_FLOAT_EQ(bereich.xmin, 0.0025f - 0.05f * 0.0015f);
    // The height is ln 100 - ln 10 = ln 10, so the upper limit is ln 100 plus 5 percent of ln 10,
    // about 4.72.
    EXPECT_FLOAT_EQ(bereich.ymax, static_cast<float>(std::log(100.0) + 0.05 * std::log(10.0)));
}

TEST_F(Kontrollgrafik, AFailureOfTheWindowShowsItsText) {
    SetzePunkte({Punkt(250, 10), Punkt(400, 100)});
    // Makes the fake fail when the window is to be shown. The failure has to end in a message box
    // and must not leave ZeichneYTGrafik as an exception.
    fenster.fenster2D.zeigenScheitert = true;
    ZeichneYTGrafik();
    ASSERT_EQ(dienste.msg.shown.size(), 1u);
    EXPECT_EQ(dienste.msg.shown[0].text, "Chart");
    EXPECT_EQ(dienste.msg.shown[0].title, "Ausführung nicht möglich");
}

TEST(TyPaar, TheExportWritesEveryPointWithTheChosenColumn) {
    // The second point is inactive and has a negative T. The export still writes it, unlike the
    // graphs, which take active points only.
    SetzePunkte({Punkt(300, 101.325, 2.5f), Punkt(-273.15, 0.001, 0, 0, 0, 0, true)});
    // Each line holds T, the chosen column and a zero. Numbers have seven digits after a leading
    // point, so 300 becomes .3000000E+03 and 0.001 becomes .1000000E-02.
    EXPECT_EQ(XYDateiText("", TyExportZeilen(Daten.Datenpunkt, 2, 1), ';'),
              "\r\n.3000000E+03;.1013250E+03;.0000000E+00\r\n-.2731500E+03;.1000000E-02;.0000000E+00\r\n");
    // Column 0 stands for no choice and gives y = 0, as it does for the points of the graph.
    EXPECT_EQ(TyExportZeilen(Daten.Datenpunkt, 2, 0),
              (std::vector<std::vector<float>>{{300, 0, 0}, {-273.15f, 0, 0}}));
    // The first index is the point, counted from 0 here, and the second the field in its line: 1
    // is y, in this case rhoV.
    EXPECT_EQ(TyExportZeilen(Daten.Datenpunkt, 2, 2)[0][1], 2.5f);
}

TEST(TyPaar, SavingThePairAsksForTheFileAndWritesItWithTheComment) {
    test::TempDir ordner;
    platform::ScriptedServices dienste;
    SetzePunkte({Punkt(300, 101.325)});
    // The file must use this separator from the options; the test above passed a semicolon
    // directly.
    Option.TrennzeichenXY = "\t";
    const std::string pfad = (ordner / "paar.XY").string();
    // One answer is queued for one dialog. The second save finds none left, and the fake treats
    // that as cancelling.
    dienste.fileDialog.answers.push_back({false, pfad, 1});
    SpeichereTyPaar(1, "Wasser ä");
    ASSERT_EQ(dienste.fileDialog.requests.size(), 1u);
    const platform::FileDialogRequest& r = dienste.fileDialog.requests[0];
    EXPECT_TRUE(r.save);
    EXPECT_EQ(r.title, "T-y-Daten speichern unter ...");
    EXPECT_EQ(r.filter, "x-y-Daten (*.XY)|*.XY");
    EXPECT_EQ(r.defaultExt, ".XY");
    EXPECT_EQ(r.initDir, Prog.ProgrammVerzeichnis);
    EXPECT_TRUE(r.overwritePrompt);
    // The ä of the comment must be the single byte E4 in the file, not the two bytes of UTF-8.
    EXPECT_EQ(test::ReadFile(pfad), "Wasser \xE4\r\n.3000000E+03\t.1013250E+03\t.0000000E+00\r\n");
    // The path and its folder are remembered after a successful save.
    EXPECT_EQ(XYDateien.XYDatei, pfad);
    EXPECT_EQ(Verzeichnis.VerzeichnisXY, ordner.str());

    SpeichereTyPaar(1, "x");  // cancelled: nothing written
    EXPECT_EQ(test::ReadFile(pfad), "Wasser \xE4\r\n.3000000E+03\t.1013250E+03\t.0000000E+00\r\n");

    // The folder "fehlt" does not exist in the new temporary directory, so the file cannot be
    // opened, and the failure must be reported in a message.
    dienste.fileDialog.answers.push_back({false, (ordner / "fehlt" / "a.XY").string(), 1});
    SpeichereTyPaar(1, "x");
    ASSERT_EQ(dienste.msg.shown.size(), 1u);
    EXPECT_EQ(dienste.msg.shown[0].title, "FEHLER");

    SetzePunkte({});
    SpeichereTyPaar(1, "x");
    ASSERT_EQ(dienste.msg.shown.size(), 2u);
    EXPECT_EQ(dienste.msg.shown[1].text, "keine Daten zum Abspeichern verfügbar");
    // The three requests are the saved, the cancelled and the failed one; the call with an empty
    // list is refused before it asks for a file.
    EXPECT_EQ(dienste.fileDialog.requests.size(), 3u) << "no dialog without points";
}

}  // namespace
}  // namespace qirv
