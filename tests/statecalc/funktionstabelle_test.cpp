// The table of thermodynamic functions that the common tail appends on request.
#include "statecalc/funktionstabelle.h"

#include <gtest/gtest.h>

#include "core/eos.h"
#include "core/modellnamen.h"
#include "core/numtext.h"
#include "core/state.h"
#include "platform/scripted.h"
#include "statecalc/calcbatch.h"
#include "tests/statecalc/zustaende.h"

using namespace qirv;
using test::Lauf;
using test::TestRechnung;

namespace {

const std::string Kopf = std::string(68, '*') + "\r\n" + std::string(20, ' ') + "thermodynamische Funktionen\r\n" +
                         std::string(68, '*') + "\r\n";

class FunktionsTabelleTest : public ::testing::Test {
protected:
    void SetUp() override { test::SetzeKalorikStoff(); }
    platform::ScriptedServices svc;
};

// A block that leaves a state in the result vector and odd values in the frame.
Lauf MitZustand(double T, double p, bool ausgeben) {
    Rechenergebnis.ThermoFunktionenAusgeben = ausgeben;
    Lauf l;
    l.Modus = 3;
    l.Rechne([=](TestRechnung& r) {
        r.Werte[0] = T;
        r.Werte[1] = p;
        r.Werte[10] = 5;
        r.Werte[19] = 6;
        r.T = 1;
        r.p = 2;
        r.Bericht = "Block\r\n";
        return Blockende::Schwanz;
    });
    return l;
}

TEST_F(FunktionsTabelleTest, OffLeavesEverything) {
    const Lauf l = MitZustand(400, 1500, false);
    EXPECT_EQ(l.Bericht().find("thermodynamische Funktionen"), std::string::npos);
    EXPECT_EQ(ErgebnisWerte[10], 5);
    EXPECT_EQ(ErgebnisWerte[19], 6);
    EXPECT_EQ(l.p, 2) << "p not reloaded";
    EXPECT_FALSE(l.LPhase || l.VPhase);
}

// On: T and p from the result vector, solved again, the columns of the phases
// that exist rewritten, the table between the block's lines and the parameter block.
TEST_F(FunktionsTabelleTest, OnSolvesTheStateOfTheResultVector) {
    struct Fall {
        const char* name;
        double p;
        bool L, V;
    };
    for (const Fall& f : {Fall{"liquid", 1500, true, false}, Fall{"vapour", 500, false, true}}) {
        SCOPED_TRACE(f.name);
        Einheit.EnergieBasis = 3;
        Einheit.EinheitenModus = 1;
        Einheit.VolFaktor = 1 / static_cast<double>(test::TestM);
        const Lauf l = MitZustand(400, f.p, true);
        EXPECT_EQ(l.p, f.p);
        EXPECT_EQ(l.LPhase, f.L);
        EXPECT_EQ(l.VPhase, f.V);
        EXPECT_EQ(l.Fuellstand, f.L ? 100 : 0);

        const ErgebnisVektor& W = ErgebnisWerte;
        int gebiet = 0, n = 0;
        bool L = false, V = false, fehler = false;
        double rhoV = 0, rhoL = 0, vV = 0, vL = 0, q = 0, ao = 0, au = 0;
        std::string text;
        CalcEOS_Tp(400, f.p, gebiet, L, V, rhoV, rhoL, vV, vL, n, q, ao, au, text, fehler);
        const PhasenSpalten s = InAnzeige(BerechnePhase(400, f.p, f.L ? vL : vV, f.L ? 0 : 1, fehler), f.p);
        EXPECT_FALSE(fehler);
        const size_t c = f.L ? 19 : 9;
        for (size_t k = 0; k < 10; ++k) EXPECT_DOUBLE_EQ(W[c + k], *s.Wert[k]) << c + k;
        EXPECT_EQ(W[f.L ? 39 : 40], *s.w);
        EXPECT_EQ(W[f.L ? 10 : 19], f.L ? 5 : 6) << "the missing phase's columns stay as they were";

        const std::string& b = l.Bericht();
        ASSERT_EQ(b.rfind("Block\r\n" + Kopf, 0), 0u) << b;
        const std::vector<std::string> z = test::Zeilen(b.substr(7 + Kopf.size()));
        EXPECT_EQ(z[0].rfind("Enthalpie        h/ (kJ/kg)     = ", 0), 0u) << z[0];
        EXPECT_EQ(z[1].rfind("Entropie         s / (kJ/(kg K) = ", 0), 0u) << z[1];
        EXPECT_EQ(z[8].rfind("Wärmekapazität   cV /(kJ/(kg K) =", 0), 0u) << z[8];
        EXPECT_EQ(z[9].rfind("Schallgeschw.    as/ (m/s)      =", 0), 0u) << z[9];
        EXPECT_EQ(z[10], "");
        EXPECT_EQ(z[11], "") << "an empty line, then the parameter block";
        EXPECT_EQ(z[12].rfind("Parameter der generalisierten kub. EOS", 0), 0u);
        // g: the liquid in columns 34 to 53, the vapour from 54.
        const std::string g = Str(static_cast<float>(W[c + 3]));
        EXPECT_EQ(test::Spalten(z[2], 34, 53), f.L ? FesteBreite(g, 20) : std::string(20, ' ')) << z[2];
        EXPECT_EQ(test::Spalten(z[2], 54, 100), f.L ? "" : g) << z[2];
    }
}

// In situation 8 the report holds the block's table and the function table.
TEST_F(FunktionsTabelleTest, SituationEightShowsBothTables) {
    Rechenergebnis.ThermoFunktionenAusgeben = true;
    test::SetzePunkt(600, 6000);
    Lauf l;
    l.Modus = 8;
    l.Rechne();
    const std::string& b = l.Bericht();
    const size_t block = b.find("Schallgeschwind. as/ (m/s)");
    const size_t kopf = b.find(Kopf);
    const size_t tabelle = b.find("Schallgeschw.    as/ (m/s)");
    ASSERT_NE(block, std::string::npos);
    ASSERT_NE(kopf, std::string::npos);
    ASSERT_NE(tabelle, std::string::npos);
    EXPECT_LT(block, kopf);
    EXPECT_LT(kopf, tabelle);
    EXPECT_EQ(b.find("Volumen", kopf), std::string::npos) << "the function table has no volume row";
    // The same functions both times: the block's rows equal the table's.
    EXPECT_EQ(test::ZeileMit(b.substr(0, kopf), "Enthalpie"), test::ZeileMit(b.substr(kopf), "Enthalpie"));
}

// The row: label 17, unit 14, separator, the liquid field of 20, the vapour value;
// " ---" for a value the core did not compute.
TEST(FunktionsZeile, FieldsOfARow) {
    struct Fall {
        std::string mitte;
        bool L, V;
        std::optional<double> wL, wV;
        std::string zeile;
    };
    const std::vector<Fall> faelle = {
        {"h/ (kJ/kmol)  = ", true, true, -1.5, 2.25, "Enthalpie        h/ (kJ/kmol)  = -1.5" + std::string(16, ' ') + " 2.25"},
        {"h/ (kJ/kmol)  = ", false, true, 1, 3, "Enthalpie        h/ (kJ/kmol)  = " + std::string(20, ' ') + " 3"},
        {"h/ (kJ/kmol)  = ", true, false, 1234567.891, 3, "Enthalpie        h/ (kJ/kmol)  =  1234568" + std::string(12, ' ')},
        {"e/ (kJ/kmol) =", true, true, std::nullopt, std::nullopt,
         "Enthalpie        e/ (kJ/kmol) = ---" + std::string(16, ' ') + " ---"},
        {"x =", false, false, 1, 2, "Enthalpie        x =" + std::string(20, ' ')},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(WerteZeile("Enthalpie", f.mitte, f.L, f.wL, f.V, f.wV), f.zeile + "\r\n") << f.zeile;
}

}  // namespace
