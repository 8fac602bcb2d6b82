#pragma once
// Writing a file so that a failure never leaves it half written: the content
// goes into a temporary file in the same folder, which then replaces the target.
#include <string>
#include <string_view>

namespace qirv {

// Writes `inhalt` (bytes as given) to `pfad`. On failure the old file is left as
// it was, the temporary file is removed and `fehlerText` (when given) says why.
bool SchreibeDateiSicher(const std::string& pfad, std::string_view inhalt, std::string* fehlerText = nullptr);

}  // namespace qirv
