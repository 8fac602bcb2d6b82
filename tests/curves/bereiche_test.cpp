/*
 * Checks how the default axis limits of the diagrams are derived from critical data, triple point,
 * unit mode and normalisation. The tests change the global substance, model and unit state, call
 * IniStandardBereich on a set of ranges and compare selected fields by name. Most limits are
 * computed anew on each call, but TMax, TMin and pMax count as the user's choice and stay unless
 * they are zero or a full recomputation is requested. The last test reaches the same calculation
 * through the curve services, where a fake can stand over the program's own.
 */
#include "curves/bereiche.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "core/state.h"
#include "curves/kurvenengine.h"
#include "platform/scripted.h"
#include "session/kurvendienste.h"
#include "session/sitzung.h"
#include "support/bereichsfelder.h"
#include "support/dienste_fake.h"

namespace qirv {
namespace {

using Soll = std::map<std::string, double>;

// Propane-like data with a model volume that differs from the database's, so
// that the tests see which one a range takes; every range starts at 7.
class Standardbereiche : public ::testing::Test {
protected:
    // Both critical densities fit their volumes: 44.097/0.2 is about 220.5 for the database,
    // 44.097/0.25 about 176.4 for the model. A limit of seven critical volumes is thus 1.4 or
    // 1.75, which shows its source. The start value 7 marks fields that a call leaves alone.
    void SetUp() override {
        Stoff& s = AktStoff;
        s.Tkrit = 369.83;
        s.pkrit = 4248;
        s.Ttripel = 85.47f;
        s.Molmasse = 44.097f;
        s.vkritExp = 0.2;
        s.rhokrit = 220.5;
        Eos.vkritCalc = 0.25;
        Eos.rhokritCalc = 176.4;
        Modell.cpIdGTyp = 1;
        s.cpIdGPoly.K[1] = 20;
        s.cpIdGPoly.K[2] = 0.2f;  // cp_id(Tc) = 93.966
        b = test::AlleBereiche(7);
    }

    // The fields named in `soll` have those values (to single precision).
    void Erwarte(const Soll& soll) const {
        // The loop runs over the field table, so names in soll must be spelled as they are there;
        // fields that soll does not name are not checked.
        for (const auto& [name, feld] : test::BereichsFelder) {
            if (auto it = soll.find(name); it != soll.end()) {
                // The tolerance is relative above 1 and absolute below: 7434 may be off by 0.0074,
                // a value of 0.02 by 1e-6.
                EXPECT_NEAR(b.*feld, it->second, 1e-6 * std::max(1.0, std::abs(it->second))) << name;
            }
        }
    }

