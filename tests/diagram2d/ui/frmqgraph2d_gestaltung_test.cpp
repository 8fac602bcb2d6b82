// The design dialog of the 2D diagram window on screen (offscreen), with the
// real window: pages and their placement, closing and Esc, the coordinate
// boxes and both apply buttons, spacing, grid, origin and log controls, the
// curve tabs and the text-position bars, and pictures of its pages.
#include "diagram2d/ui/frmqgraph2d_gestaltung.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QGroupBox>
#include <QCoreApplication>
#include <QMdiArea>
#include <QMenu>
#include <QTest>
#include <cmath>
#include <filesystem>

#include "fenster2d_fixture.h"
#include "core/numtext.h"
#include "core/state.h"
#include "curves/kurvenfenster.h"
#include "diagram2d/gestaltungsseiten2d.h"
#include "diagram2d/graph2d.h"
#include "diagram2d/koordinaten2d.h"
#include "diagram2d/ui/frmqgraph2d.h"
#include "diagram2d/ui/reiterfeld.h"
#include "platform/scripted.h"
#include "session/fensterpos.h"
#include "session/sitzung.h"
#include "session/programm.h"
#include "support/test_env.h"

namespace qirv {
namespace {

namespace fs = std::filesystem;
using namespace gst;
using D = frmQGraph2D_Gestaltung;

// The tests drive the dialog through its named controls, as a user would, and read the result from
// the chart, from the global Diagramm2D or from the scripted services. The window is opened anew
// for each test, so page, tab and box contents start fresh.
class Dialog2D : public test::Fenster2DBildschirm {
protected:
    void SetUp() override {
        Fenster2DBildschirm::SetUp();
        Oeffne();
    }
    static D& Dlg() { return D::Instance(); }
    static QWidget* W(const std::string& name) {
        QWidget* w = Dlg().Steuerelement(name);
        EXPECT_TRUE(w) << name;
        return w;
    }
    // The name is also that of a type in use here. Feld::coord still finds the type, because the
    // lookup before "::" passes over functions, while Feld("...") calls this helper.
    static QLineEdit* Feld(const std::string& name) { return qobject_cast<QLineEdit*>(W(name)); }
    static void Klick(const std::string& name) {
        auto* b = qobject_cast<QAbstractButton*>(W(name));
        // The control must also be visible within its window, so a test has to bring the right
        // page and tab to the front before it clicks.
        ASSERT_TRUE(b->isEnabled() && b->isVisibleTo(b->window())) << name;
        QTest::mouseClick(b, Qt::LeftButton);
    }
    // The pages that show.
    static std::vector<int> Seiten() {
        std::vector<int> s;
        // Visibility is asked relative to the dialog. A page frame left switched on would
        // therefore be listed even while the dialog itself is hidden, and an empty list means the
        // frames themselves are off.
        for (int i = 1; i <= 6; ++i)
            if (Dlg().Seitenrahmen(i)->isVisibleTo(&Dlg())) s.push_back(i);
        return s;
    }
    static void Tippe(QLineEdit* f, const char* text) {
        f->setFocus();
        f->selectAll();
        // Deleting and typing go through real key events, so the box's key filter and its change
        // handling run for every character. setText, used further down, goes round the filter.
        QTest::keyClick(f, Qt::Key_Delete);
        QTest::keyClicks(f, text);
    }
    static void Foto(const char* datei) {
        QCoreApplication::processEvents();
        const fs::path ordner = fs::path(QIRV_PROGRAM_DIR).parent_path() / "bildschirmfotos";
        fs::create_directories(ordner);
        ASSERT_TRUE(Dlg().grab().save(QString::fromStdString((ordner / datei).string())));
    }
};

TEST_F(Dialog2D, LoadedHiddenWithTheWindowAndGoneWithIt) {
    ASSERT_TRUE(D::Loaded());
    EXPECT_FALSE(Dlg().Visible());
    EXPECT_TRUE(GestaltungVorhanden());
    // Page 0 means that no page is chosen.
    EXPECT_EQ(Dlg().AktSeite, 0);
    EXPECT_TRUE(Seiten().empty());
    EXPECT_EQ(Dlg().Caption().toStdString(), " 2D-Diagramm-Gestaltung ");
    // The window's load wrote the range into both groups.
    EXPECT_EQ(Feld("coord(2)")->text().toStdString(), " 100");
    EXPECT_EQ(Feld("Tabcoord(3)")->text().toStdString(), " 0");
    frmQGraph2D::UnloadDefault();
    // Qt holds back deleteLater until control returns to an event loop, and the test runs none
    // here. Sending the event by hand completes the deletion before Loaded() is asked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(D::Loaded());
}

TEST_F(Dialog2D, PagesArePlacedOnceAndSizedEachTimeOneFrameShowing) {
    D& d = Dlg();
    // The size is kept from before the first page is shown, because the placing works with the old
    // size and the resizing follows it.
    const int w = d.Width(), h = d.Height();
    Gestaltung2D().FormGST_Show(1);
    EXPECT_TRUE(d.Visible());
    EXPECT_EQ(d.Left(), static_cast<int>(std::lround((ui::ScreenWidthTwips() - w) / 4.5)));
    EXPECT_EQ(d.Top(), static_cast<int>(std::lround((ui::ScreenHeightTwips() - h) / 2.4)));
    EXPECT_EQ(d.Width(), 9300 + 70);
    EXPECT_EQ(d.Height(), 5400 + 340);
    EXPECT_EQ(Seiten(), std::vector<int>{1});
    EXPECT_EQ(d.AktSeite, 1);

    // Page 4 over page 1: one frame, resized, never hidden, not moved.
    const int links = d.Left(), oben = d.Top();
    // Listens during the page changes: a dialog that was hidden and shown again would look the
    // same to the checks below, but its Closed signal gives it away.
    QObject::connect(&d, &ui::Form::Closed, [] { ADD_FAILURE() << "hidden on a page change"; });
    Gestaltung2D().FormGST_Show(4);
    EXPECT_EQ(Seiten(), std::vector<int>{4});
    EXPECT_EQ(std::tuple(d.Left(), d.Top(), d.Width(), d.Height()), std::tuple(links, oben, 7400 + 70, 4300 + 340));
    Gestaltung2D().FormGST_Show(4);
    EXPECT_EQ(Seiten(), std::vector<int>{4});
    // Page 0 takes all frames away and leaves the dialog itself open.
    Gestaltung2D().FormGST_Show(0);
    EXPECT_TRUE(Seiten().empty());
    EXPECT_TRUE(d.Visible());
    EXPECT_EQ(d.AktSeite, 0);
    // Null for receiver and slot removes every connection to Closed, the one above included, so
    // that the rest of the test is not watched.
    d.disconnect(&d, &ui::Form::Closed, nullptr, nullptr);

    // Moved to the top left corner: placed anew at the next page.
    d.Move(0, 0);
    Gestaltung2D().FormGST_Show(6);
    // Again the old size counts: the place is worked out with the 7470 of page 4, although the
    // dialog is 3870 wide once page 6 shows.
    EXPECT_EQ(d.Left(), static_cast<int>(std::lround((ui::ScreenWidthTwips() - (7400 + 70)) / 4.5)));
    EXPECT_EQ(d.Width(), 3800 + 70);
}

TEST_F(Dialog2D, CloseBoxAndCloseButtonsOnlyHide) {
    D& d = Dlg();
    Gestaltung2D().FormGST_Show(1);
    // The value is typed but not applied. It must outlast the closing, which shows that the dialog
    // was hidden and not rebuilt, and that opening page 1 does not rewrite the box.
    Tippe(Feld("Tabcoord(1)"), "42");
    d.close();
    QCoreApplication::processEvents();
    EXPECT_TRUE(D::Loaded());
    EXPECT_FALSE(d.Visible());
    // The close box also switches the page frame off, so the next opening has to choose a page
    // again.
    EXPECT_TRUE(Seiten().empty());
    Gestaltung2D().FormGST_Show(1);
    EXPECT_EQ(Feld("Tabcoord(1)")->text().toStdString(), "42");
    for (const char* knopf : {"cmdTabsGST_Close"}) {
        Klick(knopf);
        EXPECT_FALSE(d.Visible()) << knopf;
    }
    Gestaltung2D().FormGST_Show(6);
    Klick("cmdCoordGST_Close");
    EXPECT_FALSE(d.Visible());
    EXPECT_EQ(d.AktSeite, 6) << "hiding keeps the page";
}

TEST_F(Dialog2D, EscPressesThePageCloseButton) {
    auto& f = frmQGraph2D::Instance();
    f.Menue("mnuCoord")->trigger();
    D& d = Dlg();
    ASSERT_TRUE(d.Visible());
    // Focus and key handling depend on the active window, so the test waits for the activation
    // before it checks them.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&d, test::Frist(5000)));
    EXPECT_EQ(Seiten(), std::vector<int>{6});
    EXPECT_EQ(d.focusWidget(), d.coord[1]);
    QTest::keyClick(d.coord[1], Qt::Key_Escape);
    EXPECT_FALSE(d.Visible());

    Gestaltung2D().FormGST_Show(1);
    // The page is opened directly here and not through its menu, so the button that Esc presses is
    // named by hand. The route through mnuDesignMore, which needs no such call, is tested further
    // down.
    Gestaltung2D().SetzeAbbruch(Schliessknopf::cmdTabsGST_Close);
    d.tabDesign->setCurrentIndex(5);
    Feld("Tabcoord(2)")->setFocus();
    QTest::keyClick(Feld("Tabcoord(2)"), Qt::Key_Escape);
    EXPECT_FALSE(d.Visible());
}

TEST_F(Dialog2D, CoordinateBoxesFilterKeysAndEnterMovesOn) {
    D& d = Dlg();
    frmQGraph2D::Instance().Menue("mnuCoord")->trigger();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&d, test::Frist(5000)));
    // The filter turns the comma into a point and drops the "x", so "1,5x" arrives as "1.5" both
    // in the box and in the stored text.
    Tippe(d.coord[1], "1,5x");
    EXPECT_EQ(d.coord[1]->text().toStdString(), "1.5");
    EXPECT_EQ(Gestaltung2D().Text(Feld::coord, 1), "1.5");
    d.coord[4]->setFocus();
    QTest::keyClick(d.coord[4], Qt::Key_Return);
    // Enter in the fourth box, the last one, leads round to the first.
    EXPECT_EQ(d.focusWidget(), d.coord[1]);
    // The focus selects the whole text.
    QCoreApplication::processEvents();
    EXPECT_EQ(d.coord[1]->selectedText().toStdString(), "1.5");

