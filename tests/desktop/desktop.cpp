#include "desktop.h"

#include <gtest/gtest.h>

#include <QAbstractNativeEventFilter>
#include <QElapsedTimer>
#include <QAbstractButton>
#include <QDialog>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMargins>
#include <QMenu>
#include <QPixmap>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QStringList>
#include <QStyleOptionTitleBar>
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include "platform/ui/forms.h"
#include "support/test_env.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <cstring>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <utility>

namespace qirv::desktop {
namespace {

xcb_connection_t* Verbindung() {
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_window_t Wurzel(xcb_connection_t* c) { return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root; }

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> r(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr),
        &free);
    return r ? r->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

// The 32-bit values of a window property of type WINDOW.
std::vector<uint32_t> Fenster(xcb_connection_t* c, xcb_window_t w, const char* name) {
    std::vector<uint32_t> werte;
    const xcb_atom_t atom = Atom(c, name);
    if (atom == XCB_ATOM_NONE) return werte;
    std::unique_ptr<xcb_get_property_reply_t, decltype(&free)> r(
        xcb_get_property_reply(c, xcb_get_property(c, 0, w, atom, XCB_ATOM_WINDOW, 0, 4096), nullptr), &free);
    if (!r || r->format != 32) return werte;
    const auto* daten = static_cast<const uint32_t*>(xcb_get_property_value(r.get()));
    werte.assign(daten, daten + xcb_get_property_value_length(r.get()) / 4);
    return werte;
}

// The frame the window manager put around `w` (_NET_FRAME_EXTENTS), none
// before it framed it. Asked of the X server: Qt's own frame of a widget is
// read when the widget moves or is resized, and a dialog that the window
// manager framed without moving it may keep none.
std::optional<QMargins> RahmenAmServer(xcb_connection_t* c, xcb_window_t w) {
    const xcb_atom_t atom = Atom(c, "_NET_FRAME_EXTENTS");
    if (atom == XCB_ATOM_NONE) return std::nullopt;
    std::unique_ptr<xcb_get_property_reply_t, decltype(&free)> r(
        xcb_get_property_reply(c, xcb_get_property(c, 0, w, atom, XCB_ATOM_CARDINAL, 0, 4), nullptr), &free);
    if (!r || r->format != 32 || xcb_get_property_value_length(r.get()) != 16) return std::nullopt;
    const auto* d = static_cast<const uint32_t*>(xcb_get_property_value(r.get()));
    // left, right, top, bottom
    return QMargins(static_cast<int>(d[0]), static_cast<int>(d[2]), static_cast<int>(d[1]), static_cast<int>(d[3]));
}

// The X server counts the screen's pixels; Qt counts its own, larger by the
// screen's device pixel ratio where the font resolution is raised
// (QT_FONT_DPI above 96). One screen, at the origin, as Xvfb has it.
qreal Verhaeltnis() {
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->devicePixelRatio() : 1.0;
}

// A rectangle of the X server in Qt's pixels, each edge rounded as Qt rounds
// positions: what lies on the screen there lies on Qt's screen.
QRect VonX(const QRect& r) {
    const qreal v = Verhaeltnis();
    const QPoint oben(qRound(r.left() / v), qRound(r.top() / v));
    const QPoint unten(qRound((r.right() + 1) / v), qRound((r.bottom() + 1) / v));
    return QRect(oben, unten - QPoint(1, 1));
}

// The window's inside on the screen, as the X server has it.
std::optional<QRect> FlaecheAmServer(xcb_connection_t* c, xcb_window_t w) {
    std::unique_ptr<xcb_get_geometry_reply_t, decltype(&free)> g(
        xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr), &free);
    std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&free)> t(
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, w, Wurzel(c), 0, 0), nullptr), &free);
    if (!g || !t) return std::nullopt;
    return QRect(t->dst_x, t->dst_y, g->width, g->height);
}

}  // namespace

namespace {

// The run's record of its waits: the one that took the largest share of its
// base so far, one that ran out too, and every one that ran out.
struct Wartebuch {
    double anteil = 0;
    qint64 ms = 0;
    int basis = 0;
    bool vergebens = false;
    std::string was;
    std::vector<std::string> ausgelaufen;
};
Wartebuch buch;
// The records set aside while EigeneWartezeiten live, the run's first.
std::vector<Wartebuch> beiseite;

std::string Testname() {
    const ::testing::TestInfo* t = ::testing::UnitTest::GetInstance()->current_test_info();
    return t ? std::string(t->test_suite_name()) + "." + t->name() : std::string("the set-up");
}

std::string Titel(const QWidget* w) {
    return w ? "\"" + w->window()->windowTitle().toStdString() + "\"" : std::string("no window");
}

// Warte; `aufDasProgramm`: the wait is on the program and counts for LaengsteWartezeit.
::testing::AssertionResult Abwarten(const std::function<bool()>& bedingung, const std::string& was, int ms,
                                    bool aufDasProgramm) {
    const int frist = test::Frist(ms);
    QElapsedTimer uhr;
    uhr.start();
    const bool erreicht = QTest::qWaitFor(bedingung, frist);
    const qint64 gewartet = uhr.elapsed();
    const std::string wo = was + " (" + Testname() + ")";
    // One that ran out counts with its whole time: it took longer than its bound.
    if (aufDasProgramm && ms > 0 && static_cast<double>(gewartet) / ms > buch.anteil) {
        buch.anteil = static_cast<double>(gewartet) / ms;
        buch.ms = gewartet;
        buch.basis = ms;
        buch.vergebens = !erreicht;
        buch.was = wo;
    }
    if (erreicht) return ::testing::AssertionSuccess();
    buch.ausgelaufen.push_back(std::to_string(gewartet) + " ms (bound " + std::to_string(frist) + " ms) for: " + wo);
    return ::testing::AssertionFailure() << "waited " << gewartet << " ms in vain for: " << was << " (bound " << frist
                                         << " ms: " << ms << " ms times " << test::WarteFaktor() << " in a "
                                         << test::Bauart() << ")";
}

}  // namespace

::testing::AssertionResult Warte(const std::function<bool()>& bedingung, const std::string& was, int ms) {
    return Abwarten(bedingung, was, ms, true);
}

::testing::AssertionResult WarteBisGezeigt(const QWidget* w, int ms) {
    const QPointer<const QWidget> fenster(w ? w->window() : nullptr);
    const std::string titel = fenster ? fenster->windowTitle().toStdString() : std::string();
    return Warte([fenster] { return fenster && fenster->windowHandle() && fenster->windowHandle()->isExposed(); },
                 "the window \"" + titel + "\" exposed", ms);
}

std::string LaengsteWartezeit() {
    if (buch.basis == 0) return "";
    return std::to_string(buch.ms) + " ms of the base " + std::to_string(buch.basis) + " ms (bound " +
           std::to_string(test::Frist(buch.basis)) + " ms)" + (buch.vergebens ? ", ran out," : "") + " for: " + buch.was;
}

const std::vector<std::string>& AusgelaufeneWartezeiten() { return buch.ausgelaufen; }

std::string Ausgelaufen(const std::vector<std::string>& ausgelaufen) {
    if (ausgelaufen.empty()) return "";
    std::string text = std::to_string(ausgelaufen.size()) + (ausgelaufen.size() == 1 ? " wait" : " waits") +
                       " ran out:";
    for (const std::string& a : ausgelaufen) text += "\n  " + a;
    return text;
}

EigeneWartezeiten::EigeneWartezeiten() {
    beiseite.push_back(buch);
    buch = {};
}

EigeneWartezeiten::~EigeneWartezeiten() {
    buch = beiseite.back();
    beiseite.pop_back();
}

std::vector<uint32_t> Stapel() {
    xcb_connection_t* c = Verbindung();
    return c ? Fenster(c, Wurzel(c), "_NET_CLIENT_LIST_STACKING") : std::vector<uint32_t>{};
}

bool FensterverwalterBereit() {
    xcb_connection_t* c = Verbindung();
    return c && !Fenster(c, Wurzel(c), "_NET_SUPPORTING_WM_CHECK").empty();
}

uint32_t XFenster(const QWidget* w) {
    const QWindow* h = w ? w->window()->windowHandle() : nullptr;
    return h ? static_cast<uint32_t>(h->winId()) : 0;
}

bool Ueber(const QWidget* oben, const QWidget* unten) {
    const std::vector<uint32_t> s = Stapel();
    const auto o = std::find(s.begin(), s.end(), XFenster(oben));
    const auto u = std::find(s.begin(), s.end(), XFenster(unten));
    return o != s.end() && u != s.end() && o > u;
}

