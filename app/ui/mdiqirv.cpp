/*
 * Builds the program's main window with menus, tool bar, status bar and work area for child
 * windows, and lets other code reach the controls by name or button number. The constructor
 * creates the controls and records them in eintraege_ and the tool-bar arrays; Form_Load() then
 * registers the window and the program's services, attaches handlers, sets the start state and
 * loads a project named on the command line. A menu click goes through RufeAuf() to the handler
 * stored under the item's name, a tool-bar click through Toolbar1_ButtonClick(). Closing the
 * window and the exit item share one path, guarded by beendet_.
 */
#include "app/ui/mdiqirv.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QLinearGradient>
#include <QLocale>
#include <QMenuBar>
#include <QVBoxLayout>
#include <stdexcept>
#include <vector>

#include "app/bankanzeige.h"
#include "app/beenden.h"
#include "app/hauptfensterdienste.h"
#include "app/hauptmenue.h"
#include "app/reset.h"
#include "app/start.h"
#include "app/ui/datenmenue.h"
#include "app/ui/frmphantom.h"
#include "app/ui/menueanbindung.h"
#include "app/ui/symbole.h"
#include "app/ui/werkzeugleiste.h"
#include "calcsetup/ui/rechenfenster.h"
#include "core/lempeji_seam.h"
#include "core/state.h"
#include "curves/kurvenengine.h"
#include "curves/ui/frminputprozesslinien.h"
#include "curves/ui/frmtpvsinputbox.h"
#include "data/projekt.h"
#include "data/ui/datenfenster.h"
#include "dbeditor/ui/frmqbankedit.h"
#include "diagram2d/ui/frmqgraph2d.h"
#include "diagram3d/ui/frmgraph3d.h"
#include "editors/ui/frmqxyedit.h"
#include "fitting/editordienste.h"
#include "fitting/ui/frmqfitting.h"
#include "platform/mainwindow.h"
#include "platform/services.h"
#include "platform/ui/text.h"
#include "session/fensterdienste.h"
#include "session/fensterpos.h"
#include "session/kurvendienste.h"
#include "session/lempeji.h"
#include "session/programm.h"
#include "session/sitzung.h"
#include "statecalc/ui/ergebnisfensteranbindung.h"
#include "statecalc/zustandsrechner.h"

namespace qirv {

// A replaceable function, so the last step of the exit can be exchanged. By default it tells Qt's
// event loop to end with code 0; the call itself returns, and the code after it still runs.
std::function<void()> mdiQIRV::ProgrammEnde = [] { QCoreApplication::exit(0); };

namespace {

using ui::Q;


// "Toolbar1(8)" -> 8, anything else -> 0.
int KnopfIndex(std::string_view name) {
    // For "Toolbar1(8)" the prefix takes 9 of the 11 characters and the bracket one, which leaves
    // "8". An empty name fails the prefix test first, so back() is not reached for it.
    constexpr std::string_view vorne = "Toolbar1(";
    if (name.substr(0, vorne.size()) != vorne || name.back() != ')') return 0;
    const auto zahl = name.substr(vorne.size(), name.size() - vorne.size() - 1);
    int i = 0;
    for (char c : zahl) {
        if (c < '0' || c > '9') return 0;
        i = i * 10 + (c - '0');
    }
    // Empty brackets and numbers outside the tool bar also give 0, and callers then treat the text
    // as an ordinary control name.
    return (i >= 1 && i <= ToolbarKnopfZahl) ? i : 0;
}

// Button numbers start at 1, table positions at 0. The index must be valid, and the table must be
// ordered by button number.
bool IstPlatzhalter(int index) { return ToolbarKnoepfe()[static_cast<size_t>(index - 1)].Platzhalter; }

// Widths of the strip controls, which only the window's design holds.
constexpr int DiagnoseBreite = 2100;
// Narrow, because the lamp lies on the left end of the diagnosis button; the blanks at the start
// of that button's caption leave room for it.
constexpr int AmpelBreite = 330;
constexpr int ErstnutzerBreite = 1500;

}  // namespace

mdiQIRV::mdiQIRV()
    : Rahmen(new QMainWindow(this)),
      MDIArea(new QMdiArea(Rahmen)),
      Toolbar1(new QToolBar(Rahmen)),
      Streifen(new QWidget),
      txtAmpel(new QLineEdit(Streifen)),
      cmdDatenDiagnose(new QPushButton(Q("     Daten-Diagnose"), Streifen)),
      cmdErstnutzer(new QPushButton(Q("Erste Schritte"), Toolbar1)),
      StatusBar1(new QStatusBar(Rahmen)) {
    setWindowTitle(Q(Titel));
    setWindowIcon(ProgrammSymbol());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Rahmen);
    // A QMainWindow is a window of its own by default. As a plain widget it fills this form's
    // layout and only supplies the menu bar, tool bar and status bar.
    Rahmen->setWindowFlags(Qt::Widget);
    Rahmen->setCentralWidget(MDIArea);
    Rahmen->setStatusBar(StatusBar1);
    MDIArea->setObjectName("MDIArea");
    // A child window larger than the work area stays reachable: the area scrolls.
    MDIArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    MDIArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QLinearGradient hintergrund(0, 0, 0, 900);
    hintergrund.setColorAt(0, QColor(96, 120, 150));
    hintergrund.setColorAt(1, QColor(52, 66, 88));
    MDIArea->setBackground(hintergrund);

