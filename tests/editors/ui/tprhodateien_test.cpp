// The experimental-point editor and its data files: load, append, save, the
// comment and the question before changed points are dropped.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <limits>
#include <string>

#include "core/trim.h"
#include "data/baq.h"
#include "data/datenbank.h"
#include "data/projekt.h"
#include "data/fixture.h"
#include "platform/mainwindow.h"
#include "support/test_env.h"
#include "tprhofenster.h"

namespace qirv {
namespace {

using test::Punkt;
using test::SetzePunkte;

// A data file of water: date, comment, CAS-RN and name, count, six values a point.
std::string Wasserdatei(const std::string& kommentar, std::initializer_list<std::initializer_list<const char*>> punkte) {
    // The CAS-RN is padded to 12 characters, so the semicolon is the 13th and the name follows it.
    // The count comes from the list itself and fits the values below; files that break this are
    // written out by hand in the tests.
    std::string s = "03-14-2025\r\n" + kommentar + "\r\n7732-18-5   ;Wasser\r\n" + std::to_string(punkte.size()) + "\r\n";
    for (const auto& p : punkte)
        for (const char* w : p) s += std::string(w) + "\r\n";
    return s;
}

// Gives each test a folder of its own, a test database with water current, and two separate
// helpers for files. Datei writes a file but queues nothing; Waehle queues a path but does not
// need the file to exist, which is how a save to a new name is set up.
class TpRhoDateien : public test::TpRhoFenster {
protected:
    void SetUp() override {
        TpRhoFenster::SetUp();
        test::LadeTestbank(dir / "t.Q07", test::Testbank());
        Bank.StoffIndex = 1;  // Wasser
    }
    // The file dialog answers with this file of the test's folder.
    std::string Waehle(const std::string& name) {
        // One queued answer serves one dialog. With nothing queued the dialog ends as cancelled,
        // and several tests rely on that.
        const std::string pfad = (dir / name).string();
        svc.fileDialog.answers.push_back({false, pfad, 1});
        return pfad;
    }
    std::string Datei(const std::string& name, const std::string& inhalt) {
        test::WriteFile(dir / name, inhalt);
        return (dir / name).string();
    }
    test::TempDir dir;
};

// Water and ethane with their molar masses, neon without one and xenon with
// one that is no number; ethane made current.
class TpRhoFremdeDateien : public TpRhoDateien {
protected:
    void SetUp() override {
        TpRhoDateien::SetUp();
        ASSERT_NO_FATAL_FAILURE(LadeBank(7));
    }
    // Writes the same four records as a database of either kind, 7 or otherwise 6, and loads it. A
    // test can call it again to switch the kind while the substances and their order stay the
    // same.
    void LadeBank(int art) {
        // The value under number 1 is the molar mass. Neon has no such entry and xenon holds NaN
        // there, two different ways of having no usable one.
        const std::vector<StoffEintrag> stoffe = {
            test::Eintrag("Wasser;Water", "7732-18-5", "H2O", {{1, 18.0153f}, {7, 647.096f}, {8, 22064}}),
            test::Eintrag("Ethan", "74-84-0", "C2H6", {{1, 30.069f}, {7, 305.32f}, {8, 4872}}),
            test::Eintrag("Neon", "7440-01-9", "Ne", {{7, 44.4f}, {8, 2653}}),
            test::Eintrag("Xenon", "7440-63-3", "Xe", {{1, std::numeric_limits<float>::quiet_NaN()}, {7, 289.7f}})};
        bool leer = false, fehler = false;
        LadeDatenbank(art, art == 7 ? test::SchreibeQ07(dir / "m.Q07", stoffe) : test::SchreibeQ06(dir / "m.Q06", stoffe),
                      leer, fehler);
        // Fatal, since the substance chosen next has to come from this database.
        ASSERT_FALSE(leer || fehler);
        // Substances count from 1 in the order written above, so 2 is ethane and 1 is water.
        Bank.StoffIndex = 2;
        LadeStoff(2, fehler);
        // The name shows that the record itself was loaded, not just the index moved.
        ASSERT_EQ(AktStoff.StoffName, "Ethan");
    }
    // Line 3 of a data file, and its number of points.
    std::pair<std::string, std::string> Kopf(const std::string& name) {
        // A file of fewer than four lines gives an empty pair, so the comparison fails instead of
        // reading past the end.
        const auto z = test::Zeilen(test::ReadFile(dir / name));
        if (z.size() < 4) return {};
        // The first 13 characters are compared with their padding, as the column of the semicolon
        // is part of the format. Blanks around the name are trimmed and do not count.
        return {z[2].substr(0, 13) + Trim(z[2].substr(13)), z[3]};
    }
    // The beginning shared by the questions for loading and for appending; the tests add the
    // paragraph that names the two substances.
    static constexpr const char* FremderStoff =
        "Sie versuchen einen Datensatz für einen\nfremden Stoff zu laden!\n\nT-p-rho-Daten trotzdem laden?";
};

TEST_F(TpRhoDateien, ACancelledLoadOrAppendChangesNothing) {
    SetzePunkte({Punkt(300, 100), Punkt(310, 110, 0, 0, 0, 0, true)});
    auto& w = Oeffne();
    ui::SetText(w.txtComment, QStringLiteral("Reihe A"));
    // Text set in the comment field reaches BAQ at once, without a save.
    EXPECT_EQ(BAQ.BAQKommentar, "Reihe A");
    // Copies of the grid and the caption, compared after each of the two cancelled dialogs.
    const auto zellen = Zellen(w);
    const QString titel = w.Caption();
    ui::Press(w.cmdBatchLoad);
    // Shows that the dialog really opened; a button that did nothing would pass the checks that
    // follow.
    ASSERT_EQ(svc.fileDialog.requests.size(), 1u);
    EXPECT_EQ(svc.fileDialog.requests[0].title, "Datenfile laden mit Vorschau");
    EXPECT_EQ(Text(w.txtComment), "Reihe A");
    EXPECT_EQ(BAQ.BAQKommentar, "Reihe A");
    EXPECT_EQ(Zellen(w), zellen);
    EXPECT_EQ(w.Caption(), titel);
    EXPECT_EQ(Daten.AnzahlDatensaetze, 2);

    // The points stay, and so does their comment.
    ui::Press(w.cmdBatchAdd);
    // The list of requests still holds the dialog of the load, so this one is the last.
    EXPECT_EQ(svc.fileDialog.requests.back().title, "Daten aus gewähltem File anfügen mit Vorschau");
    EXPECT_EQ(Text(w.txtComment), "Reihe A");
    EXPECT_EQ(BAQ.BAQKommentar, "Reihe A");
    EXPECT_EQ(Zellen(w), zellen);
    EXPECT_TRUE(Daten.Datenpunkt[2].Inaktiv);
}

TEST_F(TpRhoDateien, LoadingAfterEditingAsksFirstThenShowsTheFile) {
    Datei("zwei.BAQ", Wasserdatei("zwei Punkte", {{"373.15", "101.325", ".5977", "958.35", "40657", "75.97"},
                                                  {"423.15", "476.16", "2.548", "917.01", "38154", "78.43"}}));
    SetzePunkte({Punkt(300, 100), Punkt(310, 110), Punkt(320, 120)});
    // Switched off beforehand, so that finding it enabled at the end proves that the load did it.
    platform::MainWindow().SetEnabled("mnuData_BatchEdit", false);
    auto& w = Oeffne();
    // Mode 0 enters new rows: OK then makes a fourth point and leaves the change that the load has
    // to ask about. The load later returns the window to mode 1, editing.
    Klicke(w.optInputMode[0]);
    Tippe(w.y[0], "330");
    ui::Press(w.OKinput);
    ASSERT_TRUE(Daten.TpRhoGeaendert);

    // Cancel at the question: no dialog, nothing lost.
    svc.msg.answers = {platform::vbCancel};
    ui::Press(w.cmdBatchLoad);
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].text, "Die Daten wurden nach Änderung noch nicht gespeichert.\n\njetzt in *.BAQ speichern?");
    EXPECT_EQ(svc.msg.shown[0].style, platform::vbYesNoCancel + platform::vbExclamation);
    // The question comes before the file dialog, so Cancel means that no dialog was opened at all.
    EXPECT_TRUE(svc.fileDialog.requests.empty());
    EXPECT_EQ(Daten.AnzahlDatensaetze, 4);

