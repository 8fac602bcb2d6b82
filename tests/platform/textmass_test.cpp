#include "platform/textmass.h"

#include <gtest/gtest.h>

namespace qirv::platform {
namespace {

// The estimate counts what is drawn: a character of two, three or four bytes
// is as wide as one of one byte.
TEST(Schaetzmass, ATextIsAsWideAsItsCharactersNotItsBytes) {
    struct Fall {
        const char* text;
        const char* gleichLang;  // as many characters, one byte each
    } faelle[] = {
        {"Größe", "Grxxe"},
        {"25 °C", "25 xC"},
        {"1 €", "1 x"},
        {"\xF0\x9D\x91\x9D = 5", "p = 5"},  // a mathematical italic p
    };
    const Schaetzmass m;
    FontSpec f;
    f.size = 12;
    for (const Fall& fall : faelle) EXPECT_DOUBLE_EQ(m.Breite(f, fall.text), m.Breite(f, fall.gleichLang)) << fall.text;

    // The widest line by its characters: "Grosse" has one more than "Größe",
    // which has one more byte.
    EXPECT_DOUBLE_EQ(ZeilenBreite(m, f, {"Größe", "Grosse"}), m.Breite(f, "Grosse"));
    EXPECT_GT(m.Breite(f, "Grosse"), m.Breite(f, "Größe"));
}

}  // namespace
}  // namespace qirv::platform
