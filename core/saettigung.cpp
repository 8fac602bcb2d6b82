#include "core/saettigung.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "core/calcfault.h"
#include "core/dampfdruck.h"
#include "core/eos.h"
#include "core/residual.h"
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

inline void Tausche(double& a, double& b) {
    if (a > b) std::swap(a, b);
}

// A single root marks the side of the three-root range: -1 liquid-like, else the root.
double Marke(double v) { return v < Eos.vkritCalc ? -1.0 : v; }

// Bracket of the saturation value x (pressure or temperature) in the secant
// searches. The liquid side - a single liquid-like root or a negative
// equal-area quotient - lies above the saturation pressure but below the
// saturation temperature; FluessigOben says which.
struct Klammer {
    double Unten, Oben;
    bool FluessigOben;
    bool Geometrisch;  // pressures span decades: their middle is the geometric mean
    // x lies on the liquid side or not: narrow the bracket to it. A point
    // outside it (a start beyond Tc) tells nothing new and must not turn it over.
    void Seite(double x, bool fluessig) {
        if (!Innen(x)) return;
        if (fluessig == FluessigOben)
            Oben = std::min(Oben, x);
        else
            Unten = std::max(Unten, x);
    }
    // A step of length |d| away from that side.
    double Weg(bool fluessig, double d) const { return fluessig == FluessigOben ? -std::fabs(d) : std::fabs(d); }
    bool Innen(double x) const { return x > Unten && x < Oben; }
    double Mitte() const {
        if (!Geometrisch) return 0.5 * (Unten + Oben);
        return Unten > 0 ? std::sqrt(Unten * Oben) : 0.1 * Oben;
    }
};

// Limits of the secant search on the equal-area quotient, which differ between
// the pressure and the temperature search.
struct SuchGrenzen {
    int MaxSchritte;          // a further step ends with the flag and the current x
    int MaxEinWurzelFolge;    // one-root steps in a row that end the same way
    double MinSchritt;        // a smaller step is replaced by 1 % of x
    double MarkenSchwelle;    // the single root changed sides: product of marks below this
    double QGenau;            // converged below this quotient
    double MinQDifferenz;     // a secant step only when the quotient changed by more
    double MaxRelSchritt;     // the secant step is cut to this fraction of x
    double MinRelSchritt;     // a smaller relative step has stalled
};

