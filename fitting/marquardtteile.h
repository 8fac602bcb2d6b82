#pragma once
// What the Marquardt loop and the judgement of its end share: the status of
// the positions, the bounds, the residuals the solver takes, the rows of the
// Jacobian and their difference columns, and the early ends of a fit.
#include <array>
#include <optional>
#include <vector>

#include "fitting/fitzustand.h"
#include "fitting/marquardt.h"

namespace qirv::mq {

// Status of a position: free, fixed, held at the upper or the lower bound.
inline constexpr int Frei = 1, Fest = 0, AmOberen = -1, AmUnteren = -2;
using Status = std::array<int, 8>;

// A step that leaves q(j) + 10 as it was changes nothing.
inline constexpr double Vergleichsoffset = 10;
// A fit evaluates at most this many sums of squares per parameter.
inline constexpr int AuswertungenJePar = 200;

// Bounds of the scaled parameters; the reserve slot 2 has none.
struct Grenzen {
    ParVektor unten{}, oben{};
    explicit Grenzen(int FitModell);
    // A free position that comes this close to a bound is held there.
    bool AmUnterenRand(const ParVektor& p, int j) const;
    bool AmOberenRand(const ParVektor& p, int j) const;
    // Free positions of p on a bound are held there.
    void HalteAmRand(const ParVektor& p, Status& st, int NPar) const;
    // The longest part s <= 1 of the step d from X that stays inside.
    double Schrittweite(const ParVektor& X, const ParVektor& d, int NPar) const;
    // A free position of X on its bound whose step d leads out would cut the
    // whole step to nothing (its length is that to the nearest bound): it is
    // held there, and the step must be taken anew without it. True where one
    // was held.
    bool HalteAuswaerts(const ParVektor& X, const ParVektor& d, Status& st, int NPar) const;
};

// The residual of point i at q for the solver: nullopt also where the model
// fails (CalcResiduals counts its value as 0 there), so that no trial is
// taken for better by points the model cannot describe.
std::optional<double> Rest(const FitZustand& f, int i, const ParVektor& q);

// Rows of the Jacobian and the residuals of the active points at one point.
struct Ableitungen {
    std::vector<int> Punkt;
    std::vector<double> r;
    std::vector<ParVektor> J;
    // Per position, the sides of the end's first difference step where a
    // residual could not be formed: 1 above, 2 below.
    std::array<int, 8> Rand{};
    // Per position, whether its step changes some residual by more than
    // 1e-12 of that point's own size, also where its column is 0 by the
    // size of the largest residual.
    std::array<bool, 8> WirktAnEinemPunkt{};
};

// How a column of differences is formed.
enum class Differenz { Vorwaerts, Zentral, Richardson };

// Column j of the rows at q with the step h: forward or central differences,
// or central ones extrapolated from h and 2h (Richardson), whose error falls
// with h^4, so that a step of a thousandth keeps the rounding of the residuals
// far below the derivative; one-sided next to where the model ends, 0 where
// no difference can be formed. Returns the largest change of a residual over
// h; `rand` (if given) takes the sides where a residual could not be formed.
double Spalte(const FitZustand& f, int j, const ParVektor& q, double h, Differenz art, const Ableitungen& a,
              std::vector<double>& spalte, int* rand = nullptr);

// The size of the terms of residual i (|r| + |y|, ln y with the ln measure):
// what its rounding is relative to; the largest over the points.
double Punktgroesse(const FitZustand& f, const Ableitungen& a, size_t i);
double Residuengroesse(const FitZustand& f, const Ableitungen& a);

bool SpalteNull(const Ableitungen& a, int j);

// Where a fit stands among those gone on from faded terms: its depth (-1: a
// trial, whose sum alone counts) and the residual sweeps the trials may still
// take, shared by every fit gone on from the first.
struct Fortsetzung {
    int Tiefe = 0;
    long* Vorrat = nullptr;
    // A trial ends as soon as its sum is below this: it has found a lower point.
    double Ziel = -1;
    bool Erreicht(double S) const { return Tiefe < 0 && S < Ziel; }
    // The work of the trials and the fits gone on is charged to the store;
    // the first fit keeps its own limits.
    void Verbrauche(long durchlaeufe) const {
        if (Tiefe != 0 && Vorrat) *Vorrat -= durchlaeufe;
    }
    bool Erschoepft() const { return Tiefe != 0 && Vorrat && *Vorrat <= 0; }
};

// A fit from q: the loop, then the judgement of its end. `start` is the
// user's start (inside the bounds), from which a faded term is tried again.
MarquardtErgebnis Anpassung(const FitZustand& f, int NPar, int NAktiv, const ParVektor& q, const ParVektor& start,
                            Fortsetzung weiter);


// The work counts of d added to e's.
void ZaehleDazu(MarquardtErgebnis& e, const MarquardtErgebnis& d);

// An early end: the point and sum to return, no deviations; `grund` is the
// flag of e that says why.
void Vorzeitig(MarquardtErgebnis& e, bool& grund, const ParVektor& q, double S, int NPar);
// A failure at q: the active points without a model value there are named.
void Fehlschlag(const FitZustand& f, MarquardtErgebnis& e, const ParVektor& q, double S, int NPar);

}  // namespace qirv::mq
