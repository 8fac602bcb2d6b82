// A 2D diagram as a user draws it from the main window: the sample database,
// water with Peng-Robinson, the 2D menu's p-v isotherm, Enter in the
// curve-parameter box; the curve is the curve engine's, the window is kept as
// a picture (build/bildschirmfotos/diagramm2d.png), Esc brings the main window
// forward, and a refused request of other axes leaves the diagram its own.
// Process lines and a polytrope (from the stand-in program) go into the same
// kind of diagram through the process-line dialog (bildschirmfotos/prozesslinien2d.png).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QImage>
#include <QPlainTextEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPixmap>
#include <QTest>
#include <QTimer>
#include <array>
#include <filesystem>

#include "app/ui/frmphantom.h"
#include "app/ui/frmqoptions.h"
#include "app/ui/mdiqirv.h"
#include "calcsetup/ui/frmqmodell.h"
#include "session/kurvendienste.h"
#include "core/state.h"
#include "session/programm.h"
#include "curves/engine/calccurve.h"
#include "curves/polytropenaustausch.h"
#include "curves/ui/frminputprozesslinien.h"
#include "curves/ui/frmtpvsinputbox.h"
#include "curves/kurvenfenster.h"
#include "data/projekt.h"
#include "data/xydatei.h"
#include "diagram2d/designmenue2d.h"
#include "diagram2d/gestaltung2d.h"
#include "diagram2d/graph2d.h"
#include "diagram2d/ui/frmqgraph2d.h"
#include "diagram2d/ui/frmqgraph2d_gestaltung.h"
#include "platform/forms.h"
#include "platform/posixprocess.h"
#include "platform/scripted.h"
#include "mitbeispielbank.h"
#include "stofftippen.h"
#include "support/modal.h"
#include "support/test_env.h"

