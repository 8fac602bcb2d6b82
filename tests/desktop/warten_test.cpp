// The desktop tests' waits: one that runs out says what it waited for, how
// long and its bound; the start's project status that the window manager never
// focuses fails the test after its bound instead of holding the run.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLineEdit>
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <functional>
#include <optional>
#include <string>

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

// The run's last line names the wait that came nearest its base, of those
// that came: one a test lets run out on purpose is no measure of the room.
TEST_F(Warten, TheLongestWaitNamedAtTheEndIsOneThatCame) {
    ASSERT_TRUE(desktop::Warte(BeimDrittenBlick(), "a state that comes", 10000));
    // At least 4 times its base of 1 ms, far beyond the one that came.
    ASSERT_FALSE(desktop::Warte([] { return false; }, "a state that never comes", 1));
    const std::string l = desktop::LaengsteWartezeit();
    EXPECT_NE(l.find(" ms of the base 10000 ms (bound " + std::to_string(test::Frist(10000)) +
                     " ms) for: a state that comes (Warten.TheLongestWaitNamedAtTheEndIsOneThatCame)"),
              std::string::npos)
        << l;
}

// A record of its own starts empty and names the waits that came meanwhile;
// as it goes, the record before is back as it was.
TEST_F(Warten, ARecordOfItsOwnLeavesTheRecordBeforeAsItWas) {
    ASSERT_TRUE(desktop::Warte(BeimDrittenBlick(), "a state that comes", 10000));
    const std::string vorher = desktop::LaengsteWartezeit();
    ASSERT_NE(vorher.find("for: a state that comes ("), std::string::npos) << vorher;
    {
        const desktop::EigeneWartezeiten innen;
        EXPECT_EQ(desktop::LaengsteWartezeit(), "");
        // Nearer its base of 10 ms than the wait before came to its 10000 ms.
        ASSERT_TRUE(desktop::Warte(BeimDrittenBlick(), "a state that comes late", 10));
        EXPECT_NE(desktop::LaengsteWartezeit().find("for: a state that comes late ("), std::string::npos)
            << desktop::LaengsteWartezeit();
    }
    EXPECT_EQ(desktop::LaengsteWartezeit(), vorher);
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

// A key waits until the X server has the keyboard focus on the window Qt has
// focused. Qt takes a focus on no window of the program, or on another
// program's, for none of its own; a key sent then reaches no window of the
// program (the release of a held key was lost so, sent as a question had just
// closed and the window manager not yet focused the window under it). While
// the focus is on no window the window manager is held off: it would soon
// hand the focus back.
TEST_F(Warten, AKeyWaitsForTheKeyboardFocusOnTheWindowQtHasFocused) {
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    ASSERT_NE(c, nullptr) << "no connection to the X server";
    const xcb_window_t wurzel = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    QLineEdit fenster;
    fenster.setWindowTitle(QStringLiteral("Tasten"));
    fenster.show();
    ASSERT_TRUE(desktop::WarteAufRahmen(&fenster));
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
