// Every fit slot but the spline, driven through the window's Start, against
// least squares computed here in long double, independently of the solvers: a
// fit that ends without a warning is stationary (the Gauss-Newton step at its
// end predicts a drop of FQS below 1e-6 of FQS), its deviations are
// sqrt(S/(N-p) (J'J)^-1 ii), and the linear slots give the least-squares
// solution. The points come from correlations of the sample database.
#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <functional>
#include <random>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/dampfdruck.h"
#include "core/dichte.h"
#include "core/numtext.h"
#include "core/state.h"
#include "core/verdampfung.h"
#include "core/waermekapazitaet.h"
#include "fitting/fitfenster.h"
#include "fitting/fitmodelle.h"
#include "fitting/fituebernahme.h"
#include "fitting/marquardt.h"
#include "platform/scripted.h"
#include "tests/curves/beispielstoffe.h"
#include "tests/fitting/fitdaten.h"

namespace qirv {
namespace {

using LD = long double;
using LVektor = std::array<LD, 8>;

constexpr LD LdLn10 = std::numbers::ln10_v<LD>;

// ---- the models, written anew in long double ----------------------------------

// The same root by bisection in u = ln p, where the steps in p lose it: the
// equation's residual K + e exp(u) - u / F, e = E / T^2, falls through its
// root from u0 = F K, the root without E, for E < 0 (on the side below u0)
// and for E > 0 up to its minimum at u = -ln(F e), where it must be <= 0 (on
// the side above u0; none otherwise).
std::optional<LD> FrostKalkwarfHalbiert(LD T, LD K, LD E, LD F) {
    const LD e = E / (T * T), u0 = F * K;
    const auto h = [&](LD u) { return K + e * std::exp(u) - u / F; };
    LD hoch = u0, tief = u0;  // h(tief) >= 0 >= h(hoch)
    if (e < 0) {
        for (LD schritt = 1; h(tief) < 0; schritt *= 2) {
            if (schritt > 1e6L) return std::nullopt;
            tief = u0 - schritt;
        }
    } else if (e > 0) {
        hoch = -std::log(F * e);
        if (!(hoch > u0) || h(hoch) > 0) return std::nullopt;
    }
    for (int n = 0; n < 200 && hoch != tief; ++n) {
        const LD mitte = (tief + hoch) / 2;
        if (mitte == tief || mitte == hoch) break;
        (h(mitte) >= 0 ? tief : hoch) = mitte;
    }
    const LD p = std::exp((tief + hoch) / 2);
    return p > 0 && std::isfinite(p) ? std::optional<LD>(p) : std::nullopt;
}

// Frost-Kalkwarf: the root p of ln p / F = A + B/(C - 273.15 + T) + D ln T / F + E p / T^2,
// by Newton steps from the equation without its E term (the root the program finds);
// where they lose it, by bisection.
std::optional<LD> FrostKalkwarf(LD T, LD A, LD B, LD C, LD D, LD E, LD F) {
    const LD c = C - 273.15L;
    LD p = std::exp(F * A + F * B / (c + T) + D * std::log(T));
    const auto halbiert = [&] { return FrostKalkwarfHalbiert(T, A + B / (c + T) + D * std::log(T) / F, E, F); };
    int genau = 0;
    for (int n = 0; n < 2000; ++n) {
        if (!(p > 0) || !std::isfinite(p)) return halbiert();
        const LD g = A + B / (c + T) + D * std::log(T) / F + E * p / (T * T) - std::log(p) / F;
        const LD gs = E / (T * T) - 1 / (p * F);
        if (gs == 0) return halbiert();
        const LD dp = -g / gs;
        p += dp;
        // three more steps after 1e-12, where rounding may keep dp from vanishing
        if (std::fabs(dp) <= 1e-12L * std::fabs(p) && ++genau == 3) return p > 0 ? std::optional<LD>(p) : halbiert();
    }
    return halbiert();
}

// What a slot's equation reads besides x and its parameters.
struct Umfeld {
    int slot = 0;
    LD F = 1;  // ln 10 for the lg form of slots 3..7
    LD TcrFRO = 0, TcrWAG = 0, pcrWAG = 0, TcrRHO = 0, TcrHLV = 0;
};

// The slot's equation at T with the parameters p (unscaled); nullopt where it has no value.
std::optional<LD> Modell(const Umfeld& u, LD T, const LVektor& p) {
    const LD F = u.F, T2 = T * T, T3 = T2 * T;
    LD y = 0;
    switch (u.slot) {
        case 0: y = p[1] + p[2] * T + p[3] * T2 + p[4] * T3 + p[5] * T2 * T2 + p[6] * T2 * T3; break;
        case 1:
            if (!(T > 0)) return std::nullopt;
            y = p[1] + p[2] * T + p[3] * T2 + p[4] * T3 + p[5] / T + p[6] / T2 + p[7] * std::log(T);
            break;
        case 3: y = std::exp(F * p[1] - F * p[2] / T + p[3] * std::log(T)); break;
        case 4: y = std::exp(F * p[1] - F * p[2] / (p[3] + T - 273.15L)); break;
        case 5: {
            const auto v = FrostKalkwarf(T, p[1], p[2], p[3], p[4], p[5], F);
            if (!v) return std::nullopt;
            y = *v;
            break;
        }
        case 6: {
            const LD D = F == LdLn10 ? 1.8L * p[2] / u.TcrFRO + 2.67L : 1.8L * p[2] / (LdLn10 * u.TcrFRO) + 2.67L;
            const auto v = FrostKalkwarf(T, p[1], p[2], p[3], D, p[4], F);
            if (!v) return std::nullopt;
            y = *v;
            break;
        }
        case 7: y = std::exp(F * p[1] + F * p[2] / T + p[3] * std::log(T) + F * p[4] * std::pow(T, p[5])); break;
        case 8: {
            if (!(T > 0 && T < u.TcrWAG)) return std::nullopt;
            const LD X = 1 - T / u.TcrWAG;
            const LD S = p[1] * X + p[2] * std::pow(X, 1.5L) + p[3] * X * X * X + p[4] * std::pow(X, 6);
            if (std::fabs(S) > 50) return std::nullopt;
            y = u.pcrWAG * std::exp(S * u.TcrWAG / T);
            break;
        }
        case 9: y = p[1] / std::pow(p[2], 1 + std::pow(1 - T / u.TcrRHO, p[3])); break;
        case 10: y = p[1] + p[2] * T + p[3] * T2 + p[4] * T3 + p[5] * std::pow(1 - T / u.TcrRHO, 1 / 3.0L); break;
        case 11: y = p[1] + p[2] * T + p[3] * T2 + p[4] * T3; break;
        case 14: {
            const LD Tr = T / u.TcrHLV;
            y = p[1] * std::exp(-p[2] * Tr) * std::pow(1 - Tr, p[3]);
            break;
        }
        case 15: {
            const LD Tr = T / u.TcrHLV;
            y = p[1] * std::pow(1 - Tr, p[2] + p[3] * Tr + p[4] * Tr * Tr + p[5] * Tr * Tr * Tr);
            break;
        }
        case 16: y = p[1] + p[2] * T + p[3] * T2 + p[4] * T3 + p[5] * T2 * T2; break;
        case 17:
            if (!(T > 0)) return std::nullopt;
            y = p[1] + p[2] * T + p[3] * T2 + p[4] * T3 + p[5] / T2;
            break;
        case 18: {
            y = p[1];
            if (std::fabs(p[2] * p[3] * p[4] * p[5]) >= 1e-35L) {
                const LD s = (p[3] / T) / std::sinh(p[3] / T), c = (p[5] / T) / std::cosh(p[5] / T);
                y += p[2] * s * s + p[4] * c * c;
            }
            break;
        }
        default: return std::nullopt;
    }
    if (!std::isfinite(y)) return std::nullopt;
    return y;
}

// The residuals of the fit's slot at p over the active points of Fit;
// nullopt where the model has no value.
std::optional<std::vector<LD>> Reste(const Umfeld& u, const LVektor& p) {
    std::vector<LD> r;
    for (int i = 1; i <= Fit.AnzFitPunkte; ++i) {
        const XYPunkt& pk = Fit.FitPunkte[static_cast<size_t>(i)];
        if (!PunktAktiv(pk)) continue;
        const auto yc = Modell(u, pk.x, p);
        if (!yc) return std::nullopt;
        if (!Fit.LogFit) {
            r.push_back(*yc - pk.y);
        } else {
            if (!(*yc > 0)) return std::nullopt;
            r.push_back(std::log(*yc) - std::log(static_cast<LD>(pk.y)));
        }
    }
    return r;
}

// ---- least squares by Gram-Schmidt, twice over, in 113-bit floats -----------------
// (A polynomial over half a kelvin has columns so nearly dependent that even
// long double loses the least-squares sum there.)

using G = __float128;
using GVektor = std::vector<G>;

G Betrag(G x) { return x < 0 ? -x : x; }
G Wurzel(G x) {
    if (!(x > 0)) return 0;
    G w = std::sqrt(static_cast<double>(x));
    for (int i = 0; i < 4; ++i) w = (w + x / w) / 2;
    return w;
}
G Skalar(const GVektor& a, const GVektor& b) {
    G s = 0;
    for (size_t i = 0; i < a.size(); ++i) s += a[i] * b[i];
    return s;
}

// The columns of A made orthonormal: Q and the upper triangle R (A = Q R).
// A column that keeps less than 1e-24 of its length is dependent: no Q column.
struct QR {
    std::vector<GVektor> Q;
    std::vector<GVektor> R;  // R[i][j], j >= i, over the independent columns
    size_t Spalten = 0;
};

QR GramSchmidt(const std::vector<GVektor>& A) {
    QR z;
    z.Spalten = A.size();
    std::vector<GVektor> Rs;  // columns of R
    for (const GVektor& a : A) {
        GVektor v = a;
        const G laenge0 = Wurzel(Skalar(v, v));
        GVektor r(z.Q.size(), 0);
        for (int zweimal = 0; zweimal < 2; ++zweimal) {
            for (size_t k = 0; k < z.Q.size(); ++k) {
                const G s = Skalar(z.Q[k], v);
                for (size_t i = 0; i < v.size(); ++i) v[i] -= s * z.Q[k][i];
                r[k] += s;
            }
        }
        const G laenge = Wurzel(Skalar(v, v));
        if (!(laenge > G(1e-24) * laenge0)) continue;
        for (G& x : v) x /= laenge;
        r.push_back(laenge);
        z.Q.push_back(v);
        Rs.push_back(r);
    }
    const size_t n = z.Q.size();
    z.R.assign(n, GVektor(n, 0));
    for (size_t c = 0; c < n; ++c)
        for (size_t r = 0; r <= c; ++r) z.R[r][c] = Rs[c][r];
    return z;
}

// R^-1 of an upper triangle.
std::vector<GVektor> InversR(const std::vector<GVektor>& R) {
    const size_t n = R.size();
    std::vector<GVektor> X(n, GVektor(n, 0));
    for (size_t j = 0; j < n; ++j) {
        X[j][j] = 1 / R[j][j];
        for (size_t i = j; i-- > 0;) {
            G s = 0;
            for (size_t k = i + 1; k <= j; ++k) s += R[i][k] * X[k][j];
            X[i][j] = -s / R[i][i];
        }
    }
    return X;
}

// The terms of the linear slots at x (positions 1..7), exact where 113 bits hold them.
std::array<G, 8> LineareTerme(int slot, float xf) {
    const G x = xf;
    std::array<G, 8> t{};
    t[1] = 1;
    t[2] = x;
    t[3] = x * x;
    t[4] = x * x * x;
    if (slot == 1) {
        t[5] = 1 / x;
        t[6] = 1 / (x * x);
        t[7] = std::log(static_cast<LD>(xf));
    } else {
        t[5] = x * x * x * x;
        t[6] = x * x * x * x * x;
    }
    return t;
}

// ---- the fit as the window shows it, judged here -----------------------------------

struct Urteil {
    std::string Meldung;  // why it is not a sound end; "" sound
    bool Abhaengig = false;  // the free parameters' columns depend on each other
    std::vector<int> AnGrenze;  // positions held at a bound
};

// Bounds of the scaled parameters (the solver's table).
double Grenze(int k) { return k == 1 ? 5000 : k == 4 ? 10000 : 2000; }

// Whether a step inside the bounds lowers FQS (S at p) by more than 1e-7 of
// it: the Gauss-Newton step `gn` or the steepest descent `sd` (taken as long),
// each shortened down to 2^-40, or one of the parameters `frei` alone by 1e-2
// ... 1e-8 of its size.
bool SchrittSenkt(const std::function<std::optional<GVektor>(const LVektor&)>& residuen, const LVektor& p,
                  const std::vector<int>& frei, const LVektor& gn, LVektor sd, G S) {
    auto senkt = [&](LVektor q) {
        for (int k : frei) {
            const LD g = Grenze(k) * Fit.ParSkala[static_cast<size_t>(k)];
            q[static_cast<size_t>(k)] = std::clamp(q[static_cast<size_t>(k)], -g, g);
        }
        const auto rq = residuen(q);
        return rq && Skalar(*rq, *rq) < S * (1 - G(1e-7));
    };
    LD lgn = 0, lsd = 0;
    for (size_t k = 0; k < gn.size(); ++k) {
        lgn += gn[k] * gn[k];
        lsd += sd[k] * sd[k];
    }
    if (lsd > 0)
        for (LD& x : sd) x *= std::sqrt(lgn / lsd);
    for (const LVektor* d : {&gn, static_cast<const LVektor*>(&sd)}) {
        LD t = 1;
        for (int halb = 0; halb <= 40; ++halb, t /= 2) {
            LVektor q = p;
            for (int k : frei) q[static_cast<size_t>(k)] += t * (*d)[static_cast<size_t>(k)];
            if (senkt(q)) return true;
        }
    }
    for (int k : frei)
        for (LD teil = 1e-2L; teil >= 1e-8L; teil /= 100)
            for (const LD seite : {-1.0L, 1.0L}) {
                LVektor q = p;
                const size_t kk = static_cast<size_t>(k);
                q[kk] += seite * teil * (std::fabs(p[kk]) + Fit.ParSkala[kk]);
                if (senkt(q)) return true;
            }
    return false;
}

// The Gauss-Newton drop of |r|^2 over the columns `spalten` and the step of
// the last one where it is independent of the others.
std::pair<G, G> GaussNewton(std::vector<GVektor> spalten, const GVektor& r) {
    std::vector<G> l;
    for (GVektor& sp : spalten) {
        l.push_back(Wurzel(Skalar(sp, sp)));
        if (l.back() > 0)
            for (G& x : sp) x /= l.back();
    }
    const QR zz = GramSchmidt(spalten);
    GVektor cc;
    G drop = 0;
    for (const GVektor& q : zz.Q) {
        cc.push_back(Skalar(q, r));
        drop += cc.back() * cc.back();
    }
    G schritt = 0;
    if (zz.Q.size() == spalten.size() && !spalten.empty()) {
        const auto Ri = InversR(zz.R);
        const size_t k = spalten.size() - 1;
        schritt = -Ri[k][k] * cc[k] / l[k];
    }
    return {drop, schritt};
}

// The linear slots: the least-squares sum within 6.4e-7 of it, as far as
// 64-bit parameters hold it: their rounding alone moves the curve by about
// 1.1e-16 times the sum of the terms' sizes at each point, which over half a
// kelvin (terms of 1e9 cancelling down to y) is more.
G Darstellbar(int slot, const std::vector<std::pair<float, float>>& pkt, const LVektor& p) {
    G darstellbar = 0;
    for (const auto& [x, y] : pkt) {
        const auto t = LineareTerme(slot, x);
        G terme = 0;
        for (int k = 1; k <= 7; ++k) terme += Betrag(static_cast<G>(p[static_cast<size_t>(k)]) * t[static_cast<size_t>(k)]);
        darstellbar += (G(1.1e-16) * terme) * (G(1.1e-16) * terme);
    }
    return darstellbar;
}

// Below the rounding of the residuals themselves (an exact fit) no drop counts.
G Rundung(const std::vector<std::pair<float, float>>& pkt, bool logFit) {
    G rundung = 0;
    for (const auto& [x, y] : pkt) {
        const G Y = logFit ? std::log(static_cast<LD>(y)) : y;
        rundung += (G(2.3e-16) * Betrag(Y)) * (G(2.3e-16) * Betrag(Y));
    }
    return rundung;
}

// J with unit columns of lengths `laenge` as Q R, and c = Q'r.
struct Zerlegung {
    const QR& z;
    const GVektor& c;
    const std::vector<G>& laenge;
};

// The linear slots' parameters against least squares, p - R^-1 Q'r column by
// column; the others' deviations against sqrt(S/(N - p) (J'J)^-1 ii) with
// `freiheit` = N - p. "" where they agree.
std::string Parameter(const Zerlegung& zl, const std::vector<int>& frei, const LVektor& p, G S, int freiheit,
                      bool linear) {
    std::ostringstream m;
    m.precision(10);
    const auto Ri = InversR(zl.z.R);
    // Condition of J with unit columns, |R|F |R^-1|F.
    G normR = 0, normRi = 0;
    for (size_t i = 0; i < frei.size(); ++i)
        for (size_t j = 0; j < frei.size(); ++j) {
            normR += zl.z.R[i][j] * zl.z.R[i][j];
            normRi += Ri[i][j] * Ri[i][j];
        }
    const G kondition = Wurzel(normR * normRi);
    if (linear) {
        // Beyond a condition of 1e10 64 bits do not fix them to 4.2e-4.
        for (size_t i = 0; i < frei.size() && kondition < G(1e10); ++i) {
            G s = 0;
            for (size_t j = 0; j < frei.size(); ++j) s += Ri[i][j] * zl.c[j];
            const G ist = p[static_cast<size_t>(frei[i])];
            const G ls = ist - s / zl.laenge[i];
            if (!(Betrag(ist - ls) <= G(4.2e-4) * Betrag(ls)))
                m << "parameter " << frei[i] << " " << static_cast<double>(ist) << " against " << static_cast<double>(ls)
                  << "; ";
        }
    } else if (freiheit > 0) {
        // Difference quotients fix (J'J)^-1 to about 1e-10 of the condition
        // (two terms of 1e6 cancelling where C ~ E in the DIPPR cp).
        const G toleranz = std::max(G(3.2e-4), G(1e-10) * kondition);
        const G s2 = S / freiheit;
        for (size_t i = 0; i < frei.size(); ++i) {
            G d = 0;
            for (size_t j = 0; j < frei.size(); ++j) d += Ri[i][j] * Ri[i][j];
            const G soll = Wurzel(s2 * d) / zl.laenge[i];
            const double ist = Fit.FitStdAbw[static_cast<size_t>(frei[i])];
            if (!(Betrag(ist - soll) <= toleranz * soll))
                m << "deviation " << frei[i] << " " << ist << " against " << static_cast<double>(soll) << "; ";
        }
    }
    return m.str();
}

// The fit's end as the judge sees it: the slot, its active points and the
// parameters, the residuals at any parameters and the columns of J.
struct Endpunkt {
    const Umfeld& u;
    int slot = Fit.FitModell;
    bool linear = slot == 0 || slot == 1;
    std::vector<std::pair<float, float>> pkt;
    LVektor p{};

