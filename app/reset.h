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

// The windows of AbhaengigeFenster that need nothing at a write into the
// current substance's record (session/stoffsatz.h); the others of that list
// are StoffsatzFenster, which follow it. The editor is kept in step by every
// write (its own take-over shows what it took, the fit's take-over closes it
// after its question, the Joback estimator writes into its fields while it is
// open); the model window's OK applies the choice to the record as it is then,
// and the editor's OK fills its lists anew; the fitting window writes the block
// of its own fit; the 3D window draws anew from the record; the T-p-rho
// editor's points are measurements; the Joback estimator computes from the
// groups typed; the 2D design dialog holds the chart's look.
inline constexpr const char* StoffsatzfesteFenster[] = {
    fensternamen::frmQBankEdit, fensternamen::frmQModell,   fensternamen::frmQFitting, fensternamen::frmGraph3D,
    fensternamen::frmTpRhoEdit, fensternamen::frmJOBACK,    fensternamen::frmQGraph2D_Gestaltung,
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

// Closes the windows of AbhaengigeFenster at a door to another substance.
// `mitStoff`: a substance was current before it. Without one the Joback
// estimator holds an estimate of no substance, which its message sent the
// user to choose one for: it stays, and belongs to the substance chosen.
void SchliesseStoffFenster(bool mitStoff);

// `mitStoff` as SchliesseStoffFenster: a door that may have given up the
// current substance's place (a database without its CAS-RN) says whether one
// was current before it; without it, whether one is current now.
void ResetProgrammStatus(bool mitStoff);
void ResetProgrammStatus();

}  // namespace qirv
