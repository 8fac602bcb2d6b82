// The curve and point-set slots: the lowest free slot, refusals when all are
// taken whatever the counts say, the out-of-range test and the extra values.
#include "diagram2d/kurvenslots.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <functional>

#include "curves/kurvenfenster.h"
#include "diagram2d/datenteile2d.h"
#include "diagram2d/gestaltung2d.h"
#include "diagram2d/graph2d.h"
#include "diagram2d/uebergabe2d.h"
#include "diagram2d/zeichnen2d.h"
#include "fenster2d_fixture.h"
#include "session/stoffsatz.h"

namespace qirv {
namespace {

using test::Ergebnis;
using test::Strecke;

// Takes, frees and refuses curve and point-set slots and checks that the flags and counts in
// Graph2D agree with what the chart shows. A new curve goes through two steps: NeueKurveAnlegen
// finds a slot or refuses, then SetzeKurvenStil puts the points into that series and reports
// whether they all lie outside the axis range. Both kinds of slot count from 1, so 0 can stand for
// a refusal. The point lists come from Strecke, whose element 0 holds the count and not a point.
class Slots : public test::Fenster2DTest {
protected:
    // Returns the slot taken, or 0 when the curve was refused. The second step must not run after
    // a refusal, because k would still hold -7, which is no series. The out-of-range result is
    // dropped here; a test that needs it calls SetzeKurvenStil itself.
    int NeueKurve(const XYPunkte& p) {
        int k = -7;
        bool kein = false;
        NeueKurveAnlegen(seite, k, p, kein);
        if (kein) return 0;
        bool aus = false;
        SetzeKurvenStil(seite, k, p, aus);
        return k;
    }
    // What the delete menu does to a curve slot.
    void Loesche(int k) {
        // Giving the slot back changes the bookkeeping, including the count of curves. The series
        // is emptied and hidden separately by the two lines that follow.
        GibKurveZurueck(k);
        Chart().Reihe(1, k).SetzePunktzahl(0);
        Chart().Reihe(1, k).Anzeige = chart2d::Verborgen;
    }
};

TEST_F(Slots, AFreedSlotIsTakenByTheNextCurve) {
    for (int i = 1; i <= 5; ++i) ASSERT_EQ(NeueKurve(Strecke(10, 0, 0, 50, 50)), i);
    // The gap lies in the middle, so the next curve must get 3 and not 6. It has 20 points where
    // the old one had 10, which shows that the series was really filled again.
    Loesche(3);
    EXPECT_EQ(Graph2D.AnzahlKurven, 4);
    EXPECT_EQ(NeueKurve(Strecke(20, 0, 0, 50, 50)), 3);
    EXPECT_EQ(Chart().Reihe(1, 3).Legendentext, "K.3");
    EXPECT_EQ(Chart().Reihe(1, 3).Punktzahl(), 20);
    EXPECT_EQ(Chart().Reihe(1, 3).Anzeige, chart2d::Gezeigt);
    EXPECT_TRUE(Chart().Beschriftung(3).Sichtbar);
    EXPECT_EQ(Graph2D.AktKurve, 3);
    EXPECT_EQ(Graph2D.AnzahlKurven, 5);
    EXPECT_TRUE(seite.Freigegeben("mnuDelKurv"));
    EXPECT_TRUE(seite.Freigegeben("mnuSubDelKurv(0)"));
}

TEST_F(Slots, TheTwentyFifthCurveIsRefusedAndNothingChanges) {
    Graph2D.FarbVorwahl = platform::RGB(0, 0, 255);
    for (int i = 1; i <= 24; ++i) ASSERT_EQ(NeueKurve(Strecke(4, 0, 0, 50, 50)), i);
    // A copy of the whole chart state, taken before the refused call, so that any trace of the
    // 25th curve would show in the comparison at the end.
    const chart2d::Chartstand vorher = Chart().Stand();
    // The start value is no valid slot; finding it unchanged afterwards proves that a refusal does
    // not write the slot number.
    int k = -7;
    bool kein = false;
    NeueKurveAnlegen(seite, k, Strecke(8, 0, 0, 1, 1), kein);
    EXPECT_TRUE(kein);
    EXPECT_EQ(k, -7);
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].text, "Maximal  24 Kurven möglich\n\rLöschen Sie vorhandene Kurven");
    EXPECT_EQ(svc.msg.shown[0].style, 48);
    EXPECT_EQ(svc.msg.shown[0].title, "WARNUNG");
    EXPECT_EQ(Graph2D.AnzahlKurven, 24);
    EXPECT_EQ(Graph2D.AktKurve, 24);
    EXPECT_TRUE(Chart().Stand() == vorher);
}

