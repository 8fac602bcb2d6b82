/*
 * Drives the main window through its menus, tool bar buttons, lamp and pop-up menus, and checks
 * the windows, messages and global state that result. The fixture sets the hook for the program's
 * end to an empty function before a test and restores it after the main window is unloaded.
 * Messages, clipboard, help calls and process starts end up in svc, where a test reads what was
 * recorded or lays out the answers beforehand. Bank, AktStoff, Modell, Daten and the windows are
 * shared by the whole process, so a test sets up the state it needs before it opens the window
 * that reads it.
 */
#include "app/ui/werkzeugleiste.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QApplication>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <memory>

#include "../beispiel.h"
#include "app/ampel.h"
#include "app/projektstatus.h"
#include "app/start.h"
#include "app/ui/frmqoptions.h"
#include "app/ui/mdiqirv.h"
#include "app/ui/projektinfo.h"
#include "calcsetup/ui/frmqmodell.h"
#include "calcsetup/ui/frmreferenz.h"
#include "core/eos.h"
#include "core/state.h"
#include "data/datenbank.h"
#include "data/projekt.h"
#include "data/ui/frmqtextedit.h"
#include "editors/ui/frmqxyedit.h"
#include "editors/ui/frmtprhoedit.h"
#include "platform/forms.h"
#include "platform/scripted.h"
#include "session/fensterpos.h"
#include "session/programm.h"
#include "session/sitzung.h"
#include "session/textfenster.h"
#include "support/messpunkte.h"
#include "support/modal.h"
#include "support/test_env.h"

