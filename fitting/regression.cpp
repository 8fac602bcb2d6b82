#include "fitting/regression.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "fitting/ausgleich.h"
#include "platform/services.h"

namespace qirv {
namespace {

using Basis = std::array<double, MaxPar + 1>;

// The terms of the slot at x; switched-off terms stay 0.
Basis Terme(bool kombi, const std::array<bool, 8>& aus, double x) {
    Basis t{};
    std::array<double, MaxPar + 1> w{};
    w[1] = 1;
    w[2] = x;
    w[3] = x * x;
    w[4] = x * x * x;
    if (kombi) {
        w[5] = 1 / x;
        w[6] = 1 / (x * x);
        w[7] = std::log(x);
    } else {
        w[5] = x * x * x * x;
        w[6] = x * x * x * x * x;
    }
    for (int k = 1; k <= MaxPar; ++k)
        if (!aus[static_cast<size_t>(k)]) t[k] = w[k];
    return t;
}

// The powers 1, x, ..., x^(d-1) at positions 1..d when they are switched on
// and no higher power is: d, else 0.
int Potenzen(bool kombi, const std::array<bool, 8>& aus, int NPar) {
    const int alle = kombi ? 4 : std::min(NPar, 6);
    int d = 0;
    while (d < alle && !aus[static_cast<size_t>(d) + 1]) ++d;
    for (int k = d + 1; k <= alle; ++k)
        if (!aus[static_cast<size_t>(k)]) return 0;
    return d;
}

RegressionsErgebnis Ablehnen(const std::string& text, const ParVektor& FitPar) {
    platform::MsgBox(text, platform::vbCritical, "Ausführung nicht möglich");
    return {true, FitPar, 0};
}

}  // namespace

RegressionsErgebnis LineareRegression(const FitZustand& f, int NPar, const ParVektor& FitPar) {
    NPar = std::clamp(NPar, 1, MaxPar);
    const bool kombi = f.FitModell == 1;
    const auto& aus = f.ParFixiert;

    std::vector<std::pair<double, double>> punkte;
    for (int i = 1; i <= LetzterFitPunkt(f); ++i) {
        const XYPunkt& p = f.FitPunkte[static_cast<size_t>(i)];
        if (!PunktAktiv(p)) continue;
        if (kombi && p.x <= 0 && (!aus[5] || !aus[6] || !aus[7]))
            return Ablehnen("Für dieses Fitting-Modell müssen alle aktiven x-Werte größer Null sein.", FitPar);
        punkte.emplace_back(p.x, p.y);
    }

    // A full run of powers 1, x, ..., x^(d-1) is fitted in powers of
    // t = (x - c) / s, centred on the points: over a narrow x range the powers
    // of x are all but parallel, and their least-squares coefficients cancel
    // beyond what 64 bits hold. The other terms keep their own columns.
    const int d = punkte.empty() ? 0 : Potenzen(kombi, aus, NPar);
    double c = 0, sx = 1;
    if (d >= 2) {
        const auto [lo, hi] = std::minmax_element(punkte.begin(), punkte.end());
        c = (lo->first + hi->first) / 2;
        sx = hi->first > lo->first ? (hi->first - lo->first) / 2 : 1;
    }
    // The columns of the terms switched on; the others stay 0.
    std::vector<std::vector<double>> spalten;
    std::vector<int> par;
    for (int k = 1; k <= NPar; ++k) {
        if (aus[static_cast<size_t>(k)]) continue;
        par.push_back(k);
        spalten.emplace_back();
    }
    std::vector<double> y;
    for (const auto& [x, yp] : punkte) {
        Basis t = Terme(kombi, aus, x);
        const double u = (x - c) / sx;
        for (int k = 1; k <= d; ++k) t[static_cast<size_t>(k)] = k == 1 ? 1 : u * t[static_cast<size_t>(k) - 1];
        for (size_t j = 0; j < par.size(); ++j) spalten[j].push_back(t[static_cast<size_t>(par[j])]);
        y.push_back(yp);
    }
    const Ausgleich a = KleinsteQuadrate(std::move(spalten), std::move(y));

    const char* ueberlauf = "Das lineare Gleichungssystem läuft über:\nDie x- und y-Werte sind für dieses Modell zu groß.";
    ParVektor p = FitPar;
    for (int k = 1; k <= NPar; ++k) p[k] = 0;
    for (size_t j = 0; j < par.size(); ++j) p[static_cast<size_t>(par[j])] = a.x[j];
    if (d >= 2) {
        // sum b(k) ((x - c)/s)^k back into powers of x, from the highest power down:
        // q <- q (x - c)/s + b(k), q held by its coefficients of x^0 .. x^(d-1).
        ParVektor q{};
        for (int k = d; k >= 1; --k) {
            ParVektor n{};
            for (int m = 0; m < d; ++m) {
                const double qm = q[static_cast<size_t>(m) + 1];
                if (m + 1 < d) n[static_cast<size_t>(m) + 2] += qm / sx;
                n[static_cast<size_t>(m) + 1] -= qm * c / sx;
            }
            n[1] += p[static_cast<size_t>(k)];
            q = n;
        }
        for (int k = 1; k <= d; ++k) p[static_cast<size_t>(k)] = q[static_cast<size_t>(k)];
    }
    double FQS = 0;
    for (const auto& [x, y] : punkte) {
        const Basis t = Terme(kombi, aus, x);
        double yCalc = 0;
        for (int k = 1; k <= NPar; ++k) yCalc += p[k] * t[k];
        FQS += (y - yCalc) * (y - yCalc);
    }
    bool endlich = std::isfinite(FQS);
    for (int k = 1; k <= NPar; ++k) endlich = endlich && std::isfinite(p[k]);
    if (!endlich) return Ablehnen(ueberlauf, FitPar);

    if (static_cast<int>(punkte.size()) - NPar <= 0) FQS = 0;
    return {false, p, FQS};
}

}  // namespace qirv