    explicit Endpunkt(const Umfeld& umfeld) : u(umfeld) {
        for (int i = 1; i <= Fit.AnzFitPunkte; ++i)
            if (PunktAktiv(Fit.FitPunkte[static_cast<size_t>(i)]))
                pkt.emplace_back(Fit.FitPunkte[static_cast<size_t>(i)].x, Fit.FitPunkte[static_cast<size_t>(i)].y);
        for (int k = 1; k <= 7; ++k) p[static_cast<size_t>(k)] = Fit.FitPar[static_cast<size_t>(k)];
    }

    std::optional<GVektor> Residuen(const LVektor& q) const {
        if (!linear) {
            const auto rl = Reste(u, q);
            if (!rl) return std::nullopt;
            return GVektor(rl->begin(), rl->end());
        }
        GVektor r;
        for (const auto& [x, y] : pkt) {
            const auto t = LineareTerme(slot, x);
            G yc = 0;
            for (int k = 1; k <= 7; ++k) yc += static_cast<G>(q[static_cast<size_t>(k)]) * t[static_cast<size_t>(k)];
            r.push_back(yc - y);
        }
        return r;
    }

    // Column k of J (residuals r at p): the terms of the linear slots, else
    // central differences (one-sided next to where the model ends).
    std::optional<GVektor> Spalte(int k, const GVektor& r) const {
        const size_t N = pkt.size();
        GVektor s(N);
        if (linear) {
            for (size_t i = 0; i < N; ++i) s[i] = LineareTerme(slot, pkt[i].first)[static_cast<size_t>(k)];
            return s;
        }
        const LD h = 1e-6L * (std::fabs(p[static_cast<size_t>(k)]) + Fit.ParSkala[static_cast<size_t>(k)]);
        LVektor plus = p, minus = p;
        plus[static_cast<size_t>(k)] += h;
        minus[static_cast<size_t>(k)] -= h;
        auto rp = Residuen(plus), rm = Residuen(minus);
        if (!rp && !rm) return std::nullopt;
        G teiler = 2 * h;
        if (!rp || !rm) {
            teiler = h;
            if (!rp) rp = r;
            if (!rm) rm = r;
        }
        for (size_t i = 0; i < N; ++i) s[i] = ((*rp)[i] - (*rm)[i]) / teiler;
        return s;
    }
};

// A parameter held at a bound whose Gauss-Newton step, freed beside the free
// ones (columns J, residuals r), leads back inside with a drop of FQS above
// 1e-6 of it is not at the bounded optimum. "" where none is.
std::string GehalteneSchritteHinein(const Endpunkt& e, const GVektor& r, const std::vector<GVektor>& J,
                                    const std::vector<int>& anGrenze, G S) {
    std::ostringstream m;
    m.precision(10);
    for (int k : anGrenze) {
        auto s = e.Spalte(k, r);
        if (!s) continue;
        std::vector<GVektor> mit = J;
        mit.push_back(*s);
        const G ohneAbfall = GaussNewton(J, r).first;
        const auto [mitAbfall, schritt] = GaussNewton(mit, r);
        const bool unten = Fit.FitPar[static_cast<size_t>(k)] < 0;
        if ((unten ? schritt > 0 : schritt < 0) && mitAbfall - ohneAbfall > G(1e-6) * S)
            m << "parameter " << k << " is held at its bound, but its step leads inside (drop "
              << static_cast<double>((mitAbfall - ohneAbfall) / S) << " of FQS); ";
    }
    return m.str();
}

// Whether a step inside the bounds realises the drop the linearisation (J
// with unit columns, independent) promises: its Gauss-Newton step and the
// steepest descent from the decomposition.
bool Realisiert(const Endpunkt& e, const Zerlegung& zl, const std::vector<GVektor>& J, const GVektor& r,
                const std::vector<int>& frei, G S) {
    const auto Rinv = InversR(zl.z.R);
    LVektor gn{}, sd{};
    for (size_t i = 0; i < frei.size(); ++i) {
        G x = 0, g = 0;
        for (size_t j = i; j < frei.size(); ++j) x += Rinv[i][j] * zl.c[j];
        for (size_t n = 0; n < r.size(); ++n) g += J[i][n] * r[n];
        gn[static_cast<size_t>(frei[i])] = static_cast<LD>(-x / zl.laenge[i]);
        sd[static_cast<size_t>(frei[i])] = static_cast<LD>(-g / zl.laenge[i]);
    }
    return SchrittSenkt([&e](const LVektor& q) { return e.Residuen(q); }, e.p, frei, gn, sd, S);
}

// The fit in Fit judged against its points: stationary (the Gauss-Newton
// step in the parameters not fixed and not at a bound predicts a drop below
// 1e-6 of FQS); the deviations sqrt(S/(N - p) (J'J)^-1 ii) with p the
// parameters not fixed; for the linear slots the least-squares solution.
Urteil Beurteile(const Umfeld& u) {
    Urteil urteil;
    const FitZustand& f = Fit;
    const Endpunkt e(u);
    const int slot = e.slot;
    const bool linear = e.linear;
    const std::vector<std::pair<float, float>>& pkt = e.pkt;
    const size_t N = pkt.size();
    const LVektor& p = e.p;

    std::ostringstream m;
    m.precision(10);
    const auto r = e.Residuen(p);
    if (!r) {
        urteil.Meldung = "the model has no value at a point of the end";
        return urteil;
    }
    const G S = Skalar(*r, *r);

    // The parameters that take part: not fixed, not held at a bound.
    std::vector<int> frei;
    int nichtFest = 0;
    const int n = slot == 6 ? 4 : f.NPar;
    for (int k = 1; k <= n; ++k) {
        if (f.ParFixiert[static_cast<size_t>(k)]) continue;
        ++nichtFest;
        const double q = f.FitPar[static_cast<size_t>(k)] / f.ParSkala[static_cast<size_t>(k)];
        if (!linear && std::fabs(std::fabs(q) - Grenze(k)) <= 1e-12 * Grenze(k)) {
            urteil.AnGrenze.push_back(k);
            continue;
        }
        frei.push_back(k);
    }

    std::vector<GVektor> J;
    for (int k : frei) {
        auto s = e.Spalte(k, *r);
        if (!s) {
            urteil.Meldung = "no derivative of parameter " + std::to_string(k);
            return urteil;
        }
        J.push_back(*s);
    }
    if (!linear) m << GehalteneSchritteHinein(e, *r, J, urteil.AnGrenze, S);
    // The decomposition is of J with unit columns.
    std::vector<G> laenge;
    for (GVektor& s : J) {
        laenge.push_back(Wurzel(Skalar(s, s)));
        if (laenge.back() > 0)
            for (G& x : s) x /= laenge.back();
    }
    const QR z = GramSchmidt(J);
    urteil.Abhaengig = z.Q.size() < frei.size();
    G abfall = 0;
    GVektor c;
    for (const GVektor& q : z.Q) {
        c.push_back(Skalar(q, *r));
        abfall += c.back() * c.back();
    }
    const G unbemerkt = (linear ? Darstellbar(slot, pkt, p) : G(0)) + Rundung(pkt, f.LogFit);
    const G relativ = S > 0 ? (abfall - unbemerkt) / S : abfall;
    // A drop the linearisation promises but no step inside the bounds
    // realises (its curvature too strong for it) does not count.
    if (!(relativ < G(linear ? 6.4e-7 : 1e-6)) && (linear || urteil.Abhaengig || Realisiert(e, Zerlegung{z, c, laenge}, J, *r, frei, S)))
        m << "not stationary: FQS " << static_cast<double>(S) << ", Gauss-Newton drop " << static_cast<double>(abfall)
          << " (" << static_cast<double>(relativ) << " of FQS); ";
    if (urteil.Abhaengig) {
        urteil.Meldung = m.str();
        return urteil;
    }
    m << Parameter(Zerlegung{z, c, laenge}, frei, p, S, static_cast<int>(N) - nichtFest, linear);
    urteil.Meldung = m.str();
    return urteil;
}

// ---- a singular end against its faded terms ------------------------------------------

std::optional<LD> Summe(const Umfeld& u, const LVektor& p) {
    const auto r = Reste(u, p);
    if (!r) return std::nullopt;
    LD s = 0;
    for (LD x : *r) s += x * x;
    return s;
}

// Bound of position k, unscaled.
LD GrenzeUnskaliert(int k) { return Grenze(k) * Fit.ParSkala[static_cast<size_t>(k)]; }

using LMatrix = std::vector<std::vector<LD>>;

// M x = d by Gauss elimination with row pivoting.
std::vector<LD> Loese(LMatrix M, std::vector<LD> d) {
    const size_t m = d.size();
    for (size_t c = 0; c < m; ++c) {
        size_t piv = c;
        for (size_t z = c + 1; z < m; ++z)
            if (std::fabs(M[z][c]) > std::fabs(M[piv][c])) piv = z;
        std::swap(M[c], M[piv]);
        std::swap(d[c], d[piv]);
        for (size_t z = c + 1; z < m; ++z) {
            const LD f = M[z][c] / M[c][c];
            for (size_t w = c; w < m; ++w) M[z][w] -= f * M[c][w];
            d[z] -= f * d[c];
        }
    }
    for (size_t c = m; c-- > 0;) {
        for (size_t w = c + 1; w < m; ++w) d[c] -= M[c][w] * d[w];
        d[c] /= M[c][c];
    }
    return d;
}

// J'J and J'r over the positions `frei` at p (residuals r), J by central
// differences, one-sided next to where the model ends.
std::pair<LMatrix, std::vector<LD>> Normalgleichungen(const Umfeld& u, const LVektor& p, const std::vector<int>& frei,
                                                      const std::vector<LD>& r) {
    const size_t m = frei.size();
    LMatrix J(m);
    for (size_t a = 0; a < m; ++a) {
        const size_t k = static_cast<size_t>(frei[a]);
        const LD h = 1e-7L * (std::fabs(p[k]) + Fit.ParSkala[k]);
        LVektor plus = p, minus = p;
        plus[k] += h;
        minus[k] -= h;
        auto rp = Reste(u, plus), rm = Reste(u, minus);
        LD teiler = 2 * h;
        if (!rp || !rm) {
            teiler = h;
            if (!rp) rp = r;
            if (!rm) rm = r;
        }
        for (size_t i = 0; i < r.size(); ++i) J[a].push_back(((*rp)[i] - (*rm)[i]) / teiler);
    }
    LMatrix A(m, std::vector<LD>(m, 0));
    std::vector<LD> g(m, 0);
    for (size_t a = 0; a < m; ++a) {
        for (size_t i = 0; i < r.size(); ++i) g[a] += J[a][i] * r[i];
        for (size_t b = 0; b < m; ++b)
            for (size_t i = 0; i < r.size(); ++i) A[a][b] += J[a][i] * J[b][i];
    }
    return {A, g};
}

// Least squares in the positions `frei` from p (sum S there), inside the
// bounds: Levenberg-Marquardt on central differences in long double. The
// lowest sum it reaches.
LD NachFit(const Umfeld& u, LVektor p, const std::vector<int>& frei, LD S) {
    const size_t m = frei.size();
    LD lambda = 1e-3L;
    for (int schritt = 0; schritt < 400 && m > 0; ++schritt) {
        const auto r = Reste(u, p);
        if (!r) return S;
        const auto [A, g] = Normalgleichungen(u, p, frei, *r);
        bool besser = false;
        while (!besser && lambda < 1e16L) {
            // (A + lambda diag A) d = -g
            LMatrix M = A;
            std::vector<LD> minusG(m);
            for (size_t a = 0; a < m; ++a) {
                M[a][a] += lambda * A[a][a] + 1e-300L;
                minusG[a] = -g[a];
            }
            const std::vector<LD> d = Loese(M, minusG);
            LVektor q = p;
            for (size_t a = 0; a < m; ++a) {
                const size_t k = static_cast<size_t>(frei[a]);
                if (std::isfinite(d[a])) q[k] = std::clamp(p[k] + d[a], -GrenzeUnskaliert(frei[a]), GrenzeUnskaliert(frei[a]));
            }
            const auto Sq = Summe(u, q);
            if (Sq && *Sq < S) {
                besser = *Sq < S * (1 - 1e-15L);
                p = q;
                S = *Sq;
                lambda /= 10;
                if (!besser) return S;
            } else {
                lambda *= 10;
            }
        }
        if (!besser) return S;
    }
    return S;
}

// An offered end: each parameter not fixed, free or held at a bound, that
// does not act there (no residual changes by more than 1e-12 of the
// residuals' size over a thousandth of its size) moved over its range, to its
// start value, a tenth and ten times its end value, the powers of ten from
// 1e-3 of its scale factor up to its bound and the bound itself, of both
// signs, with the others fitted again from the end, from the start and from
// the slot's default start, gives no sum lower than the end's by more than
// 1e-6 of it. "" when none does; `stumm` counts the parameters tried.
std::string VerblassteTerme(const Umfeld& u, const LVektor& start, int& stumm) {
    LVektor p{};
    for (int k = 1; k <= 7; ++k) p[static_cast<size_t>(k)] = Fit.FitPar[static_cast<size_t>(k)];
    const auto r = Reste(u, p);
    if (!r) return "the model has no value at a point of the end; ";
    LD S = 0, groesse = 0, rundung = 0;  // below the rounding of the residuals no drop counts
    size_t i = 0;
    for (int n = 1; n <= Fit.AnzFitPunkte; ++n) {
        const XYPunkt& pk = Fit.FitPunkte[static_cast<size_t>(n)];
        if (!PunktAktiv(pk)) continue;
        const LD Y = Fit.LogFit ? std::log(static_cast<LD>(pk.y)) : pk.y;
        S += (*r)[i] * (*r)[i];
        groesse = std::max(groesse, std::fabs((*r)[i]) + std::fabs(Y));
        rundung += (2.3e-16L * Y) * (2.3e-16L * Y);
        ++i;
    }
    std::vector<int> frei;
    const int n = Fit.FitModell == 6 ? 4 : Fit.NPar;
    for (int k = 1; k <= n; ++k)
        if (!Fit.ParFixiert[static_cast<size_t>(k)]) frei.push_back(k);
    // The start and the slot's default start inside the bounds, the fixed
    // parameters at their values.
    LVektor vomStart = p, vonVorgabe = p;
    for (int k : frei) {
        const size_t kk = static_cast<size_t>(k);
        vomStart[kk] = std::clamp(start[kk], -GrenzeUnskaliert(k), GrenzeUnskaliert(k));
        vonVorgabe[kk] = std::clamp(static_cast<LD>(Fit.StartVorgabe[kk]), -GrenzeUnskaliert(k), GrenzeUnskaliert(k));
    }
    std::ostringstream m;
    m.precision(10);
    for (int k : frei) {
        const size_t kk = static_cast<size_t>(k);
        const LD h = 1e-3L * (std::fabs(p[kk]) + Fit.ParSkala[kk]);
        LVektor plus = p, minus = p;
        plus[kk] += h;
        minus[kk] -= h;
        const auto rp = Reste(u, plus), rm = Reste(u, minus);
        bool wirkt = !rp || !rm;
        for (size_t a = 0; !wirkt && a < r->size(); ++a)
            wirkt = std::fabs((*rp)[a] - (*rm)[a]) > 1e-12L * groesse;
        if (wirkt) continue;
        ++stumm;
        std::vector<int> andere;
        for (int j : frei)
            if (j != k) andere.push_back(j);
        std::vector<LD> werte = {start[kk], p[kk] / 10, p[kk] * 10, GrenzeUnskaliert(k), -GrenzeUnskaliert(k)};
        for (LD b = 1e-3L; b < Grenze(k); b *= 10) {
            werte.push_back(b * Fit.ParSkala[kk]);
            werte.push_back(-b * Fit.ParSkala[kk]);
        }
        for (const LD v : werte) {
            for (const LVektor* von : {&std::as_const(p), &std::as_const(vomStart), &std::as_const(vonVorgabe)}) {
                LVektor q = *von;
                q[kk] = std::clamp(v, -GrenzeUnskaliert(k), GrenzeUnskaliert(k));
                if (q == p) continue;
                const auto Sq = Summe(u, q);
                if (!Sq) continue;
                const LD tiefer = NachFit(u, q, andere, *Sq);
                if (tiefer < S * (1 - 1e-6L) - rundung) {
                    m << "parameter " << k << " does not act at the end (FQS " << static_cast<double>(S) << "), but at "
                      << static_cast<double>(q[kk]) << " with the others fitted again from the "
                      << (von == &p ? "end" : von == &vomStart ? "start" : "default start") << " FQS is " << static_cast<double>(tiefer) << "; ";
                    return m.str();
                }
            }
        }
    }
    return m.str();
}

// With the measure y, an offered end whose sum is, to 1e-6 of it, that of
// the data alone at the points where the model is below 1e-7 of the point's
// own value: the model describes no point it does not already fit, a plateau.
std::string ModellNurWoNichtsZuTunIst(const Umfeld& u) {
    const bool frei = std::any_of(Fit.ParFixiert.begin() + 1, Fit.ParFixiert.begin() + 1 + Fit.NPar, [](bool f) { return !f; });
    if (Fit.LogFit || !frei) return "";
    LVektor p{};
    for (int k = 1; k <= 7; ++k) p[static_cast<size_t>(k)] = Fit.FitPar[static_cast<size_t>(k)];
    LD S = 0, daten = 0;
    for (int n = 1; n <= Fit.AnzFitPunkte; ++n) {
        const XYPunkt& pk = Fit.FitPunkte[static_cast<size_t>(n)];
        if (!PunktAktiv(pk)) continue;
        const auto yc = Modell(u, pk.x, p);
        if (!yc) return "";
        const LD y = pk.y;
        S += (*yc - y) * (*yc - y);
        if (std::fabs(*yc) <= 1e-7L * std::fabs(y)) daten += y * y;
    }
    if (S > 0 && daten > (1 - 1e-6L) * S)
        return "the model is negligible wherever a residual is left (FQS " + std::to_string(static_cast<double>(S)) +
               "): a plateau; ";
    return "";
}

// ---- points from the sample database ------------------------------------------------

enum class Groesse { Dampfdruck, DichteFl, Verdampfung, CpIdealgas };

// y of the current substance's correlation at T: Wagner vapour pressure,
// liquid density, heat of vaporisation, ideal-gas cp polynomial.
double Korrelation(Groesse g, double T) {
    int fehler = 0;
    switch (g) {
        case Groesse::Dampfdruck: return pLV_Gleichung(T, 4, false, fehler);
        case Groesse::DichteFl: return rhoL_Datenbank(static_cast<float>(T), false, fehler);
        case Groesse::Verdampfung: return CalcDeltaHLVDatenbank(T, fehler);
        case Groesse::CpIdealgas: return cpIdealgas(T, 1, fehler);
    }
    return 0;
}

// The correlation's range, at most 0.98 T(cr).
std::pair<double, double> Bereich(Groesse g) {
    const double oben = 0.98 * AktStoff.Tkrit;
    switch (g) {
        case Groesse::Dampfdruck: return {AktStoff.ParWAG.Tmin, oben};
        case Groesse::DichteFl: return {AktStoff.rhoLGl.Tmin, std::min<double>(AktStoff.rhoLGl.Tmax, oben)};
        case Groesse::Verdampfung: return {AktStoff.dhLVGl.Tmin, std::min<double>(AktStoff.dhLVGl.Tmax, oben)};
        case Groesse::CpIdealgas: return {AktStoff.cpIdGPoly.Tmin, AktStoff.cpIdGPoly.Tmax};
    }
    return {0, 0};
}

Groesse GroesseDesSlots(int slot) {
    if (slot >= 3 && slot <= 8) return Groesse::Dampfdruck;
    if (slot == 14 || slot == 15) return Groesse::Verdampfung;
    if (slot >= 16) return Groesse::CpIdealgas;
    return Groesse::DichteFl;
}

// Scatter in [-1, 1], the same on every machine.
struct Streuung {
    std::minstd_rand g{20240611};
    double operator()() { return 2.0 * static_cast<double>(g() % 10001) / 10000.0 - 1; }
};

// The shapes of the data, and of the start values that reach the rules of a
// fit's end: starts on the bounds, at 0 or far out, where terms fade.
enum class Art {
    Exakt, Rauschen, Minimum, DoppeltesX, Ausreisser, Eng, Eins, Fixiert, DreiX, Konstant,
    StartOben, StartGemischt, StartNull, StartWeit, Viele, EinerInPa, EinKelvin
};
constexpr Art AlleArten[] = {Art::Exakt,     Art::Rauschen,  Art::Minimum,   Art::DoppeltesX,    Art::Ausreisser,
                             Art::Eng,       Art::Eins,      Art::Fixiert,   Art::DreiX,         Art::Konstant,
                             Art::StartOben, Art::StartGemischt, Art::StartNull, Art::StartWeit, Art::Viele,
                             Art::EinerInPa, Art::EinKelvin};
const char* Name(Art a) {
    switch (a) {
        case Art::Exakt: return "exact";
        case Art::Rauschen: return "0.5 % noise";
        case Art::Minimum: return "minimum points";
        case Art::DoppeltesX: return "duplicate x";
        case Art::Ausreisser: return "one outlier";
        case Art::Eng: return "narrow range";
        case Art::Eins: return "x = 1...7";
        case Art::Fixiert: return "a fixed parameter";
        case Art::DreiX: return "three distinct x";
        case Art::Konstant: return "constant y";
        case Art::StartOben: return "every start on its upper bound";
        case Art::StartGemischt: return "starts on mixed bounds";
        case Art::StartNull: return "every start 0";
        case Art::StartWeit: return "every start 1000 times the default";
        case Art::Viele: return "150 points, 0.5 % noise";
        case Art::EinerInPa: return "one point typed in Pa";
        case Art::EinKelvin: return "a 1 K range";
    }
    return "";
}

std::vector<double> Gleichmaessig(double a, double b, int n) {
    std::vector<double> v;
    for (int i = 0; i < n; ++i) v.push_back(a + (b - a) * i / (n - 1));
    return v;
}

// The points of a case for a slot with nPar parameters.
std::vector<XYPunkt> Punkte(Groesse g, Art art, int nPar) {
    const auto [Ta, Tb] = Bereich(g);
    Streuung s;
    std::vector<XYPunkt> v;
    auto punkt = [&](double x, double T, double faktor = 1) {
        v.push_back({static_cast<float>(x), static_cast<float>(Korrelation(g, T) * faktor)});
    };
    switch (art) {
        case Art::Exakt:
            for (double T : Gleichmaessig(Ta, Tb, 13)) punkt(T, T);
            break;
        case Art::Rauschen:
        case Art::Fixiert:
        case Art::StartOben:
        case Art::StartGemischt:
        case Art::StartNull:
        case Art::StartWeit:
            for (double T : Gleichmaessig(Ta, Tb, 13)) punkt(T, T, 1 + 0.005 * s());
            break;
        case Art::Viele:
            for (double T : Gleichmaessig(Ta, Tb, 150)) punkt(T, T, 1 + 0.005 * s());
            break;
        case Art::EinerInPa: {
            int i = 0;
            for (double T : Gleichmaessig(Ta, Tb, 30)) punkt(T, T, ++i == 12 ? 1000 : 1 + 0.005 * s());
            break;
        }
        case Art::EinKelvin: {
            const double Tm = std::round((Ta + Tb) / 2);
            for (double T : Gleichmaessig(Tm, Tm + 1, 13)) punkt(T, T, 1 + 0.0005 * s());
            break;
        }
        case Art::Minimum:
            for (double T : Gleichmaessig(Ta, Tb, nPar + 1)) punkt(T, T);
            break;
        case Art::DoppeltesX:
            for (double T : Gleichmaessig(Ta, Tb, 7)) {
                punkt(T, T, 1 + 0.005 * s());
                punkt(T, T, 1 + 0.005 * s());
            }
            break;
        case Art::Ausreisser: {
            int i = 0;
            for (double T : Gleichmaessig(Ta, Tb, 13)) punkt(T, T, ++i == 5 ? 1.1 : 1);
            break;
        }
        case Art::Eng: {
            const double Tm = std::round((Ta + Tb) / 2);
            for (double T : Gleichmaessig(Tm, Tm + 0.5, 13)) punkt(T, T);
            break;
        }
        case Art::Eins: {
            int x = 0;
            for (double T : Gleichmaessig(Ta, Tb, 7)) punkt(++x, T);
            break;
        }
        // More points than parameters at fewer distinct x: the points cannot
        // fix every parameter of the larger slots.
        case Art::DreiX:
            for (int i = 0; i < 4; ++i)
                for (double T : Gleichmaessig(Ta, Tb, 3)) punkt(T, T, 1 + 0.005 * s());
            break;
        // A constant with scatter: where a term vanishes, its other parameters
        // act no more.
        case Art::Konstant:
            for (double T : Gleichmaessig(Ta, Tb, 13)) punkt(T, (Ta + Tb) / 2, 1 + 0.005 * s());
            break;
    }
    return v;
}

// ---- real-fluid data that ended wrongly -----------------------------------------------

using test::ChlorCpIdealgas;
using test::CpIdealgasFastLinear;
using test::EthanDampfdruckEinerInPa;
using test::EthenCpMol;
using test::IsobutanCpMol;
using test::MethanCpMol;
using test::PropenDichte;
using test::R134aCpMol;
using test::Reihe;
using test::SchwefelwasserstoffCpIdealgas;
using test::SchwefelwasserstoffDampfdruck;
using test::ToluolDampfdruck;

// Ammonia's vapour pressures in kPa.
std::vector<XYPunkt> AmmoniakDampfdruck() {
    return Reihe({195.494995f, 202.039383f, 208.583755f, 215.128143f, 221.672516f, 228.216904f, 234.761276f,
                  241.305649f, 247.850037f, 254.394409f, 260.938782f, 267.483185f, 274.027557f, 280.57193f,
                  287.116302f, 293.660675f, 300.205078f, 306.749451f, 313.293823f, 319.838196f, 326.382599f,
                  332.926971f, 339.471344f, 346.015717f, 352.560089f, 359.104492f, 365.648865f, 372.193237f,
                  378.73761f, 385.282013f},
                 {6.03482294f, 10.171133f, 15.8930006f, 24.658987f, 36.8863716f, 54.7500076f, 78.9249039f,
                  107.343872f, 149.925735f, 205.494003f, 268.257416f, 341.078674f, 443.268005f, 564.22522f,
                  718.684204f, 878.447571f, 1068.63281f, 1281.73914f, 1560.05396f, 1860.81921f, 2151.45215f,
                  2610.19043f, 3019.77246f, 3532.45532f, 4118.22217f, 4677.52637f, 5442.3252f, 6169.96582f,
                  7024.47461f, 7865.09717f});
}

// R134a's liquid cp in kJ/(kg K).
std::vector<XYPunkt> R134aCpMasse() {
    return Reihe({169.850006f, 176.251709f, 182.653412f, 189.055115f, 195.456833f, 201.858536f, 208.260239f,
                  214.661942f, 221.06366f, 227.465363f, 233.867065f, 240.268768f, 246.670486f, 253.072189f,
                  259.473907f, 265.87561f, 272.277313f, 278.679016f, 285.080719f, 291.482422f, 297.884125f,
                  304.285858f, 310.687561f, 317.089264f, 323.490967f, 329.89267f, 336.294373f, 342.696075f,
                  349.097778f, 355.499512f},
                 {1.18911195f, 1.19420934f, 1.19151509f, 1.18424356f, 1.20612454f, 1.21133435f, 1.18891048f,
                  1.23666215f, 1.23680627f, 1.23852801f, 1.25106943f, 1.27466953f, 1.28272259f, 1.30426204f,
                  1.30219328f, 1.31332338f, 1.32538366f, 1.34362435f, 1.37280679f, 1.37294686f, 1.42420971f,
                  1.4478519f, 1.50231349f, 1.51228106f, 1.5459727f, 1.64241183f, 1.72372556f, 1.80496275f,
                  1.91791975f, 2.1492455f});
}




// Methane's ideal-gas cp in kJ/(kmol K), with scatter.
std::vector<XYPunkt> MethanCpIdealgas() {
    return Reihe({171.507599f, 176.271698f, 181.035797f, 185.799896f, 190.563995f, 195.328094f, 200.092194f,
                  204.856293f, 209.620407f, 214.384506f, 219.148605f, 223.912704f, 228.676804f, 233.440903f,
                  238.205002f, 242.969101f, 247.7332f, 252.497299f, 257.261414f, 262.025513f, 266.789612f,
                  271.553711f, 276.31781f, 281.081909f, 285.846008f},
                 {33.2633514f, 33.7168198f, 33.7967911f, 32.9294052f, 33.330246f, 33.4551926f, 33.5526848f,
                  33.7414436f, 33.7643852f, 33.4526024f, 33.4417114f, 34.1354141f, 33.9980011f, 33.4771957f,
                  34.1462784f, 33.717926f, 34.4421158f, 34.2360954f, 34.6112099f, 34.679184f, 34.3852921f,
                  34.8856583f, 34.7988434f, 35.1884842f, 35.3605957f});
}

// A Shomate curve, exactly, at x = 1 ... 7.
std::vector<XYPunkt> ShomateExakt() {
    return Reihe({1, 2, 3, 4, 5, 6, 7}, {-99969.9531f, -24969.9004f, -11080.9609f, -6219.7998f, -3969.74951f,
                                         -2747.47705f, -2010.46533f});
}


// Ammonia's liquid cp in kJ/(kmol K), up to near T(cr).
std::vector<XYPunkt> AmmoniakCpMol() {
    return Reihe({195.494995f, 198.113861f, 200.803848f, 203.567886f, 206.409073f, 209.330704f, 212.336212f,
                  215.429306f, 218.613831f, 221.893921f, 225.273941f, 228.758514f, 232.3526f, 236.061401f,
                  239.890549f, 243.845947f, 247.933975f, 252.161423f, 256.535522f, 261.064056f, 265.755341f,
                  270.618286f, 275.662567f, 280.898438f, 286.337067f, 291.990448f, 297.871582f, 303.994476f,
                  310.37439f, 317.027832f, 323.972748f, 331.22879f, 338.817291f, 346.761658f, 355.087524f,
                  363.823029f, 372.999176f, 382.650177f, 392.813873f, 403.532196f},
                 {73.2793655f, 73.0660248f, 76.1773758f, 76.2094803f, 71.51371f, 73.8332977f, 73.2415695f,
                  77.5078812f, 75.53479f, 75.1296234f, 73.5816116f, 75.407341f, 74.5495148f, 76.5153656f,
                  76.5134354f, 75.2261276f, 80.4850388f, 78.7089157f, 76.2730484f, 76.2675934f, 76.3876343f,
                  76.0773621f, 77.8036118f, 78.0642242f, 80.852356f, 81.2030945f, 80.2426224f, 83.0587311f,
                  83.7880402f, 84.8426208f, 85.5223618f, 86.6814499f, 91.7704163f, 95.1631775f, 102.272537f,
                  111.621086f, 121.9114f, 140.679306f, 199.540665f, 1048.30371f});
}

// Acetone's vapour pressures in kPa, the twelfth typed in Pa.
std::vector<XYPunkt> AcetonDampfdruckEinerInPa() {
    return Reihe({178.5f, 188.989487f, 199.478958f, 209.968445f, 220.457932f, 230.947418f, 241.43689f, 251.926376f,
                  262.415863f, 272.905334f, 283.394836f, 293.884308f, 304.373779f, 314.863281f, 325.352753f,
                  335.842255f, 346.331726f, 356.821198f, 367.310699f, 377.800171f, 388.289642f, 398.779144f,
                  409.268616f, 419.758118f, 430.247589f, 440.737061f, 451.226562f, 461.716034f, 472.205505f,
                  482.695007f},
                 {0.00231645303f, 0.00940650515f, 0.0320340693f, 0.0968657583f, 0.258397192f, 0.615271986f,
                  1.3149749f, 2.64787841f, 5.12258005f, 9.16435814f, 15.4645042f, 25078.2695f, 39.4424324f,
                  61.2534676f, 88.0200806f, 128.305588f, 175.059586f, 240.089539f, 319.278839f, 417.766663f,
                  547.075806f, 694.236572f, 866.333496f, 1067.32141f, 1300.53088f, 1613.92065f, 1901.19055f,
                  2302.86523f, 2734.44214f, 3238.43042f});
}

// Propylene's vapour pressures in kPa, from 7.5e-7 to 3294.
std::vector<XYPunkt> PropenDampfdruck() {
    return Reihe({87.9530029f, 96.8511887f, 105.749374f, 114.647561f, 123.545753f, 132.443939f, 141.342133f,
                  150.240311f, 159.138504f, 168.036697f, 176.934875f, 185.833069f, 194.731262f, 203.62944f,
                  212.527634f, 221.425812f, 230.324005f, 239.222198f, 248.120377f, 257.018585f, 265.916748f,
                  274.814941f, 283.713135f, 292.611328f, 301.509521f, 310.407684f, 319.305878f, 328.204071f,
                  337.102264f, 346.000458f},
                 {7.54598034e-07f, 1.60567288e-05f, 0.000196618334f, 0.00158432999f, 0.00895976182f, 0.0386477858f,
                  0.13898088f, 0.429851264f, 1.11455965f, 2.59814191f, 5.56719303f, 10.6939363f, 19.0792561f,
                  32.8301125f, 53.9947128f, 83.5062561f, 122.187477f, 180.799561f, 253.970322f, 351.383881f,
                  459.11615f, 612.45282f, 781.237122f, 985.246582f, 1265.39673f, 1542.32495f, 1885.47327f,
                  2297.69849f, 2745.47241f, 3293.67871f});
}

// ---- the window's Start -----------------------------------------------------------------

class FitVergleich : public ::testing::Test {
protected:
    platform::ScriptedServices svc;
    FitAnsicht a;
    int singulaereEnden = 0;  // singular ends judged
    int verblassteGeprueft = 0;  // parameters that did not act at an offered end, tried over their range