namespace qirv {
namespace {

// The buttons pressed in the two point editors, as "window button".
std::vector<std::string> gedrueckt;

// A point editor as far as the pop-up menus reach it: a loaded window of that
// name with its four buttons. No window class of the program, so the data menu
// still counts the editor as not built.
class EditorAttrappe : public ui::Form {
public:
    // The tests create it with new and keep no pointer; TearDown unloads it by its window name.
    explicit EditorAttrappe(const char* name) : ui::Form(name, ui::FormKind::MdiChild) {
        // The class offers no members for the buttons, so the object name is how the main window
        // can find them.
        for (const char* knopf : {"cmdClipboard", "cmdClipEinfuegen", "cmdEraseSelected", "cmdErase"}) {
            auto* b = new QPushButton(this);
            b->setObjectName(knopf);
            // Both captured pointers refer to string literals, so they stay valid after the
            // constructor has returned.
            QObject::connect(b, &QPushButton::clicked, this,
                             [name, knopf] { gedrueckt.push_back(std::string(name) + " " + knopf); });
        }
        // The address of a member is handed over, so the slot lives exactly as long as the window.
        LoadInto(&slot_);
    }

private:
    ui::Form* slot_ = nullptr;
};

// Tests create the main window themselves by their first call of mdiQIRV::Instance(), so whatever
// the start reads has to be set before that call.
class Werkzeugleiste : public ::testing::Test {
protected:
    void SetUp() override {
        programmEnde = mdiQIRV::ProgrammEnde;
        // Unloading the main window runs this hook; with an empty function the test process goes
        // on.
        mdiQIRV::ProgrammEnde = [] {};
        SetzeStartPositionen(20000);
        // The list is global to the file, so presses of an earlier test would otherwise be counted
        // again.
        gedrueckt.clear();
    }
    void TearDown() override {
        // The editors go by name because either the real window or an EditorAttrappe may be loaded
        // under it.
        platform::UnloadForms({"frmTpRhoEdit", "frmQXYEdit"});
        // The main window is the last in the list, so the other windows are gone before its exit
        // runs.
        for (auto* unload : {&frmQModell::UnloadDefault, &frmReferenz::UnloadDefault, &frmQTextEdit::UnloadDefault,
                             &frmQOptions::UnloadDefault, &mdiQIRV::UnloadDefault})
            unload();
        // Qt deletes objects given to deleteLater in an event loop, and none runs between two
        // tests. The null receiver means the pending deletions of all objects are carried out
        // here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Unloading the main window runs the exit: keep the silent end until then.
        mdiQIRV::ProgrammEnde = programmEnde;
    }
    // The main window started with the sample project (its project status closed).
    mdiQIRV& StarteMitProjekt() {
        // The command line has to be set before the first Instance(), which performs the start
        // with it.
        Start.Kommandozeile = test::BeispielprojektImProgrammverzeichnis();
        // Must exist before the window is created: the start shows the modal project status and
        // would wait for somebody to close it.
        test::ProjektStatusSchliesser modal;
        auto& w = mdiQIRV::Instance();
        // Copied into the fixture because modal ends with this method, while the test looks at the
        // titles later.
        projektStatusBeimStart = modal.geschlossen;
        return w;
    }
    // The sample database with a substance of it current, as the choice makes it.
    static void MachAktuell(const std::string& name) {
        // The loaded database outlives a test, so it is read again just when another type or none
        // is loaded.
        if (Bank.DatenbankTyp != 7) {
            // Both flags start as true, so a loader that leaves them untouched fails the test.
            bool leer = true, fehler = true;
            LadeDatenbank(7, std::string(QIRV_PROGRAM_DIR) + "/QIRV.Q07", leer, fehler);
            ASSERT_FALSE(leer || fehler);
        }
        // The substance list counts from 1 up to and including AnzahlStoffe.
        for (int i = 1; i <= Bank.AnzahlStoffe; ++i) {
            // The entry has to begin with the name and a blank: "Propan " matches "Propan ..." but
            // not an entry that begins with "Propanol".
            if (Bank.StoffListe[i].rfind(name + " ", 0) != 0) continue;
            bool fehler = true;
            LadeStoff(i, fehler);
            Bank.StoffIndex = i;
            return;
        }
        FAIL() << name;
    }
    // Sets the equation and calculates its constants without the models window. The substance
    // comes first, since the constants are calculated for the current one.
    static void PropanMitPengRobinson() {
        MachAktuell("Propan");
        Modell.EOSTyp = 6;
        int fehler = 0;
        CalcEOSKonstanten(6, fehler);
    }
    // Reads the colour from the palette of the text field, so it tells what the widget shows and
    // not what the program has stored.
    static QColor Lampe(const mdiQIRV& w) { return w.txtAmpel->palette().color(QPalette::Base); }
    // A right click on the first row of an editor's grid: the menu "mnuEdit<nummer>"
    // pops up; whether "Kopieren", "Einfügen" and "Löschen" were enabled as it opened.
    static std::vector<bool> RechtsKlick(mdiQIRV& w, ui::Form& editor, ui::DatenGrid* grid, const std::string& nummer) {
        // The grid needs its layout before visualItemRect gives a usable position, hence the
        // events processed between showing and clicking.
        editor.Show();
        QCoreApplication::processEvents();
        QTest::mouseClick(grid->viewport(), Qt::RightButton, {}, grid->visualItemRect(grid->item(0, 2)).center());
        // An EXPECT, as the ASSERT macros return without a value and cannot stand in a function
        // that returns one. The menu stays open, and the caller has to close it.
        EXPECT_EQ(QApplication::activePopupWidget(), w.Untermenue("mnuEdit" + nummer));
        std::vector<bool> an;
        for (const std::string item : {"mnuCopy", "mnuPaste", "mnuErase"})
            an.push_back(w.Menu(item + nummer)->isEnabled());
        return an;
    }

