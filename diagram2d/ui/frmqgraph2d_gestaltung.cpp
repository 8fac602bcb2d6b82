/*
 * Builds the dialog whose pages style the 2D chart, and keeps its controls in step with the values
 * held by GestaltungsSpeicher. The constructor creates the controls, registers them by name in
 * steuer_ and only then connects them, because connecting finds them by name. A user's change goes
 * through an override such as SetzeText, which writes to the store first and then shows what the
 * store holds, with the control's signals blocked where it would otherwise report back. Buttons
 * mostly call free handler functions with the 2D window from Fenster(), and do nothing while that
 * is null. Calls from the rest of the program arrive through GestaltungsZugang, which passes them
 * to the current default instance.
 */
#include "diagram2d/ui/frmqgraph2d_gestaltung.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <algorithm>
#include <functional>

#include "calcsetup/ui/steuerelemente.h"
#include "curves/kurvenfenster.h"
#include "diagram2d/achsengestaltung2d.h"
#include "diagram2d/designmenue2d.h"
#include "diagram2d/etikettgestaltung2d.h"
#include "diagram2d/legendengestaltung2d.h"
#include "diagram2d/textgestaltung2d.h"
#include "diagram2d/farbgestaltung2d.h"
#include "diagram2d/gestaltungsseiten2d.h"
#include "diagram2d/graph2d.h"
#include "diagram2d/koordinaten2d.h"
#include "diagram2d/kurvenexport2d.h"
#include "diagram2d/punktloeschen2d.h"
#include "diagram2d/ui/reiterfeld.h"
#include "platform/forms.h"
#include "platform/mainwindow.h"
#include "platform/services.h"

namespace qirv {
namespace {

using namespace gst;

// Captions here contain umlauts, so literals are read as UTF-8. The overload below does the same
// for std::string, which Qt also takes as UTF-8.
QString U(const char* s) { return QString::fromUtf8(s); }
QString U(const std::string& s) { return QString::fromStdString(s); }

// Layout measures in twips, 1440 to the inch: the left and top margin of a page, the distance
// between two rows of options, and the height of a push button. Option i of a group starting at
// 180 therefore sits at 180 + i * 300, so the fourth one is at 1080.
constexpr int GestaltungsRand = 120;
constexpr int Zeile = 300;
constexpr int KnopfHoehe = 360;

// Qt makes push buttons in a dialog auto-default, so Enter could press whichever one is near the
// focus. Switching that off leaves Enter to the buttons named with SetDefaultButton in Form_Load.
QPushButton* NeuerKnopf(QWidget* eltern, const char* text) {
    auto* b = new QPushButton(U(text), eltern);
    b->setAutoDefault(false);
    return b;
}

void Lege(QWidget* w, int l, int t, int b, int h) { ui::Move(w, l, t, b, h); }

// A button, option or check box as wide as its caption needs at least.
void LegeKnopf(QAbstractButton* k, int l, int t, int b, int h = 285) {
    ui::Move(k, l, t, b, h);
    // The widening has to follow the move, because the move sets the width to b and would undo it.
    // A caption wider than b therefore reaches further right than the layout numbers say.
    ui::MindestensTextBreite(k);
}

// The label is not entered in steuer_, so nothing can change it by name later. A label that the
// store or a handler must reach is created through Merke instead. The pointer is returned for
// callers that add a tip or word wrap.
QLabel* Etikett(QWidget* eltern, const char* text, int l, int t, int b, int h = 285) {
    auto* e = new QLabel(U(text), eltern);
    Lege(e, l, t, b, h);
    return e;
}

// Children of the group are placed relative to its own corner, not to the page. The group is
// registered only where the caller wraps it in Merke.
QGroupBox* Gruppe(QWidget* eltern, const char* titel, int l, int t, int b, int h) {
    auto* g = new QGroupBox(U(titel), eltern);
    Lege(g, l, t, b, h);
    return g;
}

// Enter and Ctrl+Enter in the text page's box: a line break, whatever the
// modifiers, and never the dialog's default button.
class Zeilenumbruch : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        // False hands the event on to the text box, so every other event and key works as usual.
        if (e->type() != QEvent::KeyPress) return false;
        const int taste = static_cast<QKeyEvent*>(e)->key();
        // Key_Return is the key of the main block and Key_Enter the one of the number pad; both
        // have to be caught.
        if (taste != Qt::Key_Return && taste != Qt::Key_Enter) return false;
        // The cast is unchecked, so this filter may be installed on a QPlainTextEdit only.
        // Inserting raises textChanged, and through it the new line reaches the store like typed
        // text.
        static_cast<QPlainTextEdit*>(o)->insertPlainText(QStringLiteral("\n"));
        return true;
    }
};

// A page with a caption is a framed group; the general page has none.
QWidget* NeuerSeitenrahmen(QWidget* eltern, const char* name, const char* titel, int b, int h) {
    QWidget* f = titel[0] ? static_cast<QWidget*>(new QGroupBox(U(titel), eltern)) : new QWidget(eltern);
    f->setObjectName(name);
    Lege(f, 0, 0, b, h);
    return f;
}

// The window as the store reaches it: the default instance of the moment,
// loaded on first use like any control of an unloaded window.
class GestaltungsZugang : public Gestaltungsdialog {
    // The instance is asked for on each call and no reference is kept, because Entladen below
    // unloads the default instance and a later call may meet a different one.
    static frmQGraph2D_Gestaltung& D() { return frmQGraph2D_Gestaltung::Instance(); }

public:
    void Laden(Diagramm2DSeite& g2d) override { D().Laden(g2d); }
    void Entladen() override {
        // Without this test D() would load the window only to unload it again. The store is
        // emptied before UnloadDefault, since a D() call after it would bring up a new instance.
        if (!frmQGraph2D_Gestaltung::Loaded()) return;
        D().Entladen();
        frmQGraph2D_Gestaltung::UnloadDefault();
    }
    // The order of the two tests matters: D() loads the window, so it may be reached only when
    // Loaded() is already true. A mere question about the state thus never creates the window.
    bool Geladen() const override { return frmQGraph2D_Gestaltung::Loaded() && D().GestaltungsSpeicher::Geladen(); }
    void SetzeFarbe(Farbknopf c, int i, uint32_t f) override { D().SetzeFarbe(c, i, f); }
    uint32_t Farbe(Farbknopf c, int i) const override { return D().Farbe(c, i); }
    void SetzeText(Feld c, int i, const std::string& t) override { D().SetzeText(c, i, t); }
    std::string Text(Feld c, int i) const override { return D().Text(c, i); }
    void SetzeHaken(Kasten c, int i, bool an) override { D().SetzeHaken(c, i, an); }
    bool Haken(Kasten c, int i) const override { return D().Haken(c, i); }
    void Waehle(Option c, int i) override { D().Waehle(c, i); }
    int Gewaehlt(Option c) const override { return D().Gewaehlt(c); }
    void FuelleListe(gst::Liste c, int i) override { D().FuelleListe(c, i); }
    void SetzeListe(gst::Liste c, int i, int e) override { D().SetzeListe(c, i, e); }
    int Liste(gst::Liste c, int i) const override { return D().Liste(c, i); }
    void SetzeSchieber(gst::Schieber c, int i, int w) override { D().SetzeSchieber(c, i, w); }
    int Schieber(gst::Schieber c, int i) const override { return D().Schieber(c, i); }
    void SchalteTab(Tabs c, int t, bool an) override { D().SchalteTab(c, t, an); }
    bool TabAn(Tabs c, int t) const override { return D().TabAn(c, t); }
    void WaehleTab(Tabs c, int t) override { D().WaehleTab(c, t); }
    int GewaehlterTab(Tabs c) const override { return D().GewaehlterTab(c); }
    void Verberge(Rahmen c) override { D().Verberge(c); }
    void optScaling_Click(int i) override { D().optScaling_Click(i); }
    void FormGST_Show(int s) override { D().FormGST_Show(s); }
    void FormGST_Hide(bool f) override { D().FormGST_Hide(f); }
    void ZeigeFeld(Feld c, int i, bool an) override { D().ZeigeFeld(c, i, an); }
    void Fokus(Feld c, int i) override { D().Fokus(c, i); }
    void SetzeAbbruch(Schliessknopf c) override { D().SetzeAbbruch(c); }
    void SetzeFreigabe(Element c, int i, bool an) override { D().SetzeFreigabe(c, i, an); }
    bool Freigegeben(Element c, int i) const override { return D().Freigegeben(c, i); }
    void SetzeSichtbar(Element c, bool an) override { D().SetzeSichtbar(c, an); }
    // Asks the store's record and not the widget. Qt's own isVisible is false for any control on a
    // hidden page, whatever was set for the control itself.
    bool Sichtbar(Element c) const override { return D().GestaltungsSpeicher::Sichtbar(c); }
    int Seite() const override { return D().Seite(); }
    void SetzeBeschriftung(Element c, const std::string& t) override { D().SetzeBeschriftung(c, t); }
    std::string Beschriftung(Element c) const override { return D().Beschriftung(c); }
    void SetzeLage(Element c, const platform::TwipsRect& l) override { D().SetzeLage(c, l); }
    platform::TwipsRect Lage(Element c) const override { return D().Lage(c); }
    void LeereListe(gst::Liste c, int i) override { D().LeereListe(c, i); }
    void FuegeEintragHinzu(gst::Liste c, int i, const std::string& t) override { D().FuegeEintragHinzu(c, i, t); }
    std::vector<std::string> Eintraege(gst::Liste c, int i) const override { return D().Eintraege(c, i); }
    void cmdPrint_Click() override { D().cmdPrint_Click(); }
    void LoescheKurvenpunkt(int r, int p) override { D().LoescheKurvenpunkt(r, p); }
    void LoescheMesspunkt(int r, int p) override { D().LoescheMesspunkt(r, p); }
};

}  // namespace

void frmQGraph2D_Gestaltung::Anschliessen() {
    // Static, because the pointer handed over must stay valid after this function returns.
    // Creating the object does not load the window; the first forwarded call does that. A second
    // call hands over the same object.
    static GestaltungsZugang zugang;
    SetzeProgrammGestaltung2D(&zugang);
}

// Registers a control under the name by which Steuerelement finds it and returns it with its own
// type, so that creating, registering and placing fit in one expression. Names must be unique: a
// second control with the same name replaces the first in steuer_, and the first is then out of
// reach for the store.
template <class W>
W* frmQGraph2D_Gestaltung::Merke(W* w, const std::string& name) {
    w->setObjectName(U(name));
    steuer_[name] = w;
    return w;
}

