/*
 * Tests the way from a typed designation to an entry in the substance list. FindeStoff compares
 * names and CAS numbers in the loaded list first; failing that, it normalises the spelling, looks
 * up a CAS number in the synonym file and searches the list for that. The direct way leaves the
 * window alone, while the way through the file selects an entry or shows a message. Both sources
 * must be in place before a search, which the fixture's SetUp sees to.
 */
#include "data/suche.h"

#include <gtest/gtest.h>

#include "core/helpers.h"
#include "data/datenbank.h"
#include "fixture.h"
#include "platform/scripted.h"
#include "session/programm.h"
#include "support/test_env.h"

namespace qirv {
namespace {

// A block consists of a CAS line, a line starting with "*" whose parts are separated by "_", and
// the synonyms; an empty line closes it. Ethylenglykol is in this file but not in the test
// database, which one test depends on.
std::string Synonyme() {
    return test::CrLf({"7732-18-5", "*Wasser_(H2O)_Water", "WASSER", "WATER", "H2O", "",
                       "64-17-5", "*Ethanol_(C2H5OH)_Ethanol", "ETHANOL", "ETHYLALKOHOL", "",
                       "107-21-1", "*Ethylenglykol_(HO-CH2)_(CH2-OH)_Ethylene glycol", "ETHYLENGLYCOL",
                       "1,2-ETHANDIOL", "", "END"});
}

class SucheTest : public ::testing::Test {
protected:
    test::TempDir dir;
    platform::ScriptedServices svc;
    test::StoffWahlAttrappe fenster;
    void SetUp() override {
        // Runs before each test, so changes to Bank or to the synonym file do not carry over to
        // the next one.
        test::LadeTestbank(dir / "t.Q07", test::Testbank());
        test::SchreibeSynonyme(Synonyme());
    }
    // FindeStoff uses index both ways: it passes in the current entry and receives the result. The
    // copy taken by value here lets the tests compare both outputs as a pair.
    std::pair<int, bool> Finde(const std::string& name, int index = 0) {
        bool gefunden = false;
        FindeStoff(name, index, gefunden);
        return {index, gefunden};
    }
};

// "Äthylenglykol" needs two replacements, Ä to E and K to C, to become ETHYLENGLYCOL.
// "Oxydiethanol" is the counterexample: OXYD turns into OXID in "Kohlendioxyd", but must stay as
// it is there.
TEST(Normierung, SpellingVariantsBecomeTheSynonymFilesSpelling) {
    struct Fall {
        const char* eingabe;
        const char* normiert;
    };
    for (Fall f : {Fall{"Äthylenglykol", "ETHYLENGLYCOL"}, Fall{"Kohlendioxyd", "KOHLENDIOXID"},
                   Fall{"Oxydiethanol", "OXYDIETHANOL"}, Fall{"Dioxyd-Oxyd", "DIOXIDOXID"},
                   Fall{"2-Me-Propan", "2METHYLPROPAN"}, Fall{"Et-Benzol", "ETHYLBENZOL"},
                   Fall{"Essigsaeure", "ESSIGSÄURE"}, Fall{"sek-Butanol", "SECBUTANOL"},
                   Fall{"Zyklohexan", "CYCLOHEXAN"}, Fall{"n-Dekan", "NDECAN"}, Fall{"m-Kresol", "MCRESOL"},
                   Fall{"Karbonylsulphid", "CARBONYLSULFID"}, Fall{"Azeton", "ACETON"},
                   Fall{"Poly(vinyl)[x].y", "POLYVINYLXY"}, Fall{"Weißöl", "WEIßÖL"}}) {
        SCOPED_TRACE(f.eingabe);
        // The order matters: capitals first, then blanks removed, then the spelling rules, which
        // yield capitals.
        EXPECT_EQ(NormiereSchreibweise(EntferneLeerzeichen(GrossUmlaute(f.eingabe))), f.normiert);
    }
}

TEST(Normierung, UpperCaseKeepsSharpSAndTurnsWesternLetters) {
    EXPECT_EQ(GrossUmlaute("straße äöü éèç ÿ œ š ž µ"), "STRAßE ÄÖÜ ÉÈÇ Ÿ Œ Š Ž µ");
    // The Latin-1 letters à..þ around "÷", which is none and keeps its place.
    EXPECT_EQ(GrossUmlaute("à ö ÷ ø þ × ¿"), "À Ö ÷ Ø Þ × ¿");
}

TEST_F(SucheTest, NameOrCasInTheListWithoutTouchingTheWindow) {
    EXPECT_EQ(Finde("ethanol   "), std::make_pair(2, true));
    EXPECT_EQ(Finde("Wasser"), std::make_pair(1, true));  // only the part before ";" counts
    EXPECT_EQ(Finde("64-17-5"), std::make_pair(2, true));
    EXPECT_TRUE(fenster.gewaehlt.empty());
    EXPECT_TRUE(svc.msg.shown.empty());
}

TEST_F(SucheTest, OtherDesignationsAreFoundThroughTheSynonymFile) {
    // "Water" is not a list name; leading blanks prevent a direct match.
    for (const char* name : {"Water", "   ethanol", "Ethyl-Alkohol", "H2O"}) {
        SCOPED_TRACE(name);
        // The recorder appends each selection, so it is emptied for every name.
        fenster.gewaehlt.clear();
        const auto [index, gefunden] = Finde(name);
        EXPECT_TRUE(gefunden);
        // The window counts entries from 0, the database list from 1.
        EXPECT_EQ(fenster.gewaehlt, std::vector<int>{index - 1});
        EXPECT_EQ(fenster.nummer, std::to_string(index));
    }
    EXPECT_EQ(Finde("Water").first, 1);
    EXPECT_TRUE(svc.msg.shown.empty());
}

// After the message the window is set to its first entry, at position 0, and the index returned is
// that position minus 1, hence -1.
TEST_F(SucheTest, NothingFoundFallsBackToTheFirstEntry) {
    fenster.position = 2;
    const auto [index, gefunden] = Finde("Unobtainium", 3);
    EXPECT_FALSE(gefunden);
    EXPECT_EQ(index, -1);
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].text, "Unter dieser Bezeichnung nichts gefunden.");
    EXPECT_EQ(svc.msg.shown[0].title, "Fehler bei Stoffwahl");
    EXPECT_EQ(svc.msg.shown[0].style, platform::vbExclamation);
    EXPECT_EQ(fenster.gewaehlt, std::vector<int>{0});
    EXPECT_EQ(fenster.nummer, "1");
    EXPECT_EQ(fenster.name, "Wasser");
}