    // On page 1 Enter moves on as well and presses no "anwenden".
    Gestaltung2D().FormGST_Show(1);
    d.tabDesign->setCurrentIndex(5);
    Tippe(Feld("Tabcoord(1)"), "50");
    QTest::keyClick(Feld("Tabcoord(1)"), Qt::Key_Return);
    EXPECT_EQ(d.focusWidget(), Feld("Tabcoord(2)"));
    // The 50 stays in the box: xmin is still 0 because Enter applied nothing, and no message came
    // up either.
    EXPECT_EQ(Diagramm2D.AktBereich.xmin, 0);
    EXPECT_TRUE(svc.msg.shown.empty());
}

TEST_F(Dialog2D, ApplyButtonsTakeAValidRangeAndRefuseOthers) {
    D& d = Dlg();
    Gestaltung2D().FormGST_Show(1);
    d.tabDesign->setCurrentIndex(5);
    const char* werte[] = {"10", "20", "30", "40"};
    for (int i = 1; i <= 4; ++i) Tippe(d.Tabcoord[static_cast<size_t>(i)], werte[i - 1]);
    Klick("cmdTabCoord_OK");
    EXPECT_TRUE(d.Visible()) << "anwenden keeps the dialog open";
    // The boxes run x min, x max, y min, y max, but Achsenbereich is ordered xmin, ymin, xmax,
    // ymax. So 10, 20, 30, 40 in the boxes gives {10, 30, 20, 40}.
    EXPECT_EQ(Diagramm2D.AktBereich, (Achsenbereich{10, 30, 20, 40}));
    EXPECT_EQ(Chart().Achse("X").Max, 20);

    // Beyond a 32-bit float: named, the box keeps it for the user to mend.
    Tippe(d.Tabcoord[2], "1e39");
    Klick("cmdTabCoord_OK");
    // ASSERT rather than EXPECT, since the next line reads the first message and would have
    // nothing to read if none had come.
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].text, "\"1e39\" im Feld \"x(max)\" liegt außerhalb des Zahlenbereichs.");
    EXPECT_EQ(d.Tabcoord[2]->text().toStdString(), "1e39");
    EXPECT_EQ(Diagramm2D.AktBereich.xmax, 20);

    frmQGraph2D::Instance().Menue("mnuCoord")->trigger();
    // x min is 10 from the first part, so an upper limit of 10 makes both equal, and that is
    // refused too.
    Tippe(d.coord[2], "10");
    Klick("cmdCoord_OK");
    ASSERT_EQ(svc.msg.shown.size(), 2u);
    EXPECT_EQ(svc.msg.shown[1].text, UntereGrenzeText);
    EXPECT_EQ(svc.msg.shown[1].title, "EINGABE-FEHLER");
    EXPECT_TRUE(d.Visible());
    // Unlike the number that was too large, which stays for correction, this box goes back to the
    // limit in effect.
    EXPECT_EQ(d.coord[2]->text().toStdString(), " 20");
    Tippe(d.coord[2], "25");
    Klick("cmdCoord_OK");
    EXPECT_FALSE(d.Visible()) << "Ausführen closes after a valid range";
    EXPECT_EQ(Diagramm2D.AktBereich.xmax, 25);
    // Either way the spacing ends automatic.
    EXPECT_TRUE(Chart().Achse("X").Gitter.Automatisch);
    EXPECT_FALSE(Feld("txtXGridValue")->isEnabled());
}

