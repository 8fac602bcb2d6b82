#pragma once
// The numbering of a chart axis, shared by the 2D and the 3D chart: the range
// that can be drawn, the automatic 1-2-5 spacing, the values at which grid
// lines and numbers stand, and the number texts. Qt-free.
#include <string>
#include <vector>

namespace qirv::skala {

// A range that can be drawn: finite, Min < Max, and Min > 0 on a log axis.
struct Spanne {
    double Min = 0;
    double Max = 1;
    bool operator==(const Spanne&) const = default;
};

// The range drawn for the bounds an axis holds. Bounds that are not finite give
// 0..1 (log: 1..10); reversed bounds are put in order; equal bounds are widened.
// On a log axis a minimum <= 0 becomes a thousandth of the maximum, and with a
// maximum <= 0 as well the axis shows 1..10.
Spanne WirksameSpanne(double min, double max, bool log);

// The automatic spacing for a range width w > 0: 1, 2 or 5 times a power of 10,
// the smallest that gives at most 10 intervals (so more than 4).
double AutoAbstand(double w);

// The next coarser spacing of the 1-2-5 steps: the smallest 1, 2 or 5 times a
// power of 10 above `abstand` (2.5 gives 5, 5 gives 10).
double GroebererAbstand(double abstand);

// The values at which lines stand for a spacing: the multiples of it inside the
// range on a linear axis; on a log axis the powers of ten at every `abstand`
// decades, and within less than about two decades the values 1, 2 and 5 (or 1
// to 9) times a power of ten.
std::vector<double> Teilung(Spanne s, bool log, double abstand);

// Number text of an axis value: rounded to the decimals the spacing needs, so
// 3 x 0.1 reads "0.3", without trailing zeros; very large or small values in
// exponent form ("1E+08").
// On a log axis each value gets the decimals it needs itself.
std::string ZahlText(double wert, bool log, double abstand);

}  // namespace qirv::skala
