#include "diagram2d/designdatei.h"

#include <cerrno>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <limits>
#include <type_traits>

#include "data/sicherschreiben.h"

namespace qirv::chart2d {
namespace {

constexpr const char* kKennung = "QIRV-Chart2D-Design";
constexpr size_t kMaxText = 1 << 20;          // bytes of one text
constexpr std::streamoff kMaxDatei = 256 << 20;  // bytes of a design file

// ---- the field lists, shared by writing and reading ------------------------
// V is Schreiber or Leser; T is the element, const when writing.

template <class V, class T>
void Felder(V& v, T& f) requires std::is_same_v<std::remove_const_t<T>, FontSpec> {
    v.Text("name", f.name);
    v.Zahl("groesse", f.size);
    v.Schalter("fett", f.bold);
    v.Schalter("kursiv", f.italic);
    v.Schalter("unterstrichen", f.underline);
    v.Schalter("durchgestrichen", f.strikeout);
}

template <class V, class T>
void Felder(V& v, T& l) requires std::is_same_v<std::remove_const_t<T>, Linienstil> {
    v.Ganz("muster", l.Muster);
    v.Farbe("farbe", l.Farbe);
    v.Ganz("breite", l.Breite);
}

template <class V, class T>
void Felder(V& v, T& s) requires std::is_same_v<std::remove_const_t<T>, Symbolstil> {
    v.Ganz("form", s.Form);
    v.Farbe("farbe", s.Farbe);
    v.Ganz("groesse", s.Groesse);
}

template <class V, class T>
void Felder(V& v, T& a) requires std::is_same_v<std::remove_const_t<T>, chart2d::Abstand> {
    v.Zahl("wert", a.Wert);
    v.Schalter("automatisch", a.Automatisch);
}

template <class V, class T>
void Felder(V& v, T& a) requires std::is_same_v<std::remove_const_t<T>, Achse> {
    v.Schalter("sichtbar", a.Sichtbar);
    v.Zahl("min", a.Min);
    v.Zahl("max", a.Max);
    v.Zahl("min2", a.Min2);
    v.Zahl("max2", a.Max2);
    v.Schalter("log", a.Logarithmisch);
    v.Text("titel", a.Titel);
    v.Teil("titelschrift", a.Titelschrift);
    v.Teil("zahlenschrift", a.Zahlenschrift);
    v.Farbe("textfarbe", a.Textfarbe);
    v.Ganz("gittermuster", a.Gittermuster);
    v.Farbe("gitterfarbe", a.Gitterfarbe);
    v.Teil("gitter", a.Gitter);
    v.Teil("ticks", a.Ticks);
    v.Teil("zahlen", a.Zahlen);
    v.Ganz("zahlenposition", a.Zahlenposition);
    v.Ganz("ursprung", a.Ursprung);
    v.Ganz("titelrichtung", a.Titelrichtung);
    v.Ganz("zahlenrichtung", a.Zahlenrichtung);
}

template <class V, class T>
void Felder(V& v, T& t) requires std::is_same_v<std::remove_const_t<T>, Textfeld> {
    v.Text("text", t.Text);
    v.Teil("schrift", t.Schrift);
    v.Farbe("textfarbe", t.Textfarbe);
    v.Farbe("hintergrund", t.Hintergrund);
    v.Ganz("rahmen", t.Rahmen);
    v.Ganz("rahmenbreite", t.Rahmenbreite);
    v.Wahlweise("links", t.Links);
    v.Wahlweise("oben", t.Oben);
}

template <class V, class T>
void Felder(V& v, T& l) requires std::is_same_v<std::remove_const_t<T>, chart2d::Legende> {
    v.Schalter("sichtbar", l.Sichtbar);
    v.Ganz("ausrichtung", l.Ausrichtung);
    v.Wahlweise("links", l.Links);
    v.Wahlweise("oben", l.Oben);
    v.Ganz("rahmen", l.Rahmen);
    v.Ganz("rahmenbreite", l.Rahmenbreite);
    v.Farbe("textfarbe", l.Textfarbe);
    v.Farbe("hintergrund", l.Hintergrund);
    v.Teil("schrift", l.Schrift);
}

template <class V, class T>
void Felder(V& v, T& c) requires std::is_same_v<std::remove_const_t<T>, Chartrahmen> {
    v.Farbe("hintergrund", c.Hintergrund);
    v.Ganz("rahmen", c.Rahmen);
    v.Ganz("rahmenbreite", c.Rahmenbreite);
}

template <class V, class T>
void Felder(V& v, T& d) requires std::is_same_v<std::remove_const_t<T>, chart2d::Diagrammflaeche> {
    v.Wahlweise("links", d.Links);
    v.Wahlweise("oben", d.Oben);
    v.Wahlweise("breite", d.Breite);
    v.Wahlweise("hoehe", d.Hoehe);
    v.Ganz("rahmen", d.Rahmen);
    v.Farbe("vordergrund", d.Vordergrund);
    v.Farbe("hintergrund", d.Hintergrund);
}

template <class V, class T>
void Felder(V& v, T& z) requires std::is_same_v<std::remove_const_t<T>, chart2d::Zeichenflaeche> {
    v.Farbe("hintergrund", z.Hintergrund);
    v.Schalter("gerahmt", z.Gerahmt);
    static constexpr const char* namen[4] = {"randlinks", "randoben", "randrechts", "randunten"};
    for (int i = 0; i < 4; ++i) {
        v.Ganz(namen[i], z.Raender[i].Wert);
        v.Schalter("automatisch", z.Raender[i].Automatisch);
    }
}

template <class V, class T>
void Felder(V& v, T& b) requires std::is_same_v<std::remove_const_t<T>, chart2d::Beschriftung> {
    v.Text("text", b.Text);
    v.Schalter("sichtbar", b.Sichtbar);
    v.Teil("schrift", b.Schrift);
    v.Farbe("textfarbe", b.Textfarbe);
    v.Farbe("hintergrund", b.Hintergrund);
    v.Ganz("rahmen", b.Rahmen);
    v.Ganz("rahmenbreite", b.Rahmenbreite);
    v.Schalter("ankoordinate", b.AnKoordinate);
    v.Ganz("reihe", b.Reihennummer);
    v.Ganz("punkt", b.Punkt);
    v.Zahl("x", b.X);
    v.Zahl("y", b.Y);
    v.Ganz("abstand", b.Abstand);
    v.Ganz("ausrichtung", b.Ausrichtung);
    v.Ganz("platzierung", b.Platzierung);
    v.Ganz("anker", b.Anker);
}

template <class V, class T>
void Felder(V& v, T& r) requires std::is_same_v<std::remove_const_t<T>, chart2d::Reihe> {
    v.Ganz("anzeige", r.Anzeige);
    v.Teil("linie", r.Linie);
    v.Teil("symbol", r.Symbol);
    v.Text("legende", r.Legendentext);
    v.Punkte(r);
}

// ---- writing ----------------------------------------------------------------

void Utf8Zeichen(std::string& out, uint32_t c) {
    char t[16];
    std::snprintf(t, sizeof t, "\\u{%X}", c);
    out += t;
}

struct Schreiber {
    std::string out;

