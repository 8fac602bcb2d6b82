// "nur Teilkurve Gasphase" with the vapour-only models in zoomed windows: the
// gas part of an isotherm over p ends at p(LV), that of an isobar over T at
// T(LV) of the vapour-pressure equation, and where that value lies beyond the
// window the course starts or ends at the window's edge instead of stepping
// there from the saturation value.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "beispielstoffe.h"
#include "core/dampfdruck.h"
#include "core/einheiten.h"
#include "core/numtext.h"
#include "core/state.h"
#include "curves/engine/calccurve.h"
#include "data/datenbank.h"
#include "kurven_fixture.h"
#include "platform/scripted.h"
#include "session/kurvendienste.h"
#include "session/programm.h"

namespace qirv {
namespace {

using test::Punkte;

// The gas-part codes by the loop they share: over p along an isotherm, over T
// along an isobar.
const std::vector<std::vector<int>> GasIsothermen = {
    {2}, {26}, {40, 41, 42, 43}, {148, 149, 150, 151, 152, 153, 154, 155}};
const std::vector<std::vector<int>> GasIsobaren = {{14, 15, 16, 17, 18, 20, 25}, {30, 31, 32, 33}};

bool UeberDruck(int code) { return code == 2 || code == 26 || code >= 40; }

// Water with its virial form of van der Waals, as a user met it: a window far
// inside the gas part drew every step from p(LV) (at 500 K 2635 kPa) or from
// T(LV) (at 100 kPa 372.8 K) down to it, and a narrow one passed the point
// counter ("overflow"). The curve now spans its window from edge to edge in
// its N + 3 points.
TEST(ZoomGasphase, WindowsInsideTheGasPartOfTheReportSpanTheirWindow) {
    platform::ScriptedServices dienste;  // a run-time fault's "FEHLER" box
    ASSERT_TRUE(test::BeispielStoff("Wasser"));
    test::WaehleModell(11);
    Option.PartialKurve = true;
    const int N = 500;
    Option.KurvenPunktZahl = N;
    struct Fall {
        int code;
        double T, p;  // the presets the draw command passes
        float xmin, xmax;
    } faelle[] = {
        {150, 500, 100, 100, 200},   {150, 500, 100, 100, 100.1f}, {2, 400, 100, 100, 100.1f},
        {26, 400, 100, 100, 100.1f}, {41, 500, 100, 100, 100.1f},  {15, 500, 100, 500, 500.1f},
        {31, 500, 100, 500, 500.1f},
    };
    for (const Fall& f : faelle) {
        std::ostringstream fall;
        fall.precision(9);
        fall << "code " << f.code << " at T " << f.T << ", p " << f.p << " in " << f.xmin << ".." << f.xmax;
        SCOPED_TRACE(fall.str());
        const KurvenErgebnis e = CalcCurve(test::Anfrage(f.code, f.xmin, f.xmax, -1e6f, 1e6f), f.T, f.p, 1);
        EXPECT_EQ(e.Status, KurveNormal) << e.Meldung;
        if (e.Status != KurveNormal) continue;
        const auto pt = Punkte(e);
        EXPECT_LE(pt.size(), static_cast<size_t>(N + 3));
        EXPECT_FALSE(e.AlleAusserhalb);
        if (pt.empty()) continue;
        const auto [lo, hi] = std::minmax_element(pt.begin(), pt.end(),
                                                  [](const XYPunkt& a, const XYPunkt& b) { return a.x < b.x; });
        // From edge to edge, give or take a step.
        const double dX = (static_cast<double>(f.xmax) - f.xmin) / N * 1.001;
        EXPECT_NEAR(lo->x, f.xmin, dX);
        EXPECT_NEAR(hi->x, f.xmax, dX);
    }
}

// Where a window lies on the course: it ends at, is centred on or starts at
// its anchor, a multiple of the saturation value.
struct GasLage {
    enum Art { Links, Mitte, Rechts };
    const char* name;
    double anteil;  // of the saturation value
    Art art;
    bool gezeichnet;  // it lies on the gas part
    double Anfang(double anker, double w) const {
        return art == Links ? anker - w : art == Mitte ? anker - w / 2 : anker;
    }
};

// Every sample substance with every vapour-only model the model window offers
// it, "nur Teilkurve Gasphase" on, in windows down to a millionth of the
// saturation value wide: far inside the gas part, just inside it, across the
// saturation value and just beyond it; every loop in each, the codes that share
// it by turns. No curve ends in a run-time error or passes its N + 3 points,
// none has a point beyond the saturation value or more than a step outside its
// window, a window on the gas part is drawn and one beyond it is not.
TEST(ZoomGasphase, EveryVapourOnlyModelDrawsItsGasPartInZoomedWindows) {
    platform::ScriptedServices dienste;  // warnings of the model set-up, a fault's "FEHLER" box
    ASSERT_GT(test::Beispielbank(), 0);
    const int N = 40;
    Option.KurvenPunktZahl = N;
    Option.PartialKurve = true;
    // Of the saturation value, by turns over the pairs and windows.
    const double breiten[] = {1e-2, 1e-4, 1e-6};
    const GasLage isothermenLagen[] = {
        {"far in the gas", 0.3, GasLage::Rechts, true},
        {"gas", 1 - 1e-3, GasLage::Links, true},
        {"across p(LV)", 1, GasLage::Mitte, true},
        {"beyond p(LV)", 1 + 1e-3, GasLage::Rechts, false},
    };
    const GasLage isobarenLagen[] = {
        {"far in the gas", 1.3, GasLage::Links, true},
        {"gas", 1 + 1e-3, GasLage::Rechts, true},
        {"across T(LV)", 1, GasLage::Mitte, true},
        {"beyond T(LV)", 1 - 1e-3, GasLage::Links, false},
    };
    std::map<int, std::string> befunde;  // the first fault of a code
    const int paare = test::JedesPaar(test::NurGasphase, [&](const test::Paar& pr) {
        const int paar = pr.nummer;
        const std::string& paarText = pr.text;
        Einheit.EnergieBasis = paar % 4;
        const float TF = Einheit.TFaktor, pF = Einheit.pFaktor;
        const Stoff& st = AktStoff;
        // The presets: an isotherm and an isobar below the critical point,
        // above the triple point.
        const double T = (paar % 2 ? 0.9 : 0.75) * st.Tkrit;
        const double p = (paar % 2 ? 0.7 : 0.3) * st.pkrit;
        int f = 0;
        const float pLV = static_cast<float>(pLV_Gleichung(T, Modell.pLVTyp, false, f));
        const float TLV = static_cast<float>(TLV_Gleichung(p, Modell.pLVTyp, false));
        if (!(pLV > 0) || !(TLV > st.Ttripel)) {
            befunde.emplace(0, paarText + ": no saturation value, p(LV) " + Str(pLV) + ", T(LV) " + Str(TLV));
            return;
        }

        // One curve; `sattX` the saturation value in display units.
        const auto zeichne = [&](int code, const GasLage& lage, double sattX, double w) {
            if (befunde.count(code)) return;  // a code that failed once costs no more time
            const auto [lo, hi] = test::ZoomFenster(lage.Anfang(lage.anteil * sattX, w), w);
            Diagramm2DAnfrage anfrage = test::Anfrage(code, lo, hi, -1e30f, 1e30f);
            anfrage.KurvenArt = UeberDruck(code) || code >= 148 ? 1 : 2;
            const KurvenErgebnis e = CalcCurve(anfrage, T, p, 1);
            const auto befund = [&, lo = lo, hi = hi](const std::string& text) {
                std::ostringstream was;
                was.precision(9);
                was << paarText << ", code " << code << " at T " << T << ", p " << p << ", " << lage.name
                    << " window " << lo << ".." << hi << " (saturation " << sattX << "): " << text;
                befunde.emplace(code, was.str());
            };
            if (e.Status == KurveLaufzeitfehler)
                return befund("status -1, " + e.Meldung.substr(e.Meldung.find('\n') + 1));
            const int n = e.Punkte.empty() ? 0 : static_cast<int>(e.Punkte[0].x);
            if (n > N + 3) return befund(std::to_string(n) + " points, bound " + std::to_string(N + 3));
            if (e.AlleAusserhalb == lage.gezeichnet)
                return befund(lage.gezeichnet ? "not drawn" : "drawn beyond the gas part");
            // A step, and the rounding of the stored x.
            const double rand = (static_cast<double>(hi) - lo) / N * 1.001 + 2e-7 * std::fabs(hi);
            const bool ueberP = UeberDruck(code) || code >= 148;
            for (int j = 1; j <= n; ++j) {
                const float x = e.Punkte[j].x;
                std::ostringstream wo;
                wo.precision(9);
                wo << "point " << j << " of " << n << " at x " << x;
                if (ueberP ? x > sattX * (1 + 1e-6) : x < sattX * (1 - 1e-6))
                    return befund(wo.str() + " beyond the saturation value");
                if (x < lo - rand || x > hi + rand) return befund(wo.str() + " outside the window");
            }
        };

        const float pLVx = pLV * pF, TLVx = TLV * TF;
        // Each loop in every window, its codes by turns.
        const auto code = [&](const std::vector<int>& schleife, int j) {
            return schleife[static_cast<size_t>(paar + j) % schleife.size()];
        };
        for (int j = 0; j < 4; ++j) {
            const double breite = breiten[(paar + j) % 3];
            for (const auto& schleife : GasIsothermen)
                zeichne(code(schleife, j), isothermenLagen[j], pLVx, breite * pLVx);
            for (const auto& schleife : GasIsobaren)
                zeichne(code(schleife, j), isobarenLagen[j], TLVx, breite * TLVx);
        }
    });
    EXPECT_GT(paare, 100);
    for (const auto& [code, text] : befunde) ADD_FAILURE() << text;
}

}  // namespace
}  // namespace qirv
