/*
 * Tests the window that explains the roots of the cubic equation of state. Each window test first
 * fills the global CEOSDiagnoseDaten, then asks for the shared window instance and reads its
 * labels, visibility, geometry and painted pixels. A case that needs other data unloads the
 * instance, so that the next one is built from the new values. The last test uses neither window
 * nor global data: it paints the pictures straight into an image and counts colours.
 */
#include "calcsetup/ui/frmceosdiagnose.h"

#include <QImage>
#include <QPainter>
#include <QTimer>

#include "calcsetup/ui/bilder.h"
#include "calcsetup/ui/fenster.h"

namespace qirv {
namespace {

class DiagnoseFenster : public test::CalcSetupFenster {
protected:
    static void Satz(float T, int n, bool L, bool V) {
        auto& d = CEOSDiagnoseDaten;
        // Clears the global first, so that nothing from an earlier test or table row survives in a
        // field not set below.
        d = {};
        d.T = T;
        d.AnzahlLoesungen = n;
        d.LPhase = L;
        d.VPhase = V;
        // The roots count from 1 like lblLoesungen, and slot 0 is a filler. The first root has
        // more digits than the label shows: 0.0931234567 must come out as .09312346.
        d.v = {0, 0.0931234567, 0.2, 1.75};
        // Both values are exact in binary, so the texts " 12.5" and "-12.25" can be compared
        // without rounding.
        d.AOben = 12.5f;
        d.AUnten = -12.25f;
    }
    static int SichtbaresBild(const frmCEOSDiagnose& w) {
        // Gives -1 when no picture is visible and 99 as soon as there are two, so a doubled
        // picture never matches an expected index. isHidden() also works on a window that was not
        // shown, where isVisible() would be false throughout.
        int nr = -1;
        for (int i = 0; i < 6; ++i)
            if (!w.pctEOS[i]->isHidden()) nr = (nr == -1 ? i : 99);
        return nr;
    }
    static bool Fett(const QLabel* l) { return l->font().bold(); }
    // The colour of the window's own drawing at a point in twips.
    static QColor Farbe(frmCEOSDiagnose& w, int x, int y) {
        const QImage bild = w.grab().toImage();
        return bild.pixelColor(ui::Px(x), ui::Px(y));
    }
};

TEST_F(DiagnoseFenster, OneRootMakesASmallWindowWithoutAreas) {
    Satz(300, 1, false, true);
    auto& w = frmCEOSDiagnose::Instance();
    w.Show();
    EXPECT_EQ(w.Caption().toStdString(), "   Kubische Zustandsgleichung");
    EXPECT_EQ(w.Height(), 5600);
    EXPECT_EQ(Text(w.lblEOSType), "CEOS Peng / Robinson");
    EXPECT_EQ(Text(w.lblixk), "1");
    EXPECT_EQ(Text(w.lblLoesungen[1]), "v(1) = .09312346");
    EXPECT_TRUE(w.lblLoesungen[2]->isHidden());
    EXPECT_TRUE(w.lblLoesungen[3]->isHidden());
    for (int i = 1; i <= 3; ++i) EXPECT_TRUE(w.lblStab[i]->isHidden()) << i;
    EXPECT_TRUE(w.Frame1->isHidden());
    EXPECT_EQ(SichtbaresBild(w), BildDampf);
    // The picture hangs from the window's height: 5600 - 4000 = 1600 here, 8000 - 4000 = 4000 with
    // three roots. It ends at 1600 + 2620 = 4220, above the button at 4500.
    EXPECT_EQ(ui::Top(w.pctEOS[BildDampf]), 5600 - 4000);
    EXPECT_EQ(ui::Height(w.pctEOS[BildDampf]), 2620);
    EXPECT_EQ(ui::Width(w.pctEOS[BildDampf]), w.Width() - 100);
    EXPECT_EQ(ui::Top(w.Label9), 5600 - 4000 - 220);
    EXPECT_EQ(ui::Top(w.cmdClose), 5600 - 1100);
    ASSERT_EQ(w.Marken().size(), 1u);
    EXPECT_EQ(Farbe(w, MarkeX, 920), QColor(255, 255, 64));
}

TEST_F(DiagnoseFenster, ThreeRootsOnTheEquilibriumShowBothOuterRootsStable) {
    Satz(300, 3, true, true);
    auto& w = frmCEOSDiagnose::Instance();
    w.Show();
    EXPECT_EQ(w.Height(), 8000);
    EXPECT_EQ(Text(w.lblixk), "3");
    EXPECT_EQ(Text(w.lblLoesungen[2]), "v(2) = .2");
    EXPECT_EQ(Text(w.lblLoesungen[3]), "v(3) = 1.75");
    EXPECT_EQ(Text(w.lblStab[1]), "(stabil, L-Phase)");
    EXPECT_EQ(Text(w.lblStab[2]), "(instabil)");
    EXPECT_EQ(Text(w.lblStab[3]), "(stabil, V-Phase)");
    EXPECT_TRUE(Fett(w.lblStab[1]));
    EXPECT_FALSE(Fett(w.lblStab[2]));
    EXPECT_TRUE(Fett(w.lblStab[3]));
    EXPECT_TRUE(w.Frame1->isVisible());
    EXPECT_EQ(ui::Left(w.Frame1), 20);
    EXPECT_EQ(ui::Width(w.Frame1), w.Width() - 100);
    EXPECT_EQ(Text(w.lblA_o), " 12.5");
    EXPECT_EQ(Text(w.lblA_u), "-12.25");
    EXPECT_EQ(SichtbaresBild(w), BildGleichgewicht);
    EXPECT_EQ(ui::Top(w.pctEOS[BildGleichgewicht]), 4000);
    // Filled marks at the top and the bottom, an open one between.
    EXPECT_EQ(Farbe(w, MarkeX, 920), QColor(128, 255, 255));
    // The marks lie 240 twips apart, one for each root. An open mark lets the window's background
    // through at its centre, hence the palette colour.
    EXPECT_EQ(Farbe(w, MarkeX, 1160), w.palette().color(QPalette::Window));
    EXPECT_EQ(Farbe(w, MarkeX, 1400), QColor(255, 255, 64));
}

TEST_F(DiagnoseFenster, TheSituationChoosesThePicture) {
    struct Fall {
        float T;
        int n;
        bool L, V;
        int bild;
        const char* stab1;
        bool fett1;
    };
    const Fall faelle[] = {
        {400, 3, true, true, BildUeberkritisch, "", false},  // supercritical whatever the roots
        {300, 1, true, false, BildFluessig, "", false},
        {300, 3, true, false, BildLStabilVMetastabil, "(stabil, L-Phase)", true},
        {300, 3, false, true, BildVStabilLMetastabil, "(metastabil)", false},
        {300, 3, false, false, BildKeins, "", false},
    };
    for (const auto& f : faelle) {
        Satz(f.T, f.n, f.L, f.V);
        auto& w = frmCEOSDiagnose::Instance();
        EXPECT_EQ(SichtbaresBild(w), f.bild) << f.T << " " << f.n << f.L << f.V;
        EXPECT_EQ(Text(w.lblStab[1]), f.stab1);
        EXPECT_EQ(Fett(w.lblStab[1]), f.fett1);
        // Without the unload the next row would get the window built for this one.
        frmCEOSDiagnose::UnloadDefault();
    }
}

TEST_F(DiagnoseFenster, ModalUntilClosedWithEsc) {
    Satz(300, 1, true, false);
    auto& w = frmCEOSDiagnose::Instance();
    w.SetPosition({777, 888});
    // The timer must be queued before ShowModal(), which blocks until the window closes; the key
    // press then runs inside the modal loop.
    QTimer::singleShot(0, [&] {
        EXPECT_TRUE(w.isModal());
        QTest::keyClick(&w, Qt::Key_Escape);
    });
    w.ShowModal();
    // Closing unloads the window, so w must not be used from here on.
    EXPECT_FALSE(frmCEOSDiagnose::Loaded());
    EXPECT_EQ(FensterPos.PosCEOSDiagnose.Left, 777);
    EXPECT_EQ(FensterPos.PosCEOSDiagnose.Top, 888);
}

TEST_F(DiagnoseFenster, EveryPictureDrawsItsIsothermAndRoots) {
    for (int nr = 0; nr < 6; ++nr) {
        // Close to the size in the window: 2620 twips at 15 a pixel are about 175 pixels.
        QImage bild(433, 175, QImage::Format_RGB32);
        bild.fill(Qt::white);
        QPainter p(&bild);
        DiagnoseBild::Zeichne(p, QRectF(0, 0, 433, 175), nr);
        p.end();
        int blau = 0, markiert = 0;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x) {
                const QColor c = bild.pixelColor(x, y);
                // The limits leave room for the smoothed edges of the blue line, while the white
                // background fails on red and green.
                if (c.blue() > 100 && c.red() < 60 && c.green() < 60) ++blau;
                // Marks are matched by exact colour, so just their evenly filled inside counts,
                // not the blended rim.
                if (c == QColor(255, 255, 64) || c == QColor(128, 155, 255) || c == QColor(128, 255, 255)) ++markiert;
            }
        EXPECT_GT(blau, 200) << "isotherm of picture " << nr;
        EXPECT_GT(markiert, 10) << "a stable root is marked in picture " << nr;
    }
}

}  // namespace
}  // namespace qirv
