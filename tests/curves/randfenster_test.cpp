// Every curve of the curve engine (the process lines aside) for every sample
// substance with every equation of state this program computes itself (not
// Lempe-Ji), in three windows: the default one with "only above the triple
// point" on; one whose axes start at 0, with a parameter below the triple
// point; one whose axes reach below 0 (the design dialog takes any finite
// range); both with the option off. Every curve draws states only: no run-time
// error, every value finite, every axis of p, v, rho, T, p v or 1/T and every
// T, p or v carried positive (the liquid volume of a database density of 0
// aside), and with the option on no coexistence state below the triple-point
// temperature.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "beispielstoffe.h"
#include "core/calcfault.h"
#include "core/state.h"
#include "curves/bereiche.h"
#include "curves/diagrammtitel.h"
#include "curves/engine/calccurve.h"
#include "curves/prozesslinienregeln.h"
#include "data/datenbank.h"
#include "data/suche.h"
#include "platform/scripted.h"
#include "session/kurvendienste.h"
#include "session/programm.h"
#include "session/sitzung.h"

namespace qirv {
namespace {

// What an axis shows, read from its caption.
enum class Achse { Anderes, T, p, v, rho, pv, KehrwertT };

Achse AchseAus(const std::string& titel) {
    const auto beginnt = [&](const char* s) { return titel.rfind(s, 0) == 0; };
    if (beginnt("pv /") || beginnt("p(red) * v(red)")) return Achse::pv;
    if (beginnt("p /")) return Achse::p;
    if (beginnt("T /")) return Achse::T;
    if (beginnt("v /") || beginnt("V(red)")) return Achse::v;
    if (beginnt("rho /")) return Achse::rho;
    if (beginnt("1/T") || beginnt("1 / T")) return Achse::KehrwertT;
    return Achse::Anderes;
}

struct Kurve {
    int code;
    int art;          // curve kind: 1 isotherm, 2 isobar, 3 isochore, 5 to 7 none
    bool nurKubisch;  // the menu refuses it for the vapour-only models
    int achsen;       // the code whose diagram it is drawn into
};

// The 2D menu's curves, and what is drawn into their diagrams: the coexistence
// projections of each, the mean density (80) and the inversion curve (190).
std::vector<Kurve> AlleKurven() {
    std::vector<Kurve> k;
    const auto dazu = [&](std::initializer_list<int> codes, int art, bool nurKubisch) {
        for (int c : codes) k.push_back({c, art, nurKubisch, c});
    };
    dazu({1, 2, 26, 148, 149, 150, 151, 152, 153, 154, 155, 156, 157, 158, 159, 160, 40, 41, 42, 43, 21, 107, 109},
         1, false);
    dazu({3, 4, 14, 15, 16, 17, 18, 19, 20, 25, 30, 31, 32, 33, 34, 22, 23, 24}, 2, false);
    dazu({5, 180, 181, 182, 183, 184, 185}, 3, false);
    dazu({6, 7, 8, 9, 12, 27, 106}, 5, true);
    dazu({10, 11, 13, 105}, 5, false);
    const size_t menue = k.size();
    for (size_t i = 0; i < menue; ++i) {
        const int projektion = KoexistenzProjektion(k[i].code);
        if (projektion < 60) continue;  // none, or one of the menu's own
        bool schon = false;
        for (const Kurve& q : k) schon = schon || q.code == projektion;
        if (!schon) k.push_back({projektion, 5, true, k[i].code});
    }
    k.push_back({80, 5, true, 8});
    k.push_back({190, 6, true, 190});
    for (int c = 300; c <= 315; ++c) k.push_back({c, 7, false, c});
    return k;
}

bool Koexistenzkurve(const Kurve& k) { return k.nurKubisch ? k.code != 190 : k.code >= 9 && k.code <= 13; }

enum class Fenster { Standard, AbNull, UnterNull };

// What in the list of curve `k` is no state, in words: a run-time error, a
// value not finite, an axis of p, v, rho, T, p v or 1/T not positive (x, y:
// what the axes show), a T, p or v carried that is not positive, with "only
// above the triple point" a coexistence state below it. Empty when every point
// is a state. The curves' own zeros that are no state pass: the liquid volume
// of a database density of 0 and the critical point's unwritten pressure.
std::string KeinZustand(const KurvenErgebnis& e, const Kurve& k, Achse x, Achse y) {
    if (e.Status == KurveLaufzeitfehler) return "status -1, " + e.Meldung.substr(e.Meldung.find('\n') + 1);
    if (e.Punkte.empty()) return {};
    const int n = static_cast<int>(e.Punkte[0].x);
    if (n < 0 || static_cast<size_t>(n) >= e.Punkte.size()) return "count " + std::to_string(n);
    const XYPunkt& kopf = e.Punkte[0];
    const double TF = Einheit.TFaktor;
    for (int i = 1; i <= n; ++i) {
        const XYPunkt& q = e.Punkte[i];
        const auto fehlt = [&](const char* was) {
            std::ostringstream punkt;
            punkt << was << " at point " << i << " of " << n << " (" << q.x << ", " << q.y << ", " << q.z1 << ", "
                  << q.z2 << ")";
            return punkt.str();
        };
        if (!std::isfinite(q.x) || !std::isfinite(q.y) || !std::isfinite(q.z1) || !std::isfinite(q.z2))
            return fehlt("a value not finite");
        // The liquid volume of a database density of 0 (the Rackett form above
        // its critical temperature) counts 0: a correlation's value, no state.
        const bool nullVolumen = k.code == 301 && q.y == 0;
        if ((x != Achse::Anderes && !(q.x > 0)) || (y != Achse::Anderes && !(q.y > 0) && !nullVolumen))
            return fehlt("an axis not positive");
        const int art1 = static_cast<int>(kopf.z1), art2 = static_cast<int>(kopf.z2);
        const auto zustandsgroesse = [](int art) { return art <= ZusatzTemperatur && art >= ZusatzVolumen; };
        // The critical point, first on 7, 12 and 80, carries no pressure (z1
        // not written), so the mouse read-out shows no second value there.
        const float Tk = static_cast<float>(TF * AktStoff.Tkrit);
        const bool kritischOhneDruck = (k.code == 7 || k.code == 12 || k.code == 80) && i == 1 && q.z1 == 0 &&
                                       (k.code == 80 ? q.x : q.y) == Tk;
        if ((zustandsgroesse(art1) && !(q.z1 > 0) && !kritischOhneDruck) || (zustandsgroesse(art2) && !(q.z2 > 0)))
            return fehlt("a T, p or v carried that is not positive");
        if (!Option.KurveNurUeberTripel || !Koexistenzkurve(k)) continue;
        // The temperature the point shows, if it shows one.
        std::optional<double> Tq;
        if (x == Achse::T) Tq = q.x / TF;
        else if (y == Achse::T) Tq = q.y / TF;
        else if (x == Achse::KehrwertT) Tq = 1 / (q.x * TF);
        else if (art1 == ZusatzTemperatur) Tq = q.z1;
        else if (art2 == ZusatzTemperatur) Tq = q.z2;
        if (Tq && static_cast<float>(*Tq) < AktStoff.Ttripel) return fehlt("below the triple point");
    }
    return {};
}

class Randfenster : public ::testing::Test {
protected:
    // The first fault of a code, with the case it was found in.
    std::map<int, std::string> befunde;

