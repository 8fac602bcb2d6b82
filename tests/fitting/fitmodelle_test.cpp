#include "fitting/fitmodelle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "core/akima.h"
#include "tests/curves/beispielstoffe.h"
#include "tests/fitting/fitdaten.h"

using namespace qirv;

namespace {

double F32(double x) { return static_cast<float>(x); }

struct ModellFall {
    std::string name;
    int Modell;
    ParVektor p;
    double T;
    bool lg;
    double Tcr;
    double erwartet;
    bool Fehler;
};

const double ln300 = std::log(300.0);
const double ln10 = std::log(10.0);

}  // namespace

TEST(FitModelle, ValuesEdgesAndFailures) {
    const ModellFall faelle[] = {
        {"3 lg, A = 1", 3, {0, 1, 0, 0}, 300, true, 500, 10, false},
        {"3 ln, A = 1", 3, {0, 1, 0, 0}, 300, false, 500, F32(std::exp(1.0)), false},
        {"4 lg", 4, {0, 6, 1200, 230}, 343.15, true, 500, F32(std::pow(10.0, 6 - 1200.0 / 300)), false},
        {"4 with C + t = 0", 4, {0, 5, 1500, 0}, 273.15, true, 500, 0, true},
        {"5 with E = 0 is the closed form", 5, {0, 7, -1500, 273.15, -1.5, 0}, 350, true, 500,
         F32(std::exp(ln10 * 7 - ln10 * 1500 / 350 - 1.5 * std::log(350.0))), false},
        {"6 lg: D = -0.93", 6, {0, 1, -1000, 273.15, 0}, 300, true, 500,
         F32(std::exp(ln10 - ln10 * 1000 / 300 - 0.93 * ln300)), false},
        {"6 ln: D = 1.1065399", 6, {0, 1, -1000, 273.15, 0}, 300, false, 500,
         F32(std::exp(1 - 1000.0 / 300 + 1.1065399 * ln300)), false},
        {"7 ln", 7, {0, 20, -1500, -1, 1e-5, 2}, 300, false, 500,
         F32(std::exp(20 - 1500.0 / 300 - ln300 + 1e-5 * 300 * 300)), false},
        {"7 lg", 7, {0, 2, -300, 0.5, 1e-5, 1.5}, 300, true, 500,
         F32(std::exp(ln10 * 2 - ln10 * 300 / 300 + 0.5 * ln300 + ln10 * 1e-5 * std::pow(300.0, 1.5))), false},
        {"7 at T = 0", 7, {0, 20, -1500, -1, 1e-5, 2}, 0, false, 500, 0, true},
        {"7 at T < 0", 7, {0, 20, -1500, -1, 1e-5, 2}, -5, false, 500, 0, true},
        {"7 beyond the exponential's range", 7, {0, 800, 0, 0, 0, 0}, 300, false, 500, 0, true},
        {"7 with T^E beyond the range", 7, {0, 0, 0, 0, 1, 400}, 300, false, 500, 0, true},
        {"8 below Tcr", 8, {0, -7, 1.5, -3, -2}, 400, false, 500, F32(test::WagnerDruck(400)), false},
        {"8 at Tcr", 8, {0, -7, 1.5, -3, -2}, 500, false, 500, 0, true},
        {"8 above Tcr", 8, {0, -7, 1.5, -3, -2}, 510, false, 500, 0, true},
        {"8 with |S| > 50", 8, {0, -200, 0, 0, 0}, 300, false, 500, 0, true},
        {"9 below Tcr", 9, {0, 75, 0.3, 0.24}, 300, false, 500,
         F32(75 / std::pow(0.3, 1 + std::pow(0.4, 0.24))), false},
        {"9 above Tcr", 9, {0, 75, 0.3, 0.24}, 510, false, 500, 0, true},
        {"10", 10, {0, 500, -1, 0.002, -2e-6, 500}, 300, false, 500,
         F32(500 - 300 + 0.002 * 9e4 - 2e-6 * 2.7e7 + 500 * std::cbrt(0.4)), false},
        {"14 with Tcr 0", 14, {0, 30000, 0.3, 0.3}, 300, false, 0, 30000, false},
        {"14", 14, {0, 30000, 0.3, 0.3}, 300, false, 500, F32(30000 * std::exp(-0.3 * 0.6) * std::pow(0.4, 0.3)), false},
        {"15 with Tcr 0", 15, {0, 30000, 0.3, 0.3, 1, 1}, 300, false, 0, 30000, false},
        {"16 includes E T^4", 16, {0, 0, 0, 0, 0, 1e-8}, 100, false, 500, 1, false},
        {"17 at T = 0", 17, {0, 30, 0.2, -2e-5, -1e-8, -1e6}, 0, false, 500, 0, false},
        {"17 at T < 0", 17, {0, 30, 0.2, -2e-5, -1e-8, -1e6}, -5, false, 500, 0, false},
        {"17", 17, {0, 30, 0.2, 0, 0, -1e6}, 100, false, 500, 30 + 20 - 100, false},
        {"18 with D = 0", 18, {0, 60000, 300000, 1500000, 0, 500000}, 300, false, 500, 60000, false},
        {"18 at T = 0", 18, {0, 60000, 300000, 1500000, 200000, 500000}, 0, false, 500, 0, true},
        {"0 comes back as a 32-bit value", 0, {0, 1.0 / 3}, 2, false, 500, F32(1.0 / 3), false},
        {"0 beyond the 32-bit range", 0, {0, 1e39}, 2, false, 500, 0, true},
        {"1 at x = 0", 1, {0, 1, 0, 0, 0, 1}, 0, false, 500, 0, true},
        {"reserve 2", 2, {0, 1, 1, 1}, 300, false, 500, 0, false},
        {"reserve 12", 12, {0, 1, 1, 1}, 300, false, 500, 0, false},
        {"no such slot", 25, {0, 1, 1, 1}, 300, false, 500, 0, false},
    };
    for (const ModellFall& c : faelle) {
        SCOPED_TRACE(c.name);
        FitZustand f;
        f.FitModell = c.Modell;
        f.FitPar = c.p;
        if (c.Modell >= 3 && c.Modell <= 7) f.chkLg[c.Modell] = c.lg;
        f.Tcr_FRO = f.Tcr_WAG = f.Tcr_RHO = f.Tcr_HLV = c.Tcr;
        f.pcr_WAG = 4000;
        const FitWert w = CalcFitFunktion(f, c.T, c.Modell);
        EXPECT_EQ(w.Fehler, c.Fehler);
        EXPECT_NEAR(w.Wert, c.erwartet, std::fabs(c.erwartet) * 1e-6);
        EXPECT_EQ(w.Wert, F32(w.Wert));
    }
}