// Secant search on the equal-area quotient for the saturation value x inside
// the bracket k, from the start x. `loese(x, n)` solves the cubic at x (n roots),
// `residuum(x)` gives the quotient of its three roots, `amKritischen(x)` tells
// whether x is the critical value for the search's purpose. The critical value
// is the answer only when the whole bracket has closed in on it: a step that
// merely lands there (from the flat ends of the quotient) is replaced by the
// bracket's middle and the search goes on.
// A step that leaves the bracket (a secant step from the flat ends of the
// quotient, or one into negative values) is replaced by the middle as well;
// without that the search can cycle between the one-root and three-root ranges.
// `amKritischenPunkt` tells the caller that the search ended there.
template <class Loese, class Residuum, class Kritisch>
double SekantenSuche(double x, Klammer k, const SuchGrenzen& g, Loese loese, Residuum residuum, Kritisch amKritischen,
                     double& MaxwellQuotient, int& Fehler, bool& amKritischenPunkt) {
    amKritischenPunkt = false;
    const auto klammerKritisch = [&] { return amKritischen(k.Unten) && amKritischen(k.Oben); };
    double dx = 0, xAlt = 0, QAlt = 0, markeAlt = 0;
    int einWurzelFolge = 0, dreiWurzelSchritte = 0;
    for (int schritt = 1;; ++schritt) {
        if (schritt > g.MaxSchritte) {
            Fehler = Wahr;
            return x;
        }
        int n = 0;
        loese(x, n);
        if (Eos.vLoesung[0] <= Eos.EOS_B) {
            Fehler = Wahr;
            return 0;
        }
        if (n != 3) {
            // x lies outside the three-root range.
            if (++einWurzelFolge > g.MaxEinWurzelFolge) {
                Fehler = Wahr;
                return x;
            }
            const double marke = Marke(Eos.vLoesung[0]);
            if (einWurzelFolge == 1) {
                dx *= 0.1;
                if (std::fabs(dx) < g.MinSchritt) dx = 0.01 * x;
            } else if (markeAlt * marke < g.MarkenSchwelle) {
                dx *= 0.1;
            }
            markeAlt = marke;
            dx = k.Weg(marke < 0, dx);
            k.Seite(x, marke < 0);
        } else {
            einWurzelFolge = 0;
            const double Q = residuum(x);
            MaxwellQuotient = Q;
            if (Q != 0) k.Seite(x, Q < 0);
            if (++dreiWurzelSchritte == 1) {
                if (std::fabs(dx) < g.MinSchritt) dx = 0.01 * x;
                if (Q != 0) dx = k.Weg(Q < 0, dx);
            } else {
                if (std::fabs(Q) < g.QGenau) return x;
                if (std::fabs(Q - QAlt) > g.MinQDifferenz) {
                    dx = chk::fin(-(x - xAlt) * Q / (Q - QAlt));
                    if (std::fabs(dx) > g.MaxRelSchritt * x) dx = std::copysign(g.MaxRelSchritt * x, dx);
                } else {
                    dx = 0.01 * x;
                    if (k.FluessigOben ? Q < QAlt : Q > QAlt) dx = -dx;
                }
                if (std::fabs(chk::div(dx, x)) < g.MinRelSchritt) {
                    // Close to the critical point the quotient changes by more
                    // than its tolerance within the last digits of x: x has
                    // converged although |Q| stays above QGenau. Closer still
                    // both areas are rounding noise and so is |Q|, and the
                    // secant stalls at one end of the bracket; the sign still
                    // tells the sides, so the bracket is halved until it has
                    // closed on the last digits of x.
                    if (std::fabs(Q) < QStillstand || k.Oben - k.Unten <= 10 * g.MinRelSchritt * x) return x;
                    dx = k.Mitte() - x;
                }
            }
            xAlt = x;
            QAlt = Q;
        }
        double xNeu = chk::fin(x + dx);
        if (!k.Innen(xNeu) || (amKritischen(xNeu) && !klammerKritisch())) xNeu = k.Mitte();
        dx = xNeu - x;
        x = xNeu;
        if (amKritischen(x) && klammerKritisch()) {
            // The last roots solved need not be three: the saturated volumes
            // there are those of the critical point.
            if (n != 3) KritischeVolumina();
            amKritischenPunkt = true;
            return x;
        }
    }
}

// The critical data are the end of both searches: without finite positive
// values there is no saturation state (and no shortcut at Tc or pc).
bool KritischeDatenBrauchbar() {
    const double Tc = AktStoff.Tkrit, pc = AktStoff.pkrit;
    return std::isfinite(Tc) && std::isfinite(pc) && Tc > 0 && pc > 0;
}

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
        T = Tc;
        double QAlt = p;
        for (int durchgang = 1; durchgang <= 60; ++durchgang) {
            // The first temperature tried is Tc. A step to 0 K or below is not
            // taken (a tenth of it is tried next); T is kept as it was, since
            // T - dT + dT need not give T back when dT dwarfs Tc.
            const double TNeu = durchgang == 1 ? Tc : T - dT;
            if (TNeu <= 0) {
                dT *= 0.1;
                continue;
            }
            T = TNeu;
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
                // Turned back past one-root states it may have left the range below Tc.
                if (T > Tc) return false;
                Fehler = T < 1e-6 ? Wahr : 0;
                return true;
            }
        }
    } catch (const CalcFault&) {
    }
    return false;
}


// ---------------------------------------------------------------------------
// Newton on the equal-fugacity condition. The equal-area quotient is a poor
// measure of the distance from the saturation state: far below Tc the liquid
// loop's area is large, and |Q| < 1e-5 leaves the pressure some 1e-4 off. The
// difference of the Gibbs energies of the two phases, dG = G(L) - G(V) =
// I(vL, vV) - p (vV - vL) with I the integral of p(v) between the volumes, is
// the sum of the two areas; eps = dG / (p (vV - vL)) is, to first order, the
// relative distance of p from the saturation pressure at T. Both searches step
// on it and stop when it is below 1e-12. The secant searches above take over
// where a step leaves the three-root range (close to Tc, where that range is
// narrower than the start's error), and their result is finished the same way.

constexpr double EpsGenau = 1e-12;     // converged
constexpr double EpsRauschen = 1e-10;  // converged too once eps stops shrinking (close to Tc)
constexpr int MaxNewtonSchritte = 40;

