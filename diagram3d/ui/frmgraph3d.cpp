/*
 * Runs the window around the 3D chart: it builds the menus, tool strip and floating panels in
 * code, turns their events into writes on the chart model, and has the surface computed and
 * loaded. The constructor first creates the controls, then connects them; Form_Load fills in start
 * values and ends with InitGraph3D and DrawSurface3D, which a confirmed change of coordinates runs
 * again. Bereich3D, GitterNX and GitterNY hold what the next draw uses, so they have to be set
 * before it. Mouse modes pass through RichteModusEin, which swaps the chart's action map and
 * recentres the scroll bars in use. Handlers that write several chart settings hold a Stapel, so
 * that the chart paints once when it ends.
 */
#include "diagram3d/ui/frmgraph3d.h"

#include <QMenu>
#include <QPalette>
#include <QSignalBlocker>
#include <QStyle>
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <tuple>
#include <utility>
#include <variant>

#include "calcsetup/ui/steuerelemente.h"
#include "core/einheiten.h"
#include "core/helpers.h"
#include "core/state.h"
#include "curves/kurvenfenster.h"
#include "curves/zentrale3d.h"
#include "diagram3d/fenster3d.h"
#include "diagram3d/flaeche3d.h"
#include "diagram3d/koordinaten3d.h"
#include "diagram3d/kritischerpunkt.h"
#include "diagram3d/texte3d.h"
#include "diagram3d/ui/graph3d_intern.h"
#include "platform/services.h"
#include "session/fensterpos.h"
#include "session/kurvendienste.h"
#include "session/programm.h"

