// Caloric functions of the coexisting phases of Peng-Robinson n-butane in the
// axes of the caloric sections: over p or T, over v, and energy over energy.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "butan_fixture.h"
#include "core/dampfdruck.h"
#include "core/kalorik.h"
#include "core/saettigung.h"
#include "session/kurvendienste.h"
#include "core/state.h"
#include "curves/engine/calccurve.h"
#include "session/programm.h"
#include "session/sitzung.h"

namespace qirv {
namespace {

using test::Punkte;

class KalorischeKoexistenz : public ::testing::Test {
protected:
    void SetUp() override {
        test::ButanPengRobinson();
        Option.KurvenPunktZahl = 400;
    }
    static KurvenErgebnis Kurve(int code, float xmin, float xmax, float ymin, float ymax, double eta = 0) {
        KurvenAnfrage.EtaV = eta;
        return CalcCurve(test::Anfrage(code, xmin, xmax, ymin, ymax), 300, 1000, 0.5);
    }
};

// Saturated liquid and vapour of the cubic at T.
struct Koexistenz {
    double hL, hV, uL, uV, sL, sV, gL, gV, aL, aV, eHL, eHV, eUL, eUV, cpL, cpV, cvL, cvV;
};
Koexistenz KoexistenzBei(double T) {
    Koexistenz k{};
    int fehler = 0;
    CalcKoexistenzFunktionen(T, k.hL, k.hV, k.uL, k.uV, k.sL, k.sV, k.gL, k.gV, k.aL, k.aV, k.eHL, k.eHV, k.eUL,
                             k.eUV, k.cpL, k.cpV, k.cvL, k.cvV, fehler);
    EXPECT_EQ(fehler, 0) << T;
    return k;
}

// Family 1 walks the window from the right: from xmax, or from the first x at
// or below the critical value, down to xmin or to the triple point. Over p too
// the triple point is its temperature: the equation's p(LV) there, not the
// database's triple-point pressure, ends the curve.
TEST_F(KalorischeKoexistenz, OverPressureOrTemperatureFromTheRightToTheLeftEdgeOrTheTriplePoint) {
    const auto TLV = [](double p) {
        double Q = 0, Ao = 0, Au = 0;
        int fehler = 0;
        const double T = TLV_CEOS(p, Q, Ao, Au, 0, fehler);
        EXPECT_EQ(fehler, 0) << p;
        return static_cast<float>(T);
    };
    const float T99 = TLV(99), T2000 = TLV(2000);
    struct Fall {
        const char* name;
        int code;
        float xmin, xmax;
        float Ttripel, ptripel;
        bool nurUeberTripel;
        float ersteX, letzteX;
        int status;
    } faelle[] = {
        // 400 steps: 0.5 K over 200 K, 12.5 kPa over 5000 kPa.
        {"T below Tc", 90, 200, 400, 134.86f, 0.00067f, true, 400, 200, KurveNormal},
        {"T beyond Tc", 90, 200, 400 + 0.5f * 200, 134.86f, 0.00067f, true, 425, 200, KurveNormal},
        {"T to the triple point", 90, 200, 400, 300, 0.00067f, true, 400, 300, KurveNormal},
        {"T below the triple point", 90, 200, 400, 300, 0.00067f, false, 400, 200, KurveUnterTripel},
        {"p beyond pc", 70, 0, 5000, 134.86f, 0.00067f, true, 3787.5f, 12.5f, KurveNormal},
        {"p to the triple point", 70, 0, 5000, T99, 1000, true, 3787.5f, 100, KurveNormal},
        {"p below the triple point", 70, 1000, 5000, T2000, 0.00067f, false, 3790, 1000, KurveUnterTripel},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        AktStoff.Ttripel = f.Ttripel;
        AktStoff.ptripel = f.ptripel;
        Option.KurveNurUeberTripel = f.nurUeberTripel;
        const auto e = Kurve(f.code, f.xmin, f.xmax, -1e6f, 1e6f);
        EXPECT_EQ(e.Status, f.status);
        const auto p = Punkte(e);
        ASSERT_GT(p.size(), 50u);
        EXPECT_FLOAT_EQ(p.front().x, f.ersteX);
        EXPECT_FLOAT_EQ(p.back().x, f.letzteX);
        for (size_t i = 1; i < p.size(); ++i) ASSERT_LT(p[i].x, p[i - 1].x) << i;
        EXPECT_FALSE(e.AlleAusserhalb);
        // z1 is the other coordinate of the saturation state.
        EXPECT_EQ(e.Punkte[0].z1, f.code == 70 ? ZusatzTemperatur : ZusatzDruck);
        const XYPunkt& m = p[p.size() / 2];
        const double T = f.code == 70 ? m.z1 : m.x;
        const test::Saettigungszustand s = test::Saettigung(T);
        EXPECT_NEAR(f.code == 70 ? m.x : m.z1, s.p, 1e-4 * s.p);
        EXPECT_NEAR(m.y, KoexistenzBei(T).hL, 1e-4 * std::fabs(m.y));
    }
}

// The heat-capacity curves compare each liquid cp with the cp evaluated just
// before; the first comparison is with 0, so the first step always goes.
TEST_F(KalorischeKoexistenz, HeatCapacityCurvesDropTheirFirstStep) {
    struct Fall {
        int code, ohneFilter;
        float xmin, xmax;
    } faelle[] = {{92, 90, 200, 400}, {72, 70, 500, 3500}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.code);
        const auto cp = Punkte(Kurve(f.code, f.xmin, f.xmax, -1e6f, 1e6f));
        const auto h = Punkte(Kurve(f.ohneFilter, f.xmin, f.xmax, -1e6f, 1e6f));
        ASSERT_GT(cp.size(), 10u);
        const float dX = (f.xmax - f.xmin) / 400;
        EXPECT_FLOAT_EQ(h.front().x, f.xmax);
        EXPECT_FLOAT_EQ(cp.front().x, f.xmax - dX);
        // What is drawn is the liquid's cp, within the filter's limits.
        for (const XYPunkt& q : cp) {
            const double T = f.code == 72 ? q.z1 : q.x;
            EXPECT_NEAR(q.y, KoexistenzBei(T).cpL, 1e-3 * q.y) << T;
            EXPECT_GT(q.y, 0);
            EXPECT_LT(q.y, 5000);
        }
    }
}

// g(L) = g(V) on the equilibrium: the vapour fraction does not move the curve
// beyond the tolerance of the equal-area iteration; for h it does.
TEST_F(KalorischeKoexistenz, FreeEnthalpyIsTheSameForEveryVapourFraction) {
    struct Fall {
        int code;
        float xmin, xmax;
        bool gleich;
    } faelle[] = {{73, 200, 3500, true}, {93, 200, 420, true}, {90, 200, 420, false}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.code);
        const auto fluessig = Punkte(Kurve(f.code, f.xmin, f.xmax, -1e6f, 1e6f, 0));
        const auto dampf = Punkte(Kurve(f.code, f.xmin, f.xmax, -1e6f, 1e6f, 1));
        ASSERT_EQ(fluessig.size(), dampf.size());
        ASSERT_GT(fluessig.size(), 300u);
        double groessteAbweichung = 0;
        for (size_t i = 0; i < fluessig.size(); ++i) {
            ASSERT_EQ(fluessig[i].x, dampf[i].x);
            groessteAbweichung = std::max(groessteAbweichung, std::fabs(double(fluessig[i].y) - dampf[i].y));
        }
        if (f.gleich)
            EXPECT_LT(groessteAbweichung, 1.0) << "kJ/kmol";
        else
            EXPECT_GT(groessteAbweichung, 1000.0) << "kJ/kmol";
    }
}