    // No: the file replaces the points.
    svc.msg.answers = {platform::vbNo};
    // The message and the file are queued separately, each for its own prompt: first No to saving,
    // then the file to load.
    Waehle("zwei.BAQ");
    ui::Press(w.cmdBatchLoad);
    // Two points and not six: the file has replaced the four in the list.
    ASSERT_EQ(Daten.AnzahlDatensaetze, 2);
    ASSERT_EQ(w.Grid->Zeilen(), 2);
    EXPECT_EQ(Zellen(w)[1], (std::vector<std::string>{"2", "", "423.15", "476.16", "2.548", "917.01", "38154", "78.43"}));
    EXPECT_TRUE(w.optInputMode[1]->isChecked());
    EXPECT_TRUE(w.ZeileEditieren);
    EXPECT_EQ(Text(w.lblZeile), "Zeile 1");
    EXPECT_EQ(w.Grid->Zeile(), 0);
    EXPECT_EQ(w.Grid->Spalte(), TpRhoSpalteT);
    EXPECT_EQ(w.Caption().toStdString(), " experimentelle Daten, Wasser (File zwei.BAQ)");
    EXPECT_FALSE(Daten.TpRhoGeaendert);
    EXPECT_EQ(Text(w.txtComment), "zwei Punkte");
    EXPECT_EQ(Text(w.y[0]), " 373.15");
    EXPECT_TRUE(platform::MainWindow().Enabled("mnuData_BatchEdit"));
    EXPECT_TRUE(platform::MainWindow().Enabled("Toolbar1(22)"));
    EXPECT_EQ(Knoepfe(w), (std::vector<bool>{true, true, true, true, true, true, true, true, true, true, false}));
}

