/*
 * Pins down how XY point files are written and read back: the number format, the line layout, the
 * choice of the separator, the limits and the failures. The format tests compare strings in
 * memory; the others go through real files in a temporary directory. A file is one comment line
 * followed by point lines, and the reader picks the separator from the first point line and keeps
 * it for the rest. In the result the points count from 1, because element 0 carries their number
 * in its x.
 */
#include "data/xydatei.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "core/seqfile.h"
#include "support/gebietsschema.h"
#include "support/test_env.h"

namespace qirv {
namespace {

using Punkte = std::vector<std::pair<float, float>>;

// Starts at 1 because element 0 is the count and not a point. The pairs are compared with == later
// on, so expected values must be ones the reader hits exactly.
Punkte Von(const XYDateiInhalt& d) {
    Punkte p;
    for (int i = 1; i <= d.Anzahl(); ++i) p.emplace_back(d.Punkte[i].x, d.Punkte[i].y);
    return p;
}

// The content is written byte for byte, so a case can use any line break or leave out the last
// one. The directory must live until the read is done, hence the local variable.
XYDateiInhalt Lies(const std::string& bytes) {
    test::TempDir dir;
    test::WriteFile(dir / "f.XY", bytes);
    return LeseXYDatei((dir / "f.XY").string());
}

TEST(XYDatei, ValuesAreWrittenInSevenDigitsWithAPointWhateverTheLocale) {
    struct Fall {
        float x;
        const char* text;
    };
    // The mantissa lies below 1 and has no zero before the point, so 1.5 becomes .1500000 with
    // exponent 1, one higher than in the usual notation. 123456789 is rounded at the seventh digit
    // to .1234568E+09.
    const Fall faelle[] = {
        {1.5f, ".1500000E+01"},      {-273.15f, "-.2731500E+03"},  {0.001f, ".1000000E-02"},
        {0.0f, ".0000000E+00"},      {123456789.0f, ".1234568E+09"}, {3.4e38f, ".3400000E+39"},
        {-1e-30f, "-.1000000E-29"},
    };
    for (const Fall& f : faelle) EXPECT_EQ(XYZahlText(f.x), f.text) << f.x;
    // From here on the decimal comma applies. The same table must give the same texts, since a
    // comma inside a number would be taken for a separator in a file written with ','.
    QIRV_DEUTSCHES_GEBIETSSCHEMA(deutsch);
    for (const Fall& f : faelle) EXPECT_EQ(XYZahlText(f.x), f.text) << f.x << " (decimal comma)";
    EXPECT_EQ(XYDateiText("k", {{1.5f, 2.5f}}, ';'), "k\r\n.1500000E+01;.2500000E+01\r\n");
}

TEST(XYDatei, PointLinesJoinTheirValuesWithTheSeparator) {
    // The lines have different lengths on purpose: the number of values is free per line, and a 0
    // is written out like any other value.
    const std::vector<XYWerte> zeilen{{1.5f, 2.5f}, {-273.15f, 0.001f, 0.0f}};
    EXPECT_EQ(XYDateiText("abc", zeilen, ';'),
              "abc\r\n.1500000E+01;.2500000E+01\r\n-.2731500E+03;.1000000E-02;.0000000E+00\r\n");
    // An empty comment still gets its line break. Without it the first point line would stand
    // where the reader expects the comment.
    EXPECT_EQ(XYDateiText("", zeilen, ','),
              "\r\n.1500000E+01,.2500000E+01\r\n-.2731500E+03,.1000000E-02,.0000000E+00\r\n");
    EXPECT_EQ(XYDateiText("a b", {{1.5f, 2.5f}}, '\t'), "a b\r\n.1500000E+01\t.2500000E+01\r\n");
    // An empty curve: the comment line alone.
    EXPECT_EQ(XYDateiText("Kurvenpunkte, File /tmp/k.XY", {}, ';'), "Kurvenpunkte, File /tmp/k.XY\r\n");
    // A line break would make a point line of the comment's rest.
    EXPECT_EQ(XYDateiText("eins\r\nzwei\nx", {}, ';'), "eins  zwei x\r\n");
}

TEST(XYDatei, TheFileHoldsTheCommentInWindows1252) {
    test::TempDir dir;
    // The file name has an umlaut as well, so the path must survive both the writer and the
    // reader.
    const std::string pfad = (dir / "ä.XY").string();
    SchreibeXYDatei(pfad, "Messung ä 25 °C", {{1.5f, 2.5f}}, ';');
    // The literal is split before the C because a hex escape takes in all hex digits that follow:
    // "\xB0C" would be one escape and not the degree sign and a C.
    EXPECT_EQ(test::ReadFile(pfad), "Messung \xE4 25 \xB0" "C\r\n.1500000E+01;.2500000E+01\r\n");
    const XYDateiInhalt d = LeseXYDatei(pfad);
    EXPECT_EQ(d.Kommentar, "Messung ä 25 °C");
    EXPECT_EQ(Von(d), (Punkte{{1.5f, 2.5f}}));
}

TEST(XYDatei, AFailedWriteLeavesTheOldFile) {
    test::TempDir dir;
    const std::string pfad = (dir / "alt.XY").string();
    test::WriteFile(pfad, "alt\r\n1;2\r\n");
    {
        // The new content needs 32 bytes (5 for the comment line, 27 for the point line), so a
        // limit of 16 stops the write partway. The block lifts the limit again before the
        // directory is checked.
        test::DateiGroessenGrenze grenze(16);
        EXPECT_THROW(SchreibeXYDatei(pfad, "neu", {{1.5f, 2.5f}}, ';'), DateiFehler);
    }
    EXPECT_EQ(test::ReadFile(pfad), "alt\r\n1;2\r\n");
    // No temporary file is left behind.
    EXPECT_EQ(std::vector<std::filesystem::path>(std::filesystem::directory_iterator(dir.path()), {}).size(), 1u);
}

// What the writers write the reader reads: a full list of points with the
// longest values of the pair export (three a line) loads again; a file the
// reader would refuse (a comment beyond its limit) is not written.
TEST(XYDatei, WhatIsWrittenCanBeReadAgain) {
    test::TempDir dir;
    const std::string pfad = (dir / "voll.XY").string();
    // The longest text a value can have: -.3402823E+39 is 13 characters, so a line of three with
    // tabs and line break takes 43 bytes, and 32767 lines about 1.4 million. The seven digits
    // round towards 0, so the value stays within the 32-bit range when it is read.
    const float w = -std::numeric_limits<float>::max();
    const std::vector<XYWerte> zeilen(MaxXYPunkte, XYWerte{w, w, w});
    SchreibeXYDatei(pfad, std::string(1000, 'k'), zeilen, '\t');
    // Makes sure that the file really exceeds the general limit for sequential files; otherwise
    // reading it would prove nothing about the larger limit for XY files.
    ASSERT_GT(std::filesystem::file_size(pfad), SeqStandardGrenze);
    const XYDateiInhalt d = LeseXYDatei(pfad);
    EXPECT_FALSE(d.ZuViele);
    ASSERT_EQ(d.Anzahl(), MaxXYPunkte);
    EXPECT_FLOAT_EQ(d.Punkte[MaxXYPunkte].x, w);  // to its seven digits
    EXPECT_FLOAT_EQ(d.Punkte[MaxXYPunkte].y, w);

    test::WriteFile(pfad, "alt\r\n");
    try {
        // The comment alone is as long as the whole file may be, so its line break and the point
        // push the content over the limit.
        SchreibeXYDatei(pfad, std::string(XYDateiGrenze, 'k'), {{1, 2}}, ';');
        ADD_FAILURE() << "written";
    } catch (const DateiFehler& e) {
        EXPECT_EQ(e.Nummer(), 7);
    }
    EXPECT_EQ(test::ReadFile(pfad), "alt\r\n");
}

TEST(XYDatei, TheSeparatorIsTheStrongestCharacterOfTheFirstPointLine) {
    struct Fall {
        const char* zeile;
        char erwartet;
    };
    // The order is tab, semicolon, comma, blank. Only presence counts, not position or frequency:
    // in "1\t2 3,4;5" all four occur and the tab wins.
    const Fall faelle[] = {
        {".1500000E+01\t.2500000E+01;x", '\t'},
        {"1,5;2,5", ';'},
        {"1,5 2,5", ','},
        {"1 2", ' '},
        {"1\t2 3,4;5", '\t'},
        {"12", 'q'},  // none: the separator stays as it came
    };
    for (const Fall& f : faelle) {
        // A start value that is no separator shows whether the function has written to its
        // argument at all.
        char t = 'q';
        ErmittleTrennzeichen(f.zeile, t);
        EXPECT_EQ(t, f.erwartet) << f.zeile;
    }
}

TEST(XYDatei, PointLinesAreReadAsTheirLeadingNumbers) {
    struct Fall {
        const char* name;
        std::string datei;
        char trenner;
        Punkte punkte;
    };
    // In "1,5 2,5" the comma is the separator, so x is "1" and y is "5 2"; blanks inside a number
    // are skipped, which gives 52, and the last 5 is a third value and ignored. With ';' as
    // separator a comma inside a number counts as its point. A line without the file's separator
    // has only an x.
    const Fall faelle[] = {
        {"TAB, the rest of y stops its number", "k\r\n.1500000E+01\t.2500000E+01;x\r\n", '\t', {{1.5f, 2.5f}}},
        {"semicolon, commas as points", "k\r\n1,5;2,5\r\n3;-4E2\r\n", ';', {{1.5f, 2.5f}, {3.0f, -400.0f}}},
        {"the comma beats the blank", "k\r\n1,5 2,5\r\n", ',', {{1.0f, 52.0f}}},
        {"a leading separator gives x 0", "k\r\n;7\r\n", ';', {{0.0f, 7.0f}}},
        {"a third value is ignored", "k\r\n.3000000E+03;.1000000E+03;.0000000E+00\r\n", ';', {{300.0f, 100.0f}}},
        {"no separator: (x, 0)", "k\r\n1,5;2\r\n7\r\n", ';', {{1.5f, 2.0f}, {7.0f, 0.0f}}},
        {"no separator in the file", "k\r\n7\r\n8x\r\n", 0, {{7.0f, 0.0f}, {8.0f, 0.0f}}},
        {"no number: 0", "k\r\nabc;def\r\n", ';', {{0.0f, 0.0f}}},
        {"beyond 32 bits: 0", "k\r\n1E39;1E999\r\n-1E300;2\r\n", ';', {{0.0f, 0.0f}, {0.0f, 2.0f}}},
        {"LF", "k\n1;2\n3;4\n", ';', {{1.0f, 2.0f}, {3.0f, 4.0f}}},
        {"CR, no final break", "k\r1;2\r3;4", ';', {{1.0f, 2.0f}, {3.0f, 4.0f}}},
        {"empty lines are skipped", "k\r\n\r\n1;2\r\n \t\r\n\r\n3;4\r\n\r\n", ';', {{1.0f, 2.0f}, {3.0f, 4.0f}}},
        {"blanks: a run is one separator", "k\r\n  1.5   2.5  9\r\n3 4\r\n", ' ', {{1.5f, 2.5f}, {3.0f, 4.0f}}},
        {"comment only", "Kurvenpunkte, File /tmp/k.XY\r\n", 0, {}},
        {"empty file", "", 0, {}},
    };
    for (const Fall& f : faelle) {
        const XYDateiInhalt d = Lies(f.datei);
        EXPECT_EQ(d.Trenner, f.trenner) << f.name;
        EXPECT_EQ(Von(d), f.punkte) << f.name;
        // The count in element 0 is there even for a file without points, so the element can be
        // read without a check.
        EXPECT_EQ(d.Punkte[0].x, static_cast<float>(f.punkte.size())) << f.name;
        EXPECT_FALSE(d.ZuViele) << f.name;
        for (const XYPunkt& p : d.Punkte) EXPECT_EQ(p.z1, 0.0f) << f.name;
    }
    EXPECT_EQ(Lies("k\r\n1;2\r\n").Kommentar, "k");
}

TEST(XYDatei, ALRGFileReadsAsAnXYFile) {
    test::TempDir dir;
    const std::string inhalt = "Messreihe\r\n.1500000E+01;.2500000E+01\r\n.3000000E+01;.4000000E+01\r\n";
    test::WriteFile(dir / "f.LRG", inhalt);
    test::WriteFile(dir / "f.XY", inhalt);
    const XYDateiInhalt lrg = LeseXYDatei((dir / "f.LRG").string());
    const XYDateiInhalt xy = LeseXYDatei((dir / "f.XY").string());
    EXPECT_EQ(lrg.Punkte, xy.Punkte);
    EXPECT_EQ(lrg.Kommentar, "Messreihe");
    EXPECT_EQ(Von(lrg), (Punkte{{1.5f, 2.5f}, {3.0f, 4.0f}}));
}

TEST(XYDatei, NoMoreThan32767PointsAreRead) {
    std::string bis(std::string("k\r\n"));
    // An empty line follows each point. If such lines counted, the limit would be reached halfway
    // through the file.
    for (int i = 1; i <= MaxXYPunkte; ++i) bis += std::to_string(i) + ";1\r\n\r\n";
    const XYDateiInhalt voll = Lies(bis);
    EXPECT_FALSE(voll.ZuViele);
    EXPECT_EQ(voll.Anzahl(), MaxXYPunkte);
    EXPECT_EQ(voll.Punkte.back().x, 32767.0f);
    // One point more is no exception: the reader returns and reports it through the flag, which
    // the caller has to look at.
    const XYDateiInhalt zuViel = Lies(bis + "1;1\r\n");
    EXPECT_TRUE(zuViel.ZuViele);
}

TEST(XYDatei, WhatIsWrittenReadsBack) {
    test::TempDir dir;
    const float groesster = std::numeric_limits<float>::max();
    const std::vector<XYWerte> zeilen{{1.5f, 2.5f}, {-273.15f, 0.001f}, {0.0f, groesster}, {-groesster, -7.0f}};
    for (char trenner : {';', ',', '\t'}) {
        const std::string pfad = (dir / "r.XY").string();
        // The comment holds a semicolon, commas and blanks. They must not affect the choice of the
        // separator, which looks at the point lines only.
        SchreibeXYDatei(pfad, "Rundreise; a, b", zeilen, trenner);
        const XYDateiInhalt d = LeseXYDatei(pfad);
        EXPECT_EQ(d.Trenner, trenner);
        EXPECT_EQ(d.Kommentar, "Rundreise; a, b");
        ASSERT_EQ(d.Anzahl(), 4);
        // Points count from 1, the written lines from 0. The tolerance is relative, so for the
        // third line, where x is 0, it is 0 too and the value must come back exactly.
        for (int i = 1; i <= 4; ++i) {
            // Seven significant digits.
            EXPECT_NEAR(d.Punkte[i].x, zeilen[i - 1][0], std::fabs(zeilen[i - 1][0]) * 1e-6) << i;
            EXPECT_NEAR(d.Punkte[i].y, zeilen[i - 1][1], std::fabs(zeilen[i - 1][1]) * 1e-6) << i;
        }
    }
}

TEST(XYDatei, AFileThatCannotBeReadThrows) {
    test::TempDir dir;
    EXPECT_THROW(LeseXYDatei((dir / "fehlt.XY").string()), DateiFehler);
    // A directory exists but is no readable file; it must end in the same exception as a missing
    // path.
    EXPECT_THROW(LeseXYDatei(dir.str()), DateiFehler);
}

}  // namespace
}  // namespace qirv
