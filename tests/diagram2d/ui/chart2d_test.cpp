/*
 * Draws known data with a Chart2D widget and compares single pixels of the result with the places
 * the model computes for the same data. The fixture fills the model, the test takes the picture
 * from the widget, the screen, a file or the clipboard, and ZuPixel names the pixel whose colour
 * FarbeBei then looks up. The zoom tests go the other way: they send mouse events to the widget
 * and read the axis limits back from the model. GoogleTest builds a new fixture for each test, so
 * a test may change the model freely. Pixel places hold only for the axis limits and size they
 * were computed with, so they are taken after such changes.
 */
#include "diagram2d/ui/chart2d.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QPrinter>
#include <QSvgRenderer>
#include <QTest>
#include <cmath>
#include <filesystem>
#include <tuple>

#include "../chartfuellung.h"
#include "platform/mainwindow.h"
#include "platform/ui/bildausgabe.h"
#include "platform/ui/forms.h"
#include "support/test_env.h"

namespace qirv {
namespace {

using namespace chart2d;
using platform::RGB;

// The curve colours lie further apart than FarbeBei's default tolerance of 60 in at least two
// channels, so one curve cannot pass for another.
constexpr uint32_t kGruen = RGB(0, 128, 0);
constexpr uint32_t kBlau = RGB(0, 0, 255);
constexpr uint32_t kRot = RGB(255, 0, 0);
// These three backgrounds differ from the plot area's RGB(251, 251, 251) by at most 59 in a
// channel, which the default tolerance of 60 would accept. They are therefore looked up with a
// tolerance of 0.
constexpr uint32_t kLegende = RGB(255, 255, 192);
constexpr uint32_t kKopf = RGB(192, 255, 255);
constexpr uint32_t kMarke = RGB(255, 224, 192);

using test::Fuelle;

// Gives 22064 at T = 647.1, about 2430 at 500 and about 1 at 280. On an axis from 0 to 25000 the
// low end of the curve therefore lies on the X axis line, where its colour cannot be checked.
double Dampfdruck(double T) { return 22064 * std::exp(7.5 * (1 - 647.1 / T)); }

// Whether a pixel within `spiel` pixels of p has about the colour c.
bool FarbeBei(const QImage& bild, chart2d::Punkt p, uint32_t c, int spiel = 1, int toleranz = 60) {
    const QColor soll = ui::VonBGR(c);
    const int x0 = static_cast<int>(std::floor(p.X)), y0 = static_cast<int>(std::floor(p.Y));
    // Searches a square of 2 * spiel + 1 pixels: 3 x 3 by default, the pixel itself for 0. The
    // first match ends the search. The tolerance holds for each channel separately, not for their
    // sum.
    for (int dy = -spiel; dy <= spiel; ++dy)
        for (int dx = -spiel; dx <= spiel; ++dx) {
            const QPoint q(x0 + dx, y0 + dy);
            // Places outside the picture are skipped, so a point wholly off the picture gives
            // false. An EXPECT_FALSE on such a point would prove nothing.
            if (!bild.rect().contains(q)) continue;
            const QColor ist = bild.pixelColor(q);
            if (std::abs(ist.red() - soll.red()) <= toleranz && std::abs(ist.green() - soll.green()) <= toleranz &&
                std::abs(ist.blue() - soll.blue()) <= toleranz)
                return true;
        }
    return false;
}

// A diagram as the diagram window sets one up: a vapour-pressure curve, an
// isobar with a gap, a measured point set, legend, header and a marking text.
class ChartBild : public ::testing::Test {
protected:
    // Group 1 holds the curves and group 2 the point set. Tests derived from this fixture add
    // series 3 and up to group 1 and rely on the colours, limits and points set here.
    ChartBild() {
        w.resize(800, 560);
        auto& m = w.Modell();
        // The model is held while it is being filled and released at the end, so the widget is not
        // asked to show a half-built diagram.
        m.SetzeHalt(true);
        m.Kopf().Text = "Dampfdruckkurve Wasser\rÜberprüfung";
        m.Kopf().Schrift = {"ARIAL", 11, true};
        m.Kopf().Hintergrund = kKopf;
        m.Kopf().Oben = 5;
        m.Diagrammflaeche() = {5, 52, 790, 500};
        m.Zeichenflaeche().Hintergrund = RGB(251, 251, 251);
        auto& x = m.Achse("X");
        x.Min = 250;
        x.Max = 650;
        x.Titel = "T / K";
        x.Gittermuster = LiniePunktiert;
        auto& y = m.Achse("Y");
        y.Min = 0;
        y.Max = 25000;
        y.Titel = "p / kPa";
        y.Gittermuster = LiniePunktiert;
        std::vector<std::pair<double, double>> kurve;
        // Steps of 7 from 280 give 53 points, the last at 644, still below the 647.1 where the
        // formula reaches its top value.
        for (double T = 280; T <= 647; T += 7) kurve.push_back({T, Dampfdruck(T)});
        Fuelle(m, 1, 1, kurve);
        m.Reihe(1, 1).Linie = {LinieVoll, kGruen, 2};
        m.Reihe(1, 1).Legendentext = "K.1  Dampfdruck";
        // kLoch as the value at 450 makes the gap: the line has to end at 400 and begin again at
        // 500.
        Fuelle(m, 1, 2, {{300, 15000}, {400, 17000}, {450, kLoch}, {500, 21000}, {600, 22000}});
        m.Reihe(1, 2).Linie = {LinieVoll, kBlau, 2};
        m.Reihe(1, 2).Legendentext = "K.2  Isobare";
        Fuelle(m, 2, 1, {{350, 8000}, {420, 9000}, {520, 6000}});
        m.Reihe(2, 1).Linie.Muster = LinieKeine;
        m.Reihe(2, 1).Symbol = {QuadratVoll, kRot, 8};
        m.Reihe(2, 1).Legendentext = "P.1   Messwerte";
        m.Legende().Links = 110;
        m.Legende().Oben = 80;
        m.Legende().Hintergrund = kLegende;
        m.Legende().Rahmen = RahmenNormal;
        // The number 26 identifies this text; a later test hides it through Beschriftung(26).
        auto& t = test::TextBei(m, 26, "T(cr)", 600, 4000);
        t.Hintergrund = kMarke;
        t.Abstand = 3;
        t.Anker = AnkerLinks;
        m.SetzeHalt(false);
    }
    Chart2D w;
};

TEST_F(ChartBild, CurvesPointsLegendAndTextsAreWhereTheDataSay) {
    const QImage bild = w.Bild();
    ASSERT_EQ(bild.size(), QSize(800, 560));
    const auto ziel = std::filesystem::path(QIRV_PROGRAM_DIR).parent_path() / "chart2d.png";
    ASSERT_TRUE(bild.save(QString::fromStdString(ziel.string())));

    const auto& m = w.Modell();
    const auto a = m.Aufteilung();
    // Legend and header are dereferenced below and the first text is read by index, so the test
    // must stop here if one is absent.
    ASSERT_TRUE(a.Legende && a.Kopf);
    ASSERT_EQ(a.Beschriftungen.size(), 1u);
    // True for points whose colour something else may cover. The margin of 2 pixels is wider than
    // the 1 pixel FarbeBei searches around a point, so no covered neighbour takes part in the
    // check.
    auto verdeckt = [&](chart2d::Punkt p) {
        auto in = [&](const Rechteck& r) { return p.X >= r.Links - 2 && p.X <= r.Rechts() + 2 && p.Y >= r.Oben - 2 && p.Y <= r.Unten() + 2; };
        // The axis lines and the frame lie over the plot area's edges.
        const auto& z = a.Zeichenflaeche;
        const bool amRand = p.X < z.Links + 2 || p.X > z.Rechts() - 2 || p.Y < z.Oben + 2 || p.Y > z.Unten() - 2;
        return in(*a.Legende) || in(a.Beschriftungen[0].Box) || amRand;
    };
    // Counts the points really looked at. Of 53 curve points and 3 measured ones more than 40 must
    // remain, otherwise the loop could pass by skipping nearly everything.
    int geprueft = 0;
    for (int g : {1, 2}) {
        const auto& r = m.Reihe(g, 1);
        const uint32_t farbe = g == 1 ? kGruen : kRot;
        for (int i = 1; i <= r.Punktzahl(); ++i) {
            const auto p = m.ZuPixel(r.X(i), r.Y(i));
            if (verdeckt(p)) continue;
            EXPECT_TRUE(FarbeBei(bild, p, farbe)) << "group " << g << " point " << i << " at " << p.X << "," << p.Y;
            ++geprueft;
        }
    }
    EXPECT_GT(geprueft, 40);
    // The isobar: drawn up to its gap and from behind it, not across it.
    EXPECT_TRUE(FarbeBei(bild, m.ZuPixel(350, 16000), kBlau));
    EXPECT_TRUE(FarbeBei(bild, m.ZuPixel(550, 21500), kBlau));
    // A line drawn straight across the gap from (400, 17000) to (500, 21000) would pass exactly
    // through (450, 19000). The wider search of 3 pixels also catches a line slightly off that
    // place.
    EXPECT_FALSE(FarbeBei(bild, m.ZuPixel(450, 19000), kBlau, 3));
    // Point-set symbols are filled squares: the colour is also beside the point.
    const auto p = m.ZuPixel(420, 9000);
    // With size 8 the square reaches 4 pixels from its centre, so 3 across and 3 up is still
    // inside. A circle of radius 4 would miss it, as that corner is about 4.2 pixels away.
    EXPECT_TRUE(FarbeBei(bild, {p.X + 3, p.Y - 3}, kRot, 0));
    // Legend box with its own background, the samples in the series' colours.
    EXPECT_TRUE(FarbeBei(bild, {a.Legende->Links + 3, a.Legende->Oben + 3}, kLegende, 0, 0));
    EXPECT_TRUE(FarbeBei(bild, {a.Legende->Links, a.Legende->Oben + 10}, 0, 0, 40));  // its frame
    // Three series with a legend text give three rows, group 1 before group 2; row 2 is therefore
    // the point set with its red symbol.
    ASSERT_EQ(a.Legendenzeilen.size(), 3u);
    const auto& muster = a.Legendenzeilen[0].Muster;
    EXPECT_TRUE(FarbeBei(bild, {muster.Links + muster.Breite / 2, muster.Oben + muster.Hoehe / 2}, kGruen));
    const auto& m3 = a.Legendenzeilen[2].Muster;
    EXPECT_TRUE(FarbeBei(bild, {m3.Links + m3.Breite / 2, m3.Oben + m3.Hoehe / 2}, kRot, 0));
    // Header and marking text on their backgrounds, at their places.
    EXPECT_TRUE(FarbeBei(bild, {a.Kopf->Links + 1, a.Kopf->Oben + 1}, kKopf, 0, 0));
    const auto& t = a.Beschriftungen[0].Box;
    // AnkerLinks puts the box to the left of its point, so its right edge stands the distance of 3
    // pixels before x = 600.
    EXPECT_NEAR(t.Rechts(), m.ZuPixel(600, 4000).X - 3, 1e-9);
    EXPECT_TRUE(FarbeBei(bild, {t.Links + 1, t.Oben + 1}, kMarke, 0, 0));
}

// The value -5 has no place on a log axis and must act like a gap: the pieces on both sides are
// drawn, nothing joins them.
TEST_F(ChartBild, LogAxisWithValuesBelowZeroDrawsTheRest) {
    auto& m = w.Modell();
    m.Achse("Y").Logarithmisch = true;
    m.Achse("Y").Min = 0;  // below what a log axis can show
    Fuelle(m, 1, 3, {{300, 100}, {350, 1000}, {400, -5}, {450, 1000}, {500, 100}});
    m.Reihe(1, 3).Linie = {LinieVoll, kBlau, 2};
    // The isobar has the same blue as the new series and would make the colour checks ambiguous.
    m.Reihe(1, 2).Anzeige = Verborgen;
    const QImage bild = w.Bild();
    // Halfway between two points on a log axis lies their geometric mean: between 100 and 1000
    // that is about 316, not 550. The line from (300, 100) to (350, 1000) passes there at x = 325.
    EXPECT_TRUE(FarbeBei(bild, m.ZuPixel(325, std::sqrt(100.0 * 1000)), kBlau));
    EXPECT_TRUE(FarbeBei(bild, m.ZuPixel(475, std::sqrt(100.0 * 1000)), kBlau));
    // If the bad point were merely left out, the line from (350, 1000) to (450, 1000) would run
    // through this place.
    EXPECT_FALSE(FarbeBei(bild, m.ZuPixel(400, 1000), kBlau, 3));
    const auto a = m.Aufteilung();
    for (const auto& z : a.Y.Zahlen) EXPECT_TRUE(std::isfinite(z.Pixel)) << z.Text;
}

// Follows one pixel of the isobar through three states: drawn, hidden in the model but held, and
// released.
TEST_F(ChartBild, TheRepaintHoldKeepsThePictureUntilReleased) {
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w, test::Frist(5000)));
    auto& m = w.Modell();
    const auto p = m.ZuPixel(500, 21000);
    auto amSchirm = [&] { return w.grab().toImage(); };
    ASSERT_TRUE(FarbeBei(amSchirm(), p, kBlau));
    m.SetzeHalt(true);
    m.Reihe(1, 2).Anzeige = Verborgen;
    // repaint() paints at once, so a widget that ignored the hold would already have lost the blue
    // here.
    w.repaint();
    EXPECT_TRUE(FarbeBei(amSchirm(), p, kBlau));
    m.SetzeHalt(false);
    // The release may only schedule the repaint; the event loop has to run before the new picture
    // is read.
    QCoreApplication::processEvents();
    EXPECT_FALSE(FarbeBei(amSchirm(), p, kBlau));
}

