// The coordinate panel's boxes: their texts, how a box reads, and the check
// of "neu zeichnen".
#include "diagram3d/koordinaten3d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace qirv {
namespace {

// The previous range the checks start from: fractional, negative and large limits, plus non-empty
// titles so that a lost title would show.
Bereich3DDaten Bereich() {
    Bereich3DDaten b;
    b.xmin = 0.0125f, b.xmax = 2.5f, b.ymin = 300, b.ymax = 900, b.zmin = -1500.75f, b.zmax = 36000;
    b.Titel3DX = "v", b.Titel3DY = "T", b.Titel3DZ = "p", b.Titel3D = "Druck";
    return b;
}

TEST(Koordinaten3D, TheBoxesShowYThenXThenZAsPlainNumbers) {
    // The six boxes run y min, y max, x min, x max, z min, z max. A number that is not negative
    // has a blank where the minus sign would stand, and a fraction below one has no leading zero:
    // 0.0125 gives " .0125".
    EXPECT_EQ(Koordinatentexte(Bereich()),
              (Koordinatenfelder{" 300", " 900", " .0125", " 2.5", "-1500.75", " 36000"}));
    Bereich3DDaten b;
    b.zmax = 1.5e20f;
    EXPECT_EQ(Koordinatentexte(b)[5], " 1.5E+20");
}

TEST(Koordinaten3D, ABoxIsWhollyANumberWithACommaAsThePointAndAnEmptyOneIsZero) {
    struct Fall {
        const char* text;
        double wert;
    } faelle[] = {{"1,5", 1.5}, {" 1.5", 1.5}, {"  -2.5e3", -2500}, {"", 0}, {"   ", 0}, {".5", 0.5}};
    for (const Fall& f : faelle) EXPECT_EQ(KoordinateAusText(f.text), f.wert) << f.text;
    for (const char* keineZahl : {"1E2xyz", "<>", "abc", "7-3", "2,5,1", "nan", "inf", "-Infinity"})
        EXPECT_TRUE(std::isnan(KoordinateAusText(keineZahl))) << keineZahl;
    // Too large a number reads as a signed infinity, while the words "inf" and "nan" read as NaN.
    // The two kinds of bad box therefore stay apart and can get different messages.
    EXPECT_EQ(KoordinateAusText("1e400"), HUGE_VAL);
    EXPECT_EQ(KoordinateAusText(" -1e400"), -HUGE_VAL);
}

// A box that is no number, or a number beyond a 32-bit float ("1e39" was
// "Es wurde ein unzulässiger Wert eingegeben."), is named with its text and
// reason; an empty box is 0.
TEST(Koordinaten3D, ABoxThatIsNoNumberIsNamedWithItsText) {
    // box is the index of the first bad box, or -1 if there is none. The first row has two bad
    // boxes, 3 and 5, and 3 is reported. -1e-50 is refused although it is tiny: as a 32-bit float
    // it would become 0. 3e38 still fits, as the largest float is about 3.4e38.
    const struct {
        Koordinatenfelder felder;
        int box;
        const char* meldung;
    } faelle[] = {
        {{"300", "", "1", "2,5x", "0", "inf"}, 3, "\"2,5x\" im Feld \"x(max)\" ist keine Zahl."},
        {{"300", "", "1", "2,5", "0", "1e39"}, 5, "\"1e39\" im Feld \"z(max)\" liegt außerhalb des Zahlenbereichs."},
        {{"300", "1e999", "1", "2", "0", "1"}, 1, "\"1e999\" im Feld \"y(max)\" liegt außerhalb des Zahlenbereichs."},
        {{"300", "900", "1", "2", "-1e-50", "1"}, 4,
         "\"-1e-50\" im Feld \"z(min)\" liegt außerhalb des Zahlenbereichs."},
        {{"300", "", "1", "2,5", "-3e38", "3e38"}, -1, ""},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(KoordinatenfeldOhneZahl(f.felder), f.box) << f.meldung;
        // With -1 there is no box to name, so no message is asked for.
        if (f.box >= 0) {
            EXPECT_EQ(KoordinatenFehlerText(f.felder, f.box), f.meldung);
        }
    }
}

TEST(Koordinaten3D, ValidBoxesGiveTheNewRangesAs32BitFloatsWithTheTitlesKept) {
    const Bereich3DDaten alt = Bereich();
    // The limits stand in box order, y before x. In the last row 0.30000001 and 0.3f round to the
    // same float, so the exact comparison below holds.
    struct Fall {
        Koordinatenfelder felder;
        float ymin, ymax, xmin, xmax, zmin, zmax;
    } faelle[] = {
        {{"350", "800", "0,1", "3", "-200", "5e4"}, 350, 800, 0.1f, 3, -200, 5e4f},
        // An emptied y minimum reads 0, which is allowed.
        {{"", "800", "0", "3", "0", "1"}, 0, 800, 0, 3, 0, 1},
        {{"0.1", "0.30000001", "1", "2", "-1E30", "1e30"}, 0.1f, 0.3f, 1, 2, -1e30f, 1e30f},
    };
    for (const Fall& f : faelle) {
        const auto r = PruefeKoordinaten(f.felder, alt);
        // The text is fetched from the variant only if the assertion fails; while r holds a range,
        // std::get<std::string> would throw.
        ASSERT_TRUE(std::holds_alternative<Bereich3DDaten>(r)) << f.felder[0] << " " << std::get<std::string>(r);
        // Starting from the old range carries its titles over; just the six limits are replaced.
        Bereich3DDaten soll = alt;
        soll.ymin = f.ymin, soll.ymax = f.ymax, soll.xmin = f.xmin, soll.xmax = f.xmax, soll.zmin = f.zmin,
        soll.zmax = f.zmax;
        EXPECT_EQ(std::get<Bereich3DDaten>(r), soll) << f.felder[0];
    }
}

TEST(Koordinaten3D, LimitsOutOfOrderNegativeXOrYMinimaAndValuesBeyondAFloatAreRefused) {
    // Equal limits count as out of order. The fifth row breaks two rules, a negative y minimum and
    // a reversed y range, and expects the message for the value, so values are judged before their
    // order. A negative z minimum is no fault in itself.
    struct Fall {
        Koordinatenfelder felder;
        const char* fehler;
    } faelle[] = {
        {{"300", "900", "1", "1", "0", "1"}, GrenzenFolgeText},        // x min = x max
        {{"900", "300", "1", "2", "0", "1"}, GrenzenFolgeText},        // y reversed
        {{"300", "900", "1", "2", "5", "-5"}, GrenzenFolgeText},       // z reversed
        {{"-1", "900", "1", "2", "0", "1"}, UnzulaessigerWertText},    // y min negative
        {{"-1", "-5", "1", "2", "0", "1"}, UnzulaessigerWertText},     // ... and reversed as well
        {{"300", "900", "-0.5", "2", "0", "1"}, UnzulaessigerWertText},  // x min negative
        {{"300", "1e39", "1", "2", "0", "1"}, UnzulaessigerWertText},  // beyond a 32-bit float
        {{"300", "900", "1", "2", "nan", "1"}, UnzulaessigerWertText},
        {{"300", "900", "1", "inf", "0", "1"}, UnzulaessigerWertText},
        {{"300", "900", "1", "2", "-1e400", "1"}, UnzulaessigerWertText},
    };
    for (const Fall& f : faelle) {
        const auto r = PruefeKoordinaten(f.felder, Bereich());
        ASSERT_TRUE(std::holds_alternative<std::string>(r)) << f.felder[0] << f.felder[1] << f.felder[3] << f.felder[4];
        EXPECT_EQ(std::get<std::string>(r), f.fehler) << f.felder[0] << f.felder[1] << f.felder[3] << f.felder[4];
    }
}

}  // namespace
}  // namespace qirv
