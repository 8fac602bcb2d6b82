/*
 * Drives the dialog for the three virial constants with real key presses and clicks. Its boxes are
 * filled from Eos.EOSPar[1][0] to [2] on opening, and OK writes them back if each text can be
 * read; a refused text or Esc leaves the constants alone. SetUp puts known constants in place
 * before Oeffne shows the window, so a test can tell kept values from newly read ones.
 */
#include "calcsetup/ui/frmbparinput.h"

#include <QApplication>
#include <QMdiArea>

#include "calcsetup/ui/fenster.h"
#include "core/virial.h"
#include "support/test_env.h"

namespace qirv {
namespace {

class VirialEingabe : public test::CalcSetupFenster {
protected:
    void SetUp() override {
        test::CalcSetupFenster::SetUp();
        // Has to follow the base SetUp, whose SetzePropan would set the type back to 6.
        Modell.EOSTyp = 10;
        // More digits than the box shows: a constant read back from " .1234568" would differ from
        // this one, so the tests notice an unwanted write.
        Eos.EOSPar[1][0] = 0.1234567891;
        Eos.EOSPar[1][1] = 250;
        Eos.EOSPar[1][2] = 1.5;
    }
    void TearDown() override {
        // The base class does not unload this dialog. It goes first, so that the base's handling
        // of deferred deletions covers it too.
        frmBParInput::UnloadDefault();
        test::CalcSetupFenster::TearDown();
    }
    static frmBParInput& Oeffne() {
        ui::MdiHost()->show();
        // Waits until the main window is on screen, since the tests send keys and check the
        // keyboard focus.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(ui::MdiHost(), test::Frist(5000)));
        auto& w = frmBParInput::Instance();
        w.Show();
        return w;
    }
};

TEST_F(VirialEingabe, TheBoxesShowTheConstantsAsSinglePrecisionNumbers) {
    auto& w = Oeffne();
    EXPECT_EQ(w.Caption().toStdString(), "   Eingabe Virialkoeffizient");
    EXPECT_EQ(Text(w.Bz5), "B/m^3/kmol = b0 - b1/T^b2");
    EXPECT_EQ(Text(w.par[0]), " .1234568");
    EXPECT_EQ(Text(w.par[1]), " 250");
    EXPECT_EQ(Text(w.par[2]), " 1.5");
    EXPECT_EQ(w.Left(), 7500);
    EXPECT_EQ(w.Top(), 3000);
    EXPECT_EQ(Text(w.cmdParameter_OK), "&Parameter OK");
    EXPECT_EQ(Text(w.cancel), "&Abbrechen <Esc>");
}

TEST_F(VirialEingabe, TypedConstantsGiveTheirCoefficientAtEveryTemperature) {
    auto& w = Oeffne();
    Tippe(w.par[0], "0,1");
    EXPECT_EQ(Text(w.par[0]), "0.1") << "a comma is typed as a point";
    Tippe(w.par[1], "0 +x");
    EXPECT_EQ(Text(w.par[1]), "0") << "blank, plus sign and letters are refused";
    Tippe(w.par[2], "0");
    w.Move(5000, 2000);
    Klicke(w.cmdParameter_OK);
    EXPECT_FALSE(frmBParInput::Loaded());
    EXPECT_EQ(Eos.EOSPar[1][0], 0.1);
    EXPECT_EQ(Eos.EOSPar[1][1], 0);
    EXPECT_EQ(Eos.EOSPar[1][2], 0);
    // With b1 = 0 and b2 = 0 the formula gives 0.1 - 0/T^0 = 0.1 whatever T is.
    for (double T : {150.0, 298.15, 900.0}) EXPECT_DOUBLE_EQ(CalcVirialB(10, T), 0.1) << T;
    EXPECT_EQ(FensterPos.PosBParInput.Left, 5000);
    EXPECT_EQ(FensterPos.PosBParInput.Top, 2000);
}

// Constants pasted: "0,1" is 0.1; an empty box is a constant left out (0); a
// text that is not wholly a number ("1,5x" was 1) is named, its box keeps the
// keyboard, the dialog stays and no constant changes.
TEST_F(VirialEingabe, PastedConstantsAreReadWholeAndATextThatIsNoNumberIsNamed) {
    auto& w = Oeffne();
    // SetText puts the whole text in at once, past the key filter that turns a comma into a point
    // and drops letters, so reading on OK has to cope with both.
    ui::SetText(w.par[0], "0,1");
    ui::SetText(w.par[1], "");
    ui::SetText(w.par[2], "1,5x");
    Klicke(w.cmdParameter_OK);
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].text, "\"1,5x\" im Feld \"b2\" ist keine Zahl.");
    EXPECT_EQ(svc.msg.shown[0].title, "EINGABE-FEHLER");
    EXPECT_TRUE(frmBParInput::Loaded());
    EXPECT_EQ(w.focusWidget(), w.par[2]);
    EXPECT_EQ(Eos.EOSPar[1][0], 0.1234567891);
    EXPECT_EQ(Eos.EOSPar[1][1], 250);
    EXPECT_EQ(Eos.EOSPar[1][2], 1.5);
    ui::SetText(w.par[2], "1,5");
    Klicke(w.cmdParameter_OK);
    EXPECT_FALSE(frmBParInput::Loaded());
    EXPECT_EQ(Eos.EOSPar[1][0], 0.1);
    EXPECT_EQ(Eos.EOSPar[1][1], 0);
    EXPECT_EQ(Eos.EOSPar[1][2], 1.5);
}

TEST_F(VirialEingabe, EnterWalksRoundTheThreeBoxes) {
    auto& w = Oeffne();
    // Starts in the last box to show the wrap to the first.
    w.par[2]->setFocus();
    QTest::keyClick(w.par[2], Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w.par[0]);
    QTest::keyClick(w.par[0], Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w.par[1]);
    EXPECT_EQ(Text(w.par[1]), " 250") << "Enter types nothing";
}

TEST_F(VirialEingabe, CancellingAfterEditingKeepsTheConstants) {
    auto& w = Oeffne();
    Tippe(w.par[0], "7");
    Tippe(w.par[1], "8");
    QTest::keyClick(w.par[1], Qt::Key_Escape);
    EXPECT_FALSE(frmBParInput::Loaded());
    EXPECT_EQ(Eos.EOSPar[1][0], 0.1234567891);
    EXPECT_EQ(Eos.EOSPar[1][1], 250);
    EXPECT_EQ(Eos.EOSPar[1][2], 1.5);
}

}  // namespace
}  // namespace qirv
