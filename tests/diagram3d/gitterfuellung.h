#pragma once
// Surfaces for the 3D chart's tests.
#include <cmath>
#include <functional>

#include "diagram3d/gitter.h"

namespace qirv::test {

// z = f(x, y) on n x m nodes over [x0, x1] x [y0, y1].
inline chart3d::Hoehengitter Flaeche(int n, int m, double x0, double x1, double y0, double y1,
                                     const std::function<double(double, double)>& f) {
    chart3d::Hoehengitter g(n, m, x0, y0, (x1 - x0) / (n - 1), (y1 - y0) / (m - 1));
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < m; ++j) g.Wert(i, j) = static_cast<float>(f(g.X(i), g.Y(j)));
    return g;
}

// The paraboloid z = x^2 + y^2 over [-2, 2] x [-2, 2].
inline chart3d::Hoehengitter Paraboloid(int n = 41) {
    return Flaeche(n, n, -2, 2, -2, 2, [](double x, double y) { return x * x + y * y; });
}

}  // namespace qirv::test
