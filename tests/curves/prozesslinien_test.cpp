// Process lines in an open diagram: the mapping of a state into the diagram,
// the straight line, and the isotherm, isobar and isochore over the dialog's
// range, on Peng-Robinson n-butane.
#include "curves/engine/prozesslinien.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "butan_fixture.h"
#include "core/eos.h"
#include "session/sitzung.h"
#include "core/state.h"
#include "curves/engine/calccurve.h"
#include "session/programm.h"
#include "platform/scripted.h"

namespace qirv {
namespace {

using test::Punkte;

// Every number different, so that a wrong column shows.
ProzessZustand Probezustand() {
    ProzessZustand z;
    z.T = 13;
    z.p = 17;
    z.v = 19;
    z.rho = 23;
    z.f.h = 29;
    z.f.u = 31;
    z.f.s = 37;
    z.f.g = 41;
    z.f.a = 43;
    z.f.cp = 47;
    z.f.cv = 53;
    z.f.eH = 59;
    z.f.eU = 61;
    return z;
}

struct Abbildungsfall {
    std::vector<int> codes;
    double x, y;
    int art;
};

// Factors T 2, p 3, v 5, energy 7, Tu 11; state above. The rows the mapping
// had no entry for (12, 14, 148, 149, 180) follow their neighbours.
TEST(ProzessPunktXY, MapsTheStateToTheAxesOfTheOpenDiagram) {
    Bezug.Tu = 11;
    Diagramm2DAnfrage anfrage;
    KurvenErgebnis erg;
    KurvenKontext k(anfrage, erg, 300, 100, 1);
    k.TFaktor = 2;
    k.pFaktor = 3;
    k.VolFaktor = 5;
    k.EnergieFaktor = 7;
    const ProzessZustand z = Probezustand();
    const double T = 26, p = 51, v = 95, rho = 23;
    const Abbildungsfall faelle[] = {
        {{1, 6}, v, p, -1},
        {{2, 106}, p, p * v, -1},
        {{3, 7}, v, T, -2},
        {{4, 12}, rho, T, -2},
        {{5, 9}, T, p, -3},
        {{8}, T, rho, -2},
        {{26, 27}, p, rho, -1},
        {{14, 183}, T, 31 * 7, -2},
        {{15, 90}, T, 29 * 7, -2},
        {{16, 91, 184}, T, 37 * 7, -2},
        {{17, 93}, T, 41 * 7, -2},
        {{18, 94, 180}, T, 59 * 7, -2},
        {{19, 92}, T, 47 * 7, -2},
        {{20, 181}, T, 61 * 7, -2},
        {{25, 182}, T, 43 * 7, -2},
        {{185}, T, 53 * 7, -2},
        {{148}, p, 43 * 7, -1},
        {{149}, p, 31 * 7, -1},
        {{150}, p, 29 * 7, -1},
        {{151}, p, 37 * 7, -1},
        {{152}, p, 41 * 7, -1},
        {{153}, p, 59 * 7, -1},
        {{154}, p, 47 * 7, -1},
        {{155}, p, 61 * 7, -1},
        {{156}, v, 43 * 7, -2},
        {{157}, v, 31 * 7, -2},
        {{158}, v, 37 * 7, -2},
        {{159}, v, 53 * 7, -2},
        {{160}, v, 61 * 7, -2},
    };
    auto pruefe = [&](int code, const Abbildungsfall& f, int art) {
        Diagramm.ProzLin.DiagrammTyp = code;
        double x = -1, y = -1;
        int a = 99;
        ASSERT_TRUE(ProzessPunktXY(k, z, x, y, a)) << code;
        EXPECT_DOUBLE_EQ(x, f.x) << code;
        EXPECT_DOUBLE_EQ(y, f.y) << code;
        EXPECT_EQ(a, art) << code << " curve kind " << anfrage.KurvenArt;
    };
    for (const auto& f : faelle)
        for (int code : f.codes) pruefe(code, f, f.art);

    // Energy over energy: the kind follows the section's curve kind, and
    // another kind leaves it as it was.
    const Abbildungsfall energie[] = {
        {{21, 22}, 29 * 7, 59 * 7, 0}, {{24, 107}, 37 * 7, 29 * 7, 0}, {{23, 109}, 37 * 11 * 7, 59 * 7, 0}};
    for (const auto& f : energie) {
        for (int code : f.codes) {
            for (auto [kurvenArt, art] : {std::pair{1, -1}, {2, -2}, {3, 99}}) {
                anfrage.KurvenArt = kurvenArt;
                pruefe(code, f, art);
            }
        }
    }

    // A diagram without a row leaves x and y; inside the liquid-vapour region
    // every point has the kind -4.
    for (bool hetero : {false, true}) {
        Diagramm.ProzLin.Hetero = hetero;
        for (int code : {10, 13, 30, 105, 300, 0}) {
            Diagramm.ProzLin.DiagrammTyp = code;
            double x = -1, y = -2;
            int art = 99;
            EXPECT_FALSE(ProzessPunktXY(k, z, x, y, art)) << code;
            EXPECT_EQ(x, -1);
            EXPECT_EQ(y, -2);
            EXPECT_EQ(art, hetero ? -4 : 99) << code;
        }
        Diagramm.ProzLin.DiagrammTyp = 5;
        double x = 0, y = 0;
        int art = 0;
        ASSERT_TRUE(ProzessPunktXY(k, z, x, y, art));
        EXPECT_EQ(art, hetero ? -4 : -3);
    }
}

class Prozesslinien : public ::testing::Test {
protected:
    void SetUp() override {
        test::ButanPengRobinson();
        Option.KurvenPunktZahl = 500;
        Diagramm.ProzLin.Ergebnis = {-1, -1};
    }
    // A line of process code `code` in the open diagram `diagramm` (window -1e6 .. 1e6).
    static KurvenErgebnis Linie(int code, int diagramm, double T = 450, double p = 5000) {
        Diagramm.ProzLin.DiagrammTyp = diagramm;
        return CalcCurve(test::Anfrage(code, -1e6f, 1e6f, -1e6f, 1e6f), T, p, 0.5);
    }
};

// 51 points from (x1, y1) to exactly (x2, y2), stepped evenly along the longer
// extent (x when both are equal), in either direction; no state, no result.
TEST_F(Prozesslinien, AStraightLineHas51PointsFromEndToEnd) {
    struct Fall {
        float x1, y1, x2, y2;
        bool entlangY;
    } faelle[] = {
        {0.1f, 200, 0.7f, 200.3f, false},  {0.7f, 300, 0.1f, 250, false}, {1, 1, 2, 2, false},
        {5, 3, 3, 5, false},               {0.2f, 100, 0.3f, 2900, true}, {0.3f, 2900, 0.25f, 100, true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::to_string(f.x1) + " " + std::to_string(f.y1) + " to " + std::to_string(f.x2) + " " +
                     std::to_string(f.y2));
        Diagramm.ProzLin.Linie = {f.x1, f.y1, f.x2, f.y2};
        const KurvenErgebnis e = Linie(201, 1);
        EXPECT_EQ(e.Status, KurveNormal);
        EXPECT_EQ(e.Punkte[0].z1, 0);
        const auto q = Punkte(e);
        ASSERT_EQ(q.size(), 51u);
        EXPECT_EQ(q.front().x, f.x1);
        EXPECT_EQ(q.front().y, f.y1);
        EXPECT_EQ(q.back().x, f.x2);
        EXPECT_EQ(q.back().y, f.y2);
        const double schritt = f.entlangY ? (f.y2 - f.y1) / 50.0 : (f.x2 - f.x1) / 50.0;
        for (size_t i = 0; i < q.size(); ++i) {
            const double a = f.entlangY ? q[i].y : q[i].x;
            const double b = f.entlangY ? q[i].x : q[i].y;
            const double a1 = f.entlangY ? f.y1 : f.x1, b1 = f.entlangY ? f.x1 : f.y1;
            const double a2 = f.entlangY ? f.y2 : f.x2, b2 = f.entlangY ? f.x2 : f.y2;
            ASSERT_NEAR(a, a1 + static_cast<double>(i) * schritt, 1e-6 * std::fabs(a2) + 1e-6) << i;
            ASSERT_NEAR(b, b1 + (b2 - b1) / (a2 - a1) * (a - a1), 1e-6 * std::fabs(b2) + 1e-6) << i;
            ASSERT_EQ(q[i].z1, 0);
        }
        EXPECT_FALSE(e.AlleAusserhalb);
    }
    EXPECT_EQ(Diagramm.ProzLin.Ergebnis, (std::array<float, 2>{-1, -1}));

    // Two equal points: no step, no line.
    Diagramm.ProzLin.Linie = {0.3f, 500, 0.3f, 500};
    EXPECT_EQ(Linie(201, 1).Punkte[0].x, 0);

    // A line outside the window leaves the out-of-window flag.
    Diagramm.ProzLin.Linie = {1, 1, 2, 2};
    Diagramm.ProzLin.DiagrammTyp = 1;
    const KurvenErgebnis aussen = CalcCurve(test::Anfrage(201, 10, 20, 10, 20), 450, 5000, 0.5);
    EXPECT_EQ(Punkte(aussen).size(), 51u);
    EXPECT_TRUE(aussen.AlleAusserhalb);
}

// A straight line whose two points are equal has no step: the engine returns
// no points and a normal status, without the calculation-fault box.
TEST_F(Prozesslinien, TwoEqualPointsGiveNoLineAndNoFault) {
    for (const std::array<float, 4>& linie : {std::array<float, 4>{0.3f, 500, 0.3f, 500}, {5, 5, 5, 5}}) {
        SCOPED_TRACE(linie[0]);
        platform::ScriptedServices svc;
        Diagramm.ProzLin.Linie = linie;
        const KurvenErgebnis e = Linie(201, 1);
        EXPECT_EQ(e.Status, KurveNormal);
        EXPECT_EQ(e.Meldung, "");
        EXPECT_TRUE(svc.msg.shown.empty());
        EXPECT_EQ(e.Punkte.at(0).x, 0) << "no points";
        EXPECT_EQ(Diagramm.ProzLin.Ergebnis, (std::array<float, 2>{-1, -1}));
    }
}

// A range yields KurvenPunktZahl + 1 values from Von to exactly Bis, in either
// direction; the result is the last state. Above Tc and pc every step has a
// state. The stepped value: p in z1 of a T-v diagram (isotherm), T in x of a
// p-v diagram's z1 (isobar), T in x or p in y of a p-T diagram (isochore, v in z1).
TEST_F(Prozesslinien, ARangeRunsFromVonToExactlyBis) {
    struct Fall {
        int code, diagramm, bereich;
        double von, bis;
        int punkteZahl;
    } faelle[] = {
        {202, 3, 0, 100, 6000, 500},  {202, 3, 0, 6000, 100, 333}, {204, 1, 1, 300, 520, 500},
        {204, 1, 1, 520, 300, 777},   {206, 5, 1, 440, 520, 500},  {206, 5, 1, 520, 440, 50},
        {206, 5, 0, 4000, 9000, 500}, {206, 5, 0, 9000, 4000, 333},
    };
    Diagramm.ProzLin.T1 = 450;
    Diagramm.ProzLin.p1 = 4000;
    const double vStart = test::StabilePhasen(450, 4000).vV;
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::to_string(f.code) + " from " + std::to_string(f.von) + " to " + std::to_string(f.bis) +
                     " in " + std::to_string(f.punkteZahl));
        Option.KurvenPunktZahl = f.punkteZahl;
        Diagramm.ProzLin.Von = f.von;
        Diagramm.ProzLin.Bis = f.bis;
        Diagramm.ProzLin.Bereich = f.bereich;
        const KurvenErgebnis e = Linie(f.code, f.diagramm);
        EXPECT_EQ(e.Status, KurveNormal);
        const auto q = Punkte(e);
        ASSERT_EQ(q.size(), static_cast<size_t>(f.punkteZahl) + 1);
        auto gestuft = [&](const XYPunkt& r) {
            if (f.code == 202) return r.z1;
            if (f.code == 204) return r.z1;
            return f.bereich == 1 ? r.x : r.y;
        };
        EXPECT_EQ(gestuft(q.front()), static_cast<float>(f.von));
        EXPECT_EQ(gestuft(q.back()), static_cast<float>(f.bis));
        const double schritt = (f.bis - f.von) / f.punkteZahl;
        for (size_t i = 0; i < q.size(); ++i)
            ASSERT_NEAR(gestuft(q[i]), f.von + static_cast<double>(i) * schritt, 1e-6 * std::max(f.von, f.bis)) << i;
        const float T = f.code == 202 ? 450 : f.code == 204 ? q.back().z1 : q.back().x;
        const float p = f.code == 202 ? q.back().z1 : f.code == 204 ? 5000 : q.back().y;
        EXPECT_EQ(Diagramm.ProzLin.Ergebnis, (std::array<float, 2>{T, p}));
        if (f.code == 206) {
            // The volume of the start state, p of the equation of state at it.
            EXPECT_EQ(e.Punkte[0].z1, ZusatzVolumen);
            for (const XYPunkt& r : q) {
                ASSERT_FLOAT_EQ(r.z1, static_cast<float>(vStart));
                int fehler = 0;
                ASSERT_NEAR(r.y, p_EOS(r.x, vStart, fehler), 2e-6 * r.y);
            }
        }
    }

