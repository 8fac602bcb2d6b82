/*
 * Translates the choices of the chart's design controls into model settings. Changes that take
 * several steps are bracketed by SetzeStapel(true) and SetzeStapel(false), so no path may return
 * between the two.
 */
#include "diagram3d/gestaltung3d.h"

#include <cmath>

namespace qirv {

int FlaechenRahmenArt(bool haken) { return haken ? chart3d::RahmenFlaeche : chart3d::OhneRahmen; }

// Any index other than 0, including a negative one, gives solid lines.
int GittermusterFuer(int index) { return index == 0 ? chart3d::GitterPunktiert : chart3d::GitterVoll; }

void SetzeGitterfarbe(chart3d::Modell& m, uint32_t farbe) {
    m.SetzeStapel(true);
    for (const char* name : {"X", "Y", "Z"}) m.Achse(name).Gitterfarbe = farbe;
    m.SetzeStapel(false);
}

void SetzeGittermuster(chart3d::Modell& m, int muster) {
    m.SetzeStapel(true);
    for (const char* name : {"X", "Y", "Z"}) m.Achse(name).Gittermuster = muster;
    m.SetzeStapel(false);
}

Kantenleiste LeisteFuer(Flaechenkante kante) {
    switch (kante) {
        case Flaechenkante::Oben:
        case Flaechenkante::Links:
            return {0, 200, 5};
        case Flaechenkante::Hoehe:
            return {300, 1000, 10};
        case Flaechenkante::Breite:
            return {500, 1200, 10};
    }
    return {};
}

void SetzeFlaechenkante(chart3d::Modell& m, Flaechenkante kante, int wert) {
    chart3d::Flaechenlage l = m.Lage();
    if (kante == Flaechenkante::Hoehe || kante == Flaechenkante::Breite) {
        (kante == Flaechenkante::Hoehe ? l.Hoehe : l.Breite) = wert;
        m.SetzeLage(l);
        return;
    }
    const bool oben = kante == Flaechenkante::Oben;
    m.SetzeStapel(true);
    const int alt = oben ? l.Oben : l.Links;
    (oben ? l.Oben : l.Links) = wert;
    m.SetzeLage(l);
    l = m.Lage();
    // Uses the edge the model reports back, not the requested one, so the opposite edge stays put
    // even if the model adjusted the value. Top 20, height 400 and a new top of 50 give a height
    // of 400 + 20 - 50 = 370; the bottom remains at 420.
    const int gesetzt = oben ? l.Oben : l.Links;
    (oben ? l.Hoehe : l.Breite) += alt - gesetzt;
    m.SetzeLage(l);
    m.SetzeStapel(false);
}

Panelort3D PanelNachAbwurf(const Panelort3D& bisher, bool aufChart, int x, int y, float ziehX, float ziehY) {
    if (!aufChart) return bisher;
    // Subtracting the grab point keeps the panel under the pointer. Halves go to the even number:
    // 100 - 30.5 gives 70.
    return {static_cast<int>(std::nearbyint(x - ziehX)), static_cast<int>(std::nearbyint(y - ziehY + AbwurfVersatz))};
}

}  // namespace qirv
