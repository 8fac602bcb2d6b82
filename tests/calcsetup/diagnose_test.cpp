/*
 * Checks how a temperature, a number of roots and two phase flags become a picture, stability
 * texts and coloured marks, and how the numbers beside them are written. Satz builds the input
 * record, and Diagnose judges it against a critical temperature of 369.83 without any window.
 */
#include "calcsetup/diagnose.h"

#include <gtest/gtest.h>

#include "platform/mainwindow.h"

namespace qirv {
namespace {

using platform::RGB;

// Sets the four fields the tests vary and leaves the others at their defaults.
CEOSDiagnoseSatz Satz(float T, int n, bool L, bool V) {
    CEOSDiagnoseSatz d;
    d.T = T;
    d.AnzahlLoesungen = n;
    d.LPhase = L;
    d.VPhase = V;
    return d;
}

TEST(Diagnose, FirstMatchingSituation) {
    struct Fall {
        float T;
        int n;
        bool L, V;
        int bild;
    };
    // The order of the rules decides: at 400 three roots with both phases still count as
    // supercritical, and one root with both flags set counts as liquid. 369.83f is about
    // 369.829987, slightly below the double 369.83, so a comparison in double would give vapour
    // there.
    const Fall faelle[] = {
        {400, 1, false, true, BildUeberkritisch},  {400, 3, true, true, BildUeberkritisch},
        {369.83f, 1, false, true, BildUeberkritisch},  // at Tc as a 32-bit value
        {300, 1, true, false, BildFluessig},       {300, 3, true, false, BildLStabilVMetastabil},
        {300, 3, true, true, BildGleichgewicht},   {300, 3, false, true, BildVStabilLMetastabil},
        {300, 1, false, true, BildDampf},          {300, 3, false, false, BildKeins},
        {300, 1, true, true, BildFluessig},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Diagnose(Satz(f.T, f.n, f.L, f.V), 369.83).bild, f.bild) << f.T << " " << f.n << f.L << f.V;
}

TEST(Diagnose, StabilityAndMarksOfTheThreeRootCases) {
    // Texts and bold flags are indexed by root from 1, the marks from 0, so marken[0] belongs to
    // root 1.
    const auto gg = Diagnose(Satz(300, 3, true, true), 369.83);
    EXPECT_EQ(gg.stabilitaet[1], "(stabil, L-Phase)");
    EXPECT_EQ(gg.stabilitaet[2], "(instabil)");
    EXPECT_EQ(gg.stabilitaet[3], "(stabil, V-Phase)");
    EXPECT_TRUE(gg.fett[1]);
    EXPECT_FALSE(gg.fett[2]);
    EXPECT_TRUE(gg.fett[3]);
    ASSERT_EQ(gg.marken.size(), 3u);
    EXPECT_EQ(gg.marken[0].y, 920);
    EXPECT_TRUE(gg.marken[0].gefuellt);
    EXPECT_EQ(gg.marken[0].farbe, RGB(128, 255, 255));
    EXPECT_EQ(gg.marken[1].y, 1160);
    EXPECT_FALSE(gg.marken[1].gefuellt);
    EXPECT_EQ(gg.marken[2].y, 1400);
    EXPECT_TRUE(gg.marken[2].gefuellt);
    EXPECT_EQ(gg.marken[2].farbe, RGB(255, 255, 64));

    // With vapour alone stable, the first root becomes metastable and loses its fill; the middle
    // one stays unfilled.
    const auto v = Diagnose(Satz(300, 3, false, true), 369.83);
    EXPECT_EQ(v.stabilitaet[1], "(metastabil)");
    EXPECT_FALSE(v.fett[1]);
    EXPECT_TRUE(v.fett[3]);
    EXPECT_FALSE(v.marken[0].gefuellt);
    EXPECT_FALSE(v.marken[1].gefuellt);
    EXPECT_TRUE(v.marken[2].gefuellt);

    const auto l = Diagnose(Satz(300, 3, true, false), 369.83);
    EXPECT_EQ(l.stabilitaet[3], "(metastabil)");
    EXPECT_FALSE(l.fett[3]);
}

TEST(Diagnose, OneRootHasOneMarkAndNoStabilityTexts) {
    struct Fall {
        CEOSDiagnoseSatz d;
        uint32_t farbe;
    };
    // The single liquid root has a different blue from the liquid mark of the three-root case,
    // while supercritical and vapour share one yellow.
    const Fall faelle[] = {{Satz(400, 1, false, true), RGB(255, 255, 64)},
                           {Satz(300, 1, true, false), RGB(128, 155, 255)},
                           {Satz(300, 1, false, true), RGB(255, 255, 64)}};
    for (const auto& f : faelle) {
        const auto e = Diagnose(f.d, 369.83);
        ASSERT_EQ(e.marken.size(), 1u);
        EXPECT_EQ(e.marken[0].y, 920);
        EXPECT_TRUE(e.marken[0].gefuellt);
        EXPECT_EQ(e.marken[0].farbe, f.farbe);
        for (const auto& s : e.stabilitaet) EXPECT_EQ(s, "");
    }
    EXPECT_TRUE(Diagnose(Satz(300, 3, false, false), 369.83).marken.empty());
}

TEST(Diagnose, NumbersAreTheShort32BitForm) {
    // Seven significant digits, no zero before the point, and a blank where a minus would stand.
    EXPECT_EQ(DiagnoseZahl(0.0931234567), " .09312346");
    EXPECT_EQ(DiagnoseZahl(1.5e-7), " 1.5E-07");
    EXPECT_EQ(DiagnoseZahl(-12.5), "-12.5");
}

}  // namespace
}  // namespace qirv
