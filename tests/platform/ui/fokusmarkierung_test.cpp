#include "platform/ui/fokusmarkierung.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QTest>

namespace qirv::ui {
namespace {

// A window going down while its number field holds the keyboard: the field
// loses the focus in its own destruction, when it is no line edit any more.
// The marking leaves it alone then; the field beside it goes on marking.
TEST(FokusMarkierung, AFieldDestroyedWithTheKeyboardIsLeftAlone) {
    for (bool kombi : {false, true}) {
        SCOPED_TRACE(kombi ? "combo box" : "line edit");
        QWidget fenster;
        QWidget* weg = nullptr;
        if (kombi) {
            auto* c = new QComboBox(&fenster);
            c->setEditable(true);
            MarkiereBeiFokus(c, c->lineEdit());
            weg = c;
        } else {
            auto* f = new QLineEdit(&fenster);
            MarkiereBeiFokus(f);
            weg = f;
        }
        auto* daneben = new QLineEdit(QStringLiteral("12.5"), &fenster);
        daneben->move(0, 40);
        MarkiereBeiFokus(daneben);
        fenster.show();
        fenster.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&fenster));
        weg->setFocus();
        ASSERT_TRUE(weg->hasFocus());
        delete weg;
        daneben->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        EXPECT_EQ(daneben->selectedText().toStdString(), "12.5");
    }
}

}  // namespace
}  // namespace qirv::ui
