#pragma once
// The design dialog frmQGraph2D_Gestaltung of the 2D diagram window (GST), as
// the window reaches it: its controls, named as the dialog names them, with the
// values the window reads and writes. Setting a check box, an option, a list
// entry, a scroll bar or a text from the program runs that control's handler
// as the user's action would (when the value changes), and the handler does the
// chart work; a colour button's back colour and a caption are only shown.
//
// The dialog's window is built later: until then a store stands in that keeps
// every control value and applies the chart effects of the handlers itself
// (GestaltungsSpeicher). The window loads the dialog with itself (Laden) and
// unloads it with itself. A test installs a recording fake over it.
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "platform/forms.h"

namespace qirv {

class Diagramm2DSeite;

namespace gst {

// Colour buttons: their back colour shows a colour.
enum class Farbknopf {
    cmdKurvenFarbe,   // (k) curve k
    cmdPunktFarbe,    // (j) point set j
    cmdRandCol_in,
    cmdRandCol_out,
    cmdColorPlotArea,
    cmdLegBColor,
    cmdLegFColor,
    cmdLabelFColor,
    cmdLabelBColor,
    cmdSchriftHFarbe,
    cmdDiaAxColor,   // axes
    cmdGitterFarbe,  // grid lines
};
// Text fields and captions.
enum class Feld {
    Label39,       // (k) line width of curve k
    Label56,       // (j) symbol size of point set j
    labRBreite,    // frame width
    txtLabel,      // (k) text of curve label k
    txtLegend,     // (k) legend text of curve k: copied into its series label
    txtLegPoints,  // (j) legend text of point set j: copied into its series label
    lblNumPoints,  // (j) number of points of point set j
    coord,         // (1..4) x min, x max, y min, y max of the coordinates page
    Tabcoord,      // (1..4) the same on the general page
    txtTop_in_cm,
    txtLeft_in_cm,
    txtHeight_in_cm,
    txtWidth_in_cm,
    txtXGridValue,  // spacings of "Skalierung": a change sets the axis's spacing
    txtYGridValue,
    txtXTickValue,
    txtYTickValue,
    txtXZiffValue,
    txtYZiffValue,
    txtXOrigin,  // the axis minima while the origins are automatic (display only)
    txtYOrigin,
    schrift,  // the text page's text
};
enum class Kasten {
    chkEinzelLabelSichtbar,  // (k) curve label k shown; the window's mnuDelLabels follows
    chkLegend,               // legend shown; mnuDelLegend / mnuAddLegend follow
    chkLegend1,              // (0..23) the legend switch on each curve tab
    chkLegFrame,
    chkDiaFrame,
    chkTextFrame,
    chkLegTransparent,
    chkAutoRand,
    chkLabelNotVisible,
    chkLabelFrame,
    chkMarkerText,  // marker texts on their lines
};
// Option groups: the index is the option chosen.
enum class Option {
    opt1Gitter,          // 0 no grid, 1 only y, 2 only x, 3 complete
    opt2Gitter,          // 0 dotted, 1 solid
    optFrameType,        // 0 none, 1 3D, 2 normal, 3 double bar
    optSM,               // print scaling: 3 height given, 4 width given
    optLegOrient,        // 0 horizontal, 1 vertical
    optOrientYAxZiff,    // 0 horizontal, 1 vertical
    optOrientYAxText,    // 0 horizontal above, 1 vertical
    optStandardOrigin,   // 0 at the axis minima, 1 manual
    optXZiffern,         // 0 at the minimum, 1 at the axis, 2 at the maximum
    optYZiffern,
    optScaling,          // 0 automatic, 1 manual spacing
    optXOrigin,          // where the y axis crosses: 0 x minimum, 1 x = 0, 2 x maximum
    optYOrigin,          // where the x axis crosses: 0 y minimum, 1 y = 0, 2 y maximum
};
enum class Liste {
    cmbKStil,      // (k) 0 "nur Einzelpunkte" ... 4 "Kurve strichpunkt."
    cmbPunktStil,  // (j) 0 "Kreis voll" ... 12 "Punkte verstecken"
    cmbGraphFormat,  // the picture formats the print page offers (filled by the caller)
};
enum class Schieber {
    scrShiftLab,  // (k) the point curve label k is attached to
    scrHO,        // plot-area margins top, bottom, left, right
    scrHU,
    scrHL,
    scrHR,
    scrLegH,  // legend left
    scrlegV,  // legend top
    VScroll1,  // text page: top and left of the header or footer
    HScroll1,
};
enum class Tabs { tabKurven, tabPunkte, tabDesign };
enum class Rahmen { fraCoordInput };
// Controls the window enables, shows, captions or places.
enum class Element {
    cmdXLog,  // general page: the log buttons and the six spacing fields
    cmdYLog,
    txtXGridValue,
    txtYGridValue,
    txtXTickValue,
    txtYTickValue,
    txtXZiffValue,
    txtYZiffValue,
    fraSchrift,  // text page
    Label60,
    cmdSchriftHFarbe,
    VScroll1,
    HScroll1,
    fraTextShift,
    fraYText,
    fraYZiff,
    optOrientYAxZiff,  // (0, 1)
    optOrientYAxText,  // (0, 1)
    chkTextFrame,
    fraPrintIt,  // print page
    frHinweis,
    Label45,
    frPrintScaling,
    frPrintPos,
    frGraphFormat,
    fraOrigin,  // general page, "Achs.-Ursprung": the origin options
    UpDownRBreite,  // "Rahmen": the frame width and its value label
    labRBreite,
    frRandBreite,  // "Ränder": the margin bars with their labels
    Label8,     // print page: the width and the height with their labels
    txtWidth_in_cm,
    Label9,
    txtHeight_in_cm,
};
// The close buttons ("Schließen") of the six pages.
enum class Schliessknopf {
    cmdTabsGST_Close,
    cmdKurvenGST_Close,
    cmdPunkteGST_Close,
    cmdSchriftGST_Close,
    cmdCoordGST_Close,
    cmdPrintGST_Close,
};

// Names as the dialog's controls carry them; an array control with its index:
// "cmbKStil(3)", "chkLegend".
std::string Name(Farbknopf c, int index);
std::string Name(Feld c, int index);
std::string Name(Kasten c, int index);
std::string Name(Option c, int index);
std::string Name(Liste c, int index);
std::string Name(Schieber c, int index);
std::string Name(Tabs c, int index);
std::string Name(Rahmen c);
std::string Name(Schliessknopf c);
std::string Name(Element c, int index);

// Line pattern of a cmbKStil entry, symbol shape of a cmbPunktStil entry.
int LinienmusterFuer(int eintrag);
int SymbolFuer(int eintrag);

}  // namespace gst

class Gestaltungsdialog {
public:
    virtual ~Gestaltungsdialog() = default;

