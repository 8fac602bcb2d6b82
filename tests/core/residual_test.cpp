/*
 * Checks the derivative tables, residual functions and mechanical coefficients of the equations of
 * state. One helper compares them with finite differences of the pressure and of freshly solved
 * volumes; other tests use closed forms, and the last ones cover guards and failures. The model
 * lives in global state, so a test first selects it with Substanz, then adds the heat capacity
 * with ButanCp, solves a volume and only then fills the tables. Parameters read from Eos belong to
 * the temperature last set there.
 */
#include "core/residual.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/calcfault.h"
#include "core/eos.h"
#include "core/saettigung.h"
#include "core/state.h"
#include "core/virial.h"
#include "core/waermekapazitaet.h"
#include "eos_fixture.h"
#include "kalorik_fixture.h"

using namespace qirv;
using namespace qirv::test;

namespace {

// Rows stand for phases, 0 for the liquid and 1 for the vapour or gas. A new instance starts with
// zeroed tables, so nothing carries over from an earlier state.
struct Tabellen {
    AblTabelle Abl{};
    Abl2Tabelle Abl2{};
    ResTabelle Res{};
    void Rechne(int Zeile, double T, double p, double v) { CalcResidualFunktionen(Zeile, T, p, v, Abl, Abl2, Res); }
};

// Residual row of the phase at (T, p), solved afresh.
std::array<double, 11> ResBei(double T, double p, int Zeile) {
    // The volume must be solved again at the shifted T or p. With the old v, differences of ln phi
    // would not run along an isobar or isotherm.
    const double v = Volumen(T, p, Zeile);
    Tabellen t;
    t.Rechne(Zeile, T, p, v);
    return t.Res[Zeile];
}

// The error flag is dropped, so a failing call shows up only as a failed comparison. Differences
// in T rely on p_EOS using the parameters of the T passed in.
double pBei(double T, double v) {
    int f = 0;
    return p_EOS(T, v, f);
}

// Q, Ao and Au are outputs nobody needs here. Use it only below the critical temperature, as
// pLV_CEOS gives 0 when there is no saturation state.
double SaettigungsDruck(double T) {
    double Q, Ao, Au;
    int f = 0;
    return pLV_CEOS(T, Q, Ao, Au, f);
}

struct Zustand {
    double T, p;
    int Zeile;
};

// Compares every derivative and residual function of a state with central
// finite differences of the equation of state.
void PruefeMitDifferenzen(const Zustand& z) {
    const double T = z.T, p = z.p;
    const int Z = z.Zeile;
    const double v = Volumen(T, p, Z);
    Tabellen t;
    t.Rechne(Z, T, p, v);
    const auto& a = t.Abl[Z];
    const auto& a2 = t.Abl2[Z];
    const auto& r = t.Res[Z];

    // The volume step is relative because liquid and vapour volumes differ by orders of magnitude.
    // Rounding in p is divided by hv in the first derivative but by hv squared in the second,
    // hence 1e-6 there and only 1e-4 for pvv.
    const double hv = 1e-5 * v, hT = 1e-3;
    // The absolute part matters where the expected value can come close to zero, since a purely
    // relative bound would then shrink to nothing. A NaN makes the comparison false and so fails
    // the test.
    auto nahe = [](double ist, double soll, double rel, double abs = 0) {
        return std::fabs(ist - soll) <= rel * std::fabs(soll) + abs;
    };
    // p(T, v) at constant T and constant v
    const double pv = (pBei(T, v + hv) - pBei(T, v - hv)) / (2 * hv);
    const double pT = (pBei(T + hT, v) - pBei(T - hT, v)) / (2 * hT);
    const double pvv = (pBei(T, v + hv) - 2 * pBei(T, v) + pBei(T, v - hv)) / (hv * hv);
    EXPECT_TRUE(nahe(a[1], pv, 1e-6)) << a[1] << " vs " << pv;
    EXPECT_TRUE(nahe(a[2], pT, 1e-6)) << a[2] << " vs " << pT;
    EXPECT_TRUE(nahe(a2[1], pvv, 1e-4)) << a2[1] << " vs " << pvv;
    // Abl holds dp/dv, dp/dT, dv/dp, dv/dT, dT/dv and dT/dp in columns 1 to 6, so 3, 5 and 6 are
    // reciprocals of 1, 4 and 2.
    EXPECT_DOUBLE_EQ(a[3], 1 / a[1]);
    EXPECT_DOUBLE_EQ(a[6], 1 / a[2]);

    // v(T) along the isobar
    const double hTi = 1e-2;
    // Both volumes come from the solver, whose own error is divided by the step. That is why the
    // step is ten times hT and the bounds are wider than for p(T, v).
    const double vPlus = Volumen(T + hTi, p, Z), vMinus = Volumen(T - hTi, p, Z);
    const double vT = (vPlus - vMinus) / (2 * hTi);
    const double vTT = (vPlus - 2 * v + vMinus) / (hTi * hTi);
    EXPECT_TRUE(nahe(a[4], vT, 1e-5)) << a[4] << " vs " << vT;
    EXPECT_NEAR(a[5] * a[4], 1, 1e-12);
    EXPECT_TRUE(nahe(a2[4], vTT, 2e-3, 1e-12)) << a2[4] << " vs " << vTT;
    // Differentiating dT/dv = 1/vT once more by v gives -vTT / vT^3. The 1e-300 keeps the bound
    // positive if the entry is zero.
    EXPECT_NEAR(a2[5], -a2[4] / (a[4] * a[4] * a[4]), 1e-9 * std::fabs(a2[5]) + 1e-300);

    // ln phi: its pressure derivative is (Z - 1)/p, its T-derivatives Res 1 and 2.
    const double hp = 1e-4 * p;
    const double lnphi_p = (ResBei(T, p + hp, Z)[0] - ResBei(T, p - hp, Z)[0]) / (2 * hp);
    EXPECT_TRUE(nahe(lnphi_p, (p * v / (R * T) - 1) / p, 1e-5, 1e-12)) << lnphi_p;
    const auto rPlus = ResBei(T + hTi, p, Z), rMinus = ResBei(T - hTi, p, Z);
    EXPECT_TRUE(nahe(r[1], (rPlus[0] - rMinus[0]) / (2 * hTi), 1e-5, 1e-12)) << r[1];
    EXPECT_TRUE(nahe(r[2], (rPlus[1] - rMinus[1]) / (2 * hTi), 1e-4, 1e-12)) << r[2];
    // The same second derivative straight from ln phi. Its rounding is divided by hTi squared,
    // 1e-4, so the bound is looser than in the check through Res 1.
    EXPECT_TRUE(nahe(r[2], (rPlus[0] - 2 * r[0] + rMinus[0]) / (hTi * hTi), 2e-3, 1e-10)) << r[2];

    // The derived columns and the real heat capacities.
    EXPECT_NEAR(r[3], -r[0] - T * r[1], 1e-12);
    // Res 3, 4 and 5 are residual entropy, enthalpy and Gibbs energy divided by R, so the last two
    // are in kelvin.
    EXPECT_NEAR(r[5], T * r[0], 1e-9);
    EXPECT_TRUE(nahe(r[6], (rPlus[4] - rMinus[4]) / (2 * hTi), 1e-5, 1e-9)) << r[6];  // d(h_res/R)/dT
    int f = 0;
    const double cpId = cpIdealgas(T, Modell.cpIdGTyp, f);
    EXPECT_NEAR(r[9], cpId + R * r[6], 1e-9);
    // cp - cv = T (dp/dT)(dv/dT), here with the difference quotients, so cv is checked
    // independently of the tables.
    EXPECT_NEAR(r[8], r[9] - T * pT * vT, 1e-5 * r[9]);
    EXPECT_LT(r[8], r[9]);
    // Joule-Thomson coefficient in K/kPa.
    EXPECT_NEAR(r[7], (T * vT - v) / r[9], 1e-5 * std::fabs(r[7]) + 1e-12);
    const double M = AktStoff.Molmasse;
    // Speed of sound in m/s: the factor 1000 turns kPa into Pa, and dp/dv is negative in a stable
    // state, which makes the root real.
    EXPECT_NEAR(r[10], std::sqrt(-r[9] / r[8] * pv * 1000 * v * v / M), 1e-5 * r[10]);
}

}  // namespace

