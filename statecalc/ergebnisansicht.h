#pragma once
// What one state calculation writes into the result window (frmQCalcOut), as a
// value. The window applies it after every calculation, also after one that
// ended in its error box. Fields that every calculation sets are plain; what
// only some ways through the calculation set is optional, and an empty optional
// leaves the control as the previous calculation left it.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/mainwindow.h"

namespace qirv {

inline constexpr uint32_t FarbeSchwarz = platform::RGB(0, 0, 0);
inline constexpr uint32_t FarbeDunkelrot = platform::RGB(128, 0, 0);  // messages
inline constexpr uint32_t FarbeTiefrot = platform::RGB(170, 10, 10);  // phase text at and beyond Tc
inline constexpr uint32_t FarbeRot = platform::RGB(255, 0, 0);
inline constexpr uint32_t FarbeHellgruen = platform::RGB(192, 255, 192);  // diagnosis available

// A caption or text with its text colour (par1, par2, txtco2, the report Liste).
struct AnsichtText {
    std::string Text;
    uint32_t Farbe = FarbeSchwarz;
    bool operator==(const AnsichtText&) const = default;
};

// The one-line state text co1.
struct AnsichtZeile {
    std::string Text;
    uint32_t Farbe = FarbeSchwarz;
    bool Fett = false;
    int Groesse = 8;                     // points
    std::optional<std::string> Tooltip;  // set by the phase report
    bool operator==(const AnsichtZeile&) const = default;
};

// Captions of the two value columns of the report and the mark that they are equal.
struct AnsichtPhasenSpalten {
    std::string LCaption = "L-Phase";  // lblLphase
    std::string VCaption = "V-Phase";  // lblVphase
    bool LSichtbar = false;
    bool VSichtbar = false;
    std::string Gleich;                  // lblGleich
    std::optional<bool> GleichSichtbar;  // kept with an equation for the vapour only
    bool operator==(const AnsichtPhasenSpalten&) const = default;
};

// The diagnosis button cmdCEOSDiagnose.
struct AnsichtKnopf {
    bool An = false;
    uint32_t Hintergrund = platform::vbButtonFace;
    bool operator==(const AnsichtKnopf&) const = default;
};

struct ErgebnisAnsicht {
    AnsichtText par1;
    AnsichtText par2;
    AnsichtZeile co1;
    AnsichtText txtco2;
    // Background of txtco2: true red (no temperature found for p and rho), false
    // the background of Liste again; empty leaves it.
    std::optional<bool> txtco2Rot;
    AnsichtText Liste;  // the report; empty unless the calculation showed it
    bool InfoSuperCritSichtbar = true;
    std::optional<AnsichtPhasenSpalten> Phasen;  // when the phase report ran
    std::optional<AnsichtKnopf> Diagnose;        // when the closing steps ran
    // Controls hidden by name, in this order ("fraProtokoll", "co1", ...).
    std::vector<std::string> Verbergen;

    bool operator==(const ErgebnisAnsicht&) const = default;
};

}  // namespace qirv
