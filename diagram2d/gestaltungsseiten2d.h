#pragma once
// The pages of the 2D design dialog frmQGraph2D_Gestaltung and the rules the
// dialog's frame follows without Qt: the six page frames with their captions,
// the first placement and the size a page gives the dialog, the slot number a
// tab of the curve and point-set pages stands for, and the small controls of
// the frame that act on the window (the curve tabs, the text-position bars).
#include <string>
#include <string_view>

#include "diagram2d/seite2d.h"

namespace qirv {

inline constexpr int GestaltungsSeitenZahl = 6;

// Page 1 to 6 as FormGST_Show takes them: the frame's name and caption.
struct Gestaltungsseite {
    const char* Rahmen;
    const char* Titel;
};
const Gestaltungsseite& GestaltungsseiteNr(int seite);

// The 13 tabs of the general page's tab control tabDesign, in tab order.
inline constexpr int DesignTabZahl = 13;
const char* DesignTabTitel(int tab);
// The captions of tab k - 1 of tabKurven ("K. 1" .. "K. 24", "K.12" without the
// blank) and of tabPunkte ("P. 1" .. "P. 12").
std::string KurvenTabTitel(int kurve);
std::string PunktTabTitel(int punktsatz);

// The slot a tab stands for: the leading number of the last two characters
// of its trimmed caption ("K. 3" 3, "K.12" 12, "P. 12" 12).
int SlotAusTabTitel(std::string_view titel);

// FormGST_Fit: a dialog not placed yet (left and top both 0) goes to
// ((screen width - width) / 4.5, (screen height - height) / 2.4) with its size
// of that moment; then it takes the page frame's size plus its own border,
// 70 twips across and 340 down. Twips throughout.
platform::TwipsRect PasseDialogAn(const platform::TwipsRect& dialog, int rahmenBreite, int rahmenHoehe,
                                  int schirmBreite, int schirmHoehe);

// TabKurven_Click: the window's status bar shows the description of the curve
// of the tab now chosen, its colour field the curve's colour.
void TabKurven_Click(Diagramm2DSeite& g2d, std::string_view tabTitel);

// HScroll1 / VScroll1 of the text page: the left (waagrecht) or top edge of
// the header (textAuswahl 1) or the extra text (2), in chart pixels; other
// texts are not placed by them.
void TextPositionGeaendert(chart2d::Modell& m, int textAuswahl, bool waagrecht, int wert);
// The bars' range: 0 to 800, small step 3.
inline constexpr int TextPositionMax = 800;
inline constexpr int TextPositionSchritt = 3;

}  // namespace qirv
