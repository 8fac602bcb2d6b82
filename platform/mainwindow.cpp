/*
 * Answers for the main window from maps that hold only names preset by the design lists or set
 * since; other names read as enabled, visible, unchecked and without caption. MainWindow() chooses
 * between installed window and store at each call, and installing swaps just the pointer, copying
 * no values.
 */
#include "platform/mainwindow.h"

#include <stdexcept>

#include "platform/statereset.h"

namespace qirv::platform {

// The closing nullptr ends the constructor's loop; new entries go before it.
const char* const MainWindowStore::kDesignDisabled[] = {
    "mnuData_ParameterEOS", "mnuStoffwahl", "mnuModel", "mnu2D", "mnu3D",
    "mnuCalcMain",          "mnuCalc(15)",  "mnuOptions", nullptr,
};

const char* const MainWindowStore::kDesignHidden[] = {
    "mnuData_NewProject",   "mnuCalc(1)",           "mnuGraf_sub_FuV(4)",   "mnuGraf_sub_proj(12)",
    "mnuGraf_sub_proj(13)", "mnuGraf_sub_proj(14)", "mnuGraf_sub_proj(15)", "mnuGraf_sub_proj(16)",
    "mnuGraf_sub_proj(17)", "mnuGraf_sub_proj(18)", "mnuEdit1",             "mnuEdit2",
    nullptr,
};

MainWindowStore::MainWindowStore() {
    for (auto p = kDesignDisabled; *p; ++p) enabled_[*p] = false;
    for (auto p = kDesignHidden; *p; ++p) visible_[*p] = false;
}

// A misspelt name reads as enabled instead of raising an error.
bool MainWindowStore::Enabled(const std::string& control) const {
    auto it = enabled_.find(control);
    return it == enabled_.end() || it->second;
}

std::string MainWindowStore::Caption(const std::string& item) const {
    auto it = captions_.find(item);
    return it == captions_.end() ? std::string() : it->second;
}

bool MainWindowStore::Visible(const std::string& item) const {
    auto it = visible_.find(item);
    return it == visible_.end() || it->second;
}

bool MainWindowStore::Checked(const std::string& item) const {
    auto it = checked_.find(item);
    return it != checked_.end() && it->second;
}

// The array has five places so that panels 1 to 4 index it directly; 0 and 5 throw.
void MainWindowStore::SetPanelText(int panel, const std::string& text) {
    if (panel < 1 || panel > 4) throw std::out_of_range("status-bar panel " + std::to_string(panel));
    panels_[panel] = text;
}

std::string MainWindowStore::PanelText(int panel) const {
    if (panel < 1 || panel > 4) throw std::out_of_range("status-bar panel " + std::to_string(panel));
    return panels_[panel];
}

namespace {
MainWindowStore& Store() {
    static MainWindowStore store;
    return store;
}
MainWindowControls* installed = nullptr;
// Assigns a fresh store over the old one: the design state returns, and panel texts, captions and
// recorded pop-ups are dropped. The object stays at its address, so references to it remain valid,
// and an installed window stays installed.
StateResetRegistrar storeReset{[] { Store() = MainWindowStore{}; }};
}  // namespace

MainWindowControls& MainWindow() { return installed ? *installed : Store(); }

void InstallMainWindow(MainWindowControls* window) { installed = window; }

}  // namespace qirv::platform
