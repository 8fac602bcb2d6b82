/*
 * Formats the current local date as text in two orders. Both formatters take one snapshot from
 * Heute and add 1 to tm_mon, which counts from 0, and 1900 to tm_year.
 */
#include "data/dateidatum.h"

#include <cstdio>
#include <ctime>

namespace qirv {
namespace {

std::tm Heute() {
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    return tm;
}

}  // namespace

std::string DatumMonatTagJahr() {
    const std::tm tm = Heute();
    char buf[48];
    std::snprintf(buf, sizeof buf, "%02d-%02d-%04d", tm.tm_mon + 1, tm.tm_mday, tm.tm_year + 1900);
    return buf;
}

std::string KurzDatum() {
    const std::tm tm = Heute();
    char buf[48];
    std::snprintf(buf, sizeof buf, "%02d.%02d.%04d", tm.tm_mday, tm.tm_mon + 1, tm.tm_year + 1900);
    return buf;
}

}  // namespace qirv
