// Residual functions along isobars (30-33) and isotherms (40-43) with the jump
// at the liquid-vapour equilibrium, and the Joule-Thomson coefficient (34), on
// Peng-Robinson n-butane.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "beispielstoffe.h"
#include "butan_fixture.h"
#include "core/einheiten.h"
#include "core/numtext.h"
#include "core/eos.h"
#include "core/residual.h"
#include "core/saettigung.h"
#include "core/state.h"
#include "curves/engine/calccurve.h"
#include "data/datenbank.h"
#include "platform/scripted.h"
#include "session/programm.h"

namespace qirv {
namespace {

using test::Punkte;

// The residual table of the phase that the equation of state finds stable at
// (T, p), or of the phase with volume v.
ResTabelle ResidualBei(double T, double p, double v) {
    AblTabelle a{};
    Abl2Tabelle a2{};
    ResTabelle r{};
    CalcResidualFunktionen(0, T, p, v, a, a2, r);
    return r;
}
double StabilesVolumen(double T, double p) {
    const test::Phasenbefund z = test::StabilePhasen(T, p);
    return z.L ? z.vL : z.vV;
}

bool Nahe(double ist, double soll) { return std::fabs(ist - soll) <= 3e-5 * std::fabs(soll) + 1e-4; }

class Residualfunktionen : public ::testing::Test {
protected:
    void SetUp() override {
        test::ButanPengRobinson();
        Option.KurvenPunktZahl = 400;
    }
};

// Below pc: liquid points up to the step nearest T(LV), moved to T(LV) -
// 0.0001 K, then the liquid and the vapour state at T(LV), then the vapour
// points from the next step on.
TEST_F(Residualfunktionen, AnIsobarBelowPcJumpsAtTheSaturationTemperature) {
    const double p = 1000;
    double Q = 0, Ao = 0, Au = 0;
    int f = 0;
    const double TLV = TLV_CEOS(p, Q, Ao, Au, 0, f);
    const double vL = Eos.vLoesung[0], vV = Eos.vLoesung[2];
    const float xLV = static_cast<float>(TLV), xVorher = static_cast<float>(TLV - 0.0001);
    const double dX = (420.0 - 200.0) / 400;
    for (int code = 30; code <= 33; ++code) {
        const int spalte = code == 32 ? 5 : code - 27;
        const KurvenErgebnis e = CalcCurve(test::Anfrage(code, 200, 420, -1e5f, 1e5f), 300, p, 0.5);
        const auto pt = Punkte(e);
        EXPECT_EQ(e.Punkte[0].z1, ZusatzDruck);
        EXPECT_LE(pt.size(), 403u) << code;
        EXPECT_GE(pt.size(), 400u) << code;
        EXPECT_TRUE(std::is_sorted(pt.begin(), pt.end(), [](auto& a, auto& b) { return a.x < b.x; })) << code;
        ASSERT_EQ(std::count_if(pt.begin(), pt.end(), [&](auto& q) { return q.x == xLV; }), 2) << code;
        const size_t i = std::find_if(pt.begin(), pt.end(), [&](auto& q) { return q.x == xLV; }) - pt.begin();
        ASSERT_GT(i, 0u);
        ASSERT_LT(i + 2, pt.size());
        EXPECT_TRUE(Nahe(pt[i].y, R * ResidualBei(TLV, p, vL)[0][spalte])) << code << " liquid " << pt[i].y;
        EXPECT_TRUE(Nahe(pt[i + 1].y, R * ResidualBei(TLV, p, vV)[0][spalte])) << code << " vapour " << pt[i + 1].y;
        EXPECT_EQ(pt[i - 1].x, xVorher) << code;
        EXPECT_TRUE(Nahe(pt[i - 1].y, R * ResidualBei(TLV - 0.0001, p, vL)[0][spalte])) << code;
        // The step nearest T(LV) became the moved point, from above or below.
        EXPECT_GT(pt[i + 2].x, TLV) << code;
        EXPECT_LT(pt[i + 2].x, TLV + 2 * dX) << code;
        EXPECT_GT(pt[i - 2].x, TLV - 2 * dX) << code;
        for (const auto& q : pt) {
            EXPECT_EQ(q.z1, static_cast<float>(p));
            if (q.x == xLV || q.x == xVorher) continue;
            EXPECT_TRUE(Nahe(q.y, R * ResidualBei(q.x, p, StabilesVolumen(q.x, p))[0][spalte])) << code << " " << q.x;
        }
    }
    // At or above pc there is no jump: no two points share a temperature.
    for (double pUeber : {test::Butanpc, 1.2 * test::Butanpc}) {
        const auto pt = Punkte(CalcCurve(test::Anfrage(31, 200, 500, -1e5f, 1e5f), 300, pUeber, 0.5));
        ASSERT_FALSE(pt.empty());
        for (size_t i = 1; i < pt.size(); ++i) EXPECT_LT(pt[i - 1].x, pt[i].x) << pUeber;
    }
}

// Below Tc the isotherm runs from high pressure (liquid) down, through the
// liquid and then the vapour state at p(LV); a pressure not above a tenth of
// the x step gives no point.
TEST_F(Residualfunktionen, AnIsothermRunsFromTheLiquidThroughBothStatesAtTheVapourPressure) {
    const double T = 380;
    double Q = 0, Ao = 0, Au = 0;
    int f = 0;
    const double pLV = pLV_CEOS(T, Q, Ao, Au, f);
    const double vL = Eos.vLoesung[0], vV = Eos.vLoesung[2];
    const float xLV = static_cast<float>(pLV);
    for (int code = 40; code <= 43; ++code) {
        const int spalte = code == 42 ? 5 : code - 37;
        const KurvenErgebnis e = CalcCurve(test::Anfrage(code, 1, 5001, -1e5f, 1e5f), T, 1000, 0.5);
        const auto pt = Punkte(e);
        EXPECT_EQ(e.Punkte[0].z1, ZusatzTemperatur);
        // 401 steps from 5001 kPa down to 1 kPa, of which 1 kPa is left out, and the two states.
        EXPECT_EQ(pt.size(), 402u) << code;
        EXPECT_TRUE(std::is_sorted(pt.begin(), pt.end(), [](auto& a, auto& b) { return a.x > b.x; })) << code;
        EXPECT_GT(pt.back().x, 12.5f / 10) << code;
        const size_t i = std::find_if(pt.begin(), pt.end(), [&](auto& q) { return q.x == xLV; }) - pt.begin();
        ASSERT_LT(i + 1, pt.size()) << code;
        EXPECT_EQ(pt[i + 1].x, xLV);
        EXPECT_TRUE(Nahe(pt[i].y, R * ResidualBei(T, pLV, vL)[0][spalte])) << code << " liquid";
        EXPECT_TRUE(Nahe(pt[i + 1].y, R * ResidualBei(T, pLV, vV)[0][spalte])) << code << " vapour";
        for (const auto& q : pt) {
            EXPECT_EQ(q.z1, static_cast<float>(T));
            if (q.x == xLV) continue;
            const double p = q.x;
            EXPECT_TRUE(Nahe(q.y, R * ResidualBei(T, p, StabilesVolumen(T, p))[0][spalte])) << code << " " << p;
        }
    }
    const auto pt = Punkte(CalcCurve(test::Anfrage(41, 1, 5001, -1e5f, 1e5f), 1.05 * test::ButanTc, 1000, 0.5));
    EXPECT_EQ(pt.size(), 400u);
}

// Per R T every stepped point of an isobar uses its own temperature, the two
// states at the jump that of T(LV).
TEST_F(Residualfunktionen, PerRTEachTemperatureDividesItsOwnPoint) {
    const double p = 1000;
    const float xVorher = [&] {
        double Q = 0, Ao = 0, Au = 0;
        int f = 0;
        return static_cast<float>(TLV_CEOS(p, Q, Ao, Au, 0, f) - 0.0001);
    }();
    const auto molar = Punkte(CalcCurve(test::Anfrage(31, 200, 420, -1e5f, 1e5f), 300, p, 0.5));
    Einheit.EnergieBasis = 2;
    const auto proRT = Punkte(CalcCurve(test::Anfrage(31, 200, 420, -1e5f, 1e5f), 300, p, 0.5));
    ASSERT_EQ(molar.size(), proRT.size());
    for (size_t i = 0; i < molar.size(); ++i) {
        ASSERT_EQ(molar[i].x, proRT[i].x);
        // The moved point keeps the factor of its stepped temperature.
        if (molar[i].x == xVorher) continue;
        EXPECT_NEAR(proRT[i].y * R * molar[i].x, molar[i].y, 1e-5 * std::fabs(molar[i].y) + 1e-3) << molar[i].x;
    }
}

// The coefficient of the stable phase, jumping between two steps at T(LV); it
// needs the real cp, so without an ideal-gas cp there is no point.
TEST_F(Residualfunktionen, TheJouleThomsonCoefficientNeedsTheIdealGasCp) {
    const double p = 1000;
    const KurvenErgebnis e = CalcCurve(test::Anfrage(34, 200, 500, -1, 1), 300, p, 0.5);
    const auto pt = Punkte(e);
    EXPECT_EQ(e.Punkte[0].z1, ZusatzDruck);
    ASSERT_EQ(pt.size(), 401u);
    EXPECT_EQ(pt.front().x, 500);
    EXPECT_FALSE(e.AlleAusserhalb);
    for (const auto& q : pt) {
        const double T = q.x;
        const double soll = ResidualBei(T, p, StabilesVolumen(T, p))[0][7];
        EXPECT_NEAR(q.y, soll, 1e-5 * std::fabs(soll) + 1e-9) << T;
    }
    // Cooling on expansion in the gas near saturation, heating in the liquid.
    const auto bei = [&](float T) {
        return std::find_if(pt.begin(), pt.end(), [&](auto& q) { return q.x <= T; })->y;
    };
    EXPECT_GT(bei(400), 0);
    EXPECT_LT(bei(300), 0);

    // Without one: no point, and the note says why (status -2).
    Modell.cpIdGTyp = 0;
    const KurvenErgebnis ohne = CalcCurve(test::Anfrage(34, 200, 500, -1, 1), 300, p, 0.5);
    EXPECT_EQ(ohne.Punkte[0].x, 0);
    EXPECT_EQ(ohne.Status, KurveOhneErgebnis);
    EXPECT_EQ(ohne.Meldung, KeinIdealgasCpText);
    EXPECT_FALSE(ohne.AlleAusserhalb);
}

// "Only above the triple point": a residual isobar whose T(LV) lies below the
// triple point but within one x step of a step above it shows neither the
// coexisting states nor the step moved to T(LV) - 0.0001 K down there; one
// whose T(LV) lies less than 0.1 mK above it shows both states but does not
// move that step below it (water at 0.48472 kPa drew a point at 273.159943 K).
// The cases users met, in the window T 0.01..300 at 500 points; without the
// option the curve goes on below and shows both states at T(LV).
TEST(ResidualTripel, IsobarsOfTheReportShowNoStateBelowTheTriplePoint) {
    platform::ScriptedServices dienste;  // a run-time fault's "FEHLER" box
    struct Fall {
        const char* stoff;
        int eos;
        double p;
    } faelle[] = {
        {"Wasser", 6, 0.48},                   // T(LV) 273.03 K, Ttripel 273.16 K
        {"Helium", 4, 0.000818},               // T(LV) 1.83 K, Ttripel 2.18 K
        {"Wasser", 6, 0.48472261428833008},    // T(LV) 273.16004 K
    };
    for (const Fall& f : faelle) {
        ASSERT_TRUE(test::BeispielStoff(f.stoff)) << f.stoff;
        test::WaehleModell(f.eos);
        Option.KurvenPunktZahl = 500;
        double Q = 0, Ao = 0, Au = 0;
        int fehler = 0;
        const double TLV = TLV_CEOS(f.p, Q, Ao, Au, 0, fehler);
        ASSERT_EQ(fehler, 0) << f.stoff;
        const float Ttr = AktStoff.Ttripel;
        const bool darueber = !(static_cast<float>(TLV) < Ttr);
        ASSERT_LT(TLV, Ttr + 1e-4) << f.stoff;
        for (int code = 30; code <= 33; ++code) {
            for (const bool nurUeber : {true, false}) {
                SCOPED_TRACE(std::string(f.stoff) + ", code " + std::to_string(code) +
                             (nurUeber ? ", only above the triple point" : ", below it too"));
                Option.KurveNurUeberTripel = nurUeber;
                const KurvenErgebnis e = CalcCurve(test::Anfrage(code, 0.01f, 300, -1e6f, 1e6f), 300, f.p, 1);
                ASSERT_NE(e.Status, KurveLaufzeitfehler) << e.Meldung;
                const auto pt = Punkte(e);
                EXPECT_FALSE(pt.empty());
                const auto unten = std::count_if(pt.begin(), pt.end(), [&](const XYPunkt& q) { return q.x < Ttr; });
                const auto beiTLV = std::count_if(pt.begin(), pt.end(),
                                                  [&](const XYPunkt& q) { return q.x == static_cast<float>(TLV); });
                if (nurUeber) {
                    EXPECT_EQ(unten, 0) << "first point at " << pt.front().x;
                    EXPECT_EQ(beiTLV, darueber ? 2 : 0);
                    // The last step above the triple point stays.
                    EXPECT_LT(pt.front().x, Ttr + (300 - 0.01f) / 500) << "first point";
                } else {
                    EXPECT_GT(unten, 2);
                    EXPECT_EQ(beiTLV, 2);
                }
            }
        }
    }
}

// Every sample substance with every cubic equation of state the model window
// offers it, with "only above the triple point": an isobar whose T(LV) lies a
// quarter step below the triple point, and one whose T(LV) lies 0.06 mK above
// it, in a window whose grid has a step a quarter step above it, in turn a
// hundredth and a ten-thousandth of the triple-point temperature wide. No
// point of 30-33 lies below the triple point; the step above it stays below
// the jump, and the coexisting states above it.
TEST(ResidualTripel, EveryCubicModelStopsAtTheTriplePointWithoutItsJump) {
    platform::ScriptedServices dienste;  // warnings of the model set-up, a fault's "FEHLER" box
    ASSERT_GT(test::Beispielbank(), 0);
    const int N = 40;
    Option.KurvenPunktZahl = N;
    Option.KurveNurUeberTripel = true;
    std::map<int, std::string> befunde;  // the first fault of a code
    int gesucht[2] = {0, 0};  // T(LV) below, and just above, the triple point
    const int paare = test::JedesPaar(test::Kubisch, [&](const test::Paar& pr) {
        const float Ttr = AktStoff.Ttripel;
        if (!(Ttr > 0)) return;
        const int paar = pr.nummer + 1;
        Einheit.EnergieBasis = pr.nummer % 4;
        const double TF = Einheit.TFaktor;
        // The window's grid from its top edge: its middle step a quarter step above Ttripel.
        const double w = (paar % 2 ? 1e-2 : 1e-4) * TF * Ttr, dX = w / N;
        const double xmax = TF * Ttr + dX / 4 + N / 2 * dX;
        for (const bool darueber : {false, true}) {
            double Q = 0, Ao = 0, Au = 0;
            int f = 0;
            const double p = pLV_CEOS(darueber ? Ttr + 6e-5 : Ttr - dX / 4 / TF, Q, Ao, Au, f);
            if (f != 0 || !(p > 0)) continue;
            const double TLV = TLV_CEOS(p, Q, Ao, Au, 0, f);
            // Only where T(LV) lies within the step below the triple point, or
            // less than 0.1 mK above it.
            if (f != 0) continue;
            if (darueber ? static_cast<float>(TLV) < Ttr || !(TLV < Ttr + 1e-4)
                         : !(TLV < Ttr && TLV > Ttr - dX / 2 / TF))
                continue;
            ++gesucht[darueber];
            const float lo = static_cast<float>(xmax - w), hi = static_cast<float>(xmax);
            const float xLV = static_cast<float>(TF * TLV);
            for (int code = 30; code <= 33; ++code) {
                if (befunde.count(code)) continue;
                const KurvenErgebnis e = CalcCurve(test::Anfrage(code, lo, hi, -1e30f, 1e30f), Ttr, p, 1);
                std::ostringstream was;
                was.precision(9);
                was << pr.text << ", code " << code << " at p " << p << " (T(LV) " << TLV << ", Ttripel " << Ttr
                    << "): ";
                if (e.Status == KurveLaufzeitfehler) {
                    befunde.emplace(code, was.str() + e.Meldung);
                    continue;
                }
                const auto pt = Punkte(e);
                const auto unten = std::find_if(
                    pt.begin(), pt.end(), [&](const XYPunkt& q) { return static_cast<float>(q.x / TF) < Ttr; });
                if (unten != pt.end())
                    befunde.emplace(code, was.str() + "a point below the triple point at x " + Str(unten->x));
                // The step a quarter step above the triple point stays.
                else if (pt.empty() || !(pt.front().x < TF * Ttr + dX / 2))
                    befunde.emplace(code, was.str() + "no step above the triple point");
                else if (darueber && std::count_if(pt.begin(), pt.end(), [&](const XYPunkt& q) {
                                         return q.x == xLV;
                                     }) < 2)
                    befunde.emplace(code, was.str() + "not both coexisting states");
            }
        }
    });
    EXPECT_GT(gesucht[0], 100) << "of " << paare << " pairs";
    EXPECT_GT(gesucht[1], 100) << "of " << paare << " pairs";
    for (const auto& [code, text] : befunde) ADD_FAILURE() << text;
}

}  // namespace
}  // namespace qirv
