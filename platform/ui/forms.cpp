#include "platform/ui/forms.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QWindow>
#include <QWindowStateChangeEvent>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/fensterlage.h"
#include "platform/ui/minimierwunsch.h"
#include "platform/verdeckung.h"

namespace qirv::ui {

// ---- twips -----------------------------------------------------------------

int Px(int twips) {
    return static_cast<int>(std::lround(static_cast<double>(twips) / TwipsProPixel));
}
int Twips(int px) { return px * TwipsProPixel; }

int ScreenWidthTwips() {
    auto* screen = QGuiApplication::primaryScreen();
    return screen ? Twips(screen->geometry().width()) : 0;
}
int ScreenHeightTwips() {
    auto* screen = QGuiApplication::primaryScreen();
    return screen ? Twips(screen->geometry().height()) : 0;
}

namespace {
// The twips last set on a widget, kept beside its pixel geometry.
constexpr const char* kL = "qirvTwipsLeft";
constexpr const char* kT = "qirvTwipsTop";
constexpr const char* kW = "qirvTwipsWidth";
constexpr const char* kH = "qirvTwipsHeight";

// The twips value remembered under `prop` when it still gives `px` (converted
// by `toPx`), else `px` in twips plus `extra`.
template <class ToPx>
int Exact(const QWidget* w, const char* prop, int px, int extra, ToPx toPx) {
    const QVariant v = w->property(prop);
    if (v.isValid() && toPx(v.toInt()) == px) return v.toInt();
    return Twips(px) + extra;
}
int Exact(const QWidget* w, const char* prop, int px) {
    return Exact(w, prop, px, 0, [](int tw) { return Px(tw); });
}
int PxSize(int twips) { return std::max(0, Px(twips)); }
}  // namespace

int Left(const QWidget* w) { return Exact(w, kL, w->x()); }
int Top(const QWidget* w) { return Exact(w, kT, w->y()); }
int Width(const QWidget* w) { return Exact(w, kW, w->width()); }
int Height(const QWidget* w) { return Exact(w, kH, w->height()); }
void SetLeft(QWidget* w, int twips) {
    w->setProperty(kL, twips);
    w->move(Px(twips), w->y());
}
void SetTop(QWidget* w, int twips) {
    w->setProperty(kT, twips);
    w->move(w->x(), Px(twips));
}
void SetWidth(QWidget* w, int twips) {
    w->setProperty(kW, twips);
    w->resize(PxSize(twips), w->height());
}
void SetHeight(QWidget* w, int twips) {
    w->setProperty(kH, twips);
    w->resize(w->width(), PxSize(twips));
}
void Move(QWidget* w, int left, int top, int width, int height) {
    w->setProperty(kL, left);
    w->setProperty(kT, top);
    w->setProperty(kW, width);
    w->setProperty(kH, height);
    w->setGeometry(Px(left), Px(top), PxSize(width), PxSize(height));
}

int KnopfTextBreite(const QAbstractButton* button) {
    QString text = button->text();
    text.replace(QLatin1String("&&"), QString(QChar(0xE000)));
    text.remove(QLatin1Char('&'));
    text.replace(QChar(0xE000), QLatin1Char('&'));
    const QFontMetrics fm(button->font());
    int breite = 0;
    for (const QString& zeile : text.split(QLatin1Char('\n'))) breite = std::max(breite, fm.horizontalAdvance(zeile));
    const QStyle* st = button->style();
    if (qobject_cast<const QCheckBox*>(button))
        breite += st->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, button) +
                  st->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, button);
    else if (qobject_cast<const QRadioButton*>(button))
        breite += st->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, button) +
                  st->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, button);
    else
        breite += st->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) +
                  2 * st->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
    return Twips(breite + 2);
}

void MindestensTextBreite(QAbstractButton* button) {
    const int noetig = KnopfTextBreite(button);
    if (Width(button) < noetig) SetWidth(button, noetig);
}

int FeldTextBreite(const QLineEdit* field, const QString& text, bool fett) {
    QFont schrift = field->font();
    schrift.setBold(fett || schrift.bold());
    const QFontMetrics fm(schrift);
    // As QLineEdit sizes itself: the text's line with Qt's 2 px on either side
    // and the text margins, then the style's frame around it.
    const QMargins rand = field->textMargins();
    QStyleOptionFrame o;
    o.initFrom(field);
    o.lineWidth = field->hasFrame() ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, field) : 0;
    o.midLineWidth = 0;
    o.state |= QStyle::State_Sunken;
    const QSize zeile(fm.horizontalAdvance(text) + 1 + 2 * 2 + rand.left() + rand.right(), fm.height());
    return Twips(field->style()->sizeFromContents(QStyle::CT_LineEdit, &o, zeile, field).width());
}

// ---- control values ----------------------------------------------------------

void Press(QAbstractButton* button) { emit button->clicked(button->isChecked()); }

void Select(QRadioButton* option) {
    if (option->isChecked()) return;
    option->setChecked(true);
    emit option->clicked(true);
}

void SetChecked(QCheckBox* box, bool on) {
    if (box->isChecked() == on) return;
    box->setChecked(on);
    emit box->clicked(on);
}

void SetText(QLineEdit* field, const QString& text) {
    if (field->text() != text) field->setText(text);
}
// Multi-line fields keep line breaks as LF whatever the text brought (CR LF).
void SetText(QPlainTextEdit* field, const QString& text) {
    QString lf = text;
    lf.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    if (field->toPlainText() != lf) field->setPlainText(lf);
}
void SetText(QTextEdit* field, const QString& text) {
    QString lf = text;
    lf.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    if (field->toPlainText() != lf) field->setPlainText(lf);
}

void SetListIndex(QListWidget* list, int index) {
    if (list->currentRow() != index) list->setCurrentRow(index);
}
void SetListIndex(QComboBox* list, int index) {
    if (list->currentIndex() != index) list->setCurrentIndex(index);
}

// ---- main window and MDI host -------------------------------------------------

namespace {
QPointer<QWidget> mainWindow;
QPointer<QMdiArea> mainArea;
QPointer<QMdiArea> ownArea;  // for MDI children while no main window is there
// The windows beside the main window and the windows shown over it since.
platform::Verdeckungen<Form*> verdeckungen;

void WatchActivation(QMdiArea* area);
}  // namespace

// Its widget, or what that scrolls.
Form* FensterIn(const QMdiSubWindow* sub) {
    QWidget* w = sub ? sub->widget() : nullptr;
    if (const auto* rolle = qobject_cast<const QScrollArea*>(w)) w = rolle->widget();
    return qobject_cast<Form*>(w);
}