// Gives nullptr for an unknown name. The mirroring methods test for that and skip the control,
// whereas the connecting methods cast the result unchecked and so need the name to be registered.
QWidget* frmQGraph2D_Gestaltung::Steuerelement(const std::string& name) const {
    const auto it = steuer_.find(name);
    return it == steuer_.end() ? nullptr : it->second;
}

// The order of the steps is fixed. The page frames come first as parents, then the close buttons,
// which the page builders place, then the builders themselves, and Verbinde last because it looks
// up the controls they registered.
frmQGraph2D_Gestaltung::frmQGraph2D_Gestaltung() {
    SetCaption(U(" 2D-Diagramm-Gestaltung "));
    // The pages as designed (twips); the dialog takes a page's size plus its border.
    entwurf_ = {platform::TwipsRect{}, {0, 0, 9300, 5400}, {0, 0, 7400, 4650}, {0, 0, 6300, 3700},
                {0, 0, 7400, 4300},   {0, 0, 6900, 4300}, {0, 0, 3800, 3000}};
    // The index is the page number, counted from 1, and entry 0 is only a filler. The same number
    // selects the entry in entwurf_, seiten_ and GestaltungsseiteNr, so a new page must take the
    // same place in each of them.
    const char* namen[] = {"", "fraTabs", "fraKurven", "fraPunkte", "fraSchrift", "fraPrintIt", "fraCoordInput"};
    for (int s = 1; s <= GestaltungsSeitenZahl; ++s) {
        const Gestaltungsseite& g = GestaltungsseiteNr(s);
        seiten_[static_cast<size_t>(s)] = NeuerSeitenrahmen(this, namen[s], g.Titel, entwurf_[static_cast<size_t>(s)].Width,
                                                       entwurf_[static_cast<size_t>(s)].Height);
        steuer_[namen[s]] = seiten_[static_cast<size_t>(s)];
    }
    // The named members point to the same widgets as seiten_. The builders use the names, while
    // showing and hiding goes by page number.
    fraTabs = seiten_[1];
    fraKurven = seiten_[2];
    fraPunkte = seiten_[3];
    fraSchrift = seiten_[4];
    fraPrintIt = seiten_[5];
    fraCoordInput = seiten_[6];
    const struct {
        Schliessknopf knopf;
        QWidget* rahmen;
    } schliessen[] = {{Schliessknopf::cmdTabsGST_Close, fraTabs},       {Schliessknopf::cmdKurvenGST_Close, fraKurven},
                      {Schliessknopf::cmdPunkteGST_Close, fraPunkte},   {Schliessknopf::cmdSchriftGST_Close, fraSchrift},
                      {Schliessknopf::cmdCoordGST_Close, fraCoordInput}, {Schliessknopf::cmdPrintGST_Close, fraPrintIt}};
    // The enum value is the index into Schliessen. The builders rely on the order general page 0,
    // curves 1, points 2, text 3, coordinates 4 and print 5, and SetzeAbbruch uses the same index,
    // so reordering the enum would put the buttons in the wrong places.
    for (const auto& [knopf, rahmen] : schliessen)
        Schliessen[static_cast<size_t>(knopf)] = Merke(NeuerKnopf(rahmen, "Schließen"), gst::Name(knopf));
    BaueAllgemein();
    BaueKurven();
    BauePunkte();
    BaueSchrift();
    BauePrint();
    BaueKoordinaten();
    BaueLoeschenUndExport();
    Verbinde();
    // It takes the size of the page it shows; the page does not follow a resize.
    Groessenfest();
}

// ---- pages --------------------------------------------------------------------