    // A member of the fixture is constructed before SetUp and destroyed after TearDown, so the
    // unloading still runs against the scripted services.
    platform::ScriptedServices svc;
    // Titles of the status windows closed during the start, filled by StarteMitProjekt.
    std::vector<std::string> projektStatusBeimStart;
    // The hook as SetUp found it, put back by TearDown.
    std::function<void()> programmEnde;
};

TEST_F(Werkzeugleiste, AStartWithAProjectAppliesItsModelsAndShowsItsStatus) {
    auto& w = StarteMitProjekt();
    // Asked before Instance(), which would create the window and so hide that the start did not.
    ASSERT_TRUE(frmQModell::Loaded());
    EXPECT_TRUE(frmQModell::Instance().Visible());
    EXPECT_EQ(frmQModell::Instance().SubWindow()->mdiArea(), w.MDIArea);
    EXPECT_EQ(w.PanelText(2), "Wasser");
    EXPECT_EQ(w.PanelText(3), "CEOS Peng / Robinson (GLOBAL-Konzept)");
    // Compares just the beginning, because the name of the chosen equation follows it.
    EXPECT_EQ(w.PanelText(4).rfind("Dampfdruck-Gleichung: ", 0), 0u) << w.PanelText(4);
    for (const char* name : {"mnuCalcMain", "mnuOptions", "mnu2D", "mnu3D", "mnuModel", "mnuFitting",
                             "mnuData_ParameterEOS", "Toolbar1(8)", "Toolbar1(15)"})
        EXPECT_TRUE(w.Enabled(name)) << name;
    // Enabled() asks the main window by name; this asks the action itself, so the two states
    // cannot drift apart unnoticed.
    EXPECT_TRUE(w.Menu("mnuModel")->isEnabled()) << "on screen too";
    EXPECT_EQ(projektStatusBeimStart, (std::vector<std::string>{" Info Projekt-Status "}));
    EXPECT_EQ(Ampel.AmpelStufe, 1);
    EXPECT_EQ(Lampe(w), QColor(50, 255, 50));
    EXPECT_TRUE(svc.msg.shown.empty());
}

TEST_F(Werkzeugleiste, TheProjectStatusIsAModalTextWindowSizedToItsLines) {
    auto& w = StarteMitProjekt();
    // The start values of modal and info are the opposite of what is expected, so the test fails
    // if the timer never looked at the window.
    struct Gesehen {
        bool modal = false, info = true;
        std::string caption, text;
        int hoehe = 0;
    } g;
    // Has to be set up before the menu item is triggered: the modal window blocks there, and its
    // own event loop runs this function, which looks at the window and then closes it.
    QTimer::singleShot(0, [&] {
        auto& t = frmQTextEdit::Instance();
        g.modal = t.isModal();
        g.info = t.txtEditInfo->isVisible();
        g.caption = t.Caption().toStdString();
        g.text = t.txtEditText->toPlainText().toStdString();
        g.hoehe = t.Height();
        ui::Press(t.cmdClose);
    });
    w.Menu("mnuProjectStatus")->trigger();
    EXPECT_FALSE(frmQTextEdit::Loaded());
    EXPECT_TRUE(g.modal);
    EXPECT_FALSE(g.info);
    EXPECT_EQ(g.caption, " Info Projekt-Status ");

    std::string erwartet = ProjektStatusText(DateiDatumZeit);
    // 202 units for a line plus 2440 for the rest, so ten lines would give 4460. Counted while the
    // text still has its original line ends.
    EXPECT_EQ(g.hoehe, 202 * iZeilen(erwartet) + 2440);
    // The text widget returns plain "\n" line ends. Each pass shortens one "\r\n", so the search
    // ends when none is left.
    for (size_t p; (p = erwartet.find("\r\n")) != std::string::npos;) erwartet.replace(p, 2, "\n");
    EXPECT_EQ(g.text, erwartet);
    EXPECT_NE(g.text.find("\n    Dateidatum " + DateiDatumZeit(Projekt.ProjektDatei) + "\n"), std::string::npos);
    EXPECT_NE(g.text.find("\nStoff\n    Wasser  H2O 7732-18-5\n"), std::string::npos);
    // With an empty date the search for the "Dateidatum" line above could succeed without a date
    // in it.
    EXPECT_FALSE(DateiDatumZeit(Projekt.ProjektDatei).empty());
}

TEST_F(Werkzeugleiste, TheLampShowsTheDataSituationAndExplainsItOnAClick) {
    auto& w = mdiQIRV::Instance();
    w.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w, test::Frist(5000)));
    // No project was loaded at this start, so the button is still disabled.
    EXPECT_FALSE(w.cmdDatenDiagnose->isEnabled());

