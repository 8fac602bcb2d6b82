#include "platform/fensterlage.h"

#include <gtest/gtest.h>

namespace qirv::platform {
namespace {

// A desktop of 1280 x 800 with a panel of 32 px at the top.
constexpr Flaeche Frei{0, 32, 1280, 768};

TEST(Fensterlage, AFreeWindowOpensWhollyOnTheFreePartOfTheDesktop) {
    struct Fall {
        const char* was;
        Flaeche fenster;
        int mindestBreite, mindestHoehe;
        Flaeche erwartet;
    } faelle[] = {
        {"inside stays", {100, 100, 400, 300}, 0, 0, {100, 100, 400, 300}},
        {"beyond the right edge moves left", {1000, 100, 400, 300}, 0, 0, {880, 100, 400, 300}},
        {"below the bottom moves up", {100, 700, 400, 300}, 0, 0, {100, 500, 400, 300}},
        {"under the panel moves down", {100, 0, 400, 300}, 0, 0, {100, 32, 400, 300}},
        {"left of the screen moves right", {-50, 100, 400, 300}, 0, 0, {0, 100, 400, 300}},
        {"the 3D window of a wide start place", {649, 245, 1040, 770}, 0, 0, {240, 32, 1040, 768}},
        {"larger than the desktop shrinks to it", {200, 100, 1600, 1000}, 0, 0, {0, 32, 1280, 768}},
        {"no smaller than its minimum; its title bar in view", {200, 100, 1600, 1000}, 1400, 900, {0, 32, 1400, 900}},
    };
    for (const Fall& f : faelle) {
        const Flaeche neu = AufDemBildschirm(f.fenster, Frei, f.mindestBreite, f.mindestHoehe);
        EXPECT_EQ(neu, f.erwartet) << f.was;
        if (f.mindestBreite <= Frei.Breite && f.mindestHoehe <= Frei.Hoehe) {
            EXPECT_TRUE(Frei.Enthaelt(neu)) << f.was;
        }
    }
    // Without a desktop (no screen) the window stays as it is.
    EXPECT_EQ(AufDemBildschirm({5000, 5000, 10, 10}, {}), (Flaeche{5000, 5000, 10, 10}));
}

TEST(Fensterlage, AChildWindowMovesLeftAndUpIntoItsWorkArea) {
    struct Fall {
        const char* was;
        Flaeche fenster;
        Flaeche erwartet;
    } faelle[] = {
        {"inside stays", {10, 10, 300, 200}, {10, 10, 300, 200}},
        {"the 2D window of a wide start place", {467, 32, 1000, 627}, {272, 23, 1000, 627}},
        {"wider than the area: its left edge at the area's", {300, 0, 1400, 200}, {0, 0, 1400, 200}},
        {"left of the area it stays", {-200, 10, 300, 200}, {-200, 10, 300, 200}},
        {"left of the area and too wide it stays", {-200, 10, 1400, 200}, {-200, 10, 1400, 200}},
    };
    for (const Fall& f : faelle) EXPECT_EQ(InDerArbeitsflaeche(f.fenster, 1272, 650), f.erwartet) << f.was;
}

}  // namespace
}  // namespace qirv::platform
