/*
 * Checks reading, writing and previewing of BAQ data files against temporary files, with scripted
 * message boxes and file dialogs in place of the user. A test sets up the shared globals (Daten
 * for the points, BAQ for the data file in use, Bank for the current substance), runs a load or
 * save, and compares the globals, the file and the messages afterwards. Queued answers must be in
 * place before the call that asks. Many tests fill the globals with known old values first, so
 * that a refused load or a failed save can be shown to have left them alone.
 */
#include "data/baq.h"

#include <gtest/gtest.h>

#include "core/state.h"
#include "core/trim.h"
#include "data/datenbank.h"
#include "fixture.h"
#include "platform/scripted.h"
#include "session/programm.h"
#include "support/messpunkte.h"
#include "support/test_env.h"
#include "support/dienste_fake.h"
#include "session/sitzung.h"

namespace qirv {
namespace {

using test::Punkt;
using test::SetzePunkte;

// A data file as written by hand: lines 1 to 4, then the values one per line.
std::string BAQText(const std::string& zeile3, const std::string& n, std::initializer_list<std::string> werte) {
    // The count is passed as text and is not derived from the values, so a test can write a header
    // that disagrees with its body. An entry of werte becomes one line but may itself hold several
    // values, such as "300,100,1,700,40000,90".
    std::string s = "14.03.2025\r\nKommentar\r\n" + zeile3 + "\r\n" + n + "\r\n";
    for (const auto& w : werte) s += w + "\r\n";
    return s;
}

// Works on globals that outlive a single test, so a test has to set any state it depends on beyond
// what SetUp provides.
class BAQTest : public ::testing::Test {
protected:
    test::TempDir dir;
    // Answers queued in msg.answers or fileDialog.answers are used up by the calls. With none
    // left, a message box takes its default button and a file dialog counts as cancelled, and
    // several tests rely on this.
    platform::ScriptedServices svc;
    void SetUp() override {
        test::LadeTestbank(dir / "t.Q07", test::Testbank());
        Bank.StoffIndex = 2;  // Ethanol
    }
    // ok starts as false, so a load that returns without setting it counts as failed. Without
    // anfuegen the points are replaced, with it they are added behind the existing ones.
    bool Lade(const std::string& datei, bool anfuegen = false) {
        bool ok = false;
        LadeBatchFile(datei, ok, anfuegen);
        return ok;
    }
    // Writing under a name used before replaces the content, which the loops over cases rely on
    // when they reuse one file name.
    std::string Datei(const std::string& name, const std::string& inhalt) {
        test::WriteFile(dir / name, inhalt);
        return (dir / name).string();
    }
};

TEST_F(BAQTest, WrittenFileHasFourPlusSixNLinesAndLoadsBack) {
    // T has 15 significant digits, so the comparison after loading would fail if it were written
    // with float precision. The float members hold values such as 1.5 and 789.25 that are exact in
    // binary and can be compared with plain equality. The cp of 0 in the second point must still
    // be written as a sixth value.
    const std::vector<Messpunkt> punkte = {Punkt(300.123456789012, 101.325, 1.5f, 789.25f, 42000.5f, 112.5f),
                                           Punkt(350, 250.5, 0.25f, 735, 39000, 0)};
    SetzePunkte(punkte);
    BAQ.BAQKommentar = "Messreihe 1, Ethanol";
    const std::string pfad = (dir / "e.BAQ").string();
    SchreibeBAQDatei(pfad);
    const auto z = test::Zeilen(test::ReadFile(pfad));
    // Four header lines plus six lines for each of two points, 16 in all.
    ASSERT_EQ(z.size(), 4u + 6 * 2);
    EXPECT_EQ(z[1], "Messreihe 1, Ethanol");
    EXPECT_EQ(z[2], "64-17-5     ;Ethanol" + std::string(100, ' '));
    // The CAS-RN is padded to 12 characters, then come the semicolon, the 7 letters of the name
    // and 100 spaces: 12 + 1 + 7 + 100 = 120.
    EXPECT_EQ(z[2].size(), 120u);
    EXPECT_EQ(z[3], "2");
    EXPECT_EQ(z[4], "300.123456789012");
    EXPECT_EQ(z[6], "1.5");  // rho(V) before rho(L)
    EXPECT_EQ(z[7], "789.25");

    // Emptied so that the points compared below can only come from the file.
    SetzePunkte({});
    Daten.Datenpunkt[0].T = 999;  // the direct-input slot is cleared by a load
    ASSERT_TRUE(Lade(pfad));
    ASSERT_EQ(Daten.AnzahlDatensaetze, 2);
    // Slot 0 is not a data point, so the vector is one longer than the count and points[i] of the
    // written list is found at i + 1.
    ASSERT_EQ(Daten.Datenpunkt.size(), 3u);
    EXPECT_EQ(Daten.Datenpunkt[0].T, 0);
    for (int i = 0; i < 2; ++i) {
        const Messpunkt& a = punkte[i];
        const Messpunkt& b = Daten.Datenpunkt[i + 1];
        EXPECT_DOUBLE_EQ(b.T, a.T);
        EXPECT_DOUBLE_EQ(b.p, a.p);
        EXPECT_EQ(b.rhoV, a.rhoV);
        EXPECT_EQ(b.rhoL, a.rhoL);
        EXPECT_EQ(b.dhLV, a.dhLV);
        EXPECT_EQ(b.cp, a.cp);
        EXPECT_FALSE(b.Inaktiv);
    }
    EXPECT_EQ(BAQ.BAQKommentar, "Messreihe 1, Ethanol");
    EXPECT_EQ(BAQ.BAQCAS, "64-17-5");
    EXPECT_EQ(BAQ.BAQStoff, "Ethanol");
    EXPECT_EQ(BAQ.BatchFileName, pfad);
    // The file's substance is the current one, so there is nothing to ask.
    EXPECT_TRUE(svc.msg.shown.empty());
}

TEST_F(BAQTest, FiveValuesPerPointGiveCpZeroAndAppendingKeepsTheOldPoints) {
    SetzePunkte({Punkt(1, 2, 3, 4, 5, 6)});
    // Marks the old point, to show that appending keeps its flag as well as its values.
    Daten.Datenpunkt[1].Inaktiv = true;
    // Ten values for two points make five per point, so the sixth value of the file, 310, is the T
    // of the second point and not the cp of the first. Twelve values would have been read as six
    // per point.
    const auto pfad = Datei("f.BAQ", BAQText("64-17-5;Ethanol", "2", {"300", "100", "1", "700", "40000", "310",
                                                                      "200", ".5", "0.5", "0"}));
    ASSERT_TRUE(Lade(pfad, true));
    // One old point plus two read: the new ones take slots 2 and 3.
    ASSERT_EQ(Daten.AnzahlDatensaetze, 3);
    EXPECT_TRUE(Daten.Datenpunkt[1].Inaktiv);
    EXPECT_EQ(Daten.Datenpunkt[1].cp, 6);
    EXPECT_DOUBLE_EQ(Daten.Datenpunkt[2].T, 300);
    EXPECT_EQ(Daten.Datenpunkt[2].cp, 0);
    EXPECT_DOUBLE_EQ(Daten.Datenpunkt[3].p, 200);
    EXPECT_EQ(Daten.Datenpunkt[3].rhoV, 0.5f);  // ".5" and "0.5" both read
    EXPECT_EQ(Daten.Datenpunkt[3].rhoL, 0.5f);
}

// A new-data request of the editor (open on an empty list) ends once points
// were read: a later opening would otherwise drop them.
TEST_F(BAQTest, PointsReadEndTheEditorsNewListRequest) {
    const auto gut = Datei("g.BAQ", BAQText("64-17-5;Ethanol", "1", {"300", "100", "1", "700", "40000", "1"}));
    // Two points announced but only two values given, so reading fails after a valid header.
    const auto kaputt = Datei("k.BAQ", BAQText("64-17-5;Ethanol", "2", {"300", "100"}));
    for (bool anfuegen : {false, true}) {
        SCOPED_TRACE(anfuegen ? "anfuegen" : "laden");
        SetzePunkte({});
        // Set again for each mode, and the failing load comes first: the request must survive it
        // and be ended only by the load that really brings points.
        Auftrag.TpRhoGeladen = true;
        EXPECT_FALSE(Lade(kaputt, anfuegen));
        EXPECT_TRUE(Auftrag.TpRhoGeladen);
        EXPECT_TRUE(Lade(gut, anfuegen));
        EXPECT_FALSE(Auftrag.TpRhoGeladen);
    }
}

TEST_F(BAQTest, FailedReadKeepsThePointsLoadedBefore) {
    struct Fall {
        const char* name;
        std::string inhalt;
        const char* fehler;
    };
    // Seven values are too few for two points even at five each. The count of 40000 comes with a
    // single value, yet the limit is the error expected, so the count has to be checked before the
    // values are found missing. An empty inhalt stands for a file that does not exist.
    const Fall faelle[] = {
        {"zu kurz", BAQText("64-17-5;Ethanol", "2", {"300", "100", "1", "700", "40000", "1", "310"}),
         "Einlesen hinter Dateiende"},
        {"kein Wert", BAQText("64-17-5;Ethanol", "1", {"300", "abc", "1", "700", "40000", "1"}), "Typen unverträglich"},
        {"null Punkte", BAQText("64-17-5;Ethanol", "0", {}), "Division durch Null"},
        {"zu viele", BAQText("64-17-5;Ethanol", "40000", {"300"}), "Mehr als 32767 Datenpunkte"},
        {"fehlt", "", "Datei nicht gefunden"},
    };
    for (bool anfuegen : {false, true}) {
        for (const Fall& f : faelle) {
            SCOPED_TRACE(std::string(f.name) + (anfuegen ? " (anfuegen)" : ""));
            // Two old points give a vector of three, and the T of 7 in the last one shows that
            // they are still the old ones.
            SetzePunkte({Punkt(1, 2, 3, 4, 5, 6), Punkt(7, 8, 9, 10, 11, 12)});
            BAQ.BatchFileName = "alt.BAQ";
            // The path for the missing file is never written in this test, so opening it must
            // fail.
            const std::string pfad = f.inhalt.empty() ? (dir / "fehlt.BAQ").string() : Datei("x.BAQ", f.inhalt);
            // Cleared for each case so that the check for exactly one message counts only this
            // load.
            svc.msg.shown.clear();
            EXPECT_FALSE(Lade(pfad, anfuegen));
            EXPECT_EQ(Daten.AnzahlDatensaetze, 2);
            ASSERT_EQ(Daten.Datenpunkt.size(), 3u);
            EXPECT_DOUBLE_EQ(Daten.Datenpunkt[2].T, 7);
            EXPECT_EQ(BAQ.BatchFileName, "alt.BAQ");
            ASSERT_EQ(svc.msg.shown.size(), 1u);
            EXPECT_EQ(svc.msg.shown[0].text, std::string(f.fehler) + ":\n" + pfad + " (exper. data)");
            EXPECT_EQ(svc.msg.shown[0].title, "Message from Sub LadeBatchFile");
            EXPECT_EQ(svc.msg.shown[0].style, platform::vbCritical);
        }
    }
    // Appending beyond the limit is refused too.
    SetzePunkte(std::vector<Messpunkt>(32767));
    // The list is exactly full, so a valid file with a single point would make 32768.
    EXPECT_FALSE(Lade(Datei("y.BAQ", BAQText("64-17-5", "1", {"1", "2", "3", "4", "5", "6"})), true));
    EXPECT_EQ(Daten.AnzahlDatensaetze, 32767);
}

TEST_F(BAQTest, OtherSubstancesAskFirst) {
    SetzePunkte({Punkt(1, 2, 3, 4, 5, 6)});
    // Water is in the test substance list and formaldehyde is not, which leads to two different
    // questions.
    const std::string fremd = BAQText("7732-18-5;Wasser", "1", {"300", "3", "1", "996", "44000", "75"});
    const std::string unbekannt = BAQText("50-00-0;Formaldehyd", "1", {"300", "3", "1", "996", "44000", "75"});

    svc.msg.answers = {platform::vbNo};
    EXPECT_FALSE(Lade(Datei("w.BAQ", fremd)));
    EXPECT_EQ(svc.msg.shown.back().text, "Sie versuchen einen Datensatz für einen\nfremden Stoff zu laden!\n\n"
                                         "T-p-rho-Daten trotzdem laden?\n\n"
                                         "Die Datei enthält Daten zu Wasser, nicht zu Ethanol;\n"
                                         "geladen bleiben es Daten zu Wasser.");
    EXPECT_EQ(svc.msg.shown.back().style, platform::vbYesNo + platform::vbQuestion + platform::vbDefaultButton2);
    EXPECT_EQ(Daten.AnzahlDatensaetze, 1);
    // Relies on BAQCAS being empty at the start of the test, since nothing here sets it.
    EXPECT_EQ(BAQ.BAQCAS, "");  // read before the question, put back after No
    svc.msg.answers = {platform::vbYes};
    EXPECT_TRUE(Lade(Datei("w.BAQ", fremd)));
    // Still one point: the load with Ja replaced the old row and did not add to it.
    EXPECT_EQ(Daten.AnzahlDatensaetze, 1);
    EXPECT_DOUBLE_EQ(Daten.Datenpunkt[1].T, 300);

    svc.msg.answers = {platform::vbNo};
    EXPECT_FALSE(Lade(Datei("u.BAQ", unbekannt)));
    EXPECT_EQ(svc.msg.shown.back().text, "Stoff nicht in aktueller Datenbank gefunden\n\n     Daten trotzdem laden?");
    EXPECT_EQ(svc.msg.shown.back().title, "WARNUNG");
    // Ja gets past the question, but without a current substance the load is refused all the same,
    // with a second message.
    Bank.StoffIndex = 0;
    svc.msg.answers = {platform::vbYes};
    EXPECT_FALSE(Lade(Datei("u.BAQ", unbekannt)));
    EXPECT_EQ(svc.msg.shown.back().text, "Laden Sie vorher einen Stoff!");
    // 300 is the T of the water file accepted above, which neither refused load has touched.
    EXPECT_DOUBLE_EQ(Daten.Datenpunkt[1].T, 300);
}

// Both questions load over the rows (or into them) with Ja: Enter answers
// Nein, and nothing is loaded.
TEST_F(BAQTest, EnterAtTheQuestionOfAnotherSubstanceLoadsNothing) {
    const std::string fremd = BAQText("7732-18-5;Wasser", "1", {"300", "3", "1", "996", "44000", "75"});
    const std::string unbekannt = BAQText("50-00-0;Formaldehyd", "1", {"300", "3", "1", "996", "44000", "75"});
    const struct {
        const std::string* inhalt;
        bool anfuegen;
        const char* frage;  // its beginning
        int stil;
    } faelle[] = {
        {&fremd, false, "Sie versuchen einen Datensatz", platform::vbYesNo + platform::vbQuestion},
        {&fremd, true, "Sie versuchen einen Datensatz", platform::vbYesNo + platform::vbQuestion},
        {&unbekannt, false, "Stoff nicht in aktueller Datenbank", platform::vbYesNo + platform::vbExclamation},
        {&unbekannt, true, "Stoff nicht in aktueller Datenbank", platform::vbYesNo + platform::vbExclamation},
    };
    // No answer is queued in this test, so each question is answered by its default button.
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.frage) + (f.anfuegen ? " (anfuegen)" : ""));
        SetzePunkte({Punkt(1, 2, 3, 4, 5, 6)});
        Daten.StoffCAS = "64-17-5";
        BAQ.BatchFileName = "alt.BAQ";
        svc.msg.shown.clear();
        EXPECT_FALSE(Lade(Datei("x.BAQ", *f.inhalt), f.anfuegen));
        ASSERT_EQ(svc.msg.shown.size(), 1u);
        // rfind with position 0 can match only at the very start, so this tests that the text
        // begins with frage.
        EXPECT_EQ(svc.msg.shown[0].text.rfind(f.frage, 0), 0u) << svc.msg.shown[0].text;
        EXPECT_EQ(svc.msg.shown[0].style, f.stil + platform::vbDefaultButton2);
        // Ties the result to the style: with another default button the same unanswered question
        // would load the file.
        EXPECT_EQ(platform::ScriptedMessages::DefaultAnswer(svc.msg.shown[0].style), platform::vbNo);
        EXPECT_EQ(Daten.AnzahlDatensaetze, 1);
        EXPECT_DOUBLE_EQ(Daten.Datenpunkt[1].T, 1);
        EXPECT_EQ(BAQ.BatchFileName, "alt.BAQ");
    }
}

