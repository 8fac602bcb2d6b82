#include "app/ui/programmstart.h"

#include <fcntl.h>
#include <cerrno>
#include <signal.h>
#include <unistd.h>

#include <QPointer>
#include <QSocketNotifier>
#include <QWidget>

#include "app/start.h"
#include "session/programm.h"

namespace qirv::ui {

void ErkenneUmgebung(const QString& programmVerzeichnis, const QLocale& system) {
    Prog.ProgrammVerzeichnis = programmVerzeichnis.toStdString();
    ErkenneDezimalKomma(system.toString(0.75).toStdString());
}

namespace {

int signalPipe[2] = {-1, -1};

void BeiSignal(int sig) {
    const char c = static_cast<char>(sig);
    const int err = errno;
    ssize_t n = write(signalPipe[1], &c, 1);
    (void)n;
    errno = err;
}

}  // namespace

void MerkeBeendenSignale() {
    if (signalPipe[0] >= 0) return;
    if (pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
    struct sigaction sa {};
    sa.sa_handler = BeiSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    for (int sig : {SIGTERM, SIGHUP, SIGINT}) sigaction(sig, &sa, nullptr);
}

void SchliesseBeiBeendenSignal(QWidget* fenster) {
    MerkeBeendenSignale();
    if (signalPipe[0] < 0) return;
    auto* n = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, fenster);
    QPointer<QWidget> ziel(fenster);
    QObject::connect(n, &QSocketNotifier::activated, fenster, [ziel] {
        char buf[16];
        while (read(signalPipe[0], buf, sizeof buf) > 0) {
        }
        if (ziel) ziel->close();
    });
}

}  // namespace qirv::ui
