// The batch run before an extended result list: the points calculated before
// the extended output was switched on get their own extended values.
#include "statecalc/listenrechnung.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/state.h"
#include "platform/scripted.h"
#include "session/zustandsdienste.h"
#include "statecalc/calcbatch.h"
#include "statecalc/ergebnis.h"
#include "statecalc/ergebnisliste.h"
#include "tests/statecalc/zustaende.h"

namespace qirv {
namespace {

// Points of the test substance in different states: vapour, liquid, supercritical.
const std::vector<Messpunkt> ListenPunkte = {{}, {.T = 400, .p = 500}, {.T = 400, .p = 1500}, {.T = 600, .p = 6000},
                                             {.T = 450, .p = 300},  {.T = 420, .p = 800}};

// The batch holds five points behind slot 0, the direct-input entry, so AnzahlDatensaetze is the
// vector size minus one. Tests fill the global records through Rechne, then let
// RechneErweiterteListenPunkte complete them and read the outcome back from the same globals.
class ErweiterteListe : public ::testing::Test {
protected:
    // One test calls this again for each of its cases, so it has to restore everything a case
    // changes: mode, points and records.
    void SetUp() override {
        test::SetzeKalorikStoff();
        Modell.BerechnungsModus = 3;
        Modell.GlobalBerechnung = true;
        Daten.StapelModus = true;
        Daten.Datenpunkt = ListenPunkte;
        Daten.AnzahlDatensaetze = static_cast<int>(ListenPunkte.size()) - 1;
        // One empty record per point, slot 0 included, so that a record and its point share the
        // same index.
        Rechenergebnis.Ergebnis.assign(ListenPunkte.size(), ErgebnisSatz{});
    }
    // The result window's calculation of point i at the extended-output level `stufe`.
    static void Rechne(int i, int stufe) {
        Rechenergebnis.ErweiterungsStufe = stufe;
        Daten.AktDatenpunkt = i;
        // These outputs are thrown away; the tests read the results from the globals
        // Rechenergebnis, ErgebnisWerte and Eos.
        double p = 0;
        float fuellstand = 0;
        bool L = false, V = false;
        int n = 0;
        std::string status;
        CalcBatch(Modell.BerechnungsModus, i, false, true, p, fuellstand, L, V, n, ErgebnisWerte, status);
    }
    static std::string Liste() {
        ListenItems items;
        BaueErgebnisListe(ListenDatenAusProgramm(true, true, " T, p => rho"), DateiLayout(), items);
        return SetzeListenText(items, '.');
    }
    platform::ScriptedServices svc;
};

// Points 1 and 2 calculated plainly, the extended output switched on at point
// 3, point 4 never calculated, point 5 refused by the calculation.
TEST_F(ErweiterteListe, EveryCalculatedPointGetsItsOwnExtendedValues) {
    // The reference values come from calculating each point directly at stage 2. They are copied
    // out before the records are cleared for the real run.
    std::vector<ErgebnisSatz> erwartet(ListenPunkte.size());
    for (int i = 1; i <= 3; ++i) {
        Rechne(i, 2);
        erwartet[static_cast<size_t>(i)] = Rechenergebnis.Ergebnis[static_cast<size_t>(i)];
    }
    // Without this reset the stage 2 records would still be in place, and the comparison below
    // would pass even if nothing were recalculated.
    Rechenergebnis.Ergebnis.assign(ListenPunkte.size(), ErgebnisSatz{});
    Rechne(1, 1);
    Rechne(2, 1);
    // Set by hand instead of calculated: this phase alone marks the point as refused, and it must
    // still be there afterwards.
    Rechenergebnis.Ergebnis[5].Phase = PhaseLeer;
    // This has to be the last calculation before the snapshot, because points 1 and 2 are
    // recalculated through the same globals that now hold point 3.
    Rechne(3, 2);
    // These two checks pin the precondition: a plainly calculated point has a phase but T = 0,
    // whereas a point never calculated has neither.
    ASSERT_EQ(Rechenergebnis.Ergebnis[1].T, 0) << "calculated without the extended output";
    ASSERT_NE(Rechenergebnis.Ergebnis[1].Phase, PhaseUnberuehrt);
    const ErgebnisVektor werte = ErgebnisWerte;
    const EosZustand eos = Eos;
    const CEOSDiagnoseSatz diagnose = CEOSDiagnoseDaten;

    RechneErweiterteListenPunkte();

    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        const ErgebnisSatz& r = Rechenergebnis.Ergebnis[static_cast<size_t>(i)];
        const ErgebnisSatz& e = erwartet[static_cast<size_t>(i)];
        EXPECT_EQ(r.Phase, e.Phase);
        // The record keeps 32-bit values, so the input is narrowed first and can then be compared
        // exactly.
        EXPECT_EQ(r.T, static_cast<float>(ListenPunkte[static_cast<size_t>(i)].T));
        EXPECT_EQ(r.p, static_cast<float>(ListenPunkte[static_cast<size_t>(i)].p));
        EXPECT_EQ(r.v, e.v);
        EXPECT_EQ(r.Abl, e.Abl);
        EXPECT_EQ(r.Abl2, e.Abl2);
        EXPECT_EQ(r.Res, e.Res);
        EXPECT_EQ(r.Koeff, e.Koeff);
        EXPECT_TRUE(r == e) << "the whole record as the window's calculation with the extended output";
        // Index 0 is the liquid row and 1 the vapour row. A value other than zero shows that
        // derivatives were really calculated; two empty records would also be equal.
        EXPECT_NE(r.Abl[r.Phase == PhaseL ? 0 : 1][1], 0);
    }
    // Point 1 (400 K, 500 kPa) and point 3 (600 K, 6000 kPa) must differ, otherwise one point's
    // values could have been copied into every record.
    EXPECT_NE(Rechenergebnis.Ergebnis[1].Abl, Rechenergebnis.Ergebnis[3].Abl);
    EXPECT_EQ(Rechenergebnis.Ergebnis[4], ErgebnisSatz{}) << "never calculated";
    EXPECT_EQ(Rechenergebnis.Ergebnis[5].Phase, PhaseLeer);
    EXPECT_EQ(Rechenergebnis.Ergebnis[5].T, 0);
    EXPECT_TRUE(svc.msg.shown.empty());

