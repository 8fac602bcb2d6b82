#pragma once
// Window tests: a start with a project and every project load show the project
// status in the modal text window, which would wait for a user. While a
// ProjektStatusSchliesser lives, that window is closed as with its close box
// whenever it waits modally (and `schliessenWenn` holds), and its caption is
// recorded. Other modal windows (the own file dialog) are left to the test.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/forms.h"
#include "support/test_env.h"

namespace qirv::test {

class ProjektStatusSchliesser {
public:
    ProjektStatusSchliesser() {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* f = qobject_cast<ui::Form*>(QApplication::activeModalWidget());
            if (f && f->FormName() == "frmQTextEdit") {
                if (f != wartend_) {
                    wartend_ = f;
                    uhr_.start();
                }
                if (schliessenWenn && !schliessenWenn(*f) && !Abgelaufen(*f)) return;
                if (vorDemSchliessen) vorDemSchliessen(*f);
                geschlossen.push_back(f->Caption().toStdString());
                f->close();
            }
        });
        timer_.start();
    }
    // Captions of the windows closed, in order.
    std::vector<std::string> geschlossen;
    // Runs with each such window just before it is closed (what it shows, what stands around it).
    std::function<void(ui::Form&)> vorDemSchliessen;
    // Where set, each such window is closed only once this holds of it (on a
    // real desktop: once the window manager gave it the keyboard, as a user
    // sees it before closing it).
    std::function<bool(ui::Form&)> schliessenWenn;
    // What `schliessenWenn` waits for, and its bound (test::Frist): a window it
    // never holds of fails the test, named with both, and is closed then, so
    // that the run goes on (the start waits in the window's modal loop).
    std::string wartetAuf = "its condition";
    int frist = 10000;

private:
    bool Abgelaufen(ui::Form& f) {
        const int grenze = test::Frist(frist);
        if (!uhr_.hasExpired(grenze)) return false;
        ADD_FAILURE() << "the project status \"" << f.Caption().toStdString() << "\" waited " << uhr_.elapsed()
                      << " ms in vain for " << wartetAuf << " (bound " << grenze << " ms: " << frist << " ms times "
                      << test::WarteFaktor() << " in a " << test::Bauart() << "); closed without it";
        return true;
    }
    QTimer timer_;
    QPointer<ui::Form> wartend_;
    QElapsedTimer uhr_;
};

}  // namespace qirv::test