TEST_F(SucheTest, KnownToTheSynonymFileButNotInTheDatabase) {
    fenster.position = 2;
    const auto [index, gefunden] = Finde("Äthylenglykol", 2);
    EXPECT_FALSE(gefunden);
    EXPECT_EQ(index, 1);  // the list position - 1
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].title, "  dieser Stoff ist in der Datenbank nicht enthalten  ");
    // The names line supplies the text: first part, middle parts, CAS number and last part. The
    // blank before the line break comes from the "_" after the last middle part.
    EXPECT_EQ(svc.msg.shown[0].text, "Ethylenglykol\n(HO-CH2) (CH2-OH) \n\nCAS-Nr. 107-21-1\nEthylene glycol");
    EXPECT_EQ(fenster.nummer, "2");  // entry of the index passed in
    EXPECT_EQ(fenster.name, "Methan");
    EXPECT_TRUE(fenster.gewaehlt.empty());
}

// Without the file the search ends at once: the index keeps the value passed in, and no second
// message about an unknown name follows.
TEST_F(SucheTest, MissingSynonymFileIsReportedOnce) {
    std::filesystem::remove(std::filesystem::path(Prog.ProgrammVerzeichnis) / "SYNOM7.TXT");
    const auto [index, gefunden] = Finde("Water", 2);
    EXPECT_FALSE(gefunden);
    EXPECT_EQ(index, 2);
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].text,
              "Datei 'SYNOM7.TXT' im QIRV-Verzeichnis nicht gefunden.\nWählen Sie den Stoff über die Liste.");
    EXPECT_EQ(svc.msg.shown[0].title, "FEHLER");
    EXPECT_EQ(svc.msg.shown[0].style, platform::vbCritical);
}

