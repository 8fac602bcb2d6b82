#pragma once
// What the engines ask of the text window (frmQTextEdit): callers hand over the
// filled layout and the window shows it, through the text-window services (the
// window library sets them when the main window loads; session/dienststelle.h).
// Measures in twips, lines end in CR LF.
#include <string>
#include <string_view>

#include "platform/statereset.h"

namespace qirv {

struct TextFensterZustand {
    int TextEditModus = 0;  // 0 synonym list and spline parameters, 1 project status
};
QIRV_STATE(TextFensterZustand, TextFenster)

struct TextFensterInhalt {
    bool NeuLaden = true;   // close a window that is open first, so it loads afresh
    int TextEditModus = 0;
    std::string Caption;
    bool InfoSichtbar = true;
    std::string InfoText;   // txtEditInfo; empty leaves the field as the layout has it
    int TextTop = 1040;     // txtEditText
    int TextHoehe = 0;
    std::string Text;
    int FensterBreite = 0;  // 0 keeps the width of the layout
    int FensterHoehe = 0;
};

class TextFensterDienste {
public:
    virtual ~TextFensterDienste() = default;
    // Shows a prepared layout in the text window, not modal.
    virtual void Zeige(const TextFensterInhalt& inhalt) = 0;
};

TextFensterDienste& TextFensterDienst();
// Installs a test's fake over the program's own; nullptr takes it away again.
void InstalliereTextFensterDienste(TextFensterDienste* dienste);
// Sets the program's own implementation (nullptr: nothing is shown).
void SetzeProgrammTextFensterDienste(TextFensterDienste* dienste);

// Shows a layout through the services in use; without the text window nothing happens.
inline void TextFensterAnzeigen(const TextFensterInhalt& inhalt) { TextFensterDienst().Zeige(inhalt); }

// Number of lines of a text whose lines end in CR LF: n line breaks give n + 1
// lines, a final line break adds none, an empty text gives 1.
int iZeilen(std::string_view text);

}  // namespace qirv
