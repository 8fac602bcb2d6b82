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
#include "support/test_env.h"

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
    ASSERT_TRUE(QTest::qWaitForWindowActive(&g, test::Frist(5000)));
    ASSERT_NE(QApplication::activeWindow(), &haupt);

    g.Menue("mnuHaupt")->trigger();
    QCoreApplication::processEvents();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&haupt, test::Frist(5000)));
    EXPECT_EQ(QApplication::activeWindow(), &haupt);
    EXPECT_EQ(haupt.MDIArea->activeSubWindow(), frmPhantom::Instance().SubWindow());
    EXPECT_TRUE(frmGraph3D::Loaded());
    EXPECT_TRUE(g.Visible());
}

// With the main window's menus and tool bar (anbindung_test.cpp): every item
// of the 3D window's menus has its handler, and so is enabled.
TEST_F(Graph3DImProgramm, EveryItemOfThe3DWindowsMenusHasItsHandler) {
    svc.msg.answers.push_back(platform::vbYes);
    mdiQIRV::Instance().Menu("mnu3DSub(0)")->trigger();
    ASSERT_TRUE(frmGraph3D::Loaded());
    auto& g = frmGraph3D::Instance();
    EXPECT_TRUE(g.Spaeter().empty());
    int punkte = 0;
    for (QAction* a : g.Menueleiste->findChildren<QAction*>()) {
        if (a->isSeparator() || a->menu() || a->objectName().isEmpty()) continue;
        ++punkte;
        EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
    }
    for (const char* name : {"mnuBild(1)", "mnuBild(2)", "mnuBild(3)", "mnuSaveOC3", "mnuLoadOC3", "mnuIXIY",
                             "mnuAddFooter", "mnuTextDesign(1)", "mnuTextDesign(5)"}) {
        ASSERT_TRUE(g.Menue(name)) << name;
        EXPECT_TRUE(g.Menue(name)->isEnabled()) << name;
    }
    EXPECT_GT(punkte, 20);
}

}  // namespace
}  // namespace qirv
