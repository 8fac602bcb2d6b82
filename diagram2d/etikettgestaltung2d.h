#pragma once
// Curve labels 1-24 together (tab "Kurven-Etikett") and the marker texts
// 26-39 of the T, p and v markings (tab "Markierungen T,p,v"). A cancelled
// font or colour dialog changes nothing. The font dialogs' strike-through is
// not the labels'.
namespace qirv {

class Diagramm2DSeite;
class Gestaltungsdialog;

namespace chart2d {
class Modell;
}

inline constexpr int ErsterMarkierungstext = 26;
inline constexpr int LetzterMarkierungstext = 39;

// "alle unsichtbar": checked hides all 24 and unchecks every "sichtbar";
// unchecked shows all 24 and leaves the boxes unchecked.
void chkLabelNotVisible_Click(Diagramm2DSeite& s, Gestaltungsdialog& gst, bool an);
// Font and then text colour from curve label 1 to all 24.
void cmdFontLabel_Click(chart2d::Modell& m);
void cmdLabelFColor_Click(chart2d::Modell& m, Gestaltungsdialog& gst);
void cmdLabelBColor_Click(chart2d::Modell& m, Gestaltungsdialog& gst);
// Checked: every marker text on its line (anchor 0); unchecked: anchor 16
// for placement kind 1, else 1.
void chkMarkerText_Click(chart2d::Modell& m, bool an);
// Font and then text colour from marker text 26 to all 14.
void cmdMarkerSchrift_Click(chart2d::Modell& m);

}  // namespace qirv
