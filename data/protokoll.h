#pragma once
// The calculation record file yymmddNN.CSV: the protocol of results the user
// appended in the result window, written as separator-delimited text.
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "platform/statereset.h"

namespace qirv {

inline constexpr int ProtokollSpalten = 42;
// Largest record file read back (its rows are not limited; some 650 bytes each).
inline constexpr size_t ProtokollDateiGrenze = size_t{64} << 20;

struct Protokollzustand {
    // Rows 1..ProtokollZeilen (element 0 unused), columns 0..41 = ErgebnisWerte.
    std::vector<std::array<float, ProtokollSpalten>> ProtokollWerte = std::vector<std::array<float, ProtokollSpalten>>(1);
    int ProtokollZeilen = 0;
    bool ProtokollAn = false;     // a protocol with at least one row is open
    std::string ProtokollDatei;   // yymmddNN.CSV; a bare name lies in the program directory
    std::string AngelegteDatei;   // the record file this run created (its path): only it is written over
    char TrennzeichenCSV = ';';   // separator of the record file
};
QIRV_STATE(Protokollzustand, Protokoll)

// Column names of the record file, index 0 to 41.
extern const std::array<const char*, ProtokollSpalten> ProtokollSpaltenNamen;

// Writes the whole protocol into ProtokollDatei (a bare name becomes a path in
// the program directory, kept in ProtokollDatei). The name is taken when the
// file is created: a numbered name yymmddNN.CSV another writer has created in
// the meantime (another copy of the program) gives way to the next free number
// of that day. A column appears when any of
// its entries is not 0. False after a write error, which has been reported; an
// old file of that name is then left as it was.
bool SchreibeProtokoll();

}  // namespace qirv
