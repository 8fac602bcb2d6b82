#pragma once
// Installs the result window (frmQCalcOut) as the window the state-calculation
// services talk to (statecalc/ergebnisfenster.h). The main window's load calls it.

namespace qirv {

void InstalliereErgebnisFensterZugriff();

}  // namespace qirv
