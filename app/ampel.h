#pragma once
// The data traffic light ("Daten-Ampel"): how complete the current substance's
// data are, as a level and a lamp colour in the main window's tool-bar strip,
// and the diagnosis message behind the button beside it.
#include <cstdint>
#include <string>

#include "platform/statereset.h"

namespace qirv {

struct DatenAmpelZustand {
    int AmpelStufe = 0;  // 1 no restrictions, 2 some, 3 severe, 4 no calculations possible
    bool AmpelKritDaten = false;
    bool AmpelOmega = false;
    bool AmpelDampfdruck = false;
    bool AmpelTSiede = false;
    bool AmpelHLV = false;
};
QIRV_STATE(DatenAmpelZustand, Ampel)

// Grades the current substance's data. A missing acentric factor or boiling
// temperature gives level 2 even when the vapour pressure is missing too; the
// heat-of-vaporisation flag never changes the level.
void CheckStoffdatenStatus(int& Stufe, bool& KritDaten, bool& Omega, bool& Dampfdruck, bool& TSiede, bool& HLV);

// The lamp's colour for a level (0x00BBGGRR; the button face outside 1..4).
uint32_t AmpelFarbe(int Stufe);
// Colours the lamp of the main window.
void SetStatusFarbe(int& Stufe);

// Grades and colours with the shared fields: what making a substance current
// and the database editor's take-over run.
void PruefeUndFaerbeAmpel();

// The diagnosis text for the graded fields (lines joined by line feeds).
std::string DatenDiagnoseText(const DatenAmpelZustand& a);
// Grades, colours and shows the diagnosis (the diagnosis button and the lamp).
void ZeigeDatenAmpel();

}  // namespace qirv
