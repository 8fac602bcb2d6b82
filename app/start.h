#pragma once
// The start-up of the program (the main window's load handler runs these steps
// in their order, between its own window steps) and the things only it keeps.
#include <string>
#include <string_view>

#include "platform/statereset.h"

namespace qirv {

struct Programmstart {
    bool SpracheEnglisch = false;
    std::string Kommandozeile;  // the whole command line, as the program was started
    std::string StartOrdner;    // the current folder then, before the start-up changes it
};
QIRV_STATE(Programmstart, Start)

// `nullKommaFuenfundsiebzig`: 0.75 in the system's default number format.
// DezimalKomma when it holds ","; the decimal separator follows.
void ErkenneDezimalKomma(std::string_view nullKommaFuenfundsiebzig);

// Before the start-up: when the program directory cannot be written (a
// program installed for all users), the files the program writes go to
// `benutzerOrdner` (created when needed; Ablage.Verzeichnis). Returns the
// notice for the status bar then, "" otherwise.
std::string WaehleAblage(const std::string& benutzerOrdner);

// The start values of the program state (model defaults, curve presets,
// factors, folders, record-file name, ...).
void SetzeStartwerte();

// Disables the menu items and tool-bar buttons that need a project.
void SperreProjektMenues();

// The project path from the command line, every quotation mark removed; a
// relative path is taken in Start.StartOrdner (where the user started the program).
std::string ProjektAusKommandozeile(std::string_view kommandozeile);

// At the start and with the last-run project: a curve preset that is 0 takes
// the critical temperature, pressure or the computed critical volume.
void VorgabenAusKritischenDaten();

// The experimental data file a loaded project names (BAQDateiProjekt): a name
// not ending in "BAQ" is refused with a message, the file is loaded otherwise
// and the editing items follow the point count. Rows loaded before that stay
// (no file named, or it was not loaded) are kept on the user's word.
void LadeProjektDatenfile();

// The project of the command line, up to the model window: loads ProjektDatei
// with its experimental data file and enables what a project brings. False when
// the project could not be loaded (nothing more happens then).
bool LadeStartProjekt();

}  // namespace qirv
