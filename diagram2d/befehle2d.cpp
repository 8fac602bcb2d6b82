/*
 * Handlers of the diagram window that record a choice in the shared state, most of them then
 * showing a dialog. They share ProzLin.Aktiv: a process-line item sets it, while opening the
 * insert menu or pressing the parameter button clears it.
 */
#include "diagram2d/befehle2d.h"

#include "session/kurvendienste.h"
#include "session/sitzung.h"
#include "curves/kurvenfenster.h"
#include "diagram2d/graph2d.h"
#include "diagram2d/nachbarn2d.h"
#include "platform/services.h"

namespace qirv {

void cmdFarbVorwahl_Click(Diagramm2DSeite& s) {
    try {
        const auto farbe = platform::Svc().colorDialog->ChooseColor(Graph2D.FarbVorwahl);
        if (!farbe) return;
        Graph2D.FarbVorwahl = *farbe;
        s.SetzeFarbe("cmdFarbVorwahl", Graph2D.FarbVorwahl);
    } catch (const std::exception&) {
    }
}

void mnuInsert_Click(Diagramm2DSeite& s) {
    Diagramm.ProzLin.Aktiv = false;
    if (Diagramm2D.DiagrammTyp == 5) s.SetzeFreigabe("mnuMarkIsohygre", false);
}

void mnuAddProcessLine_Click(int index) {
    KurvenAnfrage.PolytropenBerechnung = false;
    Diagramm.ProzLin.Aktiv = true;
    Diagramm.ProzLin.Typ = static_cast<uint8_t>(index);
    ProzessLinienDialog().Zeigen();
}

void cmdZInput_Click() {
    Diagramm.ProzLin.Aktiv = false;
    const std::string& code = Diagramm2D.DiagrammCode;
    if (code != "hs" && code != "hh") {
        ParameterBox().Zeigen();
        return;
    }
    // Type 7 lies beyond the menu items' 0 to 6, and Aktiv stays false here, unlike after a menu
    // item.
    Diagramm.ProzLin.Typ = 7;
    ProzessLinienDialog().Zeigen();
}

void mnuManuXY_Click() {
    Diagramm2D.DatenQuelle = 1;
    XYEditor2D().Zeigen();
}

}  // namespace qirv
