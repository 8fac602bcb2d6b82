// Every sample substance with every equation of state this program computes
// itself (not Lempe-Ji): process lines through start states above and below
// the critical point, over ranges that reach down to 1 K, with curves drawn
// only above the triple point and everywhere. No line ends in a run-time
// error, and every point is finite, with a positive value on each axis that
// shows T, p, v, rho or p v and a positive T, p or v where it carries one.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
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
#include "prozesslinien_fixture.h"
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

// A line as the dialog hands it over: its code, the choices (type, range in
// T (1) or p (0), start state in K and kPa, phase, the range's ends) and
// whether it lies inside the liquid-vapour region.
struct Linienvorgabe {
    int code;
    test::Linienwahl w;
    bool hetero;
};

std::string LinienFall(int eos, const Linienvorgabe& l, int diagramm, bool nurUeber) {
    std::ostringstream s;
    const test::Linienwahl& w = l.w;
    s << AktStoff.StoffName << ", EOS " << eos << ", code " << l.code << " type " << w.typ << " in " << diagramm
      << (nurUeber ? " above the triple point" : " anywhere") << ": T1 " << w.T1 << " p1 " << w.p1 << " from "
      << w.von << " to " << w.bis << " phase " << w.phase;
    return s.str();
}

// What an axis of the open diagrams shows.
enum class LinienGroesse { T, p, v, rho, pv, Exergie };

struct LinienAchsen {
    LinienGroesse x, y;
};

LinienAchsen LinienAchsenVon(int diagramm) {
    switch (diagramm) {
        case 1: return {LinienGroesse::v, LinienGroesse::p};
        case 2: return {LinienGroesse::p, LinienGroesse::pv};
        case 5: return {LinienGroesse::T, LinienGroesse::p};
        case 26: return {LinienGroesse::p, LinienGroesse::rho};
        default: return {LinienGroesse::T, LinienGroesse::Exergie};  // 181
    }
}

// The points of a line in the open diagram `diagramm` (1, 2, 5, 26 or 181):
// finite; positive on each axis that shows T, p, v, rho or p v; a T, p or v
// carried in z1 (the header's kind) positive, a vapour fraction within 0 and
// 1 (give or take rounding); the temperature, on an axis or carried, not below `Tunten`.
::testing::AssertionResult LauterZustaende(const KurvenErgebnis& e, int diagramm, double Tunten) {
    // A line without a point leaves the fresh list of two elements.
    const size_t n = static_cast<size_t>(e.Punkte.at(0).x);
    if (!(e.Punkte.size() == n + 1 || (n == 0 && e.Punkte.size() == 2)))
        return ::testing::AssertionFailure() << "count " << n << " in a list of " << e.Punkte.size();
    const LinienAchsen a = LinienAchsenVon(diagramm);
    const int art = static_cast<int>(e.Punkte[0].z1);
    for (size_t i = 1; i <= n; ++i) {
        const XYPunkt& r = e.Punkte[i];
        auto fehler = [&] {
            return ::testing::AssertionFailure() << "point " << i << " of " << n << ": x " << r.x << " y " << r.y
                                                 << " z1 " << r.z1 << " (kind " << art << ")";
        };
        if (!std::isfinite(r.x) || !std::isfinite(r.y) || !std::isfinite(r.z1)) return fehler();
        if (!(r.x > 0) || (a.y != LinienGroesse::Exergie && !(r.y > 0))) return fehler();
        const bool zustandsgroesse = art == ZusatzTemperatur || art == ZusatzDruck || art == ZusatzVolumen;
        if (zustandsgroesse && !(r.z1 > 0)) return fehler() << " carried";
        // The lever rule's rounding: at 1 K a line that starts on the saturated
        // liquid finds a fraction a few millionths below 0.
        if (art == ZusatzDampfanteil && !(r.z1 >= -1e-5 && r.z1 <= 1 + 1e-5)) return fehler() << " vapour fraction";
        // The temperature the point shows, if it shows one.
        std::optional<double> T;
        if (a.x == LinienGroesse::T) T = r.x;
        else if (art == ZusatzTemperatur) T = r.z1;
        if (T && *T < Tunten * (1 - 1e-6)) return fehler() << " below the triple point";
    }
    return ::testing::AssertionSuccess();
}

