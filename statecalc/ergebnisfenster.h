#pragma once
// The result window (frmQCalcOut) as the state calculation and its services see
// it. The window's library installs its access at the program's start; until
// then (and in engine tests without a fake) there is no window: calculations
// run, their view model goes nowhere, and showing does nothing.
#include "statecalc/ergebnisansicht.h"

namespace qirv {

class ErgebnisFensterZugriff {
public:
    virtual ~ErgebnisFensterZugriff() = default;
    virtual bool Geladen() const = 0;
    // Loads the window without the calculation its load runs otherwise: the
    // calculation that asks for it follows at once.
    virtual void LadeOhneBerechnung() = 0;
    // Writes what one calculation produced into the controls.
    virtual void Anwenden(const ErgebnisAnsicht& ansicht) = 0;
    // Shows it modeless (loading it with its own calculation when it is not loaded).
    virtual void Zeigen() = 0;
    virtual void Fokus() = 0;
    // Enables or disables the iso-calculator button (loads the window when needed).
    virtual void IsoCalcFreigeben(bool an) = 0;
};

// The window in use, or nullptr.
ErgebnisFensterZugriff* ErgebnisFenster();
// nullptr takes it away again; the test state reset does too.
void InstalliereErgebnisFenster(ErgebnisFensterZugriff* fenster);

}  // namespace qirv
