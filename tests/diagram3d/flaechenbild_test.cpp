// The default p(v, T) surface of Peng-Robinson water as the 3D window first
// shows it, as a scene: light and shade that show its shape, thin mesh lines,
// contour lines that stand out over it, the ceiling projection over it and a
// label that can be read on it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "diagram3d/fenster3d.h"
#include "diagram3d/flaeche3d.h"
#include "diagram3d/kritischerpunkt.h"
#include "diagram3d/szene.h"
#include "wasser_fixture.h"

namespace qirv {
namespace {

using chart3d::Element;
using chart3d::Szene;
using chart3d::Teil;

// CIE lightness L* (0 black to 100 white) of a colour 0x00BBGGRR.
double Helligkeit(uint32_t bgr) {
    auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    const double r = linear((bgr & 0xFF) / 255.0), g = linear(((bgr >> 8) & 0xFF) / 255.0),
                 b = linear(((bgr >> 16) & 0xFF) / 255.0);
    const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    return y > 216.0 / 24389 ? 116 * std::cbrt(y) - 16 : y * 24389.0 / 27;
}

double Anteil(std::vector<double> v, double q) {
    std::sort(v.begin(), v.end());
    return v[static_cast<size_t>(q * (v.size() - 1))];
}

class Flaechenbild : public ::testing::Test {
protected:
    void SetUp() override {
        test::WasserPR();
        test::Anfrage3D(1);
        // The chart of the window at 1600 x 1000, as its load leaves it.
        m.SetzeGroesse(1018, 660);
        RichteChart3DEin(m, Graph3DKopftext(Bereich3D.Titel3D, "Wasser"), 11, 17);
        InitGraph3D(m, Bereich3D, 1);
        m.LadeGitter(CalcCurve3D(1, GitterNXStart, GitterNYStart, Bereich3D, false));
    }
    std::vector<const Element*> Teile(const Szene& s, Teil art) const {
        std::vector<const Element*> v;
        for (const Element& e : s.Elemente)
            if (e.Art == art) v.push_back(&e);
        return v;
    }
    chart3d::Modell m;
};

// Lit and shaded cells of the upper side span a wide range of lightness, and
// the surface as a whole is no dark block.
TEST_F(Flaechenbild, LightAndShadeShowTheShape) {
    const Szene s = BaueSzene(m);
    std::vector<double> l;
    for (const Element* e : Teile(s, Teil::Flaeche)) l.push_back(Helligkeit(e->Farbe));
    ASSERT_GT(l.size(), 2000u);
    EXPECT_GE(Anteil(l, 0.9) - Anteil(l, 0.1), 30) << "P10 " << Anteil(l, 0.1) << ", P90 " << Anteil(l, 0.9);
    EXPECT_GE(Anteil(l, 0.5), 38) << "P50 " << Anteil(l, 0.5);
    // Still the front colour: blue, however lit.
    for (const Element* e : Teile(s, Teil::Flaeche)) {
        const int r = e->Farbe & 0xFF, b = (e->Farbe >> 16) & 0xFF;
        EXPECT_GT(b, r + 40) << std::hex << e->Farbe;
    }
}

// Mesh lines are thin and darker than the cell they lie on, but not black.
TEST_F(Flaechenbild, MeshLinesAreThinAndBetweenTheSurfaceAndBlack) {
    const Szene s = BaueSzene(m);
    std::map<int, uint32_t> fuellung;
    for (const Element* e : Teile(s, Teil::Flaeche)) fuellung[e->Zelle] = e->Farbe;
    const auto netz = Teile(s, Teil::Netz);
    ASSERT_GT(netz.size(), 1000u);
    for (const Element* e : netz) {
        EXPECT_LT(e->Breite, 1) << "mesh line width";
        ASSERT_TRUE(fuellung.count(e->Zelle));
        const uint32_t f = fuellung[e->Zelle];
        for (int k : {0, 8, 16}) {
            const double kf = (f >> k) & 0xFF, kn = (e->Farbe >> k) & 0xFF;
            EXPECT_LE(kn, 0.8 * kf + 1) << std::hex << e->Farbe << " on " << f;
            EXPECT_GE(kn, 0.3 * kf - 1) << std::hex << e->Farbe << " on " << f;
        }
        EXPECT_NE(e->Farbe, 0u) << std::hex << " on " << f;
        if (HasFailure()) break;
    }
}

// Contour lines z = const: wider than the mesh, in a colour of their own that
// stands out from the cell under them, over its fill and mesh.
TEST_F(Flaechenbild, ContourLinesStandOutOverTheSurface) {
    m.Konturen().Linien = true;
    const Szene s = BaueSzene(m);
    std::map<int, uint32_t> fuellung;
    std::map<int, size_t> letzteFlaeche;
    std::vector<uint32_t> netzfarben;
    for (size_t i = 0; i < s.Elemente.size(); ++i) {
        const Element& e = s.Elemente[i];
        if (e.Art == Teil::Flaeche) fuellung[e.Zelle] = e.Farbe, letzteFlaeche[e.Zelle] = i;
        if (e.Art == Teil::Netz) netzfarben.push_back(e.Farbe);
    }
    int konturen = 0;
    for (size_t i = 0; i < s.Elemente.size(); ++i) {
        const Element& e = s.Elemente[i];
        if (e.Art != Teil::Kontur) continue;
        ++konturen;
        ASSERT_TRUE(fuellung.count(e.Zelle));
        EXPECT_GT(i, letzteFlaeche[e.Zelle]);
        EXPECT_GE(e.Breite, 1.2);
        EXPECT_EQ(std::count(netzfarben.begin(), netzfarben.end(), e.Farbe), 0) << std::hex << e.Farbe;
        // The line or its border differs clearly from the cell, whatever its light.
        const double lf = Helligkeit(fuellung[e.Zelle]);
        double abstand = std::fabs(Helligkeit(e.Farbe) - lf);
        if (e.Randbreite > 0) {
            EXPECT_GT(e.Randbreite, e.Breite);
            abstand = std::max(abstand, std::fabs(Helligkeit(e.Randfarbe) - lf));
        }
        EXPECT_GE(abstand, 40) << std::hex << e.Farbe << " on " << fuellung[e.Zelle];
        if (HasFailure()) break;
    }
    EXPECT_GT(konturen, 500);
}

// The projection onto the ceiling lies over the surface: drawn after it, its
// zones letting the surface show through, its lines as the contour lines.
TEST_F(Flaechenbild, TheCeilingProjectionLiesOverTheSurface) {
    m.Decke() = {true, true};
    m.Konturen().Linien = true;
    const Szene s = BaueSzene(m);
    size_t letzteFlaeche = 0, ersteDecke = s.Elemente.size();
    int zonen = 0, linien = 0, falsch = 0;
    uint32_t konturfarbe = 0;
    for (size_t i = 0; i < s.Elemente.size(); ++i) {
        const Element& e = s.Elemente[i];
        if (e.Art == Teil::Flaeche || e.Art == Teil::Netz || e.Art == Teil::Kontur) letzteFlaeche = i;
        if (e.Art == Teil::Kontur) konturfarbe = e.Farbe;
        if (e.Art != Teil::Decke) continue;
        ersteDecke = std::min(ersteDecke, i);
        if (e.Form == chart3d::Form::Polygon) {
            ++zonen;
            falsch += e.Deckung >= 230 || e.Deckung <= 100;
        } else {
            ++linien;
            falsch += e.Deckung != 255 || e.Farbe != konturfarbe || e.Breite < 1.2 || e.Randbreite <= e.Breite;
        }
    }
    EXPECT_EQ(falsch, 0);
    EXPECT_GT(zonen, 100);
    EXPECT_GT(linien, 100);
    EXPECT_GT(ersteDecke, letzteFlaeche);
}

// The marker "CrP", black on whatever lies behind it, has a light ground.
TEST_F(Flaechenbild, ALabelHasAGroundThatSetsItOff) {
    const auto k = KritischerPunkt3D(1);
    ASSERT_TRUE(k);
    const int n = m.NeueBeschriftung();
    m.Beschriftung(n) = {"CrP", {"ARIAL", 9, true}, 0, true, k->X, k->Y, k->Z};
    const Szene s = BaueSzene(m);
    const auto texte = Teile(s, Teil::Beschriftung);
    ASSERT_EQ(texte.size(), 1u);
    const chart3d::Szenentext& t = s.Texte[static_cast<size_t>(texte[0]->Erster)];
    ASSERT_TRUE(t.Hintergrund);
    EXPECT_GE(std::fabs(Helligkeit(*t.Hintergrund) - Helligkeit(t.Farbe)), 70);
    EXPECT_GE(t.HintergrundDeckung, 180);
    EXPECT_GT(t.Polster, 0);
    // Drawn after the surface, where nothing covers it.
    EXPECT_GT(texte[0] - &s.Elemente[0], Teile(s, Teil::Flaeche).back() - &s.Elemente[0]);
}

}  // namespace
}  // namespace qirv