    // Loads the sample substance `name`.
    static void Stoff(const std::string& name) { ASSERT_TRUE(test::BeispielStoff(name)) << name; }

    // The window with `punkte` from the X-Y editor and slot `slot` chosen, its
    // default start values and measure (ln on the vapour-pressure page);
    // `vorher` changes the view, then Start.
    void Starte(int slot, const std::vector<XYPunkt>& punkte, const std::function<void(FitAnsicht&)>& vorher = {}) {
        Fit = FitZustand{};
        a = FitAnsicht{};
        XYPunkte p(1);
        p.insert(p.end(), punkte.begin(), punkte.end());
        UebergabeXYVorbereiten(a, p);
        Fit.FitModell = slot;
        FitFensterLaden(a);
        if (slot >= 3 && slot <= 8) optLogFit_Click(a, 1);
        if (vorher) vorher(a);
        svc.msg.shown.clear();
        cmdStart_Click(a);
    }

    static Umfeld UmfeldDesFits() {
        Umfeld u;
        u.slot = Fit.FitModell;
        u.F = (u.slot >= 3 && u.slot <= 7 && Fit.chkLg[static_cast<size_t>(u.slot)]) ? LdLn10 : 1;
        u.TcrFRO = Fit.Tcr_FRO;
        u.TcrWAG = Fit.Tcr_WAG;
        u.pcrWAG = Fit.pcr_WAG;
        u.TcrRHO = Fit.Tcr_RHO;
        u.TcrHLV = Fit.Tcr_HLV;
        return u;
    }

