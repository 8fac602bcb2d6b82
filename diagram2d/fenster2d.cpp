/*
 * Sets up, arranges and closes the 2D diagram window. Loading takes the request Diagramm2D and
 * brings chart model, menus and design dialog to one common start state, then sets the axis range
 * and draws if asked to. Activation only adjusts menu items and a caption, while arranging
 * recomputes positions and sizes after the window changed. Closing stores window and legend
 * position in FensterPos and Diagramm, from where the next loading takes them. Chart and dialog
 * controls are written side by side, since the dialog shows its own copy of the chart's settings.
 */
#include "diagram2d/fenster2d.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <string>

#include "session/fensterpos.h"
#include "session/kurvendienste.h"
#include "core/numtext.h"
#include "session/sitzung.h"
#include "core/state.h"
#include "core/trim.h"
#include "session/programm.h"
#include "curves/engine/kurvenwerte.h"
#include "curves/kurvenfenster.h"
#include "curves/zentrale2d.h"
#include "diagram2d/gestaltung2d.h"
#include "diagram2d/graph2d.h"
#include "session/stoffsatz.h"
#include "diagram2d/regeln2d.h"
#include "diagram2d/versuche.h"
#include "diagram2d/zeichnen2d.h"
#include "platform/mainwindow.h"
#include "platform/services.h"

