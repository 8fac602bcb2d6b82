#pragma once
// Reading lines and numbers back out of a state-calculation report.
#include <cstdlib>
#include <string>
#include <vector>

namespace qirv::test {

// The lines of a report (CR LF separated; a last line without CR LF counts).
inline std::vector<std::string> Zeilen(const std::string& bericht) {
    std::vector<std::string> z;
    size_t a = 0;
    while (a < bericht.size()) {
        const size_t e = bericht.find("\r\n", a);
        if (e == std::string::npos) {
            z.push_back(bericht.substr(a));
            break;
        }
        z.push_back(bericht.substr(a, e - a));
        a = e + 2;
    }
    return z;
}

// The first line that contains `teil`, or "".
inline std::string ZeileMit(const std::string& bericht, const std::string& teil) {
    for (const std::string& z : Zeilen(bericht))
        if (z.find(teil) != std::string::npos) return z;
    return "";
}

// The number that follows `teil` in the report (0 when `teil` is missing).
inline double ZahlNach(const std::string& bericht, const std::string& teil) {
    const size_t i = bericht.find(teil);
    if (i == std::string::npos) return 0;
    return std::strtod(bericht.c_str() + i + teil.size(), nullptr);
}

}  // namespace qirv::test
