#include "core/isoloeser.h"

#include <cmath>
#include <limits>

namespace qirv {
namespace {

// Whether X, rounded to a 32-bit float, lies within 0 .. IsoGrenze (NaN does not).
bool ImBereich(double X) {
    if (!(X >= 0) || X > 2 * IsoGrenze) return false;
    return static_cast<float>(X) <= static_cast<float>(IsoGrenze);
}

}  // namespace

IsoSuche IsoNewton(double start, double ersterSchritt, double Wert, const IsoAuswertung& F) {
    IsoSuche s;
    double X = start;
    double h = ersterSchritt;
    double hmin = ersterSchritt;
    double d = ersterSchritt;
    for (int n = 1;; ++n) {
        s.X = X;
        if (n > IsoMaxDurchgaenge) {
            s.Ausgang = IsoAusgang::ZuVieleDurchgaenge;
            return s;
        }
        s.Durchgaenge = n;
        // Compared as signed numbers: a negative step is never replaced.
        if (std::fabs(d) < hmin) hmin = d;

        const std::optional<double> F0 = F(X);
        if (!F0) {
            s.Ausgang = IsoAusgang::KeinZustand;
            return s;
        }
        const std::optional<double> F1 = F(X + h);
        if (!F1) {
            s.Ausgang = IsoAusgang::KeinZustand;
            return s;
        }
        const double m = (*F1 - *F0) / h;
        h = hmin;
        if (m == 0) {
            h = 50 * hmin;
            continue;
        }
        d = (*F0 - Wert) / m;
        X -= d;
        if (X < 0) X = -2 * X;
        s.X = X;
        if (!ImBereich(X)) {
            s.Ausgang = IsoAusgang::AusserhalbBereich;
            return s;
        }
        // |d / X| <= limit without dividing: an exact hit at X = 0 counts too.
        if (std::fabs(d) <= IsoGenauigkeit * std::fabs(X)) {
            s.Ausgang = IsoAusgang::Gefunden;
            return s;
        }
    }
}

}  // namespace qirv
