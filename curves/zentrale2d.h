#pragma once
// The 2D diagram dispatcher: completes a 2D request (ranges, titles, captions,
// curve kind) and opens the 2D window with the curve-parameter box or the
// process-line dialog, or lets the window draw the curve at once.
#include "session/kurvendienste.h"
#include "platform/statereset.h"

namespace qirv {

struct Zeichenschalter {
    // The 2D window draws the current request once as it loads. Set by the
    // dispatcher for curves without a parameter, cleared by its next run and
    // by the curve-parameter box; the window's load leaves it as it is.
    bool SofortZeichnen = false;
    // Set by the coexistence marking of the 2D window; cleared by the dispatcher.
    bool KoexModus = false;
};
QIRV_STATE(Zeichenschalter, Zeichnen2D)

inline constexpr const char* AchsenPassenNichtText =
    "Die Einheiten der Diagramm-Achsen passen nicht zusammen.\n\nDas vorhandene Diagramm löschen?";
inline constexpr const char* Grafik2DFehlerText =
    "Falls kein 2D-Diagramm-Blatt angezeigt wird:\n"
    "Das 2D-Graphikmodul \\...\\olch2x8.ocx wurde bei der Installation möglicherweise nicht ordnungsgemäß "
    "registriert.\n"
    "Bitte versuchen Sie eine manuelle Registrierung (s. unsere Website).";

// Prepares the request `d` (the shared Diagramm2D, as the menus pass it) and
// opens the windows. Returns at once without critical data. With
// Option.KurvenMischen a diagram of other axes is not mixed: the user chooses
// between closing it (Yes) and keeping it (No: DiagrammCode, DiagrammTyp,
// KurvenArt and DatenDiagramm back to what the 2D menu kept of the open
// diagram); either answer ends the request. Without the option an open
// diagram is closed. A fault while the request is prepared (a faulty
// correlation of a database function, for instance) shows its text with "Call
// from Graf2D_Zentrale" under "FEHLER"; one while the windows open shows
// Grafik2DFehlerText. The sections "hs" and "hh" take their range from the
// process-line dialog, whose confirmation draws; nothing is drawn before.
void Graf2D_Zentrale(Diagramm2DAnfrage& d);

}  // namespace qirv
