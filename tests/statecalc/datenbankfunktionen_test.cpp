// Situations 14 to 24: database correlations at T, without an equation of state.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>

#include "core/einheiten.h"
#include "core/numtext.h"
#include "core/state.h"
#include "platform/scripted.h"
#include "statecalc/calcbatch.h"
#include "tests/statecalc/korrelationen.h"
#include "tests/statecalc/rechnung.h"

using namespace qirv;
using test::Lauf;

namespace {

const std::string Grenzkopf = "\r\n Die Funktion ist gültig innerhalb folgender Temperaturgrenzen:\r\n";
const std::string Bereichstext = "T liegt mehr als 10 K außerhalb des Gültigkeitsbereichs der Gleichung\n(T/K = ";

class DatenbankFunktionenTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::SetzeTestStoff();
        // The linear density form about Par(3).
        AktStoff.rhoLGl.Par = {0, 800, -1, 298.15f, 0, 0, 0, 0};
        AktStoff.rhoSGl.Par = {0, 900, -0.5f, 280, 0, 0, 0, 0};
        for (KorrBlock<5>* b : {&AktStoff.cpLPoly, &AktStoff.cpSPoly, &AktStoff.cpIdGPoly}) {
            b->K = {0, 100, 0, 0, 0, 0};
            b->Tmin = 250;
            b->Tmax = 450;
        }
        test::SetzeDhLVGleichung();
    }
    static Lauf Rechne(int modus, double T) {
        Modell.BerechnungsModus = modus;
        test::SetzePunkt(T, 0);
        Lauf l;
        l.Modus = modus;
        l.p = 55;
        l.Rechne();
        return l;
    }
    platform::ScriptedServices svc;
};

// The liquid density in its linear form: value, volumes, limits Par(3) +- 10.
TEST_F(DatenbankFunktionenTest, LiquidDensityWithItsVolumesAndLimits) {
    const Lauf l = Rechne(14, 300);
    EXPECT_EQ(l.Ergebnis.Ausgang, CalcBatchAusgang::Normal);
    EXPECT_EQ(l.Bericht(), "\r\n" + std::string(12, ' ') + "v  /m^3/kmol = 0.062645\r\n" + std::string(12, ' ') +
                               "v  /m^3/kg   = 0.001253\r\n" + Grenzkopf + " T(Lo)/K = 288\r\n T(Hi)/K = 308");
    EXPECT_EQ(l.Ansicht().par1, (AnsichtText{"T = 300.000 K"}));
    EXPECT_EQ(l.Ansicht().co1.Text, " Berechnung aus der Datenbankfunktion  rho(L) =  Fu(T)");
    EXPECT_EQ(l.Ansicht().txtco2.Text, " rho(L) =  798.15 kg/m^3");
    EXPECT_EQ(ErgebnisWerte[0], 300);
    EXPECT_EQ(ErgebnisWerte[4], 798.15f);
    EXPECT_DOUBLE_EQ(ErgebnisWerte[19], 50 / static_cast<double>(798.15f));
    EXPECT_TRUE(svc.msg.shown.empty());
    EXPECT_EQ(l.p, 55) << "the pressure argument stays";
    EXPECT_EQ(Rechenergebnis.Ergebnis[0].Phase, std::string(3, '\0')) << "no phase for a database function";
}

// Limits that end in one half go to the even neighbour.
TEST_F(DatenbankFunktionenTest, HalfKelvinLimitsRoundToEven) {
    struct Fall {
        float par3;
        const char* unten;
        const char* oben;
    };
    for (const Fall& f : {Fall{298.15f, "288", "308"}, Fall{298.5f, "288", "308"}, Fall{299.5f, "290", "310"}}) {
        SCOPED_TRACE(f.par3);
        AktStoff.rhoLGl.Par[3] = f.par3;
        const Lauf l = Rechne(14, 300);
        const std::string ende = Grenzkopf + " T(Lo)/K = " + f.unten + "\r\n T(Hi)/K = " + f.oben;
        ASSERT_GE(l.Bericht().size(), ende.size());
        EXPECT_EQ(l.Bericht().substr(l.Bericht().size() - ende.size()), ende);
    }
}

// More than 10 K outside the limits draws a warning; exactly 10 K does not.
TEST_F(DatenbankFunktionenTest, RangeWarningBeyondTenKelvin) {
    struct Fall {
        double T;
        bool box;
    };
    for (const Fall& f : {Fall{240, false}, Fall{239.5, true}, Fall{460, false}, Fall{460.5, true}, Fall{300, false}}) {
        SCOPED_TRACE(f.T);
        platform::ScriptedServices s;
        const Lauf l = Rechne(17, f.T);
        if (f.box) {
            ASSERT_EQ(s.msg.shown.size(), 1u);
            EXPECT_EQ(s.msg.shown[0].text, Bereichstext + "250...450)");
            EXPECT_EQ(s.msg.shown[0].title, "WARNUNG");
            EXPECT_EQ(s.msg.shown[0].style, 48);
        } else {
            EXPECT_TRUE(s.msg.shown.empty());
        }
        // The calculation goes on all the same.
        EXPECT_EQ(l.Ansicht().txtco2.Text, " cp(L) =  100 kJ/(kmol/)");
        EXPECT_EQ(ErgebnisWerte[27], 100);
    }
}

