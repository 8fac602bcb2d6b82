// Build tool: writes the sample substance database from sample-substances.csv
// into the program directory, as QIRV.Q07 and (for tests) QIRV.Q06, with the
// same record writer the program uses.
//   beispieldatenbank <csv> <output folder>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "data/stoffsatz.h"

namespace {

// One CSV record (RFC 4180: quoted fields may hold commas and doubled quotes).
std::vector<std::string> CsvZeile(const std::string& zeile) {
    // Starting with one empty field and adding one per comma keeps empty fields: "a,b," gives
    // three, the last one empty.
    std::vector<std::string> felder(1);
    bool inQuotes = false;
    for (size_t i = 0; i < zeile.size(); ++i) {
        const char c = zeile[i];
        if (inQuotes) {
            // This test must come before the one for a single quote, or the first of two quotes
            // would end the field. The extra step skips the second quote: "a ""b""" is read as a
            // "b".
            if (c == '"' && i + 1 < zeile.size() && zeile[i + 1] == '"') {
                felder.back() += '"';
                ++i;
            } else if (c == '"') {
                inQuotes = false;
            } else {
                felder.back() += c;
            }
        } else if (c == '"') {
            inQuotes = true;
        } else if (c == ',') {
            felder.emplace_back();
        } else if (c != '\r') {
            // The file is opened in binary mode, so a CRLF line still ends in a carriage return
            // here; outside quotes it is dropped, else it would stick to the last field or column
            // name.
            felder.back() += c;
        }
    }
    return felder;
}

}  // namespace

// Reads and checks the whole CSV before it writes, so a bad line ends the run with no database
// file touched. The exit code is 2 for a wrong argument count, 1 for a failed read, check or
// write, and 0 on success.
int main(int argc, char** argv) {
    using namespace qirv;
    if (argc != 3) {
        std::cerr << "usage: beispieldatenbank <csv> <output folder>\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::cerr << "cannot read " << argv[1] << "\n";
        return 1;
    }
    std::string zeile;
    std::getline(in, zeile);
    const std::vector<std::string> kopf = CsvZeile(zeile);
    std::map<std::string, size_t> spalte;
    // Columns are found by header name, so their order in the CSV is free; if a name occurs twice,
    // the later column wins.
    for (size_t k = 0; k < kopf.size(); ++k) spalte[kopf[k]] = k;
    for (const char* pflicht : {"german_name", "english_name", "formula", "cas"}) {
        if (!spalte.count(pflicht)) {
            std::cerr << "column " << pflicht << " missing\n";
            return 1;
        }
    }

    std::vector<StoffEintrag> stoffe;
    int zeilenNr = 1;
    while (std::getline(in, zeile)) {
        ++zeilenNr;
        if (zeile.empty() || zeile == "\r") continue;
        const std::vector<std::string> f = CsvZeile(zeile);
        // A record with a missing or surplus field stops the run; the equal count also keeps every
        // column index from the header valid for f below.
        if (f.size() != kopf.size()) {
            std::cerr << "line " << zeilenNr << ": " << f.size() << " fields, expected " << kopf.size() << "\n";
            return 1;
        }
        StoffEintrag e;
        e.Name = f[spalte["german_name"]];
        e.NameAlt = f[spalte["english_name"]];
        e.Formel = f[spalte["formula"]];
        e.CAS = f[spalte["cas"]];
        // Numbers start at 1 and follow the stored entries, not the file's lines, so blank lines
        // leave no gaps.
        e.Nummer = static_cast<int16_t>(stoffe.size() + 1);
        // The value columns w1, w2 and so on are optional, unlike the four checked above; a
        // missing one leaves the entry's default in place. Index 0 of Werte is not filled here.
        for (int i = 1; i <= AnzahlWerte; ++i) {
            auto it = spalte.find("w" + std::to_string(i));
            if (it == spalte.end()) continue;
            const std::string& t = f[it->second];
            if (t.empty()) continue;  // empty value: stays 1E-37
            double x = 0;
            auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), x);
            // from_chars stops at the first character it cannot use and still reports success, so
            // the end must be compared as well: "1,5" parses as 1 and is refused only because the
            // comma is left over.
            if (ec != std::errc() || p != t.data() + t.size()) {
                std::cerr << "line " << zeilenNr << ", w" << i << ": not a number: " << t << "\n";
                return 1;
            }
            e.Werte[i] = static_cast<float>(x);
        }
        stoffe.push_back(e);
    }

    std::vector<StoffSatzQ07> q07;
    std::vector<StoffSatzQ06> q06;
    for (const auto& e : stoffe) {
        q07.push_back(SatzQ07Aus(e));
        q06.push_back(SatzQ06Aus(e));
    }
    const std::string ziel = argv[2];
    // Taken once, so both files carry the same date even when the run crosses midnight.
    const std::string datum = KopfDatumHeute();
    if (!SchreibeDatenbankDatei(ziel + "/QIRV.Q07", q07, datum) ||
        !SchreibeDatenbankDatei(ziel + "/QIRV.Q06", q06, datum)) {
        std::cerr << "cannot write the database into " << ziel << "\n";
        return 1;
    }
    return 0;
}
