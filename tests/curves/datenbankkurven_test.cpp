// Curves of the database correlations (codes 300 to 315): the range the
// dispatcher derives from their validity limits, and the curve over it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>

#include "butan_fixture.h"
#include "core/dampfdruck.h"
#include "core/dichte.h"
#include "core/einheiten.h"
#include "core/state.h"
#include "core/verdampfung.h"
#include "core/waermekapazitaet.h"
#include "curves/bereiche.h"
#include "curves/datenbankfunktionen.h"
#include "curves/engine/calccurve.h"
#include "platform/scripted.h"
#include "session/programm.h"
#include "session/sitzung.h"

namespace qirv {
namespace {

using test::Punkte;

// log10 p = 6 - 1000 / (t + 240), t in degrees Celsius.
double Antoine(double T) { return std::pow(10.0, 6 - 1000 / (T - 273.15 + 240)); }

class Datenbankkurven : public ::testing::Test {
protected:
    void SetUp() override {
        test::ButanPengRobinson();
        Option.KurvenPunktZahl = 500;
        Stoff& s = AktStoff;
        s.ParALP.Tmin = 250;
        s.ParALP.Tmax = 350;
    }
    // The request as the dispatcher leaves it: the range from the limits.
    static Diagramm2DAnfrage Anfrage(int code) {
        Diagramm2DAnfrage d;
        d.DiagrammTyp = code;
        SetzeDiagrammBereich(Diagramm.BereichsVorgabe, d);
        return d;
    }
    static KurvenErgebnis Kurve(const Diagramm2DAnfrage& d) { return CalcCurve(d, 300, 1000, 0.5); }
};

TEST_F(Datenbankkurven, AntoineFromItsLimitsWithFivePerCentMargins) {
    Diagramm2DAnfrage d = Anfrage(308);
    const double p250 = Antoine(250), p350 = Antoine(350), spanne = p350 - p250;
    const Achsenbereich soll{245, static_cast<float>(p250 - 0.05 * spanne), 355,
                             static_cast<float>(p350 + 0.05 * spanne)};
    EXPECT_FLOAT_EQ(d.AktBereich.xmin, soll.xmin);
    EXPECT_FLOAT_EQ(d.AktBereich.xmax, soll.xmax);
    EXPECT_NEAR(d.AktBereich.ymin, soll.ymin, 1e-4 * p350);
    EXPECT_NEAR(d.AktBereich.ymax, soll.ymax, 1e-4 * p350);
    EXPECT_EQ(d.StdBereich, d.AktBereich);

    const KurvenErgebnis e = Kurve(d);
    EXPECT_EQ(e.Status, KurveNormal);
    EXPECT_FALSE(e.AlleAusserhalb);
    EXPECT_EQ(e.Punkte[0].z1, 0);
    const auto p = Punkte(e);
    ASSERT_GE(p.size(), 500u);
    ASSERT_LE(p.size(), 501u);
    EXPECT_FLOAT_EQ(p.front().x, 245);
    EXPECT_GT(p.back().x, 355 - 0.22 - 1e-3);
    for (size_t i = 0; i < p.size(); ++i) {
        if (i > 0) {
            ASSERT_NEAR(p[i].x - p[i - 1].x, 0.22, 1e-4) << i;
        }
        ASSERT_NEAR(p[i].y, Antoine(p[i].x), 1e-5 * p[i].y) << p[i].x;
        ASSERT_EQ(p[i].z1, 0);
    }

    // The curve marks the limits in its request.
    d.TGrenzeLo = d.TGrenzeHi = 0;
    UebernimmAnfrageFelder(e, d);
    EXPECT_EQ(d.KurvenArt, 7);
    EXPECT_EQ(d.TGrenzeLo, 250);
    EXPECT_EQ(d.TGrenzeHi, 350);
}

// Reduced units scale x of the range and of the points, not the limits.
TEST_F(Datenbankkurven, ReducedUnitsScaleXButNotTheLimits) {
    Einheit.EinheitenModus = 2;
    GetEinheitenFaktoren(Einheit.EinheitenModus, Einheit.VolFaktor, Einheit.EinheitT, Einheit.EinheitP,
                         Einheit.EinheitV);
    const double Tc = test::ButanTc, pc = test::Butanpc;
    Diagramm2DAnfrage d = Anfrage(308);
    EXPECT_FLOAT_EQ(d.AktBereich.xmin, static_cast<float>(245 / Tc));
    EXPECT_FLOAT_EQ(d.AktBereich.xmax, static_cast<float>(355 / Tc));
    const KurvenErgebnis e = Kurve(d);
    const auto p = Punkte(e);
    ASSERT_GE(p.size(), 500u);
    EXPECT_NEAR(p.front().x, 245 / Tc, 1e-6);
    const XYPunkt& m = p[250];
    EXPECT_NEAR(m.y, Antoine(m.x * Tc) / pc, 1e-5 * m.y);
    UebernimmAnfrageFelder(e, d);
    EXPECT_EQ(d.TGrenzeLo, 250);
    EXPECT_EQ(d.TGrenzeHi, 350);
}

// The linear liquid density without validity range lies 10 K either side of
// its third coefficient; with the margins the curve covers 289 to 311 K.
TEST_F(Datenbankkurven, ALinearDensityWithoutRangeAroundItsThirdCoefficient) {
    AktStoff.rhoLGl.Par = {0, 600, -1.2f, 300};
    const Diagramm2DAnfrage d = Anfrage(300);
    EXPECT_FLOAT_EQ(d.AktBereich.xmin, 289);
    EXPECT_FLOAT_EQ(d.AktBereich.xmax, 311);
    const KurvenErgebnis e = Kurve(d);
    const auto p = Punkte(e);
    ASSERT_GE(p.size(), 500u);
    EXPECT_FLOAT_EQ(p.front().x, 289);
    EXPECT_NEAR(p.back().x, 311, 0.05);
    for (const XYPunkt& q : p) ASSERT_NEAR(q.y, 600 - 1.2 * (q.x - 300), 1e-3);
    EXPECT_EQ(e.AnfrageNeu.TGrenzeLo, 290);
    EXPECT_EQ(e.AnfrageNeu.TGrenzeHi, 310);
}

// A Wagner equation valid up to its Tc has no value there: the range takes
// its maximum 1 K below, and the curve keeps the points it could compute, in order.
TEST_F(Datenbankkurven, WagnerUpToTcKeepsItsGoodPoints) {
    Stoff& s = AktStoff;
    s.ParWAG.K = {0, -7.0f, 1.6f, -1.9f, 2.5f, -2.4f, 5.0f, 0, 0, 425.1f, 3796};
    s.ParWAG.Tmin = 200;
    s.ParWAG.Tmax = 425;
    auto wagner = [](double T) {
        int fehler = 0;
        return pLV_Gleichung(T, 4, false, fehler);
    };
    const Diagramm2DAnfrage d = Anfrage(307);
    const double spanne = wagner(424) - wagner(200);
    EXPECT_NEAR(d.AktBereich.ymax, wagner(424) + 0.05 * spanne, 1e-4 * spanne);
    EXPECT_NEAR(d.AktBereich.ymin, wagner(200) - 0.05 * spanne, 1e-4 * spanne);

    const KurvenErgebnis e = Kurve(d);
    const auto p = Punkte(e);
    ASSERT_GT(p.size(), 400u);
    ASSERT_LT(p.size(), 480u) << "the points beyond Tc fail";
    EXPECT_FLOAT_EQ(p.front().x, 200 - 0.05f * 225);
    EXPECT_LT(p.back().x, 425.1);
    EXPECT_GT(p.back().x, 425.1 - 0.5);
    for (size_t i = 1; i < p.size(); ++i) ASSERT_GT(p[i].x, p[i - 1].x);
}

// Far outside its range a correlation may fault (an Antoine equation near its
// pole overflows): the point is lost and the curve goes on. A correlation that
// faults within its own limits is the curve's run-time error ("FEHLER").
TEST_F(Datenbankkurven, OnlyAFaultOutsideTheLimitsLosesThePoint) {
    platform::ScriptedServices svc;
    struct Fall {
        const char* name;
        float C;  // the pole lies at 273.15 - C K
        bool fehler;
    } faelle[] = {{"pole at 200 K", 73.15f, false}, {"pole at 300 K", -26.85f, true}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        AktStoff.ParALP.K = {0, 6, 1000, f.C};
        svc.msg.shown.clear();
        Diagramm2DAnfrage d = Anfrage(308);
        d.AktBereich.xmin = 150;  // zoomed out far below the lower limit 250 K
        const KurvenErgebnis e = Kurve(d);
        if (f.fehler) {
            EXPECT_EQ(e.Status, KurveLaufzeitfehler) << e.Punkte.at(0).x << " points";
            EXPECT_EQ(e.Meldung, "Call from CalcCurve:\r\noverflow");
            ASSERT_EQ(svc.msg.shown.size(), 1u);
            EXPECT_EQ(svc.msg.shown[0].title, "FEHLER");
            continue;
        }
        EXPECT_EQ(e.Status, KurveNormal) << e.Meldung;
        EXPECT_TRUE(svc.msg.shown.empty());
        // The steps just below the pole overflow; the curve has its points on
        // either side, where p lies within the list's range (above 224 K and
        // below 168 K), up to the right edge.
        const auto p = Punkte(e);
        const auto bei = [&](double T) {
            return std::any_of(p.begin(), p.end(), [&](const XYPunkt& q) { return std::fabs(q.x - T) < 0.25; });
        };
        EXPECT_TRUE(bei(150) && bei(160) && bei(230) && bei(300) && bei(354.8));
        EXPECT_FALSE(bei(180) || bei(199) || bei(210));
    }
}

// Each code draws its own correlation in its display unit over the limits of its record.
TEST_F(Datenbankkurven, EveryCodeItsCorrelationAndLimits) {
    Stoff& s = AktStoff;
    s.rhoLGl = {{0, 800, -1}, 0, 150, 400};
    s.rhoSGl = {{0, 900, -0.5f}, 0, 100, 130};
    s.cpIdGPoly.Tmin = 200;
    s.cpIdGPoly.Tmax = 1000;
    s.cpIdGSinh = {{0, 70, 150, 1500, 100, 700}, 250, 900};
    s.cpLPoly = {{0, 100, 0.2f}, 140, 400};
    s.cpSPoly = {{0, 20, 0.5f}, 80, 130};
    s.dhLVGl = {{0, 30000, 0, 0.38f}, 425.1f, 140, 420};
    s.ParFRO = {{0, 6, -1000, 300}, 200, 420};
    s.ParWAG = {{0, -7.0f, 1.6f, -1.9f, 2.5f, -2.4f, 5.0f, 0, 0, 425.1f, 3796}, 210, 425};
    s.ParAHP = {{0, 6.1f, 1000, 240}, 270, 420};
    s.ParAUG = {15, -3000};
    s.ParKFW.K = {0, 6.2f, -1000, 300 - 273.15f};
    s.ParKFR.K = {0, 6.3f, -1000, 300 - 273.15f};
    s.ParTHO.K = {0, 6.4f, 1000, 240};
    Einheit.EnergieBasis = 3;  // per kg: the energies divided by the molar mass
    Einheit.EnergieFaktor = 1 / 58.123;
    const double EF = 1 / 58.123, M = 58.123;
    auto dp = [](int gl) {
        return [gl](double T) {
            int f = 0;
            return pLV_Gleichung(T, gl, false, f);
        };
    };
    auto rhoL = [](double T) {
        int f = 0;
        return double(rhoL_Datenbank(float(T), false, f));
    };
    auto cpId = [](int modell) {
        return [modell](double T) {
            int f = 0;
            return double(cpIdealgas(T, modell, f));
        };
    };
    struct Fall {
        int code;
        double lo, hi;
        std::function<double(double)> y;  // the correlation in display units, per K for the energies
        bool energie;
        bool markiert;                   // the curve writes its limits again
        double yUnten, yOben;            // where the range takes ymin and ymax
    } faelle[] = {
        {300, 150, 400, rhoL, false, true, 400, 150},
        {301, 150, 400, [&](double T) { return M / rhoL(T); }, false, false, 150, 400},
        {302, 200, 1000, cpId(1), true, false, 200, 1000},
        {303, 140, 400, [](double T) { return double(cpFluessigkeit(T)); }, true, false, 140, 400},
        {304, 80, 130, [](double T) { return double(cpFeststoff(T)); }, true, false, 80, 130},
        {305, 140, 420, [](double T) { int f = 0; return double(CalcDeltaHLVDatenbank(T, f)); }, true, false, 420, 140},
        {306, 200, 420, dp(3), false, true, 200, 419},
        {307, 210, 425, dp(4), false, true, 210, 424},
        {308, 250, 350, dp(1), false, true, 250, 350},
        {309, 270, 420, dp(2), false, true, 270, 420},
        {310, 100, 130, [](double T) { int f = 0; return double(rhoS_Datenbank(float(T), false, f)); }, false, false,
         130, 100},
        {311, 250, 900, cpId(2), true, false, 250, 900},
        {312, 272.7f, 425.1f, dp(5), false, true, 272.7f, 425.1f},
        {313, 200, 420, dp(6), false, true, 200, 420},
        {314, 200, 420, dp(7), false, true, 200, 420},
        {315, 250, 350, dp(8), false, true, 250, 350},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.code);
        const double faktor = f.energie ? EF : 1;
        const Diagramm2DAnfrage d = Anfrage(f.code);
        const double dx = 0.05 * (f.hi - f.lo);
        EXPECT_NEAR(d.AktBereich.xmin, f.lo - dx, 1e-3);
        EXPECT_NEAR(d.AktBereich.xmax, f.hi + dx, 1e-3);
        const double yu = faktor * f.y(f.yUnten), yo = faktor * f.y(f.yOben);
        const double dy = 0.05 * (yo - yu);
        EXPECT_NEAR(d.AktBereich.ymin, yu - dy, 1e-5 * std::fabs(yo));
        EXPECT_NEAR(d.AktBereich.ymax, yo + dy, 1e-5 * std::fabs(yo));

        const KurvenErgebnis e = Kurve(d);
        EXPECT_EQ(e.Status, KurveNormal);
        EXPECT_EQ(e.AnfrageNeu.KurvenArt, 7);
        EXPECT_EQ(e.AnfrageNeu.TGrenzeLo.has_value(), f.markiert);
        if (f.markiert) {
            EXPECT_FLOAT_EQ(*e.AnfrageNeu.TGrenzeLo, f.lo);
            EXPECT_FLOAT_EQ(*e.AnfrageNeu.TGrenzeHi, f.hi);
        }
        const auto p = Punkte(e);
        ASSERT_GT(p.size(), 400u);
        const XYPunkt& m = p[p.size() / 2];
        EXPECT_NEAR(m.y, faktor * f.y(m.x), 1e-5 * std::fabs(m.y));
    }
}

// Per R T each point of an energy curve is divided by R times its own temperature.
TEST_F(Datenbankkurven, PerRTByTheTemperatureOfThePoint) {
    AktStoff.cpIdGPoly.Tmin = 200;
    AktStoff.cpIdGPoly.Tmax = 1000;
    Einheit.EnergieBasis = 2;
    const auto p = Punkte(Kurve(Anfrage(302)));
    ASSERT_GT(p.size(), 400u);
    for (const XYPunkt& q : {p.front(), p[200], p.back()}) {
        int f = 0;
        EXPECT_NEAR(q.y, cpIdealgas(q.x, 1, f) / (R * q.x), 1e-6) << q.x;
    }
}

// The three density rules: the range, the curve of code 300 (its table of
// limits) and the dispatcher (DichteGrenzen for 300, 301 and 310) read the
// same record differently.
TEST_F(Datenbankkurven, TheDensityRulesDisagreeWhereTheirTestsDiffer) {
    struct Fall {
        const char* name;
        KorrBlockTk<7> gl;
        float bereichLo, bereichHi;      // x of the range of 300 before the margins
        float tabelleLo, tabelleHi;      // the limits the curve of 300 marks
        float volumenLo, volumenHi;      // x of the range of 301
        float dispatcherLo, dispatcherHi;  // the dispatcher's limits of 301
    } faelle[] = {
        {"upper limit only", {{0, 500, -1, 300}, 0, 0, 400}, 0, 400, 290, 310, 0, 400, 290, 310},
        {"no first coefficient", {{0, 0, -1, 300}, 100, 0, 0}, 290, 310, 0, 0, 0, 0, 0, 0},
        {"linear without range", {{0, 500, -1, 300}, 0, 0, 0}, 290, 310, 290, 310, 0, 0, 290, 310},
        {"range", {{0, 500, -1, 300}, 0, 200, 400}, 200, 400, 200, 400, 200, 400, 200, 400},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        AktStoff.rhoLGl = f.gl;
        const Diagramm2DAnfrage dichte = Anfrage(300), volumen = Anfrage(301);
        const auto mitRand = [](float lo, float hi) { return std::pair{lo - 0.05f * (hi - lo), hi + 0.05f * (hi - lo)}; };
        EXPECT_EQ(std::pair(dichte.AktBereich.xmin, dichte.AktBereich.xmax), mitRand(f.bereichLo, f.bereichHi));
        EXPECT_EQ(std::pair(volumen.AktBereich.xmin, volumen.AktBereich.xmax), mitRand(f.volumenLo, f.volumenHi));
        const TGrenzen tabelle = DatenbankGrenzen(300), dispatcher = DichteGrenzen(AktStoff.rhoLGl);
        EXPECT_EQ(std::pair(tabelle.lo, tabelle.hi), std::pair(f.tabelleLo, f.tabelleHi));
        EXPECT_EQ(std::pair(dispatcher.lo, dispatcher.hi), std::pair(f.dispatcherLo, f.dispatcherHi));
        EXPECT_EQ(DatenbankGrenzen(301).hi, f.gl.Tmax) << "the table of 301 names the record's own limits";
    }
}

// Where the correlation's two values do not span a range.
TEST_F(Datenbankkurven, RangesOfEqualOrFallingValues) {
    Stoff& s = AktStoff;
    struct Fall {
        const char* name;
        int code;
        std::function<void()> satz;
        float ymin, ymax;  // before the margins
    } faelle[] = {
        {"constant liquid cp", 303, [&] { s.cpLPoly = {{0, 100}, 140, 400}; }, 0, 200},
        {"constant solid density with range", 310, [&] { s.rhoSGl = {{0, 900}, 0, 100, 130}; }, 0, 2000},
        {"constant linear liquid density", 300, [&] { s.rhoLGl = {{0, 600, 1e-30f, 300}, 0, 0, 0}; }, 590, 610},
        {"ideal-gas cp falling", 302, [&] { s.cpIdGPoly = {{0, 100, -0.05f}, 200, 1000}; }, 0, 90},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        f.satz();
        const Diagramm2DAnfrage d = Anfrage(f.code);
        const float dy = 0.05f * (f.ymax - f.ymin);
        EXPECT_FLOAT_EQ(d.AktBereich.ymin, f.ymin - dy);
        EXPECT_FLOAT_EQ(d.AktBereich.ymax, f.ymax + dy);
    }
}

// The Rackett form has no density above its critical temperature: the liquid
// volume counts 0 there, in the range and on the curve.
TEST_F(Datenbankkurven, LiquidVolumeOfADensityOfZeroIsZero) {
    AktStoff.rhoLGl = {{0, 0, 60, 0.27f, 0.28f}, 400, 200, 420};
    int fehler = 0;
    const double v200 = 58.123 / rhoL_Datenbank(200, false, fehler);
    const Diagramm2DAnfrage d = Anfrage(301);
    const double dy = 0.05 * v200;
    EXPECT_NEAR(d.AktBereich.ymin, -dy, 1e-6);
    EXPECT_NEAR(d.AktBereich.ymax, v200 + dy, 1e-6);
    const KurvenErgebnis e = Kurve(d);
    EXPECT_EQ(e.Status, KurveNormal);
    int ueberTk = 0;
    for (const XYPunkt& q : Punkte(e)) {
        if (q.x > 400.01) {
            ASSERT_EQ(q.y, 0) << q.x;
            ++ueberTk;
        } else {
            ASSERT_GT(q.y, 0) << q.x;
        }
    }
    EXPECT_GT(ueberTk, 50);
}

}  // namespace
}  // namespace qirv