    // Loaded hidden with the window `g2d` (G2D), unloaded with it.
    virtual void Laden(Diagramm2DSeite& g2d) = 0;
    virtual void Entladen() = 0;
    virtual bool Geladen() const = 0;

    virtual void SetzeFarbe(gst::Farbknopf c, int index, uint32_t farbe) = 0;
    virtual uint32_t Farbe(gst::Farbknopf c, int index) const = 0;
    virtual void SetzeText(gst::Feld c, int index, const std::string& text) = 0;
    virtual std::string Text(gst::Feld c, int index) const = 0;
    virtual void SetzeHaken(gst::Kasten c, int index, bool an) = 0;
    virtual bool Haken(gst::Kasten c, int index) const = 0;
    virtual void Waehle(gst::Option c, int index) = 0;
    // The option chosen in the group, -1 none.
    virtual int Gewaehlt(gst::Option c) const = 0;
    // Fills the list with its entries (none selected), then selecting an entry
    // runs its handler.
    virtual void FuelleListe(gst::Liste c, int index) = 0;
    virtual void SetzeListe(gst::Liste c, int index, int eintrag) = 0;
    virtual int Liste(gst::Liste c, int index) const = 0;
    // A value outside the bar's range is refused and changes nothing.
    virtual void SetzeSchieber(gst::Schieber c, int index, int wert) = 0;
    virtual int Schieber(gst::Schieber c, int index) const = 0;
    virtual void SchalteTab(gst::Tabs c, int tab, bool an) = 0;
    virtual bool TabAn(gst::Tabs c, int tab) const = 0;
    virtual void WaehleTab(gst::Tabs c, int tab) = 0;
    virtual int GewaehlterTab(gst::Tabs c) const = 0;
    virtual void Verberge(gst::Rahmen c) = 0;
    // The spacing of the axes "X" and "Y": 0 automatic, 1 the six fields.
    virtual void optScaling_Click(int index) = 0;

