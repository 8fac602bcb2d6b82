/*
 * Checks the handlers behind the diagram menus: the request an item writes into Diagramm2D,
 * KurvenAnfrage and Diagramm, the check mark it sets and the dispatcher call that follows. The
 * expected requests stand in a list of their own; one test compares the program's table with it,
 * another runs each listed item and compares the state it wrote. A recording double takes the
 * place of the drawing services and logs calls as text such as "Graf2D 26", so order and number of
 * calls can be compared. The request, model and check marks are global, so tests preset the values
 * they check.
 */
#include "app/diagrammmenue.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "app/hauptmenue.h"
#include "app/menutabellen.h"
#include "calcsetup/propan_fixture.h"
#include "core/state.h"
#include "support/fensterattrappe.h"
#include "platform/forms.h"
#include "platform/mainwindow.h"
#include "platform/scripted.h"
#include "session/kurvendienste.h"
#include "session/programm.h"
#include "session/sitzung.h"
#include "support/dienste_fake.h"

namespace qirv {
namespace {

using Liste = std::vector<std::string>;

// What each 2D item writes: diagram code, curve kind (0: left as it is), axes.
struct Soll {
    // Menu array and index in one text, as MenuName builds it; FeldVon and IndexVon take it apart
    // again.
    const char* name;
    // The number the dispatcher receives: 26 must appear as "Graf2D 26" in the log.
    int typ;
    int art;
    const char* code;
};

// Written out by hand and not derived from the program's table, so a changed row there makes a
// test fail. A new 2D item needs its row here too. Example: mnuGraf_sub_cut(2) must request type
// 26 with curve kind 1 and axes "rp".
const Soll kSoll[] = {
    {"mnuGraf_sub_cut(1)", 1, 1, "pv"},           {"mnuGraf_sub_cut(2)", 26, 1, "rp"},
    {"mnuGraf_sub_cut(3)", 2, 1, "qp"},           {"mnuGraf_sub_cut(5)", 3, 2, "Tv"},
    {"mnuGraf_sub_cut(6)", 4, 2, "Tr"},           {"mnuGraf_sub_cut(8)", 5, 3, "pT"},
    {"mnuGraf_sub_FuT(1)", 34, 2, "0T"},          {"mnuGraf_sub_FuT(3)", 19, 2, "cT"},
    {"mnuGraf_sub_FuT(4)", 14, 2, "hT"},          {"mnuGraf_sub_FuT(5)", 15, 2, "hT"},
    {"mnuGraf_sub_FuT(6)", 16, 2, "sT"},          {"mnuGraf_sub_FuT(7)", 17, 2, "hT"},
    {"mnuGraf_sub_FuT(8)", 25, 2, "hT"},          {"mnuGraf_sub_FuT(9)", 20, 2, "hT"},
    {"mnuGraf_sub_FuT(10)", 18, 2, "hT"},         {"mnuGraf_sub_FuT(12)", 185, 3, "cT"},
    {"mnuGraf_sub_FuT(13)", 184, 3, "sT"},        {"mnuGraf_sub_FuT(14)", 183, 3, "hT"},
    {"mnuGraf_sub_FuT(15)", 182, 3, "hT"},        {"mnuGraf_sub_FuT(16)", 181, 3, "hT"},
    {"mnuGraf_sub_FuT(17)", 180, 3, "hT"},        {"mnuGraf_sub_Fup(1)", 154, 1, "cp"},
    {"mnuGraf_sub_Fup(2)", 149, 1, "hp"},         {"mnuGraf_sub_Fup(3)", 150, 1, "hp"},
    {"mnuGraf_sub_Fup(4)", 151, 1, "sp"},         {"mnuGraf_sub_Fup(5)", 152, 1, "hp"},
    {"mnuGraf_sub_Fup(6)", 148, 1, "hp"},         {"mnuGraf_sub_Fup(7)", 155, 1, "hp"},
    {"mnuGraf_sub_Fup(8)", 153, 1, "hp"},         {"mnuGraf_sub_FuV(1)", 158, 1, "sv"},
    {"mnuGraf_sub_FuV(2)", 157, 1, "hv"},         {"mnuGraf_sub_FuV(3)", 156, 1, "hv"},
    {"mnuGraf_sub_FuV(5)", 159, 1, "cv"},         {"mnuGraf_sub_res_FuT(1)", 31, 2, "hT"},
    {"mnuGraf_sub_res_FuT(2)", 30, 2, "sT"},      {"mnuGraf_sub_res_FuT(3)", 32, 2, "hT"},
    {"mnuGraf_sub_res_FuT(4)", 33, 2, "cT"},      {"mnuGraf_sub_res_Fup(1)", 41, 1, "hp"},
    {"mnuGraf_sub_res_Fup(2)", 40, 1, "sp"},      {"mnuGraf_sub_res_Fup(3)", 42, 1, "hp"},
    {"mnuGraf_sub_res_Fup(4)", 43, 1, "cp"},      {"mnuGraf_sub_HS(1)", 107, 1, "hs"},
    {"mnuGraf_sub_HS(2)", 24, 2, "hs"},           {"mnuGraf_sub_ES(1)", 109, 1, "hh"},
    {"mnuGraf_sub_ES(2)", 23, 2, "hh"},           {"mnuGraf_sub_EH(1)", 21, 1, "hh"},
    {"mnuGraf_sub_EH(2)", 22, 2, "hh"},           {"mnuGraf_sub_proj(0)", 6, 5, "pv"},
    {"mnuGraf_sub_proj(1)", 106, 5, "qp"},        {"mnuGraf_sub_proj(2)", 27, 5, "rp"},
    {"mnuGraf_sub_proj(3)", 12, 5, "Tr"},         {"mnuGraf_sub_proj(4)", 8, 5, "rT"},
    {"mnuGraf_sub_proj(5)", 7, 5, "Tv"},          {"mnuGraf_sub_proj(7)", 9, 0, "pT"},
    {"mnuGraf_sub_proj(8)", 10, 0, "0T"},         {"mnuGraf_sub_proj(9)", 11, 0, "0T"},
    {"mnuGraf_sub_proj(11)", 13, 0, "hT"},        {"mnuGraf_sub_proj(18)", 105, 5, "pT"},
    {"mnuGraf_sub_database(1)", 300, 7, "rT"},    {"mnuGraf_sub_database(2)", 301, 7, "vT"},
    {"mnuGraf_sub_database(3)", 310, 7, "rT"},    {"mnuGraf_sub_database(4)", 305, 7, "hT"},
    {"mnuGraf_sub_database(5)", 302, 7, "cT"},    {"mnuGraf_sub_database(6)", 311, 7, "cT"},
    {"mnuGraf_sub_database(7)", 303, 7, "cT"},    {"mnuGraf_sub_database(8)", 304, 7, "cT"},
    {"mnuGraf_sub_sub_database(0)", 306, 0, "pT"}, {"mnuGraf_sub_sub_database(1)", 307, 0, "pT"},
    {"mnuGraf_sub_sub_database(2)", 308, 0, "pT"}, {"mnuGraf_sub_sub_database(3)", 309, 0, "pT"},
    {"mnuGraf_sub_sub_database(4)", 312, 0, "pT"}, {"mnuGraf_sub_sub_database(5)", 313, 0, "pT"},
    {"mnuGraf_sub_sub_database(6)", 314, 0, "pT"}, {"mnuGraf_sub_sub_database(7)", 315, 0, "pT"},
};

// "mnuGraf_sub_cut(2)" gives "mnuGraf_sub_cut".
std::string FeldVon(const std::string& name) { return name.substr(0, name.find('(')); }
// stoi stops at the closing bracket, so "2)" gives 2. A name without an opening bracket would be
// read from its start and make stoi throw.
int IndexVon(const std::string& name) { return std::stoi(name.substr(name.find('(') + 1)); }

// As the menu or the database editor runs an item.
void Waehle(const std::string& name) {
    // The two database arrays have click handlers of their own, which take just the index. The
    // other arrays share one function that also needs the array's name.
    const std::string feld = FeldVon(name);
    const int index = IndexVon(name);
    if (feld == "mnuGraf_sub_database") mnuGraf_sub_database_Click(index);
    else if (feld == "mnuGraf_sub_sub_database") mnuGraf_sub_sub_database_Click(index);
    else Diagramm2DWaehlen(feld, index);
}

class Diagrammmenue : public ::testing::Test {
protected:
    void SetUp() override { AllesDa(); }
    // Separate from SetUp because the refusal test calls it again before each case, to undo what
    // the case before took away.
    static void AllesDa() {
        test::SetzePropan();
        // Everything a refusal asks for is there.
        Modell.cpIdGTyp = 1;
        // False means the PARTIAL concept, under which the slope of the vapour pressure may be
        // drawn.
        Modell.GlobalKonzept = false;
        // One flag for each of the four heat-capacity functions that the database items 5 to 8 ask
        // for.
        AktStoff.cpIdGPolyDa = AktStoff.cpIdGSinhDa = AktStoff.cpLDa = AktStoff.cpSDa = true;
    }
    // Every item of the 2D table that stands in the menu, checked.
    static void AllesAngehakt() {
        // With all marks set beforehand, a test can see both effects of a choice: the marks
        // cleared in its own submenu and the marks left alone elsewhere.
        for (const Diagramm2DEintrag& e : Diagramm2DEintraege())
            if (e.MenuePunkt) platform::MainWindow().SetChecked(MenuName(e.Feld, e.Index), true);
    }
    platform::ScriptedServices svc;
    // Logs the dispatcher calls in ereignisse instead of drawing.
    test::KurvenDiensteAufnahme kurven;
};

TEST_F(Diagrammmenue, TheTableHoldsEveryItemOfTheMenuWithItsRequest) {
    // Sets make the comparison independent of the order of the rows; a row missing, added or
    // changed on either side still shows.
    std::set<std::tuple<std::string, int, int, std::string>> soll, tabelle;
    for (const Soll& s : kSoll) soll.insert({s.name, s.typ, s.art, s.code});
    for (const Diagramm2DEintrag& e : Diagramm2DEintraege())
        tabelle.insert({MenuName(e.Feld, e.Index), e.DiagrammTyp, e.KurvenArt, e.DiagrammCode});
    EXPECT_EQ(tabelle, soll);

    // Every visible item of the 2D arrays has its row; rows without an item are
    // exactly the correlated vapour-pressure equations.
    std::set<std::string> menue, mitPunkt;
    const auto zeilen = HauptMenue();
    for (size_t i = 0; i < zeilen.size(); ++i) {
        const std::string name = zeilen[i].Name;
        // A row followed by a deeper one opens a submenu and draws nothing itself, so it needs no
        // entry in the table. The size check covers the last row, which has no successor.
        const bool untermenue = i + 1 < zeilen.size() && zeilen[i + 1].Ebene > zeilen[i].Ebene;
        // rfind with position 0 matches just at the start of the name, so this is a prefix test.
        if (name.rfind("mnuGraf_sub", 0) == 0 && !untermenue && !(zeilen[i].Flags & kVerborgen)) menue.insert(name);
    }
    for (const Diagramm2DEintrag& e : Diagramm2DEintraege())
        if (e.MenuePunkt) mitPunkt.insert(MenuName(e.Feld, e.Index));
    mitPunkt.erase("mnuGraf_sub_proj(18)");  // hidden, reached through the inversion-curve item
    EXPECT_EQ(menue, mitPunkt);
    // Hidden does not mean absent: the menu must still hold this row, because choosing the
    // inversion curve sets its check mark.
    EXPECT_NE(FindeMenuZeile("mnuGraf_sub_proj(18)"), nullptr);
}

TEST_F(Diagrammmenue, EveryItemWritesItsRequestAndCallsTheDispatcher) {
    for (const Soll& s : kSoll) {
        const std::string feld = FeldVon(s.name);
        kurven.ereignisse.clear();
        AllesAngehakt();
        // 99 is no curve kind of the list. An item with kind 0 must leave it, so 99 is expected
        // afterwards; for any other item it must be replaced.
        Diagramm2D.KurvenArt = 99;
        Diagramm2D.DiagrammTyp = 0;
        Diagramm2D.DiagrammCode = "xx";
        // The items of mnuGraf_sub_proj must set this to 0; the others must leave the 0.5.
        KurvenAnfrage.EtaV = 0.5;
        const bool residual = feld.find("_res_") != std::string::npos;
        // Preset to the opposite of what is expected, so the handler has to write the flag in both
        // directions: true for the "_res_" arrays, false for the rest.
        KurvenAnfrage.ResidualDiagramm = !residual;
        // The preset 3 must survive except for the items of mnuGraf_sub_HS, which set 7.
        Diagramm.ProzLin.Typ = 3;

        Waehle(s.name);

        // Compared as a whole list, so a second dispatcher call would fail as well as a wrong
        // type.
        EXPECT_EQ(kurven.ereignisse, Liste{"Graf2D " + std::to_string(s.typ)}) << s.name;
        EXPECT_EQ(Diagramm2D.DiagrammTyp, s.typ) << s.name;
        EXPECT_EQ(Diagramm2D.KurvenArt, s.art ? s.art : 99) << s.name;
        EXPECT_EQ(Diagramm2D.DiagrammCode, s.code) << s.name;
        EXPECT_EQ(KurvenAnfrage.ResidualDiagramm, residual) << s.name;
        EXPECT_EQ(KurvenAnfrage.EtaV, feld == "mnuGraf_sub_proj" ? 0 : 0.5) << s.name;
        EXPECT_EQ(Diagramm.ProzLin.Typ, feld == "mnuGraf_sub_HS" ? 7 : 3) << s.name;

        // The chosen item alone carries the check mark of its submenu; the
        // correlated vapour-pressure equations have no item and touch no mark.
        const bool ohnePunkt = feld == "mnuGraf_sub_sub_database" && IndexVon(s.name) >= 4;
        // Items without a menu point have no mark to look at and are skipped.
        for (const Diagramm2DEintrag& e : Diagramm2DEintraege()) {
            if (!e.MenuePunkt) continue;
            const std::string name = MenuName(e.Feld, e.Index);
            // Example: after mnuGraf_sub_cut(2), item cut(1) must be unchecked, cut(2) checked,
            // and mnuGraf_sub_FuT(1) still checked because it belongs to another array.
            const bool haken = ohnePunkt || feld != e.Feld || name == s.name;
            EXPECT_EQ(platform::MainWindow().Checked(name), haken) << s.name << " -> " << name;
        }
    }
    // AllesDa supplied whatever an item may ask for, so none of them may refuse.
    EXPECT_TRUE(svc.msg.shown.empty());
}

TEST_F(Diagrammmenue, RefusalsShowTheirReasonAndCallNoDispatcher) {
    const std::string kubisch =
        "Phasengleichgewichts-Berechnungen sind nur mit einer kubischen Zustandsgleichung möglich";
    struct Fall {
        const char* name;
        // Takes away the one thing the item needs; it runs after AllesDa, so the rest is in place.
        std::function<void()> lage;
        std::string text;
        bool codeGeschrieben;  // type and axes are written before the refusal
    };
    // The equations 0, 12 and 16 set here count as not cubic, so the phase-equilibrium items
    // refuse them. The heat-capacity items of the database each lose their own flag. They differ
    // from the rest in testing before they write type and axes.
    const Fall faelle[] = {
        {"mnuGraf_sub_FuT(3)", [] { Modell.cpIdGTyp = 0; }, "es stehen keine cp(idG)-Modellparameter zur Verfügung",
         true},
        {"mnuGraf_sub_proj(0)", [] { test::SetzePropan(12); }, kubisch, true},
        {"mnuGraf_sub_proj(1)", [] { test::SetzePropan(0); }, kubisch, true},
        {"mnuGraf_sub_proj(2)", [] { test::SetzePropan(12); }, kubisch, true},
        {"mnuGraf_sub_proj(3)", [] { test::SetzePropan(16); }, kubisch, true},
        {"mnuGraf_sub_proj(4)", [] { test::SetzePropan(12); }, kubisch, true},
        {"mnuGraf_sub_proj(5)", [] { test::SetzePropan(12); }, kubisch, true},
        {"mnuGraf_sub_proj(7)", [] { test::SetzePropan(12); }, kubisch, true},
        {"mnuGraf_sub_proj(9)", [] { Modell.GlobalKonzept = true; },
         "nur für Dampfdruckgleichungen entspr. \"Modelle\" möglich (PARTIAL-Konzept),\n"
         "nicht für die Dampfdruckberechnung mittels CEOS (GLOBAL-Konzept)\n\n"
         "Ändern Sie unter \"Modelle\" auf PARTIAL-Konzept",
         true},
        {"mnuGraf_sub_database(5)", [] { AktStoff.cpIdGPolyDa = false; },
         "für diesen Stoff ist keine Polynom-Funktion cpIdG)= Fu(T) verfügbar.", false},
        {"mnuGraf_sub_database(6)", [] { AktStoff.cpIdGSinhDa = false; },
         "für diesen Stoff ist keine sinh/cosh-Funktion cpIdG)= Fu(T) verfügbar.", false},
        {"mnuGraf_sub_database(7)", [] { AktStoff.cpLDa = false; },
         "für diesen Stoff ist keine Funktion cp(L)= Fu(T) verfügbar.", false},
        {"mnuGraf_sub_database(8)", [] { AktStoff.cpSDa = false; },
         "für diesen Stoff ist keine Funktion cp(S)= Fu(T) verfügbar.", false},
    };
    for (const auto& f : faelle) {
        // Reset first, then the lack of this case: in the other order AllesDa would repair it and
        // the item would draw.
        AllesDa();
        f.lage();
        svc.msg.shown.clear();
        kurven.ereignisse.clear();
        // Type 1 and "xx" are requested by none of the cases, so any other value afterwards was
        // written by the handler.
        Diagramm2D.DiagrammTyp = 1;
        Diagramm2D.DiagrammCode = "xx";
        KurvenAnfrage.ResidualDiagramm = true;

        Waehle(f.name);

        ASSERT_EQ(svc.msg.shown.size(), 1u) << f.name;
        EXPECT_EQ(svc.msg.shown[0].text, f.text) << f.name;
        EXPECT_EQ(svc.msg.shown[0].title, "Ausführung nicht möglich");
        EXPECT_EQ(svc.msg.shown[0].style, platform::vbCritical);
        EXPECT_TRUE(kurven.ereignisse.empty()) << f.name;
        // Example: mnuGraf_sub_proj(0) leaves type 6 in spite of the refusal, while
        // mnuGraf_sub_database(5) leaves the preset 1.
        EXPECT_EQ(Diagramm2D.DiagrammTyp != 1, f.codeGeschrieben) << f.name;
        EXPECT_EQ(Diagramm2D.DiagrammCode != "xx", f.codeGeschrieben) << f.name;
        EXPECT_TRUE(KurvenAnfrage.ResidualDiagramm) << f.name;  // no new diagram, the old flag stays
        // The mark moves to the chosen item even when the drawing is refused.
        EXPECT_TRUE(platform::MainWindow().Checked(f.name)) << f.name;
    }
    EXPECT_EQ(Diagramm2D.KurvenArt, 7);  // the database path sets it before its test
}

TEST_F(Diagrammmenue, WithoutACubicEquationTheVapourPressureLogarithmAndTheInversionCurveAreDrawn) {
    // The same equation for which mnuGraf_sub_proj(7) refuses in the test above; these items do
    // not need a cubic one.
    test::SetzePropan(12);
    Waehle("mnuGraf_sub_proj(8)");
    // Leads to the hidden item mnuGraf_sub_proj(18), hence type 105.
    mnuInversionsKurve_Click();
    EXPECT_TRUE(svc.msg.shown.empty());
    EXPECT_EQ(kurven.ereignisse, (Liste{"Graf2D 10", "Graf2D 105"}));
    // From the inversion curve: mnuGraf_sub_proj(8) leaves the curve kind as it is.
    EXPECT_EQ(Diagramm2D.KurvenArt, 5);
    EXPECT_EQ(Diagramm2D.DiagrammCode, "pT");
    EXPECT_TRUE(platform::MainWindow().Checked("mnuGraf_sub_proj(18)"));
    // Both items belong to the same array, so the second choice takes the mark from the first.
    EXPECT_FALSE(platform::MainWindow().Checked("mnuGraf_sub_proj(8)"));
    // Under the PARTIAL concept the slope of the vapour pressure is drawn.
    Waehle("mnuGraf_sub_proj(9)");
    EXPECT_EQ(kurven.ereignisse.back(), "Graf2D 11");
}

TEST_F(Diagrammmenue, OpeningThe2DMenuKeepsThePreviousAxesAndClearsProcessLineAnd3DRequest) {
    // The "previous" code starts with another value, so the copy made by mnu2D_Click can be seen.
    Diagramm2D.DiagrammCode = "hs";
    Diagramm2D.DiagrammCodeAlt = "pv";
    Diagramm2D.DiagrammTyp = 21;
    Diagramm2D.KurvenArt = 1;
    Diagramm2D.DatenDiagramm = true;
    Diagramm.ProzLin.Typ = 7;
    KurvenAnfrage.Diagramm3DTyp = 4;
    mnu2D_Click();
    EXPECT_EQ(Diagramm2D.DiagrammCodeAlt, "hs");
    EXPECT_EQ(Diagramm2D.DiagrammTypAlt, 21);
    EXPECT_EQ(Diagramm2D.KurvenArtAlt, 1);
    // The old value has to be copied before the flag is cleared; the other way round this would be
    // false.
    EXPECT_TRUE(Diagramm2D.DatenDiagrammAlt);
    // The current axes are copied, not moved: they stay valid until an item is chosen.
    EXPECT_EQ(Diagramm2D.DiagrammCode, "hs");
    EXPECT_FALSE(Diagramm2D.DatenDiagramm);
    EXPECT_EQ(Diagramm.ProzLin.Typ, 0);
    EXPECT_EQ(KurvenAnfrage.Diagramm3DTyp, 0);
    EXPECT_TRUE(kurven.ereignisse.empty());
}

TEST_F(Diagrammmenue, TheDatabaseFunctionsEnableWhatTheSubstanceHas) {
    auto& w = platform::MainWindow();
    // One character for each index from von to bis, 1 for enabled and 0 for disabled, so a whole
    // submenu compares as one text.
    auto punkte = [&](const char* feld, int von, int bis) {
        std::string s;
        for (int i = von; i <= bis; ++i) s += w.Enabled(MenuName(feld, i)) ? '1' : '0';
        return s;
    };
    Stoff& s = AktStoff;
    s.cpIdGPolyDa = s.cpIdGSinhDa = s.cpLDa = s.cpSDa = false;
    Diagramm2D.DiagrammCode = "hs";
    // These calls come while the substance has no heat-capacity function, so an entry that wrongly
    // refreshed the submenu would disable items and show in the text below.
    for (int i : {1, 4, 15}) mnuGraf_Click(i);  // other entries change nothing
    EXPECT_EQ(Diagramm2D.DiagrammCode, "hs");
    EXPECT_EQ(punkte("mnuGraf_sub_database", 1, 8), "11111111");

    mnuGraf_Click(19);
    EXPECT_EQ(Diagramm2D.DiagrammCode, "pT");
    EXPECT_EQ(punkte("mnuGraf_sub_database", 1, 8), "00000000");

    // Expected result "11110101". The density and evaporation data enable items 1 to 4. Item 5
    // stays off because its flag is false, although a range is given; item 6 has its flag. Item 7
    // stays off because it has the flag but no range, and item 8 is on through its range without
    // the flag.
    s.rhoLGl.Par[1] = 1200;
    s.rhoSGl.Par[2] = 3;
    s.dhLVGl.Tmin = 85;
    s.cpIdGSinhDa = true;  // the ideal-gas items follow the flags ...
    s.cpIdGPoly.Tmin = 50;
    s.cpLDa = true;        // ... the liquid and solid ones the validity range
    s.cpSPoly.Tmin = 10;
    mnuGraf_Click(19);
    EXPECT_EQ(punkte("mnuGraf_sub_database", 1, 8), "11110101");
    EXPECT_TRUE(kurven.ereignisse.empty());

    // The vapour-pressure submenu opens: a database function, no drawing yet.
    Diagramm2D.KurvenArt = 2;
    // The last two numbers are the limits of validity. Items 0 and 3 have both limits and are
    // enabled. A range of 0 to 0 does not count, nor does 0 to 300, so an upper limit alone is not
    // enough: "1001".
    s.ParFRO = {{}, 85, 369};
    s.ParWAG = {{}, 0, 0};
    s.ParALP = {{}, 0, 300};
    s.ParAHP = {{}, 230, 369};
    // Index 0 stands for the submenu itself: it sets curve kind and axes and refreshes the items
    // below, without a dispatcher call.
    mnuGraf_sub_database_Click(0);
    EXPECT_EQ(punkte("mnuGraf_sub_sub_database", 0, 3), "1001");
    EXPECT_EQ(Diagramm2D.KurvenArt, 7);
    EXPECT_EQ(Diagramm2D.DiagrammCode, "pT");
    EXPECT_TRUE(kurven.ereignisse.empty());
}

TEST_F(Diagrammmenue, AnUnknownDatabaseFunctionDrawsTheRequestAsItStands) {
    // Leaves a complete request behind, type 305 with axes "hT", which the unknown index then
    // reuses.
    Waehle("mnuGraf_sub_database(4)");
    Diagramm2D.KurvenArt = 1;
    // Index 9 has no row in the table. The handler still sets curve kind 7 and calls the
    // dispatcher, so the log shows 305 twice.
    mnuGraf_sub_database_Click(9);
    EXPECT_EQ(kurven.ereignisse, (Liste{"Graf2D 305", "Graf2D 305"}));
    EXPECT_EQ(Diagramm2D.KurvenArt, 7);
    EXPECT_EQ(Diagramm2D.DiagrammCode, "hT");
    // The marks of the submenu are cleared as for any choice, and no item matches to get the new
    // one.
    EXPECT_FALSE(platform::MainWindow().Checked("mnuGraf_sub_database(4)"));
}

TEST_F(Diagrammmenue, A3DItemClosesThe3DWindowAsksAboutTheLoopsAndCallsThe3DDispatcher) {
    struct Fall {
        int index;
        int eos;
        std::optional<int> antwort;  // nullopt: no question
        int typ;
        bool sKurven;
    };
    // The question comes for the indexes 0 and 2 with the cubic equations 5 and 6, not for index
    // 1, 4 or 10 and not for the equations 0 and 12. Index 3 is the separator, so the type is the
    // index plus one below it (0 gives 1, 2 gives 3) and the index itself above it (4 gives 4).
    const Fall faelle[] = {
        {0, 6, platform::vbYes, 1, false}, {0, 6, platform::vbNo, 1, true},  {2, 5, platform::vbNo, 3, true},
        {1, 6, std::nullopt, 2, false},    {0, 12, std::nullopt, 1, false}, {2, 0, std::nullopt, 3, false},
        {4, 6, std::nullopt, 4, false},    {10, 6, std::nullopt, 10, false},
    };
    for (const auto& f : faelle) {
        test::SetzePropan(f.eos);
        svc.msg.shown.clear();
        kurven.ereignisse.clear();
        if (f.antwort) svc.msg.answers.push_back(*f.antwort);
        // Starts as true so that a reset can be seen: where no question is asked, the option must
        // end up false.
        Option.SKurvenZeichnen = true;
        // Registered under the name of the 3D window and logging into the same list as the
        // dispatcher, so the order of the two events can be checked. It is made anew for each case
        // because the handler unloads it.
        test::FensterAttrappe fenster3D("frmGraph3D", &kurven.ereignisse);

        mnu3DSub_Click(f.index);

        const std::string fall = std::to_string(f.index) + " EOS " + std::to_string(f.eos);
        // Unloading must come before the drawing call.
        EXPECT_EQ(kurven.ereignisse, (Liste{"entladen frmGraph3D", "Graf3D " + std::to_string(f.typ)})) << fall;
        EXPECT_EQ(KurvenAnfrage.Diagramm3DTyp, f.typ) << fall;
        // "Ja" asks for the real behaviour and gives false; "Nein" asks for the loops and gives
        // true.
        EXPECT_EQ(Option.SKurvenZeichnen, f.sKurven) << fall;
        ASSERT_EQ(svc.msg.shown.size(), f.antwort ? 1u : 0u) << fall;
        if (f.antwort) {
            EXPECT_EQ(svc.msg.shown[0].text,
                      "Reales Verhalten zeichnen?\n\n(Nein = Zeichnen von S-Kurven im unterkritischen Bereich)");
            EXPECT_EQ(svc.msg.shown[0].title, "nur für kubische EOS");
            EXPECT_EQ(svc.msg.shown[0].style, platform::vbYesNo + platform::vbQuestion);
        }
    }
    // The separator is no item.
    kurven.ereignisse.clear();
    // Not even the open 3D window would be closed for this index: the list stays empty.
    mnu3DSub_Click(3);
    EXPECT_TRUE(kurven.ereignisse.empty());
}

TEST_F(Diagrammmenue, AFailing3DWindowShowsTheRegistrationHint) {
    // Makes the recorded 3D call throw. The handler has to catch this itself and turn it into a
    // box; otherwise the exception would end the test.
    kurven.beiGraf3D = [] { throw std::runtime_error("3D chart"); };
    // Index 5 asks no question about the loops, so the one box expected is the hint.
    mnu3DSub_Click(5);
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].text,
              "Falls keine 3D_Zeichenfläche angezeigt wird:\n"
              "Das 3D-Grafikmodul olch3x8.ocx wurde bei der Installation möglicherweise nicht ordnungsgemäß "
              "registriert.\n"
              "Bitte versuchen Sie eine manuelle Registrierung (s. unsere Website).");
    EXPECT_EQ(svc.msg.shown[0].title, "Ausführung nicht möglich");
    EXPECT_EQ(svc.msg.shown[0].style, platform::vbCritical);
}

}  // namespace
}  // namespace qirv
