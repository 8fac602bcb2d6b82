// Situations 4 (T to p(LV)) and 5 (p to T(LV)) on the real core.
#include <gtest/gtest.h>

#include <cmath>

#include "core/dampfdruck.h"
#include "core/eos.h"
#include "core/modellnamen.h"
#include "core/numtext.h"
#include "core/saettigung.h"
#include "core/state.h"
#include "core/trim.h"
#include "core/virial.h"
#include "platform/scripted.h"
#include "session/programm.h"
#include "statecalc/calcbatch.h"
#include "tests/statecalc/korrelationen.h"
#include "tests/statecalc/rechnung.h"

using namespace qirv;
using test::AntoineP;
using test::Lauf;
using test::TestM;

namespace {

// Start of the message lines expected in the report. A test appends the ending it expects, such as
// " (EWahr)" or a bare line break, and the 25 blanks count because the texts are compared
// character by character.
const std::string Kopf = std::string(25, ' ') + "Meldung von Sub CalcBatch:";
const uint32_t Dunkelrot = platform::RGB(128, 0, 0);

// Substance, model, data point and results live in globals, so the static helpers below prepare
// state that the next Rechne reads. A returned Lauf holds the arguments, the report and the
// display, while ErgebnisWerte and Rechenergebnis are overwritten by the following run.
class SaettigungTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::SetzeTestStoff();
        // SetzeTestStoff writes neither the critical density nor the vapour-pressure parameters,
        // so both are added here. For the same reason they survive when a test calls
        // SetzeTestStoff again inside its loop.
        AktStoff.rhokrit = 170;
        test::SetzeAntoine(AktStoff.ParALP);
    }
    // Passes just the situation number and leaves the other arguments at the defaults of Lauf,
    // with p at 0. The calculation writes p and the phase flags back into the Lauf, which lets a
    // test read l.p afterwards.
    static Lauf Rechne(int modus) {
        Lauf l;
        l.Modus = modus;
        l.Rechne();
        return l;
    }
    // Switches to the partial models and picks the source of the saturation value: 0 takes it from
    // the data point, 1 from the Antoine equation, 4 from the Wagner equation. The liquid model
    // and the reference point are left to the test.
    static void Partial(int pLVTyp) {
        Modell.GlobalBerechnung = false;
        Modell.pLVTyp = pLVTyp;
    }
    // The Benson reference point at 350 K.
    static void Referenzpunkt() {
        // In order the temperature in K, p(LV) in kPa, the liquid density and the vapour density
        // in kg/m^3.
        Modell.RefPunkt = {350, 250, 700, 5};
        Modell.RefDefiniert = true;
    }
    // An equation of state without constants: both saturation searches fail.
    static void OhneKonstanten() {
        // Has to run after SetzeTestStoff, because CalcEOSKonstanten is called there and would
        // fill the table again.
        for (auto& zeile : Eos.EOSPar)
            for (double& x : zeile) x = 0;
    }
    platform::ScriptedServices svc;
};

// Saturation pressure of the cubic for the constants now in Eos, as the expected value beside the
// program's own result. EXPECT_EQ does not stop the test, so after a failed search the value is
// still returned and the failure is reported with it.
double PLVKubisch(double T) {
    double q = 0, a = 0, b = 0;
    int f = 0;
    const double p = pLV_CEOS(T, q, a, b, f);
    EXPECT_EQ(f, 0);
    return p;
}

