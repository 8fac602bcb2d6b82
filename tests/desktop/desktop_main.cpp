// The desktop tests' main: they need an X display with a window manager, as
// xvfb.sh provides. Elsewhere they say so and count as skipped (exit code 77),
// in CI (QIRV_CI=1) as failed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <QElapsedTimer>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "desktop.h"
#include "support/test_env.h"

namespace {

int KannNichtLaufen(const std::string& grund) {
    if (qirv::test::ImCI()) {
        std::printf("Desktop tests cannot run, and in CI that is a failure: %s\n", grund.c_str());
        return 1;
    }
    std::printf("Desktop tests skipped: %s\n", grund.c_str());
    return 77;
}

// The window manager announces itself before it has finished starting up, and
// a window mapped meanwhile it frames only once the X server sends it
// something more (the first main window then waited in vain on a busy
// machine; one probe alone stayed unframed for 120 s in 37 of 48 runs under
// load, while a second one shown got the first framed). It is ready once it
// frames a window: a probe is shown afresh, with longer waits each time, until
// one is framed, each new one noted on the error output. The probe's waits are
// its pace; the bound is test::Frist(ms).
bool RahmtFenster(int ms) {
    const int frist = qirv::test::Frist(ms);
    QElapsedTimer uhr;
    uhr.start();
    for (int warten = 250, probe = 1; uhr.elapsed() < frist; warten = std::min(2 * warten, 4000), ++probe) {
        QWidget fenster;
        fenster.resize(40, 40);
        fenster.show();
        if (QTest::qWaitFor([&fenster] { return qirv::desktop::Gerahmt(&fenster); }, warten)) return true;
        std::fprintf(stderr, "note: the window manager framed probe window %d not within %d ms; another one shown\n",
                     probe, warten);
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (qgetenv("QT_QPA_PLATFORM") != "xcb" || qgetenv("DISPLAY").isEmpty())
        return KannNichtLaufen("they run on an X display with a window manager (tests/desktop/xvfb.sh starts one).");
    QApplication app(argc, argv);
    if (!qirv::desktop::Warte(qirv::desktop::FensterverwalterBereit, "the window manager to announce itself", 30000) ||
        !RahmtFenster(30000))
        return KannNichtLaufen("no window manager came up on " + qgetenv("DISPLAY").toStdString() + ".");
    qirv::test::InstallFreshStateListener();
    int rc = RUN_ALL_TESTS();
    // Printed on every run, so that a rise shows (scripts/test.sh repeats it).
    const qirv::desktop::Wiederholungen w = qirv::desktop::WiederholungenZahlen();
    std::printf("Desktop tests on %s: %d of %d clicks on a menu bar clicked again (Qt had closed their menus)\n",
                qirv::desktop::Bildschirmart().c_str(), w.MenueKlicksWiederholt(), w.menueKlicks);
    // How much room the bounds leave (scripts/test.sh repeats it as the lines above and below).
    if (const std::string l = qirv::desktop::LaengsteWartezeit(); !l.empty())
        std::printf("Desktop tests' longest wait for its base: %s\n", l.c_str());
    const std::vector<std::string>& ausgelaufen = qirv::desktop::AusgelaufeneWartezeiten();
    std::printf("Desktop tests' waits that ran out: %zu\n", ausgelaufen.size());
    if (const std::string zuViele = qirv::desktop::ZuVieleWiederholungen(w); !zuViele.empty()) {
        std::printf("Desktop tests FAILED: %s\n", zuViele.c_str());
        rc = 1;
    }
    // Each has failed its test where the test looked; one whose caller did not
    // look fails the run here.
    if (const std::string vergebens = qirv::desktop::Ausgelaufen(ausgelaufen); !vergebens.empty()) {
        std::printf("Desktop tests FAILED: %s\n", vergebens.c_str());
        rc = 1;
    }
    return rc;
}
