// The desktop tests' waits: one that runs out says what it waited for, how
// long and its bound, and the run's last lines name it with its test; the
// start's project status that the window manager never focuses fails the test
// after its bound instead of holding the run.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLineEdit>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/ui/beispielstart.h"
#include "desktop.h"
#include "support/test_env.h"

namespace qirv {
namespace {

// The tests of the waits themselves let waits run out and come late on
// purpose: the run's record of its longest wait, which its last line prints,
// leaves them out.
class Warten : public ::testing::Test {
protected:
    const desktop::EigeneWartezeiten eigene;
};

TEST_F(Warten, OneThatRunsOutSaysWhatItAwaitedHowLongAndItsBound) {
    QElapsedTimer uhr;
    uhr.start();
    const ::testing::AssertionResult r = desktop::Warte([] { return false; }, "the moon over the desktop", 20);
    const qint64 gewartet = uhr.elapsed();
    ASSERT_FALSE(r);
    const int frist = test::Frist(20);
    EXPECT_GE(gewartet, frist);
    const std::string text = r.message();
    EXPECT_NE(text.find("in vain for: the moon over the desktop"), std::string::npos) << text;
    EXPECT_NE(text.find("(bound " + std::to_string(frist) + " ms: 20 ms times "), std::string::npos) << text;
}

TEST_F(Warten, TheMacroNamesTheConditionByItsTextAndEndsOnceItHolds) {
    int zahl = 0;
    const ::testing::AssertionResult nie = WARTE_BIS(10, zahl == 3);
    ASSERT_FALSE(nie);
    EXPECT_NE(std::string(nie.message()).find("in vain for: zahl == 3 "), std::string::npos) << nie.message();
    // It comes true at the third look: the wait looks no more then.
    int blicke = 0;
    EXPECT_TRUE(WARTE_BIS(60000, ++blicke >= 3));
    EXPECT_EQ(blicke, 3);
}

// A state that comes at the wait's third look, however long the machine takes
// between its looks: the wait comes whatever the load (a wait looks once more
// as its bound runs out), and takes at least the pause between two looks.
std::function<bool()> BeimDrittenBlick() {
    return [blicke = 0]() mutable { return ++blicke >= 3; };
}

// The run's last lines name the wait that came nearest its base or went past
// it, and every wait that ran out, each with its test: a wait that ran out
// shows, also where a second one came.
TEST_F(Warten, TheLastLinesNameAWaitThatRanOutWithItsTest) {
    ASSERT_TRUE(desktop::Warte(BeimDrittenBlick(), "a state that comes", 10000));
    // At least 4 times its base of 1 ms, far beyond the one that came.
    ASSERT_FALSE(desktop::Warte([] { return false; }, "a state that never comes", 1));
    ASSERT_TRUE(desktop::Warte(BeimDrittenBlick(), "the same state on a second look", 10000));
    const std::string bound = "(bound " + std::to_string(test::Frist(1)) + " ms)";
    const std::string l = desktop::LaengsteWartezeit();
    EXPECT_NE(l.find(" ms of the base 1 ms " + bound +
                     ", ran out, for: a state that never comes (Warten.TheLastLinesNameAWaitThatRanOutWithItsTest)"),
              std::string::npos)
        << l;
    const std::vector<std::string>& ausgelaufen = desktop::AusgelaufeneWartezeiten();
    ASSERT_EQ(ausgelaufen.size(), 1u);
    EXPECT_NE(ausgelaufen[0].find(" ms " + bound +
                                  " for: a state that never comes (Warten.TheLastLinesNameAWaitThatRanOutWithItsTest)"),
              std::string::npos)
        << ausgelaufen[0];
}

// The judgement at the end of a run: none ran out, it passes; one or more
// fail it, named with their number and each of them.
TEST(WartenUrteil, ARunWithWaitsThatRanOutFailsNamingEach) {
    const std::vector<std::string> vergebens = {
        "20013 ms (bound 20000 ms) for: Qt to take in where the X server has the keyboard focus (Fensterteile.X)",
        "20002 ms (bound 20000 ms) for: \"Haupt\" active for the window manager and Qt (Minimieren.Y)"};
    EXPECT_EQ(desktop::Ausgelaufen({}), "");
    const std::string eins = desktop::Ausgelaufen({vergebens[0]});
    EXPECT_EQ(eins, "1 wait ran out:\n  " + vergebens[0]);
    const std::string zwei = desktop::Ausgelaufen(vergebens);
    EXPECT_EQ(zwei, "2 waits ran out:\n  " + vergebens[0] + "\n  " + vergebens[1]);
}

// A record of its own starts empty and names the waits meanwhile, the one
// that came late and the one that ran out; as it goes, the record before is
// back as it was.
TEST_F(Warten, ARecordOfItsOwnLeavesTheRecordBeforeAsItWas) {
    ASSERT_TRUE(desktop::Warte(BeimDrittenBlick(), "a state that comes", 10000));
    const std::string vorher = desktop::LaengsteWartezeit();
    ASSERT_NE(vorher.find("for: a state that comes ("), std::string::npos) << vorher;
    ASSERT_TRUE(desktop::AusgelaufeneWartezeiten().empty());
    {
        const desktop::EigeneWartezeiten innen;
        EXPECT_EQ(desktop::LaengsteWartezeit(), "");
        // Nearer its base of 10 ms than the wait before came to its 10000 ms.
        ASSERT_TRUE(desktop::Warte(BeimDrittenBlick(), "a state that comes late", 10));
        EXPECT_NE(desktop::LaengsteWartezeit().find("for: a state that comes late ("), std::string::npos)
            << desktop::LaengsteWartezeit();
        ASSERT_FALSE(desktop::Warte([] { return false; }, "a state that never comes", 1));
        EXPECT_EQ(desktop::AusgelaufeneWartezeiten().size(), 1u);
    }
    EXPECT_EQ(desktop::LaengsteWartezeit(), vorher);
    EXPECT_TRUE(desktop::AusgelaufeneWartezeiten().empty());
}

// The X server repeats a held key in its own time, most of a second after the
// press: the run's last line names no wait for its repeats, which says
// nothing of the program.
TEST_F(Warten, TheLongestWaitNamedAtTheEndIsNoneForTheXServersKeyRepeat) {
    QLineEdit feld;
    feld.setWindowTitle(QStringLiteral("Tasten"));
    feld.show();
    ASSERT_TRUE(desktop::WarteAufRahmen(&feld));
    ASSERT_TRUE(desktop::Aktiviere(&feld));
    const desktop::EigeneWartezeiten gehalten;
    const int wiederholt = desktop::TasteGehalten('x', 3);
    ASSERT_GE(wiederholt, 3);
    EXPECT_EQ(feld.text().toStdString(), std::string(static_cast<size_t>(wiederholt) + 1, 'x'));
    const std::string l = desktop::LaengsteWartezeit();
    EXPECT_EQ(l.find("repeat"), std::string::npos) << l;
}

// Holds the X server for the program's connection alone: the window manager
// does nothing meanwhile.
struct ServerGehalten {
    xcb_connection_t* c;
    explicit ServerGehalten(xcb_connection_t* verbindung) : c(verbindung) {
        xcb_grab_server(c);
        xcb_flush(c);
    }
    ~ServerGehalten() {
        xcb_ungrab_server(c);
        xcb_flush(c);
    }
    ServerGehalten(const ServerGehalten&) = delete;
    ServerGehalten& operator=(const ServerGehalten&) = delete;
};

// The program's own connection to the X server, and its root window.
xcb_connection_t* ProgrammVerbindung() {
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_window_t Wurzel(xcb_connection_t* c) { return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root; }

// `fenster` shown with the title `titel` and framed by the window manager.
void ZeigeGerahmt(QWidget& fenster, const char* titel) {
    fenster.setWindowTitle(QString::fromUtf8(titel));
    fenster.show();
    ASSERT_TRUE(desktop::WarteAufRahmen(&fenster));
}

// A key waits until the X server has the keyboard focus on the window Qt has
// focused. Qt takes a focus on no window of the program, or on another
// program's, for none of its own; a key sent then reaches no window of the
// program (the release of a held key was lost so, sent as a question had just
// closed and the window manager not yet focused the window under it). While
// the focus is on no window the window manager is held off: it would soon
// hand the focus back.
TEST_F(Warten, AKeyWaitsForTheKeyboardFocusOnTheWindowQtHasFocused) {
    xcb_connection_t* c = ProgrammVerbindung();
    ASSERT_NE(c, nullptr) << "no connection to the X server";
    const xcb_window_t wurzel = Wurzel(c);
    QLineEdit fenster;
    ASSERT_NO_FATAL_FAILURE(ZeigeGerahmt(fenster, "Tasten"));
    desktop::AnderesProgramm anderes;
    struct Fall {
        const char* wo;
        std::optional<xcb_window_t> fokus;  // none: the other program activated
    };
    const Fall faelle[] = {
        {"another program's window", std::nullopt},
        {"the root window", wurzel},
        {"no window", XCB_NONE},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.wo);
        ASSERT_TRUE(desktop::Aktiviere(&fenster));
        EXPECT_TRUE(WARTE_BIS(5000, desktop::TastenZumProgramm())) << "its window active";
        std::optional<ServerGehalten> gehalten;
        if (f.fokus) {
            gehalten.emplace(c);
            xcb_set_input_focus(c, XCB_INPUT_FOCUS_POINTER_ROOT, *f.fokus, XCB_CURRENT_TIME);
            xcb_flush(c);
        } else {
            ASSERT_TRUE(anderes.Aktiviere());
        }
        ASSERT_TRUE(WARTE_BIS(5000, QGuiApplication::focusWindow() == nullptr)) << "Qt kept its focus window";
        EXPECT_FALSE(desktop::TastenZumProgramm()) << "a key would be sent to " << f.wo;
    }
}

// Where the X server has the keyboard focus.
xcb_window_t FokusAmServer(xcb_connection_t* c) {
    std::unique_ptr<xcb_get_input_focus_reply_t, decltype(&free)> x(
        xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr), &free);
    return x ? x->focus : static_cast<xcb_window_t>(XCB_NONE);
}

// Another program opens as a user sees one open: once made, it is framed and
// active, and Qt counts the program without the keyboard. The window manager
// focuses a new window as it maps it; coming later, that focus change came
// behind the test's next click and left the menu the click opened with Qt
// holding a keyboard it had lost.
TEST_F(Warten, AnotherProgramIsFramedAndActiveOnceMade) {
    xcb_connection_t* c = ProgrammVerbindung();
    ASSERT_NE(c, nullptr) << "no connection to the X server";
    const xcb_window_t wurzel = Wurzel(c);
    QLineEdit fenster;
    ASSERT_NO_FATAL_FAILURE(ZeigeGerahmt(fenster, "Vorher aktiv"));
    ASSERT_TRUE(desktop::Aktiviere(&fenster));
    const desktop::AnderesProgramm anderes;
    // Read at once, no wait between.
    const xcb_atom_t atom = [c] {
        const char name[] = "_NET_ACTIVE_WINDOW";
        std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> r(
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, sizeof name - 1, name), nullptr), &free);
        return r ? r->atom : static_cast<xcb_atom_t>(XCB_NONE);
    }();
    std::unique_ptr<xcb_get_property_reply_t, decltype(&free)> p(
        xcb_get_property_reply(c, xcb_get_property(c, 0, wurzel, atom, XCB_ATOM_WINDOW, 0, 1), nullptr), &free);
    ASSERT_TRUE(p && xcb_get_property_value_length(p.get()) == 4) << "the window manager names no active window";
    const xcb_window_t aktiv = *static_cast<const xcb_window_t*>(xcb_get_property_value(p.get()));
    EXPECT_NE(aktiv, static_cast<xcb_window_t>(fenster.winId())) << "the window before is still active";
    const std::vector<uint32_t> stapel = desktop::Stapel();
    EXPECT_NE(std::find(stapel.begin(), stapel.end(), aktiv), stapel.end()) << "the active window is not framed";
    EXPECT_EQ(FokusAmServer(c), aktiv) << "the X server has the keyboard focus elsewhere";
    EXPECT_EQ(QApplication::activeWindow(), nullptr) << "Qt still has a window of the program active";
}

