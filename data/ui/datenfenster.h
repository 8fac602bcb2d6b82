#pragma once
// Sets the own file dialog (frmQCmnDlg) and the text window (frmQTextEdit) as
// the program's file-dialog and text-window services. The main window's load
// calls it.

namespace qirv {

void InstalliereDatenFenster();

}  // namespace qirv
