/*
 * Checks two pieces of process-wide state: the registry of loaded windows, which is keyed by name,
 * and the stored state of the main window. Fake windows enter themselves with NoteFormLoaded;
 * unloading calls back into UnloadFromCode, where the window takes its own entry out again.
 * Because the registry outlives a test, each test has to leave it empty.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/statereset.h"
#include "platform/forms.h"
#include "platform/mainwindow.h"

namespace qirv::platform {
namespace {

// A refusal returns before the log and the registry are touched, so a cancelled unload leaves no
// trace. The log belongs to the test and must outlive the form.
struct FakeForm : LoadedForm {
    std::string name;
    std::vector<std::string>* log;
    bool refuse = false;
    FakeForm(std::string n, std::vector<std::string>* l) : name(std::move(n)), log(l) {}
    bool UnloadFromCode() override {
        if (refuse) return false;
        log->push_back(name);
        NoteFormUnloaded(name, this);
        return true;
    }
};

TEST(FormRegistry, AnswersByNameAndUnloadsOnlyLoadedWindowsInOrder) {
    std::vector<std::string> log;
    FakeForm model("frmQModell", &log), result("frmQCalcOut", &log);
    NoteFormLoaded(model.name, &model);
    NoteFormLoaded(result.name, &result);
    EXPECT_TRUE(IsFormLoaded("frmQModell"));
    EXPECT_FALSE(IsFormLoaded("frmQGraph2D"));
    EXPECT_EQ(LoadedFormNames(), (std::vector<std::string>{"frmQModell", "frmQCalcOut"}));

    // The order differs from the load order on purpose: the log must follow this list. The name in
    // the middle is known but not loaded, so it is skipped without an error.
    UnloadForms({"frmQCalcOut", "frmQGraph2D", "frmQModell"});
    EXPECT_EQ(log, (std::vector<std::string>{"frmQCalcOut", "frmQModell"}));
    EXPECT_TRUE(LoadedFormNames().empty());
}

TEST(FormRegistry, ACancelledUnloadKeepsTheWindowAndUnknownNamesAreRefused) {
    std::vector<std::string> log;
    FakeForm keeper("frmQFitting", &log);
    keeper.refuse = true;
    NoteFormLoaded(keeper.name, &keeper);
    EXPECT_FALSE(UnloadForm("frmQFitting"));
    EXPECT_TRUE(IsFormLoaded("frmQFitting"));
    EXPECT_THROW(NoteFormLoaded(keeper.name, &keeper), std::logic_error);
    // The refusing form never removes its own entry, so the test does; otherwise the registry
    // would keep a pointer to a dead stack object.
    NoteFormUnloaded(keeper.name, &keeper);

    EXPECT_THROW(IsFormLoaded("frmQModel"), std::invalid_argument);
    EXPECT_THROW(UnloadForm("Form1"), std::invalid_argument);
}

TEST(MainWindowStore, StartsInDesignStateAndIsResetWithTheProgramState) {
    auto& w = MainWindow();
    EXPECT_FALSE(w.Enabled("mnu2D"));
    EXPECT_FALSE(w.Enabled("mnuCalc(15)"));
    EXPECT_TRUE(w.Enabled("mnuCalc(16)"));
    EXPECT_TRUE(w.Enabled("Toolbar1(8)"));
    EXPECT_EQ(w.LampColor(), vbButtonFace);
    w.SetEnabled("mnu2D", true);
    w.SetPanelText(2, "Wasser");
    w.SetLampColor(RGB(255, 0, 0));
    // Red sits in the lowest byte, so RGB(255, 0, 0) reads back as 0x0000FF.
    EXPECT_EQ(w.LampColor(), 0x0000FFu);
    EXPECT_THROW(w.SetPanelText(5, "x"), std::out_of_range);

    ResetAllProgramState();
    EXPECT_FALSE(w.Enabled("mnu2D"));
    EXPECT_EQ(w.PanelText(2), "");
    EXPECT_EQ(w.LampColor(), vbButtonFace);
}

}  // namespace
}  // namespace qirv::platform