// GLOBAL with the cubic: situation 4 finds p(LV) at T, situation 5 finds T back at it.
TEST_F(SaettigungTest, GlobalRoundTripGivesTheTemperatureBack) {
    Einheit.EnergieBasis = 3;  // kJ/kg in the columns, kJ/kmol in the record
    const std::string eos = Trim(ModellName(EOSNamen, 6));
    // Above 0.02 pc, where the saturation temperature search converges to its end.
    for (double T : {360.0, 400.0, 440.0}) {
        SCOPED_TRACE(T);
        // The pressure of the point is 0, so the p(LV) found below cannot have been read from the
        // input.
        test::SetzePunkt(T, 0);
        const Lauf hin = Rechne(4);
        ASSERT_EQ(hin.Ergebnis.Ausgang, CalcBatchAusgang::Normal) << hin.Bericht();
        // Places in ErgebnisWerte used throughout these tests: 0 is T, 1 is p, 9 the vapour and 19
        // the liquid molar volume, 29 the heat of vaporisation and 30 that heat divided by T. The
        // pressure is copied because it becomes the input of the way back.
        const double pLV = ErgebnisWerte[1];
        EXPECT_NEAR(pLV, PLVKubisch(T), 1e-9 * pLV);
        EXPECT_EQ(hin.p, pLV);
        // With three roots in ascending order the first belongs to the liquid and the last to the
        // vapour. The middle one has no physical meaning and is skipped.
        const double vL = Eos.vLoesung[0], vV = Eos.vLoesung[2];
        EXPECT_EQ(hin.Ansicht().par1, (AnsichtText{"T = " + Format(T, "###0.000 K"), FarbeSchwarz}));
        EXPECT_EQ(hin.Ansicht().co1.Text, "p(LV) aus " + eos);
        EXPECT_EQ(hin.Ansicht().txtco2.Text, " p(LV) = " + Format(pLV, "####0.000") + " kPa");
        const std::string kopf = std::string(12, ' ') + "aus kubischer EOS:\r\nDichte";
        EXPECT_EQ(hin.Bericht().substr(0, kopf.size()), kopf);

        const ErgebnisSatz& satz = Rechenergebnis.Ergebnis[0];
        EXPECT_EQ(satz.Phase, "V+L");
        EXPECT_EQ(satz.pBer, static_cast<float>(pLV));
        EXPECT_FLOAT_EQ(satz.rhoLBer, TestM / static_cast<float>(vL));
        EXPECT_FLOAT_EQ(satz.rhoVBer, TestM / static_cast<float>(vV));
        EXPECT_GT(satz.dhLVBer, 1000);
        EXPECT_EQ(satz.dhLVBer, std::round(satz.dhLVBer)) << "a whole number of kJ/kmol";
        // The record is molar and the column is per mass, so the molar mass of 50 lies between
        // them: 20000 kJ/kmol would stand as 400 kJ/kg, and at 400 K the next column would hold 1
        // kJ/(kg K).
        EXPECT_DOUBLE_EQ(ErgebnisWerte[29], satz.dhLVBer / static_cast<double>(TestM));
        EXPECT_DOUBLE_EQ(ErgebnisWerte[30], ErgebnisWerte[29] / T);
        EXPECT_TRUE(hin.LPhase && hin.VPhase);
        EXPECT_EQ(CEOSDiagnoseDaten.T, static_cast<float>(T));
        EXPECT_EQ(CEOSDiagnoseDaten.AnzahlLoesungen, 3);
        EXPECT_TRUE(CEOSDiagnoseDaten.LPhase && CEOSDiagnoseDaten.VPhase);
        // The diagnosis counts its volumes from 1, unlike Eos.vLoesung: v[1] is the liquid root
        // and v[3] the vapour root.
        EXPECT_LT(CEOSDiagnoseDaten.v[1], CEOSDiagnoseDaten.v[3]);
        ASSERT_TRUE(hin.Ansicht().Diagnose.has_value());
        EXPECT_TRUE(hin.Ansicht().Diagnose->An);

        // Now the temperature is 0 and the pressure just found is the input, so T has to come out
        // of the search.
        test::SetzePunkt(0, pLV);
        const Lauf zurueck = Rechne(5);
        ASSERT_EQ(zurueck.Ergebnis.Ausgang, CalcBatchAusgang::Normal) << zurueck.Bericht();
        EXPECT_NEAR(ErgebnisWerte[0], T, 1e-4);
        EXPECT_NEAR(Rechenergebnis.Ergebnis[0].TBer, T, 1e-3);
        // The run of situation 4 just before had put p(LV) into this field, so the 0 also shows
        // that the record does not carry values over from one run to the next.
        EXPECT_EQ(Rechenergebnis.Ergebnis[0].pBer, 0) << "situation 5 leaves the calculated p alone";
        EXPECT_EQ(zurueck.Ansicht().par1.Text, "p = " + Format(pLV, "###0.000 kPa"));
        EXPECT_EQ(zurueck.Ansicht().co1.Text, "T(LV) aus " + eos) << "the model's name begins with CEOS";
        EXPECT_EQ(zurueck.Ansicht().txtco2.Text, " T(LV) = " + Format(ErgebnisWerte[0], "###0.000 K"));
        EXPECT_NEAR(Rechenergebnis.Ergebnis[0].dhLVBer, satz.dhLVBer, 2);
        EXPECT_DOUBLE_EQ(ErgebnisWerte[29], Rechenergebnis.Ergebnis[0].dhLVBer / static_cast<double>(TestM));
        EXPECT_DOUBLE_EQ(ErgebnisWerte[30], ErgebnisWerte[29] / ErgebnisWerte[0]);
        EXPECT_EQ(CEOSDiagnoseDaten.T, static_cast<float>(ErgebnisWerte[0]));
    }
}

