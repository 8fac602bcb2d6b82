// The rules of the pages "Rahmen", "Gitter" and "Diagr.-fläche" and of a
// dropped panel.
#include "diagram3d/gestaltung3d.h"

#include <gtest/gtest.h>

namespace qirv {
namespace {

using chart3d::Flaechenlage;
using chart3d::Modell;

// Repaints the chart asks for.
struct Zaehlansicht : chart3d::Ansicht {
    int Neu = 0;
    platform::Schaetzmass mass;
    int Breite() const override { return 1000; }
    int Hoehe() const override { return 800; }
    const platform::Textmass& Mass() const override { return mass; }
    void Neuzeichnen() override { ++Neu; }
};

TEST(Gestaltung3D, FramesAndGridPatterns) {
    EXPECT_EQ(FlaechenRahmenArt(true), 6);
    EXPECT_EQ(FlaechenRahmenArt(false), 0);
    EXPECT_EQ(GittermusterFuer(0), 4) << "punktiert";
    EXPECT_EQ(GittermusterFuer(1), 2) << "volle Linie";
}

TEST(Gestaltung3D, GridColourAndPatternReachAllThreeAxesInOneRepaint) {
    Modell m;
    Zaehlansicht a;
    m.SetzeAnsicht(&a);
    SetzeGitterfarbe(m, 0x00FF00);
    EXPECT_EQ(a.Neu, 1);
    SetzeGittermuster(m, chart3d::GitterPunktiert);
    EXPECT_EQ(a.Neu, 2);
    m.SetzeAnsicht(nullptr);
    for (const char* achse : {"X", "Y", "Z"}) {
        EXPECT_EQ(m.Achse(achse).Gitterfarbe, 0x00FF00u) << achse;
        EXPECT_EQ(m.Achse(achse).Gittermuster, 4) << achse;
    }
}

TEST(Gestaltung3D, TheBarsOfTheChartArea) {
    EXPECT_EQ(LeisteFuer(Flaechenkante::Oben), (Kantenleiste{0, 200, 5}));
    EXPECT_EQ(LeisteFuer(Flaechenkante::Links), (Kantenleiste{0, 200, 5}));
    EXPECT_EQ(LeisteFuer(Flaechenkante::Hoehe), (Kantenleiste{300, 1000, 10}));
    EXPECT_EQ(LeisteFuer(Flaechenkante::Breite), (Kantenleiste{500, 1200, 10}));
}

// A step of the top bar moves the top edge and keeps the bottom one; the
// left bar likewise with the right edge; height and width are set as they are.
TEST(Gestaltung3D, EdgesMoveAndTheOppositeEdgeStays) {
    struct Fall {
        Flaechenkante kante;
        int wert;
        Flaechenlage danach;
        int neuzeichnen;
    } faelle[] = {
        {Flaechenkante::Oben, 30, {16, 30, 900, 695}, 1},    // down arrow: 5 down, 5 less high
        {Flaechenkante::Oben, 20, {16, 20, 900, 705}, 1},
        {Flaechenkante::Links, 21, {21, 25, 895, 700}, 1},   // right arrow
        {Flaechenkante::Hoehe, 690, {16, 25, 900, 690}, 1},
        {Flaechenkante::Breite, 910, {16, 25, 910, 700}, 1},
        // The chart holds an edge at 0: the opposite edge follows the value read back.
        {Flaechenkante::Oben, -7, {16, 0, 900, 725}, 1},
        {Flaechenkante::Links, -40, {0, 25, 916, 700}, 1},
        // A height the chart holds at its least.
        {Flaechenkante::Hoehe, 3, {16, 25, 900, chart3d::kMinGroesse}, 1},
    };
    for (const Fall& f : faelle) {
        Modell m;
        Zaehlansicht a;
        m.SetzeAnsicht(&a);
        m.SetzeLage({16, 25, 900, 700});
        a.Neu = 0;
        SetzeFlaechenkante(m, f.kante, f.wert);
        EXPECT_EQ(m.Lage(), f.danach) << static_cast<int>(f.kante) << " " << f.wert;
        EXPECT_EQ(a.Neu, f.neuzeichnen) << static_cast<int>(f.kante) << " " << f.wert;
        m.SetzeAnsicht(nullptr);
    }
}

// Grabbed 100 twips right of and 50 below its corner, dropped on the chart
// at (3000, 2000): the panel's corner goes to (2900, 2200).
TEST(Gestaltung3D, ADroppedPanelLandsByItsGrabPoint) {
    const Panelort3D bisher{7000, 4000};
    EXPECT_EQ(PanelNachAbwurf(bisher, true, 3000, 2000, 100, 50), (Panelort3D{2900, 2200}));
    EXPECT_EQ(PanelNachAbwurf(bisher, true, 0, 0, 1500, 900), (Panelort3D{-1500, -650}));
    EXPECT_EQ(PanelNachAbwurf(bisher, false, 3000, 2000, 100, 50), bisher);
}

}  // namespace
}  // namespace qirv
