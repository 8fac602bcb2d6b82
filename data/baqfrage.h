#pragma once
// The save question of changed experimental points, asked before anything
// replaces them (the data editor's close and file load, a project load) and
// before a project is saved without them.

namespace qirv {

// "Die Daten wurden nach Änderung noch nicht gespeichert. jetzt in *.BAQ
// speichern?" (Yes/No/Cancel). Yes opens the save dialog; a file written
// clears TpRhoGeaendert. Abbruch: Cancel, or a save that was cancelled, refused
// or failed. No leaves Abbruch False and the flag set.
void BatchSaveFrage(bool& Abbruch);

// True when the loaded points may be replaced: they are unchanged, there are
// none, or BatchSaveFrage was answered without Abbruch.
bool TpRhoAenderungenErledigt();

// The same question before a save that would go without them (the project's)
// and before a load or the fitting tool drops them: "Ja" is a promise to keep
// them, so a save cancelled, refused or failed asks again. True when they are saved, unchanged or none, or on "Nein"; false on
// "Abbrechen".
bool TpRhoAenderungenGesichert();

}  // namespace qirv
