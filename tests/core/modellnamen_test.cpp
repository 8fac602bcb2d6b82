#include "core/modellnamen.h"

#include <gtest/gtest.h>

#include "core/cp1252.h"

namespace qirv {
namespace {

TEST(ModellNamen, EntriesKeepTheirOwnBlanksAndArePaddedToTheirWidth) {
    struct Fall {
        const std::string& eintrag;
        std::string text;
        size_t breite;
    };
    const Fall faelle[] = {
        {EOSNamen[0], "Idealgas-EOS ", 35},
        {EOSNamen[7], "CEOS Lempe / Ji I   ", 35},
        {EOSNamen[16], "VIRIAL-EOS Pitzer / Curl     ", 35},
        {EOSNamen[1], "", 35},
        {EOSNamen[9], "", 35},
        {pLVNamen[3], "            Frost/Kalkwarf (KDB-Gl)", 35},
        {pLVNamen[4], "                    Wagner (KDB-Gl)", 35},
        {HLVNamen[7], "aus kub.-EOS (GLOBAL-Berechnung)", 35},
        {cpIdGNamen[0], "(keine Gleichung vorhanden)   ", 35},
        {FunktionsNamen[9], "       d2p/dV²", 14},
        {FunktionsNamen[10], "", 14},
        {FunktionsNamen[16], "  d2ln phi/dT²", 14},
        {FunktionsNamen[23], " cp/kJ/kmol/K ", 14},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(f.eintrag, f.text + std::string(f.breite - Cp1252Length(f.text), ' ')) << f.text;
        EXPECT_EQ(Cp1252Length(f.eintrag), f.breite) << f.text;
    }
    // The superscript two is one character of the code page.
    EXPECT_EQ(Utf8ToCp1252(FunktionsNamen[9]).back(), '\xB2');
}

TEST(ModellNamen, FesteBreiteCutsLongTexts) {
    EXPECT_EQ(FesteBreite("Wärmekapazität", 5), "Wärme");
    EXPECT_EQ(FesteBreite("", 3), "   ");
}

// A fixed-width field counts an emoji (four bytes) as one character, as it
// does a euro sign or an arrow (three bytes each).
TEST(ModellNamen, FesteBreiteCountsCharactersNotBytes) {
    const std::string emoji = "\xF0\x9F\x98\x80", euro = "\xE2\x82\xAC", pfeil = "\xE2\x86\x92";
    EXPECT_EQ(FesteBreite(emoji, 4), emoji + "   ");
    EXPECT_EQ(FesteBreite("x" + emoji + euro, 5), "x" + emoji + euro + "  ");
    EXPECT_EQ(FesteBreite(pfeil + "ab", 4), pfeil + "ab ");
    // Cut after the width: whole characters only.
    EXPECT_EQ(FesteBreite(emoji + emoji + euro + "z", 2), emoji + emoji);
    EXPECT_EQ(FesteBreite(euro + pfeil + "abc", 3), euro + pfeil + "a");
}

}  // namespace
}  // namespace qirv
