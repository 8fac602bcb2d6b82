#include "fitting/marquardt.h"

#include <algorithm>
#include <cmath>

#include "fitting/fitmodelle.h"

namespace qirv {
namespace {

constexpr int Packed = MaxPar * (MaxPar + 1) / 2;

constexpr double LambdaStart = 1e-4;
constexpr double LambdaAbnahme = 0.4;
constexpr double LambdaZunahme = 10;
constexpr double Phi = 1;
constexpr double LambdaMin = 3e-16;
constexpr double Vergleichsoffset = 10;
constexpr int MaxIterationen = 250;
constexpr int AuswertungenJePar = 200;
constexpr double Grenznaehe = 3e-16;

// Status of a position: free, fixed, held at the upper or the lower bound.
constexpr int Frei = 1, Fest = 0, AmOberen = -1, AmUnteren = -2;

using Dreieck = std::array<double, Packed + 1>;  // packed lower triangle from index 1
using Status = std::array<int, 8>;

constexpr int Diag(int j) { return j * (j + 1) / 2; }
constexpr int Zeile(int i) { return i * (i - 1) / 2; }

bool Maskiert(const Status& st, int j) { return st[static_cast<size_t>(j)] <= 0; }

// Cholesky decomposition in place; masked columns are cleared. False when a
// free diagonal element is not positive.
bool CholeskyMaske(Dreieck& A, const Status& st, int n) {
    for (int j = 1; j <= n; ++j) {
        const int qd = Diag(j);
        if (j > 1) {
            for (int i = j; i <= n; ++i) {
                const int m = Zeile(i) + j;
                double s = A[m];
                for (int k = 1; k <= j - 1; ++k) s -= A[m - k] * A[qd - k];
                A[m] = s;
            }
        }
        double fak = 0;
        if (!Maskiert(st, j)) {
            if (!(A[qd] > 0)) return false;
            fak = 1 / std::sqrt(A[qd]);
            if (!std::isfinite(fak)) return false;
        }
        for (int i = j; i <= n; ++i) A[Zeile(i) + j] *= fak;
    }
    return true;
}

// Solves L L' x = d in place; masked positions come out 0.
void SubstitutionMaske(const Dreieck& A, ParVektor& d, const Status& st, int n) {
    d[1] = Maskiert(st, 1) ? 0 : d[1] / A[1];
    int m = 1;
    for (int i = 2; i <= n; ++i) {
        for (int j = 1; j <= i - 1; ++j) {
            ++m;
            d[i] -= A[m] * d[j];
        }
        ++m;
        d[i] = Maskiert(st, i) ? 0 : d[i] / A[m];
    }
    d[n] = Maskiert(st, n) ? 0 : d[n] / A[Diag(n)];
    for (int i = n; i >= 2; --i) {
        const int z = Zeile(i);
        for (int j = 1; j <= i - 1; ++j) d[j] -= d[i] * A[z + j];
        d[i - 1] = Maskiert(st, i - 1) ? 0 : d[i - 1] / A[z];
    }
}

}  // namespace

std::optional<double> calcFQS_Marquardt(const FitZustand& f, const ParVektor& q, int& n) {
    ++n;
    double S = 0;
    for (int i = 1; i <= LetzterFitPunkt(f); ++i) {
        if (!PunktAktiv(f.FitPunkte[static_cast<size_t>(i)])) continue;
        const std::optional<double> r = CalcResiduals(f, i, q);
        if (!r) return std::nullopt;
        S += *r * *r;
    }
    if (!std::isfinite(S)) return std::nullopt;
    return S;
}

std::optional<double> CalcAbleitungen(const FitZustand& f, int NPar, int i, const ParVektor& q, ParVektor& J) {
    const std::optional<double> r = CalcResiduals(f, i, q);
    if (!r) return std::nullopt;
    ParVektor qs = q;
    for (int j = 1; j <= std::min(NPar, MaxPar); ++j) {
        J[j] = 0;
        if (f.ParFixiert[static_cast<size_t>(j)]) continue;
        const double qj = q[j];
        const double h = 1.7e-7 * (std::fabs(qj) + 1.7e-7);
        qs[j] = qj + h;
        if (const std::optional<double> r1 = CalcResiduals(f, i, qs)) {
            J[j] = (*r1 - *r) / h;
        } else {
            qs[j] = qj - h;
            if (const std::optional<double> r2 = CalcResiduals(f, i, qs)) J[j] = (*r - *r2) / h;
        }
        qs[j] = qj;
    }
    return r;
}

MarquardtErgebnis MarquardtNashFitting(const FitZustand& f, int NPar, int NAktiv, const ParVektor& qStart) {
    NPar = std::clamp(NPar, 0, MaxPar);
    MarquardtErgebnis e;
    ParVektor q = qStart;
    ParVektor& sd = e.FitStdAbw;
    const int letzter = LetzterFitPunkt(f);
    const int maxAuswertungen = AuswertungenJePar * NPar;

    auto ohneStdAbw = [&] {
        for (int j = 1; j <= NPar; ++j) sd[j] = KeineStdAbw;
    };
    // An early end: the point and sum to return, no deviations.
    auto vorzeitig = [&](bool& grund, const ParVektor& qr, double S) {
        grund = true;
        e.FitPar = qr;
        e.FQS = S;
        ohneStdAbw();
        return e;
    };
    auto abbruch = [&](const ParVektor& qr, double S) { return vorzeitig(e.Abbruch, qr, S); };
    auto fehler = [&](const ParVektor& qr, double S) { return vorzeitig(e.Fehler, qr, S); };

    // Bounds of the scaled parameters; the reserve slot 2 has none.
    ParVektor unten{}, oben{};
    for (int j = 1; j <= MaxPar; ++j) {
        const double g = j == 1 ? 5000 : j == 4 ? 10000 : 2000;
        oben[j] = f.FitModell == 2 ? 1e20 : g;
        unten[j] = -oben[j];
    }
    Status st{};
    int nfrei = NPar;
    for (int j = 1; j <= MaxPar; ++j) {
        st[j] = f.ParFixiert[static_cast<size_t>(j)] ? Fest : Frei;
        if (j <= NPar && st[j] == Fest) --nfrei;
    }

    for (int j = 1; j <= NPar; ++j) {
        if (st[j] == Fest) continue;
        if (q[j] < unten[j]) {
            q[j] = unten[j];
            st[j] = AmUnteren;
        }
        if (q[j] > oben[j]) {
            q[j] = oben[j];
            st[j] = AmOberen;
        }
    }
    ParVektor X = q;
    e.FitPar = q;

    int& n = e.Auswertungen;
    double lambda = LambdaStart;
    const std::optional<double> S0 = calcFQS_Marquardt(f, q, n);
    if (n > maxAuswertungen) return abbruch(q, S0.value_or(KeineStdAbw));
    if (!S0) return fehler(q, KeineStdAbw);  // nothing to compare a step with
    double S = *S0;

    Dreieck C{}, A{};
    ParVektor g{}, d{};
    double Salt = S;
    for (;;) {
        lambda *= LambdaAbnahme;
        Salt = S;

        // Normal equations at the current point.
        C.fill(0);
        g.fill(0);
        for (int i = 1; i <= letzter; ++i) {
            if (!PunktAktiv(f.FitPunkte[static_cast<size_t>(i)])) continue;
            const std::optional<double> r = CalcAbleitungen(f, NPar, i, q, sd);
            if (!r) return fehler(q, Salt);
            for (int j = 1; j <= NPar; ++j) {
                g[j] += *r * sd[j];
                for (int k = 1; k <= j; ++k) C[Zeile(j) + k] += sd[j] * sd[k];
            }
        }
        for (int j = 1; j <= NPar; ++j)
            if (!std::isfinite(g[j])) return fehler(q, Salt);
        for (int m = 1; m <= Diag(NPar); ++m)
            if (!std::isfinite(C[m])) return fehler(q, Salt);

        ++e.Iterationen;
        if (e.Iterationen > MaxIterationen) return abbruch(q, S);
        X = q;

        // A position held at a bound is released when the descent leads back inside.
        for (int j = 1; j <= NPar; ++j) {
            if (st[j] >= 0) continue;
            if ((st[j] + 1.5) * g[j] > 0)
                st[j] = Frei;
            else
                g[j] = 0;
        }

        bool konvergiert = false;
        for (;;) {
            if (!std::isfinite(lambda)) {  // no step can change anything any more
                konvergiert = true;
                break;
            }
            A = C;
            for (int j = 1; j <= NPar; ++j) {
                A[Diag(j)] = C[Diag(j)] * (1 + lambda) + Phi * lambda;
                d[j] = -g[j];
            }
            bool versuch = CholeskyMaske(A, st, NPar);
            if (versuch) {
                SubstitutionMaske(A, d, st, NPar);
                double gd = 0;
                for (int j = 1; j <= NPar; ++j) {
                    if (st[j] != Frei) d[j] = 0;
                    gd += g[j] * d[j];
                }
                versuch = std::isfinite(gd) && gd <= 0;
            }
            if (versuch) {
                double s = 1;
                for (int j = 1; j <= NPar; ++j) {
                    if (d[j] > 0) s = std::min(s, (oben[j] - X[j]) / d[j]);
                    if (d[j] < 0) s = std::min(s, (unten[j] - X[j]) / d[j]);
                }
                int unveraendert = 0;
                for (int j = 1; j <= NPar; ++j) {
                    if (st[j] == Fest) continue;
                    q[j] = X[j] + s * d[j];
                    if (q[j] + Vergleichsoffset == X[j] + Vergleichsoffset) {
                        q[j] = X[j];
                        ++unveraendert;
                    }
                }
                if (unveraendert == nfrei) {
                    konvergiert = true;
                    break;
                }
                const std::optional<double> St = calcFQS_Marquardt(f, q, n);
                if (n > maxAuswertungen) return St ? abbruch(q, *St) : abbruch(X, Salt);
                if (St && *St < Salt) {
                    S = *St;
                    for (int j = 1; j <= NPar; ++j) {
                        if (st[j] != Frei) continue;
                        if (q[j] - unten[j] <= (std::fabs(unten[j]) + Grenznaehe) * Grenznaehe) st[j] = AmUnteren;
                        if (oben[j] - q[j] <= (std::fabs(oben[j]) + Grenznaehe) * Grenznaehe) st[j] = AmOberen;
                    }
                    break;
                }
            }
            lambda *= LambdaZunahme;
            if (lambda <= 0) lambda = LambdaMin;
        }
        if (konvergiert) break;
    }

    // Converged at X with the sum Salt.
    q = X;
    sd.fill(0);
    if (NAktiv <= nfrei) {
        ohneStdAbw();
    } else {
        const double sigma2 = Salt / (NAktiv - nfrei);
        A = C;
        if (!CholeskyMaske(A, st, NPar)) {
            ohneStdAbw();
        } else {
            for (int i = 1; i <= NPar; ++i) {
                ParVektor x{};
                x[i] = 1;
                SubstitutionMaske(A, x, st, NPar);
                const double v = std::fabs(sigma2) * x[i];
                sd[i] = (v >= 0 && std::isfinite(v)) ? std::sqrt(v) : KeineStdAbw;
            }
        }
    }

    // One more look at each free parameter on both sides of the solution.
    double FQS = Salt;
    const double eps = 10 * std::sqrt(3e-16);
    for (int j = 1; j <= NPar; ++j) {
        if (st[j] == Fest) continue;
        const double h = eps * (std::fabs(X[j]) + eps);
        for (const double seite : {-1.0, 1.0}) {
            const double t = X[j] + seite * h;
            if (seite < 0 ? t < unten[j] : t > oben[j]) continue;
            q[j] = t;
            const std::optional<double> St = calcFQS_Marquardt(f, q, n);
            if (n > maxAuswertungen) return St ? abbruch(q, *St) : abbruch(X, FQS);
            if (St && *St < Salt) {
                X[j] = t;
                FQS = *St;
            }
        }
        q[j] = X[j];
    }
    e.FitPar = q;
    e.FQS = FQS;
    return e;
}

}  // namespace qirv