TEST_F(Dialog2D, SpacingGridOriginAndLogControlsActOnTheChart) {
    D& d = Dlg();
    Gestaltung2D().FormGST_Show(1);
    d.tabDesign->setCurrentIndex(6);
    EXPECT_FALSE(Feld("txtXGridValue")->isEnabled());
    Klick("optScaling(1)");
    for (const char* n : {"txtXGridValue", "txtYGridValue", "txtXTickValue", "txtYTickValue", "txtXZiffValue",
                          "txtYZiffValue"})
        EXPECT_TRUE(Feld(n)->isEnabled()) << n;
    // The chart follows while typing, without an apply button; the comma becomes a point here as
    // well.
    Tippe(Feld("txtXGridValue"), "2,5");
    EXPECT_EQ(Feld("txtXGridValue")->text().toStdString(), "2.5");
    EXPECT_EQ(Chart().Abstand("X", chart2d::Abstandsart::Gitter), 2.5);
    Tippe(Feld("txtYZiffValue"), "25");
    // Sets the chart apart from its box on purpose: the box says 25 and the chart 3. Typing in the
    // tick box then has to bring the 25 back, which would go unseen if both had been equal.
    Chart().Achse("Y").Zahlen.Wert = 3;
    Tippe(Feld("txtYTickValue"), "5");
    EXPECT_EQ(Chart().Achse("Y").Zahlen.Wert, 25) << "the tick box rewrites the y numbering spacing";
    // 0, text and more than 1000 lines count as automatic.
    for (const char* text : {"0", "abc", "0.001"}) {
        // Over the range 0 to 100 a spacing of 0.001 would mean 100000 lines. The chart falls back
        // to its automatic spacing of 10, as it does for 0 and for text.
        Tippe(Feld("txtXGridValue"), text);
        EXPECT_EQ(Chart().Abstand("X", chart2d::Abstandsart::Gitter), 10) << text;
    }
    Klick("optScaling(0)");
    EXPECT_FALSE(Feld("txtXGridValue")->isEnabled());
    // Back in automatic mode the box no longer holds the 0.001 typed last, but the spacing the
    // chart uses.
    EXPECT_EQ(Feld("txtXGridValue")->text().toStdString(), " 10");

    d.tabDesign->setCurrentIndex(0);
    Klick("opt1Gitter(0)");
    Klick("opt2Gitter(1)");
    EXPECT_EQ(Chart().Achse("X").Gittermuster, chart2d::LinieKeine);
    Klick("opt1Gitter(3)");
    EXPECT_EQ(Chart().Achse("Y").Gittermuster, chart2d::LinieVoll);

    d.tabDesign->setCurrentIndex(7);
    // The frame with the single origin options stays hidden until the standard origin is switched
    // off with option 1.
    EXPECT_FALSE(W("fraOrigin")->isVisibleTo(&d));
    Klick("optStandardOrigin(1)");
    EXPECT_TRUE(W("fraOrigin")->isVisibleTo(&d));
    EXPECT_TRUE(qobject_cast<QRadioButton*>(W("optXOrigin(0)"))->isChecked());
    EXPECT_FALSE(W("optXOrigin(3)")->isEnabled());
    Klick("optYOrigin(2)");
    EXPECT_EQ(Chart().Achse("Y").Ursprung, chart2d::ImMaximum);

    d.tabDesign->setCurrentIndex(10);
    // Zero has no logarithm, so this lower limit is the hard case for a log axis. The button
    // switches Y and Y2 together.
    Diagramm2D.AktBereich.ymin = 0;
    Klick("cmdYLog");
    EXPECT_TRUE(Chart().Achse("Y").Logarithmisch && Chart().Achse("Y2").Logarithmisch);
    // A log axis over a range with 0 draws without NaN.
    const QImage bild = frmQGraph2D::Instance().Chart2D1->grab().toImage();
    EXPECT_FALSE(bild.isNull());
    for (const auto& z : Chart().Aufteilung().Y.Zahlen) EXPECT_TRUE(std::isfinite(z.Wert));
    Klick("cmdYLog");
    EXPECT_FALSE(Chart().Achse("Y").Logarithmisch || Chart().Achse("Y2").Logarithmisch);
}

