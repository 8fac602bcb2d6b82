#pragma once
// Panel 1 of the main window's status bar: the loaded database.

namespace qirv {

// DatenbankName := the file name of the loaded database (kept when no database
// kind is set), "noch keine" when empty; panel 1 := "geladen Datenbank: " & it.
void aktualisiereBankAnzeige();

}  // namespace qirv
