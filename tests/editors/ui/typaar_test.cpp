// The T-y pair of the experimental-point editor in its window: the options and
// the pair's colours, the control graphs into the real 2D diagram window and
// the hand-over to a recording fitting window.
#include <QCoreApplication>
#include <QTest>
#include <filesystem>

#include "diagram2d/graph2d.h"
#include "diagram2d/ui/frmqgraph2d.h"
#include "diagrammfenster.h"
#include "editors/typaar.h"
#include "support/diagramm2d_fake.h"
#include "tprhofenster.h"

namespace qirv {
namespace {

namespace fs = std::filesystem;

constexpr uint32_t Gruen = frmTpRhoEdit::TyGruen;

// Saturated water: T / K, p / kPa.
std::vector<Messpunkt> Wasser() {
    // Ten rows with T rising from 300 to 480 K; the axis limits checked further down follow from
    // these two ends.
    const double werte[][2] = {{300, 3.537}, {320, 10.55}, {340, 27.20}, {360, 62.14}, {380, 128.9},
                               {400, 245.8}, {420, 437.2}, {440, 733.7}, {460, 1173}, {480, 1790}};
    std::vector<Messpunkt> v;
    for (const auto& w : werte) v.push_back(test::Punkt(w[0], w[1]));
    return v;
}

// Adds the diagram window and a recording fitting window to the editor's fixture. The chosen pair
// lives in Option.FitYSpalte, a global that tests set before they open the editor; options 1 to 5
// stand for the grid columns TpRhoSpalteT + 1 to + 5. A click on a graph button goes on into the
// real diagram, read through Graph2D and its chart, while a hand-over ends in fitting.log.
class TyPaarFenster : public test::TpRhoFenster {
protected:
    void SetUp() override {
        TpRhoFenster::SetUp();
        frmQGraph2D::Anschliessen();
        ui::MdiHost()->resize(1600, 1000);
        fitting.geladen = false;
    }
    void TearDown() override {
        // The diagram is a default instance that outlives the test object, so it must be unloaded
        // here or the next test would find it open.
        frmQGraph2D::UnloadDefault();
        TpRhoFenster::TearDown();
    }
    // The background of every data row's cell in column c, as one colour or 0 when they differ.
    static uint32_t SpaltenFarbe(frmTpRhoEdit& w, int c) {
        // Hintergrund() answers for the current cell, so the loop moves that cell and leaves it on
        // the last row afterwards. With no points the result is 0 as well.
        uint32_t farbe = 0;
        for (int r = 0; r < Daten.AnzahlDatensaetze; ++r) {
            w.Grid->SetzeZeile(r);
            w.Grid->SetzeSpalte(c);
            const uint32_t f = w.Grid->Hintergrund();
            if (r == 0) farbe = f;
            if (f != farbe) return 0;
        }
        return farbe;
    }
    static std::vector<bool> Frei(frmTpRhoEdit& w) {
        std::vector<bool> v;
        for (int k = 1; k <= 5; ++k) v.push_back(w.optFitFunction[k]->isEnabled());
        return v;
    }
    // The editor opened on these points and activated, which refreshes the pair.
    static frmTpRhoEdit& Aktiv(const std::vector<Messpunkt>& punkte) {
        auto& w = OeffneMit(punkte);
        w.AktualisiereTyAuswahl();
        return w;
    }