    // These calls record the control names that Verbinde(), SetEnabled() and the others look up,
    // so they must be done before Form_Load() attaches handlers.
    BaueMenues();
    BaueToolbar();
    BaueStatusleiste();
    resize(1280, 800);
}

// Covers a window destroyed without Form_Unload(). After a normal unload Abmelden() has run
// already; it withdraws only registrations that still point to this window.
mdiQIRV::~mdiQIRV() { Abmelden(); }

// ---- building ----------------------------------------------------------------

void mdiQIRV::BaueMenues() {
    // Turns a flat list of rows with levels into a menu tree. stapel[n] holds the menu last opened
    // at level n, so a row finds its parent at level n - 1. With levels 0, 1, 2, 1 the first two
    // rows become menus, the third goes into the second, and the fourth goes back into the first.
    // Eight places allow menus at levels 0 to 7.
    const auto zeilen = HauptMenue();
    std::vector<QMenu*> stapel(8, nullptr);
    for (size_t i = 0; i < zeilen.size(); ++i) {
        const MenuZeile& z = zeilen[i];
        // A row is a menu exactly when the next row lies deeper; the last row therefore cannot be
        // one.
        const bool hatKinder = i + 1 < zeilen.size() && zeilen[i + 1].Ebene > z.Ebene;
        QMenu* eltern = z.Ebene > 0 ? stapel[static_cast<size_t>(z.Ebene - 1)] : nullptr;
        Eintrag e;
        if (hatKinder) {
            e.menu = new QMenu(Q(z.Caption), this);
            e.menu->setObjectName(Q(z.Name));
            // A hidden top-level menu is kept off the menu bar but still recorded under its name,
            // so PopupMenu() can open it at the cursor.
            if (eltern)
                eltern->addMenu(e.menu);
            else if (!(z.Flags & kVerborgen))
                Rahmen->menuBar()->addMenu(e.menu);
            // The menu's own action stands for it from here on, so caption, visibility and
            // enabling work for menus as they do for single items.
            e.action = e.menu->menuAction();
            e.hatHandler = true;  // a menu opens
            stapel[static_cast<size_t>(z.Ebene)] = e.menu;
        } else if (std::string_view(z.Caption) == "-") {
            // A separator row must lie at level 1 or deeper, since eltern is null at level 0.
            e.action = eltern->addSeparator();
        } else {
            e.action = new QAction(Q(z.Caption), this);
            if (eltern)
                eltern->addAction(e.action);
            else
                Rahmen->menuBar()->addAction(e.action);
        }
        e.action->setObjectName(Q(z.Name));
        if (z.Flags & kVerborgen) e.action->setVisible(false);
        // Holds only what the program wants. Whether the item can be used also depends on a
        // handler, which Zeige() adds to the decision.
        e.aktiv = !(z.Flags & kDeaktiviert);
        // Rows without a name are not recorded, so other code cannot address them, and they get no
        // click connection.
        if (*z.Name) {
            if (!hatKinder && !e.action->isSeparator()) {
                // The lambda keeps its own copy of the name and looks the handler up at the click.
                // That is why handlers can be attached or replaced long after the menu is built.
                const std::string name = z.Name;
                connect(e.action, &QAction::triggered, this, [this, name] { RufeAuf(name); });
            }
            // emplace leaves an existing entry as it is, so a name used twice would leave the
            // second item unreachable. The exception reports that while the window is being built.
            auto [it, neu] = eintraege_.emplace(z.Name, e);
            if (!neu) throw std::logic_error(std::string("menu item twice: ") + z.Name);
            Zeige(it->second);
        } else {
            e.action->setEnabled(true);
        }
    }
}

