// The rules of the 3D window that need no window: texts, what its load and
// InitGraph3D set on the chart, layout and counters.
#include "diagram3d/fenster3d.h"

#include <gtest/gtest.h>

#include <string>

namespace qirv {
namespace {

TEST(Fenster3DRegeln, CaptionHeaderAndItsSize) {
    EXPECT_EQ(Graph3DFenstertitel("  Wasser   "), " 3D-Diagramm, Wasser");
    // An empty substance name keeps the comma and the blank after it.
    EXPECT_EQ(Graph3DFenstertitel(""), " 3D-Diagramm, ");
    EXPECT_EQ(Graph3DKopftext("Enthalpie H(p, T)", "Wasser"), "Enthalpie H(p, T) für Wasser");
    struct Fall {
        int pixel, groesse;
    } faelle[] = {{640, 10}, {799, 10}, {800, 11}, {1920, 11}};
    // The pairs 799/800 pin the step: the header font grows from 10 to 11 at exactly 800 pixels
    // and stays there.
    for (const Fall& f : faelle) EXPECT_EQ(Graph3DKopfgroesse(f.pixel), f.groesse) << f.pixel;
}

TEST(Fenster3DRegeln, CoordinateCaptionsPerSurfaceType) {
    using E = std::array<std::string, 6>;
    const E kalorisch{"T(min)", "T(max)", "p(min)", "p(max)", "z(min)", "z(max)"};
    // The pairs stand in the order y, x, z. Type 1 is p(v, T) with v on x and T on y, hence T, v,
    // p; type 3 is T(v, p), hence p, v, T.
    EXPECT_EQ(Koordinatenetiketten(1), (E{"T(min)", "T(max)", "v(min)", "v(max)", "p(min)", "p(max)"}));
    EXPECT_EQ(Koordinatenetiketten(2), (E{"T(min)", "T(max)", "p(min)", "p(max)", "v(min)", "v(max)"}));
    EXPECT_EQ(Koordinatenetiketten(3), (E{"p(min)", "p(max)", "v(min)", "v(max)", "T(min)", "T(max)"}));
    for (int typ = 4; typ <= 10; ++typ) EXPECT_EQ(Koordinatenetiketten(typ), kalorisch) << typ;
}

// The markers of the caloric surfaces leave z automatic; a range entered later
// and every range of types 1 to 3 fix the limits.
TEST(Fenster3DRegeln, InitGraph3DSetsLimitsGridAndTitles) {
    // Each end of z is decided by itself: type 9 with the lower marker and 5000 keeps the minimum
    // automatic and fixes the maximum. For type 1 the same markers count as ordinary limits.
    struct Fall {
        int typ;
        float zmin, zmax;
        bool minAuto, maxAuto;
    } faelle[] = {
        {6, KeinZSchnittMin, KeinZSchnittMax, true, true},
        {6, -100, 100, false, false},
        {9, KeinZSchnittMin, 5000, true, false},
        {4, 10, KeinZSchnittMax, false, true},
        {1, KeinZSchnittMin, KeinZSchnittMax, false, false},
        {3, 250, 1300, false, false},
    };
    for (const Fall& f : faelle) {
        const std::string fall = std::to_string(f.typ) + " " + std::to_string(f.zmin);
        chart3d::Modell m;
        Bereich3DDaten b;
        // Four different x and y limits, so a mix-up of axes or ends shows in the checks below.
        b.xmin = 1, b.xmax = 2, b.ymin = 3, b.ymax = 4, b.zmin = f.zmin, b.zmax = f.zmax;
        b.Titel3DX = "x", b.Titel3DY = "y", b.Titel3DZ = "z";
        InitGraph3D(m, b, f.typ);
        const chart3d::Achse& z = m.Achse("Z");
        EXPECT_EQ(z.MinAutomatisch, f.minAuto) << fall;
        EXPECT_EQ(z.MaxAutomatisch, f.maxAuto) << fall;
        // An automatic end has no agreed value, so the number is compared only where the limit is
        // fixed.
        if (!f.minAuto) {
            EXPECT_EQ(z.Min, f.zmin) << fall;
        }
        if (!f.maxAuto) {
            EXPECT_EQ(z.Max, f.zmax) << fall;
        }
        EXPECT_FALSE(m.Achse("X").MinAutomatisch || m.Achse("Y").MaxAutomatisch) << fall;
        EXPECT_EQ(m.Achse("X").Min, 1);
        EXPECT_EQ(m.Achse("Y").Max, 4);
        EXPECT_EQ(m.Achse("Y").Titel, "y");
        for (const char* a : {"X", "Y", "Z"}) EXPECT_EQ(m.Achse(a).Gitterfarbe, 0x808080u);
        EXPECT_EQ(m.Achse("Z").Gitter, (chart3d::Gitterebenen{false, true, true}));
    }
}

TEST(Fenster3DRegeln, TheLoadLeavesRoomForHeaderAndScrollBarAndPutsTheFooterAboveTheBottom) {
    chart3d::Modell m;
    m.SetzeGroesse(500, 400);
    RichteChart3DEin(m, "Druck p(v, T) für Wasser", 10, 16);
    // The scroll bar takes 16 on the left and the header 25 at the top, which leaves 500 - 16 =
    // 484 by 400 - 25 = 375.
    EXPECT_EQ(m.Lage(), (chart3d::Flaechenlage{16, 25, 484, 375}));
    EXPECT_EQ(m.Fuss().Oben, 375 - 30);
    EXPECT_EQ(m.Fuss().Links, 20);
    EXPECT_EQ(m.Kopf().Oben, 25);
    // The header has a fixed top but no left position, unlike the footer.
    EXPECT_FALSE(m.Kopf().Links);
    EXPECT_EQ(m.Kopf().Schrift.size, 10);
    EXPECT_EQ(m.Beschriftungszahl(), 2);
    EXPECT_FALSE(m.Beschriftung(1).Sichtbar);
    // A second set-up adds no labels.
    RichteChart3DEin(m, "x", 11);
    EXPECT_EQ(m.Beschriftungszahl(), 2);
}

TEST(Fenster3DRegeln, ANarrowOrLowWindowGetsNoChart) {
    // The chart starts at 355 and takes the rest of the inner height: 6180 - 355 = 5825. An outer
    // width of 350 gives width 0, while 351 keeps the full inner 231. With an inner height of 150
    // the rest would be negative and is held at 0.
    struct Fall {
        int breite, hoehe, innenB, innenH;
        Rechteck3D chart;
    } faelle[] = {
        {7800, 6930, 7680, 6180, {0, 355, 7680, 5825}},
        {350, 6930, 230, 6180, {0, 355, 0, 5825}},
        {351, 6930, 231, 6180, {0, 355, 231, 5825}},
        {7800, 680, 7680, 0, {0, 355, 7680, 0}},
        {7800, 900, 7680, 150, {0, 355, 7680, 0}},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(ChartAnordnung(f.breite, f.hoehe, f.innenB, f.innenH).Chart, f.chart) << f.breite << " " << f.hoehe;
    const Rechteck3D c{0, 355, 7000, 5000};
    // Right and bottom edges are aligned: 0 + 7000 - 2000 = 5000 and 355 + 5000 - 1000 = 4355.
    EXPECT_EQ(UntenRechts(c, 2000, 1000), (Rechteck3D{5000, 4355, 2000, 1000}));
    EXPECT_EQ(ObenRechts(c, 2000, 1000), (Rechteck3D{5000, 355, 2000, 1000}));
    // A box larger than the chart would start at -1000 and -645; it is held to the chart's upper
    // left corner and keeps its size.
    EXPECT_EQ(UntenRechts(c, 8000, 6000), (Rechteck3D{0, 355, 8000, 6000}));
    const Bildlaufleisten3D l = BildlaufleistenAn(c, 240, 240);
    // The horizontal bar begins where the vertical one ends, at 240, so they don't overlap at the
    // top left. The vertical bar is 5000 - 120 = 4880 high, shorter by half of 240.
    EXPECT_EQ(l.H, (Rechteck3D{240, 355, 6760, 240}));
    EXPECT_EQ(l.V, (Rechteck3D{0, 355, 240, 4880}));
    // Only the left and top of the old area count; its size of 1 by 1 is replaced by what remains
    // of 500 by 400.
    EXPECT_EQ(ChartflaecheFuer({10, 25, 1, 1}, 500, 400), (chart3d::Flaechenlage{10, 25, 490, 375}));
}

TEST(Fenster3DRegeln, ViewScrollBarsSpanTheChartAreaAndStartHalfWay) {
    // The range runs from anfang to anfang + laenge - 1, and the start value is (laenge - 1) / 2
    // without anfang added, rounded half to even and then held to the range. Length 502 tells this
    // rounding from the usual one, which would turn 250.5 into 251.
    struct Fall {
        int anfang, laenge;
        Bildlaufwerte w;
    } faelle[] = {
        {0, 500, {0, 499, 250}},   // 249.5 to the even 250
        {25, 400, {25, 424, 200}},  // 199.5 to 200
        {0, 502, {0, 501, 250}},   // 250.5 to 250
        {0, 504, {0, 503, 252}},   // 251.5 to 252
        {300, 100, {300, 399, 300}},  // 49.5 lies below the range: held to it
    };
    for (const Fall& f : faelle) EXPECT_EQ(BildlaufUeber(f.anfang, f.laenge), f.w) << f.laenge;
}

}  // namespace
}  // namespace qirv