TEST_F(TpRhoDateien, AppendingKeepsCaptionAndMarksAndCountsAsAChange) {
    Datei("drei.BAQ", Wasserdatei("drei", {{"400", "245", "1.3", "937", "39500", "76"},
                                           {"410", "300", "1.6", "930", "39200", "77"},
                                           {"420", "370", "1.9", "922", "38900", "78"}}));
    // The second point is inactive; its mark has to stay on its row when three more rows come in
    // behind it.
    SetzePunkte({Punkt(300, 100), Punkt(310, 110, 0, 0, 0, 0, true)});
    auto& w = Oeffne();
    ASSERT_FALSE(Daten.TpRhoGeaendert);
    const QString titel = w.Caption();
    Waehle("drei.BAQ");
    ui::Press(w.cmdBatchAdd);
    EXPECT_TRUE(svc.msg.shown.empty()) << "appending asks nothing";
    ASSERT_EQ(Daten.AnzahlDatensaetze, 5);
    ASSERT_EQ(w.Grid->Zeilen(), 5);
    // Two rows and three appended make five, so the last point of the file is in grid row 4.
    EXPECT_EQ(Zellen(w)[4][2], "420");
    EXPECT_FALSE(Angehakt(w, 0));
    EXPECT_TRUE(Angehakt(w, 1));
    EXPECT_FALSE(Angehakt(w, 2));
    EXPECT_EQ(w.Caption(), titel);
    EXPECT_TRUE(Daten.TpRhoGeaendert) << "the five points are in no file";
    EXPECT_TRUE(w.optInputMode[1]->isChecked());
    EXPECT_EQ(Text(w.lblZeile), "Zeile 1");
    // The field takes over the comment of the appended file.
    EXPECT_EQ(Text(w.txtComment), "drei");

    // A broken file: reported, and points, marks and grid stay.
    Datei("kaputt.BAQ", "03-14-2025\r\nk\r\n7732-18-5;Wasser\r\n2\r\n1\r\n2\r\n");
    // The broken file announces two points, which needs twelve values, and holds two. Its header
    // can be read and the failure comes among the values, when the list must still be as it was.
    const auto zellen = Zellen(w);
    Waehle("kaputt.BAQ");
    ui::Press(w.cmdBatchAdd);
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].title, "Message from Sub LadeBatchFile");
    EXPECT_EQ(Daten.AnzahlDatensaetze, 5);
    EXPECT_TRUE(Daten.Datenpunkt[2].Inaktiv);
    EXPECT_EQ(Zellen(w), zellen);
    EXPECT_TRUE(Angehakt(w, 1));
    // The broken file's own comment is "k"; it must not reach the field when the file fails.
    EXPECT_EQ(Text(w.txtComment), "drei");

    // The same file loaded: the grid still shows the points kept.
    Waehle("kaputt.BAQ");
    // The append left unsaved points, so this load asks first; No lets it go on to the file.
    svc.msg.answers = {platform::vbNo};  // not saved
    ui::Press(w.cmdBatchLoad);
    EXPECT_EQ(Zellen(w), zellen);
    EXPECT_EQ(Daten.AnzahlDatensaetze, 5);

    // Appended to an empty list, the points are those of the file.
    auto& leer = OeffneMit({});
    Waehle("drei.BAQ");
    ui::Press(leer.cmdBatchAdd);
    ASSERT_EQ(Daten.AnzahlDatensaetze, 3);
    // With no rows before it, an append gives exactly the rows of the file, so there is nothing to
    // save.
    EXPECT_FALSE(Daten.TpRhoGeaendert);
}

// Points appended join rows that stay their own substance's while another
// one is current: a file of that substance asks nothing, one of the current
// substance is another substance's data for them, and a save still names
// theirs.
TEST_F(TpRhoDateien, AppendingAsksAgainstTheSubstanceOfTheRows) {
    Datei("reihe.BAQ", Wasserdatei("Reihe A", {{"300", "100", "0", "0", "0", "0"}, {"310", "110", "0", "0", "0", "0"}}));
    Datei("ethanol.BAQ", "03-14-2025\r\nfremd\r\n64-17-5     ;Ethanol\r\n1\r\n"
                         "350\r\n10\r\n0\r\n0\r\n0\r\n0\r\n");
    // An empty list first, so that the rows take their substance from the file loaded next.
    auto& w = OeffneMit({});
    Waehle("reihe.BAQ");
    ui::Press(w.cmdBatchLoad);
    ASSERT_EQ(Daten.AnzahlDatensaetze, 2);
    Bank.StoffIndex = 2;  // ethanol made current, water's rows kept

    svc.msg.shown.clear();
    // The same file again: it holds water, as the rows do, and the current ethanol does not
    // matter.
    Waehle("reihe.BAQ");
    ui::Press(w.cmdBatchAdd);
    // Reports the text of an unexpected question, which says more than a wrong count would.
    for (const auto& m : svc.msg.shown) ADD_FAILURE() << "asked: " << m.text;
    ASSERT_EQ(Daten.AnzahlDatensaetze, 4);

    svc.msg.shown.clear();
    svc.msg.answers = {platform::vbNo};
    // Now the file matches the current substance but not the rows, and the question has to come.
    Waehle("ethanol.BAQ");
    ui::Press(w.cmdBatchAdd);
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].text,
              "Sie versuchen einen Datensatz für einen\nfremden Stoff zu laden!\n\nT-p-rho-Daten trotzdem laden?\n\n"
              "Die Datei enthält Daten zu Ethanol, die geladenen exper. Daten gehören zu Wasser;\n"
              "angefügt zählen alle als Daten zu Wasser.");
    EXPECT_EQ(Daten.AnzahlDatensaetze, 4);

    Waehle("vier.BAQ");
    ui::Press(w.cmdBatchSave);
    const auto zeilen = test::Zeilen(test::ReadFile(dir / "vier.BAQ"));
    ASSERT_GE(zeilen.size(), 4u);
    // These 13 characters are water's padded CAS-RN and the semicolon. The current substance is
    // ethanol, so a save that went by it would write 64-17-5 here.
    EXPECT_EQ(zeilen[2].substr(0, 13), "7732-18-5   ;");
    EXPECT_EQ(zeilen[3], "4");
}