// 4 and 5 refuse only above the critical point, 6 and 7 already at it.
TEST_F(SaettigungTest, CriticalLimitsOfTheFourSaturationSituations) {
    struct Fall {
        int modus;
        double T, p;
        std::string par1;  // "" when calculated
    };
    for (const Fall& f : {
             // The value a situation does not use is 0. The rows sit close to the limit on both
             // sides: situation 4 still calculates at exactly 500 K and refuses at 500.001 K,
             // while situation 6 refuses at 500 K and calculates at 499.9 K. The sign in the text,
             // > or >=, follows the same difference.
             Fall{4, 500, 0, ""},
             Fall{4, 500.001, 0, "T = 500.001 K > T(cr) !!!"},
             Fall{5, 0, 4000, ""},
             Fall{5, 0, 4000.5, "p = 4000.500 kPa > p(cr) !!!"},
             Fall{6, 500, 0, "T = 500.000 K >= T(cr) !!!"},
             Fall{6, 499.9, 0, ""},
             Fall{7, 0, 4000, "p = 4000.000 kPa >= p(cr) !!!"},
             Fall{7, 0, 3999, ""},
         }) {
        SCOPED_TRACE(testing::Message() << f.modus << " " << f.T << " " << f.p);
        Modell.HLVTyp = 7;
        test::SetzePunkt(f.T, f.p);
        // Removes the "V+L" that a calculated row leaves behind, so the check of the phase speaks
        // for the current row alone.
        Rechenergebnis.Ergebnis[0] = ErgebnisSatz{};
        const Lauf l = Rechne(f.modus);
        if (f.par1.empty()) {
            EXPECT_EQ(l.Ergebnis.Ausgang, CalcBatchAusgang::Normal) << l.Bericht();
            EXPECT_EQ(l.Ansicht().par1.Farbe, FarbeSchwarz);
            EXPECT_EQ(Rechenergebnis.Ergebnis[0].Phase, "V+L");
        } else {
            EXPECT_EQ(l.Ergebnis.Ausgang, CalcBatchAusgang::Meldung);
            EXPECT_EQ(l.Ansicht().par1, (AnsichtText{f.par1, Dunkelrot}));
            EXPECT_EQ(l.Bericht(), "") << "a refusal is no message line";
            EXPECT_EQ(Rechenergebnis.Ergebnis[0].Phase, "   ");
            EXPECT_EQ(ErgebnisWerte[29], 0);
        }
    }
}

// GLOBAL with the vapour-pressure equation: p(LV) or T(LV) without densities,
// the whole report dark red between rules of soft hyphens, no message.
TEST_F(SaettigungTest, GlobalWithTheVapourPressureEquationFramesItsNote) {
    // Under GLOBAL this switch chooses between the cubic (true) and the vapour-pressure equation
    // (false). With false, pLVTyp decides which equation is used, here Antoine.
    Modell.GlobalKonzept = false;
    Modell.pLVTyp = 1;
    struct Fall {
        int modus;
        double T, p;
        int rule;
        std::string note, txtco2;
        bool heat;
    };
    const double p400 = AntoineP(400);
    for (const Fall& f : {
             // The two situations differ in small things that the exact comparison holds fast: the
             // length of the rule, the exclamation mark in the note and the blank before the
             // result. The mask of situation 5 prints one decimal at least and two at most, so 400
             // would read 400.0.
             Fall{4, 400, 0, 74, "(Dichte-Berechnung nicht möglich mit Dampfdruckgleichung!)",
                  " p(LV) = " + Format(p400, "####0.000") + " kPa", true},
             Fall{5, 0, 795, 75, "(Dichte-Berechnung nicht möglich mit Dampfdruckgleichung)",
                  "T(LV) = " + Format(test::AntoineT(795), "###0.0# K"), false},
         }) {
        SCOPED_TRACE(f.modus);
        test::SetzePunkt(f.T, f.p);
        const Lauf l = Rechne(f.modus);
        const std::string linie = test::Weichstriche(f.rule) + "\r\n";
        const std::string rahmen = linie + std::string(10, ' ') + f.note + "\r\n" + linie;
        EXPECT_EQ(l.Bericht().substr(0, rahmen.size()), rahmen);
        // The blank after the word matters. The note itself contains "Dichte-Berechnung", and a
        // search without the blank would find that instead of a density line.
        EXPECT_EQ(l.Bericht().find("Dichte "), std::string::npos);
        EXPECT_EQ(l.Ergebnis.Ausgang, CalcBatchAusgang::Normal);
        EXPECT_EQ(l.Ansicht().Liste.Farbe, Dunkelrot);
        EXPECT_EQ(l.Ansicht().txtco2, (AnsichtText{f.txtco2, FarbeSchwarz}));
        const ErgebnisSatz& satz = Rechenergebnis.Ergebnis[0];
        EXPECT_EQ(satz.Phase, "V+L");
        // Densities are not negative, so a sum of 0 means that neither was set.
        EXPECT_EQ(satz.rhoLBer + satz.rhoVBer, 0);
        EXPECT_EQ(ErgebnisWerte[9] + ErgebnisWerte[19], 0);
        // Situation 4 adds a heat of vaporisation to the pressure of the equation, whereas
        // situation 5 gives T(LV) alone and leaves the column at 0.
        if (f.heat) {
            EXPECT_NEAR(ErgebnisWerte[1], p400, 1e-9 * p400);
            EXPECT_GT(ErgebnisWerte[29], 1000) << "the cubic's heat of vaporisation at the equation's p(LV)";
        } else {
            EXPECT_NEAR(ErgebnisWerte[0], test::AntoineT(795), 1e-6);
            EXPECT_EQ(ErgebnisWerte[29], 0);
        }
        EXPECT_FALSE(l.Ansicht().Diagnose->An);
    }
}

