#pragma once
// A current substance for the tests of the substance data editor, loaded from
// a small *.Q07 written by the program's own record writer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/state.h"
#include "data/datenbank.h"
#include "data/fixture.h"
#include "data/stoffsatz.h"
#include "support/test_env.h"

namespace qirv::test {

// The limits among the values: whole numbers (they are read into 16-bit integers).
inline constexpr int GrenzIndizes[] = {22, 23, 34, 35, 40, 41, 46, 47, 59, 60, 67, 68,
                                       75, 76, 83, 84, 104, 105, 116, 117, 123, 124};

// Every value slot holds a value of its own (index + 0.25, limits index x 3),
// so a datum taken from or written to the wrong slot shows. All of them read
// back exactly from six digits.
inline StoffEintrag JederWertEigen() {
    StoffEintrag e = Eintrag("Ethanol;Alkohol;Weingeist", "64-17-5", "C2H6O");
    e.Struktur = "CH3-CH2-OH";
    e.NameAlt = "ethanol";
    for (int i = 1; i <= AnzahlWerte; ++i) e.Werte[static_cast<size_t>(i)] = static_cast<float>(i) + 0.25f;
    for (int i : GrenzIndizes) e.Werte[static_cast<size_t>(i)] = static_cast<float>(3 * i);
    return e;
}

// A plain substance with critical point and boiling point.
inline StoffEintrag Propan() {
    return Eintrag("Propan", "74-98-6", "C3H8",
                   {{1, 44.0956f}, {7, 369.83f}, {8, 4248}, {9, 220}, {10, 0.152f}, {11, 231.1f}, {92, 85.47f},
                    {93, 1.685e-7f}, {37, 6.80338f}, {38, 804}, {39, 247.04f}, {40, 166}, {41, 231}});
}

// Writes `stoffe` as the database haupt.Q07 of `dir`, loads it and makes
// substance `nr` current as the choice window does.
inline void MacheAktuell(const TempDir& dir, std::vector<StoffEintrag> stoffe, int nr = 1,
                         const std::string& datei = "haupt.Q07") {
    bool leer = false, fehler = false;
    LadeDatenbank(7, SchreibeQ07(dir / datei, std::move(stoffe)), leer, fehler);
    ASSERT_FALSE(leer || fehler);
    Bank.StoffIndex = nr;
    LadeStoff(nr, fehler);
    ASSERT_FALSE(fehler);
}

}  // namespace qirv::test
