/*
 * Checks the arithmetic behind a chart axis with plain numbers, without a chart or window. The
 * functions build on each other as the tests chain them: WirksameSpanne makes a range drawable,
 * AutoAbstand or WirksamerAbstand finds a spacing for it, Teilung lists the values at that spacing
 * and ZahlText writes each of them. ZuPixel and ZuWert map between values and pixels and must undo
 * each other. The same range, log flag and spacing have to be passed along the chain, for the
 * digits of a number depend on the spacing.
 */
#include "diagram2d/achsenskala.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace qirv::chart2d {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Mantissa of a spacing: 1, 2 or 5 (0 when it is none of them).
int Mantisse(double s) {
    // The small addition catches a logarithm that comes out a hair too low. For 0.001 a result
    // just under -3 would be floored to -4, the mantissa would be 10, and a good spacing would be
    // reported as 0.
    const double e = std::floor(std::log10(s) + 1e-12);
    const double m = s / std::pow(10.0, e);
    for (int k : {1, 2, 5})
        if (std::fabs(m - k) < 1e-9) return k;
    return 0;
}

TEST(AchsenSkala, AutomaticSpacingIsOneTwoOrFiveWithFourToTenIntervals) {
    struct Fall {
        double min, max, abstand;
    };
    // The smallest step of the 1, 2, 5 series with at most ten intervals is expected. For 0..25 a
    // step of 2 would give 12.5 intervals, so it is 5; for 0..51 a step of 5 gives 10.2, so it is
    // 10.
    const Fall faelle[] = {
        {0, 10, 1},          {0, 1, 0.1},        {0, 0.7, 0.1},      {0, 0.3, 0.05}, {0, 3, 0.5},
        {0, 25, 5},          {0, 40, 5},         {0, 51, 10},        {100, 100.3, 0.05},
        {-1e-6, 1e-6, 2e-7}, {0, 1e9, 1e8},      {273.15, 647.1, 50}, {-40, -2, 5},
    };
    for (const auto& f : faelle) {
        const double s = AutoAbstand(f.max - f.min);
        EXPECT_DOUBLE_EQ(s, f.abstand) << f.min << ".." << f.max;
    }
    // Every width from 1e-7 to 1e12 in small steps keeps the rule.
    for (double w = 1e-7; w < 1e12; w *= 1.0137) {
        const double s = AutoAbstand(w);
        ASSERT_NE(Mantisse(s), 0) << w;
        // Neighbouring steps differ by a factor of 2.5 at most. If the next smaller one gives more
        // than ten intervals, the chosen one gives more than 10 / 2.5 = 4.
        ASSERT_GT(w / s, 4) << w;
        // The margin is for rounding where the width is exactly ten steps.
        ASSERT_LE(w / s, 10 * (1 + 1e-9)) << w;
    }
}

TEST(AchsenSkala, NumbersAreWrittenWithoutBinaryNoise) {
    const Spanne s{0, 1};
    const double a = AutoAbstand(1);
    std::vector<std::string> texte;
    for (double v : Teilung(s, false, a)) texte.push_back(ZahlText(v, false, a));
    EXPECT_EQ(texte, (std::vector<std::string>{"0", "0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9", "1"}));

    struct Fall {
        double wert, abstand;
        const char* text;
    };
    // The spacing decides what is noise: 1e-17 at a spacing of 0.1 is "0", while -1e-6 at 2e-7 is
    // a real value and is written out.
    const Fall faelle[] = {
        {3 * 0.1, 0.1, "0.3"},      {-0.2, 0.05, "-0.2"},       {1e-17, 0.1, "0"},     {250, 50, "250"},
        {0.25, 0.25, "0.25"},       {-1e-6, 2e-7, "-1E-06"},   {3e8, 1e8, "3E+08"},   {1.5e8, 5e7, "1.5E+08"},
        {-0.1 + 0.1, 0.1, "0"},     {1e5 + 0.1, 0.1, "100000.1"}, {-1e-9, 0.5, "0"},    {0.15, 0.05, "0.15"},
    };
    for (const auto& f : faelle) EXPECT_EQ(ZahlText(f.wert, false, f.abstand), f.text) << f.wert;
}

