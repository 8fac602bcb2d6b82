// Caloric functions of the equation of state along an isotherm, over p
// (148-155) or over v (156-160), and along an isochore over T (180-185). Below
// Tc the isotherms jump through the two-phase region between the coexisting
// states; in the S-curve mode they draw the metastable and unstable course
// between the coexisting volumes instead. The isochore stops where it enters
// the two-phase region and keeps that state for the tie-line marking.
#include <algorithm>
#include <cmath>

#include "core/calcfault.h"
#include "core/eos.h"
#include "core/state.h"
#include "curves/engine/familien.h"
#include "curves/engine/konnode.h"
#include "curves/engine/kurvenwerte.h"
#include "curves/engine/punktliste.h"
#include "session/programm.h"

namespace qirv {
namespace {

double Y(const KurvenKontext& k, const Zustandsfunktionen& f, double T) {
    const Funktion F = KalorischeFunktionFuer(k.Code);
    const double wert = Wert(f, F, T);
    // The isotherm over v shows the magnitude of cv.
    return k.EnergieFaktor * (k.Code == 159 ? std::fabs(wert) : wert);
}

bool UnterKritisch(double T) { return static_cast<float>(AktStoff.Tkrit) > static_cast<float>(T); }

// p(LV) at T and the coexisting volumes for an S-course; false without them
// (no saturation, a vapour-only model, at or above Tc).
bool SVolumina(KurvenKontext& k, double T, double& vL, double& vV) {
    if (Modell.NurVPhase || T >= AktStoff.Tkrit) return false;
    k.pLV(T);
    if (k.Fehler != 0) return false;
    vL = KleinsteWurzel();
    vV = GroessteWurzel();
    return vV - vL > 0;
}

// The saturated vapour that closes an S-course: p(LV) of T and its functions
// in row `zeile`; false when either fails.
bool SaettigterDampf(KurvenKontext& k, double T, int zeile, double& pLV, Zustandsfunktionen& f) {
    pLV = k.pLV(T);
    return k.Fehler == 0 && ThermoFunktionen(T, pLV, GroessteWurzel(), zeile, f);
}

void UeberDruck(KurvenKontext& k) {
    const double T = k.ParT;
    const double start = k.GasteilBisDruck();
    const double pLV = KoexistenzDruck(k, T);
    SchritteBisEnde(start, k.xmin, -k.dX, 0.9, [&](double x) {
        const double p = chk::div(x, k.pFaktor);
        if (!(p > k.dX / 10)) return Lauf::Weiter;
        Phasenzustand z;
        if (!PhasenBei(T, p, z)) return Lauf::Weiter;
        const bool fluessig = NimmtFluessigkeit(z, SeiteBeiDruck(p, pLV));
        Zustandsfunktionen f;
        if (!ThermoFunktionen(T, p, fluessig ? z.vL : z.vV, fluessig ? 0 : 1, f)) return Lauf::Weiter;
        k.Anhaengen(k.pFaktor * p, Y(k, f, T), T);
        k.FenstertestY();
        return Lauf::Weiter;
    });
    // The vertical jump at p(LV), from the vapour to the liquid.
    KonnodeEinfuegen(k, T, k.ParP, T);
    SortierePunkteX(k.Anzahl(), k.Erg.Punkte);
}

// The functions that hold ln p have no value at p <= 0.
bool MitLnP(int code) { return code == 148 || code == 151 || code == 152 || code == 153 || code == 155; }

// From the liquid to the vapour volume in 30000 steps, a point where the
// pressure moved by 1.5 x steps; closed by the saturated vapour.
void SUeberDruck(KurvenKontext& k) {
    const double T = k.ParT;
    double vL, vV;
    if (!SVolumina(k, T, vL, vV)) return;
    double xAlt = 0;
    bool gezeigt = false;
    Schritte(vL, vV, (vV - vL) / 30000, [&](double v) {
        const double p = k.pEOS(T, v);
        if (std::fabs(p * k.pFaktor - xAlt) < 1.5 * k.dX) return Lauf::Weiter;
        if (p < 0.1 && MitLnP(k.Code)) return Lauf::Weiter;
        gezeigt = true;
        Zustandsfunktionen f;
        if (!ThermoFunktionen(T, p, v, 1, f)) return Lauf::Weiter;
        const double x = p * k.pFaktor;
        k.Anhaengen(x, Y(k, f, T), T);
        k.Fenstertest();
        xAlt = x;
        return Lauf::Weiter;
    });
    double pLV;
    Zustandsfunktionen f;
    // Far below the triple point p(LV) rounds to 0 in the list: no state to close on.
    if (!SaettigterDampf(k, T, gezeigt ? 1 : 0, pLV, f) || !Darstellbar(pLV * k.pFaktor)) return;
    k.Anhaengen(pLV * k.pFaktor, Y(k, f, T), T);
    k.Fenstertest();
}

// The state at (T, v) with its pressure, row 0.
bool ZustandBei(KurvenKontext& k, double T, double v, double& p, Zustandsfunktionen& f) {
    p = k.pEOS(T, v);
    if (p < 0) p = 0.01;
    return ThermoFunktionen(T, p, v, 0, f);
}

void UeberVolumen(KurvenKontext& k) {
    const double T = k.ParT, VF = k.VolFaktor;
    const double h = k.dX / 2;
    bool zweiphasig = UnterKritisch(T) && !Modell.NurVPhase;
    double vL = 0, vV = 0, pLV = 0;
    if (zweiphasig) {
        pLV = k.pLV(T);
        vL = KleinsteWurzel();
        vV = GroessteWurzel();
        // Without the coexisting volumes there is nothing to leave out.
        zweiphasig = k.Fehler == 0;
    }
    const double B = Modell.NurVPhase ? Eos.VirialB : Eos.EOS_B;  // at ParT
    const double b = Eos.EOSPar[1][0];
    bool gesprungen = false;
    // The loop value itself jumps over the two-phase region.
    for (double x = k.xmin; x <= k.xmax + 0.9 * h;) {
        if (x > k.xmax) x = k.xmax;
        if (chk::div(x, VF) > 1.04 * B) {
            // The first volume beyond v(L), also a window's left edge, goes on
            // at v(V): between them the stable state is wet, and the line
            // between the coexisting states draws it; the cubic's own state
            // there is metastable or unstable. Only forward: in a window
            // beyond v(V) the jump would lead back to it, and the half steps
            // from there pass the list's length.
            if (zweiphasig && !gesprungen && chk::div(x, VF) > vL) {
                x = std::max(vV * VF, x);
                gesprungen = true;
            }
            const double v = chk::div(x, VF);
            double p;
            Zustandsfunktionen f;
            if (ZustandBei(k, T, v, p, f) && v > b) {
                k.Anhaengen(v * VF, Y(k, f, T), p, T);
                k.Fenstertest();
            }
        }
        const double naechstes = x + h;
        if (naechstes == x) break;
        x = naechstes;
    }
    if (std::fabs(Vorgabe.VorgabeT - AktStoff.Tkrit) < 0.01) SortierePunkteX(k.Anzahl(), k.Erg.Punkte);
    if (zweiphasig) {
        // The coexisting states at p(LV): far below Tc the cubic's p at v(L)
        // is the small difference of two large terms and rounds to 0 or below.
        // Far below the triple point p(LV) itself rounds to 0: no state.
        for (int zeile = 0; zeile <= 1; ++zeile) {
            const double v = zeile == 0 ? vL : vV;
            Zustandsfunktionen f;
            if (pLV > 0 && Darstellbar(pLV) && ThermoFunktionen(T, pLV, v, zeile, f))
                k.Anhaengen(v * VF, Y(k, f, T), pLV, T);
        }
        SortierePunkteX(k.Anzahl(), k.Erg.Punkte);
    }
}

// From the liquid to the vapour volume in half x steps, a point where the
// pressure moved by a full step; closed by the saturated vapour. The half step
// is a display volume: the molar volume steps by it over the volume factor.
// Only the steps that reach the window are taken: the course starts at the
// last step of its grid at or before the window's left edge, and its first
// step beyond the right edge ends it, drawn whenever it has a value (the chart
// clips the rest). A zoomed window lies millions of half steps from v(L), and
// at a low temperature v(V) as far beyond it.
void SUeberVolumen(KurvenKontext& k) {
    const double T = k.ParT, VF = k.VolFaktor;
    const double h = k.dX / 2;
    double vL, vV;
    if (!SVolumina(k, T, vL, vV)) return;
    const bool mitLnP = k.Code == 156 || k.Code == 158 || k.Code == 160;
    const double dv = chk::div(h, VF);
    const double anfang = GitterAnfang(vL, dv, chk::div(k.xmin, VF));
    // Each step from its number: added up over a window far from v(L), the
    // half step rounded the same way every time and the sum fell short of the
    // right edge, a step more than the window holds. The window is 2 N half
    // steps wide, so step 2 N + 1 from the start lies beyond it, also where
    // the product rounds onto the edge.
    const long letzter = 2L * Option.KurvenPunktZahl + 1;
    double pAlt = 0;
    for (long i = 0; i <= letzter; ++i) {
        const double v = anfang + static_cast<double>(i) * dv;
        if (v > vV) break;
        const bool jenseits = i == letzter || v * VF > k.xmax;
        const double p = k.pEOS(T, v);
        if (p <= 0 && mitLnP) {
            if (jenseits) break;
            continue;
        }
        if (!jenseits && std::fabs(p - pAlt) < 2 * h) continue;
        Zustandsfunktionen f;
        if (ThermoFunktionen(T, p, v, 1, f)) {
            k.Anhaengen(v * VF, Y(k, f, T), p, T);
            k.Fenstertest();
        }
        pAlt = p;
        if (jenseits) break;
    }
    double pLV;
    Zustandsfunktionen f;
    if (!SaettigterDampf(k, T, 1, pLV, f)) return;
    k.Anhaengen(vV * VF, Y(k, f, T), pLV, T);
}

// Whether the isochore v has entered the two-phase region at T < Tc, with the
// coexisting volumes the caloric functions left (after a failed evaluation
// from a saturation search of its own).
bool Zweiphasig(KurvenKontext& k, double T, double v, bool ausgewertet) {
    if (!ausgewertet) {
        k.pLV(T);
        if (k.Fehler != 0) return false;
    }
    const double vc = Eos.vkritCalc;
    const bool dampfSeite = v > GroessteWurzel(), fluessigSeite = v < KleinsteWurzel();
    return (v > vc && !dampfSeite) || (v < vc && !fluessigSeite);
}

}  // namespace

Ausgang KalorischeIsotherme(KurvenKontext& k) {
    const bool ueberDruck = k.Code <= 155;
    if (ueberDruck) {
        if (Kurven.SKurveModus)
            SUeberDruck(k);
        else
            UeberDruck(k);
        k.Kopf(ZusatzTemperatur);
    } else {
        if (Kurven.SKurveModus)
            SUeberVolumen(k);
        else
            UeberVolumen(k);
        k.Kopf(ZusatzDruck, ZusatzTemperatur);
    }
    return Ausgang::Ende;
}

Ausgang KalorischeIsochore(KurvenKontext& k) {
    if (Kurven.SKurveModus) {
        k.Kopf(ZusatzDruck);
        return Ausgang::Ende;
    }
    const double v = k.ParV;
    const bool zweiphasig = !Modell.NurVPhase;
    SchritteBisEnde(k.xmax, k.xmin, -k.dX, 0.8, [&](double x) {
        const double T = chk::div(x, k.TFaktor);
        if (!k.TemperaturSchritt(T) || k.TripelEnde(T, false)) return Lauf::Ende;
        const double p = k.pEOS(T, v);
        if (p <= 0 || k.Fehler != 0) return Lauf::Ende;
        Zustandsfunktionen f;
        const bool ausgewertet = ThermoFunktionen(T, p, v, 0, f);
        if (zweiphasig && T < AktStoff.Tkrit) {
            k.TKoexIsochore = 0;
            if (Zweiphasig(k, T, v, ausgewertet)) {
                // On the vapour side the state where it met the curve lies within the last step.
                k.TKoexIsochore = static_cast<float>(v) > static_cast<float>(Eos.vkritCalc) ? T + 0.3 * k.dX : T;
                k.pKoexIsochore = p;
                // The stable state here is wet, not the cubic's at (T, v): no point.
                return Lauf::Ende;
            }
        }
        if (ausgewertet && p > 1e-6) {
            k.Anhaengen(T * k.TFaktor, Y(k, f, T), p);
            k.FenstertestY();
        }
        return Lauf::Weiter;
    });
    k.Kopf(ZusatzDruck);
    return Ausgang::Ende;
}

}  // namespace qirv
