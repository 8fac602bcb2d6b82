// Isentropes and isenthalpes through a start state (210) and the lines inside
// the liquid-vapour region (211): an ideal gas with constant cp (closed
// forms) and Peng-Robinson n-butane.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "butan_fixture.h"
#include "prozesslinien_fixture.h"
#include "core/kalorik.h"
#include "session/sitzung.h"
#include "core/state.h"
#include "session/zustandsdienste.h"
#include "curves/engine/calccurve.h"
#include "support/dienste_fake.h"
#include "platform/scripted.h"
#include "session/programm.h"

namespace qirv {
namespace {

using test::Punkte;

using test::Linie;
using test::Linienwahl;

int Anzahl(const KurvenErgebnis& e) { return static_cast<int>(e.Punkte[0].x); }

// The caloric functions of phase row `zeile` at (T, p, v).
struct Funktionen {
    double h = 0, u = 0, s = 0, g = 0, a = 0, cp = 0, cv = 0, cpId = 0, eH = 0, eU = 0, w = 0;
};
Funktionen Thermo(double T, double p, double v, int zeile) {
    Funktionen f;
    int fehler = 0;
    CalcThermoFunktionen(T, p, v, zeile, f.h, f.u, f.s, f.g, f.a, f.cp, f.cv, f.cpId, f.eH, f.eU, f.w, fehler);
    EXPECT_EQ(fehler, 0);
    return f;
}

class IdealgasIsentropen : public ::testing::Test {
protected:
    void SetUp() override {
        test::VanDerWaalsStoff(0);
        test::KonstantesIdealgasCp();
        Option.KurvenPunktZahl = 500;
    }
    static constexpr double kappa = 4.0 / 3;  // cp = 4 R
};

// Along an isentrope T p^((1 - kappa) / kappa) stays; over a p range 1.25 and
// over a T range 2.5 KurvenPunktZahl + 1 points, the range's ends included.
TEST_F(IdealgasIsentropen, AnIsentropeKeepsTheAdiabaticInvariant) {
    struct Fall {
        Linienwahl w;
        size_t punkte;
    } faelle[] = {
        {{4, 0, 300, 1000, 1, 1000, 100}, 626},
        {{4, 0, 300, 1000, 1, 1000, 5000}, 626},
        {{4, 1, 300, 1000, 1, 300, 500}, 1251},
        {{4, 1, 300, 1000, 1, 300, 200}, 1251},
    };
    const double exponent = (1 - kappa) / kappa;
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::to_string(f.w.bereich) + ": " + std::to_string(f.w.von) + " to " + std::to_string(f.w.bis));
        const KurvenErgebnis e = Linie(210, 5, f.w);  // p over T, v in z1
        EXPECT_EQ(e.Status, KurveNormal);
        EXPECT_EQ(e.Punkte[0].z1, ZusatzVolumen);
        const auto q = Punkte(e);
        ASSERT_EQ(q.size(), f.punkte);
        const double invariante = f.w.T1 * std::pow(f.w.p1, exponent);
        for (const XYPunkt& r : q) ASSERT_NEAR(r.x * std::pow(r.y, exponent), invariante, 1e-5 * invariante);
        // The stepped quantity ends exactly at Bis; the other comes from the search.
        EXPECT_EQ(f.w.bereich == 1 ? q.back().x : q.back().y, static_cast<float>(f.w.bis));
        EXPECT_EQ(Diagramm.ProzLin.Ergebnis, (std::array<float, 2>{q.back().x, q.back().y}));
    }
}

// The search keeps the molar entropy; only the mapping divides by R and each
// point's own T. So an energy basis per R T, with a preset T that is not the
// start's, gives the same states as the molar basis.
TEST_F(IdealgasIsentropen, TheEnergyBasisChangesOnlyTheMapping) {
    for (int bereich : {0, 1}) {
        SCOPED_TRACE(bereich);
        const Linienwahl w = bereich == 0 ? Linienwahl{4, 0, 300, 1000, 1, 1000, 100}
                                          : Linienwahl{4, 1, 300, 1000, 1, 300, 500};
        Einheit.EnergieBasis = 0;
        const auto molar = Punkte(Linie(210, 16, w, false, 500));  // s over T, p in z1
        Einheit.EnergieBasis = 2;
        const auto proRT = Punkte(Linie(210, 16, w, false, 500));
        ASSERT_EQ(proRT.size(), molar.size());
        ASSERT_GT(molar.size(), 600u);
        for (size_t i = 0; i < molar.size(); ++i) {
            ASSERT_EQ(proRT[i].x, molar[i].x) << i;
            ASSERT_EQ(proRT[i].z1, molar[i].z1) << i;
            ASSERT_NEAR(proRT[i].y, molar[i].y / (R * molar[i].x), 1e-6 * std::fabs(molar[i].y / (R * molar[i].x)))
                << i;
        }
    }
}

