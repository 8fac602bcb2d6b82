#pragma once
// The synonym list of one substance from SYNOM7.TXT and the CAS-RN check
// that precedes it.
#include <array>
#include <cstddef>
#include <string>

#include "session/textfenster.h"

namespace qirv {

// Largest synonym file read (a list of every substance with its synonyms).
inline constexpr size_t SynonymDateiGrenze = size_t{64} << 20;

// Fills Namen and Synonyme (lines ended by CR LF) for the block of CAS (trimmed
// in place). Fehler: the CAS-RN is not in the file, or the file is missing or
// ends early (the synonyms read up to then are kept). Shows the messages.
void FindSynonymVonCAS(std::string& CAS, std::string& Namen, std::string& Synonyme, bool& Fehler);

// Splits a names line into the first field, up to three middle fields
// (Mitte[1..3], each without its enclosing characters) and the last field.
// Fields beyond the third middle one are dropped. Zeile is consumed.
void ZerlegeSynonymZeile(std::string& Zeile, std::string& Erster, std::array<std::string, 4>& Mitte,
                         std::string& Letzter);

// Checks CAS (rewritten trimmed and left-aligned) and, when the synonym file
// has synonyms for it, shows the synonym list.
void PruefeCASundSynonyme(std::string& CAS, bool& Fehler);
// The same for the current substance's CASNr.
void PruefeCASundSynonyme(bool& Fehler);

// The text-window layout of a synonym list: the names above, the synonyms below.
TextFensterInhalt SynonymListeInhalt(const std::string& namen, const std::string& synonyme);

}  // namespace qirv
