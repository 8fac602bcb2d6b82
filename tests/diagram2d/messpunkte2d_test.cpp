// Measured points in the 2D diagram: which data points a diagram takes, and
// where they land in its coordinates.
#include "diagram2d/messpunkte2d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/state.h"

namespace qirv {
namespace {

using Paare = std::vector<std::pair<double, double>>;

Messdaten Punkte(const std::vector<Messpunkt>& punkte) {
    Messdaten d;
    d.Datenpunkt.insert(d.Datenpunkt.end(), punkte.begin(), punkte.end());
    d.AnzahlDatensaetze = static_cast<int>(punkte.size());
    return d;
}

Paare Liste(const Messpunktauswahl& a) {
    Paare p;
    for (size_t i = 1; i < a.Liste.size(); ++i) p.emplace_back(a.Liste[i].x, a.Liste[i].y);
    return p;
}

void Gleich(const Paare& ist, const Paare& soll, const std::string& wo) {
    ASSERT_EQ(ist.size(), soll.size()) << wo;
    for (size_t i = 0; i < ist.size(); ++i) {
        EXPECT_FLOAT_EQ(ist[i].first, soll[i].first) << wo << " x " << i;
        EXPECT_FLOAT_EQ(ist[i].second, soll[i].second) << wo << " y " << i;
    }
}

class Messpunkte : public ::testing::Test {
protected:
    // The rows' molar mass is 20; the current substance's is another.
    void SetUp() override { AktStoff.Molmasse = 99; }
    // T 300 K, p 1000 kPa, liquid 800 and vapour 10 kg/m^3 (v 0.025 and 2
    // m^3/kmol), delta(LV)h 30000, cp 75.
    static Messpunkt Punkt(double T = 300, double p = 1000, float rL = 800, float rV = 10) {
        Messpunkt m;
        m.T = T;
        m.p = p;
        m.rhoL = rL;
        m.rhoV = rV;
        m.dhLV = 30000;
        m.cp = 75;
        return m;
    }
};

TEST_F(Messpunkte, EachDiagramTakesItsCoordinates) {
    struct Fall {
        std::vector<int> codes;
        Paare soll;
    };
    const Fall faelle[] = {
        // Liquid first on the isotherms over v, vapour first everywhere else.
        {{1}, {{0.025, 1000}, {2, 1000}}},
        {{2}, {{1000, 2000}, {1000, 25}}},
        {{26, 27}, {{1000, 10}, {1000, 800}}},
        {{3, 7}, {{2, 300}, {0.025, 300}}},
        {{4}, {{10, 300}, {800, 300}}},
        {{5, 9, 306, 307, 308, 309, 312, 313, 314, 315}, {{300, 1000}}},
        {{6}, {{2, 1000}, {0.025, 1000}}},
        {{8, 300}, {{300, 10}, {300, 800}}},
        {{106}, {{1000, 2000}, {1000, 25}}},
        {{10}, {{1 / 300.0, std::log(1000.0)}}},
        {{13, 305}, {{300, 30000}}},
        {{302, 303, 304, 311}, {{300, 75}}},
        {{0, 11, 12, 14, 19, 22, 25, 30, 34, 40, 43, 90, 95, 148, 160, 180, 185, 301, 310}, {}},
    };
    const Messdaten d = Punkte({Punkt()});
    for (const Fall& f : faelle)
        for (int code : f.codes) {
            const Messpunktauswahl a = MesspunkteFuer(code, d, 300, 1000, 20);
            Gleich(Liste(a), f.soll, "Code " + std::to_string(code));
            EXPECT_EQ(a.Gefunden, !f.soll.empty()) << code;
        }
}

// Densities in T-rho stay kg/m^3 in every unit; p v over p is in the display
// units of p and v as code 2 is.
TEST_F(Messpunkte, SpecificAndReducedUnits) {
    struct Fall {
        const char* name;
        float tf, pf;
        double vf;
        Paare code4, code106;
    };
    const Fall faelle[] = {
        {"spezifisch", 1, 1, 1 / 20.0, {{10, 300}, {800, 300}}, {{1000, 100}, {1000, 1.25}}},
        {"reduziert", 1 / 600.0f, 1 / 5000.0f, 1 / 0.2, {{10, 300 / 600.0}, {800, 300 / 600.0}},
         {{0.2, 2}, {0.2, 0.025}}},
    };
    const Messdaten d = Punkte({Punkt()});
    for (const Fall& f : faelle) {
        Einheit.TFaktor = f.tf;
        Einheit.pFaktor = f.pf;
        Einheit.VolFaktor = f.vf;
        Gleich(Liste(MesspunkteFuer(4, d, 300, 1000, 20)), f.code4, std::string(f.name) + " 4");
        Gleich(Liste(MesspunkteFuer(106, d, 300, 1000, 20)), f.code106, std::string(f.name) + " 106");
        Gleich(Liste(MesspunkteFuer(2, d, 300, 1000, 20)), f.code106, std::string(f.name) + " 2 wie 106");
    }
}

TEST_F(Messpunkte, IsothermAndIsobarBandsExcludeTheirEnds) {
    struct Fall {
        int code;
        double T, p;
        bool drin;
    };
    const Fall faelle[] = {
        {1, 298.5, 1000, false}, {1, 301.5, 1000, false}, {1, 298.6, 1000, true}, {1, 301.4, 1000, true},
        {26, 298.5, 1000, false}, {2, 301.4, 50, true},
        {3, 300, 995, false},    {3, 300, 1005, false},   {3, 300, 995.1, true},  {4, 300, 1004.9, true},
        // No pressure on an isotherm, no temperature on an isobar.
        {1, 300, 0, false},      {3, 0, 1000, false},
    };
    for (const Fall& f : faelle) {
        const Messpunktauswahl a = MesspunkteFuer(f.code, Punkte({Punkt(f.T, f.p)}), 300, 1000, 20);
        EXPECT_EQ(a.Gefunden, f.drin) << f.code << " " << f.T << " " << f.p;
        EXPECT_EQ(a.Liste.size(), f.drin ? 3u : 1u) << f.code << " " << f.T << " " << f.p;
    }
}

TEST_F(Messpunkte, InactiveEmptyAndUnusablePoints) {
    Messpunkt inaktiv = Punkt();
    inaktiv.Inaktiv = true;
    Messpunkt ohneDichte = Punkt(300.5, 1000, 0, 1e-7f);
    // A band hit without a density counts as found but adds no point.
    Messpunktauswahl a = MesspunkteFuer(1, Punkte({inaktiv, ohneDichte}), 300, 1000, 20);
    EXPECT_TRUE(a.Gefunden);
    EXPECT_EQ(a.Liste.size(), 1u);
    // Outside a band it has to add a point to count.
    a = MesspunkteFuer(6, Punkte({ohneDichte}), 300, 1000, 20);
    EXPECT_FALSE(a.Gefunden);
    a = MesspunkteFuer(5, Punkte({inaktiv}), 300, 1000, 20);
    EXPECT_FALSE(a.Gefunden);
    EXPECT_EQ(a.Liste.size(), 1u);
    // Only the loaded points count.
    Messdaten d = Punkte({Punkt(), Punkt(310)});
    d.AnzahlDatensaetze = 1;
    Gleich(Liste(MesspunkteFuer(5, d, 300, 1000, 20)), {{300, 1000}}, "geladen");
    // Negative T and p pass the product test, but have no logarithm: nothing
    // that is not a number reaches the chart.
    a = MesspunkteFuer(10, Punkte({Punkt(-300, -1000)}), 300, 1000, 20);
    EXPECT_FALSE(a.Gefunden);
    EXPECT_EQ(a.Liste.size(), 1u);
    // A density so small that v does not fit a float.
    a = MesspunkteFuer(106, Punkte({Punkt(300, 1e30, 0, 1e-30f)}), 300, 1000, 20);
    EXPECT_EQ(a.Liste.size(), 1u);
}

TEST(Messpunktsatz, LabelOfTheSet) {
    EXPECT_EQ(MesspunktsatzText(3), "P.3   \"Einfügen\", Editor für exp. Daten ");
    EXPECT_EQ(MesspunktsatzText(10), "P.10   \"Einfügen\", Editor für exp. Daten ");
    // Rows of another substance than the diagram's name it.
    EXPECT_EQ(MesspunktsatzText(2, "Wasser"), "P.2   \"Einfügen\", Editor für exp. Daten, Wasser ");
}

}  // namespace
}  // namespace qirv
