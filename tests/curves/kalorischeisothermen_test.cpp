// Caloric functions along isotherms over p (148-155) and over v (156-160) and
// along isochores (180-185): Peng-Robinson n-butane for the stable courses,
// the van der Waals fluid with a constant ideal-gas cp for the S-courses, whose
// internal energy is u = cp (T - To) - R T - a/v.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "beispielstoffe.h"
#include "butan_fixture.h"
#include "core/eos.h"
#include "core/kalorik.h"
#include "core/saettigung.h"
#include "core/state.h"
#include "curves/engine/calccurve.h"
#include "curves/engine/kurvenwerte.h"
#include "platform/scripted.h"
#include "session/programm.h"

namespace qirv {
namespace {

using test::Punkte;

struct Funktionen {
    double h, u, s, g, a, cp, cv, eH, eU;
};

Funktionen ZustandBei(double T, double p, double v, int zeile) {
    Funktionen f{};
    double cpId = 0, w = 0;
    int fehler = 0;
    CalcThermoFunktionen(T, p, v, zeile, f.h, f.u, f.s, f.g, f.a, f.cp, f.cv, cpId, f.eH, f.eU, w, fehler);
    EXPECT_EQ(fehler, 0);
    return f;
}

double Wert(int code, const Funktionen& f) {
    switch (code) {
        case 148:
        case 156:
        case 182:
            return f.a;
        case 149:
        case 157:
        case 183:
            return f.u;
        case 150:
            return f.h;
        case 151:
        case 158:
        case 184:
            return f.s;
        case 152:
            return f.g;
        case 153:
        case 180:
            return f.eH;
        case 154:
            return f.cp;
        case 159:
            return std::fabs(f.cv);
        case 185:
            return f.cv;
        default:
            return f.eU;
    }
}

// The state the equation of state finds at (T, p), as the isotherm over p takes it.
Funktionen StabilBei(double T, double p) {
    const test::Phasenbefund z = test::StabilePhasen(T, p);
    return ZustandBei(T, p, z.L ? z.vL : z.vV, z.V ? 1 : 0);
}

struct Saettigung {
    double p, vL, vV;
};
Saettigung BeiTemperatur(double T) {
    double Q = 0, Ao = 0, Au = 0;
    int f = 0;
    const double p = pLV_CEOS(T, Q, Ao, Au, f);
    EXPECT_EQ(f, 0);
    return {p, Eos.vLoesung[0], Eos.vLoesung[2]};
}

bool Nahe(double ist, double soll) { return std::fabs(ist - soll) <= 3e-5 * std::fabs(soll) + 2e-3; }

class KalorischeIsotherme : public ::testing::Test {
protected:
    void SetUp() override {
        test::ButanPengRobinson();
        Option.KurvenPunktZahl = 400;
    }
};

// Below Tc the list, sorted by p, holds the vapour and then the liquid state
// at p(LV); the step at p = 0 is not evaluated.
TEST_F(KalorischeIsotherme, OverPressureTheVapourPrecedesTheLiquidAtTheVapourPressure) {
    const double T = 380;
    const Saettigung s = BeiTemperatur(T);
    const float xLV = static_cast<float>(s.p);
    for (int code = 148; code <= 155; ++code) {
        const KurvenErgebnis e = CalcCurve(test::Anfrage(code, 0, 5000, -1e5f, 1e5f), T, 1000, 0.5);
        const auto pt = Punkte(e);
        EXPECT_EQ(e.Punkte[0].z1, ZusatzTemperatur);
        // 401 steps from 5000 kPa to 0, of which 0 is left out, and the two states.
        EXPECT_EQ(pt.size(), 402u) << code;
        EXPECT_GT(pt.front().x, 0) << code;
        EXPECT_TRUE(std::is_sorted(pt.begin(), pt.end(), [](auto& a, auto& b) { return a.x < b.x; })) << code;
        const size_t i = std::find_if(pt.begin(), pt.end(), [&](auto& q) { return q.x == xLV; }) - pt.begin();
        ASSERT_LT(i + 1, pt.size()) << code;
        ASSERT_EQ(pt[i + 1].x, xLV) << code;
        EXPECT_TRUE(Nahe(pt[i].y, Wert(code, ZustandBei(T, s.p, s.vV, 1)))) << code << " vapour";
        EXPECT_TRUE(Nahe(pt[i + 1].y, Wert(code, ZustandBei(T, s.p, s.vL, 0)))) << code << " liquid";
        for (size_t j = 0; j < pt.size(); j += 29) {
            EXPECT_EQ(pt[j].z1, static_cast<float>(T));
            if (pt[j].x == xLV) continue;
            EXPECT_TRUE(Nahe(pt[j].y, Wert(code, StabilBei(T, pt[j].x)))) << code << " at " << pt[j].x;
        }
    }
    // Above Tc no jump.
    const auto pt = Punkte(CalcCurve(test::Anfrage(150, 0, 5000, -1e5f, 1e5f), 1.05 * test::ButanTc, 1000, 0.5));
    EXPECT_EQ(pt.size(), 400u);
}

// Over v the isotherm leaves out the two-phase region: its first volume
// beyond v(L) goes on at v(V); both coexisting states are in the list with
// their pressure and the isotherm's temperature.
TEST_F(KalorischeIsotherme, OverVolumeTheTwoPhaseRegionIsLeftOut) {
    const double T = 380;
    const Saettigung s = BeiTemperatur(T);
    const KurvenErgebnis e = CalcCurve(test::Anfrage(157, 0, 2, -1e5f, 1e5f), T, 1000, 0.5);
    const auto pt = Punkte(e);
    EXPECT_EQ(e.Punkte[0].z1, ZusatzDruck);
    EXPECT_EQ(e.Punkte[0].z2, ZusatzTemperatur);
    EXPECT_LE(pt.size(), 803u);
    EXPECT_TRUE(std::is_sorted(pt.begin(), pt.end(), [](auto& a, auto& b) { return a.x < b.x; }));
    const auto bei = [&](double v) {
        return std::find_if(pt.begin(), pt.end(), [&](auto& q) { return q.x == static_cast<float>(v); });
    };
    ASSERT_NE(bei(s.vL), pt.end());
    ASSERT_NE(bei(s.vV), pt.end());
    EXPECT_TRUE(Nahe(bei(s.vL)->y, ZustandBei(T, s.p, s.vL, 0).u));
    EXPECT_TRUE(Nahe(bei(s.vV)->y, ZustandBei(T, s.p, s.vV, 1).u));
    EXPECT_NEAR(bei(s.vL)->z1, s.p, 1e-3 * s.p);
    // No step lies between them: the line of the two coexisting states, the
    // wet states, joins the liquid and the vapour.
    const auto erstesDanach = std::upper_bound(pt.begin(), pt.end(), static_cast<float>(s.vL),
                                               [](float x, auto& q) { return x < q.x; });
    ASSERT_NE(erstesDanach, pt.end());
    EXPECT_EQ(erstesDanach->x, static_cast<float>(s.vV));
    const double bMal104 = 1.04 * Eos.EOS_B;
    for (const auto& q : pt) {
        EXPECT_EQ(q.z2, static_cast<float>(T));
        EXPECT_GT(q.x, bMal104);
        int f = 0;
        EXPECT_NEAR(q.z1, p_EOS(T, q.x, f), 2e-4 * std::fabs(q.z1) + 1e-3);
    }
    // A window that starts inside the loop of the cubic, where its pressure is
    // negative, starts at v(V) as well.
    double vNegativ = 0;
    for (double v = s.vL; v < s.vV; v += 0.001) {
        int f = 0;
        if (p_EOS(T, v, f) < 0) {
            vNegativ = v;
            break;
        }
    }
    ASSERT_GT(vNegativ, 0);
    const auto innerhalb = Punkte(CalcCurve(test::Anfrage(157, static_cast<float>(vNegativ), 2, -1e5f, 1e5f), T, 1000, 0.5));
    const auto erster = std::find_if(innerhalb.begin(), innerhalb.end(),
                                     [&](auto& q) { return q.x >= static_cast<float>(vNegativ); });
    ASSERT_NE(erster, innerhalb.end());
    EXPECT_EQ(erster->x, static_cast<float>(s.vV));
    EXPECT_NEAR(erster->z1, s.p, 1e-3 * s.p);
    EXPECT_TRUE(Nahe(erster->y, ZustandBei(T, s.p, s.vV, 1).u));
}

// At Tc or above, and for a vapour-only model, no S-course; neither loops.
TEST_F(KalorischeIsotherme, NoSCourseWithoutTwoCoexistingVolumes) {
    Kurven.SKurveModus = true;
    const double Tc = test::ButanTc;
    for (int code : {150, 157}) {
        for (double T : {Tc, Tc + 1e-6, Tc + 5}) {
            const KurvenErgebnis e = CalcCurve(test::Anfrage(code, 0, 2, -1e5f, 1e5f), T, 1000, 0.5);
            EXPECT_EQ(e.Punkte[0].x, 0) << code << " " << T;
        }
    }
    Modell.EOSTyp = 16;
    Modell.NurVPhase = true;
    int f = 0;
    CalcEOSKonstanten(16, f);
    EXPECT_EQ(CalcCurve(test::Anfrage(150, 0, 2000, -1e5f, 1e5f), 300, 1000, 0.5).Punkte[0].x, 0);
}

// A vapour-only model gets no jump and no coexisting states over v.
TEST_F(KalorischeIsotherme, AVapourOnlyModelHasNoJump) {
    Modell.EOSTyp = 16;
    Modell.NurVPhase = true;
    int f = 0;
    CalcEOSKonstanten(16, f);
    const auto pt = Punkte(CalcCurve(test::Anfrage(157, 0.5f, 10.5f, -1e5f, 1e5f), 380, 1000, 0.5));
    // Every half step from 0.5 to 10.5, nothing inserted.
    EXPECT_EQ(pt.size(), 801u);
    for (size_t i = 1; i < pt.size(); ++i) EXPECT_NEAR(pt[i].x - pt[i - 1].x, 10.0 / 800, 1e-5);
}

// The report's case: n-butane, Peng-Robinson, specific units, 361.35 K, over
// the default volume range of 500 points ran out of points ("overflow").
TEST_F(KalorischeIsotherme, TheSCourseOverVolumeInSpecificUnitsEnds) {
    Option.KurvenPunktZahl = 500;
    test::Einheiten(1);
    Kurven.SKurveModus = true;
    platform::ScriptedServices dienste;
    const float vMax = 2.0f / AktStoff.Molmasse;
    const KurvenErgebnis e = CalcCurve(test::Anfrage(157, 0, vMax, -1e5f, 1e5f), 361.35, 1000, 0.5);
    EXPECT_EQ(e.Status, KurveNormal) << e.Meldung;
    EXPECT_GT(Punkte(e).size(), 10u);
    EXPECT_TRUE(dienste.msg.shown.empty());
}

class SKurveIsotherme : public ::testing::Test {
protected:
    void SetUp() override {
        vdw = test::VanDerWaalsStoff();
        test::KonstantesIdealgasCp(cp);
        Kurven.SKurveModus = true;
    }
    double u(double T, double v) const { return cp * (T - 298.15f) - R * T - vdw.a / v; }
    double h(double T, double v) const { return u(T, v) + vdw.p(T, v) * v; }
    test::VanDerWaals vdw;
    const float cp = static_cast<float>(4 * R);
};

// Over p: from the saturated liquid through the loop in 30000 volume steps,
// a point where the pressure moved by 1.5 x steps, closed by the saturated
// vapour; the functions of ln p leave out pressures below 0.1 kPa.
TEST_F(SKurveIsotherme, OverPressureThePointsFollowThePressureOfTheLoop) {
    const double T = 0.8 * test::VdwTc;
    const Saettigung s = BeiTemperatur(T);
    Option.KurvenPunktZahl = 200;
    const float xmin = -3000, xmax = 3000;
    const double dX = (xmax - xmin) / 200.0;
    const KurvenErgebnis e = CalcCurve(test::Anfrage(150, xmin, xmax, -1e5f, 1e5f), T, 1000, 0.5);
    const auto pt = Punkte(e);
    ASSERT_GT(pt.size(), 3u);
    EXPECT_EQ(e.Punkte[0].z1, ZusatzTemperatur);
    EXPECT_FLOAT_EQ(pt.front().x, static_cast<float>(s.p));
    EXPECT_NEAR(pt.front().y, h(T, s.vL), 1e-5 * std::fabs(h(T, s.vL)));
    EXPECT_FLOAT_EQ(pt.back().x, static_cast<float>(s.p));
    EXPECT_NEAR(pt.back().y, h(T, s.vV), 1e-5 * std::fabs(h(T, s.vV)));
    // Every point is a state of the volume grid: its pressure and its h.
    std::vector<double> grid(30001);
    for (int i = 0; i <= 30000; ++i) grid[i] = s.vL + i * (s.vV - s.vL) / 30000;
    bool negativ = false;
    for (size_t i = 0; i < pt.size(); ++i) {
        const bool gefunden = std::any_of(grid.begin(), grid.end(), [&](double v) {
            const double p = vdw.p(T, v);
            return std::fabs(p - pt[i].x) <= 1e-5 * std::fabs(p) + 1e-3 && Nahe(pt[i].y, h(T, v));
        });
        EXPECT_TRUE(gefunden) << i << " " << pt[i].x;
        negativ = negativ || pt[i].x < 0;
        if (i > 0 && i + 1 < pt.size()) {
            EXPECT_GE(std::fabs(pt[i].x - pt[i - 1].x), 1.5 * dX - 1e-3) << i;
        }
    }
    EXPECT_TRUE(negativ);  // the loop reaches negative pressures at 0.8 Tc

    const auto mitLn = Punkte(CalcCurve(test::Anfrage(151, xmin, xmax, -1e5f, 1e5f), T, 1000, 0.5));
    ASSERT_GT(mitLn.size(), 3u);
    for (const auto& q : mitLn) EXPECT_GE(q.x, 0.1f);
}

// Over v: volume steps of half an x step, a point where the pressure moved by
// a full x step, closed by the saturated vapour; s, a and eU leave out p <= 0.
TEST_F(SKurveIsotherme, OverVolumeHalfStepsOfVolume) {
    const double T = 0.8 * test::VdwTc;
    const Saettigung s = BeiTemperatur(T);
    Option.KurvenPunktZahl = 400;
    const double h2 = 2.0 / 400 / 2;
    const KurvenErgebnis e = CalcCurve(test::Anfrage(157, 0, 2, -1e5f, 1e5f), T, 1000, 0.5);
    const auto pt = Punkte(e);
    ASSERT_GT(pt.size(), 3u);
    EXPECT_EQ(e.Punkte[0].z2, ZusatzTemperatur);
    EXPECT_FLOAT_EQ(pt.front().x, static_cast<float>(s.vL));
    for (size_t i = 0; i < pt.size(); ++i) {
        const double v = pt[i].x;
        EXPECT_NEAR(pt[i].y, u(T, v), 1e-5 * std::fabs(u(T, v)) + 1e-3) << i;
        EXPECT_NEAR(pt[i].z1, vdw.p(T, v), 1e-4 * std::fabs(pt[i].z1) + 1e-2) << i;
        EXPECT_EQ(pt[i].z2, static_cast<float>(T));
        // On the grid of half steps from v(L).
        const double k = (v - s.vL) / h2;
        if (i + 1 < pt.size()) {
            EXPECT_NEAR(k, std::round(k), 1e-3) << i;
        }
        if (i > 0 && i + 1 < pt.size()) {
            EXPECT_GE(std::fabs(pt[i].z1 - pt[i - 1].z1), 2 * h2 - 1e-4) << i;
        }
    }
    EXPECT_FLOAT_EQ(pt.back().x, static_cast<float>(s.vV));
    EXPECT_FLOAT_EQ(pt.back().z1, static_cast<float>(s.p));

    const auto entropie = Punkte(CalcCurve(test::Anfrage(158, 0, 2, -1e5f, 1e5f), T, 1000, 0.5));
    ASSERT_GT(entropie.size(), 3u);
    EXPECT_TRUE(std::any_of(pt.begin(), pt.end(), [](auto& q) { return q.z1 <= 0; }));
    for (const auto& q : entropie) EXPECT_GT(q.z1, 0);
}

// Beyond the window's right edge only its first step is drawn, then the
// saturated vapour: at 0.4 Tc v(V) lies 35 window widths away, at 0.12 Tc
// (far below any triple point) so far that stepping there would not end.
TEST_F(SKurveIsotherme, OverVolumeEndsOneStepBeyondTheWindow) {
    Option.KurvenPunktZahl = 400;
    for (double Tr : {0.4, 0.12}) {
        const double T = Tr * test::VdwTc;
        const Saettigung s = BeiTemperatur(T);
        ASSERT_GT(s.vV, 70) << Tr;
        const KurvenErgebnis e = CalcCurve(test::Anfrage(157, 0, 2, -1e5f, 1e5f), T, 1000, 0.5);
        ASSERT_EQ(e.Status, KurveNormal) << Tr;
        const auto pt = Punkte(e);
        ASSERT_GT(pt.size(), 10u) << Tr;
        EXPECT_EQ(std::count_if(pt.begin(), pt.end(), [](auto& q) { return q.x > 2; }), 2) << Tr;
        EXPECT_LE(pt[pt.size() - 2].x, 2 + 2.0 / 400 / 2 + 1e-6) << Tr;
        EXPECT_FLOAT_EQ(pt.back().x, static_cast<float>(s.vV)) << Tr;
        EXPECT_FLOAT_EQ(pt.back().z1, static_cast<float>(s.p)) << Tr;
    }
}

// Far below the triple point (propane, Berthelot, 59.87 K) p(LV) rounds to 0
// as a 32-bit float: the saturated vapour that closes the S-course over p is
// no point there, rather than one at p = 0.
TEST(SKurveIsothermeBeispielstoff, NoClosingPointAtAPressureOfZero) {
    platform::ScriptedServices dienste;
    ASSERT_TRUE(test::BeispielStoff("Propan"));
    test::WaehleModell(3);
    Option.KurveNurUeberTripel = false;
    Option.KurvenPunktZahl = 48;
    Kurven.SKurveModus = true;
    for (int code : {148, 151, 152}) {
        const KurvenErgebnis e = CalcCurve(test::Anfrage(code, 0, 6000, -1e5f, 1e5f), 59.8675, 1000, 0.5);
        EXPECT_EQ(e.Status, KurveNormal) << code;
        // The loop's pressures lie below 0.1 kPa: the list may hold no point at all.
        for (int i = 1; i <= static_cast<int>(e.Punkte[0].x); ++i) EXPECT_GT(e.Punkte[i].x, 0) << code;
    }
}

// In specific units the half x step is a specific volume: the course steps
// the molar volume by it divided by the volume factor, over the grid of the
// molar display.
TEST_F(SKurveIsotherme, OverVolumeInSpecificUnitsTheSameVolumeGrid) {
    const double T = 0.8 * test::VdwTc;
    const Saettigung s = BeiTemperatur(T);
    Option.KurvenPunktZahl = 400;
    test::Einheiten(1);
    const double VF = 1.0 / test::VdwM;
    const double h2 = 2.0 / 400 / 2;  // m^3/kmol
    const KurvenErgebnis e = CalcCurve(test::Anfrage(157, 0, static_cast<float>(2 * VF), -1e5f, 1e5f), T, 1000, 0.5);
    ASSERT_EQ(e.Status, KurveNormal) << e.Meldung;
    const auto pt = Punkte(e);
    ASSERT_GT(pt.size(), 3u);
    EXPECT_LT(pt.size(), (s.vV - s.vL) / h2 + 2);
    EXPECT_FLOAT_EQ(pt.front().x, static_cast<float>(s.vL * VF));
    for (size_t i = 0; i + 1 < pt.size(); ++i) {
        const double k = (pt[i].x / VF - s.vL) / h2;
        EXPECT_NEAR(k, std::round(k), 2e-3) << i;
    }
    EXPECT_FLOAT_EQ(pt.back().x, static_cast<float>(s.vV * VF));
}

class KalorischeIsochore : public ::testing::Test {
protected:
    void SetUp() override {
        test::ButanPengRobinson();
        Option.KurvenPunktZahl = 400;
    }
};

// From above Tc down: on the vapour side the curve stops at the first step
// whose volume is not above v(V), without its point, and keeps T + 0.3 dX as
// where it met the coexistence curve, on the liquid side at the first one not
// below v(L), keeping T; an isochore above Tc keeps the values of the curve
// before.
TEST_F(KalorischeIsochore, StopsWhereItEntersTheTwoPhaseRegion) {
    const double vc = Eos.vkritCalc;
    struct Fall {
        const char* name;
        double v;
        float xmin, xmax;
        bool trifft;
        double plus;  // of dX
    } faelle[] = {
        {"vapour side", 0.5, 250, 450, true, 0.3},
        {"liquid side", 0.8 * vc, 250, 450, true, 0},
        {"only above Tc", 0.5, 430, 480, false, 0},
    };
    for (const auto& f : faelle) {
        Kurven.TKoexIsochore = 7;
        Kurven.pKoexIsochore = 8;
        const double dX = (f.xmax - f.xmin) / 400.0;
        const KurvenErgebnis e = CalcCurve(test::Anfrage(183, f.xmin, f.xmax, -1e5f, 1e5f), 300, 1000, f.v);
        const auto pt = Punkte(e);
        ASSERT_GT(pt.size(), 2u) << f.name;
        EXPECT_LE(pt.size(), 401u) << f.name;
        EXPECT_EQ(e.Punkte[0].z1, ZusatzDruck) << f.name;
        EXPECT_EQ(pt.front().x, f.xmax) << f.name;
        for (size_t i = 0; i < pt.size(); i += 17) {
            const double T = pt[i].x;
            EXPECT_TRUE(Nahe(pt[i].y, ZustandBei(T, pt[i].z1, f.v, 0).u)) << f.name << " " << T;
        }
        if (!f.trifft) {
            EXPECT_EQ(pt.back().x, f.xmin) << f.name;
            EXPECT_EQ(Kurven.TKoexIsochore, 7) << f.name;
            EXPECT_EQ(Kurven.pKoexIsochore, 8) << f.name;
            continue;
        }
        // The last point lies outside the two-phase region, the next step,
        // where it stopped, inside; that step has no point (its stable state is wet).
        const double TDavor = pt.back().x, T = TDavor - dX;
        const Saettigung jetzt = BeiTemperatur(T), davor = BeiTemperatur(std::min(TDavor, test::ButanTc - 1e-3));
        if (f.v > vc) {
            EXPECT_LE(f.v, jetzt.vV) << f.name;
            EXPECT_TRUE(TDavor >= test::ButanTc || f.v > davor.vV) << f.name;
        } else {
            EXPECT_GE(f.v, jetzt.vL) << f.name;
            EXPECT_TRUE(TDavor >= test::ButanTc || f.v < davor.vL) << f.name;
        }
        EXPECT_NEAR(Kurven.TKoexIsochore, T + f.plus * dX, 1e-4) << f.name;
        int fehler = 0;
        EXPECT_NEAR(Kurven.pKoexIsochore, p_EOS(T, f.v, fehler), 1e-3 * std::fabs(Kurven.pKoexIsochore)) << f.name;

        // The tie line of the isochore runs at that state.
        Diagramm2DAnfrage a = test::Anfrage(183, f.xmin, f.xmax, -1e5f, 1e5f);
        a.KurvenArt = 3;
        Vorgabe.Vorgabev = static_cast<float>(f.v);
        Kurven.KonnodeModus = true;
        const KurvenErgebnis linie = CalcCurve(a, 300, 1000, f.v);
        Kurven.KonnodeModus = false;
        EXPECT_EQ(linie.Status, KurveNormal) << f.name;
        EXPECT_EQ(linie.Punkte[1].z1, static_cast<float>(Kurven.pKoexIsochore)) << f.name;
        EXPECT_FLOAT_EQ(linie.Punkte[1].x, static_cast<float>(Kurven.TKoexIsochore)) << f.name;
    }
}

// Per R T every point uses its own temperature; the S-curve mode gives an
// empty isochore; a vapour-only model runs from xmax to xmin without a stop.
TEST_F(KalorischeIsochore, EnergyBasisSCurveModeAndVapourOnlyModels) {
    const auto molar = Punkte(CalcCurve(test::Anfrage(180, 250, 450, -1e5f, 1e5f), 300, 1000, 0.5));
    Einheit.EnergieBasis = 2;
    const auto proRT = Punkte(CalcCurve(test::Anfrage(180, 250, 450, -1e5f, 1e5f), 300, 1000, 0.5));
    ASSERT_EQ(molar.size(), proRT.size());
    for (size_t i = 0; i < molar.size(); ++i)
        EXPECT_NEAR(proRT[i].y * R * molar[i].x, molar[i].y, 1e-5 * std::fabs(molar[i].y) + 1e-3);
    Einheit.EnergieBasis = 0;

    Kurven.SKurveModus = true;
    const KurvenErgebnis s = CalcCurve(test::Anfrage(183, 250, 450, -1e5f, 1e5f), 300, 1000, 0.5);
    EXPECT_EQ(s.Punkte[0], (XYPunkt{0, 0, ZusatzDruck, 0}));
    EXPECT_TRUE(s.AlleAusserhalb);
    Kurven.SKurveModus = false;

    Modell.EOSTyp = 16;
    Modell.NurVPhase = true;
    int f = 0;
    CalcEOSKonstanten(16, f);
    Option.PartialKurve = true;
    Kurven.TKoexIsochore = 7;
    const auto v = Punkte(CalcCurve(test::Anfrage(183, 250, 450, -1e5f, 1e5f), 300, 1000, 5.0));
    EXPECT_EQ(v.size(), 401u);
    EXPECT_EQ(v.front().x, 450);
    EXPECT_EQ(v.back().x, 250);
    EXPECT_EQ(Kurven.TKoexIsochore, 7);
}

}  // namespace
}  // namespace qirv
