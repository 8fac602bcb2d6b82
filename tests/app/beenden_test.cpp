/*
 * Runs BeendeProgramm against scripted platform services and checks what the exit leaves behind:
 * record file, last-run project, closed database, and the boxes and dialogs it opened. The tests
 * set the program's global state directly, queue the answers in the order the exit will ask for
 * them, call the exit and then read the recorded calls. Several tests run the exit more than once,
 * so they clear the recorded boxes in between and depend on what the run before left in the
 * globals. An exit that goes through closes the database file; one ended by "Abbrechen" leaves it
 * open.
 */
#include "app/beenden.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "beispiel.h"
#include "app/start.h"
#include "session/ablage.h"
#include "core/helpers.h"
#include "core/state.h"
#include "data/datenbank.h"
#include "data/projekt.h"
#include "data/protokoll.h"
#include "data/stoffaenderung.h"
#include "editors/xyedit.h"
#include "platform/scripted.h"
#include "session/programm.h"
#include "session/programmpfad.h"
#include "support/dienste_fake.h"
#include "support/test_env.h"

namespace qirv {
namespace {

namespace fs = std::filesystem;

// gtest builds a new fixture for each test, so recorded boxes and queued answers do not pass from
// one test to the next. Within a test they pile up until they are cleared.
class Beenden : public ::testing::Test {
protected:
    platform::ScriptedServices svc;
    // Built from Prog.ProgrammVerzeichnis at the time of the call: once a test points that
    // directory elsewhere, this path moves with it.
    fs::path LetzteSitzung() const { return fs::path(Prog.ProgrammVerzeichnis) / "QirvLastSession.QC6"; }
    void LadeBeispiel() {
        // The load reports success through geladen. A failed ASSERT leaves just this helper, not
        // the test that called it, which then runs on without the sample.
        std::string baq;
        bool geladen = false;
        LadeProjekt(test::BeispielprojektImProgrammverzeichnis(), baq, geladen);
        ASSERT_TRUE(geladen);
    }
};

TEST_F(Beenden, AnEmptyRecordFileGoesAndOneWithContentStays) {
    // Two runs: with "" the file must be gone after the exit, with one line of text it must still
    // be there.
    for (const std::string inhalt : {"", "T;p\r\n"}) {
        Protokoll.ProtokollDatei = "26121201.CSV";
        const fs::path datei = ProgrammPfad(Protokoll.ProtokollDatei);
        test::WriteFile(datei, inhalt);
        BeendeProgramm();
        EXPECT_EQ(fs::exists(datei), !inhalt.empty()) << inhalt;
    }
    // One closing of the help for each of the two runs.
    EXPECT_EQ(svc.help.closeAllCalls, 2);
    EXPECT_TRUE(svc.msg.shown.empty()) << "the exit asks nothing";
}

TEST_F(Beenden, TheLastRunProjectIsWrittenOnlyWithADatabaseLoaded) {
    // The text "alt" is a marker: if the exit wrote the project without a database, it would be
    // replaced.
    test::WriteFile(LetzteSitzung(), "alt");
    BeendeProgramm();
    EXPECT_EQ(test::ReadFile(LetzteSitzung()), "alt") << "no database: an older file keeps its content";

    // The marker file still stands, so this second exit also shows that an older last run is
    // overwritten.
    LadeBeispiel();
    BeendeProgramm();
    const ProjektInhalt p = LeseProjektDatei(LetzteSitzung().string());
    // The file may hold a shorter CAS number than the program, so the expected one is cut to the
    // length that was read back.
    EXPECT_EQ(p.CAS, AktStoff.CASNr.substr(0, p.CAS.size()));
    EXPECT_EQ(p.EOSTyp, 6);
    EXPECT_FALSE(Bank.Datei) << "the database file is closed";
    EXPECT_TRUE(svc.input.asked.empty()) << "no comment is asked for the last-run project";
}

// Installed for all users, the program cannot write into its own directory:
// it names a folder of the user's, and the exit writes the last run and
// removes an empty record file there.
TEST_F(Beenden, AReadOnlyProgramDirectoryMovesTheWrittenFilesToTheUsersFolder) {
    test::TempDir benutzer;
    // The subfolder does not exist yet; once the program directory refuses files, WaehleAblage has
    // to create it.
    const fs::path ordner = benutzer.path() / "qirv";
    EXPECT_EQ(WaehleAblage(ordner.string()), "") << "the test's program directory is writable";
    EXPECT_EQ(Ablage.Verzeichnis, "");
    EXPECT_EQ(Ablage.BenutzerOrdner, ordner.string()) << "a last run left there is still found";

    // The sample must be loaded before the directory is changed, because loading copies its files
    // into Prog.ProgrammVerzeichnis.
    LadeBeispiel();
    // Kept to show later that nothing was written to the first directory; LetzteSitzung() would by
    // then point into /proc.
    const std::string programm = Prog.ProgrammVerzeichnis;
    Prog.ProgrammVerzeichnis = "/proc";  // no file can be created there
    EXPECT_EQ(WaehleAblage(ordner.string()),
              "Programmverzeichnis schreibgeschützt: letzte Sitzung und Protokolle in " + ordner.string());
    EXPECT_EQ(Ablage.Verzeichnis, ordner.string());
    ASSERT_TRUE(fs::is_directory(ordner));
    Protokoll.ProtokollDatei = "26121201.CSV";
    // The empty record file is placed in the user's folder, so its removal proves that the exit
    // resolves the name there and not in the program directory.
    test::WriteFile(ordner / "26121201.CSV", "");
    BeendeProgramm();
    EXPECT_FALSE(fs::exists(ordner / "26121201.CSV"));
    EXPECT_EQ(LeseProjektDatei((ordner / "QirvLastSession.QC6").string()).EOSTyp, 6);
    EXPECT_FALSE(fs::exists(fs::path(programm) / "QirvLastSession.QC6"));
    // Not where the user looks for it: the exit says where it went.
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].text, "Letzte Sitzung gespeichert in " + ordner.string() +
                                         "\n(Programmverzeichnis nicht beschreibbar)");
    EXPECT_EQ(svc.msg.shown[0].style, platform::vbInformation);
    EXPECT_EQ(svc.msg.shown[0].title, "Programmende");
}