// The enthalpy of an ideal gas depends on T alone.
TEST_F(IdealgasIsentropen, AnIsenthalpeKeepsTheStartTemperature) {
    const auto q = Punkte(Linie(210, 5, {5, 0, 320, 2000, 1, 2000, 50}));
    ASSERT_EQ(q.size(), 626u);
    for (const XYPunkt& r : q) ASSERT_NEAR(r.x, 320, 320 * 1e-5);
    EXPECT_EQ(q.back().y, 50);
}

class ButanIsentropen : public ::testing::Test {
protected:
    void SetUp() override {
        test::ButanPengRobinson();
        Option.KurvenPunktZahl = 500;
    }
};

// Compressed from just outside its dew point, the vapour of n-butane (a dry
// fluid) enters the liquid-vapour region: the search fails there and the
// points made so far form the line. With exactly two the status stays 0, a
// single one is no line.
TEST_F(ButanIsentropen, AnIsentropeStopsAtTheCoexistenceCurve) {
    const double T1 = 300, p1 = 250;
    struct Fall {
        int bereich, punkteZahl;
        double bis;
        int status, punkte;
    } faelle[] = {
        {1, 500, 420, KurveAbgebrochen, 59}, {0, 500, 3000, KurveAbgebrochen, 7}, {0, 400, 3000, KurveAbgebrochen, 5},
        {0, 300, 3000, KurveNormal, 2},      {0, 200, 3000, KurveOhneErgebnis, 0},
    };
    const double sStart = Thermo(T1, p1, test::StabilePhasen(T1, p1).vV, 1).s;
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::to_string(f.bereich) + " in " + std::to_string(f.punkteZahl));
        Option.KurvenPunktZahl = f.punkteZahl;
        Diagramm.ProzLin.Ergebnis = {-1, -1};
        const KurvenErgebnis e = Linie(210, 16, {4, f.bereich, T1, p1, 1, f.bereich == 1 ? T1 : p1, f.bis});
        EXPECT_EQ(e.Status, f.status);
        EXPECT_EQ(Anzahl(e), f.punkte);
        if (f.punkte == 0) {
            EXPECT_EQ(e.Meldung, "mit diesen Eingabedaten kein Ergebnis erhalten");
            EXPECT_FALSE(e.AlleAusserhalb);
            continue;
        }
        const auto q = Punkte(e);
        // Every point is a vapour of the start's entropy.
        for (const XYPunkt& r : q) {
            const test::Phasenbefund z = test::StabilePhasen(r.x, r.z1);
            ASSERT_TRUE(z.V) << r.x << " " << r.z1;
            ASSERT_NEAR(r.y, sStart, 1e-4);
        }
        // It ended short of Bis, at the dew point of its last pressure.
        EXPECT_LT(f.bereich == 1 ? q.back().x : q.back().z1, 0.9 * f.bis);
        EXPECT_EQ(Diagramm.ProzLin.Ergebnis, (std::array<float, 2>{q.back().x, q.back().z1}));
    }
}

