#pragma once
// The running program beside the physics: where it lives, how the system
// writes numbers, its help file, and the options a project keeps or every
// start sets. Plain structs with one global instance each (platform/statereset.h).
#include <string>

#include "platform/statereset.h"

namespace qirv {

// Where the program runs and how the system writes numbers.
struct Programm {
    std::string ProgrammVerzeichnis;  // directory of the executable; tests point it elsewhere
    bool DezimalKomma = false;        // the system writes numbers with a decimal comma
    char Dezimaltrennzeichen = '.';   // system decimal separator used by formatted output
    std::string HilfeDatei;           // the compiled help file (set at start-up); help buttons open it
};
QIRV_STATE(Programm, Prog)

// Options the project file keeps beside the models (start-up values).
struct Optionen {
    bool KurveNurUeberTripel = true;  // draw curves only above the triple point
    int KurvenPunktZahl = 500;        // curve resolution, points
    int ProzLinBereich = 0;           // process-line range given in T (1) or p (0)
    int FitYSpalte = 1;               // y column of the fit
    bool ParameterSpeichern = false;  // the project file keeps the curve presets
    // Options every start sets to these values (not kept in the project file).
    bool UnloadGraph2D = true;        // close an open 2D diagram when the units change
    bool KurvenMischen = false;       // add new curves to an open diagram
    std::string TrennzeichenXY = ";"; // separator of X-Y files
    bool SKurveOhneKonnode = false;
    bool SKurvenZeichnen = false;
    bool pSLAusDatenbank = true;
    bool PartialKurve = false;        // vapour-only models: isotherms and isobars only in the gas part
    int PolytropenEOS = 1;            // ideal-gas equation for the polytrope
    double PolytropenExponent = 1.0;
    int IsoTpWahl = 1;
    int IsoFunktion = 2;
    int RhoVWahl = 0;                 // density as input quantity
};
QIRV_STATE(Optionen, Option)

}  // namespace qirv