// p = 1e200 from the equation without its E term, where E p / T^2
// overflows. With E = 1e115 the equation has no root, which its form in ln p
// shows before any step. With E = -1e115 it has one: a step in p that cannot
// evaluate the equation moves nothing and proves no root, after three such
// steps in a row they give up instead of running to their 901st, and the
// root is taken in ln p.
TEST(FitModelle, FrostKalkwarfTakesNoRootItsEquationCannotCheck) {
    FitZustand f = test::FitMit(5, {{300, 7}});
    f.chkLg[5] = true;
    const ParVektor ohne = {0, 200, 0, 273.15, 0, 1e115};
    ASSERT_FALSE(test::FrostKalkwarfHatWurzel(300, ohne, ln10));
    long vorher = FrostKalkwarfSchritte();
    FitWert w = p0_FRO(f, 300, ohne, 500, false);
    EXPECT_TRUE(w.Fehler);
    EXPECT_EQ(w.Wert, 0.0);
    EXPECT_EQ(FrostKalkwarfSchritte() - vorher, 0);

    const ParVektor mit = {0, 200, 0, 273.15, 0, -1e115};
    vorher = FrostKalkwarfSchritte();
    w = p0_FRO(f, 300, mit, 500, false);
    ASSERT_FALSE(w.Fehler);
    const long double u = std::log(static_cast<long double>(w.Wert));
    EXPECT_LT(test::FrostKalkwarfRest(300, mit, ln10, u - 1e-9L), 0);
    EXPECT_GT(test::FrostKalkwarfRest(300, mit, ln10, u + 1e-9L), 0);
    EXPECT_LT(FrostKalkwarfSchritte() - vorher, 100);
}

// The equation has a root wherever its residual in ln p changes sign, and
// p0_FRO finds it, however far the start without E lies from it; checked by
// the residual on both sides of the value returned. Where the residual stays
// below 0 (E > 0 beyond the double root) there is none; where its largest
// value is 0 within the rounding of its terms (a double root), the value the
// steps in p find counts, its residual as small as that rounding.
TEST(FitModelle, FrostKalkwarfHasARootWhereverItsEquationHasOne) {
    struct Fall {
        const char* name;
        bool lg;
        double T;
        ParVektor p;
        bool doppelt = false;  // at the double root, within rounding
    };
    const Fall faelle[] = {
        // The window's end of water's vapour pressures with one in Pa, from
        // twice the ln form's start values: no value was shown at 454.6875 K.
        {"E < 0, the end of a fit to water's vapour pressures", false, 454.6875,
         {0, 1425.4484083296031, -211062.65194842452, 546.3, -178.46723350695885, -166.5040725886617}},
        {"E < 0, the start without E beyond the 64-bit range", false, 400, {0, 800, 0, 273.15, 0, -1e-3}},
        {"E < 0 in the lg form", true, 350, {0, 30, -3000, 273.15, -5, -2}},
        {"E > 0 short of the double root", true, 350, {0, 7, -1500, 273.15, -1.5, 1e-3}},
        {"E > 0 beyond the double root", true, 350, {0, 7, -1500, 273.15, -1.5, 1e6}},
        {"E > 0 at the double root", true, 600,
         {0, 20.908064432692754, -2138.6366657480876, 273.15, -5.1249112912021415, 45.071400403033103}, true},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        FitZustand f = test::FitMit(5, {{static_cast<float>(fall.T), 100}});
        f.chkLg[5] = fall.lg;
        const double F = fall.lg ? ln10 : 1.0;
        const FitWert w = p0_FRO(f, fall.T, fall.p, 500, false);
        if (fall.doppelt) {
            ASSERT_FALSE(w.Fehler);
            EXPECT_LT(std::fabs(test::FrostKalkwarfRest(fall.T, fall.p, F, std::log(static_cast<long double>(w.Wert)))),
                      1e-14L);
            continue;
        }
        const bool wurzel = test::FrostKalkwarfHatWurzel(fall.T, fall.p, F);
        EXPECT_EQ(w.Fehler, !wurzel);
        if (!wurzel || w.Fehler) continue;
        const long double u = std::log(static_cast<long double>(w.Wert));
        EXPECT_LT(test::FrostKalkwarfRest(fall.T, fall.p, F, u - 1e-9L), 0);
        EXPECT_GT(test::FrostKalkwarfRest(fall.T, fall.p, F, u + 1e-9L), 0);
    }
}

