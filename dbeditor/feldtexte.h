#pragma once
// How the substance data editor writes data into its fields and reads them
// back: the plain number text (" .5", "-2.5", " 250"), the empty-value marks
// ("<>" for a missing datum, " 0" for one given as zero), the key rule of its
// fields and the type caption of the liquid and solid cp equations.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/state.h"
#include "dbeditor/feldkarte.h"

namespace qirv {

inline constexpr const char* LeerMarke = "<>";
inline constexpr const char* NullMarke = " 0";

// The number of a field's text, read by the program's one reader (a "," is
// the point); an empty field and the mark "<>" are no datum, 0. nullopt for a
// text that is not wholly one number or beyond the 64-bit range.
std::optional<double> DatenbankZahl(std::string_view text);

// Why the text of the number field `e` cannot be stored ("" when it can): no
// number, beyond the 32-bit range, a limit no 16-bit integer.
std::string Unspeicherbar(const FeldEintrag& e, const std::string& text);
// The box's text refusing it, naming the text and the field (and its frame).
std::string UnspeicherbarText(const FeldEintrag& e, const std::string& text, const std::string& grund);

// The text of the datum of field `e` in `s` as the load writes it: numbers as
// plain number text, texts without leading and trailing blanks. Empty for a
// field without a datum in `s`.
std::string DatumText(const FeldEintrag& e, Stoff& s);

// The marks of the empty-value convention: a text that reads as 0 becomes "<>",
// one that reads exactly as 1E-37 becomes " 0", any other (also one that is no
// number) stays.
std::string MitLeerMarken(const std::string& text);

// A key typed into DD(dd) (character code; 3 Ctrl+C and 22 Ctrl+V pass).
// DD(0)..DD(82) take only what a number needs and turn "," into "."; the
// other fields take every key as typed. A refused key becomes 0.
void FeldTaste(int dd, int& KeyAscii);

// The type caption of a liquid or solid cp equation from the texts of its
// fields C0..C4, TLo, THi: "Funktion Typ DIPPR", "Polynomfunktion Typ 1" or
// "... Typ 2", or "" (no range, C0 = 0, or a text that is no 32-bit number).
std::string CpTypText(const std::array<std::string, 7>& texte, float cpC2Grenze);

// The two case captions of the cp tab: "Fall C0 <> 0 und |C2| < 100:" and "... > 100:".
std::array<std::string, 2> CpFallTexte(float cpC2Grenze);

// The text of a field cut or filled with blanks to `breite` characters.
std::string FesteBreite(std::string_view text, int breite);

}  // namespace qirv