    // Von = Bis has no step: no points, and the result stays.
    Diagramm.ProzLin.Ergebnis = {-1, -1};
    for (int code : {202, 204, 206}) {
        Diagramm.ProzLin.Von = Diagramm.ProzLin.Bis = 470;
        EXPECT_EQ(Linie(code, 1).Punkte[0].x, 0) << code;
    }
    EXPECT_EQ(Diagramm.ProzLin.Ergebnis, (std::array<float, 2>{-1, -1}));
}

// A range in T starts at the triple point where curves are drawn only above
// it (the ideal gas is not held to it); a point without a physical state, a
// pressure at or below 0, is left out. Lines over T in a p-T diagram: x is T,
// on the steps of the range from the triple point.
TEST_F(Prozesslinien, ARangeStartsAtTheTriplePointAndNoPointLacksAState) {
    const float butanTtr = AktStoff.Ttripel;
    struct Fall {
        int code, typ;
        bool hetero;
        int phase;
        double von, bis, T1, p1, faktor;  // faktor: the family's step per range and point
        float Ttr;
    } faelle[] = {
        {204, 2, false, 1, 1, 520, 450, 4000, 1, butanTtr},     // isobar
        {206, 3, false, 1, 1, 520, 450, 4000, 1, butanTtr},     // vapour isochore: p < 0 far above the triple point
        {206, 3, false, 0, 520, 1, 300, 4000, 1, butanTtr},     // liquid isochore, downwards
        {211, 3, true, 1, 1, 400, 400, 1000, 1.5, butanTtr},    // heterogeneous isochore
        // A supercritical isentrope, with a triple point it meets before the coexistence curve.
        {210, 4, false, 1, 520, 1, 500, 1000, 0.4, 450},
    };
    Diagramm.ProzLin.Bereich = 1;
    for (bool nurUeberTripel : {true, false}) {
        Option.KurveNurUeberTripel = nurUeberTripel;
        for (const Fall& f : faelle) {
            SCOPED_TRACE(std::to_string(f.code) + (nurUeberTripel ? " above the triple point" : " anywhere") +
                         " from " + std::to_string(f.von));
            Diagramm.ProzLin.Typ = static_cast<uint8_t>(f.typ);
            Diagramm.ProzLin.Hetero = f.hetero;
            Diagramm.ProzLin.Phase = static_cast<uint8_t>(f.phase);
            Diagramm.ProzLin.T1 = f.T1;
            Diagramm.ProzLin.p1 = f.p1;
            Diagramm.ProzLin.Von = f.von;
            Diagramm.ProzLin.Bis = f.bis;
            AktStoff.Ttripel = f.Ttr;
            const auto q = Punkte(Linie(f.code, 5));
            ASSERT_GT(q.size(), 10u);
            const double unten = nurUeberTripel ? f.Ttr : std::min(f.von, f.bis);
            const double schritt = f.faktor * (std::max(f.von, f.bis) - unten) / 500;
            for (const XYPunkt& r : q) {
                ASSERT_GT(r.y, 0) << "T " << r.x;
                ASSERT_GE(r.x, unten - 1e-4);
                const double stufen = (r.x - unten) / schritt;
                ASSERT_NEAR(stufen, std::round(stufen), 2e-3) << "T " << r.x;
            }
        }
    }
    // A range wholly below the triple point draws nothing.
    AktStoff.Ttripel = butanTtr;
    Option.KurveNurUeberTripel = true;
    Diagramm.ProzLin.Typ = 3;
    Diagramm.ProzLin.Hetero = false;
    Diagramm.ProzLin.T1 = 450;
    Diagramm.ProzLin.p1 = 4000;
    Diagramm.ProzLin.Von = 10;
    Diagramm.ProzLin.Bis = 100;
    EXPECT_EQ(Linie(206, 5).Punkte[0].x, 0);
}