// The cubic at one temperature, without the shared state.
struct KubikParameter {
    double A, B, C, D, RT;
};

KubikParameter AktuelleParameter(double T) { return {Eos.EOS_A, Eos.EOS_B, Eos.EOS_C, Eos.EOS_D, R * T}; }

// Roots of the cubic at p as SolveCubicEOS forms it, to the last digits: 3 with
// v ascending, 1 with the single root in v[0] and v[2], 0 when Newton fails.
// vStart (0: none) is a guess of the largest root; it is taken only where the
// cubic rises and is convex, from where Newton converges to that root.
int WurzelnGenau(const KubikParameter& k, double p, double vStart, double v[3]) {
    const double u = k.RT / p + k.B;
    const double a2 = k.C + k.D - u;
    const double a1 = k.C * k.D + k.A / p - (k.C + k.D) * u;
    const double a0 = -k.A * k.B / p - k.C * k.D * u;
    const auto f = [&](double x) { return ((x + a2) * x + a1) * x + a0; };
    const auto f1 = [&](double x) { return (3.0 * x + 2.0 * a2) * x + a1; };

    // R T / p + B lies right of the largest root (the cubic is A R T / p^2 > 0 there).
    double x = vStart > 0 && f1(vStart) > 0 && 3.0 * vStart + a2 > 0 ? vStart : u;
    for (int schritt = 0;; ++schritt) {
        const double s = f1(x);
        if (schritt == 100 || s == 0) return 0;
        const double dx = f(x) / s;
        x -= dx;
        if (!std::isfinite(x)) return 0;
        // Quadratic convergence: after a step this small the root is exact
        // (unless it nearly coincides with the middle one, at Tc).
        if (std::fabs(dx) <= 1e-8 * std::fabs(x)) break;
    }
    // The other two from the deflated quadratic (as SolveCubicEOS does it).
    double e, q;
    if (std::fabs(x) * x * x > std::fabs(a0)) {
        q = -a0 / x;
        e = (q - a1) / x;
    } else {
        e = x + a2;
        q = e * x + a1;
    }
    const double h = -e / 2.0, disc = h * h - q;
    if (!(disc >= 0)) {
        v[0] = v[2] = x;
        return 1;
    }
    const double w = std::sqrt(disc);
    const double gross = h >= 0 ? h + w : h - w;  // the quadratic's root without cancellation
    v[0] = x;
    v[1] = gross;
    v[2] = gross != 0 ? q / gross : 0;
    Tausche(v[0], v[1]);
    Tausche(v[1], v[2]);
    Tausche(v[0], v[1]);
    // The smallest root came from the deflation: one Newton step on the cubic.
    const double s = f1(v[0]);
    if (s != 0) v[0] -= f(v[0]) / s;
    return 3;
}

// Integral of p(v) between lo < hi; with its temperature derivative at fixed
// volumes when d is given (the entropy difference of the two phases).
double IntegralPV(const KubikParameter& k, double lo, double hi, const ParameterAbleitungen* d = nullptr,
                  double* dIdT = nullptr) {
    const double ln = std::log((hi - k.B) / (lo - k.B));
    double J, dJ = 0;
    if (k.C == k.D) {
        const double z = 1.0 / (hi + k.C) - 1.0 / (lo + k.C);
        J = k.A * z;
        if (d) {
            const double z1 = 1.0 / ((lo + k.C) * (lo + k.C)) - 1.0 / ((hi + k.C) * (hi + k.C));
            dJ = d->dA * z + k.A * 0.5 * (d->dC + d->dD) * z1;
        }
    } else {
        const double n = 1.0 / (k.C - k.D);
        const double L = std::log((hi + k.C) * (lo + k.D) / ((lo + k.C) * (hi + k.D)));
        J = k.A * n * L;
        if (d) {
            const double LC = 1.0 / (hi + k.C) - 1.0 / (lo + k.C), LD = 1.0 / (lo + k.D) - 1.0 / (hi + k.D);
            dJ = d->dA * n * L + k.A * n * ((LC - n * L) * d->dC + (LD + n * L) * d->dD);
        }
    }
    if (d) *dIdT = R * ln + k.RT * d->dB * (1.0 / (lo - k.B) - 1.0 / (hi - k.B)) + dJ;
    return k.RT * ln + J;
}

