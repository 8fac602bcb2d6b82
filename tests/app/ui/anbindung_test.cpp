// Across the whole menu bar and tool bar: every command whose window or
// procedure is part of the program has its handler; only the commands of
// windows not built yet stay disabled on screen.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "app/hauptmenue.h"
#include "calcsetup/eingabe.h"
#include "calcsetup/propan_fixture.h"
#include "calcsetup/ui/frmparinput.h"
#include "calcsetup/ui/frmqmodell.h"
#include "session/zustandsdienste.h"
#include "support/dienste_fake.h"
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

// The diagram items draw into the 2D and 3D windows.
const char* DiagrammFenster(const std::string& name) {
    if (name.rfind("mnuGraf", 0) == 0 || name == "mnuInversionsKurve") return "frmQGraph2D";
    if (name.rfind("mnu3DSub", 0) == 0) return "frmGraph3D";
    return nullptr;
}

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
        if (const char* fenster = DiagrammFenster(z.Name); fenster && !ui::HasFormClass(fenster))
            erwartet.insert(z.Name);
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
    // The diagram items follow their windows: both diagram windows are part of the program.
    ASSERT_TRUE(ui::HasFormClass("frmQGraph2D"));
    EXPECT_EQ(erwartet.count("mnuGraf_sub_cut(1)"), 0u);
    EXPECT_FALSE(ohneHandler.count("mnuGraf_sub_cut(1)"));
    ASSERT_TRUE(ui::HasFormClass("frmGraph3D"));
    for (int i : {0, 1, 2, 4, 10}) EXPECT_FALSE(ohneHandler.count("mnu3DSub(" + std::to_string(i) + ")")) << i;

    auto programmEnde = mdiQIRV::ProgrammEnde;
    mdiQIRV::ProgrammEnde = [] {};
    mdiQIRV::UnloadDefault();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    mdiQIRV::ProgrammEnde = programmEnde;
}

}  // namespace
}  // namespace qirv

namespace qirv {
namespace {

// Buttons inside windows that lead to work not built yet are disabled too: the
// database editor's button of the model window, and "Berechnen" of the input
// dialog until the state calculation is installed.
TEST(Anbindung, ButtonsOfWorkNotBuiltYetAreDisabled) {
    platform::ScriptedServices svc;
    test::SetzePropan();
    EXPECT_EQ(frmQModell::Instance().cmdEditDatenBank->isEnabled(), ui::HasFormClass("frmQBankEdit"));
    frmQModell::UnloadDefault();

    struct Fall {
        int art;
        bool mitBerechnung;
        bool frei;
    } faelle[] = {
        {EingabeDirekt + 3, false, false},
        {EingabeBehaelter, false, false},
        {EingabeBezugspunkt, false, true},  // only stores the reference point
        {EingabeDirekt + 3, true, true},
        {EingabeBehaelter, true, true},
    };
    for (const Fall& f : faelle) {
        std::optional<test::ZustandsDiensteAufnahme> zustand;
        if (f.mitBerechnung) zustand.emplace();
        Modell.BerechnungsModus = 3;
        Eingabe.EingabeArt = f.art;
        auto& e = frmParinput::Instance();
        EXPECT_EQ(e.cmdParameter_OK->isEnabled(), f.frei) << f.art << " " << f.mitBerechnung;
        frmParinput::UnloadDefault();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace
}  // namespace qirv