// "No" to loading a file of another or an unknown substance (and a file that
// cannot be loaded for want of a current substance) leaves the data file in
// use as it was: a project saved later names that one, not the refused file.
TEST_F(BAQTest, AFileNotLoadedChangesNothing) {
    const std::string fremd = BAQText("7732-18-5;Wasser", "1", {"300", "3", "1", "996", "44000", "75"});
    const std::string unbekannt = BAQText("50-00-0;Formaldehyd", "1", {"300", "3", "1", "996", "44000", "75"});
    // The third case answers Ja and is still not loaded, because a StoffIndex of 0 means no
    // current substance. The header has been read by then, so the names must be put back on that
    // path as well as after Nein.
    struct Fall {
        const char* name;
        std::string inhalt;
        int stoffIndex;
        int antwort;
    } faelle[] = {{"fremder Stoff", fremd, 2, platform::vbNo},
                  {"unbekannter Stoff", unbekannt, 2, platform::vbNo},
                  {"kein Stoff geladen", unbekannt, 0, platform::vbYes}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        SetzePunkte({Punkt(1, 2, 3, 4, 5, 6)});
        Bank.StoffIndex = f.stoffIndex;
        BAQ.BatchFileName = (dir / "alt.BAQ").string();
        BAQ.BAQTitel = "alt.BAQ";
        BAQ.BAQKommentar = "alter Kommentar";
        BAQ.BAQCAS = "64-17-5";
        BAQ.BAQStoff = "Ethanol";
        // A full copy taken before the load, against which each name is compared afterwards.
        const BAQzustand vorher = BAQ;
        svc.msg.answers = {f.antwort};
        EXPECT_FALSE(Lade(Datei("n.BAQ", f.inhalt)));
        EXPECT_EQ(BAQ.BatchFileName, vorher.BatchFileName);
        EXPECT_EQ(BAQ.BAQTitel, vorher.BAQTitel);
        EXPECT_EQ(BAQ.BAQKommentar, vorher.BAQKommentar);
        EXPECT_EQ(BAQ.BAQCAS, vorher.BAQCAS);
        EXPECT_EQ(BAQ.BAQStoff, vorher.BAQStoff);
        EXPECT_EQ(Daten.AnzahlDatensaetze, 1);
        EXPECT_DOUBLE_EQ(Daten.Datenpunkt[1].T, 1);
    }
}

