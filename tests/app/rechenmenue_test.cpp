#include "app/rechenmenue.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/hauptmenue.h"
#include "app/menutabellen.h"
#include "calcsetup/eingabe.h"
#include "calcsetup/propan_fixture.h"
#include "calcsetup/starttp.h"
#include "core/state.h"
#include "support/fensterattrappe.h"
#include "platform/forms.h"
#include "platform/mainwindow.h"
#include "platform/scripted.h"
#include "session/kurvendienste.h"
#include "session/sitzung.h"
#include "support/dienste_fake.h"

namespace qirv {
namespace {

using Liste = std::vector<std::string>;

// The result window loads when it is shown, as the real one does.
struct Zustand : test::ZustandsDiensteAufnahme {
    // Stays empty until a handler shows the result window, so a test can tell whether one was
    // loaded at all.
    std::unique_ptr<test::FensterAttrappe> fenster;
    void ErgebnisFensterZeigen() override {
        ZustandsDiensteAufnahme::ErgebnisFensterZeigen();
        if (!platform::IsFormLoaded("frmQCalcOut"))
            fenster = std::make_unique<test::FensterAttrappe>("frmQCalcOut", &ereignisse);
    }
};

class Rechenmenue : public ::testing::Test {
protected:
    void SetUp() override {
        test::SetzePropan();
        fenster.beiParinput = [this] {
            if (!platform::IsFormLoaded("frmParinput"))
                eingabe = std::make_unique<test::FensterAttrappe>("frmParinput", &zustand.ereignisse);
        };
    }
    // What each item of the menu starts.
    static void Klick(const std::string& feld, int index) {
        // Any name other than the first two goes to the innermost submenu, so a misspelt array
        // name would click there.
        if (feld == "mnuCalc") mnuCalc_Click(index);
        else if (feld == "mnuCalc_sub_database") mnuCalc_sub_database_Click(index);
        else mnuCalc_sub_sub_database_Click(index);
    }