bool Abgebildet(const QWidget* w) {
    xcb_connection_t* c = Verbindung();
    const xcb_window_t x = XFenster(w);
    if (!c || !x) return false;
    std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&free)> a(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, x), nullptr), &free);
    return a && a->map_state == XCB_MAP_STATE_VIEWABLE;
}

namespace {

// A client message about `fenster` to the window manager, as pagers and task
// bars send theirs.
void AnDenFensterverwalter(xcb_connection_t* c, xcb_window_t fenster, const char* typ,
                           std::initializer_list<uint32_t> daten) {
    xcb_client_message_event_t e{};
    e.response_type = XCB_CLIENT_MESSAGE;
    e.format = 32;
    e.window = fenster;
    e.type = Atom(c, typ);
    std::copy(daten.begin(), daten.end(), e.data.data32);
    xcb_send_event(c, 0, Wurzel(c), XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&e));
    xcb_flush(c);
}

// The atoms of a window property of type ATOM.
std::vector<uint32_t> Atome(xcb_connection_t* c, xcb_window_t w, const char* name) {
    std::vector<uint32_t> werte;
    const xcb_atom_t atom = Atom(c, name);
    if (atom == XCB_ATOM_NONE) return werte;
    std::unique_ptr<xcb_get_property_reply_t, decltype(&free)> r(
        xcb_get_property_reply(c, xcb_get_property(c, 0, w, atom, XCB_ATOM_ATOM, 0, 64), nullptr), &free);
    if (!r || r->format != 32) return werte;
    const auto* daten = static_cast<const uint32_t*>(xcb_get_property_value(r.get()));
    werte.assign(daten, daten + xcb_get_property_value_length(r.get()) / 4);
    return werte;
}

// Where the X server has the keyboard focus, for a failure that names it.
std::string FokusBeschrieben(xcb_connection_t* c) {
    std::unique_ptr<xcb_get_input_focus_reply_t, decltype(&free)> x(
        xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr), &free);
    if (!x) return "unknown (no answer of the X server)";
    if (x->focus == XCB_NONE) return "on no window";
    if (x->focus == XCB_INPUT_FOCUS_POINTER_ROOT) return "on the window under the pointer (PointerRoot)";
    if (x->focus == Wurzel(c)) return "on the root window";
    for (const QWindow* w : QGuiApplication::allWindows())
        if (w->handle() && w->winId() == x->focus) return "on \"" + w->title().toStdString() + "\"";
    return "on window " + std::to_string(x->focus) + ", none of the program's";
}

// Whether the X server has the keyboard focus on a window of the program.
bool FokusAmServerImProgramm(xcb_connection_t* c) {
    std::unique_ptr<xcb_get_input_focus_reply_t, decltype(&free)> x(
        xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr), &free);
    if (!x) return false;
    for (const QWindow* w : QGuiApplication::allWindows())
        if (w->handle() && w->winId() == x->focus) return true;
    return false;
}

// Where the window manager, the X server and Qt have the activation and the
// keyboard focus, for a failure about focus. Qt takes a window for focused
// already as it reads its own request to the window manager to activate it;
// closed before the window manager focused it, that window leaves Qt with no
// focus window, while the X server keeps the focus where it was and no focus
// change comes to correct that: the failure says so.
std::string FokusLage(xcb_connection_t* c) {
    const std::vector<uint32_t> a = Fenster(c, Wurzel(c), "_NET_ACTIVE_WINDOW");
    const uint32_t aktiv = a.empty() ? 0 : a.front();
    std::string dort = aktiv ? "one not of the program" : "none";
    for (QWidget* t : QApplication::topLevelWidgets())
        if (aktiv && XFenster(t) == aktiv) dort = "\"" + t->windowTitle().toStdString() + "\"";
    const QWindow* qt = QGuiApplication::focusWindow();
    std::string lage = "the window manager has " + dort + " active, the X server the keyboard focus " +
                       FokusBeschrieben(c) + ", Qt " +
                       (qt ? "on \"" + qt->title().toStdString() + "\"" : std::string("on none"));
    if (!qt && FokusAmServerImProgramm(c))
        lage += " (Qt counts the program inactive while the X server has the focus on one of its windows: a "
                "window the program asked the window manager to activate closed before it was focused)";
    return lage;
}

// Active as the window manager has it (_NET_ACTIVE_WINDOW) and as Qt has taken it in.
bool IstAktiv(xcb_connection_t* c, const QWidget* w) {
    const std::vector<uint32_t> a = Fenster(c, Wurzel(c), "_NET_ACTIVE_WINDOW");
    return !a.empty() && a.front() == XFenster(w) && QApplication::activeWindow() == w->window();
}

}  // namespace

::testing::AssertionResult WarteBisAktiv(const QWidget* w, int ms) {
    xcb_connection_t* c = Verbindung();
    if (!c || !XFenster(w)) return ::testing::AssertionFailure() << Beschreibe(w) << " has no window on the X server";
    ::testing::AssertionResult r = Warte([c, w] { return IstAktiv(c, w); }, Titel(w) + " active for the window manager and Qt", ms);
    if (!r) r << "; " << FokusLage(c);
    return r;
}

bool VomFensterverwalterFokussiert(const QWidget* w) {
    xcb_connection_t* c = Verbindung();
    const QWindow* h = w ? w->window()->windowHandle() : nullptr;
    if (!c || !h || !h->isExposed() || QGuiApplication::focusWindow() != h) return false;
    std::unique_ptr<xcb_get_input_focus_reply_t, decltype(&free)> x(
        xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr), &free);
    return x && x->focus == XFenster(w);
}

::testing::AssertionResult Aktiviere(QWidget* w, int ms) {
    xcb_connection_t* c = Verbindung();
    const xcb_window_t ziel = XFenster(w);
    if (!c || !ziel) return ::testing::AssertionFailure() << Beschreibe(w) << " has no window on the X server";
    // From a pager: the window manager does not weigh it against focus stealing.
    const auto bitte = [c, ziel] { AnDenFensterverwalter(c, ziel, "_NET_ACTIVE_WINDOW", {2, XCB_CURRENT_TIME}); };
    // Asked again while another window is active, as a user clicks the pager
    // again: a window the program still hands the activation to on its own
    // (the box the user worked in as the main window comes back, the tool
    // window after a modal window closed) may come after the first request.
    // The half second is the pace of the requests, not a bound.
    QElapsedTimer takt;
    bitte();
    takt.start();
    const auto aktiv = [c, w, &takt, &bitte] {
        if (IstAktiv(c, w)) return true;
        if (takt.hasExpired(500)) {
            bitte();
            takt.restart();
        }
        return false;
    };
    ::testing::AssertionResult r = Warte(aktiv, Titel(w) + " active for the window manager and Qt", ms);
    if (!r) r << "; " << FokusLage(c);
    return r;
}

::testing::AssertionResult WarteBisFokussiert(const QWidget* w, int ms) {
    ::testing::AssertionResult r =
        Warte([w] { return VomFensterverwalterFokussiert(w); }, Titel(w) + " focused by the window manager and Qt", ms);
    if (!r)
        if (xcb_connection_t* c = Verbindung()) r << "; " << FokusLage(c);
    return r;
}

namespace {
// Runs `ausloesen` and waits until Qt had `w`'s window minimized, however
// briefly: the program may bring it back at once.
::testing::AssertionResult GehtRunter(const QWidget* w, const std::function<void()>& ausloesen, int ms) {
    bool unten = false;
    const QMetaObject::Connection wache =
        QObject::connect(w->window()->windowHandle(), &QWindow::windowStateChanged,
                         [&unten](Qt::WindowState z) { unten = unten || z == Qt::WindowMinimized; });
    ausloesen();
    ::testing::AssertionResult minimiert = Warte([&unten] { return unten; }, Titel(w) + " minimized", ms);
    QObject::disconnect(wache);
    return minimiert;
}
}  // namespace

::testing::AssertionResult Minimiere(QWidget* w, int ms) {
    xcb_connection_t* c = Verbindung();
    const xcb_window_t x = XFenster(w);
    if (!c || !x) return ::testing::AssertionFailure() << Titel(w) << " has no window on the X server";
    return GehtRunter(w, [c, x] { AnDenFensterverwalter(c, x, "WM_CHANGE_STATE", {3}); }, ms);  // IconicState
}

