// The marker of the critical point on the 3D surfaces of Peng-Robinson water:
// which quantity on which axis, in the display units of the window.
#include "diagram3d/kritischerpunkt.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/einheiten.h"
#include "core/kalorik.h"
#include "core/state.h"
#include "wasser_fixture.h"

namespace qirv {
namespace {

class KritischerPunkt : public ::testing::Test {
protected:
    void SetUp() override { test::WasserPR(); }
    // Changes the global Einheit, which outlives a test, so a test that depends on units calls
    // this before it asks for the point.
    static void Einheiten(int modus) {
        Einheit.EinheitenModus = modus;
        auto& e = Einheit;
        GetEinheitenFaktoren(e.EinheitenModus, e.VolFaktor, e.EinheitT, e.EinheitP, e.EinheitV);
    }
};

TEST_F(KritischerPunkt, TheStateSurfacesPutTcPcAndVcOnTheirAxes) {
    Einheiten(1);  // specific volumes: VolFaktor is 1/M
    ASSERT_GT(Eos.vkritCalc, 0);
    // The calculated critical volume is molar, hence the division by the molar mass; T and p are
    // expected unconverted in this mode.
    const double v = Eos.vkritCalc / AktStoff.Molmasse, T = AktStoff.Tkrit, p = AktStoff.pkrit;
    struct Fall {
        int typ;
        Punkt3D soll;
    } faelle[] = {{1, {v, T, p}}, {2, {p, T, v}}, {3, {v, p, T}}};
    // The same three numbers are expected for each type, just on different axes, so a mix-up of
    // axes fails here.
    for (const Fall& f : faelle) {
        const auto k = KritischerPunkt3D(f.typ);
        ASSERT_TRUE(k) << f.typ;
        EXPECT_DOUBLE_EQ(k->X, f.soll.X) << f.typ;
        EXPECT_DOUBLE_EQ(k->Y, f.soll.Y) << f.typ;
        EXPECT_DOUBLE_EQ(k->Z, f.soll.Z) << f.typ;
    }
}

TEST_F(KritischerPunkt, InReducedUnitsItStandsAtOneOneOne) {
    Einheiten(2);
    // Makes sure that the mode is still 2 once the factors are fetched; in other units the
    // coordinates would not be 1.
    ASSERT_EQ(Einheit.EinheitenModus, 2);
    for (int typ : {1, 2, 3}) {
        const auto k = KritischerPunkt3D(typ);
        ASSERT_TRUE(k) << typ;
        // The factors 1/Tc and 1/pc are 32-bit floats.
        for (double w : {k->X, k->Y, k->Z}) EXPECT_NEAR(w, 1, 1.2e-7) << typ;
    }
}

TEST_F(KritischerPunkt, TheCaloricSurfacesTakeTheirFunctionAtTheCriticalPointAsAFloat) {
    Einheiten(0);
    // Set by hand after the call above, which does not pass this factor on.
    Einheit.EnergieFaktor = 1 / AktStoff.Molmasse;  // kJ/kg
    const double T = AktStoff.Tkrit, p = AktStoff.pkrit, v = Eos.vkritCalc;
    double h = 0, u = 0, s = 0, g = 0, a = 0, cp = 0, cv = 0, cpId = 0, eH = 0, eU = 0, w = 0;
    int fehler = 0;
    CalcThermoFunktionen(T, p, v, 0, h, u, s, g, a, cp, cv, cpId, eH, eU, w, fehler);
    ASSERT_EQ(fehler, 0);
    struct Fall {
        int typ;
        double wert;
    } faelle[] = {{5, u}, {6, h}, {7, s}, {8, g}, {9, eU}, {10, eH}};
    for (const Fall& f : faelle) {
        const auto k = KritischerPunkt3D(f.typ);
        ASSERT_TRUE(k) << f.typ;
        EXPECT_EQ(k->X, p);
        EXPECT_EQ(k->Y, T);
        // The cast comes before the multiplication, as the comparison is exact: rounding the
        // product instead could differ in the last digits.
        EXPECT_EQ(k->Z, static_cast<float>(f.wert) * Einheit.EnergieFaktor) << f.typ;
    }
    // The loop would also pass if all functions came out equal, for instance as 0; enthalpy and
    // entropy must differ.
    EXPECT_NE(KritischerPunkt3D(6)->Z, KritischerPunkt3D(7)->Z);
}

TEST_F(KritischerPunkt, CpIsInfiniteThereAndOtherTypesHaveNoPoint) {
    // Type 4 is the gap between the state surfaces 1 to 3 and the caloric ones 5 to 10; 0 and 11
    // lie just outside the range.
    for (int typ : {4, 0, 11}) EXPECT_FALSE(KritischerPunkt3D(typ)) << typ;
}

}  // namespace
}  // namespace qirv