// A spacing box that holds no number sets no spacing ("2.5x" gave the chart
// 2.5 and "abc" 0); leaving it with Enter or the focus names the text and the
// box shows the spacing in effect again. The coordinate boxes name a pasted
// text that is no number and keep it.
TEST_F(Dialog2D, ABoxLeftWithATextThatIsNoNumberNamesIt) {
    D& d = Dlg();
    Gestaltung2D().FormGST_Show(1);
    d.tabDesign->setCurrentIndex(6);
    Klick("optScaling(1)");
    // Leaving the box, by Enter or by the focus, is its editingFinished.
    Tippe(Feld("txtXGridValue"), "2,5");
    emit Feld("txtXGridValue")->editingFinished();
    EXPECT_TRUE(svc.msg.shown.empty());
    // setText stands for pasting: the key filter would have dropped the "x". The chart must ignore
    // the text and keep the 2.5 set before.
    Feld("txtXGridValue")->setText("2.5x");
    EXPECT_EQ(Chart().Abstand("X", chart2d::Abstandsart::Gitter), 2.5);
    emit Feld("txtXGridValue")->editingFinished();
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].text, "\"2.5x\" im Feld \"Gitter-Abstand, X-Achse\" ist keine Zahl.");
    EXPECT_EQ(svc.msg.shown[0].title, "EINGABE-FEHLER");
    // The leading space shows that the box was written anew from the chart, not merely stripped of
    // its "x".
    EXPECT_EQ(Feld("txtXGridValue")->text().toStdString(), " 2.5");
    EXPECT_EQ(Chart().Abstand("X", chart2d::Abstandsart::Gitter), 2.5);

    svc.msg.shown.clear();
    d.tabDesign->setCurrentIndex(5);
    for (int i = 1; i <= 4; ++i) Tippe(d.Tabcoord[static_cast<size_t>(i)], std::array{"10", "20", "30", "40"}[i - 1]);
    d.Tabcoord[2]->setText("20,5x");
    const Achsenbereich vorher = Diagramm2D.AktBereich;
    Klick("cmdTabCoord_OK");
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    // The message quotes the text as entered, with its comma and not with a point.
    EXPECT_EQ(svc.msg.shown[0].text, "\"20,5x\" im Feld \"x(max)\" ist keine Zahl.");
    EXPECT_EQ(d.Tabcoord[2]->text().toStdString(), "20,5x") << "kept for the user to mend";
    EXPECT_EQ(Diagramm2D.AktBereich, vorher);
    // The comma came in past the key filter, so applying has to understand it by itself: "20,5"
    // becomes 20.5.
    d.Tabcoord[2]->setText("20,5");
    Klick("cmdTabCoord_OK");
    EXPECT_EQ(Diagramm2D.AktBereich, (Achsenbereich{10, 30, 20.5f, 40}));
}