// The four vapour-pressure equations far outside their limits: the equation's
// own warning first, then the range warning; value and unit follow the display.
TEST_F(DatenbankFunktionenTest, VapourPressureEquationsWarnTwiceAndFollowTheDisplay) {
    Stoff& s = AktStoff;
    // Frost-Kalkwarf reduced to Clausius-Clapeyron: log10 p = A + B / T (C stored shifted by 273.15).
    s.ParFRO.K = {0, test::AntoineA, -test::AntoineB, 273.15f, 0, 0, 0, 0, 0, 0};
    s.ParWAG.K = {0, -7, 0, 0, 1, 0, 1, 0, 1, 500, 4000};
    test::SetzeAntoine(s.ParALP);
    test::SetzeAntoine(s.ParAHP);
    for (KorrBlock<3>* b : {&s.ParALP, &s.ParAHP}) b->Tmax = 400;
    s.ParFRO.Tmin = s.ParWAG.Tmin = 250;
    s.ParFRO.Tmax = s.ParWAG.Tmax = 400;
    const double T = 430;
    const double pAntoine = test::AntoineP(T);
    const double pWagner = 4000 * std::exp(500 / T * -7 * (1 - T / 500));
    struct Fall {
        int modus;
        const char* label;
        double p;
    };
    for (int modus : {0, 2}) {
        for (const Fall& f : {Fall{19, " p(LV), erw. Frost-Kalkwarf = ", pAntoine}, Fall{20, " p(LV), Wagner = ", pWagner},
                              Fall{21, " p(LV), Antoine (Lo-p) = ", pAntoine},
                              Fall{22, " p(LV), Antoine (Hi-p) = ", pAntoine}}) {
            SCOPED_TRACE(testing::Message() << f.modus << " display " << modus);
            Einheit.EinheitenModus = modus;
            GetEinheitenFaktoren(Einheit.EinheitenModus, Einheit.VolFaktor, Einheit.EinheitT, Einheit.EinheitP,
                                 Einheit.EinheitV);
            platform::ScriptedServices box;
            const Lauf l = Rechne(f.modus, T);
            ASSERT_EQ(box.msg.shown.size(), 2u);
            EXPECT_EQ(box.msg.shown[0].title, "Warnung zur Dampfdruckgleichung");
            EXPECT_EQ(box.msg.shown[1].title, "WARNUNG");
            EXPECT_EQ(box.msg.shown[1].text, Bereichstext + "250...400)");
            const double faktor = modus == 2 ? 1 / test::Testpc : 1;
            EXPECT_NEAR(ErgebnisWerte[1], f.p * faktor, 1e-6 * f.p * faktor);
            EXPECT_EQ(l.Ansicht().txtco2.Text, f.label + Str(static_cast<float>(ErgebnisWerte[1])) +
                                                   (modus == 2 ? " p(red)" : " kPa"));
            EXPECT_EQ(l.Ansicht().co1.Text, std::string(" Berechnung aus der Datenbankfunktion ") + f.label + " Fu(T)");
        }
    }
}

// The extended Frost-Kalkwarf equation of the menu with a negative E term:
// log10 p = A + B / T + E p / T^2 (C stored shifted by 273.15, F lowered by 2)
// holds at the pressure shown. The root is found here by bisection in log10 p.
TEST_F(DatenbankFunktionenTest, FrostKalkwarfWithANegativePressureTermShowsTheImplicitRoot) {
    const double A = test::AntoineA, B = -test::AntoineB, E = -2;
    AktStoff.ParFRO.K = {0, test::AntoineA, -test::AntoineB, 273.15f, 0, static_cast<float>(E), 0, 0, 0, 0};
    AktStoff.ParFRO.Tmin = 250;
    AktStoff.ParFRO.Tmax = 450;
    for (double T : {300.0, 400.0}) {
        SCOPED_TRACE(T);
        double unten = -10, oben = A + B / T;
        for (int i = 0; i < 200; ++i) {
            const double mitte = (unten + oben) / 2;
            (A + B / T + E * std::pow(10.0, mitte) / (T * T) - mitte > 0 ? unten : oben) = mitte;
        }
        const double p = std::pow(10.0, (unten + oben) / 2);
        const Lauf l = Rechne(19, T);
        EXPECT_TRUE(svc.msg.shown.empty());
        EXPECT_NEAR(ErgebnisWerte[1], p, p * 1e-6);
        const std::string label = " p(LV), erw. Frost-Kalkwarf = ";
        const std::string text = l.Ansicht().txtco2.Text;
        ASSERT_EQ(text.substr(0, label.size()), label);
        // The number as shown, read without the locale.
        const std::string zahl = text.substr(label.size() + 1, text.find(" kPa") - label.size() - 1);
        double gezeigt = 0;
        ASSERT_EQ(std::from_chars(zahl.data(), zahl.data() + zahl.size(), gezeigt).ec, std::errc{}) << text;
        EXPECT_NEAR(gezeigt, p, p * 2e-6) << text;
    }
}

