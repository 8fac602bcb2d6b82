/*
 * Keeps the text-window services in one slot, textStelle, whose fallback ignores every layout, and
 * counts lines for callers that size their text.
 */
#include "session/textfenster.h"

#include "session/dienststelle.h"

namespace qirv {
namespace {

class KeinTextFenster : public TextFensterDienste {
public:
    void Zeige(const TextFensterInhalt&) override {}
};

QIRV_DIENSTSTELLE(TextFensterDienste, KeinTextFenster, textStelle)

}  // namespace

TextFensterDienste& TextFensterDienst() { return textStelle.Aktiv(); }

void InstalliereTextFensterDienste(TextFensterDienste* dienste) { textStelle.Installiere(dienste); }

void SetzeProgrammTextFensterDienste(TextFensterDienste* dienste) { textStelle.SetzeProgramm(dienste); }

int iZeilen(std::string_view text) {
    int zeilen = 0;
    size_t pos = 0;
    for (;;) {
        ++zeilen;
        const size_t bruch = text.find("\r\n", pos);
        if (bruch == std::string_view::npos) break;
        // Skips both characters of the break. For "a\r\nb\r\n" pos goes 0, 3, 6; 6 is the size, so
        // the count stays 2.
        pos = bruch + 2;
        if (pos >= text.size()) break;
    }
    return zeilen;
}

}  // namespace qirv
