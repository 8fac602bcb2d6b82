// Situation 8: the thermodynamic functions at T and p.
#include <gtest/gtest.h>

#include <cmath>

#include "core/eos.h"
#include "core/kalorik.h"
#include "core/modellnamen.h"
#include "core/numtext.h"
#include "core/state.h"
#include "platform/scripted.h"
#include "statecalc/calcbatch.h"
#include "tests/statecalc/zustaende.h"

using namespace qirv;
using test::Lauf;

namespace {

// Runs the state calculation in situation 8 and compares what it leaves behind with the core's own
// answer for the same point: result columns, result record, diagnosis record, view and report
// text. The expected numbers come from calling the equation of state and the caloric functions
// directly, after which the tests apply units and column positions themselves. Inputs and results
// travel through global state, so a test first sets units, substance and point, then calculates,
// then reads the globals before the next run overwrites them. The fixture resets the substance
// before a test; a case that disturbs the model has to reset it again.
const std::string Kopf = std::string(25, ' ') + "Meldung von Sub CalcBatch:";

// What the core itself says about (T, p): the solution and both phases' functions.
struct Kern {
    bool L = false, V = false;
    double vL = 0, vV = 0, Q = 0, Ao = 0, Au = 0;
    int n = 0;
    // Shifted by one against Eos.vLoesung: element 0 stays 0 and the three solutions stand in 1 to
    // 3. That is the layout of CEOSDiagnoseDaten.v, so the two arrays can be compared as a whole.
    std::array<double, 4> wurzeln{};
    struct Phase {
        // Index 0 is the liquid and 1 the vapour, the same numbers that are passed to the core as
        // the phase. A phase that does not exist keeps its zeros.
        double h = 0, u = 0, s = 0, g = 0, a = 0, cp = 0, cV = 0, cpId = 0, eH = 0, eU = 0, w = 0;
    } p[2];

    // Solves the equation of state first, because its phase flags decide which volumes are valid
    // input for the caloric functions. Errors are reported with EXPECT, so the object is complete
    // even then and the calling test goes on.
    Kern(double T, double druck) {
        int gebiet = 0;
        bool fehler = false;
        double rhoV = 0, rhoL = 0;
        std::string text;
        Eos.vLoesung[0] = Eos.vLoesung[1] = Eos.vLoesung[2] = 0;  // as every calculation starts
        CalcEOS_Tp(T, druck, gebiet, L, V, rhoV, rhoL, vV, vL, n, Q, Ao, Au, text, fehler);
        EXPECT_FALSE(fehler);
        for (int i = 0; i < 3; ++i) wurzeln[static_cast<size_t>(i) + 1] = Eos.vLoesung[i];
        for (int z = 0; z < 2; ++z) {
            // Without the phase there is no volume to evaluate; calling the core with the initial
            // 0 would turn a legitimate one-phase state into a failure.
            if (!(z == 0 ? L : V)) continue;
            Phase& f = p[z];
            int e = 0;
            CalcThermoFunktionen(T, druck, z == 0 ? vL : vV, z, f.h, f.u, f.s, f.g, f.a, f.cp, f.cV, f.cpId, f.eH,
                                 f.eU, f.w, e);
            EXPECT_EQ(e, 0);
        }
    }
};

// The tolerance is relative above 1 and absolute below it: an expected 20000 may be off by 2e-7,
// an expected 0.05 by 1e-11. The floor keeps expected values near zero from demanding an exact
// match.
void ExpectNah(double ist, double soll, const std::string& was) {
    EXPECT_NEAR(ist, soll, 1e-11 * std::max(1.0, std::fabs(soll))) << was;
}

class FunktionenTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::SetzeKalorikStoff();
        // The reference temperature of energy basis 2. The factor 1 / (R * 350) in the column test
        // repeats this number, so both have to change together.
        Vorgabe.VorgabeT = 350;
    }
    Lauf Rechne(bool ohneAnzeige = false) {
        Lauf l;
        l.Modus = 8;
        l.OhneAnzeige = ohneAnzeige;
        l.Rechne();
        return l;
    }
    platform::ScriptedServices svc;
};