namespace {

// What a window scrolls in where it has less room than its controls need:
// without a frame of its own, its bars only where needed. The sub-window's
// close box reaches the window through it.
class Rollflaeche : public QScrollArea {
public:
    Rollflaeche(QWidget* eltern, Form* fenster) : QScrollArea(eltern), fenster_(fenster) {
        setObjectName(QStringLiteral("qirvRollflaeche"));
        setFrameShape(QFrame::NoFrame);
    }

protected:
    void closeEvent(QCloseEvent* e) override {
        if (fenster_ && !fenster_->close()) e->ignore();
        else e->accept();
    }

private:
    QPointer<Form> fenster_;
};

// How far a control may reach under a window's edge before the window counts
// as too small for it: a classic border's width, as designs have it.
constexpr int UnterDemRand = RahmenBreite / TwipsProPixel / 2;
}  // namespace

struct FormAccess {
    static void Activated(Form* form) {
        if (!form || form->unloaded_ || form->loading_) return;
        form->Form_Activate();
        form->FokusAufBedienteil();
    }
};

namespace {
void WatchActivation(QMdiArea* area) {
    QObject::connect(area, &QMdiArea::subWindowActivated, area, [](QMdiSubWindow* sub) {
        if (sub) FormAccess::Activated(FensterIn(sub));
    });
}

// The user's time of the input being handled, in ms: the window system's
// stamps (the X server's, 32 bits that run over) counted on from the first.
// Input without one (made by code) counts at the time of the input before.
class Eingabezeit {
public:
    static Eingabezeit& Uhr() {
        static Eingabezeit uhr;
        return uhr;
    }
    platform::Verdeckungen<Form*>::Zeit Jetzt() const { return zeit_; }
    void Stempel(quint64 stempel) {
        if (stempel == 0) return;
        const auto roh = static_cast<quint32>(stempel);
        zeit_ = gestempelt_ ? zeit_ + static_cast<qint32>(roh - letzter_) : roh;
        letzter_ = roh;
        gestempelt_ = true;
    }

private:
    platform::Verdeckungen<Form*>::Zeit zeit_ = 0;
    quint32 letzter_ = 0;
    bool gestempelt_ = false;
};

platform::Verdeckungen<Form*>::Zeit Jetzt() { return Eingabezeit::Uhr().Jetzt(); }

// Keeps the time of each click and key. A press into the main window brings it
// in front of the windows beside it as the user wants it there; one on its menu
// bar or tool bar only serves a command, which may show a window over it.
class KlickInsHauptfenster : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        switch (e->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::KeyPress:
            case QEvent::KeyRelease: Eingabezeit::Uhr().Stempel(static_cast<QInputEvent*>(e)->timestamp()); break;
            default: return false;
        }
        if (e->type() != QEvent::MouseButtonPress || !o->isWidgetType() || !mainWindow) return false;
        auto* w = static_cast<QWidget*>(o);
        if (w->window() != mainWindow) return false;
        for (QWidget* p = w; p && p != mainWindow; p = p->parentWidget())
            if (qobject_cast<QMenuBar*>(p) || qobject_cast<QToolBar*>(p)) return false;
        verdeckungen.HauptfensterVorn(Jetzt());
        return false;
    }
};
}  // namespace

void SetMainWindow(QWidget* window, QMdiArea* area) {
    mainWindow = window;
    mainArea = area;
    if (area) WatchActivation(area);
    static QPointer<KlickInsHauptfenster> klicks;
    if (window && !klicks) {
        klicks = new KlickInsHauptfenster(qApp);
        qApp->installEventFilter(klicks);
    }
}

QWidget* MainWindowWidget() { return mainWindow; }

// ---- whom a dialog belongs to ------------------------------------------------------

