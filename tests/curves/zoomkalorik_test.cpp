// Caloric isotherms over v (156-160) and isobars (14-20, 25) in zoomed windows:
// a curve in a narrow window is drawn with no more points than its course
// allows in any window, however far its steps would otherwise start.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "beispielstoffe.h"
#include "core/einheiten.h"
#include "core/saettigung.h"
#include "core/state.h"
#include "curves/bereiche.h"
#include "curves/engine/calccurve.h"
#include "curves/engine/kurvenwerte.h"
#include "data/datenbank.h"
#include "data/suche.h"
#include "kurven_fixture.h"
#include "platform/scripted.h"
#include "session/kurvendienste.h"
#include "session/programm.h"
#include "session/sitzung.h"

namespace qirv {
namespace {

using test::Punkte;

// The cases users met: a curve in a narrow window ran out of points, drew far
// more than its course needs, or walked its steps from far outside the window
// (water, Berthelot, code 160 in a window 2e-7 wide: most of a minute). The
// S-course over v keeps to the window: its first step at or before the left
// edge, its last one step beyond the right edge, then the saturated vapour.
TEST(ZoomKalorik, NarrowWindowsOfTheReportDrawWithinTheCourse) {
    platform::ScriptedServices dienste;  // a run-time fault's "FEHLER" box
    struct Fall {
        const char* stoff;
        int eos, code;
        bool sKurve;
        double T, p;  // the curve's parameter
        float xmin, xmax;
        int punkte;  // KurvenPunktZahl
        int grenze;  // at most this many points
        bool gezeichnet = true;  // false: no state of the curve lies in the window
    } faelle[] = {
        // Over v the jump over the two-phase region landed left of the window.
        {"Wasser", 4, 156, false, 625, 0, 0.4f, 0.405f, 500, 2 * 500 + 3},
        {"Wasser", 4, 156, false, 625, 0, 0.4f, 0.41f, 500, 2 * 500 + 3},
        {"Wasser", 5, 156, false, 625, 0, 0.4f, 0.41f, 500, 2 * 500 + 3},
        {"Kohlendioxid", 6, 157, false, 300, 0, 20, 20.5f, 500, 2 * 500 + 3},
        // The S-course over v stepped from v(L) up to the window, and beyond it
        // on through negative pressures (no point for a, s and eU there).
        {"Wasser", 4, 157, true, 448, 0, 0.08267f, 0.08269f, 100, 2 * 100 + 3},
        {"Wasser", 3, 160, true, 351.3, 0, 0.3f, 0.3000002f, 500, 2 * 500 + 3, false},
        {"Wasser", 3, 160, true, 351.3, 0, 0.3f, 0.3000018f, 500, 2 * 500 + 3, false},
        // The cp S-course kept every volume step in a narrow T window; the
        // default window holds its whole course.
        {"Wasser", 6, 19, true, 300, 100, 300, 301, 500, 3 * 500 + 15},
        {"Wasser", 6, 19, true, 300, 100, 200, 700, 500, 3 * 500 + 15},
    };
    for (const Fall& f : faelle) {
        std::ostringstream fall;
        fall.precision(9);
        fall << f.stoff << ", EOS " << f.eos << ", code " << f.code << (f.sKurve ? " S-course" : "") << " in "
             << f.xmin << ".." << f.xmax;
        ASSERT_TRUE(test::BeispielStoff(f.stoff)) << fall.str();
        test::WaehleModell(f.eos);
        Option.KurvenPunktZahl = f.punkte;
        Kurven.SKurveModus = f.sKurve;
        const KurvenErgebnis e = CalcCurve(test::Anfrage(f.code, f.xmin, f.xmax, -1e6f, 1e6f), f.T, f.p, 1);
        EXPECT_NE(e.Status, KurveLaufzeitfehler) << fall.str() << ": " << e.Meldung;
        if (e.Status == KurveLaufzeitfehler) continue;
        const auto pt = Punkte(e);
        EXPECT_LE(pt.size(), static_cast<size_t>(f.grenze)) << fall.str();
        EXPECT_EQ(e.AlleAusserhalb, !f.gezeichnet) << fall.str();
        if (!f.sKurve || f.code < 156 || pt.empty()) continue;
        const double h = 1.001 * (static_cast<double>(f.xmax) - f.xmin) / f.punkte / 2;
        const auto jenseits = std::find_if(pt.begin(), pt.end() - 1, [&](const XYPunkt& q) {
            return q.x < f.xmin - h || q.x > f.xmax + h;
        });
        const size_t i = jenseits - pt.begin();
        EXPECT_EQ(i + 1, pt.size()) << fall.str() << ": point " << i + 1 << " of " << pt.size() << " at x "
                                    << jenseits->x;
    }
}

// The S-course over v takes no more steps than its window holds: the last
// one of its grid at or before the left edge, 2 N half steps across, the
// first one beyond the right edge; then the saturated vapour. Added up over a
// window far from v(L), the half steps fell short of the right edge by their
// rounding (methanol, SRK, 130.84 K: 1004 points); and in specific units a
// step 2 N + 1 from the start could still land on the edge.
TEST(ZoomKalorik, TheSCourseOverVolumeTakesNoStepBeyondItsWindow) {
    platform::ScriptedServices dienste;
    ASSERT_TRUE(test::BeispielStoff("Methanol"));
    test::WaehleModell(5);
    Kurven.SKurveModus = true;
    struct Fall {
        int code;
        double T;
        int einheiten;  // EinheitenModus
        float xmin, xmax;
        int punkte;  // KurvenPunktZahl
    } faelle[] = {
        {159, 130.8381093509405, 0, 0.6978079f, 0.6978084f, 500},
        {157, 358.75, 1, 0.0101142842f, 0.0101142973f, 657},
        {159, 358.75, 1, 0.0101142842f, 0.0101142973f, 657},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "code " << f.code << " at " << f.T << " K, units " << f.einheiten
                                        << ", N " << f.punkte);
        Einheit.EinheitenModus = f.einheiten;
        Option.KurvenPunktZahl = f.punkte;
        const KurvenErgebnis e = CalcCurve(test::Anfrage(f.code, f.xmin, f.xmax, -1e6f, 1e6f), f.T, 100, 1);
        ASSERT_EQ(e.Status, KurveNormal) << e.Meldung;
        EXPECT_FALSE(e.AlleAusserhalb);
        // Every step is kept here (cv has a value at p <= 0, and the pressure
        // moves by more than a step between them): the bound is reached.
        EXPECT_EQ(Punkte(e).size(), 2u * f.punkte + 3);
    }
}

// "Only above the triple point": a caloric isobar whose T(LV) lies below it
// stops at the triple point and shows no coexisting states down there.
TEST(ZoomKalorik, NoCoexistingStatesBelowTheTriplePoint) {
    platform::ScriptedServices dienste;
    ASSERT_TRUE(test::BeispielStoff("Wasser"));
    test::WaehleModell(2);  // van der Waals: T(LV) at 102.08 kPa is about 255 K
    Option.KurvenPunktZahl = 200;
    const float Ttr = AktStoff.Ttripel;
    for (int code : {14, 15, 16, 17, 18, 19, 20, 25}) {
        for (bool nurUeber : {true, false}) {
            Option.KurveNurUeberTripel = nurUeber;
            const KurvenErgebnis e = CalcCurve(test::Anfrage(code, 200, 700, -1e6f, 1e6f), 300, 102.08, 1);
            ASSERT_NE(e.Status, KurveLaufzeitfehler) << code;
            const auto pt = Punkte(e);
            EXPECT_FALSE(pt.empty()) << code;
            const auto unten = std::count_if(pt.begin(), pt.end(), [&](const XYPunkt& q) { return q.x < Ttr; });
            if (nurUeber)
                EXPECT_EQ(unten, 0) << code;
            else
                EXPECT_GT(unten, 2) << code << ": without the option the curve and its jump go on below";
        }
    }
}


std::string Text(float x) {
    std::ostringstream s;
    s.precision(9);
    s << x;
    return s.str();
}

// Where a window lies: it ends at, is centred on or starts at its anchor.
struct ZoomLage {
    enum Art { Links, Mitte, Rechts };
    const char* name;
    double anker;
    Art art;
    bool einphasig;  // the normal course lies in it
    double Anfang(double w) const { return art == Links ? anker - w : art == Mitte ? anker - w / 2 : anker; }
};

// Every sample substance with every cubic equation of state the model window
// offers for it, in windows down to a millionth of the default range's width,
// on either side of the two-phase region and inside it: the caloric isotherms
// over v (normal course and S-course), the cp isobar's S-course and the
// caloric isobars with "only above the triple point", at an isobar whose
// T(LV) lies above and one whose T(LV) lies below the triple point. No curve
// ends in a run-time error, none passes its course's bound of points, a curve
// whose window lies on it is drawn, and with the option no state lies below
// the triple point.
TEST(ZoomKalorik, EveryCubicModelInZoomedWindowsKeepsItsCourseBound) {
    platform::ScriptedServices dienste;  // warnings of the model set-up, a fault's "FEHLER" box
    ASSERT_GT(test::Beispielbank(), 0);
    const int N = 40;
    // Of the default range's width, by turns over the pairs and windows.
    const double breiten[] = {1e-2, 1e-4, 1e-6};
    std::map<std::string, std::string> befunde;   // the first fault of a course
    const int paare = test::JedesPaar(test::Kubisch, [&](const test::Paar& pr) {
        const int paar = pr.nummer;
        const double VF = pr.VF;
        const std::string& paarText = pr.text;
        Einheit.EnergieBasis = paar % 4;
        Option.KurvenPunktZahl = N;
        KurvenAnfrage.BereicheNeu = true;
        Diagramm.BereichsVorgabe = {};
        IniStandardBereich(Diagramm.BereichsVorgabe);
        const double TF = Einheit.TFaktor;
        const Stoff& st = AktStoff;

        float xL = 0;  // v(L) of the isotherm over v, where its S-course starts
        // One curve in the window [a, a + w] (display units of x).
        const auto zeichne = [&](int code, bool sKurve, double T, double p, double a, double w, int grenze,
                                 bool gezeichnet, const std::string& lage) {
            Diagramm2DAnfrage anfrage;
            anfrage.DiagrammTyp = code;
            anfrage.KurvenArt = code < 100 ? 2 : 1;
            const auto [lo, hi] = test::ZoomFenster(a, w);
            anfrage.AktBereich = {lo, -1e30f, hi, 1e30f};
            anfrage.StdBereich = anfrage.AktBereich;
            Kurven.SKurveModus = sKurve;
            const KurvenErgebnis e = CalcCurve(anfrage, T, p, 1);
            const std::string verlauf = std::to_string(code) + (sKurve ? " S-course" : "");
            const auto befund = [&, lo = lo, hi = hi](const std::string& text) {
                std::ostringstream was;
                was.precision(9);
                was << paarText << ", code " << verlauf << " at T " << T << ", p " << p << ", " << lage
                    << " window " << lo << ".." << hi << ": " << text;
                befunde.emplace(verlauf, was.str());
            };
            if (e.Status == KurveLaufzeitfehler)
                return befund("status -1, " + e.Meldung.substr(e.Meldung.find('\n') + 1));
            const int n = e.Punkte.empty() ? 0 : static_cast<int>(e.Punkte[0].x);
            if (n > grenze) return befund(std::to_string(n) + " points, bound " + std::to_string(grenze));
            if (gezeichnet && e.AlleAusserhalb) return befund("not drawn");
            // The S-course over v steps from the left edge (or v(L)) to one
            // step beyond the right one (or v(L)); then the saturated vapour.
            // A half step, and the rounding of the stored x.
            const double h = (static_cast<double>(hi) - lo) / N / 2 + 2e-7 * std::fabs(hi);
            for (int j = 1; sKurve && code >= 156 && j < n; ++j)
                if (e.Punkte[j].x < lo - h || (e.Punkte[j].x > hi + h && e.Punkte[j].x != xL))
                    return befund("point " + std::to_string(j) + " of " + std::to_string(n) + " at x " +
                                  Text(e.Punkte[j].x));
            if (!Option.KurveNurUeberTripel) return;
            for (int j = 1; j <= n; ++j)
                if (static_cast<float>(e.Punkte[j].x / TF) < st.Ttripel)
                    return befund("a point below the triple point at x " + Text(e.Punkte[j].x));
        };

        // Isotherms over v, at 0.65 or 0.9 Tc in turn.
        Option.KurveNurUeberTripel = false;
        const double T = (paar % 2 ? 0.9 : 0.65) * st.Tkrit;
        const test::Saettigungszustand s = test::Saettigung(T);
        xL = static_cast<float>(VF * s.vL);
        Diagramm2DAnfrage standard;
        standard.DiagrammTyp = 157;
        standard.KurvenArt = 1;
        SetzeDiagrammBereich(Diagramm.BereichsVorgabe, standard);
        const double Wv = standard.AktBereich.xmax - standard.AktBereich.xmin;
        const ZoomLage lagenV[] = {
            {"liquid", VF * s.vL * (1 - 1e-3), ZoomLage::Links, true},
            {"near v(L)", VF * (s.vL + 1e-3 * (s.vV - s.vL)), ZoomLage::Rechts, false},
            {"inside", VF * std::sqrt(s.vL * s.vV), ZoomLage::Rechts, false},
            {"near v(V)", VF * s.vV * 1.001, ZoomLage::Rechts, true},
            {"vapour", VF * s.vV * 1.2, ZoomLage::Rechts, true},
        };
        for (int j = 0; j < 5; ++j) {
            const ZoomLage& l = lagenV[j];
            const double w = breiten[(paar + j) % 3] * Wv;
            for (int code = 156; code <= 160; ++code) {
                zeichne(code, false, T, 0, l.Anfang(w), w, 2 * N + 3, l.einphasig, l.name);
                zeichne(code, true, T, 0, l.Anfang(w), w, 2 * N + 3, false, l.name);
            }
        }

        // Isobars over T: at 0.3 pc, and at p(LV) of 0.9 of the triple point.
        Diagramm2DAnfrage tAchse;
        tAchse.DiagrammTyp = 15;
        tAchse.KurvenArt = 2;
        SetzeDiagrammBereich(Diagramm.BereichsVorgabe, tAchse);
        const double WT = tAchse.AktBereich.xmax - tAchse.AktBereich.xmin;
        std::vector<double> drucke{0.3 * st.pkrit};
        if (st.Ttripel > 0) drucke.push_back(test::Saettigung(0.9 * st.Ttripel).p);
        for (size_t d = 0; d < drucke.size(); ++d) {
            const double p = drucke[d];
            double Q = 0, Ao = 0, Au = 0;
            int f = 0;
            const double TLV = TLV_CEOS(p, Q, Ao, Au, 0, f);
            if (f != 0) {
                befunde.emplace("T(LV)", paarText + ": no T(LV) at " + std::to_string(p));
                continue;
            }
            const bool ueberTripel = TLV > 1.03 * st.Ttripel;
            // cp's S-course (40001 states each) for every other pair, in one
            // window and at one of the pressures by turns: its course lies on
            // both sides of T(LV).
            const int runde = paar / 2;
            if (Modell.cpIdGTyp != 0 && paar % 2 == 0 && d == runde / 6 % drucke.size()) {
                Option.KurveNurUeberTripel = false;
                const double w = breiten[runde % 3] * WT;
                const double a = TF * TLV * (runde / 3 % 2 ? 1.005 : 0.99);
                zeichne(19, true, T, p, a, w, 3 * N + 15, false, "S-course");
            }
            Option.KurveNurUeberTripel = true;
            const ZoomLage lagenT[] = {
                {"liquid", TF * TLV * 0.98, ZoomLage::Links, ueberTripel},
                {"T(LV)", TF * TLV, ZoomLage::Mitte, false},
                {"vapour", TF * TLV * 1.02, ZoomLage::Rechts, ueberTripel},
            };
            for (int j = 0; j < 3; ++j) {
                const ZoomLage& l = lagenT[j];
                const double w = breiten[(paar + j + d) % 3] * WT;
                for (const int code : {14, 15, 16, 17, 18, 19, 20, 25}) {
                    if (code == 19 && Modell.cpIdGTyp == 0) continue;
                    zeichne(code, false, T, p, l.Anfang(w), w, N + 3, l.einphasig, l.name);
                }
            }
        }
    });
    EXPECT_GT(paare, 100);
    for (const auto& [verlauf, text] : befunde) ADD_FAILURE() << text;
}

}  // namespace
}  // namespace qirv
