#pragma once
// The program started with the sample project, its main window framed by the
// window manager and active, so that input through the X server goes to it.
#include <gtest/gtest.h>

#include <QTest>

#include "app/ui/beispielstart.h"
#include "desktop.h"

namespace qirv::desktop {

class MitAktivemHauptfenster : public test::MitBeispielprojekt {
protected:
    void SetUp() override {
        MitBeispielprojekt::SetUp();
        ASSERT_TRUE(WarteAufRahmen(&W()));
        W().activateWindow();
        ASSERT_TRUE(WarteBisAktiv(&W()));
    }
    // The calculation menu's item, clicked with the mouse.
    void Berechnung(const char* punkt) {
        ASSERT_TRUE(MenuePfad(&W(), {W().Menu("mnuCalcMain"), W().Menu(punkt)})) << punkt;
    }
};

}  // namespace qirv::desktop
