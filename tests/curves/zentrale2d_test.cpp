// The 2D dispatcher against recording windows: keeping or replacing an open
// diagram, the presets and ranges it completes, which windows it opens in
// which order, and its two failure messages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "session/kurvendienste.h"
#include "core/modellnamen.h"
#include "session/sitzung.h"
#include "core/state.h"
#include "core/trim.h"
#include "curves/zentrale2d.h"
#include "kurven_fixture.h"
#include "platform/scripted.h"
#include "support/kurvenfenster_fake.h"
#include "support/dienste_fake.h"
#include "session/programm.h"

namespace qirv {
namespace {

using Log = std::vector<std::string>;

class Zentrale2D : public ::testing::Test {
protected:
    void SetUp() override { vdw = test::VanDerWaalsStoff(); }

    static void Anfordern(int code, int kurvenArt, const char* achsen) {
        Diagramm2D.DiagrammTyp = code;
        Diagramm2D.KurvenArt = kurvenArt;
        Diagramm2D.DiagrammCode = achsen;
        Graf2D_Zentrale(Diagramm2D);
    }
    // An open diagram of the axes `achsen`, as the 2D menu leaves it.
    void OffenesDiagramm(const char* achsen) {
        fenster.fenster2D.geladen = true;
        Diagramm2D.DiagrammCode = achsen;
        Diagramm2D.DiagrammCodeAlt = achsen;
        Diagramm2D.DiagrammTypAlt = 1;
        Diagramm2D.KurvenArtAlt = 1;
        Diagramm2D.DatenDiagrammAlt = true;
    }