// Shows a chart with both axes from 0 to 10 and records the axis limits each time a mouse release
// is reported.
class Zoom : public ::testing::Test {
protected:
    Zoom() {
        w.resize(600, 400);
        for (const char* a : {"X", "Y"}) {
            w.Modell().Achse(a).Min = 0;
            w.Modell().Achse(a).Max = 10;
        }
        w.show();
        // ASSERT_TRUE returns from the function and cannot be used in a constructor, hence
        // EXPECT_TRUE.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&w, test::Frist(5000)));
        QObject::connect(&w, &Chart2D::MausHoch, [this](int knopf, int, QPoint) {
            // The limits are copied while the signal is being delivered. This lets a test tell
            // whether the zoom was applied before or after the report, which the final state alone
            // would not show.
            const auto& s = w.Modell().Stand();
            beimLoslassen.push_back({knopf, s.X.Min, s.X.Max, s.Y.Min, s.Y.Max});
        });
    }
    // Rounds to a whole pixel, as mouse events carry no fractions. Converted back, the value may
    // be off by half a pixel, which is why the tests compare with ZuDaten or allow 0.05. The
    // result follows the current axis limits.
    QPoint Pixel(double x, double y) {
        const auto p = w.Modell().ZuPixel(x, y);
        return {static_cast<int>(std::lround(p.X)), static_cast<int>(std::lround(p.Y))};
    }
    // Presses, moves in two steps and releases at the end point. Escape comes while the button is
    // still down, so the release that follows belongs to a cancelled drag.
    void Ziehe(QPoint von, QPoint nach, bool esc = false) {
        QTest::mousePress(&w, Qt::LeftButton, {}, von);
        QTest::mouseMove(&w, (von + nach) / 2);
        QTest::mouseMove(&w, nach);
        if (esc) QTest::keyClick(&w, Qt::Key_Escape);
        QTest::mouseRelease(&w, Qt::LeftButton, {}, nach);
    }
    std::vector<double> Achsen() {
        const auto& s = w.Modell().Stand();
        return {s.X.Min, s.X.Max, s.Y.Min, s.Y.Max};
    }
    struct Loslassen {
        int knopf;
        double xmin, xmax, ymin, ymax;
    };
    Chart2D w;
    std::vector<Loslassen> beimLoslassen;
};

