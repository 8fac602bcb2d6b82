#pragma once
// How the substance data editor writes data into its fields and reads them
// back: the plain number text (" .5", "-2.5", " 250"), the empty-value marks
// ("<>" for a missing datum, " 0" for one given as zero), the key rule of its
// fields and the type caption of the liquid and solid cp equations.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "calcsetup/eingabe.h"  // FeldZahl: a field text as a number, nullopt beyond the range
#include "core/state.h"
#include "dbeditor/feldkarte.h"

namespace qirv {

inline constexpr const char* LeerMarke = "<>";
inline constexpr const char* NullMarke = " 0";

// The text of the datum of field `e` in `s` as the load writes it: numbers as
// plain number text, texts without leading and trailing blanks. Empty for a
// field without a datum in `s`.
std::string DatumText(const FeldEintrag& e, Stoff& s);

// The marks of the empty-value convention: a text that reads as 0 becomes "<>",
// one that reads exactly as 1E-37 becomes " 0", any other stays.
std::string MitLeerMarken(const std::string& text);

// A key typed into DD(dd) (character code; 3 Ctrl+C and 22 Ctrl+V pass).
// DD(0)..DD(82) take only what a number needs and turn "," into "."; the
// other fields take every key as typed. A refused key becomes 0.
void FeldTaste(int dd, int& KeyAscii);

// The type caption of a liquid or solid cp equation from the texts of its
// fields C0..C4, TLo, THi: "Funktion Typ DIPPR", "Polynomfunktion Typ 1" or
// "... Typ 2", or "" (no range, C0 = 0, or a text beyond the number range).
std::string CpTypText(const std::array<std::string, 7>& texte, float cpC2Grenze);

// The two case captions of the cp tab: "Fall C0 <> 0 und |C2| < 100:" and "... > 100:".
std::array<std::string, 2> CpFallTexte(float cpC2Grenze);

// The text of a field cut or filled with blanks to `breite` characters.
std::string FesteBreite(std::string_view text, int breite);

}  // namespace qirv
