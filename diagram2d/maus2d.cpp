/*
 * Turns pointer positions over the chart into a read-out row, and clicks into calls of the design
 * dialog. Moves and right clicks first ask the chart which area lies under the pointer; a left
 * click goes straight to the point search. In the drawing area curve slots are tried before point
 * sets, so a curve point wins where both are in reach. The six read-out labels are shared by all
 * branches of the move handler, and each branch settles the visibility of all six, so nothing from
 * the previous position stays behind.
 */
#include "diagram2d/maus2d.h"

#include "core/numtext.h"
#include "diagram2d/designmenue2d.h"
#include "diagram2d/gestaltung2d.h"
#include "diagram2d/graph2d.h"
#include "diagram2d/versuche.h"
#include "session/kurvendienste.h"
#include "session/programm.h"

namespace qirv {
namespace {

using chart2d::Treffer;

// The nearest point of the curve slots (group 1) or the point sets (group 2):
// markings are never searched, so that one cannot hide a curve point beside it.
Treffer Naechster(const chart2d::Modell& m, int gruppe, int px, int py) {
    return m.NaechsterPunkt(gruppe, px, py, gruppe == 1 ? MaxKurven : MaxPunktsaetze);
}

// A hit of a curve slot or of a point set.
bool Getroffen(const chart2d::Modell& m, int gruppe, const Treffer& t) {
    // Series and point numbers count from 1, so a search without a result fails here before its
    // numbers are used as indices below. A distance of exactly Fangradius2D still counts as a hit.
    const int bis = gruppe == 1 ? MaxKurven : MaxPunktsaetze;
    if (t.Reihe < 1 || t.Reihe > bis || t.Punkt < 1 || t.Abstand > Fangradius2D) return false;
    // A point whose y is kLoch is not drawn; without this test the read-out would show the marker
    // value as a coordinate.
    return m.Reihe(gruppe, t.Reihe).Y(t.Punkt) != chart2d::kLoch;
}

// Borrows the coordinate labels for a hint in three parts. The labels for number, colour and
// second extra value are hidden because they would still describe the last point.
void Rechtsklickhinweis(Diagramm2DSeite& s, const char* x, const char* y, const char* z) {
    for (const char* n : {"lblMausPosNr", "lblMausPosCol", "lblMausPosZ1"}) s.SetzeSichtbar(n, false);
    const std::pair<const char*, const char*> zeilen[] = {{"lblMausPosX", x}, {"lblMausPosY", y}, {"lblMausPosZ", z}};
    for (const auto& [name, text] : zeilen) {
        s.SetzeSichtbar(name, true);
        s.SetzeText(name, text);
        s.SetzeFarbe(name, AblesungOrange);
    }
}

// Sets only text and colour; the caller must have made the labels visible. The colour has to be
// set each time because Rechtsklickhinweis leaves the X and Y labels orange.
void Koordinaten(Diagramm2DSeite& s, const std::string& nr, const char* x, const char* y, double vx, double vy) {
    s.SetzeText("lblMausPosNr", nr);
    s.SetzeText("lblMausPosX", x + AblesungsZahl(vx));
    s.SetzeText("lblMausPosY", y + AblesungsZahl(vy));
    for (const char* n : {"lblMausPosNr", "lblMausPosX", "lblMausPosY"}) s.SetzeFarbe(n, AblesungGelb);
}

// The extra values of point p of curve k; a point beyond the last one kept has none.
void Zusatzwerte(Diagramm2DSeite& s, int k, int p) {
    if (p > MaxZusatzPunkt) return;
    const char* namen[] = {"lblMausPosZ", "lblMausPosZ1"};
    for (int j = 0; j < 2; ++j) {
        // Index 0 of a curve's extra values holds the kind as a negative code, not a value; the
        // values of the points start at 1. Zero or more means that slot j is unused. With -1 in
        // slot 0 the first label reads "  T/K = " followed by the value of point p.
        const int art = static_cast<int>(Graph2D.KurvenZusatzwert(k, 0, j));
        if (Graph2D.KurvenZusatzwert(k, 0, j) >= 0) continue;
        s.SetzeSichtbar(namen[j], true);
        s.SetzeFarbe(namen[j], AblesungCyan);
        if (j == 1) {
            // The second label is placed from the first one's rectangle, read after that label got
            // its text in the pass before. With Left 100 and Width 60 it starts at 162.
            const platform::TwipsRect z = s.Lage("lblMausPosZ");
            platform::TwipsRect z1 = s.Lage("lblMausPosZ1");
            z1.Left = z.Left + z.Width + 2;
            s.SetzeLage("lblMausPosZ1", z1);
        }
        // Extra values use the program's decimal separator, unlike the coordinates, which
        // AblesungsZahl writes with a point.
        s.SetzeText(namen[j], ZusatzwertText(art, j) +
                                  FormatAllgemein(Graph2D.KurvenZusatzwert(k, p, j), Prog.Dezimaltrennzeichen));
    }
}

// Shows the four basic labels and hides the extra ones first; Zusatzwerte then brings back those
// the curve has, and the hint at the end rearranges the row when nothing is hit.
void UeberZeichenflaeche(Diagramm2DSeite& s, int px, int py) {
    const chart2d::Modell& m = s.Chart();
    for (const char* n : {"lblMausPosNr", "lblMausPosCol", "lblMausPosX", "lblMausPosY"}) s.SetzeSichtbar(n, true);
    for (const char* n : {"lblMausPosZ", "lblMausPosZ1"}) s.SetzeSichtbar(n, false);
    const Treffer t = Naechster(m, 1, px, py);
    if (Getroffen(m, 1, t)) {
        const chart2d::Reihe& r = m.Reihe(1, t.Reihe);
        const int k = t.Reihe;
        s.SetzeFarbe("lblMausPosCol", Graph2D.KurvenFarbe[static_cast<size_t>(k)]);
        Koordinaten(s, "K." + std::to_string(k), " X= ", " Y= ", r.X(t.Punkt), r.Y(t.Punkt));
        s.SetzeMauszeiger(Mauszeiger2D::Kurve);
        Zusatzwerte(s, k, t.Punkt);
        // With DatenArt 3 the status text is left as it is, while the colour field still follows
        // the curve.
        if (Diagramm2D.DatenArt != 3) s.SetzeText("StatusBar2", Graph2D.KurvenInfo[static_cast<size_t>(k)]);
        s.SetzeFarbe("txtFarbeStatusbar2", Graph2D.KurvenFarbe[static_cast<size_t>(k)]);
        s.SetzeText("txtFarbeStatusbar2", "");
        return;
    }
    const Treffer p = Naechster(m, 2, px, py);
    if (Getroffen(m, 2, p)) {
        const chart2d::Reihe& r = m.Reihe(2, p.Reihe);
        s.SetzeFarbe("lblMausPosCol", Graph2D.PunktsatzFarbe[static_cast<size_t>(p.Reihe)]);
        Koordinaten(s, "P." + std::to_string(p.Reihe), " X = ", " Y = ", r.X(p.Punkt), r.Y(p.Punkt));
        s.SetzeMauszeiger(Mauszeiger2D::Punkt);
        return;
    }
    Rechtsklickhinweis(s, " Klick rechts =>", "    Diagramm-", " Gestaltung");
    s.SetzeMauszeiger(Mauszeiger2D::Standard);
}

// The area decides first; inside the drawing area the order is curve, point set, then the general
// design page. The menu handler runs before WaehleTab in each branch that has one.
void RechtsKlick(Diagramm2DSeite& s, int px, int py) {
    Gestaltungsdialog& gst = Gestaltung2D();
    const chart2d::Modell& m = s.Chart();
    switch (m.BereichAn(px, py)) {
        case chart2d::Bereich::Zeichenflaeche: {
            const Treffer t = Naechster(m, 1, px, py);
            if (t.Reihe >= 1 && t.Reihe <= MaxKurven && t.Punkt >= 1 && t.Abstand <= Fangradius2D) {
                mnuKurvenDesign_Click(s);
                // Tab entries count from 0 and series from 1, so curve 3 selects entry 2.
                gst.WaehleTab(gst::Tabs::tabKurven, t.Reihe - 1);
                return;
            }
            const Treffer p = Naechster(m, 2, px, py);
            if (p.Reihe >= 1 && p.Punkt >= 1 && p.Abstand <= Fangradius2D) {
                mnuPunktDesign_Click(s);
                gst.WaehleTab(gst::Tabs::tabPunkte, p.Reihe - 1);
            } else {
                mnuDesignMore_Click();
            }
            // Reached after a point-set hit as well as after a miss; the curve branch has already
            // returned.
            gst.WaehleTab(gst::Tabs::tabDesign, 5);
            return;
        }
        case chart2d::Bereich::Legende:
            mnuDesignMore_Click();
            gst.WaehleTab(gst::Tabs::tabDesign, 4);
            return;
        case chart2d::Bereich::Kopf: mnuTextDesign_Click(s, 1); return;
        case chart2d::Bereich::Fuss: mnuTextDesign_Click(s, 2); return;
        case chart2d::Bereich::Sonst: gst.WaehleTab(gst::Tabs::tabDesign, 5); return;
    }
}

// Curves and point sets are tested independently, so a click with both in reach calls both delete
// functions, the curve's first.
void LinksKlick(Diagramm2DSeite& s, int px, int py) {
    Gestaltungsdialog& gst = Gestaltung2D();
    const chart2d::Modell& m = s.Chart();
    // Only curve points and measured points: marking lines and undrawn points are not offered.
    const Treffer t = Naechster(m, 1, px, py);
    if (Getroffen(m, 1, t))
        gst.LoescheKurvenpunkt(t.Reihe, t.Punkt);
    else
        gst.FormGST_Hide(true);
    // Searched only now, so the lookup sees the chart as the curve branch left it.
    const Treffer p = Naechster(m, 2, px, py);
    if (Getroffen(m, 2, p))
        gst.LoescheMesspunkt(p.Reihe, p.Punkt);
    else
        gst.FormGST_Hide(true);
    if (gst.Seite() == 1) gst.FormGST_Hide(false);
}

}  // namespace

std::string AblesungsZahl(double v) { return KommaZuPunkt(FormatAllgemein(static_cast<float>(v), '.')); }

// The kinds are the negative codes stored at index 0 of the extra values. Kinds -3 and -4 have a
// caption in slot 0 only; in slot 1 the number would stand alone.
std::string ZusatzwertText(int art, int j) {
    switch (art) {
        case -1: return j == 0 ? "  T/K = " : " T/K = ";
        case -2: return j == 0 ? " p/kPa= " : " p/kPa = ";
        case -3: return j == 0 ? "  v = " : "";
        case -4: return j == 0 ? " eta(V) = " : "";
        default: return "";
    }
}

// Each area sets its own pointer shape, since the shape chosen for the last position would
// otherwise remain.
void Chart2D1_MouseMove(Diagramm2DSeite& s, int px, int py) {
    switch (s.Chart().BereichAn(px, py)) {
        case chart2d::Bereich::Zeichenflaeche: UeberZeichenflaeche(s, px, py); return;
        case chart2d::Bereich::Legende:
            s.SetzeMauszeiger(Mauszeiger2D::GroesseNS);
            Rechtsklickhinweis(s, " Klick rechts =>", "Legende ein/aus,", " verschieben");
            return;
        case chart2d::Bereich::Kopf:
        case chart2d::Bereich::Fuss:
            s.SetzeMauszeiger(Mauszeiger2D::GroesseNS);
            Rechtsklickhinweis(s, " Klick rechts =>", " Text editieren,", " verschieben");
            return;
        case chart2d::Bereich::Sonst:
            for (const char* n : {"lblMausPosNr", "lblMausPosCol", "lblMausPosX", "lblMausPosY", "lblMausPosZ",
                                  "lblMausPosZ1"})
                s.SetzeSichtbar(n, false);
            s.SetzeMauszeiger(Mauszeiger2D::Standard);
            return;
    }
}

void Chart2D1_MouseDown(Diagramm2DSeite& s, int knoepfe, int px, int py) {
    // The buttons are bit flags and the right one is tested first: with both down (3) only the
    // right click is handled. Zoom mode holds back the left button alone.
    if (knoepfe & 2) {
        RechtsKlick(s, px, py);
        return;
    }
    // Zoom mode, also after a right release gave the pointer back, takes the left button.
    if ((knoepfe & 1) && !s.ZoomModus()) LinksKlick(s, px, py);
}

}  // namespace qirv