// p(LV) below 0.01 kPa in the general format of its 32-bit value, from 0.01 on
// through the mask: three decimals from the equation, two at most from the point.
TEST_F(SaettigungTest, SmallSaturationPressuresKeepTheirDigits) {
    struct Fall {
        int pLVTyp;
        float A;      // Antoine with B 0: p = 10^A
        double pPunkt;
        char sep;
        std::string vorn;
        bool allgemein;
        std::string erwartet;  // for the masked cases
    };
    for (const Fall& f : {
             // With B at 0 the exponent alone sets the pressure: 10^-2.30103 is about 0.005 kPa,
             // below the limit, and 10^-1.9999 is about 0.01000023 times 1000 / 1000 kPa, just
             // above it, which the mask prints as 0.010. The rows with pLVTyp 0 take the point's
             // pressure instead, and 0.0123 is cut to 0,01 by the mask with two decimals.
             Fall{1, -2.30103f, 0, '.', " p(LV) = ", true, ""},
             Fall{1, -2.30103f, 0, ',', " p(LV) = ", true, ""},
             Fall{1, -1.9999f, 0, '.', " p(LV) = ", false, "0.010"},
             Fall{0, 0, 0.005, '.', " p(LV)(aus Datenpunkt) = ", true, ""},
             Fall{0, 0, 0.0123, ',', " p(LV)(aus Datenpunkt) = ", false, "0,01"},
         }) {
        SCOPED_TRACE(testing::Message() << f.pLVTyp << " " << f.A << " " << f.pPunkt << " " << f.sep);
        Prog.Dezimaltrennzeichen = f.sep;
        Partial(f.pLVTyp);
        test::SetzeAntoine(AktStoff.ParALP, f.A, 0);
        test::SetzePunkt(300, f.pPunkt);
        const Lauf l = Rechne(4);
        const double p = ErgebnisWerte[1];
        EXPECT_EQ(l.Ergebnis.Ausgang, CalcBatchAusgang::Normal);
        if (f.allgemein) {
            ASSERT_LT(p, 0.01);
            // The narrowing to float belongs to the expected text: the general format prints the
            // digits of the value it is given, and the double could show more of them.
            const std::string text = FormatAllgemein(static_cast<float>(p), f.sep);
            // Guards the row itself. If the general format and the mask gave the same text, the
            // comparison below would pass whichever of the two the calculation had used.
            EXPECT_NE(text, Format(p, f.pLVTyp ? "####0.000" : "####0.0#", f.sep)) << "the case must tell both apart";
            EXPECT_EQ(l.Ansicht().txtco2.Text, f.vorn + text + " kPa");
        } else {
            EXPECT_EQ(l.Ansicht().txtco2.Text, f.vorn + f.erwartet + " kPa");
        }
    }
}

