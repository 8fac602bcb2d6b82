#pragma once
// Nonlinear least squares for the fitting tool: Marquardt's method in Nash's
// compact form (normal equations as a packed lower triangle, Cholesky
// decomposition, damping that falls by 0.4 per accepted step and rises tenfold
// per rejected one), with fixed parameters held out of the step and every free
// parameter kept inside its bounds. At its end it judges the point reached,
// computes the standard deviations and tries each parameter once more on
// both sides. The judgement of the end is fitting/fitende.h.
//
// The parameters are the scaled ones (start value / ParSkala); the residuals
// multiply them back (fitting/fitmodelle.h).
#include <array>
#include <optional>
#include <vector>

#include "fitting/fitmodelle.h"
#include "fitting/fitzustand.h"

namespace qirv {

// How a fit ended is judged by its end point, not by how the loop stopped
// (fitting/fitende.h): the derivatives there are taken anew (central
// differences, Richardson-extrapolated; a parameter whose effect is below the
// rounding of the residuals does not act). Where the Gauss-Newton step in the
// free positions (one on its bound whose step leads out is held) predicts a
// drop of the sum of squares of more than 1e-7 of it, Gauss-Newton steps
// follow, each taken only when it lowers the sum. The end is the bounded
// optimum: a held position whose step, freed beside the free ones, leads back
// inside with a drop above 1e-6 of the sum is freed, and stays so when the
// steps that follow reach a stationary end. At an end held at a bound, a
// small predicted drop (below 1e-3 of the sum) that no step inside the bounds
// realises counts as stationary. An end still not stationary, or one at the
// edge of the model's domain (the sum falls toward points where the model has
// no value just beyond it: a pole on a point) is short of the optimum
// (Abbruch at a limit, Stillstand otherwise); with the measure y, an end where
// the model is negligible wherever a residual is left is Vernachlaessigbar:
// nothing there says that a lower sum exists, only that the model describes
// the data nowhere. One where no parameter acts while the residuals are
// larger than their rounding (a plateau) is Vernachlaessigbar where the model
// is negligible, Wirkungslos where not. Any other
// end is converged, a limit reached included, once it passes one check on the
// point the window shows (fitting/fitende.cpp, Angebot): no held position's
// step leads back inside with a drop, every position not fixed that does not
// act (a faded term, as the DIPPR cp's B where C/T passes 40, or one that
// vanishes at its bound) was tried over its range without a lower sum, and,
// with the measure y, the model is not negligible wherever a residual is
// left. Where the check finds a lower point the fit goes on from there and
// its end is judged anew; where it cannot tell within its store of work, the
// end is short of the optimum. The deviations come from the
// orthogonal factorisation of those derivatives (fitting/ausgleich.h). No
// point is taken where the model fails: a trial with such a point is worse
// than any other, a start with one is a failure.
struct MarquardtErgebnis {
    ParVektor FitPar{};     // scaled parameters; positions beyond NPar as passed in
    // Their standard deviations: 0 for fixed positions and those held at a
    // bound; KeineStdAbw everywhere after a stop short of the optimum, a
    // failure, or a singular end.
    ParVektor FitStdAbw{};
    // Sum of squares at FitPar; KeineStdAbw when the start could not be evaluated.
    double FQS = 0;
    bool Abbruch = false;     // stopped at a limit (250 iterations, 200 NPar sums) short of the optimum
    bool Stillstand = false;  // no step changed anything any more, short of the optimum
    bool Fehler = false;      // the start cannot be evaluated, or the sums overflowed: nothing was fitted
    // With the measure y, the model is below 1e-7 of each point wherever a
    // residual is left: FQS is that of the data alone there, whatever the
    // parameters do; nothing was fitted (no deviations).
    // NichtVernachlaessigbar names the active points where it is not.
    bool Vernachlaessigbar = false;
    std::vector<int> NichtVernachlaessigbar;
    // No position not fixed acts on the model at any point (their
    // derivatives vanish: a plateau) while the model is not negligible there:
    // nothing says that a lower sum exists or that this is a fit (no deviations).
    bool Wirkungslos = false;
    // Converged, but the points do not determine every free position (one
    // does not act, or its column depends on others, or no more points than
    // free positions): the deviations are KeineStdAbw.
    bool Singulaer = false;
    std::array<bool, 8> AnGrenze{};  // positions held at a bound at the end
    // After a failure: the active points where the model fails or the
    // residual cannot be formed at FitPar.
    std::vector<int> OhneWert;
    // After a stop short at the edge of the model's domain: the active points
    // where it has no value just beyond FitPar, toward the lower sums.
    std::vector<int> Randpunkte;
    // Whatever else the end says: the model has a pole or no value between
    // the lowest and the highest active x there (LueckeImBereich), a curve no
    // fit of the points can be (no deviations).
    std::optional<ModellLuecke> Luecke;
    // Whatever else the end says: a Wagner fit with active points beyond the
    // critical data it used (PunkteUeberKritisch), which no vapour-pressure
    // curve passes (no deviations).
    std::optional<UeberKritisch> Kritisch;
    int Auswertungen = 0;  // sums of squares evaluated
    int Iterationen = 0;   // derivative passes
    int Nachbesserungen = 0;  // Gauss-Newton steps taken after the loop
    int Enddurchlaeufe = 0;   // residual sweeps of the judgements of ends (each at most 300 NPar)
    // Residual sweeps taken from the store of the checks beyond the fit's own
    // limits (6000 NPar over up to 30 active points, proportionally fewer
    // over more, one store for every fit of a Start); a little beyond it
    // where the last step ran over.
    long Vorratsdurchlaeufe = 0;
};

// Fits f.FitModell to the active points of f from the scaled start vector q
// (positions 1..NPar, at most 7) with f.ParFixiert; NAktiv is the number of
// active points. A trial whose residuals cannot all be formed (the model
// failing included), or whose sum is not finite, is rejected. The end, judged
// at the points, is then looked at over the range between them (Luecke) and
// against the critical data (Kritisch).
MarquardtErgebnis MarquardtNashFitting(const FitZustand& f, int NPar, int NAktiv, const ParVektor& q);

// The fit as the window runs it: MarquardtNashFitting, and where a
// vapour-pressure slot (3..8) fitted by plain differences stops short or ends
// where the model is negligible, once more from the fit of ln p from the same
// start; the lower sum counts. The work of every run is counted, and the runs
// share one store of the checks.
MarquardtErgebnis FitteNichtlinear(const FitZustand& f, int NPar, int NAktiv, const ParVektor& q);

// Sum of squared residuals over the active points at q; n counts the call.
// nullopt when a residual cannot be formed, the model fails at a point, or
// the sum is not finite.
std::optional<double> calcFQS_Marquardt(const FitZustand& f, const ParVektor& q, int& n);

// Residual of point i at q (nullopt when it cannot be formed or the model
// fails there) and the row J(1..NPar) of its derivatives by forward
// differences, step 1.7e-7 (|q(j)| + 1.7e-7); a backward difference where the
// forward point cannot be evaluated, 0 where neither can. Fixed positions get
// 0: they take no part in the step. The loop takes a free column that is 0 at
// every point again with a step that changes the model (a parameter at 0, or
// a term faded where another parameter sends it to 0).
std::optional<double> CalcAbleitungen(const FitZustand& f, int NPar, int i, const ParVektor& q, ParVektor& J);

}  // namespace qirv
