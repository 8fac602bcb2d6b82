#pragma once
// The design dialog's colours, frame and margins (tabs "Gitter", "Rahmen",
// "Design-Muster", "Ränder", "Achs.-Ziffern") and the style controls of the
// curve and point-set tabs, as procedures over the window's chart and the
// dialog. Colours are asked through platform::Svc().colorDialog; a cancelled
// colour dialog changes nothing, neither the chart nor a button face. The font
// buttons ask the text colour after the font (FrageSchriftUndFarbe).
#include <cstdint>
#include <optional>

#include "platform/services.h"

namespace qirv {

// The design dialog's colour and font questions: the choice, nothing when
// cancelled or when no dialog answers.
std::optional<uint32_t> FrageFarbe(uint32_t start);
std::optional<platform::FontSpec> FrageSchrift(const platform::FontSpec& start);
// Name, size, bold, italic and underline of `neu`; the strike-through of the
// legend and the labels stays.
void UebernimmSchrift(platform::FontSpec& ziel, const platform::FontSpec& neu);

// The font buttons' choice of font and text colour: the font question, then
// the colour question starting from the text's colour `farbe`. Nothing when
// the font is cancelled; a cancelled colour leaves `Farbe` empty (the text
// keeps its colour, the font chosen is taken).
struct SchriftUndFarbe {
    platform::FontSpec Schrift;
    std::optional<uint32_t> Farbe;
};
std::optional<SchriftUndFarbe> FrageSchriftUndFarbe(const platform::FontSpec& start, uint32_t farbe);

class Diagramm2DSeite;
class Gestaltungsdialog;

namespace chart2d {
class Modell;
}

// Colour constants of the presets.
inline constexpr uint32_t RandGrau = 0xF5F5F5;         // RGB(245, 245, 245)
inline constexpr uint32_t ZeichenflaechenGrau = 0xFBFBFB;  // RGB(251, 251, 251)

// Single colour buttons: each applies the colour chosen and stores what the
// chart shows in Farben2D.
void cmdDiaAxColor_Click(chart2d::Modell& m, Gestaltungsdialog& gst);
void cmdGitterFarbe_Click(chart2d::Modell& m, Gestaltungsdialog& gst);
void cmdColorPlotArea_Click(chart2d::Modell& m, Gestaltungsdialog& gst);
void cmdRandCol_out_Click(chart2d::Modell& m, Gestaltungsdialog& gst);
void cmdRandCol_in_Click(chart2d::Modell& m, Gestaltungsdialog& gst);

// The presets of "fertige Muster"; each repaints the chart once.
void cmdFullBlack_Click(chart2d::Modell& m, Gestaltungsdialog& gst);
void cmdFullWhite_Click(chart2d::Modell& m, Gestaltungsdialog& gst);
void cmdRandColGrau_Click(chart2d::Modell& m, Gestaltungsdialog& gst);
void cmdPlotAreaColGrey_Click(chart2d::Modell& m, Gestaltungsdialog& gst);

// Range and small step of a margin bar once its first change set them.
struct Schieberbereich {
    int Min, Max, Schritt;
};
// scrHL, scrHR 0-200, scrHO 0-100, scrHU 30-120, each step 3.
Schieberbereich RandSchieberBereich(int randseite);

// A whole number read from an up-down's value label ("3" -> 3, " 2.6" -> 3);
// 0 for text without a number.
int UpDownWert(const char* text);

// Colour of curve k: that curve; on a free slot also the preset colour, the
// window's preset-colour field and the buttons of every free slot.
void cmdKurvenFarbe_Click(Diagramm2DSeite& s, Gestaltungsdialog& gst, int k);
// Colour of point set j; the preset colour stays.
void cmdPunktFarbe_Click(Diagramm2DSeite& s, Gestaltungsdialog& gst, int j);

}  // namespace qirv
