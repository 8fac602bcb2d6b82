/*
 * Checks which reference state CalcReferenzpunkt picks for water and which report text it writes.
 * The fixture refills the global substance, model and equation data before each test. A test then
 * changes those globals and builds a Ref, whose constructor runs the calculation at once, so every
 * changed variant needs a new Ref. The cases go from full data down to neither boiling point nor
 * density.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/dichte.h"
#include "core/eos.h"
#include "core/numtext.h"
#include "core/state.h"
#include "wasser.h"

using namespace qirv;

namespace {

struct Ref {
    float T = 0, p = 0, rhoV = 0, rhoL = 0;
    // "Vorgabe" and 99 are markers: they show whether the call replaced, extended or left the
    // text, and whether it wrote the error code at all.
    std::string Text = "Vorgabe";
    int Fehler = 99;
    Ref() { CalcReferenzpunkt(T, p, rhoV, rhoL, Text, Fehler); }
};

int Zeilen(const std::string& t) { return 1 + static_cast<int>(std::count(t.begin(), t.end(), '\n')); }

class Referenzpunkt : public ::testing::Test {
protected:
    void SetUp() override {
        test::SetzeWasser();
        Modell.pLVTyp = 4;
        Modell.pLVCode = "WAG";
        Modell.EOSTyp = 6;
        int f = 0;
        CalcEOSKonstanten(6, f);
    }
};

TEST_F(Referenzpunkt, BoilingPointWithDensityPolynomialHasFourLines) {
    // Par[1] is the constant and Par[2] the linear term: 1200 - 0.65 * 373.124 gives about 957.5
    // kg/m^3.
    AktStoff.rhoLGl = {{0, 1200, -0.65f, 0, 0, 0, 0, 0}, 647.1f, 274, 600};
    Ref r;
    EXPECT_EQ(r.Fehler, 0);
    EXPECT_EQ(r.T, AktStoff.Tsiede);
    EXPECT_FLOAT_EQ(r.p, 101.325f);
    EXPECT_FLOAT_EQ(r.rhoL, 1200 - 0.65f * AktStoff.Tsiede);
    EXPECT_NEAR(r.rhoV, 0.5977, 0.02) << "saturated steam at 100 C";
    EXPECT_EQ(r.Text, " T(ref)/K           = 373.124 (Normalsiede-T)\n"
                      " p(LV)(ref)/kPa     = 101.325 (Normaldruck)\n"
                      " rho(L)(ref)/kg/m^3 =" + Str(r.rhoL) + " (aus Datenbank-Polynom rho(T))\n"
                      " rho(V)(ref)/kg/m^3 =" + Str(r.rhoV) + " (aus CEOS Peng / Robinson)");
    EXPECT_EQ(Zeilen(r.Text), 4);
}

TEST_F(Referenzpunkt, SinglePointWithSlopeOrBare) {
    // Par[1] is the density at the temperature Par[3] and Par[2] its slope: 958.4 - 0.75 *
    // (373.124 - 360) gives about 948.6.
    AktStoff.rhoLGl = {{0, 958.4f, -0.75f, 360}, 0, 0, 0};
    Ref r;
    EXPECT_EQ(r.T, AktStoff.Tsiede);
    EXPECT_FLOAT_EQ(r.rhoL, static_cast<float>(958.4f - 0.75f * (AktStoff.Tsiede - 360.0f)));
    EXPECT_NE(r.Text.find(" (berechnet aus dRho/dT)"), std::string::npos);

    // a bare point is the constant density at its own temperature, p from the equation
    AktStoff.rhoLGl.Par[2] = 0;
    Ref b;
    EXPECT_EQ(b.T, 360);
    EXPECT_FLOAT_EQ(b.rhoL, 958.4f);
    int f = 0;
    EXPECT_FLOAT_EQ(b.p, static_cast<float>(pLV_Gleichung(360, 4, false, f)));
    EXPECT_EQ(b.Text.substr(0, b.Text.find('\n')),
              "T(ref)/K         = 360 (Datenbank-Einzelpunkt für Dichte) rho(L)(ref)/kg/m^3 = 958.4 "
              "(Datenbank-Einzelpunkt bei T(ref))");
    EXPECT_NE(b.Text.find("\n\n pLV(ref)/kPa     =" + Str(b.p) + " (bei T(ref) mit WAG-Gleichung)\n"),
              std::string::npos);
}

TEST_F(Referenzpunkt, WithoutBoilingPointTheSinglePointDecides) {
    // Zero counts as no boiling point, so T(ref) moves to 360 K even though a slope is given.
    AktStoff.Tsiede = 0;
    AktStoff.rhoLGl = {{0, 958.4f, -0.75f, 360}, 0, 0, 0};
    Ref r;
    EXPECT_EQ(r.Fehler, 0);
    EXPECT_EQ(r.T, 360);
    EXPECT_GT(r.p, 50);
}

TEST_F(Referenzpunkt, WithoutDensityDataOnlyTheVapourLine) {
    Ref r;
    EXPECT_EQ(r.Fehler, 0);
    EXPECT_EQ(r.T, AktStoff.Tsiede);
    EXPECT_FLOAT_EQ(r.p, 101.325f);
    EXPECT_EQ(r.rhoL, 0);
    // Without a liquid density the vapour line is appended to the caller's text, while full data
    // replace that text.
    EXPECT_EQ(r.Text, "Vorgabe\n rho(V)(ref)/kg/m^3 =" + Str(r.rhoV) + " (aus CEOS Peng / Robinson)");

    AktStoff.Tsiede = 0;
    Ref k;
    EXPECT_EQ(k.Fehler, -1);
    EXPECT_EQ(k.Text, "Vorgabe");
}

TEST_F(Referenzpunkt, VapourDensityFallsBackToPitzerCurlThenIdealGas) {
    Modell.EOSTyp = -1;
    // Drops the constants computed in SetUp, so that no cubic equation is left to supply the
    // vapour density.
    LoescheEOSBlock();
    Ref v;
    EXPECT_NE(v.Text.find(" (aus Virial-EOS, PITZER/CURL)"), std::string::npos) << v.Text;
    // Pitzer-Curl written out at Tb: B = -0.3670 m^3/kmol, rho = M / (R T / p + B);
    // measured for saturated steam at 100 C: 0.5977 kg/m^3.
    const double Tr = static_cast<double>(373.124f) / 647.096;
    const double B0 = 0.1445 - 0.33 / Tr - 0.1385 / std::pow(Tr, 2) - 0.0121 / std::pow(Tr, 3);
    const double B1 = 0.073 + 0.46 / Tr - 0.5 / std::pow(Tr, 2) - 0.097 / std::pow(Tr, 3) - 0.0073 / std::pow(Tr, 8);
    const double B = (B0 + 0.3443 * B1) * R * 647.096 / 22064;
    const double rho = 18.015f / (R * 373.124f / 101.325f + B);
    EXPECT_NEAR(v.rhoV, rho, 1e-6 * rho);
    EXPECT_NEAR(v.rhoV, 0.5977, 0.005 * 0.5977);
    EXPECT_NE(Eos.VirialB, 0);
    // An acentric factor of 0 rules out the Pitzer-Curl step. The ideal gas then gives about 0.588
    // kg/m^3, less than before because the negative B is left out.
    AktStoff.Omega = 0;
    Ref i;
    EXPECT_NE(i.Text.find(" (aus Idealgas-EOS)"), std::string::npos) << i.Text;
    EXPECT_FLOAT_EQ(i.rhoV, static_cast<float>(18.015f * 101.325f / (R * 373.124f)));
}

}  // namespace
