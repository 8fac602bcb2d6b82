// The view steering of the 3D window: action maps and scroll bars per mouse
// mode, the drags the scroll bars replay, and the limits of a rotation.
#include "diagram3d/blicksteuerung.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace qirv {
namespace {

using namespace chart3d;
using Aufrufe = std::vector<Aktionsaufruf>;

TEST(Blicksteuerung, EachModeMapsTheFourMouseEventsToItsActions) {
    struct Fall {
        int modus;
        std::array<int, 4> aktionen;  // left down, drag, up, Esc
        bool h, v;
    } faelle[] = {
        {ModusDrehen, {1, 4, 2, 3}, true, true},
        {ModusVergroessern, {1, 5, 2, 3}, false, true},
        {ModusVerschieben, {1, 6, 2, 3}, true, true},
        {ModusZoom, {7, 8, 9, 10}, false, false},
    };
    for (const Fall& f : faelle) {
        const Moduseinrichtung e = EinrichtungFuer(f.modus);
        const std::array<Aktionseintrag, 4> soll{Aktionseintrag{Ereignis::LinksRunter, 0, 0, f.aktionen[0]},
                                                  {Ereignis::LinksZiehen, 1, 0, f.aktionen[1]},
                                                  {Ereignis::LinksHoch, 0, 0, f.aktionen[2]},
                                                  {Ereignis::Taste, 1, 27, f.aktionen[3]}};
        EXPECT_EQ(e.Aktionen, soll) << f.modus;
        EXPECT_EQ(e.HScroll, f.h) << f.modus;
        EXPECT_EQ(e.VScroll, f.v) << f.modus;
    }
    // The map a chart starts with is the rotate mode's.
    Modell m;
    EXPECT_TRUE(std::equal(m.Aktionen().begin(), m.Aktionen().end(), EinrichtungFuer(ModusDrehen).Aktionen.begin()));
}

TEST(Blicksteuerung, TheModeBeforeAZoomIsRememberedByItsOption) {
    EXPECT_EQ(ModusVorZoomFuer(ModusDrehen, 3), 1);
    EXPECT_EQ(ModusVorZoomFuer(ModusVerschieben, 1), 2);
    EXPECT_EQ(ModusVorZoomFuer(ModusVergroessern, 1), 3);
    // "Zoom" pressed twice keeps the mode of the first press.
    EXPECT_EQ(ModusVorZoomFuer(ModusZoom, 2), 2);
}

TEST(Blicksteuerung, ARotationKeepsTheFirstAngleWithin0To120AndTheSecondAt0) {
    struct Fall {
        double erster, soll;
    } faelle[] = {{-5, 0}, {130, 120}, {std::nan(""), 0}, {0, 0}, {120, 120}, {47.5, 47.5},
                  {-std::numeric_limits<double>::infinity(), 0}};
    for (const Fall& f : faelle) {
        double erster = f.erster, zweiter = 17;
        KlemmeDrehung(erster, zweiter);
        EXPECT_EQ(erster, f.soll) << f.erster;
        EXPECT_EQ(zweiter, 0) << f.erster;
    }
    // As the chart's rotation hook: the third angle turns freely.
    Modell m;
    m.SetzeDrehhaken(KlemmeDrehung);
    m.Blick().Erster = 100;
    m.Blick().Zweiter = 10;
    m.Blick().Dritter = -35;
    m.FuehreAktionAus(AktionBeginn, 100, 100);
    m.FuehreAktionAus(AktionDrehen, 400, 200);  // 150 degrees about z, 50 down
    EXPECT_EQ(m.Blick().Erster, 120);
    EXPECT_EQ(m.Blick().Zweiter, 0);
    EXPECT_EQ(m.Blick().Dritter, 115);
}

// VScroll at x = 200 (HScroll's value), HScroll at y = 150 (VScroll's value).
TEST(Blicksteuerung, AClickOnAnArrowOrTheTrackReplaysOneDragOfItsLength) {
    struct Fall {
        bool waagrecht;
        int modus, neu;
        Aufrufe soll;
    } faelle[] = {
        {false, ModusDrehen, 105, {{1, 200, 100}, {4, 200, 105}, {2, 200, 105}}},  // arrow down
        {false, ModusVergroessern, 70, {{1, 200, 100}, {5, 200, 70}, {2, 200, 70}}},  // track above
        {true, ModusVerschieben, 95, {{1, 100, 150}, {6, 95, 150}, {2, 95, 150}}},    // arrow left
        {true, ModusDrehen, 130, {{1, 100, 150}, {4, 130, 150}, {2, 130, 150}}},      // track right
    };
    for (const Fall& f : faelle) {
        const Bildlaufstand stand{f.waagrecht, f.neu, f.waagrecht ? 150 : 200};
        const Bildlaufschritt s = BildlaufGeaendert({false, 100}, stand, f.modus);
        EXPECT_EQ(s.Aufrufe, f.soll) << f.waagrecht << " " << f.neu;
        EXPECT_EQ(s.Danach, (Bildlaufzug{false, f.neu})) << f.waagrecht << " " << f.neu;
    }
}

TEST(Blicksteuerung, AThumbDragBeginsOnceAndEndsWhereTheValueSettles) {
    Bildlaufzug z{false, 100};
    const auto ziehe = [&z](int wert) {
        const Bildlaufschritt s = BildlaufZiehen(z, {false, wert, 200}, ModusDrehen);
        z = s.Danach;
        return s.Aufrufe;
    };
    EXPECT_EQ(ziehe(103), (Aufrufe{{1, 200, 100}, {4, 200, 103}}));
    EXPECT_EQ(z, (Bildlaufzug{true, 100}));
    EXPECT_EQ(ziehe(110), (Aufrufe{{4, 200, 110}}));
    const Bildlaufschritt ende = BildlaufGeaendert(z, {false, 110, 200}, ModusDrehen);
    EXPECT_EQ(ende.Aufrufe, (Aufrufe{{2, 200, 110}}));
    EXPECT_EQ(ende.Danach, (Bildlaufzug{false, 110}));

    // Dragged away and back to where it began: the settled value is the old
    // one, so the drag stays open ...
    z = ende.Danach;
    ziehe(117);
    EXPECT_EQ(ziehe(110), (Aufrufe{{4, 200, 110}}));
    const Bildlaufschritt zurueck = BildlaufGeaendert(z, {false, 110, 200}, ModusDrehen);
    EXPECT_EQ(zurueck.Aufrufe, Aufrufe{});
    EXPECT_EQ(zurueck.Danach, (Bildlaufzug{true, 110}));
    // ... until the next change of that bar ends it there.
    const Bildlaufschritt naechste = BildlaufGeaendert(zurueck.Danach, {false, 115, 200}, ModusDrehen);
    EXPECT_EQ(naechste.Aufrufe, (Aufrufe{{2, 200, 115}}));
    EXPECT_EQ(naechste.Danach, (Bildlaufzug{false, 115}));
}

// The replayed steps move the chart's view as the mouse's drag of that length.
TEST(Blicksteuerung, AReplayedStepTurnsTheViewAsAFivePixelDrag) {
    Modell maus, leiste;
    for (Modell* m : {&maus, &leiste}) m->SetzeDrehhaken(KlemmeDrehung);
    maus.FuehreAktionAus(AktionBeginn, 200, 100);
    maus.FuehreAktionAus(AktionDrehen, 200, 105);
    maus.FuehreAktionAus(AktionEnde, 200, 105);
    for (const Aktionsaufruf& a : BildlaufGeaendert({false, 100}, {false, 105, 200}, ModusDrehen).Aufrufe)
        leiste.FuehreAktionAus(a.Aktion, a.X, a.Y);
    EXPECT_EQ(leiste.Blick(), maus.Blick());
    EXPECT_EQ(leiste.Blick().Erster, Modell().Blick().Erster + 2.5);
}

}  // namespace
}  // namespace qirv
