/*
 * Checks what the common tail of a calculation adds after the situation's own block: the
 * equation-of-state parameters or the virial line, the filling level and the state of the
 * diagnosis button. Most tests hand Lauf::Rechne a small block in place of a real situation; it
 * sets a few fields of TestRechnung and returns Blockende::Schwanz, which lets the tail run. The
 * tail works from the global model and Eos, so the substance and the model switches must be set
 * before Rechne is called. Expected parameter values come from Peng-Robinson formulas written out
 * here, independent of the program's own evaluation.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/eos.h"
#include "core/numtext.h"
#include "core/state.h"
#include "platform/scripted.h"
#include "statecalc/calcbatch.h"
#include "tests/statecalc/rechnung.h"

using namespace qirv;
using test::Lauf;
using test::TestRechnung;

namespace {

// Peng-Robinson for the test substance, from its textbook constants.
double PR_a(double T) {
    // With omega = 0.2, m is 0.37464 + 0.30845 - 0.01080 = 0.6723. At 400 K and Tc = 500 K the
    // root is 0.8944, so alpha = (1 + 0.6723 * 0.1056)^2, about 1.147.
    const double Tc = test::TestTc, pc = test::Testpc, omega = 0.2;
    const double m = 0.37464 + 1.54226 * omega - 0.26992 * omega * omega;
    const double alpha = std::pow(1 + m * (1 - std::sqrt(T / Tc)), 2);
    return 0.45724 * R * R * Tc * Tc / pc * alpha;
}
double PR_b() { return 0.07780 * R * test::TestTc / test::Testpc; }

// A block that found a state at T with the parameters evaluated there.
TestRechnung::Block ZustandBei(double T, const std::string& bericht = "Zeile") {
    // T and the text are captured by value, because the block runs inside Lauf::Rechne after this
    // function has returned. CalcEOSParameter fills the global Eos for this temperature, and the
    // report is compared with those values.
    return [T, bericht](TestRechnung& r) {
        r.T = T;
        CalcEOSParameter(T);
        r.Bericht = bericht;
        return Blockende::Schwanz;
    };
}

class ParameterBlockTest : public ::testing::Test {
protected:
    void SetUp() override { test::SetzeTestStoff(); }
    platform::ScriptedServices svc;
};

TEST_F(ParameterBlockTest, CubicParametersCloseTheReportWithoutALineBreak) {
    Lauf l;
    l.Rechne(ZustandBei(400));
    const std::string kopf = "Parameter der generalisierten kub. EOS (CEOS Peng / Robinson):";
    // The fixed text takes 40 characters, the model name 20 and the closing bracket and colon 2,
    // so the heading has 62 characters and the rule below it 62 equal signs.
    ASSERT_EQ(kopf.size(), 40 + std::string("CEOS Peng / Robinson").size() + 2);
    // The block puts its own line break after the existing text, and nothing follows the value of
    // D. Comparing the whole string catches a stray break at either end.
    const std::string erwartet = "Zeile\r\n" + kopf + "\r\n" + std::string(kopf.size(), '=') + "\r\n  A =" +
                                 Str(Eos.EOS_A) + "\r\n  B =" + Str(Eos.EOS_B) + "\r\n  C =" + Str(Eos.EOS_C) +
                                 "\r\n  D =" + Str(Eos.EOS_D);
    EXPECT_EQ(l.Bericht(), erwartet);
    EXPECT_EQ(l.Ansicht().Liste.Text, erwartet);
    // The values are those at the state's temperature, 15 digits.
    const size_t a = l.Bericht().find("  A =");
    // The offset 5 skips the label of two blanks, letter, blank and equals sign, so that Val
    // starts at the number.
    EXPECT_NEAR(Val(l.Bericht().substr(a + 5)), PR_a(400), 1e-3 * PR_a(400));
    const size_t b = l.Bericht().find("  B =");
    EXPECT_NEAR(Val(l.Bericht().substr(b + 5)), PR_b(), 1e-3 * PR_b());
    // A 32-bit value carries about seven digits and would miss this relative tolerance of 1e-13 by
    // several orders of magnitude.
    EXPECT_NEAR(Val(l.Bericht().substr(a + 5)), Eos.EOS_A, 1e-13 * Eos.EOS_A) << "64-bit text, not 32-bit";
}

TEST_F(ParameterBlockTest, TheVirialLineCarriesBAtTheStatesTemperature) {
    test::SetzeTestStoff(15);
    Lauf l;
    l.Modus = 1;
    // The block leaves the report empty, yet the virial line still starts with a line break, as
    // the expected beginning below shows.
    l.Rechne(ZustandBei(400, ""));
    const std::string anfang = "\r\nVirialkoeffizient (VIRIAL-EOS Peng / Robinson):  B =";
    ASSERT_EQ(l.Bericht().substr(0, anfang.size()), anfang);
    const std::string ende = " m^3/kmol";
    ASSERT_EQ(l.Bericht().substr(l.Bericht().size() - ende.size()), ende);
    // The second virial coefficient of Peng-Robinson is b - a / (RT). At 400 K that is roughly
    // 0.081 - 0.681 = -0.60 m^3/kmol, which is why the tolerance needs the absolute value.
    const double B = PR_b() - PR_a(400) / (R * 400);
    EXPECT_NEAR(Val(l.Bericht().substr(anfang.size())), B, 1e-3 * std::fabs(B));
    // Searching from position 2 steps over the leading break, so any further one would be found.
    EXPECT_EQ(l.Bericht().find("\r\n", 2), std::string::npos) << "one line";

    // Equation 0 is the ideal gas: B is exactly 0 and the heading names no model, so the complete
    // line can be compared.
    test::SetzeTestStoff(0);
    Lauf ideal;
    ideal.Rechne(ZustandBei(400, ""));
    EXPECT_EQ(ideal.Bericht(), "\r\nVirialkoeffizient (Idealgas-EOS):  B = 0 m^3/kmol");
}

TEST_F(ParameterBlockTest, WhichSituationsEndWithWhichBlock) {
    enum Block { Keiner, Kubisch, Virial };
    struct Fall {
        int modus;
        int eos;
        int hlv;
        double T;
        Block block;
    };
    // Each row gives situation, equation, heat-of-vaporisation type and temperature. The
    // temperature has to exceed 1e-6: exactly 1e-6 gives no block, 1.1e-6 does. Situation 11
    // prints the cubic block but no virial line, 12 prints neither, and situation 6 prints the
    // cubic block with type 7 but not with type 2.
    for (const Fall& f : {
             Fall{3, 6, 0, 400, Kubisch},  Fall{3, 6, 0, 1e-6, Keiner}, Fall{3, 6, 0, 1.1e-6, Kubisch},
             Fall{11, 6, 0, 400, Kubisch}, Fall{11, 15, 0, 400, Keiner}, Fall{12, 6, 0, 400, Keiner},
             Fall{12, 15, 0, 400, Keiner}, Fall{14, 6, 0, 400, Keiner},  Fall{23, 15, 0, 400, Keiner},
             Fall{24, 6, 0, 400, Keiner},  Fall{6, 6, 7, 400, Kubisch},  Fall{6, 6, 2, 400, Keiner},
             Fall{7, 15, 2, 400, Virial},  Fall{13, 15, 0, 400, Virial}, Fall{0, 15, 0, 400, Keiner},
             Fall{25, 6, 0, 400, Kubisch},
         }) {
        SCOPED_TRACE(testing::Message() << "situation " << f.modus << ", EOS " << f.eos << ", T " << f.T);
        test::SetzeTestStoff(f.eos);
        Modell.HLVTyp = f.hlv;
        Lauf l;
        l.Modus = f.modus;
        l.Rechne(ZustandBei(f.T, ""));
        // The blocks are told apart by words that occur in only one of their headings.
        const Block gefunden = l.Bericht().find("kub. EOS") != std::string::npos          ? Kubisch
                               : l.Bericht().find("Virialkoeffizient") != std::string::npos ? Virial
                                                                                            : Keiner;
        EXPECT_EQ(gefunden, f.block);
    }
}

TEST_F(ParameterBlockTest, OnePhaseSetsTheFillingLevel) {
    struct Fall {
        bool L, V;
        float fuellstand;
    };
    // Vapour alone means 0 and liquid alone 100. With both phases or none the preset 50 has to
    // survive, which shows that the tail leaves the level alone there.
    for (const Fall& f : {Fall{false, true, 0}, Fall{true, false, 100}, Fall{true, true, 50}, Fall{false, false, 50}}) {
        SCOPED_TRACE(testing::Message() << f.L << f.V);
        Lauf l;
        l.Fuellstand = 50;
        const bool L = f.L, V = f.V;
        l.Rechne([L, V](TestRechnung& r) {
            r.LPhase = L;
            r.VPhase = V;
            return Blockende::Schwanz;
        });
        EXPECT_EQ(l.Fuellstand, f.fuellstand);
    }
}

TEST_F(ParameterBlockTest, TheDiagnosisButtonFollowsItsRule) {
    struct Fall {
        const char* name;
        int modus;
        // The defaults describe a case with the button on, so each row below spells out fields
        // only as far as the one that differs.
        bool fehler = false;
        int eos = 6;
        bool globalBerechnung = true;
        bool globalKonzept = true;
        int hlv = 0;
        bool an = true;
    };
    // The PARTIAL concept switches the button off in situations 4 and 5 but not in 3, while a
    // PARTIAL calculation does so in 3 as well. For heat of vaporisation the cubic type 7 leaves
    // it on and the Watson type 4 turns it off.
    for (const Fall& f : {
             Fall{"T, p => rho", 3},
             Fall{"error flag left set", 3, true, 6, true, true, 0, false},
             Fall{"vapour-only equation", 3, false, 15, true, true, 0, false},
             Fall{"PARTIAL calculation", 3, false, 6, false, true, 0, false},
             Fall{"p(LV), GLOBAL concept", 4},
             Fall{"p(LV), PARTIAL concept", 4, false, 6, true, false, 0, false},
             Fall{"T(LV), PARTIAL concept", 5, false, 6, true, false, 0, false},
             Fall{"T(LV), PARTIAL concept elsewhere", 3, false, 6, true, false, 0, true},
             Fall{"heat of vaporisation, cubic", 6, false, 6, true, true, 7, true},
             Fall{"heat of vaporisation, Watson", 7, false, 6, true, true, 4, false},
             Fall{"virial comparison", 11, false, 6, true, true, 0, false},
             Fall{"polytrope", 12, false, 6, true, true, 0, false},
             Fall{"database functions 14", 14, false, 6, true, true, 0, false},
             Fall{"database functions 22", 22, false, 6, true, true, 0, false},
             Fall{"23", 23},
             Fall{"solid density 24", 24},
         }) {
        SCOPED_TRACE(f.name);
        test::SetzeTestStoff(f.eos);
        Modell.GlobalBerechnung = f.globalBerechnung;
        Modell.GlobalKonzept = f.globalKonzept;
        Modell.HLVTyp = f.hlv;
        Lauf l;
        l.Modus = f.modus;
        const bool fehler = f.fehler;
        l.Rechne([fehler](TestRechnung& r) {
            r.Fehler = fehler;
            return Blockende::Schwanz;
        });
        ASSERT_TRUE(l.Ansicht().Diagnose.has_value());
        EXPECT_EQ(l.Ansicht().Diagnose->An, f.an);
        // The background must change together with the state: light green when on, the system's
        // button colour when off.
        EXPECT_EQ(l.Ansicht().Diagnose->Hintergrund, f.an ? platform::RGB(192, 255, 192) : platform::vbButtonFace);
    }
}

}  // namespace
