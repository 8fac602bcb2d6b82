#pragma once
// One axis of the 2D chart as numbers: the spacing in effect and the mapping
// between axis values and pixels; range, 1-2-5 spacing, line values and number
// texts are the shared ones of core/achsenteilung.h. Qt-free.
#include <string>
#include <vector>

#include "core/achsenteilung.h"

namespace qirv::chart2d {

using skala::AutoAbstand;
using skala::GroebererAbstand;
using skala::Spanne;
using skala::Teilung;
using skala::WirksameSpanne;
using skala::ZahlText;

// The value that marks a point as not drawn (a hole in a curve).
inline constexpr double kLoch = 1e308;

// Whether a value can be drawn on an axis: finite, not the hole value, and > 0
// on a log axis.
bool Zeichenbar(double v, bool log);

// A spacing as the chart uses it: `wert` when it is set by hand and usable,
// otherwise the automatic one. Not usable: <= 0, not finite, or more than 1000
// lines over the range. On a log axis the spacing counts decades (rounded; below
// one decade it is not usable).
double WirksamerAbstand(Spanne s, bool log, double wert, bool automatisch);
// Whether a spacing set by hand is usable in the sense above.
bool AbstandVerwendbar(Spanne s, bool log, double wert);

// Axis value to pixel and back: the range's ends lie at p0 and p1 (for a y axis
// p0 is the bottom). Values far outside are held at 1e9 pixels from p0, so
// that later arithmetic stays finite.
double ZuPixel(double v, Spanne s, bool log, double p0, double p1);
double ZuWert(double p, Spanne s, bool log, double p0, double p1);

}  // namespace qirv::chart2d