::testing::AssertionResult SchliesseAmRahmen(QWidget* w, int ms) {
    xcb_connection_t* c = Verbindung();
    const xcb_window_t x = XFenster(w);
    if (!c || !x) return ::testing::AssertionFailure() << Titel(w) << " has no window on the X server";
    AnDenFensterverwalter(c, x, "_NET_CLOSE_WINDOW", {XCB_CURRENT_TIME, 2});
    QPointer<QWidget> fenster(w->window());
    return Warte([fenster] { return !fenster || !fenster->isVisible(); }, Titel(w) + " hidden after its close", ms);
}

AnderesProgramm::AnderesProgramm() : c_(xcb_connect(nullptr, nullptr)) {
    if (xcb_connection_has_error(c_)) return;
    fenster_ = xcb_generate_id(c_);
    xcb_create_window(c_, XCB_COPY_FROM_PARENT, fenster_, Wurzel(c_), 0, 0, 240, 120, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    const std::string titel = "Anderes Programm";
    xcb_change_property(c_, XCB_PROP_MODE_REPLACE, fenster_, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                        static_cast<uint32_t>(titel.size()), titel.data());
    // It takes the keyboard (WM_HINTS: input).
    const uint32_t hinweise[9] = {1, 1};
    xcb_change_property(c_, XCB_PROP_MODE_REPLACE, fenster_, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 32, 9, hinweise);
    xcb_map_window(c_, fenster_);
    xcb_flush(c_);
    // Open as a user sees another program open: framed and active. The window
    // manager focuses a new window as it maps it; the X server may take the
    // map in only after the test's next click, and that focus change, coming
    // then, leaves a menu the click opens with Qt holding the keyboard it lost.
    if (const ::testing::AssertionResult r = Aktiviere(); !r) ADD_FAILURE() << "the other program did not open: " << r.message();
}

AnderesProgramm::~AnderesProgramm() {
    if (fenster_) xcb_destroy_window(c_, fenster_);
    xcb_disconnect(c_);
}

::testing::AssertionResult AnderesProgramm::Aktiviere(int ms) {
    xcb_connection_t* c = Verbindung();
    if (!c || !fenster_) return ::testing::AssertionFailure() << "the other program has no window";
    const xcb_window_t x = fenster_;
    const auto gerahmt = [x] {
        const std::vector<uint32_t> s = Stapel();
        return std::find(s.begin(), s.end(), x) != s.end();
    };
    if (::testing::AssertionResult r = Warte(gerahmt, "the other program's window framed", ms); !r) return r;
    AnDenFensterverwalter(c, x, "_NET_ACTIVE_WINDOW", {2, XCB_CURRENT_TIME});
    const auto aktiv = [c, x] {
        const std::vector<uint32_t> a = Fenster(c, Wurzel(c), "_NET_ACTIVE_WINDOW");
        return !a.empty() && a.front() == x && !QApplication::activeWindow();
    };
    if (::testing::AssertionResult r = Warte(aktiv, "the other program active, none of ours for Qt", ms); r) return r;
    const QWidget* qt = QApplication::activeWindow();
    return ::testing::AssertionFailure() << "after " << test::Frist(ms) << " ms the other program is not active; Qt has "
                                         << (qt ? "\"" + qt->windowTitle().toStdString() + "\"" : std::string("none"))
                                         << " active; " << FokusLage(c);
}

bool MaximiertAmServer(const QWidget* w) {
    xcb_connection_t* c = Verbindung();
    const xcb_window_t x = XFenster(w);
    if (!c || !x) return false;
    const std::vector<uint32_t> zustand = Atome(c, x, "_NET_WM_STATE");
    const auto hat = [&](const char* name) {
        return std::find(zustand.begin(), zustand.end(), Atom(c, name)) != zustand.end();
    };
    return hat("_NET_WM_STATE_MAXIMIZED_VERT") && hat("_NET_WM_STATE_MAXIMIZED_HORZ");
}

bool BietetAn(const QWidget* w, const char* aktion) {
    xcb_connection_t* c = Verbindung();
    const xcb_window_t x = XFenster(w);
    if (!c || !x) return false;
    const std::vector<uint32_t> angeboten = Atome(c, x, "_NET_WM_ALLOWED_ACTIONS");
    return std::find(angeboten.begin(), angeboten.end(), Atom(c, aktion)) != angeboten.end();
}

::testing::AssertionResult Maximiere(QWidget* w, int ms) {
    xcb_connection_t* c = Verbindung();
    const xcb_window_t x = XFenster(w);
    if (!c || !x) return ::testing::AssertionFailure() << Titel(w) << " has no window on the X server";
    // Add both, from a pager (source 2).
    AnDenFensterverwalter(c, x, "_NET_WM_STATE",
                          {1, Atom(c, "_NET_WM_STATE_MAXIMIZED_VERT"), Atom(c, "_NET_WM_STATE_MAXIMIZED_HORZ"), 2});
    return Warte([w] { return MaximiertAmServer(w) && w->window()->isMaximized(); },
                 Titel(w) + " maximized for the window manager and Qt", ms);
}

::testing::AssertionResult MaximierenAufheben(QWidget* w, int ms) {
    xcb_connection_t* c = Verbindung();
    const xcb_window_t x = XFenster(w);
    if (!c || !x) return ::testing::AssertionFailure() << Titel(w) << " has no window on the X server";
    // Remove both, from a pager (source 2).
    AnDenFensterverwalter(c, x, "_NET_WM_STATE",
                          {0, Atom(c, "_NET_WM_STATE_MAXIMIZED_VERT"), Atom(c, "_NET_WM_STATE_MAXIMIZED_HORZ"), 2});
    return Warte([w] { return !MaximiertAmServer(w) && !w->window()->isMaximized(); },
                 Titel(w) + " no longer maximized for the window manager and Qt", ms);
}

::testing::AssertionResult WieAltTab(QWidget* w, int ms) {
    xcb_connection_t* c = Verbindung();
    const xcb_window_t x = XFenster(w);
    if (!c || !x) return ::testing::AssertionFailure() << Titel(w) << " has no window on the X server";
    AnDenFensterverwalter(c, x, "_NET_ACTIVE_WINDOW", {2, XCB_CURRENT_TIME});
    return Warte([] { return QApplication::activeWindow() != nullptr; }, "a window of the program active", ms);
}

::testing::AssertionResult VonDerTaskleiste(QWidget* w, int ms) {
    xcb_connection_t* c = Verbindung();
    const xcb_window_t x = XFenster(w);
    if (!c || !x) return ::testing::AssertionFailure() << Titel(w) << " has no window on the X server";
    AnDenFensterverwalter(c, x, "_NET_ACTIVE_WINDOW", {2, XCB_CURRENT_TIME});
    return Warte([w] { return Abgebildet(w) && !w->window()->isMinimized(); },
                 Titel(w) + " shown and no longer minimized", ms);
}

::testing::AssertionResult Abgeglichen(int ms) {
    bool gelaufen = false;
    QMetaObject::invokeMethod(qApp, [&gelaufen] { gelaufen = true; }, Qt::QueuedConnection);
    if (::testing::AssertionResult r = Warte([&gelaufen] { return gelaufen; }, "the program's posted events run", ms); !r)
        return r;
    xcb_connection_t* c = Verbindung();
    if (!c) return ::testing::AssertionFailure() << "no connection to the X server";
    // A window it never manages: the answer is its frame extents on it.
    const xcb_window_t probe = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, probe, Wurzel(c), 0, 0, 10, 10, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    AnDenFensterverwalter(c, probe, "_NET_REQUEST_FRAME_EXTENTS", {});
    ::testing::AssertionResult beantwortet = Warte([c, probe] { return RahmenAmServer(c, probe).has_value(); },
                                                   "the window manager's answer to a request sent last", ms);
    xcb_destroy_window(c, probe);
    xcb_flush(c);
    return beantwortet;
}

bool Gerahmt(const QWidget* w) {
    xcb_connection_t* c = Verbindung();
    const QWindow* h = w ? w->window()->windowHandle() : nullptr;
    if (!c || !h || !h->isExposed()) return false;
    const xcb_window_t x = XFenster(w);
    const std::vector<uint32_t> s = Stapel();
    const std::optional<QMargins> rahmen = RahmenAmServer(c, x);
    return std::find(s.begin(), s.end(), x) != s.end() && rahmen && !rahmen->isNull();
}

::testing::AssertionResult WarteAufRahmen(QWidget* w, int ms) {
    if (::testing::AssertionResult r = WarteBisGezeigt(w, ms); !r) return r;
    return Warte([w] { return Gerahmt(w); }, Titel(w) + " managed and framed by the window manager", ms);
}

QRect AussenMitRahmen(const QWidget* w) {
    xcb_connection_t* c = Verbindung();
    const xcb_window_t x = XFenster(w);
    if (c && x) {
        const std::optional<QMargins> rahmen = RahmenAmServer(c, x);
        const std::optional<QRect> innen = FlaecheAmServer(c, x);
        if (rahmen && innen) return VonX(innen->marginsAdded(*rahmen));
    }
    return w->window()->frameGeometry();
}

QRect AmServer(const QWidget* w) {
    const QWidget* fenster = w->window();
    const QRect lokal(w->mapTo(fenster, QPoint(0, 0)), w->size());
    xcb_connection_t* c = Verbindung();
    const xcb_window_t x = XFenster(w);
    if (c && x)
        if (const std::optional<QRect> innen = FlaecheAmServer(c, x)) return lokal.translated(VonX(*innen).topLeft());
    return lokal.translated(fenster->mapToGlobal(QPoint(0, 0)));
}

QRect Verfuegbar(const QWidget* w) {
    const QScreen* s = w->window()->screen();
    return s ? s->availableGeometry() : QRect();
}

::testing::AssertionResult WarteBisImFreien(const QWidget* w, int ms) {
    return Warte([w] { return Verfuegbar(w).contains(AussenMitRahmen(w)); },
                 Titel(w) + " with its frame in the screen's free area", ms);
}

namespace {

xcb_keycode_t Tastencode(xcb_connection_t* c, uint32_t keysym) {
    const xcb_setup_t* setup = xcb_get_setup(c);
    const int anzahl = setup->max_keycode - setup->min_keycode + 1;
    std::unique_ptr<xcb_get_keyboard_mapping_reply_t, decltype(&free)> r(
        xcb_get_keyboard_mapping_reply(
            c, xcb_get_keyboard_mapping(c, setup->min_keycode, static_cast<uint8_t>(anzahl)), nullptr),
        &free);
    if (!r) return 0;
    const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(r.get());
    for (int k = 0; k < anzahl; ++k)
        if (syms[k * r->keysyms_per_keycode] == keysym) return static_cast<xcb_keycode_t>(setup->min_keycode + k);
    return 0;
}

// Returns the request's sequence number, which the events it gives carry.
// `spaeter`: ms the X server waits before it takes the input in.
uint16_t Eingabe(uint8_t art, uint8_t detail, int16_t x = 0, int16_t y = 0, uint32_t spaeter = 0) {
    xcb_connection_t* c = Verbindung();
    if (!c) return 0;
    // A key pressed a millisecond later at the earliest: a press at the time of
    // the release before it is how X11 repeats a held key, and the program
    // takes it so.
    const uint32_t wann = art == XCB_KEY_PRESS ? std::max<uint32_t>(spaeter, 1) : spaeter;
    const xcb_void_cookie_t k = xcb_test_fake_input(c, art, detail, wann,
                                                    art == XCB_MOTION_NOTIFY ? Wurzel(c) : XCB_NONE, x, y, 0);
    xcb_flush(c);
    return static_cast<uint16_t>(k.sequence);
}

// Whether Qt has taken in where the X server has the keyboard focus. A click
// that comes before meets the program in the state before: Qt then asks the
// window manager to activate the clicked window, and that request may come
// after whatever the click itself activates (the main window through the 3D
// window's "Haupmenü" on two busy cores).
bool FokusUebernommen(xcb_connection_t* c) {
    std::unique_ptr<xcb_get_input_focus_reply_t, decltype(&free)> x(
        xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr), &free);
    if (!x) return true;
    const QWindow* qt = QGuiApplication::focusWindow();
    // An open menu has the keyboard grabbed; the X server keeps the focus where it was.
    if (qt && qt->type() == Qt::Popup) return true;
    for (const QWindow* w = qt; w; w = w->parent())
        if (w->handle() && w->winId() == x->focus) return true;
    if (qt) return false;
    for (const QWindow* w : QGuiApplication::allWindows())
        if (w->handle() && w->winId() == x->focus) return false;
    return true;
}

// Whether a key given now reaches the window Qt has focused: the X server
// has its keyboard focus there. Qt may take in where the focus is while that
// is on no window of the program at all (a question just closed, the window
// manager not yet done): a key sent then reaches none of the program.
bool TastenKommenAn(xcb_connection_t* c) {
    std::unique_ptr<xcb_get_input_focus_reply_t, decltype(&free)> x(
        xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr), &free);
    if (!x) return false;
    for (const QWindow* w = QGuiApplication::focusWindow(); w; w = w->parent())
        if (w->handle() && w->winId() == x->focus) return true;
    return false;
}

