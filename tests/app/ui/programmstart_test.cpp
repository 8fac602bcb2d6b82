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
#include <filesystem>
#include <fstream>
#include <string>

#include "app/ui/mdiqirv.h"
#include "app/ui/programmstart.h"
#include "platform/forms.h"
#include "session/programm.h"
#include "support/test_env.h"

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

// Started from a folder of the user's with a project named there: the project
// is loaded (its substance is in the last run the exit writes), although the
// start-up makes the program directory current before it reads the argument.
// The program runs from a copy, so that its directory is this test's own.
TEST(ProgrammStart, AProjectNamedRelativeToTheStartFolderIsLoaded) {
    namespace fs = std::filesystem;
    test::TempDir programm, benutzer;
    const fs::path bin = fs::path(QCoreApplication::applicationDirPath().toStdString()) / ".." / "bin";
    fs::copy_file(bin / "qirv", programm / "qirv");
    fs::copy_file(bin / "QIRV.Q07", programm / "QIRV.Q07");
    fs::create_directory(benutzer / "projekte");
    fs::copy_file(fs::path(QIRV_SAMPLES_DIR) / "Beispiel.QC6", benutzer / "projekte" / "meinprojekt.QC6");

    QProcess p;
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.setWorkingDirectory(QString::fromStdString(benutzer.str()));
    p.start(QString::fromStdString((programm / "qirv").string()), {"projekte/meinprojekt.QC6"});
    ASSERT_TRUE(p.waitForStarted(10000)) << p.errorString().toStdString();
    const qint64 pid = p.processId();
    ASSERT_TRUE(QTest::qWaitFor([&] { return FaengtSigterm(pid) || p.state() == QProcess::NotRunning; }, 120000))
        << "the program never came to its own code";
    // A session end is served once the start-up (and its project) is done.
    p.terminate();
    const bool beendet = p.waitForFinished(60000);
    if (!beendet) p.kill();
    ASSERT_TRUE(beendet) << "the session end was ignored";
    EXPECT_EQ(p.exitCode(), 0);

    const fs::path letzte = programm / "QirvLastSession.QC6";
    ASSERT_TRUE(fs::exists(letzte)) << "no last run written: the program had no database, the project was not loaded";
    std::ifstream f(letzte);
    std::string zeile;
    for (int i = 0; i < 6; ++i) std::getline(f, zeile);
    EXPECT_EQ(zeile.substr(0, 9), "7732-18-5") << "the project's substance (water)";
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
