/*
 * Edits texts by character, filters key codes, counts nested wait-cursor requests and shortens
 * paths. Position-based functions first split UTF-8 into one view per character, then index that
 * list and join ranges back, so a cut never splits a multi-byte character. The cursor pair shares
 * SanduhrStatus, and each set needs a matching reset.
 */
#include "core/helpers.h"

#include <cctype>
#include <vector>

#include "platform/services.h"

namespace qirv {
namespace {

// The characters of a UTF-8 text, each as its own byte sequence.
std::vector<std::string_view> Zeichen(std::string_view s) {
    // The views point into the caller's text, so they must not outlive it.
    std::vector<std::string_view> z;
    for (size_t i = 0; i < s.size();) {
        // Starting at 1 guarantees progress even on a stray continuation byte, which then opens
        // its own element.
        size_t n = 1;
        while (i + n < s.size() && (static_cast<unsigned char>(s[i + n]) & 0xC0) == 0x80) ++n;
        z.push_back(s.substr(i, n));
        i += n;
    }
    return z;
}

std::string Verbinde(const std::vector<std::string_view>& z, size_t von, size_t bis) {
    std::string s;
    for (size_t i = von; i < bis && i < z.size(); ++i) s += z[i];
    return s;
}

bool IstTrenner(std::string_view c) { return c == "\\" || c == "/"; }

}  // namespace

bool GleichOhneFall(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

std::string LoescheZeichen(std::string_view s, int Pos, int Anzahl) {
    if (Pos < 1) Pos = 1;
    if (Anzahl < 0) Anzahl = 0;
    const auto z = Zeichen(s);
    const size_t von = static_cast<size_t>(Pos - 1);
    if (von >= z.size()) return std::string(s);
    // For "abcdef" with Pos 2 and Anzahl 3, von is 1: "a" and "ef" are joined. A start past the
    // end yields an empty tail.
    return Verbinde(z, 0, von) + Verbinde(z, von + static_cast<size_t>(Anzahl), z.size());
}

std::string EntferneLeerzeichen(std::string_view s) {
    std::string r;
    for (char c : s)
        if (c != ' ') r += c;
    return r;
}

bool PruefeZifferTaste(int& KeyAscii) {
    const int k = KeyAscii;
    if (k >= '0' && k <= '9') return true;
    switch (k) {
        case 'E':
        case 'e':
        case '-':
        case '.':
        case 13:
        case 8:
        case 127: return true;
        case ',':
            KeyAscii = '.';
            return true;
        default: return false;
    }
}

void SetHourglass() {
    auto& s = SanduhrStatus;
    auto* cursor = platform::Svc().cursor;
    ++s.SanduhrZaehler;
    // Only the outermost call saves the pointer; a nested one would save the hourglass itself.
    if (s.SanduhrZaehler == 1) s.SanduhrZeigerAlt = static_cast<int16_t>(cursor->AppPointer());
    if (cursor->AppPointer() != platform::PointerHourglass) cursor->SetAppPointer(platform::PointerHourglass);
}

void ResetHourglass() {
    auto& s = SanduhrStatus;
    --s.SanduhrZaehler;
    if (s.SanduhrZaehler < 1) platform::Svc().cursor->SetAppPointer(s.SanduhrZeigerAlt);
}

// The drive part kept in front of "..." is "X:\" for a path with a drive letter,
// the root separator for a path from the root, and else (as for a drive
// letter) the first three characters.
std::string KuerzePfad(std::string_view Pfad, int MaxLen) {
    const auto z = Zeichen(Pfad);
    const int L = static_cast<int>(z.size());
    if (L <= MaxLen || L == 0) return std::string(Pfad);
    int vorn = 3;
    if (L >= 3 && z[1] == ":" && IstTrenner(z[2])) vorn = 3;
    else if (IstTrenner(z[0])) vorn = 1;
    const std::string kopf = Verbinde(z, 0, vorn) + "...";
    // With L = 30, MaxLen = 20 and vorn = 3 the search starts at i = 16, so the tail has at most
    // 15 characters and the head 6, 21 in all.
    for (int i = std::max(L - MaxLen + vorn + 3, 1); i <= L; ++i)
        if (IstTrenner(z[i - 1])) return kopf + Verbinde(z, i - 1, z.size());
    return kopf;
}

std::string DateiNameAusPfad(std::string_view Pfad) {
    const size_t p = Pfad.find_last_of("\\/");
    // A path ending in a separator gives an empty name.
    return std::string(p == std::string_view::npos ? Pfad : Pfad.substr(p + 1));
}

}  // namespace qirv
