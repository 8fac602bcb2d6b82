#include "core/isoloeser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace qirv;

namespace {

// Records every point the search evaluates.
struct Aufzeichnung {
    std::vector<double> x;
    IsoAuswertung Mit(std::function<double(double)> f) {
        return [this, f](double X) -> std::optional<double> {
            x.push_back(X);
            return f(X);
        };
    }
    // The difference step of pass n (1-based): second point minus first.
    double Schritt(int n) const { return x.at(2 * n - 1) - x.at(2 * n - 2); }
};

}  // namespace

TEST(IsoNewton, FindsTheRootOfSmoothFunctions) {
    struct Fall {
        const char* name;
        std::function<double(double)> f;
        double wert, start, schritt, loesung;
    };
    const Fall faelle[] = {
        {"square", [](double x) { return x * x; }, 2, 1.4, IsoErsterSchrittTemperatur, std::sqrt(2.0)},
        {"log", [](double x) { return std::log(x); }, std::log(300.0), 150, IsoErsterSchrittDruck, 300},
        {"falling", [](double x) { return 1000 / x; }, 4, 200, IsoErsterSchrittDruck, 250},
    };
    for (const Fall& f : faelle) {
        Aufzeichnung a;
        const IsoSuche s = IsoNewton(f.start, f.schritt, f.wert, a.Mit(f.f));
        EXPECT_TRUE(s.Gefunden()) << f.name;
        EXPECT_NEAR(s.X, f.loesung, 2e-6 * f.loesung) << f.name;
        EXPECT_EQ(a.x.size(), 2u * s.Durchgaenge) << f.name << ": two evaluations per pass";
        EXPECT_NEAR(a.Schritt(1), f.schritt, 1e-12) << f.name;
        EXPECT_LT(s.Durchgaenge, 20) << f.name;
    }
}

// A trial below 0 goes on at twice its magnitude: from 1, F(x) = x aims at -3,
// lands on -3 and goes on at 6, and so on until the passes run out.
TEST(IsoNewton, ANegativeTrialIsReflectedAndThePassesAreLimited) {
    Aufzeichnung a;
    const IsoSuche s = IsoNewton(1, IsoErsterSchrittDruck, -3, a.Mit([](double x) { return x; }));
    ASSERT_GE(a.x.size(), 3u);
    EXPECT_DOUBLE_EQ(a.x[0], 1);
    EXPECT_NEAR(a.x[2], 6, 1e-9);
    EXPECT_EQ(s.Ausgang, IsoAusgang::ZuVieleDurchgaenge);
    EXPECT_EQ(s.Durchgaenge, IsoMaxDurchgaenge);
    EXPECT_EQ(a.x.size(), 2u * IsoMaxDurchgaenge) << "at most 1000 evaluations";
}

// With a zero slope X stays and the next pass alone takes 50 times the step;
// the pass after that is back at the step.
TEST(IsoNewton, AZeroSlopeWidensTheNextStepOnly) {
    const double h = IsoErsterSchrittTemperatur;
    // Flat up to 1 + 20 h, then rising: the first pass sees no slope, the second does.
    auto f = [h](double x) { return x < 1 + 20 * h ? 0.0 : x - (1 + 20 * h); };
    Aufzeichnung a;
    IsoNewton(1, h, 1, a.Mit(f));
    ASSERT_GE(a.x.size(), 6u);
    EXPECT_NEAR(a.Schritt(1), h, 1e-12);
    EXPECT_DOUBLE_EQ(a.x[2], 1) << "X unchanged after a zero slope";
    EXPECT_NEAR(a.Schritt(2), 50 * h, 1e-12);
    EXPECT_NEAR(a.Schritt(3), h, 1e-12);

    // Without any slope the search never moves and ends after its passes.
    Aufzeichnung b;
    const IsoSuche s = IsoNewton(7, h, 1, b.Mit([](double) { return 3.0; }));
    EXPECT_EQ(s.Ausgang, IsoAusgang::ZuVieleDurchgaenge);
    EXPECT_DOUBLE_EQ(s.X, 7);
    for (int n = 2; n <= IsoMaxDurchgaenge; ++n) ASSERT_NEAR(b.Schritt(n), 50 * h, 1e-12) << n;
}

