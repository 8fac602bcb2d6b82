// The coexisting liquid and vapour of the cubic equation of state at the curve
// parameter, by the equal-area rule, as two points of the current diagram.
#include "curves/engine/konnode.h"

#include <cmath>

#include "core/calcfault.h"
#include "core/eos.h"
#include "core/saettigung.h"
#include "core/state.h"
#include "curves/engine/kurvenwerte.h"

namespace qirv {
namespace {

enum class Zweig { Isotherme, Isobare, Residual, Kalorik, Exergie, Keiner };

Zweig ZweigFuer(int c) {
    if (c == 1 || c == 2 || c == 26) return Zweig::Isotherme;          // p-v, pv-p, rho-p
    if (c == 3 || c == 4) return Zweig::Isobare;                       // T-v, T-rho
    if ((c >= 30 && c <= 33) || (c >= 40 && c <= 43)) return Zweig::Residual;
    if ((c >= 14 && c <= 20) || c == 25 || (c >= 148 && c <= 160) || (c >= 180 && c <= 185))
        return Zweig::Kalorik;
    if ((c >= 21 && c <= 24) || c == 107 || c == 109) return Zweig::Exergie;
    return Zweig::Keiner;
}

// The critical point and 0 are no parameters of a two-phase state; compared as
// the 32-bit values the presets are.
bool TemperaturAbgelehnt(double T) {
    return static_cast<float>(AktStoff.Tkrit) <= static_cast<float>(T) || T == 0;
}
bool DruckAbgelehnt(double p) { return static_cast<float>(AktStoff.pkrit) <= static_cast<float>(p) || p == 0; }
bool IsochoreAbgelehnt(const KurvenKontext& k) {
    const double vc = Eos.vkritCalc;
    const float v = Vorgabe.Vorgabev;
    return (static_cast<float>(0.999999 * vc) < v && v < static_cast<float>(1.000001 * vc)) || k.TKoexIsochore == 0;
}

// One evaluation; the scratch of the equal-area searches is its own.
class Auswertung {
public:
    Auswertung(KurvenKontext& k, int& fehler) : k(k), Fehler(fehler) {}

    KurvenKontext& k;
    int& Fehler;
    double sX = 0, sY = 0;