// Below Tc the isotherm crosses the three-root region: the vapour (Phase 1)
// follows the largest root from the low pressures up to where that root ends,
// the liquid (Phase 0) the smallest root from where it begins. A step with
// only the other phase makes no point and leaves the result.
TEST_F(Prozesslinien, AnIsothermBelowTcFollowsTheRootOfItsPhase) {
    const double T = 410;
    const double pLV = test::Saettigung(T).p;
    Option.KurvenPunktZahl = 300;
    for (int phase : {1, 0}) {
        SCOPED_TRACE(phase == 1 ? "vapour" : "liquid");
        Diagramm.ProzLin.Phase = static_cast<uint8_t>(phase);
        // Towards the pressures where the phase has no root.
        Diagramm.ProzLin.Von = phase == 1 ? 1000 : 3700;
        Diagramm.ProzLin.Bis = phase == 1 ? 3700 : 1000;
        const KurvenErgebnis e = Linie(202, 1, T);
        EXPECT_EQ(e.Punkte[0].z1, ZusatzTemperatur);
        const auto q = Punkte(e);
        ASSERT_GT(q.size(), 20u);
        ASSERT_LT(q.size(), 301u);
        const double schritt = (Diagramm.ProzLin.Bis - Diagramm.ProzLin.Von) / 300;
        for (size_t i = 0; i < q.size(); ++i) {
            const double p = Diagramm.ProzLin.Von + static_cast<double>(i) * schritt;
            ASSERT_NEAR(q[i].y, p, 1e-3) << "the points come from the first steps, without gaps";
            int n = 0, fehler = 0;
            CalcEOSParameter(T);
            SolveCubicEOS(T, p, n, fehler);
            const double v = n == 3 ? Eos.vLoesung[phase == 1 ? 2 : 0] : Eos.vLoesung[0];
            ASSERT_FLOAT_EQ(q[i].x, static_cast<float>(v)) << p;
            ASSERT_EQ(q[i].z1, static_cast<float>(T));
        }
        // The line passes p(LV) into the metastable phase.
        if (phase == 1)
            EXPECT_GT(q.back().y, pLV);
        else
            EXPECT_LT(q.back().y, pLV);
        // The next step had a single root of the other phase.
        const double weiter = q.back().y + schritt;
        const test::Phasenbefund danach = test::StabilePhasen(T, weiter);
        EXPECT_EQ(danach.V, phase == 1 ? false : true);
        EXPECT_EQ(danach.L, phase == 1 ? true : false);
        EXPECT_EQ(Diagramm.ProzLin.Ergebnis, (std::array<float, 2>{static_cast<float>(T), q.back().y}));
    }
}

