// The 3D window among the program's windows: opened from the main window's
// 3D menu for the sample project's water, "&Haupmenü" brings the main window
// to the front and leaves the 3D window open.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QTest>

#include "app/ui/frmphantom.h"
#include "beispielstart.h"
#include "diagram3d/ui/frmgraph3d.h"

namespace qirv {
namespace {

using Graph3DImProgramm = test::MitBeispielprojekt;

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