    // Pages: FormGST_Show shows the dialog with page 1 general, 2 curves,
    // 3 point sets, 4 texts, 5 picture output or 6 coordinates (a page shown
    // before is hidden); FormGST_Hide hides every page, with `fenster` the
    // dialog too. Pressing a page's close button is FormGST_Hide(true).
    virtual void FormGST_Show(int seite) = 0;
    virtual void FormGST_Hide(bool fenster) = 0;
    // The page shown, 0 none.
    virtual int Seite() const = 0;
    // A field shown or hidden; the input focus into a field (the cursor behind its text).
    virtual void ZeigeFeld(gst::Feld c, int index, bool an) = 0;
    virtual void Fokus(gst::Feld c, int index) = 0;
    // The page's close button becomes the dialog's cancel button (Esc presses it).
    virtual void SetzeAbbruch(gst::Schliessknopf c) = 0;

    // Enabled state, visibility, caption and place (twips) of a control.
    virtual void SetzeFreigabe(gst::Element c, int index, bool an) = 0;
    virtual bool Freigegeben(gst::Element c, int index) const = 0;
    virtual void SetzeSichtbar(gst::Element c, bool an) = 0;
    virtual bool Sichtbar(gst::Element c) const = 0;
    virtual void SetzeBeschriftung(gst::Element c, const std::string& text) = 0;
    virtual std::string Beschriftung(gst::Element c) const = 0;
    virtual void SetzeLage(gst::Element c, const platform::TwipsRect& lage) = 0;
    virtual platform::TwipsRect Lage(gst::Element c) const = 0;

    // Lists filled by the caller (cmbGraphFormat): emptied, one entry added.
    virtual void LeereListe(gst::Liste c, int index) = 0;
    virtual void FuegeEintragHinzu(gst::Liste c, int index, const std::string& text) = 0;
    virtual std::vector<std::string> Eintraege(gst::Liste c, int index) const = 0;

    // "Ausführen" of the print page: the picture output chosen in the
    // window's picture menu (Auftrag2D).
    virtual void cmdPrint_Click() = 0;

    // Point `punkt` of curve `reihe` (chart group 1) or of point set `reihe`
    // (chart group 2) deleted after asking; nothing for a negative point.
    virtual void LoescheKurvenpunkt(int reihe, int punkt) = 0;
    virtual void LoescheMesspunkt(int reihe, int punkt) = 0;
};

// The stand-in of the dialog: keeps the values and does the chart work of the
// handlers on the window's chart.
class GestaltungsSpeicher : public Gestaltungsdialog {
public:
    void Laden(Diagramm2DSeite& g2d) override;
    void Entladen() override;
    bool Geladen() const override { return g2d_ != nullptr; }

    void SetzeFarbe(gst::Farbknopf c, int index, uint32_t farbe) override { farben_[{c, index}] = farbe; }
    uint32_t Farbe(gst::Farbknopf c, int index) const override;
    void SetzeText(gst::Feld c, int index, const std::string& text) override;
    std::string Text(gst::Feld c, int index) const override;
    void SetzeHaken(gst::Kasten c, int index, bool an) override;
    bool Haken(gst::Kasten c, int index) const override;
    void Waehle(gst::Option c, int index) override;
    int Gewaehlt(gst::Option c) const override;
    void FuelleListe(gst::Liste c, int index) override { listen_[{c, index}] = -1; }
    void SetzeListe(gst::Liste c, int index, int eintrag) override;
    int Liste(gst::Liste c, int index) const override;
    void SetzeSchieber(gst::Schieber c, int index, int wert) override;
    int Schieber(gst::Schieber c, int index) const override;
    void SchalteTab(gst::Tabs c, int tab, bool an) override;
    bool TabAn(gst::Tabs c, int tab) const override { return tabsAn_.count({c, tab}) > 0; }
    void WaehleTab(gst::Tabs c, int tab) override { tabGewaehlt_[c] = tab; }
    int GewaehlterTab(gst::Tabs c) const override;
    void Verberge(gst::Rahmen c) override { verborgen_.insert(c); }
    void optScaling_Click(int index) override;
    void FormGST_Show(int seite) override;
    void FormGST_Hide(bool fenster) override;
    int Seite() const override { return seite_; }
    void ZeigeFeld(gst::Feld c, int index, bool an) override;
    void Fokus(gst::Feld c, int index) override { fokus_ = {c, index}; }
    void SetzeAbbruch(gst::Schliessknopf c) override { abbruch_ = c; }
    void SetzeFreigabe(gst::Element c, int index, bool an) override { frei_[{c, index}] = an; }
    bool Freigegeben(gst::Element c, int index) const override;
    void SetzeSichtbar(gst::Element c, bool an) override { sichtbarE_[c] = an; }
    bool Sichtbar(gst::Element c) const override;
    void SetzeBeschriftung(gst::Element c, const std::string& text) override { beschriftung_[c] = text; }
    std::string Beschriftung(gst::Element c) const override;
    void SetzeLage(gst::Element c, const platform::TwipsRect& lage) override { lage_[c] = lage; }
    platform::TwipsRect Lage(gst::Element c) const override;
    void LeereListe(gst::Liste c, int index) override;
    void FuegeEintragHinzu(gst::Liste c, int index, const std::string& text) override;
    std::vector<std::string> Eintraege(gst::Liste c, int index) const override;
    void cmdPrint_Click() override;
    void LoescheKurvenpunkt(int reihe, int punkt) override;
    void LoescheMesspunkt(int reihe, int punkt) override;

