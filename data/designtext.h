#pragma once
// The text form of the charts' design files: words separated by blanks, one
// part per line, each value after its name ("rahmen 4"), texts quoted with
// escapes so that the file is plain ASCII, numbers written so that reading
// gives the same doubles. A chart lists its fields once, in functions
// `Felder(v, element)` that take either a Schreiber or a Leser, found next to
// the element's type.
//
// Reading is checked word by word: a wrong name, a value out of its range, a
// number that is not finite, a broken text or escape throws Lesefehler with
// the line, so that a caller can refuse the whole file before it takes over
// anything.
#include <cstdint>
#include <ios>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/ergebnis.h"
#include "platform/services.h"

namespace qirv::designtext {

inline constexpr size_t kMaxText = 1 << 20;  // bytes of one text
inline constexpr double kMinSchrift = 0.5, kMaxSchrift = 1000;  // font sizes in points

template <class V, class T>
void Felder(V& v, T& f) requires std::is_same_v<std::remove_const_t<T>, platform::FontSpec> {
    v.Text("name", f.name);
    v.Zahl("groesse", f.size, kMinSchrift, kMaxSchrift);
    v.Schalter("fett", f.bold);
    v.Schalter("kursiv", f.italic);
    v.Schalter("unterstrichen", f.underline);
    v.Schalter("durchgestrichen", f.strikeout);
}

struct Schreiber {
    std::string out;

    void Wort(std::string_view w);
    void Neu();
    void Ganz(const char* name, const int& v);
    void Ganz(const char* name, const int& v, int, int) { Ganz(name, v); }
    void Farbe(const char* name, const uint32_t& v);
    void Schalter(const char* name, const bool& v);
    void Wahlweise(const char* name, const std::optional<int>& v);  // "-" when empty
    void ZahlWert(double v);
    void Zahl(const char* name, const double& v);  // a value that is not finite as 0
    void Zahl(const char* name, const double& v, double, double) { Zahl(name, v); }
    void Text(const char* name, const std::string& s);
    template <class T>
    void Teil(const char* name, const T& t) {
        Wort(name);
        Felder(*this, t);
    }
};

struct Lesefehler {
    std::string text;
};

struct Leser {
    std::string_view t;
    size_t pos = 0;
    int zeile = 1;

    [[noreturn]] void Fehler(const std::string& was) const;
    bool AmEnde();
    std::string_view Token();
    void Erwarte(std::string_view wort);
    long long GanzWert(long long lo, long long hi);
    double ZahlWert();  // finite
    void Ganz(const char* name, int& v);
    // An int within lo..hi.
    void Ganz(const char* name, int& v, int lo, int hi);
    void Farbe(const char* name, uint32_t& v);
    void Schalter(const char* name, bool& v);
    void Wahlweise(const char* name, std::optional<int>& v);
    void Zahl(const char* name, double& v);
    // A number within lo..hi.
    void Zahl(const char* name, double& v, double lo, double hi);
    void Text(const char* name, std::string& s);
    template <class T>
    void Teil(const char* name, T& t) {
        Erwarte(name);
        Felder(*this, t);
    }

private:
    void Leerraum();
    uint32_t Hex(size_t maxZiffern);
};

// A part on a line of its own (reading passes over line ends anyway).
inline void Zeile(Schreiber& s) { s.Neu(); }
inline void Zeile(Leser&) {}
template <class V, class T>
void TeilZeile(V& v, const char* name, T& t) {
    Zeile(v);
    v.Teil(name, t);
}

// Numbered entries of a list, each on a line of its own: "<name> 1 <fields>",
// "<name> 2 ...". Reading fills a list that already has its size.
template <class Liste>
void Eintraege(Schreiber& s, const char* name, const Liste& liste) {
    for (size_t k = 0; k < liste.size(); ++k) {
        s.Neu();
        s.Wort(name);
        s.Wort(std::to_string(k + 1));
        Felder(s, liste[k]);
    }
}
template <class Liste>
void Eintraege(Leser& l, const char* name, Liste& liste) {
    const long long n = static_cast<long long>(liste.size());
    for (long long k = 0; k < n; ++k) {
        l.Erwarte(name);
        if (l.GanzWert(1, n) != k + 1) l.Fehler(std::string(name) + " außer der Reihe");
        Felder(l, liste[static_cast<size_t>(k)]);
    }
}

// The frame of a design text: its name and version first, "ende" last.
void Anfang(Schreiber& s, std::string_view kennung, int version);
void Schluss(Schreiber& s);
void PruefeAnfang(Leser& l, std::string_view kennung, int version);
void PruefeSchluss(Leser& l);
// Reads the frame around `inhalt(leser)`; false with the reason in `fehler`
// when anything in it is not as written.
template <class Inhalt>
bool Lies(std::string_view text, std::string_view kennung, int version, Inhalt&& inhalt, std::string* fehler) {
    Leser l{text};
    try {
        PruefeAnfang(l, kennung, version);
        inhalt(l);
        PruefeSchluss(l);
    } catch (const Lesefehler& e) {
        if (fehler) *fehler = e.text;
        return false;
    }
    return true;
}

// Written through a temporary file beside the target, which then replaces it;
// a text beyond `maxBytes`, which the reader would refuse, is not written.
platform::Ergebnis Speichere(const std::string& pfad, const std::string& text, std::streamoff maxBytes);

// The bytes of an ordinary file (links followed) of at most `maxBytes`, or
// why it cannot be read; a named pipe, a device or a folder is refused
// without waiting.
platform::Ergebnis LeseDatei(const std::string& pfad, std::streamoff maxBytes, std::string& text);

// The answer for a design file that the reader refused.
platform::Ergebnis Ungueltig(const std::string& grund, const std::string& pfad);

// A design file read whole and checked by `lies(text, &fehler)`, which gives
// the state it holds or nothing; only a state that passed goes to the chart
// (`chart.SetzeStand`).
template <class Chart, class Lies>
platform::Ergebnis Lade(Chart& chart, const std::string& pfad, std::streamoff maxBytes, Lies&& lies) {
    std::string text;
    if (auto gelesen = LeseDatei(pfad, maxBytes, text); !gelesen) return gelesen;
    std::string fehler;
    auto stand = lies(std::string_view(text), &fehler);
    if (!stand) return Ungueltig(fehler, pfad);
    chart.SetzeStand(std::move(*stand));
    return platform::Ergebnis::Erfolg();
}

}  // namespace qirv::designtext
