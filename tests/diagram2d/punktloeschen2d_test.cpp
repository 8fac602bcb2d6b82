// Deleting single points of curves and measured point sets after asking, and
// the delete buttons and hints of the design dialog's curve and point-set pages.
#include "diagram2d/punktloeschen2d.h"

#include <gtest/gtest.h>

#include "diagram2d/graph2d.h"
#include "diagram2d/kurvenslots.h"
#include "fenster2d_fixture.h"

namespace qirv {
namespace {

using platform::vbNo;
using platform::vbYes;

// Element 0 is no point: its x carries the count, and the points start at index 1. Point i gets x
// = 10i, y = i and the extra values 100i and -i, so point 3 is {30, 3, 300, -3}. As no two points
// agree in any value, a test can tell from one number which old point now sits at an index.
XYPunkte Punkte(int n) {
    XYPunkte p(static_cast<size_t>(n) + 1);
    p[0].x = static_cast<float>(n);
    for (int i = 1; i <= n; ++i) {
        p[static_cast<size_t>(i)] = {static_cast<float>(i * 10), static_cast<float>(i), static_cast<float>(i * 100),
                                     static_cast<float>(-i)};
    }
    return p;
}

class Punktloeschen : public test::Fenster2DTest {
protected:
    // Draws a curve the way a finished one reaches the chart: take a slot, set the style, store
    // the extra values. NeueKurveAnlegen puts the slot number into k, so it has to run before the
    // two calls that use k. MerkeZusatzwerte fills the table which the tests read back through
    // KurvenZusatzwert.
    int Kurve(int n) {
        const XYPunkte p = Punkte(n);
        int k = 0;
        bool kein = false;
        NeueKurveAnlegen(seite, k, p, kein);
        bool aus = false;
        SetzeKurvenStil(seite, k, p, aus);
        MerkeZusatzwerte(k, p);
        return k;
    }
    // The returned number counts from 1, while PunktsatzFrei counts from 0; hence the j - 1 in the
    // tests.
    int Punktsatz(int n) {
        const int j = NimmPunktsatz();
        ZeichnePunktsatz(seite, j, Punkte(n));
        return j;
    }
    // Collects the x values in point order, from point 1. Group 1 holds the curves and group 2 the
    // point sets.
    std::vector<double> Xe(int gruppe, int reihe) {
        std::vector<double> x;
        for (int i = 1; i <= Chart().Reihe(gruppe, reihe).Punktzahl(); ++i) x.push_back(Chart().Reihe(gruppe, reihe).X(i));
        return x;
    }
};

TEST_F(Punktloeschen, QuestionTexts) {
    // The arguments are set, point, count, x and y. A count of 1 calls for the singular
    // "Einzel-Messpunkt".
    EXPECT_EQ(MesspunktFrage(4, 1, 1, 300, 101.325),
              "(Hinweis: RECHTS-Klick auf einen Punkt\r\nöffnet das Messpunkt-Bearbeitungsfenster)\r\n\r\n\r\n"
              "Dieser Messpunkt-Satz enthält 1 Einzel-Messpunkt\r\n\r\n"
              "Punkt 1 des Punktsatzes #4\r\n"
              "mit den Koordinaten x = 300,  y = 101.325 \r\n"
              "wirklich löschen?\r\n\r\n");
    // A minus sign takes the place of the blank after "=", giving "x =-273.15" beside "x = 300".
    // The count of 5, not the point number 3, decides the plural.
    EXPECT_EQ(MesspunktFrage(12, 3, 5, -273.15, 0),
              "(Hinweis: RECHTS-Klick auf einen Punkt\r\nöffnet das Messpunkt-Bearbeitungsfenster)\r\n\r\n\r\n"
              "Dieser Messpunkt-Satz enthält 5 Einzel-Messpunkte\r\n\r\n"
              "Punkt 3 des Punktsatzes #12\r\n"
              "mit den Koordinaten x =-273.15,  y = 0 \r\n"
              "wirklich löschen?\r\n\r\n");
    EXPECT_EQ(KurvenpunktFrage(3, 2, 300, 101.325),
              "(Hinweis: RECHTS-Klick auf eine Kurve\r\nöffnet Kurven-Bearbeitungsfenster)\r\n\r\n\r\n"
              "Punkt #2 aus der Kurve #3 \r\n"
              "mit den Koordinaten x = 300,  y = 101.325 \r\n"
              "wirklich löschen?\r\n\r\n");
}

TEST_F(Punktloeschen, MeasuredPointLeavesItsSetAndTheCountFollows) {
    const int j = Punktsatz(5);
    // Enter answers "Nein".
    LoescheMesspunkt(seite, j, 3);
    // An assertion that stops the test, because the next lines read shown[0].
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].title, "Löschen eines einzelnen Messpunktes");
    EXPECT_EQ(svc.msg.shown[0].style, platform::vbYesNo + platform::vbQuestion + platform::vbDefaultButton2);
    // The question states the count before deletion, 5, and the coordinates of point 3, which
    // Punkte made 30 and 3.
    EXPECT_EQ(svc.msg.shown[0].text, MesspunktFrage(j, 3, 5, 30, 3));
    EXPECT_EQ(Xe(2, j), (std::vector<double>{10, 20, 30, 40, 50})) << "No changes nothing";
    svc.msg.answers = {vbYes};
    LoescheMesspunkt(seite, j, 3);
    EXPECT_EQ(Xe(2, j), (std::vector<double>{10, 20, 40, 50}));
    // Old point 4 has moved up to index 3 and brought its y along.
    EXPECT_EQ(Chart().Reihe(2, j).Y(3), 4);
    EXPECT_EQ(Gestaltung2D().Text(gst::Feld::lblNumPoints, j), "4");
    EXPECT_FALSE(Graph2D.PunktsatzFrei[static_cast<size_t>(j - 1)]);
}