// Five or six values make a point, one per line or several on a line. Values
// beyond those of the points shifted every later point: such a file is refused
// and the points loaded before stay.
TEST_F(BAQTest, ValuesThatDoNotFillWholePointsAreRefused) {
    // Only 5 or 6 values per announced point fit. The cases hold 14 values for two points (10 or
    // 12 fit), 7 + 6 = 13 for two, and 6 + 7 + 6 = 19 for three (15 or 18 fit). The surplus value
    // in the last case sits in the middle, where it would shift the third point.
    struct Fall {
        const char* name;
        std::string inhalt;
    } faelle[] = {
        {"seven values per point", BAQText("64-17-5", "2", {"300", "100", "1", "700", "40000", "90", "7", "310",
                                                             "200", "2", "690", "39000", "91", "7"})},
        {"seven on one point line", BAQText("64-17-5", "2", {"300,100,1,700,40000,90,7", "310,200,2,690,39000,91"})},
        {"one value too many", BAQText("64-17-5", "3", {"300,100,1,700,40000,90", "310,200,2,690,39000,91,7",
                                                       "320,300,3,680,38000,92"})},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        SetzePunkte({Punkt(1, 2, 3, 4, 5, 6)});
        BAQ.BatchFileName = "alt.BAQ";
        svc.msg.shown.clear();
        const std::string pfad = Datei("v.BAQ", f.inhalt);
        EXPECT_FALSE(Lade(pfad));
        EXPECT_EQ(Daten.AnzahlDatensaetze, 1);
        EXPECT_DOUBLE_EQ(Daten.Datenpunkt[1].T, 1);
        EXPECT_EQ(BAQ.BatchFileName, "alt.BAQ");
        ASSERT_EQ(svc.msg.shown.size(), 1u);
        EXPECT_EQ(svc.msg.shown[0].title, "Message from Sub LadeBatchFile");
    }
    // Whole points on point lines, and blank lines after the last one, load.
    ASSERT_TRUE(Lade(Datei("g.BAQ", BAQText("64-17-5", "2", {"300,100,1,700,40000,90", "310,200,2,690,39000,91",
                                                             "", ""}))));
    // The two lines hold 12 values, six per point, and the blank lines at the end add none.
    ASSERT_EQ(Daten.AnzahlDatensaetze, 2);
    EXPECT_DOUBLE_EQ(Daten.Datenpunkt[2].T, 310);
    EXPECT_EQ(Daten.Datenpunkt[2].cp, 91);
}

