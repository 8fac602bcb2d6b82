/*
 * Writes and reads a text format of blank-separated words, in which most values follow their name.
 * A Schreiber appends to one string; a Leser walks through such a text from front to back and
 * throws Lesefehler, with the line reached, at the first word that does not fit. Nothing is looked
 * up by name, so the read calls must come in the order of the write calls. Anfang and Schluss
 * frame the content, PruefeAnfang and PruefeSchluss check that frame. Speichere and LeseDatei move
 * the whole text to and from disk under a byte limit and report failure as an Ergebnis.
 */
#include "data/designtext.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/seqfile.h"
#include "data/sicherschreiben.h"

namespace qirv::designtext {
namespace {

using platform::Ergebnis;

void Utf8Zeichen(std::string& out, uint32_t c) {
    char t[16];
    std::snprintf(t, sizeof t, "\\u{%X}", c);
    out += t;
}

}  // namespace

// ---- writing ----------------------------------------------------------------

void Schreiber::Wort(std::string_view w) {
    // No blank at the start of the text or of a line, so Neu followed by Wort begins a line with
    // the word itself.
    if (!out.empty() && out.back() != '\n') out += ' ';
    out += w;
}

void Schreiber::Neu() { out += '\n'; }

void Schreiber::Ganz(const char* name, const int& v) {
    Wort(name);
    Wort(std::to_string(v));
}

void Schreiber::Farbe(const char* name, const uint32_t& v) {
    Wort(name);
    Wort(std::to_string(v));
}

void Schreiber::Schalter(const char* name, const bool& v) {
    Wort(name);
    Wort(v ? "1" : "0");
}

void Schreiber::Wahlweise(const char* name, const std::optional<int>& v) {
    Wort(name);
    // A lone "-" stands for no value; a negative number differs by the digits after its sign.
    Wort(v ? std::to_string(*v) : "-");
}

void Schreiber::ZahlWert(double v) {
    char t[64];
    // The shortest form that reads back as the same double, with a decimal point in any locale:
    // 0.1 gives "0.1". No terminating zero is written, so the length comes from r.ptr.
    const auto r = std::to_chars(t, t + sizeof t, v);
    Wort(std::string_view(t, static_cast<size_t>(r.ptr - t)));
}

void Schreiber::Zahl(const char* name, const double& v) {
    Wort(name);
    // Leser::ZahlWert refuses infinity and NaN, so one such value would make the whole text
    // unreadable; 0 takes its place. Schreiber::ZahlWert called directly makes no such
    // replacement.
    ZahlWert(std::isfinite(v) ? v : 0);
}

// The result is printable ASCII on one line whatever bytes s holds, and Leser::Text restores the
// same bytes.
void Schreiber::Text(const char* name, const std::string& s) {
    Wort(name);
    std::string q = "\"";
    for (size_t i = 0; i < s.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (c == '"') q += "\\\"";
        else if (c == '\\') q += "\\\\";
        else if (c == '\r') q += "\\r";
        else if (c == '\n') q += "\\n";
        else if (c == '\t') q += "\\t";
        else if (c >= 0x20 && c < 0x7F) q += static_cast<char>(c);
        else {
            // A UTF-8 sequence becomes its code point; a stray byte is kept as a byte.
            const int n = c >= 0xF5 ? 0 : c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC2 ? 1 : 0;
            // n is the number of continuation bytes the lead byte announces. A sequence cut off by
            // the end of s fails here and is written byte by byte.
            if (n > 0 && i + n < s.size()) {
                uint32_t cp = c & (0x3F >> n);
                bool ok = true;
                for (int k = 1; k <= n; ++k) {
                    const unsigned char f = static_cast<unsigned char>(s[i + k]);
                    if ((f & 0xC0) != 0x80) ok = false;
                    cp = (cp << 6) | (f & 0x3F);
                }
                // Smallest code point that needs n continuation bytes. Overlong forms (E0 80 80)
                // and surrogates are kept as bytes, because the reader would shorten the former
                // and refuses the latter.
                static constexpr uint32_t kleinster[4] = {0, 0x80, 0x800, 0x10000};
                ok = ok && cp >= kleinster[n] && cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF);
                if (ok) {
                    Utf8Zeichen(q, cp);
                    i += n;
                    continue;
                }
            }
            // Takes one byte only; those after it are examined afresh. Control characters without
            // a short escape and 0x7F come here too: 0x07 gives \x{07}.
            char t[16];
            std::snprintf(t, sizeof t, "\\x{%02X}", c);
            q += t;
        }
    }
    q += '"';
    Wort(q);
}

// ---- reading ----------------------------------------------------------------

void Leser::Fehler(const std::string& was) const {
    // Never returns; the callers rely on that and go on without a check of their own.
    throw Lesefehler{"Zeile " + std::to_string(zeile) + ": " + was};
}

