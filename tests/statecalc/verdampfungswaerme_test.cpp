// Situations 6 and 7: heat of vaporisation at T or at p on the real core.
#include <gtest/gtest.h>

#include <cmath>

#include "core/calcfault.h"
#include "core/dampfdruck.h"
#include "core/eos.h"
#include "core/modellnamen.h"
#include "core/numtext.h"
#include "core/saettigung.h"
#include "core/state.h"
#include "core/trim.h"
#include "platform/scripted.h"
#include "session/programm.h"
#include "statecalc/calcbatch.h"
#include "tests/statecalc/korrelationen.h"
#include "tests/statecalc/rechnung.h"

using namespace qirv;
using test::Lauf;
using test::TestM;

namespace {

// This heading is compared together with the reason that follows it on the same line, so the
// reasons in the failure test begin with their own blank.
const std::string Kopf = std::string(25, ' ') + "Meldung von Sub CalcBatch:";

class VerdampfungTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::SetzeTestStoff();
        AktStoff.rhokrit = 170;
        test::SetzeAntoine(AktStoff.ParALP);
        test::SetzeDhLVGleichung();
        Modell.pLVTyp = 1;
    }
    // The settings live in program globals, so the model and the point must be written before the
    // run. The quantity a situation does not take is passed as 0: p in situation 6, T in situation
    // 7. The returned Lauf keeps its own report and view, but ErgebnisWerte and Rechenergebnis are
    // shared and must be read before the next run.
    static Lauf Rechne(int modus, int hlvTyp, double T, double p) {
        Modell.HLVTyp = hlvTyp;
        test::SetzePunkt(T, p);
        Lauf l;
        l.Modus = modus;
        l.Rechne();
        return l;
    }
    platform::ScriptedServices svc;
};

// The report lines from the heat of vaporisation to the entropy line.
std::string Kern(const std::string& methode, const std::string& hLabel, const std::string& hText,
                 const std::string& sLabel, float s) {
    // The entropy goes through Str as a float, so the caller has to round to single precision
    // exactly as the calculation does, or the last digits of the text differ.
    return "Verdampfungsenthalpie aus " + methode + "\r\n" + test::Weichstriche(70) + "\r\n" + std::string(20, ' ') + hLabel + " = " + hText +
           "\r\n\r\n(Verdampfungsentropie delta(LV)s = delta(LV)h / T:\r\n" + sLabel + " = " + Str(s) + ")\r\n\r\n";
}

// co1 as the report sets it: black, regular, 8 points (the tail adds its tool tip).
void PruefeCo1(const AnsichtZeile& co1, const std::string& text) {
    EXPECT_EQ(co1.Text, text);
    EXPECT_EQ(co1.Farbe, FarbeSchwarz);
    EXPECT_EQ(co1.Groesse, 8);
    EXPECT_FALSE(co1.Fett);
}

// The cubic's heat of vaporisation against Clapeyron: T (vV - vL) dp(LV)/dT.
TEST_F(VerdampfungTest, CubicHeatOfVaporisationAgreesWithClapeyron) {
    // With Tc at 500 K these are reduced temperatures of 0.6, 0.8 and 0.96, all subcritical, so
    // that the cubic has a liquid and a vapour root to compare.
    for (double T : {300.0, 400.0, 480.0}) {
        SCOPED_TRACE(T);
        const Lauf l = Rechne(6, 7, T, 0);
        ASSERT_EQ(l.Ergebnis.Ausgang, CalcBatchAusgang::Normal) << l.Bericht();
        const double dh = ErgebnisWerte[29];

        double q = 0, a = 0, b = 0;
        int f = 0;
        const double h = 0.01;
        // A central difference, whose error falls with the square of h: at 400 K it takes the
        // pressures at 400.01 and 399.99 K and divides by 0.02 K.
        const double dpdT = (pLV_CEOS(T + h, q, a, b, f) - pLV_CEOS(T - h, q, a, b, f)) / (2 * h);
        // This call has to come after the two shifted ones. The volumes read below are those the
        // last pLV_CEOS call left in Eos.vLoesung, and they must belong to T itself, not to T + h
        // or T - h.
        const double p = pLV_CEOS(T, q, a, b, f);
        ASSERT_EQ(f, 0);
        // Root 2 is the vapour volume and root 0 the liquid volume; the middle root has no part in
        // the balance. K times m^3/kmol times kPa/K gives kJ/kmol, the unit of dh.
        const double clapeyron = T * (Eos.vLoesung[2] - Eos.vLoesung[0]) * dpdT;
        EXPECT_NEAR(dh, clapeyron, 1e-3 * clapeyron);

        // The record holds single precision, so the double must be cast the same way before an
        // exact comparison.
        EXPECT_EQ(Rechenergebnis.Ergebnis[0].dhLVBer, static_cast<float>(dh));
        EXPECT_EQ(Rechenergebnis.Ergebnis[0].Phase, "V+L");
        EXPECT_DOUBLE_EQ(ErgebnisWerte[30], dh / T);
        // The run was given p = 0, so this value can only come from the calculation, which hands
        // the saturation pressure back through p.
        EXPECT_NEAR(l.p, p, 1e-9 * p) << "p(LV) of the cubic comes back";
        PruefeCo1(l.Ansicht().co1, "p = p(LV) von kubischer EOS");
        EXPECT_EQ(l.Ansicht().txtco2.Text, " p(LV) = " + Format(l.p, "####0.000") + " kPa");
        EXPECT_FALSE(l.LPhase || l.VPhase) << "the flags stay as the frame set them";
        EXPECT_EQ(CEOSDiagnoseDaten.T, static_cast<float>(T));
        EXPECT_EQ(CEOSDiagnoseDaten.AnzahlLoesungen, l.nLoesungen);
        EXPECT_EQ(l.nLoesungen, 3);
        EXPECT_TRUE(CEOSDiagnoseDaten.LPhase && CEOSDiagnoseDaten.VPhase);
        EXPECT_EQ(CEOSDiagnoseDaten.MaxwellQuotient, 0);
        // The cubic's parameters close the report.
        EXPECT_NE(l.Bericht().find("Parameter der generalisierten kub. EOS"), std::string::npos);
        EXPECT_TRUE(l.Ansicht().Diagnose->An);
    }
}

