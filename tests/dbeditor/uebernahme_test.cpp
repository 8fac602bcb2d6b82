// The take-over of the editor's texts into the current substance: the empty
// and zero conventions, the widths, the derived values, the menus and the
// lamp, and the refusal of what cannot be stored.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/eos.h"
#include "core/state.h"
#include "dbeditor/editorladen.h"
#include "dbeditor/uebernahme.h"
#include "editor_fixture.h"
#include "platform/scripted.h"
#include "session/sitzung.h"
#include "support/dienste_fake.h"

namespace qirv {
namespace {

// Tests how the editor's texts become the current substance. BerechneUebernahme turns the texts
// into a result that may carry a refusal, and WendeUebernahmeAn then writes that result into the
// globals AktStoff, Modell, Eos and Diagramm. The helper Mit stops after the first step, Uebernimm
// does both. Each call starts from what the editor would show for the substance as it is now, so
// within a test the changes of earlier calls stay in force. Beeps, boxes, menu switches and lamp
// updates are recorded by the fakes and add up until they are cleared.
class UebernahmeTest : public ::testing::Test {
protected:
    // A vapour-pressure code is set from the start, which keeps the automatic choice of an
    // equation and the August step out of tests that do not ask for them. Those that do set the
    // code to "000" first.
    void SetUp() override {
        AktStoff.StoffName = "Propan";
        AktStoff.Tkrit = 369.83;
        AktStoff.pkrit = 4248;
        AktStoff.Tsiede = 231.1f;
        Modell.pLVCode = "WAG";
        Modell.HLVTyp = 1;
    }
    // The texts the load shows, with some fields changed, taken over.
    Uebernahme Mit(std::initializer_list<std::pair<int, const char*>> felder) {
        // Fields that a test does not name keep the text the load gives them. The changes are
        // applied in order, so of two entries for one field the later one counts.
        EditorTexte DD = LadeEditorAnsicht().Texte;
        for (auto [i, t] : felder) DD[static_cast<size_t>(i)] = t;
        return BerechneUebernahme(DD);
    }
    Uebernahme Uebernimm(std::initializer_list<std::pair<int, const char*>> felder) {
        Uebernahme u = Mit(felder);
        // Applied even when the result is a refusal; the refusal test relies on this call to show
        // that the substance then stays as it was.
        WendeUebernahmeAn(u);
        return u;
    }
    platform::ScriptedServices svc;
    test::HauptfensterAufnahme hauptfenster;
    test::HauptfensterDiensteAufnahme prozeduren;
};

TEST_F(UebernahmeTest, EmptyIsMissingAndATypedZeroIsAZero) {
    struct Fall {
        const char* eingabe;
        const char* text;
        float wert;
    } faelle[] = {
        {"", "<>", 0},      {"<>", "<>", 0},      {" <> ", " <> ", 0},     {"0", " 0", 1e-37f},
        {"0.0", " 0", 1e-37f}, {"0,0", " 0", 1e-37f}, {" -0", " 0", 1e-37f}, {"18.5", "18.5", 18.5f},
        {"18,5", "18,5", 18.5f},
    };
    // A stored 0 means missing, so a typed zero is kept as 1e-37 and can be told apart from it.
    // Text and value are checked separately: "18,5" keeps its comma on the screen and is 18.5 in
    // memory.
    for (const Fall& f : faelle) {
        const Uebernahme u = Uebernimm({{0, f.eingabe}, {122, f.eingabe}});
        ASSERT_FALSE(u.Abgelehnt) << f.eingabe;
        EXPECT_EQ(u.Texte[0], f.text) << f.eingabe;
        EXPECT_EQ(u.Texte[122], f.text) << f.eingabe;
        EXPECT_EQ(AktStoff.Molmasse, f.wert) << f.eingabe;
        EXPECT_EQ(AktStoff.S0IdGas, f.wert) << f.eingabe;
    }
    // A limit typed as 0 is a limit of 0 K shown as " 0"; the solid density keeps its text.
    const Uebernahme u = Uebernimm({{11, "0"}, {123, "0"}, {128, ""}});
    EXPECT_EQ(u.Texte[11], " 0");
    EXPECT_EQ(AktStoff.ParALP.Tmin, 0);
    EXPECT_EQ(u.Texte[123], "0");
    EXPECT_EQ(AktStoff.rhoSGl.Par[1], 0);
    EXPECT_EQ(u.Texte[128], "");
}

TEST_F(UebernahmeTest, TextsKeepTheirWidths) {
    Uebernimm({{dd::Name, "R134a (1,1,1,2-Tetrafluorethan)"},
               {dd::Formel, "C2H2F4-abcdefgh"},
               {dd::CAS, "811-97-2"},
               {dd::Struktur, "CF3-CH2F"}});
    // The name is kept at its own length, while the other texts have fixed widths: 12 characters
    // for the formula, which cuts "C2H2F4-abcdefgh" after "abcde", 12 for the CAS number, and 107
    // for the structure, 8 plus 99 blanks.
    EXPECT_EQ(AktStoff.StoffName, "R134a (1,1,1,2-Tetrafluorethan)");
    EXPECT_EQ(AktStoff.Formel, "C2H2F4-abcde");
    EXPECT_EQ(AktStoff.CASNr, "811-97-2    ");
    EXPECT_EQ(AktStoff.Struktur, "CF3-CH2F" + std::string(99, ' '));
    // A formula "0" is a text, not a zero; an empty name becomes "<>".
    const Uebernahme u = Uebernimm({{dd::Formel, "0"}, {dd::Name, ""}});
    EXPECT_EQ(u.Texte[dd::Formel], "0");
    EXPECT_EQ(AktStoff.Formel, "0           ");
    EXPECT_EQ(AktStoff.StoffName, "<>");
}

TEST_F(UebernahmeTest, LimitsRoundHalvesToTheEvenNeighbour) {
    // 2.5 is the telling case: rounding halves up or away from zero would give 3. For 3.5 the even
    // neighbour is the upper one.
    for (auto [text, grenze] : {std::pair{"2.5", 2}, std::pair{"3.5", 4}, std::pair{"273.4", 273}, std::pair{"-1.5", -2}}) {
        Uebernimm({{12, text}});
        EXPECT_EQ(AktStoff.ParALP.Tmax, grenze) << text;
    }
}

TEST_F(UebernahmeTest, HeatCapacityBlocksNeedTheirRange) {
    // Liquid cp: C0 to C4, TLo, THi in DD(108)..DD(114).
    Uebernimm({{108, "5"}, {109, "1"}, {113, "200"}, {114, "400"}});
    EXPECT_TRUE(AktStoff.cpLDa);
    Uebernimm({{108, "5"}, {109, "1"}, {113, "200"}, {114, ""}});
    EXPECT_FALSE(AktStoff.cpLDa) << "without THi";
    // Missing availability does not discard the input: the coefficient is stored all the same.
    EXPECT_EQ(AktStoff.cpLPoly.K[1], 5);
    Uebernimm({{115, ""}, {116, "1"}, {120, "10"}, {121, "300"}});
    EXPECT_TRUE(AktStoff.cpSDa) << "C0 or C1 with both limits, as the loader decides";
    // C2 alone does not make the block available, even with both limits given.
    Uebernimm({{115, ""}, {116, ""}, {117, "3"}, {120, "10"}, {121, "300"}});
    EXPECT_FALSE(AktStoff.cpSDa) << "neither C0 nor C1";

    // The sinh/cosh form keeps |C|; C = 0 with A given becomes 0.1.
    struct Fall {
        const char* A;
        const char* C;
        float gespeichert;
    } faelle[] = {{"20", "-500", 500}, {"20", "0", 0.1f}, {"20", "", 0.1f}, {"", "", 0}, {"", "0", 1e-37f}};
    // The replacement by 0.1 depends on A. Without A an empty C stays 0 and a typed zero stays
    // 1e-37, as in other fields.
    for (const Fall& f : faelle) {
        Uebernimm({{35, f.A}, {37, f.C}, {40, "100"}, {41, "1500"}});
        EXPECT_EQ(AktStoff.cpIdGSinh.K[3], f.gespeichert) << f.A << " " << f.C;
    }
    // This is the state after the last row: both limits are there, but A is missing.
    EXPECT_FALSE(AktStoff.cpIdGSinhDa);
    Uebernimm({{35, "20"}, {37, "-500"}, {40, "100"}, {41, "1500"}});
    EXPECT_TRUE(AktStoff.cpIdGSinhDa);
}

// A record loaded from the database stays available when OK takes the editor
// over unchanged: the loader's rule decides in both places. C0 = 0 is the
// record with its powers shifted down by one.
TEST_F(UebernahmeTest, HeatCapacityRecordsKeepTheAvailabilityTheLoaderGaveThem) {
    // Five coefficients and then the two limits. The same seven values go into four blocks,
    // starting at slots 62, 70, 78 and 111. With the first value 0 the sinh/cosh block has no A
    // and is unavailable, while the polynomials still count through their second coefficient.
    const float ohneC0[] = {0, 20, 0.1f, -2e-5f, -50000, 200, 1000};
    const float mitC0[] = {29, 0.01f, 2e-5f, -5e-9f, 0, 200, 1000};
    const float ohneGrenzen[] = {29, 0.01f, 2e-5f, -5e-9f, 0, 0, 0};
    struct Fall {
        const float* werte;
        bool polyDa, sinhDa, fluessigDa, festDa;  // as the loader decides
    } faelle[] = {
        {ohneC0, true, false, true, true},
        {mitC0, true, true, true, true},
        {ohneGrenzen, false, false, false, false},
    };
    for (const Fall& f : faelle) {
        // A new directory for each pass, so every sample database is written afresh.
        test::TempDir dir;
        StoffEintrag e = test::Propan();
        for (int erster : {62, 70, 78, 111})
            for (int k = 0; k < 7; ++k) e.Werte[static_cast<size_t>(erster + k)] = f.werte[k];
        test::MacheAktuell(dir, {e});
        // Reads the flags anew at each call, once after loading and once after the take-over.
        const auto flaggen = [] {
            return std::tuple(AktStoff.cpIdGPolyDa, AktStoff.cpIdGSinhDa, AktStoff.cpLDa, AktStoff.cpSDa);
        };
        // Pins down the loader's decision first; without it, agreement afterwards would say
        // nothing about which rule was applied.
        ASSERT_EQ(flaggen(), std::tuple(f.polyDa, f.sinhDa, f.fluessigDa, f.festDa)) << f.werte[0];
        const Uebernahme u = Uebernimm({});
        ASSERT_FALSE(u.Abgelehnt);
        EXPECT_EQ(flaggen(), std::tuple(f.polyDa, f.sinhDa, f.fluessigDa, f.festDa)) << f.werte[0];
        // K counts from 1 and the array from 0, so K[2] is the second coefficient.
        EXPECT_EQ(AktStoff.cpLPoly.K[2], f.werte[1]);
    }
}

TEST_F(UebernahmeTest, WithoutAVapourPressureCodeTheAntoineRangesChooseOne) {
    struct Fall {
        const char* code;
        const char* alpTmin;
        const char* ahpTmin;
        const char* danach;
    } faelle[] = {
        {"000", "166", "231", "ALP"}, {"<> ", "166", "231", "ALP"}, {"000", "", "231", "AHP"},
        {"000", "", "", "000"},       {"WAG", "166", "231", "WAG"},
    };
    // The code is set in each pass because the take-over may just have replaced it. "000" and "<>
    // " both count as no code. When both ranges have a lower limit, ALP is preferred; AHP is
    // chosen when the ALP limit is empty.
    for (const Fall& f : faelle) {
        Modell.pLVCode = f.code;
        Uebernimm({{11, f.alpTmin}, {16, f.ahpTmin}});
        EXPECT_EQ(Modell.pLVCode, f.danach) << f.code << " " << f.alpTmin << " " << f.ahpTmin;
    }
}

TEST_F(UebernahmeTest, AugustFromTheCriticalAndTheBoilingPointOnlyWithoutACode) {
    Modell.pLVCode = "000";
    // The line runs through ln 101.325 at 250 K and ln 4000 at 400 K: 14.420244 - 2450.4776/250 =
    // 4.61833.
    Uebernimm({{4, "400"}, {5, "4000"}, {1, "250"}});
    EXPECT_NEAR(AktStoff.ParAUG.A, 14.420244, 2e-6);
    EXPECT_NEAR(AktStoff.ParAUG.B, -2450.4776, 2e-4);

    // A code in force: neither code nor August change.
    Modell.pLVCode = "FRO";
    Uebernimm({{4, "500"}, {5, "5000"}, {1, "300"}});
    EXPECT_EQ(Modell.pLVCode, "FRO");
    EXPECT_NEAR(AktStoff.ParAUG.B, -2450.4776, 2e-4);

    // T_b equal to T(cr): no August equation, the old one stays, no fault.
    Modell.pLVCode = "000";
    // Equal temperatures leave no slope to compute. The take-over itself goes through, and B is
    // still the one from the first call.
    const Uebernahme u = Uebernimm({{4, "400"}, {5, "4000"}, {1, "400"}});
    EXPECT_FALSE(u.Abgelehnt);
    EXPECT_NEAR(AktStoff.ParAUG.B, -2450.4776, 2e-4);
}

TEST_F(UebernahmeTest, TheBoilingPointComesFromTheNewEquation) {
    Modell.pLVCode = "000";
    Modell.pLVTyp = 1;
    // Antoine below T_b (propane): log10 p/kPa = 6.80338 - 804 / (t + 247.04).
    Uebernimm({{1, ""}, {8, "6.80338"}, {9, "804"}, {10, "247.04"}, {11, "166"}, {12, "231"}});
    EXPECT_EQ(Modell.pLVCode, "ALP");
    EXPECT_NEAR(AktStoff.Tsiede, 804 / (6.80338 - std::log10(101.325)) - 247.04 + 273.15, 1e-3);
}

TEST_F(UebernahmeTest, WatsonWithoutItsReferencePointBecomesChenWithABeep) {
    Modell.HLVTyp = 4;
    // One half of the reference point is not enough: the temperature is there, the heat of
    // vaporisation is not.
    Uebernimm({{dd::WatsonDhLV, ""}, {dd::WatsonT, "350"}});
    EXPECT_EQ(Modell.HLVTyp, 2);
    EXPECT_EQ(svc.sound.beeps, 1);
    EXPECT_TRUE(svc.msg.shown.empty());

    Modell.HLVTyp = 4;
    Uebernimm({{dd::WatsonDhLV, "19000"}, {dd::WatsonT, "231"}});
    EXPECT_EQ(Modell.HLVTyp, 4);
    // The count is still the one from before, so a complete point causes no further beep.
    EXPECT_EQ(svc.sound.beeps, 1);
}

TEST_F(UebernahmeTest, MenusAndConstantsOnlyWithCriticalData) {
    Modell.EOSTyp = 6;  // Peng-Robinson
    Uebernimm({{4, "369.83"}, {5, "4248"}});
    // The whole list is compared, so the order of the calls and the absence of others are checked
    // too. The calculation, option, fitting and diagram entries are switched off here.
    EXPECT_EQ(hauptfenster.aktiv, (std::vector<std::pair<std::string, bool>>{{"mnuData_ParameterEOS", true},
                                                                            {"mnuModel", true},
                                                                            {"mnuCalcMain", false},
                                                                            {"Toolbar1(15)", false},
                                                                            {"mnuOptions", false},
                                                                            {"mnuFitting", false},
                                                                            {"mnu2D", false},
                                                                            {"mnu3D", false}}));
    // Kept to show later that the constants were not recomputed with the pressure 9999.
    const double a = Eos.EOSPar[0][0];
    EXPECT_GT(a, 0);
    EXPECT_TRUE(Diagramm.StoffGewechselt);
    EXPECT_EQ(prozeduren.ampeln, 1);

    // No T(cr): menus and constants as they were, the lamp graded again.
    hauptfenster.aktiv.clear();
    Diagramm.StoffGewechselt = false;
    const Uebernahme u = Uebernimm({{4, ""}, {5, "9999"}});
    EXPECT_TRUE(u.KeineKritDaten);
    EXPECT_TRUE(hauptfenster.aktiv.empty());
    EXPECT_EQ(Eos.EOSPar[0][0], a);
    // The take-over is not a refusal: the emptied T(cr) does arrive as 0, and just the menus and
    // the constants are left out.
    EXPECT_EQ(AktStoff.Tkrit, 0);
    EXPECT_TRUE(Diagramm.StoffGewechselt);
    // The counter runs on from the first take-over, so this is one more update.
    EXPECT_EQ(prozeduren.ampeln, 2);
}

TEST_F(UebernahmeTest, WhatCannotBeStoredIsRefusedAndNothingChanges) {
    struct Fall {
        int dd;
        const char* text;
        const char* feld;
        const char* grund;
    } faelle[] = {
        {0, "1E999", "\"Molmasse /kg/kmol\"", "Der Betrag dieser Zahl ist zu groß."},
        {4, "1E39", "\"T(cr) /K\" (kritische Daten)", "Der Betrag dieser Zahl ist zu groß."},
        {11, "40000", "\"TLo /K\" (ANTOINE (Niederdruck))", "Temperaturgrenzen sind ganze Zahlen von -32768 bis 32767."},
        {129, "-32769", "\"THi /K\" (rhoS(T))", "Temperaturgrenzen sind ganze Zahlen von -32768 bis 32767."},
        {44, "-1e40", "\"mol. Bildungsenthalpie delta(F)h/ ( kJ /kmol)\" (Kalorische Daten)",
         "Der Betrag dieser Zahl ist zu groß."},
        // Wholly a number or refused: never its leading part, never a typed zero.
        {4, "647,1x", "\"T(cr) /K\" (kritische Daten)", "Er ist keine Zahl."},
        {0, "abc", "\"Molmasse /kg/kmol\"", "Er ist keine Zahl."},
        {11, "1,2,3", "\"TLo /K\" (ANTOINE (Niederdruck))", "Er ist keine Zahl."},
    };
    // Molar mass 99 is a valid change sent along with the bad one; it must not arrive either,
    // since a refusal covers the whole take-over. In the rows for field 0 the bad text replaces
    // the 99. 1E39 is refused although T(cr) is held as a double: the bound is that of a 32-bit
    // float, about 3.4e38.
    for (const Fall& f : faelle) {
        const Stoff vorher = AktStoff;
        const Uebernahme u = Uebernimm({{0, "99"}, {f.dd, f.text}});
        ASSERT_TRUE(u.Abgelehnt) << f.text;
        EXPECT_EQ(u.Abgelehnt->DD, f.dd);
        EXPECT_EQ(u.Abgelehnt->Meldung, std::string("Der Wert \"") + f.text + "\" im Feld " + f.feld +
                                            " kann nicht übernommen werden.\n" + f.grund);
        EXPECT_EQ(AktStoff.Molmasse, vorher.Molmasse) << "nothing taken over";
        EXPECT_EQ(AktStoff.Tkrit, vorher.Tkrit) << "nothing taken over";
    }
    // Checked after the loop, so it covers the refusals together: none of them touched a menu or
    // the lamp.
    EXPECT_TRUE(hauptfenster.aktiv.empty());
    EXPECT_EQ(prozeduren.ampeln, 0);
    // 32767 and -32768 are limits still.
    EXPECT_FALSE(Mit({{11, "32767"}, {12, "-32768"}}).Abgelehnt);
    // The display-only fields are not read: a wild text there is no refusal.
    EXPECT_FALSE(Mit({{dd::AugustA, "1E999"}}).Abgelehnt);
}

}  // namespace
}  // namespace qirv
