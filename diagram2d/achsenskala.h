#pragma once
// One axis of the 2D chart as numbers: the range actually drawn, the automatic
// 1-2-5 spacing, the values of grid lines, ticks and numbers, their texts, and
// the mapping between axis values and pixels. Qt-free.
#include <string>
#include <vector>

namespace qirv::chart2d {

// The value that marks a point as not drawn (a hole in a curve).
inline constexpr double kLoch = 1e308;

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

// Whether a value can be drawn on an axis: finite, not the hole value, and > 0
// on a log axis.
bool Zeichenbar(double v, bool log);

// The automatic spacing for a range width w > 0: 1, 2 or 5 times a power of 10,
// the smallest that gives at most 10 intervals (so more than 4).
double AutoAbstand(double w);

// A spacing as the chart uses it: `wert` when it is set by hand and usable,
// otherwise the automatic one. Not usable: <= 0, not finite, or more than 1000
// lines over the range. On a log axis the spacing counts decades (rounded; below
// one decade it is not usable).
double WirksamerAbstand(Spanne s, bool log, double wert, bool automatisch);

// The values at which lines stand for a spacing (from WirksamerAbstand): the
// multiples of it inside the range on a linear axis; on a log axis the powers
// of ten at every `abstand` decades, and within less than about two decades
// the values 1, 2 and 5 (or 1 to 9) times a power of ten.
std::vector<double> Teilung(Spanne s, bool log, double abstand);

// Number text of an axis value: rounded to the decimals the spacing needs, so
// 3 x 0.1 reads "0.3", without trailing zeros; very large or small values in
// exponent form ("1E+08").
// On a log axis each value gets the decimals it needs itself.
std::string ZahlText(double wert, bool log, double abstand);

// Axis value to pixel and back: the range's ends lie at p0 and p1 (for a y axis
// p0 is the bottom). Values far outside are held at 1e9 pixels from p0, so
// that later arithmetic stays finite.
double ZuPixel(double v, Spanne s, bool log, double p0, double p1);
double ZuWert(double p, Spanne s, bool log, double p0, double p1);

}  // namespace qirv::chart2d
