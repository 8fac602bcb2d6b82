/*
 * Exercises the grid's row-editing helpers and the exchange sort through direct calls, with no
 * state shared between the tests. Where a function has many edge cases, a table of inputs and
 * expected results is run through it, so a new rule usually means one more row. The point lists
 * are 1-based: element 0 only fills the place and must survive every edit.
 */
#include "editors/zeilenbearbeitung.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "editors/tauschsortierung.h"

namespace qirv {
namespace {

TEST(Zeilenbearbeitung, RemovingABlockClipsItToThePoints) {
    struct Fall {
        int erster, letzter;
        int weg;
        std::vector<int> rest;
    };
    // The block is cut to 1 .. 5 before removal: 4 .. 9 becomes 4 .. 5, so two points go and 1, 2,
    // 3 stay. A block wholly beyond the points (6 .. 7) or reversed (3 .. 2) removes nothing.
    const Fall faelle[] = {
        {2, 4, 3, {1, 5}}, {1, 1, 1, {2, 3, 4, 5}}, {5, 5, 1, {1, 2, 3, 4}}, {1, 5, 5, {}},
        {0, 2, 2, {3, 4, 5}}, {4, 9, 2, {1, 2, 3}}, {6, 7, 0, {1, 2, 3, 4, 5}}, {3, 2, 0, {1, 2, 3, 4, 5}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.erster) + " .. " + std::to_string(f.letzter));
        // Rebuilt for each case because the call changes both the list and the count; six elements
        // hold five points.
        std::vector<int> liste{0, 1, 2, 3, 4, 5};
        int anzahl = 5;
        EXPECT_EQ(EntfernePunkteAus(liste, anzahl, f.erster, f.letzter), f.weg);
        EXPECT_EQ(anzahl, static_cast<int>(f.rest.size()));
        EXPECT_EQ(std::vector<int>(liste.begin() + 1, liste.end()), f.rest);
        EXPECT_EQ(liste[0], 0);
    }
}

TEST(Zeilenbearbeitung, TheQuestionNamesTheRows) {
    EXPECT_EQ(EntfernenFrage(1, 1), "Zeile 1 wirklich entfernen?");
    EXPECT_EQ(EntfernenFrage(2, 4), "Zeilen 2 bis 4 wirklich entfernen?");
}

TEST(Zeilenbearbeitung, ACellTakesNumberKeysInTheSystemsSeparator) {
    struct Fall {
        int taste;
        bool punkte, komma;
        int erwartet;
    };
    // Either separator key yields the system's one, and 0 means the key is swallowed. Without
    // points even digits and 13 are swallowed.
    const Fall faelle[] = {
        {'5', true, false, '5'}, {'.', true, false, '.'}, {',', true, false, '.'}, {'.', true, true, ','},
        {',', true, true, ','},  {'-', true, true, '-'},  {'E', true, false, 'E'}, {13, true, false, 13},
        {8, true, false, 8},     {'a', true, false, 0},   {'+', true, false, 0},   {' ', true, true, 0},
        {'5', false, false, 0},  {13, false, false, 0},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(ZellEditTaste(f.taste, f.punkte, f.komma), f.erwartet)
            << f.taste << (f.punkte ? " points" : " empty") << (f.komma ? " decimal comma" : "");
}

TEST(Zeilenbearbeitung, GridKeysCopyPasteAndZero) {
    struct Fall {
        int taste, shift;
        GridBefehl befehl;
    };
    // The letters need shift to be exactly 2, so 3 or 6 gives no command, while 46 works with 0
    // and 3 alike.
    const Fall faelle[] = {
        {'C', 2, GridBefehl::Kopieren}, {'C', 3, GridBefehl::Keiner},  {'C', 0, GridBefehl::Keiner},
        {'V', 2, GridBefehl::Einfuegen}, {'V', 6, GridBefehl::Keiner}, {46, 0, GridBefehl::Nullen},
        {46, 3, GridBefehl::Nullen},     {'X', 2, GridBefehl::Keiner}, {13, 0, GridBefehl::Keiner},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(GridTastenBefehl(f.taste, f.shift), f.befehl) << f.taste << " shift " << f.shift;
}

TEST(Zeilenbearbeitung, TheSortIsStable) {
    struct Satz {
        double schluessel;
        char name;
        // Compares name too; with the keys alone, swapped equal records would go unnoticed.
        bool operator==(const Satz&) const = default;
    };
    std::vector<Satz> s{{3, 'a'}, {1, 'b'}, {3, 'c'}, {2, 'd'}, {-1, 'e'}, {2, 'f'}};
    TauschSortiere(s.begin(), s.end(), [](const Satz& x) { return x.schluessel; });
    EXPECT_EQ(s, (std::vector<Satz>{{-1, 'e'}, {1, 'b'}, {2, 'd'}, {2, 'f'}, {3, 'a'}, {3, 'c'}}));
    // A range of one or none is left as it is.
    std::vector<Satz> eins{{5, 'x'}};
    TauschSortiere(eins.begin(), eins.end(), [](const Satz& x) { return x.schluessel; });
    TauschSortiere(eins.begin(), eins.begin(), [](const Satz& x) { return x.schluessel; });
    EXPECT_EQ(eins, (std::vector<Satz>{{5, 'x'}}));
}

}  // namespace
}  // namespace qirv
