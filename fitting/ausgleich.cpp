#include "fitting/ausgleich.h"

#include <algorithm>
#include <cmath>

namespace qirv {
namespace {

constexpr double Abhaengigkeit = 1e-14;

// The reflections run in the widest floating type: the solution of a nearly
// dependent set of columns (a narrow x range) keeps three more digits.
using QRZahl = long double;
using QRVektor = std::vector<QRZahl>;

// Euclidean length of v[von..], safe from overflow and underflow of the squares.
QRZahl Laenge(const QRVektor& v, size_t von = 0) {
    QRZahl gross = 0;
    for (size_t i = von; i < v.size(); ++i) gross = std::max(gross, std::fabs(v[i]));
    if (gross == 0 || !std::isfinite(gross)) return gross;
    QRZahl s = 0;
    for (size_t i = von; i < v.size(); ++i) {
        const QRZahl t = v[i] / gross;
        s += t * t;
    }
    return gross * std::sqrt(s);
}

}  // namespace

bool Ausgleich::Abhaengige() const { return std::find(Abhaengig.begin(), Abhaengig.end(), true) != Abhaengig.end(); }

Ausgleich KleinsteQuadrate(std::vector<std::vector<double>> spalten, std::vector<double> rechts, bool mitInversDiag) {
    std::vector<QRVektor> A;
    for (const auto& s : spalten) A.emplace_back(s.begin(), s.end());
    QRVektor b(rechts.begin(), rechts.end());
    const size_t n = A.size(), m = b.size();
    Ausgleich e;
    e.x.assign(n, 0);
    e.Abhaengig.assign(n, false);
    QRVektor skala(n, 0);
    std::vector<size_t> zeile(n, 0);  // the pivot row of an independent column
    size_t k = 0;                     // independent columns so far
    for (size_t j = 0; j < n; ++j) {
        skala[j] = Laenge(A[j]);
        if (!(skala[j] > 0) || !std::isfinite(skala[j])) {
            e.Abhaengig[j] = true;
            continue;
        }
        for (QRZahl& a : A[j]) a /= skala[j];
    }
    for (size_t j = 0; j < n; ++j) {
        if (e.Abhaengig[j]) continue;
        QRVektor& a = A[j];
        const QRZahl sigma = k < m ? Laenge(a, k) : 0;
        if (!(sigma > Abhaengigkeit)) {
            e.Abhaengig[j] = true;
            continue;
        }
        // Reflection of a[k..] onto alpha e_k; v = a[k..] - alpha e_k, v'v = 2 sigma (sigma + |a_k|).
        const QRZahl alpha = a[k] > 0 ? -sigma : sigma;
        QRVektor v(a.begin() + static_cast<long>(k), a.end());
        v[0] -= alpha;
        const QRZahl vv = 2 * sigma * (sigma + std::fabs(a[k]));
        auto spiegle = [&](QRVektor& c) {
            QRZahl s = 0;
            for (size_t i = 0; i < v.size(); ++i) s += v[i] * c[k + i];
            const QRZahl t = 2 * s / vv;
            for (size_t i = 0; i < v.size(); ++i) c[k + i] -= t * v[i];
        };
        for (size_t c = j + 1; c < n; ++c)
            if (!e.Abhaengig[c]) spiegle(A[c]);
        spiegle(b);
        a[k] = alpha;
        zeile[j] = k++;
    }
    QRZahl erklaert = 0;
    for (size_t i = 0; i < k; ++i) erklaert += b[i] * b[i];
    e.Erklaert = static_cast<double>(erklaert);

    // R x = Q'b over the independent columns, from the last one back.
    std::vector<size_t> frei;
    for (size_t j = 0; j < n; ++j)
        if (!e.Abhaengig[j]) frei.push_back(j);
    QRVektor z(n, 0);
    for (size_t u = frei.size(); u-- > 0;) {
        const size_t j = frei[u], r = zeile[j];
        QRZahl s = b[r];
        for (size_t w = u + 1; w < frei.size(); ++w) s -= A[frei[w]][r] * z[frei[w]];
        z[j] = s / A[j][r];
        e.x[j] = static_cast<double>(z[j] / skala[j]);
    }
    if (mitInversDiag) {
        // (A'A)^-1 = S^-1 R^-1 R^-T S^-1: row sums of the squares of R^-1.
        const size_t p = frei.size();
        std::vector<QRVektor> Ri(p, QRVektor(p, 0));
        for (size_t c = 0; c < p; ++c) {
            Ri[c][c] = 1 / A[frei[c]][zeile[frei[c]]];
            for (size_t u = c; u-- > 0;) {
                QRZahl s = 0;
                for (size_t w = u + 1; w <= c; ++w) s += A[frei[w]][zeile[frei[u]]] * Ri[w][c];
                Ri[u][c] = -s / A[frei[u]][zeile[frei[u]]];
            }
        }
        e.InversDiag.assign(n, 0);
        QRZahl summe = 0;
        for (size_t u = 0; u < p; ++u) {
            QRZahl s = 0;
            for (size_t c = u; c < p; ++c) s += Ri[u][c] * Ri[u][c];
            summe += s;
            e.InversDiag[frei[u]] = static_cast<double>(s / (skala[frei[u]] * skala[frei[u]]));
        }
        // |R|F = sqrt(p) for columns of length 1.
        e.Kondition = static_cast<double>(std::sqrt(static_cast<QRZahl>(p) * summe));
    }
    return e;
}

}  // namespace qirv
