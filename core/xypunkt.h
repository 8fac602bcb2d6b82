#pragma once
// One point of a point list: curves, X-Y data, fit points and the points handed
// to the 2D diagram. Element 0 of such a list is a header that holds the count
// in x; the points follow from index 1. In fit and X-Y points z1 = -1 marks a
// point left out. In curve lists z1 and z2 of the points are extra state values
// in internal units, and the header's z1 and z2 say which (ZusatzArt).
#include <vector>

namespace qirv {

struct XYPunkt {
    float x = 0;
    float y = 0;
    float z1 = 0;
    float z2 = 0;

    bool operator==(const XYPunkt&) const = default;
};

// What the z1 and z2 values of a curve's points are (kept in its header).
enum ZusatzArt : int {
    ZusatzKeine = 0,
    ZusatzTemperatur = -1,  // K
    ZusatzDruck = -2,       // kPa
    ZusatzVolumen = -3,     // m^3/kmol
    ZusatzDampfanteil = -4, // eta(V)
};

using XYPunkte = std::vector<XYPunkt>;

}  // namespace qirv