// The state of the Newton searches at one (T, p): three roots above the
// co-volume, the upper and lower area (their sum is dG) and eps.
struct Dreiphasenbild {
    double v[3];
    double AOben, AUnten, eps;
};

// The areas are needed only where the search ends: a first step from a start
// takes eps from the whole integral (half the logarithms).
bool Flaechen(const KubikParameter& k, double p, Dreiphasenbild& z) {
    const double* v = z.v;
    z.AOben = IntegralPV(k, v[1], v[2]) - p * (v[2] - v[1]);
    z.AUnten = IntegralPV(k, v[0], v[1]) - p * (v[1] - v[0]);
    z.eps = (z.AOben + z.AUnten) / (p * (v[2] - v[0]));
    return std::isfinite(z.eps) && std::isfinite(z.AOben - z.AUnten) && z.AOben != z.AUnten;
}

bool Gleichgewichtsdistanz(const KubikParameter& k, double p, double vStart, bool mitFlaechen, Dreiphasenbild& z) {
    double* v = z.v;
    if (WurzelnGenau(k, p, vStart, v) != 3 || !(v[0] > k.B)) return false;
    if (mitFlaechen) return Flaechen(k, p, z);
    z.eps = (IntegralPV(k, v[0], v[2]) - p * (v[2] - v[0])) / (p * (v[2] - v[0]));
    return std::isfinite(z.eps);
}

bool Konvergiert(double eps, double epsAlt) {
    const double a = std::fabs(eps);
    return a <= EpsGenau || (a <= EpsRauschen && a >= 0.5 * std::fabs(epsAlt));
}

// exp(eps) for a Newton step: a short series where eps is small (its error
// is far below what the next step corrects).
double ExpSchritt(double eps) {
    if (std::fabs(eps) < 1e-4) return 1.0 + eps * (1.0 + 0.5 * eps);
    return std::exp(std::clamp(eps, -2.0, 2.0));
}

// First temperature derivatives of A..D at T (EOS_A..EOS_D at T set): the
// power and Soave forms directly, the Lempe-Ji forms through the residual
// routines (which also form the second derivatives).
ParameterAbleitungen ErsteAbleitungen(double T) {
    ParameterAbleitungen d;
    if (Modell.EOSTyp == 7 || Modell.EOSTyp == 8) {
        CalcParameterAbleitungen(T, d);
        return d;
    }
    const auto& P = Eos.EOSPar;
    if (Eos.AlphaTyp == 2) {
        const double Tc = AktStoff.Tkrit, m = P[0][1];
        d.dA = -P[0][0] * (1.0 + m * (1.0 - std::sqrt(T / Tc))) * m / std::sqrt(T * Tc);
    } else {
        d.dA = P[0][1] * Eos.EOS_A / T;
    }
    d.dB = P[1][1] * Eos.EOS_B / T;
    d.dC = P[2][1] * Eos.EOS_C / T;
    d.dD = P[3][1] * Eos.EOS_D / T;
    return d;
}

// The vapour volume at low pressure: R T / p plus the second virial coefficient.
double VirialVolumen(const KubikParameter& k, double p) { return k.RT / p + k.B - k.A / k.RT; }

// Saturation pressure at the temperature of k, from p inside (0, pc): Newton
// on ln p, p -> p exp(eps). True with p and its state in z when converged;
// false when a step leaves the three-root range or the bracket of the signs.
bool DruckNewton(const KubikParameter& k, double pc, double& p, Dreiphasenbild& z) {
    double unten = 0, oben = pc, vStart = VirialVolumen(k, p), epsAlt = 1;
    for (int schritt = 0; schritt < MaxNewtonSchritte; ++schritt) {
        if (!(p > unten && p < oben) || !Gleichgewichtsdistanz(k, p, vStart, schritt > 0, z)) return false;
        const double eps = z.eps;
        if (Konvergiert(eps, epsAlt)) return schritt > 0 || Flaechen(k, p, z);
        epsAlt = eps;
        (eps > 0 ? unten : oben) = p;
        const double pNeu = p * ExpSchritt(eps);
        vStart = z.v[2] * (p / pNeu);  // the vapour volume goes as 1/p
        p = pNeu;
    }
    return false;
}