// Situation 7 with Chen in the molar basis, line by line.
TEST_F(VerdampfungTest, ChenAtGivenPressureReportsLineByLine) {
    const double p = 795;
    const Lauf l = Rechne(7, 2, 0, p);
    ASSERT_EQ(l.Ergebnis.Ausgang, CalcBatchAusgang::Normal) << l.Bericht();

    // The pressure is the given quantity here, so the temperature is the Antoine equation solved
    // for T, and both the correlation and the database value are taken at that T.
    const double T = test::AntoineT(p);
    EXPECT_NEAR(ErgebnisWerte[0], 0, 0) << "situation 7 writes no T column";
    const double Tr = T / test::TestTc, pr = p / test::Testpc;
    // The reduced pressure is 795 / 4000 = 0.19875. The result is rounded to a whole kJ/kmol
    // before it is stored, which is why the next check can ask for exact equality.
    const double chen = std::nearbyint(T * (33.08 * Tr - 32.74 - 29.77 * std::log10(pr)) / (1.07 - Tr));
    EXPECT_EQ(ErgebnisWerte[29], chen);
    const double db = std::nearbyint(test::DhLVDatenbank(T));
    // The entropy line starts from the heat of vaporisation in single precision, divides in double
    // and rounds once more to float. Column 30, checked further down, is the plain double quotient
    // instead.
    const std::string erwartet =
        Kern("CHEN-Korrelation", "delta(LV)h/(kJ/kmol)", Format(chen, "##########.0"), "delta(LV)s/(kJ/(kmol K))",
             static_cast<float>(static_cast<float>(chen) / T)) +
        " \r\nVergleich mit Datenbankfunktion: delta(LV)h/(kJ/kmol) = " + Format(db, "##########.0") + "\r\n";
    EXPECT_EQ(l.Bericht(), erwartet);
    EXPECT_EQ(l.Ansicht().par1, (AnsichtText{"p = 795.000 kPa"}));
    PruefeCo1(l.Ansicht().co1, "T = T(LV) von Dampfdruckgleichung " + Trim(pLVNamen[1]));
    EXPECT_EQ(l.Ansicht().txtco2.Text, " T(LV) = " + Format(T, "####.000 K"));
    EXPECT_EQ(ErgebnisWerte[1], p);
    EXPECT_NEAR(ErgebnisWerte[30], chen / T, 1e-9);
    EXPECT_FALSE(l.Ansicht().Diagnose->An) << "not the cubic's model";
}

