#pragma once
// The 3D diagram set-up: title, axis captions and default coordinate ranges of
// the surface KurvenAnfrage.Diagramm3DTyp, then the 3D window.
#include <string>

#include "platform/statereset.h"

namespace qirv {

// Default ranges by quantity, display units; a field a surface type does not
// set keeps the value of the previous 3D request.
struct Bereich3DVorgaben {
    float pMin = 0, pMax = 0;
    float TMin = 0, TMax = 0;
    float vMin = 0, vMax = 0;
    float zMin = 0, zMax = 0;

    bool operator==(const Bereich3DVorgaben&) const = default;
};
QIRV_STATE(Bereich3DVorgaben, Bereich3DVorgabe)

// What the 3D window draws: the ranges of its axes (display units) and the
// texts. Surface values outside zmin..zmax are cut off; the pair
// KeinZSchnitt.. means no cut.
struct Bereich3DDaten {
    float xmin = 0, xmax = 0;
    float ymin = 0, ymax = 0;
    float zmin = 0, zmax = 0;
    std::string Titel3DX;
    std::string Titel3DY;
    std::string Titel3DZ;
    std::string Titel3D;

    bool operator==(const Bereich3DDaten&) const = default;
};
QIRV_STATE(Bereich3DDaten, Bereich3D)

inline constexpr float KeinZSchnittMin = -0.01111f;
inline constexpr float KeinZSchnittMax = 0.01111f;

inline constexpr const char* Grafik3DFehlerText =
    "Falls keine 3D-Zeichenfläche angezeigt wird:\n"
    "Das 3D-Grafikmodul \\...\\olch3x8.ocx wurde bei der Installation möglicherweise nicht ordnungsgemäß "
    "registriert.\n"
    "Bitte versuchen Sie eine manuelle Registrierung (s. unsere Website).";

// Writes title, captions and default ranges of the surface type (1 to 10;
// another type changes nothing), distributes the ranges over the axes
// (Bereich3DAchsen) and shows the 3D window. Nothing happens without critical
// data. A failure while the window opens shows Grafik3DFehlerText.
void Graf3D_Zentrale();

// Copies Bereich3DVorgabe into the axis ranges of Bereich3D by the surface type.
void Bereich3DAchsen();

}  // namespace qirv
