#pragma once
// Small helpers shared by all parts of the program: string helpers, the key
// filter of number fields, the counted wait cursor and path shortening for
// display. Files by bare names in the program directory: session/programmpfad.h.
//
// Paths: "\" and "/" both separate folders. Texts are UTF-8; positions and
// lengths count characters.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/statereset.h"

namespace qirv {

// Equal but for the case of ASCII letters.
bool GleichOhneFall(std::string_view a, std::string_view b);

// `s` without the `Anzahl` characters from position `Pos` (1-based) on.
// A `Pos` beyond the end leaves `s` unchanged; a stretch past the end removes
// everything from `Pos` on. `Pos` below 1 counts as 1, `Anzahl` below 0 as 0.
std::string LoescheZeichen(std::string_view s, int Pos, int Anzahl);

// The text without any blank (character 32); tabs stay.
std::string EntferneLeerzeichen(std::string_view s);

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

// A path shortened for display to at most MaxLen + 1 characters: its drive
// ("C:\", or "/" for a path from the root), "..." and its tail from a folder
// separator; the drive and "..." alone when no separator lies in the stretch
// searched. Paths of at most MaxLen characters come back unchanged.
std::string KuerzePfad(std::string_view Pfad, int MaxLen);

// The part of a path after its last folder separator (all of it when there is
// none). The caller's path is left as it is.
std::string DateiNameAusPfad(std::string_view Pfad);

}  // namespace qirv
