#pragma once
// Installs the result window (frmQCalcOut) as the window the state-calculation
// services talk to (statecalc/ergebnisfenster.h), and the list file and
// printout as its list output (statecalc/listenausgabe.h). The main window's
// load calls it.

namespace qirv {

void InstalliereErgebnisFensterZugriff();

}  // namespace qirv