TEST(FitModelle, SplineSlotEvaluatesTheFittingToolsSpline) {
    SplineZustand& s = Spline;
    s.SplineX = {4, 1, 2, 3, 4, 0, 0, 0, 0, 0};
    s.SplineY = {0, 1, 4, 9, 16, 0, 0, 0, 0, 0};
    for (auto* v : {&s.AkimaA, &s.AkimaB, &s.AkimaC, &s.AkimaD}) v->assign(10, 0);
    ASSERT_TRUE(CalcAkimaSpline(4, 0, s.SplineX, s.SplineY, s.AkimaD, s.AkimaC, s.AkimaB, s.AkimaA));
    FitZustand f;
    f.FitModell = 19;
    f.AnzFitPunkte = 4;
    EXPECT_EQ(CalcFitFunktion(f, 3, 19).Wert, 9.0);
    s.AkimaModus = 1;
    EXPECT_EQ(CalcFitFunktion(f, 4, 19).Wert, F32(s.AkimaB[4]));
}

TEST(FitModelle, HyperbolicFunctionsStopBelowTheOverflow) {
    EXPECT_EQ(qirv::sinh(709.78), 0.0);
    EXPECT_EQ(qirv::cosh(709.78), 0.0);
    EXPECT_NEAR(qirv::sinh(709.7), 8.3e307, 0.05e307);
    EXPECT_NEAR(qirv::cosh(709.7), 8.3e307, 0.05e307);
    EXPECT_EQ(qirv::sinh(-709.79), 0.0);  // e^-x overflows
    EXPECT_EQ(qirv::cosh(-710), 0.0);
    EXPECT_DOUBLE_EQ(qirv::sinh(-1.5), std::sinh(-1.5));
    EXPECT_DOUBLE_EQ(qirv::cosh(2), std::cosh(2.0));
}

TEST(FitModelle, ResidualsMultiplyTheScaledPositionsBack) {
    // parameters of each slot, to be handed to the residuals divided by their factors
    const std::pair<int, std::vector<double>> faelle[] = {
        {4, {5, 1500, 200}},
        {5, {20, -3000, 273.15, -8.13, 5}},
        {7, {20, -1500, -1, 1e-5, 2}},
        {10, {500, -1, 0.002, -2e-6, 500}},
        {11, {600, 1, -0.001, -1e-6}},
        {14, {30000, 0.3, 0.3}},
        {16, {20, 0.02, -1e-5, -1e-8, 1e-11}},
        {17, {30, 0.2, -2e-5, -1e-8, -1000000}},
        {18, {60, 300, 1500, 200, 500}},
    };
    for (const auto& [slot, p] : faelle) {
        SCOPED_TRACE(slot);
        FitZustand f = test::FitMit(slot, {{300, 7}});
        for (size_t k = 1; k <= p.size(); ++k) f.FitPar[k] = p[k - 1];
        const double modell = CalcFitFunktion(f, 300, slot).Wert;
        const std::optional<double> r = CalcResiduals(f, 1, test::SkalierterStart(f, p));
        ASSERT_TRUE(r.has_value());
        EXPECT_NEAR(*r, modell - 7, std::fabs(modell) * 1e-6);
    }
}

TEST(FitModelle, ResidualOfAFailingModel) {
    FitZustand f = test::FitMit(4, {{273.15f, 7}});
    const ParVektor q{0, 5, 1.5, 0};  // C + t = 0 at the point
    EXPECT_EQ(CalcResiduals(f, 1, q), -7.0);
    f.LogFit = true;
    EXPECT_EQ(CalcResiduals(f, 1, q), std::nullopt);
    f.FitPunkte[1].x = 300;
    EXPECT_NEAR(*CalcResiduals(f, 1, q), ln10 * (5 - 1500 / (300 - 273.15)) - std::log(7.0), 1e-9);
}

