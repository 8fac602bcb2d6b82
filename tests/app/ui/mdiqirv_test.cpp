/*
 * Exercises the main window as a whole: its start with and without a project path, the state and
 * captions of its menus and tool bar, the binding of handlers, the layout, and the exit. A call of
 * mdiQIRV::Instance() with no window loaded runs the start-up, so what the start-up reads, such as
 * Start.Kommandozeile or the default locale, has to be set before it. Tests that start several
 * times unload the window and flush its deferred deletion between rounds. Expectations about the
 * menus come partly from the table HauptMenue() and partly from literal captions.
 */
#include "app/ui/mdiqirv.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLocale>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QTest>
#include <set>
#include <string>
#include <vector>

#include "../beispiel.h"
#include "app/hauptmenue.h"
#include "app/start.h"
#include "app/ui/frmphantom.h"
#include "core/helpers.h"
#include "core/state.h"
#include "data/projekt.h"
#include "data/protokoll.h"
#include "data/ui/frmqtextedit.h"
#include "platform/forms.h"
#include "platform/mainwindow.h"
#include "platform/scripted.h"
#include "session/fensterpos.h"
#include "session/programm.h"
#include "session/sitzung.h"
#include "session/textfenster.h"
#include "statecalc/zustandsrechner.h"
#include "support/modal.h"

