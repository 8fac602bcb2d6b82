// The axis swap "x <=> y": points of all series, ranges, titles, log settings,
// marking texts and the commands that are off while swapped.
#include "diagram2d/achsentausch2d.h"

#include <gtest/gtest.h>

#include "curves/kurvenfenster.h"
#include "diagram2d/gestaltung2d.h"
#include "diagram2d/uebergabe2d.h"
#include "diagram2d/zeichnen2d.h"
#include "fenster2d_fixture.h"
#include "session/sitzung.h"

namespace qirv {
namespace {

using platform::RGB;
using test::Strecke;

// Fills the chart with values that differ from one another, so that a point, label or title that
// ends up in the wrong place shows up in a comparison.
class Tausch : public test::Fenster2DTest {
protected:
    // Every series of both groups with points of its own, markings with texts.
    void Fuelle() {
        for (int g : {1, 2})
            for (int k = 1; k <= chart2d::Modell::Reihenzahl(g); ++k) {
                chart2d::Reihe& r = Chart().Reihe(g, k);
                // Gives one to four points depending on the series number, so neighbouring series
                // differ in length and the swap has to cope with that.
                r.SetzePunktzahl(k % 4 + 1);
                for (int p = 1; p <= r.Punktzahl(); ++p) {
                    // Series 7 of group 1 gets x = 1072 and y = -1072/3 at point 2. The opposite
                    // signs make an exchanged x and y impossible to miss.
                    r.SetzeX(p, g * 1000 + k * 10 + p);
                    r.SetzeY(p, -(g * 1000 + k * 10 + p) / 3.0);
                }
            }
        // Label 30, for example, gets X = 30, Y = 75, alignment 1 and the lower anchor. Odd labels
        // get the right anchor instead.
        for (int k = 26; k <= 39; ++k) {
            chart2d::Beschriftung& b = Chart().Beschriftung(k);
            b.AnKoordinate = true;
            b.X = k;
            b.Y = 2.5 * k;
            b.Ausrichtung = k % 3 + 1;
            // Starts at 2 on purpose: two swaps bring back 1, the one label value checked below
            // that does not return.
            b.Platzierung = 2;
            b.Anker = k % 2 ? chart2d::AnkerRechts : chart2d::AnkerUnten;
        }
        Chart().Achse("X").Titel = "v in dm³/mol";
        // The trailing blanks are part of the test, as a title must move to the other axis
        // untrimmed.
        Chart().Achse("Y").Titel = "p in kPa  ";
    }
};

TEST_F(Tausch, TwiceGivesEverythingBackWithTheSecondPlacementCodeOne) {
    // The four numbers of a range differ, so a wrong exchange cannot pass by chance. The current
    // and the standard range are both turned.
    Diagramm2D.AktBereich = {0.05f, 10, 5, 2000};
    Diagramm2D.StdBereich = {0.01f, 1, 10, 5000};
    SetzeAchsenBereich(seite);
    Fuelle();
    Chart().Achse("Y").Logarithmisch = true;
    Chart().Achse("Y2").Logarithmisch = true;
    // Both are copies taken before the first click, since the swap changes the chart and
    // Diagramm2D in place.
    const chart2d::Chartstand vorher = Chart().Stand();
    const Diagramm2DAnfrage anfrage = Diagramm2D;

    cmdChangeXY_Click(seite);
    EXPECT_TRUE(Diagramm.AchsenVertauscht);
    // The two minima change places and so do the two maxima: {0.05, 10, 5, 2000} becomes {10,
    // 0.05, 2000, 5}.
    EXPECT_EQ(Diagramm2D.AktBereich, (Achsenbereich{10, 0.05f, 2000, 5}));
    EXPECT_EQ(Diagramm2D.StdBereich, (Achsenbereich{1, 0.01f, 5000, 10}));
    EXPECT_EQ(Chart().Achse("X").Min, 10);
    EXPECT_EQ(Chart().Achse("Y").Max, 5);
    EXPECT_EQ(Chart().Achse("X").Titel, "p in kPa  ");
    // Reihe counts from 1, the snapshot's arrays from 0, hence index 6 for series 7. That series
    // has 7 % 4 + 1 = 4 points, so point 2 exists, while series 12 has only one.
    EXPECT_EQ(Chart().Reihe(1, 7).X(2), vorher.Gruppe1[6].Y(2));
    EXPECT_EQ(Chart().Reihe(2, 12).Y(1), vorher.Gruppe2[11].X(1));
    // Label 30 had Y = 2.5 * 30 = 75, which is now its X.
    EXPECT_EQ(Chart().Beschriftung(30).X, 75);

    cmdChangeXY_Click(seite);
    EXPECT_FALSE(Diagramm.AchsenVertauscht);
    EXPECT_EQ(Diagramm2D.AktBereich, anfrage.AktBereich);
    EXPECT_EQ(Diagramm2D.StdBereich, anfrage.StdBereich);
    chart2d::Chartstand nachher = Chart().Stand();
    // The others come back; the hidden range series is written from the range
    // and then turned with the rest.
    for (int k = 1; k <= 39; ++k)
        if (k != 25) {
            EXPECT_TRUE(nachher.Gruppe1[k - 1] == vorher.Gruppe1[k - 1]) << k;
        }
    const chart2d::Reihe& bereich = Chart().Reihe(1, 25);
    // The second swap restores the range {0.05, 10, 5, 2000} and writes it as the points (0.05,
    // 10) and (5, 2000). Turning them gives (10, 0.05) and (2000, 5), so this series stays
    // transposed.
    EXPECT_EQ(std::tuple(bereich.X(1), bereich.Y(1), bereich.X(2), bereich.Y(2)),
              std::tuple(10.0f, 0.05f, 2000.0f, 5.0f));
    for (int k = 1; k <= 12; ++k) EXPECT_TRUE(nachher.Gruppe2[k - 1] == vorher.Gruppe2[k - 1]) << k;
    for (int k = 26; k <= 39; ++k) {
        const chart2d::Beschriftung& b = nachher.Beschriftungen[k - 1];
        const chart2d::Beschriftung& a = vorher.Beschriftungen[k - 1];
        // The placement is compared with the constant 1 instead of the old value 2. Position,
        // alignment and anchor have to match the snapshot.
        EXPECT_EQ(std::tuple(b.X, b.Y, b.Ausrichtung, b.Platzierung, b.Anker), std::tuple(a.X, a.Y, a.Ausrichtung, 1, a.Anker))
            << k;
    }
    EXPECT_EQ(std::tuple(nachher.X.Logarithmisch, nachher.Y.Logarithmisch, nachher.Y2.Logarithmisch),
              std::tuple(false, true, true));
    EXPECT_EQ(std::tuple(nachher.X.Min, nachher.X.Max, nachher.Y.Min, nachher.Y.Max),
              std::tuple(vorher.X.Min, vorher.X.Max, vorher.Y.Min, vorher.Y.Max));
    EXPECT_EQ(nachher.X.Titel, vorher.X.Titel);
    EXPECT_EQ(nachher.Y.Titel, vorher.Y.Titel);
}

TEST_F(Tausch, LogSettingsOfXAndYAreExchangedAndY2FollowsY) {
    // When x and y differ they are exchanged and y2 takes the new y value. When they agree nothing
    // is touched, so in the last row y2 stays logarithmic beside a linear y.
    struct Fall {
        bool x, y, y2;       // before
        bool x1, y1, y21;    // after one swap
    };
    const Fall faelle[] = {
        {false, true, true, true, false, false},  // p over v with log y
        {true, false, false, false, true, true},
        {true, true, true, true, true, true},  // both log: both stay
        {false, false, true, false, false, true},  // no change at all when they agree
    };
    for (const Fall& f : faelle) {
        Chart().Achse("X").Logarithmisch = f.x;
        Chart().Achse("Y").Logarithmisch = f.y;
        Chart().Achse("Y2").Logarithmisch = f.y2;
        cmdChangeXY_Click(seite);
        EXPECT_EQ(std::tuple(Chart().Achse("X").Logarithmisch, Chart().Achse("Y").Logarithmisch,
                             Chart().Achse("Y2").Logarithmisch),
                  std::tuple(f.x1, f.y1, f.y21));
        // The second click starts from the state the first one left, so the exchange is also run
        // in the opposite direction.
        cmdChangeXY_Click(seite);
        EXPECT_EQ(std::tuple(Chart().Achse("X").Logarithmisch, Chart().Achse("Y").Logarithmisch),
                  std::tuple(f.x, f.y));
    }
}

TEST(Platzierung, ExchangesVerticalAndHorizontalPlacements) {
    // The first code exchanges 1 and 2, the third exchanges 1 with 16 and 2 with 32, and other
    // values such as 3, 0 or 48 stay. The second is 1 in each result, so {2, 2, 1} does not come
    // back whole after two exchanges.
    const std::pair<Platzierung2D, Platzierung2D> faelle[] = {
        {{2, 2, 1}, {1, 1, 16}}, {{2, 1, 2}, {1, 1, 32}}, {{1, 2, 16}, {2, 1, 1}},
        {{1, 1, 32}, {2, 1, 2}}, {{3, 2, 0}, {3, 1, 0}},  {{0, 7, 48}, {0, 1, 48}},
    };
    for (const auto& [vorher, nachher] : faelle)
        EXPECT_EQ(GetauschtePlatzierung(vorher), nachher) << vorher.Erste << vorher.Zweite << vorher.Dritte;
}

TEST_F(Tausch, SwappedStateSwitchesDrawingZoomRangeAndInsertOff) {
    // The same list is checked after both clicks, so a command that is switched off by the swap
    // must also be switched on again.
    const char* aus[] = {"cmdDraw", "cmdZoom", "cmdZoomReset", "mnuCoord", "mnuInsert"};
    cmdChangeXY_Click(seite);
    for (const char* n : aus) EXPECT_FALSE(seite.Freigegeben(n)) << n;
    // The swap button itself shows the state through its colour and its tip, and the zoom buttons
    // go grey along with being disabled.
    EXPECT_EQ(seite.Farbe("cmdChangeXY"), RGB(255, 180, 180));
    EXPECT_EQ(seite.Tipp("cmdChangeXY"),
              " vertauscht Achsen (im vertauschten Zustand eingeschränkte Bearbeitungsmöglichkeiten) ");
    EXPECT_EQ(seite.Farbe("cmdZoom"), platform::vbInactiveBorder);
    EXPECT_EQ(seite.Farbe("cmdZoomReset"), platform::vbInactiveBorder);
    cmdChangeXY_Click(seite);
    for (const char* n : aus) EXPECT_TRUE(seite.Freigegeben(n)) << n;
    EXPECT_EQ(seite.Farbe("cmdChangeXY"), platform::vbButtonFace);
    EXPECT_EQ(seite.Tipp("cmdChangeXY"), " vertauscht x- und y-Achse ");
    EXPECT_EQ(seite.Farbe("cmdZoom"), RGB(255, 255, 192));
}

TEST_F(Tausch, EmptyDiagramTurnsRangesTitlesAndMakesTheSpacingsAutomatic) {
    Diagramm2D.AktBereich = {0, 0, 1, 500};
    SetzeAchsenBereich(seite);
    // One fixed spacing on each axis, of different kinds, to prove that the swap resets them to
    // automatic instead of carrying them over.
    Chart().Achse("X").Gitter = {0.3, false};
    Chart().Achse("Y").Zahlen = {7, false};
    cmdChangeXY_Click(seite);
    for (const char* achse : {"X", "Y"}) {
        const chart2d::Achse& a = Chart().Achse(achse);
        EXPECT_TRUE(a.Gitter.Automatisch && a.Ticks.Automatisch && a.Zahlen.Automatisch) << achse;
    }
    // The fields show the spacings of the new range.
    EXPECT_EQ(Gestaltung2D().Text(gst::Feld::txtXGridValue, 0), " 50");
    EXPECT_EQ(Gestaltung2D().Text(gst::Feld::txtYGridValue, 0), " .1");
    const chart2d::Reihe& bereich = Chart().Reihe(1, 25);
    // The turned range ends at (500, 1). Written as a point and turned once more, it reads (1,
    // 500).
    EXPECT_EQ(std::tuple(bereich.X(2), bereich.Y(2)), std::tuple(1.0, 500.0)) << "written, then turned with the rest";
}

// A curve or points handed over while swapped (the curve parameter box presses
// the draw button, the X-Y editor and the process lines the hidden ones) come
// into the chart turned back, in the orientation they were computed for.
TEST_F(Tausch, NewCurvesAndPointsSwapTheAxesBackFirst) {
    // Kept as a copy of the text, because the swap exchanges the titles in the chart.
    const std::string titelX = Chart().Achse("X").Titel;
    // The chart is not emptied between the cases, so the results pile up and can be checked
    // together after the loop.
    for (int fall = 0; fall < 3; ++fall) {
        cmdChangeXY_Click(seite);
        ASSERT_TRUE(Diagramm.AchsenVertauscht);
        // The start x of 10, 11 or 12 tells the three cases apart in the final checks.
        const XYPunkte strecke = Strecke(3, 10 + fall, 20, 30, 40);
        // Case 0 draws a curve from the scripted calculator answer. The other two pass the points
        // through Uebergabe, once as a curve and once as single points.
        if (fall == 0) {
            rechner.antworten = {test::Ergebnis(strecke)};
            cmdDraw_Click(seite);
        } else {
            Uebergabe.UebergabePunkte = strecke;
            fall == 1 ? cmdExternKurve_Click(seite) : cmdExternPoints_Click(seite);
        }
        EXPECT_FALSE(Diagramm.AchsenVertauscht) << fall;
        EXPECT_EQ(Chart().Achse("X").Titel, titelX) << fall;
        EXPECT_TRUE(seite.Freigegeben("cmdDraw")) << fall;
    }
    // The curves fill series 1 and 2 of group 1 and the points open series 1 of group 2. Finding
    // 10 in x and 20 in y shows that the data was not turned along with the swap back.
    EXPECT_EQ(std::tuple(Chart().Reihe(1, 1).X(1), Chart().Reihe(1, 1).Y(1)), std::tuple(10.0, 20.0));
    EXPECT_EQ(std::tuple(Chart().Reihe(1, 2).X(1), Chart().Reihe(1, 2).Y(1)), std::tuple(11.0, 20.0));
    EXPECT_EQ(std::tuple(Chart().Reihe(2, 1).X(1), Chart().Reihe(2, 1).Y(1)), std::tuple(12.0, 20.0));
}

}  // namespace
}  // namespace qirv
