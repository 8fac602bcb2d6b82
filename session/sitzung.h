#pragma once
// One-time hints, start folders and presets of the curve engine and the
// diagrams that every start sets to the same values (the main window's
// start-up writes them). The defaults below are those start values, so code
// and tests that run without the start-up see the program as it starts.
// The options are Option (core/state.h).
#include <array>
#include <cstdint>
#include <string>

#include "platform/statereset.h"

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

// The process line requested (polytrope, isentrope, ...) and its last result.
struct Prozesslinie {
    bool Aktiv = false;            // a process line for the 2D diagram is requested
    bool Hetero = false;           // the line runs inside the liquid-vapour region
    uint8_t Typ = 0;               // 0 straight line, 1 isotherm, 2 isobar, 3 isochore, 4 isentrope,
                                   // 5 isenthalpe, 6 polytrope, 7 section parameter, 8 constant eta(V)
    uint8_t Phase = 1;             // phase of the start state: 0 liquid, 1 vapour
    int Bereich = 0;               // range given in 1 T, 0 p
    int DiagrammTyp = 0;           // code of the diagram open when the dialog opened
    double Von = 0;                // range, K or kPa as Bereich says
    double Bis = 0;
    double T1 = 0;                 // start state, K
    double p1 = 0;                 // kPa
    std::array<float, 4> Linie{};  // the input boxes: x1, y1, x2, y2 (T1, p1, T2, p2)
    bool EndeZuAnfang = false;     // the next line starts at the end of the last one
    std::array<float, 23> Werte{}; // [1..22] end state of the last polytrope: T, p, v, ...
    std::array<float, 2> Ergebnis{};  // T (K) and p (kPa) of the end of the last line

    bool operator==(const Prozesslinie&) const = default;
};

// Default axis and calculation ranges, one (maximum, minimum) pair per quantity
// a 2D diagram can put on an axis, in display units. IniStandardBereich fills
// them from the substance's critical data; the start values are those of the
// state reset.
struct Bereichsvorgaben {
    float pvMax = 0, pvMin = 0;            // p v
    float rhoMax = 0, rhoMin = 0;          // density, kg/m^3
    float lnpMax = 0, lnpMin = 0;          // ln p
    float InvTMax = 0, InvTMin = 0;        // 1/T
    float AnstiegMax = 0, AnstiegMin = 0;  // d ln p / d(1/T)
    float pMax = 0, pMin = 0.001f;         // pressure
    float vMax = 0, vMin = 0;              // volume
    float TMax = 0, TMin = 0;              // temperature
    float hMax = 0, hMin = 0;              // u, h, g and exergies along curves
    float aMax = 0, aMin = 0;              // free energy a
    float sMax = 0, sMin = 0;              // entropy
    float cpMin = 0, cpMax = 0;            // heat capacity
    float dhLVMin = 0, dhLVMax = 0;        // heat of vaporisation
    float TResMax = 0;                     // upper temperature of the residual-function diagrams
    float JTMax = 0, JTMin = 0;            // Joule-Thomson coefficient, K/kPa
    float sResMin = 0, sResMax = 0;        // residual entropy
    float hResMin = 0, hResMax = 0;        // residual enthalpy and free enthalpy
    float TInvMax = 700, pInvMax = 70000;  // the inversion-curve diagram
    float eMin = 0, eMax = 0;              // exergies along isobars and isochores

    bool operator==(const Bereichsvorgaben&) const = default;
};

struct Diagrammzustand {
    bool AchsenVertauscht = false;
    int LegendePosH = 0;
    int LegendePosV = 0;
    Prozesslinie ProzLin;
    // TMax, TMin and pMax that are not 0 survive IniStandardBereich (limits
    // the user chose); it recomputes them only with KurvenAnfrage.BereicheNeu.
    Bereichsvorgaben BereichsVorgabe;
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
