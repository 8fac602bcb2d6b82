/*
 * Estimates text sizes without a font system and splits text into lines. Widths come from a
 * character count scaled by the font's pixel size, while the widest-line helper works with
 * whichever Textmass it is given.
 */
#include "platform/textmass.h"

#include <algorithm>
#include <cmath>

namespace qirv::platform {
namespace {

// Continuation bytes (10xxxxxx) are skipped, so "Größe" counts 5 though it takes 7 bytes.
size_t Utf8Zeichen(std::string_view s) {
    size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

}  // namespace

// A size that is zero, negative or not finite counts as 10 points; 12 points give 16 pixels.
double Pixelgroesse(const FontSpec& schrift) {
    const double pt = std::isfinite(schrift.size) && schrift.size > 0 ? schrift.size : 10;
    return pt * 96.0 / 72.0;
}

double Schaetzmass::Breite(const FontSpec& schrift, std::string_view zeile) const {
    return 0.55 * Pixelgroesse(schrift) * Utf8Zeichen(zeile);
}

double Schaetzmass::Zeilenhoehe(const FontSpec& schrift) const { return std::ceil(1.2 * Pixelgroesse(schrift)); }

std::vector<std::string> Zeilen(std::string_view text) {
    std::vector<std::string> z;
    // An empty text has no lines, yet "a\n" has two, the second one empty.
    if (text.empty()) return z;
    std::string zeile;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            z.push_back(zeile);
            zeile.clear();
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            zeile += c;
        }
    }
    z.push_back(zeile);
    return z;
}

double ZeilenBreite(const Textmass& m, const FontSpec& f, const std::vector<std::string>& zeilen) {
    double b = 0;
    for (const auto& z : zeilen) b = std::max(b, m.Breite(f, z));
    return b;
}

}  // namespace qirv::platform
