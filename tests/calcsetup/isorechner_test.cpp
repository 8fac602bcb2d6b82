#include "calcsetup/isorechner.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/isoloeser.h"
#include "core/state.h"
#include "calcsetup/idealesgas.h"
#include "session/zustandsdienste.h"

using namespace qirv;
using test::IdealesGas;
using test::Rgas;

namespace {

void Zustand(double T, double p) {
    Daten.Datenpunkt.at(0).T = T;
    Daten.Datenpunkt.at(0).p = p;
}

}  // namespace

// From (300 K, 100 kPa) to a new T or p along an isentrope or an isochore:
// p2 = p1 (T2/T1)^(cp/R), T2 = T1 (p2/p1)^(R/cp), p2 = p1 T2/T1.
TEST(CalcIsoPunkt, FindsTheIsentropeAndTheIsochoreOfAnIdealGas) {
    struct Fall {
        const char* name;
        int wahl;
        int funktion;
        bool dampf;
        double vorgabe;  // the new T (wahl 0) or p (wahl 1)
        double erwartet;
    };
    const double cpV = 29.1, cpL = 50.0;
    const Fall faelle[] = {
        {"s(V), T given", IsoTGegeben, 2, true, 400, 100 * std::pow(400 / 300.0, cpV / Rgas)},
        {"s(L), T given", IsoTGegeben, 2, false, 400, 100 * std::pow(400 / 300.0, cpL / Rgas)},
        {"s(V), p given", IsoPGegeben, 2, true, 1000, 300 * std::pow(10.0, Rgas / cpV)},
        {"v(V), T given", IsoTGegeben, 0, true, 250, 100 * 250 / 300.0},
        {"v(L), p given", IsoPGegeben, 0, false, 40, 300 * 0.4},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        IdealesGas gas;
        const double c = IsoSpalte(f.funktion, f.dampf);
        Zustand(300, 100);
        const double wert =
            f.funktion == 0 ? IdealesGas::v(300, 100) : IdealesGas::s(f.dampf ? cpV : cpL, 300, 100);
        if (f.wahl == IsoTGegeben)
            Daten.Datenpunkt[0].T = f.vorgabe;
        else
            Daten.Datenpunkt[0].p = f.vorgabe;

        const IsoPunkt r = CalcIsoPunkt(f.wahl, f.funktion, wert, f.dampf);
        ASSERT_FALSE(r.Fehler);
        EXPECT_NEAR(r.Ergebnis, f.erwartet, 2e-6 * f.erwartet);
        const Messpunkt& d = Daten.Datenpunkt[0];
        EXPECT_DOUBLE_EQ(f.wahl == IsoTGegeben ? d.p : d.T, r.Ergebnis) << "the slot holds the solution";
        EXPECT_DOUBLE_EQ(f.wahl == IsoTGegeben ? d.T : d.p, f.vorgabe) << "the given value stays";
        EXPECT_NEAR(ErgebnisWerte[static_cast<size_t>(c)], wert, 1e-5 * std::fabs(wert) + 1e-9);

        // Trials without report and without messages, then one shown calculation at the solution.
        ASSERT_GE(gas.aufrufe.size(), 3u);
        EXPECT_EQ(gas.aufrufe.size() % 2, 1u);
        for (size_t i = 0; i + 1 < gas.aufrufe.size(); ++i) {
            EXPECT_EQ(gas.aufrufe[i].modus, 8);
            EXPECT_TRUE(gas.aufrufe[i].ohneAnzeige);
            EXPECT_FALSE(gas.aufrufe[i].mitMeldungen);
        }
        const auto& letzter = gas.aufrufe.back();
        EXPECT_FALSE(letzter.ohneAnzeige);
        EXPECT_FALSE(letzter.mitMeldungen);
        EXPECT_DOUBLE_EQ(f.wahl == IsoTGegeben ? letzter.p : letzter.T, r.Ergebnis);
        // The first difference: 0.0005 kPa on a pressure, 0.0001 K on a temperature.
        const double x0 = f.wahl == IsoTGegeben ? gas.aufrufe[0].p : gas.aufrufe[0].T;
        const double x1 = f.wahl == IsoTGegeben ? gas.aufrufe[1].p : gas.aufrufe[1].T;
        EXPECT_DOUBLE_EQ(x0, f.wahl == IsoTGegeben ? 100 : 300) << "the search starts at the slot's value";
        EXPECT_NEAR(x1 - x0, f.wahl == IsoTGegeben ? 0.0005 : 0.0001, 1e-11);
    }
}

