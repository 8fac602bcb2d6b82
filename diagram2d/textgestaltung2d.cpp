/*
 * Edits whichever chart text Auftrag2D.TextAuswahl selects: its wording, font, colour and
 * background. Two lookups turn that shared number into a text field or an axis and return null
 * otherwise, so a handler tests the pointer before it writes. The font and background handlers ask
 * the user first and leave the model alone when no answer comes back.
 */
#include "diagram2d/textgestaltung2d.h"

#include <optional>

#include "diagram2d/chart2d.h"
#include "diagram2d/farbgestaltung2d.h"
#include "diagram2d/gestaltung2d.h"
#include "diagram2d/graph2d.h"
#include "diagram2d/seite2d.h"
#include "diagram2d/versuche.h"
#include "platform/services.h"

namespace qirv {
namespace {

chart2d::Textfeld* Textfeld(chart2d::Modell& m) {
    switch (Auftrag2D.TextAuswahl) {
        case 1: return &m.Kopf();
        case 2: return &m.Fuss();
        default: return nullptr;
    }
}

chart2d::Achse* Achse(chart2d::Modell& m) {
    switch (Auftrag2D.TextAuswahl) {
        case 3: return &m.Achse("X");
        case 4: return &m.Achse("Y");
        default: return nullptr;
    }
}

}  // namespace

std::string MitZeilenumbruch(std::string text) {
    std::string aus;
    aus.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Only the CR is dropped here; the LF after it then becomes the one CR, so "a\r\nb" gives
        // "a\rb". A lone CR is kept.
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;  // CR LF is one break
        aus += c == '\n' || c == '\x7f' ? '\r' : c;
    }
    return aus;
}

std::string schrift_Change(Diagramm2DSeite& s, const std::string& text) {
    chart2d::Modell& m = s.Chart();
    if (chart2d::Textfeld* t = Textfeld(m)) {
        t->Text = text;
        if (Auftrag2D.TextAuswahl == 2) s.SetzeFreigabe("mnuAddText", m.Fuss().Text.empty());
        return ZeilenTipp;
    }
    if (chart2d::Achse* a = Achse(m)) a->Titel = text;
    return "";
}

void cmdFont_Click(chart2d::Modell& m) {
    Versuche([&] {
        chart2d::Textfeld* t = Textfeld(m);
        // The axis is looked up only without a text field, so past the check exactly one of t and
        // a is set.
        chart2d::Achse* a = t ? nullptr : Achse(m);
        if (!t && !a) return;
        // An axis title without a colour of its own shows the axes' colour.
        const uint32_t farbe = t ? t->Textfarbe
                                 : a->Textfarbe == chart2d::kWieVordergrund ? m.Diagrammflaeche().Vordergrund
                                                                            : a->Textfarbe;
        const auto f = FrageSchriftUndFarbe(t ? t->Schrift : a->Titelschrift, farbe);
        if (!f) return;
        // Lives until the lambda returns and so spans the writes of both branches.
        const chart2d::Halt halt(m);
        if (t) {
            t->Schrift = f->Schrift;
            if (f->Farbe) t->Textfarbe = *f->Farbe;
            return;
        }
        a->Titelschrift = f->Schrift;
        a->Zahlenschrift.name = f->Schrift.name;
        // Without a colour in the answer an axis at kWieVordergrund goes on following the
        // foreground colour.
        if (f->Farbe) a->Textfarbe = *f->Farbe;
    });
}

void cmdSchriftHFarbe_Click(chart2d::Modell& m, Gestaltungsdialog& gst) {
    Versuche([&] {
        chart2d::Textfeld* t = Textfeld(m);
        if (!t) return;
        const auto c = FrageFarbe(t->Hintergrund);
        if (!c) return;
        t->Hintergrund = *c;
        gst.SetzeFarbe(gst::Farbknopf::cmdSchriftHFarbe, 0, *c);
    });
}

}  // namespace qirv
