#pragma once

#include "platform/fensternamen.h"
// The state reset: back to no current substance, keeping the loaded database,
// the options and the model choice.

namespace qirv {

// The windows whose content depends on the current substance, in the order
// the reset unloads them.
inline constexpr const char* AbhaengigeFenster[] = {
    fensternamen::frmQBankEdit, fensternamen::frmQModell,  fensternamen::frmQFitting, fensternamen::frmQGraph2D,
    fensternamen::frmGraph3D,   fensternamen::frmTpRhoEdit, fensternamen::frmKessel,  fensternamen::frmCalcIn,
    fensternamen::frmQCalcOut,  fensternamen::frmParinput,
};

void ResetProgrammStatus();

}  // namespace qirv