TEST_F(Punktloeschen, TheOnlyPointTakesTheSetAway) {
    // With another set in slot 1, the count must fall from 2 to 1, which shows that just the
    // emptied set is given up.
    Punktsatz(3);
    const int j = Punktsatz(1);
    EXPECT_EQ(Graph2D.AnzahlPunktsaetze, 2);
    svc.msg.answers = {vbYes};
    LoescheMesspunkt(seite, j, 1);
    EXPECT_NE(svc.msg.shown[0].text.find("Dieser Messpunkt-Satz enthält 1 Einzel-Messpunkt\r\n"), std::string::npos);
    EXPECT_EQ(Chart().Reihe(2, j).Punktzahl(), 0);
    EXPECT_TRUE(Graph2D.PunktsatzFrei[static_cast<size_t>(j - 1)]);
    EXPECT_EQ(Graph2D.AnzahlPunktsaetze, 1);
    EXPECT_EQ(Gestaltung2D().Text(gst::Feld::lblNumPoints, j), "0");
}

TEST_F(Punktloeschen, CurvePointTakesItsExtraValuesAlongAndThePresetColour) {
    const int k = Kurve(5);
    // Set after the curve was drawn, so finding this colour on the line at the end shows that
    // deleting a point applies the preset.
    Graph2D.FarbVorwahl = platform::RGB(0, 128, 0);
    // Enter answers "Nein".
    LoescheKurvenpunkt(seite, k, 3);
    EXPECT_EQ(svc.msg.shown[0].title, "Löschen eines Kurvenpunktes");
    EXPECT_EQ(svc.msg.shown[0].style, platform::vbYesNo + platform::vbQuestion + platform::vbDefaultButton2);
    EXPECT_EQ(svc.msg.shown[0].text, KurvenpunktFrage(k, 3, 30, 3));
    EXPECT_EQ(Xe(1, k).size(), 5u) << "No changes nothing";
    // Extra value 0 of point 3 is still 3 * 100, so a refused question leaves the table alone too.
    EXPECT_EQ(Graph2D.KurvenZusatzwert(k, 3, 0), 300);
    svc.msg.answers = {vbYes};
    LoescheKurvenpunkt(seite, k, 3);
    EXPECT_EQ(Xe(1, k), (std::vector<double>{10, 20, 40, 50}));
    EXPECT_EQ(Graph2D.KurvenZusatzwert(k, 3, 0), 400) << "old point 4's extra values";
    EXPECT_EQ(Graph2D.KurvenZusatzwert(k, 3, 1), -4);
    // Rows 4 and 5 have moved to 3 and 4. Row 5 isn't cleared, so 500 now stands in both 4 and 5;
    // readers must go by the curve's point count.
    EXPECT_EQ(Graph2D.KurvenZusatzwert(k, 4, 0), 500);
    EXPECT_EQ(Graph2D.KurvenZusatzwert(k, 5, 0), 500) << "the old last row keeps its values";
    EXPECT_EQ(Chart().Reihe(1, k).Linie.Farbe, platform::RGB(0, 128, 0));
    EXPECT_TRUE(Chart().Beschriftung(k).Sichtbar);
}