// The caption names the file that holds the rows as they stand: rows of a
// file changed in any way are in no file until saved, and then in the one
// saved.
TEST_F(TpRhoDateien, TheCaptionNamesAFileOnlyWhileTheRowsAreItsRows) {
    Datei("reihe.BAQ", Wasserdatei("Reihe A", {{"300", "100", "1", "2", "0", "0"},
                                               {"310", "110", "3", "4", "0", "0"},
                                               {"320", "120", "5", "6", "0", "0"}}));
    // Three routes by which a loaded row can change: the cell's own editor, the Delete key on
    // marked cells and the input line. Each has to take the file name out of the caption.
    const struct {
        const char* name;
        std::function<void(frmTpRhoEdit&)> aendern;
    } wege[] = {
        {"a cell edited",
         [](frmTpRhoEdit& w) {
             // The pointer is null if no cell editor opened, and the key press below needs one.
             QLineEdit* e = TippeInZelle(w, 1, 2, "333");
             ASSERT_NE(e, nullptr);
             QTest::keyClick(e, Qt::Key_Return);
             // Lets events still waiting after Return run before the point is read.
             QCoreApplication::processEvents();
             ASSERT_EQ(Daten.Datenpunkt[2].T, 333);
         }},
        {"values zeroed with Delete",
         [](frmTpRhoEdit& w) {
             Markiere(w, 0, 3, 1, 4);
             QTest::keyClick(w.Grid, Qt::Key_Delete);
         }},
        {"a row written from the input line",
         [](frmTpRhoEdit& w) {
             // After a load the window edits row 1, so OK replaces that row's T of 300 with 350
             // and adds no point.
             Tippe(w.y[0], "350");
             ui::Press(w.OKinput);
         }},
    };
    for (const auto& weg : wege) {
        SCOPED_TRACE(weg.name);
        // File name, title and comment outlast the window; without this reset a round could find
        // those of the round before.
        BAQ = BAQzustand{};
        auto& w = OeffneMit({});
        Waehle("reihe.BAQ");
        ui::Press(w.cmdBatchLoad);
        ASSERT_EQ(Daten.AnzahlDatensaetze, 3);
        EXPECT_EQ(w.Caption().toStdString(), " experimentelle Daten, Wasser (File reihe.BAQ)");
        // A fatal check inside the function ends only that function. The wrapper ends the test as
        // well, so the caption is not judged after a change that did not happen.
        ASSERT_NO_FATAL_FAILURE(weg.aendern(w));
        ASSERT_TRUE(Daten.TpRhoGeaendert);
        // The name is empty although reihe.BAQ still exists, since its rows are no longer those in
        // the list.
        EXPECT_EQ(w.Caption().toStdString(), "exper. Daten Wasser, eingeben/editieren (File )");
        // Each round saves under this name. Removing the file keeps the second and third from
        // meeting the overwrite question, for which no answer is queued.
        std::filesystem::remove(dir / "neu.BAQ");
        Waehle("neu.BAQ");
        ui::Press(w.cmdBatchSave);
        ASSERT_FALSE(Daten.TpRhoGeaendert);
        EXPECT_EQ(w.Caption().toStdString(), "exper. Daten Wasser, eingeben/editieren (File neu.BAQ)");
        Schliesse();
    }
}