// Columns 19 + k (liquid) and 9 + k (vapour) are the core's molar values in display
// units, for every kind of state, energy basis and volume display.
TEST_F(FunktionenTest, ColumnsAreTheCoresValuesInDisplayUnits) {
    const float M = AktStoff.Molmasse;
    for (const test::TpZustand& z : test::TestZustaende()) {
        for (int basis = 0; basis <= 3; ++basis) {
            for (int modus : {0, 1}) {
                SCOPED_TRACE(testing::Message() << z.Name << ", basis " << basis << ", units " << modus);
                Einheit.EnergieBasis = basis;
                Einheit.EinheitenModus = modus;
                // The energy factor, picked by the basis: a molar h of 7000 is shown as 7000, 7000
                // / R, 20 / R or 7000 / M for basis 0 to 3. M is read as float and widened before
                // the division, so the quotient carries the rounding of the stored molar mass.
                const double EF = std::array<double, 4>{1, 1 / R, 1 / (R * 350), 1 / static_cast<double>(M)}
                    [static_cast<size_t>(basis)];
                test::SetzePunkt(z.T, z.p);
                // Clears the record of the previous combination; otherwise the checks of the
                // record below could pass on old values.
                Rechenergebnis.Ergebnis[0] = ErgebnisSatz{};
                const Kern k(z.T, z.p);
                // The expectations below branch on z.L and z.V, so they mean something only if the
                // core finds exactly these phases at the point.
                ASSERT_EQ(k.L, z.L);
                ASSERT_EQ(k.V, z.V);
                // If both volumes were the same root, liquid and vapour columns could be swapped
                // without any comparison noticing. A factor of two between them rules that out;
                // states from TestTc upwards are exempt.
                if (z.L && z.V && z.T < test::TestTc) {
                    ASSERT_LT(k.vL * 2, k.vV) << "two different phases";
                }
                const Lauf l = Rechne();

                ASSERT_EQ(l.Ergebnis.Ausgang, CalcBatchAusgang::Normal) << l.Bericht();
                EXPECT_EQ(l.LPhase, z.L);
                EXPECT_EQ(l.VPhase, z.V);
                // Volumes have their own factor, which depends on the units mode and not on the
                // energy basis: per kilogram in mode 1, molar in mode 0.
                const double VF = modus == 1 ? 1 / static_cast<double>(M) : 1.0;
                EXPECT_DOUBLE_EQ(Einheit.VolFaktor, VF);
                const ErgebnisVektor& W = ErgebnisWerte;
                EXPECT_EQ(W[0], z.T);
                EXPECT_EQ(W[1], z.p);
                for (int zeile = 0; zeile < 2; ++zeile) {
                    // The liquid fills columns 19 to 28 and the vapour 9 to 18. The speed of sound
                    // lies outside these blocks, in 39 and 40, and needs its own index.
                    const size_t c = zeile == 0 ? 19 : 9;
                    const size_t cw = zeile == 0 ? 39 : 40;
                    const bool da = zeile == 0 ? z.L : z.V;
                    const Kern::Phase& f = k.p[zeile];
                    const double v = zeile == 0 ? k.vL : k.vV;
                    if (!da) {
                        for (size_t i = c; i < c + 10; ++i) EXPECT_EQ(W[i], 0) << "column " << i;
                        EXPECT_EQ(W[cw], 0);
                        continue;
                    }
                    // The order is that of the result columns, not of the fields in Phase. Thus u
                    // of the liquid is expected in 19 + 4 = 23 and cp of the vapour in 9 + 8 = 17.
                    // Only the first entry takes the volume factor.
                    const std::array<double, 10> soll = {VF * v,       EF * f.h,  EF * f.s, EF * f.g,  EF * f.u,
                                                         EF * f.a,     EF * f.eH, EF * f.eU, EF * f.cp, EF * f.cV};
                    for (size_t i = 0; i < 10; ++i) ExpectNah(W[c + i], soll[i], "column " + std::to_string(c + i));
                    // a = g - p v in display units, from the scaled g.
                    EXPECT_DOUBLE_EQ(W[c + 5], W[c + 3] - EF * z.p * v);
                    EXPECT_EQ(W[cw], f.w) << "speed of sound in m/s, unscaled";
                    EXPECT_GT(f.w, 0);
                }

                // The record: the phase computed last, molar, g as h - T s.
                const ErgebnisSatz& s = Rechenergebnis.Ergebnis[0];
                // With both phases present the vapour is expected here, since it follows the
                // liquid; only a pure liquid state leaves liquid values in the record.
                const Kern::Phase& letzte = k.p[z.V ? 1 : 0];
                EXPECT_EQ(s.Phase, z.V ? " V " : " L ");
                EXPECT_EQ(s.h, static_cast<float>(letzte.h));
                EXPECT_EQ(s.s, static_cast<float>(letzte.s));
                // The difference is formed in double and rounded to float once. Rounding h and s
                // first could change the last digit and break the exact comparison.
                EXPECT_EQ(s.g, static_cast<float>(letzte.h - z.T * letzte.s));
                EXPECT_EQ(s.eH, static_cast<float>(letzte.eH));
                EXPECT_EQ(s.eU, static_cast<float>(letzte.eU));

                // The diagnosis record: the solution at (T, p).
                const CEOSDiagnoseSatz& d = CEOSDiagnoseDaten;
                EXPECT_EQ(d.T, static_cast<float>(z.T));
                EXPECT_EQ(d.LPhase, z.L);
                EXPECT_EQ(d.VPhase, z.V);
                EXPECT_EQ(d.v, k.wurzeln);
                EXPECT_EQ(d.AnzahlLoesungen, k.n);
                EXPECT_EQ(d.AOben, static_cast<float>(k.Ao));
                EXPECT_EQ(d.MaxwellQuotient, k.Q);

                EXPECT_EQ(l.Fuellstand, z.L && z.V ? 50.0f : z.L ? 100.0f : 0.0f);
                EXPECT_EQ(l.Ansicht().par1.Text, "T = " + Format(z.T, "###0.000 K"));
                EXPECT_EQ(l.Ansicht().par2.Text, "p = " + Format(z.p, "####0.000 kPa"));
                // Has to be an ASSERT, since the next line dereferences the optional.
                ASSERT_TRUE(l.Ansicht().Diagnose.has_value());
                EXPECT_TRUE(l.Ansicht().Diagnose->An);
            }
        }
    }
}

