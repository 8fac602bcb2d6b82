// The fitting window offscreen: the tab click, the graphs into the 2D window
// (recording fakes), a stopped fit, the editors' hand-over, a picture.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QTabBar>
#include <QTest>
#include <cmath>
#include <filesystem>

#include "core/akima.h"
#include "core/state.h"
#include "diagram2d/nachbarn2d.h"
#include "diagram2d/ui/frmqgraph2d.h"
#include "fitting/fitgraphen.h"
#include "fitting/ui/frmqfitting.h"
#include "platform/scripted.h"
#include "session/fensterpos.h"
#include "session/programm.h"
#include "support/kurvenfenster_fake.h"
#include "../fitdaten.h"
#include "support/test_env.h"

namespace qirv {
namespace {

class FitFensterUi : public ::testing::Test {
protected:
    platform::ScriptedServices svc;
    std::vector<std::string> log;

    void SetUp() override {
        frmQFitting::Anschliessen();
        Daten.Datenpunkt.assign(1, Messpunkt{});
        for (const XYPunkt& p : test::AntoinePunkte()) {
            Messpunkt m;
            m.T = p.x;
            m.p = p.y;
            Daten.Datenpunkt.push_back(m);
        }
        Daten.AnzahlDatensaetze = static_cast<int>(Daten.Datenpunkt.size()) - 1;
        Option.FitYSpalte = 1;
        AktStoff.StoffName = "Testöl";
        AktStoff.Tkrit = 500;
    }
    void TearDown() override { frmQFitting::UnloadDefault(); }
    // Twelve vapour pressures of the T-p-rho editor scattered by up to 30 %.
    static void StreuendeDampfdruecke() {
        Daten.Datenpunkt.assign(1, Messpunkt{});
        for (int i = 0; i < 12; ++i) {
            Messpunkt m;
            m.T = 250 + 10 * i;
            m.p = static_cast<float>(std::pow(10.0, 6 - 1200 / (m.T - 43.15)) * (1 + 0.3 * std::sin(7.0 * i)));
            Daten.Datenpunkt.push_back(m);
        }
        Daten.AnzahlDatensaetze = 12;
    }
    // Wagner fitted to 20 vapour pressures sent by the T-p-rho editor.
    frmQFitting& GuterWagnerFit() {
        TpRhoPunkte(test::WagnerPunkte(20));
        AktStoff.pkrit = 4000;
        AlsGesendet();
        frmQFitting& f = Fenster();
        f.SSTab1->tabBar()->tabBarClicked(1);
        ui::Select(f.optFit[8]);
        ui::Press(f.cmdStart);
        return f;
    }
    // The T-p-rho points recorded as the editor's hand-over of its pair records them.
    static void AlsGesendet() {
        Fit.FitQuelle = 1;
        Fit.FitSpalte = Option.FitYSpalte;
        Fit.FitStoffName = AktStoff.StoffName;
        Fit.FitStoffCAS = AktStoff.CASNr;
    }
    // T-p-rho points with y in the column `spalte` (1 p, 3 rho(L)).
    static void TpRhoPunkte(const std::vector<XYPunkt>& v, int spalte = 1) {
        Daten.Datenpunkt.assign(1, Messpunkt{});
        for (const XYPunkt& p : v) {
            Messpunkt m;
            m.T = p.x;
            if (spalte == 3)
                m.rhoL = p.y;
            else
                m.p = p.y;
            Daten.Datenpunkt.push_back(m);
        }
        Daten.AnzahlDatensaetze = static_cast<int>(v.size());
        Option.FitYSpalte = spalte;
    }
    // The window shown normal in a host of 1000 x 700, for its picture; the pictures' folder.
    static std::filesystem::path ImHost(frmQFitting& f) {
        const std::filesystem::path ordner = std::filesystem::path(QIRV_PROGRAM_DIR).parent_path() / "bildschirmfotos";
        std::filesystem::create_directories(ordner);
        if (ui::MdiHost()) {
            ui::MdiHost()->resize(1000, 700);
            ui::MdiHost()->show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(ui::MdiHost(), test::Frist(5000)));
        }
        if (f.SubWindow()) f.SubWindow()->showNormal();
        QCoreApplication::processEvents();
        return ordner;
    }
    frmQFitting& Fenster() {
        frmQFitting& f = frmQFitting::Instance();
        f.Show();
        QCoreApplication::processEvents();
        return f;
    }
};

TEST_F(FitFensterUi, TabClickChoosesSlot3WithTheLnMeasure) {
    AlsGesendet();
    frmQFitting& f = Fenster();
    f.SSTab1->tabBar()->tabBarClicked(1);
    EXPECT_EQ(Fit.FitModell, 3);
    EXPECT_TRUE(f.optFit[3]->isChecked());
    EXPECT_TRUE(f.optLogFit[1]->isChecked());
    EXPECT_EQ(f.SSTab1->currentIndex(), 1);
}

// A tab chosen with the keyboard runs the same steps as a click: the first
// model of the page, its measure, the graph captions, so Start fits that model.
TEST_F(FitFensterUi, TabChosenWithTheKeyboardChoosesThePagesFirstModel) {
    AlsGesendet();
    frmQFitting& f = Fenster();
    ASSERT_EQ(f.SSTab1->currentIndex(), 0);
    ASSERT_EQ(Fit.FitModell, 0);
    QTest::keyClick(f.SSTab1->tabBar(), Qt::Key_Right);
    EXPECT_EQ(f.SSTab1->currentIndex(), 1);
    EXPECT_EQ(Fit.FitModell, 3);
    EXPECT_TRUE(f.optFit[3]->isChecked());
    EXPECT_TRUE(f.optLogFit[1]->isChecked());
    EXPECT_EQ(f.cmdGraphFunction->text().toStdString(), "p = f(T)");
    ui::Press(f.cmdStart);
    EXPECT_EQ(Fit.FitModell, 3);
    EXPECT_FALSE(f.txtPar[2]->text().isEmpty());
    EXPECT_TRUE(f.txtPar[2]->isVisibleTo(&f));
    EXPECT_FALSE(f.txtPar[3]->isVisibleTo(&f)) << "the three parameters of slot 3, not the polynomial's six";
    const std::filesystem::path ordner = std::filesystem::path(QIRV_PROGRAM_DIR).parent_path() / "bildschirmfotos";
    std::filesystem::create_directories(ordner);
    QCoreApplication::processEvents();
    EXPECT_TRUE(f.grab().save(QString::fromStdString((ordner / "fitting_tastatur.png").string())));

    // On to the liquid densities and back to the first page.
    QTest::keyClick(f.SSTab1->tabBar(), Qt::Key_Right);
    EXPECT_EQ(f.SSTab1->currentIndex(), 2);
    EXPECT_EQ(Fit.FitModell, 9);
    EXPECT_TRUE(f.optLogFit[0]->isChecked());
    QTest::keyClick(f.SSTab1->tabBar(), Qt::Key_Left);
    QTest::keyClick(f.SSTab1->tabBar(), Qt::Key_Left);
    EXPECT_EQ(f.SSTab1->currentIndex(), 0);
    EXPECT_EQ(Fit.FitModell, 0);
    EXPECT_FALSE(f.optLogFit[1]->isEnabled());
    EXPECT_EQ(f.cmdGraphFunction->text().toStdString(), "y = f(x)");
}

TEST_F(FitFensterUi, GraphsReachThe2DWindowInTheirOrder) {
    test::Diagramm2DAufnahme zweiD(log);
    InstallierteKurvenFenster().Diagramm2D = &zweiD;
    AlsGesendet();
    frmQFitting& f = Fenster();
    f.SSTab1->tabBar()->tabBarClicked(1);
    ui::Select(f.optFit[4]);
    ui::Press(f.cmdStart);
    ASSERT_TRUE(f.cmdGraphResid->isEnabled());
    log.clear();
    ui::Press(f.cmdGraphResid);
    const auto marky = std::find(log.begin(), log.end(), "2D Marky0");
    const auto punkte = std::find(log.begin(), log.end(), "2D cmdExternPoints");
    const auto kurve = std::find(log.begin(), log.end(), "2D cmdExternKurve");
    ASSERT_NE(marky, log.end());
    EXPECT_LT(marky, punkte);
    EXPECT_LT(punkte, kurve);
    log.clear();
    ui::Press(f.cmdGraphFunction);
    EXPECT_EQ(std::count(log.begin(), log.end(), "2D cmdExternKurve"), 1);
    EXPECT_LT(std::find(log.begin(), log.end(), "2D cmdExternKurve"),
              std::find(log.begin(), log.end(), "2D cmdExternPoints"));
    InstallierteKurvenFenster().Diagramm2D = nullptr;
}

// "p = f(T)" or "y = f(x)" after a fit draws into the real 2D window, whose y
// axis is titled by the model fitted: pressures in kPa from the vapour-pressure
// page's first model to its last, a plain y for the others.
TEST_F(FitFensterUi, TheFunctionGraphTitlesItsAxesByTheModelFitted) {
    frmQGraph2D::Anschliessen();
    FensterPos.PosGraph2DDaten = {0, 0, 13500, 9000};
    AktStoff.pkrit = 4000;  // Wagner's, taken by the window's load
    struct Fall {
        const char* was;
        int seite, modell;
        bool wagner;  // Wagner's points, else Antoine's
        const char* y;
        const char* x;
    };
    const Fall faelle[] = {
        {"the first vapour-pressure model", 1, 3, false, "p/ kPa", "T / K"},
        {"Antoine", 1, 4, false, "p/ kPa", "T / K"},
        {"Wagner, the page's last", 1, 8, true, "p/ kPa", "T / K"},
        {"the polynomial of the general page", 0, 0, false, "y", "x"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        TpRhoPunkte(fall.wagner ? test::WagnerPunkte(20) : test::AntoinePunkte());
        AlsGesendet();
        frmQFitting& f = Fenster();
        f.SSTab1->tabBar()->tabBarClicked(fall.seite);
        ui::Select(f.optFit[static_cast<size_t>(fall.modell)]);
        ASSERT_EQ(Fit.FitModell, fall.modell);
        ui::Press(f.cmdStart);
        ASSERT_TRUE(svc.msg.shown.empty()) << svc.msg.shown[0].text;
        ASSERT_TRUE(f.cmdGraphFunction->isEnabled());
        ui::Press(f.cmdGraphFunction);
        QCoreApplication::processEvents();
        ASSERT_TRUE(frmQGraph2D::Loaded());
        const chart2d::Modell& chart = frmQGraph2D::Instance().Chart();
        EXPECT_EQ(chart.Achse("Y").Titel, fall.y);
        EXPECT_EQ(chart.Achse("X").Titel, fall.x);
        // Drawn beside the plot, not left out.
        const chart2d::Aufteilung a = chart.Aufteilung();
        EXPECT_TRUE(a.Y.Sichtbar && a.Y.Titel);
        EXPECT_TRUE(a.X.Sichtbar && a.X.Titel);
        frmQGraph2D::UnloadDefault();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Start values and critical data pasted with a decimal comma are the point; a
// box the fit reads whose text is not wholly a number ("-7,5x" was -7) is
// named before any fit, and nothing is fitted. The single-value calculation
// reads its given value alike.
TEST_F(FitFensterUi, ABoxTheFitReadsThatIsNoNumberIsNamedBeforeAnyFit) {
    TpRhoPunkte(test::WagnerPunkte(20));
    AktStoff.pkrit = 4000;
    AlsGesendet();
    frmQFitting& f = Fenster();
    f.SSTab1->tabBar()->tabBarClicked(1);
    ui::Select(f.optFit[8]);
    const std::string tcr = f.txtStart[4]->text().toStdString();
    const struct {
        int zeile;
        const char* text;
        const char* meldung;
    } faelle[] = {
        {0, "-7,5x", "\"-7,5x\" im Feld \"A\" ist keine Zahl."},
        {1, "", "Das Feld \"B\" ist leer: es braucht eine Zahl."},
        {4, "500K", "\"500K\" im Feld \"Tcr/K\" ist keine Zahl."},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.meldung);
        svc.msg.shown.clear();
        const std::string vorher = f.txtStart[fall.zeile]->text().toStdString();
        f.txtStart[fall.zeile]->setText(QString::fromUtf8(fall.text));
        ui::Press(f.cmdStart);
        ASSERT_EQ(svc.msg.shown.size(), 1u);
        EXPECT_EQ(svc.msg.shown[0].text, fall.meldung);
        EXPECT_EQ(svc.msg.shown[0].title, "EINGABE-FEHLER");
        EXPECT_TRUE(f.txtPar[0]->text().isEmpty()) << "nothing fitted";
        EXPECT_FALSE(f.cmdApply->isEnabled());
        f.txtStart[fall.zeile]->setText(QString::fromStdString(vorher));
    }
    svc.msg.shown.clear();
    f.txtStart[4]->setText(QString::fromStdString(tcr).replace('.', ','));
    ui::Press(f.cmdStart);
    EXPECT_TRUE(svc.msg.shown.empty());
    EXPECT_FALSE(f.txtPar[0]->text().isEmpty()) << "fitted";
    EXPECT_DOUBLE_EQ(Fit.Tcr_WAG, QString::fromStdString(tcr).toDouble());

    // A regression reads no start value: a fixed parameter's box is not looked at.
    svc.msg.shown.clear();
    f.SSTab1->tabBar()->tabBarClicked(0);
    ui::Select(f.optFit[0]);
    f.chkFix[2]->setChecked(true);
    f.txtStart[2]->setText("abc");
    ui::Press(f.cmdStart);
    EXPECT_TRUE(svc.msg.shown.empty()) << (svc.msg.shown.empty() ? "" : svc.msg.shown[0].text);
    EXPECT_FALSE(f.txtPar[0]->text().isEmpty()) << "fitted";
    f.chkFix[2]->setChecked(false);
    f.SSTab1->tabBar()->tabBarClicked(1);
    ui::Select(f.optFit[8]);

    // The single value at T = "300,5x": named; at "300,5": computed.
    ui::Select(f.optCalc[0]);
    f.txtXY[0]->setText("300,5x");
    f.txtXY[1]->clear();
    ui::Press(f.cmdCalc);
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].text, "\"300,5x\" im Feld \"x\" ist keine Zahl.");
    EXPECT_TRUE(f.txtXY[1]->text().isEmpty());
    f.txtXY[0]->setText("300,5");
    ui::Press(f.cmdCalc);
    EXPECT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_FALSE(f.txtXY[1]->text().isEmpty());
    EXPECT_NE(f.txtXY[1]->text().toStdString(), "Error");

    // The spline's Sm: told beside its box while it is no number, named by
    // the Start; "2,5" is 2.5.
    svc.msg.shown.clear();
    f.SSTab1->tabBar()->tabBarClicked(0);
    ui::Select(f.optFit[19]);
    f.txtSplineWicht->setText("2,5x");
    EXPECT_EQ(f.lblEingabetest->text().toStdString(), "\"2,5x\" ist keine Zahl.");
    const std::filesystem::path ordner = ImHost(f);
    EXPECT_TRUE(f.fraSplineSmoothing->grab().save(QString::fromStdString((ordner / "fitting_sm_keine_zahl.png").string())));
    EXPECT_LE(f.lblEingabetest->fontMetrics().horizontalAdvance(f.lblEingabetest->text()),
              f.lblEingabetest->contentsRect().width());
    ui::Press(f.cmdStart);
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].text, "\"2,5x\" im Feld \"Sm\" ist keine Zahl.");
    f.txtSplineWicht->setText("2,5");
    EXPECT_EQ(Spline.SplineGlaettung, 2.5);
    EXPECT_EQ(f.lblEingabetest->text().toStdString(), "AKIMA-SPLINE MIT GLÄTTUNG");
}