    test::AnpassungAufnahme fitting;
};

TEST_F(TyPaarFenster, ThreePointsOfTAndPOfferOnlyPAndMarkTheirColumns) {
    // Starts on rhoL, which is 0 in all three points and so gives nothing to plot: the choice has
    // to fall back to p and write 1 into the option.
    Option.FitYSpalte = 3;
    auto& w = Aktiv({test::Punkt(300, 100), test::Punkt(310, 110), test::Punkt(320, 120)});
    EXPECT_EQ(Frei(w), (std::vector<bool>{true, false, false, false, false}));
    EXPECT_TRUE(w.optFitFunction[1]->isChecked());
    EXPECT_EQ(Option.FitYSpalte, 1);
    EXPECT_TRUE(w.cmdlogGraf->isEnabled());
    EXPECT_EQ(SpaltenFarbe(w, TpRhoSpalteT), Gruen);
    EXPECT_EQ(SpaltenFarbe(w, TpRhoSpalteT + 1), Gruen);
    for (int c = 2; c <= 5; ++c) EXPECT_EQ(SpaltenFarbe(w, TpRhoSpalteT + c), 0x00FFFFFFu) << c;

    auto& zwei = Aktiv({test::Punkt(300, 100), test::Punkt(310, 110)});
    EXPECT_EQ(Frei(zwei), (std::vector<bool>{true, false, false, false, false})) << "enabled by the fallback";
    EXPECT_TRUE(zwei.optFitFunction[1]->isChecked());
}

// The fitting window, loaded, is left as it is: a pair chosen sends nothing.
TEST_F(TyPaarFenster, ClickingRhoLPaintsTheOtherColumnsWhiteAndLeavesTheFittingWindow) {
    auto& w = Aktiv({test::Punkt(300, 100, 0, 800), test::Punkt(310, 110, 0, 790), test::Punkt(320, 120, 0, 780)});
    ASSERT_TRUE(w.optFitFunction[3]->isEnabled());
    fitting.geladen = true;
    Klicke(w.optFitFunction[3]);
    EXPECT_EQ(Option.FitYSpalte, 3);
    EXPECT_EQ(SpaltenFarbe(w, TpRhoSpalteT + 1), 0x00FFFFFFu);
    EXPECT_EQ(SpaltenFarbe(w, TpRhoSpalteT + 3), Gruen);
    EXPECT_EQ(SpaltenFarbe(w, TpRhoSpalteT), Gruen) << "T stays marked";
    // ln p over 1/T needs p as the y value, so its button goes off with rhoL.
    EXPECT_FALSE(w.cmdlogGraf->isEnabled());
    EXPECT_EQ(fitting.log, std::vector<std::string>{});
}

TEST_F(TyPaarFenster, TheYTGraphReplacesAnOpenDiagramByANewDataDiagram) {
    Diagramm2D.AktBereich = {0, 0, 100, 100};
    Fenster2D().Zeigen();
    // Kept only to compare addresses: once the window is unloaded the pointer must not be
    // followed.
    const frmQGraph2D* alt = &test::Diagrammfenster();
    auto punkte = Wasser();
    punkte[1].Inaktiv = true;
    Option.FitYSpalte = 1;
    Diagramm2D.DatenQuelle = 2;
    auto& w = OeffneMit(punkte);
    Klicke(w.cmdGraphFunction);
    ASSERT_TRUE(frmQGraph2D::Loaded());
    auto& g = test::Diagrammfenster();
    EXPECT_NE(&g, alt) << "the open window was unloaded";
    EXPECT_EQ(Graph2D.AnzahlPunktsaetze, 1);
    EXPECT_EQ(g.Chart().Reihe(2, 1).Punktzahl(), 9) << "without the inactive point";
    const TwipsRect lage = g.FensterLage();
    EXPECT_EQ(lage.Left, FensterPos.PosGraph2DDaten.Left);
    EXPECT_EQ(lage.Top, FensterPos.PosGraph2DDaten.Top);
    for (const char* name : {"StatusBar2", "cmdDraw", "cmdChangeXY", "cmdZInput"}) EXPECT_FALSE(g.Sichtbar(name)) << name;
    EXPECT_EQ(g.Chart().Reihe(2, 1).Legendentext, "P.1   vom Editor für exp. Daten ");
    // The range is that of T with 5 % added at each end: 480 - 300 = 180, 5 % of it is 9, which
    // gives 291 and 489.
    EXPECT_FLOAT_EQ(Diagramm2D.AktBereich.xmin, 291);
    EXPECT_FLOAT_EQ(Diagramm2D.AktBereich.xmax, 489);
    // The text after << is evaluated only when the check fails, so shown[0] is read only if there
    // is a message.
    EXPECT_TRUE(svc.msg.shown.empty()) << svc.msg.shown[0].text;

    // A picture of it: build/bildschirmfotos/tprhoedit_yt.png.
    g.Move(0, 0, 15 * 900, 15 * 600);
    QCoreApplication::processEvents();
    const fs::path ordner = fs::path(QIRV_PROGRAM_DIR).parent_path() / "bildschirmfotos";
    // Saving creates no folder and would fail without it; a folder already there is no error.
    fs::create_directories(ordner);
    ASSERT_TRUE(g.SubWindow()->grab().save(QString::fromStdString((ordner / "tprhoedit_yt.png").string())));
}

TEST_F(TyPaarFenster, TheLnPGraphRefusesZerosOpensItsOwnDiagramAndJoinsOnlyALnPDiagram) {
    // The 0 stands in the T column, where 1/T has no value; the refusal comes before a diagram is
    // opened.
    auto& w = OeffneMit({test::Punkt(300, 100), test::Punkt(0, 110), test::Punkt(320, 120)});
    Klicke(w.cmdlogGraf);
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].text, "T- und p-Spalte dürfen keine Null-Werte enthalten.");
    EXPECT_FALSE(frmQGraph2D::Loaded());

