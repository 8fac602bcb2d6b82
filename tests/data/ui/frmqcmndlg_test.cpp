/*
 * These tests drive the real file dialog with its preview, in a temporary folder of project and
 * data files. Because the dialog is modal, a test hands its clicks and checks to Zeige, which
 * queues them on a timer to run while ZeigeDateiDialog waits; what came back in Aufruf is checked
 * afterwards. The window is a single instance that is hidden, not destroyed, after a call, so
 * state can pass from one call to the next within a test. Message boxes go to svc, where answers
 * are queued beforehand. The last groups reach the dialog through the loading routines and check
 * the globals BAQ, Projekt, Bank and Daten.
 */
#include "data/ui/frmqcmndlg.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>

#include "core/state.h"
#include "data/baq.h"
#include "data/dateidialog.h"
#include "data/datenbank.h"
#include "data/projekt.h"
#include "data/suche.h"
#include "data/ui/datenfenster.h"
#include "platform/scripted.h"
#include "session/fensterpos.h"
#include "session/programm.h"
#include "support/test_env.h"

namespace qirv {
namespace {

namespace fs = std::filesystem;

// The arguments the dialog reads and writes. On cancel the strings must come back as they went in,
// so tests fill them with recognisable values.
struct Aufruf {
    std::string pfad, titel, ordner;
    bool abbruch = false;
};

class DateiDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetzeStartPositionen(20505);
        // copy_file throws if the target exists, so the program directory must not yet hold the
        // databases when a test starts.
        fs::copy_file(fs::path(QIRV_PROGRAM_DIR) / "QIRV.Q07", fs::path(Prog.ProgrammVerzeichnis) / "QIRV.Q07");
        fs::copy_file(fs::path(QIRV_PROGRAM_DIR) / "QIRV.Q06", fs::path(Prog.ProgrammVerzeichnis) / "QIRV.Q06");
        // One record is changed step by step and written three times: with a database that exists,
        // with one that does not, and with an old *.Q05. Fields not reassigned carry over, so
        // alt.QC6 also has no data file but still has the comment and the CAS-RN.
        ProjektInhalt p;
        p.Datum = "14.03.2025";
        p.Kommentar = "Wasser bei 300 K";
        p.DatenbankPfad = (fs::path(Prog.ProgrammVerzeichnis) / "QIRV.Q07").string();
        p.BAQDatei = "messung.BAQ";
        // Deliberately different from the 2 points in messung.BAQ, so that the preview shows which
        // of the two counts it uses.
        p.Anzahl = 3;
        p.CAS = "7732-18-5";
        SchreibeProjektDatei((dir / "Wasser.QC6").string(), p);
        p.DatenbankPfad = "/nirgends/BANK.Q07";
        p.BAQDatei = "";
        SchreibeProjektDatei((dir / "fehlt.QC6").string(), p);
        p.DatenbankPfad = "C:/alt/BANK.Q05";
        SchreibeProjektDatei((dir / "alt.QC6").string(), p);
        // The header is date, comment, CAS-RN padded to 12 characters with the name after ";", and
        // the number of points. Six value lines follow per point, so 2 points need 12.
        std::string baq = "14.03.2025\r\nMessreihe Juni\r\n7732-18-5   ;Wasser\r\n 2\r\n";
        for (int i = 0; i < 12; ++i) baq += "1\r\n";
        test::WriteFile(dir / "messung.BAQ", baq);
        test::WriteFile(dir / "notiz.txt", "x");
        fs::create_directory(dir / "unter");
    }
    void TearDown() override {
        // The window outlives the call that showed it; without unloading, the next test would
        // inherit its folder and fields. Deletions Qt has deferred normally wait for an event
        // loop, and none runs between tests, so they are carried out by hand.
        frmQCmnDlg::UnloadDefault();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // An ASSERT in a helper leaves just the helper: if loading fails, the test is marked as failed
    // but goes on.
    static void LadeBank(int typ) {
        bool leer = false, fehler = false;
        LadeDatenbank(typ, typ == 7 ? "QIRV.Q07" : "QIRV.Q06", leer, fehler);
        ASSERT_FALSE(leer || fehler);
    }

    // Shows the dialog; `handeln` runs while it waits modal. Should the
    // handling leave it open, it is closed after a while and the test fails.
    void Zeige(Aufruf& a, const std::string& filter, const std::function<void(frmQCmnDlg&)>& handeln) {
        // The zero timer cannot fire before an event loop runs, which happens inside the modal
        // wait. Capturing by reference is fine because this function does not return until the
        // dialog has closed.
        QTimer::singleShot(0, [&] { handeln(frmQCmnDlg::Instance()); });
        // Being local, the timer is destroyed and thereby stopped when the dialog closes in time.
        // It also catches an ASSERT that fails inside `handeln`: this returns from the lambda
        // early and skips the closing click.
        QTimer notbremse;
        notbremse.setSingleShot(true);
        QObject::connect(&notbremse, &QTimer::timeout, [] {
            ADD_FAILURE() << "the dialog was left open";
            if (frmQCmnDlg::Loaded()) frmQCmnDlg::Instance().Hide();
        });
        notbremse.start(10000);
        frmQCmnDlg::ZeigeDateiDialog(a.pfad, a.titel, a.ordner, filter, "Titel", a.abbruch);
    }

    // Looks the name up in the list as displayed, with exact spelling; -1 means it is not there.
    static int Zeile(const frmQCmnDlg& d, const std::string& name) {
        const auto n = d.filOpenList->Namen();
        const auto it = std::find(n.begin(), n.end(), name);
        return it == n.end() ? -1 : static_cast<int>(it - n.begin());
    }
    // Selecting the row runs the preview before this returns, so tests read the preview fields
    // straight afterwards.
    static void Markiere(frmQCmnDlg& d, const std::string& name) { ui::SetListIndex(d.filOpenList, Zeile(d, name)); }
    // Sends real mouse events. They go to the viewport, since item views receive the mouse there
    // and visualItemRect is in its coordinates. A name not in the list gives row -1, for which
    // item() returns null.
    static void Doppelklick(frmQCmnDlg& d, const std::string& name) {
        QListWidgetItem* item = d.filOpenList->item(Zeile(d, name));
        ASSERT_NE(item, nullptr) << name;
        const QPoint p = d.filOpenList->visualItemRect(item).center();
        QTest::mouseClick(d.filOpenList->viewport(), Qt::LeftButton, {}, p);
        QTest::mouseDClick(d.filOpenList->viewport(), Qt::LeftButton, {}, p);
    }

    test::TempDir dir;
    platform::ScriptedServices svc;
};

// Marking a file fills the preview but must not write to BAQ or to the caller's strings. Escape on
// the list counts as cancel.
TEST_F(DateiDialogTest, TheDataFilePreviewShowsTheHeaderAndACancelChangesNothing) {
    LadeBank(7);
    BAQ.BAQKommentar = "vorher";
    Aufruf a{"/irgendwo/alt.BAQ", "alt.BAQ", dir.str()};
    Zeige(a, "*.BAQ", [&](frmQCmnDlg& d) {
        EXPECT_EQ(d.Caption(), "Titel");
        EXPECT_EQ(d.fraViewStoff->title(), "Datei-Information");
        EXPECT_TRUE(d.Label4->isHidden());
        EXPECT_TRUE(d.Label5->isHidden());
        EXPECT_EQ(d.txtOpenFile->text(), "*.BAQ") << "alt.BAQ is not in the folder shown";
        EXPECT_EQ(d.filOpenList->Namen(), std::vector<std::string>{"messung.BAQ"});
        EXPECT_FALSE(d.cmdOpenOK->isEnabled());
        Markiere(d, "messung.BAQ");
        EXPECT_EQ(d.txtOpenFile->text(), "messung.BAQ");
        EXPECT_EQ(d.txtDatum->text(), "  14.03.2025");
        EXPECT_EQ(d.Text1->text().trimmed(), "Wasser");
        // The name is followed by padding blanks, so the test trims it for one check and compares
        // just the start for the other.
        EXPECT_TRUE(d.Text1->text().startsWith(" Wasser"));
        EXPECT_EQ(d.Text2->text(), "Messreihe Juni");
        EXPECT_EQ(d.Label7->text(), "2 experimentelle Punkte");
        EXPECT_TRUE(d.cmdOpenOK->isEnabled());
        QTest::keyClick(d.filOpenList, Qt::Key_Escape);
    });
    EXPECT_TRUE(a.abbruch);
    EXPECT_EQ(a.pfad, "/irgendwo/alt.BAQ");
    EXPECT_EQ(a.titel, "alt.BAQ");
    EXPECT_EQ(BAQ.BAQKommentar, "vorher") << "browsing alone takes no comment over";
}

// The file has a substance name of its own, yet the preview goes by the CAS-RN in the loaded
// database; without a match it shows the note and leaves the count empty.
TEST_F(DateiDialogTest, ADataFileOfASubstanceNotInTheDatabaseShowsNoCount) {
    LadeBank(6);
    // The sample Q06 database holds water too: a file of another CAS-RN.
    test::WriteFile(dir / "fremd.BAQ", "1.1.2025\r\nx\r\n50-00-0     ;Formaldehyd\r\n 1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n");
    Aufruf a{"", "", dir.str()};
    Zeige(a, "*.BAQ", [&](frmQCmnDlg& d) {
        Markiere(d, "fremd.BAQ");
        EXPECT_EQ(d.Text1->text(), " (Stoff nicht in aktueller Datenbank gefunden)");
        EXPECT_EQ(d.Label7->text(), "");
        ui::Press(d.cmdOpenCancel);
    });
    EXPECT_TRUE(a.abbruch);
}

// The Q06 database is active while the project names a Q07 one. The preview has to read the
// substance name from the Q07 file without making it the active database, which the Bank checks at
// the end confirm.
TEST_F(DateiDialogTest, TheProjectPreviewLeavesTheDatabaseInUseAlone) {
    LadeBank(6);
    Projekt.ProjektKommentar = "vorher";
    const std::string q06 = Bank.PfadDatenbankQ06;
    Aufruf a{"", "", dir.str()};
    Zeige(a, "*.QC6", [&](frmQCmnDlg& d) {
        EXPECT_EQ(d.fraViewStoff->title(), "Projektinformation");
        EXPECT_FALSE(d.Label5->isHidden());
        EXPECT_EQ(d.StatusBar1->currentMessage().toStdString(), "aktive Datenbank: QIRV.Q06");
        // The order ignores case; by character code "Wasser.QC6" would come first.
        EXPECT_EQ(d.filOpenList->Namen(), (std::vector<std::string>{"alt.QC6", "fehlt.QC6", "Wasser.QC6"}));

        Markiere(d, "Wasser.QC6");
        EXPECT_EQ(d.txtDatum->text(), "  14.03.2025");
        EXPECT_EQ(d.Text1->text(), " Wasser  (7732-18-5)");
        EXPECT_EQ(d.Text2->text(), "Wasser bei 300 K");
        EXPECT_EQ(d.Label5->text(), "QIRV.Q07");
        EXPECT_FALSE(d.Label5->font().bold());
        EXPECT_EQ(d.Label7->text(), "messung.BAQ  (2 exper. Punkte)") << "the file's count, not the project's";
        EXPECT_TRUE(d.cmdOpenOK->isEnabled());

        // With the project's database missing, the CAS-RN cannot be turned into a name and is
        // shown bare. OK stays enabled because the project could still be used with the database
        // already loaded.
        Markiere(d, "fehlt.QC6");
        EXPECT_EQ(d.Label5->text(), " BANK.Q07 nicht im QIRV-Arbeitsverzeichnis");
        EXPECT_TRUE(d.Label5->font().bold());
        EXPECT_EQ(d.Label5->palette().color(QPalette::WindowText), QColor(255, 50, 50));
        EXPECT_EQ(d.Text1->text(), " 7732-18-5");
        EXPECT_EQ(d.Label7->text(), "(keine)");
        EXPECT_TRUE(d.cmdOpenOK->isEnabled()) << "a database is loaded";

        // This project holds the same comment and CAS-RN as the others. The empty fields therefore
        // show that the preview stops at the unsupported database name and also removes what the
        // previous file left behind.
        Markiere(d, "alt.QC6");
        EXPECT_FALSE(d.cmdOpenOK->isEnabled());
        EXPECT_EQ(d.Label5->text(), "C:/alt/BANK.Q05");
        EXPECT_EQ(d.Text1->text(), "");
        EXPECT_EQ(d.Text2->text(), "");
        EXPECT_EQ(svc.msg.shown.back().text, "Datenbanken *.Q04 oder *.Q05 werden nicht mehr unterstützt.\n"
                                             "(Ändern Sie in diesem Projektfile den Datenbanknamen auf *.Q07).");
        ui::Press(d.cmdOpenCancel);
    });
    EXPECT_TRUE(a.abbruch);
    EXPECT_EQ(Bank.DatenbankTyp, 6);
    EXPECT_EQ(Bank.PfadDatenbankQ06, q06);
    EXPECT_EQ(Bank.PfadDatenbankQ07, "");
    EXPECT_EQ(Projekt.ProjektKommentar, "vorher");
}

// The counterpart to the case above: the same project file, but no LadeBank call, so there is no
// loaded database to fall back on and OK must stay disabled.
TEST_F(DateiDialogTest, WithoutADatabaseAProjectOfAMissingOneCannotBeTaken) {
    Aufruf a{"", "", dir.str()};
    Zeige(a, "*.QC6", [&](frmQCmnDlg& d) {
        EXPECT_EQ(d.StatusBar1->currentMessage().toStdString(), "aktive Datenbank:  keine");
        Markiere(d, "fehlt.QC6");
        EXPECT_FALSE(d.cmdOpenOK->isEnabled());
        // Enter does not press a disabled OK.
        QTest::keyClick(d.filOpenList, Qt::Key_Return);
        EXPECT_TRUE(d.Visible());
        ui::Press(d.cmdOpenCancel);
    });
    EXPECT_TRUE(a.abbruch);
}

// Taking a file, unlike marking it, copies its comment into Projekt and returns name, folder and
// full path. The second call reuses the hidden window, so a result left in Ergebnis could be
// mistaken for its answer.
TEST_F(DateiDialogTest, ADoubleClickOrEnterTakesTheFileWithItsComment) {
    LadeBank(7);
    Aufruf a{"", "", dir.str()};
    Zeige(a, "*.QC6", [&](frmQCmnDlg& d) { Doppelklick(d, "Wasser.QC6"); });
    EXPECT_FALSE(a.abbruch);
    EXPECT_EQ(a.titel, "Wasser.QC6");
    EXPECT_EQ(a.ordner, dir.str());
    EXPECT_EQ(a.pfad, (dir / "Wasser.QC6").string());
    EXPECT_EQ(Projekt.ProjektKommentar, "Wasser bei 300 K");
    EXPECT_TRUE(frmQCmnDlg::Loaded()) << "it stays loaded, hidden";
    EXPECT_FALSE(frmQCmnDlg::Instance().Visible());
    EXPECT_EQ(frmQCmnDlg::Instance().Ergebnis, "") << "ready for the next call";

    Aufruf b{"", "", dir.str()};
    Zeige(b, "*.BAQ", [&](frmQCmnDlg& d) {
        Markiere(d, "messung.BAQ");
        QTest::keyClick(d.filOpenList, Qt::Key_Return);
    });
    EXPECT_FALSE(b.abbruch);
    EXPECT_EQ(b.titel, "messung.BAQ");
}

TEST_F(DateiDialogTest, TheNameFieldTakesPatternsFoldersAndNames) {
    LadeBank(7);
    Aufruf a{"", "", dir.str()};
    Zeige(a, "*.QC6", [&](frmQCmnDlg& d) {
        // No file is marked, so OK is enabled by hand to let the typed text be tried.
        d.cmdOpenOK->setEnabled(true);
        // A pattern in lower case becomes the list's pattern, upper-cased.
        d.txtOpenFile->setText("*.baq");
        ui::Press(d.cmdOpenOK);
        EXPECT_EQ(d.filOpenList->Pattern(), "*.BAQ");
        EXPECT_EQ(d.txtOpenFile->text(), "*.BAQ");
        EXPECT_EQ(d.filOpenList->Namen(), std::vector<std::string>{"messung.BAQ"});
        // A folder.
        d.txtOpenFile->setText("unter");
        ui::Press(d.cmdOpenOK);
        // A bare folder name is taken relative to the folder shown, and both lists have to move
        // together.
        EXPECT_EQ(d.filOpenList->Path(), (dir / "unter").string());
        EXPECT_EQ(d.dirOpenList->Path(), (dir / "unter").string());
        // Folder and pattern in one entry: the file list must take over both parts.
        d.txtOpenFile->setText(QString::fromStdString(dir.str() + "/*.QC6"));
        ui::Press(d.cmdOpenOK);
        EXPECT_EQ(d.filOpenList->Path(), dir.str());
        EXPECT_EQ(d.filOpenList->Pattern(), "*.QC6");
        // A name that is not there.
        svc.msg.shown.clear();
        d.txtOpenFile->setText("nichtda.QC6");
        ui::Press(d.cmdOpenOK);
        ASSERT_EQ(svc.msg.shown.size(), 1u);
        EXPECT_EQ(svc.msg.shown[0].text, "Datei im QIRV-Verzeichnis nicht gefunden");
        EXPECT_EQ(svc.msg.shown[0].title, "Titel");
        EXPECT_TRUE(d.Visible());
        // A name of the list, typed in another case.
        d.txtOpenFile->setText("WASSER.QC6");
        ui::Press(d.cmdOpenOK);
    });
    // The match ignores case, and the title returned has the spelling of the list, not what was
    // typed.
    EXPECT_FALSE(a.abbruch);
    EXPECT_EQ(a.titel, "Wasser.QC6");
}

// The dialog remembers its folder even after a cancel, and an empty folder argument means "start
// there". The project title is matched without regard to case, and the row found is marked as if
// clicked, so its preview appears too.
TEST_F(DateiDialogTest, TheNextCallStartsWhereTheLastEndedAndHighlightsTheCurrentProject) {
    LadeBank(7);
    Aufruf a{"", "", dir.str()};
    Zeige(a, "*.QC6", [&](frmQCmnDlg& d) { ui::Press(d.cmdOpenCancel); });
    Projekt.ProjektTitel = "WASSER.QC6";
    Aufruf b{"", "", ""};
    Zeige(b, "*.QC6", [&](frmQCmnDlg& d) {
        EXPECT_EQ(d.filOpenList->Path(), dir.str());
        EXPECT_EQ(d.filOpenList->FileName(), "Wasser.QC6");
        EXPECT_EQ(d.Text1->text(), " Wasser  (7732-18-5)") << "the preview ran";
        ui::Press(d.cmdOpenCancel);
    });
    EXPECT_TRUE(b.abbruch);
    // A cancelled call does not report the remembered folder back to the caller.
    EXPECT_EQ(b.ordner, "");
}

// The name field proposes a file of the folder shown, spelt as it is there;
// a name that is not there leaves the pattern.
TEST_F(DateiDialogTest, TheProposedNameIsAFileOfTheListAsItIsSpelt) {
    LadeBank(7);
    struct Fall {
        const char* pfad;
        const char* feld;
    } faelle[] = {
        {"/anderswo/WASSER.qc6", "Wasser.QC6"},
        {"Wasser.QC6", "Wasser.QC6"},
        {"/anderswo/Beispiel.QC6", "*.QC6"},
        {"", "*.QC6"},
    };
    // Just the file name of the path counts: "/anderswo/WASSER.qc6" points to another folder, but
    // its name matches Wasser.QC6 in the list without regard to case.
    for (const Fall& f : faelle) {
        Aufruf a{f.pfad, "", dir.str()};
        std::string feld;
        Zeige(a, "*.QC6", [&](frmQCmnDlg& d) {
            feld = d.txtOpenFile->text().toStdString();
            ui::Press(d.cmdOpenCancel);
        });
        EXPECT_EQ(feld, f.feld) << f.pfad;
    }
}

// Typing writes through to BAQ.BAQKommentar, and the dialog's own cancel does not undo it.
// Restoring the old comment is left to BAQLadenMitVorschau, which a later test checks.
TEST_F(DateiDialogTest, EditingTheCommentChangesItAtOnce) {
    LadeBank(7);
    Aufruf a{"", "", dir.str()};
    Zeige(a, "*.BAQ", [&](frmQCmnDlg& d) {
        Markiere(d, "messung.BAQ");
        QTest::keyClicks(d.Text2, "!");
        ui::Press(d.cmdOpenCancel);
    });
    EXPECT_TRUE(a.abbruch);
    EXPECT_EQ(BAQ.BAQKommentar, "Messreihe Juni!");
}

TEST_F(DateiDialogTest, DeleteAsksFirstAndDeletesOrdinaryFilesOnly) {
    // The link matches the *.BAQ pattern and so appears in the list, although its target does not.
    fs::create_symlink(dir / "notiz.txt", dir / "verweis.BAQ");
    Aufruf a{"", "", dir.str()};
    Zeige(a, "*.BAQ", [&](frmQCmnDlg& d) {
        Markiere(d, "messung.BAQ");
        // Enter answers "Nein".
        QTest::keyClick(d.filOpenList, Qt::Key_Delete);
        // No answer has been queued, so the box falls back on its default button, the second one,
        // and the file stays.
        ASSERT_EQ(svc.msg.shown.size(), 1u);
        EXPECT_EQ(svc.msg.shown[0].text, "File messung.BAQ wirklich löschen?");
        EXPECT_EQ(svc.msg.shown[0].title, "Löschen von Dateien bestätigen");
        EXPECT_EQ(svc.msg.shown[0].style, platform::vbYesNo | platform::vbQuestion | platform::vbDefaultButton2);
        EXPECT_TRUE(fs::exists(dir / "messung.BAQ"));

        // A link is no ordinary file: the failure is reported and the dialog stays.
        Markiere(d, "verweis.BAQ");
        svc.msg.shown.clear();
        svc.msg.answers.push_back(platform::vbYes);
        QTest::keyClick(d.filOpenList, Qt::Key_Delete);
        // Two boxes since the log was cleared: the question, then the report that the deletion
        // failed.
        EXPECT_EQ(svc.msg.shown.size(), 2u);
        EXPECT_EQ(svc.msg.shown.back().style, platform::vbCritical);
        EXPECT_NE(svc.msg.shown.back().text.find("verweis.BAQ"), std::string::npos);
        EXPECT_TRUE(fs::is_symlink(dir / "verweis.BAQ"));

        Markiere(d, "messung.BAQ");
        svc.msg.answers.push_back(platform::vbYes);
        QTest::keyClick(d.filOpenList, Qt::Key_Delete);
        EXPECT_FALSE(fs::exists(dir / "messung.BAQ"));
        // After a deletion the list is read again and the preview and name field are emptied, so
        // nothing of the deleted file remains to be taken.
        EXPECT_EQ(d.filOpenList->Namen(), std::vector<std::string>{"verweis.BAQ"});
        for (QLineEdit* t : {d.txtOpenFile, d.txtDatum, d.Text1, d.Text2}) EXPECT_EQ(t->text(), "");
        EXPECT_EQ(d.Label7->text(), "");
        EXPECT_TRUE(d.Visible());
        ui::Press(d.cmdOpenCancel);
    });
}

// Folder list, drive list and file list must show the same place whichever of them is used.
TEST_F(DateiDialogTest, TheFolderListAndTheDrivesMoveTheFileList) {
    Aufruf a{"", "", (dir / "unter").string()};
    Zeige(a, "*.QC6", [&](frmQCmnDlg& d) {
        EXPECT_TRUE(d.filOpenList->Namen().empty());
        // Up to the parent folder.
        ui::Press(d.cmdReturn);
        EXPECT_EQ(d.dirOpenList->Path(), dir.str());
        EXPECT_EQ(d.filOpenList->Path(), dir.str());
        EXPECT_EQ(d.txtOpenFile->text(), "*.QC6");
        // The three project files; messung.BAQ and notiz.txt do not match the pattern.
        EXPECT_EQ(d.filOpenList->count(), 3);
        // Highlighting a folder and OK opens it.
        const auto treffer = d.dirOpenList->findItems("unter", Qt::MatchEndsWith);
        ASSERT_EQ(treffer.size(), 1);
        d.dirOpenList->setCurrentItem(treffer[0]);
        ui::Press(d.cmdOpenOK);
        EXPECT_EQ(d.filOpenList->Path(), (dir / "unter").string());

        // The drives: the root first, then the mount points, all folders.
        ASSERT_GE(d.drvOpenList->count(), 1);
        EXPECT_EQ(d.drvOpenList->itemText(0), "/");
        for (int i = 0; i < d.drvOpenList->count(); ++i)
            EXPECT_TRUE(fs::is_directory(d.drvOpenList->itemText(i).toStdString()));
        const int hier = d.drvOpenList->currentIndex();
        // Switching drives can only be tried if the temporary folder lies on a mount point of its
        // own. On the root file system this part is skipped.
        if (d.drvOpenList->itemText(hier) != "/") {
            ui::SetListIndex(d.drvOpenList, 0);
            EXPECT_EQ(d.dirOpenList->Path(), "/");
            ui::SetListIndex(d.drvOpenList, hier);
            EXPECT_EQ(d.dirOpenList->Path(), (dir / "unter").string()) << "a drive keeps its folder";
        }
        ui::Press(d.cmdOpenCancel);
    });
}

// However deep the folder and wide its letters, the path label shows the end
// of the path whole, within its width, at the dialog's first showing, after a
// folder change and after a resize.
TEST_F(DateiDialogTest, ThePathLabelFitsItsWidth) {
    // The wide letters make the path too long for the label, so it has to be shortened at the
    // front.
    const fs::path tief = dir / "WWWWWWWWWW Messreihen" / "WWWWWWWW Projekte" / "Meine Projekte";
    fs::create_directories(tief);
    // Checks both sides of the rule: the last folder name must be complete, and the drawn text,
    // measured in the label's own font, must not exceed the room inside the label.
    const auto passt = [](frmQCmnDlg& d, const char* wann) {
        const QString t = d.lblOpenPath->text();
        EXPECT_TRUE(t.endsWith("/Meine Projekte")) << wann << ": " << t.toStdString();
        EXPECT_LE(d.lblOpenPath->fontMetrics().horizontalAdvance(t), d.lblOpenPath->contentsRect().width())
            << wann << ": " << t.toStdString();
    };
    Aufruf a{"", "", tief.string()};
    Zeige(a, "*.QC6", [&](frmQCmnDlg& d) {
        passt(d, "shown");
        // Going up and opening the same folder again ends at the same path, so the same check fits
        // after the change.
        ui::Press(d.cmdReturn);
        const auto treffer = d.dirOpenList->findItems("Meine Projekte", Qt::MatchEndsWith);
        ASSERT_EQ(treffer.size(), 1);
        d.dirOpenList->setCurrentItem(treffer[0]);
        ui::Press(d.cmdOpenOK);
        passt(d, "folder changed");
        d.SetWidth(9000);
        passt(d, "widened");
        // 4000 is the smallest width the window accepts, which makes this the tightest case for
        // the label.
        d.SetWidth(4000);
        passt(d, "narrowed");
        ui::Press(d.cmdOpenCancel);
    });
}

TEST_F(DateiDialogTest, AStepThatKeepsFailingIsReportedTwiceAndGivenUp) {
    Aufruf a{"", "", dir.str()};
    Zeige(a, "*.QC6", [&](frmQCmnDlg& d) {
        const auto treffer = d.dirOpenList->findItems("unter", Qt::MatchEndsWith);
        ASSERT_EQ(treffer.size(), 1);
        d.dirOpenList->setCurrentItem(treffer[0]);
        fs::remove(dir / "unter");  // the highlighted folder is gone
        d.cmdOpenOK->setEnabled(true);
        ui::Press(d.cmdOpenOK);
        // Each failed attempt shows one box, so the number of boxes equals the number of attempts.
        // Afterwards the dialog must still be open, in its old folder.
        EXPECT_EQ(svc.msg.shown.size(), static_cast<size_t>(frmQCmnDlg::MaxVersuche));
        for (const auto& m : svc.msg.shown) {
            EXPECT_EQ(m.title, "Titel");
            EXPECT_EQ(m.style, platform::vbCritical);
        }
        EXPECT_TRUE(d.Visible());
        EXPECT_EQ(d.filOpenList->Path(), dir.str());
        ui::Press(d.cmdOpenCancel);
    });
    EXPECT_TRUE(a.abbruch);
}

// InstalliereDatenFenster connects the general ZeigeDateiDialog with this window; the empty
// request list shows that the scripted dialog was not asked instead. Zeige and its timeout are not
// used here, so the double click has to close the dialog or the test will hang.
TEST_F(DateiDialogTest, TheFileRoutinesReachTheDialogThroughTheirService) {
    LadeBank(7);
    InstalliereDatenFenster();
    Aufruf a{"", "", dir.str()};
    QTimer::singleShot(0, [&] { Doppelklick(frmQCmnDlg::Instance(), "messung.BAQ"); });
    ZeigeDateiDialog(a.pfad, a.titel, a.ordner, "*.BAQ", "Datenfile laden mit Vorschau", a.abbruch);
    EXPECT_FALSE(a.abbruch);
    EXPECT_EQ(a.titel, "messung.BAQ");
    EXPECT_TRUE(svc.fileDialog.requests.empty());
}

TEST_F(DateiDialogTest, TheLayoutFollowsTheWindowSize) {
    // The window is never shown here; the layout has to follow SetWidth and SetHeight all the
    // same.
    auto& d = frmQCmnDlg::Instance();
    // The design width, or wider where the font needs it: the buttons stand
    // beside the folder list, not on it.
    EXPECT_GE(d.Width(), 7400);
    EXPECT_GE(ui::Left(d.cmdOpenCancel), ui::Left(d.dirOpenList) + ui::Width(d.dirOpenList));
    EXPECT_EQ(d.Height(), 8000);
    EXPECT_EQ(ui::Width(d.txtDatum), 1332);
    d.SetWidth(9000);
    EXPECT_EQ(ui::Width(d.txtOpenFile), 9000 - 2700);
    EXPECT_EQ(ui::Left(d.txtDatum), ui::Left(d.txtOpenFile) + 9000 - 2700 - 20);
    EXPECT_EQ(ui::Width(d.lblOpenPath), 9000 - 2700);
    // The fraction is cut off: 9000 / 2.8 = 3214.28 gives 3214, and the folder list then starts at
    // 3514.
    EXPECT_EQ(ui::Width(d.filOpenList), static_cast<int>(9000 / 2.8));
    EXPECT_EQ(ui::Left(d.dirOpenList), ui::Width(d.filOpenList) + 300);
    EXPECT_EQ(ui::Left(d.drvOpenList), ui::Left(d.dirOpenList));
    EXPECT_EQ(ui::Left(d.cmdOpenCancel), 9000 - ui::Width(d.cmdOpenCancel) - 360);
    EXPECT_EQ(ui::Left(d.cmdOpenOK), ui::Left(d.cmdOpenCancel));
    EXPECT_EQ(ui::Width(d.Text1), 9000 - 1750);
    EXPECT_EQ(ui::Width(d.Text2), 9000 - 750);
    d.SetHeight(9000);
    EXPECT_EQ(ui::Top(d.fraViewStoff), 9000 - ui::Height(d.fraViewStoff) - 860);
    EXPECT_EQ(ui::Height(d.filOpenList), 9000 - ui::Height(d.fraViewStoff) - 1060 - 1300);
    EXPECT_EQ(ui::Height(d.dirOpenList), ui::Height(d.filOpenList) - 300);
    // Sizes below 4000 by 6000 are raised to that minimum.
    d.SetWidth(3000);
    EXPECT_EQ(d.Width(), 4000);
    d.SetHeight(5000);
    EXPECT_EQ(d.Height(), 6000);
}

TEST_F(DateiDialogTest, DataFilesAreLoadedAndAppendedThroughThePreview) {
    LadeBank(7);
    Bank.StoffIndex = 1;  // water, the substance of the file
    bool fehler = false;
    LadeStoff(1, fehler);
    InstalliereDatenFenster();
    BAQ.VerzeichnisBAQ = dir.str();
    // The order matters: loading replaces the points and leaves 2, then appending the same file
    // adds 2 more and makes 4.
    for (bool anfuegen : {false, true}) {
        QTimer::singleShot(0, [&] {
            auto& d = frmQCmnDlg::Instance();
            EXPECT_EQ(d.Caption().toStdString(), anfuegen ? "Daten aus gewähltem File anfügen mit Vorschau"
                                                           : "Datenfile laden mit Vorschau");
            Markiere(d, "messung.BAQ");
            ui::Press(d.cmdOpenOK);
        });
        // Both flags start opposite to the expected result, so a call that leaves them alone fails
        // the test.
        bool ok = false, abbruch = true;
        BAQLadenMitVorschau(anfuegen, ok, abbruch);
        EXPECT_FALSE(abbruch);
        EXPECT_TRUE(ok);
        EXPECT_EQ(Daten.AnzahlDatensaetze, anfuegen ? 4 : 2);
    }
    EXPECT_EQ(BAQ.BatchFileName, (dir / "messung.BAQ").string());
    EXPECT_EQ(BAQ.BAQTitel, "messung.BAQ");
    EXPECT_TRUE(svc.msg.shown.empty());
}

// Marking and editing in the preview change BAQ while the dialog is open. If no points are loaded
// in the end, the file name, title, comment and CAS-RN must again describe the points still in
// memory.
TEST_F(DateiDialogTest, ALoadThatBringsNoPointsLeavesTheFileAndCommentOfThePointsLoaded) {
    LadeBank(7);
    InstalliereDatenFenster();
    std::string wasser = "7732-18-5";
    const int i = FindeStoffNachCAS(wasser);
    ASSERT_GT(i, 0);
    // Picks a substance other than water: 2 if water is number 1, otherwise 1.
    Bank.StoffIndex = i == 1 ? 2 : 1;  // the file is of another substance
    for (bool nehmen : {false, true}) {
        SCOPED_TRACE(nehmen ? "taken and refused" : "cancelled");
        BAQ.BatchFileName = "/daten/alt.BAQ";
        BAQ.BAQTitel = "alt.BAQ";
        BAQ.BAQKommentar = "alte Reihe";
        BAQ.BAQCAS = "64-17-5";
        BAQ.VerzeichnisBAQ = dir.str();
        QTimer::singleShot(0, [&] {
            auto& d = frmQCmnDlg::Instance();
            Markiere(d, "messung.BAQ");
            // The comment in the preview, edited: it belongs to that file.
            QTest::keyClicks(d.Text2, "!");
            ui::Press(nehmen ? d.cmdOpenOK : d.cmdOpenCancel);
        });
        // Assigned, not appended, so an answer left from the cancelled pass, where no question is
        // asked, does not pile up.
        svc.msg.answers = {platform::vbNo};
        bool ok = true, abbruch = !nehmen;
        BAQLadenMitVorschau(false, ok, abbruch);
        EXPECT_FALSE(ok);
        EXPECT_EQ(abbruch, !nehmen);
        EXPECT_EQ(BAQ.BAQKommentar, "alte Reihe");
        EXPECT_EQ(BAQ.BatchFileName, "/daten/alt.BAQ");
        EXPECT_EQ(BAQ.BAQTitel, "alt.BAQ");
        EXPECT_EQ(BAQ.BAQCAS, "64-17-5");
    }
    // Cancelling asks nothing, so the single box comes from the second pass, where the file's
    // substance differs from the one chosen.
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    // rfind with start position 0 can only match at the beginning, so this tests the prefix.
    EXPECT_EQ(svc.msg.shown[0].text.rfind("Sie versuchen einen Datensatz", 0), 0u);
}

TEST_F(DateiDialogTest, ThePreviewShowsTheSubstanceFromItsFirstLetter) {
    LadeBank(7);
    Aufruf a{"", "", dir.str()};
    Zeige(a, "*.BAQ", [&](frmQCmnDlg& d) {
        Markiere(d, "messung.BAQ");
        QCoreApplication::processEvents();
        // The list's name is padded with blanks; the field must look as one
        // that holds the name alone.
        ASSERT_TRUE(d.Text1->text().startsWith(" Wasser "));
        // The reference field has the same parent, geometry and read-only state, so the two
        // pictures can differ only in the text drawn. If the field were scrolled to the end of its
        // padded text, the name would be shifted or missing.
        QLineEdit muster(d.fraViewStoff);
        muster.setReadOnly(true);
        muster.setGeometry(d.Text1->geometry());
        muster.setText(QStringLiteral(" Wasser"));
        muster.show();
        EXPECT_TRUE(d.Text1->grab().toImage() == muster.grab().toImage()) << "the field shows another part of its text";
        ui::Press(d.cmdOpenCancel);
    });
    // A picture of it: build/bildschirmfotos/dateidialog_baq.png.
    const fs::path ordner = fs::path(QIRV_PROGRAM_DIR).parent_path() / "bildschirmfotos";
    fs::create_directories(ordner);
    Zeige(a, "*.BAQ", [&](frmQCmnDlg& d) {
        Markiere(d, "messung.BAQ");
        QCoreApplication::processEvents();
        // save returns false when the picture cannot be written, which fails the test.
        EXPECT_TRUE(d.grab().save(QString::fromStdString((ordner / "dateidialog_baq.png").string())));
        ui::Press(d.cmdOpenCancel);
    });
}

TEST_F(DateiDialogTest, OpenedForAProjectItShowsNothingOfTheDataFileBefore) {
    LadeBank(7);
    Aufruf a{"", "", dir.str()};
    Zeige(a, "*.BAQ", [&](frmQCmnDlg& d) {
        Markiere(d, "messung.BAQ");
        ASSERT_FALSE(d.Text1->text().isEmpty());
        ui::Press(d.cmdOpenCancel);
    });
    Projekt.ProjektTitel.clear();  // no project to highlight
    // The second call reuses the window of the first, so the fields would still hold the data
    // file's preview if opening did not empty them.
    Zeige(a, "*.QC6", [&](frmQCmnDlg& d) {
        EXPECT_EQ(d.fraViewStoff->title(), "Projektinformation");
        for (const QLineEdit* f : {d.txtDatum, d.Text1, d.Text2})
            EXPECT_EQ(f->text().toStdString(), "") << f->objectName().toStdString();
        for (const QLabel* l : {d.Label5, d.Label7})
            EXPECT_EQ(l->text().toStdString(), "") << l->objectName().toStdString();
        EXPECT_EQ(d.txtOpenFile->text().toStdString(), "*.QC6");
        ui::Press(d.cmdOpenCancel);
    });
    // Emptying the comment field by program must not count as typing, and the comment merely
    // viewed before must not have reached BAQ either.
    EXPECT_EQ(BAQ.BAQKommentar, "") << "clearing the preview takes no comment over";
}

}  // namespace
}  // namespace qirv
