// The iso calculator in the running program: water with Peng-Robinson from the
// sample database, the state typed into the input dialog of "T, p => H, U, S,
// ...", the calculator opened from the result window.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <string>

#include "app/ui/mdiqirv.h"
#include "calcsetup/ui/frmisocalc.h"
#include "calcsetup/ui/frmparinput.h"
#include "core/state.h"
#include "statecalc/ui/frmqcalcout.h"
#include "mitbeispielbank.h"

namespace qirv {
namespace {

class IsoRechnerDurchlauf : public test::MitBeispielbank {
protected:
    // Water at T, p, the calculator opened on it with the entropy of the phase
    // there held fixed and p given.
    frmIsoCalc& Geoeffnet(const char* T, const char* p) {
        auto& w = mdiQIRV::Instance();
        emit w.Untermenue("mnuCalcMain")->aboutToShow();
        w.Menu("mnuCalc(11)")->trigger();
        auto& eingabe = frmParinput::Instance();
        Tippe(eingabe.par[0], T);
        Tippe(eingabe.par[1], p);
        QTest::mouseClick(eingabe.cmdParameter_OK, Qt::LeftButton);
        QTest::mouseClick(frmQCalcOut::Instance().cmdIsoCalc, Qt::LeftButton);
        auto& iso = frmIsoCalc::Instance();
        QTest::mouseClick(iso.OptIsoFu[2], Qt::LeftButton);
        QTest::mouseClick(iso.optIsoTp[1], Qt::LeftButton);
        return iso;
    }
    static void Tippe(QLineEdit* feld, const char* text) {
        feld->setFocus();
        feld->selectAll();
        QTest::keyClick(feld, Qt::Key_Backspace);
        QTest::keyClicks(feld, QString::fromUtf8(text));
    }
    // The given pressure typed, "berechnen" clicked: the result line.
    static std::string Rechne(frmIsoCalc& iso, const char* p) {
        Tippe(iso.txtTpVorgabe, p);
        QTest::mouseClick(iso.cmdCalc, Qt::LeftButton);
        return iso.txtTpCalc->text().toStdString();
    }
    static const Messpunkt& Slot() { return Daten.Datenpunkt.at(0); }
};

// From 450 K, 500 kPa the vapour's isentrope finds no state at 100 kPa. That
// search leaves the direct input where it was: the result window shows that
// state again, the next search at 450 kPa starts from it and finds its
// temperature, and "Reset Last" goes back to it as well.
TEST_F(IsoRechnerDurchlauf, ASearchWithoutSolutionLeavesTheStateForTheNext) {
    ASSERT_NO_FATAL_FAILURE(WasserMitPengRobinson());
    auto& iso = Geoeffnet("450", "500");
    ASSERT_EQ(iso.IsoPhase, 1) << "water vapour at 450 K, 500 kPa";
    const double s = iso.IsoWert;
    const std::string bericht = frmQCalcOut::Instance().ListeText();

    EXPECT_EQ(Rechne(iso, "100"), "keine Lösung");
    EXPECT_EQ(Slot().T, 450);
    EXPECT_EQ(Slot().p, 500);
    EXPECT_EQ(frmQCalcOut::Instance().ListeText(), bericht) << "the report shows the state before the search";
    EXPECT_EQ(iso.IsoWert, s);

    EXPECT_EQ(Rechne(iso, "450"), "T/K = 438.5416");
    EXPECT_NEAR(Slot().T, 438.5416, 1e-4);
    EXPECT_EQ(Slot().p, 450);

    // After another failure, "Reset Last" returns to the last state found.
    EXPECT_EQ(Rechne(iso, "100"), "keine Lösung");
    QTest::mouseClick(iso.cmdReset, Qt::LeftButton);
    EXPECT_NEAR(Slot().T, 438.5416, 1e-4);
    EXPECT_EQ(Slot().p, 450);
    EXPECT_EQ(iso.txtTpCalc->text().toStdString(), "T/K = 438.5416");
    EXPECT_TRUE(svc.msg.shown.empty()) << svc.msg.shown.front().text;
}

// Before any search succeeded, "Reset Last" after a failed one returns to the
// state the calculator opened with.
TEST_F(IsoRechnerDurchlauf, ResetLastAfterAFirstFailureReturnsToTheOpeningState) {
    ASSERT_NO_FATAL_FAILURE(WasserMitPengRobinson());
    auto& iso = Geoeffnet("450", "500");
    EXPECT_EQ(Rechne(iso, "100"), "keine Lösung");
    Tippe(iso.txtTpVorgabe, "300");
    QTest::mouseClick(iso.cmdReset, Qt::LeftButton);
    EXPECT_EQ(Slot().T, 450);
    EXPECT_EQ(Slot().p, 500);
    EXPECT_EQ(iso.txtTpVorgabe->text().toStdString(), " 500");
    EXPECT_EQ(iso.txtTpCalc->text().toStdString(), "T/K = 450");
    EXPECT_EQ(frmParinput::Instance().par[0]->text().toStdString(), " 450");
    EXPECT_EQ(frmParinput::Instance().par[1]->text().toStdString(), " 500");
}

}  // namespace
}  // namespace qirv
