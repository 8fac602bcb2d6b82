// Caloric functions of the equation of state along an isobar, over T: the
// stable states with the two coexisting states at T(LV) inserted, so that the
// curve runs vertically through the jump; or, in the S-curve mode, the
// metastable and unstable states between the two coexisting volumes.
#include <cmath>
#include <optional>

#include "core/calcfault.h"
#include "core/eos.h"
#include "core/residual.h"
#include "core/saettigung.h"
#include "core/state.h"
#include "core/waermekapazitaet.h"
#include "curves/engine/familien.h"
#include "curves/engine/konnode.h"
#include "curves/engine/kurvenwerte.h"
#include "curves/engine/punktliste.h"

namespace qirv {
namespace {

// The coexisting volumes at p in the S-curve mode; false without them (no
// saturation, a vapour-only model, the critical point).
bool SVolumina(KurvenKontext& k, double& TLV, double& vL, double& vV) {
    if (Modell.NurVPhase) return false;
    TLV = k.TLV(k.ParP, 0);
    if (k.Fehler != 0) return false;
    vL = KleinsteWurzel();
    vV = GroessteWurzel();
    return vV - vL > 0;
}

double IsobarenWert(KurvenKontext& k, const Zustandsfunktionen& f, double T) {
    return k.EnergieFaktor * Wert(f, KalorischeFunktionFuer(k.Code), T);
}

// The regular courses return T(LV) of their isobar (0 without one).
double Regulaer(KurvenKontext& k) {
    const double p = k.ParP;
    const double unten = k.GasteilAbTemperatur();
    const double TLV = KoexistenzTemperatur(k, p);
    // A step whose state cannot be solved takes the phases of the step before.
    Phasenzustand z;
    SchritteBisEnde(k.xmax, unten, -k.dX, 0.9, [&](double x) {
        const double T = chk::div(x, k.TFaktor);
        if (!k.TemperaturSchritt(T) || k.TripelEnde(T, false)) return Lauf::Ende;
        PhasenBei(T, p, z);
        const bool fluessig = NimmtFluessigkeit(z, SeiteBeiTemperatur(T, TLV));
        const double v = fluessig ? z.vL : z.vV;
        Zustandsfunktionen f;
        if (v <= 0 || !ThermoFunktionen(T, p, v, fluessig ? 0 : 1, f)) return Lauf::Weiter;
        k.Anhaengen(k.TFaktor * T, IsobarenWert(k, f, T), p);
        k.FenstertestY();
        return Lauf::Weiter;
    });
    return TLV;
}

// cp from the residual table: the ideal-gas cp plus R (cp - cp_id)/R.
double Cp(KurvenKontext& k, int zeile, double T, double v) {
    k.Residual(zeile, T, k.ParP, v);
    int fehler = 0;
    return cpIdealgas(T, Modell.cpIdGTyp, fehler) + R * k.ResKurve[zeile][6];
}

double RegulaerCp(KurvenKontext& k) {
    const double p = k.ParP;
    const double TLV = KoexistenzTemperatur(k, p);
    // A step whose state finds no phase keeps the phase of the step before.
    int zeile = 1;
    double v = 0;
    Schritte(k.xmax, k.xmin, -k.dX, [&](double x) {
        const double T = chk::div(x, k.TFaktor);
        if (!k.TemperaturSchritt(T) || k.TripelEnde(T, true)) return Lauf::Ende;
        Phasenzustand z;
        PhasenBei(T, p, z);
        if (z.L || z.V) {
            const bool fluessig = NimmtFluessigkeit(z, SeiteBeiTemperatur(T, TLV));
            zeile = fluessig ? 0 : 1;
            v = fluessig ? z.vL : z.vV;
        }
        if (v <= 0) return Lauf::Weiter;  // no state yet
        k.Anhaengen(k.TFaktor * T, k.EnergieFaktor * Cp(k, zeile, T, v), p);
        k.Fenstertest();
        return Lauf::Weiter;
    });
    return TLV;
}

// From the liquid to the vapour volume in 800 steps, every state the equation
// gives a temperature for, closed by the saturated vapour.
void SKurve(KurvenKontext& k) {
    const double p = k.ParP;
    double TLV, vL, vV;
    if (!SVolumina(k, TLV, vL, vV)) return;
    Schritte(vL, vV, (vV - vL) / 800, [&](double v) {
        const double T = T_aus_pv(p, chk::div(AktStoff.Molmasse, v), true);
        if (T <= 0) return Lauf::Weiter;
        Zustandsfunktionen f;
        if (!ThermoFunktionen(T, p, v, 1, f)) return Lauf::Weiter;
        k.SetzeEnergieFaktor(T);
        k.Anhaengen(k.TFaktor * T, IsobarenWert(k, f, T), p);
        k.Fenstertest();
        return Lauf::Weiter;
    });
    TLV = k.TLV(p, 0);
    if (k.Fehler != 0) return;
    Zustandsfunktionen f;
    if (!ThermoFunktionen(TLV, p, GroessteWurzel(), 1, f)) return;
    k.SetzeEnergieFaktor(TLV);
    k.Anhaengen(k.TFaktor * TLV, IsobarenWert(k, f, TLV), p);
}

// cp from the vapour to the liquid volume in 40000 steps, thinned to one point
// per x step of the diagram; the states below Tc only. Steps that stay on one
// side outside the window in x are left out: only the step before the course
// enters the window or passes it and the step where it leaves are kept, so
// the lines across the window's edges stay. In a narrow window nearly every
// step lies an x step from the one before; kept, they would pass the list's
// length. A window that holds the course in x keeps every point.
void SKurveCp(KurvenKontext& k) {
    const double p = k.ParP;
    double TLV, vL, vV;
    if (!SVolumina(k, TLV, vL, vV)) return;
    const auto seiteVon = [&](double x) { return x < k.xmin ? -1 : x > k.xmax ? 1 : 0; };
    double xAlt = 0;
    int seiteAlt = 2;  // no step yet
    // The last step left out beyond the window, while the course stays there.
    struct Schritt {
        double T, v;
    };
    std::optional<Schritt> aussen;
    const auto anhaengen = [&](double T, double v) {
        const double cp = Cp(k, 0, T, v);
        k.SetzeEnergieFaktor(T);
        k.Anhaengen(k.TFaktor * T, k.EnergieFaktor * cp, p);
        k.Fenstertest();
        xAlt = k.TFaktor * T;
    };
    Schritte(vV, vL, -(vV - vL) / 40000, [&](double v) {
        const double T = T_aus_pv(p, chk::div(AktStoff.Molmasse, v), true);
        // T 0: no solution.
        if (T <= 0 || T >= AktStoff.Tkrit) return Lauf::Weiter;
        const double x = k.TFaktor * T;
        const int seite = seiteVon(x);
        const bool gewechselt = seite != seiteAlt;
        seiteAlt = seite;
        if (seite != 0 && !gewechselt) {
            aussen = Schritt{T, v};
            return Lauf::Weiter;
        }
        if (aussen && gewechselt) anhaengen(aussen->T, aussen->v);
        aussen.reset();
        // Where it leaves the window, and the first step, always.
        if (seite == 0 && std::abs(x - xAlt) < k.dX) return Lauf::Weiter;
        anhaengen(T, v);
        return Lauf::Weiter;
    });
    k.Kopf(ZusatzDruck);
}

}  // namespace

Ausgang KalorischeIsobare(KurvenKontext& k) {
    const bool cp = k.Code == 19;
    if (Kurven.SKurveModus) {
        if (cp) {
            SKurveCp(k);  // writes its own header, and none without T(LV)
        } else {
            SKurve(k);
            k.Kopf(ZusatzDruck);
        }
        return Ausgang::Ende;
    }
    const double TLV = cp ? RegulaerCp(k) : Regulaer(k);
    // Where the option stops the curve at the triple point, its jump below goes too.
    if (!k.UnterTripel(TLV)) KonnodeEinfuegen(k, 0, k.ParP, k.ParP);
    SortierePunkteX(k.Anzahl(), k.Erg.Punkte);
    k.Kopf(ZusatzDruck);
    return Ausgang::Ende;
}

}  // namespace qirv
