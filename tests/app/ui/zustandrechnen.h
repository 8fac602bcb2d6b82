#pragma once
// A field typed as a user types it, and a state calculated by the menu's
// input dialog, for the window tests that start from a calculated state.
#include <QLineEdit>
#include <QString>
#include <QTest>

#include "app/ui/mdiqirv.h"
#include "calcsetup/ui/frmparinput.h"

namespace qirv::test {

inline void FeldTippen(QLineEdit* feld, const char* text) {
    feld->setFocus();
    feld->selectAll();
    QTest::keyClick(feld, Qt::Key_Backspace);
    QTest::keyClicks(feld, QString::fromUtf8(text));
}

// The state at T, p typed into the input dialog of "T, p => H, U, S, ...".
inline void RechneZustand(const char* T, const char* p) {
    auto& w = mdiQIRV::Instance();
    emit w.Untermenue("mnuCalcMain")->aboutToShow();
    w.Menu("mnuCalc(11)")->trigger();
    auto& eingabe = frmParinput::Instance();
    FeldTippen(eingabe.par[0], T);
    FeldTippen(eingabe.par[1], p);
    QTest::mouseClick(eingabe.cmdParameter_OK, Qt::LeftButton);
}

}  // namespace qirv::test