// Waits until `uebernommen` holds; a wait that runs out fails the test,
// naming where the X server has the keyboard focus and where Qt has it.
void WarteAufFokus(bool (*uebernommen)(xcb_connection_t*), const std::string& was, int ms = 5000) {
    xcb_connection_t* c = Verbindung();
    if (!c) return;
    if (const ::testing::AssertionResult r = Warte([c, uebernommen] { return uebernommen(c); }, was, ms); !r)
        ADD_FAILURE() << r.message() << "; " << FokusLage(c);
}

// Before a click.
void WarteAufFokus(int ms = 5000) {
    WarteAufFokus(FokusUebernommen, "Qt to take in where the X server has the keyboard focus", ms);
}

// Before a key, its press or its release.
void WarteAufTastenfokus() {
    WarteAufFokus(TastenKommenAn, "the X server's keyboard focus on the window Qt has focused");
}

void Zeige(QPoint global) {
    const QPoint x = global * Verhaeltnis();
    Eingabe(XCB_MOTION_NOTIFY, 0, static_cast<int16_t>(x.x()), static_cast<int16_t>(x.y()));
}

// Whether the pointer stands over `fenster` (or a window inside it), as the X server has it.
bool ZeigerUeber(xcb_connection_t* c, xcb_window_t fenster) {
    for (xcb_window_t w = Wurzel(c); w != XCB_WINDOW_NONE;) {
        if (w == fenster) return true;
        std::unique_ptr<xcb_query_pointer_reply_t, decltype(&free)> r(
            xcb_query_pointer_reply(c, xcb_query_pointer(c, w), nullptr), &free);
        if (!r || !r->same_screen) return false;
        w = r->child;
    }
    return false;
}

// The title of the client window under the pointer, for a failure that names it.
std::string UnterDemZeiger(xcb_connection_t* c) {
    for (const QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && XFenster(w) && ZeigerUeber(c, XFenster(w)))
            return "\"" + w->windowTitle().toStdString() + "\"";
    return "no window of the program";
}

}  // namespace

::testing::AssertionResult WarteAufTastatur(const QWidget* w, int ms) {
    ::testing::AssertionResult r =
        Warte([w] { return w->isAncestorOf(QApplication::focusWidget()); }, "the keyboard in " + Beschreibe(w), ms);
    if (!r) {
        r << "; the keyboard is in " << Beschreibe(QApplication::focusWidget());
        if (xcb_connection_t* c = Verbindung()) r << "; " << FokusLage(c);
    }
    return r;
}

void Taste(uint32_t keysym) {
    xcb_connection_t* c = Verbindung();
    const xcb_keycode_t code = c ? Tastencode(c, keysym) : 0;
    if (!code) {
        ADD_FAILURE() << "no key for keysym " << keysym;
        return;
    }
    WarteAufTastenfokus();
    Eingabe(XCB_KEY_PRESS, code);
    Eingabe(XCB_KEY_RELEASE, code);
}

void TasteMit(uint32_t umschalter, uint32_t keysym) {
    xcb_connection_t* c = Verbindung();
    const xcb_keycode_t halten = c ? Tastencode(c, umschalter) : 0;
    const xcb_keycode_t code = c ? Tastencode(c, keysym) : 0;
    if (!halten || !code) {
        ADD_FAILURE() << "no key for keysym " << (halten ? keysym : umschalter);
        return;
    }
    WarteAufTastenfokus();
    Eingabe(XCB_KEY_PRESS, halten);
    Eingabe(XCB_KEY_PRESS, code);
    Eingabe(XCB_KEY_RELEASE, code);
    Eingabe(XCB_KEY_RELEASE, halten);
}

bool TastenZumProgramm() {
    xcb_connection_t* c = Verbindung();
    return c && TastenKommenAn(c);
}

