#pragma once
// The vessel picture (frmKessel) without its window: the cross-section of the
// closed horizontal cylinder with the liquid up to the computed level, the
// pressure label and the level text, planned in twips of the drawing area from
// the results of the last vessel calculation (Eingabe in calcsetup/eingabe.h).
#include <cstdint>
#include <optional>
#include <string>

namespace qirv {

inline constexpr int KesselBreite = 5200;  // twips, as the window loads
inline constexpr int KesselHoehe = 3760;
inline constexpr int KesselHilfeKontext = 9000;
inline constexpr const char* KesselTitel = "zylinderförmiger Behälter";

// arccos with its argument limited to [-1, 1].
double ArcCos(double x);

// The liquid surface of a circle of radius R (twips) filled to `Fuellstand` per
// cent (at most 50): the chord and the segment height h. `Oben`: the level
// belongs to the upper part (the vapour side), measured from the top. W and H
// place the circle's centre at (W/2, H/2). nullopt for a circle without size.
struct KesselSehne {
    int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    double h = 0;
};
std::optional<KesselSehne> BerechneFuellhoehe(double Fuellstand, double R, bool Oben, int W, int H);

// The caption of the pressure label for a calculation status and pressure.
std::string KesselDruckText(const std::string& status, float p);

// What the picture shows.
struct KesselPlan {
    double W = 0, H = 0, R = 0;
    std::string Druck;                      // labP
    bool DruckRot = false;                  // light red with white text, else black with yellow
    std::optional<std::string> Fuellstand;  // "Füllstand 12.5 % (Vol.-anteil)"
    // The content: supercritical (one colour), or the vessel with its vapour,
    // chord and liquid; nothing when the chord could not be found (then no
    // outline and no title either).
    bool Ueberkritisch = false;
    uint32_t UeberkritischFarbe = 0;  // 0x00BBGGRR
    std::optional<KesselSehne> Sehne;  // the liquid surface, when there is one to draw
    bool SucheFehlgeschlagen = false;
    bool Voll = false;          // liquid fills the vessel
    bool Fluessigkeit = false;  // liquid below the chord
    bool Inhalt() const { return Ueberkritisch || !SucheFehlgeschlagen; }
};

// From the last vessel calculation, the critical temperature and the concept,
// for a window W x H twips.
KesselPlan PlaneKessel(int W, int H);

}  // namespace qirv
