// The 2D diagram window on screen (offscreen) with the design dialog's
// recording stand-in: zoom with the mouse and its reset, Esc, the axis swap,
// the mouse read-out and clicks, the design menus and the design files, and
// pictures after a zoom, a swap and a loaded design.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTest>
#include <cmath>
#include <filesystem>

#include "../kurvenrechner_attrappe.h"
#include "core/numtext.h"
#include "core/state.h"
#include "curves/bereiche.h"
#include "curves/butan_fixture.h"
#include "curves/kurvenfenster.h"
#include "curves/zentrale2d.h"
#include "diagram2d/chartdateien2d.h"
#include "diagram2d/graph2d.h"
#include "diagram2d/ui/frmqgraph2d.h"
#include "fenster2d_fixture.h"
#include "platform/scripted.h"
#include "session/fensterpos.h"
#include "session/sitzung.h"
#include "support/diagramm2d_fake.h"
#include "support/test_env.h"

namespace qirv {
namespace {

namespace fs = std::filesystem;
using platform::RGB;
using test::Strecke;

// Plays a user at the diagram window with simulated mouse, keys and menus, and compares three
// places that must agree: the chart's axes and series, the globals such as Diagramm2D and Graph2D,
// and the log and fields of the recorded design dialog. Events go to Chart2D1 in pixels, so Pixel
// translates data coordinates first; it uses the current scale and has to be called again after a
// zoom. Curves come from prepared answers of the calculator, which gives known points to click on.
// Tests that need a second window unload the first and deliver its deferred deletion before
// opening again.
class Interaktion2D : public test::Fenster2DBildschirm {
protected:
    // Draws curves on the lines given, one after the other.
    void Zeichne(frmQGraph2D& f, std::initializer_list<XYPunkte> kurven) {
        for (const XYPunkte& k : kurven) {
            // The answer is replaced before each press, so every curve drawn is exactly the one
            // given and not a repeat of the one before.
            rechner.antworten = {test::Ergebnis(k)};
            ui::Press(f.cmdDraw);
        }
    }
    // Mouse events take whole pixels, so the position is rounded to the nearest one. Reading it
    // back as a coordinate can therefore miss x or y by up to half a pixel, and checks after a
    // drag need a tolerance.
    static QPoint Pixel(double x, double y) {
        const chart2d::Punkt p = Chart().ZuPixel(x, y);
        return {static_cast<int>(std::lround(p.X)), static_cast<int>(std::lround(p.Y))};
    }
    // Plays a complete drag with a move halfway, as a real mouse would send it. With esc the key
    // arrives while the button is still down, and the release follows all the same, so the window
    // must cope with a release after the cancel.
    static void Ziehe(frmQGraph2D& f, QPoint von, QPoint nach, bool esc = false) {
        QTest::mousePress(f.Chart2D1, Qt::LeftButton, {}, von);
        QTest::mouseMove(f.Chart2D1, (von + nach) / 2);
        QTest::mouseMove(f.Chart2D1, nach);
        if (esc) QTest::keyClick(f.Chart2D1, Qt::Key_Escape);
        QTest::mouseRelease(f.Chart2D1, Qt::LeftButton, {}, nach);
    }
    // Emits the signal without showing the menu, so the slots that refresh the items run but no
    // popup opens and waits for input.
    static void Oeffnen(frmQGraph2D& f, const char* menue) { emit f.Untermenue(menue)->aboutToShow(); }
    static void Waehle(frmQGraph2D& f, const std::string& punkt) { f.Menue(punkt)->trigger(); }
    // Gives the chart's limits in the order of Achsenbereich (xmin, ymin, xmax, ymax), narrowed
    // from double to float so that they can be compared directly with the ranges in Diagramm2D.
    static Achsenbereich Achsen() {
        const chart2d::Achse& x = Chart().Achse("X");
        const chart2d::Achse& y = Chart().Achse("Y");
        return {static_cast<float>(x.Min), static_cast<float>(y.Min), static_cast<float>(x.Max),
                static_cast<float>(y.Max)};
    }
    // The ASSERT macros leave only this function when they fail; the calling test is marked as
    // failed but goes on after the call.
    static void Foto(frmQGraph2D& f, const char* name) {
        f.Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f.SubWindow(), test::Frist(5000)));
        // Lets pending paint and layout events run after the window is exposed, so that the grab
        // shows the finished state.
        QCoreApplication::processEvents();
        const fs::path ordner = fs::path(QIRV_PROGRAM_DIR).parent_path() / "bildschirmfotos";
        fs::create_directories(ordner);
        ASSERT_TRUE(f.SubWindow()->grab().save(QString::fromStdString((ordner / name).string())));
    }

