/*
 * Checks the calculation of a pressure from temperature and density, run as situation 1 with the
 * vapour density and situation 2 with the liquid density. A test writes its input into the global
 * data point, runs the calculation through a Lauf and then reads the report, the view and the
 * global result records. Expected numbers come from the same equation-of-state routines the
 * program uses, called directly by the test, so many comparisons are exact. Input, model, units
 * and the solver's volumes are shared global state, so the fixture sets the test substance before
 * each test and the order of calls matters.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/eos.h"
#include "core/numtext.h"
#include "core/saettigung.h"
#include "core/state.h"
#include "platform/scripted.h"
#include "statecalc/calcbatch.h"
#include "tests/statecalc/rechnung.h"
#include "tests/statecalc/zustaende.h"

using namespace qirv;
using test::Lauf;
using test::ZahlNach;
using test::ZeileMit;

namespace {

// Head of each message the calculation writes into the report; the tests append the reason and
// compare the whole text, so the 25 leading blanks count.
const std::string Kopf = std::string(25, ' ') + "Meldung von Sub CalcBatch:";

// The saturated state of the cubic at T.
struct Saettigung {
    double pLV, vL, vV;
};
// pLV_CEOS returns the pressure and leaves the volumes in the global Eos, liquid root at index 0
// and vapour root at index 2. They are copied out at once because a later calculation may
// overwrite them. A set error flag fails the test but does not stop it.
Saettigung SaettigungBei(double T) {
    double q = 0, a = 0, b = 0;
    int f = 0;
    const double p = pLV_CEOS(T, q, a, b, f);
    EXPECT_EQ(f, 0);
    return {p, Eos.vLoesung[0], Eos.vLoesung[2]};
}

// An omitted rhoL is written as 0, so a liquid density from an earlier pass of a loop does not
// linger. The slot must exist, since at() throws otherwise; tests that need more than slot 0
// resize the vector first.
void Punkt(double T, float rhoV, float rhoL = 0, size_t i = 0) {
    Daten.Datenpunkt.at(i).T = T;
    Daten.Datenpunkt.at(i).rhoV = rhoV;
    Daten.Datenpunkt.at(i).rhoL = rhoL;
}

// p is the pressure the caller hands in. Tests pass an odd number such as 321: if it comes back in
// l.p the calculation was refused, otherwise it has been replaced by the result.
Lauf Situation(int modus, double p = 0) {
    Lauf l;
    l.Modus = modus;
    l.p = p;
    l.Rechne();
    return l;
}

class TRhoZuPTest : public ::testing::Test {
protected:
    void SetUp() override { test::SetzeTestStoff(); }
    platform::ScriptedServices svc;
};

TEST_F(TRhoZuPTest, InsideTheDomeTheLeverRuleSplitsTheState) {
    const Saettigung s = SaettigungBei(400);
    // Builds the density from a chosen vapour fraction: the volume lies 30 % of the way from vL to
    // vV, and rho = M / v. The calculation has to find the 0.3 again.
    const float rho = static_cast<float>(test::TestM / (s.vL + 0.3 * (s.vV - s.vL)));
    Punkt(400, rho);
    const Lauf l = Situation(1, 1234);
    const std::string& b = l.Bericht();

    // rho was rounded to float, so the fraction is worked out again from the rounded value; the
    // exact 0.3 could differ in the last printed digits. The cast keeps the division in double.
    const double eta = (static_cast<double>(test::TestM) / rho - s.vL) / (s.vV - s.vL);  // v in double, as the report
    // Compares everything ahead of the density lines, so any extra text before the fraction fails
    // too. Without a "Dichte" line, find gives npos and the whole report is compared.
    EXPECT_EQ(b.substr(0, b.find("Dichte")),
              std::string(22, ' ') + "Verdampfungsgrad eta(V) = " + Format(eta, "0.0#######") + "\r\n\r\n");
    EXPECT_NEAR(eta, 0.3, 1e-6);
    EXPECT_EQ(l.p, s.pLV);
    EXPECT_EQ(ErgebnisWerte[1], s.pLV);
    EXPECT_EQ(l.Ansicht().txtco2.Text, " Dampfdruck p/kPa = " + Format(s.pLV, "####0.000"));
    EXPECT_EQ(l.Ansicht().co1.Text, "") << "no comparison for a two-phase state";
    const ErgebnisSatz& satz = Rechenergebnis.Ergebnis[0];
    EXPECT_EQ(satz.Phase, "V+L");
    EXPECT_EQ(satz.pBer, static_cast<float>(s.pLV));
    EXPECT_NEAR(satz.rhoVBer, test::TestM / s.vV, 1e-4);
    EXPECT_NEAR(satz.rhoLBer, test::TestM / s.vL, 1e-2);
    EXPECT_EQ(l.Ergebnis.Ausgang, CalcBatchAusgang::Normal);
    EXPECT_EQ(CEOSDiagnoseDaten.AnzahlLoesungen, 3);
    EXPECT_TRUE(CEOSDiagnoseDaten.LPhase && CEOSDiagnoseDaten.VPhase);
    // The diagnosis record counts its roots from 1, the solver's array from 0, so v[1] here is the
    // volume read from vLoesung[0].
    EXPECT_DOUBLE_EQ(CEOSDiagnoseDaten.v[1], s.vL);
    EXPECT_EQ(ErgebnisWerte[2], rho);

    // The table of global functions: its density row gives the given density back.
    const std::string titel = "molare globale Funktionen  z = y(V) z(V) + (1 - y(V)) z(L)";
    // The rule of 58 signs is as long as the title above it; the next test builds it from the
    // title's length.
    EXPECT_NE(b.find("\r\n\r\n" + titel + "\r\n" + std::string(58, '=') + "\r\nDichte rho        = "),
              std::string::npos);
    EXPECT_NEAR(ZahlNach(b, "Dichte rho        = "), rho, 1e-4 * rho);
    EXPECT_NEAR(ZahlNach(b, "Volumen v         = "), test::TestM / rho, 1e-4 * test::TestM / rho);
}

TEST_F(TRhoZuPTest, TheGlobalTableNamesTheUnitsOfTheEnergyBasis) {
    const Saettigung s = SaettigungBei(400);
    // The volume halfway between the saturated ones gives a fraction of 0.5. The state must be
    // two-phase, as the one-phase reports carry no global table.
    Punkt(400, static_cast<float>(test::TestM / (0.5 * (s.vL + s.vV))));
    Vorgabe.VorgabeT = 400;
    struct Fall {
        int basis;
        int einheitenModus;
        std::string titel;
        std::string energie, entropie, volumen;
        // Factor from the molar value to the value in this basis. With M = 50 and T = 400, an
        // enthalpy of 1000 kJ/kmol reads about 120.27 K in basis 1, 0.3007 in basis 2 and 20 kJ/kg
        // in basis 3.
        double faktor;
    };
    const double R = 8.31451;
    for (const Fall& f : {
             Fall{0, 0, "molare", "kJ/kmol       ", "kJ/(kmol K)", "m^3/kmol", 1},
             Fall{1, 0, "spezifische", "K             ", "R", "m^3/kmol", 1 / R},
             Fall{2, 0, "spezifische", "R T           ", "1/K", "m^3/kmol", 1 / (R * 400)},
             Fall{3, 1, "spezifische", "kJ/kg         ", "kJ/(kg K)", "m^3/kg", 1 / test::TestM},
             // The volume row says what it shows, whatever the energy basis.
             Fall{3, 0, "spezifische", "kJ/kg         ", "kJ/(kg K)", "m^3/kmol", 1 / test::TestM},
             Fall{0, 1, "molare", "kJ/kmol       ", "kJ/(kmol K)", "m^3/kg", 1},
         }) {
        SCOPED_TRACE(testing::Message() << f.basis << " / " << f.einheitenModus);
        Einheit.EnergieBasis = f.basis;
        Einheit.EinheitenModus = f.einheitenModus;
        const std::string b = Situation(1).Bericht();
        const std::string titel = f.titel + " globale Funktionen  z = y(V) z(V) + (1 - y(V)) z(L)";
        EXPECT_NE(b.find(titel + "\r\n" + std::string(titel.size(), '=') + "\r\n"), std::string::npos);
        for (const char* zeile : {"Enthalpie h       = ", "Freie Enthalpie g = ", "Innere Energie u  = ",
                                  "Freie Energie a   = ", "Exergie eH        = ", "Exergie eU        = "}) {
            const std::string z = ZeileMit(b, zeile);
            // The energy units are padded to 14 characters, and with the two blanks before them
            // they make the last 16 of the line. The entropy and volume units below have no
            // padding, so their own length sets the cut.
            EXPECT_EQ(z.substr(z.size() - 16), "  " + f.energie) << zeile;
        }
        for (const char* zeile : {"Entropie s        = ", "Wärmekapazität cp = ", "Wärmekapazität cV = "}) {
            const std::string z = ZeileMit(b, zeile);
            EXPECT_EQ(z.substr(z.size() - f.entropie.size() - 2), "  " + f.entropie) << zeile;
        }
        const std::string vz = ZeileMit(b, "Volumen v         = ");
        EXPECT_EQ(vz.substr(vz.size() - f.volumen.size() - 2), "  " + f.volumen);
        // The label is 20 characters long, and one more skips the first character of the number.
        // The density stays in kg/m^3 for every basis and unit mode of the table.
        EXPECT_EQ(ZeileMit(b, "Dichte rho        = ").substr(20 + 1).find("  kg/m^3") != std::string::npos, true);

        // The values scale with the factor of the basis.
        Einheit.EnergieBasis = 0;
        // Same point and unit mode, now in the molar basis, as the reference for the factor. The
        // next pass sets both unit fields again, so the change does not carry over.
        const std::string molar = Situation(1).Bericht();
        // Both numbers are read back from rounded text, hence the relative tolerance; the small
        // constant keeps it above zero for a value of 0.
        EXPECT_NEAR(ZahlNach(b, "Enthalpie h       = "), ZahlNach(molar, "Enthalpie h       = ") * f.faktor,
                    1e-5 * std::fabs(ZahlNach(b, "Enthalpie h       = ")) + 1e-9);
    }
}

TEST_F(TRhoZuPTest, OnePhaseBelowTcIsComparedWithTheVapourPressure) {
    struct Fall {
        const char* name;
        double T;
        // Half the saturated vapour density doubles the volume to 2 vV, and 1.02 of the liquid
        // density makes the volume smaller than vL. Both lie outside the dome, so one phase
        // remains.
        double rhoAnteil;  // of the saturated density of the phase
        bool dampf;
    };
    for (const Fall& f : {Fall{"vapour", 400, 0.5, true}, Fall{"liquid", 400, 1.02, false},
                          Fall{"vapour with a vapour pressure below 0.01 kPa", 150, 0.5, true}}) {
        SCOPED_TRACE(f.name);
        const Saettigung s = SaettigungBei(f.T);
        const double rhoSatt = test::TestM / (f.dampf ? s.vV : s.vL);
        const float rho = static_cast<float>(f.rhoAnteil * rhoSatt);
        Punkt(f.T, rho);
        const Lauf l = Situation(1);
        int fehler = 0;
        const double p = p_EOS(f.T, static_cast<double>(test::TestM) / rho, fehler);
        EXPECT_EQ(l.p, p);
        // Below 0.01 kPa three fixed decimals would lose most or all digits: 0.0004 would read
        // 0.000. The general format takes over there, for the vapour pressure in double and for
        // the system pressure below after narrowing to float.
        const std::string pLV = s.pLV < 0.01 ? FormatAllgemein(s.pLV, '.') : Format(s.pLV, "###0.000");
        EXPECT_EQ(l.Ansicht().co1.Text, "vgl. mit Dampfdruck aus CEOS Peng / Robinson: p(LV) = " + pLV + " kPa");
        const std::string druck = p < 0.01 ? FormatAllgemein(static_cast<float>(p), '.') : Format(p, "####0.000");
        EXPECT_EQ(l.Ansicht().txtco2.Text, " Systemdruck p/kPa = " + druck);
        EXPECT_EQ(Rechenergebnis.Ergebnis[0].Phase, f.dampf ? " V " : " L ");
        EXPECT_EQ(l.Bericht().find("Verdampfungsgrad"), std::string::npos);
        EXPECT_EQ(l.Bericht().find("globale Funktionen"), std::string::npos);
        EXPECT_EQ(l.Bericht().rfind("Dichte", 0), 0u) << "the report starts with the density lines";
    }
}

TEST_F(TRhoZuPTest, AboveTcOneFluidFillsBothColumns) {
    Punkt(550, 100);
    const Lauf l = Situation(1);
    int fehler = 0;
    // With M = 50 the density of 100 kg/m^3 is a volume of 0.5 m^3/kmol.
    EXPECT_DOUBLE_EQ(l.p, p_EOS(550, 0.5, fehler));
    EXPECT_EQ(Rechenergebnis.Ergebnis[0].Phase, "V+L");
    const std::string dichte = ZeileMit(l.Bericht(), "Dichte");
    // The two density columns start at characters 34 and 54. The first is padded to 20 characters,
    // the second ends the line, and both show the one density given.
    EXPECT_EQ(dichte.substr(34, 20), " 100" + std::string(16, ' '));
    EXPECT_EQ(dichte.substr(54), " 100");
    EXPECT_EQ(l.Bericht().find("globale Funktionen"), std::string::npos);
    EXPECT_EQ(l.Ansicht().txtco2.Text.rfind(" Systemdruck p/kPa = ", 0), 0u);
    EXPECT_EQ(CEOSDiagnoseDaten.AnzahlLoesungen, 1);
    // A single root leaves the liquid slot of the diagnosis at 0.
    EXPECT_EQ(CEOSDiagnoseDaten.v[1], 0);
}

TEST_F(TRhoZuPTest, AVapourOnlyModelTakesTheVirialPressure) {
    struct Fall {
        const char* name;
        int eos;
        double T;
        float rho;
        bool refused;
    };
    for (const Fall& f : {Fall{"usual", 15, 400, 10, false}, Fall{"below 0.01 kPa", 15, 400, 1e-5f, false},
                          Fall{"Pitzer-Curl", 16, 400, 20, false},
                          // Far above the Boyle temperature B is positive.
                          Fall{"v below B", 16, 2000, 1000, true}}) {
        SCOPED_TRACE(f.name);
        test::SetzeTestStoff(f.eos);
        Punkt(f.T, f.rho);
        const Lauf l = Situation(1, 321);
        // B is read after the run because the calculation leaves it in the global Eos for the
        // substance and temperature of this case.
        const double B = Eos.VirialB;
        const double v = static_cast<double>(test::TestM) / f.rho;
        EXPECT_TRUE(l.VPhase);
        EXPECT_FALSE(l.LPhase);
        // v = 50 / 1000 = 0.05 m^3/kmol lies below B here, where R T / (v - B) would be negative.
        // The run reports a message, keeps the caller's 321 and still marks the state as vapour.
        if (f.refused) {
            EXPECT_EQ(l.Bericht(), Kopf + ", keine p-Lösung (v < b)\r\n");
            EXPECT_EQ(l.Ansicht().txtco2.Text, " p = ");
            EXPECT_EQ(l.p, 321);
            EXPECT_EQ(l.Ergebnis.Ausgang, CalcBatchAusgang::Meldung);
            continue;
        }
        // For the density 1e-5 the volume is 5e6 m^3/kmol and p is about 3325.8 / 5e6 = 0.00067
        // kPa, which takes the general format in the text below.
        const double p = 8.31451 * f.T / (v - B);
        EXPECT_DOUBLE_EQ(l.p, p);
        const std::string druck =
            p < 0.01 ? FormatAllgemein(static_cast<float>(p), '.') + " kPa" : Format(p, "######0.000 kPa");
        EXPECT_EQ(l.Ansicht().txtco2.Text, " p = " + druck);
        EXPECT_EQ(l.Bericht().find("Dichte"), std::string::npos) << "no density lines";
        EXPECT_EQ(Rechenergebnis.Ergebnis[0].Phase, " V ");
        EXPECT_EQ(ErgebnisWerte[1], p);
    }
}

TEST_F(TRhoZuPTest, ALiquidBelowTheCoVolumeHasNoPressure) {
    for (bool global : {true, false}) {
        SCOPED_TRACE(global);
        Modell.GlobalBerechnung = global;
        Punkt(400, 700);  // v = 0.0714 < b = 0.0809
        const Lauf l = Situation(1, 55);
        EXPECT_EQ(l.Bericht(), Kopf + " (v <= b)\r\n");
        EXPECT_EQ(l.Ansicht().Liste, (AnsichtText{Kopf + " (v <= b)\r\n", FarbeDunkelrot}));
        // The report is the same for both settings; the status text is set just for the global
        // calculation.
        EXPECT_EQ(l.Status, global ? "ERROR1" : "");
        EXPECT_EQ(l.p, 55) << "the caller's pressure stays in the argument";
        EXPECT_EQ(ErgebnisWerte[1], 0) << "but not in the result vector";
        EXPECT_EQ(Rechenergebnis.Ergebnis[0].Phase, "   ");
        EXPECT_EQ(l.Ergebnis.Ausgang, CalcBatchAusgang::Meldung);
    }
}

TEST_F(TRhoZuPTest, SituationTwoTakesTheLiquidDensityOfThePointUnderCalculation) {
    const Saettigung s = SaettigungBei(400);
    const float rhoL = static_cast<float>(1.02 * test::TestM / s.vL);
    Daten.Datenpunkt.resize(3);
    Punkt(400, 5, 0, 1);
    Punkt(400, 5, rhoL, 2);
    // The calculation reads its density from the current point 2 but stores the result under
    // l.Punkt, here 1. Point 1 has no liquid density, so reading the wrong slot could not give the
    // expected text.
    Daten.AktDatenpunkt = 2;
    Lauf l;
    l.Modus = 2;
    l.Punkt = 1;
    l.Rechne();
    EXPECT_EQ(l.Ansicht().par2.Text, "rho = " + Format(rhoL, "###0.0###") + " kg/m^3");
    EXPECT_EQ(Rechenergebnis.Ergebnis[1].Phase, " L ");
    EXPECT_EQ(Rechenergebnis.Ergebnis[1].rhoLBer, rhoL);
    EXPECT_EQ(ErgebnisWerte[2], 0) << "the density columns are those of the vapour density";
    EXPECT_EQ(ErgebnisWerte[3], 0);
}

// Far below Tc the cubic's vapour pressure drops under 1e-6 kPa: no state is
// worked out from it, in the dome or on the liquid side, and the message names
// the error flag (clear). One kelvin higher, above 1e-6 kPa, the block goes on.
TEST_F(TRhoZuPTest, AVapourPressureBelowAMillionthOfAKilopascalIsRefused) {
    // The last whole kelvin whose saturation pressure lies below 1e-6 kPa.
    double T = 40;
    while (test::Saettigungsdruck(T + 1) < 1e-6) ++T;
    // These three checks prove that the search stopped at a real crossing: the pressure at T is
    // positive and below the limit, and one kelvin higher it has reached it. A start value already
    // above the limit would fail here.
    ASSERT_GT(test::Saettigungsdruck(T), 0) << T;
    ASSERT_LT(test::Saettigungsdruck(T), 1e-6);
    ASSERT_GE(test::Saettigungsdruck(T + 1), 1e-6);
    const std::string meldung = Kopf + " (EFalsch)\r\n";
    struct Fall {
        const char* name;
        int modus;
        bool darunter;
    };
    for (const Fall& f : {Fall{"vapour density inside the dome", 1, true}, Fall{"liquid density", 2, true},
                          Fall{"vapour density inside the dome, above", 1, false},
                          Fall{"liquid density, above", 2, false}}) {
        SCOPED_TRACE(f.name);
        const double TPunkt = f.darunter ? T : T + 1;
        const Saettigung s = SaettigungBei(TPunkt);
        // 1 kg/m^3 lies between the saturated densities; the liquid one 1 % above its own.
        const float rhoL = static_cast<float>(1.01 * test::TestM / s.vL);
        Punkt(TPunkt, 1, rhoL);
        const Lauf l = Situation(f.modus, 321);
        // Above the limit it is enough that the run went through: no message, a phase set and the
        // caller's 321 replaced.
        if (!f.darunter) {
            EXPECT_EQ(l.Bericht().find("Meldung"), std::string::npos) << l.Bericht();
            EXPECT_EQ(l.Ergebnis.Ausgang, CalcBatchAusgang::Normal);
            EXPECT_NE(Rechenergebnis.Ergebnis[0].Phase, "   ");
            EXPECT_NE(l.p, 321);
            continue;
        }
        EXPECT_EQ(l.Bericht(), meldung);
        EXPECT_EQ(l.Ansicht().Liste, (AnsichtText{meldung, FarbeDunkelrot}));
        EXPECT_EQ(l.Ergebnis.Ausgang, CalcBatchAusgang::Meldung);
        EXPECT_EQ(l.p, 321) << "the caller's pressure stays";
        EXPECT_EQ(ErgebnisWerte[1], 0);
        EXPECT_EQ(Rechenergebnis.Ergebnis[0].Phase, "   ");
        EXPECT_FALSE(l.LPhase || l.VPhase);
        EXPECT_EQ(l.Ansicht().txtco2.Text, "");
    }
}

TEST_F(TRhoZuPTest, APointWithoutDensityStopsAtTheInput) {
    const AnsichtText meldung{"kein rho in diesem Datenpunkt", FarbeDunkelrot};
    for (int modus : {1, 2}) {
        SCOPED_TRACE(modus);
        Punkt(400, 0, 0);
        const Lauf l = Situation(modus, 77);
        EXPECT_EQ(l.Ansicht().par2, meldung);
        // Situation 1 puts the message into both input fields, situation 2 into the second one,
        // leaving the first empty.
        EXPECT_EQ(l.Ansicht().par1, modus == 1 ? meldung : AnsichtText{});
        EXPECT_EQ(l.Bericht(), "");
        EXPECT_EQ(l.Ergebnis.Ausgang, CalcBatchAusgang::Meldung);
        // The temperature is entered in the result vector before the density is found missing, so
        // it stands there although the run stops.
        EXPECT_EQ(ErgebnisWerte[0], 400);
        EXPECT_EQ(l.p, 77);
        EXPECT_EQ(ErgebnisWerte[1], 0) << "no pressure of an earlier point";
    }
}

}  // namespace