// A comment with a line break is written so that the file still loads.
TEST_F(BAQTest, CommentWithLineBreaksRoundTrips) {
    SetzePunkte({Punkt(300, 100, 1, 700, 40000, 90)});
    // Covers both kinds of line break, quotation marks, and a comma, which separates values
    // further down in the file but must stay part of the comment.
    for (const std::string k : {"zwei\r\nZeilen", "nur\nLF", "\"in Anführung\"", "gewöhnlich, mit Komma"}) {
        BAQ.BAQKommentar = k;
        const std::string pfad = (dir / "k.BAQ").string();
        SchreibeBAQDatei(pfad);
        // Four header lines and six values. A line break written as it stands would give 11 lines
        // and push the substance line out of third place.
        EXPECT_EQ(test::Zeilen(test::ReadFile(pfad)).size(), 10u) << k;
        // Cleared so that the comment compared below must have come from the file.
        BAQ.BAQKommentar.clear();
        ASSERT_TRUE(Lade(pfad)) << k;
        EXPECT_EQ(BAQ.BAQKommentar, k);
        EXPECT_DOUBLE_EQ(Daten.Datenpunkt[1].T, 300) << k;
    }
}

// The whole line is taken as the CAS-RN and the name stays empty; it is not filled in from the
// substance list.
TEST_F(BAQTest, LineThreeWithoutSemicolonIsTheCasRn) {
    ASSERT_TRUE(Lade(Datei("c.BAQ", BAQText("64-17-5", "1", {"1", "2", "3", "4", "5", "6"}))));
    EXPECT_EQ(BAQ.BAQCAS, "64-17-5");
    EXPECT_EQ(BAQ.BAQStoff, "");
}