void mdiQIRV::BaueToolbar() {
    Rahmen->addToolBar(Toolbar1);
    Toolbar1->setObjectName("Toolbar1");
    Toolbar1->setMovable(false);
    Toolbar1->setFloatable(false);
    Toolbar1->setIconSize(QSize(24, 24));
    Toolbar1->setContextMenuPolicy(Qt::PreventContextMenu);
    bool trennerDavor = true;  // no separator at the start, one for a run of them
    for (const ToolbarKnopf& k : ToolbarKnoepfe()) {
        QAction* a = nullptr;
        // A tool tip marks a real button, the placeholder takes the strip, and the remaining rows
        // are separators. A separator directly after another, or at the start, is dropped.
        if (k.ToolTip) {
            a = Toolbar1->addAction(ToolbarSymbol(k.Index), QString());
            a->setToolTip(Q(k.ToolTip));
            const int index = k.Index;
            connect(a, &QAction::triggered, this, [this, index] { Toolbar1_ButtonClick(index); });
            trennerDavor = false;
        } else if (k.Platzhalter) {
            a = Toolbar1->addWidget(Streifen);
            trennerDavor = false;
        } else if (!trennerDavor) {
            a = Toolbar1->addSeparator();
            trennerDavor = true;
        }
        if (a) a->setObjectName(QString("Toolbar1(%1)").arg(k.Index));
        // A dropped separator leaves a null pointer here, so users of knoepfe_ and Knopf() have to
        // test for it. The slot is the button number itself, counted from 1.
        knoepfe_[static_cast<size_t>(k.Index)] = a;
        // Wanted as enabled although the action is greyed out just below; VerbindeKnopf() applies
        // this value once there is a command.
        knopfAktiv_[static_cast<size_t>(k.Index)] = true;
        if (a && k.ToolTip) a->setEnabled(false);  // no command attached yet
    }

    // The strip: the diagnosis button with the data lamp on its left part.
    txtAmpel->setObjectName("txtAmpel");
    // The lamp is a line edit used only as a coloured field: it takes no input and no focus. A
    // line edit has no click signal, so eventFilter() picks up the mouse instead.
    txtAmpel->setReadOnly(true);
    txtAmpel->setFocusPolicy(Qt::NoFocus);
    txtAmpel->setFrame(true);
    txtAmpel->setCursor(Qt::PointingHandCursor);
    txtAmpel->setToolTip(Q(" \"Daten-Ampel\" grün - gelb - orange - rot "));
    txtAmpel->installEventFilter(this);
    cmdDatenDiagnose->setObjectName("cmdDatenDiagnose");
    cmdDatenDiagnose->setToolTip(
        Q(" \"Daten-Ampel\" zeigt Datensituation und daraus folgende Berechnungsmöglichkeiten "));
    cmdErstnutzer->setObjectName("cmdErstnutzer");
    cmdErstnutzer->setToolTip(Q(" Einführung in QIRV anhand von Beispielen "));
    ui::SetWidth(cmdDatenDiagnose, DiagnoseBreite);
    ui::SetWidth(txtAmpel, AmpelBreite);
    ui::SetWidth(cmdErstnutzer, ErstnutzerBreite);
    // 900 free at the left, where Form_Load() puts the button, 2100 for the button and 120 after
    // it: 3120 in all.
    Streifen->setFixedWidth(ui::Px(900 + DiagnoseBreite + 120));
    // Lamp and button are siblings that overlap, and the lamp has to be drawn in front.
    txtAmpel->raise();
    for (auto [name, w] : {std::pair{"txtAmpel", static_cast<QWidget*>(txtAmpel)},
                           std::pair{"cmdDatenDiagnose", static_cast<QWidget*>(cmdDatenDiagnose)},
                           std::pair{"cmdErstnutzer", static_cast<QWidget*>(cmdErstnutzer)}}) {
        // The strip controls share the registry with the menu items, but with a widget instead of
        // an action. SetEnabled() and Verbinde() therefore work for them, while Menu() rejects
        // them.
        Eintrag e;
        e.widget = w;
        auto& neu = eintraege_[name] = e;
        Zeige(neu);
    }
    connect(cmdDatenDiagnose, &QPushButton::clicked, this, [this] { RufeAuf("cmdDatenDiagnose"); });
    connect(cmdErstnutzer, &QPushButton::clicked, this, [this] { RufeAuf("cmdErstnutzer"); });
    SetLampColor(platform::vbButtonFace);
}

