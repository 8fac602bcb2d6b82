// Caloric isotherms over v (156-160) and isobars (14-20, 25) in zoomed windows:
// a curve in a narrow window is drawn with no more points than its course
// allows in any window, however far its steps would otherwise start.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "beispielstoffe.h"
#include "core/state.h"
#include "curves/engine/calccurve.h"
#include "curves/engine/kurvenwerte.h"
#include "kurven_fixture.h"
#include "platform/scripted.h"
#include "session/programm.h"

namespace qirv {
namespace {

using test::Punkte;

// The cases users met: a curve in a narrow window ran out of points, drew far
// more than its course needs, or walked its steps from far outside the window
// (water, Berthelot, code 160 in a window 2e-7 wide: most of a minute). The
// S-course over v keeps to the window: its first step at or before the left
// edge, its last one step beyond the right edge, then the saturated vapour.
TEST(ZoomKalorik, NarrowWindowsOfTheReportDrawWithinTheCourse) {
    platform::ScriptedServices dienste;  // a run-time fault's "FEHLER" box
    struct Fall {
        const char* stoff;
        int eos, code;
        bool sKurve;
        double T, p;  // the curve's parameter
        float xmin, xmax;
        int punkte;  // KurvenPunktZahl
        int grenze;  // at most this many points
        bool gezeichnet = true;  // false: no state of the curve lies in the window
    } faelle[] = {
        // Over v the jump over the two-phase region landed left of the window.
        {"Wasser", 4, 156, false, 625, 0, 0.4f, 0.405f, 500, 2 * 500 + 3},
        {"Wasser", 4, 156, false, 625, 0, 0.4f, 0.41f, 500, 2 * 500 + 3},
        {"Wasser", 5, 156, false, 625, 0, 0.4f, 0.41f, 500, 2 * 500 + 3},
        {"Kohlendioxid", 6, 157, false, 300, 0, 20, 20.5f, 500, 2 * 500 + 3},
        // The S-course over v stepped from v(L) up to the window, and beyond it
        // on through negative pressures (no point for a, s and eU there).
        {"Wasser", 4, 157, true, 448, 0, 0.08267f, 0.08269f, 100, 2 * 100 + 3},
        {"Wasser", 3, 160, true, 351.3, 0, 0.3f, 0.3000002f, 500, 2 * 500 + 3, false},
        {"Wasser", 3, 160, true, 351.3, 0, 0.3f, 0.3000018f, 500, 2 * 500 + 3, false},
        // The cp S-course kept every volume step in a narrow T window; the
        // default window holds its whole course.
        {"Wasser", 6, 19, true, 300, 100, 300, 301, 500, 3 * 500 + 15},
        {"Wasser", 6, 19, true, 300, 100, 200, 700, 500, 3 * 500 + 15},
    };
    for (const Fall& f : faelle) {
        std::ostringstream fall;
        fall.precision(9);
        fall << f.stoff << ", EOS " << f.eos << ", code " << f.code << (f.sKurve ? " S-course" : "") << " in "
             << f.xmin << ".." << f.xmax;
        ASSERT_TRUE(test::BeispielStoff(f.stoff)) << fall.str();
        test::WaehleModell(f.eos);
        Option.KurvenPunktZahl = f.punkte;
        Kurven.SKurveModus = f.sKurve;
        const KurvenErgebnis e = CalcCurve(test::Anfrage(f.code, f.xmin, f.xmax, -1e6f, 1e6f), f.T, f.p, 1);
        EXPECT_NE(e.Status, KurveLaufzeitfehler) << fall.str() << ": " << e.Meldung;
        if (e.Status == KurveLaufzeitfehler) continue;
        const auto pt = Punkte(e);
        EXPECT_LE(pt.size(), static_cast<size_t>(f.grenze)) << fall.str();
        EXPECT_EQ(e.AlleAusserhalb, !f.gezeichnet) << fall.str();
        if (!f.sKurve || f.code < 156 || pt.empty()) continue;
        const double h = 1.001 * (static_cast<double>(f.xmax) - f.xmin) / f.punkte / 2;
        const auto jenseits = std::find_if(pt.begin(), pt.end() - 1, [&](const XYPunkt& q) {
            return q.x < f.xmin - h || q.x > f.xmax + h;
        });
        const size_t i = jenseits - pt.begin();
        EXPECT_EQ(i + 1, pt.size()) << fall.str() << ": point " << i + 1 << " of " << pt.size() << " at x "
                                    << jenseits->x;
    }
}

// "Only above the triple point": a caloric isobar whose T(LV) lies below it
// stops at the triple point and shows no coexisting states down there.
TEST(ZoomKalorik, NoCoexistingStatesBelowTheTriplePoint) {
    platform::ScriptedServices dienste;
    ASSERT_TRUE(test::BeispielStoff("Wasser"));
    test::WaehleModell(2);  // van der Waals: T(LV) at 102.08 kPa is about 255 K
    Option.KurvenPunktZahl = 200;
    const float Ttr = AktStoff.Ttripel;
    for (int code : {14, 15, 16, 17, 18, 19, 20, 25}) {
        for (bool nurUeber : {true, false}) {
            Option.KurveNurUeberTripel = nurUeber;
            const KurvenErgebnis e = CalcCurve(test::Anfrage(code, 200, 700, -1e6f, 1e6f), 300, 102.08, 1);
            ASSERT_NE(e.Status, KurveLaufzeitfehler) << code;
            const auto pt = Punkte(e);
            EXPECT_FALSE(pt.empty()) << code;
            const auto unten = std::count_if(pt.begin(), pt.end(), [&](const XYPunkt& q) { return q.x < Ttr; });
            if (nurUeber)
                EXPECT_EQ(unten, 0) << code;
            else
                EXPECT_GT(unten, 2) << code << ": without the option the curve and its jump go on below";
        }
    }
}

}  // namespace
}  // namespace qirv