    struct Fall {
        const char* stoff;
        const char* situation;
        // A null pointer leaves the substance as the database gives it. The type is a plain
        // function pointer, which lambdas without a capture convert to.
        void (*aendern)(Stoff&);
        QColor farbe;
        const char* urteil;
    };
    // Takes away the vapour pressure data: a Tmin of 0 in four parameter sets and an emptied
    // ParAUG.
    auto ohneDampfdruck = [](Stoff& s) {
        s.ParALP.Tmin = s.ParAHP.Tmin = s.ParFRO.Tmin = s.ParWAG.Tmin = 0;
        s.ParAUG = {};
    };
    // The two Propan cases differ just in Omega: with 0 the lamp is yellow, with the value of the
    // database and the same missing vapour pressure it is orange.
    const Fall faelle[] = {
        {"Wasser", "all data", nullptr, QColor(50, 255, 50), "KEINERLEI EINSCHRÄNKUNGEN"},
        {"Wasser", "missing pc", [](Stoff& s) { s.pkrit = 0; }, QColor(255, 0, 0), "KEINERLEI BERECHNUNGEN"},
        {"Propan", "omega 0 without vapour pressure",
         [](Stoff& s) {
             s.Omega = 0;
             s.ParALP.Tmin = s.ParAHP.Tmin = s.ParFRO.Tmin = s.ParWAG.Tmin = 0;
             s.ParAUG = {};
         },
         QColor(255, 255, 0), "EINIGE Einschränkungen"},
        {"Propan", "only the vapour pressure missing", ohneDampfdruck, QColor(255, 200, 0), "SCHWERE EINSCHRÄNKUNGEN"},
        {"Kohlendioxid", "no normal boiling point in the database", nullptr, QColor(255, 255, 0),
         "EINIGE Einschränkungen"},
    };
    for (const auto& f : faelle) {
        // Loading the substance anew drops what the case before changed in AktStoff.
        MachAktuell(f.stoff);
        if (f.aendern) {
            f.aendern(AktStoff);
        } else {
            // Checked for unchanged substances alone: a change written straight into AktStoff
            // comes after the lamp was coloured, and the click has to bring the new colour.
            EXPECT_EQ(Lampe(w), f.farbe) << f.situation << ": coloured when made current";
        }
        // Cleared before the click and not after it, so one message remains when the loop ends.
        svc.msg.shown.clear();
        QTest::mouseClick(w.txtAmpel, Qt::LeftButton);
        ASSERT_EQ(svc.msg.shown.size(), 1u) << f.situation;
        EXPECT_EQ(svc.msg.shown[0].title, "Stoffdatensituation (Daten-Ampel)");
        EXPECT_NE(svc.msg.shown[0].text.find(f.urteil), std::string::npos) << f.situation;
        EXPECT_EQ(Lampe(w), f.farbe) << f.situation;
    }

    // The diagnosis button does the same once a project enables it.
    w.SetEnabled("cmdDatenDiagnose", true);
    QTest::mouseClick(w.cmdDatenDiagnose, Qt::LeftButton);
    // The message of the last case plus the one from the button.
    EXPECT_EQ(svc.msg.shown.size(), 2u);
}

TEST_F(Werkzeugleiste, TheVesselButtonFollowsTheConcept) {
    auto& w = mdiQIRV::Instance();
    std::vector<std::string> gerufen;
    // Connects recorders to the two menu items, so the test sees which one the button calls
    // without a vessel calculation.
    for (const char* name : {"mnuCalc(15)", "mnuCalc(16)"})
        w.Verbinde(name, [&gerufen, name] { gerufen.push_back(name); });
    w.SetEnabled("Toolbar1(15)", true);
    Modell.GlobalKonzept = true;
    w.Knopf(15)->trigger();
    Modell.GlobalKonzept = false;
    w.Knopf(15)->trigger();
    EXPECT_EQ(gerufen, (std::vector<std::string>{"mnuCalc(15)", "mnuCalc(16)"}));

    // A disabled button does nothing.
    w.SetEnabled("Toolbar1(15)", false);
    // Called directly because a disabled QAction ignores trigger(); this way the handler's own
    // check is tested.
    w.Toolbar1_ButtonClick(15);
    EXPECT_EQ(gerufen.size(), 2u);
}