// The PARTIAL ways: the vapour volume from the equation of state at the
// correlation's p(LV) or T(LV), the liquid by Benson or the database, and no
// density lines without a reference point or without a vapour root.
TEST_F(SaettigungTest, PartialVapourVolumeAndLiquidDensity) {
    // Read as Par[1] + Par[2] * (T - Par[3]), that is 650 - (T - 350): 650 kg/m^3 at 350 K and 640
    // at 360 K.
    AktStoff.rhoLGl.Par = {0, 650, -1, 350, 0, 0, 0, 0};  // linear form about 350 K
    struct Fall {
        const char* name;
        int modus;
        int eos;
        int pLVTyp;
        double T, pPunkt;
        bool referenz, benson;
        std::string zeile;  // the source line above the density lines, "" none
    };
    for (const Fall& f : {
             // Situation 4 rows with pLVTyp 1 leave the point's pressure at 0, and situation 5
             // rows have no temperature. The point at 250 K and 3000 kPa lies so far above the
             // cubic's saturation pressure that the one root is a liquid, hence no density lines
             // in spite of the reference point. The source line of the database ends with a colon
             // in situation 4 and without one in situation 5.
             Fall{"4 cubic, Benson", 4, 6, 1, 350, 0, true, true, "nach BENSON-Methode:"},
             Fall{"4 cubic, database", 4, 6, 1, 350, 0, true, false, "nach Datenbankgleichung rho(T):"},
             Fall{"4 vapour only", 4, 15, 1, 350, 0, true, true, "nach BENSON-Methode:"},
             Fall{"4 no reference point", 4, 6, 1, 350, 0, false, false, ""},
             Fall{"4 point above the cubic's one-root range", 4, 6, 0, 250, 3000, true, true, ""},
             Fall{"5 cubic, Benson", 5, 6, 1, 0, 250, true, true, "nach BENSON-Methode:"},
             Fall{"5 cubic, database", 5, 6, 1, 0, 250, true, false, "nach Datenbankgleichung rho(T)"},
             Fall{"5 vapour only", 5, 15, 1, 0, 250, true, false, "nach Datenbankgleichung rho(T)"},
             Fall{"5 no reference point", 5, 6, 1, 0, 250, false, true, ""},
         }) {
        SCOPED_TRACE(f.name);
        // Switches the equation of state for this row and leaves the liquid correlation set before
        // the loop as it is.
        test::SetzeTestStoff(f.eos);
        Partial(f.pLVTyp);
        Modell.PartialBenson = f.benson;
        Referenzpunkt();
        // Must follow Referenzpunkt, which sets the flag to true. The other way round the rows
        // without a reference point would be calculated with one.
        Modell.RefDefiniert = f.referenz;
        // A marker no row has as its temperature. It is still 1 afterwards if the calculation did
        // not touch the diagnosis of the cubic.
        CEOSDiagnoseDaten.T = 1;
        test::SetzePunkt(f.modus == 4 ? f.T : 0, f.modus == 4 ? f.pPunkt : f.pPunkt);
        const Lauf l = Rechne(f.modus);
        ASSERT_EQ(l.Ergebnis.Ausgang, CalcBatchAusgang::Normal) << l.Bericht();

        // The expected state comes from the test's own Antoine functions or from the point, not
        // from the results, so an error in the calculation cannot confirm itself.
        const double T = f.modus == 4 ? f.T : test::AntoineT(f.pPunkt);
        const double pLV = f.modus == 4 ? (f.pLVTyp ? AntoineP(f.T) : f.pPunkt) : f.pPunkt;
        EXPECT_NEAR(ErgebnisWerte[f.modus == 4 ? 1 : 0], f.modus == 4 ? pLV : T, 1e-7 * (f.modus == 4 ? pLV : T));
        EXPECT_EQ(ErgebnisWerte[29], 0) << "PARTIAL has no heat of vaporisation";

        // The vapour volume the block should have taken.
        double vV = 0;
        // The vapour-only model needs no root search: the virial equation cut after B gives v = R
        // T / p + B directly.
        if (f.eos == 15) {
            vV = R * T / pLV + CalcVirialB(15, T);
            EXPECT_EQ(CEOSDiagnoseDaten.T, 1) << "no cubic solved";
        } else {
            CalcEOSParameter(T);
            int n = 0, fehler = 0;
            SolveCubicEOS(T, pLV, n, fehler);
            // Three roots: the last is the vapour. A single root counts as vapour only up to the
            // cubic's own saturation pressure. Above that it is the liquid, and 0 stands for no
            // vapour volume.
            vV = n == 3 || pLV <= PLVKubisch(T) ? Eos.vLoesung[n == 3 ? 2 : 0] : 0;
            EXPECT_NE(CEOSDiagnoseDaten.T, 1);
        }
        const bool dichten = !f.zeile.empty();
        EXPECT_EQ(l.Bericht().find("Dichte ") != std::string::npos, dichten);
        if (dichten) {
            // The length covers 12 blanks, the source line and its line break. Including the break
            // makes a surplus or absent colon at the end of the line show up.
            EXPECT_EQ(l.Bericht().substr(0, 12 + f.zeile.size() + 2), std::string(12, ' ') + f.zeile + "\r\n");
            EXPECT_NEAR(ErgebnisWerte[9], vV, 1e-9 * vV);
            const double rhoL = Rechenergebnis.Ergebnis[0].rhoLBer;
            if (!f.benson) {
                EXPECT_FLOAT_EQ(rhoL, 650 - (static_cast<float>(T) - 350));
            }
            // Molar volume from the density of the record, M / rho: 50 / 650 is about 0.0769
            // m^3/kmol.
            EXPECT_NEAR(ErgebnisWerte[19], TestM / rhoL, 1e-5);
            EXPECT_FLOAT_EQ(Rechenergebnis.Ergebnis[0].rhoVBer, TestM / vV);
        } else {
            EXPECT_EQ(ErgebnisWerte[9] + ErgebnisWerte[19], 0);
            EXPECT_EQ(Rechenergebnis.Ergebnis[0].rhoVBer, 0);
        }
    }
}

