/*
 * Pins the conversions between numbers and text with tables of exact strings. Str and PrintZahl
 * write plain numbers, FormatAllgemein the general format with a chosen separator, Format follows
 * a mask, and Val reads the leading number of a text. The later tests join the directions: what
 * Str and FormatAllgemein write must be readable by Val up to the largest values, and the process
 * locale must change neither writing nor reading.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/calcfault.h"
#include "core/numtext.h"
#include "support/gebietsschema.h"

using namespace qirv;

TEST(NumText, StrOfDoubles) {
    // A value that is not negative gets a blank in the place of the sign, and there is no zero
    // before the point. Up to 15 significant digits are written, so 2/3 ends in a rounded 7.
    // Rounding the largest double the same way would give 1.79769313486232E+308, which is beyond
    // the range.
    struct { double x; const char* text; } cases[] = {
        {0.38, " .38"},
        {-0.5, "-.5"},
        {0, " 0"},
        {-0.0, " 0"},
        {1, " 1"},
        {-273.15, "-273.15"},
        {1.0 / 3, " .333333333333333"},
        {2.0 / 3, " .666666666666667"},
        {100, " 100"},
        // exponent boundary at the small end: 1E-4 is fixed, below it exponent form
        {1e-4, " .0001"},
        {1.23456e-4, " .000123456"},
        {9.9999e-5, " 9.9999E-05"},
        {1e-5, " 1E-05"},
        {-1.5e-7, "-1.5E-07"},
        // large end: 15 digits fixed, the 16th digit switches to exponent form
        {123456789012345.0, " 123456789012345"},
        {999999999999999.0, " 999999999999999"},
        {1e15, " 1E+15"},
        {999999999999999.9, " 1E+15"},  // rounds to 16 digits
        {1234567890123456.0, " 1.23456789012346E+15"},
        {-1e100, "-1E+100"},
        // the largest value rounds towards zero: its text must read back
        {1.7976931348623157e308, " 1.79769313486231E+308"},
    };
    for (const auto& c : cases) EXPECT_EQ(Str(c.x), c.text) << c.x;
}

TEST(NumText, StrOfFloatsKeepsSevenDigits) {
    // The overload for float stops at seven digits: 0.1f widened to double would show its binary
    // error as .100000001490116. An eighth digit before the point switches to the exponent form,
    // so 9999999 stays fixed and 12345678 does not.
    struct { float x; const char* text; } cases[] = {
        {0.1f, " .1"},
        {273.15f, " 273.15"},
        {-2.5f, "-2.5"},
        {1234567.f, " 1234567"},
        {9999999.f, " 9999999"},
        {12345678.f, " 1.234568E+07"},
        {0.0001f, " .0001"},
        {1e-5f, " 1E-05"},
        {3.4028235e38f, " 3.402823E+38"},
        {8.31451f, " 8.31451"},
    };
    for (const auto& c : cases) EXPECT_EQ(Str(c.x), c.text) << c.x;
}

TEST(NumText, StrOfIntegersAndPrintItems) {
    EXPECT_EQ(Str(250), " 250");
    EXPECT_EQ(Str(-3), "-3");
    EXPECT_EQ(Str(0), " 0");
    // A print item is the Str text with the chosen separator and a blank behind it; the blank for
    // the sign stays in front.
    EXPECT_EQ(PrintZahl(0.5, ','), " ,5 ");
    EXPECT_EQ(PrintZahl(-2.5f, '.'), "-2.5 ");
    EXPECT_EQ(PrintZahl(12, ','), " 12 ");
}

TEST(NumText, GeneralFormatInBothSeparators) {
    // In contrast to Str there is a zero before the separator and no blank for the sign.
    struct { double x; bool single; char sep; const char* text; } cases[] = {
        {0.75, false, ',', "0,75"},
        {0.75, false, '.', "0.75"},
        {-0.5, false, ',', "-0,5"},
        {273.15, true, ',', "273,15"},
        {1.0 / 3, true, '.', "0.3333333"},
        {1.0 / 3, false, '.', "0.333333333333333"},
        {1.5e-5, false, ',', "1,5E-05"},
        {12345678, true, ',', "1,234568E+07"},
        {0, false, ',', "0"},
        {40123, true, ',', "40123"},
    };
    for (const auto& c : cases) {
        // The cast selects the float overload and with it seven digits instead of 15: 1/3 gives
        // 0.3333333.
        const std::string got = c.single ? FormatAllgemein(static_cast<float>(c.x), c.sep) : FormatAllgemein(c.x, c.sep);
        EXPECT_EQ(got, c.text) << c.x;
    }
    EXPECT_EQ(FormatAllgemein(-7, ','), "-7");
}

// Shared by the mask tables below, which call Format without a separator and so expect the point.
struct MaskCase {
    double x;
    const char* mask;
    const char* text;
};

// Every kind of mask the program uses, with values that exercise its places.
TEST(NumText, MasksOfTheProgram) {
    // A 0 in the mask forces a digit, a # shows one only where it is needed, and a point in the
    // mask is written even with nothing around it: 0.004 with ####.## gives a lone point. Digits
    // before the point are not cut to the mask, so 999.999 with ##0.00 gives 1000.00. A %
    // multiplies by 100 before rounding: 0.123456 becomes 12.3456.
    const MaskCase cases[] = {
        {273.15, "###0.000 K", "273.150 K"},
        {-12.3456, "###0.000 K", "-12.346 K"},
        {101.325, "####0.000 kPa", "101.325 kPa"},
        {4599.2, "###0.000 kPa", "4599.200 kPa"},
        {22064, "######0.000 kPa", "22064.000 kPa"},
        {0.0123, "####0.000", "0.012"},
        {1234.5678, "###0.000", "1234.568"},
        {0.04, "#####.0", ".0"},
        {647.096, "#####.0", "647.1"},
        {1.23456789, "##0.000###", "1.234568"},
        {2, "##0.000###", "2.000"},
        {0.5, "##0.0###", "0.5"},
        {322.00449, "##0.0###", "322.0045"},
        {12.3, "####0.00###", "12.30"},
        {0.5, "####.000 K", ".500 K"},
        {0.1, "##0.0000##", "0.1000"},
        {999.999, "##0.00", "1000.00"},
        {373.124, "###0.0# K", "373.12 K"},
        {373.1, "###0.0# K", "373.1 K"},
        {190.564, "###.##", "190.56"},
        {0.5, "###.##", ".5"},
        {0.001, "####0.0#", "0.0"},
        {77.355, "####.0# K", "77.36 K"},
        {0.38, "####.##", ".38"},
        {0.004, "####.##", "."},
        {5, "####.##", "5."},
        {40123.45, "##########.0", "40123.5"},
        {123.4, "#######", "123"},
        {0, "#######", ""},
        {0.123, "0.0#######", "0.123"},
        {1, "0.0#######", "1.0"},
        {0.12345, "0.####", "0.1235"},
        {0.0821, "#0.0000# m^3/kmol", "0.0821 m^3/kmol"},
        {0.02, "#0.0000# m^3/kg", "0.0200 m^3/kg"},
        {2.5, "#####0 kPa", "3 kPa"},
        {0.5, "#####.00 kPa", ".50 kPa"},
        {1.5, "#####0.0# kPa ", "1.5 kPa "},
        {44.097, "#####.000", "44.097"},
        {12.5, "#######.00#", "12.50"},
        {0.25, "0.0### %", "25.0 %"},
        {0.123456, "0.0### %", "12.3456 %"},
        {1, "0.0### %", "100.0 %"},
    };
    for (const auto& c : cases) EXPECT_EQ(Format(c.x, c.mask), c.text) << c.x << " with " << c.mask;
}

TEST(NumText, ExponentMasks) {
    // The places before the point set the range of the mantissa. With none it lies from 0.1 to
    // below 1 (273.15 is .27315E+03), with one from 1 to below 10 (2.7315E+02). Zero gets the
    // exponent 0. E+ writes the plus sign, E- leaves it out; the exponent grows to three digits
    // when needed. In the carry case 9.99995 rounds to 10.0000, which becomes 1.0000E+05.
    const MaskCase cases[] = {
        {273.15, ".00000000E+00", ".27315000E+03"},
        {-273.15, ".00000000E+00", "-.27315000E+03"},
        {0, ".00000000E+00", ".00000000E+00"},
        {1e100, ".00000000E+00", ".10000000E+101"},
        {0.5, ".0000000E+00", ".5000000E+00"},
        {1e-10, ".0000000E+00", ".1000000E-09"},
        {0.001234, ".0000000E+00", ".1234000E-02"},
        {273.15, "0.00000000E+00", "2.73150000E+02"},
        {0, "0.00000000E+00", "0.00000000E+00"},
        {101.325, "0.0000000E+00", "1.0132500E+02"},
        {8.31451, "0.0000E+00", "8.3145E+00"},
        {-0.000123456, "0.0000E+00", "-1.2346E-04"},
        {99999.5, "0.0000E+00", "1.0000E+05"},  // the mantissa carries into the exponent
        {-0.0123, "0.0E+00", "-1.2E-02"},
        {1234.5, "0.00e+00", "1.23e+03"},
        {1234.5, "0.0E-00", "1.2E03"},
        {0.012, "0.0E-00", "1.2E-02"},
        {8.31451, " 0.0000E+00;-0.0000E+00", " 8.3145E+00"},
        {-8.31451, " 0.0000E+00;-0.0000E+00", "-8.3145E+00"},
        {0, " 0.0000E+00;-0.0000E+00", " 0.0000E+00"},
        {1e-300, " 0.0000E+00;-0.0000E+00", " 1.0000E-300"},
    };
    for (const auto& c : cases) EXPECT_EQ(Format(c.x, c.mask), c.text) << c.x << " with " << c.mask;
}

TEST(NumText, MasksWriteTheGivenDecimalSeparator) {
    // The mask itself keeps the point as its decimal sign; the separator given applies to the
    // output alone.
    EXPECT_EQ(Format(0.5, "###0.000 K", ','), "0,500 K");
    EXPECT_EQ(Format(0.25, "0.0### %", ','), "25,0 %");
    EXPECT_EQ(Format(273.15, ".00000000E+00", ','), ",27315000E+03");
    EXPECT_EQ(Format(0.004, "####.##", ','), ",");
    // With a decimal comma the grouping sign changes to a point, so that the two signs stay
    // distinct.
    EXPECT_EQ(Format(1234567.891, "#,##0.00", ','), "1.234.567,89");
    EXPECT_EQ(Format(1234567.891, "#,##0.00", '.'), "1,234,567.89");
}

TEST(NumText, MaskRoundingAndSigns) {
    // As a double, 1.005 lies slightly below its decimal text, and rounding the binary value would
    // give 1.00. The sign is decided after rounding: -0.0049 becomes 0.00 without a minus.
    const MaskCase cases[] = {
        {122.5, "#####0", "123"},       // halves away from zero, not to even
        {-2.5, "#####0", "-3"},
        {1.005, "0.00", "1.01"},        // rounded as the decimal text reads
        {0.995, "#.##", "1."},
        {-0.0049, "0.00", "0.00"},      // no "-0.00"
        {-0.4, "#######", ""},
        {5.5, ".00", "5.50"},
        {1e20, "0.00", "100000000000000000000.00"},
        {1234567, "#,##0,", "1,235"},   // a comma before the point scales by 1000
    };
    for (const auto& c : cases) EXPECT_EQ(Format(c.x, c.mask), c.text) << c.x << " with " << c.mask;
}

TEST(NumText, SectionsAndLiterals) {
    // The sections are split at semicolons outside quotes. A negative value takes the second
    // section with its magnitude, so (1.50) carries no minus of its own; zero takes the third if
    // there is one.
    const MaskCase cases[] = {
        {1.5, "0.00;(0.00)", "1.50"},
        {-1.5, "0.00;(0.00)", "(1.50)"},
        {-1.5, "0.00;", "-1.50"},                  // empty second section: the first with "-"
        {0, "0.0;-0.0;\"null\"", "null"},
        {-2, "0.0;-0.0;\"null\"", "-2.0"},
        {5, "0\\%", "5%"},                         // escaped: no scaling
        {5, "\"T = \"0.0\" K;\"", "T = 5.0 K;"},   // quoted literal with ";"
        {-5, "abc0", "-abc5"},                     // the sign leads the whole text
    };
    for (const auto& c : cases) EXPECT_EQ(Format(c.x, c.mask), c.text) << c.x << " with " << c.mask;
    EXPECT_EQ(Format(0.75, "", ','), "0,75");  // no mask: the general format
}

TEST(NumText, ValReadsTheLeadingNumber) {
    // Reading stops at the first character that cannot continue the number; what was read so far
    // counts, and nothing readable gives 0. Blanks are skipped even between digits. D works like
    // E, and an exponent without digits is ignored. Four hex digits are taken as a signed 16-bit
    // value, so &HFFFF is -1 while &H10000 is 65536. Underflow gives 0.
    struct { const char* text; double v; } cases[] = {
        {"273.15", 273.15},
        {"  -.5", -0.5},
        {"+7", 7},
        {"5.", 5},
        {"1.5E3", 1500},
        {"1.5e-3", 0.0015},
        {"2D2", 200},
        {"1E", 1},
        {"1E+", 1},
        {"1 000", 1000},
        {"\t3", 3},
        {"12abc", 12},
        {"273.15 K", 273.15},
        {"1,5", 1},
        {"1.2.3", 1.2},
        {"abc", 0},
        {"", 0},
        {"<>", 0},
        {".", 0},
        {"-", 0},
        {"--5", 0},
        {"50-00-0", 50},
        {"&HFF", 255},
        {"&HFFFF", -1},
        {"&H10000", 65536},
        {"&O17", 15},
        {"1e-400", 0},
        {"0.000e500", 0},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(Val(c.text), c.v) << c.text;
    // Overflow throws instead of returning infinity; the second text means -5E+308, also beyond
    // the range.
    EXPECT_THROW(Val("1E400"), CalcFault);
    EXPECT_THROW(Val("-0.5e309"), CalcFault);
}

TEST(NumText, PlainTextReadsBackToTheSameValue) {
    // 15 digits do not determine a double, so the value comes back to a relative 1e-14 and not
    // exactly.
    for (double x : {0.38, -273.15, 1.0 / 3, 1e-5, 6.02214076e23, 1e-300})
        EXPECT_NEAR(Val(Str(x)), x, std::fabs(x) * 1e-14) << x;
    // Seven digits are not enough for every float, but these short decimals return exactly.
    for (float x : {0.1f, 273.15f, 1234567.f, 1e-5f, -8.31451f})
        EXPECT_EQ(static_cast<float>(Val(Str(x))), x) << x;
}

TEST(NumText, TheLargestValuesReadBack) {
    constexpr double dmax = std::numeric_limits<double>::max();
    constexpr float fmax = std::numeric_limits<float>::max();
    // The neighbour of the largest double is included because its text, rounded up at 15 digits,
    // would also lie beyond the range.
    for (double x : {dmax, -dmax, std::nextafter(dmax, 0.0)}) {
        for (const std::string& t : {Str(x), FormatAllgemein(x, '.')}) {
            SCOPED_TRACE(t);
            double v = 0;
            ASSERT_NO_THROW(v = Val(t));
            // Compared as a ratio because the values are so large; cutting the text at 15 digits
            // costs about 3e-15 of the value.
            EXPECT_NEAR(v / x, 1, 1e-14);
        }
    }
    for (float x : {fmax, -fmax}) {
        double v = 0;
        ASSERT_NO_THROW(v = Val(Str(x))) << Str(x);
        // Val returns a double, so the range of float shows only after narrowing: a text of
        // 3.402824E+38 would turn into infinity here.
        EXPECT_TRUE(std::isfinite(static_cast<float>(v))) << Str(x);
    }
}

// A value that only the scaling of a mask ("%") makes infinite, and values
// that are not finite at all, give the texts of non-finite values on every
// path of the masks.
TEST(NumText, NonFiniteValuesThroughEveryKindOfMask) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    const double nan = std::nan("");
    // 1e307 times 100 exceeds the range of a double. The result then replaces the whole mask: no
    // percent sign, no literals and no brackets of a negative section remain.
    const MaskCase cases[] = {
        {1e307, "0%", "Inf"},
        {-1e307, "0%", "-Inf"},
        {1.7976931348623157e308, "#,##0.00 %", "Inf"},
        {1e307, "0.00E+00%", "Inf"},
        {1e307, ".00%", "Inf"},
        {-1e307, "0%;(0%)", "-Inf"},
        {1e307, "%%0", "Inf"},
        {inf, "0%", "Inf"},
        {-inf, "0.00", "-Inf"},
        {nan, "0.0%", "NaN"},
        {nan, "", "NaN"},
        {inf, "\\x", "Inf"},
        {-inf, "0;(0);\\n", "-Inf"},
    };
    for (const auto& c : cases) EXPECT_EQ(Format(c.x, c.mask), c.text) << c.x << " with " << c.mask;
    // 1e305 times 100 is 1e307, a 1 and 307 zeros; the places beyond the significant digits are
    // filled with zeros, not with the digits of the binary value.
    EXPECT_EQ(Format(1e305, "0%"), "1" + std::string(307, '0') + "%");  // still finite: all digits
}

TEST(NumText, NumberFieldsTurnCommasIntoPoints) {
    // Both commas are replaced, not just the first; Val would then read 1.5 from the result and
    // stop at the second point.
    EXPECT_EQ(KommaZuPunkt("1,5,7"), "1.5.7");
    EXPECT_EQ(KommaZuPunkt("abc"), "abc");
}

// The process locale must not reach the number texts: under a German locale the
// C library writes "5,998829e+02", which once garbled "599.8829" into "5,9,98829".
TEST(NumText, TheProcessLocaleDoesNotReachTheTexts) {
    QIRV_DEUTSCHES_GEBIETSSCHEMA(de);
    EXPECT_EQ(Str(599.8829), " 599.8829");
    EXPECT_EQ(Str(600.0f), " 600");
    EXPECT_EQ(Str(0.075f), " .075");
    EXPECT_EQ(Str(-2.9815e-7), "-2.9815E-07");
    EXPECT_EQ(FormatAllgemein(6.0f, ','), "6");
    // The comma comes from the argument, not from the locale; the next check gets a point under
    // the same locale.
    EXPECT_EQ(FormatAllgemein(647.096, ','), "647,096");
    EXPECT_EQ(FormatAllgemein(0.75, '.'), "0.75");
    EXPECT_EQ(PrintZahl(2.5, '.'), " 2.5 ");
    EXPECT_EQ(Format(2.9815, "0.000"), "2.982");
    EXPECT_EQ(Format(1234.5, "#,##0.0", ','), "1.234,5");
    EXPECT_EQ(Format(273.15, ".00000000E+00"), ".27315000E+03");
    // Reading is covered as well: a parser that followed the locale would stop at the point and
    // return 599.
    EXPECT_DOUBLE_EQ(Val("599.8829"), 599.8829);
    EXPECT_DOUBLE_EQ(Val("-2.5E-3"), -0.0025);
    EXPECT_DOUBLE_EQ(Val("6,5"), 6);  // "," ends the number as it always does
}