// The free flags decide, not a count that drifted from them.
TEST_F(Slots, FreeFlagsDecideWhateverTheCountsSay) {
    for (int i = 1; i <= 24; ++i) NeueKurve(Strecke(4, 0, 0, 50, 50));
    // The count claims that everything is free while all 24 flags say taken. The curve is refused,
    // and the count is put right to 24.
    Graph2D.AnzahlKurven = 0;
    EXPECT_EQ(NeueKurve(Strecke(4, 0, 0, 50, 50)), 0);
    EXPECT_EQ(Graph2D.AnzahlKurven, 24);
    Loesche(5);
    // The opposite drift: the count is above the maximum although slot 5 is free. The slot is
    // given out all the same, and the count is 24 again.
    Graph2D.AnzahlKurven = 30;
    EXPECT_EQ(NeueKurve(Strecke(6, 0, 0, 50, 50)), 5);
    EXPECT_EQ(Graph2D.AnzahlKurven, 24);

    for (int j = 1; j <= 12; ++j) ASSERT_EQ(NimmPunktsatz(), j);
    Graph2D.AnzahlPunktsaetze = 0;
    svc.msg.shown.clear();
    // A refusal returns 0, leaves the current set at 12 and corrects the count. The text shown is
    // also kept in Graph2D.KurvenMeldung.
    EXPECT_EQ(NimmPunktsatz(), 0);
    EXPECT_EQ(Graph2D.AktPunktsatz, 12);
    EXPECT_EQ(Graph2D.AnzahlPunktsaetze, 12);
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].title, "Ausführung nicht möglich");
    EXPECT_EQ(svc.msg.shown[0].style, 16);
    EXPECT_EQ(svc.msg.shown[0].text,
              "Es dürfen max. 12 Punktsätze geladen werden.\r\nLöschen Sie evtl. die vorhandenen Messpunkte.");
    EXPECT_EQ(Graph2D.KurvenMeldung, svc.msg.shown[0].text);
    // Set 2 deleted: the next set takes 2 although 3 and 4 are taken.
    Graph2D.PunktsatzFrei[1] = true;
    // The flags count from 0, so element 1 belongs to set 2. Only 11 sets are taken now while the
    // count says 12; a decision by the count would refuse.
    Graph2D.AnzahlPunktsaetze = 12;
    EXPECT_EQ(NimmPunktsatz(), 2);
    EXPECT_EQ(Graph2D.AnzahlPunktsaetze, 12);
}

// The cases fit an axis range that starts at 0 in both directions and ends at x = 100. Points on
// the border count as inside: x = 100, 120, 140 at y = 50 has one on the right edge and is not
// reported.
TEST_F(Slots, OutsideOnlyWithThreePointsAndNoneInTheRange) {
    struct Fall {
        const char* was;
        XYPunkte punkte;
        bool ausserhalb;
    } faelle[] = {
        {"no point", Strecke(0, 0, 0, 0, 0), false},
        {"one outside", Strecke(1, 200, 200, 200, 200), false},
        {"two outside", Strecke(2, 200, 200, 300, 300), false},
        {"three outside", Strecke(3, 200, 200, 300, 300), true},
        {"three below", Strecke(3, 10, -5, 90, -1), true},
        {"one on the right border", Strecke(3, 100, 50, 140, 50), false},
        {"one on the lower left corner", Strecke(3, -40, -40, 0, 0), false},
        {"one inside", Strecke(3, -50, 50, 150, 50), false},
    };
    for (auto& f : faelle) {
        // Starts with the opposite of the expected answer, so the call has to write the flag in
        // both cases and cannot pass by leaving it alone.
        bool aus = !f.ausserhalb;
        SetzeKurvenStil(seite, 1, f.punkte, aus);
        EXPECT_EQ(aus, f.ausserhalb) << f.was;
        // Points are drawn even when they are all outside; the flag only reports it. One is
        // subtracted because element 0 is not a point.
        EXPECT_EQ(Chart().Reihe(1, 1).Punktzahl(), static_cast<int>(f.punkte.size()) - 1) << f.was;
    }
}

