// Exergy-enthalpy and enthalpy-entropy sections of Peng-Robinson n-butane:
// isotherms over p and isobars over T, over the range of the process-line dialog.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "butan_fixture.h"
#include "core/kalorik.h"
#include "core/saettigung.h"
#include "session/sitzung.h"
#include "core/state.h"
#include "curves/engine/calccurve.h"
#include "curves/engine/kurvenwerte.h"
#include "session/programm.h"

namespace qirv {
namespace {

using test::Punkte;

class ExergieSchnitte : public ::testing::Test {
protected:
    void SetUp() override { test::ButanPengRobinson(); }
    // T and p are the isotherm temperature and the isobar pressure.
    static KurvenErgebnis Kurve(int code, double von, double bis, double T = 350, double p = 1000) {
        Diagramm.ProzLin.Von = von;
        Diagramm.ProzLin.Bis = bis;
        return CalcCurve(test::Anfrage(code, -1e6f, 1e6f, -1e6f, 1e6f), T, p, 0.5);
    }
};

struct Sattzustand {
    double T = 0, hL = 0, hV = 0, sL = 0, sV = 0;
};
Sattzustand SattBei(double T) {
    Sattzustand z{T};
    double uL, uV, gL, gV, aL, aV, eHL, eHV, eUL, eUV, cpL, cpV, cvL, cvV;
    int fehler = 0;
    CalcKoexistenzFunktionen(T, z.hL, z.hV, uL, uV, z.sL, z.sV, gL, gV, aL, aV, eHL, eHV, eUL, eUV, cpL, cpV, cvL,
                             cvV, fehler);
    EXPECT_EQ(fehler, 0);
    return z;
}

double TLV(double p) {
    double Q = 0, Ao = 0, Au = 0;
    int fehler = 0;
    const double T = TLV_CEOS(p, Q, Ao, Au, 0, fehler);
    EXPECT_EQ(fehler, 0);
    return T;
}

// Whichever way the range was entered, the curve runs from low to high and
// includes both ends; the header names what z1 and z2 of the points are.
TEST_F(ExergieSchnitte, TheRangeRunsFromLowToHighWithBothEnds) {
    struct Fall {
        int code;
        double von, bis;
        int z1Art, z2Art;
        float z2;
    } faelle[] = {
        {21, 3000, 200, ZusatzDruck, ZusatzTemperatur, 350},  {107, 200, 3000, ZusatzDruck, ZusatzTemperatur, 350},
        {109, 3000, 200, ZusatzDruck, ZusatzTemperatur, 350}, {22, 450, 250, ZusatzTemperatur, ZusatzDruck, 1000},
        {23, 250, 450, ZusatzTemperatur, ZusatzDruck, 1000},  {24, 450, 250, ZusatzTemperatur, ZusatzDruck, 1000},
    };
    for (int punkte : {500, 333}) {
        Option.KurvenPunktZahl = punkte;
        for (const auto& f : faelle) {
            SCOPED_TRACE(std::to_string(f.code) + " with " + std::to_string(punkte));
            const auto e = Kurve(f.code, f.von, f.bis);
            EXPECT_EQ(e.Status, KurveNormal);
            EXPECT_EQ(e.Punkte[0].z1, f.z1Art);
            EXPECT_EQ(e.Punkte[0].z2, f.z2Art);
            const auto p = Punkte(e);
            ASSERT_EQ(p.size(), static_cast<size_t>(punkte) + 1);
            EXPECT_FLOAT_EQ(p.front().z1, std::min(f.von, f.bis));
            EXPECT_FLOAT_EQ(p.back().z1, std::max(f.von, f.bis));
            for (size_t i = 1; i < p.size(); ++i) ASSERT_GT(p[i].z1, p[i - 1].z1) << i;
            for (const XYPunkt& q : p) ASSERT_EQ(q.z2, f.z2);
        }
    }
}

// Across p(LV) an isotherm passes from the last vapour state to the first
// liquid state; an isobar across T(LV) from liquid to vapour. No point is inserted.
TEST_F(ExergieSchnitte, TheSaturationStateIsCrossedWithoutAPointBetweenThePhases) {
    Option.KurvenPunktZahl = 500;
    struct Fall {
        int code;
        double von, bis;
        bool isotherme;
    } faelle[] = {{107, 200, 3000, true}, {24, 250, 450, false}};
    const double T = 350, p = 1000;
    const test::Saettigungszustand isotherme = test::Saettigung(T);
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.code);
        const auto q = Punkte(Kurve(f.code, f.von, f.bis, T, p));
        ASSERT_EQ(q.size(), 501u);
        const Sattzustand satt = SattBei(f.isotherme ? T : TLV(p));
        const double grenze = f.isotherme ? isotherme.p : satt.T;
        // x is s and y is h; on each side of the saturation state only one phase.
        size_t wechsel = 0;
        for (size_t i = 0; i < q.size(); ++i) {
            const bool vorher = q[i].z1 < grenze;
            const bool dampf = f.isotherme ? vorher : !vorher;
            if (dampf)
                EXPECT_GE(q[i].x, satt.sV - 1e-3) << i;
            else
                EXPECT_LE(q[i].x, satt.sL + 1e-3) << i;
            if (i > 0 && q[i - 1].z1 < grenze && !vorher) wechsel = i;
        }
        ASSERT_GT(wechsel, 0u);
        const double spruenge = std::fabs(q[wechsel].x - q[wechsel - 1].x);
        EXPECT_GT(spruenge, 0.8 * (satt.sV - satt.sL));
    }
}