    // googletest builds a new fixture for each test, so the recorded log and fields start empty
    // every time.
    test::GestaltungAufnahme gst;
};

// ---- zoom -------------------------------------------------------------------------

TEST_F(Interaktion2D, DragSetsTheRangeAsThirtyTwoBitFloatsAndEndsZoomMode) {
    auto& f = Oeffne();
    Zeichne(f, {Strecke(30, 10, 10, 90, 90)});
    // Set away from the value expected below, so that the change to ImMinimum when the zoom is
    // armed can be seen. The dialog is shown for the same reason: arming has to hide it.
    Chart().Achse("X").Ursprung = chart2d::AnAchse;
    gst.speicher.FormGST_Show(1);
    ui::Press(f.cmdZoom);
    EXPECT_EQ(svc.cursor.pointer, platform::PointerCross);
    EXPECT_TRUE(f.Chart2D1->ZoomModus());
    EXPECT_FALSE(gst.speicher.Sichtbar());
    EXPECT_EQ(Chart().Achse("X").Ursprung, chart2d::ImMinimum);
    // From the upper left to the lower right corner: x runs from 20 to 50.3 while y falls from 60
    // to 30.7.
    Ziehe(f, Pixel(20, 60), Pixel(50.3, 30.7));
    const Achsenbereich achsen = Achsen();
    EXPECT_NEAR(achsen.xmin, 20, 0.5);
    EXPECT_NEAR(achsen.xmax, 50.3, 0.5);
    // The axis holds a double that narrowing to float alters, so the exact comparison with
    // AktBereich in the next line works on the narrowed values.
    EXPECT_NE(static_cast<double>(achsen.xmax), Chart().Achse("X").Max) << "not a 32-bit value";
    EXPECT_EQ(Diagramm2D.AktBereich, achsen);
    // The zoom changes the current range alone; the set-up range stays as it was, which is what
    // the reset later goes back to.
    EXPECT_EQ(Diagramm2D.StdBereich, (Achsenbereich{0, 0, 100, 100}));
    EXPECT_FALSE(f.Chart2D1->ZoomModus());
    EXPECT_EQ(svc.cursor.pointer, platform::PointerDefault);
    EXPECT_TRUE(gst.Mit("LoescheKurvenpunkt").empty()) << "no left click while zooming";
}

TEST_F(Interaktion2D, EscWhileDraggingKeepsTheRangeEscWithZoomArmedEndsIt) {
    auto& f = Oeffne();
    ui::Press(f.cmdZoom);
    // Esc comes before the release, so the rectangle drawn so far must be dropped and the zoom
    // mode ended with it.
    Ziehe(f, Pixel(20, 60), Pixel(50, 30), true);
    EXPECT_EQ(Diagramm2D.AktBereich, (Achsenbereich{0, 0, 100, 100}));
    EXPECT_EQ(Achsen(), Diagramm2D.AktBereich);
    EXPECT_FALSE(f.Chart2D1->ZoomModus());
    EXPECT_EQ(svc.cursor.pointer, platform::PointerDefault);

    ui::Press(f.cmdZoom);
    // Here no drag has begun. The key has to disarm the zoom, and the window must still be there
    // once deferred deletions have been delivered.
    QTest::keyClick(f.Chart2D1, Qt::Key_Escape);
    EXPECT_FALSE(f.Chart2D1->ZoomModus());
    EXPECT_EQ(svc.cursor.pointer, platform::PointerDefault);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(frmQGraph2D::Loaded());
    EXPECT_TRUE(f.Visible());
    // A drag now is no zoom.
    Ziehe(f, Pixel(20, 60), Pixel(50, 30));
    EXPECT_EQ(Achsen(), (Achsenbereich{0, 0, 100, 100}));

    // Closed with the zoom armed: the crosshair goes with the window.
    ui::Press(f.cmdZoom);
    ASSERT_EQ(svc.cursor.pointer, platform::PointerCross);
    // Svc's pointer is kept outside the window, so unloading has to put it back, or the crosshair
    // would remain after the window is gone.
    frmQGraph2D::UnloadDefault();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(svc.cursor.pointer, platform::PointerDefault);
}