// Rows read into an empty list are the substance line 3 of their file names:
// its entry in the substance list, or, where the list does not hold it, the
// file's own CAS-RN and name (the CAS-RN where it names none). Rows appended
// to others count as those rows' substance's.
TEST_F(BAQTest, RowsReadAreTheSubstanceTheirFileNames) {
    const struct {
        const char* was;
        std::string zeile3;
        bool anfuegen;
        const char* cas;
        const char* name;
    } faelle[] = {
        {"water's file under ethanol", "7732-18-5;Wasser", false, "7732-18-5", "Wasser"},
        {"water's file appended to an empty list", "7732-18-5;Wasser", true, "7732-18-5", "Wasser"},
        {"a substance the list does not hold", "50-00-0 ;Formaldehyd", false, "50-00-0", "Formaldehyd"},
        {"... and no name", "50-00-0", false, "50-00-0", "50-00-0"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        // Both calls leave an empty list without a substance, so the row read next decides whose
        // data it is, even when it is appended.
        SetzePunkte({});
        VerwirfMessdaten();
        // Ethanol is current in each round and none of the files is ethanol's, so the load asks
        // and needs a Ja to go on.
        svc.msg.answers = {platform::vbYes};
        ASSERT_TRUE(Lade(Datei("s.BAQ", BAQText(f.zeile3, "1", {"300", "3", "1", "996", "44000", "75"})), f.anfuegen));
        // Trimmed because the CAS-RN may carry padding; what counts is the number itself.
        EXPECT_EQ(Trim(Daten.StoffCAS), f.cas);
        EXPECT_EQ(StoffDerMessdaten(), f.name);
    }
    // Water's file loaded, then ethanol's appended to them, each on the
    // user's word: the rows stay water's.
    svc.msg.answers = {platform::vbYes};
    ASSERT_TRUE(Lade(Datei("w.BAQ", BAQText("7732-18-5;Wasser", "1", {"300", "3", "1", "996", "44000", "75"}))));
    svc.msg.answers = {platform::vbYes};
    ASSERT_TRUE(Lade(Datei("e.BAQ", BAQText("64-17-5;Ethanol", "1", {"310", "4", "1", "990", "43000", "75"})), true));
    // Both rows are there, so the appended one was taken in without changing the substance of the
    // list.
    EXPECT_EQ(Daten.AnzahlDatensaetze, 2);
    EXPECT_EQ(StoffDerMessdaten(), "Wasser");
}

// "Überschreiben?" over a file that holds another substance's data than those
// to be saved names both; over one of the same substance, or one without a
// substance line, it is the plain question. "Nein" is the default of each.
TEST_F(BAQTest, OverwritingAFileOfAnotherSubstanceNamesBoth) {
    const std::string frage = "Eine solche Datei ist bereits vorhanden.\nÜberschreiben?";
    const struct {
        const char* was;
        std::string inhalt;
        std::string text;
        int stil;
    } faelle[] = {
        {"the same substance", BAQText("64-17-5;Ethanol", "1", {"1", "2", "3", "4", "5", "6"}), frage,
         platform::vbYesNo + platform::vbQuestion + platform::vbDefaultButton2},
        {"another substance", BAQText("7732-18-5   ;Wasser", "1", {"1", "2", "3", "4", "5", "6"}),
         frage + "\n\nDie Datei enthält Daten zu Wasser, die zu speichernden Daten gehören zu Ethanol.",
         platform::vbYesNo + platform::vbQuestion + platform::vbDefaultButton2},
        {"another substance, its CAS-RN alone", BAQText("50-00-0", "1", {"1", "2", "3", "4", "5", "6"}),
         frage + "\n\nDie Datei enthält Daten zu 50-00-0, die zu speichernden Daten gehören zu Ethanol.",
         platform::vbYesNo + platform::vbQuestion + platform::vbDefaultButton2},
        {"no substance line", "alt", frage, platform::vbYesNo + platform::vbQuestion + platform::vbDefaultButton2},
        {"the same name, another CAS-RN", BAQText("64-17-6;Ethanol", "1", {"1", "2", "3", "4", "5", "6"}),
         frage + "\n\nDie Datei enthält Daten zu Ethanol (CAS-RN 64-17-6), die zu speichernden Daten gehören zu "
                 "Ethanol (CAS-RN 64-17-5).",
         platform::vbYesNo + platform::vbQuestion + platform::vbDefaultButton2},
    };
    SetzePunkte({Punkt(300, 100, 1, 700, 40000, 110)});
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        const std::string pfad = Datei("da.BAQ", f.inhalt);
        // One answer is queued for each save, as the dialog uses one per call.
        svc.fileDialog.answers.push_back({false, pfad, 1});
        bool abbruch = false;
        EXPECT_EQ(SpeichereBAQ(abbruch), BAQSpeicherung::NichtGespeichert) << "answered by its default";
        // The file must be unchanged to the byte, so nothing may be opened for writing before the
        // question is answered.
        EXPECT_EQ(test::ReadFile(pfad), f.inhalt);
        EXPECT_EQ(svc.msg.shown.back().text, f.text);
        EXPECT_EQ(svc.msg.shown.back().style, f.stil);
    }
}