// The drag runs from lower right to upper left, so the limits have to be sorted: x from 6 to 2
// becomes 2 .. 6, y from 3 to 8 stays 3 .. 8.
TEST_F(Zoom, ADragSetsTheAxesBeforeTheReleaseIsReported) {
    w.SetzeZoomModus(true);
    const QPoint a = Pixel(6, 3), b = Pixel(2, 8);
    // The mapping is copied before the drag, because the zoom changes the one in the model. It
    // turns the rounded pixels back into the exact values the axes must take.
    const auto abb = w.Modell().Aufteilung().Abb;
    const auto d0 = abb.ZuDaten(a.x(), a.y()), d1 = abb.ZuDaten(b.x(), b.y());
    Ziehe(a, b);
    ASSERT_EQ(beimLoslassen.size(), 1u);
    const auto& l = beimLoslassen[0];
    EXPECT_EQ(l.knopf, 1);
    EXPECT_DOUBLE_EQ(l.xmin, d1.X);
    EXPECT_DOUBLE_EQ(l.xmax, d0.X);
    EXPECT_DOUBLE_EQ(l.ymin, d0.Y);
    EXPECT_DOUBLE_EQ(l.ymax, d1.Y);
    EXPECT_NEAR(l.xmin, 2, 0.05);
    EXPECT_NEAR(l.ymax, 8, 0.05);
    // A second zoom narrows further; the reset goes back to before the first.
    Ziehe(Pixel(3, 4), Pixel(5, 6));
    // The corners of this drag were computed with the axes already at about 2 .. 6 and 3 .. 8.
    EXPECT_NEAR(w.Modell().Stand().X.Min, 3, 0.05);
    w.ZoomZuruecksetzen();
    EXPECT_EQ(Achsen(), (std::vector<double>{0, 10, 0, 10}));
    w.ZoomZuruecksetzen();  // nothing left to undo
    EXPECT_EQ(Achsen(), (std::vector<double>{0, 10, 0, 10}));
}