void mdiQIRV::BaueStatusleiste() {
    StatusBar1->setObjectName("StatusBar1");
    StatusBar1->setSizeGripEnabled(true);
    for (int i = 1; i <= 4; ++i) {
        auto* l = new QLabel(StatusBar1);
        l->setObjectName(QString("Panel%1").arg(i));
        l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        // The first panel gets a larger minimum width and no stretch; the other three share the
        // remaining space.
        l->setMinimumWidth(i == 1 ? 260 : 120);
        StatusBar1->addWidget(l, i == 1 ? 0 : 1);
        panels_[static_cast<size_t>(i)] = l;
    }
}

// ---- finding and enabling --------------------------------------------------------

mdiQIRV::Eintrag& mdiQIRV::Finde(std::string_view name) {
    // An unknown name throws instead of being ignored, so a misspelt control name shows at its
    // first use.
    auto it = eintraege_.find(name);
    if (it == eintraege_.end()) throw std::invalid_argument("no control of the main window: " + std::string(name));
    return it->second;
}
const mdiQIRV::Eintrag& mdiQIRV::Finde(std::string_view name) const {
    // The lookup itself changes nothing, so the const version can borrow it.
    return const_cast<mdiQIRV*>(this)->Finde(name);
}

QAction* mdiQIRV::Menu(std::string_view name) const {
    QAction* a = Finde(name).action;
    if (!a) throw std::invalid_argument("not a menu item: " + std::string(name));
    return a;
}
// Null for an item that is not a menu; an unknown name throws in Finde().
QMenu* mdiQIRV::Untermenue(std::string_view name) const { return Finde(name).menu; }

QAction* mdiQIRV::Knopf(int index) const {
    // Valid numbers may still give null, namely for separators the tool bar left out.
    if (index < 1 || index > ToolbarKnopfZahl) throw std::out_of_range("tool-bar button " + std::to_string(index));
    return knoepfe_[static_cast<size_t>(index)];
}

// What the screen shows: enabled when code enabled it and a handler is there.
void mdiQIRV::Zeige(Eintrag& e) {
    const bool an = e.aktiv && e.hatHandler;
    // Entries with a widget are switched through the widget, the others through their action.
    if (e.widget) e.widget->setEnabled(an);
    else if (e.action) e.action->setEnabled(an);
}

void mdiQIRV::SetEnabled(const std::string& control, bool on) {
    if (const int k = KnopfIndex(control)) {
        // The wish is remembered even without a handler or an action. With on = true, a button
        // without a command stays grey until VerbindeKnopf() runs; the placeholder needs no
        // command, because it only carries the strip.
        knopfAktiv_[static_cast<size_t>(k)] = on;
        if (QAction* a = knoepfe_[static_cast<size_t>(k)]; a && !a->isSeparator())
            a->setEnabled(on && (knopfHandler_.count(k) || IstPlatzhalter(k)));
        return;
    }
    auto& e = Finde(control);
    e.aktiv = on;
    Zeige(e);
}

// Answers what was last requested, not what the screen shows: an item without a handler can report
// true and still be grey.
bool mdiQIRV::Enabled(const std::string& control) const {
    if (const int k = KnopfIndex(control)) return knopfAktiv_[static_cast<size_t>(k)];
    return Finde(control).aktiv;
}

void mdiQIRV::SetCaption(const std::string& item, const std::string& caption) {
    Menu(item)->setText(QString::fromStdString(caption));
}
std::string mdiQIRV::Caption(const std::string& item) const { return Menu(item)->text().toStdString(); }