// Saturation temperature at p, from T inside (0, Tc): Newton in 1/T on
// dG / (R T), which at low pressure is nearly linear in 1/T (ln p(LV) is).
// d(dG)/dT at p is the temperature derivative of the integral at fixed volumes.
bool TemperaturNewton(double p, double Tc, double& T, Dreiphasenbild& z) {
    double unten = 0, oben = Tc, vStart = 0, epsAlt = 1;
    for (int schritt = 0; schritt < MaxNewtonSchritte; ++schritt) {
        if (!(T > unten && T < oben)) return false;
        CalcEOSParameter(T);
        const KubikParameter k = AktuelleParameter(T);
        if (schritt == 0) vStart = VirialVolumen(k, p);
        if (!Gleichgewichtsdistanz(k, p, vStart, schritt > 0, z)) return false;
        const double eps = z.eps;
        if (Konvergiert(eps, epsAlt)) return schritt > 0 || Flaechen(k, p, z);
        epsAlt = eps;
        (eps > 0 ? oben : unten) = T;  // p below p(LV) at T: T lies above T(LV)
        const ParameterAbleitungen d = ErsteAbleitungen(T);
        double dIdT = 0;
        IntegralPV(k, z.v[0], z.v[2], &d, &dIdT);
        const double dG = eps * p * (z.v[2] - z.v[0]);
        const double g = dG / k.RT, g1 = (dG - T * dIdT) / R;  // dG/(R T) and its derivative in 1/T
        const double TNeu = 1.0 / (1.0 / T - g / g1);
        if (!std::isfinite(TNeu)) return false;
        vStart = z.v[2] * (TNeu / T);  // the vapour volume goes as T
        T = TNeu;
    }
    return false;
}

// A fault inside a Newton search (a parameter overflowing on its way) ends
// only that search: the secant search behind it decides.
template <class F>
bool Versuche(F&& suche) {
    try {
        return suche();
    } catch (const CalcFault&) {
        return false;
    }
}

// The saturated volumes and the quotient of the converged state, as the
// secant searches leave them; x is returned.
double Ergebnis(const Dreiphasenbild& z, double x, double& MaxwellQuotient, double& AOben, double& AUnten) {
    for (int i = 0; i < 3; ++i) Eos.vLoesung[i] = z.v[i];
    AOben = z.AOben;
    AUnten = z.AUnten;
    MaxwellQuotient = (z.AOben + z.AUnten) / (z.AOben - z.AUnten);
    return x;
}

// ---------------------------------------------------------------------------
// Start values from the model's own saturation curve. With v = B v', p = (R T /
// B) pi, a cubic whose C and D are fixed multiples c, d of B has the reduced
// form pi = 1/(v' - 1) - theta / ((v' + c)(v' + d)), theta = A / (B R T): its
// saturation pressure pi(theta) is one curve for the whole family (van der
// Waals and Berthelot, Redlich-Kwong and SRK, Peng-Robinson), whatever Tc, pc,
// omega and alpha. Far below Tc, ln pi ~ -k theta - ln x with x = theta_c /
// theta in (0, 1]; the rest Y(x) is smooth and is kept as a Chebyshev series,
// computed once from the reduced equal-area condition. It puts the start of
// the Newton searches within about 1e-7 of the solution.

constexpr int NCheb = 24;
constexpr double XMin = 0.02;  // below: extrapolated along the slope there (theta 50 theta_c)

struct Hilfskurve {
    double c, d;    // C/B, D/B
    double thetaC;  // theta at the critical point
    double lnEta;   // ln pi at the critical point
    double k;       // -d ln pi / d theta far below Tc
    std::array<double, NCheb> a{}, a1{};  // Y(x) and Y'(x)

    // ln pi and d ln pi / d theta at theta.
    double LnPi(double theta, double* ableitung = nullptr) const {
        const double x = thetaC / theta;
        const double xs = std::max(x, XMin);
        const double t = (2.0 * xs - XMin - 1.0) / (1.0 - XMin);
        double y, y1 = 0;
        if (ableitung || x < XMin) {
            Clenshaw2(t, y, y1);
            if (x < XMin) y += y1 * (x - XMin);
            if (ableitung) *ableitung = (1.0 - x * y1) / theta - k;
        } else {
            y = Clenshaw(a, t);
        }
        return lnEta + y - k * theta - std::log(x);
    }

