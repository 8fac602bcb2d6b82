// The calculation, diagram and options menus on the main window: attached to
// the table's items, opening and clicking run them, and their captions, check
// marks and enabled states show on the window's own menu items.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/diagrammmenue.h"
#include "app/hauptmenue.h"
#include "app/menutabellen.h"
#include "app/ui/frmqoptions.h"
#include "app/ui/mdiqirv.h"
#include "calcsetup/eingabe.h"
#include "calcsetup/propan_fixture.h"
#include "calcsetup/ui/frmcalcin.h"
#include "calcsetup/ui/frmparinput.h"
#include "core/state.h"
#include "data/ui/frmqtextedit.h"
#include "platform/forms.h"
#include "platform/mainwindow.h"
#include "platform/scripted.h"
#include "session/fensterpos.h"
#include "session/kurvendienste.h"
#include "session/programm.h"
#include "support/dienste_fake.h"
#include "support/test_env.h"

namespace qirv {
namespace {

using Liste = std::vector<std::string>;

// Fixture for the menus on a main window that is really on screen, with propane as the substance
// and the calculation menus enabled. The calculation and curve services are replaced by recorders,
// so a test reads from their event lists what a menu item set off.
class Menues : public ::testing::Test {
protected:
    void SetUp() override {
        programmEnde = mdiQIRV::ProgrammEnde;
        // The exit still runs when TearDown unloads the main window; an empty function keeps it
        // from ending the test process.
        mdiQIRV::ProgrammEnde = [] {};
        auto& w = mdiQIRV::Instance();
        w.Show();
        // The mouse clicks need a window that is laid out and exposed. A failed ASSERT in SetUp
        // makes GoogleTest skip the test body.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w, test::Frist(5000)));
        test::SetzePropan();
        // What the model window enables once models are chosen.
        for (const char* name : {"mnuCalcMain", "mnu2D", "mnu3D", "mnuOptions"}) w.SetEnabled(name, true);
    }
    void TearDown() override {
        // The dialogs are unloaded whether or not the test opened them, so that none stays loaded
        // for the next test.
        frmCalcIn::UnloadDefault();
        frmParinput::UnloadDefault();
        frmQOptions::UnloadDefault();
        mdiQIRV::UnloadDefault();
        frmQTextEdit::UnloadDefault();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        mdiQIRV::ProgrammEnde = programmEnde;
    }
    static mdiQIRV& W() { return mdiQIRV::Instance(); }

    // Pulls a menu of the menu bar down with the mouse.
    static QMenu* OeffneMenue(const char* menue) {
        QMenu* m = W().Untermenue(menue);
        QMenuBar* leiste = W().Rahmen->menuBar();
        // The click goes to the middle of the menu's title in the bar. Opened this way, Qt itself
        // emits aboutToShow, which other tests here emit by hand.
        QTest::mouseClick(leiste, Qt::LeftButton, {}, leiste->actionGeometry(m->menuAction()).center());
        EXPECT_TRUE(QTest::qWaitFor([m] { return m->isVisible(); }, test::Frist(5000)));
        return m;
    }
    // ... and clicks one of its items.
    static void KlickeImMenue(const char* menue, const char* punkt) {
        // The menu has to be open first: the item's rectangle is taken from the pop-up, and the
        // click is sent to that pop-up.
        QMenu* m = OeffneMenue(menue);
        QTest::mouseClick(m, Qt::LeftButton, {}, m->actionGeometry(W().Menu(punkt)).center());
        QCoreApplication::processEvents();
    }