TEST_F(TpRhoDateien, ARefusedOrFailedLoadKeepsThePointsWithTheirCommentAndFile) {
    Datei("ethanol.BAQ", "03-14-2025\r\nfremd\r\n64-17-5     ;Ethanol\r\n1\r\n"
                         "300\r\n10\r\n0\r\n0\r\n0\r\n0\r\n");
    Datei("kaputt.BAQ", "03-14-2025\r\nkaputt\r\n7732-18-5;Wasser\r\n2\r\n1\r\n2\r\n");
    Datei("reihe.BAQ", Wasserdatei("Reihe A", {{"300", "100", "0", "0", "0", "0"}, {"310", "110", "0", "0", "0", "0"}}));
    // A refusal and a read error, each through both buttons. The button is a pointer to member,
    // because the table is built before there is a window to take it from.
    struct Fall {
        const char* was;
        QPushButton* frmTpRhoEdit::*knopf;
        const char* datei;
        std::vector<int> antworten;
    };
    const Fall faelle[] = {
        {"No to another substance's data", &frmTpRhoEdit::cmdBatchLoad, "ethanol.BAQ", {platform::vbNo}},
        {"a file that cannot be read", &frmTpRhoEdit::cmdBatchLoad, "kaputt.BAQ", {}},
        {"appending refused", &frmTpRhoEdit::cmdBatchAdd, "ethanol.BAQ", {platform::vbNo}},
        {"appending a file that cannot be read", &frmTpRhoEdit::cmdBatchAdd, "kaputt.BAQ", {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        // Fresh state for each case, so that the file name and comment checked below come from
        // reihe.BAQ as loaded in this round.
        BAQ = BAQzustand{};
        SetzePunkte({});
        auto& w = OeffneMit({});
        Waehle("reihe.BAQ");
        ui::Press(w.cmdBatchLoad);
        ASSERT_EQ(Daten.AnzahlDatensaetze, 2);
        const auto zellen = Zellen(w);
        const QString titel = w.Caption();
        // The state after the good load. Reading the header of the second file brings another
        // name, title and CAS-RN, and none of them may stay once that file is refused.
        const BAQzustand vorher = BAQ;
        svc.msg.shown.clear();
        // Empty for the broken file, whose message is a report with nothing to decide.
        svc.msg.answers.assign(f.antworten.begin(), f.antworten.end());
        Waehle(f.datei);
        // Applies the member pointer to the window of this round.
        ui::Press(w.*f.knopf);
        // One message in each case: the question about the substance or the report of the read
        // error.
        EXPECT_EQ(svc.msg.shown.size(), 1u);
        EXPECT_EQ(Zellen(w), zellen);
        EXPECT_EQ(w.Caption(), titel);
        EXPECT_EQ(Text(w.txtComment), "Reihe A");
        EXPECT_EQ(BAQ.BAQKommentar, "Reihe A");
        EXPECT_EQ(BAQ.BatchFileName, vorher.BatchFileName) << "the next save proposes the points' own file";
        EXPECT_EQ(BAQ.BAQTitel, vorher.BAQTitel);
        EXPECT_EQ(BAQ.BAQCAS, vorher.BAQCAS);
        EXPECT_FALSE(Daten.TpRhoGeaendert);
        // Saved again, the file keeps its comment line.
        svc.msg.answers = {platform::vbYes};  // overwrite
        Waehle("reihe.BAQ");
        ui::Press(w.cmdBatchSave);
        EXPECT_EQ(test::Zeilen(test::ReadFile(dir / "reihe.BAQ")).at(1), "Reihe A");
        // The next case opens its own window.
        Schliesse();
    }
}

TEST_F(TpRhoDateien, TheCloseQuestion) {
    // An existing file to run into; its content "alt" shows at the end whether it was overwritten.
    Datei("da.BAQ", "alt");
    // The last two members are the expected outcome: whether the window is still open and whether
    // the points still count as changed.
    struct Fall {
        const char* name;
        std::vector<int> antworten;  // question, then overwriting
        const char* datei;           // chosen in the save dialog; nullptr: cancelled
        bool offen, geaendert;
    };
    const Fall faelle[] = {
        {"Cancel", {platform::vbCancel}, nullptr, true, true},
        {"No", {platform::vbNo}, nullptr, false, true},
        {"Yes, dialog cancelled", {platform::vbYes}, nullptr, true, true},
        {"Yes, no to overwriting", {platform::vbYes, platform::vbNo}, "da.BAQ", true, true},
        {"Yes, a folder that is not there", {platform::vbYes}, "fehlt/neu.BAQ", true, true},
        {"Yes and saved", {platform::vbYes}, "neu.BAQ", false, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        SetzePunkte({Punkt(300, 100)});
        auto& w = Oeffne();
        // Points put in by SetzePunkte are not changed ones, and without the flag closing would
        // ask nothing.
        Daten.TpRhoGeaendert = true;
        svc.msg.shown.clear();
        svc.msg.answers.assign(f.antworten.begin(), f.antworten.end());
        // A null name queues nothing, so the save dialog ends as cancelled.
        if (f.datei) Waehle(f.datei);
        ui::Press(w.Edit_OK);
        // The first message is the question on closing; others, such as the one about overwriting,
        // may follow it.
        EXPECT_EQ(svc.msg.shown.at(0).title, "WARNUNG");
        // After Yes the window closes only if the file was written. No closes it too, but leaves
        // the flag set, as the changes were given up and not saved.
        EXPECT_EQ(frmTpRhoEdit::Loaded(), f.offen);
        EXPECT_EQ(Daten.TpRhoGeaendert, f.geaendert);
        // Cases that kept the window open have to close it before the next one starts.
        Schliesse();
    }
    // The answer No to overwriting left the file as it was.
    EXPECT_EQ(test::ReadFile(dir / "da.BAQ"), "alt");
    EXPECT_TRUE(std::filesystem::exists(dir / "neu.BAQ"));

    // Without a point left nothing is asked.
    SetzePunkte({});
    auto& w = Oeffne();
    // The flag alone is not enough for the question; there must be a point to save as well.
    Daten.TpRhoGeaendert = true;
    svc.msg.shown.clear();
    ui::Press(w.Edit_OK);
    EXPECT_TRUE(svc.msg.shown.empty());
    EXPECT_FALSE(frmTpRhoEdit::Loaded());
}

TEST_F(TpRhoDateien, SavedAndLoadedBackTheInactivePointIsActive) {
    // T has 15 significant digits to show what the file keeps, and the second point is inactive to
    // show what it does not.
    SetzePunkte({Punkt(300.123456789012, 101.325, 1.5f, 998, 40000, 75.5f), Punkt(310, 110, 0, 0, 0, 0, true)});
    auto& w = Oeffne();
    Daten.TpRhoGeaendert = true;
    // A cancelled dialog saves nothing and keeps the flag.
    ui::Press(w.cmdBatchSave);
    EXPECT_TRUE(Daten.TpRhoGeaendert);
    // The comment is the file's line 2; Enter puts no break into it.
    w.txtComment->setFocus();
    QTest::keyClicks(w.txtComment, QStringLiteral("Reihe A"));
    // The file is read by line position. A break inside the comment would push the CAS-RN, the
    // count and the values one line down, so neither Return nor Ctrl+J may insert one.
    QTest::keyClick(w.txtComment, Qt::Key_Return);
    QTest::keyClick(w.txtComment, Qt::Key_J, Qt::ControlModifier);
    EXPECT_EQ(Text(w.txtComment), "Reihe A");
    EXPECT_EQ(BAQ.BAQKommentar, "Reihe A");
    const std::string pfad = Waehle("reihe.BAQ");
    ui::Press(w.cmdBatchSave);
    EXPECT_FALSE(Daten.TpRhoGeaendert);
    const auto zeilen = test::Zeilen(test::ReadFile(pfad));
    // Four header lines and six for each of two points, 16 in all: the inactive point is written
    // like the other.
    ASSERT_EQ(zeilen.size(), 4u + 6 * 2);
    EXPECT_EQ(zeilen[1], "Reihe A");
    EXPECT_EQ(zeilen[4], "300.123456789012");

    // Emptied, so that the comment checked after the load can only be the one in the file.
    ui::SetText(w.txtComment, QString());
    Waehle("reihe.BAQ");
    ui::Press(w.cmdBatchLoad);
    ASSERT_EQ(Daten.AnzahlDatensaetze, 2);
    // A point is six values in the file, with no place for the mark.
    EXPECT_FALSE(Daten.Datenpunkt[2].Inaktiv);
    EXPECT_FALSE(Angehakt(w, 1));
    EXPECT_EQ(Daten.Datenpunkt[1].T, 300.123456789012);
    EXPECT_EQ(Daten.Datenpunkt[1].cp, 75.5f);
    EXPECT_EQ(Text(w.txtComment), "Reihe A");
}

// A file of another substance loaded on the user's word stays that
// substance's rows: the caption names it, choosing it later asks nothing
// about them, and a save, also over the file itself, writes its substance
// line again.
TEST_F(TpRhoFremdeDateien, AFileOfAnotherSubstanceLoadedStaysThatSubstancesRows) {
    // Water's file, while the fixture has made ethane current.
    Datei("wW.BAQ", Wasserdatei("Wasser zwei", {{"300", "3.5", "0.025", "996.5", "43800", "75.3"},
                                               {"350", "41.7", "0.26", "973.7", "41800", "75.6"}}));
    auto& w = OeffneMit({});
    Waehle("wW.BAQ");
    svc.msg.answers = {platform::vbYes};
    ui::Press(w.cmdBatchLoad);
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].text, std::string(FremderStoff) +
                                         "\n\nDie Datei enthält Daten zu Wasser, nicht zu Ethan;\n"
                                         "geladen bleiben es Daten zu Wasser.");
    ASSERT_EQ(Daten.AnzahlDatensaetze, 2);
    // The caption goes by the substance of the rows, although ethane stays current.
    EXPECT_EQ(w.Caption().toStdString(), " experimentelle Daten, Wasser (File wW.BAQ)");
    // The text is empty when the rows belong to the substance asked about. Index 1 is water, whose
    // rows these are; index 2, ethane, gets a sentence naming both.
    EXPECT_EQ(FremdeMessdatenText(1), "") << "choosing water asks nothing about its own rows";
    EXPECT_EQ(FremdeMessdatenText(2), "Die geladenen exper. Daten gehören zu Wasser, nicht zu Ethan.");

    // "Speichern als *.BAQ" over the file itself: the dialog proposes the
    // file, then "Überschreiben?", whose default is "Nein".
    svc.msg.shown.clear();
    Waehle("wW.BAQ");
    svc.msg.answers = {platform::vbYes};
    ui::Press(w.cmdBatchSave);
    // The dialog starts from the file the rows were loaded from.
    EXPECT_EQ(svc.fileDialog.requests.back().fileName, (dir / "wW.BAQ").string());
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    // File and rows are both water, so the question stays short; the next test shows the longer
    // one for two different substances.
    EXPECT_EQ(svc.msg.shown[0].text, "Eine solche Datei ist bereits vorhanden.\nÜberschreiben?");
    // The file loaded said just "Wasser"; "Wasser;Water" is the name in water's record. The line
    // is written for the substance of the rows, not for the current ethane.
    EXPECT_EQ(Kopf("wW.BAQ"), (std::pair<std::string, std::string>{"7732-18-5   ;Wasser;Water", "2"}));
    Waehle("neu.BAQ");
    ui::Press(w.cmdBatchSave);
    EXPECT_EQ(Kopf("neu.BAQ"), (std::pair<std::string, std::string>{"7732-18-5   ;Wasser;Water", "2"}));
}

// Rows of a file appended to rows of another substance count as the rows'
// substance's, as the question says; no save then overwrites the appended
// file, which holds another substance, without the user's word: its question
// names both and answers "Nein" by default, also behind the project save.
TEST_F(TpRhoFremdeDateien, AFileOfAnotherSubstanceIsOverwrittenOnlyOnTheUsersWord) {
    Datei("wW.BAQ", Wasserdatei("Wasser zwei", {{"300", "3.5", "0", "0", "0", "0"}, {"350", "41.7", "0", "0", "0", "0"}}));
    // Kept as a string, to compare the file character for character after each refused save.
    const std::string ethan = "03-14-2025\r\nEthan drei\r\n74-84-0     ;Ethan\r\n3\r\n"
                              "200\r\n217\r\n0\r\n0\r\n0\r\n0\r\n250\r\n1300\r\n0\r\n0\r\n0\r\n0\r\n"
                              "280\r\n3000\r\n0\r\n0\r\n0\r\n0\r\n";
    Datei("eE.BAQ", ethan);
    auto& w = OeffneMit({});
    Waehle("wW.BAQ");
    svc.msg.answers = {platform::vbYes};
    ui::Press(w.cmdBatchLoad);
    ASSERT_EQ(Daten.AnzahlDatensaetze, 2);

    svc.msg.shown.clear();
    // Yes here means that ethane's rows may join water's, which changes what they count as.
    svc.msg.answers = {platform::vbYes};
    Waehle("eE.BAQ");
    ui::Press(w.cmdBatchAdd);
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].text, std::string(FremderStoff) +
                                         "\n\nDie Datei enthält Daten zu Ethan, die geladenen exper. Daten gehören zu "
                                         "Wasser;\nangefügt zählen alle als Daten zu Wasser.");
    // Two rows of water and three from ethane's file.
    ASSERT_EQ(Daten.AnzahlDatensaetze, 5);
    // The rows still count as water's as a whole, so choosing water has nothing to ask.
    EXPECT_EQ(FremdeMessdatenText(1), "");

    // "Speichern als *.BAQ": the dialog proposes the appended file.
    const std::string anders = "Eine solche Datei ist bereits vorhanden.\nÜberschreiben?\n\n"
                               "Die Datei enthält Daten zu Ethan, die zu speichernden Daten gehören zu Wasser.";
    svc.msg.shown.clear();
    Waehle("eE.BAQ");
    // No answer is queued for the overwrite question, so it falls to its default button.
    ui::Press(w.cmdBatchSave);
    // The append made this the proposed file, although the rows count as water's: accepting the
    // proposal is what would overwrite ethane's data.
    EXPECT_EQ(svc.fileDialog.requests.back().fileName, (dir / "eE.BAQ").string());
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].text, anders);
    // The second button is No, so pressing Enter without reading leaves the file alone.
    EXPECT_EQ(svc.msg.shown[0].style, platform::vbYesNo + platform::vbQuestion + platform::vbDefaultButton2);
    EXPECT_EQ(test::ReadFile(dir / "eE.BAQ"), ethan);
    // A refused save leaves the rows unsaved, so the flag has to stay.
    EXPECT_TRUE(Daten.TpRhoGeaendert);

    // The project save: "Ja" to saving the rows, the file proposed, the
    // default "Nein" again; the rows' question again, "Abbrechen".
    svc.msg.shown.clear();
    // Used up in this order: Yes to saving the rows, No to overwriting, and Cancel when the
    // question about the rows comes back. Without the Cancel the project save would not end there.
    svc.msg.answers = {platform::vbYes, platform::vbNo, platform::vbCancel};
    Waehle("eE.BAQ");
    ProjektSpeichernUnter();
    ASSERT_EQ(svc.msg.shown.size(), 3u);
    EXPECT_EQ(svc.msg.shown[1].text, anders);
    EXPECT_EQ(svc.msg.shown[1].style, platform::vbYesNo + platform::vbQuestion + platform::vbDefaultButton2);
    // The refused overwrite leads back to the first question, with the same text.
    EXPECT_EQ(svc.msg.shown[2].text, svc.msg.shown[0].text);
    // The last dialog opened is still the one for the rows, so the project was not written past
    // the unsaved points.
    EXPECT_EQ(svc.fileDialog.requests.back().title, "experimentelle Daten speichern als Textdatei *.BAQ")
        << "no project dialog after a save refused";
    EXPECT_EQ(test::ReadFile(dir / "eE.BAQ"), ethan);

    // On the user's word the file is written, as water's.
    svc.msg.answers = {platform::vbYes};
    Waehle("eE.BAQ");
    ui::Press(w.cmdBatchSave);
    // Five points under water's line: the rows that came from ethane are now written as water's,
    // as the question had said.
    EXPECT_EQ(Kopf("eE.BAQ"), (std::pair<std::string, std::string>{"7732-18-5   ;Wasser;Water", "5"}));
    EXPECT_FALSE(Daten.TpRhoGeaendert);
}

