// The iso search of the iso calculator on the program's own situation 8.
#include <gtest/gtest.h>

#include <cmath>

#include "calcsetup/isorechner.h"
#include "core/state.h"
#include "session/zustandsdienste.h"
#include "platform/scripted.h"
#include "statecalc/zustandsrechner.h"
#include "tests/statecalc/zustaende.h"

using namespace qirv;

namespace {

class IsoPunktTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::SetzeKalorikStoff();
        SetzeProgrammZustandsDienste(&Zustandsrechner());
    }
    // Column c of situation 8 at (T, p), and which phases exist there.
    static double Spalte(double T, double p, int c, bool* L = nullptr, bool* V = nullptr) {
        test::SetzePunkt(T, p);
        const IsoPhasen ph = ZeigeIsoZustand();
        if (L) *L = ph.L;
        if (V) *V = ph.V;
        return ErgebnisWerte.at(static_cast<size_t>(c));
    }
    platform::ScriptedServices svc;
};

// Isentropes and an isenthalpe of the vapour and an isentrope of the liquid: the
// state found has the fixed value again.
TEST_F(IsoPunktTest, TheStateFoundHasTheFixedValue) {
    struct Fall {
        const char* name;
        int wahl, funktion;
        bool dampf;
        double T1, p1, vorgabe;
    };
    const Fall faelle[] = {
        {"s(V) to 450 K", IsoTGegeben, 2, true, 400, 500, 450},
        {"s(V) to 800 kPa", IsoPGegeben, 2, true, 450, 500, 800},
        {"h(V) to 300 kPa", IsoPGegeben, 1, true, 420, 800, 300},
        {"s(L) to 410 K", IsoTGegeben, 2, false, 400, 1500, 410},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const int c = IsoSpalte(f.funktion, f.dampf);
        bool L = false, V = false;
        const double wert = Spalte(f.T1, f.p1, c, &L, &V);
        ASSERT_TRUE(f.dampf ? V : L);
        ASSERT_NE(wert, 0);
        (f.wahl == IsoTGegeben ? Daten.Datenpunkt[0].T : Daten.Datenpunkt[0].p) = f.vorgabe;

        const IsoPunkt r = CalcIsoPunkt(f.wahl, f.funktion, wert, f.dampf);
        ASSERT_FALSE(r.Fehler);
        const Messpunkt& d = Daten.Datenpunkt[0];
        const double T2 = d.T, p2 = d.p;
        EXPECT_DOUBLE_EQ(f.wahl == IsoTGegeben ? p2 : T2, r.Ergebnis);
        // The last calculation stands at the solution and meets the value.
        EXPECT_NEAR(ErgebnisWerte[static_cast<size_t>(c)], wert, 1e-5 * std::fabs(wert));
        EXPECT_NEAR(Spalte(T2, p2, c), wert, 1e-5 * std::fabs(wert));
        // Compressing along an isentrope heats; throttling the vapour cools it.
        if (f.funktion == 2) {
            EXPECT_GT(T2, f.T1);
            EXPECT_GT(p2, f.p1);
        }
        if (f.funktion == 1) {
            EXPECT_LT(T2, f.T1);
        }
    }
    EXPECT_TRUE(svc.msg.shown.empty());
}

// A vapour isentrope pushed into the liquid: a trial state without vapour gives
// 0 in the column and the search runs out, or a trial without any state ends it;
// either way "keine Lösung" and the slot on a trial.
TEST_F(IsoPunktTest, NoSolutionKeepsTheSlotOnATrial) {
    const double s = Spalte(400, 500, IsoSpalte(2, true));
    Daten.Datenpunkt[0].T = 200;  // far below the saturation at any pressure
    const IsoPunkt r = CalcIsoPunkt(IsoTGegeben, 2, s - 1000, true);
    EXPECT_TRUE(r.Fehler);
    EXPECT_EQ(r.Ergebnis, 0);
    EXPECT_EQ(IsoErgebnisText(IsoTGegeben, r), "keine Lösung");
    EXPECT_DOUBLE_EQ(Daten.Datenpunkt[0].T, 200);
}

}  // namespace
