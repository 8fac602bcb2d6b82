// The iso search on the equation of state alone: an ideal gas with constant cp
// (closed forms) and Peng-Robinson n-butane at the edge of its vapour.
#include "core/isopunkt.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/eos.h"
#include "core/saettigung.h"
#include "core/state.h"
#include "session/zustandsdienste.h"
#include "eos_fixture.h"

using namespace qirv;

namespace {

// kJ/(kmol K); the model keeps it as a 32-bit value.
constexpr double cp = static_cast<float>(3.5 * R);

void IdealesGas() {
    ASSERT_EQ(test::Substanz(0), 0);
    AktStoff.cpIdGPoly.K = {0, static_cast<float>(cp), 0, 0, 0, 0};
    Modell.cpIdGTyp = 1;
}

double Wert(IsoGroesse g, int Phase, double T, double p) {
    const std::optional<double> w = IsoGroesseBei(g, Phase, T, p);
    EXPECT_TRUE(w.has_value()) << T << " " << p;
    return w.value_or(0);
}

}  // namespace

// The evaluation is the caloric function of the phase: for the ideal gas
// dh = cp dT and ds = cp dT/T - R dp/p; an absent phase counts 0.
TEST(IsoGroesseBei, GivesTheMolarFunctionOfThePhase) {
    IdealesGas();
    using enum IsoGroesse;
    EXPECT_NEAR(Wert(Enthalpie, 1, 400, 50) - Wert(Enthalpie, 1, 300, 2000), cp * 100, 1e-6);
    EXPECT_NEAR(Wert(Entropie, 1, 400, 50) - Wert(Entropie, 1, 300, 2000),
                cp * std::log(400.0 / 300) - R * std::log(50.0 / 2000), 1e-9);
    // The ideal gas has no liquid.
    EXPECT_EQ(IsoGroesseBei(Enthalpie, 0, 300, 100), 0.0);
    // No state at all: nothing to compare.
    EXPECT_FALSE(IsoGroesseBei(Entropie, 1, 300, 0).has_value());
}

// Each search ends on the state whose function was the target, from a start
// that is not it. The pressure search from 300 kPa to 100 kPa first steps to
// 300 (1 - ln 3) < 0 and goes on from the reflected trial.
TEST(LoeseIsoPunkt, FindsTheStateOfTheTarget) {
    IdealesGas();
    struct Fall {
        const char* name;
        IsoGesucht gesucht;
        IsoGroesse groesse;
        double T, p;          // the solution
        double startT, startp;
    };
    using enum IsoGesucht;
    using enum IsoGroesse;
    const Fall faelle[] = {
        {"T of s at p", Temperatur, Entropie, 420, 800, 300, 800},
        {"T of h at p", Temperatur, Enthalpie, 250, 800, 300, 800},
        {"p of s at T", Druck, Entropie, 350, 1500, 350, 1000},
        {"p of s at T through a negative trial", Druck, Entropie, 350, 100, 350, 300},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const double ziel = Wert(f.groesse, 1, f.T, f.p);
        const IsoSuche s = LoeseIsoPunkt(f.gesucht, f.groesse, ziel, 1, f.startT, f.startp);
        ASSERT_TRUE(s.Gefunden()) << static_cast<int>(s.Ausgang);
        const double soll = f.gesucht == Temperatur ? f.T : f.p;
        EXPECT_NEAR(s.X, soll, 1e-5 * soll);
    }
}

// The search changes nothing the state calculation owns.
TEST(LoeseIsoPunkt, LeavesTheDirectInputAndTheResultsAlone) {
    IdealesGas();
    Daten.Datenpunkt.at(0).T = 123;
    Daten.Datenpunkt.at(0).p = 456;
    ErgebnisWerte.fill(7);
    const double ziel = Wert(IsoGroesse::Entropie, 1, 420, 800);
    ASSERT_TRUE(LoeseIsoPunkt(IsoGesucht::Temperatur, IsoGroesse::Entropie, ziel, 1, 300, 800).Gefunden());
    EXPECT_EQ(Daten.Datenpunkt.at(0).T, 123);
    EXPECT_EQ(Daten.Datenpunkt.at(0).p, 456);
    for (double w : ErgebnisWerte) ASSERT_EQ(w, 7);
}