// PARTIAL with the database liquid density of a substance without one: no
// density lines of 0, but the message of situation 3 and the vessel, the
// record cleared.
TEST_F(SaettigungTest, PartialWithoutLiquidDensityGivesAMessage) {
    // All coefficients are emptied and just the critical temperature is put back, so the 400 K
    // used below stay under the limit of the correlation.
    AktStoff.rhoLGl = {};
    AktStoff.rhoLGl.Tkrit = 500;
    for (int modus : {4, 5}) {
        SCOPED_TRACE(modus);
        Partial(1);
        Modell.PartialBenson = false;
        Referenzpunkt();
        Rechenergebnis.Ergebnis[0] = ErgebnisSatz{};
        // Situation 5 gets the Antoine pressure at 400 K, so both situations meet the same
        // saturation state from opposite sides.
        test::SetzePunkt(modus == 4 ? 400 : 0, modus == 4 ? 0 : AntoineP(400));
        const Lauf l = Rechne(modus);
        EXPECT_EQ(l.Ergebnis.Ausgang, CalcBatchAusgang::Meldung);
        EXPECT_EQ(l.Bericht(), Kopf + ", keine Flüssigkeitsdichte rho(L) berechenbar\r\n");
        EXPECT_EQ(l.Ansicht().Liste.Farbe, Dunkelrot);
        EXPECT_EQ(Rechenergebnis.Ergebnis[0].Phase, "   ");
        EXPECT_EQ(Rechenergebnis.Ergebnis[0].rhoVBer, 0);
        EXPECT_EQ(ErgebnisWerte[9] + ErgebnisWerte[19], 0);
        // The correlation's value stands where it is shown.
        EXPECT_EQ(l.Ansicht().txtco2.Text.find(modus == 4 ? " p(LV) = " : " T(LV) = "), 0u);
    }
}

