#pragma once
// Loading and saving the X-Y editor's points through the file dialogs.
#include <string>

#include "data/xydatei.h"
#include "editors/xyedit.h"

namespace qirv {

// Shows the open dialog (*.XY, *.LRG) and reads the chosen file. True when it
// was read: Datei and Titel then name the file, Verzeichnis its folder. False
// when the dialog was cancelled (no message), or the file could not be read or
// holds more than MaxXYPunkte points (a message each); then nothing changed.
bool LadeXYDatei(std::string& Datei, std::string& Titel, std::string& Verzeichnis, XYDateiInhalt& inhalt);

// How a save ended: only Gespeichert has the points in the file.
enum class XYSpeicherung { Gespeichert, Abgebrochen, Fehlgeschlagen };

// Shows the save dialog and writes the comment and the active points with the
// separator TrennzeichenXY. Without a point: a beep. A written file becomes
// XYDatei; a failed write shows the reason ("FEHLER") and leaves an existing
// file and the names as they were.
XYSpeicherung SpeichereXYDatei(const XYEditorZustand& z);

}  // namespace qirv