namespace qirv {
namespace {

using platform::RGB;
using platform::TwipsRect;

constexpr uint32_t Gruen = RGB(0, 128, 0);
using platform::Schwarz;
using platform::Weiss;
constexpr uint32_t Rot = RGB(255, 0, 0);


// A geometry kept in 16-bit variables: values beyond them stored as the nearest one.
int Kurz(int twips) { return std::clamp(twips, -32768, 32767); }

// The series and labels of both chart groups as every diagram starts.
void RichteReihenEin(Diagramm2DSeite& s, Gestaltungsdialog& gst, bool gross) {
    chart2d::Modell& m = s.Chart();
    Slots2D& g = Graph2D;
    s.SetzeFreigabe("mnuDelKurv", false);
    // A preset colour of 0 counts as not chosen yet and becomes green. This has to come before the
    // loops, which give the colour to all series and buttons.
    if (g.FarbVorwahl == 0) g.FarbVorwahl = Gruen;
    s.SetzeSichtbar("mnuSubDelKurv(0)", true);
    s.SetzeFreigabe("mnuSubDelKurv(0)", false);
    for (const char* l : {"lblMausPosZ1", "lblMausPosZ", "lblMausPosX", "lblMausPosY", "lblMausPosNr", "lblMausPosCol"})
        s.SetzeSichtbar(l, false);
    g.Datenaenderungen = 0;
    g.KurveVorAenderung = {};
    g.KurvenDatenteile.fill(AlleDatenteile);
    for (int k = 1; k <= MaxKurven; ++k) {
        s.SetzeSichtbar(MenueEintrag("mnuSubDelKurv", k), true);
        chart2d::Reihe& r = m.Reihe(1, k);
        r.SetzePunktzahl(0);
        // Hides series 16 to 39 as k runs from 1 to 24. The marking series are among them;
        // MarkTGrenzen shows 29 and 30 again when it uses them.
        m.Reihe(1, k + 15).Anzeige = chart2d::Verborgen;
        r.Legendentext.clear();
        gst.SetzeFarbe(gst::Farbknopf::cmdKurvenFarbe, k, g.FarbVorwahl);
        r.Linie.Farbe = g.FarbVorwahl;
        r.Symbol = {chart2d::SymbolKeins, g.FarbVorwahl, 1};
        // The list is filled before an entry is chosen, since there is nothing to choose in an
        // empty one.
        gst.FuelleListe(gst::Liste::cmbKStil, k);
        gst.SetzeListe(gst::Liste::cmbKStil, k, 1);
        m.Reihe(1, k).Linie.Muster = chart2d::LinieVoll;
        gst.SetzeText(gst::Feld::Label39, k, "1");
        s.SetzeFreigabe(MenueEintrag("mnuSubDelKurv", k), false);
        // Flags and tabs count from 0 while series, buttons and menu items count from 1, hence k -
        // 1 here and for the tab below.
        g.KurveFrei[static_cast<size_t>(k - 1)] = true;
        gst.SchalteTab(gst::Tabs::tabKurven, k - 1, false);
    }
    for (int j = 1; j <= MaxPunktsaetze; ++j) {
        g.PunktsatzFrei[static_cast<size_t>(j - 1)] = true;
        s.SetzeSichtbar(MenueEintrag("mnuSubDelPointSet", j), true);
        s.SetzeFreigabe(MenueEintrag("mnuSubDelPointSet", j), false);
        chart2d::Reihe& r = m.Reihe(2, j);
        r.SetzePunktzahl(0);
        r.Legendentext.clear();
        gst.SchalteTab(gst::Tabs::tabPunkte, j - 1, false);
        // Point sets show symbols without a connecting line.
        r.Linie.Muster = chart2d::LinieKeine;
        // The size and the text of Label56 belong together; UpDownWert reads numbers from such
        // labels, so the two should start equal.
        r.Symbol.Groesse = 6;
        gst.SetzeText(gst::Feld::Label56, j, "6");
        gst.FuelleListe(gst::Liste::cmbPunktStil, j);
        // Each set starts with a different symbol entry: set 1 with entry 0, set 2 with entry 1,
        // and so on.
        gst.SetzeListe(gst::Liste::cmbPunktStil, j, j - 1);
        gst.SetzeFarbe(gst::Farbknopf::cmdPunktFarbe, j, g.FarbVorwahl);
    }
    // Curve labels sit on their curve; marking texts stand at a point.
    for (int k = 1; k <= MaxKurven; ++k) {
        chart2d::Beschriftung& b = m.Beschriftung(k);
        b.AnKoordinate = false;
        // Ties label k to series k, so a label goes with the curve slot of the same number.
        b.Reihennummer = k;
        b.Abstand = 10;
        b.Textfarbe = Schwarz;
        b.Hintergrund = Weiss;
        b.Schrift = {"ARIAL", 9, false};
        b.Rahmen = chart2d::OhneRahmen;
        b.Rahmenbreite = 1;
        b.Sichtbar = false;
        gst.SetzeText(gst::Feld::txtLabel, k, Str(k));
        gst.SetzeHaken(gst::Kasten::chkEinzelLabelSichtbar, k, true);
    }
    // The remaining labels are the marking texts. They take the preset colour and the larger font
    // on a wide screen, while curve labels have one size throughout.
    for (int k = MaxKurven + 1; k <= chart2d::kBeschriftungen; ++k) {
        chart2d::Beschriftung& b = m.Beschriftung(k);
        b.Abstand = 3;
        b.Textfarbe = g.FarbVorwahl;
        b.Schrift = {"ARIAL", gross ? 10.0 : 9.0, true, true};
        // A marking text beside its line must not hide the curves behind it.
        b.Hintergrund = chart2d::kTransparent;
        b.Rahmen = chart2d::OhneRahmen;
        b.Sichtbar = false;
    }
}

// Axes, chart area, plot area, legend, header and footer.
void RichteFlaechenEin(Diagramm2DSeite& s, Gestaltungsdialog& gst, bool gross) {
    chart2d::Modell& m = s.Chart();
    const Diagramm2DAnfrage& d = Diagramm2D;
    gst.SetzeText(gst::Feld::labRBreite, 0, "1");
    m.Chart().Rahmenbreite = 1;
    m.Achse("Y2").Sichtbar = false;
    m.Achse("X").Sichtbar = true;
    m.Achse("Y").Sichtbar = true;
    m.Diagrammflaeche().Rahmen = chart2d::OhneRahmen;

    // The chart control must already have its size, as the chart area is derived from it;
    // Fenster2DLaden places it before calling this.
    const TwipsRect chart = s.Lage("Chart2D1");
    chart2d::Diagrammflaeche& df = m.Diagrammflaeche();
    df.Oben = 16;
    df.Links = 5;
    df.Breite = DiagrammflaechenBreite(chart.Width);
    df.Hoehe = DiagrammflaechenHoehe(chart.Height);
    gst.SetzeFarbe(gst::Farbknopf::cmdRandCol_in, 0, Farben2D.FarbeInnenrand);

    auto& raender = m.Zeichenflaeche().Raender;
    raender[chart2d::RandLinks] = {0, true};
    raender[chart2d::RandRechts] = {0, true};
    raender[chart2d::RandUnten] = {0, true};
    raender[chart2d::RandOben] = {30, false};
    // The layout is asked for only after the margins are set, because the bars are to show the
    // margins that result and not the numbers entered above.
    const chart2d::Aufteilung a = m.Aufteilung();
    gst.SetzeSchieber(gst::Schieber::scrHO, 0, static_cast<int>(a.Raender[chart2d::RandOben]));
    gst.SetzeSchieber(gst::Schieber::scrHU, 0, static_cast<int>(a.Raender[chart2d::RandUnten]));
    gst.SetzeSchieber(gst::Schieber::scrHL, 0, static_cast<int>(a.Raender[chart2d::RandLinks]));
    gst.SetzeSchieber(gst::Schieber::scrHR, 0, static_cast<int>(a.Raender[chart2d::RandRechts]));
    // cmdFullWhite_Click takes its grid pattern from this entry, so pattern 4 applies there until
    // another one is stored.
    Farben2D.GitterModus[0] = 4;

    for (const char* n : {"X", "Y"}) {
        chart2d::Achse& achse = m.Achse(n);
        achse.Zahlenposition = chart2d::ImMinimum;
        achse.Ursprung = chart2d::ImMinimum;
    }
    m.Achse("Y").Titelrichtung = chart2d::Senkrecht;
    m.Achse("X").Titel = d.TitelX;
    m.Achse("Y").Titel = d.TitelY;
    const double zahlen = gross ? 11 : 10;
    m.Achse("X").Zahlenschrift = {"ARIAL", zahlen};
    m.Achse("X").Titelschrift = {"ARIAL", zahlen};
    m.Achse("Y").Zahlenschrift.name = "ARIAL";
    m.Achse("Y").Titelschrift = {"ARIAL", zahlen};

    // The legend where the last diagram of the run left it, else at the right.
    chart2d::Legende& lg = m.Legende();
    lg.Sichtbar = true;
    lg.Rahmenbreite = 1;
    lg.Schrift = {"ARIAL", 8};
    // Height and width are optional values; they can be dereferenced here because both were
    // assigned further up in this function.
    lg.Oben = LegendeObenFuer(*df.Hoehe, Diagramm.LegendePosV);
    lg.Links = LegendeLinksFuer(*df.Breite, Diagramm.LegendePosH);
    // The bars are set from the legend's own position, so dialog and chart start in agreement.
    gst.SetzeSchieber(gst::Schieber::scrLegH, 0, *m.Legende().Links);
    gst.SetzeSchieber(gst::Schieber::scrlegV, 0, *m.Legende().Oben);
    gst.SetzeFarbe(gst::Farbknopf::cmdLegBColor, 0, Farben2D.FarbeLegendeHintergrund);
    gst.SetzeFarbe(gst::Farbknopf::cmdLegFColor, 0, Farben2D.FarbeLegendeSchrift);

    const double text = gross ? 11 : 10;
    // These colours last only in the first window of the run; in later ones Farben replaces them
    // with the stored colours.
    for (chart2d::Textfeld* t : {&m.Kopf(), &m.Fuss()}) {
        t->Schrift.name = "ARIAL";
        t->Schrift.size = text;
        t->Rahmenbreite = 1;
        t->Textfarbe = Schwarz;
        t->Hintergrund = Weiss;
    }
    m.Kopf().Schrift.bold = false;
    m.Fuss().Links = 5;
    // The footer stands 30 above the lower edge of the chart area: with a height of 400 it starts
    // at 370.
    m.Fuss().Oben = *df.Hoehe - 30;
    gst.SetzeFarbe(gst::Farbknopf::cmdSchriftHFarbe, 0, Weiss);

    gst.SetzeText(gst::Feld::txtTop_in_cm, 0, " 3");
    gst.SetzeText(gst::Feld::txtLeft_in_cm, 0, " 3");
    gst.SetzeText(gst::Feld::txtHeight_in_cm, 0, " 10");
    gst.SetzeText(gst::Feld::txtWidth_in_cm, 0, " 15");
}

// Which markings the insert menu offers for this diagram.
void MarkierungenAnbieten(Diagramm2DSeite& s) {
    // Everything in the start list goes off first, so an item without a rule below does not stay
    // enabled by accident.
    for (const char* n : MarkierungenAnfangsAus) s.SetzeFreigabe(n, false);
    // The choice depends on the diagram's type and code and on whether the model covers the vapour
    // phase only; no chart data is needed.
    const qirv::Markierungsmenue m =
        MarkierungsmenueFuer(Diagramm2D.DiagrammTyp, Diagramm2D.DiagrammCode, Modell.NurVPhase);
    const std::pair<const char*, bool> regeln[] = {
        {"mnuMarkT", m.mnuMarkT},
        {"mnuMarkP", m.mnuMarkP},
        {"mnuMarkV", m.mnuMarkV},
        {"mnuMarkCritPointCalc", m.mnuMarkCritPointCalc},
        {"mnuMarkCritPointEx", m.mnuMarkCritPointEx},
        {"mnuMarkKoex", m.mnuMarkKoex},
        {"mnuMarkIsohygre", m.mnuMarkIsohygre},
        {"mnuMarkInversion", m.mnuMarkInversion},
        {"mnuMarkKonnode", m.mnuMarkKonnode},
        {"mnuMarkSKurve", m.mnuMarkSKurve},
    };
    for (const auto& [name, an] : regeln) s.SetzeFreigabe(name, an);
}

// The presets of the design dialog's options, in the dialog's order.
void Gestaltungsvorgaben(Diagramm2DSeite& s, Gestaltungsdialog& gst) {
    using gst::Kasten;
    using gst::Option;
    // These calls put the controls in their start positions. They have to agree with what
    // RichteFlaechenEin gave the chart, for example the visible legend or the frame.
    gst.Waehle(Option::opt1Gitter, 3);
    gst.Waehle(Option::optFrameType, 0);
    gst.Waehle(Option::optSM, 4);
    gst.Waehle(Option::optLegOrient, 1);
    gst.SetzeHaken(Kasten::chkLegFrame, 0, true);
    gst.Waehle(Option::optOrientYAxZiff, 0);
    gst.Waehle(Option::optOrientYAxText, 1);
    gst.SetzeHaken(Kasten::chkLegend, 0, true);
    gst.SetzeHaken(Kasten::chkLegend1, 0, true);
    gst.SetzeHaken(Kasten::chkDiaFrame, 0, true);
    gst.SetzeHaken(Kasten::chkTextFrame, 0, false);
    gst.Waehle(Option::opt2Gitter, 0);
    gst.SetzeHaken(Kasten::chkLegTransparent, 0, false);
    gst.Waehle(Option::optStandardOrigin, 0);
    gst.Waehle(Option::optXZiffern, 0);
    gst.Waehle(Option::optYZiffern, 0);
    gst.SetzeFarbe(gst::Farbknopf::cmdLabelFColor, 0, Schwarz);
    gst.SetzeFarbe(gst::Farbknopf::cmdLabelBColor, 0, RGB(240, 240, 240));
    gst.SetzeHaken(Kasten::chkAutoRand, 0, true);
    gst.SetzeHaken(Kasten::chkLabelNotVisible, 0, false);
    gst.SetzeHaken(Kasten::chkLabelFrame, 0, false);
    gst.WaehleTab(gst::Tabs::tabDesign, 5);
    s.SetzeFarbe("cmdFarbVorwahl", Graph2D.FarbVorwahl);
    // Farben runs after this and writes the foreground again, in the first window with the start
    // colour black.
    s.Chart().Diagrammflaeche().Vordergrund = Farben2D.FarbeAchsen;
}

// The chart colours: their start values in the first window of the run, the
// ones chosen in the design dialog afterwards.
void Farben(Diagramm2DSeite& s, Gestaltungsdialog& gst) {
    chart2d::Modell& m = s.Chart();
    Chartfarben& f = Farben2D;
    // The flag is used up here: the first window fills Farben2D with start values, and later ones
    // take the other path and leave Farben2D unchanged.
    if (Hinweis.Graph2DErstStart) {
        f.FarbeZeichenflaeche = RGB(251, 251, 251);
        m.Zeichenflaeche().Hintergrund = f.FarbeZeichenflaeche;
        f.FarbeAussenrand = f.FarbeInnenrand = f.FarbeInnenrand2 = Weiss;
        f.FarbeAchsen = Schwarz;
        m.Diagrammflaeche().Vordergrund = f.FarbeAchsen;
        f.FarbeLegendeHintergrund = Weiss;
        f.FarbeLegendeSchrift = Schwarz;
        m.Legende().Hintergrund = f.FarbeLegendeHintergrund;
        m.Legende().Textfarbe = f.FarbeLegendeSchrift;
        gst.SetzeFarbe(gst::Farbknopf::cmdColorPlotArea, 0, RGB(240, 240, 240));
        gst.SetzeFarbe(gst::Farbknopf::cmdRandCol_out, 0, Weiss);
        gst.SetzeFarbe(gst::Farbknopf::cmdRandCol_in, 0, Weiss);
        gst.SetzeFarbe(gst::Farbknopf::cmdLegBColor, 0, f.FarbeLegendeHintergrund);
        gst.SetzeFarbe(gst::Farbknopf::cmdLegFColor, 0, f.FarbeLegendeSchrift);
        Hinweis.Graph2DErstStart = false;
        return;
    }
    gst.SetzeFarbe(gst::Farbknopf::cmdLegBColor, 0, f.FarbeLegendeHintergrund);
    gst.SetzeFarbe(gst::Farbknopf::cmdLegFColor, 0, f.FarbeLegendeSchrift);
    gst.SetzeFarbe(gst::Farbknopf::cmdRandCol_in, 0, f.FarbeInnenrand);
    gst.SetzeFarbe(gst::Farbknopf::cmdRandCol_out, 0, f.FarbeAussenrand);
    gst.SetzeFarbe(gst::Farbknopf::cmdColorPlotArea, 0, f.FarbeZeichenflaeche);
    // From here the stored colours go to the chart, so a preset chosen in an earlier window also
    // shapes this one.
    m.Zeichenflaeche().Hintergrund = f.FarbeZeichenflaeche;
    m.Chart().Hintergrund = f.FarbeAussenrand;
    // Header and footer text have no stored colour of their own and use the grid's. After the
    // black preset that is white, which stays readable on the black margin.
    m.Fuss().Textfarbe = f.FarbeGitter;
    m.Diagrammflaeche().Vordergrund = f.FarbeAchsen;
    m.Fuss().Hintergrund = f.FarbeAussenrand;
    m.Kopf().Hintergrund = f.FarbeAussenrand;
    m.Kopf().Textfarbe = f.FarbeGitter;
    m.Diagrammflaeche().Hintergrund = f.FarbeInnenrand;
    m.Achse("X").Gitterfarbe = f.FarbeGitter;
    m.Achse("Y").Gitterfarbe = f.FarbeGitter;
    m.Legende().Textfarbe = f.FarbeLegendeSchrift;
    m.Legende().Hintergrund = f.FarbeLegendeHintergrund;
}

}  // namespace

void Fenster2DLaden(Seitenquelle2D& quelle) {
    Diagramm2DSeite& s = quelle.Seite();
    Gestaltungsdialog& gst = Gestaltung2D();
    // The dialog is loaded first because nearly all steps below also write to its controls.
    gst.Laden(s);
    // From a screen width of 800 on, axis, header and marking fonts are one point larger.
    const bool gross = s.BildschirmBreite() >= 800;
    Slots2D& g = Graph2D;
    const Diagramm2DAnfrage& d = Diagramm2D;
    // The counters, the tie-line mode, the swapped axes and the fit flag live in globals that
    // outlast the window, so they are reset by hand.
    g.AnzahlKurven = 0;
    Kurven.KonnodeModus = false;
    g.AnzahlPunktsaetze = 0;
    Diagramm.AchsenVertauscht = false;
    g.FitGraph = false;

    s.SetzeFreigabe("mnuDelPoints", false);
    SetzeStoff2D(s, Trim(AktStoff.StoffName));
    // The status bar gets its height before anything is placed by it: the colour field uses its
    // top edge and the chart height its height.
    TwipsRect status = s.Lage("StatusBar2");
    status.Height = entwurf2d::StatusHoehe;
    s.SetzeLage("StatusBar2", status);
    TwipsRect farbfeld = s.Lage("txtFarbeStatusbar2");
    farbfeld.Top = s.Lage("StatusBar2").Top + 40;
    farbfeld.Left = 20;
    s.SetzeLage("txtFarbeStatusbar2", farbfeld);
    // Remembered for the window's lifetime, because Fenster2DSchliessen needs the kind it was
    // opened as to store the position in the right place.
    g.DatenFenster = d.DatenDiagramm;
    s.SetzeFensterLage(g.DatenFenster ? FensterPos.PosGraph2DDaten : FensterPos.PosGraph2D);
    // A request of curve kind 7 cannot be drawn with the button.
    s.SetzeFreigabe("cmdDraw", d.KurvenArt != 7);

    chart2d::Modell& m = s.Chart();
    m.SetzeHalt(true);
    const TwipsRect fenster = s.FensterLage();
    // The chart is sized from the window position just set, and RichteFlaechenEin below reads this
    // size, so the order of these steps matters.
    s.SetzeLage("Chart2D1", {0, entwurf2d::ChartOben, ChartBreiteFuer(fenster.Width),
                             ChartHoeheFuer(fenster.Height, s.Lage("StatusBar2").Height)});
    m.Kopf().Links.reset();
    m.Kopf().Oben = 5;
    m.Kopf().Text = d.Titel;
    for (const char* n : {"X", "Y", "Y2"}) m.Achse(n).Logarithmisch = false;
    RichteReihenEin(s, gst, gross);
    RichteFlaechenEin(s, gst, gross);
    m.SetzeHalt(false);

    s.SetzeTipp("cmdChangeXY", " vertauscht x- und y-Achse ");
    // Curve kinds 1, 2 and 3 are drawn at a preset value, so only they need the button for
    // entering it.
    s.SetzeSichtbar("cmdZInput", d.KurvenArt == 1 || d.KurvenArt == 2 || d.KurvenArt == 3);
    MarkierungenAnbieten(s);
    Gestaltungsvorgaben(s, gst);
    // The range comes before the coordinate fields and the check of the y range, which deal with
    // the limits set here.
    SetzeAchsenBereich(s);
    SchreibeKoordinaten(gst::Feld::coord);
    SchreibeKoordinaten(gst::Feld::Tabcoord);
    PruefeYBereich(s);
    gst.Waehle(gst::Option::optScaling, 0);
    gst.optScaling_Click(0);
    Prozesslinie& p = Diagramm.ProzLin;
    // A process line left from an earlier diagram must not count as active in the new one.
    p.Aktiv = false;
    p.Hetero = false;
    p.Werte[0] = 0;
    // Runs after the setup and the presets, so the stored colours win over the black and white
    // written there.
    Farben(s, gst);

    // Drawing comes last: the slots have been emptied, the axes have their range and the colours
    // are in place. An earlier draw would be wiped by the setup.
    if (Zeichnen2D.SofortZeichnen) cmdDraw_Click(quelle);
}

void SetzeStoff2D(Diagramm2DSeite& s, const std::string& stoff) {
    Graph2D.Stoff = stoff;
    s.SetzeBeschriftung(Fenstertitel2D(stoff));
}

void Fenster2DAktivieren(Diagramm2DSeite& s) {
    const int code = Diagramm2D.DiagrammTyp;
    const Aktivierung2D a =
        AktivierungFuer(code, KurvenAnfrage.ResidualDiagramm, Daten.AnzahlDatensaetze, Modell.NurVPhase);
    s.SetzeFreigabe("mnuAddPunkte", false);
    // The submenu has seven entries, 0 to 6, switched together.
    for (int i = 0; i <= 6; ++i) s.SetzeFreigabe(MenueEintrag("mnuAddProcessLine", i), a.mnuAddProcessLine);
    s.SetzeFreigabe("mnuAddPunkte", a.mnuAddPunkte);
    s.SetzeFreigabe("mnuMarkHalbierende", a.mnuMarkHalbierende);
    // Diagrams without a preset give no text, and the button keeps its caption.
    if (const auto text = ZInputBeschriftung(code, Einheit, Vorgabe, Prog.Dezimaltrennzeichen))
        s.SetzeText("cmdZInput", *text);
    // Only enables: when the rule says no, the item keeps the state it had.
    if (a.mnuMarkB) s.SetzeFreigabe("mnuMarkB", true);
}

void Fenster2DAnordnen(Diagramm2DSeite& s) {
    // Collects the present positions first; Reihenlage then works out the whole row from this one
    // snapshot, so moving one control does not disturb the place of the next.
    Knopfreihe2D r;
    Versuche([&] {
        r.ZoomReset = s.Lage("cmdZoomReset");
        r.ZInput = s.Lage("cmdZInput");
        r.ChangeXY = s.Lage("cmdChangeXY");
        r.ZInputSichtbar = s.Sichtbar("cmdZInput");
        r.ChangeXYSichtbar = s.Sichtbar("cmdChangeXY");
        r.Nr = s.Lage("lblMausPosNr");
        r.X = s.Lage("lblMausPosX");
        r.Y = s.Lage("lblMausPosY");
    });
    const Reihenlage2D l = Reihenlage(r);
    // Changes only the left edge: position and size are read again, so top, width and height stay
    // as they are.
    const auto links = [&s](const char* name, int wert) {
        Versuche([&] {
            TwipsRect q = s.Lage(name);
            q.Left = wert;
            s.SetzeLage(name, q);
        });
    };
    // An empty value means the button stays where it is.
    if (l.ZInputLinks) links("cmdZInput", *l.ZInputLinks);
    if (l.ChangeXYLinks) links("cmdChangeXY", *l.ChangeXYLinks);
    Versuche([&] {
        TwipsRect q = s.Lage("txtFarbeStatusbar2");
        // Same offset of 40 from the status bar as on loading; the bar's top edge moves with the
        // window height, so the field has to follow.
        q.Top = s.Lage("StatusBar2").Top + 40;
        s.SetzeLage("txtFarbeStatusbar2", q);
    });

    chart2d::Modell& m = s.Chart();
    // Held to the end of the function, so the chart does not repaint between its new outer size
    // and the matching inner sizes.
    m.SetzeHalt(true);
    links("lblMausPosNr", l.NrLinks);
    links("lblMausPosX", l.XLinks);
    links("lblMausPosY", l.YLinks);
    links("lblMausPosZ", l.ZLinks);
    Versuche([&] {
        TwipsRect q = s.Lage("lblMausPosCol");
        s.SetzeLage("lblMausPosCol", {l.ColLinks, l.ColOben, l.ColBreite, q.Height});
        s.SetzeText("lblMausPosCol", "");
    });

    const TwipsRect f = s.FensterLage();
    // The legend position comes from Diagramm, where closing a window stores it, and not from the
    // legend's present place.
    const Chartmasse2D cm =
        ChartmasseFuer(f.Width, f.Height, s.Lage("StatusBar2").Height, Diagramm.LegendePosH, Diagramm.LegendePosV);
    Versuche([&] {
        TwipsRect c = s.Lage("Chart2D1");
        c.Width = cm.ChartBreite;
        c.Height = cm.ChartHoehe;
        s.SetzeLage("Chart2D1", c);
    });
    Gestaltungsdialog& gst = Gestaltung2D();
    // Width and legend position come as a pair: whenever FlaechenBreite is set, LegendeLinks must
    // be set too, since it is dereferenced without a test. The same holds for height and
    // LegendeOben below.
    if (cm.FlaechenBreite) {
        m.Diagrammflaeche().Breite = *cm.FlaechenBreite;
        m.Legende().Links = *cm.LegendeLinks;
        // Without this the bar would still show the old place and the dialog would disagree with
        // the chart.
        gst.SetzeSchieber(gst::Schieber::scrLegH, 0, *cm.LegendeLinks);
    }
    if (cm.FlaechenHoehe) {
        m.Diagrammflaeche().Hoehe = *cm.FlaechenHoehe;
        m.Legende().Oben = *cm.LegendeOben;
        gst.SetzeSchieber(gst::Schieber::scrlegV, 0, *cm.LegendeOben);
    }
    m.SetzeHalt(false);
}

void Fenster2DSchliessen(Diagramm2DSeite& s) {
    Versuche([] { platform::Svc().cursor->SetAppPointer(platform::PointerDefault); });
    ParameterBox().Schliessen();
    // The position is read while the window still exists, then limited to the 16-bit range by
    // Kurz: 40000 is stored as 32767.
    const TwipsRect f = s.FensterLage();
    // The place the window opened at: a request refused or replaced while it
    // was open may have changed the flag (the substance editor's curve buttons
    // set it before they refuse the axes of a state diagram).
    (Graph2D.DatenFenster ? FensterPos.PosGraph2DDaten : FensterPos.PosGraph2D) =
        TwipsRect{Kurz(f.Left), Kurz(f.Top), Kurz(f.Width), Kurz(f.Height)};
    ProzessLinienDialog().Schliessen();
    const chart2d::Modell& m = s.Chart();
    const chart2d::Aufteilung a = m.Aufteilung();
    // Uses the position set on the legend; without one the place the layout gave it, rounded
    // (412.6 becomes 413); without a legend in the layout 0. RichteFlaechenEin hands the stored
    // values to the placement of the next legend.
    const int links = m.Legende().Links.value_or(a.Legende ? static_cast<int>(std::lround(a.Legende->Links)) : 0);
    const int oben = m.Legende().Oben.value_or(a.Legende ? static_cast<int>(std::lround(a.Legende->Oben)) : 0);
    Diagramm.LegendePosH = Kurz(links);
    Diagramm.LegendePosV = Kurz(oben);
}

// Separate from closing, which still reads the chart; here only the design dialog is let go.
void Fenster2DEntladen() { Gestaltung2D().Entladen(); }

// Writes the requested range to the axes and to a hidden series. It relies on
// Diagramm2D.AktBereich being filled and does not check that the minimum lies below the maximum.
void SetzeAchsenBereich(Diagramm2DSeite& s) {
    chart2d::Modell& m = s.Chart();
    const Achsenbereich& b = Diagramm2D.AktBereich;
    m.SetzeHalt(true);
    chart2d::Achse& x = m.Achse("X");
    x.Min2 = b.xmin;
    x.Max2 = b.xmax;
    chart2d::Achse& y = m.Achse("Y");
    y.Min2 = b.ymin;
    y.Max2 = b.ymax;
    m.Achse("X").Min = b.xmin;
    m.Achse("X").Max = b.xmax;
    m.Achse("Y").Min = b.ymin;
    m.Achse("Y").Max = b.ymax;
    // The second y axis copies the limits the first one now holds, so it has to come after them.
    m.Achse("Y2").Min = m.Achse("Y").Min;
    m.Achse("Y2").Max = m.Achse("Y").Max;
    // A hidden series keeps the two opposite corners of the range: for x 0 to 10 and y 1 to 5
    // these are the points (0, 1) and (10, 5).
    chart2d::Reihe& r = m.Reihe(1, BereichsReihe);
    // The number of points is set first, so that points 1 and 2 exist when they are written.
    r.SetzePunktzahl(2);
    r.Anzeige = chart2d::Verborgen;
    r.SetzeX(1, b.xmin);
    r.SetzeY(1, b.ymin);
    r.SetzeX(2, b.xmax);
    r.SetzeY(2, b.ymax);
    m.SetzeHalt(false);
}

// Draws two vertical dashed red lines at the temperatures x1 and x2, in series 29 and 30. A second
// call reuses the same series, so the earlier pair is replaced and not added to.
void MarkTGrenzen(Diagramm2DSeite& s, float x1, float x2) {
    chart2d::Modell& m = s.Chart();
    const float tf = Einheit.TFaktor;
    // The limits come in the program's base unit and are scaled to the unit shown: with a factor
    // of 1 a limit of 300 stays at 300.
    const float x[] = {x1 * tf, x2 * tf};
    for (int i = 0; i < 2; ++i) {
        const int k = 29 + i;
        chart2d::Reihe& r = m.Reihe(1, k);
        r.SetzePunktzahl(2);
        // Size 0 keeps the end points free of symbols, so only the line is seen.
        r.Symbol.Groesse = 0;
        r.Linie.Muster = chart2d::LinieKurzstrich;
        r.Linie.Farbe = Rot;
        // Needed because RichteReihenEin hides these series when a diagram starts.
        r.Anzeige = chart2d::Gezeigt;
        // The limit lines have no text: a pressure marking's text there would be stale.
        m.Beschriftung(k).Sichtbar = false;
        m.Reihe(1, k).SetzeX(1, x[i]);
        // The line runs from -1e10 to 1e10, far past usual axis limits, so it crosses the whole
        // plot without knowing the y range.
        m.Reihe(1, k).SetzeY(1, -1e10);
        m.Reihe(1, k).SetzeX(2, x[i]);
        m.Reihe(1, k).SetzeY(2, 1e10);
    }
}

}  // namespace qirv
