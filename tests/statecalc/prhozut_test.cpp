/*
 * Checks situation 13, which finds the temperature for a given pressure and density. Situation13
 * puts both into the direct-input slot and runs the calculation; the results are then read from
 * ErgebnisWerte, the stored record and the view. Inside the two-phase region the answer is the
 * saturation temperature, outside it the temperature of the isotherm through the point. The
 * remaining tests cover a density that no temperature can give and inputs that are missing.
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

using namespace qirv;
using test::Lauf;

namespace {

const std::string Kopf = std::string(25, ' ') + "Meldung von Sub CalcBatch:";

Lauf Situation13(double p, float rho) {
    // The slot is emptied first because one test writes a temperature into it between two calls.
    Daten.Datenpunkt[0] = {};
    Daten.Datenpunkt[0].p = p;
    Daten.Datenpunkt[0].rhoV = rho;
    Lauf l;
    l.Modus = 13;
    l.Rechne();
    return l;
}

class PRhoZuTTest : public ::testing::Test {
protected:
    void SetUp() override { test::SetzeTestStoff(); }
    platform::ScriptedServices svc;
};

TEST_F(PRhoZuTTest, InsideTheDomeTheTemperatureIsTheSaturationTemperature) {
    double q = 0, a = 0, b = 0;
    int f = 0;
    const double pLV = pLV_CEOS(400, q, a, b, f);
    // pLV_CEOS has just left the liquid volume in vLoesung[0] and the vapour volume in
    // vLoesung[2]. Their mean lies between them, hence inside the dome; dividing the molar mass 50
    // by it gives the density. This must happen before the next calculation overwrites the roots.
    const float rho = static_cast<float>(50 / (0.5 * (Eos.vLoesung[0] + Eos.vLoesung[2])));
    const Lauf l = Situation13(pLV, rho);
    const double T = ErgebnisWerte[0];
    EXPECT_NEAR(T, 400, 1e-3);
    // Solving the equation of state directly for this p and v also yields a temperature, but one
    // more than 1 K off, so the check tells the two methods apart.
    EXPECT_GT(std::fabs(T_aus_pv(pLV, rho, true) - T), 1) << "not the isotherm through (p, v)";
    EXPECT_EQ(l.Ansicht().txtco2.Text, " T = " + Format(static_cast<float>(T), "###0.000 K"));
    EXPECT_EQ(l.Ansicht().txtco2Rot, false);
    EXPECT_EQ(l.Ansicht().par1.Text, "p = " + Format(pLV, "####0.000 kPa"));
    EXPECT_EQ(l.Ansicht().par2.Text, "rho = " + Format(rho, "###0.0###") + " kg/m^3");
    const ErgebnisSatz& satz = Rechenergebnis.Ergebnis[0];
    EXPECT_EQ(satz.Phase, "V+L");
    EXPECT_EQ(satz.TBer, static_cast<float>(T));
    EXPECT_NEAR(satz.rhoLBer, 50 / Eos.vLoesung[0], 1e-2);
    EXPECT_GT(satz.rhoVBer, 0);
    EXPECT_EQ(CEOSDiagnoseDaten.AnzahlLoesungen, 3);
    EXPECT_NE(l.Bericht().find("Dichte"), std::string::npos);
}

TEST_F(PRhoZuTTest, OnePhaseGivesTheTemperatureOfTheIsothermAndNoDensity) {
    // At 50 kg/kmol, 3 kg/m^3 is a volume of 16.7 m^3/kmol, clearly vapour, and 600 kg/m^3 is
    // 0.083 m^3/kmol, just above the co-volume of about 0.081.
    for (const auto& [p, rho, phase] : {std::tuple{200.0, 3.0f, " V "}, std::tuple{2000.0, 600.0f, " L "}}) {
        SCOPED_TRACE(phase);
        const Lauf l = Situation13(p, rho);
        const double T = ErgebnisWerte[0];
        int f = 0;
        // Putting the temperature back into the equation of state must return the given pressure.
        EXPECT_NEAR(p_EOS(T, 50.0 / rho, f), p, 1e-6 * p);
        const ErgebnisSatz& satz = Rechenergebnis.Ergebnis[0];
        EXPECT_EQ(satz.Phase, phase);
        EXPECT_EQ(satz.rhoVBer + satz.rhoLBer, 0) << "a single phase stores no density";
        EXPECT_EQ(satz.TBer, static_cast<float>(T));

        // Back through T and p: the density comes back.
        Daten.Datenpunkt[0].T = T;
        Lauf l3;
        l3.Modus = 3;
        l3.Rechne();
        // Result value 9 is the vapour volume and 19 the liquid volume; the middle character of
        // the phase text picks the one that applies.
        EXPECT_NEAR(50 / (phase[1] == 'V' ? ErgebnisWerte[9] : ErgebnisWerte[19]), rho, 1e-6 * rho);
    }
}

TEST_F(PRhoZuTTest, WithoutATemperatureThePointIsNotStoredAsCalculated) {
    // An older result is put in place first, to show that a failed calculation overwrites it and
    // leaves no stale temperature behind.
    ErgebnisSatz alt;
    alt.Phase = "V+L";
    alt.TBer = 300;
    Rechenergebnis.Ergebnis[0] = alt;
    // 50 / 800 gives 0.0625 m^3/kmol, less than the co-volume of about 0.081.
    const Lauf l = Situation13(500, 800);  // below the co-volume: no temperature
    EXPECT_EQ(l.Ansicht().txtco2.Text, " Fehler");
    EXPECT_EQ(l.Ansicht().txtco2Rot, true);
    EXPECT_EQ(l.Bericht(), Kopf + ", keine T-Lösung\r\n");
    EXPECT_EQ(l.Ansicht().Liste.Farbe, FarbeDunkelrot);
    EXPECT_EQ(l.Ergebnis.Ausgang, CalcBatchAusgang::Meldung);
    EXPECT_EQ(Rechenergebnis.Ergebnis[0].Phase, "   ");
    EXPECT_EQ(Rechenergebnis.Ergebnis[0].TBer, 0);
    EXPECT_EQ(ErgebnisWerte[0], 0);
    EXPECT_FALSE(l.Ansicht().Liste.Text.find("Parameter") != std::string::npos) << "no tail at T = 0";

    // The next point with a temperature gives txtco2 its background back.
    EXPECT_EQ(Situation13(500, 5).Ansicht().txtco2Rot, false);
}

TEST_F(PRhoZuTTest, MissingInputsStopAtTheirLabel) {
    const AnsichtText keinP{"kein p in diesem Datenpunkt", FarbeDunkelrot};
    const AnsichtText keinRho{"kein rho in diesem Datenpunkt", FarbeDunkelrot};
    // The pressure is checked first: without it the density label stays empty, whereas a missing
    // density is reported after the pressure has already been shown.
    for (const auto& [p, rho, par1, par2] : {std::tuple{0.0, 5.0f, keinP, AnsichtText{}},
                                             std::tuple{500.0, 0.0f, AnsichtText{"p = 500.000 kPa", FarbeSchwarz},
                                                        keinRho}}) {
        SCOPED_TRACE(par1.Text);
        const Lauf l = Situation13(p, rho);
        EXPECT_EQ(l.Ansicht().par1, par1);
        EXPECT_EQ(l.Ansicht().par2, par2);
        EXPECT_EQ(l.Bericht(), "");
        // No value means the run stopped before it reached the temperature field, unlike the false
        // of a success and the true of a failed solution.
        EXPECT_FALSE(l.Ansicht().txtco2Rot.has_value());
        EXPECT_EQ(l.Ergebnis.Ausgang, CalcBatchAusgang::Meldung);
    }
}

}  // namespace
