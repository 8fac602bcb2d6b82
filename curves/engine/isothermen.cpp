// Isotherms of the equation of state: 1 p-v, 2 pv-p, 26 rho-p. Below Tc a cubic
// model has three roots over a range of pressures: the normal curve joins the
// two saturation states of the equal-area rule by a straight line, the
// S-curve mode draws only the course between them, and the option
// SKurveOhneKonnode draws the p-v isotherm with its loop.
#include <cmath>

#include "core/calcfault.h"
#include "core/state.h"
#include "curves/engine/familien.h"
#include "curves/engine/kurvenwerte.h"
#include "curves/engine/punktliste.h"
#include "session/programm.h"

namespace qirv {
namespace {

void IsothermePV(KurvenKontext& k) {
    const double T = k.ParT;
    if (T - AktStoff.Tkrit >= 0 || Modell.NurVPhase) {
        Schritte(k.xmin, k.xmax, k.dX, [&](double x) {
            const double v = chk::div(x, k.VolFaktor);
            // The virial equation gives v = 0 and the volumes between B < 0 and 0
            // a pressure, but they are no state.
            if (!(v > 0)) return Lauf::Weiter;
            const double p = k.pEOS(T, v) * k.pFaktor;
            if (k.Fehler == 0 && p > 0) {
                k.Anhaengen(k.VolFaktor * v, p, T);
                k.Fenstertest();
            }
            return Lauf::Weiter;
        });
        return;
    }

    const double pLV = k.pLV(T);
    if (k.Fehler != 0) return;
    const double vL = KleinsteWurzel(), vV = GroessteWurzel();
    const bool sKurve = Kurven.SKurveModus;
    Schritte(k.xmin, k.xmax, k.dX, [&](double x) {
        const double v = chk::div(x, k.VolFaktor);
        if (v <= Eos.EOS_B) return Lauf::Weiter;
        const bool zweiphasig = vL < v && v < vV;
        if (!Option.SKurveOhneKonnode && zweiphasig != sKurve) return Lauf::Weiter;
        const double p = k.pEOS(T, v) * k.pFaktor;
        if (k.Fehler == 0) {
            k.Anhaengen(k.VolFaktor * v, p, T);
            k.Fenstertest();
        }
        return Lauf::Weiter;
    });
    // The saturation points; sorted by v they make the horizontal line of the
    // equal-area rule, or close the loop of the S-curve.
    for (const double v : {vL, vV}) k.Zustandspunkt(k.VolFaktor * v, k.pFaktor * pLV, T);
    SortierePunkteX(k.Anzahl(), k.Erg.Punkte);
}

// y of the state (p, v) in the pv-p (code 2) or rho-p diagram (26).
double YWert(const KurvenKontext& k, double p, double v) {
    if (k.Code == 2) return k.pFaktor * p * v * k.VolFaktor;
    return chk::div(AktStoff.Molmasse, v);
}

// A saturation point of the pressure isotherms.
void Saettigungspunkt(KurvenKontext& k, double pLV, double v) {
    k.Zustandspunkt(k.pFaktor * pLV, YWert(k, pLV, v), k.ParT);
}

// The pressure of a step of the pressure isotherms: none below 0 (no state,
// as in a window reaching below 0), at least `pMin` above it, since the root
// solver and R T / p divide by it.
bool StufenDruck(const KurvenKontext& k, double x, double pMin, double& p) {
    p = chk::div(x, k.pFaktor);
    if (p < 0) return false;
    if (p < pMin) p = pMin;
    return true;
}

// pv-p and rho-p of a vapour-only model (virial equation truncated after B).
// With B < 0 the volume R T / p + B reaches 0 at p = -R T / B: beyond, the
// equation gives no state (the state calculation refuses it), so no point.
void DruckIsothermeVPhase(KurvenKontext& k, double ende) {
    const double T = k.ParT, B = Eos.VirialB;
    SchritteBisEnde(k.xmin, ende, k.dX, 0.9, [&](double x) {
        double p;
        if (!StufenDruck(k, x, 1e-10, p)) return Lauf::Weiter;
        if (k.Code == 2) {
            const double pv = R * T + B * p;
            if (!(pv > 0)) return Lauf::Weiter;
            k.Anhaengen(k.pFaktor * p, k.pFaktor * pv * k.VolFaktor, T);
        } else {
            const double v = chk::fin(R * T / p + B);
            if (!(v > 0)) return Lauf::Weiter;
            k.Anhaengen(k.pFaktor * p, chk::div(AktStoff.Molmasse, v), T);
        }
        k.Fenstertest();
        return Lauf::Weiter;
    });
}

// The stable isotherm of a cubic model; below Tc the two saturation states
// close the vertical two-phase line at p(LV), vapour first.
void DruckIsothermeKubisch(KurvenKontext& k, bool unterkritisch) {
    const double T = k.ParT;
    double pLV = 0;
    if (unterkritisch) {
        pLV = k.pLV(T);
        if (k.Fehler != 0) return;
    }
    Schritte(k.xmin, k.xmax, k.dX, [&](double x) {
        double p;
        if (!StufenDruck(k, x, unterkritisch ? 0.01 : 1e-10, p)) return Lauf::Weiter;
        const int n = k.Wurzeln(T, p);
        if (k.Fehler != 0) return Lauf::Weiter;
        double v;
        if (unterkritisch) {
            v = n == 1 || p > pLV ? KleinsteWurzel() : GroessteWurzel();
        } else {
            // p v of the equation of state at the smallest root.
            const double w = KleinsteWurzel();
            const double A = Eos.EOS_A, B = Eos.EOS_B, C = Eos.EOS_C, D = Eos.EOS_D;
            const double pv = chk::div(R * T * w, w - B) - chk::div(A * w, (w + C) * (w + D));
            v = chk::div(pv, p);
        }
        k.Anhaengen(k.pFaktor * p, YWert(k, p, v), T);
        k.Fenstertest();
        return Lauf::Weiter;
    });
    if (!unterkritisch) return;
    k.Wurzeln(T, pLV);
    Saettigungspunkt(k, pLV, GroessteWurzel());
    Saettigungspunkt(k, pLV, KleinsteWurzel());
    SortierePunkteX(k.Anzahl(), k.Erg.Punkte);
}

// The unstable and metastable course from the vapour to the liquid saturation
// state, stepped in the volume: pv-p in 20000 steps, keeping a point only
// where p moved by half an x step; rho-p in 200 steps, every point.
void DruckIsothermeSKurve(KurvenKontext& k) {
    const double T = k.ParT;
    // At Tc both saturation volumes are one: the course is empty.
    if (T >= AktStoff.Tkrit) return;
    const double pLV = k.pLV(T);
    if (k.Fehler != 0) return;
    const double vL = KleinsteWurzel(), vV = GroessteWurzel();
    if (vV - vL <= 0) return;
    const bool pv = k.Code == 2;
    const double dv = (vV - vL) / (pv ? 20000 : 200);
    double letzterDruck = 0;
    Schritte(vV, vL, -dv, [&](double v) {
        const double p = k.pEOS(T, v);
        if (pv && k.Fehler == 0 && std::fabs(p - letzterDruck) < 0.5 * k.dX) return Lauf::Weiter;
        if (k.Fehler == 0) k.Anhaengen(k.pFaktor * p, YWert(k, p, v), T);
        k.Erg.AlleAusserhalb = false;
        letzterDruck = p;
        return Lauf::Weiter;
    });
    k.Wurzeln(T, pLV);
    Saettigungspunkt(k, pLV, KleinsteWurzel());
}

void DruckIsotherme(KurvenKontext& k) {
    const bool unterkritisch = static_cast<float>(AktStoff.Tkrit) > static_cast<float>(k.ParT);
    if (Modell.NurVPhase) {
        DruckIsothermeVPhase(k, k.GasteilBisDruck());
    } else if (Kurven.SKurveModus) {
        DruckIsothermeSKurve(k);
    } else {
        DruckIsothermeKubisch(k, unterkritisch);
    }
}

}  // namespace

Ausgang IsothermenSchnitt(KurvenKontext& k) {
    if (k.Code == 1)
        IsothermePV(k);
    else
        DruckIsotherme(k);
    k.Kopf(ZusatzTemperatur);
    return Ausgang::Ende;
}

}  // namespace qirv