TEST_F(BAQTest, SaveAsksBeforeOverwritingAndReportsErrors) {
    SetzePunkte({Punkt(300, 100, 1, 700, 40000, 110)});
    const std::string pfad = Datei("da.BAQ", "alt");
    svc.fileDialog.answers.push_back({false, pfad, 1});
    svc.msg.answers = {platform::vbNo};
    // Starts as true to show that the save resets it: refusing to overwrite is not the same as
    // cancelling the dialog.
    bool abbruch = true;
    EXPECT_EQ(SpeichereBAQ(abbruch), BAQSpeicherung::NichtGespeichert);
    EXPECT_FALSE(abbruch);
    ASSERT_EQ(svc.fileDialog.requests.size(), 1u);
    EXPECT_TRUE(svc.fileDialog.requests[0].save);
    EXPECT_EQ(svc.fileDialog.requests[0].title, "experimentelle Daten speichern als Textdatei *.BAQ");
    EXPECT_EQ(svc.fileDialog.requests[0].filter, "systemeigene BAQ-Datei (*.BAQ)|*.BAQ");
    EXPECT_EQ(svc.fileDialog.requests[0].defaultExt, ".BAQ");
    EXPECT_EQ(svc.msg.shown.back().text, "Eine solche Datei ist bereits vorhanden.\nÜberschreiben?");
    EXPECT_EQ(svc.msg.shown.back().title, "WARNUNG");
    EXPECT_EQ(test::ReadFile(pfad), "alt");

    svc.fileDialog.answers.push_back({false, pfad, 1});
    svc.msg.answers = {platform::vbYes};
    EXPECT_EQ(SpeichereBAQ(abbruch), BAQSpeicherung::Gespeichert);
    // The old single line is replaced entirely by four header lines and one point of six values.
    EXPECT_EQ(test::Zeilen(test::ReadFile(pfad)).size(), 10u);
    EXPECT_EQ(BAQ.BatchFileName, pfad);
    EXPECT_EQ(BAQ.BAQTitel, "da.BAQ");
    EXPECT_EQ(BAQ.VerzeichnisBAQ, dir.str());

    Bank.StoffIndex = 0;  // no current substance: nothing is written
    svc.fileDialog.answers.push_back({false, (dir / "neu.BAQ").string(), 1});
    EXPECT_EQ(SpeichereBAQ(abbruch), BAQSpeicherung::NichtGespeichert);
    EXPECT_FALSE(abbruch);
    EXPECT_EQ(svc.msg.shown.back().title, "Fehler beim Schreiben der BAQ-Datei");
    EXPECT_FALSE(std::filesystem::exists(dir / "neu.BAQ"));

    // No answer is queued for this dialog, so it counts as cancelled; only this outcome sets
    // abbruch.
    EXPECT_EQ(SpeichereBAQ(abbruch), BAQSpeicherung::Abgebrochen);
    EXPECT_TRUE(abbruch);
}

