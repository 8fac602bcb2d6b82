/*
 * Drives the calculation through the service interface that the input dialog and the result window
 * use, and checks what reaches a window. A fake window records its events in order, and a fake
 * service can take the place of the program's own. The fixture registers the program's service
 * before each test; without that registration a call calculates nothing. The phase mark in the
 * first record shows whether a calculation really ran.
 */
#include "statecalc/zustandsrechner.h"

#include <gtest/gtest.h>

#include "calcsetup/eingabe.h"
#include "core/state.h"
#include "platform/scripted.h"
#include "statecalc/calcbatch.h"
#include "support/dienste_fake.h"
#include "support/ergebnisfenster_fake.h"
#include "tests/statecalc/rechnung.h"

using namespace qirv;

namespace {

class ZustandsrechnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::SetzeTestStoff(15);
        SetzeProgrammZustandsDienste(&Zustandsrechner());
    }
    platform::ScriptedServices svc;
};

// One call as the input dialog and the result window make it.
std::string Rechne(int modus, int punkt = 0) {
    double p = 0;
    float fuellstand = 0;
    bool L = false, V = false;
    int n = 0;
    std::string status;
    // The output arguments end in locals and are dropped. The tests look at the status, the window
    // events and the global record instead.
    Zustandsberechnung().CalcBatch(modus, punkt, false, true, p, fuellstand, L, V, n, ErgebnisWerte, status);
    return status;
}

const char* const VirialZeile = "\r\nVirialkoeffizient (VIRIAL-EOS Peng / Robinson):  B = 0 m^3/kmol";

TEST_F(ZustandsrechnerTest, AnUnloadedWindowIsLoadedWithoutItsOwnCalculationOnce) {
    test::ErgebnisFensterAufnahme fenster;
    Rechne(25);
    Rechne(25);
    // The window starts unloaded, so the first call loads it before handing over the view; the
    // second finds it loaded and only hands over.
    EXPECT_EQ(fenster.ereignisse, (std::vector<std::string>{"Laden", "Anwenden", "Anwenden"}));
    ASSERT_EQ(fenster.ansichten.size(), 2u);
    EXPECT_EQ(fenster.ansichten[0].Liste.Text, VirialZeile);
}

TEST_F(ZustandsrechnerTest, TheViewModelReachesTheWindowAlsoAfterTheErrorBox) {
    test::ErgebnisFensterAufnahme fenster;
    // Marked as loaded so that no loading step takes part and each call yields just one view.
    fenster.geladen = true;
    Rechne(25);
    Rechne(25, 7);  // no record 7: index fault
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].title, "WARNUNG");
    ASSERT_EQ(fenster.ansichten.size(), 2u);
    EXPECT_EQ(fenster.ansichten[1].Liste.Text, "") << "the report of the failed call is not shown";
    EXPECT_FALSE(fenster.ansichten[1].Diagnose.has_value());
}

TEST_F(ZustandsrechnerTest, ShowFocusAndIsoButtonGoToTheWindow) {
    // This call leaves no trace in the list below, which holds a single show event from the call
    // made after the window exists.
    Zustandsberechnung().ErgebnisFensterZeigen();  // no window: nothing happens
    test::ErgebnisFensterAufnahme fenster;
    Zustandsberechnung().ErgebnisFensterZeigen();
    Zustandsberechnung().ErgebnisFensterFokus();
    Zustandsberechnung().IsoCalcFreigeben(true);
    Zustandsberechnung().IsoCalcFreigeben(false);
    EXPECT_EQ(fenster.ereignisse, (std::vector<std::string>{"Zeigen", "Fokus", "IsoCalc an", "IsoCalc aus"}));
}

TEST_F(ZustandsrechnerTest, ADirectInputIsCalculatedOnceBeforeTheWindowShows) {
    test::ErgebnisFensterAufnahme fenster;
    // The mark differs from the one the calculation stores, so the last check can tell a real run
    // from a mere display.
    Rechenergebnis.Ergebnis[0].Phase = PhaseVL;
    Modell.BerechnungsModus = 25;
    BerechneDirekteingabe(25);
    Zustandsberechnung().ErgebnisFensterZeigen();
    EXPECT_EQ(fenster.ereignisse, (std::vector<std::string>{"Laden", "Anwenden", "Zeigen"}));
    EXPECT_EQ(Rechenergebnis.Ergebnis[0].Phase, PhaseUnberuehrt) << "the calculation ran and stored its record";
}

TEST_F(ZustandsrechnerTest, AFakeWinsAndTheResetTakesTheProgramsServicesAway) {
    Rechenergebnis.Ergebnis[0].Phase = PhaseVL;
    {
        // The inner block limits the life of the fake: while it exists it receives the calls and
        // the record stays untouched, and after its end the program's service answers again.
        test::ZustandsDiensteAufnahme fake;
        Rechne(25);
        EXPECT_EQ(fake.ereignisse, std::vector<std::string>{"CalcBatch 25"});
        EXPECT_EQ(Rechenergebnis.Ergebnis[0].Phase, PhaseVL);
    }
    Rechne(25);
    EXPECT_EQ(Rechenergebnis.Ergebnis[0].Phase, PhaseUnberuehrt) << "the program's calculation under the fake";

    ResetAllProgramState();
    // The substance is set up again after the reset, so the missing calculation is due to the
    // missing service and not to missing data.
    test::SetzeTestStoff(15);
    Rechenergebnis.Ergebnis[0].Phase = PhaseVL;
    Rechne(25);
    EXPECT_EQ(Rechenergebnis.Ergebnis[0].Phase, PhaseVL) << "after the reset nothing calculates";
}

}  // namespace