// The step follows the smallest correction two passes later; a negative one
// (a backward difference) stays. Newton on a double root approaches from above
// with falling corrections; a steep exponential approached from below makes
// small negative ones.
TEST(IsoNewton, TheStepFollowsTheSmallestCorrection) {
    struct Fall {
        const char* name;
        std::function<double(double)> f;
        double wert, start;
        bool rueckwaerts;
    };
    const Fall faelle[] = {
        {"double root", [](double x) { return (x - 2) * (x - 2); }, 0, 2.001, false},
        {"exponential", [](double x) { return std::exp(1e4 * (x - 1)); }, std::exp(5.0), 1.00045, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Aufzeichnung a;
        const IsoSuche s = IsoNewton(f.start, IsoErsterSchrittTemperatur, f.wert, a.Mit(f.f));
        ASSERT_TRUE(s.Gefunden());
        ASSERT_GE(s.Durchgaenge, 3);
        std::vector<double> d;  // the correction of each pass
        for (int n = 1; n < s.Durchgaenge; ++n) d.push_back(a.x[2 * n - 2] - a.x[2 * n]);
        double erwartet = IsoErsterSchrittTemperatur;
        for (int n = 3; n <= s.Durchgaenge; ++n) {
            const double dn = d[n - 3];
            if (std::fabs(dn) < erwartet) erwartet = dn;
            EXPECT_NEAR(a.Schritt(n), erwartet, 1e-15) << "pass " << n;
        }
        EXPECT_LT(std::fabs(a.Schritt(s.Durchgaenge)), IsoErsterSchrittTemperatur);
        EXPECT_EQ(a.Schritt(s.Durchgaenge) < 0, f.rueckwaerts);
    }
}

// The accuracy is relative to X; at X = 0 only an exact hit meets it, and
// counts: started there or landed there, the search ends at once. A step of a
// power of two keeps the slope of F(x) = x exactly 1, so the first pass from 1
// lands on 0 exactly.
TEST(IsoNewton, AnExactHitAtZeroIsFound) {
    struct Fall {
        const char* name;
        double start;
        int durchgaenge;
    };
    for (const Fall& f : {Fall{"started at 0", 0, 1}, Fall{"landed on 0", 1, 2}}) {
        const IsoSuche s = IsoNewton(f.start, 1.0 / 1024, 0, [](double x) -> std::optional<double> { return x; });
        EXPECT_EQ(s.Ausgang, IsoAusgang::Gefunden) << f.name;
        EXPECT_EQ(s.X, 0) << f.name;
        EXPECT_EQ(s.Durchgaenge, f.durchgaenge) << f.name;
    }
}

TEST(IsoNewton, FailuresEndTheSearch) {
    // A trial beyond 1e9.
    Aufzeichnung a;
    IsoSuche s = IsoNewton(1, IsoErsterSchrittDruck, 1, a.Mit([](double x) { return 1e-12 * x; }));
    EXPECT_EQ(s.Ausgang, IsoAusgang::AusserhalbBereich);
    EXPECT_EQ(s.Durchgaenge, 1);
    EXPECT_GT(s.X, 1e9);

    // 1e9 itself is inside.
    s = IsoNewton(5e8, IsoErsterSchrittDruck, 1e9, [](double x) -> std::optional<double> { return x; });
    EXPECT_TRUE(s.Gefunden());
    EXPECT_NEAR(s.X, 1e9, 1);

    // No state at the third evaluation: the search ends there.
    Aufzeichnung b;
    int aufrufe = 0;
    s = IsoNewton(100, IsoErsterSchrittDruck, 50, [&](double x) -> std::optional<double> {
        b.x.push_back(x);
        if (++aufrufe == 3) return std::nullopt;
        return x * x;
    });
    EXPECT_EQ(s.Ausgang, IsoAusgang::KeinZustand);
    EXPECT_EQ(b.x.size(), 3u);
    EXPECT_DOUBLE_EQ(s.X, b.x[2]);
}
