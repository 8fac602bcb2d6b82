#pragma once
// What the substance data editor shows when it loads: the texts of its fields
// from the current substance by the field map, the correlated equations
// recomputed from them, the empty-value marks, and its captions (status bar,
// note, the vapour-pressure strip, the cp case captions).
#include <array>
#include <string>

#include "core/state.h"
#include "dbeditor/feldkarte.h"

namespace qirv {

struct EditorAnsicht {
    EditorTexte Texte;
    std::string Hinweis;          // the note label, two lines
    std::string Statuszeile;      // "geladene Datenbank: QIRV.Q07"
    std::string DampfdruckText;   // the strip's label; empty keeps "aktuelle Dampfdruckgleichung:"
    std::array<std::string, 2> CpFaelle;
    bool StrukturSichtbar = false;  // only *.Q07 records have a structure text
    bool KeineKritDaten = false;
    // The window's own August pair and Thompson triple (DD(48)..DD(50) show the triple).
    AugustPar August;
    KorrBlock<3> Thompson;
};

inline constexpr const char* DampfdruckStreifen = "aktuelle Dampfdruckgleichung:";

// The load from the program state. It sets cpC2Grenze by the CAS-RN and
// recomputes the substance's correlated Frost-Kalkwarf blocks ParKFW and ParKFR
// from its critical point and boiling point (through SchreibeStoffsatz); a step
// that fails is skipped. DD(3) shows the triple-point pressure as the option
// pSLAusDatenbank says, which the load does not write into the record.
EditorAnsicht LadeEditorAnsicht();

}  // namespace qirv
