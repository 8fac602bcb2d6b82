// The liquid-vapour coexistence curve of the cubic equation of state in its
// projections, the lines of constant vapour fraction EtaV in them
// (v = vL + EtaV (vV - vL)), and the mean density of the two phases (code 80).
// Every state comes from the equal-area rule, whatever concept is chosen.
#include <algorithm>
#include <cmath>

#include "core/calcfault.h"
#include "core/eos.h"
#include "core/state.h"
#include "curves/engine/familien.h"
#include "curves/engine/punktliste.h"
#include "session/kurvendienste.h"
#include "session/programm.h"

namespace qirv {
namespace {

double Mischvolumen() {
    const double vL = KleinsteWurzel(), vV = GroessteWurzel();
    return vL + KurvenAnfrage.EtaV * (vV - vL);
}

// p-v (code 6): the temperature falls from the top of the window; its step
// doubles whenever a step moves the curve by less than 1/800 of the window.
Ausgang ProjektionPV(KurvenKontext& k) {
    const Stoff& s = AktStoff;
    const double vc = Eos.vkritCalc, pc = s.pkrit;
    const double pF = k.pFaktor, vF = k.VolFaktor;
    const float pcAnzeige = static_cast<float>(pF * pc);

    double T0 = s.Tkrit;
    if (pcAnzeige > k.ymax) {
        T0 = k.TLV(chk::div(k.ymax, pF), 0);
        if (k.Fehler != 0) T0 = s.Tkrit;
    } else if (pcAnzeige <= k.ymin) {
        return Ausgang::Endmarke;  // the curve lies below the window
    }

    // The first temperature with a saturated volume in the window.
    double p;
    for (;;) {
        T0 -= 0.05;
        p = k.pLV(T0);
        if (T0 <= 0 || p < 1e-6 || k.UnterTripel(T0)) break;
        if (k.Fehler != 0) continue;
        const double xL = vF * KleinsteWurzel(), xV = vF * GroessteWurzel();
        const bool fluessig = k.xmin <= xL && xL <= k.xmax && KleinsteWurzel() < vc;
        const bool dampf = k.xmin < xV && xV <= k.xmax && GroessteWurzel() > vc;
        if (fluessig || dampf) break;
    }

    double T = T0;
    double dT = chk::log(chk::div(k.ymax - k.ymin, pF)) / 1000;
    // A pressure span of 1 kPa or less gives no step down: take a small one.
    if (dT <= 0) dT = 0.001;
    // The pressure only falls: below the window the curve has left it for good
    // (a liquid line starting at x 0 would run on towards 0 K).
    const double pUnten = chk::div(k.ymin, pF);
    double pAlt = 5 * pc, vAlt = 1000, v = 0;
    const double dpMin = chk::div(chk::div(k.ymax - k.ymin, pF), 800);
    const double dvMin = chk::div(chk::div(k.xmax - k.xmin, vF), 800);
    const double xUnten = k.xmin - (k.xmax - k.xmin) / 2.0;

    k.Anhaengen(vF * vc, pF * pc, s.Tkrit);
    k.Fenstertest();
    double x = 0;
    do {
        T -= dT;
        // The temperature only falls: the triple point ends the curve.
        if (k.UnterTripel(T)) break;
        p = k.pLV(T);
        if (p == pAlt) break;
        while (pAlt - p < dpMin && std::fabs(vAlt - v) < dvMin) {
            dT *= 2;
            T -= dT;
            if (T < 1e-6 || k.UnterTripel(T)) {
                k.Fehler = Wahr;
                break;
            }
            p = k.pLV(T);
        }
        if (p >= pc || KleinsteWurzel() > vc || GroessteWurzel() < vc) k.Fehler = Wahr;
        pAlt = p;
        vAlt = v;
        v = Mischvolumen();
        x = vF * v;
        const bool imBereich = k.xmin <= x && x <= k.xmax && v > 1e-6;
        // A pressure of 0 is no state, nor one that rounds to 0 in the list.
        if (k.Fehler == 0 && imBereich && p > 0 && Darstellbar(pF * p)) {
            k.Anhaengen(x, pF * p, T);
            k.Fenstertest();
        }
    } while (x <= k.xmax && x >= xUnten && T >= 1e-6 && !(p < pUnten));
    k.Kopf(ZusatzTemperatur);
    return Ausgang::Ende;
}

// rho-p (27) and pv-p (106): the pressure rises along x up to 5 kPa below pc;
// the critical point closes the curve when some point lay in the window. The
// triple point is a temperature here too, as on the curves that step in T: the
// equation's p(LV) there need not be the database's triple-point pressure.
Ausgang ProjektionDruck(KurvenKontext& k) {
    const Stoff& s = AktStoff;
    const double pF = k.pFaktor;
    const bool pv = k.Code == 106;
    double T = 0;
    const double schritt = 0.75 * k.dX;
    // One step beyond the window is enough for the line to reach its edge.
    const double ende = std::min((s.pkrit - 5) * pF, k.xmax + schritt);
    // The pressure only rises: the lower bound of 0.1 would hold a falling loop forever.
    for (double pD = k.xmin; schritt > 0 && pD <= ende;) {
        if (pD < 0.1) pD = 0.1;
        const double p = chk::div(pD, pF);
        // Each search starts from the temperature of the step before.
        T = k.TLV(p, T);
        if (k.Fehler == 0 && !k.UnterTripel(T)) {
            const double v = Mischvolumen();
            const double y = pv ? pF * k.VolFaktor * p * v : chk::div(s.Molmasse, v);
            k.Anhaengen(pF * p, y, T);
            k.Fenstertest();
        }
        const double naechster = pD + schritt;
        if (naechster == pD) break;
        pD = naechster;
    }
    if (!k.Erg.AlleAusserhalb) {
        const double y = pv ? pF * s.pkrit * Eos.vkritCalc * k.VolFaktor : Eos.rhokritCalc;
        k.Anhaengen(pF * s.pkrit, y, s.Tkrit);
        k.Fenstertest();
    }
    k.Kopf(ZusatzTemperatur);
    return Ausgang::Ende;
}

// T-v (7) and T-rho (12): the temperature falls from the critical point to
// the bottom of the window; lines near the boiling line get four times the
// points of those near the dew line.
Ausgang ProjektionTemperatur(KurvenKontext& k) {
    const Stoff& s = AktStoff;
    const double vc = Eos.vkritCalc;
    const double TF = k.TFaktor;
    auto xWert = [&](double v) { return k.Code == 7 ? k.VolFaktor * v : chk::div(s.Molmasse, v); };
    const double schritt = KurvenAnfrage.EtaV >= 0.5 ? 2 * k.dY : k.dY / 2;

    k.Anhaengen(xWert(vc), TF * s.Tkrit);
    k.Fenstertest();
    const double dT = chk::div(schritt, TF);
    Schritte(GitterAnfang(s.Tkrit - dT, -dT, chk::div(k.ymax, TF)), chk::div(k.ymin, TF), -dT, [&](double T) {
        if (!k.TemperaturSchritt(T) || k.UnterTripel(T)) return Lauf::Ende;
        const double p = k.pLV(T);
        if (k.Fehler != 0 || p <= 1e-6) return Lauf::Weiter;
        k.Anhaengen(xWert(Mischvolumen()), TF * T, p);
        k.Fenstertest();
        return Lauf::Weiter;
    });
    k.Kopf(ZusatzDruck);
    return Ausgang::Ende;
}

// rho-T (8): both branches in one list, joined through the critical point by
// sorting on the density.
Ausgang ProjektionDichteT(KurvenKontext& k) {
    const Stoff& s = AktStoff;
    const double vc = Eos.vkritCalc;
    if (vc <= 1e-6) {
        k.Erg.Status = KurveOhneKritischeDichte;
        return Ausgang::Endmarke;
    }
    const double TF = k.TFaktor, M = s.Molmasse;
    k.Anhaengen(TF * s.Tkrit, M / vc, s.pkrit);
    k.Fenstertest();
    Schritte(GitterAnfang(TF * s.Tkrit, -k.dX, k.xmax), k.xmin, -k.dX, [&](double TD) {
        const double T = chk::div(TD, TF);
        if (!k.TemperaturSchritt(T) || k.UnterTripel(T)) return Lauf::Ende;
        const double p = k.pLV(T);
        const double vL = KleinsteWurzel(), vV = GroessteWurzel();
        if (!(vL > Eos.EOS_B && k.Fehler == 0 && p > 1e-6 && vV > 1e-6)) return Lauf::Weiter;
        k.Anhaengen(TF * T, chk::div(M, vL), p);
        k.Fenstertest();
        k.Anhaengen(TF * T, chk::div(M, vV), p);
        k.Fenstertest();
        return Lauf::Weiter;
    });
    SortierePunkteY(k.Anzahl(), k.Erg.Punkte);
    k.Kopf(ZusatzDruck);
    return Ausgang::Ende;
}

// The rectilinear diameter of Mathias and Cailletet: the mean of the two
// coexisting densities, from Tc down in steps of three x steps.
Ausgang Halbierende(KurvenKontext& k) {
    const Stoff& s = AktStoff;
    const double TF = k.TFaktor, M = s.Molmasse;
    k.Anhaengen(TF * s.Tkrit, chk::div(M, Eos.vkritCalc));
    k.Fenstertest();
    const double dT = chk::div(-3 * k.dX, TF);
    Schritte(GitterAnfang(s.Tkrit, dT, chk::div(k.xmax, TF)), chk::div(k.xmin, TF), dT, [&](double T) {
        if (!(T > 1e-6) || k.UnterTripel(T)) return Lauf::Ende;
        const double p = k.pLV(T);
        const double vL = KleinsteWurzel(), vV = GroessteWurzel();
        if (vL * vV < 0.0001) return Lauf::Weiter;
        const double rho = (chk::div(M, vL) + chk::div(M, vV)) / 2;
        if (k.Fehler == 0 && p > 1e-6) {
            k.Anhaengen(TF * T, rho, p);
            k.Fenstertest();
        }
        return Lauf::Weiter;
    });
    k.Kopf(ZusatzDruck);
    return Ausgang::Ende;
}

}  // namespace

Ausgang Koexistenzprojektion(KurvenKontext& k) {
    switch (k.Code) {
        case 6:
            return ProjektionPV(k);
        case 27:
        case 106:
            return ProjektionDruck(k);
        case 7:
        case 12:
            return ProjektionTemperatur(k);
        case 8:
            return ProjektionDichteT(k);
        default:
            return Halbierende(k);
    }
}

}  // namespace qirv
