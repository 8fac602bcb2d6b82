// Where windows open over a main window that does not stand at the screen's
// corner: free windows at their positions counted from the main window's work
// area, dialogs in the middle of the main window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QTest>
#include <QTimer>

#include "app/ui/frmqoptions.h"
#include "app/ui/mdiqirv.h"
#include "calcsetup/propan_fixture.h"
#include "session/fensterpos.h"
#include "data/ui/frmqstoffwahl.h"
#include "platform/scripted.h"
#include "support/test_env.h"

namespace qirv {
namespace {

class Fensterlage : public ::testing::Test {
protected:
    void SetUp() override {
        // Swapped for an empty function, so that unloading the main window cannot run the real one
        // inside the test process.
        programmEnde = mdiQIRV::ProgrammEnde;
        mdiQIRV::ProgrammEnde = [] {};
        auto& w = mdiQIRV::Instance();
        w.setGeometry(300, 200, 1200, 800);
        w.Show();
        // The places are compared in global coordinates, so the main window has to be on the
        // screen first.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w, test::Frist(5000)));
    }
    void TearDown() override {
        frmQStoffWahl::UnloadDefault();
        frmQOptions::UnloadDefault();
        mdiQIRV::UnloadDefault();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Put back last, after the main window is unloaded and the posted deletions are done.
        mdiQIRV::ProgrammEnde = programmEnde;
    }
    platform::ScriptedServices svc;
    std::function<void()> programmEnde;
};

TEST_F(Fensterlage, AFreeWindowCountsItsPlaceFromTheMainWindowsWorkArea) {
    // Set before Instance() is first called, as the window takes its start place from here. At 15
    // twips a pixel, 1500 and 600 become 100 and 40 pixels.
    FensterPos.PosStoffWahl = {1500, 600};
    auto& wahl = frmQStoffWahl::Instance();
    wahl.Show();
    const QPoint arbeitsflaeche = mdiQIRV::Instance().MDIArea->mapToGlobal(QPoint(0, 0));
    EXPECT_EQ(wahl.pos(), arbeitsflaeche + QPoint(100, 40));
    EXPECT_EQ(wahl.Left(), 1500);
    EXPECT_EQ(wahl.Top(), 600);
    wahl.Move(3000, 1500);
    EXPECT_EQ(wahl.pos(), arbeitsflaeche + QPoint(200, 100));
    // Unloading writes the moved position back to FensterPos.
    wahl.Unload();
    EXPECT_EQ(FensterPos.PosStoffWahl.Left, 3000);
    EXPECT_EQ(FensterPos.PosStoffWahl.Top, 1500);
}

TEST_F(Fensterlage, ADialogOpensInTheMiddleOfTheMainWindow) {
    test::SetzePropan();
    QPoint mitte;
    // ShowModal returns only once the dialog is closed, so this is queued beforehand: it runs in
    // the dialog's own event loop, notes the centre and presses the close button.
    QTimer::singleShot(0, [&] {
        auto& o = frmQOptions::Instance();
        mitte = o.frameGeometry().center();
        ui::Press(o.cmdClose);
    });
    frmQOptions::Instance().ShowModal();
    const QPoint haupt = mdiQIRV::Instance().frameGeometry().center();
    // The offsets in x and y are added: 3 and 1 pixels pass, 3 and 2 do not.
    EXPECT_LE((mitte - haupt).manhattanLength(), 4) << mitte.x() << "," << mitte.y();
}

}  // namespace
}  // namespace qirv