TEST_F(FitFensterUi, AFailedFitWarnsAndLeavesTheTakeOverOff) {
    AlsGesendet();
    AktStoff.pkrit = 4000;
    frmQFitting& f = Fenster();
    // The ln measure with a start whose model values are negative: nothing can be evaluated.
    f.SSTab1->tabBar()->tabBarClicked(2);
    ui::Select(f.optFit[11]);
    ui::Select(f.optLogFit[1]);
    f.txtStart[0]->setText("-5000");
    ui::Press(f.cmdStart);
    ASSERT_EQ(svc.msg.shown.size(), 1u) << f.txtStart[4]->text().toStdString() << " " << Fit.Tcr_WAG << " "
                                        << f.lblFQS2->text().toStdString() << Fit.FitModell;
    EXPECT_EQ(svc.msg.shown[0].title, "Warnung");
    EXPECT_FALSE(f.cmdApply->isEnabled());
}

// A Start refused for its critical data after a good Wagner fit: the old
// parameters are still shown, but neither taken over (a press says why and
// writes nothing) nor drawn, also not by the 2D window's redraw; a good Start
// offers them again.
TEST_F(FitFensterUi, ARefusedStartAfterAGoodFitOffersNoTakeOver) {
    test::Diagramm2DAufnahme zweiD(log);
    InstallierteKurvenFenster().Diagramm2D = &zweiD;
    frmQFitting& f = GuterWagnerFit();
    ASSERT_TRUE(svc.msg.shown.empty());
    ASSERT_TRUE(f.cmdApply->isEnabled());

    f.txtStart[4]->setText("0");
    ui::Press(f.cmdStart);
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].text, "Tcr muss gegeben sein");
    EXPECT_FALSE(f.cmdApply->isEnabled());
    EXPECT_FALSE(f.cmdGraphFunction->isEnabled());
    EXPECT_FALSE(f.cmdCalc->isEnabled());
    EXPECT_FALSE(f.txtPar[0]->text().isEmpty()) << "the last result stays to be copied back";
    QCoreApplication::processEvents();
    const std::filesystem::path ordner = std::filesystem::path(QIRV_PROGRAM_DIR).parent_path() / "bildschirmfotos";
    std::filesystem::create_directories(ordner);
    EXPECT_TRUE(f.grab().save(QString::fromStdString((ordner / "fitting_abgelehnt.png").string())));

    log.clear();
    Anpassung2D().GraphFunktionDruecken();
    EXPECT_EQ(std::count(log.begin(), log.end(), "2D cmdExternKurve"), 0) << "no stale fit redrawn";

    svc.msg.shown.clear();
    const Stoff vorher = AktStoff;
    ui::Press(f.cmdApply);
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].title, "Ausführung nicht möglich");
    EXPECT_NE(svc.msg.shown[0].text.find("kein aktuelles Fitting-Ergebnis"), std::string::npos);
    EXPECT_EQ(AktStoff.ParWAG.K, vorher.ParWAG.K);

    f.txtStart[4]->setText("500");
    ui::Press(f.cmdStart);
    EXPECT_TRUE(f.cmdApply->isEnabled());
    svc.msg.shown.clear();
    ui::Press(f.cmdApply);
    EXPECT_EQ(svc.msg.shown.back().title, "Parameterübernahme OK");
    EXPECT_FLOAT_EQ(AktStoff.ParWAG.K[9], 500);
    EXPECT_NEAR(AktStoff.ParWAG.K[1], -7, 1e-3);
    InstallierteKurvenFenster().Diagramm2D = nullptr;
}