// A spacing far below the size of the values still gets its digits: the
// neighbours of a narrow range differ.
TEST(AchsenSkala, NumbersOfANarrowRangeTellNeighboursApart) {
    struct Fall {
        double min, max, abstand;
        std::vector<std::string> texte;
    };
    // The digits follow from spacing against value: 1e7 on 1e13 is one millionth, so six decimals
    // are needed before the exponent.
    const Fall faelle[] = {
        {2, 2 + 4e-7, 1e-7, {"2E+00", "2.0000001E+00", "2.0000002E+00", "2.0000003E+00", "2.0000004E+00"}},
        {1e13, 1e13 + 4e7, 1e7, {"1E+13", "1.000001E+13", "1.000002E+13", "1.000003E+13", "1.000004E+13"}},
        {-3e-12, 3e-12, 1e-12, {"-3E-12", "-2E-12", "-1E-12", "0", "1E-12", "2E-12", "3E-12"}},
    };
    for (const auto& f : faelle) {
        std::vector<std::string> texte;
        for (double v : Teilung({f.min, f.max}, false, f.abstand)) texte.push_back(ZahlText(v, false, f.abstand));
        EXPECT_EQ(texte, f.texte) << f.min << ".." << f.max;
    }
}

TEST(AchsenSkala, LogAxesCountDecades) {
    struct Fall {
        double min, max;
        std::vector<std::string> texte;
    };
    // The marks thin out as the range grows: 3..9 gets every whole number, 2..50 only 1, 2 and 5
    // times a power of ten, five decades each power, and thirty decades every fifth one.
    const Fall faelle[] = {
        {1, 1e5, {"1", "10", "100", "1000", "10000", "100000"}},
        {1e-3, 1, {"0.001", "0.01", "0.1", "1"}},
        {2, 50, {"2", "5", "10", "20", "50"}},
        {3, 9, {"3", "4", "5", "6", "7", "8", "9"}},
        {1e-10, 1e20, {"1E-10", "1E-05", "1", "100000", "1E+10", "1E+15", "1E+20"}},
    };
    for (const auto& f : faelle) {
        const Spanne s = WirksameSpanne(f.min, f.max, true);
        const double a = WirksamerAbstand(s, true, 1, true);
        std::vector<std::string> texte;
        for (double v : Teilung(s, true, a)) texte.push_back(ZahlText(v, true, a));
        EXPECT_EQ(texte, f.texte) << f.min << ".." << f.max;
    }
}

TEST(AchsenSkala, UnusableManualSpacingCountsAsAutomatic) {
    const Spanne s{0, 10};
    // 0.001 is a valid number but would mean 10000 lines over this range, so it is dropped like
    // the others.
    for (double v : {0.0, -1.0, kNaN, kInf, -kInf, 0.001, 1e-300})
        EXPECT_DOUBLE_EQ(WirksamerAbstand(s, false, v, false), 1) << v;
    EXPECT_DOUBLE_EQ(WirksamerAbstand(s, false, 0.01, false), 0.01);  // 1000 lines are still drawn
    EXPECT_DOUBLE_EQ(WirksamerAbstand(s, false, 2.5, false), 2.5);
    // With the automatic flag set, the same 2.5 is ignored.
    EXPECT_DOUBLE_EQ(WirksamerAbstand(s, false, 2.5, true), 1);
    // On a log axis the spacing counts decades; below one decade it is not usable.
    const Spanne l{1, 1e6};
    EXPECT_DOUBLE_EQ(WirksamerAbstand(l, true, 2, false), 2);
    EXPECT_DOUBLE_EQ(WirksamerAbstand(l, true, 0.3, false), 1);
    EXPECT_DOUBLE_EQ(WirksamerAbstand(l, true, kNaN, false), 1);
    // Whatever the bounds, the lines stay few.
    EXPECT_LE(Teilung({1e20, 1e20 + 1e6}, false, AutoAbstand(1e6)).size(), 11u);
    // A spacing of 0 must give no lines instead of a loop that never advances.
    EXPECT_TRUE(Teilung({0, 10}, false, 0).empty());
}