TEST_F(Slots, LabelSitsOnItsCurveAndTheSlotTakesThePresetColour) {
    Graph2D.FarbVorwahl = platform::RGB(200, 10, 10);
    XYPunkte p = Strecke(600, 0, 10, 119.8f, 10);  // x = 0, 0.2, ...: 500 points below 100
    EXPECT_EQ(NeueKurve(p), 1);
    // Point 402 lies at x = 401 * 0.2 = 80.2, inside the range although the curve runs on to
    // 119.8. The scroll bar of the dialog must show the same point as the chart.
    EXPECT_EQ(Chart().Beschriftung(1).Punkt, 402);
    EXPECT_EQ(Gestaltung2D().Schieber(gst::Schieber::scrShiftLab, 1), 402);
    EXPECT_EQ(Chart().Reihe(1, 1).Linie.Farbe, Graph2D.FarbVorwahl);
    EXPECT_EQ(Chart().Reihe(1, 1).Symbol.Farbe, Graph2D.FarbVorwahl);
    EXPECT_EQ(Gestaltung2D().Farbe(gst::Farbknopf::cmdKurvenFarbe, 1), Graph2D.FarbVorwahl);
}

// A write marks only the curves computed from a part of the record it
// changed, each with the number of the write it was drawn before; a curve of
// unknown kind depends on every part.
TEST_F(Slots, AWriteMarksOnlyTheCurvesItCanChange) {
    for (int k = 1; k <= 4; ++k) {
        ASSERT_EQ(NeueKurve(Strecke(10, 0, 0, 50, 50)), k);
        // The text ends in a space on purpose: an unmarked curve keeps it, and a marked one must
        // have one space before the bracket, not two.
        Chart().Reihe(1, k).Legendentext = "K." + std::to_string(k) + "  Kurve ";
        Chart().Beschriftung(k).Text = std::to_string(k);
        EXPECT_EQ(Graph2D.KurvenDatenteile[static_cast<size_t>(k)], AlleDatenteile) << k;
    }
    Graph2D.KurvenDatenteile[1] = DatenteilUebrige;
    Graph2D.KurvenDatenteile[2] = DatenteilUebrige | DatenteilBildung;
    Graph2D.KurvenDatenteile[3] = DatenteilUebrige;
    // Curve 4 keeps every part, as a curve of a design file.
    struct Schritt {
        const char* was;
        unsigned geaendert;
        std::array<int, 5> vor;  // per curve the write it is marked with, 0 none
    };
    // The steps build on each other, since a mark stays. The first write marks curves 2 and 4 with
    // 1. The second marks nothing new but still counts as a write, so the third marks curves 1 and
    // 3 with 3, while 2 and 4 keep their first number.
    const Schritt schritte[] = {
        {"formation data", DatenteilBildung, {0, 0, 1, 0, 1}},
        {"the name", DatenteilKennung, {0, 0, 1, 0, 1}},
        {"T(cr) and formation data", DatenteilUebrige | DatenteilBildung, {0, 3, 1, 3, 1}},
    };
    for (const Schritt& w : schritte) {
        SCOPED_TRACE(w.was);
        MarkiereKurvenVorDatenaenderung(seite, w.geaendert);
        for (int k = 1; k <= 4; ++k) {
            const int n = w.vor[static_cast<size_t>(k)];
            const std::string alt = n ? " (vor Datenänderung " + std::to_string(n) + ")" : " ";
            EXPECT_EQ(Chart().Reihe(1, k).Legendentext, "K." + std::to_string(k) + "  Kurve" + (n ? alt : " ")) << k;
            EXPECT_EQ(Chart().Beschriftung(k).Text, std::to_string(k) + (n ? " (alt)" : "")) << k;
            EXPECT_EQ(Graph2D.KurveVorAenderung[static_cast<size_t>(k)], n) << k;
        }
    }
}

