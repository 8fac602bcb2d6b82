#include "fitting/regression.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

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

    // Augmented normal system, right-hand side in column NPar + 1.
    std::array<std::array<double, MaxPar + 2>, MaxPar + 1> M{};
    const int rs = NPar + 1;
    for (const auto& [x, y] : punkte) {
        const Basis t = Terme(kombi, aus, x);
        for (int i = 1; i <= NPar; ++i) {
            for (int j = 1; j <= i; ++j) {
                M[j][i] += t[j] * t[i];
                M[i][j] = M[j][i];
            }
            M[i][rs] += y * t[i];
        }
    }

    const char* ueberlauf = "Das lineare Gleichungssystem läuft über:\nDie x- und y-Werte sind für dieses Modell zu groß.";
    for (int i = 1; i <= NPar; ++i)
        for (int k = 1; k <= rs; ++k)
            if (!std::isfinite(M[i][k])) return Ablehnen(ueberlauf, FitPar);

    // Gauss-Jordan; a column without a pivot gives the parameter 0.
    for (int i = 1; i <= NPar; ++i) {
        int j = i;
        while (j <= NPar && M[j][i] == 0) ++j;
        if (j <= NPar && j != i) std::swap(M[i], M[j]);
        const double fak = j <= NPar ? 1 / M[i][i] : 0;
        for (int k = 1; k <= rs; ++k) M[i][k] *= fak;
        for (int m = 1; m <= NPar; ++m) {
            if (m == i) continue;
            const double c = M[m][i];
            for (int k = 1; k <= rs; ++k) M[m][k] -= c * M[i][k];
        }
    }

    ParVektor p = FitPar;
    for (int k = 1; k <= NPar; ++k) p[k] = M[k][rs];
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
