/*
 * Checks how the tail of a calculation describes a state relative to the critical point of the
 * test substance (500 K, 4000 kPa), and when it records the given state. A block passed to
 * Lauf::Rechne supplies the temperature and the phase flags, while the pressure is set on the Lauf
 * beforehand. The tail then writes the region code to the global Eos and the texts, colours and
 * captions to the view. Codes and texts are preset, so a case the tail should not touch can be
 * told from one it fills.
 */
#include <gtest/gtest.h>

#include "core/state.h"
#include "platform/scripted.h"
#include "statecalc/calcbatch.h"
#include "tests/statecalc/rechnung.h"

using namespace qirv;
using test::Lauf;
using test::TestRechnung;

namespace {

// The line a situation would have left in co1; it has to survive wherever the tail has no region
// text of its own.
const char* const Situationstext = "3 V-Lösungen der EOS";
constexpr int GebietVorher = 9;  // no region code: shows where the step leaves it alone

// A block that found the state (T, p) with a liquid root only.
Lauf Zustand(double T, double p) {
    // Eos is global and keeps the region of the previous case, so the marker is set again before
    // every run.
    Eos.PhasenGebiet = GebietVorher;
    Lauf l;
    l.p = p;
    l.Rechne([T](TestRechnung& r) {
        r.T = T;
        r.LPhase = true;
        r.Ansicht.co1.Text = Situationstext;
        return Blockende::Schwanz;
    });
    return l;
}

class PhasenBerichtTest : public ::testing::Test {
protected:
    void SetUp() override { test::SetzeTestStoff(); }
    platform::ScriptedServices svc;
};

TEST_F(PhasenBerichtTest, TheStateIsPlacedAgainstTheCriticalPoint) {
    const uint32_t tief = platform::RGB(170, 10, 10), rot = platform::RGB(255, 0, 0), schwarz = 0;
    const std::string ueber = " kein 2-Phasen-Zustand! ";
    struct Fall {
        const char* zeile;
        double T, p;
        int gebiet;
        std::string co1;
        uint32_t farbe;
        bool fett;
        std::string gleich;
        std::string lCaption, vCaption, tooltip;
    };
    // Row 1 is critical because the comparison is made in 32 bits: near 500 neighbouring floats
    // lie about 3e-5 apart and near 4000 about 2.4e-4, so both inputs round to the critical
    // values. In 4a and 5a a zero stands for the missing T or p; they get plain red, no tooltip
    // and unchanged captions. The rows numbered 6 change only the format of co1, not its text or
    // the region.
    const Fall faelle[] = {
        // Off the critical point only beyond 32-bit precision.
        {"1", 500.00001, 4000.0001, 4, "kritischer Punkt (T = T(cr), p = p(cr))   > > > > > > > > >", tief, true,
         "identisch", "L-Phase", "V-Phase", ""},
        {"2", 400, 1000, 0, Situationstext, schwarz, false, "", "L-Phase", "V-Phase", ""},
        {"3", 600, 5000, 2, "überkritische Phase (L) = (V) (T > T(cr), p > p(cr))   > > > > >", tief, true,
         "identisch", "L-Phase", "V-Phase", ueber},
        {"4a", 0, 5000, 1, "überkritische Phase (p > p(cr)), kein VLE   > > > > > > > >", rot, true, "", "L-Phase",
         "V-Phase", ""},
        {"4b", 400, 5000, 1, "überkritische L-Phase (T < T(cr), p > p(cr))   > > > > > > >", tief, true,
         "(identisch)", "L-Phase", "L-Phase", ueber},
        {"5a", 600, 0, 3, "überkritische Phase (T > T(cr)), kein VLE   > > > > > > > > >", rot, true, "", "L-Phase",
         "V-Phase", ""},
        {"5b", 600, 1000, 3, "überkritische V-Phase (T > T(cr), p < p(cr))   > > > > > > > >", tief, true,
         "(identisch)", "V-Phase", "V-Phase", ueber},
        // T exactly Tc in 64 bits below pc, and p at pc below Tc.
        {"6 (T = Tc)", 500, 1000, GebietVorher, Situationstext, tief, true, "", "L-Phase", "V-Phase", ""},
        {"6 (p = pc)", 400, 4000, GebietVorher, Situationstext, tief, true, "", "L-Phase", "V-Phase", ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.zeile);
        const Lauf l = Zustand(f.T, f.p);
        EXPECT_EQ(Eos.PhasenGebiet, f.gebiet);
        const AnsichtZeile& co1 = l.Ansicht().co1;
        EXPECT_EQ(co1.Text, f.co1);
        EXPECT_EQ(co1.Farbe, f.farbe);
        EXPECT_EQ(co1.Fett, f.fett);
        EXPECT_EQ(co1.Groesse, f.fett ? 10 : 8);
        EXPECT_EQ(co1.Tooltip, f.tooltip);
        ASSERT_TRUE(l.Ansicht().Phasen.has_value());
        const AnsichtPhasenSpalten& s = *l.Ansicht().Phasen;
        EXPECT_EQ(s.Gleich, f.gleich);
        // In the rows numbered 6 the preset region 9 stays and is above 0, so the field is visible
        // although its text is empty.
        EXPECT_EQ(s.GleichSichtbar, f.gebiet > 0);
        EXPECT_EQ(s.LCaption, f.lCaption);
        EXPECT_EQ(s.VCaption, f.vCaption);
        // Visibility follows the phase flags from the block, liquid only, and not the captions: in
        // row 5b both captions read V-Phase, yet the L column is the one shown.
        EXPECT_TRUE(s.LSichtbar);
        EXPECT_FALSE(s.VSichtbar);
    }
}

TEST_F(PhasenBerichtTest, AVapourOnlyEquationGetsNoPhaseText) {
    test::SetzeTestStoff(15);
    // With a cubic equation this state would be row 3 of the table above, region 2; here only the
    // equation differs.
    const Lauf l = Zustand(600, 5000);
    EXPECT_EQ(Eos.PhasenGebiet, GebietVorher);
    // The whole line is compared, so colour, weight, size and tooltip must also be untouched.
    EXPECT_EQ(l.Ansicht().co1, (AnsichtZeile{Situationstext, FarbeSchwarz, false, 8, ""}));
    ASSERT_TRUE(l.Ansicht().Phasen.has_value());
    EXPECT_EQ(l.Ansicht().Phasen->Gleich, "");
    EXPECT_FALSE(l.Ansicht().Phasen->GleichSichtbar.has_value()) << "its visibility stays as it was";
    EXPECT_TRUE(l.Ansicht().Phasen->LSichtbar);
    EXPECT_FALSE(l.Ansicht().Phasen->VSichtbar);
}

TEST_F(PhasenBerichtTest, TheGivenStateIsRecordedOnlyWithTheExtendedOutput) {
    struct Fall {
        int stufe;
        int modus;
        bool erfasst;
    };
    // Recording starts at stage 2. Situations 6 and 7 never record the given state, not even at
    // stages 4 and 3; as they come last, values left by an earlier case would show.
    for (const Fall& f : {Fall{0, 3, false}, Fall{1, 3, false}, Fall{2, 3, true}, Fall{4, 13, true},
                          Fall{4, 6, false}, Fall{3, 7, false}}) {
        SCOPED_TRACE(testing::Message() << "stage " << f.stufe << ", situation " << f.modus);
        Rechenergebnis.ErweiterungsStufe = f.stufe;
        Lauf l;
        l.Modus = f.modus;
        l.p = 1234.5;
        l.Rechne([](TestRechnung& r) {
            // 400.25, 1234.5 and 0.125 are exact in binary, so narrowing to 32 bits loses nothing
            // and they can be compared for equality.
            r.T = 400.25;
            r.v = 0.125;
            // Phase and pBer go into the situation's local record, which must reach the stored one
            // at every stage, whether or not T, p and v are recorded.
            r.ErgebnisLokal.Phase = PhaseVL;
            r.ErgebnisLokal.pBer = 1234.5;
            return Blockende::Schwanz;
        });
        const ErgebnisSatz& s = Rechenergebnis.Ergebnis[0];
        EXPECT_EQ(s.T, f.erfasst ? 400.25f : 0);
        EXPECT_EQ(s.p, f.erfasst ? 1234.5f : 0);
        EXPECT_EQ(s.v, f.erfasst ? 0.125f : 0);
        EXPECT_EQ(s.Phase, PhaseVL) << "the tail keeps what the situation found";
        EXPECT_EQ(s.pBer, 1234.5f);
    }
}

}  // namespace