namespace qirv {
namespace {

namespace fs = std::filesystem;

class Diagramm2DDurchlauf : public test::MitBeispielbank {
protected:
    // Opens the menus on the way as the user does, then clicks the item.
    static void Waehle(mdiQIRV& w, std::initializer_list<const char*> menues, const char* item) {
        for (const char* m : menues) emit w.Untermenue(m)->aboutToShow();
        QAction* a = w.Menu(item);
        ASSERT_TRUE(a->isEnabled()) << item;
        a->trigger();
    }
    static void SeriesWieKurve(const chart2d::Reihe& r, const KurvenErgebnis& e) {
        const int n = static_cast<int>(e.Punkte[0].x);
        ASSERT_GT(n, 100);
        ASSERT_EQ(r.Punktzahl(), n);
        for (int i = 1; i <= n; ++i) {
            ASSERT_EQ(r.X(i), e.Punkte[static_cast<size_t>(i)].x) << i;
            ASSERT_EQ(r.Y(i), e.Punkte[static_cast<size_t>(i)].y) << i;
        }
    }
};

// x min, x max, y min, y max typed over the coordinate page's fields, then OK.
void TippeKoordinaten(frmQGraph2D_Gestaltung& d, const std::array<const char*, 4>& werte) {
    for (int i = 1; i <= 4; ++i) {
        QLineEdit* f = d.coord[static_cast<size_t>(i)];
        f->selectAll();
        QTest::keyClick(f, Qt::Key_Delete);
        QTest::keyClicks(f, werte[static_cast<size_t>(i) - 1]);
    }
    QTest::mouseClick(d.cmdCoord_OK, Qt::LeftButton);
}

// The polytrope from 10000 to 30000 kPa at 650 K (n 1.2, kappa 1.3) typed
// into the open process-line dialog and drawn.
void PolytropeGezeichnet() {
    auto& poly = frmInputProzessLinien::Instance();
    QTest::mouseClick(poly.optTp[1], Qt::LeftButton);
    for (auto [i, t] : {std::pair{0, "650"}, {1, "10000"}, {3, "30000"}, {4, "1.2"}})
        ui::SetText(poly.par[i], QString::fromUtf8(t));
    poly.cmbKappa->setEditText(QStringLiteral("1.3"));
    QTest::mouseClick(poly.cmdDrawPL, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(Diagramm2DDurchlauf, IsothermOfWaterWithPengRobinson) {
    auto& w = mdiQIRV::Instance();
    w.resize(1600, 1000);
    w.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w, test::Frist(5000)));

    // Sample database, water, Peng-Robinson.
    svc.fileDialog.answers.push_back({false, (fs::path(Prog.ProgrammVerzeichnis) / "QIRV.Q07").string(), 1});
    Waehle(w, {"mnuData"}, "mnuData_OpenBank(0)");
    test::StoffTippen("wasser");
    ASSERT_EQ(AktStoff.StoffName, "Wasser");
    auto& modelle = frmQModell::Instance();
    ui::SetListIndex(modelle.EOSKombi, modelle.EOSKombi->findText("CEOS Peng / Robinson"));
    ui::Press(modelle.cmdOKModell);
    ASSERT_EQ(Modell.EOSTyp, 6);
    frmQModell::UnloadDefault();

    // The 2D menu's p-v isotherm: the window and the parameter box open.
    Waehle(w, {"mnu2D", "mnuGraf(1)"}, "mnuGraf_sub_cut(1)");
    ASSERT_TRUE(frmQGraph2D::Loaded());
    ASSERT_TRUE(frmTpVSInputBox::Loaded());
    auto& g = frmQGraph2D::Instance();
    EXPECT_EQ(g.Caption().toStdString(), " 2D-Diagramm, Wasser");
    EXPECT_EQ(Graph2D.AnzahlKurven, 0);

    // Enter takes the proposed temperature and draws.
    auto& box = frmTpVSInputBox::Instance();
    box.rText->setFocus();
    QTest::keyClick(box.rText, Qt::Key_Return);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(frmTpVSInputBox::Loaded());
    ASSERT_EQ(Graph2D.AnzahlKurven, 1);
    const KurvenErgebnis isotherme = CalcCurve(Diagramm2D, Vorgabe.VorgabeT, Vorgabe.Vorgabep, Vorgabe.Vorgabev);
    EXPECT_EQ(isotherme.Status, KurveNormal);
    SeriesWieKurve(g.Chart().Reihe(1, 1), isotherme);
    // The box proposed the critical temperature, 647.096 K.
    EXPECT_EQ(g.Chart().Reihe(1, 1).Legendentext, "K.1  p-V-Schnitt, T = 647.1 K , CEOS Peng / Robinson ");
    EXPECT_EQ(g.Text("StatusBar2"),
              "   K.1   p-V-Schnitt (isotherm),  CEOS Peng / Robinson (entsprechend Einstellung \"Modelle/EOS\")");
    EXPECT_TRUE(svc.msg.shown.empty()) << svc.msg.shown[0].text;

    // The picture.
    w.MDIArea->setActiveSubWindow(g.SubWindow());
    QCoreApplication::processEvents();
    const fs::path ordner = fs::path(QIRV_PROGRAM_DIR).parent_path() / "bildschirmfotos";
    fs::create_directories(ordner);
    ASSERT_TRUE(w.grab().save(QString::fromStdString((ordner / "diagramm2d.png").string())));

    // Esc: the main window comes forward, the diagram stays.
    QTest::keyClick(g.Chart2D1, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(frmQGraph2D::Loaded());
    EXPECT_EQ(w.MDIArea->activeSubWindow(), frmPhantom::Instance().SubWindow());
    EXPECT_TRUE(g.Visible());
    EXPECT_EQ(Graph2D.AnzahlKurven, 1);

    // Another diagram of other axes, refused: the next draw is this diagram's.
    Option.KurvenMischen = true;
    svc.msg.answers.push_back(platform::vbNo);
    Waehle(w, {"mnu2D", "mnuGraf(1)"}, "mnuGraf_sub_cut(5)");
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].title, "Warnung");
    ASSERT_TRUE(frmQGraph2D::Loaded());
    EXPECT_EQ(Diagramm2D.DiagrammTyp, 1);
    EXPECT_EQ(Diagramm2D.KurvenArt, 1);
    ui::Press(frmQGraph2D::Instance().cmdDraw);
    ASSERT_EQ(Graph2D.AnzahlKurven, 2);
    SeriesWieKurve(g.Chart().Reihe(1, 2), isotherme);
}

// The p-T diagram of water from the 2D menu, its range typed into the design
// dialog's coordinates page: the dialog closes, the axes and the default
// ranges take it, and the next isochore is drawn in it.
TEST_F(Diagramm2DDurchlauf, CoordinateRangeOfThePTDiagram) {
    ASSERT_NO_FATAL_FAILURE(WasserMitPengRobinson());
    ASSERT_EQ(Modell.EOSTyp, 6);
    auto& w = mdiQIRV::Instance();
    Waehle(w, {"mnu2D", "mnuGraf(1)"}, "mnuGraf_sub_cut(8)");
    ASSERT_TRUE(frmQGraph2D::Loaded());
    ASSERT_EQ(Diagramm2D.DiagrammTyp, 5);
    ASSERT_TRUE(frmQGraph2D_Gestaltung::Loaded()) << "loaded hidden with the window";
    // Closing the dialog by its close box hides it and unloads the parameter box.
    ASSERT_TRUE(frmTpVSInputBox::Loaded());
    Gestaltung2D().FormGST_Show(1);
    frmQGraph2D_Gestaltung::Instance().close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(frmTpVSInputBox::Loaded());
    ASSERT_TRUE(frmQGraph2D_Gestaltung::Loaded());
    EXPECT_FALSE(frmQGraph2D_Gestaltung::Instance().Visible());
    const float pMin = Diagramm.BereichsVorgabe.pMin;

    auto& g = frmQGraph2D::Instance();
    QAction* koordinaten = g.Menue("mnuCoord");
    ASSERT_TRUE(koordinaten->isEnabled());
    koordinaten->trigger();
    auto& d = frmQGraph2D_Gestaltung::Instance();
    ASSERT_TRUE(d.Visible());
    TippeKoordinaten(d, {"300", "600", "0", "8000"});
    EXPECT_FALSE(d.Visible());
    EXPECT_TRUE(svc.msg.shown.empty()) << svc.msg.shown[0].text;
    EXPECT_EQ(Diagramm2D.AktBereich, (Achsenbereich{300, 0, 600, 8000}));
    EXPECT_EQ(g.Chart().Achse("X").Max, 600);
    EXPECT_EQ(g.Chart().Achse("Y").Max, 8000);
    const Bereichsvorgaben& v = Diagramm.BereichsVorgabe;
    EXPECT_EQ(std::tuple(v.TMin, v.TMax, v.pMax, v.pMin), std::tuple(300.f, 600.f, 8000.f, pMin));

    ui::Press(g.cmdDraw);
    ASSERT_EQ(Graph2D.AnzahlKurven, 1);
    const KurvenErgebnis isochore = CalcCurve(Diagramm2D, Vorgabe.VorgabeT, Vorgabe.Vorgabep, Vorgabe.Vorgabev);
    SeriesWieKurve(g.Chart().Reihe(1, 1), isochore);
    const chart2d::Reihe& r = g.Chart().Reihe(1, 1);
    for (int i = 1; i <= r.Punktzahl(); ++i) ASSERT_TRUE(r.X(i) >= 299.99 && r.X(i) <= 600.01) << r.X(i);
}

// Reduced units chosen in the options for water, then chlorine chosen: the
// first 2D diagram of the new substance opens with its axes at 1.1 T(cr) and
// 1.5 p(cr), that is 1.1 and 1.5 in reduced units.
TEST_F(Diagramm2DDurchlauf, TheFirstDiagramOfANewSubstanceInReducedUnits) {
    ASSERT_NO_FATAL_FAILURE(WasserMitPengRobinson());
    auto& w = mdiQIRV::Instance();
    // The options are modal: a timer answers them once they are up.
    auto* zeitgeber = new QTimer;
    zeitgeber->setInterval(5);
    QObject::connect(zeitgeber, &QTimer::timeout, [zeitgeber] {
        auto* f = qobject_cast<frmQOptions*>(QApplication::activeModalWidget());
        if (!f) return;
        zeitgeber->stop();
        zeitgeber->deleteLater();
        ui::SetChecked(f->chkReduziert, true);
        ui::Press(f->cmdOK);
    });
    zeitgeber->start();
    Waehle(w, {}, "mnuOptions");
    ASSERT_EQ(Einheit.EinheitenModus, 2);

    Waehle(w, {}, "mnuStoffwahl");
    test::StoffTippen("chlor");
    ASSERT_EQ(AktStoff.StoffName, "Chlor");
    ASSERT_GT(AktStoff.pkrit, 1000);

    Waehle(w, {"mnu2D", "mnuGraf(1)"}, "mnuGraf_sub_cut(8)");
    ASSERT_TRUE(frmQGraph2D::Loaded());
    ASSERT_EQ(Diagramm2D.DiagrammTyp, 5);
    EXPECT_TRUE(svc.msg.shown.empty()) << svc.msg.shown[0].text;
    chart2d::Modell& c = frmQGraph2D::Instance().Chart();
    EXPECT_NEAR(c.Achse("X").Max, 1.1, 1e-5);
    EXPECT_NEAR(c.Achse("Y").Max, 1.5, 1e-5);
    EXPECT_NEAR(Diagramm2D.AktBereich.ymax, 1.5, 1e-5);
}

// Ethane's entropy isobar opens on the same temperature range whichever way
// ethane became current: chosen in the substance choice, or brought back by
// "letzte Sitzung laden" while water was current. The range reaches from
// 5 K below ethane's triple point to 1.1 T(cr), so that the 1000 kPa isobar's
// phase change (244 K) is in view.
TEST_F(Diagramm2DDurchlauf, EthaneEntropyIsobarOpensOnItsOwnRangeAfterTheLastSession) {
    auto& w = mdiQIRV::Instance();
    const auto PengRobinson = [] {
        auto& modelle = frmQModell::Instance();
        ui::SetListIndex(modelle.EOSKombi, modelle.EOSKombi->findText("CEOS Peng / Robinson"));
        ui::Press(modelle.cmdOKModell);
        frmQModell::UnloadDefault();
    };
    // The x range of the entropy isobar as the window opens it.
    const auto Entropie = [&w] {
        Waehle(w, {"mnu2D", "mnuGraf(4)"}, "mnuGraf_sub_FuT(6)");
        const chart2d::Achse& x = frmQGraph2D::Instance().Chart().Achse("X");
        const std::pair<double, double> bereich{x.Min, x.Max};
        frmTpVSInputBox::UnloadDefault();
        frmQGraph2D::UnloadDefault();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return bereich;
    };

    ASSERT_NO_FATAL_FAILURE(StoffGewaehlt("ethan"));
    ASSERT_EQ(AktStoff.StoffName, "Ethan");
    PengRobinson();
    const double Ttr = AktStoff.Ttripel, Tc = AktStoff.Tkrit;
    ASSERT_GT(Ttr, 80);
    ASSERT_LT(Ttr, 240);
    const std::pair<double, double> erwartet{static_cast<float>(Ttr - 5), static_cast<float>(1.1 * Tc)};
    EXPECT_EQ(Entropie(), erwartet) << "after the substance choice";
    ASSERT_TRUE(SchreibeProjekt(LetzteSitzungDatei));

    ASSERT_NO_FATAL_FAILURE(WasserGewaehlt());
    PengRobinson();
    ASSERT_GT(Entropie().first, 260) << "water's own range";

    {
        test::ProjektStatusSchliesser status;
        Waehle(w, {"mnuData"}, "mnuData_LoadLastSession");
    }
    ASSERT_EQ(AktStoff.StoffName, "Ethan");
    frmQModell::UnloadDefault();
    EXPECT_EQ(Entropie(), erwartet) << "after \"letzte Sitzung laden\"";

    // The 1000 kPa isobar reaches below its phase change at 244 K.
    Waehle(w, {"mnu2D", "mnuGraf(4)"}, "mnuGraf_sub_FuT(6)");
    auto& box = frmTpVSInputBox::Instance();
    box.rText->selectAll();
    QTest::keyClicks(box.rText, "1000");
    QTest::keyClick(box.rText, Qt::Key_Return);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(Graph2D.AnzahlKurven, 1);
    auto& g = frmQGraph2D::Instance();
    const chart2d::Reihe& isobare = g.Chart().Reihe(1, 1);
    ASSERT_GT(isobare.Punktzahl(), 10);
    EXPECT_LT(isobare.X(1), 200);
    EXPECT_GT(isobare.X(isobare.Punktzahl()), 300);
    EXPECT_TRUE(svc.msg.shown.empty()) << svc.msg.shown[0].text;
    w.MDIArea->setActiveSubWindow(g.SubWindow());
    const fs::path ordner = fs::path(QIRV_PROGRAM_DIR).parent_path() / "bildschirmfotos";
    fs::create_directories(ordner);
    for (QSize groesse : {QSize(1600, 1000), QSize(1280, 800)}) {
        w.resize(groesse);
        QCoreApplication::processEvents();
        const std::string name = "entropie_ethan_" + std::to_string(groesse.width()) + "x" +
                                 std::to_string(groesse.height()) + ".png";
        ASSERT_TRUE(w.grab().save(QString::fromStdString((ordner / name).string())));
    }
}

// Zoomed far into the two-phase line of the isotherm just below Tc: every
// volume step of the window lies between the saturation volumes, so the curve
// is the line between its two saturation points, both outside, across the
// window. It is drawn without an out-of-window warning.
TEST_F(Diagramm2DDurchlauf, ALineAcrossAZoomedWindowIsDrawnWithoutAWarning) {
    ASSERT_NO_FATAL_FAILURE(WasserIsotherme());
    auto& g = frmQGraph2D::Instance();
    g.Menue("mnuCoord")->trigger();
    auto& d = frmQGraph2D_Gestaltung::Instance();
    TippeKoordinaten(d, {"0.073", "0.0768", "21980", "22150"});
    ASSERT_TRUE(svc.msg.shown.empty()) << svc.msg.shown[0].text;

    QTest::mouseClick(g.cmdZInput, Qt::LeftButton);
    ASSERT_TRUE(frmTpVSInputBox::Loaded());
    auto& box = frmTpVSInputBox::Instance();
    box.rText->selectAll();
    QTest::keyClicks(box.rText, "647.05");
    QTest::keyClick(box.rText, Qt::Key_Return);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(svc.msg.shown.empty()) << svc.msg.shown[0].text;
    ASSERT_EQ(Graph2D.AnzahlKurven, 2);
    const chart2d::Reihe& r = g.Chart().Reihe(1, 2);
    ASSERT_EQ(r.Punktzahl(), 2);
    EXPECT_LT(r.X(1), 0.073);
    EXPECT_GT(r.X(2), 0.0768);
    EXPECT_EQ(r.Y(1), r.Y(2));
    EXPECT_NEAR(r.Y(1), 22052, 1);
}

// The 2D window's process-line menu: an isobar over T from the dialog, then a
// polytrope from the stand-in program; each a new curve of the diagram, which
// keeps its own code and presets.
TEST_F(Diagramm2DDurchlauf, ProcessLinesIntoTheIsothermDiagram) {
    ASSERT_NO_FATAL_FAILURE(WasserIsotherme());
    auto& g = frmQGraph2D::Instance();
    const float T = Vorgabe.VorgabeT, p = Vorgabe.Vorgabep;

    g.Menue("mnuAddProcessLine(2)")->trigger();
    ASSERT_TRUE(frmInputProzessLinien::Loaded());
    auto& d = frmInputProzessLinien::Instance();
    EXPECT_EQ(d.Caption().toStdString(), "Einfügen Isobare");
    for (auto [i, t] : {std::pair{0, "600"}, {1, "20000"}, {2, "700"}}) ui::SetText(d.par[i], QString::fromUtf8(t));
    QTest::mouseClick(d.cmdDrawPL, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(svc.msg.shown.empty()) << svc.msg.shown[0].text;
    EXPECT_FALSE(frmInputProzessLinien::Loaded());
    ASSERT_EQ(Graph2D.AnzahlKurven, 2);
    const chart2d::Reihe& isobare = g.Chart().Reihe(1, 2);
    ASSERT_GT(isobare.Punktzahl(), 10);
    for (int i = 1; i <= isobare.Punktzahl(); ++i) ASSERT_FLOAT_EQ(isobare.Y(i), 20000) << i;
    EXPECT_EQ(Diagramm2D.DiagrammTyp, 1);
    EXPECT_EQ(Vorgabe.VorgabeT, T);
    EXPECT_EQ(Vorgabe.Vorgabep, p);

    test::InstalliereStandin("kompra_1", KompraProgramm, "kompra_modus.txt", "ok");
    platform::PosixProcessService prozesse;
    platform::Svc().process = &prozesse;
    g.Menue("mnuAddProcessLine(6)")->trigger();
    PolytropeGezeichnet();
    EXPECT_TRUE(svc.msg.shown.empty()) << svc.msg.shown[0].text;
    ASSERT_EQ(Graph2D.AnzahlKurven, 3);
    const chart2d::Reihe& polytrope = g.Chart().Reihe(1, 3);
    EXPECT_EQ(polytrope.Punktzahl(), Option.KurvenPunktZahl / 3);
    EXPECT_FLOAT_EQ(polytrope.Y(1), 10000);
    EXPECT_FLOAT_EQ(polytrope.Y(polytrope.Punktzahl()), 30000);
    EXPECT_EQ(polytrope.Legendentext, "K.3   Polytrope");
    EXPECT_FALSE(frmInputProzessLinien::Loaded());

    mdiQIRV::Instance().MDIArea->setActiveSubWindow(g.SubWindow());
    QCoreApplication::processEvents();
    const fs::path ordner = fs::path(QIRV_PROGRAM_DIR).parent_path() / "bildschirmfotos";
    fs::create_directories(ordner);
    ASSERT_TRUE(mdiQIRV::Instance().grab().save(QString::fromStdString((ordner / "prozesslinien2d.png").string())));
}

// A polytrope in the legend of the picture: the process-line menu's
// "Prozesslinie polytrop" opens its dialog; the diagram's own curve drawn
// meanwhile counts as that process line, and the polytrope the stand-in
// program computes is the next curve. Each legend row carries the curve's tag
// and the polytrope's name.
TEST_F(Diagramm2DDurchlauf, APolytropeIsNamedInTheLegendWithItsTag) {
    ASSERT_NO_FATAL_FAILURE(WasserIsotherme());
    auto& g = frmQGraph2D::Instance();
    test::InstalliereStandin("kompra_1", KompraProgramm, "kompra_modus.txt", "ok");
    platform::PosixProcessService prozesse;
    platform::Svc().process = &prozesse;

    emit g.Untermenue("mnuInsert")->aboutToShow();
    g.Menue("mnuAddProcessLine(6)")->trigger();
    ASSERT_TRUE(frmInputProzessLinien::Loaded());
    QTest::mouseClick(g.cmdDraw, Qt::LeftButton);
    EXPECT_TRUE(svc.msg.shown.empty()) << svc.msg.shown[0].text;
    ASSERT_EQ(Graph2D.AnzahlKurven, 2);

    PolytropeGezeichnet();
    EXPECT_TRUE(svc.msg.shown.empty()) << svc.msg.shown[0].text;
    ASSERT_EQ(Graph2D.AnzahlKurven, 3);
    ASSERT_GT(g.Chart().Reihe(1, 3).Punktzahl(), 10) << "the stand-in's line";

    QCoreApplication::processEvents();
    const chart2d::Aufteilung a = g.Chart().Aufteilung();
    ASSERT_EQ(a.Legendenzeilen.size(), 3u);
    EXPECT_EQ(a.Legendenzeilen[1].Reihe, 2);
    EXPECT_EQ(a.Legendenzeilen[1].Zeilen, std::vector<std::string>{"K.2 Prozesslinie Polytrope "});
    EXPECT_EQ(a.Legendenzeilen[2].Reihe, 3);
    EXPECT_EQ(a.Legendenzeilen[2].Zeilen, std::vector<std::string>{"K.3   Polytrope"});
}

// The isotherm put out through the picture menu as PNG and SVG and printed
// into a PDF, and exported from the curve page as an X-Y file
// (build/bildschirmfotos/diagramm2d_bild.png is the PNG written).
TEST_F(Diagramm2DDurchlauf, IsothermAsPictureFilesPrintoutAndXYFile) {
    ASSERT_NO_FATAL_FAILURE(WasserIsotherme());
    auto& g = frmQGraph2D::Instance();
    auto& d = frmQGraph2D_Gestaltung::Instance();
    const fs::path ordner = fs::path(QIRV_PROGRAM_DIR).parent_path() / "bildschirmfotos";
    fs::create_directories(ordner);
    const fs::path png = ordner / "diagramm2d_bild.png", svg = fs::path(Prog.ProgrammVerzeichnis) / "bild.svg";
    for (const auto& [eintrag, datei] : {std::pair{"PNG-Bild (.PNG)", png}, {"SVG-Vektorgrafik (.SVG)", svg}}) {
        fs::remove(datei);
        emit g.Untermenue("mnuBildsenden")->aboutToShow();
        g.Menue("mnuBild(2)")->trigger();
        auto* liste = qobject_cast<QComboBox*>(d.Steuerelement("cmbGraphFormat"));
        liste->setCurrentIndex(liste->findText(QString::fromUtf8(eintrag)));
        svc.fileDialog.answers.push_back({false, datei.string(), 1});
        QTest::mouseClick(qobject_cast<QAbstractButton*>(d.Steuerelement("cmdPrint")), Qt::LeftButton);
        EXPECT_TRUE(fs::exists(datei)) << eintrag;
    }
    EXPECT_EQ(QImage(QString::fromStdString(png.string())).size(), g.Chart2D1->size());
    EXPECT_NE(test::ReadFile(svg).find("<svg"), std::string::npos);

    g.Menue("mnuBild(3)")->trigger();
    platform::PrintDialogResult pdf;
    pdf.cancelled = false;
    pdf.pdfFile = (fs::path(Prog.ProgrammVerzeichnis) / "druck.pdf").string();
    svc.printDialog.answers.push_back(pdf);
    QTest::mouseClick(qobject_cast<QAbstractButton*>(d.Steuerelement("cmdPrint")), Qt::LeftButton);
    EXPECT_EQ(test::ReadFile(pdf.pdfFile).substr(0, 4), "%PDF");

    g.Menue("mnuKurvenDesign")->trigger();
    const fs::path xy = fs::path(Prog.ProgrammVerzeichnis) / "isotherme.XY";
    svc.fileDialog.answers.push_back({false, xy.string(), 1});
    QTest::mouseClick(qobject_cast<QAbstractButton*>(d.Steuerelement("cmdSaveCurveAsXY")), Qt::LeftButton);
    const std::vector<std::string> zeilen = test::CrLfZeilen(test::ReadFile(xy));
    ASSERT_EQ(static_cast<int>(zeilen.size()), g.Chart().Reihe(1, 1).Punktzahl() + 1);
    const float x = static_cast<float>(g.Chart().Reihe(1, 1).X(1)), y = static_cast<float>(g.Chart().Reihe(1, 1).Y(1));
    EXPECT_EQ(zeilen[1], XYZahlText(x) + ";" + XYZahlText(y));
    EXPECT_TRUE(svc.msg.shown.empty()) << svc.msg.shown[0].text;
}

}  // namespace
}  // namespace qirv

