#pragma once
// Blank trimming of the classic text functions (only the blank, not tabs).
#include <string>
#include <string_view>

namespace qirv {

inline std::string LTrim(std::string_view s) {
    size_t a = s.find_first_not_of(' ');
    return a == std::string_view::npos ? std::string() : std::string(s.substr(a));
}

inline std::string RTrim(std::string_view s) {
    size_t b = s.find_last_not_of(' ');
    return b == std::string_view::npos ? std::string() : std::string(s.substr(0, b + 1));
}

inline std::string Trim(std::string_view s) { return LTrim(RTrim(s)); }

}  // namespace qirv