    platform::ScriptedServices svc;
    // Must be declared before fenster and eingabe, which keep a pointer to its log. Members are
    // destroyed in reverse order, so the log outlives them.
    Zustand zustand;
    // The set-up windows log into the result-window log, so the order shows.
    test::RechenFensterAufnahme fenster{&zustand.ereignisse};
    test::KurvenDiensteAufnahme kurven;
    std::unique_ptr<test::FensterAttrappe> eingabe;
};

// The items of a menu array that can be clicked (no separators, no submenus).
std::set<std::string> KlickbarePunkte(const std::string& feld) {
    std::set<std::string> namen;
    const auto zeilen = HauptMenue();
    for (size_t i = 0; i < zeilen.size(); ++i) {
        const std::string name = zeilen[i].Name;
        // A row is the head of a submenu if the row after it lies on a deeper level. The last row
        // has no successor, so the bound is tested first.
        const bool untermenue = i + 1 < zeilen.size() && zeilen[i + 1].Ebene > zeilen[i].Ebene;
        // The opening bracket belongs to the prefix: "mnuCalc(" matches mnuCalc(3) but not
        // mnuCalc_sub_database(3), which would otherwise be counted under the wrong array.
        if (name.rfind(feld + "(", 0) == 0 && std::string(zeilen[i].Caption) != "-" && !untermenue)
            namen.insert(name);
    }
    return namen;
}

// Compares in two steps: the program's table must equal the expected map, and the names in that
// map must equal the clickable items of the real menu. An item added to only one of them fails.
// The numbers run from 1 to 24 without 23, one for each of the 23 items.
TEST_F(Rechenmenue, EveryItemHasItsSituationAndEverySituationButTwentyThreeOneItem) {
    const std::map<std::string, int> erwartet = {
        {"mnuCalc(0)", 1},
        {"mnuCalc(1)", 2},
        {"mnuCalc(2)", 3},
        {"mnuCalc(3)", 13},
        {"mnuCalc(5)", 4},
        {"mnuCalc(6)", 5},
        {"mnuCalc(8)", 6},
        {"mnuCalc(9)", 7},
        {"mnuCalc(11)", 8},
        {"mnuCalc(13)", 12},
        {"mnuCalc(15)", 9},
        {"mnuCalc(16)", 10},
        {"mnuCalc(18)", 11},
        {"mnuCalc_sub_database(1)", 14},
        {"mnuCalc_sub_database(2)", 24},
        {"mnuCalc_sub_database(3)", 15},
        {"mnuCalc_sub_database(4)", 16},
        {"mnuCalc_sub_database(5)", 17},
        {"mnuCalc_sub_database(6)", 18},
        {"mnuCalc_sub_sub_database(0)", 19},
        {"mnuCalc_sub_sub_database(1)", 20},
        {"mnuCalc_sub_sub_database(2)", 21},
        {"mnuCalc_sub_sub_database(3)", 22},
    };
    std::map<std::string, int> tabelle;
    // The map makes the order of the table irrelevant; a name listed twice would keep only its
    // last situation.
    for (const RechenEintrag& e : RechenEintraege()) tabelle[MenuName(e.Feld, e.Index)] = e.Situation;
    EXPECT_EQ(tabelle, erwartet);

    std::set<std::string> punkte;
    for (const char* feld : {"mnuCalc", "mnuCalc_sub_database", "mnuCalc_sub_sub_database"})
        punkte.merge(KlickbarePunkte(feld));
    std::set<std::string> namen;
    for (const auto& [name, situation] : erwartet) namen.insert(name);
    EXPECT_EQ(punkte, namen);
}

TEST_F(Rechenmenue, EachItemStartsItsCalculation) {
    const Liste ergebnisUndEingabe{"Zeigen", "Parinput"};
    // One click with the mode it must set and the exact window log it must leave; prozess marks
    // the case that draws process lines instead of opening a window.
    struct Fall {
        const char* feld;
        int index;
        int situation;
        Liste fenster;
        bool prozess = false;
    };
    const Fall faelle[] = {
        {"mnuCalc", 0, 1, ergebnisUndEingabe},
        {"mnuCalc", 1, 2, ergebnisUndEingabe},
        {"mnuCalc", 2, 3, ergebnisUndEingabe},  // not declared an equilibrium (the default answer)
        {"mnuCalc", 3, 13, ergebnisUndEingabe},
        {"mnuCalc", 5, 4, {"CalcIn"}},
        {"mnuCalc", 6, 5, {"CalcIn"}},
        {"mnuCalc", 8, 6, ergebnisUndEingabe},
        {"mnuCalc", 9, 7, ergebnisUndEingabe},
        {"mnuCalc", 11, 8, {"Zeigen", "Parinput Fokus"}},
        {"mnuCalc", 13, 12, {}, true},
        // The vessel shows its results in the vessel window: no result window stays.
        {"mnuCalc", 15, 9, {"Zeigen", "Parinput", "entladen frmQCalcOut"}},
        {"mnuCalc", 16, 10, {"CalcIn"}},
        {"mnuCalc", 18, 11, ergebnisUndEingabe},
        {"mnuCalc_sub_database", 1, 14, ergebnisUndEingabe},
        {"mnuCalc_sub_database", 2, 24, ergebnisUndEingabe},
        {"mnuCalc_sub_database", 6, 18, ergebnisUndEingabe},
        {"mnuCalc_sub_sub_database", 1, 20, ergebnisUndEingabe},
        {"mnuCalc_sub_sub_database", 3, 22, ergebnisUndEingabe},
    };
    for (const auto& f : faelle) {
        const std::string name = MenuName(f.feld, f.index);
        zustand.ereignisse.clear();
        kurven.ereignisse.clear();
        zustand.fenster.reset();
        eingabe.reset();
        // Starts at the opposite of what the vessel items must leave: true before situation 10,
        // which has to clear it, and false before 9, which has to set it.
        Modell.GlobalBerechnung = f.situation == 10;  // the vessel items set it themselves
        // These two are set to neutral values so that a change can be pinned on situation 12
        // alone, which must leave type 6 and the polytropic request.
        Diagramm.ProzLin.Typ = 0;
        KurvenAnfrage.PolytropenBerechnung = false;

        Klick(f.feld, f.index);

        EXPECT_EQ(Modell.BerechnungsModus, f.situation) << name;
        // The input kind is 100 plus the situation, for example 113 for situation 13; both vessel
        // items share 33 and differ in GlobalBerechnung.
        EXPECT_EQ(Eingabe.EingabeArt, f.situation == 9 || f.situation == 10 ? 33 : 100 + f.situation) << name;
        EXPECT_EQ(zustand.ereignisse, f.fenster) << name;
        EXPECT_EQ(kurven.ereignisse, f.prozess ? Liste{"ProzessLinien"} : Liste{}) << name;
        EXPECT_EQ(Diagramm.ProzLin.Typ, f.situation == 12 ? 6 : 0) << name;
        EXPECT_EQ(KurvenAnfrage.PolytropenBerechnung, f.situation == 12) << name;
        if (f.situation == 9 || f.situation == 10) {
            EXPECT_EQ(Modell.GlobalBerechnung, f.situation == 9) << name;
        }
    }
    // Only situation 3 asked something.
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].title, "T-p-Vorgabe");
}