    platform::ScriptedServices svc;
    Bereichsvorgaben b;
};

TEST_F(Standardbereiche, MolarUnitsFillEveryRangeAndLeaveTheInversionDiagramAlone) {
    // Zero asks for these three to be filled; with the 7 from SetUp they would be kept as chosen
    // limits.
    b.TMax = b.TMin = b.pMax = 0;
    IniStandardBereich(b);
    Erwarte({{"pvMax", 4248 * 1.75},       {"pvMin", 0},
             {"rhoMax", 3.5 * 176.4},      {"rhoMin", 0},
             {"lnpMax", 1.1 * std::log(4248.0)}, {"lnpMin", -5},
             {"InvTMax", 1 / (85.47 - 5)}, {"InvTMin", 1 / 379.83},
             {"AnstiegMax", -500},         {"AnstiegMin", -6000},
             {"pMax", 1.4 * 4248},         {"pMin", 0.001},
             {"vMax", 7 * 0.25},           {"vMin", 0},
             {"TMax", 1.1 * 369.83},       {"TMin", 85.47 - 5},
             {"hMax", 80000},              {"hMin", -80000},
             {"aMax", 10000},              {"aMin", -10000},
             {"sMax", 250},                {"sMin", -250},
             {"cpMin", -10},               {"cpMax", 3 * 93.966},
             {"dhLVMin", 0},               {"dhLVMax", 50000},
             {"TResMax", 1.1 * 369.83},    {"JTMax", 0.04},
             {"JTMin", -0.005},            {"sResMin", -498.8706},
             {"sResMax", 20},              {"hResMin", -49887.06},
             {"hResMax", 1000},            {"TInvMax", 7},
             {"pInvMax", 7},               {"eMin", -1000},
             {"eMax", 50000}});
    EXPECT_TRUE(svc.msg.shown.empty());
}

TEST_F(Standardbereiche, SpecificUnitsTakeTheVolumeFactorOfThisSubstanceAndScaleTheEnergies) {
    auto& e = Einheit;
    e.EinheitenModus = 1;
    // A factor left from another substance must not survive: the call replaces it by 1/44.097,
    // about 0.02268. EnergieFaktor, in contrast, is an input that the ranges are multiplied by.
    e.VolFaktor = 1 / 18.015;  // the substance before
    e.EnergieBasis = 3;
    e.EnergieFaktor = 1 / 44.097;
    IniStandardBereich(b);
    EXPECT_NEAR(e.VolFaktor, 1 / 44.097, 1e-7);
    EXPECT_EQ(e.EinheitV, " m^3/kg  ");
    const double M = 44.097;
    // Not every range is scaled: density, a and e keep their molar numbers, and the three limits
    // that start at 7 stay as chosen.
    Erwarte({{"vMax", 1.75 / M},        {"pvMax", 4248 * 1.75 / M}, {"rhoMax", 3.5 * 176.4},
             {"hMax", 80000 / M},       {"hMin", -80000 / M},       {"sMax", 250 / M},
             {"sMin", -250 / M},        {"cpMax", 3 * 93.966 / M},  {"dhLVMax", 50000 / M},
             {"sResMin", -498.8706 / M}, {"sResMax", 20 / M},       {"hResMin", -49887.06 / M},
             {"hResMax", 1000 / M},     {"aMax", 10000},            {"aMin", -10000},
             {"eMax", 50000},           {"eMin", -1000},            {"TMax", 7},
             {"pMax", 7},               {"TMin", 7}});
}

TEST_F(Standardbereiche, ReducedUnits) {
    Einheit.EinheitenModus = 2;
    b.TMax = b.TMin = b.pMax = 0;
    IniStandardBereich(b);
    EXPECT_EQ(Einheit.EinheitenModus, 2);
    // The factor is 1/vkritCalc = 1/0.25, so the 1.75 of the molar case becomes vMax = 7.
    EXPECT_NEAR(Einheit.VolFaktor, 4, 1e-9);
    const double Tr = 1 / 369.83;
    Erwarte({{"TMax", 1.1},
             {"TMin", 0.01},  // 85.47 Tr - 5 is negative
             {"pMax", 1.4},
             {"vMax", 7},
             {"pvMax", 7},
             {"lnpMax", 0.5},
             {"InvTMax", 1 / (80.47 * Tr)},
             {"InvTMin", 1 / (379.83 * Tr)},
             {"TResMax", 1.1}});  // 300 K are 0.81 here
    EXPECT_TRUE(svc.msg.shown.empty());
}

TEST_F(Standardbereiche, WithoutModelVolumeReducedUnitsFallBackToMolarAndVMaxIsOnePointFive) {
    // Reduced volumes need the reciprocal of this value. Without it the call shows one message,
    // sets the mode back to molar and goes on, with vMax at the fixed 1.5.
    Eos.vkritCalc = 0;
    Einheit.EinheitenModus = 2;
    IniStandardBereich(b);
    EXPECT_EQ(Einheit.EinheitenModus, 0);
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].title, "Ausführung nicht möglich");
    Erwarte({{"vMax", 1.5}, {"pvMax", 1.5 * 4248}, {"lnpMax", 1.1 * std::log(4248.0)}});
}

TEST_F(Standardbereiche, TheTriplePointDecidesTheLowerTemperature) {
    struct Fall {
        bool nurV;
        float Ttr;
        double TMin, vMax, rhoMax, InvTMax;
    };
    // The lower temperature is T_tr - 5, or 0.01 where that is not positive: 85.47 gives 80.47,
    // 5.5 gives 0.5, and 5, 3 or 0 give 0.01. In the last three cases InvTMax falls back to
    // 2.3/Tc. A vapour-only model starts at 0.3 T_tr = 25.641 instead, but keeps 1/80.47 for
    // InvTMax.
    for (const Fall& f : {Fall{false, 85.47f, 80.47, 1.75, 617.4, 1 / 80.47},
                          Fall{false, 0, 0.01, 1.75, 617.4, 2.3 / 369.83},  // not 0.5 Tc
                          // 1/(T_tr - 5) would divide by zero or turn negative.
                          Fall{false, 5, 0.01, 1.75, 617.4, 2.3 / 369.83},
                          Fall{false, 3, 0.01, 1.75, 617.4, 2.3 / 369.83},
                          Fall{false, 5.5f, 0.5, 1.75, 617.4, 1 / 0.5},
                          Fall{true, 85.47f, 0.3 * 85.47, 1.4, 771.75, 1 / 80.47},
                          Fall{true, 0, 0.01, 1.4, 771.75, 2.3 / 369.83}}) {
        SCOPED_TRACE(std::to_string(f.nurV) + " " + std::to_string(f.Ttr));
        Modell.NurVPhase = f.nurV;
        AktStoff.Ttripel = f.Ttr;
        // Clears the limits of the case before, which would otherwise be kept as chosen ones.
        b = {};
        IniStandardBereich(b);
        // A vapour-only model takes the database's critical volume and density.
        Erwarte({{"TMin", f.TMin}, {"vMax", f.vMax}, {"pvMax", 4248 * f.vMax}, {"rhoMax", f.rhoMax},
                 {"InvTMax", f.InvTMax}});
    }
    EXPECT_TRUE(svc.msg.shown.empty());
}