// The labels of the four energy bases and the two masks either side of 1000.
TEST_F(VerdampfungTest, EnergyBasesLabelsAndMasks) {
    // The default temperature equals the temperature of the points, so the factor 1 / (R * 400)
    // for basis 2 holds whichever of the two the conversion divides by.
    Vorgabe.VorgabeT = 400;
    const double Tr = 0.8;
    // 1 - Tr is 0.2, and the other 0.2 is the acentric factor. The bracket comes to about 5.056
    // and dh to about 21020 kJ/kmol. In the four bases that is about 21020, 2528 K, 6.32 and 420
    // kJ/kg, so the first two take the mask with one decimal and the last two the mask with two.
    const double dh = std::nearbyint(R * 500 * (7.08 * std::pow(1 - Tr, 0.354) + 10.95 * 0.2 * std::pow(1 - Tr, 0.456)));
    struct Fall {
        int basis;
        double faktor;
        const char* h;
        const char* s;
        const char* maske;
    };
    for (const Fall& f : {
             Fall{0, 1, "delta(LV)h/(kJ/kmol)", "delta(LV)s/(kJ/(kmol K))", "##########.0"},
             Fall{1, 1 / R, "delta(LV)h/K", "delta(LV)s/R", "##########.0"},
             Fall{2, 1 / (R * 400), "delta(LV)h/(R T)", "delta(LV)s/(1/K))", "##0.00"},
             Fall{3, 1 / 50.0, "delta(LV)h/(kJ/kg)", "delta(LV)s/(kJ/(kg K))", "##0.00"},
         }) {
        SCOPED_TRACE(f.basis);
        Einheit.EnergieBasis = f.basis;
        Prog.Dezimaltrennzeichen = ',';
        const Lauf l = Rechne(6, 3, 400, 0);
        // The scaled value is narrowed to float before it is formatted, and the entropy is derived
        // from that float. Formatting the double instead could change the last digit shown.
        const float dhE = static_cast<float>(dh * f.faktor);
        const float db = static_cast<float>(std::nearbyint(test::DhLVDatenbank(400)) * f.faktor);
        // The comma reaches only the values that go through Format; the entropy in Kern is written
        // by Str without a separator argument. The database value picks its mask by its own size,
        // independently of the correlation's value.
        EXPECT_EQ(l.Bericht(), Kern("CARRUTH/KOBAYASHI-Korrelation", f.h, Format(dhE, f.maske, ','), f.s,
                                    static_cast<float>(dhE / 400.0)) +
                                   " \r\nVergleich mit Datenbankfunktion: " + f.h + " = " +
                                   Format(db, db < 1000 ? "##0.00" : "##########.0", ',') + "\r\n");
        EXPECT_NEAR(ErgebnisWerte[29], dh * f.faktor, 1e-12 * dh);
        // The entropy column follows the chosen energy basis as well, because it is the converted
        // heat of vaporisation divided by T.
        EXPECT_DOUBLE_EQ(ErgebnisWerte[30], ErgebnisWerte[29] / 400);
        EXPECT_EQ(Rechenergebnis.Ergebnis[0].dhLVBer, static_cast<float>(dh)) << "the record keeps kJ/kmol";
        // No pressure is needed: neither its source nor its value shows.
        PruefeCo1(l.Ansicht().co1, "");
        EXPECT_EQ(l.Ansicht().txtco2, AnsichtText{});
    }
}

// The z lines only for the models from the vapour-pressure equation, each
// with its liquid density.
TEST_F(VerdampfungTest, CompressibilityLinesOnlyForTheVapourPressureModels) {
    AktStoff.rhoLGl.Par = {0, 650, -1, 350, 0, 0, 0, 0};
    // The loop below asks for a normal end from all eight models, so the reference point and the
    // Watson constants are filled in beforehand, next to the liquid density equation.
    Modell.RefPunkt = {350, 250, 700, 5};
    Modell.RefDefiniert = true;
    AktStoff.WatsonTref = 350;
    AktStoff.WatsonDhLVref = 30000;
    AktStoff.WatsonExponent = 0.38f;
    const std::string zKopf = "es wurden folgende Kompressibilitätsfaktoren z benutzt:\r\n";
    for (int modell = 0; modell <= 7; ++modell) {
        SCOPED_TRACE(modell);
        const Lauf l = Rechne(6, modell, 400, 0);
        ASSERT_EQ(l.Ergebnis.Ausgang, CalcBatchAusgang::Normal) << l.Bericht();
        const std::string& b = l.Bericht();
        const size_t z = b.find(zKopf);
        // Only models 5 and 6 print the z block. For the others its absence is the whole check,
        // and the loop goes on before anything is cut out of the report.
        if (modell != 5 && modell != 6) {
            EXPECT_EQ(z, std::string::npos);
            continue;
        }
        ASSERT_NE(z, std::string::npos);
        const std::string zeilen = b.substr(z + zKopf.size());
        const std::string zL = std::string(13, ' ') + "z(L) = ";
        EXPECT_EQ(zeilen.substr(0, zL.size()), zL);
        // Dropping the z(L) line leaves the source of z(V) at the front, followed by the source of
        // the liquid density, the one line that differs between models 5 and 6.
        const std::string rest = zeilen.substr(zeilen.find("\r\n") + 2);
        const std::string erwartet =
            "z(V) von " + EOSNamen[6] + "\r\n" +
            (modell == 6 ? "rho(L) für z(L)-Berechnung nach MATHIAS/CAILLETET/BENSON\r\n"
                         : "rho(L) für z(L)-Berechnung aus Datenbankfunktion rho(L) = Fu(T)\r\n");
        EXPECT_EQ(rest.substr(0, erwartet.size()), erwartet);
        EXPECT_EQ(EOSNamen[6].size(), 35u) << "the name keeps its trailing blanks";
        EXPECT_NE(zeilen.find(std::string(16, ' ') + "z(V) = "), std::string::npos);
    }
}

