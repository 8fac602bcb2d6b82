#pragma once
// States of the test substance (tests/statecalc/rechnung.h) with an ideal-gas
// heat capacity, so that the caloric functions exist, and small helpers to read
// the report.
#include <charconv>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "core/cp1252.h"
#include "core/eos.h"
#include "core/saettigung.h"
#include "core/state.h"
#include "tests/statecalc/korrelationen.h"  // SetzePunkt: the given T and p of the direct input
#include "tests/statecalc/rechnung.h"

namespace qirv::test {

// The test substance with the ideal-gas cp polynomial of n-butane.
inline void SetzeKalorikStoff(int eosTyp = 6) {
    SetzeTestStoff(eosTyp);
    AktStoff.cpIdGPoly.K = {0, 9.487f, 0.3313f, -1.108e-4f, -2.822e-9f, 0};
    Modell.cpIdGTyp = 1;
}

// The saturation pressure of the cubic equation at T: both phases exist there.
inline double Saettigungsdruck(double T) {
    double q = 0, ao = 0, au = 0;
    int f = 0;
    return pLV_CEOS(T, q, ao, au, f);
}

// Where the states of the tests lie against the test substance (Tc 500 K, pc 4000 kPa).
struct TpZustand {
    const char* Name;
    double T, p;
    bool L, V;
};
inline std::vector<TpZustand> TestZustaende() {
    return {{"vapour", 400, 500, false, true},
            {"liquid", 400, 1500, true, false},
            {"saturated", 400, Saettigungsdruck(400), true, true},
            {"supercritical", 600, 6000, true, true}};
}

// The report's lines without their CR LF.
inline std::vector<std::string> Zeilen(const std::string& bericht) {
    std::vector<std::string> z;
    size_t a = 0;
    for (size_t e; (e = bericht.find("\r\n", a)) != std::string::npos; a = e + 2) z.push_back(bericht.substr(a, e - a));
    if (a < bericht.size()) z.push_back(bericht.substr(a));
    return z;
}

// The first line that starts with `anfang`; "" when none does.
inline std::string ZeileMit(const std::string& bericht, const std::string& anfang) {
    for (const std::string& z : Zeilen(bericht))
        if (z.rfind(anfang, 0) == 0) return z;
    return "";
}

// The number that starts at `pos` of `text` after blanks (0 when none), read
// with "." whatever the process locale (strtod would take a German ",").
inline double ZahlAb(const std::string& text, size_t pos) {
    pos = text.find_first_not_of(' ', pos);
    if (pos == std::string::npos) return 0;
    if (text[pos] == '+') ++pos;
    double v = 0;
    std::from_chars(text.data() + pos, text.data() + text.size(), v);
    return v;
}

// The number that follows `teil` in the report (0 when `teil` is missing).
inline double ZahlNach(const std::string& bericht, const std::string& teil) {
    const size_t i = bericht.find(teil);
    return i == std::string::npos ? 0 : ZahlAb(bericht, i + teil.size());
}

// The characters of a line (code page) from 1-based column `von` to `bis`.
inline std::string Spalten(const std::string& zeile, int von, int bis) {
    const std::string b = Utf8ToCp1252(zeile);
    if (static_cast<size_t>(von) > b.size()) return "";
    return Cp1252ToUtf8(b.substr(static_cast<size_t>(von) - 1, static_cast<size_t>(bis - von + 1)));
}

}  // namespace qirv::test