TEST(AchsenSkala, RangesThatCannotBeDrawnAreMadeDrawable) {
    struct Fall {
        double min, max;
        bool log;
        Spanne erwartet;
    };
    // Reversed limits are swapped and equal ones widened: 5..5 by 0.5 each way, on a log axis
    // 10..10 by a decade each way. A log range keeps a positive maximum and replaces only the
    // unusable minimum; with no positive limit it becomes 1..10.
    const Fall faelle[] = {
        {0, 10, false, {0, 10}},    {10, 0, false, {0, 10}},       {5, 5, false, {4.5, 5.5}},
        {0, 0, false, {-1, 1}},     {kNaN, 3, false, {0, 1}},      {0, kInf, true, {1, 10}},
        {-5, 100, true, {0.1, 100}}, {0, 100, true, {0.1, 100}},   {-5, -1, true, {1, 10}},
        {10, 10, true, {1, 100}},
    };
    for (const auto& f : faelle) {
        const Spanne s = WirksameSpanne(f.min, f.max, f.log);
        EXPECT_DOUBLE_EQ(s.Min, f.erwartet.Min) << f.min << ".." << f.max << " log " << f.log;
        EXPECT_DOUBLE_EQ(s.Max, f.erwartet.Max) << f.min << ".." << f.max << " log " << f.log;
    }
}

TEST(AchsenSkala, MappingGoesThereAndBack) {
    struct Fall {
        Spanne s;
        bool log;
        double wert, pixel;
    };
    // Axis from pixel 50 (minimum) to 450 (maximum).
    const Fall faelle[] = {
        {{0, 10}, false, 2.5, 150},   {{-1, 1}, false, 0, 250},     {{0, 10}, false, -10, -350},
        {{1, 1e4}, true, 100, 250},   {{1e-3, 1e1}, true, 1e-2, 150}, {{2, 8}, true, 4, 250},
    };
    for (const auto& f : faelle) {
        // For 2.5 in 0..10 this is 50 + 0.25 * 400 = 150. On the log axis 4 lies halfway between 2
        // and 8, hence 250. Values outside the range are not clipped: -10 lands at -350.
        const double p = ZuPixel(f.wert, f.s, f.log, 50, 450);
        EXPECT_NEAR(p, f.pixel, 1e-9) << f.wert;
        // Relative for values above 1, absolute below, so that small values do not demand more
        // than the arithmetic gives.
        EXPECT_NEAR(ZuWert(p, f.s, f.log, 50, 450), f.wert, 1e-12 * std::max(1.0, std::fabs(f.wert))) << f.wert;
    }
    // A y axis runs the other way.
    EXPECT_DOUBLE_EQ(ZuPixel(10, {0, 10}, false, 400, 100), 100);
    for (double p = 100; p <= 400; p += 37.5)
        EXPECT_NEAR(ZuPixel(ZuWert(p, {1, 1e3}, true, 400, 100), {1, 1e3}, true, 400, 100), p, 1e-9);
}

TEST(AchsenSkala, WhatCannotBeDrawnHasNoPixel) {
    // kLoch is refused like NaN and infinity. The pixel is then NaN, so code that draws has to ask
    // Zeichenbar or test the result.
    for (double v : {kLoch, kNaN, kInf}) {
        EXPECT_FALSE(Zeichenbar(v, false)) << v;
        EXPECT_TRUE(std::isnan(ZuPixel(v, {0, 1}, false, 0, 100))) << v;
    }
    for (double v : {0.0, -3.0}) {
        EXPECT_TRUE(Zeichenbar(v, false));
        EXPECT_FALSE(Zeichenbar(v, true)) << v;
    }
    // Far out but drawable: held far outside instead of overflowing.
    const double p = ZuPixel(1e300, {0, 1e-10}, false, 0, 100);
    // 1e300 / 1e-10 exceeds the range of a double, so a plain division would give infinity here.
    EXPECT_TRUE(std::isfinite(p));
    EXPECT_GE(p, 1e8);
}

}  // namespace
}  // namespace qirv::chart2d
