#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTranslator>
#include <QProcess>
#include <QStatusBar>
#include <QTimer>
#include <QTest>

#include <csignal>
#include <fstream>
#include <string>

#include "app/ui/mdiqirv.h"
#include "app/ui/programmstart.h"
#include "platform/forms.h"
#include "session/programm.h"

using namespace qirv;

TEST(ProgrammStart, ClosingTheMainWindowEndsTheEventLoop) {
    auto& w = mdiQIRV::Instance();
    w.Show();
    w.ZeigeHinweis("Keine Hilfedatei installiert (Hilfethema 10380)");
    EXPECT_EQ(w.StatusBar1->currentMessage(), "Keine Hilfedatei installiert (Hilfethema 10380)");
    QTimer::singleShot(20, &w, [&w] { w.close(); });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(platform::IsFormLoaded("mdiQIRV"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(ProgrammStart, TakesTheProgramDirectoryAndTheSystemDecimalSeparator) {
    ui::ErkenneUmgebung("/opt/qirv", QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(Prog.ProgrammVerzeichnis, "/opt/qirv");
    EXPECT_TRUE(Prog.DezimalKomma);
    EXPECT_EQ(Prog.Dezimaltrennzeichen, ',');
    ui::ErkenneUmgebung("/opt/qirv", QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_FALSE(Prog.DezimalKomma);
    EXPECT_EQ(Prog.Dezimaltrennzeichen, '.');
    ui::ErkenneUmgebung("/opt/qirv", QLocale::c());
    EXPECT_EQ(Prog.Dezimaltrennzeichen, '.');
}

// True once the process catches SIGTERM itself (the mask SigCgt of /proc): a
// session end before that is the default action's, before the program's code ran.
bool FaengtSigterm(qint64 pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string zeile;
    while (std::getline(status, zeile))
        if (zeile.rfind("SigCgt:", 0) == 0)
            return (std::stoull(zeile.substr(7), nullptr, 16) >> (SIGTERM - 1)) & 1u;
    return false;
}

// Starts the real program offscreen with `argumente`, waits until it listens to
// the session's end (a slow start under load or a sanitizer may take long), lets
// it run for `laufzeit` ms more and ends the session: it must end through its
// exit, with code 0.
void StarteUndBeendeSitzung(const QStringList& argumente, int laufzeit) {
    QProcess p;
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QCoreApplication::applicationDirPath() + "/../bin/qirv", argumente);
    ASSERT_TRUE(p.waitForStarted(10000)) << p.errorString().toStdString();
    const qint64 pid = p.processId();
    EXPECT_TRUE(QTest::qWaitFor([&] { return FaengtSigterm(pid) || p.state() == QProcess::NotRunning; }, 120000))
        << "the program never came to its own code";
    EXPECT_FALSE(p.waitForFinished(laufzeit)) << "ended by itself";
    p.terminate();
    const bool beendet = p.waitForFinished(20000);
    if (!beendet) p.kill();
    ASSERT_TRUE(beendet) << "the session end was ignored";
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0);
}

// The real program: it starts offscreen and ends cleanly when the session asks
// it to (its main window is closed as by the user).
TEST(ProgrammStart, TheProgramStartsAndEndsCleanly) { StarteUndBeendeSitzung({}, 1500); }

// A session end while the start-up shows the project status modally: the
// status closes and the program ends through its exit.
TEST(ProgrammStart, ASessionEndDuringTheProjectStatusOfTheStartEndsTheProgram) {
    StarteUndBeendeSitzung({QString::fromUtf8(QIRV_SAMPLES_DIR) + "/Beispiel.QC6"}, 2000);
}

// Qt's own dialogs speak German with the program (the translations come with
// Debian's qt6-translations-l10n, which scripts/deps.sh installs).
TEST(ProgrammStart, QtsOwnDialogsSpeakGerman) {
    EXPECT_EQ(ui::LadeQtUebersetzungen(false), nullptr);
    QTranslator* deutsch = ui::LadeQtUebersetzungen(true);
    ASSERT_NE(deutsch, nullptr) << "Qt's German translations are not installed";
    {
        QFileDialog d(nullptr, "Datenbank *.Q07 laden");
        d.setOption(QFileDialog::DontUseNativeDialog);
        auto* knoepfe = d.findChild<QDialogButtonBox*>();
        ASSERT_NE(knoepfe, nullptr);
        EXPECT_EQ(knoepfe->button(QDialogButtonBox::Cancel)->text(), "Abbrechen");
        auto* suchenIn = d.findChild<QLabel*>("lookInLabel");
        ASSERT_NE(suchenIn, nullptr);
        EXPECT_EQ(suchenIn->text(), "Suchen in:");
    }
    QCoreApplication::removeTranslator(deutsch);
    delete deutsch;
}