// What the window shows behind each box of a Start, as the user sees it
// while the box is open.
class BoxUeberFenster : public platform::MessageService {
public:
    struct Stand {
        std::string titel;
        bool uebernahme = false;
        std::string ergebnis, abweichung;
    };
    explicit BoxUeberFenster(frmQFitting& f) : f_(f), vorher_(platform::Svc().msg) { platform::Svc().msg = this; }
    ~BoxUeberFenster() override { platform::Svc().msg = vorher_; }
    std::vector<Stand> staende;
    int MsgBox(const std::string& text, int style, const std::string& title) override {
        staende.push_back({title, f_.cmdApply->isEnabled(), f_.txtPar[0]->text().toStdString(),
                           f_.txtStDev[0]->text().toStdString()});
        return vorher_->MsgBox(text, style, title);
    }

private:
    frmQFitting& f_;
    platform::MessageService* vorher_;
};

// After a good Wagner fit: a Start refused for its critical data, and one
// that stops at the iteration limit. Behind either box the take-over is off;
// behind the warning the table shows the values it speaks of.
TEST_F(FitFensterUi, TheBoxesOfAStartStandOverWhatTheyAreAbout) {
    frmQFitting& f = GuterWagnerFit();
    ASSERT_TRUE(svc.msg.shown.empty());
    ASSERT_TRUE(f.cmdApply->isEnabled());

    BoxUeberFenster boxen(f);
    f.txtStart[4]->setText("0");
    ui::Press(f.cmdStart);
    ASSERT_EQ(boxen.staende.size(), 1u);
    EXPECT_EQ(boxen.staende[0].titel, "Ausführung nicht möglich");
    EXPECT_FALSE(boxen.staende[0].uebernahme) << "the refused Start hands on no result";

    f.txtStart[4]->setText("500");
    ui::Press(f.cmdStart);
    ASSERT_TRUE(f.cmdApply->isEnabled());
    const std::string gut = f.txtPar[0]->text().toStdString();

    // Antoine from its default start over strongly scattered pressures stops at the limit.
    StreuendeDampfdruecke();
    ui::Select(f.optFit[4]);
    ui::Select(f.optLogFit[0]);
    boxen.staende.clear();
    ui::Press(f.cmdStart);
    ASSERT_EQ(boxen.staende.size(), 1u);
    EXPECT_EQ(boxen.staende[0].titel, "Warnung");
    EXPECT_FALSE(boxen.staende[0].uebernahme);
    EXPECT_EQ(boxen.staende[0].ergebnis, f.txtPar[0]->text().toStdString()) << "the values the warning is about";
    EXPECT_NE(boxen.staende[0].ergebnis, gut);
    EXPECT_EQ(boxen.staende[0].abweichung, "-9999");
}