TEST_F(Punktloeschen, ACurveLosingItsLastPointKeepsItsSlot) {
    Kurve(2);
    const int k = Kurve(1);
    const std::string legende = Chart().Reihe(1, k).Legendentext;
    svc.msg.answers = {vbYes};
    LoescheKurvenpunkt(seite, k, 1);
    EXPECT_EQ(Chart().Reihe(1, k).Punktzahl(), 0);
    // Unlike a point set, which frees its slot with its last point, an emptied curve stays counted
    // and keeps its legend text.
    EXPECT_FALSE(Graph2D.KurveFrei[static_cast<size_t>(k - 1)]);
    EXPECT_EQ(Graph2D.AnzahlKurven, 2);
    EXPECT_EQ(Chart().Reihe(1, k).Legendentext, legende);
}

TEST_F(Punktloeschen, LongCurveMovesExtraValuesWithinTheTableOnly) {
    // The table holds extra values for points up to 1200, so the last 100 points of this curve
    // have none.
    const int k = Kurve(1300);
    // The next slot's rows follow this curve's in the table.
    Graph2D.KurvenZusatzwert(k + 1, 0, 0) = 77;
    Graph2D.KurvenZusatzwert(k + 1, 1, 1) = 78;
    svc.msg.answers = {vbYes, vbYes};
    // The order matters for the numbers below: point 1250 lies beyond the table and moves no row,
    // while point 5 then shifts the rows from 6 to 1200.
    LoescheKurvenpunkt(seite, k, 1250);
    LoescheKurvenpunkt(seite, k, 5);
    EXPECT_EQ(Chart().Reihe(1, k).Punktzahl(), 1298);
    // New point 1249 was 1250 before point 5 went and 1251 before point 1250 went, hence 1251 *
    // 10.
    EXPECT_EQ(Chart().Reihe(1, k).X(1249), 12510);
    EXPECT_EQ(Graph2D.KurvenZusatzwert(k, 5, 0), 600);
    // Old row 1200 is the last one with values. It moves to 1199, and row 1200 must become 0
    // instead of taking the next curve's first row.
    EXPECT_EQ(Graph2D.KurvenZusatzwert(k, 1199, 0), 120000);
    EXPECT_EQ(Graph2D.KurvenZusatzwert(k, 1200, 0), 0) << "old point 1201 had no extra values";
    EXPECT_EQ(Graph2D.KurvenZusatzwert(k + 1, 0, 0), 77);
    EXPECT_EQ(Graph2D.KurvenZusatzwert(k + 1, 1, 1), 78);
}

