// Dialogs and message boxes opened from a window that stays on top open above
// it, as the window manager stacks them.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QDialog>
#include <QFontDialog>
#include <QTest>

#include "app/ui/beispielstart.h"
#include "desktop.h"
#include "diagram2d/gestaltung2d.h"
#include "diagram2d/ui/frmqgraph2d.h"
#include "diagram2d/ui/frmqgraph2d_gestaltung.h"
#include "platform/ui/qtservices.h"

namespace qirv {
namespace {

// The program after a start with the sample project, its dialogs Qt's own.
class Stapel : public test::MitBeispielprojekt {
protected:
    void SetUp() override {
        MitBeispielprojekt::SetUp();
        platform::Svc().msg = &meldungen;
        platform::Svc().colorDialog = &farben;
        platform::Svc().fontDialog = &schriften;
        ASSERT_TRUE(desktop::WarteAufRahmen(&W()));
    }
    platform::QtMessages meldungen;
    platform::QtColorDialog farben;
    platform::QtFontDialog schriften;
};

// Waits until `oben` stands above `unten`.
::testing::AssertionResult StehtUeber(const QWidget* oben, const QWidget* unten) {
    if (QTest::qWaitFor([&] { return desktop::Ueber(oben, unten); }, 5000)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << oben->windowTitle().toStdString() << " stands below "
                                         << unten->windowTitle().toStdString();
}

TEST_F(Stapel, TheColourDialogAfterTheFontDialogOpensAboveTheDesignDialog) {
    for (const char* m : {"mnu2D", "mnuGraf(1)"}) emit W().Untermenue(m)->aboutToShow();
    W().Menu("mnuGraf_sub_cut(1)")->trigger();
    ASSERT_TRUE(frmQGraph2D::Loaded());
    frmQGraph2D::Instance().Menue("mnuDesignMore")->trigger();
    ASSERT_TRUE(frmQGraph2D_Gestaltung::Loaded());
    auto& gestaltung = frmQGraph2D_Gestaltung::Instance();
    ASSERT_TRUE(desktop::WarteAufRahmen(&gestaltung));
    gestaltung.WaehleTab(gst::Tabs::tabDesign, 4);
    gestaltung.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&gestaltung));
    auto* knopf = gestaltung.findChild<QAbstractButton*>(QStringLiteral("cmdLegFont"));
    ASSERT_NE(knopf, nullptr);
    const int gesehen = desktop::MitModalenDialogen(
        [&] { QTest::mouseClick(knopf, Qt::LeftButton); },
        {[&](QWidget& schrift) {
             EXPECT_NE(qobject_cast<QFontDialog*>(&schrift), nullptr);
             EXPECT_TRUE(StehtUeber(&schrift, &gestaltung));
             static_cast<QDialog&>(schrift).accept();
         },
         [&](QWidget& farbe) {
             EXPECT_NE(qobject_cast<QColorDialog*>(&farbe), nullptr);
             EXPECT_TRUE(StehtUeber(&farbe, &gestaltung));
             static_cast<QDialog&>(farbe).reject();
         }});
    EXPECT_EQ(gesehen, 2);
}

}  // namespace
}  // namespace qirv
