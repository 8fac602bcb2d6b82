/*
 * Maps data to pixels and depths in two stages: Normiert scales values to the cube, then Drehe
 * turns them with the sines and cosines the constructor has stored. Points, depths and directions
 * all pass through Drehe, so they agree on one view.
 */
#include "diagram3d/projektion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qirv::chart3d {
namespace {

constexpr double kGrad = std::numbers::pi / 180;

// Half the space diagonal of the unit cube: its bounding sphere's radius.
const double kRadius = std::sqrt(3.0) / 2;

// Maps Min to -0.5 and Max to 0.5: 12 in 10 to 20 gives -0.3. The two limits must differ.
double Anteil(double v, const Spanne& s, bool halten) {
    const double f = (v - s.Min) / (s.Max - s.Min) - 0.5;
    if (!halten) return f;
    return std::clamp(f, -0.5, 0.5);
}

// sin and cos of an angle in degrees, exact at multiples of 90.
void SinCos(double grad, double& s, double& c) {
    // Folds the angle into -180 to 180, so 270 becomes -90 and meets an exact branch; std::cos of
    // a rounded pi/2 is not quite 0.
    const double r = std::remainder(grad, 360.0);
    if (r == 0)
        s = 0, c = 1;
    else if (r == 90)
        s = 1, c = 0;
    else if (r == -90)
        s = -1, c = 0;
    else if (r == 180 || r == -180)
        s = 0, c = -1;
    else
        s = std::sin(r * kGrad), c = std::cos(r * kGrad);
}

}  // namespace

Projektion::Projektion(Spanne x, Spanne y, Spanne z, const Blick& b, const Rechteck& f, double fuellung,
                       Punkt versatz)
    : x_(x), y_(y), z_(z) {
    SinCos(b.Dritter, sa_, ca_);
    SinCos(b.Erster, se_, ce_);
    SinCos(b.Zweiter, sr_, cr_);
    // An area of 500 x 400 with scale and share 1 gives the sphere a radius of 160 pixels, so k_
    // is about 184.8.
    k_ = b.Skalierung * fuellung * 0.4 * std::min(f.Breite, f.Hoehe) / kRadius;
    cx_ = f.Links + f.Breite / 2 + versatz.X;
    cy_ = f.Oben + f.Hoehe / 2 + versatz.Y;
    // Kept apart from cx_ and cy_, because Mitte() returns the centre without the view's shift.
    vx_ = b.VerschiebungX;
    vy_ = b.VerschiebungY;
}

Vektor Projektion::Normiert(double x, double y, double z, bool halten) const {
    return {Anteil(x, x_, halten), Anteil(y, y_, halten), Anteil(z, z_, halten)};
}

void Projektion::Drehe(const Vektor& n, double& rechts, double& oben, double& tiefe) const {
    // About z by the third angle.
    const double u = n.U * ca_ - n.V * sa_;
    const double v = n.U * sa_ + n.V * ca_;
    // Tilt by the first: up and depth.
    const double hoch = n.W * ce_ + v * se_;
    // At 0 degrees the depth is v alone; at 90 it is -W, so the cube's top is nearest.
    tiefe = v * ce_ - n.W * se_;
    // About the line of sight by the second.
    rechts = u * cr_ - hoch * sr_;
    oben = u * sr_ + hoch * cr_;
}

Punkt Projektion::ZuPixel(const Vektor& n) const {
    double r, o, t;
    Drehe(n, r, o, t);
    // Screen y grows downwards, hence the minus for up.
    return {cx_ + k_ * r + vx_, cy_ - k_ * o + vy_};
}

double Projektion::Tiefe(const Vektor& n) const {
    double r, o, t;
    Drehe(n, r, o, t);
    return t;
}

Vektor Projektion::Gedreht(const Vektor& n) const {
    Vektor g;
    Drehe(n, g.U, g.V, g.W);
    return g;
}

Punkt Projektion::Richtung(const Vektor& d) const {
    double r, o, t;
    Drehe(d, r, o, t);
    return {k_ * r, -k_ * o};
}

int Projektion::Hinten(int achse) const {
    Vektor n;
    (achse == 0 ? n.U : achse == 1 ? n.V : n.W) = 1;
    // The cube is centred on 0, so the sign of this depth tells which end is farther.
    const double t = Tiefe(n);
    // The tolerance keeps rounding noise from flipping the side of a face seen edge on.
    if (std::fabs(t) <= 1e-12) return achse == 2 ? 0 : 1;
    return t > 0 ? 1 : 0;
}

}  // namespace qirv::chart3d