TEST_F(FitFensterUi, AStopAtTheIterationLimitWarnsAndLeavesTheTakeOverOff) {
    // Antoine from its default start over strongly scattered pressures runs into the limit.
    StreuendeDampfdruecke();
    AlsGesendet();
    frmQFitting& f = Fenster();
    f.SSTab1->tabBar()->tabBarClicked(1);
    ui::Select(f.optLogFit[0]);
    ui::Select(f.optFit[4]);
    ui::Press(f.cmdStart);
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].title, "Warnung");
    EXPECT_NE(svc.msg.shown[0].text.find("Iterationsgrenze"), std::string::npos);
    EXPECT_FALSE(f.cmdApply->isEnabled());
    EXPECT_EQ(f.txtStDev[0]->text().toStdString(), "-9999");
    EXPECT_TRUE(f.cmdGraphFunction->isEnabled()) << "the values are shown and can be drawn";
}

// The liquid-density polynomial over x = 1 ... 7 needs a T^3 coefficient far
// beyond its bound: D ends on -0.01, marked in place of its deviation, and a
// hint says so before anything is taken over.
TEST_F(FitFensterUi, AParameterOnItsBoundIsMarkedAndTold) {
    TpRhoPunkte({{1, 959.6f}, {2, 931.1f}, {3, 913.2f}, {4, 896.7f}, {5, 874.6f}, {6, 843.5f}, {7, 797.3f}}, 3);
    AlsGesendet();
    frmQFitting& f = Fenster();
    f.SSTab1->tabBar()->tabBarClicked(2);
    ui::Select(f.optFit[11]);
    ui::Press(f.cmdStart);
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].title, "Hinweis");
    EXPECT_NE(svc.msg.shown[0].text.find("D = -0.01 (untere Grenze)"), std::string::npos) << svc.msg.shown[0].text;
    EXPECT_EQ(f.txtStDev[3]->text().toStdString(), "an Grenze");
    EXPECT_NE(f.txtStDev[0]->text().toStdString(), "0");
    EXPECT_TRUE(f.cmdApply->isEnabled());

    const std::filesystem::path ordner = ImHost(f);
    EXPECT_TRUE(f.grab().save(QString::fromStdString((ordner / "fitting_grenze.png").string())));
}

