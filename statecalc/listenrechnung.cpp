#include "statecalc/listenrechnung.h"

#include <algorithm>
#include <string>

#include "core/state.h"
#include "session/zustandsdienste.h"
#include "statecalc/calcbatch.h"
#include "statecalc/ergebnis.h"

namespace qirv {

namespace {

// Calculates point i silently; what the program shows of the current point stays.
void RechneStill(int i) {
    double p = 0;
    float fuellstand = 0;
    bool L = false, V = false;
    int n = 0;
    ErgebnisVektor werte{};
    std::string status;
    CalcBatch(Modell.BerechnungsModus, i, true, false, p, fuellstand, L, V, n, werte, status);
}

// Calculates the points of the run that `auch` chooses, silently; the current
// point, the constants' last results and the diagnosis are put back afterwards.
template <class Auswahl>
void RechnePunkte(Auswahl auch) {
    const int aktuell = Daten.AktDatenpunkt;
    const EosZustand eos = Eos;
    const CEOSDiagnoseSatz diagnose = CEOSDiagnoseDaten;
    auto& saetze = Rechenergebnis.Ergebnis;
    const int anzahl = std::min(Daten.AnzahlDatensaetze, static_cast<int>(saetze.size()) - 1);
    for (int i = 1; i <= anzahl; ++i) {
        if (!auch(i, saetze[static_cast<size_t>(i)])) continue;
        Daten.AktDatenpunkt = i;
        RechneStill(i);
    }
    Daten.AktDatenpunkt = aktuell;
    Eos = eos;
    CEOSDiagnoseDaten = diagnose;
}

}  // namespace

void RechneListenPunkteNeu() {
    if (!Daten.StapelModus) return;
    const int aktuell = Daten.AktDatenpunkt;
    RechnePunkte([aktuell](int i, const ErgebnisSatz& satz) { return i != aktuell && satz.Phase != PhaseUnberuehrt; });
}

void RechneErweiterteListenPunkte() {
    // The extended section follows the list of situations 1 to 5 only.
    if (Rechenergebnis.ErweiterungsStufe <= 1 || Modell.BerechnungsModus >= 6) return;

    RechnePunkte([](int, const ErgebnisSatz& satz) {
        // Not calculated, refused, or with its extended values already.
        return !(satz.Phase == PhaseUnberuehrt || satz.Phase == PhaseLeer || satz.T != 0 || satz.p != 0);
    });
}

}  // namespace qirv
