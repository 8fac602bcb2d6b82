#pragma once

#include "platform/fensternamen.h"
// The state reset: back to no current substance, keeping the loaded database,
// the options and the model choice.

namespace qirv {

// The windows whose content depends on the current substance, in the order
// the reset unloads them. The Joback estimator is one: its result is written
// into the substance that is current at the click.
inline constexpr const char* AbhaengigeFenster[] = {
    fensternamen::frmQBankEdit, fensternamen::frmQModell,  fensternamen::frmQFitting, fensternamen::frmQGraph2D,
    fensternamen::frmGraph3D,   fensternamen::frmTpRhoEdit, fensternamen::frmKessel,  fensternamen::frmCalcIn,
    fensternamen::frmQCalcOut,  fensternamen::frmParinput, fensternamen::frmJOBACK,
};

void ResetProgrammStatus();

}  // namespace qirv
