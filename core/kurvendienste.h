#pragma once
// The services of the curve engine and its request dialogs, as the menus and
// the set-up dialogs call them, with the 2D diagram request they pass. The
// curve engine installs its implementation; until it does, the calls do nothing.
#include <string>

#include "core/statereset.h"

namespace qirv {

// The 2D diagram request; the menus write it, the dispatcher completes it.
struct Diagramm2DAnfrage {
    bool DatenDiagramm = false;   // database functions, measured points or fitted curves
    int DiagrammTyp = 0;          // code of the last 2D diagram requested
    int KurvenArt = 0;            // 1 isotherm, 2 isobar, 3 isochore, 5 coexistence, 6 inversion, 7 F(T)
    std::string DiagrammCode;     // two-letter code of the axes
    std::string DiagrammCodeAlt;  // the code before the 2D menu was opened
};
QIRV_STATE(Diagramm2DAnfrage, Diagramm2D)

// "Verdampfungsenthalpie delta(LV)H vs. T (Projektion)"
inline constexpr int DiagrammTypVerdampfungsenthalpie = 13;

class KurvenDienste {
public:
    virtual ~KurvenDienste() = default;
    // Draws the requested 2D diagram (opens the diagram window).
    virtual void Graf2D_Zentrale(Diagramm2DAnfrage& anfrage) = 0;
    // Shows the process-line input dialog modeless.
    virtual void ZeigeProzessLinien() = 0;
};

KurvenDienste& Kurvenberechnung();
// Installs an implementation; nullptr puts back the one that does nothing.
void InstalliereKurvenDienste(KurvenDienste* dienste);

}  // namespace qirv