// The table of the block: an empty line, the volume row, the function rows, an
// empty line; fields in fixed columns whatever the phases.
TEST_F(FunktionenTest, TableRowsKeepTheirColumns) {
    struct Fall {
        int modus;  // display of volumes
        int volumenSpalte;
    };
    // At the saturation pressure both phases exist, so both value fields of a row are filled.
    const double pLV = test::Saettigungsdruck(400);
    test::SetzePunkt(400, pLV);
    for (const Fall& f : {Fall{0, 36}, Fall{1, 36}, Fall{2, 34}}) {
        SCOPED_TRACE(f.modus);
        Einheit.EinheitenModus = f.modus;
        const Lauf l = Rechne();
        const std::vector<std::string> z = test::Zeilen(l.Bericht());
        // Guards the fixed row indexes below, which go up to 12.
        ASSERT_GE(z.size(), 13u);
        EXPECT_EQ(z[0], "") << "the table starts after a line break";
        // The unit text sets where the value starts. The label with its opening bracket takes 21
        // characters, a unit of 9 and the closing part of 5 make 35, so the liquid starts in
        // column 36. The reduced unit has only 7 characters, hence 34.
        const std::string einheit = std::array<std::string, 3>{" m^3/kmol", " m^3/kg  ", " V(red)"}[f.modus];
        EXPECT_EQ(z[1].substr(0, f.volumenSpalte - 1), "Volumen          v/ (" + einheit + ")  = ");
        EXPECT_EQ(z[1].substr(f.volumenSpalte - 1, 20), FesteBreite(Str(static_cast<float>(ErgebnisWerte[19])), 20));
        // The vapour follows directly after the 20 characters of the liquid: for start column 36
        // that is offset 55, and nothing may come after the value.
        EXPECT_EQ(z[1].substr(f.volumenSpalte + 19), Str(static_cast<float>(ErgebnisWerte[9])));

        // Rows with " = " carry the liquid value in columns 35-54, the others in 34-53.
        struct Reihe {
            size_t zeile;
            const char* anfang;
            size_t spalteL;  // column of the liquid, 1-based
            size_t wert;     // result column of the liquid
        };
        for (const Reihe& r : {Reihe{2, "Enthalpie        h/ (kJ/kmol)   = ", 35, 20},
                               Reihe{3, "Entropie         s/ (kJ/kmol/K) = ", 35, 21},
                               Reihe{4, "Freie Enthalpie  g/ (kJ/kmol)   =", 34, 22},
                               Reihe{6, "Freie Energie    a/ (kJ/kmol)   =", 34, 24},
                               Reihe{9, "Wärmekapazität   cp/(kJ/kmol/K) =", 34, 27},
                               Reihe{10, "Wärmekapazität   cV/(kJ/kmol/K) =", 34, 28},
                               Reihe{11, "Schallgeschwind. as/ (m/s)      =", 34, 39}}) {
            SCOPED_TRACE(r.anfang);
            // Searching backwards from position 0 can match only at the start of the row, so this
            // is a prefix test.
            EXPECT_EQ(z[r.zeile].rfind(r.anfang, 0), 0u) << z[r.zeile];
            EXPECT_EQ(test::Spalten(z[r.zeile], static_cast<int>(r.spalteL), static_cast<int>(r.spalteL) + 19),
                      FesteBreite(Str(static_cast<float>(ErgebnisWerte[r.wert])), 20));
            // The vapour column lies 10 below the liquid one, for example 20 and 10 for the
            // enthalpy. The speed of sound breaks the pattern: 39 - 10 + 11 = 40.
            EXPECT_EQ(test::Spalten(z[r.zeile], static_cast<int>(r.spalteL) + 20, 200),
                      Str(static_cast<float>(ErgebnisWerte[r.wert - 10 + (r.wert == 39 ? 11 : 0)])));
        }
        EXPECT_EQ(z[12], "") << "an empty line ends the table";
    }
}

