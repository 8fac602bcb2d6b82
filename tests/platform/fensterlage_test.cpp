#include "platform/fensterlage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <tuple>
#include <vector>

namespace qirv::platform {

void PrintTo(const Flaeche& f, std::ostream* os) {
    *os << "{" << f.Links << ", " << f.Oben << ", " << f.Breite << ", " << f.Hoehe << "}";
}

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
    // Without a desktop (no screen, or a free area without width or height)
    // the window stays as it is.
    for (const Flaeche& ohne : {Flaeche{}, Flaeche{0, 32, 1280, 0}, Flaeche{0, 32, 0, 768}})
        EXPECT_EQ(AufDemBildschirm({5000, 5000, 10, 10}, ohne), (Flaeche{5000, 5000, 10, 10})) << ohne.Breite;
}

TEST(Fensterlage, AChildWindowMovesLeftAndUpIntoItsWorkAreaShrunkToItWhenLarger) {
    struct Fall {
        const char* was;
        Flaeche fenster;
        Flaeche erwartet;
    } faelle[] = {
        {"inside stays", {10, 10, 300, 200}, {10, 10, 300, 200}},
        {"the 2D window of a wide start place", {467, 32, 1000, 627}, {272, 23, 1000, 627}},
        {"wider than the area: as wide as the area, in it", {300, 0, 1400, 200}, {0, 0, 1272, 200}},
        {"higher than the area: as high as the area, in it", {100, 40, 300, 900}, {100, 0, 300, 650}},
        {"larger than the area: the area's size", {50, 50, 1400, 900}, {0, 0, 1272, 650}},
        {"left of the area it stays", {-200, 10, 300, 200}, {-200, 10, 300, 200}},
        {"left of the area and too wide it stays there, as wide as the area", {-200, 10, 1400, 200},
         {-200, 10, 1272, 200}},
    };
    for (const Fall& f : faelle) EXPECT_EQ(InDerArbeitsflaeche(f.fenster, 1272, 650), f.erwartet) << f.was;
}

// How much of the rows of the window, of the other rows, of the window's parts
// and of the window a box covers.
using Deckung = std::tuple<long long, long long, long long, long long>;
long long Ueber(const Flaeche& a, const Flaeche& b) {
    const long long breite = std::min(a.Rechts(), b.Rechts()) - std::max(a.Links, b.Links);
    const long long hoehe = std::min(a.Unten(), b.Unten()) - std::max(a.Oben, b.Oben);
    return breite > 0 && hoehe > 0 ? breite * hoehe : 0;
}
Deckung DeckungVon(const Flaeche& box, const Flaeche& fenster, const Flaeche& zeilen, const std::vector<Flaeche>& andere,
                   const std::vector<Flaeche>& teile) {
    long long a = 0, t = 0;
    for (const Flaeche& z : andere) a += Ueber(box, z);
    for (const Flaeche& z : teile) t += Ueber(box, z);
    return {Ueber(box, zeilen), a, t, Ueber(box, fenster)};
}

// The curve-parameter box (370 x 150 with its frame) beside the 2D window or a
// data editor it must not cover, and off what the user reads in the 2D window.
// Wherever it goes, it covers no more than the least any place on the desktop
// covers, tried pixel by pixel.
TEST(Fensterlage, AToolWindowOpensBesideTheWindowItServesOrCoversTheLeastOfIt) {
    // The 2D window's status line, chart title, x numbers (a row) and y numbers (a column).
    std::vector<Flaeche> Diagramm{{280, 725, 1000, 20}, {680, 160, 200, 20}};
    for (int x = 360; x <= 1060; x += 140) Diagramm.push_back({x, 690, 30, 18});
    for (int y = 200; y <= 600; y += 100) Diagramm.push_back({300, y, 50, 18});
    struct Fall {
        const char* was;
        Flaeche box, fenster, zeilen;
        std::vector<Flaeche> andere;
        Flaeche erwartet;
        std::vector<Flaeche> teile = {};
    } faelle[] = {
        {"over the window it moves to its right", {500, 120, 370, 150}, {100, 100, 600, 400}, {100, 100, 600, 60}, {},
         {700, 100, 370, 150}},
        {"no room on the right: on its left", {650, 110, 370, 150}, {600, 100, 600, 400}, {600, 100, 600, 60}, {},
         {230, 100, 370, 150}},
        {"no room on either side: below", {300, 120, 370, 150}, {200, 100, 900, 400}, {200, 100, 900, 60}, {},
         {200, 500, 370, 150}},
        {"no room on the sides or below: above", {300, 420, 370, 150}, {200, 400, 900, 380}, {200, 400, 900, 60}, {},
         {200, 250, 370, 150}},
        {"where it covers nothing it stays", {900, 600, 370, 150}, {100, 100, 600, 400}, {100, 100, 600, 60}, {},
         {900, 600, 370, 150}},
        {"partly off the desktop it does not stay", {1100, 600, 370, 150}, {100, 100, 600, 400}, {100, 100, 600, 60},
         {}, {700, 100, 370, 150}},
        {"the 2D window over the desktop: off its tool row, over the least of it", {467, 39, 370, 150},
         {280, 90, 1000, 660}, {280, 90, 1000, 65}, {}, {0, 650, 370, 150}},
        {"beside the window, off a data editor's title and input row", {500, 120, 370, 150}, {100, 100, 600, 400},
         {100, 100, 600, 60}, {{650, 80, 500, 120}}, {100, 500, 370, 150}},
        {"the window's own rows before those of another", {467, 39, 370, 150}, {280, 90, 1000, 660},
         {280, 90, 1000, 65}, {{0, 155, 1280, 645}}, {0, 650, 370, 150}},
        {"the 2D window over the desktop: off its rows, status line, title and axis numbers, over its plot",
         {467, 39, 370, 150}, {280, 90, 1000, 660}, {280, 90, 1000, 65}, {}, {910, 155, 370, 150}, Diagramm},
        {"no room between the parts: over the least of them, off the rows", {467, 39, 370, 150},
         {280, 90, 1000, 660}, {280, 90, 1000, 65}, {}, {0, 155, 370, 150},
         {{280, 250, 1000, 20}, {280, 380, 1000, 20}, {280, 510, 1000, 20}, {280, 640, 1000, 20},
          {280, 725, 1000, 20}}},
    };
    for (const Fall& f : faelle) {
        const Flaeche neu = NebenDemFenster(f.box, f.fenster, f.zeilen, f.andere, Frei, f.teile);
        EXPECT_EQ(neu, f.erwartet) << f.was;
        EXPECT_TRUE(Frei.Enthaelt(neu)) << f.was;
        Deckung wenigste{-1, -1, -1, -1};
        for (int x = Frei.Links; x + f.box.Breite <= Frei.Rechts(); ++x)
            for (int y = Frei.Oben; y + f.box.Hoehe <= Frei.Unten(); ++y) {
                const Deckung d =
                    DeckungVon({x, y, f.box.Breite, f.box.Hoehe}, f.fenster, f.zeilen, f.andere, f.teile);
                if (std::get<0>(wenigste) < 0 || d < wenigste) wenigste = d;
            }
        EXPECT_EQ(DeckungVon(neu, f.fenster, f.zeilen, f.andere, f.teile), wenigste) << f.was;
    }
    // Without a desktop (or one without width or height) the box stays where it is.
    for (const Flaeche& ohne : {Flaeche{}, Flaeche{0, 32, 1280, 0}, Flaeche{0, 32, 0, 768}})
        EXPECT_EQ(NebenDemFenster({5, 5, 370, 150}, {0, 0, 600, 400}, {0, 0, 600, 60}, {}, ohne),
                  (Flaeche{5, 5, 370, 150}))
            << ohne.Breite;
}