// A save that fails changes no name: the data file in use stays the one
// last written, so that the next project names a file that exists. The
// message says in German what failed and names the file.
TEST_F(BAQTest, AFailedSaveKeepsTheNamesAndNamesTheFile) {
    SetzePunkte({Punkt(300, 100, 1, 700, 40000, 110)});
    const std::string alt = Datei("alt.BAQ", "alt");
    BAQ.BatchFileName = alt;
    BAQ.BAQTitel = "alt.BAQ";
    BAQ.VerzeichnisBAQ = dir.str();
    // The folder has to exist, so that the save fails on the size and not on the path.
    std::filesystem::create_directories(dir / "woanders");
    const std::string neu = (dir / "woanders" / "neu.BAQ").string();
    svc.fileDialog.answers.push_back({false, neu, 1});
    bool abbruch = true;
    {
        // For ethanol the substance line alone is 120 characters, so even one point cannot fit
        // into 100. The inner block ends the life of the limit before the checks and the second
        // save.
        test::DateiGroessenGrenze grenze(100);  // the file does not fit
        EXPECT_EQ(SpeichereBAQ(abbruch), BAQSpeicherung::NichtGespeichert);
    }
    EXPECT_FALSE(abbruch);
    EXPECT_EQ(BAQ.BatchFileName, alt);
    EXPECT_EQ(BAQ.BAQTitel, "alt.BAQ");
    EXPECT_EQ(BAQ.VerzeichnisBAQ, dir.str());
    // A save that breaks off must not leave a partly written file behind.
    EXPECT_FALSE(std::filesystem::exists(neu));
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].title, "Fehler beim Schreiben der BAQ-Datei");
    EXPECT_EQ(svc.msg.shown[0].text, "Datei zu groß:\n" + neu);

    // Without a current substance the message says so, and names the file too.
    Bank.StoffIndex = 0;
    svc.fileDialog.answers.push_back({false, neu, 1});
    EXPECT_EQ(SpeichereBAQ(abbruch), BAQSpeicherung::NichtGespeichert);
    EXPECT_EQ(svc.msg.shown.back().text, "Es ist kein Stoff gewählt:\n" + neu);
    EXPECT_EQ(BAQ.BatchFileName, alt);
}

