#include "diagram2d/chart2d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "chartfuellung.h"

namespace qirv::chart2d {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

using test::Fuelle;
using test::TextBei;

class Chart : public ::testing::Test {
protected:
    Chart() {
        m.SetzeGroesse(500, 400);
        for (const char* a : {"X", "Y"}) {
            m.Achse(a).Min = 0;
            m.Achse(a).Max = 10;
        }
    }
    Modell m;
};

TEST_F(Chart, IsFixedAtCreation) {
    EXPECT_EQ(Modell::Reihenzahl(1), 39);
    EXPECT_EQ(Modell::Reihenzahl(2), 12);
    EXPECT_NO_THROW(m.Reihe(1, 39));
    EXPECT_NO_THROW(m.Reihe(2, 12));
    EXPECT_NO_THROW(m.Beschriftung(39));
    EXPECT_EQ(&m.Achse("y2"), &m.Achse("Y2"));
    EXPECT_EQ(&m.Achse("x"), &m.Achse("X"));
    Fuelle(m, 1, 1, {{1, 1}});
    EXPECT_THROW(m.Reihe(1, 0), std::out_of_range);
    EXPECT_THROW(m.Reihe(1, 40), std::out_of_range);
    EXPECT_THROW(m.Reihe(2, 13), std::out_of_range);
    EXPECT_THROW(m.Reihe(3, 1), std::out_of_range);
    EXPECT_THROW(m.Beschriftung(0), std::out_of_range);
    EXPECT_THROW(m.Beschriftung(40), std::out_of_range);
    EXPECT_THROW(m.Achse("Z"), std::out_of_range);
    EXPECT_THROW(m.Reihe(1, 1).Y(2), std::out_of_range);
    EXPECT_THROW(m.Reihe(1, 1).SetzeX(0, 1), std::out_of_range);
    EXPECT_THROW(m.Reihe(1, 1).SetzePunktzahl(-1), std::out_of_range);
    EXPECT_THROW(m.Reihe(1, 1).SetzePunktzahl(kMaxPunkte + 1), std::out_of_range);
    // Points added later are holes until set; points kept keep their values.
    m.Reihe(1, 1).SetzePunktzahl(3);
    EXPECT_EQ(m.Reihe(1, 1).X(1), 1);
    EXPECT_EQ(m.Reihe(1, 1).Y(3), kLoch);
}

// A view that counts the repaints it is asked for.
class Zaehler : public Ansicht {
public:
    int Breite() const override { return 300; }
    int Hoehe() const override { return 200; }
    const Textmass& Mass() const override { return mass; }
    void Neuzeichnen() override { ++mal; }
    Schaetzmass mass;
    int mal = 0;
};

TEST_F(Chart, TheRepaintHoldCollectsChangesIntoOneRepaint) {
    Zaehler z;
    m.SetzeAnsicht(&z);
    z.mal = 0;
    m.Reihe(1, 3).Linie.Farbe = 0xFF;
    EXPECT_EQ(z.mal, 1);
    m.SetzeHalt(true);
    for (int k = 1; k <= 24; ++k) Fuelle(m, 1, k, {{1, 2}, {3, 4}});
    m.Achse("X").Max = 20;
    m.Legende().Sichtbar = false;
    EXPECT_EQ(z.mal, 1);
    m.SetzeHalt(false);
    EXPECT_EQ(z.mal, 2);
    m.SetzeHalt(false);  // already off: nothing to show
    EXPECT_EQ(z.mal, 2);
    // Reading never repaints; the chart takes its size from the view.
    const Modell& lesen = m;
    (void)lesen.Reihe(1, 3).Punktzahl();
    (void)lesen.Aufteilung();
    EXPECT_EQ(z.mal, 2);
    EXPECT_EQ(lesen.Aufteilung().Breite, 300);
    m.SetzeAnsicht(nullptr);
}

TEST_F(Chart, SpacingReadsBackWhatTheChartUses) {
    auto& x = m.Achse("X");
    x.Min = 0;
    x.Max = 7;
    EXPECT_DOUBLE_EQ(m.Abstand("X", Abstandsart::Gitter), 1);
    x.Gitter = {0.25, false};
    x.Ticks = {-1, false};
    x.Zahlen = {std::nan(""), false};
    EXPECT_DOUBLE_EQ(m.Abstand("X", Abstandsart::Gitter), 0.25);
    EXPECT_DOUBLE_EQ(m.Abstand("X", Abstandsart::Ticks), 1);
    EXPECT_DOUBLE_EQ(m.Abstand("X", Abstandsart::Zahlen), 1);
    // A hair-thin spacing would give millions of lines: automatic instead.
    x.Gitter = {1e-9, false};
    const auto a = m.Aufteilung();
    EXPECT_EQ(a.X.Gitter.size(), 8u);
    EXPECT_EQ(a.X.Zahlen.front().Text, "0");
    EXPECT_EQ(a.X.Zahlen.back().Text, "7");
}

// Where two numbers do not fit beside each other and the next coarser spacing
// leaves none in the range, the number nearest the middle stands alone.
TEST_F(Chart, AnAxisTooShortForTwoNumbersShowsTheMiddleOne) {
    auto& x = m.Achse("X");
    x.Min = 1000005.9;
    x.Max = 1000008.3;
    for (int breite : {400, 100}) {
        m.SetzeGroesse(breite, 400);
        std::vector<std::string> texte;
        for (const auto& z : m.Aufteilung().X.Zahlen) texte.push_back(z.Text);
        if (breite == 400)
            EXPECT_EQ(texte, (std::vector<std::string>{"1000006", "1000006.5", "1000007", "1000007.5", "1000008"}));
        else
            EXPECT_EQ(texte, std::vector<std::string>{"1000008"});
    }
}

TEST_F(Chart, ALogAxisWithAMinimumBelowZeroStillHasPixels) {
    auto& y = m.Achse("Y");
    y.Logarithmisch = true;
    y.Min = -5;
    y.Max = 1000;
    const auto a = m.Aufteilung();
    EXPECT_DOUBLE_EQ(a.Y.Skala.Min, 1);
    ASSERT_FALSE(a.Y.Zahlen.empty());
    for (const auto* liste : {&a.Y.Gitter, &a.Y.Ticks, &a.Y.Zahlen})
        for (const auto& mk : *liste) EXPECT_TRUE(std::isfinite(mk.Pixel)) << mk.Wert;
    for (double r : a.Raender) EXPECT_TRUE(std::isfinite(r));
    const Punkt p = m.ZuPixel(5, 10);
    EXPECT_TRUE(std::isfinite(p.X) && std::isfinite(p.Y));
}

TEST_F(Chart, MappingBetweenDataAndPixelsGoesBothWays) {
    for (bool log : {false, true}) {
        m.Achse("X").Logarithmisch = log;
        m.Achse("Y").Logarithmisch = log;
        m.Achse("X").Min = log ? 0.01 : -3;
        m.Achse("X").Max = 1000;
        m.Achse("Y").Min = log ? 1 : -1;
        m.Achse("Y").Max = log ? 1e6 : 1;
        const auto z = m.Aufteilung().Zeichenflaeche;
        // The range's corners are the plot area's corners.
        const Punkt unten = m.ZuPixel(m.Achse("X").Min, m.Achse("Y").Min);
        EXPECT_NEAR(unten.X, z.Links, 1e-9);
        EXPECT_NEAR(unten.Y, z.Unten(), 1e-9);
        for (double px : {z.Links, z.Links + 17.25, z.Rechts()})
            for (double py : {z.Oben, z.Oben + 99.5, z.Unten()}) {
                const Punkt d = m.ZuDaten(px, py);
                const Punkt zurueck = m.ZuPixel(d.X, d.Y);
                EXPECT_NEAR(zurueck.X, px, 1e-9) << log;
                EXPECT_NEAR(zurueck.Y, py, 1e-9) << log;
            }
    }
}

TEST_F(Chart, NearestPointOfAGroup) {
    struct Fall {
        const char* was;
        std::function<void(Modell&)> aufbau;
        double x, y;  // where the mouse is, in data
        Treffer erwartet;
    };
    const Fall faelle[] = {
        {"the nearer of two series",
         [](Modell& m) {
             Fuelle(m, 1, 1, {{1, 1}, {2, 2}, {3, 3}});
             Fuelle(m, 1, 2, {{1, 5}, {2, 6}});
         },
         2.1, 5.8, {2, 2, 0}},
        {"a hidden series is passed over",
         [](Modell& m) {
             Fuelle(m, 1, 1, {{1, 1}, {5, 5}});
             Fuelle(m, 1, 2, {{5, 5.1}});
             m.Reihe(1, 2).Anzeige = Verborgen;
         },
         5, 5.1, {1, 2, 0}},
        {"an excluded series is passed over",
         [](Modell& m) {
             Fuelle(m, 1, 1, {{1, 1}});
             Fuelle(m, 1, 30, {{5, 5}});
             m.Reihe(1, 30).Anzeige = Ausgeschlossen;
         },
         5, 5, {1, 1, 0}},
        {"a hole is not a point",
         [](Modell& m) { Fuelle(m, 1, 4, {{1, 1}, {5, kLoch}, {6, 6}, {kLoch, 5}}); }, 5, 5, {4, 3, 0}},
        {"equal distance: the lower series",
         [](Modell& m) {
             Fuelle(m, 1, 7, {{4, 4}});
             Fuelle(m, 1, 3, {{4, 4}});
             Fuelle(m, 1, 5, {{4, 4}});
         },
         4, 4, {3, 1, 0}},
        {"equal distance: the lower point", [](Modell& m) { Fuelle(m, 1, 1, {{2, 2}, {6, 6}, {2, 2}}); }, 2, 2,
         {1, 1, 0}},
        {"marking series count too", [](Modell& m) { Fuelle(m, 1, 29, {{8, 8}}); }, 8, 8, {29, 1, 0}},
        {"an empty group", [](Modell&) {}, 5, 5, {-1, -1, kInf}},
        {"only hidden and empty series",
         [](Modell& m) {
             Fuelle(m, 1, 1, {{5, 5}});
             m.Reihe(1, 1).Anzeige = Verborgen;
             Fuelle(m, 1, 2, {});
         },
         5, 5, {-1, -1, kInf}},
    };
    for (const auto& f : faelle) {
        Modell m;
        m.SetzeGroesse(500, 400);
        for (const char* a : {"X", "Y"}) m.Achse(a).Min = 0, m.Achse(a).Max = 10;
        f.aufbau(m);
        const Punkt maus = m.ZuPixel(f.x, f.y);
        Treffer t = m.NaechsterPunkt(1, maus.X, maus.Y);
        EXPECT_EQ(t.Reihe, f.erwartet.Reihe) << f.was;
        EXPECT_EQ(t.Punkt, f.erwartet.Punkt) << f.was;
        if (t.Reihe > 0) {
            const auto& r = m.Reihe(1, t.Reihe);
            const Punkt p = m.ZuPixel(r.X(t.Punkt), r.Y(t.Punkt));
            EXPECT_NEAR(t.Abstand, std::hypot(p.X - maus.X, p.Y - maus.Y), 1e-9) << f.was;
        } else {
            EXPECT_EQ(t.Abstand, kInf) << f.was;
        }
    }
}

TEST_F(Chart, NearestPointCountsPixelsInBothDirections) {
    Fuelle(m, 2, 12, {{5, 5}});
    Fuelle(m, 2, 1, {{0, 0}});
    const Punkt p = m.ZuPixel(5, 5);
    const Treffer t = m.NaechsterPunkt(2, p.X + 3, p.Y - 4);
    EXPECT_EQ(t, (Treffer{12, 1, 5}));
    // Only the series up to the one given are searched.
    EXPECT_EQ(m.NaechsterPunkt(2, p.X + 3, p.Y - 4, 11).Reihe, 1);
    // On a log axis a value <= 0 is not drawn, so it is not hit.
    m.Achse("Y").Logarithmisch = true;
    m.Achse("Y").Min = 1;
    Fuelle(m, 2, 3, {{5, 0}, {5, -2}, {9, 100}});
    const Punkt q = m.ZuPixel(9, 1);
    EXPECT_EQ(m.NaechsterPunkt(2, q.X, q.Y).Reihe, 12);
    EXPECT_THROW(m.NaechsterPunkt(3, 0, 0), std::out_of_range);
}

TEST_F(Chart, RegionOfAPixel) {
    m.Kopf().Text = "Kopftext";
    m.Fuss().Text = "Zusatztext";
    m.Reihe(1, 1).Legendentext = "K.1  Isotherme";
    m.Legende().Links = 300;
    m.Legende().Oben = 100;
    m.Diagrammflaeche() = {0, 40, 500, 320};
    const auto a = m.Aufteilung();
    ASSERT_TRUE(a.Kopf && a.Fuss && a.Legende);
    auto mitte = [](const Rechteck& r) { return Punkt{r.Links + r.Breite / 2, r.Oben + r.Hoehe / 2}; };
    struct Fall {
        const char* was;
        Punkt p;
        Bereich erwartet;
    };
    const Rechteck& z = a.Zeichenflaeche;
    const Fall faelle[] = {
        {"plot area", {z.Links + 5, z.Unten() - 5}, Bereich::Zeichenflaeche},
        {"legend over the plot area", mitte(*a.Legende), Bereich::Legende},
        {"header", mitte(*a.Kopf), Bereich::Kopf},
        {"footer", mitte(*a.Fuss), Bereich::Fuss},
        {"left of the plot area", {z.Links - 3, z.Oben + 10}, Bereich::Sonst},
        {"outside the chart", {-10, -10}, Bereich::Sonst},
    };
    for (const auto& f : faelle) EXPECT_EQ(m.BereichAn(f.p.X, f.p.Y), f.erwartet) << f.was;
    // Without texts there is no header, footer or legend to hit.
    const Punkt legende = mitte(*a.Legende), kopf = mitte(*a.Kopf);
    m.Legende().Sichtbar = false;
    m.Kopf().Text.clear();
    EXPECT_EQ(m.BereichAn(legende.X, legende.Y), Bereich::Zeichenflaeche);
    EXPECT_EQ(m.BereichAn(kopf.X, kopf.Y), Bereich::Sonst);
}

TEST_F(Chart, LegendListsTheSeriesWithATextOnly) {
    m.Reihe(1, 3).Legendentext = "K.3";
    m.Reihe(2, 1).Legendentext = "P.1   vom X-Y-Editor";
    m.Reihe(1, 2).Legendentext = "K.2";
    m.Reihe(1, 25).Anzeige = Verborgen;
    auto a = m.Aufteilung();
    ASSERT_EQ(a.Legendenzeilen.size(), 3u);
    EXPECT_EQ(a.Legendenzeilen[0].Reihe, 2);
    EXPECT_EQ(a.Legendenzeilen[1].Reihe, 3);
    EXPECT_EQ(a.Legendenzeilen[2].Gruppe, 2);
    // Unset position: at the right edge, beside the chart area.
    EXPECT_NEAR(a.Legende->Rechts(), a.Breite - 5, 1e-9);
    EXPECT_LE(a.Diagrammflaeche.Rechts(), a.Legende->Links - 10);
    // With a place of its own it stands there, over the chart area, which keeps its width.
    m.Legende().Links = 200;
    m.Legende().Oben = 20;
    EXPECT_EQ(m.Aufteilung().Legende->Links, 200);
    EXPECT_EQ(m.Aufteilung().Diagrammflaeche.Breite, 500);
    m.Legende().Ausrichtung = LegendeWaagrecht;
    const auto b = m.Aufteilung();
    EXPECT_DOUBLE_EQ(b.Legendenzeilen[0].Text.Oben, b.Legendenzeilen[2].Text.Oben);
    EXPECT_GT(b.Legende->Breite, a.Legende->Breite);
    for (int g : {1, 2})
        for (int k = 1; k <= Modell::Reihenzahl(g); ++k) m.Reihe(g, k).Legendentext.clear();
    EXPECT_FALSE(m.Aufteilung().Legende);
}

TEST_F(Chart, ALabelIsDrawnOnlyAtAPointThatIsThere) {
    Fuelle(m, 1, 2, {{2, 2}, {4, 4}, {6, kLoch}});
    struct Fall {
        int punkt;
        bool gezeichnet;
    };
    const Fall faelle[] = {{0, false}, {1, true}, {2, true}, {3, false}, {4, false}, {-1, false}};
    for (const auto& f : faelle) {
        auto& b = m.Beschriftung(2);
        b.Text = "2";
        b.Sichtbar = true;
        b.Reihennummer = 2;
        b.Punkt = f.punkt;
        EXPECT_EQ(m.Aufteilung().Beschriftungen.size(), f.gezeichnet ? 1u : 0u) << f.punkt;
    }
    m.Beschriftung(2).Sichtbar = false;
    EXPECT_TRUE(m.Aufteilung().Beschriftungen.empty());
    // At data coordinates: only inside the plot area, beyond none of its sides.
    struct Stelle {
        double x, y;
        bool gezeichnet;
    };
    const Stelle stellen[] = {{11, 5, false}, {-1, 5, false}, {5, 11, false}, {5, -1, false},
                              {7, 5, true},   {0, 0, true},   {10, 10, true}};
    for (const Stelle& s : stellen) {
        TextBei(m, 26, "T(cr)", s.x, s.y);
        const auto a = m.Aufteilung();
        ASSERT_EQ(a.Beschriftungen.size(), s.gezeichnet ? 1u : 0u) << s.x << " " << s.y;
        if (s.gezeichnet) {
            EXPECT_EQ(a.Beschriftungen[0].Nummer, 26);
        }
    }
}

// Two curves on top of each other, as a curve drawn again after a write that
// did not change it: the second's label, near the first's, would cover it and
// read "2 (alt)". Each label stays on a point of its own curve and covers no
// other; a label with room stays at its point.
TEST_F(Chart, EachLabelStaysOnItsOwnCurveAndCoversNoOther) {
    std::vector<std::pair<double, double>> gerade;
    for (int i = 0; i <= 100; ++i) gerade.push_back({i / 10.0, i / 10.0});
    Fuelle(m, 1, 1, gerade);
    Fuelle(m, 1, 2, gerade);
    struct Etikett {
        int k;
        const char* text;
        int punkt;
    };
    struct Fall {
        const char* was;
        Etikett erstes, zweites;
        bool zweitesAmPunkt;  // the second keeps its point
    };
    const Fall faelle[] = {
        {"the second near the first", {1, "1 (alt)", 67}, {2, "2", 65}, false},
        {"the second on the same point", {1, "1 (alt)", 67}, {2, "2 (alt)", 67}, false},
        {"the second far off", {1, "1 (alt)", 67}, {2, "2", 20}, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        for (const Etikett& e : {f.erstes, f.zweites}) {
            auto& b = m.Beschriftung(e.k);
            b.Text = e.text;
            b.Sichtbar = true;
            b.Reihennummer = e.k;
            b.Punkt = e.punkt;
        }
        const auto a = m.Aufteilung();
        ASSERT_EQ(a.Beschriftungen.size(), 2u);
        const Rechteck& r1 = a.Beschriftungen[0].Box;
        const Rechteck& r2 = a.Beschriftungen[1].Box;
        EXPECT_EQ(a.Beschriftungen[0].Zeilen, std::vector<std::string>{f.erstes.text});
        EXPECT_EQ(a.Beschriftungen[1].Zeilen, std::vector<std::string>{f.zweites.text});
        const bool ueber = r1.Links < r2.Rechts() && r2.Links < r1.Rechts() && r1.Oben < r2.Unten() && r2.Oben < r1.Unten();
        EXPECT_FALSE(ueber) << "label 2 covers label 1";
        // Anchored above its point, centred: the point is the middle of the box's lower edge.
        const Punkt p1 = m.ZuPixel(gerade[66].first, gerade[66].second);
        EXPECT_DOUBLE_EQ(r1.Links + r1.Breite / 2, p1.X);
        EXPECT_DOUBLE_EQ(r1.Unten(), p1.Y);
        bool aufKurve2 = false;
        for (int i = 1; i <= 101; ++i) {
            const Punkt p = m.ZuPixel(m.Reihe(1, 2).X(i), m.Reihe(1, 2).Y(i));
            if (std::fabs(r2.Links + r2.Breite / 2 - p.X) < 1e-9 && std::fabs(r2.Unten() - p.Y) < 1e-9) aufKurve2 = true;
        }
        EXPECT_TRUE(aufKurve2) << "label 2 on a point of curve 2";
        const Punkt eigen = m.ZuPixel(gerade[f.zweites.punkt - 1].first, gerade[f.zweites.punkt - 1].second);
        EXPECT_EQ(std::fabs(r2.Links + r2.Breite / 2 - eigen.X) < 1e-9 && std::fabs(r2.Unten() - eigen.Y) < 1e-9,
                  f.zweitesAmPunkt);
    }
}

// Two equal 3-point curves, both labelled at the same point: the second label
// steps along its curve as far as it must, to either end point and no
// farther than the nearest free point, and stays at its point where the rest
// of the curve is covered or beyond the plot area.
TEST_F(Chart, ACoveringLabelStepsAsFarAsTheEndPointsOfItsCurve) {
    using Punkte = std::vector<std::pair<double, double>>;
    const Punkte fernesEnde = {{1, 1}, {1.2, 1.2}, {9, 9}};
    const Punkte fernerAnfang = {{1, 1}, {8.8, 8.8}, {9, 9}};
    const Punkte weit = {{1, 1}, {5, 5}, {9, 9}};
    const Punkte eng = {{5, 5}, {5.1, 5.1}, {5.2, 5.2}};
    const Punkte hinaus = {{1, 1}, {1.2, 1.2}, {9, 11}};
    struct Fall {
        const char* was;
        const Punkte* kurve;
        int punkt;  // both labels
        int neu;    // where the second one stands
    };
    const Fall faelle[] = {
        {"from the first point to the last", &fernesEnde, 1, 3},
        {"from the middle past the first to the last", &fernesEnde, 2, 3},
        {"from the last point to the first", &fernerAnfang, 3, 1},
        {"from the middle to the first", &fernerAnfang, 2, 1},
        {"to the nearest free point, not beyond", &weit, 1, 2},
        {"no point free", &eng, 2, 2},
        {"the only free point beyond the plot area", &hinaus, 1, 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Fuelle(m, 1, 1, *f.kurve);
        Fuelle(m, 1, 2, *f.kurve);
        for (int k : {1, 2}) {
            auto& b = m.Beschriftung(k);
            b.Text = std::to_string(k) + " (alt)";
            b.Sichtbar = true;
            b.Reihennummer = k;
            b.Punkt = f.punkt;
        }
        const auto a = m.Aufteilung();
        ASSERT_EQ(a.Beschriftungen.size(), 2u);
        const Rechteck& r1 = a.Beschriftungen[0].Box;
        const Rechteck& r2 = a.Beschriftungen[1].Box;
        // Anchored above its point, centred: the point is the middle of the box's lower edge.
        auto amPunkt = [&](const Rechteck& r, int i) {
            const auto& [x, y] = (*f.kurve)[static_cast<size_t>(i - 1)];
            const Punkt p = m.ZuPixel(x, y);
            return std::fabs(r.Links + r.Breite / 2 - p.X) < 1e-9 && std::fabs(r.Unten() - p.Y) < 1e-9;
        };
        EXPECT_TRUE(amPunkt(r1, f.punkt)) << "label 1 keeps its point";
        for (int i = 1; i <= 3; ++i) EXPECT_EQ(amPunkt(r2, i), i == f.neu) << "label 2 at point " << i;
        const bool ueber = r1.Links < r2.Rechts() && r2.Links < r1.Rechts() && r1.Oben < r2.Unten() && r2.Oben < r1.Unten();
        EXPECT_EQ(ueber, f.neu == f.punkt) << "label 2 covers label 1";
    }
}

// Legend texts longer than the room the legend has are broken at blanks (a
// word too long for any line cut with "…"): a legend placed in the plot area
// stays in it at every width (one without a place in the chart), its entries
// inside it, their words all there.
TEST_F(Chart, ALongLegendIsWrappedWithinTheChart) {
    Fuelle(m, 1, 1, {{1, 1}, {2, 2}});
    Fuelle(m, 1, 2, {{1, 2}, {2, 3}});
    Fuelle(m, 1, 3, {{1, 3}, {2, 4}});
    const std::string lang = "K.1  T-V-Schnitt, 1000.0 kPa, CEOS Peng / Robinson (vor Datenänderung 1)";
    m.Reihe(1, 1).Legendentext = lang;
    m.Reihe(1, 2).Legendentext = "K.2  T-V-Schnitt, 1000.0 kPa, CEOS Peng / Robinson ";
    m.Reihe(1, 3).Legendentext = "K.3  Isotherme_mit_einem_sehr_sehr_langen_Namen_ohne_ein_einziges_Leerzeichen_dazwischen_und_mehr_Text";
    auto woerter = [](const std::string& t) {
        std::vector<std::string> w;
        std::string wort;
        for (char c : t + " ") {
            if (c != ' ') {
                wort += c;
            } else if (!wort.empty()) {
                w.push_back(wort);
                wort.clear();
            }
        }
        return w;
    };
    struct Fall {
        int breite;
        std::optional<int> links;
        int ausrichtung;
    };
    const Fall faelle[] = {
        {800, 600, LegendeSenkrecht}, {500, 300, LegendeSenkrecht}, {350, 300, LegendeSenkrecht},
        {500, std::nullopt, LegendeSenkrecht}, {500, 100, LegendeWaagrecht}, {300, std::nullopt, LegendeWaagrecht},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.breite) + " " + std::to_string(f.links.value_or(-1)) + " " +
                     std::to_string(f.ausrichtung));
        m.SetzeGroesse(f.breite, 400);
        m.Legende().Links = f.links;
        m.Legende().Oben = 20;
        m.Legende().Ausrichtung = f.ausrichtung;
        const auto a = m.Aufteilung();
        ASSERT_TRUE(a.Legende);
        // Placed in the plot area it keeps within it; else within the chart.
        const Rechteck& z = a.Zeichenflaeche;
        const bool imDiagramm = f.links && *f.links < z.Rechts();
        EXPECT_GE(a.Legende->Links, imDiagramm ? z.Links : 0);
        EXPECT_LE(a.Legende->Rechts(), imDiagramm ? z.Rechts() : a.Breite);
        ASSERT_EQ(a.Legendenzeilen.size(), 3u);
        for (const auto& e : a.Legendenzeilen) {
            EXPECT_GE(e.Muster.Links, a.Legende->Links);
            EXPECT_LE(e.Text.Rechts(), a.Legende->Rechts());
            EXPECT_LE(e.Text.Unten(), a.Legende->Unten());
            // Word by word as given, or its beginning cut with "…".
            std::string zusammen;
            for (const auto& z : e.Zeilen) zusammen += z + " ";
            const auto aus = woerter(zusammen), ein = woerter(m.Reihe(1, e.Reihe).Legendentext);
            ASSERT_EQ(aus.size(), ein.size()) << zusammen;
            for (size_t i = 0; i < aus.size(); ++i) {
                if (aus[i] == ein[i]) continue;
                const std::string punkte = "…";
                ASSERT_GT(aus[i].size(), punkte.size()) << aus[i];
                EXPECT_EQ(aus[i].substr(aus[i].size() - punkte.size()), punkte) << aus[i];
                EXPECT_EQ(ein[i].rfind(aus[i].substr(0, aus[i].size() - punkte.size()), 0), 0u) << aus[i];
            }
        }
        // The long word of curve 3 is cut: it fits in no legend here.
        EXPECT_NE(a.Legendenzeilen[2].Zeilen.back().find("…"), std::string::npos);
    }
    // With room the texts stay as they are, on one line each.
    m.SetzeGroesse(2000, 400);
    m.Legende().Links = 900;
    m.Legende().Ausrichtung = LegendeSenkrecht;
    const auto a = m.Aufteilung();
    ASSERT_EQ(a.Legendenzeilen.size(), 3u);
    EXPECT_EQ(a.Legendenzeilen[0].Zeilen, std::vector<std::string>{lang});
    EXPECT_EQ(a.Legende->Links, 900);
}

TEST_F(Chart, ALabelStandsBesideItsPointByItsAnchor) {
    TextBei(m, 30, "p(cr)", 5, 5).Abstand = 10;
    const Punkt p = m.ZuPixel(5, 5);
    for (int anker : {0, 1, 2, 16, 32, 1 | 16}) {
        m.Beschriftung(30).Anker = anker;
        const auto a = m.Aufteilung();
        ASSERT_EQ(a.Beschriftungen.size(), 1u);
        const Rechteck& r = a.Beschriftungen[0].Box;
        const double mx = r.Links + r.Breite / 2, my = r.Oben + r.Hoehe / 2;
        if (anker & AnkerRechts)
            EXPECT_DOUBLE_EQ(r.Links, p.X + 10) << anker;
        else if (anker & AnkerLinks)
            EXPECT_DOUBLE_EQ(r.Rechts(), p.X - 10) << anker;
        else
            EXPECT_DOUBLE_EQ(mx, p.X) << anker;
        if (anker & AnkerOben)
            EXPECT_DOUBLE_EQ(r.Unten(), p.Y - 10) << anker;
        else if (anker & AnkerUnten)
            EXPECT_DOUBLE_EQ(r.Oben, p.Y + 10) << anker;
        else
            EXPECT_DOUBLE_EQ(my, p.Y) << anker;
    }
}

// Blanks around a label's lines (the boiling-point text has 22 in front) do
// not move its text away from its point: the box is that of the trimmed lines.
TEST_F(Chart, ALabelIsPlacedByItsTrimmedText) {
    const Punkt p = m.ZuPixel(5, 5);
    const auto box = [&](const std::string& text, int anker) {
        auto& b = TextBei(m, 28, text, 5, 5);
        b.Anker = anker;
        const auto a = m.Aufteilung();
        EXPECT_EQ(a.Beschriftungen.size(), 1u) << text;
        return a.Beschriftungen.empty() ? Textbox{} : a.Beschriftungen[0];
    };
    for (int anker : {AnkerRechts, AnkerLinks, AnkerOben, AnkerAufPunkt}) {
        const Textbox knapp = box("T(LV) bei Normaldruck", anker);
        for (const std::string& text : {std::string(22, ' ') + "T(LV) bei Normaldruck", std::string("T(LV) bei Normaldruck  ")}) {
            const Textbox t = box(text, anker);
            EXPECT_EQ(t.Zeilen, std::vector<std::string>{"T(LV) bei Normaldruck"}) << anker;
            EXPECT_DOUBLE_EQ(t.Box.Links, knapp.Box.Links) << anker;
            EXPECT_DOUBLE_EQ(t.Box.Breite, knapp.Box.Breite) << anker;
        }
    }
    EXPECT_DOUBLE_EQ(box(std::string(22, ' ') + "T(LV) bei Normaldruck", AnkerRechts).Box.Links, p.X);
    // Each line of a text of several lines on its own; a line of blanks stays a line.
    EXPECT_EQ(box("  a \r   \r b ", AnkerRechts).Zeilen, (std::vector<std::string>{"a", "", "b"}));
    // The label keeps its text as written.
    EXPECT_EQ(m.Beschriftung(28).Text, "  a \r   \r b ");
}

// A text pasted or loaded with Windows line ends: CR LF is one break, so the
// title, footer and axis titles take the room of two lines, as with CR or LF.
TEST_F(Chart, TitlesFooterAndAxisTitlesTakeCrLfAsOneLineBreak) {
    struct Text {
        const char* was;
        std::string& (*text)(Modell&);
        std::optional<Rechteck> (*box)(const Aufteilung&);
        std::vector<std::string> (*zeilen)(const Aufteilung&);  // where the layout keeps them
        bool gedreht;  // lines side by side
    };
    const Text texte[] = {
        {"title", [](Modell& m) -> std::string& { return m.Kopf().Text; },
         [](const Aufteilung& a) { return a.Kopf; }, [](const Aufteilung& a) { return a.KopfZeilen; }, false},
        {"footer", [](Modell& m) -> std::string& { return m.Fuss().Text; },
         [](const Aufteilung& a) { return a.Fuss; }, [](const Aufteilung& a) { return a.FussZeilen; }, false},
        {"x-axis title", [](Modell& m) -> std::string& { return m.Achse("X").Titel; },
         [](const Aufteilung& a) { return a.X.Titel; }, nullptr, false},
        {"y-axis title", [](Modell& m) -> std::string& { return m.Achse("Y").Titel; },
         [](const Aufteilung& a) { return a.Y.Titel; }, nullptr, true},
    };
    for (const Text& t : texte) {
        const auto hoehe = [&](const std::string& text) {
            t.text(m) = text;
            const auto box = t.box(m.Aufteilung());
            EXPECT_TRUE(box) << t.was;
            return !box ? 0.0 : t.gedreht ? box->Breite : box->Hoehe;
        };
        const double eine = hoehe("p / kPa"), zwei = hoehe("p / kPa\rbei 300 K");
        ASSERT_GT(zwei, eine) << t.was;
        for (const char* umbruch : {"\n", "\r\n"}) {
            const std::string text = std::string("p / kPa") + umbruch + "bei 300 K";
            const char* mit = umbruch[0] == '\n' ? " with LF" : " with CR LF";
            EXPECT_EQ(hoehe(text), zwei) << t.was << mit << ": one line is " << eine << " px high";
            if (t.zeilen) {
                EXPECT_EQ(t.zeilen(m.Aufteilung()), (std::vector<std::string>{"p / kPa", "bei 300 K"})) << t.was << mit;
            }
        }
        t.text(m).clear();
    }
}

TEST_F(Chart, AreasFollowTheirSettings) {
    auto& d = m.Diagrammflaeche();
    d.Links = 5;
    d.Oben = 16;
    d.Breite = 400;
    d.Hoehe = 340;
    auto& z = m.Zeichenflaeche();
    z.Raender[RandOben] = {30, false};
    z.Raender[RandLinks] = {50, false};
    const auto a = m.Aufteilung();
    EXPECT_EQ(a.Diagrammflaeche, (Rechteck{5, 16, 400, 340}));
    EXPECT_DOUBLE_EQ(a.Zeichenflaeche.Oben, 46);
    EXPECT_DOUBLE_EQ(a.Zeichenflaeche.Links, 55);
    // Automatic margins leave room for the numbers and the axis titles.
    const double ohneTitel = a.Raender[RandUnten];
    m.Achse("X").Titel = "T / K";
    m.Achse("Y").Titel = "p / kPa";
    const auto b = m.Aufteilung();
    EXPECT_GT(b.Raender[RandUnten], ohneTitel);
    EXPECT_DOUBLE_EQ(b.Raender[RandLinks], 50);
    ASSERT_TRUE(b.X.Titel && b.Y.Titel);
    EXPECT_GE(b.X.Titel->Oben, b.X.Zahlen.front().Box.Unten());
    EXPECT_LE(b.X.Titel->Unten(), b.Diagrammflaeche.Unten());
    for (const auto& zahl : b.X.Zahlen) EXPECT_GE(zahl.Box.Oben, b.Zeichenflaeche.Unten());
    for (const auto& zahl : b.Y.Zahlen) EXPECT_LE(zahl.Box.Rechts(), b.Zeichenflaeche.Links);
}

}  // namespace
}  // namespace qirv::chart2d
