/*
 * Tests the vessel picture by counting coloured pixels in a grab of the window. The tests put
 * level, pressure, status and temperature into the global Eingabe, then open the window or call
 * ZeichneKessel() to redraw an open one, and only then read the image. Plan() supplies the
 * geometry in twips, which the helpers turn into pixels at 15 twips each. The last test opens the
 * window through the installed window services instead.
 */
#include "calcsetup/ui/frmkessel.h"

#include <QImage>
#include <cmath>
#include <filesystem>

#include "calcsetup/ui/fenster.h"
#include "calcsetup/ui/rechenfenster.h"
#include "core/state.h"
#include "session/fensterdienste.h"

namespace qirv {
namespace {

class KesselFenster : public test::CalcSetupFenster {
protected:
    // The defaults give a case without error and below the critical temperature used further down.
    // The pressure has more digits than the label, which shows 1234.57 kPa.
    static void Behaelter(double level, float p = 1234.5678f, const char* status = "", float T = 300) {
        Eingabe.BehaelterFuellstand = level;
        Eingabe.BehaelterP = p;
        Eingabe.BehaelterStatus = status;
        Eingabe.BehaelterT = T;
    }
    static frmKessel& Zeige() {
        frmKessel::Zeige();
        return frmKessel::Instance();
    }
    // Accepts a dark blue only: black fails on the blue limit, cyan (0, 255, 255) on green.
    static bool Blau(const QColor& c) { return c.red() < 60 && c.green() < 60 && c.blue() > 90 && c.blue() < 170; }
    // Per cent of the vessel's inside (its rim left out) that is liquid blue.
    static double BlauAnteil(const QImage& bild, const KesselPlan& k) {
        const double cx = k.W / 2 / 15, cy = k.H / 2 / 15, r = k.R / 15 - 3;
        int innen = 0, blau = 0;
        for (int y = int(cy - r); y <= int(cy + r); ++y)
            for (int x = int(cx - r); x <= int(cx + r); ++x) {
                // A pixel belongs to the circle if its centre does, hence the 0.5.
                if (std::hypot(x + 0.5 - cx, y + 0.5 - cy) > r) continue;
                ++innen;
                if (Blau(bild.pixelColor(x, y))) ++blau;
            }
        return 100.0 * blau / innen;
    }
    static QColor Pixel(frmKessel& w, double xTwips, double yTwips) {
        return w.grab().toImage().pixelColor(int(xTwips / 15), int(yTwips / 15));
    }
};

TEST_F(KesselFenster, OpensAtItsPlaceWithTheConceptInTheCaption) {
    FensterPos.PosKessel = {600, 900};
    Behaelter(40);
    Modell.GlobalBerechnung = true;
    auto& w = Zeige();
    EXPECT_EQ(w.Caption().toStdString(), "Behälter-Berechnung (GLOBAL-Methode)");
    EXPECT_EQ(w.Width(), 5200);
    EXPECT_EQ(w.Height(), 3760);
    EXPECT_EQ(w.Left(), 600);
    EXPECT_EQ(w.Top(), 900);
    // The button's left edge follows from its own width, which depends on the font, so that 200
    // twips stay free on the right.
    EXPECT_EQ(ui::Left(w.cmdKesselHlp), 5200 - ui::Width(w.cmdKesselHlp) - 200);
    EXPECT_EQ(Text(w.labP), "1234.57 kPa");
    // The label's place is a share of the window, 0.56 * 5200 = 2912 and 0.1 * 3760 = 376, with
    // one pixel of tolerance.
    EXPECT_NEAR(ui::Left(w.labP), 0.56 * 5200, 15);
    EXPECT_NEAR(ui::Top(w.labP), 0.1 * 3760, 15);
    ui::Press(w.cmdKesselHlp);
    ASSERT_EQ(svc.help.topics.size(), 1u);
    EXPECT_EQ(svc.help.topics[0].contextId, 9000);

    w.Move(300, 400);
    w.Unload();
    EXPECT_EQ(FensterPos.PosKessel.Left, 300);
    EXPECT_EQ(FensterPos.PosKessel.Top, 400);
    Modell.GlobalBerechnung = false;
    EXPECT_EQ(Zeige().Caption().toStdString(), "Behälter-Berechnung (PARTIAL-Methode)");
}

// The liquid is a filled segment for every level, none at 0 %, the whole vessel
// from 99.85 %.
TEST_F(KesselFenster, EveryLevelShowsItsLiquid) {
    auto& w = Zeige();
    std::vector<double> levels;
    for (int i = 0; i <= 100; ++i) levels.push_back(i);
    // Extra levels near the half, where the liquid passes from less to more than a half circle,
    // and near both ends, where 0.1 counts as empty and 99.9 as full.
    for (double l : {0.1, 49.5, 49.9, 50.1, 50.5, 99.9}) levels.push_back(l);
    for (double level : levels) {
        Behaelter(level);
        w.ZeichneKessel();
        const double blau = BlauAnteil(w.grab().toImage(), w.Plan());
        const double erwartet = level > 99.85 ? 100 : level <= 0.15 ? 0 : level;
        // The level is a share of the area, not of the height: 25 % of a circle reaches about 30 %
        // of its height. Two points of tolerance absorb the pixel steps at the rim and the
        // surface.
        EXPECT_NEAR(blau, erwartet, 2.0) << level;
        if (level == 0) {
            EXPECT_EQ(blau, 0) << "no liquid at all";
        }
    }
    Behaelter(62.5);
    w.ZeichneKessel();
    const auto ziel = std::filesystem::path(QIRV_PROGRAM_DIR).parent_path() / "frmKessel.png";
    EXPECT_TRUE(w.grab().save(QString::fromStdString(ziel.string())));
}

TEST_F(KesselFenster, LabelTurnsRedWhenTheVesselIsFull) {
    auto& w = Zeige();
    struct Fall {
        double level;
        const char* status;
        QColor hinten, schrift;
        const char* text;
    };
    // The first two rows bracket the switch to red, between 99.998 and 99.999. In the third the
    // status alone turns the label red, although the level is only 20.
    const Fall faelle[] = {
        {99.998, "", QColor(0, 0, 0), QColor(255, 255, 0), "1234.57 kPa"},
        {99.999, "", QColor(255, 0, 0), QColor(255, 255, 255), "1234.57 kPa"},
        {20, "ERROR1", QColor(255, 0, 0), QColor(255, 255, 255), " Error: v < b"},
    };
    for (const Fall& f : faelle) {
        Behaelter(f.level, 1234.5678f, f.status);
        w.ZeichneKessel();
        EXPECT_EQ(Text(w.labP), f.text) << f.level;
        const QImage bild = w.labP->grab().toImage();
        int hinten = 0, schrift = 0;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x) {
                const QColor c = bild.pixelColor(x, y);
                hinten += c == f.hinten;
                schrift += c == f.schrift;
            }
        // Text and its smoothed edges take part of the label, so a third in the pure background
        // colour is enough, and a few pixels in the pure text colour.
        EXPECT_GT(hinten, bild.width() * bild.height() / 3) << f.level;
        EXPECT_GT(schrift, 5) << f.level;
    }
    // An error draws the vessel full.
    EXPECT_GT(BlauAnteil(w.grab().toImage(), w.Plan()), 98);
}

TEST_F(KesselFenster, SupercriticalFillsTheVesselWithTheConceptsColour) {
    // The 400 K below lie above this critical temperature, the default 300 K under it.
    AktStoff.Tkrit = 369.8;
    for (bool global : {true, false}) {
        Modell.GlobalBerechnung = global;
        Behaelter(30, 5000, "", 400);
        auto& w = Zeige();
        w.ZeichneKessel();
        EXPECT_EQ(Pixel(w, 2600, 1880 + 500), global ? QColor(0, 255, 255) : QColor(255, 255, 0)) << global;
        // At level 30 this point, 500 twips above the centre, would be clear of the liquid; the
        // same colour above and below shows that the level is ignored.
        EXPECT_EQ(Pixel(w, 2600, 1880 - 500), global ? QColor(0, 255, 255) : QColor(255, 255, 0)) << global;
        EXPECT_FALSE(w.Plan().Fuellstand);
        frmKessel::UnloadDefault();
    }
}

// The input dialog shows the picture through the set-up window services.
TEST_F(KesselFenster, TheSetUpWindowServicesShowIt) {
    InstalliereRechenFenster();
    Behaelter(25);
    RechenFensterDienst().ZeigeKessel();
    // Asked before Instance() is used, so that the window found is the one the service opened.
    ASSERT_TRUE(frmKessel::Loaded());
    EXPECT_TRUE(frmKessel::Instance().Visible());
    EXPECT_NEAR(BlauAnteil(frmKessel::Instance().grab().toImage(), frmKessel::Instance().Plan()), 25, 2);
}

}  // namespace
}  // namespace qirv