// No line without a start state, or when the requested phase has no state
// along it (a liquid start whose line is solved for the vapour).
TEST_F(ButanIsentropen, WithoutAStartOrAPhaseThereIsNoLine) {
    const Linienwahl faelle[] = {
        {4, 0, 300, 0, 1, 100, 1000},     // p 0 has no state
        {5, 1, 300, 0, 1, 300, 400},
        {4, 1, 410, 3500, 1, 410, 300},   // liquid only at the start
        {4, 0, 410, 3500, 1, 3500, 100},
        {4, 0, 300, 1000, 1, 1000, 1000},  // no step
    };
    for (const auto& w : faelle) {
        SCOPED_TRACE(std::to_string(w.T1) + " " + std::to_string(w.p1));
        const KurvenErgebnis e = Linie(210, 5, w);
        EXPECT_EQ(e.Status, KurveOhneErgebnis);
        EXPECT_EQ(e.Meldung, "mit diesen Eingabedaten kein Ergebnis erhalten");
        EXPECT_FALSE(e.AlleAusserhalb);
        EXPECT_EQ(Anzahl(e), 0);
    }
    // The heterogeneous line and the isochore have no line either, and no status.
    for (auto [code, typ] : {std::pair{211, 4}, std::pair{206, 3}}) {
        const KurvenErgebnis e = Linie(code, 5, {typ, 1, 300, 0, 1, 250, 400}, code == 211);
        EXPECT_EQ(e.Status, KurveNormal) << code;
        EXPECT_EQ(Anzahl(e), 0) << code;
    }
}

// The lines leave the direct input, the result vector and the state
// calculation alone.
TEST_F(ButanIsentropen, NoLineTouchesTheStateCalculation) {
    test::ZustandsDiensteAufnahme dienste;
    Daten.Datenpunkt.at(0).T = 123;
    Daten.Datenpunkt.at(0).p = 456;
    Daten.Datenpunkt.at(0).rhoV = 7;
    ErgebnisWerte.fill(-3);
    Diagramm.ProzLin.Linie = {0.1f, 100, 0.5f, 900};
    const double pLV = test::Saettigung(350).p;
    struct Fall {
        int code;
        Linienwahl w;
    } faelle[] = {
        {201, {0, 0, 0, 0, 1, 0, 0}},          {202, {1, 0, 0, 0, 1, 100, 3000}},
        {204, {2, 1, 0, 0, 1, 250, 450}},      {206, {3, 1, 400, 1000, 1, 350, 450}},
        {210, {4, 0, 400, 1000, 1, 1000, 10}}, {210, {5, 1, 400, 1000, 1, 400, 300}},
        {211, {4, 1, 350, pLV, 1, 350, 420}},
    };
    for (const auto& f : faelle) {
        const KurvenErgebnis e = Linie(f.code, 1, f.w, f.code == 211);
        EXPECT_GE(Anzahl(e), 51) << f.code;
        EXPECT_EQ(Daten.Datenpunkt.at(0).T, 123) << f.code;
        EXPECT_EQ(Daten.Datenpunkt.at(0).p, 456) << f.code;
        EXPECT_EQ(Daten.Datenpunkt.at(0).rhoV, 7) << f.code;
        for (double w : ErgebnisWerte) ASSERT_EQ(w, -3) << f.code;
    }
    EXPECT_TRUE(dienste.aufrufe.empty());
}

// With KurvenPunktZahl 500: at most 626 points over a p range, 1251 over a T
// range, 335 inside the liquid-vapour region; lines that reach the end of
// their range have exactly these.
TEST_F(ButanIsentropen, PointCountsOfTheRanges) {
    const double pLV = test::Saettigung(350).p;
    struct Fall {
        int code;
        Linienwahl w;
        int punkte;
    } faelle[] = {
        {210, {4, 0, 400, 1000, 1, 1000, 10}, 626},
        {210, {4, 1, 400, 1000, 1, 400, 250}, 1251},
        {210, {5, 0, 400, 1000, 1, 1000, 10}, 626},
        {211, {4, 1, 350, pLV, 1, 350, 420}, 335},
    };
    for (const auto& f : faelle) {
        const KurvenErgebnis e = Linie(f.code, 5, f.w, f.code == 211);
        EXPECT_EQ(e.Status, KurveNormal) << f.code;
        EXPECT_EQ(Anzahl(e), f.punkte) << f.code;
    }
}

