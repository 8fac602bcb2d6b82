#pragma once
// The take-over of the substance data editor: its field texts become the
// current substance's data. BerechneUebernahme works out everything as a
// value (the normalised texts, the substance, the vapour-pressure code and the
// heat-of-vaporisation model, the menus to switch), WendeUebernahmeAn puts it
// into the program: data, menus, constants of the equation of state, the data
// lamp.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/state.h"
#include "dbeditor/feldkarte.h"

namespace qirv {

// A field whose text cannot be stored ("1E999", a limit beyond 16 bits):
// the whole take-over is refused with the box "Ausführung nicht möglich".
struct Ablehnung {
    int DD = 0;
    std::string Meldung;
};

struct Uebernahme {
    std::optional<Ablehnung> Abgelehnt;  // nothing below counts then
    EditorTexte Texte;                     // the fields after the take-over
    Stoff Daten;                         // the current substance after it
    std::string pLVCode;
    int HLVTyp = 0;
    bool Piepton = false;                // Watson without its reference point became Chen
    bool KeineKritDaten = false;
    // Main-window menus and tool-bar buttons to enable (true) or disable; empty
    // without critical data, when the menus and the constants stay as they are.
    std::vector<std::pair<std::string, bool>> Freigaben;
};

// The first field a take-over could not store, or nullopt.
std::optional<Ablehnung> PruefeFelder(const EditorTexte& DD);

// From the program state (AktStoff, Modell) and the field texts. The boiling
// temperature a new vapour-pressure code yields is computed with the new data.
Uebernahme BerechneUebernahme(const EditorTexte& DD);

// Data, code and model, beep, menus, equation-of-state constants, the flag that
// the next 2D request recomputes its ranges, and the data lamp; the open
// windows of the record follow at the end. False, and nothing done, when
// data, code and model stay as they were.
bool WendeUebernahmeAn(const Uebernahme& u);

}  // namespace qirv
