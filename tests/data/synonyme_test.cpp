/*
 * The tests write a small synonym file, run the lookup on it and compare the name block, the
 * synonym text, the error flag and the message boxes with fixed strings. A block is a CAS line, a
 * name line starting with "*", the synonym lines and an empty line; "END" closes the file.
 * FindSynonymVonCAS is tried directly, ZerlegeSynonymZeile on bare strings, and
 * PruefeCASundSynonyme from the CAS check down to the text window it opens. That last function
 * takes its input from the global AktStoff, so a test sets AktStoff.CASNr before the call.
 */
#include "data/synonyme.h"

#include <gtest/gtest.h>

#include "core/state.h"
#include "fixture.h"
#include "platform/scripted.h"
#include "session/textfenster.h"
#include "support/test_env.h"
#include "support/dienste_fake.h"

namespace qirv {
namespace {

// GoogleTest builds a new fixture for each test, so svc starts with an empty message log and the
// counts of shown boxes begin at zero.
class SynonymTest : public ::testing::Test {
protected:
    platform::ScriptedServices svc;
    struct Ergebnis {
        std::string cas, namen, synonyme;
        bool fehler;
    };
    // The CAS-RN is copied into the result and passed from there, because the lookup changes the
    // string it is given: the caller gets back the trimmed number.
    Ergebnis Suche(std::string cas) {
        Ergebnis e;
        e.cas = std::move(cas);
        FindSynonymVonCAS(e.cas, e.namen, e.synonyme, e.fehler);
        return e;
    }
};

TEST_F(SynonymTest, NamesAndSynonymsOfOneBlock) {
    test::SchreibeSynonyme(test::CrLf({"7732-18-5", "*Wasser_(H2O)_Water", "WASSER", "H2O", "", "64-17-5",
                                       "*Ethanol_(C2H5OH)_(EtOH)_[Alkohol]_Ethanol", "ETHANOL", "", "50-00-0",
                                       "*Formaldehyd", "METHANAL", "", "1-1-1", "*A_B", "", "END"}));
    struct Fall {
        const char* cas;
        const char* namen;
        const char* synonyme;
    };
    // Each synonym line keeps its CRLF, and the empty line that ends the block adds one more,
    // hence the double CRLF at the end. In the Ethanol row the middle fields are C2H5OH, EtOH and
    // Alkohol; just the third reaches the display.
    for (Fall f : {Fall{"  7732-18-5 ", "Wasser\r\nH2O\r\nWater\r\nCAS-RN: 7732-18-5", "WASSER\r\nH2O\r\n\r\n"},
                   // only the highest middle field is shown
                   Fall{"64-17-5", "Ethanol\r\nAlkohol\r\nEthanol\r\nCAS-RN: 64-17-5", "ETHANOL\r\n\r\n"},
                   // no "_": the last field is an empty line
                   Fall{"50-00-0", "Formaldehyd\r\n\r\nCAS-RN: 50-00-0", "METHANAL\r\n\r\n"},
                   // a block whose first synonym line is empty
                   Fall{"1-1-1", "A\r\nB\r\nCAS-RN: 1-1-1", "\r\n"}}) {
        SCOPED_TRACE(f.cas);
        const Ergebnis e = Suche(f.cas);
        EXPECT_FALSE(e.fehler);
        EXPECT_EQ(e.namen, f.namen);
        EXPECT_EQ(e.synonyme, f.synonyme);
    }
    EXPECT_EQ(Suche("  7732-18-5 ").cas, "7732-18-5");
    EXPECT_TRUE(svc.msg.shown.empty());
}

// The file is complete, so reaching "END" without a match gives the message about a missing entry,
// not the one about a missing file.
TEST_F(SynonymTest, CasMissingFromTheFile) {
    test::SchreibeSynonyme(test::CrLf({"7732-18-5", "*Wasser_Water", "WASSER", "", "END"}));
    const Ergebnis e = Suche("64-17-5");
    EXPECT_TRUE(e.fehler);
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].text,
              "CAS-RN fehlt noch in der Synonymdatei synom7.txt\nACHTUNG!\n"
              "Damit ist dieser Stoff in der Datenbank über Stoffnamen-\nEingabe nicht auffindbar.");
    EXPECT_EQ(svc.msg.shown[0].title, "Ausführung nicht möglich");
    EXPECT_EQ(svc.msg.shown[0].style, platform::vbCritical);
}

// Three lookups share one message log, which grows by one box per failure. A file that stops
// before "END" is reported with the same text as an absent one.
TEST_F(SynonymTest, MissingOrUnfinishedFileKeepsWhatWasRead) {
    const std::string meldung = "Synonymdatei synom7.txt nicht gefunden,\ncall from FindSynonymVonCAS";
    Ergebnis e = Suche("7732-18-5");  // no file at all
    EXPECT_TRUE(e.fehler);
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].text, meldung);

    // The wanted block is the last one, without its empty line and without "END".
    test::SchreibeSynonyme(test::CrLf({"1-1-1", "*A_B", "X", "", "7732-18-5", "*Wasser_Water", "WASSER", "DAMPF"}));
    e = Suche("7732-18-5");
    EXPECT_TRUE(e.fehler);
    // Both lines read before the end of the file survive although the error flag is set. There is
    // no extra CRLF here, since the closing empty line was never read.
    EXPECT_EQ(e.synonyme, "WASSER\r\nDAMPF\r\n");
    EXPECT_EQ(svc.msg.shown.back().text, meldung);

    // A file without "END" in which the CAS-RN does not occur.
    test::SchreibeSynonyme(test::CrLf({"1-1-1", "*A_B", "X", ""}));
    e = Suche("7732-18-5");
    EXPECT_TRUE(e.fehler);
    EXPECT_EQ(svc.msg.shown.size(), 3u);
    EXPECT_EQ(svc.msg.shown.back().text, meldung);
}