    test::VanDerWaals vdw;
    platform::ScriptedServices svc;
    test::KurvenFensterAufnahme fenster;
};

TEST_F(Zentrale2D, WithoutCriticalDataNothingHappens) {
    AktStoff.Tkrit = 0;
    Option.KurvenMischen = true;
    OffenesDiagramm("pv");
    Anfordern(3, 2, "Tv");
    EXPECT_TRUE(fenster.ereignisse.empty());
    EXPECT_TRUE(svc.msg.shown.empty());
    EXPECT_TRUE(Diagramm2D.Titel.empty());
}

TEST_F(Zentrale2D, CurvesOfOtherAxesAreNotMixedIn) {
    struct Fall {
        int antwort;
        Log erwartet;
        const char* codeDanach;
        int typDanach, artDanach;
        bool offen;
    } faelle[] = {
        {platform::vbYes, {"2D schliessen"}, "Tv", 3, 2, false},
        // Kept: the open p-v isotherms go on with their own request, so that the
        // next draw adds an isotherm and not the refused isobar.
        {platform::vbNo, {}, "pv", 1, 1, true},
    };
    for (const Fall& f : faelle) {
        fenster.ereignisse.clear();
        svc.msg.shown.clear();
        Option.KurvenMischen = true;
        OffenesDiagramm("pv");
        Diagramm2D.Titel = "p - V (isothermer Schnitt)";
        svc.msg.answers.push_back(f.antwort);
        Anfordern(3, 2, "Tv");

        ASSERT_EQ(svc.msg.shown.size(), 1u);
        EXPECT_EQ(svc.msg.shown[0].text,
                  "Die Einheiten der Diagramm-Achsen passen nicht zusammen.\n\nDas vorhandene Diagramm löschen?");
        EXPECT_EQ(svc.msg.shown[0].style, platform::vbYesNo + platform::vbExclamation + platform::vbDefaultButton2);
        EXPECT_EQ(svc.msg.shown[0].title, "Warnung");
        EXPECT_EQ(fenster.ereignisse, f.erwartet) << f.antwort;
        EXPECT_EQ(Diagramm2D.DiagrammCode, f.codeDanach);
        EXPECT_EQ(Diagramm2D.DiagrammTyp, f.typDanach);
        EXPECT_EQ(Diagramm2D.KurvenArt, f.artDanach);
        EXPECT_EQ(Diagramm2D.DatenDiagramm, f.offen);
        EXPECT_EQ(fenster.fenster2D.geladen, f.offen);
        // The request ends: nothing is prepared for the new diagram.
        EXPECT_EQ(Diagramm2D.Titel, "p - V (isothermer Schnitt)");
    }
}

TEST_F(Zentrale2D, AnOpenDiagramIsKeptForTheSameAxesAndClosedWithoutMixing) {
    struct Fall {
        bool mischen;
        int code, kurvenArt;
        Log erwartet;
    } faelle[] = {
        // The same axes: the window keeps its curves.
        {true, 1, 1, {"2D cmdDraw an", "Box zeigen"}},
        {true, 6, 5, {"2D cmdDraw an", "2D cmdDraw"}},
        // Without mixing the open diagram goes first.
        {false, 1, 1, {"2D schliessen", "Box zeigen", "2D laden", "2D zeigen", "2D Statusfarbe", "Box zeigen"}},
    };
    for (const Fall& f : faelle) {
        fenster.ereignisse.clear();
        fenster.box.geladen = false;
        Option.KurvenMischen = f.mischen;
        OffenesDiagramm("pv");
        Anfordern(f.code, f.kurvenArt, "pv");
        EXPECT_EQ(fenster.ereignisse, f.erwartet) << f.code << " mischen " << f.mischen;
        EXPECT_TRUE(svc.msg.shown.empty());
    }
}

TEST_F(Zentrale2D, WindowsOpenInTheirOrderForEachCurveKind) {
    struct Fall {
        bool offen;  // the 2D window is loaded already
        int code, kurvenArt;
        const char* achsen;
        bool boxOffen;
        Log erwartet;
        bool sofortDanach;
    } faelle[] = {
        // A parameter first: the box before the window, then again on top.
        {false, 1, 1, "pv", false, {"Box zeigen", "2D laden", "2D zeigen", "2D Statusfarbe", "Box zeigen"}, false},
        {false, 3, 2, "Tv", false, {"Box zeigen", "2D laden", "2D zeigen", "2D Statusfarbe", "Box zeigen"}, false},
        // Without a parameter the window draws as it loads.
        {false, 6, 5, "pv", false, {"2D laden", "2D zeichnet beim Laden", "2D zeigen"}, true},
        {false, 105, 6, "pT", false, {"2D laden", "2D zeichnet beim Laden", "2D zeigen"}, true},
        {false,
         300,
         7,
         "rT",
         false,
         {"2D laden", "2D zeichnet beim Laden", "2D MarkTGrenzen 280 300", "2D cmdDraw aus", "2D zeigen"},
         true},
        // The h-s sections: the process-line dialog instead of the box, nothing drawn.
        {false,
         24,
         2,
         "hs",
         false,
         {"Box zeigen", "2D laden", "2D zeigen", "2D Statusfarbe", "Box schliessen", "ProzLin zeigen"},
         false},
        // An open window: its draw command enabled, pressed when no box waits for a value.
        {true, 1, 1, "pv", false, {"2D cmdDraw an", "Box zeigen"}, false},
        {true, 6, 5, "pv", false, {"2D cmdDraw an", "2D cmdDraw"}, false},
        {true, 300, 7, "rT", false, {"2D MarkTGrenzen 280 300", "2D cmdDraw aus", "2D cmdDraw"}, false},
        {true, 24, 2, "hs", false, {"2D cmdDraw an", "ProzLin zeigen"}, false},
        {true, 21, 1, "hh", true, {"2D cmdDraw an", "ProzLin zeigen"}, false},
    };
    AktStoff.rhoLGl.Par[1] = 500;
    AktStoff.rhoLGl.Par[3] = 290;
    Option.KurvenMischen = true;
    for (const Fall& f : faelle) {
        const std::string fall = std::to_string(f.code) + (f.offen ? " offen" : " neu");
        fenster.ereignisse.clear();
        fenster.fenster2D.geladen = f.offen;
        fenster.box.geladen = f.boxOffen;
        fenster.prozLin.geladen = false;
        Diagramm.ProzLin.Typ = 0;
        Diagramm2D.DiagrammCodeAlt = f.achsen;
        Zeichnen2D.SofortZeichnen = true;  // left by an earlier request
        Zeichnen2D.KoexModus = true;
        Anfordern(f.code, f.kurvenArt, f.achsen);
        EXPECT_EQ(fenster.ereignisse, f.erwartet) << fall;
        EXPECT_EQ(Zeichnen2D.SofortZeichnen, f.sofortDanach) << fall;
        EXPECT_FALSE(Zeichnen2D.KoexModus) << fall;
        EXPECT_EQ(Diagramm.ProzLin.Typ, std::string(f.achsen)[0] == 'h' ? 7 : 0) << fall;
    }
}

// The lower temperature too: a project load leaves that of the substance
// before (water's 268.16 K here), which no longer belongs.
TEST_F(Zentrale2D, ANewSubstanceSetsTheTemperatureRangePressureMaximumAndIsobarFromItsOwnData) {
    AktStoff.Ttripel = 134.8f;
    Diagramm.BereichsVorgabe.TMin = 268.16f;
    Diagramm.StoffGewechselt = true;
    Vorgabe.Vorgabep = 100;
    Anfordern(3, 2, "Tv");
    EXPECT_FLOAT_EQ(Vorgabe.Vorgabep, static_cast<float>(test::Vdwpc));
    EXPECT_FLOAT_EQ(Diagramm.BereichsVorgabe.pMax, static_cast<float>(1.5 * test::Vdwpc));
    EXPECT_FLOAT_EQ(Diagramm.BereichsVorgabe.TMax, static_cast<float>(1.1 * test::VdwTc));
    EXPECT_FLOAT_EQ(Diagramm.BereichsVorgabe.TMin, 129.8f);
    EXPECT_FALSE(Diagramm.StoffGewechselt);
    // The range of the request follows from the new limits.
    EXPECT_FLOAT_EQ(Diagramm2D.AktBereich.ymax, static_cast<float>(1.1 * test::VdwTc));
    EXPECT_FLOAT_EQ(Diagramm2D.AktBereich.ymin, 129.8f);
    EXPECT_EQ(Diagramm2D.StdBereich, Diagramm2D.AktBereich);

    // In the factors that stood before the request's units are set; an isotherm
    // keeps its pressure preset.
    Diagramm.StoffGewechselt = true;
    Vorgabe.Vorgabep = 100;
    Einheit.EinheitenModus = 2;
    Einheit.TFaktor = 1;
    Einheit.pFaktor = 1;
    Anfordern(1, 1, "pv");
    EXPECT_FLOAT_EQ(Diagramm.BereichsVorgabe.TMax, static_cast<float>(1.1 * test::VdwTc));
    EXPECT_FLOAT_EQ(Einheit.TFaktor, static_cast<float>(1 / test::VdwTc));
    EXPECT_EQ(Vorgabe.Vorgabep, 100);

    // Database functions leave the ranges to their correlation.
    Diagramm.StoffGewechselt = true;
    Diagramm.BereichsVorgabe.TMax = 1;
    Anfordern(302, 7, "cT");
    EXPECT_EQ(Diagramm.BereichsVorgabe.TMax, 1);
    EXPECT_FALSE(Diagramm.StoffGewechselt);
}

TEST_F(Zentrale2D, AnEmptyVolumePresetBecomesACriticalVolume) {
    struct Fall {
        float vorher;
        double vkritCalc, vkritExp;
        float danach;
    } faelle[] = {
        {0, 0.3, 0.25, 0.3f},
        {0, 0, 0.25, 0.25f},
        {0, 0, 0, 2.0f},
        {0.7f, 0.3, 0.25, 0.7f},
    };
    for (const Fall& f : faelle) {
        Vorgabe.Vorgabev = f.vorher;
        Eos.vkritCalc = f.vkritCalc;
        AktStoff.vkritExp = f.vkritExp;
        Anfordern(5, 3, "pT");
        EXPECT_FLOAT_EQ(Vorgabe.Vorgabev, f.danach) << f.vkritCalc << " " << f.vkritExp;
    }
}

TEST_F(Zentrale2D, TheModelTextNamesTheVapourPressureEquationForItsOwnCurves) {
    Modell.pLVTyp = 1;
    struct Fall {
        int code;
        bool global;
        std::string text;
    } faelle[] = {
        {1, true, RTrim(EOSNamen[2])},
        {10, true, RTrim(EOSNamen[2])},
        {10, false, LTrim(pLVNamen[1])},
        {11, true, LTrim(pLVNamen[1])},
    };
    for (const Fall& f : faelle) {
        Modell.GlobalKonzept = f.global;
        Anfordern(f.code, 1, "00");
        EXPECT_EQ(Modell.ModellText, f.text) << f.code;
        EXPECT_FALSE(f.text.empty());
    }
}

TEST_F(Zentrale2D, TitlesFollowTheEnergyBasisAndTheDisplayUnits) {
    Einheit.EnergieBasis = 3;
    Anfordern(21, 1, "hh");
    EXPECT_EQ(Diagramm2D.Titel,
              "spezifische Exergie der Enthalpie E(H) vs. spezifische Enthalpie (isothermer  Schnitt)");

    Einheit.EnergieBasis = 0;
    Einheit.EinheitenModus = 2;
    Anfordern(10, 1, "0T");
    EXPECT_EQ(Diagramm2D.TitelX, "1 / T(red)");
    EXPECT_EQ(Diagramm2D.TitelY, "ln (p/p(cr))");
    EXPECT_EQ(Diagramm2D.KurvenArt, 5);
    // Reduced units leave the energy basis as the user chose it.
    Anfordern(301, 7, "vT");
    EXPECT_EQ(Diagramm2D.TitelY, "v / v(cr), calc.");
    EXPECT_EQ(Einheit.EnergieBasis, 0);
}

TEST_F(Zentrale2D, AFaultWhileTheRequestIsPreparedIsReportedAndOpensNothing) {
    // Specific units without a molar mass cannot be formed.
    AktStoff.Molmasse = 0;
    Einheit.EinheitenModus = 1;
    Zeichnen2D.KoexModus = true;
    Anfordern(1, 1, "pv");
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].text, "division by zero\nCall from Graf2D_Zentrale");
    EXPECT_EQ(svc.msg.shown[0].style, platform::vbCritical);
    EXPECT_EQ(svc.msg.shown[0].title, "FEHLER");
    EXPECT_TRUE(fenster.ereignisse.empty());
    EXPECT_TRUE(Zeichnen2D.KoexModus);
}

TEST_F(Zentrale2D, AWindowThatCannotBeShownGivesTheChartHint) {
    fenster.fenster2D.zeigenScheitert = true;
    Zeichnen2D.KoexModus = true;
    Anfordern(6, 5, "pv");
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].text,
              "Falls kein 2D-Diagramm-Blatt angezeigt wird:\nDas 2D-Graphikmodul \\...\\olch2x8.ocx wurde bei der "
              "Installation möglicherweise nicht ordnungsgemäß registriert.\nBitte versuchen Sie eine manuelle "
              "Registrierung (s. unsere Website).");
    EXPECT_EQ(svc.msg.shown[0].title, "Ausführung nicht möglich");
    EXPECT_TRUE(Zeichnen2D.KoexModus);
}

}  // namespace
}  // namespace qirv