void mdiQIRV::SetVisible(const std::string& item, bool on) { Menu(item)->setVisible(on); }
bool mdiQIRV::Visible(const std::string& item) const { return Menu(item)->isVisible(); }

// Items start without a check mark; the first call makes the item checkable, with on = false too.
void mdiQIRV::SetChecked(const std::string& item, bool on) {
    QAction* a = Menu(item);
    a->setCheckable(true);
    a->setChecked(on);
}
bool mdiQIRV::Checked(const std::string& item) const { return Menu(item)->isChecked(); }

void mdiQIRV::PopupMenu(const std::string& menu) {
    // Not modal: the menu's items run their handlers after this has returned.
    QMenu* m = Untermenue(menu);
    // The name exists but belongs to a single item or a strip control; unknown names have already
    // thrown in Finde().
    if (!m) throw std::invalid_argument("not a menu: " + menu);
    m->popup(QCursor::pos());
}

void mdiQIRV::SetPanelText(int panel, const std::string& text) {
    // Panels are numbered from 1, and slot 0 of the array is left unused.
    if (panel < 1 || panel > 4) throw std::out_of_range("status-bar panel " + std::to_string(panel));
    panels_[static_cast<size_t>(panel)]->setText(QString::fromStdString(text));
}

std::string mdiQIRV::PanelText(int panel) const {
    if (panel < 1 || panel > 4) throw std::out_of_range("status-bar panel " + std::to_string(panel));
    return panels_[static_cast<size_t>(panel)]->text().toStdString();
}

void mdiQIRV::SetLampColor(uint32_t color) {
    lampe_ = color;
    QPalette pal = txtAmpel->palette();
    // vbButtonFace is a marker for "lamp off" and is replaced by the window's own button colour;
    // other values are converted from BGR.
    const QColor farbe = color == platform::vbButtonFace ? palette().color(QPalette::Button) : ui::VonBGR(color);
    // A line edit paints its field with Base; Window is set too, so both roles show the same
    // colour.
    pal.setColor(QPalette::Base, farbe);
    pal.setColor(QPalette::Window, farbe);
    txtAmpel->setPalette(pal);
}

// ---- handlers ------------------------------------------------------------------

void mdiQIRV::Verbinde(std::string_view name, std::function<void()> handler) {
    // A later call for the same name replaces the earlier handler. Menus and separators are
    // refused because they have no click that could run one.
    auto& e = Finde(name);
    if (e.menu) throw std::invalid_argument("a menu opens, it has no click: " + std::string(name));
    if (e.action && e.action->isSeparator()) throw std::invalid_argument("a separator: " + std::string(name));
    e.hatHandler = true;
    e.handler = std::move(handler);
    // The item becomes usable now if it is also wanted as enabled; one marked as disabled in the
    // menu table stays grey until SetEnabled() switches it on.
    Zeige(e);
}

// Does not look at the enabled state, so program code can run a command whose item is greyed out.
// Without a handler nothing happens; an unknown name throws.
void mdiQIRV::RufeAuf(std::string_view name) {
    // A copy: the handler may replace itself or unload the window.
    const auto handler = Finde(name).handler;
    if (handler) handler();
}

void mdiQIRV::VerbindeFeld(std::string_view feld, std::function<void(int)> handler) {
    // The opening bracket belongs to the prefix, so that "mnuX" matches "mnuX(3)" but not
    // "mnuXY(3)".
    const std::string vorne = std::string(feld) + "(";
    int treffer = 0;
    for (auto& [name, e] : eintraege_) {
        // Menus and separators within the array are passed over, since Verbinde() would throw for
        // them.
        if (name.compare(0, vorne.size(), vorne) != 0 || e.menu || (e.action && e.action->isSeparator())) continue;
        // For "mnuX(3)" the rest is "3)"; stoi stops at the bracket and gives 3. Each item gets
        // its own copy of the handler with its index.
        const int index = std::stoi(name.substr(vorne.size()));
        // Verbinde() changes only the value of an existing entry and adds none, so the loop over
        // the map stays valid.
        Verbinde(name, [handler, index] { handler(index); });
        ++treffer;
    }
    if (!treffer) throw std::invalid_argument("no menu array: " + std::string(feld));
}

