#include <gtest/gtest.h>

#include "core/cp1252.h"

using namespace qirv;

TEST(Cp1252, RoundTripOfGermanTextAndSymbols) {
    struct Case { const char* utf8; std::string bytes; } cases[] = {
        {"Wärmekapazität", "W\xE4rmekapazit\xE4t"},
        {"m²/kmol", "m\xB2/kmol"},
        {"Straße", "Stra\xDF" "e"},
        {"€ – „x“", "\x80 \x96 \x84x\x93"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utf8ToCp1252(c.utf8), c.bytes) << c.utf8;
        EXPECT_EQ(Cp1252ToUtf8(c.bytes), c.utf8) << c.utf8;
        EXPECT_EQ(Cp1252Length(c.utf8), c.bytes.size()) << c.utf8;
    }
}

TEST(Cp1252, EveryByteSurvivesARoundTrip) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
}

TEST(Cp1252, UnmappableAndMalformedBecomeQuestionMarks) {
    EXPECT_EQ(Utf8ToCp1252("α"), "?");
    EXPECT_EQ(Utf8ToCp1252("a\xC3"), "a?");     // truncated sequence
    EXPECT_EQ(Utf8ToCp1252("\xFF" "b"), "?b");  // invalid lead byte
}
