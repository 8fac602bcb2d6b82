#pragma once
// Where the parts of the 2D chart lie, in chart pixels, and how data map into
// the plot area: computed from the chart's state by Modell::Aufteilung, drawn
// by the widget, asked by the hit and region tests.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "diagram2d/achsenskala.h"
#include "platform/chartgeometrie.h"
#include "platform/services.h"
#include "platform/textmass.h"

namespace qirv::chart2d {

using platform::Punkt;
using platform::Rechteck;
using platform::Pixelgroesse;
using platform::Schaetzmass;
using platform::Textmass;
using platform::ZeilenBreite;
using platform::Zeilen;

inline constexpr double kTicklaenge = 5;

// The part of the segment (x0, y0)-(x1, y1) inside the rectangle as the
// parameters t0 <= t1 of its ends (0 the first point, 1 the second); false
// when nothing of it lies inside.
bool StreckenAnteil(double x0, double y0, double x1, double y1, const Rechteck& r, double& t0, double& t1);

// Data to pixels in the plot area by the "X" and "Y" axes.
struct Abbildung {
    Rechteck Flaeche;
    Spanne X, Y;
    bool LogX = false, LogY = false;

    bool Zeichenbar(double x, double y) const;
    Punkt ZuPixel(double x, double y) const;  // only for drawable points
    Punkt ZuDaten(double px, double py) const;
};

// A grid line, tick or number of an axis: its value, its pixel along the axis,
// and for numbers the text and its box.
struct Marke {
    double Wert = 0;
    double Pixel = 0;
    std::string Text;
    Rechteck Box;
};

struct Achsenbild {
    bool Sichtbar = false;
    bool Horizontal = true;  // "X"
    Spanne Skala;
    bool Log = false;
    double Linie = 0;       // pixel across the axis where its line stands
    double Abstand[3] = {}; // spacing in effect: grid, ticks, numbers
    std::vector<Marke> Gitter, Ticks, Zahlen;
    bool ZahlenSenkrecht = false;
    std::optional<Rechteck> Titel;
    bool TitelSenkrecht = false;
};

struct Legendenzeile {
    int Gruppe = 1;
    int Reihe = 1;
    std::vector<std::string> Zeilen;
    Rechteck Muster;  // where the line and symbol sample stand
    Rechteck Text;
};

struct Textbox {
    int Nummer = 0;
    Rechteck Box;
    std::vector<std::string> Zeilen;
};

struct Aufteilung {
    int Breite = 0, Hoehe = 0;
    Rechteck Diagrammflaeche;
    Rechteck Zeichenflaeche;
    Abbildung Abb;
    Achsenbild X, Y, Y2;
    std::optional<Rechteck> Kopf, Fuss, Legende;
    std::vector<std::string> KopfZeilen, FussZeilen;
    std::vector<Legendenzeile> Legendenzeilen;
    std::vector<Textbox> Beschriftungen;  // the labels that are drawn
    double Raender[4] = {};               // plot-area margins in effect (left, top, right, bottom)
};

}  // namespace qirv::chart2d
