// Curves in zoomed windows: the curves that step from the critical point (or
// run on towards 0 K) draw the part that lies in a small window, as a user gets
// it by zooming into Peng-Robinson water at 500 curve points.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "beispielstoffe.h"
#include "core/state.h"
#include "curves/engine/calccurve.h"
#include "kurven_fixture.h"
#include "platform/scripted.h"
#include "session/kurvendienste.h"
#include "session/programm.h"

namespace qirv {
namespace {

using test::Punkte;

enum class Achse { X, Y };

TEST(Zoomfenster, CurvesFromTheCriticalPointReachIntoASmallWindow) {
    platform::ScriptedServices dienste;  // a run-time fault's "FEHLER" box
    ASSERT_TRUE(test::BeispielStoff("Wasser"));
    test::WaehleModell(6);
    Option.KurvenPunktZahl = 500;
    const double Tc = AktStoff.Tkrit, pc = AktStoff.pkrit, vc = Eos.vkritCalc, M = AktStoff.Molmasse;
    struct Fall {
        int code;
        float xmin, xmax, ymin, ymax;
        double etaV;
        Achse quer;        // the axis the curve crosses the window along
        bool global;       // the slope needs a vapour-pressure equation
        double xk, yk;     // the critical point in the diagram's axes (x 0: not checked)
        float rand = 0.02f;  // how near the edges the points inside come, of the span
    } faelle[] = {
        {9, 300, 305, 0, 3000, 0, Achse::X, true, Tc, pc},
        {8, 300, 305, 0, 3000, 0, Achse::X, true, Tc, M / vc},
        {7, 0, 0.5f, 300, 305, 0, Achse::Y, true, vc, Tc},
        {7, 0, 2000, 300, 305, 1, Achse::Y, true, vc, Tc},
        {12, 0, 1000, 300, 305, 0, Achse::Y, true, M / vc, Tc},
        {12, 0, 1000, 300, 305, 1, Achse::Y, true, M / vc, Tc},
        {10, 0.0030f, 0.00301f, -10, 10, 0, Achse::X, true, 1 / Tc, std::log(pc)},
        {11, 0.0030f, 0.00301f, -9000, -3000, 0, Achse::X, false, 0, 0},
        // The search for the first state steps 0.05 K below the top edge.
        {6, 0, 50, 100, 101.5f, 0, Achse::Y, true, vc, pc, 0.2f},
        {6, 0, 50, 100, 101.5f, 1, Achse::Y, true, vc, pc, 0.2f},
        {27, 100, 101.5f, 0, 2000, 0, Achse::X, true, pc, Eos.rhokritCalc},
        {106, 100, 101.5f, 0, 10, 0, Achse::X, true, pc, pc * vc},
        {80, 300, 305, 0, 3000, 0, Achse::X, true, Tc, M / vc},
    };
    for (const Fall& f : faelle) {
        const std::string fall = std::to_string(f.code) + " eta " + std::to_string(f.etaV);
        Modell.GlobalKonzept = f.global;
        KurvenAnfrage.EtaV = f.etaV;
        const KurvenErgebnis e = CalcCurve(test::Anfrage(f.code, f.xmin, f.xmax, f.ymin, f.ymax), 300, 1000, 1);
        EXPECT_EQ(e.Status, KurveNormal) << fall << ": " << e.Meldung;
        if (e.Status != KurveNormal) continue;
        EXPECT_FALSE(e.AlleAusserhalb) << fall;
        const auto p = Punkte(e);
        EXPECT_LT(p.size(), 5u * 500) << fall;

        // The points inside reach across the window, from edge to edge.
        float von = 1e30f, bis = -1e30f;
        for (const XYPunkt& q : p) {
            if (!(f.xmin < q.x && q.x < f.xmax && f.ymin < q.y && q.y < f.ymax)) continue;
            const float w = f.quer == Achse::X ? q.x : q.y;
            von = std::min(von, w);
            bis = std::max(bis, w);
        }
        const float lo = f.quer == Achse::X ? f.xmin : f.ymin, hi = f.quer == Achse::X ? f.xmax : f.ymax;
        EXPECT_LT(von - lo, f.rand * (hi - lo)) << fall;
        EXPECT_LT(hi - bis, f.rand * (hi - lo)) << fall;

        if (f.xk != 0) {
            const bool kritisch = std::any_of(p.begin(), p.end(), [&](const XYPunkt& q) {
                return q.x == static_cast<float>(f.xk) && std::fabs(q.y - f.yk) <= 1e-5 * std::fabs(f.yk);
            });
            EXPECT_TRUE(kritisch) << fall << ": the critical point stays";
        }
    }
}

// A curve is out of the window only when no part of it as drawn meets the
// window: a line between two points outside that crosses it counts.
TEST(Zoomfenster, ALineAcrossTheWindowIsNotOutside) {
    platform::ScriptedServices dienste;
    ASSERT_TRUE(test::BeispielStoff("Wasser"));
    test::WaehleModell(6);
    Option.KurvenPunktZahl = 500;
    struct Fall {
        const char* name;
        double T;
        float xmin, xmax, ymin, ymax;
        bool ausserhalb;
    } faelle[] = {
        // Every volume step lies between the saturation volumes: the list holds
        // the two saturation points, left and right of the window, joined by
        // the horizontal line at p(LV) through it.
        {"line through", 647.05, 0.073f, 0.0768f, 21980, 22150, false},
        // The same line below and above the window.
        {"line below", 647.05, 0.073f, 0.0768f, 22100, 22150, true},
        {"line above", 647.05, 0.073f, 0.0768f, 21980, 22000, true},
    };
    for (const Fall& f : faelle) {
        const KurvenErgebnis e = CalcCurve(test::Anfrage(1, f.xmin, f.xmax, f.ymin, f.ymax), f.T, 0, 0);
        EXPECT_EQ(e.Status, KurveNormal) << f.name << ": " << e.Meldung;
        const auto p = Punkte(e);
        ASSERT_EQ(p.size(), 2u) << f.name;
        for (const XYPunkt& q : p) EXPECT_FALSE(f.xmin < q.x && q.x < f.xmax) << f.name;
        EXPECT_EQ(e.AlleAusserhalb, f.ausserhalb) << f.name << " at p " << p[0].y;
    }
}

}  // namespace
}  // namespace qirv
