#pragma once
// Window tests on a real X desktop (Xvfb with the openbox window manager, see
// xvfb.sh): what the window manager does with the program's windows — frames
// with title bars, the stacking order, the keyboard focus. Everything waits on
// what the X server reports, never for a fixed time, and through Warte: with a
// bound that says what it waited for when it runs out.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiSubWindow>
#include <QRect>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct xcb_connection_t;

namespace qirv::desktop {

// Every wait of the desktop tests: until `bedingung` holds, at most
// test::Frist(ms) (`ms` what a plain build needs on a machine at rest). When
// the bound runs out, the failure says what was awaited (`was`), how long, and
// the bound with its factor; the caller decides whether that fails the test,
// and the run's end names it with its test and fails the run
// (AusgelaufeneWartezeiten).
::testing::AssertionResult Warte(const std::function<bool()>& bedingung, const std::string& was, int ms = 5000);
// Waits as Warte does until the expression after `ms` holds, named by its text.
#define WARTE_BIS(ms, ...) ::qirv::desktop::Warte([&] { return static_cast<bool>(__VA_ARGS__); }, #__VA_ARGS__, ms)
// Waits as Warte does until Qt has `w`'s window exposed.
::testing::AssertionResult WarteBisGezeigt(const QWidget* w, int ms = 5000);

// The wait of this run that came nearest its bound, or went past it: how long
// it took of its base and of its bound, ", ran out," where it did, what it
// awaited and in which test; empty before any. Only waits on the program
// count: not one on the X server's key repeat (WarteAufWiederholungen).
std::string LaengsteWartezeit();

// Every wait of this run that ran out, each "<ms> ms (bound <ms> ms) for:
// <what> (<Suite.Test>)", in order.
const std::vector<std::string>& AusgelaufeneWartezeiten();
// Empty where no wait ran out; else why the run fails: their number and each of them.
std::string Ausgelaufen(const std::vector<std::string>& ausgelaufen);

// While one lives, LaengsteWartezeit and AusgelaufeneWartezeiten count only
// the waits meanwhile; as it goes, the run's record is back as it was. For the
// tests of the waits themselves: a wait they let come late or run out on
// purpose is no measure of the room the bounds leave the others.
class EigeneWartezeiten {
public:
    EigeneWartezeiten();
    ~EigeneWartezeiten();
    EigeneWartezeiten(const EigeneWartezeiten&) = delete;
    EigeneWartezeiten& operator=(const EigeneWartezeiten&) = delete;
};

// The client windows the window manager manages, bottom to top
// (_NET_CLIENT_LIST_STACKING of the root window).
std::vector<uint32_t> Stapel();

// True when the window manager runs (it announces itself on the root window).
bool FensterverwalterBereit();

// The X window of a top-level widget (0 before it has one).
uint32_t XFenster(const QWidget* w);

// Where `oben` stands above `unten` in the window manager's stacking order.
bool Ueber(const QWidget* oben, const QWidget* unten);

// Whether the X server shows `w`'s window: mapped, and its ancestors too (the
// window manager's frame), as the X server has it, whatever Qt takes it for.
bool Abgebildet(const QWidget* w);

// Asks the window manager to activate `w` as a pager or task bar does
// (_NET_ACTIVE_WINDOW), again every half second while another window is
// active, and waits until it did and Qt reports `w` active; a failure names
// the window each of them has active and where the X server has the focus.
::testing::AssertionResult Aktiviere(QWidget* w, int ms = 5000);

// Waits until `w` is active as the window manager (_NET_ACTIVE_WINDOW) and Qt
// both have it.
::testing::AssertionResult WarteBisAktiv(const QWidget* w, int ms = 5000);

// Whether the window manager has given `w`'s window the keyboard focus and Qt
// has taken that in: shown, the X server's focus on it and Qt's focus window.
// Qt takes a window it asked the window manager to activate (a window as the
// program shows it) for focused as soon as it reads its own request back, even
// one hidden meanwhile (a request for a window not yet mapped waits for Qt to
// take in its map, and goes out after a hide that came first); one destroyed
// before the window manager focused it leaves Qt with no focus window, while
// the X server keeps the focus where it was and no focus change comes. A test
// closes a window it was shown only once this holds, as a user does.
bool VomFensterverwalterFokussiert(const QWidget* w);
// Waits until VomFensterverwalterFokussiert holds of `w`; a failure names
// where the window manager, the X server and Qt have the focus.
::testing::AssertionResult WarteBisFokussiert(const QWidget* w, int ms = 5000);

// Waits until the keyboard (Qt's focus widget) is in `w`; a failure names
// where it is, and where the X server and Qt have the focus.
::testing::AssertionResult WarteAufTastatur(const QWidget* w, int ms = 5000);

// Asks the window manager to minimize `w` as a task bar does (WM_CHANGE_STATE
// to the iconic state, as `xdotool windowminimize` sends it), and waits until
// Qt had it minimized, however briefly (the program may bring it back at once).
::testing::AssertionResult Minimiere(QWidget* w, int ms = 5000);

// Asks the window manager to maximize `w` as its title bar's maximize button
// does (_NET_WM_STATE), and waits until Qt has it maximized.
::testing::AssertionResult Maximiere(QWidget* w, int ms = 5000);

// Asks the window manager to restore maximized `w` as its title bar's
// maximize button does a second time (_NET_WM_STATE), and waits until Qt no
// longer has it maximized.
::testing::AssertionResult MaximierenAufheben(QWidget* w, int ms = 5000);

// Asks the window manager once to activate `w` as a pager does
// (_NET_ACTIVE_WINDOW), which ends as its Alt+Tab does: `w` focused and
// raised. Its list for Alt+Tab leaves out the windows that stay on top of
// another one, so coming back from another program it activates the main
// window. Waits until the program has an active window again.
::testing::AssertionResult WieAltTab(QWidget* w, int ms = 5000);

// Asks the window manager to bring minimized `w` back as a task bar does when
// its entry is clicked (_NET_ACTIVE_WINDOW from a pager, once), and waits
// until the X server shows it and Qt no longer has it minimized.
::testing::AssertionResult VonDerTaskleiste(QWidget* w, int ms = 5000);

// Asks the window manager to close `w` as a pager does (_NET_CLOSE_WINDOW;
// its close box ends in the same), and waits until the program hid it.
::testing::AssertionResult SchliesseAmRahmen(QWidget* w, int ms = 5000);

// A window of another program on the desktop: a client of the X server of
// its own, gone with the object. It opens as a user opens another program:
// once made, the window manager has framed it and has it active, and Qt has
// taken in that the program lost the keyboard. The keyboard goes to it again
// as a user turns to another program meanwhile.
class AnderesProgramm {
public:
    AnderesProgramm();
    ~AnderesProgramm();
    AnderesProgramm(const AnderesProgramm&) = delete;
    AnderesProgramm& operator=(const AnderesProgramm&) = delete;
    // Asks the window manager to activate it as a task bar does, and waits
    // until it has it active and the program has taken in that it lost the
    // keyboard (Qt has no active window).
    ::testing::AssertionResult Aktiviere(int ms = 5000);

private:
    xcb_connection_t* c_ = nullptr;
    uint32_t fenster_ = 0;
};

// Whether the window manager has `w` maximized (_NET_WM_STATE).
bool MaximiertAmServer(const QWidget* w);

// Whether the window manager offers the action `aktion` on `w`
// (_NET_WM_ALLOWED_ACTIONS: "_NET_WM_ACTION_MINIMIZE", ...); its title bar
// shows a button for each it offers of minimizing, maximizing and closing.
bool BietetAn(const QWidget* w, const char* aktion);

// Waits until the window manager has handled whatever the program asked of it
// so far (a window raised, activated): it answers a request of its own sent
// after them (_NET_REQUEST_FRAME_EXTENTS for a window it does not manage), and
// handles its requests in order. What the program posts to its event loop
// before runs first. A test that something does not happen looks then. Input
// given through XTest is not among it: the X server takes it in in its own
// time, and may hand the request to the window manager first.
::testing::AssertionResult Abgeglichen(int ms = 5000);

// Whether the window manager framed `w` and shows it: exposed, managed and
// with the frame extents it set on the X server.
bool Gerahmt(const QWidget* w);
// Waits until the window manager framed `w` and shows it: mapped, exposed,
// managed and with the frame extents it set on the X server.
::testing::AssertionResult WarteAufRahmen(QWidget* w, int ms = 10000);

// The window's outer rectangle with the window manager's frame and title bar,
// as the X server has them.
QRect AussenMitRahmen(const QWidget* w);
// Where `w` stands on the screen as the X server has its window, in Qt's
// pixels: Qt takes in a move the window manager made only a while later.
QRect AmServer(const QWidget* w);

// The screen's free area.
QRect Verfuegbar(const QWidget* w);

// Waits until `w` with its frame lies wholly in the free area: once framed, a
// window may still be moved by the program's placement with the real frame.
::testing::AssertionResult WarteBisImFreien(const QWidget* w, int ms = 5000);

// Input as a user gives it: through the X server (XTest), so that the window
// manager and the keyboard focus of the X server decide where it goes. Each
// key and click waits until Qt has taken in where the X server has the focus,
// and fails the test where that wait runs out, naming where each has it.
// `keysym` is an X key symbol (Eingabetaste, '0'..'9', 'a'..'z').
inline constexpr uint32_t Eingabetaste = 0xff0d;  // Return
inline constexpr uint32_t EscTaste = 0xff1b;      // Escape
inline constexpr uint32_t StrgTaste = 0xffe3;     // Control_L
inline constexpr uint32_t UmschaltTaste = 0xffe1; // Shift_L
inline constexpr uint32_t TabTaste = 0xff09;      // Tab
inline constexpr uint32_t LinksTaste = 0xff51;    // Left
inline constexpr uint32_t EndeTaste = 0xff57;     // End
void Taste(uint32_t keysym);
// Whether a key given now reaches the window Qt has focused: the X server has
// its keyboard focus there. Each key waits until it holds, the release of a
// held key too.
bool TastenZumProgramm();
// `keysym` typed while `umschalter` (StrgTaste, UmschaltTaste) is held: Ctrl+A, Shift+Left.
void TasteMit(uint32_t umschalter, uint32_t keysym);
void Tippe(const std::string& text);  // digits, lower-case letters, '.', ' '
// Holds the key down, as a user keeps it pressed, until the X server has
// repeated it `wiederholungen` times to the program (or `ms` passed), then
// lets it go and waits until the program has taken in the release and done
// what it set going. Returns how often the key was repeated.
int TasteGehalten(uint32_t keysym, int wiederholungen, int ms = 5000);
// While TasteGehalten holds a key (a dialog it opened waits in a handler):
// how often the X server has repeated it so far.
int WiederholtBisher();
// While TasteGehalten holds a key: waits as Warte does until the X server has
// repeated it `wiederholungen` times. The X server repeats a held key in its
// own time (its autorepeat delay, most of a second), which says nothing of the
// program: LaengsteWartezeit leaves this wait out.
::testing::AssertionResult WarteAufWiederholungen(int wiederholungen, int ms = 5000);
// Moves the pointer to `global`, presses once the X server has it over `w`'s
// window (a failure names the window there instead), and waits until the X
// server delivered the release to the program (to that window, or to an open
// menu that holds the pointer). The window manager passes a click on to a
// window once it has done what it does on a click (focus, raise), so it is
// done by then, also where the program takes no input (a window blocked by a
// modal one). `ms` bounds each of its waits, the one for Qt's focus too.
::testing::AssertionResult KlickAuf(const QWidget* w, QPoint global, int ms = 5000);

// A click into the middle of `w`, as KlickAuf.
inline ::testing::AssertionResult KlickMitte(const QWidget* w) { return KlickAuf(w, w->mapToGlobal(w->rect().center())); }
// Clicks `w` at `global` as KlickAuf does and types `keysym` at once, as a
// user types ahead of the window manager: it holds a click until it has
// focused and raised the window clicked, while the keyboard goes on, so the
// key reaches the program first.
::testing::AssertionResult KlickUndTaste(const QWidget* w, QPoint global, uint32_t keysym, int ms = 5000);
// The middle of the entry `eintrag` of `fenster`'s menu bar, on the screen.
QPoint LeistenMitte(const QWidget& fenster, QAction* eintrag);
// The style's description of a child window's own title bar, as it draws it.
QStyleOptionTitleBar Titelleiste(const QMdiSubWindow* sub);
// Clicks the button `knopf` (QStyle::SC_TitleBarMaxButton, ...) of a child
// window's own title bar as KlickAuf does; false, with the reason, where its
// title bar has no such button.
::testing::AssertionResult KlickAufTitelknopf(QMdiSubWindow* sub, QStyle::SubControl knopf);
// Clicks the minimize button of the title bar the window manager draws over
// `w`'s window, as KlickAuf does, and waits until the window manager has
// minimized the window: Qt had it minimized, however briefly (the program may
// bring it back at once). The button is read from the X server: openbox's
// default layout ("NLIMC": symbol, title, minimize, maximize, close) puts it
// first right of the title. False, with the reason, where the window manager
// offers no minimizing of the window (_NET_WM_ALLOWED_ACTIONS; its title bar
// then shows no such button), the title bar shows none, or the window stays
// on the screen.
bool KlickAufMinimierknopf(const QWidget* w, int ms = 5000);
// Moves `w`'s window as a user drags it by its title bar, the top left corner
// of its frame to `ziel`, and waits until the X server has it there.
::testing::AssertionResult Verschiebe(QWidget* w, QPoint ziel, int ms = 5000);
// Clicks the entry of `fenster`'s menu bar and waits until its menu opened.
// Where Qt closed the menu again as it took the application for inactive
// (desktop.cpp says when), the entry is clicked again, up to three times, each
// repeat noted on the error output; a menu that stays closed otherwise fails
// the test.
bool MenueOeffnen(QWidget* fenster, QAction* eintrag, int ms = 5000);
// Opens the menu of the bar's entry `pfad[0]` as MenueOeffnen does, then clicks
// each further item of `pfad` in the menu the click before opened, waiting for
// each menu to open; true when the last item was clicked and the menus closed.
// Each item is pressed once its menu shows it highlighted, as a user sees it
// under the pointer. A failure names what the menu showed (the item it
// highlighted, the popup open) and closes the menus.
bool MenuePfad(QWidget* fenster, const std::vector<QAction*>& pfad, int ms = 5000);
// Opens the menu of the bar's entry `eintrag` as MenueOeffnen does and clicks
// its item whose text is `text` (a window list's title) once the menu shows it
// highlighted; true once the menu closed, false, with the reason, where it
// lists no such item.
bool MenuePunkt(QWidget* fenster, QAction* eintrag, const QString& text);

// What this run did again for Qt (desktop.cpp says why): the clicks on a menu
// bar's entry and how many of them came again, each named ("Suite.Test: click
// 1 on "Daten" at 30,34").
struct Wiederholungen {
    int menueKlicks = 0;
    std::vector<std::string> wiederholteKlicks;
    int MenueKlicksWiederholt() const { return static_cast<int>(wiederholteKlicks.size()); }
};
Wiederholungen WiederholungenZahlen();

// More clicks on a menu bar given again than this fail a run: a few are Qt's
// way on a busy machine, more mean the program loses the user's clicks.
inline constexpr int MenueWiederholungenGrenze = 2;
// Empty while `w` holds no more repeated menu clicks than `grenze`; else why
// the run fails, with their number and each of them.
std::string ZuVieleWiederholungen(const Wiederholungen& w, int grenze = MenueWiederholungenGrenze);

// The desktop's size and font resolution in the X server's pixels, as "1280x800_96dpi".
std::string Bildschirmart();

// The whole screen as the user sees it, frames and title bars included, into
// build/bildschirmfotos/desktop/<name>.png; false when it could not be saved.
bool Bildschirmfoto(const std::string& name);

// "class name \"text\" in window title", for messages about focus.
std::string Beschreibe(const QWidget* w);

// The titles of the windows that stand above `w`'s window and cover part of
// `w` with their frames, as the X server has them: none when the user sees it whole.
std::vector<std::string> Verdecker(const QWidget* w);

// Runs `oeffnen`, which opens modal dialogs one after the other (a QDialog, a
// message box or a form shown modal). Each handler in turn gets the next one
// once it is exposed and the window manager has focused it
// (VomFensterverwalterFokussiert), and closes it before it returns (one that
// closes it through the X server waits until it is closed). Returns how many
// were handled. A dialog that no handler is left for, or that its handler left
// open, fails the test at once with its title and text and is closed as its
// close box does; one that is not exposed and focused within `ms` fails it and
// is closed then. A dialog that comes back 100 times after such a close (a loop that
// only another answer ends) ends the program, naming it.
int MitModalenDialogen(const std::function<void()>& oeffnen,
                       const std::vector<std::function<void(QWidget&)>>& handler, int ms = 15000);

}  // namespace qirv::desktop