// Batch mode disables the vessel items and with them the button; called as
// the button calls them, the vessel shows its results in the vessel window, so
// neither concept leaves a result window.
TEST_F(Werkzeugleiste, TheVesselItemsInBatchModeLeaveNoResultWindow) {
    auto& w = mdiQIRV::Instance();
    PropanMitPengRobinson();
    test::SetzePunkte({test::Punkt(250, 200), test::Punkt(300, 1000)});
    Daten.StapelModus = true;
    for (const bool global : {true, false}) {
        const char* konzept = global ? "GLOBAL" : "PARTIAL";
        Modell.GlobalKonzept = global;
        w.RufeAuf(global ? "mnuCalc(15)" : "mnuCalc(16)");
        // A window opened or closed by a posted event would otherwise escape the checks below.
        QCoreApplication::processEvents();
        EXPECT_EQ(Modell.BerechnungsModus, global ? 9 : 10) << konzept;
        // Asks by name, because Instance() would load the very window that must be absent.
        EXPECT_FALSE(platform::IsFormLoaded("frmQCalcOut"))
            << "a result window stays after the " << konzept << " vessel";
        EXPECT_FALSE(platform::IsFormLoaded("frmParinput"))
            << "an input dialog opened for the " << konzept << " vessel";
    }
}

TEST_F(Werkzeugleiste, ButtonsThatOpenWindows) {
    auto& w = mdiQIRV::Instance();
    PropanMitPengRobinson();

    // Without a project the buttons start disabled, so the test enables the ones it presses.
    w.SetEnabled("Toolbar1(11)", true);
    w.Knopf(11)->trigger();
    ASSERT_TRUE(frmReferenz::Loaded());
    EXPECT_TRUE(frmReferenz::Instance().Visible());

    // Has to be in place before the next two triggers, as each opens the modal status window.
    test::ProjektStatusSchliesser modal;
    w.SetEnabled("Toolbar1(32)", true);
    w.Knopf(32)->trigger();
    w.Menu("mnuHilfe_ProjektInfo")->trigger();
    // The button and the help menu item lead to the same window, hence the same title twice.
    EXPECT_EQ(modal.geschlossen, (std::vector<std::string>{" Info Projekt-Status ", " Info Projekt-Status "}));
}

TEST_F(Werkzeugleiste, HelpMenuAndFirstSteps) {
    auto& w = mdiQIRV::Instance();
    w.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w, test::Frist(5000)));
    std::vector<std::string> hilfe;
    // Separators are written as "-" so that their places are compared along with the texts.
    for (QAction* a : w.Untermenue("mnuHilfe")->actions()) hilfe.push_back(a->isSeparator() ? "-" : a->text().toStdString());
    EXPECT_EQ(hilfe, (std::vector<std::string>{"Über das Programm", "-", "Hinweis zur HTML-Hilfe",
                                               "Hilfe zur Hilfe, Hilfeindex", "Tipps und Tricks", "-", "Projekt-Info",
                                               "-", "Info: QIRV-6, Version 6.0, Kontakt"}));
    w.Menu("mnuHilfe_Index")->trigger();
    w.Menu("mnuHilfe_Tip")->trigger();
    w.Menu("mnuHilfe_About")->trigger();
    QTest::mouseClick(w.cmdErstnutzer, Qt::LeftButton);
    std::vector<int> kontexte;
    for (const auto& t : svc.help.topics) {
        kontexte.push_back(t.contextId);
        EXPECT_EQ(t.helpFile, Prog.HilfeDatei);
    }
    // The contexts come in the order of the calls above: index, tips, the program description with
    // 0, then the first-steps button.
    EXPECT_EQ(kontexte, (std::vector<int>{10380, 11124, 0, 11223}));

    w.Menu("mnuHilfeHinweis")->trigger();
    w.Menu("mnuInfo")->trigger();
    // These two items show messages and no help page; the four calls before them left the message
    // list empty.
    ASSERT_EQ(svc.msg.shown.size(), 2u);
    EXPECT_EQ(svc.msg.shown[0].title, "Hinweis zur HTML-Hilfe");
    EXPECT_EQ(svc.msg.shown[0].style, platform::vbExclamation);
    EXPECT_EQ(svc.msg.shown[1].style, platform::vbInformation);
    EXPECT_NE(svc.msg.shown[1].text.find("QIRV-6"), std::string::npos);
}