TEST_F(BAQTest, LoadDialogEnablesTheEditButton) {
    // Has to exist before the load, since it records which controls are enabled while it is alive.
    test::HauptfensterAufnahme hauptfenster;
    const auto& aktiv = hauptfenster.aktiv;
    const auto pfad = Datei("d.BAQ", BAQText("64-17-5", "1", {"1", "2", "3", "4", "5", "6"}));
    svc.fileDialog.answers.push_back({false, pfad, 1});
    // Both start with the opposite of the result expected, so the checks fail if the call leaves
    // them unset.
    bool ok = false, abbruch = true;
    // The first argument selects appending, as the dialog title shows; the call with false further
    // down replaces the points.
    BAQLadenMitVorschau(true, ok, abbruch);
    EXPECT_TRUE(ok);
    EXPECT_FALSE(abbruch);
    EXPECT_EQ(svc.fileDialog.requests[0].title, "Daten aus gewähltem File anfügen mit Vorschau");
    EXPECT_EQ(BAQ.BAQTitel, "d.BAQ");
    // The menu's item as the button.
    EXPECT_EQ(aktiv, (std::vector<std::pair<std::string, bool>>{{"Toolbar1(22)", true}, {"mnuData_BatchEdit", true}}));
    // With no answer queued the dialog is cancelled. The title is still checked, because the
    // request is recorded either way.
    BAQLadenMitVorschau(false, ok, abbruch);
    EXPECT_TRUE(abbruch);
    EXPECT_EQ(svc.fileDialog.requests[1].title, "Datenfile laden mit Vorschau");
}

TEST_F(BAQTest, HeaderPreview) {
    // A bare name without a folder: it is looked up in the program directory, and the variable
    // itself is changed to the full path. The file is therefore written there and not in the
    // temporary folder.
    std::string datei = "kopf.BAQ";
    test::WriteFile(std::filesystem::path(Prog.ProgrammVerzeichnis) / datei,
                    BAQText("64-17-5;Ethanol", "7", {}));
    std::string datum, name, cas, kommentar;
    int anzahl = -1;
    bool ok = false;
    // Everything after the path is an output. The header announces 7 points while the file holds
    // no values, so the preview works from the four header lines alone.
    LeseBAQKopf(datei, datum, name, cas, anzahl, kommentar, ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(datei, Prog.ProgrammVerzeichnis + "/kopf.BAQ");
    EXPECT_EQ(datum, "14.03.2025");
    EXPECT_EQ(kommentar, "Kommentar");
    EXPECT_EQ(cas, "64-17-5");
    // The file has the name without padding, but it comes back followed by 100 spaces, so a caller
    // has to trim it before comparing or showing it.
    EXPECT_EQ(name, "Ethanol" + std::string(100, ' '));
    EXPECT_EQ(anzahl, 7);

    std::string fremd = Datei("f.BAQ", BAQText("50-00-0;Formaldehyd", "7", {}));
    anzahl = -1;
    LeseBAQKopf(fremd, datum, name, cas, anzahl, kommentar, ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(name, "(Stoff nicht in aktueller Datenbank gefunden)");
    // For a substance not in the list ok is true, yet the count is left as it was, here -1 and not
    // the 7 of the file. A caller must set anzahl beforehand and not take ok as proof that it was
    // read.
    EXPECT_EQ(anzahl, -1);
}

}  // namespace
}  // namespace qirv
