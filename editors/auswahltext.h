#pragma once
// The text of a data grid's marked cells, as the clipboard carries it between
// the grids and other programs: the cells of a row separated by TAB, the rows
// by CR LF, no break after the last row. A text read back may break its lines
// with CR LF, LF or CR; a break at the very end starts no further row.
#include <string>
#include <string_view>
#include <vector>

namespace qirv {

// The marked rectangle of a grid: rows and columns from 0, first <= last.
// A last row below 0 means that nothing is marked.
struct Markierung {
    int ErsteZeile = 0;
    int ErsteSpalte = 0;
    int LetzteZeile = -1;
    int LetzteSpalte = -1;
    bool Leer() const { return LetzteZeile < 0; }
    bool operator==(const Markierung&) const = default;
};

// Cell texts row by row.
using ZellTexte = std::vector<std::vector<std::string>>;

// The selection text of these cells.
std::string AuswahlText(const ZellTexte& zeilen);

// The rows of a selection text, each split into its TAB-separated fields.
ZellTexte ZerlegeAuswahlText(std::string_view text);
// The rows of a pasted text: as above, empty lines at the end count for nothing.
ZellTexte EingefuegteZeilen(std::string_view text);

// One cell that a spread text writes.
struct ZellText {
    int Zeile = 0;
    int Spalte = 0;
    std::string Text;
    bool operator==(const ZellText&) const = default;
};

// A text spread over the marked rectangle from its first cell: line i goes into
// row ErsteZeile + i, field j of it into column ErsteSpalte + j, as far as the
// rectangle reaches; lines and fields beyond it are dropped. Cells the text does
// not reach are not listed: they keep their text. Nothing for an empty mark.
std::vector<ZellText> VerteileAuswahlText(std::string_view text, const Markierung& m);

}  // namespace qirv