// A trial of a Frost-Kalkwarf fit in the log measure far above its point
// (lg form; without E 1e50 kPa and more, E > 0 small enough for a root
// between e^u0 and e^(u0 + 1)): the Newton steps in p cannot start there, and
// the residual the solver sees is still ln p - ln y of the root, taken here by
// bisection of the equation in ln p.
TEST(FitModelle, LogResidualOfAFrostKalkwarfTrialFarAboveItsPoint) {
    const std::vector<double> faelle[] = {
        {70, -2138.6, 273.15, -5.12, 1e-47},
        {75, -2138.6, 273.15, -5.12, 1e-52},
        {80, -2138.6, 273.15, -5.12, 5e-58},
    };
    for (const std::vector<double>& p : faelle) {
        SCOPED_TRACE(testing::Message() << "A = " << p[0] << ", E = " << p[4]);
        FitZustand f = test::FitMit(5, {{300, 100}});
        f.chkLg[5] = true;
        f.LogFit = true;
        ParVektor par{};
        for (size_t k = 1; k <= p.size(); ++k) par[k] = p[k - 1];
        const long double T = 300;
        long double unten = ln10 * (p[0] + p[1] / T) + p[3] * std::log(T), oben = unten + 1;
        ASSERT_LT(test::FrostKalkwarfRest(300, par, ln10, unten), 0);
        ASSERT_GT(test::FrostKalkwarfRest(300, par, ln10, oben), 0);
        for (int i = 0; i < 100; ++i) {
            const long double mitte = (unten + oben) / 2;
            (test::FrostKalkwarfRest(300, par, ln10, mitte) < 0 ? unten : oben) = mitte;
        }
        const std::optional<double> r = CalcResiduals(f, 1, test::SkalierterStart(f, p));
        ASSERT_TRUE(r.has_value());
        EXPECT_NEAR(*r, static_cast<double>(unten - std::log(100.0L)), 1e-9);
    }
}

TEST(FitModelle, XFromYInvertsTheAntoineEquation) {
    FitZustand f = test::FitMit(4, test::AntoinePunkte());
    f.FitPar = {0, 6, 1200, 230};
    const std::pair<double, double> faelle[] = {{101.325, 343.5794}, {1000, 443.15}, {10, 283.15}};
    for (const auto& [p, T] : faelle) {
        SCOPED_TRACE(p);
        const XausYErgebnis e = CalcXausY(f, p, 4);
        EXPECT_FALSE(e.Fehler);
        EXPECT_NEAR(e.x, T, 1e-4);
        EXPECT_LE(e.Schritte, 10);
    }
}

// A liquid density: 32-bit values of about 500 move by one step over 2e-5 K,
// so the slope comes from the unrounded model.
TEST(FitModelle, XFromYFollowsAFallingModel) {
    std::vector<XYPunkt> punkte;
    for (int T = 200; T <= 300; T += 20) punkte.push_back({static_cast<float>(T), static_cast<float>(900 - 1.5 * T)});
    FitZustand f = test::FitMit(11, punkte);
    f.FitPar = {0, 900, -1.5, 0, 0};
    const XausYErgebnis e = CalcXausY(f, 480, 11);
    EXPECT_FALSE(e.Fehler);
    EXPECT_NEAR(e.x, 280, 1e-3);
}

TEST(FitModelle, XFromYFailures) {
    FitZustand f = test::FitMit(8, test::WagnerPunkte(10));
    f.FitPar = {0, -7, 1.5, -3, -2};
    // above pcr the steps leave the curve at Tcr: the last x comes back with the flag
    XausYErgebnis e = CalcXausY(f, 5000, 8);
    EXPECT_TRUE(e.Fehler);
    EXPECT_GT(e.x, 0);

    for (int i = 2; i <= f.AnzFitPunkte; ++i) f.FitPunkte[i].z1 = -1;
    e = CalcXausY(f, 100, 8);  // a single active point gives no line to start on
    EXPECT_TRUE(e.Fehler);
    EXPECT_EQ(e.x, 0.0);
}

// A fit of `slot` with Tcr = 500 K over points at `x`, each at y = 100.
FitZustand FitBei(int slot, const std::vector<float>& x) {
    std::vector<XYPunkt> punkte;
    for (const float t : x) punkte.push_back({t, 100});
    return test::FitMit(slot, punkte, 500);
}

