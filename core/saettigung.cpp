#include "core/saettigung.h"

#include <algorithm>
#include <cmath>
#include <limits>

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
    bool Geometrisch;  // pressures span decades: their middle is the geometric mean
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
template <class Loese, class Residuum, class Kritisch>
double SekantenSuche(double x, Klammer k, const SuchGrenzen& g, Loese loese, Residuum residuum, Kritisch amKritischen,
                     double& MaxwellQuotient, int& Fehler) {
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

        double p = 0;
        if (Modell.pLVTyp > 0) p = pLV_Gleichung(T, Modell.pLVTyp, false, Fehler);
        if (p < 1e-6) p = chk::exp(chk::log(pc) * T / Tc);

        // The saturation pressure lies in the bracket (0, pc): below Tc it is
        // below pc, and saturation pressures below 1e-10 kPa (far below Tc) are
        // reached by the bracket's geometric middle.
        const float pcf = chk::to_float(pc);
        constexpr SuchGrenzen grenzen{300, std::numeric_limits<int>::max(), 1e-5, 1e-6, 1e-5, 1e-11,
                                      std::numeric_limits<double>::infinity(), 1e-10};
        return SekantenSuche(
            p, Klammer{0, pc, true, true}, grenzen, [&](double x, int& n) { SolveCubicEOS(T, x, n, Fehler); },
            [&](double x) { return MaxwellResiduum(T, x, AOben, AUnten, Fehler); },
            [&](double x) { return static_cast<float>(x) == pcf; }, MaxwellQuotient, Fehler);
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

        // Below pc the saturation temperature lies below Tc. Close to Tc the
        // three-root range of an isobar is narrower than the 1 % steps of the
        // secant, which without the bracket jump to and fro across it until the
        // iterations run out.
        constexpr SuchGrenzen grenzen{200, 200, 1e-9, 0, 5e-5, 1e-7, 0.01, 1e-12};
        return SekantenSuche(
            T, Klammer{0, Tc, false, false}, grenzen,
            [&](double x, int& n) {
                CalcEOSParameter(x);
                SolveCubicEOS(x, p, n, Fehler);
            },
            [&](double x) { return MaxwellResiduum(x, p, AOben, AUnten, Fehler); },
            [&](double x) { return std::fabs(x - Tc) < 0.0001; }, MaxwellQuotient, Fehler);
    } catch (const CalcFault&) {
        Fehler = Wahr;
        return 0;
    }
}

}  // namespace qirv