    bool Abgelehnt() const {
        return std::any_of(svc.msg.shown.begin(), svc.msg.shown.end(),
                           [](const auto& m) { return m.title == "Ausführung nicht möglich"; });
    }
    bool Gewarnt() const {
        return std::any_of(svc.msg.shown.begin(), svc.msg.shown.end(), [](const auto& m) { return m.title == "Warnung"; });
    }

    // The findings on the fit just made; "" when it is sound or warned.
    std::string Befund() {
        std::ostringstream m;
        m.precision(10);
        if (Abgelehnt()) return "";
        if (Gewarnt()) {
            if (a.cmdApply.Frei) m << "warned, but the take-over is on; ";
            return m.str();
        }
        const Urteil u = Beurteile(UmfeldDesFits());
        m << u.Meldung;
        // An end offered as a fit has a model value at every active point.
        if (Fit.FitModell > 1) {
            int fehler = 0;
            float x0 = 0;
            for (int i = 1; i <= Fit.AnzFitPunkte; ++i) {
                const XYPunkt& p = Fit.FitPunkte[static_cast<size_t>(i)];
                if (PunktAktiv(p) && CalcFitFunktion(Fit, p.x, Fit.FitModell).Fehler && fehler++ == 0) x0 = p.x;
            }
            if (fehler > 0) m << "the model fails at " << fehler << " active points (first x = " << x0 << "); ";
        }
        if (Fit.FitModell <= 1) return m.str();
        // What the window must tell: a singular end and parameters held at a bound.
        const bool hinweis = std::any_of(svc.msg.shown.begin(), svc.msg.shown.end(),
                                         [](const auto& b) { return b.title == "Hinweis"; });
        auto zeile = [](int k) { return static_cast<size_t>(Fit.FitModell == 6 && k == 4 ? 4 : k - 1); };
        if (u.Abhaengig && (!hinweis || a.Zeilen[zeile(1)].txtStDev.Text != "-9999"))
            m << "the parameters are not determined, but the window does not say so; ";
        const bool singulaer = std::any_of(svc.msg.shown.begin(), svc.msg.shown.end(), [](const auto& b) {
            return b.title == "Hinweis" && b.text.find("nicht bestimmbar (-9999)") != std::string::npos;
        });
        if (singulaer) ++singulaereEnden;
        // Every offered end against its faded terms and the plateau of a negligible model.
        LVektor start{};
        for (int k = 1; k <= 7; ++k) start[static_cast<size_t>(k)] = Val(a.Zeilen[zeile(k)].txtStart.Text);
        m << VerblassteTerme(UmfeldDesFits(), start, verblassteGeprueft);
        m << ModellNurWoNichtsZuTunIst(UmfeldDesFits());
        for (int k : u.AnGrenze)
            if (!hinweis || a.Zeilen[zeile(k)].txtStDev.Text != "an Grenze")
                m << "parameter " << k << " is held at a bound, but its deviation reads \""
                  << a.Zeilen[zeile(k)].txtStDev.Text << "\"; ";
        return m.str();
    }
};

// The start values of the shapes that set them: on the upper bounds, on
// alternating bounds, 0, or the defaults times 1000; the start boxes of the
// linear slots are hidden. A fixed parameter is the last free one, fixed at
// its start value.
void StartwerteDerArt(FitAnsicht& v, int slot, Art art) {
    if (art == Art::Fixiert) {
        for (int z = (slot == 6 ? 4 : FitSlotDaten(slot).NPar - 1); z >= 0; --z) {
            if (v.Zeilen[static_cast<size_t>(z)].Fix) continue;
            const std::string start = v.Zeilen[static_cast<size_t>(z)].txtStart.Text;
            chkFix_Click(v, z, true);
            if (slot > 1) v.Zeilen[static_cast<size_t>(z)].txtStart.Text = start;
            break;
        }
    }
    if (slot <= 1) return;
    for (int k = 1; k <= Fit.NPar; ++k) {
        FitZeile& z = v.Zeilen[static_cast<size_t>(slot == 6 && k == 4 ? 4 : k - 1)];
        if (z.Fix || !z.txtStart.Sichtbar) continue;
        const double grenze = Grenze(k) * Fit.ParSkala[static_cast<size_t>(k)];
        switch (art) {
            case Art::StartOben: z.txtStart.Text = StartText(grenze); break;
            case Art::StartGemischt: z.txtStart.Text = StartText(k % 2 ? grenze : -grenze); break;
            case Art::StartNull: z.txtStart.Text = "0"; break;
            case Art::StartWeit: z.txtStart.Text = StartText(1000 * Val(z.txtStart.Text)); break;
            default: return;
        }
    }
}

// Each slot in every case, on two substances; the item's figures in the
// finding say what is wrong.
TEST_F(FitVergleich, EveryFitWithoutAWarningIsTheLeastSquaresOne) {
    const int slots[] = {0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 14, 15, 16, 17, 18};
    int gesamt = 0;
    std::vector<std::string> befunde;
    for (const char* stoff : {"Stickstoff", "Wasser"}) {
        Stoff(stoff);
        for (int slot : slots) {
            for (Art art : AlleArten) {
                SCOPED_TRACE(std::string(stoff) + ", slot " + std::to_string(slot) + ", " + Name(art));
                const int nPar = FitSlotDaten(slot).NPar;
                const std::vector<XYPunkt> punkte = Punkte(GroesseDesSlots(slot), art, nPar);
                Starte(slot, punkte, [&](FitAnsicht& v) { StartwerteDerArt(v, slot, art); });
                ++gesamt;
                // Exact points over the whole range are fitted from the default
                // start, but for Antoine on nitrogen (its start cannot be
                // evaluated) and the stall of Frost-Kalkwarf/Thodos there.
                const bool ausnahme = std::string(stoff) == "Stickstoff" && (slot == 4 || slot == 6);
                if (art == Art::Exakt && !ausnahme && Gewarnt())
                    befunde.push_back(std::string(stoff) + ", slot " + std::to_string(slot) + ", exact: warned: " +
                                      svc.msg.shown.front().text);
                const std::string b = Befund();
                if (!b.empty())
                    befunde.push_back(std::string(stoff) + ", slot " + std::to_string(slot) + ", " + Name(art) + ": " + b);
            }
        }
    }
    std::string alle;
    for (const std::string& b : befunde) alle += b + "\n";
    EXPECT_TRUE(befunde.empty()) << befunde.size() << " of " << gesamt << " fits are not sound:\n" << alle;
    // Singular ends are among those judged.
    EXPECT_GT(singulaereEnden, 0);
}

// The findings of the fits that ended wrongly, each with what the window
// must show now: a warning and no take-over for an end short of the optimum;
// the fit itself, with its deviations, where the optimum is reached; a hint
// and a mark for a singular end and a parameter held at a bound.
TEST_F(FitVergleich, EndsThatWereShownAsGoodFits) {
    // Nitrogen's vapour pressures from the Wagner equation, T(min) ... 0.98 T(cr).
    const std::vector<XYPunkt> stickstoff = {
        {63, 12.18247f},        {68.0557f, 28.75803f}, {73.1114f, 59.59433f}, {78.167f, 111.4832f},
        {83.2227f, 192.2261f},  {88.2784f, 310.3558f}, {93.3341f, 474.9185f}, {98.3898f, 695.3474f},
        {103.445f, 981.454f},   {108.501f, 1343.574f}, {113.557f, 1792.965f}, {118.612f, 2342.744f},
        {123.668f, 3010.661f}};
    const std::vector<XYPunkt> dichte17 = {{1, 959.6f}, {2, 931.1f}, {3, 913.2f}, {4, 896.7f},
                                           {5, 874.6f}, {6, 843.5f}, {7, 797.3f}};
    // Water's liquid densities over 333 ... 403 K, 0.5 % scatter from the seed.
    auto wasserDichte = [](unsigned seed) {
        std::minstd_rand g(seed);
        std::vector<XYPunkt> v;
        for (double T : Gleichmaessig(333, 403, 13)) {
            const double s = 2.0 * static_cast<double>(g() % 10001) / 10000.0 - 1;
            v.push_back({static_cast<float>(T), static_cast<float>(Korrelation(Groesse::DichteFl, T) * (1 + 0.005 * s))});
        }
        return v;
    };
    auto start = [](std::vector<std::pair<int, const char*>> werte) {
        return [werte](FitAnsicht& v) {
            for (const auto& [zeile, text] : werte) v.Zeilen[static_cast<size_t>(zeile)].txtStart.Text = text;
        };
    };
    auto messY = [](FitAnsicht& v) { optLogFit_Click(v, 0); };
    // Rows fixed at the start values they show.
    auto fixiere = [](std::vector<int> zeilen) {
        return [zeilen](FitAnsicht& v) {
            for (const int z : zeilen) {
                const std::string wert = v.Zeilen[static_cast<size_t>(z)].txtStart.Text;
                if (!v.Zeilen[static_cast<size_t>(z)].Fix) chkFix_Click(v, z, true);
                v.Zeilen[static_cast<size_t>(z)].txtStart.Text = wert;
            }
        };
    };
    // Where the model is negligible at the points, FQS is that of the data
    // alone; the points it describes are named.
    const std::string naechster =
        "die Standardabweichungen sind nicht bestimmbar (-9999).\r\n\r\n"
        "Versuchen Sie andere Startwerte oder andere fixierte Werte (\"Startwert fixiert\").\r\n"
        "Einzelne Messpunkte weit abseits der übrigen zeigt das Diagramm \"Residuen\".";
    const std::string vernachlaessigbar =
        "Das Fitting-Modell ist mit diesen Parametern an den Messpunkten vernachlässigbar klein;\r\n"
        "FQS ist die Quadratsumme der Messwerte selbst,\r\n" + naechster;
    auto ausser = [&](const std::string& x) {
        return "Das Fitting-Modell ist mit diesen Parametern an den Messpunkten vernachlässigbar klein, außer bei x = " +
               x + ";\r\nFQS ist die Quadratsumme der übrigen Messwerte selbst,\r\n" + naechster;
    };
    // Where no free parameter acts at any point, no lower sum was seen, and
    // the shown parameters are not a fit.
    const std::string wirkungslos =
        "Die freien Parameter wirken mit diesen Werten an keinem Messpunkt auf das Fitting-Modell;\r\n"
        "die angezeigten Parameter sind kein Fitting-Ergebnis,\r\n" + naechster;
    // Antoine with A = B = 0 is 1 at every point, whatever C: FQS is the sum of (p - 1)^2.
    Stoff("Ethan");
    const std::vector<XYPunkt> ethan = Punkte(Groesse::Dampfdruck, Art::Exakt, 3);
    double ethanMinusEins = 0;
    for (const XYPunkt& p : ethan) ethanMinusEins += (static_cast<double>(p.y) - 1) * (static_cast<double>(p.y) - 1);
    const char* R134a = "R134a (1,1,1,2-Tetrafluorethan)";
    struct Fall {
        const char* name;
        const char* stoff;
        int slot;
        std::function<std::vector<XYPunkt>()> punkte;
        std::function<void(FitAnsicht&)> vorher;
        const char* box;    // title of the box after the fit; "" none
        std::string text;   // part of its text
        bool uebernahme;    // "Parameter übernehmen" on
        double fqs;         // FQS shown, 0: not checked
    };
    const Fall faelle[] = {
        {"a. Frost-Kalkwarf/Thodos from E = 5 stalls at 80.21", "Stickstoff", 6, [&] { return stickstoff; }, {},
         "Warnung", "vor dem Minimum von FQS stehen geblieben", false, 80.2135},
        {"a. the same from E = 0.5 reaches the optimum", "Stickstoff", 6, [&] { return stickstoff; },
         start({{4, "0.5"}}), "", "", true, 5.128e-7},
        // The unconstrained cubic (FQS 2.118) needs D far beyond its bound -0.01.
        {"b. D starting at 0 moves, to its bound", "Wasser", 11, [&] { return dichte17; },
         start({{0, "100"}, {1, "1"}, {2, "-0.001"}, {3, "0"}}), "Hinweis", "D = -0.01 (untere Grenze)", true, 215.0089},
        {"c. three distinct T for a cubic: the points do not fix D", "Wasser", 16,
         [] {
             std::vector<XYPunkt> v;
             for (float T : {300.0f, 400.0f, 500.0f, 300.0f, 400.0f, 500.0f})
                 v.push_back({T, static_cast<float>(Korrelation(Groesse::CpIdealgas, T))});
             return v;
         },
         {}, "Hinweis", "nicht bestimmbar (-9999)", true, 0},
        {"d. the data of b from the default start: D on its bound", "Wasser", 11, [&] { return dichte17; }, {},
         "Hinweis", "D = -0.01 (untere Grenze)", true, 215.0089},
        {"e. Rackett at the iteration limit on the optimum", "Wasser", 9, [&] { return wasserDichte(24); }, {}, "",
         "", true, 44.91810},
        {"f. the polynomial with all six terms", "Wasser", 0, [&] { return wasserDichte(20240611); },
         [](FitAnsicht& v) {
             for (int z = 3; z < 6; ++z) chkFix_Click(v, z, false);
         },
         "", "", false, 0},
        {"f. the combined expression over 300 ... 300.5 K", "Wasser", 1,
         [] {
             std::vector<XYPunkt> v;
             for (double T : Gleichmaessig(300, 300.5, 13))
                 v.push_back({static_cast<float>(T), static_cast<float>(Korrelation(Groesse::Dampfdruck, T))});
             return v;
         },
         {}, "", "", false, 0},
        // Real-fluid data with the measure y.
        // From the default start the plain differences end on the small root's
        // plateau; from the fit of ln p the fit reaches the optimum.
        {"1a. ammonia: from the small root's plateau by the fit of ln p", "Ammoniak", 6, AmmoniakDampfdruck, messY, "",
         "", true, 12763.24},
        // The least-squares answer (FQS 0.3107) lies elsewhere; from here every
        // trial that moves C/T beyond 710 has no model value and is refused,
        // and the fit stops where no parameter acts any more: the box says so.
        {"1b. R134a per mass, DIPPR with A fixed: no end where the model fails", R134a, 18, R134aCpMasse,
         [&](FitAnsicht& v) {
             messY(v);
             chkFix_Click(v, 0, true);
             v.Zeilen[0].txtStart.Text = "33.26";
         },
         "Warnung", wirkungslos, false, 0},
        {"1b. Wagner with a point at T(cr): the model has no value there", "Stickstoff", 8,
         [&] {
             auto v = stickstoff;
             v.push_back({126.192f, 3395.8f});
             return v;
         },
         messY, "Warnung",
         "dort hat die Gleichung keinen Wert: es wurde nichts angepasst.\r\n\r\n"
         "Geben Sie im Feld \"Tcr/K\" ein Tcr über dem höchsten Messpunkt (x = 126.192) an,",
         false, 0},
        {"1c. R134a Shomate: only D on its bound", R134a, 17, R134aCpMol, messY, "Hinweis",
         "Ein Parameter liegt an der Grenze seines Wertebereichs:\r\n   D = 0.0001 (obere Grenze)", true, 311771.73},
        // B and C without effect at the end of the loop: with C tried over its
        // range the B term acts again, and the fit goes on to a bounded optimum
        // (61.63634 with B on its bound where C was tried at its start value alone).
        {"1d. methane DIPPR: B and C faded at the end of the loop", "Methan", 18, MethanCpMol, messY, "Hinweis",
         "Ein Parameter liegt an der Grenze seines Wertebereichs:\r\n   D = 1E+07 (obere Grenze)", true, 43.10316},
        // E of Frost-Kalkwarf/Thodos beyond its bound -10000: the hint names it by its row.
        {"E of slot 6 on its bound", "Stickstoff", 6,
         [] {
             std::vector<XYPunkt> v;
             // the lg form, as the window loads it
             const LD B = -174, D = 1.8L * B / 126.192L + 2.67L;
             for (double T : Gleichmaessig(65, 120, 12))
                 v.push_back({static_cast<float>(T), static_cast<float>(*FrostKalkwarf(T, 5.6L, B, 273.15L, D, -20000, LdLn10))});
             return v;
         },
         {}, "Hinweis", "\r\n   E = -10000 (untere Grenze)", true, 0},
        // Where the D term fades (E/T large), the loop's steps see D and E again
        // only by taking their zero columns anew with a step that changes the
        // model; without that the fit ends singular at FQS 1.7378.
        {"DIPPR on the fewest points: D and E are seen again in the loop", "Wasser", 18,
         [] { return Punkte(Groesse::CpIdealgas, Art::Minimum, 5); }, {}, "Hinweis", "   D = 1E+07 (obere Grenze)", true,
         1.635661},
        // Terms that fade: where C/T or |E/T| is above about 40 the term is below
        // the rounding of the residuals and its parameters do not act there,
        // but they act elsewhere in their range, and the sum is far lower there.
        // (22.24517 with B on its bound where C was tried at its start value alone.)
        {"faded B term: isobutane's liquid cp from the default start", "Isobutan", 18, IsobutanCpMol, messY, "Hinweis",
         "D = 1E+07 (obere Grenze)", true, 16.18747},
        // The fit goes on to a lower optimum where every parameter acts (one
        // of several: 1.454775 is lower still, with C/T about 10).
        {"faded terms: methane's ideal-gas cp with scatter", "Methan", 18, MethanCpIdealgas, messY, "", "", true,
         1.462007},
        {"faded D term: Shomate on exact points", "Wasser", 17, ShomateExakt, messY, "", "", true, 1.668084e-08},
        // A path that reached the optimum before trials where the root fails were refused.
        {"Frost-Kalkwarf on toluene's vapour pressures with the measure y", "Toluol", 5, ToluolDampfdruck, messY, "",
         "", true, 1553.954807},
        // Two positions on their bounds: no step inside the bounds lowers the
        // sum, whatever the linearisation promises.
        {"ammonia's liquid cp: the bounded optimum", "Ammoniak", 18, AmmoniakCpMol, messY, "Hinweis",
         "Parameter liegen an der Grenze ihres Wertebereichs:", true, 308162.6},
        // The Antoine pole on a data point is a point where the model has no value.
        {"Antoine with its pole on the first point", "Aceton", 4, AcetonDampfdruckEinerInPa, messY, "Warnung",
         "Zum Minimum hin hat das Modell keinen Wert bei x = 178.5.", false, 0},
        // Every start on its bound: the loop's first step was cut to nothing by
        // positions whose step led out, and the held C, freed, led back inside.
        {"propylene's liquid density from every start on its bound", "Propen", 11, PropenDichte,
         [&](FitAnsicht& v) {
             messY(v);
             start({{0, "50000"}, {1, "2000"}, {2, "-2"}, {3, "-0.01"}})(v);
         },
         "", "", true, 850.6121},
        // C/T of 336 ... 372 faded the B term; with C tried over its range the
        // fit goes on to the bounded optimum.
        {"ethylene's liquid cp close to T(cr): a faded B term", "Ethen", 18, EthenCpMol, messY, "Hinweis",
         "Ein Parameter liegt an der Grenze seines Wertebereichs:\r\n   D = 1E+07 (obere Grenze)", true, 160255.7},
        // C = -20 with the rest refitted is lower than the singular end; from
        // there the fit creeps along a valley of conditions near 1e8 until its
        // work runs out, short of the optimum 3.241336.
        {"hydrogen sulfide's ideal-gas cp: a faded B term beaten from the start", "Schwefelwasserstoff", 18,
         SchwefelwasserstoffCpIdealgas, messY, "Warnung", "an einer Iterationsgrenze abgebrochen", false, 3.243454},
        // E at its start value with the others fitted again from the start beat
        // the singular end at 0.05884116.
        {"DIPPR from given starts, A beyond its bound: faded terms tried from the start", "Wasser", 18,
         CpIdealgasFastLinear,
         [&](FitAnsicht& v) {
             messY(v);
             start({{0, "-5e12"}, {1, "14877.3592"}, {2, "27358.9641"}, {3, "200"}, {4, "500"}})(v);
         },
         "Warnung", "an einer Iterationsgrenze abgebrochen", false, 0.0455418},
        // B and C held where the model vanishes at every point but the last,
        // which it fits: the sum is that of the data alone, a plateau.
        {"hydrogen sulfide's vapour pressures: a corner where the model vanishes", "Schwefelwasserstoff", 7,
         SchwefelwasserstoffDampfdruck,
         [&](FitAnsicht& v) {
             messY(v);
             start({{0, "5000"}, {1, "-2000000"}, {2, "-2000"}, {3, "0.1"}, {4, "2"}})(v);
             chkFix_Click(v, 4, true);
             v.Zeilen[4].txtStart.Text = "2";
         },
         "Warnung", ausser("354.445"), false, 1.604422e8},
        // B is the only free parameter; its least-squares value 81.387582 leaves
        // the model below 1e-7 of every point but the ten coldest, whose squares
        // the sum does not notice: no lower sum within the bounds.
        {"propylene's vapour pressures, Frost-Kalkwarf with A, C, D and E fixed: the model negligible at every point",
         "Propen", 5, PropenDampfdruck,
         [&](FitAnsicht& v) {
             messY(v);
             fixiere({0, 2, 3, 4})(v);
         },
         "Warnung", ausser("87.953; 96.85119; 105.7494; 114.6476; 123.5458 und 5 weiteren Punkten"), false,
         33614363.415},
        {"sulfur dioxide's vapour pressures, one in Pa: the model negligible at the data", "Schwefeldioxid", 7,
         [] { return Punkte(Groesse::Dampfdruck, Art::EinerInPa, 5); }, messY, "Warnung",
         ausser("276.5611; 284.2172; 291.8733"), false,
         1.878307e8},
        // At T = 1 ... 7 K the start's exponential vanishes at every point: no
        // parameter acts, a plateau of a negligible model.
        {"nitrogen's vapour pressures at x = 1 ... 7: a plateau where the model vanishes", "Stickstoff", 7,
         [] { return Punkte(Groesse::Dampfdruck, Art::Eins, 5); }, messY, "Warnung", vernachlaessigbar, false,
         1.350826e7},
        {"water's vapour pressures, one in Pa: the model negligible at the data", "Wasser", 7,
         [] { return Punkte(Groesse::Dampfdruck, Art::EinerInPa, 5); }, messY, "Warnung",
         ausser("397.5359; 409.9895; 422.4431"), false,
         1.272189e9},
        // B fixed at 0 takes C out of Antoine's equation: the only free
        // parameter acts at no point and in no part of its range.
        {"ethane's vapour pressures, Antoine with A and B fixed at 0: C acts nowhere", "Ethan", 4,
         [&] { return ethan; },
         [&](FitAnsicht& v) {
             messY(v);
             start({{0, "0"}, {1, "0"}})(v);
             fixiere({0, 1})(v);
         },
         "Warnung", wirkungslos, false, ethanMinusEins},
        // D fixed at 0 leaves A alone in the model: B, C and E act nowhere in
        // their ranges, so their trials find nothing lower and the end is offered.
        {"DIPPR with D fixed at 0: only A acts", "Methan", 18, MethanCpIdealgas,
         [&](FitAnsicht& v) {
             messY(v);
             chkFix_Click(v, 3, true);
             v.Zeilen[3].txtStart.Text = "0";
         },
         "Hinweis", "nicht bestimmbar (-9999)", true, 0},
        // C at 2000 makes its term vanish at every point: held there, it acts
        // nowhere, so its freed step promises nothing; tried over its range it
        // brings the term back, and the fit goes on to the optimum (the end
        // offered on its bounds had 325704.4).
        {"propylene's liquid density, slot 9, every start on its bound: a held C that acts nowhere", "Propen", 9,
         PropenDichte,
         [&](FitAnsicht& v) {
             messY(v);
             start({{0, "5000"}, {1, "2000"}, {2, "2000"}})(v);
         },
         "", "", true, 759.5902},
        // With every start 0 each of B to E acts nowhere, and no single trial
        // can make one act while the others are 0 (the DIPPR cp is A alone
        // where one of them is 0): tried from the slot's default start, they
        // do (the end offered at the constant had 104.76).
        {"chlorine's ideal-gas cp, every start 0: not offered at the constant", "Chlor", 18, ChlorCpIdealgas,
         [&](FitAnsicht& v) {
             messY(v);
             start({{0, "0"}, {1, "0"}, {2, "0"}, {3, "0"}, {4, "0"}})(v);
         },
         "", "", true, 2.186566},
        // A minimum at a corner, 15 times above another one inside the same
        // bounds: the hint says what it is and what to try, and promises no more.
        {"ethane's vapour pressures, one in Pa: a corner minimum, not the best fit", "Ethan", 7,
         EthanDampfdruckEinerInPa, messY, "Hinweis",
         "   A = 5000 (obere Grenze)\r\n\r\nStatt der Standardabweichung steht bei diesem Parameter \"an Grenze\".\r\n\r\n"
         "Das Ergebnis ist ein Minimum von FQS innerhalb dieser Grenzen, von diesen Startwerten aus erreicht; andere "
         "Startwerte können zu einem anderen, auch kleineren Minimum führen.\r\n\r\nVersuchen Sie andere Startwerte "
         "als die Ergebnisse oder weniger freie Parameter (\"Startwert fixiert\").\r\n"
         "Einzelne Messpunkte weit abseits der übrigen zeigt das Diagramm \"Residuen\".",
         true, 6.58888e8},
        // Results beyond the 32-bit range of the boxes.
        {"1f. Shomate with every parameter fixed, y about 1e20", "Wasser", 17,
         [] {
             std::vector<XYPunkt> v;
             for (int i = 0; i < 7; ++i) v.push_back({300.0f + 10.0f * static_cast<float>(i), 1e20f * (1 + 0.1f * static_cast<float>(i))});
             return v;
         },
         [](FitAnsicht& v) {
             for (int z = 0; z < 5; ++z)
                 if (!v.Zeilen[static_cast<size_t>(z)].Fix) chkFix_Click(v, z, true);
         },
         "Warnung", "außerhalb des Zahlenbereichs der Anzeige (3.4E+38):\r\n   FQS\r\n", false, 0},
        {"1f. the polynomial with all six terms on x = 1e-10 ... 7e-10", "Wasser", 0,
         [] {
             const float y[] = {1, 3, 2, 5, 4, 6, 8};
             std::vector<XYPunkt> v;
             for (int i = 0; i < 7; ++i) v.push_back({1e-10f * static_cast<float>(i + 1), y[i]});
             return v;
         },
         [](FitAnsicht& v) {
             for (int z = 3; z < 6; ++z) chkFix_Click(v, z, false);
         },
         "Warnung", "\r\n   E\r\n   F\r\n", false, 0},
        {"1f. a fixed start beyond the range once scaled", "Wasser", 11, [&] { return dichte17; },
         [](FitAnsicht& v) {
             chkFix_Click(v, 3, true);
             v.Zeilen[3].txtStart.Text = "-5.38934384E+307";
         },
         "Ausführung nicht möglich", "Der Startwert von D liegt außerhalb des Zahlenbereichs der Rechnung.", false, 0},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Stoff(fall.stoff);
        Starte(fall.slot, fall.punkte(), fall.vorher);
        EXPECT_EQ(Befund(), "");
        std::string titel, text;
        for (const auto& b : svc.msg.shown) {
            titel += b.title;
            text += b.text;
        }
        EXPECT_EQ(titel, fall.box);
        EXPECT_NE(text.find(fall.text), std::string::npos) << text;
        // A Marquardt fit reaches the minimum near its path: no box promises the best of all.
        EXPECT_EQ(text.find("das beste Fitting"), std::string::npos) << text;
        // A hint on a fit the points leave open or on one at a bound, and a
        // warning on one short of its optimum or where the model is negligible,
        // name steps that lead elsewhere: other start values, fewer free
        // parameters, the residual diagram for points far off; "<<" only after
        // a stop at a limit (from an end, its results lead back to it).
        const auto steht = [&](const char* t) { return text.find(t) != std::string::npos; };
        if (fall.slot > 1 && (steht("nicht bestimmbar") || steht("an der Grenze") || steht("stehen geblieben") ||
                              steht("abgebrochen") || steht("vernachlässigbar"))) {
            EXPECT_TRUE(steht("andere Startwerte") && steht("(\"Startwert fixiert\")")) << text;
            EXPECT_TRUE(steht("Diagramm \"Residuen\"")) << text;
            EXPECT_EQ(steht("\"<<\""), steht("an einer Iterationsgrenze abgebrochen")) << text;
        }
        EXPECT_EQ(a.cmdApply.Frei, fall.uebernahme);
        // The linear regression computes no deviations: none is shown.
        if (fall.slot <= 1) {
            for (const FitZeile& z : a.Zeilen) EXPECT_EQ(z.txtStDev.Text, "");
        }
        if (fall.fqs != 0) {
            EXPECT_NEAR(Val(KommaZuPunkt(a.lblFQS2.Text)), fall.fqs, 1e-3 * fall.fqs);
        }
        if (fall.slot > 1) {
            // "Parameter übernehmen" pressed anyway refuses a fit short of its optimum.
            svc.msg.shown.clear();
            cmdApply_Click(fall.slot, 0);
            const bool verweigert = std::any_of(svc.msg.shown.begin(), svc.msg.shown.end(), [](const auto& b) {
                return b.text.find("nicht konvergiert oder ließ sich nicht auswerten") != std::string::npos ||
                       b.text.find("Es gibt kein aktuelles Fitting-Ergebnis") != std::string::npos;
            });
            EXPECT_EQ(!verweigert, fall.uebernahme);
        }
    }
    // Offered ends with parameters that do not act are judged against their range.
    EXPECT_GT(verblassteGeprueft, 0);
}

// Where the model is negligible at the points wherever a residual is left,
// the end is neither a stop short of a lower sum nor a fit, singular or not:
// its sum is that of the data alone at the points where the model (written
// anew here) is below 1e-7 of their value, the others are named, and no
// deviation is given.
TEST_F(FitVergleich, AModelNegligibleAtThePointsIsNoStopShortAndNoFit) {
    struct Fall {
        const char* name;
        const char* stoff;
        int slot;
        std::function<std::vector<XYPunkt>()> punkte;
        std::vector<double> start;  // unscaled, the lg form
        std::vector<int> fest;
    };
    const Fall faelle[] = {
        {"propylene, Frost-Kalkwarf, B alone free", "Propen", 5, PropenDampfdruck, {20, -3000, 273.15, -12.15657, 5},
         {1, 3, 4, 5}},
        // The points leave a free position open there.
        {"water, DIPPR, one point in Pa", "Wasser", 7, [] { return Punkte(Groesse::Dampfdruck, Art::EinerInPa, 5); },
         {20, -1500, -1, 1e-5, 2}, {5}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Stoff(fall.stoff);
        const std::vector<XYPunkt> punkte = fall.punkte();
        FitZustand f = test::FitMit(fall.slot, punkte, AktStoff.Tkrit);
        f.LogFit = false;
        f.chkLg[static_cast<size_t>(fall.slot)] = fall.slot == 5;
        f.ParFixiert.fill(false);
        for (const int k : fall.fest) f.ParFixiert[static_cast<size_t>(k)] = true;
        const MarquardtErgebnis e = FitteNichtlinear(f, f.NPar, AktiveFitPunkte(f), test::SkalierterStart(f, fall.start));
        EXPECT_TRUE(e.Vernachlaessigbar);
        EXPECT_FALSE(e.Abbruch || e.Stillstand || e.Fehler || e.Singulaer);
        Umfeld u;
        u.slot = fall.slot;
        u.F = fall.slot == 5 ? LdLn10 : 1;
        LVektor p{};
        for (int k = 1; k <= f.NPar; ++k)
            p[static_cast<size_t>(k)] = static_cast<LD>(e.FitPar[static_cast<size_t>(k)]) * f.ParSkala[static_cast<size_t>(k)];
        LD daten = 0;
        std::vector<int> erreicht;
        for (size_t i = 0; i < punkte.size(); ++i) {
            const std::optional<LD> m = Modell(u, punkte[i].x, p);
            ASSERT_TRUE(m.has_value());
            const LD y = punkte[i].y;
            if (std::fabs(*m) <= 1e-7L * std::fabs(y))
                daten += y * y;
            else
                erreicht.push_back(static_cast<int>(i) + 1);
        }
        EXPECT_EQ(e.NichtVernachlaessigbar, erreicht);
        EXPECT_NEAR(e.FQS, static_cast<double>(daten), 1e-6 * static_cast<double>(daten));
        for (int k = 1; k <= f.NPar; ++k) EXPECT_EQ(e.FitStdAbw[static_cast<size_t>(k)], KeineStdAbw) << k;
    }
}

// One point 1e12 times the others: at them the free parameters act, each
// point judged by its own size, though the largest hides it from the
// derivatives. The DIPPR c(p) with B and C fixed, from a start that fits
// none of them: no end where nothing acts, but one short of the optimum,
// since a larger A alone gives a lower sum.
TEST_F(FitVergleich, APointFarAboveTheOthersDoesNotHideWhatTheParametersDoAtThem) {
    std::vector<XYPunkt> punkte;
    for (int i = 0; i < 10; ++i) punkte.push_back({250.0f + 10 * i, static_cast<float>(10 * (1 + 0.05 * i + 1e-3 * i * i))});
    punkte[6].y = 1e13f;
    FitZustand f = test::FitMit(18, punkte, 500);
    f.LogFit = false;
    f.ParFixiert.fill(false);
    f.ParFixiert[2] = f.ParFixiert[3] = true;
    const std::vector<double> start = {60, 3e6, 15, 200, 500};
    const MarquardtErgebnis e = FitteNichtlinear(f, f.NPar, AktiveFitPunkte(f), test::SkalierterStart(f, start));
    EXPECT_FALSE(e.Wirkungslos || e.Vernachlaessigbar || e.Fehler || e.Singulaer);
    EXPECT_TRUE(e.Stillstand || e.Abbruch);
    Umfeld u;
    u.slot = 18;
    auto summe = [&](LD A) {
        LVektor p{};
        for (size_t k = 1; k <= start.size(); ++k) p[k] = static_cast<LD>(e.FitPar[k]) * f.ParSkala[k];
        p[1] = A;
        LD S = 0;
        for (const XYPunkt& q : punkte) {
            const std::optional<LD> m = Modell(u, q.x, p);
            if (!m) return std::numeric_limits<LD>::infinity();
            S += (*m - q.y) * (*m - q.y);
        }
        return S;
    };
    const LD A = static_cast<LD>(e.FitPar[1]) * f.ParSkala[1];
    EXPECT_LT(summe(A + 1e6L), summe(A)) << "a lower sum where A alone is larger";
}

// The same for a model negligible at that one point alone: at the 34 others
// it is of their size and the free parameters act there, each point judged by
// its own size, though the largest leaves every column 0. A liquid density,
// a heat of vaporisation and a cp polynomial from their default starts: no
// end where the model is negligible wherever a residual is left, but one
// short of the optimum, since ten times A alone gives a lower sum.
TEST_F(FitVergleich, APointFarAboveTheOthersDoesNotMakeTheModelNegligibleAtThem) {
    struct Fall {
        int slot;
        std::function<double(double)> y;
    };
    const Fall faelle[] = {
        {9, [](double T) { return 1000 - T; }},
        {14, [](double T) { return 30000 * std::pow(1 - T / 500, 0.38); }},
        {16, [](double T) { return 50 + 0.1 * T; }},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.slot);
        std::vector<XYPunkt> punkte;
        for (int i = 0; i < 35; ++i) punkte.push_back({250.0f + 3 * i, static_cast<float>(fall.y(250.0 + 3 * i))});
        punkte[17].y *= 1e12f;
        FitZustand f = test::FitMit(fall.slot, punkte, 500);
        f.LogFit = false;
        ParVektor q{};
        for (int k = 1; k <= f.NPar; ++k) q[static_cast<size_t>(k)] = f.StartVorgabe[static_cast<size_t>(k)] / f.ParSkala[static_cast<size_t>(k)];
        const MarquardtErgebnis e = FitteNichtlinear(f, f.NPar, AktiveFitPunkte(f), q);
        EXPECT_FALSE(e.Vernachlaessigbar || e.Wirkungslos || e.Fehler || e.Singulaer);
        EXPECT_TRUE(e.Stillstand || e.Abbruch);
        Umfeld u;
        u.slot = fall.slot;
        u.TcrRHO = u.TcrHLV = 500;
        LVektor p{};
        for (int k = 1; k <= f.NPar; ++k)
            p[static_cast<size_t>(k)] = static_cast<LD>(e.FitPar[static_cast<size_t>(k)]) * f.ParSkala[static_cast<size_t>(k)];
        auto summe = [&](const LVektor& par) {
            LD S = 0;
            for (const XYPunkt& pt : punkte) {
                const std::optional<LD> m = Modell(u, pt.x, par);
                if (!m) return std::numeric_limits<LD>::infinity();
                S += (*m - pt.y) * (*m - pt.y);
            }
            return S;
        };
        for (size_t i = 0; i < punkte.size(); ++i) {
            const std::optional<LD> m = Modell(u, punkte[i].x, p);
            ASSERT_TRUE(m.has_value());
            if (i != 17) {
                EXPECT_GT(std::fabs(*m), 1e-7L * punkte[i].y) << i;
            }
        }
        LVektor zehnA = p;
        zehnA[1] *= 10;
        EXPECT_LT(summe(zehnA), summe(p)) << "a lower sum where A alone is ten times larger";
    }
}

// "<<" takes the results over as start values. From an end the fit reached
// it leads back to the same end and box, a circle; from a stop at a limit the
// fit goes on lower. A box names it only where it leads on.
TEST_F(FitVergleich, TheResultsAsStartValuesLeadOnOnlyFromAStopAtALimit) {
    struct Fall {
        const char* name;
        const char* stoff;
        int slot;
        std::function<std::vector<XYPunkt>()> punkte;
        bool weiter;  // from the results the fit goes on lower
    };
    const Fall faelle[] = {
        {"ethane's vapour pressures, one in Pa: a corner minimum", "Ethan", 7, EthanDampfdruckEinerInPa, false},
        {"hydrogen sulfide's ideal-gas cp: stopped at its limit", "Schwefelwasserstoff", 18,
         SchwefelwasserstoffCpIdealgas, true},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Stoff(fall.stoff);
        Starte(fall.slot, fall.punkte(), [](FitAnsicht& v) { optLogFit_Click(v, 0); });
        ASSERT_EQ(svc.msg.shown.size(), 1u);
        const platform::ShownMessage box = svc.msg.shown.front();
        const std::string fqs = a.lblFQS2.Text;
        cmdLeftAll_Click(a);
        svc.msg.shown.clear();
        cmdStart_Click(a);
        if (fall.weiter) {
            EXPECT_LT(Val(KommaZuPunkt(a.lblFQS2.Text)), Val(KommaZuPunkt(fqs)));
        } else {
            EXPECT_EQ(a.lblFQS2.Text, fqs);
            ASSERT_EQ(svc.msg.shown.size(), 1u);
            EXPECT_EQ(svc.msg.shown.front().text, box.text);
        }
        EXPECT_EQ(box.text.find("\"<<\"") != std::string::npos, fall.weiter) << box.text;
    }
}

// The rules of a fit's end, each on a fit of the sweep's shapes that needs
// it: without the rule named, that fit ends otherwise (short of its optimum
// but offered, warned though the judge finds it sound, or higher). Each fit
// is judged as the sweep's are, and its sum is taken at the parameters shown.
TEST_F(FitVergleich, EachRuleOfAnEndDecidesAFit) {
    struct Fall {
        const char* regel;  // what the fit needs
        const char* stoff;
        int slot;
        Art art;
        bool messY;     // the measure y, else ln y
        int variante;   // start values: 0 the shape's, 1 a thousandth of them, 2 negated
        const char* box;  // title of the box after the fit; "" none
        double fqs;
        double genau;   // FQS to this part of it
    };
    const Fall faelle[] = {
        // A held C whose step, freed, leads back inside: the check finds the lower
        // point (by a step that is no Gauss-Newton step, the steepest descent)
        // and the fit goes on to it; there the rules polish the end below 1e-9
        // of FQS and free no position whose steps end short of stationary; the
        // loop's free positions on their bounds whose step leads out are held.
        {"the check of held steps, its search, the polish, a release kept only where it ends stationary, holding a "
         "step that leads out",
         "Wasser", 7, Art::Eng, true, 0, "Hinweis", 4.57706466e-07, 1e-7},
        // Every start 0 of the DIPPR cp: the trials from the default start end as
        // soon as they are below the end, with the point reached, and a trial
        // that reached it is judged no further.
        {"trials from the start end at the first lower sum, with the point reached", "Stickstoff", 18,
         Art::StartNull, true, 0, "", 0.0890751856, 1e-6},
        // 150 points, the Rackett C of the end fading at its bound: the trials of
        // one position whose start sums repeat are run once, the first fit's own
        // work is not charged to the checks' store, the store holds at least 1500
        // sweeps per parameter however many points, and the fit goes on four deep.
        {"trials run once per start sum, the first fit not charged, the least store, four fits deep",
         "R134a (1,1,1,2-Tetrafluorethan)", 9, Art::Viele, false, 0, "Hinweis", 0.001224597342, 1e-6},
        // A held position freed where its freed step leads back inside.
        {"releasing a held position, only where its step leads inside", "Sauerstoff", 17, Art::Eng, true, 0,
         "Hinweis", 4.509438433e-12, 1e-4},
        // A point typed in Pa: from the fit of ln p the plain fit goes on only to
        // a lower sum; the unrealised drop of its end is not accepted as none,
        // since its last Gauss-Newton steps still lowered the sum.
        {"the fit of ln p taken only where lower, an unrealised drop only after the polish found none",
         "Stickstoff", 7, Art::EinerInPa, true, 0, "Warnung", 6147724501, 1e-6},
        // A fit gone on that is not stationary goes on again from a lower point
        // its search finds, each Gauss-Newton step halved up to 30 times.
        {"a fit gone on goes on from a lower point, the search halving its steps", "Wasser", 9,
         Art::StartGemischt, true, 0, "Warnung", 114.4227595, 1e-7},
        // A point typed in Pa, which the equation fits while it vanishes at every
        // other point: a plateau when each point is judged by its own value.
        {"the negligible model judged by each point's own value, to 1e-7 of it", "Wasser", 7, Art::EinerInPa, true,
         0, "Warnung", 1272189438, 1e-6},
        // A held step whose drop is below 1e-4 of FQS, but above 1e-6.
        {"releasing a held position from a drop of 1e-6 of FQS", "n-Hexan", 17, Art::Eng, true, 0, "Warnung",
         6.362436345e-10, 1e-6},
        // An exact fit over half a kelvin: a lower sum only where it is below by
        // more than the rounding of the residuals.
        {"a lower sum beyond the noise of the residuals", "Wasser", 7, Art::Eng, false, 0, "Hinweis",
         4.329382878e-13, 1e-6},
        // An outlier, starts a thousandth of the defaults: the fits gone on end
        // four deep, not more, where the store would run out before.
        {"at most four fits deep", "Wasserstoff", 18, Art::Ausreisser, true, 1, "", 5.720042177, 1e-6},
        // A fit gone on that stops at its limit goes on again from where it stopped.
        {"a fit gone on goes on from its limit", "Schwefeldioxid", 18, Art::Ausreisser, false, 1, "Warnung",
         0.00684349356, 1e-6},
        // An exact polynomial over half a kelvin at 1e-29: no drop counts below
        // the rounding of the residuals (the sum is not checked: it is rounding).
        {"no drop below the rounding of the residuals", "Argon", 16, Art::Eng, true, 0, "", 0, 0},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(std::string(fall.regel) + ": " + fall.stoff + ", slot " + std::to_string(fall.slot) + ", " +
                     Name(fall.art) + (fall.messY ? ", measure y" : ", measure ln y") +
                     (fall.variante == 1 ? ", starts / 1000" : fall.variante == 2 ? ", starts negated" : ""));
        Stoff(fall.stoff);
        Starte(fall.slot, Punkte(GroesseDesSlots(fall.slot), fall.art, FitSlotDaten(fall.slot).NPar), [&](FitAnsicht& v) {
            optLogFit_Click(v, fall.messY ? 0 : 1);
            StartwerteDerArt(v, fall.slot, fall.art);
            for (int k = 1; k <= Fit.NPar && fall.variante != 0; ++k) {
                FitZeile& z = v.Zeilen[static_cast<size_t>(fall.slot == 6 && k == 4 ? 4 : k - 1)];
                if (!z.Fix && z.txtStart.Sichtbar)
                    z.txtStart.Text = StartText((fall.variante == 1 ? 0.001 : -1) * Val(z.txtStart.Text));
            }
        });
        EXPECT_EQ(Befund(), "");
        std::string titel;
        for (const auto& b : svc.msg.shown) titel += b.title;
        EXPECT_EQ(titel, fall.box);
        // The sum as the fit forms it: over half a kelvin, terms cancel down to
        // residuals whose long-double sum differs from it by more than the
        // rules' differences.
        ParVektor q{};
        for (int k = 1; k <= 7; ++k)
            q[static_cast<size_t>(k)] = Fit.FitPar[static_cast<size_t>(k)] / Fit.ParSkala[static_cast<size_t>(k)];
        int n = 0;
        const std::optional<double> S = calcFQS_Marquardt(Fit, q, n);
        ASSERT_TRUE(S.has_value());
        if (fall.fqs != 0) {
            EXPECT_NEAR(*S, fall.fqs, fall.genau * fall.fqs);
        }
    }
}

// gcc names AddressSanitizer by a macro, clang 14 only as a feature.
#if defined(__SANITIZE_ADDRESS__)
#define QIRV_MIT_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QIRV_MIT_ASAN 1
#endif
#endif
#ifdef QIRV_MIT_ASAN
constexpr double Sekundengrenze = 10;  // the sanitizers' build runs the fit some ten times slower
#else
constexpr double Sekundengrenze = 1;
#endif

// Frost-Kalkwarf with the measure y on water's vapour pressures with a point
// typed in Pa: each residual is a Newton iteration, and a trial far from the
// data used to run it to its end at every point, each step failing. A fit on
// up to 200 points ends within a second of processor time, and its Newton
// steps stay near today's count (the iteration that ran each failing root to
// its 901st step took 1.4 to 2.1 times as many on the first two; without the
// proof that the equation has no root, taken before any step, the steps
// looked for one up to their last, three times as many on the first). On 200
// points the fit goes on from a lower point its end's check finds.
TEST_F(FitVergleich, FrostKalkwarfWithTheMeasureYEndsWithinASecond) {
    Stoff("Wasser");
    auto wasser = [](int n, double streuung) {
        Streuung s;
        std::vector<XYPunkt> v;
        int i = 0;
        for (double T : Gleichmaessig(300, 600, n)) {
            const double p = Korrelation(Groesse::Dampfdruck, T) * (1 + streuung * s());
            v.push_back({static_cast<float>(T), static_cast<float>(++i == n / 2 ? 1000 * p : p)});
        }
        return v;
    };
    struct Fall {
        const char* name;
        std::vector<XYPunkt> punkte;
        long schritte;  // Newton steps of the roots, 1.5 times today's
    };
    const Fall faelle[] = {
        {"13 points, one in Pa", test::WasserDampfdruckEinerInPa(), 320000},
        {"40 points, one in Pa", wasser(40, 0), 800000},
        {"40 points, 1 % scatter, one in Pa", wasser(40, 0.01), 680000},
        {"200 points, 1 % scatter, one in Pa", wasser(200, 0.01), 6900000},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const long schritte = FrostKalkwarfSchritte();
        const std::clock_t anfang = std::clock();
        Starte(5, fall.punkte, [](FitAnsicht& v) { optLogFit_Click(v, 0); });
        const double sekunden = static_cast<double>(std::clock() - anfang) / CLOCKS_PER_SEC;
        EXPECT_LT(sekunden, Sekundengrenze) << "FQS " << a.lblFQS2.Text;
        EXPECT_LE(FrostKalkwarfSchritte() - schritte, fall.schritte);
        EXPECT_FALSE(Abgelehnt());
        EXPECT_EQ(Befund(), "");
    }
}

// The trials of faded terms and the fits that go on from them end within a
// second too: the DIPPR cp of methane's liquid, its 30 points interpolated to
// 200, from the default start.
TEST_F(FitVergleich, FadedTermsOnTwoHundredPointsEndWithinASecond) {
    Stoff("Methan");
    const std::vector<XYPunkt> grund = MethanCpMol();
    std::vector<XYPunkt> punkte;
    for (int i = 0; i < 200; ++i) {
        const double t = (grund.size() - 1) * i / 199.0;
        const size_t k = std::min(static_cast<size_t>(t), grund.size() - 2);
        const double w = t - static_cast<double>(k);
        punkte.push_back({static_cast<float>((1 - w) * grund[k].x + w * grund[k + 1].x),
                          static_cast<float>((1 - w) * grund[k].y + w * grund[k + 1].y)});
    }
    const std::clock_t anfang = std::clock();
    Starte(18, punkte, [](FitAnsicht& v) { optLogFit_Click(v, 0); });
    const double sekunden = static_cast<double>(std::clock() - anfang) / CLOCKS_PER_SEC;
    EXPECT_LT(sekunden, Sekundengrenze) << "FQS " << a.lblFQS2.Text;
    EXPECT_EQ(Befund(), "");
}

}  // namespace
}  // namespace qirv
