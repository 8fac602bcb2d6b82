/*
 * Supplies the pieces a bounded least-squares iteration is built from: limits symmetric about
 * zero, residuals, difference columns of the Jacobian and the filling of results that end early.
 * HalteAuswaerts belongs before Schrittweite, and when it returns true the step has to be computed
 * again with the changed status. The column and size functions read Ableitungen by row, so its
 * Punkt and r must already be filled in the same order.
 */
#include "fitting/marquardtteile.h"

#include <algorithm>
#include <cmath>

#include "fitting/fitmodelle.h"

namespace qirv::mq {
namespace {

// Relative tolerance: at a bound of 2000 it allows about 6e-13, a few units in the last place of a
// double.
constexpr double Grenznaehe = 3e-16;

}  // namespace

Grenzen::Grenzen(int FitModell) {
    for (int j = 1; j <= MaxPar; ++j) {
        const double g = j == 1 ? 5000 : j == 4 ? 10000 : 2000;
        oben[j] = FitModell == 2 ? 1e20 : g;
        unten[j] = -oben[j];
    }
}

bool Grenzen::AmUnterenRand(const ParVektor& p, int j) const {
    return p[j] - unten[j] <= (std::fabs(unten[j]) + Grenznaehe) * Grenznaehe;
}

bool Grenzen::AmOberenRand(const ParVektor& p, int j) const {
    return oben[j] - p[j] <= (std::fabs(oben[j]) + Grenznaehe) * Grenznaehe;
}

// Looks only at the place, not at a direction: a free position on its bound is held even if the
// next step would lead inside.
void Grenzen::HalteAmRand(const ParVektor& p, Status& st, int NPar) const {
    for (int j = 1; j <= NPar; ++j) {
        if (st[j] != Frei) continue;
        if (AmUnterenRand(p, j)) st[j] = AmUnteren;
        if (AmOberenRand(p, j)) st[j] = AmOberen;
    }
}

bool Grenzen::HalteAuswaerts(const ParVektor& X, const ParVektor& d, Status& st, int NPar) const {
    bool gehalten = false;
    for (int j = 1; j <= NPar; ++j) {
        if (st[j] != Frei) continue;
        // A position on its bound stays free when its step is zero or points inward.
        const bool oben = d[j] > 0 && AmOberenRand(X, j), unten = d[j] < 0 && AmUnterenRand(X, j);
        if (!oben && !unten) continue;
        st[j] = oben ? AmOberen : AmUnteren;
        gehalten = true;
    }
    return gehalten;
}

// With X at 1990, a step of 40 and a bound of 2000, s becomes 10/40 = 0.25. X must lie inside the
// bounds, else s turns negative.
double Grenzen::Schrittweite(const ParVektor& X, const ParVektor& d, int NPar) const {
    double s = 1;
    for (int j = 1; j <= NPar; ++j) {
        if (d[j] > 0) s = std::min(s, (oben[j] - X[j]) / d[j]);
        if (d[j] < 0) s = std::min(s, (unten[j] - X[j]) / d[j]);
    }
    return s;
}

std::optional<double> Rest(const FitZustand& f, int i, const ParVektor& q) {
    const Residuum r = ResiduumBei(f, i, q);
    if (r.ModellFehler) return std::nullopt;
    return r.r;
}

double Spalte(const FitZustand& f, int j, const ParVektor& q, double h, Differenz art, const Ableitungen& a,
              std::vector<double>& spalte, int* rand) {
    ParVektor qs = q;
    auto rBei = [&](size_t i, double schritt) {
        qs[j] = q[j] + schritt;
        return Rest(f, a.Punkt[i], qs);
    };
    double aenderung = 0;
    spalte.assign(a.r.size(), 0);
    for (size_t i = 0; i < a.r.size(); ++i) {
        const std::optional<double> r1 = rBei(i, h);
        // A forward column costs a second residual only where the first could not be formed.
        const bool unten = art != Differenz::Vorwaerts || !r1;
        const std::optional<double> r2 = unten ? rBei(i, -h) : std::nullopt;
        if (rand && !r1) *rand |= 1;
        if (rand && unten && !r2) *rand |= 2;
        double s = 0;
        if (r1 && r2) {
            s = (*r1 - *r2) / (2 * h);
            if (art == Differenz::Richardson) {
                const std::optional<double> r3 = rBei(i, 2 * h), r4 = rBei(i, -2 * h);
                // Cancels the h^2 error: for r = q^3 at q = 1, h = 0.1 the slopes 3.01 and 3.04
                // give (4*3.01 - 3.04)/3 = 3. Without both outer points the plain central slope
                // stays.
                if (r3 && r4) s = (4 * s - (*r3 - *r4) / (4 * h)) / 3;
            }
        } else if (r1) {
            // Relies on a.r holding the residuals at this same q.
            s = (*r1 - a.r[i]) / h;
        } else if (r2) {
            s = (a.r[i] - *r2) / h;
        }
        spalte[i] = std::isfinite(s) ? s : 0;
        aenderung = std::max(aenderung, std::fabs(spalte[i]) * h);
    }
    return aenderung;
}

double Punktgroesse(const FitZustand& f, const Ableitungen& a, size_t i) {
    const double y = f.FitPunkte[static_cast<size_t>(a.Punkt[i])].y;
    return std::fabs(a.r[i]) + std::fabs(f.LogFit ? std::log(y) : y);
}

double Residuengroesse(const FitZustand& f, const Ableitungen& a) {
    double g = 0;
    for (size_t i = 0; i < a.r.size(); ++i) g = std::max(g, Punktgroesse(f, a, i));
    return g;
}

// Exact zeros count, including those Spalte stores where no difference could be formed; with no
// rows the answer is true.
bool SpalteNull(const Ableitungen& a, int j) {
    return std::all_of(a.J.begin(), a.J.end(), [j](const ParVektor& z) { return z[j] == 0; });
}

void ZaehleDazu(MarquardtErgebnis& e, const MarquardtErgebnis& d) {
    e.Auswertungen += d.Auswertungen;
    e.Iterationen += d.Iterationen;
    e.Nachbesserungen += d.Nachbesserungen;
    e.Enddurchlaeufe += d.Enddurchlaeufe;
    e.Vorratsdurchlaeufe += d.Vorratsdurchlaeufe;
}

// The flag is passed as a reference into e itself, so one function serves every kind of early end.
void Vorzeitig(MarquardtErgebnis& e, bool& grund, const ParVektor& q, double S, int NPar) {
    grund = true;
    e.FitPar = q;
    e.FQS = S;
    for (int j = 1; j <= NPar; ++j) e.FitStdAbw[j] = KeineStdAbw;
}

void Fehlschlag(const FitZustand& f, MarquardtErgebnis& e, const ParVektor& q, double S, int NPar) {
    // Evaluates the residuals at q again and appends to OhneWert without clearing it.
    for (int i = 1; i <= LetzterFitPunkt(f); ++i)
        if (PunktAktiv(f.FitPunkte[static_cast<size_t>(i)]) && !Rest(f, i, q)) e.OhneWert.push_back(i);
    Vorzeitig(e, e.Fehler, q, S, NPar);
}

}  // namespace qirv::mq