TEST(ResidualFunktionen, IdealGas) {
    Substanz(0);
    ButanCp();
    const double T = 350, p = 200, v = R * T / p;
    Tabellen t;
    // The 7 proves two things: the zeros expected in row 1 were really written, and row 0 was left
    // alone.
    for (auto& zeile : t.Res) zeile.fill(7);
    // v comes from R T / p and not from the solver, so the virial coefficient for this T is set by
    // hand.
    CalcVirialB(0, T);
    t.Rechne(1, T, p, v);
    const auto& r = t.Res[1];
    EXPECT_NEAR(t.Abl[1][1], -p * p / (R * T), 1e-12);
    EXPECT_NEAR(t.Abl[1][4], R / p, 1e-15);
    for (int i = 0; i <= 6; ++i) EXPECT_EQ(r[i], 0) << i;
    int f = 0;
    const double cpId = cpIdealgas(T, 1, f);
    EXPECT_NEAR(r[9], cpId, 1e-12);
    EXPECT_NEAR(r[8], cpId - R, 1e-12);
    EXPECT_NEAR(r[7], 0, 1e-15);
    EXPECT_NEAR(r[10], std::sqrt(cpId / (cpId - R) * R * T * 1000 / ButanM), 1e-9);
    EXPECT_EQ(t.Res[0][0], 7);  // the other row is untouched
}