    platform::ScriptedServices svc;
    // The recorders are members and so start empty in each test; that is why whole event lists can
    // be compared.
    test::ZustandsDiensteAufnahme zustand;
    test::KurvenDiensteAufnahme kurven;
    std::function<void()> programmEnde;
};

// (The diagram items wait for their windows: tests/app/ui/anbindung_test.cpp.)
TEST_F(Menues, EveryItemOfTheCalculationAndOptionsMenusHasItsHandler) {
    std::set<std::string> ohneHandler;
    const auto zeilen = HauptMenue();
    for (size_t i = 0; i < zeilen.size(); ++i) {
        const std::string name = zeilen[i].Name;
        // A row heads a submenu when the row after it lies on a deeper level, for example level 1
        // followed by level 2. Such a row opens its submenu and needs no handler of its own.
        const bool untermenue = i + 1 < zeilen.size() && zeilen[i + 1].Ebene > zeilen[i].Ebene;
        // A search with rfind from position 0 tests for the prefix, so the submenus named
        // "mnuCalc_sub_..." are included.
        const bool meins = name.rfind("mnuCalc", 0) == 0 || name == "mnuOptions";
        if (!meins || untermenue || std::string(zeilen[i].Caption) == "-" || (zeilen[i].Flags & kVerborgen)) continue;
        // With the state set to enabled, a visible item that still shows as disabled is one
        // without a handler.
        W().SetEnabled(name, true);
        if (!W().Menu(name)->isEnabled()) ohneHandler.insert(name);
    }
    // The message is evaluated only when the expectation fails, so begin() is not dereferenced on
    // an empty set.
    EXPECT_TRUE(ohneHandler.empty()) << *ohneHandler.begin();
}

TEST_F(Menues, TheStoreKnowsTheHiddenItemsOfTheTable) {
    std::set<std::string> tabelle, speicher;
    for (const MenuZeile& z : HauptMenue())
        if (z.Flags & kVerborgen) tabelle.insert(z.Name);
    for (auto p = platform::MainWindowStore::kDesignHidden; *p; ++p) speicher.insert(*p);
    // Equality catches both directions: an item hidden in the table but not in the store, and a
    // name in the store that the table does not hide.
    EXPECT_EQ(tabelle, speicher);
}

TEST_F(Menues, OpeningTheCalculationMenuAndClickingAnItemStartsTheCalculation) {
    test::SetzePropan(12);
    KlickeImMenue("mnuCalcMain", "mnuCalc(0)");
    EXPECT_EQ(W().Menu("mnuCalc(18)")->text().toStdString(), "T => Virialkoeffizienten B");
    EXPECT_EQ(Modell.BerechnungsModus, 1);
    EXPECT_EQ(zustand.ereignisse, Liste{"Zeigen"});
    ASSERT_TRUE(frmParinput::Loaded());
    EXPECT_TRUE(frmParinput::Instance().Visible());
    EXPECT_EQ(Eingabe.EingabeArt, 101);
}

TEST_F(Menues, TheEquilibriumItemOpensTheGlobalPartialDialog) {
    W().Menu("mnuCalc(5)")->trigger();
    // The mode does not follow from the item's index by a fixed step: item 0 gives mode 1, item 5
    // gives mode 4.
    EXPECT_EQ(Modell.BerechnungsModus, 4);
    ASSERT_TRUE(frmCalcIn::Loaded());
    EXPECT_TRUE(frmCalcIn::Instance().Visible());
    // Asks Loaded() first, so that the check does not itself create the dialog through Instance().
    EXPECT_FALSE(frmParinput::Loaded() && frmParinput::Instance().Visible());
    EXPECT_TRUE(zustand.ereignisse.empty());
}

TEST_F(Menues, TheThermodynamicFunctionsGiveTheInputDialogTheFocus) {
    W().Menu("mnuCalc(11)")->trigger();
    ASSERT_TRUE(frmParinput::Loaded());
    QWidget* eingabe = frmParinput::Instance().Frame()->window();
    // Window activation arrives asynchronously from the window system, so the test waits for it
    // instead of checking once.
    EXPECT_TRUE(QTest::qWaitFor([eingabe] { return QApplication::activeWindow() == eingabe; }, test::Frist(5000)));
    EXPECT_EQ(Eingabe.EingabeArt, 108);
}

TEST_F(Menues, TheDatabaseSubmenuEnablesItsItemsWhenItOpens) {
    AktStoff.dhLVGl.Tmin = 90;
    AktStoff.ParWAG = {{}, 150, 369};
    // Emitting the signal runs the opening handler without putting a pop-up on the screen.
    emit W().Untermenue("mnuCalc(20)")->aboutToShow();
    EXPECT_FALSE(W().Menu("mnuCalc_sub_database(1)")->isEnabled());
    EXPECT_TRUE(W().Menu("mnuCalc_sub_database(3)")->isEnabled());
    // The nested submenu sets its items' states when it opens itself, so it needs a signal of its
    // own.
    emit W().Untermenue("mnuCalc_sub_database(0)")->aboutToShow();
    EXPECT_FALSE(W().Menu("mnuCalc_sub_sub_database(0)")->isEnabled());
    EXPECT_TRUE(W().Menu("mnuCalc_sub_sub_database(1)")->isEnabled());
    W().Menu("mnuCalc_sub_sub_database(1)")->trigger();
    EXPECT_EQ(Modell.BerechnungsModus, 20);
}

// The 2D items are attached once their window exists; until then the tests
// run the procedures the items will call.
TEST_F(Menues, A2DItemChecksItselfInItsSubmenuOnlyAndCallsTheDispatcher) {
    Diagramm2D.DiagrammCode = "Tv";
    QMenu* m = OeffneMenue("mnu2D");
    // Closes the pop-up again; opening the menu was all that was needed to carry the code "Tv"
    // over into DiagrammCodeAlt.
    QTest::keyClick(m, Qt::Key_Escape);
    EXPECT_EQ(Diagramm2D.DiagrammCodeAlt, "Tv");
    Diagramm2DWaehlen("mnuGraf_sub_cut", 1);
    EXPECT_TRUE(W().Menu("mnuGraf_sub_cut(1)")->isChecked());
    Diagramm2DWaehlen("mnuGraf_sub_FuT", 5);
    // The second choice in the "cut" submenu moves the mark from item 1 to item 6, while item 5 of
    // "FuT" keeps its own: marks exclude one another only within a submenu.
    Diagramm2DWaehlen("mnuGraf_sub_cut", 6);
    EXPECT_EQ(kurven.ereignisse.back(), "Graf2D 4");
    EXPECT_TRUE(W().Menu("mnuGraf_sub_cut(6)")->isChecked());
    EXPECT_FALSE(W().Menu("mnuGraf_sub_cut(1)")->isChecked());
    EXPECT_TRUE(W().Menu("mnuGraf_sub_FuT(5)")->isChecked());
    // Choosing the checked item again keeps its mark.
    Diagramm2DWaehlen("mnuGraf_sub_cut", 6);
    EXPECT_TRUE(W().Menu("mnuGraf_sub_cut(6)")->isChecked());

    mnuInversionsKurve_Click();
    EXPECT_EQ(kurven.ereignisse.back(), "Graf2D 105");
    EXPECT_EQ(Diagramm2D.DiagrammCode, "pT");
}

TEST_F(Menues, TheDatabaseFunctionsOfThe2DMenuFollowTheSubstance) {
    AktStoff.rhoLGl.Par[1] = 600;
    emit W().Untermenue("mnuGraf(19)")->aboutToShow();
    // The enabled state code sets; the screen shows it once the 2D window exists.
    EXPECT_TRUE(W().Enabled("mnuGraf_sub_database(1)"));
    EXPECT_TRUE(W().Enabled("mnuGraf_sub_database(2)"));
    EXPECT_FALSE(W().Enabled("mnuGraf_sub_database(3)"));
    mnuGraf_sub_database_Click(2);
    EXPECT_EQ(kurven.ereignisse, Liste{"Graf2D 301"});
    EXPECT_EQ(Diagramm2D.KurvenArt, 7);
}

TEST_F(Menues, A3DItemCallsThe3DDispatcher) {
    // The answer has to be queued before the click, because the item asks its question while the
    // trigger is running.
    svc.msg.answers.push_back(platform::vbNo);
    W().Menu("mnu3DSub(2)")->trigger();
    EXPECT_EQ(kurven.ereignisse, Liste{"Graf3D 3"});
    EXPECT_TRUE(Option.SKurvenZeichnen);
    EXPECT_EQ(svc.msg.shown.size(), 1u);
}

TEST_F(Menues, TheOptionsAreModalAndTheirModeChangesTheCalculationMenu) {
    bool modal = false;
    // The trigger below does not return until the modal dialog is closed. The timer is therefore
    // set beforehand and fires inside the dialog's own event loop, where it picks the mode and
    // clicks OK. The captured locals are still alive then.
    QTimer::singleShot(0, [&] {
        auto& o = frmQOptions::Instance();
        modal = o.isModal() || o.windowModality() != Qt::NonModal;
        ui::Select(o.OptCalcMode[1]);
        QTest::mouseClick(o.cmdOK, Qt::LeftButton);
    });
    W().Menu("mnuOptions")->trigger();
    EXPECT_TRUE(modal);
    EXPECT_FALSE(frmQOptions::Loaded());
    EXPECT_TRUE(Daten.StapelModus);
    EXPECT_EQ(W().Menu("mnuCalc(2)")->text().toStdString(), "Spalten T, p         => rho, Zustand L/V  + thermod. Fu.");
    // The batch mode turns the design states round: item 1, hidden at the start, appears, and item
    // 16, enabled at the start, is disabled.
    EXPECT_TRUE(W().Menu("mnuCalc(1)")->isVisible());
    EXPECT_FALSE(W().Menu("mnuCalc(15)")->isEnabled());
    EXPECT_FALSE(W().Menu("mnuCalc(16)")->isEnabled());

    // Batch mode without points: the menu says so and still opens.
    Daten.AnzahlDatensaetze = 0;
    emit W().Untermenue("mnuCalcMain")->aboutToShow();
    // Exactly one message in total, so the change of mode through the options dialog has raised
    // none itself.
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].title, "Ausführung nicht möglich");
}

}  // namespace
}  // namespace qirv
