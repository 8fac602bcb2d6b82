#pragma once
// What the core and the file routines ask of the text window (frmQTextEdit):
// the window lives in the desktop part, so callers hand over the filled layout
// and the window plugs in its display here. Measures in twips, lines end in CR LF.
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

using TextFensterFn = void (*)(const TextFensterInhalt&);

// Installed by the text window; without one nothing is shown.
inline TextFensterFn TextFensterAnzeigen = nullptr;

// Number of lines of a text whose lines end in CR LF: n line breaks give n + 1
// lines, a final line break adds none, an empty text gives 1.
int iZeilen(std::string_view text);

}  // namespace qirv
