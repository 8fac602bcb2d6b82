/*
 * Turns grid cells into clipboard text and back. The parser keeps empty fields and rows; pasting
 * then trims empty rows from the end, while spreading over a mark uses the parsed rows untrimmed
 * and clips them to the rectangle.
 */
#include "editors/auswahltext.h"

namespace qirv {

std::string AuswahlText(const ZellTexte& zeilen) {
    std::string text;
    for (size_t z = 0; z < zeilen.size(); ++z) {
        if (z > 0) text += "\r\n";
        for (size_t s = 0; s < zeilen[z].size(); ++s) {
            if (s > 0) text += '\t';
            text += zeilen[z][s];
        }
    }
    return text;
}

ZellTexte ZerlegeAuswahlText(std::string_view text) {
    ZellTexte zeilen;
    // A row starts with one empty field, so an empty line still yields one cell.
    std::vector<std::string> zeile(1);
    bool offen = false;  // a row has begun that no break has ended yet
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            // CR LF counts as one break; otherwise its LF would add an empty row.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            zeilen.push_back(std::move(zeile));
            // Gives the moved-from row its single empty field back before the next characters
            // append to it.
            zeile.assign(1, std::string());
            offen = false;
            continue;
        }
        offen = true;
        if (c == '\t')
            zeile.emplace_back();
        else
            zeile.back() += c;
    }
    // "a\r\n" gives one row, "a\t" one row of two fields, empty text none.
    if (offen) zeilen.push_back(std::move(zeile));
    return zeilen;
}

ZellTexte EingefuegteZeilen(std::string_view text) {
    ZellTexte zeilen = ZerlegeAuswahlText(text);
    while (!zeilen.empty() && zeilen.back().size() == 1 && zeilen.back()[0].empty()) zeilen.pop_back();
    // A last line holding just a TAB has two fields and stays.
    return zeilen;
}

std::vector<ZellText> VerteileAuswahlText(std::string_view text, const Markierung& m) {
    std::vector<ZellText> zellen;
    if (m.Leer()) return zellen;
    const ZellTexte zeilen = ZerlegeAuswahlText(text);
    for (size_t i = 0; i < zeilen.size(); ++i) {
        const int zeile = m.ErsteZeile + static_cast<int>(i);
        if (zeile > m.LetzteZeile) break;
        for (size_t j = 0; j < zeilen[i].size(); ++j) {
            const int spalte = m.ErsteSpalte + static_cast<int>(j);
            if (spalte > m.LetzteSpalte) break;
            zellen.push_back({zeile, spalte, zeilen[i][j]});
        }
    }
    return zellen;
}

}  // namespace qirv