// The parts of the record a curve depends on, by its kind.
TEST(Datenteile2D, TheFormationDataCountOnlyForAbsoluteEnergiesOfTheirNormalisation) {
    // The last field is the expected answer: whether the formation data count. Code and
    // normalisation do not settle it alone: types 13 and 14 share "hT" and normalisation 2, yet
    // only 14 depends on them. With normalisation 1 the h(T) curve does not either.
    struct Fall {
        const char* was;
        const char* code;
        int typ;
        bool daten;
        int normierung;
        bool bildung;
    };
    const Fall faelle[] = {
        {"T-v isobar, formation normalisation", "Tv", 3, false, 2, false},
        {"p-v isotherm, conventional", "pv", 1, false, 10, false},
        {"vapour pressure curve", "pT", 9, false, 2, false},
        {"cp(T)", "cT", 19, false, 10, false},
        {"h(T), user's reference", "hT", 14, false, 1, false},
        {"h(T), formation normalisation", "hT", 14, false, 2, true},
        {"h(T), conventional", "hT", 14, false, 10, true},
        {"s(T), conventional", "sT", 16, false, 10, true},
        {"s(v), formation normalisation", "sv", 158, false, 2, true},
        {"h-s, formation normalisation", "hs", 24, false, 2, true},
        {"h(p), user's reference", "hp", 149, false, 1, false},
        {"heat of vaporisation", "hT", 13, false, 2, false},
        {"residual h(T)", "hT", 31, false, 2, false},
        {"residual s(T)", "sT", 30, false, 10, false},
        {"residual h(p)", "hp", 41, false, 2, false},
        {"residual s(p)", "sp", 40, false, 2, false},
        {"database heat of vaporisation", "hT", 305, true, 2, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Diagramm2DAnfrage d;
        d.DiagrammCode = f.code;
        d.DiagrammTyp = f.typ;
        d.DatenDiagramm = f.daten;
        // The remaining part is expected for every kind of curve; the formation part is added to
        // it as a further bit.
        EXPECT_EQ(DatenteileDerKurve(d, f.normierung), DatenteilUebrige | (f.bildung ? DatenteilBildung : 0u));
    }
}

TEST_F(Slots, ExtraValuesUpToPointTwelveHundred) {
    // Fills the first extra value of slot 4 with a number that no point of the line has, so an
    // entry that was not written would be noticed. The loop includes both element 0 and the last
    // point.
    for (int i = 0; i <= MaxZusatzPunkt; ++i) Graph2D.KurvenZusatzwert(4, i, 0) = 7777;
    const XYPunkte p = Strecke(1500, 0, 0, 1, 1);
    MerkeZusatzwerte(4, p);
    EXPECT_EQ(Graph2D.KurvenZusatzwert(4, 0, 0), ZusatzTemperatur);
    EXPECT_EQ(Graph2D.KurvenZusatzwert(4, 0, 1), ZusatzDruck);
    EXPECT_EQ(Graph2D.KurvenZusatzwert(4, 1, 0), 1);
    // Strecke gives point i the extra values i and -i, so the number read back names the point it
    // came from. The curve has 1500 points, more than the slot keeps.
    EXPECT_EQ(Graph2D.KurvenZusatzwert(4, 1200, 0), 1200);
    EXPECT_EQ(Graph2D.KurvenZusatzwert(4, 1200, 1), -1200);
    // A short curve leaves what lies beyond it.
    MerkeZusatzwerte(4, Strecke(3, 0, 0, 1, 1));
    EXPECT_EQ(Graph2D.KurvenZusatzwert(4, 3, 0), 3);
    // Only points 1 to 3 were written this time, so entry 4 still comes from the long curve. A
    // reader must therefore go by the point count of the series.
    EXPECT_EQ(Graph2D.KurvenZusatzwert(4, 4, 0), 4);
    // A count beyond the list stops at its end.
    XYPunkte luege = Strecke(5, 0, 0, 1, 1);
    // The list holds 5 points but claims 9000. Point 5 is stored, and entry 6 of slot 5, not
    // written before in this test, stays 0.
    luege[0].x = 9000;
    MerkeZusatzwerte(5, luege);
    EXPECT_EQ(Graph2D.KurvenZusatzwert(5, 5, 0), 5);
    EXPECT_EQ(Graph2D.KurvenZusatzwert(5, 6, 0), 0);
}

// A list whose count in element 0 promises more points than follow it: every
// way into a slot draws the points the list holds, nothing from beyond its end
// (the sanitizer build reports a read there).
TEST_F(Slots, AListPromisingMorePointsThanItHoldsDrawsThePointsItHolds) {
    // gruppe says where the result is found: 1 for the curve in AktKurve, 2 for the point set in
    // AktPunktsatz. zeichne sends the list by the way named in weg.
    struct Fall {
        const char* weg;
        int gruppe;
        std::function<void(const XYPunkte&)> zeichne;
    } faelle[] = {
        {"draw command", 1,
         [&](const XYPunkte& p) {
             // The single queued answer is given again for every further call, so the drawing gets
             // this list however often it asks.
             rechner.antworten = {Ergebnis(p)};
             cmdDraw_Click(seite);
         }},
        {"curve handed over", 1,
         [&](const XYPunkte& p) {
             Uebergabe.UebergabePunkte = p;
             cmdExternKurve_Click(seite);
         }},
        {"point set handed over", 2,
         [&](const XYPunkte& p) {
             Uebergabe.UebergabePunkte = p;
             cmdExternPoints_Click(seite);
         }},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.weg);
        XYPunkte p = Strecke(5, 10, 20, 50, 60);
        p[0].x = 40;  // the count says 40
        // Asks the vector to drop spare capacity, so that a read behind the fifth point would also
        // leave its memory and not go unnoticed.
        p.shrink_to_fit();
        fall.zeichne(p);
        const int slot = fall.gruppe == 1 ? Graph2D.AktKurve : Graph2D.AktPunktsatz;
        const chart2d::Reihe& r = Chart().Reihe(fall.gruppe, slot);
        EXPECT_EQ(r.Punktzahl(), 5);
        // The count check above does not stop the test, so the loop is limited to the points the
        // series has.
        for (int i = 1; i <= std::min(5, r.Punktzahl()); ++i) {
            EXPECT_EQ(r.X(i), p[static_cast<size_t>(i)].x) << i;
            EXPECT_EQ(r.Y(i), p[static_cast<size_t>(i)].y) << i;
        }
        EXPECT_EQ(r.Anzeige, chart2d::Gezeigt);
    }
}

