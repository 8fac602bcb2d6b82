#include "diagram3d/chart3d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <stdexcept>

#include "diagram3d/szene.h"
#include "gitterfuellung.h"

namespace qirv::chart3d {
namespace {

// Counts the repaints the chart asks for.
class Zaehler : public Ansicht {
public:
    int Breite() const override { return 600; }
    int Hoehe() const override { return 400; }
    const platform::Textmass& Mass() const override { return mass; }
    void Neuzeichnen() override { ++neu; }
    platform::Schaetzmass mass;
    int neu = 0;
};

TEST(Chart3D, ABatchRepaintsOnceAtItsOuterEnd) {
    Modell m;
    Zaehler z;
    m.SetzeAnsicht(&z);
    m.Erhebung().Schattierung = true;
    EXPECT_EQ(z.neu, 1);  // outside a batch every change repaints
    z.neu = 0;
    m.SetzeStapel(true);
    m.Achse("X").Titel = "v";
    m.SetzeStapel(true);  // a handler inside a handler
    m.Konturen().Stufen = 26;
    m.LadeGitter(test::Paraboloid(5));
    m.SetzeStapel(false);
    EXPECT_EQ(z.neu, 0);
    EXPECT_TRUE(m.Stapel());
    m.Kopf().Text = "Kopf";
    m.SetzeStapel(false);
    EXPECT_EQ(z.neu, 1);
    EXPECT_FALSE(m.Stapel());
    // A batch without a change does not repaint; an extra end does nothing.
    m.SetzeStapel(true);
    m.SetzeStapel(false);
    m.SetzeStapel(false);
    EXPECT_EQ(z.neu, 1);
    // Reading never repaints.
    (void)m.Grenzen("Z");
    (void)BaueSzene(m);
    EXPECT_EQ(z.neu, 1);
    m.SetzeAnsicht(nullptr);
}

TEST(Chart3D, AutomaticLimitsFollowTheDataWithoutHoles) {
    Modell m;
    auto g = test::Flaeche(5, 4, 10, 18, 300, 270, [](double x, double y) { return x + y; });
    g.Wert(4, 0) = static_cast<float>(kLochwert);            // the largest value, a hole
    g.Wert(0, 3) = -std::numeric_limits<float>::infinity();  // not finite: a hole as well
    m.LadeGitter(g);
    EXPECT_EQ(m.Grenzen("x"), (Spanne{10, 18}));
    EXPECT_EQ(m.Grenzen("Y"), (Spanne{270, 300}));  // a negative step: still in order
    EXPECT_EQ(m.Grenzen("Z"), (Spanne{12 + 270, 16 + 300}));
    // A limit set by hand holds while its automatic mode is off.
    m.Achse("Z").Max = 1000;
    EXPECT_EQ(m.Grenzen("Z").Max, 316);
    m.Achse("Z").MaxAutomatisch = false;
    EXPECT_EQ(m.Grenzen("Z"), (Spanne{282, 1000}));
    // Without any value z shows 0..1; equal limits are widened.
    m.LadeGitter(Hoehengitter(2, 2, 0, 0, 1, 1));
    m.Achse("Z").MaxAutomatisch = true;
    EXPECT_LT(m.Grenzen("Z").Min, 0);
    EXPECT_GT(m.Grenzen("Z").Max, 0);
    m.LadeGitter(Hoehengitter{});
    EXPECT_EQ(m.Grenzen("Z"), (Spanne{0, 1}));
    EXPECT_THROW(m.Achse("W"), std::out_of_range);
}

TEST(Chart3D, AGridThatDoesNotFitTogetherIsRefusedAndTheOldOneStays) {
    Modell m;
    m.LadeGitter(test::Paraboloid(5));
    const Hoehengitter vorher = m.Gitter();
    Hoehengitter zuKurz(3, 3, 0, 0, 1, 1);
    zuKurz.Z.pop_back();
    Hoehengitter schritt(3, 3, 0, 0, 1, 1);
    schritt.SpaltenSchritt = std::nan("");
    Hoehengitter negativ;
    negativ.Zeilen = -1;
    for (const Hoehengitter* g : {&zuKurz, &schritt, &negativ}) {
        EXPECT_THROW(m.LadeGitter(*g), std::invalid_argument);
        EXPECT_EQ(m.Gitter(), vorher);
    }
    EXPECT_THROW(Hoehengitter(kMaxKnoten + 1, 2, 0, 0, 1, 1), std::invalid_argument);
}

TEST(Chart3D, TheChartAreaIsHeldToItsLimitsAndReadsBack) {
    Modell m;
    m.SetzeGroesse(800, 500);
    EXPECT_EQ(m.Lage(), (Flaechenlage{0, 0, 800, 500}));
    m.SetzeLage({-5, 40, 5, 50000});
    EXPECT_EQ(m.Lage(), (Flaechenlage{0, 40, kMinGroesse, kMaxLage}));
    // An edge moved with the opposite one kept, as the window's bars do it.
    m.SetzeLage({10, 20, 700, 400});
    const int alt = m.Lage().Oben;
    auto l = m.Lage();
    l.Oben = 25;
    m.SetzeLage(l);
    l = m.Lage();
    l.Hoehe += alt - l.Oben;
    m.SetzeLage(l);
    EXPECT_EQ(m.Lage().Oben + m.Lage().Hoehe, 420);
}

TEST(Chart3D, HeaderWidthCentresItAndTheFooterStandsAtTheBottom) {
    Modell m;
    m.SetzeGroesse(800, 500);
    EXPECT_FALSE(m.Aufteilung().Kopf);
    m.Kopf().Text = "Druck p(v, T)\rfür Wasser";
    m.Fuss().Text = "Zusatz";
    const auto a = m.Aufteilung();
    ASSERT_TRUE(a.Kopf && a.Fuss);
    EXPECT_EQ(a.Kopf->Zeilen.size(), 2u);
    EXPECT_NEAR(a.Kopf->Box.Links, (800 - a.Kopf->Box.Breite) / 2, 1e-9);
    EXPECT_GT(a.Kopf->Box.Breite, m.Mass().Breite(m.Kopf().Schrift, "für Wasser"));
    EXPECT_NEAR(a.Fuss->Box.Unten(), 495, 1e-9);
    // As the window centres it: left = (chart-area width - header width) / 2.
    m.Kopf().Links = static_cast<int>((m.Lage().Breite - a.Kopf->Box.Breite) / 2);
    m.Kopf().Oben = 25;
    EXPECT_NEAR(m.Aufteilung().Kopf->Box.Oben, 25, 1e-9);
}

// Distinct screen rows of the x mesh lines in a top view of a flat grid.
std::set<long> NetzZeilen(const Modell& m) {
    std::set<long> zeilen;
    const Szene s = BaueSzene(m);
    for (const auto& e : s.Elemente)
        if (e.Art == Teil::Netz) {
            const auto& a = s.Punkte[static_cast<size_t>(e.Erster)];
            const auto& b = s.Punkte[static_cast<size_t>(e.Erster + 1)];
            EXPECT_NEAR(a.Y, b.Y, 1e-6);  // along x
            zeilen.insert(std::lround(a.Y * 1000));
        }
    return zeilen;
}

TEST(Chart3D, MeshFilterTwoDrawsEveryOtherLine) {
    Modell m;
    m.SetzeGroesse(600, 400);
    m.Blick() = {90, 0, 0};
    for (int n : {21, 20}) {
        m.LadeGitter(test::Flaeche(7, n, 0, 1, 0, 1, [](double, double) { return 1.0; }));
        m.Oberflaeche() = {true, true, false, 1, 1};
        const auto alle = NetzZeilen(m);
        EXPECT_EQ(alle.size(), static_cast<size_t>(n));
        for (int filter : {0, 1}) {
            m.Oberflaeche().XFilter = filter;
            EXPECT_EQ(NetzZeilen(m), alle) << filter;
        }
        m.Oberflaeche().XFilter = 2;
        const auto halb = NetzZeilen(m);
        EXPECT_EQ(halb.size(), static_cast<size_t>((n + 1) / 2)) << n;
        // Every second one from the first y node on.
        auto it = alle.rbegin();  // the first y node is lowest on the screen
        for (long z : std::vector<long>(halb.rbegin(), halb.rend())) {
            EXPECT_EQ(z, *it);
            std::advance(it, std::min<long>(2, std::distance(it, alle.rend())));
        }
        // No mesh without the elevation's mesh flag or the direction's flag.
        m.Erhebung().Netz = false;
        EXPECT_TRUE(NetzZeilen(m).empty());
        m.Erhebung().Netz = true;
        m.Oberflaeche().XLinien = false;
        EXPECT_TRUE(NetzZeilen(m).empty());
    }
}

// The rotate map of the 3D window and a 5-pixel drag.
TEST(Chart3D, ActionsTurnEnlargeMoveAndCancel) {
    Modell m;
    m.SetzeGroesse(600, 400);
    const Blick start = m.Blick();
    ASSERT_EQ(m.AktionFuer(Ereignis::LinksZiehen, 1, 0), AktionDrehen);
    EXPECT_FALSE(m.AktionFuer(Ereignis::LinksZiehen, 0, 0));
    m.FuehreAktionAus(AktionBeginn, 100, 100);
    m.FuehreAktionAus(AktionDrehen, 110, 104);
    EXPECT_DOUBLE_EQ(m.Blick().Dritter, start.Dritter + 5);
    EXPECT_DOUBLE_EQ(m.Blick().Erster, start.Erster + 2);
    m.FuehreAktionAus(AktionAbbruch, 0, 0);  // Esc: back to the start of the drag
    EXPECT_EQ(m.Blick(), start);
    m.FuehreAktionAus(AktionBeginn, 0, 100);
    m.FuehreAktionAus(AktionVergroessern, 0, 0);  // 100 pixels up
    m.FuehreAktionAus(AktionVerschieben, 7, -3);  // a mode change in the drag
    m.FuehreAktionAus(AktionEnde, 7, -3);
    EXPECT_DOUBLE_EQ(m.Blick().Skalierung, 2);
    EXPECT_DOUBLE_EQ(m.Blick().VerschiebungX, 7);
    EXPECT_DOUBLE_EQ(m.Blick().VerschiebungY, -3);
    m.FuehreAktionAus(AktionAbbruch, 0, 0);  // after the end there is nothing to cancel
    EXPECT_DOUBLE_EQ(m.Blick().Skalierung, 2);
    m.FuehreAktionAus(AktionZuruecksetzen, 0, 0);
    EXPECT_EQ(m.Blick(), start);
    // A rotation hook may change the angles it is given after every step.
    m.SetzeDrehhaken([](double& erster, double& zweiter) {
        erster = std::clamp(erster, 0.0, 120.0);
        zweiter = 0;
    });
    m.Blick().Zweiter = 7;
    m.FuehreAktionAus(AktionBeginn, 0, 0);
    m.FuehreAktionAus(AktionDrehen, 0, 400);
    EXPECT_EQ(m.Blick().Erster, 120);
    EXPECT_EQ(m.Blick().Zweiter, 0);
    m.FuehreAktionAus(AktionDrehen, 0, -400);
    EXPECT_EQ(m.Blick().Erster, 0);
}

TEST(Chart3D, BoxZoomMakesTheBoxFillTheChartArea) {
    Modell m;
    m.SetzeGroesse(600, 400);
    const auto vorher = m.Aufteilung().Projektion;
    // The box around (360, 250), 60 x 40, fits ten times into the 600 x 400 area.
    m.FuehreAktionAus(ZoomBeginn, 330, 270);
    m.FuehreAktionAus(ZoomZiehen, 390, 230);
    ASSERT_TRUE(m.Zoomrahmen());
    EXPECT_EQ(*m.Zoomrahmen(), (Rechteck{330, 230, 60, 40}));
    m.FuehreAktionAus(ZoomEnde, 390, 230);
    EXPECT_FALSE(m.Zoomrahmen());
    EXPECT_DOUBLE_EQ(m.Blick().Skalierung, 10);
    const auto nachher = m.Aufteilung().Projektion;
    const Vektor v{0.1, -0.2, 0.3};
    const Punkt a = vorher.ZuPixel(v), b = nachher.ZuPixel(v);
    EXPECT_NEAR(b.X, 300 + 10 * (a.X - 360), 1e-9);
    EXPECT_NEAR(b.Y, 200 + 10 * (a.Y - 250), 1e-9);
    // A box under 3 pixels, or one cancelled, zooms nothing.
    const Blick blick = m.Blick();
    m.FuehreAktionAus(ZoomBeginn, 10, 10);
    m.FuehreAktionAus(ZoomEnde, 12, 100);
    m.FuehreAktionAus(ZoomBeginn, 10, 10);
    m.FuehreAktionAus(ZoomZiehen, 100, 100);
    m.FuehreAktionAus(ZoomAbbruch, 100, 100);
    m.FuehreAktionAus(ZoomEnde, 100, 100);
    EXPECT_EQ(m.Blick(), blick);
}

}  // namespace
}  // namespace qirv::chart3d