TEST(ResidualFunktionen, AgreeWithFiniteDifferencesOfTheEquationOfState) {
    // Codes 7 and 8 are the Lempe-Ji models and need this object, so it has to outlive the whole
    // loop.
    LempeJiTestAnschluss lj;
    for (int code : {2, 3, 4, 5, 6, 7, 8}) {
        Substanz(code);
        ButanCp();
        // Taken from the model under test: each equation has its own saturation pressure, and a
        // fixed number could put a state on the wrong side of it.
        const double p350 = SaettigungsDruck(350);
        const Zustand zustaende[] = {
            {350, 0.5 * p350, 1},   // vapour, one root
            {350, 0.95 * p350, 1},  // vapour root of three
            {350, 1.2 * p350, 0},   // liquid root of three
            {300, 2000, 0},         // compressed liquid
            {500, 5000, 1},         // supercritical
            {260, 40, 0},
        };
        for (const auto& z : zustaende) {
            SCOPED_TRACE(::testing::Message() << "code " << code << " T " << z.T << " p " << z.p << " row " << z.Zeile);
            PruefeMitDifferenzen(z);
        }
    }
}

TEST(ResidualFunktionen, VirialFormsAgreeWithFiniteDifferences) {
    for (int code : {10, 11, 13, 14, 15, 16}) {
        Substanz(code);
        ButanCp();
        // This form takes its coefficients directly, so they are set after Substanz. At 350 K they
        // give B = 0.1 - 5e4 / 350^1.8, about -1.22 m^3/kmol.
        if (code == 10) {  // B = b0 - b1 / T^b2
            Eos.EOSPar[1][0] = 0.1;
            Eos.EOSPar[1][1] = 5e4;
            Eos.EOSPar[1][2] = 1.8;
        }
        for (const Zustand& z : {Zustand{350, 300, 1}, Zustand{300, 50, 1}, Zustand{500, 2000, 1}}) {
            SCOPED_TRACE(::testing::Message() << "code " << code << " T " << z.T);
            PruefeMitDifferenzen(z);
        }
    }
}

TEST(ResidualFunktionen, LempeJiAcrossTheCriticalTemperature) {
    LempeJiTestAnschluss lj;
    for (int code : {7, 8}) {
        Substanz(code);
        ButanCp();
        // Half a kelvin is far more than the difference steps of at most 0.01 K, so no quotient
        // straddles Tc and mixes the two sides.
        for (double T : {ButanTc - 0.5, ButanTc + 0.5}) {
            SCOPED_TRACE(::testing::Message() << code << " " << T);
            PruefeMitDifferenzen({T, 2000, 1});
        }
        // The loop above left Eos at another temperature, so the parameters are renewed before
        // their derivatives are taken.
        CalcEOSParameter(300);
        ParameterAbleitungen d;
        CalcParameterAbleitungen(300, d);
        // In model 8 the parameters B, C and D vary with temperature too; in model 7 they are
        // constant and their derivatives must be exactly zero.
        if (code == 8) {
            EXPECT_NE(d.dB, 0);
            EXPECT_NE(d.dC, 0);
            EXPECT_NE(d.dD, 0);
        } else {
            EXPECT_EQ(d.dB, 0);
            EXPECT_EQ(d.dC, 0);
            EXPECT_EQ(d.dD, 0);
        }
    }
}

