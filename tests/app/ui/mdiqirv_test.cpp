#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QProcess>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include "app/ui/mdiqirv.h"
#include "app/ui/programmstart.h"
#include "core/state.h"

using namespace qirv;
using qirv::ui::mdiQIRV;

TEST(mdiQIRV, IsTheMdiParentWithItsTitleAndFourStatusPanels) {
    mdiQIRV w;
    w.show();
    EXPECT_EQ(w.windowTitle().toStdString(),
              "QIRV-6     thermodynamische Zustands- und Prozessberechnungen an Reinstoffsystemen");
    EXPECT_EQ(w.objectName(), "mdiQIRV");
    EXPECT_EQ(w.centralWidget(), w.MdiArea());
    const auto panels = w.statusBar()->findChildren<QLabel*>(QRegularExpression("^Panel[1-4]$"));
    EXPECT_EQ(panels.size(), 4);
    EXPECT_EQ(w.PanelCount(), 4);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(w.PanelText(i), " ") << i;
    w.SetPanelText(2, "Methan");
    EXPECT_EQ(w.findChild<QLabel*>("Panel2")->text(), "Methan");
    w.ZeigeHinweis("Keine Hilfedatei installiert (Hilfethema 10380)");
    EXPECT_EQ(w.statusBar()->currentMessage(), "Keine Hilfedatei installiert (Hilfethema 10380)");
}

TEST(mdiQIRV, ClosingTheWindowEndsTheEventLoop) {
    mdiQIRV w;
    w.show();
    QTimer::singleShot(20, &w, [&w] { w.close(); });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(w.isVisible());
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
