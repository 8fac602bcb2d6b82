/*
 * Checks the line count of a text, which depends on its CR LF pairs, and the window start
 * positions that SetzeStartPositionen derives from a screen width in twips and leaves in the
 * global FensterPos.
 */
#include "session/textfenster.h"

#include <gtest/gtest.h>

#include "session/fensterpos.h"

namespace qirv {
namespace {

TEST(iZeilen, CountsLineBreaksPlusOneButNotAFinalBreak) {
    struct Fall {
        const char* text;
        int zeilen;
    };
    // Two bare breaks count 2: two breaks plus one, less one for the final break.
    const Fall faelle[] = {
        {"", 1},
        {"eine Zeile", 1},
        {"a\r\nb", 2},
        {"a\r\nb\r\n", 2},
        {"\r\n", 1},
        {"\r\n\r\n", 2},
        {"a\r\n\r\nc", 3},
        {"a\nb", 1},  // only CR LF breaks a line
    };
    for (const auto& f : faelle) EXPECT_EQ(iZeilen(f.text), f.zeilen) << f.text;
}

TEST(StartPositionen, FollowTheScreenWidthWithoutSixteenBitOverflow) {
    SetzeStartPositionen(20505);  // an odd width: half of it is truncated
    EXPECT_EQ(FensterPos.PosTextEdit2.Top, 100);
    EXPECT_EQ(FensterPos.PosTextEdit2.Left, 10252 - 4300);
    EXPECT_EQ(FensterPos.PosKessel.Left, 20505 - 5500);
    EXPECT_EQ(FensterPos.PosGraph2D.Width, 15000);
    EXPECT_EQ(FensterPos.PosBankEdit.Top, 400);
    EXPECT_EQ(FensterPos.PosBankEdit.Left, 7488);

    // 57600 and 52100 both exceed 32767, the 16-bit limit; 24500 is 57600 / 2 - 4300.
    SetzeStartPositionen(3840 * 15);  // a 4K screen: 57600 twips
    EXPECT_EQ(FensterPos.PosKessel.Left, 52100);
    EXPECT_EQ(FensterPos.PosTextEdit2.Left, 24500);
}

}  // namespace
}  // namespace qirv
