#pragma once
// Window tests: a start with a project and every project load show the project
// status in the modal text window, which would wait for a user. While a
// ProjektStatusSchliesser lives, that window is closed as with its close box
// whenever it waits modally (and `schliessenWenn` holds), and its caption is
// recorded. Other modal windows (the own file dialog) are left to the test.
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/forms.h"

namespace qirv::test {

class ProjektStatusSchliesser {
public:
    ProjektStatusSchliesser() {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* f = qobject_cast<ui::Form*>(QApplication::activeModalWidget());
            if (f && f->FormName() == "frmQTextEdit") {
                if (schliessenWenn && !schliessenWenn(*f)) return;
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

private:
    QTimer timer_;
};

}  // namespace qirv::test