TEST_F(Slots, HandedPointsAreDrawnInThePresetColourAndY2TakesY) {
    Graph2D.FarbVorwahl = platform::RGB(1, 2, 3);
    // A value that differs from the Y axis, so the check shows that the limit was taken over, even
    // though the list handed over is empty.
    Chart().Achse("Y2").Min = -9;
    Uebergabe.UebergabePunkte = Strecke(0, 0, 0, 0, 0);
    Chart().Reihe(2, 3).SetzePunktzahl(4);
    ZeigeUebergabePunkte(seite, 3);
    EXPECT_EQ(Chart().Achse("Y2").Min, Chart().Achse("Y").Min);
    EXPECT_EQ(Chart().Reihe(2, 3).Punktzahl(), 4) << "an empty list leaves the series";

    // Seven points from (1, 2) to (3, 4), so the last one must be exactly (3, 4). The count of 7
    // also tells this list from the 4 points set before.
    Uebergabe.UebergabePunkte = Strecke(7, 1, 2, 3, 4);
    ZeigeUebergabePunkte(seite, 3);
    const chart2d::Reihe& r = Chart().Reihe(2, 3);
    ASSERT_EQ(r.Punktzahl(), 7);
    EXPECT_EQ(r.X(7), 3);
    EXPECT_EQ(r.Y(7), 4);
    EXPECT_EQ(r.Symbol.Farbe, Graph2D.FarbVorwahl);
    EXPECT_EQ(r.Anzeige, chart2d::Gezeigt);
    EXPECT_EQ(Gestaltung2D().Farbe(gst::Farbknopf::cmdPunktFarbe, 3), Graph2D.FarbVorwahl);
}

}  // namespace
}  // namespace qirv
