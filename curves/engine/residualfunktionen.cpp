// Departure functions of the equation of state from the ideal gas: residual
// entropy, enthalpy, free enthalpy and cp over T along an isobar (30-33) and
// over p along an isotherm (40-43), with the two coexisting states inserted
// where the curve crosses the liquid-vapour equilibrium; the differential
// Joule-Thomson coefficient over T along an isobar (34).
#include <cmath>

#include "core/calcfault.h"
#include "core/eos.h"
#include "core/saettigung.h"
#include "core/state.h"
#include "core/waermekapazitaet.h"
#include "curves/engine/familien.h"
#include "curves/engine/konnode.h"
#include "curves/engine/punktliste.h"
#include "curves/engine/zustandsfunktionen.h"

namespace qirv {
namespace {

// The coexistence points as the evaluation left them: liquid, then vapour.
void KonnodeAnhaengen(KurvenKontext& k, double z1) {
    k.Anhaengen(k.KonnodeX2, k.KonnodeY2, z1);
    k.Anhaengen(k.KonnodeX1, k.KonnodeY1, z1);
}

bool KonnodeDa(const KurvenKontext& k) { return std::fabs(k.KonnodeX1 + k.KonnodeX2) > 0; }

// Row and volume of the stable phase: the liquid where both are found, in the
// band around the coexistence value the phase of the step's side.
void Phase(const Phasenzustand& z, Seite seite, int& zeile, double& v) {
    const bool fluessig = NimmtFluessigkeit(z, seite);
    zeile = fluessig ? 0 : 1;
    v = fluessig ? z.vL : z.vV;
}

// R times the residual table's column `spalte` of the stable phase at (T, p),
// per EnergieFaktor, as the point (x, y, z1); nothing without a solution.
void ResidualPunkt(KurvenKontext& k, double T, double p, Seite seite, int spalte, double x, double z1) {
    Phasenzustand z;
    if (!PhasenBei(T, p, z)) return;
    int zeile;
    double v;
    Phase(z, seite, zeile, v);
    k.Residual(zeile, T, p, v);
    k.Anhaengen(x, R * k.ResKurve[zeile][spalte] * k.EnergieFaktor, z1);
    k.Fenstertest();
}

void Isobare(KurvenKontext& k) {
    const double p = k.ParP;
    const int spalte = k.Code - 27;
    const bool unterkritisch = static_cast<float>(AktStoff.pkrit) > static_cast<float>(p);
    const double TLV = KoexistenzTemperatur(k, p);
    KonnodeBei(k, TLV, p);

    const double unten = k.GasteilAbTemperatur();
    // Where the option stops the curve at the triple point, its jump below goes
    // too, and with it the step moved to the jump.
    const bool sprung = unterkritisch && KonnodeDa(k) && !k.UnterTripel(TLV);
    bool eingefuegt = false;
    SchritteBisEnde(k.xmax, unten, -k.dX, 0.9, [&](double x) {
        double T = chk::div(x, k.TFaktor);
        if (!k.TemperaturSchritt(T) || k.TripelEnde(T, true)) return Lauf::Ende;
        if (sprung && !eingefuegt && std::fabs(T - TLV) * k.TFaktor < k.dX) {
            KonnodeAnhaengen(k, p);
            eingefuegt = true;
            // The step nearest the jump becomes the last liquid state before
            // it, unless that lies below the triple point where the option
            // stops the curve (T(LV) less than 0.1 mK above it): the step stays.
            if (!k.UnterTripel(TLV - 0.0001)) T = TLV - 0.0001;
        }
        ResidualPunkt(k, T, p, SeiteBeiTemperatur(T, TLV), spalte, T * k.TFaktor, p);
        return Lauf::Weiter;
    });
    SortierePunkteX(k.Anzahl(), k.Erg.Punkte);
    k.Kopf(ZusatzDruck);
}

void Isotherme(KurvenKontext& k) {
    const double T = k.ParT;
    const int spalte = k.Code - 37;
    const bool unterkritisch = static_cast<float>(AktStoff.Tkrit) > static_cast<float>(T);
    const double pLV = KoexistenzDruck(k, T);
    KonnodeBei(k, T, k.ParP);

    const double start = k.GasteilBisDruck();
    bool eingefuegt = false;
    Schritte(start, k.xmin, -k.dX, [&](double x) {
        const double p = chk::div(x, k.pFaktor);
        if (!eingefuegt && p < pLV && unterkritisch && KonnodeDa(k)) {
            KonnodeAnhaengen(k, T);
            eingefuegt = true;
        }
        // As on the caloric isotherms: no state at a pressure of (nearly) 0.
        if (!(p > k.dX / 10)) return Lauf::Weiter;
        ResidualPunkt(k, T, p, SeiteBeiDruck(p, pLV), spalte, p * k.pFaktor, T);
        return Lauf::Weiter;
    });
    k.Kopf(ZusatzTemperatur);
}

// The stable phase jumps between two steps; no point where the ideal-gas cp
// is missing, since the coefficient needs the real cp.
void JouleThomson(KurvenKontext& k) {
    const double p = k.ParP;
    const double TLV = KoexistenzTemperatur(k, p);
    Schritte(k.xmax, k.xmin, -k.dX, [&](double x) {
        const double T = chk::div(x, k.TFaktor);
        if (!k.TemperaturSchritt(T) || k.TripelEnde(T, true)) return Lauf::Ende;
        Phasenzustand z;
        if (!PhasenBei(T, p, z)) return Lauf::Ende;
        int zeile;
        double v;
        Phase(z, SeiteBeiTemperatur(T, TLV), zeile, v);
        int fehler = 0;
        const float cpId = cpIdealgas(T, Modell.cpIdGTyp, fehler);
        if (fehler != 0 || !(cpId > 0)) return Lauf::Weiter;
        k.Residual(zeile, T, p, v);
        k.Anhaengen(T * k.TFaktor, k.ResKurve[zeile][7], p);
        k.Fenstertest();
        return Lauf::Weiter;
    });
    k.Kopf(ZusatzDruck);
}

}  // namespace

Ausgang Residualfunktion(KurvenKontext& k) {
    if (k.Code == 34 && !IdealgasCpDa(AktStoff.Tkrit))
        k.OhneErgebnis(KeinIdealgasCpText, ZusatzDruck);
    else if (k.Code == 34)
        JouleThomson(k);
    else if (k.Code < 40)
        Isobare(k);
    else
        Isotherme(k);
    return Ausgang::Ende;
}

}  // namespace qirv