// Qt counts the program inactive while the X server keeps the keyboard focus
// on one of its windows: Qt took another window for focused as it read its own
// request to activate it, and that window went before the window manager
// focused it; no focus change comes to correct that. A click, Aktiviere and
// the wait for the keyboard then wait in vain and fail, saying so, and
// activate nothing on their own.
TEST_F(Warten, AWaitForQtsFocusWhileItCountsTheProgramInactiveFailsSayingSo) {
    xcb_connection_t* c = ProgrammVerbindung();
    ASSERT_NE(c, nullptr) << "no connection to the X server";
    QWidget fenster;
    fenster.setWindowTitle(QStringLiteral("Unten"));
    fenster.resize(240, 80);
    auto* feld = new QLineEdit(&fenster);
    fenster.show();
    ASSERT_TRUE(desktop::WarteAufRahmen(&fenster));
    const QPoint mitte = feld->mapToGlobal(feld->rect().center());
    // The pointer there already: the click's wait for it comes at its first look.
    ASSERT_TRUE(desktop::KlickAuf(feld, mitte));
    // A window of the program that Qt takes for focused as it reads a request
    // to activate it, sent to the program alone: the window manager never
    // sees it, as it did not see one for a window already gone. The window
    // then goes.
    const auto ohneFokus = [&] {
        // Active again as the program asks for it (Qt takes that in as it
        // reads its own request): a pager's request does nothing more.
        fenster.activateWindow();
        ASSERT_TRUE(desktop::WarteBisAktiv(&fenster));
        // Focused, and the window manager done with what it was asked before
        // (the click's activation): done later, it focused the window again
        // behind the state made here.
        ASSERT_TRUE(desktop::WarteBisFokussiert(&fenster));
        ASSERT_TRUE(desktop::Abgeglichen());
        auto kurz = std::make_unique<QWidget>();
        kurz->setWindowTitle(QStringLiteral("Kurz"));
        kurz->winId();
        xcb_client_message_event_t e{};
        e.response_type = XCB_CLIENT_MESSAGE;
        e.format = 32;
        e.window = desktop::XFenster(kurz.get());
        const char name[] = "_NET_ACTIVE_WINDOW";
        std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> atom(
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, sizeof name - 1, name), nullptr), &free);
        ASSERT_TRUE(atom);
        e.type = atom->atom;
        e.data.data32[0] = 1;
        xcb_send_event(c, 0, e.window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&e));
        xcb_flush(c);
        ASSERT_TRUE(WARTE_BIS(5000, QGuiApplication::focusWindow() == kurz->windowHandle()))
            << "Qt took it for focused on the request";
        kurz.reset();
        ASSERT_TRUE(desktop::Abgeglichen());
        ASSERT_EQ(QGuiApplication::focusWindow(), nullptr);
        ASSERT_EQ(FokusAmServer(c), desktop::XFenster(&fenster)) << "the X server's focus moved";
    };
    const std::string hinweis = "Qt counts the program inactive while the X server has the focus on one of its windows";
    struct Fall {
        const char* was;
        std::function<std::vector<std::string>()> warten;  // the failures it gave
        bool klickt = false;  // Qt asks the window manager to activate a window clicked
    };
    const Fall faelle[] = {
        {"a click",
         [&] {
             ::testing::TestPartResultArray fehler;
             {
                 const ::testing::ScopedFakeTestPartResultReporter abfangen(
                     ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &fehler);
                 static_cast<void>(desktop::KlickAuf(feld, mitte, 10));
             }
             std::vector<std::string> texte;
             for (int i = 0; i < fehler.size(); ++i) texte.emplace_back(fehler.GetTestPartResult(i).message());
             return texte;
         },
         true},
        {"Aktiviere", [&] { return std::vector<std::string>{desktop::Aktiviere(&fenster, 10).message()}; }},
        {"the wait for the keyboard",
         [&] { return std::vector<std::string>{desktop::WarteAufTastatur(&fenster, 10).message()}; }},
        {"the wait for the active window",
         [&] { return std::vector<std::string>{desktop::WarteBisAktiv(&fenster, 10).message()}; }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        ASSERT_NO_FATAL_FAILURE(ohneFokus());
        const std::vector<std::string> fehler = f.warten();
        ASSERT_EQ(fehler.size(), 1u);
        EXPECT_NE(fehler[0].find("in vain for: "), std::string::npos) << fehler[0];
        EXPECT_NE(fehler[0].find(hinweis), std::string::npos) << fehler[0];
        if (f.klickt) continue;
        ASSERT_TRUE(desktop::Abgeglichen());
        EXPECT_EQ(QGuiApplication::focusWindow(), nullptr) << "it activated a window on its own";
    }
    fenster.activateWindow();
    EXPECT_TRUE(desktop::WarteBisAktiv(&fenster));
}

// The start with the sample project whose status the window manager never
// focuses (a window manager that hangs, a status shown off the screen).
class NieFokussierterStatus : public test::MitBeispielprojekt {
protected:
    void SetUp() override {}
};

TEST_F(NieFokussierterStatus, TheStartFailsNamingTheProjectStatusAndGoesOn) {
    status.schliessenWenn = [](ui::Form&) { return false; };
    status.wartetAuf = "the window manager to focus it";
    status.frist = 100;
    QElapsedTimer uhr;
    uhr.start();
    EXPECT_NONFATAL_FAILURE(test::MitBeispielprojekt::SetUp(), "in vain for the window manager to focus it (bound ");
    EXPECT_GE(uhr.elapsed(), test::Frist(100));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(status.geschlossen.size(), 1u);
}

}  // namespace
}  // namespace qirv