// With one phase the other field is blank: 20 blanks before a vapour value, a
// liquid value padded to 20 and nothing after it.
TEST_F(FunktionenTest, OnePhaseLeavesTheOtherFieldBlank) {
    for (const bool dampf : {true, false}) {
        SCOPED_TRACE(dampf);
        // At 400 K the lower pressure gives vapour alone and the higher one liquid alone.
        test::SetzePunkt(400, dampf ? 500 : 1500);
        const Lauf l = Rechne();
        const std::vector<std::string> z = test::Zeilen(l.Bericht());
        // Starts at 2 because the volume row has a different start column.
        for (size_t i = 2; i <= 11; ++i) {
            const int start = i <= 3 ? 35 : 34;
            const std::string feld = test::Spalten(z[i], start, start + 19);
            // In code page 1252 a character is one byte, so the size is the number of columns. It
            // also shows that a liquid value ending the row keeps its padding.
            ASSERT_EQ(Utf8ToCp1252(feld).size(), 20u) << z[i];
            if (dampf) {
                EXPECT_EQ(feld, std::string(20, ' ')) << z[i];
                EXPECT_NE(test::Spalten(z[i], start + 20, 200), "");
            } else {
                EXPECT_NE(feld.find_first_not_of(' '), std::string::npos) << z[i];
                EXPECT_EQ(feld.back(), ' ');
                EXPECT_EQ(test::Spalten(z[i], start + 20, 200), "") << z[i];
            }
        }
    }
}

// Units by the energy basis; the 14-character unit field cuts the long ones.
TEST_F(FunktionenTest, UnitsFollowTheEnergyBasis) {
    struct Fall {
        int basis;
        std::vector<std::string> zeilen;
    };
    // The missing closing bracket in "s / (kJ/(kg K)" is expected: the text already fills the 14
    // characters. The speed of sound stays in m/s under basis 3, as the energy basis does not
    // apply to it.
    const std::vector<Fall> faelle = {
        {1, {"Enthalpie        h/ K           = ", "Entropie         s/ R           = ",
             "Wärmekapazität   cV/R           ="}},
        {2, {"Freie Enthalpie  g/ (R T)       =", "Entropie         s / (1/K)      = "}},
        {3, {"Entropie         s / (kJ/(kg K) = ", "Wärmekapazität   cp /(kJ/(kg K) =",
             "Wärmekapazität   cV /(kJ/(kg K) =", "Freie Energie    a/ (kJ/kg)     =",
             "Schallgeschwind. as/ (m/s)      ="}},
    };
    test::SetzePunkt(400, 500);
    for (const Fall& f : faelle) {
        Einheit.EnergieBasis = f.basis;
        const Lauf l = Rechne();
        for (const std::string& anfang : f.zeilen) EXPECT_NE(test::ZeileMit(l.Bericht(), anfang), "") << anfang;
    }
}

