#pragma once
// Small helpers shared by all parts of the program: two string helpers, the
// file-exists test that takes bare names in the program directory, the key
// filter of number fields, the counted wait cursor, the name of a new record
// file, path shortening for display and the switch to the program directory.
//
// Paths: "\" and "/" both separate folders. Texts are UTF-8; positions and
// lengths count characters.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/statereset.h"

namespace qirv {

// `s` without the `Anzahl` characters from position `Pos` (1-based) on.
// A `Pos` beyond the end leaves `s` unchanged; a stretch past the end removes
// everything from `Pos` on. `Pos` below 1 counts as 1, `Anzahl` below 0 as 0.
// Equal but for the case of ASCII letters.
bool GleichOhneFall(std::string_view a, std::string_view b);

std::string LoescheZeichen(std::string_view s, int Pos, int Anzahl);

// The text without any blank (character 32); tabs stay.
std::string EntferneLeerzeichen(std::string_view s);

// The path a file name stands for: a name without folder part is taken in the
// program directory, "\" becomes "/". When no file of exactly that name exists
// but one whose name differs only in letter case does (files named on a
// case-blind system), that one is returned.
std::string ProgrammPfad(std::string_view name);

// Whether an ordinary file exists (see ProgrammPfad for bare names). Folders,
// hidden files (name beginning with ".") and empty names answer false; every
// error answers false.
bool DateiExistiert(std::string_view name);

// Key filter of number fields: true for digits, "E", "e", "-", ".", ",",
// Enter (13), Backspace (8) and Delete (127). A comma is rewritten to "." in
// the caller's key. Every other key answers false and stays as it is.
bool PruefeZifferTaste(int& KeyAscii);

// Counted wait cursor: the outermost SetHourglass remembers the application
// pointer and shows the hourglass; the ResetHourglass that brings the count
// below 1 puts the remembered pointer back. The count is not clamped.
void SetHourglass();
void ResetHourglass();

struct Sanduhr {
    int16_t SanduhrZaehler = 0;
    int16_t SanduhrZeigerAlt = 0;
};
QIRV_STATE(Sanduhr, SanduhrStatus)

// Makes the program directory the current directory and returns the first
// name yymmddNN.CSV of today (NN = 01 .. 99) that does not exist there, without
// folder. When all 99 names of the day exist the result is "" (no name free:
// an existing record file is never handed out again).
std::string GetNewCSVFileName();
// The same for a given date "yymmdd".
std::string GetNewCSVFileName(std::string_view yymmdd);

// A path shortened for display to at most MaxLen + 1 characters: its drive
// ("C:\", or "/" for a path from the root), "..." and its tail from a folder
// separator; the drive and "..." alone when no separator lies in the stretch
// searched. Paths of at most MaxLen characters come back unchanged.
std::string KuerzePfad(std::string_view Pfad, int MaxLen);

// Makes the program directory the current directory (throws std::filesystem::
// filesystem_error when it cannot).
void SetAppPathAsCurDir();

// The part of a path after its last folder separator (all of it when there is
// none). The caller's path is left as it is.
std::string DateiNameAusPfad(std::string_view Pfad);

}  // namespace qirv
