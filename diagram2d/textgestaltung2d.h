#pragma once
// The text page of the design dialog: the text chosen by
// Auftrag2D.TextAuswahl (1 header, 2 extra text, 3 x-axis title, 4 y-axis
// title), its font and, for header and extra text, its background. Every
// handler does nothing for another choice.
#include <string>

namespace qirv {

class Diagramm2DSeite;
class Gestaltungsdialog;

namespace chart2d {
class Modell;
}

inline constexpr const char* ZeilenTipp = "neue Zeile einfügen: <Strg><Enter>";

// The box's line feed (Ctrl+Enter) and any character 127 as one CR.
std::string MitZeilenumbruch(std::string text);
// Writes the box's text (already with CRs) into the chart; the tooltip the
// box gets. For the extra text "Zusatztext" of the insert menu follows.
std::string schrift_Change(Diagramm2DSeite& s, const std::string& text);
// Font of the text, then its colour; for an axis only the name of its second
// font too.
void cmdFont_Click(chart2d::Modell& m);
void cmdSchriftHFarbe_Click(chart2d::Modell& m, Gestaltungsdialog& gst);

}  // namespace qirv
