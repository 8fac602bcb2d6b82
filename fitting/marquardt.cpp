#include "fitting/marquardt.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "fitting/ausgleich.h"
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
// An end point is stationary when the Gauss-Newton step predicts a drop of
// the sum of squares below this part of it; one that is not gets
// Gauss-Newton steps until the drop is below the second.
constexpr double Stationaritaet = 1e-7;
constexpr double Nachbesserung = 1e-9;
// A position held at a bound is freed where that promises a drop above this
// part of the sum.
constexpr double Freigabe = 1e-6;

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

// The residual of point i at q for the solver: nullopt also where the model
// fails (CalcResiduals counts its value as 0 there), so that no trial is
// taken for better by points the model cannot describe.
std::optional<double> Rest(const FitZustand& f, int i, const ParVektor& q) {
    const Residuum r = ResiduumBei(f, i, q);
    if (r.ModellFehler) return std::nullopt;
    return r.r;
}

// Rows of the Jacobian and the residuals of the active points at one point.
struct Ableitungen {
    std::vector<int> Punkt;
    std::vector<double> r;
    std::vector<ParVektor> J;
};

// How a column of differences is formed.
enum class Differenz { Vorwaerts, Zentral, Richardson };

// Column j of the rows at q with the step h: forward or central differences,
// or central ones extrapolated from h and 2h (Richardson), whose error falls
// with h^4, so that a step of a thousandth keeps the rounding of the residuals
// far below the derivative; one-sided next to where the model ends, 0 where
// no difference can be formed. Returns the largest change of a residual over h.
double Spalte(const FitZustand& f, int j, const ParVektor& q, double h, Differenz art, const Ableitungen& a,
              std::vector<double>& spalte) {
    ParVektor qs = q;
    auto rBei = [&](size_t i, double schritt) {
        qs[j] = q[j] + schritt;
        return Rest(f, a.Punkt[i], qs);
    };
    double aenderung = 0;
    spalte.assign(a.r.size(), 0);
    for (size_t i = 0; i < a.r.size(); ++i) {
        const std::optional<double> r1 = rBei(i, h);
        const std::optional<double> r2 = art != Differenz::Vorwaerts || !r1 ? rBei(i, -h) : std::nullopt;
        double s = 0;
        if (r1 && r2) {
            s = (*r1 - *r2) / (2 * h);
            if (art == Differenz::Richardson) {
                const std::optional<double> r3 = rBei(i, 2 * h), r4 = rBei(i, -2 * h);
                if (r3 && r4) s = (4 * s - (*r3 - *r4) / (4 * h)) / 3;
            }
        } else if (r1) {
            s = (*r1 - a.r[i]) / h;
        } else if (r2) {
            s = (a.r[i] - *r2) / h;
        }
        spalte[i] = std::isfinite(s) ? s : 0;
        aenderung = std::max(aenderung, std::fabs(spalte[i]) * h);
    }
    return aenderung;
}

// The largest size of a residual's terms (|r| + |y|, ln y with the ln
// measure): what the rounding of a residual is relative to.
double Residuengroesse(const FitZustand& f, const Ableitungen& a) {
    double g = 0;
    for (size_t i = 0; i < a.r.size(); ++i) {
        const double y = f.FitPunkte[static_cast<size_t>(a.Punkt[i])].y;
        g = std::max(g, std::fabs(a.r[i]) + std::fabs(f.LogFit ? std::log(y) : y));
    }
    return g;
}

// The loop's forward column j taken again when its step left every residual
// as it was (at q(j) = 0 that step is 2.9e-14): the step grows until the
// largest change of a residual is 1.7e-7 of the residuals' size, as the step
// gives a term of the model. The column stays 0 when no step up to the
// bounds' size changes anything.
void SpalteNeu(const FitZustand& f, int j, const ParVektor& q, Ableitungen& a) {
    const double ziel = 1.7e-7 * Residuengroesse(f, a);
    const double hmax = 1e4 * (std::fabs(q[j]) + 1);
    std::vector<double> spalte;
    double h = 1000 * 1.7e-7 * (std::fabs(q[j]) + 1.7e-7);
    for (int versuch = 0; versuch < 40; ++versuch) {
        h = std::min(h, hmax);
        const double aenderung = Spalte(f, j, q, h, Differenz::Vorwaerts, a, spalte);
        if (aenderung > 0 && (aenderung >= ziel || h >= hmax)) {
            for (size_t i = 0; i < a.r.size(); ++i) a.J[i][j] = spalte[i];
            return;
        }
        if (h >= hmax) return;
        h *= aenderung > 0 ? std::min(1000.0, 1.5 * ziel / aenderung) : 1000.0;
    }
}

