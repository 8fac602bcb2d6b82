// Curves along the liquid-vapour equilibrium: vapour pressure, its logarithm
// and slope, and the heat of vaporisation.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "beispielstoffe.h"
#include "core/numtext.h"
#include "core/state.h"
#include "curves/engine/calccurve.h"
#include "kurven_fixture.h"
#include "platform/scripted.h"
#include "session/programm.h"

namespace qirv {
namespace {

using test::Punkte;

class Dampfdruck : public ::testing::Test {
protected:
    void SetUp() override { vdw = test::VanDerWaalsStoff(); }
    KurvenErgebnis Kurve(int code, float xmin, float xmax, float ymin, float ymax,
                         KurvenErgebnis bisher = {}) {
        return CalcCurve(test::Anfrage(code, xmin, xmax, ymin, ymax), 300, 1000, 0.5, bisher);
    }
    // An Antoine equation log10 p = 6 - 1000 / (t + 300), t in degrees Celsius,
    // written into the block of equation `typ` in that equation's own form.
    static void Antoine(int typ) {
        Stoff& s = AktStoff;
        switch (typ) {
            case 1:
                s.ParALP.K = {0, 6, 1000, 300};
                break;
            case 8:
                s.ParTHO.K = {0, 6, 1000, 300};
                break;
            case 3:  // the database form keeps C in degrees Celsius
                s.ParFRO.K = {0, 6, -1000, 300, 0, 0, 0, 0, 0, 0};
                break;
            case 6:
                s.ParKFW.K = {0, 6, -1000, 300 - 273.15f, 0, 0, 0, 0, 0, 0};
                break;
            case 7:
                s.ParKFR.K = {0, 6, -1000, 300 - 273.15f, 0, 0, 0, 0, 0, 0};
                break;
        }
        Modell.pLVTyp = typ;
        Modell.GlobalKonzept = false;
    }
    platform::ScriptedServices svc;
    test::VanDerWaals vdw;
};

// Reduced units: the vapour-pressure curve of the cubic starts at the
// critical point (1, 1); at Tr 0.8 van der Waals gives pr 0.38336.
TEST_F(Dampfdruck, ReducedVapourPressureUnderGlobal) {
    test::Einheiten(2);
    const auto e = Kurve(9, 0.5f, 1, 0, 1.2f);
    const auto p = Punkte(e);
    ASSERT_GT(p.size(), 400u);
    EXPECT_FLOAT_EQ(p.back().x, 1);
    EXPECT_FLOAT_EQ(p.back().y, 1);
    const auto bei08 = std::find_if(p.begin(), p.end(), [](auto& q) { return std::fabs(q.x - 0.8f) < 1e-5f; });
    ASSERT_NE(bei08, p.end());
    EXPECT_NEAR(bei08->y, 0.38336, 2e-5);
    EXPECT_TRUE(std::is_sorted(p.begin(), p.end(), [](auto& a, auto& b) { return a.x < b.x; }));
    EXPECT_EQ(e.Punkte[0].z1, 0);
}

// ln p(LV) and its slope over 1/T start at x = 1 in reduced units, where ln pr = 0.
TEST_F(Dampfdruck, LogarithmAndSlopeStartAtTheCriticalPointInReducedUnits) {
    test::Einheiten(2);
    Antoine(1);
    for (int code : {10, 11}) {
        const auto e = Kurve(code, 1, 2, -6000, 5);
        const auto p = Punkte(e);
        ASSERT_GT(p.size(), 400u) << code;
        EXPECT_FLOAT_EQ(p.front().x, 1) << code;
        EXPECT_TRUE(std::is_sorted(p.begin(), p.end(), [](auto& a, auto& b) { return a.x < b.x; })) << code;
    }
}

TEST_F(Dampfdruck, TheSlopeIsRefusedUnderGlobal) {
    Modell.GlobalKonzept = true;
    KurvenErgebnis vorher;
    vorher.Punkte = {{4, 3, 2, 1}, {1, 1, 1, 1}};
    const auto e = Kurve(11, 0.0024f, 0.0066f, -6000, -500, vorher);
    const std::string text =
        "nur für Dampfdruckgleichungen entspr. \"Modelle\" möglich (PARTIAL-Konzept),\r\n"
        "nicht für die Dampfdruckberechnung mittels CEOS (GLOBAL-Konzept)\r\n\r\n"
        "Ändern Sie unter \"Modelle\" auf PARTIAL-Konzept";
    EXPECT_EQ(e.Meldung, text);
    EXPECT_EQ(e.Status, KurveNormal);
    EXPECT_EQ(e.Punkte, vorher.Punkte);
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].text, text);
    EXPECT_EQ(svc.msg.shown[0].style, platform::vbCritical);
    EXPECT_EQ(svc.msg.shown[0].title, "Ausführung nicht möglich");
}