TEST_F(Standardbereiche, ChosenLimitsStayUntilEverythingIsRecomputed) {
    b = {};
    IniStandardBereich(b);
    b.TMax = 500;
    b.TMin = 200;
    b.pMax = 3000;
    // New critical data show which ranges follow the substance and which follow the chosen limits:
    // InvTMin moves to 1/(400 + 10), while TResMax takes the kept TMax of 500.
    AktStoff.Tkrit = 400;
    AktStoff.pkrit = 5000;

    IniStandardBereich(b);
    Erwarte({{"TMax", 500}, {"TMin", 200}, {"pMax", 3000}, {"TResMax", 500}, {"InvTMin", 1 / 410.0},
             {"pvMax", 5000 * 1.75}});

    // Asks for a full recomputation, which also overwrites the chosen limits: 1.1 * 400 = 440 and
    // 1.4 * 5000 = 7000.
    KurvenAnfrage.BereicheNeu = true;
    IniStandardBereich(b);
    Erwarte({{"TMax", 440}, {"TMin", 80.47}, {"pMax", 7000}, {"TResMax", 440}});
}

TEST_F(Standardbereiche, AKeptLowerLimitBelowZeroBecomesHalfTheCriticalTemperature) {
    // Zero would be filled from the triple point; a negative value takes another path and gives
    // 0.5 * 369.83 = 184.915.
    b.TMin = -3;
    IniStandardBereich(b);
    Erwarte({{"TMin", 0.5 * 369.83}, {"TMax", 7}, {"pMax", 7}});
}

TEST_F(Standardbereiche, TheNormalisationDecidesTheEnergyAndEntropyRanges) {
    struct Fall {
        int code;
        double hMax, hMin, sMax, sMin;
    };
    // Halves the energy ranges, so hMax is 80000 * 0.5 = 40000 for code 1. Code 3 leaves the h and
    // s ranges untouched, yet dhLVMax is still computed.
    Einheit.EnergieFaktor = 0.5;
    for (const Fall& f : {Fall{1, 40000, -40000, 125, -125}, Fall{10, 0, -150000, 100, -125},
                          Fall{2, 0, -150000, 100, -125}, Fall{3, 7, 7, 7, 7}}) {
        SCOPED_TRACE(f.code);
        Bezug.NormierungsCode = f.code;
        b = test::AlleBereiche(7);
        IniStandardBereich(b);
        Erwarte({{"hMax", f.hMax}, {"hMin", f.hMin}, {"sMax", f.sMax}, {"sMin", f.sMin}, {"aMax", 10000},
                 {"dhLVMax", 25000}});
    }
}

TEST_F(Standardbereiche, TheExergyMaximumFollowsTheCriticalTemperature) {
    // Each step is tested on both sides; the boundary belongs to the upper one: 149.9 K gives
    // 30000, 150 K gives 40000.
    for (auto [Tc, eMax] : {std::pair{100.0, 30000.0}, {149.9, 30000}, {150, 40000}, {319.9, 40000}, {320, 50000},
                            {549.9, 50000}, {550, 70000}, {619.9, 70000}, {620, 120000}, {900, 120000}}) {
        AktStoff.Tkrit = Tc;
        IniStandardBereich(b);
        EXPECT_EQ(b.eMax, eMax) << Tc;
    }
}

