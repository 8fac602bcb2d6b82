// The frame of the curve engine: step widths, shared preparation, run-time
// errors, dispatch and what outlasts a run.
#include "curves/engine/calccurve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/dampfdruck.h"
#include "core/state.h"
#include "curves/engine/kurvenkontext.h"
#include "curves/engine/kurvenwerte.h"
#include "kurven_fixture.h"
#include "platform/scripted.h"
#include "session/programm.h"

namespace qirv {
namespace {

// What a caller held before the run: something the engine must not invent.
KurvenErgebnis Vorher() {
    KurvenErgebnis e;
    e.Punkte = {{3, 0, 0, 0}, {1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}};
    e.Meldung = "alt";
    e.AlleAusserhalb = false;
    e.Status = 7;
    return e;
}

void ErwarteGleich(const KurvenErgebnis& ist, const KurvenErgebnis& soll) {
    EXPECT_EQ(ist.Punkte, soll.Punkte);
    EXPECT_EQ(ist.Meldung, soll.Meldung);
    EXPECT_EQ(ist.AlleAusserhalb, soll.AlleAusserhalb);
    EXPECT_EQ(ist.Status, soll.Status);
}

class Rahmen : public ::testing::Test {
protected:
    void SetUp() override { vdw = test::VanDerWaalsStoff(); }
    platform::ScriptedServices svc;
    test::VanDerWaals vdw;
};

TEST_F(Rahmen, ASpanOfZeroWritesNothing) {
    struct Fall {
        const char* name;
        Diagramm2DAnfrage anfrage;
    } faelle[] = {{"x", test::Anfrage(1, 0.5f, 0.5f, 0, 5000)}, {"y", test::Anfrage(1, 0.1f, 2, 300, 300)}};
    for (const auto& f : faelle) {
        Einheit.EnergieFaktor = 5;
        Einheit.EinheitV = "alt";
        const KurvenErgebnis e = CalcCurve(f.anfrage, 500, 1000, 0.5, Vorher());
        ErwarteGleich(e, Vorher());
        EXPECT_EQ(Einheit.EnergieFaktor, 5) << f.name;
        EXPECT_EQ(Einheit.EinheitV, "alt") << f.name;
    }
    EXPECT_TRUE(svc.msg.shown.empty());
}

TEST_F(Rahmen, RunTimeErrorsEndTheRunWithStatusMinusOneAndTheErrorBox) {
    struct Fall {
        const char* name;
        int punktZahl;
        double T;
        float M;
        int basis;
    } faelle[] = {
        {"KurvenPunktZahl 0", 0, 500, test::VdwM, 0},
        {"ParT 0, molar energies", 500, 0, test::VdwM, 0},
        {"ParT 0, per R", 500, 0, test::VdwM, 1},
        {"ParT 0, per R T", 500, 0, test::VdwM, 2},
        {"ParT 0, specific energies", 500, 0, test::VdwM, 3},
        {"Molmasse 0, molar energies", 500, 500, 0, 0},
        {"Molmasse 0, per R", 500, 500, 0, 1},
    };
    for (const auto& f : faelle) {
        svc.msg.shown.clear();
        Option.KurvenPunktZahl = f.punktZahl;
        AktStoff.Molmasse = f.M;
        Einheit.EnergieBasis = f.basis;
        const KurvenErgebnis e = CalcCurve(test::Anfrage(1, 0.2f, 2, 0, 8000), f.T, 1000, 0.5);
        EXPECT_EQ(e.Status, KurveLaufzeitfehler) << f.name;
        EXPECT_EQ(e.Meldung.rfind("Call from CalcCurve:\r\n", 0), 0u) << f.name << ": " << e.Meldung;
        EXPECT_GT(e.Meldung.size(), std::string("Call from CalcCurve:\r\n").size()) << f.name;
        ASSERT_EQ(svc.msg.shown.size(), 1u) << f.name;
        EXPECT_EQ(svc.msg.shown[0].text, e.Meldung) << f.name;
        EXPECT_EQ(svc.msg.shown[0].style, platform::vbCritical) << f.name;
        EXPECT_EQ(svc.msg.shown[0].title, "FEHLER") << f.name;
        EXPECT_EQ(e.Punkte, XYPunkte(2)) << f.name;
    }
}

// A p-v isotherm of 40000 steps: the 16-bit point counter overflows after
// 32767 points, which stay, without a header.
TEST_F(Rahmen, AFaultAfterPointsKeepsThemWithoutAHeader) {
    Option.KurvenPunktZahl = 40000;
    const double T = 1.2 * test::VdwTc;
    const KurvenErgebnis e = CalcCurve(test::Anfrage(1, 0.5f, 4.5f, 0, 5000), T, 0, 1.0);
    EXPECT_EQ(e.Status, KurveLaufzeitfehler);
    ASSERT_EQ(e.Punkte.size(), 32768u);
    EXPECT_EQ(e.Punkte[0], XYPunkt{});
    for (int i : {1, 2, 32767}) {
        const double v = 0.5 + (i - 1) * 4.0 / 40000;
        EXPECT_NEAR(e.Punkte[i].x, v, 1e-6) << i;
        EXPECT_NEAR(e.Punkte[i].y, vdw.p(T, v), 1e-5 * vdw.p(T, v)) << i;
    }
    EXPECT_EQ(svc.msg.shown.size(), 1u);
}

// A point whose value the list cannot hold as a 32-bit float is left out and
// the curve goes on, instead of ending in the error box: the cp isobar of the
// Pitzer-Curl virial form at 10 kPa, whose step at 0.01 K takes the volume of
// the step before (no volume of its own there) and gets a cp beyond the range.
TEST_F(Rahmen, APointBeyondTheThirtyTwoBitRangeIsLeftOut) {
    test::VanDerWaalsStoff(16);
    test::KonstantesIdealgasCp();
    Option.KurvenPunktZahl = 3;
    const float tief = 0.01f, xmin = static_cast<float>(300 - 1.5 * (300 - tief));
    const KurvenErgebnis e = CalcCurve(test::Anfrage(19, xmin, 300, -10, 100), 300, 10, 1.0);
    EXPECT_EQ(e.Status, KurveNormal) << e.Meldung;
    EXPECT_TRUE(svc.msg.shown.empty());
    const auto p = test::Punkte(e);
    ASSERT_EQ(p.size(), 2u);
    EXPECT_FLOAT_EQ(p[0].x, 150.005f);
    EXPECT_FLOAT_EQ(p[1].x, 300);
}

TEST_F(Rahmen, ACodeWithoutAFamilyLeavesTheListAsPassed) {
    for (int code : {0, 50, 299, 316, 999}) {
        const KurvenErgebnis e = CalcCurve(test::Anfrage(code, 0.2f, 2, 0, 8000), 500, 1000, 0.5, Vorher());
        EXPECT_EQ(e.Punkte, Vorher().Punkte) << code;
        EXPECT_EQ(e.Status, KurveNormal) << code;
        EXPECT_TRUE(e.AlleAusserhalb) << code;
        EXPECT_EQ(e.Meldung, "") << code;
    }
    EXPECT_TRUE(svc.msg.shown.empty());
}

TEST(Dampfdruckcode, ThreeLettersOfTheChosenEquation) {
    const char* soll[] = {"000", "ALP", "AHP", "FRO", "WAG", "AUG", "KFW", "KFR", "THO"};
    for (int typ = 0; typ <= 8; ++typ) EXPECT_EQ(DampfdruckCode(typ), soll[typ]) << typ;
    EXPECT_EQ(DampfdruckCode(-1), "000");
}

// The values other parts read after a curve: the energy factor of ParT, the
// display factors and unit texts, the equation-of-state constants at ParT.
TEST_F(Rahmen, PreparationLeavesFactorsAndConstantsOfTheCurveTemperature) {
    const test::VanDerWaals vdw;
    struct Fall {
        int modus, basis;
        double volFaktor, energieFaktor;
        const char* einheitV;
    } faelle[] = {
        {0, 0, 1, 1, " m^3/kmol"},
        {1, 2, 1.0 / test::VdwM, 1 / (R * 350), " m^3/kg  "},
        {2, 3, 1 / vdw.vc, 1.0 / test::VdwM, " V(red)"},
        {0, 1, 1, 1 / R, " m^3/kmol"},
    };
    for (const auto& f : faelle) {
        Einheit.EinheitenModus = f.modus;
        Einheit.EnergieBasis = f.basis;
        CalcCurve(test::Anfrage(999, 0.2f, 2, 0, 8000), 350, 1000, 0.5);
        EXPECT_NEAR(Einheit.VolFaktor, f.volFaktor, 1e-9 * f.volFaktor) << f.modus;
        EXPECT_NEAR(Einheit.EnergieFaktor, f.energieFaktor, 1e-12) << f.modus;
        EXPECT_EQ(Einheit.EinheitV, f.einheitV) << f.modus;
        EXPECT_EQ(Einheit.EinheitT, f.modus == 2 ? " T(red)" : " K") << f.modus;
        EXPECT_FLOAT_EQ(Einheit.TFaktor, f.modus == 2 ? 1 / test::VdwTc : 1) << f.modus;
        EXPECT_NEAR(Eos.EOS_A, vdw.a, 1e-9 * vdw.a) << f.modus;
        EXPECT_NEAR(Eos.EOS_B, vdw.b, 1e-12) << f.modus;
    }
}

TEST_F(Rahmen, AVapourOnlyModelGetsTheVirialCoefficientOfTheCurveTemperature) {
    const test::VanDerWaals vdw = test::VanDerWaalsStoff(11);
    Eos.EOS_A = 99;
    CalcCurve(test::Anfrage(999, 0.2f, 2, 0, 8000), 350, 1000, 0.5);
    EXPECT_NEAR(Eos.VirialB, vdw.b - vdw.a / (R * 350), 1e-9);
    EXPECT_EQ(Eos.EOS_A, 0);
}

// With PartialKurve every curve below code 300 takes p(LV) at ParT and T(LV)
// at ParP from the vapour-pressure equation; a parameter of 0 keeps the old value.
TEST_F(Rahmen, PartialCurvesTakeTheSaturationLimitsOfTheEquation) {
    test::AntoineGleichung();
    const double pBei350 = [] {
        int f = 0;
        return pLV_Gleichung(350, 1, false, f);
    }();
    const double TBei500 = TLV_Gleichung(500, 1, false);
    struct Fall {
        bool partial;
        int code;
        double T, p;
        float pLV, TLV;
    } faelle[] = {
        {true, 1, 350, 500, static_cast<float>(pBei350), static_cast<float>(TBei500)},
        {true, 299, 350, 0, static_cast<float>(pBei350), -1},
        {true, 0, -5, 500, -1, static_cast<float>(TBei500)},
        {true, 300, 350, 500, -1, -1},
        {false, 1, 350, 500, -1, -1},
    };
    for (const auto& f : faelle) {
        Option.PartialKurve = f.partial;
        Kurven.pLVPartial = Kurven.TLVPartial = -1;
        CalcCurve(test::Anfrage(f.code, 0.2f, 2, 0, 8000), f.T, f.p, 0.5);
        EXPECT_EQ(Kurven.pLVPartial, f.pLV) << f.code << " " << f.partial;
        EXPECT_EQ(Kurven.TLVPartial, f.TLV) << f.code << " " << f.partial;
    }
}

// A family that steps the temperature leaves the factor of its last step.
TEST_F(Rahmen, TheEnergyFactorOfTheLastTemperatureStepOutlastsTheRun) {
    Einheit.EnergieBasis = 2;
    Option.KurvenPunktZahl = 100;
    const KurvenErgebnis e = CalcCurve(test::Anfrage(9, 300, 400, 0, 4000), 350, 1000, 0.5);
    ASSERT_EQ(e.Status, KurveNormal);
    // Code 9 steps down from Tc to xmin; the lowest point is its last step.
    const double TLetzter = test::Punkte(e).front().x;
    EXPECT_LT(TLetzter, 301);
    EXPECT_NEAR(Einheit.EnergieFaktor, 1 / (R * TLetzter), 1e-6 / (R * TLetzter));
}

// A point the list cannot hold (beyond the 32-bit range, or a saturation state
// that rounds to 0) takes no part in the window test: neither the point
// appended before it nor the list's header (0, 0), which a window reaching
// below 0 holds, may count as a point inside the window.
TEST(Fenstertest, APointLeftOutIsNotTested) {
    enum class Test { Beide, X, Y };
    struct Fall {
        const char* name;
        bool davor;  // a point outside the window appended before
        double x, y;
        bool zustand;  // appended as a saturation state
    } faelle[] = {
        {"first point beyond 32 bits", false, 1e39, 0.5, false},
        {"first point, y beyond 32 bits", false, 0.5, -1e39, false},
        {"first saturation state rounding to 0", false, 0.5, 1e-50, true},
        {"after a point outside", true, 1e39, 0.5, false},
    };
    for (const auto& f : faelle) {
        for (const Test t : {Test::Beide, Test::X, Test::Y}) {
            // The window reaches below 0 on both axes: it holds the header's (0, 0).
            const Diagramm2DAnfrage anfrage = test::Anfrage(1, -1, 1, -1, 1);
            KurvenErgebnis erg;
            erg.AlleAusserhalb = true;
            KurvenKontext k(anfrage, erg, 300, 100, 1);
            if (f.davor) {
                // Inside in x only: outside for the test of both axes, inside
                // for a test of x.
                ASSERT_TRUE(k.Anhaengen(0.5, 5, 0));
                k.Fenstertest();
                ASSERT_TRUE(erg.AlleAusserhalb);
            }
            const int vorher = k.Anzahl();
            const bool dabei = f.zustand ? k.Zustandspunkt(f.x, f.y, 0) : k.Anhaengen(f.x, f.y, 0);
            ASSERT_FALSE(dabei) << f.name;
            ASSERT_EQ(k.Anzahl(), vorher) << f.name;
            switch (t) {
                case Test::Beide: k.Fenstertest(); break;
                case Test::X: k.FenstertestX(); break;
                case Test::Y: k.FenstertestY(); break;
            }
            EXPECT_TRUE(erg.AlleAusserhalb) << f.name << ", test " << static_cast<int>(t);
        }
    }
}

// The window test still counts a point appended after one left out.
TEST(Fenstertest, APointAppendedAfterOneLeftOutIsTested) {
    const Diagramm2DAnfrage anfrage = test::Anfrage(1, -1, 1, -1, 1);
    KurvenErgebnis erg;
    erg.AlleAusserhalb = true;
    KurvenKontext k(anfrage, erg, 300, 100, 1);
    ASSERT_FALSE(k.Anhaengen(1e39, 0.5));
    k.Fenstertest();
    ASSERT_TRUE(erg.AlleAusserhalb);
    ASSERT_TRUE(k.Anhaengen(0.5, 0.5));
    k.Fenstertest();
    EXPECT_FALSE(erg.AlleAusserhalb);
}

}  // namespace
}  // namespace qirv