namespace qirv {

// The palette keeps the colour; the style sheet paints it as it is (a style
// may shade a button's palette colour).
void graph3d::SetzeKnopffarbe(QPushButton* knopf, uint32_t bgr) {
    const QColor farbe = ui::VonBGR(bgr);
    QPalette pal = knopf->palette();
    pal.setColor(QPalette::Button, farbe);
    knopf->setPalette(pal);
    knopf->setStyleSheet(QString("QPushButton { background-color: %1; border: 1px solid #808080; }")
                             .arg(farbe.name()));
}

namespace {

using graph3d::SetzeKnopffarbe;
using graph3d::Stapel;
using graph3d::U;

// The access other windows get to this one. Geladen asks the static Loaded() and leaves Instance()
// alone, so the question itself does not ask for the form; Zeigen goes through Instance().
class Fenster3DZugang : public Diagramm3DFenster {
public:
    bool Geladen() const override { return frmGraph3D::Loaded(); }
    void Zeigen() override { frmGraph3D::Instance().Show(); }
};

// Hands back the pointer with its own type, so a control can be created, named and stored in one
// expression, also in the constructor's initialiser list.
template <class W>
W* Benannt(W* w, const char* name) {
    w->setObjectName(name);
    return w;
}

QCheckBox* Kasten(QWidget* eltern, const char* name, const char* text) {
    return Benannt(new QCheckBox(U(text), eltern), name);
}

QRadioButton* Wahl(QWidget* eltern, const char* name, const char* text) {
    return Benannt(new QRadioButton(U(text), eltern), name);
}

// In a dialog Qt makes push buttons auto-default, and Enter would press whichever has the focus.
// With that off, Enter belongs to the button named through SetDefaultButton.
QPushButton* Knopf(QWidget* eltern, const char* name, const char* text) {
    auto* b = Benannt(new QPushButton(U(text), eltern), name);
    b->setAutoDefault(false);
    return b;
}

QGroupBox* Rahmen(QWidget* eltern, const char* name, const char* titel) {
    return Benannt(new QGroupBox(U(titel), eltern), name);
}

// A floating panel over the chart: it hides what lies behind it.
QGroupBox* Panel(QWidget* eltern, const char* name, const char* titel) {
    QGroupBox* p = Rahmen(eltern, name, titel);
    p->setAutoFillBackground(true);
    return p;
}

QLabel* Zahlfeld(QWidget* eltern, const char* name) {
    auto* l = Benannt(new QLabel(eltern), name);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

// A new Qt scroll bar runs from 0 to 99 and setValue cuts to the range, so a chart position such
// as 300 would be stored as 99 without the wider range.
QScrollBar* Leiste(QWidget* eltern, const char* name, Qt::Orientation richtung) {
    auto* s = Benannt(new QScrollBar(richtung, eltern), name);
    // Values are chart pixels until a handler sets its own range.
    s->setRange(0, chart3d::kMaxLage);
    return s;
}

QLineEdit* Feld(QWidget* eltern, const char* name) { return Benannt(new QLineEdit(eltern), name); }

// The label is the counter's display and also its store: the Change handlers read the number back
// out of the label's text, so the label has to exist before its counter.
ui::AufAb* Zaehler(QWidget* eltern, const char* name, QLabel* buddy, Zaehlerbereich bereich) {
    auto* z = Benannt(new ui::AufAb(eltern), name);
    z->SetzeBuddy(buddy);
    z->SetzeBereich(bereich.Unten, bereich.Oben);
    return z;
}

// Geometry in twips of a control laid out in its container.
void Lege(QWidget* w, int links, int oben, int breite, int hoehe) { ui::Move(w, links, oben, breite, hoehe); }

// A check box or option button as wide as its caption needs.
void LegeKnopf(QAbstractButton* b, int links, int oben, int breite = 600, int hoehe = 285) {
    // The order matters: the move sets the width asked for, then the caption may widen it. Callers
    // that line up controls must therefore read ui::Width after this call instead of counting on
    // `breite`.
    ui::Move(b, links, oben, breite, hoehe);
    ui::MindestensTextBreite(b);
}

// Rounded to a 16-bit integer, halves to even.
int Ganz16(double x) { return static_cast<int>(std::nearbyint(std::clamp(x, -32768.0, 32767.0))); }

// Twips of the design panel and its pages.
constexpr int Rand = 120;
// Row pitch: row n of a page starts at Rand + n * Zeile, so the third row (n = 2) lies at 120 +
// 720 = 840 twips.
constexpr int Zeile = 360;

}  // namespace

// Reads the colour back from the palette, where SetzeKnopffarbe puts it beside the style sheet. A
// button coloured by a style sheet alone would return its ordinary palette colour here.
QColor Knopffarbe(const QPushButton* knopf) { return knopf->palette().color(QPalette::Button); }

// Members are initialised in the order of their declaration in the class, whatever order is
// written here. Innen must stay declared ahead of Chart3D1, HScroll and VScroll, which take it as
// their parent.
frmGraph3D::frmGraph3D()
    : Menueleiste(new QMenuBar(this)),
      Innen(new QWidget(this)),
      Chart3D1(Benannt(new Chart3D(Innen), "Chart3D1")),
      HScroll(Benannt(new QScrollBar(Qt::Horizontal, Innen), "HScroll")),
      VScroll(Benannt(new QScrollBar(Qt::Vertical, Innen), "VScroll")) {
    Menueleiste->setObjectName("Menueleiste");
    Innen->setObjectName("Innen");
    // All Baue steps come before the Verbinde steps, because connecting uses the control pointers
    // and the menu entries that building stores.
    BaueMenues();
    BaueLeiste();
    BaueGestaltung();
    BaueKoordinaten();
    BaueAusgabe();
    BaueSchrift();
    VerbindeGestaltung();
    VerbindeMenues();
    VerbindeBlick();
    VerbindeKoordinaten();
    VerbindeSchrift();
    VerbindeAusgabe();
    VerbindeRahmenUndGitter();
    // spaeter_ lists controls awaiting a handler; connecting takes them out through Verbunden.
    // What is still listed here is greyed. The list mixes widgets and menu actions, hence the two
    // casts, of which one fits per object. Disabling a panel also disables the controls inside it.
    for (QObject* o : spaeter_) {
        if (auto* w = qobject_cast<QWidget*>(o)) w->setEnabled(false);
        if (auto* a = qobject_cast<QAction*>(o)) a->setEnabled(false);
    }
    // The panels are siblings of the chart inside Innen, so the stacking order decides what covers
    // what. They start hidden but already above the chart.
    for (QWidget* panel : {static_cast<QWidget*>(fraTabs3), static_cast<QWidget*>(fraCoord3Input),
                           static_cast<QWidget*>(fraPrintIt), static_cast<QWidget*>(fraSchrift)}) {
        panel->hide();
        panel->raise();
    }
    // Raised after the panels, so the bars lie on top of them until a handler raises a panel
    // again.
    HScroll->raise();
    VScroll->raise();
}

// The static object lives until the program ends, so the stored pointer outlasts the form. Calling
// this again stores the same address.
void frmGraph3D::Anschliessen() {
    static Fenster3DZugang zugang;
    ProgrammKurvenFenster().Diagramm3D = &zugang;
}

// Uses find, so asking for an unknown name adds no empty entry to the map and gives nullptr. The
// helpers in VerbindeMenues use the result unchecked: the names there must match those of
// BaueMenues to the letter, including an index such as "mnuBild(2)".
QAction* frmGraph3D::Menue(std::string_view name) const {
    const auto it = menues_.find(name);
    return it == menues_.end() ? nullptr : it->second;
}

void frmGraph3D::BaueMenues() {
    // Titles that open a submenu go into the name map but not into spaeter_: they need no handler
    // of their own and stay enabled even where entries below them are greyed.
    const auto menue = [this](const char* name, const char* text) {
        QMenu* m = Menueleiste->addMenu(U(text));
        m->setObjectName(name);
        menues_[name] = m->menuAction();
        return m;
    };
    // Registers the entry for Menue() and as waiting for its handler. An entry added here without
    // a matching connection stays grey.
    const auto punkt = [this](QMenu* m, const std::string& name, const char* text) {
        QAction* a = m->addAction(U(text));
        a->setObjectName(QString::fromStdString(name));
        menues_[name] = a;
        spaeter_.push_back(a);
        return a;
    };
    // An entry that sits in the menu bar itself and opens nothing: a click triggers it directly,
    // so it is queued for a handler like the entries of a submenu.
    const auto oben = [this](const char* name, const char* text) {
        QAction* a = Menueleiste->addAction(U(text));
        a->setObjectName(name);
        menues_[name] = a;
        spaeter_.push_back(a);
    };

    QMenu* bild = menue("mnuBildSenden", "&Bild...");
    punkt(bild, "mnuBild(1)", "... zur Windows-Zwischenablage");
    punkt(bild, "mnuBild(2)", "... als Bildfile speichern (BMP, PNG, SVG, PDF)");
    punkt(bild, "mnuBild(3)", "... zum Drucker");
    punkt(bild, "mnuSaveOC3", "...  als *.OC3-File speichern");
    bild->addSeparator();
    punkt(bild, "mnuLoadOC3", "... importieren (*.OC3)");

    oben("mnuCoord3", "&Koordinatenbereich");

    QMenu* add = menue("mnuAdd", "&Einfügen");
    punkt(add, "mnuAddCritPoint", "kritischen Punkt (CrP)");
    punkt(add, "mnuAddIsobars", "Schnittlinien z = const");
    punkt(add, "mnuAddProjection", "Projektion der z-Schnitte");
    punkt(add, "mnuAddFooter", "Zusatztext");

    QMenu* del = menue("mnuDelete", "&Löschen");
    punkt(del, "mnuDelCritPoint", "kritischen Punkt");
    punkt(del, "mnuDelIsobars", "Schnittlinien z = const");
    punkt(del, "mnuDelProjection", "Projektion der z-Schnitte");

    QMenu* design = menue("mnu3Design", "&Gestalten...");
    punkt(design, "mnuDiagramLook", "Diagramm-Erscheinung ");
    punkt(design, "mnuIXIY", "Diagramm-Erscheinung, x-y-Maschenlinien, ...");
    QMenu* text = design->addMenu(U("Beschriftungen"));
    text->setObjectName("mnuText");
    menues_["mnuText"] = text->menuAction();
    const char* texte[] = {"Überschrift", "Zusatztext", "x-Achsentext", "y-Achsentext", "z-Achsentext"};
    // The names count from 1, the array from 0: i = 3 gives "mnuTextDesign(3)" with texte[2],
    // "x-Achsentext". The number in the name is the one the handler later receives.
    for (int i = 1; i <= 5; ++i) punkt(text, "mnuTextDesign(" + std::to_string(i) + ")", texte[i - 1]);

    oben("mnuHaupt", "&Haupmenü");
}

// The strip above the chart: mouse modes, reset, help, zoom, coordinates.
void frmGraph3D::BaueLeiste() {
    // The mode options, reset and help are children of Frame1, while zoom and coordinates are
    // children of Innen. The running x still serves both, because Frame1 is placed at 0, 0 and the
    // two coordinate systems agree.
    Frame1 = Benannt(new QFrame(Innen), "Frame1");
    OptionSpin = Wahl(Frame1, "OptionSpin", "Rotieren");
    OptionMove = Wahl(Frame1, "OptionMove", "Verschieben");
    OptionScale = Wahl(Frame1, "OptionScale", "Vergrößern");
    cmdReset = Knopf(Frame1, "cmdReset", "Reset");
    cmd3DHelp = Knopf(Frame1, "cmd3DHelp", "Hilfe");
    cmdZoom3D = Knopf(Innen, "cmdZoom3D", "Zoom");
    cmdCoord3 = Knopf(Innen, "cmdCoord3", "Koordinaten");
    ui::Optionsgruppe({OptionSpin, OptionMove, OptionScale});

    // One row as narrow as the captions allow: the window may be only 520
    // pixels wide on a small screen.
    int x = 45;
    // x moves on by the width the option really got: one that needs 1100 twips at x = 45 puts the
    // next at 45 + 1100 + 45 = 1190.
    for (QRadioButton* o : {OptionSpin, OptionMove, OptionScale}) {
        LegeKnopf(o, x, 35, 300);
        x += ui::Width(o) + 45;
    }
    for (QPushButton* b : {cmdReset, cmd3DHelp}) {
        LegeKnopf(b, x, 15, 600, 325);
        x += ui::Width(b) + 30;
    }
    // Here x is the right edge of the last button plus 30, which makes it the width of the frame.
    // Its height ends where the chart begins.
    Lege(Frame1, 0, 0, x, ChartOben3D);
    x += 30;
    for (QPushButton* b : {cmdZoom3D, cmdCoord3}) {
        LegeKnopf(b, x, 15, 600, 325);
        x += ui::Width(b) + 30;
    }
    // cmd3DHelp is left out on purpose of this list: VerbindeGestaltung connects it without
    // calling Verbunden, so a queued help button would end up grey.
    for (QObject* o : std::initializer_list<QObject*>{OptionSpin, OptionMove, OptionScale, cmdReset, cmdZoom3D,
                                                      cmdCoord3, HScroll, VScroll})
        spaeter_.push_back(o);
}

void frmGraph3D::BaueGestaltung() {
    fraTabs3 = Benannt(new QFrame(Innen), "fraTabs3");
    fraTabs3->setFrameShape(QFrame::Panel);
    fraTabs3->setFrameShadow(QFrame::Raised);
    fraTabs3->setAutoFillBackground(true);
    tab3DDesign = Benannt(new QTabWidget(fraTabs3), "tab3DDesign");
    // Every page's tab in view: the panel is as wide as the tabs need.
    tab3DDesign->setUsesScrollButtons(false);
    tab3DDesign->tabBar()->setStyleSheet("QTabBar::tab { padding: 3px 5px; }");
    cmdCloseTab = Knopf(fraTabs3, "cmdCloseTab", "Schließen");
    spaeter_.push_back(cmdCloseTab);
    // The page is created without a parent; addTab hands it to the tab widget, which then owns it.
    // The order of these calls fixes the page numbers that ZeigeGestaltung is called with, so a
    // page inserted in the middle shifts them.
    const auto seite = [this](const char* titel) {
        auto* s = new QWidget;
        tab3DDesign->addTab(s, U(titel));
        return s;
    };
    const auto etikett = [](QWidget* eltern, const char* text, int links, int oben, int breite) {
        auto* l = new QLabel(U(text), eltern);
        ui::Move(l, links, oben, breite, 285);
        return l;
    };

    // 0 the surface.
    QWidget* s = seite("Funkt.-fläche");
    chkShaded = Kasten(s, "chkShaded", "Schattierung");
    chkSolid = Kasten(s, "chkSolid", "3D-Körper");
    chkTransparent = Kasten(s, "chkTransparent", "transparent");
    LegeKnopf(chkShaded, Rand, Rand);
    LegeKnopf(chkSolid, Rand, Rand + Zeile);
    LegeKnopf(chkTransparent, Rand, Rand + 2 * Zeile);
    // Buttons without a caption serve as colour samples. They get their colour in Form_Load, and
    // Farbwahl repaints them after a choice.
    cmdVFarbe = Knopf(s, "cmdVFarbe", "");
    cmdHFarbe = Knopf(s, "cmdHFarbe", "");
    Lege(cmdVFarbe, 3000, Rand, 450, 285);
    Lege(cmdHFarbe, 3000, Rand + Zeile, 450, 285);
    etikett(s, "Farbe von vorn", 3570, Rand, 2400);
    etikett(s, "Farbe von hinten", 3570, Rand + Zeile, 2400);

    // 1 the ceiling projection.
    s = seite("Projektion");
    chkCeilingCont = Kasten(s, "chkCeilingCont", "Projektionslinien zeigen");
    chkCeilingZon = Kasten(s, "chkCeilingZon", "mit Farbzonen");
    chk2Dprojection = Kasten(s, "chk2Dprojection", "2D-Ansicht");
    // Must come before the label that follows: this call may widen the box to its caption, and the
    // label starts 60 twips after the final width.
    LegeKnopf(chkCeilingCont, Rand, Rand);
    etikett(s, "an die 'Decke'", Rand + ui::Width(chkCeilingCont) + 60, Rand, 1800);
    LegeKnopf(chkCeilingZon, 2 * Rand + 240, Rand + Zeile);
    LegeKnopf(chk2Dprojection, Rand, Rand + 2 * Zeile);
    auto* hinweis = new QLabel(
        U("(Stellen Sie Zahl der Projektionslinien    (= z-Schnittlinien) unter 'Z-Schnitte' ein.)"), s);
    hinweis->setWordWrap(true);
    ui::Move(hinweis, Rand, Rand + 3 * Zeile + 60, 6000, 570);
    for (QObject* o : std::initializer_list<QObject*>{chkCeilingCont, chkCeilingZon, chk2Dprojection})
        spaeter_.push_back(o);

    // 2 the z cuts.
    s = seite("z-Schnitte");
    chkZoned = Kasten(s, "chkZoned", "Farbzonen zeigen");
    chkContoured = Kasten(s, "chkContoured", "Schnittlinien zeigen");
    LegeKnopf(chkZoned, Rand, Rand);
    LegeKnopf(chkContoured, Rand, Rand + Zeile);
    etikett(s, "Zahl der Schnitte", Rand, Rand + 2 * Zeile + 150, 1800);
    LabX = Zahlfeld(s, "LabX");
    Lege(LabX, 2000, Rand + 2 * Zeile + 120, 600, 345);
    // The counter's arrows stand just right of the number: the field ends at 2000 + 600 = 2600 and
    // the arrows begin at 2620.
    UpDown1_IsoZ = Zaehler(s, "UpDown1_IsoZ", LabX, SchnittZaehler);
    Lege(UpDown1_IsoZ, 2620, Rand + 2 * Zeile + 90, 255, 405);

    // 3 the frames.
    s = seite("Rahmen");
    chkFrame = Kasten(s, "chkFrame", "Außenrahmen");
    chkCubeFrame = Kasten(s, "chkCubeFrame", "Diagrammrahmen");
    LegeKnopf(chkFrame, Rand, Rand);
    LegeKnopf(chkCubeFrame, Rand, Rand + Zeile);
    spaeter_.push_back(chkFrame);
    spaeter_.push_back(chkCubeFrame);

    // 4 the grid lines on the walls.
    s = seite("Gitter");
    ChkXGrid_XY = Kasten(s, "ChkXGrid_XY", "xy-Ebene, x-Linie");
    chkXGrid_XZ = Kasten(s, "chkXGrid_XZ", "xz-Ebene, x-Linie");
    chkYGrid_XY = Kasten(s, "chkYGrid_XY", "xy-Ebene, y-Linie");
    chkYGrid_YZ = Kasten(s, "chkYGrid_YZ", "yz-Ebene, y-Linie");
    chkZGrid_XZ = Kasten(s, "chkZGrid_XZ", "xz-Ebene, z-Linie");
    chkZGrid_YZ = Kasten(s, "chkZGrid_YZ", "yz-Ebene, z-Linie");
    QCheckBox* gitter[] = {ChkXGrid_XY, chkXGrid_XZ, chkYGrid_XY, chkYGrid_YZ, chkZGrid_XZ, chkZGrid_YZ};
    // Fills two columns of three rows from the array order. For k = 4 the column is 4 / 3 = 1 and
    // the row 4 % 3 = 1, so chkZGrid_XZ lands at 3120, 480.
    for (int k = 0; k < 6; ++k) LegeKnopf(gitter[k], Rand + (k / 3) * 3000, Rand + (k % 3) * Zeile);
    etikett(s, "Gitterfarbe", Rand, Rand + 3 * Zeile + 60, 1100);
    cmdGitterFarbe = Knopf(s, "cmdGitterFarbe", "");
    Lege(cmdGitterFarbe, Rand + 1150, Rand + 3 * Zeile + 60, 450, 285);
    // The index carries the meaning: 1 is the full line, 0 the dotted one. Form_Load selects index
    // 1.
    opt2Gitter[1] = Wahl(s, "opt2Gitter(1)", "volle Linie");
    opt2Gitter[0] = Wahl(s, "opt2Gitter(0)", "punktiert");
    LegeKnopf(opt2Gitter[1], 3000 + Rand, Rand + 3 * Zeile + 60);
    LegeKnopf(opt2Gitter[0], 3000 + Rand, Rand + 4 * Zeile + 60);
    ui::Optionsgruppe({opt2Gitter[0], opt2Gitter[1]});
    for (QObject* o : std::initializer_list<QObject*>{cmdGitterFarbe, opt2Gitter[0], opt2Gitter[1]})
        spaeter_.push_back(o);

    // 5 the edges of the chart area: bare arrow pairs.
    s = seite("Diagr.-fläche");
    scrHLChartArea = Leiste(s, "scrHLChartArea", Qt::Horizontal);
    scrHChartArea = Leiste(s, "scrHChartArea", Qt::Horizontal);
    scrVOChartArea = Leiste(s, "scrVOChartArea", Qt::Vertical);
    scrVChartArea = Leiste(s, "scrVChartArea", Qt::Vertical);
    // Placed as the edges they move: top above, left at the side, width and
    // height at the far side and the bottom.
    Lege(scrVOChartArea, 1500, Rand, 375, 375);
    Lege(scrHLChartArea, Rand, 700, 375, 375);
    Lege(scrHChartArea, 2880, 700, 375, 375);
    Lege(scrVChartArea, 1500, 1280, 375, 375);
    // Ties each bar to the edge it moves. The names are easy to confuse: scrHChartArea stands for
    // the width and scrVChartArea for the height, while scrHLChartArea and scrVOChartArea move the
    // left and top edges.
    const std::pair<QScrollBar*, Flaechenkante> kanten[] = {{scrVOChartArea, Flaechenkante::Oben},
                                                            {scrVChartArea, Flaechenkante::Hoehe},
                                                            {scrHLChartArea, Flaechenkante::Links},
                                                            {scrHChartArea, Flaechenkante::Breite}};
    // Replaces the wide range from Leiste by the one of the edge. It has to be in place before
    // Form_Load sets the values, since setValue cuts to the range in force.
    for (const auto& [leiste, kante] : kanten) {
        const Kantenleiste k = LeisteFuer(kante);
        leiste->setRange(k.Min, k.Max);
        leiste->setSingleStep(k.Schritt);
    }
    for (QObject* o : std::initializer_list<QObject*>{scrHLChartArea, scrHChartArea, scrVOChartArea, scrVChartArea})
        spaeter_.push_back(o);

    // 6 the lines of the grid: x lines left, y lines right.
    s = seite("x-y-Linien");
    lblIsoV = Zahlfeld(s, "lblIsoV");
    lblIsoT = Zahlfeld(s, "lblIsoT");
    UpDown1_IsoV = Zaehler(s, "UpDown1_IsoV", lblIsoV, LinienZaehler);
    UpDown1_IsoT = Zaehler(s, "UpDown1_IsoT", lblIsoT, LinienZaehler);
    chkXMesh = Kasten(s, "chkXMesh", "Linien sichtbar");
    chkYMesh = Kasten(s, "chkYMesh", "Linien sichtbar");
    chkIsothermenHalbe = Kasten(s, "chkIsothermenHalbe", "nur Hälfte der Linien sichtbar");
    chkIsochorenHalbe = Kasten(s, "chkIsochorenHalbe", "nur Hälfte der Linien sichtbar");
    cmdNewDraw[0] = Knopf(s, "cmdNewDraw(0)", "neu zeichnen");
    cmdNewDraw[1] = Knopf(s, "cmdNewDraw(1)", "neu zeichnen");
    // One row per direction, so that both columns are laid out by the same loop. Mind the pairing:
    // the x lines use the counter UpDown1_IsoV but the box chkIsothermenHalbe, the y lines
    // UpDown1_IsoT and chkIsochorenHalbe.
    struct Spalte {
        const char* text;
        QLabel* zahl;
        ui::AufAb* zaehler;
        QCheckBox* linien;
        QCheckBox* halbe;
        QPushButton* neu;
    } spalten[] = {
        {"Zahl der berechneten x-Linien", lblIsoV, UpDown1_IsoV, chkXMesh, chkIsothermenHalbe, cmdNewDraw[0]},
        {"Zahl der berechneten y-Linien", lblIsoT, UpDown1_IsoT, chkYMesh, chkIsochorenHalbe, cmdNewDraw[1]},
    };
    int links = Rand;
    for (const Spalte& sp : spalten) {
        QLabel* text = etikett(s, sp.text, links, Rand, 3000);
        text->setWordWrap(true);
        Lege(sp.zahl, links, Rand + Zeile + 30, 600, 345);
        Lege(sp.zaehler, links + 620, Rand + Zeile, 255, 405);
        LegeKnopf(sp.linien, links, Rand + 2 * Zeile + 120, 3000);
        LegeKnopf(sp.halbe, links, Rand + 3 * Zeile + 120, 3000);
        LegeKnopf(sp.neu, links, Rand + 4 * Zeile + 180, 1500, 360);
        // The next column starts 240 twips after the wider of the half-line box and the heading.
        // After the last round links is the right end of the page including its margin, and the
        // panel's width starts from it.
        links += std::max(ui::Width(sp.halbe), ui::Width(text)) + 2 * Rand;
    }

    // The panel as large as its widest page needs.
    int breite = links, hoehe = Rand + 5 * Zeile + 180 + 360;
    // Grows the size to the furthest right and bottom edge on the pages, plus a margin. The height
    // starts at 120 + 5 * 360 + 180 + 360 = 2460, so a page ending at 2000 twips changes nothing.
    // Controls have to be placed before this loop to be counted.
    for (int k = 0; k < tab3DDesign->count(); ++k)
        for (const QWidget* w : tab3DDesign->widget(k)->findChildren<QWidget*>()) {
            breite = std::max(breite, ui::Left(w) + ui::Width(w) + Rand);
            hoehe = std::max(hoehe, ui::Top(w) + ui::Height(w) + Rand);
        }
    // With scroll buttons off, the tabs need their full width; 60 twips are kept in reserve.
    breite = std::max(breite, ui::Twips(tab3DDesign->tabBar()->sizeHint().width()) + 60);
    // The height of the tab row comes on top of the page height, because the tab widget's own
    // height covers both.
    const int kopf = ui::Twips(tab3DDesign->tabBar()->sizeHint().height()) + 60;
    Lege(tab3DDesign, 60, 60, breite, hoehe + kopf);
    // Right-aligned with the tab widget, whose right edge is 60 + breite: starting 1300 further
    // left, a button 1300 wide ends on the same line.
    LegeKnopf(cmdCloseTab, 60 + breite - 1300, 60 + hoehe + kopf + 75, 1300, 360);
    // Only the size counts for long: Form_Resize moves the panel to its place in relation to the
    // chart. The height adds up the margin of 60, the tab widget, a gap of 75, the button of 360
    // and a lower margin of 75.
    Lege(fraTabs3, 0, 0, breite + 120, 60 + hoehe + kopf + 75 + 360 + 75);
}

void frmGraph3D::BaueKoordinaten() {
    fraCoord3Input = Panel(Innen, "fraCoord3Input", " Diagramm-Koordinaten ");
    fraCoord3Input_innen = Benannt(new QFrame(fraCoord3Input), "fraCoord3Input_innen");
    const char* etiketten[] = {"y(min)", "y(max)", "x(min)", "x(max)", "z(min)", "z(max)"};
    // Boxes are numbered 1 to 6 and their labels L[4] to L[9], in the order y, x, z with the
    // minimum before the maximum. The coordinate texts are exchanged as an array in this same
    // order, so a reordering has to be made on both sides.
    for (int k = 1; k <= 6; ++k) {
        const std::string name = "coord3(" + std::to_string(k) + ")";
        coord3[k] = Feld(fraCoord3Input_innen, name.c_str());
        L[k + 3] = new QLabel(U(etiketten[k - 1]), fraCoord3Input_innen);
        L[k + 3]->setObjectName(QString("L%1").arg(k + 3));
        // Minimum left, maximum right, one row per axis. For k = 4 the column is 1 and the row 1:
        // the label goes to 2160, 480 and the box to 2880, 450.
        const int spalte = (k - 1) % 2, zeile = (k - 1) / 2;
        Lege(L[k + 3], 60 + spalte * 2100, 60 + zeile * 420, 700, 285);
        Lege(coord3[k], 780 + spalte * 2100, 30 + zeile * 420, 1200, 345);
    }
    Lege(fraCoord3Input_innen, 60, 300, 4200, 1320);
    cmdCoord3_OK = Knopf(fraCoord3Input, "cmdCoord3_OK", "neu zeichnen");
    cmdCoord3_Esc = Knopf(fraCoord3Input, "cmdCoord3_Esc", "Abbrechen");
    LegeKnopf(cmdCoord3_OK, 1300, 1700, 1500, 360);
    LegeKnopf(cmdCoord3_Esc, 2900, 1700, 1350, 360);
    Lege(fraCoord3Input, 0, 0, 4380, 2180);
    // Queuing the panel is enough for its boxes and buttons, since a disabled parent disables its
    // children.
    spaeter_.push_back(fraCoord3Input);
}

void frmGraph3D::BaueAusgabe() {
    fraPrintIt = Panel(Innen, "fraPrintIt", "Bild drucken/speichern");
    frGraphFormat = Rahmen(fraPrintIt, "frGraphFormat", "");
    auto* format = new QLabel(U("Grafik-Format"), frGraphFormat);
    format->setObjectName("Label24");
    cmbGraphFormat = Benannt(new QComboBox(frGraphFormat), "cmbGraphFormat");
    Lege(format, 120, 120, 1400, 285);
    Lege(cmbGraphFormat, 120, 420, 3300, 345);
    Lege(frGraphFormat, 120, 330, 3600, 900);

    frPrintScaling = Rahmen(fraPrintIt, "frPrintScaling", "Scaling-Methoden ");
    const char* skalierung[] = {"A4-Format voll", "Vorgabe Höhe", "Vorgabe Breite"};
    // The index runs from 2 to 4 and is kept in the object names; the captions count from 0. i = 3
    // takes skalierung[1], "Vorgabe Höhe", and lies at 300 + 330 = 630.
    for (int i = 2; i <= 4; ++i) {
        optSM[i] = Wahl(frPrintScaling, ("optSM(" + std::to_string(i) + ")").c_str(), skalierung[i - 2]);
        LegeKnopf(optSM[i], 120, 300 + (i - 2) * 330, 1800);
    }
    ui::Optionsgruppe({optSM[2], optSM[3], optSM[4]});
    // A centimetre box with its caption before and "cm" after it.
    const auto zentimeter = [](QWidget* eltern, const char* text, const char* name, int links, int oben,
                               QLabel** etikett = nullptr) {
        // The caption and the "cm" sit 30 twips lower than the box to line up with its text. The
        // caption's pointer is handed out on request, for callers that need to reach the label
        // later.
        auto* l = new QLabel(U(text), eltern);
        Lege(l, links, oben + 30, 1200, 285);
        if (etikett) *etikett = l;
        QLineEdit* feld = Feld(eltern, name);
        Lege(feld, links + 1250, oben, 700, 345);
        Lege(new QLabel(U("cm"), eltern), links + 2000, oben + 30, 300, 285);
        return feld;
    };
    txtWidth_in_cm = zentimeter(frPrintScaling, "Breite =", "txtWidth_in_cm", 2000, 330, &Label8);
    txtHeight_in_cm = zentimeter(frPrintScaling, "Höhe  =", "txtHeight_in_cm", 2000, 720, &Label9);
    Label8->setObjectName("Label8");
    Label9->setObjectName("Label9");
    Lege(frPrintScaling, 120, 1300, 4500, 1350);

    frPrintPos = Rahmen(fraPrintIt, "frPrintPos", "Position");
    txtTop_in_cm = zentimeter(frPrintPos, "Rand oben =", "txtTop_in_cm", 120, 330);
    txtLeft_in_cm = zentimeter(frPrintPos, "Rand links  =", "txtLeft_in_cm", 120, 720);
    Lege(frPrintPos, 120, 2720, 4500, 1200);

    cmdPrint = Knopf(fraPrintIt, "cmdPrint", "Ausführen");
    cmdPrint_Esc = Knopf(fraPrintIt, "cmdPrint_Esc", "Abbrechen");
    LegeKnopf(cmdPrint, 1200, 4020, 1600, 360);
    LegeKnopf(cmdPrint_Esc, 2950, 4020, 1350, 360);
    Lege(fraPrintIt, 0, 0, 4740, 4500);
    spaeter_.push_back(fraPrintIt);
}

void frmGraph3D::BaueSchrift() {
    fraSchrift = Panel(Innen, "fraSchrift", "  Kopftext  ");
    schrift = Benannt(new QPlainTextEdit(fraSchrift), "schrift");
    Lege(schrift, 120, 330, 4200, 700);
    cmdFont = Knopf(fraSchrift, "cmdFont", "Schriftart");
    cmdSchriftVFarbe = Knopf(fraSchrift, "cmdSchriftVFarbe", "Schriftfarbe");
    cmdSchriftHFarbe = Knopf(fraSchrift, "cmdSchriftHFarbe", "Hintergrundfarbe");
    LegeKnopf(cmdFont, 120, 1110, 1300, 360);
    LegeKnopf(cmdSchriftVFarbe, 120, 1530, 1300, 360);
    LegeKnopf(cmdSchriftHFarbe, 120, 1950, 1300, 360);
    chkTextFrame = Kasten(fraSchrift, "chkTextFrame", "gerahmt");
    LegeKnopf(chkTextFrame, 2000, 1140);
    fraTextShift = Rahmen(fraSchrift, "fraTextShift", "Position");
    HScroll1 = Leiste(fraTextShift, "HScroll1", Qt::Horizontal);
    VScroll1 = Leiste(fraTextShift, "VScroll1", Qt::Vertical);
    Lege(HScroll1, 150, 420, 375, 375);
    Lege(VScroll1, 700, 420, 375, 375);
    // The two bars move a text, not an edge, so they get the range and step of text positions in
    // place of the range set by Leiste.
    for (QScrollBar* leiste : {HScroll1, VScroll1}) {
        leiste->setRange(0, TextortMax3D);
        leiste->setSingleStep(TextortSchritt3D);
    }
    Lege(fraTextShift, 2000, 1500, 1250, 900);
    cmdSchriftFertig = Knopf(fraSchrift, "cmdSchriftFertig", "Schließen");
    LegeKnopf(cmdSchriftFertig, 3100, 2550, 1250, 360);
    // Placed under the tool strip, at the height where the chart begins. Form_Resize does not move
    // this panel.
    Lege(fraSchrift, 0, ChartOben3D, 4440, 3030);
    spaeter_.push_back(fraSchrift);
}

// The lambdas below capture m by reference. That refers to the model inside Chart3D1, not to the
// local name, and so holds after this method has returned, as long as the chart widget exists.
void frmGraph3D::VerbindeGestaltung() {
    auto& m = Chart3D1->Modell();
    // Each flag box sets its chart flag to its own value.
    const auto flagge = [this](QCheckBox* box, auto setze) {
        // The box pointer and the setter are copied into the connection because it outlives this
        // call. The state is read at the click, after Qt has switched the tick.
        connect(box, &QCheckBox::clicked, this, [box, setze] { setze(box->isChecked()); });
    };
    flagge(chkZoned, [&m](bool an) { m.Konturen().Zonen = an; });
    flagge(chkContoured, [&m](bool an) { m.Konturen().Linien = an; });
    flagge(chkShaded, [&m](bool an) { m.Erhebung().Schattierung = an; });
    flagge(chkTransparent, [&m](bool an) { m.Erhebung().Transparent = an; });
    flagge(chkSolid, [&m](bool an) { m.Oberflaeche().Massiv = an; });
    flagge(ChkXGrid_XY, [&m](bool an) { m.Achse("X").Gitter.XY = an; });
    flagge(chkXGrid_XZ, [&m](bool an) { m.Achse("X").Gitter.XZ = an; });
    flagge(chkYGrid_XY, [&m](bool an) { m.Achse("Y").Gitter.XY = an; });
    flagge(chkYGrid_YZ, [&m](bool an) { m.Achse("Y").Gitter.YZ = an; });
    flagge(chkZGrid_XZ, [&m](bool an) { m.Achse("Z").Gitter.XZ = an; });
    flagge(chkZGrid_YZ, [&m](bool an) { m.Achse("Z").Gitter.YZ = an; });
    // Mesh lines; turning them off greys the half-line box, which keeps its tick and filter.
    flagge(chkXMesh, [this, &m](bool an) {
        // The flag and the greying belong together: a half-line filter has no effect to show while
        // the lines are off. The filter itself is left untouched, so switching the lines on again
        // brings back the former choice.
        m.Oberflaeche().XLinien = an;
        chkIsothermenHalbe->setEnabled(an);
    });
    flagge(chkYMesh, [this, &m](bool an) {
        m.Oberflaeche().YLinien = an;
        chkIsochorenHalbe->setEnabled(an);
    });
    flagge(chkIsothermenHalbe, [&m](bool an) { m.Oberflaeche().XFilter = MaschenfilterFuer(an); });
    flagge(chkIsochorenHalbe, [&m](bool an) { m.Oberflaeche().YFilter = MaschenfilterFuer(an); });

    connect(cmdVFarbe, &QPushButton::clicked, this, [this] { Farbwahl(true); });
    connect(cmdHFarbe, &QPushButton::clicked, this, [this] { Farbwahl(false); });

    // The counters: contour levels at once; the grid lines at the next draw.
    connect(UpDown1_IsoZ, &ui::AufAb::Change, this, [this, &m] {
        // The count is taken from the label, which the counter has already updated when Change
        // arrives, and is turned into contour levels without computing the surface again.
        m.Konturen().Stufen = KonturstufenFuer(ZahlImEtikett(LabX->text().toStdString()));
    });
    // Just stores the number. More grid lines mean a new calculation, so that waits for "neu
    // zeichnen" or another call of DrawSurface3D.
    connect(UpDown1_IsoT, &ui::AufAb::Change, this,
            [this] { GitterNY = ZahlImEtikett(lblIsoT->text().toStdString()); });
    connect(UpDown1_IsoV, &ui::AufAb::Change, this,
            [this] { GitterNX = ZahlImEtikett(lblIsoV->text().toStdString()); });
    // Both buttons do the same: a single draw takes the x count and the y count, whichever column
    // the button stands in.
    for (QPushButton* b : cmdNewDraw) connect(b, &QPushButton::clicked, this, [this] { DrawSurface3D(); });
    connect(cmd3DHelp, &QPushButton::clicked, this, [this] { cmd3DHelp_Click(); });
}

// Erases the objects from the waiting list, so that the constructor leaves them enabled. Objects
// that were never queued are passed over without effect.
void frmGraph3D::Verbunden(std::initializer_list<QObject*> objekte) {
    for (QObject* o : objekte) spaeter_.erase(std::remove(spaeter_.begin(), spaeter_.end(), o), spaeter_.end());
}

void frmGraph3D::VerbindeMenues() {
    // The handler is a pointer to a method without parameters, called through a lambda that drops
    // the checked state triggered carries. The action leaves the waiting list right after it is
    // connected.
    const auto menue = [this](const char* name, void (frmGraph3D::*handler)()) {
        QAction* a = Menue(name);
        connect(a, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
        Verbunden({a});
    };
    // The menu entry and the button cmdCoord3 run the same handler, so both open the coordinate
    // panel in the same state.
    menue("mnuCoord3", &frmGraph3D::cmdCoord3_Click);
    menue("mnuAddCritPoint", &frmGraph3D::mnuAddCritPoint_Click);
    menue("mnuAddIsobars", &frmGraph3D::mnuAddIsobars_Click);
    menue("mnuAddProjection", &frmGraph3D::mnuAddProjection_Click);
    menue("mnuDelCritPoint", &frmGraph3D::mnuDelCritPoint_Click);
    menue("mnuDelIsobars", &frmGraph3D::mnuDelIsobars_Click);
    menue("mnuDelProjection", &frmGraph3D::mnuDelProjection_Click);
    menue("mnuDiagramLook", &frmGraph3D::mnuDiagramLook_Click);
    menue("mnuHaupt", &frmGraph3D::mnuHaupt_Click);
    menue("mnuAddFooter", &frmGraph3D::mnuAddFooter_Click);
    menue("mnuIXIY", &frmGraph3D::mnuIXIY_Click);
    menue("mnuSaveOC3", &frmGraph3D::mnuSaveOC3_Click);
    menue("mnuLoadOC3", &frmGraph3D::mnuLoadOC3_Click);
    // For the numbered entries: the index builds the name and is also captured, so one handler
    // serves the whole group. Index 2 of "mnuBild" connects "mnuBild(2)" and passes 2.
    const auto feld = [this](const std::string& name, int index, void (frmGraph3D::*handler)(int)) {
        QAction* a = Menue(name + "(" + std::to_string(index) + ")");
        connect(a, &QAction::triggered, this, [this, handler, index] { (this->*handler)(index); });
        Verbunden({a});
    };
    for (int i = 1; i <= 5; ++i) feld("mnuTextDesign", i, &frmGraph3D::mnuTextDesign_Click);
    for (int i = 1; i <= 3; ++i) feld("mnuBild", i, &frmGraph3D::mnuBild_Click);
    // The signal also carries the shift state and the position; Qt lets a slot take fewer
    // arguments, and the handler needs the button alone.
    connect(Chart3D1, &Chart3D::MausRunter, this, [this](int knopf) { Chart3D1_MouseDown(knopf); });
    // A press on the free area of these panels starts dragging them.
    fraTabs3->installEventFilter(this);
    fraCoord3Input->installEventFilter(this);

    connect(cmdCloseTab, &QPushButton::clicked, this, [this] { fraTabs3->hide(); });
    connect(chkCeilingCont, &QCheckBox::clicked, this, [this] { chkCeilingCont_Click(); });
    connect(chkCeilingZon, &QCheckBox::clicked, this, [this] { chkCeilingZon_Click(); });
    connect(chk2Dprojection, &QCheckBox::clicked, this, [this] { chk2Dprojection_Click(); });
    Verbunden({cmdCloseTab, chkCeilingCont, chkCeilingZon, chk2Dprojection});
}

void frmGraph3D::VerbindeBlick() {
    // Hands the model the same limit that OptionSpin_Click applies to the angles, so turning with
    // the mouse and switching into the mode follow one rule.
    Chart3D1->Modell().SetzeDrehhaken(KlemmeDrehung);
    connect(OptionSpin, &QRadioButton::clicked, this, [this] { OptionSpin_Click(); });
    connect(OptionMove, &QRadioButton::clicked, this, [this] { OptionMove_Click(); });
    connect(OptionScale, &QRadioButton::clicked, this, [this] { OptionScale_Click(); });
    connect(cmdZoom3D, &QPushButton::clicked, this, [this] { cmdZoom3D_Click(); });
    connect(cmdReset, &QPushButton::clicked, this, [this] { cmdReset_Click(); });
    // The chart reports a release after its action has run. That order is needed here:
    // Chart3D1_MouseUp clears the action map, which would otherwise take the zoom away before it
    // was carried out.
    connect(Chart3D1, &Chart3D::MausHoch, this, [this] { Chart3D1_MouseUp(); });
    // The value settles only at the end of a thumb drag; meanwhile the thumb's
    // moves are the scroll events.
    for (QScrollBar* leiste : {HScroll, VScroll}) {
        const bool waagrecht = leiste == HScroll;
        leiste->setTracking(false);
        connect(leiste, &QScrollBar::sliderMoved, this, [this, waagrecht](int wert) { Bildlauf(waagrecht, true, wert); });
        connect(leiste, &QScrollBar::valueChanged, this,
                [this, waagrecht](int wert) { Bildlauf(waagrecht, false, wert); });
    }
    Verbunden({OptionSpin, OptionMove, OptionScale, cmdZoom3D, cmdReset, HScroll, VScroll});
}

void frmGraph3D::VerbindeKoordinaten() {
    connect(cmdCoord3, &QPushButton::clicked, this, [this] { cmdCoord3_Click(); });
    connect(cmdCoord3_OK, &QPushButton::clicked, this, [this] { cmdCoord3_OK_Click(); });
    connect(cmdCoord3_Esc, &QPushButton::clicked, this, [this] { SchliesseKoordinaten(); });
    // The number filter is attached to each of the six boxes. The key goes in by reference, since
    // the filter may replace it: a typed "1,5" arrives in the box as "1.5".
    for (int k = 1; k <= 6; ++k) {
        // Copy and paste pass; the other keys go through the number filter,
        // which turns a comma into the point. Enter reaches "neu zeichnen".
        ui::VerbindeKeyPress(coord3[k], [](int& taste) {
            if (taste == 3 || taste == 22) return;
            if (!PruefeZifferTaste(taste)) taste = 0;
        });
        ui::MarkiereBeiFokus(coord3[k]);
    }
    Verbunden({cmdCoord3, fraCoord3Input});
}

// ---- menus ---------------------------------------------------------------------

void frmGraph3D::mnuAddCritPoint_Click() {
    // Label 1 of the model is reserved for the critical point: mnuDelCritPoint_Click hides the
    // same one, so adding twice moves the marker instead of creating a second.
    const int typ = KurvenAnfrage.Diagramm3DTyp;
    if (typ == 4) {
        // The marker stays hidden: no point to anchor it at.
        platform::MsgBox("am kritischen Punkt cp => unendlich", platform::vbInformation | platform::vbOKOnly,
                         "Hinweis");
        return;
    }
    // Without a point for this diagram type nothing is changed, and a marker already shown stays
    // as it is.
    const std::optional<Punkt3D> k = KritischerPunkt3D(typ);
    if (!k) return;
    auto& m = Chart3D1->Modell();
    // The guard needs a name: an unnamed temporary would end in the same statement, and the writes
    // below would each be painted by themselves.
    const Stapel stapel(m);
    chart3d::Beschriftung& b = m.Beschriftung(1);
    b.X = k->X;
    b.Y = k->Y;
    b.Z = k->Z;
    b.Text = "CrP";
    b.Schrift = {"ARIAL", 9, true};
    b.Sichtbar = true;
}

// Text, font and anchor stay for the next "kritischen Punkt (CrP)".
void frmGraph3D::mnuDelCritPoint_Click() { Chart3D1->Modell().Beschriftung(1).Sichtbar = false; }

// The flag is set directly as well as through the box. mnuDelIsobars_Click switches the lines off
// but leaves the tick, and ticking a box that is already ticked runs no handler, so the box alone
// would not bring the lines back.
void frmGraph3D::mnuAddIsobars_Click() {
    ZeigeGestaltung(2);
    Chart3D1->Modell().Konturen().Linien = true;
    ui::SetChecked(chkContoured, true);
}

// The box "Schnittlinien zeigen" keeps its tick.
void frmGraph3D::mnuDelIsobars_Click() { Chart3D1->Modell().Konturen().Linien = false; }

// Here the boxes are enough: their click handlers pass the state on to the ceiling, and
// mnuDelProjection_Click clears the ticks, so the next call finds a change again.
void frmGraph3D::mnuAddProjection_Click() {
    ZeigeGestaltung(1);
    ui::SetChecked(chkCeilingCont, true);
    ui::SetChecked(chkCeilingZon, true);
}

// Back to the plain 3D look; the boxes of the surface's look keep their ticks.
void frmGraph3D::mnuDelProjection_Click() {
    // Clearing the boxes runs their handlers, which switch off the ceiling's lines and zones. The
    // surface is restored afterwards, so its values are the ones that remain.
    ui::SetChecked(chkCeilingCont, false);
    ui::SetChecked(chkCeilingZon, false);
    fraTabs3->hide();
    auto& m = Chart3D1->Modell();
    const Stapel stapel(m);
    m.Konturen().Zonen = false;
    m.Erhebung().Netz = true;
    m.Erhebung().Schattierung = true;
    m.Konturen().Linien = false;
}

// The design panel on the page last shown; Esc closes it.
void frmGraph3D::mnuDiagramLook_Click() {
    fraTabs3->show();
    fraTabs3->raise();
    SetCancelButton(cmdCloseTab);
}

// The main window to the front through its zero-size child; this window stays.
void frmGraph3D::mnuHaupt_Click() {
    // Tries the child form first and shows it if need be, because a hidden window cannot take the
    // focus. If it does not exist, the main window is raised directly; with neither, nothing
    // happens.
    if (ui::Form* phantom = ui::FormByName(fensternamen::frmPhantom)) {
        if (!phantom->Visible()) phantom->Show();
        phantom->SetFocus();
    } else if (QWidget* haupt = ui::MainWindowWidget()) {
        haupt->raise();
        haupt->activateWindow();
    }
}

// ---- ceiling projection ----------------------------------------------------------

void frmGraph3D::chkCeilingCont_Click() { Chart3D1->Modell().Decke().Linien = chkCeilingCont->isChecked(); }

// The box governs the ceiling, but in the flat view also the zones on the surface, which is then
// drawn from its contours. In the 3D view the surface's zones are left as they are.
void frmGraph3D::chkCeilingZon_Click() {
    auto& m = Chart3D1->Modell();
    const Stapel stapel(m);
    m.Decke().Zonen = chkCeilingZon->isChecked();
    if (chk2Dprojection->isChecked()) m.Konturen().Zonen = chkCeilingZon->isChecked();
}

// The flat view: the surface shown by its contour lines (and zones) only.
void frmGraph3D::chk2Dprojection_Click() {
    // With both this box and "mit Farbzonen" ticked, mesh and shading go off and lines and zones
    // on. Unticking this one brings mesh and shading back and switches the zones off, whatever the
    // zone box says; the contour lines stay as they were.
    auto& m = Chart3D1->Modell();
    const Stapel stapel(m);
    m.Konturen().Zonen = chkCeilingZon->isChecked();
    if (chk2Dprojection->isChecked()) {
        m.Erhebung().Netz = false;
        m.Erhebung().Schattierung = false;
        m.Konturen().Linien = true;
    } else {
        m.Konturen().Zonen = false;
        m.Erhebung().Netz = true;
        m.Erhebung().Schattierung = true;
    }
}

// ---- view ------------------------------------------------------------------------

void frmGraph3D::LoescheAktionen() { Chart3D1->LoescheAktionen(); }

void frmGraph3D::AktiviereRotieren() { OptionSpin->setEnabled(true); }

// An enabled bar is centred; its old value is set first, so that its change
// handler finds nothing to replay.
void frmGraph3D::SetzeScrollbars(bool waagrecht, bool senkrecht) {
    // alt is a reference to the form's member, so the assignment in the loop reaches HScrollAlt or
    // VScrollAlt although the table is local. A bar that is switched off keeps both its position
    // and its old value.
    const struct {
        QScrollBar* leiste;
        bool an;
        int& alt;
    } leisten[] = {{HScroll, waagrecht, HScrollAlt}, {VScroll, senkrecht, VScrollAlt}};
    for (const auto& l : leisten) {
        if (!l.an) {
            l.leiste->setEnabled(false);
            continue;
        }
        l.alt = BildlaufMitte(l.leiste->minimum(), l.leiste->maximum());
        l.leiste->setValue(l.alt);
        l.leiste->setEnabled(true);
    }
}

// Switches the mouse to another mode. The old actions are cleared first, as otherwise those of two
// modes would stand in the map together. Mausmodus changes last; the recentring before it may
// still reach Bildlauf under the former mode, where it finds the old value equal to the new one.
void frmGraph3D::RichteModusEin(int mausmodus) {
    const Moduseinrichtung e = EinrichtungFuer(mausmodus);
    LoescheAktionen();
    for (const chart3d::Aktionseintrag& a : e.Aktionen) Chart3D1->FuegeAktionHinzu(a.Art, a.Modifikator, a.Taste, a.Aktion);
    AktiviereRotieren();
    SetzeScrollbars(e.HScroll, e.VScroll);
    Mausmodus = mausmodus;
}

void frmGraph3D::SetzeModusRotieren() { RichteModusEin(ModusDrehen); }

// The mode is set before the option is looked at, because cmdReset_Click calls this while another
// option may still be selected. Limiting the angles is reserved for the selected case and covers
// the first and second angle, not the third.
void frmGraph3D::OptionSpin_Click() {
    SetzeModusRotieren();
    ZoomAktiv = false;
    if (!OptionSpin->isChecked()) return;
    chart3d::Blick& b = Chart3D1->Modell().Blick();
    KlemmeDrehung(b.Erster, b.Zweiter);
}

// Leaving an armed zoom comes first and happens in either case; the mode follows if the option is
// really selected.
void frmGraph3D::OptionMove_Click() {
    ZoomAktiv = false;
    if (OptionMove->isChecked()) RichteModusEin(ModusVerschieben);
}

void frmGraph3D::OptionScale_Click() {
    ZoomAktiv = false;
    if (OptionScale->isChecked()) RichteModusEin(ModusVergroessern);
}

void frmGraph3D::cmdZoom3D_Click() {
    ZoomAktiv = true;
    // Has to run before RichteModusEin, which overwrites Mausmodus with the zoom mode. The former
    // memory is passed along too, for a press on Zoom while the zoom is already armed.
    ModusVorZoom = ModusVorZoomFuer(Mausmodus, ModusVorZoom);
    platform::Svc().cursor->SetAppPointer(platform::PointerCross);
    RichteModusEin(ModusZoom);
}

// Any release over the chart ends an armed box zoom. Selecting the three
// options in turn runs the click handler of the mode before the zoom last.
void frmGraph3D::Chart3D1_MouseUp() {
    // The pointer is reset on any release, before the check for an armed zoom. With no zoom armed,
    // the mode and its actions stay untouched.
    platform::Svc().cursor->SetAppPointer(platform::PointerDefault);
    if (!ZoomAktiv) return;
    LoescheAktionen();
    ZoomAktiv = false;
    ui::Select(OptionSpin);
    ui::Select(OptionMove);
    ui::Select(OptionScale);
    // The three selections above end on scaling, so that mode needs no line of its own. With
    // ModusVorZoom = 2 the order is spin, move, scale, move, and moving is in force at the end.
    if (ModusVorZoom == 1) ui::Select(OptionSpin);
    if (ModusVorZoom == 2) ui::Select(OptionMove);
}

// The inner block ends the batch before the scroll bars and the mode are set. The start angles are
// written first and the reset action runs after them, in the same batch. Bars that are off are not
// moved by the recentring.
void frmGraph3D::cmdReset_Click() {
    {
        auto& m = Chart3D1->Modell();
        const Stapel stapel(m);
        chart3d::Blick& b = m.Blick();
        b.Dritter = StartDrehung3;
        b.Zweiter = StartDrehung2;
        b.Erster = StartDrehung1;
        Chart3D1->RufeAktionAuf(chart3d::AktionZuruecksetzen, 0, 0);
    }
    SetzeScrollbars(HScroll->isEnabled(), VScroll->isEnabled());
    OptionSpin_Click();
    ui::Select(OptionSpin);
    platform::Svc().cursor->SetAppPointer(platform::PointerDefault);
}

// One handler for both bars and both kinds of event. The two references pick the bar's own memory,
// while stand also holds the other bar's position, as an action needs a full point. Dragging the
// horizontal bar to 300 with the vertical one at 120 gives {true, 300, 120}.
void frmGraph3D::Bildlauf(bool waagrecht, bool ziehen, int wert) {
    bool& zieht = waagrecht ? HScrollZieht : VScrollZieht;
    int& alt = waagrecht ? HScrollAlt : VScrollAlt;
    const Bildlaufstand stand{waagrecht, wert, (waagrecht ? VScroll : HScroll)->value()};
    const Bildlaufschritt schritt =
        ziehen ? BildlaufZiehen({zieht, alt}, stand, Mausmodus) : BildlaufGeaendert({zieht, alt}, stand, Mausmodus);
    // No actions means nothing to do, and the stored state stays unchanged too. This is the way
    // out when code has set a bar and its old value together.
    if (schritt.Aufrufe.empty()) return;
    auto& m = Chart3D1->Modell();
    const Stapel stapel(m);
    // The actions run in the order given, as if the mouse had performed them one after another.
    // The new state is stored after them.
    for (const Aktionsaufruf& a : schritt.Aufrufe) Chart3D1->RufeAktionAuf(a.Aktion, a.X, a.Y);
    zieht = schritt.Danach.Zieht;
    alt = schritt.Danach.Alt;
}

// ---- coordinate panel --------------------------------------------------------------

// Opening takes the z limits the chart shows into Bereich3D, also when the
// panel is then cancelled.
void frmGraph3D::cmdCoord3_Click() {
    // Read before the boxes are filled, so that they show the z limits in force on the chart. The
    // range is kept in float, so a limit loses its digits beyond about seven.
    const chart3d::Spanne z = std::as_const(Chart3D1->Modell()).Grenzen("Z");
    Bereich3D.zmin = static_cast<float>(z.Min);
    Bereich3D.zmax = static_cast<float>(z.Max);
    SchreibeKoordinaten();
    fraCoord3Input->show();
    fraCoord3Input->raise();
    SetCancelButton(cmdCoord3_Esc);
    SetDefaultButton(cmdCoord3_OK);
    coord3[1]->setFocus();
}

// The texts count from 0 and the boxes from 1: texte[0] goes into coord3[1]. Also used to put the
// boxes back after a refused input.
void frmGraph3D::SchreibeKoordinaten() {
    const Koordinatenfelder texte = Koordinatentexte(Bereich3D);
    for (int k = 1; k <= 6; ++k) ui::SetText(coord3[k], QString::fromStdString(texte[k - 1]));
}

void frmGraph3D::cmdCoord3_OK_Click() {
    Koordinatenfelder felder;
    // All six texts are collected before the first check, so the checks see them together and
    // Bereich3D is not touched while one may still fail.
    for (int k = 1; k <= 6; ++k) felder[k - 1] = coord3[k]->text().toStdString();
    // A text that is no number is named; the boxes keep what was typed.
    if (const int k = KoordinatenfeldOhneZahl(felder); k >= 0) {
        platform::MsgBox(KoordinatenFehlerText(felder, k), platform::vbCritical | platform::vbOKOnly, EingabeFehlerTitel);
        // k counts from 0 and the boxes from 1: a bad fourth text gives k = 3 and puts the focus
        // on coord3[4], with its text selected for overtyping.
        coord3[k + 1]->setFocus();
        coord3[k + 1]->selectAll();
        return;
    }
    // Gives either an error text or a complete new range. On an error Bereich3D stays as it was
    // and the boxes are rewritten from it, so here the typed values are dropped, unlike in the
    // check before.
    const auto ergebnis = PruefeKoordinaten(felder, Bereich3D);
    if (const auto* fehler = std::get_if<std::string>(&ergebnis)) {
        platform::MsgBox(*fehler, platform::vbCritical | platform::vbOKOnly, EingabeFehlerTitel);
        SchreibeKoordinaten();
        return;
    }
    // The new range has to be stored before the two calls below, since both read it. The axes are
    // set up first, then the surface is computed for them.
    Bereich3D = std::get<Bereich3DDaten>(ergebnis);
    SchliesseKoordinaten();
    InitGraph3D();
    DrawSurface3D();
}

// A hidden panel's "neu zeichnen" no longer answers Enter: it would take
// over edits that were cancelled.
void frmGraph3D::SchliesseKoordinaten() {
    fraCoord3Input->hide();
    SetDefaultButton(nullptr);
}

void frmGraph3D::Farbwahl(bool vorn) {
    auto& m = Chart3D1->Modell();
    const uint32_t jetzt = vorn ? m.Erhebung().Vorn : m.Erhebung().Hinten;
    // An empty result leaves the colour alone. The button is then repainted from the model either
    // way, so it cannot drift from the chart.
    if (const auto farbe = Farbdialog(jetzt)) {
        chart3d::Erhebung& e = m.Erhebung();
        (vorn ? e.Vorn : e.Hinten) = *farbe;
    }
    // The button shows the colour in force.
    const chart3d::Erhebung& e = std::as_const(m).Erhebung();
    SetzeKnopffarbe(vorn ? cmdVFarbe : cmdHFarbe, vorn ? e.Vorn : e.Hinten);
}

void frmGraph3D::cmd3DHelp_Click() {
    platform::MsgBox(
        "Falls einmal im Koordinatenraum keine Funktionsfläche gezeichnet wird,\n"
        "kann das zwei Ursachen haben:\n"
        "1.) Zu wenig Speicherplatz, starten Sie das Programm neu.\n"
        "2.) Untaugliche Vorgaben für die Achsenbereiche",
        platform::vbOKOnly, "Hinweis");
}

// The number is the position of the page in the order BaueGestaltung adds them: 0 is the surface,
// 1 the projection, 2 the z cuts.
void frmGraph3D::ZeigeGestaltung(int seite) {
    fraTabs3->show();
    fraTabs3->raise();
    tab3DDesign->setCurrentIndex(seite);
}

void frmGraph3D::Form_Load() {
    auto& m = Chart3D1->Modell();
    SetCaption(QString::fromStdString(Graph3DFenstertitel(AktStoff.StoffName)));
    const platform::TwipsPos pos = FensterPos.PosGraph3D;
    // Takes 65 percent of the screen's width and 77 percent of its height: 20000 twips of width
    // give a window of 13000.
    Move(pos.Left, pos.Top, static_cast<int>(std::lround(0.65 * ui::ScreenWidthTwips())),
         static_cast<int>(std::lround(0.77 * ui::ScreenHeightTwips())));
    // Called directly so that the chart has its size before its area is read further down for the
    // scroll bars.
    Form_Resize();
    const int bildschirmPixel = ui::ScreenWidthTwips() / ui::TwipsProPixel;

    ui::SetText(txtTop_in_cm, " 3");
    ui::SetText(txtLeft_in_cm, " 4");
    ui::SetText(txtHeight_in_cm, " 10");
    ui::SetText(txtWidth_in_cm, " 15");
    ui::SetLeft(fraPrintIt, 0);
    ui::SetTop(fraPrintIt, 0);

    // Covers the rest of the loading, including the first draw at the end. The settings in between
    // would otherwise paint a half-prepared chart.
    const Stapel stapel(m);
    ui::SetChecked(chkFrame, false);
    ui::SetChecked(chkCubeFrame, true);
    RichteChart3DEin(m, Graph3DKopftext(Bereich3D.Titel3D, AktStoff.StoffName),
                     Graph3DKopfgroesse(bildschirmPixel), VScroll->width());
    // Read after RichteChart3DEin, so the bars start at the edges the chart has now.
    const chart3d::Flaechenlage lage = m.Lage();
    scrHChartArea->setValue(lage.Breite);
    scrHLChartArea->setValue(lage.Links);
    scrVChartArea->setValue(lage.Hoehe);
    scrVOChartArea->setValue(lage.Oben);

    // The first angle comes from the model as just set up, rounded to a whole number with halves
    // going to the even side: 2.5 becomes 2 and 3.5 becomes 4. The other two are constants.
    // cmdReset_Click writes all three back.
    StartDrehung1 = Ganz16(m.Blick().Erster);
    StartDrehung2 = StartDrehung2Wert;
    StartDrehung3 = StartDrehung3Wert;

    // The boxes show the surface settings; those that change run their handlers.
    ui::SetChecked(chkSolid, true);
    // Greyed by hand: chkYMesh is still unticked from its creation, so setting it to false below
    // changes nothing and does not run the handler that would grey this box.
    chkIsochorenHalbe->setEnabled(false);
    ui::SetChecked(chkXMesh, true);
    ui::SetChecked(chkYMesh, false);
    ui::SetChecked(chkIsochorenHalbe, false);
    ui::SetChecked(chkIsothermenHalbe, false);
    LabX->setText(QString::number(SchnitteStart));
    SetzeKnopffarbe(cmdVFarbe, m.Erhebung().Vorn);
    SetzeKnopffarbe(cmdHFarbe, m.Erhebung().Hinten);
    ui::SetChecked(chkShaded, true);

    Einheiten& e = Einheit;
    GetEinheitenFaktoren(e.EinheitenModus, e.VolFaktor, e.EinheitT, e.EinheitP, e.EinheitV);

    const chart3d::Flaechenlage flaeche = m.Lage();
    // The bars get ranges that depend on the chart area, the horizontal one on left edge and
    // width, the vertical one on top edge and height.
    const Bildlaufwerte h = BildlaufUeber(flaeche.Links, flaeche.Breite);
    const Bildlaufwerte v = BildlaufUeber(flaeche.Oben, flaeche.Hoehe);
    // The start value is the old one before the bar takes it: nothing to replay.
    for (auto [leiste, w, alt] : {std::tuple{HScroll, h, &HScrollAlt}, std::tuple{VScroll, v, &VScrollAlt}}) {
        {
            // A new range can shift the value into it: a bar at 0 that gets a minimum of 200 jumps
            // to 200. Blocked signals keep that jump from reaching Bildlauf while the old value is
            // not yet set. The block ends before setValue.
            const QSignalBlocker still(leiste);
            leiste->setRange(w.Min, w.Max);
        }
        *alt = w.Wert;
        leiste->setValue(w.Wert);
        leiste->setSingleStep(w.Klein);
        leiste->setPageStep(w.Gross);
    }

    // The labels are built with fixed captions and renamed here for the diagram type, in the order
    // of the boxes: etiketten[0] goes to L[4].
    const std::array<std::string, 6> etiketten = Koordinatenetiketten(KurvenAnfrage.Diagramm3DTyp);
    for (int k = 0; k < 6; ++k) L[k + 4]->setText(QString::fromStdString(etiketten[k]));

    // Starts the window in rotation mode. It comes after the ranges are set, because the mode
    // change centres the bars between their limits.
    ui::Select(OptionSpin);
    ui::Select(opt2Gitter[1]);
    ui::Select(optSM[4]);

    // The counts must be in place before the draw below. The labels are written to match, as the
    // counters show and read the number there.
    GitterNX = GitterNXStart;
    GitterNY = GitterNYStart;
    lblIsoT->setText(QString::number(GitterNY));
    lblIsoV->setText(QString::number(GitterNX));

    InitGraph3D();
    DrawSurface3D();
}

void frmGraph3D::InitGraph3D() {
    auto& m = Chart3D1->Modell();
    const Stapel stapel(m);
    // The qualified name is needed: inside the class, a plain InitGraph3D would find this method
    // and not the free function that sets up the model.
    qirv::InitGraph3D(m, Bereich3D, KurvenAnfrage.Diagramm3DTyp);
    const chart3d::Modell& c = m;
    // The boxes follow the model here, not the other way round. A box that changes runs its
    // handler, which writes the same value back.
    ui::SetChecked(ChkXGrid_XY, c.Achse("X").Gitter.XY);
    ui::SetChecked(chkXGrid_XZ, c.Achse("X").Gitter.XZ);
    ui::SetChecked(chkYGrid_XY, c.Achse("Y").Gitter.XY);
    ui::SetChecked(chkYGrid_YZ, c.Achse("Y").Gitter.YZ);
    ui::SetChecked(chkZGrid_XZ, c.Achse("Z").Gitter.XZ);
    ui::SetChecked(chkZGrid_YZ, c.Achse("Z").Gitter.YZ);
    // The sample shows the colour of the X axis grid on behalf of the grid as a whole.
    SetzeKnopffarbe(cmdGitterFarbe, c.Achse("X").Gitterfarbe);
}

void frmGraph3D::DrawSurface3D() {
    auto& m = Chart3D1->Modell();
    const Stapel stapel(m);
    try {
        // The grid is computed in full before LadeGitter is entered, so a calculation that throws
        // leaves the loaded surface untouched. Exceptions other than invalid_argument pass on to
        // the caller.
        m.LadeGitter(CalcCurve3D(KurvenAnfrage.Diagramm3DTyp, GitterNX, GitterNY, Bereich3D,
                                 Option.SKurvenZeichnen));
    } catch (const std::invalid_argument&) {
        // Ranges that are not finite: the chart keeps the surface it has.
    }
}

void frmGraph3D::Form_QueryUnload(bool&, ui::UnloadMode) {
    // Remembers where the window stood for the next Form_Load; the size is not kept. The
    // coordinates are held to the 16-bit range, so 40000 would be stored as 32767. The cancel
    // argument is left alone: this handler does not stop the closing.
    const platform::TwipsPos p = Position();
    FensterPos.PosGraph3D = {Ganz16(p.Left), Ganz16(p.Top)};
}

void frmGraph3D::Form_Resize() {
    const int menue = Menueleiste->sizeHint().height();
    Menueleiste->setGeometry(0, 0, width(), menue);
    // The lower bound keeps the height from going negative: a window 20 pixels high under a menu
    // bar of 24 would give -4 and gets 0.
    Innen->setGeometry(0, menue, width(), std::max(0, height() - menue));

    auto& m = Chart3D1->Modell();
    const Stapel stapel(m);
    // The layout is worked out in twips, hence the conversion of the inner size. Innen has to have
    // its new geometry by then.
    const Anordnung3D a = ChartAnordnung(Width(), Height(), ui::Twips(Innen->width()), ui::Twips(Innen->height()));
    const Rechteck3D& c = a.Chart;
    ui::Move(Chart3D1, c.Links, c.Oben, c.Breite, c.Hoehe);
    // Needs the chart widget at its new size, so it follows the move: the area is fitted to width
    // and height in pixels.
    m.SetzeLage(ChartflaecheFuer(m.Lage(), Chart3D1->width(), Chart3D1->height()));

    const auto lege = [](QWidget* w, const Rechteck3D& r) { ui::Move(w, r.Links, r.Oben, r.Breite, r.Hoehe); };
    // Both panels are placed afresh from the chart's rectangle and their own size, so one that was
    // dragged elsewhere returns to its corner when the window is resized.
    lege(fraTabs3, UntenRechts(c, ui::Width(fraTabs3), ui::Height(fraTabs3)));
    lege(fraCoord3Input, ObenRechts(c, ui::Width(fraCoord3Input), ui::Height(fraCoord3Input)));
    // The thickness comes from the current style in pixels and is converted, since the placement
    // works in twips. The same value serves as the height of the horizontal bar and the width of
    // the vertical one.
    const int dicke = ui::Twips(style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    const Bildlaufleisten3D l = BildlaufleistenAn(c, dicke, dicke);
    lege(HScroll, l.H);
    lege(VScroll, l.V);
}

}  // namespace qirv