// One Antoine curve in the form of each equation: its slope is highest at the
// coldest point, well inside the window. Only the Frost-Kalkwarf and Wagner
// forms name that maximum.
TEST_F(Dampfdruck, OnlyFrostKalkwarfAndWagnerFormsReportTheMaximum) {
    struct Fall {
        int typ;
        bool meldung;
    } faelle[] = {{1, false}, {3, true}, {6, true}, {7, true}, {8, false}};
    float ersteSteigung = 0;
    for (const auto& f : faelle) {
        Antoine(f.typ);
        const auto e = Kurve(11, 1 / 425.1f, 1 / 150.0f, -6000, -500);
        const auto p = Punkte(e);
        ASSERT_GT(p.size(), 400u) << f.typ;
        // The same curve in every form.
        if (ersteSteigung == 0) ersteSteigung = p.back().y;
        EXPECT_NEAR(p.back().y, ersteSteigung, 1e-3) << f.typ;
        EXPECT_TRUE(std::is_sorted(p.begin(), p.end(), [](auto& a, auto& b) { return a.y < b.y; })) << f.typ;
        const std::string soll =
            f.meldung ? " Kurven-Maximum bei T/K = " + Format(1.0f / p.back().x, "#####0.0", '.') : "";
        EXPECT_EQ(e.Meldung, soll) << f.typ;
    }
    EXPECT_TRUE(svc.msg.shown.empty());
}

// The Wagner equation of n-butane: its slope has a maximum between Tc and the window's cold edge.
TEST_F(Dampfdruck, TheWagnerFormReportsItsMaximum) {
    AktStoff.ParWAG.K = {0, -6.88709f, 1.15157f, -1.99873f, 3, -3.13003f, 6, 0, 0, 425.1f, 3796};
    Modell.pLVTyp = 4;
    Modell.GlobalKonzept = false;
    const auto e = Kurve(11, 1 / 425.1f, 1 / 150.0f, -6000, -500);
    const auto p = Punkte(e);
    ASSERT_GT(p.size(), 400u);
    const auto maximum = std::max_element(p.begin(), p.end(), [](auto& a, auto& b) { return a.y < b.y; });
    ASSERT_GT(maximum - p.begin(), 10);
    ASSERT_LT(p.end() - maximum, static_cast<long>(p.size()) - 10);
    EXPECT_EQ(e.Meldung, " Kurven-Maximum bei T/K = " + Format(1.0f / maximum->x, "#####0.0", '.'));
}

// A maximum within five y steps of the top of the window, or at the left
// edge (with C = 240 the slope falls from the hottest point on), is not named.
TEST_F(Dampfdruck, AMaximumAtTheEdgeIsNotReported) {
    struct Fall {
        const char* name;
        float C, ymax;
    } faelle[] = {{"top", 300, -1640}, {"left edge", 240, -500}};
    for (const auto& f : faelle) {
        Antoine(3);
        AktStoff.ParFRO.K[3] = f.C;
        const auto e = Kurve(11, 1 / 425.1f, 1 / 150.0f, -6000, f.ymax);
        ASSERT_GT(Punkte(e).size(), 400u) << f.name;
        EXPECT_EQ(e.Meldung, "") << f.name;
    }
}

// Heat of vaporisation from the residual enthalpies of the cubic. Per R T each
// point is a whole number of kJ/kmol divided by R T of its own temperature.
TEST_F(Dampfdruck, HeatOfVaporisationBelowTheTriplePoint) {
    Modell.HLVTyp = 7;
    Einheit.EnergieBasis = 2;
    AktStoff.Ttripel = 200;
    for (bool nurUeberTripel : {false, true}) {
        Option.KurveNurUeberTripel = nurUeberTripel;
        const auto e = Kurve(13, 150, 500, 0, 20);
        EXPECT_EQ(e.Status, nurUeberTripel ? KurveNormal : KurveUnterTripel);
        const auto p = Punkte(e);
        ASSERT_GT(p.size(), 200u);
        EXPECT_EQ(e.Punkte[0].z1, ZusatzDruck);
        EXPECT_TRUE(std::is_sorted(p.begin(), p.end(), [](auto& a, auto& b) { return a.x < b.x; }));
        EXPECT_LE(p.back().x, test::VdwTc);
        EXPECT_NEAR(p.front().x, nurUeberTripel ? 200 : 150, 0.71) << nurUeberTripel;
        for (const auto& q : p) {
            const double h = q.y * R * q.x;
            EXPECT_NEAR(h, std::round(h), 0.02) << q.x;
            EXPECT_GT(q.z1, 0);
        }
    }
}