TEST_F(Rechenmenue, TheLiquidDensityItemIsRefusedWithoutACubicEquation) {
    // Replaces the equation SetUp chose. The mode stays 0 and the log empty, so the refusal has to
    // come before the situation is set or a window is opened.
    test::SetzePropan(12);  // a virial form
    mnuCalc_Click(1);
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].text, "nur möglich mit einer kubischen EOS");
    EXPECT_EQ(Modell.BerechnungsModus, 0);
    EXPECT_TRUE(zustand.ereignisse.empty());
}

TEST_F(Rechenmenue, OpeningTheMenuChecksBatchDataSetsTheVirialCaptionAndClosesTheLastCalculation) {
    struct Fall {
        bool stapel;
        int punkte;
        int eos;
        bool meldung;
        const char* caption18;
    };
    // The message needs both batch mode and zero points: the second row has 3 points and the third
    // is not in batch mode. The caption depends on the equation alone, and only type 6 of the
    // three gets the part about the CEOS parameters.
    const Fall faelle[] = {
        {true, 0, 6, true, "T => Virialkoeffizienten B, Parameter der CEOS"},
        {true, 3, 6, false, "T => Virialkoeffizienten B, Parameter der CEOS"},
        {false, 0, 12, false, "T => Virialkoeffizienten B"},
        {false, 0, 0, false, "T => Virialkoeffizienten B"},
    };
    for (const auto& f : faelle) {
        // Cleared in each round, so the expected number of messages is 0 or 1 for this case and
        // not a running total.
        svc.msg.shown.clear();
        test::SetzePropan(f.eos);
        Daten.StapelModus = f.stapel;
        Daten.AnzahlDatensaetze = f.punkte;
        // Declared before the windows because they write to it until they are destroyed.
        Liste log;
        // They are loaded in a different order from the one expected below, so the order in the
        // log is the handler's and not that of loading.
        test::FensterAttrappe iso("frmIsoCalc", &log), ergebnis("frmQCalcOut", &log),
            eingabeFenster("frmParinput", &log), kessel("frmKessel", &log), calcIn("frmCalcIn", &log);

        mnuCalcMain_Click();

        ASSERT_EQ(svc.msg.shown.size(), f.meldung ? 1u : 0u);
        if (f.meldung) {
            EXPECT_EQ(svc.msg.shown[0].text,
                      "Diese Berechnungsart ist nur möglich, wenn exper. T-p-rho-...-Daten\n"
                      " (\"Stapeldaten\") bereitgestellt sind.\n\n"
                      "Geben Sie experimentelle Daten ein\n"
                      "(per File oder Neueingabe) => Icon 7 oder Menü \"Daten/Editor exp. Daten...\"");
            EXPECT_EQ(svc.msg.shown[0].title, "Ausführung nicht möglich");
            EXPECT_EQ(svc.msg.shown[0].style, platform::vbCritical);
        }
        EXPECT_EQ(platform::MainWindow().Caption("mnuCalc(18)"), f.caption18);
        // The iso calculator and the GLOBAL/PARTIAL dialog of an earlier start
        // go too: their buttons write into the calculation's windows.
        EXPECT_EQ(log, (Liste{"entladen frmIsoCalc", "entladen frmCalcIn", "entladen frmQCalcOut",
                              "entladen frmParinput", "entladen frmKessel"}));
        EXPECT_FALSE(platform::IsFormLoaded("frmCalcIn"));
    }
}

TEST_F(Rechenmenue, TheDatabaseSubmenusEnableWhatTheSubstanceHas) {
    auto& w = platform::MainWindow();
    // Gives one digit for each item in the order of the list, so "101101" means that items 2 and 5
    // are disabled.
    auto zustandDerPunkte = [&](const char* feld, std::initializer_list<int> indizes) {
        std::string s;
        for (int i : indizes) s += w.Enabled(MenuName(feld, i)) ? '1' : '0';
        return s;
    };
    Stoff& s = AktStoff;
    // Nothing in the database: every item disabled once the submenu opens.
    Modell.BerechnungsModus = 7;
    // Item 20 only opens the database submenu: it sets the mode from 7 back to 0 and shows no
    // window.
    mnuCalc_Click(20);
    EXPECT_EQ(zustandDerPunkte("mnuCalc_sub_database", {1, 2, 3, 4, 5, 6}), "000000");
    EXPECT_EQ(Modell.BerechnungsModus, 0);
    EXPECT_TRUE(zustand.ereignisse.empty());
    // Index 0 opens the inner submenu in the same way, and its items are tested at that moment.
    mnuCalc_sub_database_Click(0);
    EXPECT_EQ(zustandDerPunkte("mnuCalc_sub_sub_database", {0, 1, 2, 3}), "0000");

    // The tests take the second liquid-density coefficient too, the lower
    // validity temperature of the others, and of either ideal-gas cp form.
    s.rhoLGl.Par[2] = -0.5f;
    s.rhoSGl.Par[1] = 2e-7f;  // counts as 0
    s.dhLVGl.Tmin = 90;
    s.cpIdGSinh.Tmin = 50;
    s.cpSPoly.Tmin = 20;
    s.cpLPoly.Tmax = 300;  // only the upper one
    mnuCalc_Click(20);
    // The two zeros belong to the 2e-7 coefficient and to cpLPoly, which has no lower temperature.
    // A negative coefficient such as -0.5 counts as present.
    EXPECT_EQ(zustandDerPunkte("mnuCalc_sub_database", {1, 2, 3, 4, 5, 6}), "101101");

    // Vapour-pressure equations need both validity temperatures.
    s.ParFRO = {{}, 85, 369};
    // The coefficients are left empty in all four, so the temperatures alone decide. ParWAG has
    // neither and ParALP only the lower one, which gives the two zeros in "1001".
    s.ParWAG = {{}, 0, 0};
    s.ParALP = {{}, 160, 0};
    s.ParAHP = {{}, 230, 369};
    mnuCalc_sub_database_Click(0);
    EXPECT_EQ(zustandDerPunkte("mnuCalc_sub_sub_database", {0, 1, 2, 3}), "1001");
    EXPECT_TRUE(zustand.ereignisse.empty());
}

