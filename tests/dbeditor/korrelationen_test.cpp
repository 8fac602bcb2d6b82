// The correlated vapour-pressure equations of the editor's "neu berechnen"
// buttons: coefficients into the fields only, the refusals, OK's August step,
// and where the triple-point pressure comes from.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "core/numtext.h"
#include "core/state.h"
#include "data/datenbank.h"
#include "dbeditor/feldkarte.h"
#include "dbeditor/korrelationen.h"
#include "platform/scripted.h"
#include "session/programm.h"

namespace qirv {
namespace {

// Exercises the correlated vapour-pressure equations without a form. NeuBerechnen gets a button
// code from 5 to 8, the field texts and a substance, and answers with pairs of field number and
// text or with a message. One helper here builds the three input texts, one turns the answer into
// numbers by field, and one compares within 32-bit precision. The triple-point test works on the
// global substance, model, options and database instead, and its steps build on each other: the
// flag and the pressure left by one step are what the next is checked against.
EditorTexte Punkte(const char* Tc, const char* pc, const char* Tb) {
    EditorTexte DD;
    DD[dd::Tkrit] = Tc;
    DD[dd::pkrit] = pc;
    DD[dd::Tsiede] = Tb;
    return DD;
}

// The fields a button writes, read back as numbers.
std::map<int, double> Werte(const NeuBerechnung& n) {
    std::map<int, double> w;
    for (const auto& [dd, text] : n.Felder) w[dd] = Val(text);
    return w;
}

// 32-bit results: equal to about one unit of the seventh digit.
void Nahe(double ist, double soll, const char* was) {
    // The tolerance is relative, so 5.948685 may be off by about 1.8e-6. The added 1e-30 keeps it
    // above zero when the expected value is 0.
    EXPECT_NEAR(ist, soll, std::fabs(soll) * 3e-7 + 1e-30) << was;
}

TEST(NeuBerechnen, CoefficientsAt400K4000kPa250K) {
    const EditorTexte DD = Punkte(" 400", " 4000", " 250");
    Stoff s;
    // Deliberately unequal to the 400 in the field, so the expected T(Hi) of 369.83 shows which of
    // the two was used.
    s.Tkrit = 369.83;  // as last taken over: T(Hi) shows it, not the field

    // The three numbers satisfy log10 p = A - B/(t + C) with t in °C. At 250 K, 5.948685 -
    // 869.42448/220.5 = 2.005717, the logarithm of 101.325 kPa; at 400 K the divisor is 370.5 and
    // the result 3.60206, that of 4000 kPa.
    auto t = Werte(NeuBerechnen(8, DD, s));
    Nahe(t[dd::ThompsonA], 5.948685, "Thompson A");
    Nahe(t[dd::ThompsonA + 1], 869.42448, "Thompson B");
    Nahe(t[dd::ThompsonA + 2], 243.65, "Thompson C");

    struct Soll {
        int code, erstes;
        double A, B, D, E, F;
    } faelle[] = {{6, dd::KFWErstes, 17.976254, -1513.4424, -4.1404909, 7.32872, 2},
                  {7, dd::KFRErstes, 17.996134, -1515.0129, -4.1475578, 148.5216, 2.5}};
    // Both sets satisfy log10 p = A + B/T + D log10 T + E p/T^F at the two points. For code 6 at
    // 400 K: 17.976254 - 3.783606 - 10.773806 + 0.183218 = 3.60206. Code 7 differs in its exponent
    // F of 2.5, hence the much larger E.
    for (const Soll& f : faelle) {
        const NeuBerechnung n = NeuBerechnen(f.code, DD, s);
        ASSERT_TRUE(n.Meldung.empty());
        auto w = Werte(n);
        // The size is checked before the first w[...], because operator[] on a map inserts missing
        // keys and would hide a field that was not written.
        ASSERT_EQ(w.size(), 11u) << "A to I, T(Lo), T(Hi)";
        Nahe(w[f.erstes], f.A, "A");
        Nahe(w[f.erstes + 1], f.B, "B");
        Nahe(w[f.erstes + 3], f.D, "D");
        Nahe(w[f.erstes + 4], f.E, "E");
        Nahe(w[f.erstes + 5], f.F, "F");
        for (int k : {2, 6, 7, 8}) EXPECT_EQ(w[f.erstes + k], 0) << "C, G, H, I";
        EXPECT_EQ(w[f.erstes + 9], 0) << "T(Lo): nothing sets it";
        EXPECT_EQ(w[f.erstes + 10], 369.83) << "T(Hi)";
    }
    // Only the fields: the substance's blocks wait for the take-over.
    EXPECT_EQ(AktStoff.ParKFW.K[1], 0);
    EXPECT_EQ(AktStoff.ParKFR.K[1], 0);

    // B is the slope between the points in 1/T: ln(4000/101.325) / (1/400 - 1/250) = 3.675717 /
    // -0.0015 = -2450.478.
    auto a = Werte(NeuBerechnen(5, DD, s));
    Nahe(a[dd::AugustA], 14.420244, "August A");
    Nahe(a[dd::AugustB], -2450.4776, "August B");
    // The August line passes through both points.
    EXPECT_NEAR(a[dd::AugustA] + a[dd::AugustB] / 250, std::log(101.325), 1e-5);
    EXPECT_NEAR(a[dd::AugustA] + a[dd::AugustB] / 400, std::log(4000), 1e-5);
}

TEST(NeuBerechnen, AugustOfAZeroProductIsZero) {
    // "<>" and the empty text count as 0, which makes the product of the three values 0; a
    // pressure of -4000 makes it negative. August then gives two zeros and no message. With two
    // negative factors the product is positive again, and that input is refused in the next test.
    for (auto [Tc, pc, Tb] : {std::tuple{"400", "4000", "<>"}, std::tuple{"", "4000", "250"}, std::tuple{"400", "-4000", "250"}}) {
        const NeuBerechnung n = NeuBerechnen(5, Punkte(Tc, pc, Tb), Stoff{});
        EXPECT_TRUE(n.Meldung.empty());
        // Compared as texts and in order, so the leading blank of " 0" and A before B are part of
        // the result.
        EXPECT_EQ(n.Felder, (std::vector<std::pair<int, std::string>>{{dd::AugustA, " 0"}, {dd::AugustB, " 0"}}))
            << Tc << " " << pc << " " << Tb;
    }
}

TEST(NeuBerechnen, NoCorrelationIsRefusedAndTheFieldsStay) {
    struct Fall {
        int code;
        const char *Tc, *pc, *Tb, *grund;
    } faelle[] = {
        {5, "400", "4000", "400", "Normal-Siede-T und T(cr) sind gleich."},
        {6, "400", "4000", "400", "Normal-Siede-T und T(cr) sind gleich."},
        {7, "400", "0", "250", "p(cr) ist nicht größer als 0."},
        {8, "400", "-5", "250", "p(cr) ist nicht größer als 0."},
        {5, "-400", "-4000", "250", "p(cr) ist nicht größer als 0."},
        {6, "400", "1E999", "250",
         "Der Wert \"1E999\" im Feld \"p(cr) /kPa\" (kritische Daten) kann nicht übernommen werden.\n"
         "Der Betrag dieser Zahl ist zu groß."},
        // A pasted "4000abc" was 4000: it is named, no correlation is made of its leading part.
        {5, "400", "4000abc", "250",
         "Der Wert \"4000abc\" im Feld \"p(cr) /kPa\" (kritische Daten) kann nicht übernommen werden.\n"
         "Er ist keine Zahl."},
        {8, "647,1", "22064", "373,1x",
         "Der Wert \"373,1x\" im Feld \"Normal-Siede-T /K\" kann nicht übernommen werden.\nEr ist keine Zahl."},
    };
    // With T_b equal to T(cr) the two points share one 1/T and no slope exists. The comma in
    // "647,1" is accepted as a decimal sign, so the last row is refused for its "373,1x" alone.
    for (const Fall& f : faelle) {
        const NeuBerechnung n = NeuBerechnen(f.code, Punkte(f.Tc, f.pc, f.Tb), Stoff{});
        EXPECT_TRUE(n.Felder.empty()) << f.code;
        EXPECT_NE(n.Meldung.find(f.grund), std::string::npos) << f.code << ": " << n.Meldung;
    }
}

TEST(NeuBerechnen, FrostKalkwarfWithoutCriticalOrBoilingPointShowsTheSubstancesBlock) {
    Stoff s;
    // K counts from 1 while the fields count from the first one, so K[1] shows at offset 0 and
    // K[6] at offset 5. The values are exact in 32 bits and can be compared with EXPECT_EQ.
    s.ParKFW.K[1] = 12.5f;
    s.ParKFW.K[6] = 2;
    s.Tkrit = 400;
    const NeuBerechnung n = NeuBerechnen(6, Punkte("<>", "4000", "250"), s);
    ASSERT_TRUE(n.Meldung.empty());
    auto w = Werte(n);
    EXPECT_EQ(w[dd::KFWErstes], 12.5);
    EXPECT_EQ(w[dd::KFWErstes + 5], 2);
    EXPECT_EQ(w[dd::KFWErstes + 10], 400);
}

TEST(OKKorrelation, FirstPressFillsAugustWhenThePointsAllowIt) {
    struct Fall {
        const char *Tc, *pc, *Tb, *A, *B;
        bool august;
    } faelle[] = {
        {" 400", " 4000", " 250", "<>", "<>", true},       {" 400", " 4000", " 250", " 14.4", "<>", true},
        {" 400", " 4000", " 250", " 14.4", "-2450", false}, {"<>", " 4000", " 250", "<>", "<>", false},
        // Points without a correlation never fill A and B: OK takes over at once.
        {" 400", " 4000", " 400", "<>", "<>", false},      {" .001", " .001", " .001", "<>", "<>", false},
    };
    // One missing coefficient is enough for the extra step; with both present the press goes on to
    // the take-over. In the .001 row the product is still positive at 1e-9, so it is the equal
    // temperatures that rule August out.
    for (const Fall& f : faelle) {
        EditorTexte DD = Punkte(f.Tc, f.pc, f.Tb);
        DD[dd::AugustA] = f.A;
        DD[dd::AugustB] = f.B;
        EXPECT_EQ(OKKorreliertErstAugust(DD), f.august) << f.Tc << " " << f.Tb << " " << f.A << " " << f.B;
    }
}

TEST(TripelDruck, FromTheDatabaseOrTheChosenEquation) {
    platform::ScriptedServices svc;
    AktStoff.Ttripel = 273.16f;
    // A value that neither source yields, so a pressure left unwritten would show.
    AktStoff.ptripel = 0.5f;
    // Antoine below T_b in kPa: log10 p = A - B/(t + C).
    AktStoff.ParALP.K = {0, 7.19621f, 1730.63f, 233.426f};
    AktStoff.ParALP.Tmin = 273;
    AktStoff.ParALP.Tmax = 373;
    Modell.pLVTyp = 1;
    const auto p = TripelDruckAus(1);
    ASSERT_TRUE(p);
    // At 273.16 K, t is 0.01 °C: 7.19621 - 1730.63/233.436 = -0.2175, about 0.606 kPa. That is far
    // enough from the record's 0.611655 to tell the two sources apart.
    const double soll = std::pow(10.0, 7.19621 - 1730.63 / (0.01 + 233.426));
    EXPECT_NEAR(AktStoff.ptripel, soll, soll * 1e-5);
    EXPECT_EQ(*p, Str(AktStoff.ptripel));
    EXPECT_FALSE(Option.pSLAusDatenbank);

    // Back to the database record's value 93.
    Bank.DatenbankTyp = 7;
    Bank.RecQ07.Werte[93] = 0.611655f;
    EXPECT_EQ(TripelDruckAus(0), Str(0.611655f));
    EXPECT_EQ(AktStoff.ptripel, 0.611655f);
    EXPECT_TRUE(Option.pSLAusDatenbank);
    Bank.DatenbankTyp = 0;
    EXPECT_EQ(TripelDruckAus(0), std::nullopt) << "no database: only the flag";

    // No equation chosen: the box, nothing else.
    Modell.pLVTyp = 0;
    AktStoff.ptripel = 0.25f;
    EXPECT_EQ(TripelDruckAus(1), std::nullopt);
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].text, "Fehler beim Berechnen des Dampfdrucks");
    EXPECT_EQ(svc.msg.shown[0].title, "Ausführung nicht möglich");
    EXPECT_EQ(svc.msg.shown[0].style, platform::vbCritical);
    EXPECT_EQ(AktStoff.ptripel, 0.25f);
    // The flag is still the one set by the database step: a failed request for the equation
    // changes neither the pressure nor the source.
    EXPECT_TRUE(Option.pSLAusDatenbank);
}

}  // namespace
}  // namespace qirv
