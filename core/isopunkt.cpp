/*
 * Finds the temperature or pressure at which one phase's molar enthalpy or entropy takes a given
 * value. LoeseIsoPunkt gives IsoNewton a function of the single unknown; each call runs Probiere,
 * which solves the equation of state at (T, p) and evaluates the caloric functions with the volume
 * found. A trial also reports whether the phase existed, which decides at the end whether a found
 * solution stands.
 */
#include "core/isopunkt.h"

#include <string>

#include "core/calcfault.h"
#include "core/eos.h"
#include "core/kalorik.h"

namespace qirv {
namespace {

struct Probe {
    // Empty when no state could be computed, as opposed to 0, which stands for a missing phase.
    std::optional<double> Wert;
    bool Phase = false;  // the phase exists at the trial
};

Probe Probiere(IsoGroesse groesse, int Phase, double T, double p) {
    int gebiet = 0, n = 0;
    bool L = false, V = false, fehler = false;
    double rhoV = 0, rhoL = 0, vV = 0, vL = 0, Q = 0, Ao = 0, Au = 0;
    std::string text;
    try {
        CalcEOS_Tp(T, p, gebiet, L, V, rhoV, rhoL, vV, vL, n, Q, Ao, Au, text, fehler);
        if (fehler) return {};
        const bool dampf = Phase != 0;
        if (!(dampf ? V : L)) return {0.0, false};
        double h = 0, u = 0, s = 0, g = 0, a = 0, cp = 0, cv = 0, cpId = 0, eH = 0, eU = 0, w = 0;
        int fehlerKalorik = 0;
        // Any nonzero Phase counts as vapour, but the row must be exactly 0 or 1, because
        // CalcThermoFunktionen rejects others.
        CalcThermoFunktionen(T, p, dampf ? vV : vL, dampf ? 1 : 0, h, u, s, g, a, cp, cv, cpId, eH, eU, w,
                             fehlerKalorik);
        if (fehlerKalorik != 0) return {};
        return {groesse == IsoGroesse::Enthalpie ? h : s, true};
    } catch (const CalcFault&) {
        // A trial the core cannot compute has no state.
        return {};
    }
}

}  // namespace

std::optional<double> IsoGroesseBei(IsoGroesse groesse, int Phase, double T, double p) {
    return Probiere(groesse, Phase, T, p).Wert;
}

IsoSuche LoeseIsoPunkt(IsoGesucht gesucht, IsoGroesse groesse, double Wert, int Phase, double T, double p) {
    const bool temperatur = gesucht == IsoGesucht::Temperatur;
    // Whether the phase existed at the two trials of the pass that ended the search.
    bool phaseVorher = true, phaseZuletzt = true;
    IsoSuche s = IsoNewton(temperatur ? T : p, temperatur ? IsoErsterSchrittTemperatur : IsoErsterSchrittDruck,
                           Wert, [&](double X) {
                               const Probe probe =
                                   temperatur ? Probiere(groesse, Phase, X, p) : Probiere(groesse, Phase, T, X);
                               // The older flag is saved before it is overwritten: a last pass
                               // with the phase present, then absent, leaves true and false, and a
                               // found solution becomes Phasengrenze.
                               phaseVorher = phaseZuletzt;
                               phaseZuletzt = probe.Phase;
                               return probe.Wert;
                           });
    if (s.Gefunden() && !(phaseVorher && phaseZuletzt)) s.Ausgang = IsoAusgang::Phasengrenze;
    return s;
}

}  // namespace qirv
