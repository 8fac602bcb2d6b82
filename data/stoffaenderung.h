#pragma once
// The question before changed substance data are dropped: the exit, a project
// load, another substance or another database. A fit's or the editor's
// take-over changes the current substance in memory only (StoffAenderung,
// core/state.h); a private database keeps it.
#include <string>

#include "platform/statereset.h"

namespace qirv {

// The private database last written with the current substance's record, the
// CAS-RN the record carries there and the substance it was written for (the
// count Bank.StoffGelesen of substances read then). A project saved while that
// substance is current names it in place of the database in use, so that it
// loads the data the user chose to write (the writer gives the file the
// ending of its kind, by whose digit a project names a database).
struct PrivaterStoffsatz {
    std::string Pfad;
    std::string CAS;
    int Gelesen = 0;
};
QIRV_STATE(PrivaterStoffsatz, PrivatSatz)

inline constexpr const char* StoffAenderungFrage =
    "Die Stoffdaten wurden geändert und nicht in ein privates Datenbank-File geschrieben.\n\nJetzt schreiben?";

// Asks StoffAenderungFrage (Ja/Nein/Abbrechen) under `titel` while the data
// are changed and not written. "Ja" writes the private database through the
// editor's writer (StoffEditor()); a write cancelled or failed asks again.
// True: go on (nothing to write, written, or "Nein": the caller drops them);
// false: "Abbrechen", nothing may change.
bool StoffAenderungenErledigt(const std::string& titel);

}  // namespace qirv