// Independent check: the textbook closed forms of Peng-Robinson.
TEST(ResidualFunktionen, PengRobinsonTextbookClosedForms) {
    Substanz(6);
    ButanCp();
    const double Tc = ButanTc, pc = Butanpc, w = ButanOmega;
    const double ac = 0.4572355289 * R * R * Tc * Tc / pc;
    const double b = 0.0777960739 * R * Tc / pc;
    const double kappa = 0.37464 + 1.54226 * w - 0.26992 * w * w;
    const double s2 = std::sqrt(2.0);
    for (const Zustand& z : {Zustand{350, 300, 1}, Zustand{350, 2500, 0}, Zustand{300, 100, 1}, Zustand{300, 1000, 0}}) {
        const double T = z.T, p = z.p;
        const double v = Volumen(T, p, z.Zeile);
        const double wa = 1 + kappa * (1 - std::sqrt(T / Tc));
        const double a = ac * wa * wa;
        // Chain rule on ac * wa^2, with dwa/dT = -kappa / (2 sqrt(T Tc)); the two factors of 2
        // cancel.
        const double dadT = -ac * kappa * wa / std::sqrt(T * Tc);
        const double Zf = p * v / (R * T), A = a * p / (R * R * T * T), B = b * p / (R * T);
        const double L = std::log((Zf + (1 + s2) * B) / (Zf + (1 - s2) * B));
        const double HR = R * T * (Zf - 1) + (T * dadT - a) / (2 * s2 * b) * L;
        const double SR = R * std::log(Zf - B) + dadT / (2 * s2 * b) * L;
        const double lnphi = Zf - 1 - std::log(Zf - B) - A / (2 * s2 * B) * L;
        Tabellen t;
        t.Rechne(z.Zeile, T, p, v);
        const auto& r = t.Res[z.Zeile];
        // The tables hold values divided by R, hence the factor. The rounded constants above limit
        // the agreement, so the bound is 1e-8 and not rounding level.
        EXPECT_NEAR(R * r[4], HR, 1e-8 * std::fabs(HR)) << T << " " << p;
        EXPECT_NEAR(R * r[3], SR, 1e-8 * std::fabs(SR)) << T << " " << p;
        EXPECT_NEAR(r[0], lnphi, 1e-9) << T << " " << p;
    }
}

TEST(ResidualFunktionen, VanDerWaalsAndRedlichKwongFugacityCoefficients) {
    // ln phi = b/(v-b) - ln(Z (1 - b/v)) - 2a/(R T v) for van der Waals, and
    // Z - 1 - ln(Z - B) - A/B ln(1 + B/Z) for Redlich-Kwong.
    Substanz(2);
    const double T = 350, p = 500;
    double v = Volumen(T, p, 1);
    // Volumen leaves the parameters for T in Eos. They must be read after it and before the next
    // Substanz, which is why v, a and b are all renewed for the second model.
    double a = Eos.EOS_A, b = Eos.EOS_B;
    Tabellen t;
    t.Rechne(1, T, p, v);
    double Zf = p * v / (R * T);
    EXPECT_NEAR(t.Res[1][0], b / (v - b) - std::log(Zf * (1 - b / v)) - 2 * a / (R * T * v), 1e-12);

    Substanz(4);
    v = Volumen(T, p, 1);
    a = Eos.EOS_A, b = Eos.EOS_B;
    t.Rechne(1, T, p, v);
    Zf = p * v / (R * T);
    const double A = a * p / (R * R * T * T), B = b * p / (R * T);
    EXPECT_NEAR(t.Res[1][0], Zf - 1 - std::log(Zf - B) - A / B * std::log(1 + B / Zf), 1e-12);
}