// The comparison with the database equation: not for the database model
// itself, only within 5 K of its range, and not without the equation.
TEST_F(VerdampfungTest, ComparisonWithTheDatabaseEquation) {
    struct Fall {
        int modell;
        double T;
        int16_t Tmax;
        float Tkrit;
        bool zeile;
    };
    // The limit is exclusive: at 455 K a Tmax of 451 is exceeded by 4 K and the line appears,
    // while 450 is exceeded by 5 K and it does not. Tkrit = 0 marks a substance without the
    // equation.
    for (const Fall& f : {
             Fall{1, 400, 450, 500, false},
             Fall{3, 400, 450, 500, true},
             Fall{3, 455, 451, 500, true},   // 4 K above
             Fall{3, 455, 450, 500, false},  // 5 K above
             Fall{3, 400, 450, 0, false},    // no database equation
             Fall{7, 400, 450, 0, false},
         }) {
        SCOPED_TRACE(testing::Message() << f.modell << " " << f.T << " " << f.Tmax << " " << f.Tkrit);
        AktStoff.dhLVGl.Tmax = f.Tmax;
        AktStoff.dhLVGl.Tkrit = f.Tkrit;
        const Lauf l = Rechne(6, f.modell, f.T, 0);
        EXPECT_EQ(l.Ergebnis.Ausgang, CalcBatchAusgang::Normal) << l.Bericht();
        EXPECT_TRUE(svc.msg.shown.empty());
        EXPECT_EQ(l.Bericht().find("Vergleich mit Datenbankfunktion: ") != std::string::npos, f.zeile);
        // Leaving out the comparison must not cost the result itself: the heat of vaporisation is
        // still calculated and no message box appears.
        EXPECT_GT(ErgebnisWerte[29], 1000);
    }
}

// A heat of vaporisation that cannot be computed is a message with its reason,
// not a value of 0 stored as a result.
TEST_F(VerdampfungTest, AFailedCalculationIsAMessageWithItsSource) {
    struct Fall {
        const char* name;
        int modus, modell, pLVTyp;
        double T, p;
        bool ohneKonstanten;
        std::string grund;
    };
    for (const Fall& f : {
             Fall{"no T(LV) anywhere", 7, 2, 0, 0, 795, false, " kein T verfügbar"},
             Fall{"no p(LV) anywhere", 6, 2, 0, 400, 0, false, " kein p verfügbar"},
             Fall{"cubic without constants", 6, 7, 1, 400, 0, true, " p(LV) von EOS: Fehler -1"},
         }) {
        SCOPED_TRACE(f.name);
        test::SetzeTestStoff();
        // The constants are cleared after the substance has been set up and before the run, so the
        // cubic itself fails and its error code -1 ends up in the message.
        if (f.ohneKonstanten)
            for (auto& zeile : Eos.EOSPar)
                for (double& x : zeile) x = 0;
        Modell.pLVTyp = f.pLVTyp;
        // A phase mark is planted so that the blanks expected below prove that the run cleared it,
        // rather than that it was never set.
        Rechenergebnis.Ergebnis[0].Phase = PhaseV;
        const Lauf l = Rechne(f.modus, f.modell, f.T, f.p);
        EXPECT_EQ(l.Ergebnis.Ausgang, CalcBatchAusgang::Meldung);
        // The comparison covers the whole report, so the heading and the reason must be all that
        // is left, without any part of a normal result.
        EXPECT_EQ(l.Bericht(), Kopf + f.grund + "\r\n");
        EXPECT_EQ(l.Ansicht().Liste.Farbe, platform::RGB(128, 0, 0));
        EXPECT_EQ(Rechenergebnis.Ergebnis[0].Phase, "   ");
        EXPECT_EQ(ErgebnisWerte[29], 0);
        EXPECT_EQ(l.Ansicht().txtco2, AnsichtText{});
    }
}

}  // namespace
