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

// The C1 controls U+0080..U+009F: the five the code page leaves undefined are
// written as their own byte and read back; the other 27 share their byte with
// a printable character ("€" at 0x80) and are written as '?', never as it.
TEST(Cp1252, C1ControlsKeepTheirOwnByteOrBecomeQuestionMarks) {
    for (char32_t c = 0x80; c <= 0x9F; ++c) {
        const std::string utf8{static_cast<char>(0xC2), static_cast<char>(c)};
        const bool eigen = c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D;
        const std::string byte = eigen ? std::string(1, static_cast<char>(c)) : "?";
        EXPECT_EQ(Utf8ToCp1252(utf8), byte) << std::hex << static_cast<int>(c);
        EXPECT_EQ(Cp1252ToUtf8(Utf8ToCp1252(utf8)), eigen ? utf8 : "?") << std::hex << static_cast<int>(c);
        EXPECT_EQ(Cp1252Length("a" + utf8), 2u);
    }
}

// A character counts as one whatever the length of its UTF-8 sequence: four
// bytes (an emoji, outside the code page: one '?'), three bytes inside the code
// page (the euro sign, the en dash) and outside it (an arrow), two, one.
TEST(Cp1252, EachCharacterCountsOnceWhateverItsBytes) {
    struct Fall {
        const char* utf8;
        size_t utf8Bytes;  // as written here, to show the lengths the text mixes
        std::string bytes;
    } faelle[] = {
        {"\xF0\x9F\x98\x80", 4, "?"},
        {"Wasser \xF0\x9F\xA7\xAA", 11, "Wasser ?"},
        {"\xE2\x82\xAC", 3, "\x80"},
        {"a\xE2\x80\x93" "b", 5, "a\x96" "b"},
        {"\xE2\x86\x92", 3, "?"},
        {"\xF0\x9F\x98\x80\xE2\x82\xAC\xC3\xA4x", 10, "?\x80\xE4x"},
    };
    for (const Fall& f : faelle) {
        ASSERT_EQ(std::string(f.utf8).size(), f.utf8Bytes) << f.utf8;
        EXPECT_EQ(Cp1252Length(f.utf8), f.bytes.size()) << f.utf8;
        EXPECT_EQ(Utf8ToCp1252(f.utf8), f.bytes) << f.utf8;
    }
}
