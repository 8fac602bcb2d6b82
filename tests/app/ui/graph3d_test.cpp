// The 3D window among the program's windows: opened from the main window's
// 3D menu for the sample project's water, "&Haupmenü" brings the main window
// to the front and leaves the 3D window open.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QTest>
#include <functional>

#include "../beispiel.h"
#include "app/start.h"
#include "app/ui/frmphantom.h"
#include "app/ui/mdiqirv.h"
#include "data/ui/frmqtextedit.h"
#include "diagram3d/ui/frmgraph3d.h"
#include "platform/forms.h"
#include "platform/scripted.h"
#include "support/modal.h"

namespace qirv {
namespace {

class Graph3DImProgramm : public ::testing::Test {
protected:
    void SetUp() override {
        programmEnde = mdiQIRV::ProgrammEnde;
        mdiQIRV::ProgrammEnde = [] {};
        Start.Kommandozeile = test::BeispielprojektImProgrammverzeichnis();
        auto& w = mdiQIRV::Instance();
        w.Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        QCoreApplication::processEvents();
    }
    void TearDown() override {
        platform::UnloadForm("frmGraph3D");
        mdiQIRV::UnloadDefault();
        frmQTextEdit::UnloadDefault();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        mdiQIRV::ProgrammEnde = programmEnde;
    }

    platform::ScriptedServices svc;
    test::ProjektStatusSchliesser modal;
    std::function<void()> programmEnde;
};

TEST_F(Graph3DImProgramm, TheMainMenuItemBringsTheMainWindowForwardAndKeepsThe3DWindow) {
    auto& haupt = mdiQIRV::Instance();
    svc.msg.answers.push_back(platform::vbYes);  // the real behaviour
    haupt.Menu("mnu3DSub(0)")->trigger();
    ASSERT_TRUE(frmGraph3D::Loaded());
    auto& g = frmGraph3D::Instance();
    QCoreApplication::processEvents();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&g));
    ASSERT_NE(QApplication::activeWindow(), &haupt);

    g.Menue("mnuHaupt")->trigger();
    QCoreApplication::processEvents();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&haupt));
    EXPECT_EQ(QApplication::activeWindow(), &haupt);
    EXPECT_EQ(haupt.MDIArea->activeSubWindow(), frmPhantom::Instance().SubWindow());
    EXPECT_TRUE(frmGraph3D::Loaded());
    EXPECT_TRUE(g.Visible());
}

}  // namespace
}  // namespace qirv
