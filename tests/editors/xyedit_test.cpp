/*
 * Checks the X-Y editor's logic on a plain XYEditorZustand, without a window. The state holds the
 * points from element 1 on, their count, the current row, the edit mode and a changed flag; Mit
 * builds such a state and Punkte reads the counted points back. The functions under test alter the
 * state in place, and several report a refusal through their result: 0, false or an error text.
 * The tests then compare the whole list, so a lost inactive mark or a half-finished change is
 * noticed as well.
 */
#include "editors/xyedit.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace qirv {
namespace {

// Goes into z1. Saving and recalculating skip a point with this mark, while sorting, swapping and
// removing rows carry the mark along with its point.
constexpr float Aus = -1.0f;

// A state with these points (x, y, z1).
XYEditorZustand Mit(const std::vector<XYPunkt>& punkte) {
    XYEditorZustand z;
    // Element 0 is not a point, but it has to exist because point i is stored at index i.
    z.XYPunkte.assign(1, XYPunkt{});
    z.XYPunkte.insert(z.XYPunkte.end(), punkte.begin(), punkte.end());
    z.NXYPunkte = static_cast<int>(punkte.size());
    return z;
}

std::vector<XYPunkt> Punkte(const XYEditorZustand& z) {
    // Goes by NXYPunkte and not by the vector's size, so the state must hold at least NXYPunkte +
    // 1 elements.
    return std::vector<XYPunkt>(z.XYPunkte.begin() + 1, z.XYPunkte.begin() + 1 + z.NXYPunkte);
}

TEST(XYEdit, RowsAndFieldsShowTheValues) {
    // The two tabs in a row enclose the empty cell of the mark column, between the number and x.
    EXPECT_EQ(XYZeilenText(3, {1.5f, -273.15f}, '.'), "3\t\t1.5\t-273.15");
    EXPECT_EQ(XYZeilenText(12, {0.001f, 1e20f}, ','), "12\t\t0,001\t1E+20");
    // The 32-bit value nearest to 0.1 must show as 0,1, without the extra digits it would have as
    // a 64-bit number.
    EXPECT_EQ(XYZellText(0.1f, ','), "0,1");
    // Field texts differ from cell texts: a blank takes the place of a plus sign, and the zero
    // before the decimal point is dropped, so -0.25 gives -.25.
    EXPECT_EQ(XYFeldText(1.5f), " 1.5");
    EXPECT_EQ(XYFeldText(-0.25f), "-.25");
    EXPECT_EQ(XYFeldText(0), " 0");
    EXPECT_EQ(XYLadeCaption("f.XY", 2), "  geladen: f.XY (2 Datenzeilen)");
}

TEST(XYEdit, ControlsFollowThePointCount) {
    struct Fall {
        int N, nFit;
        bool eins, zwei, fitting, drei;
    };
    // One point is enough for saving or printing, two for sorting or a curve. Fitting needs three
    // after taking off nFit: 3 - 1 = 2 keeps it off, 4 - 1 = 3 turns it on. Picture2 goes by N
    // alone.
    const Fall faelle[] = {
        {0, 0, false, false, false, false}, {1, 0, true, false, false, false}, {2, 0, true, true, false, false},
        {3, 0, true, true, true, true},     {3, 1, true, true, false, true},   {4, 1, true, true, true, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE("N = " + std::to_string(f.N) + ", inactive fit points " + std::to_string(f.nFit));
        const XYFreigabe k = XYKnoepfe(f.N, f.nFit);
        for (bool an : {k.Save, k.Erase, k.Manip, k.ChangeXY, k.Print, k.AlsPunkte}) EXPECT_EQ(an, f.eins);
        for (bool an : {k.Aus, k.XSort, k.YSort, k.AlsKurve}) EXPECT_EQ(an, f.zwei);
        EXPECT_EQ(k.Fitting, f.fitting);
        EXPECT_EQ(k.Picture2, f.drei);
    }
}

TEST(XYEdit, TheGridFillsTheHeightButNeverGetsLowerThan2000Twips) {
    EXPECT_EQ(XYGroessen(XYHoehe, 1560), (XYLage{6560, 7560, 7400, 4540}));
    // From the first call to this one the first three values each drop by 2760. The last would
    // drop from 4540 to 1780, but is held at the lower limit of 2000.
    EXPECT_EQ(XYGroessen(6000, 1560), (XYLage{3800, 4800, 4640, 2000}));
}

TEST(XYEdit, TheInputLineAppendsOrReplacesAs32BitValues) {
    XYEditorZustand z;
    // The result is the number of the point written. Without ZeileEditieren the values are
    // appended, and AktZeile moves on to the new point.
    EXPECT_EQ(UebernimmXYEingabe(z, 1.5, 2.5), 1);
    EXPECT_EQ(UebernimmXYEingabe(z, 0.1, 1e-3), 2);
    EXPECT_EQ(Punkte(z), (std::vector<XYPunkt>{{1.5f, 2.5f}, {0.1f, 0.001f}}));
    EXPECT_TRUE(z.XYGeaendert);
    EXPECT_EQ(z.AktZeile, 2);
    // Editing keeps the inactive mark.
    z.XYPunkte[1].z1 = Aus;
    // In edit mode the input replaces the point AktZeile names instead of adding one.
    z.ZeileEditieren = true;
    z.AktZeile = 1;
    // Cleared so that the replacement has to set the flag itself.
    z.XYGeaendert = false;
    EXPECT_EQ(UebernimmXYEingabe(z, -7, 8), 1);
    EXPECT_EQ(Punkte(z), (std::vector<XYPunkt>{{-7, 8, Aus}, {0.1f, 0.001f}}));
    EXPECT_TRUE(z.XYGeaendert);
    // Refused: a point that does not exist, a value beyond 32 bits.
    const XYEditorZustand vorher = z;
    // Only two points exist, so row 3 has nothing to replace; the result 0 means refused.
    z.AktZeile = 3;
    EXPECT_EQ(UebernimmXYEingabe(z, 1, 1), 0);
    z.AktZeile = 1;
    // The largest 32-bit value is about 3.4e38, so 1e39 does not fit although the double parameter
    // holds it.
    EXPECT_EQ(UebernimmXYEingabe(z, 1e39, 1), 0);
    EXPECT_EQ(UebernimmXYEingabe(z, 1, -std::numeric_limits<double>::infinity()), 0);
    EXPECT_EQ(Punkte(z), Punkte(vorher));
}

TEST(XYEdit, AFullListTakesNoFurtherPoint) {
    XYEditorZustand z = Mit(std::vector<XYPunkt>(MaxXYPunkte, XYPunkt{1, 2}));
    // The full list stays as it is: the result is 0, and the vector keeps its size of MaxXYPunkte
    // + 1, counting element 0.
    EXPECT_EQ(UebernimmXYEingabe(z, 3, 4), 0);
    EXPECT_EQ(z.NXYPunkte, MaxXYPunkte);
    EXPECT_EQ(z.XYPunkte.size(), static_cast<size_t>(MaxXYPunkte) + 1);
}

TEST(XYEdit, ACellStoresIntoItsPoint) {
    XYEditorZustand z = Mit({{1, 2}, {3, 4, Aus}});
    // Rows count from 0 and points from 1, so row 1 is point 2.
    EXPECT_TRUE(SetzeXYZelle(z, 1, XYSpalteX, 30.5));
    EXPECT_TRUE(SetzeXYZelle(z, 0, XYSpalteY, -0.1));
    EXPECT_FALSE(SetzeXYZelle(z, 2, XYSpalteX, 9));        // the placeholder row
    // The mark column takes no number this way.
    EXPECT_FALSE(SetzeXYZelle(z, 0, XYSpalteAus, 9));
    EXPECT_FALSE(SetzeXYZelle(z, 0, XYSpalteX, -1e40));     // beyond 32 bits
    EXPECT_EQ(Punkte(z), (std::vector<XYPunkt>{{1, -0.1f}, {30.5f, 4, Aus}}));
}

TEST(XYEdit, RemovingRowsMovesTheRestUpWithTheirMarks) {
    XYEditorZustand z = Mit({{1, 10}, {2, 20}, {3, 30, Aus}, {4, 40}, {5, 50, Aus}});
    // Takes the first and last point number, both included, and returns how many points went: 2, 3
    // and 4 make three. Point 5 moves up to place 2 with its mark.
    EXPECT_EQ(EntferneXYPunkte(z, 2, 4), 3);
    EXPECT_EQ(Punkte(z), (std::vector<XYPunkt>{{1, 10}, {5, 50, Aus}}));
    EXPECT_EQ(z.XYPunkte.size(), 3u);
    EXPECT_TRUE(z.XYGeaendert);
    EXPECT_EQ(EntferneXYPunkte(z, 1, 2), 2);
    EXPECT_EQ(z.NXYPunkte, 0);
    // Element 0 stays even when the last point is gone.
    EXPECT_EQ(z.XYPunkte.size(), 1u);
}

TEST(XYEdit, ZeroingTouchesOnlyTheMarkedValues) {
    XYEditorZustand z = Mit({{1, 10}, {2, 20, Aus}, {3, 30}});
    // Columns 0 to 2 of rows 1 to 5: the x of points 2 and 3; rows without a point are skipped.
    NulleXYZellen(z, Markierung{1, 0, 5, 2});
    EXPECT_EQ(Punkte(z), (std::vector<XYPunkt>{{1, 10}, {0, 20, Aus}, {0, 30}}));
    NulleXYZellen(z, Markierung{0, 3, 0, 3});
    EXPECT_EQ(Punkte(z), (std::vector<XYPunkt>{{1, 0}, {0, 20, Aus}, {0, 30}}));
    // A default Markierung marks nothing, so no cell is zeroed.
    NulleXYZellen(z, Markierung{});
    EXPECT_EQ(Punkte(z), (std::vector<XYPunkt>{{1, 0}, {0, 20, Aus}, {0, 30}}));
}

TEST(XYEdit, ALoadedFileIsTheListWithItsComment) {
    XYEditorZustand z = Mit({{9, 9, Aus}});
    z.XYGeaendert = true;
    XYDateiInhalt d;
    d.Kommentar = "Reihe 1";
    // The file content has the same layout as the list: element 0 carries the count 2 in x, and
    // the points follow.
    d.Punkte = {{2, 0}, {1.5f, 2.5f}, {3, 4}};
    UebernimmXYDatei(z, d);
    EXPECT_EQ(Punkte(z), (std::vector<XYPunkt>{{1.5f, 2.5f}, {3, 4}}));
    EXPECT_EQ(z.XYPunkte[0].x, 2.0f);
    EXPECT_EQ(z.Kommentar, "Reihe 1");
    // After loading, the editor stands on point 1 in edit mode, and the list counts as unchanged
    // because it matches the file.
    EXPECT_TRUE(z.ZeileEditieren);
    EXPECT_EQ(z.AktZeile, 1);
    EXPECT_FALSE(z.XYGeaendert);
    // The export of an empty curve: no point at all.
    UebernimmXYDatei(z, XYDateiInhalt{});
    EXPECT_EQ(z.NXYPunkte, 0);
    EXPECT_EQ(z.XYPunkte.size(), 1u);
}

TEST(XYEdit, ASaveWritesTheActivePoints) {
    XYEditorZustand z = Mit({{1.5f, 2.5f}, {-273.15f, 0.001f, Aus}});
    z.Kommentar = "abc";
    // The comment is the first line. Numbers are written with seven digits after a leading point,
    // so 1.5 becomes .1500000E+01, that is 0.15 times 10. The inactive second point is left out.
    EXPECT_EQ(XYDateiText(z.Kommentar, XYSpeicherZeilen(z), ';'), "abc\r\n.1500000E+01;.2500000E+01\r\n");
    // Clearing z1 makes the point active again, so the next save includes it.
    z.XYPunkte[2].z1 = 0;
    EXPECT_EQ(XYDateiText(z.Kommentar, XYSpeicherZeilen(z), ','),
              "abc\r\n.1500000E+01,.2500000E+01\r\n-.2731500E+03,.1000000E-02\r\n");
}

TEST(XYEdit, RecalculationChangesActivePointsOnly) {
    struct Fall {
        int art;
        double W;
        std::vector<XYPunkt> nachher;
    };
    // The third point is inactive and has y = 0, which would make the logarithm and the reciprocal
    // fail if it were not skipped.
    const std::vector<XYPunkt> vorher{{2, 1}, {0.5f, 4}, {7, 0, Aus}};
    // W counts only for ManipMal and ManipPlus. ManipEinsMinusX changes x, so 2 becomes -1 and 0.5
    // stays 0.5; the other kinds change y.
    const Fall faelle[] = {
        {ManipExp, 0, {{2, 2.7182817f}, {0.5f, 54.59815f}, {7, 0, Aus}}},
        {ManipLn, 0, {{2, 0}, {0.5f, 1.3862944f}, {7, 0, Aus}}},
        {ManipMal, 2.5, {{2, 2.5f}, {0.5f, 10}, {7, 0, Aus}}},
        {ManipPlus, -1, {{2, 0}, {0.5f, 3}, {7, 0, Aus}}},
        {ManipKehrwert, 0, {{2, 1}, {0.5f, 0.25f}, {7, 0, Aus}}},
        {ManipEinsMinusX, 0, {{-1, 1}, {0.5f, 4}, {7, 0, Aus}}},
    };
    for (const Fall& f : faelle) {
        XYEditorZustand z = Mit(vorher);
        EXPECT_EQ(ManipuliereXY(z, f.art, f.W), std::nullopt) << XYManipTexte[f.art];
        EXPECT_EQ(Punkte(z), f.nachher) << XYManipTexte[f.art];
    }
}

TEST(XYEdit, ARecalculationThatFailsAnywhereChangesNothing) {
    struct Fall {
        std::vector<XYPunkt> punkte;
        int art;
        double W;
        const char* beschreibung;
    };
    const float groesster = std::numeric_limits<float>::max();
    // Where the second point is the one that fails, the first could be calculated and must still
    // keep its old value. The exponential of 1000 exceeds 64 bits, that of 100 is about 2.7e43 and
    // exceeds only 32. The reciprocal of 1e-39 is about 1e39, again too large for 32 bits.
    const Fall faelle[] = {
        {{{1, 1}, {2, 0}}, ManipLn, 0, "Ungültiger Prozeduraufruf oder ungültiges Argument"},
        {{{1, 1}, {2, -3}}, ManipLn, 0, "Ungültiger Prozeduraufruf oder ungültiges Argument"},
        {{{1, 4}, {2, 0}}, ManipKehrwert, 0, "Division durch Null"},
        // Beyond 64 bits, and within 64 bits but beyond 32.
        {{{1, 1}, {2, 1000}}, ManipExp, 0, "Überlauf"},
        {{{1, 1}, {2, 100}}, ManipExp, 0, "Überlauf"},
        {{{1, groesster}, {2, 1}}, ManipMal, 2, "Überlauf"},
        {{{1, groesster}, {2, 1}}, ManipPlus, groesster, "Überlauf"},
        {{{1, 1e-39f}, {2, 1}}, ManipKehrwert, 0, "Überlauf"},
    };
    for (const Fall& f : faelle) {
        XYEditorZustand z = Mit(f.punkte);
        EXPECT_EQ(ManipuliereXY(z, f.art, f.W), std::optional<std::string>(f.beschreibung)) << XYManipTexte[f.art];
        // The whole list is compared, which would reveal a change made before the failing point
        // was reached.
        EXPECT_EQ(Punkte(z), f.punkte) << XYManipTexte[f.art];
    }
    // The failing point made inactive: the others are recalculated.
    XYEditorZustand z = Mit({{1, 1}, {2, 0, Aus}});
    EXPECT_EQ(ManipuliereXY(z, ManipLn, 0), std::nullopt);
    EXPECT_EQ(Punkte(z), (std::vector<XYPunkt>{{1, 0}, {2, 0, Aus}}));
    EXPECT_EQ(ManipFehlerText("Division durch Null"),
              "Division durch Null\n\nMit den vorliegenden Daten ist diese Aktion nicht ausführbar.\n"
              "(Die problematischen Punkte können \"inaktiv\" gesetzt (=> Häkchen in Checkbox)\n"
              "oder gelöscht werden.)");
}

TEST(XYEdit, SortingKeepsEqualKeysInOrderAndMovesTheMarks) {
    // a, b, c, d in y.
    XYEditorZustand z = Mit({{3, 1}, {1, 2, Aus}, {3, 3}, {2, 4, Aus}});
    // The second argument chooses the key: false sorts by x, true by y. The points (3, 1) and (3,
    // 3) share x = 3 and stay in that order.
    SortiereXY(z, false);
    EXPECT_EQ(Punkte(z), (std::vector<XYPunkt>{{1, 2, Aus}, {2, 4, Aus}, {3, 1}, {3, 3}}));
    // The y values were 1 to 4 at the start, so sorting by y brings the first order back.
    SortiereXY(z, true);
    EXPECT_EQ(Punkte(z), (std::vector<XYPunkt>{{3, 1}, {1, 2, Aus}, {3, 3}, {2, 4, Aus}}));
}

TEST(XYEdit, SwappingExchangesXAndYOfEveryPoint) {
    XYEditorZustand z = Mit({{1, 2}, {3, 4, Aus}});
    TauscheXY(z);
    // Only x and y change places; the mark stays with its point.
    EXPECT_EQ(Punkte(z), (std::vector<XYPunkt>{{2, 1}, {4, 3, Aus}}));
}

TEST(XYEdit, EveryChangeOfThePointsMarksThemChanged) {
    struct Fall {
        const char* was;
        std::function<void(XYEditorZustand&)> tun;
        bool geaendert;
    };
    // The flag follows real changes, not calls. Sorting a sorted list, a refused recalculation or
    // a Markierung covering only columns 0 and 1 leaves it false.
    const Fall faelle[] = {
        {"sorting by x", [](XYEditorZustand& z) { SortiereXY(z, false); }, true},
        {"sorting by y", [](XYEditorZustand& z) { SortiereXY(z, true); }, true},
        {"sorting a sorted list",
         [](XYEditorZustand& z) {
             SortiereXY(z, false);
             // The first sort changed the order and set the flag; clearing it leaves only the
             // effect of the second sort to be seen.
             z.XYGeaendert = false;
             SortiereXY(z, false);
         },
         false},
        {"swapping", [](XYEditorZustand& z) { TauscheXY(z); }, true},
        {"a recalculation", [](XYEditorZustand& z) { ManipuliereXY(z, ManipPlus, 1); }, true},
        {"a refused recalculation", [](XYEditorZustand& z) { ManipuliereXY(z, ManipKehrwert, 0); }, false},
        {"zeroing a value", [](XYEditorZustand& z) { NulleXYZellen(z, Markierung{1, 2, 1, 2}); }, true},
        {"zeroing numbers and marks only", [](XYEditorZustand& z) { NulleXYZellen(z, Markierung{0, 0, 2, 1}); },
         false},
        {"zeroing nothing marked", [](XYEditorZustand& z) { NulleXYZellen(z, Markierung{}); }, false},
    };
    for (const Fall& f : faelle) {
        // The last point has y = 0: its reciprocal is refused.
        XYEditorZustand z = Mit({{3, 1}, {1, 2, Aus}, {2, 0}});
        f.tun(z);
        EXPECT_EQ(z.XYGeaendert, f.geaendert) << f.was;
    }
}

}  // namespace
}  // namespace qirv
