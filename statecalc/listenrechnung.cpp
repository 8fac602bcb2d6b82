#include "statecalc/listenrechnung.h"

#include <algorithm>
#include <string>

#include "core/state.h"
#include "session/zustandsdienste.h"
#include "statecalc/calcbatch.h"
#include "statecalc/ergebnis.h"

namespace qirv {

void RechneErweiterteListenPunkte() {
    // The extended section follows the list of situations 1 to 5 only.
    if (Rechenergebnis.ErweiterungsStufe <= 1 || Modell.BerechnungsModus >= 6) return;

    const int aktuell = Daten.AktDatenpunkt;
    const EosZustand eos = Eos;
    const CEOSDiagnoseSatz diagnose = CEOSDiagnoseDaten;
    auto& saetze = Rechenergebnis.Ergebnis;
    const int anzahl = std::min(Daten.AnzahlDatensaetze, static_cast<int>(saetze.size()) - 1);
    for (int i = 1; i <= anzahl; ++i) {
        const ErgebnisSatz& satz = saetze[static_cast<size_t>(i)];
        // Not calculated, refused, or with its extended values already.
        if (satz.Phase == PhaseUnberuehrt || satz.Phase == PhaseLeer || satz.T != 0 || satz.p != 0) continue;
        Daten.AktDatenpunkt = i;
        double p = 0;
        float fuellstand = 0;
        bool L = false, V = false;
        int n = 0;
        ErgebnisVektor werte{};
        std::string status;
        CalcBatch(Modell.BerechnungsModus, i, true, false, p, fuellstand, L, V, n, werte, status);
    }
    Daten.AktDatenpunkt = aktuell;
    Eos = eos;
    CEOSDiagnoseDaten = diagnose;
}

}  // namespace qirv