// Where a model has a pole or no value between the lowest and the highest
// active x, with the parameters as they stand; the place worked out by hand
// from each formula (Antoine's and Frost-Kalkwarf's B/(C + T - 273.15) at
// T = 273.15 - C, Shomate's E/T^2 at 0, 0 to a negative power at Tcr).
TEST(FitModelle, PolesAndPlacesWithoutValueBetweenThePoints) {
    const std::vector<float> dampf = {180, 220, 260, 300, 340, 380};
    const std::vector<float> umNull = {-50, -25, 25, 50};
    const std::vector<float> umTcr = {450, 490, 515, 550};  // Tcr 500, off the sixteenths between 490 and 515
    struct Fall {
        const char* name;
        int slot;
        std::vector<float> x;
        ParVektor p;  // unscaled
        std::optional<double> stelle;
        bool pol;
    };
    const std::optional<double> keine;
    const Fall faelle[] = {
        {"Antoine across its pole", 4, dampf, {0, 2.454039, -2.687001, -3.575237}, 276.725237, true},
        {"Antoine with its pole below the points", 4, dampf, {0, 6, 1200, 230}, keine, false},
        {"Antoine with B = 0 has no pole", 4, dampf, {0, 2.454039, 0, -3.575237}, keine, false},
        {"Frost-Kalkwarf across its pole", 5, dampf, {0, 3, -500, -30, 0, 0}, 303.15, true},
        {"Frost-Kalkwarf/Thodos across its pole", 6, dampf, {0, 3, -500, 20, 0}, 253.15, true},
        {"Shomate over points on both sides of 0", 17, umNull, {0, 30, 0.1, 0, 0, 1e5}, 0.0, true},
        {"Shomate from a point at 0", 17, {0, 25, 50}, {0, 30, 0.1, 0, 0, 1e5}, 0.0, true},
        {"Shomate with E = 0", 17, umNull, {0, 30, 0.1, 0, 0, 0}, keine, false},
        {"Shomate above 0", 17, {25, 50, 75}, {0, 30, 0.1, 0, 0, 1e5}, keine, false},
        {"DIPPR cp over points on both sides of 0", 18, umNull, {0, 30, 1e5, 1500, 5e4, 700}, 0.0, false},
        {"DIPPR cp above 0", 18, {50, 150, 300}, {0, 30, 1e5, 1500, 5e4, 700}, keine, false},
        {"Rackett with C = -1 across Tcr", 9, umTcr, {0, 75, 0.3, -1}, 500.0, false},
        {"Rackett with C = 2 across Tcr", 9, umTcr, {0, 75, 0.3, 2}, keine, false},
        {"Majer with beta = -1 across Tcr", 14, umTcr, {0, 3e4, 0.5, -1}, 500.0, false},
        {"DIPPR heat of vaporisation, exponent -1 at Tcr", 15, umTcr, {0, 3e4, -2, 1, 0, 0}, 500.0, false},
        {"DIPPR heat of vaporisation, exponent 2 at Tcr", 15, umTcr, {0, 3e4, 2, 0, 0, 0}, keine, false},
        {"Wagner's own curve", 8, {300, 350, 400, 450, 490}, {0, -7, 1.5, -3, -2}, keine, false},
        // ln p = ln 10 (122 - 5400/T - 1E-4 T^2): 1E95 at 300 K, above the
        // 32-bit range (lg 38.53) from the first sixteenth past 55 K (lg 70.7)
        // on, while at 55 K it is 1E23.5.
        {"DIPPR p with a hump beyond 32 bits between two points", 7, {40, 45, 50, 55, 900, 950, 1000, 1050},
         {0, 122 * ln10, -5400 * ln10, 0, -1e-4 * ln10, 2}, 55 + 845.0 / 16, false},
        // ln p = ln 10 (19.03 + 2000/T): 1E39.03 at the lowest point, 1E37.85
        // at the first sixteenth past it.
        {"DIPPR p beyond 32 bits at the lowest point alone", 7, {100, 200, 300}, {0, 19.03 * ln10, 2000 * ln10, 0, 0, 1},
         100.0, false},
        {"DIPPR p just within 32 bits", 7, {100, 200, 300}, {0, 18.5 * ln10, 2000 * ln10, 0, 0, 1}, keine, false},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        FitZustand f = FitBei(fall.slot, fall.x);
        const std::optional<ModellLuecke> l = LueckeImBereich(f, fall.slot, fall.p);
        EXPECT_EQ(l.has_value(), fall.stelle.has_value());
        if (!l || !fall.stelle) continue;
        EXPECT_NEAR(l->x, *fall.stelle, 1e-9);
        EXPECT_EQ(l->Pol, fall.pol);
        EXPECT_EQ(l->Nullpunkt, fall.slot >= 17);
    }

    // A point left out does not widen the range: Antoine's pole at 310 K lies
    // beyond the last active point (at 300 K 1E18, within 32 bits).
    FitZustand f = test::FitMit(4, {{250, 10}, {275, 50}, {300, 200}, {320, 400}}, 500);
    const ParVektor p = {0, 6, 120, -36.85};
    ASSERT_TRUE(LueckeImBereich(f, 4, p).has_value());
    f.FitPunkte[4].z1 = -1;
    EXPECT_FALSE(LueckeImBereich(f, 4, p).has_value());

    // No value between two points: Wagner's sum b1 X + b2 X^1.5 passes 50
    // between X = 0.49 and 0.02 (1000 (X - sqrt(2) X^1.5) peaks at 74 at X =
    // 2/9), while at every point it stays below; with pcr = 1 the pressure
    // stays within 32 bits (below 1E35) up to there.
    const ParVektor b = {0, 1000, -1000 * std::sqrt(2.0), 0, 0};
    const auto S = [&](double T) {
        const double X = 1 - T / 500;
        return b[1] * X + b[2] * std::pow(X, 1.5);
    };
    std::vector<XYPunkt> w;
    for (const double X : {0.5, 0.49, 0.02, 0.01}) w.push_back({static_cast<float>(500 * (1 - X)), 100});
    for (const XYPunkt& q : w) ASSERT_LT(std::fabs(S(q.x)), 50) << q.x;
    FitZustand wagner = test::FitMit(8, w, 500);
    wagner.pcr_WAG = 1;
    const std::optional<ModellLuecke> l = LueckeImBereich(wagner, 8, b);
    ASSERT_TRUE(l.has_value());
    EXPECT_FALSE(l->Pol);
    EXPECT_GT(l->x, w[1].x);
    EXPECT_LT(l->x, w[2].x);
    EXPECT_GT(std::fabs(S(l->x)), 50);
}

