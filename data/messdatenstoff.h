#pragma once
// Whose substance the experimental rows are, beside the current one: the
// CAS-RN the current substance stands on, what a reader of the rows says
// where they are another substance's, and the rows following a corrected
// CAS-RN of their own substance.
#include <string>

#include "platform/statereset.h"

namespace qirv {

// The CAS-RN the current substance stands on, trimmed: that of the private
// database its record was last written to while it is current (a project
// names that database and that CAS-RN), else that of its entry in the list;
// "" without a current substance.
std::string CASDesAktuellenStoffs();

// Whether CAS-RN `cas` names the current substance: the CAS-RN it stands on,
// or that of its entry in the database in use where a correction written to
// a private database replaced it (older data files carry that one).
bool IstAktuellerStoff(const std::string& cas);

// Whether two CAS-RNs name one substance: the same number, blanks aside, or
// both the current substance's. Every judgement of whose rows or files are
// whose goes through here.
bool GleicherStoff(const std::string& a, const std::string& b);

// Whether rows are loaded that carry another substance than the current one
// (any substance, where none is current).
bool MessdatenEinesAnderenStoffs();

// The step that makes substance `name` (CAS-RN `cas`) current with the rows
// kept, as the user can take it here: the substance choice where the database
// in use holds it, else a database that holds it.
std::string WegZumStoff(const std::string& cas, const std::string& name);

// Why the rows cannot be the presets of a batch calculation: they belong to
// another substance than the current one, whose data and models a calculation
// uses; "" where they are the current substance's.
std::string FremdeStapeldatenText();

// The current substance's record was written to a private database: rows that
// carried the CAS-RN `vorher` it stood on before carry the one it stands on
// now (a corrected CAS-RN), and count as changed, since their file, if any,
// names the old one.
void MessdatenFolgenDemStoff(const std::string& vorher);

// The CAS-RN rows carried before they followed a corrected one, where that
// was their only change, while they are the same list (Daten.Wechsel) and not
// saved since: the save question names both. "" otherwise.
std::string VorigeCASDerMessdaten();
// A save of the rows wrote the CAS-RN they carry.
void MessdatenCASGespeichert();

struct MessdatenCASStand {
    std::string CAS;
    int Wechsel = -1;
};
QIRV_STATE(MessdatenCASStand, MessdatenCASVorher)

}  // namespace qirv