// The part of a sum of squares below the rounding of its residuals (an exact
// fit), where no predicted drop counts.
double Rundungsanteil(const FitZustand& f, const Ableitungen& a) {
    double s = 0;
    for (size_t i = 0; i < a.r.size(); ++i) {
        const double y = f.FitPunkte[static_cast<size_t>(a.Punkt[i])].y;
        const double e = 1e-16 * (std::fabs(a.r[i]) + std::fabs(f.LogFit ? std::log(y) : y));
        s += e * e;
    }
    return s;
}

bool SpalteNull(const Ableitungen& a, int j) {
    return std::all_of(a.J.begin(), a.J.end(), [j](const ParVektor& z) { return z[j] == 0; });
}

// The rows at q by Richardson differences over the positions not fixed (the
// others 0): the linearisation an end point is judged by. Each column's step
// is sized so that the largest residual changes by a thousandth of the
// residuals' size: far above their rounding, and small enough for the h^4
// error, whatever the parameter's own scale. A parameter that changes no
// residual by more than 1e-12 of that size over a step of a hundredth of
// itself (plus one) does not act there: its column is 0, not rounding noise.
// Returns the residual sweeps it took; -1 when a residual cannot be formed at q.
int ZentralAbleiten(const FitZustand& f, int NPar, const ParVektor& q, const Status& st, Ableitungen& a) {
    a.Punkt.clear();
    a.r.clear();
    for (int i = 1; i <= LetzterFitPunkt(f); ++i) {
        if (!PunktAktiv(f.FitPunkte[static_cast<size_t>(i)])) continue;
        const std::optional<double> r = Rest(f, i, q);
        if (!r) return -1;
        a.Punkt.push_back(i);
        a.r.push_back(*r);
    }
    int durchlaeufe = 1;
    a.J.assign(a.r.size(), ParVektor{});
    const double groesse = Residuengroesse(f, a);
    std::vector<double> spalte;
    for (int j = 1; j <= NPar; ++j) {
        if (st[static_cast<size_t>(j)] == Fest) continue;
        const double h0 = 1e-6 * (std::fabs(q[j]) + 1);
        const double probe = Spalte(f, j, q, h0, Differenz::Zentral, a, spalte);
        durchlaeufe += 2;
        double aenderung = probe;
        if (probe > 0) {
            const double h = std::clamp(h0 * 1e-3 * groesse / probe, h0, 1e-2 * (std::fabs(q[j]) + 1));
            aenderung = Spalte(f, j, q, h, Differenz::Richardson, a, spalte);
            durchlaeufe += 4;
        }
        if (!(aenderung > 1e-12 * groesse)) continue;
        for (size_t i = 0; i < a.r.size(); ++i) a.J[i][j] = spalte[i];
    }
    return durchlaeufe;
}

// One pass of derivatives at q: the rows, C = J'J (packed) and g = J'r.
// False when a residual cannot be formed.
bool Ableiten(const FitZustand& f, int NPar, const ParVektor& q, Ableitungen& a, Dreieck& C, ParVektor& g) {
    a.Punkt.clear();
    a.r.clear();
    a.J.clear();
    ParVektor zeile{};
    for (int i = 1; i <= LetzterFitPunkt(f); ++i) {
        if (!PunktAktiv(f.FitPunkte[static_cast<size_t>(i)])) continue;
        const std::optional<double> r = CalcAbleitungen(f, NPar, i, q, zeile);
        if (!r) return false;
        a.Punkt.push_back(i);
        a.r.push_back(*r);
        a.J.push_back(zeile);
    }
    for (int j = 1; j <= NPar; ++j)
        if (!f.ParFixiert[static_cast<size_t>(j)] && SpalteNull(a, j))
            SpalteNeu(f, j, q, a);
    C.fill(0);
    g.fill(0);
    for (size_t i = 0; i < a.r.size(); ++i) {
        const ParVektor& J = a.J[i];
        for (int j = 1; j <= NPar; ++j) {
            g[j] += a.r[i] * J[j];
            for (int k = 1; k <= j; ++k) C[Zeile(j) + k] += J[j] * J[k];
        }
    }
    return true;
}