// An exponent of exactly 0 at Tcr: 0 to the power 0 is 1, so the model has a
// value there, and a range of points across Tcr holds no place without one.
// The values worked out by hand at T = Tcr: Rackett A / B^(1 + 1), Majer-Svoboda
// A e^(-alpha) and the DIPPR heat of vaporisation A.
TEST(FitModelle, AnExponentOfZeroAtTcrLeavesAValueThere) {
    struct Fall {
        const char* name;
        int slot;
        std::vector<float> x;
        ParVektor p;  // unscaled
        double beiTcr;
    };
    const std::vector<float> umTcr = {450, 490, 515, 550};
    const Fall faelle[] = {
        {"Rackett with C = 0 across Tcr", 9, umTcr, {0, 75, 0.3, 0}, 75 / (0.3 * 0.3)},
        {"Majer with beta = 0 across Tcr", 14, umTcr, {0, 3e4, 0.5, 0}, 3e4 * std::exp(-0.5)},
        // Beyond Tcr a base below 0 under 1 - T/Tcr: the points end at Tcr.
        {"DIPPR heat of vaporisation, exponent 1 - T/Tcr", 15, {400, 450, 475, 500}, {0, 3e4, 1, -1, 0, 0}, 3e4},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        FitZustand f = FitBei(fall.slot, fall.x);
        const std::optional<ModellLuecke> l = LueckeImBereich(f, fall.slot, fall.p);
        EXPECT_FALSE(l.has_value()) << "at x = " << l->x;
        f.FitPar = fall.p;
        const FitWert w = CalcFitFunktion(f, 500, fall.slot);
        EXPECT_FALSE(w.Fehler);
        EXPECT_FLOAT_EQ(static_cast<float>(w.Wert), static_cast<float>(fall.beiTcr));
    }
}

namespace {

// Chlorine's 30 vapour pressures in kPa, Tcr 416.8654 K, as a Wagner fit holds them.
FitZustand ChlorWagner(double Tcr, double pcr, const std::vector<XYPunkt>& punkte = test::ChlorDampfdruck()) {
    FitZustand f = test::FitMit(8, punkte, Tcr);
    f.pcr_WAG = pcr;
    return f;
}

std::vector<int> VonBis(int von, int bis) {
    std::vector<int> v;
    for (int i = von; i <= bis; ++i) v.push_back(i);
    return v;
}

}  // namespace