// The database equation has no value between its own critical temperature and
// the substance's: those steps are left out and the curve goes on. Any other
// fault of a model is a run-time error of the curve ("FEHLER", status -1), not
// a curve that quietly lost its points.
TEST_F(Dampfdruck, OnlyTheDatabaseEquationAboveItsCriticalTemperatureLosesSteps) {
    struct Fall {
        const char* name;
        int modell;
        KorrBlockTk<6> gleichung;
        float watsonTref;
        const char* fehler;  // nullptr: the curve is drawn
    } faelle[] = {
        {"own Tc 420 K", 1, {{0, 30000, 0, 0.38f}, 420, 300, 420}, 0, nullptr},
        {"exponential overflows below its Tc", 1, {{0, 30000, -2000, 0.38f}, 430, 300, 430}, 0, "overflow"},
        {"Watson reference above Tc", 4, {}, 500, "invalid procedure call or argument"},
    };
    Option.KurvenPunktZahl = 150;  // whole kelvins from 450 K down
    for (const Fall& f : faelle) {
        Modell.HLVTyp = f.modell;
        AktStoff.dhLVGl = f.gleichung;
        AktStoff.WatsonTref = f.watsonTref;
        AktStoff.WatsonDhLVref = 20000;
        AktStoff.WatsonExponent = 0.38f;
        svc.msg.shown.clear();
        const auto e = Kurve(13, 300, 450, 0, 40000);
        if (f.fehler) {
            EXPECT_EQ(e.Status, KurveLaufzeitfehler) << f.name << ": " << e.Punkte.at(0).x << " points";
            EXPECT_EQ(e.Meldung, std::string("Call from CalcCurve:\r\n") + f.fehler) << f.name;
            EXPECT_EQ(svc.msg.shown.size(), 1u) << f.name;
            if (!svc.msg.shown.empty()) {
                EXPECT_EQ(svc.msg.shown[0].title, "FEHLER") << f.name;
            }
            continue;
        }
        EXPECT_EQ(e.Status, KurveNormal) << f.name << ": " << e.Meldung;
        EXPECT_TRUE(svc.msg.shown.empty()) << f.name;
        const auto p = Punkte(e);
        // 300 K to 420 K, where (1 - Tr)^0.38 reaches 0.
        ASSERT_EQ(p.size(), 121u) << f.name;
        EXPECT_EQ(p.front().x, 300) << f.name;
        EXPECT_EQ(p.back().x, 420) << f.name;
        EXPECT_EQ(p.back().y, 0) << f.name;
    }
}

// The examples of the report: a T axis from 0 (or below) with "only above the
// triple point" off. The steps down from xmax reach 0 K, where there is no
// state: the curve ends at its lowest positive temperature, under the model
// the model window offers first and under Carruth-Kobayashi (3) and Watson (4).
// A step at or below 1e-6 K that reached the model would have it complete T
// from p = 0 through the vapour-pressure equation, whose fault is the curve's
// run-time error (status -1).
TEST(VerdampfungsenthalpieBeispielstoff, NoStepAtOrBelowZeroKelvin) {
    platform::ScriptedServices dienste;  // a run-time fault's "FEHLER" box
    struct Fall {
        const char* stoff;
        int eos;
        float xmin, xmax;
    } faelle[] = {{"Wasser", 6, 0, 300}, {"Sauerstoff", 6, 0, 55}, {"Sauerstoff", 5, 0, 55}, {"Wasser", 6, -100, 300}};
    Option.KurveNurUeberTripel = false;
    Option.KurvenPunktZahl = 500;
    for (const Fall& f : faelle) {
        ASSERT_TRUE(test::BeispielStoff(f.stoff)) << f.stoff;
        test::WaehleModell(f.eos);
        for (int hlv : {Modell.HLVTyp, 3, 4}) {
            Modell.HLVTyp = hlv;
            const std::string fall = std::string(f.stoff) + " eos " + std::to_string(f.eos) + " model " +
                                     std::to_string(hlv) + " from " + std::to_string(f.xmin);
            const auto e = CalcCurve(test::Anfrage(13, f.xmin, f.xmax, -1e5f, 1e5f), 300, 1000, 1);
            EXPECT_EQ(e.Status, KurveUnterTripel) << fall << ": " << e.Meldung.substr(e.Meldung.find('\n') + 1);
            if (e.Status == KurveLaufzeitfehler) continue;
            const auto p = Punkte(e);
            ASSERT_GT(p.size(), 100u) << fall;
            EXPECT_GT(p.front().x, 0) << fall;
            // The curve reaches down to the lowest steps of the window.
            EXPECT_LT(p.front().x, 0.2 * f.xmax) << fall;
        }
    }
}

}  // namespace
}  // namespace qirv