    // What the window shows of point 3 stays.
    EXPECT_EQ(Daten.AktDatenpunkt, 3);
    EXPECT_EQ(Rechenergebnis.ErweiterungsStufe, 2);
    EXPECT_EQ(ErgebnisWerte, werte);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(Eos.vLoesung[k], eos.vLoesung[k]) << k;
    EXPECT_EQ(Eos.PhasenGebiet, eos.PhasenGebiet);
    EXPECT_EQ(Eos.EOS_A, eos.EOS_A);
    EXPECT_EQ(CEOSDiagnoseDaten.v, diagnose.v);
    EXPECT_EQ(CEOSDiagnoseDaten.T, diagnose.T);

    const std::string liste = Liste();
    for (const char* block : {"for data set 1\r\n", "for data set 2\r\n", "for data set 3\r\n"})
        EXPECT_NE(liste.find(block), std::string::npos) << block;
    EXPECT_EQ(liste.find("for data set 4"), std::string::npos);
    EXPECT_EQ(liste.find("for data set 5"), std::string::npos);
    EXPECT_NE(liste.find("T/K = 400        p/kPa = 1500"), std::string::npos);
}

// Without the extended output, and in the situations whose list has no
// extended section, no point is calculated again.
TEST_F(ErweiterteListe, NothingIsCalculatedWithoutAnExtendedSection) {
    struct Fall {
        int modus, stufe;
    };
    // Situation 3 at stages 1 and 0 lacks the extended output; situations 6 and 8 have a high
    // enough stage but no extended section.
    for (const Fall& f : {Fall{3, 1}, Fall{3, 0}, Fall{6, 2}, Fall{8, 4}}) {
        SCOPED_TRACE(std::to_string(f.modus) + " " + std::to_string(f.stufe));
        SetUp();
        Modell.BerechnungsModus = f.modus;
        // With a phase set and T still 0, this record looks just like a plainly calculated point,
        // so only the mode or the stage can keep it from being recalculated.
        Rechenergebnis.Ergebnis[1].Phase = PhaseV;
        Rechenergebnis.Ergebnis[1].TBer = 400;
        const auto vorher = Rechenergebnis.Ergebnis;
        Rechenergebnis.ErweiterungsStufe = f.stufe;
        RechneErweiterteListenPunkte();
        EXPECT_EQ(Rechenergebnis.Ergebnis, vorher);
    }
}

}  // namespace
}  // namespace qirv