TEST_F(Dialog2D, CurveTabShowsItsCurveInTheStatusBarAndTheBarsPlaceTheHeader) {
    D& d = Dlg();
    Graph2D.KurvenInfo[12] = "Isochore v = 0.5 m3/kmol";
    Graph2D.KurvenFarbe[12] = platform::RGB(0, 200, 0);
    // Curve numbers start at 1 and tabs at 0, so curve 12 has tab 11. Curve 3 is switched on as
    // well, so the click has to pick between two curves.
    for (int k : {3, 12}) Gestaltung2D().SchalteTab(Tabs::tabKurven, k - 1, true);
    Gestaltung2D().FormGST_Show(2);
    QTest::mouseClick(d.tabKurven->Reiter(11), Qt::LeftButton);
    EXPECT_EQ(d.tabKurven->tabText(11).toStdString(), "K.12");
    auto& f = frmQGraph2D::Instance();
    EXPECT_EQ(f.Text("StatusBar2"), "Isochore v = 0.5 m3/kmol");
    EXPECT_EQ(f.Farbe("txtFarbeStatusbar2"), platform::RGB(0, 200, 0));
    Foto("gestaltung2d_seite2.png");

    Gestaltung2D().FormGST_Show(4);
    // TextAuswahl decides what the bar moves: with 1 it moves the header, with 3, an axis title,
    // the header has to stay where it is.
    Auftrag2D.TextAuswahl = 1;
    d.HScroll1->setValue(120);
    EXPECT_EQ(Chart().Kopf().Links, 120);
    Auftrag2D.TextAuswahl = 3;
    // A copy and not a reference; otherwise the comparison below would hold the header against
    // itself.
    const chart2d::Textfeld kopf = Chart().Kopf();
    d.HScroll1->setValue(300);
    EXPECT_EQ(Chart().Kopf(), kopf) << "only the range for other texts";
    EXPECT_EQ(d.HScroll1->maximum(), TextPositionMax);
    Klick("optOrientYAxZiff(1)");
    EXPECT_EQ(Chart().Achse("Y").Zahlenrichtung, chart2d::Senkrecht);
    Foto("gestaltung2d_seite4.png");
}