void Tippe(const std::string& text) {
    for (char z : text) Taste(static_cast<unsigned char>(z) == '.' ? 0x2e : static_cast<unsigned char>(z));
}

namespace {

// Counts the presses of one key that the X server sends, the first and its
// repeats, as they reach the program (before any filter of the program's own),
// and sees the release that the request numbered `loslassen` gave.
class Tastenzaehler : public QAbstractNativeEventFilter {
public:
    explicit Tastenzaehler(xcb_keycode_t code) : code_(code) { qApp->installNativeEventFilter(this); }
    ~Tastenzaehler() override { qApp->removeNativeEventFilter(this); }
    int Gedrueckt() const { return gedrueckt_; }
    bool Losgelassen() const { return losgelassen_; }
    void ErwarteLoslassen(uint16_t anfrage) { loslassen_ = anfrage; }
    bool nativeEventFilter(const QByteArray& typ, void* nachricht, qintptr*) override {
        if (typ != "xcb_generic_event_t") return false;
        const auto* e = static_cast<const xcb_key_press_event_t*>(nachricht);
        const int art = e->response_type & 0x7f;
        if (art == XCB_KEY_PRESS && e->detail == code_) ++gedrueckt_;
        // Requests the program sent after the release may have been read
        // before the server delivered it: its number is that one's or later.
        if (art == XCB_KEY_RELEASE && e->detail == code_ && loslassen_ &&
            static_cast<uint16_t>(e->sequence - *loslassen_) < 0x8000)
            losgelassen_ = true;
        return false;
    }

private:
    xcb_keycode_t code_;
    int gedrueckt_ = 0;
    std::optional<uint16_t> loslassen_;
    bool losgelassen_ = false;
};

const Tastenzaehler* gehalten = nullptr;

}  // namespace

int TasteGehalten(uint32_t keysym, int wiederholungen, int ms) {
    xcb_connection_t* c = Verbindung();
    const xcb_keycode_t code = c ? Tastencode(c, keysym) : 0;
    if (!code) {
        ADD_FAILURE() << "no key for keysym " << keysym;
        return 0;
    }
    WarteAufTastenfokus();
    Tastenzaehler zaehler(code);
    gehalten = &zaehler;
    Eingabe(XCB_KEY_PRESS, code);
    // Too few within `ms`: the caller says so with the number that came.
    static_cast<void>(WarteAufWiederholungen(wiederholungen, ms));
    // The question the press opened may have had the keyboard meanwhile; a
    // release while the X server has the focus on none of the program's
    // windows (the question closed, the window manager not yet done) is lost.
    WarteAufTastenfokus();
    zaehler.ErwarteLoslassen(Eingabe(XCB_KEY_RELEASE, code));
    // The release, after every repeat, taken in, and what it set going done.
    if (::testing::AssertionResult r = Warte([&zaehler] { return zaehler.Losgelassen(); },
                                             "the program to take in the release of the held key", ms);
        !r)
        ADD_FAILURE() << r.message();
    Abgeglichen();
    gehalten = nullptr;
    return std::max(0, zaehler.Gedrueckt() - 1);
}

int WiederholtBisher() { return gehalten ? std::max(0, gehalten->Gedrueckt() - 1) : 0; }

::testing::AssertionResult WarteAufWiederholungen(int wiederholungen, int ms) {
    if (!gehalten) return ::testing::AssertionFailure() << "no key held";
    return Abwarten([wiederholungen] { return WiederholtBisher() >= wiederholungen; },
                    "the X server to repeat the held key " + std::to_string(wiederholungen) + " times", ms, false);
}

namespace {

// Counts the button releases the X server delivers to the program, as core
// events or as those of XInput 2, which Qt takes the mouse from: those of the
// master pointer, to the window clicked or to the program's window that holds
// the pointer (an open menu). The XTest device's own events (device and source
// the same) come at once, while the window manager still holds a click it
// grabbed to focus and raise the window clicked; Qt passes them over and takes
// the click once the window manager lets it through.
class Loslasszaehler : public QAbstractNativeEventFilter {
public:
    Loslasszaehler() {
        if (xcb_connection_t* c = Verbindung()) {
            const char name[] = "XInputExtension";
            std::unique_ptr<xcb_query_extension_reply_t, decltype(&free)> r(
                xcb_query_extension_reply(c, xcb_query_extension(c, sizeof name - 1, name), nullptr), &free);
            if (r && r->present) xi_ = r->major_opcode;
        }
        qApp->installNativeEventFilter(this);
    }
    ~Loslasszaehler() override { qApp->removeNativeEventFilter(this); }
    int Anzahl() const { return anzahl_; }
    bool nativeEventFilter(const QByteArray& typ, void* nachricht, qintptr*) override {
        if (typ != "xcb_generic_event_t") return false;
        const auto* e = static_cast<const xcb_generic_event_t*>(nachricht);
        if ((e->response_type & 0x7f) == XCB_BUTTON_RELEASE) {
            ++anzahl_;
        } else if ((e->response_type & 0x7f) == XCB_GE_GENERIC) {
            // An XInput 2 device event (XI_ButtonRelease = 5) names its device
            // at byte 10 and, behind the full sequence number xcb puts at byte
            // 32, its source device at byte 56.
            const auto* ge = static_cast<const xcb_ge_generic_event_t*>(nachricht);
            const auto* bytes = static_cast<const char*>(nachricht);
            uint16_t geraet = 0, quelle = 0;
            std::memcpy(&geraet, bytes + 10, sizeof geraet);
            std::memcpy(&quelle, bytes + 56, sizeof quelle);
            if (xi_ && ge->extension == xi_ && ge->event_type == 5 && geraet != quelle) ++anzahl_;
        }
        return false;
    }

private:
    uint8_t xi_ = 0;
    int anzahl_ = 0;
};

// Moves the pointer to `global` once Qt knows where the keyboard focus is,
// and waits until it stands over `w`'s window: another one may still be on
// its way away from the point, or the window on its way there.
bool ZeigerHin(xcb_connection_t* c, xcb_window_t fenster, const QWidget* w, QPoint global, int ms) {
    WarteAufFokus(ms);
    Zeige(global);
    const ::testing::AssertionResult r =
        Warte([c, fenster] { return ZeigerUeber(c, fenster); }, "the pointer over " + Titel(w), ms);
    if (r) return true;
    ADD_FAILURE() << r.message() << ": the pointer at " << global.x() << "," << global.y() << " stands over " << UnterDemZeiger(c)
                  << ", not over \"" << w->window()->windowTitle().toStdString() << "\"";
    return false;
}

}  // namespace

QPoint LeistenMitte(const QWidget& fenster, QAction* eintrag) {
    const QMenuBar* leiste = fenster.findChild<QMenuBar*>();
    return leiste->mapToGlobal(leiste->actionGeometry(eintrag).center());
}

namespace {

// Waits until the program got the release of a click on `w`. A failure says
// whether the X server still has the button down (a grab holds the release:
// the window manager has not let the click through) and where the focus is.
::testing::AssertionResult LoslassenAbwarten(xcb_connection_t* c, const Loslasszaehler& losgelassen, const QWidget* w,
                                             int ms) {
    ::testing::AssertionResult r =
        Warte([&] { return losgelassen.Anzahl() >= 1; }, "the program to get the release of a click on " + Titel(w), ms);
    if (r) return r;
    std::unique_ptr<xcb_query_pointer_reply_t, decltype(&free)> p(
        xcb_query_pointer_reply(c, xcb_query_pointer(c, Wurzel(c)), nullptr), &free);
    if (p)
        r << "; the X server has the button "
          << ((p->mask & XCB_BUTTON_MASK_1) ? "still down (a grab holds its release)" : "up");
    return r << "; " << FokusLage(c);
}

// KlickAuf, the button pressed only once `bereit` holds with the pointer over
// `w` (what a user waits to see there before clicking).
::testing::AssertionResult KlickWenn(const QWidget* w, QPoint global,
                                     const std::function<::testing::AssertionResult()>& bereit, int ms) {
    xcb_connection_t* c = Verbindung();
    const xcb_window_t fenster = XFenster(w);
    if (!c || !fenster) return ::testing::AssertionFailure() << Titel(w) << " has no window on the X server";
    if (!ZeigerHin(c, fenster, w, global, ms)) return ::testing::AssertionFailure() << "no click on " << Titel(w);
    if (bereit)
        if (::testing::AssertionResult b = bereit(); !b) return b;
    Loslasszaehler losgelassen;
    Eingabe(XCB_BUTTON_PRESS, 1);
    Eingabe(XCB_BUTTON_RELEASE, 1);
    return LoslassenAbwarten(c, losgelassen, w, ms);
}

}  // namespace

