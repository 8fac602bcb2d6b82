#pragma once
// The judgement of a Marquardt fit's end, apart from the loop that reaches
// it. The loop's steps rest on forward differences and stop where no step
// changes anything or at a limit; whether that point is the bounded optimum
// is decided here, on derivatives taken anew at it (see fitting/marquardt.h
// for the verdicts and what each means to the window).
#include "fitting/marquardt.h"
#include "fitting/marquardtteile.h"

namespace qirv {

// Where the loop stopped.
struct SchleifenStand {
    ParVektor X{};      // its last point
    double S = 0;       // the sum of squares there
    mq::Status st{};    // positions free, fixed or held at a bound
    int nfrei = 0;      // positions not fixed
    bool amLimit = false;  // stopped at a limit of iterations or sums
    ParVektor Start{};  // the user's start, inside the bounds
    mq::Fortsetzung Weiter;  // among the fits gone on from faded terms
};

// Judges the end the loop left in s and completes e: the verdict (converged,
// singular, at a bound, stopped short, failed), the point and its sum, the
// deviations and the held positions.
void BeurteileEnde(const FitZustand& f, int NPar, int NAktiv, const mq::Grenzen& g, SchleifenStand s,
                   MarquardtErgebnis& e);

}  // namespace qirv