void frmQGraph2D_Gestaltung::BaueAllgemein() {
    tabDesign = Merke(new Reiterfeld(fraTabs, 7), "tabDesign");
    Lege(tabDesign, 60, 60, 9120, 4560);
    // 9250 - 1300 - 60 gives a left edge of 7890, so the button ends at 9190, inside the page
    // width of 9300. The other pages work out the place of their close button in the same way.
    LegeKnopf(Schliessen[0], 9250 - 1300 - 60, 4700, 1300, KnopfHoehe);
    QWidget* tab[DesignTabZahl];
    // Pages are added in ascending order, so the position in tab[] is the tab number that
    // SchalteTab and WaehleTab use. The code below fills tab[0] to tab[12], so DesignTabZahl must
    // be at least 13.
    for (int t = 0; t < DesignTabZahl; ++t) tab[t] = tabDesign->NeueSeite(U(DesignTabTitel(t)));
    // Each option is registered under the name made from its group and index. Waehle looks up
    // exactly this name to check the button, and Verbinde to connect it.
    const auto wahl = [this](QWidget* eltern, Option o, int i, const char* text, int l, int t) {
        auto* r = Merke(new QRadioButton(U(text), eltern), gst::Name(o, i));
        LegeKnopf(r, l, t, 1800);
        return r;
    };
    // Takes the name as plain text. It has to match what gst::Name gives for the check box,
    // because both the connecting code and SpiegleHaken look it up that way.
    const auto kasten = [this](QWidget* eltern, const std::string& name, const char* text, int l, int t) {
        auto* k = Merke(new QCheckBox(U(text), eltern), name);
        LegeKnopf(k, l, t, 1800);
        return k;
    };
    // A colour button has no caption, as its face shows the colour that Male paints. The text
    // stands beside it, 540 to the right: 450 for the button and a gap of 90. A button at 3200
    // thus has its label at 3740.
    const auto farbe = [this](QWidget* eltern, const std::string& name, const char* text, int l, int t) {
        auto* b = Merke(NeuerKnopf(eltern, ""), name);
        Lege(b, l, t, 450, 330);
        Etikett(eltern, text, l + 540, t + 20, 3200);
        return b;
    };

    // "Gitter"
    QGroupBox* g = Gruppe(tab[0], "", GestaltungsRand, GestaltungsRand, 2700, 1440);
    const char* gitter[] = {"ohne Gitter", "nur y-Gitter", "nur x-Gitter", "Gitter komplett"};
    QRadioButton* o1[4];
    for (int i = 0; i < 4; ++i) o1[i] = wahl(g, Option::opt1Gitter, i, gitter[i], 150, 180 + i * Zeile);
    ui::Optionsgruppe({o1[0], o1[1], o1[2], o1[3]});
    g = Gruppe(tab[0], "", GestaltungsRand, 1680, 2700, 840);
    QRadioButton* o2[2];
    o2[0] = wahl(g, Option::opt2Gitter, 0, "punktiert", 150, 180);
    o2[1] = wahl(g, Option::opt2Gitter, 1, "volle Linie", 150, 180 + Zeile);
    ui::Optionsgruppe({o2[0], o2[1]});
    farbe(tab[0], "cmdGitterFarbe", "Gitterfarbe", 3200, GestaltungsRand + 60);

    // "Rahmen"
    kasten(tab[1], "chkDiaFrame", "Diagramm gerahmt", GestaltungsRand, GestaltungsRand);
    g = Gruppe(tab[1], "Außenrahmen", GestaltungsRand, 600, 4200, 1560);
    const char* rahmen[] = {"ohne", "3D", "normal", "Doppelleiste"};
    QRadioButton* art[4];
    for (int i = 0; i < 4; ++i) art[i] = wahl(g, Option::optFrameType, i, rahmen[i], 150, 300 + i * Zeile);
    ui::Optionsgruppe({art[0], art[1], art[2], art[3]});
    Etikett(g, "Rahmenbreite", 2000, 300, 1500);
    auto* breite = Merke(new QLabel(U("1"), g), "labRBreite");
    Lege(breite, 2000, 650, 400, 300);
    auto* updown = Merke(new QSpinBox(g), "UpDownRBreite");
    // Range and value are set before Verbinde runs, so they reach no handler. The label beside the
    // box starts with the same 1, and afterwards both are kept equal by SetzeText.
    updown->setRange(1, 10);
    updown->setValue(1);
    Lege(updown, 2450, 620, 800, 330);

    // "Design-Muster"
    farbe(tab[2], "cmdColorPlotArea", "Zeichenfläche", GestaltungsRand, GestaltungsRand);
    farbe(tab[2], "cmdRandCol_out", "Außenrand", GestaltungsRand, GestaltungsRand + 450);
    farbe(tab[2], "cmdRandCol_in", "Innenrand", GestaltungsRand, GestaltungsRand + 900);
    g = Gruppe(tab[2], "fertige Muster", 2700, GestaltungsRand, 5400, 2400);
    farbe(g, "cmdFullBlack", "Gesamtblatt schwarz", 150, 300);
    farbe(g, "cmdFullWhite", "Gesamtblatt weiß", 150, 750);
    farbe(g, "cmdRandColGrau", "Gesamtrand grau", 150, 1200);
    // The long caption is replaced by "PA" in Form_Load. The button is placed with Lege and not
    // LegeKnopf, so it keeps the width of the colour buttons above it instead of growing with the
    // text.
    auto* pa = Merke(NeuerKnopf(g, "PA hellgrau  Standard-Einstellung"), "cmdPlotAreaColGrey");
    Lege(pa, 150, 1650, 450, 330);
    Etikett(g, "hellgrau  Standard-Einstellung", 690, 1670, 3000);
    Etikett(g, "(PA = Zeichenfläche)", 150, 2040, 3000);

    // "Ränder"
    kasten(tab[3], "chkAutoRand", "Ränder automatisch", GestaltungsRand, GestaltungsRand);
    g = Merke(Gruppe(tab[3], "Breite ändern", GestaltungsRand, 600, 5200, 1800), "frRandBreite");
    const struct {
        gst::Schieber s;
        const char* text;
        int bis;
    } raender[] = {{Schieber::scrHL, "Randbreite links", 200}, {Schieber::scrHR, "Randbreite rechts", 200},
                   {Schieber::scrHO, "Randbteite oben", 100},  {Schieber::scrHU, "Randbreite unten", 120}};
    for (int i = 0; i < 4; ++i) {
        Etikett(g, raender[i].text, 150, 480 + i * 330, 1900);
        auto* s = Merke(new QScrollBar(Qt::Horizontal, g), gst::Name(raender[i].s, 0));
        // These are only the starting limits. SetzeSchieber replaces them with the store's range
        // for the bar as soon as SchieberBereich supplies one.
        s->setRange(0, raender[i].bis);
        Lege(s, 2100, 480 + i * 330, 2900, 255);
    }
    // lb(4): the minus and plus ends of the bars.
    Etikett(g, "-", 2150, 220, 300);
    Etikett(g, "+", 4850, 220, 300);
    // Disabling a group in Qt disables everything in it, so the four bars take no input until the
    // group itself is enabled again. It is registered as frRandBreite, which lets it be found by
    // name.
    g->setEnabled(false);

    // "Legende"
    kasten(tab[4], "chkLegend", "Sichtbar", GestaltungsRand, GestaltungsRand)
        ->setToolTip(U(" Legende nur sichtbar, wenn für mindestens eine Kurve Legendentext existiert "));
    kasten(tab[4], "chkLegFrame", "mit Rahmen", GestaltungsRand, GestaltungsRand + Zeile);
    g = Gruppe(tab[4], "Orientierung", GestaltungsRand, 780, 2200, 900);
    // No call to Optionsgruppe is made for these two. Qt by itself lets only one radio button with
    // the same parent be checked, so they must stay alone in their group box.
    wahl(g, Option::optLegOrient, 0, "horizontal", 150, 270);
    wahl(g, Option::optLegOrient, 1, "vertikal", 150, 270 + Zeile);
    g = Gruppe(tab[4], "Position", 2500, GestaltungsRand, 2700, 1000);
    for (int i = 0; i < 2; ++i) {
        auto* s = Merke(new QScrollBar(Qt::Horizontal, g), gst::Name(i == 0 ? Schieber::scrLegH : Schieber::scrlegV, 0));
        s->setRange(0, 32767);
        Lege(s, 150, 300 + i * 330, 2400, 255);
    }
    g = Gruppe(tab[4], "Farbe", 5400, GestaltungsRand, 2900, 1560);
    kasten(g, "chkLegTransparent", "transparent", 150, 300);
    farbe(g, "cmdLegBColor", "Hintergrund", 150, 660);
    farbe(g, "cmdLegFColor", "Schrift", 150, 1080);
    LegeKnopf(Merke(NeuerKnopf(tab[4], "Schriftart"), "cmdLegFont"), GestaltungsRand, 1860, 1500, KnopfHoehe);
    LegeKnopf(Merke(NeuerKnopf(tab[4], "Löschen einer Legendenzeile"), "cmdLegendInfo"), 2500, 1860, 2700,
              KnopfHoehe);
    g = Gruppe(tab[4], " Legendentext ändern ", GestaltungsRand, 2460, 5100, 700);
    const QString nurMitText = U(" Legende nur sichtbar, wenn für mindestens eine Kurve Legendentext existiert ");
    Etikett(g, "=> Gestalten Kurve", 150, 300, 2300)->setToolTip(nurMitText);
    Etikett(g, "=> Gestalten Punkte", 2600, 300, 2300)->setToolTip(nurMitText);

    // "Achs.-Koordinaten"
    const char* grenzen[] = {"x(min)", "x(max)", "y(min)", "y(max)"};
    // The boxes count from 1 as their names do, and slot 0 of Tabcoord stays unused.
    // Koordinatengruppe and Verbinde run over the same 1 to 4.
    for (int i = 1; i <= 4; ++i) {
        Etikett(tab[5], grenzen[i - 1], GestaltungsRand, GestaltungsRand + (i - 1) * 420 + 30, 800);
        Tabcoord[static_cast<size_t>(i)] = Merke(new QLineEdit(tab[5]), gst::Name(Feld::Tabcoord, i));
        Lege(Tabcoord[static_cast<size_t>(i)], 1000, GestaltungsRand + (i - 1) * 420, 1800, 330);
    }
    cmdTabCoord_OK = Merke(NeuerKnopf(tab[5], "anwenden"), "cmdTabCoord_OK");
    // The button stands beside the fourth box. The box starts at 120 + 3 * 420 = 1380 and is 330
    // high, the button is 360 high, so starting 15 higher, at 1365, centres it on the box.
    LegeKnopf(cmdTabCoord_OK, 3100, GestaltungsRand + 3 * 420 - 15, 1200, KnopfHoehe);

    // "Skalierung"
    g = Gruppe(tab[6], "", GestaltungsRand, GestaltungsRand, 1900, 840);
    QRadioButton* sk[2] = {wahl(g, Option::optScaling, 0, "automat.", 150, 180),
                           wahl(g, Option::optScaling, 1, "manuell", 150, 180 + Zeile)};
    ui::Optionsgruppe({sk[0], sk[1]});
    Etikett(tab[6], "X-Achse", 4300, GestaltungsRand, 1500);
    Etikett(tab[6], "Y-Achse", 6000, GestaltungsRand, 1500);
    const char* zeilen[] = {"Gitter-Abstand", "Tick-Abstand", "Ziffern-Abstand"};
    // Rows are grid, tick and number spacing; column 0 is x and column 1 is y. The loop places
    // column a at 4300 + a * 1700, that is 4300 and 6000, directly below the two axis headings,
    // and the rows at 540, 960 and 1380.
    const Feld felder[3][2] = {{Feld::txtXGridValue, Feld::txtYGridValue},
                               {Feld::txtXTickValue, Feld::txtYTickValue},
                               {Feld::txtXZiffValue, Feld::txtYZiffValue}};
    for (int z = 0; z < 3; ++z) {
        Etikett(tab[6], zeilen[z], 2400, GestaltungsRand + 420 + z * 420 + 30, 1800);
        for (int a = 0; a < 2; ++a) {
            auto* f = Merke(new QLineEdit(tab[6]), gst::Name(felder[z][a], 0));
            Lege(f, 4300 + a * 1700, GestaltungsRand + 420 + z * 420, 1500, 330);
        }
    }

    // "Achs.-Ursprung"
    g = Gruppe(tab[7], "", GestaltungsRand, GestaltungsRand, 3400, 840);
    QRadioButton* so[2] = {wahl(g, Option::optStandardOrigin, 0, "autom. in den Achsen-Minima", 150, 180),
                           wahl(g, Option::optStandardOrigin, 1, "manuell", 150, 180 + Zeile)};
    ui::Optionsgruppe({so[0], so[1]});
    fraOrigin = Merke(Gruppe(tab[7], "", GestaltungsRand, 1080, 8100, 1700), "fraOrigin");
    // The pairing is crosswise on purpose. Where the x axis lies is a value of y, so the group
    // titled X-Achse holds the Y origin options, and the group titled Y-Achse the X origin ones.
    const struct {
        Option o;
        Feld f;
        const char* titel;
        const char* texte[4];
    } ursprung[] = {{Option::optYOrigin, Feld::txtYOrigin, "X-Achse", {"im Y-Minimum", "bei Y = 0", "im Y-Maximum", "bei Y ="}},
                    {Option::optXOrigin, Feld::txtXOrigin, "Y-Achse", {"im X-Minimum", "bei X = 0", "im X-Maximum", "bei X ="}}};
    for (int u = 0; u < 2; ++u) {
        QGroupBox* h = Gruppe(fraOrigin, ursprung[u].titel, 120 + u * 4000, 120, 3800, 1480);
        QRadioButton* r[4];
        for (int i = 0; i < 4; ++i) r[i] = wahl(h, ursprung[u].o, i, ursprung[u].texte[i], 150, 300 + i * Zeile);
        ui::Optionsgruppe({r[0], r[1], r[2], r[3]});
        // An origin at a typed value is not offered.
        r[3]->setEnabled(false);
        // The box stands beside the fourth option, at 300 + 3 * 300 - 30 = 1170 against 1200 for
        // the option. It is disabled together with it, and Verbinde connects only options 0 to 2
        // of these groups.
        auto* f = Merke(new QLineEdit(h), gst::Name(ursprung[u].f, 0));
        Lege(f, 2000, 300 + 3 * Zeile - 30, 1600, 330);
        f->setEnabled(false);
    }
    Etikett(tab[7], "ACHTUNG: Zoom stellt zurück in Standardeinstellung", GestaltungsRand, 2900, 7000);

    // "Achs.-Ziffern"
    g = Gruppe(tab[8], "Position der Achsenbezifferung", GestaltungsRand, GestaltungsRand, 5200, 1600);
    const char* ziffern[] = {"im Minimum", "an Achse", "im Maximum"};
    for (int a = 0; a < 2; ++a) {
        QGroupBox* h = Gruppe(g, a == 0 ? "X-Achse" : "Y-Achse", 150 + a * 2500, 300, 2300, 1180);
        const Option o = a == 0 ? Option::optXZiffern : Option::optYZiffern;
        QRadioButton* r[3];
        for (int i = 0; i < 3; ++i) r[i] = wahl(h, o, i, ziffern[i], 150, 280 + i * Zeile);
        ui::Optionsgruppe({r[0], r[1], r[2]});
    }
    auto* achsfarbe = Merke(NeuerKnopf(tab[8], ""), "cmdDiaAxColor");
    Lege(achsfarbe, GestaltungsRand, 1900, 450, 330);
    auto* achstext =
        Etikett(tab[8], "Achsenfarbe und -beschriftung,  Farbe Diagramm-Rahmen;  s. a. Menü Gestaltung/Beschriftung",
                GestaltungsRand + 540, 1880, 7200, 600);
    achstext->setWordWrap(true);

    // "Kurven-Etikett"
    LegeKnopf(Merke(NeuerKnopf(tab[9], "Schriftart/-größe"), "cmdFontLabel"), GestaltungsRand, GestaltungsRand, 1800, KnopfHoehe);
    kasten(tab[9], "chkLabelNotVisible", "alle unsichtbar", GestaltungsRand, 660);
    farbe(tab[9], "cmdLabelFColor", "Schriftfarbe", GestaltungsRand, 1050);
    farbe(tab[9], "cmdLabelBColor", "Hintergrundfarbe", GestaltungsRand, 1500);
    kasten(tab[9], "chkLabelFrame", "gerahmt", GestaltungsRand, 1950);
    Etikett(tab[9], "(Texteingabe unter \"Gestalten.../Kurven\")", GestaltungsRand, 2400, 5000);

    // "log <=> linear"
    cmdXLog = Merke(NeuerKnopf(tab[10], " X-Achse   (on / off)"), "cmdXLog");
    cmdYLog = Merke(NeuerKnopf(tab[10], " Y-Achse  (on / off)"), "cmdYLog");
    LegeKnopf(cmdXLog, GestaltungsRand, GestaltungsRand, 2400, KnopfHoehe + 60);
    LegeKnopf(cmdYLog, GestaltungsRand, GestaltungsRand + 600, 2400, KnopfHoehe + 60);

    // "Markierungen T,p,v"
    Etikett(tab[11], "Position der Texte:", GestaltungsRand, GestaltungsRand, 3000);
    LegeKnopf(Merke(NeuerKnopf(tab[11], "Schriftart, Farbe "), "cmdMarkerSchrift"), GestaltungsRand, 480, 1800, KnopfHoehe);
    Steuerelement("cmdMarkerSchrift");
    kasten(tab[11], "chkMarkerText", "Beschriftung auf die Linie setzen", GestaltungsRand, 960);

    // "Kopf- + Zusatztext"
    cmdHeaderDesign = Merke(NeuerKnopf(tab[12], "Gestaltung  Kopfzeile"), "cmdHeaderDesign");
    cmdZusatzzeileDesign = Merke(NeuerKnopf(tab[12], "Gestaltung  Zusatz-Text"), "cmdZusatzzeileDesign");
    LegeKnopf(cmdHeaderDesign, GestaltungsRand, GestaltungsRand, 2400, KnopfHoehe + 60);
    Etikett(tab[12], "= Diagramm-Überschrift", 2700, GestaltungsRand + 60, 4000);
    LegeKnopf(cmdZusatzzeileDesign, GestaltungsRand, 720, 2400, KnopfHoehe + 60);
    auto* zusatz = Etikett(tab[12], "falls keiner vorhanden ist, kann er hier eingefügt werden", 2700, 720, 5400, 500);
    zusatz->setWordWrap(true);
}

