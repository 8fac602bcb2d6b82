#pragma once
// The file dialogs of the 3D window's design files (*.oc3): "...  als
// *.OC3-File speichern" and "... importieren (*.OC3)".
#include <string>

#include "platform/services.h"

namespace qirv {

inline constexpr const char* DesignSchreibFehlerTitel = "Fehler beim Schreiben der OC3-Datei";
inline constexpr const char* DesignLeseFehlerTitel = "Fehler beim Lesen der OC3-Datei";

// Save As in `ordner` (the last design file) on "*.oc3"; a new file may be
// named, an existing one is overwritten only when the user agrees.
platform::FileDialogRequest DesignSpeicherDialog(const std::string& ordner);
// Open in `ordner`, on the name of the dialog's previous use; the file must exist.
platform::FileDialogRequest DesignLadeDialog(const std::string& ordner, const std::string& letzteDatei);

}  // namespace qirv
