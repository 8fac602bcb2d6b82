/*
 * Exercises CalcDeltaHLV, which returns the enthalpy of vaporisation in whole kJ/kmol by a method
 * chosen through its first argument. Every case first prepares the global AktStoff, Modell, Daten
 * or Eos and then builds an Hlv, whose constructor makes the call and keeps inputs and outputs for
 * the checks. A T or p of 0 means "not given" and makes the call fill it in. Expected values come
 * from formulas written out here, from the measured 40657 kJ/kmol of water at 373.15 K, and from
 * the slope of the vapour-pressure curve.
 */
#include "core/verdampfung.h"
#include "core/modellnamen.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/calcfault.h"
#include "core/dampfdruck.h"
#include "core/eos.h"
#include "core/saettigung.h"
#include "core/state.h"
#include "platform/scripted.h"
#include "wasser.h"

using namespace qirv;
using platform::ScriptedServices;

namespace {

// One call with its outputs.
struct Hlv {
    // The start values are markers no check expects from a successful call: a text still reading
    // "alt" shows that the call left it alone.
    double T = 0, p = 0, zV = -1, zL = -1, AOben = 0, AUnten = 0;
    int Abweichung = -99, n = 0, Fehler = 99;
    std::string Methode = "alt", Quelle = "alt";
    int32_t Wert = -1;
    // The members T and p are passed, not the parameters, so that a value filled in by the call
    // can be read back. Modell.pLVTyp is read here, so a test has to set it before building the
    // object.
    Hlv(int modus, double T_, double p_, bool warnen = false) : T(T_), p(p_) {
        Wert = CalcDeltaHLV(modus, T, p, Modell.pLVTyp, warnen, zV, zL, Abweichung, n, AOben, AUnten, Methode, Quelle,
                            Fehler);
    }
};

class Verdampfung : public ::testing::Test {
protected:
    void SetUp() override {
        test::SetzeWasser();
        Stoff& s = AktStoff;
        // Vapour-pressure equation 4 supplies a missing T or p; tests that want the data point
        // used instead set this to 0.
        Modell.pLVTyp = 4;
        // DIPPR 106 form for water, kJ/kmol, with its own critical temperature
        s.dhLVGl = {{0, 52053, 0, 0.3199f, -0.212f, 0.25795f, 0}, 647.096f, 273, 647};
        // The Watson reference is the normal boiling point itself, so method 4 at 373.15 K has to
        // return 40657 unchanged.
        s.WatsonDhLVref = 40657;
        s.WatsonTref = 373.15f;
        s.WatsonExponent = 0.38f;
    }
};

// The limit is strict. Just above Tkrit the call gives up with -1 before writing any text; at
// exactly Tkrit it runs, and method 3 gives 0 because both powers of 1 - Tr vanish.
TEST_F(Verdampfung, AboveTheCriticalTemperatureNothing) {
    Hlv h(3, AktStoff.Tkrit + 1e-9, 100);
    EXPECT_EQ(h.Wert, 0);
    EXPECT_EQ(h.Fehler, -1);
    EXPECT_EQ(h.Quelle, "alt");
    EXPECT_EQ(h.Methode, "alt");
    Hlv k(3, AktStoff.Tkrit, 100);
    EXPECT_EQ(k.Fehler, 0) << "T = Tc passes";
    EXPECT_EQ(k.Wert, 0);
}

TEST_F(Verdampfung, CorrelationsAtTheNormalBoilingPoint) {
    const Stoff& s = AktStoff;
    const double T = 373.15, p = 101.325, Tr = T / s.Tkrit, pr = p / s.pkrit;
    struct Fall {
        int modus;
        const char* methode;
        double erwartet;
    } faelle[] = {
        {1, "delta(LV)h = Fu(T) (Datenbank-Parameter)",
         52053 * std::pow(1 - T / 647.096f, 0.3199f - 0.212f * (T / 647.096f) + 0.25795f * std::pow(T / 647.096f, 2))},
        {2, "CHEN-Korrelation", T * (33.08 * Tr - 32.74 - 29.77 * std::log10(pr)) / (1.07 - Tr)},
        {3, "CARRUTH/KOBAYASHI-Korrelation",
         R * s.Tkrit * (7.08 * std::pow(1 - Tr, 0.354) + 10.95 * s.Omega * std::pow(1 - Tr, 0.456))},
        {4, "WATSON-Korrelation, n = .38", 40657},
    };
    for (const auto& f : faelle) {
        Hlv h(f.modus, T, p);
        EXPECT_EQ(h.Fehler, 0) << f.modus;
        EXPECT_EQ(h.Methode, f.methode);
        EXPECT_EQ(h.Wert, std::lrint(f.erwartet)) << f.modus;
        EXPECT_EQ(h.Quelle, "alt") << "both T and p given";
        EXPECT_EQ(h.T, T);
        EXPECT_EQ(h.p, p);
        // all of them near the measured 40657 kJ/kmol
        EXPECT_NEAR(h.Wert, 40657, 0.05 * 40657) << f.modus;
    }
    // Method 0 yields 0 without an error, so a zero result alone does not mean failure; Fehler has
    // to be looked at.
    Hlv null(0, T, p);
    EXPECT_EQ(null.Wert, 0);
    EXPECT_EQ(null.Fehler, 0);
}

// With T equal to the reference temperature the Watson factor is 1, and the reference value
// reaches the rounding step untouched. Both halves are exact in float: 40123.5 goes up to 40124,
// 40122.5 down to 40122, where rounding half up would give 40123.
TEST_F(Verdampfung, ResultRoundsHalvesToEven) {
    AktStoff.WatsonTref = 400;
    AktStoff.WatsonDhLVref = 40123.5f;
    EXPECT_EQ(Hlv(4, 400, 100).Wert, 40124);
    AktStoff.WatsonDhLVref = 40122.5f;
    EXPECT_EQ(Hlv(4, 400, 100).Wert, 40122);
}

TEST_F(Verdampfung, DatabaseEquationRangeAndWarning) {
    ScriptedServices svc;
    // Abweichung counts the kelvins outside the range 273 to 647. At 3 K no message appears
    // although warnings are on; at 8 K one does, so the threshold lies between.
    EXPECT_EQ(Hlv(1, 273 - 3, 0, true).Abweichung, 3);
    EXPECT_TRUE(svc.msg.shown.empty());
    Hlv h(1, 273 - 8, 0, true);
    EXPECT_EQ(h.Abweichung, 8);
    EXPECT_GT(h.Wert, 0) << "the value all the same";
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].text,
              "Temperatur 8 K außerhalb Parameter-Gültigkeitsbereich\n(vgl. unter Daten/Parameter delta(LV)h = Fu(T))");
    EXPECT_EQ(svc.msg.shown[0].title, "Warnung zur Gleichung delta(LV)h = Fu(T)");
    EXPECT_EQ(Hlv(1, 273 - 8, 0, false).Abweichung, 8);
    EXPECT_EQ(svc.msg.shown.size(), 1u);
    // Above the range the distance is positive as well: 640 - 600 = 40.
    AktStoff.dhLVGl.Tmax = 600;
    EXPECT_EQ(Hlv(1, 640, 0).Abweichung, 40);
}