TEST_F(Punktloeschen, SeriesOrPointOutsideAsksNothing) {
    const int k = Kurve(3);
    const int j = Punktsatz(3);
    // Series 28 gets points of its own, so the request for its point 1 is turned down for the
    // series number and not for want of a point.
    Chart().Reihe(1, 28).SetzePunktzahl(2);
    // The pairs sit just outside the limits: series 0 and 25 around the 24 curve slots, points 0
    // and 4 around the three that exist.
    const std::pair<int, int> kurven[] = {{0, 1}, {25, 1}, {28, 1}, {k, 0}, {k, 4}, {k, -1}};
    for (const auto& [r, p] : kurven) LoescheKurvenpunkt(seite, r, p);
    const std::pair<int, int> saetze[] = {{0, 1}, {13, 1}, {j, 0}, {j, 4}};
    for (const auto& [r, p] : saetze) LoescheMesspunkt(seite, r, p);
    EXPECT_TRUE(svc.msg.shown.empty());
    EXPECT_EQ(Chart().Reihe(1, k).Punktzahl(), 3);
    EXPECT_EQ(Chart().Reihe(1, 28).Punktzahl(), 2);
    EXPECT_EQ(Chart().Reihe(2, j).Punktzahl(), 3);
}

TEST_F(Punktloeschen, DeleteButtonsTakeTheSlotOfTheSelectedTabUnasked) {
    // Twelve of each fill slots 1 to 12, so the last tab used below has something to delete.
    for (int i = 0; i < 12; ++i) Punktsatz(2);
    for (int i = 0; i < 12; ++i) Kurve(2);
    Gestaltungsdialog& gst = Gestaltung2D();
    // Tabs count from 0, so index 11 stands for slot 12, which is again index 11 in PunktsatzFrei
    // and KurveFrei.
    gst.WaehleTab(gst::Tabs::tabPunkte, 11);  // "P. 12"
    cmdDelPointSet_Click(seite, gst);
    gst.WaehleTab(gst::Tabs::tabKurven, 11);  // "K.12"
    cmdDelKurv_Click(seite, gst);
    EXPECT_TRUE(svc.msg.shown.empty());
    EXPECT_TRUE(Graph2D.PunktsatzFrei[11]);
    EXPECT_EQ(Graph2D.AnzahlPunktsaetze, 11);
    EXPECT_TRUE(Graph2D.KurveFrei[11]);
    EXPECT_EQ(Graph2D.AnzahlKurven, 11);
    // The neighbouring slot 11 must stay taken; a tab index used as a slot number without adding 1
    // would free it.
    EXPECT_FALSE(Graph2D.KurveFrei[10]);
}

TEST_F(Punktloeschen, HintBoxes) {
    cmdDelSinglePoint_Click();
    cmdMsgDelPoint_Click();
    ASSERT_EQ(svc.msg.shown.size(), 2u);
    EXPECT_EQ(svc.msg.shown[0].title, "So wird ein einzelner Messpunkt gelöscht");
    EXPECT_EQ(svc.msg.shown[0].text, "Klicken Sie mit der LINKEN Maustaste\r\nauf den zu löschenden Messpunkt.");
    EXPECT_EQ(svc.msg.shown[0].style, platform::vbInformation);
    EXPECT_EQ(svc.msg.shown[1].title, "So wird ein einzelner Kurvenpunkt gelöscht");
    EXPECT_EQ(svc.msg.shown[1].text,
              "1) Schalten Sie den Kurvenstil der betreffenden Kurve\r\n"
              "    von \"Kurve normal\" auf \"nur Einzelpunkte\" um.\r\n\r\n"
              "2) Klicken Sie dann mit der LINKEN Maustaste\r\n"
              "    auf den zu löschenden Kurvenpunkt.");
    EXPECT_EQ(svc.msg.shown[1].style, platform::vbInformation);
}

}  // namespace
}  // namespace qirv
