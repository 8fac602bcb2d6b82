#pragma once
// Filling a chart in tests: the points of a series, a text shown at a data point.
#include <string>
#include <utility>
#include <vector>

#include "diagram2d/chart2d.h"

namespace qirv::test {

inline void Fuelle(chart2d::Modell& m, int gruppe, int k, const std::vector<std::pair<double, double>>& punkte) {
    auto& r = m.Reihe(gruppe, k);
    r.SetzePunktzahl(static_cast<int>(punkte.size()));
    for (size_t i = 0; i < punkte.size(); ++i) {
        r.SetzeX(static_cast<int>(i + 1), punkte[i].first);
        r.SetzeY(static_cast<int>(i + 1), punkte[i].second);
    }
}

inline chart2d::Beschriftung& TextBei(chart2d::Modell& m, int k, const std::string& text, double x, double y) {
    auto& b = m.Beschriftung(k);
    b.Text = text;
    b.Sichtbar = true;
    b.AnKoordinate = true;
    b.X = x;
    b.Y = y;
    return b;
}

}  // namespace qirv::test