// Over v the temperature rises to Tc; only the coexistence curve of u, s and
// eU is sorted by y, and only those three get the critical point, last.
TEST_F(KalorischeKoexistenz, OverVolumeSortedOnlyForTheCoexistenceCurve) {
    const double Tc = test::ButanTc;
    const float xmax = 2;
    for (int code : {89, 97, 100, 101, 102}) {
        for (double eta : {0.0, 0.4, 1.0}) {
            SCOPED_TRACE(std::to_string(code) + " eta " + std::to_string(eta));
            const auto e = Kurve(code, 0, xmax, -1e6f, 1e6f, eta);
            EXPECT_EQ(e.Status, KurveNormal);
            EXPECT_EQ(e.Punkte[0].z1, ZusatzTemperatur);
            const auto p = Punkte(e);
            ASSERT_GT(p.size(), 50u);
            const bool kritisch = code >= 100;
            const auto istKritisch = [&](const XYPunkt& q) { return q.z1 == static_cast<float>(Tc); };
            EXPECT_EQ(std::count_if(p.begin(), p.end(), istKritisch), kritisch ? 1 : 0);
            if (kritisch && eta == 0) {
                for (size_t i = 1; i < p.size(); ++i) ASSERT_LE(p[i - 1].y, p[i].y) << i;
            } else {
                const size_t kurve = kritisch ? p.size() - 1 : p.size();
                if (kritisch) {
                    EXPECT_TRUE(istKritisch(p.back()));
                }
                for (size_t i = 1; i < kurve; ++i) ASSERT_LT(p[i - 1].z1, p[i].z1) << i;
            }
            // Each curve point mixes the coexisting volumes by the vapour fraction.
            for (const XYPunkt& q : p) {
                if (istKritisch(q)) continue;
                const test::Saettigungszustand s = test::Saettigung(q.z1);
                const double v = s.vL + eta * (s.vV - s.vL);
                ASSERT_NEAR(q.x, v, 1e-4 * v) << q.z1;
            }
        }
    }
}