void mdiQIRV::VerbindeOeffnen(std::string_view name, std::function<void()> handler) {
    auto& e = Finde(name);
    if (!e.menu) throw std::invalid_argument("not a menu: " + std::string(name));
    // Unlike Verbinde(), this adds a handler: a second call for the same menu makes both run
    // before it opens.
    connect(e.menu, &QMenu::aboutToShow, this, [h = std::move(handler)] { h(); });
}

void mdiQIRV::VerbindeKnopf(int index, std::function<void()> handler) {
    QAction* a = Knopf(index);
    // Dropped and drawn separators and the strip cannot carry a command, so attaching one to them
    // is reported as an error.
    if (!a || a->isSeparator() || IstPlatzhalter(index))
        throw std::invalid_argument("tool-bar button without a command: " + std::to_string(index));
    knopfHandler_[index] = std::move(handler);
    // Applies a SetEnabled() that came before the handler, so the order of the two calls does not
    // matter.
    a->setEnabled(knopfAktiv_[static_cast<size_t>(index)]);
}

void mdiQIRV::Toolbar1_ButtonClick(int index) {
    // A disabled button does nothing.
    if (!knopfAktiv_[static_cast<size_t>(index)]) return;
    if (auto it = knopfHandler_.find(index); it != knopfHandler_.end()) it->second();
}

bool mdiQIRV::eventFilter(QObject* watched, QEvent* event) {
    // Reacts to the release of any mouse button over the lamp. Returning true keeps the event from
    // the line edit; other events go on to the base class.
    if (watched == txtAmpel && event->type() == QEvent::MouseButtonRelease) {
        RufeAuf("txtAmpel");
        return true;
    }
    return ui::DefaultForm<mdiQIRV>::eventFilter(watched, event);
}

// ---- start-up, resize, exit ------------------------------------------------------

// The height of a tool-bar row: the strip controls are as high as the buttons.
int mdiQIRV::ToolbarHoehe() const {
    // Button 2 serves as the sample for the row height; if it has no widget, the height of the
    // whole tool bar is used. The result is in twips.
    const QWidget* knopf = Toolbar1->widgetForAction(knoepfe_[2]);
    return ui::Twips(knopf ? knopf->sizeHint().height() : Toolbar1->sizeHint().height());
}

