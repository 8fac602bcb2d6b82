// The solid-density diagram (code 310) as the main window's "S-Dichte" asks for
// it: the validity limits the 2D window marks, the range of the new diagram and
// the curve, for blocks with and without a validity range.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "butan_fixture.h"
#include "core/state.h"
#include "curves/engine/calccurve.h"
#include "curves/zentrale2d.h"
#include "platform/scripted.h"
#include "session/programm.h"
#include "session/sitzung.h"
#include "support/kurvenfenster_fake.h"

namespace qirv {
namespace {

class FestDichte : public ::testing::Test {
protected:
    void SetUp() override {
        test::ButanPengRobinson();
        Option.KurvenPunktZahl = 500;
        // A liquid block of its own, so that a rule reading the wrong block shows.
        AktStoff.rhoLGl = {{0, 600, -1, 300}, 0, 150, 400};
    }
    // "S-Dichte" of the main window's database menu: code 310, kind 7, axes "rT".
    void Fordere() {
        fenster.ereignisse.clear();
        fenster.fenster2D.geladen = false;
        Diagramm2D.DiagrammTyp = 310;
        Diagramm2D.KurvenArt = 7;
        Diagramm2D.DiagrammCode = "rT";
        Graf2D_Zentrale(Diagramm2D);
    }
    static std::vector<XYPunkt> Kurve() { return test::Punkte(CalcCurve(Diagramm2D, 300, 1000, 0.5)); }