    static double Clenshaw(const std::array<double, NCheb>& c, double t) {
        double b1 = 0, b2 = 0;
        for (int j = NCheb - 1; j >= 1; --j) {
            const double b = 2.0 * t * b1 - b2 + c[j];
            b2 = b1;
            b1 = b;
        }
        return t * b1 - b2 + 0.5 * c[0];
    }
    // Both series in one pass.
    void Clenshaw2(double t, double& y, double& y1) const {
        double b1 = 0, b2 = 0, d1 = 0, d2 = 0;
        for (int j = NCheb - 1; j >= 1; --j) {
            const double b = 2.0 * t * b1 - b2 + a[j];
            const double d = 2.0 * t * d1 - d2 + a1[j];
            b2 = b1;
            b1 = b;
            d2 = d1;
            d1 = d;
        }
        y = t * b1 - b2 + 0.5 * a[0];
        y1 = t * d1 - d2 + 0.5 * a1[0];
    }
};

// ln pi of the reduced family at theta by bisection on the sign of dG (a
// single root tells the side by the critical volume vcRed).
double ReduzierterSaettigungsdruck(const KubikParameter& k, double lnSchaetzung, double lnEta, double vcRed) {
    double unten = lnSchaetzung - 5, oben = std::min(lnSchaetzung + 5, lnEta);
    double v[3];
    while (oben - unten > 1e-14 * std::max(1.0, std::fabs(unten))) {
        const double m = 0.5 * (unten + oben);
        const double p = std::exp(m);
        const int n = WurzelnGenau(k, p, 0, v);
        bool zuHoch;
        if (n == 3 && v[0] > k.B)
            zuHoch = IntegralPV(k, v[0], v[2]) - p * (v[2] - v[0]) < 0;  // the liquid is stable
        else
            zuHoch = n == 0 || v[0] < vcRed;
        (zuHoch ? oben : unten) = m;
    }
    return 0.5 * (unten + oben);
}

// omegaA, omegaB: A and B of the family at the critical point in units of
// R^2 Tc^2 / pc and R Tc / pc.
Hilfskurve BaueHilfskurve(double c, double d, double omegaA, double omegaB) {
    Hilfskurve h;
    h.c = c;
    h.d = d;
    h.thetaC = omegaA / omegaB;
    h.lnEta = std::log(omegaB);
    h.k = c == d ? 1.0 / (1.0 + c) : std::log((1.0 + d) / (1.0 + c)) / (d - c);
    const double vcRed = (1.0 - omegaB * (c + d - 1.0)) / 3.0 / omegaB;  // zc / omegaB
    const double pi = std::acos(-1.0);
    std::array<double, NCheb> y{};
    for (int j = 0; j < NCheb; ++j) {
        const double t = std::cos(pi * (j + 0.5) / NCheb);
        const double x = 0.5 * (1.0 + XMin) + 0.5 * (1.0 - XMin) * t;
        const double theta = h.thetaC / x;
        const KubikParameter k{theta, 1.0, c, d, 1.0};
        // Far below Tc, ln pi lies within a unit of ln theta - k theta.
        const double lnPi = ReduzierterSaettigungsdruck(k, std::log(theta) - h.k * theta, h.lnEta, vcRed);
        y[j] = lnPi - h.lnEta + h.k * theta + std::log(x);
    }
    for (int i = 0; i < NCheb; ++i) {
        double s = 0;
        for (int j = 0; j < NCheb; ++j) s += y[j] * std::cos(pi * i * (j + 0.5) / NCheb);
        h.a[i] = 2.0 * s / NCheb;
    }
    // The derivative series, in x.
    std::array<double, NCheb + 1> b{};
    for (int i = NCheb - 1; i >= 1; --i) b[i - 1] = b[i + 1] + 2.0 * i * h.a[i];
    for (int i = 0; i < NCheb; ++i) h.a1[i] = b[i] * 2.0 / (1.0 - XMin);
    return h;
}

