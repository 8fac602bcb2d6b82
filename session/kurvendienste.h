#pragma once
// The services of the curve engine and its request dialogs, as the menus and
// the set-up dialogs call them, with the 2D diagram request they pass. The
// program's own implementation is the curve engine's (curves/), which the main
// window's load sets; before that, and in tests, the calls do nothing. An
// implementation installed on top (a test's fake) wins over it.
#include <string>

#include "platform/statereset.h"
#include "session/sitzung.h"

namespace qirv {

// An axis range of a 2D diagram, display units.
struct Achsenbereich {
    float xmin = 0;
    float ymin = 0;
    float xmax = 0;
    float ymax = 0;

    bool operator==(const Achsenbereich&) const = default;
};

// The 2D diagram request; the menus write it, the dispatcher completes it, the
// curve engine and the diagram window read it.
struct Diagramm2DAnfrage {
    bool DatenDiagramm = false;   // database functions, measured points or fitted curves
    int DatenArt = 0;             // data added to the chart: 1 X-Y points, 2 T-p-rho points, 3 fitted function
    int DatenQuelle = 0;          // editor of the data: 1 X-Y editor, 2 T-p-rho editor
    int DiagrammTyp = 0;          // code of the last 2D diagram requested
    int DiagrammTypGesichert = 0; // kept by the process-line dialog while it draws
    Achsenbereich StdBereich;     // unzoomed range
    Achsenbereich AktBereich;     // range shown now; the curve engine steps over it
    std::string TitelX;
    std::string TitelY;
    std::string Titel;
    int KurvenArt = 0;            // 0 none, 1 isotherm, 2 isobar, 3 isochore, 5 coexistence, 6 inversion, 7 F(T)
    std::string DiagrammCode;     // two-letter code of the axes: y quantity, then x quantity
    std::string DiagrammCodeAlt;  // the code before the 2D menu was opened
    // The rest of the open diagram's request, kept with DiagrammCodeAlt: a
    // request refused for its other axes puts it back.
    int DiagrammTypAlt = 0;
    int KurvenArtAlt = 0;
    bool DatenDiagrammAlt = false;
    float TGrenzeLo = 0;          // validity limits of a drawn database function, K
    float TGrenzeHi = 0;

    bool operator==(const Diagramm2DAnfrage&) const = default;
};
QIRV_STATE(Diagramm2DAnfrage, Diagramm2D)

// "Verdampfungsenthalpie delta(LV)H vs. T (Projektion)"
inline constexpr int DiagrammTypVerdampfungsenthalpie = 13;

// What the diagram menus and the options set beside the 2D request, for the
// curve engine, the diagram windows and the process-line dialog.
struct KurvenAnfrageZustand {
    double EtaV = 0;                    // vapour fraction of a curve of constant x; 0 the coexistence curve
    bool ResidualDiagramm = false;      // the 2D window disables its process-line items while set
    int Diagramm3DTyp = 0;              // 0 none, 1 p(v,T), 2 v(p,T), 3 T(p,v), 4 cp .. 10 exergy of H
    bool PolytropenBerechnung = false;  // the process-line dialog works for the polytropic process
    // The result text of the polytropic-process program: its closing lines,
    // each after a CR LF, then a CR LF. The result window's calculation shows it.
    std::string PolytropenMeldung;
    double PolytropenKappa = 0;         // kappa = cp/cV of the polytrope; 0 until one is given
    bool BereicheNeu = false;           // IniStandardBereich recomputes every range, not only the empty ones
    // The GLOBAL/PARTIAL dialog was opened for the 2D request, not for a state
    // calculation: its "Weiter >" hands the request back to Graf2D_Zentrale.
    // Diagramm2D.DiagrammTyp alone cannot tell, it keeps the last diagram's code.
    bool CalcInFuerDiagramm = false;
};
QIRV_STATE(KurvenAnfrageZustand, KurvenAnfrage)

class KurvenDienste {
public:
    virtual ~KurvenDienste() = default;
    // Draws the 3D surface KurvenAnfrage.Diagramm3DTyp (opens the 3D window).
    virtual void Graf3D_Zentrale() = 0;

    // Draws the requested 2D diagram (opens the diagram window).
    virtual void Graf2D_Zentrale(Diagramm2DAnfrage& anfrage) = 0;
    // Shows the process-line input dialog modeless.
    virtual void ZeigeProzessLinien() = 0;
    // Fills the default axis and calculation ranges (Diagramm.BereichsVorgabe)
    // from the current substance's critical data and the display factors.
    virtual void IniStandardBereich(Bereichsvorgaben& Bereiche) = 0;
};

KurvenDienste& Kurvenberechnung();
// Installs an implementation over the program's own; nullptr takes it away again.
void InstalliereKurvenDienste(KurvenDienste* dienste);
// Sets the program's own implementation (nullptr: the one that does nothing).
// The program state reset puts back the one that does nothing.
void SetzeProgrammKurvenDienste(KurvenDienste* dienste);

}  // namespace qirv