TEST_F(Interaktion2D, TwoZoomsThenResetGiveTheSetUpRangeAlsoAfterTheCoordinatePage) {
    for (bool koordinatenseite : {false, true}) {
        auto& f = Oeffne();
        for (int i = 0; i < 2; ++i) {
            ui::Press(f.cmdZoom);
            // Each drag runs from one unit inside the upper left corner to one unit inside the
            // lower right. From 0 to 100 the first gives about 1 to 99 and the second about 2 to
            // 98, which is why xmax is below 99 afterwards.
            Ziehe(f, Pixel(Diagramm2D.AktBereich.xmin + 1, Diagramm2D.AktBereich.ymax - 1),
                  Pixel(Diagramm2D.AktBereich.xmax - 1, Diagramm2D.AktBereich.ymin + 1));
        }
        ASSERT_LT(Diagramm2D.AktBereich.xmax, 99);
        if (koordinatenseite) {
            // The coordinates page shows the current range as it opens.
            const Achsenbereich& b = Diagramm2D.AktBereich;
            // The fields are ordered xmin, xmax, ymin, ymax, unlike Achsenbereich itself. They
            // count from 1 and the array from 0, hence i - 1 below.
            const float werte[] = {b.xmin, b.xmax, b.ymin, b.ymax};
            for (int i = 1; i <= 4; ++i) gst.SetzeText(gst::Feld::coord, i, Str(werte[i - 1]));
        }
        ui::Press(f.cmdZoom);  // armed, not used
        ui::Press(f.cmdZoomReset);
        // The zoomed values in the coordinate fields must not leak into the reset: with or without
        // them the range is 0 to 100 again.
        EXPECT_EQ(Diagramm2D.AktBereich, (Achsenbereich{0, 0, 100, 100})) << koordinatenseite;
        EXPECT_EQ(Diagramm2D.StdBereich, Diagramm2D.AktBereich);
        EXPECT_EQ(Achsen(), Diagramm2D.AktBereich);
        EXPECT_FALSE(f.Chart2D1->ZoomModus());
        EXPECT_EQ(svc.cursor.pointer, platform::PointerDefault);
        EXPECT_TRUE(svc.msg.shown.empty());
        // The spacing fields show the automatic spacings of that range.
        EXPECT_TRUE(Chart().Achse("X").Gitter.Automatisch);
        // The range 0 to 100 has an automatic spacing of 10; the blank in front belongs to the
        // number text.
        EXPECT_EQ(gst.Text(gst::Feld::txtXGridValue, 0), " 10");
        frmQGraph2D::UnloadDefault();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(Interaktion2D, SwappedAxesTakeZoomResetDrawRangeAndInsertAway) {
    auto& f = Oeffne();
    // The same button swaps and swaps back, so the second press has to release everything that the
    // first one locked.
    ui::Press(f.cmdChangeXY);
    for (QPushButton* b : {f.cmdZoom, f.cmdZoomReset, f.cmdDraw}) EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_FALSE(f.Freigegeben("mnuCoord"));
    EXPECT_FALSE(f.Menue("mnuInsert")->isEnabled());
    ui::Press(f.cmdChangeXY);
    for (QPushButton* b : {f.cmdZoom, f.cmdZoomReset, f.cmdDraw}) EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_TRUE(f.Freigegeben("mnuCoord"));
    EXPECT_TRUE(f.Menue("mnuInsert")->isEnabled());
}

// ---- mouse ------------------------------------------------------------------------

TEST_F(Interaktion2D, MoveOntoAPointFillsTheRowAndSetsTheCursor) {
    auto& f = Oeffne();
    Graph2D.FarbVorwahl = RGB(200, 0, 0);
    Zeichne(f, {Strecke(10, 10, 10, 90, 50)});
    // Ten points make nine steps, so point 5 lies four ninths along the line: x = 10 + 80 * 4 / 9
    // = 45.55556 and y = 10 + 40 * 4 / 9 = 27.78.
    QTest::mouseMove(f.Chart2D1, Pixel(10 + 80.0 * 4 / 9, 10 + 40.0 * 4 / 9));
    EXPECT_EQ(f.lblMausPosNr->text().toStdString(), "K.1");
    EXPECT_EQ(f.lblMausPosX->text().toStdString(), " X= 45.55556");
    // The prepared curve carries its point number as first extra value and the negative of it as
    // second, so 5 and -5 prove that point 5 was found.
    EXPECT_EQ(f.lblMausPosZ->text().toStdString(), "  T/K = 5");
    EXPECT_EQ(f.lblMausPosZ1->text().toStdString(), " p/kPa = -5");
    EXPECT_FALSE(f.lblMausPosZ1->isHidden());
    EXPECT_EQ(f.lblMausPosCol->palette().color(QPalette::Window), QColor(200, 0, 0));
    EXPECT_EQ(f.lblMausPosX->palette().color(QPalette::Window), QColor(255, 255, 192));
    EXPECT_EQ(f.lblMausPosZ->palette().color(QPalette::Window), QColor(192, 255, 255));
    EXPECT_EQ(f.cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(f.cursor().pixmap().size(), QSize(32, 32));
    // At x = 80 the line is at y = 45, so (80, 20) is well away from any point and the hint
    // replaces the read-out.
    QTest::mouseMove(f.Chart2D1, Pixel(80, 20));
    EXPECT_EQ(f.lblMausPosX->text().toStdString(), " Klick rechts =>");
    EXPECT_TRUE(f.lblMausPosNr->isHidden());
    EXPECT_EQ(f.cursor().shape(), Qt::ArrowCursor);
}

// A curve of 1201 points keeps the extra values of points 1 to 1200: the last
// kept one shows them, the one beyond it shows its coordinates alone.
TEST_F(Interaktion2D, ALongCurveShowsExtraValuesUpToTheLastKeptPoint) {
    auto& f = Oeffne();
    // Points 1 to 1199 along the bottom, 1200 and 1201 on their own.
    XYPunkte kurve = Strecke(1201, 10, 10, 50, 10);
    // XYPunkte counts its points from 1, so index 1200 is point 1200 and not the one after it.
    kurve[1200].x = 70;
    kurve[1200].y = 60;
    kurve[1201].x = 90;
    kurve[1201].y = 90;
    Zeichne(f, {kurve});
    // A hidden label reads "-".
    auto zeile = [](const QLabel* l) { return l->isHidden() ? std::string("-") : l->text().toStdString(); };
    struct Fall {
        double x, y;
        std::vector<std::string> zeile;  // Nr, X, Z, Z1
    } faelle[] = {
        {70, 60, {"K.1", " X= 70", "  T/K = 1200", " p/kPa = -1200"}},
        {90, 90, {"K.1", " X= 90", "-", "-"}},
    };
    for (const Fall& c : faelle) {
        QTest::mouseMove(f.Chart2D1, Pixel(c.x, c.y));
        EXPECT_EQ((std::vector<std::string>{zeile(f.lblMausPosNr), zeile(f.lblMausPosX), zeile(f.lblMausPosZ),
                                            zeile(f.lblMausPosZ1)}),
                  c.zeile);
    }
}

TEST_F(Interaktion2D, RightClickOpensTheDesignPageOfWhatLiesThere) {
    auto& f = Oeffne();
    // Curve k stands at x = 77 - 3 k, clear of the legend at the right.
    for (int k = 1; k <= 24; ++k) Zeichne(f, {Strecke(3, 77.0f - 3 * k, 5, 77.0f - 3 * k, 95)});
    ASSERT_EQ(Graph2D.AnzahlKurven, 24);
    QTest::mousePress(f.Chart2D1, Qt::RightButton, {}, Pixel(5, 50));
    EXPECT_EQ(gst.speicher.Seite(), 2);
    // The tabs count from 0, the curves from 1.
    EXPECT_EQ(gst.GewaehlterTab(gst::Tabs::tabKurven), 23);  // "K. 24"
    const chart2d::Aufteilung a = Chart().Aufteilung();
    const auto mitte = [](const chart2d::Rechteck& r) {
        return QPoint(static_cast<int>(r.Links + r.Breite / 2), static_cast<int>(r.Oben + r.Hoehe / 2));
    };
    QTest::mousePress(f.Chart2D1, Qt::RightButton, {}, mitte(*a.Kopf));
    EXPECT_EQ(std::pair(gst.speicher.Seite(), Auftrag2D.TextAuswahl), std::pair(4, 1));
    Chart().Fuss().Text = "Zusatz";
    // The layout is fetched again because the copy in a was taken before the footer had its text.
    QTest::mousePress(f.Chart2D1, Qt::RightButton, {}, mitte(*Chart().Aufteilung().Fuss));
    EXPECT_EQ(std::pair(gst.speicher.Seite(), Auftrag2D.TextAuswahl), std::pair(4, 2));
    QTest::mousePress(f.Chart2D1, Qt::RightButton, {}, mitte(*a.Legende));
    // Page 1 holds several tabs, so the legend needs both the page and its tab checked.
    EXPECT_EQ(std::pair(gst.speicher.Seite(), gst.GewaehlterTab(gst::Tabs::tabDesign)), std::pair(1, 4));
}

TEST_F(Interaktion2D, LeftClickOffersToDeleteACurvePointNotAMarkingNorInZoomMode) {
    auto& f = Oeffne();
    // Three upright curves at x = 10, 20 and 30 with points at y = 10, 30, 50, 70 and 90; y = 30
    // is point 2 of each.
    Zeichne(f, {Strecke(5, 10, 10, 10, 90), Strecke(5, 20, 10, 20, 90), Strecke(5, 30, 10, 30, 90)});
    Chart().Reihe(1, 30) = Chart().Reihe(1, 2);  // a marking line where curve 2 is
    Graph2D.KurveFrei[1] = true;
    // Curve 2 is emptied after its points were copied to series 30, so a click at x = 20 can find
    // the marking alone.
    Chart().Reihe(1, 2).SetzePunktzahl(0);
    // The answer No ends the matter after the question; the log must show that point 2 of curve 3
    // was the one offered.
    svc.msg.answers = {platform::vbNo};
    QTest::mouseClick(f.Chart2D1, Qt::LeftButton, {}, Pixel(30, 30));
    EXPECT_EQ(gst.Mit("Loesche"), (std::vector<std::string>{"LoescheKurvenpunkt(3, 2)"}));
    EXPECT_EQ(svc.msg.shown.back().title, "Löschen eines Kurvenpunktes");
    QTest::mouseClick(f.Chart2D1, Qt::LeftButton, {}, Pixel(20, 30));
    ui::Press(f.cmdZoom);
    QTest::mouseClick(f.Chart2D1, Qt::LeftButton, {}, Pixel(10, 30));
    // Still the one entry from the first click: neither the marking nor the click with the zoom
    // armed may add another.
    EXPECT_EQ(gst.Mit("Loesche").size(), 1u);
}

// ---- design menus -------------------------------------------------------------------

TEST_F(Interaktion2D, DesignMenusOpenTheirPagesPreparedFromTheChart) {
    auto& f = Oeffne();
    // The items are refreshed as the menu opens, so the test opens it again after each change
    // before it reads or chooses an entry.
    Oeffnen(f, "mnuDesign");
    EXPECT_FALSE(f.Menue("mnuKurvenDesign")->isEnabled());
    Zeichne(f, {Strecke(5, 10, 10, 90, 90), Strecke(5, 10, 20, 90, 95)});
    // Changed in the chart directly, behind the dialog's back: the page must read its line styles
    // from the chart when it opens.
    Chart().Reihe(1, 2).Linie.Muster = chart2d::LiniePunktiert;
    Oeffnen(f, "mnuDesign");
    ASSERT_TRUE(f.Menue("mnuKurvenDesign")->isEnabled());
    Waehle(f, "mnuKurvenDesign");
    EXPECT_EQ(gst.speicher.Seite(), 2);
    EXPECT_EQ(gst.Liste(gst::Liste::cmbKStil, 1), 1);  // "Kurve normal"
    EXPECT_EQ(gst.Liste(gst::Liste::cmbKStil, 2), 2);  // "Kurve punktiert"

    // The sets are filled by hand, so their number has to be set to match. Sets 2 and 5 leave
    // gaps, and the tab chosen below is index 4, which is set 5.
    for (int j : {2, 5}) Chart().Reihe(2, j).SetzePunktzahl(4);
    Graph2D.AnzahlPunktsaetze = 2;
    Oeffnen(f, "mnuDesign");
    Waehle(f, "mnuPunktDesign");
    EXPECT_EQ(gst.speicher.Seite(), 3);
    EXPECT_EQ(gst.GewaehlterTab(gst::Tabs::tabPunkte), 4);

    Waehle(f, "mnuTextDesign(5)");
    EXPECT_EQ(gst.speicher.Seite(), 2) << "Kurvenetikett/Legende";
    Waehle(f, "mnuAddText");
    // Text 2 is the footer, the same selection that a right click on it makes.
    EXPECT_EQ(std::pair(gst.speicher.Seite(), Auftrag2D.TextAuswahl), std::pair(4, 2));

    // With the axes swapped, the design page must open with both buttons for logarithmic axes
    // locked.
    ui::Press(f.cmdChangeXY);
    Waehle(f, "mnuDesignMore");
    EXPECT_EQ(gst.speicher.Seite(), 1);
    EXPECT_FALSE(gst.Freigegeben(gst::Element::cmdXLog, 0));
    EXPECT_FALSE(gst.Freigegeben(gst::Element::cmdYLog, 0));
    Oeffnen(f, "mnuBildsenden");
    // Opening the picture menu hides the dialog, and choosing an entry from it brings the dialog
    // back on page 5.
    EXPECT_FALSE(gst.speicher.Sichtbar());
    EXPECT_EQ(f.Menue("mnuBild(2)")->text().toStdString(), "... als Bildfile speichern (BMP, PNG, SVG, PDF)");
    Waehle(f, "mnuBild(2)");
    EXPECT_EQ(gst.speicher.Seite(), 5);
    EXPECT_EQ(Auftrag2D.BildAusgabeArt, 2);
}

// ---- design files ---------------------------------------------------------------------

TEST_F(Interaktion2D, DesignFileBringsItsCurvesBackIntoAFreshWindow) {
    test::TempDir dir;
    const std::string datei = (dir / "zwei.oc2").string();
    auto& f = Oeffne();
    for (int k = 1; k <= 7; ++k) Zeichne(f, {Strecke(4, 5.0f * k, 10, 5.0f * k + 50, 90)});
    // Leaves curves 2 and 7, so the file has gaps at the front and in the middle. KurveFrei counts
    // from 0, hence k - 1.
    for (int k : {1, 3, 4, 5, 6}) {
        Chart().Reihe(1, k).SetzePunktzahl(0);
        Graph2D.KurveFrei[static_cast<size_t>(k - 1)] = true;
    }
    svc.fileDialog.answers = {{false, datei, 1}};
    Waehle(f, "mnuSaveOC2");
    ASSERT_TRUE(fs::exists(datei));

    // Swapped, the save asks first; No keeps everything.
    ui::Press(f.cmdChangeXY);
    svc.msg.answers = {platform::vbNo};
    Waehle(f, "mnuSaveOC2");
    EXPECT_EQ(svc.msg.shown.back().title, "Warnung");
    // Still the one request from the first save: after No the file dialog is not opened at all.
    EXPECT_EQ(svc.fileDialog.requests.size(), 1u);
    EXPECT_TRUE(Diagramm.AchsenVertauscht);

    // A fresh window; the load swaps back first and gives the hint once.
    frmQGraph2D::UnloadDefault();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    auto& g = Oeffne();
    Zeichne(g, {Strecke(4, 1, 1, 2, 2)});
    // A leftover value that the load has to clear, since curve 1 is empty in the file; it is
    // checked to be 0 further down.
    Graph2D.KurvenZusatzwert(1, 1, 0) = 5;
    svc.msg.shown.clear();
    svc.fileDialog.answers = {{false, datei, 1}};
    Waehle(g, "mnuLoadOC2");
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].title, "einmaliger Hinweis");
    EXPECT_EQ(Graph2D.AnzahlKurven, 2);
    // The curves come back under their own numbers: series 7 has its four points, and series 1,
    // which was drawn in this window before, is empty.
    EXPECT_EQ(Chart().Reihe(1, 7).Punktzahl(), 4);
    EXPECT_EQ(Chart().Reihe(1, 1).Punktzahl(), 0);
    Oeffnen(g, "mnuDelete");
    for (int k = 0; k <= 24; ++k)
        EXPECT_EQ(g.Freigegeben("mnuSubDelKurv(" + std::to_string(k) + ")"), k == 0 || k == 2 || k == 7) << k;
    for (int j = 0; j <= 12; ++j) EXPECT_FALSE(g.Freigegeben("mnuSubDelPointSet(" + std::to_string(j) + ")")) << j;
    // After a load both ranges are those of the file's axes, so a zoom reset stays within the
    // loaded design.
    EXPECT_EQ(Diagramm2D.StdBereich, Achsen());
    EXPECT_EQ(Diagramm2D.AktBereich, Achsen());
    EXPECT_EQ(gst.Text(gst::Feld::coord, 2), Str(Achsen().xmax));
    EXPECT_EQ(Graph2D.KurvenZusatzwert(1, 1, 0), 0);
    EXPECT_EQ(g.Text("StatusBar2"), "Bildfile: " + datei);

    // A truncated file: the box, nothing changed; no hint any more.
    const std::string text = test::ReadFile(datei);
    // Cutting off the last 40 characters leaves a file that begins correctly and breaks off, so
    // the error shows only after much of it has been read.
    test::WriteFile(dir / "kurz.oc2", text.substr(0, text.size() - 40));
    const chart2d::Chartstand vorher = Chart().Stand();
    svc.msg.shown.clear();
    svc.fileDialog.answers = {{false, (dir / "kurz.oc2").string(), 1}};
    Waehle(g, "mnuLoadOC2");
    // One box means the error alone; the hint of the first load must not appear a second time.
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].title, "Fehler beim Lesen der OC2-Datei");
    // The load must be all or nothing: chart, status text and remembered file name still belong to
    // the last good design.
    EXPECT_TRUE(Chart().Stand() == vorher);
    EXPECT_EQ(g.Text("StatusBar2"), "Bildfile: " + datei);
    EXPECT_EQ(Verzeichnis.VerzeichnisOC2, datei);
}