// Records written at the exit go to the user's folder too: the box names
// them with the last run.
TEST_F(Beenden, RecordsWrittenToTheUsersFolderAtTheExitAreNamedWithTheLastRun) {
    test::TempDir benutzer;
    const fs::path ordner = benutzer.path() / "qirv";
    // Same order as in the test above: load first, then redirect the directory, then let
    // WaehleAblage switch to the user's folder.
    LadeBeispiel();
    Prog.ProgrammVerzeichnis = "/proc";
    WaehleAblage(ordner.string());
    Protokoll.ProtokollDatei = "26121201.CSV";
    // Recording switched on with one line counted gives the exit something to write. The values
    // have two rows because the first record stands in row 1, not in row 0.
    Protokoll.ProtokollAn = true;
    Protokoll.ProtokollZeilen = 1;
    Protokoll.ProtokollWerte.resize(2);
    Protokoll.ProtokollWerte[1][0] = 300;
    BeendeProgramm();
    ASSERT_TRUE(fs::exists(ordner / "26121201.CSV"));
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].text, "Protokoll 26121201.CSV und letzte Sitzung gespeichert in " + ordner.string() +
                                         "\n(Programmverzeichnis nicht beschreibbar)");

    // Without a database only the records.
    svc.msg.shown.clear();
    // Closing the database file does not clear the type, and with the type still set a further
    // exit writes the last run again. Zero stands for "no database", so the box can name just the
    // records.
    Bank.DatenbankTyp = 0;
    // A new name tells the second file from the first. The recording state is not set again: what
    // the first exit left still leads to a file.
    Protokoll.ProtokollDatei = "26121202.CSV";
    BeendeProgramm();
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].text,
              "Protokoll 26121202.CSV gespeichert in " + ordner.string() + "\n(Programmverzeichnis nicht beschreibbar)");
}