// The 2D window (300 x 180) over the substance editor in an MDI area of
// 600 x 400: the editor's title bar, its tab bar and its right button column.
// Wherever the window goes, it covers no more parts than any place in the
// area, of those places one off the button just clicked where there is one,
// then no more of the parts, and of those places it takes the nearest.
TEST(Fensterlage, AChildWindowStandsOffTheButtonsOfTheWindowItOpensOver) {
    const std::vector<Flaeche> editor{{100, 0, 500, 20}, {110, 60, 400, 20}, {520, 60, 70, 120}};
    struct Fall {
        const char* was;
        Flaeche fenster;
        std::vector<Flaeche> teile;
        Flaeche erwartet;
        std::optional<Flaeche> geklickt = std::nullopt;
    } faelle[] = {
        {"where it covers nothing it stays", {0, 200, 300, 180}, editor, {0, 200, 300, 180}},
        {"over the tab bar and the button column: left of it, below the tab bar", {300, 40, 300, 180}, editor,
         {220, 80, 300, 180}},
        {"over the title and tab bars: down below them", {0, 10, 300, 180}, editor, {0, 80, 300, 180}},
        {"over a button column on the left: just right of it", {60, 100, 300, 180},
         {{0, 0, 600, 20}, {10, 60, 100, 120}}, {110, 100, 300, 180}},
        {"no place is free: over the fewest parts, nearest", {300, 130, 300, 180},
         {{0, 0, 600, 20}, {0, 150, 600, 20}, {0, 300, 600, 20}}, {300, 120, 300, 180}},
        {"every place covers a button: the one not clicked, though further", {100, 30, 300, 360},
         {{0, 0, 600, 20}, {0, 100, 250, 30}, {350, 100, 250, 30}}, {250, 30, 300, 360}, Flaeche{0, 100, 250, 30}},
        {"the button clicked covered only where every place with as few covers it", {100, 30, 300, 360},
         {{0, 0, 600, 20}, {0, 100, 600, 30}}, {100, 30, 300, 360}, Flaeche{0, 100, 600, 30}},
        {"larger than the area: at its corner", {50, 50, 700, 500}, editor, {0, 0, 700, 500}},
        {"no parts: it stays", {300, 40, 300, 180}, {}, {300, 40, 300, 180}},
    };
    for (const Fall& f : faelle) {
        const Flaeche neu = AbseitsDerBedienteile(f.fenster, f.teile, 600, 400, f.geklickt);
        EXPECT_EQ(neu, f.erwartet) << f.was;
        if (f.fenster.Breite > 600) continue;
        // Tried pixel by pixel: parts covered, the button clicked covered, their
        // area covered, way from the place.
        using Preis = std::tuple<int, bool, long long, long long>;
        const auto preis = [&](const Flaeche& g) {
            Preis p{0, f.geklickt && Ueber(g, *f.geklickt) > 0, 0,
                    std::abs(g.Links - f.fenster.Links) + std::abs(g.Oben - f.fenster.Oben)};
            for (const Flaeche& t : f.teile)
                if (const long long a = Ueber(g, t); a > 0) {
                    ++std::get<0>(p);
                    std::get<2>(p) += a;
                }
            return p;
        };
        Preis bester = preis(neu);
        for (int x = 0; x + f.fenster.Breite <= 600; ++x)
            for (int y = 0; y + f.fenster.Hoehe <= 400; ++y)
                bester = std::min(bester, preis({x, y, f.fenster.Breite, f.fenster.Hoehe}));
        EXPECT_EQ(preis(neu), bester) << f.was;
    }
}

}  // namespace
}  // namespace qirv::platform