::testing::AssertionResult KlickAuf(const QWidget* w, QPoint global, int ms) { return KlickWenn(w, global, {}, ms); }

::testing::AssertionResult KlickUndTaste(const QWidget* w, QPoint global, uint32_t keysym, int ms) {
    xcb_connection_t* c = Verbindung();
    const xcb_window_t fenster = XFenster(w);
    const xcb_keycode_t code = c ? Tastencode(c, keysym) : 0;
    if (!c || !fenster || !code) return ::testing::AssertionFailure() << "no window or no key for keysym " << keysym;
    // The key goes where the X server has the focus as the click comes.
    WarteAufTastenfokus();
    if (!ZeigerHin(c, fenster, w, global, ms)) return ::testing::AssertionFailure() << "no click on " << Titel(w);
    Loslasszaehler losgelassen;
    // The X server serves the program alone meanwhile: the window manager
    // takes the click in only once the key is typed, a few ms later (the
    // click's time before the key's, as a user's).
    xcb_grab_server(c);
    Eingabe(XCB_BUTTON_PRESS, 1);
    Eingabe(XCB_BUTTON_RELEASE, 1);
    Eingabe(XCB_KEY_PRESS, code, 0, 0, 5);
    Eingabe(XCB_KEY_RELEASE, code);
    xcb_ungrab_server(c);
    xcb_flush(c);
    return LoslassenAbwarten(c, losgelassen, w, ms);
}

QStyleOptionTitleBar Titelleiste(const QMdiSubWindow* sub) {
    QStyleOptionTitleBar o;
    o.initFrom(sub);
    o.titleBarFlags = sub->windowFlags();
    o.titleBarState = sub->windowState();
    o.subControls = QStyle::SC_All;
    o.rect.setHeight(sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, &o, sub));
    return o;
}

::testing::AssertionResult KlickAufTitelknopf(QMdiSubWindow* sub, QStyle::SubControl knopf) {
    const QStyleOptionTitleBar o = Titelleiste(sub);
    const QPoint mitte = sub->style()->subControlRect(QStyle::CC_TitleBar, &o, knopf, sub).center();
    if (sub->style()->hitTestComplexControl(QStyle::CC_TitleBar, &o, mitte, sub) != knopf) {
        ADD_FAILURE() << "no such button at " << mitte.x() << "," << mitte.y() << " of the title bar of \""
                      << sub->windowTitle().toStdString() << "\"";
        return ::testing::AssertionFailure() << "no such button";
    }
    return KlickAuf(sub, sub->mapToGlobal(mitte));
}

namespace {

// The X server's tree around `w`: its parent and its children.
std::unique_ptr<xcb_query_tree_reply_t, decltype(&free)> Baum(xcb_connection_t* c, xcb_window_t w) {
    return {xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr), &free};
}

std::vector<xcb_window_t> Kinder(xcb_connection_t* c, xcb_window_t w) {
    const auto r = Baum(c, w);
    if (!r) return {};
    const xcb_window_t* k = xcb_query_tree_children(r.get());
    return std::vector<xcb_window_t>(k, k + xcb_query_tree_children_length(r.get()));
}

xcb_window_t Elternfenster(xcb_connection_t* c, xcb_window_t w) {
    const auto r = Baum(c, w);
    return r ? r->parent : static_cast<xcb_window_t>(XCB_WINDOW_NONE);
}

// Where a shown window lies in its parent, in the X server's pixels; nullopt
// for one that is not shown.
std::optional<QRect> GezeigtIn(xcb_connection_t* c, xcb_window_t w) {
    std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&free)> a(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, w), nullptr), &free);
    if (!a || a->map_state != XCB_MAP_STATE_VIEWABLE) return std::nullopt;
    std::unique_ptr<xcb_get_geometry_reply_t, decltype(&free)> g(
        xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr), &free);
    if (!g) return std::nullopt;
    return QRect(g->x, g->y, g->width, g->height);
}

// The minimize button of the title bar over client window `x`: the frame is
// the window below the root that holds it, the title bar the frame's shown
// part above the window, its title the widest part that stands half the bar's
// height, the buttons the square parts right of it, in the layout's order.
std::optional<xcb_window_t> Minimierknopf(xcb_connection_t* c, xcb_window_t x, std::string& grund) {
    xcb_window_t rahmen = x;
    for (xcb_window_t p = Elternfenster(c, x); p != XCB_WINDOW_NONE && p != Wurzel(c); p = Elternfenster(c, p))
        rahmen = p;
    const std::optional<QRect> fenster = GezeigtIn(c, x);
    if (rahmen == x || !fenster) {
        grund = "the window has no frame of the window manager";
        return std::nullopt;
    }
    for (xcb_window_t leiste : Kinder(c, rahmen)) {
        const std::optional<QRect> l = GezeigtIn(c, leiste);
        if (!l || l->bottom() >= fenster->top() || l->width() < fenster->width() / 2) continue;
        std::vector<std::pair<xcb_window_t, QRect>> teile;
        // Not the bevels along its edges: only what stands half its height.
        for (xcb_window_t t : Kinder(c, leiste))
            if (const std::optional<QRect> r = GezeigtIn(c, t); r && 2 * r->height() >= l->height())
                teile.emplace_back(t, *r);
        if (teile.empty()) continue;
        const auto titel = std::max_element(teile.begin(), teile.end(),
                                            [](const auto& a, const auto& b) { return a.second.width() < b.second.width(); });
        std::vector<std::pair<xcb_window_t, QRect>> knoepfe;
        for (const auto& t : teile)
            if (t.second.left() > titel->second.right() && t.second.width() == t.second.height()) knoepfe.push_back(t);
        if (knoepfe.empty()) continue;
        std::sort(knoepfe.begin(), knoepfe.end(), [](const auto& a, const auto& b) { return a.second.left() < b.second.left(); });
        return knoepfe.front().first;
    }
    grund = "its title bar shows no buttons";
    return std::nullopt;
}

}  // namespace

bool KlickAufMinimierknopf(const QWidget* w, int ms) {
    xcb_connection_t* c = Verbindung();
    const xcb_window_t x = XFenster(w);
    if (!c || !x) return false;
    const std::string titel = "\"" + w->window()->windowTitle().toStdString() + "\"";
    // Once the window manager has taken in what the program set on the window
    // so far: a size or title it takes in lays the title bar out anew, its
    // buttons unmapped and mapped again, and a click meanwhile hits none.
    if (::testing::AssertionResult r = Abgeglichen(ms); !r) {
        ADD_FAILURE() << r.message();
        return false;
    }
    if (!BietetAn(w, "_NET_WM_ACTION_MINIMIZE")) {
        ADD_FAILURE() << "the window manager offers no minimizing of " << titel << ": its title bar has no such button";
        return false;
    }
    std::string grund;
    const std::optional<xcb_window_t> knopf = Minimierknopf(c, x, grund);
    if (!knopf) {
        ADD_FAILURE() << "no minimize button over " << titel << ": " << grund;
        return false;
    }
    std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&free)> mitte(
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, *knopf, Wurzel(c), 0, 0), nullptr), &free);
    const std::optional<QRect> lage = GezeigtIn(c, *knopf);
    if (!mitte || !lage) return false;
    WarteAufFokus(ms);
    Eingabe(XCB_MOTION_NOTIFY, 0, static_cast<int16_t>(mitte->dst_x + lage->width() / 2),
            static_cast<int16_t>(mitte->dst_y + lage->height() / 2));
    if (::testing::AssertionResult r =
            Warte([c, k = *knopf] { return ZeigerUeber(c, k); }, "the pointer over the minimize button of " + titel, ms);
        !r) {
        ADD_FAILURE() << r.message() << "; it stands over " << UnterDemZeiger(c);
        return false;
    }
    // Down once Qt had it minimized. (A request sent behind the click may reach
    // the window manager before it: the X server takes the click in in its own
    // time.)
    const ::testing::AssertionResult minimiert = GehtRunter(w, [] {
        Eingabe(XCB_BUTTON_PRESS, 1);
        Eingabe(XCB_BUTTON_RELEASE, 1);
    }, ms);
    if (!minimiert)
        ADD_FAILURE() << "the click on the minimize button left " << titel << " on the screen: " << minimiert.message();
    return minimiert;
}