    void Ablehnen() {
        Fehler = Wahr;
        k.KonnodeX1 = 0;
        k.KonnodeX2 = 0;
    }
    // The two points and the steps of the line between them in x (inX) and y
    // (inY), from the stored 32-bit ends. States the list cannot hold (far
    // below the triple point) are refused.
    void Punkte(double x1, double y1, double x2, double y2, bool inX, bool inY) {
        if (!(Darstellbar(x1) && Darstellbar(y1) && Darstellbar(x2) && Darstellbar(y2))) return Ablehnen();
        k.KonnodeX1 = chk::to_float(x1);
        k.KonnodeY1 = chk::to_float(y1);
        k.KonnodeX2 = chk::to_float(x2);
        k.KonnodeY2 = chk::to_float(y2);
        sX = inX ? (static_cast<double>(k.KonnodeX2) - k.KonnodeX1) / 50 : 0;
        sY = inY ? (static_cast<double>(k.KonnodeY2) - k.KonnodeY1) / 50 : 0;
    }
    double pLV(double T) { return pLV_CEOS(T, q_, aO_, aU_, Fehler); }
    double TLV(double p) { return TLV_CEOS(p, q_, aO_, aU_, 0, Fehler); }

private:
    double q_ = 0, aO_ = 0, aU_ = 0;
};

// Both coexisting volumes of the saturation state (T, p) from the state solution.
bool Volumina(double T, double p, double& vL, double& vV) {
    Phasenzustand z;
    if (!PhasenBei(T, p, z) || z.vL <= 0 || z.vV <= 0) return false;
    vL = z.vL;
    vV = z.vV;
    return true;
}

// Caloric functions of both phases at the saturation state (Ts, ps), the
// vapour evaluated first where `dampfZuerst`.
bool Kalorisch(double Ts, double ps, bool dampfZuerst, Zustandsfunktionen& L, Zustandsfunktionen& V) {
    double vL = 0, vV = 0;
    if (!Volumina(Ts, ps, vL, vV)) return false;
    if (dampfZuerst) return ThermoFunktionen(Ts, ps, vV, 1, V) && ThermoFunktionen(Ts, ps, vL, 0, L);
    return ThermoFunktionen(Ts, ps, vL, 0, L) && ThermoFunktionen(Ts, ps, vV, 1, V);
}

// p-v, pv-p, rho-p: horizontal from the liquid (p-v) or vertical from the vapour.
void Isotherme(Auswertung& a, double T) {
    KurvenKontext& k = a.k;
    if (TemperaturAbgelehnt(T)) return a.Ablehnen();
    const double pD = k.pFaktor * a.pLV(T);
    if (a.Fehler != 0) {
        (k.Code == 1 ? k.KonnodeY1 : k.KonnodeX1) = chk::to_float(pD);
        return;
    }
    const double vL = KleinsteWurzel(), vV = GroessteWurzel();
    const double VF = k.VolFaktor, M = AktStoff.Molmasse;
    if (k.Code == 1) return a.Punkte(VF * vL, pD, VF * vV, pD, true, false);
    if (k.Code == 2) return a.Punkte(pD, VF * vV * pD, pD, VF * vL * pD, false, true);
    a.Punkte(pD, chk::div(M, vV), pD, chk::div(M, vL), false, true);
}

// T-v, T-rho: horizontal from the liquid.
void Isobare(Auswertung& a, double p) {
    KurvenKontext& k = a.k;
    if (DruckAbgelehnt(p)) return a.Ablehnen();
    const double TD = k.TFaktor * a.TLV(p);
    if (a.Fehler != 0) {
        k.KonnodeY1 = chk::to_float(TD);
        return;
    }
    const double vL = KleinsteWurzel(), vV = GroessteWurzel();
    const double M = AktStoff.Molmasse;
    if (k.Code == 3) return a.Punkte(k.VolFaktor * vL, TD, k.VolFaktor * vV, TD, true, false);
    a.Punkte(chk::div(M, vL), TD, chk::div(M, vV), TD, true, false);
}

double ResidualWert(const KurvenKontext& k, int zeile, double T) {
    const auto& r = k.ResKurve[zeile];
    switch (k.Code % 10) {
        case 0:
            return r[3];  // (s - s_id)/R
        case 1:
            return r[4];  // (h - h_id)/R
        case 2:
            return r[4] - T * r[3];  // (g - g_id)/R
        default:
            return r[6];  // (cp - cp_id)/R
    }
}

// Residual functions over T (30-33, at T(LV) of p) or over p (40-43, at p(LV)
// of T): vertical from the vapour to the liquid.
void Residual(Auswertung& a, double T, double p) {
    KurvenKontext& k = a.k;
    const bool isobare = k.Code < 40;
    if (isobare ? DruckAbgelehnt(p) : TemperaturAbgelehnt(T)) return a.Ablehnen();
    if (isobare)
        T = a.TLV(p);
    else
        p = a.pLV(T);
    if (a.Fehler != 0) return a.Ablehnen();
    if (isobare) k.SetzeEnergieFaktor(T);
    double vL = 0, vV = 0;
    if (!Volumina(T, p, vL, vV)) return a.Ablehnen();
    k.Residual(0, T, p, vL);
    k.Residual(1, T, p, vV);
    const double E = R * k.EnergieFaktor;
    const double x = isobare ? k.TFaktor * T : k.pFaktor * p;
    a.Punkte(x, E * ResidualWert(k, 1, T), x, E * ResidualWert(k, 0, T), false, true);
}

// Caloric isobars (at T(LV)) and isochores (where the last one met the
// coexistence curve) over T, vertical from the liquid; isotherms over p,
// vertical from the vapour; isotherms over v, from the liquid to the vapour.
void Kalorik(Auswertung& a, double T, double p) {
    KurvenKontext& k = a.k;
    const int code = k.Code;
    const Funktion F = KalorischeFunktionFuer(code);
    Zustandsfunktionen L, V;
    if (code >= 180) {
        if (IsochoreAbgelehnt(k)) return a.Ablehnen();
        const double Ts = k.TKoexIsochore, ps = k.pKoexIsochore;
        k.SetzeEnergieFaktor(Ts);
        if (!Kalorisch(Ts, ps, false, L, V)) return a.Ablehnen();
        const double E = k.EnergieFaktor, x = k.TFaktor * Ts;
        return a.Punkte(x, E * Wert(L, F, Ts), x, E * Wert(V, F, Ts), false, true);
    }
    if (code < 148) {
        if (DruckAbgelehnt(p)) return a.Ablehnen();
        const double TLV = a.TLV(p);
        if (a.Fehler != 0) return a.Ablehnen();
        k.SetzeEnergieFaktor(TLV);
        if (!Kalorisch(TLV, p, false, L, V)) return a.Ablehnen();
        const double E = k.EnergieFaktor, x = k.TFaktor * TLV;
        return a.Punkte(x, E * Wert(L, F, TLV), x, E * Wert(V, F, TLV), false, true);
    }
    if (TemperaturAbgelehnt(T)) return a.Ablehnen();
    const double pLV = a.pLV(T);
    if (a.Fehler != 0) return a.Ablehnen();
    const double E = k.EnergieFaktor;
    if (code <= 155) {
        if (!Kalorisch(T, pLV, true, L, V)) return a.Ablehnen();
        const double x = k.pFaktor * pLV;
        return a.Punkte(x, E * Wert(V, F, T), x, E * Wert(L, F, T), false, true);
    }
    const double vL = KleinsteWurzel();
    if (!ThermoFunktionen(T, pLV, vL, 0, L)) return a.Ablehnen();
    const double vV = GroessteWurzel();
    if (!ThermoFunktionen(T, pLV, vV, 1, V)) return a.Ablehnen();
    a.Punkte(k.VolFaktor * vL, E * Wert(L, F, T), k.VolFaktor * vV, E * Wert(V, F, T), true, true);
}

// Sections of two caloric quantities: their parameter is the preset, whatever
// the caller passes; from the liquid to the vapour.
void Exergie(Auswertung& a) {
    KurvenKontext& k = a.k;
    const int code = k.Code;
    double T, p;
    if (code == 21 || code == 107 || code == 109) {
        T = Vorgabe.VorgabeT;
        if (TemperaturAbgelehnt(T)) return a.Ablehnen();
        p = a.pLV(T);
        if (a.Fehler != 0) return a.Ablehnen();
    } else {
        p = Vorgabe.Vorgabep;
        if (DruckAbgelehnt(p)) return a.Ablehnen();
        T = a.TLV(p);
        if (a.Fehler != 0) return a.Ablehnen();
        k.SetzeEnergieFaktor(T);
    }
    Zustandsfunktionen L, V;
    if (!ThermoFunktionen(T, p, KleinsteWurzel(), 0, L)) return a.Ablehnen();
    if (!ThermoFunktionen(T, p, GroessteWurzel(), 1, V)) return a.Ablehnen();
    const double E = k.EnergieFaktor;
    const auto [xL, yL] = ExergieAchsen(code, L);
    const auto [xV, yV] = ExergieAchsen(code, V);
    a.Punkte(E * xL, E * yL, E * xV, E * yV, true, true);
}

}  // namespace

Funktion KalorischeFunktionFuer(int code) {
    switch (code) {
        case 14:
        case 149:
        case 157:
        case 183:
            return Funktion::U;
        case 15:
        case 150:
            return Funktion::H;
        case 16:
        case 151:
        case 158:
        case 184:
            return Funktion::S;
        case 17:
        case 152:
            return Funktion::G;
        case 18:
        case 153:
        case 180:
            return Funktion::EH;
        case 19:
        case 154:
            return Funktion::Cp;
        case 20:
        case 155:
        case 160:
        case 181:
            return Funktion::EU;
        case 159:
        case 185:
            return Funktion::Cv;
        default:  // 25, 148, 156, 182
            return Funktion::A;
    }
}

bool CalcKonnode(KurvenKontext& k, double T, double p, double& sX, double& sY, int& Fehler) {
    const Zweig zweig = ZweigFuer(k.Code);
    if (zweig == Zweig::Keiner) return false;
    Auswertung a(k, Fehler);
    if (Modell.NurVPhase) {
        // A vapour-only model has no liquid of the equation of state.
        a.Ablehnen();
        return true;
    }
    switch (zweig) {
        case Zweig::Isotherme:
            Isotherme(a, T);
            break;
        case Zweig::Isobare:
            Isobare(a, p);
            break;
        case Zweig::Residual:
            Residual(a, T, p);
            break;
        case Zweig::Kalorik:
            Kalorik(a, T, p);
            break;
        case Zweig::Exergie:
            Exergie(a);
            break;
        case Zweig::Keiner:
            break;
    }
    sX = a.sX;
    sY = a.sY;
    return true;
}

void KonnodeBei(KurvenKontext& k, double T, double p) {
    double sX = 0, sY = 0;
    int fehler = 0;
    CalcKonnode(k, T, p, sX, sY, fehler);
}

double KoexistenzTemperatur(KurvenKontext& k, double p) {
    if (Modell.NurVPhase || DruckAbgelehnt(p)) return 0;
    const double T = k.TLV(p, 0);
    return k.Fehler == 0 ? T : 0;
}

double KoexistenzDruck(KurvenKontext& k, double T) {
    if (Modell.NurVPhase || TemperaturAbgelehnt(T)) return 0;
    const double p = k.pLV(T);
    return k.Fehler == 0 ? p : 0;
}

void KonnodeEinfuegen(KurvenKontext& k, double T, double p, double z1) {
    KonnodeBei(k, T, p);
    // Both abscissas are 0 after a refusal.
    if (std::fabs(k.KonnodeX1 + k.KonnodeX2) > 0) {
        k.Anhaengen(k.KonnodeX1, k.KonnodeY1, z1);
        k.Anhaengen(k.KonnodeX2, k.KonnodeY2, z1);
    }
}

Ausgang Konnodenlinie(KurvenKontext& k) {
    const int art = k.Anfrage.KurvenArt;
    double sX = 0, sY = 0, z1 = 0;
    int fehler = 0;
    bool bedient = false;
    if (art == 1 || art == 2) {
        bedient = CalcKonnode(k, k.ParT, k.ParP, sX, sY, fehler);
        z1 = art == 1 ? k.ParT : k.ParP;
    } else if (art == 3) {
        bedient = CalcKonnode(k, k.TKoexIsochore, k.pKoexIsochore, sX, sY, fehler);
        z1 = k.pKoexIsochore;
    }
    // Without an evaluation of its own the line would repeat stale ends.
    if (!bedient || fehler != 0) {
        k.Erg.Status = KurveKonnodeAbgelehnt;
        return Ausgang::Ende;
    }
    const double x1 = k.KonnodeX1, y1 = k.KonnodeY1;
    for (int i = 0; i <= 50; ++i) k.Anhaengen(x1 + i * sX, y1 + i * sY, z1);
    k.Kopf(art == 1 ? ZusatzTemperatur : ZusatzDruck);
    k.Erg.AlleAusserhalb = false;
    return Ausgang::Endmarke;
}

}  // namespace qirv
