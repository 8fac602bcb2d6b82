#include "core/saettigung.h"

#include <algorithm>
#include <cmath>

#include "core/calcfault.h"
#include "core/dampfdruck.h"
#include "core/eos.h"
#include "core/state.h"

namespace qirv {

namespace {

// Integral of p(v) of the cubic between lo < hi at the current A..D.
double IsothermenIntegral(double T, double lo, double hi) {
    const double A = Eos.EOS_A, B = Eos.EOS_B, C = Eos.EOS_C, D = Eos.EOS_D;
    const double ideal = R * T * chk::log(chk::div(hi - B, lo - B));
    double J;
    if (C == D)
        J = A * (chk::div(1.0, hi + C) - chk::div(1.0, lo + C));
    else
        J = chk::div(A, C - D) * chk::log(chk::div((hi + C) * (lo + D), (lo + C) * (hi + D)));
    return chk::fin(ideal + J);
}

// At the critical point both saturated volumes are the critical volume.
void KritischeVolumina() {
    if (Eos.rhokritCalc > 0) Eos.vLoesung[0] = Eos.vkritCalc;
    Eos.vLoesung[2] = Eos.vLoesung[0];
}

// Largest equal-area quotient accepted when the pressure search stalls (the
// state counts as on the equilibrium below this quotient, see CalcEOS_Tp).
constexpr double QStillstand = 1e-3;

// A single root marks the side of the three-root range: -1 liquid-like, else the root.
double Marke(double v) { return v < Eos.vkritCalc ? -1.0 : v; }

// Bracket of the saturation value x (pressure or temperature) in the secant
// searches. The liquid side - a single liquid-like root or a negative
// equal-area quotient - lies above the saturation pressure but below the
// saturation temperature; FluessigOben says which.
struct Klammer {
    double Unten, Oben;
    bool FluessigOben;
    // x lies on the liquid side or not: narrow the bracket to it.
    void Seite(double x, bool fluessig) {
        if (fluessig == FluessigOben)
            Oben = std::min(Oben, x);
        else
            Unten = std::max(Unten, x);
    }
    // A step of length |d| away from that side.
    double Weg(bool fluessig, double d) const { return fluessig == FluessigOben ? -std::fabs(d) : std::fabs(d); }
    bool Innen(double x) const { return x > Unten && x < Oben; }
};

// Start of the temperature search where the usual start fails: the
// generalized vapour-pressure estimate log10(p/pc) = 7/3 (1 + omega) (1 - Tc/T).
double GeneralisierteTLV(double p) {
    const double k = 7.0 / 3.0 * std::max(1.0 + AktStoff.Omega, 0.2);
    return chk::div(AktStoff.Tkrit, 1.0 - chk::log10(chk::div(p, AktStoff.pkrit)) / k);
}

// Low-pressure stage of TLV_CEOS: step down from the critical point and turn
// back with a tenth of the step at every change of sign of the quotient.
// False when it ends without a result (root at or below B, a run-time fault,
// or the 60 passes used up).
bool TLVAbwaerts(double p, double& MaxwellQuotient, double& AOben, double& AUnten, int& Fehler, double& T) {
    const double Tc = AktStoff.Tkrit;
    const double pc = AktStoff.pkrit;
    try {
        double dT = (pc - p) / 100.0;
        T = Tc + dT;
        double QAlt = p;
        for (int durchgang = 1; durchgang <= 60; ++durchgang) {
            T -= dT;
            if (T <= 0) {
                T += dT;
                dT *= 0.1;
                continue;
            }
            CalcEOSParameter(T);
            int n = 0;
            SolveCubicEOS(T, p, n, Fehler);
            if (Eos.vLoesung[0] <= Eos.EOS_B) return false;
            if (n != 3) continue;
            const double Q = MaxwellResiduum(T, p, AOben, AUnten, Fehler);
            MaxwellQuotient = Q;
            if (chk::div(QAlt, Q) > 0) {
                QAlt = Q;
                continue;
            }
            QAlt = Q;
            dT = -0.1 * dT;
            if (std::fabs(Q) < 0.0002 || std::fabs(dT) < 0.0005) {
                Fehler = T < 1e-6 ? Wahr : 0;
                return true;
            }
        }
    } catch (const CalcFault&) {
    }
    return false;
}

}  // namespace

double MaxwellResiduum(double T, double p, double& AOben, double& AUnten, int& Fehler) {
    try {
        const double vl = Eos.vLoesung[0], vm = Eos.vLoesung[1], vg = Eos.vLoesung[2];
        const double Ao = chk::fin(IsothermenIntegral(T, vm, vg) - p * (vg - vm));
        AOben = Ao;
        const double Au = chk::fin(IsothermenIntegral(T, vl, vm) - p * (vm - vl));
        AUnten = Au;
        return chk::div(Ao + Au, Ao - Au);
    } catch (const CalcFault&) {
        Fehler = Wahr;
        return 0;
    }
}

double pLV_CEOS(double T, double& MaxwellQuotient, double& AOben, double& AUnten, int& Fehler) {
    const double Tc = AktStoff.Tkrit;
    const double pc = AktStoff.pkrit;
    if (T == Tc) {
        KritischeVolumina();
        return pc;
    }
    try {
        CalcEOSParameter(T);
        if (T > Tc || Modell.EOSTyp == -1 || Modell.NurVPhase) {
            Fehler = Wahr;
            return 0;
        }
        Fehler = 0;
        MaxwellQuotient = 0;

        double p = 0;
        if (Modell.pLVTyp > 0) p = pLV_Gleichung(T, Modell.pLVTyp, false, Fehler);
        if (p < 1e-6) p = chk::exp(chk::log(pc) * T / Tc);

        const float pcf = chk::to_float(pc);
        double dp = 0, pAlt = 0, QAlt = 0, markeAlt = 0;
        int einWurzelFolge = 0, dreiWurzelSchritte = 0;
        // The saturation pressure lies in the bracket (0, pc): below Tc it is below pc,
        // and every step tells on which side of it the current p lies. A step
        // that leaves this bracket (a secant step from the flat ends of the
        // quotient, or one into negative pressures) is replaced by the
        // geometric mean of the bracket; without it the search can cycle
        // between the one-root and three-root ranges, and saturation pressures
        // below 1e-10 kPa (far below Tc) could not be reached.
        Klammer k{0, pc, true};
        for (int schritt = 1;; ++schritt) {
            if (schritt > 300) {
                Fehler = Wahr;
                return p;
            }
            int n = 0;
            SolveCubicEOS(T, p, n, Fehler);
            if (Eos.vLoesung[0] <= Eos.EOS_B) {
                Fehler = Wahr;
                return 0;
            }
            if (n != 3) {
                // p lies outside the three-root range of the isotherm.
                const double marke = Marke(Eos.vLoesung[0]);
                if (++einWurzelFolge == 1) {
                    dp *= 0.1;
                    if (std::fabs(dp) < 1e-5) dp = -0.01 * p;
                } else if (markeAlt * marke < 1e-6) {
                    dp *= 0.1;
                }
                markeAlt = marke;
                dp = k.Weg(marke < 0, dp);
                k.Seite(p, marke < 0);
            } else {
                einWurzelFolge = 0;
                const double Q = MaxwellResiduum(T, p, AOben, AUnten, Fehler);
                MaxwellQuotient = Q;
                if (Q != 0) k.Seite(p, Q < 0);
                if (++dreiWurzelSchritte == 1) {
                    if (std::fabs(dp) < 1e-5) dp = 0.01 * p;
                    if (Q != 0) dp = k.Weg(Q < 0, dp);
                } else {
                    if (std::fabs(Q) < 1e-5) return p;
                    if (std::fabs(Q - QAlt) > 1e-11) {
                        dp = chk::fin(-(p - pAlt) * Q / (Q - QAlt));
                    } else {
                        dp = 0.01 * p;
                        if (Q < QAlt) dp = -dp;
                    }
                    if (std::fabs(chk::div(dp, p)) < 1e-10) {
                        // Close to Tc the quotient changes by more than its
                        // tolerance within the last digits of p: p has converged
                        // although |Q| stays above 1e-5.
                        if (std::fabs(Q) >= QStillstand) Fehler = Wahr;
                        return p;
                    }
                }
                pAlt = p;
                QAlt = Q;
            }
            double pNeu = chk::fin(p + dp);
            if (!k.Innen(pNeu)) pNeu = k.Unten > 0 ? std::sqrt(k.Unten * k.Oben) : 0.1 * k.Oben;
            dp = pNeu - p;
            p = pNeu;
            if (chk::to_float(p) == pcf) return p;
        }
    } catch (const CalcFault&) {
        Fehler = Wahr;
        return 0;
    }
}

double TLV_CEOS(double p, double& MaxwellQuotient, double& AOben, double& AUnten, double TStart, int& Fehler) {
    const double Tc = AktStoff.Tkrit;
    const double pc = AktStoff.pkrit;
    if (p == pc) {
        KritischeVolumina();
        return Tc;
    }
    MaxwellQuotient = 0;
    if (p > pc) {
        Fehler = Wahr;
        return 0;
    }
    Fehler = 0;
    try {
        double T = 0;
        if (chk::div(p, pc) < 0.02) {
            if (TLVAbwaerts(p, MaxwellQuotient, AOben, AUnten, Fehler, T)) return T;
            // The step (pc - p)/100 is in kelvin whatever the substance: for a
            // small Tc against pc (helium, hydrogen) it overshoots the whole
            // range into states without a root above B, for a large one the 60
            // passes do not reach the saturation temperature. Then the secant
            // search below takes over.
            Fehler = 0;
            T = GeneralisierteTLV(p);
        } else {
            T = TStart != 0 ? TStart : chk::div(Tc * chk::log(p), chk::log(pc));
            // With pc of a few kPa, p near 1 kPa puts that start near or below 0 K.
            if (!(T > 0.05 * Tc)) T = GeneralisierteTLV(p);
        }

        // Secant search on the quotient.
        double dT = 0, TAlt = 0, QAlt = 0, markeAlt = 0;
        int einWurzelFolge = 0, dreiWurzelSchritte = 0;
        // Bracket of the saturation temperature, as in pLV_CEOS: below pc it
        // lies below Tc. Close to Tc the three-root range of an isobar is
        // narrower than the 1 % steps of the secant, which otherwise jump to
        // and fro across it until the iterations run out.
        Klammer k{0, Tc, false};
        for (int schritt = 1;; ++schritt) {
            if (schritt > 200) {
                Fehler = Wahr;
                return T;
            }
            CalcEOSParameter(T);
            int n = 0;
            SolveCubicEOS(T, p, n, Fehler);
            if (Eos.vLoesung[0] <= Eos.EOS_B) {
                Fehler = Wahr;
                return 0;
            }
            if (n != 3) {
                if (++einWurzelFolge > 200) {
                    Fehler = Wahr;
                    return T;
                }
                const double marke = Marke(Eos.vLoesung[0]);
                if (einWurzelFolge == 1) {
                    dT *= 0.1;
                    if (std::fabs(dT) < 1e-9) dT = 0.01 * T;
                } else if (markeAlt * marke < 0) {
                    dT *= 0.1;
                }
                markeAlt = marke;
                dT = k.Weg(marke < 0, dT);
                k.Seite(T, marke < 0);
            } else {
                einWurzelFolge = 0;
                const double Q = MaxwellResiduum(T, p, AOben, AUnten, Fehler);
                MaxwellQuotient = Q;
                if (Q != 0) k.Seite(T, Q < 0);
                if (++dreiWurzelSchritte == 1) {
                    if (std::fabs(dT) < 1e-9) dT = 0.01 * T;
                    if (Q != 0) dT = k.Weg(Q < 0, dT);
                } else {
                    if (std::fabs(Q) < 5e-5) return T;
                    if (std::fabs(Q - QAlt) > 1e-7) {
                        dT = chk::fin(-(T - TAlt) * Q / (Q - QAlt));
                        if (std::fabs(dT) > 0.01 * T) dT = std::copysign(0.01 * T, dT);
                    } else {
                        dT = 0.01 * T;
                        if (Q > QAlt) dT = -dT;
                    }
                    if (std::fabs(chk::div(dT, T)) < 1e-12) {
                        if (std::fabs(Q) < QStillstand) return T;  // stalled at Tc, see pLV_CEOS
                        Fehler = Wahr;
                        return 0;
                    }
                }
                TAlt = T;
                QAlt = Q;
            }
            double TNeu = chk::fin(T + dT);
            // Ending at Tc is right only when the saturation temperature is
            // known to lie that close to it.
            const bool amKritischen = std::fabs(TNeu - Tc) < 0.0001;
            if (!k.Innen(TNeu) || (amKritischen && k.Unten < Tc - 0.001)) TNeu = 0.5 * (k.Unten + k.Oben);
            dT = TNeu - T;
            T = TNeu;
            if (std::fabs(T - Tc) < 0.0001) return T;
        }
    } catch (const CalcFault&) {
        Fehler = Wahr;
        return 0;
    }
}

}  // namespace qirv
