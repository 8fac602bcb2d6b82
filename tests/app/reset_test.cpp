#include "app/reset.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/state.h"
#include "data/datenbank.h"
#include "platform/forms.h"
#include "platform/mainwindow.h"
#include "session/sitzung.h"
#include "support/bereichsfelder.h"

namespace qirv {
namespace {

// Stands in for a loaded window: records its unload.
struct Fenster : platform::LoadedForm {
    std::string name;
    // Not owned: the list must outlive the window, so the tests declare it before the vector of
    // windows.
    std::vector<std::string>* entladen;
    Fenster(std::string n, std::vector<std::string>* e) : name(std::move(n)), entladen(e) {
        platform::NoteFormLoaded(name, this);
    }
    // Also runs for a window already unloaded from code. For one still loaded it removes the
    // entry, so no pointer to a destroyed object stays registered.
    ~Fenster() override { platform::NoteFormUnloaded(name, this); }
    // Records and deregisters but does not delete, since the test's unique_ptr still owns the
    // object.
    bool UnloadFromCode() override {
        entladen->push_back(name);
        platform::NoteFormUnloaded(name, this);
        return true;
    }
};

// Holds 18 names, of which 14 must be unloaded and 4 must stay, so a window missing from either
// group shows up.
const char* const kAlleFenster[] = {
    "frmQBankEdit", "frmQModell",   "frmQFitting", "frmQGraph2D",   "frmGraph3D",         "frmTpRhoEdit",
    "frmKessel",    "frmCalcIn",    "frmQCalcOut", "frmParinput",   "frmQXYEdit",         "frmQTextEdit",
    "frmQStoffWahl", "frmPhantom",  "frmJOBACK",   "frmReferenz",   "frmTpVSInputBox",    "frmIsoCalc",
};

TEST(ResetProgrammStatus, UnloadsExactlyTheDependentWindowsInOrder) {
    std::vector<std::string> entladen;
    std::vector<std::unique_ptr<Fenster>> fenster;
    // Loaded in another order than the reset unloads them.
    for (auto it = std::rbegin(kAlleFenster); it != std::rend(kAlleFenster); ++it)
        fenster.push_back(std::make_unique<Fenster>(*it, &entladen));

    Bank.StoffIndex = 3;  // the substance the windows hold values of
    ResetProgrammStatus();

    // Comparing the whole list checks the order and also that no window is unloaded twice.
    EXPECT_EQ(entladen, (std::vector<std::string>{"frmQBankEdit", "frmQModell", "frmQFitting", "frmQGraph2D",
                                                  "frmGraph3D", "frmTpRhoEdit", "frmKessel", "frmCalcIn",
                                                  "frmQCalcOut", "frmParinput", "frmJOBACK", "frmReferenz",
                                                  "frmIsoCalc", "frmTpVSInputBox"}));
    for (const char* name : {"frmQXYEdit", "frmQTextEdit", "frmQStoffWahl", "frmPhantom"})
        EXPECT_TRUE(platform::IsFormLoaded(name)) << name;
}

// Without a current substance the Joback estimator holds an estimate of none,
// which the substance chosen next takes: the reset behind that choice keeps it.
TEST(ResetProgrammStatus, WithoutASubstanceTheJobackEstimatorStays) {
    std::vector<std::string> entladen;
    std::vector<std::unique_ptr<Fenster>> fenster;
    for (const char* n : {"frmJOBACK", "frmReferenz"}) fenster.push_back(std::make_unique<Fenster>(n, &entladen));
    // Index 0 stands for no current substance; with index 3 in the first test the same window is
    // unloaded.
    Bank.StoffIndex = 0;
    ResetProgrammStatus();
    EXPECT_EQ(entladen, std::vector<std::string>{"frmReferenz"});
    EXPECT_TRUE(platform::IsFormLoaded("frmJOBACK"));
}

TEST(ResetProgrammStatus, LoadsNoWindowThatIsNotLoaded) {
    ResetProgrammStatus();
    EXPECT_TRUE(platform::LoadedFormNames().empty());
}

TEST(ResetProgrammStatus, RestoresReferenceAmbientStateAndRanges) {
    // The values differ from what the reset writes, so a field it forgets keeps a visible trace.
    Daten.StapelModus = true;
    Daten.TpRhoGeaendert = true;
    Daten.AnzahlDatensaetze = 7;
    Bank.StoffIndex = 12;
    Modell.HLVTyp = 4;
    Modell.EOSTyp = 6;
    Modell.pLVCode = "WAG";
    Modell.GlobalKonzept = Modell.GlobalBerechnung = false;
    // The code 10 is the one entry expected to survive; the other six must change.
    Bezug = {10, 300.0f, 50.0f, 11.0, 12.0, 280.0, 90.0};
    Eos.EOSPar[0][0] = 1.5;
    Eos.EOSPar[3][1] = 2.5;
    auto& b = Diagramm.BereichsVorgabe;
    // Sets every range to 5, so one the reset skips still reads 5 afterwards, as aMax and aMin
    // must.
    b = test::AlleBereiche(5);
    Vorgabe.VorgabeT = 400;

    ResetProgrammStatus();

    EXPECT_FALSE(Daten.StapelModus);
    EXPECT_EQ(Daten.AnzahlDatensaetze, 7) << "the points stay";
    EXPECT_TRUE(Daten.TpRhoGeaendert) << "and stay changed: the exit still offers them for saving";
    EXPECT_EQ(Bank.StoffIndex, 0);
    EXPECT_EQ(Modell.HLVTyp, 0);
    EXPECT_EQ(Modell.EOSTyp, 6) << "the model choice stays";
    EXPECT_EQ(Modell.pLVCode, "WAG");
    EXPECT_TRUE(Modell.GlobalKonzept);
    EXPECT_TRUE(Modell.GlobalBerechnung);
    EXPECT_EQ(Bezug.NormierungsCode, 10) << "the code is not the reset's";
    EXPECT_EQ(Bezug.To, 298.15f);
    EXPECT_EQ(Bezug.po, 0.0f) << "reference pressure 0 beside ambient 101.325";
    EXPECT_EQ(Bezug.hRef, 0.0);
    EXPECT_EQ(Bezug.sRef, 0.0);
    // Tu is compared as a double and To above as a float; 298.15 and 298.15f are not the same
    // number, so the suffixes matter.
    EXPECT_EQ(Bezug.Tu, 298.15);
    EXPECT_EQ(Bezug.pu, 101.325);
    for (const auto& zeile : Eos.EOSPar)
        for (double x : zeile) EXPECT_EQ(x, 0.0);
    // Each entry pairs a name with a pointer to a member. The five named ranges have their own
    // expected value, and any other must be 0.
    for (const auto& [name, feld] : test::BereichsFelder) {
        const std::string n = name;
        const float soll = n == "aMax" || n == "aMin" ? 5
                           : n == "pMin"              ? 0.001f
                           : n == "TInvMax"           ? 700
                           : n == "pInvMax"           ? 70000
                                                      : 0;
        EXPECT_EQ(b.*feld, soll) << n;
    }
    EXPECT_EQ(Vorgabe.VorgabeT, 400) << "the curve presets stay";
}

// The rows' editor goes grey from the menu as from its button: without a
// substance its files would be loaded beside none.
TEST(ResetProgrammStatus, DisablesWhatNeedsASubstanceAndLeavesTheRest) {
    auto& w = platform::MainWindow();
    const std::vector<std::string> aus = {"mnuCalcMain", "mnuOptions", "mnuFitting", "mnu2D", "mnu3D",
                                          "mnuData_SaveProject", "mnuData_EditDatenbank", "cmdDatenDiagnose",
                                          "Toolbar1(8)", "Toolbar1(11)", "Toolbar1(15)", "Toolbar1(20)",
                                          "Toolbar1(22)", "Toolbar1(28)", "Toolbar1(32)", "mnuData_BatchEdit"};
    const std::vector<std::string> bleiben = {"mnuStoffwahl", "mnuModel", "mnuProjectStatus",
                                              "mnuData_BatchInput", "Toolbar1(26)"};
    // Both groups are enabled first, so a disabled control was switched off by the reset and an
    // enabled one was really left alone.
    for (const auto& n : aus) w.SetEnabled(n, true);
    for (const auto& n : bleiben) w.SetEnabled(n, true);
    w.SetLampColor(platform::RGB(50, 255, 50));

    ResetProgrammStatus();

    for (const auto& n : aus) EXPECT_FALSE(w.Enabled(n)) << n;
    for (const auto& n : bleiben) EXPECT_TRUE(w.Enabled(n)) << n;
    EXPECT_EQ(w.LampColor(), platform::RGB(50, 255, 50)) << "the lamp keeps its colour";
}

}  // namespace
}  // namespace qirv