// The style row of a curve or point-set tab: style list, colour button, size label.
void frmQGraph2D_Gestaltung::Stilzeile(QWidget* s, const char* stilTitel, const std::string& stilName,
                                       std::initializer_list<const char*> eintraege, const std::string& farbName,
                                       const char* groesseTitel, const std::string& groesseName,
                                       const std::string& updownName, int updownMin, int updownMax) {
    // The caller supplies the names with the curve or point-set number already in them, so this
    // row can serve both kinds of page and each control still has its own entry in steuer_.
    Etikett(s, stilTitel, GestaltungsRand, GestaltungsRand, 1500);
    auto* stil = Merke(new QComboBox(s), stilName);
    for (const char* e : eintraege) stil->addItem(U(e));
    // Adding the first entry to an empty combo box makes Qt select it. Going back to -1 shows no
    // style until the store sets one through SetzeListe.
    stil->setCurrentIndex(-1);
    Lege(stil, GestaltungsRand, 420, 2200, 330);
    Etikett(s, "Farbe", 2500, GestaltungsRand, 900);
    Lege(Merke(NeuerKnopf(s, ""), farbName), 2500, 420, 600, 330);
    Etikett(s, groesseTitel, 3400, GestaltungsRand, 1200);
    Lege(Merke(new QLabel(s), groesseName), 3400, 450, 450, 285);
    auto* updown = Merke(new QSpinBox(s), updownName);
    // A new spin box stands at 0, so setting the range lifts it to the minimum, 1 for line widths
    // and 4 for point sizes. No handler is connected yet, so the label and the store stay
    // untouched by this.
    updown->setRange(updownMin, updownMax);
    Lege(updown, 3900, 420, 700, 330);
}

void frmQGraph2D_Gestaltung::BaueKurven() {
    tabKurven = Merke(new Reiterfeld(fraKurven, 12), "tabKurven");
    Lege(tabKurven, 90, 300, 7160, 3340);
    LegeKnopf(Schliessen[1], 7350 - 1300 - 90, 3720, 1300, KnopfHoehe);
    // Curves count from 1 but tabs from 0, so curve k is on tab k - 1. The pages must be created
    // in this order for that to hold.
    for (int k = 1; k <= MaxKurven; ++k) {
        QWidget* s = tabKurven->NeueSeite(U(KurvenTabTitel(k)));
        // The position of a style in the list is the number passed to SetzeListe and stored.
        // Inserting or moving an entry would therefore change the meaning of the numbers, not just
        // the display.
        Stilzeile(s, "Kurvenstil", gst::Name(gst::Liste::cmbKStil, k),
                  {"nur Einzelpunkte", "Kurve normal", "Kurve punktiert", "Kurve gestrichelt", "Kurve strichpunkt."},
                  gst::Name(Farbknopf::cmdKurvenFarbe, k), "Lin.-breite", gst::Name(Feld::Label39, k),
                  MenueEintrag("UpDown1_KBreite", k), 1, 5);
        Etikett(s, "Legendentext", GestaltungsRand, 900, 1800);
        Lege(Merke(new QLineEdit(s), gst::Name(Feld::txtLegend, k)), GestaltungsRand, 1200, 3800, 330);
        // This check box alone counts from 0: the one of curve 1 is chkLegend1 with index 0, while
        // the other controls on the page use k. VerbindeBeschriftungen and the loop in SetzeHaken
        // follow the same shift.
        LegeKnopf(Merke(new QCheckBox(U("Legende sichtbar"), s), gst::Name(Kasten::chkLegend1, k - 1)), 4100, 1220, 2000);
        Etikett(s, "Kurvenetikett:", GestaltungsRand, 1680, 2000);
        Etikett(s, "Text", GestaltungsRand, 1980, 600);
        Lege(Merke(new QLineEdit(s), gst::Name(Feld::txtLabel, k)), 800, 1960, 3100, 330);
        Etikett(s, "Position", GestaltungsRand, 2400, 900);
        auto* lage = Merke(new QScrollBar(Qt::Horizontal, s), gst::Name(Schieber::scrShiftLab, k));
        lage->setRange(0, 32767);
        Lege(lage, 1100, 2420, 2800, 255);
        LegeKnopf(Merke(new QCheckBox(U("sichtbar"), s), gst::Name(Kasten::chkEinzelLabelSichtbar, k)), 4100, 1980, 1500);
    }
}

void frmQGraph2D_Gestaltung::BauePunkte() {
    tabPunkte = Merke(new Reiterfeld(fraPunkte, 12), "tabPunkte");
    Lege(tabPunkte, 90, 300, 6060, 2740);
    LegeKnopf(Schliessen[2], 6250 - 1300 - 90, 3120, 1300, KnopfHoehe);
    for (int j = 1; j <= MaxPunktsaetze; ++j) {
        QWidget* s = tabPunkte->NeueSeite(U(PunktTabTitel(j)));
        // As with the curve styles, the position in the list is the stored value, from 0 for the
        // first entry to 12 for the last.
        Stilzeile(s, "Stil", gst::Name(gst::Liste::cmbPunktStil, j),
                  {"Kreis voll", "Quadrat voll", "Dreieck 1 voll", "Rhombus voll", "Stern", "Kreuz", "Kreis hohl",
                   "Quadrat hohl", "Dreieck 2 voll", "Dreieck 1 hohl", "Rhombus hohl", "Dreieck 2 hohl",
                   "Punkte verstecken"},
                  gst::Name(Farbknopf::cmdPunktFarbe, j), "Größe", gst::Name(Feld::Label56, j),
                  MenueEintrag("UpDown1_PointSize", j), 4, 16);
        Etikett(s, "Legendentext", GestaltungsRand, 900, 1800);
        Lege(Merke(new QLineEdit(s), gst::Name(Feld::txtLegPoints, j)), GestaltungsRand, 1200, 4200, 330);
        // Starts empty. It is registered, so SetzeText can fill it through Spiegle, and it has no
        // handler of its own.
        Lege(Merke(new QLabel(s), gst::Name(Feld::lblNumPoints, j)), GestaltungsRand, 1650, 3000, 285);
    }
}

void frmQGraph2D_Gestaltung::BaueSchrift() {
    auto* text = Merke(new QPlainTextEdit(fraSchrift), "schrift");
    Lege(text, GestaltungsRand, 330, 4300, 1500);
    auto* font = Merke(NeuerKnopf(fraSchrift, "Schriftart/-farbe"), "cmdFont");
    LegeKnopf(font, 4600, 330, 2000, KnopfHoehe);
    Lege(Merke(new QLabel(U("Hintergrundfarbe"), fraSchrift), "Label60"), 4600, 840, 1800, 285);
    auto* hfarbe = Merke(NeuerKnopf(fraSchrift, ""), "cmdSchriftHFarbe");
    Lege(hfarbe, 6450, 820, 450, 330);
    auto* gerahmt = Merke(new QCheckBox(U("gerahmt"), fraSchrift), "chkTextFrame");
    LegeKnopf(gerahmt, 4600, 1260, 1500);

    QGroupBox* lage = Merke(Gruppe(fraSchrift, "Position", GestaltungsRand, 1980, 2600, 1800), "fraTextShift");
    HScroll1 = Merke(new QScrollBar(Qt::Horizontal, lage), "HScroll1");
    VScroll1 = Merke(new QScrollBar(Qt::Vertical, lage), "VScroll1");
    // Both bars share one scale, so that horizontal and vertical positions are given in the same
    // units to TextPositionGeaendert.
    for (QScrollBar* s : {HScroll1, VScroll1}) {
        s->setRange(0, TextPositionMax);
        s->setSingleStep(TextPositionSchritt);
    }
    Lege(HScroll1, 150, 1380, 1900, 255);
    Lege(VScroll1, 2150, 300, 255, 1340);
    const struct {
        const char* rahmen;
        const char* titel;
        Option o;
        const char* texte[2];
    } richtung[] = {{"fraYText", "Y-Achs-Text", Option::optOrientYAxText, {"horiz. oben", "vertikal"}},
                    {"fraYZiff", "Y-Ziffern", Option::optOrientYAxZiff, {"horizontal", "vertikal"}}};
    for (int i = 0; i < 2; ++i) {
        QGroupBox* g = Merke(Gruppe(fraSchrift, richtung[i].titel, 2900 + i * 2200, 1980, 2000, 900), richtung[i].rahmen);
        QRadioButton* r[2];
        for (int k = 0; k < 2; ++k) {
            r[k] = Merke(new QRadioButton(U(richtung[i].texte[k]), g), gst::Name(richtung[i].o, k));
            LegeKnopf(r[k], 150, 270 + k * Zeile, 1700);
        }
        ui::Optionsgruppe({r[0], r[1]});
    }
    LegeKnopf(Schliessen[3], 7350 - 1300 - 90, 3720, 1300, KnopfHoehe);
}