namespace qirv::chart3d {
namespace {

// Blue when more blue than red and green (colours are 0x00BBGGRR).
bool Blaeulich(uint32_t c) { return ((c >> 16) & 0xFF) > 2 * (c & 0xFF) + 10; }

TEST(Chart3D, CellFillsFollowTheSurfaceSettings) {
    struct Fall {
        const char* was;
        double erster;  // first angle: above the surface or below it
        bool massiv, schattierung, transparent;
        int flaechen;  // cells filled (of 16)
        bool vorn;     // in the front colour (blue), else the back one (grey)
        uint8_t deckung;
    };
    const Fall faelle[] = {
        {"seen from above", 30, true, true, false, 16, true, 255},
        {"seen from below", -30, true, true, false, 16, false, 255},
        {"transparent", 30, true, true, true, 16, true, 128},
        {"solid only: hides in the background colour", 30, true, false, false, 16, false, 255},
        {"neither: only lines", 30, false, false, false, 0, false, 255},
    };
    for (const auto& f : faelle) {
        Modell m;
        m.SetzeGroesse(600, 400);
        m.LadeGitter(test::Flaeche(5, 5, 0, 1, 0, 1, [](double x, double y) { return 0.3 * x + 0.2 * y; }));
        m.Blick() = {f.erster, 0, -35};
        m.Oberflaeche().Massiv = f.massiv;
        m.Erhebung() = {true, f.schattierung, f.transparent, 0xFF0000, 0xC0C0C0};
        int flaechen = 0;
        for (const auto& e : BaueSzene(m).Elemente) {
            if (e.Art != Teil::Flaeche) continue;
            ++flaechen;
            EXPECT_EQ(e.Deckung, f.deckung) << f.was;
            if (!f.schattierung) {
                EXPECT_EQ(e.Farbe, m.Chart().Hintergrund) << f.was;
            } else {
                EXPECT_EQ(Blaeulich(e.Farbe), f.vorn) << f.was << std::hex << " " << e.Farbe;
            }
        }
        EXPECT_EQ(flaechen, f.flaechen) << f.was;
    }
}

// A caloric surface with long z numbers and titles, as the 3D window shows it
// at the start view in chart areas of 520 pixels height.
class Beschriftet : public ::testing::Test {
protected:
    void SetUp() override {
        m.LadeGitter(test::Flaeche(9, 9, 0, 35000, 500, 900, [](double p, double T) { return 100 * T - p - 60000; }));
        m.Achse("X").Titel = "p / kPa";
        m.Achse("Y").Titel = "T / K";
        m.Achse("Z").Titel = "h / (kJ/kmol)";
        m.Blick().Dritter = -35;
    }
    // The numbers and titles of the picture and the chart area.
    std::vector<Rechteck> Lettern() const {
        std::vector<Rechteck> r;
        const Szene s = BaueSzene(m);
        for (const auto& e : s.Elemente)
            if (e.Art == Teil::Zahl || e.Art == Teil::Titel) r.push_back(s.Texte[static_cast<size_t>(e.Erster)].Box);
        return r;
    }
    Modell m;
};

TEST_F(Beschriftet, ANarrowChartAreaMovesAndShrinksTheCubeSoThatItsLetteringStaysInside) {
    struct Fall {
        int breite;
        bool versetzt, verkleinert;
    } faelle[] = {{900, false, false}, {500, true, false}, {330, true, true}};
    for (const Fall& f : faelle) {
        m.SetzeGroesse(f.breite, 520);
        const Aufteilung a = m.Aufteilung();
        EXPECT_EQ(a.Versatz.X != 0, f.versetzt) << f.breite;
        EXPECT_EQ(a.Versatz.Y, 0) << f.breite;
        EXPECT_EQ(a.Fuellung < 1, f.verkleinert) << f.breite;
        const std::vector<Rechteck> lettern = Lettern();
        ASSERT_GT(lettern.size(), 10u);
        for (const Rechteck& r : lettern) {
            EXPECT_GE(r.Links, a.Flaeche.Links + 1.99) << f.breite;
            EXPECT_LE(r.Rechts(), a.Flaeche.Rechts() - 1.99) << f.breite;
        }
        // As large as fits: a little larger cuts something off.
        if (f.verkleinert) {
            const Projektion groesser(m.Grenzen("X"), m.Grenzen("Y"), m.Grenzen("Z"), m.Blick(), a.Flaeche,
                                      a.Fuellung * 1.02, a.Versatz);
            double links = HUGE_VAL, rechts = -HUGE_VAL;
            for (const Achsentext& t : Achsentexte(m.Stand(), groesser, m.Mass())) {
                links = std::min(links, t.Text.Box.Links);
                rechts = std::max(rechts, t.Text.Box.Rechts());
            }
            EXPECT_GT(rechts - links, a.Flaeche.Breite - 4) << f.breite;
        }
    }
    // The view's own zoom and shift change nothing of it.
    m.SetzeGroesse(500, 520);
    const Aufteilung start = m.Aufteilung();
    m.Blick().Skalierung = 3;
    m.Blick().VerschiebungX = -80;
    EXPECT_EQ(m.Aufteilung().Versatz, start.Versatz);
    EXPECT_EQ(m.Aufteilung().Fuellung, start.Fuellung);
}

TEST_F(Beschriftet, ABoxZoomOfAMovedCubeBringsTheBoxToTheMiddle) {
    m.SetzeGroesse(500, 520);
    const Aufteilung vorher = m.Aufteilung();
    ASSERT_NE(vorher.Versatz.X, 0);
    m.FuehreAktionAus(ZoomBeginn, 200, 230);
    m.FuehreAktionAus(ZoomEnde, 300, 330);
    const Aufteilung nachher = m.Aufteilung();
    EXPECT_DOUBLE_EQ(m.Blick().Skalierung, 5);
    // What stood at the box's centre (250, 280) stands at the area's (250, 260).
    const Vektor v{0.1, -0.2, 0.3};
    const Punkt a = vorher.Projektion.ZuPixel(v), b = nachher.Projektion.ZuPixel(v);
    EXPECT_NEAR(b.X, 250 + 5 * (a.X - 250), 1e-9);
    EXPECT_NEAR(b.Y, 260 + 5 * (a.Y - 280), 1e-9);
}

TEST(Chart3D, LabelsStandAtTheirPointWhileShown) {
    Modell m;
    m.SetzeGroesse(600, 400);
    m.LadeGitter(test::Paraboloid(5));
    const int k = m.NeueBeschriftung();
    EXPECT_EQ(k, 1);
    m.Beschriftung(k) = {"CrP", {"ARIAL", 9, true}, 0, true, 1, -1, 4};
    EXPECT_THROW(m.Beschriftung(2), std::out_of_range);
    auto texte = [&] {
        std::vector<Szenentext> t;
        const Szene s = BaueSzene(m);
        for (const auto& e : s.Elemente)
            if (e.Art == Teil::Beschriftung) t.push_back(s.Texte[static_cast<size_t>(e.Erster)]);
        return t;
    };
    const auto t = texte();
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].Zeilen, std::vector<std::string>{"CrP"});
    EXPECT_TRUE(t[0].Schrift.bold);
    // Its box starts just right of and above the point.
    const Punkt p = m.Aufteilung().Projektion.ZuPixel(1, -1, 4);
    EXPECT_NEAR(t[0].Box.Links, p.X + 2, 1e-9);
    EXPECT_NEAR(t[0].Box.Unten(), p.Y - 2, 1e-9);
    m.Beschriftung(k).Sichtbar = false;
    EXPECT_TRUE(texte().empty());
}

}  // namespace
}  // namespace qirv::chart3d
