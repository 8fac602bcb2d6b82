// The first keyboard focus of a freshly opened dialog, and what Enter and
// typed digits do there, with the input of a user: through the X server, the
// menu clicked with the mouse.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "calcsetup/ui/frmcalcin.h"
#include "calcsetup/ui/frmparinput.h"
#include "curves/ui/frmtpvsinputbox.h"
#include "diagram2d/graph2d.h"
#include "desktop.h"
#include "hauptfenster.h"
#include "statecalc/ui/frmqcalcout.h"

namespace qirv {
namespace {

using Fokus = desktop::MitAktivemHauptfenster;

// "L-V-Gleichgewicht: T => p(LV)": Enter right after the choice opened goes
// on with "Weiter >", and no help is asked for.
TEST_F(Fokus, EnterInTheGlobalOrPartialChoiceGoesOn) {
    Berechnung("mnuCalc(5)");
    ASSERT_TRUE(WARTE_BIS(5000, frmCalcIn::Loaded() && frmCalcIn::Instance().isActiveWindow()));
    auto& wahl = frmCalcIn::Instance();
    ASSERT_TRUE(desktop::WarteAufRahmen(&wahl));
    const QWidget* fokus = QApplication::focusWidget();
    EXPECT_TRUE(fokus == wahl.OK || (fokus && !qobject_cast<const QAbstractButton*>(fokus)))
        << "first focus on " << desktop::Beschreibe(fokus);
    desktop::Taste(desktop::Eingabetaste);
    EXPECT_TRUE(WARTE_BIS(5000, !frmCalcIn::Loaded())) << "Enter did not go on";
    EXPECT_TRUE(svc.help.topics.empty()) << "help topic " << svc.help.topics.front().contextId;
    EXPECT_TRUE(frmQCalcOut::Loaded());
}

// "Thermodynam. Funktionen: T, p": the input box opens with the T field
// focused, its text selected; digits typed at once stand in it.
TEST_F(Fokus, TheInputBoxOfTheFunctionsAtTAndPTakesTheTemperatureAtOnce) {
    Berechnung("mnuCalc(11)");
    ASSERT_TRUE(WARTE_BIS(5000, frmParinput::Loaded() && frmParinput::Instance().isActiveWindow()));
    auto& e = frmParinput::Instance();
    QLineEdit* t = e.par[0];
    EXPECT_EQ(QApplication::focusWidget(), t) << desktop::Beschreibe(QApplication::focusWidget());
    EXPECT_TRUE(WARTE_BIS(5000, t->hasSelectedText() && t->selectedText() == t->text()));
    desktop::Tippe("350");
    EXPECT_TRUE(WARTE_BIS(5000, t->text() == QStringLiteral("350")))
        << "T field reads \"" << t->text().toStdString() << "\"";
}

// The 2D menu's p-v isotherm: the curve-parameter box takes the temperature
// typed at once, and Enter draws the curve.
TEST_F(Fokus, TheCurveParameterBoxTakesTheParameterAndEnterDraws) {
    ASSERT_TRUE(desktop::MenuePfad(&W(), {W().Menu("mnu2D"), W().Menu("mnuGraf(1)"), W().Menu("mnuGraf_sub_cut(1)")}));
    ASSERT_TRUE(WARTE_BIS(5000, frmTpVSInputBox::Loaded() && frmTpVSInputBox::Instance().isActiveWindow()));
    QLineEdit* feld = frmTpVSInputBox::Instance().rText;
    EXPECT_EQ(QApplication::focusWidget(), feld) << desktop::Beschreibe(QApplication::focusWidget());
    EXPECT_TRUE(WARTE_BIS(5000, feld->hasSelectedText() && feld->selectedText() == feld->text()));
    desktop::Tippe("600");
    EXPECT_TRUE(WARTE_BIS(5000, feld->text() == QStringLiteral("600")))
        << "the field reads \"" << feld->text().toStdString() << "\"";
    desktop::Taste(desktop::Eingabetaste);
    EXPECT_TRUE(WARTE_BIS(5000, Graph2D.AnzahlKurven == 1)) << "Enter drew no curve";
}

}  // namespace
}  // namespace qirv
