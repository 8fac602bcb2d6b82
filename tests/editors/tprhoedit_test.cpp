/*
 * Checks what the point editor displays, through functions called with plain values and without a
 * window: row cells and their tab-joined line, button states, caption and layout sizes.
 */
#include "editors/tprhoedit.h"

#include <gtest/gtest.h>

#include "support/messpunkte.h"

namespace qirv {
namespace {

using test::Punkt;

TEST(TpRhoEdit, CellsInTheSystemsGeneralFormatVapourDensityFirst) {
    // The fractions given as float, 1.5 and 40655.5, are exact in 32 bits, so no rounding digits
    // appear in the expected cells.
    const Messpunkt m = Punkt(300.123456789, 101.325, 1.5f, 998, 40655.5f, 0);
    EXPECT_EQ(TpRhoZellen(3, m, '.'),
              (TpRhoZeile{"3", "", "300.123456789", "101.325", "1.5", "998", "40655.5", "0"}));
    EXPECT_EQ(TpRhoZellen(3, m, ','),
              (TpRhoZeile{"3", "", "300,123456789", "101,325", "1,5", "998", "40655,5", "0"}));
    // A row the input line wrote shows T and p as 32-bit values.
    EXPECT_EQ(TpRhoEingabeZellen(12, m, '.'),
              (TpRhoZeile{"12", "", "300.1234", "101.325", "1.5", "998", "40655.5", "0"}));
    // Beyond the 32-bit range the value stays as it is.
    EXPECT_EQ(TpRhoEingabeZellen(1, Punkt(1e300, 0.5, 0, 0, 0, 0), '.')[2], "1E+300");
    // Two tabs follow the row number because the empty second cell keeps its place.
    EXPECT_EQ(TpRhoZeilenText(TpRhoZellen(1, Punkt(300, 100, 0.25f, 0, 0, 0), '.')), "1\t\t300\t100\t0.25\t0\t0\t0");
}

TEST(TpRhoEdit, ButtonsFollowThePointCount) {
    struct Fall {
        int N;
        bool paarTp;
        bool eins, zwei, log, drei;
    };
    // The log diagram needs two points and the T-p pair together; with N = 2 and no such pair,
    // sorting stays enabled but LogGraf is off. Fitting depends on the count alone.
    const Fall faelle[] = {
        {0, true, false, false, false, false}, {1, true, true, false, false, false},
        {2, true, true, true, true, false},    {2, false, true, true, false, false},
        {3, true, true, true, true, true},     {3, false, true, true, false, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE("N = " + std::to_string(f.N) + (f.paarTp ? " T-p" : ""));
        const TpRhoFreigabe k = TpRhoKnoepfe(f.N, f.paarTp);
        for (bool an : {k.BatchAdd, k.BatchSave, k.Erase, k.Aus, k.PrintTpVListe, k.SaveXY}) EXPECT_EQ(an, f.eins);
        for (bool an : {k.TSort, k.pSort, k.GraphFunction}) EXPECT_EQ(an, f.zwei);
        EXPECT_EQ(k.LogGraf, f.log);
        EXPECT_EQ(k.Fitting, f.drei);
    }
}

TEST(TpRhoEdit, CaptionNamesSubstanceAndFileTrimmed) {
    EXPECT_EQ(TpRhoCaption("  Wasser ", " Messung.BAQ "), "exper. Daten Wasser, eingeben/editieren (File Messung.BAQ)");
    EXPECT_EQ(TpRhoCaption("Wasser", ""), "exper. Daten Wasser, eingeben/editieren (File )");
}

TEST(TpRhoEdit, TheGridFillsTheHeightButNeverGetsLowerThan2000Twips) {
    EXPECT_EQ(TpRhoGroessen(TpRhoHoehe, 3180), (TpRhoLage{7780, 7940, 4200}));
    // Each size is the height less a fixed amount while the second argument stays 3180: 12000 -
    // 1500 = 10500, 12000 - 1340 = 10660 and 12000 - 5080 = 6920.
    EXPECT_EQ(TpRhoGroessen(12000, 3180), (TpRhoLage{10500, 10660, 6920}));
    // At 7080 the subtraction gives exactly the minimum, 7080 - 5080 = 2000. At 3000 it would be
    // negative, so the grid stays at 2000 while the other two values still follow the height.
    EXPECT_EQ(TpRhoGroessen(7080, 3180).GridHoehe, 2000);
    EXPECT_EQ(TpRhoGroessen(3000, 3180), (TpRhoLage{1500, 1660, 2000}));
}

}  // namespace
}  // namespace qirv
