#pragma once
// The question before changed substance data are dropped: the exit, a project
// load, another substance or another database. A fit's or the editor's
// take-over changes the current substance in memory only (StoffAenderung,
// core/state.h); a private database keeps it.
#include <string>

namespace qirv {

inline constexpr const char* StoffAenderungFrage =
    "Die Stoffdaten wurden geändert und nicht in ein privates Datenbank-File geschrieben.\n\nJetzt schreiben?";

// Asks StoffAenderungFrage (Ja/Nein/Abbrechen) under `titel` while the data
// are changed and not written. "Ja" writes the private database through the
// editor's writer (StoffEditor()); a write cancelled or failed asks again.
// True: go on (nothing to write, written, or "Nein": the caller drops them);
// false: "Abbrechen", nothing may change.
bool StoffAenderungenErledigt(const std::string& titel);

}  // namespace qirv