TEST_F(Standardbereiche, WithoutCriticalDataNothingHappens) {
    // Specific units with a wrong factor, so that a call that went on to the unit factors would
    // change it and be noticed.
    Einheit.EinheitenModus = 1;
    Einheit.VolFaktor = 0.25;
    // Either value below 0.1 is enough to stop the call; the first two pairs lower only one of
    // them.
    for (auto [Tc, pc] : {std::pair{0.09, 4248.0}, {369.83, 0.09}, {0.0, 0.0}}) {
        AktStoff.Tkrit = Tc;
        AktStoff.pkrit = pc;
        IniStandardBereich(b);
        EXPECT_EQ(b, test::AlleBereiche(7)) << Tc << " " << pc;
        EXPECT_EQ(Einheit.VolFaktor, 0.25) << "the factors are not touched";
    }
    // Exactly 0.1 is accepted. Without a triple point InvTMax is 2.3/0.1 = 23.
    AktStoff.Tkrit = AktStoff.pkrit = 0.1;
    AktStoff.Ttripel = 0;
    IniStandardBereich(b);
    Erwarte({{"pvMax", 0.1 * 1.75 / 44.097}, {"InvTMax", 23}});
    EXPECT_TRUE(svc.msg.shown.empty());
}

TEST_F(Standardbereiche, AFaultShowsItsMessageAndLeavesTheRangesAsFarAsFilled) {
    // An energy factor beyond 32 bits overflows the first energy range: the
    // ranges before it are filled, the others stay.
    Einheit.EnergieFaktor = 1e35;
    IniStandardBereich(b);
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].text, "Fehler augetreten in Sub IniStandardBereich");
    EXPECT_EQ(svc.msg.shown[0].title, "Ausführung nicht möglich");
    EXPECT_EQ(svc.msg.shown[0].style, platform::vbCritical);
    // These checks depend on the order in which the ranges are filled; moving the energy ranges
    // forward would change what is left after the fault.
    EXPECT_EQ(b.vMax, 1.75f);
    EXPECT_EQ(b.lnpMin, -5);
    EXPECT_FLOAT_EQ(b.InvTMax, 1 / 80.47f);
    EXPECT_EQ(b.AnstiegMin, -6000);
    for (float Bereichsvorgaben::*feld : {&Bereichsvorgaben::hMax, &Bereichsvorgaben::hMin, &Bereichsvorgaben::aMax,
                                          &Bereichsvorgaben::eMax})
        EXPECT_EQ(b.*feld, 7);
    // Restored so that the next case can fail on the molar mass alone.
    Einheit.EnergieFaktor = 1;

    // Specific units without a molar mass: no factor, nothing filled.
    svc.msg.shown.clear();
    AktStoff.Ttripel = 85.47f;
    AktStoff.Molmasse = 0;
    Einheit.EinheitenModus = 1;
    b = test::AlleBereiche(7);
    IniStandardBereich(b);
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].text, "Fehler augetreten in Sub IniStandardBereich");
    EXPECT_EQ(b, test::AlleBereiche(7));
}

// The program's curve services compute the ranges; a fake installed over them wins.
TEST(KurvenEngine, TheProgramsServicesComputeTheRangesUnderAFake) {
    AktStoff.Tkrit = 369.83;
    AktStoff.pkrit = 4248;
    auto& b = Diagramm.BereichsVorgabe;
    // No services are installed yet, so this call must leave the ranges at zero although critical
    // data are present.
    Kurvenberechnung().IniStandardBereich(b);
    EXPECT_EQ(b.TMax, 0) << "nothing before the main window sets them";

    SetzeProgrammKurvenDienste(&KurvenEngine());
    {
        // The fake lasts for this block only; it records the call by name and computes nothing.
        // After the block the program's services answer again.
        test::KurvenDiensteAufnahme kurven;
        Kurvenberechnung().IniStandardBereich(b);
        EXPECT_EQ(kurven.ereignisse, std::vector<std::string>{"IniStandardBereich"});
        EXPECT_EQ(b.TMax, 0);
    }
    Kurvenberechnung().IniStandardBereich(b);
    EXPECT_FLOAT_EQ(b.TMax, 1.1f * 369.83f);

    ResetAllProgramState();
    // The critical data are set again so that the zero below shows the missing services and not
    // the early return for a substance without them.
    AktStoff.Tkrit = 369.83;
    AktStoff.pkrit = 4248;
    Kurvenberechnung().IniStandardBereich(b);
    EXPECT_EQ(b.TMax, 0) << "the reset takes them away again";
}

}  // namespace
}  // namespace qirv
