// The phase a curve takes in the narrow band around the coexistence value,
// where the equation of state finds both the liquid and the vapour (the
// equal-area quotient within its tolerance): the phase of the side of T(LV) or
// p(LV) the step lies on, so that the curve jumps once, where the coexisting
// states are drawn.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "beispielstoffe.h"
#include "core/kalorik.h"
#include "core/saettigung.h"
#include "core/state.h"
#include "curves/engine/calccurve.h"
#include "kurven_fixture.h"
#include "platform/scripted.h"
#include "session/programm.h"
#include "session/sitzung.h"

namespace qirv {
namespace {

using test::Punkte;

// A step this far from the coexistence value lies in the band (relative).
constexpr double Nah = 1e-5;

double TLV(double p) {
    double Q = 0, Ao = 0, Au = 0;
    int f = 0;
    const double T = TLV_CEOS(p, Q, Ao, Au, 0, f);
    EXPECT_EQ(f, 0) << p;
    return T;
}

// Asserts that the steps next to the two coexisting states of the curve, as
// near as `nah`, lie on the side of the state they take: the one before the
// pair nearer the first state, the one after it nearer the second.
void EinSprung(const std::vector<XYPunkt>& p, double nah, const std::string& was) {
    size_t i = 0;
    while (i + 1 < p.size() && p[i].x != p[i + 1].x) ++i;
    ASSERT_LT(i + 1, p.size()) << was << ": no coexisting states";
    const float a = p[i].y, b = p[i + 1].y;
    // g and the residual g are continuous at coexistence: no sides to take.
    if (std::fabs(a - b) <= 1e-3 * (std::fabs(a) + std::fabs(b))) return;
    int geprueft = 0;
    if (i > 0 && std::fabs(p[i - 1].x - p[i].x) <= nah) {
        EXPECT_LT(std::fabs(p[i - 1].y - a), std::fabs(p[i - 1].y - b)) << was << ": the step before the jump";
        ++geprueft;
    }
    if (i + 2 < p.size() && std::fabs(p[i + 2].x - p[i].x) <= nah) {
        EXPECT_LT(std::fabs(p[i + 2].y - b), std::fabs(p[i + 2].y - a)) << was << ": the step after the jump";
        ++geprueft;
    }
    EXPECT_EQ(geprueft, 1) << was << ": one step next to the jump";
}

// 101 steps of `d` from `oben` down, one of them `versatz` from `mitte`.
Diagramm2DAnfrage FensterUm(int code, double mitte, double versatz, double d) {
    const float xmax = static_cast<float>(mitte + versatz + 50 * d);
    return test::Anfrage(code, static_cast<float>(xmax - 100 * d), xmax, -1e6f, 1e6f);
}

class Phasenseite : public ::testing::Test {
protected:
    void SetUp() override {
        dienste.emplace();
        Option.KurvenPunktZahl = 100;
    }
    std::optional<platform::ScriptedServices> dienste;
};

// The example of the report: n-pentane, SRK, 841.875 kPa over the default
// range, whose steps 325 to 328 ran liquid, vapour, liquid, vapour.
TEST_F(Phasenseite, TheEnthalpyIsobarOfTheReportRisesThroughOneJump) {
    ASSERT_TRUE(test::BeispielStoff("n-Pentan"));
    test::WaehleModell(5);
    Option.KurvenPunktZahl = 500;
    const auto e = CalcCurve(test::Anfrage(15, 138.47f, 516.67f, -80000, 80000), 300, 841.875, 1);
    const auto p = Punkte(e);
    ASSERT_GT(p.size(), 400u);
    for (size_t i = 1; i < p.size(); ++i) ASSERT_GE(p[i].y, p[i - 1].y) << "point " << i + 1 << " at " << p[i].x;
}

// Isobars over T (n-pentane, SRK, 841.875 kPa) and isotherms over p (n-butane,
// SRK, 361.356 K) with a step just above and just below the coexistence value.
TEST_F(Phasenseite, StepsNextToTheJumpTakeThePhaseOfTheirSide) {
    ASSERT_TRUE(test::BeispielStoff("n-Pentan"));
    test::WaehleModell(5);
    const double p = 841.875, Ts = TLV(p);
    for (int code : {14, 15, 16, 17, 18, 19, 20, 25, 30, 31, 32, 33}) {
        for (double seite : {-1.0, 1.0}) {
            const std::string was = "isobar " + std::to_string(code) + (seite > 0 ? " above" : " below");
            const auto e = CalcCurve(FensterUm(code, Ts, seite * Nah * Ts, 0.5), 300, p, 1);
            ASSERT_EQ(e.Status, KurveNormal) << was;
            EinSprung(Punkte(e), 2 * Nah * Ts, was);
        }
    }

    // The Joule-Thomson coefficient jumps between two steps without coexisting
    // states: the step just above T(LV) lies with the vapour one step above it.
    {
        const auto e = CalcCurve(FensterUm(34, Ts, Nah * Ts, 0.5), 300, p, 1);
        const auto q = Punkte(e);
        ASSERT_EQ(q.size(), 101u);
        const size_t i = 50;  // from the top: 50 steps above T(LV) + Nah Ts
        ASSERT_NEAR(q[i].x, Ts * (1 + Nah), 1e-4);
        EXPECT_LT(std::fabs(q[i].y - q[i - 1].y), std::fabs(q[i].y - q[i + 1].y));
    }

    ASSERT_TRUE(test::BeispielStoff("n-Butan"));
    test::WaehleModell(5);
    const double T = 361.356, ps = test::Saettigung(T).p;
    for (int code : {148, 149, 150, 151, 152, 153, 154, 155, 40, 41, 42, 43}) {
        for (double seite : {-1.0, 1.0}) {
            const std::string was = "isotherm " + std::to_string(code) + (seite > 0 ? " above" : " below");
            const auto e = CalcCurve(FensterUm(code, ps, seite * Nah * ps, 5), T, 1000, 1);
            ASSERT_EQ(e.Status, KurveNormal) << was;
            EinSprung(Punkte(e), 2 * Nah * ps, was);
        }
    }
}

// The sections of two caloric quantities (water, Peng-Robinson) insert no
// coexisting states: a step just above T(LV) of the isobar shows the vapour,
// one just below p(LV) of the isotherm the vapour, and the other side the liquid.
TEST_F(Phasenseite, CaloricSectionsJumpAtTheCoexistenceValue) {
    ASSERT_TRUE(test::BeispielStoff("Wasser"));
    test::WaehleModell(6);
    const double p = 5000, Ts = TLV(p);
    const double T = 500, ps = test::Saettigung(T).p;
    struct Fall {
        int code;
        double mitte, d;  // the coexistence value of the stepped quantity, its step
        bool isobar;
    } faelle[] = {{22, Ts, 0.5, true},  {23, Ts, 0.5, true},  {24, Ts, 0.5, true},
                  {21, ps, 10, false}, {107, ps, 10, false}, {109, ps, 10, false}};
    for (const Fall& f : faelle) {
        const double Tk = f.isobar ? Ts : T;
        double hL, hV, uL, uV, sL, sV, gL, gV, aL, aV, eHL, eHV, eUL, eUV, cpL, cpV, cvL, cvV;
        int fehler = 0;
        CalcKoexistenzFunktionen(Tk, hL, hV, uL, uV, sL, sV, gL, gV, aL, aV, eHL, eHV, eUL, eUV, cpL, cpV, cvL, cvV,
                                 fehler);
        ASSERT_EQ(fehler, 0);
        // x of the sections: h (21, 22), Tu s (23, 109), s (24, 107).
        const bool mitH = f.code == 21 || f.code == 22;
        const double faktor = f.code == 23 || f.code == 109 ? Bezug.Tu : 1;
        const double xL = mitH ? hL : faktor * sL, xV = mitH ? hV : faktor * sV;
        for (double seite : {-1.0, 1.0}) {
            const double stelle = f.mitte * (1 + seite * Nah);
            Diagramm.ProzLin.Von = stelle - 50 * f.d;
            Diagramm.ProzLin.Bis = stelle + 50 * f.d;
            const auto e = CalcCurve(test::Anfrage(f.code, -1e6f, 1e6f, -1e6f, 1e6f), T, p, 1);
            const auto pkt = Punkte(e);
            ASSERT_EQ(pkt.size(), 101u) << f.code;
            // The stepped quantity is z1: T of an isobar's point, p of an isotherm's.
            const XYPunkt& q = pkt[50];
            ASSERT_NEAR(q.z1, stelle, 2e-6 * stelle) << f.code;
            const bool dampfSeite = f.isobar ? seite > 0 : seite < 0;
            const double eigen = dampfSeite ? xV : xL, andere = dampfSeite ? xL : xV;
            EXPECT_LT(std::fabs(q.x - eigen), std::fabs(q.x - andere))
                << f.code << (dampfSeite ? ": the vapour side" : ": the liquid side");
        }
    }
}

}  // namespace
}  // namespace qirv