// A dropped zoom still reports its release, so three drags give three entries, each with the
// untouched limit 10.
TEST_F(Zoom, EscapeOrATinyRectangleLeavesTheAxes) {
    w.SetzeZoomModus(true);
    Ziehe(Pixel(2, 2), Pixel(8, 8), true);
    const QPoint a = Pixel(5, 5);
    // One drag is 2 pixels wide and 40 high, the next 40 wide and 2 high: one short side is enough
    // to drop the zoom.
    Ziehe(a, a + QPoint(2, 40));
    Ziehe(a, a + QPoint(40, -2));
    ASSERT_EQ(beimLoslassen.size(), 3u);
    for (const auto& l : beimLoslassen) EXPECT_EQ(l.xmax, 10);
    EXPECT_EQ(Achsen(), (std::vector<double>{0, 10, 0, 10}));
    // Outside zoom mode a drag only reports the mouse.
    w.SetzeZoomModus(false);
    Ziehe(Pixel(2, 2), Pixel(8, 8));
    EXPECT_EQ(Achsen(), (std::vector<double>{0, 10, 0, 10}));
}

// Presses and moves go into one list, in order; releases arrive in the fixture's own list.
TEST_F(Zoom, MouseSignalsCarryButtonsShiftAndPixels) {
    std::vector<std::tuple<char, int, int, QPoint>> gesehen;
    QObject::connect(&w, &Chart2D::MausRunter, [&](int k, int s, QPoint p) { gesehen.emplace_back('R', k, s, p); });
    QObject::connect(&w, &Chart2D::MausBewegt, [&](int k, int s, QPoint p) { gesehen.emplace_back('B', k, s, p); });
    QTest::mouseMove(&w, QPoint(30, 40));
    QTest::mousePress(&w, Qt::RightButton, Qt::ShiftModifier, QPoint(31, 41));
    QTest::mouseRelease(&w, Qt::RightButton, Qt::ControlModifier, QPoint(31, 41));
    ASSERT_GE(gesehen.size(), 2u);
    // The press is the last entry: button 2 is the right one, and 1 says that Shift was held.
    EXPECT_EQ(gesehen.back(), std::make_tuple('R', 2, 1, QPoint(31, 41)));
    EXPECT_EQ(std::get<3>(gesehen.front()), QPoint(30, 40));
    ASSERT_EQ(beimLoslassen.size(), 1u);
    EXPECT_EQ(beimLoslassen[0].knopf, 2);
}

