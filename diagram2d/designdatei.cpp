/*
 * Turns the state of a chart into text and back through one set of field lists, so that both
 * directions keep the same layout. A Felder template names the fields of one element; with a
 * Schreiber it writes them, with a Leser it fills them. Teile strings the elements together,
 * Reihen and Punkte add the counted lists, and DesignText and DesignAusText put start, labels and
 * end around them. The order of the calls is the order in the file, so moving or adding one
 * changes the format.
 */
#include "diagram2d/designdatei.h"

#include <climits>
#include <cmath>
#include <type_traits>

#include "data/designtext.h"

namespace qirv::chart2d {

using designtext::Leser;
using designtext::Schreiber;

namespace {

constexpr const char* kKennung = "QIRV-Chart2D-Design";
// 256 << 20 is 268435456 and fits an int; from 2048 << 20 on the shift would overflow before the
// value becomes a streamoff. Saving and loading get the same limit.
constexpr std::streamoff kMaxDatei = 256 << 20;  // bytes of a design file

}  // namespace

// ---- the field lists, shared by writing and reading ------------------------
// V is Schreiber or Leser; T is the element, const when writing. They stand in
// this namespace, where the design text finds them by the element's type.

void Punkte(Schreiber& s, const chart2d::Reihe& r) {
    s.Wort("punkte");
    s.Wort(std::to_string(r.Punktzahl()));
    for (int i = 1; i <= r.Punktzahl(); ++i) {
        s.Neu();
        const double x = r.X(i), y = r.Y(i);
        // Each coordinate is replaced on its own: (3, NaN) becomes 3 and kLoch. The point itself
        // is kept, so the count written above and the numbers of later points still hold.
        s.ZahlWert(std::isfinite(x) ? x : kLoch);
        s.ZahlWert(std::isfinite(y) ? y : kLoch);
    }
}

void Punkte(Leser& l, chart2d::Reihe& r) {
    l.Erwarte("punkte");
    // The count is bounded by kMaxPunkte before the series is sized from it. X and y are then read
    // in separate statements, which fixes their order.
    const int n = static_cast<int>(l.GanzWert(0, kMaxPunkte));
    r.SetzePunktzahl(n);
    for (int i = 1; i <= n; ++i) {
        r.SetzeX(i, l.ZahlWert());
        r.SetzeY(i, l.ZahlWert());
    }
}

// The requires clause picks the list by element type, and remove_const lets one template take the
// const element of a writer and the changeable one of a reader.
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

// One list serves the x, y and second y axis, so a change here alters the file in three places.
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

// Links and Oben may be unset, which leaves the place to the chart; storing 0 instead would pin
// the text to the edge.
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
    // The key automatisch comes four times in this part, so only its position, right after the
    // margin it belongs to, tells which one is meant.
    static constexpr const char* namen[4] = {"randlinks", "randoben", "randrechts", "randunten"};
    for (int i = 0; i < 4; ++i) {
        v.Ganz(namen[i], z.Raender[i].Wert);
        v.Schalter("automatisch", z.Raender[i].Automatisch);
    }
}

// Series and point are written as well as x and y, whatever ankoordinate says, so the list has the
// same fields for every label and the reader needs no branch.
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
    // The one step here that is not shared: the type of v picks the writing or the reading
    // overload.
    Punkte(v, r);
}

namespace {

template <size_t N>
void Reihen(Schreiber& s, int gruppe, const std::array<chart2d::Reihe, N>& reihen) {
    s.Neu();
    s.Wort("gruppe");
    s.Wort(std::to_string(gruppe));
    s.Wort(std::to_string(N));
    designtext::Eintraege(s, "reihe", reihen);
}

template <size_t N>
void Reihen(Leser& l, int gruppe, std::array<chart2d::Reihe, N>& reihen) {
    l.Erwarte("gruppe");
    if (l.GanzWert(1, 2) != gruppe) l.Fehler("Gruppe " + std::to_string(gruppe) + " erwartet");
    // The upper bound is INT_MAX rather than N so that a wrong count gets the message with the
    // needed number: 40 where N is 39 passes the range and fails the comparison.
    if (l.GanzWert(0, INT_MAX) != static_cast<long long>(N))
        l.Fehler("Gruppe " + std::to_string(gruppe) + " muss " + std::to_string(N) + " Reihen haben");
    designtext::Eintraege(l, "reihe", reihen);
}

// The parts before the labels, in file order, for writing and reading alike.
template <class V, class S>
void Teile(V& v, S& st) {
    using designtext::TeilZeile;
    TeilZeile(v, "chart", st.Chart);
    TeilZeile(v, "diagrammflaeche", st.Diagrammflaeche);
    TeilZeile(v, "zeichenflaeche", st.Zeichenflaeche);
    TeilZeile(v, "achsex", st.X);
    TeilZeile(v, "achsey", st.Y);
    TeilZeile(v, "achsey2", st.Y2);
    TeilZeile(v, "kopf", st.Kopf);
    TeilZeile(v, "fuss", st.Fuss);
    TeilZeile(v, "legende", st.Legende);
    Reihen(v, 1, st.Gruppe1);
    Reihen(v, 2, st.Gruppe2);
}

}  // namespace

std::string DesignText(const Chartstand& st) {
    Schreiber s;
    designtext::Anfang(s, kKennung, kDesignVersion);
    Teile(s, st);
    s.Neu();
    // The label count stands outside Teile because one direction writes it and the other checks
    // it, as in Reihen.
    s.Wort("beschriftungen");
    s.Wort(std::to_string(kBeschriftungen));
    designtext::Eintraege(s, "beschriftung", st.Beschriftungen);
    designtext::Schluss(s);
    return s.out;
}

std::optional<Chartstand> DesignAusText(std::string_view text, std::string* fehler) {
    // Filled piece by piece; if reading fails halfway, this partly filled state is dropped and the
    // caller gets nullopt.
    auto st = std::make_optional<Chartstand>();
    const bool gelesen = designtext::Lies(text, kKennung, kDesignVersion, [&](Leser& l) {
        Teile(l, *st);
        l.Erwarte("beschriftungen");
        if (l.GanzWert(0, INT_MAX) != kBeschriftungen)
            l.Fehler("es müssen " + std::to_string(kBeschriftungen) + " Beschriftungen sein");
        designtext::Eintraege(l, "beschriftung", st->Beschriftungen);
    }, fehler);
    if (!gelesen) return std::nullopt;
    return st;
}

platform::Ergebnis SpeichereDesign(const Modell& chart, const std::string& pfad) {
    return designtext::Speichere(pfad, DesignText(chart.Stand()), kMaxDatei);
}

// Lade gets the parser as a function that yields a whole state or nothing, so it has no half-read
// state to hand to the chart.
platform::Ergebnis LadeDesign(Modell& chart, const std::string& pfad) {
    return designtext::Lade(chart, pfad, kMaxDatei, [](std::string_view t, std::string* f) { return DesignAusText(t, f); });
}

}  // namespace qirv::chart2d
