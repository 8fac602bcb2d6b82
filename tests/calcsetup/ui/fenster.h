#pragma once
// Set-up of the window tests of the calculation set-up: scripted desktop
// services, recording fakes of the state-calculation and curve services, propane
// as the current substance, and every window of the folder unloaded afterwards.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <string>

#include "calcsetup/eingabe.h"
#include "calcsetup/propan_fixture.h"
#include "calcsetup/ui/frmcalcin.h"
#include "calcsetup/ui/frmceosdiagnose.h"
#include "calcsetup/ui/frmisocalc.h"
#include "calcsetup/ui/frmkessel.h"
#include "calcsetup/ui/frmparinput.h"
#include "calcsetup/ui/frmreferenz.h"
#include "platform/forms.h"
#include "platform/scripted.h"
#include "session/fensterpos.h"
#include "support/dienste_fake.h"

namespace qirv::test {

class CalcSetupFenster : public ::testing::Test {
protected:
    void SetUp() override {
        SetzeStartPositionen(20000);
        SetzePropan();
    }
    void TearDown() override {
        frmCalcIn::UnloadDefault();
        frmParinput::UnloadDefault();
        frmReferenz::UnloadDefault();
        frmCEOSDiagnose::UnloadDefault();
        frmKessel::UnloadDefault();
        frmIsoCalc::UnloadDefault();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Replaces the text of a field by typing it, key by key.
    static void Tippe(QLineEdit* feld, const QString& text) {
        feld->setFocus();
        feld->selectAll();
        QTest::keyClick(feld, Qt::Key_Backspace);
        QTest::keyClicks(feld, text);
    }
    // A click on a button's caption, where an option button takes it.
    static void Klicke(QAbstractButton* b) {
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
    }
    static std::string Text(const QLabel* l) { return l->text().toStdString(); }
    static std::string Text(const QLineEdit* f) { return f->text().toStdString(); }
    static std::string Text(const QAbstractButton* b) { return b->text().toStdString(); }

    platform::ScriptedServices svc;
    ZustandsDiensteAufnahme zustand;
    KurvenDiensteAufnahme kurven;
};

}  // namespace qirv::test
