#pragma once
// Window tests: modal windows that code opens on its way (the project status
// after a start with a project) would wait for a user. While a ModalSchliesser
// lives, every modal window that opens is closed as with its close box, and
// its caption is recorded.
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <string>
#include <vector>

namespace qirv::test {

class ModalSchliesser {
public:
    ModalSchliesser() {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (QWidget* w = QApplication::activeModalWidget()) {
                geschlossen.push_back(w->windowTitle().toStdString());
                w->close();
            }
        });
        timer_.start();
    }
    // Captions of the windows closed, in order.
    std::vector<std::string> geschlossen;

private:
    QTimer timer_;
};

}  // namespace qirv::test
