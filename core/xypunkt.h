#pragma once
// One point of a point list: the fit points, the X-Y points and the curve
// points handed to the 2D diagram. Element 0 of such a list carries the number
// of points in x; the points follow from index 1.
namespace qirv {

struct XYPunkt {
    float x = 0;
    float y = 0;
    float z1 = 0;  // fit and X-Y points: -1 marks a point left out; curve points: extra value, -1 none
    float z2 = 0;  // curve points: extra value, -1 none
};

}  // namespace qirv
