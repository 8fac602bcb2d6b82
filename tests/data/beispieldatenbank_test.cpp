// The sample database the build generates into the program directory.
#include <gtest/gtest.h>

#include "core/state.h"
#include "data/datenbank.h"
#include "support/test_env.h"

namespace qirv {
namespace {

// Searches positions 1 to AnzahlStoffe for an entry that begins with the name and a blank. The
// added blank keeps "Wasser" from matching an entry such as "Wasserstoff". Returns the first hit,
// or 0, which is no position in the list.
int FindeName(const std::string& name) {
    for (int i = 1; i <= Bank.AnzahlStoffe; ++i)
        if (Bank.StoffListe[i].rfind(name + " ", 0) == 0) return i;
    return 0;
}

class Beispieldatenbank : public ::testing::TestWithParam<int> {};

TEST_P(Beispieldatenbank, OpensAndHoldsTheSampleSubstances) {
    const int typ = GetParam();
    const std::string datei = std::string(QIRV_PROGRAM_DIR) + (typ == 7 ? "/QIRV.Q07" : "/QIRV.Q06");
    // Both flags start at true, so the checks below pass only if the load clears them.
    bool leer = true, fehler = true;
    LadeDatenbank(typ, datei, leer, fehler);
    ASSERT_FALSE(leer);
    ASSERT_FALSE(fehler);
    EXPECT_EQ(Bank.AnzahlStoffe, 29);
    // CAS numbers are kept padded to 12 characters, here 9 characters and 3 blanks.
    EXPECT_EQ(Bank.CASListe[1], "7732-18-5   ");

    const int wasser = FindeName("Wasser");
    ASSERT_EQ(wasser, 1);
    LadeStoff(wasser, fehler);
    EXPECT_FALSE(fehler);
    EXPECT_EQ(AktStoff.StoffName, "Wasser");
    EXPECT_NEAR(AktStoff.Molmasse, 18.015, 1e-3);
    EXPECT_NEAR(AktStoff.Tkrit, 647.096, 1e-4);
    EXPECT_NEAR(AktStoff.pkrit, 22064, 1e-2);
    EXPECT_NEAR(AktStoff.Omega, 0.3443, 1e-6);
    EXPECT_NEAR(AktStoff.Tsiede, 373.1243, 1e-4);
    EXPECT_EQ(AktStoff.ParWAG.Tmin, 273);
    EXPECT_EQ(Modell.pLVCode, "FRO");
    // The second Watson point sits at Tb.
    EXPECT_NEAR(AktStoff.WatsonTref, 373.12, 1e-3);

    const int hexan = FindeName("n-Hexan");
    ASSERT_GT(hexan, 0);
    LadeStoff(hexan, fehler);
    EXPECT_EQ(Modell.pLVCode, "WAG");
    const int r134a = FindeName("R134a (1,1,1,2-Tetrafluorethan)");
    ASSERT_GT(r134a, 0);
    LadeStoff(r134a, fehler);
    EXPECT_EQ(AktStoff.CASNr, "811-97-2    ");
    EXPECT_NEAR(AktStoff.ParWAG.K[9], 374.18, 1e-3);
    // Carbon dioxide has no normal boiling point: the traffic light will say so.
    LadeStoff(FindeName("Kohlendioxid"), fehler);
    // The comparison is exact, not NEAR: the field must hold this very float value, the mark for a
    // missing boiling point.
    EXPECT_EQ(AktStoff.Tsiede, 1e-37f);
}

INSTANTIATE_TEST_SUITE_P(BeideArten, Beispieldatenbank, ::testing::Values(7, 6));

TEST(Beispieldatenbank, SynonymFileLiesInTheProgramDirectoryUnchanged) {
    const std::string s = test::ReadFile(std::string(QIRV_PROGRAM_DIR) + "/SYNOM7.TXT");
    // The line ends are compared too: 9 characters plus CR and LF make the 11, so a copy with
    // converted line ends fails.
    EXPECT_EQ(s.substr(0, 11), "7732-18-5\r\n");
    EXPECT_EQ(s.substr(s.size() - 5), "END\r\n");
}

}  // namespace
}  // namespace qirv