namespace {
// A dialog, a message box or a tool window: Qt asks the window manager for no
// minimize button on it, and the window manager keeps it in front of the
// window it belongs to. (The 3D window, a plain window beside the main
// window, minimizes alone.)
bool OhneMinimieren(const QWidget* w) {
    const Qt::WindowType art = w->windowType();
    return art == Qt::Dialog || art == Qt::Tool;
}

// `fenster`, minimized while the user worked in it, comes back at once with
// the windows it belongs to. openbox offers minimizing whatever Qt asks for,
// and minimizes every window a window belongs to along with it: the main
// window, where "Fenster..." lives, stayed down, and on a desktop without a
// task bar nothing brought the program back.
void ZurueckAufDenSchirm(QWidget* fenster) {
    QTimer::singleShot(0, fenster, [fenster] {
        std::vector<QWidget*> kette;
        for (QWidget* w = fenster; w; w = w->parentWidget() ? w->parentWidget()->window() : nullptr)
            kette.push_back(w);
        // From the main window down, each over the one it belongs to; a
        // maximized one keeps that beside its minimized state.
        for (auto it = kette.rbegin(); it != kette.rend(); ++it)
            if ((*it)->isMinimized()) (*it)->setWindowState((*it)->windowState() & ~Qt::WindowMinimized);
        fenster->activateWindow();
    });
}

// Whether a task bar asked the window manager to minimize a window `w` belongs
// to: the window manager took `w` down with it, as the user wanted.
bool MitMinimiertVerlangt(const QWidget* w) {
    const QWindow* verlangt = MinimierenVerlangt();
    const auto darueber = [](const QWidget* f) { return f->parentWidget() ? f->parentWidget()->window() : nullptr; };
    for (const QWidget* p = darueber(w); verlangt && p; p = darueber(p))
        if (p->windowHandle() == verlangt) return true;
    return false;
}

// The windows beside the main window that stood in front of it, raised again.
void DanebenWiederVorn();

// The windows the user activated, the latest at the back; a dialog or a tool
// window does not stay minimized while the user works in it, unless a task bar
// minimized the main window (or another window it belongs to) meanwhile. A
// window the window manager brings back (a task bar, a pager) hands the
// activation on to the window the user worked in as it went down, where that
// went down with it: it came back with it, and the keys typed next went to the
// window behind. Handing it on, it keeps its place among the windows the user
// worked in: the window under that one is still the one he left it for.
class Aktivierungen : public QObject {
public:
    static Aktivierungen& Beobachte() {
        static Aktivierungen* a = [] {
            auto* neu = new Aktivierungen;
            qApp->installEventFilter(neu);
            BeobachteMinimierWuensche();
            return neu;
        }();
        return *a;
    }
    QWidget* Letztes() const {
        for (auto it = fenster_.rbegin(); it != fenster_.rend(); ++it)
            if (*it && (*it)->isVisible()) return *it;
        return nullptr;
    }
    // The window the user worked in before `fenster`: the other one activated last.
    QWidget* Vorgaenger(const QWidget* fenster) const {
        for (auto it = fenster_.rbegin(); it != fenster_.rend(); ++it)
            if (*it && *it != fenster) return *it;
        return nullptr;
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        const QEvent::Type art = e->type();
        if ((art != QEvent::WindowActivate && art != QEvent::WindowStateChange) || !o->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(o);
        if (!w->isWindow()) return false;
        if (art == QEvent::WindowActivate) {
            if (std::find(weiterGegeben_.begin(), weiterGegeben_.end(), w) != weiterGegeben_.end()) return false;
            if (QWidget* darauf = ObenGelassen(w)) {
                weiterGegeben_.emplace_back(w);
                darauf->activateWindow();
                DanebenWiederVorn();
                return false;
            }
            weiterGegeben_.clear();
            std::erase_if(fenster_, [w](const QPointer<QWidget>& f) { return !f || f == w; });
            fenster_.emplace_back(w);
            return false;
        }
        const bool warMinimiert = static_cast<QWindowStateChangeEvent*>(e)->oldState() & Qt::WindowMinimized;
        if (!warMinimiert && w->isMinimized()) MerkeBeimMinimieren(w);
        if (warMinimiert && !w->isMinimized()) {
            WiederGezeigt(w->windowHandle());
            // Brought back by the program itself ("Fenster...", the diagram
            // windows' main menu item), it takes the activation it asked for.
            if (QWidget* darin = BeimMinimierenAktiv(w); darin && e->spontaneous()) {
                weiterGegeben_.emplace_back(w);
                darin->activateWindow();
            }
        }
        if (w->isMinimized() && OhneMinimieren(w) && Letztes() == w && !MitMinimiertVerlangt(w)) {
            // Minimized by its own button (the window manager focuses the
            // window whose button is pressed), not with the main window.
            ZurueckAufDenSchirm(w);
        }
        return false;
    }

private:
    Aktivierungen() : QObject(qApp) {
        connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* w) { fokus_ = w; });
    }
    // The window that stays on top of `w` (a tool window) in which the user
    // worked last, where the window manager activated `w` while another
    // program had the keyboard: its Alt+Tab and a task bar leave such windows
    // out and bring back the window they belong to. The keys typed next
    // belong to the window the user left.
    QWidget* ObenGelassen(const QWidget* w) const {
        QWidget* letztes = Letztes();
        if (fokus_ || !letztes || letztes->windowType() != Qt::Tool) return nullptr;
        for (const QWidget* p = letztes->parentWidget(); p; p = p->parentWidget())
            if (p == w) return letztes;
        return nullptr;
    }
    // Qt's focus window, as it was before the activation being handled.
    QPointer<QWindow> fokus_;
    // The window the user worked in as `fenster` went down, and whether it
    // went down too (with it, before or after it).
    struct BeimMinimieren {
        QPointer<QWidget> fenster;
        QPointer<QWidget> darin;
        bool mit;
    };
    // `fenster` goes down: the window the user works in, if another one (a
    // box that came back by itself would take the activation from the window
    // the program brings back).
    void MerkeBeimMinimieren(QWidget* fenster) {
        for (BeimMinimieren& m : beimMinimieren_)
            if (m.darin == fenster) m.mit = true;
        QWidget* letztes = Letztes();
        if (letztes && letztes != fenster) beimMinimieren_.push_back({fenster, letztes, letztes->isMinimized()});
    }
    // What MerkeBeimMinimieren kept for `fenster`, now taken back: the window
    // that went down with it; nullptr for none, or one unloaded meanwhile.
    QWidget* BeimMinimierenAktiv(QWidget* fenster) {
        QWidget* darin = nullptr;
        for (const BeimMinimieren& m : beimMinimieren_)
            if (m.fenster == fenster && m.mit) darin = m.darin;
        std::erase_if(beimMinimieren_,
                      [fenster](const BeimMinimieren& m) { return !m.fenster || m.fenster == fenster || !m.darin; });
        return darin;
    }
    std::vector<QPointer<QWidget>> fenster_;
    std::vector<BeimMinimieren> beimMinimieren_;
    // Brought back, they hand the activation on; until another window is active.
    std::vector<QPointer<QWidget>> weiterGegeben_;
};

// The owner of the dialog that closed last, until control is back in the event loop.
QPointer<QWidget> folgeBesitzer;
}  // namespace

void DialogGeschlossen(QWidget* besitzer) {
    folgeBesitzer = besitzer;
    QTimer::singleShot(0, qApp, [] { folgeBesitzer = nullptr; });
}

namespace {
// The windows that stay on top step down to the ordinary ones while a modal
// window is open over them, and up again once it is hidden. A window manager
// raises a window the user clicks within its layer, and openbox raises a
// modal window only together with the window it belongs to: a click on the
// curve-parameter box would otherwise lift it over the modal window for good.
class Abgestiegen : public QObject {
public:
    Abgestiegen(QWidget& modal, std::vector<QPointer<QWidget>> fenster) : QObject(&modal), fenster_(std::move(fenster)) {
        for (const QPointer<QWidget>& w : fenster_) w->windowHandle()->setFlag(Qt::WindowStaysOnTopHint, false);
        modal.installEventFilter(this);
    }
    ~Abgestiegen() override { Aufsteigen(); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == parent() && e->type() == QEvent::Hide) {
            o->removeEventFilter(this);
            Aufsteigen();
            deleteLater();
        }
        return false;
    }

private:
    void Aufsteigen() {
        for (const QPointer<QWidget>& w : fenster_)
            if (w && w->windowHandle()) w->windowHandle()->setFlag(Qt::WindowStaysOnTopHint, true);
        fenster_.clear();
    }
    std::vector<QPointer<QWidget>> fenster_;
};
}  // namespace

bool UeberObenBleibenden(QWidget& modal) {
    if (modal.windowFlags().testFlag(Qt::WindowStaysOnTopHint)) return false;
    bool oben = false;
    std::vector<QPointer<QWidget>> absteigen;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w == &modal || !w->isVisible() || !w->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) continue;
        oben = true;
        // An open modal window stays above the modal one it opens.
        const QWindow* h = w->windowHandle();
        if (!w->isModal() && h && h->flags().testFlag(Qt::WindowStaysOnTopHint)) absteigen.emplace_back(w);
    }
    if (!oben) return false;
    modal.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    if (!absteigen.empty()) new Abgestiegen(modal, std::move(absteigen));
    return true;
}

