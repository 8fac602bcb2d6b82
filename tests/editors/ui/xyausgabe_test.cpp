// The X-Y editor's output: drawing into the real 2D diagram window, the
// hand-over to a recording fitting window, the printout and the paste.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <filesystem>
#include <string>
#include <vector>

#include "diagram2d/graph2d.h"
#include "diagram2d/ui/frmqgraph2d.h"
#include "diagrammfenster.h"
#include "editors/ui/frmqxyedit.h"
#include "einfuegegrenze.h"
#include "platform/scripted.h"
#include "session/fensterpos.h"
#include "session/kurvendienste.h"
#include "support/diagramm2d_fake.h"
#include "support/keindrucker.h"
#include "support/test_env.h"

namespace qirv {
namespace {

// Stored in z1, the third value of a point, this marks the point inactive; points written as {x,
// y} alone count as active.
constexpr float Aus = -1.0f;

// Runs the real editor and diagram windows inside a shown MDI host, while svc answers the print
// dialog, supplies the clipboard and records the messages. Both windows are reached through static
// functions and would outlive a test if TearDown did not unload them.
class XYAusgabeFenster : public ::testing::Test {
protected:
    void SetUp() override {
        SetzeStartPositionen(20000);
        frmQGraph2D::Anschliessen();
        ui::MdiHost()->resize(1600, 1000);
        ui::MdiHost()->show();
        // A fatal failure here makes googletest skip the test body, but TearDown still runs.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(ui::MdiHost(), test::Frist(5000)));
    }
    void TearDown() override {
        XYEdit.XYGeaendert = false;  // the test's points go unasked
        frmQXYEdit::UnloadDefault();
        frmQGraph2D::UnloadDefault();
        // Carries out any pending deleteLater now, because no event loop runs between the tests to
        // do it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The editor showing these points.
    static frmQXYEdit& OeffneMit(const std::vector<XYPunkt>& punkte) {
        auto& w = frmQXYEdit::Instance();
        w.Show();
        // Element 0 is a placeholder and the points are numbered from 1, so n points need n + 1
        // elements; the count is kept separately in NXYPunkte.
        XYEdit.XYPunkte.assign(1, XYPunkt{});
        XYEdit.XYPunkte.insert(XYEdit.XYPunkte.end(), punkte.begin(), punkte.end());
        XYEdit.NXYPunkte = static_cast<int>(punkte.size());
        // The points were written straight into the global state, so the table and the buttons
        // have to be brought up to date by hand, after the count is set.
        w.FuelleTabelle();
        w.SchalteButtons();
        QCoreApplication::processEvents();
        return w;
    }
    static std::vector<XYPunkt> Liste() {
        // Takes as many points as NXYPunkte says, so a wrong count shows up in a comparison even
        // when the stored points are right.
        return {XYEdit.XYPunkte.begin() + 1, XYEdit.XYPunkte.begin() + 1 + XYEdit.NXYPunkte};
    }

    platform::ScriptedServices svc;
};

// Two of the three points are active, which is enough for a curve, so the chosen option stays as
// it is and only those two reach the chart.
TEST_F(XYAusgabeFenster, DrawingAsACurveLeavesTheInactivePointOut) {
    auto& w = OeffneMit({{1, 10}, {2, 30, Aus}, {3, 20}});
    ui::Select(w.optIsPoints[0]);
    ui::Press(w.cmdDrawXY);
    ASSERT_TRUE(frmQGraph2D::Loaded());
    auto& g = test::Diagrammfenster();
    EXPECT_EQ(Graph2D.AnzahlKurven, 1);
    // Reihe(1, 1) is the first curve; the first point set is found under Reihe(2, 1).
    EXPECT_EQ(g.Chart().Reihe(1, 1).Punktzahl(), 2);
    EXPECT_EQ(g.Chart().Reihe(1, 1).Legendentext, "K.1   vom X-Y-Editor");
    EXPECT_FALSE(g.Sichtbar("StatusBar2"));
    EXPECT_FALSE(g.Sichtbar("cmdChangeXY"));
    EXPECT_FALSE(g.Sichtbar("cmdZInput"));
    EXPECT_TRUE(g.Sichtbar("cmdFarbVorwahl"));
    EXPECT_TRUE(g.Sichtbar("cmdFarbe"));
    EXPECT_EQ(g.Chart().Fuss().Text, "");
    const TwipsRect lage = g.FensterLage();
    EXPECT_EQ(lage.Left, FensterPos.PosGraph2DDaten.Left);
    EXPECT_EQ(lage.Top, FensterPos.PosGraph2DDaten.Top);
    EXPECT_TRUE(w.optIsPoints[0]->isChecked());
    EXPECT_TRUE(XYEdit.AlsKurve);
    // The streamed text is evaluated only when the check fails, and then shown has an element 0 to
    // read.
    EXPECT_TRUE(svc.msg.shown.empty()) << svc.msg.shown[0].text;

    // A picture of it: build/bildschirmfotos/xyedit_kurve.png.
    g.Move(0, 0, 15 * 900, 15 * 600);
    // Lets the events of the move and resize run before the picture is taken.
    QCoreApplication::processEvents();
    const std::filesystem::path ordner = std::filesystem::path(QIRV_PROGRAM_DIR).parent_path() / "bildschirmfotos";
    std::filesystem::create_directories(ordner);
    ASSERT_TRUE(g.SubWindow()->grab().save(QString::fromStdString((ordner / "xyedit_kurve.png").string())));
}

// Range and title are set before the window opens, so a reset by the drawing would be noticed.
// Only one of the two points is active, too few for a curve, so the editor switches its own option
// to points.
TEST_F(XYAusgabeFenster, AnOpenWindowKeepsRangeTitlesAndPlaceAndOnePointIsAPointSet) {
    Diagramm2D.AktBereich = {0, 0, 100, 100};
    Diagramm2D.Titel = "Isothermen";
    Fenster2D().Zeigen();
    auto& g = test::Diagrammfenster();
    // Places and sizes are in twips, 15 to a pixel: 15 * 700 = 10500 twips are 700 pixels.
    g.Move(1500, 1200, 15 * 700, 15 * 500);
    const TwipsRect vorher = g.FensterLage();
    const auto xMax = g.Chart().Achse("X").Max;
    auto& w = OeffneMit({{1, 10, Aus}, {50, 60}});
    ui::Select(w.optIsPoints[0]);
    ui::Press(w.cmdDrawXY);
    // The same address means that the drawing used the open window instead of loading another.
    EXPECT_EQ(&test::Diagrammfenster(), &g);
    EXPECT_EQ(Graph2D.AnzahlKurven, 0);
    EXPECT_EQ(Graph2D.AnzahlPunktsaetze, 1);
    EXPECT_EQ(g.Chart().Reihe(2, 1).Punktzahl(), 1);
    EXPECT_TRUE(w.optIsPoints[1]->isChecked()) << "\"als Punkte\" chosen";
    EXPECT_FALSE(XYEdit.AlsKurve);
    EXPECT_EQ(Diagramm2D.AktBereich, (Achsenbereich{0, 0, 100, 100}));
    EXPECT_EQ(Diagramm2D.Titel, "Isothermen");
    EXPECT_EQ(g.Chart().Achse("X").Max, xMax);
    EXPECT_EQ(g.FensterLage().Left, vorher.Left);
    EXPECT_EQ(g.FensterLage().Top, vorher.Top);
}

// Unlike drawing, the hand-over keeps inactive points: all three arrive in x order with their
// marks.
TEST_F(XYAusgabeFenster, TheHandOverSortsByXAndSendsAllPoints) {
    test::AnpassungAufnahme fitting;
    fitting.geladen = false;
    auto& w = OeffneMit({{3, 30}, {1, 10, Aus}, {2, 20}});
    // Three points enable the button although one of them has Aus in z1.
    ASSERT_TRUE(w.cmdFitting->isEnabled());
    ui::Press(w.cmdFitting);
    EXPECT_EQ(Liste(), (std::vector<XYPunkt>{{1, 10, Aus}, {2, 20}, {3, 30}})) << "the editor's own list sorted";
    EXPECT_EQ(fitting.log, (std::vector<std::string>{"UebergabeXY(3)"}));
    ASSERT_EQ(fitting.punkte.size(), 4u);
    // Element 0 carries the number of points in its x, hence four elements for three points.
    EXPECT_EQ(fitting.punkte[0].x, 3);
    EXPECT_EQ(fitting.punkte[1], (XYPunkt{1, 10, Aus, 0}));
    EXPECT_EQ(Diagramm2D.DatenQuelle, 1);

    fitting.log.clear();
    // The click near the corner of the panel misses the button and must still start the same
    // hand-over.
    QTest::mouseClick(w.Picture2, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(fitting.log, (std::vector<std::string>{"UebergabeXY(3)"})) << "the panel around the button";
}

TEST_F(XYAusgabeFenster, PrintingGoesToTheDefaultPrinter) {
    test::TempDir ordner;
    auto& w = OeffneMit({{1.5f, 2.5f}, {3, 4, Aus}});
    const std::filesystem::path pdf = ordner / "liste.pdf";
    // No printer: said as the T-p-rho editor says it, nothing printed.
    test::KeinDrucker(svc, pdf);
    ui::Press(w.cmdPrint);
    test::ErwarteKeinDrucker(svc, pdf);
    // With both records cleared, the second press can be checked by itself: one request and no
    // message.
    svc.msg.shown.clear();
    svc.printDialog.requests.clear();

    platform::PrintDialogResult datei;
    datei.cancelled = false;
    datei.pdfFile = pdf.string();
    // The scripted dialog takes its answer from this list, so the answer must be there before the
    // button is pressed.
    svc.printDialog.answers.push_back(datei);
    ui::Press(w.cmdPrint);
    ASSERT_EQ(svc.printDialog.requests.size(), 1u);
    EXPECT_TRUE(svc.printDialog.requests[0].defaultPrinter);
    ASSERT_TRUE(std::filesystem::exists(pdf));
    // A PDF file begins with these four characters, so an empty or foreign file would fail here.
    EXPECT_EQ(test::ReadFile(pdf).substr(0, 4), "%PDF");
    EXPECT_TRUE(svc.msg.shown.empty());
}

TEST_F(XYAusgabeFenster, PastingFillsTheEmptyListAndKeepsALastPointOfSumZero) {
    auto& w = frmQXYEdit::Instance();
    w.Show();
    QCoreApplication::processEvents();
    ASSERT_EQ(w.Grid->ZellenText(0, 2), "leere Liste");
    // Decimal commas, a tab between x and y, and CR LF between the lines; the break after the last
    // line adds no third point.
    svc.clipboard.text = "1,5\t2,5\r\n3\t4\r\n";
    ui::Press(w.cmdClipEinfuegen);
    EXPECT_EQ(Liste(), (std::vector<XYPunkt>{{1.5f, 2.5f}, {3, 4}}));
    EXPECT_EQ(w.Grid->Zeilen(), 2);
    EXPECT_EQ(w.Grid->ZellenText(0, 0), "1");
    EXPECT_EQ(w.Grid->ZellenText(1, 0), "2");
    EXPECT_EQ(w.Grid->ZellenText(0, 2), "1,5") << "the pasted text as pasted";
    EXPECT_TRUE(w.optInputMode[1]->isChecked());
    EXPECT_EQ(w.lblZeile->text().toStdString(), "Zeile 1");
    EXPECT_TRUE(XYEdit.XYGeaendert) << "pasted points are not saved yet";
    EXPECT_TRUE(w.cmdDrawXY->isEnabled());

    svc.clipboard.text = "5\t6\r\n1\t-1";
    // Rows count from 0, so the first line replaces point 2, turning (3, 4) into (5, 6), and the
    // second line is appended as point 3.
    w.Grid->WaehleZelle(1, 2);
    ui::Press(w.cmdClipEinfuegen);
    EXPECT_EQ(Liste(), (std::vector<XYPunkt>{{1.5f, 2.5f}, {5, 6}, {1, -1}})) << "(1, -1) stays";

    svc.clipboard.text = "7\t8\n9\t10";
    // Column 3 is the last one, so the 7 goes into y of point 1 and the 8 finds no column and is
    // dropped. Both x values and point 3 stay.
    w.Grid->WaehleZelle(0, 3);
    ui::Press(w.cmdClipEinfuegen);
    EXPECT_EQ(Liste(), (std::vector<XYPunkt>{{1.5f, 7}, {5, 9}, {1, -1}})) << "from column y the first values are y";
}

// A paste beyond the room of the list (32767 points) takes what fits and says
// how many lines it took; a paste that fits says nothing.
TEST_F(XYAusgabeFenster, APasteBeyondTheListsRoomSaysHowManyLinesItTook) {
    for (const test::EinfuegeGrenzeFall& f : test::EinfuegeGrenzeFaelle()) {
        SCOPED_TRACE(f.was);
        svc.msg.shown.clear();
        // A fresh editor shows its empty list as the user meets it.
        XYEdit.XYGeaendert = false;
        frmQXYEdit::UnloadDefault();
        // The points already there have x = 7, which tells them from the pasted lines, whose x
        // starts at 1.
        auto& w = f.punkte > 0 ? OeffneMit(std::vector<XYPunkt>(static_cast<size_t>(f.punkte), XYPunkt{7, 8}))
                               : frmQXYEdit::Instance();
        w.Show();
        svc.clipboard.text = test::EinfuegeZeilen(f.zeilen);
        w.Grid->WaehleZelle(f.zeile, XYSpalteX);
        ui::Press(w.cmdClipEinfuegen);
        ASSERT_EQ(XYEdit.NXYPunkte, 32767);
        EXPECT_EQ(w.Grid->Zeilen(), 32767);
        EXPECT_EQ(XYEdit.XYPunkte[static_cast<size_t>(f.zeile) + 1].x, 1) << "the first line at the cursor";
        EXPECT_EQ(XYEdit.XYPunkte[32767].x, static_cast<float>(32767 - f.zeile)) << "the last line that fits";
        // A null meldung marks a case in which no message may appear.
        if (!f.meldung) {
            EXPECT_TRUE(svc.msg.shown.empty());
            continue;
        }
        ASSERT_EQ(svc.msg.shown.size(), 1u);
        EXPECT_EQ(svc.msg.shown[0].text, f.meldung);
        EXPECT_EQ(svc.msg.shown[0].title, "Hinweis");
    }
}

}  // namespace
}  // namespace qirv
