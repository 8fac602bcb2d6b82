// The range a 2D request gets from the default ranges, by diagram code.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "curves/bereiche.h"
#include "session/kurvendienste.h"
#include "session/sitzung.h"
#include "support/bereichsfelder.h"

namespace qirv {
namespace {

// Every minimum negative and every maximum positive, each value its own.
Bereichsvorgaben Unterscheidbar() {
    Bereichsvorgaben b;
    // Counting from 1 means no field holds 0, so the literal "0" in the table below cannot be
    // mistaken for a field. Whole numbers this small are exact in float.
    float i = 1;
    for (const auto& [name, feld] : test::BereichsFelder) {
        // A name without "Min" anywhere in it counts as a maximum. A minimum in third place gets
        // -3, a maximum in fourth place 1004.
        const bool minimum = std::strstr(name, "Min") != nullptr;
        b.*feld = minimum ? -i : 1000 + i;
        ++i;
    }
    return b;
}

// Turns a word of the table into the expected number; "0" and "eMax/1.5" come first because they
// name no field.
float Wert(const Bereichsvorgaben& b, const std::string& name) {
    if (name == "0") return 0;
    if (name == "eMax/1.5") return b.eMax / 1.5f;
    // Compares whole names, so pMin cannot pick up cpMin or lnpMin.
    for (const auto& [n, feld] : test::BereichsFelder)
        if (name == n) return b.*feld;
    // Records the failure without ending the test, so a mistyped name in the table is reported by
    // name and the remaining codes still run.
    ADD_FAILURE() << "no field " << name;
    return 0;
}

TEST(DiagrammBereich, EveryCodeGetsThePairsOfItsAxes) {
    struct Fall {
        std::vector<int> codes;
        // Four names instead of two axis letters, because some pairs are mixed: 30 to 34 join TMin
        // with TResMax, 105 starts both axes at 0, and 180 divides eMax by 1.5.
        const char *xmin, *xmax, *ymin, *ymax;
    } faelle[] = {
        {{1, 6}, "vMin", "vMax", "pMin", "pMax"},
        {{2, 106}, "pMin", "pMax", "pvMin", "pvMax"},
        {{26, 27}, "pMin", "pMax", "rhoMin", "rhoMax"},
        {{3, 7}, "vMin", "vMax", "TMin", "TMax"},
        {{4, 12}, "rhoMin", "rhoMax", "TMin", "TMax"},
        {{5, 9}, "TMin", "TMax", "pMin", "pMax"},
        {{8}, "TMin", "TMax", "rhoMin", "rhoMax"},
        {{10}, "InvTMin", "InvTMax", "lnpMin", "lnpMax"},
        {{11}, "InvTMin", "InvTMax", "AnstiegMin", "AnstiegMax"},
        {{13}, "TMin", "TMax", "dhLVMin", "dhLVMax"},
        {{14, 15, 17, 90, 93, 94, 95, 182, 183}, "TMin", "TMax", "hMin", "hMax"},
        {{16, 91, 184}, "TMin", "TMax", "sMin", "sMax"},
        {{18, 20, 181}, "TMin", "TMax", "eMin", "eMax"},
        {{180}, "TMin", "TMax", "eMin", "eMax/1.5"},
        {{19, 92, 185}, "TMin", "TMax", "cpMin", "cpMax"},
        {{21, 22, 23, 109, 121}, "hMin", "hMax", "hMin", "hMax"},
        {{24, 107, 120}, "sMin", "sMax", "hMin", "hMax"},
        {{25}, "TMin", "TMax", "aMin", "aMax"},
        {{30}, "TMin", "TResMax", "sResMin", "sResMax"},
        {{31, 32}, "TMin", "TResMax", "hResMin", "hResMax"},
        {{33}, "TMin", "TResMax", "cpMin", "cpMax"},
        {{34}, "TMin", "TResMax", "JTMin", "JTMax"},
        {{40}, "pMin", "pMax", "sResMin", "sResMax"},
        {{41, 42}, "pMin", "pMax", "hResMin", "hResMax"},
        {{43}, "pMin", "pMax", "cpMin", "cpMax"},
        {{105}, "0", "TInvMax", "0", "pInvMax"},
        {{148}, "pMin", "pMax", "aMin", "aMax"},
        {{149, 150, 152}, "pMin", "pMax", "hMin", "hMax"},
        {{151}, "pMin", "pMax", "sMin", "sMax"},
        {{153, 155}, "pMin", "pMax", "eMin", "eMax"},
        {{154}, "pMin", "pMax", "cpMin", "cpMax"},
        {{156, 157, 160}, "vMin", "vMax", "hMin", "hMax"},
        {{158}, "vMin", "vMax", "sMin", "sMax"},
        {{159}, "vMin", "vMax", "cpMin", "cpMax"},
    };
    const Bereichsvorgaben b = Unterscheidbar();
    for (const auto& f : faelle) {
        for (int code : f.codes) {
            Diagramm2DAnfrage d;
            d.DiagrammTyp = code;
            // Both ranges start from a marker, so one that the call leaves alone shows up: its
            // upper ends of 7 match no maximum, as those lie above 1000.
            d.AktBereich = d.StdBereich = {-7, -7, 7, 7};
            SetzeDiagrammBereich(b, d);
            // Achsenbereich takes both lower ends first and then both upper ends, so the table's
            // order of xmin, xmax, ymin, ymax is regrouped here.
            const Achsenbereich soll{Wert(b, f.xmin), Wert(b, f.ymin), Wert(b, f.xmax), Wert(b, f.ymax)};
            EXPECT_EQ(d.AktBereich, soll) << code;
            EXPECT_EQ(d.StdBereich, soll) << code;
        }
    }
}

// A code without pairs (the inversion curve of the 2D window, the caloric
// coexistence curves, process lines) keeps its y range and gets TMin..TMax on x.
TEST(DiagrammBereich, ACodeWithoutPairsKeepsItsYRange) {
    const Bereichsvorgaben b = Unterscheidbar();
    for (int code : {0, 68, 89, 190, 202, 211}) {
        Diagramm2DAnfrage d;
        d.DiagrammTyp = code;
        // The y ends differ from the x ends so that swapped axes would show. StdBereich is not
        // set, so its check below proves that the call fills it with the same result.
        d.AktBereich = {-7, -8, 7, 8};
        SetzeDiagrammBereich(b, d);
        const Achsenbereich soll{b.TMin, -8, b.TMax, 8};
        EXPECT_EQ(d.AktBereich, soll) << code;
        EXPECT_EQ(d.StdBereich, soll) << code;
    }
}

// A y range from above to below becomes 0 up to the old lower value; x is not exchanged.
TEST(DiagrammBereich, AYRangeFromAboveToBelowStartsAtZero) {
    Bereichsvorgaben b = Unterscheidbar();
    // Both pairs are reversed on purpose: code 90 takes y from 50 to 20 and must end with 0 to 50,
    // while x stays 400 to 300.
    b.hMin = 50;
    b.hMax = 20;
    b.TMin = 400;
    b.TMax = 300;
    struct Fall {
        int code;
        // The earlier range matters only for 190, which has no pairs: its y from 9 to 4 becomes 0
        // to 9. Code 90 takes y from the default ranges, so its earlier range can stay empty.
        Achsenbereich vorher, soll;
    } faelle[] = {
        {90, {}, {400, 0, 300, 50}},
        {190, {0, 9, 1, 4}, {400, 0, 300, 9}},
        {190, {0, -4, 1, -9}, {400, 0, 300, -4}},  // the old lower value, whatever its sign
    };
    for (const auto& f : faelle) {
        Diagramm2DAnfrage d;
        d.DiagrammTyp = f.code;
        d.AktBereich = f.vorher;
        SetzeDiagrammBereich(b, d);
        EXPECT_EQ(d.AktBereich, f.soll) << f.code;
    }
}

}  // namespace
}  // namespace qirv
