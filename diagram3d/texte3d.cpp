/*
 * Turns a choice number from the text panel into the chart field it stands for, and reads or
 * writes that field. Header and footer each own a text field with position, frame, colours and
 * font; an axis choice has only its title to itself, while its font and colour go to settings the
 * axes share. Nothing is stored here, so each call works on the model passed in. The small helpers
 * fall through to a default for unknown numbers, so the functions that use them test the choice
 * first.
 */
#include "diagram3d/texte3d.h"

#include <array>
#include <cmath>
#include <stdexcept>

namespace qirv {
namespace {

// In the order of Textwahl3D, because TextpanelFuer indexes with the choice minus one: choice 3
// (TitelX3D) reads entry 2.
const std::array<Textpanel3D, 5> kPanels = {{
    {"Überschrift", "Gestaltung Kopftext", true},
    {"Zusatztext", "Gestaltung Zusatztext", true},
    {"x-Achsentext", "Gestaltung x-Achsenbeschriftung", false},
    {"y-Achsentext", "Gestaltung y-Achsenbeschriftung", false},
    {"z-Achsentext", "Gestaltung z-Achsenbeschriftung", false},
}};

bool Gueltig(int wahl) { return wahl >= Kopftext3D && wahl <= TitelZ3D; }
bool KopfOderFuss(int wahl) { return wahl == Kopftext3D || wahl == Fusstext3D; }

// Anything but X and Y comes out as "Z", so callers rule out header, footer and invalid numbers
// beforehand.
const char* AchsenName(int wahl) { return wahl == TitelX3D ? "X" : wahl == TitelY3D ? "Y" : "Z"; }

// Whatever isn't the header gives the footer; call it only after KopfOderFuss has accepted the
// choice.
chart3d::Textfeld& Feld(chart3d::Modell& m, int wahl) { return wahl == Kopftext3D ? m.Kopf() : m.Fuss(); }
const chart3d::Textfeld& Feld(const chart3d::Modell& m, int wahl) {
    return wahl == Kopftext3D ? m.Kopf() : m.Fuss();
}

// A line break of any kind as `umbruch`.
std::string Umbrueche(std::string_view text, char umbruch) {
    std::string s;
    s.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            s += umbruch;
            // Skips the LF of a CR LF pair so that it counts once: "a\r\n\nb" gives two breaks,
            // not three.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            s += c;
        }
    }
    return s;
}

// Only what a font dialog chooses of the font; underline and strikeout stay.
void Uebernimm(platform::FontSpec& ziel, const platform::FontSpec& quelle) {
    ziel.size = quelle.size;
    ziel.name = quelle.name;
    ziel.italic = quelle.italic;
    ziel.bold = quelle.bold;
}

}  // namespace

const Textpanel3D& TextpanelFuer(int wahl) {
    // Must come before the indexing: choice 0 would turn into a huge size_t.
    if (!Gueltig(wahl)) throw std::out_of_range("Text " + std::to_string(wahl) + " gibt es nicht");
    return kPanels[static_cast<size_t>(wahl - 1)];
}

int SchriftTaste(int code) { return code == StrgEnterCode ? static_cast<unsigned char>(Umbruchmarke) : code; }

Schriftwechsel NachSchriftAenderung(std::string boxtext) {
    Schriftwechsel w;
    // One character replaces another, so the length stays the same. Line breaks already in the
    // text don't set Umbrochen; only a replaced mark does.
    for (char& c : boxtext)
        if (c == Umbruchmarke) {
            c = '\n';
            w.Umbrochen = true;
        }
    w.Text = std::move(boxtext);
    return w;
}

std::string AlsCharttext(std::string_view boxtext) { return Umbrueche(boxtext, '\r'); }
std::string AlsBoxtext(std::string_view charttext) { return Umbrueche(charttext, '\n'); }

std::string Charttext(const chart3d::Modell& m, int wahl) {
    if (!Gueltig(wahl)) return "";
    return KopfOderFuss(wahl) ? Feld(m, wahl).Text : m.Achse(AchsenName(wahl)).Titel;
}

