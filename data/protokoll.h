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

// Creates the record file ProtokollDatei as this run's own (exclusively: two
// copies of the program that chose the same name at their start must not
// write over each other's records); ProtokollDatei becomes its path. A
// numbered name yymmddNN.CSV another writer has taken gives way to the next
// free number of that day. False when none is left up to 999: ProtokollDatei
// is then "", and the next call searches today's names anew. True also where
// the file cannot be created for another reason; the write reports that.
bool NimmProtokollDatei();

// Before the protocol's first row: a name another writer has taken since it
// was chosen gives way to the first free name of today, so that the name
// shown is one the rows can go to.
void PruefeProtokollName();

// Writes the whole protocol into the file NimmProtokollDatei takes. A column
// appears when any of its entries is not 0. False after a write error or
// where no name is left, either reported; no file of another writer and no
// old file of the name is then changed.
bool SchreibeProtokoll();

}  // namespace qirv
