#pragma once
// Finding a substance of the substance list by name, CAS-RN, database number
// or a synonym of the synonym file SYNOM7.TXT, with the normalisation of
// spelling variants the synonym file relies on.
#include <string>
#include <string_view>

#include "core/zahleingabe.h"

namespace qirv {

// The choice window's search (OK button, Enter in its name field). On success
// Gefunden and Index = the list index; otherwise Index = -1 after "nothing
// found", or the choice window's position - 1 when only the synonym file knows
// the substance. Shows the failure messages and updates the choice window.
void FindeStoff(const std::string& Name, int& Index, bool& Gefunden);

// Normalises Name (upper case, blanks removed; written back) and looks it up in
// the synonym file: CAS = the CAS line of the matching block, "END" when nothing
// matched; NamenZeile = the names line of the last block read. Fehler only when
// the file could not be opened (a message has been shown).
void SucheSynonymCAS(std::string& Name, std::string& CAS, std::string& NamenZeile, bool& Fehler);

// The spelling normalisation of a text that is already upper case without blanks.
std::string NormiereSchreibweise(std::string t);

// Upper case as the classic runtime makes it on a Western code page ("ß" stays),
// then any "ä", "ö", "ü" left become "Ä", "Ö", "Ü".
std::string GrossUmlaute(const std::string& s);

// Splits a names line of the synonym file for the message about a substance the
// database lacks (a failing step is skipped; Letzter may stay unchanged).
void ZerlegeNamenZeile(const std::string& NamenZeile, std::string& Erster, std::string& Mitte,
                       std::string& Letzter);

// List name i as the choice window shows it: trimmed, cut before its first ";".
std::string ListenAnzeigeName(int i);

// First list index whose CAS-RN, right-trimmed, equals CAS; 0 when none. CAS is
// right-trimmed in place (leading blanks stay and then prevent a match).
int FindeStoffNachCAS(std::string& CAS);
// First list index whose database number equals Nr; 0 when none.
int FindeStoffNachNummer(int Nr);
// A database number typed into the choice window's number field: the
// program's one reader, then the nearest whole number (halves to the even
// one) as a 16-bit integer; a number beyond that range is out of range.
ZahlLesung StoffNummerAusText(std::string_view text);

}  // namespace qirv
