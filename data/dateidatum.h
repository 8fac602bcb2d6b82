#pragma once
// Dates as the program's files write them.
#include <string>

namespace qirv {

// Today as month-day-year with hyphens: "03-14-2025" (record file title, database header).
std::string DatumMonatTagJahr();

// Today in the short date form of the program's text files: "14.03.2025".
std::string KurzDatum();

}  // namespace qirv
