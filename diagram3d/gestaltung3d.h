#pragma once
// The pages "Rahmen", "Gitter" and "Diagr.-fläche" of the 3D window's design
// panel, and where a dragged panel lands: the rules the window applies to its
// chart and controls.
#include <cstdint>
#include <optional>

#include "diagram3d/chart3d.h"

namespace qirv {

// "Außenrahmen" and "Diagrammrahmen": the border type of the chart, of the chart area.
int FlaechenRahmenArt(bool haken);

// The grid pattern of opt2Gitter(index): 0 "punktiert" 4, 1 "volle Linie" 2.
int GittermusterFuer(int index);
// Colour and pattern of the grid lines of axis "X", then "Y", then "Z", in one repaint.
void SetzeGitterfarbe(chart3d::Modell& chart, uint32_t farbe);
void SetzeGittermuster(chart3d::Modell& chart, int muster);

// The four bars of "Diagr.-fläche" and the edge each moves.
enum class Flaechenkante { Oben, Hoehe, Links, Breite };
struct Kantenleiste {
    int Min = 0, Max = 0, Schritt = 1;
    bool operator==(const Kantenleiste&) const = default;
};
Kantenleiste LeisteFuer(Flaechenkante kante);
// The bar's value into the chart area: top and left move their edge and keep
// the opposite one where the chart puts the moved edge (a held edge is read
// back), in one repaint; height and width are set as they are.
void SetzeFlaechenkante(chart3d::Modell& chart, Flaechenkante kante, int wert);

// A panel dragged from its grab point (twips from its top-left corner) and
// dropped at a point of the chart (twips from the chart's top-left corner):
// its new place. Dropped elsewhere (`aufChart` false) it stays.
struct Panelort3D {
    int Links = 0, Oben = 0;
    bool operator==(const Panelort3D&) const = default;
};
inline constexpr int AbwurfVersatz = 250;  // twips added to the top
Panelort3D PanelNachAbwurf(const Panelort3D& bisher, bool aufChart, int x, int y, float ziehX, float ziehY);

}  // namespace qirv