QWidget* DialogBesitzer() {
    if (QWidget* w = QApplication::activeModalWidget()) return w;
    if (folgeBesitzer && folgeBesitzer->isVisible()) return folgeBesitzer;
    if (QWidget* w = QApplication::activeWindow()) return w;
    if (QWidget* w = Aktivierungen::Beobachte().Letztes()) return w;
    return mainWindow;
}

// ---- the desktop -----------------------------------------------------------------

namespace {
// Title bar and borders: those of the window's frame, at least those the
// program counts for a free window (before a window manager framed it, a
// window has none yet).
QMargins Raender(const QWidget* fenster) {
    constexpr int rand = RahmenBreite / TwipsProPixel / 2;
    QMargins m(rand, RahmenHoehe / TwipsProPixel - rand, rand, rand);
    if (const QWindow* w = fenster->windowHandle()) {
        QMargins r = w->frameMargins();
        // At a fractional scale (a raised font resolution) the frame's screen
        // pixels come rounded: one pixel more on each side keeps it on the desktop.
        if (const qreal v = w->devicePixelRatio(); v != std::floor(v)) r += QMargins(1, 1, 1, 1);
        m = QMargins(std::max(m.left(), r.left()), std::max(m.top(), r.top()), std::max(m.right(), r.right()),
                     std::max(m.bottom(), r.bottom()));
    }
    return m;
}

// The frames the program's windows had when first shown, the last of each kind
// of window (a normal window, a dialog, a tool window); none where no window
// manager frames them.
std::map<Qt::WindowType, QMargins>& GeseheneRahmen() {
    static std::map<Qt::WindowType, QMargins> rahmen;
    return rahmen;
}

void MerkeRahmen(const QWidget& fenster) {
    if (const QWindow* w = fenster.windowHandle()) GeseheneRahmen()[fenster.windowType()] = w->frameMargins();
}

// A free window's outer rectangle as its place is counted. Before the window
// exists, its place is its frame's corner (pos()), where the window manager
// puts the frame, with the client area as far from it as in the frame its
// kind of window had (else any window's, else the title bar and border that
// `m` counts): shown, it counts as its client area with `m` around it.
QPoint InnenVersatz(const QWidget& fenster, const QMargins& m) {
    const auto& gesehen = GeseheneRahmen();
    auto it = gesehen.find(fenster.windowType());
    if (it == gesehen.end()) it = gesehen.begin();
    return it != gesehen.end() ? QPoint(it->second.left(), it->second.top()) : QPoint(m.left(), m.top());
}

QRect GezaehltAussen(const QWidget& fenster, const QMargins& m) {
    QRect aussen = fenster.geometry().marginsAdded(m);
    if (!fenster.testAttribute(Qt::WA_WState_Created))
        aussen.moveTopLeft(fenster.pos() + InnenVersatz(fenster, m) - QPoint(m.left(), m.top()));
    return aussen;
}

// Puts a free window's client area at `innen`; before the window exists, by
// its frame's corner, which Left and Top read back when it closes: placed by
// its client area, the window would open a title bar higher each time.
void Platziere(QWidget& fenster, const QRect& innen, const QMargins& m) {
    if (fenster.testAttribute(Qt::WA_WState_Created)) {
        if (innen != fenster.geometry()) fenster.setGeometry(innen);
        return;
    }
    if (innen.size() != fenster.size()) fenster.resize(innen.size());
    const QPoint ecke = innen.topLeft() - InnenVersatz(fenster, m);
    if (ecke != fenster.pos()) fenster.move(ecke);
}

}  // namespace

platform::Flaeche AlsFlaeche(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }

QRect Arbeitsflaeche(const QWidget* fenster) {
    const QWidget* bezug = mainWindow && mainWindow != fenster ? mainWindow.data() : fenster;
    QScreen* screen = bezug ? bezug->screen() : nullptr;
    if (!screen) screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

QRect AussenRechteck(const QWidget* fenster) { return fenster->geometry().marginsAdded(Raender(fenster)); }

QMdiArea* MdiHost() {
    if (mainArea) return mainArea;
    if (!ownArea) {
        ownArea = new QMdiArea;
        ownArea->setAttribute(Qt::WA_DeleteOnClose, false);
        ownArea->resize(1024, 768);
        WatchActivation(ownArea);
    }
    return ownArea;
}

Form* LoadedFormByName(std::string_view name) {
    return dynamic_cast<Form*>(platform::FindLoadedForm(name));
}

// ---- windows by name -------------------------------------------------------------

namespace {
// Filled during static initialisation, so a function-local map.
std::map<std::string, FormInstance, std::less<>>& FormClasses() {
    static std::map<std::string, FormInstance, std::less<>> classes;
    return classes;
}
}  // namespace

void RegisterFormClass(std::string_view name, FormInstance instance) {
    auto [it, neu] = FormClasses().emplace(std::string(name), instance);
    if (!neu && it->second != instance) throw std::logic_error("two window classes named " + std::string(name));
}

bool HasFormClass(std::string_view name) { return FormClasses().count(name) > 0; }

Form* FormByName(std::string_view name) {
    if (!platform::IsKnownForm(name)) throw std::invalid_argument("unknown window: " + std::string(name));
    auto it = FormClasses().find(name);
    return it == FormClasses().end() ? nullptr : &it->second();
}

bool ShowAndPress(std::string_view form, std::string_view button) {
    Form* f = FormByName(form);
    if (!f) return false;
    QPointer<QAbstractButton> knopf =
        f->findChild<QAbstractButton*>(QString::fromUtf8(button.data(), static_cast<int>(button.size())));
    if (!knopf) return false;
    f->Show();
    if (knopf) Press(knopf);
    return true;
}

// ---- Form --------------------------------------------------------------------

Form::Form(std::string name, FormKind kind) : name_(std::move(name)), kind_(kind) {
    if (!platform::IsKnownForm(name_)) throw std::invalid_argument("unknown window: " + name_);
}

Form::~Form() {
    // Destroyed without an unload (the program's end): nothing comes forward.
    verdeckungen.Geschlossen(this, Jetzt());
    Detach();
}

namespace {
// A child window's title bar takes a press on one of its buttons for the part
// it had under the pointer at the last move it took in. A move from the title
// (where a press drags the window) into a button only ends the dragging, and
// the button stays unnoticed: after a click on the title, one click on
// minimize, maximize or close did nothing. So the press's place comes in as a
// move first, which finds the button.
class TitelleistenKnopf : public QObject {
public:
    explicit TitelleistenKnopf(QMdiSubWindow* sub) : QObject(sub) { sub->installEventFilter(this); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::MouseButtonPress) return false;
        const auto* m = static_cast<QMouseEvent*>(e);
        QMouseEvent bewegung(QEvent::MouseMove, m->position(), m->scenePosition(), m->globalPosition(), Qt::NoButton,
                             Qt::NoButton, m->modifiers());
        QCoreApplication::sendEvent(o, &bewegung);
        return false;
    }
};
}  // namespace