// The curve of the current model's family, or none (Lempe-Ji, hand input,
// co-volume or C, D depending on T).
const Hilfskurve* HilfskurveDesModells() {
    const auto& K = EOSKonstanten();
    const auto& P = Eos.EOSPar;
    if (P[1][1] != 0 || P[2][1] != 0 || P[3][1] != 0 || !(P[1][0] > 0)) return nullptr;
    const double c = P[2][0] / P[1][0], d = P[3][0] / P[1][0];
    const auto passt = [&](const Hilfskurve& h) { return std::fabs(c - h.c) < 1e-12 && std::fabs(d - h.d) < 1e-12; };
    switch (Modell.EOSTyp) {
        case 2:
        case 3: {
            static const Hilfskurve vdW = BaueHilfskurve(0, 0, 27.0 / 64.0, 1.0 / 8.0);
            return passt(vdW) ? &vdW : nullptr;
        }
        case 4:
        case 5: {
            static const Hilfskurve rk = BaueHilfskurve(0, 1, K.OmegaA_RK, K.OmegaB_RK);
            return passt(rk) ? &rk : nullptr;
        }
        case 6: {
            static const Hilfskurve pr = BaueHilfskurve(1 - std::sqrt(2.0), 1 + std::sqrt(2.0), K.OmegaA_PR, K.OmegaB_PR);
            return passt(pr) ? &pr : nullptr;
        }
        default:
            return nullptr;
    }
}

// Start pressure at T (EOS_A..EOS_D at T set): 0 without a curve.
double StartDruck(const Hilfskurve* h, double T) {
    if (!h) return 0;
    const KubikParameter k = AktuelleParameter(T);
    const double theta = k.A / (k.B * k.RT);
    if (!(theta > h->thetaC)) return 0;
    const double p = std::exp(h->LnPi(theta)) * k.RT / k.B;
    return std::isfinite(p) ? p : 0;
}

// Start temperature at p: Newton in 1/T on ln(p B / (R T)) = ln pi(theta(T))
// from T0. 0 without a curve or when it leaves (0, Tc).
double StartTemperatur(const Hilfskurve* h, double p, double T0, double Tc) {
    if (!h) return 0;
    double T = T0;
    for (int schritt = 0; schritt < 30; ++schritt) {
        if (!(T > 0 && T < Tc)) return 0;
        CalcEOSParameter(T);
        const ParameterAbleitungen d = ErsteAbleitungen(T);
        const KubikParameter k = AktuelleParameter(T);
        const double theta = k.A / (k.B * k.RT);
        double dLnPi = 0;
        const double phi = std::log(p * k.B / k.RT) - h->LnPi(theta, &dLnPi);
        // d phi / d(1/T), with d theta / d(1/T) = theta (T - T^2 A'/A)
        const double dphi = T - dLnPi * theta * (T - T * T * d.dA / k.A);
        const double TNeu = 1.0 / (1.0 / T - phi / dphi);
        if (!std::isfinite(TNeu)) return 0;
        // Quadratic convergence: the next step would be below the curve's accuracy.
        if (std::fabs(TNeu - T) <= 1e-5 * T) return TNeu < Tc ? TNeu : 0;
        T = TNeu;
    }
    return 0;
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
    if (!KritischeDatenBrauchbar()) {
        Fehler = Wahr;
        return 0;
    }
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
        const KubikParameter k = AktuelleParameter(T);
        Dreiphasenbild z;
        const auto ergebnis = [&](double p) { return Ergebnis(z, p, MaxwellQuotient, AOben, AUnten); };

        // Newton from the model's own saturation curve.
        double p = 0;
        if (Versuche([&] {
                p = StartDruck(HilfskurveDesModells(), T);
                return p > 0 && DruckNewton(k, pc, p, z);
            }))
            return ergebnis(p);

        // The secant search from the vapour-pressure equation or pc^(T/Tc).
        p = 0;
        if (Modell.pLVTyp > 0) p = pLV_Gleichung(T, Modell.pLVTyp, false, Fehler);
        if (p < 1e-6) p = chk::exp(chk::log(pc) * T / Tc);

        // The saturation pressure lies in the bracket (0, pc): below Tc it is
        // below pc, and saturation pressures below 1e-10 kPa (far below Tc) are
        // reached by the bracket's geometric middle.
        const float pcf = chk::to_float(pc);
        constexpr SuchGrenzen grenzen{300, std::numeric_limits<int>::max(), 1e-5, 1e-6, 1e-5, 1e-11,
                                      std::numeric_limits<double>::infinity(), 1e-10};
        bool kritisch = false;
        const double pSuche = SekantenSuche(
            p, Klammer{0, pc, true, true}, grenzen, [&](double x, int& n) { SolveCubicEOS(T, x, n, Fehler); },
            [&](double x) { return MaxwellResiduum(T, x, AOben, AUnten, Fehler); },
            [&](double x) { return static_cast<float>(x) == pcf; }, MaxwellQuotient, Fehler, kritisch);
        // Its result finished on the equal-fugacity condition (close to Tc the
        // Newton step can still leave the narrow three-root range: then it stays).
        double pGenau = pSuche;
        if (Fehler == 0 && !kritisch && pSuche > 0 && Versuche([&] { return DruckNewton(k, pc, pGenau, z); }))
            return ergebnis(pGenau);
        return pSuche;
    } catch (const CalcFault&) {
        Fehler = Wahr;
        return 0;
    }
}

