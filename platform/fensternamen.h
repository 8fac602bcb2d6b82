#pragma once
// The names of the program's windows, and of the controls that one window
// presses, sets or reads in another by name. Windows of a later layer are
// opened through services (session/fensterdienste.h and the state-calculation
// and curve services); by name only where a window presses a button or sets a
// control of another window, where windows are unloaded by name, and where the
// main window opens windows that are not built yet.
namespace qirv::fensternamen {

inline constexpr const char* mdiQIRV = "mdiQIRV";
inline constexpr const char* frmPhantom = "frmPhantom";
inline constexpr const char* frmPictureSuperCrit = "frmPictureSuperCrit";
inline constexpr const char* frmQTextEdit = "frmQTextEdit";
inline constexpr const char* frmQStoffWahl = "frmQStoffWahl";
inline constexpr const char* frmQCmnDlg = "frmQCmnDlg";
inline constexpr const char* frmQOptions = "frmQOptions";
inline constexpr const char* frmQModell = "frmQModell";
inline constexpr const char* frmBParInput = "frmBParInput";
inline constexpr const char* frmCalcIn = "frmCalcIn";
inline constexpr const char* frmParinput = "frmParinput";
inline constexpr const char* frmReferenz = "frmReferenz";
inline constexpr const char* frmCEOSDiagnose = "frmCEOSDiagnose";
inline constexpr const char* frmKessel = "frmKessel";
inline constexpr const char* frmIsoCalc = "frmIsoCalc";
inline constexpr const char* frmQCalcOut = "frmQCalcOut";
inline constexpr const char* frmTpVSInputBox = "frmTpVSInputBox";
inline constexpr const char* frmInputProzessLinien = "frmInputProzessLinien";
inline constexpr const char* frmQGraph2D = "frmQGraph2D";
inline constexpr const char* frmQGraph2D_Gestaltung = "frmQGraph2D_Gestaltung";
inline constexpr const char* frmTpRhoEdit = "frmTpRhoEdit";
inline constexpr const char* frmQXYEdit = "frmQXYEdit";
inline constexpr const char* frmQFitting = "frmQFitting";
inline constexpr const char* frmQBankEdit = "frmQBankEdit";
inline constexpr const char* frmJOBACK = "frmJOBACK";
inline constexpr const char* frmGraph3D = "frmGraph3D";

// Every window of the program; a name outside this list is a typing error.
inline constexpr const char* Alle[] = {
    mdiQIRV,         frmPhantom,  frmPictureSuperCrit, frmQTextEdit,          frmQStoffWahl, frmQCmnDlg,
    frmQOptions,     frmQModell,  frmBParInput,        frmCalcIn,             frmParinput,   frmReferenz,
    frmCEOSDiagnose, frmKessel,   frmIsoCalc,          frmQCalcOut,           frmTpVSInputBox,
    frmInputProzessLinien,        frmQGraph2D,         frmQGraph2D_Gestaltung, frmTpRhoEdit, frmQXYEdit,
    frmQFitting,     frmQBankEdit, frmJOBACK,          frmGraph3D,
};

}  // namespace qirv::fensternamen

// Controls reached by their name (their objectName) from another window.
namespace qirv::steuernamen {

inline constexpr const char* cmdOKModell = "cmdOKModell";          // frmQModell: applies the models
inline constexpr const char* chkPartialKurve = "chkPartialKurve";  // frmQOptions
inline constexpr const char* SSTab1 = "SSTab1";                    // frmQBankEdit: its pages
inline constexpr const char* txtOben = "txtOben";                  // frmTpVSInputBox
inline constexpr const char* txtbHinweis1 = "txtbHinweis1";
inline constexpr const char* txtbHinweis2 = "txtbHinweis2";
inline constexpr const char* rText = "rText";
inline constexpr const char* cmdZInput = "cmdZInput";              // frmQGraph2D
// The grid editors frmTpRhoEdit and frmQXYEdit, pressed by the grid pop-ups.
inline constexpr const char* cmdClipboard = "cmdClipboard";
inline constexpr const char* cmdClipEinfuegen = "cmdClipEinfuegen";
inline constexpr const char* cmdEraseSelected = "cmdEraseSelected";
inline constexpr const char* cmdErase = "cmdErase";

}  // namespace qirv::steuernamen
