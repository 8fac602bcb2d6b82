#pragma once
// The services of the state calculation and its result window (frmQCalcOut), as
// the set-up dialogs, the calculation menu and the start of a calculation call
// them. The program's own implementation is the state calculation's
// (statecalc/), which the main window's load sets; before that the calls do
// nothing (nothing is calculated, no window opens). A test's recording fake
// (tests/support/dienste_fake.h) installed on top wins (session/dienststelle.h).
//
// Shared with it: the result vector of the last calculated state and the
// diagnosis record of the last state solved with the cubic equation of state,
// which only the state calculation writes.
#include <array>
#include <string>

#include "platform/statereset.h"

namespace qirv {

inline constexpr int ErgebnisSpalten = 42;
// Columns 0..41 in the display units; column k is column k of the record file.
using ErgebnisVektor = std::array<double, ErgebnisSpalten>;
QIRV_STATE(ErgebnisVektor, ErgebnisWerte)

// The state last solved with the cubic equation of state.
struct CEOSDiagnoseSatz {
    float T = 0;               // K
    bool LPhase = false;       // the liquid phase is stable
    bool VPhase = false;       // the vapour phase is stable
    std::array<double, 4> v{};  // v[1]..v[3]: volume roots ascending, m^3/kmol
    int AnzahlLoesungen = 0;   // 1 or 3
    float AOben = 0;           // areas of the equal-area construction, kJ/kmol
    float AUnten = 0;
    double MaxwellQuotient = 0;
};
QIRV_STATE(CEOSDiagnoseSatz, CEOSDiagnoseDaten)

// Status texts of CalcBatch.
inline constexpr const char* StatusExit = "EXIT";      // vessel PARTIAL at or above Tc
inline constexpr const char* StatusError1 = "ERROR1";  // GLOBAL: v <= b
inline constexpr const char* StatusError2 = "ERROR2";  // PARTIAL vessel full of liquid

class ZustandsDienste {
public:
    virtual ~ZustandsDienste() = default;

    // One state of the situation. Punkt 0 is the direct-input slot Datenpunkt[0].
    // OhneAnzeige: compute only, no report into the result window. MitMeldungen:
    // the calculation may show its own message boxes. Returns the pressure (kPa;
    // the vessel pressure in situations 9 and 10), the vessel's liquid level in
    // per cent by volume, the phase flags, the number of volume roots, the result
    // vector and the status ("" calculated, or one of the Status texts above).
    virtual void CalcBatch(int BerechnungsModus, int& Punkt, bool OhneAnzeige, bool MitMeldungen, double& p,
                           float& Fuellstand, bool& LPhase, bool& VPhase, int& nLoesungen, ErgebnisVektor& Werte,
                           std::string& Status) = 0;

    // The result window: shows it modeless (loading it when it is not loaded) ...
    virtual void ErgebnisFensterZeigen() = 0;
    // ... gives it the focus ...
    virtual void ErgebnisFensterFokus() = 0;
    // ... and enables or disables its iso-calculator button (loads it when needed).
    virtual void IsoCalcFreigeben(bool an) = 0;
};

// The services in use.
ZustandsDienste& Zustandsberechnung();
// Installs a test's fake over the program's own; nullptr takes it away again.
void InstalliereZustandsDienste(ZustandsDienste* dienste);
// Sets the program's own implementation (nullptr: the one that does nothing).
// The program state reset puts back the one that does nothing.
void SetzeProgrammZustandsDienste(ZustandsDienste* dienste);
// Whether a state calculation is in use (the program's own or an installed
// one): the commands that calculate are disabled until one is.
bool ZustandsberechnungInstalliert();

}  // namespace qirv