// Inside the liquid-vapour region every point lies on p(LV) of its T and
// carries the vapour fraction of the kept quantity in z1, only where that
// fraction lies within -1e-5 .. 1.00001; the result follows the range to its end.
TEST_F(ButanIsentropen, AHeterogeneousLineMixesTheCoexistingPhases) {
    const double T1 = 350;
    const test::Saettigungszustand start = test::Saettigung(T1);
    const double vStart = start.vV;
    const Funktionen fStart = Thermo(T1, start.p, vStart, 1);
    struct Fall {
        int typ;
        double von, bis;
    } faelle[] = {{3, 250, 420}, {4, 250, 420}, {5, 420, 250}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.typ);
        Diagramm.ProzLin.Ergebnis = {-1, -1};
        const KurvenErgebnis e = Linie(211, 5, {f.typ, 1, T1, start.p, 1, f.von, f.bis}, true);
        EXPECT_EQ(e.Status, KurveNormal);
        EXPECT_EQ(e.Punkte[0].z1, ZusatzDampfanteil);
        const auto q = Punkte(e);
        ASSERT_GT(q.size(), 50u);
        ASSERT_LT(q.size(), 335u) << "the fraction leaves its window somewhere in the range";
        const double schritt = 1.5 * (f.bis - f.von) / 500;
        size_t getroffen = 0;
        for (int i = 0; i <= 334; ++i) {
            const double T = std::clamp(f.von + i * schritt, std::min(f.von, f.bis), std::max(f.von, f.bis));
            const test::Saettigungszustand s = test::Saettigung(T);
            Funktionen L, V;
            int fehler = 0;
            CalcKoexistenzFunktionen(T, L.h, V.h, L.u, V.u, L.s, V.s, L.g, V.g, L.a, V.a, L.eH, V.eH, L.eU, V.eU,
                                     L.cp, V.cp, L.cv, V.cv, fehler);
            ASSERT_EQ(fehler, 0);
            double eta;
            if (f.typ == 3)
                eta = (vStart - s.vL) / (s.vV - s.vL);
            else if (f.typ == 4)
                eta = (fStart.s - L.s) / (V.s - L.s);
            else
                eta = (fStart.h - L.h) / (V.h - L.h);
            const bool drin = -1e-5 < eta && eta < 1.00001;
            if (!drin) continue;
            ASSERT_LT(getroffen, q.size()) << T;
            const XYPunkt& r = q[getroffen++];
            ASSERT_FLOAT_EQ(r.x, static_cast<float>(T));
            ASSERT_NEAR(r.y, s.p, 1e-5 * s.p);
            ASSERT_NEAR(r.z1, eta, 1e-5);
        }
        EXPECT_EQ(getroffen, q.size());
        EXPECT_EQ(Diagramm.ProzLin.Ergebnis[0], static_cast<float>(f.bis));
    }
}

// The kept quantity is the mixture's; g, which the table has no row for, is
// that of the saturated phases at the point's T, not the start state's.
TEST_F(ButanIsentropen, AHeterogeneousIsentropeKeepsSAndTakesGAtItsTemperature) {
    const double T1 = 350;
    const test::Saettigungszustand start = test::Saettigung(T1);
    const Funktionen fStart = Thermo(T1, start.p, start.vV, 1);
    const Linienwahl w{4, 1, T1, start.p, 1, 350, 420};
    const auto s = Punkte(Linie(211, 16, w, true));
    const auto g = Punkte(Linie(211, 17, w, true));
    ASSERT_EQ(s.size(), 335u);
    ASSERT_EQ(g.size(), s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        ASSERT_NEAR(s[i].y, fStart.s, 1e-4) << i;
        const double T = g[i].x;
        Funktionen L, V;
        int fehler = 0;
        CalcKoexistenzFunktionen(T, L.h, V.h, L.u, V.u, L.s, V.s, L.g, V.g, L.a, V.a, L.eH, V.eH, L.eU, V.eU, L.cp,
                                 V.cp, L.cv, V.cv, fehler);
        ASSERT_NEAR(g[i].y, L.g, 1e-5 * std::fabs(L.g) + 1e-3) << T;
    }
    EXPECT_GT(std::fabs(g.back().y - fStart.g), 100) << "the start's g would be a horizontal line";
}

// At Tc the two phases are one: the lever rule cannot form the mixture, and
// that step gives no point but the rule's status.
TEST_F(ButanIsentropen, AtTheCriticalTemperatureTheLeverRuleDropsThePoint) {
    const double T1 = 350;
    const test::Saettigungszustand start = test::Saettigung(T1);
    const double Tc = AktStoff.Tkrit;
    const KurvenErgebnis e = Linie(211, 5, {4, 1, T1, start.p, 1, 400, Tc}, true);
    EXPECT_EQ(e.Status, KurveHebelGleicheWerte);
    const auto q = Punkte(e);
    ASSERT_GT(q.size(), 50u);
    EXPECT_LT(q.back().x, static_cast<float>(Tc));
    EXPECT_EQ(Diagramm.ProzLin.Ergebnis[0], static_cast<float>(Tc));
}