// The ideal gas: the vapour alone, v = R T / p, the speed of sound of the ideal gas.
TEST_F(FunktionenTest, IdealGasHasTheVapourOnly) {
    test::SetzeKalorikStoff(0);
    // Nonzero marks, so that the zeros expected after the run prove the roots were cleared.
    CEOSDiagnoseDaten.v = {0, 1, 2, 3};
    const double T = 400, p = 300;
    test::SetzePunkt(T, p);
    Rechenergebnis.ErweiterungsStufe = 2;
    const Lauf l = Rechne();

    EXPECT_FALSE(l.LPhase);
    EXPECT_TRUE(l.VPhase);
    const ErgebnisVektor& W = ErgebnisWerte;
    EXPECT_DOUBLE_EQ(W[9], R * T / p);
    const double cp = W[17], cV = W[18];
    // The difference equals R only for molar values, so this also relies on the molar energy basis
    // being set.
    EXPECT_NEAR(cp - cV, R, 1e-9);
    // The factor 1000 turns kJ into J; divided by the molar mass in kg/kmol this gives m²/s²,
    // whose root is in m/s.
    EXPECT_NEAR(W[40], std::sqrt(cp / cV * R * 1000 * T / test::TestM), 1e-9);
    for (size_t i = 19; i <= 28; ++i) EXPECT_EQ(W[i], 0);
    EXPECT_EQ(W[34], 0) << "no Joule-Thomson effect";
    EXPECT_EQ(Rechenergebnis.Ergebnis[0].Phase, " V ");
    EXPECT_EQ(CEOSDiagnoseDaten.v, (std::array<double, 4>{0, 0, 0, 0}));
    EXPECT_FALSE(CEOSDiagnoseDaten.LPhase);
    EXPECT_TRUE(CEOSDiagnoseDaten.VPhase);
    for (const char* anfang : {"Volumen", "Enthalpie", "Schallgeschwind."}) {
        const std::string z = test::ZeileMit(l.Bericht(), anfang);
        const int start = std::string(anfang) == "Volumen" ? 36 : std::string(anfang) == "Enthalpie" ? 35 : 34;
        EXPECT_EQ(test::Spalten(z, start, start + 19), std::string(20, ' ')) << z;
    }
    EXPECT_EQ(test::ZeileMit(l.Bericht(), std::string(17, ' ') + "  "),
              std::string(17 + 13 + 18, ' ') + " 0.0000E+00");
}

// A caloric value the core did not compute shows " ---" and leaves its column 0
// in both phases; the volume is known all the same.
TEST_F(FunktionenTest, UncomputedValuesShowDashes) {
    struct Fall {
        const char* name;
        // A plain function pointer is enough because the disturbances capture nothing and act on
        // the globals.
        void (*stoere)();
        std::vector<size_t> fehlend;  // offsets k of the columns 9 + k / 19 + k; 10: the speed of sound
    };
    const std::vector<Fall> faelle = {
        {"no ambient state", [] { Bezug.pu = 0; }, {6, 7}},
        {"ideal-gas part fails",
         [] {
             Modell.cpIdGTyp = 2;
             AktStoff.cpIdGSinh.K = {0, 30, 100, 0, 50, 1000};
         },
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
    };
    // Computed before any disturbance, so both cases use the saturation pressure of the intact
    // substance.
    const double pLV = test::Saettigungsdruck(400);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        test::SetzeKalorikStoff();
        // Has to follow the reset, which would otherwise undo the disturbance; the reset in turn
        // removes what the previous case changed.
        f.stoere();
        test::SetzePunkt(400, pLV);
        Rechenergebnis.ThermoFunktionenAusgeben = true;
        const Lauf l = Rechne();
        ASSERT_TRUE(l.LPhase && l.VPhase);
        const ErgebnisVektor& W = ErgebnisWerte;
        EXPECT_GT(W[9], W[19]);
        EXPECT_GT(W[19], 0);
        // The report holds the block's rows 0 to 12, then three heading lines, then the function
        // table. Function k therefore stands in rows 1 + k and 15 + k, the enthalpy in 2 and 16.
        const std::vector<std::string> z = test::Zeilen(l.Bericht());
        for (size_t k = 1; k <= 10; ++k) {
            const bool fehlt = std::find(f.fehlend.begin(), f.fehlend.end(), k) != f.fehlend.end();
            // Offset 10 is not a real column offset but stands for the speed of sound: k = 6 gives
            // columns 25 and 15, k = 10 gives 39 and 40.
            const size_t cL = k == 10 ? 39 : 19 + k, cV = k == 10 ? 40 : 9 + k;
            if (fehlt) {
                EXPECT_EQ(W[cL], 0) << cL;
                EXPECT_EQ(W[cV], 0) << cV;
            } else {
                EXPECT_NE(W[cL], 0) << cL;
                EXPECT_NE(W[cV], 0) << cV;
            }
            // The block's row and the function table's row.
            for (size_t zeile : {1 + k, 15 + k}) {
                const int start = k <= 2 ? 35 : 34;
                const std::string feldL = test::Spalten(z[zeile], start, start + 19);
                const std::string wertV = test::Spalten(z[zeile], start + 20, 200);
                // Comparing the two truth values checks both directions: dashes where a value is
                // missing, and no dashes where one was computed.
                EXPECT_EQ(feldL == FesteBreite(" ---", 20), fehlt) << z[zeile];
                EXPECT_EQ(wertV == " ---", fehlt) << z[zeile];
            }
        }
        EXPECT_FALSE(l.Ansicht().Diagnose->An) << "the failed call leaves the error flag";
    }
}