// Where the program directory takes them, the records and the last run go
// there, as the user expects: the exit says nothing about them.
TEST_F(Beenden, FilesWrittenIntoTheProgramDirectoryAreNotNamed) {
    // The run without a database comes first: the other one leaves a last-run file behind, and the
    // check that none exists would then fail.
    for (const bool datenbank : {false, true}) {
        SCOPED_TRACE(datenbank ? "database loaded" : "no database");
        svc.msg.shown.clear();
        if (datenbank) LadeBeispiel();
        ASSERT_EQ(Ablage.Verzeichnis, "");
        Protokoll.ProtokollDatei = datenbank ? "26121202.CSV" : "26121201.CSV";
        Protokoll.ProtokollAn = true;
        Protokoll.ProtokollZeilen = 1;
        Protokoll.ProtokollWerte.resize(2);
        Protokoll.ProtokollWerte[1][0] = 300;
        BeendeProgramm();
        EXPECT_TRUE(fs::exists(ProgrammPfad(Protokoll.ProtokollDatei)));
        EXPECT_EQ(fs::exists(LetzteSitzung()), datenbank);
        // The streamed text is evaluated just when the check fails, so front() is not called on an
        // empty list.
        EXPECT_TRUE(svc.msg.shown.empty()) << svc.msg.shown.front().text;
    }
}

TEST_F(Beenden, ChangedPointsAreOfferedForSavingAndNoLetsTheExitGoOn) {
    LadeBeispiel();
    Daten.TpRhoGeaendert = true;
    Daten.AnzahlDatensaetze = 1;
    Daten.Datenpunkt.assign(2, Messpunkt{false, 300, 100});
    // One answer is enough: "Nein" ends the matter without a save dialog, which the empty request
    // list below confirms.
    svc.msg.answers.push_back(platform::vbNo);
    BeendeProgramm();
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].text, "Die experimentellen Daten wurden geändert und nicht gespeichert.\n\nJetzt speichern?");
    EXPECT_EQ(svc.msg.shown[0].style, platform::vbYesNo | platform::vbQuestion);
    EXPECT_TRUE(svc.fileDialog.requests.empty());
    EXPECT_TRUE(fs::exists(LetzteSitzung()));

    // Unchanged points, or none: no question.
    svc.msg.shown.clear();
    // Changed flag and point count must both be set for a question. The first run has a point but
    // no change, the second a change but no point.
    Daten.TpRhoGeaendert = false;
    BeendeProgramm();
    Daten.TpRhoGeaendert = true;
    Daten.AnzahlDatensaetze = 0;
    BeendeProgramm();
    EXPECT_TRUE(svc.msg.shown.empty());
}

