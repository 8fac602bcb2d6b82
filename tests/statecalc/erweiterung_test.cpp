// The extended output of the common tail: Joule-Thomson coefficient, fugacity,
// residual functions, mechanical coefficients, derivatives and inflection points.
#include "statecalc/erweiterung.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/eos.h"
#include "core/numtext.h"
#include "core/residual.h"
#include "core/state.h"
#include "platform/scripted.h"
#include "session/programm.h"
#include "statecalc/calcbatch.h"
#include "statecalc/datenpunkt.h"
#include "tests/statecalc/zustaende.h"

using namespace qirv;
using test::Lauf;
using test::TestRechnung;

namespace {

// The 74-star rule frames the heading of the Joule-Thomson section, the 68-star rule those of the
// coefficients and the derivatives. A search for 68 stars also matches the start of a 74-star
// line.
const std::string Sterne74(74, '*');
const std::string Sterne68(68, '*');

// The core's tables of the state, as the extended output must show them.
struct Tabellen {
    // Presence flags of the roots. In the tables below, row 0 is the liquid and row 1 the vapour.
    bool L = false, V = false;
    double vL = 0, vV = 0;
    // Zeroed at the start, so the row of an absent phase stays 0 in all four tables.
    AblTabelle Abl{};
    Abl2Tabelle Abl2{};
    ResTabelle Res{};
    KoeffTabelle Koeff{};
    // Calculates with the global substance and model, so these must be set before a Tabellen is
    // built. The check inside is an EXPECT because a fatal ASSERT cannot be used in a constructor.
    Tabellen(double T, double p) {
        int gebiet = 0, n = 0;
        bool fehler = false;
        double rhoV = 0, rhoL = 0, q = 0, ao = 0, au = 0;
        std::string text;
        // The order of the phases switches within this call: the flags go in as L, V, but
        // densities and volumes as vapour before liquid.
        CalcEOS_Tp(T, p, gebiet, L, V, rhoV, rhoL, vV, vL, n, q, ao, au, text, fehler);
        EXPECT_FALSE(fehler);
        for (int r = 0; r < 2; ++r) {
            if (!(r == 0 ? L : V)) continue;
            // Must come before the coefficients, which take the same Abl table as this call.
            CalcResidualFunktionen(r, T, p, r == 0 ? vL : vV, Abl, Abl2, Res);
            CalcMechKoeffizienten(r, p, r == 0 ? vL : vV, Abl, Koeff);
        }
    }
};

// Two-part mask: a blank stands in for the plus sign, so both signs give 11 characters with a
// two-digit exponent, as in " 2.5000E-03" and "-1.5000E+00".
std::string E(double x) { return Format(x, " 0.0000E+00;-0.0000E+00"); }

class ErweiterungTest : public ::testing::Test {
protected:
    void SetUp() override { test::SetzeKalorikStoff(); }
    // Sets the level and the point before the run, which takes both from global state. The report
    // and the phase flags come back in the Lauf; the columns and record 0 stay in the globals,
    // where the next run replaces them.
    Lauf Rechne(int stufe, double T, double p) {
        Rechenergebnis.ErweiterungsStufe = stufe;
        test::SetzePunkt(T, p);
        Lauf l;
        l.Modus = 8;
        l.Rechne();
        return l;
    }
    platform::ScriptedServices svc;
};

// The value row: 17-character label field, 2 blanks and the liquid value or 13
// blanks, 18 blanks and the vapour value.
TEST(ErweiterteZeile, FieldsAndMasks) {
    // With both phases the vapour value starts at offset 17 + 2 + 11 + 18 = 48; without a liquid,
    // at 17 + 13 + 18 = 48 as well. So the column holds whichever phase is missing.
    struct Fall {
        bool L, V;
        double wL, wV;
        std::string_view maske;
        char dezimal;
        std::string zeile;
    };
    const std::string label = "     ln (phi*) : ";
    // The third case has a vapour value of 7 that must not appear: without a vapour the line ends
    // at the liquid value, with no trailing blanks. Its zero takes the positive half of the mask.
    // The last case has a three-digit exponent, which makes the field one character longer.
    const std::vector<Fall> faelle = {
        {true, true, -1.5, 2.5e-3, MaskeErweitert, '.', label + "  -1.5000E+00" + std::string(18, ' ') + " 2.5000E-03"},
        {false, true, 9, 1234.5, MaskeErweitert, '.', label + std::string(13 + 18, ' ') + " 1.2345E+03"},
        {true, false, 0, 7, MaskeErweitert, '.', label + "   0.0000E+00"},
        {true, true, 2.3576e-3, -6.5e-6, MaskeKoeffizient, '.',
         label + "  2.3576E-03" + std::string(18, ' ') + "-6.5000E-06"},
        {true, true, 0.125, -1e-120, MaskeErweitert, ',', label + "   1,2500E-01" + std::string(18, ' ') + "-1,0000E-120"},
    };
    for (const Fall& f : faelle) {
        // The decimal separator is program-wide state and not an argument, so it is set on each
        // pass before the line is built.
        Prog.Dezimaltrennzeichen = f.dezimal;
        EXPECT_EQ(ErweiterteZeile(label, f.L, f.wL, f.V, f.wV, f.maske), f.zeile + "\r\n");
    }
}

// Level 1 writes nothing, 2 the section of the Joule-Thomson coefficient, 3 the
// derivatives, 4 both; from 2 on the columns, the record's arrays and the given
// state are filled whatever is printed.
TEST_F(ErweiterungTest, LevelsChooseTheSections) {
    // On the saturation line both roots exist, so one run checks the liquid and the vapour rows
    // together.
    const double T = 400, p = test::Saettigungsdruck(400);
    for (int stufe = 1; stufe <= 4; ++stufe) {
        SCOPED_TRACE(stufe);
        const Tabellen k(T, p);
        ASSERT_TRUE(k.L && k.V);
        const Lauf l = Rechne(stufe, T, p);
        const std::string& b = l.Bericht();
        // Level minus 1 can be read as two bits: the low one chooses this section, the high one
        // the derivatives. Level 3 gives 2, so derivatives without this section.
        EXPECT_EQ(b.find("diff. Joule-Thomson") != std::string::npos, stufe == 2 || stufe == 4);
        EXPECT_EQ(b.find("Ableitungen nach T, p, V") != std::string::npos, stufe >= 3);
        EXPECT_EQ(b.find("Wendepunkt") != std::string::npos, stufe >= 3);

        const ErgebnisVektor& W = ErgebnisWerte;
        const ErgebnisSatz& s = Rechenergebnis.Ergebnis[0];
        if (stufe == 1) {
            for (size_t i = 31; i <= 38; ++i) EXPECT_EQ(W[i], 0) << i;
            EXPECT_EQ(s.Res, (ErgebnisSatz{}.Res));
            EXPECT_EQ(s.Abl, (ErgebnisSatz{}.Abl));
            EXPECT_EQ(s.T, 0);
            continue;
        }
        // The columns put the vapour first (31 to 34) and the liquid second (35 to 38), the
        // reverse of the table rows. Each group holds the three mechanical coefficients, then
        // Res[7], the Joule-Thomson coefficient; column 34 is Res[1][7].
        const std::array<double, 8> soll = {k.Koeff[1][1], k.Koeff[1][2], k.Koeff[1][3], k.Res[1][7],
                                            k.Koeff[0][1], k.Koeff[0][2], k.Koeff[0][3], k.Res[0][7]};
        for (size_t i = 0; i < 8; ++i) EXPECT_EQ(W[31 + i], soll[i]) << 31 + i;
        for (size_t r = 0; r < 2; ++r) {
            // The record stores float, so the core's double is narrowed first; after that the
            // values must agree exactly. Abl, Abl2 and Koeff count from 1, and Res from 0.
            for (size_t i = 1; i <= 6; ++i) EXPECT_EQ(s.Abl[r][i], static_cast<float>(k.Abl[r][i]));
            for (size_t i = 1; i <= 5; ++i) EXPECT_EQ(s.Abl2[r][i], static_cast<float>(k.Abl2[r][i]));
            for (size_t i = 0; i <= 10; ++i) EXPECT_EQ(s.Res[r][i], static_cast<float>(k.Res[r][i]));
            for (size_t i = 1; i <= 3; ++i) EXPECT_EQ(s.Koeff[r][i], static_cast<float>(k.Koeff[r][i]));
            EXPECT_EQ(s.Abl[r][0], 0);
        }
        EXPECT_EQ(s.T, 400.0f);
        EXPECT_EQ(s.p, static_cast<float>(p));
    }
}

// The section of the Joule-Thomson coefficient as it reads for two phases.
TEST_F(ErweiterungTest, SectionText) {
    const double T = 400, p = test::Saettigungsdruck(400);
    const Tabellen k(T, p);
    const Lauf l = Rechne(2, T, p);
    auto zeile = [&](const std::string& label, double wL, double wV) {
        return label + "  " + E(wL) + std::string(18, ' ') + E(wV) + "\r\n";
    };
    // The coefficients use a mask without the leading blank. A positive liquid value is then 10
    // characters wide, and the vapour value starts one place further left than in the other rows.
    auto koeff = [&](const std::string& label, int i) {
        return label + "  " + Format(k.Koeff[0][i], "0.0000E+00") + std::string(18, ' ') +
               Format(k.Koeff[1][i], "0.0000E+00") + "\r\n";
    };
    // Res[7] is printed first, under a heading line of its own and with 17 blanks as its label;
    // Res[0] to Res[6] follow in index order.
    const std::string soll =
        " \r\n" + Sterne74 + "\r\ndiff. Joule-Thomson-Koeffizient; Fugazitätskoeffizient; Residualfunkt.\r\n" +
        Sterne74 + "\r\n (dT/dp) bei H (Joule-Thomson-Koeff. [K/kPa]):\r\n" +
        zeile(std::string(17, ' '), k.Res[0][7], k.Res[1][7]) +
        zeile("     ln (phi*) : ", k.Res[0][0], k.Res[1][0]) + zeile("    dln phi/dT : ", k.Res[0][1], k.Res[1][1]) +
        zeile("  d2ln phi/dT² : ", k.Res[0][2], k.Res[1][2]) + "Residualfunktionen:\r\n" +
        zeile("   (s-s_idG)/R : ", k.Res[0][3], k.Res[1][3]) + zeile("   (h-h_idG)/R : ", k.Res[0][4], k.Res[1][4]) +
        zeile("   (g-g_idG)/R : ", k.Res[0][5], k.Res[1][5]) + zeile(" (cp-cp_idG)/R : ", k.Res[0][6], k.Res[1][6]) +
        " \r\n" + Sterne68 + "\r\n" + std::string(21, ' ') + "mechanische Koeffizienten\r\n" + Sterne68 + "\r\n" +
        koeff(" alpha/(1/K)   : ", 1) + koeff("   chi/(1/kPa) : ", 2) + koeff("  beta/(1/K)   : ", 3);
    const size_t a = l.Bericht().find(" \r\n" + Sterne74);
    ASSERT_NE(a, std::string::npos) << l.Bericht();
    // Sizes and offsets count UTF-8 bytes on both sides, so the umlauts and the superscript do not
    // disturb the comparison.
    EXPECT_EQ(l.Bericht().substr(a, soll.size()), soll);
    EXPECT_EQ(l.Bericht().substr(a + soll.size(), 8), "\r\nParame") << "the parameter block follows";
}

// One root: the other phase's field is blank and its columns stay 0.
TEST_F(ErweiterungTest, OneRootLeavesTheOtherPhaseEmpty) {
    for (const bool dampf : {true, false}) {
        SCOPED_TRACE(dampf);
        // At 400 K, 500 kPa lies on the vapour side of the saturation pressure and 1500 kPa on the
        // liquid side, which leaves one root each time.
        const Lauf l = Rechne(2, 400, dampf ? 500 : 1500);
        const std::vector<std::string> z = test::Zeilen(l.Bericht());
        int zeilen = 0;
        for (const std::string& zeile : z) {
            // One byte per character is needed for the fixed offsets below: in UTF-8 the
            // superscript in the d2ln phi row would push its " : " from offset 14 to 15.
            const std::string s = Utf8ToCp1252(zeile);
            if (s.size() < 17 || s.compare(14, 3, " : ") != 0) continue;
            ++zeilen;
            if (dampf) {
                EXPECT_EQ(s.substr(17, 31), std::string(31, ' ')) << s;
                // The vapour field starts at 48; a positive value has its blank there and its
                // first digit at 49.
                EXPECT_LE(s.find_first_not_of(' ', 17), 49u) << s;
            } else {
                EXPECT_LE(s.find_first_not_of(' ', 17), 20u) << s;
                // 17 for the label, 2 blanks and 11 for the value make 30.
                EXPECT_LE(s.size(), 30u) << "ends after the liquid value: " << s;
            }
        }
        // Seven rows from ln phi to cp and three coefficients. The Joule-Thomson value has a blank
        // label without a colon, so it is not counted.
        EXPECT_EQ(zeilen, 10);
        for (size_t i = 31; i <= 34; ++i) EXPECT_EQ(ErgebnisWerte[i] != 0, dampf) << i;
        for (size_t i = 35; i <= 38; ++i) EXPECT_EQ(ErgebnisWerte[i] != 0, !dampf) << i;
    }
}

// Situations 6 and 7 get no extended output whatever the level.
TEST_F(ErweiterungTest, NotInTheHeatOfVaporisation) {
    Rechenergebnis.ErweiterungsStufe = 4;
    test::SetzePunkt(400, 500);
    // Situation 3 is the counter-check that the same point and level do produce the output. It
    // runs last, so its non-zero values cannot reach the checks for 6 and 7.
    for (const int modus : {6, 7, 3}) {
        SCOPED_TRACE(modus);
        Lauf l;
        l.Modus = modus;
        // Stands in for the situation's own block: it reads T and p, declares a vapour by hand and
        // goes on to the common tail, where the extended output is decided.
        l.Rechne([](TestRechnung& r) {
            GetDatenpunktT(r.T, r.Farbe, r.Eingabetext, r.MeldungAufgetreten, r.MitMeldungen, r.Fehler, r.Werte);
            GetDatenpunktP(r.p, r.Farbe, r.Eingabetext, r.MeldungAufgetreten, r.MitMeldungen, r.Fehler, r.Werte);
            r.VPhase = true;
            return Blockende::Schwanz;
        });
        const bool mit = modus == 3;
        EXPECT_EQ(l.Bericht().find("Joule-Thomson") != std::string::npos, mit);
        EXPECT_EQ(l.Bericht().find("Ableitungen") != std::string::npos, mit);
        EXPECT_EQ(ErgebnisWerte[34] != 0, mit);
        EXPECT_EQ(Rechenergebnis.Ergebnis[0].Res[1][0] != 0, mit);
    }
}

// alpha = p beta chi for every root: the three derivatives of one equation.
TEST_F(ErweiterungTest, ExpansionIsPressureTimesBetaTimesChi) {
    std::vector<test::TpZustand> zustaende = test::TestZustaende();
    for (int eos : {6, 2, 4, 0, 15}) {
        test::SetzeKalorikStoff(eos);
        // Model 6 goes through all the states, the other models through the first one alone.
        for (const test::TpZustand& z : eos == 6 ? zustaende : std::vector<test::TpZustand>{zustaende[0]}) {
            SCOPED_TRACE(testing::Message() << "eos " << eos << ", " << z.Name);
            const Lauf l = Rechne(3, z.T, z.p);
            // Without a root the loop below would skip both groups and the test would pass without
            // checking anything.
            ASSERT_TRUE(l.VPhase || l.LPhase);
            const ErgebnisVektor& W = ErgebnisWerte;
            for (const size_t c : {size_t{31}, size_t{35}}) {
                if (!(c == 31 ? l.VPhase : l.LPhase)) continue;
                EXPECT_NE(W[c], 0);
                // Column c is alpha, c + 1 chi and c + 2 beta. For an ideal gas at 400 K and 500
                // kPa: 500 * 0.0025 * 0.002 = 0.0025 = 1/T. The tolerance is relative, since the
                // size of alpha differs widely between liquid and vapour.
                EXPECT_NEAR(W[c], z.p * W[c + 2] * W[c + 1], 1e-9 * std::fabs(W[c])) << c;
            }
        }
    }
}

// Towards low pressure the vapour becomes an ideal gas: ln phi and the residual
// functions shrink with p.
TEST_F(ErweiterungTest, ResidualsVanishAtLowPressure) {
    std::array<std::array<float, 11>, 3> res{};
    const std::array<double, 3> drucke = {1, 1e-2, 1e-4};
    for (size_t i = 0; i < drucke.size(); ++i) {
        const Lauf l = Rechne(2, 400, drucke[i]);
        ASSERT_TRUE(l.VPhase && !l.LPhase);
        // Copied out, because the next run writes to the same record.
        res[i] = Rechenergebnis.Ergebnis[0].Res[1];
    }
    // Index 7 is left out because the Joule-Thomson coefficient of a real gas tends to a finite
    // limit, not to 0, as p falls.
    for (size_t k : {0, 1, 3, 4, 5, 6}) {
        SCOPED_TRACE(k);
        EXPECT_NE(res[0][k], 0);
        // To first order these values are proportional to p, so a hundredth of the pressure gives
        // about 0.01 of the value; 0.02 leaves room for higher terms.
        EXPECT_LT(std::fabs(res[1][k]), 0.02 * std::fabs(res[0][k]));
        EXPECT_LT(std::fabs(res[2][k]), 0.02 * std::fabs(res[1][k]));
    }
    EXPECT_LT(std::fabs(res[2][0]), 1e-5);
}

// The derivative rows in molar and in specific units (factors M, 1/M, M^2).
TEST_F(ErweiterungTest, DerivativesInMolarAndSpecificUnits) {
    const double T = 400, p = test::Saettigungsdruck(400);
    const double M = test::TestM;
    struct Fall {
        int modus;
        const char* art;
    };
    for (const Fall& f : {Fall{0, "(molar)"}, Fall{1, "(spezif.)"}, Fall{2, "(molar)"}}) {
        SCOPED_TRACE(f.modus);
        // Set before both the tables and the run. The core's tables stay molar in each mode; the
        // conversion is applied to the expected text alone.
        Einheit.EinheitenModus = f.modus;
        const Tabellen k(T, p);
        const Lauf l = Rechne(3, T, p);
        const bool sp = f.modus == 1;
        struct Reihe {
            const char* label;
            double wL, wV, faktor;
        };
        // With V = M v, a derivative by volume gains a factor M for each order, and a derivative
        // of the volume gains 1/M. Hence M * M for d2p/dV² and d2T/dV², but 1/M for d2V/dT².
        const std::vector<Reihe> reihen = {
            {" (dp/dV) bei T", k.Abl[0][1], k.Abl[1][1], M},       {" (dp/dT) bei v", k.Abl[0][2], k.Abl[1][2], 1},
            {" (dV/dp) bei T", k.Abl[0][3], k.Abl[1][3], 1 / M},   {" (dV/dT) bei p", k.Abl[0][4], k.Abl[1][4], 1 / M},
            {" (dT/dV) bei p", k.Abl[0][5], k.Abl[1][5], M},       {" (dT/dp) bei v", k.Abl[0][6], k.Abl[1][6], 1},
            {"       d2p/dV²", k.Abl2[0][1], k.Abl2[1][1], M * M}, {"       d2V/dT²", k.Abl2[0][4], k.Abl2[1][4], 1 / M},
            {"       d2T/dV²", k.Abl2[0][5], k.Abl2[1][5], M * M},
        };
        std::string soll = " \r\n" + Sterne68 + "\r\n" + std::string(20, ' ') + "Ableitungen nach T, p, V" + f.art +
                           "\r\n" + Sterne68 + "\r\n";
        for (const Reihe& r : reihen) {
            const double fL = sp ? r.faktor : 1;
            soll += std::string(r.label) + " : " + "  " + E(r.wL * fL) + std::string(18, ' ') + E(r.wV * fL) + "\r\n";
        }
        // Unambiguous at level 3, which prints no 74-star rule that this search could match first.
        const size_t a = l.Bericht().find(" \r\n" + Sterne68);
        ASSERT_NE(a, std::string::npos);
        EXPECT_EQ(l.Bericht().substr(a, soll.size()), soll);
        EXPECT_EQ(l.Bericht().substr(a + soll.size(), 13), "1.Wendepunkt ");
        EXPECT_EQ(l.Bericht().find("diff. Joule"), std::string::npos);
    }
}

// Van der Waals: the inflection points are the roots of 2RT/(v - B)^3 - 6A/v^4
// above B, where there are any; the volume in the display's kind of volume.
// At 150 K the second root lies beyond the search's 12000 steps of 2e-4
// m^3/kmol from the first: the report has the first line alone.
TEST_F(ErweiterungTest, InflectionPointsOfVanDerWaals) {
    test::SetzeKalorikStoff(2);
    const double M = test::TestM;
    struct Fall {
        double T, p;
        int modus;
        int punkte;
        int zeilen;
    };
    // The roots satisfy 3A/(RT) = v^4/(v - B)^3, whose minimum is at v = 4B. They exist up to RT =
    // 81A/(256B), about 1.07 times the critical temperature, so an isotherm slightly above the
    // critical one still has two.
    for (const Fall& f : {Fall{450, 500, 0, 2, 2}, Fall{350, 3000, 1, 2, 2}, Fall{520, 3000, 0, 2, 2},
                          Fall{550, 3000, 0, 0, 0}, Fall{150, 3000, 0, 2, 1}}) {
        SCOPED_TRACE(testing::Message() << f.T << " K, units " << f.modus);
        Einheit.EinheitenModus = f.modus;
        const Lauf l = Rechne(3, f.T, f.p);
        // Brings Eos.EOS_A and Eos.EOS_B to this temperature before they are read.
        CalcEOSParameter(f.T);
        const double A = Eos.EOS_A, B = Eos.EOS_B, RT = R * f.T;
        auto k = [&](double v) { return 2 * RT / std::pow(v - B, 3) - 6 * A / std::pow(v, 4); };
        std::vector<double> wurzeln;
        // Starts just above B, since k has a pole at B itself. Each sign change between
        // neighbouring steps of B/1000 brackets one root, so the roots are collected in ascending
        // order.
        double links = B * (1 + 1e-9);
        for (double v = B * 1.001; v < 100 * B; v += B * 1e-3) {
            if ((k(links) > 0) != (k(v) > 0)) {
                double a = links, b = v;
                // Bisection: the conditional picks which end is assigned the midpoint, a if k has
                // the same sign there as at a, otherwise b. 200 halvings go beyond the resolution
                // of a double.
                for (int i = 0; i < 200; ++i) ((k(a) > 0) == (k((a + b) / 2) > 0) ? a : b) = (a + b) / 2;
                wurzeln.push_back((a + b) / 2);
            }
            links = v;
        }
        ASSERT_EQ(wurzeln.size(), static_cast<size_t>(f.punkte));
        if (f.zeilen == 1) {
            // 12000 * 2e-4 = 2.4 m^3/kmol is the reach of the search from the first root.
            ASSERT_GT(wurzeln[1] - wurzeln[0], 12000 * 2e-4);
        }
        if (f.punkte == 0) {
            EXPECT_NE(test::ZeileMit(l.Bericht(), "Wendepunkt p-v-Isoth.: keine Lösung gefunden"), "");
            EXPECT_FALSE(l.Ansicht().Diagnose->An) << "the search's flag stays";
            continue;
        }
        EXPECT_TRUE(l.Ansicht().Diagnose->An);
        const std::string einheit = f.modus == 1 ? " m^3/kg, p = " : " m^3/kmol, p = ";
        // The number after the last expected line must not occur, for instance no "3.Wendepunkt"
        // where two are due.
        EXPECT_EQ(test::ZeileMit(l.Bericht(), std::to_string(f.zeilen + 1) + ".Wendepunkt"), "") << l.Bericht();
        for (int n = 1; n <= f.zeilen; ++n) {
            const std::string z = test::ZeileMit(l.Bericht(), std::to_string(n) + ".Wendepunkt p-v-Isoth.: v = ");
            ASSERT_NE(z, "") << l.Bericht();
            const double v = wurzeln[static_cast<size_t>(n) - 1];
            const double anzeige = f.modus == 1 ? v / M : v;
            const size_t a = z.find(" = ") + 3, e = z.find(einheit);
            ASSERT_NE(e, std::string::npos) << z;
            // Half a unit of the fifth decimal plus a small margin; for volumes above 1 the bound
            // grows with the value.
            EXPECT_NEAR(Val(z.substr(a, e - a)), anzeige, 5.1e-6 * std::max(1.0, anzeige)) << z;
            int fehler = 0;
            // The pressure is printed in whole kPa, hence 0.5. It is compared at the molar volume
            // v in both unit modes, as p_EOS takes that and not the displayed one.
            EXPECT_NEAR(Val(z.substr(e + einheit.size())), p_EOS(f.T, v, fehler), 0.5 + 1e-6) << z;
            EXPECT_NE(z.find(" kPa (vgl. 2.Abl.= "), std::string::npos) << z;
            EXPECT_EQ(z.back(), ')');
        }
    }
}

// An equation for the vapour alone: the derivative rows, no inflection lines.
TEST_F(ErweiterungTest, NoInflectionPointsForTheVapourOnlyModels) {
    for (int eos : {0, 11}) {
        test::SetzeKalorikStoff(eos);
        const Lauf l = Rechne(3, 400, 500);
        // This is the last derivative row. Finding it shows that the section was written, so the
        // missing inflection lines are not due to a missing section.
        EXPECT_NE(test::ZeileMit(l.Bericht(), "       d2T/dV² : "), "");
        EXPECT_EQ(l.Bericht().find("Wendepunkt"), std::string::npos) << eos;
    }
}

}  // namespace
