/*
 * Evaluates the vapour-pressure equations of the current substance in both directions, with their
 * slope, and derives coefficients from critical and boiling data. FormVon sorts an equation number
 * into a form, the public functions switch on that form, and small helpers fetch the matching
 * coefficients from the shared AktStoff. Where a form cannot be solved directly, a Newton
 * iteration with a bounded number of steps does it. InitDampfdruckParameter fills the blocks that
 * equations 6, 7 and 8 read, so it has to run before those equations can use its correlations.
 */
#include "core/dampfdruck.h"

#include <cmath>
#include <string>

#include "core/bereich.h"
#include "core/calcfault.h"
#include "core/state.h"
#include "platform/services.h"

namespace qirv {
namespace {

constexpr double Ln10 = 2.30258509299405;  // the factor with which 10^x is evaluated

double exp10(double x) { return chk::exp(x * Ln10); }

// log10 p = A - B / (t + C), t in degrees Celsius (codes 1, 2, 8).
double pAntoine(const KorrBlock<3>& P, double T) {
    return exp10(P.K[1] - chk::div(P.K[2], T - 273.15 + P.K[3]));
}

// pAntoine solved for T; the 273.15 turns the Celsius result back into kelvins.
double TAntoine(const KorrBlock<3>& P, double p) {
    return chk::div(P.K[2], P.K[1] - chk::log10(p)) - P.K[3] + 273.15;
}

// Extended Frost-Kalkwarf, implicit in p:
// log10 p = A + B/(T + C) + D log10 T + E p / T^F + G T + H T^I.
// The database form (code 3) stores C shifted by 273.15 and F lowered by 2.
struct FrostKalkwarf {
    double A, B, C, D, E, F, G, H, I;

