#pragma once
// Writing a file so that a failure never leaves it half written: the content
// goes into a new temporary file "<name>.~<16 hex digits>" in the target's
// folder, is flushed to disk and then replaces the target. A target that is a
// link is written through to the file it names (the link stays); an existing
// file keeps its permissions, and one this process may not write is refused
// as a plain write would refuse it. Temporary files of the same target that a
// killed writer left behind are removed by the next write of it.
#include <string>
#include <string_view>

namespace qirv {

// Writes `inhalt` (bytes as given) to `pfad`; 0, or the errno of the step that
// failed. On failure the old file is left as it was and the temporary file is
// removed.
int SchreibeDateiSicherNr(const std::string& pfad, std::string_view inhalt);

// The same; on failure `fehlerText` (when given) is SchreibFehlerText.
bool SchreibeDateiSicher(const std::string& pfad, std::string_view inhalt, std::string* fehlerText = nullptr);

// What failed, in German ("Datenträger voll", "Zugriff verweigert", ...), for
// the errno of a failed write.
std::string SchreibFehlerGrund(int err);

// The message of a failed write: the reason, a line break and the file.
std::string SchreibFehlerText(int err, const std::string& pfad);

}  // namespace qirv