void Form::InsUnterfenster() {
    sub_ = MdiHost()->addSubWindow(this);
    sub_->setAttribute(Qt::WA_DeleteOnClose, false);
    sub_->hide();
    new TitelleistenKnopf(sub_);
    // Restored, a child window returns to where it stood before it was
    // maximized, which the MDI area may not hold: a window the MDI area
    // maximized as it came up was never placed.
    QObject::connect(sub_, &QMdiSubWindow::windowStateChanged, this,
                     [this](Qt::WindowStates vorher, Qt::WindowStates jetzt) {
                         const Qt::WindowStates gross = Qt::WindowMaximized | Qt::WindowMinimized;
                         if ((vorher & Qt::WindowMaximized) && !(jetzt & gross) && !unloaded_) InSicht();
                         if (!(vorher & Qt::WindowMinimized) && (jetzt & Qt::WindowMinimized)) vorMinimiert_ = vorher;
                     });
    // The sub-window or the scroll area given the focus pass it on to a control.
    QObject::connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* jetzt) {
        if (jetzt && isAncestorOf(jetzt)) fokus_ = jetzt;
        if (jetzt && (jetzt == sub_ || (rolle_ && (jetzt == rolle_ || jetzt == rolle_->viewport()))))
            QMetaObject::invokeMethod(this, [this] { FokusAufBedienteil(); }, Qt::QueuedConnection);
    });
}

void Form::LoadInto(Form** slot) {
    slot_ = slot;
    *slot = this;
    loading_ = true;
    switch (kind_) {
        case FormKind::MdiChild:
            InsUnterfenster();
            break;
        case FormKind::Window:
            // A dialog for the window manager: transient for the main window, so
            // that it stays in front of it (a plain window would drop behind).
            setParent(MainWindowWidget(), MainWindowWidget() ? Qt::Dialog : Qt::Window);
            break;
        case FormKind::TopLevel:
            // Not transient for the main window: a click on the main window or
            // one of its child windows brings it in front of this one.
            setParent(MainWindowWidget(), Qt::Window);
            break;
        case FormKind::ToolWindow:
            setParent(MainWindowWidget(), Qt::Tool | Qt::WindowStaysOnTopHint);
            break;
    }
    platform::NoteFormLoaded(name_, this);
    // From the first window on, it is known where the user worked last.
    Aktivierungen::Beobachte();
    Form_Load();
    loading_ = false;
}

void Form::Detach() {
    if (slot_ && *slot_ == this) *slot_ = nullptr;
    slot_ = nullptr;
    platform::NoteFormUnloaded(name_, this);
}

QWidget* Form::Frame() const {
    if (sub_) return sub_;
    return const_cast<Form*>(this);
}

// A free window counts its place from the main window's work area (its MDI
// area), as the child windows do: wherever the main window stands, a window
// opens where its position puts it over the main window, not at a corner of
// the screen. Without a main window (tests of one window) the screen counts.
QPoint Form::Ursprung() const {
    if (sub_ || !mainWindow || mainWindow == this || !mainArea) return {};
    return mainArea->mapToGlobal(QPoint(0, 0));
}

int Form::Left() const { return ui::Left(Frame()) - Twips(Ursprung().x()); }
int Form::Top() const { return ui::Top(Frame()) - Twips(Ursprung().y()); }
int Form::Width() const {
    if (sub_) return ui::Width(sub_);
    return Exact(this, kW, Innengroesse().width(), RahmenBreite, [](int tw) { return PxSize(tw - RahmenBreite); });
}
int Form::Height() const {
    if (sub_) return ui::Height(sub_);
    return Exact(this, kH, Innengroesse().height(), RahmenHoehe, [](int tw) { return PxSize(tw - RahmenHoehe); });
}

QSize Form::Innengroesse() const { return inhalt_ ? inhalt_->size() : size(); }

void Form::SetLeft(int twips) { ui::SetLeft(Frame(), twips + Twips(Ursprung().x())); }
void Form::SetTop(int twips) { ui::SetTop(Frame(), twips + Twips(Ursprung().y())); }
void Form::SetWidth(int twips) { ResizeClient(twips, Height()); }
void Form::SetHeight(int twips) { ResizeClient(Width(), twips); }
void Form::Move(int left, int top) {
    SetLeft(left);
    SetTop(top);
}
void Form::Move(int left, int top, int width, int height) {
    Move(left, top);
    ResizeClient(width, height);
}

void Form::LinksInSicht() {
    // A free window counts its place from the main window's work area too.
    const QWidget* bereich = sub_ ? sub_->parentWidget() : (mainWindow && mainWindow != this ? mainArea : nullptr);
    if (!bereich) return;
    const int frei = ui::Twips(bereich->width()) - Width();
    if (Left() > frei) SetLeft(std::max(0, frei));
}

void Form::HoeheInSicht(int mindestHoehe) {
    // Only a work area on the screen has a height to go by.
    const QWidget* bereich = sub_ ? sub_->parentWidget() : nullptr;
    if (!bereich || !bereich->isVisible()) return;
    const int frei = ui::Twips(bereich->height());
    int hoehe = Height();
    if (Top() + hoehe <= frei) return;
    const int rahmen = hoehe - ui::Twips(height());
    hoehe = std::min(hoehe, std::max(frei, rahmen + mindestHoehe));
    Move(Left(), std::max(0, std::min(Top(), frei - hoehe)), Width(), hoehe);
}

void Form::ResizeClient(int widthTwips, int heightTwips) {
    if (widthTwips == Width() && heightTwips == Height()) return;
    if (sub_) {
        // The sub-window is the outer window; a zero size is allowed.
        sub_->setMinimumSize(0, 0);
        ui::SetWidth(sub_, widthTwips);
        ui::SetHeight(sub_, heightTwips);
    } else {
        setProperty(kW, widthTwips);
        setProperty(kH, heightTwips);
        const QSize neu(PxSize(widthTwips - RahmenBreite), PxSize(heightTwips - RahmenHoehe));
        if (inhalt_) {
            inhalt_->setFixedSize(neu);
            Einpassen(Arbeitsflaeche(this).size().shrunkBy(Raender(this)));
        } else if (groessenfest_) {
            setFixedSize(neu);
        } else {
            resize(neu);
        }
    }
    // A hidden window gets its resize event only when shown; the handler runs now.
    if (!Visible()) Form_Resize();
}

