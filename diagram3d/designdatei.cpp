/*
 * Writes a chart's look as design text and reads it back. One Felder overload per element type
 * lists its fields and serves both directions: Schreiber puts the values out, Leser fills them in.
 * Teile strings the elements together in file order, and DesignText and DesignAusText add the
 * labels, preceded by their count. SpeichereDesign and LadeDesign connect this text with a Modell
 * and a file. A field added, removed or moved in a list changes the format for writing and reading
 * at once.
 */
#include "diagram3d/designdatei.h"

#include <cmath>
#include <type_traits>

#include "data/designtext.h"
#include "diagram3d/konturen.h"

namespace qirv::chart3d {

using designtext::Leser;
using designtext::Schreiber;

namespace {

constexpr const char* kKennung = "QIRV-Chart3D-Design";
// 64 << 20 is 67108864 bytes.
constexpr std::streamoff kMaxDatei = 64 << 20;  // bytes of a design file
constexpr int kMaxCode = 1000;                  // frames, patterns
constexpr double kMaxVerschiebung = 1e6;        // pixels

}  // namespace

// ---- the field lists, shared by writing and reading ------------------------
// V is Schreiber or Leser; T is the element, const when writing. They stand in
// this namespace, where the design text finds them by the element's type.

template <class V, class T>
void Felder(V& v, T& c) requires std::is_same_v<std::remove_const_t<T>, Chartrahmen> {
    v.Farbe("hintergrund", c.Hintergrund);
    v.Ganz("rahmen", c.Rahmen, 0, kMaxCode);
}

// The requires clause ties each overload to one element type; without it these templates would all
// have the same signature and clash. remove_const_t admits both the const element being written
// and the mutable one being read.
template <class V, class T>
void Felder(V& v, T& d) requires std::is_same_v<std::remove_const_t<T>, chart3d::Diagrammflaeche> {
    v.Ganz("rahmen", d.Rahmen, 0, kMaxCode);
    v.Farbe("vordergrund", d.Vordergrund);
}

template <class V, class T>
void Felder(V& v, T& l) requires std::is_same_v<std::remove_const_t<T>, Flaechenlage> {
    // These are the same limits that Gehalten enforces, so an area set through SetzeLage lies
    // within them.
    v.Ganz("links", l.Links, 0, kMaxLage);
    v.Ganz("oben", l.Oben, 0, kMaxLage);
    v.Ganz("breite", l.Breite, kMinGroesse, kMaxLage);
    v.Ganz("hoehe", l.Hoehe, kMinGroesse, kMaxLage);
}

template <class V, class T>
void Felder(V& v, T& a) requires std::is_same_v<std::remove_const_t<T>, Achse> {
    // The limits are written even when they are automatic, so fixed values survive switching back
    // and forth.
    v.Zahl("min", a.Min);
    v.Zahl("max", a.Max);
    v.Schalter("minautomatisch", a.MinAutomatisch);
    v.Schalter("maxautomatisch", a.MaxAutomatisch);
    v.Text("titel", a.Titel);
    v.Teil("titelschrift", a.Titelschrift);
    v.Teil("zahlenschrift", a.Zahlenschrift);
    v.Schalter("gitterxy", a.Gitter.XY);
    v.Schalter("gitterxz", a.Gitter.XZ);
    v.Schalter("gitteryz", a.Gitter.YZ);
    v.Farbe("gitterfarbe", a.Gitterfarbe);
    v.Ganz("gittermuster", a.Gittermuster, 0, kMaxCode);
}

template <class V, class T>
void Felder(V& v, T& b) requires std::is_same_v<std::remove_const_t<T>, chart3d::Blick> {
    v.Zahl("erster", b.Erster);
    v.Zahl("zweiter", b.Zweiter);
    v.Zahl("dritter", b.Dritter);
    // The scale range is the one FuehreAktionAus and ZoomeAuf clamp to, so zooming with the mouse
    // stays inside it.
    v.Zahl("skalierung", b.Skalierung, kMinSkalierung, kMaxSkalierung);
    v.Zahl("verschiebungx", b.VerschiebungX, -kMaxVerschiebung, kMaxVerschiebung);
    v.Zahl("verschiebungy", b.VerschiebungY, -kMaxVerschiebung, kMaxVerschiebung);
}

template <class V, class T>
void Felder(V& v, T& o) requires std::is_same_v<std::remove_const_t<T>, chart3d::Oberflaeche> {
    v.Schalter("massiv", o.Massiv);
    v.Schalter("xlinien", o.XLinien);
    v.Schalter("ylinien", o.YLinien);
    // 0 is allowed because it draws every line, just as 1 does.
    v.Ganz("xfilter", o.XFilter, 0, kMaxKnoten);
    v.Ganz("yfilter", o.YFilter, 0, kMaxKnoten);
}

template <class V, class T>
void Felder(V& v, T& e) requires std::is_same_v<std::remove_const_t<T>, chart3d::Erhebung> {
    v.Schalter("netz", e.Netz);
    v.Schalter("schattierung", e.Schattierung);
    v.Schalter("transparent", e.Transparent);
    v.Farbe("vorn", e.Vorn);
    v.Farbe("hinten", e.Hinten);
}

template <class V, class T>
void Felder(V& v, T& k) requires std::is_same_v<std::remove_const_t<T>, chart3d::Konturen> {
    v.Schalter("linien", k.Linien);
    v.Schalter("zonen", k.Zonen);
    // At least one level: that is a single zone with no contour line inside it.
    v.Ganz("stufen", k.Stufen, 1, kMaxStufen);
}

template <class V, class T>
void Felder(V& v, T& d) requires std::is_same_v<std::remove_const_t<T>, chart3d::Decke> {
    v.Schalter("linien", d.Linien);
    v.Schalter("zonen", d.Zonen);
}

template <class V, class T>
void Felder(V& v, T& t) requires std::is_same_v<std::remove_const_t<T>, Textfeld> {
    v.Text("text", t.Text);
    v.Teil("schrift", t.Schrift);
    v.Farbe("textfarbe", t.Textfarbe);
    v.Farbe("hintergrund", t.Hintergrund);
    v.Ganz("rahmen", t.Rahmen, 0, kMaxCode);
    // The position is optional, and its absence has a meaning of its own: the text box is then
    // placed automatically.
    v.Wahlweise("links", t.Links);
    v.Wahlweise("oben", t.Oben);
}

template <class V, class T>
void Felder(V& v, T& b) requires std::is_same_v<std::remove_const_t<T>, chart3d::Beschriftung> {
    v.Text("text", b.Text);
    v.Teil("schrift", b.Schrift);
    v.Farbe("textfarbe", b.Textfarbe);
    v.Schalter("sichtbar", b.Sichtbar);
    v.Zahl("x", b.X);
    v.Zahl("y", b.Y);
    v.Zahl("z", b.Z);
}

// The chart area: "lage 0" (the whole chart) or "lage 1" and its four values.
void Lage(Schreiber& s, const std::optional<Flaechenlage>& lage) {
    // The switch comes first, since the reader needs it to know whether four values follow.
    s.Schalter("lage", lage.has_value());
    if (lage) Felder(s, *lage);
}

void Lage(Leser& l, std::optional<Flaechenlage>& lage) {
    bool gesetzt = false;
    l.Schalter("lage", gesetzt);
    // Clears an area the target may already hold, so that "lage 0" really results in none.
    lage.reset();
    if (!gesetzt) return;
    // The object has to exist before Felder can fill its fields.
    lage.emplace();
    Felder(l, *lage);
}

namespace {

// The parts before the labels, in file order, for writing and reading alike.
template <class V, class S>
void Teile(V& v, S& st) {
    using designtext::TeilZeile;
    TeilZeile(v, "chart", st.Chart);
    TeilZeile(v, "diagrammflaeche", st.Diagrammflaeche);
    // Lage writes its own keyword through the switch, so it gets a bare line start instead of
    // TeilZeile with a name.
    designtext::Zeile(v);
    Lage(v, st.Lage);
    TeilZeile(v, "achsex", st.X);
    TeilZeile(v, "achsey", st.Y);
    TeilZeile(v, "achsez", st.Z);
    TeilZeile(v, "blick", st.Blick);
    TeilZeile(v, "oberflaeche", st.Oberflaeche);
    TeilZeile(v, "erhebung", st.Erhebung);
    TeilZeile(v, "konturen", st.Konturen);
    TeilZeile(v, "decke", st.Decke);
    TeilZeile(v, "kopf", st.Kopf);
    TeilZeile(v, "fuss", st.Fuss);
}

}  // namespace

std::string DesignText(const Chartstand& st) {
    Schreiber s;
    designtext::Anfang(s, kKennung, kDesignVersion);
    Teile(s, st);
    s.Neu();
    s.Wort("beschriftungen");
    // The count precedes the entries, so that the reader can size its vector before reading them.
    s.Wort(std::to_string(st.Beschriftungen.size()));
    designtext::Eintraege(s, "beschriftung", st.Beschriftungen);
    designtext::Schluss(s);
    return s.out;
}

std::optional<Chartstand> DesignAusText(std::string_view text, std::string* fehler) {
    // Reading fills this local object; if it fails, the object is dropped, and the caller gets
    // nullopt rather than a half-filled look.
    Chartstand st;
    const bool gelesen = designtext::Lies(
        text, kKennung, kDesignVersion,
        [&](Leser& l) {
            Teile(l, st);
            l.Erwarte("beschriftungen");
            // The upper limit matches the one in NeueBeschriftung, and it is passed along before
            // the number is used to allocate labels.
            st.Beschriftungen.resize(static_cast<size_t>(l.GanzWert(0, kMaxBeschriftungen)));
            designtext::Eintraege(l, "beschriftung", st.Beschriftungen);
        },
        fehler);
    if (!gelesen) return std::nullopt;
    return st;
}

platform::Ergebnis SpeichereDesign(const Modell& chart, const std::string& pfad) {
    // Only the look is saved; the grid, the mouse's action map and the chart's size are not part
    // of Stand.
    return designtext::Speichere(pfad, DesignText(chart.Stand()), kMaxDatei);
}

platform::Ergebnis LadeDesign(Modell& chart, const std::string& pfad) {
    // The file handling gets the parser as a callback, so the format stays known to this code
    // alone.
    return designtext::Lade(chart, pfad, kMaxDatei,
                            [](std::string_view t, std::string* f) { return DesignAusText(t, f); });
}

}  // namespace qirv::chart3d
