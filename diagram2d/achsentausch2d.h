#pragma once
// The axis swap "x <=> y" of the 2D diagram window: the chart turned over its
// diagonal (points, ranges, titles, log settings, marking texts), the request
// and the curve engine untouched. While swapped, drawing, zoom, range entry and
// the insert menu are off, since new content would come unswapped.
#include "diagram2d/seite2d.h"
#include "platform/mainwindow.h"

namespace qirv {

inline constexpr uint32_t TauschFarbe = platform::RGB(255, 180, 180);
inline constexpr uint32_t ZoomFarbe = platform::RGB(255, 255, 192);

// cmdChangeXY_Click: toggles Diagramm.AchsenVertauscht and swaps.
void cmdChangeXY_Click(Diagramm2DSeite& s);
// Swapped axes are swapped back. Whatever brings new content into the chart
// runs it first: a design file, and the curves and points that the curve
// parameter box, the X-Y editor or a process line hand over by pressing the
// window's buttons (they would come unswapped into the turned chart).
void AchsenZuruecktauschen(Diagramm2DSeite& s);

// The three placement codes of a marking text after a swap: the first 1 <-> 2,
// the second 1, the third 2 <-> 32 and 1 <-> 16; other values stay.
struct Platzierung2D {
    int Erste, Zweite, Dritte;
    bool operator==(const Platzierung2D&) const = default;
};
Platzierung2D GetauschtePlatzierung(Platzierung2D p);

}  // namespace qirv