TEST_F(Rechenmenue, TheToolBarVesselClosesTheInputDialogOfAnEarlierSituation) {
    // The direct input of situation 3 is still open; the tool bar starts the
    // GLOBAL vessel without opening the menu.
    Modell.BerechnungsModus = 3;
    eingabe = std::make_unique<test::FensterAttrappe>("frmParinput", &zustand.ereignisse);
    mnuCalc_Click(15);
    // The old dialog has to go first: if it were still loaded when the new input starts, the hook
    // would keep it. The result window is unloaded last, as the vessel has its own.
    EXPECT_EQ(zustand.ereignisse,
              (Liste{"entladen frmParinput", "Zeigen", "Parinput", "entladen frmQCalcOut"}));
    EXPECT_EQ(Eingabe.EingabeArt, 33);
    EXPECT_TRUE(platform::IsFormLoaded("frmParinput"));
    EXPECT_FALSE(platform::IsFormLoaded("frmQCalcOut"));
}

TEST_F(Rechenmenue, BatchAndDirectModeChangeTheFirstItemsAndTheVessels) {
    auto& w = platform::MainWindow();
    // True selects batch mode, where the items speak of table columns and vapour and liquid
    // density have separate items.
    PasseRechenmenueAn(true);
    EXPECT_EQ(w.Caption("mnuCalc(0)"), "Spalten T, rho(V) => p, Zustand L/V     + thermod. Fu.");
    EXPECT_EQ(w.Caption("mnuCalc(1)"), "Spalten T, rho(L) => p, Zustand L/V     + thermod. Fu.");
    EXPECT_EQ(w.Caption("mnuCalc(2)"), "Spalten T, p         => rho, Zustand L/V  + thermod. Fu.");
    EXPECT_EQ(w.Caption("mnuCalc(3)"), "Spalten p, rho(V) => T, Zustand L/V     + thermod. Fu.");
    for (int i : {1, 2, 3}) EXPECT_TRUE(w.Visible(MenuName("mnuCalc", i))) << i;
    EXPECT_FALSE(w.Enabled("mnuCalc(15)"));
    EXPECT_FALSE(w.Enabled("mnuCalc(16)"));

    PasseRechenmenueAn(false);
    EXPECT_EQ(w.Caption("mnuCalc(0)"), "T, rho      => p, Zustand L/V    + thermod. Fu.");
    EXPECT_EQ(w.Caption("mnuCalc(2)"), "T, p         => rho, Zustand L/V  + thermod. Fu.");
    EXPECT_EQ(w.Caption("mnuCalc(3)"), "p, rho      => T, Zustand L/V     + thermod. Fu.");
    // In direct mode the first item takes any density, so the separate liquid item is hidden.
    EXPECT_FALSE(w.Visible("mnuCalc(1)"));
    EXPECT_TRUE(w.Visible("mnuCalc(2)"));
    EXPECT_TRUE(w.Enabled("mnuCalc(15)"));
    EXPECT_TRUE(w.Enabled("mnuCalc(16)"));

    // The GLOBAL vessel stays disabled for a vapour-only equation, as the model window has it.
    test::SetzePropan(10);
    // Going to batch mode and back disables both vessels and then enables only the one the
    // equation allows, so returning to direct mode must look at the equation again.
    PasseRechenmenueAn(true);
    PasseRechenmenueAn(false);
    EXPECT_FALSE(w.Enabled("mnuCalc(15)"));
    EXPECT_TRUE(w.Enabled("mnuCalc(16)"));
}

}  // namespace
}  // namespace qirv