// The one place that counts lines. That suffices because neither a token nor a quoted text can
// contain a raw line break.
void Leser::Leerraum() {
    while (pos < t.size() && (t[pos] == ' ' || t[pos] == '\t' || t[pos] == '\r' || t[pos] == '\n')) {
        if (t[pos] == '\n') ++zeile;
        ++pos;
    }
}

bool Leser::AmEnde() {
    Leerraum();
    return pos >= t.size();
}

// Ends at the first blank, so a quoted text must be read with Text instead. The token is never
// empty: the end of the text is an error.
std::string_view Leser::Token() {
    Leerraum();
    if (pos >= t.size()) Fehler("die Datei endet zu früh");
    const size_t a = pos;
    while (pos < t.size() && t[pos] != ' ' && t[pos] != '\t' && t[pos] != '\r' && t[pos] != '\n') ++pos;
    return t.substr(a, pos - a);
}

void Leser::Erwarte(std::string_view wort) {
    const auto w = Token();
    if (w != wort) Fehler("\"" + std::string(wort) + "\" erwartet");
}

long long Leser::GanzWert(long long lo, long long hi) {
    const auto w = Token();
    long long v = 0;
    const auto r = std::from_chars(w.data(), w.data() + w.size(), v);
    // The whole token must be used up: "12a" and "3.0" are refused, as is a number too large for
    // long long.
    if (r.ec != std::errc() || r.ptr != w.data() + w.size()) Fehler("ganze Zahl erwartet");
    if (v < lo || v > hi) Fehler("Wert " + std::string(w) + " außerhalb des Bereichs");
    return v;
}

double Leser::ZahlWert() {
    const auto w = Token();
    double v = 0;
    const auto r = std::from_chars(w.data(), w.data() + w.size(), v);
    if (r.ec != std::errc() || r.ptr != w.data() + w.size()) Fehler("Zahl erwartet");
    // from_chars also accepts "inf" and "nan".
    if (!std::isfinite(v)) Fehler("Zahl nicht endlich");
    return v;
}

void Leser::Ganz(const char* name, int& v) {
    Erwarte(name);
    v = static_cast<int>(GanzWert(INT_MIN, INT_MAX));
}

void Leser::Ganz(const char* name, int& v, int lo, int hi) {
    Erwarte(name);
    v = static_cast<int>(GanzWert(lo, hi));
}

void Leser::Farbe(const char* name, uint32_t& v) {
    Erwarte(name);
    v = static_cast<uint32_t>(GanzWert(0, UINT32_MAX));
}

void Leser::Schalter(const char* name, bool& v) {
    Erwarte(name);
    v = GanzWert(0, 1) == 1;
}

void Leser::Wahlweise(const char* name, std::optional<int>& v) {
    Erwarte(name);
    Leerraum();
    // Only a "-" standing alone means no value; "-5" goes on to GanzWert.
    const bool ohne = pos < t.size() && t[pos] == '-' &&
                      (pos + 1 == t.size() || t[pos + 1] == ' ' || t[pos + 1] == '\t' || t[pos + 1] == '\r' ||
                       t[pos + 1] == '\n');
    if (ohne) {
        ++pos;
        v.reset();
    } else {
        v = static_cast<int>(GanzWert(INT_MIN, INT_MAX));
    }
}

void Leser::Zahl(const char* name, double& v) {
    Erwarte(name);
    v = ZahlWert();
}

// v is already overwritten when the range check throws, so a target filled in part must be
// discarded after a Lesefehler.
void Leser::Zahl(const char* name, double& v, double lo, double hi) {
    Zahl(name, v);
    if (v < lo || v > hi) Fehler(std::string(name) + " außerhalb des Bereichs");
}

// Expects pos on the "{" and leaves it behind the "}". Leading zeros count towards maxZiffern;
// with the limits used here, 2 and 6, v cannot overflow.
uint32_t Leser::Hex(size_t maxZiffern) {
    if (pos >= t.size() || t[pos] != '{') Fehler("Escape ohne {");
    ++pos;
    uint32_t v = 0;
    size_t n = 0;
    while (pos < t.size() && t[pos] != '}') {
        const char c = t[pos++];
        int z = c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10 : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
        if (z < 0 || ++n > maxZiffern) Fehler("ungültiges Escape");
        v = v * 16 + static_cast<uint32_t>(z);
    }
    if (pos >= t.size() || n == 0) Fehler("ungültiges Escape");
    ++pos;
    return v;
}