// n-butane as the process-line fuzzing has it: Peng-Robinson with an ideal-gas
// cp of 4 R, curves drawn below the triple point too.
class ButanUnterTripel : public ::testing::Test {
protected:
    void SetUp() override {
        test::ButanPengRobinson();
        test::KonstantesIdealgasCp();
        Option.KurvenPunktZahl = 500;
        Option.KurveNurUeberTripel = false;
    }
    platform::ScriptedServices svc;  // would show the error box of a run-time error
};

// Towards 0 K the vapour volume grows without bound: a vapour fraction just
// below 0, which the lever rule still takes, makes the mixture's volume
// negative, and further down the states leave what a 32-bit point holds.
// No point without a positive volume; where its states leave the 32-bit
// range the line ends with the points it has, without an error, and a line
// that starts beyond it begins where its states enter it.
TEST_F(ButanUnterTripel, AHeterogeneousLineDrawsOnlyStatesAndEndsQuietlyAtThe32BitRange) {
    enum Rand { Keiner, AmEnde, AmAnfang };  // where the line meets the 32-bit range
    struct Fall {
        int typ, diagramm, einheiten;  // diagram: 1 p-v, 156 a-v, 158 s-v, 181 eU-T; units 0 molar, 1 specific
        double T1, p1, von, bis;
        Rand rand;
    } faelle[] = {
        {4, 1, 1, 102, 6, 102, 202, Keiner},   // isentrope: a point at v = -55.3 m^3/kg
        {4, 1, 0, 105, 2, 105, 1, AmEnde},     // v = -440.9 m^3/kmol, then the overflow
        {5, 156, 0, 72, 6, 72, 10, AmEnde},    // isenthalpe: the overflow
        {4, 158, 0, 72, 16, 72, 10, AmEnde},   // v = -6.7e9, then the overflow
        {5, 156, 0, 72, 6, 10, 72, AmAnfang},  // the same upwards
        {5, 181, 0, 72, 6, 72, 10, AmEnde},    // eU, with p0 v of the vapour, leaves the range
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.typ) + " in " + std::to_string(f.diagramm) + " from " + std::to_string(f.von));
        svc.msg.shown.clear();
        Einheit.EinheitenModus = f.einheiten;
        Diagramm.ProzLin.Ergebnis = {-1, -1};
        const KurvenErgebnis e = Linie(211, f.diagramm, {f.typ, 1, f.T1, f.p1, 1, f.von, f.bis}, true);
        EXPECT_EQ(e.Status, KurveNormal) << e.Meldung;
        EXPECT_EQ(e.Meldung, "");
        EXPECT_TRUE(svc.msg.shown.empty());
        // A line without a point leaves the list as passed.
        const auto q = e.Punkte[0].x > 0 ? Punkte(e) : std::vector<XYPunkt>{};
        // Positive v or T (x), and p (y) in the p-v diagram; z1 the vapour fraction.
        const auto kein = std::find_if(q.begin(), q.end(), [&](const XYPunkt& r) {
            return !(r.x > 0) || (f.diagramm == 1 && !(r.y > 0)) || !(r.z1 > -1e-5 && r.z1 < 1.00001);
        });
        if (kein != q.end())
            ADD_FAILURE() << "point " << kein - q.begin() + 1 << ": x " << kein->x << " y " << kein->y << " z1 "
                          << kein->z1;
        EXPECT_TRUE(f.rand == Keiner || q.size() > 100) << q.size() << " points";
        if (f.rand == Keiner || q.empty()) continue;
        // The point next to the range's edge is close to it. The result is the
        // line's last state: where it ended, or the end of the range.
        const XYPunkt& rand = f.rand == AmEnde ? q.back() : q.front();
        EXPECT_GT(std::max(std::fabs(rand.x), std::fabs(rand.y)), 1e37f);
        if (f.rand == AmEnde)
            EXPECT_GT(Diagramm.ProzLin.Ergebnis[0], 30);
        else
            EXPECT_EQ(Diagramm.ProzLin.Ergebnis[0], static_cast<float>(f.bis));
    }
}

}  // namespace
}  // namespace qirv
