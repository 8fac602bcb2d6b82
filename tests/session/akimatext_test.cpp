/*
 * Checks the spline coefficient table as text and the window content that shows it. The tests fill
 * the global Spline arrays, then call AkimaParameterText while a TextFensterAufnahme, created
 * beforehand, records what would be displayed.
 */
#include "session/akimatext.h"

#include <gtest/gtest.h>

#include "core/akima.h"
#include "session/programm.h"
#include "session/textfenster.h"
#include "support/dienste_fake.h"

using namespace qirv;

namespace {

TEST(AkimaText, CoefficientTableInTheTextWindow) {
    Prog.Dezimaltrennzeichen = ',';
    // the straight line through (1, 1), (2, 2), (4, 4) with two coefficients changed
    Spline.AkimaA = {0, 1, -0.123456789, 4};
    // Indices 0 and 3 are not printed: three points bound two pieces, which are rows 1 and 2.
    Spline.AkimaB = {0, 1, 1, 1};
    Spline.AkimaC = {0, 2.5e-7, 0, 0};
    Spline.AkimaD = {0, 0, 0, 0};

    test::TextFensterAufnahme fenster;
    AkimaParameterText(3);

    // number left in 3 characters, 5 blanks, values in the system format cut or padded to 7, 4 blanks apart
    const std::string linie(48, '-');
    // Values are cut, not rounded: -0,123456789 becomes -0,1234.
    const std::string text = linie + "\r\n" + "No.      Par.A      Par.B      Par.C      Par. D \r\n" + linie + "\r\n" +
                             "1       1          1          2,5E-07    0      \r\n" +
                             "2       -0,1234    1          0          0      \r\n" + linie;
    EXPECT_EQ(AkimaParameterTabelle(3), text);
    ASSERT_EQ(fenster.gezeigt.size(), 1u);
    const TextFensterInhalt& gezeigt = fenster.gezeigt[0];
    EXPECT_EQ(gezeigt.Text, text);
    EXPECT_EQ(gezeigt.Caption, "  AKIMA-Spline-Parameter");
    EXPECT_EQ(gezeigt.TextEditModus, 0);
    EXPECT_TRUE(gezeigt.NeuLaden);
    EXPECT_TRUE(gezeigt.InfoSichtbar);
    EXPECT_EQ(gezeigt.InfoText,
              "Kubischer Spline\r\nfür jedes Funktionsstück zwischen den Stützpunkten gilt\r\n"
              "y(No) = A + B x + C x^2 + D x^3\r\n(No = Nummer des Funktionsstücks zwischen den Punkten)");
    EXPECT_EQ(gezeigt.TextTop, 1040);
    // Six lines of 240 each: three rules, the heading and two rows.
    EXPECT_EQ(gezeigt.TextHoehe, 6 * 240);
    EXPECT_EQ(gezeigt.FensterBreite, 8100);
    EXPECT_EQ(gezeigt.FensterHoehe, 6 * 240 + 2400);
}

TEST(AkimaText, LongTablesStopAtTheHeightLimit) {
    Spline.AkimaA.assign(60, 1);
    // 50 points give 49 rows, plus the heading and three rules.
    EXPECT_EQ(iZeilen(AkimaParameterTabelle(50)), 49 + 4);
    EXPECT_EQ(iZeilen(""), 1);
    // A line break at the end opens no further line.
    EXPECT_EQ(iZeilen("a\r\nb\r\n"), 2);
    test::TextFensterAufnahme fenster;
    AkimaParameterText(50);
    ASSERT_EQ(fenster.gezeigt.size(), 1u);
    // 53 lines of 240 would need 12720, so the limit applies.
    EXPECT_EQ(fenster.gezeigt[0].TextHoehe, 9500);
}

}  // namespace
