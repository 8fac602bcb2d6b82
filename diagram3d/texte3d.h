#pragma once
// The text panel of the 3D window (fraSchrift): which chart text each item of
// "Beschriftungen" edits (1 header, 2 footer, 3 to 5 the titles of the axes
// "X", "Y", "Z"), and what each control of the panel writes into the chart.
// The window (diagram3d/ui) keeps the choice and runs these on its chart.
//
// The text box holds its lines separated by LF; the chart's texts by CR.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "diagram3d/chart3d.h"

namespace qirv {

enum Textwahl3D : int { KeinText3D = 0, Kopftext3D = 1, Fusstext3D, TitelX3D, TitelY3D, TitelZ3D };

struct Textpanel3D {
    const char* Menuetext;
    const char* Ueberschrift;  // the panel's caption
    // Position, frame and background apply (header and footer only).
    bool KopfOderFuss;
};
// For 1 to 5; anything else throws std::out_of_range.
const Textpanel3D& TextpanelFuer(int wahl);

// The position bars of header and footer: chart pixels 0 to 800, 3 per arrow.
inline constexpr int TextortMax3D = 800;
inline constexpr int TextortSchritt3D = 3;

inline constexpr const char* ZeilenTipp3D = "neue Zeile einfügen: <Strg><Enter>";

// Key codes of the text box: Ctrl+Enter (10) is taken as the break mark 127,
// which the change handler turns into a line break.
inline constexpr int StrgEnterCode = 10;
inline constexpr char Umbruchmarke = '\x7f';
int SchriftTaste(int code);

// The box after a change: break marks became line breaks, and the caret is
// then to stand at the end of the whole text.
struct Schriftwechsel {
    std::string Text;
    bool Umbrochen = false;
};
Schriftwechsel NachSchriftAenderung(std::string boxtext);

// Between the box (LF) and the chart (CR): CR LF, CR and LF are all one break.
std::string AlsCharttext(std::string_view boxtext);
std::string AlsBoxtext(std::string_view charttext);

// The chart text of a choice; 0 and anything out of 1 to 5 read "" and write nothing.
std::string Charttext(const chart3d::Modell& chart, int wahl);
void SchreibeCharttext(chart3d::Modell& chart, int wahl, const std::string& text);

// Where header or footer stands (chart pixels): a centred header reads the
// place the chart gives it. For axis titles: none.
struct Textort3D {
    int Links = 0, Oben = 0;
    bool operator==(const Textort3D&) const = default;
};
std::optional<Textort3D> TextortFuer(const chart3d::Modell& chart, int wahl);
// The bars' values into the left or top coordinate of header or footer.
void SchreibeTextLinks(chart3d::Modell& chart, int wahl, int links);
void SchreibeTextOben(chart3d::Modell& chart, int wahl, int oben);

// The frame box: type 0 is clear, any other (4 as the program writes it, 1
// as older charts have it) ticked; ticking writes 4, clearing 0.
bool TextRahmenHaken(int rahmenart);
int TextRahmenArt(bool haken);
// The border type of header or footer; for axis titles nothing.
std::optional<int> TextRahmen(const chart3d::Modell& chart, int wahl);
void SchreibeTextRahmen(chart3d::Modell& chart, int wahl, bool haken);

// The font the dialog starts from: header, footer, or for every axis title
// the first lettering font of axis "X".
platform::FontSpec SchriftVorgabe(const chart3d::Modell& chart, int wahl);
// Name, size, bold and italic of `schrift` into the header's or footer's
// font, or for an axis title into both lettering fonts of all three axes.
void SchreibeSchrift(chart3d::Modell& chart, int wahl, const platform::FontSpec& schrift);
// The text colour: header's or footer's, for an axis title the chart area's
// foreground (axes, numbers and titles alike).
void SchreibeTextfarbe(chart3d::Modell& chart, int wahl, uint32_t farbe);
// The background of header or footer; axis titles have none.
void SchreibeTexthintergrund(chart3d::Modell& chart, int wahl, uint32_t farbe);

}  // namespace qirv
