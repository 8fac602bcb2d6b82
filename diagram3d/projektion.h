#pragma once
// How the 3D chart maps data onto the screen. The plot cube spans the axis
// ranges and is drawn as a cube of edge 1 (in normalised coordinates u, v, w
// from -0.5 to 0.5) seen in parallel projection:
//   - the third angle turns the cube about its z axis,
//   - the first tilts the line of sight from the side view (0: z up, x to the
//     right, y into the picture) towards the top view (90: y up),
//   - the second turns the picture about the line of sight.
// The cube's bounding sphere fills 0.8 of the smaller side of the chart area
// (times the share `fuellung` the chart gives it and the view's scale),
// centred in it, moved by `versatz` and then by the view's shift in pixels.
#include <array>

#include "diagram3d/gitter.h"
#include "platform/chartgeometrie.h"

namespace qirv::chart3d {

using platform::Punkt;
using platform::Rechteck;

struct Blick {
    double Erster = 30;  // degrees
    double Zweiter = 0;
    double Dritter = 0;
    double Skalierung = 1;
    double VerschiebungX = 0, VerschiebungY = 0;  // pixels
    bool operator==(const Blick&) const = default;
};
// The range of Blick::Skalierung.
inline constexpr double kMinSkalierung = 1e-3, kMaxSkalierung = 1e3;

struct Vektor {
    double U = 0, V = 0, W = 0;
};

class Projektion {
public:
    Projektion() = default;
    Projektion(Spanne x, Spanne y, Spanne z, const Blick& blick, const Rechteck& flaeche, double fuellung = 1,
               Punkt versatz = {});

    // Normalised coordinates of a data point; with `halten` held inside the cube.
    Vektor Normiert(double x, double y, double z, bool halten = true) const;
    Punkt ZuPixel(const Vektor& n) const;
    Punkt ZuPixel(double x, double y, double z) const { return ZuPixel(Normiert(x, y, z)); }
    // Distance along the line of sight: larger is farther from the viewer.
    double Tiefe(const Vektor& n) const;
    // A normalised vector in the viewer's frame: U to the right, V up, W the depth.
    Vektor Gedreht(const Vektor& n) const;
    // A direction (not a point) as seen on the screen, in pixels per unit.
    Punkt Richtung(const Vektor& d) const;

    // The corner of the cube at the low (0) or high (1) end of each axis.
    static Vektor Ecke(int ix, int iy, int iz) { return {ix - 0.5, iy - 0.5, iz - 0.5}; }
    // The side (0 low, 1 high) of the face across axis 0 (x), 1 (y) or 2 (z)
    // that faces away from the viewer. When the face is seen edge on, the
    // floor (z) and the high x and y faces count as behind.
    int Hinten(int achse) const;

    // Pixels per unit of the normalised cube, and the centre of the chart area.
    double Massstab() const { return k_; }
    Punkt Mitte() const { return {cx_, cy_}; }
    const Spanne& Bereich(int achse) const { return achse == 0 ? x_ : achse == 1 ? y_ : z_; }

private:
    // Screen right and up, and depth, of a normalised vector.
    void Drehe(const Vektor& n, double& rechts, double& oben, double& tiefe) const;

    Spanne x_, y_, z_;
    double sa_ = 0, ca_ = 1, se_ = 0, ce_ = 1, sr_ = 0, cr_ = 1;
    double k_ = 1, cx_ = 0, cy_ = 0, vx_ = 0, vy_ = 0;
};

}  // namespace qirv::chart3d