// This function returns the unrounded value, hence the tolerance of 0.5 against Wert. It writes
// the flag only on failure, so a caller must set it beforehand.
TEST_F(Verdampfung, DatabaseEquationAlone) {
    int f = 5;
    EXPECT_NEAR(CalcDeltaHLVDatenbank(373.15, f), Hlv(1, 373.15, 0).Wert, 0.5);
    EXPECT_EQ(f, 5) << "the flag is not touched on success";
    EXPECT_EQ(CalcDeltaHLVDatenbank(700, f), 0) << "Tr > 1: negative base";
    EXPECT_EQ(f, -1);
    // A critical temperature of 0 in the equation gives 0 with the flag untouched, unlike the
    // failure at 700 K.
    AktStoff.dhLVGl.Tkrit = 0;
    f = 5;
    EXPECT_EQ(CalcDeltaHLVDatenbank(373.15, f), 0);
    EXPECT_EQ(f, 5);
}

// The sources are tried in order: the equation chosen by pLVTyp, then the current data point, then
// failure with a text in Quelle.
TEST_F(Verdampfung, PressureCompletedFromTheEquationOrTheDataPoint) {
    Hlv h(2, 373.15, 0);
    EXPECT_EQ(h.Fehler, 0);
    EXPECT_EQ(h.Quelle, "p = p(LV) von Dampfdruckgleichung:");
    int f = 0;
    EXPECT_DOUBLE_EQ(h.p, pLV_Gleichung(373.15, 4, false, f));

    Modell.pLVTyp = 0;
    Daten.Datenpunkt[0].p = 101.3;
    Hlv d(2, 373.15, 0);
    EXPECT_EQ(d.Quelle, "p(LV) = p aus akt. Datenpunkt");
    EXPECT_EQ(d.p, 101.3);
    EXPECT_EQ(d.Fehler, 0);

    Daten.Datenpunkt[0].p = 0;
    Hlv k(2, 373.15, 0);
    EXPECT_EQ(k.Quelle, "kein p verfügbar");
    EXPECT_EQ(k.Fehler, -1);
    EXPECT_EQ(k.Wert, 0);
    // Watson does not need p
    EXPECT_EQ(Hlv(4, 373.15, 0).Fehler, 0);
}