TEST_F(Werkzeugleiste, TheUnitConversionProgramIsStartedOrMissed) {
    auto& w = mdiQIRV::Instance();
    w.Menu("mnuTut3W")->trigger();
    // The scripted process service refuses the start at first, which leads to the message about
    // the missing file.
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].text, "Datei Tut3W.EXE nicht im QIRV-Verzeichnis gefunden");
    svc.process.detachedStarts = true;
    w.Menu("mnuTut3W")->trigger();
    // Still the one message from the first attempt, so the successful start is silent.
    EXPECT_EQ(svc.msg.shown.size(), 1u);
    // The refused start was recorded as well, so index 1 is the successful one.
    ASSERT_EQ(svc.process.calls.size(), 2u);
    EXPECT_TRUE(svc.process.calls[1].detached);
}

TEST_F(Werkzeugleiste, PopUpItemsPressTheButtonsOfTheirEditor) {
    auto& w = mdiQIRV::Instance();
    new EditorAttrappe("frmTpRhoEdit");
    new EditorAttrappe("frmQXYEdit");
    for (const char* item : {"mnuCopy1", "mnuPaste1", "mnuSubDelNull1", "mnuSubDelLine1", "mnuCopy2", "mnuPaste2",
                             "mnuSubDelNull2", "mnuSubDelLine2"}) {
        // It is enough for the item that a window with the editor's name is loaded.
        EXPECT_TRUE(w.Menu(item)->isEnabled()) << item;
        w.Menu(item)->trigger();
    }
    // The ending 1 leads to frmTpRhoEdit and 2 to frmQXYEdit. "mnuSubDelNull" presses
    // cmdEraseSelected and "mnuSubDelLine" presses cmdErase, which is easy to swap.
    EXPECT_EQ(gedrueckt,
              (std::vector<std::string>{"frmTpRhoEdit cmdClipboard", "frmTpRhoEdit cmdClipEinfuegen",
                                        "frmTpRhoEdit cmdEraseSelected", "frmTpRhoEdit cmdErase",
                                        "frmQXYEdit cmdClipboard", "frmQXYEdit cmdClipEinfuegen",
                                        "frmQXYEdit cmdEraseSelected", "frmQXYEdit cmdErase"}));
    EXPECT_EQ(w.Menu("mnuSubDelLine2")->text().toStdString(), "markierte Zeile(n) entfernen");
}

TEST_F(Werkzeugleiste, TheGridPopUpOfTheExperimentalPointsOpensAtTheMouse) {
    auto& w = mdiQIRV::Instance();
    w.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w, test::Frist(5000)));
    QMenu* menu = w.Untermenue("mnuEdit1");
    // Calls Instance() on each use, because the editor is unloaded halfway through and a kept
    // reference would then be dangling.
    auto oeffne = [&] { return RechtsKlick(w, frmTpRhoEdit::Instance(), frmTpRhoEdit::Instance().Grid, "1"); };
    test::SetzePunkte({});
    svc.clipboard.text = "";
    // The order is copy, paste, erase: without points and with an empty clipboard none of them has
    // anything to work on.
    EXPECT_EQ(oeffne(), (std::vector<bool>{false, false, false}));
    // An open pop-up would take the next mouse click, so it is closed before the menu is opened
    // again.
    menu->close();
    svc.clipboard.text = "1";
    // The clipboard text alone enables paste, so the states are set anew at each opening.
    EXPECT_EQ(oeffne(), (std::vector<bool>{false, true, false}));
    menu->close();
    // The next Instance() creates a new editor, which then fills its grid from the points set
    // below.
    frmTpRhoEdit::UnloadDefault();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    test::SetzePunkte({test::Punkt(300, 100)});
    Auftrag.TpRhoGeladen = false;  // as the view item opens the editor
    svc.clipboard.text = "";
    EXPECT_EQ(oeffne(), (std::vector<bool>{true, false, true}));
    w.Menu("mnuCopy1")->trigger();
    menu->close();
    // Copy takes T of the point alone and not the row, which also has a p of 100.
    EXPECT_EQ(svc.clipboard.text, "300");
}