// A point without T or p ends early: the message in par1, no table, the old record kept.
TEST_F(FunktionenTest, MissingInputEndsEarly) {
    struct Fall {
        double T, p;
        const char* meldung;
    };
    for (const Fall& f : {Fall{0, 500, "kein T in diesem Datenpunkt"}, Fall{400, 0, "kein p in diesem Datenpunkt"}}) {
        SCOPED_TRACE(f.meldung);
        test::SetzePunkt(f.T, f.p);
        ErgebnisSatz alt;
        alt.Phase = PhaseVL;
        alt.h = 7;
        Rechenergebnis.Ergebnis[0] = alt;
        // The function table is requested on purpose: the empty report below shows that the early
        // end skips it too.
        Rechenergebnis.ThermoFunktionenAusgeben = true;
        const Lauf l = Rechne();
        EXPECT_EQ(l.Ergebnis.Ausgang, CalcBatchAusgang::Abschluss);
        EXPECT_EQ(l.Ansicht().par1, (AnsichtText{f.meldung, platform::RGB(128, 0, 0)}));
        EXPECT_EQ(l.Ansicht().par2.Text, "");
        EXPECT_EQ(l.Bericht(), "");
        EXPECT_EQ(Rechenergebnis.Ergebnis[0], alt);
        // T is entered in the result vector before the check for missing input ends the run, even
        // when p is the value that is missing.
        EXPECT_EQ(ErgebnisWerte[0], f.T);
        EXPECT_FALSE(l.LPhase || l.VPhase);
    }
}

// No solution of the equation of state: the report says so in the message line,
// the record is cleared and both flags are False, so that a search sees a failed trial.
TEST_F(FunktionenTest, NoSolutionTakesTheMessagePath) {
    for (const bool ohneAnzeige : {false, true}) {
        SCOPED_TRACE(ohneAnzeige);
        test::SetzePunkt(300, 1e25);
        ErgebnisSatz alt;
        alt.Phase = PhaseV;
        alt.h = 7;
        alt.rhoVBer = 3;
        Rechenergebnis.Ergebnis[0] = alt;
        CEOSDiagnoseDaten.T = 123;
        // Built by hand instead of through the fixture's helper, which offers no way to set
        // MitMeldungen.
        Lauf l;
        l.Modus = 8;
        l.OhneAnzeige = ohneAnzeige;
        l.MitMeldungen = false;
        l.Rechne();

        EXPECT_EQ(l.Ergebnis.Ausgang, CalcBatchAusgang::Meldung);
        EXPECT_EQ(l.Bericht(), Kopf + " (EWahr)\r\n");
        // Suppressing the display affects only the list in the view; the report carries the
        // message in both cases.
        EXPECT_EQ(l.Ansicht().Liste.Text, ohneAnzeige ? "" : l.Bericht());
        EXPECT_EQ(l.Ansicht().Liste.Farbe, platform::RGB(128, 0, 0));
        EXPECT_FALSE(l.LPhase);
        EXPECT_FALSE(l.VPhase);
        const ErgebnisSatz& s = Rechenergebnis.Ergebnis[0];
        EXPECT_EQ(s.Phase, "   ");
        EXPECT_EQ(s.h, 0);
        EXPECT_EQ(s.rhoVBer, 0);
        // Starts at 2 because columns 0 and 1 hold the input T and p, which are not results.
        for (size_t i = 2; i < ErgebnisWerte.size(); ++i) EXPECT_EQ(ErgebnisWerte[i], 0) << i;
        // The value 123 was planted before the run; finding it again proves that the diagnosis
        // record was not written.
        EXPECT_EQ(CEOSDiagnoseDaten.T, 123) << "no solution for the diagnosis";
        EXPECT_FALSE(l.Ansicht().Diagnose->An);
    }
}

}  // namespace
