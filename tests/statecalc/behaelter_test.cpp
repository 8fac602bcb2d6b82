/*
 * Runs the calculation of a closed vessel, given temperature, mass and volume, in mode 9 (GLOBAL)
 * and mode 10 (PARTIAL), and checks how it splits the content into liquid and vapour. The inputs
 * go through the globals Eingabe, Modell, AktStoff and Eos, so substance and model must be set
 * before Rechne is called. Results come back partly in the Lauf object (report, pressure, level,
 * status) and partly in the globals Rechenergebnis and ErgebnisWerte. Expected numbers are derived
 * here from saturated densities, mass balances or the lever rule, and message boxes are collected
 * by ScriptedServices.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "calcsetup/eingabe.h"
#include "core/dampfdruck.h"
#include "core/numtext.h"
#include "core/saettigung.h"
#include "core/state.h"
#include "platform/scripted.h"
#include "statecalc/calcbatch.h"
#include "statecalc/datenpunkt.h"
#include "tests/statecalc/rechnung.h"
#include "tests/statecalc/zustaende.h"

using namespace qirv;
using test::Lauf;
using test::ZahlNach;
using test::Zeilen;
using test::ZeileMit;

namespace {

// The leading blanks belong to the labels, since the tests compare whole line beginnings. The
// three fraction labels are padded to one width: 23 + 26, 16 + 33 and 5 + 44 characters all give
// 49, so their numbers start in the same column.
const std::string Kopf = std::string(25, ' ') + "Meldung von Sub CalcBatch:";
const std::string EtaLabel = std::string(23, ' ') + "Verdampfungsgrad eta(V) = ";
const std::string PhiLabel = std::string(16, ' ') + "Volumenanteil V-Phase phi(V),% = ";
const std::string YLabel = std::string(5, ' ') + "Massen-/Stoffmengenanteil V-Phase  y(V),% = ";
const std::string VolumenLabel = "Volumen                  V/m^3  =  ";
const std::string MasseLabel = "Masse                     m/kg  =  ";

// Writes the vessel into the global input, derives the concept from the mode and runs once. The
// pressure p is what the caller held before the run; tests pass a conspicuous 999 to see whether
// the run replaced it or left it alone.
Lauf Behaelter(int modus, float T, float m, float V, double p = 0) {
    Eingabe.BehaelterT = T;
    Eingabe.BehaelterMenge = m;
    Eingabe.BehaelterV = V;
    Modell.GlobalBerechnung = modus == 9;
    Lauf l;
    l.Modus = modus;
    l.p = p;
    l.Rechne();
    return l;
}

// The saturated densities of the cubic at T.
std::pair<double, double> SattDichten(double T) {
    double q = 0, a = 0, b = 0;
    int f = 0;
    // Called for its side effect: the returned pressure is dropped and the molar volumes are read
    // from Eos.vLoesung, index 0 for the liquid and index 2 for the vapour. Molar mass over molar
    // volume gives the density.
    pLV_CEOS(T, q, a, b, f);
    return {test::TestM / Eos.vLoesung[0], test::TestM / Eos.vLoesung[2]};
}

// Liquid value (from column 36) and vapour value (from column 56) of a column line.
std::pair<double, double> Spaltenwerte(const std::string& bericht, const std::string& label) {
    const std::string z = ZeileMit(bericht, label);
    EXPECT_EQ(z.rfind(label, 0), 0u) << z;
    EXPECT_GE(z.size(), 56u) << z;
    // Column 55 must be blank, so that a long liquid number cannot run into the vapour value that
    // starts one column later.
    EXPECT_EQ(z[54], ' ') << z;
    return {test::ZahlAb(z, 35), test::ZahlAb(z, 55)};
}

// Gives each test the same substance, with the August equation and the Benson liquid density
// switched on for PARTIAL. Tests that need another model or liquid density override these globals
// before they run.
class BehaelterTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::SetzeTestStoff();
        AktStoff.rhokrit = 160;
        // The PARTIAL models: August through the normal boiling point and the
        // critical point, liquid density from one database point with a slope.
        const double B = (std::log(4000.0) - std::log(101.325)) / (1.0 / 500 - 1.0 / 350);
        // The equation is ln p = A + B / T. Through 350 K, 101.325 kPa and 500 K, 4000 kPa, B
        // comes to about -4288 and A to about 16.87.
        AktStoff.ParAUG = {static_cast<float>(std::log(4000.0) - B / 500), static_cast<float>(B)};
        Modell.pLVTyp = 5;
        // Density 600 at 350 K with a slope of -1.2 per kelvin, so 540 kg/m^3 at 400 K. It takes
        // effect once a test turns PartialBenson off.
        AktStoff.rhoLGl.Par[1] = 600;
        AktStoff.rhoLGl.Par[2] = -1.2f;
        AktStoff.rhoLGl.Par[3] = 350;
        Modell.PartialBenson = true;
    }
    // Collects the boxes of a whole test. Tests that count boxes per case create another one
    // inside the loop, so that each case starts with an empty list.
    platform::ScriptedServices svc;
};

// An incomplete vessel must end the run at once and leave the caller's values as they were.
// Pressure and status are therefore seeded with 12 and "alt", and both must survive. The last case
// shows that a temperature of 1e-7 K counts as not given although it is positive.
TEST_F(BehaelterTest, EveryVesselValueMustBeGiven) {
    struct Fall {
        float T, m, V;
    };
    // Two negative values give a positive product; a tiny T beside a big vessel too.
    for (const Fall& f : {Fall{0, 1, 1}, Fall{300, 0, 1}, Fall{300, 1, 0}, Fall{-300, -1, 1}, Fall{300, -1, -1},
                          Fall{1e-7f, 1e6f, 1e6f}}) {
        for (int modus : {9, 10}) {
            SCOPED_TRACE(testing::Message() << modus << ": " << f.T << " " << f.m << " " << f.V);
            Rechenergebnis.Ergebnis[0] = ErgebnisSatz{};
            Eingabe.BehaelterT = f.T, Eingabe.BehaelterMenge = f.m, Eingabe.BehaelterV = f.V;
            // Built by hand because Behaelter creates and runs its Lauf in one step, which leaves
            // no chance to seed the status.
            Lauf l;
            l.Modus = modus;
            l.p = 12;
            l.Status = "alt";
            l.Rechne();
            EXPECT_EQ(l.Ergebnis.Ausgang, CalcBatchAusgang::Sofort);
            EXPECT_EQ(l.Bericht(), "");
            EXPECT_EQ(l.Ansicht().par1.Text, "");
            EXPECT_EQ(l.p, 12);
            EXPECT_EQ(l.Fuellstand, 50);
            EXPECT_EQ(l.Status, "alt");
            // A run that accepts its input stores the temperature here, so 0 shows that this one
            // stopped earlier.
            EXPECT_EQ(ErgebnisWerte[0], 0);
            EXPECT_TRUE(svc.msg.shown.empty());
        }
    }
}

// The limit is inclusive: T = T(cr) = 500 is refused like 490 above 487.12. The second case also
// fixes that the message prints T(cr) with all its digits.
TEST_F(BehaelterTest, PartialAtOrAboveTcIsRefused) {
    struct Fall {
        double Tc;
        float T;
        std::string tc;
    };
    for (const Fall& f : {Fall{500, 500, " 500"}, Fall{487.123456789012, 490, " 487.123456789012"}}) {
        SCOPED_TRACE(f.tc);
        platform::ScriptedServices s;
        AktStoff.Tkrit = f.Tc;
        const Lauf l = Behaelter(10, f.T, 1, 1, 12);
        ASSERT_EQ(s.msg.shown.size(), 1u);
        EXPECT_EQ(s.msg.shown[0].text,
                  "PARTIAL-Berechnung nur für Phasengleichgewicht - also für T < T(cr) - sinnvoll\n(T(cr)/K =" + f.tc +
                      ")");
        EXPECT_EQ(s.msg.shown[0].title, "Ausführung nicht möglich");
        EXPECT_EQ(s.msg.shown[0].style, platform::vbCritical);
        EXPECT_EQ(l.Status, "EXIT");
        EXPECT_EQ(l.Ergebnis.Ausgang, CalcBatchAusgang::Sofort);
        EXPECT_EQ(l.Bericht(), "");
        EXPECT_EQ(l.p, 12);
        // The temperature is already stored when the refusal comes, unlike in a run with
        // incomplete input.
        EXPECT_EQ(ErgebnisWerte[0], f.T);
    }
}

// The warning depends on two things: model 6 shows it only when messages are wanted, and model 15
// does not show it even then.
TEST_F(BehaelterTest, BelowTheTriplePointTheVesselWarns) {
    struct Fall {
        int eos;
        bool mitMeldungen;
        size_t boxen;
    };
    for (const Fall& f : {Fall{6, true, 1}, Fall{6, false, 0}, Fall{15, true, 0}}) {
        SCOPED_TRACE(testing::Message() << f.eos << " " << f.mitMeldungen);
        platform::ScriptedServices s;
        // Called again after SetUp to load the model of this case.
        test::SetzeTestStoff(f.eos);
        Eingabe.BehaelterT = 150, Eingabe.BehaelterMenge = 1, Eingabe.BehaelterV = 1;
        Lauf l;
        l.Modus = 9;
        l.MitMeldungen = f.mitMeldungen;
        l.Rechne();
        // Must be fatal, because the checks below read shown[0].
        ASSERT_EQ(s.msg.shown.size(), f.boxen);
        if (f.boxen == 0) continue;
        EXPECT_EQ(s.msg.shown[0].text, "T ist kleiner als Tripelpunkt-Temperatur");
        EXPECT_EQ(s.msg.shown[0].title, "WARNUNG");
        EXPECT_EQ(s.msg.shown[0].style, platform::vbExclamation);
    }
}

TEST_F(BehaelterTest, GlobalTwoPhaseVesselSplitsVolumeMassAndAmount) {
    const auto [rhoL, rhoV] = SattDichten(400);
    // Mixes the saturated densities by volume: 60 % vapour and 40 % liquid. Of the 2 m^3, about
    // 1.2 is vapour and 0.8 liquid, so phi comes out near 60 and the level near 40.
    const float V = 2, m = static_cast<float>(V * (0.6 * rhoV + 0.4 * rhoL));
    const Lauf l = Behaelter(9, 400, m, V);
    const std::string& b = l.Bericht();

    // The three fractions start in column 50, the vapour column in column 56.
    const std::vector<std::string> z = Zeilen(b);
    ASSERT_GE(z.size(), 7u);
    EXPECT_EQ(z[0].substr(0, 49), EtaLabel);
    EXPECT_EQ(z[1].substr(0, 49), PhiLabel);
    EXPECT_EQ(z[2].substr(0, 49), YLabel);
    EXPECT_EQ(z[3], "");
    EXPECT_EQ(z[6].rfind("Stoffmenge               n/kmol =  ", 0), 0u);
    // The label has 23 leading blanks and the pattern 22, so a match in the first line begins at
    // index 1. The trailing 0 demands a fraction below one.
    EXPECT_EQ(b.find(std::string(22, ' ') + "Verdampfungsgrad eta(V) = 0"), 1u) << "only the split's line";

    const double eta = ZahlNach(b, EtaLabel);
    const double y = ZahlNach(b, YLabel);
    const double phi = ZahlNach(b, PhiLabel);
    // For a pure substance the mass fraction and the mole fraction are the same number, so y is
    // eta in percent. The vapour is the lighter phase, so its volume share must be larger.
    EXPECT_NEAR(y, 100 * eta, 1e-4);
    EXPECT_GT(phi, y);
    const auto [VL, VV] = Spaltenwerte(b, VolumenLabel);
    EXPECT_NEAR(VL + VV, V, 1e-5);
    EXPECT_NEAR(phi, 100 * VV / V, 1e-3);
    const auto [mL, mV] = Spaltenwerte(b, MasseLabel);
    EXPECT_NEAR(mL + mV, m, 1e-4);
    EXPECT_NEAR(mV / m, eta, 1e-5);
    EXPECT_NEAR(l.Fuellstand, (V - VV) * 100 / V, 1e-4);

    double q = 0, ao = 0, au = 0;
    int f = 0;
    // Exact equality is intended: GLOBAL has to report the very value that the equation of state
    // yields at this temperature.
    EXPECT_EQ(l.p, pLV_CEOS(400, q, ao, au, f));
    EXPECT_EQ(l.Ansicht().txtco2.Text, " Dampfdruck p/kPa = " + Format(l.p, "####0.000"));
    EXPECT_NE(b.find("globale Funktionen"), std::string::npos);
    EXPECT_EQ(Rechenergebnis.Ergebnis[0].Phase, "V+L");
    EXPECT_EQ(l.Status, "");
    EXPECT_EQ(ErgebnisWerte[0], 400);
}

TEST_F(BehaelterTest, PartialTwoPhaseVesselTakesTheVapourPressureEquation) {
    // Cleared first, so that the 350 K found after the run can only have been set by the run
    // itself.
    Modell.RefPunkt = {};
    const float V = 1, m = 150;
    const Lauf l = Behaelter(10, 400, m, V, 999);
    const std::string& b = l.Bericht();
    int f = 0;
    const double pLV = pLV_Gleichung(400, 5, false, f);
    EXPECT_EQ(l.p, pLV);
    double q = 0, ao = 0, au = 0;
    // Guards the check above: if both pressures nearly agreed, it could not tell which of them the
    // run had used. August gives about 469 kPa here.
    EXPECT_GT(std::fabs(pLV - pLV_CEOS(400, q, ao, au, f)), 1) << "not the equation of state's";
    EXPECT_TRUE(l.LPhase && l.VPhase);
    EXPECT_EQ(Rechenergebnis.Ergebnis[0].Phase, "V+L");
    EXPECT_EQ(Modell.RefPunkt.T, 350) << "the Benson reference point is computed anew";

    const double eta = ZahlNach(b, EtaLabel);
    const double y = ZahlNach(b, YLabel);
    const double phi = ZahlNach(b, PhiLabel);
    EXPECT_GT(eta, 0);
    EXPECT_LT(eta, 1);
    EXPECT_NEAR(y, 100 * eta, 1e-4);
    EXPECT_LT(y, phi);
    const auto [VL, VV] = Spaltenwerte(b, VolumenLabel);
    EXPECT_NEAR(l.Fuellstand, (V - VV) * 100 / V, 1e-4);
    EXPECT_EQ(l.Ansicht().txtco2.Text, " Dampfdruck p/kPa = " + Format(pLV, "####0.000"));
    EXPECT_EQ(l.Status, "");
}

TEST_F(BehaelterTest, PartialVesselFullOfLiquidHasNoPressure) {
    // 700 kg in 1 m^3 is denser than the saturated liquid, so no room is left for vapour. PARTIAL
    // has no pressure for such a compressed liquid and reports 0 with the status "ERROR2".
    const Lauf l = Behaelter(10, 400, 700, 1, 999);
    EXPECT_EQ(l.Status, "ERROR2");
    EXPECT_EQ(l.Fuellstand, 100);
    EXPECT_EQ(l.p, 0) << "not the caller's pressure";
    EXPECT_EQ(l.Ansicht().txtco2.Text, " Systemdruck p/kPa =  (Fehler)");
    EXPECT_TRUE(l.LPhase);
    EXPECT_FALSE(l.VPhase);
    const std::string& b = l.Bericht();
    EXPECT_EQ(ZeileMit(b, EtaLabel), EtaLabel + "0.0");
    EXPECT_EQ(ZeileMit(b, PhiLabel), PhiLabel + "0.0 %");
    EXPECT_EQ(ZeileMit(b, YLabel), YLabel + " 0 %");
    const auto [VL, VV] = Spaltenwerte(b, VolumenLabel);
    EXPECT_EQ(VL, 1);
    EXPECT_EQ(VV, 0);
    EXPECT_EQ(Spaltenwerte(b, MasseLabel).first, 700);
    EXPECT_EQ(Rechenergebnis.Ergebnis[0].Phase, " L ");
    // The density reported is the vessel's own, 700 kg / 1 m^3, not the saturated one.
    EXPECT_EQ(Rechenergebnis.Ergebnis[0].rhoLBer, 700);
}

TEST_F(BehaelterTest, PartialVesselWithoutLiquidDensitySplitsNothing) {
    // The database density of a substance without a density record is 0.
    Modell.PartialBenson = false;
    // Emptying the record also clears its critical temperature, so that is put back to 500.
    AktStoff.rhoLGl = {};
    AktStoff.rhoLGl.Tkrit = 500;
    const Lauf l = Behaelter(10, 400, 150, 1, 999);
    const std::string& b = l.Bericht();
    EXPECT_EQ(b.find("Verdampfungsgrad"), std::string::npos);
    EXPECT_NE(b.find(Kopf + ", keine Flüssigkeitsdichte rho(L) berechenbar\r\n"), std::string::npos);
    EXPECT_EQ(l.Ansicht().Liste.Farbe, FarbeDunkelrot);
    // With a liquid density of 0, any filling would look denser than the liquid. The empty status
    // shows that this was not taken for a full vessel.
    EXPECT_EQ(l.Status, "") << "not declared full of liquid";
    EXPECT_EQ(l.Fuellstand, 50);
    EXPECT_FALSE(l.LPhase);
    EXPECT_FALSE(l.VPhase);
    EXPECT_EQ(l.p, 999);
    EXPECT_EQ(l.Ergebnis.Ausgang, CalcBatchAusgang::Meldung);
    EXPECT_EQ(Rechenergebnis.Ergebnis[0].Phase, "   ");
}

// The vapour-pressure equation's p(LV) above the cubic's own, beyond its vapour
// spinodal: one liquid root and no saturated vapour. A liquid density below the
// vapour's is no equilibrium either. Nothing is split, nothing written: the
// message, the caller's pressure, no "ERROR2".
TEST_F(BehaelterTest, PartialVesselWithoutASaturatedVapourSplitsNothing) {
    double q = 0, ao = 0, au = 0;
    int f = 0;
    // The cubic's own pressure is needed first, because the first case places the August pressure
    // 3 % above it.
    const double pKubisch490 = pLV_CEOS(490, q, ao, au, f);
    ASSERT_EQ(f, 0);
    const std::string keinDampf = Kopf + ", keine Dampfdichte rho(V) berechenbar\r\n";
    const std::string verkehrt = Kopf + ", Flüssigkeitsdichte rho(L) nicht über Dampfdichte rho(V)\r\n";
    struct Fall {
        float T;
        double pLV;     // the August equation through it and the critical point
        float m;        // kg in 1 m^3
        float rhoLGl;   // a database liquid density (0: Benson)
        std::string meldung;
    };
    for (const Fall& fall : {Fall{490, 1.03 * pKubisch490, 100, 0, keinDampf}, Fall{400, 2000, 150, 0, keinDampf},
                             Fall{400, 2000, 300, 0, keinDampf}, Fall{400, 3000, 150, 0, keinDampf},
                             Fall{400, 3000, 300, 0, keinDampf},
                             // Below the cubic's p(LV): a vapour root, but the database liquid is lighter.
                             Fall{400, 800, 10, 5, verkehrt}}) {
        SCOPED_TRACE(testing::Message() << fall.T << " K, " << fall.pLV << " kPa, " << fall.m << " kg");
        // Refits August so that it passes through the case's pressure at T and still meets 4000
        // kPa at 500 K. For 2000 kPa at 400 K, B = ln 2 / (0.002 - 0.0025), about -1386, and A is
        // about 11.07.
        const double B = (std::log(4000.0) - std::log(fall.pLV)) / (1.0 / 500 - 1.0 / fall.T);
        AktStoff.ParAUG = {static_cast<float>(std::log(4000.0) - B / 500), static_cast<float>(B)};
        // A database density of 0 selects Benson. The last case turns Benson off and, with the
        // slope at zero, gets a flat 5 kg/m^3.
        Modell.PartialBenson = fall.rhoLGl == 0;
        AktStoff.rhoLGl.Par[1] = fall.rhoLGl;
        AktStoff.rhoLGl.Par[2] = 0;
        platform::ScriptedServices s;
        const Lauf l = Behaelter(10, fall.T, fall.m, 1, 999);
        for (const auto& box : s.msg.shown) EXPECT_NE(box.title, "WARNUNG") << box.text;
        const std::string& b = l.Bericht();
        EXPECT_NE(b.find(fall.meldung), std::string::npos) << b;
        EXPECT_EQ(b.find("Verdampfungsgrad"), std::string::npos);
        EXPECT_EQ(l.Ergebnis.Ausgang, CalcBatchAusgang::Meldung);
        EXPECT_EQ(l.Ansicht().Liste.Farbe, FarbeDunkelrot);
        EXPECT_EQ(l.Status, "") << "not declared full of liquid";
        EXPECT_EQ(l.p, 999) << "no pressure written";
        EXPECT_EQ(l.Fuellstand, 50);
        EXPECT_EQ(Rechenergebnis.Ergebnis[0].Phase, "   ");
    }
}

// PARTIAL with a vapour-only model, the vessel's mean density between the
// saturated densities: its virial pressure lies above p(LV), and the vapour
// is the model's at p(LV), v = R T / p(LV) + B. The split is the lever rule
// between it and the correlation's liquid; the level is the liquid's volume.
TEST_F(BehaelterTest, PartialVesselWithAVapourOnlyModelSplitsAtTheSaturatedVapour) {
    Modell.PartialBenson = false;
    const double T = 400, M = test::TestM;
    const double pLV = std::exp(AktStoff.ParAUG.A + AktStoff.ParAUG.B / T);
    const double rhoL = 600 - 1.2 * (T - 350);  // the database's density: one point and a slope
    struct Fall {
        const char* name;
        int eos;
        double B;  // m^3/kmol at T
    };
    for (const Fall& f : {Fall{"ideal gas", 0, 0}, Fall{"virial by hand", 10, 0.1 - 300 / T}}) {
        // Molar mass over v = R T / p(LV) + B. For the virial case B = 0.1 - 300 / 400 = -0.65
        // m^3/kmol, which makes the vapour denser than the ideal gas.
        const double rhoV = M / (R * T / pLV + f.B);
        for (const float m : {20.0f, 100.0f, 400.0f}) {
            SCOPED_TRACE(testing::Message() << f.name << ", " << m << " kg in 1 m^3");
            test::SetzeTestStoff(f.eos);
            if (f.eos == 10) {
                // B = b0 - b1 / T^b2
                Eos.EOSPar[1][0] = 0.1;
                Eos.EOSPar[1][1] = 300;
                Eos.EOSPar[1][2] = 1;
            }
            // Both bounds are needed: outside them the vessel holds a single phase and the lever
            // rule below does not apply.
            ASSERT_GT(m, rhoV);
            ASSERT_LT(m, rhoL);
            const Lauf l = Behaelter(10, static_cast<float>(T), m, 1, 999);
            const std::string& b = l.Bericht();
            // The lever rule works on specific volumes. As V is 1 m^3, the mean specific volume is
            // simply 1 / m.
            const double eta = (1 / m - 1 / rhoL) / (1 / rhoV - 1 / rhoL);
            EXPECT_NEAR(ZahlNach(b, EtaLabel), eta, 1e-5 * eta) << b;
            // Liquid mass over liquid density; in a vessel of 1 m^3 this is also the filled
            // fraction.
            const double VL = (1 - eta) * m / rhoL;
            EXPECT_NEAR(l.Fuellstand, 100 * VL, 1e-4 * 100 * VL);
            EXPECT_NEAR(l.p, pLV, 1e-5 * pLV);
            EXPECT_TRUE(l.LPhase && l.VPhase);
            EXPECT_EQ(l.Status, "");
            EXPECT_EQ(Rechenergebnis.Ergebnis[0].Phase, "V+L");
        }
    }
}

TEST_F(BehaelterTest, AVapourOnlyModelWithoutPressureSplitsNothing) {
    // The hand-input coefficient B = 1 m^3/kmol; m/V = 50 kg/m^3 gives v = B.
    for (int modus : {9, 10}) {
        SCOPED_TRACE(modus);
        platform::ScriptedServices s;
        test::SetzeTestStoff(10);
        // With the other two coefficients at 0, B is 1 at any temperature. At v = 1 the term R T /
        // p = v - B would have to be 0, which no finite pressure satisfies.
        Eos.EOSPar[1][0] = 1;
        Eos.EOSPar[1][1] = 0;
        Eos.EOSPar[1][2] = 0;
        const Lauf l = Behaelter(modus, 400, 50, 1, 999);
        EXPECT_TRUE(s.msg.shown.empty()) << s.msg.shown[0].text;
        EXPECT_EQ(l.Ergebnis.Ausgang, CalcBatchAusgang::Meldung);
        // Compared as a whole: the message is the entire report, without a split or a column table
        // before or after it.
        EXPECT_EQ(l.Bericht(), Kopf + ", keine p-Lösung (v < b)\r\n");
        EXPECT_EQ(l.Ansicht().txtco2.Text, " p = ");
        EXPECT_EQ(l.Status, "");
        EXPECT_EQ(l.p, 999);
    }
}

// Vessels that hold one phase, where eta, phi and y take their end values and the printed text can
// be compared exactly. The liquid case is 2 % denser than saturated liquid, the vapour case half
// as dense as saturated vapour.
TEST_F(BehaelterTest, GlobalOneFluidVessels) {
    const auto [rhoL, rhoV] = SattDichten(400);
    struct Fall {
        const char* name;
        float T;
        double rho;
        std::string eta, phi, y;
        float fuellstand;
        std::string phase;
    };
    for (const Fall& f : {
             Fall{"liquid only", 400, 1.02 * rhoL, "0.0", "0.0 %", " 0 %", 100, " L "},
             Fall{"vapour only", 400, 0.5 * rhoV, "1.0", "100.0 %", " 100 %", 0, " V "},
             // Above Tc the split sees a vapour; the new solution marks the one fluid in both columns.
             Fall{"supercritical", 550, 100, "1.0", "100.0 %", " 100 %", 0, "V+L"},
             // At Tc itself too, also denser than the critical fluid (above pc).
             Fall{"at Tc", 500, 300, "1.0", "100.0 %", " 100 %", 0, "V+L"},
         }) {
        SCOPED_TRACE(f.name);
        // With V = 1 the mass in kg equals the density wanted.
        const Lauf l = Behaelter(9, f.T, static_cast<float>(f.rho), 1);
        const std::string& b = l.Bericht();
        EXPECT_EQ(ZeileMit(b, EtaLabel), EtaLabel + f.eta);
        EXPECT_EQ(ZeileMit(b, PhiLabel), PhiLabel + f.phi);
        EXPECT_EQ(ZeileMit(b, YLabel), YLabel + f.y);
        EXPECT_EQ(l.Fuellstand, f.fuellstand);
        // The liquid case also has a level of 100, yet GLOBAL solves its equation of state for a
        // pressure there, so the status stays empty.
        EXPECT_EQ(l.Status, "") << "no ERROR2 in the GLOBAL concept";
        EXPECT_EQ(Rechenergebnis.Ergebnis[0].Phase, f.phase);
        // A single phase has a system pressure; the label "Dampfdruck" belongs to the two-phase
        // vessels.
        EXPECT_EQ(l.Ansicht().txtco2.Text.rfind(" Systemdruck p/kPa = ", 0), 0u);
    }
}

}  // namespace