TEST_F(Werkzeugleiste, EinfuegenOfTheGridPopUpShowsTheFirstRowThePasteWrote) {
    auto& w = mdiQIRV::Instance();
    w.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w, test::Frist(5000)));
    test::SetzePunkte({test::Punkt(301, 101), test::Punkt(302, 102), test::Punkt(303, 103), test::Punkt(304, 104),
                       test::Punkt(305, 105)});
    Auftrag.TpRhoGeladen = false;  // as the view item opens the editor
    auto& e = frmTpRhoEdit::Instance();
    e.Show();
    QCoreApplication::processEvents();
    ASSERT_TRUE(e.ZeileEditieren);
    // The grid counts rows from 0, so item(3, 2) lies in the row the editor calls "Zeile 4".
    const QPoint zeile4 = e.Grid->visualItemRect(e.Grid->item(3, 2)).center();
    QTest::mouseClick(e.Grid->viewport(), Qt::LeftButton, {}, zeile4);
    ASSERT_EQ(e.lblZeile->text().toStdString(), "Zeile 4");
    // Two rows pasted from row 4 on replace points 4 and 5 of the five, so no row is added.
    svc.clipboard.text = "400\t200\r\n410\t210\r\n";
    QTest::mouseClick(e.Grid->viewport(), Qt::RightButton, {}, zeile4);
    QMenu* menu = w.Untermenue("mnuEdit1");
    ASSERT_EQ(QApplication::activePopupWidget(), menu);
    QAction* einfuegen = w.Menu("mnuPaste1");
    ASSERT_TRUE(einfuegen->isEnabled());
    // Clicks the entry in the open menu instead of calling trigger(), so the closing of the pop-up
    // is part of the test.
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(einfuegen).center());
    // Waits for the second pasted row, the last value to arrive, before the first one and the
    // display are checked.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Daten.Datenpunkt[5].T == 410; }, test::Frist(5000)));
    QCoreApplication::processEvents();
    EXPECT_EQ(Daten.Datenpunkt[4].T, 400);
    EXPECT_EQ(e.lblZeile->text().toStdString(), "Zeile 4");
    // The input fields show point 4, where the paste began, and not point 5, where it ended. The
    // leading blank is the place of the sign.
    EXPECT_EQ(e.y[0]->text().toStdString(), " 400");
    EXPECT_EQ(e.y[1]->text().toStdString(), " 200");
    EXPECT_EQ(e.Grid->Zeile(), 3);
    // Takes back the mark for changed points, which is shared state, before TearDown unloads the
    // editor.
    Daten.TpRhoGeaendert = false;
}

TEST_F(Werkzeugleiste, TheGridPopUpOfTheXYEditorOpensAtTheMouse) {
    auto& w = mdiQIRV::Instance();
    w.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w, test::Frist(5000)));
    QMenu* menu = w.Untermenue("mnuEdit2");
    auto& e = frmQXYEdit::Instance();
    svc.clipboard.text = "1\t2";
    // The editor has no rows yet, so there is nothing to copy or erase, but the clipboard can be
    // pasted.
    EXPECT_EQ(RechtsKlick(w, e, e.Grid, "2"), (std::vector<bool>{false, true, false}));
    menu->close();
    // One value confirmed with OKinput makes the first row, which enables copy and erase below.
    ui::SetText(e.y[0], "300");
    ui::Press(e.OKinput);
    svc.clipboard.text = "";
    EXPECT_EQ(RechtsKlick(w, e, e.Grid, "2"), (std::vector<bool>{true, false, true}));
    // "markierte Zeile(n) entfernen" asks for the marked row.
    svc.msg.answers.push_back(platform::vbNo);
    // The answer No was queued before this call, since the question is asked while trigger() runs.
    w.Menu("mnuSubDelLine2")->trigger();
    menu->close();
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].text, "Zeile 1 wirklich entfernen?");
    XYEdit.XYGeaendert = false;
}

