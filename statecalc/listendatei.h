#pragma once
// The result list as a text file (*.LST): the layout of statecalc/ergebnisliste.h
// in Windows-1252 with CR LF line ends.
#include <string>

#include "statecalc/ergebnisliste.h"

namespace qirv {

// The name the list file gets: ".LST" is appended to a name that does not begin
// with "LPT", has no "." and is shorter than 9 characters; a name without folder
// ("\" counts as "/") goes where the program writes its files (core/ablage.h):
// the program directory, or the user's folder when that cannot be written.
std::string ListenDateiName(const std::string& name);

// Writes the result list of the loaded points into the file of that name
// (changing the name argument as ListenDateiName does), through a temporary
// file. Failing, it shows the reason in a box "Ausgabe-Fehler" (a failed
// write names the file and leaves the old one as it was; a list that fails
// part-way is written up to there) and sets `Fehler` to Wahr; it never clears it. The two flags are "with the extended section"
// and the concept of the calculation, the text names the calculation.
void ResultFile(std::string& Dateiname, bool& Erweitert, bool& Global, std::string& Situationstext, int& Fehler);

}  // namespace qirv