TEST_F(Verdampfung, TemperatureCompletedFromTheEquationOrTheDataPoint) {
    Hlv h(3, 0, 101.325);
    EXPECT_EQ(h.Quelle, "T = T(LV) von Dampfdruckgleichung Wagner (KDB-Gl)");
    EXPECT_NEAR(h.T, TLV_Gleichung(101.325, 4, false), 1e-9);
    EXPECT_EQ(h.Fehler, 0);

    Modell.pLVTyp = 0;
    // AktDatenpunkt indexes Datenpunkt, so the vector has to grow before index 2 is used.
    Daten.Datenpunkt.resize(3);
    Daten.AktDatenpunkt = 2;
    Daten.Datenpunkt[2].T = 350;
    Hlv d(3, 0, 101.325);
    EXPECT_EQ(d.Quelle, "(T(LV) aus aktuellem Datenpunkt)");
    EXPECT_EQ(d.T, 350);

    // A T taken from the data point is checked against Tkrit too, and here, unlike for a given T,
    // Quelle states the reason.
    Daten.Datenpunkt[2].T = 700;
    Hlv u(3, 0, 101.325);
    EXPECT_EQ(u.Quelle, "T > T(cr)!");
    EXPECT_EQ(u.Fehler, -1);

    Daten.Datenpunkt[2].T = 0;
    Hlv k(3, 0, 101.325);
    EXPECT_EQ(k.Quelle, "kein T verfügbar");
    EXPECT_EQ(k.Fehler, -1);
}

// Water with the Peng-Robinson equation and a liquid density point with slope.
class VerdampfungEOS : public Verdampfung {
protected:
    // The base has to run first, since it puts water into AktStoff before the constants of
    // equation 6 are computed. A failed assertion here keeps the test body from running.
    void SetUp() override {
        Verdampfung::SetUp();
        AktStoff.rhoLGl = {{0, 958.4f, -0.75f, 373.15f}, 0, 0, 0};
        Modell.EOSTyp = 6;
        int f = 0;
        CalcEOSKonstanten(6, f);
        ASSERT_EQ(f, 0);
    }
};

// Clapeyron on the equation of state itself: T (vV - vL) dp(LV)/dT.
double Clapeyron(double T) {
    double q, a, b;
    int f = 0;
    // Half the step of the central difference, in kelvin.
    const double d = 1e-3;
    double p2 = pLV_CEOS(T + d, q, a, b, f), p1 = pLV_CEOS(T - d, q, a, b, f);
    // The calls at T + d and T - d leave their own roots in Eos.vLoesung, so a last call at T
    // restores the liquid root [0] and vapour root [2] used below.
    pLV_CEOS(T, q, a, b, f);
    EXPECT_EQ(f, 0);
    return T * (Eos.vLoesung[2] - Eos.vLoesung[0]) * (p2 - p1) / (2 * d);
}

TEST_F(VerdampfungEOS, ClausiusClapeyronWithDatabaseOrBensonDensity) {
    Hlv h(5, 373.15, 0);
    EXPECT_EQ(h.Fehler, 0);
    EXPECT_EQ(h.Methode, " aktueller Dampfdruckgleichung");
    EXPECT_EQ(h.Quelle, "p = p(LV) von Dampfdruckgleichung:");
    // Compressibility z = M p / (R T rho), about 0.0006 for the liquid against nearly 1 for the
    // vapour.
    EXPECT_NEAR(h.zL, AktStoff.Molmasse * h.p / (R * 373.15 * 958.4f), 1e-9);
    EXPECT_GT(h.zV, 0.97);
    EXPECT_LT(h.zV, 1.0);
    EXPECT_NEAR(h.Wert, 40657, 0.02 * 40657) << "measured at the normal boiling point";

    Modell.RefPunkt = {373.15f, 101.325f, 958.4f, 0.5977f};
    Hlv b(6, 373.15, 101.325);
    EXPECT_EQ(b.Fehler, 0);
    EXPECT_NEAR(b.Wert, 40657, 0.02 * 40657);
    // at the reference temperature the rectilinear diameter gives rhoL + rhoV of the reference point
    const double M = AktStoff.Molmasse, RT = R * 373.15;
    const double rhoV = M * 101.325 / (RT * b.zV);
    EXPECT_NEAR(b.zL, M * 101.325 / (RT * (958.4f + 0.5977f - rhoV)), 1e-10);

    // no liquid density: failure, not 0 as a result
    AktStoff.rhoLGl = {};
    Hlv k(5, 373.15, 101.325);
    EXPECT_EQ(k.Fehler, -1);
    EXPECT_EQ(k.Wert, 0);
    // a vapour-pressure slope that fails is a failure too
    AktStoff.rhoLGl = {{0, 958.4f, -0.75f, 373.15f}, 0, 0, 0};
    Modell.pLVTyp = 6;
    // p is given, so the failure cannot come from filling it in, only from the slope of equation
    // 6.
    AktStoff.ParKFW.K[5] = 1e9f;
    Hlv s(5, 373.15, 101.325);
    EXPECT_EQ(s.Fehler, -1);
    EXPECT_EQ(s.Wert, 0);
}