::testing::AssertionResult Verschiebe(QWidget* w, QPoint ziel, int ms) {
    QWidget* fenster = w->window();
    // Dragged once the window manager has framed and placed it: it places a
    // window it has not yet framed wherever it puts new windows.
    if (::testing::AssertionResult r = WarteAufRahmen(fenster, ms); !r) return r;
    // Qt's pixels are the X server's scaled at raised font resolutions: a pixel either way.
    const auto dort = [fenster, ziel] { return (AussenMitRahmen(fenster).topLeft() - ziel).manhattanLength() <= 2; };
    fenster->move(ziel);
    // Where it went elsewhere (Qt may place the frame by margins it took in
    // before the window manager set them), dragged on by what is left, as a
    // user does.
    // The second is the pace of the drags, not a bound.
    QPoint anfrage = ziel;
    QElapsedTimer takt;
    takt.start();
    const auto dortOderWeiter = [&] {
        if (dort()) return true;
        if (takt.hasExpired(1000)) {
            anfrage += ziel - AussenMitRahmen(fenster).topLeft();
            if (QWindow* h = fenster->windowHandle()) h->setFramePosition(anfrage);
            takt.restart();
        }
        return false;
    };
    ::testing::AssertionResult r = Warte(dortOderWeiter, Titel(fenster) + " with its frame at " +
                                                              std::to_string(ziel.x()) + "," + std::to_string(ziel.y()),
                                         ms);
    if (!r) {
        const QPoint da = AussenMitRahmen(fenster).topLeft();
        r << "; it stands at " << da.x() << "," << da.y();
    }
    return r;
}

namespace {

int menueKlicks = 0;
std::vector<std::string> wiederholteKlicks;

// What became of the menu a click on the bar opens. Qt closes every open menu
// when it takes the application for inactive, and its X11 platform does so
// 100 ms after a window it took for focused is destroyed unless the X server
// reports a focus change meanwhile. It takes a window for focused already on
// its own request to the window manager to activate it (_NET_ACTIVE_WINDOW),
// so a dialog closed before the window manager focused it leaves that time
// running while the focus stays where it was: a menu opened within it closes
// again. The tests close a dialog only once the window manager focused it
// (VomFensterverwalterFokussiert); what comes again all the same is counted.
class MenueVerfolgung : public QObject {
public:
    // One open already counts as shown.
    explicit MenueVerfolgung(QMenu* menue) : menue_(menue), gezeigt_(menue->isVisible()) {
        menue_->installEventFilter(this);
    }
    ~MenueVerfolgung() override {
        if (menue_) menue_->removeEventFilter(this);
    }
    bool Gezeigt() const { return gezeigt_; }
    bool InaktivGeschlossen() const { return inaktivGeschlossen_; }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Show) gezeigt_ = true;
        if (e->type() == QEvent::Hide && gezeigt_ && QGuiApplication::applicationState() != Qt::ApplicationActive)
            inaktivGeschlossen_ = true;
        return false;
    }

private:
    QPointer<QMenu> menue_;
    bool gezeigt_;
    bool inaktivGeschlossen_ = false;
};

bool Offen(const QWidget* m) { return m->isVisible() && m->windowHandle() && m->windowHandle()->isExposed(); }

std::string Name(const QAction* a) { return "\"" + a->text().remove(QLatin1Char('&')).toStdString() + "\""; }

// The popup Qt has open: the menu "…", a <class>, or nothing.
std::string OffenesPopup() {
    const QWidget* p = QApplication::activePopupWidget();
    if (const auto* m = qobject_cast<const QMenu*>(p)) return "the menu " + Name(m->menuAction());
    return p ? std::string("a ") + p->metaObject()->className() : std::string("nothing");
}

// Closes what a failed click left open, for the tests after it.
void AllesZu() {
    while (QWidget* offen = QApplication::activePopupWidget()) offen->close();
}

// What `menue` shows: open or closed, and the item it highlights.
std::string MenueZeigt(const QMenu* menue) {
    const QAction* hell = menue->activeAction();
    return Name(menue->menuAction()) + (Offen(menue) ? " open" : " closed") + ", " +
           (hell ? Name(hell) : std::string("no item")) + " highlighted";
}

// Clicks `punkt` of the open `menue` as a user does: the pointer over it, and
// the button once the menu shows it highlighted. A press that reaches the
// menu before it took in the pointer over the item meets the menu in its
// state before.
::testing::AssertionResult KlickAufPunkt(QMenu* menue, QAction* punkt, int ms = 5000) {
    const auto hell = [menue, punkt, ms] {
        ::testing::AssertionResult r = Warte([menue, punkt] { return menue->activeAction() == punkt; },
                                             "the menu " + Name(menue->menuAction()) + " to highlight " + Name(punkt),
                                             ms);
        if (!r) r << "; the menu is " << MenueZeigt(menue) << (punkt->isEnabled() ? "" : "; the item is disabled");
        return r;
    };
    return KlickWenn(menue, menue->mapToGlobal(menue->actionGeometry(punkt).center()), hell, ms);
}

}  // namespace

Wiederholungen WiederholungenZahlen() {
    return {menueKlicks, wiederholteKlicks};
}

std::string ZuVieleWiederholungen(const Wiederholungen& w, int grenze) {
    if (w.MenueKlicksWiederholt() <= grenze) return "";
    std::string text = std::to_string(w.MenueKlicksWiederholt()) + " of " + std::to_string(w.menueKlicks) +
                       " clicks on a menu bar had to be given again, more than " + std::to_string(grenze) + ":";
    for (const std::string& k : w.wiederholteKlicks) text += "\n  " + k;
    return text;
}

bool MenueOeffnen(QWidget* fenster, QAction* eintrag, int ms) {
    QMenuBar* leiste = fenster->findChild<QMenuBar*>();
    QMenu* const menue = eintrag ? eintrag->menu() : nullptr;
    if (!leiste || !menue) return false;
    // Each click lands where the X server has the pointer over the bar, not on
    // a window still passing by. A menu that Qt closed again as it took the
    // application for inactive is clicked again, as a user does, and said so;
    // whatever else keeps the click from opening its menu fails the test.
    for (int versuch = 1;; ++versuch) {
        QCoreApplication::sendPostedEvents();
        const QPoint punkt = leiste->mapToGlobal(leiste->actionGeometry(eintrag).center());
        MenueVerfolgung verfolgung(menue);
        ++menueKlicks;
        if (const ::testing::AssertionResult k = KlickAuf(leiste, punkt); !k) {
            ADD_FAILURE() << "the click on " << Name(eintrag) << " never reached the menu bar: " << k.message();
            return false;
        }
        const auto anderes = [menue] {
            const QWidget* p = QApplication::activePopupWidget();
            return p && p != menue && Offen(p);
        };
        const auto wiederZu = [&] { return verfolgung.Gezeigt() && menue->isHidden(); };
        const ::testing::AssertionResult ende = Warte([&] { return Offen(menue) || anderes() || wiederZu(); },
                                                      "the menu of " + Name(eintrag) + " open, or closed again", ms);
        if (ende && Offen(menue)) return true;
        const std::string wo = " at " + std::to_string(punkt.x()) + "," + std::to_string(punkt.y());
        if (!verfolgung.InaktivGeschlossen() || versuch == 3) {
            const std::string was = OffenesPopup();
            AllesZu();
            ADD_FAILURE() << "click " << versuch << " on " << Name(eintrag) << wo << " left its menu closed: "
                          << (verfolgung.InaktivGeschlossen() ? "Qt closed it again as it took the application for inactive"
                              : verfolgung.Gezeigt()          ? "it opened and closed again"
                                                              : "it never opened")
                          << "; open: " << was << (ende ? "" : "; " + std::string(ende.message()));
            return false;
        }
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        wiederholteKlicks.push_back((test ? std::string(test->test_suite_name()) + "." + test->name() + ": " : "") +
                                    "click " + std::to_string(versuch) + " on " + Name(eintrag) + wo);
        std::fprintf(stderr,
                     "note: click %d on %s%s opened its menu, and Qt closed it again as it took the application for "
                     "inactive; clicked again\n",
                     versuch, Name(eintrag).c_str(), wo.c_str());
    }
}

