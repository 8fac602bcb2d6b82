#pragma once
// Points and rectangles in chart pixels, for the layouts of both charts.
namespace qirv::platform {

struct Punkt {
    double X = 0, Y = 0;
    bool operator==(const Punkt&) const = default;
};

struct Rechteck {
    double Links = 0, Oben = 0, Breite = 0, Hoehe = 0;
    double Rechts() const { return Links + Breite; }
    double Unten() const { return Oben + Hoehe; }
    bool Enthaelt(double x, double y) const { return x >= Links && x <= Rechts() && y >= Oben && y <= Unten(); }
    bool operator==(const Rechteck&) const = default;
};

}  // namespace qirv::platform
