/*
 * Checks the drawing plan of a round vessel by turning the planned chord back into a share of the
 * circle's area and comparing that with the filling level. PlaneKessel gets only the size of the
 * picture; level, pressure, status and temperatures reach it through the shared Eingabe, AktStoff
 * and Modell, so Behaelter has to run before each plan. BerechneFuellhoehe and KesselDruckText are
 * also tested directly with arguments. The y axis points downwards, so liquid lies at the larger y
 * values.
 */
#include "calcsetup/kessel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "calcsetup/eingabe.h"
#include "core/state.h"

using namespace qirv;

namespace {

constexpr int W = KesselBreite, H = KesselHoehe;
// The expected chords are computed from this radius, so it must agree with the one PlaneKessel
// uses for the same width.
constexpr double Radius = 0.21 * W;

// A quarter of a circle's area lies below a chord at h = R (1 - cos(t/2)), with
// t - sin t = pi/2: h/R and half the chord over R.
constexpr double ViertelH = 0.596027246700482790681;
// Here t is about 2.310, so h/R = 1 - cos(1.155) = 0.596 and half the chord is sin(1.155) = 0.915.
constexpr double ViertelHalbeSehne = 0.914771017573035819270;

// The defaults describe an ordinary subcritical vessel: 300 K against a critical temperature fixed
// at 400 K, positive pressure, no error status. Modell.GlobalBerechnung is not touched, so a test
// that depends on it sets it itself.
void Behaelter(double fuellstand, float p = 500, const char* status = "", float T = 300) {
    Eingabe.BehaelterFuellstand = fuellstand;
    Eingabe.BehaelterP = p;
    Eingabe.BehaelterStatus = status;
    Eingabe.BehaelterT = T;
    AktStoff.Tkrit = 400;
}

// Per cent of the circle's area that lies below the chord of the plan.
double FluessigAnteil(const KesselPlan& k) {
    // Voll has to be asked first: a full plan has Fluessigkeit false and would otherwise count as
    // 0 %.
    if (k.Voll) return 100;
    if (!k.Fluessigkeit) return 0;
    const double y = k.Sehne->Y1 - 0.5 * H;  // below the centre is positive
    // The clamp keeps acos defined when rounding puts the chord just outside the circle. With y =
    // R the angle is 0 and the share 0 %, with y = 0 it is pi and 50 %, with y = -R it is 2 pi and
    // 100 %.
    const double t = 2 * std::acos(std::clamp(y / k.R, -1.0, 1.0));
    // The segment between the chord and the bottom, of central angle t.
    return 100 * (t - std::sin(t)) / (2 * std::numbers::pi);
}

}  // namespace

TEST(Kessel, QuarterLevelsMatchTheCircularSegment) {
    const double h = ViertelH * Radius;
    const double halb = ViertelHalbeSehne * Radius;
    for (bool oben : {false, true}) {
        // The flag only mirrors the chord to the upper side; h stays the same. h is compared
        // closely because it is not rounded, the coordinates only to one unit because they are.
        const auto k = BerechneFuellhoehe(25, Radius, oben, W, H);
        ASSERT_TRUE(k);
        EXPECT_NEAR(k->h, h, 1e-6 * Radius);
        EXPECT_NEAR(k->X1, W / 2.0 - halb, 1.0);
        EXPECT_NEAR(k->X2, W / 2.0 + halb, 1.0);
        EXPECT_NEAR(k->Y1, oben ? H / 2.0 - Radius + h : H / 2.0 + Radius - h, 1.0);
        EXPECT_EQ(k->Y1, k->Y2);
    }
    // 75 % through the plan: the chord of the 25 % segment on the vapour side.
    Behaelter(75);
    const KesselPlan k = PlaneKessel(W, H);
    ASSERT_TRUE(k.Sehne);
    // The chord lies 0.404 R above the centre, since h is 0.596 R measured from the top.
    EXPECT_NEAR(k.Sehne->Y1, H / 2.0 - Radius + h, 1.0);
    EXPECT_TRUE(k.Fluessigkeit);
    EXPECT_FALSE(k.Voll);
}

// Near 50 % the chord passes the centre: every level gets its liquid.
TEST(Kessel, EveryLevelIsDrawnWithItsArea) {
    // Steps of 0.25 are exact in binary, so no level drifts across a limit.
    for (int i = 0; i <= 400; ++i) {
        const double level = i * 0.25;
        Behaelter(level);
        const KesselPlan k = PlaneKessel(W, H);
        ASSERT_TRUE(k.Inhalt()) << level;
        // The limits 49.8 % and 99.85 % and the rounding of the chord to whole twips.
        const double erwartet = level > 99.85 ? 100 : level <= 0.15 ? 0 : std::clamp(level, 0.0, 100.0);
        // On this grid only 0 and 100 reach the two end branches, the neighbours being 0.25 and
        // 99.75. The wider tolerance covers the levels 49.25 to 50.75.
        EXPECT_NEAR(FluessigAnteil(k), erwartet, level > 49 && level < 51 ? 0.3 : 0.1) << level;
    }
    const auto mitte = BerechneFuellhoehe(50, Radius, false, W, H);
    ASSERT_TRUE(mitte);
    EXPECT_NEAR(mitte->h, Radius, 1e-6 * Radius);
    EXPECT_EQ(mitte->Y1, H / 2);
    EXPECT_FALSE(BerechneFuellhoehe(10, 0, false, W, H)) << "a circle without size has no chord";
}