TEST_F(VerdampfungEOS, CubicEquationAgreesWithItsOwnClapeyron) {
    for (double T : {300.0, 373.15, 500.0, 620.0}) {
        Hlv h(7, T, 0);
        ASSERT_EQ(h.Fehler, 0) << T;
        EXPECT_EQ(h.Quelle, "p = p(LV) von kubischer EOS");
        EXPECT_EQ(h.Methode, EOSNamen[6]) << "the untrimmed name";
        EXPECT_EQ(h.n, 3);
        // The relative part absorbs the error of the numerical slope, the 1 the rounding of Wert
        // to an integer.
        EXPECT_NEAR(h.Wert, Clapeyron(T), 2e-4 * h.Wert + 1) << T;
    }
    Hlv t(7, 0, 101.325);
    EXPECT_EQ(t.Fehler, 0);
    EXPECT_EQ(t.Quelle, "T = T(LV) von kubischer EOS");
    EXPECT_NEAR(t.T, 373, 5);
}

// The other cubic forms: C = D (van der Waals, Berthelot), C = 0 with D = B
// (Redlich-Kwong) and the Soave temperature function.
TEST_F(VerdampfungEOS, EveryCubicFormAgreesWithItsOwnClapeyron) {
    for (int typ : {2, 3, 4, 5}) {
        Modell.EOSTyp = typ;
        int f = 0;
        // The constants belong to one equation type and must be recomputed whenever EOSTyp
        // changes.
        CalcEOSKonstanten(typ, f);
        ASSERT_EQ(f, 0) << typ;
        for (double T : {350.0, 550.0}) {
            Hlv h(7, T, 0);
            ASSERT_EQ(h.Fehler, 0) << typ << " " << T;
            EXPECT_EQ(h.Methode, EOSNamen[typ]);
            EXPECT_NEAR(h.Wert, Clapeyron(T), 2e-4 * h.Wert + 1) << typ << " " << T;
        }
    }
    // van der Waals in closed form: h - h_id = p v - R T - a/v
    Modell.EOSTyp = 2;
    int f = 0;
    CalcEOSKonstanten(2, f);
    Hlv h(7, 450, 0);
    // The roots are those left behind by the call just made. In the difference vapour minus liquid
    // the R T terms cancel.
    const double a = Eos.EOSPar[0][0], vL = Eos.vLoesung[0], vV = Eos.vLoesung[2];
    // With equal roots both sides would be 0 and the comparison would prove nothing.
    ASSERT_GT(vV, vL);
    EXPECT_NEAR(h.Wert, h.p * (vV - vL) - a / vV + a / vL, 0.5);
}

TEST_F(VerdampfungEOS, CubicEquationFailures) {
    // vapour-only model: no saturation pressure, no liquid root
    Modell.EOSTyp = 16;
    Modell.NurVPhase = true;
    Hlv p(7, 373.15, 0);
    EXPECT_EQ(p.Fehler, -1);
    EXPECT_EQ(p.Quelle, "p(LV) von EOS: Fehler -1");
    // With T and p both given nothing has to be filled in, so this reaches the missing liquid
    // root.
    Hlv v(7, 373.15, 101.325);
    EXPECT_EQ(v.Fehler, -1);
    EXPECT_EQ(v.Wert, 0);
    Hlv t(7, 0, 30000);
    EXPECT_EQ(t.Fehler, -1);
    // Only the 22 characters before the error number are compared.
    EXPECT_EQ(t.Quelle.substr(0, 22), "T(LV) von EOS: Fehler ");
}

}  // namespace
