/*
 * Serves the colour and font buttons of the legend tab: each asks the user for a choice, changes
 * nothing when none comes back, and otherwise writes it to the chart's legend. The two colour
 * buttons also store the colour in Farben2D and on their own button face, so that the three places
 * agree. LegendeObenMax works out the limit of the legend's top edge from the chart's current
 * layout.
 */
#include "diagram2d/legendengestaltung2d.h"

#include "diagram2d/chart2d.h"
#include "diagram2d/farbgestaltung2d.h"
#include "diagram2d/gestaltung2d.h"
#include "diagram2d/graph2d.h"
#include "diagram2d/versuche.h"
#include "platform/services.h"

namespace qirv {

void cmdLegBColor_Click(chart2d::Modell& m, Gestaltungsdialog& gst) {
    Versuche([&] {
        const auto c = FrageFarbe(Farben2D.FarbeLegendeHintergrund);
        if (!c) return;
        m.Legende().Hintergrund = *c;
        Farben2D.FarbeLegendeHintergrund = *c;
        gst.SetzeFarbe(gst::Farbknopf::cmdLegBColor, 0, Farben2D.FarbeLegendeHintergrund);
    });
}

void cmdLegFColor_Click(chart2d::Modell& m, Gestaltungsdialog& gst) {
    Versuche([&] {
        const auto c = FrageFarbe(gst.Farbe(gst::Farbknopf::cmdLegFColor, 0));
        if (!c) return;
        m.Legende().Textfarbe = *c;
        Farben2D.FarbeLegendeSchrift = *c;
        gst.SetzeFarbe(gst::Farbknopf::cmdLegFColor, 0, Farben2D.FarbeLegendeSchrift);
    });
}

// The colour chosen here is the legend's only: FarbeLegendeSchrift and the
// face of "Schrift" keep theirs.
void cmdLegFont_Click(chart2d::Modell& m) {
    Versuche([&] {
        platform::FontSpec start = m.Legende().Schrift;
        // Clearing strike-through touches only this copy; the legend's own font changes no earlier
        // than UebernimmSchrift.
        start.strikeout = false;
        const auto f = FrageSchriftUndFarbe(start, m.Legende().Textfarbe);
        if (!f) return;
        const chart2d::Halt halt(m);
        UebernimmSchrift(m.Legende().Schrift, f->Schrift);
        if (f->Farbe) m.Legende().Textfarbe = *f->Farbe;
    });
}

void cmdLegendInfo_Click() {
    platform::MsgBox(
        "Im Legendenfeld erfolgt ein Eintrag nur dann, wenn für die Kurve \r\n"
        "oder den Messpunkt ein Legendentext eingetragen ist (mindestens 1 Zeichen lang).\r\n"
        "Wenn also auf dem entsprechenden Dateiblatt der eingetragene Legendentext\r\n"
        "gelöscht wird, verschwindet automatisch diese Zeile aus dem Legendenfeld.",
        platform::vbInformation | platform::vbOKOnly, "Hinweis zum Entfernen eines Legenden-Eintrags");
}

int LegendeObenMax(const chart2d::Modell& m) {
    const chart2d::Aufteilung a = m.Aufteilung();
    // An area without a height of its own counts with the chart's height. An area of 400 with a
    // legend 60 high gives 340; without a legend in the layout it stays 400.
    const int hoehe = m.Diagrammflaeche().Hoehe.value_or(m.Hoehe());
    return hoehe - (a.Legende ? static_cast<int>(a.Legende->Hoehe) : 0);
}

}  // namespace qirv
