#pragma once
// Chart design files (*.oc2) of the 2D diagram window: the whole chart saved
// and loaded again (diagram2d/designdatei.h holds the format). After a load
// the window's slots, delete menu, ranges and design-dialog fields are rebuilt
// from what the chart now holds; the diagram request keeps everything but its
// ranges.
#include <string>

#include "diagram2d/seite2d.h"

namespace qirv {

inline constexpr const char* OC2Filter = "Diagramm-File (*.oc2)|*.oc2";
inline constexpr const char* OC2SchreibFehlerTitel = "Fehler beim Schreiben der OC2-Datei";
inline constexpr const char* OC2LeseFehlerTitel = "Fehler beim Lesen der OC2-Datei";
inline constexpr const char* OC2GekipptText =
    "Es wird empfohlen, das Diagramm nicht im gekippten Zustand zu speichern.\nFortfahren?";
// Shown before the first load of a run.
inline constexpr const char* OC2HinweisText =
    "Wenn Sie das OC2-Diagramm weiter bearbeiten möchen,\n"
    "beachten Sie bitte:\n"
    "\n"
    "1) Laden Sie das OC2-Diagrammfile nur bei passender Einstellung\n"
    "   des Diagramm-Typs.\n"
    "\n"
    "2) Es müssen der für dieses OC2-File gültige Stoff und die\n"
    "   gleichen Modelle (inkl. gleicher Normierung der thermo-\n"
    "   dynamischen Funktionen) geladen sein.\n";

// mnuSaveOC2_Click: swapped axes are questioned first; a refused save shows its reason.
void mnuSaveOC2_Click(Diagramm2DSeite& s);
// mnuLoadOC2_Click: swaps the axes back, shows the hint once per run, and
// after the chart took the file rebuilds the window from it. A file the chart
// refuses shows the reason and changes nothing.
void mnuLoadOC2_Click(Diagramm2DSeite& s);
// The rebuild after a load (steps that fail are passed over).
void NachDesignLaden(Diagramm2DSeite& s);

}  // namespace qirv