    // A p-T diagram of 250 to 500 K and 0 to 2000 kPa is open: the points of
    // ln p over 1/T (0.002 .. 0.0033, 1.3 .. 7.5) would stand outside it.
    Diagramm2D.AktBereich = {250, 0, 500, 2000};
    Diagramm2D.DatenDiagramm = false;
    Diagramm2D.TitelX = "T / K";
    Diagramm2D.TitelY = "p / kPa";
    Fenster2D().Zeigen();
    const frmQGraph2D* alt = &test::Diagrammfenster();
    auto& v = OeffneMit(Wasser());
    Klicke(v.cmdlogGraf);
    EXPECT_EQ(svc.msg.shown.size(), 1u) << "without mixing curves the old diagram goes unasked";
    ASSERT_TRUE(frmQGraph2D::Loaded());
    auto& g = test::Diagrammfenster();
    EXPECT_NE(&g, alt) << "a diagram of its own";
    EXPECT_EQ(Graph2D.AnzahlPunktsaetze, 1);
    EXPECT_EQ(g.Chart().Reihe(2, 1).Punktzahl(), 10);
    const chart2d::Achse x = g.Chart().Achse("X");
    // 1/480 = 0.00208 and 1/300 = 0.00333 must lie inside the axis. The bound of 0.004 rules out
    // the old range up to 500.
    EXPECT_LT(x.Min, 1 / 480.0);
    EXPECT_GT(x.Max, 1 / 300.0);
    EXPECT_LT(x.Max, 0.004) << "its range is that of the points";

    // Drawn again: its own diagram takes them as one more point set.
    Klicke(v.cmdlogGraf);
    EXPECT_EQ(&test::Diagrammfenster(), &g);
    EXPECT_EQ(Graph2D.AnzahlPunktsaetze, 2);
    EXPECT_EQ(g.Chart().Achse("X").Max, x.Max);
    EXPECT_EQ(svc.msg.shown.size(), 1u);

    // A picture of it: build/bildschirmfotos/tprhoedit_lnp.png.
    g.Move(0, 0, 15 * 900, 15 * 600);
    QCoreApplication::processEvents();
    const fs::path ordner = fs::path(QIRV_PROGRAM_DIR).parent_path() / "bildschirmfotos";
    fs::create_directories(ordner);
    ASSERT_TRUE(g.SubWindow()->grab().save(QString::fromStdString((ordner / "tprhoedit_lnp.png").string())));
}

TEST_F(TyPaarFenster, TheHandOverSortsByTAndSetsTheFittingWindow) {
    // Must be set before the editor opens, which takes the choice from it; dhLV has a value in all
    // three points, so option 4 stays allowed.
    Option.FitYSpalte = 4;
    auto& w = OeffneMit({test::Punkt(320, 120, 0, 0, 40000), test::Punkt(300, 100, 0, 0, 42000),
                         test::Punkt(310, 110, 0, 0, 41000)});
    ASSERT_TRUE(w.optFitFunction[4]->isChecked());
    // Another value than the 2 expected below, so the change can be seen to come from the
    // hand-over.
    Diagramm2D.DatenQuelle = 1;
    Klicke(w.cmdFitting);
    // Sorting happens in Daten itself: T of 320, 300, 310 becomes 300, 310, 320, and the points
    // stay in that order after the hand-over.
    EXPECT_EQ(Daten.Datenpunkt[1].T, 300);
    EXPECT_EQ(Daten.Datenpunkt[3].T, 320);
    EXPECT_EQ(Diagramm2D.DatenQuelle, 2);
    EXPECT_EQ(fitting.log, (std::vector<std::string>{"UebergabeTpRho(4)"}));
    // Cleared, so that the next entry can only come from the click on cmdFitA.
    fitting.log.clear();
    Klicke(w.cmdFitA);
    EXPECT_EQ(fitting.log, (std::vector<std::string>{"UebergabeTpRho(4)"})) << "the picture beside it hands over too";

}

}  // namespace
}  // namespace qirv