// The linearised problem at the point of the rows over the free positions
// (status Frei): the Gauss-Newton drop of the sum of squares it predicts and
// (J'J)^-1 ii; positions whose columns depend on others are marked.
struct Linearisierung {
    double Abfall = 0;
    bool Abhaengig = false;
    ParVektor InversDiag{};
    ParVektor Schritt{};  // the Gauss-Newton step
};

Linearisierung Linearisiere(const Ableitungen& a, const Status& st, int NPar) {
    std::vector<std::vector<double>> spalten;
    std::vector<int> pos;
    for (int j = 1; j <= NPar; ++j) {
        if (st[static_cast<size_t>(j)] != Frei) continue;
        pos.push_back(j);
        std::vector<double> s;
        s.reserve(a.J.size());
        for (const ParVektor& z : a.J) s.push_back(z[j]);
        spalten.push_back(std::move(s));
    }
    const Ausgleich e = KleinsteQuadrate(std::move(spalten), a.r, true);
    Linearisierung l;
    l.Abfall = e.Erklaert;
    l.Abhaengig = e.Abhaengige();
    for (size_t u = 0; u < pos.size(); ++u) {
        l.InversDiag[static_cast<size_t>(pos[u])] = e.InversDiag[u];
        l.Schritt[static_cast<size_t>(pos[u])] = -e.x[u];  // J d = -r
    }
    return l;
}

}  // namespace

std::optional<double> calcFQS_Marquardt(const FitZustand& f, const ParVektor& q, int& n) {
    ++n;
    double S = 0;
    for (int i = 1; i <= LetzterFitPunkt(f); ++i) {
        if (!PunktAktiv(f.FitPunkte[static_cast<size_t>(i)])) continue;
        const std::optional<double> r = Rest(f, i, q);
        if (!r) return std::nullopt;
        S += *r * *r;
    }
    if (!std::isfinite(S)) return std::nullopt;
    return S;
}