// "Ja" is a promise to keep the data: a save dialog cancelled or a write that
// fails asks the question again, until the data are saved or the answer is
// "Nein". The exit itself still goes on.
TEST_F(Beenden, ASaveCancelledOrFailedAsksAgainUntilSavedOrNo) {
    LadeBeispiel();
    const std::string ordner = Prog.ProgrammVerzeichnis;
    // The folder "fehlt" is never created, so a write to this path fails.
    const std::string unschreibbar = (fs::path(ordner) / "fehlt" / "ende.dat").string();
    enum class Editor { TpRho, XY };
    enum class Misserfolg { Abgebrochen, Schreibfehler };
    // Two editors, two ways to fail and two second answers give eight exits. The sample is loaded
    // once before them; the last run is still written each time although the first exit closed the
    // database file.
    for (const Editor editor : {Editor::TpRho, Editor::XY}) {
        for (const Misserfolg erst : {Misserfolg::Abgebrochen, Misserfolg::Schreibfehler}) {
            for (const int zweite : {platform::vbNo, platform::vbYes}) {
                const bool tprho = editor == Editor::TpRho;
                const std::string fall = std::string(tprho ? "T-p-rho" : "X-Y") +
                                         (erst == Misserfolg::Abgebrochen ? ", cancelled" : ", write failed") +
                                         (zweite == platform::vbYes ? ", then Ja" : ", then Nein");
                const fs::path ziel = fs::path(ordner) / (tprho ? "ende.BAQ" : "ende.XY");
                // Both files may be left from the case before. With them removed, their existence
                // after the exit proves that this run wrote them.
                fs::remove(ziel);
                fs::remove(LetzteSitzung());
                // Just one of the two editors has changed points in a case, so a single kind of
                // question comes up and the counts below stay exact.
                Daten.TpRhoGeaendert = tprho;
                Daten.AnzahlDatensaetze = tprho ? 1 : 0;
                Daten.Datenpunkt.assign(2, Messpunkt{false, 300, 100});
                XYEdit.XYPunkte = {XYPunkt{}, XYPunkt{1.5f, 2.5f}};
                XYEdit.NXYPunkte = tprho ? 0 : 1;
                XYEdit.XYGeaendert = !tprho;
                svc.msg.shown.clear();
                svc.msg.answers.clear();
                svc.fileDialog.requests.clear();
                svc.fileDialog.answers.clear();

                // The box answers are queued in the order of the boxes: "Ja" to the question, OK
                // to the error box if the write fails, then the second answer. A missing or extra
                // entry would shift the later ones onto the wrong box.
                svc.msg.answers.push_back(platform::vbYes);
                if (erst == Misserfolg::Abgebrochen) {
                    // A cancelled dialog: the first field is true and the path is empty. In the
                    // other entries it is false and the path is the chosen file.
                    svc.fileDialog.answers.push_back({true, "", 0});
                } else {
                    svc.fileDialog.answers.push_back({false, unschreibbar, 1});
                    svc.msg.answers.push_back(platform::vbOK);  // the write error's box
                }
                svc.msg.answers.push_back(zweite);
                if (zweite == platform::vbYes) svc.fileDialog.answers.push_back({false, ziel.string(), 1});

                BeendeProgramm();

                std::vector<std::string> fragen;
                // The write error's box has another style and is left out here, so what remains is
                // the save question, which must come twice with the same text.
                for (const auto& m : svc.msg.shown)
                    if (m.style == (platform::vbYesNo | platform::vbQuestion)) fragen.push_back(m.text);
                EXPECT_EQ(fragen.size(), 2u) << fall;
                if (fragen.size() == 2) {
                    EXPECT_EQ(fragen[0], fragen[1]) << fall;
                }
                // Example: write failed, then "Ja" gives question, error box, question, which is 3
                // boxes and 2 dialogs. Cancelled, then "Nein" gives 2 boxes and 1 dialog.
                EXPECT_EQ(svc.msg.shown.size(), erst == Misserfolg::Schreibfehler ? 3u : 2u) << fall;
                EXPECT_EQ(svc.fileDialog.requests.size(), zweite == platform::vbYes ? 2u : 1u) << fall;
                EXPECT_EQ(fs::exists(ziel), zweite == platform::vbYes) << fall;
                EXPECT_FALSE(fs::exists(unschreibbar)) << fall;
                EXPECT_TRUE(fs::exists(LetzteSitzung())) << fall << ": the exit goes on";
            }
        }
    }
}

