#pragma once

#include "platform/fensternamen.h"
// The data menu of the main window and the menu-bar items beside it that open
// the substance choice, the models and the fitting tool: opening a database,
// loading and saving projects, the last run, the editors and the estimator.
// The handlers are also called as procedures (tool bar, start-up).
//
// A command whose window is not in the program yet gets no handler, so its
// item (and tool-bar button) stays disabled until the window arrives.
namespace qirv {

class mdiQIRV;

// Attaches the handlers below to their menu items and tool-bar buttons.
void VerbindeDatenMenue(mdiQIRV& w);

void mnuData_OpenBank_Click(int Index);
void mnuData_LoadProject_Click();
void mnuData_LoadLastSession_Click();
void mnuData_SaveProject_Click();
void mnuData_BatchInput_Click();
void mnuData_BatchEdit_Click();
void mnuData_EditXY_Click();
void mnuData_EditDatenbank_Click();
void mnuData_Fitting_Click();
void mnuFitting_Click();
void mnuStoffwahl_Click();
void mnuModel_Click();
// The estimator's task: 2 critical data, 0 formation quantities, 1 ideal-gas cp.
void mnuData_Joback_Click(int JobackModus);
void mnuShowApp_path_Click();

}  // namespace qirv