std::optional<double> CalcAbleitungen(const FitZustand& f, int NPar, int i, const ParVektor& q, ParVektor& J) {
    const std::optional<double> r = Rest(f, i, q);
    if (!r) return std::nullopt;
    ParVektor qs = q;
    for (int j = 1; j <= std::min(NPar, MaxPar); ++j) {
        J[j] = 0;
        if (f.ParFixiert[static_cast<size_t>(j)]) continue;
        const double qj = q[j];
        const double h = 1.7e-7 * (std::fabs(qj) + 1.7e-7);
        qs[j] = qj + h;
        if (const std::optional<double> r1 = Rest(f, i, qs)) {
            J[j] = (*r1 - *r) / h;
        } else {
            qs[j] = qj - h;
            if (const std::optional<double> r2 = Rest(f, i, qs)) J[j] = (*r - *r2) / h;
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
    auto fehler = [&](const ParVektor& qr, double S) {
        for (int i = 1; i <= LetzterFitPunkt(f); ++i)
            if (PunktAktiv(f.FitPunkte[static_cast<size_t>(i)]) && !Rest(f, i, qr)) e.OhneWert.push_back(i);
        return vorzeitig(e.Fehler, qr, S);
    };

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
    // A free position that comes this close to a bound is held there.
    auto amUnteren = [&](const ParVektor& p, int j) {
        return p[j] - unten[j] <= (std::fabs(unten[j]) + Grenznaehe) * Grenznaehe;
    };
    auto amOberen = [&](const ParVektor& p, int j) {
        return oben[j] - p[j] <= (std::fabs(oben[j]) + Grenznaehe) * Grenznaehe;
    };
    auto halteAmRand = [&](const ParVektor& p) {
        for (int j = 1; j <= NPar; ++j) {
            if (st[j] != Frei) continue;
            if (amUnteren(p, j)) st[j] = AmUnteren;
            if (amOberen(p, j)) st[j] = AmOberen;
        }
    };

    int& n = e.Auswertungen;
    double lambda = LambdaStart;
    const std::optional<double> S0 = calcFQS_Marquardt(f, q, n);
    if (n > maxAuswertungen) return abbruch(q, S0.value_or(KeineStdAbw));
    if (!S0) return fehler(q, KeineStdAbw);  // nothing to compare a step with
    double S = *S0;

    Dreieck C{}, A{};
    ParVektor g{}, d{};
    Ableitungen abl;  // the rows of the last derivatives
    double Salt = S;
    // How the loop ended: no step changes anything any more, or a limit.
    bool amLimit = false;
    for (;;) {
        lambda *= LambdaAbnahme;
        Salt = S;

        // Normal equations at the current point.
        if (!Ableiten(f, NPar, q, abl, C, g)) return fehler(q, Salt);
        for (int j = 1; j <= NPar; ++j)
            if (!std::isfinite(g[j])) return fehler(q, Salt);
        for (int m = 1; m <= Diag(NPar); ++m)
            if (!std::isfinite(C[m])) return fehler(q, Salt);

        ++e.Iterationen;
        X = q;

        // A position held at a bound is released when the descent leads back inside.
        for (int j = 1; j <= NPar; ++j) {
            if (st[j] >= 0) continue;
            if ((st[j] + 1.5) * g[j] > 0)
                st[j] = Frei;
            else
                g[j] = 0;
        }
        if (e.Iterationen > MaxIterationen) {
            amLimit = true;
            break;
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
                if (n > maxAuswertungen) {
                    // The trial is the end when it is the better point; otherwise X is.
                    if (St && *St < Salt) {
                        S = *St;
                        halteAmRand(q);
                        X = q;
                        Salt = S;
                    }
                    amLimit = true;
                    break;
                }
                if (St && *St < Salt) {
                    S = *St;
                    halteAmRand(q);
                    break;
                }
            }
            lambda *= LambdaZunahme;
            if (lambda <= 0) lambda = LambdaMin;
        }
        if (konvergiert || amLimit) break;
    }

    // The end is judged by its point X: stationary when the Gauss-Newton step
    // in the free positions predicts no clear drop of the sum of squares, on
    // derivatives more exact than the forward differences of the steps. The
    // end's own work is bounded by residual sweeps as the loop's is by sums.
    const int endeGrenze = 300 * std::max(NPar, 1);
    int ende = 0;
    auto ableiten = [&] {
        const int d = ZentralAbleiten(f, NPar, X, st, abl);
        ende += std::max(d, 0);
        return d >= 0;
    };
    // A free position on its bound whose step leads out is held there.
    auto amRand = [&](int j) { return amUnteren(X, j) || amOberen(X, j); };
    auto linearisiere = [&] {
        Linearisierung l = Linearisiere(abl, st, NPar);
        for (int runde = 0; runde < NPar; ++runde) {
            bool gehalten = false;
            for (int j = 1; j <= NPar; ++j) {
                if (st[j] != Frei || !amRand(j) || l.Schritt[j] == 0) continue;
                const bool oberer = oben[j] - X[j] < X[j] - unten[j];
                if (oberer == (l.Schritt[j] > 0)) {
                    st[j] = oberer ? AmOberen : AmUnteren;
                    gehalten = true;
                }
            }
            if (!gehalten) break;
            l = Linearisiere(abl, st, NPar);
        }
        return l;
    };
    if (!ableiten()) return fehler(X, Salt);
    Linearisierung lin = linearisiere();
    auto stationaer = [&](double schwelle) { return lin.Abfall <= schwelle * Salt + Rundungsanteil(f, abl); };
    // Where it is not, Gauss-Newton steps on those derivatives go on: the
    // Marquardt steps on forward differences stall short of an optimum whose
    // parameters are nearly dependent (a narrow range, a polynomial with T^3).
    // A step is taken only when it lowers the sum, halved up to 30 times.
    // Returns the steps taken; -1 when the derivatives fail.
    auto nachbessern = [&] {
        int genommen = 0;
        for (int schritt = 0; schritt < 20 && !stationaer(Nachbesserung) && ende < endeGrenze; ++schritt) {
            const ParVektor& dq = lin.Schritt;
            double s = 1;
            for (int j = 1; j <= NPar; ++j) {
                if (dq[j] > 0) s = std::min(s, (oben[j] - X[j]) / dq[j]);
                if (dq[j] < 0) s = std::min(s, (unten[j] - X[j]) / dq[j]);
            }
            bool besser = false;
            for (int halb = 0; halb < 30 && !besser && ende < endeGrenze; ++halb, s /= 2) {
                ParVektor qt = X;
                bool bewegt = false;
                for (int j = 1; j <= NPar; ++j) {
                    if (st[j] != Frei) continue;
                    qt[j] = std::clamp(X[j] + s * dq[j], unten[j], oben[j]);
                    bewegt = bewegt || qt[j] + Vergleichsoffset != X[j] + Vergleichsoffset;
                }
                if (!bewegt) break;
                ++ende;
                const std::optional<double> St = calcFQS_Marquardt(f, qt, n);
                if (St && *St < Salt) {
                    besser = true;
                    X = qt;
                    Salt = *St;
                }
            }
            if (!besser) break;
            ++genommen;
            ++e.Nachbesserungen;
            halteAmRand(X);
            if (!ableiten()) return -1;
            lin = linearisiere();
        }
        return genommen;
    };
    if (!stationaer(Stationaritaet) && nachbessern() < 0) return fehler(X, Salt);
    // The end is the bounded optimum: a held position whose step, freed
    // beside the free ones, leads back inside with a clear drop is freed, and
    // stays free when the steps that follow reach a stationary end (over a
    // nearly dependent set of columns the linearisation promises drops no
    // step realises: the end is then the one before, the position held).
    for (int runde = 0; runde < NPar && stationaer(Stationaritaet); ++runde) {
        int frei = 0;
        for (int j = 1; j <= NPar; ++j) {
            if (st[j] >= 0) continue;
            Status mit = st;
            mit[j] = Frei;
            const Linearisierung lj = Linearisiere(abl, mit, NPar);
            const bool hinein = st[j] == AmUnteren ? lj.Schritt[j] > 0 : lj.Schritt[j] < 0;
            if (hinein && lj.Abfall - lin.Abfall > Freigabe * Salt + Rundungsanteil(f, abl)) {
                frei = j;
                break;
            }
        }
        if (frei == 0) break;
        const Status stVorher = st;
        const ParVektor XVorher = X;
        const double SVorher = Salt;
        const Ableitungen ablVorher = abl;
        const Linearisierung linVorher = lin;
        st[frei] = Frei;
        lin = Linearisiere(abl, st, NPar);
        if (nachbessern() < 0) return fehler(X, Salt);
        if (!stationaer(Stationaritaet)) {
            st = stVorher;
            X = XVorher;
            Salt = SVorher;
            abl = ablVorher;
            lin = linVorher;
            break;
        }
    }
    for (int j = 1; j <= NPar; ++j) e.AnGrenze[j] = st[j] < 0;
    // A plateau: no parameter acts on the residuals while they are larger
    // than their rounding (a model far from every point): nothing was fitted.
    bool wirkt = false;
    for (int j = 1; j <= NPar; ++j) wirkt = wirkt || (st[j] != Fest && !SpalteNull(abl, j));
    const bool plateau = nfrei > 0 && !wirkt && Salt > Rundungsanteil(f, abl);
    if (plateau || !stationaer(Stationaritaet)) {
        if (amLimit || ende >= endeGrenze) return abbruch(X, Salt);
        return vorzeitig(e.Stillstand, X, Salt);
    }

    // Converged at X with the sum Salt.
    q = X;
    sd.fill(0);
    if (NAktiv <= nfrei || lin.Abhaengig) {
        ohneStdAbw();
        e.Singulaer = true;
    } else {
        const double sigma2 = Salt / (NAktiv - nfrei);
        for (int i = 1; i <= NPar; ++i) {
            if (st[i] != Frei) continue;
            const double v = std::fabs(sigma2) * lin.InversDiag[i];
            sd[i] = (v >= 0 && std::isfinite(v)) ? std::sqrt(v) : KeineStdAbw;
        }
    }

    // One more look at each free parameter on both sides of the solution,
    // as far as the sums allow.
    double FQS = Salt;
    const double eps = 10 * std::sqrt(3e-16);
    for (int j = 1; j <= NPar && n < maxAuswertungen; ++j) {
        if (st[j] == Fest) continue;
        const double h = eps * (std::fabs(X[j]) + eps);
        for (const double seite : {-1.0, 1.0}) {
            const double t = X[j] + seite * h;
            if (seite < 0 ? t < unten[j] : t > oben[j]) continue;
            if (n >= maxAuswertungen) break;
            q[j] = t;
            const std::optional<double> St = calcFQS_Marquardt(f, q, n);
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
