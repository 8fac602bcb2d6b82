#pragma once
// The 2D diagram window on screen (offscreen) inside the main window's MDI
// area, with scripted services and the stand-in curve engine: water, the range
// 0..100 on both axes, the window closed again after each test; or n-butane
// with the real engine.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include "../kurvenrechner_attrappe.h"
#include "core/state.h"
#include "curves/bereiche.h"
#include "curves/butan_fixture.h"
#include "curves/kurvenfenster.h"
#include "curves/zentrale2d.h"
#include "diagram2d/ui/frmqgraph2d.h"
#include "platform/scripted.h"
#include "session/fensterpos.h"
#include "session/sitzung.h"
#include "support/test_env.h"

namespace qirv::test {

class Fenster2DBildschirm : public ::testing::Test {
protected:
    void SetUp() override {
        SetzeStartPositionen(20000);
        AktStoff.StoffName = "Wasser  ";
        Diagramm2D.AktBereich = Diagramm2D.StdBereich = {0, 0, 100, 100};
        Diagramm2D.Titel = "Isothermen";
        frmQGraph2D::Anschliessen();
        ui::MdiHost()->resize(1200, 800);
        ui::MdiHost()->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(ui::MdiHost(), test::Frist(5000)));
    }
    void TearDown() override {
        frmQGraph2D::UnloadDefault();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Shown as the program shows it.
    static frmQGraph2D& Oeffne() {
        qirv::Fenster2D().Zeigen();
        auto& f = frmQGraph2D::Instance();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(f.SubWindow(), test::Frist(5000)));
        QCoreApplication::processEvents();
        return f;
    }
    static chart2d::Modell& Chart() { return frmQGraph2D::Instance().Chart(); }
    // The p-v diagram of n-butane with Peng-Robinson as the program opens it,
    // the real curve engine drawing.
    static frmQGraph2D& OeffneButanPV() {
        InstalliereKurvenrechner(nullptr);
        ButanPengRobinson();
        AktStoff.StoffName = "n-Butan";
        IniStandardBereich(Diagramm.BereichsVorgabe);
        Diagramm2D.DiagrammTyp = 1;
        Diagramm2D.DiagrammCode = "pv";
        Diagramm2D.KurvenArt = 1;
        Diagramm2D.DiagrammCodeAlt = "pv";
        Vorgabe.VorgabeT = 350;
        Graf2D_Zentrale(Diagramm2D);
        EXPECT_TRUE(frmQGraph2D::Loaded());
        return frmQGraph2D::Instance();
    }

    platform::ScriptedServices svc;
    KurvenrechnerAttrappe rechner;
};

}  // namespace qirv::test
