// The tie line between the coexisting phases (the frame's tie-line mode) and the
// coexistence point evaluation behind it, on Peng-Robinson n-butane.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "butan_fixture.h"
#include "core/eos.h"
#include "core/kalorik.h"
#include "core/residual.h"
#include "core/saettigung.h"
#include "core/state.h"
#include "curves/engine/calccurve.h"
#include "curves/engine/kurvenwerte.h"
#include "session/programm.h"

namespace qirv {
namespace {

// The two phases at saturation: volumes and caloric functions.
struct Phasen {
    // T and p appear once because coexisting phases share them; everything else comes in pairs, L
    // for the liquid and V for the vapour.
    double T, p, vL, vV;
    double hL, hV, uL, uV, sL, sV, gL, gV, aL, aV, eHL, eHV, eUL, eUV, cpL, cpV, cvL, cvV;
};

// Solves the saturation pressure at T, then evaluates the caloric functions of both phases there.
// A solver error fails the test but does not stop it, so the returned values only mean something
// when f stayed 0.
Phasen BeiTemperatur(double T) {
    Phasen s{};
    s.T = T;
    double Q = 0, Ao = 0, Au = 0;
    int f = 0;
    s.p = pLV_CEOS(T, Q, Ao, Au, f);
    EXPECT_EQ(f, 0) << T;
    // pLV_CEOS leaves its volume roots in the shared Eos, so they are copied straight after the
    // solve, while they still belong to this T. Root 0 is the liquid, root 2 the vapour.
    s.vL = Eos.vLoesung[0];
    s.vV = Eos.vLoesung[2];
    CalcKoexistenzFunktionen(T, s.hL, s.hV, s.uL, s.uV, s.sL, s.sV, s.gL, s.gV, s.aL, s.aV, s.eHL, s.eHV, s.eUL,
                             s.eUV, s.cpL, s.cpV, s.cvL, s.cvV, f);
    EXPECT_EQ(f, 0) << T;
    return s;
}

// Finds the saturation temperature for p and lets BeiTemperatur do the rest.
Phasen BeiDruck(double p) {
    double Q = 0, Ao = 0, Au = 0;
    int f = 0;
    const double T = TLV_CEOS(p, Q, Ao, Au, 0, f);
    EXPECT_EQ(f, 0) << p;
    Phasen s = BeiTemperatur(T);
    // BeiTemperatur solved p again from T; the requested value replaces that result so that no
    // round-trip error enters the expected points.
    s.p = p;
    return s;
}

// Residual table column of both phases, (vapour, liquid).
std::pair<double, double> Residual(const Phasen& s, int spalte) {
    AblTabelle a{};
    Abl2Tabelle a2{};
    ResTabelle r{};
    // The first argument picks the table row: 0 with the liquid volume, 1 with the vapour volume.
    // Both calls fill the same r, so both rows are there for the return.
    CalcResidualFunktionen(0, s.T, s.p, s.vL, a, a2, r);
    CalcResidualFunktionen(1, s.T, s.p, s.vV, a, a2, r);
    return {R * r[1][spalte], R * r[0][spalte]};
}

// Expected ends of a tie line in diagram coordinates. Which phase is end 1 depends on the diagram:
// p-v starts at the liquid, pv-p at the vapour.
struct Enden {
    double x1, y1, x2, y2;
};

class Konnode : public ::testing::Test {
protected:
    void SetUp() override {
        test::ButanPengRobinson();
        // Unlike the 51 points expected of a tie line, so a line that followed this setting would
        // fail the size check.
        Option.KurvenPunktZahl = 400;
    }
    // Runs one request with the tie-line mode on. The mode is a flag in the shared Kurven, not
    // part of the request, so it is switched off again before returning; otherwise later CalcCurve
    // calls would run in it too.
    static KurvenErgebnis Linie(int code, int art, double T, double p, double v = 0.5) {
        Diagramm2DAnfrage a = test::Anfrage(code, 0, 1, 0, 1);
        a.KurvenArt = art;
        Kurven.KonnodeModus = true;
        KurvenErgebnis e = CalcCurve(a, T, p, v, Vorher());
        Kurven.KonnodeModus = false;
        return e;
    }
    // A list the caller held: a refused line must leave it alone.
    static KurvenErgebnis Vorher() {
        KurvenErgebnis e;
        // The first entry is the header, whose x counts the points after it: here one point, 7, 8,
        // 9, 10.
        e.Punkte = {{1, 0, 0, 0}, {7, 8, 9, 10}};
        return e;
    }
};

// 51 points in 50 equal steps from the first state to the second; the first
// and the 51st are the two phases in the diagram's coordinates.
TEST_F(Konnode, FiftyOneStepsFromTheFirstPhaseToTheSecond) {
    const double T = 380, p = 1000;
    const Phasen iso = BeiTemperatur(T), bar = BeiDruck(p);
    // Reduced volumes divide by the critical volume calculated from the equation of state, whereas
    // reduced T and p divide by the critical data of the substance.
    const double vc = Eos.vkritCalc, M = AktStoff.Molmasse;
    // An isochore takes its tie line from this stored meeting point with the coexistence curve, so
    // the test sets T and the matching p by hand.
    Kurven.TKoexIsochore = 390;
    Kurven.pKoexIsochore = BeiTemperatur(390).p;
    const Phasen isoch = BeiTemperatur(390);
    // The presets differ on purpose from T = 380 and p = 1000, so the last two cases show which
    // source the ends came from. Their z1 still carries 380 or 1000.
    Vorgabe.VorgabeT = 360;
    Vorgabe.Vorgabep = 500;
    const Phasen bei360 = BeiTemperatur(360), bei500 = BeiDruck(500);
    const double Tc = test::ButanTc, pc = test::Butanpc;

    struct Fall {
        const char* name;
        int code, art, modus;
        ZusatzArt kopf;
        double z1;
        std::function<Enden()> soll;
    } faelle[] = {
        {"p-v", 1, 1, 0, ZusatzTemperatur, T, [&] { return Enden{iso.vL, iso.p, iso.vV, iso.p}; }},
        {"p-v reduced", 1, 1, 2, ZusatzTemperatur, T,
         [&] { return Enden{iso.vL / vc, iso.p / pc, iso.vV / vc, iso.p / pc}; }},
        {"pv-p", 2, 1, 0, ZusatzTemperatur, T, [&] { return Enden{iso.p, iso.vV * iso.p, iso.p, iso.vL * iso.p}; }},
        {"rho-p", 26, 1, 0, ZusatzTemperatur, T, [&] { return Enden{iso.p, M / iso.vV, iso.p, M / iso.vL}; }},
        {"T-v", 3, 2, 0, ZusatzDruck, p, [&] { return Enden{bar.vL, bar.T, bar.vV, bar.T}; }},
        {"T-rho reduced", 4, 2, 2, ZusatzDruck, p, [&] { return Enden{M / bar.vL, bar.T / Tc, M / bar.vV, bar.T / Tc}; }},
        {"h isobar", 15, 2, 0, ZusatzDruck, p, [&] { return Enden{bar.T, bar.hL, bar.T, bar.hV}; }},
        {"cp isobar", 19, 2, 0, ZusatzDruck, p, [&] { return Enden{bar.T, bar.cpL, bar.T, bar.cpV}; }},
        {"residual h isobar, reduced", 31, 2, 2, ZusatzDruck, p,
         [&] {
             const auto [V, L] = Residual(bar, 4);
             return Enden{bar.T / Tc, V, bar.T / Tc, L};
         }},
        {"residual g isotherm", 42, 1, 0, ZusatzTemperatur, T,
         [&] {
             const auto [V, L] = Residual(iso, 5);
             return Enden{iso.p, V, iso.p, L};
         }},
        {"h isotherm over p", 150, 1, 0, ZusatzTemperatur, T, [&] { return Enden{iso.p, iso.hV, iso.p, iso.hL}; }},
        {"u isotherm over v", 157, 1, 0, ZusatzTemperatur, T, [&] { return Enden{iso.vL, iso.uL, iso.vV, iso.uV}; }},
        {"eU isochore", 181, 3, 0, ZusatzDruck, isoch.p, [&] { return Enden{isoch.T, isoch.eUL, isoch.T, isoch.eUV}; }},
        // The sections of two caloric quantities take the presets, not ParT and ParP.
        {"eH-h isotherm", 21, 1, 0, ZusatzTemperatur, T, [&] { return Enden{bei360.hL, bei360.eHL, bei360.hV, bei360.eHV}; }},
        {"h-s isobar", 24, 2, 0, ZusatzDruck, p, [&] { return Enden{bei500.sL, bei500.hL, bei500.sV, bei500.hV}; }},
    };
    for (const auto& f : faelle) {
        // Set for each case, because the mode is shared state and a reduced case would otherwise
        // scale the ones after it.
        Einheit.EinheitenModus = f.modus;
        Vorgabe.Vorgabev = 0.5;
        const KurvenErgebnis e = Linie(f.code, f.art, T, p);
        ASSERT_EQ(e.Status, KurveNormal) << f.name;
        EXPECT_FALSE(e.AlleAusserhalb) << f.name;
        // 52 entries are the header plus 51 points.
        ASSERT_EQ(e.Punkte.size(), 52u) << f.name;
        EXPECT_EQ(e.Punkte[0].x, 51) << f.name;
        EXPECT_EQ(e.Punkte[0].z1, f.kopf) << f.name;
        const Enden s = f.soll();
        const XYPunkt &a = e.Punkte[1], &b = e.Punkte[51];
        // The relative part allows for 32-bit points, the absolute part for expected values near
        // zero. An expected 1000 may be off by 0.020001.
        const auto nahe = [](double ist, double soll) { return std::fabs(ist - soll) <= 2e-5 * std::fabs(soll) + 1e-6; };
        EXPECT_TRUE(nahe(a.x, s.x1) && nahe(a.y, s.y1)) << f.name << ": " << a.x << " " << a.y << " / " << s.x1 << " "
                                                        << s.y1;
        EXPECT_TRUE(nahe(b.x, s.x2) && nahe(b.y, s.y2)) << f.name << ": " << b.x << " " << b.y << " / " << s.x2 << " "
                                                        << s.y2;
        // The second end must also be left in Kurven, exactly equal to the last point and not
        // merely close to it.
        EXPECT_EQ(b.x, Kurven.KonnodeX2) << f.name;
        EXPECT_EQ(b.y, Kurven.KonnodeY2) << f.name;
        for (int i = 1; i <= 51; ++i) {
            const XYPunkt& q = e.Punkte[i];
            // i = 1 gives the first end, i = 26 the middle (25/50 of the way) and i = 51 the
            // second end. The difference is taken in double so that the check adds no 32-bit
            // rounding of its own before the final cast.
            EXPECT_FLOAT_EQ(q.x, static_cast<float>(a.x + (i - 1) * ((static_cast<double>(b.x) - a.x) / 50))) << f.name;
            EXPECT_FLOAT_EQ(q.y, static_cast<float>(a.y + (i - 1) * ((static_cast<double>(b.y) - a.y) / 50))) << f.name;
            // The curve parameter is constant along the line, so every point carries the same z1.
            EXPECT_EQ(q.z1, static_cast<float>(f.z1)) << f.name;
        }
    }
}

// Parameters at or above the critical point, 0, the critical isochore, an
// isochore that did not meet the coexistence curve, and requests the
// evaluation does not serve: status 4, the list as passed, no point in the window.
TEST_F(Konnode, RefusedLinesDrawNothing) {
    const double Tc = test::ButanTc, pc = test::Butanpc;
    const double vc = Eos.vkritCalc;
    struct Fall {
        const char* name;
        int code, art;
        double T, p;
        float Vorgabev;
        // 0 stands for an isochore that never met the coexistence curve.
        double TKoex;
        bool nurV;
    } faelle[] = {
        {"T = Tc", 1, 1, Tc, 1000, 0.5f, 390, false},
        {"T equal to Tc in 32 bits", 150, 1, Tc + 1e-6, 1000, 0.5f, 390, false},
        {"T above Tc", 41, 1, Tc + 10, 1000, 0.5f, 390, false},
        {"p = pc", 3, 2, 380, pc, 0.5f, 390, false},
        {"p = 0", 15, 2, 380, 0, 0.5f, 390, false},
        {"v = vc", 183, 3, 380, 1000, static_cast<float>(vc), 390, false},
        {"isochore that did not meet the curve", 183, 3, 380, 1000, 0.5f, 0, false},
        {"the tie line of an isochore over T only", 5, 3, 380, 1000, 0.5f, 390, false},
        {"vapour pressure curve", 9, 1, 380, 1000, 0.5f, 390, false},
        {"a curve without parameter", 1, 5, 380, 1000, 0.5f, 390, false},
        {"vapour-only model", 1, 1, 380, 1000, 0.5f, 390, true},
    };
    for (const auto& f : faelle) {
        Vorgabe.Vorgabev = f.Vorgabev;
        Kurven.TKoexIsochore = f.TKoex;
        // Kept above 0 in every case, so the unmet isochore has to be recognised by its
        // temperature alone.
        Kurven.pKoexIsochore = 2000;
        Modell.NurVPhase = f.nurV;
        const KurvenErgebnis e = Linie(f.code, f.art, f.T, f.p);
        EXPECT_EQ(e.Status, KurveKonnodeAbgelehnt) << f.name;
        // The caller's points survive, yet AlleAusserhalb is set: the old list must not count as
        // something this request drew.
        EXPECT_EQ(e.Punkte, Vorher().Punkte) << f.name;
        EXPECT_TRUE(e.AlleAusserhalb) << f.name;
    }
}

// The critical isochore is refused only strictly inside 1 +- 1e-6 of vc; the
// sections of two caloric quantities check their preset, whatever ParT is.
TEST_F(Konnode, TheNeighbourhoodOfTheCriticalIsochoreAndThePresetsDecide) {
    const double vc = Eos.vkritCalc;
    Kurven.TKoexIsochore = 390;
    Kurven.pKoexIsochore = BeiTemperatur(390).p;
    struct Fall {
        // The preset is 32-bit. Its relative rounding is about 1e-7 at most, well below 1e-6, so
        // the three values stay distinct.
        float v;
        int status;
    } faelle[] = {{static_cast<float>(vc), KurveKonnodeAbgelehnt},
                  {static_cast<float>(1.000001 * vc), KurveNormal},
                  {static_cast<float>(0.999999 * vc), KurveNormal}};
    for (const auto& f : faelle) {
        Vorgabe.Vorgabev = f.v;
        EXPECT_EQ(Linie(183, 3, 300, 1000).Status, f.status) << f.v / vc;
    }
    // Preset at Tc with a valid ParT of 380 is refused; the swapped pair below, preset 380 with
    // ParT at Tc, is drawn. Together they show that only the preset decides.
    Vorgabe.VorgabeT = static_cast<float>(test::ButanTc);
    EXPECT_EQ(Linie(21, 1, 380, 1000).Status, KurveKonnodeAbgelehnt);
    Vorgabe.VorgabeT = 380;
    EXPECT_EQ(Linie(21, 1, test::ButanTc, 1000).Status, KurveNormal);
}

// Per R T the coexisting states of a caloric isobar divide by R T(LV), not by
// R times the curve's ParT; the factor stays after the run.
TEST_F(Konnode, EnergiesPerRTOfACaloricIsobarUseTheSaturationTemperature) {
    Einheit.EnergieBasis = 2;
    const double p = 1000;
    const Phasen s = BeiDruck(p);
    // 300 is deliberately not the saturation temperature. If that were 350 K, dividing by R times
    // 300 would put the energies about 17 percent too high, far outside the 2e-5 tolerance.
    const KurvenErgebnis e = Linie(15, 2, 300, p);
    ASSERT_EQ(e.Status, KurveNormal);
    EXPECT_NEAR(e.Punkte[1].y, s.hL / (R * s.T), 2e-5 * std::fabs(s.hL / (R * s.T)));
    EXPECT_NEAR(e.Punkte[51].y, s.hV / (R * s.T), 2e-5 * std::fabs(s.hV / (R * s.T)));
    // The factor itself is only of the order of 1e-4, so the bound has to be this small to tell
    // the two temperatures apart with certainty.
    EXPECT_NEAR(Einheit.EnergieFaktor, 1 / (R * s.T), 1e-12);
}

}  // namespace
}  // namespace qirv
