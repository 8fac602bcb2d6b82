/*
 * Checks the geometry and the fonts used when a chart picture is put on paper or another device.
 * Druckrechteck turns a scaling code, a requested rectangle, the picture size and the page into
 * the target rectangle, or into no value plus an error text. ChartSchrift turns a FontSpec into a
 * QFont for a given resolution, and the test measures it on images that pose as devices.
 */
#include "platform/ui/bildausgabe.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <cmath>

#include "platform/ui/schriften.h"

namespace qirv::platform {
namespace {

TEST(Druckrechteck, ScalingCodesKeepThePicturesProportions) {
    const QSizeF bild(800, 400);
    const QRectF seite(0, 0, 4800, 6600);
    struct Fall {
        int skalierung;
        QRect vorgabe;
        std::optional<QRectF> erwartet;
    };
    // The picture is 2:1, so a width of 3543 gives the height 1771.5, and a height of 2362 gives
    // the width 4724. For the whole page the smaller factor wins: 4800/800 = 6 against 6600/400 =
    // 16.5, hence 4800 x 2400. Code 4 takes the request unchanged and therefore needs both sides
    // positive.
    const Fall faelle[] = {
        {DruckBreiteVorgegeben, {590, 590, 3543, 2362}, QRectF(590, 590, 3543, 1771.5)},
        {DruckHoeheVorgegeben, {590, 590, 3543, 2362}, QRectF(590, 590, 4724, 2362)},
        {DruckGanzeSeite, {590, 590, 3543, 2362}, QRectF(0, 0, 4800, 2400)},
        {4, {10, 20, 300, 500}, QRectF(10, 20, 300, 500)},
        {DruckBreiteVorgegeben, {10, 20, 0, 500}, std::nullopt},  // the width counts
        {DruckHoeheVorgegeben, {10, 20, 300, -1}, std::nullopt},
        {DruckBreiteVorgegeben, {10, 20, 300, 0}, QRectF(10, 20, 300, 150)},  // the height does not
        {4, {10, 20, 300, 0}, std::nullopt},
    };
    for (const auto& f : faelle) {
        std::string fehler;
        const auto r = Druckrechteck(f.skalierung, f.vorgabe, bild, seite, &fehler);
        EXPECT_EQ(r, f.erwartet) << f.skalierung << " " << f.vorgabe.width() << "x" << f.vorgabe.height();
        EXPECT_EQ(fehler.empty(), r.has_value());
    }
    // A picture taller than the page fills its height.
    EXPECT_EQ(Druckrechteck(DruckGanzeSeite, {}, QSizeF(100, 400), seite), QRectF(0, 0, 1650, 6600));
}

TEST(ChartSchriften, ArialIsDrawnWithDejaVuSansAndScalesWithTheDevice) {
    // Case, a trailing blank and an empty name make no difference; other families pass through
    // unchanged.
    for (const char* name : {"ARIAL", "Arial", "arial ", ""}) EXPECT_EQ(SchriftFamilie(name), "DejaVu Sans") << name;
    EXPECT_EQ(SchriftFamilie("Courier New"), "Courier New");
    const FontSpec arial{"ARIAL", 12, true, true, true, false};
    const QFont f = ChartSchrift(arial);
    EXPECT_EQ(QFontInfo(f).family(), "DejaVu Sans");
    EXPECT_TRUE(f.bold() && f.italic() && f.underline() && !f.strikeOut());
    // 12 points are 16 units of a 96-units-per-inch space on every device:
    // the same text is equally wide on screen, picture and printer.
    auto geraet = [](int dpi) {
        QImage g(10, 10, QImage::Format_RGB32);
        // Qt stores an image's resolution in dots per metre, so dpi is divided by 0.0254 and
        // rounded: 96 dpi becomes 3780.
        g.setDotsPerMeterX(static_cast<int>(std::lround(dpi / 0.0254)));
        g.setDotsPerMeterY(static_cast<int>(std::lround(dpi / 0.0254)));
        return g;
    };
    const QImage g96 = geraet(96);
    EXPECT_NEAR(QFontMetricsF(ChartSchrift(arial, 96), &g96).height(), 16 * 1.164, 1.0);
    const double breite = QFontMetricsF(ChartSchrift(arial, 96), &g96).horizontalAdvance("Dampfdruckkurve 1");
    for (int dpi : {72, 300, 1200}) {
        const QImage g = geraet(dpi);
        // The font must be built for the resolution of the image it is measured on. The 2% leaves
        // room for rounding of glyph widths.
        EXPECT_NEAR(QFontMetricsF(ChartSchrift(arial, g.logicalDpiY()), &g).horizontalAdvance("Dampfdruckkurve 1"),
                    breite, 0.02 * breite)
            << dpi;
    }
}

}  // namespace
}  // namespace qirv::platform
