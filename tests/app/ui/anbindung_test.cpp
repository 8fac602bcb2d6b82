// Across the whole menu bar and tool bar: every command whose window or
// procedure is part of the program has its handler; only the commands of
// windows not built yet stay disabled on screen.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <map>
#include <set>
#include <string>

#include "app/hauptmenue.h"
#include "app/ui/mdiqirv.h"
#include "platform/scripted.h"
#include "platform/ui/forms.h"

namespace qirv {
namespace {

// The commands that open a window of later work, with that window.
const std::map<std::string, const char*> kSpaetereFenster = {
    {"mnuData_BatchInput", "frmTpRhoEdit"},     {"mnuData_BatchEdit", "frmTpRhoEdit"},
    {"mnuData_EditXY", "frmQXYEdit"},           {"mnuData_EditDatenbank", "frmQBankEdit"},
    {"mnuData_Fitting", "frmQFitting"},         {"mnuFitting", "frmQFitting"},
    {"mnuData_Joback_CritData", "frmJOBACK"},   {"mnuData_JOBACK_bildung", "frmJOBACK"},
    {"mnuData_JOBACK_cpIdG", "frmJOBACK"},      {"Toolbar1(20)", "frmTpRhoEdit"},
    {"Toolbar1(22)", "frmTpRhoEdit"},           {"Toolbar1(26)", "frmQXYEdit"},
    {"Toolbar1(28)", "frmQBankEdit"},
};

TEST(Anbindung, EveryCommandWhoseWindowExistsHasItsHandler) {
    platform::ScriptedServices svc;
    auto& w = mdiQIRV::Instance();
    std::set<std::string> ohneHandler, erwartet;
    for (const auto& [name, fenster] : kSpaetereFenster)
        if (!ui::HasFormClass(fenster)) erwartet.insert(name);

    const auto zeilen = HauptMenue();
    for (size_t i = 0; i < zeilen.size(); ++i) {
        const MenuZeile& z = zeilen[i];
        const bool untermenue = i + 1 < zeilen.size() && zeilen[i + 1].Ebene > z.Ebene;
        // Hidden items (the grid pop-ups' parents, the unused "neues Projekt beginnen")
        // and separators carry no command.
        if (!*z.Name || untermenue || std::string(z.Caption) == "-" || (z.Flags & kVerborgen)) continue;
        w.SetEnabled(z.Name, true);
        if (!w.Menu(z.Name)->isEnabled()) ohneHandler.insert(z.Name);
    }
    for (const ToolbarKnopf& k : ToolbarKnoepfe()) {
        if (!k.ToolTip) continue;
        const std::string name = "Toolbar1(" + std::to_string(k.Index) + ")";
        w.SetEnabled(name, true);
        if (!w.Knopf(k.Index)->isEnabled()) ohneHandler.insert(name);
    }
    EXPECT_EQ(ohneHandler, erwartet);

    auto programmEnde = mdiQIRV::ProgrammEnde;
    mdiQIRV::ProgrammEnde = [] {};
    mdiQIRV::UnloadDefault();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    mdiQIRV::ProgrammEnde = programmEnde;
}

}  // namespace
}  // namespace qirv
