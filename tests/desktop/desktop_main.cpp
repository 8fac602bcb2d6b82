// The desktop tests' main: they need an X display with a window manager, as
// xvfb.sh provides. Elsewhere they say so and count as skipped (exit code 77).
#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <QTest>
#include <cstdio>

#include "desktop.h"
#include "support/test_env.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (qgetenv("QT_QPA_PLATFORM") != "xcb" || qgetenv("DISPLAY").isEmpty()) {
        std::printf("Desktop tests skipped: they run on an X display with a window manager "
                    "(tests/desktop/xvfb.sh starts one).\n");
        return 77;
    }
    QApplication app(argc, argv);
    if (!QTest::qWaitFor([] { return qirv::desktop::FensterverwalterBereit(); }, 30000)) {
        std::printf("Desktop tests skipped: no window manager came up on %s.\n", qgetenv("DISPLAY").constData());
        return 77;
    }
    qirv::test::InstallFreshStateListener();
    return RUN_ALL_TESTS();
}
