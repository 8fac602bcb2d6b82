#pragma once
// The text window (frmQTextEdit) as the rest of the program sees it: its layout
// mode, which callers set before they touch the window, the line count by which
// they size its text field, and the hook through which the core hands over a
// filled layout (the window lives in the desktop part and plugs in its display).
// Measures in twips, lines separated by CR LF.
#include <string>
#include <string_view>

#include "core/statereset.h"

namespace qirv {

struct TextFensterZustand {
    int TextEditModus = 0;  // 0 synonym list and spline parameters, 1 project status
};
QIRV_STATE(TextFensterZustand, TextFenster)

// Number of lines of a text whose lines end in CR LF: n line breaks give n + 1
// lines, a final line break adds none, an empty text gives 1.
int iZeilen(std::string_view text);

struct TextFensterInhalt {
    bool NeuLaden = true;  // close a window that is open first, so it loads afresh
    int TextEditModus = 0;  // 0 synonym list and spline parameters, 1 project status
    std::string Caption;
    bool InfoSichtbar = true;
    std::string InfoText;  // txtEditInfo
    int TextTop = 1040;    // txtEditText
    int TextHoehe = 0;
    std::string Text;
    int FensterBreite = 0;  // 0 keeps the width of the layout
    int FensterHoehe = 0;
};

using TextFensterFn = void (*)(const TextFensterInhalt&);

// Installed by the text window; without one nothing is shown.
inline TextFensterFn TextFensterAnzeigen = nullptr;

inline int TextZeilen(const std::string& t) { return iZeilen(t); }

}  // namespace qirv
