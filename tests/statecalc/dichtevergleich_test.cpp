/*
 * Checks the density and volume lines that DichteVergleich() adds to the report and the volumes it
 * stores in ErgebnisWerte. Vergleich() plays a block: it sets the phase flags and values in a
 * TestRechnung, calls the routine and ends the run, after which the tests read Bericht() and the
 * result columns. The volume unit comes from the global Einheit, which a test has to set before
 * the run.
 */
#include <gtest/gtest.h>

#include "core/state.h"
#include "platform/scripted.h"
#include "statecalc/calcbatch.h"
#include "tests/statecalc/rechnung.h"

using namespace qirv;
using test::Lauf;
using test::TestRechnung;

namespace {

// The volumes are not derived from the densities: with the molar mass 50 a rhoV of 25.5 would give
// 1.96, not 2, so the output shows that they are taken as set.
struct Phasen {
    bool L = true, V = true;
    double rhoL = 600, rhoV = 25.5, vL = 0.08, vV = 2;
};

// The two lines as the block appends them to an empty report.
Lauf Vergleich(const Phasen& ph) {
    Lauf l;
    l.Rechne([ph](TestRechnung& r) {
        r.LPhase = ph.L;
        r.VPhase = ph.V;
        r.rhoL = ph.rhoL, r.rhoV = ph.rhoV, r.vL = ph.vL, r.vV = ph.vV;
        r.DichteVergleich();
        return Blockende::Abschluss;  // the report ends with the two lines
    });
    return l;
}

std::string Leer(int n) { return std::string(static_cast<size_t>(n), ' '); }

class DichteVergleichTest : public ::testing::Test {
protected:
    void SetUp() override { test::SetzeTestStoff(); }
    platform::ScriptedServices svc;
};

TEST_F(DichteVergleichTest, LiquidAndVapourStandInTheirColumns) {
    // Both labels are 34 characters long and a liquid cell is 20 wide, so " 600" takes 16 blanks
    // behind it and a missing liquid value takes 20.
    const std::string dichte = "Dichte" + Leer(11) + "rho/ (kg/m^3)  = ";
    const std::string volumen = "Volumen" + Leer(10) + "v/ ( m^3/kmol) = ";
    struct Fall {
        const char* name;
        Phasen ph;
        std::string zeilen;
    };
    for (const Fall& f : {
             Fall{"both", {}, dichte + " 600" + Leer(16) + " 25.5\r\n" + volumen + " .08" + Leer(16) + " 2\r\n"},
             Fall{"vapour only", {false, true}, dichte + Leer(20) + " 25.5\r\n" + volumen + Leer(20) + " 2\r\n"},
             Fall{"liquid only", {true, false}, dichte + " 600" + Leer(16) + "\r\n" + volumen + " .08" + Leer(16) + "\r\n"},
             Fall{"neither", {false, false}, dichte + Leer(20) + "\r\n" + volumen + Leer(20) + "\r\n"},
             Fall{"a flag with nothing computed", {true, true, 0, -3.5, 0, 0},
                  dichte + " 0" + Leer(18) + "-3.5\r\n" + volumen + " 0" + Leer(18) + " 0\r\n"},
         }) {
        SCOPED_TRACE(f.name);
        const Lauf l = Vergleich(f.ph);
        EXPECT_EQ(l.Bericht(), f.zeilen);
        // Columns 9 and 19 whatever the flags.
        EXPECT_DOUBLE_EQ(ErgebnisWerte[9], f.ph.vV);
        // The columns hold both volumes even when a flag is off: "neither" still stores 2 and 0.08
        // while its line stays blank.
        EXPECT_DOUBLE_EQ(ErgebnisWerte[19], f.ph.vL);
    }
    // The liquid value starts in column 35, the vapour value in column 55.
    const std::string zeile = Vergleich({}).Bericht();
    EXPECT_EQ(zeile.substr(34, 4), " 600");
    EXPECT_EQ(zeile.substr(54, 5), " 25.5");
}

TEST_F(DichteVergleichTest, VolumesFollowTheDisplayUnit) {
    Eos.vkritCalc = 0.25;
    struct Fall {
        int modus;
        std::string volumen;
        double faktor;
    };
    // The factor 1/50 turns .08 into .0016 and 2 into .04; with the critical volume 0.25 the
    // factor is 1 / 0.25 = 4 and gives .32 and 8.
    for (const Fall& f : {
             Fall{1, "Volumen" + Leer(10) + "v/ ( m^3/kg  ) = " + " .0016" + Leer(14) + " .04\r\n", 1.0 / 50},
             // Reduced: the unit text is two characters shorter, so are the columns.
             Fall{2, "Volumen" + Leer(10) + "v/ ( V(red)) = " + " .32" + Leer(16) + " 8\r\n", 4},
         }) {
        SCOPED_TRACE(f.modus);
        Einheit.EinheitenModus = f.modus;
        const Lauf l = Vergleich({});
        EXPECT_EQ(l.Bericht().substr(l.Bericht().find("Volumen")), f.volumen);
        EXPECT_EQ(l.Bericht().substr(0, l.Bericht().find("\r\n")),
                  "Dichte" + Leer(11) + "rho/ (kg/m^3)  =  600" + Leer(16) + " 25.5")
            << "densities stay in kg/m^3";
        EXPECT_DOUBLE_EQ(ErgebnisWerte[9], 2 * f.faktor);
        EXPECT_DOUBLE_EQ(ErgebnisWerte[19], 0.08 * f.faktor);
    }
    EXPECT_TRUE(svc.msg.shown.empty());
}

TEST_F(DichteVergleichTest, ReducedUnitsWithoutACriticalVolumeFallBackToMolarOnce) {
    Eos.vkritCalc = 0;
    Einheit.EinheitenModus = 2;
    const Lauf erst = Vergleich({});
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].title, "Ausführung nicht möglich");
    // The fallback is written into the global unit mode, which is why the second run finds nothing
    // to report.
    EXPECT_EQ(Einheit.EinheitenModus, 0);
    EXPECT_NE(erst.Bericht().find("v/ ( m^3/kmol) =  .08"), std::string::npos);
    Vergleich({});
    EXPECT_EQ(svc.msg.shown.size(), 1u) << "later runs find the molar mode";
}

}  // namespace