// The window's menus open their pages; opening "&Gestalten..." and the zoom
// button hide the dialog.
TEST_F(Dialog2D, WindowMenusOpenTheirPages) {
    auto& f = frmQGraph2D::Instance();
    D& d = Dlg();
    // Draws one curve first, so that the menu entries are tried on a chart that has something to
    // design.
    ui::Press(f.cmdDraw);
    ASSERT_EQ(Graph2D.AnzahlKurven, 1);
    const auto klicke = [&f](std::initializer_list<const char*> menues, const std::string& item) {
        // trigger() alone does not open a menu, so the signal is sent by hand. Opening "mnuDesign"
        // also hides the dialog, so each entry in the table starts from a hidden dialog and must
        // show it itself.
        for (const char* m : menues) emit f.Untermenue(m)->aboutToShow();
        QAction* a = f.Menue(item);
        ASSERT_TRUE(a && a->isEnabled()) << item;
        a->trigger();
    };
    const std::pair<std::string, int> punkte[] = {
        {"mnuDesignMore", 1},     {"mnuKurvenDesign", 2},   {"mnuTextDesign(1)", 4}, {"mnuTextDesign(2)", 4},
        {"mnuTextDesign(3)", 4},  {"mnuTextDesign(4)", 4},  {"mnuTextDesign(5)", 2}, {"mnuAddText", 4}};
    // The text entries 1 to 4 lead to the text page, but entry 5 leads to the curve page.
    for (const auto& [item, seite] : punkte) {
        klicke({"mnuDesign"}, item);
        EXPECT_TRUE(d.Visible()) << item;
        EXPECT_EQ(Seiten(), std::vector<int>{seite}) << item;
        EXPECT_EQ(d.AktSeite, seite) << item;
    }
    for (int i = 1; i <= 3; ++i) {
        // All three picture entries share page 5.
        klicke({"mnuBildsenden"}, "mnuBild(" + std::to_string(i) + ")");
        EXPECT_EQ(Seiten(), std::vector<int>{5}) << i;
    }
    klicke({}, "mnuCoord");
    EXPECT_EQ(Seiten(), std::vector<int>{6});

    // "&Gestalten..." opening hides it, and so does "Zoom".
    Gestaltung2D().FormGST_Show(1);
    emit f.Untermenue("mnuDesign")->aboutToShow();
    EXPECT_FALSE(d.Visible());
    Gestaltung2D().FormGST_Show(1);
    ui::Press(f.cmdZoom);
    EXPECT_FALSE(d.Visible());
}

