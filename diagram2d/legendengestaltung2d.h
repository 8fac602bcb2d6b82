#pragma once
// The legend tab of the design dialog: colours, font and the hint on
// removing a legend line. Shown, orientation, position, frame, transparency
// and the legend texts are the store's handlers (gestaltung2d.h).
namespace qirv {

class Gestaltungsdialog;

namespace chart2d {
class Modell;
}

// Background from FarbeLegendeHintergrund; a transparent legend becomes
// opaque, its box stays checked.
void cmdLegBColor_Click(chart2d::Modell& m, Gestaltungsdialog& gst);
void cmdLegFColor_Click(chart2d::Modell& m, Gestaltungsdialog& gst);
// Name, size, bold, italic, underline, then the text colour; strike-through
// is not the legend's.
void cmdLegFont_Click(chart2d::Modell& m);
void cmdLegendInfo_Click();

// The top edge's maximum: the chart area's height less the legend's.
int LegendeObenMax(const chart2d::Modell& m);

}  // namespace qirv
