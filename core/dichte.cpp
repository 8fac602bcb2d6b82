/*
 * Computes liquid and solid densities of the current substance from its coefficient records, and
 * estimates liquid densities from critical and reference data. A liquid record is first classified
 * by RhoLGlLesart and then evaluated in the matching form. The record functions read the shared
 * AktStoff, while the two estimates work on their arguments alone. Range warnings leave the
 * computed density unchanged.
 */
#include "core/dichte.h"

#include <cmath>
#include <string>

#include "core/bereich.h"
#include "core/calcfault.h"
#include "core/numtext.h"
#include "core/state.h"
#include "platform/services.h"

namespace qirv {
namespace {

bool GrenzenGesetzt(const KorrBlockTk<7>& g) { return g.Tmin >= 1 && g.Tmax >= 1; }

// The range warning of a density equation: only with both limits set, from
// more than 5 K outside. hinweis is the second line of the message.
void DichteWarnung(const KorrBlockTk<7>& g, double t, bool Warnen, const std::string& hinweis, const char* titel) {
    if (!GrenzenGesetzt(g)) return;
    int16_t dT = Bereichsabstand(t, g.Tmin, g.Tmax);
    if (std::abs(dT) > 5 && Warnen)
        platform::MsgBox(" " + BereichsWarnzeile(dT) + "\n" + hinweis, platform::vbExclamation, titel);
}

}  // namespace

RhoLLesart RhoLGlLesart(const KorrBlockTk<7>& g) {
    const auto& P = g.Par;
    // Must precede the polynomial test, which such a record would pass as well. With Tmin 0, Par1
    // = 800 and Par3 = 293 it is a single point; with Par3 = 0 it is a polynomial.
    if (g.Tmin == 0 && P[1] > 1e-6 && P[3] > 1e-6) return RhoLLesart::Einzelpunkt;
    if (std::fabs(P[1]) > 1e-6) return RhoLLesart::Polynom;
    // Without a positive base or critical temperature the record holds no Rackett equation either.
    if (!(P[3] > 0) || !(g.Tkrit > 0)) return RhoLLesart::Keine;
    return RhoLLesart::Rackett;
}

float rhoL_Datenbank(float T, bool Warnen, int& Fehler) {
    Fehler = 0;
    const KorrBlockTk<7>& g = AktStoff.rhoLGl;
    const auto& P = g.Par;
    const double t = T;
    double rho = 0;
    switch (RhoLGlLesart(g)) {
        // Par1 = 800, Par2 = -1 and Par3 = 293 give 790 at 303 K. This form has no range and
        // returns before the warning.
        case RhoLLesart::Einzelpunkt: return chk::to_float(P[1] + P[2] * (t - P[3]));
        case RhoLLesart::Keine: return 0;
        case RhoLLesart::Polynom:
            rho = P[1] + P[2] * t + P[3] * t * t + P[4] * t * t * t + chk::div(P[5], t + P[6]);
            // The cube-root term applies only below Tkrit, where the base of the power is
            // positive.
            if (std::fabs(P[7]) > 1e-6 && t < g.Tkrit) rho += P[7] * chk::pow(1 - t / g.Tkrit, 1.0 / 3.0);
            if (rho < 1e-10) {
                Fehler = -1;
                return 0;
            }
            break;
        case RhoLLesart::Rackett:
            if (t > g.Tkrit) return 0;
            rho = chk::div(P[2], chk::pow(P[3], 1 + chk::pow(1 - chk::div(t, g.Tkrit), P[4])));
            break;
    }
    DichteWarnung(g, t, Warnen, "(zum Gültigkeitsbereich der Dichtegleichung vgl. Fenster \"Modelle\")",
                  "Warnung zur Dichtegleichung rho(L) = Fu(T)");
    return chk::to_float(rho);
}

float rhoS_Datenbank(float T, bool Warnen, int& Fehler) {
    Fehler = 0;
    const KorrBlockTk<7>& g = AktStoff.rhoSGl;
    const auto& P = g.Par;
    const double t = T;
    double rho = 0;
    if (g.Tmin > 0 && g.Tmax > 0)
        rho = P[1] + P[2] * t + P[3] * t * t + P[4] * t * t * t;
    else if (g.Tmin == 0 && P[1] > 1e-6)
        rho = P[1] + P[2] * (t - P[3]);
    // Effective for the polynomial only: the single point has Tmin 0, so DichteWarnung returns at
    // once.
    DichteWarnung(g, t, Warnen,
                  "(Gültigkeitsbereich: " + Str(static_cast<float>(g.Tmin)) + " ... " + Str(static_cast<float>(g.Tmax)) +
                      " K)",
                  "Warnung zur Dichtegleichung rho(S) = Fu(T)");
    return chk::to_float(rho);
}

float rhoLref_Benson(double pRef, double pc, double rhoc) {
    if (pRef <= 1e-6) return 0;
    // At pRef = pc the logarithm is 0 and the density is 1.981 rhoc; lower pressures raise it.
    return chk::to_float(rhoc * (1.981 + 0.18327 * chk::log(chk::div(pc, pRef))));
}

double rhoL_MathiasCailletet(double T, double Tc, double rhoc, double rhoV, float TRef, float /*pRef*/, float rhoVRef,
                             float rhoLRef) {
    // The sum of both densities runs linearly in T from its reference value at TRef to 2 rhoc at
    // Tc, so the two temperatures must differ. With TRef = 300, Tc = 500, rhoc = 300 and a
    // reference sum of 800, T = 400 gives 400 + 300 = 700, less rhoV.
    double n = static_cast<double>(TRef) - Tc;
    return chk::fin(chk::div((static_cast<double>(rhoLRef) + rhoVRef) * (T - Tc), n) +
                    chk::div(2 * rhoc * (TRef - T), n) - rhoV);
}

}  // namespace qirv
