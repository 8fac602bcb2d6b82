#include "fitting/marquardt.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "fitting/fitende.h"
#include "fitting/fitmodelle.h"
#include "fitting/fitslots.h"
#include "fitting/marquardtteile.h"

namespace qirv::mq {
namespace {

constexpr int Packed = MaxPar * (MaxPar + 1) / 2;

constexpr double LambdaStart = 1e-4;
constexpr double LambdaAbnahme = 0.4;
constexpr double LambdaZunahme = 10;
constexpr double Phi = 1;
constexpr double LambdaMin = 3e-16;
constexpr int MaxIterationen = 250;

using Dreieck = std::array<double, Packed + 1>;  // packed lower triangle from index 1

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

// The loop's forward column j taken again when its step left every residual
// as it was (at q(j) = 0 that step is 2.9e-14): the step grows until the
// largest change of a residual is 1.7e-7 of the residuals' size, as the step
// gives a term of the model. The column stays 0 when no step up to the
// bounds' size changes anything. Returns the residual sweeps it took.
int SpalteNeu(const FitZustand& f, int j, const ParVektor& q, Ableitungen& a) {
    const double ziel = 1.7e-7 * Residuengroesse(f, a);
    const double hmax = 1e4 * (std::fabs(q[j]) + 1);
    std::vector<double> spalte;
    double h = 1000 * 1.7e-7 * (std::fabs(q[j]) + 1.7e-7);
    int versuch = 0;
    while (versuch < 40) {
        ++versuch;
        h = std::min(h, hmax);
        const double aenderung = Spalte(f, j, q, h, Differenz::Vorwaerts, a, spalte);
        if (aenderung > 0 && (aenderung >= ziel || h >= hmax)) {
            for (size_t i = 0; i < a.r.size(); ++i) a.J[i][j] = spalte[i];
            break;
        }
        if (h >= hmax) break;
        h *= aenderung > 0 ? std::min(1000.0, 1.5 * ziel / aenderung) : 1000.0;
    }
    return versuch;
}

// One pass of derivatives at q: the rows, C = J'J (packed) and g = J'r, and
// the residual sweeps it took. False when a residual cannot be formed.
bool Ableiten(const FitZustand& f, int NPar, const ParVektor& q, Ableitungen& a, Dreieck& C, ParVektor& g,
              long& durchlaeufe) {
    a.Punkt.clear();
    a.r.clear();
    a.J.clear();
    ParVektor zeile{};
    durchlaeufe = 1;
    for (int j = 1; j <= NPar; ++j) durchlaeufe += f.ParFixiert[static_cast<size_t>(j)] ? 0 : 1;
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
            durchlaeufe += SpalteNeu(f, j, q, a);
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

// The normal equations are finite.
bool Endlich(const Dreieck& C, const ParVektor& g, int NPar) {
    for (int j = 1; j <= NPar; ++j)
        if (!std::isfinite(g[j])) return false;
    for (int m = 1; m <= Diag(NPar); ++m)
        if (!std::isfinite(C[m])) return false;
    return true;
}

// A position held at a bound is released when the descent leads back
// inside; otherwise its gradient is cleared.
void GibHalteFrei(Status& st, ParVektor& g, int NPar) {
    for (int j = 1; j <= NPar; ++j) {
        if (st[j] >= 0) continue;
        if ((st[j] + 1.5) * g[j] > 0)
            st[j] = Frei;
        else
            g[j] = 0;
    }
}

// The step d of the free positions damped by lambda, (C + lambda (diag C +
// phi)) d = -g; false where the damped matrix is not positive definite or d
// does not descend.
bool GedaempfterSchritt(const Dreieck& C, const ParVektor& g, const Status& st, int NPar, double lambda, ParVektor& d) {
    Dreieck A = C;
    for (int j = 1; j <= NPar; ++j) {
        A[Diag(j)] = C[Diag(j)] * (1 + lambda) + Phi * lambda;
        d[j] = -g[j];
    }
    if (!CholeskyMaske(A, st, NPar)) return false;
    SubstitutionMaske(A, d, st, NPar);
    double gd = 0;
    for (int j = 1; j <= NPar; ++j) {
        if (st[j] != Frei) d[j] = 0;
        gd += g[j] * d[j];
    }
    return std::isfinite(gd) && gd <= 0;
}

// The Marquardt steps from the loop's start s.X with its sum s.S, each on
// forward differences at the current point, until no step changes anything
// any more or a limit is reached (s.amLimit). s then holds the last point,
// its sum and the status of the positions. False where the derivatives
// cannot be formed: e then holds the failure.
bool Schleife(const FitZustand& f, int NPar, const Grenzen& gr, SchleifenStand& s, MarquardtErgebnis& e) {
    const int maxAuswertungen = AuswertungenJePar * NPar;
    int& n = e.Auswertungen;
    ParVektor q = s.X;
    ParVektor& X = s.X;
    Status& st = s.st;
    double S = s.S;
    double& Salt = s.S;
    double lambda = LambdaStart;
    Dreieck C{};
    ParVektor g{}, d{};
    Ableitungen abl;  // the rows of the last derivatives
    for (;;) {
        lambda *= LambdaAbnahme;
        Salt = S;

        // Normal equations at the current point.
        long durchlaeufe = 0;
        const bool endlich = Ableiten(f, NPar, q, abl, C, g, durchlaeufe) && Endlich(C, g, NPar);
        s.Weiter.Verbrauche(durchlaeufe);
        if (!endlich) {
            Fehlschlag(f, e, q, Salt, NPar);
            return false;
        }

        ++e.Iterationen;
        X = q;
        GibHalteFrei(st, g, NPar);
        if (e.Iterationen > MaxIterationen || s.Weiter.Erschoepft()) {
            s.amLimit = true;
            return true;
        }

        for (;;) {
            if (!std::isfinite(lambda)) return true;  // no step can change anything any more
            if (GedaempfterSchritt(C, g, st, NPar, lambda, d)) {
                if (gr.HalteAuswaerts(X, d, st, NPar)) {
                    for (int j = 1; j <= NPar; ++j)
                        if (st[j] < 0) g[j] = 0;
                    continue;
                }
                const double schritt = gr.Schrittweite(X, d, NPar);
                int unveraendert = 0;
                for (int j = 1; j <= NPar; ++j) {
                    if (st[j] == Fest) continue;
                    q[j] = X[j] + schritt * d[j];
                    if (q[j] + Vergleichsoffset == X[j] + Vergleichsoffset) {
                        q[j] = X[j];
                        ++unveraendert;
                    }
                }
                if (unveraendert == s.nfrei) return true;
                const std::optional<double> St = calcFQS_Marquardt(f, q, n);
                s.Weiter.Verbrauche(1);
                if (n > maxAuswertungen || s.Weiter.Erschoepft()) {
                    s.amLimit = true;
                    return true;
                }
                if (St && *St < Salt) {
                    S = *St;
                    gr.HalteAmRand(q, st, NPar);
                    if (s.Weiter.Erreicht(S)) {
                        X = q;
                        Salt = S;
                        return true;
                    }
                    break;
                }
            }
            lambda *= LambdaZunahme;
            if (lambda <= 0) lambda = LambdaMin;
        }
    }
}

}  // namespace
}  // namespace qirv::mq

namespace qirv {

std::optional<double> calcFQS_Marquardt(const FitZustand& f, const ParVektor& q, int& n) {
    ++n;
    double S = 0;
    for (int i = 1; i <= LetzterFitPunkt(f); ++i) {
        if (!PunktAktiv(f.FitPunkte[static_cast<size_t>(i)])) continue;
        const std::optional<double> r = mq::Rest(f, i, q);
        if (!r) return std::nullopt;
        S += *r * *r;
    }
    if (!std::isfinite(S)) return std::nullopt;
    return S;
}

std::optional<double> CalcAbleitungen(const FitZustand& f, int NPar, int i, const ParVektor& q, ParVektor& J) {
    const std::optional<double> r = mq::Rest(f, i, q);
    if (!r) return std::nullopt;
    ParVektor qs = q;
    for (int j = 1; j <= std::min(NPar, MaxPar); ++j) {
        J[j] = 0;
        if (f.ParFixiert[static_cast<size_t>(j)]) continue;
        const double qj = q[j];
        const double h = 1.7e-7 * (std::fabs(qj) + 1.7e-7);
        qs[j] = qj + h;
        if (const std::optional<double> r1 = mq::Rest(f, i, qs)) {
            J[j] = (*r1 - *r) / h;
        } else {
            qs[j] = qj - h;
            if (const std::optional<double> r2 = mq::Rest(f, i, qs)) J[j] = (*r - *r2) / h;
        }
        qs[j] = qj;
    }
    return r;
}

namespace mq {

MarquardtErgebnis Anpassung(const FitZustand& f, int NPar, int NAktiv, const ParVektor& qStart, const ParVektor& start,
                            Fortsetzung weiter) {
    NPar = std::clamp(NPar, 0, MaxPar);
    MarquardtErgebnis e;
    const Grenzen gr(f.FitModell);
    SchleifenStand s;
    s.Weiter = weiter;
    s.nfrei = NPar;
    for (int j = 1; j <= MaxPar; ++j) {
        s.st[j] = f.ParFixiert[static_cast<size_t>(j)] ? Fest : Frei;
        if (j <= NPar && s.st[j] == Fest) --s.nfrei;
    }
    s.Start = start;
    for (int j = 1; j <= NPar; ++j) s.Start[j] = std::clamp(start[j], gr.unten[j], gr.oben[j]);

    // The start moves into its bounds, held there; so is a start on a bound
    // (a step leading out from it would be cut to nothing and end the loop).
    ParVektor q = qStart;
    for (int j = 1; j <= NPar; ++j) {
        if (s.st[j] == Fest) continue;
        q[j] = std::clamp(q[j], gr.unten[j], gr.oben[j]);
    }
    gr.HalteAmRand(q, s.st, NPar);
    e.FitPar = q;

    const std::optional<double> S0 = calcFQS_Marquardt(f, q, e.Auswertungen);
    if (e.Auswertungen > AuswertungenJePar * NPar) {
        Vorzeitig(e, e.Abbruch, q, S0.value_or(KeineStdAbw), NPar);
        return e;
    }
    if (!S0) {  // nothing to compare a step with
        Fehlschlag(f, e, q, KeineStdAbw, NPar);
        return e;
    }
    if (weiter.Erreicht(*S0)) {
        e.FitPar = q;
        e.FQS = *S0;
        return e;
    }
    s.X = q;
    s.S = *S0;
    if (Schleife(f, NPar, gr, s, e)) BeurteileEnde(f, NPar, NAktiv, gr, s, e);
    return e;
}

}  // namespace mq

namespace {

// The residual sweeps per parameter that the checks of one Start's ends may
// take beyond the fits themselves (trials of faded terms, fits gone on from
// lower points): some six fits' worth over up to 30 points; over more points
// proportionally fewer, so that their time stays the same, but never fewer
// than a faded term's trials take (methane's liquid cp on 200 points).
constexpr long ProbenVorrat = 6000;
constexpr long VorratsPunkte = 30;
constexpr long MindestVorrat = 1500;

// The store of one Start, shared by every fit it runs.
struct Vorrat {
    long rest;
    Vorrat(int NPar, int NAktiv) {
        const long punkte = std::max<long>(NAktiv, 1), n = std::clamp(NPar, 1, MaxPar);
        rest = std::max(ProbenVorrat * n * std::min(punkte, VorratsPunkte) / punkte, MindestVorrat * n);
    }
};

MarquardtErgebnis Anpassung(const FitZustand& f, int NPar, int NAktiv, const ParVektor& q, const ParVektor& start,
                            Vorrat& vorrat) {
    const long vorher = vorrat.rest;
    MarquardtErgebnis e = mq::Anpassung(f, NPar, NAktiv, q, start, {0, &vorrat.rest});
    e.Vorratsdurchlaeufe = vorher - vorrat.rest;
    return e;
}

// Vapour pressures fitted by their plain differences: where that fit stops
// short or ends where the model is negligible at the points, the one of ln p
// from the same start lays the way. The plain differences of the top points
// drive the steps toward where the model has no value (Frost-Kalkwarf's root
// ceasing at the highest pressures); those of ln p weigh every decade alike,
// and from their optimum the plain fit goes on.
bool MitLnVorlauf(const FitZustand& f, const MarquardtErgebnis& e) {
    if (!(e.Abbruch || e.Stillstand || e.Vernachlaessigbar)) return false;
    if (f.LogFit || f.FitModell < 3 || f.FitModell > 8) return false;
    for (int i = 1; i <= LetzterFitPunkt(f); ++i) {
        const XYPunkt& p = f.FitPunkte[static_cast<size_t>(i)];
        if (PunktAktiv(p) && !(p.y > 0)) return false;
    }
    return true;
}

// The plain fit, and where it stops short, the one from the fit of ln p.
MarquardtErgebnis FitMitLnVorlauf(const FitZustand& f, int NPar, int NAktiv, const ParVektor& qStart) {
    Vorrat vorrat(NPar, NAktiv);
    MarquardtErgebnis e = Anpassung(f, NPar, NAktiv, qStart, qStart, vorrat);
    if (!MitLnVorlauf(f, e)) return e;
    FitZustand ln = f;
    ln.LogFit = true;
    const MarquardtErgebnis vorlauf = Anpassung(ln, NPar, NAktiv, qStart, qStart, vorrat);
    mq::ZaehleDazu(e, vorlauf);
    if (vorlauf.Fehler) return e;
    MarquardtErgebnis weiter = Anpassung(f, NPar, NAktiv, vorlauf.FitPar, qStart, vorrat);
    if (weiter.Fehler || !(weiter.FQS < e.FQS)) {
        mq::ZaehleDazu(e, weiter);
        return e;
    }
    mq::ZaehleDazu(weiter, e);
    return weiter;
}

// The end's model over the whole range of the points: where it has a pole or
// no value between them it is no fit of them, whatever the end's verdict at
// the points. The loop and the judgement of the end see the points alone.
void PruefeBereich(const FitZustand& f, int NPar, MarquardtErgebnis& e) {
    if (e.Fehler) return;
    ParVektor p = e.FitPar;
    for (int k = 1; k <= MaxPar; ++k)
        if (PositionSkaliert(f.FitModell, k)) p[static_cast<size_t>(k)] *= f.ParSkala[static_cast<size_t>(k)];
    e.Luecke = LueckeImBereich(f, f.FitModell, p);
    if (!e.Luecke) return;
    e.Singulaer = false;
    for (int j = 1; j <= std::clamp(NPar, 0, MaxPar); ++j) e.FitStdAbw[static_cast<size_t>(j)] = KeineStdAbw;
}

// Points beyond the critical data the end used lie on no curve of the
// model, whatever it says at them: no deviations.
void PruefeKritisch(const FitZustand& f, int NPar, MarquardtErgebnis& e) {
    e.Kritisch = PunkteUeberKritisch(f);
    if (!e.Kritisch) return;
    for (int j = 1; j <= std::clamp(NPar, 0, MaxPar); ++j) e.FitStdAbw[static_cast<size_t>(j)] = KeineStdAbw;
}

}  // namespace

MarquardtErgebnis MarquardtNashFitting(const FitZustand& f, int NPar, int NAktiv, const ParVektor& qStart) {
    Vorrat vorrat(NPar, NAktiv);
    MarquardtErgebnis e = Anpassung(f, NPar, NAktiv, qStart, qStart, vorrat);
    PruefeBereich(f, NPar, e);
    PruefeKritisch(f, NPar, e);
    return e;
}

MarquardtErgebnis FitteNichtlinear(const FitZustand& f, int NPar, int NAktiv, const ParVektor& qStart) {
    MarquardtErgebnis e = FitMitLnVorlauf(f, NPar, NAktiv, qStart);
    PruefeBereich(f, NPar, e);
    PruefeKritisch(f, NPar, e);
    return e;
}

}  // namespace qirv