void mdiQIRV::Form_Load() {
    // The window is registered before anything else, so the installations and handlers below
    // already find it in place.
    ui::SetMainWindow(this, MDIArea);
    platform::InstallMainWindow(this);
    // The program's own services for the code of lower layers (a test's fake stays over them).
    SetzeProgrammHauptfensterDienste(&HauptfensterProzeduren());
    InstalliereDatenFenster();
    InstalliereRechenFenster();
    SetzeProgrammKurvenDienste(&KurvenEngine());
    LempeJiRechnung = &StarteLempeJiRechnung;
    frmTpVSInputBox::Anschliessen();
    frmInputProzessLinien::Anschliessen();
    frmQGraph2D::Anschliessen();
    frmQFitting::Anschliessen();
    frmGraph3D::Anschliessen();
    frmQXYEdit::Anschliessen();
    SetzeProgrammZustandsDienste(&Zustandsrechner());
    SetzeProgrammFitDienste(&FitZustandsDienste());
    InstalliereErgebnisFensterZugriff();
    InstalliereStoffEditor();
    // The handlers must be attached before the project is loaded below, because
    // RufeAuf("mnuProjectStatus") would do nothing without one.
    Verbinde("mnuData_Exit", [this] { mnuData_Exit_Click(); });
    VerbindeRechenUndDiagrammMenues(*this);
    VerbindeDatenMenue(*this);
    VerbindeWerkzeugleiste(*this);

    Start.SpracheEnglisch = false;
    // How the system writes 0.75 decides the decimal separator.
    ErkenneDezimalKomma(QLocale().toString(0.75).toStdString());
    Hinweis.Graph2DErstStart = true;
    // Empty status panels.
    for (int panel = 1; panel <= 4; ++panel) SetPanelText(panel, " ");
    // Direct input, and the one-time hints shown again.
    Daten.StapelModus = false;
    Hinweis.OC2Hinweis = true;
    Hinweis.IsochorenHinweis = true;
    Hinweis.ProjektSpeichernHinweis = true;
    // The strip; its controls sit in tool-bar button 30, which is the strip itself.
    const int hoehe = ToolbarHoehe();
    // hoehe is in twips and is converted here, whereas ui::SetHeight below takes it as it is.
    Streifen->setFixedHeight(ui::Px(hoehe));
    ui::SetTop(cmdDatenDiagnose, 5);
    ui::SetHeight(cmdDatenDiagnose, hoehe);
    ui::SetLeft(cmdDatenDiagnose, 900);
    SetEnabled("cmdDatenDiagnose", false);
    ui::SetTop(cmdErstnutzer, 5);
    ui::SetHeight(cmdErstnutzer, hoehe);
    // The lamp starts at 900 + 36 = 936 and, being 330 wide, ends at 1266, well inside the button
    // that runs from 900 to 3000.
    ui::SetLeft(txtAmpel, ui::Left(cmdDatenDiagnose) + 36);
    ui::SetTop(txtAmpel, 40);
    ui::SetHeight(txtAmpel, 340);
    // Option defaults.
    Option.UnloadGraph2D = true;
    Option.KurvenMischen = false;
    // The lamp is off: no substance yet.
    SetLampColor(platform::vbButtonFace);
    ResetProgrammStatus();
    platform::Svc().cursor->SetAppPointer(platform::PointerDefault);
    // The start values of the program state.
    SetzeStartwerte();
    // The items that need a project stay disabled until one is loaded.
    SperreProjektMenues();
    // A child window shown brings its main window up with it: the main window
    // stands before a project's model window and status appear.
    frmPhantom::Instance().Show();
    Show();
    // An empty result means that no project was named; the test below then skips
    // LadeStartProjekt(), and the window starts without a project.
    Projekt.ProjektDatei = ProjektAusKommandozeile(Start.Kommandozeile);
    // A project named on the command line is loaded, its models applied and its status shown.
    if (!Projekt.ProjektDatei.empty() && LadeStartProjekt()) {
        // The models are applied first, so the status shown next is that of the loaded project.
        RechenFensterDienst().ModelleAnwenden();
        RufeAuf("mnuProjectStatus");
    }
    // The loaded database in status panel 1.
    aktualisiereBankAnzeige();
    // Where the windows open.
    SetzeStartPositionen(ui::ScreenWidthTwips());
}

void mdiQIRV::Form_Resize() {
    // The button is a child of the tool bar but not part of its layout, so it has to be moved on
    // each resize. It ends 200 before the right edge: with a width of 19200 and a button of 1500
    // it starts at 17500.
    ui::SetLeft(cmdErstnutzer, Width() - ui::Width(cmdErstnutzer) - 200);
}

// The qualifier picks the free function of the same name; without it the method would call itself
// without end.
void mdiQIRV::aktualisiereBankAnzeige() { qirv::aktualisiereBankAnzeige(); }

// Shown for 8 seconds. Qt may cover the panels meanwhile, since they were added as normal and not
// as permanent widgets.
void mdiQIRV::ZeigeHinweis(const QString& text) { StatusBar1->showMessage(text, 8000); }

void mdiQIRV::mnuData_Exit_Click() {
    // The program ends here; closing the window afterwards must not run it again.
    if (beendet_) return;
    // Set before the exit runs, so a close request arriving during BeendeProgramm() returns at
    // once instead of starting a second exit.
    beendet_ = true;
    // Cancelled at the question about changed substance data, it goes on.
    if (!BeendeProgramm()) {
        // Taken back, so that a later attempt to close asks again.
        beendet_ = false;
        return;
    }
    ProgrammEnde();
}

void mdiQIRV::Form_QueryUnload(bool& cancel, ui::UnloadMode) {
    // Every way of closing runs the exit; only its first question can cancel it.
    mnuData_Exit_Click();
    // If the exit went through, or had done so earlier, beendet_ is true and the window may close;
    // after a cancelled question it is false and the window stays.
    cancel = !beendet_;
}

void mdiQIRV::Form_Unload(bool&) { Abmelden(); }

void mdiQIRV::Abmelden() {
    // Each registration is cleared only if it still names this window, so one made since by
    // another main window is left in place.
    if (ui::MainWindowWidget() == this) ui::SetMainWindow(nullptr, nullptr);
    if (&platform::MainWindow() == this) platform::InstallMainWindow(nullptr);
}

}  // namespace qirv
