#pragma once
// The grid pop-ups of the point editors, "mnuEdit1" (experimental points) and
// "mnuEdit2" (X-Y points), as they open: "Einfügen" only with text on the
// clipboard, "Kopieren" and "Löschen" only with points to copy or delete.
#include <string>

namespace qirv {

// `nummer` "1" or "2"; `punkte` the point count of that editor.
void OeffneGridMenue(const std::string& nummer, int punkte);

}  // namespace qirv
