#pragma once
// The mouse over the chart of the 2D diagram window: the read-out row shows
// the curve point or measured point under the pointer (with the curve's extra
// values), or what a right click would do there; a right click opens the
// design dialog's page for what lies under it, a left click offers to delete
// the curve point or measured point under it. Positions in chart pixels.
#include <cstdint>
#include <string>

#include "diagram2d/seite2d.h"
#include "platform/mainwindow.h"

namespace qirv {

// A point counts as under the pointer within this many pixels.
inline constexpr double Fangradius2D = 4;

inline constexpr uint32_t AblesungGelb = platform::RGB(255, 255, 192);
inline constexpr uint32_t AblesungCyan = platform::RGB(192, 255, 255);
inline constexpr uint32_t AblesungOrange = platform::RGB(255, 224, 192);

// A coordinate as the read-out shows it: 32-bit, general format, always ".".
std::string AblesungsZahl(double v);
// The caption before extra value j (0, 1) of the kind `art` (-1 T, -2 p,
// -3 v, -4 eta(V)); empty for other kinds.
std::string ZusatzwertText(int art, int j);

// Chart2D1_MouseMove.
void Chart2D1_MouseMove(Diagramm2DSeite& s, int px, int py);
// Chart2D1_MouseDown: `knoepfe` 1 left, 2 right. A left click does nothing
// while the chart is in zoom mode.
void Chart2D1_MouseDown(Diagramm2DSeite& s, int knoepfe, int px, int py);

}  // namespace qirv
