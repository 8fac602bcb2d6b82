// The rules of the 2D diagram window: the marking items per diagram, what
// activation sets, the parameter button's caption, the layout of the button
// row and the chart, and where a new curve's label sits.
#include "diagram2d/regeln2d.h"

#include <gtest/gtest.h>

#include "core/state.h"
#include "diagram2d/seite2d.h"

namespace qirv {
namespace {

struct MenueFall {
    int code;
    const char* achsen;
    bool nurV;
    // T P V calc ex koex inv konnode s-kurve
    int erwartet[9];
};

TEST(Regeln2D, MarkingItemsFollowTheDiagramCodeAxesAndModel) {
    const MenueFall faelle[] = {
        // p-v isotherm, cubic: no T marking, no inversion curve, everything else.
        {1, "pv", false, {0, 1, 1, 1, 1, 1, 0, 1, 1}},
        // vapour-only: the calculated critical point stays (code below 13), no tie line.
        {1, "pv", true, {0, 1, 1, 1, 1, 1, 0, 0, 1}},
        // vapour pressure p-T: T and p, both critical points, inversion curve.
        {9, "pT", false, {1, 1, 0, 1, 1, 0, 1, 0, 0}},
        {308, "pT", false, {1, 1, 0, 1, 1, 0, 1, 0, 0}},
        {313, "pT", true, {1, 1, 0, 1, 1, 0, 1, 0, 0}},
        // liquid volume of the database: the v marking although the code is "vT".
        {301, "vT", false, {1, 0, 1, 1, 1, 0, 0, 0, 0}},
        // the unstable region of code 22 only with a cubic equation.
        {22, "hT", false, {1, 0, 0, 1, 0, 1, 0, 1, 1}},
        {22, "hT", true, {1, 0, 0, 0, 0, 1, 0, 0, 0}},
        // free enthalpies never offer the tie line.
        {17, "gT", false, {1, 0, 0, 1, 0, 1, 0, 0, 1}},
        {32, "gT", false, {1, 0, 0, 0, 0, 0, 0, 0, 0}},
        {42, "gp", false, {0, 1, 0, 0, 0, 0, 0, 0, 0}},
        {152, "gv", false, {0, 0, 1, 1, 0, 1, 0, 0, 1}},
        {153, "gv", false, {0, 0, 1, 1, 0, 1, 0, 1, 1}},
        // p-T coexistence: coexistence below 6, tie line only below 5.
        {5, "pT", false, {1, 1, 0, 1, 1, 1, 1, 0, 0}},
        {4, "Tr", false, {1, 0, 0, 1, 1, 1, 0, 1, 1}},
        {12, "Tr", true, {1, 0, 0, 1, 1, 0, 0, 0, 0}},
        {13, "hT", false, {1, 0, 0, 0, 0, 0, 0, 0, 0}},
        {106, "qp", true, {0, 1, 0, 1, 1, 0, 1, 0, 0}},
        {107, "hs", false, {0, 0, 0, 1, 0, 1, 0, 1, 0}},
        {180, "hv", true, {0, 0, 1, 0, 0, 1, 0, 0, 0}},
        {185, "hv", false, {0, 0, 1, 1, 0, 1, 0, 1, 0}},
        {318, "YX", false, {0, 0, 0, 1, 1, 0, 1, 0, 0}},
        {319, "YX", true, {0, 0, 0, 1, 1, 0, 0, 0, 0}},
        // the letters are compared exactly: "t" and "P" are not T and p.
        {40, "tP", false, {0, 0, 0, 0, 0, 0, 0, 1, 0}},
        {0, "", false, {0, 0, 0, 1, 1, 1, 0, 1, 0}},
    };
    for (const MenueFall& f : faelle) {
        const Markierungsmenue m = MarkierungsmenueFuer(f.code, f.achsen, f.nurV);
        const bool ist[9] = {m.mnuMarkT,         m.mnuMarkP,   m.mnuMarkV,         m.mnuMarkCritPointCalc,
                             m.mnuMarkCritPointEx, m.mnuMarkKoex, m.mnuMarkInversion, m.mnuMarkKonnode,
                             m.mnuMarkSKurve};
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ(ist[i], f.erwartet[i] != 0) << "code " << f.code << " " << f.achsen << " nurV " << f.nurV
                                                   << " item " << i;
        EXPECT_EQ(m.mnuMarkIsohygre, m.mnuMarkKoex) << f.code;
    }
}

TEST(Regeln2D, ActivationSetsPointsProcessLinesAndMarkings) {
    struct Fall {
        int code;
        bool residual;
        int daten;
        bool nurV;
        Aktivierung2D erwartet;
    } faelle[] = {
        {8, false, 3, false, {true, true, true, true}},
        {9, false, 0, false, {false, true, false, std::nullopt}},
        {9, true, 2, false, {true, false, false, std::nullopt}},
        {301, false, 5, false, {false, true, false, std::nullopt}},
        {310, false, 5, false, {false, true, false, std::nullopt}},
        {315, false, 5, false, {true, true, false, std::nullopt}},
        {1, false, 0, true, {false, true, false, std::nullopt}},
        {1, false, 0, false, {false, true, false, true}},
        {157, false, 1, false, {false, true, false, true}},
        {2, false, 1, false, {true, true, false, std::nullopt}},
        {14, true, 1, false, {false, false, false, std::nullopt}},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(AktivierungFuer(f.code, f.residual, f.daten, f.nurV), f.erwartet) << f.code;
}

TEST(Regeln2D, ParameterButtonShowsThePresetOfIsothermsIsobarsAndIsochores) {
    Einheiten molar;
    Einheiten spezifisch;
    spezifisch.EinheitenModus = 1;
    spezifisch.VolFaktor = 1 / 18.015;
    Einheiten reduziert;
    reduziert.EinheitenModus = 2;
    reduziert.TFaktor = 1 / 647.1f;
    reduziert.pFaktor = 1 / 22064.f;
    reduziert.VolFaktor = 1 / 0.056;
    const Vorgaben v{300, 101.325f, 0.056f};
    struct Fall {
        int code;
        const Einheiten* e;
        char dezimal;
        const char* erwartet;  // nullptr: unchanged
    } faelle[] = {
        {1, &molar, '.', " T = 300.00 K"},
        {1, &molar, ',', " T = 300.00 K"},
        {150, &molar, ',', " T = 300.00 K"},
        {2, &reduziert, ',', " T(red) = 0.46"},
        {3, &molar, '.', "p = 101.325 kPa"},
        {14, &molar, '.', "p = 101.325 kPa"},
        {25, &molar, ',', "p = 101.325 kPa"},
        {4, &reduziert, '.', "p(red) = 0.0046"},
        {5, &molar, '.', "v = 0.056  m^3/ kmol"},
        {180, &spezifisch, ',', "v = 0.00311  m^3/ kg"},
        {183, &reduziert, '.', "v(red) = 1.00"},
        {310, &molar, '.', nullptr},
        {13, &molar, '.', nullptr},
        {6, &molar, '.', nullptr},
    };
    for (const Fall& f : faelle) {
        const auto text = ZInputBeschriftung(f.code, *f.e, v, f.dezimal);
        if (!f.erwartet)
            EXPECT_FALSE(text) << f.code;
        else
            EXPECT_EQ(text.value_or("(keiner)"), f.erwartet) << f.code << " " << f.dezimal;
    }
}

TEST(Regeln2D, WindowCaptionNamesTheSubstance) {
    EXPECT_EQ(Fenstertitel2D("  Wasser "), " 2D-Diagramm, Wasser");
    EXPECT_EQ(Fenstertitel2D(""), " 2D-Diagramm, ");
}

TEST(Regeln2D, ReadOutRowStartsAfterTheButtonsThatShow) {
    struct Fall {
        bool zInput, changeXY;
        int p;
        std::optional<int> zInputLinks, changeXYLinks;
    } faelle[] = {
        {false, false, 3351, std::nullopt, std::nullopt},
        {false, true, 4052, std::nullopt, 3330},
        {true, false, 5546, 3330, std::nullopt},
        {true, true, 6222, 3330, 5535},
    };
    for (const Fall& f : faelle) {
        Knopfreihe2D r{entwurf2d::cmdZoomReset, entwurf2d::cmdZInput, entwurf2d::cmdChangeXY, f.zInput,
                       f.changeXY,              entwurf2d::lblMausPosNr, entwurf2d::lblMausPosX,
                       entwurf2d::lblMausPosY};
        const Reihenlage2D l = Reihenlage(r);
        EXPECT_EQ(l.P, f.p);
        EXPECT_EQ(l.ZInputLinks, f.zInputLinks);
        EXPECT_EQ(l.ChangeXYLinks, f.changeXYLinks);
        EXPECT_EQ(l.NrLinks, f.p);
        EXPECT_EQ(l.XLinks, f.p + 336);
        EXPECT_EQ(l.YLinks, f.p + 336 + 1330);
        EXPECT_EQ(l.ZLinks, f.p + 336 + 2 * 1330);
        EXPECT_EQ(l.ColLinks, f.p + 10);
        EXPECT_EQ(l.ColBreite, 326);
        EXPECT_EQ(l.ColOben, 240);
    }
    // A wider anchor moves the row along.
    Knopfreihe2D breit{{2900, 0, 700, 320}, entwurf2d::cmdZInput, entwurf2d::cmdChangeXY, true, true, {}, {}, {}};
    EXPECT_EQ(Reihenlage(breit).ZInputLinks, 3615);
    // ... and the read-out labels after the swap button.
    EXPECT_EQ(Reihenlage(breit).NrLinks, 3636 + 2180 + 676 + 15);
    EXPECT_GT(Reihenlage(breit).NrLinks, *Reihenlage(breit).ChangeXYLinks + entwurf2d::cmdChangeXY.Width);
}

TEST(Regeln2D, ChartSizeFollowsTheWindowUnlessItIsTooSmall) {
    struct Fall {
        int breite, hoehe, posH, posV;
        int chartB, chartH;
        std::optional<int> flB, flH, legL, legO;
    } faelle[] = {
        {15000, 9400, 0, 0, 14900, 8520, 795, 483, 575, 97},
        {15000, 9400, 400, 120, 14900, 8520, 795, 483, 400, 120},
        {350, 9400, 0, 0, 0, 8520, std::nullopt, 483, std::nullopt, 97},
        {351, 680, 0, 0, 251, 0, 13, std::nullopt, -207, std::nullopt},
        {6960, 681, 0, 0, 6860, -199, 366, -11, 146, -2},
    };
    for (const Fall& f : faelle) {
        const Chartmasse2D m = ChartmasseFuer(f.breite, f.hoehe, 300, f.posH, f.posV);
        EXPECT_EQ(m.ChartBreite, f.chartB) << f.breite;
        EXPECT_EQ(m.ChartHoehe, f.chartH) << f.hoehe;
        EXPECT_EQ(m.FlaechenBreite, f.flB) << f.breite;
        EXPECT_EQ(m.FlaechenHoehe, f.flH) << f.hoehe;
        EXPECT_EQ(m.LegendeLinks, f.legL) << f.breite;
        EXPECT_EQ(m.LegendeOben, f.legO) << f.hoehe;
    }
}

TEST(Regeln2D, CurveLabelSitsOnTheVisiblePartOfItsCurve) {
    XYPunkte p(601);
    p[0].x = 600;
    for (int i = 1; i <= 600; ++i) p[static_cast<size_t>(i)].x = static_cast<float>(i);
    // 500 points left of xmax (the 500th at 500 < 500.5).
    EXPECT_EQ(Etikettpunkt(p, 500.5f, 1), 402);
    EXPECT_EQ(Etikettpunkt(p, 500.5f, 24), 57);
    // The point on xmax does not count.
    EXPECT_EQ(Etikettpunkt(p, 501, 1), 402);
    // All at or right of xmax.
    EXPECT_EQ(Etikettpunkt(p, 1, 1), 0);
    EXPECT_EQ(Etikettpunkt(p, 0.5f, 24), 0);
    // m = 3, curve 5: 2.5 - 0.45.
    EXPECT_EQ(Etikettpunkt(p, 3.5f, 5), 2);
    // A count beyond the list's points stops at its last point.
    XYPunkte kurz = p;
    kurz[0].x = 5000;
    EXPECT_EQ(Etikettpunkt(kurz, 1000, 1), 482);
    EXPECT_EQ(Etikettpunkt({}, 1000, 1), 0);
}

}  // namespace
}  // namespace qirv