void frmQGraph2D_Gestaltung::BauePrint() {
    QGroupBox* format = Merke(Gruppe(fraPrintIt, "", GestaltungsRand, 330, 3300, 900), "frGraphFormat");
    Etikett(format, "Grafik-Format", 150, 120, 2000);
    // The list is created without entries. They come later through LeereListe and
    // FuegeEintragHinzu, which keep the store's list and this one alike.
    Lege(Merke(new QComboBox(format), "cmbGraphFormat"), 150, 430, 3000, 330);
    QGroupBox* lage = Merke(Gruppe(fraPrintIt, "Position", GestaltungsRand, 1350, 3300, 1100), "frPrintPos");
    Etikett(lage, "Rand links  =", 150, 330, 1300);
    Lege(Merke(new QLineEdit(lage), "txtLeft_in_cm"), 1500, 300, 900, 330);
    Etikett(lage, "cm", 2500, 330, 500);
    Etikett(lage, "Rand oben =", 150, 720, 1300);
    Lege(Merke(new QLineEdit(lage), "txtTop_in_cm"), 1500, 690, 900, 330);
    Etikett(lage, "cm", 2500, 720, 500);
    QGroupBox* skala = Merke(Gruppe(fraPrintIt, "Scaling-Methoden ", 3550, 330, 3200, 2120), "frPrintScaling");
    // Only indexes 3 (height) and 4 (width) of optSM have a button. If the store holds another
    // index, Waehle finds no control and leaves the buttons as they are.
    auto* breite = Merke(new QRadioButton(U("Vorgabe Breite"), skala), gst::Name(Option::optSM, 4));
    auto* hoehe = Merke(new QRadioButton(U("Vorgabe Höhe"), skala), gst::Name(Option::optSM, 3));
    LegeKnopf(breite, 150, 300, 2000);
    LegeKnopf(hoehe, 150, 600, 2000);
    ui::Optionsgruppe({breite, hoehe});
    Lege(Merke(new QLabel(U("Breite ="), skala), "Label8"), 150, 1050, 1000, 285);
    Lege(Merke(new QLineEdit(skala), "txtWidth_in_cm"), 1200, 1020, 900, 330);
    Etikett(skala, "cm", 2200, 1050, 500);
    Lege(Merke(new QLabel(U("Höhe  ="), skala), "Label9"), 150, 1470, 1000, 285);
    Lege(Merke(new QLineEdit(skala), "txtHeight_in_cm"), 1200, 1440, 900, 330);
    Etikett(skala, "cm", 2200, 1470, 500);
    // The tip takes the place of the printer's frame (the picture menu moves it there).
    QGroupBox* tipp = Merke(Gruppe(fraPrintIt, " Tipp ", GestaltungsRand, 330, 3200, 2120), "frHinweis");
    auto* hinweis = Merke(new QLabel(tipp), "Label45");
    hinweis->setWordWrap(true);
    hinweis->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Lege(hinweis, 150, 300, 2900, 1700);
    // The tip starts at the same corner as the format group, 120 and 330, and covers it and the
    // position group below. It stays hidden until it is wanted, so that it does not lie over their
    // fields.
    tipp->hide();
    auto* ausfuehren = Merke(NeuerKnopf(fraPrintIt, "Ausführen"), "cmdPrint");
    LegeKnopf(ausfuehren, 3950, 3720, 1300, KnopfHoehe);
    LegeKnopf(Schliessen[5], 5350, 3720, 1300, KnopfHoehe);
}

// The buttons of the curve and point-set pages that delete and export.
void frmQGraph2D_Gestaltung::BaueLoeschenUndExport() {
    // Each row gives the parent page, the name, the caption, the place and the action. The actions
    // are lambdas of different types, some capturing this and some not, and std::function lets
    // them share one field.
    const struct {
        QWidget* seite;
        const char* name;
        const char* text;
        int l, t, b;
        std::function<void()> tun;
    } knoepfe[] = {
        {fraKurven, "cmdSaveCurveAsXY", "Kurve in File .XY speichern", 90, 3720, 2500,
         [this] { if (Fenster()) cmdSaveCurveAsXY_Click(*Fenster(), *this); }},
        {fraKurven, "cmdClipboard", "x-y-Kurvendaten in Clipboard", 2650, 3720, 2500,
         [this] { if (Fenster()) cmdClipboard_Click(*Fenster(), *this); }},
        {fraKurven, "cmdDelKurv", "Kurve löschen", 90, 4140, 1800,
         [this] { if (Fenster()) cmdDelKurv_Click(*Fenster(), *this); }},
        {fraKurven, "cmdMsgDelPoint", "einzelne Kurvenpunkte löschen", 1950, 4140, 3200, [] { cmdMsgDelPoint_Click(); }},
        {fraPunkte, "cmdDelPointSet", "Punktsatz löschen", 90, 3120, 1800,
         [this] { if (Fenster()) cmdDelPointSet_Click(*Fenster(), *this); }},
        {fraPunkte, "cmdDelSinglePoint", "Einzelpunkt löschen", 1950, 3120, 2000, [] { cmdDelSinglePoint_Click(); }},
    };
    for (const auto& k : knoepfe) {
        QPushButton* b = Merke(NeuerKnopf(k.seite, k.text), k.name);
        LegeKnopf(b, k.l, k.t, k.b, KnopfHoehe);
        // connect stores its own copy of the function, so the table may go out of scope when this
        // method ends.
        connect(b, &QPushButton::clicked, this, k.tun);
    }
    Steuerelement("cmdSaveCurveAsXY")->setToolTip(U(" sichten/editieren im systemeigenen XY-Editor "));
    Steuerelement("cmdClipboard")->setToolTip(U(" ... für Datenexport zu XY-Editor, MS-Excel, Origin, ... "));
}

void frmQGraph2D_Gestaltung::BaueKoordinaten() {
    const char* grenzen[] = {"x(min)", "x(max)", "y(min)", "y(max)"};
    for (int i = 1; i <= 4; ++i) {
        Etikett(fraCoordInput, grenzen[i - 1], 240, 360 + (i - 1) * 420 + 30, 800);
        // Slot 0 stays unused here too, so that the index matches the number in the control's
        // name.
        coord[static_cast<size_t>(i)] = Merke(new QLineEdit(fraCoordInput), gst::Name(Feld::coord, i));
        Lege(coord[static_cast<size_t>(i)], 1100, 360 + (i - 1) * 420, 2400, 330);
    }
    cmdCoord_OK = Merke(NeuerKnopf(fraCoordInput, "Ausführen"), "cmdCoord_OK");
    LegeKnopf(cmdCoord_OK, 240, 2250, 1300, KnopfHoehe);
    LegeKnopf(Schliessen[4], 3750 - 1300 - 120, 2250, 1300, KnopfHoehe);
    const QString tipp =
        U(" nach Bestätigung der neuen Koordinaten ggf. noch einmal \"Zeichne Kurve\" klicken ");
    cmdCoord_OK->setToolTip(tipp);
    // This button belongs to the general page, which is why BaueAllgemein has to run before this
    // method.
    cmdTabCoord_OK->setToolTip(tipp);
}

// ---- handlers -------------------------------------------------------------------

void frmQGraph2D_Gestaltung::Koordinatengruppe(std::array<QLineEdit*, 5>& felder) {
    for (int i = 1; i <= 4; ++i) {
        // Enter moves to the next box of the group (from the fourth to the
        // first) and presses no default button.
        ui::VerbindeKeyPress(felder[static_cast<size_t>(i)], [&felder, i](int& taste) {
            // i % 4 + 1 leads from 1 to 2, 2 to 3, 3 to 4 and from 4 back to 1. The lambda holds
            // felder by reference, so the array passed in must live as long as the boxes do; coord
            // and Tabcoord are members and meet that.
            if (ui::ZiffernfeldTaste(taste)) felder[static_cast<size_t>(i % 4 + 1)]->setFocus();
        });
        ui::MarkiereBeiFokus(felder[static_cast<size_t>(i)]);
    }
}

