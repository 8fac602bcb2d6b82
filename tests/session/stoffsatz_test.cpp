// The parts of the record a write changed, as the windows that follow it see
// them; and, for the 2D window, the parts a curve of each kind depends on.
#include "session/stoffsatz.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/state.h"

using namespace qirv;

namespace {

// Baseline record for the comparisons. It is returned by value, so each case edits a copy of its
// own. ParKFW.K[1] starts at 1 so that the two Frost-Kalkwarf cases make the same real change, 1
// to 2.
Stoff Wasser() {
    Stoff s;
    s.StoffName = "Wasser";
    s.Formel = "H2O";
    s.CASNr = "7732-18-5";
    s.Molmasse = 18.0153f;
    s.Tkrit = 647.096;
    s.pkrit = 22064;
    s.Omega = 0.3443;
    s.dHBildung = -241820;
    s.dGBildung = -228590;
    s.S0IdGas = 188.83f;
    s.ParKFW.K[1] = 1;
    return s;
}

// Each case edits one copy of the baseline and compares it with the untouched record. The expected
// value is a bit mask: several edits within one part give that part's flag once, edits in
// different parts combine.
TEST(Stoffsatz, TheChangedPartsOfAWrite) {
    struct Fall {
        const char* was;
        // The comparison also depends on this setting: the same edit of ParKFW.K[1] yields 0 with
        // type 0 and DatenteilUebrige with type 6.
        int pLVTyp;
        std::function<void(Stoff&)> aendern;
        unsigned teile;
    };
    const Fall faelle[] = {
        {"nothing", 0, [](Stoff&) {}, 0u},
        {"name", 0, [](Stoff& s) { s.StoffName = "Dampf"; }, DatenteilKennung},
        {"CAS-RN", 0, [](Stoff& s) { s.CASNr = "7732-18-6"; }, DatenteilKennung},
        {"formula and structure", 0,
         [](Stoff& s) {
             s.Formel = "HOH";
             s.Struktur = "H-O-H";
         },
         DatenteilKennung},
        {"dH of formation", 0, [](Stoff& s) { s.dHBildung = -241000; }, DatenteilBildung},
        {"dG of formation", 0, [](Stoff& s) { s.dGBildung = -228000; }, DatenteilBildung},
        {"S0 of the ideal gas", 0, [](Stoff& s) { s.S0IdGas = 189; }, DatenteilBildung},
        {"T(cr)", 0, [](Stoff& s) { s.Tkrit = 650; }, DatenteilUebrige},
        {"molar mass", 0, [](Stoff& s) { s.Molmasse = 36.03f; }, DatenteilUebrige},
        {"ideal-gas cp", 0, [](Stoff& s) { s.cpIdGPoly.K[2] = 0.5f; }, DatenteilUebrige},
        {"Watson exponent", 0, [](Stoff& s) { s.WatsonExponent = 0.38f; }, DatenteilUebrige},
        {"Lempe-Ji", 0, [](Stoff& s) { s.LempeJiPar[3] = 2; }, DatenteilUebrige},
        // A correlated block counts only while its equation is in use.
        {"correlated Frost-Kalkwarf not in use", 0, [](Stoff& s) { s.ParKFW.K[1] = 2; }, 0u},
        {"correlated Frost-Kalkwarf in use", 6, [](Stoff& s) { s.ParKFW.K[1] = 2; }, DatenteilUebrige},
        {"Joback's formation data", 0,
         [](Stoff& s) {
             s.dHBildung = -200000;
             s.dGBildung = -190000;
         },
         DatenteilBildung},
        {"name, dH and p(cr)", 0,
         [](Stoff& s) {
             // One field from each of the three parts, so the three flags together must equal
             // AlleDatenteile.
             s.StoffName = "Dampf";
             s.dHBildung = 1;
             s.pkrit = 22000;
         },
         AlleDatenteile},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        // Modell is global, so the type is set on each pass; otherwise the 6 of one case would
        // leak into the next.
        Modell.pLVTyp = f.pLVTyp;
        const Stoff vorher = Wasser();
        Stoff nachher = vorher;
        f.aendern(nachher);
        EXPECT_EQ(GeaenderteDatenteile(vorher, nachher), f.teile);
        // Swapping old and new must not change the answer.
        EXPECT_EQ(GeaenderteDatenteile(nachher, vorher), f.teile);
    }
}

}  // namespace