// "vorher" and "alt" are markers for what the call touches. Middle fields 1 to 3 are reset even
// when the line has none, while the last field keeps its old value if the line has no "_".
TEST(SynonymZeile, SplitsIntoFirstMiddleAndLast) {
    struct Fall {
        const char* zeile;
        const char *erster, *m1, *m2, *m3, *letzter;
    };
    for (Fall f : {Fall{"*Wasser", "Wasser", "", "", "", "vorher"}, Fall{"*A_B", "A", "", "", "", "B"},
                   Fall{"*A_(x)_B", "A", "x", "", "", "B"}, Fall{"*A_(x)_[y]_{z}_B", "A", "x", "y", "z", "B"},
                   // more than three middle fields: the fourth is dropped, and it ends
                   Fall{"*A_(x)_(y)_(z)_(w)_(v)_B", "A", "x", "y", "z", "B"}, Fall{"", "", "", "", "", "vorher"}}) {
        SCOPED_TRACE(f.zeile);
        std::string zeile = f.zeile, erster, letzter = "vorher";
        std::array<std::string, 4> mitte{"", "alt", "alt", "alt"};
        ZerlegeSynonymZeile(zeile, erster, mitte, letzter);
        EXPECT_EQ(erster, f.erster);
        EXPECT_EQ(mitte[1], f.m1);
        EXPECT_EQ(mitte[2], f.m2);
        EXPECT_EQ(mitte[3], f.m3);
        EXPECT_EQ(letzter, f.letzter);
    }
}

TEST_F(SynonymTest, CasCheckBeforeTheSynonymList) {
    test::SchreibeSynonyme(test::CrLf({"7732-18-5", "*Wasser_Water", "WASSER", "", "00-00-0", "*Platzhalter",
                                       "NICHTS", "", "END"}));
    test::TextFensterAufnahme fenster;
    const std::vector<TextFensterInhalt>& gezeigt = fenster.gezeigt;

    // Nothing, blanks alone, letters and "-0" are all refused before the synonym file matters, so
    // no text window may open for them.
    for (const char* falsch : {"", "   ", "ABC-DEF", "-0"}) {
        SCOPED_TRACE(falsch);
        AktStoff.CASNr = falsch;
        bool fehler = false;
        PruefeCASundSynonyme(fehler);
        EXPECT_TRUE(fehler);
        EXPECT_EQ(svc.msg.shown.back().text, "CAS-RN nicht angegeben bzw. inkorrekt");
        EXPECT_EQ(svc.msg.shown.back().title, "Warnung");
        EXPECT_EQ(svc.msg.shown.back().style, platform::vbExclamation);
    }
    EXPECT_TRUE(gezeigt.empty());

    AktStoff.CASNr = "  7732-18-5";
    // The flag starts on the opposite value, so the check proves that a successful call clears it.
    bool fehler = true;
    PruefeCASundSynonyme(fehler);
    EXPECT_FALSE(fehler);
    // The number is trimmed and then padded with blanks to 12 characters: 9 digits and hyphens
    // plus 3 blanks.
    EXPECT_EQ(AktStoff.CASNr, "7732-18-5   ");
    ASSERT_EQ(gezeigt.size(), 1u);
    // This refers to an element of the recording vector; a later call that adds an entry may move
    // it, so f must not be used after the next PruefeCASundSynonyme.
    const TextFensterInhalt& f = gezeigt[0];
    EXPECT_EQ(f.InfoText, "Wasser\r\nWater\r\nCAS-RN: 7732-18-5");
    EXPECT_EQ(f.Text, "WASSER\r\n\r\n");
    EXPECT_EQ(f.Caption, "  Synonym-Liste");
    EXPECT_EQ(f.TextEditModus, 0);
    EXPECT_TRUE(f.NeuLaden && f.InfoSichtbar);
    EXPECT_EQ(f.TextTop, 1040);
    // The height is 240 per line. "WASSER" and the closing empty line make 2 lines, so 480 for the
    // text and 480 + 2400 = 2880 for the window.
    EXPECT_EQ(f.TextHoehe, 2 * 240);
    EXPECT_EQ(f.FensterHoehe, 2 * 240 + 2400);

    AktStoff.CASNr = "00-00-0";  // the placeholder is looked up like any CAS-RN
    PruefeCASundSynonyme(fehler);
    EXPECT_FALSE(fehler);
    EXPECT_EQ(gezeigt.size(), 2u);

    // A long list: the text field stops growing at 9500 twips.
    std::vector<std::string> lang = {"1-1-1", "*A_B"};
    // 60 synonyms and the empty line are 61 lines, which would need 61 * 240 = 14640 and so run
    // into the limit.
    for (int i = 0; i < 60; ++i) lang.push_back("S" + std::to_string(i));
    lang.push_back("");
    std::string inhalt;
    for (const auto& z : lang) inhalt += z + "\r\n";
    test::SchreibeSynonyme(inhalt + "END\r\n");
    AktStoff.CASNr = "1-1-1";
    PruefeCASundSynonyme(fehler);
    EXPECT_EQ(gezeigt.back().TextHoehe, 9500);
}

}  // namespace
}  // namespace qirv
