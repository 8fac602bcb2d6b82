/*
 * Checks how the unit mode sets the factors and unit texts for volume, temperature and pressure,
 * and how an energy basis yields its factor. Mode 0 is molar, 1 is per mass and 2 is reduced by
 * the critical values, which come from Eos and AktStoff. All of this is global state, so a test
 * sets the mode and the substance values it needs before calling Faktoren and reads the results
 * back from Einheit.
 */
#include "core/einheiten.h"

#include <gtest/gtest.h>

#include "core/state.h"
#include "platform/scripted.h"

using namespace qirv;

namespace {
// The mode goes in as a variable because the call can change it, as the fallback from 2 to 0
// shows. TFaktor and pFaktor are not passed; the call writes them in Einheit directly.
void Faktoren() {
    GetEinheitenFaktoren(Einheit.EinheitenModus, Einheit.VolFaktor, Einheit.EinheitT, Einheit.EinheitP,
                         Einheit.EinheitV);
}
}  // namespace

TEST(Einheiten, ReducedModeDividesByTheCriticalValues) {
    platform::ScriptedServices svc;
    Eos.vkritCalc = 0.5;
    AktStoff.Tkrit = 500;
    AktStoff.pkrit = 5000;
    Einheit.EinheitenModus = 2;
    Faktoren();
    EXPECT_EQ(Einheit.EinheitenModus, 2);
    // The factors are reciprocals: 1 / 0.5 = 2 for volume, 1 / 500 for temperature and 1 / 5000
    // for pressure.
    EXPECT_DOUBLE_EQ(Einheit.VolFaktor, 2);
    EXPECT_FLOAT_EQ(Einheit.TFaktor, 0.002f);
    EXPECT_FLOAT_EQ(Einheit.pFaktor, 0.0002f);
    EXPECT_EQ(Einheit.EinheitV, " V(red)");
    EXPECT_EQ(Einheit.EinheitT, " T(red)");
    EXPECT_EQ(Einheit.EinheitP, " p(red)");
    EXPECT_TRUE(svc.msg.shown.empty());

    // Back to molar: absolute units and factors of 1.
    Einheit.EinheitenModus = 0;
    // Einheit still holds the reduced factors and texts here, so this call must overwrite all of
    // them.
    Faktoren();
    EXPECT_EQ(Einheit.VolFaktor, 1);
    EXPECT_EQ(Einheit.TFaktor, 1);
    EXPECT_EQ(Einheit.pFaktor, 1);
    EXPECT_EQ(Einheit.EinheitV, " m^3/kmol");
    EXPECT_EQ(Einheit.EinheitT, " K");
    EXPECT_EQ(Einheit.EinheitP, " kPa");
}

TEST(Einheiten, ReducedModeWithoutCriticalVolumeFallsBackToMolar) {
    platform::ScriptedServices svc;
    Eos.vkritCalc = 0;
    AktStoff.Tkrit = 500;
    AktStoff.pkrit = 5000;
    Einheit.EinheitenModus = 2;
    // A value other than 1 shows that the fallback really resets the factor.
    Einheit.VolFaktor = 7;
    Faktoren();
    EXPECT_EQ(Einheit.EinheitenModus, 0);
    EXPECT_EQ(Einheit.VolFaktor, 1);
    EXPECT_EQ(Einheit.EinheitV, " m^3/kmol");
    EXPECT_EQ(Einheit.EinheitT, " K");
    EXPECT_EQ(Einheit.EinheitP, " kPa");
    EXPECT_EQ(Einheit.TFaktor, 1);
    EXPECT_EQ(Einheit.pFaktor, 1);
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].text,
              "Die gewählte EOS stellt kein V(cr) (kritisches mol. Volumen) zur Verfügung.\n"
              "Die gewünschte Option \"reduzierte Größen für T, p, v\" ist damit nicht möglich.");
    EXPECT_EQ(svc.msg.shown[0].title, "Ausführung nicht möglich");
    EXPECT_EQ(svc.msg.shown[0].style, platform::vbCritical);
}

TEST(Einheiten, ReducedModeKeepsAbsoluteTOrPWithoutCriticalValue) {
    Eos.vkritCalc = 0.25;
    AktStoff.Tkrit = 0;
    AktStoff.pkrit = 4000;
    Einheit.EinheitenModus = 2;
    Faktoren();
    // A missing Tkrit affects the temperature only: volume still gets 1 / 0.25 = 4 and pressure 1
    // / 4000.
    EXPECT_EQ(Einheit.VolFaktor, 4);
    EXPECT_EQ(Einheit.TFaktor, 1);
    EXPECT_EQ(Einheit.EinheitT, " K");
    EXPECT_FLOAT_EQ(Einheit.pFaktor, 1.0f / 4000);
}

TEST(Einheiten, SpecificModeOnlyChangesVolumes) {
    AktStoff.Molmasse = 58.123f;
    AktStoff.Tkrit = 425.1;
    AktStoff.pkrit = 3796;
    Einheit.EinheitenModus = 1;
    Faktoren();
    EXPECT_DOUBLE_EQ(Einheit.VolFaktor, 1.0 / 58.123f);
    // The two trailing blanks make this text as long as " m^3/kmol".
    EXPECT_EQ(Einheit.EinheitV, " m^3/kg  ");
    EXPECT_EQ(Einheit.TFaktor, 1);
    EXPECT_EQ(Einheit.pFaktor, 1);
    EXPECT_EQ(Einheit.EinheitT, " K");
    EXPECT_EQ(Einheit.EinheitP, " kPa");
}

TEST(Einheiten, OtherModeValuesKeepTheVolumeSetting) {
    Einheit.EinheitenModus = 5;
    Einheit.VolFaktor = 3;
    Einheit.EinheitV = " x";
    Einheit.TFaktor = 9;
    Faktoren();
    // Volume factor and text keep their preset values, while the temperature factor goes from 9
    // back to 1.
    EXPECT_EQ(Einheit.VolFaktor, 3);
    EXPECT_EQ(Einheit.EinheitV, " x");
    EXPECT_EQ(Einheit.TFaktor, 1);
}

TEST(Einheiten, EnergyFactorPerBasis) {
    AktStoff.Molmasse = 50;
    Vorgabe.VorgabeT = 300;
    EXPECT_EQ(EnergieFaktorFuer(0, Vorgabe.VorgabeT), 1);
    EXPECT_DOUBLE_EQ(EnergieFaktorFuer(1, Vorgabe.VorgabeT), 1 / 8.31451);
    // Basis 2 divides by R times T, here 8.31451 * 300 = 2494.353, so it needs the temperature;
    // basis 3 divides by the molar mass.
    EXPECT_DOUBLE_EQ(EnergieFaktorFuer(2, Vorgabe.VorgabeT), 1 / (8.31451 * 300));
    EXPECT_DOUBLE_EQ(EnergieFaktorFuer(3, Vorgabe.VorgabeT), 1.0 / 50);
}
