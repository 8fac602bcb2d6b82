// The 2D diagram window on screen (offscreen): caption, geometry, chart area
// and legend, colours, the range series, closing, Esc, the hand-overs of the
// X-Y editor, the process-line dialog and the fitting tool, and a picture of
// real curves.
#include "diagram2d/ui/frmqgraph2d.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QMdiArea>
#include <QMenu>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>
#include <filesystem>

#include "../kurvenrechner_attrappe.h"
#include "fenster2d_fixture.h"
#include "session/fensterpos.h"
#include "session/sitzung.h"
#include "core/state.h"
#include "curves/bereiche.h"
#include "curves/butan_fixture.h"
#include "curves/kurvenfenster.h"
#include "curves/zentrale2d.h"
#include "diagram2d/gestaltung2d.h"
#include "diagram2d/graph2d.h"
#include "diagram2d/zeichnen2d.h"
#include "platform/mainwindow.h"
#include "platform/scripted.h"
#include "support/diagramm2d_fake.h"
#include "support/kurvenfenster_fake.h"
#include "support/test_env.h"

namespace qirv {
namespace {

namespace fs = std::filesystem;
using platform::RGB;
using test::Strecke;

// Drives the diagram window through its real widgets and checks what reaches the chart and the
// shared globals. A test sets globals such as Diagramm2D, Farben2D or Uebergabe, opens the window
// with Oeffne, presses buttons or hands over points, and reads the result back through Chart().
// Windows, chart and tests share these globals, so values meant for the opening must be set before
// Oeffne. Schliesse ends a window completely, which lets a test open a second one and see what the
// first left behind.
class Fenster2D : public test::Fenster2DBildschirm {
protected:
    static void Schliesse() {
        // The qualification is needed: inside the fixture the plain name Fenster2D means the
        // class, which hides the function of the same name.
        qirv::Fenster2D().Schliessen();
        // Qt destroys an object released with deleteLater only when its DeferredDelete event is
        // delivered. No event loop runs here, so the events are sent by hand; nullptr addresses
        // every receiver.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST_F(Fenster2D, CaptionGeometryChartAreaAndLegend) {
    auto& f = Oeffne();
    EXPECT_EQ(f.Caption().toStdString(), " 2D-Diagramm, Wasser");
    EXPECT_EQ(f.Left(), 7000);
    EXPECT_EQ(f.Width(), 15000);
    EXPECT_EQ(f.Height(), 9400);
    // Twips at 15 to the pixel in integer division: 14900 / 15 gives 993, and 14900 is 100 twips
    // less than the form's width.
    EXPECT_EQ(f.Chart2D1->width(), 14900 / 15);
    ui::Press(f.cmdDraw);
    const chart2d::Aufteilung a = Chart().Aufteilung();
    EXPECT_EQ(a.Diagrammflaeche, (chart2d::Rechteck{5, 16, 795, 483}));
    ASSERT_TRUE(a.Legende);
    EXPECT_EQ(a.Legende->Links, 575);
    EXPECT_EQ(a.Legende->Oben, 97);
    // The status bar at the bottom, its colour box in it.
    const QRect status = f.StatusBar2->geometry();
    // QRect::bottom() is top + height - 1, so a bar flush with the lower edge ends at the inner
    // height minus one.
    EXPECT_EQ(status.bottom(), f.Innen()->height() - 1);
    EXPECT_EQ(status.height(), 20);
    EXPECT_TRUE(status.contains(f.txtFarbeStatusbar2->geometry().topLeft()));
    // rfind with start position 0 can match at the very beginning alone, so this tests a prefix
    // and leaves the rest of the status text open.
    EXPECT_EQ(f.Text("StatusBar2").rfind("   K.1  ", 0), 0u);
}

TEST_F(Fenster2D, DataDiagramKeepsItsOwnGeometry) {
    // A copy, taken before anything is opened, so the expected values stay put even if closing
    // writes to the global.
    const platform::TwipsRect zustand = FensterPos.PosGraph2D;
    Diagramm2D.DatenDiagramm = true;
    auto& f = Oeffne();
    EXPECT_EQ(f.Left(), 16000);
    EXPECT_EQ(f.Top(), 800);
    EXPECT_EQ(f.Width(), 6960);
    EXPECT_EQ(f.Height(), 5300);
    f.Move(1500, 300, 7500, 6000);
    Schliesse();
    // Closing stores the moved window under the data diagram's own entry; the state diagram's
    // entry must still equal the copy taken at the start.
    EXPECT_EQ(FensterPos.PosGraph2DDaten.Left, 1500);
    EXPECT_EQ(FensterPos.PosGraph2DDaten.Width, 7500);
    EXPECT_EQ(FensterPos.PosGraph2D.Left, zustand.Left);
    EXPECT_EQ(FensterPos.PosGraph2D.Width, zustand.Width);
    // The state diagram opens where it was.
    Diagramm2D.DatenDiagramm = false;
    EXPECT_EQ(Oeffne().Left(), zustand.Left);
}

TEST_F(Fenster2D, FirstWindowOfTheRunHasTheStartColoursTheNextTheChosen) {
    auto& f = Oeffne();
    const chart2d::Aufteilung a = Chart().Aufteilung();
    // The sample point lies three pixels inside the top left corner of the plot area, so it shows
    // the area's background and not its edge.
    const QPoint mitte(static_cast<int>(a.Zeichenflaeche.Links + 3), static_cast<int>(a.Zeichenflaeche.Oben + 3));
    EXPECT_EQ(f.Chart2D1->Bild().pixelColor(mitte), QColor(251, 251, 251));
    // Changed while the first window is open, but checked on the next one: the chosen colours have
    // to survive the closing and be applied on opening.
    Farben2D.FarbeZeichenflaeche = RGB(255, 255, 200);
    Farben2D.FarbeInnenrand = RGB(200, 220, 255);
    Schliesse();
    auto& g = Oeffne();
    const QImage bild = g.Chart2D1->Bild();
    // The old layout was returned by value and outlives its window; its pixels fit the new window
    // because both open with the same geometry.
    EXPECT_EQ(bild.pixelColor(mitte), QColor(255, 255, 200));
    EXPECT_EQ(bild.pixelColor(QPoint(static_cast<int>(a.Diagrammflaeche.Links + 2), static_cast<int>(a.Diagrammflaeche.Oben + 2))),
              QColor(200, 220, 255));
}

TEST_F(Fenster2D, RangeSeriesSpansTheRangeAndY2ShowsTheScaleOfY) {
    // The order is xmin, ymin, xmax, ymax, so the range series must run from (250, 0) to (650,
    // 25000).
    Diagramm2D.AktBereich = {250, 0, 650, 25000};
    Oeffne();
    // Series 25 of group 1 carries the range. It has the two corner points and is hidden, so it
    // spans the axes without being seen.
    const chart2d::Reihe& r = Chart().Reihe(1, 25);
    ASSERT_EQ(r.Punktzahl(), 2);
    EXPECT_EQ(r.Anzeige, chart2d::Verborgen);
    EXPECT_EQ(std::tuple(r.X(1), r.Y(1), r.X(2), r.Y(2)), std::tuple(250.0, 0.0, 650.0, 25000.0));
    EXPECT_EQ(Chart().Achse("Y2").Min, Chart().Achse("Y").Min);
    EXPECT_EQ(Chart().Achse("Y2").Max, Chart().Achse("Y").Max);
    EXPECT_FALSE(Chart().Achse("Y2").Sichtbar);
}

TEST_F(Fenster2D, ClosingStoresTheLegendAndClosesBoxAndDialogs) {
    test::GestaltungAufnahme gst;
    std::vector<std::string> log;
    // Both recorders write into one log, so the comparison below also checks the order: first the
    // box, then the process lines.
    test::WerkzeugAufnahme box(log, "Box"), prozLin(log, "ProzLin");
    box.geladen = prozLin.geladen = true;
    InstallierteKurvenFenster().ParameterBox = &box;
    InstallierteKurvenFenster().ProzessLinien = &prozLin;
    Oeffne();
    ui::Press(frmQGraph2D::Instance().cmdDraw);
    // The sliders are moved while the window is open; closing has to carry their values into
    // Diagramm.LegendePosH and LegendePosV.
    gst.SetzeSchieber(gst::Schieber::scrLegH, 0, 420);
    gst.SetzeSchieber(gst::Schieber::scrlegV, 0, 150);
    Schliesse();
    // The installed pointers refer to local objects of this test and must be cleared before those
    // go out of scope, or a later window would follow dangling pointers.
    InstallierteKurvenFenster() = {};
    EXPECT_EQ(Diagramm.LegendePosH, 420);
    EXPECT_EQ(Diagramm.LegendePosV, 150);
    EXPECT_EQ(log, (std::vector<std::string>{"Box schliessen", "ProzLin schliessen"}));
    EXPECT_EQ(gst.log.back(), "entladen");
    // The next window puts its legend there.
    Oeffne();
    ui::Press(frmQGraph2D::Instance().cmdDraw);
    EXPECT_EQ(Chart().Aufteilung().Legende->Links, 420);
    EXPECT_EQ(Chart().Aufteilung().Legende->Oben, 150);
}

TEST_F(Fenster2D, EscKeepsEveryCurve) {
    auto& f = Oeffne();
    for (int i = 0; i < 3; ++i) ui::Press(f.cmdDraw);
    QTest::keyClick(f.Chart2D1, Qt::Key_Escape);
    // Had Esc scheduled the window for deletion, this would carry it out, so the checks below
    // can't pass on a window that is merely waiting to go.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(frmQGraph2D::Loaded());
    EXPECT_EQ(&frmQGraph2D::Instance(), &f);
    EXPECT_TRUE(f.Visible());
    EXPECT_EQ(Graph2D.AnzahlKurven, 3);
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(Chart().Reihe(1, k).Punktzahl(), 10);
}

TEST_F(Fenster2D, CommandsNotBuiltYetAreShownDisabled) {
    Diagramm2D.DiagrammTyp = 1;
    Diagramm2D.DiagrammCode = "pv";
    Diagramm2D.KurvenArt = 1;
    auto& f = Oeffne();
    // Two states are kept apart here: Freigegeben reports what the program has set, while the menu
    // item itself stays disabled as long as no dialog is installed.
    f.SetzeFreigabe("mnuAddProcessLine(1)", true);
    EXPECT_TRUE(f.Freigegeben("mnuAddProcessLine(1)"));
    EXPECT_FALSE(f.Menue("mnuAddProcessLine(1)")->isEnabled()) << "no process-line dialog in the program";
    EXPECT_TRUE(f.Menue("mnuHaupt")->isEnabled());
    EXPECT_TRUE(f.cmdDraw->isEnabled());
    EXPECT_TRUE(f.cmdZInput->isVisible());
    EXPECT_TRUE(f.cmdZoom->isEnabled()) << "the zoom is a command";
    EXPECT_FALSE(f.Menue("mnuManuXY")->isEnabled()) << "no X-Y editor in the program";
    // The delete submenu follows the curves.
    EXPECT_FALSE(f.Menue("mnuDelKurv")->isEnabled());
    ui::Press(f.cmdDraw);
    EXPECT_TRUE(f.Menue("mnuDelKurv")->isEnabled());
}

TEST_F(Fenster2D, LongCurveFromTheXYEditorIsDrawnWhole) {
    test::XYEditorAufnahme xy;
    Oeffne();
    // The two flags choose what is drawn: true, false gives a curve in group 1, false, true a
    // point set in group 2.
    xy.Zeichne(Strecke(1300, 1, 1, 99, 99), true, false);
    const chart2d::Reihe& r = Chart().Reihe(1, 1);
    ASSERT_EQ(r.Punktzahl(), 1300);
    EXPECT_EQ(r.Legendentext, "K.1   vom X-Y-Editor");
    EXPECT_FALSE(Chart().Beschriftung(1).Sichtbar);
    // Point 1200 is the last one that keeps extra values, although all 1300 points are drawn.
    EXPECT_EQ(Graph2D.KurvenZusatzwert(1, 1200, 0), 1200);
    // Its legend entry is on the picture.
    const auto a = Chart().Aufteilung();
    ASSERT_EQ(a.Legendenzeilen.size(), 1u);
    EXPECT_EQ(a.Legendenzeilen[0].Zeilen, std::vector<std::string>{"K.1   vom X-Y-Editor"});
}

TEST_F(Fenster2D, PolytropeIsNamedWhateverTheLastHandOver) {
    // Each pass opens and closes its own window, so the curve is number 1 again and only DatenArt
    // differs; the active process line of type 6 must decide the name.
    for (int art : {0, 1, 2, 3}) {
        Oeffne();
        Diagramm.ProzLin.Aktiv = true;
        Diagramm.ProzLin.Typ = 6;
        Diagramm2D.DatenArt = art;
        Uebergabe.UebergabePunkte = Strecke(40, 10, 10, 80, 80);
        qirv::Fenster2D().ExternKurveDruecken();
        EXPECT_EQ(Chart().Reihe(1, 1).Legendentext, "K.1   Polytrope") << art;
        Schliesse();
    }
}

TEST_F(Fenster2D, ThirteenthPointSetIsRefused) {
    test::XYEditorAufnahme xy;
    Oeffne();
    // Fills all twelve point sets, with 3 to 14 points, so that the next hand-over finds none
    // free.
    for (int j = 1; j <= 12; ++j) xy.Zeichne(Strecke(j + 2, 10, 10, 90, 90), false, true);
    EXPECT_TRUE(svc.msg.shown.empty());
    // A copy of the whole chart state; comparing it afterwards shows that the refusal changed
    // nothing, not just that set 12 kept its text.
    const chart2d::Chartstand vorher = Chart().Stand();
    xy.Zeichne(Strecke(5, 10, 10, 90, 90), false, true);
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].title, "Ausführung nicht möglich");
    EXPECT_TRUE(Chart().Stand() == vorher);
    EXPECT_EQ(Chart().Reihe(2, 12).Legendentext, "P.12   vom X-Y-Editor ");
    EXPECT_TRUE(frmQGraph2D::Instance().Menue("mnuDelPoints")->isEnabled());
}

// The fitting window is loaded: a diagram of its own draws as any other; the
// fitting graph is rebuilt by the fitting tool and the curve goes on there.
TEST_F(Fenster2D, FittingGraphIsRebuiltAndTheCurveLandsInTheNewWindow) {
    test::AnpassungAufnahme fit;
    fit.graph = Strecke(30, 5, 5, 95, 60);
    Diagramm2D.DiagrammTyp = 1;
    Diagramm2D.DiagrammCode = "pv";
    Diagramm2D.KurvenArt = 1;
    auto& f = Oeffne();
    ui::Press(f.cmdDraw);
    EXPECT_EQ(fit.gedrueckt, 0);
    EXPECT_EQ(Graph2D.AnzahlKurven, 1);

    // The fitting tool's own graph.
    Diagramm2D.DatenArt = 3;
    Uebergabe.UebergabePunkte = fit.graph;
    qirv::Fenster2D().ExternKurveDruecken();
    ASSERT_TRUE(Graph2D.FitGraph);
    // A QPointer turns null when its widget is destroyed, which lets the test see both that the
    // old window still exists after the press and that it is gone later.
    QPointer<frmQGraph2D> alt(&f);
    ui::Press(f.cmdDraw);
    EXPECT_EQ(fit.gedrueckt, 1);
    ASSERT_TRUE(frmQGraph2D::Loaded());
    auto& neu = frmQGraph2D::Instance();
    // The old window is not yet deleted at this point, so the new one cannot have been given the
    // same address. After the deferred delete below, f must not be used any more.
    EXPECT_NE(&neu, alt.data());
    EXPECT_EQ(Diagramm2D.KurvenArt, 0);
    // The fitting curve comes first in the rebuilt window and the curve of the interrupted press
    // follows as number 2.
    EXPECT_EQ(Graph2D.AnzahlKurven, 2);
    EXPECT_EQ(neu.Chart().Reihe(1, 1).Legendentext, "K.1   vom Fitting");
    EXPECT_EQ(neu.Chart().Reihe(1, 2).Punktzahl(), 10);
    EXPECT_EQ(neu.Text("StatusBar2").rfind("   K.2  ", 0), 0u);
    EXPECT_TRUE(neu.cmdDraw->isHidden());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alt.isNull());
    EXPECT_TRUE(frmQGraph2D::Loaded());
}