// The curve over v starts where the vapour branch comes within 50 times the
// right edge of the window.
TEST_F(KalorischeKoexistenz, OverVolumeStartsWhereTheVapourComesWithinReach) {
    for (float xmax : {0.5f, 2.0f}) {
        const auto p = Punkte(Kurve(101, 0, xmax, -1e6f, 1e6f, 0.5));
        const double dT = test::ButanTc / 400;
        const double T0 = p.front().z1;
        EXPECT_LE(test::Saettigung(T0).vV, 50 * xmax) << xmax;
        EXPECT_GT(test::Saettigung(T0 - dT).vV, 50 * xmax) << xmax;
    }
}

// Over v with "only above the triple point" on, the curve starts at the first
// step at or above the triple-point temperature; with it off, below it.
TEST_F(KalorischeKoexistenz, OverVolumeStartsAtTheTriplePointWhereCurvesStopThere) {
    AktStoff.Ttripel = 320;
    const double dT = test::ButanTc / 400;
    for (int code : {89, 97, 100, 101, 102}) {
        for (bool nurUeberTripel : {true, false}) {
            SCOPED_TRACE(std::to_string(code) + (nurUeberTripel ? " only above" : " also below"));
            Option.KurveNurUeberTripel = nurUeberTripel;
            const auto p = Punkte(Kurve(code, 0, 2, -1e6f, 1e6f, 0.5));
            ASSERT_GT(p.size(), 20u);
            const auto kaelter = [](const XYPunkt& a, const XYPunkt& b) { return a.z1 < b.z1; };
            const float kaeltester = std::min_element(p.begin(), p.end(), kaelter)->z1;
            if (nurUeberTripel) {
                EXPECT_GE(kaeltester, 320);
                EXPECT_LT(kaeltester, 320 + dT);
            } else {
                EXPECT_LT(kaeltester, 320);
            }
        }
    }
}