namespace qirv {
namespace {

// Replaces the program's end by a counter, so that the exit can run inside the test process. It
// does not create the window itself, which leaves a test free to prepare the command line or the
// locale first.
class Hauptfenster : public ::testing::Test {
protected:
    void SetUp() override {
        // ProgrammEnde is static and outlives the test, so the function found here is kept for
        // TearDown. Mind the two names: programmEnde is that saved function, programmEnden the
        // number of exits.
        programmEnde = mdiQIRV::ProgrammEnde;
        mdiQIRV::ProgrammEnde = [this] { ++programmEnden; };
    }
    void TearDown() override {
        // Unloading the main window runs the exit: keep the recording end until then.
        mdiQIRV::UnloadDefault();
        // The text window can be left over from the project status or from a test that showed it,
        // and would otherwise carry its content into the next test.
        frmQTextEdit::UnloadDefault();
        // Qt deletes objects given to deleteLater() only from an event loop, and none runs here.
        // Sending the DeferredDelete events by hand destroys the windows before the next test
        // starts.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        mdiQIRV::ProgrammEnde = programmEnde;
        // The locale the test found (the environment's): later tests follow it as the program does.
        QLocale::setDefault(gebietsschema);
    }
    // A default-constructed QLocale copies the default locale at that moment, which is before the
    // test body can change it.
    const QLocale gebietsschema;
    // TearDown runs before the members are destroyed, so these scripted services still answer
    // while the main window unloads.
    platform::ScriptedServices svc;
    test::ProjektStatusSchliesser modal;  // the project status after a start with a project
    int programmEnden = 0;
    std::function<void()> programmEnde;
};

TEST_F(Hauptfenster, StartsWithoutAProjectWhenTheCommandLineIsEmpty) {
    auto& w = mdiQIRV::Instance();
    EXPECT_EQ(w.windowTitle().toStdString(),
              "QIRV-6     thermodynamische Zustands- und Prozessberechnungen an Reinstoffsystemen");
    EXPECT_EQ(w.PanelText(1), "geladen Datenbank: noch keine");
    // Without a project these panels hold one blank, not an empty string.
    for (int panel = 2; panel <= 4; ++panel) EXPECT_EQ(w.PanelText(panel), " ") << panel;
    EXPECT_EQ(Projekt.ProjektDatei, "");
    // Compares identity: code that asks platform::MainWindow() must reach this very window once it
    // is loaded.
    EXPECT_EQ(&platform::MainWindow(), static_cast<platform::MainWindowControls*>(&w));

    for (const char* name : {"mnuData_SaveProject", "mnuData_EditDatenbank", "mnuData_BatchInput",
                             "mnuData_BatchEdit", "mnuStoffwahl", "mnuModel", "mnuCalcMain", "mnu2D", "mnu3D",
                             "mnuOptions", "mnuFitting", "mnuData_ParameterEOS"}) {
        // Two different things are checked: Enabled() is the state that code has set, isEnabled()
        // what the screen shows. They can differ, since an item without a handler stays grey
        // whatever was set.
        EXPECT_FALSE(w.Enabled(name)) << name;
        EXPECT_FALSE(w.Menu(name)->isEnabled()) << name;
    }
    // Tool-bar buttons share the enabled states of the menus, under names built like
    // "Toolbar1(8)".
    for (int knopf : {8, 11, 15, 20, 22, 28, 32}) EXPECT_FALSE(w.Enabled("Toolbar1(" + std::to_string(knopf) + ")"));
    EXPECT_TRUE(w.Enabled("Toolbar1(26)"));
    EXPECT_TRUE(w.Enabled("mnuData_OpenBank(0)"));
    EXPECT_FALSE(w.Enabled("cmdDatenDiagnose"));
    EXPECT_FALSE(w.cmdDatenDiagnose->isEnabled());
    EXPECT_EQ(w.LampColor(), platform::vbButtonFace);

    // The zero-size child window is there, and the start positions.
    ASSERT_TRUE(platform::IsFormLoaded("frmPhantom"));
    EXPECT_TRUE(frmPhantom::Instance().Visible());
    EXPECT_EQ(frmPhantom::Instance().Width(), 0);
    EXPECT_EQ(frmPhantom::Instance().Height(), 0);
    EXPECT_EQ(frmPhantom::Instance().SubWindow()->mdiArea(), w.MDIArea);
    EXPECT_EQ(FensterPos.PosTextEdit.Left, 5260);
    // Measured from the right edge of the screen: on one 28800 twips wide the position is 23300.
    EXPECT_EQ(FensterPos.PosKessel.Left, ui::ScreenWidthTwips() - 5500);
    EXPECT_EQ(Option.KurvenPunktZahl, 500);
    EXPECT_FALSE(Protokoll.ProtokollDatei.empty());
    EXPECT_EQ(Prog.HilfeDatei, Prog.ProgrammVerzeichnis + "/QIRV_50.chm");
    EXPECT_EQ(&Zustandsberechnung(), &Zustandsrechner()) << "the program's state calculation";
}

TEST_F(Hauptfenster, ADecimalCommaIsTakenFromTheSystemLocale) {
    struct Fall {
        QLocale locale;
        bool komma;
    };
    for (const Fall& f : {Fall{QLocale(QLocale::German, QLocale::Germany), true},
                          Fall{QLocale(QLocale::English, QLocale::UnitedStates), false}}) {
        QLocale::setDefault(f.locale);
        // Starts from the opposite value, so that only a start-up that really sets it can pass:
        // for German the flag is false before and must be true after.
        Prog.DezimalKomma = !f.komma;
        mdiQIRV::Instance();
        EXPECT_EQ(Prog.DezimalKomma, f.komma) << f.locale.name().toStdString();
        EXPECT_EQ(Prog.Dezimaltrennzeichen, f.komma ? ',' : '.');
        // The window has to go before the next round; otherwise Instance() would hand back the
        // loaded one and the new locale would not be read.
        mdiQIRV::UnloadDefault();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(Hauptfenster, QuotedAndUnquotedProjectPathsLoadTheSameProject) {
    const std::string pfad = test::BeispielprojektImProgrammverzeichnis();  // a blank in its folder
    // With a path "X/Meine Projekte/Beispiel.QC6" this is "X/Meine Projekte".
    const std::string ordner = pfad.substr(0, pfad.rfind('/'));
    // The path is given bare, in quotes, and in quotes with a further one inside the file name.
    // All quotation marks have to be dropped, so that "Beisp"iel.QC6" also becomes Beispiel.QC6.
    for (std::string zeile : {pfad, "\"" + pfad + "\"", "\"" + ordner + "/Beisp\"iel.QC6\""}) {
        Start.Kommandozeile = zeile;
        auto& w = mdiQIRV::Instance();
        EXPECT_EQ(Projekt.ProjektDatei, pfad) << zeile;
        EXPECT_EQ(AktStoff.StoffName, "Wasser") << zeile;
        EXPECT_EQ(w.PanelText(1), "geladen Datenbank: QIRV.Q07") << zeile;
        EXPECT_EQ(w.PanelText(2), "Wasser") << zeile;
        for (const char* name : {"mnuStoffwahl", "mnuProjectStatus", "mnuData_SaveProject", "cmdDatenDiagnose"})
            EXPECT_TRUE(w.Enabled(name)) << name;
        EXPECT_TRUE(svc.msg.shown.empty());
        mdiQIRV::UnloadDefault();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The project just loaded lives in global state. Without the reset, the next round could
        // pass on the values of this one.
        ResetAllProgramState();
        // The program directory has to be set again after the reset. It is the parent of the
        // project's folder, "X" for "X/Meine Projekte".
        Prog.ProgrammVerzeichnis = ordner.substr(0, ordner.rfind('/'));
    }
}

// Started with a project, the main window stands before the project's status
// appears, and the status names the project as it is: its real path and comment.
TEST_F(Hauptfenster, AStartWithAProjectShowsTheMainWindowFirstThenTheRealPathAndComment) {
    const std::string pfad = test::BeispielprojektImProgrammverzeichnis();
    Start.Kommandozeile = pfad;
    bool hauptfensterSichtbar = false;
    std::string status;
    // Called while the status window is still open, the one moment at which the main window's
    // visibility and the status text can be read together. The values are copied out because the
    // window closes right afterwards.
    modal.vorDemSchliessen = [&](ui::Form&) {
        hauptfensterSichtbar = ui::MainWindowWidget() && ui::MainWindowWidget()->isVisible();
        status = frmQTextEdit::Instance().txtEditText->toPlainText().toStdString();
    };
    mdiQIRV::Instance();
    // Exactly one window was closed, and its title carries a blank at both ends.
    EXPECT_EQ(modal.geschlossen, std::vector<std::string>{" Info Projekt-Status "});
    EXPECT_TRUE(hauptfensterSichtbar);
    EXPECT_NE(status.find("    " + KuerzePfad(pfad, 60) + "\n"), std::string::npos) << status;
    // The line before compares with the shortened path; this one makes sure that the shortening
    // has kept the folder and the file name.
    EXPECT_NE(status.find("Meine Projekte/Beispiel.QC6"), std::string::npos) << status;
    EXPECT_NE(status.find("    Projektkommentar: Beispiel: Wasser mit Peng-Robinson\n"), std::string::npos)
        << status;
}

TEST_F(Hauptfenster, TheMenusAreTheTableWithTheirCaptionsAndDesignStates) {
    auto& w = mdiQIRV::Instance();
    int eintraege = 0;
    for (const MenuZeile& z : HauptMenue()) {
        // Rows without a name cannot be looked up, so they are left out of the count too.
        if (!*z.Name) continue;
        ++eintraege;
        QAction* a = w.Menu(z.Name);
        ASSERT_NE(a, nullptr) << z.Name;
        if (std::string_view(z.Caption) == "-") {
            EXPECT_TRUE(a->isSeparator()) << z.Name;
        } else {
            EXPECT_EQ(a->text().toStdString(), z.Caption) << z.Name;
        }
        EXPECT_EQ(a->isVisible(), !(z.Flags & kVerborgen)) << z.Name;
    }
    // Guards against a loop that passes because the table is empty or most of its names are
    // missing.
    EXPECT_GT(eintraege, 150);

    // The blanks are part of the caption and are compared exactly; they push the shortcut text to
    // the right.
    EXPECT_EQ(w.Menu("mnuData_Exit")->text().toStdString(), "E&xit" + std::string(44, ' ') + "Alt+F4");
    EXPECT_EQ(w.Menu("mnuData_BatchInput")->text().toStdString(),
              "Editor für exper. Daten T-p-rho-delta(LV)h" + std::string(7, ' ') + "NEU (Eingeben | Laden *.BAQ)" +
                  std::string(20, ' '));
    EXPECT_EQ(w.Menu("mnuGraf_sub_proj(3)")->text().toStdString(),
              "T vs. rho   Koexistenzkurve V-L" + std::string(47, ' ') + "\"   ");
    EXPECT_FALSE(w.Menu("mnuCalc(1)")->isVisible());
    EXPECT_FALSE(w.Enabled("mnuCalc(15)"));
    EXPECT_TRUE(w.Enabled("mnuCalc(16)"));

    // The menu bar shows the menus in order; the grid pop-ups are not on it.
    QStringList leiste;
    for (QAction* a : w.Rahmen->menuBar()->actions()) leiste << a->text();
    EXPECT_EQ(leiste, (QStringList{"  &Daten...", "&Stoffwahl", "&Modelle", "&Berechnung...", "&2D-Diagramme...",
                                   "&3D-Diagramme...", "&Fitting", "&Optionen", "&Einheiten umrechnen", "Fenster...",
                                   "&Info/Hilfe..."}));
    // A pop-up that is not on the menu bar can still be reached by its name.
    EXPECT_EQ(w.Untermenue("mnuEdit1")->actions().size(), 3);

    // Tool tips of the tool bar, and the lamp's strip as button 30.
    EXPECT_EQ(w.Knopf(15)->toolTip().toStdString(), " Behälterber., GLOBAL oder PARTIAL => \"Modelle\"    ");
    EXPECT_EQ(w.Knopf(26)->toolTip().toStdString(), "  X-Y-Editor ");
    EXPECT_EQ(w.Toolbar1->widgetForAction(w.Knopf(30)), w.Streifen);
    EXPECT_EQ(w.cmdDatenDiagnose->text().toStdString(), "     Daten-Diagnose");
    EXPECT_EQ(w.txtAmpel->toolTip().toStdString(), " \"Daten-Ampel\" grün - gelb - orange - rot ");
    // An unknown name throws, both when an item is looked up and when it is enabled, so a misspelt
    // name shows up at once.
    EXPECT_THROW(w.Menu("mnuDaten"), std::invalid_argument);
    EXPECT_THROW(w.SetEnabled("mnuCalcMainX", true), std::invalid_argument);
}

// Engine code asks the store before the main window is loaded: it must know
// the same design-time states as the menu table.
TEST_F(Hauptfenster, TheStoreKnowsTheDesignDisabledItemsOfTheTable) {
    std::set<std::string> tabelle, speicher;
    for (const MenuZeile& z : HauptMenue())
        if (z.Flags & kDeaktiviert) tabelle.insert(z.Name);
    // The store's list is an array of names that ends with a null pointer. Collecting both sides
    // in sets makes the order of the names irrelevant.
    for (auto p = platform::MainWindowStore::kDesignDisabled; *p; ++p) speicher.insert(*p);
    EXPECT_EQ(tabelle, speicher);
}

TEST_F(Hauptfenster, AnItemWithoutAHandlerStaysDisabledOnScreen) {
    // Every item on show has its handler now; the hidden "neues Projekt beginnen"
    // has none, shown here (a hidden action is never enabled).
    auto& w = mdiQIRV::Instance();
    QAction* item = w.Menu("mnuData_NewProject");
    item->setVisible(true);
    w.SetEnabled("mnuData_NewProject", true);
    EXPECT_TRUE(w.Enabled("mnuData_NewProject"));
    EXPECT_FALSE(item->isEnabled());

    int laeufe = 0;
    // Attaching the handler applies the state set earlier: the item becomes enabled without
    // another SetEnabled.
    w.Verbinde("mnuData_NewProject", [&] { ++laeufe; });
    EXPECT_TRUE(item->isEnabled());
    item->trigger();
    w.SetEnabled("mnuData_NewProject", false);
    EXPECT_FALSE(item->isEnabled());
    // RufeAuf runs the handler even though the item is disabled. The trigger above was the first
    // run, this is the second.
    w.RufeAuf("mnuData_NewProject");  // called as a procedure, as the start-up does
    EXPECT_EQ(laeufe, 2);

    // Menu arrays get the item's index; tool-bar buttons their command.
    std::vector<int> indizes;
    // One handler serves the whole menu array and receives the number in the brackets:
    // "mnu3DSub(4)" passes 4.
    w.VerbindeFeld("mnu3DSub", [&](int i) { indizes.push_back(i); });
    w.Menu("mnu3DSub(4)")->trigger();
    w.RufeAuf("mnu3DSub(10)");
    EXPECT_EQ(indizes, (std::vector<int>{4, 10}));

    int knopf = 0;
    w.VerbindeKnopf(32, [&] { ++knopf; });
    // Unlike RufeAuf, a button click respects the disabled state, so the count stays 0 until the
    // button is enabled.
    w.Toolbar1_ButtonClick(32);  // disabled by the reset: nothing
    w.SetEnabled("Toolbar1(32)", true);
    EXPECT_TRUE(w.Knopf(32)->isEnabled());
    w.Knopf(32)->trigger();
    EXPECT_EQ(knopf, 1);
}

TEST_F(Hauptfenster, TheFirstStepsButtonKeepsToTheRightEdge) {
    auto& w = mdiQIRV::Instance();
    w.Show();
    // First wide, then narrow, so that the button has to follow the edge inwards as well.
    for (int breite : {18000, 12000}) {
        w.SetWidth(breite);
        QCoreApplication::processEvents();
        // The gap to the right edge is 200 twips: in a window 18000 wide, a button of 2000 would
        // start at 15800.
        EXPECT_EQ(ui::Left(w.cmdErstnutzer), w.Width() - ui::Width(w.cmdErstnutzer) - 200) << breite;
    }
    EXPECT_EQ(ui::Left(w.txtAmpel), ui::Left(w.cmdDatenDiagnose) + 36);
    EXPECT_EQ(ui::Height(w.cmdDatenDiagnose), ui::Height(w.Streifen));
}

TEST_F(Hauptfenster, ClosingRunsTheExitOnceWithoutTheOtherWindowsUnloadHandlers) {
    auto& w = mdiQIRV::Instance();
    w.Show();
    TextFenster.TextEditModus = 0;
    // Moved away from the start position 5260, so that an unload handler storing the window's
    // place would change PosTextEdit.Left and be noticed below.
    frmQTextEdit::Instance().Move(1500, 1500);
    frmQTextEdit::Instance().Show();

    w.close();  // the close box
    EXPECT_EQ(programmEnden, 1);
    EXPECT_EQ(svc.help.closeAllCalls, 1);
    EXPECT_FALSE(platform::IsFormLoaded("mdiQIRV"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(platform::IsFormLoaded("frmQTextEdit"));
    EXPECT_FALSE(platform::IsFormLoaded("frmPhantom"));
    EXPECT_EQ(FensterPos.PosTextEdit.Left, 5260) << "the text window's unload handler did not run";
    EXPECT_TRUE(svc.msg.shown.empty()) << "the exit asks nothing";
}

TEST_F(Hauptfenster, TheExitItemEndsTheProgram) {
    auto& w = mdiQIRV::Instance();
    w.Menu("mnuData_Exit")->trigger();
    EXPECT_EQ(programmEnden, 1);
    // Unloading the window runs the exit as well, so the exit has to remember that the menu item
    // has already been through it.
    mdiQIRV::UnloadDefault();
    EXPECT_EQ(programmEnden, 1) << "no second exit when the window goes";
}

}  // namespace
}  // namespace qirv