void Form::Groessenfest() {
    groessenfest_ = true;
    if (!sub_) setFixedSize(size());
}

namespace {
// Keeps the keyboard focus where it was while `fenster`'s controls change parents.
class FokusBleibt {
public:
    explicit FokusBleibt(const QWidget* fenster) {
        QWidget* f = QApplication::focusWidget();
        if (f && fenster->isAncestorOf(f)) fokus_ = f;
    }
    ~FokusBleibt() {
        if (fokus_) fokus_->setFocus(Qt::OtherFocusReason);
    }

private:
    QPointer<QWidget> fokus_;
};
}  // namespace

void Form::UeberstandRollen() {
    if (!sub_ || rollt_ || !mainArea || sub_->mdiArea() != mainArea) return;
    QRect steuer;
    for (const QObject* o : children()) {
        const auto* w = qobject_cast<const QWidget*>(o);
        if (w && !w->isWindow() && !w->isHidden()) steuer |= w->geometry();
    }
    const bool breiter = steuer.right() + 1 > width() + UnterDemRand;
    const bool hoeher = steuer.bottom() + 1 > height() + UnterDemRand;
    if (!breiter && !hoeher) return;
    rollt_ = true;
    if (!rolle_) {
        // The window moves into a scroll area, which takes its place in the
        // sub-window and sizes it to its view, no smaller than its controls.
        FokusBleibt fokus(this);
        const QString titel = sub_->windowTitle();
        const bool fuellt = autoFillBackground();
        sub_->setWidget(nullptr);
        rolle_ = new Rollflaeche(nullptr, this);
        rolle_->setWidgetResizable(true);
        rolle_->setWidget(this);
        setAutoFillBackground(fuellt);
        sub_->setWidget(rolle_);
        sub_->setWindowTitle(titel);
    }
    setMinimumSize(breiter ? steuer.right() + 1 : minimumWidth(), hoeher ? steuer.bottom() + 1 : minimumHeight());
    // Its bars follow the new size once the sub-window has laid it out.
    QCoreApplication::postEvent(rolle_, new QEvent(QEvent::LayoutRequest));
    rollt_ = false;
}

int Form::RollbalkenBreite() const {
    const QScrollBar* balken = rolle_ ? rolle_->verticalScrollBar() : nullptr;
    return balken && balken->isVisibleTo(rolle_) ? Twips(balken->width()) : 0;
}

void Form::Einpassen(const QSize& platz) {
    const QSize innen = Innengroesse();
    if (!rolle_ && innen.width() <= platz.width() && innen.height() <= platz.height()) return;
    if (!rolle_) {
        // The controls move into a content widget of the window's size, which
        // scrolls in the window.
        FokusBleibt fokus(this);
        inhalt_ = new QWidget(this);
        inhalt_->setObjectName(QStringLiteral("qirvInhalt"));
        inhalt_->setFixedSize(innen);
        const QObjectList kinder = children();
        for (QObject* o : kinder) {
            auto* w = qobject_cast<QWidget*>(o);
            if (!w || w == inhalt_ || w->isWindow()) continue;
            const bool verborgen = w->isHidden() && w->testAttribute(Qt::WA_WState_ExplicitShowHide);
            w->setParent(inhalt_);
            w->setVisible(!verborgen);
        }
        rolle_ = new Rollflaeche(this, this);
        rolle_->setWidget(inhalt_);
        rolle_->show();
    }
    // As large as the content with the bars it needs, as far as there is room.
    const int balken = rolle_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, rolle_);
    bool senkrecht = innen.height() > platz.height();
    const bool waagrecht = innen.width() + (senkrecht ? balken : 0) > platz.width();
    senkrecht = innen.height() + (waagrecht ? balken : 0) > platz.height();
    const QSize sicht =
        QSize(innen.width() + (senkrecht ? balken : 0), innen.height() + (waagrecht ? balken : 0)).boundedTo(platz);
    rollt_ = true;
    setFixedSize(sicht);
    rolle_->setGeometry(rect());
    rollt_ = false;
}

void Form::SetCaption(const QString& caption) {
    setWindowTitle(caption);
    if (sub_) sub_->setWindowTitle(caption);
}

bool Form::Visible() const { return !unloaded_ && !Frame()->isHidden(); }

// Where a window opens: wholly on the free part of the main window's desktop; a
// child window in view of the main window's MDI area, which scrolls to the rest
// of a larger one. Without a main window (tests of one window) a window stands
// exactly where its position puts it.
void Form::InSicht() {
    if (!mainWindow) return;
    if (sub_) {
        const QMdiArea* area = sub_->mdiArea();
        if (!area || area != mainArea || !area->isVisible()) return;
        // Start sizes suit the classic fonts: a menu bar would fold behind "»".
        const QMargins rahmen = sub_->contentsMargins();
        const int fehlt = std::min(Mindestbreite() + rahmen.left() + rahmen.right() - sub_->width(),
                                   area->viewport()->width() - sub_->width());
        if (fehlt > 0) sub_->resize(sub_->width() + fehlt, sub_->height());
        const QRect g = sub_->geometry();
        const platform::Flaeche neu =
            platform::InDerArbeitsflaeche(AlsFlaeche(g), area->viewport()->width(), area->viewport()->height());
        const QRect lage(neu.Links, neu.Oben, neu.Breite, neu.Hoehe);
        if (lage != g) sub_->setGeometry(lage);
        return;
    }
    const QRect frei = Arbeitsflaeche(this);
    if (frei.isEmpty()) return;
    const QMargins m = Raender(this);
    // A fixed layout larger than the desktop scrolls inside the window.
    if (groessenfest_) Einpassen(frei.size().shrunkBy(m));
    QRect aussen = GezaehltAussen(*this, m);
    // A window never placed (the main window at start) stands in the middle.
    if (!testAttribute(Qt::WA_Moved)) aussen.moveCenter(frei.center());
    const QSize mindest = minimumSize().grownBy(m);
    const platform::Flaeche neu =
        platform::AufDemBildschirm(AlsFlaeche(aussen), AlsFlaeche(frei), mindest.width(), mindest.height());
    Platziere(*this, QRect(neu.Links, neu.Oben, neu.Breite, neu.Hoehe).marginsRemoved(m), m);
}