TEST_F(Dialog2D, GeneralPageFollowsSwappedAxesAndTheSpacingMode) {
    auto& f = frmQGraph2D::Instance();
    D& d = Dlg();
    f.Menue("mnuDesignMore")->trigger();
    // With the axes in their normal order both log buttons are free; after the swap below both are
    // locked.
    EXPECT_TRUE(d.cmdXLog->isEnabled() && d.cmdYLog->isEnabled());
    EXPECT_FALSE(Feld("txtYTickValue")->isEnabled());
    // Esc closes page 1.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&d, test::Frist(5000)));
    d.tabDesign->setCurrentIndex(0);
    // The key goes to an option button this time, so Esc has to work from any kind of control and
    // not just from a text box.
    QTest::keyClick(W("opt1Gitter(3)"), Qt::Key_Escape);
    EXPECT_FALSE(d.Visible());

    Gestaltung2D().FormGST_Show(1);
    d.tabDesign->setCurrentIndex(6);
    Klick("optScaling(1)");
    ui::Press(f.cmdChangeXY);
    ASSERT_TRUE(Diagramm.AchsenVertauscht);
    f.Menue("mnuDesignMore")->trigger();
    EXPECT_FALSE(d.cmdXLog->isEnabled());
    EXPECT_FALSE(d.cmdYLog->isEnabled());
    // Compares with the spacing option now chosen instead of a fixed value, so the test holds
    // whether or not the swap changes the mode.
    EXPECT_EQ(Feld("txtYTickValue")->isEnabled(), Gestaltung2D().Gewaehlt(Option::optScaling) == 1);
    // The swap is kept in the global Diagramm, which outlives the window, so it is undone here for
    // the tests that follow.
    ui::Press(f.cmdChangeXY);
}

// The picture page writes the file of the kind chosen in its list.
TEST_F(Dialog2D, PicturePageWritesTheFileChosen) {
    D& d = Dlg();
    frmQGraph2D::Instance().Menue("mnuBild(2)")->trigger();
    auto* liste = qobject_cast<QComboBox*>(W("cmbGraphFormat"));
    // The entry is looked up by its text, so the test does not depend on where it stands in the
    // list.
    liste->setCurrentIndex(liste->findText("PNG-Bild (.PNG)"));
    EXPECT_EQ(Auftrag2D.BildFormat, 2);
    const fs::path datei = fs::path(Prog.ProgrammVerzeichnis) / "bild.png";
    // The answer has to be in place before the click, because cmdPrint asks for the file name at
    // once.
    svc.fileDialog.answers.push_back({false, datei.string(), 1});
    Klick("cmdPrint");
    EXPECT_FALSE(d.Visible());
    EXPECT_TRUE(fs::exists(datei));
    EXPECT_EQ(svc.fileDialog.requests.back().defaultExt, ".PNG");
    // The position frame's captions.
    QStringList texte;
    for (const QLabel* l : W("frPrintPos")->findChildren<QLabel*>()) texte << l->text();
    // The captions are looked for among all labels of the frame, and a failure prints the whole
    // list.
    EXPECT_TRUE(texte.contains("Rand links  =")) << texte.join('|').toStdString();
    EXPECT_TRUE(texte.contains("Rand oben =")) << texte.join('|').toStdString();
}