// Isotherms and the coexistence curve of n-butane by the curve engine, as a
// user sees them: build/bildschirmfotos/diagramm2d_butan.png.
TEST_F(Fenster2D, PictureOfRealCurves) {
    auto& f = OeffneButanPV();
    ASSERT_TRUE(frmQGraph2D::Loaded());
    const uint32_t farben[] = {RGB(0, 128, 0), RGB(0, 0, 255), RGB(200, 0, 0), RGB(160, 0, 160)};
    // The critical temperature of n-butane is close to 425.1 K, so the isotherms lie twice below
    // it, once about at it and once above.
    const float temperaturen[] = {350, 400, 425.1f, 460};
    for (int i = 0; i < 4; ++i) {
        Graph2D.FarbVorwahl = farben[i];
        Vorgabe.VorgabeT = temperaturen[i];
        ui::Press(f.cmdDraw);
    }
    Graph2D.FarbVorwahl = RGB(0, 0, 0);
    Diagramm2D.DiagrammTyp = 6;
    Diagramm2D.KurvenArt = 5;
    KurvenAnfrage.EtaV = 0;
    ui::Press(f.cmdDraw);
    // Five presses give six curves: four isotherms, and two from the single press for the
    // coexistence curve.
    EXPECT_EQ(Graph2D.AnzahlKurven, 6);
    // The streamed text is evaluated only if the expectation fails, so shown[0] is not touched
    // while the list is empty.
    EXPECT_TRUE(svc.msg.shown.empty()) << svc.msg.shown[0].text;
    f.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.SubWindow(), test::Frist(5000)));
    QCoreApplication::processEvents();
    const fs::path ordner = fs::path(QIRV_PROGRAM_DIR).parent_path() / "bildschirmfotos";
    fs::create_directories(ordner);
    const QPixmap bild = f.SubWindow()->grab();
    ASSERT_TRUE(bild.save(QString::fromStdString((ordner / "diagramm2d_butan.png").string())));
    for (int k = 1; k <= 6; ++k) EXPECT_GT(Chart().Reihe(1, k).Punktzahl(), 10) << k;
}

}  // namespace
}  // namespace qirv