namespace {
// A window's part of the desktop: a child window as far as its MDI area shows it.
QRect Sichtbar(const Form& f, const QRect& rahmen) {
    const QMdiSubWindow* sub = f.SubWindow();
    if (!sub || !sub->mdiArea()) return rahmen;
    const QWidget* sicht = sub->mdiArea()->viewport();
    return rahmen & QRect(sicht->mapToGlobal(QPoint(0, 0)), sicht->size());
}

QRect Aussen(const Form& f) {
    const QWidget* rahmen = f.Frame();
    return Sichtbar(f, f.SubWindow() ? QRect(rahmen->mapToGlobal(QPoint(0, 0)), rahmen->size()) : AussenRechteck(&f));
}

// Title bar and working rows: from the window's outer top down to the bottom of its rows.
QRect ObererStreifen(const Form& f) {
    const QRect aussen = Aussen(f);
    const int unten = f.mapToGlobal(QPoint(0, f.ObereZeilen())).y();
    return QRect(aussen.left(), aussen.top(), aussen.width(), std::max(0, unten - aussen.top())) & aussen;
}
}  // namespace

void NebenDasFenster(Form& werkzeug, const Form& fenster) {
    if (!mainWindow || werkzeug.SubWindow() || !fenster.Visible()) return;
    const QRect frei = Arbeitsflaeche(&werkzeug);
    if (frei.isEmpty()) return;
    std::vector<platform::Flaeche> andere;
    for (const std::string& name : platform::LoadedFormNames()) {
        const Form* f = LoadedFormByName(name);
        if (!f || f == &werkzeug || f == &fenster || !f->Visible() || f->ObereZeilen() <= 0) continue;
        andere.push_back(AlsFlaeche(ObererStreifen(*f)));
    }
    std::vector<platform::Flaeche> teile;
    for (const QRect& r : fenster.Lesestellen()) {
        const QRect sichtbar = QRect(fenster.mapToGlobal(r.topLeft()), r.size()) & Aussen(fenster);
        if (!sichtbar.isEmpty()) teile.push_back(AlsFlaeche(sichtbar));
    }
    const QMargins m = Raender(&werkzeug);
    const QRect aussen = GezaehltAussen(werkzeug, m);
    const platform::Flaeche neu =
        platform::NebenDemFenster(AlsFlaeche(aussen), AlsFlaeche(Aussen(fenster)), AlsFlaeche(ObererStreifen(fenster)),
                                  andere, AlsFlaeche(frei), teile);
    Platziere(werkzeug, QRect(neu.Links, neu.Oben, neu.Breite, neu.Hoehe).marginsRemoved(m), m);
}

namespace {
// Runs `nachher` once, when `fenster` is first exposed: a window manager has
// framed it by then.
class BeimZeigen : public QObject {
public:
    BeimZeigen(QWindow* fenster, std::function<void()> nachher) : QObject(fenster), nachher_(std::move(nachher)) {
        fenster->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Expose && static_cast<QWindow*>(o)->isExposed()) {
            o->removeEventFilter(this);
            deleteLater();
            nachher_();
        }
        return false;
    }

private:
    std::function<void()> nachher_;
};
}  // namespace

namespace {
// The windows beside the main window (the 3D window) that are open.
std::vector<Form*> DanebenOffen() {
    std::vector<Form*> offen;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<Form*>(w); f && f->Kind() == FormKind::TopLevel && f->Visible()) offen.push_back(f);
    return offen;
}

// `fenster` closed: the windows beside the main window it was the last cover
// of come in front again, without the focus. Raised once the handler that
// closed it is done, as it may open the next window over them (an input
// dialog's "Weiter >"), and only where they still stand in front then.
void NachDemSchliessen(Form* fenster) {
    for (Form* f : verdeckungen.Geschlossen(fenster, Jetzt())) {
        QTimer::singleShot(0, qApp, [daneben = QPointer<Form>(f)] {
            if (daneben && daneben->Visible() && !daneben->isMinimized() && verdeckungen.Anzuheben(daneben))
                daneben->raise();
        });
    }
}
}  // namespace

namespace {
// The window manager raised the main window as it activated it, which the
// program hands on to a window over it: the windows beside it (the 3D window)
// that stood in front of it stand there again, as the user left them.
void DanebenWiederVorn() {
    for (Form* f : DanebenOffen())
        if (verdeckungen.Anzuheben(f)) f->raise();
}
}  // namespace

void Form::Show() {
    if (unloaded_) return;
    const bool platzieren = Frame()->isHidden();
    if (platzieren) InSicht();
    Frame()->show();
    // Placed with the title bar and borders a window usually has; once the
    // window manager has framed it, its own may be larger.
    if (platzieren && !sub_ && mainWindow && windowHandle()) {
        QPointer<Form> self(this);
        new BeimZeigen(windowHandle(), [self] {
            if (!self || self->unloaded_) return;
            MerkeRahmen(*self);
            self->InSicht();
        });
    }
    Frame()->raise();
    if (sub_) {
        sub_->mdiArea()->setActiveSubWindow(sub_);
        // The main window comes in front of a window beside it (the 3D
        // window); the focus stays where the user types (the curve-parameter
        // box). An active main window stands in front already.
        QWidget* haupt = sub_->mdiArea()->window();
        if (haupt == mainWindow && haupt->isVisible() && QApplication::activeWindow() != haupt) haupt->raise();
    } else {
        activateWindow();
    }
    if (kind_ != FormKind::TopLevel && mainWindow && mainWindow != this)
        verdeckungen.Gezeigt(this, DanebenOffen(), Jetzt());
}

void Form::ShowModal() {
    if (kind_ == FormKind::MdiChild) throw std::logic_error("an MDI child cannot be shown modal: " + name_);
    if (unloaded_) return;
    QPointer<Form> self(this);
    if (!isHidden()) hide();
    setWindowModality(Qt::ApplicationModal);
    const bool obenGesetzt = UeberObenBleibenden(*this);
    // A dialog stands in the middle of the main window, as dialogs do.
    if (mainWindow && mainWindow != this && mainWindow->isVisible()) {
        QRect r(QPoint(), frameGeometry().size());
        r.moveCenter(mainWindow->frameGeometry().center());
        move(r.topLeft());
    }
    QEventLoop loop;
    connect(this, &Form::Closed, &loop, &QEventLoop::quit);
    Show();
    if (self && Visible()) loop.exec(QEventLoop::DialogExec);
    if (self && !self->unloaded_) {
        // Hidden again: the next Show is modeless unless asked otherwise, and
        // no longer on top.
        setWindowModality(Qt::NonModal);
        if (obenGesetzt) setWindowFlag(Qt::WindowStaysOnTopHint, false);
    }
}

namespace {
// Whether the user sees `sub` in its MDI area as a window: not minimized, and
// with a size (the child window "Hauptfenster" has none).
bool ImBlick(const QMdiSubWindow* sub) { return !sub->isMinimized() && !sub->size().isEmpty(); }
}  // namespace