// Energy over energy runs over the default pressure range from pMin (0.05
// when pMin is not positive) in 0.3 of the usual step, and ends at the critical point.
TEST_F(KalorischeKoexistenz, EnergyOverEnergyRunsOverTheDefaultPressures) {
    Option.KurvenPunktZahl = 150;
    auto& b = Diagramm.BereichsVorgabe;
    b.pMax = 2000;  // the Antoine equation reaches Tc at about 2800 kPa
    struct Fall {
        float pMin, start;
    } faelle[] = {{0, 0.05f}, {-3, 0.05f}, {20, 20}};
    for (int code : {96, 120, 121}) {
        for (const auto& f : faelle) {
            SCOPED_TRACE(std::to_string(code) + " pMin " + std::to_string(f.pMin));
            b.pMin = f.pMin;
            const auto e = Kurve(code, -1e6f, 1e6f, -1e6f, 1e6f, 0.5);
            EXPECT_EQ(e.Punkte[0].z1, ZusatzDruck);
            const auto p = Punkte(e);
            EXPECT_FLOAT_EQ(p.front().z1, f.start);
            // 150 / 0.3 = 500 steps, both ends and the critical point.
            EXPECT_GE(p.size(), 501u);
            EXPECT_LE(p.size(), 502u);
            EXPECT_FLOAT_EQ(p.back().z1, test::Butanpc);
            // The last pressure lies within one step of pMax (rounding decides whether it is pMax).
            EXPECT_GT(p[p.size() - 2].z1, 2000 - 0.3 * (2000 - f.start) / 150 - 1e-3);
            // Both axes mix the two phases.
            const XYPunkt& m = p[p.size() / 3];
            const Koexistenz k = KoexistenzBei(TLV_Gleichung(m.z1, 1, false));
            const double Tu = Bezug.Tu;
            const auto mische = [](double L, double V) { return L + 0.5 * (V - L); };
            const double x = code == 96 ? mische(k.hL, k.hV) : code == 120 ? mische(k.sL, k.sV) : Tu * mische(k.sL, k.sV);
            const double y = code == 120 ? mische(k.hL, k.hV) : mische(k.eHL, k.eHV);
            EXPECT_NEAR(m.x, x, 1e-4 * std::fabs(x) + 1e-3);
            EXPECT_NEAR(m.y, y, 1e-4 * std::fabs(y) + 1e-3);
        }
    }
}

// Per R T every point is reduced by its own temperature, the critical point by Tc.
TEST_F(KalorischeKoexistenz, PerRTEveryPointByItsOwnTemperature) {
    Diagramm.BereichsVorgabe.pMin = 1;
    Diagramm.BereichsVorgabe.pMax = 2000;
    Option.KurvenPunktZahl = 60;
    const double Tc = test::ButanTc;
    struct Fall {
        int code;
        float xmin, xmax;
        double eta;
    } faelle[] = {{70, 100, 3500, 0}, {94, 200, 420, 0.3}, {101, 0, 2, 1}, {96, -1e6f, 1e6f, 0.5}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.code);
        Einheit.EnergieBasis = 0;
        const auto molar = Punkte(Kurve(f.code, f.xmin, f.xmax, -1e6f, 1e6f, f.eta));
        Einheit.EnergieBasis = 2;
        const auto proRT = Punkte(Kurve(f.code, f.xmin, f.xmax, -1e6f, 1e6f, f.eta));
        ASSERT_EQ(molar.size(), proRT.size());
        ASSERT_GT(molar.size(), 10u);
        for (size_t i = 0; i < molar.size(); ++i) {
            const XYPunkt& q = proRT[i];
            double T = q.z1;
            if (f.code == 94) T = q.x;
            if (f.code == 96) T = q.z1 == static_cast<float>(test::Butanpc) ? Tc : TLV_Gleichung(q.z1, 1, false);
            ASSERT_NEAR(q.y * R * T, molar[i].y, 2e-5 * std::fabs(molar[i].y) + 1e-3) << i;
            if (f.code == 96) {
                ASSERT_NEAR(q.x * R * T, molar[i].x, 2e-5 * std::fabs(molar[i].x) + 1e-3) << i;
            }
        }
        if (f.code == 101 || f.code == 96) {
            EXPECT_FLOAT_EQ(molar.back().z1, f.code == 96 ? test::Butanpc : Tc);
        }
    }
}

}  // namespace
}  // namespace qirv