// A volume typed for rows of another substance is converted with their own
// molar mass, found in the database by their CAS-RN (of either kind); where
// it has none for them, the take-over refuses, naming both.
TEST_F(TpRhoFremdeDateien, AVolumeTypedForRowsOfAnotherSubstanceTakesTheirMolarMass) {
    Datei("wW.BAQ", Wasserdatei("Wasser", {{"300", "3.5", "0.025", "996.5", "43800", "75.3"}}));
    // The lookup by CAS-RN has to work in both kinds of database, so the same steps run on each.
    for (const int art : {7, 6}) {
        SCOPED_TRACE(art);
        ASSERT_NO_FATAL_FAILURE(LadeBank(art));
        auto& w = OeffneMit({});
        // Chosen before the load, so that the loaded point has to be shown as a volume from the
        // start and with the molar mass of its own substance.
        Klicke(w.opt_Rho_Unit[1]);
        Waehle("wW.BAQ");
        svc.msg.answers = {platform::vbYes};
        ui::Press(w.cmdBatchLoad);
        ASSERT_EQ(Daten.AnzahlDatensaetze, 1);
        ASSERT_TRUE(w.opt_Rho_Unit[1]->isChecked());
        const std::string tip = w.opt_Rho_Unit[1]->toolTip().toStdString();
        // Water's 18.0153 rounded to two decimals. The mass of the current ethane would read
        // 30.07.
        EXPECT_NE(tip.find("(Molmasse M/(kg/kmol) = 18.02) "), std::string::npos) << tip;
        // 18.0153 / 996.5 is about 0.01808; with ethane's 30.069 it would be about 0.03017, far
        // outside the tolerance.
        EXPECT_NEAR(w.y[3]->text().trimmed().toDouble(), 18.0153 / 996.5, 1e-7)
            << "water's 996.5 kg/m^3 shown as the volume of 1 kmol";
        Klicke(w.optInputMode[0]);
        Tippe(w.y[0], "320");
        Tippe(w.y[3], "0.018");
        ui::Press(w.OKinput);
        ASSERT_EQ(Daten.AnzahlDatensaetze, 2);
        // The way back: 18.0153 / 0.018 is about 1000.85 kg/m^3, where ethane's molar mass would
        // give about 1670.5. The cast matches the 32-bit value stored.
        EXPECT_FLOAT_EQ(Daten.Datenpunkt[2].rhoL, static_cast<float>(18.0153 / 0.018));
        Daten.TpRhoGeaendert = false;
    }

    // Three rows without a usable molar mass. The second member is the third line of the file, the
    // last the name expected in the caption and the message.
    const struct {
        const char* was;
        const char* zeile3;
        const char* stoff;
    } ohne[] = {
        {"not in the database", "50-00-0     ;Formaldehyd", "Formaldehyd"},
        {"no molar mass in its record", "7440-01-9   ;Neon", "Neon"},
        {"a molar mass that is no number", "7440-63-3   ;Xenon", "Xenon"},
    };
    for (const auto& f : ohne) {
        SCOPED_TRACE(f.was);
        // One point with T and p, the other four values 0, so the load itself has no density to
        // convert.
        Datei("f.BAQ", "03-14-2025\r\nk\r\n" + std::string(f.zeile3) + "\r\n1\r\n250\r\n50\r\n0\r\n0\r\n0\r\n0\r\n");
        auto& w = OeffneMit({});
        Klicke(w.opt_Rho_Unit[1]);
        svc.msg.answers = {platform::vbYes};  // load anyway
        Waehle("f.BAQ");
        ui::Press(w.cmdBatchLoad);
        ASSERT_EQ(Daten.AnzahlDatensaetze, 1);
        // Formaldehyde is in no record of the database, so its name can only come from the file.
        EXPECT_EQ(w.Caption().toStdString(), " experimentelle Daten, " + std::string(f.stoff) + " (File f.BAQ)");
        svc.msg.shown.clear();
        Klicke(w.optInputMode[0]);
        Tippe(w.y[0], "260");
        Tippe(w.y[3], "0.018");
        ui::Press(w.OKinput);
        // The whole row is refused, not just its volume; T alone would otherwise leave a point
        // behind.
        EXPECT_EQ(Daten.AnzahlDatensaetze, 1) << "nothing taken over";
        ASSERT_EQ(svc.msg.shown.size(), 1u);
        EXPECT_EQ(svc.msg.shown[0].title, "Ausführung nicht möglich");
        const std::string s = f.stoff;
        EXPECT_EQ(svc.msg.shown[0].text,
                  "Die exper. Daten gehören zu " + s + ", nicht zu Ethan;\ndie Molmasse von " + s +
                      " ist in der geladenen Datenbank nicht enthalten.\n\n"
                      "Ein Volumen kann nicht in eine Dichte umgerechnet werden;\ngeben Sie die Dichte ein (\"rho\").");
        // A density typed directly is taken.
        Klicke(w.opt_Rho_Unit[0]);
        // With the unit set to density no molar mass is needed, and 815 is stored as typed.
        Tippe(w.y[3], "815");
        ui::Press(w.OKinput);
        ASSERT_EQ(Daten.AnzahlDatensaetze, 2);
        EXPECT_EQ(Daten.Datenpunkt[2].rhoL, 815);
        // The next round opens with no unsaved rows.
        Daten.TpRhoGeaendert = false;
    }
}

