#pragma once
// Today's local date in a strftime form, for the dates the program writes
// into its files: the C library's formatting, not the program's month and
// year arithmetic, so that a fault there cannot hide in the expectation.
#include <cstddef>
#include <ctime>
#include <string>

namespace qirv::test {

inline std::string Heute(const char* form) {
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[32];
    return std::string(buf, std::strftime(buf, sizeof buf, form, &tm));
}

}  // namespace qirv::test
