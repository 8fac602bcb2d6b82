// The line and symbol markings of the 2D diagram window: what the temperature,
// pressure, volume and critical-point markings compute for each kind of
// diagram, and what they write into the chart.
#include "diagram2d/markierungen2d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "core/dampfdruck.h"
#include "core/state.h"
#include "curves/butan_fixture.h"
#include "curves/engine/zustandsfunktionen.h"
#include "diagram2d/graph2d.h"
#include "fenster2d_fixture.h"
#include "session/kurvendienste.h"
#include "session/programm.h"
#include "support/diagramm2d_fake.h"

namespace qirv {
namespace {

using platform::RGB;

// One series as a marking should write it; a code of 0 is left as it was.
struct Soll {
    // Number of the series and of the label that belongs to it. The markings here use 26 to 28 for
    // temperatures, 29 and 30 for pressures, 31 for v = b and 32 for the critical volume.
    int reihe;
    // The two end points as x1, y1, x2, y2: {600, -1e10, 600, 1e10} is an upright line at 600.
    std::array<double, 4> linie;
    std::string text;
    double tx, ty;
    // In the chart these become the label's Ausrichtung, Platzierung and Anker, in this order, as
    // the chart test further down compares them.
    int c1, c2, c3;
};

// The tolerance is relative above 1 and absolute below it: 5e-6 at 5000, 1e-9 at 0.5, 10 at 1e10.
// It takes up rounding in double but not the loss from a float, so expected values have to pass
// through float wherever the program's factor does.
void NahGleich(double ist, double soll, const std::string& wo) {
    EXPECT_NEAR(ist, soll, 1e-9 * std::max(1.0, std::abs(soll))) << wo;
}

// Compares one marking with its expectation. The ASSERTs stand before the accesses they protect,
// since the line and the text point are optional and the search may find nothing. A failing ASSERT
// leaves only this function; the calling test goes on with its next case.
void Pruefe(const Markierungen& ist, const Soll& s, const std::string& fall) {
    const std::string wo = fall + ", Reihe " + std::to_string(s.reihe);
    const Markierung* m = FindeMarkierung(ist, s.reihe);
    ASSERT_NE(m, nullptr) << wo;
    ASSERT_TRUE(m->Linie) << wo;
    for (size_t i = 0; i < 4; ++i) NahGleich((*m->Linie)[i], s.linie[i], wo + " Linie " + std::to_string(i));
    EXPECT_EQ(m->Text, s.text) << wo;
    ASSERT_TRUE(m->TextX && m->TextY) << wo;
    NahGleich(*m->TextX, s.tx, wo + " Text x");
    NahGleich(*m->TextY, s.ty, wo + " Text y");
    // An expected 0 means that the marking must leave the code unset, so it is compared with an
    // empty optional and not with the number 0.
    const auto code = [](int c) { return c ? std::optional<int>(c) : std::nullopt; };
    EXPECT_EQ(m->Code1, code(s.c1)) << wo;
    EXPECT_EQ(m->Code2, code(s.c2)) << wo;
    EXPECT_EQ(m->Code3, code(s.c3)) << wo;
}

// Critical, triple-point and boiling data with round values.
void RundeStoffdaten() {
    Stoff& s = AktStoff;
    s.Tkrit = 600;
    s.Ttripel = 250;
    s.Tsiede = 350;
    s.pkrit = 5000;
    s.ptripel = 0.5f;
    // Chosen with the co-volume 0.05 of the volume test in mind as well: 20 / 0.05 gives the round
    // density 400 at which v = b is drawn.
    s.Molmasse = 20;
}

// A substance with round values, a range of 200..800 over 0..6000 (text points
// x 300, y 1000) and the units as they are in molar display.
class Marken : public ::testing::Test {
protected:
    // The table tests also call this by hand before each case to get the substance and the range
    // back. It does not reset units, options or the fit's model, so those loops do that
    // themselves. The range is x from, y from, x to, y to; a text stands one sixth in: 200 + 600 /
    // 6 = 300 and 6000 / 6 = 1000.
    void SetUp() override {
        RundeStoffdaten();
        Diagramm2D.AktBereich = {200, 0, 800, 6000};
    }
    // Static so that the lambdas of the tables can call it without capturing the fixture. It sets
    // code and axes only; range, units and options stay as they are.
    static void Diagramm(int code, const char* achsen) {
        Diagramm2D.DiagrammTyp = code;
        Diagramm2D.DiagrammCode = achsen;
    }
    // The gas-part option with an Antoine equation valid from 200 to 500 K.
    static void GasteilMitAntoine() {
        AktStoff.ParALP.K = {0, 6.0f, 1000, 240};
        AktStoff.ParALP.Tmin = 200;
        AktStoff.ParALP.Tmax = 500;
        // The same equation number the tests pass to pLV_Gleichung when they check a marking
        // against the equation.
        Modell.pLVTyp = 1;
        Option.PartialKurve = true;
    }
    // The range of a diagram over 1/T: text points x 0.001 + 0.004 / 6, y -2.5.
    static void KehrwertBereich() { Diagramm2D.AktBereich = {0.001f, -5, 0.005f, 10}; }

