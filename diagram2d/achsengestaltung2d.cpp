/*
 * Turns choices and edits on the axis page of a design dialog into changes of the chart model's
 * axes: grid pattern, spacings, scale and origin. The two grid handlers share
 * Farben2D.GitterModus, element 0 holding the line code and element 1 the chosen pattern, so
 * either choice is applied together with the last one of the other. The spacing handlers run
 * through the table Felder, carrying box text into the model, or the model's values back into the
 * boxes when spacing is automatic or an entry is rejected. Toggling a logarithmic scale ends in
 * that automatic branch.
 */
#include "diagram2d/achsengestaltung2d.h"

#include "core/numtext.h"
#include "core/zahleingabe.h"
#include "diagram2d/graph2d.h"
#include "diagram2d/versuche.h"
#include "session/kurvendienste.h"

namespace qirv {
namespace {

using gst::Element;
using gst::Feld;

// The six spacing boxes in the order they open and close.
constexpr Element Abstandsfelder[] = {Element::txtXGridValue, Element::txtYGridValue, Element::txtXTickValue,
                                      Element::txtYTickValue, Element::txtXZiffValue, Element::txtYZiffValue};

struct Abstandsfeld {
    Feld feld;
    const char* achse;
    chart2d::Abstandsart art;
    const char* name;  // as the page labels its row and column
};
// In the order the automatic branch writes them.
constexpr Abstandsfeld Felder[] = {
    {Feld::txtXGridValue, "X", chart2d::Abstandsart::Gitter, "Gitter-Abstand, X-Achse"},
    {Feld::txtYGridValue, "Y", chart2d::Abstandsart::Gitter, "Gitter-Abstand, Y-Achse"},
    {Feld::txtXTickValue, "X", chart2d::Abstandsart::Ticks, "Tick-Abstand, X-Achse"},
    {Feld::txtYTickValue, "Y", chart2d::Abstandsart::Ticks, "Tick-Abstand, Y-Achse"},
    {Feld::txtXZiffValue, "X", chart2d::Abstandsart::Zahlen, "Ziffern-Abstand, X-Achse"},
    {Feld::txtYZiffValue, "Y", chart2d::Abstandsart::Zahlen, "Ziffern-Abstand, Y-Achse"},
};

// Returns a reference into the axis, so callers set Wert or Automatisch in place. A kind other
// than Gitter or Ticks falls through to Zahlen.
chart2d::Abstand& AbstandVon(chart2d::Achse& a, chart2d::Abstandsart art) {
    return art == chart2d::Abstandsart::Gitter ? a.Gitter : art == chart2d::Abstandsart::Ticks ? a.Ticks : a.Zahlen;
}

// Null means the field is no spacing box, and callers then do nothing. The pointer leads into the
// constant table and stays valid.
const Abstandsfeld* AbstandsfeldVon(Feld feld) {
    for (const Abstandsfeld& k : Felder)
        if (k.feld == feld) return &k;
    return nullptr;
}

// A spacing box's text as its spacing; a text that is no number (yet) sets
// none, leaving the box names it.
void SetzeAbstand(chart2d::Modell& m, const Abstandsfeld& f, const std::string& text) {
    if (const ZahlLesung z = LiesZahl(text)) Versuche([&] { AbstandVon(m.Achse(f.achse), f.art).Wert = z.Wert; });
}

}  // namespace

int GitterLinienCode(int index) { return index == 1 ? chart2d::LinieVoll : chart2d::LiniePunktiert; }

// The pair is X first, Y second: choice 2 with LinieVoll gives {LinieVoll, LinieKeine}, lines for
// X and none for Y. A choice outside 0..3 gives no pattern, and the caller leaves both axes as
// they are.
std::optional<std::pair<int, int>> GitterMuster(int wahl, int linienCode) {
    constexpr int keins = chart2d::LinieKeine;
    switch (wahl) {
        case 0: return std::pair{keins, keins};
        case 1: return std::pair{keins, linienCode};
        case 2: return std::pair{linienCode, keins};
        case 3: return std::pair{linienCode, linienCode};
        default: return std::nullopt;
    }
}

// Index 1 gives AnAchse and 2 gives ImMaximum; an index outside 0..2 falls back to ImMinimum
// instead of reading past the table.
int LagecodeFuer(int index) {
    static constexpr int codes[] = {chart2d::ImMinimum, chart2d::AnAchse, chart2d::ImMaximum};
    return index >= 0 && index < 3 ? codes[index] : chart2d::ImMinimum;
}

int RichtungFuer(int index) { return index == 1 ? chart2d::Senkrecht : chart2d::Waagrecht; }

void opt1Gitter_Click(chart2d::Modell& m, int index) {
    // Stored for opt2Gitter_Click, which applies the pattern again when the line type changes.
    Farben2D.GitterModus[1] = static_cast<uint8_t>(index);
    const auto muster = GitterMuster(index, Farben2D.GitterModus[0]);
    if (!muster) return;
    m.Achse("X").Gittermuster = muster->first;
    m.Achse("Y").Gittermuster = muster->second;
}

void opt2Gitter_Click(chart2d::Modell& m, int index) {
    // Must be stored before the call, because opt1Gitter_Click reads the line code from here and
    // not from a parameter.
    Farben2D.GitterModus[0] = static_cast<uint8_t>(GitterLinienCode(index));
    opt1Gitter_Click(m, Farben2D.GitterModus[1]);
}

void optScaling_Click(chart2d::Modell& m, Gestaltungsdialog& gst, int index) {
    // No branch below returns early, so the hold set here is released at the end for any index.
    m.SetzeHalt(true);
    if (index == 1) {
        for (Element e : Abstandsfelder) gst.SetzeFreigabe(e, 0, true);
        // The ticks keep the value last written into their boxes.
        m.Achse("X").Gitter.Automatisch = false;
        m.Achse("Y").Gitter.Automatisch = false;
        m.Achse("X").Ticks.Automatisch = false;
        m.Achse("Y").Ticks.Automatisch = false;
        // A text that is no number leaves the spacing as it was.
        SetzeAbstand(m, Felder[0], gst.Text(Feld::txtXGridValue, 0));
        SetzeAbstand(m, Felder[1], gst.Text(Feld::txtYGridValue, 0));
    } else if (index == 0) {
        for (Element e : Abstandsfelder) gst.SetzeFreigabe(e, 0, false);
        // All six spacings become automatic before the first is read back, so no box is filled
        // while another spacing is still fixed.
        for (const Abstandsfeld& f : Felder) AbstandVon(m.Achse(f.achse), f.art).Automatisch = true;
        for (const Abstandsfeld& f : Felder) gst.SetzeText(f.feld, 0, Str(m.Abstand(f.achse, f.art)));
    }
    m.SetzeHalt(false);
}

void Abstandsfeld_Change(chart2d::Modell& m, Gestaltungsdialog& gst, Feld feld) {
    const Abstandsfeld* f = AbstandsfeldVon(feld);
    if (!f) return;
    const std::string text = gst.Text(feld, 0);
    const std::string punkt = KommaZuPunkt(text);
    // Written back only when the conversion changed something; the spacing is then taken from the
    // box, not from the local text.
    if (punkt != text) gst.SetzeText(feld, 0, punkt);
    SetzeAbstand(m, *f, gst.Text(feld, 0));
    // The tick spacing sets the numbering spacing of its axis again.
    if (feld == Feld::txtXTickValue) Abstandsfeld_Change(m, gst, Feld::txtXZiffValue);
    // Reads the text already in the numbering box and applies it again. The recursion ends after
    // one step, since the numbering fields match neither condition.
    if (feld == Feld::txtYTickValue) Abstandsfeld_Change(m, gst, Feld::txtYZiffValue);
}

// True lets the caller leave the box. On false the box has been reset to the spacing the model
// currently has, so the rejected text is gone.
bool Abstandsfeld_Verlassen(chart2d::Modell& m, Gestaltungsdialog& gst, Feld feld) {
    const Abstandsfeld* f = AbstandsfeldVon(feld);
    if (!f) return true;
    if (ZahlOderMeldung(gst.Text(feld, 0), f->name)) return true;
    gst.SetzeText(feld, 0, Str(m.Abstand(f->achse, f->art)));
    return false;
}

void optStandardOrigin_Click(chart2d::Modell& m, Gestaltungsdialog& gst, int index) {
    if (index == 1) {
        gst.SetzeSichtbar(Element::fraOrigin, true);
        gst.Waehle(gst::Option::optXOrigin, 0);
        gst.Waehle(gst::Option::optYOrigin, 0);
    } else if (index == 0) {
        gst.SetzeSichtbar(Element::fraOrigin, false);
        m.Achse("X").Ursprung = chart2d::ImMinimum;
        m.Achse("Y").Ursprung = chart2d::ImMinimum;
        gst.SetzeText(Feld::txtXOrigin, 0, Str(Diagramm2D.AktBereich.xmin));
        gst.SetzeText(Feld::txtYOrigin, 0, Str(Diagramm2D.AktBereich.ymin));
    }
}

// Switching the scale gives up fixed spacings on all axes handled by Felder, X and Y alike, and
// refills the six boxes from the model.
void cmdXLog_Click(chart2d::Modell& m, Gestaltungsdialog& gst) {
    m.Achse("X").Logarithmisch = !m.Achse("X").Logarithmisch;
    optScaling_Click(m, gst, 0);
}

void cmdYLog_Click(chart2d::Modell& m, Gestaltungsdialog& gst) {
    m.Achse("Y").Logarithmisch = !m.Achse("Y").Logarithmisch;
    // Y2 flips its own state rather than copying Y's, so the two keep whatever relation they had
    // before.
    m.Achse("Y2").Logarithmisch = !m.Achse("Y2").Logarithmisch;
    optScaling_Click(m, gst, 0);
}

}  // namespace qirv