// Inside the liquid-vapour region an isotherm or isobar has the kind -4 and
// no extra value.
TEST_F(Prozesslinien, AHeterogeneousIsothermOrIsobarCarriesNoExtraValue) {
    Diagramm.ProzLin.Hetero = true;
    for (auto [code, von, bis] : {std::tuple{202, 1000.0, 6000.0}, std::tuple{204, 300.0, 500.0}}) {
        Diagramm.ProzLin.Von = von;
        Diagramm.ProzLin.Bis = bis;
        const KurvenErgebnis e = Linie(code, 1);
        EXPECT_EQ(e.Punkte[0].z1, ZusatzDampfanteil) << code;
        const auto q = Punkte(e);
        ASSERT_EQ(q.size(), 501u) << code;
        for (const XYPunkt& r : q) ASSERT_EQ(r.z1, 0) << code;
    }
}

// With the energy basis per R T the caloric values of an isobar are divided
// by R and each point's own temperature, those of an isotherm by R T of the
// isotherm.
TEST_F(Prozesslinien, PerRTDividesByTheTemperatureOfThePoint) {
    struct Fall {
        int code, diagramm;
        double von, bis;
    } faelle[] = {{204, 16, 300, 520}, {202, 151, 100, 6000}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.code);
        Diagramm.ProzLin.Von = f.von;
        Diagramm.ProzLin.Bis = f.bis;
        Einheit.EnergieBasis = 0;
        const auto molar = Punkte(Linie(f.code, f.diagramm));
        Einheit.EnergieBasis = 2;
        const auto proRT = Punkte(Linie(f.code, f.diagramm));
        ASSERT_EQ(proRT.size(), molar.size());
        ASSERT_EQ(molar.size(), 501u);
        for (size_t i = 0; i < molar.size(); ++i) {
            const double T = f.code == 204 ? molar[i].x : 450;
            ASSERT_EQ(proRT[i].x, molar[i].x);
            ASSERT_NEAR(proRT[i].y, molar[i].y / (R * T), 1e-6 * std::fabs(molar[i].y / (R * T)) + 1e-7) << i;
        }
    }
}

