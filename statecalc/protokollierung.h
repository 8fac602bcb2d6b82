#pragma once
// The protocol of chosen results: the result window appends the result vector
// row by row ("Ergebnis protokollieren"); closing it writes the record file
// (data/protokoll.h), puts the file on the clipboard with tabs for the
// separator, ready for a spreadsheet, and takes the next free record-file name.
// The rows live in Protokoll (data/protokoll.h); their number has no limit.
#include <optional>
#include <string>

#include "session/zustandsdienste.h"

namespace qirv {

inline constexpr const char* TrennzeichenWarnungTitel = "Warnung Trennzeichen (Delimiter)";
// The warning about "," as separator beside a decimal comma (lines separated by "\n").
std::string TrennzeichenWarnung();

// Whether `werte` holds a value the record file shows (one not 0 as a 32-bit value).
bool ProtokollWerteVorhanden(const ErgebnisVektor& werte);
inline constexpr const char* KeineProtokollWerteText =
    "Die letzte Berechnung hat keine Werte ergeben.\nEs wurde nichts protokolliert.";
inline constexpr const char* KeineProtokollWerteTitel = "Hinweis";

// Why a batch run's point is not recorded (title KeineProtokollWerteTitel):
// its values come from no point calculated (nullopt), or from `punkt`, which
// is no active row any more (`aktiv` false), or the rows or the point shown
// changed since it was calculated.
std::string ProtokollOhnePunktText(std::optional<int> punkt, bool aktiv);

// Appends `werte` as one row of 32-bit values and opens the protocol; the
// record file is taken (NimmProtokollDatei) with the first row. While the
// separator is "," and the system writes a decimal comma, every append shows
// the warning first (the row is appended all the same).
void ProtokollZeileAnhaengen(const ErgebnisVektor& werte);

// Writes the record file when the protocol is open, removes an empty record
// file, copies the file to the clipboard (each line ended by CR LF, every
// separator a tab; a file that cannot be read leaves the clipboard alone) and
// starts a new record file. When writing fails the protocol stays open with its
// rows and name, nothing is copied, and the result is false.
bool ProtokollAbschliessen();

}  // namespace qirv
