#pragma once

#include "platform/fensternamen.h"
// The state reset: back to no current substance, keeping the loaded database,
// the options and the model choice.

namespace qirv {

// The windows that hold values taken or computed for the current substance
// (and a button that writes or computes with them), in the order the reset
// and the project loads unload them: whatever makes another substance current
// closes them. The Joback estimator writes into the substance current at the
// click; the reference state, the virial constants and the iso calculator's
// last state would go into the next one. The 2D window's dialogs close with it.
inline constexpr const char* AbhaengigeFenster[] = {
    fensternamen::frmQBankEdit, fensternamen::frmQModell,   fensternamen::frmQFitting, fensternamen::frmQGraph2D,
    fensternamen::frmGraph3D,   fensternamen::frmTpRhoEdit, fensternamen::frmKessel,   fensternamen::frmCalcIn,
    fensternamen::frmQCalcOut,  fensternamen::frmParinput,  fensternamen::frmJOBACK,   fensternamen::frmReferenz,
    fensternamen::frmBParInput, fensternamen::frmIsoCalc,   fensternamen::frmQGraph2D_Gestaltung,
    fensternamen::frmTpVSInputBox, fensternamen::frmInputProzessLinien,
};

// The windows that hold nothing of a substance: the main window and its
// phantom, the fixed picture, the text window, the substance choice, the modal
// dialogs (no substance changes while they are open) and the X-Y editor, whose
// points belong to no substance. Every window is in one of the two lists.
inline constexpr const char* StoffneutraleFenster[] = {
    fensternamen::mdiQIRV,       fensternamen::frmPhantom, fensternamen::frmPictureSuperCrit,
    fensternamen::frmQTextEdit,  fensternamen::frmQStoffWahl, fensternamen::frmQCmnDlg,
    fensternamen::frmQOptions,   fensternamen::frmCEOSDiagnose, fensternamen::frmQXYEdit,
};

void ResetProgrammStatus();

}  // namespace qirv
