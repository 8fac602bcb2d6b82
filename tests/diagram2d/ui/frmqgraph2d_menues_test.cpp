// The 2D diagram window's delete menu, legend and label commands, the
// coordinate range menu and the small commands that open other windows, used
// through the window's own menu items and buttons (offscreen) with the design
// dialog recorded; and a picture of several curves with legend and labels.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QImage>
#include <QMenu>
#include <QTest>
#include <filesystem>
#include <string>
#include <vector>

#include "../kurvenrechner_attrappe.h"
#include "core/state.h"
#include "curves/bereiche.h"
#include "curves/butan_fixture.h"
#include "curves/engine/kurvenwerte.h"
#include "curves/zentrale2d.h"
#include "diagram2d/gestaltung2d.h"
#include "diagram2d/graph2d.h"
#include "diagram2d/legende2d.h"
#include "diagram2d/loeschen2d.h"
#include "diagram2d/ui/frmqgraph2d.h"
#include "diagram2d/zeichnen2d.h"
#include "platform/mainwindow.h"
#include "platform/scripted.h"
#include "session/fensterpos.h"
#include "session/sitzung.h"
#include "support/diagramm2d_fake.h"
#include "support/kurvenfenster_fake.h"
#include "support/test_env.h"

namespace qirv {
namespace {

namespace fs = std::filesystem;
using platform::RGB;
using test::Strecke;

// Fixture for tests that drive the real window. Its state lives in globals (Diagramm2D, Graph2D,
// AktStoff, Diagramm) and in the window returned by Instance(), so SetUp sets the inputs the tests
// rely on and TearDown unloads the window. The tests then act through menu items, buttons or click
// handlers and read back the globals, the chart model and the recorders.
class Menues2D : public ::testing::Test {
protected:
    void SetUp() override {
        SetzeStartPositionen(20000);
        AktStoff.StoffName = "Wasser";
        // Current and default range are both 0 to 100. The test lines are chosen to lie inside it,
        // and later checks of the X axis (0 and 100) and of the coordinates page (" 100") depend
        // on these values.
        Diagramm2D.AktBereich = Diagramm2D.StdBereich = {0, 0, 100, 100};
        Diagramm2D.DiagrammTyp = 1;
        Diagramm2D.DiagrammCode = "pv";
        Diagramm2D.KurvenArt = 1;
        frmQGraph2D::Anschliessen();
        ui::MdiHost()->resize(1200, 800);
        ui::MdiHost()->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(ui::MdiHost(), test::Frist(5000)));
    }
    // Without an event loop running between tests, objects handed to deleteLater would stay alive.
    // Sending the DeferredDelete events explicitly, for all receivers, destroys the old window
    // before the next test opens its own.
    void TearDown() override {
        frmQGraph2D::UnloadDefault();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Shows the window and returns once it is exposed and pending events are handled, so that
    // layout and grabbed pictures are usable. The wait is an EXPECT because a gtest ASSERT may
    // only stand in a function returning void.
    static frmQGraph2D& Oeffne() {
        auto& f = frmQGraph2D::Instance();
        f.Show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(f.SubWindow(), test::Frist(5000)));
        QCoreApplication::processEvents();
        return f;
    }
    // Asks for the instance on each call instead of keeping a reference: several tests unload the
    // window and open another, and a kept reference would then dangle.
    static chart2d::Modell& Chart() { return frmQGraph2D::Instance().Chart(); }
    // Opens the item's menus as the user does, then clicks it.
    static void Klicke(frmQGraph2D& f, std::initializer_list<const char*> menues, const std::string& item) {
        // The window's handlers for aboutToShow update the items and hide the design dialog, so
        // the menus are opened from the outside in, before the item is looked at. A failed ASSERT
        // below leaves only this helper; the calling test goes on.
        for (const char* m : menues) emit f.Untermenue(m)->aboutToShow();
        QAction* a = f.Menue(item);
        ASSERT_TRUE(a) << item;
        // Triggering a disabled QAction does nothing and reports nothing. The check turns such a
        // silent miss into a failure.
        ASSERT_TRUE(a->isEnabled()) << item;
        a->trigger();
    }
    // k counts from 1, as the menu does; item 0 is "alle" and deletes every curve.
    static void LoescheKurve(frmQGraph2D& f, int k) {
        Klicke(f, {"mnuDelete", "mnuDelKurv"}, "mnuSubDelKurv(" + std::to_string(k) + ")");
    }
    // One press draws one curve into a free slot. Tests that need a particular curve put it into
    // rechner.antworten first; the others count on the 10 points the calculator double gives by
    // default.
    static void Zeichne(frmQGraph2D& f, int mal) {
        for (int i = 0; i < mal; ++i) ui::Press(f.cmdDraw);
    }

