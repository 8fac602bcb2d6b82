/*
 * Checks the text form of a grid selection in both directions, and how such a text lands in a
 * marked rectangle. Cells go through AuswahlText and back through ZerlegeAuswahlText, so writer
 * and reader must agree. Further cases give the reader breaks the writer does not produce, and
 * VerteileAuswahlText turns text plus rectangle into a list of target cells.
 */
#include "editors/auswahltext.h"

#include <gtest/gtest.h>

namespace qirv {
namespace {

TEST(AuswahlText, CellsByTabRowsByCrLfWithoutAFinalBreak) {
    struct Fall {
        ZellTexte zellen;
        std::string text;
    };
    // An empty cell still counts as a field: two of them before "leere Liste" leave two leading
    // tabs, and a row of one empty cell becomes an empty line.
    const Fall faelle[] = {
        {{{"300", "101,3"}, {"310", "120"}}, "300\t101,3\r\n310\t120"},
        {{{"1"}}, "1"},
        {{{"", "", "leere Liste"}}, "\t\tleere Liste"},
        {{{"a"}, {""}, {"b"}}, "a\r\n\r\nb"},
        {{}, ""},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(AuswahlText(f.zellen), f.text);
        EXPECT_EQ(ZerlegeAuswahlText(f.text), f.zellen) << f.text;
    }
}

TEST(AuswahlText, ReadsEveryLineBreakAndAFinalBreakStartsNoRow) {
    struct Fall {
        const char* name;
        std::string text;
        ZellTexte zellen;
    };
    // Only one final break is dropped, so a text ending in two CR LF keeps a last row with one
    // empty cell.
    const Fall faelle[] = {
        {"CR LF", "300\t100\r\n310\t120\r\n", {{"300", "100"}, {"310", "120"}}},
        {"LF", "300\t100\n310\t120\n", {{"300", "100"}, {"310", "120"}}},
        {"CR", "300\t100\r310\t120\r", {{"300", "100"}, {"310", "120"}}},
        {"no final break", "300\t100\r\n310", {{"300", "100"}, {"310"}}},
        {"empty middle line", "1\r\n\r\n3", {{"1"}, {""}, {"3"}}},
        {"empty last line", "300\t100\r\n\r\n", {{"300", "100"}, {""}}},
        {"LF CR is two breaks", "1\n\r2", {{"1"}, {""}, {"2"}}},
        {"trailing tab", "1\t\r\n", {{"1", ""}}},
    };
    for (const Fall& f : faelle) EXPECT_EQ(ZerlegeAuswahlText(f.text), f.zellen) << f.name;
}

TEST(AuswahlText, SpreadsOnlyInsideTheMarkedRectangle) {
    using Z = std::vector<ZellText>;
    struct Fall {
        const char* name;
        std::string text;
        Markierung m;
        Z zellen;
    };
    // The rectangle is first row, first column, last row, last column, ends included: {0, 2, 1, 3}
    // takes rows 0 to 1 and columns 2 to 3. A last index below the first marks nothing.
    const Fall faelle[] = {
        {"fits", "300\t100\r\n310\t120", {0, 2, 1, 3}, {{0, 2, "300"}, {0, 3, "100"}, {1, 2, "310"}, {1, 3, "120"}}},
        {"final break, rows below untouched", "300\t100\r\n", {4, 2, 6, 7}, {{4, 2, "300"}, {4, 3, "100"}}},
        {"too many fields", "1\t2\t3\t4", {0, 6, 0, 7}, {{0, 6, "1"}, {0, 7, "2"}}},
        {"too many lines", "1\n2\n3", {2, 2, 3, 2}, {{2, 2, "1"}, {3, 2, "2"}}},
        {"empty middle line writes its first cell", "1\t9\r\n\r\n3", {0, 2, 2, 3},
         {{0, 2, "1"}, {0, 3, "9"}, {1, 2, ""}, {2, 2, "3"}}},
        {"nothing marked", "1", {0, 0, -1, -1}, {}},
        {"empty text", "", {0, 0, 3, 3}, {}},
    };
    for (const Fall& f : faelle) EXPECT_EQ(VerteileAuswahlText(f.text, f.m), f.zellen) << f.name;
}

}  // namespace
}  // namespace qirv
