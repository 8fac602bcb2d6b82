#pragma once
// The answer of an output or file operation that reports instead of throwing:
// success, or the reason it failed as a text for the user.
#include <string>
#include <utility>

namespace qirv::platform {

struct Ergebnis {
    std::string Fehler;  // empty on success

    bool Ok() const { return Fehler.empty(); }
    explicit operator bool() const { return Ok(); }

    static Ergebnis Erfolg() { return {}; }
    static Ergebnis Fehlschlag(std::string text) {
        if (text.empty()) text = "Unbekannter Fehler";
        return {std::move(text)};
    }
};

}  // namespace qirv::platform
