// Every sample substance with every equation of state this program computes
// itself (not Lempe-Ji, which needs its sibling program): the isobars and
// isotherms whose physics is monotone come out monotone in the normal mode,
// over the default ranges and in windows with a step just beside the
// coexistence value (where the equation of state finds both phases).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "beispielstoffe.h"
#include "core/saettigung.h"
#include "core/state.h"
#include "curves/bereiche.h"
#include "curves/engine/calccurve.h"
#include "curves/engine/kurvenwerte.h"
#include "data/datenbank.h"
#include "data/suche.h"
#include "kurven_fixture.h"
#include "platform/scripted.h"
#include "session/programm.h"
#include "session/sitzung.h"

namespace qirv {
namespace {

using test::Punkte;

struct Monoton {
    int code;
    int art;       // curve kind: 1 isotherm, 2 isobar
    int richtung;  // +1 y rises with x, -1 it falls
};
// p falls with v; v and T rise together; rho rises with p; u, h and s rise with T
// at constant p; along an isotherm a and g rise, s falls with p.
constexpr Monoton Kurven[] = {{1, 1, -1},  {26, 1, +1},  {148, 1, +1}, {151, 1, -1}, {152, 1, +1},
                              {3, 2, +1},  {4, 2, -1},   {14, 2, +1},  {15, 2, +1},  {16, 2, +1}};

std::string Fall(int eos, int code, const Diagramm2DAnfrage& a, double par) {
    std::ostringstream s;
    s << AktStoff.StoffName << ", EOS " << eos << ", code " << code << " at " << par << " in x " << a.AktBereich.xmin
      << ".." << a.AktBereich.xmax;
    return s.str();
}

// Whether y follows x in `richtung` (the list is in x order, equal x allowed).
// No turn: a step back of float rounding, or between the coexisting states of
// g, which agree only as closely as the saturation search (a hundred-thousandth
// of the curve's span).
::testing::AssertionResult MonotonIn(const std::vector<XYPunkt>& p, int richtung) {
    float ymin = 0, ymax = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        ymin = i == 0 ? p[i].y : std::min(ymin, p[i].y);
        ymax = i == 0 ? p[i].y : std::max(ymax, p[i].y);
    }
    for (size_t i = 1; i < p.size(); ++i) {
        if (p[i].x < p[i - 1].x) return ::testing::AssertionFailure() << "x falls at point " << i + 1;
        const double schritt = richtung * (static_cast<double>(p[i].y) - p[i - 1].y);
        const double toleranz = 1e-6 * (std::fabs(p[i].y) + std::fabs(p[i - 1].y)) + 1e-5 * (ymax - ymin);
        if (schritt < -toleranz)
            return ::testing::AssertionFailure() << "turns at point " << i + 1 << " x " << p[i].x << ": "
                                                 << p[i - 1].y << " then " << p[i].y;
    }
    return ::testing::AssertionSuccess();
}

// 101 steps over `breite`, one of them `versatz` beside `mitte`.
void FensterUm(Diagramm2DAnfrage& a, double mitte, double versatz, double breite) {
    const float xmax = static_cast<float>(mitte + versatz + breite / 2);
    a.AktBereich.xmax = xmax;
    a.AktBereich.xmin = static_cast<float>(xmax - breite);
}

TEST(Monotonie, IsobarsAndIsothermsOfEverySampleSubstanceAndEquation) {
    platform::ScriptedServices dienste;  // warnings of the model set-up
    const int stoffe = test::Beispielbank();
    ASSERT_GE(stoffe, 20);
    bool fehler = false;
    int kurven = 0;
    for (int i = 1; i <= stoffe; ++i) {
        LadeStoff(i, fehler);
        ASSERT_FALSE(fehler) << i;
        for (int eos : test::AngeboteneModelle()) {
            test::WaehleModell(eos);
            Option.KurvenPunktZahl = 100;
            KurvenAnfrage.BereicheNeu = true;
            Diagramm.BereichsVorgabe = {};
            IniStandardBereich(Diagramm.BereichsVorgabe);
            const double Tc = AktStoff.Tkrit, pc = AktStoff.pkrit;
            // Below and above the critical point; the coexistence value of the
            // subcritical one where the cubic equation has one.
            double Q = 0, Ao = 0, Au = 0;
            int f = 0;
            const double TLV = TLV_CEOS(0.3 * pc, Q, Ao, Au, 0, f);
            const bool mitTLV = f == 0 && !Modell.NurVPhase;
            const double pLV = pLV_CEOS(0.8 * Tc, Q, Ao, Au, f);
            const bool mitPLV = f == 0 && !Modell.NurVPhase;

            for (const Monoton& m : Kurven) {
                // The Pitzer-Curl B with a negative acentric factor (hydrogen,
                // helium) rises as 1/Tr^8 towards low T, with dB/dT below -R/p:
                // the model's own v falls with T there, so its isobars are not
                // monotone by its physics. Its isotherms are.
                if (eos == 16 && AktStoff.Omega < 0 && m.art == 2) continue;
                Diagramm2DAnfrage a;
                a.DiagrammTyp = m.code;
                a.KurvenArt = m.art;
                SetzeDiagrammBereich(Diagramm.BereichsVorgabe, a);
                // The whole course, where the curve does not step over y (T of 3 and 4).
                if (m.code != 3 && m.code != 4) {
                    a.AktBereich.ymin = -1e9f;
                    a.AktBereich.ymax = 1e9f;
                }
                const bool isobar = m.art == 2;
                for (double faktor : {0.3, isobar ? 2.0 : 1.3}) {
                    const double par = faktor * (isobar ? pc : Tc);
                    std::vector<Diagramm2DAnfrage> fenster{a};
                    // The caloric curves over T or p beside T(LV) or p(LV), on both sides.
                    const bool kalorisch = m.code >= 14;
                    if (kalorisch && faktor == 0.3 && (isobar ? mitTLV : mitPLV)) {
                        const double mitte = isobar ? TLV : pLV;
                        const double breite = isobar ? 0.25 * (a.AktBereich.xmax - a.AktBereich.xmin) : mitte;
                        for (double seite : {-1e-5, 1e-5}) {
                            Diagramm2DAnfrage b = a;
                            FensterUm(b, mitte, seite * mitte, breite);
                            fenster.push_back(b);
                        }
                    }
                    for (const Diagramm2DAnfrage& w : fenster) {
                        const double ParT = isobar ? 300 : (faktor == 0.3 ? 0.8 : faktor) * Tc;
                        const double ParP = isobar ? par : pc;
                        const KurvenErgebnis e = CalcCurve(w, ParT, ParP, 1);
                        const std::string was = Fall(eos, m.code, w, isobar ? ParP : ParT);
                        ASSERT_NE(e.Status, KurveLaufzeitfehler) << was << ": " << e.Meldung;
                        EXPECT_TRUE(MonotonIn(Punkte(e), m.richtung)) << was;
                        ++kurven;
                    }
                }
            }
        }
    }
    EXPECT_GT(kurven, 5000);
}

}  // namespace
}  // namespace qirv