// The caption names the file whose rows the list holds as they stand: after
// an append to the rows of a file, none, as they are in no file.
TEST_F(TpRhoDateien, AfterAnAppendTheCaptionNamesNoFileOfTheRowsBefore) {
    Datei("reihe.BAQ", Wasserdatei("Reihe A", {{"300", "100", "0", "0", "0", "0"}, {"310", "110", "0", "0", "0", "0"}}));
    // A second file of water, so the append asks nothing about the substance.
    Datei("mehr.BAQ", Wasserdatei("Reihe B", {{"320", "120", "0", "0", "0", "0"}}));
    auto& w = OeffneMit({});
    Waehle("reihe.BAQ");
    ui::Press(w.cmdBatchLoad);
    ASSERT_EQ(Daten.AnzahlDatensaetze, 2);
    // The starting point for the check below: the list is exactly the file, and the caption says
    // so.
    EXPECT_EQ(w.Caption().toStdString(), " experimentelle Daten, Wasser (File reihe.BAQ)");
    Waehle("mehr.BAQ");
    ui::Press(w.cmdBatchAdd);
    ASSERT_EQ(Daten.AnzahlDatensaetze, 3);
    // The list has two rows of one file and one of the other, so neither name would be true.
    EXPECT_EQ(w.Caption().toStdString(), "exper. Daten Wasser, eingeben/editieren (File )");
}

}  // namespace
}  // namespace qirv
