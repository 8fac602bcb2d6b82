#pragma once
// What callers of the text window share before they touch it: its layout mode,
// and the line count by which they size its text field.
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

}  // namespace qirv
