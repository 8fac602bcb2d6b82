/*
 * Turns the property core's calls, with their long lists of output arguments, into filled structs
 * and a success flag, and settles which phase a curve follows. A caller gets the phases from
 * PhasenBei and the side of its step from SeiteBeiTemperatur or SeiteBeiDruck; NimmtFluessigkeit
 * combines the two.
 */
#include "curves/engine/zustandsfunktionen.h"

#include <string>

#include "core/eos.h"
#include "core/kalorik.h"
#include "core/state.h"
#include "core/waermekapazitaet.h"

namespace qirv {

double Wert(const Zustandsfunktionen& f, Funktion was, double T) {
    switch (was) {
        case Funktion::A:
            return f.a;
        case Funktion::U:
            return f.u;
        case Funktion::H:
            return f.h;
        case Funktion::S:
            return f.s;
        case Funktion::G:
            // From the state's own h and s.
            return f.h - T * f.s;
        case Funktion::Cp:
            return f.cp;
        case Funktion::Cv:
            return f.cv;
        case Funktion::EH:
            return f.eH;
        case Funktion::EU:
            return f.eU;
        case Funktion::TuS:
            return Bezug.Tu * f.s;
    }
    return 0;
}

std::pair<double, double> ExergieAchsen(int code, const Zustandsfunktionen& f) {
    switch (code) {
        case 21:
        case 22:
            return {f.h, f.eH};
        case 23:
        case 109:
            return {Bezug.Tu * f.s, f.eH};
        default:
            return {f.s, f.h};
    }
}

bool ThermoFunktionen(double T, double p, double v, int zeile, Zustandsfunktionen& f) {
    int fehler = 0;
    // The core writes straight into f, with no copy in between, so f counts only after a true
    // result.
    CalcThermoFunktionen(T, p, v, zeile, f.h, f.u, f.s, f.g, f.a, f.cp, f.cv, f.cpId, f.eH, f.eU, f.w, fehler);
    return fehler == 0;
}

bool KoexistenzFunktionen(double T, Zustandsfunktionen& L, Zustandsfunktionen& V) {
    int fehler = 0;
    // The arguments go in pairs, liquid before vapour; cpId and w are not passed and keep their
    // values.
    CalcKoexistenzFunktionen(T, L.h, V.h, L.u, V.u, L.s, V.s, L.g, V.g, L.a, V.a, L.eH, V.eH, L.eU, V.eU, L.cp,
                             V.cp, L.cv, V.cv, fehler);
    return fehler == 0;
}

bool IdealgasCpDa(double T) {
    int fehler = 0;
    // The call stands left of && so that fehler is read only after it has been set.
    return cpIdealgas(T, Modell.cpIdGTyp, fehler) > 0 && fehler == 0;
}

bool PhasenBei(double T, double p, Phasenzustand& z) {
    int gebiet = 0, n = 0;
    bool fehler = false;
    double rhoV = 0, rhoL = 0, Q = 0, Ao = 0, Au = 0;
    std::string text;
    // Works on a copy, so a failed call leaves the caller's z untouched.
    Phasenzustand neu = z;
    CalcEOS_Tp(T, p, gebiet, neu.L, neu.V, rhoV, rhoL, neu.vV, neu.vL, n, Q, Ao, Au, text, fehler);
    if (fehler) return false;
    neu.Wurzeln = n;
    z = neu;
    return true;
}

Seite SeiteBeiTemperatur(double T, double TLV) {
    // The negation treats a NaN T(LV) like a missing one.
    if (!(TLV > 0) || T == TLV) return Seite::Unbekannt;
    return T < TLV ? Seite::Fluessig : Seite::Dampf;
}

Seite SeiteBeiDruck(double p, double pLV) {
    if (!(pLV > 0) || p == pLV) return Seite::Unbekannt;
    // Reversed against temperature: the higher pressure is the liquid side.
    return p > pLV ? Seite::Fluessig : Seite::Dampf;
}

bool NimmtFluessigkeit(const Phasenzustand& z, Seite seite) {
    // With both phases and three roots, a step at 299 K against T(LV) = 300 K takes the liquid,
    // one at 301 K the vapour.
    if (z.L && z.V && z.Wurzeln == 3 && seite != Seite::Unbekannt) return seite == Seite::Fluessig;
    return z.L;
}

}  // namespace qirv