// The check itself on lists that hold one point each: a value no state has,
// on an axis or carried in z1, fails it.
TEST(Prozessliniendurchlauf, TheCheckRefusesWhatNoStateHas) {
    struct Fall {
        const char* name;
        int diagramm;
        float art;  // the header's kind of z1
        XYPunkt punkt;
        bool zustand;
    } faelle[] = {
        {"p over v, T carried", 1, ZusatzTemperatur, {0.5f, 1000, 300}, true},
        {"p over v, negative T carried", 1, ZusatzTemperatur, {0.5f, 1000, -5}, false},
        {"p over v, T of 0 carried", 1, ZusatzTemperatur, {0.5f, 1000, 0}, false},
        {"p over v, T carried below the triple point", 1, ZusatzTemperatur, {0.5f, 1000, 150}, false},
        {"rho over p, negative T carried", 26, ZusatzTemperatur, {1000, 600, -1}, false},
        {"p v over p, T of 0 carried", 2, ZusatzTemperatur, {1000, 500, 0}, false},
        {"p over T, v of 0 carried", 5, ZusatzVolumen, {300, 1000, 0}, false},
        {"p over T below the triple point", 5, ZusatzVolumen, {150, 1000, 0.5f}, false},
        {"p over v, no volume", 1, ZusatzTemperatur, {0, 1000, 300}, false},
        {"exergy of u over T, negative", 181, ZusatzDruck, {300, -20, 1000}, true},
        {"exergy of u over T, p of 0 carried", 181, ZusatzDruck, {300, -20, 0}, false},
        {"p over v, vapour fraction", 1, ZusatzDampfanteil, {0.5f, 1000, 0.3f}, true},
        {"p over v, vapour fraction beyond 1", 1, ZusatzDampfanteil, {0.5f, 1000, 1.5f}, false},
    };
    for (const Fall& f : faelle) {
        KurvenErgebnis e;
        e.Punkte = {{1, 0, f.art, 0}, f.punkt};
        EXPECT_EQ(static_cast<bool>(LauterZustaende(e, f.diagramm, 200)), f.zustand)
            << f.name;
    }
}

TEST(Prozessliniendurchlauf, EveryPointOfEveryLineIsAState) {
    platform::ScriptedServices dienste;  // warnings of the model set-up
    const int stoffe = test::Beispielbank();
    ASSERT_GE(stoffe, 20);
    bool fehler = false;
    Option.KurvenPunktZahl = 50;
    for (int i = 1; i <= stoffe; ++i) {
        LadeStoff(i, fehler);
        ASSERT_FALSE(fehler) << i;
        const double Tc = AktStoff.Tkrit, pc = AktStoff.pkrit;
        for (int eos : test::AngeboteneModelle()) {
            test::WaehleModell(eos);
            double Q = 0, Ao = 0, Au = 0;
            int f = 0;
            const double T07 = 0.7 * Tc, T04 = 0.4 * Tc;
            const double pLV07 = Modell.NurVPhase ? 0 : pLV_CEOS(T07, Q, Ao, Au, f);
            const Linienvorgabe linien[] = {
                {204, {2, 1, 0, 0, 1, 1, 2 * Tc}, false},                    // isobar (ParP)
                {202, {1, 0, 0, 0, 1, 1e-6 * pc, 3 * pc}, false},            // isotherm (ParT)
                {202, {1, 0, 0, 0, 0, 3 * pc, 1e-6 * pc}, false},
                {206, {3, 1, 0.5 * Tc, 1e-3 * pc, 1, 2 * Tc, 1}, false},     // isochores
                {206, {3, 1, 0.5 * Tc, pc, 0, 2 * Tc, 1}, false},
                {206, {3, 0, 0.5 * Tc, pc, 0, 3 * pc, 1e-6 * pc}, false},
                {210, {4, 1, 1.2 * Tc, pc, 1, 1.2 * Tc, 1}, false},          // isentropes, isenthalpes
                {210, {5, 1, 0.5 * Tc, pc, 0, 0.5 * Tc, 1}, false},
                {210, {4, 0, 1.2 * Tc, pc, 1, pc, 1e-6 * pc}, false},
                {210, {4, 0, 0.5 * Tc, pc, 0, pc, 1e-6 * pc}, false},
                {211, {3, 1, T07, pLV07, 1, T07, 1}, true},                  // inside the two-phase region
                {211, {4, 1, T07, pLV07, 0, T07, 1}, true},
                {211, {5, 1, T07, pLV07, 1, T07, 1}, true},
                {211, {4, 1, T04, pc, 0, T04, 1}, true},
                {211, {5, 1, T04, 1e-3 * pc, 0, T04, Tc}, true},
                {211, {4, 1, 1, 1e-3 * pc, 0, 1, T07}, true},
            };
            for (const Linienvorgabe& l : linien) {
                if (l.hetero && (Modell.NurVPhase || f != 0)) continue;
                for (bool nurUeber : {false, true}) {
                    Option.KurveNurUeberTripel = nurUeber;
                    for (int diagramm : DurchlaufDiagramme) {
                        if (l.code == 210 && diagramm != 1) continue;
                        const double ParT = l.code == 202 ? (l.w.phase == 1 ? 0.3 * Tc : 1.5 * Tc) : 300;
                        const double ParP = l.code == 204 ? 0.01 * pc : 1000;
                        const KurvenErgebnis e = test::Linie(l.code, diagramm, l.w, l.hetero, ParT, ParP, 1);
                        const std::string was = LinienFall(eos, l, diagramm, nurUeber);
                        EXPECT_NE(e.Status, KurveLaufzeitfehler) << was << ": " << e.Meldung;
                        const double Tunten = nurUeber && eos > 0 ? AktStoff.Ttripel : 0;
                        EXPECT_TRUE(LauterZustaende(e, diagramm, Tunten)) << was;
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace qirv
