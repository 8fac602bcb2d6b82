#pragma once
// The program's own file dialog with previews (frmQCmnDlg) as the file
// routines call it, through the file-dialog services of session/fensterdienste.h
// (the main window's load sets the own dialog there); without it the platform's
// file dialog is shown with the same request.
#include <string>

namespace qirv {

// Pfad: the file to propose (may be a full path); Verzeichnis: the start folder
// ("" keeps the dialog's last one); Filter: "*.QC6", "*.BAQ" ("" all files);
// Ueberschrift: the caption. When a file is taken: Abbruch False, Verzeichnis =
// its folder, Titel = its name, Pfad = the full path. When cancelled: Abbruch
// True and the other arguments as they were.
void ZeigeDateiDialog(std::string& Pfad, std::string& Titel, std::string& Verzeichnis, const std::string& Filter,
                      const std::string& Ueberschrift, bool& Abbruch);

}  // namespace qirv
