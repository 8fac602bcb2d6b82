#pragma once
// The 3D diagram window for Peng-Robinson water, opened by the 3D set-up as
// the program opens it; each test unloads it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "../wasser_fixture.h"
#include "diagram3d/ui/frmgraph3d.h"
#include "platform/scripted.h"
#include "session/fensterpos.h"

namespace qirv::test {

class Graph3D : public ::testing::Test {
protected:
    void SetUp() override {
        WasserPR();
        SetzeStartPositionen(ui::ScreenWidthTwips());
        frmGraph3D::Anschliessen();
    }
    void TearDown() override {
        frmGraph3D::UnloadDefault();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The window as the 3D menu's request opens it.
    static frmGraph3D& Oeffne(int typ, bool sKurven = false) {
        Anfrage3D(typ, sKurven);
        EXPECT_TRUE(frmGraph3D::Loaded());
        auto& w = frmGraph3D::Instance();
        QCoreApplication::processEvents();
        return w;
    }
    static void Schliesse() {
        frmGraph3D::UnloadDefault();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    static chart3d::Modell& Chart(frmGraph3D& w) { return w.Chart3D1->Modell(); }
    static void Klick(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    static void Waehle(frmGraph3D& w, const char* menue) {
        QAction* a = w.Menue(menue);
        ASSERT_TRUE(a) << menue;
        ASSERT_TRUE(a->isEnabled()) << menue;
        a->trigger();
    }

    platform::ScriptedServices svc;
};

}  // namespace qirv::test
