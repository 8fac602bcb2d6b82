/*
 * Compares the line of critical data as a whole string while the tests fill AktStoff, Modell and
 * Eos; a call also rewrites Modell.ModellText.
 */
#include "core/kritdaten.h"

#include <gtest/gtest.h>

#include "core/state.h"
#include "session/programm.h"
#include "wasser.h"

using namespace qirv;

TEST(KritDatenText, CriticalDataOnly) {
    EXPECT_EQ(KritDatenText(), " ");
    AktStoff.Tkrit = 647.096;
    AktStoff.pkrit = 22064.9;
    Modell.BerechnungsModus = 1;
    // The pressure is cut, not rounded (22064.9 gives 22064), while 647.096 is rounded to 647.10
    // and loses its last zero.
    EXPECT_EQ(KritDatenText(), "  T(cr)/K = 647.1; p(cr)/kPa =22064");
    EXPECT_EQ(Modell.ModellText, "");
}

TEST(KritDatenText, VolumesWithPointWhateverTheSystemWrites) {
    Prog.Dezimaltrennzeichen = ',';
    AktStoff.Tkrit = 647.096;
    AktStoff.pkrit = 22064;
    AktStoff.vkritExp = 0.05594;
    Eos.vkritCalc = 0.0;  // a vapour-only model has none
    EXPECT_EQ(KritDatenText(), "  T(cr)/K = 647.1; p(cr)/kPa =22064; v(cr, exp)/m^3/kmol= 0.0559");
    Eos.vkritCalc = 0.07512345;
    EXPECT_EQ(KritDatenText(),
              "  T(cr)/K = 647.1; p(cr)/kPa =22064; v(cr, exp)/m^3/kmol= 0.0559; v(cr, calc)= 0.0751");
}

TEST(KritDatenText, ModelPartBySituationAndConcept) {
    AktStoff.Tkrit = 500;
    Modell.pLVTyp = 4;
    Modell.HLVTyp = 2;
    // Situations 4 and 5 name the vapour pressure model, 6 and 7 the evaporation enthalpy model.
    // The global concept drops the former but not the latter.
    struct Fall {
        int situation;
        bool global;
        const char* modell;
    } faelle[] = {
        {4, false, "Wagner (KDB-Gl);"}, {5, false, "Wagner (KDB-Gl);"}, {4, true, ""}, {3, false, ""},
        {6, true, "Chen-Korrelation;"}, {7, false, "Chen-Korrelation;"},
    };
    for (const auto& c : faelle) {
        Modell.BerechnungsModus = c.situation;
        Modell.GlobalKonzept = c.global;
        EXPECT_EQ(KritDatenText(), std::string(" ") + c.modell + " T(cr)/K = 500.") << c.situation;
        EXPECT_EQ(Modell.ModellText, c.modell);
    }
}