class Ausgabe : public ChartBild {
protected:
    test::TempDir dir;
};

TEST_F(Ausgabe, PictureFiles) {
    const std::string bmp = (dir / "bild.BMP").string(), png = (dir / "bild.png").string();
    // The SVG is written under the ending .WMF and read back as SVG below: for this kind the
    // argument decides the content, not the file name.
    const std::string svg = (dir / "bild.WMF").string(), pdf = (dir / "bild.pdf").string();
    ASSERT_TRUE(w.BildInDatei(bmp, platform::BildBitmap).Ok());
    ASSERT_TRUE(w.BildInDatei(png, platform::BildBitmap).Ok());
    ASSERT_TRUE(w.BildInDatei(svg, platform::BildErweitert).Ok());
    ASSERT_TRUE(w.BildInDatei(pdf, platform::BildMetafile).Ok());
    const QImage b(QString::fromStdString(bmp), "BMP");
    EXPECT_EQ(b.size(), w.size());
    EXPECT_EQ(QImage(QString::fromStdString(png), "PNG").size(), w.size());
    EXPECT_TRUE(FarbeBei(b, w.Modell().ZuPixel(350, 8000), kRot, 0, 0));
    QSvgRenderer leser(QString::fromStdString(svg));
    EXPECT_TRUE(leser.isValid());
    // The view box equals the widget's size in pixels, so drawing it back at that size is 1:1 and
    // ZuPixel fits the result.
    EXPECT_EQ(leser.viewBoxF(), QRectF(QPointF(0, 0), QSizeF(w.size())));
    // The vector picture shows the same chart: drawn back, the points are where they were.
    QImage zurueck(w.size(), QImage::Format_RGB32);
    // A new QImage has undefined pixels. The painter's block below ends the painting before the
    // image is saved and read.
    zurueck.fill(Qt::white);
    {
        QPainter p(&zurueck);
        leser.render(&p, QRectF(QPointF(0, 0), QSizeF(w.size())));
    }
    zurueck.save(QString::fromStdString((std::filesystem::path(QIRV_PROGRAM_DIR).parent_path() / "chart2d_svg.png").string()));
    for (auto [x, y] : {std::pair{350.0, 8000.0}, {420.0, 9000.0}, {520.0, 6000.0}})
        EXPECT_TRUE(FarbeBei(zurueck, w.Modell().ZuPixel(x, y), kRot, 1)) << x;
    EXPECT_TRUE(FarbeBei(zurueck, w.Modell().ZuPixel(550, 21500), kBlau));
    EXPECT_EQ(test::ReadFile(pdf).substr(0, 5), "%PDF-");
    // Failures say why and leave nothing behind.
    const auto falsch = w.BildInDatei((dir / "x.bmp").string(), 7);
    EXPECT_FALSE(falsch.Ok());
    EXPECT_FALSE(std::filesystem::exists(dir / "x.bmp"));
    EXPECT_FALSE(w.BildInDatei((dir / "fehlt" / "x.bmp").string(), 1).Ok());
}

