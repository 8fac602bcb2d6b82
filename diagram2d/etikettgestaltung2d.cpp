/*
 * Applies one choice of font, colour, visibility or anchor to a whole run of chart labels at once.
 * The font buttons share one helper that asks first and writes afterwards, while the colour
 * buttons start from the face of their own button and update it with the result. A Halt object
 * spans each writing loop, so that the chart takes the changes of all labels together.
 */
#include "diagram2d/etikettgestaltung2d.h"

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

// Font and text colour chosen starting from label `von`, written to labels
// `erste`..`letzte`; the colour buttons' faces stay.
void Schrift(chart2d::Modell& m, int von, int erste, int letzte) {
    Versuche([&] {
        // A copy, so clearing the strike-through changes only what the dialog starts with, not
        // label `von`.
        chart2d::FontSpec start = m.Beschriftung(von).Schrift;
        start.strikeout = false;
        const auto f = FrageSchriftUndFarbe(start, m.Beschriftung(von).Textfarbe);
        if (!f) return;
        // The hold begins after both questions are answered, so the chart is not held while a
        // dialog is open.
        const chart2d::Halt halt(m);
        for (int k = erste; k <= letzte; ++k) {
            UebernimmSchrift(m.Beschriftung(k).Schrift, f->Schrift);
            // Without a chosen colour each label keeps its own, even where the labels differ.
            if (f->Farbe) m.Beschriftung(k).Textfarbe = *f->Farbe;
        }
    });
}

}  // namespace

void chkLabelNotVisible_Click(Diagramm2DSeite& s, Gestaltungsdialog& gst, bool an) {
    chart2d::Modell& m = s.Chart();
    const chart2d::Halt halt(m);
    // The menu item for deleting labels follows the visibility: disabled once the labels are
    // hidden, enabled once they are shown.
    for (int k = 1; k <= MaxKurven; ++k) {
        m.Beschriftung(k).Sichtbar = !an;
        if (an) {
            gst.SetzeHaken(gst::Kasten::chkEinzelLabelSichtbar, k, false);
            s.SetzeFreigabe("mnuDelLabels", false);
        } else {
            s.SetzeFreigabe("mnuDelLabels", true);
        }
    }
}

void cmdFontLabel_Click(chart2d::Modell& m) { Schrift(m, 1, 1, MaxKurven); }

void cmdLabelFColor_Click(chart2d::Modell& m, Gestaltungsdialog& gst) {
    Versuche([&] {
        // The start colour is that of the button, not of a label, so single labels coloured
        // differently do not influence it.
        const auto c = FrageFarbe(gst.Farbe(gst::Farbknopf::cmdLabelFColor, 0));
        if (!c) return;
        const chart2d::Halt halt(m);
        for (int k = 1; k <= MaxKurven; ++k) m.Beschriftung(k).Textfarbe = *c;
        gst.SetzeFarbe(gst::Farbknopf::cmdLabelFColor, 0, *c);
    });
}

void cmdLabelBColor_Click(chart2d::Modell& m, Gestaltungsdialog& gst) {
    Versuche([&] {
        const auto c = FrageFarbe(gst.Farbe(gst::Farbknopf::cmdLabelBColor, 0));
        if (!c) return;
        const chart2d::Halt halt(m);
        for (int k = 1; k <= MaxKurven; ++k) m.Beschriftung(k).Hintergrund = *c;
        gst.SetzeFarbe(gst::Farbknopf::cmdLabelBColor, 0, *c);
    });
}

void chkMarkerText_Click(chart2d::Modell& m, bool an) {
    const chart2d::Halt halt(m);
    for (int k = ErsterMarkierungstext; k <= LetzterMarkierungstext; ++k) {
        chart2d::Beschriftung& b = m.Beschriftung(k);
        // Unchecking rebuilds the anchor from the placement kind stored in the label, so no
        // earlier anchor has to be remembered.
        b.Anker = an ? chart2d::AnkerAufPunkt : b.Platzierung == 1 ? chart2d::AnkerOben : chart2d::AnkerRechts;
    }
}

void cmdMarkerSchrift_Click(chart2d::Modell& m) {
    Schrift(m, ErsterMarkierungstext, ErsterMarkierungstext, LetzterMarkierungstext);
}

}  // namespace qirv
