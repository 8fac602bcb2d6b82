#include "fitting/fitslots.h"

#include <gtest/gtest.h>

#include "tests/fitting/fitdaten.h"

using namespace qirv;

TEST(FitSlots, StartValuesThatFollowFromOthers) {
    struct Fall {
        int slot;
        bool lg;
        double Tkrit, TcrFKT;
        int position;
        float erwartet;
    };
    const Fall faelle[] = {
        {5, true, 500, 0, 4, -8.13f},                        // 1.8 (-3000) / 500 + 2.67
        {5, false, 500, 0, 4, static_cast<float>(1.8 * -5000 / 500 + 2.67)},
        {5, true, 10, 0, 4, -5},                              // no critical data
        {5, true, 0, 0, 4, -5},
        {5, false, 500, 0, 1, 50},
        {5, false, 500, 0, 2, -5000},
        {4, true, 500, 0, 1, 5},
        {4, false, 500, 0, 1, 10},
        {4, false, 500, 0, 2, 3000},
        {6, true, 0, 500, 2, -3333.333f},
        {6, true, 0, 500, 4, 5},  // E stands at position 4
        {9, false, 500, 0, 2, 0.3f},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(std::to_string(c.slot) + (c.lg ? " lg " : " ln ") + std::to_string(c.position));
        EXPECT_FLOAT_EQ(SlotStartwerte(c.slot, c.lg, c.Tkrit, c.TcrFKT)[c.position], c.erwartet);
    }
}

TEST(FitSlots, ChoosingASlotSetsUpTheFitState) {
    FitZustand f;
    f.chkLg[4] = false;
    f.FitPar = {0, 9, 9, 9, 9, 9, 9, 9};
    WaehleFitSlot(f, 4, 500);
    EXPECT_EQ(f.FitModell, 4);
    EXPECT_EQ(f.NPar, 3);
    EXPECT_EQ(f.FitPar, ParVektor{});
    EXPECT_EQ(f.ParSkala, (ParVektor{1, 1, 1000, 1, 1, 1, 1, 1}));
    EXPECT_EQ(f.StartVorgabe[1], 10);  // the ln start values

    // slot 6: four parameters (A, B, C, E), C fixed, B from its Tcr
    f.Tcr_FRO = 500;
    WaehleFitSlot(f, 6, 400);
    EXPECT_EQ(f.NPar, 4);
    EXPECT_FLOAT_EQ(f.StartVorgabe[2], -3333.333f);
    EXPECT_EQ(f.ParFixiert, (std::array<bool, 8>{false, false, false, true, false, false, false, false}));
    const FitSlot& s6 = FitSlotDaten(6);
    EXPECT_EQ(s6.Zeilen, 5);
    EXPECT_TRUE(s6.Fixiert[3]);  // the D row

    // a reserve slot keeps NPar; every other slot gives its own
    WaehleFitSlot(f, 12, 500);
    EXPECT_EQ(f.FitModell, 12);
    EXPECT_EQ(f.NPar, 4);
    EXPECT_EQ(f.ParSkala, (ParVektor{1, 1, 1, 1, 1, 1, 1, 1}));
}

TEST(FitSlots, SplineCountsFourCoefficientsPerInterval) {
    std::vector<XYPunkt> punkte = {{1, 1}, {2, 2}, {3, 1}, {4, 5, -1}, {5, 3}, {6, 2}};
    FitZustand f = test::FitMit(18, punkte);
    const ParVektor vorher = f.ParSkala;
    WaehleFitSlot(f, 19, 500);
    EXPECT_EQ(f.NPar, 16);
    EXPECT_EQ(f.ParSkala, vorher);  // the spline keeps the last factors
}

TEST(FitSlots, CriticalDataRowsFollowTheParameters) {
    // The driver reads the Tcr of slots 9, 10, 14, 15 from row NPar, those of
    // slot 8 from rows NPar and NPar + 1, that of slot 6 from row NPar + 1.
    const std::pair<int, int> abstand[] = {{6, 1}, {8, 0}, {9, 0}, {10, 0}, {14, 0}, {15, 0}};
    for (const auto& [slot, nach] : abstand) {
        SCOPED_TRACE(slot);
        const FitSlot& s = FitSlotDaten(slot);
        EXPECT_EQ(s.Hilfszeilen[0].Zeile, s.NPar + nach);
        EXPECT_NE(s.Hilfszeilen[0].Feld, KritFeld::Keins);
    }
    EXPECT_EQ(FitSlotDaten(8).Hilfszeilen[1].Zeile, FitSlotDaten(8).NPar + 1);
    EXPECT_EQ(FitSlotDaten(8).Hilfszeilen[1].Feld, KritFeld::pcrWagner);
    EXPECT_STREQ(FitSlotDaten(8).Hilfszeilen[1].Label, "pcr/kPa = ");
    EXPECT_EQ(FitSlotDaten(4).Hilfszeilen[0].Zeile, -1);
}
