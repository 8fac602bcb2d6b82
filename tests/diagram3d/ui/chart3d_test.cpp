#include "diagram3d/ui/chart3d.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <array>
#include <cmath>
#include <filesystem>

#include "../gitterfuellung.h"
#include "maus.h"
#include "diagram3d/konturen.h"
#include "platform/ui/forms.h"

namespace qirv {
namespace {

using namespace chart3d;
using test::Maus;
using test::Ziehe;

constexpr uint32_t kRot = 0x0000FF;

bool FarbeIst(const QImage& bild, Punkt p, uint32_t bgr, int toleranz = 8) {
    const QPoint q(static_cast<int>(std::floor(p.X)), static_cast<int>(std::floor(p.Y)));
    if (!bild.rect().contains(q)) return false;
    const QColor ist = bild.pixelColor(q), soll = ui::VonBGR(bgr);
    return std::abs(ist.red() - soll.red()) <= toleranz && std::abs(ist.green() - soll.green()) <= toleranz &&
           std::abs(ist.blue() - soll.blue()) <= toleranz;
}

// An action map as the 3D window makes one: the actions for left button down,
// drag, up and Esc during a drag.
void Karte(Chart3D& w, std::array<int, 4> aktionen) {
    w.LoescheAktionen();
    w.FuegeAktionHinzu(Ereignis::LinksRunter, 0, 0, aktionen[0]);
    w.FuegeAktionHinzu(Ereignis::LinksZiehen, 1, 0, aktionen[1]);
    w.FuegeAktionHinzu(Ereignis::LinksHoch, 0, 0, aktionen[2]);
    w.FuegeAktionHinzu(Ereignis::Taste, 1, 27, aktionen[3]);
}
constexpr std::array<int, 4> kDrehen{AktionBeginn, AktionDrehen, AktionEnde, AktionAbbruch};
constexpr std::array<int, 4> kZoom{ZoomBeginn, ZoomZiehen, ZoomEnde, ZoomAbbruch};

// Van der Waals isotherms of water, held to 0..40000 kPa as the window does.
chart3d::Hoehengitter WasserIsothermen() {
    return test::Flaeche(66, 51, 0.04, 0.5, 550, 800, [](double v, double T) {
        return std::clamp(8.31451 * T / (v - 0.0305) - 553.6 / (v * v), 0.0, 40000.0);
    });
}

// The 3D window's start: third angle -35, shading, x mesh, 26 contour levels.
void WieImFenster(Chart3D& w) {
    auto& m = w.Modell();
    m.SetzeStapel(true);
    m.Diagrammflaeche().Rahmen = RahmenFlaeche;
    m.Kopf().Text = "Druck p(v, T) für Wasser";
    m.Kopf().Schrift = {"ARIAL", 11};
    m.Kopf().Oben = 25;
    m.Fuss().Text = "Zusatztext\rzweite Zeile";
    m.Fuss().Links = 20;
    for (const char* a : {"X", "Y", "Z"}) m.Achse(a).Gitter = {true, true, true};
    m.Achse("X").Titel = "v / (m^3/kmol)";
    m.Achse("Y").Titel = "T / K";
    m.Achse("Z").Titel = "p / kPa";
    m.Blick().Dritter = -35;
    m.Oberflaeche() = {true, true, false, 1, 1};
    m.Erhebung() = {true, true, false, 0xFF0000, 0xC0C0C0};
    m.Konturen().Stufen = 26;
    m.LadeGitter(WasserIsothermen());
    const int b = m.NeueBeschriftung();
    m.Beschriftung(b) = {"CrP", {"ARIAL", 9, true}, 0, true, 0.0915, 647.1, 22064};
    m.SetzeStapel(false);
}

std::filesystem::path Bildordner() { return std::filesystem::path(QIRV_PROGRAM_DIR).parent_path(); }

TEST(Chart3DFenster, ATypicalChartAndItsContours) {
    Chart3D w;
    w.resize(900, 620);
    WieImFenster(w);
    ASSERT_TRUE(w.Bild().save(QString::fromStdString((Bildordner() / "chart3d.png").string())));
    w.Modell().Konturen().Linien = true;
    w.Modell().Decke() = {true, true};
    ASSERT_TRUE(w.Bild().save(QString::fromStdString((Bildordner() / "chart3d_konturen.png").string())));
    // The 2D view of the window: zones and contour lines, seen from the top.
    auto& m = w.Modell();
    m.SetzeStapel(true);
    m.Konturen().Zonen = true;
    m.Erhebung().Netz = m.Erhebung().Schattierung = false;
    m.Decke() = {};
    m.Blick() = {90, 0, 0};
    m.SetzeStapel(false);
    ASSERT_TRUE(w.Bild().save(QString::fromStdString((Bildordner() / "chart3d_2d.png").string())));
}

// A flat surface in one zone colour seen from the top, with or without a hole at node (10, 10).
QImage FlacheMitLoch(bool loch, Modell** modell = nullptr) {
    static Chart3D* w = nullptr;
    delete w;
    w = new Chart3D;
    w->resize(600, 500);
    auto& m = w->Modell();
    m.SetzeStapel(true);
    m.Blick() = {90, 0, 0};
    m.Erhebung() = {false, false, false, kRot, kRot};
    m.Konturen() = {false, true, 1};
    auto g = test::Flaeche(21, 21, 0, 20, 0, 20, [](double, double) { return 5.0; });
    if (loch) g.Wert(10, 10) = static_cast<float>(kLochwert);
    m.LadeGitter(g);
    m.Achse("Z").MinAutomatisch = m.Achse("Z").MaxAutomatisch = false;
    m.Achse("Z").Max = 10;
    m.SetzeStapel(false);
    if (modell) *modell = &m;
    return w->Bild();
}

TEST(Chart3DFenster, AHoleNodeLeavesAGapInTheSurface) {
    Modell* m = nullptr;
    const QImage ganz = FlacheMitLoch(false);
    const QImage mitLoch = FlacheMitLoch(true, &m);
    const auto& pr = m->Aufteilung().Projektion;
    // At the hole and inside the four cells around it: the floor shows, not the surface.
    for (auto [x, y] : {std::pair{10.0, 10.0}, {9.5, 9.5}, {10.5, 10.3}, {9.3, 10.6}}) {
        const Punkt p = pr.ZuPixel(x, y, 5);
        EXPECT_TRUE(FarbeIst(ganz, p, Zonenfarbe(0, 1))) << x << "," << y;
        EXPECT_TRUE(FarbeIst(mitLoch, p, 0xFFFFFF)) << x << "," << y;
    }
    // Beside the gap the surface is whole.
    for (auto [x, y] : {std::pair{8.5, 10.0}, {11.5, 10.5}, {10.0, 11.5}, {10.5, 8.5}}) {
        const Punkt p = pr.ZuPixel(x, y, 5);
        EXPECT_TRUE(FarbeIst(mitLoch, p, Zonenfarbe(0, 1))) << x << "," << y;
    }
}

// A hole at an inner node takes away the four cells around it and nothing
// else: outside their neighbourhood the picture is the one of the whole
// surface, in the window's look (shaded cells, mesh) and with coloured zones.
TEST(Chart3DFenster, AHoleAtAnInnerNodeChangesThePictureOnlyAroundIt) {
    constexpr int kI = 30, kJ = 25;  // a node of middle height, inside the grid
    for (bool zonen : {false, true}) {
        SCOPED_TRACE(zonen ? "coloured zones" : "shaded cells");
        Chart3D w;
        w.resize(900, 620);
        WieImFenster(w);
        auto& m = w.Modell();
        if (zonen) m.Konturen().Zonen = true;
        chart3d::Hoehengitter g = WasserIsothermen();
        ASSERT_GT(g.Wert(kI, kJ), 1000);
        ASSERT_LT(g.Wert(kI, kJ), 39000);
        const QImage ganz = w.Bild();
        g.Wert(kI, kJ) = static_cast<float>(kLochwert);
        m.LadeGitter(g);
        const QImage mitLoch = w.Bild();
        ASSERT_EQ(ganz.size(), mitLoch.size());
        // The pixel box of the nodes two steps around the hole, with room for the lines.
        const auto& pr = m.Aufteilung().Projektion;
        const chart3d::Hoehengitter ohne = WasserIsothermen();
        double links = 1e9, rechts = -1e9, oben = 1e9, unten = -1e9;
        for (int i = kI - 2; i <= kI + 2; ++i)
            for (int j = kJ - 2; j <= kJ + 2; ++j) {
                const Punkt p = pr.ZuPixel(ohne.X(i), ohne.Y(j), ohne.Wert(i, j));
                links = std::min(links, p.X - 4);
                rechts = std::max(rechts, p.X + 4);
                oben = std::min(oben, p.Y - 4);
                unten = std::max(unten, p.Y + 4);
            }
        int innen = 0, aussen = 0;
        for (int y = 0; y < ganz.height(); ++y)
            for (int x = 0; x < ganz.width(); ++x) {
                if (ganz.pixel(x, y) == mitLoch.pixel(x, y)) continue;
                (x >= links && x <= rechts && y >= oben && y <= unten ? innen : aussen)++;
            }
        EXPECT_GT(innen, 0) << "the hole shows";
        EXPECT_EQ(aussen, 0) << "pixels changed away from the hole";
    }
}

TEST(Chart3DFenster, ATallPeakHidesTheFloorBehindIt) {
    // A narrow peak of height 10 on a flat floor, coloured by five zones of 2.
    auto zeichne = [](double dritter, bool spitze, Punkt& sonde) {
        Chart3D w;
        w.resize(700, 600);
        auto& m = w.Modell();
        m.SetzeStapel(true);
        m.Blick().Dritter = dritter;
        m.Erhebung() = {false, false, false, kRot, kRot};
        m.Konturen() = {false, true, 5};
        m.LadeGitter(test::Flaeche(81, 81, -1, 1, -1, 1, [&](double x, double y) {
            return spitze ? 10 * std::exp(-(x * x + y * y) / (2 * 0.1 * 0.1)) : 0.0;
        }));
        m.Achse("Z").MinAutomatisch = m.Achse("Z").MaxAutomatisch = false;
        m.Achse("Z").Max = 10;
        m.SetzeStapel(false);
        // The peak's side facing the viewer, at z = 3 (zone 1).
        const double a = dritter * M_PI / 180, r = 0.1 * std::sqrt(2 * std::log(10.0 / 3));
        sonde = m.Aufteilung().Projektion.ZuPixel(-r * std::sin(a), -r * std::cos(a), 3);
        return w.Bild();
    };
    for (double dritter : {-35.0, 55.0, 145.0, 235.0}) {
        Punkt sonde, leer;
        const QImage mit = zeichne(dritter, true, sonde);
        const QImage ohne = zeichne(dritter, false, leer);
        ASSERT_EQ(sonde, leer);
        // Without the peak the floor (zone 0) lies there; the peak covers it.
        EXPECT_TRUE(FarbeIst(ohne, sonde, Zonenfarbe(0, 5))) << dritter;
        EXPECT_TRUE(FarbeIst(mit, sonde, Zonenfarbe(1, 5))) << dritter;
        if (dritter == -35.0) mit.save(QString::fromStdString((Bildordner() / "chart3d_spitze.png").string()));
    }
}

TEST(Chart3DFenster, DraggingWithTheRotateMapTurnsTheViewWithinTheHooksLimits) {
    Chart3D w;
    w.resize(600, 400);
    WieImFenster(w);
    Karte(w, kDrehen);
    auto& m = w.Modell();
    m.SetzeDrehhaken([](double& erster, double& zweiter) {
        if (!(erster >= 0)) erster = 0;
        if (erster > 120) erster = 120;
        zweiter = 0;
    });
    QSignalSpy runter(&w, &Chart3D::MausRunter), hoch(&w, &Chart3D::MausHoch);
    const QImage vorher = w.Bild();
    const Blick start = m.Blick();
    Ziehe(w, {300, 200}, {340, 220});
    EXPECT_DOUBLE_EQ(m.Blick().Dritter, start.Dritter + 20);
    EXPECT_DOUBLE_EQ(m.Blick().Erster, start.Erster + 10);
    EXPECT_NE(w.Bild(), vorher);
    ASSERT_EQ(runter.count(), 1);
    ASSERT_EQ(hoch.count(), 1);
    EXPECT_EQ(hoch[0][0].toInt(), 1);
    EXPECT_EQ(hoch[0][2].toPoint(), QPoint(340, 220));
    // Far down and far up: the first angle stops at 120 and at 0.
    Ziehe(w, {300, 0}, {300, 399});
    EXPECT_EQ(m.Blick().Erster, 120);
    Ziehe(w, {300, 399}, {300, 0}, 8);
    EXPECT_EQ(m.Blick().Erster, 0);
    EXPECT_EQ(m.Blick().Zweiter, 0);
    // Esc while dragging goes back to where the drag began.
    const Blick vorEsc = m.Blick();
    Maus(w, QEvent::MouseButtonPress, {100, 100}, Qt::LeftButton, Qt::LeftButton);
    Maus(w, QEvent::MouseMove, {150, 150}, Qt::NoButton, Qt::LeftButton);
    EXPECT_NE(m.Blick(), vorEsc);
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_EQ(m.Blick(), vorEsc);
    Maus(w, QEvent::MouseButtonRelease, {150, 150}, Qt::LeftButton, Qt::NoButton);
    // The right button runs no action but is reported.
    Maus(w, QEvent::MouseButtonPress, {10, 10}, Qt::RightButton, Qt::RightButton);
    EXPECT_EQ(runter.last()[0].toInt(), 2);
    EXPECT_EQ(m.Blick(), vorEsc);
}

TEST(Chart3DFenster, BoxZoomThenResetGivesTheStartView) {
    Chart3D w;
    w.resize(600, 400);
    WieImFenster(w);
    auto& m = w.Modell();
    const QImage startbild = w.Bild();
    const Blick start = m.Blick();
    // Turned first, then zoomed into a box.
    Karte(w, kDrehen);
    Ziehe(w, {300, 200}, {330, 190});
    Karte(w, kZoom);
    double skalierungBeimLoslassen = 0;
    QObject::connect(&w, &Chart3D::MausHoch, [&] { skalierungBeimLoslassen = m.Blick().Skalierung; });
    Maus(w, QEvent::MouseButtonPress, {200, 150}, Qt::LeftButton, Qt::LeftButton);
    Maus(w, QEvent::MouseMove, {260, 190}, Qt::NoButton, Qt::LeftButton);
    ASSERT_TRUE(m.Zoomrahmen());
    EXPECT_EQ(*m.Zoomrahmen(), (Rechteck{200, 150, 60, 40}));
    Maus(w, QEvent::MouseButtonRelease, {260, 190}, Qt::LeftButton, Qt::NoButton);
    EXPECT_FALSE(m.Zoomrahmen());
    EXPECT_DOUBLE_EQ(m.Blick().Skalierung, 10);
    EXPECT_DOUBLE_EQ(skalierungBeimLoslassen, 10);  // the release is reported after the zoom
    // The window's reset: the start angles, then the chart's reset action.
    m.SetzeStapel(true);
    m.Blick().Dritter = start.Dritter;
    m.Blick().Zweiter = start.Zweiter;
    m.Blick().Erster = start.Erster;
    w.RufeAktionAuf(AktionZuruecksetzen, 0, 0);
    m.SetzeStapel(false);
    EXPECT_EQ(m.Blick(), start);
    EXPECT_EQ(w.Bild(), startbild);
}

TEST(Chart3DFenster, InvokingActionsReplaysAFivePixelDrag) {
    for (int modus : {AktionDrehen, AktionVergroessern, AktionVerschieben}) {
        Chart3D maus, aufruf;
        for (Chart3D* w : {&maus, &aufruf}) {
            w->resize(600, 400);
            WieImFenster(*w);
            Karte(*w, {AktionBeginn, modus, AktionEnde, AktionAbbruch});
        }
        Ziehe(maus, {250, 200}, {250, 205}, 1);
        // As the window's scroll bar does: begin at the old value, the mode's action at the new one, end.
        aufruf.RufeAktionAuf(AktionBeginn, 250, 200);
        aufruf.RufeAktionAuf(modus, 250, 205);
        aufruf.RufeAktionAuf(AktionEnde, 250, 205);
        EXPECT_EQ(aufruf.Modell().Blick(), maus.Modell().Blick()) << modus;
        EXPECT_NE(aufruf.Modell().Blick(), Chart3D().Modell().Blick()) << modus;
        EXPECT_EQ(aufruf.Bild(), maus.Bild()) << modus;
    }
}

}  // namespace
}  // namespace qirv