// The S-course of an isobar runs between the coexisting volumes at T(LV),
// ignores the range and closes at the saturated vapour.
TEST_F(ExergieSchnitte, TheSCourseClosesAtTheSaturatedVapour) {
    Option.KurvenPunktZahl = 500;
    Kurven.SKurveModus = true;
    const double p = 1000;
    const Sattzustand satt = SattBei(TLV(p));
    for (auto [code, von, bis] : {std::tuple{24, 0.0, 0.0}, std::tuple{24, 250.0, 450.0}}) {
        const auto e = Kurve(code, von, bis, 350, p);
        EXPECT_EQ(e.Status, KurveNormal);
        const auto q = Punkte(e);
        ASSERT_GE(q.size(), 700u);
        ASSERT_LE(q.size(), 802u);
        EXPECT_NEAR(q.front().x, satt.sL, 1e-3);
        EXPECT_NEAR(q.front().y, satt.hL, 0.1);
        EXPECT_FLOAT_EQ(q.back().z1, satt.T);
        EXPECT_NEAR(q.back().x, satt.sV, 1e-3);
        EXPECT_NEAR(q.back().y, satt.hV, 0.1);
        for (const XYPunkt& r : q) ASSERT_EQ(r.z2, p);
    }
    // Isotherms have no S-course.
    Kurven.SKurveModus = false;
    const auto regulaer = Punkte(Kurve(107, 200, 3000));
    Kurven.SKurveModus = true;
    EXPECT_EQ(Punkte(Kurve(107, 200, 3000)), regulaer);
}

// The dialog refuses an empty range; reached anyway (0 and 0 before the
// dialog was ever confirmed) the curve has no points.
TEST_F(ExergieSchnitte, AnEmptyRangeGivesNoPoints) {
    for (int code : {21, 107, 109, 22, 23, 24}) {
        for (double wert : {0.0, 300.0}) {
            const auto e = Kurve(code, wert, wert);
            EXPECT_EQ(e.Status, KurveNormal) << code;
            EXPECT_EQ(e.Punkte[0].x, 0) << code;
            EXPECT_EQ(e.Punkte[0].z1, code == 21 || code == 107 || code == 109 ? ZusatzDruck : ZusatzTemperatur);
        }
    }
}

TEST_F(ExergieSchnitte, TheTriplePointLimitsIsothermsAndIsobars) {
    Option.KurvenPunktZahl = 100;
    AktStoff.Ttripel = 300;
    AktStoff.ptripel = 500;
    struct Fall {
        int code;
        double von, bis;
        bool nurUeberTripel;
        float erstesZ1;
        int status;
    } faelle[] = {
        {21, 100, 1100, true, 500, KurveNormal}, {21, 100, 1100, false, 100, KurveNormal},
        {22, 250, 350, true, 300, KurveNormal},  {22, 250, 350, false, 250, KurveUnterTripel},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::to_string(f.code) + " " + std::to_string(f.nurUeberTripel));
        Option.KurveNurUeberTripel = f.nurUeberTripel;
        const auto e = Kurve(f.code, f.von, f.bis);
        EXPECT_EQ(e.Status, f.status);
        EXPECT_FLOAT_EQ(Punkte(e).front().z1, f.erstesZ1);
    }
}

// Per R T: the isotherm's points by R ParT, the isobar's (S-course too) by R times their own T.
TEST_F(ExergieSchnitte, PerRTEveryIsobarPointByItsOwnTemperature) {
    Option.KurvenPunktZahl = 80;
    struct Fall {
        int code;
        bool sKurve;
    } faelle[] = {{21, false}, {109, false}, {22, false}, {23, false}, {24, true}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.code);
        Kurven.SKurveModus = f.sKurve;
        const bool isotherme = f.code == 21 || f.code == 109;
        const double von = isotherme ? 200 : 250, bis = isotherme ? 3000 : 450;
        Einheit.EnergieBasis = 0;
        const auto molar = Punkte(Kurve(f.code, von, bis));
        Einheit.EnergieBasis = 2;
        const auto proRT = Punkte(Kurve(f.code, von, bis));
        ASSERT_EQ(molar.size(), proRT.size());
        ASSERT_GT(molar.size(), 50u);
        for (size_t i = 0; i < molar.size(); ++i) {
            const double T = isotherme ? 350 : proRT[i].z1;
            ASSERT_NEAR(proRT[i].x * R * T, molar[i].x, 2e-5 * std::fabs(molar[i].x) + 1e-3) << i;
            ASSERT_NEAR(proRT[i].y * R * T, molar[i].y, 2e-5 * std::fabs(molar[i].y) + 1e-3) << i;
        }
    }
}

}  // namespace
}  // namespace qirv
