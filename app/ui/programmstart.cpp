/*
 * Records the program directory and decimal separator, loads Qt's German translations and turns
 * termination signals into an ordinary close of the main window. The signal handler only writes a
 * byte into a pipe; a notifier in the event loop reads it, sets a request flag and does the
 * closing there, where Qt may be called. The flag stays set until a window has been named, so the
 * signal and the naming can come in either order.
 */
#include "app/ui/programmstart.h"

#include <fcntl.h>
#include <cerrno>
#include <signal.h>
#include <unistd.h>

#include <QApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QSocketNotifier>
#include <QTranslator>
#include <QWidget>

#include "app/start.h"
#include "session/programm.h"

namespace qirv::ui {

void ErkenneUmgebung(const QString& programmVerzeichnis, const QLocale& system) {
    Prog.ProgrammVerzeichnis = programmVerzeichnis.toStdString();
    ErkenneDezimalKomma(system.toString(0.75).toStdString());
}

QTranslator* LadeQtUebersetzungen(bool deutsch) {
    if (!deutsch) return nullptr;
    // The application is the parent and so owns the translator once it is installed.
    auto* uebersetzer = new QTranslator(QCoreApplication::instance());
    if (!uebersetzer->load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qt"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete uebersetzer;
        return nullptr;
    }
    QCoreApplication::installTranslator(uebersetzer);
    return uebersetzer;
}

namespace {

int signalPipe[2] = {-1, -1};

void BeiSignal(int sig) {
    const char c = static_cast<char>(sig);
    // A signal can interrupt code that is about to read errno, and write may change it, so the old
    // value is put back.
    const int err = errno;
    ssize_t n = write(signalPipe[1], &c, 1);
    (void)n;
    errno = err;
}

}  // namespace

void MerkeBeendenSignale() {
    if (signalPipe[0] >= 0) return;
    // Non-blocking at both ends: a full pipe cannot hang the handler, and the reading loop ends
    // once the pipe is empty.
    if (pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
    struct sigaction sa {};
    sa.sa_handler = BeiSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    for (int sig : {SIGTERM, SIGHUP, SIGINT}) sigaction(sig, &sa, nullptr);
}

namespace {

// Becomes null by itself when the window is destroyed, so a late request does not reach a deleted
// window.
QPointer<QWidget> zuSchliessen;
bool angefordert = false;

// Modal windows wait in event loops of their own (the project status during
// the start-up, a dialog): each is closed as with its close box, so that the
// code that waits for it goes on. A window that refuses is hidden.
void SchliesseModaleFenster() {
    // Closing one modal window can uncover or open another; the limit keeps this from running
    // forever.
    for (int i = 0; i < 20; ++i) {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) return;
        modal->close();
        if (QApplication::activeModalWidget() == modal) modal->hide();
    }
}

void Bediene() {
    if (!angefordert) return;
    SchliesseModaleFenster();
    if (!zuSchliessen) return;
    // Cleared before close(), because closing may run an event loop that comes back here.
    angefordert = false;
    zuSchliessen->close();
}

}  // namespace

void LauscheAufBeendenSignale() {
    MerkeBeendenSignale();
    static bool installiert = false;
    if (signalPipe[0] < 0 || installiert) return;
    installiert = true;
    auto* n = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(n, &QSocketNotifier::activated, n, [] {
        char buf[16];
        // Empties the pipe, so signals that arrived together count as one request.
        while (read(signalPipe[0], buf, sizeof buf) > 0) {
        }
        angefordert = true;
        Bediene();
    });
}

void SchliesseBeiBeendenSignal(QWidget* fenster) {
    LauscheAufBeendenSignale();
    zuSchliessen = fenster;
    // Carries out a request that came before the window was named.
    Bediene();
}

}  // namespace qirv::ui