// The chart is 800 x 560, the space asked for 15 x 10 cm, so only one side can be met. The scaling
// says which one, and the other follows from the proportions.
TEST_F(Ausgabe, PrintingKeepsTheChartsProportions) {
    for (int skalierung : {platform::DruckBreiteVorgegeben, platform::DruckHoeheVorgegeben}) {
        const std::string pdf = (dir / ("druck" + std::to_string(skalierung) + ".pdf")).string();
        QPrinter drucker(QPrinter::HighResolution);
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(QString::fromStdString(pdf));
        // 2.5 cm from the edges, 15 cm wide, 10 cm high, in printer pixels.
        const double proCm = drucker.resolution() / 2.54;
        QRectF gedruckt;
        const auto e = w.Drucken(drucker, platform::BildBitmap, skalierung, std::lround(2.5 * proCm),
                                 std::lround(2.5 * proCm), std::lround(15 * proCm), std::lround(10 * proCm), &gedruckt);
        ASSERT_TRUE(e.Ok()) << e.Fehler;
        // At 1200 dots per inch 15 cm are 7087 pixels, and the height becomes 7087 * 560 / 800 =
        // 4960.9. The derived side must stay a fraction: rounded to 4961 it would miss the
        // tolerance of 1e-9.
        EXPECT_NEAR(gedruckt.width() / gedruckt.height(), 800.0 / 560.0, 1e-9) << skalierung;
        EXPECT_NEAR(skalierung == 2 ? gedruckt.width() : gedruckt.height(), std::lround((skalierung == 2 ? 15 : 10) * proCm),
                    1e-9);
        EXPECT_EQ(test::ReadFile(pdf).substr(0, 5), "%PDF-");
    }
    QPrinter drucker;
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(QString::fromStdString((dir / "null.pdf").string()));
    // A given width of 0 leaves no size to print in; the call must fail without leaving a file.
    EXPECT_FALSE(w.Drucken(drucker, 1, 2, 100, 100, 0, 500).Ok());
    EXPECT_FALSE(std::filesystem::exists(dir / "null.pdf"));
}