// The end box of a pressure range takes any positive value up to 1E6 kPa. At
// 1E-37 kPa a gas's volume lies beyond any 32-bit value: a line whose points
// leave the 32-bit range ends there with the points it has, without an error
// and with the result of its last point; one that starts beyond it begins
// where its points enter it. The range is the diagram's: p v over p stays
// R T and reaches the end.
TEST_F(Prozesslinien, ALineEndsQuietlyWhereItsPointsLeaveThe32BitRange) {
    platform::ScriptedServices svc;  // would show the error box of a run-time error
    struct Fall {
        int code, typ, diagramm;
        double von, bis, p;  // p: the isobar's
        int punkte;
        float pErstes, pLetztes;
    } faelle[] = {
        {202, 1, 1, 1, 1e-37, 0, 500, 1, 0.002f},       // isotherm, p-v
        {202, 1, 1, 1e-37, 1, 0, 500, 0.002f, 1},       // upwards
        {202, 1, 2, 1, 1e-37, 0, 501, 1, 1e-37f},       // p v over p
        {210, 4, 1, 1000, 1e-37, 0, 625, 1000, 1.6f},   // isentrope from 450 K, 1000 kPa
        {204, 2, 1, 300, 500, 1e-37, 0, 0, 0},          // an isobar at 1E-37 kPa
    };
    Diagramm.ProzLin.T1 = 450;
    Diagramm.ProzLin.p1 = 1000;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(::testing::Message() << f.code << " in " << f.diagramm << " from " << f.von);
        svc.msg.shown.clear();
        Diagramm.ProzLin.Typ = static_cast<uint8_t>(f.typ);
        Diagramm.ProzLin.Bereich = f.code == 204 ? 1 : 0;
        Diagramm.ProzLin.Von = f.von;
        Diagramm.ProzLin.Bis = f.bis;
        Diagramm.ProzLin.Ergebnis = {-1, -1};
        const KurvenErgebnis e = Linie(f.code, f.diagramm, 450, f.code == 204 ? f.p : 5000);
        EXPECT_EQ(e.Status, KurveNormal) << e.Meldung;
        EXPECT_TRUE(svc.msg.shown.empty());
        EXPECT_EQ(e.Punkte[0].x, f.punkte);
        if (e.Punkte[0].x != f.punkte || f.punkte == 0) continue;
        const auto q = Punkte(e);
        for (const XYPunkt& r : q) ASSERT_TRUE(r.x > 0 && r.y > 0 && std::isfinite(r.x) && std::isfinite(r.y));
        // p is y of p over v, x of p v over p.
        auto p = [&](const XYPunkt& r) { return f.diagramm == 1 ? r.y : r.x; };
        EXPECT_FLOAT_EQ(p(q.front()), f.pErstes);
        EXPECT_FLOAT_EQ(p(q.back()), f.pLetztes);
        EXPECT_EQ(Diagramm.ProzLin.Ergebnis, (std::array<float, 2>{q.back().z1, p(q.back())}));
    }
}

}  // namespace
}  // namespace qirv