void Leser::Text(const char* name, std::string& s) {
    Erwarte(name);
    Leerraum();
    if (pos >= t.size() || t[pos] != '"') Fehler("Text in Anführungszeichen erwartet");
    ++pos;
    s.clear();
    for (;;) {
        if (pos >= t.size()) Fehler("Text ohne Ende");
        const unsigned char c = static_cast<unsigned char>(t[pos++]);
        if (c == '"') break;
        if (c < 0x20 || c >= 0x7F) Fehler("ungeschütztes Zeichen im Text");
        if (c != '\\') {
            s += static_cast<char>(c);
        } else {
            if (pos >= t.size()) Fehler("Text ohne Ende");
            const char e = t[pos++];
            // \x puts back a single byte unchecked, so the text need not be valid UTF-8.
            if (e == '"' || e == '\\') s += e;
            else if (e == 'r') s += '\r';
            else if (e == 'n') s += '\n';
            else if (e == 't') s += '\t';
            else if (e == 'x') s += static_cast<char>(Hex(2));
            else if (e == 'u') {
                const uint32_t cp = Hex(6);
                // ASCII is refused here because the writer puts it out directly or as \x.
                if (cp < 0x80 || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) Fehler("ungültiges Zeichen");
                if (cp < 0x800) {
                    s += static_cast<char>(0xC0 | (cp >> 6));
                } else if (cp < 0x10000) {
                    // 0x20AC becomes E2 82, and the shared last step below adds AC.
                    s += static_cast<char>(0xE0 | (cp >> 12));
                    s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
                } else {
                    s += static_cast<char>(0xF0 | (cp >> 18));
                    s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
                    s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
                }
                s += static_cast<char>(0x80 | (cp & 0x3F));
            } else {
                Fehler("ungültiges Escape");
            }
        }
        // Counts decoded bytes, not characters; exactly kMaxText bytes still pass.
        if (s.size() > kMaxText) Fehler("Text zu lang");
    }
}

void Anfang(Schreiber& s, std::string_view kennung, int version) {
    s.Wort(kennung);
    s.Wort(std::to_string(version));
}

void Schluss(Schreiber& s) {
    s.Neu();
    s.Wort("ende");
    s.Neu();
}

void PruefeAnfang(Leser& l, std::string_view kennung, int version) {
    l.Erwarte(kennung);
    // The full range is allowed so that a foreign version number is named in the message instead
    // of failing as out of range.
    const long long v = l.GanzWert(LLONG_MIN, LLONG_MAX);
    if (v != version) l.Fehler("Version " + std::to_string(v) + " wird nicht unterstützt");
}

void PruefeSchluss(Leser& l) {
    // A text cut off before its end lacks this word and is refused; after it only blanks and line
    // breaks may follow.
    l.Erwarte("ende");
    if (!l.AmEnde()) l.Fehler("Daten nach dem Ende");
}

Ergebnis Speichere(const std::string& pfad, const std::string& text, std::streamoff maxBytes) {
    // Checked before the disk is touched, so an oversized text leaves an existing file alone. The
    // exception object only supplies the wording and is not thrown.
    if (static_cast<std::streamoff>(text.size()) > maxBytes)
        return Ergebnis::Fehlschlag(std::string(ZuGrossFehler(static_cast<size_t>(maxBytes)).what()) + ":\n" + pfad);
    std::string fehler;
    if (!SchreibeDateiSicher(pfad, text, &fehler)) return Ergebnis::Fehlschlag(fehler);
    return Ergebnis::Erfolg();
}

// text stays unchanged if the file cannot be opened or fails the first checks; after a later read
// error it holds the part read so far.
Ergebnis LeseDatei(const std::string& pfad, std::streamoff maxBytes, std::string& text) {
    // Opening a named pipe would wait for a writer: opened without waiting,
    // and only an ordinary file (links followed) is read, checked on the
    // file that was opened.
    const int fd = ::open(pfad.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // Copied at once, since later calls may change errno.
        const int err = errno;
        const char* grund = err == ENOENT || err == ENOTDIR ? "Datei nicht gefunden"
                            : err == EACCES || err == EPERM ? "Zugriff verweigert"
                                                            : "Die Datei ist nicht lesbar";
        return Ergebnis::Fehlschlag(std::string(grund) + ": " + pfad);
    }
    // Closes the descriptor on every return from here on.
    struct Schliesser {
        int fd;
        ~Schliesser() { ::close(fd); }
    } schliesser{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        return Ergebnis::Fehlschlag("Es ist kein gewöhnliches File: " + pfad);
    if (st.st_size > maxBytes) return Ergebnis::Fehlschlag("Die Datei ist zu groß: " + pfad);
    text.clear();
    text.reserve(static_cast<size_t>(st.st_size));
    char puffer[8192];
    for (;;) {
        const ssize_t n = ::read(fd, puffer, sizeof puffer);
        if (n == 0) break;
        if (n < 0) {
            // A signal interrupted the call before any data arrived; the read is simply repeated.
            if (errno == EINTR) continue;
            return Ergebnis::Fehlschlag("Die Datei ist nicht lesbar: " + pfad);
        }
        // The file may have grown since it was measured.
        if (static_cast<std::streamoff>(text.size()) + n > maxBytes)
            return Ergebnis::Fehlschlag("Die Datei ist zu groß: " + pfad);
        text.append(puffer, static_cast<size_t>(n));
    }
    return Ergebnis::Erfolg();
}

Ergebnis Ungueltig(const std::string& grund, const std::string& pfad) {
    return Ergebnis::Fehlschlag("Keine gültige Diagramm-Datei (" + grund + "): " + pfad);
}

}  // namespace qirv::designtext