// Substance data a take-over changed are asked for first: "Abbrechen" is the
// one answer that keeps the program running, before any step of the exit ran.
TEST_F(Beenden, ChangedSubstanceDataAreAskedForFirstAndAbbrechenKeepsTheProgramRunning) {
    LadeBeispiel();
    // Stands in for the substance editor: it logs the calls it gets and the reason it was asked to
    // close, and takes the results of its writes from geschrieben.
    test::StoffEditorAufnahme editor;
    const std::string cas = AktStoff.CASNr;
    Protokoll.ProtokollDatei = "26121201.CSV";
    const fs::path protokoll = ProgrammPfad(Protokoll.ProtokollDatei);
    const std::string exper = "Die experimentellen Daten wurden geändert und nicht gespeichert.\n\nJetzt speichern?";
    struct Fall {
        const char* name;
        // Answers in the order of the boxes: the substance question first, then the one about the
        // experimental data.
        std::vector<int> antworten;
        // Results the editor double returns, one for each write expected; empty where the answer
        // leads to no write.
        std::deque<bool> geschrieben;
        // Expected return value of BeendeProgramm; false means the program keeps running.
        bool beendet;
        std::vector<std::string> fragen;
    };
    // "Abbrechen" stops at the first question, so the experimental data are not asked about. In
    // the other two cases the exit goes on and the "Nein" to the second question lets it finish.
    const Fall faelle[] = {
        {"Abbrechen", {platform::vbCancel}, {}, false, {StoffAenderungFrage}},
        {"Nein", {platform::vbNo, platform::vbNo}, {}, true, {StoffAenderungFrage, exper}},
        {"Ja, written", {platform::vbYes, platform::vbNo}, {true}, true, {StoffAenderungFrage, exper}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        fs::remove(LetzteSitzung());
        // Written anew for each case, since a completed exit removes the empty file. Whether it
        // survives shows if that step ran.
        test::WriteFile(protokoll, "");
        Daten.TpRhoGeaendert = true;
        Daten.AnzahlDatensaetze = 1;
        Daten.Datenpunkt.assign(2, Messpunkt{false, 300, 100});
        StoffGeaendert();
        editor.ereignisse.clear();
        editor.tueren.clear();
        editor.geschrieben = f.geschrieben;
        svc.msg.shown.clear();
        // assign replaces whatever is queued, so no answer from the case before can reach this
        // one.
        svc.msg.answers.assign(f.antworten.begin(), f.antworten.end());
        svc.help.closeAllCalls = 0;

        EXPECT_EQ(BeendeProgramm(), f.beendet);

        std::vector<std::string> fragen;
        for (const auto& m : svc.msg.shown) fragen.push_back(m.text);
        EXPECT_EQ(fragen, f.fragen);
        EXPECT_EQ(svc.msg.shown[0].title, "Programmende");
        // This question offers a third button, unlike the save questions for the measured points,
        // which have just "Ja" and "Nein".
        EXPECT_EQ(svc.msg.shown[0].style, platform::vbYesNoCancel | platform::vbQuestion);
        // The editor was asked first (nothing typed in it here: no box), then each write.
        EXPECT_EQ(editor.tueren, std::vector<EditorTuer>{EditorTuer::Programmende});
        // One entry for asking the editor to close plus one for each write: 1 after "Abbrechen" or
        // "Nein", 2 after "Ja".
        ASSERT_EQ(editor.ereignisse.size(), f.geschrieben.size() + 1);
        EXPECT_EQ(editor.ereignisse[0], "DarfSchliessen " + EditorTuerFrage(EditorTuer::Programmende));
        // Cancelled, the exit did nothing: no last run, the empty record file, the help still there.
        EXPECT_EQ(fs::exists(LetzteSitzung()), f.beendet);
        EXPECT_EQ(fs::exists(protokoll), !f.beendet);
        EXPECT_EQ(svc.help.closeAllCalls, f.beendet ? 1 : 0);
        EXPECT_EQ(static_cast<bool>(Bank.Datei), !f.beendet) << "the database stays open";
        if (!f.beendet) {
            EXPECT_TRUE(StoffAenderung.Ungeschrieben);
        }
        // The changes of a cancelled or refused case would otherwise still be pending in the next
        // one.
        StoffAenderung = {};
        Daten.TpRhoGeaendert = false;
        // After "Abbrechen" the database is still open and is used further; after a completed exit
        // it is closed and the sample has to be loaded again.
        if (!Bank.Datei) LadeBeispiel();
    }
    EXPECT_EQ(AktStoff.CASNr, cas);
}

// Changed data and no answer scripted, as in a test that unloads the main
// window: the double's default "Ja" and its cancelled save dialog would keep
// the exit asking for ever. The test program ends at once, naming the question.
using BeendenDeathTest = Beenden;
// gtest runs suites whose name ends in DeathTest before the others, hence the second name for the
// same fixture.
TEST_F(BeendenDeathTest, ChangedDataWithNoAnswerScriptedEndTheTestNamingTheQuestion) {
    // Substance data: "Ja" and a private database that is never written.
    StoffGeaendert();
    // EXPECT_DEATH runs the call in a child process, so what the exit changes there does not reach
    // this one. The pattern is a regular expression: brackets and question mark are escaped, and
    // ".*" spans the middle of the text.
    EXPECT_DEATH(BeendeProgramm(), "message box \"Programmende\" \\(Ja/Nein/Abbrechen\\): \"Die Stoffdaten wurden "
                                   "ge.*Jetzt schreiben\\?\", answered Ja");
    // The substance question comes before the others, so a change left pending would name the
    // wrong box in the loop.
    StoffAenderung = {};
    for (const bool tprho : {true, false}) {
        SCOPED_TRACE(tprho ? "T-p-rho" : "X-Y");
        Daten.TpRhoGeaendert = tprho;
        Daten.AnzahlDatensaetze = 1;
        Daten.Datenpunkt.assign(2, Messpunkt{false, 300, 100});
        XYEdit.XYPunkte = {XYPunkt{}, XYPunkt{1.5f, 2.5f}};
        // Both editors hold points in both rounds; the changed flags alone decide which question
        // comes up.
        XYEdit.NXYPunkte = 1;
        XYEdit.XYGeaendert = !tprho;
        const std::string frage = std::string("message box \"Programmende\" \\(Ja/Nein\\): \"Die ") +
                                  (tprho ? "experimentellen " : "X-Y-") +
                                  "Daten wurden ge.*Jetzt speichern\\?\", answered Ja";
        EXPECT_DEATH(BeendeProgramm(), frage);
    }
}

TEST_F(Beenden, ChangedXYPointsAreOfferedForSavingAndYesWritesThem) {
    // Element 0 is a placeholder: the count is 2, and the file checked at the end holds the points
    // from index 1 on.
    XYEdit.XYPunkte = {XYPunkt{}, XYPunkt{1.5f, 2.5f}, XYPunkt{3, 4}};
    XYEdit.NXYPunkte = 2;
    XYEdit.Kommentar = "Reihe";
    XYEdit.XYGeaendert = true;
    const fs::path datei = fs::path(Prog.ProgrammVerzeichnis) / "ende.XY";
    // "Nein" comes first and must leave the changed flag set, since it is not set again for the
    // second round, which expects the same question.
    for (int antwort : {platform::vbNo, platform::vbYes}) {
        svc.msg.shown.clear();
        svc.msg.answers.push_back(antwort);
        if (antwort == platform::vbYes) svc.fileDialog.answers.push_back({false, datei.string(), 1});
        BeendeProgramm();
        ASSERT_EQ(svc.msg.shown.size(), 1u);
        EXPECT_EQ(svc.msg.shown[0].text, "Die X-Y-Daten wurden geändert und nicht gespeichert.\n\nJetzt speichern?");
        EXPECT_EQ(svc.msg.shown[0].style, platform::vbYesNo | platform::vbQuestion);
        EXPECT_EQ(svc.msg.shown[0].title, "Programmende");
        EXPECT_EQ(fs::exists(datei), antwort == platform::vbYes);
    }
    // The comment is the first line, then one line for each point. Numbers carry seven digits
    // after a leading point, so 1.5 is written as .1500000E+01, that is 0.15 times ten.
    EXPECT_EQ(test::ReadFile(datei), "Reihe\r\n.1500000E+01;.2500000E+01\r\n.3000000E+01;.4000000E+01\r\n");

    // Unchanged points, or none: no question.
    svc.msg.shown.clear();
    // The points are still there but count as unchanged; the next run has the flag set and no
    // points. Either condition alone keeps the question away.
    XYEdit.XYGeaendert = false;
    BeendeProgramm();
    XYEdit.XYGeaendert = true;
    XYEdit.NXYPunkte = 0;
    BeendeProgramm();
    EXPECT_TRUE(svc.msg.shown.empty());
}

TEST_F(Beenden, ARecordFileThatCannotBeWrittenDoesNotStopTheExit) {
    LadeBeispiel();
    Protokoll.ProtokollAn = true;
    Protokoll.ProtokollZeilen = 1;
    Protokoll.ProtokollWerte.resize(2);
    Protokoll.ProtokollWerte[1][0] = 300;
    // The missing folder "fehlt" makes the write of the record file fail, while the program
    // directory itself stays writable for the last run.
    Protokoll.ProtokollDatei = (fs::path(Prog.ProgrammVerzeichnis) / "fehlt" / "26121201.CSV").string();

    BeendeProgramm();

    EXPECT_FALSE(svc.msg.shown.empty()) << "the write error is reported";
    EXPECT_TRUE(fs::exists(LetzteSitzung())) << "the last-run project is still written";
    // The help is closed once even so: the failed write skips none of the steps checked here.
    EXPECT_EQ(svc.help.closeAllCalls, 1);
}

}  // namespace
}  // namespace qirv
