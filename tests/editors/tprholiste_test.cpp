/*
 * Checks the editing of a point list and its printing as text through the global Daten: removing
 * blocks, zeroing marked cells, sorting, pasting and laying out the table. A test fills Daten with
 * SetzePunkte, calls one operation and reads Daten.Datenpunkt and AnzahlDatensaetze back, so the
 * tests share that state and have to refill it first. Points count from 1 and slot 0 holds none,
 * which makes the vector one longer than the point count. Grid rows count from 0, so row r is
 * point r + 1; columns 0 and 1 are number and mark, and 2 to 7 are T, p, rhoV, rhoL, dhLV and cp.
 */
#include "editors/tprholiste.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "data/baq.h"
#include "editors/tauschsortierung.h"
#include "support/messpunkte.h"

namespace qirv {
namespace {

using test::Punkt;
using test::SetzePunkte;

// Points 1..n with T = 300 + i, p = 100 + i; every odd one inactive.
void Zehn(int n = 10) {
    // The alternating mark lets a test tell whether it moved with its point or stayed in its slot.
    std::vector<Messpunkt> v;
    for (int i = 1; i <= n; ++i) v.push_back(Punkt(300 + i, 100 + i, 0, 0, 0, 0, i % 2 == 1));
    SetzePunkte(v);
}

// Reads as many points as the count says, so entries left behind the last point do not show here;
// tests check the size of the vector separately for that.
std::vector<double> Ts() {
    std::vector<double> t;
    for (int i = 1; i <= Daten.AnzahlDatensaetze; ++i) t.push_back(Daten.Datenpunkt[i].T);
    return t;
}

TEST(TpRhoListe, RemovingABlockMovesThePointsBehindWithTheirMarks) {
    Zehn();
    // Both bounds are point numbers and belong to the block: 2..4 is three points, which is also
    // the return value, and 10 - 3 leaves 7.
    EXPECT_EQ(EntfernePunkte(Daten, 2, 4), 3);
    ASSERT_EQ(Daten.AnzahlDatensaetze, 7);
    // Seven points and slot 0.
    EXPECT_EQ(Daten.Datenpunkt.size(), 8u);
    EXPECT_EQ(Ts(), (std::vector<double>{301, 305, 306, 307, 308, 309, 310}));
    EXPECT_EQ(Daten.Datenpunkt[2].p, 105) << "the former point 5";
    // Former points 5 and 6 are now 2 and 3. Point 5 was odd and therefore inactive, point 6
    // active; marks left in their slots would give the opposite pair.
    EXPECT_TRUE(Daten.Datenpunkt[2].Inaktiv);
    EXPECT_FALSE(Daten.Datenpunkt[3].Inaktiv);

    // A range handed to EntfernePunkte, the number of points it should report as removed, and the
    // T values that should remain.
    struct Fall {
        int erster, letzter, weg;
        std::vector<double> bleiben;
    };
    // Ranges are cut to the list: of 4..9 only points 4 and 5 exist, and of 0..1 only point 1, so
    // slot 0 is not counted as removed. A range whose end lies before its start removes nothing.
    const Fall faelle[] = {
        {1, 3, 3, {304, 305}},
        {4, 9, 2, {301, 302, 303}},   // beyond the list: up to its end
        {0, 1, 1, {302, 303, 304, 305}},
        {1, 5, 5, {}},
        {4, 3, 0, {301, 302, 303, 304, 305}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.erster) + ".." + std::to_string(f.letzter));
        // Refilled for each case, because the case before has shortened the list.
        Zehn(5);
        EXPECT_EQ(EntfernePunkte(Daten, f.erster, f.letzter), f.weg);
        EXPECT_EQ(Ts(), f.bleiben);
        // Holds for the emptied list too: slot 0 remains and the size is 1.
        EXPECT_EQ(Daten.Datenpunkt.size(), f.bleiben.size() + 1);
    }
}

TEST(TpRhoListe, ZeroingTouchesOnlyTheMarkedValuesOfPoints) {
    // The Markierung used below gives first row, first column, last row and last column, all
    // inclusive. The values are distinct, so a cell zeroed by mistake shows up.
    SetzePunkte({Punkt(300, 100, 1, 2, 3, 4), Punkt(310, 110, 5, 6, 7, 8, true), Punkt(320, 120, 9, 10, 11, 12)});
    // Rows 1 and 2 (points 2, 3), columns number to rho(V), and a row below the list.
    NulleMarkierteWerte(Daten, Markierung{1, 0, 3, 4});
    const Messpunkt& a = Daten.Datenpunkt[1];
    const Messpunkt& b = Daten.Datenpunkt[2];
    const Messpunkt& c = Daten.Datenpunkt[3];
    EXPECT_EQ((std::vector<double>{a.T, a.p, a.rhoV, a.rhoL}), (std::vector<double>{300, 100, 1, 2}));
    // Column 4 (rhoV) is the last one marked; rhoL in column 5 is the first to keep its value,
    // here 6.
    EXPECT_EQ((std::vector<double>{b.T, b.p, b.rhoV, b.rhoL, b.dhLV}), (std::vector<double>{0, 0, 0, 6, 7}));
    EXPECT_EQ((std::vector<double>{c.T, c.p, c.rhoV, c.rhoL, c.cp}), (std::vector<double>{0, 0, 0, 10, 12}));
    EXPECT_TRUE(b.Inaktiv) << "the mark is no value";
    EXPECT_EQ(Daten.AnzahlDatensaetze, 3);
    // A default Markierung marks no cell. It must not be taken for the cell at row 0, column 0 or
    // for the whole list.
    NulleMarkierteWerte(Daten, Markierung{});
    EXPECT_EQ(Daten.Datenpunkt[3].rhoL, 10);
}

TEST(TpRhoListe, PastingAndZeroingValuesMarkThePointsChanged) {
    // An operation on a list of two points and whether it should set TpRhoGeaendert.
    struct Fall {
        const char* was;
        std::function<void()> tun;
        bool geaendert;
    };
    // The mark follows whether a value cell was reached. {1, 3, 1, 3} is p of point 2 and counts;
    // {0, 0, 1, 1} covers only columns 0 and 1, and {2, 2, 4, 7} starts one row below the second
    // point, so neither does.
    const Fall faelle[] = {
        {"a paste", [] { FuegeEin(Daten, "305\r\n", 0, 2); }, true},
        {"an empty paste", [] { FuegeEin(Daten, "\r\n", 0, 2); }, false},
        {"zeroing a value", [] { NulleMarkierteWerte(Daten, Markierung{1, 3, 1, 3}); }, true},
        {"zeroing numbers and marks only", [] { NulleMarkierteWerte(Daten, Markierung{0, 0, 1, 1}); }, false},
        {"zeroing below the list", [] { NulleMarkierteWerte(Daten, Markierung{2, 2, 4, 7}); }, false},
        {"zeroing nothing marked", [] { NulleMarkierteWerte(Daten, Markierung{}); }, false},
    };
    for (const Fall& f : faelle) {
        SetzePunkte({Punkt(300, 100), Punkt(310, 110)});
        // Cleared after the list is filled, so that a set mark can only come from the operation
        // under test.
        Daten.TpRhoGeaendert = false;
        f.tun();
        EXPECT_EQ(Daten.TpRhoGeaendert, f.geaendert) << f.was;
    }
}

TEST(TpRhoListe, SortingIsAscendingStableAndTakesTheMarkAlong) {
    // The point with T = 300 is the inactive one and stands second. After sorting it must be first
    // with its p of 2 and its mark, which shows that whole points are exchanged and not just the
    // keys.
    SetzePunkte({Punkt(320, 1), Punkt(300, 2, 0, 0, 0, 0, true), Punkt(310, 3)});
    SortierePunkte(Daten, TpRhoSortierung::NachT);
    EXPECT_EQ(Ts(), (std::vector<double>{300, 310, 320}));
    EXPECT_TRUE(Daten.Datenpunkt[1].Inaktiv);
    EXPECT_EQ(Daten.Datenpunkt[1].p, 2);

    // Equal keys keep their order: p tells them apart.
    SetzePunkte({Punkt(300, 1), Punkt(290, 2), Punkt(300, 3, 0, 0, 0, 0, true), Punkt(290, 4), Punkt(300, 5)});
    // The two points at 290 come first in their old order (p = 2, 4), then the three at 300 (p =
    // 1, 3, 5). The inactive one has p = 3 and so lands in slot 4.
    SortierePunkte(Daten, TpRhoSortierung::NachT);
    std::vector<double> p;
    for (int i = 1; i <= 5; ++i) p.push_back(Daten.Datenpunkt[i].p);
    EXPECT_EQ(p, (std::vector<double>{2, 4, 1, 3, 5}));
    EXPECT_TRUE(Daten.Datenpunkt[4].Inaktiv);
    // p was numbered in the order of entry, so sorting by it brings the first arrangement back.
    SortierePunkte(Daten, TpRhoSortierung::Nachp);
    EXPECT_EQ(Ts(), (std::vector<double>{300, 290, 300, 290, 300}));
}

TEST(TpRhoListe, TheExchangeSortAgreesWithAStableSortAndLeavesNaNInPlace) {
    // A fixed seed gives the same numbers on every run, so a failure can be repeated.
    std::mt19937 zufall(7);
    for (int n : {0, 1, 2, 3, 17, 200}) {
        // Few distinct keys, so that many are equal; the second member tells
        // equal keys apart.
        std::vector<std::pair<int, int>> v(static_cast<size_t>(n));
        // Five possible keys make repeats certain from 17 elements on. The index in second records
        // the starting order.
        for (int i = 0; i < n; ++i) v[static_cast<size_t>(i)] = {static_cast<int>(zufall() % 5), i};
        auto erwartet = v;
        // The reference compares the key alone, but the check below compares whole pairs, so equal
        // keys that changed places make it fail.
        std::stable_sort(erwartet.begin(), erwartet.end(), [](auto& a, auto& b) { return a.first < b.first; });
        TauschSortiere(v.begin(), v.end(), [](const auto& e) { return e.first; });
        EXPECT_EQ(v, erwartet) << n;
    }
    // A comparison with NaN is false, so NaN is exchanged with neither neighbour, and 3 and 1 on
    // its two sides stay unsorted. The expectation is written out by hand because NaN breaks the
    // ordering that std::stable_sort requires.
    std::vector<double> mitNaN{3, NAN, 1};
    TauschSortiere(mitNaN.begin(), mitNaN.end(), [](double x) { return x; });
    EXPECT_EQ(mitNaN[0], 3);
    // NaN is unequal even to itself, so EXPECT_EQ could not be used here.
    EXPECT_TRUE(std::isnan(mitNaN[1]));
    EXPECT_EQ(mitNaN[2], 1);
}

TEST(TpRhoListe, APasteCountsLinesByAnyBreakAndDropsOnlyEmptyOnesAtTheEnd) {
    // zeilen is the number of lines read from the text. It can be larger than the number of points
    // that remain, which is the length of T and p.
    struct Fall {
        const char* name;
        std::string text;
        int zeilen;
        std::vector<double> T, p;
    };
    // Compare two endings: in "300\t100\r\n\r\n" the last line is empty and is not counted, which
    // gives one line. In "300\t100\r\n\t\r\n" the last line holds a tab, so two lines are counted,
    // but the point made from it has no values and is dropped again. An empty line followed by 310
    // has to stay as a zero point, or 310 would move up a row.
    const Fall faelle[] = {
        {"CR LF", "300\t100\r\n310\t120\r\n", 2, {300, 310}, {100, 120}},
        {"no final break", "300\t100\r\n310\t120", 2, {300, 310}, {100, 120}},
        {"an empty last line", "300\t100\r\n\r\n", 1, {300}, {100}},
        {"LF only", "300\t100\n310\t120\n", 2, {300, 310}, {100, 120}},
        {"CR only", "300\t100\r310\t120", 2, {300, 310}, {100, 120}},
        {"one line", "300", 1, {300}, {0}},
        {"comma and blanks", " 1,5\t 2.5 \r\n", 1, {1.5}, {2.5}},
        {"an empty cell", " \t100\r\n", 1, {0}, {100}},
        // An empty line in between is a row, and a last row left without values goes.
        {"a row without values at the end", "300\t100\r\n\t\r\n", 2, {300}, {100}},
        {"an empty row between", "300\r\n\r\n310", 3, {300, 0, 310}, {0, 0, 0}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        SetzePunkte({});
        // The count is still 0 while the storage holds inactive points full of nines. A paste that
        // took over these slots as they are would fail the checks for zero and active below.
        Daten.Datenpunkt.assign(4, Punkt(9, 9, 9, 9, 9, 9, true));  // left over from a list emptied earlier
        const TpRhoEinfuegung e = FuegeEin(Daten, f.text, 0, 2);
        EXPECT_EQ(e.Zeilen, f.zeilen);
        EXPECT_EQ(e.Anzahl, static_cast<int>(f.T.size()));
        // Stops the case here on a mismatch, since the loop below indexes the vector by the
        // expected length.
        ASSERT_EQ(Daten.AnzahlDatensaetze, e.Anzahl);
        ASSERT_EQ(Daten.Datenpunkt.size(), f.T.size() + 1);
        // The reported range begins at the cell pasted into and reaches to column 7, even if the
        // text, like "300", filled only one column.
        EXPECT_EQ(e.Bereich, (Markierung{0, 2, e.ZeilenGemacht - 1, 7}));
        for (size_t i = 0; i < f.T.size(); ++i) {
            const Messpunkt& m = Daten.Datenpunkt[i + 1];
            EXPECT_EQ(m.T, f.T[i]) << i;
            EXPECT_EQ(m.p, f.p[i]) << i;
            EXPECT_EQ(m.rhoV, 0) << "new points are zero";
            EXPECT_FALSE(m.Inaktiv) << "and active";
        }
    }
    // Texts made of nothing but line breaks count as no lines and leave the existing point alone.
    for (const char* nichts : {"", "\r\n", "\n\n\r"}) {
        SetzePunkte({Punkt(1, 2)});
        EXPECT_EQ(FuegeEin(Daten, nichts, 0, 2).Zeilen, 0);
        EXPECT_EQ(Daten.AnzahlDatensaetze, 1);
    }
}

// A pasted cell that is not wholly a number ("1,5" read as 1, "7x" as 7,
// "abc" as 0 before) refuses the whole text: it is named with its row and
// column, and the points, their count and the change mark stay as they were.
TEST(TpRhoListe, APasteWithACellThatIsNoNumberTakesNothing) {
    // A text, the cell it is pasted at, and the refusal expected. The refusal gives grid row and
    // column, not the position within the text.
    struct Fall {
        std::string text;
        int zeile, spalte;  // where the paste starts
        ZellAblehnung abgelehnt;
    };
    // The cell is the start plus the offset in the text: in "1\t2\t3\t4\t5\t1,2,3" pasted at
    // column 2 the bad field is the sixth, so 2 + 5 = 7. "abc" in the first line pasted at row 1
    // is reported as row 1. 1e-50 is refused as well, because a 32-bit value would turn it into 0.
    const Fall faelle[] = {
        {"300\t100\r\n310\t7x", 0, 2, {1, 3, "7x", ZahlGrund::KeineZahl}},
        {"abc\t100", 1, 2, {1, 2, "abc", ZahlGrund::KeineZahl}},
        {"1\t2\t3\t4\t5\t1,2,3", 0, 2, {0, 7, "1,2,3", ZahlGrund::KeineZahl}},
        {"1 000", 0, 3, {0, 3, "1 000", ZahlGrund::KeineZahl}},
        {"1e999", 2, 4, {2, 4, "1e999", ZahlGrund::Bereich}},
        // rho(V) .. cp are 32-bit values: beyond them out of range (it was 0),
        // where T and p hold the same number.
        {"1e39\t1e39\t1e39", 0, 2, {0, 4, "1e39", ZahlGrund::Bereich}},
        {"300\t100\t1\t2\t3\t-4e38", 1, 2, {1, 7, "-4e38", ZahlGrund::Bereich}},
        {"1e-50", 0, 6, {0, 6, "1e-50", ZahlGrund::Bereich}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        SetzePunkte({Punkt(300, 100), Punkt(310, 110)});
        Daten.TpRhoGeaendert = false;
        const std::vector<Messpunkt> vorher = Daten.Datenpunkt;
        const TpRhoEinfuegung e = FuegeEin(Daten, f.text, f.zeile, f.spalte);
        // The lines below dereference Abgelehnt, so the case must end here if nothing was refused.
        ASSERT_TRUE(e.Abgelehnt);
        EXPECT_EQ(e.Abgelehnt->Zeile, f.abgelehnt.Zeile);
        EXPECT_EQ(e.Abgelehnt->Spalte, f.abgelehnt.Spalte);
        EXPECT_EQ(e.Abgelehnt->Text, f.abgelehnt.Text);
        EXPECT_EQ(e.Abgelehnt->Grund, f.abgelehnt.Grund);
        EXPECT_EQ(Daten.AnzahlDatensaetze, 2);
        ASSERT_EQ(Daten.Datenpunkt.size(), vorher.size());
        // Starts at 1 because slot 0 holds no point.
        for (size_t i = 1; i < vorher.size(); ++i) {
            const Messpunkt &m = Daten.Datenpunkt[i], &v = vorher[i];
            EXPECT_EQ((std::vector<double>{m.T, m.p, m.rhoV, m.rhoL, m.dhLV, m.cp}),
                      (std::vector<double>{v.T, v.p, v.rhoV, v.rhoL, v.dhLV, v.cp}))
                << i;
        }
        EXPECT_FALSE(Daten.TpRhoGeaendert);
    }
    // The refusal counts rows from 0 and the message from 1, so row 1 reads "Zeile 2". The name of
    // the column is passed in by the caller.
    EXPECT_EQ(ZellFehlerText({1, 3, "7x", ZahlGrund::KeineZahl}, "p/kPa"),
              "\"7x\" im Feld \"Zeile 2, p/kPa\" ist keine Zahl.");
}

TEST(TpRhoListe, TAndPTakeNumbersBeyondThe32BitRange) {
    SetzePunkte({Punkt(300, 100)});
    // 3.4e38 lies just below the largest 32-bit float, about 3.4028e38, and is accepted for rhoV;
    // 1e39 and -1.5e300 fit only because T and p are doubles.
    const TpRhoEinfuegung e = FuegeEin(Daten, "1e39\t-1,5e300\t3,4e38", 0, 2);
    ASSERT_FALSE(e.Abgelehnt);
    EXPECT_EQ(Daten.Datenpunkt[1].T, 1e39);
    EXPECT_EQ(Daten.Datenpunkt[1].p, -1.5e300);
    EXPECT_EQ(Daten.Datenpunkt[1].rhoV, 3.4e38f);
}

TEST(TpRhoListe, APasteReadsOnlyTheCellsItCovers) {
    // Point 1 typed with all its digits; point 3 inactive.
    SetzePunkte({Punkt(300.123456789, 101.325, 0.5f), Punkt(310, 110, 1, 2, 3, 4), Punkt(320, 120, 5, 6, 7, 8, true),
                 Punkt(330, 130)});
    // p and rho(V) of points 2 and 3.
    TpRhoEinfuegung e = FuegeEin(Daten, "1,5\t7\r\n2.5\t8", 1, 3);
    // The paste at row 1 covers points 2 and 3, which exist already, so the count stays at 4.
    EXPECT_EQ(e.Anzahl, 4);
    // The range reaches to row 3, the last of the list, and to column 7, although the text covers
    // only rows 1 and 2 and columns 3 and 4.
    EXPECT_EQ(e.Bereich, (Markierung{1, 3, 3, 7}));
    // Compared exactly: a point outside the paste keeps its double to the last digit.
    EXPECT_EQ(Daten.Datenpunkt[1].T, 300.123456789);
    EXPECT_EQ(Daten.Datenpunkt[1].rhoV, 0.5f);
    const Messpunkt& b = Daten.Datenpunkt[2];
    EXPECT_EQ((std::vector<double>{b.T, b.p, b.rhoV, b.rhoL, b.dhLV, b.cp}), (std::vector<double>{310, 1.5, 7, 2, 3, 4}));
    EXPECT_EQ(Daten.Datenpunkt[3].p, 2.5);
    EXPECT_TRUE(Daten.Datenpunkt[3].Inaktiv);
    EXPECT_EQ(Daten.Datenpunkt[4].p, 130);

    // Beyond the end: new points; fields beyond cp and the columns of number
    // and mark take nothing.
    e = FuegeEin(Daten, "9\t9\t400\r\n8\t8\t410\t1\t2\t3\t4\t5\t6\t7", 3, 0);
    // Row 3 is the existing point 4 and row 4 becomes point 5. Fields 1 and 2 fall on columns 0
    // and 1 and are ignored, so 400 is T of point 4 and its p stays 130. The second line has ten
    // fields; the last two fall on columns 8 and 9 and are dropped.
    EXPECT_EQ(e.Anzahl, 5);
    EXPECT_EQ(Daten.Datenpunkt[4].T, 400);
    EXPECT_EQ(Daten.Datenpunkt[4].p, 130);
    const Messpunkt& n = Daten.Datenpunkt[5];
    EXPECT_EQ((std::vector<double>{n.T, n.p, n.rhoV, n.rhoL, n.dhLV, n.cp}), (std::vector<double>{410, 1, 2, 3, 4, 5}));
    EXPECT_FALSE(n.Inaktiv);

    // A point the paste did not make stays, even without values.
    SetzePunkte({Punkt(300, 100), Punkt(0, 0)});
    // Point 2 was there before the paste. Only points made by the paste itself are dropped from
    // the end for having no values.
    EXPECT_EQ(FuegeEin(Daten, "305", 0, 2).Anzahl, 2);
    // Values a 32-bit field holds are taken (one beyond it refuses the paste:
    // APasteWithACellThatIsNoNumberTakesNothing).
    EXPECT_FALSE(FuegeEin(Daten, "-3e38\t1e38", 0, 5).Abgelehnt);
    EXPECT_EQ(Daten.Datenpunkt[1].rhoL, -3e38f);
    EXPECT_EQ(Daten.Datenpunkt[1].dhLV, 1e38f);
}

TEST(TpRhoListe, APasteMakesNoMorePointsThanAFileHolds) {
    SetzePunkte({Punkt(300, 100)});
    // The start is the row of point MaxDatenpunkte - 1. The three lines would reach one point past
    // the limit, so the third is counted in Zeilen but makes no point.
    const TpRhoEinfuegung e = FuegeEin(Daten, "1\r\n2\r\n3\r\n", MaxDatenpunkte - 2, 2);
    EXPECT_EQ(e.Zeilen, 3);
    EXPECT_EQ(Daten.AnzahlDatensaetze, MaxDatenpunkte);
    // The second line filled the last permitted point; the third did not overwrite it.
    EXPECT_EQ(Daten.Datenpunkt[MaxDatenpunkte].T, 2);
    EXPECT_EQ(Daten.Datenpunkt[1].T, 300);
    EXPECT_EQ(FuegeEin(Daten, "1", MaxDatenpunkte, 2).Zeilen, 0) << "no row beyond the last";
}

// ---- the printed table ----

std::string B(int n) { return std::string(static_cast<size_t>(n), ' '); }
// The rule covers columns 12 to 99. It must stay defined ahead of Kopf, which is built from it:
// objects at namespace scope in one file are initialised in the order of their definition.
const std::string Regel = B(11) + std::string(88, '_') + "\r\n";
// Heading and units at columns 20, 33, 48, 61, 74 and 87.
const std::string Kopf = "\r\n\r\n\r\n" + Regel + B(19) + "T /" + B(10) + "p /" + B(12) + "rhoV/" + B(8) + "rhoL/" +
                         B(8) + "delta(LV)h /" + B(1) + "cp /\r\n" + B(19) + "K" + B(12) + "kPa" + B(12) + "kg/m^3" +
                         B(7) + "kg/m^3" + B(7) + "kJ/kmol" + B(6) + "kJ/(kmol K)\r\n" + Regel + "\r\n";

TEST(TpRhoListe, ThePrintedTableInCharacterColumns) {
    SetzePunkte({Punkt(300, 100, 1.5f, 998, 40000, 75.5f),
                 Punkt(310.25, 101.325, 0.5977f, 958.35f, 40657, 75.97f, true)});
    // The decimal character asked for and the two lines of points expected with it.
    struct Fall {
        char dezimal;
        std::string zeile1, zeile2;
    };
    const Fall faelle[] = {
        {'.',
         B(11) + "1" + B(7) + " 300 " + B(8) + " 100 " + B(10) + " 1.5 " + B(8) + " 998 " + B(8) + " 40000 " + B(6) +
             " 75.5 ",
         B(11) + "2" + B(7) + " 310.25 " + B(5) + " 101.325 " + B(6) + " .5977 " + B(6) + " 958.35 " + B(5) +
             " 40657 " + B(6) + " 75.97 "},
        {',',
         B(11) + "1" + B(7) + " 300 " + B(8) + " 100 " + B(10) + " 1,5 " + B(8) + " 998 " + B(8) + " 40000 " + B(6) +
             " 75,5 ",
         B(11) + "2" + B(7) + " 310,25 " + B(5) + " 101,325 " + B(6) + " ,5977 " + B(6) + " 958,35 " + B(5) +
             " 40657 " + B(6) + " 75,97 "},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.dezimal);
        EXPECT_EQ(SetzeListenText(TpRhoDruckItems(Daten), f.dezimal),
                  Kopf + f.zeile1 + "\r\n" + f.zeile2 + "\r\n" + Regel);
    }
    // A number that runs past the next column pushes the rest to the next line,
    // at that column.
    SetzePunkte({Punkt(300.123456789012, 100)});
    // " 300.123456789012 " starts at column 20 and takes 18 characters, up to column 37. Column 33
    // is already passed, so p starts the next line after 32 blanks and the other values follow it
    // there.
    EXPECT_EQ(SetzeListenText(TpRhoDruckItems(Daten), '.'),
              Kopf + B(11) + "1" + B(7) + " 300.123456789012 \r\n" + B(32) + " 100 " + B(10) + " 0 " + B(10) + " 0 " +
                  B(10) + " 0 " + B(10) + " 0 \r\n" + Regel);
}

// Pressures are kept as typed, in double precision, and printed so: a large
// pressure (a value in Pa typed in the kPa column) keeps its last digits,
// which single precision rounds away.
TEST(TpRhoListe, ThePrintedPressureKeepsEveryDigit) {
    struct Fall {
        double p;
        std::string text;  // as printed at column 33
    };
    // At 22064000 neighbouring single-precision values are 2 apart and at 4000000000 they are 256
    // apart, so the fractions .25 and .5 would be lost. .123456789 has more digits than single
    // precision can hold.
    const Fall faelle[] = {
        {22064000.25, " 22064000.25 "},
        {101325.125, " 101325.125 "},
        {4000000000.5, " 4000000000.5 "},
        {0.123456789, " .123456789 "},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        SetzePunkte({Punkt(300, f.p)});
        const std::string text = SetzeListenText(TpRhoDruckItems(Daten), '.');
        // rfind with position 0 tests whether the text begins with Kopf. The cuts below count from
        // its length, so the case ends here if it does not.
        ASSERT_EQ(text.rfind(Kopf, 0), 0u);
        const std::string zeile = text.substr(Kopf.size(), text.find("\r\n", Kopf.size()) - Kopf.size());
        // 11 + 1 + 7 + 5 + 8 = 32 characters stand before the pressure, which therefore starts at
        // index 32, column 33.
        EXPECT_EQ(zeile.substr(0, 32), B(11) + "1" + B(7) + " 300 " + B(8));
        // The expected text ends in a blank, so further digits in the printed pressure would fail
        // as well.
        EXPECT_EQ(zeile.substr(32, f.text.size()), f.text) << zeile;
    }
}

TEST(TpRhoListe, SixtyPointsHaveOneHeadingAndTheRuleAfterTheLast) {
    Zehn(60);
    const std::string text = SetzeListenText(TpRhoDruckItems(Daten), '.');
    ASSERT_EQ(text.rfind(Kopf, 0), 0u);
    // The heading is not repeated further down, however many points follow.
    EXPECT_EQ(text.find("T /", Kopf.size()), std::string::npos);
    // What remains between the heading and the closing rule are the lines of the points, each
    // ending in a line break.
    const std::string punkte = text.substr(Kopf.size(), text.size() - Kopf.size() - Regel.size());
    EXPECT_EQ(std::count(punkte.begin(), punkte.end(), '\n'), 60);
    // The final break starts at size - 2, so a search backwards from size - 3 finds the one before
    // it, and + 2 is the start of the last line. Point 60 with T = 360 must begin there. Its
    // number has two digits and so only 6 blanks follow, which keeps T at column 20.
    EXPECT_EQ(punkte.find(B(11) + "60" + B(6) + " 360 "), punkte.rfind("\r\n", punkte.size() - 3) + 2);
    EXPECT_EQ(text.substr(text.size() - Regel.size()), Regel);
}

}  // namespace
}  // namespace qirv