    platform::ScriptedServices svc;
    test::KurvenFensterAufnahme fenster;
};

// The limits follow the density rule: Tmin and Tmax of the block, or, for the
// linear form without a range (Tmin 0, first coefficient above 1e-6), its
// third coefficient minus and plus 10 K. The range of the new diagram takes
// them by its own test (a given Tmax counts as a range there), 5 % beyond each
// limit; y runs between the densities at the two limits, 5 % beyond.
TEST_F(FestDichte, TheLimitsMarkedAndTheRangeOfTheNewDiagram) {
    struct Fall {
        const char* name;
        KorrBlockTk<7> gl;
        const char* marke;              // the limits the 2D window marks
        float xmin, xmax, ymin, ymax;  // the range with its margins
    } faelle[] = {
        // 920 - 0.2 (T - 250): 922 at 240 K, 918 at 260 K.
        {"linear without range", {{0, 920, -0.2f, 250}, 0, 0, 0}, "2D MarkTGrenzen 240 260", 239, 261, 917.8f,
         922.2f},
        // 1000 - 0.5 T: 950 at 100 K, 900 at 200 K.
        {"polynomial with range", {{0, 1000, -0.5f}, 0, 100, 200}, "2D MarkTGrenzen 100 200", 95, 205, 897.5f,
         952.5f},
        // The marks by the density rule; the range from 0 to Tmax, with the
        // linear form's densities there (970 at 0 K, 890 at 400 K).
        {"upper limit only", {{0, 920, -0.2f, 250}, 0, 0, 400}, "2D MarkTGrenzen 240 260", -20, 420, 886, 974},
        // A slope too small to change the float density: 917 - 10 .. 917 + 10,
        // then 5 % of that.
        {"flat linear without range", {{0, 917, 1e-30f, 273.15f}, 0, 0, 0}, "2D MarkTGrenzen 263.15 283.15", 262.15f,
         284.15f, 906, 928},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        AktStoff.rhoSGl = f.gl;
        Fordere();
        EXPECT_EQ(fenster.ereignisse,
                  (std::vector<std::string>{"2D laden", "2D zeichnet beim Laden", f.marke, "2D cmdDraw aus", "2D zeigen"}));
        EXPECT_EQ(Diagramm2D.Titel, "Datenbankfunktion S-Dichte = Fu(T)");
        const Achsenbereich& r = Diagramm2D.AktBereich;
        EXPECT_NEAR(r.xmin, f.xmin, 1e-3);
        EXPECT_NEAR(r.xmax, f.xmax, 1e-3);
        EXPECT_NEAR(r.ymin, f.ymin, 1e-3);
        EXPECT_NEAR(r.ymax, f.ymax, 1e-3);
        EXPECT_EQ(Diagramm2D.StdBereich, r);
    }
}

// A constant density without a range (slope 0, a single value at its
// reference temperature) is drawn about that temperature like any other block
// without a range, for the solid (310) and the liquid (300) alike: limits 10 K
// either side, y 10 either side of the value, each with its 5 % margin, and a
// flat curve over the whole width. (The range's own test would take the
// block's limits 0 .. 0: a diagram of no width and no point.)
TEST_F(FestDichte, AConstantDensityWithoutRangeIsDrawnAboutItsReferenceTemperature) {
    struct Fall {
        int code;
        float wert, Tref;
        const char* marke;
    } faelle[] = {{310, 917, 273.15f, "2D MarkTGrenzen 263.15 283.15"}, {300, 600, 300, "2D MarkTGrenzen 290 310"}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.code);
        const KorrBlockTk<7> gl{{0, f.wert, 0, f.Tref}, 0, 0, 0};
        (f.code == 310 ? AktStoff.rhoSGl : AktStoff.rhoLGl) = gl;
        fenster.ereignisse.clear();
        fenster.fenster2D.geladen = false;
        Diagramm2D.DiagrammTyp = f.code;
        Diagramm2D.KurvenArt = 7;
        Diagramm2D.DiagrammCode = "rT";
        Graf2D_Zentrale(Diagramm2D);
        ASSERT_GE(fenster.ereignisse.size(), 3u);
        EXPECT_EQ(fenster.ereignisse[2], f.marke);
        const Achsenbereich& r = Diagramm2D.AktBereich;
        EXPECT_NEAR(r.xmin, f.Tref - 11, 1e-3);
        EXPECT_NEAR(r.xmax, f.Tref + 11, 1e-3);
        EXPECT_NEAR(r.ymin, f.wert - 11, 1e-3);
        EXPECT_NEAR(r.ymax, f.wert + 11, 1e-3);
        const std::vector<XYPunkt> p = Kurve();
        ASSERT_GE(p.size(), 500u);
        EXPECT_NEAR(p.front().x, f.Tref - 11, 1e-3);
        EXPECT_NEAR(p.back().x, f.Tref + 11, 0.05);
        for (const XYPunkt& q : p) ASSERT_EQ(q.y, f.wert) << q.x;
    }
}

// The curve of a block without a range runs over its limits and 5 % beyond,
// each point the block's own straight line.
TEST_F(FestDichte, TheCurveOfALinearBlockWithoutRange) {
    AktStoff.rhoSGl = {{0, 920, -0.2f, 250}, 0, 0, 0};
    Fordere();
    const std::vector<XYPunkt> p = Kurve();
    ASSERT_GE(p.size(), 500u);
    EXPECT_NEAR(p.front().x, 239, 1e-3);
    EXPECT_NEAR(p.back().x, 261, 0.05);
    for (const XYPunkt& q : p) ASSERT_NEAR(q.y, 920 - 0.2 * (q.x - 250), 1e-3) << q.x;
}

// A block whose density leaves the number range within its own limits is the
// curve's run-time error; beyond them only the point is lost. The limits are
// 240 .. 260 K; with a slope of 1e38 the density overflows 3.4 K from 250 K,
// with 3e37 11.3 K from it.
TEST_F(FestDichte, AFaultWithinTheLimitsOfABlockWithoutRangeIsTheCurvesError) {
    struct Fall {
        const char* name;
        float steigung;
        bool fehler;
    } faelle[] = {{"within the limits", 1e38f, true}, {"beyond them", 3e37f, false}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        svc.msg.shown.clear();
        AktStoff.rhoSGl = {{0, 920, f.steigung, 250}, 0, 0, 0};
        Diagramm2DAnfrage d;
        d.DiagrammTyp = 310;
        d.KurvenArt = 7;
        d.AktBereich = {230, -1e30f, 270, 1e30f};
        const KurvenErgebnis e = CalcCurve(d, 300, 1000, 0.5);
        if (f.fehler) {
            EXPECT_EQ(e.Status, KurveLaufzeitfehler);
            EXPECT_EQ(e.Meldung, "Call from CalcCurve:\r\noverflow");
            ASSERT_EQ(svc.msg.shown.size(), 1u);
            EXPECT_EQ(svc.msg.shown[0].title, "FEHLER");
            continue;
        }
        EXPECT_EQ(e.Status, KurveNormal) << e.Meldung;
        EXPECT_TRUE(svc.msg.shown.empty());
        const std::vector<XYPunkt> p = test::Punkte(e);
        ASSERT_FALSE(p.empty());
        EXPECT_LT(p.front().x, 239);
        EXPECT_GT(p.front().x, 238);
        EXPECT_GT(p.back().x, 261);
        EXPECT_LT(p.back().x, 262);
    }
}

}  // namespace
}  // namespace qirv
