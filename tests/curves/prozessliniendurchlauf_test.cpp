// Every sample substance with every equation of state this program computes
// itself (not Lempe-Ji): process lines through start states above and below
// the critical point, over ranges that reach down to 1 K, with curves drawn
// only above the triple point and everywhere. No line ends in a run-time
// error, and every point is finite, with a positive value on each axis that
// shows T, p, v, rho or p v.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "beispielstoffe.h"
#include "core/saettigung.h"
#include "core/state.h"
#include "curves/engine/calccurve.h"
#include "data/datenbank.h"
#include "data/suche.h"
#include "kurven_fixture.h"
#include "platform/scripted.h"
#include "session/programm.h"
#include "session/sitzung.h"

namespace qirv {
namespace {

// Open diagrams: p over v (T in z1), p over T (v in z1), rho over p, p v
// over p, each axis a quantity that a state has only positive; the exergy
// of u over T, whose p0 v grows with the vapour's volume. The lines that
// search their states cost most: they take the first only, which shows T,
// p and v.
constexpr int DurchlaufDiagramme[] = {1, 5, 26, 2, 181};

// A line as the dialog hands it over: type, code, range in T (1) or p (0),
// start state (K, kPa), phase, the range's ends and whether it lies inside
// the liquid-vapour region.
struct Linienvorgabe {
    int typ, code, bereich;
    double T1, p1;
    int phase;
    double von, bis;
    bool hetero;
};

std::string LinienFall(int eos, const Linienvorgabe& l, int diagramm, bool nurUeber) {
    std::ostringstream s;
    s << AktStoff.StoffName << ", EOS " << eos << ", code " << l.code << " type " << l.typ << " in " << diagramm
      << (nurUeber ? " above the triple point" : " anywhere") << ": T1 " << l.T1 << " p1 " << l.p1 << " from "
      << l.von << " to " << l.bis << " phase " << l.phase;
    return s.str();
}

bool ModellAngeboten(int eos) {
    const bool omega = (eos >= 5 && eos <= 6) || eos >= 14;
    return !omega || AktStoff.Omega != 0;
}

// The points of a line in the open diagram `diagramm` (1, 2, 5, 26 or 181):
// finite, positive on both axes (but the exergy), v in z1 of p over T
// positive (but for the vapour fraction of a heterogeneous line), T not below
// `Tunten`.
::testing::AssertionResult LauterZustaende(const KurvenErgebnis& e, int diagramm, bool hetero, double Tunten) {
    // A line without a point leaves the fresh list of two elements.
    const size_t n = static_cast<size_t>(e.Punkte.at(0).x);
    if (!(e.Punkte.size() == n + 1 || (n == 0 && e.Punkte.size() == 2)))
        return ::testing::AssertionFailure() << "count " << n << " in a list of " << e.Punkte.size();
    for (size_t i = 1; i <= n; ++i) {
        const XYPunkt& r = e.Punkte[i];
        auto fehler = [&] {
            return ::testing::AssertionFailure() << "point " << i << " of " << n << ": x " << r.x << " y " << r.y
                                                 << " z1 " << r.z1;
        };
        if (!std::isfinite(r.x) || !std::isfinite(r.y) || !std::isfinite(r.z1)) return fehler();
        if (!(r.x > 0) || (diagramm != 181 && !(r.y > 0))) return fehler();
        if (diagramm == 5 && !hetero && !(r.z1 > 0)) return fehler();
        const double T = diagramm == 5 || diagramm == 181 ? r.x : diagramm == 1 && !hetero ? r.z1 : -1;
        if (T >= 0 && T < Tunten * (1 - 1e-6)) return fehler() << " below the triple point";
    }
    return ::testing::AssertionSuccess();
}

TEST(Prozessliniendurchlauf, EveryPointOfEveryLineIsAState) {
    platform::ScriptedServices dienste;  // warnings of the model set-up
    bool leer = false, fehler = false;
    LadeDatenbank(7, std::string(QIRV_PROGRAM_DIR) + "/QIRV.Q07", leer, fehler);
    ASSERT_FALSE(leer || fehler);
    const int stoffe = Bank.AnzahlStoffe;
    ASSERT_GE(stoffe, 20);
    Option.KurvenPunktZahl = 50;
    for (int i = 1; i <= stoffe; ++i) {
        LadeStoff(i, fehler);
        ASSERT_FALSE(fehler) << i;
        const double Tc = AktStoff.Tkrit, pc = AktStoff.pkrit;
        for (int eos : {0, 2, 3, 4, 5, 6, 10, 11, 12, 13, 14, 15, 16}) {
            if (!ModellAngeboten(eos)) continue;
            test::WaehleModell(eos);
            double Q = 0, Ao = 0, Au = 0;
            int f = 0;
            const double T07 = 0.7 * Tc, T04 = 0.4 * Tc;
            const double pLV07 = Modell.NurVPhase ? 0 : pLV_CEOS(T07, Q, Ao, Au, f);
            const Linienvorgabe linien[] = {
                {2, 204, 1, 0, 0, 1, 1, 2 * Tc, false},                    // isobar (ParP)
                {1, 202, 0, 0, 0, 1, 1e-6 * pc, 3 * pc, false},            // isotherm (ParT)
                {1, 202, 0, 0, 0, 0, 3 * pc, 1e-6 * pc, false},
                {3, 206, 1, 0.5 * Tc, 1e-3 * pc, 1, 2 * Tc, 1, false},     // isochores
                {3, 206, 1, 0.5 * Tc, pc, 0, 2 * Tc, 1, false},
                {3, 206, 0, 0.5 * Tc, pc, 0, 3 * pc, 1e-6 * pc, false},
                {4, 210, 1, 1.2 * Tc, pc, 1, 1.2 * Tc, 1, false},          // isentropes, isenthalpes
                {5, 210, 1, 0.5 * Tc, pc, 0, 0.5 * Tc, 1, false},
                {4, 210, 0, 1.2 * Tc, pc, 1, pc, 1e-6 * pc, false},
                {4, 210, 0, 0.5 * Tc, pc, 0, pc, 1e-6 * pc, false},
                {3, 211, 1, T07, pLV07, 1, T07, 1, true},                  // inside the two-phase region
                {4, 211, 1, T07, pLV07, 0, T07, 1, true},
                {5, 211, 1, T07, pLV07, 1, T07, 1, true},
                {4, 211, 1, T04, pc, 0, T04, 1, true},
                {5, 211, 1, T04, 1e-3 * pc, 0, T04, Tc, true},
                {4, 211, 1, 1, 1e-3 * pc, 0, 1, T07, true},
            };
            for (const Linienvorgabe& l : linien) {
                if (l.hetero && (Modell.NurVPhase || f != 0)) continue;
                for (bool nurUeber : {false, true}) {
                    Option.KurveNurUeberTripel = nurUeber;
                    for (int diagramm : DurchlaufDiagramme) {
                        if (l.code == 210 && diagramm != 1) continue;
                        Prozesslinie& P = Diagramm.ProzLin;
                        P.Typ = static_cast<uint8_t>(l.typ);
                        P.Bereich = l.bereich;
                        P.T1 = l.T1;
                        P.p1 = l.p1;
                        P.Phase = static_cast<uint8_t>(l.phase);
                        P.Von = l.von;
                        P.Bis = l.bis;
                        P.Hetero = l.hetero;
                        P.DiagrammTyp = diagramm;
                        const double ParT = l.code == 202 ? (l.phase == 1 ? 0.3 * Tc : 1.5 * Tc) : 300;
                        const double ParP = l.code == 204 ? 0.01 * pc : 1000;
                        const KurvenErgebnis e = CalcCurve(test::Anfrage(l.code, -1e6f, 1e6f, -1e6f, 1e6f), ParT, ParP, 1);
                        const std::string was = LinienFall(eos, l, diagramm, nurUeber);
                        EXPECT_NE(e.Status, KurveLaufzeitfehler) << was << ": " << e.Meldung;
                        const double Tunten = nurUeber && eos > 0 ? AktStoff.Ttripel : 0;
                        EXPECT_TRUE(LauterZustaende(e, diagramm, l.hetero, Tunten)) << was;
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace qirv
