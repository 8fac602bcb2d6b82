/*
 * Checks two windows and a drawing: a zero-size child window that takes the focus, a picture
 * window placed by the result window's left edge, and the picture's coloured regions. Window
 * positions and sizes are in twips, widget and image sizes in pixels. The tests reach the windows
 * through their shared default instances, which the fixture unloads after each test. The colour
 * test needs no window, since it paints into an image and reads pixels back.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>

#include "app/ui/frmphantom.h"
#include "app/ui/frmpicturesupercrit.h"
#include "platform/forms.h"
#include "session/fensterpos.h"
#include "statecalc/ui/frmqcalcout.h"

namespace qirv {
namespace {

// The result window, which the picture stands beside.
using Ergebnisfenster = frmQCalcOut;

class Fenster : public ::testing::Test {
protected:
    void TearDown() override {
        frmPhantom::UnloadDefault();
        frmPictureSuperCrit::UnloadDefault();
        Ergebnisfenster::UnloadDefault();
        // No event loop runs between tests, so deletions still posted are delivered here and no
        // old window lives on into the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST_F(Fenster, ThePhantomIsAZeroSizeChildThatTakesTheFocus) {
    auto& p = frmPhantom::Instance();
    EXPECT_EQ(p.Caption().toStdString(), "Hauptfenster");
    EXPECT_EQ(p.Width(), 0);
    EXPECT_EQ(p.Height(), 0);
    ASSERT_NE(p.SubWindow(), nullptr);
    EXPECT_EQ(p.SubWindow()->size(), QSize(0, 0));
    Ergebnisfenster::Instance().Show();
    p.Show();
    // The result window gets the focus first, so the phantom has to take it from another window.
    Ergebnisfenster::Instance().SetFocus();
    p.SetFocus();
    EXPECT_EQ(ui::MdiHost()->activeSubWindow(), p.SubWindow());
}

TEST_F(Fenster, ThePictureStandsLeftOfTheResultWindow) {
    SetzeStartPositionen(ui::ScreenWidthTwips());
    struct Fall {
        bool ergebnisGeladen;
        int ergebnisLinks;
    };
    // The order matters: once a case has loaded the result window, it stays loaded. With 1600
    // pixels at 15 twips each, the picture is 12000 wide, so 12000 gives a left edge of 0 and 1500
    // gives -10500.
    for (const Fall& f : {Fall{false, FensterPos.PosCalcOut.Left}, Fall{true, 12000}, Fall{true, 1500}}) {
        if (f.ergebnisGeladen) Ergebnisfenster::Instance().SetLeft(f.ergebnisLinks);
        auto& b = frmPictureSuperCrit::Instance();
        EXPECT_EQ(b.Caption().toStdString(), "Übersicht überkritische Zustände");
        EXPECT_EQ(b.Top(), 0);
        EXPECT_EQ(b.Width(), ui::ScreenWidthTwips() / 2);
        EXPECT_EQ(b.Height(), static_cast<int>(ui::ScreenHeightTwips() / 1.5));
        // Near the left edge the picture is partly off screen; it is not moved back.
        EXPECT_EQ(b.Left(), f.ergebnisLinks - b.Width()) << f.ergebnisLinks;
        EXPECT_EQ(ui::Left(b.cmdClose), b.Width() / 2 - ui::Width(b.cmdClose) / 2);
        EXPECT_EQ(ui::Top(b.cmdClose), b.Height() - 1000);
        // Unloaded on each pass, so the next Instance() has to place the picture anew.
        frmPictureSuperCrit::UnloadDefault();
    }
}

TEST_F(Fenster, ResizingKeepsTheButtonCentredAndThePictureAtItsSize) {
    auto& b = frmPictureSuperCrit::Instance();
    const QSize bild = b.Bild->size();
    b.Move(0, 0, 9000, 7000);
    EXPECT_EQ(ui::Left(b.cmdClose), 4500 - ui::Width(b.cmdClose) / 2);
    // After a resize the button stands 1200 twips above the bottom, here at 5800, not 1000 as on
    // opening.
    EXPECT_EQ(ui::Top(b.cmdClose), 7000 - 1200);
    EXPECT_EQ(b.Bild->size(), bild);
    EXPECT_EQ(bild, SuperkritischBild::BildGroesse());
    EXPECT_EQ(bild, QSize(762, 503));  // 201.71 mm x 133.12 mm
    ui::Press(b.cmdClose);
    EXPECT_FALSE(platform::IsFormLoaded("frmPictureSuperCrit"));
}

TEST_F(Fenster, TheRegionsOfStateHaveTheirColours) {
    QImage bild(SuperkritischBild::BildGroesse(), QImage::Format_RGB32);
    QPainter p(&bild);
    SuperkritischBild::Zeichne(p);
    p.end();
    struct Fall {
        const char* gebiet;
        double T, p;
        QColor farbe;
    };
    // Two pairs share a temperature, so pressure alone decides: at 290, 500 is gas and 2e4
    // supercritical liquid.
    const Fall faelle[] = {
        {"Festphase (S)", 195, 5e5, QColor(192, 192, 192)},
        {"Flüssigphase (L)", 232, 5000, QColor(120, 160, 255)},
        {"Gasphase (V)", 290, 500, QColor(255, 255, 140)},
        {"überkritische Flüssigphase", 290, 2e4, QColor(250, 170, 150)},
        {"überkritisches Fluid", 370, 3e5, QColor(150, 240, 245)},
        {"überkritische Gasphase", 370, 2000, QColor(160, 230, 160)},
        {"above the melting curve beyond T(cr)", 330, 9e5, QColor(192, 192, 192)},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(bild.pixelColor(SuperkritischBild::Punkt(f.T, f.p).toPoint()), f.farbe) << f.gebiet;
}

}  // namespace
}  // namespace qirv