// Connects the user's actions to the store and the handlers. Everything here looks up controls by
// name with an unchecked cast, so a control that was renamed or not created would leave its
// connection unmade, and its input would no longer reach the store.
void frmQGraph2D_Gestaltung::Verbinde() {
    Koordinatengruppe(coord);
    Koordinatengruppe(Tabcoord);
    const Feld texte[] = {Feld::coord,         Feld::Tabcoord,      Feld::txtXGridValue, Feld::txtYGridValue,
                          Feld::txtXTickValue, Feld::txtYTickValue, Feld::txtXZiffValue, Feld::txtYZiffValue};
    for (Feld f : texte) {
        const bool gruppe = f == Feld::coord || f == Feld::Tabcoord;
        // The two coordinate groups run from 1 to 4, while the single fields have only index 0.
        for (int i = gruppe ? 1 : 0; i <= (gruppe ? 4 : 0); ++i) {
            auto* feld = static_cast<QLineEdit*>(Steuerelement(gst::Name(f, i)));
            connect(feld, &QLineEdit::textChanged, this,
                    [this, f, i](const QString& t) { SetzeText(f, i, t.toStdString()); });
        }
    }
    // Leaving a spacing box (Enter, the focus elsewhere) names a text that is no number.
    for (Feld f : {Feld::txtXGridValue, Feld::txtYGridValue, Feld::txtXTickValue, Feld::txtYTickValue,
                   Feld::txtXZiffValue, Feld::txtYZiffValue}) {
        auto* feld = static_cast<QLineEdit*>(Steuerelement(gst::Name(f, 0)));
        // Qt sends editingFinished on Enter and on loss of focus, not on each key. A number that
        // is half typed is thus already in the store through textChanged, but is not judged yet.
        connect(feld, &QLineEdit::editingFinished, this, [this, f] {
            if (Fenster()) Abstandsfeld_Verlassen(Fenster()->Chart(), *this, f);
        });
    }
    const struct {
        Option o;
        int von, bis;
    } optionen[] = {{Option::opt1Gitter, 0, 3},       {Option::opt2Gitter, 0, 1},  {Option::optScaling, 0, 1},
                    {Option::optStandardOrigin, 0, 1}, {Option::optXOrigin, 0, 2}, {Option::optYOrigin, 0, 2},
                    {Option::optXZiffern, 0, 2},      {Option::optYZiffern, 0, 2}, {Option::optOrientYAxText, 0, 1},
                    {Option::optOrientYAxZiff, 0, 1}, {Option::optFrameType, 0, 3}};
    // clicked comes from the user's action and not from setChecked, so Waehle can check a button
    // without calling itself again. The option is captured as o = o because it is a structured
    // binding, which C++17 does not let a lambda capture by name alone.
    for (const auto& [o, von, bis] : optionen)
        for (int i = von; i <= bis; ++i)
            connect(static_cast<QRadioButton*>(Steuerelement(gst::Name(o, i))), &QRadioButton::clicked, this,
                    [this, o = o, i] { Waehle(o, i); });
    VerbindeFarbenUndStile();
    VerbindeBeschriftungen();
    // The dialog closes only if PruefeYBereich accepts the four values; otherwise it stays open
    // for correction. The button on the general page, connected next, runs the same check on its
    // own boxes and leaves the dialog open either way.
    connect(cmdCoord_OK, &QPushButton::clicked, this, [this] {
        if (Fenster() && PruefeYBereich(*Fenster(), Feld::coord)) FormGST_Hide(true);
    });
    connect(cmdTabCoord_OK, &QPushButton::clicked, this, [this] {
        if (Fenster()) PruefeYBereich(*Fenster(), Feld::Tabcoord);
    });
    connect(cmdXLog, &QPushButton::clicked, this, [this] {
        if (Fenster()) cmdXLog_Click(Fenster()->Chart(), *this);
    });
    connect(cmdYLog, &QPushButton::clicked, this, [this] {
        if (Fenster()) cmdYLog_Click(Fenster()->Chart(), *this);
    });
    // Closing a page hides the window and does not unload it, so controls and store keep their
    // values for the next FormGST_Show.
    for (QPushButton* b : Schliessen) connect(b, &QPushButton::clicked, this, [this] { FormGST_Hide(true); });
    for (QScrollBar* s : {HScroll1, VScroll1})
        connect(s, &QScrollBar::valueChanged, this, [this, s](int wert) {
            s->setRange(0, TextPositionMax);
            s->setSingleStep(TextPositionSchritt);
            // These two bars go straight to the chart and not through SetzeSchieber. TextAuswahl
            // is read when the bar moves, so the same pair serves whichever text is selected at
            // that moment, and the comparison with HScroll1 tells the direction.
            if (Fenster()) TextPositionGeaendert(Fenster()->Chart(), Auftrag2D.TextAuswahl, s == HScroll1, wert);
        });
    connect(tabKurven, &Reiterfeld::currentChanged, this, [this](int tab) {
        // The page is already in front when this arrives, so only the store has to learn of it.
        // The qualified call avoids this class's own WaehleTab, which would set the tab again.
        GestaltungsSpeicher::WaehleTab(Tabs::tabKurven, tab);
        if (Fenster()) TabKurven_Click(*Fenster(), tabKurven->tabText(tab).toStdString());
    });
    connect(tabPunkte, &Reiterfeld::currentChanged, this,
            [this](int tab) { GestaltungsSpeicher::WaehleTab(Tabs::tabPunkte, tab); });
    connect(tabDesign, &Reiterfeld::currentChanged, this,
            [this](int tab) { GestaltungsSpeicher::WaehleTab(Tabs::tabDesign, tab); });
    connect(cmdHeaderDesign, &QPushButton::clicked, this, [this] {
        if (Fenster()) mnuTextDesign_Click(*Fenster(), 1);
    });
    connect(cmdZusatzzeileDesign, &QPushButton::clicked, this, [this] {
        if (Fenster()) mnuTextDesign_Click(*Fenster(), 2);
    });
    // The print page.
    auto* format = static_cast<QComboBox*>(Steuerelement("cmbGraphFormat"));
    // Also fires when the program changes the selection, not only the user. That is why the
    // methods that fill, clear or set a list block the signals of the box while they do so.
    connect(format, &QComboBox::currentIndexChanged, this,
            [this](int eintrag) { SetzeListe(gst::Liste::cmbGraphFormat, 0, eintrag); });
    for (int i : {3, 4})
        connect(static_cast<QRadioButton*>(Steuerelement(gst::Name(Option::optSM, i))), &QRadioButton::clicked, this,
                [this, i] { Waehle(Option::optSM, i); });
    for (Feld f : {Feld::txtLeft_in_cm, Feld::txtTop_in_cm, Feld::txtWidth_in_cm, Feld::txtHeight_in_cm})
        connect(static_cast<QLineEdit*>(Steuerelement(gst::Name(f, 0))), &QLineEdit::textChanged, this,
                [this, f](const QString& t) { SetzeText(f, 0, t.toStdString()); });
    connect(static_cast<QPushButton*>(Steuerelement("cmdPrint")), &QPushButton::clicked, this,
            [this] { cmdPrint_Click(); });
}

// Colours, frame, margins; the style rows of the curve and point-set tabs.
void frmQGraph2D_Gestaltung::VerbindeFarbenUndStile() {
    using Handler = void (*)(chart2d::Modell&, Gestaltungsdialog&);
    // These handlers share one signature: they get the chart to change and this dialog, through
    // which they can set the colour shown on the button. A handler with this signature needs only
    // a new row here.
    const std::pair<const char*, Handler> knoepfe[] = {
        {"cmdDiaAxColor", cmdDiaAxColor_Click},   {"cmdGitterFarbe", cmdGitterFarbe_Click},
        {"cmdColorPlotArea", cmdColorPlotArea_Click}, {"cmdRandCol_out", cmdRandCol_out_Click},
        {"cmdRandCol_in", cmdRandCol_in_Click},   {"cmdFullBlack", cmdFullBlack_Click},
        {"cmdFullWhite", cmdFullWhite_Click},     {"cmdRandColGrau", cmdRandColGrau_Click},
        {"cmdPlotAreaColGrey", cmdPlotAreaColGrey_Click}};
    for (const auto& [name, handler] : knoepfe)
        connect(static_cast<QPushButton*>(Steuerelement(name)), &QPushButton::clicked, this, [this, h = handler] {
            if (Fenster()) h(Fenster()->Chart(), *this);
        });
    for (Kasten k : {Kasten::chkDiaFrame, Kasten::chkAutoRand})
        connect(static_cast<QCheckBox*>(Steuerelement(gst::Name(k, 0))), &QCheckBox::clicked, this,
                [this, k](bool an) { SetzeHaken(k, 0, an); });
    // The spin box writes its value into the label's text, and the text is what the store keeps.
    // SetzeText then sets the spin box from that text again, with signals blocked, so the round
    // ends there.
    connect(static_cast<QSpinBox*>(Steuerelement("UpDownRBreite")), &QSpinBox::valueChanged, this,
            [this](int wert) { SetzeText(Feld::labRBreite, 0, std::to_string(wert)); });
    for (gst::Schieber r : {gst::Schieber::scrHL, gst::Schieber::scrHR, gst::Schieber::scrHO, gst::Schieber::scrHU})
        connect(static_cast<QScrollBar*>(Steuerelement(gst::Name(r, 0))), &QScrollBar::valueChanged, this,
                [this, r](int wert) { SetzeSchieber(r, 0, wert); });
    // The loop variable is captured by value, so each handler keeps the number of its own curve.
    // The point sets below do the same.
    for (int k = 1; k <= MaxKurven; ++k) {
        connect(static_cast<QComboBox*>(Steuerelement(gst::Name(gst::Liste::cmbKStil, k))),
                &QComboBox::currentIndexChanged, this, [this, k](int e) { SetzeListe(gst::Liste::cmbKStil, k, e); });
        connect(static_cast<QPushButton*>(Steuerelement(gst::Name(Farbknopf::cmdKurvenFarbe, k))),
                &QPushButton::clicked, this, [this, k] {
                    if (Fenster()) cmdKurvenFarbe_Click(*Fenster(), *this, k);
                });
        connect(static_cast<QSpinBox*>(Steuerelement(MenueEintrag("UpDown1_KBreite", k))), &QSpinBox::valueChanged, this,
                [this, k](int wert) { SetzeText(Feld::Label39, k, std::to_string(wert)); });
    }
    for (int j = 1; j <= MaxPunktsaetze; ++j) {
        connect(static_cast<QComboBox*>(Steuerelement(gst::Name(gst::Liste::cmbPunktStil, j))),
                &QComboBox::currentIndexChanged, this,
                [this, j](int e) { SetzeListe(gst::Liste::cmbPunktStil, j, e); });
        connect(static_cast<QPushButton*>(Steuerelement(gst::Name(Farbknopf::cmdPunktFarbe, j))),
                &QPushButton::clicked, this, [this, j] {
                    if (Fenster()) cmdPunktFarbe_Click(*Fenster(), *this, j);
                });
        connect(static_cast<QSpinBox*>(Steuerelement(MenueEintrag("UpDown1_PointSize", j))), &QSpinBox::valueChanged, this,
                [this, j](int wert) { SetzeText(Feld::Label56, j, std::to_string(wert)); });
    }
}

