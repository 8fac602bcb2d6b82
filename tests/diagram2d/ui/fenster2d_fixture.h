#pragma once
// The 2D diagram window on screen (offscreen) inside the main window's MDI
// area, with scripted services and the stand-in curve engine: water, the range
// 0..100 on both axes, the window closed again after each test.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include "../kurvenrechner_attrappe.h"
#include "core/state.h"
#include "curves/kurvenfenster.h"
#include "diagram2d/ui/frmqgraph2d.h"
#include "platform/scripted.h"
#include "session/fensterpos.h"
#include "session/sitzung.h"

namespace qirv::test {

class Fenster2DTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetzeStartPositionen(20000);
        AktStoff.StoffName = "Wasser  ";
        Diagramm2D.AktBereich = Diagramm2D.StdBereich = {0, 0, 100, 100};
        Diagramm2D.Titel = "Isothermen";
        frmQGraph2D::Anschliessen();
        ui::MdiHost()->resize(1200, 800);
        ui::MdiHost()->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(ui::MdiHost()));
    }
    void TearDown() override {
        frmQGraph2D::UnloadDefault();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Shown as the program shows it.
    static frmQGraph2D& Oeffne() {
        qirv::Fenster2D().Zeigen();
        auto& f = frmQGraph2D::Instance();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(f.SubWindow()));
        QCoreApplication::processEvents();
        return f;
    }
    static chart2d::Modell& Chart() { return frmQGraph2D::Instance().Chart(); }

    platform::ScriptedServices svc;
    KurvenrechnerAttrappe rechner;
};

}  // namespace qirv::test
