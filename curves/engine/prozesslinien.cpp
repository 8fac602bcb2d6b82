// Process lines in an open 2D diagram: the straight line (201), the isotherm
// (202), the isobar (204) and the homogeneous isochore (206), and the mapping
// of a state into the diagram that every process line but the straight one uses.
#include "curves/engine/prozesslinien.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/calcfault.h"
#include "core/eos.h"
#include "core/numtext.h"
#include "core/state.h"
#include "curves/engine/familien.h"
#include "session/programm.h"
#include "session/sitzung.h"

namespace qirv {
namespace {

enum class Achse { T, p, v, rho, pv, TuS, h, s, g, u, a, cp, cv, eH, eU };

// The kind code of the sections 21 to 24, 107 and 109 follows their curve kind.
inline constexpr int ArtNachKurvenArt = 1;

struct Abbildung {
    Achse x, y;
    int art;
};

std::optional<Abbildung> AbbildungFuer(int code) {
    switch (code) {
        case 1: case 6: return Abbildung{Achse::v, Achse::p, ZusatzTemperatur};
        case 2: case 106: return Abbildung{Achse::p, Achse::pv, ZusatzTemperatur};
        case 3: case 7: return Abbildung{Achse::v, Achse::T, ZusatzDruck};
        case 4: case 12: return Abbildung{Achse::rho, Achse::T, ZusatzDruck};
        case 5: case 9: return Abbildung{Achse::T, Achse::p, ZusatzVolumen};
        case 8: return Abbildung{Achse::T, Achse::rho, ZusatzDruck};
        case 26: case 27: return Abbildung{Achse::p, Achse::rho, ZusatzTemperatur};
        // Over T along isobars and isochores: the extra value is p.
        case 14: case 183: return Abbildung{Achse::T, Achse::u, ZusatzDruck};
        case 15: case 90: return Abbildung{Achse::T, Achse::h, ZusatzDruck};
        case 16: case 91: case 184: return Abbildung{Achse::T, Achse::s, ZusatzDruck};
        case 17: case 93: return Abbildung{Achse::T, Achse::g, ZusatzDruck};
        case 18: case 94: case 180: return Abbildung{Achse::T, Achse::eH, ZusatzDruck};
        case 19: case 92: return Abbildung{Achse::T, Achse::cp, ZusatzDruck};
        case 20: case 181: return Abbildung{Achse::T, Achse::eU, ZusatzDruck};
        case 25: case 182: return Abbildung{Achse::T, Achse::a, ZusatzDruck};
        case 185: return Abbildung{Achse::T, Achse::cv, ZusatzDruck};
        // Over p along isotherms: the extra value is T.
        case 148: return Abbildung{Achse::p, Achse::a, ZusatzTemperatur};
        case 149: return Abbildung{Achse::p, Achse::u, ZusatzTemperatur};
        case 150: return Abbildung{Achse::p, Achse::h, ZusatzTemperatur};
        case 151: return Abbildung{Achse::p, Achse::s, ZusatzTemperatur};
        case 152: return Abbildung{Achse::p, Achse::g, ZusatzTemperatur};
        case 153: return Abbildung{Achse::p, Achse::eH, ZusatzTemperatur};
        case 154: return Abbildung{Achse::p, Achse::cp, ZusatzTemperatur};
        case 155: return Abbildung{Achse::p, Achse::eU, ZusatzTemperatur};
        // Over v along isotherms.
        case 156: return Abbildung{Achse::v, Achse::a, ZusatzDruck};
        case 157: return Abbildung{Achse::v, Achse::u, ZusatzDruck};
        case 158: return Abbildung{Achse::v, Achse::s, ZusatzDruck};
        case 159: return Abbildung{Achse::v, Achse::cv, ZusatzDruck};
        case 160: return Abbildung{Achse::v, Achse::eU, ZusatzDruck};
        // Energy over energy.
        case 21: case 22: return Abbildung{Achse::h, Achse::eH, ArtNachKurvenArt};
        case 24: case 107: return Abbildung{Achse::s, Achse::h, ArtNachKurvenArt};
        case 23: case 109: return Abbildung{Achse::TuS, Achse::eH, ArtNachKurvenArt};
        default: return std::nullopt;
    }
}

double Wert(const KurvenKontext& k, const ProzessZustand& z, Achse achse) {
    const double E = k.EnergieFaktor;
    const Zustandsfunktionen& f = z.f;
    switch (achse) {
        case Achse::T: return z.T * k.TFaktor;
        case Achse::p: return z.p * k.pFaktor;
        case Achse::v: return z.v * k.VolFaktor;
        case Achse::rho: return z.rho;
        case Achse::pv: return z.p * k.pFaktor * z.v * k.VolFaktor;
        case Achse::TuS: return f.s * Bezug.Tu * E;
        case Achse::h: return f.h * E;
        case Achse::s: return f.s * E;
        case Achse::g: return f.g * E;
        case Achse::u: return f.u * E;
        case Achse::a: return f.a * E;
        case Achse::cp: return f.cp * E;
        case Achse::cv: return f.cv * E;
        case Achse::eH: return f.eH * E;
        case Achse::eU: return f.eU * E;
    }
    return 0;
}

ProzessZustand Zustand(double T, double p, double v) {
    ProzessZustand z;
    z.T = T;
    z.p = p;
    z.v = v;
    if (v > 0) z.rho = AktStoff.Molmasse / v;
    return z;
}

// One state of the isotherm or the isobar: a point when its phase has a
// volume and its functions; the result whenever the state was tried. A state
// below the line's lower end or without a positive volume is no state.
Lauf IsothermIsobarPunkt(KurvenKontext& k, double T, double p, int& art) {
    const int Phase = ProzessPhase();
    if (ProzessOhneZustand(T, p, 1)) return Lauf::Weiter;
    Phasenzustand z;
    if (PhasenBei(T, p, z)) {
        if (z.Wurzeln == 1) {
            const bool dampf = Phase == 1;
            // Only the other phase at this step: no point, no result.
            if ((dampf && z.L && !z.V) || (!dampf && z.V && !z.L)) return Lauf::Weiter;
        }
        ProzessZustand zustand = Zustand(T, p, ProzessVolumen(z, Phase));
        if (ProzessOhneZustand(T, p, zustand.v)) return Lauf::Weiter;
        if (ThermoFunktionen(T, p, zustand.v, Phase, zustand.f) && ProzessPunkt(k, zustand, art) == Lauf::Ende)
            return Lauf::Ende;
    }
    ProzessErgebnis(T, p);
    return Lauf::Weiter;
}

// The line of the two points of the dialog, stepped in 50 along the axis of
// the longer extent; a coordinate beyond the end (as a 32-bit value) is the end.
void Strecke(double a1, double b1, double a2, double b2, bool entlangY, KurvenKontext& k) {
    const double schritt = (a2 - a1) / 50;
    const auto a2f = static_cast<float>(a2);
    Schritte(a1, a2 + 0.9 * schritt, schritt, [&](double a) {
        const float af = static_cast<float>(a);
        if (schritt > 0 ? af > a2f : af < a2f) a = a2;
        const double b = (b2 - b1) / (a2 - a1) * (a - a1) + b1;
        if (entlangY)
            k.Anhaengen(b, a);
        else
            k.Anhaengen(a, b);
        k.Fenstertest();
        return Lauf::Weiter;
    });
}

}  // namespace

double ProzessTUnten() {
    // The ideal gas is not held to the triple point, as in the other curves.
    if (!Option.KurveNurUeberTripel || Modell.EOSTyp <= 0) return 0;
    return std::max(0.0, static_cast<double>(AktStoff.Ttripel));
}

bool ProzessTBereich(double& von, double& bis) {
    const double unten = ProzessTUnten();
    if (std::max(von, bis) < unten) return false;
    von = std::max(von, unten);
    bis = std::max(bis, unten);
    return true;
}

bool ProzessOhneZustand(double T, double p, double v) {
    // Positive also as the diagram's 32-bit values: a vapour pressure far
    // below the triple point (1E-300 kPa) would be drawn at p = 0.
    const auto positiv = [](double x) { return std::isfinite(x) && x >= std::numeric_limits<float>::min(); };
    return !positiv(T) || !positiv(p) || !positiv(v) || T < ProzessTUnten();
}

int ProzessPhase() { return Diagramm.ProzLin.Phase == 1 ? 1 : 0; }

double ProzessVolumen(const Phasenzustand& z, int Phase) {
    if (z.Wurzeln == 3) return Phase == 1 ? z.vV : z.vL;
    if (z.Wurzeln == 1) return z.V ? z.vV : z.vL;
    return z.vV;
}

bool ProzessPunktXY(const KurvenKontext& k, const ProzessZustand& z, double& x, double& y, int& art) {
    const std::optional<Abbildung> a = AbbildungFuer(Diagramm.ProzLin.DiagrammTyp);
    if (a) {
        x = Wert(k, z, a->x);
        y = Wert(k, z, a->y);
        if (a->art != ArtNachKurvenArt)
            art = a->art;
        else if (k.Anfrage.KurvenArt == 2)
            art = ZusatzDruck;
        else if (k.Anfrage.KurvenArt == 1)
            art = ZusatzTemperatur;
    }
    if (Diagramm.ProzLin.Hetero) art = ZusatzDampfanteil;
    return a.has_value();
}

namespace {

// The extra value the kind code names, nothing for a kind without one.
std::optional<double> Zusatzwert(int art, const ProzessZustand& z, std::optional<double> anteil) {
    switch (art) {
        case ZusatzTemperatur: return z.T;
        case ZusatzDruck: return z.p;
        case ZusatzVolumen: return z.v;
        case ZusatzDampfanteil: return anteil;
        default: return std::nullopt;
    }
}

}  // namespace

void ProzessAnhaengen(KurvenKontext& k, double x, double y, int art, const ProzessZustand& z,
                      std::optional<double> anteil) {
    if (const std::optional<double> z1 = Zusatzwert(art, z, anteil))
        k.Anhaengen(x, y, *z1);
    else
        k.Anhaengen(x, y);
    k.Fenstertest();
}

Lauf ProzessPunkt(KurvenKontext& k, const ProzessZustand& z, int& art, std::optional<double> anteil) {
    double x = 0, y = 0;
    if (!ProzessPunktXY(k, z, x, y, art)) return Lauf::Weiter;
    // Towards 0 K a vapour's volume grows beyond any 32-bit value: the line
    // ends with the points it has instead of in an overflow.
    const std::optional<double> z1 = Zusatzwert(art, z, anteil);
    if (!Als32(x) || !Als32(y) || (z1 && !Als32(*z1))) return k.Anzahl() > 0 ? Lauf::Ende : Lauf::Weiter;
    ProzessAnhaengen(k, x, y, art, z, anteil);
    return Lauf::Weiter;
}

void ProzessErgebnis(double T, double p) {
    Diagramm.ProzLin.Ergebnis = {chk::to_float(T), chk::to_float(p)};
}

Ausgang ProzessGerade(KurvenKontext& k) {
    const auto& L = Diagramm.ProzLin.Linie;
    const double x1 = L[0], y1 = L[1], x2 = L[2], y2 = L[3];
    // Two equal points have no step: no line.
    if (std::fabs(y2 - y1) > std::fabs(x2 - x1))
        Strecke(y1, x1, y2, x2, true, k);
    else if (x2 != x1)
        Strecke(x1, y1, x2, y2, false, k);
    k.Kopf(ZusatzKeine);
    return Ausgang::Ende;
}

namespace {

// The isotherm at ParT over a p range, the isobar at ParP over a T range,
// its EnergieFaktor of each point's T.
Ausgang IsothermeOderIsobare(KurvenKontext& k, bool isobare) {
    const Prozesslinie& P = Diagramm.ProzLin;
    int art = ZusatzKeine;
    double von = P.Von, bis = P.Bis;
    // The isobar's temperatures start at the line's lower end.
    if (isobare && !ProzessTBereich(von, bis)) {
        k.Kopf(art);
        return Ausgang::Ende;
    }
    ProzessSchritte(von, bis, chk::div(bis - von, Option.KurvenPunktZahl), [&](double wert) {
        if (!isobare) return IsothermIsobarPunkt(k, k.ParT, wert, art);
        k.SetzeEnergieFaktor(wert);
        return IsothermIsobarPunkt(k, wert, k.ParP, art);
    });
    k.Kopf(art);
    return Ausgang::Ende;
}

}  // namespace

Ausgang ProzessIsotherme(KurvenKontext& k) { return IsothermeOderIsobare(k, false); }

Ausgang ProzessIsobare(KurvenKontext& k) { return IsothermeOderIsobare(k, true); }

Ausgang ProzessIsochore(KurvenKontext& k) {
    const Prozesslinie& P = Diagramm.ProzLin;
    const int Phase = ProzessPhase();
    int art = ZusatzKeine;
    Phasenzustand start;
    // A start state without a solution has no volume: no line.
    if (!PhasenBei(P.T1, P.p1, start) || !(start.L || start.V)) {
        k.Kopf(art);
        return Ausgang::Ende;
    }
    double v;
    if (start.L && start.V)
        v = Phase == 1 ? start.vV : start.vL;
    else
        v = start.L ? start.vL : start.vV;
    const double rho = chk::div(AktStoff.Molmasse, v);

    // The phase of the functions is the requested one, whatever the start
    // state had. A state at or below 0 K or 0 kPa, or below the line's lower
    // end, is no point (the isochore of a vapour reaches negative pressures
    // towards 0 K).
    auto punkt = [&](double T, double p) {
        if (ProzessOhneZustand(T, p, v)) return Lauf::Weiter;
        k.SetzeEnergieFaktor(T);
        ProzessZustand z = Zustand(T, p, v);
        if (ThermoFunktionen(T, p, v, Phase, z.f) && ProzessPunkt(k, z, art) == Lauf::Ende) return Lauf::Ende;
        ProzessErgebnis(T, p);
        return Lauf::Weiter;
    };
    double von = P.Von, bis = P.Bis;
    if (P.Bereich == 1) {
        if (ProzessTBereich(von, bis))
            ProzessSchritte(von, bis, chk::div(bis - von, Option.KurvenPunktZahl), [&](double T) {
                k.Fehler = 0;
                const double p = k.pEOS(T, v);
                return k.Fehler == 0 ? punkt(T, p) : Lauf::Weiter;
            });
    } else {
        ProzessSchritte(von, bis, chk::div(bis - von, Option.KurvenPunktZahl), [&](double p) {
            const double T = T_aus_pv(p, rho, false);
            return T > 0 ? punkt(T, p) : Lauf::Weiter;
        });
    }
    k.Kopf(art);
    return Ausgang::Ende;
}

}  // namespace qirv