// Legend, curve labels, marker texts, the text page.
void frmQGraph2D_Gestaltung::VerbindeBeschriftungen() {
    using Handler = void (*)(chart2d::Modell&, Gestaltungsdialog&);
    const std::pair<const char*, Handler> knoepfe[] = {
        {"cmdLegBColor", cmdLegBColor_Click},     {"cmdLegFColor", cmdLegFColor_Click},
        {"cmdLabelFColor", cmdLabelFColor_Click}, {"cmdLabelBColor", cmdLabelBColor_Click},
        {"cmdSchriftHFarbe", cmdSchriftHFarbe_Click}};
    for (const auto& [name, handler] : knoepfe)
        connect(static_cast<QPushButton*>(Steuerelement(name)), &QPushButton::clicked, this, [this, h = handler] {
            if (Fenster()) h(Fenster()->Chart(), *this);
        });
    using Schrifthandler = void (*)(chart2d::Modell&);
    // The font handlers receive only the chart, since no control of this dialog shows the chosen
    // font.
    const std::pair<const char*, Schrifthandler> schriften[] = {{"cmdLegFont", cmdLegFont_Click},
                                                                {"cmdFontLabel", cmdFontLabel_Click},
                                                                {"cmdMarkerSchrift", cmdMarkerSchrift_Click},
                                                                {"cmdFont", cmdFont_Click}};
    for (const auto& [name, handler] : schriften)
        connect(static_cast<QPushButton*>(Steuerelement(name)), &QPushButton::clicked, this, [this, h = handler] {
            if (Fenster()) h(Fenster()->Chart());
        });
    connect(static_cast<QPushButton*>(Steuerelement("cmdLegendInfo")), &QPushButton::clicked, this,
            [] { cmdLegendInfo_Click(); });
    for (Kasten k : {Kasten::chkLegend, Kasten::chkLegFrame, Kasten::chkLegTransparent, Kasten::chkLabelNotVisible,
                     Kasten::chkLabelFrame, Kasten::chkMarkerText, Kasten::chkTextFrame})
        connect(static_cast<QCheckBox*>(Steuerelement(gst::Name(k, 0))), &QCheckBox::clicked, this,
                [this, k](bool an) { SetzeHaken(k, 0, an); });
    for (int i : {0, 1})
        connect(static_cast<QRadioButton*>(Steuerelement(gst::Name(Option::optLegOrient, i))), &QRadioButton::clicked,
                this, [this, i] { Waehle(Option::optLegOrient, i); });
    // A moved bar sends its value through SetzeSchieber, which then puts the bar where the store
    // says. If the store changed the value, the bar follows it.
    for (gst::Schieber r : {gst::Schieber::scrLegH, gst::Schieber::scrlegV})
        connect(static_cast<QScrollBar*>(Steuerelement(gst::Name(r, 0))), &QScrollBar::valueChanged, this,
                [this, r](int wert) { SetzeSchieber(r, 0, wert); });
    for (int k = 1; k <= MaxKurven; ++k) {
        for (Feld f : {Feld::txtLegend, Feld::txtLabel})
            connect(static_cast<QLineEdit*>(Steuerelement(gst::Name(f, k))), &QLineEdit::textChanged, this,
                    [this, f, k](const QString& t) { SetzeText(f, k, t.toStdString()); });
        connect(static_cast<QCheckBox*>(Steuerelement(gst::Name(Kasten::chkLegend1, k - 1))), &QCheckBox::clicked,
                this, [this, k](bool an) { SetzeHaken(Kasten::chkLegend1, k - 1, an); });
        connect(static_cast<QCheckBox*>(Steuerelement(gst::Name(Kasten::chkEinzelLabelSichtbar, k))),
                &QCheckBox::clicked, this, [this, k](bool an) { SetzeHaken(Kasten::chkEinzelLabelSichtbar, k, an); });
        connect(static_cast<QScrollBar*>(Steuerelement(gst::Name(gst::Schieber::scrShiftLab, k))),
                &QScrollBar::valueChanged, this,
                [this, k](int wert) { SetzeSchieber(gst::Schieber::scrShiftLab, k, wert); });
    }
    for (int j = 1; j <= MaxPunktsaetze; ++j)
        connect(static_cast<QLineEdit*>(Steuerelement(gst::Name(Feld::txtLegPoints, j))), &QLineEdit::textChanged,
                this, [this, j](const QString& t) { SetzeText(Feld::txtLegPoints, j, t.toStdString()); });
    // The key filter installed below is a child of this box and is deleted with it. The box shows
    // line feeds where the chart uses CR; Spiegle converts when it writes text back.
    auto* text = static_cast<QPlainTextEdit*>(Steuerelement("schrift"));
    // Enter and Ctrl+Enter give a line break, never the default button.
    text->installEventFilter(new Zeilenumbruch(text));
    connect(text, &QPlainTextEdit::textChanged, this,
            [this, text] { SetzeText(Feld::schrift, 0, text->toPlainText().toStdString()); });
}

// ---- load, close, pages ------------------------------------------------------------

void frmQGraph2D_Gestaltung::Form_Load() {
    SetDefaultButton(cmdCoord_OK);
    SetDefaultButton(cmdTabCoord_OK);
    // Left and Top of 0 are the sign by which Passe recognises a dialog that has not been placed
    // yet. The size is set there as well, once the first page is known.
    Move(0, 0, 0, 0);
    FormGST_Hide(true);
    for (int s = 1; s <= GestaltungsSeitenZahl; ++s) {
        QWidget* f = seiten_[static_cast<size_t>(s)];
        ui::Move(f, 0, 0, ui::Width(f), ui::Height(f));
    }
    auto* pa = static_cast<QPushButton*>(Steuerelement("cmdPlotAreaColGrey"));
    // Male paints only the button and writes nothing to the store. The three sheet and margin
    // buttons have fixed faces; those for the axes and the grid start with the colours that
    // Farben2D holds at load time.
    Male(pa, platform::RGB(240, 240, 240));
    pa->setText(U("PA"));
    Male(Steuerelement("cmdFullWhite"), platform::RGB(255, 255, 255));
    Male(Steuerelement("cmdFullBlack"), platform::RGB(0, 0, 0));
    Male(Steuerelement("cmdRandColGrau"), platform::RGB(255, 255, 255));
    Male(Steuerelement("cmdDiaAxColor"), Farben2D.FarbeAchsen);
    Male(Steuerelement("cmdGitterFarbe"), Farben2D.FarbeGitter);
}

void frmQGraph2D_Gestaltung::Form_QueryUnload(bool& cancel, ui::UnloadMode mode) {
    // Resetting the pointer is a courtesy on the way out: an exception from the platform service
    // must not stop the window from closing, so it is dropped here.
    try {
        platform::Svc().cursor->SetAppPointer(platform::PointerDefault);
    } catch (const std::exception&) {
    }
    // The 2D window's tool windows; the polytropic calculation's process-line dialog stays.
    ParameterBox().Schliessen();
    // Both tool windows are closed before the mode is looked at, so this also happens when the
    // dialog itself is merely hidden below.
    ProzessLinienDialog().Schliessen();
    // Closing by the window's own menu only hides the dialog and cancels the unload, which keeps
    // controls and values. Any other reason, such as an unload by the program, goes through.
    if (mode == ui::UnloadMode::FormControlMenu) {
        FormGST_Hide(true);
        cancel = true;
    }
}

// Fits the dialog to the designed size of one page and stretches the page over it. The number is
// used as an index without a check, so the caller must make sure it lies between 1 and
// GestaltungsSeitenZahl, as FormGST_Show does.
void frmQGraph2D_Gestaltung::Passe(int seite) {
    const platform::TwipsRect& f = entwurf_[static_cast<size_t>(seite)];
    platform::TwipsRect r = PasseDialogAn({Left(), Top(), Width(), Height()}, f.Width, f.Height,
                                          ui::ScreenWidthTwips(), ui::ScreenHeightTwips());
    // The first place is measured on the screen; Left and Top count from the MDI area.
    if (Left() == 0 && Top() == 0) {
        // Ursprung() is in pixels and the rectangle in twips, so it is converted first. At 15
        // twips to the pixel, an area starting 20 pixels from the left takes 300 off r.Left. Once
        // the dialog has been placed away from the corner, its position already counts from the
        // area and this step is skipped.
        r.Left -= ui::Twips(Ursprung().x());
        r.Top -= ui::Twips(Ursprung().y());
    }
    Move(r.Left, r.Top, r.Width, r.Height);
    // The frame fills what the border leaves of the dialog.
    const QSize innen = size();
    seiten_[static_cast<size_t>(seite)]->setGeometry(0, 0, innen.width(), innen.height());
}

// Brings one page to the front and opens the dialog if needed. The order matters: the old page is
// hidden, the dialog is fitted, the new page is shown, and only then are AktSeite and the store
// updated, since the test below compares against the page shown before.
void frmQGraph2D_Gestaltung::FormGST_Show(int seite) {
    const bool sichtbar = Visible();
    // The page changes in one step, without the dialog disappearing.
    if (sichtbar) setUpdatesEnabled(false);
    // Hides only the pages and not the window. If the same page is asked for again, nothing needs
    // to be hidden, and it is simply fitted and made visible.
    if (seite != AktSeite) FormGST_Hide(false);
    if (seite >= 1 && seite <= GestaltungsSeitenZahl) {
        Passe(seite);
        seiten_[static_cast<size_t>(seite)]->setVisible(true);
    }
    if (!Visible()) {
        Show();
        raise();
    }
    // Done on every path, whether or not updates were switched off above. Without it a dialog that
    // was already open would stay frozen on the old picture.
    setUpdatesEnabled(true);
    AktSeite = seite;
    GestaltungsSpeicher::FormGST_Show(seite);
}

// With true the dialog disappears along with its pages, with false only the pages do. All of them
// are hidden and not just the current one, so that the next FormGST_Show has exactly one on view.
void frmQGraph2D_Gestaltung::FormGST_Hide(bool fenster) {
    if (fenster) Hide();
    for (int s = 1; s <= GestaltungsSeitenZahl; ++s) seiten_[static_cast<size_t>(s)]->setVisible(false);
    GestaltungsSpeicher::FormGST_Hide(fenster);
}

// ---- the store's values on the controls ---------------------------------------------

void frmQGraph2D_Gestaltung::Male(QWidget* knopf, uint32_t farbe) {
    // The store may hold a colour for which this dialog has no button, so a missing control is no
    // error.
    if (!knopf) return;
    // Qt may ignore the background colour of a push button unless the style sheet also sets a
    // border, so both are given. The colour value has blue in the high byte and is turned round by
    // VonBGR; RGB(240, 240, 240) becomes #f0f0f0.
    knopf->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; border: 1px solid gray; }")
                             .arg(ui::VonBGR(farbe).name()));
}

void frmQGraph2D_Gestaltung::Spiegle(const std::string& name, const std::string& text) {
    QWidget* w = Steuerelement(name);
    // Keeps the change below from coming back through textChanged into SetzeText, which is what
    // called this. An unknown name gives a null pointer, which the blocker accepts, and then none
    // of the casts below matches.
    const QSignalBlocker sperre(w);
    if (auto* f = qobject_cast<QLineEdit*>(w)) {
        // The cursor stays where the user typed.
        if (f->text() != U(text)) f->setText(U(text));
    } else if (auto* l = qobject_cast<QLabel*>(w)) {
        l->setText(U(text));
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
        // Lines end in CR in the chart; the box shows them as lines, the
        // caret at the end after a change from outside.
        const QString zeilen = U(text).replace(QChar('\r'), QChar('\n'));
        // The comparison uses the converted text. While the user types, box and store agree and
        // nothing is written, so the caret stays in place; setPlainText would otherwise send it to
        // the end after each key.
        if (p->toPlainText() != zeilen) {
            p->setPlainText(zeilen);
            p->moveCursor(QTextCursor::End);
        }
        p->setToolTip(U(SchriftTipp()));
    }
}