// Qt gave the keyboard of a child window closing to the next window in the
// focus chain (after the child window opened last: "Hauptfenster", where no
// key does anything), and the window manager that of a free window to the
// window it had focused before (the main window that a task bar brought back
// and that handed the activation on to a box). Both before it goes, so that a
// window the closing handler shows next takes it from there. A window that
// closes while the user works in another one finds that one. Gives the free
// window asked for.
QWidget* Form::VorgaengerAktivieren() {
    if (sub_) {
        QMdiArea* area = sub_->mdiArea();
        if (!area) return nullptr;
        const QList<QMdiSubWindow*> folge = area->subWindowList(QMdiArea::ActivationHistoryOrder);
        for (auto it = folge.crbegin(); it != folge.crend(); ++it)
            if (*it != sub_ && ImBlick(*it)) {
                area->setActiveSubWindow(*it);
                break;
            }
        return nullptr;
    }
    QWidget* vorher = Aktivierungen::Beobachte().Vorgaenger(this);
    if (vorher) vorher->activateWindow();
    return vorher;
}

// A free window's predecessor is asked for once more after it went: the X
// server reverts the focus as it goes, and a window manager that reads that
// revert before its own focus change for the window asked (openbox under
// load) falls back to the window it focused last, which may be another one.
void Form::Verbergen() {
    const QPointer<QWidget> vorher(VorgaengerAktivieren());
    Frame()->hide();
    if (vorher) vorher->activateWindow();
}

void Form::Hide() {
    if (unloaded_) return;
    Verbergen();
    NachDemSchliessen(this);
    emit Closed();
}

bool Form::Unload(UnloadMode mode) {
    if (unloaded_) return true;
    bool cancel = false;
    Form_QueryUnload(cancel, mode);
    if (cancel) return false;
    Form_Unload(cancel);
    if (cancel) return false;
    unloaded_ = true;
    Detach();
    Verbergen();
    NachDemSchliessen(this);
    emit Closed();
    // The window may still be running one of its own handlers: destroy it once
    // control is back in the event loop.
    Frame()->deleteLater();
    return true;
}

void Form::SetFocus() {
    if (unloaded_) return;
    // Asked for the main window or a child window, as "Fenster..." does.
    if (this == mainWindow || (sub_ && sub_->mdiArea() == mainArea)) verdeckungen.HauptfensterVorn(Jetzt());
    if (sub_) {
        if (auto* area = sub_->mdiArea()) {
            area->setActiveSubWindow(sub_);
            // A minimized main window comes back as it stood, maximized where it was.
            QWidget* haupt = area->window();
            if (haupt->isMinimized()) haupt->setWindowState(haupt->windowState() & ~Qt::WindowMinimized);
            haupt->raise();
            haupt->activateWindow();
        }
        sub_->setFocus();
    } else {
        raise();
        activateWindow();
        // As when the user comes back to the window: its control that had the
        // focus takes it again. The window itself would swallow the keys.
        if (QWidget* f = focusWidget(); f && f != this) f->setFocus(Qt::ActiveWindowFocusReason);
        else if (!focusNextChild()) setFocus();
    }
}

void Form::Wiederherstellen() {
    if (unloaded_) return;
    if (!sub_) {
        // The window system keeps a maximized window's state beside the minimized one.
        if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
    } else if (sub_->isMinimized()) {
        if (vorMinimiert_ & Qt::WindowMaximized) sub_->showMaximized();
        else sub_->showNormal();
    }
}

void Form::FokusAufBedienteil() {
    if (unloaded_ || !sub_ || !Visible() || isAncestorOf(QApplication::focusWidget())) return;
    if (sub_->mdiArea() && sub_->mdiArea()->activeSubWindow() != sub_) return;
    // Where the user left it: the window comes back (its main window from a
    // task bar while the keyboard was in another program) as it stood.
    if (fokus_ && isAncestorOf(fokus_) && fokus_->isEnabled() && fokus_->isVisible() &&
        fokus_->focusPolicy() != Qt::NoFocus) {
        fokus_->setFocus(Qt::ActiveWindowFocusReason);
        return;
    }
    for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain())
        if (isAncestorOf(w) && w->isEnabled() && w->isVisible() && (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
}

void Form::ZOrder() { Frame()->raise(); }

void Form::closeEvent(QCloseEvent* event) {
    if (unloaded_) {
        event->accept();
        return;
    }
    // The close box, Alt+F4 or the MDI frame: unload through the handlers.
    event->ignore();
    Unload(UnloadMode::FormControlMenu);
}

void Form::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (unloaded_) return;
    if (inhalt_ && !rollt_) rolle_->setGeometry(rect());
    Form_Resize();
    // Laid out for its new size, a child window may still need more room.
    UeberstandRollen();
}

namespace {
// A held Esc is one Esc: the key repeats of the window system go nowhere. They
// would close the window that takes the focus once the first one closed, and
// the next, or answer the question that the first press raised.
class EscWiederholung : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease) return false;
        const auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() != Qt::Key_Escape) return false;
        if (e->type() == QEvent::KeyRelease) {
            losgelassen_ = k->timestamp();
            return false;
        }
        // X11 repeats a key as a release and a press of the same time; Qt
        // marks them only where it read both at once (not so on a busy machine).
        return k->isAutoRepeat() || (k->timestamp() != 0 && k->timestamp() == losgelassen_);
    }

private:
    quint64 losgelassen_ = 0;
};
}  // namespace

void Form::SetCancelButton(QAbstractButton* button) {
    cancel_ = button;
    // Once for the application, whatever window comes first.
    static QPointer<QObject> wiederholung;
    if (!wiederholung && qApp) {
        wiederholung = new EscWiederholung(qApp);
        qApp->installEventFilter(wiederholung);
    }
}
void Form::SetDefaultButton(QAbstractButton* button) { default_ = button; }

void Form::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    // As a click would: a disabled button takes no key (a hidden one does).
    if (key == Qt::Key_Escape && cancel_) {
        if (cancel_->isEnabled()) Press(cancel_);
        return;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // A command button with the focus takes Enter itself; an option button
        // or a check box leaves it to the default button.
        if (auto* knopf = qobject_cast<QPushButton*>(focusWidget()); knopf && isAncestorOf(knopf)) {
            if (knopf->isEnabled()) Press(knopf);
            return;
        }
        if (default_) {
            if (default_->isEnabled()) Press(default_);
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

void Form::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && !sub_ && isActiveWindow()) {
        if (kind_ == FormKind::TopLevel) verdeckungen.Vorn(this, Jetzt());
        FormAccess::Activated(this);
    }
}

}  // namespace qirv::ui