// "Kopf- + Zusatztext" opens the text page for the header or the extra text.
TEST_F(Dialog2D, HeaderButtonsOpenTheTextPage) {
    D& d = Dlg();
    Gestaltung2D().FormGST_Show(1);
    d.tabDesign->setCurrentIndex(12);
    Klick("cmdZusatzzeileDesign");
    EXPECT_EQ(Auftrag2D.TextAuswahl, 2);
    EXPECT_EQ(Seiten(), std::vector<int>{4});
    Gestaltung2D().FormGST_Show(1);
    // tabDesign still stands on tab 12 from above, so the second button is visible without
    // choosing the tab again.
    Klick("cmdHeaderDesign");
    EXPECT_EQ(Auftrag2D.TextAuswahl, 1);
    EXPECT_EQ(static_cast<QGroupBox*>(d.fraSchrift)->title().toStdString(), "Kopftext gestalten");
    d.HScroll1->setValue(210);
    // cmdHeaderDesign has set the text choice to 1, and that is why the bar now moves the header.
    EXPECT_EQ(Chart().Kopf().Links, 210);
}

// The fitting window's residual plot reaches the zero line through the window's access.
TEST_F(Dialog2D, ZeroLineThroughTheWindowsAccess) {
    // The y range -1 to 1 has zero inside it, as residuals do. The line takes its ends from the x
    // range, giving the points (10, 0) and (90, 0) in curve 28.
    Diagramm2D.AktBereich = {10, -1, 90, 1};
    Fenster2D().Marky0();
    const chart2d::Reihe& r = Chart().Reihe(1, 28);
    ASSERT_EQ(r.Punktzahl(), 2);
    EXPECT_EQ(std::tuple(r.X(1), r.Y(1), r.X(2), r.Y(2)), std::tuple(10., 0., 90., 0.));
}

// Pictures of the pages as a user sees them: build/bildschirmfotos/gestaltung2d_*.png.
TEST_F(Dialog2D, PicturesOfThePages) {
    D& d = Dlg();
    Gestaltung2D().FormGST_Show(1);
    const struct {
        int tab;
        const char* datei;
    } tabs[] = {{0, "gestaltung2d_seite1_gitter.png"},  {4, "gestaltung2d_seite1_legende.png"},
                {5, "gestaltung2d_seite1_koordinaten.png"}, {6, "gestaltung2d_seite1_skalierung.png"},
                {7, "gestaltung2d_seite1_ursprung.png"}, {8, "gestaltung2d_seite1_ziffern.png"},
                {12, "gestaltung2d_seite1_texte.png"},   {2, "gestaltung2d_seite1_muster.png"}};
    for (const auto& t : tabs) {
        // The tab has to come to the front first, since the picture shows the dialog as it stands
        // at that moment.
        d.tabDesign->setCurrentIndex(t.tab);
        Foto(t.datei);
    }
    Gestaltung2D().FormGST_Show(3);
    Foto("gestaltung2d_seite3.png");
    frmQGraph2D::Instance().Menue("mnuBild(2)")->trigger();
    Foto("gestaltung2d_seite5.png");
    // The same page as for mnuBild(2), but opened by another entry, so it is pictured separately.
    frmQGraph2D::Instance().Menue("mnuBild(3)")->trigger();
    Foto("gestaltung2d_seite5_drucker.png");
    frmQGraph2D::Instance().Menue("mnuCoord")->trigger();
    Foto("gestaltung2d_seite6.png");
    // Every caption fits its control.
    for (QAbstractButton* b : d.findChildren<QAbstractButton*>())
        if (!b->text().isEmpty()) {
            // findChildren reaches the buttons on hidden pages and tabs too, so a caption that is
            // too long is found even where no picture was taken.
            EXPECT_GE(ui::Width(b), ui::KnopfTextBreite(b)) << b->text().toStdString();
        }
}

}  // namespace
}  // namespace qirv
