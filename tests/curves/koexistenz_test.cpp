// Coexistence projections of the van der Waals fluid (critical point
// v = 3b, p = pc, T = Tc), lines of constant vapour fraction and the mean density.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "beispielstoffe.h"
#include "core/eos.h"
#include "core/lempeji_seam.h"
#include "core/state.h"
#include "curves/bereiche.h"
#include "curves/engine/calccurve.h"
#include "kurven_fixture.h"
#include "platform/scripted.h"
#include "session/kurvendienste.h"
#include "session/programm.h"

namespace qirv {
namespace {

using test::Punkte;

// The point of the lowest temperature of a curve whose z1 is T.
XYPunkt Kaeltester(const std::vector<XYPunkt>& p) {
    return *std::min_element(p.begin(), p.end(), [](auto& a, auto& b) { return a.z1 < b.z1; });
}

class Koexistenz : public ::testing::Test {
protected:
    void SetUp() override { vdw = test::VanDerWaalsStoff(); }
    KurvenErgebnis Kurve(int code, float xmin, float xmax, float ymin, float ymax) {
        return CalcCurve(test::Anfrage(code, xmin, xmax, ymin, ymax), 300, 1000, 0.5);
    }
    test::VanDerWaals vdw;
};

TEST_F(Koexistenz, PVTAndTRhoStartAtTheCriticalPoint) {
    constexpr double Tc = test::VdwTc, pc = test::Vdwpc, M = test::VdwM;
    const double vc = vdw.vc;
    struct Fall {
        int code, modus;
        double eta;
        float xmin, xmax, ymin, ymax;
        double x, y, z1;
    } faelle[] = {
        {6, 0, 0, 0, 3, 0, 1.2f * pc, vc, pc, Tc},
        {6, 0, 1, 0, 3, 0, 1.2f * pc, vc, pc, Tc},
        {6, 2, 0.3, 0, 8, 0, 1.2f, 1, 1, Tc},
        {7, 0, 0, 0, 3, 250, 450, vc, Tc, 0},
        {7, 2, 1, 0, 8, 0.6f, 1.1f, 1, 1, 0},
        {12, 0, 0, 0, 600, 250, 450, M / vc, Tc, 0},
        {12, 0, 0.7, 0, 600, 250, 450, M / vc, Tc, 0},
    };
    for (const auto& f : faelle) {
        test::Einheiten(f.modus);
        KurvenAnfrage.EtaV = f.eta;
        const auto e = Kurve(f.code, f.xmin, f.xmax, f.ymin, f.ymax);
        ASSERT_EQ(e.Status, KurveNormal) << f.code;
        const auto p = Punkte(e);
        ASSERT_GT(p.size(), 20u) << f.code;
        EXPECT_FLOAT_EQ(p[0].x, f.x) << f.code << " eta " << f.eta;
        EXPECT_FLOAT_EQ(p[0].y, f.y) << f.code << " eta " << f.eta;
        EXPECT_FLOAT_EQ(p[0].z1, f.z1) << f.code;
        EXPECT_EQ(e.Punkte[0].z1, f.code == 6 ? ZusatzTemperatur : ZusatzDruck) << f.code;
        // Every further point is a state of the line below Tc.
        for (size_t i = 1; i < p.size(); ++i) {
            const double T = f.code == 6 ? p[i].z1 : p[i].y / (f.modus == 2 ? 1 / Tc : 1);
            ASSERT_LT(T, Tc) << f.code;
            const test::Saettigungszustand s = test::Saettigung(T);
            const double v = s.vL + f.eta * (s.vV - s.vL);
            const double VF = f.modus == 2 ? 1 / vc : 1;
            const double x = f.code == 12 ? M / v : VF * v;
            EXPECT_NEAR(p[i].x, x, 2e-5 * x) << f.code << " T " << T;
        }
    }
}

// rho-p and pv-p close the curve with the critical point only when a point lay in the window.
TEST_F(Koexistenz, RhoPAndPvPEndAtTheCriticalPointOnlyAfterAPointInTheWindow) {
    const double pc = test::Vdwpc;
    struct Fall {
        int code;
        float ymin, ymax;
        bool innen;
        double yKrit;
    } faelle[] = {
        {27, 0, 700, true, Eos.rhokritCalc},
        {106, 0, 3000, true, pc * vdw.vc},
        {27, 1e5f, 2e5f, false, 0},
        {106, 1e5f, 2e5f, false, 0},
    };
    for (const auto& f : faelle) {
        const auto e = Kurve(f.code, 0, 4000, f.ymin, f.ymax);
        const auto p = Punkte(e);
        ASSERT_GT(p.size(), 20u) << f.code;
        EXPECT_EQ(e.AlleAusserhalb, !f.innen) << f.code;
        EXPECT_EQ(p.back().x == static_cast<float>(pc), f.innen) << f.code;
        if (f.innen) {
            EXPECT_FLOAT_EQ(p.back().y, f.yKrit) << f.code;
            EXPECT_FLOAT_EQ(p.back().z1, test::VdwTc) << f.code;
        }
        EXPECT_LT(p[p.size() - (f.innen ? 2 : 1)].x, pc - 5 + 1e-3) << f.code;
    }
}

// Display pressures below 0.1 are raised to 0.1: 0.1 kPa, or 0.1 pc in
// reduced units; the triple-point temperature cuts the curve instead where
// set: its first point lies within one pressure step (0.75 x steps) above
// p(LV) of the equation at the triple point, as the temperature curves end there.
TEST_F(Koexistenz, RhoPAndPvPStartAtATenthOrTheTriplePoint) {
    const double pTripel = test::Saettigung(0.6 * test::VdwTc).p;
    struct Fall {
        int code, modus;
        double Ttripel;
        float ptripel, xmax;
        double erster, bis;  // display units: the first x lies in [erster, bis]
    } faelle[] = {{27, 0, 0, 0, 4000, 0.1, 0.1},
                  {106, 2, 0, 0, 1, 0.1, 0.1},
                  {27, 0, 0.6 * test::VdwTc, 0, 4000, pTripel, pTripel + 6},
                  // The database's triple-point pressure does not decide.
                  {106, 0, 0.6 * test::VdwTc, 1, 4000, pTripel, pTripel + 6}};
    Option.KurveNurUeberTripel = true;
    for (const auto& f : faelle) {
        test::Einheiten(f.modus);
        AktStoff.Ttripel = static_cast<float>(f.Ttripel);
        AktStoff.ptripel = f.ptripel;
        const auto e = Kurve(f.code, 0, f.xmax, 0, 1e5f);
        const auto p = Punkte(e);
        ASSERT_FALSE(p.empty()) << f.code;
        EXPECT_GE(p.front().x, static_cast<float>(f.erster)) << f.code;
        EXPECT_LE(p.front().x, static_cast<float>(f.bis)) << f.code;
        EXPECT_GE(Kaeltester(p).z1, AktStoff.Ttripel) << f.code;
    }
}

// The examples of the report: sample substances with their own triple point,
// in the default window and in one of x 0 to 50 kPa.
TEST(KoexistenzBeispielstoff, RhoPAndPvPEndAtTheTriplePointTemperature) {
    platform::ScriptedServices dienste;  // warnings of the model set-up
    struct Fall {
        const char* stoff;
        int eos, code;
        double eta;
        float xmax;  // 0: the default window
    } faelle[] = {{"Wasser", 2, 106, 0, 0}, {"Kohlendioxid", 4, 27, 1, 0}, {"Stickstoff", 6, 106, 0, 50}};
    Option.KurveNurUeberTripel = true;
    Option.KurvenPunktZahl = 500;
    for (const Fall& f : faelle) {
        ASSERT_TRUE(test::BeispielStoff(f.stoff)) << f.stoff;
        test::WaehleModell(f.eos);
        KurvenAnfrage.BereicheNeu = true;
        Diagramm.BereichsVorgabe = {};
        IniStandardBereich(Diagramm.BereichsVorgabe);
        Diagramm2DAnfrage a;
        a.DiagrammTyp = f.code;
        a.KurvenArt = 5;
        SetzeDiagrammBereich(Diagramm.BereichsVorgabe, a);
        if (f.xmax > 0) a.AktBereich = {0, a.AktBereich.ymin, f.xmax, a.AktBereich.ymax};
        KurvenAnfrage.EtaV = f.eta;
        const auto e = CalcCurve(a, 300, 1000, 1);
        ASSERT_EQ(e.Status, KurveNormal) << f.stoff;
        const auto p = Punkte(e);
        ASSERT_GT(p.size(), 10u) << f.stoff;
        const float Ttripel = AktStoff.Ttripel;
        ASSERT_GT(Ttripel, 0) << f.stoff;
        EXPECT_GE(Kaeltester(p).z1, Ttripel) << f.stoff;
        const double schritt = 0.75 * (a.AktBereich.xmax - a.AktBereich.xmin) / 500;
        const double pTripel = test::Saettigung(Ttripel).p;
        EXPECT_LE(p.front().x, std::max(0.1, pTripel) + schritt) << f.stoff;
    }
}

TEST_F(Koexistenz, LinesNearTheBoilingLineGetFourTimesThePoints) {
    Option.KurvenPunktZahl = 200;
    for (double eta : {0.5, 0.49}) {
        KurvenAnfrage.EtaV = eta;
        const auto e = Kurve(7, 0, 3, 250, 450);
        const auto p = Punkte(e);
        const double schritt = eta >= 0.5 ? 2 * 200.0 / 200 : 200.0 / 200 / 2;
        ASSERT_GT(p.size(), 5u);
        for (size_t i = 2; i < p.size(); ++i) EXPECT_NEAR(p[i - 1].y - p[i].y, schritt, 1e-3) << eta;
        EXPECT_NEAR(p[0].y - p[1].y, schritt, 1e-3) << eta;
    }
}

// rho-T: vapour branch, critical point, liquid branch, sorted by density.
TEST_F(Koexistenz, RhoTRunsThroughTheCriticalPoint) {
    AktStoff.Ttripel = 300;
    const double rhoc = test::VdwM / vdw.vc;
    const auto e = Kurve(8, 250, 450, 0, 700);
    const auto p = Punkte(e);
    ASSERT_GT(p.size(), 100u);
    EXPECT_TRUE(std::is_sorted(p.begin(), p.end(), [](auto& a, auto& b) { return a.y < b.y; }));
    const auto krit = std::find_if(p.begin(), p.end(), [&](auto& q) { return q.y == static_cast<float>(rhoc); });
    ASSERT_NE(krit, p.end());
    EXPECT_FLOAT_EQ(krit->x, test::VdwTc);
    EXPECT_FLOAT_EQ(krit->z1, test::Vdwpc);
    // Temperatures rise along the vapour branch and fall along the liquid branch.
    for (auto i = p.begin() + 1; i != p.end(); ++i) {
        if (i <= krit) {
            EXPECT_GE(i->x, (i - 1)->x);
        } else {
            EXPECT_LE(i->x, (i - 1)->x);
        }
    }
    EXPECT_EQ(std::count_if(p.begin(), krit, [](auto&) { return true; }),
              std::count_if(krit + 1, p.end(), [&](auto& q) { return q.y > static_cast<float>(rhoc); }));
    // With the triple-point option both branches end at the last step above Ttripel.
    EXPECT_NEAR(p.front().x, 300, 0.41);
    EXPECT_GE(p.front().x, 300);
    EXPECT_EQ(p.front().x, p.back().x);
    EXPECT_EQ(e.Punkte[0].z1, ZusatzDruck);
}

TEST_F(Koexistenz, RhoTWithoutACriticalVolumeIsStatusThree) {
    Eos.vkritCalc = 0;
    const auto e = Kurve(8, 250, 450, 0, 700);
    EXPECT_EQ(e.Status, KurveOhneKritischeDichte);
    EXPECT_TRUE(e.AlleAusserhalb);
    EXPECT_EQ(e.Punkte, XYPunkte(2));
}

TEST_F(Koexistenz, PVBelowTheWindowIsStatusTen) {
    const auto e = Kurve(6, 0, 3, static_cast<float>(test::Vdwpc), 2 * test::Vdwpc);
    EXPECT_EQ(e.Status, KurveAusserhalb);
    EXPECT_TRUE(e.AlleAusserhalb);
    EXPECT_EQ(e.Punkte, XYPunkte(2));
}

// A window of 1 kPa or less gives the logarithmic temperature step no length:
// the curve still steps down through the window and ends below it.
TEST_F(Koexistenz, PVInAPressureSpanOfOneKilopascalEnds) {
    const double p250 = test::Saettigung(250).p;
    for (float span : {0.9f, 1.0f}) {
        const float ymax = static_cast<float>(p250), ymin = ymax - span;
        const auto e = Kurve(6, 0, 3, ymin, ymax);
        EXPECT_EQ(e.Status, KurveNormal) << span;
        const auto p = Punkte(e);
        ASSERT_GT(p.size(), 20u) << span;
        EXPECT_LT(p.size(), 2000u) << span;
        for (size_t i = 1; i < p.size(); ++i) EXPECT_LT(p[i].z1, p[i - 1].z1) << span;
        EXPECT_LT(p.back().y, ymin) << span;
        EXPECT_GE(p[p.size() - 2].y, ymin) << span;
    }
}

// With "only above the triple point" on, the p-v coexistence curve stops at
// the triple point in a zoomed window too, and shows no state of pressure 0.
TEST_F(Koexistenz, PVStopsAtTheTriplePointInAZoomedWindow) {
    AktStoff.Omega = 0.6;
    AktStoff.Ttripel = static_cast<float>(0.25 * test::VdwTc);
    Modell.EOSTyp = 6;
    int fehler = 0;
    CalcEOSKonstanten(6, fehler);
    ASSERT_EQ(fehler, 0);
    Option.KurveNurUeberTripel = true;
    KurvenAnfrage.EtaV = 0;
    struct Fenster {
        float xmin, xmax, ymin, ymax;
    } fenster[] = {{0, 0.2f, 0, 1}, {0.05f, 0.15f, 0, 10}};
    for (const Fenster& f : fenster) {
        const auto e = Kurve(6, f.xmin, f.xmax, f.ymin, f.ymax);
        ASSERT_EQ(e.Status, KurveNormal) << f.ymax;
        EXPECT_FALSE(e.AlleAusserhalb) << f.ymax;
        const auto p = Punkte(e);
        ASSERT_GT(p.size(), 10u) << f.ymax;
        for (size_t i = 1; i < p.size(); ++i) {
            EXPECT_GE(p[i].z1, AktStoff.Ttripel) << f.ymax << " point " << i;
            EXPECT_GT(p[i].y, 0) << f.ymax << " point " << i;
        }
    }
}

// Lempe-Ji II whose b shrinks below Tc (these parameters from the exchange):
// from about 531 K down the larger root of the equal-area states lies under
// the critical volume for a while, and there is no vapour to mix. The
// saturated-vapour line leaves those temperatures out: each of its points is
// a vapour volume, above vc.
void LempeJiSchrumpfendesB(int, int& status) {
    const double par[] = {2.56513, 0.367861, -0.672434, 2.36396, 2.31692};
    for (int i = 1; i <= 5; ++i) AktStoff.LempeJiPar[static_cast<size_t>(i)] = par[i - 1];
    status = 0;
}

TEST_F(Koexistenz, TheVapourLineLeavesOutStatesWhoseLargerRootLiesBelowTheCriticalVolume) {
    const LempeJiRechnungFn alt = std::exchange(LempeJiRechnung, &LempeJiSchrumpfendesB);
    AktStoff.Tkrit = 641.144;
    AktStoff.pkrit = 4412.2;
    Modell.EOSTyp = 8;
    int fehler = 0;
    CalcEOSKonstanten(8, fehler);
    LempeJiRechnung = alt;
    ASSERT_EQ(fehler, 0);
    const double vc = Eos.vkritCalc;
    KurvenAnfrage.EtaV = 1;
    const auto e = Kurve(6, 0, 2, 0, 5000);
    ASSERT_EQ(e.Status, KurveNormal);
    const auto p = Punkte(e);
    ASSERT_GT(p.size(), 20u);
    EXPECT_FLOAT_EQ(p[0].x, vc);
    for (size_t i = 1; i < p.size(); ++i) EXPECT_GT(p[i].x, vc) << "T " << p[i].z1 << " p " << p[i].y;
}

// The rectilinear diameter: the critical point, then the mean density of the
// two phases every three x steps down from Tc.
TEST_F(Koexistenz, HalfLineOfTheMeanDensity) {
    Option.KurvenPunktZahl = 300;
    const auto e = Kurve(80, 300, 450, 0, 700);
    const auto p = Punkte(e);
    ASSERT_GT(p.size(), 30u);
    EXPECT_FLOAT_EQ(p[0].x, test::VdwTc);
    EXPECT_FLOAT_EQ(p[0].y, test::VdwM / vdw.vc);
    EXPECT_EQ(p[0].z1, 0);
    for (size_t i = 2; i < p.size(); ++i) {
        EXPECT_NEAR(p[i - 1].x - p[i].x, 1.5, 1e-3);
        const test::Saettigungszustand s = test::Saettigung(p[i].x);
        EXPECT_NEAR(p[i].y, (test::VdwM / s.vL + test::VdwM / s.vV) / 2, 1e-3);
        EXPECT_NEAR(p[i].z1, s.p, 1e-4 * s.p);
    }
}

}  // namespace
}  // namespace qirv