// How a search fails: a phase that is never there gives a zero slope at every
// pass, so X stays and the passes run out; an h reached only at 2e9 K and an s
// whose reflected trials grow without end leave the bound; no state at the
// start ends the search at once.
TEST(LoeseIsoPunkt, Failures) {
    IdealesGas();
    using enum IsoGesucht;
    using enum IsoGroesse;
    const double h300 = Wert(Enthalpie, 1, 300, 100);
    struct Fall {
        const char* name;
        IsoGesucht gesucht;
        IsoGroesse groesse;
        double ziel;
        int Phase;
        double T, p;
        IsoAusgang ausgang;
    };
    const Fall faelle[] = {
        {"liquid of an ideal gas", Temperatur, Enthalpie, h300, 0, 300, 100, IsoAusgang::ZuVieleDurchgaenge},
        {"h beyond 1e9 K", Temperatur, Enthalpie, h300 + cp * 2e9, 1, 300, 100, IsoAusgang::AusserhalbBereich},
        {"p a tenth of the start", Druck, Entropie, Wert(Entropie, 1, 300, 100), 1, 300, 1000,
         IsoAusgang::AusserhalbBereich},
        {"no state at the start", Temperatur, Entropie, 0, 1, 300, 0, IsoAusgang::KeinZustand},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const IsoSuche s = LoeseIsoPunkt(f.gesucht, f.groesse, f.ziel, f.Phase, f.T, f.p);
        EXPECT_EQ(s.Ausgang, f.ausgang);
        switch (f.ausgang) {
            case IsoAusgang::ZuVieleDurchgaenge:
                EXPECT_EQ(s.Durchgaenge, IsoMaxDurchgaenge);
                EXPECT_EQ(s.X, f.T);
                break;
            case IsoAusgang::AusserhalbBereich: EXPECT_GT(s.X, 1e9); break;
            default: EXPECT_EQ(s.Durchgaenge, 1);
        }
    }
}

// Near the pressure where a phase of Peng-Robinson n-butane ends, one trial of
// a pass falls outside the phase: the slope of that pass is the jump to or
// from 0, and the tiny correction it gives is no solution. The vapour is there
// below the edge: from just below it the pass's second trial (X + h) lies
// past it. The liquid is there above the edge: from just below it the pass's
// first trial (X) lies outside, its second inside.
TEST(LoeseIsoPunkt, AJumpAtTheEdgeOfThePhaseIsNoSolution) {
    ASSERT_EQ(test::Substanz(6), 0);
    AktStoff.cpIdGPoly.K = {0, 9.487f, 0.3313f, -1.108e-4f, -2.822e-9f, 0};
    Modell.cpIdGTyp = 1;
    const double T = 350;
    double Q = 0, Ao = 0, Au = 0;
    int fehler = 0;
    const double pLV = pLV_CEOS(T, Q, Ao, Au, fehler);
    ASSERT_EQ(fehler, 0);
    struct Fall {
        const char* name;
        int Phase;
        double mit, ohne;  // a pressure with the phase and one without it
        bool vonAussen;    // the search starts just outside the phase
    };
    const Fall faelle[] = {
        {"vapour: the second trial past the edge", 1, pLV, 2 * pLV, false},
        {"liquid: the first trial outside", 0, 2 * pLV, pLV / 2, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // The edge, to a hundredth of the first difference step.
        double da = f.mit, weg = f.ohne;
        ASSERT_NE(IsoGroesseBei(IsoGroesse::Entropie, f.Phase, T, da), 0.0);
        ASSERT_EQ(IsoGroesseBei(IsoGroesse::Entropie, f.Phase, T, weg), 0.0);
        while (std::fabs(weg - da) > IsoErsterSchrittDruck / 100) {
            const double mitte = (da + weg) / 2;
            (IsoGroesseBei(IsoGroesse::Entropie, f.Phase, T, mitte) != 0.0 ? da : weg) = mitte;
        }
        const double sRand = Wert(IsoGroesse::Entropie, f.Phase, T, da);
        // An entropy below that at the edge: the vapour would have it only at a
        // higher pressure still, the liquid has it well inside.
        const double ziel = sRand - 2;
        const double start = f.vonAussen ? weg : da;
        const IsoSuche s = LoeseIsoPunkt(IsoGesucht::Druck, IsoGroesse::Entropie, ziel, f.Phase, T, start);
        EXPECT_EQ(s.Ausgang, IsoAusgang::Phasengrenze);
        EXPECT_EQ(s.Durchgaenge, 1);
        EXPECT_NEAR(s.X, da, 2 * IsoErsterSchrittDruck);
    }
}