// The linear regression computes no deviations: the boxes stay empty
// instead of reading 0, as if the parameters were exact.
TEST_F(FitFensterUi, TheRegressionShowsNoDeviations) {
    TpRhoPunkte({{1, 959.6f}, {2, 931.1f}, {3, 913.2f}, {4, 896.7f}, {5, 874.6f}, {6, 843.5f}, {7, 797.3f}}, 3);
    AlsGesendet();
    frmQFitting& f = Fenster();
    f.SSTab1->tabBar()->tabBarClicked(0);
    ui::Select(f.optFit[0]);
    ui::Press(f.cmdStart);
    EXPECT_TRUE(svc.msg.shown.empty());
    for (int z = 0; z < 6; ++z) {
        SCOPED_TRACE(z);
        EXPECT_FALSE(f.txtPar[z]->text().isEmpty());
        EXPECT_EQ(f.txtStDev[z]->text().toStdString(), "");
    }
    EXPECT_FALSE(f.lblFQS2->text().isEmpty());

    const std::filesystem::path ordner = ImHost(f);
    EXPECT_TRUE(f.grab().save(QString::fromStdString((ordner / "fitting_regression.png").string())));
}

TEST_F(FitFensterUi, EditorHandOverAndPicture) {
    AnpassungsFenster2D& zugang = Anpassung2D();
    Diagramm2D.DatenQuelle = 2;
    zugang.UebergabeTpRho(1);
    ASSERT_TRUE(frmQFitting::Loaded());
    frmQFitting& f = frmQFitting::Instance();
    QCoreApplication::processEvents();
    EXPECT_EQ(f.SSTab1->currentIndex(), 1);
    EXPECT_TRUE(f.optFit[3]->isChecked());
    EXPECT_EQ(f.cmdGraphFunction->text().toStdString(), "p = f(T)");
    EXPECT_FALSE(f.cmdGraphFunction->isEnabled());
    EXPECT_EQ(f.windowTitle().toStdString(), " Fitting y = f(T) (11 (aktive) Datensätze geladen aus T-p-Rho-Editor)");
    EXPECT_TRUE(f.optLogFit[1]->isChecked());
    EXPECT_EQ(f.Label9->text().toStdString(), "Fehlerquadratsumme FQS = sum[ln((p(i),calc) - ln(p(i),exp))^2]");
    ui::Select(f.optFit[4]);
    ui::Press(f.cmdFitA);
    EXPECT_TRUE(f.cmdApply->isEnabled());
    EXPECT_TRUE(f.cmdGraphLnp->isEnabled());

    const std::filesystem::path ordner = ImHost(f);
    const QPixmap bild = f.grab();
    EXPECT_TRUE(bild.save(QString::fromStdString((ordner / "fitting.png").string()))) << bild.width() << "x" << bild.height() << " " << ordner;

    // The heat-capacity page, and the spline after a fit.
    f.SSTab1->tabBar()->tabBarClicked(4);
    QCoreApplication::processEvents();
    EXPECT_TRUE(f.grab().save(QString::fromStdString((ordner / "fitting_cp.png").string())));
    f.SSTab1->tabBar()->tabBarClicked(0);
    ui::Select(f.optFit[19]);
    ui::Press(f.cmdStart);
    EXPECT_TRUE(f.cmdSplineParAnzeigen->isVisible());
    QCoreApplication::processEvents();
    EXPECT_TRUE(f.grab().save(QString::fromStdString((ordner / "fitting_spline.png").string())));

    // The X-Y editor's points, with an inactive one.
    XYPunkte p(1);
    p.push_back({1, 2});
    p.push_back({2, 3, -1});
    p.push_back({3, 5});
    zugang.UebergabeXY(p);
    QCoreApplication::processEvents();
    EXPECT_EQ(Fit.FitQuelle, 2);
    EXPECT_EQ(f.SSTab1->currentIndex(), 0);
    EXPECT_EQ(f.windowTitle().toStdString(), " Fitting y = f(T) (2 (aktive) Datensätze geladen aus XY-Editor)");
}

}  // namespace
}  // namespace qirv