// The window passes the pressure of its last calculation on to the next one. A
// point refused before any pressure of its own leaves none in the result
// vector, so that the protocol cannot take the earlier point's for it.
TEST_F(SaettigungTest, ARefusedPointLeavesNoPressureOfAnEarlierOne) {
    struct Fall {
        const char* name;
        int modus;
        bool global;
        int pLVTyp;
        double T, p, rho;
    };
    // These parameters count just for the row with pLVTyp 4. The rows with 0 do not use a
    // vapour-pressure equation.
    AktStoff.ParWAG.K[9] = 300;  // Wagner ends below 350 K
    AktStoff.ParWAG.K[10] = 4000;
    AktStoff.ParWAG.K[1] = -7;
    for (const Fall& f : {
             // The last row asks for a volume of 50 / 5000 = 0.01 m^3/kmol. The co-volume of
             // Peng-Robinson is 0.0778 R Tc / pc, here about 0.081, so there is no pressure for
             // this density.
             Fall{"4 without T", 4, true, 0, 0, 0, 0},
             Fall{"4 above Tc", 4, true, 0, 510, 0, 0},
             Fall{"4 PARTIAL, no equation, no p", 4, false, 0, 350, 0, 0},
             Fall{"4 PARTIAL, the equation fails", 4, false, 4, 350, 0, 0},
             Fall{"1 without T", 1, true, 0, 0, 0, 5},
             Fall{"1 without rho", 1, true, 0, 350, 0, 0},
             Fall{"2 below the co-volume", 2, true, 0, 350, 0, 5000},
         }) {
        SCOPED_TRACE(f.name);
        Modell.GlobalBerechnung = f.global;
        Modell.GlobalKonzept = true;
        Modell.pLVTyp = f.pLVTyp;
        test::SetzePunkt(f.T, f.p);
        // Situation 1 reads the vapour density and situation 2 the liquid density. Writing the
        // value to both lets one column of the table serve the two.
        Daten.Datenpunkt[0].rhoV = static_cast<float>(f.rho);
        Daten.Datenpunkt[0].rhoL = static_cast<float>(f.rho);
        Lauf l;
        l.Modus = f.modus;
        // The Lauf is built by hand because the fixture's Rechne starts with p at 0, and a
        // left-over pressure could not be told from a cleared one.
        l.p = 1234;  // the earlier point's
        l.Rechne();
        EXPECT_EQ(l.Ergebnis.Ausgang, CalcBatchAusgang::Meldung) << l.Bericht();
        EXPECT_EQ(ErgebnisWerte[1], 0);
        EXPECT_EQ(Rechenergebnis.Ergebnis[0].pBer, 0);
    }
}

// A failed saturation search of the cubic: PARTIAL keeps the correlation's
// value (and goes on without densities), GLOBAL reports the failure.
TEST_F(SaettigungTest, AFailedCubicSaturationSearch) {
    struct Fall {
        int modus;
        bool global;
        double T, p;
    };
    for (const Fall& f : {Fall{4, false, 350, 0}, Fall{5, false, 0, 250}, Fall{4, true, 350, 0},
                          Fall{5, true, 0, 250}}) {
        SCOPED_TRACE(testing::Message() << f.modus << (f.global ? " GLOBAL" : " PARTIAL"));
        // Each pass starts from valid constants before they are wiped, so the outcome does not
        // depend on the order of the rows.
        test::SetzeTestStoff();
        OhneKonstanten();
        Modell.GlobalBerechnung = f.global;
        Modell.pLVTyp = 1;
        Referenzpunkt();
        test::SetzePunkt(f.T, f.p);
        const Lauf l = Rechne(f.modus);
        const ErgebnisSatz& satz = Rechenergebnis.Ergebnis[0];
        // The correlation does not need the cubic, so PARTIAL still ends normally and loses just
        // the vapour volume, and with it the density lines. GLOBAL takes its saturation value from
        // the cubic and has nothing left to show.
        if (!f.global) {
            EXPECT_EQ(l.Ergebnis.Ausgang, CalcBatchAusgang::Normal);
            EXPECT_EQ(l.Bericht().find("Dichte"), std::string::npos);
            EXPECT_EQ(satz.rhoVBer + satz.rhoLBer, 0);
            if (f.modus == 4) {
                const double pLV = AntoineP(350);
                EXPECT_NEAR(ErgebnisWerte[1], pLV, 1e-7 * pLV);
                // The pressure reaches three places: the caller's argument, the result vector and,
                // narrowed to float, the record.
                EXPECT_EQ(l.p, ErgebnisWerte[1]);
                EXPECT_EQ(satz.pBer, static_cast<float>(ErgebnisWerte[1]));
                EXPECT_EQ(l.Ansicht().txtco2.Text, " p(LV) = " + Format(ErgebnisWerte[1], "####0.000") + " kPa");
            } else {
                const double TLV = test::AntoineT(250);
                EXPECT_NEAR(ErgebnisWerte[0], TLV, 1e-6);
                EXPECT_EQ(satz.TBer, static_cast<float>(ErgebnisWerte[0]));
                EXPECT_EQ(l.Ansicht().txtco2.Text, " T(LV) = " + Format(ErgebnisWerte[0], "####.000 K"));
                ASSERT_TRUE(l.Ansicht().Phasen.has_value());
            }
        } else {
            EXPECT_EQ(l.Ergebnis.Ausgang, CalcBatchAusgang::Meldung);
            EXPECT_EQ(l.Bericht(), Kopf + " (EWahr)\r\n");
            EXPECT_EQ(l.Ansicht().Liste.Farbe, Dunkelrot);
            EXPECT_EQ(ErgebnisWerte[29], 0);
            EXPECT_EQ(satz.Phase, "   ");
        }
    }
}

