// Process lines that keep a quantity of the start state: the isentrope and the
// isenthalpe in the homogeneous region (210), solved at each step of the range
// for the missing temperature or pressure, and the isochore, isentrope and
// isenthalpe inside the liquid-vapour region (211), mixed from the two
// coexisting phases by the lever rule.
#include <optional>

#include "core/calcfault.h"
#include "core/isopunkt.h"
#include "core/state.h"
#include "curves/engine/familien.h"
#include "curves/engine/prozesslinien.h"
#include "curves/engine/punktliste.h"
#include "session/programm.h"
#include "session/sitzung.h"

namespace qirv {
namespace {

inline constexpr const char* KeinErgebnis = "mit diesen Eingabedaten kein Ergebnis erhalten";

// The start state (ProzLin.T1, p1): its volume and functions in the requested
// phase where both exist, else in the one that exists. nullopt without a
// solution or without its functions.
struct Startzustand {
    double v = 0;
    Zustandsfunktionen f;
};
std::optional<Startzustand> StartZustand() {
    const Prozesslinie& P = Diagramm.ProzLin;
    Phasenzustand z;
    if (!PhasenBei(P.T1, P.p1, z) || !(z.L || z.V)) return std::nullopt;
    int phase;
    if (z.L && z.V)
        phase = ProzessPhase();
    else
        phase = z.V ? 1 : 0;
    Startzustand s;
    s.v = phase == 1 ? z.vV : z.vL;
    if (!ThermoFunktionen(P.T1, P.p1, s.v, phase, s.f)) return std::nullopt;
    return s;
}

// The state of the line at (T, p) in `Phase`, mapped and appended, and the
// result; nothing when the state or its functions fail. Lauf::Ende where the
// line ends at the 32-bit range (ProzessPunkt).
Lauf LinienPunkt(KurvenKontext& k, double T, double p, int Phase, int& art) {
    if (ProzessOhneZustand(T, p, 1)) return Lauf::Weiter;
    Phasenzustand z;
    if (!PhasenBei(T, p, z)) return Lauf::Weiter;
    ProzessZustand zustand;
    zustand.T = T;
    zustand.p = p;
    zustand.v = ProzessVolumen(z, Phase);
    if (ProzessOhneZustand(T, p, zustand.v)) return Lauf::Weiter;
    zustand.rho = AktStoff.Molmasse / zustand.v;
    if (!ThermoFunktionen(T, p, zustand.v, Phase, zustand.f)) return Lauf::Weiter;
    if (ProzessPunkt(k, zustand, art) == Lauf::Ende) return Lauf::Ende;
    ProzessErgebnis(T, p);
    return Lauf::Weiter;
}

}  // namespace

Ausgang IsentropeIsenthalpe(KurvenKontext& k) {
    const Prozesslinie& P = Diagramm.ProzLin;
    // The line is solved in the requested phase, whichever the start state had.
    const int Phase = ProzessPhase();
    const IsoGroesse groesse = P.Typ == 5 ? IsoGroesse::Enthalpie : IsoGroesse::Entropie;
    double von = P.Von, bis = P.Bis;
    // A range of temperatures starts at the line's lower end.
    const bool bereich = P.Bereich == 0 || ProzessTBereich(von, bis);
    const double schritt = chk::div(0.8 * (bis - von), Option.KurvenPunktZahl);
    int art = ZusatzKeine;
    bool stopp = false;

    k.SetzeEnergieFaktor(P.T1);
    if (const std::optional<Startzustand> start = bereich ? StartZustand() : std::nullopt) {
        // Molar: the display factor of a point is that of its own temperature.
        const double IsoWert = groesse == IsoGroesse::Enthalpie ? start->f.h : start->f.s;
        double T = P.T1, p = P.p1;
        // Each search starts from the value found at the step before. A
        // failed search stops the line early; its end at the 32-bit range
        // does not.
        auto suche = [&](IsoGesucht gesucht, double TStep, double pStep) {
            const IsoSuche s = LoeseIsoPunkt(gesucht, groesse, IsoWert, Phase, TStep, pStep);
            if (!s.Gefunden() || !(s.X > 0)) {
                stopp = true;
                return Lauf::Ende;
            }
            if (gesucht == IsoGesucht::Temperatur) {
                T = s.X;
                p = pStep;
            } else {
                T = TStep;
                p = s.X;
            }
            k.SetzeEnergieFaktor(T);
            return LinienPunkt(k, T, p, Phase, art);
        };
        if (P.Bereich == 0) {
            ProzessSchritte(von, bis, schritt, [&](double pStep) { return suche(IsoGesucht::Temperatur, T, pStep); });
        } else {
            ProzessSchritte(von, bis, schritt / 2, [&](double TStep) { return suche(IsoGesucht::Druck, TStep, p); });
        }
    }

    k.Kopf(art);
    if (k.Anzahl() <= 1) {
        // A single point is no line: the list as the draw command handed it over.
        k.Erg.Punkte.assign(2, XYPunkt{});
        k.Erg.Punkte[0].z1 = static_cast<float>(art);
        k.Erg.Status = KurveOhneErgebnis;
        k.Erg.AlleAusserhalb = false;
        k.Erg.Meldung = KeinErgebnis;
    } else if (stopp && k.Anzahl() > 2) {
        k.Erg.Status = KurveAbgebrochen;
    }
    return Ausgang::Ende;
}

Ausgang HeterogeneProzesslinie(KurvenKontext& k) {
    const Prozesslinie& P = Diagramm.ProzLin;
    int art = ZusatzKeine;
    const std::optional<Startzustand> start = StartZustand();
    if (!start) {
        k.Kopf(art);
        return Ausgang::Ende;
    }
    // The row of the kept quantity: 1 v (isochore), 2 h (isenthalpe), 3 s (isentrope).
    int zeile;
    double IsoWert;
    if (P.Typ == 3) {
        zeile = 1;
        IsoWert = start->v;
    } else if (P.Typ == 5) {
        zeile = 2;
        IsoWert = start->f.h;
    } else {
        zeile = 3;
        IsoWert = start->f.s;
    }

    double von = P.Von, bis = P.Bis;
    if (!ProzessTBereich(von, bis)) {
        k.Kopf(art);
        return Ausgang::Ende;
    }
    ProzessSchritte(von, bis, chk::div(1.5 * (bis - von), Option.KurvenPunktZahl), [&](double T) {
        k.SetzeEnergieFaktor(T);
        k.Fehler = 0;
        const double p = k.pLV(T);
        if (k.Fehler != 0 || ProzessOhneZustand(T, p, 1)) return Lauf::Weiter;
        Phasenzustand z;
        // Without both coexisting volumes there is no mixture: no point, no result.
        if (!PhasenBei(T, p, z) || !(z.vL > 0 && z.vV > 0)) return Lauf::Weiter;
        Zustandsfunktionen L, V;
        if (KoexistenzFunktionen(T, L, V)) {
            Phasentabelle tab{};
            const double fl[] = {z.vL, L.h, L.s, L.u, L.a, L.cp, L.cv, L.eH, L.eU};
            const double fv[] = {z.vV, V.h, V.s, V.u, V.a, V.cp, V.cv, V.eH, V.eU};
            for (int i = 0; i < 9; ++i) {
                tab[i + 1][1] = fl[i];
                tab[i + 1][2] = fv[i];
            }
            tab[zeile][3] = IsoWert;
            double eta = 0;
            int status = KurveNormal;
            Hebelgesetz(zeile, tab, eta, status);
            if (status != KurveNormal) {
                // The phases do not tell the mixture apart (at Tc): no point.
                k.Erg.Status = status;
            } else if (-1e-5 < eta && eta < 1.00001 && !ProzessOhneZustand(T, p, tab[1][3])) {
                // A fraction just below 0 times the vapour volume near 0 K,
                // which grows without bound, leaves the mixture no volume:
                // no point.
                ProzessZustand m;
                m.T = T;
                m.p = p;
                m.v = tab[1][3];
                m.rho = AktStoff.Molmasse / m.v;
                m.f.h = tab[2][3];
                m.f.s = tab[3][3];
                m.f.u = tab[4][3];
                m.f.a = tab[5][3];
                m.f.cp = tab[6][3];
                m.f.cv = tab[7][3];
                m.f.eH = tab[8][3];
                m.f.eU = tab[9][3];
                // g of the saturated phases at this T (equal at equilibrium).
                m.f.g = L.g + eta * (V.g - L.g);
                if (ProzessPunkt(k, m, art, eta) == Lauf::Ende) return Lauf::Ende;
            }
        }
        ProzessErgebnis(T, p);
        return Lauf::Weiter;
    });
    k.Kopf(art);
    return Ausgang::Ende;
}

}  // namespace qirv
