/*
 * Keeps the state of the design dialog's controls (texts, ticks, options, lists, bars) in maps
 * keyed by control and mostly index, and carries changes into the chart of the loaded window. The
 * main setters compare with the stored value, stop if it is equal, store the new one and then edit
 * the chart model, directly or through a helper. Laden empties the store and takes the window, so
 * it has to run before a setter can reach a chart; Entladen drops both. Getters read the maps with
 * a default for missing entries. The functions at the end hand out or replace the dialog in use.
 */
#include "diagram2d/gestaltung2d.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/numtext.h"
#include "platform/statereset.h"
#include "session/dienststelle.h"
#include "diagram2d/achsengestaltung2d.h"
#include "diagram2d/bildmenue2d.h"
#include "diagram2d/etikettgestaltung2d.h"
#include "diagram2d/farbgestaltung2d.h"
#include "diagram2d/legendengestaltung2d.h"
#include "diagram2d/textgestaltung2d.h"
#include "diagram2d/graph2d.h"
#include "diagram2d/punktloeschen2d.h"
#include "diagram2d/seite2d.h"
#include "diagram2d/versuche.h"

namespace qirv {
namespace gst {
namespace {

// For a control array the index goes into the name, so "cmbKStil" with 3 becomes "cmbKStil(3)".
// With `feld` false the index is dropped, whatever its value.
std::string MitIndex(const char* name, int index, bool feld) {
    return feld ? std::string(name) + "(" + std::to_string(index) + ")" : std::string(name);
}

}  // namespace

std::string Name(Farbknopf c, int index) {
    // The enumerator's value is the subscript, so the order here must match the enum's, and a new
    // enumerator needs its name at the same place. The subscript is not checked. The other name
    // tables below work the same way.
    static const char* const namen[] = {"cmdKurvenFarbe", "cmdPunktFarbe",  "cmdRandCol_in",  "cmdRandCol_out",
                                        "cmdColorPlotArea", "cmdLegBColor", "cmdLegFColor", "cmdLabelFColor",
                                        "cmdLabelBColor", "cmdSchriftHFarbe", "cmdDiaAxColor", "cmdGitterFarbe"};
    const int i = static_cast<int>(c);
    return MitIndex(namen[i], index, c == Farbknopf::cmdKurvenFarbe || c == Farbknopf::cmdPunktFarbe);
}

std::string Name(Feld c, int index) {
    static const char* const namen[] = {
        "Label39",       "Label56",       "labRBreite",    "txtLabel",        "txtLegend",
        "txtLegPoints",  "lblNumPoints",  "coord",         "Tabcoord",        "txtTop_in_cm",
        "txtLeft_in_cm", "txtHeight_in_cm", "txtWidth_in_cm", "txtXGridValue", "txtYGridValue",
        "txtXTickValue", "txtYTickValue", "txtXZiffValue", "txtYZiffValue", "txtXOrigin",    "txtYOrigin",
        "schrift"};
    // These eight fields exist once per index; a field missing from this condition would give the
    // same name for different indices.
    const bool feld = c == Feld::Label39 || c == Feld::Label56 || c == Feld::txtLabel || c == Feld::txtLegend ||
                      c == Feld::txtLegPoints || c == Feld::lblNumPoints || c == Feld::coord || c == Feld::Tabcoord;
    return MitIndex(namen[static_cast<int>(c)], index, feld);
}

std::string Name(Kasten c, int index) {
    static const char* const namen[] = {"chkEinzelLabelSichtbar", "chkLegend",   "chkLegend1",        "chkLegFrame",
                                        "chkDiaFrame",            "chkTextFrame", "chkLegTransparent", "chkAutoRand",
                                        "chkLabelNotVisible",     "chkLabelFrame", "chkMarkerText"};
    return MitIndex(namen[static_cast<int>(c)], index,
                    c == Kasten::chkEinzelLabelSichtbar || c == Kasten::chkLegend1);
}

std::string Name(Option c, int index) {
    static const char* const namen[] = {"opt1Gitter",       "opt2Gitter",        "optFrameType", "optSM",
                                        "optLegOrient",     "optOrientYAxZiff",  "optOrientYAxText",
                                        "optStandardOrigin", "optXZiffern",      "optYZiffern",  "optScaling",
                                        "optXOrigin",       "optYOrigin"};
    return MitIndex(namen[static_cast<int>(c)], index, true);
}

std::string Name(Liste c, int index) {
    static const char* const namen[] = {"cmbKStil", "cmbPunktStil", "cmbGraphFormat"};
    return MitIndex(namen[static_cast<int>(c)], index, c != Liste::cmbGraphFormat);
}

std::string Name(Schieber c, int index) {
    static const char* const namen[] = {"scrShiftLab", "scrHO",   "scrHU",    "scrHL",   "scrHR",
                                        "scrLegH",     "scrlegV", "VScroll1", "HScroll1"};
    return MitIndex(namen[static_cast<int>(c)], index, c == Schieber::scrShiftLab);
}

std::string Name(Tabs c, int index) {
    static const char* const namen[] = {"tabKurven", "tabPunkte", "tabDesign"};
    return MitIndex(namen[static_cast<int>(c)], index, true);
}

// There is one frame, so the argument is not looked at. A second enumerator would need a table
// like the others.
std::string Name(Rahmen) { return "fraCoordInput"; }

std::string Name(Schliessknopf c) {
    static const char* const namen[] = {"cmdTabsGST_Close",    "cmdKurvenGST_Close", "cmdPunkteGST_Close",
                                        "cmdSchriftGST_Close", "cmdCoordGST_Close",  "cmdPrintGST_Close"};
    return namen[static_cast<int>(c)];
}

std::string Name(Element c, int index) {
    static const char* const namen[] = {
        "cmdXLog",       "cmdYLog",       "txtXGridValue",    "txtYGridValue", "txtXTickValue", "txtYTickValue",
        "txtXZiffValue", "txtYZiffValue", "fraSchrift",       "Label60",       "cmdSchriftHFarbe", "VScroll1",
        "HScroll1",      "fraTextShift",  "fraYText",         "fraYZiff",      "optOrientYAxZiff", "optOrientYAxText",
        "chkTextFrame",  "fraPrintIt",    "frHinweis",        "Label45",       "frPrintScaling",   "frPrintPos",
        "frGraphFormat", "fraOrigin",     "UpDownRBreite",    "labRBreite",    "frRandBreite",
        "Label8",        "txtWidth_in_cm", "Label9",          "txtHeight_in_cm"};
    return MitIndex(namen[static_cast<int>(c)], index,
                    c == Element::optOrientYAxZiff || c == Element::optOrientYAxText);
}

int LinienmusterFuer(int eintrag) {
    // "nur Einzelpunkte", "Kurve normal", "Kurve punktiert", "Kurve gestrichelt", "Kurve strichpunkt."
    static const int muster[] = {chart2d::LinieKeine, chart2d::LinieVoll, chart2d::LiniePunktiert,
                                 chart2d::LinieGestrichelt, chart2d::LinieStrichPunkt};
    // Checked before the table is read, because a list without a selection holds -1. Entry 2 gives
    // LiniePunktiert; -1 or 5 throws, and SetzeListe calls this inside Versuche.
    if (eintrag < 0 || eintrag > 4) throw std::out_of_range("cmbKStil");
    return muster[eintrag];
}

int SymbolFuer(int eintrag) {
    // "Kreis voll" ... "Dreieck 2 hohl", "Punkte verstecken"
    static const int formen[] = {2, 3, 4, 5, 6, 9, 10, 11, 12, 14, 15, 16, 1};
    // Thirteen entries, 0 to 12. The codes have gaps, so a table is needed instead of an offset:
    // entry 4 gives 6, entry 5 gives 9, and the last entry, 12, gives 1.
    if (eintrag < 0 || eintrag > 12) throw std::out_of_range("cmbPunktStil");
    return formen[eintrag];
}

}  // namespace gst

namespace {

using namespace gst;

// Lookup without inserting, which lets the const getters use it; operator[] would add an entry.
// The type of `sonst` comes from the map, so a plain literal or Bereich{} converts to it. The
// result is a copy, so it stays valid when the map changes later.
template <class M, class K>
auto Wert(const M& m, const K& k, typename M::mapped_type sonst) {
    const auto it = m.find(k);
    return it == m.end() ? sonst : it->second;
}

}  // namespace

// Starts from an empty store: values set before this call are lost, and nothing from an earlier
// window carries over. The store keeps a pointer to g2d, so the page must outlive it or Entladen
// must come first.
void GestaltungsSpeicher::Laden(Diagramm2DSeite& g2d) {
    *this = GestaltungsSpeicher{};
    // Has to follow the reset above, which clears this pointer as well. The tick below is written
    // straight into the map, so SetzeHaken does not run and the chart is left as it is.
    g2d_ = &g2d;
    // As designed: the plot-area margins are the chart's own.
    haken_[{Kasten::chkAutoRand, 0}] = true;
}

// After this the window pointer is gone too, so later setters store their values without touching
// a chart.
void GestaltungsSpeicher::Entladen() { *this = GestaltungsSpeicher{}; }

// A colour that was not stored reads as 0.
uint32_t GestaltungsSpeicher::Farbe(Farbknopf c, int index) const { return Wert(farben_, std::pair{c, index}, 0u); }

std::string GestaltungsSpeicher::Text(Feld c, int index) const {
    return Wert(texte_, std::pair{c, index}, std::string());
}

// Stores the text of a field and passes it on to the chart. A field seen for the first time counts
// as empty, so setting an empty text there changes nothing.
void GestaltungsSpeicher::SetzeText(Feld c, int index, const std::string& text) {
    std::string& t = texte_[{c, index}];
    if (t == text) return;
    t = text;
    // Without a window the text is just remembered, until Laden or Entladen clears the store.
    if (!g2d_) return;
    chart2d::Modell& m = g2d_->Chart();
    switch (c) {
        // Series group 1 holds the curves and group 2 the points; the index picks the series
        // within its group. The same split applies to line width and symbol size below, and to the
        // two style lists in SetzeListe.
        case Feld::txtLegend: Versuche([&] { m.Reihe(1, index).Legendentext = text; }); break;
        case Feld::txtLegPoints: Versuche([&] { m.Reihe(2, index).Legendentext = text; }); break;
        // The up-downs write their value into these labels.
        case Feld::Label39: Versuche([&] { m.Reihe(1, index).Linie.Breite = UpDownWert(text.c_str()); }); break;
        case Feld::Label56: Versuche([&] { m.Reihe(2, index).Symbol.Groesse = UpDownWert(text.c_str()); }); break;
        case Feld::labRBreite: m.Chart().Rahmenbreite = UpDownWert(text.c_str()); break;
        case Feld::txtLabel: Versuche([&] { m.Beschriftung(index).Text = text; }); break;
        // The store ends up with the converted text, not the one passed in. If the conversion
        // changed something, a second call with the same raw text therefore passes the equality
        // check above and runs again.
        case Feld::schrift:
            // The text with its line breaks as CR goes back into the box.
            t = MitZeilenumbruch(text);
            schriftTipp_ = schrift_Change(*g2d_, t);
            break;
        // The six spacing fields share one handler. The new text is already in the store at this
        // point, so the handler can read it back through Text.
        case Feld::txtXGridValue:
        case Feld::txtYGridValue:
        case Feld::txtXTickValue:
        case Feld::txtYTickValue:
        case Feld::txtXZiffValue:
        case Feld::txtYZiffValue: Abstandsfeld_Change(m, *this, c); break;
        default: break;
    }
}

bool GestaltungsSpeicher::Haken(Kasten c, int index) const { return Wert(haken_, std::pair{c, index}, false); }

// Switches the legend and brings both menu items and the legend ticks into line: deleting is
// enabled while the legend shows, adding while it is hidden. The ticks are written directly into
// the map, since going through SetzeHaken would call this method again for the boxes that change.
// Ticking chkLegend1(3), for example, also ticks the other chkLegend1 boxes and chkLegend. It
// needs a loaded window; SetzeHaken checks that before calling.
void GestaltungsSpeicher::Legendenschalter(bool an) {
    g2d_->Chart().Legende().Sichtbar = an;
    g2d_->SetzeFreigabe("mnuDelLegend", an);
    g2d_->SetzeFreigabe("mnuAddLegend", !an);
    for (int i = 0; i < MaxKurven; ++i) haken_[{Kasten::chkLegend1, i}] = an;
    haken_[{Kasten::chkLegend, 0}] = an;
}

void GestaltungsSpeicher::SetzeHaken(Kasten c, int index, bool an) {
    // A box without an entry starts as false here, so unticking it for the first time is no change
    // and leaves the chart alone.
    bool& h = haken_[{c, index}];
    if (h == an) return;
    h = an;
    if (!g2d_) return;
    chart2d::Modell& m = g2d_->Chart();
    switch (c) {
        case Kasten::chkEinzelLabelSichtbar:
            Versuche([&] {
                // The menu item takes its state from the label itself, after the change. If the
                // label lookup throws, the menu item keeps its state.
                m.Beschriftung(index).Sichtbar = an;
                g2d_->SetzeFreigabe("mnuDelLabels", m.Beschriftung(index).Sichtbar);
            });
            break;
        case Kasten::chkLegend:
        case Kasten::chkLegend1: Legendenschalter(an); break;
        case Kasten::chkLegFrame: m.Legende().Rahmen = an ? chart2d::RahmenNormal : chart2d::OhneRahmen; break;
        case Kasten::chkDiaFrame: m.Zeichenflaeche().Gerahmt = an; break;
        case Kasten::chkTextFrame: {
            // The text the text page edits, else both.
            const int rahmen = an ? chart2d::RahmenNormal : chart2d::OhneRahmen;
            // TextAuswahl 1 frames just the header and 2 just the footer. With another value both
            // conditions hold and both texts get the frame.
            if (Auftrag2D.TextAuswahl != 2) m.Kopf().Rahmen = rahmen;
            if (Auftrag2D.TextAuswahl != 1) m.Fuss().Rahmen = rahmen;
            break;
        }
        case Kasten::chkLegTransparent:
            // Unticking brings back the background from Farben2D, so a change of that colour must
            // be recorded there or it is lost here.
            m.Legende().Hintergrund = an ? chart2d::kTransparent : Farben2D.FarbeLegendeHintergrund;
            break;
        case Kasten::chkAutoRand: {
            // The margin controls are enabled exactly while the margins are not automatic.
            SetzeFreigabe(Element::frRandBreite, 0, !an);
            // Unchecked, the margins stay automatic until a bar moves.
            if (an) {
                // Lives to the end of this block and so spans the changes to the four margins.
                const chart2d::Halt halt(m);
                for (int seite : {chart2d::RandLinks, chart2d::RandOben, chart2d::RandRechts, chart2d::RandUnten})
                    m.Zeichenflaeche().Raender[static_cast<size_t>(seite)].Automatisch = true;
            }
            break;
        }
        case Kasten::chkLabelNotVisible: chkLabelNotVisible_Click(*g2d_, *this, an); break;
        case Kasten::chkMarkerText: chkMarkerText_Click(m, an); break;
        // Labels count from 1 to MaxKurven here, while the chkLegend1 boxes in Legendenschalter
        // count from 0 to MaxKurven - 1.
        case Kasten::chkLabelFrame:
            for (int k = 1; k <= MaxKurven; ++k)
                m.Beschriftung(k).Rahmen = an ? chart2d::RahmenNormal : chart2d::OhneRahmen;
            break;
    }
}

// Gives -1 as long as no button of the group has been chosen.
int GestaltungsSpeicher::Gewaehlt(gst::Option c) const { return Wert(optionen_, c, -1); }

// Stores one index per option group, so a new choice replaces the old one, as with option buttons.
// Choosing the current button again has no effect on the chart.
void GestaltungsSpeicher::Waehle(gst::Option c, int index) {
    // Starts at -1 and not at the 0 that operator[] would give. Otherwise the first choice of
    // button 0 would look unchanged and would not reach the chart.
    int& o = optionen_.try_emplace(c, -1).first->second;
    if (o == index) return;
    o = index;
    if (!g2d_) return;
    chart2d::Modell& m = g2d_->Chart();
    switch (c) {
        case Option::opt1Gitter: opt1Gitter_Click(m, index); break;
        case Option::opt2Gitter: opt2Gitter_Click(m, index); break;
        case Option::optFrameType: {
            static const int art[] = {chart2d::OhneRahmen, chart2d::Rahmen3D, chart2d::RahmenNormal,
                                      chart2d::Doppelleiste};
            // An index outside 0 to 3 leaves the frame as it is. The width controls below follow
            // the frame the chart then has, not the index.
            if (index >= 0 && index < 4) m.Chart().Rahmen = art[index];
            // No frame, no width.
            const bool breite = m.Chart().Rahmen != chart2d::OhneRahmen;
            SetzeFreigabe(Element::UpDownRBreite, 0, breite);
            SetzeFreigabe(Element::labRBreite, 0, breite);
            break;
        }
        case Option::optLegOrient:
            m.Legende().Ausrichtung = index == 0 ? chart2d::LegendeWaagrecht : chart2d::LegendeSenkrecht;
            break;
        case Option::optOrientYAxZiff: m.Achse("Y").Zahlenrichtung = RichtungFuer(index); break;
        case Option::optOrientYAxText: m.Achse("Y").Titelrichtung = RichtungFuer(index); break;
        case Option::optStandardOrigin: optStandardOrigin_Click(m, *this, index); break;
        case Option::optXOrigin: m.Achse("X").Ursprung = LagecodeFuer(index); break;
        case Option::optYOrigin: m.Achse("Y").Ursprung = LagecodeFuer(index); break;
        case Option::optXZiffern: m.Achse("X").Zahlenposition = LagecodeFuer(index); break;
        case Option::optYZiffern: m.Achse("Y").Zahlenposition = LagecodeFuer(index); break;
        case Option::optScaling: optScaling_Click(index); break;
        case Option::optSM: optSM_Click(*this, index); break;
    }
}

// Stores the chosen entry of a list and applies it. An unset list starts at -1, so entry 0 counts
// as a change the first time.
void GestaltungsSpeicher::SetzeListe(gst::Liste c, int index, int eintrag) {
    int& l = listen_.try_emplace({c, index}, -1).first->second;
    if (l == eintrag) return;
    l = eintrag;
    if (!g2d_) return;
    chart2d::Modell& m = g2d_->Chart();
    Versuche([&] {
        if (c == gst::Liste::cmbKStil) {
            // Without a line the computed points show as dots, with one they hide.
            chart2d::Reihe& r = m.Reihe(1, index);
            // An entry outside the table throws before the assignment, so pattern and symbol both
            // stay as they were, although the entry is already stored. Entry 0 gives LinieKeine
            // and therefore filled circles; entry 3 gives the dashed line and no symbol.
            r.Linie.Muster = LinienmusterFuer(eintrag);
            r.Symbol.Form = r.Linie.Muster == chart2d::LinieKeine ? chart2d::KreisVoll : chart2d::SymbolKeins;
        }
        else if (c == gst::Liste::cmbPunktStil)
            m.Reihe(2, index).Symbol.Form = SymbolFuer(eintrag);
    });
    // The format is derived from the number of entries as well as the chosen one, so the list must
    // be filled before an entry is selected. Without a result the format in Auftrag2D stays as it
    // is.
    if (c == gst::Liste::cmbGraphFormat)
        if (const auto format = BildFormatAusListe(static_cast<int>(Eintraege(c, index).size()), eintrag))
            Auftrag2D.BildFormat = *format;
}

int GestaltungsSpeicher::Liste(gst::Liste c, int index) const { return Wert(listen_, std::pair{c, index}, -1); }

// Moves a bar and applies its value. Ranges are brought up to date first, then the value is
// checked, compared with the stored one and carried into the chart. Legend bars drop a value
// outside their range, the label bar moves it in.
void GestaltungsSpeicher::SetzeSchieber(gst::Schieber c, int index, int wert) {
    // Without a chart there is nothing to derive a range from, so the value is stored unchecked.
    if (!g2d_) {
        schieber_[{c, index}] = wert;
        return;
    }
    chart2d::Modell& m = g2d_->Chart();
    const chart2d::Diagrammflaeche& df = m.Diagrammflaeche();
    // The range of the bar.
    int bis = 32767;
    // The legend bars and the label bars take their range anew at every change.
    if (c == gst::Schieber::scrLegH) bis = df.Breite.value_or(m.Breite()) + 100;
    if (c == gst::Schieber::scrlegV) bis = LegendeObenMax(m);
    // Has to be written before SchieberBereich reads it below, so that the check uses the current
    // chart size. With a chart area 500 wide, scrLegH runs from 0 to 600, and a value of 620 is
    // ignored.
    if (c == gst::Schieber::scrLegH || c == gst::Schieber::scrlegV) bereiche_[{c, index}] = {0, bis, 5};
    if (c == gst::Schieber::scrShiftLab) {
        // At least 1, so that a series without points still gives the range 1 to 1; std::clamp
        // requires a lower bound not above the upper one. With 12 points, 20 becomes 12 and 0
        // becomes 1.
        int punkte = 1;
        Versuche([&] { punkte = std::max(1, m.Reihe(1, index).Punktzahl()); });
        bereiche_[{c, index}] = {1, punkte, 3};
        wert = std::clamp(wert, 1, punkte);
    }
    const Bereich b = SchieberBereich(c, index);
    // A value outside the range is neither stored nor applied, and a negative one is refused
    // whatever b.Min says.
    if (wert < std::max(0, b.Min) || wert > std::min(bis, b.Max)) return;
    // A bar without an entry counts as 0, so moving it to 0 is no change.
    int& s = schieber_.try_emplace({c, index}, 0).first->second;
    if (s == wert) return;
    s = wert;
    Versuche([&] {
        switch (c) {
            case gst::Schieber::scrShiftLab: m.Beschriftung(index).Punkt = wert; break;
            case gst::Schieber::scrLegH: m.Legende().Links = wert; break;
            case gst::Schieber::scrlegV: m.Legende().Oben = wert; break;
            case gst::Schieber::VScroll1:
            case gst::Schieber::HScroll1: break;  // the text page's own
            case gst::Schieber::scrHO:
            case gst::Schieber::scrHU:
            case gst::Schieber::scrHL:
            case gst::Schieber::scrHR: {
                // Margins typed by hand count only while they are not automatic.
                if (Haken(Kasten::chkAutoRand, 0)) break;
                // Reached only with chkAutoRand off. While it is ticked the bar's value has been
                // stored above, but the margin and the bar's range stay untouched.
                const int seite = c == gst::Schieber::scrHO   ? chart2d::RandOben
                                  : c == gst::Schieber::scrHU ? chart2d::RandUnten
                                  : c == gst::Schieber::scrHL ? chart2d::RandLinks
                                                         : chart2d::RandRechts;
                // The bar's own range from its first change on; a value outside moves in.
                const Schieberbereich r = RandSchieberBereich(seite);
                // Later calls are checked against this range. If it runs from 10 to 200 and the
                // range before it lets 5 through, the first 5 is moved to 10; a second 5 is then
                // refused by the check above.
                bereiche_[{c, index}] = {r.Min, r.Max, r.Schritt};
                // Writes through the reference into the store, so the bar shows the same value the
                // margin gets.
                s = std::clamp(wert, r.Min, r.Max);
                // Takes the clamped `s`, not `wert`, and ends the automatic margin on this side;
                // the other three sides keep their state.
                m.Zeichenflaeche().Raender[seite] = {s, false};
                break;
            }
        }
    });
}

// A bar whose range has not been set yet gets the default Bereich.
GestaltungsSpeicher::Bereich GestaltungsSpeicher::SchieberBereich(gst::Schieber c, int index) const {
    return Wert(bereiche_, std::pair{c, index}, Bereich{});
}

int GestaltungsSpeicher::Schieber(gst::Schieber c, int index) const { return Wert(schieber_, std::pair{c, index}, 0); }

void GestaltungsSpeicher::SchalteTab(Tabs c, int tab, bool an) {
    if (an)
        tabsAn_.insert({c, tab});
    else
        tabsAn_.erase({c, tab});
}

int GestaltungsSpeicher::GewaehlterTab(Tabs c) const { return Wert(tabGewaehlt_, c, 0); }

// Called by other procedures, it leaves the option buttons as they are.
void GestaltungsSpeicher::optScaling_Click(int index) {
    // The qualifier is needed: inside the class the plain name finds this method, which hides the
    // free function. The same holds for the two delete methods further down.
    if (g2d_) qirv::optScaling_Click(g2d_->Chart(), *this, index);
}

// Missing entries mean enabled, and visible in the next method, the reverse of Haken. A control
// needs an entry only to differ from that.
bool GestaltungsSpeicher::Freigegeben(Element c, int index) const { return Wert(frei_, std::pair{c, index}, true); }
bool GestaltungsSpeicher::Sichtbar(Element c) const { return Wert(sichtbarE_, c, true); }

// Shows the window with the given page. The coordinate input frame belongs to page 6 and is hidden
// with the others, so changing pages needs no separate hide call.
void GestaltungsSpeicher::FormGST_Show(int seite) {
    seite_ = seite;
    sichtbar_ = true;
    if (seite == 6)
        verborgen_.erase(Rahmen::fraCoordInput);
    else
        verborgen_.insert(Rahmen::fraCoordInput);
}

// Leaves the current page, setting it to 0. With `fenster` false the window itself keeps its
// visibility.
void GestaltungsSpeicher::FormGST_Hide(bool fenster) {
    seite_ = 0;
    verborgen_.insert(Rahmen::fraCoordInput);
    if (fenster) sichtbar_ = false;
}

// The set holds the hidden fields, so a field not in it is visible. Showing a visible field or
// hiding a hidden one again does no harm.
void GestaltungsSpeicher::ZeigeFeld(Feld c, int index, bool an) {
    if (an)
        feldVerborgen_.erase({c, index});
    else
        feldVerborgen_.insert({c, index});
}

std::string GestaltungsSpeicher::Beschriftung(Element c) const { return Wert(beschriftung_, c, std::string()); }
platform::TwipsRect GestaltungsSpeicher::Lage(Element c) const { return Wert(lage_, c, platform::TwipsRect{}); }

// Also resets the selection, directly and without touching the chart. After refilling, choosing
// the same entry as before thus counts as a change and is applied again.
void GestaltungsSpeicher::LeereListe(gst::Liste c, int index) {
    eintraege_[{c, index}].clear();
    listen_[{c, index}] = -1;
}

// The order of the calls matters: the position of a text is the entry number that SetzeListe
// receives.
void GestaltungsSpeicher::FuegeEintragHinzu(gst::Liste c, int index, const std::string& text) {
    eintraege_[{c, index}].push_back(text);
}

// Returns a copy, so changing the result does not alter the list.
std::vector<std::string> GestaltungsSpeicher::Eintraege(gst::Liste c, int index) const {
    return Wert(eintraege_, std::pair{c, index}, std::vector<std::string>());
}

// Without a loaded window there is nothing to output and the click has no effect.
void GestaltungsSpeicher::cmdPrint_Click() {
    if (g2d_) BildAusgeben(*g2d_, *this);
}

void GestaltungsSpeicher::LoescheKurvenpunkt(int reihe, int punkt) {
    if (g2d_) qirv::LoescheKurvenpunkt(*g2d_, reihe, punkt);
}

void GestaltungsSpeicher::LoescheMesspunkt(int reihe, int punkt) {
    if (g2d_) qirv::LoescheMesspunkt(*g2d_, reihe, punkt);
}

namespace {

// Declares `gestaltung`, used by the access functions below, and `gestaltungKeiner_`, which the
// reset assigns.
QIRV_DIENSTSTELLE(Gestaltungsdialog, GestaltungsSpeicher, gestaltung)
// The store holds the window it was loaded with: a fresh one for every test.
StateResetRegistrar speicherLeeren{[] { gestaltungKeiner_ = GestaltungsSpeicher{}; }};

}  // namespace

Gestaltungsdialog& Gestaltung2D() { return gestaltung.Aktiv(); }
void InstalliereGestaltung2D(Gestaltungsdialog* dialog) { gestaltung.Installiere(dialog); }
void SetzeProgrammGestaltung2D(Gestaltungsdialog* dialog) { gestaltung.SetzeProgramm(dialog); }
bool GestaltungVorhanden() { return gestaltung.Besetzt(); }

}  // namespace qirv
