/*
 * Runs situation 11, which lists the second virial coefficient B of the six equations with codes
 * 11 to 16 at one temperature, and reads the values back from the report text. The comparison
 * shares the globals Eos and Modell with the model the user has chosen. Several tests therefore
 * take a snapshot of the constants, run the comparison and demand the same constants afterwards,
 * also when the run ends in a fault. The others check the layout, known values of B and the result
 * column of the chosen model.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "core/eos.h"
#include "core/modellnamen.h"
#include "core/state.h"
#include "platform/scripted.h"
#include "statecalc/calcbatch.h"
#include "tests/statecalc/rechnung.h"
#include "tests/statecalc/zustaende.h"

using namespace qirv;
using test::Lauf;
using test::ZahlNach;
using test::Zeilen;

namespace {

const std::string Kopf = "Virialkoeffizienten-Vergleich, [B] = m^3/kmol";

Lauf Vergleich(double T) {
    // The whole point is cleared first, so no pressure from an earlier run remains and the
    // temperature is the only input.
    Daten.Datenpunkt[0] = {};
    Daten.Datenpunkt[0].T = T;
    Lauf l;
    l.Modus = 11;
    l.Rechne();
    return l;
}

// B of row `code` of the comparison.
double Zeile(const std::string& bericht, int code) { return ZahlNach(bericht, EOSNamen[code] + " {B} = "); }

// The constants of the chosen model as the model window left them.
struct Konstanten {
    double par[4][4];
    int eosTyp, alphaTyp;
    double vkrit, rhokrit;
    static Konstanten Jetzt() {
        Konstanten k{};
        std::memcpy(k.par, Eos.EOSPar, sizeof k.par);
        k.eosTyp = Modell.EOSTyp, k.alphaTyp = Eos.AlphaTyp;
        k.vkrit = Eos.vkritCalc, k.rhokrit = Eos.rhokritCalc;
        return k;
    }
    bool operator==(const Konstanten& o) const {
        // The parameters are compared byte by byte and the rest with ==, without a tolerance: the
        // constants must be put back exactly, not recalculated to nearly the same value.
        return std::memcmp(par, o.par, sizeof par) == 0 && eosTyp == o.eosTyp && alphaTyp == o.alphaTyp &&
               vkrit == o.vkrit && rhokrit == o.rhokrit;
    }
};

class VirialvergleichTest : public ::testing::Test {
protected:
    void SetUp() override { test::SetzeTestStoff(); }
    platform::ScriptedServices svc;
};

TEST_F(VirialvergleichTest, SixRowsWhateverTheModel) {
    for (int eos : {6, 0, 15}) {
        SCOPED_TRACE(eos);
        test::SetzeTestStoff(eos);
        const Lauf l = Vergleich(300);
        const std::vector<std::string> z = Zeilen(l.Bericht());
        ASSERT_GE(z.size(), 9u);
        EXPECT_EQ(z[0], Kopf);
        EXPECT_EQ(z[1], std::string(45, '='));
        EXPECT_EQ(z[2], "");
        for (int code = 11; code <= 16; ++code) {
            const std::string& zeile = z[static_cast<size_t>(code - 8)];
            // 42 characters are the 35 of the padded name plus the 7 of the marker.
            EXPECT_EQ(zeile.substr(0, 42), FesteBreite(EOSNamen[code], 35) + " {B} = ");
            EXPECT_LT(Zeile(l.Bericht(), code), 0) << "below the Boyle temperature";
        }
        // The tail: the cubic's parameters, no virial line of a vapour-only model.
        const std::string rest = l.Bericht().substr(l.Bericht().find(z[8]) + z[8].size() + 2);
        EXPECT_EQ(rest.rfind("\r\nParameter der generalisierten kub. EOS", 0) == 0, eos == 6) << rest;
        if (eos != 6) {
            EXPECT_EQ(rest, "");
        }
        EXPECT_EQ(l.Ansicht().par1.Text, "T = 300.000 K");
        EXPECT_EQ(Rechenergebnis.Ergebnis[0].Phase, std::string(3, '\0')) << "no phase mark";
        EXPECT_EQ(l.Ergebnis.Ausgang, CalcBatchAusgang::Normal);
    }
}

TEST_F(VirialvergleichTest, KnownValuesOfPitzerCurlAndVanDerWaals) {
    // At Tc: B0 = -0.3361, B1 = -0.0713.
    const double pitzer = (-0.3361 - 0.0713 * 0.2) * 8.31451 * 500 / 4000;
    // With the acentric factor 0.2 the bracket is -0.35036, and R Tc / pc is about 1.0393
    // m^3/kmol, so B is about -0.3641 m^3/kmol.
    EXPECT_NEAR(Zeile(Vergleich(500).Bericht(), 16), pitzer, 1e-6 * std::fabs(pitzer));
    // The Boyle temperature of van der Waals is 27/8 Tc.
    EXPECT_NEAR(Zeile(Vergleich(27.0 / 8 * 500).Bericht(), 11), 0, 1e-12);
}

TEST_F(VirialvergleichTest, ColumnFortyOneIsTheChosenModelsRow) {
    // Each pair is a model code and the row that shows its B. Models 5 and 6 share the rows of
    // other codes, 14 and 16 have their own, and 0 stands for no row, where the column must stay
    // 0.
    for (const auto& [eos, zeile] : {std::pair{5, 14}, std::pair{6, 15}, std::pair{14, 14}, std::pair{16, 16},
                                     std::pair{0, 0}}) {
        SCOPED_TRACE(eos);
        test::SetzeTestStoff(eos);
        const Lauf l = Vergleich(350);
        if (zeile == 0) {
            EXPECT_EQ(ErgebnisWerte[41], 0);
            continue;
        }
        const double B = Zeile(l.Bericht(), zeile);
        EXPECT_NEAR(ErgebnisWerte[41], B, 1e-6 * std::fabs(B));
        for (int andere = 11; andere <= 16; ++andere)
            if (andere != zeile) {
                // The other rows must differ, otherwise a column filled from the wrong row could
                // pass the check above.
                EXPECT_NE(Zeile(l.Bericht(), andere), B) << andere;
            }
    }
}

TEST_F(VirialvergleichTest, TheChosenModelIsUnchangedAfterwards) {
    test::SetzeTestStoff(5);
    Daten.Datenpunkt[0].T = 400;
    Daten.Datenpunkt[0].p = 500;
    const Konstanten vorher = Konstanten::Jetzt();
    Lauf erst;
    erst.Modus = 3;
    erst.Rechne();

    Vergleich(300);
    EXPECT_TRUE(Konstanten::Jetzt() == vorher);

    // Vergleich has cleared the point and left 300 K in it, so T and p must be entered again
    // before the two reports can be compared.
    Daten.Datenpunkt[0].T = 400;
    Daten.Datenpunkt[0].p = 500;
    Lauf danach;
    danach.Modus = 3;
    danach.Rechne();
    EXPECT_EQ(danach.Bericht(), erst.Bericht());
}

TEST_F(VirialvergleichTest, AChosenLempeJiModelDoesNotStandInEveryRow) {
    const std::string mitPR = Vergleich(350).Bericht();
    Modell.EOSTyp = 7;
    AktStoff.LempeJiPar = {2500, 0, 0, 0.8, 0, 0, 0, 0.08, 1};
    // Taken after the switch to model 7, because the snapshot includes the model code.
    const Konstanten vorher = Konstanten::Jetzt();
    const std::string mitLJ = Vergleich(350).Bericht();
    // Only the part before the parameters is compared, since what follows depends on the chosen
    // model.
    EXPECT_EQ(mitLJ.substr(0, mitLJ.find("Parameter")), mitPR.substr(0, mitPR.find("Parameter")));
    EXPECT_TRUE(Konstanten::Jetzt() == vorher);
}

TEST_F(VirialvergleichTest, AFaultInTheComparisonLeavesTheModelAsItWas) {
    const Konstanten vorher = Konstanten::Jetzt();
    // The mark serves as a probe: if it survives, the failed run has not written its record.
    Rechenergebnis.Ergebnis[0].Phase = "V+L";
    // At 1e-6 K the Pitzer-Curl coefficient is beyond the 32-bit range.
    const Lauf l = Vergleich(1e-6);
    EXPECT_EQ(l.Ergebnis.Ausgang, CalcBatchAusgang::Fehler);
    ASSERT_FALSE(svc.msg.shown.empty());
    EXPECT_EQ(svc.msg.shown.back().title, "WARNUNG");
    EXPECT_TRUE(Konstanten::Jetzt() == vorher);
    EXPECT_EQ(Rechenergebnis.Ergebnis[0].Phase, "V+L");
}

TEST_F(VirialvergleichTest, WithoutATemperatureNothingIsShown) {
    Rechenergebnis.Ergebnis[0].Phase = "V+L";
    const Lauf l = Vergleich(0);
    EXPECT_EQ(l.Ergebnis.Ausgang, CalcBatchAusgang::Sofort);
    EXPECT_EQ(l.Ansicht().par1, (AnsichtText{"kein T in diesem Datenpunkt", FarbeDunkelrot}));
    EXPECT_EQ(l.Ansicht().Liste.Text, "");
    EXPECT_EQ(Rechenergebnis.Ergebnis[0].Phase, "V+L");
}

}  // namespace
