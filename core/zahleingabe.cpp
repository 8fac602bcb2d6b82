/*
 * Turns typed text into a number or a reason for refusing it. LiesZahl trims blanks, has Zahlform
 * check the whole text and rewrite it in C++ notation, converts that with std::from_chars and
 * tests the range of the intended storage. ZahlOderMeldung adds the message box, whose wording
 * comes from ZahlFehlerText. Because from_chars ignores the locale, point and comma are both
 * handled in Zahlform.
 */
#include "core/zahleingabe.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "platform/services.h"

namespace qirv {
namespace {

constexpr std::string_view Blanks = " \t\r\n";

bool Ziffer(char c) { return c >= '0' && c <= '9'; }

// The digits from `i` on; `i` stands behind them.
size_t Ziffern(std::string_view t, size_t& i) {
    const size_t anfang = i;
    while (i < t.size() && Ziffer(t[i])) ++i;
    return i - anfang;
}

// `t` as the C++ form of the number, or nothing when it is not wholly one.
std::optional<std::string> Zahlform(std::string_view t) {
    // Collects the checked characters only: "+1,5e3" becomes "1.5e3".
    std::string form;
    size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
        // std::from_chars accepts no leading plus, so only a minus is copied.
        if (t[i] == '-') form += '-';
        ++i;
    }
    size_t vor = i;
    size_t n = Ziffern(t, i);
    form.append(t.substr(vor, i - vor));
    if (i < t.size() && (t[i] == '.' || t[i] == ',')) {
        form += '.';
        vor = ++i;
        const size_t nach = Ziffern(t, i);
        form.append(t.substr(vor, i - vor));
        n += nach;
    }
    // n counts digits on both sides of the separator: ".5" and "5." pass, "." alone does not.
    if (n == 0) return std::nullopt;
    if (i < t.size() && (t[i] == 'E' || t[i] == 'e')) {
        form += 'e';
        vor = ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        if (Ziffern(t, i) == 0) return std::nullopt;
        form.append(t.substr(vor, i - vor));
    }
    if (i != t.size()) return std::nullopt;
    return form;
}

// At most this many characters of a refused text in its box (a pasted line
// may be long); a UTF-8 character is not cut.
std::string Gekuerzt(std::string_view text) {
    constexpr size_t Zeichen = 60;
    size_t n = 0, i = 0;
    for (; i < text.size(); ++i) {
        // UTF-8 continuation bytes are not counted, so a cut falls at the start of the 61st
        // character; a text of exactly 60 stays whole.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
        if (n++ == Zeichen) return std::string(text.substr(0, i)) + "…";
    }
    return std::string(text);
}

}  // namespace

bool Passt32(double x) {
    // Negated so that a NaN is refused too; it also precedes the cast, which is undefined for a
    // value beyond the float range.
    if (!(std::fabs(x) <= std::numeric_limits<float>::max())) return false;
    // A value such as 1e-46 rounds to 0 as a float and is refused, while a true 0 passes.
    return x == 0 || static_cast<float>(x) != 0;
}

ZahlLesung LiesZahl(std::string_view text, LeeresFeld leer, Zahlspeicher speicher) {
    const size_t a = text.find_first_not_of(Blanks);
    if (a == std::string_view::npos) {
        if (leer == LeeresFeld::Null) return {0, ZahlGrund::Gelesen};
        return {0, ZahlGrund::Leer};
    }
    // The character at a is not a blank, so the search from the end also succeeds and the length
    // is at least 1.
    const std::string_view t = text.substr(a, text.find_last_not_of(Blanks) - a + 1);
    const std::optional<std::string> form = Zahlform(t);
    if (!form) return {0, ZahlGrund::KeineZahl};
    double x = 0;
    const char* ende = form->data() + form->size();
    const auto [rest, fehler] = std::from_chars(form->data(), ende, x, std::chars_format::general);
    if (fehler == std::errc::result_out_of_range || !std::isfinite(x)) return {0, ZahlGrund::Bereich};
    if (fehler != std::errc{} || rest != ende) return {0, ZahlGrund::KeineZahl};
    if (speicher == Zahlspeicher::Bit32 && !Passt32(x)) return {0, ZahlGrund::Bereich};
    return {x, ZahlGrund::Gelesen};
}

std::string ZahlFehlerText(std::string_view text, ZahlGrund grund, std::string_view feld) {
    const std::string t = "\"" + Gekuerzt(text) + "\"";
    const std::string imFeld = feld.empty() ? "" : " im Feld \"" + std::string(feld) + "\"";
    switch (grund) {
        case ZahlGrund::Leer:
            if (feld.empty()) return "Es ist keine Zahl angegeben.";
            return "Das Feld \"" + std::string(feld) + "\" ist leer: es braucht eine Zahl.";
        case ZahlGrund::Bereich: return t + imFeld + " liegt außerhalb des Zahlenbereichs.";
        default: return t + imFeld + " ist keine Zahl.";
    }
}

std::optional<double> ZahlOderMeldung(std::string_view text, std::string_view feld, LeeresFeld leer,
                                      Zahlspeicher speicher) {
    const ZahlLesung z = LiesZahl(text, leer, speicher);
    if (z) return z.Wert;
    platform::MsgBox(ZahlFehlerText(text, z.Grund, feld), platform::vbCritical, ZahlFehlerTitel);
    return std::nullopt;
}

}  // namespace qirv
