/*
 * Checks how a calculation situation and the model choice are turned into a layout case, how the
 * German explanation texts are built, and how a Benson reference point is filled in and judged
 * complete. Most checks pass their whole input as arguments. The Benson test is different: it
 * loads propane into the shared substance data first, because BensonNaeherung gets only the point
 * and takes the boiling temperature from elsewhere. The same point then goes on to
 * BensonNaeherungText, so that the numbers and their rounding can be compared as text.
 */
#include "calcsetup/globalpartial.h"

#include <gtest/gtest.h>

#include "calcsetup/propan_fixture.h"
#include "core/dichte.h"

namespace qirv {
namespace {

TEST(GlobalPartial, TheSituationDecidesTheLayout) {
    struct Fall {
        int situation, hlv;
        bool nurV, gleichgewicht, globalKonzept;
        CalcInFall fall;
    };
    // Several rows differ in one argument only and so show what it decides. Situation 4 gives A2
    // with globalKonzept and A3 without it, and hlv 6 instead of 0 moves it to C. With both last
    // flags set, situation 3 gives A1, but B1 once nurV is true.
    const Fall faelle[] = {
        {3, 0, false, true, true, CalcInFall::A1},  {3, 0, false, false, true, CalcInFall::A2},
        {4, 0, false, false, true, CalcInFall::A2}, {5, 0, false, true, true, CalcInFall::A2},
        {4, 0, false, false, false, CalcInFall::A3}, {3, 0, true, true, true, CalcInFall::B1},
        {4, 0, true, false, false, CalcInFall::B2}, {6, 0, false, false, true, CalcInFall::C},
        {10, 0, true, false, true, CalcInFall::C},  {4, 6, false, false, true, CalcInFall::C},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(CalcInSituation(f.situation, f.hlv, f.nurV, f.gleichgewicht, f.globalKonzept), f.fall)
            << f.situation << " " << f.hlv << " " << f.nurV << " " << f.gleichgewicht << " " << f.globalKonzept;
}

TEST(GlobalPartial, ExplanationTexts) {
    EXPECT_EQ(CalcInText(CalcInFall::A3),
              "Gleichgewichtsberechnung V-L erfolgt mit der aktuellen Dampfdruckgleichung.\r\n\r\n"
              "(PARTIAL-Berechnungskonzept)");
    EXPECT_NE(CalcInText(CalcInFall::A2).find("mittels BENSON-Methode oder Datenbank-Gleichung rho(T) berechnet, "
                                              "p(LV) bzw. T(LV) mittels Dampfdruckgleichung."),
              std::string::npos);
    // The three parts of the Benson explanation are joined without blanks.
    EXPECT_NE(CalcInText(CalcInFall::C).find("erfolgtnach der BENSON-Methode"), std::string::npos);
    EXPECT_EQ(KonzeptText(true, false),
              "PARTIAL-Berechnung: L-Dichte mittels  Datenbankgleichung rho(L) = Fu(T), V-Dichte mittels EOS "
              "berechnet. Die p(LV)- bzw. T(LV)-Berechnung erfolgt mit der aktuellen Dampfdruckgleichung.");
    // Only the first 18 characters, the length of the label, are compared; the sentence after it
    // is free to change.
    EXPECT_EQ(KonzeptText(false, true).substr(0, 18), "GLOBAL-Berechnung:");
    EXPECT_EQ(DichteQuelleText(true), "Die L-Dichte wird mit der BENSON-Methode berechnet.");
}

TEST(GlobalPartial, ValidityRangeOfTheDatabaseDensity) {
    EXPECT_EQ(RhoLimitsText(250, 400), "gültig im Bereich T/K = 250... 400");
    EXPECT_EQ(RhoLimitsText(0, 0), "(keine Datenbank-Funktion verfügbar.)");
    // A missing upper limit alone is enough for the text to deny the function.
    EXPECT_EQ(RhoLimitsText(250, 0), "(keine Datenbank-Funktion verfügbar.)");
    EXPECT_TRUE(RhoLGleichungDa(250, 400));
}

TEST(GlobalPartial, BensonApproximationAtTheNormalBoilingPoint) {
    test::SetzePropan();
    Modellwahl::RefPunktDaten r{300, 900, 400, 2.418f};
    // The first three start values must be overwritten, while rhoV must come through untouched.
    BensonNaeherung(r);
    EXPECT_EQ(r.T, 231.1f);
    EXPECT_EQ(r.pLV, 101.325f);
    EXPECT_EQ(r.rhoL, rhoLref_Benson(101.325, 4248, 220.5));
    EXPECT_GT(r.rhoL, 500);  // propane boils as a liquid of about 580 kg/m^3
    EXPECT_LT(r.rhoL, 650);
    EXPECT_EQ(r.rhoV, 2.418f) << "rho(V) stays from the proposal";
    // A fixed density makes the text independent of the correlation; 581.25 must appear as 581.3.
    r.rhoL = 581.25f;
    EXPECT_EQ(BensonNaeherungText(r, 6),
              "Bezugspunkt mit BENSON-Näherungsformel für rho(L):\r\n"
              " T(ref)/K           = 231.1 (Normalsiedetemp.)\r\n"
              " p(LV)(ref)/kPa     = 101.325  (Normaldruck)\r\n"
              " rho(L)(ref)/kg/m^3 = 581.3 (BENSON-Näherung)\r\n"
              " rho(V)(ref)/kg/m^3 = 2.418 (CEOS Peng / Robinson)");
    r.rhoV = 0.5977f;
    // As a 32-bit value 373.15 is stored slightly below itself, about 373.149994, which plain
    // rounding to one decimal would turn into 373.1.
    r.T = 373.15f;
    const std::string t = BensonNaeherungText(r, 6);
    EXPECT_NE(t.find("= 373.2 (Normal"), std::string::npos) << "rounded as the 32-bit value reads";
    EXPECT_NE(t.find("= .598 (CEOS"), std::string::npos) << "no zero before the point";
}

TEST(GlobalPartial, TheReferencePointIsCompleteWhenItsProductIsPositive) {
    using RP = Modellwahl::RefPunktDaten;
    EXPECT_TRUE(RefPunktDefiniert(RP{231.1f, 101.325f, 580, 2.4f}));
    EXPECT_FALSE(RefPunktDefiniert(RP{231.1f, 101.325f, 580, 0}));
    // All four values are positive, yet the point counts as incomplete, so the limit for the
    // product lies above 5e-10.
    EXPECT_FALSE(RefPunktDefiniert(RP{0.001f, 0.001f, 0.001f, 0.5f}));  // 5e-10
    // Each factor fits into 32 bits, but 3e38 * 3e38 = 9e76 exceeds the largest float, about
    // 3.4e38.
    EXPECT_FALSE(RefPunktDefiniert(RP{3e38f, 3e38f, 1, 1})) << "a product beyond 32 bits";
}

}  // namespace
}  // namespace qirv
