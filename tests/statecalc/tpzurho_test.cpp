/*
 * Calculates the densities for a given T and p with situation 3 and, in one test, goes back from a
 * density to the pressure with situations 1 and 2. A test sets the model globals and the data
 * point first, then runs Situation, which reads them. The outcome is spread over the returned
 * Lauf, the vector ErgebnisWerte with the molar volumes of vapour (9) and liquid (19), and the
 * first record of Rechenergebnis. The last two are overwritten by each run, so a value needed
 * later is copied before the next one.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "calcsetup/eingabe.h"
#include "core/dichte.h"
#include "core/eos.h"
#include "core/numtext.h"
#include "core/state.h"
#include "platform/scripted.h"
#include "statecalc/calcbatch.h"
#include "tests/statecalc/rechnung.h"
#include "tests/statecalc/zustaende.h"

using namespace qirv;
using test::Lauf;

namespace {

const std::string Kopf = std::string(25, ' ') + "Meldung von Sub CalcBatch:";

// Clears the whole data point before filling it, so nothing from an earlier call remains. A
// quantity left at 0 counts as not given.
void Punkt(double T, double p, float rhoV = 0, float rhoL = 0) {
    Daten.Datenpunkt[0] = {};
    Daten.Datenpunkt[0].T = T;
    Daten.Datenpunkt[0].p = p;
    Daten.Datenpunkt[0].rhoV = rhoV;
    Daten.Datenpunkt[0].rhoL = rhoL;
}

Lauf Situation(int modus) {
    Lauf l;
    l.Modus = modus;
    l.Rechne();
    return l;
}

class TpZuRhoTest : public ::testing::Test {
protected:
    void SetUp() override { test::SetzeTestStoff(); }
    // A liquid-density correlation and a reference state in the liquid, as the
    // partial models of a declared equilibrium take them.
    static void FluessigkeitDerTeilmodelle() {
        // The linear database density is 600 - 1.2 * (T - 350), which gives 540 kg/m^3 at 400 K.
        // The Benson way uses the critical density and the reference point instead.
        AktStoff.rhokrit = 160;
        AktStoff.rhoLGl.Par[1] = 600;
        AktStoff.rhoLGl.Par[2] = -1.2f;
        AktStoff.rhoLGl.Par[3] = 350;
        Modell.RefPunkt = {350, 101.325f, 600, 3.6f};
    }
    platform::ScriptedServices svc;
};

TEST_F(TpZuRhoTest, NearTheCriticalPointTheCriticalDataComeFirst) {
    struct Fall {
        double dT, dp;
        bool gezeigt;
        bool mitVolumen;
    };
    // The rows enclose the window around the critical point: 0.049 K off is inside and 0.05 K is
    // outside, 0.019 kPa off is inside and 0.0201 kPa is outside. The last row lies inside but has
    // no critical volume, so just the lines for T and p are expected.
    for (const Fall& f : {Fall{0, 0, true, true}, Fall{0.04, 0.01, true, true}, Fall{-0.049, -0.019, true, true},
                          Fall{0.05, 0, false, true}, Fall{-0.05, 0, false, true}, Fall{0, 0.0201, false, true},
                          Fall{0.01, 0.01, true, false}}) {
        SCOPED_TRACE(testing::Message() << f.dT << " K, " << f.dp << " kPa, volume " << f.mitVolumen);
        test::SetzeTestStoff();
        if (!f.mitVolumen) Eos.vkritCalc = 0;
        // Read after the possible reset to 0, so it is the value the calculation will see. The
        // lines that divide by it are built only when it is present.
        const double vk = Eos.vkritCalc;
        Punkt(500 + f.dT, 4000 + f.dp);
        const std::string b = Situation(3).Bericht();
        std::string zeilen = "kritischer Punkt!\r\n T(cr) = 500.00 K\r\n p(cr) = 4000.00 kPa\r\n";
        if (f.mitVolumen)
            zeilen += "rho(cr) = " + Format(50 / vk, "####.0") + " kg/m^3\r\n  v(cr) = " +
                      FormatAllgemein(static_cast<float>(vk), '.') + " m^3/kmol\r\n";
        if (f.gezeigt)
            EXPECT_EQ(b.substr(0, zeilen.size()), zeilen);
        else
            EXPECT_EQ(b.find("kritisch"), std::string::npos);
    }
}

TEST_F(TpZuRhoTest, ADeclaredEquilibriumTakesTheLiquidFromThePartialModels) {
    FluessigkeitDerTeilmodelle();
    Eingabe.VorgabeGleichgewicht = true;
    struct Fall {
        const char* name;
        bool refDefiniert;
        bool benson;
        std::string zeile;
    };
    for (const Fall& f : {Fall{"Benson", true, true, std::string(12, ' ') + "nach BENSON-Methode:\r\n"},
                          Fall{"database", true, false, std::string(12, ' ') + "nach Datenbankgleichung rho(T):\r\n"},
                          Fall{"no reference point", false, true, ""}}) {
        SCOPED_TRACE(f.name);
        Modell.RefDefiniert = f.refDefiniert;
        Modell.PartialBenson = f.benson;
        Punkt(400, 500);  // a vapour below the saturation pressure of the cubic
        const Lauf l = Situation(3);
        const std::string& b = l.Bericht();
        // Whatever stands before the first density line is the source line, and it must be empty
        // when the partial models were not used.
        EXPECT_EQ(b.substr(0, b.find("Dichte")), f.zeile);
        const ErgebnisSatz& satz = Rechenergebnis.Ergebnis[0];
        const double rhoV = 50 / (ErgebnisWerte[9]);
        EXPECT_NEAR(satz.rhoVBer, rhoV, 1e-4);
        // Without a reference point the declaration has no effect, and the state stays the vapour
        // that the equation solved.
        if (!f.refDefiniert) {
            EXPECT_EQ(satz.Phase, " V ");
            EXPECT_FALSE(l.LPhase);
            continue;
        }
        const auto& r = Modell.RefPunkt;
        // Benson starts from the vapour density just solved, so the expected value needs rhoV from
        // this run. The database value depends on T alone: 600 - 1.2 * 50 = 540.
        const double rhoL = f.benson ? rhoL_MathiasCailletet(400, 500, 160, rhoV, r.T, r.pLV, r.rhoV, r.rhoL) : 540;
        EXPECT_EQ(satz.Phase, "V+L");
        EXPECT_TRUE(l.LPhase && l.VPhase);
        EXPECT_NEAR(satz.rhoLBer, rhoL, 1e-3);
        EXPECT_NEAR(ErgebnisWerte[19], 50 / rhoL, 1e-7);
        // The phases come from two different models, and no heat of vaporisation is formed between
        // them.
        EXPECT_EQ(satz.dhLVBer, 0);
    }
}

TEST_F(TpZuRhoTest, ADeclaredEquilibriumWithoutLiquidDensityStaysAsSolved) {
    Modell.RefDefiniert = true;
    Modell.PartialBenson = false;
    AktStoff.rhoLGl = {};  // no database density: 0
    Eingabe.VorgabeGleichgewicht = true;
    Punkt(400, 500);
    const Lauf l = Situation(3);
    EXPECT_EQ(l.Bericht().substr(0, l.Bericht().find("Dichte")),
              Kopf + ", keine Flüssigkeitsdichte rho(L) berechenbar\r\n");
    EXPECT_TRUE(l.VPhase);
    EXPECT_FALSE(l.LPhase) << "no V+L with a liquid density of 0";
    EXPECT_EQ(l.Ergebnis.Ausgang, CalcBatchAusgang::Meldung);
    // The vapour flag stays set, yet the record gets no phase, because the run ended with a
    // message.
    EXPECT_EQ(Rechenergebnis.Ergebnis[0].Phase, "   ");
}

// A liquid without a vapour root: the declared equilibrium has no vapour
// density to start from, and the liquid stays as the equation solved it, as
// without the declaration.
TEST_F(TpZuRhoTest, ADeclaredEquilibriumWithoutVapourRootStaysLiquid) {
    FluessigkeitDerTeilmodelle();
    Modell.RefDefiniert = true;
    for (bool benson : {true, false}) {
        SCOPED_TRACE(benson ? "Benson" : "database");
        Modell.PartialBenson = benson;
        Punkt(400, 2000);
        Eingabe.VorgabeGleichgewicht = false;
        // The run without the declaration supplies the expected report, so the two are compared in
        // full and not by a few chosen lines.
        const std::string ohne = Situation(3).Bericht();
        Eingabe.VorgabeGleichgewicht = true;
        const Lauf l = Situation(3);
        ASSERT_TRUE(svc.msg.shown.empty()) << svc.msg.shown[0].title << ": " << svc.msg.shown[0].text;
        EXPECT_EQ(l.Ergebnis.Ausgang, CalcBatchAusgang::Normal);
        EXPECT_EQ(l.Bericht(), ohne);
        EXPECT_EQ(Rechenergebnis.Ergebnis[0].Phase, " L ");
        EXPECT_TRUE(l.LPhase);
        EXPECT_FALSE(l.VPhase);
        EXPECT_EQ(ErgebnisWerte[9], 0) << "no vapour volume";
        int fehler = 0;
        // Putting the liquid volume back into the equation of state must return 2000 kPa to within
        // 0.002 kPa, which proves it a root without repeating the solver.
        EXPECT_NEAR(p_EOS(400, ErgebnisWerte[19], fehler), 2000, 1e-6 * 2000) << "the liquid root";
        EXPECT_NEAR(Rechenergebnis.Ergebnis[0].rhoLBer, 50 / ErgebnisWerte[19], 1e-3);
    }
}

TEST_F(TpZuRhoTest, TheDensityGivesThePressureBack) {
    struct Fall {
        const char* name;
        double T, p;
        int modus;  // the way back: 1 from the vapour, 2 from the liquid density
        std::string phase;
    };
    for (const Fall& f : {Fall{"vapour", 400, 500, 1, " V "}, Fall{"liquid", 400, 2000, 2, " L "},
                          Fall{"supercritical", 550, 5000, 1, "V+L"}}) {
        SCOPED_TRACE(f.name);
        Punkt(f.T, f.p);
        const Lauf hin = Situation(3);
        EXPECT_EQ(Rechenergebnis.Ergebnis[0].Phase, f.phase);
        EXPECT_EQ(hin.Ansicht().par1.Text, "T = " + Format(f.T, "###0.000 K"));
        EXPECT_EQ(hin.Ansicht().par2.Text, "p = " + Format(f.p, "####0.000 kPa"));
        const double v = f.modus == 1 ? ErgebnisWerte[9] : ErgebnisWerte[19];
        // The data point holds densities as float, so the way back starts from a rounded value. In
        // a liquid a small change of density moves the pressure strongly, hence the wider
        // tolerance of 1e-4 on p.
        const float rho = static_cast<float>(50 / v);
        Punkt(f.T, 0, f.modus == 1 ? rho : 0, f.modus == 2 ? rho : 0);
        const Lauf zurueck = Situation(f.modus);
        EXPECT_NEAR(zurueck.p, f.p, 1e-4 * f.p);
        EXPECT_EQ(Rechenergebnis.Ergebnis[0].Phase, f.phase);
    }
}

TEST_F(TpZuRhoTest, AVapourOnlyModelShowsItsVirialCoefficient) {
    // SetzeTestStoff marks types from 10 upwards as valid for the vapour phase alone, which leads
    // to the note and the virial coefficient checked here.
    test::SetzeTestStoff(16);
    Punkt(400, 500);
    const Lauf l = Situation(3);
    EXPECT_EQ(l.Ansicht().txtco2.Text,
              " Virialkoeff. B = " + FormatAllgemein(static_cast<float>(Eos.VirialB), '.') + "  m^3/kmol");
    EXPECT_EQ(l.Ansicht().co1.Text, "EOS nur für die V-Phase anwendbar!");
    EXPECT_EQ(Rechenergebnis.Ergebnis[0].Phase, " V ");
    // Checks just that the volume fits the program's own B. The formula below checks B itself.
    EXPECT_NEAR(ErgebnisWerte[9], 8.31451 * 400 / 500 + Eos.VirialB, 1e-12);
    // Pitzer-Curl written out at Tr = 0.8, omega = 0.2: the vapour density of the report.
    const double Tr = 0.8;
    const double B0 = 0.1445 - 0.33 / Tr - 0.1385 / std::pow(Tr, 2) - 0.0121 / std::pow(Tr, 3);
    const double B1 = 0.073 + 0.46 / Tr - 0.5 / std::pow(Tr, 2) - 0.097 / std::pow(Tr, 3) - 0.0073 / std::pow(Tr, 8);
    // B0 is about -0.508 and B1 about -0.366, so B is -0.581 * 1.039 = -0.604 m^3/kmol. With R T /
    // p = 6.652 the volume is 6.047 m^3/kmol and the density about 8.27 kg/m^3.
    const double rho = 50 / (8.31451 * 400 / 500 + (B0 + 0.2 * B1) * 8.31451 * 500 / 4000);
    EXPECT_NEAR(test::ZahlNach(l.Bericht(), "Dichte           rho/ (kg/m^3)  = "), rho, 1e-6 * rho);
}

TEST_F(TpZuRhoTest, MissingInputsAndAFailedSolution) {
    struct Fall {
        const char* name;
        double T, p;
        AnsichtText par1;
        std::string bericht;
    };
    const std::string nochT = "T = 400.000 K";
    for (const Fall& f : {
             // The first two rows are refused before any solving and leave the report empty. The
             // third has both inputs, so its temperature is shown in black, and the failure
             // appears as a message line instead.
             Fall{"no T", 0, 500, {"kein T in diesem Datenpunkt", FarbeDunkelrot}, ""},
             Fall{"no p", 400, 0, {"kein p in diesem Datenpunkt", FarbeDunkelrot}, ""},
             Fall{"no solution", 400, 1e30, {nochT, FarbeSchwarz}, Kopf + " (EWahr)\r\n"},
         }) {
        SCOPED_TRACE(f.name);
        Punkt(f.T, f.p);
        const Lauf l = Situation(3);
        EXPECT_EQ(l.Ansicht().par1, f.par1);
        EXPECT_EQ(l.Bericht(), f.bericht);
        EXPECT_EQ(l.Ergebnis.Ausgang, CalcBatchAusgang::Meldung);
        EXPECT_EQ(Rechenergebnis.Ergebnis[0].Phase, "   ");
        EXPECT_EQ(l.Ansicht().co1.Text.find("V-Lösung"), std::string::npos);
    }
}

}  // namespace
