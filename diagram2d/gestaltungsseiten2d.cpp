/*
 * Fixed page and tab captions, the dialog's placement arithmetic, and two handlers that pass a
 * control's change on to the window or the chart. Captions also carry data: the curve tab handler
 * gets its slot by parsing the tab's caption, so caption format and parser must change together.
 * Nothing here keeps state of its own.
 */
#include "diagram2d/gestaltungsseiten2d.h"

#include <cmath>
#include <stdexcept>

#include "core/numtext.h"
#include "core/trim.h"
#include "diagram2d/graph2d.h"

namespace qirv {

const Gestaltungsseite& GestaltungsseiteNr(int seite) {
    // Static, so the returned reference stays valid after the call.
    static const Gestaltungsseite seiten[GestaltungsSeitenZahl] = {
        {"fraTabs", ""},
        {"fraKurven", " Kurven "},
        {"fraPunkte", " Punkt-Sätze"},
        {"fraSchrift", "  Kopftext  "},
        {"fraPrintIt", "Bild drucken/speichern"},
        {"fraCoordInput", " Diagramm-Koordinaten "},
    };
    // Pages count from 1, table entries from 0: page 6 reads entry 5.
    if (seite < 1 || seite > GestaltungsSeitenZahl) throw std::out_of_range("Gestaltungsseite");
    return seiten[seite - 1];
}

const char* DesignTabTitel(int tab) {
    static const char* const titel[DesignTabZahl] = {
        "Gitter",           "Rahmen",         "Design-Muster",      "Ränder",
        "Legende",          "Achs.-Koordinaten", "Skalierung",      "Achs.-Ursprung",
        "Achs.-Ziffern",    "Kurven-Etikett", "log <=> linear",     "Markierungen T,p,v",
        "Kopf- + Zusatztext"};
    if (tab < 0 || tab >= DesignTabZahl) throw std::out_of_range("tabDesign");
    return titel[tab];
}

std::string KurvenTabTitel(int kurve) { return kurve == 12 ? "K.12" : "K. " + std::to_string(kurve); }

std::string PunktTabTitel(int punktsatz) { return "P. " + std::to_string(punktsatz); }

int SlotAusTabTitel(std::string_view titel) {
    // Trimmed first, or trailing blanks would push digits out of the last two characters.
    const std::string t = Trim(std::string(titel));
    const std::string ende = t.size() <= 2 ? t : t.substr(t.size() - 2);
    return static_cast<int>(Val(ende));
}

platform::TwipsRect PasseDialogAn(const platform::TwipsRect& dialog, int rahmenBreite, int rahmenHoehe,
                                  int schirmBreite, int schirmHoehe) {
    platform::TwipsRect r = dialog;
    // A dialog with only one edge at 0 counts as placed and keeps its position.
    if (r.Top == 0 && r.Left == 0) {
        // Screen height 15000 and dialog height 3000 give 12000 / 2.4 = 5000.
        r.Top = static_cast<int>(std::lround((schirmHoehe - dialog.Height) / 2.4));
        r.Left = static_cast<int>(std::lround((schirmBreite - dialog.Width) / 4.5));
    }
    r.Width = rahmenBreite + 70;
    r.Height = rahmenHoehe + 340;
    return r;
}

void TabKurven_Click(Diagramm2DSeite& g2d, std::string_view tabTitel) {
    const int n = SlotAusTabTitel(tabTitel);
    // The slot arrays have MaxKurven + 1 elements, so 24 is still a valid index.
    if (n < 0 || n > MaxKurven) return;
    const Slots2D& g = Graph2D;
    g2d.SetzeText("StatusBar2", g.KurvenInfo[static_cast<size_t>(n)]);
    g2d.SetzeFarbe("txtFarbeStatusbar2", g.KurvenFarbe[static_cast<size_t>(n)]);
}

void TextPositionGeaendert(chart2d::Modell& m, int textAuswahl, bool waagrecht, int wert) {
    if (textAuswahl != 1 && textAuswahl != 2) return;
    // A reference, so the assignment below moves the chart's own text.
    chart2d::Textfeld& t = textAuswahl == 1 ? m.Kopf() : m.Fuss();
    (waagrecht ? t.Links : t.Oben) = wert;
}

}  // namespace qirv
