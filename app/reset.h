#pragma once
// The state reset: back to no current substance, keeping the loaded database,
// the options and the model choice.

namespace qirv {

// The windows whose content depends on the current substance, in the order
// the reset unloads them.
inline constexpr const char* AbhaengigeFenster[] = {
    "frmQBankEdit", "frmQModell", "frmQFitting", "frmQGraph2D", "frmGraph3D",
    "frmTpRhoEdit", "frmKessel",  "frmCalcIn",   "frmQCalcOut", "frmParinput",
};

void ResetProgrammStatus();

}  // namespace qirv
