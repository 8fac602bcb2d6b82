/*
 * Checks the search for the inflection points of an isotherm p(v), where d2p/dv2 changes sign.
 * Substanz selects the equation of state and fills the shared Eos; the temperature-dependent
 * parameters must then be computed before the search runs. For the van der Waals equation the
 * results are compared with roots found independently from its analytic second derivative, for the
 * other cubic equations with the sign of the computed derivative on both sides of each point.
 */
#include "core/wendepunkte.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/calcfault.h"
#include "core/eos.h"
#include "core/residual.h"
#include "core/state.h"
#include "eos_fixture.h"

using namespace qirv;
using namespace qirv::test;

namespace {

// Holds the results of one search; index 1 is the inner point, index 2 the outer one. fehler
// starts at 9 so that a search that does not write it is noticed.
struct Wendepunkte {
    std::array<double, 3> v{}, p{}, d{};
    int fehler = 9;
    void Suche(double T) {
        CalcEOSParameter(T);
        SucheWendepunkte(T, 0, v, p, d, fehler);
    }
};

// Roots above B of 2 R T/(v - B)^3 - 6 A/v^4: scan for sign changes, then bisect.
std::vector<double> VdWWendepunkte(double T, double A, double B) {
    auto f = [&](double v) { return 2 * R * T / std::pow(v - B, 3) - 6 * A / std::pow(v, 4); };
    std::vector<double> wurzeln;
    // Starts just above B, where the first term has its pole and f is positive.
    double lo = B * 1.0001;
    for (int i = 1; i <= 100000; ++i) {
        // Steps of B/1000 reach out to about 101 B. Two roots within one step would show no sign
        // change and be lost.
        const double hi = B * (1.0001 + i * 1e-3);
        if ((f(lo) < 0) != (f(hi) < 0)) {
            double a = lo, b = hi;
            for (int k = 0; k < 200; ++k) {
                // m replaces the end whose sign it shares, so the root stays between a and b.
                const double m = 0.5 * (a + b);
                ((f(m) < 0) == (f(a) < 0) ? a : b) = m;
            }
            wurzeln.push_back(0.5 * (a + b));
        }
        lo = hi;
    }
    return wurzeln;
}

}  // namespace

TEST(Wendepunkte, VanDerWaalsInflectionPoints) {
    Substanz(2);
    const double A = Eos.EOSPar[0][0], B = Eos.EOSPar[1][0];
    for (double Tr : {0.7, 0.9, 0.99, 1.05}) {
        const double T = Tr * ButanTc;
        Wendepunkte w;
        w.Suche(T);
        ASSERT_EQ(w.fehler, 0) << Tr;
        const auto soll = VdWWendepunkte(T, A, B);
        ASSERT_EQ(soll.size(), 2u);
        EXPECT_NEAR(w.v[1], soll[0], 1e-9) << Tr;
        EXPECT_NEAR(w.v[2], soll[1], 1e-9) << Tr;
        for (int i : {1, 2}) {
            int f = 0;
            EXPECT_NEAR(w.p[i], p_EOS(T, w.v[i], f), 1e-6);
            EXPECT_LT(std::fabs(w.d[i]), 1e-3);
        }
    }
}

TEST(Wendepunkte, NoneAboveTheVanDerWaalsLimit) {
    Substanz(2);
    // Sign changes of d2p/dv2 exist only below Tr = 2187/2048.
    Wendepunkte unter;
    // Setting d2p/dv2 = 0 gives R T = 3 A (v - B)^3/v^4, which peaks at v = 4 B with T = 81 A/(256
    // R B). Divided by Tc = 8 A/(27 R B) this is 2187/2048, about 1.068; above it there is no
    // root.
    unter.Suche(2187.0 / 2048 * ButanTc * 0.999);
    EXPECT_EQ(unter.fehler, 0);
    EXPECT_GT(unter.v[2], unter.v[1]);
    EXPECT_EQ(VdWWendepunkte(2187.0 / 2048 * ButanTc * 1.001, Eos.EOSPar[0][0], Eos.EOSPar[1][0]).size(), 0u);
    Wendepunkte ueber;
    // A value left from before, to show that a failed search clears it.
    ueber.v[1] = 5;
    ueber.Suche(2187.0 / 2048 * ButanTc * 1.001);
    EXPECT_EQ(ueber.fehler, Wahr);
    EXPECT_EQ(ueber.v[1], 0);
    EXPECT_EQ(ueber.v[2], 0);  // no second search
}

TEST(Wendepunkte, SecondPointBeyondTheSearchRangeLeavesTheFirst) {
    // At low temperature the second inflection point lies further out than
    // 12000 steps of 2e-4 m^3/kmol reach.
    Substanz(2);
    const double T = 0.25 * ButanTc;
    Wendepunkte w;
    w.Suche(T);
    EXPECT_EQ(w.fehler, 0);
    const auto soll = VdWWendepunkte(T, Eos.EOSPar[0][0], Eos.EOSPar[1][0]);
    ASSERT_EQ(soll.size(), 2u);
    // Secures the premise: the points must lie more than 2.4 m^3/kmol apart, otherwise the search
    // could reach the second one.
    ASSERT_GT(soll[1] - soll[0], 12000 * 2e-4);
    EXPECT_NEAR(w.v[1], soll[0], 1e-9);
    // fehler is 0 all the same, so a caller recognises the missing second point only by this zero.
    EXPECT_EQ(w.v[2], 0);
}

TEST(Wendepunkte, CubicModelsHaveTwoBelowTc) {
    // Codes 7 and 8 are the Lempe-Ji equations, which need this connection for as long as the loop
    // runs.
    LempeJiTestAnschluss lj;
    for (int code : {4, 5, 6, 7, 8}) {
        Substanz(code);
        Wendepunkte w;
        w.Suche(0.85 * ButanTc);
        ASSERT_EQ(w.fehler, 0) << code;
        EXPECT_LT(w.v[1], Eos.vkritCalc);
        EXPECT_GT(w.v[2], Eos.vkritCalc);
        // d2p/dv2 changes sign at both points.
        AblTabelle Abl{};
        Abl2Tabelle Abl2{};
        ParameterAbleitungen d;
        double dB = 0, d2B = 0;
        const double T = 0.85 * ButanTc;
        auto kruemmung = [&](double v) {
            int f = 0;
            const double p = p_EOS(T, v, f);
            // Fills d, which the next call takes as input. T must be the temperature given to
            // Suche, because the parameters in Eos still belong to it.
            CalcParameterAbleitungen(T, d);
            CalcEOSAbleitungen(0, T, p, v, Abl, Abl2, dB, d2B, d);
            return Abl2[0][1];
        };
        // A negative product means opposite signs 0.1 % to either side of the point.
        for (int i : {1, 2}) EXPECT_LT(kruemmung(w.v[i] * 0.999) * kruemmung(w.v[i] * 1.001), 0) << code;
    }
}