    // Collects the message boxes; the tests read svc.msg.shown to count warnings or to make sure
    // that there are none.
    platform::ScriptedServices svc;
    test::AnpassungAufnahme fit;
};

// Half lengths of the expected lines. They reach far beyond every range used here, so a line
// crosses the whole plot and need not be drawn again when the range changes.
constexpr double E10 = 1e10, E6 = 1e6;

TEST_F(Marken, TemperatureMarksPerDiagram) {
    // T along x: the line stands at the value and the text takes its height from the range. T(cr)
    // differs from the other two in its second and third code, which puts its text on the other
    // side of the line.
    const Soll senkrecht[] = {{26, {600, -E10, 600, E10}, "T(cr)", 600, 1000, 2, 1, 2},
                              {27, {250, -E10, 250, E10}, "T(Trip.P.)", 250, 1000, 2, 2, 1},
                              {28, {350, -E10, 350, E10}, TLVNormalText, 350, 1000, 2, 2, 1}};
    // T along y: now the text's x comes from the range (300) and its y is the value itself. The
    // first code stays unset.
    const Soll waagrecht[] = {{26, {-E10, 600, E10, 600}, "T(cr)", 300, 600, 0, 1, 32},
                              {27, {-E10, 250, E10, 250}, "T(Trip.P.)", 300, 250, 0, 1, 16},
                              {28, {-E10, 350, E10, 350}, TLVNormalText, 300, 350, 0, 1, 16}};
    // Over 1/T the order on the axis is reversed: 1/600 is about 0.00167, 1/350 about 0.00286 and
    // 1/250 is 0.004. The lines are shorter, the text height is -5 + 15 / 6 = -2.5, and the third
    // codes of T(cr) and T(Trip.P.) differ from those over T.
    const Soll kehrwert[] = {{26, {1 / 600.0, -E6, 1 / 600.0, E6}, "T(cr)", 1 / 600.0, -2.5, 2, 1, 1},
                             {27, {1 / 250.0, -E6, 1 / 250.0, E6}, "T(Trip.P.)", 1 / 250.0, -2.5, 2, 2, 2},
                             {28, {1 / 350.0, -E6, 1 / 350.0, E6}, TLVNormalText, 1 / 350.0, -2.5, 2, 2, 1}};
    struct Fall {
        const char* name;
        std::function<void()> vorher;
        std::vector<Soll> soll;
        std::vector<int> ohne;  // series the marking leaves alone
    };
    // The axes "0T" alone do not decide between T and 1/T: code 10 goes over to 1/T, code 34 stays
    // at T even with the August model, and code 1 goes over when it is a data diagram with that
    // model. The cases keep these conditions apart.
    const std::vector<Fall> faelle = {
        {"pT", [] { Diagramm(5, "pT"); }, {std::begin(senkrecht), std::end(senkrecht)}, {}},
        {"Tv", [] { Diagramm(3, "Tv"); }, {std::begin(waagrecht), std::end(waagrecht)}, {}},
        {"Tv, nur Gasteil",
         [] {
             // The option alone changes nothing in this diagram: the boiling line stays at the
             // stored 350. In the p-T diagram, with an equation given, it moves to T(LV), as the
             // next test shows.
             Diagramm(3, "Tv");
             Option.PartialKurve = true;
         },
         {std::begin(waagrecht), std::end(waagrecht)},
         {}},
        {"ln p über 1/T",
         [] {
             Diagramm(10, "0T");
             KehrwertBereich();
         },
         {std::begin(kehrwert), std::end(kehrwert)},
         {}},
        {"ln p über 1/T ohne Tripelpunkt bleibt bei T",
         [] {
             // Without a triple point its mark is left out and the other two fall back to plain T,
             // at 600 and 350. The range is still that of the 1/T plot, which is why the text
             // height remains -2.5.
             Diagramm(10, "0T");
             KehrwertBereich();
             AktStoff.Ttripel = 0;
         },
         {{26, {600, -E10, 600, E10}, "T(cr)", 600, -2.5, 2, 1, 2},
          {28, {350, -E10, 350, E10}, TLVNormalText, 350, -2.5, 2, 2, 1}},
         {27}},
        {"reduziert",
         [] {
             // The factor is stored as float, and 600 times it misses 1 by about 2e-8, more than
             // the tolerance allows. The expected value therefore goes through the same conversion
             // instead of being written as 1.
             Diagramm(5, "pT");
             Einheit.TFaktor = static_cast<float>(1 / 600.0);
         },
         {{26, {600 * double(float(1 / 600.0)), -E10, 600 * double(float(1 / 600.0)), E10}, "T(cr)",
           600 * double(float(1 / 600.0)), 1000, 2, 1, 2}},
         {}},
        {"Augustmodell im p-T-Diagramm bleibt bei T",
         [this] {
             Diagramm(5, "pT");
             fit.modell = 3;
         },
         {std::begin(senkrecht), std::end(senkrecht)},
         {}},
        {"Augustmodell im Residuendiagramm über T bleibt bei T",
         [this] {
             Diagramm(34, "0T");
             fit.modell = 3;
         },
         {std::begin(senkrecht), std::end(senkrecht)},
         {}},
        {"Augustmodell in der ln-p-Grafik der Anpassung",
         [this] {
             Diagramm(1, "0T");
             Diagramm2D.DatenDiagramm = true;
             KehrwertBereich();
             fit.modell = 3;
         },
         {std::begin(kehrwert), std::end(kehrwert)},
         {}},
        {"leerer Tripelpunkt",
         [] {
             // The tiny value stands for an empty entry and is treated as one: the series gets no
             // marking at all, just as with 0 above.
             Diagramm(5, "pT");
             AktStoff.Ttripel = 1e-37f;
         },
         {senkrecht[0], senkrecht[2]},
         {27}},
        {"leerer Siedepunkt über T und als y",
         [] {
             Diagramm(3, "Tv");
             AktStoff.Tsiede = 1e-37f;
         },
         {waagrecht[0], waagrecht[1]},
         {28}},
        {"p-v hat kein T", [] { Diagramm(1, "pv"); }, {}, {26, 27, 28}},
    };
    // The resets have to run before vorher, which then sets what the case needs. They cover the
    // settings that SetUp leaves alone; without them the factor 1/600 of the reduced case, for
    // instance, would shift the lines of the cases after it.
    for (const Fall& f : faelle) {
        SetUp();
        Option.PartialKurve = false;
        Einheit.TFaktor = 1;
        Diagramm2D.DatenDiagramm = false;
        fit.modell = 0;
        f.vorher();
        const Markierungen m = TMarkierungen();
        for (const Soll& s : f.soll) Pruefe(m, s, f.name);
        for (int k : f.ohne) EXPECT_EQ(FindeMarkierung(m, k), nullptr) << f.name << " " << k;
        EXPECT_TRUE(svc.msg.shown.empty()) << f.name;
    }
}

// The gas-part option puts the boiling line at T(LV) of the vapour-pressure
// equation at the isobars' preset; each of its three evaluations may warn.
TEST_F(Marken, BoilingLineAtTheVapourPressureEquationsTemperature) {
    Diagramm(5, "pT");
    GasteilMitAntoine();
    // No expected temperature is written down. The test takes x from the marking and puts it back
    // into the equation, which must return the preset 101.325. The Pruefe call after that can then
    // only show that line and text agree on this x.
    Vorgabe.Vorgabep = 101.325f;
    Markierungen m = TMarkierungen();
    const Markierung* z = FindeMarkierung(m, 28);
    ASSERT_NE(z, nullptr);
    ASSERT_TRUE(z->Linie);
    const double x = (*z->Linie)[0];
    int fehler = 0;
    EXPECT_NEAR(pLV_Gleichung(x, 1, false, fehler), 101.325, 1e-3);
    EXPECT_GT(std::abs(x - AktStoff.Tsiede), 1) << "the equation's T(LV), not the stored boiling point";
    Pruefe(m, {28, {x, -E10, x, E10}, TLVBeiPText, x, 1000, 2, 2, 1}, "bei p");
    // The label begins with 22 blanks, and they belong to the constant.
    EXPECT_EQ(z->Text->substr(0, 23), std::string(22, ' ') + "T");
    EXPECT_TRUE(svc.msg.shown.empty());

    // Outside the equation's range: one warning per evaluation.
    AktStoff.ParALP.Tmin = 400;
    // Raising the lower limit to 400 puts the temperature found before out of range. z was looked
    // up in the previous list, so it is not used after this assignment.
    m = TMarkierungen();
    ASSERT_EQ(svc.msg.shown.size(), 3u);
    for (const auto& b : svc.msg.shown) EXPECT_EQ(b.title, "Warnung zur Dampfdruckgleichung");
    // Above p(cr) there is no T(LV): no line, no text.
    svc.msg.shown.clear();
    Vorgabe.Vorgabep = 6000;
    m = TMarkierungen();
    EXPECT_EQ(FindeMarkierung(m, 28), nullptr);
}

TEST_F(Marken, PressureMarksPerDiagram) {
    // Pressure along x. These lines end at 1e6 in either direction, where those over T reach 1e10.
    const Soll senkrecht[] = {{29, {5000, -E6, 5000, E6}, "p(cr)", 5000, 1000, 2, 1, 2},
                              {30, {0.5, -E6, 0.5, E6}, "p(SLV)", double(0.5f), 1000, 2, 2, 1}};
    const Soll waagrecht[] = {{29, {-E6, 5000, E6, 5000}, "p(cr)", 300, 5000, 0, 1, 32},
                              {30, {-E6, 0.5, E6, 0.5}, "p(SLV)", 300, 0.5, 0, 1, 16}};
    // Text x for the 1/T range: 0.001 + 0.004 / 6, about 0.00167, built from the same float limits
    // that KehrwertBereich sets.
    const double kx = 0.001f + (0.005f - double(0.001f)) / 6;
    struct Fall {
        const char* name;
        std::function<void()> vorher;
        std::vector<Soll> soll;
        std::vector<int> ohne;
    };
    const std::vector<Fall> faelle = {
        {"qp", [] { Diagramm(2, "qp"); }, {std::begin(senkrecht), std::end(senkrecht)}, {}},
        {"pv", [] { Diagramm(1, "pv"); }, {std::begin(waagrecht), std::end(waagrecht)}, {}},
        {"pT", [] { Diagramm(5, "pT"); }, {std::begin(waagrecht), std::end(waagrecht)}, {}},
        {"ln p über 1/T",
         [] {
             // With ln p along y the lines lie at the logarithm of the value: ln 5000 is about
             // 8.52 and ln 0.5 about -0.69, both inside -5 to 10. The second code of p(SLV) is 2
             // here and 1 on a linear axis.
             Diagramm(10, "0T");
             KehrwertBereich();
         },
         {{29, {-E6, std::log(5000.0), E6, std::log(5000.0)}, "p(cr)", kx, std::log(5000.0), 0, 1, 32},
          {30, {-E6, std::log(0.5), E6, std::log(0.5)}, "p(SLV)", kx, std::log(0.5), 0, 2, 16}},
         {}},
        {"reduziert",
         [] {
             Diagramm(2, "qp");
             Einheit.pFaktor = 1 / 5000.0f;
         },
         {{29, {5000 * double(1 / 5000.0f), -E6, 5000 * double(1 / 5000.0f), E6}, "p(cr)",
           5000 * double(1 / 5000.0f), 1000, 2, 1, 2}},
         {}},
        {"leerer Tripeldruck als y",
         [] {
             // With p along y an empty triple-point pressure removes the whole marking. With p
             // along x a part of it remains, which the test after this one pins down.
             Diagramm(1, "pv");
             AktStoff.ptripel = 1e-37f;
         },
         {waagrecht[0]},
         {30}},
        {"T-v hat kein p", [] { Diagramm(3, "Tv"); }, {}, {29, 30}},
    };
    for (const Fall& f : faelle) {
        SetUp();
        Option.PartialKurve = false;
        Einheit.pFaktor = 1;
        f.vorher();
        const Markierungen m = PMarkierungen();
        for (const Soll& s : f.soll) Pruefe(m, s, f.name);
        for (int k : f.ohne) EXPECT_EQ(FindeMarkierung(m, k), nullptr) << f.name << " " << k;
    }
}

// Over p with an empty triple-point pressure the second label still takes
// its height and codes, but no line and no text.
TEST_F(Marken, SecondPressureLabelWithoutValueKeepsLineAndText) {
    Diagramm(2, "qp");
    AktStoff.ptripel = 1e-37f;
    const Markierungen m = PMarkierungen();
    const Markierung* z = FindeMarkierung(m, 30);
    ASSERT_NE(z, nullptr);
    EXPECT_FALSE(z->Linie);
    EXPECT_FALSE(z->Text);
    EXPECT_FALSE(z->TextX);
    // Comparing an optional with a number also fails when the optional is empty, so these four
    // checks need no separate test for a value.
    EXPECT_EQ(z->TextY, 1000);
    EXPECT_EQ(z->Code1, 2);
    EXPECT_EQ(z->Code2, 2);
    EXPECT_EQ(z->Code3, 1);
}

// The gas-part option in a rho-p diagram: the second line at p(LV) of the
// isotherms' preset, evaluated for the test and each of three uses.
TEST_F(Marken, VapourPressureLineAtTheIsothermsPreset) {
    Diagramm(26, "rp");
    GasteilMitAntoine();
    // The preset lies inside the equation's range of 200 to 500 K, so no warning is due at first.
    // Lowering Tmax to 300 further down leaves 350 outside, and the evaluations start to warn.
    Vorgabe.VorgabeT = 350;
    Markierungen m = PMarkierungen();
    int fehler = 0;
    // The expected pressure comes from the equation itself, so the test shows which temperature
    // and equation the marking uses, not whether the equation is right. The check for a positive
    // result keeps a failed evaluation from passing as an expectation.
    const double pLV = pLV_Gleichung(350, 1, false, fehler);
    ASSERT_GT(pLV, 0);
    Pruefe(m, {30, {pLV, -E6, pLV, E6}, "p(LV) bei T ", pLV, 1000, 2, 2, 1}, "rp");
    EXPECT_TRUE(svc.msg.shown.empty());
    AktStoff.ParALP.Tmax = 300;
    m = PMarkierungen();
    EXPECT_EQ(svc.msg.shown.size(), 4u);
}

TEST_F(Marken, VolumeMarksPerDiagram) {
    // With the volume factor 2 the critical volume 0.2 is drawn at 0.4 and the co-volume 0.05 at
    // 0.1. On the density axes v = b lies at 20 / 0.05 = 400, without the factor.
    Eos.vkritCalc = 0.2;
    Eos.EOSPar[1][0] = 0.05;
    Einheit.VolFaktor = 2;
    Diagramm2D.AktBereich = {0, 0, 6, 600};  // text points x 1, y 100
    // One marking for one diagram code. wie is a plain function pointer, so the lambdas behind it
    // may capture nothing. Each case must fill soll, because the loop dereferences it unchecked.
    struct Fall {
        int code;
        std::optional<Soll> soll;
        Markierung (*wie)();
    };
    const auto vkrit = [] { return VKritMarkierung(); };
    // value() throws when there is no marking, so only diagram codes that have a v = b line may be
    // listed with vb.
    const auto vb = [] { return VGleichBMarkierung().value(); };
    const Fall faelle[] = {
        {301, Soll{32, {-1e8, 0.4, 1e8, 0.4}, "v(crit)", 1, 0.4, 1, 0, 32}, vkrit},
        {1, Soll{32, {0.4, -1e8, 0.4, 1e8}, "v(crit)", 0.4, 100, 2, 2, 1}, vkrit},
        {157, Soll{32, {0.4, -1e8, 0.4, 1e8}, "v(crit)", 0.4, 100, 2, 2, 1}, vkrit},
        {1, Soll{31, {0.1, -1e8, 0.1, 1e8}, "v = b", 0.1, 100, 2, 2, 1}, vb},
        {7, Soll{31, {0.1, -1e8, 0.1, 1e8}, "v = b", 0.1, 100, 2, 2, 1}, vb},
        // Density axes: Molmasse / b in kg/m^3, whatever the volume unit.
        {4, Soll{31, {400, -1e8, 400, 1e8}, "v = b", 400, 100, 2, 2, 1}, vb},
        {8, Soll{31, {0, 400, 10000, 400}, "v = b", 1, 400, 1, 0, 32}, vb},
    };
    for (const Fall& f : faelle) {
        Diagramm2D.DiagrammTyp = f.code;
        Pruefe({f.wie()}, *f.soll, "Code " + std::to_string(f.code));
    }
    // Two kinds of absence are told apart here: a diagram without a volume or density axis returns
    // no marking, while a density diagram with the co-volume 0 returns one whose line and text are
    // empty.
    Diagramm2D.DiagrammTyp = 2;
    EXPECT_FALSE(VGleichBMarkierung());
    // Without a co-volume there is no density: no line, no text.
    Eos.EOSPar[1][0] = 0;
    Diagramm2D.DiagrammTyp = 4;
    const Markierung leer = VGleichBMarkierung().value();
    EXPECT_FALSE(leer.Linie);
    EXPECT_FALSE(leer.Text);
}

TEST_F(Marken, CriticalPointInPVTAndDatabaseDiagrams) {
    Einheit.TFaktor = 0.5f;
    Einheit.pFaktor = 0.01f;
    Einheit.VolFaktor = 2;
    // The displayed critical point: T = 300, p about 50 and v = 0.4, the last from the volume 0.2
    // passed in the call. The density 100 passed beside it is expected back unscaled. The product
    // p * v for codes 2 and 106 is about 20.
    const double T = 600 * double(0.5f), p = 5000 * double(0.01f), v = 0.4;
    struct Fall {
        std::vector<int> codes;
        double x, y;
    };
    // Each row lists the codes that share one pair of axes, x before y. Code 10 has both axes
    // transformed: 1/300 and ln 50, about 3.91.
    const Fall faelle[] = {
        {{1, 6}, v, p},
        {{2, 106}, p, p * v},
        {{3, 7}, v, T},
        {{4, 12}, 100, T},
        {{5, 9, 306, 307, 308, 309, 312, 313, 314, 315}, T, p},
        {{8, 300, 310}, T, 100},
        {{10}, 1 / T, std::log(p)},
        {{26, 27}, p, 100},
        {{301}, T, v},
    };
    for (const Fall& f : faelle)
        for (int code : f.codes) {
            // The argument after the code is the critical volume before scaling, the last one the
            // density. The ASSERT protects the access to the pair below and ends the test at the
            // first code that has no point.
            const auto punkt = KritischerPunktPVT(code, 0.2, 100);
            ASSERT_TRUE(punkt) << code;
            NahGleich(punkt->first, f.x, "x " + std::to_string(code));
            NahGleich(punkt->second, f.y, "y " + std::to_string(code));
        }
    for (int code : {0, 11, 14, 311}) EXPECT_FALSE(KritischerPunktPVT(code, 0.2, 100)) << code;
}

// The calculated critical point in the caloric diagrams: the functions of the
// liquid-side state at T(cr), p(cr), each with the energy factor of T(cr).
TEST_F(Marken, CalculatedCriticalPointInCaloricDiagrams) {
    test::ButanPengRobinson();
    // Set by hand from molar mass and calculated critical volume. It must not be 0 for the rows
    // over p and v and for the h, s and exergy diagrams; the end of the test sets it to 0 and
    // expects those points to vanish.
    Eos.rhokritCalc = AktStoff.Molmasse / Eos.vkritCalc;
    Einheit.TFaktor = 0.5f;
    Einheit.pFaktor = 0.01f;
    Einheit.VolFaktor = 2;
    // Enters the expected x values of codes 23 and 109, where the entropy is multiplied by 290.
    Bezug.Tu = 290;
    const double Tc = test::ButanTc, pc = test::Butanpc;
    Phasenzustand z;
    ASSERT_TRUE(PhasenBei(Tc, pc, z));
    const double vL = z.vL, vc = Eos.vkritCalc;
    Zustandsfunktionen L, L997, K, K997;
    // Four states at the same T and p: L at the liquid volume for the rows over T and p, K at the
    // calculated critical volume for the rows over v. cv is expected from the companion state at
    // 99.7 percent of the respective volume, the other functions from the volume itself.
    ASSERT_TRUE(ThermoFunktionen(Tc, pc, vL, 0, L));
    ASSERT_TRUE(ThermoFunktionen(Tc, pc, 0.997 * vL, 0, L997));
    ASSERT_TRUE(ThermoFunktionen(Tc, pc, vc, 0, K));
    ASSERT_TRUE(ThermoFunktionen(Tc, pc, 0.997 * vc, 0, K997));
    const double T = Tc * double(0.5f), p = pc * double(0.01f), v = vL * 2;

    for (int basis : {0, 2}) {
        Einheit.EnergieBasis = basis;
        Einheit.EnergieFaktor = 123;  // that of the curves; not used here
        // The factor expected at T(cr): 1 for basis 0 and 1 / (R * Tc) for basis 2. Both axes
        // carry it where both show an energy or entropy, as in the h-s diagram.
        const double e = basis == 2 ? 1 / (R * Tc) : 1;
        struct Fall {
            std::vector<int> codes;
            double x, y;
        };
        const Fall faelle[] = {
            {{14, 183}, T, L.u * e},
            {{15, 90}, T, L.h * e},
            {{16, 91, 184}, T, L.s * e},
            {{17, 93}, T, L.g * e},
            {{18, 94, 180}, T, L.eH * e},
            {{20, 181}, T, L.eU * e},
            {{182}, T, L.a * e},
            {{185}, T, L997.cv * e},
            {{148}, p, L.a * e},
            {{149}, p, L.u * e},
            {{150}, p, L.h * e},
            {{151}, p, L.s * e},
            {{152}, p, L.g * e},
            {{153}, p, L.eH * e},
            {{155}, p, L.eU * e},
            {{156}, v, K.a * e},
            {{157}, v, K.u * e},
            {{158}, v, K.s * e},
            {{160}, v, K.eU * e},
            {{159}, v, K997.cv * e},
            {{21, 22}, L.h * e, L.eH * e},
            {{23, 109}, 290 * L.s * e, L.eH * e},
            {{24, 107}, L.s * e, L.h * e},
        };
        for (const Fall& f : faelle)
            for (int code : f.codes) {
                const auto punkt = KritischerPunktKalorisch(code);
                const std::string wo = std::to_string(code) + " Basis " + std::to_string(basis);
                ASSERT_TRUE(punkt) << wo;
                NahGleich(punkt->first, f.x, "x " + wo);
                NahGleich(punkt->second, f.y, "y " + wo);
            }
        // The call has to leave the curves' own factor as it found it, or curves drawn afterwards
        // would be scaled for T(cr).
        EXPECT_EQ(Einheit.EnergieFaktor, 123);
    }
    // cp has no entry; without a critical density only the rows over T remain.
    for (int code : {19, 92, 154, 1}) EXPECT_FALSE(KritischerPunktKalorisch(code)) << code;
    Eos.rhokritCalc = 0;
    for (int code : {148, 156, 159, 21, 23, 24, 107, 109}) EXPECT_FALSE(KritischerPunktKalorisch(code)) << code;
    EXPECT_TRUE(KritischerPunktKalorisch(14));
}

// Arguments are basis, temperature and molar mass. Only basis 2 depends on the temperature, with 1
// / (R * 400) here, and only basis 3 on the molar mass, with 1 / 20 = 0.05.
TEST(Energiefaktor, PerBasisAtTheGivenTemperature) {
    EXPECT_EQ(EnergieFaktorBei(0, 400, 20), 1);
    EXPECT_EQ(EnergieFaktorBei(1, 400, 20), 1 / R);
    EXPECT_EQ(EnergieFaktorBei(2, 400, 20), 1 / (R * 400));
    EXPECT_EQ(EnergieFaktorBei(3, 400, 20), 1 / 20.0);
}

// ---- written into the chart --------------------------------------------------------

class MarkenImChart : public test::Fenster2DTest {
protected:
    // The fixture's own SetUp comes first, since the page has to exist before anything is set on
    // it. The axis range is applied last, after AktBereich has its values, so that the pixel
    // positions read from the chart fit the range.
    void SetUp() override {
        test::Fenster2DTest::SetUp();
        RundeStoffdaten();
        Diagramm2D.AktBereich = {200, 0, 800, 6000};
        Diagramm2D.DiagrammTyp = 5;
        Diagramm2D.DiagrammCode = "pT";
        Graph2D.FarbVorwahl = RGB(0, 0, 255);
        SetzeAchsenBereich(seite);
    }
};

TEST_F(MarkenImChart, TemperatureLinesTheirLookAndTexts) {
    // Both delete entries are disabled until a marking has been drawn; the click enables them.
    for (const char* n : {"mnuDelMarkTP", "mnuDelMarkLabels"}) EXPECT_FALSE(seite.Freigegeben(n));
    mnuMarkT_Click(seite);
    for (const char* n : {"mnuDelMarkTP", "mnuDelMarkLabels"}) EXPECT_TRUE(seite.Freigegeben(n));
    const struct {
        int k;
        double x;
        const std::string text;
        int c2, c3;
    } linien[] = {{26, 600, "T(cr)", 1, 2}, {27, 250, "T(Trip.P.)", 2, 1}, {28, 350, TLVNormalText, 2, 1}};
    for (const auto& l : linien) {
        const chart2d::Reihe& r = Chart().Reihe(1, l.k);
        ASSERT_EQ(r.Punktzahl(), 2) << l.k;
        EXPECT_EQ(std::tuple(r.X(1), r.Y(1), r.X(2), r.Y(2)), std::tuple(l.x, -1e10, l.x, 1e10));
        EXPECT_EQ(r.Symbol.Groesse, 0);
        EXPECT_EQ(r.Linie, (chart2d::Linienstil{chart2d::LinieKurzstrich, RGB(0, 0, 255), 1}));
        EXPECT_EQ(r.Anzeige, chart2d::Gezeigt);
        const chart2d::Beschriftung& b = Chart().Beschriftung(l.k);
        EXPECT_TRUE(b.Sichtbar && b.AnKoordinate);
        EXPECT_EQ(b.Textfarbe, RGB(0, 0, 255));
        EXPECT_EQ(b.Hintergrund, chart2d::kTransparent) << "a text beside its line hides no curve";
        EXPECT_EQ(b.Text, l.text);
        EXPECT_EQ(std::tuple(b.X, b.Y), std::tuple(l.x, 1000.0));
        EXPECT_EQ(std::tuple(b.Ausrichtung, b.Platzierung, b.Anker), std::tuple(2, l.c2, l.c3));
    }
    // Every text is drawn beside its line, T(cr) on the left of it, the others on the right.
    const chart2d::Aufteilung a = Chart().Aufteilung();
    ASSERT_EQ(a.Beschriftungen.size(), 3u);
    for (const auto& t : a.Beschriftungen) {
        // The label's x is the position of its line. Converted to pixels it can be compared with
        // the edges of the text box, which shows the effect of the codes rather than their
        // numbers.
        const double linie = Chart().ZuPixel(Chart().Beschriftung(t.Nummer).X, 0).X;
        if (t.Nummer == 26)
            EXPECT_LT(t.Box.Rechts(), linie);
        else
            EXPECT_GT(t.Box.Links, linie);
    }
    // Markings are no curves.
    EXPECT_EQ(Graph2D.AnzahlKurven, 0);
    EXPECT_TRUE(Graph2D.KurveFrei[0]);

    // A second click after a change of range moves the texts, not the lines.
    Diagramm2D.AktBereich = {200, 600, 800, 1200};
    mnuMarkT_Click(seite);
    EXPECT_EQ(Chart().Beschriftung(27).Y, 700);
    EXPECT_EQ(Chart().Reihe(1, 27).X(1), 250);
}

TEST_F(MarkenImChart, EmptyTriplePointDrawsNoLineAndNoText) {
    AktStoff.Ttripel = 1e-37f;
    mnuMarkT_Click(seite);
    // The series is not removed: both its points hold the gap value and its label is empty, while
    // the neighbouring series 26 is drawn as usual.
    const chart2d::Reihe& r = Chart().Reihe(1, 27);
    EXPECT_EQ(r.X(1), chart2d::kLoch);
    EXPECT_EQ(r.X(2), chart2d::kLoch);
    EXPECT_EQ(Chart().Beschriftung(27).Text, "");
    EXPECT_EQ(Chart().Reihe(1, 26).X(1), 600);
}

// The limit lines of a database function and the pressure marks share series
// 29 and 30: whichever draws last shows, and the limit lines show no text.
TEST_F(MarkenImChart, LimitLinesAndPressureMarksShareTheirSeries) {
    // Code 306 has T along x and p along y, so the pressure marks lie flat here and the
    // temperature limits stand upright on the same two series.
    Diagramm2D.DiagrammTyp = 306;
    mnuMarkP_Click(seite);
    EXPECT_EQ(Chart().Beschriftung(29).Text, "p(cr)");
    MarkTGrenzen(seite, 280, 300);
    for (int k : {29, 30}) {
        EXPECT_EQ(Chart().Reihe(1, k).Linie.Farbe, RGB(255, 0, 0));
        EXPECT_FALSE(Chart().Beschriftung(k).Sichtbar) << "no stale pressure text at a limit line";
    }
    EXPECT_TRUE(Chart().Aufteilung().Beschriftungen.empty());
    // Drawing the pressure marks again has to undo everything the limit lines changed: the points,
    // the red colour and the hidden labels.
    mnuMarkP_Click(seite);
    for (const auto& [k, y] : {std::pair{29, 5000.0}, {30, double(0.5f)}}) {
        const chart2d::Reihe& r = Chart().Reihe(1, k);
        EXPECT_EQ(std::tuple(r.X(1), r.Y(1), r.X(2), r.Y(2)), std::tuple(-1e6, y, 1e6, y)) << k;
        EXPECT_EQ(r.Linie.Farbe, RGB(0, 0, 255));
        EXPECT_TRUE(Chart().Beschriftung(k).Sichtbar);
    }
}

TEST_F(MarkenImChart, SecondClickLeavesOneLineInTheNewColour) {
    Diagramm2D.DiagrammTyp = 1;
    Diagramm2D.DiagrammCode = "pv";
    Eos.vkritCalc = 0.3;
    Eos.EOSPar[1][0] = 0.08;
    // Each marking is clicked once in blue and once in red, then the colour goes back to blue so
    // that the next marking starts the same way. Two points in red afterwards mean that the second
    // click replaced the line and did not add to it.
    for (auto click : {mnuMarkV_Click, mnuMarkB_Click}) {
        click(seite);
        Graph2D.FarbVorwahl = RGB(200, 0, 0);
        click(seite);
        Graph2D.FarbVorwahl = RGB(0, 0, 255);
    }
    for (const auto& [k, x] : {std::pair{32, 0.3}, {31, 0.08}}) {
        const chart2d::Reihe& r = Chart().Reihe(1, k);
        EXPECT_EQ(r.Punktzahl(), 2);
        EXPECT_EQ(r.X(1), x);
        EXPECT_EQ(r.Linie.Farbe, RGB(200, 0, 0));
        EXPECT_EQ(Chart().Beschriftung(k).Textfarbe, RGB(200, 0, 0));
    }
    EXPECT_EQ(Graph2D.AnzahlKurven, 0);
}

TEST_F(MarkenImChart, CriticalPointMarkersTheirSymbolsAndAFailingSolve) {
    test::ButanPengRobinson();
    Diagramm2D.DiagrammTyp = 5;
    AktStoff.rhokrit = 228;
    AktStoff.vkritExp = AktStoff.Molmasse / 228.0;
    mnuMarkCritPointEx_Click(seite);
    mnuMarkCritPointCalc_Click(seite);
    EXPECT_TRUE(seite.Freigegeben("mnuDelCritPointEx"));
    EXPECT_TRUE(seite.Freigegeben("mnuDelCritPointCalc"));
    // Series 33 carries the marker from the stored data and series 34 the calculated one. They
    // share colour and size and differ in the symbol form, which is the only way to tell them
    // apart where they coincide.
    for (const auto& [k, form] : {std::pair{33, 13}, {34, 6}}) {
        const chart2d::Reihe& r = Chart().Reihe(1, k);
        ASSERT_EQ(r.Punktzahl(), 1);
        // In p-T both stand on the database's T(cr), p(cr).
        EXPECT_EQ(std::tuple(r.X(1), r.Y(1)), std::tuple(425.1, 3796.0)) << k;
        EXPECT_EQ(r.Symbol, (chart2d::Symbolstil{form, RGB(0, 0, 255), 10}));
        EXPECT_EQ(r.Anzeige, chart2d::Gezeigt);
        EXPECT_FALSE(Chart().Beschriftung(k).Sichtbar);
    }

    // A caloric diagram whose state cannot be solved: the marker keeps its
    // point, and nothing is said.
    Diagramm2D.DiagrammTyp = 15;
    // Over T the y value is now an enthalpy, so the marker must have left 3796. This point is kept
    // in h as the reference for the failing solve that follows.
    MarkKritPunktBerechnet(seite);
    const std::pair h(Chart().Reihe(1, 34).X(1), Chart().Reihe(1, 34).Y(1));
    EXPECT_NE(h.second, 3796.0);
    AktStoff.pkrit = 0;
    MarkKritPunktBerechnet(seite);
    EXPECT_EQ(Chart().Reihe(1, 34).Punktzahl(), 1);
    EXPECT_EQ(std::pair(Chart().Reihe(1, 34).X(1), Chart().Reihe(1, 34).Y(1)), h);
    // Confirms that the critical pressure 0 really makes the calculation fail; without this the
    // unchanged point above could also come from a successful one.
    EXPECT_FALSE(KritischerPunktKalorisch(15)) << "the solve fails";
    EXPECT_TRUE(svc.msg.shown.empty());
    // A diagram without an entry prepares the marker and sets nothing.
    Diagramm2D.DiagrammTyp = 11;
    Graph2D.FarbVorwahl = RGB(1, 2, 3);
    mnuMarkCritPointEx_Click(seite);
    EXPECT_EQ(Chart().Reihe(1, 33).Symbol.Farbe, RGB(1, 2, 3));
    EXPECT_EQ(Chart().Reihe(1, 33).X(1), 425.1);
}

}  // namespace
}  // namespace qirv
