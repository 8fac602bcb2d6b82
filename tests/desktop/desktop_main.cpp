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
// a window mapped meanwhile it never frames (the first main window then waited
// in vain on a busy machine). It is ready once it frames a window: a probe is
// shown afresh, with longer waits each time, until one is framed.
// The probe's waits are its pace; the bound is test::Frist(ms).
bool RahmtFenster(int ms) {
    const int frist = qirv::test::Frist(ms);
    QElapsedTimer uhr;
    uhr.start();
    for (int warten = 250; uhr.elapsed() < frist; warten = std::min(2 * warten, 4000)) {
        QWidget probe;
        probe.resize(40, 40);
        probe.show();
        if (QTest::qWaitFor([&probe] { return qirv::desktop::Gerahmt(&probe); }, warten)) return true;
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
    std::printf("Desktop tests on %s: %d of %d clicks on a menu bar clicked again (Qt had closed their menus), "
                "%d windows activated again (Qt had taken the application for inactive)\n",
                qirv::desktop::Bildschirmart().c_str(), w.MenueKlicksWiederholt(), w.menueKlicks, w.fokusWiedergeholt);
    // How much room the bounds leave (scripts/test.sh repeats it as the line above).
    if (const std::string l = qirv::desktop::LaengsteWartezeit(); !l.empty())
        std::printf("Desktop tests' longest wait for its base: %s\n", l.c_str());
    if (const std::string zuViele = qirv::desktop::ZuVieleWiederholungen(w); !zuViele.empty()) {
        std::printf("Desktop tests FAILED: %s\n", zuViele.c_str());
        rc = 1;
    }
    return rc;
}
