#include "diagram2d/legendengestaltung2d.h"

#include "diagram2d/chart2d.h"
#include "diagram2d/gestaltung2d.h"
#include "diagram2d/graph2d.h"
#include "diagram2d/versuche.h"
#include "platform/services.h"

namespace qirv {

void cmdLegBColor_Click(chart2d::Modell& m, Gestaltungsdialog& gst) {
    Versuche([&] {
        platform::ColorDialogService* d = platform::Svc().colorDialog;
        const auto c = d ? d->ChooseColor(Farben2D.FarbeLegendeHintergrund) : std::nullopt;
        if (!c) return;
        m.Legende().Hintergrund = *c;
        Farben2D.FarbeLegendeHintergrund = *c;
        gst.SetzeFarbe(gst::Farbknopf::cmdLegBColor, 0, Farben2D.FarbeLegendeHintergrund);
    });
}

void cmdLegFColor_Click(chart2d::Modell& m, Gestaltungsdialog& gst) {
    Versuche([&] {
        platform::ColorDialogService* d = platform::Svc().colorDialog;
        const auto c = d ? d->ChooseColor(gst.Farbe(gst::Farbknopf::cmdLegFColor, 0)) : std::nullopt;
        if (!c) return;
        m.Legende().Textfarbe = *c;
        Farben2D.FarbeLegendeSchrift = *c;
        gst.SetzeFarbe(gst::Farbknopf::cmdLegFColor, 0, Farben2D.FarbeLegendeSchrift);
    });
}

void cmdLegFont_Click(chart2d::Modell& m) {
    Versuche([&] {
        platform::FontDialogService* d = platform::Svc().fontDialog;
        platform::FontSpec start = m.Legende().Schrift;
        start.strikeout = false;
        const auto f = d ? d->ChooseFont(start) : std::nullopt;
        if (!f) return;
        platform::FontSpec& s = m.Legende().Schrift;
        s.name = f->name;
        s.size = f->size;
        s.italic = f->italic;
        s.bold = f->bold;
        s.underline = f->underline;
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
    const int hoehe = m.Diagrammflaeche().Hoehe.value_or(m.Hoehe());
    return hoehe - (a.Legende ? static_cast<int>(a.Legende->Hoehe) : 0);
}

}  // namespace qirv