void SchreibeCharttext(chart3d::Modell& m, int wahl, const std::string& text) {
    if (!Gueltig(wahl)) return;
    if (KopfOderFuss(wahl))
        Feld(m, wahl).Text = text;
    else
        m.Achse(AchsenName(wahl)).Titel = text;
}

std::optional<Textort3D> TextortFuer(const chart3d::Modell& m, int wahl) {
    if (!KopfOderFuss(wahl)) return std::nullopt;
    const chart3d::Textfeld& f = Feld(m, wahl);
    // The zeros are placeholders for unset coordinates and remain only if the layout has no box
    // for this text.
    Textort3D ort{f.Links.value_or(0), f.Oben.value_or(0)};
    if (!f.Links || !f.Oben) {
        // Placed by the chart: where it stands now.
        const chart3d::Aufteilung a = m.Aufteilung();
        if (const auto& box = wahl == Kopftext3D ? a.Kopf : a.Fuss) {
            // Each coordinate is filled by itself, so one set by hand survives while the other
            // comes from the layout, rounded to whole pixels (12.6 gives 13).
            if (!f.Links) ort.Links = static_cast<int>(std::lround(box->Box.Links));
            if (!f.Oben) ort.Oben = static_cast<int>(std::lround(box->Box.Oben));
        }
    }
    return ort;
}

void SchreibeTextLinks(chart3d::Modell& m, int wahl, int links) {
    // Fixes the left coordinate only; an unset top one is still read from the layout by
    // TextortFuer.
    if (KopfOderFuss(wahl)) Feld(m, wahl).Links = links;
}

void SchreibeTextOben(chart3d::Modell& m, int wahl, int oben) {
    if (KopfOderFuss(wahl)) Feld(m, wahl).Oben = oben;
}

bool TextRahmenHaken(int rahmenart) { return rahmenart != chart3d::OhneRahmen; }
int TextRahmenArt(bool haken) { return haken ? chart3d::RahmenText : chart3d::OhneRahmen; }

std::optional<int> TextRahmen(const chart3d::Modell& m, int wahl) {
    if (!KopfOderFuss(wahl)) return std::nullopt;
    return Feld(m, wahl).Rahmen;
}

void SchreibeTextRahmen(chart3d::Modell& m, int wahl, bool haken) {
    if (KopfOderFuss(wahl)) Feld(m, wahl).Rahmen = TextRahmenArt(haken);
}

platform::FontSpec SchriftVorgabe(const chart3d::Modell& m, int wahl) {
    if (KopfOderFuss(wahl)) return Feld(m, wahl).Schrift;
    // Also reached by numbers outside 1 to 5, which get this font as well.
    return m.Achse("X").Titelschrift;
}

void SchreibeSchrift(chart3d::Modell& m, int wahl, const platform::FontSpec& schrift) {
    if (!Gueltig(wahl)) return;
    if (KopfOderFuss(wahl)) {
        Uebernimm(Feld(m, wahl).Schrift, schrift);
        return;
    }
    // The bracket spans the changes to all three axes; a return added inside the loop would leave
    // it switched on.
    m.SetzeStapel(true);
    for (const char* name : {"X", "Y", "Z"}) {
        chart3d::Achse& a = m.Achse(name);
        Uebernimm(a.Titelschrift, schrift);
        Uebernimm(a.Zahlenschrift, schrift);
    }
    m.SetzeStapel(false);
}

void SchreibeTextfarbe(chart3d::Modell& m, int wahl, uint32_t farbe) {
    if (!Gueltig(wahl)) return;
    if (KopfOderFuss(wahl))
        Feld(m, wahl).Textfarbe = farbe;
    else
        m.Diagrammflaeche().Vordergrund = farbe;
}

void SchreibeTexthintergrund(chart3d::Modell& m, int wahl, uint32_t farbe) {
    if (KopfOderFuss(wahl)) Feld(m, wahl).Hintergrund = farbe;
}

}  // namespace qirv