// Heat of vaporisation and heat capacities: value times the energy factor and
// the unit text of the basis, each in its column.
TEST_F(DatenbankFunktionenTest, EnergyQuantitiesInTheChosenBasis) {
    Modell.cpIdGTyp = 1;
    Vorgabe.VorgabeT = 400;
    const float dh = static_cast<float>(test::DhLVDatenbank(350));
    struct Fall {
        int modus, basis;
        int spalte;
        double wert;  // kJ/kmol or kJ/(kmol K)
        const char* label;
        const char* einheit;
    };
    const double f0 = 1, f1 = 1 / R, f2 = 1 / (R * 400), f3 = 1 / 50.0;
    const double faktoren[] = {f0, f1, f2, f3};
    for (const Fall& f : {
             Fall{15, 0, 29, dh, " delta(LV)h = ", " kJ/kmol"}, Fall{15, 1, 29, dh, " delta(LV)h = ", " K"},
             Fall{15, 2, 29, dh, " delta(LV)h = ", " "}, Fall{15, 3, 29, dh, " delta(LV)h = ", " kJ/kg"},
             Fall{16, 0, 7, 100, " cp_IdGas = ", " kJ/(kmol/)"}, Fall{17, 1, 27, 100, " cp(L) = ", " "},
             Fall{18, 2, 5, 100, " cp(S) = ", " 1/K"}, Fall{16, 3, 7, 100, " cp_IdGas = ", " kJ/(kg K)"},
         }) {
        SCOPED_TRACE(testing::Message() << f.modus << " basis " << f.basis);
        Einheit.EnergieBasis = f.basis;
        const Lauf l = Rechne(f.modus, 350);
        const float wert = static_cast<float>(f.wert * faktoren[f.basis]);
        EXPECT_EQ(ErgebnisWerte[f.spalte], wert);
        EXPECT_EQ(l.Ansicht().txtco2.Text, f.label + Str(wert) + f.einheit);
        if (f.modus == 15) {
            EXPECT_DOUBLE_EQ(ErgebnisWerte[30], ErgebnisWerte[29] / 350);
        }
        EXPECT_TRUE(svc.msg.shown.empty());
    }
}

// A correlation that gives no value: "Berechnungsfehler aufgetreten", no
// volume or validity lines, par1 stays empty; the tail still runs.
TEST_F(DatenbankFunktionenTest, ACalculationFailureShowsItsBox) {
    struct Fall {
        const char* name;
        int modus;
        float par1;  // of the density equation
        float steigung;
    };
    for (const Fall& f : {
             Fall{"linear liquid density below zero", 14, 800, 10},  // 800 + 10 (300 - 298.15) > 0, at 200 K < 0
             Fall{"polynomial liquid density below zero", 14, -5, 0},
             Fall{"no solid density", 24, 0, 0},
             Fall{"ideal-gas cp without its record", 16, 0, 0},
         }) {
        SCOPED_TRACE(f.name);
        platform::ScriptedServices s;
        AktStoff.rhoLGl.Par = {0, f.par1, f.steigung, f.par1 > 0 ? 298.15f : 0, 0, 0, 0, 0};
        AktStoff.rhoLGl.Tmin = f.par1 > 0 ? 0 : 100;
        AktStoff.rhoLGl.Tmax = f.par1 > 0 ? 0 : 600;
        AktStoff.rhoSGl.Par[1] = f.par1;
        Modell.cpIdGTyp = 2;  // sinh form with all coefficients 0
        const Lauf l = Rechne(f.modus, f.steigung > 0 ? 200 : 300);
        ASSERT_FALSE(s.msg.shown.empty());
        EXPECT_EQ(s.msg.shown.back().text, "Berechnungsfehler aufgetreten");
        EXPECT_EQ(s.msg.shown.back().title, "Ausführung nicht möglich");
        EXPECT_EQ(l.Ergebnis.Ausgang, CalcBatchAusgang::Normal);
        EXPECT_EQ(l.Bericht(), "");
        EXPECT_EQ(l.Ansicht().par1, AnsichtText{});
        EXPECT_EQ(l.Ansicht().txtco2, AnsichtText{});
        EXPECT_EQ(ErgebnisWerte[19], 0);
    }
}

