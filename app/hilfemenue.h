#pragma once
// The help menu, the first-steps button and the unit-conversion program of the
// main window, without the window.
#include <string>

namespace qirv {

// Help topics the main window asks for.
inline constexpr int HilfeIndexKontext = 10380;     // "Hilfe zur Hilfe, Hilfeindex"
inline constexpr int HilfeTippsKontext = 11124;     // "Tipps und Tricks"
inline constexpr int ErsteSchritteKontext = 11223;  // "Erste Schritte"

// Opens the help file set at start-up at a context number; 0 is its default topic.
void ZeigeHilfeThema(int kontext);

// "Hinweis zur HTML-Hilfe" and the information box about the program.
std::string HilfeHinweisText();
void ZeigeHilfeHinweis();
void ZeigeProgrammInfo();

// Starts the sibling unit-conversion program Tut3W.EXE of the program directory
// without waiting for it; says so when it cannot be started.
void StarteEinheitenUmrechnung();

}  // namespace qirv