// Missing inputs and failed correlations end in a message, the record cleared.
TEST_F(SaettigungTest, MissingValuesAndFailedCorrelations) {
    struct Fall {
        const char* name;
        int modus;
        bool global, konzept;
        int pLVTyp;
        double T, p;
        AnsichtText par1, txtco2;
        std::string co1, bericht;
    };
    const AnsichtText leer{};
    for (const Fall& f : {
             // A 0 in T or p is a value not given. In the row "5 without p" the point does have a
             // temperature, which does not stand in for the missing pressure. Texts listed without
             // a colour are compared with the default colour of AnsichtText.
             Fall{"4 without T", 4, true, true, 0, 0, 0, {"kein T in diesem Datenpunkt", Dunkelrot}, leer, "", ""},
             Fall{"4 PARTIAL, no equation, no p", 4, false, true, 0, 350, 0, {"T = 350.000 K"},
                  {"  kein p(LV) aus Datenpunkt verfügbar", Dunkelrot}, "keine Dampfdruckgleichung verfügbar", ""},
             Fall{"4 PARTIAL, Wagner above its critical temperature", 4, false, true, 4, 350, 0, {"T = 350.000 K"},
                  leer, "", Kopf + "\r\n"},
             Fall{"4 GLOBAL, equation fails", 4, true, false, 4, 350, 0, {"T = 350.000 K"}, leer, "", Kopf + "\r\n"},
             Fall{"5 without p", 5, true, true, 0, 350, 0, {"kein p in diesem Datenpunkt", Dunkelrot}, leer, "", ""},
             Fall{"5 PARTIAL, no equation, no T", 5, false, true, 0, 0, 250, {"p = 250.000 kPa"},
                  {" kein T(LV) verfügbar o. berechenbar", Dunkelrot}, "", ""},
             Fall{"5 PARTIAL, equation without T(LV)", 5, false, true, 4, 0, 250, {"p = 250.000 kPa"}, leer, "",
                  Kopf + "\r\n"},
             Fall{"5 GLOBAL, equation without T(LV)", 5, true, false, 4, 0, 250, {"p = 250.000 kPa"}, leer, "",
                  Kopf + "\r\n"},
         }) {
        SCOPED_TRACE(f.name);
        Modell.GlobalBerechnung = f.global;
        Modell.GlobalKonzept = f.konzept;
        Modell.pLVTyp = f.pLVTyp;
        AktStoff.ParWAG.K[9] = 300;  // Wagner ends below these states
        AktStoff.ParWAG.K[10] = 4000;
        AktStoff.ParWAG.K[1] = -7;
        test::SetzePunkt(f.T, f.p);
        const Lauf l = Rechne(f.modus);
        EXPECT_EQ(l.Ergebnis.Ausgang, CalcBatchAusgang::Meldung);
        EXPECT_EQ(l.Ansicht().par1, f.par1);
        EXPECT_EQ(l.Ansicht().txtco2, f.txtco2);
        EXPECT_EQ(l.Ansicht().co1.Text, f.co1);
        // In this case more may follow the message, so just the beginning of the report is
        // compared. The other rows fix the whole text, and an empty one means that the refusal is
        // shown in the fields alone.
        if (f.modus == 4 && f.global && !f.konzept) {
            // The heat of vaporisation still runs and brings p(LV) of the cubic.
            EXPECT_EQ(l.Bericht().substr(0, f.bericht.size()), f.bericht);
            EXPECT_NEAR(l.p, PLVKubisch(350), 1e-9 * l.p);
            EXPECT_GT(ErgebnisWerte[29], 1000);
        } else {
            EXPECT_EQ(l.Bericht(), f.bericht);
            EXPECT_EQ(ErgebnisWerte[29], 0);
        }
        // Without a message there is no report text, and the colour of the list is left unchecked.
        if (!f.bericht.empty()) {
            EXPECT_EQ(l.Ansicht().Liste.Farbe, Dunkelrot);
        }
        EXPECT_EQ(Rechenergebnis.Ergebnis[0].Phase, "   ");
    }
}

}  // namespace
