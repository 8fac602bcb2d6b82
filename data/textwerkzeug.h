#pragma once
// Small text helpers of the file routines: blanks only (as the classic Trim
// functions), lengths counted in characters as the fixed-width fields count them.
#include <string>
#include <string_view>

#include "core/cp1252.h"

namespace qirv::text {

inline std::string RTrim(std::string_view s) {
    size_t e = s.size();
    while (e > 0 && s[e - 1] == ' ') --e;
    return std::string(s.substr(0, e));
}

inline std::string LTrim(std::string_view s) {
    size_t b = 0;
    while (b < s.size() && s[b] == ' ') ++b;
    return std::string(s.substr(b));
}

inline std::string Trim(std::string_view s) { return LTrim(RTrim(s)); }

// Pads with blanks to `breite` characters (Windows-1252 characters); longer text stays.
inline std::string PadRechts(std::string s, size_t breite) {
    const size_t n = Cp1252Length(s);
    if (n < breite) s.append(breite - n, ' ');
    return s;
}

}  // namespace qirv::text
