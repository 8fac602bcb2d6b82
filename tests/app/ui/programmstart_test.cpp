#include <gtest/gtest.h>

#include <QApplication>
#include <QProcess>
#include <QStatusBar>
#include <QTimer>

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

// The real program: it starts offscreen and ends cleanly when the session asks
// it to (its main window is closed as by the user).
TEST(ProgrammStart, TheProgramStartsAndEndsCleanly) {
    QProcess p;
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QCoreApplication::applicationDirPath() + "/../bin/qirv", {});
    ASSERT_TRUE(p.waitForStarted(10000)) << p.errorString().toStdString();
    EXPECT_FALSE(p.waitForFinished(1500)) << "ended by itself";
    p.terminate();
    ASSERT_TRUE(p.waitForFinished(20000));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0);
}
