#pragma once
// The picture of the 3D chart as a list of polygons, lines and texts in chart
// pixels, in the order they are painted: background and frames, the grid
// lines and edges of the walls behind the cube, the surface cell by cell from
// the farthest to the nearest (each cell's fill, then its mesh lines and
// contour lines, so that nearer cells cover them), the ceiling projection over
// it (its zones let the surface show through), the axes' numbers and titles,
// labels on a ground of their own, header and footer. Built from the chart;
// the widget only paints it.
//
// The look: a lit cell takes its colour times the light of a key light from
// the upper left, a weaker one from the viewer and some ambient light, and the
// key light's highlight turns it towards white; mesh lines are thin, in their
// cell's colour half way to black; contour lines (and those on the ceiling)
// are white with a dark border, wider than the mesh.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "diagram3d/chart3d.h"

namespace qirv::chart3d {

enum class Teil : uint8_t {
    Hintergrund,
    Rahmen,  // of the chart or the chart area
    Kante,   // edges of the walls behind
    Gitter,
    Decke,
    Flaeche,  // fill of a surface cell
    Netz,
    Kontur,
    Zahl,
    Titel,
    Beschriftung,
    Kopf,
    Fuss,
};

enum class Form : uint8_t { Polygon, Linie, Text };

struct Element {
    Teil Art = Teil::Hintergrund;
    chart3d::Form Form = Form::Linie;
    uint32_t Farbe = 0;
    uint8_t Deckung = 255;       // 255 opaque
    int Muster = GitterVoll;     // lines: 2 solid, 4 dotted
    float Breite = 1;            // lines: pixels
    uint32_t Randfarbe = 0;      // lines: a border on both sides, drawn first
    float Randbreite = 0;        // lines: the whole width with the border, 0 none
    bool Beschnitten = false;    // clipped to the chart area
    int Erster = 0, Anzahl = 0;  // polygon or line: its points; text: its index in Texte
    int Zelle = -1;              // surface parts: the grid cell
};

struct Szenentext {
    std::vector<std::string> Zeilen;  // centred in the box
    platform::FontSpec Schrift;
    Rechteck Box;
    double Polster = 0;
    uint32_t Farbe = 0;
    std::optional<uint32_t> Hintergrund;
    uint8_t HintergrundDeckung = 255;
    bool Gerahmt = false;
};

struct Szene {
    int Breite = 0, Hoehe = 0;
    Rechteck Ausschnitt;  // the chart area
    std::vector<Punkt> Punkte;
    std::vector<Element> Elemente;
    std::vector<Szenentext> Texte;
};

Szene BaueSzene(const Modell& chart);

// The numbers (Teil::Zahl) and titles (Teil::Titel) of the three axes where
// the projection `p` puts them: along the front edges of the floor and the
// left side edge, outside the cube.
struct Achsentext {
    Teil Art = Teil::Zahl;
    Szenentext Text;
};
std::vector<Achsentext> Achsentexte(const Chartstand& stand, const Projektion& p, const platform::Textmass& mass);

}  // namespace qirv::chart3d