TEST_F(Werkzeugleiste, TheModelsMenuAndTheWindowList) {
    auto& w = mdiQIRV::Instance();
    MachAktuell("Propan");
    Modell.EOSTyp = 6;
    w.RufeAuf("mnuModel");
    ASSERT_TRUE(frmQModell::Loaded());
    EXPECT_TRUE(frmQModell::Instance().Visible());
    EXPECT_EQ(w.PanelText(2), "Propan");
    EXPECT_TRUE(w.Enabled("mnu2D"));

    QMenu* liste = w.Menu("mnuWindow")->menu();
    ASSERT_NE(liste, nullptr);
    EXPECT_TRUE(w.Menu("mnuWindow")->isEnabled());
    // "Fenster..." on the menu bar drops the list down.
    w.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w, test::Frist(5000)));
    QMenuBar* leiste = w.Rahmen->menuBar();
    // The action has no widget of its own, so the click goes to its rectangle within the menu bar.
    QTest::mouseClick(leiste, Qt::LeftButton, {}, leiste->actionGeometry(w.Menu("mnuWindow")).center());
    EXPECT_EQ(QApplication::activePopupWidget(), liste);
    liste->close();
    std::vector<std::string> titel;
    for (QAction* a : liste->actions()) titel.push_back(a->text().toStdString());
    // The main window itself comes first in the list, followed by the open models window.
    EXPECT_EQ(titel, (std::vector<std::string>{"Hauptfenster", " Berechnungs-Modelle für Propan"}));

    w.MDIArea->setActiveSubWindow(frmQModell::Instance().SubWindow());
    // The check marks are set when the list is about to show; the signal is sent by hand so that
    // it need not be opened.
    emit liste->aboutToShow();
    EXPECT_TRUE(liste->actions()[1]->isChecked());
    liste->actions()[0]->trigger();
    // The main window is a subwindow of the same area, so its entry can bring it to the front.
    EXPECT_EQ(w.MDIArea->activeSubWindow()->windowTitle().toStdString(), "Hauptfenster");
}

TEST_F(Werkzeugleiste, ACubicEquationClearsTheGasPartOptionOfTheOpenOptions) {
    mdiQIRV::Instance();
    MachAktuell("Propan");
    Modell.EOSTyp = 13;
    Modell.NurVPhase = true;
    // Set before the options window is created, because the window takes its check boxes from the
    // options while loading.
    Option.PartialKurve = true;
    auto& optionen = frmQOptions::Instance();
    ASSERT_TRUE(optionen.chkPartialKurve->isChecked());
    // Loading the models window with the vapour-only equation must not touch the option; the
    // change comes with the choice below.
    auto& m = frmQModell::Instance();
    EXPECT_TRUE(optionen.chkPartialKurve->isChecked()) << "a vapour-only equation keeps it";
    ui::SetListIndex(m.EOSKombi, m.EOSKombi->findText("CEOS Peng / Robinson"));
    // The check box and the stored option are both checked, as either could be cleared without the
    // other.
    EXPECT_FALSE(optionen.chkPartialKurve->isChecked());
    EXPECT_FALSE(Option.PartialKurve);
}

TEST_F(Werkzeugleiste, TheConstantsItemShowsTheEquationOfState) {
    auto& w = mdiQIRV::Instance();
    PropanMitPengRobinson();
    w.RufeAuf("mnuData_ParameterEOS");
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].title, " Parameter der generalisierten Zustandsgleichung ");
    // Only the heading is compared; the constants follow it.
    EXPECT_EQ(svc.msg.shown[0].text.rfind("Parameter CEOS Peng / Robinson", 0), 0u);
}

}  // namespace
}  // namespace qirv