bool MenuePfad(QWidget* fenster, const std::vector<QAction*>& pfad, int ms) {
    if (pfad.size() < 2) return false;
    for (const QAction* a : pfad)
        if (!a) return false;
    QMenu* const erstes = pfad[0]->menu();
    if (!erstes || !MenueOeffnen(fenster, pfad[0], ms)) return false;
    MenueVerfolgung verfolgung(erstes);
    QMenu* menue = erstes;
    for (size_t i = 1; i < pfad.size(); ++i) {
        if (const ::testing::AssertionResult k = KlickAufPunkt(menue, pfad[i], ms); !k) {
            ADD_FAILURE() << "the click on " << Name(pfad[i]) << " never reached its menu: " << k.message();
            AllesZu();
            return false;
        }
        if (i + 1 == pfad.size()) break;
        QMenu* const davor = menue;
        menue = pfad[i]->menu();
        if (!menue) {
            ADD_FAILURE() << Name(pfad[i]) << " has no menu";
            return false;
        }
        if (const ::testing::AssertionResult offen =
                Warte([menue] { return Offen(menue); }, "the menu of " + Name(pfad[i]) + " open", ms);
            !offen) {
            ADD_FAILURE() << offen.message() << "; the menu " << MenueZeigt(davor) << "; open: " << OffenesPopup()
                          << (verfolgung.InaktivGeschlossen() ? "; Qt closed the menus as it took the application for inactive"
                                                              : "");
            AllesZu();
            return false;
        }
    }
    const ::testing::AssertionResult zu =
        Warte([erstes] { return !erstes->isVisible(); }, "the menu of " + Name(pfad[0]) + " closed", ms);
    if (zu) return true;
    ADD_FAILURE() << zu.message();
    AllesZu();
    return false;
}

bool MenuePunkt(QWidget* fenster, QAction* eintrag, const QString& text) {
    QMenu* const menue = eintrag ? eintrag->menu() : nullptr;
    if (!menue || !MenueOeffnen(fenster, eintrag)) return false;
    QAction* punkt = nullptr;
    for (QAction* a : menue->actions())
        if (a->text() == text) punkt = a;
    if (!punkt) {
        menue->close();
        ADD_FAILURE() << Name(eintrag) << " lists no \"" << text.toStdString() << "\"";
        return false;
    }
    if (const ::testing::AssertionResult k = KlickAufPunkt(menue, punkt); !k) {
        ADD_FAILURE() << "the click on \"" << text.toStdString() << "\" never reached its menu: " << k.message();
        return false;
    }
    const ::testing::AssertionResult zu =
        Warte([menue] { return !menue->isVisible(); }, "the menu of " + Name(eintrag) + " closed");
    if (zu) return true;
    ADD_FAILURE() << zu.message();
    return false;
}

std::string Bildschirmart() {
    const QScreen* s = QGuiApplication::primaryScreen();
    if (!s) return "";
    const QSize g = s->geometry().size() * s->devicePixelRatio();
    return std::to_string(g.width()) + "x" + std::to_string(g.height()) + "_" +
           std::to_string(qRound(s->logicalDotsPerInch() * s->devicePixelRatio())) + "dpi";
}

bool Bildschirmfoto(const std::string& name) {
    QCoreApplication::processEvents();
    QScreen* bildschirm = QGuiApplication::primaryScreen();
    if (!bildschirm) return false;
    std::filesystem::path ordner = std::filesystem::path(QIRV_PROGRAM_DIR).parent_path() / "bildschirmfotos" / "desktop";
    // Runs on another desktop or font resolution keep their pictures apart.
    if (const std::string art = Bildschirmart(); art != "1280x800_96dpi") ordner /= art;
    std::filesystem::create_directories(ordner);
    return bildschirm->grabWindow(0).save(QString::fromStdString((ordner / (name + ".png")).string()));
}

std::string Beschreibe(const QWidget* w) {
    if (!w) return "nothing";
    QString text;
    if (const auto* b = qobject_cast<const QAbstractButton*>(w)) text = b->text();
    else if (const auto* e = qobject_cast<const QLineEdit*>(w)) text = e->text();
    return std::string(w->metaObject()->className()) + " " + w->objectName().toStdString() + " \"" +
           text.toStdString() + "\" in \"" + w->window()->windowTitle().toStdString() + "\"";
}

namespace {

// Title and text of a dialog, for a failure that names it.
std::string Benenne(const QWidget* d) {
    QString text;
    if (const auto* box = qobject_cast<const QMessageBox*>(d)) {
        text = box->text();
        if (!box->informativeText().isEmpty()) text += QStringLiteral(" ") + box->informativeText();
    } else if (const auto* eingabe = qobject_cast<const QInputDialog*>(d)) {
        text = eingabe->labelText();
    } else {
        QStringList teile;
        for (const QLabel* l : d->findChildren<const QLabel*>())
            if (l->isVisibleTo(d) && !l->text().trimmed().isEmpty()) teile << l->text().trimmed();
        text = teile.join(QStringLiteral(" | "));
    }
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    if (text.size() > 300) text = text.left(300) + QStringLiteral(" ...");
    return std::string(d->metaObject()->className()) + " \"" + d->windowTitle().trimmed().toStdString() + "\": " +
           text.toStdString();
}

// Closes a modal dialog as its close box does (a message box answers what
// Esc stands for, a form unloads), and whatever it is: a message box without
// an escape button ignores that, a form may refuse its unload.
void Schliesse(QWidget* d) {
    QPointer<QWidget> z(d);
    d->close();
    if (!z || !z->isVisible()) return;
    if (auto* dialog = qobject_cast<QDialog*>(d)) dialog->reject();
    else if (auto* f = qobject_cast<ui::Form*>(d)) f->Hide();
    else d->hide();
}

}  // namespace

std::vector<std::string> Verdecker(const QWidget* w) {
    const QRect global = AmServer(w);
    std::vector<std::string> titel;
    for (const QWidget* anderes : QApplication::topLevelWidgets()) {
        if (anderes == w->window() || !anderes->isVisible() || !Ueber(anderes, w)) continue;
        if (AussenMitRahmen(anderes).intersects(global)) titel.push_back(anderes->windowTitle().toStdString());
    }
    return titel;
}

int MitModalenDialogen(const std::function<void()>& oeffnen,
                       const std::vector<std::function<void(QWidget&)>>& handler, int ms) {
    size_t naechster = 0;
    QPointer<QWidget> offen;     // handed to a handler or closed here, while it still shows
    QPointer<QWidget> gesehen;   // the modal dialog of the last look, since `uhr`
    std::map<std::string, int> unerwartet;
    constexpr int UnerwartetGrenze = 100;
    const int frist = test::Frist(ms);
    QElapsedTimer uhr;
    QTimer t;
    t.setInterval(10);
    QObject::connect(&t, &QTimer::timeout, [&] {
        if (offen && !offen->isVisible()) offen = nullptr;
        QWidget* d = QApplication::activeModalWidget();
        if (!d) return;
        if (d != gesehen) {
            gesehen = d;
            uhr.restart();
        }
        if (d != offen) {
            if (naechster == handler.size()) {
                const std::string name = Benenne(d);
                ADD_FAILURE() << "a modal dialog that no handler expects: " << name;
                // The program may ask again after a dialog closed without an
                // answer, for ever: end the program then, naming the dialog.
                if (++unerwartet[name] == UnerwartetGrenze) {
                    std::fflush(stdout);
                    std::fprintf(stderr, "\nThe modal dialog came back %d times after it was closed: %s\n",
                                 UnerwartetGrenze, name.c_str());
                    std::abort();
                }
                offen = d;
                Schliesse(d);
                return;
            }
            if (VomFensterverwalterFokussiert(d)) {
                offen = d;
                handler[naechster++](*d);
                // The handler closes its dialog before it returns; a failed
                // ASSERT in it returns early.
                if (offen && offen->isVisible() && QApplication::activeModalWidget() == offen) {
                    ADD_FAILURE() << "the handler of modal dialog " << naechster << " left it open: " << Benenne(offen);
                    Schliesse(offen);
                }
                return;
            }
        }
        // The last guard: a dialog that is not exposed and focused, or that does not close.
        if (uhr.hasExpired(frist)) {
            ADD_FAILURE() << "a modal dialog " << (d == offen ? "still open" : "not exposed and focused") << " after "
                          << frist << " ms (" << ms << " ms times " << test::WarteFaktor() << " in a " << test::Bauart()
                          << "): " << Benenne(d);
            if (auto* f = qobject_cast<ui::Form*>(d)) f->Hide();
            else d->hide();
            uhr.restart();
        }
    });
    t.start();
    oeffnen();
    t.stop();
    return static_cast<int>(naechster);
}

}  // namespace qirv::desktop
