/*
 * Checks the X-Y editor's output without its windows: drawing points in the 2D diagram, handing
 * them to the fitting window, setting the printed list and pasting text into the points. For the
 * drawing tests a fake window logs its actions in order, and hooks copy the transfer list at the
 * moment of drawing. Drawing leaves inactive points out, while the hand-over sends them along. A
 * printout is built in steps: XYKopfDatum gives the date, XYDruckItems the items and
 * SetzeListenText the finished lines. The current time is passed in, so the expected headings do
 * not depend on the clock.
 */
#include "editors/xyausgabe.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "editors/datengrafik.h"
#include "platform/scripted.h"
#include "session/fensterpos.h"
#include "support/diagramm2d_fake.h"
#include "support/kurvenfenster_fake.h"
#include "support/test_env.h"

namespace qirv {
namespace {

// Points 1 .. n after the unused element 0; `aus` marks inactive ones.
std::vector<XYPunkt> Punkte(const std::vector<XYPunkt>& p) {
    std::vector<XYPunkt> v(1);
    v.insert(v.end(), p.begin(), p.end());
    return v;
}
// Kept in z1. Drawing and printing skip such a point, and a paste over a counted point leaves the
// mark in place.
constexpr float Aus = -1;

class XYZeichnen : public ::testing::Test {
protected:
    test::KurvenFensterAufnahme fenster;
    platform::ScriptedServices dienste;
    XYPunkte gezeichnet;
    void SetUp() override {
        // The transfer list is global and can change after the call, so it is copied when the fake
        // is asked for a curve or for points. If neither happens, gezeichnet stays empty.
        fenster.fenster2D.beimZeichnen = [this] { gezeichnet = Uebergabe.UebergabePunkte; };
        fenster.fenster2D.beiPunkten = [this] { gezeichnet = Uebergabe.UebergabePunkte; };
    }
};

TEST_F(XYZeichnen, ANewDataDiagramTakesTheActivePointsAsACurve) {
    // Both active points have x = 2, so their x values span nothing. The inactive (3, 9) would
    // widen both ranges if it were counted.
    const auto p = Punkte({{2, 5}, {3, 9, Aus}, {2, 7}});
    bool kurve = true;
    // Starts from another value so that the change to 1 can be seen.
    Diagramm2D.DatenArt = 3;
    ZeichneXYPunkte(p, 3, kurve);
    EXPECT_TRUE(kurve);
    const TwipsRect l = FensterPos.PosGraph2DDaten;
    // The order is part of the check: the window is loaded, emptied and placed before it is shown,
    // the curve is drawn once footer and buttons are set, and the focus comes last.
    EXPECT_EQ(fenster.ereignisse,
              (std::vector<std::string>{"2D laden", "2D mnuDelTotal",
                                        "2D Lage " + std::to_string(l.Left) + " " + std::to_string(l.Top) + " " +
                                            std::to_string(l.Width) + " " + std::to_string(l.Height),
                                        "2D StatusBar2 verborgen", "2D zeigen", "2D Fusszeile ",
                                        "2D cmdChangeXY verborgen", "2D cmdZInput verborgen",
                                        "2D Farbknöpfe sichtbar", "2D cmdExternKurve", "2D Fokus"}));
    // Element 0 and the two active points. Element 0 holds the count 2 in x, and the editor's
    // third point moves up to place 2.
    ASSERT_EQ(gezeichnet.size(), 3u);
    EXPECT_EQ(gezeichnet[0].x, 2);
    EXPECT_EQ(gezeichnet[2].y, 7);
    const Diagramm2DAnfrage& d = Diagramm2D;
    EXPECT_EQ(d.DatenArt, 1);
    EXPECT_TRUE(d.DatenDiagramm);
    EXPECT_EQ(d.DiagrammCode, "YX");
    EXPECT_EQ(d.Titel, "Punkte x - y");
    EXPECT_EQ(d.TitelX, "x");
    EXPECT_EQ(d.TitelY, "y");
    // The range reaches 0.1 past the points on each side: y from 5 to 7 becomes 4.9 to 7.1, and
    // the single x value 2 still gets a width of 0.2 instead of none.
    EXPECT_FLOAT_EQ(d.AktBereich.xmin, 1.9f);
    EXPECT_FLOAT_EQ(d.AktBereich.xmax, 2.1f);
    EXPECT_FLOAT_EQ(d.AktBereich.ymin, 4.9f);
    EXPECT_FLOAT_EQ(d.AktBereich.ymax, 7.1f);
}

TEST_F(XYZeichnen, AnOpenWindowKeepsItsRangeAndASinglePointIsAPointSet) {
    // With the window already loaded, the steps that load, empty, place and title it are left out,
    // and only the draw command and the focus are logged.
    fenster.fenster2D.geladen = true;
    Diagramm2D.AktBereich = {0, 0, 10, 10};
    Diagramm2D.Titel = "alt";
    bool kurve = true;
    ZeichneXYPunkte(Punkte({{1, 1, Aus}, {4, 4}}), 2, kurve);
    // kurve is passed by reference, so the caller learns from it that the points were not drawn as
    // a curve.
    EXPECT_FALSE(kurve) << "one active point: \"als Punkte\"";
    EXPECT_EQ(fenster.ereignisse, (std::vector<std::string>{"2D cmdExternPoints", "2D Fokus"}));
    EXPECT_EQ(Diagramm2D.AktBereich, (Achsenbereich{0, 0, 10, 10}));
    EXPECT_EQ(Diagramm2D.Titel, "alt");
    EXPECT_EQ(Diagramm2D.DatenArt, 1);
    EXPECT_EQ(gezeichnet.size(), 2u);
}

// A count of 0 and a list without an active point are refused with different messages, and neither
// reaches the window.
TEST_F(XYZeichnen, EmptyAndAllInactiveListsAreRefused) {
    bool kurve = true;
    ZeichneXYPunkte(Punkte({}), 0, kurve);
    ZeichneXYPunkte(Punkte({{1, 1, Aus}}), 1, kurve);
    EXPECT_TRUE(fenster.ereignisse.empty());
    ASSERT_EQ(dienste.msg.shown.size(), 2u);
    EXPECT_EQ(dienste.msg.shown[0].text, "leere Datenliste");
    EXPECT_EQ(dienste.msg.shown[1].text, "Mindestens 1 aktiver Punkt notwendig!");
    EXPECT_EQ(dienste.msg.shown[1].title, "Ausführung nicht möglich");
    EXPECT_EQ(dienste.msg.shown[1].style, platform::vbCritical);
    // The second call had n = 1, so element 0 and one blank point remain; neither a count nor (1,
    // 1) is left in the list.
    EXPECT_EQ(Uebergabe.UebergabePunkte, XYPunkte(2)) << "the list is emptied first";
}

TEST(XYAusgabe, TheHandOverSendsAllPointsWithTheirMarks) {
    test::AnpassungAufnahme fitting;
    fitting.geladen = false;
    Diagramm2D.DatenQuelle = 2;
    UebergebeXYPunkte(Punkte({{1, 2}, {3, 4, Aus}, {5, 6}}), 3);
    EXPECT_EQ(fitting.log, (std::vector<std::string>{"UebergabeXY(3)"}));
    EXPECT_EQ(Diagramm2D.DatenQuelle, 1);
    ASSERT_EQ(fitting.punkte.size(), 4u);
    EXPECT_EQ(fitting.punkte[0].x, 3) << "the count in element 0";
    // The inactive point keeps its place and its mark, so the count in element 0 is 3 and not the
    // 2 active ones.
    EXPECT_EQ(fitting.punkte[2], (XYPunkt{3, 4, Aus, 0}));
    EXPECT_EQ(fitting.punkte[3].x, 5);
}

// std::tm counts years from 1900 and months from 0, so March 2025 is stored as 125 and 2. With
// tm_isdst = -1, mktime works out itself whether summer time applies to this local time.
std::time_t Zeitpunkt(int jahr, int monat, int tag, int stunde, int minute) {
    std::tm t{};
    t.tm_year = jahr - 1900;
    t.tm_mon = monat - 1;
    t.tm_mday = tag;
    t.tm_hour = stunde;
    t.tm_min = minute;
    t.tm_sec = 33;
    t.tm_isdst = -1;
    return std::mktime(&t);
}

TEST(XYAusgabe, ThePrintoutListsTheActivePointsByTheirPlace) {
    const std::time_t jetzt = Zeitpunkt(2025, 3, 14, 9, 5);
    // An empty path means a list without a file: the date is the time passed in, with a comma
    // before the hour that the form with a file does not have.
    const std::string datum = XYKopfDatum("", jetzt);
    EXPECT_EQ(datum, "14.03.2025, 09:05 Uhr");
    const auto p = Punkte({{1.5f, -2}, {3, 4, Aus}, {-5, 600}});
    const std::string text = SetzeListenText(XYDruckItems(p, 3, "", datum), '.');
    const std::vector<std::string> zeilen = test::CrLfZeilen(text);
    // Three blank lines, the heading, two blank lines, a rule, the column names, a rule, two
    // active points and the closing rule make 12. Stopping here keeps the indexes below within the
    // vector.
    ASSERT_EQ(zeilen.size(), 12u) << text;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(zeilen[i], "");
    EXPECT_EQ(zeilen[3], "            Liste XY-Daten vom 14.03.2025, 09:05 Uhr");
    EXPECT_EQ(zeilen[4], "");
    EXPECT_EQ(zeilen[5], "");
    const std::string regel = std::string(11, ' ') + std::string(35, '-');
    EXPECT_EQ(zeilen[6], regel);
    EXPECT_EQ(zeilen[7].find('X'), 20u);
    EXPECT_EQ(zeilen[7].find('Y'), 33u);
    EXPECT_EQ(zeilen[8], regel);
    EXPECT_EQ(zeilen[9].substr(0, 12), std::string(11, ' ') + "1");
    // Each number keeps a place for its sign: a blank in column 19 with the 1 under the X in
    // column 20, and the minus in column 32 with the 2 under the Y in column 33.
    EXPECT_EQ(zeilen[9].substr(19), " 1.5         -2 ");
    EXPECT_EQ(zeilen[10].substr(0, 12), std::string(11, ' ') + "3") << "point 2 is inactive";
    EXPECT_EQ(zeilen[10].substr(19), "-5            600 ");
    EXPECT_EQ(zeilen[11], regel);
}

TEST(XYAusgabe, WithAFileTheHeadingNamesItAndItsLastChange) {
    test::TempDir ordner;
    const auto pfad = ordner / "Punkte.xy";
    test::WriteFile(pfad, "x\r\n");
    const std::time_t geaendert = Zeitpunkt(2024, 12, 1, 17, 45);
    // File times run on a clock of their own, so the time_t first becomes a system_clock time and
    // is then converted.
    std::filesystem::last_write_time(
        pfad, std::chrono::file_clock::from_sys(std::chrono::system_clock::from_time_t(geaendert)));
    // The time passed in is later than the file's, so the 2024 date can come only from the file.
    const std::string datum = XYKopfDatum(pfad.string(), Zeitpunkt(2025, 3, 14, 9, 5));
    EXPECT_EQ(datum, "01.12.2024 17:45 Uhr");
    EXPECT_EQ(XYKopfDatum((ordner / "weg.xy").string(), Zeitpunkt(2025, 3, 14, 9, 5)), "14.03.2025 09:05 Uhr")
        << "a vanished file: now";
    // A list without points still gets its heading.
    const std::vector<std::string> zeilen =
        test::CrLfZeilen(SetzeListenText(XYDruckItems(Punkte({}), 0, pfad.string(), datum), '.'));
    ASSERT_GE(zeilen.size(), 6u);
    EXPECT_EQ(zeilen[3], "            Liste von XY-Datenfile " + pfad.string()) << "the path as it is";
    EXPECT_EQ(zeilen[4], "");
    EXPECT_EQ(zeilen[5], "            01.12.2024 17:45 Uhr");
}

TEST(XYAusgabe, PastingTakesTheCoveredCellsIntoThePoints) {
    struct Fall {
        const char* was;
        std::vector<XYPunkt> vorher;
        std::string text;
        int zeile, spalte;
        std::vector<XYPunkt> nachher;
    };
    // Rows and columns count from 0, with x in column 2 and y in column 3. In the third case each
    // line starts at y, so its second value is dropped, and point 2 keeps its x and its mark.
    const std::vector<Fall> faelle = {
        {"empty list", {}, "1,5\t2,5\r\n3\t4\r\n", 0, 2, {{1.5f, 2.5f}, {3, 4}}},
        {"a last point (1, -1) stays", {}, "2\t3\r\n1\t-1", 0, 2, {{2, 3}, {1, -1}}},
        {"from column 3 the first values are y", {{7, 8}, {9, 10, Aus}}, "1\t2\n3\t4", 0, 3, {{7, 1}, {9, 3, Aus}}},
        {"beyond the list, LF breaks", {{7, 8}}, "5\t6\n", 1, 2, {{7, 8}, {5, 6}}},
        // One beyond them refuses the paste (XYFenster.ACellOrABlockThatIsNoNumber...).
        {"values 32 bits hold", {}, "-3e38\t1e-45", 0, 2, {{-3e38f, 1e-45f}}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        std::vector<XYPunkt> p = Punkte(f.vorher);
        int n = static_cast<int>(f.vorher.size());
        const XYEinfuegung e = FuegeXYEin(p, n, f.text, f.zeile, f.spalte);
        EXPECT_EQ(n, static_cast<int>(f.nachher.size()));
        // Anzahl is the length of the whole list, not the number of pasted lines: in the fourth
        // case one line gives 2.
        EXPECT_EQ(e.Anzahl, n);
        EXPECT_EQ(p, Punkte(f.nachher));
        // The range runs from the cell at the cursor to the y of the last point; the fourth case
        // gives row 1 and columns 2 to 3.
        EXPECT_EQ(e.Bereich, (Markierung{f.zeile, f.spalte, n - 1, 3}));
    }
    std::vector<XYPunkt> alt = Punkte({{1, 1}, {8, 9, Aus}});
    // The vector holds two points but the count says one, so (8, 9, Aus) is a leftover behind the
    // list.
    int m = 1;
    // From column 0 a line covers four columns: its two empty cells fall on the number and the
    // mark and are passed over, the other two give x and y.
    FuegeXYEin(alt, m, "\t\t2\t3\n\t\t4\t5", 0, 0);
    EXPECT_EQ(alt, Punkte({{2, 3}, {4, 5}})) << "a point behind the count comes back new and active";

    std::vector<XYPunkt> p = Punkte({{1, 1}});
    int n = 1;
    EXPECT_EQ(FuegeXYEin(p, n, "\r\n", 0, 2).Zeilen, 0) << "nothing but an empty line";
    EXPECT_EQ(n, 1);
}

}  // namespace
}  // namespace qirv