    bool Verborgen(gst::Rahmen c) const { return verborgen_.count(c) > 0; }
    // Minimum, maximum and small step of a bar; a margin bar takes its own
    // from its first change on.
    struct Bereich {
        int Min = 0, Max = 32767, Schritt = 1;
    };
    Bereich SchieberBereich(gst::Schieber c, int index) const;
    // The tooltip of the text page's box.
    const std::string& SchriftTipp() const { return schriftTipp_; }
    // Whether the dialog's window shows.
    bool Sichtbar() const { return sichtbar_; }
    bool FeldSichtbar(gst::Feld c, int index) const { return feldVerborgen_.count({c, index}) == 0; }
    std::optional<std::pair<gst::Feld, int>> FokusFeld() const { return fokus_; }
    std::optional<gst::Schliessknopf> Abbruch() const { return abbruch_; }

protected:
    // The window the store was loaded with, nullptr before.
    Diagramm2DSeite* Fenster() const { return g2d_; }

private:
    void Legendenschalter(bool an);

    Diagramm2DSeite* g2d_ = nullptr;
    std::map<std::pair<gst::Farbknopf, int>, uint32_t> farben_;
    std::map<std::pair<gst::Feld, int>, std::string> texte_;
    std::map<std::pair<gst::Kasten, int>, bool> haken_;
    std::map<gst::Option, int> optionen_;
    std::map<std::pair<gst::Liste, int>, int> listen_;
    std::map<std::pair<gst::Schieber, int>, int> schieber_;
    std::map<std::pair<gst::Schieber, int>, Bereich> bereiche_;
    std::string schriftTipp_;
    std::set<std::pair<gst::Tabs, int>> tabsAn_;
    std::map<gst::Tabs, int> tabGewaehlt_;
    std::set<gst::Rahmen> verborgen_;
    int seite_ = 0;
    bool sichtbar_ = false;
    std::set<std::pair<gst::Feld, int>> feldVerborgen_;
    std::optional<std::pair<gst::Feld, int>> fokus_;
    std::optional<gst::Schliessknopf> abbruch_;
    std::map<std::pair<gst::Element, int>, bool> frei_;
    std::map<gst::Element, bool> sichtbarE_;
    std::map<gst::Element, std::string> beschriftung_;
    std::map<gst::Element, platform::TwipsRect> lage_;
    std::map<std::pair<gst::Liste, int>, std::vector<std::string>> eintraege_;
};

// The dialog in use (session/dienststelle.h): a test's installed fake, else the
// program's (once the dialog's window plugs itself in), else the store.
Gestaltungsdialog& Gestaltung2D();
void InstalliereGestaltung2D(Gestaltungsdialog* dialog);
void SetzeProgrammGestaltung2D(Gestaltungsdialog* dialog);
// Whether a dialog with a window (the program's or a test's) answers, not the store.
bool GestaltungVorhanden();

}  // namespace qirv
