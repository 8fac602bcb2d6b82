/*
 * Runs CalcBatch through Lauf, mostly with a lambda in place of the calculation block, and checks
 * what happens around that block. The block's return value and the flags it sets in TestRechnung
 * decide the way out: the normal tail, the message path, early closing or immediate exit, while a
 * run-time fault ends the calculation by itself. Input and results pass through shared globals
 * such as Rechenergebnis, Einheit and AktStoff, so a test sets its own starting values before it
 * calls Rechne, and the fixture loads the test substance anew for each test.
 */
#include "statecalc/calcbatch.h"

#include <gtest/gtest.h>

#include "core/calcfault.h"
#include "core/state.h"
#include "platform/scripted.h"
#include "statecalc/datenpunkt.h"
#include "tests/statecalc/rechnung.h"

using namespace qirv;
using test::Lauf;
using test::TestRechnung;

namespace {

// The heading is appended straight to the report text, with no line break before it. The warning
// box of a run-time fault has the same words without the 25 blanks.
const std::string Kopf = std::string(25, ' ') + "Meldung von Sub CalcBatch:";

// svc records the message boxes of a test. A test that creates its own ScriptedServices in a loop
// reads its boxes from that one, so the count starts at zero for each case.
class CalcBatchTest : public ::testing::Test {
protected:
    void SetUp() override { test::SetzeTestStoff(); }
    platform::ScriptedServices svc;
};

// A record as an earlier calculation of the point left it.
ErgebnisSatz AlterSatz() {
    // The values differ from those of a default record, so a comparison tells a record left alone
    // from one that was overwritten.
    ErgebnisSatz s;
    s.Phase = PhaseVL;
    s.TBer = 1;
    s.pBer = 2;
    s.h = 3;
    return s;
}

// The first steps of a block that needs T from the data point.
Blockende MitT(TestRechnung& r) {
    // The return value is Schwanz even when the data point has no temperature. CalcBatch then has
    // to see from the message flag in r, not from the return value, that the message path applies.
    GetDatenpunktT(r.T, r.Farbe, r.Eingabetext, r.MeldungAufgetreten, r.MitMeldungen, r.Fehler, r.Werte);
    r.Eingabezeile(r.Ansicht.par1);
    return Blockende::Schwanz;
}

TEST(CalcBatchDispatch, EverySituationHasItsBlockAndTheRestGoesToTheTail) {
    using B = SituationsBlock;
    // -1, 0, 25 and 32767 lie outside the situations that have a block. Several situations share
    // one, for example 1, 2, 9 and 10.
    const std::vector<std::pair<int, B>> faelle = {
        {-1, B::Keiner},      {0, B::Keiner},       {1, B::TRhoZuP},         {2, B::TRhoZuP},
        {3, B::TpZuRho},      {4, B::TZuPLV},       {5, B::PZuTLV},          {6, B::Verdampfung},
        {7, B::Verdampfung},  {8, B::Funktionen},   {9, B::TRhoZuP},         {10, B::TRhoZuP},
        {11, B::Virialvergleich}, {12, B::Polytrope}, {13, B::PRhoZuT},     {14, B::DatenbankFunktionen},
        {23, B::DatenbankFunktionen}, {24, B::DatenbankFunktionen}, {25, B::Keiner}, {32767, B::Keiner}};
    for (const auto& [modus, block] : faelle) EXPECT_EQ(BlockFuer(modus), block) << modus;
}

// Without a block only the tail runs: T 0, flags False, nothing calculated.
TEST_F(CalcBatchTest, WithoutABlockOnlyTheTailRuns) {
    struct Fall {
        int modus;
        int eos;
        std::string bericht;
    };
    // The virial line needs both situation 25 and equation 15; either one alone leaves the report
    // empty. B is 0 because no block has calculated it.
    for (const Fall& f : {Fall{0, 6, ""}, Fall{25, 6, ""}, Fall{0, 15, ""},
                          Fall{25, 15, "\r\nVirialkoeffizient (VIRIAL-EOS Peng / Robinson):  B = 0 m^3/kmol"}}) {
        SCOPED_TRACE(testing::Message() << f.modus << " / " << f.eos);
        test::SetzeTestStoff(f.eos);
        // Leftovers of an earlier calculation: the zeros expected below can then only come from a
        // reset during this call.
        Rechenergebnis.Ergebnis[1] = AlterSatz();
        ErgebnisWerte.fill(9);
        Eos.vLoesung[2] = 5;
        CEOSDiagnoseDaten.AnzahlLoesungen = 3;
        CEOSDiagnoseDaten.T = 310;
        Lauf l;
        l.Modus = f.modus;
        l.Punkt = 1;
        l.p = 1234;
        l.nLoesungen = 3;
        l.Status = "ERROR2";
        l.Rechne();

        EXPECT_EQ(l.Ergebnis.Ausgang, CalcBatchAusgang::Normal);
        EXPECT_EQ(l.Bericht(), f.bericht);
        EXPECT_EQ(l.Ansicht().Liste.Text, f.bericht);
        EXPECT_EQ(Rechenergebnis.Ergebnis[1], ErgebnisSatz{}) << "an untouched record: phase of three NULs";
        // Three NUL characters, which is neither an empty string nor the three blanks that the
        // message path stores.
        EXPECT_EQ(Rechenergebnis.Ergebnis[1].Phase, std::string(3, '\0'));
        for (double w : ErgebnisWerte) EXPECT_EQ(w, 0);
        EXPECT_EQ(Eos.vLoesung[2], 0);
        EXPECT_EQ(CEOSDiagnoseDaten.AnzahlLoesungen, 0);
        EXPECT_EQ(CEOSDiagnoseDaten.T, 310) << "the state of the diagnosis stays";
        EXPECT_FALSE(l.LPhase);
        EXPECT_FALSE(l.VPhase);
        EXPECT_EQ(l.Fuellstand, 50) << "neither phase: the level stays";
        EXPECT_EQ(l.p, 1234);
        EXPECT_EQ(l.nLoesungen, 3);
        EXPECT_EQ(l.Status, "ERROR2");
    }
}

TEST_F(CalcBatchTest, APointWithoutTemperatureTakesTheMessagePath) {
    Rechenergebnis.ErweiterungsStufe = 4;
    Rechenergebnis.Ergebnis[0] = AlterSatz();
    // A temperature of 0 counts as missing.
    Daten.Datenpunkt[0].T = 0;
    Lauf l;
    l.Rechne([](TestRechnung& r) {
        r.Bericht = "Zeile\r\n";
        // What the block leaves in the record before it notices the message.
        r.ErgebnisLokal.Phase = PhaseV;
        // All five values are positive, so the sum checked below (15 before clearing) is 0 only if
        // each field was cleared.
        r.ErgebnisLokal.TBer = 1, r.ErgebnisLokal.pBer = 2, r.ErgebnisLokal.rhoVBer = 3;
        r.ErgebnisLokal.rhoLBer = 4, r.ErgebnisLokal.dhLVBer = 5, r.ErgebnisLokal.h = 6;
        r.VPhase = true;
        return MitT(r);
    });
    EXPECT_EQ(l.Ergebnis.Ausgang, CalcBatchAusgang::Meldung);
    EXPECT_EQ(l.Ansicht().par1, (AnsichtText{"kein T in diesem Datenpunkt", platform::RGB(128, 0, 0)}));
    const ErgebnisSatz& s = Rechenergebnis.Ergebnis[0];
    EXPECT_EQ(s.Phase, "   ");
    EXPECT_EQ(s.TBer + s.pBer + s.rhoVBer + s.rhoLBer + s.dhLVBer, 0);
    EXPECT_EQ(s.T + s.p + s.v, 0) << "no given state on the message path";
    // The 6 comes from the block's local record. A 3 here would mean that the old record had
    // stayed in place.
    EXPECT_EQ(s.h, 6) << "only the calculated fields are cleared";
    // The report as it stood, without the parameter block; the phase captions all the same.
    EXPECT_EQ(l.Ansicht().Liste.Text, "Zeile\r\n");
    ASSERT_TRUE(l.Ansicht().Phasen.has_value());
    EXPECT_TRUE(l.Ansicht().Phasen->VSichtbar);
    EXPECT_EQ(l.Fuellstand, 0) << "vapour only";
    EXPECT_TRUE(l.Ansicht().Diagnose.has_value());
}

TEST_F(CalcBatchTest, AMessageTurnsTheReportDarkRedUntilTheNextCall) {
    Lauf l;
    l.Rechne([](TestRechnung& r) {
        r.Bericht = "Dichte  12";
        r.Meldung(", keine p-Lösung (v < b)");
        return Blockende::Schwanz;
    });
    EXPECT_EQ(l.Ansicht().Liste,
              (AnsichtText{"Dichte  12" + Kopf + ", keine p-Lösung (v < b)\r\n", platform::RGB(128, 0, 0)}));

    // No SetUp runs between the two calculations, so colours or texts left in global state by the
    // message would show here.
    Lauf danach;
    danach.Rechne([](TestRechnung& r) {
        r.Bericht = "ok";
        return Blockende::Schwanz;
    });
    EXPECT_EQ(danach.Ansicht().Liste.Farbe, FarbeSchwarz);
    for (const AnsichtText* t : {&danach.Ansicht().par1, &danach.Ansicht().par2, &danach.Ansicht().txtco2})
        EXPECT_EQ(*t, AnsichtText{});
    EXPECT_EQ(danach.Ansicht().co1.Farbe, FarbeSchwarz);
}

TEST_F(CalcBatchTest, ARunTimeFaultEndsInOneWarningAndLeavesTheRecord) {
    struct Fall {
        const char* name;
        int punkt;
        int energieBasis;
        float vorgabeT;
        float molmasse;
        bool teilen;  // the block divides by zero
        std::string beschreibung;
    };
    // Only the first case fails inside the block. The others fail on their data: index 3 with
    // records 0 to 2, 1 / (R * 0) for basis 2, and 1 / 0 for basis 3.
    for (const Fall& f : {
             Fall{"division by zero in a block", 0, 0, 0, 50, true, "division by zero"},
             Fall{"record index outside", 3, 0, 0, 50, false, "Subscript out of range"},
             Fall{"per R T without a preset T", 0, 2, 0, 50, false, "division by zero"},
             Fall{"per kg without a molar mass", 0, 3, 300, 0, false, "division by zero"},
         }) {
        SCOPED_TRACE(f.name);
        platform::ScriptedServices s;
        Einheit.EnergieBasis = f.energieBasis;
        Vorgabe.VorgabeT = f.vorgabeT;
        AktStoff.Molmasse = f.molmasse;
        // All three records are filled alike, so a write to any of them shows, not just one at the
        // requested index.
        Rechenergebnis.Ergebnis = std::vector<ErgebnisSatz>(3, AlterSatz());
        Lauf l;
        l.Punkt = f.punkt;
        l.Status = "alt";
        const bool teilen = f.teilen;
        l.Rechne([teilen](TestRechnung& r) {
            r.Bericht = "bis hier";
            r.LPhase = true;
            r.p = 777;
            // The checked division raises the fault that CalcBatch reports; a plain integer
            // division by zero would be undefined behaviour. It stands after the assignments so
            // that their values can be checked afterwards.
            if (teilen) chk::div(1, 0);
            return Blockende::Schwanz;
        });
        ASSERT_EQ(s.msg.shown.size(), 1u);
        EXPECT_EQ(s.msg.shown[0].text, "Meldung von Sub CalcBatch:\n" + f.beschreibung);
        EXPECT_EQ(s.msg.shown[0].title, "WARNUNG");
        EXPECT_EQ(s.msg.shown[0].style, platform::vbOKOnly);
        EXPECT_EQ(l.Ergebnis.Ausgang, CalcBatchAusgang::Fehler);
        EXPECT_EQ(l.Ansicht().Liste.Text, "");
        EXPECT_FALSE(l.Ansicht().Diagnose.has_value());
        for (const ErgebnisSatz& satz : Rechenergebnis.Ergebnis) EXPECT_EQ(satz, AlterSatz());
        EXPECT_EQ(l.Status, "alt");
        // LPhase is set in the dividing case, so a closing step would have moved the level to 100.
        EXPECT_EQ(l.Fuellstand, 50) << "no closing step";
        // Only in this case is it certain that the block ran and changed the arguments.
        if (f.teilen) {
            EXPECT_EQ(l.p, 777) << "the arguments as they were at the fault";
            EXPECT_TRUE(l.LPhase);
        }
    }
}

TEST_F(CalcBatchTest, OnlyTheChosenEnergyBasisNeedsItsQuantity) {
    struct Fall {
        int basis;
        float vorgabeT;
        float molmasse;
        double faktor;
    };
    // The quantities a basis does not use are 0, so dividing by one of them would end in a fault.
    // Expected factors: 1, about 0.12027, 1 / 2494.353 = about 0.000401, and 0.025.
    for (const Fall& f : {Fall{0, 0, 0, 1}, Fall{1, 0, 0, 1 / 8.31451}, Fall{2, 300, 0, 1 / (8.31451 * 300)},
                          Fall{3, 0, 40, 1.0 / 40}}) {
        SCOPED_TRACE(f.basis);
        Einheit.EnergieBasis = f.basis;
        // A value that no case expects, which proves that the factor is computed anew. Situation 0
        // has no block, so this happens outside the blocks.
        Einheit.EnergieFaktor = 99;
        Vorgabe.VorgabeT = f.vorgabeT;
        AktStoff.Molmasse = f.molmasse;
        Lauf l;
        l.Modus = 0;
        l.Rechne();
        EXPECT_EQ(l.Ergebnis.Ausgang, CalcBatchAusgang::Normal);
        EXPECT_NEAR(Einheit.EnergieFaktor, f.faktor, 1e-15);
        EXPECT_TRUE(svc.msg.shown.empty());
    }
}

TEST_F(CalcBatchTest, WithoutDisplayTheRecordIsStoredButTheReportStaysOut) {
    // This run shows that a report set by the block does reach the list, so the empty list further
    // down is due to OhneAnzeige.
    Lauf sichtbar;
    sichtbar.Rechne([](TestRechnung& r) {
        r.Bericht = "sichtbar";
        return Blockende::Schwanz;
    });
    ASSERT_EQ(sichtbar.Ansicht().Liste.Text, "sichtbar");

    Lauf l;
    l.OhneAnzeige = true;
    l.Rechne([](TestRechnung& r) {
        r.Bericht = "verborgen";
        r.ErgebnisLokal.Phase = PhaseL;
        r.LPhase = true;
        return Blockende::Schwanz;
    });
    // The report itself is still built; only its transfer to the list is left out.
    EXPECT_EQ(l.Bericht(), "verborgen");
    EXPECT_EQ(l.Ansicht().Liste.Text, "");
    EXPECT_EQ(Rechenergebnis.Ergebnis[0].Phase, PhaseL);
    // Liquid only gives 100, vapour only 0; with neither phase the level keeps its 50.
    EXPECT_EQ(l.Fuellstand, 100);
    EXPECT_TRUE(l.Ansicht().Diagnose.has_value());
}

TEST_F(CalcBatchTest, EarlyClosingAndImmediateExitStoreNoRecord) {
    struct Fall {
        Blockende ende;
        CalcBatchAusgang ausgang;
        std::string liste;
        float fuellstand;
        bool knopf;
    };
    // Abschluss still shows the report and runs the closing step, so vapour only brings the level
    // to 0. Sofort skips both, and the level stays at 50 although VPhase is set.
    for (const Fall& f : {Fall{Blockende::Abschluss, CalcBatchAusgang::Abschluss, "Bericht", 0, true},
                          Fall{Blockende::Sofort, CalcBatchAusgang::Sofort, "", 50, false}}) {
        Rechenergebnis.Ergebnis[0] = AlterSatz();
        Lauf l;
        const Blockende ende = f.ende;
        l.Rechne([ende](TestRechnung& r) {
            r.Bericht = "Bericht";
            r.ErgebnisLokal.Phase = PhaseV;
            r.VPhase = true;
            return ende;
        });
        EXPECT_EQ(l.Ergebnis.Ausgang, f.ausgang);
        // The block has written PhaseV to its local record, which must not reach the stored one on
        // either way out.
        EXPECT_EQ(Rechenergebnis.Ergebnis[0], AlterSatz());
        EXPECT_EQ(l.Ansicht().Liste.Text, f.liste);
        EXPECT_EQ(l.Fuellstand, f.fuellstand);
        EXPECT_EQ(l.Ansicht().Diagnose.has_value(), f.knopf);
        EXPECT_FALSE(l.Ansicht().Phasen.has_value()) << "no phase report";
        // The flag set by the block comes back to the caller even on immediate exit.
        EXPECT_TRUE(l.VPhase);
    }
}

}  // namespace