    void Wort(std::string_view w) {
        if (!out.empty() && out.back() != '\n') out += ' ';
        out += w;
    }
    void Neu() { out += '\n'; }
    void Ganz(const char* name, const int& v) {
        Wort(name);
        Wort(std::to_string(v));
    }
    void Farbe(const char* name, const uint32_t& v) {
        Wort(name);
        Wort(std::to_string(v));
    }
    void Schalter(const char* name, const bool& v) {
        Wort(name);
        Wort(v ? "1" : "0");
    }
    void Wahlweise(const char* name, const std::optional<int>& v) {
        Wort(name);
        Wort(v ? std::to_string(*v) : "-");
    }
    void ZahlWert(double v) {
        char t[64];
        const auto r = std::to_chars(t, t + sizeof t, v);
        Wort(std::string_view(t, static_cast<size_t>(r.ptr - t)));
    }
    void Zahl(const char* name, const double& v) {
        Wort(name);
        ZahlWert(std::isfinite(v) ? v : 0);
    }
    void Text(const char* name, const std::string& s) {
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
                if (n > 0 && i + n < s.size()) {
                    uint32_t cp = c & (0x3F >> n);
                    bool ok = true;
                    for (int k = 1; k <= n; ++k) {
                        const unsigned char f = static_cast<unsigned char>(s[i + k]);
                        if ((f & 0xC0) != 0x80) ok = false;
                        cp = (cp << 6) | (f & 0x3F);
                    }
                    static constexpr uint32_t kleinster[4] = {0, 0x80, 0x800, 0x10000};
                    ok = ok && cp >= kleinster[n] && cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF);
                    if (ok) {
                        Utf8Zeichen(q, cp);
                        i += n;
                        continue;
                    }
                }
                char t[16];
                std::snprintf(t, sizeof t, "\\x{%02X}", c);
                q += t;
            }
        }
        q += '"';
        Wort(q);
    }
    template <class T>
    void Teil(const char* name, const T& t) {
        Wort(name);
        Felder(*this, t);
    }
    void Punkte(const chart2d::Reihe& r) {
        Wort("punkte");
        Wort(std::to_string(r.Punktzahl()));
        for (int i = 1; i <= r.Punktzahl(); ++i) {
            Neu();
            const double x = r.X(i), y = r.Y(i);
            ZahlWert(std::isfinite(x) ? x : kLoch);
            ZahlWert(std::isfinite(y) ? y : kLoch);
        }
    }
};

