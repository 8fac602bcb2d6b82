/*
 * Checks which thermodynamic models are offered for a substance's data and what applying the
 * chosen ones changes. The list tests write the shared AktStoff and Modell and then ask for a
 * list. The Anwenden tests go on to WendeModelleAn and look at its traces: menu states, status
 * panels, messages, computed constants and recorded curve events. As this state outlives a single
 * call, a test has to set the substance and the choice before it asks or applies. Asking can
 * itself change the choice, as HLVListe does when the data for the chosen model are gone.
 */
#include "calcsetup/modellwahl.h"

#include <gtest/gtest.h>

#include <optional>

#include "calcsetup/propan_fixture.h"
#include "core/modellnamen.h"
#include "core/numtext.h"
#include "core/state.h"
#include "core/virial.h"
#include "platform/mainwindow.h"
#include "platform/scripted.h"
#include "session/kurvendienste.h"
#include "session/programm.h"
#include "session/sitzung.h"
#include "support/dienste_fake.h"
#include "support/fensterattrappe.h"

namespace qirv {
namespace {

using Liste = std::vector<int>;

TEST(ModellWahl, EquationsOfStateOfferedByTheData) {
    struct Fall {
        double Tkrit, pkrit, omega;
        int eosVorher, eosDanach;
        Liste liste;
    };
    // An acentric factor of exactly 0 means missing, while -0.002 is a real value and keeps the
    // full list. The default replaces only -1, so 13 stays in the third row. The last row shows
    // that the default can be a model the list does not offer. Code 16 stands right after 10, so a
    // position in the list must not be taken for a code.
    const Fall faelle[] = {
        // acentric factor exactly 0, none chosen yet: Redlich-Kwong
        {150.687, 4863, 0, -1, 4, {0, 2, 3, 4, 10, 11, 12, 13}},
        {369.83, 4248, 0.152, -1, 6, {0, 2, 3, 4, 5, 6, 7, 8, 10, 16, 11, 12, 13, 14, 15}},
        {369.83, 4248, -0.002, 13, 13, {0, 2, 3, 4, 5, 6, 7, 8, 10, 16, 11, 12, 13, 14, 15}},
        // without critical pressure only the ideal gas
        {369.83, 0, 0.152, -1, 6, {0}},
    };
    for (const auto& f : faelle) {
        AktStoff.Tkrit = f.Tkrit;
        AktStoff.pkrit = f.pkrit;
        AktStoff.Omega = f.omega;
        Modell.EOSTyp = f.eosVorher;
        // The default has to be set before the list is asked for, because without an acentric
        // factor the list also depends on the chosen equation.
        SetzeEOSVorgabe();
        EXPECT_EQ(Modell.EOSTyp, f.eosDanach) << f.omega;
        EXPECT_EQ(EOSListe(), f.liste) << f.Tkrit << " " << f.pkrit << " " << f.omega;
    }
}

// Without an acentric factor a model that needs one stays chosen and offered,
// so the calculations go on with OMEGA = 0 as the warning of the apply step
// says; the models not chosen stay off the lists.
TEST(ModellWahl, AChosenModelThatNeedsTheAcentricFactorStaysOfferedWithoutIt) {
    AktStoff.Tkrit = 369.83;
    AktStoff.pkrit = 4248;
    AktStoff.Omega = 0;
    // Without the factor the basic list is 0, 2, 3, 4, 10, 11, 12, 13, and the chosen code joins
    // it at its usual place: 16 after 10, 15 at the end. Code 4 is in the basic list already and
    // adds nothing.
    const std::pair<int, Liste> eos[] = {
        {6, {0, 2, 3, 4, 6, 10, 11, 12, 13}},  {5, {0, 2, 3, 4, 5, 10, 11, 12, 13}},
        {16, {0, 2, 3, 4, 10, 16, 11, 12, 13}}, {15, {0, 2, 3, 4, 10, 11, 12, 13, 15}},
        {4, {0, 2, 3, 4, 10, 11, 12, 13}},
    };
    for (const auto& [typ, liste] : eos) {
        Modell.EOSTyp = typ;
        EXPECT_EQ(EOSListe(), liste) << typ;
    }
    Modell.NurVPhase = false;
    // The basic list is 2 and 6 here; a chosen 3 or 7 is added, the other one stays away.
    for (auto [typ, liste] : {std::pair{3, Liste{2, 3, 6}}, {7, Liste{2, 6, 7}}, {2, Liste{2, 6}}}) {
        Modell.HLVTyp = typ;
        EXPECT_EQ(HLVListe(), liste) << typ;
    }
    // Only the acentric factor is missing: without critical data nothing stays.
    AktStoff.pkrit = 0;
    Modell.EOSTyp = 6;
    EXPECT_EQ(EOSListe(), Liste{0});
}

TEST(ModellWahl, VapourPressureEquationsOfferedByTheData) {
    // Fills just the fields that mark an equation as present: the lower temperature limit for two
    // of them, the coefficient K[1] for the other two. The critical pressure follows tk, so
    // critical data are either complete or absent.
    auto stoff = [](int16_t fro, int16_t wag, float alp, float ahp, float tb, double tk) {
        Stoff s;
        s.ParFRO.Tmin = fro;
        s.ParWAG.Tmin = wag;
        s.ParALP.K[1] = alp;
        s.ParAHP.K[1] = ahp;
        s.Tsiede = tb;
        s.Tkrit = tk;
        s.pkrit = tk > 0 ? 4000 : 0;
        return s;
    };
    struct Fall {
        Stoff s;
        Liste liste;
    };
    // In the last row 1e-7 is too small to count as a coefficient, so 2 is missing, and a boiling
    // temperature without critical data offers none of 5 to 8. The order is that of the list, with
    // 3 and 4 ahead of 1 and 2.
    const Fall faelle[] = {
        {stoff(0, 0, 0, 0, 0, 0), {0}},
        // the Frost-Kalkwarf range counts by its magnitude
        {stoff(-200, 0, 0, 0, 0, 0), {3}},
        {stoff(200, 273, 7.1f, 7.2f, 0, 500), {3, 4, 1, 2}},
        {stoff(0, 0, 0, 0, 231, 369), {5, 6, 7, 8}},
        {stoff(0, 273, 0, 1e-7f, 231, 0), {4}},
    };
    for (const auto& f : faelle) {
        // The whole substance is replaced, so no marker of an earlier row can add an equation.
        AktStoff = f.s;
        EXPECT_EQ(DampfdruckListe(), f.liste);
    }
}

TEST(ModellWahl, HeatOfVaporisationModelsOfferedByTheData) {
    test::SetzePropan();
    AktStoff.dhLVGl.Tmin = 0;
    AktStoff.rhoLGl.Tmin = 0;
    AktStoff.WatsonTref = 0;
    Modell.HLVTyp = 1;
    Modell.NurVPhase = false;
    // The call also corrects the choice: 1 is no longer available, and Modell.HLVTyp falls back to
    // 0, although 0 is not in the list returned.
    EXPECT_EQ(HLVListe(), (Liste{2, 3, 6, 7}));
    EXPECT_EQ(Modell.HLVTyp, 0) << "the database equation is gone";

    AktStoff.dhLVGl.Tmin = 85;
    AktStoff.rhoLGl.Tmin = 86;
    AktStoff.WatsonTref = 231.1f;
    AktStoff.WatsonDhLVref = 19000;
    Modell.HLVTyp = 1;
    Modell.NurVPhase = true;
    // The restored data bring back 1, 4 and 5, and a chosen 1 now survives the call. With
    // NurVPhase set, 7 is no longer offered.
    EXPECT_EQ(HLVListe(), (Liste{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(Modell.HLVTyp, 1);

    // Chen needs Tc pc above one, not above 1e-6; no data at all is "keine".
    AktStoff = Stoff{};
    // The product 0.5 * 1.5 = 0.75 lies between the two limits, so 6 is all that is left.
    AktStoff.Tkrit = 0.5;
    AktStoff.pkrit = 1.5;
    EXPECT_EQ(HLVListe(), (Liste{6}));
    AktStoff.Tkrit = 0;
    EXPECT_EQ(HLVListe(), (Liste{0}));
}

TEST(ModellWahl, IdealGasHeatCapacityFollowsWhatTheSubstanceHas) {
    // vorher and danach are type codes, eintrag is a position in the list. Type 2 stands at
    // position 1 in {1, 2} but at position 0 in {2}.
    struct Fall {
        bool poly, sinh;
        int vorher, danach, eintrag;
        Liste liste;
    };
    // With both forms present an unset type becomes 2, but a chosen 1 stays. A chosen form the
    // substance lacks gives way to the other one, or to 0 when there is none.
    const Fall faelle[] = {
        {true, true, 0, 2, 1, {1, 2}},  {true, false, 0, 1, 0, {1}},   {false, false, 0, 0, 0, {0}},
        {false, true, 1, 2, 0, {2}},    {false, false, 1, 0, 0, {0}},  {true, false, 2, 1, 0, {1}},
        {false, false, 2, 0, 0, {0}},   {true, true, 1, 1, 0, {1, 2}}, {true, true, 2, 2, 1, {1, 2}},
    };
    for (const auto& f : faelle) {
        AktStoff.cpIdGPolyDa = f.poly;
        AktStoff.cpIdGSinhDa = f.sinh;
        Modell.cpIdGTyp = f.vorher;
        EXPECT_EQ(CpListe(), f.liste);
        // The list depends on the data alone, but the position is looked up for the current type,
        // so the correction must come before CpListenIndex.
        KorrigiereCpIdGTyp();
        EXPECT_EQ(Modell.cpIdGTyp, f.danach) << f.poly << f.sinh << f.vorher;
        EXPECT_EQ(CpListenIndex(), f.eintrag) << f.poly << f.sinh << f.vorher;
        // The way back closes the circle: the text of the selected entry must lead to the
        // corrected type.
        EXPECT_EQ(cpCodeAusText(cpListenText(f.liste[static_cast<size_t>(f.eintrag)])), f.danach);
    }
}

TEST(ModellWahl, WatsonExponentByTheReducedBoilingTemperature) {
    struct Fall {
        float Tsiede;
        double Tkrit;
        std::vector<std::string> liste;
    };
    // The second entry depends on Tsiede / Tkrit: 0.50 and 0.57 give 0.30, 0.71 and 0.90 give
    // 0.41. Without a critical temperature there is no ratio and only the fixed 0.38 remains.
    const Fall faelle[] = {
        {50, 100, {"0.38", "0.30"}},
        {57, 100, {"0.38", "0.30"}},
        {71, 100, {"0.38", "0.41"}},
        {90, 100, {"0.38", "0.41"}},
        {231, 0, {"0.38"}},
    };
    for (const auto& f : faelle) {
        AktStoff.Tsiede = f.Tsiede;
        AktStoff.Tkrit = f.Tkrit;
        EXPECT_EQ(WatsonListe(), f.liste) << f.Tsiede;
    }
    AktStoff.Tsiede = 64;
    AktStoff.Tkrit = 100;
    const auto l = WatsonListe();
    ASSERT_EQ(l.size(), 2u);
    // Between the two constant ranges the exponent is linear: 0.74 * 0.64 - 0.116 = 0.3576. 0.64f
    // is about 1.4e-8 below 0.64, which shows in the digits of the text, so the expected value
    // starts from the float too.
    EXPECT_EQ(l[1], Str(0.74 * static_cast<double>(0.64f) - 0.116)) << "from the 32-bit Tr";
    EXPECT_NEAR(Val(l[1]), 0.3576, 1e-7);
}

TEST(ModellWahl, NamesAndCodes) {
    EXPECT_EQ(pLVListenText(3), "Frost/Kalkwarf (KDB-Gl)");
    // Blanks around a name are ignored, but the name itself must be complete: the shortened Lempe
    // / Ji below finds no code.
    EXPECT_EQ(pLVCodeAusText("  Frost/Kalkwarf (KDB-Gl)  "), 3);
    EXPECT_EQ(EOSCodeAusText("CEOS Lempe / Ji I"), 7);
    EXPECT_EQ(EOSCodeAusText("CEOS Lempe / Ji"), -1);
    EXPECT_EQ(HLVCodeAusText("keine"), -1) << "the heat-of-vaporisation list searches 1..7";
    EXPECT_EQ(HLVCodeAusText(GlobalHLVName), 7);
    const char* codes[] = {"000", "ALP", "AHP", "FRO", "WAG", "AUG", "KFW", "KFR", "THO"};
    for (int i = 0; i <= 8; ++i) EXPECT_EQ(pLVCodeVon(i), codes[i]);
    // The result is a position, and 0 stands both for the first entry and for a model not in the
    // list, so callers cannot tell the two apart.
    EXPECT_EQ(ListenIndexVon({3, 4, 1}, 1), 2);
    EXPECT_EQ(ListenIndexVon({3, 4, 1}, 2), 0) << "a model the list lacks";
    EXPECT_EQ(ListenIndexVon({0, 2, 4}, 0), 0);
}

TEST(ModellWahl, HelpContextsFollowTheChosenModel) {
    // Related equations share a context, as 7 and 8 or 10 and 16 do. Unknown equations of state
    // give 0, whereas the heat of vaporisation types 0 and 4 lead to 15340.
    const std::pair<int, int> eos[] = {{0, 47}, {2, 51}, {3, 52}, {4, 53}, {5, 54}, {6, 55},
                                       {7, 56}, {8, 56}, {10, 13}, {16, 13}, {-1, 0}, {9, 0}};
    for (auto [typ, k] : eos) EXPECT_EQ(EOSHilfeKontext(typ), k) << typ;
    const std::pair<int, int> hlv[] = {{1, 62}, {5, 63}, {6, 63}, {7, 70}, {0, 15340}, {4, 15340}};
    for (auto [typ, k] : hlv) EXPECT_EQ(HLVHilfeKontext(typ), k) << typ;
    const std::pair<int, int> p[] = {{1, 15230}, {4, 15230}, {5, 58}, {6, 60}, {7, 60}, {8, 59}, {0, 0}};
    for (auto [typ, k] : p) EXPECT_EQ(pHilfeKontext(typ), k) << typ;
}

TEST(ModellWahl, TheLiquidDensityAvailability) {
    AktStoff.rhoLGl.Tmin = 85;
    AktStoff.rhoLGl.Tmax = 360;
    EXPECT_EQ(RhoLVerfuegbarkeit(), (std::array<std::string, 2>{"Parameter aus Datenbank verfügbar",
                                                                 "Gültigkeit: T = 85 ... 360 K"}));
    // The lower limit alone decides: Tmax is still 360, yet the range text disappears.
    AktStoff.rhoLGl.Tmin = 0;
    EXPECT_EQ(RhoLVerfuegbarkeit(), (std::array<std::string, 2>{"Parameter nicht verfügbar", ""}));
}

// The members are constructed before SetUp runs, and each test gets new ones, so recorded messages
// and curve events belong to that test alone. The window controls are only referenced and live
// outside the fixture.
class Anwenden : public ::testing::Test {
protected:
    void SetUp() override {
        test::SetzePropan();
        Modell.pLVTyp = 4;
        Modell.GlobalKonzept = true;
    }
    platform::MainWindowControls& w = platform::MainWindow();
    platform::ScriptedServices svc;
    test::KurvenDiensteAufnahme kurven;
};

TEST_F(Anwenden, ACubicEquationEnablesTheMenusAndFillsTheStatusBar) {
    // Cleared first, so that a value above 0.1 afterwards can only come from this call.
    Eos.vkritCalc = 0;
    ASSERT_TRUE(WendeModelleAn());
    for (const char* name : {"Toolbar1(8)", "Toolbar1(15)", "mnuModel", "mnuData_ParameterEOS", "mnuFitting",
                             "mnuCalcMain", "mnuOptions", "mnu2D", "mnu3D", "mnu3DSub(1)", "mnuCalc(15)",
                             "mnuCalc(18)"})
        EXPECT_TRUE(w.Enabled(name)) << name;
    EXPECT_EQ(w.PanelText(2), "Propan");
    EXPECT_EQ(w.PanelText(3), "CEOS Peng / Robinson (GLOBAL-Konzept)");
    EXPECT_EQ(w.PanelText(4), "Dampfdruck-Gleichung: Wagner (KDB-Gl)");
    EXPECT_GT(Eos.vkritCalc, 0.1) << "the constants were computed";
    EXPECT_EQ(kurven.ereignisse, (std::vector<std::string>{"IniStandardBereich"}));
    EXPECT_TRUE(svc.msg.shown.empty());

    // Without the GLOBAL concept the remark about the concept moves from panel 3 to panel 4, where
    // it also replaces the leading words.
    Modell.GlobalKonzept = false;
    WendeModelleAn();
    EXPECT_EQ(w.PanelText(3), EOSNamen[6]);
    EXPECT_EQ(w.PanelText(4), "Wagner (KDB-Gl) (PARTIAL-Konzept)");
}

TEST_F(Anwenden, AVapourOnlyEquationDisablesTheVolumeSurfaceAndTheGlobalVessel) {
    Modell.EOSTyp = 13;
    Modell.NurVPhase = true;
    Modell.GlobalKonzept = false;
    // Switched on beforehand, so that the later false proves the step switched it off.
    w.SetEnabled("mnuCalc(15)", true);
    ASSERT_TRUE(WendeModelleAn());
    EXPECT_FALSE(w.Enabled("mnu3DSub(1)"));
    EXPECT_FALSE(w.Enabled("mnuCalc(15)"));
    EXPECT_EQ(w.PanelText(3), EOSNamen[13]);
    // GlobalKonzept is false here as well, but a vapour-only equation gets no PARTIAL remark.
    EXPECT_EQ(w.PanelText(4), "Dampfdruck-Gleichung: Wagner (KDB-Gl)");
}

TEST_F(Anwenden, WithoutCriticalDataTheCalculationsStayOff) {
    AktStoff.pkrit = 0;
    Modell.EOSTyp = 0;
    // Missing critical data are no failure: the step reports success and leaves fitting and
    // parameters usable.
    ASSERT_TRUE(WendeModelleAn());
    for (const char* name : {"mnuCalcMain", "mnuOptions", "mnu2D", "mnu3D"}) EXPECT_FALSE(w.Enabled(name)) << name;
    EXPECT_TRUE(w.Enabled("mnuFitting"));
    EXPECT_TRUE(w.Enabled("mnuData_ParameterEOS"));
}

TEST_F(Anwenden, AMissingAcentricFactorOnlyWarns) {
    AktStoff.Omega = 0;
    // Either model can call for the warning: equation 4 does without the factor, but together with
    // heat of vaporisation type 3 it warns. Each warning row differs from the one before it,
    // otherwise the warning would be held back as already given.
    for (auto [eos, hlv, warnt] : {std::tuple{5, 0, true}, std::tuple{6, 0, true}, std::tuple{14, 0, true},
                                   std::tuple{4, 3, true}, std::tuple{4, 2, false}, std::tuple{13, 0, false}}) {
        svc.msg.shown.clear();
        Modell.EOSTyp = eos;
        Modell.HLVTyp = hlv;
        WendeModelleAn();
        ASSERT_EQ(svc.msg.shown.size(), warnt ? 1u : 0u) << eos << " " << hlv;
        if (warnt) {
            EXPECT_EQ(svc.msg.shown[0].text,
                      "Kein azentrischer Faktor OMEGA verfügbar.\nEs wird mit OMEGA = 0 gerechnet.\n"
                      "(Eingabemöglichkeit im Stoffdaten-Editor)");
            EXPECT_EQ(svc.msg.shown[0].title, "WARNUNG");
            EXPECT_EQ(svc.msg.shown[0].style, platform::vbOKOnly);
        }
        EXPECT_TRUE(w.Enabled("mnu2D")) << "the step goes on";
    }
}

// The refreshed lists of the model window apply the models several times in a
// row: the warning comes once for a substance and its models, again when they
// change or the factor was there in between.
TEST_F(Anwenden, TheMissingAcentricFactorIsSaidOnceForTheSameModels) {
    AktStoff.Omega = 0;
    Modell.EOSTyp = 6;
    Modell.HLVTyp = 2;
    const auto warnungen = [&] {
        int n = 0;
        // Counts by title, so other messages do not disturb the result. The log is never cleared,
        // so the expected numbers are running totals.
        for (const auto& m : svc.msg.shown) n += m.title == "WARNUNG";
        return n;
    };
    for (int i = 0; i < 3; ++i) WendeModelleAn();
    EXPECT_EQ(warnungen(), 1);
    Modell.EOSTyp = 5;
    WendeModelleAn();
    EXPECT_EQ(warnungen(), 2) << "another equation of state";
    AktStoff.StoffName = "anderer Stoff";
    WendeModelleAn();
    EXPECT_EQ(warnungen(), 3) << "another substance";
    AktStoff.Omega = 0.152;
    // This pass gives no warning itself but ends the memory of the last one, so the same substance
    // and models warn again.
    WendeModelleAn();
    AktStoff.Omega = 0;
    WendeModelleAn();
    EXPECT_EQ(warnungen(), 4) << "the factor was there in between";
}

TEST_F(Anwenden, FailedConstantsStopTheStep) {
    // Lempe-Ji without its parameter program in the program directory.
    Modell.EOSTyp = 7;
    ASSERT_FALSE(WendeModelleAn());
    EXPECT_FALSE(svc.msg.shown.empty()) << "the exchange reports its failure";
    // The model menu must stay usable so that another equation can be chosen, while calculations,
    // status text and curve ranges are left alone.
    EXPECT_TRUE(w.Enabled("mnuModel"));
    EXPECT_FALSE(w.Enabled("mnu2D"));
    EXPECT_EQ(w.PanelText(2), "");
    EXPECT_TRUE(kurven.ereignisse.empty());
}

TEST_F(Anwenden, HandInputConstantsStayAsTyped) {
    Modell.EOSTyp = 10;
    Modell.NurVPhase = true;
    // The constants are typed before the step, which must not overwrite them. With b1 and b2 at 0
    // the virial coefficient equals b0 at every temperature tried.
    SetzeVirialKonstanten({" .1", "0", "0"});
    ASSERT_TRUE(WendeModelleAn());
    EXPECT_EQ(Eos.EOSPar[1][0], 0.1);
    for (double T : {200.0, 300.0, 1000.0}) EXPECT_DOUBLE_EQ(CalcVirialB(10, T), 0.1) << T;
}

TEST_F(Anwenden, ACubicEquationClearsThePartialCurveOfALoadedOptionsWindow) {
    struct Fall {
        int eos;
        bool nurV;
        bool optionenGeladen;
        bool aus;
    } faelle[] = {
        {6, false, true, true},
        {6, false, false, false},
        {13, true, true, false},
    };
    for (const auto& f : faelle) {
        std::vector<std::string> log;
        std::optional<test::FensterAttrappe> optionen;
        // The window lasts for one pass only. It is declared after log and so goes first, which
        // keeps the address it was given valid.
        if (f.optionenGeladen) optionen.emplace("frmQOptions", &log);
        Modell.EOSTyp = f.eos;
        Modell.NurVPhase = f.nurV;
        Option.PartialKurve = true;
        const ModellAnwendung a = WendeModelleAn();
        EXPECT_TRUE(a.Angewendet) << f.eos;
        EXPECT_EQ(a.PartialKurveAus, f.aus) << f.eos << " " << f.optionenGeladen;
        EXPECT_EQ(Option.PartialKurve, !f.aus) << f.eos << " " << f.optionenGeladen;
    }
}

TEST_F(Anwenden, CorrelatedVapourPressureEquationsAreSetUp) {
    Modell.pLVTyp = 8;
    // Emptied first, so the coefficients checked below must come from the step for type 8.
    AktStoff.ParTHO = {};
    WendeModelleAn();
    EXPECT_NE(AktStoff.ParTHO.K[1], 0);
    EXPECT_NE(AktStoff.ParTHO.K[3], 0);
}

// A decimal comma is the point; an empty constant is 0 (one left out); a text
// that is not wholly a number writes none of the three and is named.
TEST(ModellWahl, VirialConstantsAsTextAndBack) {
    platform::ScriptedServices svc;
    EXPECT_TRUE(SetzeVirialKonstanten({" .1", "250", "1,5"}));
    EXPECT_EQ(Eos.EOSPar[1][0], 0.1);
    EXPECT_EQ(Eos.EOSPar[1][1], 250);
    EXPECT_EQ(Eos.EOSPar[1][2], 1.5);
    EXPECT_EQ(VirialKonstantenTexte(), (std::array<std::string, 3>{" .1", " 250", " 1.5"}));
    EXPECT_TRUE(svc.msg.shown.empty());
    // The bad text stands in each of the three fields once. In the first row .2 and 300 are valid
    // and still must not be stored, so the old constants are compared after each refusal. 1E999 is
    // a number but beyond the range of a double, about 1.8e308, and gets its own message.
    const struct {
        std::array<std::string, 3> texte;
        const char* meldung;
    } faelle[] = {
        {{" .2", "300", "1.5 m"}, "\"1.5 m\" im Feld \"b2\" ist keine Zahl."},
        {{"abc", "", "2"}, "\"abc\" im Feld \"b0\" ist keine Zahl."},
        {{"1", "1E999", "2"}, "\"1E999\" im Feld \"b1\" liegt außerhalb des Zahlenbereichs."},
    };
    for (const auto& f : faelle) {
        svc.msg.shown.clear();
        EXPECT_FALSE(SetzeVirialKonstanten(f.texte));
        ASSERT_EQ(svc.msg.shown.size(), 1u);
        EXPECT_EQ(svc.msg.shown[0].text, f.meldung);
        EXPECT_EQ(VirialKonstantenTexte(), (std::array<std::string, 3>{" .1", " 250", " 1.5"})) << f.meldung;
    }
    EXPECT_TRUE(SetzeVirialKonstanten({"", " .5", ""}));
    EXPECT_EQ(VirialKonstantenTexte(), (std::array<std::string, 3>{" 0", " .5", " 0"}));
}

TEST(ModellWahl, TheCurveBoxFollowsTheNewEquation) {
    test::SetzePropan();
    Diagramm2D.KurvenArt = 3;
    // With a factor of 1 the hint shows b unconverted, in m^3/kmol.
    Einheit.VolFaktor = 1;
    KurvenBoxTexte t = KurvenBoxNachEOSWechsel();
    EXPECT_EQ(t.Oben, " für Schnitt-Kurve (CEOS Peng / Robinson)");
    EXPECT_TRUE(t.Hinweis1Sichtbar);
    ASSERT_TRUE(t.Hinweis2Setzen);
    EXPECT_EQ(t.Hinweis2, " (b = " + Str(static_cast<float>(Eos.EOSPar[1][0])) + " m^3/kmol)");

    Modell.EOSTyp = 8;
    t = KurvenBoxNachEOSWechsel();
    EXPECT_FALSE(t.Hinweis1Sichtbar);
    // Setting an empty text clears an old hint; this differs from Hinweis2Setzen being false,
    // where the box keeps what it shows.
    EXPECT_TRUE(t.Hinweis2Setzen);
    EXPECT_EQ(t.Hinweis2, "");

    // Isotherms, and vapour-only equations, leave the hint alone.
    Modell.EOSTyp = 6;
    Diagramm2D.KurvenArt = 1;
    EXPECT_FALSE(KurvenBoxNachEOSWechsel().Hinweis2Setzen);
    Diagramm2D.KurvenArt = 3;
    Modell.NurVPhase = true;
    EXPECT_FALSE(KurvenBoxNachEOSWechsel().Hinweis2Setzen);

    EXPECT_EQ(KritVolumenText(), "") << "the box did not propose the critical value";
    Diagramm.pVorgabeKritisch = true;
    Eos.vkritCalc = 0.2034567;
    // The comma is set to prove that neither text follows it. The field gets all digits without a
    // leading zero, the button five decimals: 0.2034567 becomes 0.20346.
    Prog.Dezimaltrennzeichen = ',';
    EXPECT_EQ(KritVolumenText(), " .2034567");
    EXPECT_EQ(KritVolumenKnopfText(), "v = 0.20346 m^3/kmol") << "the mask, with a point whatever the system";
}

}  // namespace
}  // namespace qirv