// Curves that leave the range: a flat line out through the right frame, a
// thick one through the top, a dashed one through the left corner, symbols
// on and beyond the right edge. A vector picture drawn back shows them cut at
// the plot area's frame exactly as the bitmap does: nothing of them beyond it,
// and the lines up to it.
TEST_F(Ausgabe, VectorPicturesAreCutToThePlotAreaAsTheScreenIs) {
    constexpr uint32_t kOrange = RGB(255, 128, 0), kViolett = RGB(160, 0, 200);
    auto& m = w.Modell();
    m.SetzeHalt(true);
    // Legend and marking text are hidden so that neither covers a curve.
    m.Legende().Sichtbar = false;
    m.Beschriftung(26).Sichtbar = false;
    Fuelle(m, 1, 3, {{300, 12000}, {560, 12000}, {640, 12000}, {700, 12000}, {900, 12000}});
    m.Reihe(1, 3).Linie = {LinieVoll, kOrange, 3};
    // From (470, 24000) the line climbs 140 per unit of x and crosses the upper limit 25000 at 470
    // + 1000 / 140 = 477.1, the place looked up below as 470 + 50 / 7.
    Fuelle(m, 1, 4, {{400, 20000}, {470, 24000}, {520, 31000}});
    m.Reihe(1, 4).Linie = {LinieVoll, kViolett, 7};
    // The first piece comes from outside both limits and enters the plot area at the top, at x =
    // 273.3, where it falls to 25000.
    Fuelle(m, 1, 5, {{200, 30000}, {420, 15000}, {500, 5000}});
    m.Reihe(1, 5).Linie = {LinieGestrichelt, kBlau, 2};
    Fuelle(m, 2, 2, {{647, 3000}, {652, 5000}, {660, 7000}, {649, 24800}});
    m.Reihe(2, 2).Linie.Muster = LinieKeine;
    m.Reihe(2, 2).Symbol = {KreisVoll, kRot, 14};
    m.SetzeHalt(false);

    const std::string svg = (dir / "rand.svg").string();
    ASSERT_TRUE(w.BildInDatei(svg, platform::BildErweitert).Ok());
    QSvgRenderer leser(QString::fromStdString(svg));
    ASSERT_TRUE(leser.isValid());
    QImage vektor(w.size(), QImage::Format_RGB32);
    vektor.fill(Qt::white);
    {
        QPainter p(&vektor);
        p.setRenderHint(QPainter::Antialiasing);
        leser.render(&p, QRectF(QPointF(0, 0), QSizeF(w.size())));
    }
    const QImage bitmap = w.Bild();
    const std::filesystem::path ordner = std::filesystem::path(QIRV_PROGRAM_DIR).parent_path();
    vektor.save(QString::fromStdString((ordner / "chart2d_svg_rand.png").string()));
    bitmap.save(QString::fromStdString((ordner / "chart2d_bitmap_rand.png").string()));
    const Aufteilung a = m.Aufteilung();
    const Rechteck z = a.Zeichenflaeche;
    const QRectF innen(z.Links, z.Oben, z.Breite, z.Hoehe);
    ASSERT_TRUE(a.Kopf);
    const QRectF kopf(a.Kopf->Links, a.Kopf->Oben, a.Kopf->Breite, a.Kopf->Hoehe);
    // A pixel of a curve's colour, also faint at the edge of an antialiased line.
    const auto kurvig = [&](QColor c) {
        // Compares only channels in which the curve colour is not 255, since white has the same
        // value there. Each of the five colours keeps at least two such channels, and two have to
        // agree.
        for (uint32_t f : {kOrange, kViolett, kBlau, kRot, kGruen}) {
            const QColor s = ui::VonBGR(f);
            // The margin of 24 drops very faint traces: for a wanted value of 0 the channel must
            // be 115 or less.
            const auto naeher = [&](int ist, int soll, int weiss) { return std::abs(ist - soll) + 24 < std::abs(ist - weiss); };
            int n = 0;
            n += s.red() != 255 && naeher(c.red(), s.red(), 255);
            n += s.green() != 255 && naeher(c.green(), s.green(), 255);
            n += s.blue() != 255 && naeher(c.blue(), s.blue(), 255);
            // Greys from the frame, ticks and numbers are dark in all channels and would agree
            // too. (100, 100, 100) has a channel difference of 0 and is dropped; the pale red
            // (255, 100, 100) has 155 and counts.
            if (n >= 2 && c != QColor(Qt::black) && std::abs(c.red() - c.green()) + std::abs(c.green() - c.blue()) > 30)
                return true;
        }
        return false;
    };
    for (const auto& [bild, name] : {std::pair<const QImage*, const char*>{&vektor, "SVG"}, std::pair<const QImage*, const char*>{&bitmap, "bitmap"}}) {
        int draussen = 0;
        QPoint erstes;
        // Beyond the frame line, around the plot area.
        for (int y = static_cast<int>(innen.top()) - 40; y <= static_cast<int>(innen.bottom()) + 40; ++y)
            for (int x = static_cast<int>(innen.left()) - 40; x <= static_cast<int>(innen.right()) + 40; ++x) {
                const QPointF mitte(x + 0.5, y + 0.5);
                // Pixel centres up to 1.5 outside the plot area belong to the frame line and are
                // not counted, nor is the header's box.
                if (innen.adjusted(-1.5, -1.5, 1.5, 1.5).contains(mitte) || kopf.contains(mitte)) continue;
                // The bounds test comes first, because pixelColor may only be asked for places
                // inside the picture.
                if (!bild->rect().contains(x, y) || !kurvig(bild->pixelColor(x, y))) continue;
                // Only the first hit is kept for the message, while the count goes on.
                if (draussen++ == 0) erstes = QPoint(x, y);
            }
        EXPECT_EQ(draussen, 0) << name << ": first at " << erstes.x() << ", " << erstes.y();
        // Inside, the lines reach the frame.
        const Punkt rechts = m.ZuPixel(650, 12000), oben = m.ZuPixel(470 + 50.0 / 7, 25000);
        EXPECT_TRUE(FarbeBei(*bild, {z.Rechts() - 2, rechts.Y}, kOrange, 0)) << name;
        EXPECT_TRUE(FarbeBei(*bild, {oben.X, z.Oben + 3}, kViolett, 1)) << name;
        // The centre at 652 lies beyond the limit 650, but its circle has a radius of 7 pixels and
        // reaches back inside. A symbol must therefore be cut at the frame, not dropped because
        // its centre is outside.
        EXPECT_TRUE(FarbeBei(*bild, {z.Rechts() - 2, m.ZuPixel(652, 5000).Y}, kRot, 0)) << name;
    }
}

TEST_F(Ausgabe, TheClipboardHoldsThePicture) {
    QClipboard* ablage = QGuiApplication::clipboard();
    // Emptied first, so that a picture left from before cannot satisfy the checks.
    ablage->clear();
    ASSERT_TRUE(w.BildInZwischenablage(platform::BildBitmap).Ok());
    const QImage b = ablage->image();
    EXPECT_EQ(b.size(), w.size());
    EXPECT_TRUE(FarbeBei(b, w.Modell().ZuPixel(350, 8000), kRot, 0, 0));
    ASSERT_TRUE(w.BildInZwischenablage(platform::BildErweitert).Ok());
    // The clipboard owns this data and may discard it when its contents change, so it is read
    // before the next call. The extended kind has to offer a plain image beside the SVG.
    const QMimeData* daten = ablage->mimeData();
    ASSERT_TRUE(daten);
    EXPECT_TRUE(daten->hasImage());
    EXPECT_TRUE(QSvgRenderer(daten->data("image/svg+xml")).isValid());
    EXPECT_FALSE(w.BildInZwischenablage(0).Ok());
}

}  // namespace
}  // namespace qirv
