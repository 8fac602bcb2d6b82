// The mouse over the chart: the read-out row for curve points, measured points
// and the chart's regions, right clicks that open the design pages, left clicks
// that offer to delete a point, and the deletion itself.
#include "diagram2d/maus2d.h"

#include <gtest/gtest.h>

#include <cmath>

#include "diagram2d/graph2d.h"
#include "diagram2d/punktloeschen2d.h"
#include "fenster2d_fixture.h"
#include "session/kurvendienste.h"
#include "session/programm.h"
#include "support/diagramm2d_fake.h"

namespace qirv {
namespace {

using platform::RGB;

// Tests place points in data coordinates and let the chart convert them to pixels, so the
// expectations don't depend on the chart's scale. The read-out is compared as one list of six
// labels.
class Maus : public test::Fenster2DTest {
protected:
    void SetUp() override {
        Fenster2DTest::SetUp();
        // Curve 3 with T and p at its points, curve 24, a marking line, point set 2.
        Kurve(3, {{20.5, 30.25}, {50.25, 60.125}, {80, 20}});
        Graph2D.KurvenFarbe[3] = RGB(200, 0, 0);
        Graph2D.KurvenInfo[3] = "K.3  T = 350 K";
        // Point index 0 holds no values but the kinds of the two extra values: -1 in slot 0 makes
        // it a temperature, -2 in slot 1 a pressure. The values start at index 1, here for point
        // 2.
        Graph2D.KurvenZusatzwert(3, 0, 0) = -1;
        Graph2D.KurvenZusatzwert(3, 0, 1) = -2;
        Graph2D.KurvenZusatzwert(3, 2, 0) = 350.5f;
        Graph2D.KurvenZusatzwert(3, 2, 1) = 101.325f;
        Kurve(24, {{10, 90}});
        // The second point lies far above the chart, so 70, 70 is the one the tests point at.
        Kurve(30, {{70, 70}, {70, 1e10}});
        chart2d::Reihe& p = Chart().Reihe(2, 2);
        p.SetzePunktzahl(2);
        p.SetzeX(1, 40);
        p.SetzeY(1, 80);
        p.SetzeX(2, 90);
        p.SetzeY(2, 85);
        Graph2D.PunktsatzFarbe[2] = RGB(0, 0, 255);
        // The legend, header and footer need content here because later tests require all three
        // regions in the chart's layout.
        Chart().Reihe(1, 3).Legendentext = "K.3";
        Chart().Kopf().Text = "Isothermen";
        Chart().Fuss().Text = "Zusatz";
    }
    // Point 1 of curve 5 placed exactly on the pixel (px, py).
    void KurveAufPixel(int px, int py) {
        const chart2d::Punkt d = Chart().ZuDaten(px, py);
        Kurve(5, {{d.X, d.Y}});
    }
    // Replaces the whole series. The vector counts from 0 but the chart's points count from 1,
    // hence i + 1.
    void Kurve(int k, std::vector<std::pair<double, double>> punkte) {
        chart2d::Reihe& r = Chart().Reihe(1, k);
        r.Anzeige = chart2d::Gezeigt;
        r.SetzePunktzahl(static_cast<int>(punkte.size()));
        for (size_t i = 0; i < punkte.size(); ++i) {
            r.SetzeX(static_cast<int>(i + 1), punkte[i].first);
            r.SetzeY(static_cast<int>(i + 1), punkte[i].second);
        }
        // Curve k has its flag in slot k - 1. The check keeps the marking lines' higher numbers
        // from writing past the array.
        if (k <= MaxKurven) Graph2D.KurveFrei[static_cast<size_t>(k - 1)] = false;
    }
    chart2d::Punkt Pixel(double x, double y) { return Chart().ZuPixel(x, y); }
    void Bewege(double x, double y) {
        const chart2d::Punkt p = Pixel(x, y);
        // The handler takes whole pixels. Rounding keeps the pointer within half a pixel of the
        // point on each axis, whereas truncating could miss by almost a whole one.
        Chart2D1_MouseMove(seite, static_cast<int>(std::lround(p.X)), static_cast<int>(std::lround(p.Y)));
    }
    void Klicke(int knopf, double x, double y) {
        const chart2d::Punkt p = Pixel(x, y);
        Chart2D1_MouseDown(seite, knopf, static_cast<int>(std::lround(p.X)), static_cast<int>(std::lround(p.Y)));
    }
    // A hidden label becomes "-", so it stays distinct from a visible label with empty text, such
    // as the colour field, which gives "".
    std::vector<std::string> Zeile() const {
        std::vector<std::string> z;
        for (const char* n : {"lblMausPosNr", "lblMausPosCol", "lblMausPosX", "lblMausPosY", "lblMausPosZ", "lblMausPosZ1"})
            z.push_back(seite.Sichtbar(n) ? seite.Text(n) : "-");
        return z;
    }
};

TEST_F(Maus, CurvePointShowsNumberCoordinatesAndExtraValues) {
    // With a comma set, the coordinates still show a point (50.25) and the extra values show the
    // comma (350,5). The expected row pins both forms.
    Prog.Dezimaltrennzeichen = ',';
    Bewege(50.25, 60.125);
    EXPECT_EQ(Zeile(), (std::vector<std::string>{"K.3", "", " X= 50.25", " Y= 60.125", "  T/K = 350,5",
                                                 " p/kPa = 101,325"}));
    for (const char* n : {"lblMausPosNr", "lblMausPosX", "lblMausPosY"}) EXPECT_EQ(seite.Farbe(n), RGB(255, 255, 192));
    for (const char* n : {"lblMausPosZ", "lblMausPosZ1"}) EXPECT_EQ(seite.Farbe(n), RGB(192, 255, 255));
    EXPECT_EQ(seite.Farbe("lblMausPosCol"), RGB(200, 0, 0));
    const platform::TwipsRect z = seite.Lage("lblMausPosZ");
    // The second extra value starts 2 units after the end of the first, so its place follows the
    // width of the first label.
    EXPECT_EQ(seite.Lage("lblMausPosZ1").Left, z.Left + z.Width + 2);
    EXPECT_EQ(seite.zeiger, Mauszeiger2D::Kurve);
    EXPECT_EQ(seite.Text("StatusBar2"), "K.3  T = 350 K");
    EXPECT_EQ(seite.Farbe("txtFarbeStatusbar2"), RGB(200, 0, 0));
}

TEST_F(Maus, ExtraValueCaptionsByKind) {
    // Each row gives the kind, the caption in slot 0 and the caption in slot 1. Kinds -3 and -4
    // have a caption in the first slot alone, and -7 stands for a kind without any. The blanks
    // differ between slots and are compared exactly.
    const std::tuple<int, const char*, const char*> arten[] = {
        {-1, "  T/K = ", " T/K = "}, {-2, " p/kPa= ", " p/kPa = "}, {-3, "  v = ", ""}, {-4, " eta(V) = ", ""}, {-7, "", ""}};
    for (const auto& [art, erste, zweite] : arten) {
        EXPECT_EQ(ZusatzwertText(art, 0), erste) << art;
        EXPECT_EQ(ZusatzwertText(art, 1), zweite) << art;
    }
}

TEST_F(Maus, FittedFunctionKeepsTheStatusTextButTakesTheColour) {
    Diagramm2D.DatenArt = 3;
    seite.SetzeText("StatusBar2", "Fit");
    Bewege(50.25, 60.125);
    EXPECT_EQ(seite.Text("StatusBar2"), "Fit");
    EXPECT_EQ(seite.Farbe("txtFarbeStatusbar2"), RGB(200, 0, 0));
}

TEST_F(Maus, MarkingLinesAndPointsFiveAwayGiveTheHint) {
    const std::vector<std::string> hinweis{"-", "-", " Klick rechts =>", "    Diagramm-", " Gestaltung", "-"};
    KurveAufPixel(300, 200);
    // Four pixels from the point still hits curve 5; the next move, five pixels above it, no
    // longer does. The limit therefore lies above 4 and at most at 5.
    Chart2D1_MouseMove(seite, 304, 200);
    EXPECT_EQ(seite.Text("lblMausPosNr"), "K.5");
    Chart2D1_MouseMove(seite, 300, 195);
    EXPECT_EQ(Zeile(), hinweis);
    EXPECT_EQ(seite.Farbe("lblMausPosX"), RGB(255, 224, 192));
    EXPECT_EQ(seite.zeiger, Mauszeiger2D::Standard);
    Bewege(70, 70);  // the marking's own point
    EXPECT_EQ(Zeile(), hinweis);
}

TEST_F(Maus, PointBeyondTheLastKeptIndexShowsNoExtraValue) {
    chart2d::Reihe& r = Chart().Reihe(1, 3);
    r.SetzePunktzahl(1300);
    // Points 4 to 1299 crowd between x = 5.0004 and 5.1299, far from the last point, which is then
    // moved to x = 95 so that the pointer can only mean point 1300.
    for (int i = 4; i <= 1300; ++i) {
        r.SetzeX(i, 5 + i * 0.0001);
        r.SetzeY(i, 5);
    }
    r.SetzeX(1300, 95);
    r.SetzeY(1300, 5);
    // A value in the last kept slot would show up as 77 if the index were clamped to the end
    // instead of being checked.
    Graph2D.KurvenZusatzwert(3, MaxZusatzPunkt, 0) = 77;
    Bewege(95, 5);
    EXPECT_EQ(seite.Text("lblMausPosNr"), "K.3");
    EXPECT_FALSE(seite.Sichtbar("lblMausPosZ"));
    EXPECT_FALSE(seite.Sichtbar("lblMausPosZ1"));
}

TEST_F(Maus, MeasuredPointAndTheOtherRegions) {
    // The curve comes first so that the status bar holds its text; the check further down shows
    // that moving on to a measured point leaves that text alone.
    Bewege(50.25, 60.125);
    Bewege(40, 80);
    EXPECT_EQ(Zeile(), (std::vector<std::string>{"P.2", "", " X = 40", " Y = 80", "-", "-"}));
    EXPECT_EQ(seite.Farbe("lblMausPosCol"), RGB(0, 0, 255));
    EXPECT_EQ(seite.zeiger, Mauszeiger2D::Punkt);
    EXPECT_EQ(seite.Text("StatusBar2"), "K.3  T = 350 K") << "kept from the curve";

    const chart2d::Aufteilung a = Chart().Aufteilung();
    // The three regions are optional and are dereferenced below, so the test has to stop here if
    // one is absent.
    ASSERT_TRUE(a.Legende && a.Kopf && a.Fuss);
    const std::pair<chart2d::Rechteck, std::vector<std::string>> regionen[] = {
        {*a.Legende, {"-", "-", " Klick rechts =>", "Legende ein/aus,", " verschieben", "-"}},
        {*a.Kopf, {"-", "-", " Klick rechts =>", " Text editieren,", " verschieben", "-"}},
        {*a.Fuss, {"-", "-", " Klick rechts =>", " Text editieren,", " verschieben", "-"}},
    };
    for (const auto& [r, zeile] : regionen) {
        // Two pixels in from the top left corner is inside the region without depending on its
        // size.
        Chart2D1_MouseMove(seite, static_cast<int>(r.Links + 2), static_cast<int>(r.Oben + 2));
        EXPECT_EQ(Zeile(), zeile);
        EXPECT_EQ(seite.zeiger, Mauszeiger2D::GroesseNS);
    }
    // Ten pixels below the plot area at the left edge belongs to no region, so all six labels
    // disappear.
    Chart2D1_MouseMove(seite, 1, static_cast<int>(a.Zeichenflaeche.Unten() + 10));
    EXPECT_EQ(Zeile(), (std::vector<std::string>(6, "-")));
    EXPECT_EQ(seite.zeiger, Mauszeiger2D::Standard);
}

class MausKlick : public Maus {
protected:
    test::GestaltungAufnahme gst;  // the window loads with it
};

TEST_F(MausKlick, RightClickOpensThePageOfWhatLiesThere) {
    Klicke(2, 10, 90);
    EXPECT_EQ(gst.speicher.Seite(), 2);
    // Tabs count from 0 and curves from 1, so curve 24 is tab 23. In the same way point set 2 is
    // tab 1 below.
    EXPECT_EQ(gst.GewaehlterTab(gst::Tabs::tabKurven), 23);
    // Emptied so that the tabDesign entry compared below comes from the click on the measured
    // point alone.
    gst.log.clear();
    Klicke(2, 90, 85);
    EXPECT_EQ(gst.speicher.Seite(), 3);
    EXPECT_EQ(gst.GewaehlterTab(gst::Tabs::tabPunkte), 1);
    EXPECT_EQ(gst.Mit("tabDesign"), (std::vector<std::string>{"tabDesign(5) gewählt"}));
    Klicke(2, 30, 50);  // empty plot area
    EXPECT_EQ(gst.speicher.Seite(), 1);

    const chart2d::Aufteilung a = Chart().Aufteilung();
    ASSERT_TRUE(a.Legende && a.Kopf && a.Fuss);
    Chart2D1_MouseDown(seite, 2, static_cast<int>(a.Legende->Links + 2), static_cast<int>(a.Legende->Oben + 2));
    EXPECT_EQ(std::pair(gst.speicher.Seite(), gst.GewaehlterTab(gst::Tabs::tabDesign)), std::pair(1, 4));
    Chart2D1_MouseDown(seite, 2, static_cast<int>(a.Kopf->Links + 2), static_cast<int>(a.Kopf->Oben + 2));
    // Header and footer share page 4; TextAuswahl tells them apart, 1 for the header and 2 for the
    // footer.
    EXPECT_EQ(std::pair(gst.speicher.Seite(), Auftrag2D.TextAuswahl), std::pair(4, 1));
    Chart2D1_MouseDown(seite, 2, static_cast<int>(a.Fuss->Links + 2), static_cast<int>(a.Fuss->Oben + 2));
    EXPECT_EQ(std::pair(gst.speicher.Seite(), Auftrag2D.TextAuswahl), std::pair(4, 2));
    gst.log.clear();
    Chart2D1_MouseDown(seite, 2, 1, static_cast<int>(a.Zeichenflaeche.Unten() + 10));
    EXPECT_EQ(gst.log, (std::vector<std::string>{"tabDesign(5) gewählt"}));
}

TEST_F(MausKlick, LeftClickOffersCurvePointsAndMeasuredPointsOnly) {
    svc.msg.answers = {platform::vbNo};
    Klicke(1, 50.25, 60.125);
    // The arguments are the curve and its point, both counted from 1: 50.25, 60.125 is the second
    // point of curve 3.
    EXPECT_EQ(gst.Mit("Loesche"), (std::vector<std::string>{"LoescheKurvenpunkt(3, 2)"}));
    Klicke(1, 40, 80);
    EXPECT_EQ(gst.Mit("Loesche").back(), "LoescheMesspunkt(2, 1)");
    gst.log.clear();
    // A marking line, empty space and zoom mode offer nothing; the dialog goes.
    gst.speicher.FormGST_Show(1);
    Klicke(1, 70, 70);
    Klicke(1, 30, 50);
    EXPECT_TRUE(gst.Mit("Loesche").empty());
    // The dialog was shown on page 1 before these clicks, so page 0 proves that they closed it.
    EXPECT_EQ(gst.speicher.Seite(), 0);
    EXPECT_FALSE(gst.speicher.Sichtbar());
    // Zoom mode, with its crosshair or after a right release gave the default pointer back.
    seite.SetzeZoomModus(true);
    // Both pointer shapes must give the same result, since the zoom mode itself has to block the
    // click and not the crosshair.
    for (int zeiger : {platform::PointerCross, platform::PointerDefault}) {
        svc.cursor.pointer = zeiger;
        gst.log.clear();
        Klicke(1, 50.25, 60.125);
        EXPECT_TRUE(gst.log.empty()) << zeiger;
    }
}

// A marking point nearer to the pointer than a curve point does not hide the
// curve point: read-out, right click and left click all find the curve.
TEST_F(MausKlick, AMarkingPointNextToACurvePointDoesNotHideIt) {
    const auto punkt = [&](int reihe, double px, double py) {
        const chart2d::Punkt d = Chart().ZuDaten(px, py);
        Kurve(reihe, {{d.X, d.Y}});
    };
    // The pointer at 302, 201 is 1.5 and 1 pixels away from this point, about 1.8 in all and
    // within reach, while each marking point sits exactly under the pointer.
    punkt(5, 300.5, 200);
    for (int marke : {25, 33, 34, 39}) {
        punkt(marke, 302, 201);  // 1.8 pixels from the curve point
        Chart2D1_MouseMove(seite, 302, 201);
        EXPECT_EQ(seite.Text("lblMausPosNr"), "K.5") << marke;
        EXPECT_EQ(seite.zeiger, Mauszeiger2D::Kurve) << marke;
        Chart2D1_MouseDown(seite, 2, 302, 201);
        EXPECT_EQ(gst.speicher.Seite(), 2) << marke;
        EXPECT_EQ(gst.GewaehlterTab(gst::Tabs::tabKurven), 4) << marke;
        // The answer is No in each round because the next marking number needs curve 5's point
        // again.
        svc.msg.answers = {platform::vbNo};
        gst.log.clear();
        Chart2D1_MouseDown(seite, 1, 302, 201);
        EXPECT_EQ(gst.Mit("Loesche"), (std::vector<std::string>{"LoescheKurvenpunkt(5, 1)"})) << marke;
        // Empties this marking so that the next round has a single one under the pointer.
        Chart().Reihe(1, marke).SetzePunktzahl(0);
    }
}

TEST_F(Maus, DeletingACurvePointAsksAndMovesItsExtraValuesUp) {
    // Point 3 gets its own value so that the shift is visible: after point 2 is deleted, index 2
    // must hold 360 instead of 350.5.
    Graph2D.KurvenZusatzwert(3, 3, 0) = 360;
    svc.msg.answers = {platform::vbNo, platform::vbYes};
    LoescheKurvenpunkt(seite, 3, 2);
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].title, "Löschen eines Kurvenpunktes");
    // The second button is No, so pressing Enter by mistake deletes nothing.
    EXPECT_EQ(svc.msg.shown[0].style, platform::vbYesNo + platform::vbQuestion + platform::vbDefaultButton2);
    EXPECT_EQ(svc.msg.shown[0].text, KurvenpunktFrage(3, 2, 50.25, 60.125));
    EXPECT_NE(svc.msg.shown[0].text.find("(Hinweis: RECHTS-Klick auf eine Kurve\r\nöffnet Kurven-Bearbeitungsfenster)"),
              std::string::npos);
    EXPECT_EQ(Chart().Reihe(1, 3).Punktzahl(), 3);
    LoescheKurvenpunkt(seite, 3, 2);
    const chart2d::Reihe& r = Chart().Reihe(1, 3);
    ASSERT_EQ(r.Punktzahl(), 2);
    EXPECT_EQ(std::tuple(r.X(1), r.X(2), r.Y(2)), std::tuple(20.5, 80.0, 20.0));
    EXPECT_EQ(Graph2D.KurvenZusatzwert(3, 2, 0), 360);
    EXPECT_EQ(Graph2D.KurvenZusatzwert(3, 0, 0), -1) << "the kinds stay";
    // A negative point or one past the end asks nothing.
    LoescheKurvenpunkt(seite, 3, -1);
    // Two points remain after the deletion, so 3 is the first number past the end. The message
    // count below stays at the two earlier questions.
    LoescheKurvenpunkt(seite, 3, 3);
    EXPECT_EQ(svc.msg.shown.size(), 2u);
}

TEST_F(Maus, DeletingAMeasuredPointNamesTheSizeOfItsSet) {
    // The third argument is the size of the set. The line break belongs to the search text,
    // because without it the plural "Einzel-Messpunkte" would match too.
    EXPECT_NE(MesspunktFrage(2, 1, 1, 40, 80).find("Dieser Messpunkt-Satz enthält 1 Einzel-Messpunkt\r\n"),
              std::string::npos);
    EXPECT_NE(MesspunktFrage(2, 1, 2, 40, 80).find("Dieser Messpunkt-Satz enthält 2 Einzel-Messpunkte"),
              std::string::npos);
    svc.msg.answers = {platform::vbYes};
    LoescheMesspunkt(seite, 2, 1);
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].title, "Löschen eines einzelnen Messpunktes");
    EXPECT_EQ(svc.msg.shown[0].style, platform::vbYesNo + platform::vbQuestion + platform::vbDefaultButton2);
    EXPECT_EQ(Chart().Reihe(2, 2).Punktzahl(), 1);
    // The former second point, with x = 90, has moved up to index 1.
    EXPECT_EQ(Chart().Reihe(2, 2).X(1), 90);
}

}  // namespace
}  // namespace qirv