    // Both members are constructed before SetUp and destroyed after TearDown, so the scripted
    // message and colour dialogs and the calculator double are in place for as long as the window
    // exists.
    platform::ScriptedServices svc;
    test::KurvenrechnerAttrappe rechner;
};

// ---- delete menu -------------------------------------------------------------

TEST_F(Menues2D, DeletingCurveTwoOfThreeFreesItsSlotForTheNextCurve) {
    auto& f = Oeffne();
    Zeichne(f, 3);
    const std::string status = f.Text("StatusBar2");
    LoescheKurve(f, 2);
    EXPECT_EQ(Graph2D.AnzahlKurven, 2);
    // KurveFrei counts from 0 while curves and series count from 1: curve 2 is entry 1.
    EXPECT_TRUE(Graph2D.KurveFrei[1]);
    EXPECT_EQ(Chart().Reihe(1, 2).Punktzahl(), 0);
    EXPECT_EQ(Chart().Reihe(1, 2).Anzeige, chart2d::Verborgen);
    EXPECT_EQ(Chart().Reihe(1, 3).Punktzahl(), 10);
    EXPECT_EQ(f.Text("StatusBar2"), status) << "curve 3 is the current one";
    // The items are read only after the menu has been opened again, since opening is when the user
    // would see their state. Slot 2 was just freed and slot 4 was never used, so both must be
    // disabled.
    emit f.Untermenue("mnuDelete")->aboutToShow();
    EXPECT_FALSE(f.Menue("mnuSubDelKurv(2)")->isEnabled());
    EXPECT_TRUE(f.Menue("mnuSubDelKurv(1)")->isEnabled());
    EXPECT_TRUE(f.Menue("mnuSubDelKurv(3)")->isEnabled());
    EXPECT_FALSE(f.Menue("mnuSubDelKurv(4)")->isEnabled());

    // Seven points instead of the usual ten make the new curve recognisable. It must land in the
    // gap at slot 2, not behind curve 3 in slot 4, and bring the count back to three.
    rechner.antworten = {test::Ergebnis(Strecke(7, 5, 5, 50, 50))};
    Zeichne(f, 1);
    EXPECT_EQ(Graph2D.AktKurve, 2);
    EXPECT_EQ(Chart().Reihe(1, 2).Punktzahl(), 7);
    EXPECT_EQ(Graph2D.AnzahlKurven, 3);
    emit f.Untermenue("mnuDelete")->aboutToShow();
    EXPECT_TRUE(f.Menue("mnuSubDelKurv(2)")->isEnabled());
}

TEST_F(Menues2D, CurrentCurveClearsTheStatusBarAndTheLastHidesTheDialog) {
    // The recorder logs the calls to the design dialog. The log is cleared after the dialog is
    // shown, so that a later FormGST_Hide can only come from the deletion under test.
    test::GestaltungAufnahme gst;
    auto& f = Oeffne();
    Zeichne(f, 2);
    gst.speicher.FormGST_Show(2);
    gst.log.clear();

    // The curve drawn last goes from the design dialog's delete button (opening
    // the delete menu hides the dialog by itself): its text leaves the status
    // bar, the other curve stays.
    mnuSubDelKurv_Click(f, 2);
    EXPECT_EQ(f.Text("StatusBar2"), "");
    EXPECT_EQ(Graph2D.AnzahlKurven, 1);
    EXPECT_EQ(Chart().Reihe(1, 1).Punktzahl(), 10);
    // Curve 1 is still there, so the dialog stays open and only the tab of curve 2 is switched
    // off. Tabs count from 0, hence index 1.
    EXPECT_TRUE(gst.Mit("FormGST_Hide").empty());
    EXPECT_TRUE(gst.speicher.Sichtbar());
    EXPECT_FALSE(gst.TabAn(gst::Tabs::tabKurven, 1));
    EXPECT_TRUE(f.Menue("mnuDelKurv")->isEnabled());

    // The only curve goes.
    f.SetzeText("StatusBar2", "   K.1  Beschreibung");
    // The status bar was already emptied by the first deletion. The text put in by hand just
    // before gives this call something to clear; otherwise the check for an empty text would prove
    // nothing.
    mnuSubDelKurv_Click(f, 1);
    EXPECT_EQ(gst.Mit("FormGST_Hide"), std::vector<std::string>{"FormGST_Hide(1)"});
    EXPECT_FALSE(gst.speicher.Sichtbar());
    EXPECT_EQ(Graph2D.AnzahlKurven, 0);
    EXPECT_FALSE(f.Menue("mnuDelKurv")->isEnabled());
    EXPECT_FALSE(f.Menue("mnuDelLabels")->isEnabled());
    EXPECT_EQ(f.Text("StatusBar2"), "");
    EXPECT_EQ(f.Farbe("txtFarbeStatusbar2"), platform::vbButtonFace);
    // The label falls back to the bare curve number and is not emptied.
    EXPECT_EQ(Chart().Beschriftung(1).Text, "1");
}

// The design dialog's delete buttons pass any tab: a free slot, or one
// outside, changes nothing.
TEST_F(Menues2D, FreeSlotDeletedFromTheDialogChangesNothing) {
    test::GestaltungAufnahme gst;
    auto& f = Oeffne();
    Zeichne(f, 2);
    // A copy of the whole chart state, compared after the calls, catches a change in any series,
    // label or axis it holds, not only in the counters.
    const chart2d::Chartstand vorher = Chart().Stand();
    const std::string status = f.Text("StatusBar2");
    gst.log.clear();
    // For curves: a free slot, the last slot, the first number beyond it and a negative one; the
    // next loop does the same for the 12 point sets. 0 is left out because it means "alle".
    for (int k : {5, 24, 25, -1}) mnuSubDelKurv_Click(f, k);
    for (int j : {3, 12, 13, -1}) mnuSubDelPointSet_Click(f, j);
    EXPECT_EQ(Graph2D.AnzahlKurven, 2);
    EXPECT_EQ(Graph2D.AnzahlPunktsaetze, 0);
    EXPECT_TRUE(Chart().Stand() == vorher);
    EXPECT_EQ(f.Text("StatusBar2"), status);
    EXPECT_TRUE(gst.log.empty());
    EXPECT_TRUE(f.Menue("mnuDelKurv")->isEnabled());
    // Deleting the same curve twice counts it once.
    mnuSubDelKurv_Click(f, 1);
    mnuSubDelKurv_Click(f, 1);
    EXPECT_EQ(Graph2D.AnzahlKurven, 1);
}

TEST_F(Menues2D, PointSetsOneByOneAndAll) {
    test::GestaltungAufnahme gst;
    test::XYEditorAufnahme xy;
    auto& f = Oeffne();
    // Every slot in use, so that "alle" has the last one to free as well.
    for (int j = 1; j <= 12; ++j) xy.Zeichne(Strecke(j + 3, 10, 10, 90, 90), false, true);
    // The sets have 4 to 15 points, because set j is drawn with j + 3. Point sets have their own
    // slots 1 to 12 and live in chart group 2, apart from the curves in group 1.
    ASSERT_EQ(Graph2D.AnzahlPunktsaetze, 12);
    // Deleted from the design dialog's point-set page, which stays open (the
    // delete menu hides it when it opens).
    gst.speicher.FormGST_Show(3);
    mnuSubDelPointSet_Click(f, 2);
    EXPECT_EQ(Graph2D.AnzahlPunktsaetze, 11);
    EXPECT_TRUE(Graph2D.PunktsatzFrei[1]);
    EXPECT_EQ(Chart().Reihe(2, 2).Punktzahl(), 0);
    EXPECT_EQ(Chart().Reihe(2, 2).Legendentext, "");
    EXPECT_EQ(Chart().Reihe(2, 3).Legendentext, "P.3   vom X-Y-Editor ");
    // Read without opening the menu again: the delete handler itself has to update the item.
    EXPECT_FALSE(f.Menue("mnuSubDelPointSet(2)")->isEnabled());
    EXPECT_TRUE(f.Menue("mnuDelPoints")->isEnabled());
    EXPECT_TRUE(gst.Mit("FormGST_Hide").empty());

    // 0 stands for "alle". Set 2 is already free at this point, so the call also has to cope with
    // a gap in the slots.
    mnuSubDelPointSet_Click(f, 0);
    EXPECT_EQ(Graph2D.AnzahlPunktsaetze, 0);
    for (int j = 1; j <= 12; ++j) {
        EXPECT_TRUE(Graph2D.PunktsatzFrei[static_cast<size_t>(j - 1)]) << j;
        EXPECT_FALSE(f.Menue("mnuSubDelPointSet(" + std::to_string(j) + ")")->isEnabled()) << j;
        EXPECT_EQ(Chart().Reihe(2, j).Punktzahl(), 0) << j;
        EXPECT_EQ(Chart().Reihe(2, j).Legendentext, "") << j;
        EXPECT_FALSE(gst.TabAn(gst::Tabs::tabPunkte, j - 1)) << j;
    }
    EXPECT_FALSE(f.Menue("mnuDelPoints")->isEnabled());
    EXPECT_TRUE(gst.Mit("FormGST_Hide").empty()) << "\"alle\" leaves the dialog alone";
    // The point set's legend text in the dialog stays.
    EXPECT_EQ(gst.Text(gst::Feld::txtLegPoints, 3), "P.3   vom X-Y-Editor ");

    // The last set deleted alone hides the dialog.
    xy.Zeichne(Strecke(4, 10, 10, 90, 90), false, true);
    gst.log.clear();
    // As the only set drawn, its deletion leaves no point set behind, and that is when the handler
    // hides the dialog; with 11 sets left above it did not.
    mnuSubDelPointSet_Click(f, 1);
    EXPECT_EQ(gst.Mit("FormGST_Hide"), std::vector<std::string>{"FormGST_Hide(1)"});
    // Through the menu as the user does: opening it hides the dialog first.
    xy.Zeichne(Strecke(4, 10, 10, 90, 90), false, true);
    gst.log.clear();
    Klicke(f, {"mnuDelete", "mnuDelPoints"}, "mnuSubDelPointSet(1)");
    // One hide comes from opening the delete menu, the second from deleting the only set.
    EXPECT_EQ(gst.Mit("FormGST_Hide").size(), 2u);
    EXPECT_FALSE(f.Menue("mnuDelPoints")->isEnabled());
}

// Adds ready-made marking lines to the same window, so that the delete commands can be tested
// without calculating any marking. Series 33 and 34 among them are the two critical points, which
// have delete items of their own.
class Markierungen2D : public Menues2D {
protected:
    // Marking lines 26 to 39 with two points each, their texts shown, their
    // delete items enabled, as the marking items leave them.
    static void Markiere(frmQGraph2D& f) {
        chart2d::Modell& m = f.Chart();
        for (int k = 26; k <= 39; ++k) {
            // Two points per line let the tests tell a line that was emptied (0 points) from one
            // that was only hidden or lost its text (still 2).
            m.Reihe(1, k).SetzePunktzahl(2);
            m.Reihe(1, k).Anzeige = chart2d::Gezeigt;
            m.Beschriftung(k).Sichtbar = true;
        }
        // Klicke refuses a disabled item, so these four have to be enabled before a test can use
        // them.
        for (const char* n : {"mnuDelMarkTP", "mnuDelMarkLabels", "mnuDelCritPointEx", "mnuDelCritPointCalc"})
            f.SetzeFreigabe(n, true);
    }
};

TEST_F(Markierungen2D, AllMarkingsGoWithBothCriticalPointsWhoseItemsStay) {
    auto& f = Oeffne();
    Markiere(f);
    Klicke(f, {"mnuDelete"}, "mnuDelMarkTP");
    for (int k = 26; k <= 37; ++k) {
        EXPECT_EQ(Chart().Reihe(1, k).Punktzahl(), 0) << k;
        EXPECT_EQ(Chart().Reihe(1, k).Anzeige, chart2d::Ausgeschlossen) << k;
    }
    for (int k = 38; k <= 39; ++k) EXPECT_EQ(Chart().Reihe(1, k).Punktzahl(), 2) << k;
    for (int k = 26; k <= 39; ++k) EXPECT_FALSE(Chart().Beschriftung(k).Sichtbar) << k;
    EXPECT_FALSE(f.Menue("mnuDelMarkTP")->isEnabled());
    EXPECT_FALSE(f.Menue("mnuDelMarkLabels")->isEnabled());
    // The items of the critical points remain enabled although their lines are gone; only the two
    // items for all markings are switched off.
    EXPECT_TRUE(f.Menue("mnuDelCritPointEx")->isEnabled());
    EXPECT_TRUE(f.Menue("mnuDelCritPointCalc")->isEnabled());
}

TEST_F(Markierungen2D, MarkingTextsGoTheLinesStay) {
    auto& f = Oeffne();
    Markiere(f);
    Klicke(f, {"mnuDelete"}, "mnuDelMarkLabels");
    for (int k = 26; k <= 39; ++k) {
        EXPECT_FALSE(Chart().Beschriftung(k).Sichtbar) << k;
        EXPECT_EQ(Chart().Reihe(1, k).Punktzahl(), 2) << k;
        EXPECT_EQ(Chart().Reihe(1, k).Anzeige, chart2d::Gezeigt) << k;
    }
    EXPECT_FALSE(f.Menue("mnuDelMarkLabels")->isEnabled());
    EXPECT_TRUE(f.Menue("mnuDelMarkTP")->isEnabled());
}

TEST_F(Markierungen2D, CriticalPointsEachOnTheirOwn) {
    auto& f = Oeffne();
    Markiere(f);
    // The two commands differ: this one takes series 34 out of the picture but keeps its points,
    // while the next one also empties series 33. Checking 33 in between shows that the first
    // command leaves the other point alone.
    Klicke(f, {"mnuDelete"}, "mnuDelCritPointCalc");
    EXPECT_EQ(Chart().Reihe(1, 34).Anzeige, chart2d::Ausgeschlossen);
    EXPECT_EQ(Chart().Reihe(1, 34).Punktzahl(), 2) << "the calculated point stays stored";
    EXPECT_EQ(Chart().Reihe(1, 33).Anzeige, chart2d::Gezeigt);
    Klicke(f, {"mnuDelete"}, "mnuDelCritPointEx");
    EXPECT_EQ(Chart().Reihe(1, 33).Anzeige, chart2d::Ausgeschlossen);
    EXPECT_EQ(Chart().Reihe(1, 33).Punktzahl(), 0);
    EXPECT_FALSE(f.Menue("mnuDelCritPointEx")->isEnabled());
    EXPECT_FALSE(f.Menue("mnuDelCritPointCalc")->isEnabled());
    EXPECT_TRUE(f.Menue("mnuDelMarkTP")->isEnabled());
}

TEST_F(Markierungen2D, WholeDrawingKeepsLegendAxesAndRange) {
    auto& f = Oeffne();
    // Empty: no message, nothing to take.
    const Achsenbereich bereich = Diagramm2D.AktBereich;
    // First run on an empty diagram: the command must work without a message and leave the legend,
    // the range and the X axis as they were.
    Klicke(f, {"mnuDelete"}, "mnuDelTotal");
    EXPECT_TRUE(svc.msg.shown.empty());
    EXPECT_EQ(Graph2D.AnzahlKurven, 0);
    EXPECT_EQ(Graph2D.AnzahlPunktsaetze, 0);
    EXPECT_TRUE(Chart().Legende().Sichtbar);
    EXPECT_EQ(Diagramm2D.AktBereich, bereich);
    EXPECT_EQ(std::tuple(Chart().Achse("X").Min, Chart().Achse("X").Max), std::tuple(0.0, 100.0));

    // Curves, a point set and markings.
    test::XYEditorAufnahme xy;
    Zeichne(f, 2);
    xy.Zeichne(Strecke(5, 10, 10, 90, 90), false, true);
    Markiere(f);
    // A heading set by hand, to show that the command clears the drawing but not the texts around
    // it.
    Chart().Kopf().Text = "Kopf";
    Klicke(f, {"mnuDelete"}, "mnuDelTotal");
    EXPECT_EQ(Graph2D.AnzahlKurven, 0);
    EXPECT_EQ(Graph2D.AnzahlPunktsaetze, 0);
    for (int k = 1; k <= 24; ++k) EXPECT_TRUE(Graph2D.KurveFrei[static_cast<size_t>(k - 1)]) << k;
    // Asks only that nothing is shown, which admits both Verborgen and Ausgeschlossen. The span
    // covers the upper curve slots, the range series 25 and all marking lines; series 25 is hidden
    // as well but, as checked below, keeps its two points.
    for (int k = 16; k <= 39; ++k) EXPECT_NE(Chart().Reihe(1, k).Anzeige, chart2d::Gezeigt) << k;
    EXPECT_EQ(Chart().Reihe(1, 1).Punktzahl(), 0);
    EXPECT_EQ(Chart().Reihe(2, 1).Punktzahl(), 0);
    EXPECT_EQ(Chart().Reihe(1, 25).Punktzahl(), 2) << "the range series stays";
    for (const char* n : {"mnuDelMarkTP", "mnuDelLabels", "mnuDelCritPointEx", "mnuDelCritPointCalc",
                          "mnuDelMarkLabels", "mnuDelLegend", "mnuDelKurv", "mnuDelPoints"})
        EXPECT_FALSE(f.Menue(n)->isEnabled()) << n;
    EXPECT_TRUE(Chart().Legende().Sichtbar) << "the legend keeps its shown state";
    EXPECT_EQ(Chart().Kopf().Text, "Kopf");
    EXPECT_EQ(f.Text("StatusBar2"), "");
    EXPECT_TRUE(f.txtFarbeStatusbar2->isHidden());
    EXPECT_TRUE(svc.msg.shown.empty());
}

// Curve 1 to 24 by the draw button, then "Kurve" -> "alle": nothing of them stays
// in the picture, and the next curve takes slot 1.
TEST_F(Menues2D, AllCurvesOfAFullDiagramFreeEverySlot) {
    auto& f = Oeffne();
    // All 24 curves take this preset colour, which is what the pixel count below looks for.
    Graph2D.FarbVorwahl = RGB(255, 0, 0);
    // Pixels of the curves' colour in the plot area outside the legend (which
    // has its own test), as the screen shows them.
    auto rotePixel = [&] {
        QCoreApplication::processEvents();
        const chart2d::Aufteilung a = Chart().Aufteilung();
        const QImage bild = f.Chart2D1->grab().toImage();
        auto q = [](const chart2d::Rechteck& r) { return QRectF(r.Links, r.Oben, r.Breite, r.Hoehe).toAlignedRect(); };
        // The intersection with the image keeps pixelColor from being asked for points outside the
        // picture.
        const QRect flaeche = q(a.Zeichenflaeche) & bild.rect();
        const QRect legende = a.Legende ? q(*a.Legende) : QRect();
        // A collapsed plot area would give a count of 0 and make the check after the deletion pass
        // for the wrong reason.
        EXPECT_GT(flaeche.width(), 100);
        int n = 0;
        for (int y = flaeche.top(); y <= flaeche.bottom(); ++y)
            for (int x = flaeche.left(); x <= flaeche.right(); ++x) {
                const QColor c = bild.pixelColor(x, y);
                // The condition adds 1 or 0. Pure red (255, 0, 0) counts; a pixel blended half
                // with white, about (255, 128, 128), does not, because its green and blue are not
                // below 80.
                n += !legende.contains(x, y) && c.red() > 200 && c.green() < 80 && c.blue() < 80;
            }
        return n;
    };
    for (int k = 1; k <= 24; ++k) {
        // Each curve is shifted by 2: the moving coordinate runs from 2 to 42 for curve 1 and from
        // 48 to 88 for curve 24. The lines therefore do not cover each other and all stay within 0
        // to 100.
        rechner.antworten = {test::Ergebnis(Strecke(10, 2.0f * k, 5, 2.0f * k + 40, 95))};
        Zeichne(f, 1);
    }
    ASSERT_EQ(Graph2D.AnzahlKurven, 24);
    ASSERT_EQ(Chart().Aufteilung().Beschriftungen.size(), 24u);
    // Shows that the counter does find the curves; only then does the 0 after the deletion mean
    // that they are gone.
    ASSERT_GT(rotePixel(), 1000);

    Klicke(f, {"mnuDelete", "mnuDelKurv"}, "mnuSubDelKurv(0)");
    EXPECT_EQ(Graph2D.AnzahlKurven, 0);
    for (int k = 1; k <= 24; ++k) {
        SCOPED_TRACE(k);
        EXPECT_TRUE(Graph2D.KurveFrei[static_cast<size_t>(k - 1)]);
        EXPECT_EQ(Chart().Reihe(1, k).Punktzahl(), 0);
        EXPECT_NE(Chart().Reihe(1, k).Anzeige, chart2d::Gezeigt);
    }
    EXPECT_TRUE(Chart().Aufteilung().Beschriftungen.empty());
    EXPECT_EQ(rotePixel(), 0);
    EXPECT_FALSE(f.Menue("mnuDelKurv")->isEnabled());

    // Six points instead of ten distinguish the new curve from the old curve 1, whose slot it
    // takes.
    rechner.antworten = {test::Ergebnis(Strecke(6, 10, 10, 90, 90))};
    Zeichne(f, 1);
    EXPECT_EQ(Graph2D.AktKurve, 1);
    EXPECT_EQ(Graph2D.AnzahlKurven, 1);
    EXPECT_EQ(Chart().Reihe(1, 1).Punktzahl(), 6);
    EXPECT_EQ(Chart().Reihe(1, 1).Anzeige, chart2d::Gezeigt);
    EXPECT_EQ(Chart().Aufteilung().Beschriftungen.size(), 1u);
}

// ---- legend and curve labels -----------------------------------------------------

// What the legend lists, by the slot tag in front of each entry ("K.3", "P.1").
std::vector<std::string> Legendenmarken(const chart2d::Aufteilung& a) {
    // Takes the first text line of each entry up to the first blank, so "K.1  p-V-Schnitt, ..."
    // gives "K.1". Without a blank, find returns npos and the whole line is kept, as with
    // "Messung". An entry without lines gives an empty mark.
    std::vector<std::string> marken;
    for (const auto& e : a.Legendenzeilen)
        marken.push_back(e.Zeilen.empty() ? "" : e.Zeilen[0].substr(0, e.Zeilen[0].find(' ')));
    return marken;
}

// A deleted curve or point set leaves the legend at once; a curve drawn afterwards
// is listed with the ones left.
TEST_F(Menues2D, TheLegendListsOnlyWhatIsDrawn) {
    using Marken = std::vector<std::string>;
    // One row per delete command: the menus to open, the item to click, and the legend marks
    // expected after the deletion and after one more curve.
    struct Fall {
        const char* was;
        std::vector<const char*> menues;  // opened before the item is clicked
        const char* eintrag;
        // The legend follows slot order, not drawing order. With curve 2 deleted, the new curve
        // takes slot 2 and is listed between K.1 and K.3. With only point sets deleted, all four
        // curve slots are still taken and it becomes K.5.
        Marken danach, mitNeuerKurve;
    } faelle[] = {
        {"gesamte Zeichenfläche", {"mnuDelete"}, "mnuDelTotal", {}, {"K.1"}},
        {"Kurve 2", {"mnuDelete", "mnuDelKurv"}, "mnuSubDelKurv(2)",
         {"K.1", "K.3", "K.4", "P.1", "P.2"}, {"K.1", "K.2", "K.3", "K.4", "P.1", "P.2"}},
        {"Kurve 4", {"mnuDelete", "mnuDelKurv"}, "mnuSubDelKurv(4)",
         {"K.1", "K.2", "K.3", "P.1", "P.2"}, {"K.1", "K.2", "K.3", "K.4", "P.1", "P.2"}},
        {"Kurve alle", {"mnuDelete", "mnuDelKurv"}, "mnuSubDelKurv(0)", {"P.1", "P.2"}, {"K.1", "P.1", "P.2"}},
        {"Punktsatz 1", {"mnuDelete", "mnuDelPoints"}, "mnuSubDelPointSet(1)",
         {"K.1", "K.2", "K.3", "K.4", "P.2"}, {"K.1", "K.2", "K.3", "K.4", "K.5", "P.2"}},
        {"Punktsatz alle", {"mnuDelete", "mnuDelPoints"}, "mnuSubDelPointSet(0)",
         {"K.1", "K.2", "K.3", "K.4"}, {"K.1", "K.2", "K.3", "K.4", "K.5"}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        test::XYEditorAufnahme xy;
        auto& f = Oeffne();
        for (int k = 1; k <= 4; ++k) {
            rechner.antworten = {test::Ergebnis(Strecke(10, 5.0f * k, 10, 5.0f * k + 50, 90))};
            Zeichne(f, 1);
        }
        for (int j = 1; j <= 2; ++j) xy.Zeichne(Strecke(4, 20, 10.0f * j, 80, 10.0f * j + 30), false, true);
        // Every row must start from the same full legend, curves first and then point sets;
        // otherwise its expectations do not apply.
        ASSERT_EQ(Legendenmarken(Chart().Aufteilung()), (Marken{"K.1", "K.2", "K.3", "K.4", "P.1", "P.2"}));

        // The menus are opened here and Klicke gets an empty list, because its initializer_list
        // parameter cannot be built from the vector in the table.
        for (const char* m : fall.menues) emit f.Untermenue(m)->aboutToShow();
        Klicke(f, {}, fall.eintrag);
        QCoreApplication::processEvents();
        const chart2d::Aufteilung a = Chart().Aufteilung();
        EXPECT_EQ(Legendenmarken(a), fall.danach);
        // No box is drawn for an empty legend.
        EXPECT_EQ(a.Legende.has_value(), !fall.danach.empty());

        rechner.antworten = {test::Ergebnis(Strecke(10, 0, 0, 100, 100))};
        Zeichne(f, 1);
        EXPECT_EQ(Legendenmarken(Chart().Aufteilung()), fall.mitNeuerKurve);
        // Each row needs an empty diagram, so the window is unloaded inside the loop and its
        // deferred deletion carried out before the next Oeffne.
        frmQGraph2D::UnloadDefault();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(Menues2D, LegendIsRefusedWithoutAnyLegendText) {
    test::GestaltungAufnahme gst;
    auto& f = Oeffne();
    // The legend is switched off first, so that showing it again is a real request. With nothing
    // drawn there is no legend text, and the insert command must answer with one message and leave
    // legend and check box off.
    Klicke(f, {"mnuDelete"}, "mnuDelLegend");
    EXPECT_FALSE(Chart().Legende().Sichtbar);
    EXPECT_FALSE(gst.Haken(gst::Kasten::chkLegend, 0));
    for (int i = 0; i < 24; ++i) EXPECT_FALSE(gst.Haken(gst::Kasten::chkLegend1, i)) << i;
    EXPECT_FALSE(f.Menue("mnuDelLegend")->isEnabled());

    Klicke(f, {"mnuInsert"}, "mnuAddLegend");
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].text,
              "keine Legendentexte angegeben\r\n\r\n=> gestalten Kurve\r\n=> gestalten Messpunkte");
    EXPECT_EQ(svc.msg.shown[0].title, "Ausführung nicht möglich");
    EXPECT_EQ(svc.msg.shown[0].style, 16);
    EXPECT_FALSE(Chart().Legende().Sichtbar);
    EXPECT_FALSE(gst.Haken(gst::Kasten::chkLegend, 0));
}

// The legend texts of 24 curves cleared but the last one's: that one is listed.
TEST_F(Menues2D, LegendIsShownWithTheTextOfAFreedSlotOrOfTheLastSlotOrOfAPointSetAlone) {
    struct Fall {
        std::string text;
        std::vector<std::string> marken;
    };
    // Three sources of text that must each be enough for the legend. A freed slot lets it be shown
    // although it lists nothing; slot 24 alone shows that the search reaches the last curve; the
    // third has a text in the design dialog only, with no point set drawn.
    for (const Fall& fall :
         {Fall{"freed slot 1", {}}, Fall{"slot 24 alone", {"K.24"}}, Fall{"point set 7 alone", {"Messung"}}}) {
        SCOPED_TRACE(fall.text);
        test::GestaltungAufnahme gst;
        auto& f = Oeffne();
        if (fall.text == "point set 7 alone") {
            gst.SetzeText(gst::Feld::txtLegPoints, 7, "Messung");
        } else if (fall.text == "slot 24 alone") {
            Zeichne(f, 24);
            for (int k = 1; k <= 23; ++k) Chart().Reihe(1, k).Legendentext.clear();
        } else {
            Zeichne(f, 1);
            LoescheKurve(f, 1);
        }
        Klicke(f, {"mnuDelete"}, "mnuDelLegend");
        Klicke(f, {"mnuInsert"}, "mnuAddLegend");
        EXPECT_TRUE(svc.msg.shown.empty());
        EXPECT_TRUE(Chart().Legende().Sichtbar);
        EXPECT_EQ(Legendenmarken(Chart().Aufteilung()), fall.marken);
        EXPECT_TRUE(gst.Haken(gst::Kasten::chkLegend, 0));
        // These check boxes count from 0, so 0 to 23 stand for curves 1 to 24. All follow the
        // legend, however many curves are drawn.
        for (int i = 0; i < 24; ++i) EXPECT_TRUE(gst.Haken(gst::Kasten::chkLegend1, i)) << i;
        EXPECT_TRUE(f.Menue("mnuDelLegend")->isEnabled());
        EXPECT_FALSE(f.Menue("mnuAddLegend")->isEnabled());
        frmQGraph2D::UnloadDefault();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(Menues2D, AllCurveLabelsOffThenOnAgain) {
    test::GestaltungAufnahme gst;
    auto& f = Oeffne();
    Zeichne(f, 2);
    Klicke(f, {"mnuDelete"}, "mnuDelLabels");
    // The command works on all 24 slots although only two curves are drawn, and the check boxes in
    // the dialog follow it. Unlike those of the legend, these boxes count from 1.
    for (int k = 1; k <= 24; ++k) {
        EXPECT_FALSE(Chart().Beschriftung(k).Sichtbar) << k;
        EXPECT_FALSE(gst.Haken(gst::Kasten::chkEinzelLabelSichtbar, k)) << k;
    }
    EXPECT_FALSE(f.Menue("mnuDelLabels")->isEnabled());
    EXPECT_TRUE(f.Menue("mnuAddLabels")->isEnabled());

    Klicke(f, {"mnuInsert"}, "mnuAddLabels");
    for (int k = 1; k <= 24; ++k) {
        EXPECT_TRUE(Chart().Beschriftung(k).Sichtbar) << k;
        EXPECT_TRUE(gst.Haken(gst::Kasten::chkEinzelLabelSichtbar, k)) << k;
    }
    EXPECT_TRUE(f.Menue("mnuDelLabels")->isEnabled());
    // Inserting labels leaves its own item enabled, whereas inserting the legend disables the item
    // used for it.
    EXPECT_TRUE(f.Menue("mnuAddLabels")->isEnabled());
    // Only the labels of the curves drawn are on the picture.
    EXPECT_EQ(Chart().Aufteilung().Beschriftungen.size(), 2u);
}

// ---- coordinate range and commands ------------------------------------------------

TEST_F(Menues2D, CoordinateItemOpensTheCoordinatesPage) {
    // The first window is opened without a recorder, to see that the item is enabled in that case
    // too. The window is then unloaded and opened again with the recorder already in place.
    EXPECT_TRUE(Oeffne().Menue("mnuCoord")->isEnabled()) << "the design dialog plugs in with the window";
    frmQGraph2D::UnloadDefault();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    test::GestaltungAufnahme gst;
    auto& f = Oeffne();
    gst.log.clear();
    Klicke(f, {}, "mnuCoord");
    EXPECT_EQ(gst.speicher.Seite(), 6);
    EXPECT_EQ(gst.speicher.Abbruch(), gst::Schliessknopf::cmdCoordGST_Close);
    EXPECT_EQ(gst.Text(gst::Feld::coord, 2), " 100");
    // The order counts: the dialog is hidden first, and the focus is set last, when the page is
    // filled.
    EXPECT_EQ(gst.log.front(), "FormGST_Hide(1)");
    EXPECT_EQ(gst.log.back(), "Fokus coord(1)");
}

TEST_F(Menues2D, ColourPresetKeepsItsValueWhenTheDialogIsClosed) {
    auto& f = Oeffne();
    const uint32_t vorher = Graph2D.FarbVorwahl;
    const uint32_t knopf = f.Farbe("cmdFarbVorwahl");
    // The answers are used in order: the first dialog is closed without a choice, the second
    // returns a colour.
    svc.colorDialog.answers = {std::nullopt, RGB(10, 20, 30)};
    ui::Press(f.cmdFarbVorwahl);
    EXPECT_EQ(Graph2D.FarbVorwahl, vorher);
    EXPECT_EQ(f.Farbe("cmdFarbVorwahl"), knopf);
    ui::Press(f.cmdFarbe);
    // Both buttons open the dialog with the current preset. The second entry still being the old
    // value confirms that the cancelled dialog changed nothing.
    EXPECT_EQ(svc.colorDialog.asked, (std::vector<uint32_t>{vorher, vorher}));
    EXPECT_EQ(Graph2D.FarbVorwahl, RGB(10, 20, 30));
    EXPECT_EQ(f.Farbe("cmdFarbVorwahl"), RGB(10, 20, 30));
    Zeichne(f, 1);
    EXPECT_EQ(Chart().Reihe(1, 1).Linie.Farbe, RGB(10, 20, 30));
}

TEST_F(Menues2D, InsertMenuDisablesTheIsohygreOfAPTDiagramEachTimeItOpens) {
    for (int code : {5, 1}) {
        Diagramm2D.DiagrammTyp = code;
        auto& f = Oeffne();
        for (int mal = 0; mal < 2; ++mal) {
            // Both values are set against the expected result before each opening, so a pass on
            // the second round cannot be left over from the first. With type 5 the item must be
            // disabled again; with type 1 it stays as it was, while the process line is reset in
            // both cases.
            f.SetzeFreigabe("mnuMarkIsohygre", true);
            Diagramm.ProzLin.Aktiv = true;
            emit f.Untermenue("mnuInsert")->aboutToShow();
            EXPECT_EQ(f.Freigegeben("mnuMarkIsohygre"), code != 5) << code;
            EXPECT_FALSE(Diagramm.ProzLin.Aktiv);
        }
        frmQGraph2D::UnloadDefault();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(Menues2D, ProcessLineItemsParameterButtonAndXYEditorOpenTheirWindows) {
    test::KurvenFensterAufnahme fenster;
    test::XYEditorAufnahme xy;
    auto& f = Oeffne();

    // Set to true to show that choosing the process line resets it.
    KurvenAnfrage.PolytropenBerechnung = true;
    f.SetzeFreigabe("mnuAddProcessLine(6)", true);
    Klicke(f, {"mnuInsert"}, "mnuAddProcessLine(6)");
    EXPECT_EQ(Diagramm.ProzLin.Typ, 6);
    EXPECT_TRUE(Diagramm.ProzLin.Aktiv);
    EXPECT_FALSE(KurvenAnfrage.PolytropenBerechnung);
    EXPECT_EQ(fenster.ereignisse, std::vector<std::string>{"ProzLin zeigen"});

    // "V =": the parameter box, or in an h-s section the process-line dialog with type 7.
    struct Fall {
        const char* code;
        int typ;
        const char* fenster;
    } faelle[] = {{"pv", 6, "Box zeigen"}, {"hs", 7, "ProzLin zeigen"}, {"hh", 7, "ProzLin zeigen"}};
    for (const Fall& fall : faelle) {
        fenster.ereignisse.clear();
        // Type and flag are reset for each row, since the row before may have changed them. For
        // "pv" the type must stay 6, while "hs" and "hh" must turn it into 7. The flag ends up
        // false in all three, unlike after the menu item above, which sets it.
        Diagramm.ProzLin.Typ = 6;
        Diagramm.ProzLin.Aktiv = true;
        Diagramm2D.DiagrammCode = fall.code;
        ui::Press(f.cmdZInput);
        EXPECT_EQ(fenster.ereignisse, std::vector<std::string>{fall.fenster}) << fall.code;
        EXPECT_EQ(Diagramm.ProzLin.Typ, fall.typ) << fall.code;
        EXPECT_FALSE(Diagramm.ProzLin.Aktiv) << fall.code;
    }

    Diagramm2D.DatenQuelle = 2;
    Klicke(f, {"mnuInsert"}, "mnuManuXY");
    EXPECT_EQ(Diagramm2D.DatenQuelle, 1);
    EXPECT_EQ(xy.gezeigt, 1);
}

// ---- picture -----------------------------------------------------------------------

// Isotherms, the coexistence curve and an isochore of n-butane by the curve
// engine with their legend texts and labels, as a user sees them:
// build/bildschirmfotos/diagramm2d_legende.png.
TEST_F(Menues2D, PictureOfCurvesWithLegendAndLabels) {
    // Takes the fixture's calculator double out, so the curves below are really calculated. The
    // substance, the equation of state and the range must then be set before Graf2D_Zentrale,
    // which opens the window from them.
    InstalliereKurvenrechner(nullptr);
    test::ButanPengRobinson();
    Modell.EOSTyp = 6;
    AktStoff.StoffName = "n-Butan";
    IniStandardBereich(Diagramm.BereichsVorgabe);
    Diagramm2D.DiagrammCodeAlt = "pv";
    Vorgabe.VorgabeT = 350;
    Graf2D_Zentrale(Diagramm2D);
    ASSERT_TRUE(frmQGraph2D::Loaded());
    auto& f = frmQGraph2D::Instance();
    f.Move(0, 0, 15 * 1100, 15 * 720);
    const uint32_t farben[] = {RGB(0, 128, 0), RGB(0, 0, 255), RGB(200, 0, 0)};
    const float temperaturen[] = {350, 400, 440};
    // One isotherm per colour and temperature: the globals are read when the button is pressed, so
    // both are set before each press.
    for (int i = 0; i < 3; ++i) {
        Graph2D.FarbVorwahl = farben[i];
        Vorgabe.VorgabeT = temperaturen[i];
        ui::Press(f.cmdDraw);
    }
    Graph2D.FarbVorwahl = RGB(0, 0, 0);
    Diagramm2D.DiagrammTyp = 6;
    Diagramm2D.KurvenArt = 5;
    KurvenAnfrage.EtaV = 0;
    // This single press fills two slots, a liquid branch (L) as curve 4 and a vapour branch (V) as
    // curve 5. With the three isotherms that makes five curves from four presses.
    ui::Press(f.cmdDraw);
    Diagramm2D.DiagrammTyp = 1;
    Diagramm2D.KurvenArt = 1;
    ASSERT_EQ(Graph2D.AnzahlKurven, 5);
    // gtest evaluates the streamed text only when the check fails, and then the list has an entry,
    // so shown[0] is not read from an empty list.
    EXPECT_TRUE(svc.msg.shown.empty()) << svc.msg.shown[0].text;
    EXPECT_EQ(Chart().Reihe(1, 1).Legendentext, "K.1  p-V-Schnitt, T = 350.0 K , CEOS Peng / Robinson ");
    EXPECT_EQ(Chart().Reihe(1, 4).Legendentext, "K.4 (L) p-V-Projektion, CEOS Peng / Robinson ");
    EXPECT_EQ(Chart().Beschriftung(5).Text, "5 (V)");
    Klicke(f, {"mnuInsert"}, "mnuAddLabels");
    f.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.SubWindow(), test::Frist(5000)));
    QCoreApplication::processEvents();
    // Every legend entry and every label of a drawn curve is on the picture.
    const chart2d::Aufteilung a = Chart().Aufteilung();
    EXPECT_EQ(a.Legendenzeilen.size(), 5u);
    EXPECT_EQ(a.Beschriftungen.size(), 5u);
    const fs::path ordner = fs::path(QIRV_PROGRAM_DIR).parent_path() / "bildschirmfotos";
    // Creates missing parent folders too and is no error if the folder is already there; without
    // it, saving the picture would fail in a fresh build tree.
    fs::create_directories(ordner);
    ASSERT_TRUE(f.SubWindow()->grab().save(QString::fromStdString((ordner / "diagramm2d_legende.png").string())));

    // Curve 2 deleted: build/bildschirmfotos/diagramm2d_geloescht_legende.png;
    // then the legend off: build/bildschirmfotos/diagramm2d_geloescht.png.
    LoescheKurve(f, 2);
    // Lets the window repaint before it is grabbed. The remaining curves keep their numbers: K.3
    // to K.5 do not move up into the gap.
    QCoreApplication::processEvents();
    EXPECT_EQ(Legendenmarken(Chart().Aufteilung()), (std::vector<std::string>{"K.1", "K.3", "K.4", "K.5"}));
    ASSERT_TRUE(
        f.SubWindow()->grab().save(QString::fromStdString((ordner / "diagramm2d_geloescht_legende.png").string())));
    Klicke(f, {"mnuDelete"}, "mnuDelLegend");
    QCoreApplication::processEvents();
    // Switching the legend off empties its entries but leaves the labels: of the five, only that
    // of the deleted curve 2 is missing.
    EXPECT_EQ(Chart().Aufteilung().Beschriftungen.size(), 4u);
    EXPECT_TRUE(Chart().Aufteilung().Legendenzeilen.empty());
    ASSERT_TRUE(f.SubWindow()->grab().save(QString::fromStdString((ordner / "diagramm2d_geloescht.png").string())));
}

}  // namespace
}  // namespace qirv