// ---- pictures ------------------------------------------------------------------------

// Isotherms of n-butane zoomed into the two-phase region, swapped, and a
// design loaded into a fresh window: build/bildschirmfotos/diagramm2d_*.png.
TEST_F(Interaktion2D, PicturesAfterZoomSwapAndLoadedDesign) {
    auto& f = OeffneButanPV();
    ASSERT_TRUE(frmQGraph2D::Loaded());
    const uint32_t farben[] = {RGB(0, 128, 0), RGB(0, 0, 255), RGB(200, 0, 0)};
    const float temperaturen[] = {380, 410, 425.1f};
    for (int i = 0; i < 3; ++i) {
        Graph2D.FarbVorwahl = farben[i];
        Vorgabe.VorgabeT = temperaturen[i];
        ui::Press(f.cmdDraw);
    }
    ASSERT_EQ(Graph2D.AnzahlKurven, 3);
    f.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.SubWindow(), test::Frist(5000)));
    // A copy, because the zoom overwrites AktBereich and the old range is still needed for the
    // drag and the check after it.
    const Achsenbereich ganz = Diagramm2D.AktBereich;
    ui::Press(f.cmdZoom);
    const float breite = ganz.xmax - ganz.xmin, hoehe = ganz.ymax - ganz.ymin;
    // From 2 to 45 percent of the width and from 60 down to 10 percent of the height, again from
    // upper left to lower right.
    Ziehe(f, Pixel(ganz.xmin + 0.02 * breite, ganz.ymin + 0.6 * hoehe),
          Pixel(ganz.xmin + 0.45 * breite, ganz.ymin + 0.1 * hoehe));
    EXPECT_LT(Diagramm2D.AktBereich.xmax, ganz.xmax);
    // The pointer on a point of the second isotherm that the zoom shows, where
    // the offscreen screen reaches (mouse events beyond it are dropped).
    const chart2d::Reihe& r = Chart().Reihe(1, 2);
    const QRect schirm = QGuiApplication::primaryScreen()->geometry();
    bool bewegt = false;
    for (int i = 1; i <= r.Punktzahl() && !bewegt; ++i) {
        const QPoint p = Pixel(r.X(i), r.Y(i));
        // Three conditions must hold for a usable point: it lies in the visible plot area, curve 2
        // is the nearest there rather than a crossing curve, and the screen contains it. The first
        // such point ends the loop.
        if (Chart().BereichAn(p.x(), p.y()) == chart2d::Bereich::Zeichenflaeche &&
            Chart().NaechsterPunkt(1, p.x(), p.y()).Reihe == 2 && schirm.contains(f.Chart2D1->mapToGlobal(p))) {
            QTest::mouseMove(f.Chart2D1, p);
            bewegt = true;
        }
    }
    // Without this check a curve with no suitable point would leave the pointer where it was, and
    // the read-out would be tested on nothing.
    EXPECT_TRUE(bewegt);
    Foto(f, "diagramm2d_zoom.png");
    EXPECT_EQ(f.lblMausPosNr->text().toStdString(), "K.2");
    // Every line of the read-out fits its label in the desktop's font, before
    // the next label begins.
    const auto passt = [&f](const char* wo) {
        // Checks the labels from left to right. The text's end is the label's x plus the advance
        // width in its own font, and it must pass neither the label's right edge nor the start of
        // the next label. Hidden labels are skipped.
        const QLabel* reihe[] = {f.lblMausPosX, f.lblMausPosY, f.lblMausPosZ};
        for (int i = 0; i < 3; ++i) {
            const QLabel* l = reihe[i];
            if (l->isHidden()) continue;
            const int ende = l->x() + QFontMetrics(l->font()).horizontalAdvance(l->text());
            EXPECT_LE(ende, l->x() + l->width()) << wo << ": " << l->text().toStdString();
            if (i < 2) {
                EXPECT_LE(ende, reihe[i + 1]->x()) << wo << ": " << l->text().toStdString();
            }
        }
    };
    passt("curve point");
    const chart2d::Aufteilung a = Chart().Aufteilung();
    // The layout is that of the zoomed chart; 20 pixels right and 5 down from its corner is a spot
    // inside the legend.
    QTest::mouseMove(f.Chart2D1, QPoint(static_cast<int>(a.Legende->Links + 20), static_cast<int>(a.Legende->Oben + 5)));
    EXPECT_EQ(f.lblMausPosY->text().toStdString(), "Legende ein/aus,");
    passt("legend");
    // The lower left corner of the plot area, five pixels in, is clear of points here, so the
    // general hint appears.
    QTest::mouseMove(f.Chart2D1, QPoint(static_cast<int>(a.Zeichenflaeche.Links + 5), static_cast<int>(a.Zeichenflaeche.Unten() - 5)));
    EXPECT_EQ(f.lblMausPosX->text().toStdString(), " Klick rechts =>");
    passt("hint");

    // The reset must come before the swap, because swapped axes lock the reset button.
    ui::Press(f.cmdZoomReset);
    ui::Press(f.cmdChangeXY);
    Foto(f, "diagramm2d_getauscht.png");
    EXPECT_EQ(Chart().Achse("X").Titel, Diagramm2D.TitelY);
    // Swapped back before the save, which would otherwise stop to ask first.
    ui::Press(f.cmdChangeXY);

    // A design with a coloured sheet and header, loaded into an empty window.
    test::TempDir dir;
    const std::string datei = (dir / "vorlage.oc2").string();
    // Header text, background and line width are changed in the chart itself, so the picture of
    // the loaded design shows whether the file carried them.
    Chart().Kopf().Text = "n-Butan, Peng-Robinson: Isothermen (Vorlage)";
    Chart().Zeichenflaeche().Hintergrund = RGB(255, 250, 225);
    Chart().Reihe(1, 3).Linie.Breite = 2;
    svc.fileDialog.answers = {{false, datei, 1}};
    Waehle(f, "mnuSaveOC2");
    frmQGraph2D::UnloadDefault();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Opens the new window directly from the current Diagramm2D; no curve is drawn in it, so the
    // three found after the load come from the file.
    Graf2D_Zentrale(Diagramm2D);
    auto& g = frmQGraph2D::Instance();
    svc.fileDialog.answers = {{false, datei, 1}};
    Waehle(g, "mnuLoadOC2");
    EXPECT_EQ(Graph2D.AnzahlKurven, 3);
    Foto(g, "diagramm2d_design.png");
}

}  // namespace
}  // namespace qirv
