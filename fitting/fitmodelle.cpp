#include "fitting/fitmodelle.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <charconv>
#include <initializer_list>
#include <utility>
#include <vector>

#include "core/akima.h"
#include "core/calcfault.h"
#include "core/numtext.h"
#include "fitting/ausgleich.h"
#include "fitting/fitslots.h"

namespace qirv {
namespace {

thread_local long NewtonSchritteFKT = 0;

// Runs `schritt`; when it fails, `ziel` keeps the value it had. The Newton
// iteration of p0_FRO goes on past a step that cannot be computed.
template <class F>
bool Versuche(double& ziel, F schritt) {
    try {
        ziel = schritt();
        return true;
    } catch (const CalcFault&) {
        return false;
    }
}

// The equation of a slot at T with the unscaled parameters p. Arithmetic
// faults travel to the caller; the auxiliary routines report theirs in Fehler
// with the value 0.
double ModellWert(const FitZustand& f, int Modell, double T, const ParVektor& p, bool& Fehler) {
    const double F = LgFaktor(f, Modell);
    const double T2 = T * T, T3 = T2 * T;
    auto hilfs = [&Fehler](FitWert w) {
        if (w.Fehler) Fehler = true;
        return w.Wert;
    };
    double y = 0;
    switch (Modell) {
        case 0:
            y = p[1] + p[2] * T + p[3] * T2 + p[4] * T3 + p[5] * T2 * T2 + p[6] * T2 * T3;
            break;
        case 1:
            y = p[1] + p[2] * T + p[3] * T2 + p[4] * T3 + chk::div(p[5], T) + chk::div(p[6], T2) + p[7] * chk::log(T);
            break;
        case 3:
            y = chk::exp(F * p[1] - F * chk::div(p[2], T) + p[3] * chk::log(T));
            break;
        case 4:
            y = chk::exp(F * p[1] - F * chk::div(p[2], p[3] + T - 273.15));
            break;
        case 5:
        case 6:
            y = hilfs(p0_FRO(f, T, p, f.Tcr_FRO, Modell == 6));
            break;
        case 7:
            y = hilfs(pDIPPR(T, p, F));
            break;
        case 8:
            y = hilfs(p0_WAG(T, p, f.Tcr_WAG, f.pcr_WAG));
            break;
        case 9:
            y = chk::div(p[1], chk::pow(p[2], 1 + chk::pow(1 - chk::div(T, f.Tcr_RHO), p[3])));
            break;
        case 10:
            y = p[1] + p[2] * T + p[3] * T2 + p[4] * T3 + p[5] * chk::pow(1 - chk::div(T, f.Tcr_RHO), 1.0 / 3.0);
            break;
        case 11:
            y = p[1] + p[2] * T + p[3] * T2 + p[4] * T3;
            break;
        case 14: {
            const double Tr = f.Tcr_HLV > 0 ? chk::div(T, f.Tcr_HLV) : 0;
            y = p[1] * chk::exp(-p[2] * Tr) * chk::pow(1 - Tr, p[3]);
            break;
        }
        case 15: {
            const double Tr = f.Tcr_HLV > 0 ? chk::div(T, f.Tcr_HLV) : 0;
            y = p[1] * chk::pow(1 - Tr, chk::fin(p[2] + p[3] * Tr + p[4] * Tr * Tr + p[5] * Tr * Tr * Tr));
            break;
        }
        case 16:
            y = p[1] + p[2] * T + p[3] * T2 + p[4] * T3 + p[5] * T2 * T2;
            break;
        case 17:
            if (T > 0) y = p[1] + p[2] * T + p[3] * T2 + p[4] * T3 + chk::div(p[5], T2);
            break;
        case 18:
            y = hilfs(cpSinh(T, p));
            break;
        case FitModellSpline: {
            const SplineZustand& s = Spline;
            y = AkimaInterpol(s.AkimaModus, T, f.AnzFitPunkte, s.SplineX, s.SplineY, s.AkimaD, s.AkimaC, s.AkimaB,
                              s.AkimaA);
            break;
        }
        default:
            break;
    }
    return chk::fin(y);
}

}  // namespace

long FrostKalkwarfSchritte() { return NewtonSchritteFKT; }

double sinh(double x) {
    if (!(x < 709.78)) return 0;
    const double em = std::exp(-x);
    if (!std::isfinite(em)) return 0;
    return (std::exp(x) - em) / 2;
}

double cosh(double x) {
    if (!(x < 709.78)) return 0;
    const double em = std::exp(-x);
    if (!std::isfinite(em)) return 0;
    return (std::exp(x) + em) / 2;
}

namespace {

// The Frost-Kalkwarf equation at T: ln p / F = A + B/(C + T) + D ln T / F +
// E p / T^2, C shifted by 273.15 K so that C + T = C(b) + t in degrees Celsius.
struct FrostKalkwarfGleichung {
    double A = 0, B = 0, C = 0, D = 0, E = 0, F = 1, T = 0;
};

// Newton steps in p from p0, the root of the equation without its E term (0
// where that has no value), at most 901: the root, nullopt where they find
// none. A step that cannot be computed leaves its variable as it was.
std::optional<double> NewtonInP(const FrostKalkwarfGleichung& q, double p0) {
    const double A = q.A, B = q.B, C = q.C, D = q.D, E = q.E, F = q.F, T = q.T;
    bool Fehler = false;
    double p = p0;

    double g = 0, gs = 0, dp = 0;
    bool konvergiert = false;
    int ohneG = 0;  // steps in a row whose g could not be computed
    for (int n = 1;; ++n) {
        ++NewtonSchritteFKT;
        if (std::fabs(p) < 1e-120) {
            Fehler = true;
            break;
        }
        // ln p has no value for p <= 0: no need to let it throw.
        const bool gNeu = p > 0 && Versuche(g, [&] {
            return chk::fin(A + chk::div(B, C + T) + chk::div(D * chk::log(T), F) + chk::div(E * p, T * T) -
                            chk::div(chk::log(p), F));
        });
        // Steps on a stale g only march on in one direction (p below 0 and
        // falling, as a trial far from the data leaves it): after three of
        // them no root will be found.
        ohneG = gNeu ? 0 : ohneG + 1;
        if (ohneG == 3) {
            Fehler = true;
            break;
        }
        Versuche(gs, [&] { return chk::fin(chk::div(E, T * T) - chk::div(1.0, p * F)); });
        if (std::fabs(gs) < 1e-50) {
            Fehler = true;
            break;
        }
        Versuche(dp, [&] { return chk::div(-g, gs); });
        Versuche(p, [&] { return chk::fin(p + dp); });
        double rel = 1;
        // A step on a stale g proves no root.
        if (Versuche(rel, [&] { return std::fabs(chk::div(dp, p)); }) && rel < 1e-7 && gNeu) {
            konvergiert = true;
            break;
        }
        if (n > 900) break;
    }
    // An iteration that ran out of steps has no root to show.
    if (!konvergiert) Fehler = true;
    if (p < 1e-120) Fehler = true;
    if (Fehler) return std::nullopt;
    return p;
}

// The equation in ln p: with w = ln p - u0, u0 = F A + F B/(C + T) + D ln T
// the root without E, it reads w + c e^w = 0, c = -F E e^u0 / T^2. c is
// carried as L = ln|c|, so that a start without E beyond the 64-bit range
// keeps its root.
struct InLnP {
    double u0 = NAN;     // NaN where it has no value (T <= 0, the pole)
    double L = NAN;      // -inf for E = 0
    double Rundung = 0;  // of L, from the size of its terms
    bool Gilt() const { return std::isfinite(u0) && !std::isnan(L) && L != HUGE_VAL; }
};

InLnP FormInLnP(const FrostKalkwarfGleichung& q) {
    InLnP l;
    if (!(q.T > 0) || q.C + q.T == 0) return l;
    const double lnT = std::log(q.T);
    l.u0 = q.F * q.A + q.F * (q.B / (q.C + q.T)) + q.D * lnT;
    if (q.E == 0) {
        l.L = -HUGE_VAL;
    } else {
        const double lnFE = std::log(q.F * std::fabs(q.E)), lnT2 = 2 * lnT;
        l.L = lnFE - lnT2 + l.u0;
        l.Rundung = 1e-12 * (1 + std::fabs(lnFE) + std::fabs(lnT2) + std::fabs(l.u0));
    }
    return l;
}

// For E > 0 (c < 0) the left side rises up to w = -L, where it is -L - 1:
// beyond L = -1 it stays below 0, the equation has no root. Within the
// rounding of L the steps in p may still meet the double root at L = -1.
bool OhneWurzel(const FrostKalkwarfGleichung& q, const InLnP& l) { return q.E > 0 && l.L > -1 + l.Rundung; }

// A root by Newton steps kept inside the bracket [lo, hi] of a rising
// function (f(lo) <= 0 <= f(hi)): a step that leaves it is a bisection. fs
// gives the value and the slope.
template <class Fs>
double SichereWurzel(double lo, double hi, Fs fs) {
    double w = lo + (hi - lo) / 2;
    for (int n = 0; n < 200 && lo < hi; ++n) {
        ++NewtonSchritteFKT;
        const auto [f, s] = fs(w);
        if (f == 0) return w;
        (f < 0 ? lo : hi) = w;
        const double newton = w - f / s;
        const double neu = s > 0 && lo < newton && newton < hi ? newton : lo + (hi - lo) / 2;
        if (neu == w || !(lo < neu && neu < hi)) break;
        w = neu;
    }
    return w;
}

// The root in ln p, where the steps in p lose it (their first step from the
// start without E cancels where E p / T^2 is large). For E < 0 (c > 0) the
// left side rises from -inf to +inf: one root, in [-ln(1 + c), -c/(1 + c)].
// For E > 0 with a root, the one the steps in p would reach, in [0, 1].
// nullopt where there is none or p lies outside 1e-120 ... the 64-bit range.
std::optional<double> WurzelInLnP(const FrostKalkwarfGleichung& q, const InLnP& l) {
    const double L = l.L;
    double w = 0;
    if (q.E < 0) {
        // ln(1 + c) and c/(1 + c) without forming c.
        const double ln1c = L > 36 ? L + std::exp(-L) : std::log1p(std::exp(L));
        const double anteil = L > 36 ? 1 : -std::expm1(-ln1c);
        // w - ln(-w) + ln c: the sign of w + c e^w, and near a line.
        w = SichereWurzel(-ln1c, -anteil, [L](double v) { return std::pair{v - std::log(-v) + L, 1 - 1 / v}; });
    } else if (q.E > 0) {
        // The bracket's sign change: 1 - e^(L + 1) >= 0. Within the rounding of
        // L beyond -1 only the steps in p could tell, and they found none.
        if (L > -1) return std::nullopt;
        w = SichereWurzel(0, 1, [L](double v) {
            const double ce = std::exp(L + v);
            return std::pair{v - ce, 1 - ce};
        });
    }
    const double p = std::exp(l.u0 + w);
    if (!std::isfinite(p) || p < 1e-120) return std::nullopt;
    return p;
}

}  // namespace

FitWert p0_FRO(const FitZustand& f, double T, const ParVektor& b, double Tcr, bool Thodos) {
    FrostKalkwarfGleichung q;
    q.F = LgFaktor(f, f.FitModell);
    q.T = T;
    q.A = b[1];
    q.B = b[2];
    q.C = b[3] - 273.15;
    if (Thodos) {
        // the ln-form B is ln 10 times the lg-form B
        Versuche(q.D, [&] {
            return chk::fin(q.F == Ln10 ? chk::div(1.80 * q.B, Tcr) + 2.67 : chk::div(1.80 * q.B, Ln10 * Tcr) + 2.67);
        });
        q.E = b[4];
    } else {
        q.D = b[4];
        q.E = b[5];
    }
    const InLnP l = FormInLnP(q);
    // Where the equation has no root the steps would look for one up to their last.
    if (l.Gilt() && OhneWurzel(q, l)) return {0, true};
    const double p0 = std::isfinite(l.u0) ? std::exp(l.u0) : 0;
    if (const std::optional<double> p = NewtonInP(q, std::isfinite(p0) ? p0 : 0)) return {*p, false};
    if (const std::optional<double> p = l.Gilt() ? WurzelInLnP(q, l) : std::nullopt) return {*p, false};
    return {0, true};
}

FitWert p0_WAG(double T, const ParVektor& b, double Tcr, double pcr) {
    if (!(T >= 1e-6 && T <= Tcr)) return {0, true};
    const double X = 1 - chk::div(T, Tcr);
    if (X < 1e-6) return {0, true};
    const double S = chk::fin(b[1] * X + b[2] * std::pow(X, 1.5) + b[3] * X * X * X + b[4] * std::pow(X, 6));
    if (std::fabs(S) > 50) return {0, true};
    const double p = chk::fin(pcr * chk::exp(chk::div(S * Tcr, T)));
    if (p < 1e-35) return {0, true};
    return {p, false};
}

FitWert pDIPPR(double T, const ParVektor& p, double F) {
    // Tested, not thrown, as cpSinh: trials far from the data overflow the
    // exponential at every point.
    constexpr FitWert fehler{0, true};
    if (!(T > 0) || !std::isfinite(p[5])) return fehler;
    const double q = p[2] / T, l = std::log(T), t = std::pow(T, p[5]);
    if (!std::isfinite(q) || !std::isfinite(l) || !std::isfinite(t)) return fehler;
    const double x = F * p[1] + F * q + p[3] * l + F * p[4] * t;
    if (!std::isfinite(x)) return fehler;
    const double y = std::exp(x);
    if (!std::isfinite(y)) return fehler;
    return {y, false};
}

FitWert cpSinh(double T, const ParVektor& b) {
    // The failures are tested, not thrown: a fit's trials meet them at every
    // point once C/T or E/T passes the exponential's range.
    constexpr FitWert fehler{0, true};
    auto endlich = [](double x) { return std::isfinite(x); };
    const double A = b[1], B = b[2], C = b[3], D = b[4], E = b[5];
    if (T == 0) return fehler;
    const double u = C / T, w = E / T, produkt = B * C * D * E;
    if (!endlich(u) || !endlich(w) || !endlich(produkt)) return fehler;
    if (!(std::fabs(produkt) >= 1e-35)) return {A, false};
    const double sh = sinh(u), ch = cosh(w);
    if (sh == 0 || ch == 0) return fehler;
    const double s = u / sh, c = w / ch;
    if (!endlich(s) || !endlich(c) || !endlich(s * s) || !endlich(c * c)) return fehler;
    const double cp = A + B * (s * s) + D * (c * c);
    if (!endlich(cp)) return fehler;
    return {cp, false};
}

namespace {

// The model at x with f.FitPar in full precision; a fault gives 0 with the flag.
FitWert ModellBeiX(const FitZustand& f, double x, int Modell) {
    try {
        bool Fehler = false;
        const double y = ModellWert(f, Modell, x, f.FitPar, Fehler);
        return {y, Fehler};
    } catch (const CalcFault&) {
        return {0, true};
    }
}

}  // namespace

FitWert CalcFitFunktion(const FitZustand& f, double x, int Modell) {
    FitWert w = ModellBeiX(f, x, Modell);
    try {
        w.Wert = chk::to_float(w.Wert);
    } catch (const CalcFault&) {
        w = {0, true};
    }
    return w;
}

std::optional<double> CalcResiduals(const FitZustand& f, int i, const ParVektor& q) { return ResiduumBei(f, i, q).r; }

Residuum ResiduumBei(const FitZustand& f, int i, const ParVektor& q) {
    if (i < 1 || i >= static_cast<int>(f.FitPunkte.size())) return {};
    const XYPunkt& punkt = f.FitPunkte[static_cast<size_t>(i)];
    const double x = punkt.x, y = punkt.y;

    ParVektor p = q;
    for (int k = 1; k <= 7; ++k)
        if (PositionSkaliert(f.FitModell, k)) p[static_cast<size_t>(k)] = f.ParSkala[static_cast<size_t>(k)] * q[static_cast<size_t>(k)];

    // A model value that fails counts as 0.
    Residuum e;
    double yCalc = 0;
    if (f.FitModell != FitModellSpline) {
        try {
            yCalc = ModellWert(f, f.FitModell, x, p, e.ModellFehler);
        } catch (const CalcFault&) {
            yCalc = 0;
            e.ModellFehler = true;
        }
    }
    // Tested, not thrown: a trial leaves many points without a logarithm.
    const double r = f.LogFit ? (yCalc > 0 && y > 0 ? std::log(yCalc) - std::log(y) : NAN) : yCalc - y;
    if (std::isfinite(r)) e.r = r;
    return e;
}

namespace {

// The pole or place without a value that the formula of the slot shows, in
// the range [a, b] of the active points.
std::optional<ModellLuecke> FormelLuecke(const FitZustand& f, int Modell, const ParVektor& p, double a, double b) {
    auto drin = [&](double x) { return a <= x && x <= b; };
    // (1 - T/Tcr)^e at T = Tcr with a negative e: 0 to a negative power.
    auto beiTcr = [&](double Tcr, double e) -> std::optional<ModellLuecke> {
        if (Tcr > 0 && e < 0 && drin(Tcr)) return ModellLuecke{Tcr, false};
        return std::nullopt;
    };
    switch (Modell) {
        case 4:
        case 5:
        case 6:
            if (const double T0 = 273.15 - p[3]; p[2] != 0 && drin(T0)) return ModellLuecke{T0, true};
            break;
        case 9: return beiTcr(f.Tcr_RHO, p[3]);
        case 14: return beiTcr(f.Tcr_HLV, p[3]);
        case 15: return beiTcr(f.Tcr_HLV, p[2] + p[3] + p[4] + p[5]);
        case 17:
            // Its value is 0 for T <= 0 and E/T^2 beyond every bound just above.
            if (p[5] != 0 && a <= 0 && 0 < b) return ModellLuecke{0, true, true};
            break;
        case 18:
            if (a < 0 && 0 < b) return ModellLuecke{0, false, true};
            break;
        default: break;
    }
    return std::nullopt;
}

}  // namespace

std::optional<ModellLuecke> LueckeImBereich(const FitZustand& f, int Modell, const ParVektor& p) {
    std::vector<double> xs;
    for (int i = 1; i <= LetzterFitPunkt(f); ++i)
        if (PunktAktiv(f.FitPunkte[static_cast<size_t>(i)])) xs.push_back(f.FitPunkte[static_cast<size_t>(i)].x);
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    if (xs.size() < 2) return std::nullopt;
    if (std::optional<ModellLuecke> l = FormelLuecke(f, Modell, p, xs.front(), xs.back())) return l;
    // A value the window cannot keep is none: its single value shows "Error".
    auto ohneWert = [&](double x) {
        try {
            bool Fehler = false;
            const double y = ModellWert(f, Modell, x, p, Fehler);
            return Fehler || !Als32(y);
        } catch (const CalcFault&) {
            return true;
        }
    };
    // At each point, and between two points at sixteenths of their distance.
    constexpr int Teile = 16;
    for (size_t i = 0; i < xs.size(); ++i) {
        const int teile = i + 1 < xs.size() ? Teile : 1;
        for (int k = 0; k < teile; ++k) {
            const double x = k == 0 ? xs[i] : xs[i] + (xs[i + 1] - xs[i]) * k / Teile;
            if (ohneWert(x)) return ModellLuecke{x, false};
        }
    }
    return std::nullopt;
}

namespace {

// Wagner's equation has a value at T only below (1 - 1e-6) Tcr (p0_WAG).
bool WagnerHatWert(double T, double Tcr) { return T >= 1e-6 && T <= Tcr && 1 - T / Tcr >= 1e-6; }

// The active points (T + dT, ln p) with p > 0 where the equation with
// Tcr has a value at T + dT; `alle`: nullopt where it has none at one of them.
std::optional<std::vector<std::pair<double, double>>> WagnerPunkte(const FitZustand& f, double dT, double Tcr,
                                                                   bool alle) {
    std::vector<std::pair<double, double>> v;
    for (int i = 1; i <= LetzterFitPunkt(f); ++i) {
        const XYPunkt& q = f.FitPunkte[static_cast<size_t>(i)];
        if (!PunktAktiv(q) || !(q.y > 0)) continue;
        if (WagnerHatWert(q.x + dT, Tcr))
            v.emplace_back(q.x + dT, std::log(static_cast<double>(q.y)));
        else if (alle)
            return std::nullopt;
    }
    return v;
}

// ln p - ln pcr = (a1 X + a2 X^1.5 + a3 X^3 + a4 X^6) / Tr is linear in a:
// the residuals of ln p and of 1 on those four columns give the least sum
// for any ln pcr c as |ry - c r1|^2.
struct LnSummen {
    std::vector<double> ry, r1;
    double Summe(double c) const {
        double s = 0;
        for (size_t i = 0; i < ry.size(); ++i) s += (ry[i] - c * r1[i]) * (ry[i] - c * r1[i]);
        return s;
    }
};

LnSummen WagnerLnSummen(const std::vector<std::pair<double, double>>& punkte, double Tcr) {
    std::vector<std::vector<double>> spalten(4);
    std::vector<double> y, eins(punkte.size(), 1.0);
    for (const auto& [T, lnp] : punkte) {
        const double Tr = T / Tcr, X = 1 - Tr;
        spalten[0].push_back(X / Tr);
        spalten[1].push_back(std::pow(X, 1.5) / Tr);
        spalten[2].push_back(X * X * X / Tr);
        spalten[3].push_back(std::pow(X, 6) / Tr);
        y.push_back(lnp);
    }
    auto rest = [&](const std::vector<double>& b) {
        const Ausgleich l = KleinsteQuadrate(spalten, b);
        std::vector<double> r = b;
        for (size_t j = 0; j < spalten.size(); ++j)
            for (size_t i = 0; i < r.size(); ++i) r[i] -= l.x[j] * spalten[j][i];
        return r;
    };
    return {rest(y), rest(eins)};
}

// A unit's sum below this part of the sum with the typed value decides, over
// at least three points more than the four parameters: over one more, the
// least sum is 0 at some pcr, any pcr.
constexpr double EinheitsAbstand = 100;
constexpr size_t MindestPunkte = 7;
// Another unit whose sum comes within this factor of the lowest leaves the
// unit undecided: over points far below Tc the sums change slowly with pcr,
// and the lowest may lie between two units.
constexpr double Eindeutig = 10;

// The ratios of two usual units of pressure, at least 2 apart: what pcr is
// multiplied by to be in the points' unit.
std::vector<double> Druckverhaeltnisse() {
    std::vector<double> v;
    for (const DruckEinheit& getippt : DruckEinheiten)
        for (const DruckEinheit& gemessen : DruckEinheiten) {
            const double r = getippt.kPa / gemessen.kPa;
            if (std::fabs(std::log(r)) >= std::log(2.0)) v.push_back(r);
        }
    return v;
}

// One way the typed data and the points may differ: pcr times r, the points'
// temperatures plus dT; its least sum over every point, and the typed one.
struct Einheitsweg {
    double r = 1, dT = 0;
    double summe = 0, dort = 0;
};

}  // namespace

std::optional<EinheitsVerdacht> KritischeDatenInAndererEinheit(const FitZustand& f) {
    if (f.FitModell != 8 || !(f.Tcr_WAG > 0) || !(f.pcr_WAG > 0)) return std::nullopt;
    const double c0 = std::log(f.pcr_WAG);
    // As typed, over the points where the equation has a value (those beyond
    // Tcr are told before).
    const std::vector<std::pair<double, double>> getippt = *WagnerPunkte(f, 0, f.Tcr_WAG, false);
    if (getippt.size() < MindestPunkte) return std::nullopt;
    const double summe = WagnerLnSummen(getippt, f.Tcr_WAG).Summe(c0);
    // Every unit of pressure, with the temperatures as typed and as degrees
    // Celsius: points in bar and degrees Celsius beside pcr and Tcr in kPa
    // and K differ in both. A way must keep every point: one summed over
    // fewer comes out lower (points in degrees Celsius beyond Tcr).
    std::vector<Einheitsweg> wege;
    for (const double dT : {0.0, 273.15}) {
        const std::optional<std::vector<std::pair<double, double>>> punkte = WagnerPunkte(f, dT, f.Tcr_WAG, true);
        if (!punkte) continue;
        const LnSummen s = WagnerLnSummen(*punkte, f.Tcr_WAG);
        std::vector<double> verhaeltnisse = Druckverhaeltnisse();
        if (dT != 0) verhaeltnisse.push_back(1);
        for (const double r : verhaeltnisse) wege.push_back({r, dT, summe, s.Summe(c0 + std::log(r))});
    }
    const auto bester = std::min_element(wege.begin(), wege.end(), [](const Einheitsweg& a, const Einheitsweg& b) {
        return a.dort < b.dort;
    });
    if (bester == wege.end() || !(bester->dort * EinheitsAbstand < bester->summe)) return std::nullopt;
    EinheitsVerdacht v;
    v.Temperatur = bester->dT != 0;
    v.Druck = std::fabs(std::log(bester->r)) >= std::log(2.0);
    v.Druckfaktor = bester->r;
    v.Wert = f.pcr_WAG * bester->r;
    v.Summe = bester->summe;
    v.SummeDort = bester->dort;
    // Another unit that follows the points nearly as closely: that they differ
    // is told, which unit only as far as all those agree.
    for (const Einheitsweg& w : wege) {
        if (!(w.dort < Eindeutig * bester->dort)) continue;
        if (w.dT != bester->dT || std::fabs(std::log(w.r / bester->r)) >= std::log(2.0)) v.Eindeutig = false;
        v.Temperatur = v.Temperatur && w.dT != 0;
        v.Druck = v.Druck && std::fabs(std::log(w.r)) >= std::log(2.0);
        v.Wege.push_back({w.r, w.dT != 0, w.dort});
    }
    std::sort(v.Wege.begin(), v.Wege.end(), [](const EinheitsWeg& a, const EinheitsWeg& b) { return a.Summe < b.Summe; });
    return v;
}

double Rundungsspanne(double v) {
    if (!std::isfinite(v) || v == 0) return 0;
    // The shortest text that reads back as v, written as the classic layer
    // writes numbers: whatever the process locale.
    char text[40];
    char* ende = text;
    int stellen = 1;
    for (; stellen < 17; ++stellen) {
        ende = std::to_chars(text, text + sizeof text, v, std::chars_format::scientific, stellen - 1).ptr;
        double zurueck = 0;
        std::from_chars(text, ende, zurueck);
        if (zurueck == v) break;
    }
    // The exponent of the leading digit as written.
    const char* e = std::find(text, ende, 'e') + 1;
    if (e < ende && *e == '+') ++e;
    int exponent = 0;
    std::from_chars(e, ende, exponent);
    return 0.5 * std::pow(10.0, exponent - stellen + 1);
}

std::optional<UeberKritisch> PunkteUeberKritisch(const FitZustand& f) {
    if (f.FitModell != 8) return std::nullopt;
    // Typed to fewer digits, pcr may be cut off as well as rounded: a whole
    // unit of its last digit.
    const double pcrGrenze = f.pcr_WAG + 2 * Rundungsspanne(f.pcr_WAG);
    UeberKritisch u;
    for (int i = 1; i <= LetzterFitPunkt(f); ++i) {
        const XYPunkt& q = f.FitPunkte[static_cast<size_t>(i)];
        if (!PunktAktiv(q)) continue;
        if (static_cast<double>(q.x) / f.Tcr_WAG > 1 - 1e-6)
            u.UeberTcr.push_back(i);
        else if (q.y > pcrGrenze)
            u.UeberPcr.push_back(i);
    }
    u.Einheit = KritischeDatenInAndererEinheit(f);
    if (u.UeberTcr.empty() && u.UeberPcr.empty() && !u.Einheit) return std::nullopt;
    return u;
}

XausYErgebnis CalcXausY(const FitZustand& f, double y, int Modell) {
    int n = 0;
    try {
        float xmax = -1e37f, xmin = 1e37f, ymax = -1e37f, ymin = 1e37f;
        for (int i = 1; i <= LetzterFitPunkt(f); ++i) {
            const XYPunkt& p = f.FitPunkte[static_cast<size_t>(i)];
            if (!PunktAktiv(p)) continue;
            xmax = std::max(xmax, p.x);
            xmin = std::min(xmin, p.x);
            ymax = std::max(ymax, p.y);
            ymin = std::min(ymin, p.y);
        }
        // The line through the corners rises whatever the direction of the data.
        const double m = chk::div(static_cast<double>(ymax) - ymin, static_cast<double>(xmax) - xmin);
        const double c = chk::fin(ymax - xmax * m);
        double x0 = chk::div(y - c, m);

        for (;;) {
            ++n;
            // Unrounded values: a 32-bit value of 500 cannot show a change over 2e-5.
            const FitWert f0 = ModellBeiX(f, x0, Modell);
            if (f0.Fehler) return {x0, true, n};
            const double r = f0.Wert - y;
            const FitWert f1 = ModellBeiX(f, x0 + 2e-5, Modell);
            if (f1.Fehler) return {x0, true, n};
            double d = (f1.Wert - y - r) / 2e-5;
            if (d == 0) d = 2;
            const double dx = chk::div(-r, d);
            x0 = chk::fin(x0 + dx);
            if (chk::to_float(std::fabs(chk::div(dx, x0))) < 1e-6f) break;
            if (n > 100) break;
        }
        // An x beyond the 32-bit range of the boxes is no result to show.
        return {x0, n > 100 || !Als32(x0), n};
    } catch (const CalcFault&) {
        return {0, true, n};
    }
}

}  // namespace qirv
