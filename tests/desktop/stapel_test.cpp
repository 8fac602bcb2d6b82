// Dialogs and message boxes opened from a window that stays on top open above
// it, as the window manager stacks them, and a modal window stays above the
// windows that stay on top whatever the user clicks.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QDialog>
#include <QFontDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "hauptfenster.h"
#include "desktop.h"
#include "calcsetup/ui/frmparinput.h"
#include "curves/ui/frmtpvsinputbox.h"
#include "diagram2d/gestaltung2d.h"
#include "diagram2d/ui/frmqgraph2d.h"
#include "diagram2d/ui/frmqgraph2d_gestaltung.h"
#include "diagram3d/ui/frmgraph3d.h"
#include "platform/scripted.h"
#include "platform/ui/qtservices.h"
#include "support/fensterteile.h"

namespace qirv {
namespace {

// The program after a start with the sample project, its dialogs Qt's own.
class Stapel : public desktop::MitBeispielprojekt {
protected:
    void SetUp() override {
        MitBeispielprojekt::SetUp();
        platform::Svc().msg = &meldungen;
        platform::Svc().colorDialog = &farben;
        platform::Svc().fontDialog = &schriften;
    }
    platform::QtMessages meldungen;
    platform::QtColorDialog farben;
    platform::QtFontDialog schriften;
};

// Waits until `oben` stands above `unten`.
::testing::AssertionResult StehtUeber(const QWidget* oben, const QWidget* unten) {
    if (WARTE_BIS(5000, desktop::Ueber(oben, unten))) return ::testing::AssertionSuccess();
    const QWidget* besitzer = oben->parentWidget();
    return ::testing::AssertionFailure() << oben->windowTitle().toStdString() << " (of "
                                         << (besitzer ? besitzer->window()->windowTitle().toStdString() : "nobody")
                                         << ") stands below " << unten->windowTitle().toStdString();
}

// Whether `dialog` belongs to `besitzer`: stands over it as its own, not only
// because it stays on top.
::testing::AssertionResult GehoertZu(const QWidget& dialog, const QWidget& besitzer) {
    const QWidget* eigner = dialog.parentWidget();
    if (eigner == &besitzer) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << dialog.windowTitle().toStdString() << " belongs to "
                                         << (eigner ? eigner->window()->windowTitle().toStdString() : "nobody")
                                         << ", not to " << besitzer.windowTitle().toStdString();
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
    // Active as the window manager confirms: after a plain request it may
    // still hand the focus to the curve-parameter box shown with the diagram.
    ASSERT_TRUE(desktop::Aktiviere(&gestaltung));
    auto* knopf = gestaltung.findChild<QAbstractButton*>(QStringLiteral("cmdLegFont"));
    ASSERT_NE(knopf, nullptr);
    const int gesehen = desktop::MitModalenDialogen(
        [&] { QTest::mouseClick(knopf, Qt::LeftButton); },
        {[&](QWidget& schrift) {
             EXPECT_NE(qobject_cast<QFontDialog*>(&schrift), nullptr);
             EXPECT_TRUE(GehoertZu(schrift, gestaltung));
             EXPECT_TRUE(StehtUeber(&schrift, &gestaltung));
             static_cast<QDialog&>(schrift).accept();
             // A window manager may hand the focus to the main window before
             // the colour dialog opens; here it does so every time.
             EXPECT_TRUE(desktop::Aktiviere(&W()));
         },
         [&](QWidget& farbe) {
             EXPECT_NE(qobject_cast<QColorDialog*>(&farbe), nullptr);
             EXPECT_TRUE(GehoertZu(farbe, gestaltung));
             EXPECT_TRUE(StehtUeber(&farbe, &gestaltung));
             EXPECT_TRUE(desktop::Bildschirmfoto("farbe_nach_schrift"));
             static_cast<QDialog&>(farbe).reject();
         }});
    EXPECT_EQ(gesehen, 2);
}

// A message box from each window that stays in front: the curve-parameter box
// (a temperature of 0), the input box (nothing typed), the 3D window (a
// coordinate range upside down).
TEST_F(Stapel, AMessageBoxOpensAboveTheWindowItComesFrom) {
    struct Fall {
        const char* name;
        std::function<QWidget*()> oeffnen;  // the window, shown and active
        std::function<void(QWidget&)> ausloesen;
    } faelle[] = {
        {"curve-parameter box",
         []() -> QWidget* {
             for (const char* m : {"mnu2D", "mnuGraf(1)"}) emit W().Untermenue(m)->aboutToShow();
             W().Menu("mnuGraf_sub_cut(1)")->trigger();
             return &frmTpVSInputBox::Instance();
         },
         [](QWidget&) {
             auto& box = frmTpVSInputBox::Instance();
             ui::SetText(box.rText, QStringLiteral("0"));
             ui::Press(box.cmdOK);
         }},
        {"input box",
         []() -> QWidget* {
             W().RufeAuf("mnuCalc(0)");
             return &frmParinput::Instance();
         },
         [](QWidget&) {
             auto& e = frmParinput::Instance();
             for (QLineEdit* f : e.par) ui::SetText(f, QStringLiteral("0"));
             ui::Press(e.cmdParameter_OK);
         }},
        {"3D window",
         [this]() -> QWidget* {
             platform::ScriptedMessages ja;
             ja.answers.push_back(platform::vbYes);  // the real behaviour
             platform::Svc().msg = &ja;
             W().Menu("mnu3DSub(0)")->trigger();
             platform::Svc().msg = &meldungen;
             return &frmGraph3D::Instance();
         },
         [](QWidget&) {
             auto& g = frmGraph3D::Instance();
             ui::Press(g.cmdCoord3);
             ui::SetText(g.coord3[1], QStringLiteral("5"));
             ui::SetText(g.coord3[2], QStringLiteral("1"));
             ui::Press(g.cmdCoord3_OK);
         }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        QWidget* fenster = f.oeffnen();
        ASSERT_TRUE(desktop::WarteAufRahmen(fenster));
        ASSERT_TRUE(desktop::Aktiviere(fenster));
        const int gesehen = desktop::MitModalenDialogen([&] { f.ausloesen(*fenster); },
                                                        {[&](QWidget& box) {
                                                            EXPECT_NE(qobject_cast<QMessageBox*>(&box), nullptr);
                                                            EXPECT_TRUE(StehtUeber(&box, fenster));
                                                            box.close();
                                                        }});
        EXPECT_EQ(gesehen, 1);
    }
}

// Moves `modal`, as a user drags it by its title bar, so that its bottom row of
// buttons lies over the middle of `box` (wherever the two opened), and gives a
// point of the box's own face that it leaves free; nullopt when there is none.
std::optional<QPoint> UeberDieBoxGezogen(QWidget& modal, QWidget& box) {
    // Measured where the window manager placed it, as the X server has it: Qt
    // takes in the place a while later.
    if (!desktop::WarteAufRahmen(&modal)) return std::nullopt;
    const QPoint qtZuX = desktop::AmServer(&modal).topLeft() - modal.mapToGlobal(QPoint(0, 0));
    // The buttons it shows: where its content scrolls, those in view.
    std::vector<QRect> knoepfe;
    for (const QPushButton* k : modal.findChildren<QPushButton*>())
        if (k->isVisible() && !test::AmSchirm(k).isEmpty()) knoepfe.push_back(test::AmSchirm(k).translated(qtZuX));
    if (knoepfe.empty()) return std::nullopt;
    int unten = 0;
    for (const QRect& k : knoepfe) unten = std::max(unten, k.bottom());
    QRect reihe;
    for (const QRect& k : knoepfe)
        if (k.bottom() >= unten - 5) reihe |= k;
    const QRect b = desktop::AussenMitRahmen(&box);
    // Where it is once moved, as the X server has it: where it opened it may
    // cover the box's middle already.
    const QPoint ziel = desktop::AussenMitRahmen(&modal).topLeft() + (b.center() - reihe.center());
    if (!desktop::Verschiebe(&modal, ziel)) {
        const QPoint da = desktop::AussenMitRahmen(&modal).topLeft();
        ADD_FAILURE() << "dragged to " << ziel.x() << "," << ziel.y() << ", the window stays at " << da.x() << "," << da.y();
        return std::nullopt;
    }
    const QRect m = desktop::AussenMitRahmen(&modal).adjusted(-3, -3, 3, 3);
    const QPoint innen = desktop::AmServer(&box).topLeft();
    for (int y = 2; y < box.height() - 2; y += 4)
        for (int x = 2; x < box.width() - 2; x += 4) {
            const QPoint p = innen + QPoint(x, y);
            if (!m.contains(p) && !box.childAt(x, y)) return p;
        }
    return std::nullopt;
}

// A message box ("Info") and a modal window ("Optionen") of the main window
// while the curve-parameter box, which stays on top, stands over it: the
// window waiting for an answer opens above the box and stays above it when
// the user clicks the box's free face, its buttons in view.
TEST_F(Stapel, AModalWindowOfTheMainWindowStaysAboveTheToolWindowsAlsoWhenOneIsClicked) {
    for (const char* m : {"mnu2D", "mnuGraf(1)"}) emit W().Untermenue(m)->aboutToShow();
    W().Menu("mnuGraf_sub_cut(1)")->trigger();
    auto& box = frmTpVSInputBox::Instance();
    ASSERT_TRUE(desktop::WarteAufRahmen(&box));
    for (const char* punkt : {"mnuInfo", "mnuOptions"}) {
        SCOPED_TRACE(punkt);
        // The main window active, as the window manager confirms: the window
        // manager may hand the focus to the freshly shown box after a plain
        // request, and a message box would then belong to the box.
        ASSERT_TRUE(desktop::Aktiviere(&W()));
        const int gesehen = desktop::MitModalenDialogen(
            [&] { W().RufeAuf(punkt); },
            {[&](QWidget& modal) {
                EXPECT_TRUE(GehoertZu(modal, W()));
                EXPECT_TRUE(StehtUeber(&modal, &box));
                const std::optional<QPoint> frei = UeberDieBoxGezogen(modal, box);
                ASSERT_TRUE(frei) << "no free face of the box beside the dragged window";
                ASSERT_TRUE(desktop::KlickAuf(&box, *frei)) << "the click never reached the box";
                EXPECT_TRUE(StehtUeber(&modal, &box)) << "after a click on the box";
                for (const QPushButton* knopf : modal.findChildren<QPushButton*>()) {
                    if (!knopf->isVisible()) continue;
                    const std::vector<std::string> verdecker = desktop::Verdecker(knopf);
                    EXPECT_TRUE(verdecker.empty()) << desktop::Beschreibe(knopf) << " covered by " << verdecker.front();
                }
                EXPECT_TRUE(desktop::Bildschirmfoto(std::string("box_geklickt_") + punkt));
                modal.close();
            }});
        EXPECT_EQ(gesehen, 1);
    }
}

}  // namespace
}  // namespace qirv