TEST(ResidualFunktionen, GuardsAndMissingIdealGasHeatCapacity) {
    // ButanCp is left out on purpose, so that the heat capacities and what follows from them
    // cannot be computed.
    Substanz(6);
    const double T = 350, p = 300;
    const double v = Volumen(T, p, 1);
    // No cp model: Res 0..6 written, 7..10 not.
    {
        Tabellen t;
        for (auto& zeile : t.Res) zeile.fill(-3);
        t.Rechne(1, T, p, v);
        for (int i = 0; i <= 6; ++i) EXPECT_NE(t.Res[1][i], -3) << i;
        for (int i = 7; i <= 10; ++i) EXPECT_EQ(t.Res[1][i], -3) << i;
    }
    // v at the co-volume: derivative tables unchanged, no residual entry.
    {
        // Sets EOS_B for this T, as the volumes below are built from it.
        CalcEOSParameter(T);
        Tabellen t;
        for (auto& zeile : t.Abl) zeile.fill(-3);
        for (auto& zeile : t.Abl2) zeile.fill(-3);
        // A volume just above B already counts as too close for the derivatives, although v - B is
        // still positive.
        t.Rechne(0, T, p, Eos.EOS_B + 1e-12);
        for (int i = 1; i <= 6; ++i) EXPECT_EQ(t.Abl[0][i], -3) << i;
        EXPECT_EQ(t.Abl2[0][1], -3);
        // Res is marked only now, so the check below concerns the call with v exactly at B.
        for (auto& zeile : t.Res) zeile.fill(-3);
        t.Rechne(0, T, p, Eos.EOS_B);
        for (int i = 0; i <= 10; ++i) EXPECT_EQ(t.Res[0][i], -3) << i;
    }
}

TEST(ResidualFunktionen, GoesOnAfterAnArithmeticFailure) {
    Substanz(6);
    const double T = 350;
    const double v = Volumen(T, 300, 1);
    Tabellen t;
    t.Res[1][0] = 42;
    // 43 differs from the expected 350 * 42 = 14700, so the later check proves that this entry was
    // computed again from the old Res 0 and not skipped.
    t.Res[1][5] = 43;
    t.Rechne(1, T, 0, v);  // p = 0: ln(R T/(p (v - B))) fails
    EXPECT_EQ(t.Res[1][0], 42);
    EXPECT_TRUE(std::isfinite(t.Res[1][1]));
    EXPECT_NE(t.Res[1][1], 0);
    EXPECT_NEAR(t.Res[1][5], T * 42, 1e-9);  // computed from the unchanged entry
    // A failed step must keep the old entry; infinity or NaN may not reach the tables.
    for (double x : t.Res[1]) EXPECT_TRUE(std::isfinite(x));
    for (double x : t.Abl[1]) EXPECT_TRUE(std::isfinite(x));
}

TEST(ResidualFunktionen, MechanicalCoefficients) {
    Substanz(6);
    ButanCp();
    const double T = 350, p = 300;
    const double v = Volumen(T, p, 1);
    Tabellen t;
    t.Rechne(1, T, p, v);
    KoeffTabelle k{};
    CalcMechKoeffizienten(1, p, v, t.Abl, k);
    // The columns are thermal expansion, compressibility and pressure coefficient. The second
    // carries a minus sign because dv/dp is negative, which makes it positive.
    EXPECT_DOUBLE_EQ(k[1][1], t.Abl[1][4] / v);
    EXPECT_DOUBLE_EQ(k[1][2], -t.Abl[1][3] / v);
    EXPECT_DOUBLE_EQ(k[1][3], t.Abl[1][2] / p);
    EXPECT_GT(k[1][2], 0);
    // Near the ideal gas: alpha ~ 1/T, chi ~ 1/p, beta ~ 1/T.
    EXPECT_NEAR(k[1][1] * T, 1, 0.2);
    EXPECT_NEAR(k[1][2] * p, 1, 0.1);
    // p and v are divisors here. Unlike CalcResidualFunktionen, which carries on after a failure,
    // this function passes the fault to its caller.
    EXPECT_THROW(CalcMechKoeffizienten(1, 0, v, t.Abl, k), CalcFault);
    EXPECT_THROW(CalcMechKoeffizienten(1, p, 0, t.Abl, k), CalcFault);
}