TEST_F(SucheTest, SynonymSearchRules) {
    // Without a final empty line and "END" the end of the file ends the search;
    // synonyms are compared as stored (a lower-case one never matches); a line of
    // removed characters ends its block, the next line is a CAS line; a CAS line
    // equal to the input matches.
    test::SchreibeSynonyme(test::CrLf({"1-1-1", "*A_B", "kleinbuchstaben", "-", "2-2-2", "*C_D", "(ZWEI)-[X].Y"}));
    // "END" is the answer for a name not found, which is no error. Stored synonyms lose brackets,
    // dots and hyphens before the comparison, so "(ZWEI)-[X].Y" matches "zwei x y". CAS lines are
    // compared with the input as typed: "2-2-2" matches, "222" does not.
    struct Fall {
        const char* name;
        const char* cas;
    };
    // "222" would be a synonym of the first block if "-" did not end it.
    for (Fall f : {Fall{"zwei x y", "2-2-2"}, Fall{"Kleinbuchstaben", "END"}, Fall{"222", "END"},
                   Fall{"2-2-2", "2-2-2"}, Fall{"gibtesnicht", "END"}}) {
        SCOPED_TRACE(f.name);
        std::string name = f.name, cas, namen;
        bool fehler = true;
        SucheSynonymCAS(name, cas, namen, fehler);
        EXPECT_FALSE(fehler);
        EXPECT_EQ(cas, f.cas);
    }
    std::string name = " zwei x y ", cas, namen;
    bool fehler;
    SucheSynonymCAS(name, cas, namen, fehler);
    // The caller's string is overwritten with its normalised form, so a caller that still needs
    // the typed text must keep a copy. The names line comes back with its "*".
    EXPECT_EQ(name, "ZWEIXY");
    EXPECT_EQ(namen, "*C_D");
}

// Searching changes the list: leading blanks are moved to the end and the fixed widths stay, 6 +
// 101 = 107 for the name and 7 + 5 = 12 for the CAS number. The CAS column is aligned even when
// the name matches.
TEST_F(SucheTest, CompareWritesListEntriesBackLeftAligned) {
    Bank.StoffListe[3] = "  Methan" + std::string(99, ' ');
    Bank.CASListe[3] = "  74-82-8   ";
    EXPECT_EQ(Finde("METHAN"), std::make_pair(3, true));
    EXPECT_EQ(Bank.StoffListe[3], "Methan" + std::string(101, ' '));
    EXPECT_EQ(Bank.CASListe[3], "74-82-8     ");
}

TEST_F(SucheTest, TwoEqualNamesFindTheFirst) {
    test::LadeTestbank(dir / "d.Q07", {test::Eintrag("X", "1", "X"), test::Eintrag("Doppelt", "2", "A"),
                                       test::Eintrag("Doppelt", "3", "B")});
    EXPECT_EQ(Finde("doppelt"), std::make_pair(2, true));
}

// "÷" has no capital: a name with it is not one with "×".
TEST_F(SucheTest, DivisionSignIsNoLetter) {
    // The entry with "×" comes first on purpose: if both signs were treated alike, the search for
    // "÷" would return 1.
    test::LadeTestbank(dir / "d.Q07",
                       {test::Eintrag("Gemisch 1×2", "1", "X"), test::Eintrag("Gemisch 1÷2", "2", "Y")});
    EXPECT_EQ(Finde("gemisch 1÷2"), std::make_pair(2, true));
    EXPECT_EQ(Finde("gemisch 1×2"), std::make_pair(1, true));
}

TEST_F(SucheTest, LookupsByCasAndNumber) {
    // Trailing blanks are cut from the caller's string itself. A leading blank is not removed and
    // prevents the match; 0 means not found, as it does for numbers.
    std::string cas = "64-17-5   ";
    EXPECT_EQ(FindeStoffNachCAS(cas), 2);
    EXPECT_EQ(cas, "64-17-5");
    cas = " 64-17-5";
    EXPECT_EQ(FindeStoffNachCAS(cas), 0);
    EXPECT_EQ(FindeStoffNachNummer(3), 3);
    EXPECT_EQ(FindeStoffNachNummer(99), 0);
}

// Without "_" the whole name serves as first and middle part, and the last keeps the caller's
// value, so it must be preset. In the middle part the first three "_" become blanks and a fourth
// stays, as "(x) (y) (z) (w)_" shows.
TEST(NamenZeile, SplitForTheMessage) {
    struct Fall {
        const char* zeile;
        const char *erster, *mitte, *letzter;
    };
    for (Fall f : {Fall{"*Wasser", "Wasser", "Wasser", "alt"}, Fall{"*A_B  ", "A", "", "B"},
                   Fall{"*A_(x)_B", "A", "(x) ", "B"}, Fall{"*A_(x)_(y)_(z)_(w)_B", "A", "(x) (y) (z) (w)_", "B"}}) {
        SCOPED_TRACE(f.zeile);
        std::string erster, mitte, letzter = "alt";
        ZerlegeNamenZeile(f.zeile, erster, mitte, letzter);
        EXPECT_EQ(erster, f.erster);
        EXPECT_EQ(mitte, f.mitte);
        EXPECT_EQ(letzter, f.letzter);
    }
}

}  // namespace
}  // namespace qirv