    void Pruefe(const Kurve& k, Fenster f, const std::string& fall) {
        Diagramm2DAnfrage a;
        a.DiagrammTyp = k.achsen;
        a.KurvenArt = k.art;
        try {
            SetzeDiagrammBereich(Diagramm.BereichsVorgabe, a);
        } catch (const CalcFault&) {
            return;  // a faulty correlation's range reaches the dispatcher, not the curve
        }
        SetzeDiagrammTitel(a, Einheit.EnergieBasis, Einheit.EinheitenModus);
        const Achse x = AchseAus(a.TitelX), y = AchseAus(a.TitelY);
        a.DiagrammTyp = k.code;
        Achsenbereich& r = a.AktBereich;
        // From 0, whose step lands on 0 give or take rounding; or a half below
        // 0, with a step a ten-thousandth of the top above it (at two thirds of
        // the steps down from the top), where functions of 1/T blow up.
        const auto unten = [&](float& lo, float hi) {
            if (f == Fenster::AbNull) lo = std::min(lo, 0.0f);
            if (f == Fenster::UnterNull && hi > 0) lo = std::min(lo, static_cast<float>(-hi / 2 + 1.5e-4 * hi));
        };
        unten(r.xmin, r.xmax);
        unten(r.ymin, r.ymax);
        Option.KurveNurUeberTripel = f == Fenster::Standard;

        const Stoff& s = AktStoff;
        const double vc = Eos.vkritCalc > 1e-6 ? Eos.vkritCalc : 2;
        const bool tief = f == Fenster::AbNull;
        const double T = tief ? (s.Ttripel > 1 ? 0.7 * s.Ttripel : 0.3 * s.Tkrit) : 0.8 * s.Tkrit;
        const double p = (tief ? 0.001 : 0.3) * s.pkrit, v = (tief ? 50 : 2) * vc;
        // The sections over h and s run over the process-line dialog's range of p or T.
        const bool ueberDruck = k.code == 21 || k.code == 107 || k.code == 109;
        const double oben = ueberDruck ? 1.5 * s.pkrit : 1.2 * s.Tkrit;
        Diagramm.ProzLin.Bis = oben;
        Diagramm.ProzLin.Von = f == Fenster::Standard ? 0.3 * oben : f == Fenster::AbNull ? 0 : -oben / 2;
        // The slope of the vapour pressure needs a vapour-pressure equation.
        const bool global = Modell.GlobalKonzept;
        if (k.code == 11) Modell.GlobalKonzept = false;
        const KurvenErgebnis e = CalcCurve(a, T, p, v);
        Modell.GlobalKonzept = global;

        const auto befund = [&](const std::string& text) {
            std::ostringstream was;
            was << fall << " code " << k.code << " in x " << r.xmin << ".." << r.xmax << ", y " << r.ymin << ".."
                << r.ymax << ", T " << T << ", p " << p << ", v " << v << ": " << text;
            befunde.emplace(k.code, was.str());
        };
        const std::string fehlt = KeinZustand(e, k, x, y);
        if (!fehlt.empty()) befund(fehlt);
    }
};

// The check itself on lists of one point: a value no state has, on an axis or
// carried, is found; the liquid volume of code 301 may be 0, and the critical
// point of 7, 12 and 80 carries no pressure.
TEST(RandfensterPruefung, FindsWhatNoStateHas) {
    AktStoff.Ttripel = 200;
    AktStoff.Tkrit = 400;
    Einheit.TFaktor = 1;
    Option.KurveNurUeberTripel = true;
    struct Fall {
        const char* name;
        Kurve k;
        Achse x, y;
        XYPunkt kopf, punkt;
        bool zustand;
    } faelle[] = {
        {"p over v, T carried", {1, 1, false, 1}, Achse::v, Achse::p, {1, 0, ZusatzTemperatur}, {0.5f, 1000, 300},
         true},
        {"p over v, T of 0 carried", {1, 1, false, 1}, Achse::v, Achse::p, {1, 0, ZusatzTemperatur}, {0.5f, 1000, 0},
         false},
        {"u over T, p of 0 carried", {14, 2, false, 14}, Achse::T, Achse::Anderes, {1, 0, ZusatzDruck},
         {300, -20, 0}, false},
        {"u over T, negative p carried", {14, 2, false, 14}, Achse::T, Achse::Anderes, {1, 0, ZusatzDruck},
         {300, -20, -1}, false},
        {"T over v, v of 0 carried in z2", {7, 5, true, 7}, Achse::v, Achse::T, {1, 0, ZusatzDruck, ZusatzVolumen},
         {0.5f, 300, 1000, 0}, false},
        {"a vapour fraction of 0 carried", {70, 5, true, 7}, Achse::v, Achse::Anderes,
         {1, 0, ZusatzDampfanteil}, {0.5f, -20, 0}, true},
        {"p over v, no volume", {1, 1, false, 1}, Achse::v, Achse::p, {1, 0, ZusatzTemperatur}, {0, 1000, 300}, false},
        {"coexistence below the triple point", {9, 5, true, 9}, Achse::T, Achse::p, {1}, {150, 10}, false},
        {"critical point of T over v", {7, 5, true, 7}, Achse::v, Achse::T, {1, 0, ZusatzDruck}, {0.1f, 400}, true},
        {"T over v, p of 0 carried", {7, 5, true, 7}, Achse::v, Achse::T, {1, 0, ZusatzDruck}, {0.1f, 399}, false},
        {"liquid volume of a density of 0", {301, 7, false, 301}, Achse::T, Achse::v, {1}, {300, 0}, true},
        {"liquid volume of 0 elsewhere", {3, 2, false, 3}, Achse::T, Achse::v, {1}, {300, 0}, false},
    };
    for (const Fall& f : faelle) {
        KurvenErgebnis e;
        e.Punkte = {f.kopf, f.punkt};
        const std::string befund = KeinZustand(e, f.k, f.x, f.y);
        EXPECT_EQ(befund.empty(), f.zustand) << f.name << ": " << befund;
    }
}

TEST_F(Randfenster, EveryCurveDrawsOnlyStates) {
    platform::ScriptedServices dienste;  // warnings of the model set-up, a fault's "FEHLER" box
    ASSERT_GT(test::Beispielbank(), 0);
    bool fehler = false;
    const std::vector<Kurve> kurven = AlleKurven();
    const Fenster alle[] = {Fenster::Standard, Fenster::AbNull, Fenster::UnterNull};
    int paar = 0;
    for (int i = 1; i <= Bank.AnzahlStoffe; ++i) {
        LadeStoff(i, fehler);
        ASSERT_FALSE(fehler) << i;
        bool erstes = true;
        for (int eos : test::AngeboteneModelle()) {
            test::WaehleModell(eos);
            // The display units and energy bases in turn; a number of points
            // divisible by 3 for the windows below 0.
            Einheit.EinheitenModus = paar % 3;
            Einheit.EnergieBasis = paar % 4;
            Option.KurvenPunktZahl = 15;
            KurvenAnfrage.BereicheNeu = true;
            Diagramm.BereichsVorgabe = {};
            IniStandardBereich(Diagramm.BereichsVorgabe);
            const std::string fall = AktStoff.StoffName + ", EOS " + std::to_string(eos);
            for (size_t j = 0; j < kurven.size(); ++j) {
                const Kurve& k = kurven[j];
                if (k.nurKubisch && Modell.NurVPhase) continue;
                if (k.code == 19 && Modell.cpIdGTyp == 0) continue;
                // The correlations of the database do not depend on the model.
                const bool datenbank = k.code >= 300;
                if (datenbank && !erstes) continue;
                // Each pair of substance and equation draws every curve once, in
                // the windows and vapour fractions in turn; the database
                // functions in every window.
                KurvenAnfrage.EtaV = (paar + j) / 3 % 2;
                for (const Fenster f : alle) {
                    if (datenbank || f == alle[(paar + j) % 3]) Pruefe(k, f, fall);
                }
            }
            erstes = false;
            ++paar;
        }
    }
    for (const auto& [code, text] : befunde) ADD_FAILURE() << text;
}

}  // namespace
}  // namespace qirv