// ---- reading ----------------------------------------------------------------

struct Lesefehler {
    std::string text;
};

struct Leser {
    std::string_view t;
    size_t pos = 0;
    int zeile = 1;

    [[noreturn]] void Fehler(const std::string& was) const {
        throw Lesefehler{"Zeile " + std::to_string(zeile) + ": " + was};
    }
    void Leerraum() {
        while (pos < t.size() && (t[pos] == ' ' || t[pos] == '\t' || t[pos] == '\r' || t[pos] == '\n')) {
            if (t[pos] == '\n') ++zeile;
            ++pos;
        }
    }
    bool AmEnde() {
        Leerraum();
        return pos >= t.size();
    }
    std::string_view Token() {
        Leerraum();
        if (pos >= t.size()) Fehler("die Datei endet zu früh");
        const size_t a = pos;
        while (pos < t.size() && t[pos] != ' ' && t[pos] != '\t' && t[pos] != '\r' && t[pos] != '\n') ++pos;
        return t.substr(a, pos - a);
    }
    void Erwarte(std::string_view wort) {
        const auto w = Token();
        if (w != wort) Fehler("\"" + std::string(wort) + "\" erwartet");
    }
    long long GanzWert(long long lo, long long hi) {
        const auto w = Token();
        long long v = 0;
        const auto r = std::from_chars(w.data(), w.data() + w.size(), v);
        if (r.ec != std::errc() || r.ptr != w.data() + w.size()) Fehler("ganze Zahl erwartet");
        if (v < lo || v > hi) Fehler("Wert " + std::string(w) + " außerhalb des Bereichs");
        return v;
    }
    double ZahlWert() {
        const auto w = Token();
        double v = 0;
        const auto r = std::from_chars(w.data(), w.data() + w.size(), v);
        if (r.ec != std::errc() || r.ptr != w.data() + w.size()) Fehler("Zahl erwartet");
        if (!std::isfinite(v)) Fehler("Zahl nicht endlich");
        return v;
    }
    void Ganz(const char* name, int& v) {
        Erwarte(name);
        v = static_cast<int>(GanzWert(INT_MIN, INT_MAX));
    }
    void Farbe(const char* name, uint32_t& v) {
        Erwarte(name);
        v = static_cast<uint32_t>(GanzWert(0, UINT32_MAX));
    }
    void Schalter(const char* name, bool& v) {
        Erwarte(name);
        v = GanzWert(0, 1) == 1;
    }
    void Wahlweise(const char* name, std::optional<int>& v) {
        Erwarte(name);
        Leerraum();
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
    void Zahl(const char* name, double& v) {
        Erwarte(name);
        v = ZahlWert();
    }
    uint32_t Hex(size_t maxZiffern) {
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
    void Text(const char* name, std::string& s) {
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
                if (e == '"' || e == '\\') s += e;
                else if (e == 'r') s += '\r';
                else if (e == 'n') s += '\n';
                else if (e == 't') s += '\t';
                else if (e == 'x') s += static_cast<char>(Hex(2));
                else if (e == 'u') {
                    const uint32_t cp = Hex(6);
                    if (cp < 0x80 || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) Fehler("ungültiges Zeichen");
                    if (cp < 0x800) {
                        s += static_cast<char>(0xC0 | (cp >> 6));
                    } else if (cp < 0x10000) {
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
            if (s.size() > kMaxText) Fehler("Text zu lang");
        }
    }
    template <class T>
    void Teil(const char* name, T& t) {
        Erwarte(name);
        Felder(*this, t);
    }
    void Punkte(chart2d::Reihe& r) {
        Erwarte("punkte");
        const int n = static_cast<int>(GanzWert(0, kMaxPunkte));
        r.SetzePunktzahl(n);
        for (int i = 1; i <= n; ++i) {
            r.SetzeX(i, ZahlWert());
            r.SetzeY(i, ZahlWert());
        }
    }
};

template <size_t N>
void Reihen(Schreiber& s, int gruppe, const std::array<chart2d::Reihe, N>& reihen) {
    s.Neu();
    s.Wort("gruppe");
    s.Wort(std::to_string(gruppe));
    s.Wort(std::to_string(N));
    for (size_t k = 0; k < N; ++k) {
        s.Neu();
        s.Wort("reihe");
        s.Wort(std::to_string(k + 1));
        Felder(s, reihen[k]);
    }
}

template <size_t N>
void Reihen(Leser& l, int gruppe, std::array<chart2d::Reihe, N>& reihen) {
    l.Erwarte("gruppe");
    if (l.GanzWert(1, 2) != gruppe) l.Fehler("Gruppe " + std::to_string(gruppe) + " erwartet");
    if (l.GanzWert(0, INT_MAX) != static_cast<long long>(N))
        l.Fehler("Gruppe " + std::to_string(gruppe) + " muss " + std::to_string(N) + " Reihen haben");
    for (size_t k = 0; k < N; ++k) {
        l.Erwarte("reihe");
        if (l.GanzWert(1, static_cast<long long>(N)) != static_cast<long long>(k + 1)) l.Fehler("Reihe außer der Reihe");
        Felder(l, reihen[k]);
    }
}

}  // namespace

std::string DesignText(const Chartstand& st) {
    Schreiber s;
    s.Wort(kKennung);
    s.Wort(std::to_string(kDesignVersion));
    s.Neu();
    s.Teil("chart", st.Chart);
    s.Neu();
    s.Teil("diagrammflaeche", st.Diagrammflaeche);
    s.Neu();
    s.Teil("zeichenflaeche", st.Zeichenflaeche);
    for (const auto* a : {&st.X, &st.Y, &st.Y2}) {
        s.Neu();
        s.Teil(a == &st.X ? "achsex" : a == &st.Y ? "achsey" : "achsey2", *a);
    }
    s.Neu();
    s.Teil("kopf", st.Kopf);
    s.Neu();
    s.Teil("fuss", st.Fuss);
    s.Neu();
    s.Teil("legende", st.Legende);
    Reihen(s, 1, st.Gruppe1);
    Reihen(s, 2, st.Gruppe2);
    s.Neu();
    s.Wort("beschriftungen");
    s.Wort(std::to_string(kBeschriftungen));
    for (int k = 0; k < kBeschriftungen; ++k) {
        s.Neu();
        s.Wort("beschriftung");
        s.Wort(std::to_string(k + 1));
        Felder(s, st.Beschriftungen[k]);
    }
    s.Neu();
    s.Wort("ende");
    s.Neu();
    return s.out;
}

std::optional<Chartstand> DesignAusText(std::string_view text, std::string* fehler) {
    Leser l{text};
    auto st = std::make_optional<Chartstand>();
    try {
        l.Erwarte(kKennung);
        const long long version = l.GanzWert(LLONG_MIN, LLONG_MAX);
        if (version != kDesignVersion) l.Fehler("Version " + std::to_string(version) + " wird nicht unterstützt");
        l.Teil("chart", st->Chart);
        l.Teil("diagrammflaeche", st->Diagrammflaeche);
        l.Teil("zeichenflaeche", st->Zeichenflaeche);
        l.Teil("achsex", st->X);
        l.Teil("achsey", st->Y);
        l.Teil("achsey2", st->Y2);
        l.Teil("kopf", st->Kopf);
        l.Teil("fuss", st->Fuss);
        l.Teil("legende", st->Legende);
        Reihen(l, 1, st->Gruppe1);
        Reihen(l, 2, st->Gruppe2);
        l.Erwarte("beschriftungen");
        if (l.GanzWert(0, INT_MAX) != kBeschriftungen)
            l.Fehler("es müssen " + std::to_string(kBeschriftungen) + " Beschriftungen sein");
        for (int k = 0; k < kBeschriftungen; ++k) {
            l.Erwarte("beschriftung");
            if (l.GanzWert(1, kBeschriftungen) != k + 1) l.Fehler("Beschriftung außer der Reihe");
            Felder(l, st->Beschriftungen[k]);
        }
        l.Erwarte("ende");
        if (!l.AmEnde()) l.Fehler("Daten nach dem Ende");
    } catch (const Lesefehler& e) {
        if (fehler) *fehler = e.text;
        return std::nullopt;
    }
    return st;
}

platform::Ergebnis SpeichereDesign(const Modell& chart, const std::string& pfad) {
    std::string fehler;
    if (!SchreibeDateiSicher(pfad, DesignText(chart.Stand()), &fehler)) return platform::Ergebnis::Fehlschlag(fehler);
    return platform::Ergebnis::Erfolg();
}

platform::Ergebnis LadeDesign(Modell& chart, const std::string& pfad) {
    std::ifstream f(pfad, std::ios::binary);
    if (!f) return platform::Ergebnis::Fehlschlag(std::string(std::strerror(errno)) + ": " + pfad);
    f.seekg(0, std::ios::end);
    const std::streamoff laenge = f.tellg();
    if (laenge < 0 || laenge > kMaxDatei) return platform::Ergebnis::Fehlschlag("Die Datei ist zu groß: " + pfad);
    f.seekg(0);
    std::string text(static_cast<size_t>(laenge), '\0');
    if (!f.read(text.data(), laenge)) return platform::Ergebnis::Fehlschlag("Die Datei ist nicht lesbar: " + pfad);
    std::string fehler;
    auto stand = DesignAusText(text, &fehler);
    if (!stand) return platform::Ergebnis::Fehlschlag("Keine gültige Diagramm-Datei (" + fehler + "): " + pfad);
    chart.SetzeStand(std::move(*stand));
    return platform::Ergebnis::Erfolg();
}

}  // namespace qirv::chart2d
