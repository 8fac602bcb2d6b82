/*
 * Changes the colours of the 2D chart, either one at a time through a colour dialog or as a
 * complete preset. A colour can live in three places that have to agree: the chart model, the
 * globals Farben2D or Graph2D that outlast the window, and the button face in the design dialog.
 * The handlers therefore write the model, store the value and repaint the button in one go. The
 * window setup reads Farben2D again when the next diagram opens, so a colour left out there would
 * be lost with the window.
 */
#include "diagram2d/farbgestaltung2d.h"

#include <cmath>
#include <optional>

#include "core/numtext.h"
#include "diagram2d/chart2d.h"
#include "diagram2d/gestaltung2d.h"
#include "diagram2d/graph2d.h"
#include "diagram2d/seite2d.h"
#include "diagram2d/versuche.h"
#include "platform/mainwindow.h"
#include "platform/services.h"

namespace qirv {
namespace {

using gst::Farbknopf;

using platform::Schwarz;
using platform::Weiss;

// Header and footer are coloured as a pair; the presets pass the background of the outer margin,
// so that both blend into it.
void Kopfzeilen(chart2d::Modell& m, uint32_t schrift, uint32_t hintergrund) {
    m.Kopf().Textfarbe = schrift;
    m.Kopf().Hintergrund = hintergrund;
    m.Fuss().Textfarbe = schrift;
    m.Fuss().Hintergrund = hintergrund;
}

void Gitter(chart2d::Modell& m, int muster, uint32_t farbe) {
    // Both axes get the same grid, which lets cmdGitterFarbe_Click take the X axis as the source
    // for both.
    for (const char* a : {"X", "Y"}) {
        m.Achse(a).Gittermuster = muster;
        m.Achse(a).Gitterfarbe = farbe;
    }
}

// Every preset ends with black text on a white legend.
void LegendeSchwarzAufWeiss(chart2d::Modell& m, Gestaltungsdialog& gst) {
    m.Legende().Textfarbe = Schwarz;
    m.Legende().Hintergrund = Weiss;
    Farben2D.FarbeLegendeSchrift = Schwarz;
    Farben2D.FarbeLegendeHintergrund = Weiss;
    gst.SetzeFarbe(Farbknopf::cmdLegBColor, 0, Farben2D.FarbeLegendeHintergrund);
    gst.SetzeFarbe(Farbknopf::cmdLegFColor, 0, Farben2D.FarbeLegendeSchrift);
}

}  // namespace

std::optional<uint32_t> FrageFarbe(uint32_t start) {
    platform::ColorDialogService* d = platform::Svc().colorDialog;
    // A program without a colour dialog service behaves as if the user had cancelled, so callers
    // need only one test.
    return d ? d->ChooseColor(start) : std::nullopt;
}

std::optional<platform::FontSpec> FrageSchrift(const platform::FontSpec& start) {
    platform::FontDialogService* d = platform::Svc().fontDialog;
    return d ? d->ChooseFont(start) : std::nullopt;
}

std::optional<SchriftUndFarbe> FrageSchriftUndFarbe(const platform::FontSpec& start, uint32_t farbe) {
    const auto schrift = FrageSchrift(start);
    // A cancelled font ends the matter before the colour is asked; a cancelled colour still
    // returns the font.
    if (!schrift) return std::nullopt;
    return SchriftUndFarbe{*schrift, FrageFarbe(farbe)};
}

void UebernimmSchrift(platform::FontSpec& ziel, const platform::FontSpec& neu) {
    // The fields are copied one by one because assigning the whole struct would also overwrite the
    // strike-through.
    ziel.name = neu.name;
    ziel.size = neu.size;
    ziel.italic = neu.italic;
    ziel.bold = neu.bold;
    ziel.underline = neu.underline;
}

void cmdDiaAxColor_Click(chart2d::Modell& m, Gestaltungsdialog& gst) {
    Versuche([&] {
        // The dialog starts from the colour in the chart, so it is right even where a preset left
        // the button face unchanged.
        const auto c = FrageFarbe(m.Diagrammflaeche().Vordergrund);
        if (!c) return;
        m.Diagrammflaeche().Vordergrund = *c;
        Farben2D.FarbeAchsen = *c;
        gst.SetzeFarbe(Farbknopf::cmdDiaAxColor, 0, *c);
    });
}

void cmdGitterFarbe_Click(chart2d::Modell& m, Gestaltungsdialog& gst) {
    Versuche([&] {
        const auto c = FrageFarbe(m.Achse("X").Gitterfarbe);
        if (!c) return;
        m.Achse("X").Gitterfarbe = *c;
        m.Achse("Y").Gitterfarbe = *c;
        // Read back from the chart, so that the stored value and the button show what the axis
        // holds.
        Farben2D.FarbeGitter = m.Achse("X").Gitterfarbe;
        gst.SetzeFarbe(Farbknopf::cmdGitterFarbe, 0, Farben2D.FarbeGitter);
    });
}

void cmdColorPlotArea_Click(chart2d::Modell& m, Gestaltungsdialog& gst) {
    Versuche([&] {
        // Here the button face supplies the start colour, so code that changes the plot area has
        // to keep the face up to date.
        const auto c = FrageFarbe(gst.Farbe(Farbknopf::cmdColorPlotArea, 0));
        if (!c) return;
        m.Zeichenflaeche().Hintergrund = *c;
        Farben2D.FarbeZeichenflaeche = m.Zeichenflaeche().Hintergrund;
        gst.SetzeFarbe(Farbknopf::cmdColorPlotArea, 0, Farben2D.FarbeZeichenflaeche);
    });
}

void cmdRandCol_out_Click(chart2d::Modell& m, Gestaltungsdialog& gst) {
    Versuche([&] {
        const auto c = FrageFarbe(gst.Farbe(Farbknopf::cmdRandCol_out, 0));
        if (!c) return;
        m.Chart().Hintergrund = *c;
        Farben2D.FarbeAussenrand = m.Chart().Hintergrund;
        gst.SetzeFarbe(Farbknopf::cmdRandCol_out, 0, Farben2D.FarbeAussenrand);
    });
}

void cmdRandCol_in_Click(chart2d::Modell& m, Gestaltungsdialog& gst) {
    Versuche([&] {
        const auto c = FrageFarbe(gst.Farbe(Farbknopf::cmdRandCol_in, 0));
        if (!c) return;
        m.Diagrammflaeche().Hintergrund = *c;
        Farben2D.FarbeInnenrand = m.Diagrammflaeche().Hintergrund;
        gst.SetzeFarbe(Farbknopf::cmdRandCol_in, 0, Farben2D.FarbeInnenrand);
    });
}

void cmdFullBlack_Click(chart2d::Modell& m, Gestaltungsdialog& gst) {
    Chartfarben& f = Farben2D;
    // Held until the function ends, so the chart does not show a half-applied preset.
    const chart2d::Halt halt(m);
    m.Chart().Hintergrund = Schwarz;
    Kopfzeilen(m, Weiss, Schwarz);
    m.Diagrammflaeche().Hintergrund = Schwarz;
    f.FarbeZeichenflaeche = f.FarbeAussenrand = f.FarbeInnenrand = Schwarz;
    gst.SetzeFarbe(Farbknopf::cmdColorPlotArea, 0, Schwarz);
    gst.SetzeFarbe(Farbknopf::cmdRandCol_out, 0, Schwarz);
    gst.SetzeFarbe(Farbknopf::cmdRandCol_in, 0, Schwarz);
    f.FarbeAchsen = Weiss;
    m.Diagrammflaeche().Vordergrund = Weiss;
    // Dotted whatever "Gitter" chose; the axis and grid buttons keep their faces.
    f.FarbeGitter = Weiss;
    // The dotted pattern goes to the axes only. GitterModus stays as it is, which lets
    // cmdFullWhite_Click bring back the user's choice later.
    Gitter(m, chart2d::LiniePunktiert, Weiss);
    m.Zeichenflaeche().Hintergrund = Schwarz;
    LegendeSchwarzAufWeiss(m, gst);
}

void cmdFullWhite_Click(chart2d::Modell& m, Gestaltungsdialog& gst) {
    Chartfarben& f = Farben2D;
    const chart2d::Halt halt(m);
    m.Chart().Hintergrund = Weiss;
    Kopfzeilen(m, Schwarz, Weiss);
    m.Diagrammflaeche().Hintergrund = Weiss;
    m.Diagrammflaeche().Vordergrund = Schwarz;
    f.FarbeAussenrand = f.FarbeInnenrand = f.FarbeZeichenflaeche = Weiss;
    gst.SetzeFarbe(Farbknopf::cmdRandCol_out, 0, Weiss);
    gst.SetzeFarbe(Farbknopf::cmdRandCol_in, 0, Weiss);
    gst.SetzeFarbe(Farbknopf::cmdColorPlotArea, 0, Weiss);
    m.Zeichenflaeche().Gerahmt = true;
    f.FarbeGitter = Schwarz;
    f.FarbeAchsen = Schwarz;
    // The line pattern chosen on "Gitter" comes back.
    Gitter(m, f.GitterModus[0], Schwarz);
    // Unlike the black preset, this one also updates the grid button, from the colour the X axis
    // now holds.
    gst.SetzeFarbe(Farbknopf::cmdGitterFarbe, 0, m.Achse("X").Gitterfarbe);
    m.Zeichenflaeche().Hintergrund = Weiss;
    LegendeSchwarzAufWeiss(m, gst);
}

// Grid colour and grid pattern are left alone here, so after the black preset the grid stays white
// and dotted on the white plot area.
void cmdRandColGrau_Click(chart2d::Modell& m, Gestaltungsdialog& gst) {
    Chartfarben& f = Farben2D;
    {
        const chart2d::Halt halt(m);
        Kopfzeilen(m, Schwarz, RandGrau);
        m.Zeichenflaeche().Hintergrund = Weiss;
        f.FarbeZeichenflaeche = Weiss;
        m.Diagrammflaeche().Hintergrund = RandGrau;
        f.FarbeInnenrand = RandGrau;
        m.Diagrammflaeche().Vordergrund = Schwarz;
        m.Chart().Hintergrund = RandGrau;
        gst.SetzeFarbe(Farbknopf::cmdColorPlotArea, 0, Weiss);
        gst.SetzeFarbe(Farbknopf::cmdRandCol_out, 0, RandGrau);
        gst.SetzeFarbe(Farbknopf::cmdRandCol_in, 0, RandGrau);
        f.FarbeAussenrand = RandGrau;
        f.FarbeAchsen = Schwarz;
    }
    LegendeSchwarzAufWeiss(m, gst);
}

void cmdPlotAreaColGrey_Click(chart2d::Modell& m, Gestaltungsdialog& gst) {
    // The white preset comes first because it paints the plot area white; the grey written below
    // has to come after it to remain.
    cmdFullWhite_Click(m, gst);
    Farben2D.FarbeAchsen = Schwarz;
    m.Zeichenflaeche().Hintergrund = ZeichenflaechenGrau;
    Farben2D.FarbeZeichenflaeche = ZeichenflaechenGrau;
    gst.SetzeFarbe(Farbknopf::cmdColorPlotArea, 0, ZeichenflaechenGrau);
    gst.SetzeFarbe(Farbknopf::cmdRandCol_out, 0, Weiss);
    gst.SetzeFarbe(Farbknopf::cmdRandCol_in, 0, Weiss);
    LegendeSchwarzAufWeiss(m, gst);
}

Schieberbereich RandSchieberBereich(int randseite) {
    switch (randseite) {
        case chart2d::RandOben: return {0, 100, 3};
        case chart2d::RandUnten: return {30, 120, 3};
        // Left and right margin share this range.
        default: return {0, 200, 3};
    }
}

int UpDownWert(const char* text) {
    // Val, not strtod: under a German locale strtod stops at the ".".
    const double v = Val(text);
    // Rejects NaN, infinity and values an int might not hold before the conversion; 1e9 still fits
    // a 32-bit int. Such text gives 0, like text without a number.
    if (!std::isfinite(v) || std::fabs(v) > 1e9) return 0;
    // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
    return static_cast<int>(std::lround(v));
}

void cmdKurvenFarbe_Click(Diagramm2DSeite& s, Gestaltungsdialog& gst, int k) {
    // Curve numbers run from 1 to MaxKurven; others are ignored before they can reach an array
    // index.
    if (k < 1 || k > MaxKurven) return;
    Versuche([&] {
        chart2d::Modell& m = s.Chart();
        const auto c = FrageFarbe(m.Reihe(1, k).Linie.Farbe);
        if (!c) return;
        Slots2D& g = Graph2D;
        gst.SetzeFarbe(Farbknopf::cmdKurvenFarbe, k, *c);
        {
            const chart2d::Halt halt(m);
            m.Reihe(1, k).Linie.Farbe = *c;
            // Line and symbol share the curve's colour, so both are set together.
            m.Reihe(1, k).Symbol.Farbe = *c;
        }
        // KurveFrei counts from 0 and KurvenFarbe from 1: curve 3 is KurveFrei[2] but
        // KurvenFarbe[3].
        const bool frei = g.KurveFrei[static_cast<size_t>(k - 1)];
        if (frei) g.FarbVorwahl = *c;
        g.KurvenFarbe[static_cast<size_t>(k)] = *c;
        // Only a free slot's colour is the next curve's: the views of the
        // preset colour follow it, a used curve's colour leaves them.
        if (!frei) return;
        // From here on the slot is free, so the status field and the buttons of the other free
        // slots have to show the new preset colour too.
        s.SetzeFarbe("txtFarbeStatusbar2", *c);
        for (int j = 1; j <= MaxKurven; ++j)
            if (g.KurveFrei[static_cast<size_t>(j - 1)]) gst.SetzeFarbe(Farbknopf::cmdKurvenFarbe, j, *c);
    });
}

void cmdPunktFarbe_Click(Diagramm2DSeite& s, Gestaltungsdialog& gst, int j) {
    if (j < 1 || j > MaxPunktsaetze) return;
    Versuche([&] {
        chart2d::Modell& m = s.Chart();
        // A point set is drawn with symbols only, so the symbol colour is the one asked and
        // changed.
        const auto c = FrageFarbe(m.Reihe(2, j).Symbol.Farbe);
        if (!c) return;
        gst.SetzeFarbe(Farbknopf::cmdPunktFarbe, j, *c);
        m.Reihe(2, j).Symbol.Farbe = *c;
        // Indexed by the set number itself, without the shift that PunktsatzFrei needs.
        Graph2D.PunktsatzFarbe[static_cast<size_t>(j)] = *c;
    });
}

}  // namespace qirv