    static FrostKalkwarf Aus(const KorrBlock<9>& P, bool datenbankForm) {
        FrostKalkwarf f{P.K[1], P.K[2], P.K[3], P.K[4], P.K[5], P.K[6], P.K[7], P.K[8], P.K[9]};
        if (datenbankForm) {
            f.C -= 273.15;
            f.F += 2;
        }
        return f;
    }
    // Everything but the terms in p.
    double Basis(double T) const {
        return A + chk::div(B, T + C) + D * chk::log10(T) + G * T + H * chk::pow(T, I);
    }
    double f(double T, double p) const { return Basis(T) + chk::div(E * p, chk::pow(T, F)) - chk::log10(p); }
    // Partial derivative of f with respect to T at fixed p, as the Newton step in TFrostKalkwarf
    // needs it. It must follow each change to Basis or f.
    double dfdT(double T, double p) const {
        return -chk::div(B, (T + C) * (T + C)) + chk::div(D, T * Ln10) - chk::div(F * E * p, chk::pow(T, F + 1)) + G +
               I * H * chk::pow(T, I - 1);
    }
};

// Frost-Kalkwarf equation GlNr (3 database, 6 and 7 correlated).
FrostKalkwarf FrostKalkwarfGl(int GlNr) {
    const Stoff& s = AktStoff;
    // Only equation 3 is stored in the shifted database form. Numbers other than 3 and 6 get
    // ParKFR, so callers select the form with FormVon first.
    return FrostKalkwarf::Aus(GlNr == 3 ? s.ParFRO : GlNr == 6 ? s.ParKFW : s.ParKFR, GlNr == 3);
}

// Newton in p. False when the iteration fails.
bool pFrostKalkwarf(const FrostKalkwarf& fk, double T, double& p) {
    double basis = fk.Basis(T);
    // Without the term in p the equation is explicit and needs no iteration. The same value serves
    // below as the start of the Newton search.
    if (std::fabs(fk.E) < 1e-35) {
        p = exp10(basis);
        return true;
    }
    const double TF = chk::pow(T, fk.F);
    p = exp10(basis);
    for (int n = 0;; ++n) {
        // Tested before log10(p) is taken: a step can throw p to zero or below, where the
        // logarithm does not exist.
        if (p < 1e-120 || n >= DampfdruckMaxSchritte) return false;
        double f = basis + chk::div(fk.E * p, TF) - chk::log10(p);
        double fs = chk::div(fk.E, TF) - chk::div(1.0, p * Ln10);
        // The slope vanishes where E / T^F equals 1 / (p ln 10); the step -f / fs has no usable
        // value there.
        if (std::fabs(fs) < 1e-50) return false;
        double dp = -f / fs;
        p = chk::fin(p + dp);
        // The step is already applied when its relative size is tested. A move of 0.005 to p = 100
        // is 5e-5 and ends the search.
        if (std::fabs(chk::div(dp, p)) < 1e-4) return true;
    }
}

// Newton in T; 0 when it fails.
double TFrostKalkwarf(const FrostKalkwarf& fk, double p) {
    // The start value keeps only A and B / (T + C) of the equation and solves them for T; the
    // iteration then brings in the other terms.
    double T = chk::div(fk.B, chk::log10(p) - fk.A) - fk.C;
    for (int n = 0; n < DampfdruckMaxSchritte; ++n) {
        double fs = fk.dfdT(T, p);
        if (std::fabs(fs) < 1e-35) return 0;
        double dT = -chk::div(fk.f(T, p), fs);
        T = chk::fin(T + dT);
        if (std::fabs(chk::div(dT, T)) < 1e-4) return T;
    }
    return 0;
}

// Wagner: ln(p / W10) = (W9 / T) S(tau), tau = 1 - T / W9,
// S = W1 tau + W2 tau^1.5 + W3 tau^W4 + W5 tau^W6 + W7 tau^W8.
double WagnerS(const KorrBlock<10>& W, double tau) {
    const auto& w = W.K;
    return w[1] * tau + w[2] * chk::pow(tau, 1.5) + w[3] * chk::pow(tau, w[4]) + w[5] * chk::pow(tau, w[6]) +
           w[7] * chk::pow(tau, w[8]);
}

// Derivative of S with respect to tau, not to T. Callers add the inner derivative themselves, and
// both functions must change together.
double WagnerSStrich(const KorrBlock<10>& W, double tau) {
    const auto& w = W.K;
    return w[1] + 1.5 * w[2] * chk::pow(tau, 0.5) + w[3] * w[4] * chk::pow(tau, w[4] - 1.0) +
           w[5] * w[6] * chk::pow(tau, w[6] - 1.0) + w[7] * w[8] * chk::pow(tau, w[8] - 1.0);
}

// The August constants from Tc, pc and Tb: ln p = A + B / T.
struct August {
    double A, B;
};
August AugustAusKritDaten() {
    const Stoff& s = AktStoff;
    // Puts the line ln p = A + B / T through the points (Tb, NormDruck) and (Tc, pc). With Tc =
    // 600, Tb = 400 and ln(pc / NormDruck) = 3, B is 240000 * 3 / -200 = -3600, and A becomes ln
    // pc + 6.
    double B = chk::div(s.Tkrit * s.Tsiede * chk::log(s.pkrit / NormDruck), s.Tsiede - s.Tkrit);
    return {chk::log(s.pkrit) - chk::div(B, s.Tkrit), B};
}

double TWagner(const KorrBlock<10>& W, double p) {
    const Stoff& s = AktStoff;
    const double W9 = W.K[9], W10 = W.K[10];
    double T = 0;
    if (s.Tsiede > 1e-4) {
        try {
            August a = AugustAusKritDaten();
            T = chk::div(a.B, chk::log(p) - a.A);
        } catch (const CalcFault&) {
            T = 0;  // no usable start from the August form
        }
    }
    // Replaces a missing estimate and one at or above W9, where tau would not be positive. A Tkrit
    // of 500 gives a start at 400.
    if (T >= W9 || T < 1e-4) T = 0.8 * s.Tkrit;
    const double lnp = chk::log(chk::div(p, W10));
    for (int n = 0; n < DampfdruckMaxSchritte; ++n) {
        double tau = 1 - chk::div(T, W9);
        // The powers of tau have fractional exponents and need a positive base, so a step that
        // reaches W9 ends the search as a failure.
        if (tau < 1e-6) return 0;
        double S = WagnerS(W, tau);
        double f = chk::div(W9, T) * S - lnp;
        // d/dT of (W9 / T) S(tau). Since dtau/dT is -1 / W9, the factor W9 cancels in the first
        // term.
        double fs = -chk::div(WagnerSStrich(W, tau), T) - chk::div(W9, T * T) * S;
        if (std::fabs(fs) < 1e-35) return 0;
        double dT = -f / fs;
        T = chk::fin(T + dT);
        if (std::fabs(chk::div(dT, T)) < 1e-4) return T;
    }
    return 0;
}

// The form of vapour-pressure equation GlNr.
enum class GlForm { Keine, Antoine, FrostKalkwarf, Wagner, August };
GlForm FormVon(int GlNr) {
    switch (GlNr) {
        case 1:
        case 2:
        case 8:
            return GlForm::Antoine;
        case 3:
        case 6:
        case 7:
            return GlForm::FrostKalkwarf;
        case 4:
            return GlForm::Wagner;
        case 5:
            return GlForm::August;
        default:
            return GlForm::Keine;
    }
}

const KorrBlock<3>& AntoineBlock(int GlNr) {
    const Stoff& s = AktStoff;
    return GlNr == 1 ? s.ParALP : GlNr == 2 ? s.ParAHP : s.ParTHO;
}

// How far T lies outside the validity range of equation GlNr: the Antoine
// forms always use their limits, Frost-Kalkwarf and Wagner only when both are
// set, August has the normal boiling point as lower limit, the rest none.
int16_t Ueberschreitung(int GlNr, double T) {
    const Stoff& s = AktStoff;
    auto mitGrenzen = [T](int16_t Tmin, int16_t Tmax) -> int16_t {
        // An unset limit gives distance 0, and thus no warning.
        return Tmin >= 1 && Tmax >= 1 ? Bereichsabstand(T, Tmin, Tmax) : 0;
    };
    switch (GlNr) {
        case 1:
        case 2:
            return Bereichsabstand(T, AntoineBlock(GlNr).Tmin, AntoineBlock(GlNr).Tmax);
        case 3:
            return mitGrenzen(s.ParFRO.Tmin, s.ParFRO.Tmax);
        case 4:
            return mitGrenzen(s.ParWAG.Tmin, s.ParWAG.Tmax);
        case 5:
            // Negative below the boiling point, for example -23 at 350 K with Tb = 373 K; the
            // callers compare the absolute value.
            return T < s.Tsiede ? chk::cint(T - s.Tsiede) : 0;
        // Equation 8 also ends here and reports 0 at every temperature.
        default:
            return 0;
    }
}

void DampfdruckWarnung(const std::string& zeile) {
    platform::MsgBox(zeile + "\n(vgl. unter Daten/Parameter Dampfdruckgleichung)", platform::vbExclamation,
                     "Warnung zur Dampfdruckgleichung");
}

}  // namespace

// Computes p by the form of the equation, then checks the range and last the size of the result.
// The warning is therefore independent of whether the pressure is accepted, but the early failure
// returns skip it.
double pLV_Gleichung(double T, int GlNr, bool Warnen, int& Fehler) {
    Fehler = 0;
    if (T < 1e-6) {
        Fehler = -1;
        return 0;
    }
    const Stoff& s = AktStoff;
    double p = 0;
    switch (FormVon(GlNr)) {
        case GlForm::Antoine:
            p = pAntoine(AntoineBlock(GlNr), T);
            break;
        case GlForm::FrostKalkwarf:
            if (!pFrostKalkwarf(FrostKalkwarfGl(GlNr), T, p)) {
                Fehler = -1;
                return 0;
            }
            break;
        case GlForm::Wagner: {
            const auto& W = s.ParWAG;
            double tau = 1 - chk::div(T, W.K[9]);
            if (tau < 1e-6) {
                Fehler = -1;
                return 0;
            }
            double x = WagnerS(W, tau);
            // Bounds S before it is scaled by W9 / T in the exponential. At T = W9 / 2, an S of 50
            // would mean an exponent of 100.
            if (std::fabs(chk::to_float(x)) > 50) {
                Fehler = -1;
                return 0;
            }
            p = W.K[10] * chk::exp(x * chk::div(W.K[9], T));
            break;
        }
        case GlForm::August:
            p = chk::exp(s.ParAUG.A + chk::div(s.ParAUG.B, T));
            break;
        case GlForm::Keine:
            p = 0;
    }
    const int16_t dT = Ueberschreitung(GlNr, T);
    if (std::abs(dT) > 10 && Warnen) DampfdruckWarnung(" " + BereichsWarnzeile(dT));
    // Also turns the 0 of an unknown equation number into an error.
    if (p < 1e-35) Fehler = -1;
    return Fehler ? 0 : p;
}

double TLV_Gleichung(double p, int GlNr, bool Warnen) {
    const Stoff& s = AktStoff;
    // Above the critical pressure there is no saturation temperature to look for.
    if (p > s.pkrit) return 0;
    double T = 0;
    switch (FormVon(GlNr)) {
        case GlForm::Antoine:
            T = TAntoine(AntoineBlock(GlNr), p);
            break;
        case GlForm::FrostKalkwarf:
            T = TFrostKalkwarf(FrostKalkwarfGl(GlNr), p);
            break;
        case GlForm::Wagner:
            T = TWagner(s.ParWAG, p);
            break;
        case GlForm::August: {
            August a = AugustAusKritDaten();
            T = chk::div(a.B, chk::log(p) - a.A);
            break;
        }
        case GlForm::Keine:
            T = 0;
    }
    // 0 is the failure value of both Newton searches. Leaving here keeps a failed search from
    // raising a range warning for T = 0.
    if (T == 0) return 0;
    const int16_t dT = Ueberschreitung(GlNr, T);
    if (std::abs(dT) > 5 && Warnen) DampfdruckWarnung(BereichsWarnzeile(dT));
    return T < 1e-6 ? 0 : T;
}

// Each branch holds the closed form of -T^2 d ln p / dT, which equals d ln p / d(1/T). Changing an
// equation therefore means changing its branch here as well.
float dlnpLV_d1T(double T, int GlNr, int& Fehler) {
    Fehler = 0;
    const Stoff& s = AktStoff;
    try {
        double r = 0;
        switch (FormVon(GlNr)) {
            case GlForm::Antoine: {
                const KorrBlock<3>& P = AntoineBlock(GlNr);
                double n = T - 273.15 + P.K[3];
                r = -chk::div(T * T * Ln10 * P.K[2], n * n);
                break;
            }
            case GlForm::FrostKalkwarf: {
                const FrostKalkwarf fk = FrostKalkwarfGl(GlNr);
                // The equation is implicit in p, so its slope needs the pressure itself. Warnen is
                // false so that asking for a slope opens no message box.
                double p = pLV_Gleichung(T, GlNr, false, Fehler);
                // A failed pressure would give a slope that looks valid.
                if (Fehler) return 0;
                double K = Ln10 * (-chk::div(fk.B, (T + fk.C) * (T + fk.C)) + fk.G + fk.I * fk.H * chk::pow(T, fk.I - 1));
                double TF = chk::pow(T, fk.F);
                // Implicit differentiation of the equation, with numerator and denominator
                // multiplied by T^F. The denominator collects the terms that carry d ln p / dT on
                // both sides.
                r = -T * chk::div(TF * (K * T + fk.D) - fk.F * fk.E * Ln10 * p, TF - fk.E * Ln10 * p);
                break;
            }
            case GlForm::Wagner: {
                double tau = 1 - chk::div(T, s.ParWAG.K[9]);
                if (tau < 1e-6) {
                    Fehler = -1;
                    return 0;
                }
                // With x = 1/T, ln p is W9 x S plus a constant and dtau/dx is T^2 / W9; the
                // product rule gives these two terms.
                r = T * WagnerSStrich(s.ParWAG, tau) + s.ParWAG.K[9] * WagnerS(s.ParWAG, tau);
                break;
            }
            case GlForm::August:
                r = AugustAusKritDaten().B;
                break;
            case GlForm::Keine:
                r = 0;
        }
        return chk::to_float(r);
    } catch (const CalcFault&) {
        Fehler = -1;
        return 0;
    }
}

std::optional<KorrBlock<3>> ThompsonAntoine(float Tc, float pc, float Tb) {
    // Written as a negated comparison so that NaN is refused too.
    if (!(Tc >= 1e-6 && Tb >= 1e-6)) return std::nullopt;
    const double p0 = NormDruck;
    const double tc = Tc, ptc = pc, tb = Tb;
    // C depends on the boiling point alone: Tb = 400 gives 18 - 76 + 273.15 = 215.15. B then
    // follows from the difference of the equation at Tc and Tb, and A from the critical point.
    const double C = 18 - 0.19 * tb + 273.15;
    const double B = -chk::log10(ptc / p0) / (chk::div(1, C + tc - 273.15) - chk::div(1, C + tb - 273.15));
    const double A = chk::log10(ptc) + chk::div(B, C + tc - 273.15);
    KorrBlock<3> P;
    P.K[1] = chk::to_float(A);
    P.K[2] = chk::to_float(B);
    P.K[3] = chk::to_float(C);
    return P;
}

std::optional<KorrBlock<9>> KorrelierterFrostKalkwarf(int Typ, float Tc, float pc, float Tb) {
    if (!(Tc >= 1e-6 && Tb >= 1e-6) || (Typ != 6 && Typ != 7)) return std::nullopt;
    const double p0 = NormDruck;
    const double tc = Tc, ptc = pc, tb = Tb;
    const double k = Typ == 6 ? 0.183218 : 0.185652;
    const double F = Typ == 6 ? 2.0 : 2.5;
    // Scales E so that the term E p / T^F equals k at the critical point; k * X is then its change
    // from there to the boiling point.
    const double E = k * chk::div(chk::pow(tc, F), ptc);
    const double X = chk::div(p0 / ptc, chk::pow(tb / tc, F)) - 1;
    const double Y = chk::log10(p0 / ptc) - 2.67 * chk::log10(tb / tc) - k * X;
    const double Z = tc / tb - 1 + 1.8 * chk::log10(tb / tc);
    // Subtracting the equation at Tc from that at Tb, with D tied to B as 2.67 + 1.8 B / Tc,
    // leaves Y = B Z / Tc. B must come first because D and A build on it.
    const double B = chk::div(tc * Y, Z);
    const double D = 2.67 + 1.8 * B / tc;
    const double A = chk::log10(ptc) - B / tc - D * chk::log10(tc) - E * chk::div(ptc, chk::pow(tc, F));
    // Index 0 is a filler, as the coefficients count from 1. C and F are stored unshifted, which
    // matches how FrostKalkwarfGl reads equations 6 and 7.
    const double werte[10] = {0, A, B, 0, D, E, F, 0, 0, 0};
    KorrBlock<9> P;
    for (int i = 1; i <= 9; ++i) P.K[i] = chk::to_float(werte[i]);
    return P;
}

void InitDampfdruckParameter(int Typ, float Tc, float pc, float Tb) {
    Stoff& s = AktStoff;
    if (Typ == 8) {
        // Only K is assigned, because the new block carries no limits of its own and would
        // overwrite the stored ones.
        if (const auto P = ThompsonAntoine(Tc, pc, Tb)) s.ParTHO.K = P->K;
    } else if (const auto P = KorrelierterFrostKalkwarf(Typ, Tc, pc, Tb)) {
        (Typ == 6 ? s.ParKFW : s.ParKFR).K = P->K;
    }
}

}  // namespace qirv
