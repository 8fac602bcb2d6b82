/*
 * Counts the lines of a CR LF text by jumping from one break to the next.
 */
#include "core/textfenster.h"

namespace qirv {

int iZeilen(std::string_view text) {
    int zeilen = 0;
    size_t pos = 0;
    for (;;) {
        ++zeilen;
        const size_t bruch = text.find("\r\n", pos);
        if (bruch == std::string_view::npos) break;
        pos = bruch + 2;
        if (pos >= text.size()) break;
    }
    return zeilen;
}

}  // namespace qirv