// Without a temperature nothing follows, not even the tail.
TEST_F(DatenbankFunktionenTest, WithoutTemperatureTheCalculationEndsAtOnce) {
    for (int modus : {14, 19, 23, 24}) {
        SCOPED_TRACE(modus);
        Rechenergebnis.Ergebnis[0].Phase = PhaseV;
        const Lauf l = Rechne(modus, 0);
        EXPECT_EQ(l.Ergebnis.Ausgang, CalcBatchAusgang::Sofort);
        EXPECT_EQ(l.Ansicht().par1, (AnsichtText{"kein T in diesem Datenpunkt", platform::RGB(128, 0, 0)}));
        EXPECT_EQ(l.Ansicht().Liste.Text, "");
        EXPECT_FALSE(l.Ansicht().Phasen.has_value());
        EXPECT_EQ(Rechenergebnis.Ergebnis[0].Phase, PhaseV) << "no record stored";
        EXPECT_TRUE(svc.msg.shown.empty());
    }
}

// 23 has no correlation: zero limits and value; 24 writes no column but T;
// 16 without a model has zero limits too.
TEST_F(DatenbankFunktionenTest, MembersWithoutColumnsOrLimits) {
    struct Fall {
        int modus;
        std::string txtco2;
        bool warnung;
    };
    for (const Fall& f : {Fall{23, " 0", true}, Fall{24, " rho(S) =  890 kg/m^3", false}}) {
        SCOPED_TRACE(f.modus);
        platform::ScriptedServices s;
        const Lauf l = Rechne(f.modus, 300);
        EXPECT_EQ(l.Ansicht().txtco2.Text, f.txtco2);
        for (size_t k = 1; k < ErgebnisWerte.size(); ++k) EXPECT_EQ(ErgebnisWerte[k], 0) << k;
        EXPECT_EQ(ErgebnisWerte[0], 300);
        EXPECT_EQ(s.msg.shown.size(), f.warnung ? 1u : 0u);
        if (f.warnung) {
            EXPECT_EQ(s.msg.shown[0].text, Bereichstext + "0...0)");
            EXPECT_EQ(l.Ansicht().co1.Text, " Berechnung aus der Datenbankfunktion  Fu(T)");
        }
    }
    platform::ScriptedServices s;
    Modell.cpIdGTyp = 0;
    const Lauf l = Rechne(16, 11);
    ASSERT_EQ(s.msg.shown.size(), 1u);
    EXPECT_EQ(s.msg.shown[0].text, Bereichstext + "0...0)");
    EXPECT_EQ(l.Ansicht().txtco2.Text, " cp_IdGas =  0 kJ/(kmol/)");
}

// Above the critical temperature of its equation there is no heat of
// vaporisation (1 - Tr < 0, with a broken exponent no number at all): the box
// of the other failed correlations after the range warning, the tail runs.
TEST_F(DatenbankFunktionenTest, HeatOfVaporisationAboveItsCriticalTemperatureIsACalculationFailure) {
    for (float exponent : {0.38f, 1.0f}) {
        SCOPED_TRACE(exponent);
        platform::ScriptedServices s;
        AktStoff.dhLVGl.Par[3] = exponent;
        const Lauf l = Rechne(15, 520);
        ASSERT_EQ(s.msg.shown.size(), 2u);
        EXPECT_EQ(s.msg.shown[0].text.rfind(Bereichstext, 0), 0u) << s.msg.shown[0].text;
        EXPECT_EQ(s.msg.shown[1].text, "Berechnungsfehler aufgetreten");
        EXPECT_EQ(s.msg.shown[1].title, "Ausführung nicht möglich");
        EXPECT_EQ(l.Ergebnis.Ausgang, CalcBatchAusgang::Normal);
        EXPECT_EQ(l.Bericht(), "");
        EXPECT_EQ(l.Ansicht().txtco2, AnsichtText{});
        EXPECT_EQ(ErgebnisWerte[29], 0);
        EXPECT_EQ(ErgebnisWerte[30], 0);
    }
    // At the critical temperature itself the heat of vaporisation is 0.
    AktStoff.dhLVGl.Par[3] = 0.38f;
    const Lauf l = Rechne(15, 500);
    EXPECT_EQ(l.Ansicht().txtco2.Text, " delta(LV)h =  0 kJ/kmol");
}

// A heat-of-vaporisation equation without its critical temperature is a fault.
TEST_F(DatenbankFunktionenTest, HeatOfVaporisationWithoutCriticalTemperatureIsAFault) {
    AktStoff.dhLVGl.Tkrit = 0;
    const Lauf l = Rechne(15, 350);
    EXPECT_EQ(l.Ergebnis.Ausgang, CalcBatchAusgang::Fehler);
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].title, "WARNUNG");
}

}  // namespace
