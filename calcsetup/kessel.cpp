/*
 * Turns the stored results of the last vessel calculation into a drawing plan for a horizontal
 * cylinder seen end-on. PlaneKessel reads Eingabe, AktStoff and Modell, settles the pressure and
 * level texts first, then mirrors levels above 50 % to the upper half and lets BerechneFuellhoehe
 * find the chord.
 */
#include "calcsetup/kessel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "calcsetup/eingabe.h"
#include "core/numtext.h"
#include "core/state.h"
#include "session/zustandsdienste.h"
#include "platform/mainwindow.h"

namespace qirv {
namespace {

// Twice the area of the segment of height h.
double ZweiSegmente(double h, double R) {
    const double alpha = 2 * ArcCos(1 - h / R);
    return R * R * (alpha - std::sin(alpha));
}

int Runde(double x) { return static_cast<int>(std::nearbyint(x)); }

}  // namespace

double ArcCos(double x) { return std::acos(std::clamp(x, -1.0, 1.0)); }

std::optional<KesselSehne> BerechneFuellhoehe(double Fuellstand, double R, bool Oben, int W, int H) {
    if (!(R > 0) || !std::isfinite(R) || !std::isfinite(Fuellstand)) return std::nullopt;
    // Twice the wanted area, to match ZweiSegmente: at 50 % this is pi * R * R, which h = R meets
    // exactly.
    const double F = 2 * std::numbers::pi * R * R * Fuellstand / 100;
    // The segment area grows with h: bisection on [0, R] (a level of 50 % and
    // more gives h = R).
    double unten = 0, oben = R;
    // About 30 halvings bring the interval below 1e-9 * R; the limit of 200 only guarantees an
    // end.
    for (int i = 0; i < 200 && oben - unten > 1e-9 * R; ++i) {
        const double h = 0.5 * (unten + oben);
        (ZweiSegmente(h, R) < F ? unten : oben) = h;
    }
    KesselSehne k;
    k.h = 0.5 * (unten + oben);
    const double s = 2 * R * std::sin(ArcCos(1 - k.h / R));
    k.X1 = Runde(0.5 * W - s / 2);
    k.X2 = Runde(0.5 * W + s / 2);
    // The chord lies h below the top of the circle for the upper part, else h above its bottom.
    k.Y1 = k.Y2 = Oben ? Runde(0.5 * H - R + k.h) : Runde(0.5 * H + R - k.h);
    return k;
}

std::string KesselDruckText(const std::string& status, float p) {
    if (status == StatusError1) return " Error: v < b";
    if (status == StatusError2) return "s. Hilfe 'Behälter'";
    if (p == 0) return "Error";
    return Format(p, p <= 100 ? "###0.0## kPa" : "######0.0# kPa", '.');
}

KesselPlan PlaneKessel(int W, int H) {
    const Berechnungseingabe& e = Eingabe;
    KesselPlan k;
    k.W = W;
    k.H = H;
    k.R = 0.21 * W;

    const bool fehler = e.BehaelterStatus == StatusError1 || e.BehaelterStatus == StatusError2;
    // An error status replaces the stored level by 100, which leads to a full vessel and a red
    // label.
    double level = fehler ? 100 : e.BehaelterFuellstand;
    k.Druck = KesselDruckText(e.BehaelterStatus, fehler ? 0.0f : e.BehaelterP);
    k.DruckRot = fehler || !(level < 99.999);

    // The negated comparison makes T equal to Tkrit count as supercritical.
    const bool ueberkritisch = !(e.BehaelterT < AktStoff.Tkrit);
    if (e.BehaelterP >= 0 && !ueberkritisch)
        k.Fuellstand = "Füllstand " + Format(std::max(level, 0.0), "##0.0#", '.') + " % (Vol.-anteil)";

    bool obenFlag = false;
    if (e.BehaelterP < 0) {
        k.Voll = true;
    } else {
        if (level > 50) {
            obenFlag = true;
            if (level > 99.85) k.Voll = true;
            // A level of 80 % becomes a segment of 20 % measured from the top, because the chord
            // search covers at most half the circle.
            level = 100 - level;
        }
        // Keeps the segment height above zero and the chord just short of the centre line.
        level = std::clamp(level, 1e-6, 49.8);
    }

    if (ueberkritisch) {
        k.Ueberkritisch = true;
        k.UeberkritischFarbe = Modell.GlobalBerechnung ? platform::RGB(0, 255, 255) : platform::RGB(255, 255, 0);
        return k;
    }
    if (level < 100) {
        k.Sehne = BerechneFuellhoehe(level, k.R, obenFlag, W, H);
        k.SucheFehlgeschlagen = !k.Sehne;
    }
    // The liquid lies below the chord; a mere trace of it is not drawn.
    k.Fluessigkeit = !k.Voll && k.Sehne && (obenFlag || level > 0.15);
    return k;
}

}  // namespace qirv
