/*
 * Exercises the reference state for enthalpy and entropy: the factor and unit texts of the energy
 * bases, the default for po, the normalisation options, and the check and storage of typed values.
 * The tests write the globals AktStoff, Bezug and Modell directly and read results back from Bezug
 * or from return values. Where an equation of state is needed, SetzePropan first supplies propane
 * with its constants computed.
 */
#include "calcsetup/referenz.h"

#include <gtest/gtest.h>

#include "calcsetup/propan_fixture.h"
#include "core/saettigung.h"
#include "core/state.h"

namespace qirv {
namespace {

TEST(Referenz, FactorAndUnitsPerEnergyBasis) {
    // The factor turns a value per kmol into the display basis: 1, 1/R, 1/(R T) or 1/M. The
    // temperature enters the expected value of basis 2 alone.
    AktStoff.Molmasse = 44;
    EXPECT_DOUBLE_EQ(ReferenzFaktor(0, 298.15), 1);
    EXPECT_DOUBLE_EQ(ReferenzFaktor(1, 298.15), 1 / R);
    EXPECT_DOUBLE_EQ(ReferenzFaktor(2, 400), 1 / (R * 400));
    EXPECT_DOUBLE_EQ(ReferenzFaktor(3, 298.15), 1.0 / 44);
    AktStoff.Molmasse = 0;
    EXPECT_DOUBLE_EQ(ReferenzFaktor(3, 298.15), 1) << "no molar mass: no factor";
    const char* h[] = {"h /(kJ/kmol)", "h /K", "h /(R T)", "h /(kJ/kg)"};
    const char* s[] = {"s /(kJ/kmol/K)", "s /R", "s /(1/K) ", "s /(kJ/(kg K))"};
    for (int b = 0; b < 4; ++b) {
        EXPECT_EQ(EinheitH(b), h[b]);
        EXPECT_EQ(EinheitS(b), s[b]);
    }
}

TEST(Referenz, PoStartsAtTheSaturationPressureOfTheCubicEquation) {
    test::SetzePropan(6);
    Bezug.To = 298.15f;
    // 0 marks po as not set; the call fills it in that case and leaves any other value, such as
    // the 500 below.
    Bezug.po = 0;
    SetzePoVoreinstellung();
    double q = 0, aO = 0, aU = 0;
    int f = 0;
    const double pLV = pLV_CEOS(Bezug.To, q, aO, aU, f);
    ASSERT_EQ(f, 0);
    EXPECT_EQ(Bezug.po, static_cast<float>(pLV));
    EXPECT_NEAR(Bezug.po, 950, 60);  // propane at 25 degrees C
    Bezug.po = 500;
    SetzePoVoreinstellung();
    EXPECT_EQ(Bezug.po, 500) << "a set po stays";

    // Three cases without a saturation pressure: SetzePropan sets NurVPhase for types 0 and 16,
    // and 400 K lies above Tkrit = 369.83 K.
    struct Fall {
        int eos;
        float To;
    };
    for (const Fall& c : {Fall{0, 298.15f}, Fall{16, 298.15f}, Fall{6, 400}}) {
        test::SetzePropan(c.eos);
        Bezug.To = c.To;
        // Without this reset the value filled in by the pass before would count as set.
        Bezug.po = 0;
        SetzePoVoreinstellung();
        EXPECT_EQ(Bezug.po, 101.325f) << c.eos << " " << c.To;
    }
}

TEST(Referenz, TheHintOnPoNeedsACubicEquationBelowTc) {
    test::SetzePropan(6);
    Bezug.To = 298.15f;
    EXPECT_TRUE(SaettigungsHinweisSichtbar());
    Bezug.To = 400;
    EXPECT_FALSE(SaettigungsHinweisSichtbar());
    test::SetzePropan(16);
    Bezug.To = 298.15f;
    EXPECT_FALSE(SaettigungsHinweisSichtbar());
}

TEST(Referenz, NormalisationOptions) {
    EXPECT_EQ(OptionFuerNormierung(1), 0);
    EXPECT_EQ(OptionFuerNormierung(10), 1);
    EXPECT_EQ(OptionFuerNormierung(2), 2);
    EXPECT_EQ(OptionFuerNormierung(7), -1);
    for (int o = 0; o < 3; ++o) EXPECT_EQ(OptionFuerNormierung(NormierungFuerOption(o)), o);

    // AktStoff must hold no formation data yet, so these two checks have to stay above the
    // assignments.
    EXPECT_FALSE(NormierungsOptionMoeglich(1));
    EXPECT_FALSE(NormierungsOptionMoeglich(2));
    AktStoff.dHBildung = -104680;
    AktStoff.S0IdGas = 270.3f;
    EXPECT_FALSE(NormierungsOptionMoeglich(1)) << "needs the Gibbs energy of formation too";
    EXPECT_TRUE(NormierungsOptionMoeglich(2));
    AktStoff.dGBildung = -24390;
    EXPECT_TRUE(NormierungsOptionMoeglich(1));

    // None of these values is 0, 298.15 or 101.325, so the assertions prove a change.
    Bezug = {1, 350, 200, 5, 6, 300, 100};
    WaehleKonventionelleNormierung();
    EXPECT_EQ(Bezug.hRef, 0);
    EXPECT_EQ(Bezug.sRef, 0);
    EXPECT_EQ(Bezug.To, 298.15f);
    EXPECT_EQ(Bezug.po, 101.325f);
}

TEST(Referenz, StoringConvertsFromTheDisplayBasis) {
    // Typed values are divided by the factor of the display basis: 2 / f = 2 * R * 400. The texts
    // come in the order h, s, To, po, T(u), p(u).
    const double f = 1 / (R * 400);
    ASSERT_TRUE(SpeichereReferenz({"2", "-.5", "350", "0", "290", "95"}, f, 2));
    EXPECT_DOUBLE_EQ(Bezug.hRef, 2 * R * 400);
    EXPECT_DOUBLE_EQ(Bezug.sRef, -0.5 * R * 400);
    EXPECT_EQ(Bezug.To, 350);
    EXPECT_EQ(Bezug.po, 0) << "po 0 keeps its meaning 101.325";
    EXPECT_EQ(Bezug.Tu, 290);
    EXPECT_EQ(Bezug.pu, 95);
    EXPECT_EQ(Bezug.NormierungsCode, 2);
}

// T0, T(u) and p(u) reach logarithms and divisions: non-positive values are refused.
TEST(Referenz, NonPositiveTemperaturesAndPressuresAreRefused) {
    const std::array<std::string, 6> faelle[] = {
        {"0", "0", "0", "101.325", "298.15", "101.325"},        // To 0
        {"0", "0", "-5", "101.325", "298.15", "101.325"},
        {"0", "0", "298.15", "-1", "298.15", "101.325"},        // po negative
        {"0", "0", "298.15", "101.325", "", "101.325"},         // empty T(u)
        {"0", "0", "298.15", "101.325", "298.15", "0"},         // p(u) 0
        {"0", "0", "298.15", "101.325", "298.15", "-101.325"},
        {"0", "0", "1e39", "101.325", "298.15", "101.325"},     // To beyond 32 bits
        {"0", "0", "1e-50", "101.325", "298.15", "101.325"},    // To 0 as a 32-bit value
        {"1e400", "0", "298.15", "101.325", "298.15", "101.325"},
    };
    for (const auto& t : faelle) {
        // The rows hold "0" or "1e400" for h, so an unchanged 7 shows that the refusal came before
        // hRef was written.
        Bezug = {};
        Bezug.hRef = 7;
        EXPECT_FALSE(SpeichereReferenz(t, 1, 0)) << t[0] << " " << t[2] << " " << t[3] << " " << t[4] << " " << t[5];
        EXPECT_EQ(Bezug.hRef, 7) << "nothing stored";
    }
}

}  // namespace
}  // namespace qirv
