/*
 * Takes a coordinate range typed as four texts, judges it and, when it is valid, makes it the
 * range of the diagram, the chart axes and the calculation defaults. PruefeYBereich drives this
 * path: it collects the fields, has PruefeBereich parse and compare them, and then either reports
 * the problem or stores the range. Dialog fields count from 1 and array elements from 0, both in
 * the order x min, x max, y min, y max. Diagramm2D.AktBereich is the shared state from which the
 * page opener and the rewriting of refused fields take their numbers.
 */
#include "diagram2d/koordinaten2d.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

#include "core/numtext.h"
#include "diagram2d/codes2d.h"
#include "diagram2d/fenster2d.h"
#include "platform/services.h"
#include "session/sitzung.h"

namespace qirv {
using codes2d::In;

std::optional<float> Koordinatenwert(std::string_view text) {
    const ZahlLesung z = LiesZahl(text, LeeresFeld::Fehlt, Zahlspeicher::Bit32);
    if (!z) return std::nullopt;
    return static_cast<float>(z.Wert);
}

Bereichspruefung PruefeBereich(const std::array<std::string, 4>& felder) {
    // A text that is no number is named before any range is judged.
    float w[4];
    for (size_t i = 0; i < 4; ++i) {
        const ZahlLesung z = LiesZahl(felder[i], LeeresFeld::Fehlt, Zahlspeicher::Bit32);
        // The index goes back with the reason so that the caller can pick the typed text and the
        // label of the same field.
        if (!z) return {Bereichsurteil::KeineZahl, {}, static_cast<int>(i), z.Grund};
        w[i] = static_cast<float>(z.Wert);
    }
    const float x1 = w[0], x2 = w[1], y1 = w[2], y2 = w[3];
    // The comparisons are negated so that equal limits fail as well: 5 and 5 gives Reihenfolge, 5
    // and 6 passes.
    if (!(x1 < x2) || !(y1 < y2)) return {Bereichsurteil::Reihenfolge, {}};
    // The order changes here: the fields come as min and max per axis, the range is filled with
    // both minima first.
    return {Bereichsurteil::Gueltig, {x1, y1, x2, y2}};
}

void SetzeBereichsvorgaben(int code, const Achsenbereich& b, Bereichsvorgaben& v) {
    // The code tells which axis carries which quantity: temperature on x, temperature on y,
    // pressure on x, pressure on y. A code in none of the lists leaves v as it was.
    if (In(code, {{5, 5}, {8, 9}, {13, 20}, {30, 34}, {90, 95}, {181, 185}})) {
        v.TMax = b.xmax;
        v.TMin = b.xmin;
    } else if (In(code, {{3, 4}, {7, 7}, {12, 12}})) {
        v.TMax = b.ymax;
        v.TMin = b.ymin;
    } else if (In(code, {{2, 2}, {26, 26}, {40, 43}, {106, 106}, {148, 155}})) {
        v.pMax = b.xmax;
        v.pMin = b.xmin;
    } else if (In(code, {{1, 1}, {6, 6}})) {
        v.pMax = b.ymax;
        v.pMin = b.ymin;
    }
    // p-T: the pressure minimum stays.
    if (code == 5) {
        // Code 5 has already passed the first branch, so TMin is set from x. A range of x 200 to
        // 400 and y 0 to 5000 gives TMin 200, TMax 400 and pMax 5000.
        v.pMax = b.ymax;
        v.TMax = b.xmax;
    }
}

void SchreibeKoordinaten(gst::Feld gruppe) { SchreibeKoordinaten(gruppe, Diagramm2D.AktBereich); }

void SchreibeKoordinaten(gst::Feld gruppe, const Achsenbereich& b) {
    const float werte[] = {b.xmin, b.xmax, b.ymin, b.ymax};
    for (int i = 1; i <= 4; ++i) Gestaltung2D().SetzeText(gruppe, i, Str(werte[i - 1]));
}

bool PruefeYBereich(Diagramm2DSeite& s, gst::Feld gruppe) {
    Gestaltungsdialog& gst = Gestaltung2D();
    std::array<std::string, 4> felder;
    for (int i = 1; i <= 4; ++i) felder[static_cast<size_t>(i - 1)] = gst.Text(gruppe, i);
    const Bereichspruefung p = PruefeBereich(felder);
    if (p.Urteil == Bereichsurteil::KeineZahl) {
        // The fields keep what was typed, for the user to mend.
        platform::MsgBox(ZahlFehlerText(felder[static_cast<size_t>(p.Feld)], p.Grund, KoordinatenNamen[p.Feld]),
                         platform::vbCritical, "EINGABE-FEHLER");
    } else if (p.Urteil != Bereichsurteil::Gueltig) {
        platform::MsgBox(UntereGrenzeText, platform::vbCritical, "EINGABE-FEHLER");
        // AktBereich is not yet changed on this path, so the fields return to the last accepted
        // range.
        SchreibeKoordinaten(gruppe);
    } else {
        Diagramm2DAnfrage& d = Diagramm2D;
        d.StdBereich = d.AktBereich = p.Bereich;
        if (gruppe == gst::Feld::coord) gst.Verberge(gst::Rahmen::fraCoordInput);
        SetzeAchsenBereich(s);
        SetzeBereichsvorgaben(d.DiagrammTyp, p.Bereich, Diagramm.BereichsVorgabe);
    }
    // The spacings chosen anew for the range now shown.
    for (int i : {1, 0, 1, 0}) gst.optScaling_Click(i);
    return p.Urteil == Bereichsurteil::Gueltig;
}

void mnuCoord_Click() {
    Gestaltungsdialog& gst = Gestaltung2D();
    gst.FormGST_Hide(true);
    for (int i = 1; i <= 4; ++i) gst.ZeigeFeld(gst::Feld::coord, i, true);
    const Achsenbereich& b = Diagramm2D.AktBereich;
    gst.SetzeText(gst::Feld::coord, 2, Str(b.xmax));
    gst.SetzeText(gst::Feld::coord, 1, Str(b.xmin));
    gst.SetzeText(gst::Feld::coord, 4, Str(b.ymax));
    gst.SetzeText(gst::Feld::coord, 3, Str(b.ymin));
    gst.FormGST_Show(6);
    gst.SetzeAbbruch(gst::Schliessknopf::cmdCoordGST_Close);
    gst.Fokus(gst::Feld::coord, 1);
}

}  // namespace qirv
