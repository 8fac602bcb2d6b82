#pragma once
// Writing a file so that a failure never leaves it half written: the content
// goes into a new temporary file of its own name in the target's folder, is
// flushed to disk and then replaces the target. A target that is a link is
// written through to the file it names (the link stays); an existing file
// keeps its permissions.
#include <functional>
#include <string>
#include <string_view>

namespace qirv {

class SeqWriter;

// Writes `inhalt` (bytes as given) to `pfad`. On failure the old file is left as
// it was, the temporary file is removed and `fehlerText` (when given) says why.
bool SchreibeDateiSicher(const std::string& pfad, std::string_view inhalt, std::string* fehlerText = nullptr);

// Writes a text file of the program through `schreibe` the same way. Throws
// DateiFehler (nothing of the old file lost) when creating, writing or replacing fails.
void SchreibeTextSicher(const std::string& pfad, const std::function<void(SeqWriter&)>& schreibe);

}  // namespace qirv