double TLV_CEOS(double p, double& MaxwellQuotient, double& AOben, double& AUnten, double TStart, int& Fehler) {
    if (!KritischeDatenBrauchbar()) {
        Fehler = Wahr;
        return 0;
    }
    const double Tc = AktStoff.Tkrit;
    const double pc = AktStoff.pkrit;
    if (p == pc) {
        KritischeVolumina();
        return Tc;
    }
    MaxwellQuotient = 0;
    // Without a liquid (ideal gas, vapour-only models) there is no saturation
    // temperature; the search would still return its last trial.
    if (p > pc || Modell.EOSTyp == -1 || Modell.NurVPhase) {
        Fehler = Wahr;
        return 0;
    }
    Fehler = 0;
    try {
        Dreiphasenbild z;
        const auto ergebnis = [&](double T) { return Ergebnis(z, T, MaxwellQuotient, AOben, AUnten); };

        // Newton from the model's own saturation curve, inverted from the
        // generalized estimate.
        double T = 0;
        if (Versuche([&] {
                T = StartTemperatur(HilfskurveDesModells(), p, std::min(GeneralisierteTLV(p), 0.999 * Tc), Tc);
                return T > 0 && TemperaturNewton(p, Tc, T, z);
            }))
            return ergebnis(T);

        // The classic searches, their result finished on the equal-fugacity
        // condition where the Newton step stays in the three-root range.
        const auto genau = [&](double TSuche) {
            double TGenau = TSuche;
            if (Fehler == 0 && TSuche > 0 && TSuche < Tc &&
                Versuche([&] { return TemperaturNewton(p, Tc, TGenau, z); }))
                return ergebnis(TGenau);
            return TSuche;
        };
        if (chk::div(p, pc) < 0.02) {
            if (TLVAbwaerts(p, MaxwellQuotient, AOben, AUnten, Fehler, T)) return genau(T);
            // The step (pc - p)/100 is in kelvin whatever the substance: for a
            // small Tc against pc (helium, hydrogen) it overshoots the whole
            // range into states without a root above B, for a large one the 60
            // passes do not reach the saturation temperature. Then the secant
            // search below takes over.
            Fehler = 0;
            T = GeneralisierteTLV(p);
        } else {
            T = TStart != 0 ? TStart : chk::div(Tc * chk::log(p), chk::log(pc));
            // With pc of a few kPa, p near 1 kPa puts that start near or below
            // 0 K; with pc below 1 kPa a pressure just below pc puts it above Tc.
            if (!(T > 0.05 * Tc && T < Tc)) T = GeneralisierteTLV(p);
        }

        // Below pc the saturation temperature lies below Tc. Close to Tc the
        // three-root range of an isobar is narrower than the 1 % steps of the
        // secant, which without the bracket jump to and fro across it until the
        // iterations run out.
        constexpr SuchGrenzen grenzen{200, 200, 1e-9, 0, 5e-5, 1e-7, 0.01, 1e-12};
        bool kritisch = false;
        const double TSuche = SekantenSuche(
            T, Klammer{0, Tc, false, false}, grenzen,
            [&](double x, int& n) {
                CalcEOSParameter(x);
                SolveCubicEOS(x, p, n, Fehler);
            },
            [&](double x) { return MaxwellResiduum(x, p, AOben, AUnten, Fehler); },
            [&](double x) { return std::fabs(x - Tc) < 0.0001; }, MaxwellQuotient, Fehler, kritisch);
        // At the critical point within 0.0001 K the saturation temperature is Tc at most.
        if (kritisch) return std::min(TSuche, Tc);
        return genau(TSuche);
    } catch (const CalcFault&) {
        Fehler = Wahr;
        return 0;
    }
}

}  // namespace qirv