TEST(Kessel, PressureLabel) {
    struct Fall {
        const char* status;
        float p;
        const char* text;
    };
    // The number of decimals follows the size: three for 12.3456, two for 1234.5678. Trailing
    // zeros are dropped down to one decimal, as in 50.0. A pressure of 0 reads as an error, and an
    // error status replaces the number although p is 5.
    const Fall faelle[] = {
        {"", 1234.5678f, "1234.57 kPa"}, {"", 12.3456f, "12.346 kPa"},     {"", 50, "50.0 kPa"},
        {"", 100, "100.0 kPa"},          {"", 100.5f, "100.5 kPa"},        {"", 0, "Error"},
        {"ERROR1", 5, " Error: v < b"},  {"ERROR2", 5, "s. Hilfe 'Behälter'"},
    };
    for (const Fall& f : faelle) EXPECT_EQ(KesselDruckText(f.status, f.p), f.text) << f.p;
}

TEST(Kessel, PlanOfTheSpecialStates) {
    struct Fall {
        const char* name;
        double level;
        float p;
        const char* status;
        float T;
        bool global;
        bool voll, fluessig, rot, ueberkritisch;
        const char* fuellstand;  // nullptr: no level text
    };
    // The limits are met from both sides. 99.9 % is full with a normal label, while 99.999 % reads
    // as 100.0 and turns the pressure red. T = 400 already counts as supercritical, whereas
    // 399.99997f, the last 32-bit value below 400, does not. A negative pressure gives a full
    // vessel without a level text.
    const Fall faelle[] = {
        {"empty", 0, 500, "", 300, false, false, false, false, false, "Füllstand 0.0 % (Vol.-anteil)"},
        {"negative level", -2, 500, "", 300, false, false, false, false, false, "Füllstand 0.0 % (Vol.-anteil)"},
        {"12.345 %", 12.345, 500, "", 300, false, false, true, false, false, "Füllstand 12.35 % (Vol.-anteil)"},
        {"99.9 %", 99.9, 500, "", 300, false, true, false, false, false, "Füllstand 99.9 % (Vol.-anteil)"},
        {"99.999 %", 99.999, 500, "", 300, false, true, false, true, false, "Füllstand 100.0 % (Vol.-anteil)"},
        {"ERROR2", 30, 500, "ERROR2", 300, false, true, false, true, false, "Füllstand 100.0 % (Vol.-anteil)"},
        {"negative pressure", 30, -5, "", 300, false, true, false, false, false, nullptr},
        {"supercritical GLOBAL", 30, 500, "", 450, true, false, false, false, true, nullptr},
        {"supercritical PARTIAL", 30, 500, "", 450, false, false, false, false, true, nullptr},
        {"at T(cr) GLOBAL", 30, 500, "", 400, true, false, false, false, true, nullptr},
        {"just below T(cr)", 30, 500, "", 399.99997f, true, false, true, false, false,
         "Füllstand 30.0 % (Vol.-anteil)"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Behaelter(f.level, f.p, f.status, f.T);
        Modell.GlobalBerechnung = f.global;
        const KesselPlan k = PlaneKessel(W, H);
        EXPECT_EQ(k.Ueberkritisch, f.ueberkritisch);
        // For supercritical rows the expected voll and fluessig are mere fillers; the colour is
        // compared instead.
        if (!f.ueberkritisch) {
            EXPECT_EQ(k.Voll, f.voll);
            EXPECT_EQ(k.Fluessigkeit, f.fluessig);
        } else {
            EXPECT_EQ(k.UeberkritischFarbe, f.global ? 0xFFFF00u : 0x00FFFFu);
        }
        EXPECT_EQ(k.DruckRot, f.rot);
        EXPECT_EQ(k.Fuellstand.has_value(), f.fuellstand != nullptr);
        // The check before it does not stop the test on a mismatch, so both sides must exist
        // before they are read.
        if (f.fuellstand && k.Fuellstand) {
            EXPECT_EQ(*k.Fuellstand, f.fuellstand);
        }
        EXPECT_TRUE(k.Inhalt());
    }
    EXPECT_DOUBLE_EQ(Eingabe.BehaelterFuellstand, 30) << "the stored level stays";
}
