#pragma once
// The program as a user starts it with the sample project (water with
// Peng-Robinson) on the command line: the main window shown, the project's
// status closed; the windows a test opens are unloaded after it.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSize>
#include <QTimer>
#include <QTest>
#include <functional>

#include "../beispiel.h"
#include "app/start.h"
#include "app/ui/mdiqirv.h"
#include "core/state.h"
#include "data/ui/frmqcmndlg.h"
#include "data/ui/frmqtextedit.h"
#include "editors/xyedit.h"
#include "platform/forms.h"
#include "platform/scripted.h"
#include "platform/ui/forms.h"
#include "support/modal.h"
#include "stofftippen.h"
#include "support/test_env.h"

namespace qirv::test {

class MitBeispielprojekt : public ::testing::Test {
protected:
    // `bildschirmfuellend`: the main window covers the free desktop, as a
    // maximised one does (its title bar and borders left aside); otherwise it
    // stands where the start put it.
    explicit MitBeispielprojekt(bool bildschirmfuellend = false) : bildschirmfuellend_(bildschirmfuellend) {}
    // `groesse`: the main window's size in pixels.
    explicit MitBeispielprojekt(QSize groesse) : bildschirmfuellend_(false), groesse_(groesse) {}

    void SetUp() override {
        programmEnde = mdiQIRV::ProgrammEnde;
        mdiQIRV::ProgrammEnde = [] {};
        Start.Kommandozeile = BeispielprojektImProgrammverzeichnis();
        auto& w = mdiQIRV::Instance();
        if (bildschirmfuellend_) w.setGeometry(ui::Arbeitsflaeche(&w));
        else if (groesse_.isValid()) w.resize(groesse_);
        w.Show();
        // On a real desktop the window manager maps it, in its own time.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w, Frist(5000))) << "the main window never exposed";
        QCoreApplication::processEvents();
    }
    void TearDown() override {
        for (const char* n : {"frmJOBACK", "frmQBankEdit", "frmTpRhoEdit", "frmQXYEdit", "frmQCmnDlg", "frmParinput",
                              "frmCalcIn", "frmQOptions", "frmQStoffWahl", "frmQModell", "frmReferenz",
                              "frmBParInput", "frmCEOSDiagnose", "frmQCalcOut", "frmIsoCalc", "frmKessel",
                              "frmGraph3D", "frmInputProzessLinien", "frmTpVSInputBox", "frmQGraph2D"})
            platform::UnloadForm(n);
        // The main window's unload runs the exit, which asks until changed data
        // are saved or the user says no; a test's end is no user's exit.
        Daten.TpRhoGeaendert = false;
        XYEdit.XYGeaendert = false;
        StoffAenderung = {};
        mdiQIRV::UnloadDefault();
        frmQTextEdit::UnloadDefault();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        mdiQIRV::ProgrammEnde = programmEnde;
    }
    static mdiQIRV& W() { return mdiQIRV::Instance(); }
    // The substance chosen as a user does: the choice opened, its name typed.
    static void WaehleStoff(const char* stoff) {
        W().RufeAuf("mnuStoffwahl");
        StoffTippen(stoff);
        QCoreApplication::processEvents();
    }
    // The own file dialog answered with `pfad` as soon as it shows.
    static void DateiImDialog(const std::string& pfad) {
        QTimer::singleShot(0, [pfad] {
            frmQCmnDlg& d = frmQCmnDlg::Instance();
            ui::SetText(d.txtOpenFile, QString::fromStdString(pfad));
            ui::Press(d.cmdOpenOK);
        });
    }

    platform::ScriptedServices svc;
    ProjektStatusSchliesser status;
    std::function<void()> programmEnde;

private:
    bool bildschirmfuellend_;
    QSize groesse_;
};

}  // namespace qirv::test