// The enthalpy of an ideal gas does not depend on p: no slope, and after 500
// passes "keine Lösung", the slot at the last trial and its report shown.
TEST(CalcIsoPunkt, AFunctionWithoutSlopeFailsAfterItsPasses) {
    IdealesGas gas;
    Zustand(350, 100);
    const IsoPunkt r = CalcIsoPunkt(IsoTGegeben, 1, IdealesGas::h(29.1, 300), true);
    EXPECT_TRUE(r.Fehler);
    EXPECT_EQ(r.Ergebnis, 0);
    EXPECT_EQ(gas.aufrufe.size(), 2u * IsoMaxDurchgaenge + 1);
    const double letzterVersuch = gas.aufrufe[gas.aufrufe.size() - 2].p;
    EXPECT_NEAR(letzterVersuch, 100 + 50 * IsoErsterSchrittDruck, 1e-9);
    EXPECT_DOUBLE_EQ(Daten.Datenpunkt[0].p, letzterVersuch);
    EXPECT_DOUBLE_EQ(gas.aufrufe.back().p, letzterVersuch);
    EXPECT_FALSE(gas.aufrufe.back().ohneAnzeige);
    EXPECT_EQ(IsoErgebnisText(IsoTGegeben, r), "keine Lösung");
}

// A trial that finds no state ends the search at once.
TEST(CalcIsoPunkt, ATrialWithoutStateEndsTheSearch) {
    IdealesGas gas;
    gas.pMax = 150;
    Zustand(300, 100);
    // The isochore to 600 K needs 200 kPa, beyond the states.
    Daten.Datenpunkt[0].T = 600;
    const IsoPunkt r = CalcIsoPunkt(IsoTGegeben, 0, IdealesGas::v(300, 100), true);
    EXPECT_TRUE(r.Fehler);
    EXPECT_EQ(r.Ergebnis, 0);
    // The trials climb towards 200 kPa; the first one beyond 150 is the last.
    ASSERT_GE(gas.aufrufe.size(), 4u);
    EXPECT_LT(gas.aufrufe.size(), 100u);
    const auto& versuch = gas.aufrufe[gas.aufrufe.size() - 2];
    EXPECT_GT(versuch.p, 150);
    for (size_t i = 0; i + 2 < gas.aufrufe.size(); ++i) EXPECT_LE(gas.aufrufe[i].p, 150) << i;
    EXPECT_DOUBLE_EQ(Daten.Datenpunkt[0].p, versuch.p) << "the slot keeps the failed trial";
    EXPECT_FALSE(gas.aufrufe.back().ohneAnzeige);
}

TEST(IsoRechner, TextsOfTheWindow) {
    Zustand(300.25, 1234.5678);
    struct Fall {
        int wahl;
        bool laden;
        IsoVorgabeTexte texte;
    };
    const Fall faelle[] = {
        {IsoTGegeben, true, {"p/kPa = ", "  T/K =", " 300.25"}},
        {IsoTGegeben, false, {"p/kPa =", "  T/K =", " 300.25"}},
        {IsoPGegeben, true, {"T/K =", "p/kPa =", " 1234.568"}},
        {IsoPGegeben, false, {"T/K =", "p/kPa =", " 1234.568"}},
    };
    for (const Fall& f : faelle) {
        const IsoVorgabeTexte t = IsoVorgabe(f.wahl, f.laden);
        EXPECT_EQ(t.Ergebnis, f.texte.Ergebnis) << f.wahl << f.laden;
        EXPECT_EQ(t.Label, f.texte.Label) << f.wahl << f.laden;
        EXPECT_EQ(t.Vorgabe, f.texte.Vorgabe) << f.wahl << f.laden;
    }
    EXPECT_EQ(IsoErgebnisText(IsoTGegeben, {0.5, false}), "p/kPa = .5");
    EXPECT_EQ(IsoErgebnisText(IsoPGegeben, {412.34567, false}), "T/K = 412.3457");
    EXPECT_EQ(std::string(IsoFunktionsLabel(0)) + IsoFunktionsLabel(2) + IsoFunktionsLabel(7), "V  = S  = E(U)=");
    EXPECT_EQ(IsoSpalte(0, true), 9);
    EXPECT_EQ(IsoSpalte(7, false), 26);
}
