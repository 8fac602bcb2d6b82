#pragma once
// One-time hints, start folders and presets of the curve engine and the
// diagrams that every start sets to the same values (the main window's
// start-up writes them). The defaults below are those start values, so code
// and tests that run without the start-up see the program as it starts.
// The options are Option (core/state.h).
#include <array>
#include <cstdint>
#include <string>

#include "core/statereset.h"

namespace qirv {

// Hints shown once per run, and the first-start flag of the 2D window.
struct Hinweise {
    bool OC2Hinweis = true;
    bool IsochorenHinweis = true;
    bool ProjektSpeichernHinweis = true;
    bool Graph2DErstStart = true;
};
QIRV_STATE(Hinweise, Hinweis)

// Start folders of the chart-design and X-Y dialogs; the program directory at
// every start (those of projects and data files: Projekt, BAQ in data/).
struct Verzeichnisse {
    std::string VerzeichnisOC2;
    std::string VerzeichnisOC3;
    std::string VerzeichnisXY;
};
QIRV_STATE(Verzeichnisse, Verzeichnis)

// The process line requested (polytrope, isentrope, ...).
struct Prozesslinie {
    bool Aktiv = false;
    int Phase = 1;
    int8_t Typ = 0;
};

inline constexpr int BereichsVorgabeZahl = 43;

struct Diagrammzustand {
    bool AchsenVertauscht = false;
    int LegendePosH = 0;
    int LegendePosV = 0;
    Prozesslinie ProzLin;
    // Default axis and calculation ranges per quantity (elements 0..42); the
    // elements that are 0 are recomputed from the next substance's critical data.
    std::array<float, BereichsVorgabeZahl> BereichsVorgabe = [] {
        std::array<float, BereichsVorgabeZahl> b{};
        b[13] = 0.001f;
        b[39] = 700;
        b[40] = 70000;
        return b;
    }();
    bool StoffGewechselt = false;  // the next 2D request recomputes its default ranges
    bool pVorgabeKritisch = false; // the curve-parameter box proposed the critical value
};
QIRV_STATE(Diagrammzustand, Diagramm)

// What a menu command tells the window it opens; that window's load handler reads it.
struct Fensterauftraege {
    bool TpRhoGeladen = false;  // the data editor starts a new input (true) or shows the loaded points
    int JobackModus = 0;        // task of the Joback window: 0 formation, 1 ideal-gas cp, 2 critical data
};
QIRV_STATE(Fensterauftraege, Auftrag)

}  // namespace qirv
