#pragma once
// Text helpers of the file routines: blank trimming (core/trim.h) and padding
// to the fixed widths, counted in characters as the fields count them.
#include <string>
#include <string_view>

#include "core/cp1252.h"
#include "core/trim.h"

namespace qirv::text {

// Pads with blanks to `breite` characters (Windows-1252 characters); longer text stays.
inline std::string PadRechts(std::string s, size_t breite) {
    const size_t n = Cp1252Length(s);
    if (n < breite) s.append(breite - n, ' ');
    return s;
}

}  // namespace qirv::text