namespace qirv {
namespace {

// Pixels of the chart picture near the colour `farbe` (0x00BBGGRR); thin
// lines are drawn smoothed, so a tolerance takes their edges in.
int Pixel(const QImage& bild, uint32_t farbe, int toleranz = 0) {
    const int r = static_cast<int>(farbe & 0xFF), g = static_cast<int>(farbe >> 8 & 0xFF),
              b = static_cast<int>(farbe >> 16 & 0xFF);
    int n = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) {
            const QRgb p = bild.pixel(x, y);
            n += std::abs(qRed(p) - r) <= toleranz && std::abs(qGreen(p) - g) <= toleranz &&
                 std::abs(qBlue(p) - b) <= toleranz;
        }
    return n;
}

// The design dialog on a drawn isotherm and a handed-over point set: the
// standard look, a red dotted curve, stars, a framed two-line header and a
// horizontal legend; then the black sheet (bildschirmfotos/gestaltung2d_durchlauf*.png).
TEST_F(Diagramm2DDurchlauf, DesignDialogOnAnIsothermAndAPointSet) {
    ASSERT_NO_FATAL_FAILURE(WasserIsotherme());
    auto& w = mdiQIRV::Instance();
    auto& g = frmQGraph2D::Instance();
    const auto& a = g.Chart().Achse("X");
    const auto& o = g.Chart().Achse("Y");
    XYPunkte p(6);
    p[0] = {5, 0, 0, 0};
    for (int i = 1; i <= 5; ++i)
        p[static_cast<size_t>(i)] = {static_cast<float>(a.Min + (a.Max - a.Min) * i / 6),
                                     static_cast<float>(o.Min + (o.Max - o.Min) * i / 7), 0, 0};
    Uebergabe.UebergabePunkte = p;
    Fenster2D().ExternPunkteDruecken();
    ASSERT_EQ(Graph2D.AnzahlPunktsaetze, 1);

    auto& d = frmQGraph2D_Gestaltung::Instance();
    const auto knopf = [&d](const std::string& n) { return qobject_cast<QAbstractButton*>(d.Steuerelement(n)); };
    Gestaltung2D().FormGST_Show(1);
    knopf("cmdPlotAreaColGrey")->click();
    Gestaltung2D().FormGST_Show(2);
    qobject_cast<QComboBox*>(d.Steuerelement("cmbKStil(1)"))->setCurrentIndex(2);
    svc.colorDialog.answers = {platform::RGB(255, 0, 0)};
    knopf("cmdKurvenFarbe(1)")->click();
    Gestaltung2D().FormGST_Show(3);
    qobject_cast<QComboBox*>(d.Steuerelement("cmbPunktStil(1)"))->setCurrentIndex(4);
    mnuTextDesign_Click(g, 1);
    qobject_cast<QPlainTextEdit*>(d.Steuerelement("schrift"))->setPlainText("Wasser\nIsotherme");
    knopf("chkTextFrame")->click();
    Gestaltung2D().FormGST_Show(1);
    knopf("optLegOrient(0)")->click();
    Gestaltung2D().FormGST_Hide(true);
    QCoreApplication::processEvents();

    const chart2d::Modell& m = g.Chart();
    EXPECT_EQ(m.Zeichenflaeche().Hintergrund, platform::RGB(251, 251, 251));
    EXPECT_EQ(m.Reihe(1, 1).Linie.Muster, chart2d::LiniePunktiert);
    EXPECT_EQ(m.Reihe(1, 1).Linie.Farbe, platform::RGB(255, 0, 0));
    EXPECT_EQ(m.Reihe(2, 1).Symbol.Form, chart2d::Stern);
    EXPECT_EQ(m.Kopf().Text, "Wasser\rIsotherme");
    EXPECT_EQ(m.Kopf().Rahmen, chart2d::RahmenNormal);
    const chart2d::Aufteilung auf = m.Aufteilung();
    EXPECT_EQ(auf.KopfZeilen.size(), 2u);
    EXPECT_EQ(m.Legende().Ausrichtung, chart2d::LegendeWaagrecht);
    ASSERT_TRUE(auf.Legende);
    EXPECT_GT(auf.Legende->Breite, auf.Legende->Hoehe);
    const QImage bild = g.Chart2D1->Bild();
    EXPECT_GT(Pixel(bild, platform::RGB(251, 251, 251)), bild.width() * bild.height() / 10) << "grey plot area";
    EXPECT_GT(Pixel(bild, platform::RGB(255, 0, 0), 90), 50) << "the red curve";
    EXPECT_GT(Pixel(bild, m.Reihe(2, 1).Symbol.Farbe, 60), 20) << "the stars";
    w.MDIArea->setActiveSubWindow(g.SubWindow());
    QCoreApplication::processEvents();
    const fs::path ordner = fs::path(QIRV_PROGRAM_DIR).parent_path() / "bildschirmfotos";
    fs::create_directories(ordner);
    ASSERT_TRUE(w.grab().save(QString::fromStdString((ordner / "gestaltung2d_durchlauf.png").string())));

    Gestaltung2D().FormGST_Show(1);
    knopf("cmdFullBlack")->click();
    Gestaltung2D().FormGST_Hide(true);
    QCoreApplication::processEvents();
    const QImage schwarz = g.Chart2D1->Bild();
    EXPECT_GT(Pixel(schwarz, 0), schwarz.width() * schwarz.height() / 2);
    EXPECT_GT(Pixel(schwarz, platform::RGB(255, 0, 0), 90), 50) << "the curve keeps its colour";
    ASSERT_TRUE(w.grab().save(QString::fromStdString((ordner / "gestaltung2d_durchlauf_schwarz.png").string())));
}

}  // namespace
}  // namespace qirv
