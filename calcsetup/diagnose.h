#pragma once
// The diagnosis of the cubic equation (frmCEOSDiagnose) without its window: the
// principal situation of the diagnosed state, the stability of its roots and
// the marks beside them.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "session/zustandsdienste.h"

namespace qirv {

// The principal situations, numbered as the window's pictures.
enum DiagnoseBildNr : int {
    BildKeins = -1,
    BildUeberkritisch = 0,        // T >= Tc
    BildFluessig = 1,             // one root, liquid
    BildLStabilVMetastabil = 2,   // three roots, liquid stable
    BildGleichgewicht = 3,        // three roots on the equilibrium
    BildVStabilLMetastabil = 4,   // three roots, vapour stable
    BildDampf = 5,                // one root, vapour
};

struct DiagnoseMarke {
    int y = 0;              // twips; x is always MarkeX
    bool gefuellt = false;  // filled, else an open circle
    uint32_t farbe = 0;     // 0x00BBGGRR
};
inline constexpr int MarkeX = 220;
inline constexpr int MarkeRadius = 70;
inline constexpr std::array<int, 4> MarkeY{0, 920, 1160, 1400};  // beside root 1..3

struct DiagnoseErgebnis {
    int bild = BildKeins;
    std::array<std::string, 4> stabilitaet;  // [1]..[3]; [2] is always "(instabil)"
    std::array<bool, 4> fett{};
    std::vector<DiagnoseMarke> marken;
};

// The first situation that applies; Tc is compared as a 32-bit value.
DiagnoseErgebnis Diagnose(const CEOSDiagnoseSatz& d, double Tkrit);

// A root or an area as the window writes it: the 32-bit value, leading blank.
std::string DiagnoseZahl(double x);

}  // namespace qirv
