#pragma once
// The program started without a project, the sample database and its synonym
// file in the program directory; a test opens the database as a user does.
// The windows a test opened are unloaded after it.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QTest>
#include <filesystem>
#include <functional>
#include <string>

#include "app/ui/mdiqirv.h"
#include "calcsetup/ui/frmqmodell.h"
#include "core/state.h"
#include "curves/ui/frmtpvsinputbox.h"
#include "diagram2d/graph2d.h"
#include "platform/forms.h"
#include "platform/scripted.h"
#include "session/programm.h"
#include "stofftippen.h"
#include "support/test_env.h"

namespace qirv::test {

class MitBeispielbank : public ::testing::Test {
protected:
    void SetUp() override {
        programmEnde = mdiQIRV::ProgrammEnde;
        mdiQIRV::ProgrammEnde = [] {};
        namespace fs = std::filesystem;
        for (const char* n : {"QIRV.Q07", "SYNOM7.TXT"})
            fs::copy_file(fs::path(QIRV_PROGRAM_DIR) / n, fs::path(Prog.ProgrammVerzeichnis) / n);
    }
    void TearDown() override {
        // The exit asks about substance data a test took over and about values
        // typed in the substance editor: a test's end is no user's exit.
        StoffAenderung = {};
        platform::UnloadForm("frmQBankEdit");
        for (const std::string& n : platform::LoadedFormNames()) platform::UnloadForm(n);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        mdiQIRV::ProgrammEnde = programmEnde;
    }

    // The main window at 1600 x 1000; the sample database opened from the
    // data menu and water typed into the substance choice.
    void WasserGewaehlt() { StoffGewaehlt("wasser"); }
    // ... another substance typed, `name`.
    void StoffGewaehlt(const char* name) {
        auto& w = mdiQIRV::Instance();
        w.resize(1600, 1000);
        w.Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w, test::Frist(5000)));
        svc.fileDialog.answers.push_back(
            {false, (std::filesystem::path(Prog.ProgrammVerzeichnis) / "QIRV.Q07").string(), 1});
        emit w.Untermenue("mnuData")->aboutToShow();
        w.Menu("mnuData_OpenBank(0)")->trigger();
        StoffTippen(name);
    }
    // ... and Peng-Robinson taken in the model window.
    void WasserMitPengRobinson() {
        ASSERT_NO_FATAL_FAILURE(WasserGewaehlt());
        auto& modelle = frmQModell::Instance();
        ui::SetListIndex(modelle.EOSKombi, modelle.EOSKombi->findText("CEOS Peng / Robinson"));
        ui::Press(modelle.cmdOKModell);
        frmQModell::UnloadDefault();
    }
    // ... and the p-v isotherm drawn at the proposed temperature.
    void WasserIsotherme() {
        ASSERT_NO_FATAL_FAILURE(WasserMitPengRobinson());
        auto& w = mdiQIRV::Instance();
        for (const char* m : {"mnu2D", "mnuGraf(1)"}) emit w.Untermenue(m)->aboutToShow();
        w.Menu("mnuGraf_sub_cut(1)")->trigger();
        auto& box = frmTpVSInputBox::Instance();
        box.rText->setFocus();
        QTest::keyClick(box.rText, Qt::Key_Return);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(Graph2D.AnzahlKurven, 1);
    }

    platform::ScriptedServices svc;
    std::function<void()> programmEnde;
};

}  // namespace qirv::test
