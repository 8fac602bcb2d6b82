#pragma once
// The rules of the 3D diagram window frmGraph3D that need no window: its
// caption and header, what its load and InitGraph3D set on the chart, the
// captions of the coordinate panel, where chart, panels and scroll bars go
// when the window is resized, and its counters. The window (diagram3d/ui)
// applies them to its controls.
#include <array>
#include <cstdint>
#include <string>

#include "curves/zentrale3d.h"
#include "diagram3d/chart3d.h"

namespace qirv {

// Grid intervals and z cuts the window starts with.
inline constexpr int GitterNXStart = 65;
inline constexpr int GitterNYStart = 50;
inline constexpr int SchnitteStart = 25;
// The start view: the first angle stays as the chart has it.
inline constexpr int StartDrehung2Wert = 0;
inline constexpr int StartDrehung3Wert = -35;
// Colours (0x00BBGGRR): the surface blue in front and light grey behind, the
// grid lines dark grey.
inline constexpr uint32_t FlaecheVorn = 0xFF0000;
inline constexpr uint32_t FlaecheHinten = 0xC0C0C0;
inline constexpr uint32_t Gitterfarbe3D = 0x808080;

// " 3D-Diagramm, " and the substance's name without surrounding blanks.
std::string Graph3DFenstertitel(const std::string& stoffName);
// The header: the surface's title, " für " and the substance's name.
std::string Graph3DKopftext(const std::string& titel3D, const std::string& stoffName);
// Size of header and footer: 11 on a screen at least 800 pixels wide, else 10.
int Graph3DKopfgroesse(int bildschirmBreitePixel);

// The captions of the coordinate panel's labels L4 to L9 (y min, y max,
// x min, x max, z min, z max) for surface type `typ`.
std::array<std::string, 6> Koordinatenetiketten(int typ);

// What the window's load sets on its chart (`kopfgroesse` from
// Graph3DKopfgroesse): frames, header and footer, chart area, lettering
// fonts, view, surface, contours, colours and the two labels (the first is the
// marker of the critical point; both hidden until used). The chart area
// leaves 25 pixels at the top to the header and `linkerRand` pixels at the
// left to the scroll bar over the chart's left edge. The chart's size must be
// set before: the footer stands 30 pixels above the chart area's bottom.
void RichteChart3DEin(chart3d::Modell& chart, const std::string& kopftext, int kopfgroesse, int linkerRand = 0);

// Axes of the chart from the 3D request: limits from `bereich`, grid lines on
// both planes of each axis, titles, grid colour. The z limits of the caloric
// surfaces (types 4 to 10) that are their no-limit markers leave z automatic:
// the data range without the holes.
void InitGraph3D(chart3d::Modell& chart, const Bereich3DDaten& bereich, int typ);

// ---- layout ------------------------------------------------------------------
// Twips inside the window's client area below its menu bar. The strip with the
// mouse-mode buttons is 355 twips high; the chart fills the rest.
inline constexpr int ChartOben3D = 355;

struct Rechteck3D {
    int Links = 0, Oben = 0, Breite = 0, Hoehe = 0;
    bool operator==(const Rechteck3D&) const = default;
};

struct Anordnung3D {
    Rechteck3D Chart;
    bool BreiteNull = false, HoeheNull = false;  // the window is too narrow, too low for a chart
};
// The chart in a window of outer size `fensterBreite` x `fensterHoehe` whose
// client area below the menu bar is `innenBreite` x `innenHoehe`: a window
// at most 350 twips wide or 680 high gets a chart of width or height 0.
Anordnung3D ChartAnordnung(int fensterBreite, int fensterHoehe, int innenBreite, int innenHoehe);
// The chart area (chart pixels) filling a chart of that size from its left
// and top edge, which stay.
chart3d::Flaechenlage ChartflaecheFuer(const chart3d::Flaechenlage& bisher, int breitePixel, int hoehePixel);
// A panel of that size at the chart's bottom-right corner, or at its top-right
// corner; one larger than the chart keeps to its left and top edge.
Rechteck3D UntenRechts(const Rechteck3D& chart, int panelBreite, int panelHoehe);
Rechteck3D ObenRechts(const Rechteck3D& chart, int panelBreite, int panelHoehe);

// The view's scroll bars along the chart's top (HScroll) and left edge
// (VScroll), `dicke` their thickness.
struct Bildlaufleisten3D {
    Rechteck3D H, V;
};
Bildlaufleisten3D BildlaufleistenAn(const Rechteck3D& chart, int dickeH, int dickeV);
// The range of a view scroll bar over the chart area's pixels from `anfang`
// over `laenge`, and its start value (max - min) / 2, halves to even.
struct Bildlaufwerte {
    int Min = 0, Max = 0, Wert = 0;
    int Klein = 5, Gross = 30;
    bool operator==(const Bildlaufwerte&) const = default;
};
Bildlaufwerte BildlaufUeber(int anfang, int laenge);
// The value a view scroll bar is centred at: (max - min) / 2, halves to even,
// held to its range.
int BildlaufMitte(int min, int max);

// ---- counters ----------------------------------------------------------------
// An up-down counter's range; its count lives in the caption of its label.
struct Zaehlerbereich {
    int Unten = 0, Oben = 0;
};
inline constexpr Zaehlerbereich LinienZaehler{5, 80};   // x and y lines of the grid
inline constexpr Zaehlerbereich SchnittZaehler{1, 80};  // z cuts
// The count a label shows, rounded to a whole number.
int ZahlImEtikett(const std::string& caption);
// N z cuts are N + 1 contour levels.
int KonturstufenFuer(int schnitte);
// The mesh filter of a half-line box: 2 draws every second line, 0 every line.
int MaschenfilterFuer(bool halbe);

}  // namespace qirv
