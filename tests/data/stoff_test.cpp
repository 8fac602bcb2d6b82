/*
 * Builds substance records in memory, writes them to a temporary *.Q07 or *.Q06 file, opens it
 * with LadeDatenbank and then calls LadeStoff with a 1-based list index. The results arrive in the
 * globals AktStoff, Modell and Bank, so a database has to be open before a load, and a later load
 * in the same test has to replace what the earlier one left. The tests cover the index-to-field
 * mapping, rounding, the choice of the default vapour pressure equation, and the clearing of old
 * data when a load fails.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "core/state.h"
#include "data/datenbank.h"
#include "fixture.h"
#include "support/test_env.h"
#include "support/dienste_fake.h"

namespace qirv {
namespace {

using test::Eintrag;

// Every index the loader reads holds its own value (index + 0.25, limits whole
// numbers), so a value taken from the wrong index shows.
StoffEintrag Voll() {
    // The formula has 14 characters, two more than AktStoff.Formel keeps, so the cut shows.
    StoffEintrag e = Eintrag("Wasser;Water", "7732-18-5", "H2O-ABCDEFGHIJ");
    e.Struktur = "H-O-H";
    for (int i = 1; i <= AnzahlWerte; ++i) e.Werte[i] = static_cast<float>(i) + 0.25f;
    // More than four decimals, so the loader's rounding shows: 18.01528 becomes 18.0153 and
    // 647.09649 becomes 647.0965.
    e.Werte[1] = 18.01528f;
    e.Werte[7] = 647.09649f;
    e.Werte[8] = 22063.99996f;
    e.Werte[11] = 373.124f;
    e.Werte[109] = 400;  // far from Tb: the first Watson point holds
    // Limits end up in 16-bit integers. Three times the index needs no rounding and keeps
    // neighbours apart: 40 and 41 hold 120 and 123, so a swapped Tmin and Tmax shows.
    for (int i : {22, 23, 34, 35, 40, 41, 46, 47, 59, 60, 67, 68, 75, 76, 83, 84, 104, 105, 116, 117, 123, 124})
        e.Werte[i] = static_cast<float>(i * 3);
    return e;
}

class StoffTest : public ::testing::Test {
protected:
    test::TempDir dir;
    test::HauptfensterDiensteAufnahme prozeduren;
    test::HauptfensterAufnahme hauptfenster;
    // Both references follow the recorders' current state. They must stay declared after the
    // recorders, because members are initialised in the order of their declaration.
    const int& ampel = prozeduren.ampeln;
    const std::vector<std::pair<int, std::string>>& status = hauptfenster.panels;
    // Each call writes t.Q07 anew and opens it, so a test can switch databases as often as it
    // likes. The ASSERT leaves this helper but not the calling test, and it needs a function
    // returning void.
    void Lade07(std::vector<StoffEintrag> stoffe) {
        bool leer, fehler;
        LadeDatenbank(7, test::SchreibeQ07(dir / "t.Q07", std::move(stoffe)), leer, fehler);
        ASSERT_FALSE(leer || fehler);
    }
    // Makes a one-substance *.Q07 with these values current; returns Fehler.
    bool MitWerten(std::initializer_list<std::pair<int, float>> werte) {
        // The pairs are (index, value); indices not listed count as missing. The new database
        // holds one record, hence index 1.
        Lade07({Eintrag("S", "1-1-1", "S", werte)});
        bool fehler = false;
        LadeStoff(1, fehler);
        return fehler;
    }
};

// The full record is second in the list, so loading index 2 also proves that the index selects the
// record. Fehler starts as true and has to be reset by the load.
TEST_F(StoffTest, EveryValueGoesToItsField) {
    Lade07({Eintrag("Vorher", "0", "0"), Voll()});
    bool fehler = true;
    LadeStoff(2, fehler);
    EXPECT_FALSE(fehler);
    const Stoff& s = AktStoff;
    EXPECT_EQ(s.StoffName, "Wasser");
    EXPECT_EQ(s.Formel, "H2O-ABCDEFGH");
    // The text keeps its fixed width of 107 characters: 5 for "H-O-H" and 102 blanks. The CAS
    // number is padded to 12 in the same way.
    EXPECT_EQ(s.Struktur, "H-O-H" + std::string(102, ' '));
    EXPECT_EQ(s.CASNr, "7732-18-5   ");
    EXPECT_FLOAT_EQ(s.Molmasse, 18.0153f);
    EXPECT_DOUBLE_EQ(s.Tkrit, 647.0965);
    EXPECT_DOUBLE_EQ(s.pkrit, 22064.0);
    EXPECT_DOUBLE_EQ(s.rhokrit, 9.25);
    // Derived, not read: the rounded molar mass divided by the critical density, 18.0153 / 9.25 =
    // 1.9476.
    EXPECT_DOUBLE_EQ(s.vkritExp, static_cast<double>(18.0153f) / 9.25);
    EXPECT_DOUBLE_EQ(s.Omega, 10.25);
    EXPECT_FLOAT_EQ(s.Tsiede, 373.124f);
    EXPECT_FLOAT_EQ(s.Ttripel, 92.25f);
    EXPECT_FLOAT_EQ(s.ptripel, 93.25f);
    // Index 94 has a value of its own here, so the fallback to the triple point at index 92 must
    // not act.
    EXPECT_FLOAT_EQ(s.StoffWert94, 94.25f);
    EXPECT_FLOAT_EQ(s.dHBildung, 86.25f);
    EXPECT_FLOAT_EQ(s.dGBildung, 88.25f);
    EXPECT_FLOAT_EQ(s.S0IdGas, 90.25f);
    EXPECT_FLOAT_EQ(s.WatsonDhLVref, 106.25f);
    EXPECT_FLOAT_EQ(s.WatsonTref, 107.25f);

    // Coefficient runs: (first coefficient, count, first index) and the limits.
    auto pruefe = [](const char* name, const float* k1, int n, int erster, int tmin, int tmax, int16_t bmin,
                     int16_t bmax) {
        // Coefficient arrays count from 1, so callers pass the address of element 1. For ALP,
        // starting at index 37, the coefficients must be 37.25, 38.25 and 39.25, with limits 40 *
        // 3 = 120 and 41 * 3 = 123.
        SCOPED_TRACE(name);
        for (int k = 0; k < n; ++k) EXPECT_FLOAT_EQ(k1[k], erster + k + 0.25f) << "coefficient " << k + 1;
        EXPECT_EQ(bmin, tmin * 3);
        EXPECT_EQ(bmax, tmax * 3);
    };
    pruefe("ALP", &s.ParALP.K[1], 3, 37, 40, 41, s.ParALP.Tmin, s.ParALP.Tmax);
    pruefe("AHP", &s.ParAHP.K[1], 3, 43, 46, 47, s.ParAHP.Tmin, s.ParAHP.Tmax);
    pruefe("FRO", &s.ParFRO.K[1], 9, 25, 34, 35, s.ParFRO.Tmin, s.ParFRO.Tmax);
    pruefe("WAG", &s.ParWAG.K[1], 10, 49, 59, 60, s.ParWAG.Tmin, s.ParWAG.Tmax);
    pruefe("rhoL", &s.rhoLGl.Par[1], 7, 14, 22, 23, s.rhoLGl.Tmin, s.rhoLGl.Tmax);
    pruefe("rhoS", &s.rhoSGl.Par[1], 4, 119, 123, 124, s.rhoSGl.Tmin, s.rhoSGl.Tmax);
    pruefe("dhLV", &s.dhLVGl.Par[1], 6, 97, 104, 105, s.dhLVGl.Tmin, s.dhLVGl.Tmax);
    pruefe("cpIdGPoly", &s.cpIdGPoly.K[1], 5, 62, 67, 68, s.cpIdGPoly.Tmin, s.cpIdGPoly.Tmax);
    pruefe("cpIdGSinh", &s.cpIdGSinh.K[1], 5, 70, 75, 76, s.cpIdGSinh.Tmin, s.cpIdGSinh.Tmax);
    pruefe("cpL", &s.cpLPoly.K[1], 5, 78, 83, 84, s.cpLPoly.Tmin, s.cpLPoly.Tmax);
    pruefe("cpS", &s.cpSPoly.K[1], 5, 111, 116, 117, s.cpSPoly.Tmin, s.cpSPoly.Tmax);
    // These two equations carry a critical temperature of their own, stored between the last
    // coefficient and Tmin; it is independent of AktStoff.Tkrit.
    EXPECT_FLOAT_EQ(s.rhoLGl.Tkrit, 21.25f);
    EXPECT_FLOAT_EQ(s.dhLVGl.Tkrit, 103.25f);
    // The file has four coefficients for this equation, so the fifth element stays 0.
    EXPECT_FLOAT_EQ(s.rhoSGl.Par[5], 0.0f);
    EXPECT_TRUE(s.cpIdGPolyDa && s.cpIdGSinhDa && s.cpLDa && s.cpSDa);

    // August line through (Tb, 101.325 kPa) and (Tc, pc).
    const double tb = 373.124f, tc = 647.0965, pc = 22064;
    // With ln p = A + B / T, subtracting the equations for the two points gives B, about -4744;
    // putting B back in at Tc gives A, about 17.33.
    const double b = tb * tc * std::log(pc / 101.325) / (tb - tc);
    EXPECT_NEAR(s.ParAUG.B, b, 1e-3);
    EXPECT_NEAR(s.ParAUG.A, std::log(pc) - b / tc, 1e-5);
    EXPECT_EQ(Modell.pLVCode, "FRO");
}

// Index 0 is a no-op, unlike other indices outside the list, which clear the data and fail. Index
// 1 lacks critical data, yet traffic light and status bar are still updated once. The panel gets
// the name before ";" without its trailing blank.
TEST_F(StoffTest, StatusBarAndTrafficLightFollowEveryLoad) {
    Lade07({Eintrag("Methan ; CH4", "74-82-8", "CH4")});
    bool fehler = false;
    LadeStoff(0, fehler);  // nothing happens
    EXPECT_EQ(ampel, 0);
    EXPECT_TRUE(status.empty());
    LadeStoff(1, fehler);
    EXPECT_TRUE(fehler);  // no critical data
    EXPECT_EQ(ampel, 1);
    ASSERT_EQ(status.size(), 1u);
    EXPECT_EQ(status[0], std::make_pair(2, std::string("Methan")));
}

// Exact halves go to the even neighbour: 272.5 gives 272, 273.5 gives 274 and -2.5 gives -2. The
// pressure is no such tie, since the float nearest to 0.12345 lies slightly above it and so rounds
// up to 0.1235.
TEST_F(StoffTest, LimitsRoundHalfToEvenAndDataRoundToFourDecimals) {
    MitWerten({{1, 18.01528f}, {7, 647.09649f}, {8, 0.12345f},
               {40, 272.5f}, {41, 273.5f}, {46, 100.49f}, {47, -2.5f}});
    EXPECT_FLOAT_EQ(AktStoff.Molmasse, 18.0153f);
    EXPECT_DOUBLE_EQ(AktStoff.Tkrit, 647.0965);
    EXPECT_DOUBLE_EQ(AktStoff.pkrit, 0.1235);
    EXPECT_EQ(AktStoff.ParALP.Tmin, 272);
    EXPECT_EQ(AktStoff.ParALP.Tmax, 274);
    EXPECT_EQ(AktStoff.ParAHP.Tmin, 100);
    EXPECT_EQ(AktStoff.ParAHP.Tmax, -2);
}

// The lower limit alone marks an equation as present: 150 at index 59 selects WAG without any
// upper limit, and -100 at index 34 still counts for FRO. AUG needs no limits but all of Tc, pc
// and Tb. With no usable equation the code is "<> ", including the blank.
TEST_F(StoffTest, DefaultVapourPressureEquation) {
    struct Fall {
        const char* name;
        std::initializer_list<std::pair<int, float>> werte;
        const char* code;
    };
    // Tc, pc and Tb give an August line unless one of them is missing.
    const Fall faelle[] = {
        {"nothing", {}, "<> "},
        {"August", {{7, 500}, {8, 5000}, {11, 300}}, "AUG"},
        {"no pc: no August", {{7, 500}, {11, 300}}, "<> "},
        {"ALP only", {{40, 200}, {41, 300}}, "ALP"},
        {"AHP only", {{46, 200}, {47, 300}}, "AHP"},
        {"AHP and WAG", {{46, 200}, {59, 150}}, "WAG"},
        {"ALP beats AHP and AUG", {{7, 500}, {8, 5000}, {11, 300}, {40, 200}, {46, 200}}, "ALP"},
        {"FRO beats all", {{7, 500}, {8, 5000}, {11, 300}, {34, 100}, {40, 200}, {46, 200}, {59, 150}}, "FRO"},
        {"FRO with a negative Tmin", {{34, -100}, {59, 150}}, "FRO"},
    };
    // The returned Fehler is ignored, because several cases lack Tc or pc on purpose and the
    // equation must be chosen regardless.
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        MitWerten(f.werte);
        EXPECT_EQ(Modell.pLVCode, f.code);
    }
}

TEST_F(StoffTest, MissingCriticalDataSetsFehlerButLoadsTheRest) {
    EXPECT_TRUE(MitWerten({{7, 500}, {10, 0.3f}, {11, 300}}));
    EXPECT_DOUBLE_EQ(AktStoff.Tkrit, 500);
    // Omega is widened from float without rounding to four decimals, so it equals 0.3f and not the
    // double 0.3.
    EXPECT_DOUBLE_EQ(AktStoff.Omega, 0.3f);
    EXPECT_TRUE(MitWerten({{8, 5000}}));
    EXPECT_FALSE(MitWerten({{7, 500}, {8, 5000}}));
}

// The second point (indices 108 and 109) replaces the first (106 and 107) when its temperature is
// less than 2 K from Tb. The bound is strict: with Tb = 373, 374.5 and 371.5 are taken, 375 and
// 371 are not. Enthalpy and temperature must change together.
TEST_F(StoffTest, WatsonSecondPointWithinTwoKelvinOfTb) {
    struct Fall {
        float tb, t2;
        float erwartetT;
    };
    for (Fall f : {Fall{373.0f, 374.5f, 374.5f}, Fall{373.0f, 371.5f, 371.5f}, Fall{373.0f, 375.0f, 298.0f},
                   Fall{373.0f, 371.0f, 298.0f}}) {
        SCOPED_TRACE(f.t2);
        MitWerten({{11, f.tb}, {106, 44000}, {107, 298}, {108, 40600}, {109, f.t2}});
        EXPECT_FLOAT_EQ(AktStoff.WatsonTref, f.erwartetT);
        EXPECT_FLOAT_EQ(AktStoff.WatsonDhLVref, f.erwartetT == 298.0f ? 44000.0f : 40600.0f);
    }
    // Without Tb an empty second point must not replace a given first one.
    MitWerten({{106, 44000}, {107, 298}});
    // Missing Tb and missing second temperature are practically equal, so the distance test by
    // itself would accept the empty point.
    EXPECT_FLOAT_EQ(AktStoff.WatsonTref, 298.0f);
    EXPECT_FLOAT_EQ(AktStoff.WatsonDhLVref, 44000.0f);
}

TEST_F(StoffTest, HeatCapacityFlagsAndTheSinhDefault) {
    // C0 given, C2 = 0: C2 becomes 0.1; a negative C2 is stored positive.
    MitWerten({{70, 20.8f}, {72, 0}, {75, 1}, {76, 3000}});
    // C0 sits in K[1], so C2 is K[3], read from index 72.
    EXPECT_FLOAT_EQ(AktStoff.cpIdGSinh.K[3], 0.1f);
    EXPECT_TRUE(AktStoff.cpIdGSinhDa);
    EXPECT_FALSE(AktStoff.cpIdGPolyDa);
    MitWerten({{70, 20.8f}, {72, -1500}, {75, 0}});
    EXPECT_FLOAT_EQ(AktStoff.cpIdGSinh.K[3], 1500.0f);
    EXPECT_FALSE(AktStoff.cpIdGSinhDa);  // no Tmin

    struct Fall {
        std::initializer_list<std::pair<int, float>> werte;
        bool da;
    };
    // Liquid cp: coefficient 1 or 2, and both limits.
    for (const Fall& f : {Fall{{{79, 2}, {83, 200}, {84, 300}}, true}, Fall{{{78, 2}, {83, 200}}, false},
                          Fall{{{78, 2}, {84, 300}}, false}, Fall{{{80, 2}, {83, 200}, {84, 300}}, false}}) {
        // Indices 78 and 79 are coefficients 1 and 2. The last case gives just coefficient 3
        // (index 80) and both limits, which is not enough.
        MitWerten(f.werte);
        EXPECT_EQ(AktStoff.cpLDa, f.da);
    }
    MitWerten({{111, 2}, {116, 50}, {117, 90}});
    EXPECT_TRUE(AktStoff.cpSDa);
    // Unlike the liquid polynomial, this one counts as present with a coefficient and Tmin alone.
    MitWerten({{62, 30}, {67, 50}});
    EXPECT_TRUE(AktStoff.cpIdGPolyDa);
}

TEST_F(StoffTest, FurtherTemperatureFallsBackToTheTriplePoint) {
    MitWerten({{92, 273.16f}});
    EXPECT_FLOAT_EQ(AktStoff.StoffWert94, 273.16f);
    MitWerten({{92, 273.16f}, {94, 250}});
    EXPECT_FLOAT_EQ(AktStoff.StoffWert94, 250.0f);
    // A critical density of 0 must give 0; dividing by it would yield infinity or NaN.
    MitWerten({{9, 0}});
    EXPECT_DOUBLE_EQ(AktStoff.vkritExp, 0.0);
}

TEST_F(StoffTest, LoadingBAfterALeavesNothingOfA) {
    StoffEintrag b = Eintrag("Nur Tc", "2-2-2", "B", {{7, 400}, {40, 70000}, {41, 300}, {59, 150}, {60, 350}});
    Lade07({Voll(), b});
    bool fehler;
    LadeStoff(1, fehler);
    // Planted by hand, since the loader must clear derived fields too and not just those it reads.
    AktStoff.LempeJiPar[3] = 7;  // derived later from substance A
    AktStoff.ParTHO.K[1] = 5;
    LadeStoff(2, fehler);
    EXPECT_TRUE(fehler);
    const Stoff& s = AktStoff;
    EXPECT_EQ(s.StoffName, "Nur Tc");
    EXPECT_EQ(s.Struktur, std::string(107, ' '));
    // Missing values do not look alike: the molar mass becomes 0, while the enthalpy of formation
    // becomes 1e-37f.
    EXPECT_EQ(s.Molmasse, 0.0f);
    EXPECT_EQ(s.dHBildung, 1e-37f);
    EXPECT_DOUBLE_EQ(s.Tkrit, 400);
    EXPECT_DOUBLE_EQ(s.pkrit, 0);
    // August needs ln(pc): that step fails and must not leave A's parameters.
    EXPECT_EQ(s.ParAUG.A, 0.0f);
    EXPECT_EQ(s.ParAUG.B, 0.0f);
    // A limit beyond 16 bits fails its block only.
    EXPECT_EQ(s.ParALP.Tmin, 0);
    // Zero shows that the block was never filled; a block read with missing coefficients holds
    // 1e-37f, as FRO does below. 70000 exceeds the 16-bit maximum of 32767, so ALP drops out of
    // the choice and WAG becomes the default.
    EXPECT_EQ(s.ParALP.K[1], 0.0f);
    EXPECT_EQ(s.ParWAG.Tmin, 150);
    EXPECT_EQ(s.ParFRO.Tmin, 0);
    EXPECT_EQ(s.ParFRO.K[1], 1e-37f);
    EXPECT_EQ(s.WatsonTref, 1e-37f);
    EXPECT_EQ(s.rhoLGl.Par[1], 1e-37f);
    EXPECT_EQ(s.LempeJiPar[3], 0.0);
    EXPECT_EQ(s.ParTHO.K[1], 0.0f);
    EXPECT_FALSE(s.cpIdGPolyDa || s.cpIdGSinhDa || s.cpLDa || s.cpSDa);
    EXPECT_EQ(Modell.pLVCode, "WAG");
}

TEST_F(StoffTest, Q06RecordsCarryNoStructureText) {
    bool leer, fehler;
    StoffEintrag e = Voll();
    LadeDatenbank(6, test::SchreibeQ06(dir / "t.Q06", {e}), leer, fehler);
    ASSERT_FALSE(leer || fehler);
    AktStoff.Struktur = "vom vorigen Stoff";
    LadeStoff(1, fehler);
    EXPECT_FALSE(fehler);
    EXPECT_EQ(AktStoff.StoffName, "Wasser");
    // For *.Q06 the text becomes empty, not 107 blanks as for a *.Q07 record without a structure.
    // The old text is set beforehand so that a skipped assignment shows.
    EXPECT_EQ(AktStoff.Struktur, "");
    EXPECT_DOUBLE_EQ(AktStoff.Tkrit, 647.0965);
    EXPECT_EQ(AktStoff.ParWAG.Tmin, 177);
    EXPECT_EQ(Bank.RecQ06.Nummer, 1);
}

TEST_F(StoffTest, IndexOutsideTheListOrTruncatedRecordClearsAndFails) {
    Lade07({Voll()});
    bool fehler = false;
    LadeStoff(1, fehler);
    ASSERT_FALSE(fehler);
    // One past the end, negative, and the largest 16-bit index. The good load before the loop
    // gives the first failure something to clear.
    for (int i : {2, -1, 32767}) {
        SCOPED_TRACE(i);
        LadeStoff(i, fehler);
        EXPECT_TRUE(fehler);
        EXPECT_EQ(AktStoff.StoffName, "");
        EXPECT_DOUBLE_EQ(AktStoff.Tkrit, 0);
        EXPECT_EQ(Modell.pLVCode, "<> ");
    }
    // No database open at all.
    Bank = Datenbankzustand{};
    LadeStoff(1, fehler);
    EXPECT_TRUE(fehler);
}

}  // namespace
}  // namespace qirv