// The active points of a Wagner fit beyond the critical data it used:
// chlorine's pressures from the 4th point (8.862 kPa) on lie above 7.6424
// (its pcr in MPa); 5121.366 and 388.303131 are the 29th point's p and T. At
// Tcr the equation has no value: the point there is beyond. Above pcr a
// point is beyond only by more than a unit of pcr's last digit, which may
// be rounded or cut off.
TEST(FitModelle, WagnerPointsBeyondTheCriticalDataItUsed) {
    struct Fall {
        const char* name;
        FitZustand f;
        std::vector<int> ueberTcr, ueberPcr;
    };
    FitZustand ohne30 = ChlorWagner(416.8654, 7.6424);
    ohne30.FitPunkte[30].z1 = -1;
    FitZustand antoine = ChlorWagner(416.8654, 7.6424);
    antoine.FitModell = 4;
    const Fall faelle[] = {
        {"pcr in kPa", ChlorWagner(416.8654, 7991), {}, {}},
        {"pcr in MPa", ChlorWagner(416.8654, 7.6424), {}, VonBis(4, 30)},
        {"pcr in MPa, the last point left out", ohne30, {}, VonBis(4, 29)},
        {"pcr typed as the 29th point's pressure", ChlorWagner(416.8654, 5121.366), {}, {30}},
        {"Tcr in degrees Celsius, pcr in MPa: none below Tcr", ChlorWagner(143.7154, 7.6424), VonBis(1, 30), {}},
        {"Tcr typed as the 29th point's temperature", ChlorWagner(388.303131, 7991), {29, 30}, {}},
        {"Tcr a thousandth of a kelvin above the 29th point", ChlorWagner(388.304131, 7991), {30}, {}},
        {"pcr 5121 below the 29th point by less than its rounding", ChlorWagner(416.8654, 5121), {}, {30}},
        {"pcr 5120, its last digit the tens'", ChlorWagner(416.8654, 5120), {}, {30}},
        {"pcr 5121.3, the 29th point cut off", ChlorWagner(416.8654, 5121.3), {}, {30}},
        {"pcr 5121.2 below the 29th point by more than a unit of its last digit", ChlorWagner(416.8654, 5121.2), {},
         {29, 30}},
        {"pcr 5125 above it, the 30th point above by more than its rounding", ChlorWagner(416.8654, 5125), {}, {30}},
        {"Antoine has no critical data", antoine, {}, {}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const std::optional<UeberKritisch> u = PunkteUeberKritisch(fall.f);
        ASSERT_EQ(u.has_value(), !fall.ueberTcr.empty() || !fall.ueberPcr.empty());
        if (!u) continue;
        EXPECT_EQ(u->UeberTcr, fall.ueberTcr);
        EXPECT_EQ(u->UeberPcr, fall.ueberPcr);
    }
}

// pcr and the vapour pressures differ as by a unit where every pressure or
// pcr is in another one, not where some points lie far off the others.
// Points up to 0.58 Tcr do not tell: with 7.991 or 7991 the equation follows
// them as closely (its four terms take up a factor of 1000 there).
TEST(FitModelle, PcrDiffersFromThePointsAsByAUnit) {
    auto PcrInAndererEinheit = [](const FitZustand& f) {
        const std::optional<EinheitsVerdacht> v = KritischeDatenInAndererEinheit(f);
        return v && !v->Temperatur;
    };
    auto mal = [](double faktor, std::vector<int> nur = {}) {
        std::vector<XYPunkt> v = test::ChlorDampfdruck();
        for (size_t i = 0; i < v.size(); ++i)
            if (nur.empty() || std::find(nur.begin(), nur.end(), static_cast<int>(i) + 1) != nur.end())
                v[i].y = static_cast<float>(v[i].y * faktor);
        return v;
    };
    // The lowest ten pressures recorded as 0, the lowest ten temperatures as 0 K.
    std::vector<XYPunkt> nullKPa = test::ChlorDampfdruck(), nullK = nullKPa;
    for (size_t i = 0; i < 10; ++i) {
        nullKPa[i].y = 0;
        nullK[i].x = 0;
    }
    // All but the lowest five pressures in MPa, left out.
    std::vector<XYPunkt> ohneMPa = test::ChlorDampfdruck();
    for (size_t i = 5; i < ohneMPa.size(); ++i) {
        ohneMPa[i].y /= 1000;
        ohneMPa[i].z1 = -1;
    }
    // One pressure above 0: no line.
    std::vector<XYPunkt> einer = test::ChlorDampfdruck();
    for (size_t i = 0; i + 1 < einer.size(); ++i) einer[i].y = 0;
    std::vector<XYPunkt> tief = test::ChlorDampfdruck();
    tief.resize(10);  // 172 ... 242 K, up to 0.58 Tcr
    struct Fall {
        const char* name;
        std::vector<XYPunkt> punkte;
        double pcr;
        bool anders;
    };
    const Fall faelle[] = {
        {"kPa and kPa", mal(1), 7991, false},
        {"kPa and kPa, points up to 0.58 Tcr", tief, 7991, false},
        {"kPa and MPa", mal(1), 7.991, true},
        {"MPa and kPa", mal(1e-3), 7991, true},
        {"bar and kPa", mal(1e-2), 7991, true},
        {"kPa and psi", mal(1), 7991 / 6.894757, true},
        {"kPa and MPa, points up to 0.58 Tcr", tief, 7.991, false},
        {"kPa and Pa", mal(1), 7991e3, true},
        {"MPa and MPa", mal(1e-3), 7.991, false},
        {"kPa and bar", mal(1), 79.91, true},
        {"kPa and kPa, ten points at 0 kPa", nullKPa, 7991, false},
        {"kPa and kPa, ten points at 0 K", nullK, 7991, false},
        {"kPa and MPa, ten points at 0 kPa", nullKPa, 7.991, true},
        {"kPa and MPa, one pressure above 0", einer, 7.991, false},
        {"kPa and kPa, all but the lowest five in MPa and left out", ohneMPa, 7991, false},
        {"kPa and kPa, one point times 1E9", mal(1e9, {2}), 7991, false},
        {"kPa and kPa, two points in MPa", mal(1e-3, {23, 30}), 7991, false},
        {"kPa and kPa, five points times 1E9", mal(1e9, {1, 7, 13, 19, 25}), 7991, false},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        EXPECT_EQ(PcrInAndererEinheit(ChlorWagner(416.8654, fall.pcr, fall.punkte)), fall.anders);
    }

    // Water's temperatures in degrees Celsius beside Tcr in kelvin: taken as
    // kelvin, the equation follows them.
    auto wasser = [](double dT) {
        std::vector<XYPunkt> v = test::WasserDampfdruck();
        for (XYPunkt& q : v) q.x = static_cast<float>(q.x + dT);
        FitZustand f = test::FitMit(8, v, 647.096);
        f.pcr_WAG = 22064;
        return f;
    };
    const std::optional<EinheitsVerdacht> t = KritischeDatenInAndererEinheit(wasser(-273.15));
    ASSERT_TRUE(t);
    EXPECT_TRUE(t->Temperatur);
    EXPECT_FALSE(t->Druck);
    EXPECT_LT(100 * t->SummeDort, t->Summe);
    EXPECT_FALSE(KritischeDatenInAndererEinheit(wasser(0)));
    EXPECT_FALSE(KritischeDatenInAndererEinheit(ChlorWagner(416.8654, 7991)));

    // A steam table's bar and degrees Celsius beside pcr and Tcr in kPa and K:
    // both at once (either alone leaves the sum high).
    FitZustand dampftafel = wasser(-273.15);
    for (int i = 1; i <= LetzterFitPunkt(dampftafel); ++i) dampftafel.FitPunkte[static_cast<size_t>(i)].y /= 100;
    const std::optional<EinheitsVerdacht> beide = KritischeDatenInAndererEinheit(dampftafel);
    ASSERT_TRUE(beide);
    EXPECT_TRUE(beide->Temperatur && beide->Druck && beide->Eindeutig);
    EXPECT_NEAR(beide->Wert, 220.64, 220.64e-6);

    // Propane's pressures in MPa with 3 per cent scatter up to 0.8 Tc: another
    // unit, by far, but mmHg (pcr times 1/750) comes within a factor of 10 of
    // MPa's sum: no value is told.
    FitZustand propan =
        test::FitMit(8, test::Gestreut(test::Punkte(test::Propan, 85.525, 295.912, 12, 0, 1e-3), 0.03, 13), 369.89);
    propan.pcr_WAG = 4251.2;
    const std::optional<EinheitsVerdacht> mehrdeutig = KritischeDatenInAndererEinheit(propan);
    ASSERT_TRUE(mehrdeutig);
    EXPECT_TRUE(mehrdeutig->Druck);
    EXPECT_FALSE(mehrdeutig->Temperatur);
    EXPECT_FALSE(mehrdeutig->Eindeutig);

    // Few neighbouring points with the right critical data: over one point
    // more than the parameters the least sum is 0 at some pcr, any pcr.
    for (const bool chlor : {false, true}) {
        const std::vector<XYPunkt> alle = chlor ? test::ChlorDampfdruck() : test::WasserDampfdruck();
        for (size_t n = 5; n <= 14; ++n)
            for (size_t von = 0; von + n <= alle.size(); ++von) {
                SCOPED_TRACE(std::string(chlor ? "chlorine" : "water") + " from point " + std::to_string(von + 1) +
                             ", " + std::to_string(n) + " points");
                FitZustand f = test::FitMit(8, {alle.begin() + static_cast<std::ptrdiff_t>(von),
                                                alle.begin() + static_cast<std::ptrdiff_t>(von + n)},
                                            chlor ? 416.8654 : 647.096);
                f.pcr_WAG = chlor ? 7991 : 22064;
                EXPECT_FALSE(KritischeDatenInAndererEinheit(f));
            }
    }
}

// Every sample substance's Wagner curve from its lowest temperature (the
// triple point mostly) to Tc, 25 points: with its own critical data no unit
// differs; with pcr in Pa, bar, MPa, psi or mmHg beside points in kPa, the
// points in those units beside pcr in kPa, or the temperatures in degrees
// Celsius (with the pressures in bar too), the check tells the unit and the
// value in the points' unit. Points up to 0.5 Tc with the right data are
// never judged otherwise.
TEST(FitModelle, TheUnitCheckHoldsOnEverySampleSubstanceFromItsTriplePointToTc) {
    ASSERT_GT(test::Beispielbank(), 0);
    const double einheiten[] = {1e-3, 100, 1000, 6.894757, 0.1333224};  // in kPa
    int geprueft = 0, celsiusGeprueft = 0;
    for (int s = 1; s <= Bank.AnzahlStoffe; ++s) {
        bool fehler = false;
        LadeStoff(s, fehler);
        ASSERT_FALSE(fehler);
        const KorrBlock<10>& w = AktStoff.ParWAG;
        const double Tc = w.K[9], pc = w.K[10], Tlo = w.Tmin;
        if (!(Tc > 0 && pc > 0 && Tlo > 0)) continue;
        SCOPED_TRACE(AktStoff.StoffName);
        ++geprueft;
        auto punkte = [&](double bis, double faktor, double dT) {
            std::vector<XYPunkt> v;
            for (int i = 0; i < 25; ++i) {
                const double T = Tlo + (bis - Tlo) * i / 24, tau = 1 - T / Tc;
                const double x = w.K[1] * tau + w.K[2] * std::pow(tau, 1.5) + w.K[3] * std::pow(tau, w.K[4]) +
                                 w.K[5] * std::pow(tau, w.K[6]);
                v.push_back({static_cast<float>(T + dT), static_cast<float>(pc * std::exp(x * Tc / T) * faktor)});
            }
            return v;
        };
        auto pruefe = [&](const std::vector<XYPunkt>& v, double pcr) {
            FitZustand f = test::FitMit(8, v, Tc);
            f.pcr_WAG = pcr;
            return KritischeDatenInAndererEinheit(f);
        };
        const double oben = 0.999 * Tc;
        EXPECT_FALSE(pruefe(punkte(oben, 1, 0), pc));
        EXPECT_FALSE(pruefe(punkte(0.5 * Tc, 1, 0), pc));
        for (const double e : einheiten) {
            SCOPED_TRACE(e);
            const std::optional<EinheitsVerdacht> typ = pruefe(punkte(oben, 1, 0), pc / e);
            ASSERT_TRUE(typ);
            EXPECT_FALSE(typ->Temperatur);
            EXPECT_NEAR(std::log(typ->Wert / pc), 0, std::log(1.1));
            const std::optional<EinheitsVerdacht> pkt = pruefe(punkte(oben, 1 / e, 0), pc);
            ASSERT_TRUE(pkt);
            EXPECT_NEAR(std::log(pkt->Wert / (pc / e)), 0, std::log(1.1));
        }
        // In degrees Celsius where all lie above 0 degrees Celsius (below it the
        // equation has no value at the point: the Start names it). From 0
        // degrees Celsius to a Tc of 430 K the equation follows them as typed.
        if (Tlo >= 273.15) {
            ++celsiusGeprueft;
            const std::vector<XYPunkt> celsius = punkte(oben, 1, -273.15);
            const std::optional<EinheitsVerdacht> t = pruefe(celsius, pc);
            ASSERT_TRUE(t);
            EXPECT_TRUE(t->Temperatur);
            EXPECT_FALSE(t->Druck);
            // And in bar at once.
            const std::optional<EinheitsVerdacht> beide = pruefe(punkte(oben, 0.01, -273.15), pc);
            ASSERT_TRUE(beide);
            EXPECT_TRUE(beide->Temperatur && beide->Druck);
            EXPECT_NEAR(std::log(beide->Wert / (pc / 100)), 0, std::log(1.1));
        }
    }
    EXPECT_GE(geprueft, 25);
    EXPECT_GE(celsiusGeprueft, 1);
}