void frmQGraph2D_Gestaltung::SpiegleHaken(Kasten c, int index) {
    // The state is read back from the store and not passed in, so the box shows the value the
    // store settled on. An index without a check box is skipped.
    if (auto* k = qobject_cast<QCheckBox*>(Steuerelement(gst::Name(c, index)))) {
        const QSignalBlocker sperre(k);
        k->setChecked(Haken(c, index));
    }
}

void frmQGraph2D_Gestaltung::Laden(Diagramm2DSeite& g2d) {
    // The store loads first, because the check box below is set from the value it holds
    // afterwards.
    GestaltungsSpeicher::Laden(g2d);
    SpiegleHaken(Kasten::chkAutoRand, 0);
}

void frmQGraph2D_Gestaltung::Entladen() { GestaltungsSpeicher::Entladen(); }

void frmQGraph2D_Gestaltung::SetzeFarbe(Farbknopf c, int index, uint32_t farbe) {
    GestaltungsSpeicher::SetzeFarbe(c, index, farbe);
    Male(Steuerelement(gst::Name(c, index)), farbe);
}

void frmQGraph2D_Gestaltung::SetzeText(Feld c, int index, const std::string& text) {
    GestaltungsSpeicher::SetzeText(c, index, text);
    // Reads the text back instead of using the argument, so that the control shows what the store
    // made of it.
    Spiegle(gst::Name(c, index), Text(c, index));
    // An up-down counts from the value its label shows.
    const char* updown = c == Feld::Label39      ? "UpDown1_KBreite"
                         : c == Feld::Label56    ? "UpDown1_PointSize"
                         : c == Feld::labRBreite ? "UpDownRBreite"
                                                 : nullptr;
    if (!updown) return;
    // The frame width has a single spin box with a plain name, while line widths and point sizes
    // have one per curve or point set, with the index in the name.
    if (auto* u = qobject_cast<QSpinBox*>(Steuerelement(c == Feld::labRBreite ? std::string(updown) : MenueEintrag(updown, index)))) {
        // A spin box limits values to its range. If the text stood for 12 in the box that goes
        // from 1 to 10, it would show 10, and without the blocker that 10 would be written back
        // over the text.
        const QSignalBlocker sperre(u);
        u->setValue(UpDownWert(Text(c, index).c_str()));
    }
}

void frmQGraph2D_Gestaltung::SetzeHaken(Kasten c, int index, bool an) {
    GestaltungsSpeicher::SetzeHaken(c, index, an);
    SpiegleHaken(c, index);
    // The legend switches keep each other in step.
    if (c == Kasten::chkLegend || c == Kasten::chkLegend1) {
        // The store may have changed the other switches along with this one, so all of them are
        // read again. The curve switches count from 0, hence the loop to MaxKurven - 1.
        SpiegleHaken(Kasten::chkLegend, 0);
        for (int i = 0; i < MaxKurven; ++i) SpiegleHaken(Kasten::chkLegend1, i);
    }
}

void frmQGraph2D_Gestaltung::Waehle(Option c, int index) {
    GestaltungsSpeicher::Waehle(c, index);
    // The choice is read back because the store decides. Only the chosen button is checked; the
    // others of the group go out through Qt's exclusive selection.
    const int gewaehlt = Gewaehlt(c);
    if (auto* r = qobject_cast<QRadioButton*>(Steuerelement(gst::Name(c, gewaehlt)))) {
        const QSignalBlocker sperre(r);
        r->setChecked(true);
    }
}

void frmQGraph2D_Gestaltung::FuelleListe(gst::Liste c, int index) {
    GestaltungsSpeicher::FuelleListe(c, index);
    if (auto* l = qobject_cast<QComboBox*>(Steuerelement(gst::Name(c, index)))) {
        const QSignalBlocker sperre(l);
        // The entries are already in the box from Stilzeile, so only the selection is cleared
        // here. The store's own list must have the same order for the numbers to agree.
        l->setCurrentIndex(-1);
    }
}

void frmQGraph2D_Gestaltung::SetzeListe(gst::Liste c, int index, int eintrag) {
    GestaltungsSpeicher::SetzeListe(c, index, eintrag);
    if (auto* l = qobject_cast<QComboBox*>(Steuerelement(gst::Name(c, index)))) {
        const QSignalBlocker sperre(l);
        // Setting an index blocks the signal, as currentIndexChanged would otherwise call this
        // method again.
        l->setCurrentIndex(Liste(c, index));
    }
}

void frmQGraph2D_Gestaltung::SetzeSchieber(gst::Schieber c, int index, int wert) {
    GestaltungsSpeicher::SetzeSchieber(c, index, wert);
    if (auto* s = qobject_cast<QScrollBar*>(Steuerelement(gst::Name(c, index)))) {
        const QSignalBlocker sperre(s);
        // A margin bar's own range, once its first change set it.
        const Bereich b = SchieberBereich(c, index);
        // A maximum equal to that of a default Bereich means that the store has no range of its
        // own for this bar, and the one set at construction stays. Range and step must come before
        // the value, because a scroll bar cuts a value to the range it has at that moment.
        if (b.Max != Bereich{}.Max) {
            s->setRange(b.Min, b.Max);
            s->setSingleStep(b.Schritt);
        }
        s->setValue(Schieber(c, index));
    }
}

void frmQGraph2D_Gestaltung::SchalteTab(Tabs c, int tab, bool an) {
    GestaltungsSpeicher::SchalteTab(c, tab, an);
    // The tab controls are registered by their bare name, such as tabKurven, so an index in
    // brackets is cut off the generated name. If there is no bracket, find gives npos and substr
    // keeps the whole name.
    if (auto* r = qobject_cast<Reiterfeld*>(Steuerelement(gst::Name(c, 0).substr(0, gst::Name(c, 0).find('(')))))
        r->setTabVisible(tab, an);
}

void frmQGraph2D_Gestaltung::WaehleTab(Tabs c, int tab) {
    GestaltungsSpeicher::WaehleTab(c, tab);
    if (auto* r = qobject_cast<Reiterfeld*>(Steuerelement(gst::Name(c, 0).substr(0, gst::Name(c, 0).find('(')))))
        r->setCurrentIndex(tab);
}

void frmQGraph2D_Gestaltung::Verberge(Rahmen c) {
    GestaltungsSpeicher::Verberge(c);
    fraCoordInput->setVisible(false);
}

void frmQGraph2D_Gestaltung::ZeigeFeld(Feld c, int index, bool an) {
    GestaltungsSpeicher::ZeigeFeld(c, index, an);
    if (QWidget* w = Steuerelement(gst::Name(c, index))) w->setVisible(an);
}

void frmQGraph2D_Gestaltung::Fokus(Feld c, int index) {
    GestaltungsSpeicher::Fokus(c, index);
    if (QWidget* w = Steuerelement(gst::Name(c, index))) {
        // A focus set in Qt takes effect for the keyboard only in the active window, so the dialog
        // is activated first.
        activateWindow();
        w->setFocus();
    }
}

void frmQGraph2D_Gestaltung::SetzeAbbruch(Schliessknopf c) {
    GestaltungsSpeicher::SetzeAbbruch(c);
    // Uses the enum value as index, the same mapping as in the constructor. Each page has its own
    // close button, so the cancel button has to be set again when the page changes.
    SetCancelButton(Schliessen[static_cast<size_t>(c)]);
}

void frmQGraph2D_Gestaltung::SetzeFreigabe(Element c, int index, bool an) {
    GestaltungsSpeicher::SetzeFreigabe(c, index, an);
    if (QWidget* w = Steuerelement(gst::Name(c, index))) w->setEnabled(an);
}

void frmQGraph2D_Gestaltung::SetzeBeschriftung(Element c, const std::string& text) {
    GestaltungsSpeicher::SetzeBeschriftung(c, text);
    QWidget* w = Steuerelement(gst::Name(c, 0));
    // A group box has a title where labels and buttons have a text, so the type decides the call.
    // QAbstractButton covers push buttons, radio buttons and check boxes; for any other control
    // only the store is changed.
    if (auto* g = qobject_cast<QGroupBox*>(w))
        g->setTitle(U(text));
    else if (auto* l = qobject_cast<QLabel*>(w))
        l->setText(U(text));
    else if (auto* b = qobject_cast<QAbstractButton*>(w))
        b->setText(U(text));
}

void frmQGraph2D_Gestaltung::SetzeLage(Element c, const platform::TwipsRect& lage) {
    GestaltungsSpeicher::SetzeLage(c, lage);
    if (QWidget* w = Steuerelement(gst::Name(c, 0))) ui::Move(w, lage.Left, lage.Top, lage.Width, lage.Height);
}

platform::TwipsRect frmQGraph2D_Gestaltung::Lage(Element c) const {
    // Asks the control and not the store, because Passe and the widening in LegeKnopf change sizes
    // without telling the store. The store answers only for an element that has no control here.
    const QWidget* w = Steuerelement(gst::Name(c, 0));
    return w ? platform::TwipsRect{ui::Left(w), ui::Top(w), ui::Width(w), ui::Height(w)} : GestaltungsSpeicher::Lage(c);
}

void frmQGraph2D_Gestaltung::LeereListe(gst::Liste c, int index) {
    GestaltungsSpeicher::LeereListe(c, index);
    if (auto* l = qobject_cast<QComboBox*>(Steuerelement(gst::Name(c, index)))) {
        // Clearing moves the index to -1 and would report that as a choice, which the handler of
        // the format list would store. The blocker prevents it.
        const QSignalBlocker sperre(l);
        l->clear();
    }
}

void frmQGraph2D_Gestaltung::FuegeEintragHinzu(gst::Liste c, int index, const std::string& text) {
    GestaltungsSpeicher::FuegeEintragHinzu(c, index, text);
    if (auto* l = qobject_cast<QComboBox*>(Steuerelement(gst::Name(c, index)))) {
        const QSignalBlocker sperre(l);
        l->addItem(U(text));
        // The first entry added to an empty box is selected by Qt at once. If the store has
        // nothing selected, the box would jump to 0, so the store's index is set again after each
        // entry.
        l->setCurrentIndex(Liste(c, index));
    }
}

void frmQGraph2D_Gestaltung::SetzeSichtbar(Element c, bool an) {
    GestaltungsSpeicher::SetzeSichtbar(c, an);
    // A control made visible on a hidden page appears only when its page does, so this can be
    // called at any time before FormGST_Show.
    if (QWidget* w = Steuerelement(gst::Name(c, 0))) w->setVisible(an);
}

}  // namespace qirv
