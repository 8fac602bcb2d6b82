// Joule-Thomson inversion curves: 105 the inversion pressure over T, 190 p v
// over p with both branches of the inversion temperature at each pressure.
#include "curves/engine/inversion.h"

#include <cmath>

#include "core/calcfault.h"
#include "core/state.h"
#include "curves/engine/familien.h"
#include "curves/engine/zustandsfunktionen.h"

namespace qirv {
namespace {

struct JTZustand {
    bool ok = false;           // the state was solved and has a coefficient
    bool Saettigung = false;   // both phases of three roots: on the saturation curve
    double v = 0;              // volume of the row read
    double mu = 0;             // the coefficient, K/kPa
};

// Fills the residual table for the stable phase at (T, p): one row, or both
// (liquid first) where both phases are found; Zeile becomes the row to read,
// the vapour's in that case. Without a solution the table and Zeile stay and
// the coefficient is the one the table held; without an ideal-gas cp it is 0.
JTZustand JouleThomsonBei(KurvenKontext& k, double T, double p, int& Zeile) {
    JTZustand a;
    Phasenzustand z;
    if (!IdealgasCpDa(T)) return a;
    if (!PhasenBei(T, p, z)) {
        a.mu = k.ResKurve[Zeile][7];
        return a;
    }
    a.ok = true;
    if (z.L && !z.V) {
        Zeile = 0;
        a.v = z.vL;
        k.Residual(0, T, p, z.vL);
    } else {
        if (z.L) k.Residual(0, T, p, z.vL);
        Zeile = 1;
        a.v = z.vV;
        k.Residual(1, T, p, z.vV);
        a.Saettigung = z.L && z.Wurzeln == 3;
    }
    a.mu = k.ResKurve[Zeile][7];
    return a;
}

// Whether the saturated liquid at T, p(LV) already heats on expansion: then
// the liquid's inversion pressure lies below p(LV), where the stable phase is
// the vapour, and the search of the stable phase finds no root any more.
bool FluessigkeitUnterInversion(KurvenKontext& k, double T, double pLV) {
    if (!IdealgasCpDa(T)) return false;
    k.Residual(0, T, pLV, KleinsteWurzel());
    return k.ResKurve[0][7] < 0;
}

constexpr double NullDruck = 0.02;  // kPa

// A start above the zero-pressure inversion temperature, where the gas no
// longer cools on expansion: from TStart up by a quarter at a time (at most
// ten times) until the coefficient is negative; TStart itself when none is.
double StartUeberInversion(KurvenKontext& k, double TStart) {
    double T = TStart;
    for (int i = 0; i <= 10; ++i, T *= 1.25) {
        int zeile = 1;
        const JTZustand a = JouleThomsonBei(k, T, NullDruck, zeile);
        if (!a.ok) break;
        if (a.mu < 0) return T;
    }
    return TStart;
}

Ausgang InversionPT(KurvenKontext& k) {
    const double Tc = AktStoff.Tkrit;
    // Each search starts from the pressure of the step before, so that the
    // scan follows one branch.
    double pStart = AktStoff.pkrit;
    Schritte(k.xmax, k.xmin, -k.dX / 3, [&](double x) {
        // A temperature whose evaluation faults is left out.
        try {
            double T = chk::div(x, k.TFaktor);
            if (T < 1e-6) T = 0.5;
            double v = 0;
            bool fehler = false;
            const double p = SucheInversionsDruck(k, T, pStart, v, fehler);
            if (p > 0) pStart = p;
            bool ungueltig = fehler;
            if (T < Tc) {
                const double pLV = k.pLV(T);
                ungueltig = k.Fehler != 0;
                // The curve has reached the vapour-pressure curve.
                bool erreicht = 0 < p && p < pLV;
                if (!erreicht && fehler && !ungueltig && FluessigkeitUnterInversion(k, T, pLV)) {
                    erreicht = true;
                    v = KleinsteWurzel();
                }
                if (erreicht) {
                    // Near 0 K p(LV) rounds to 0 in the list: no state to end on.
                    k.Zustandspunkt(k.TFaktor * T, k.pFaktor * pLV, v);
                    return Lauf::Ende;
                }
            }
            if (!ungueltig && p != 0) {
                k.Anhaengen(k.TFaktor * T, k.pFaktor * p, v);
                k.Fenstertest();
            }
        } catch (const CalcFault&) {
        }
        return Lauf::Weiter;
    });
    k.Kopf(ZusatzVolumen);
    return Ausgang::Ende;
}

Ausgang InversionPvP(KurvenKontext& k) {
    const double Tc = AktStoff.Tkrit;
    const double Tinv = NullDruckInversionsTemperatur(k);
    if (Tinv <= 0 && Tc >= 200) return Ausgang::Endmarke;  // no start point

    const double pF = k.pFaktor, VF = k.VolFaktor, d = 2 * k.dX;
    const auto punkt = [&](double x, double TStart, double dT, double TOben, int maxSchritte) {
        double p = chk::div(x, pF);
        if (p < 1e-6) p = 0.03;
        int zeile = 1;
        bool fehler = false;
        const double T = SucheInversionsTemperatur(k, p, TStart, dT, TOben, 0, zeile, fehler, maxSchritte);
        Phasenzustand z;
        if (fehler || !PhasenBei(T, p, z)) return Lauf::Weiter;
        const double v = z.L ? z.vL : z.vV;
        k.Anhaengen(pF * p, pF * p * v * VF, T);
        k.Fenstertest();
        return Lauf::Weiter;
    };
    // The upper branch up to one double step beyond the window, the lower one
    // back down, so that they join at the highest inversion pressure. The
    // lower one climbs from 0 K in steps of 5 K: it may take as many as reach
    // its upper limit, and its 300 beside them, so that near the maximum
    // (3 Tc for van der Waals) it still meets the upper branch.
    const int schritteUnten = 300 + static_cast<int>(std::ceil(4 * Tc / 5));
    Schritte(k.xmin, k.xmax + d, d, [&](double x) { return punkt(x, Tinv, -10, 1.3 * Tinv, 300); });
    Schritte(k.xmax + d, k.xmin, -d, [&](double x) { return punkt(x, 10, 5, 4 * Tc, schritteUnten); });
    k.Kopf(ZusatzTemperatur);
    return Ausgang::Ende;
}

}  // namespace

double Vorzeichensuche(KurvenKontext& k, const Koeffizient& f, double TStart, double& dT, double TOben, double TUnten,
                       bool& Fehler, int maxSchritte) {
    Fehler = false;
    const auto fehlschlag = [&] {
        Fehler = true;
        return 0.0;
    };
    double T = TStart - 2 * dT;
    double vorher = 0;
    bool mitVorwert = T > 0;
    if (mitVorwert) {
        f(T, vorher);  // its failure only leaves the value the table held
        if (vorher == 0) return fehlschlag();
    }
    for (int schritt = 1;; ++schritt) {
        if (schritt > maxSchritte) return fehlschlag();
        T += dT;
        // 0 K is no state, and the energy factor of it would divide by zero.
        if (T < TUnten || T > TOben || T <= 0) return fehlschlag();
        k.SetzeEnergieFaktor(T);
        double c = 0;
        if (!f(T, c)) return fehlschlag();
        if (!mitVorwert) {
            if (c == 0) return fehlschlag();
            mitVorwert = true;
        } else if (!(vorher * c > 0)) {
            dT = -dT / 10;
            if (std::fabs(dT) < 0.001) return T;
        }
        vorher = c;
    }
}

double SucheInversionsTemperatur(KurvenKontext& k, double p, double TStart, double& dT, double TOben, double TUnten,
                                 int& Zeile, bool& Fehler, int maxSchritte) {
    const Koeffizient f = [&](double T, double& c) {
        const JTZustand a = JouleThomsonBei(k, T, p, Zeile);
        c = a.Saettigung ? 0 : a.mu;
        return a.ok && !a.Saettigung;
    };
    return Vorzeichensuche(k, f, TStart, dT, TOben, TUnten, Fehler, maxSchritte);
}

float SucheInversionsDruck(KurvenKontext& k, double T, double pStart, double& v, bool& Fehler) {
    Fehler = false;
    constexpr double dp = 0.0001;
    int zeile = 1;
    bool geloest = true;
    const auto koeffizient = [&](double p) {
        const JTZustand a = JouleThomsonBei(k, T, p, zeile);
        geloest = a.ok;
        if (a.ok) v = a.v;
        return a.mu;
    };
    double p = pStart;
    for (int schritte = 1;; ++schritte) {
        if (p <= 0) {
            Fehler = true;
            break;
        }
        const double f0 = koeffizient(p);
        p += dp;
        const double f1 = koeffizient(p);
        const double s = chk::div(-f0, chk::div(f1 - f0, dp));
        p = chk::fin(p + s);
        if (p <= 0 || schritte > 200) {
            Fehler = true;
            break;
        }
        if (std::fabs(s) / p <= 0.001) break;
    }
    if (!geloest) Fehler = true;
    return Fehler ? 0.0f : chk::to_float(p);
}

double NullDruckInversionsTemperatur(KurvenKontext& k) {
    const double Tc = AktStoff.Tkrit;
    // The search only walks down: it must start where the coefficient is negative.
    double TStart = StartUeberInversion(k, Tc < 200 ? 400 : 5 * Tc);
    const int versuche = Tc < 200 ? 1 : 50;
    for (int i = 0; i < versuche; ++i, TStart -= 50) {
        double dT = -10;
        int zeile = 1;
        bool fehler = false;
        const double T = SucheInversionsTemperatur(k, NullDruck, TStart, dT, 1.3 * TStart, 0, zeile, fehler);
        if (!fehler && T > 0) return T;
    }
    return 0;
}

Ausgang Inversionskurve(KurvenKontext& k) {
    // Without an ideal-gas cp neither search has a coefficient: say so, rather
    // than "no start point" or "outside the window".
    if (!IdealgasCpDa(AktStoff.Tkrit)) {
        k.OhneErgebnis(KeinIdealgasCpText, k.Code == 105 ? ZusatzVolumen : ZusatzTemperatur);
        return Ausgang::Ende;
    }
    return k.Code == 105 ? InversionPT(k) : InversionPvP(k);
}

}  // namespace qirv
