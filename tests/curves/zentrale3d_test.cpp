// The 3D set-up: default ranges and captions per surface type, their
// distribution over the axes, and the 3D window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/state.h"
#include "curves/zentrale3d.h"
#include "platform/scripted.h"
#include "session/kurvendienste.h"
#include "session/programm.h"
#include "support/dienste_fake.h"
#include "support/kurvenfenster_fake.h"

namespace qirv {
namespace {

// Each test puts a surface type into the shared request, runs Graf3D_Zentrale and reads the
// outcome from globals: axis limits and captions in Bereich3D, the default volume range in
// Bereich3DVorgabe. Recording fakes stand in for the 3D window and the message box, so that
// opening the window shows up as a log entry and a failure as a stored message. The expected
// limits come from the critical data written in SetUp, which therefore has to run before any
// request. Since these globals keep their values from one request to the next, some tests make
// several requests in a row to see what a later one overwrites or leaves alone.
class Zentrale3D : public ::testing::Test {
protected:
    // Tc 400 K, pc 5000 kPa, rho_c 300 kg/m^3, M 30 kg/kmol: vc 0.1 m^3/kmol.
    void SetUp() override {
        AktStoff.Tkrit = 400;
        AktStoff.pkrit = 5000;
        AktStoff.rhokrit = 300;
        AktStoff.Molmasse = 30;
    }
    // Graf3D_Zentrale takes no argument, so the type has to stand in KurvenAnfrage before the
    // call.
    static void Flaeche(int typ) {
        KurvenAnfrage.Diagramm3DTyp = typ;
        Graf3D_Zentrale();
    }
    platform::ScriptedServices svc;
    test::KurvenFensterAufnahme fenster;
};

// Filled by position in the case tables: minimum and maximum of x, then y, then z, in display
// units.
struct Achsen {
    float xmin, xmax, ymin, ymax, zmin, zmax;
};
// Uses EXPECT rather than ASSERT, so one wrong limit does not hide the others; `fall` names the
// table row in the failure text.
void ErwarteAchsen(const Achsen& a, const std::string& fall) {
    const Bereich3DDaten& b = Bereich3D;
    EXPECT_FLOAT_EQ(b.xmin, a.xmin) << fall;
    EXPECT_FLOAT_EQ(b.xmax, a.xmax) << fall;
    EXPECT_FLOAT_EQ(b.ymin, a.ymin) << fall;
    EXPECT_FLOAT_EQ(b.ymax, a.ymax) << fall;
    EXPECT_FLOAT_EQ(b.zmin, a.zmin) << fall;
    EXPECT_FLOAT_EQ(b.zmax, a.zmax) << fall;
}

// The limits scale with the critical point: for type 1 without loops, v ends at 11.5 * 0.1 = 1.15,
// T runs from 0.75 * 400 = 300 to 1.3 * 400 = 520, and p ends at 1.5 * 5000 = 7500.
TEST_F(Zentrale3D, TheStateSurfacesGetTheirRangesOnTheirAxes) {
    struct Fall {
        int typ;
        bool sKurven;
        const char *titel, *x, *y, *z;
        Achsen achsen;
    } faelle[] = {
        // p(v, T): v on x, T on y, p on z.
        {1, false, "Druck p(v, T)", "v / (m^3/kmol)", "T / K", "p / kPa", {0, 1.15f, 300, 520, 500, 7500}},
        // With the loops of the cubic equation: closer to the critical point.
        {1, true, "Druck p(v, T)", "v / (m^3/kmol)", "T / K", "p / kPa", {0, 0.7f, 372, 520, 0.001f, 7500}},
        {2, false, "Volumen v(p, T)", "p / kPa", "T / K", "v / (m^3/kmol)", {250, 8000, 280, 520, 0, 1.3f}},
        {3, false, "Temperatur T(v, p)", "v / (m^3/kmol)", "p / kPa", "T / K", {0, 1.3f, 250, 8000, 160, 800}},
        // The loops concern only the pressure surface.
        {3, true, "Temperatur T(v, p)", "v / (m^3/kmol)", "p / kPa", "T / K", {0, 1.3f, 250, 8000, 160, 800}},
    };
    for (const Fall& f : faelle) {
        const std::string fall = std::to_string(f.typ) + (f.sKurven ? " S" : "");
        // Cleared for each case, because the log is compared as a whole and must hold this
        // request's single entry.
        fenster.ereignisse.clear();
        Option.SKurvenZeichnen = f.sKurven;
        Flaeche(f.typ);
        EXPECT_EQ(Bereich3D.Titel3D, f.titel) << fall;
        EXPECT_EQ(Bereich3D.Titel3DX, f.x) << fall;
        EXPECT_EQ(Bereich3D.Titel3DY, f.y) << fall;
        EXPECT_EQ(Bereich3D.Titel3DZ, f.z) << fall;
        ErwarteAchsen(f.achsen, fall);
        EXPECT_EQ(fenster.ereignisse, std::vector<std::string>{"3D zeigen"}) << fall;
    }
}

TEST_F(Zentrale3D, WithoutCriticalDensityTheVolumeReachesThree) {
    // The critical volume comes from M / rho_c, which a density of 0 cannot give; the limit is
    // then the fixed 3.0.
    AktStoff.rhokrit = 0;
    for (int typ : {1, 2, 3}) {
        Flaeche(typ);
        EXPECT_EQ(Bereich3DVorgabe.vMax, 3.0f) << typ;
    }
}

TEST_F(Zentrale3D, CaloricSurfacesCaptionTheirEnergyAndKeepTheVolumeRange) {
    // A volume surface goes first so that vMax holds a known value, 13 * 0.1 = 1.3, which the
    // caloric requests must then leave untouched.
    Flaeche(2);
    const float vMax = Bereich3DVorgabe.vMax;
    ASSERT_FLOAT_EQ(vMax, 1.3f);
    // The basis selects the unit in the z caption: 0 per kmol, 1 in kelvin, 2 divided by R T, 3
    // per kg.
    struct Fall {
        int typ, basis;
        const char *titel, *z;
    } faelle[] = {
        {4, 0, "Wärmekapazität cp(p, T)", "cp / (kJ/kmol/K) "},
        {5, 2, "Innere Energie U(p, T)", "u / (R T)"},
        {6, 1, "Enthalpie H(p, T)", "h / K"},
        {7, 3, "Entropie S(p, T)", "s / (kJ/kg/K)) "},
        {8, 0, "Freie Enthalpie G(p, T)", "g / (kJ/kmol) "},
        {9, 2, "Exergie eU(p, T) von U ", "eU / (R T)"},
        {10, 3, "Exergie eH(p, T) von H ", "eH / (kJ/kg) "},
    };
    for (const Fall& f : faelle) {
        Einheit.EnergieBasis = f.basis;
        Flaeche(f.typ);
        const std::string fall = std::to_string(f.typ);
        EXPECT_EQ(Bereich3D.Titel3D, f.titel) << fall;
        EXPECT_EQ(Bereich3D.Titel3DX, "p / kPa") << fall;
        EXPECT_EQ(Bereich3D.Titel3DY, "T / K") << fall;
        EXPECT_EQ(Bereich3D.Titel3DZ, f.z) << fall;
        // z from -0.01111 to 0.01111: the surface is not cut.
        ErwarteAchsen({0, 9000, 300, 560, -0.01111f, 0.01111f}, fall);
        EXPECT_EQ(Bereich3DVorgabe.vMin, 0) << fall;
        EXPECT_EQ(Bereich3DVorgabe.vMax, vMax) << fall;
    }
    // The volume surface sets its range anew.
    AktStoff.rhokrit = 150;
    // Halving the density doubles the critical volume to 30 / 150 = 0.2, hence 13 * 0.2 = 2.6.
    Flaeche(2);
    EXPECT_FLOAT_EQ(Bereich3DVorgabe.vMax, 2.6f);
}

TEST_F(Zentrale3D, ReducedUnits) {
    Einheit.EinheitenModus = 2;
    // These factors turn the limits of the plain p(v, T) case into reduced ones: 1.15 * 10 = 11.5,
    // 520 / 400 = 1.3 and 7500 / 5000 = 1.5.
    Einheit.TFaktor = 1.0f / 400;
    Einheit.pFaktor = 1.0f / 5000;
    Einheit.VolFaktor = 10;  // 1 / vc
    Flaeche(1);
    EXPECT_EQ(Bereich3D.Titel3DX, "v(red)");
    EXPECT_EQ(Bereich3D.Titel3DY, "T(red)");
    EXPECT_EQ(Bereich3D.Titel3DZ, "p(red)");
    // 500 kPa in reduced pressure.
    ErwarteAchsen({0, 11.5f, 0.75f, 1.3f, 0.1f, 1.5f}, "reduziert");
}

TEST_F(Zentrale3D, OtherTypesAndMissingDataChangeNothing) {
    Flaeche(1);
    // Copies of both structures, taken after a valid request, so that a change to any compared
    // field shows up.
    const Bereich3DDaten vorher = Bereich3D;
    const Bereich3DVorgaben vorgaben = Bereich3DVorgabe;
    fenster.ereignisse.clear();
    // A type outside the menu still shows the window.
    Flaeche(11);
    EXPECT_EQ(Bereich3D, vorher);
    EXPECT_EQ(Bereich3DVorgabe, vorgaben);
    EXPECT_EQ(fenster.ereignisse, std::vector<std::string>{"3D zeigen"});

    fenster.ereignisse.clear();
    // Type 2 would write other captions and limits than the type 1 request above, so equality
    // shows that the request ends before it writes anything, and the empty log that no window
    // opens.
    AktStoff.Tkrit = 0;
    Flaeche(2);
    EXPECT_EQ(Bereich3D, vorher);
    EXPECT_TRUE(fenster.ereignisse.empty());
}

TEST_F(Zentrale3D, AWindowThatCannotBeShownGivesTheChartHint) {
    fenster.fenster3D.zeigenScheitert = true;
    Flaeche(4);
    // Stops the test here if there is no message, since shown[0] is read next.
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].text,
              "Falls keine 3D-Zeichenfläche angezeigt wird:\nDas 3D-Grafikmodul \\...\\olch3x8.ocx wurde bei der "
              "Installation möglicherweise nicht ordnungsgemäß registriert.\nBitte versuchen Sie eine manuelle "
              "Registrierung (s. unsere Website).");
    EXPECT_EQ(svc.msg.shown[0].style, platform::vbCritical);
    EXPECT_EQ(svc.msg.shown[0].title, "Ausführung nicht möglich");
    // The ranges were written before.
    EXPECT_EQ(Bereich3D.Titel3D, "Wärmekapazität cp(p, T)");
}

}  // namespace
}  // namespace qirv
