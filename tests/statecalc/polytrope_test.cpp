/*
 * Checks situation 12, which shows the finished text of a polytropic process over its start state.
 * The text comes from KurvenAnfrage and the start state from Diagramm.ProzLin, so both have to be
 * filled before Rechne; the experimental points are not the source. The start state passes through
 * the direct-input slot, while the record is stored under the point number the run was given.
 */
#include <gtest/gtest.h>

#include "session/kurvendienste.h"
#include "session/sitzung.h"
#include "core/state.h"
#include "platform/scripted.h"
#include "statecalc/calcbatch.h"
#include "tests/statecalc/rechnung.h"

using namespace qirv;
using test::Lauf;

namespace {

// Any text will do, but it has to come out unchanged, including the line breaks at both ends.
const std::string Prozesstext = "\r\nPolytrope n = 1.3\r\n  T2/K =  421.5\r\n";
// Compared as a vector, so the order of the names counts as well.
const std::vector<std::string> Verborgen = {"fraBatchVorgabe", "co1",        "txtco2",
                                            "fraCalcErweitert", "cmdIsoCalc", "fraProtokoll"};

Lauf Polytrope(double T1, double p1, int punkt = 0) {
    Diagramm.ProzLin.T1 = T1;
    Diagramm.ProzLin.p1 = p1;
    KurvenAnfrage.PolytropenMeldung = Prozesstext;
    Lauf l;
    l.Modus = 12;
    l.Punkt = punkt;
    l.Rechne();
    return l;
}

class PolytropeTest : public ::testing::Test {
protected:
    void SetUp() override { test::SetzeTestStoff(); }
    platform::ScriptedServices svc;
};

TEST_F(PolytropeTest, TheProcessTextStandsOverTheStartState) {
    // In other situations these two equations add the cubic parameter block and the virial line;
    // here the report must equal the process text for both.
    for (int eos : {6, 15}) {
        SCOPED_TRACE(eos);
        test::SetzeTestStoff(eos);
        const Lauf l = Polytrope(350, 200);
        EXPECT_EQ(l.Bericht(), Prozesstext) << "no parameter block, no virial line";
        EXPECT_EQ(l.Ansicht().Liste.Text, Prozesstext);
        EXPECT_EQ(l.Ansicht().Verbergen, Verborgen);
        EXPECT_EQ(l.Ansicht().par1.Text, "T = 350.000 K");
        EXPECT_EQ(l.Ansicht().par2.Text, "p = 200.000 kPa");
        // The start state ends up in the direct-input slot and, as T and p, in the first two
        // result values.
        EXPECT_EQ(Daten.Datenpunkt[0].T, 350);
        EXPECT_EQ(Daten.Datenpunkt[0].p, 200);
        EXPECT_EQ(l.p, 200);
        EXPECT_EQ(ErgebnisWerte[0], 350);
        EXPECT_EQ(ErgebnisWerte[1], 200);
        EXPECT_EQ(l.Ergebnis.Ausgang, CalcBatchAusgang::Normal);
        ASSERT_TRUE(l.Ansicht().Phasen.has_value());
        EXPECT_EQ(l.Ansicht().Phasen->Gleich, "");
    }
}

TEST_F(PolytropeTest, ABatchRunStillShowsTheStartState) {
    Daten.StapelModus = true;
    Daten.Datenpunkt.resize(3);
    // Point 2 (450 K, 1000 kPa) differs from the start state (350 K, 200 kPa) in both values, so
    // the labels reveal which one was used.
    Daten.Datenpunkt[2].T = 450;
    Daten.Datenpunkt[2].p = 1000;
    Daten.AktDatenpunkt = 2;
    Rechenergebnis.Ergebnis[2].Phase = "V+L";
    const Lauf l = Polytrope(350, 200, 2);
    EXPECT_EQ(l.Ansicht().par1.Text, "T = 350.000 K");
    EXPECT_EQ(l.Ansicht().par2.Text, "p = 200.000 kPa");
    EXPECT_EQ(Daten.AktDatenpunkt, 2);
    EXPECT_EQ(Daten.Datenpunkt[2].T, 450) << "the experimental point stays";
    // The string is built from a count because a literal would end at its first null character.
    // The preset phase must be gone, since the record is replaced as a whole.
    EXPECT_EQ(Rechenergebnis.Ergebnis[2].Phase, std::string(3, '\0')) << "the start state's record, without a phase of its own";
    EXPECT_EQ(l.Ergebnis.Ausgang, CalcBatchAusgang::Normal);
}

TEST_F(PolytropeTest, AMissingStartValueShowsNoReport) {
    // One start value is zero in each row, and both messages appear in par1, even the one about
    // the pressure.
    for (const auto& [T1, p1, text] :
         {std::tuple{0.0, 200.0, "kein T in diesem Datenpunkt"}, std::tuple{350.0, 0.0, "kein p in diesem Datenpunkt"}}) {
        SCOPED_TRACE(text);
        Daten.Datenpunkt.resize(3);
        Daten.AktDatenpunkt = 1;
        // This preset phase must outlive the run: the missing value ends the calculation before a
        // record is stored.
        Rechenergebnis.Ergebnis[1].Phase = "V+L";
        const Lauf l = Polytrope(T1, p1, 1);
        EXPECT_EQ(l.Ergebnis.Ausgang, CalcBatchAusgang::Abschluss);
        EXPECT_EQ(l.Ansicht().par1, (AnsichtText{text, FarbeDunkelrot}));
        EXPECT_EQ(l.Bericht(), "");
        EXPECT_EQ(l.Ansicht().Liste.Text, "");
        EXPECT_EQ(Rechenergebnis.Ergebnis[1].Phase, "V+L") << "no record stored";
        EXPECT_EQ(Daten.AktDatenpunkt, 1);
    }
}

}  // namespace
