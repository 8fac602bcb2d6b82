#include "platform/ui/fokusmarkierung.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QVBoxLayout>
#include <functional>

namespace qirv::ui {
namespace {

// A window with a number field and an editable combo box, both with the rule.
struct Fenster {
    QPointer<QWidget> fenster = new QWidget;
    QLineEdit* feld = new QLineEdit(QStringLiteral("273.15"), fenster);
    QComboBox* liste = new QComboBox(fenster);

    Fenster() {
        liste->setEditable(true);
        liste->setEditText(QStringLiteral("Wasser"));
        auto* spalte = new QVBoxLayout(fenster);
        spalte->addWidget(feld);
        spalte->addWidget(liste);
        MarkiereBeiFokus(feld);
        MarkiereBeiFokus(liste, liste->lineEdit());
    }
    ~Fenster() { delete fenster; }
};

// The window, or the field alone, destroyed while the field holds the
// keyboard: the field takes its focus away in its own destructor, and the
// rule must not read what is left of it then (the sanitizers abort on it).
// A window destroyed after it was left keeps nothing of it either.
TEST(FokusMarkierung, AWindowDestroyedWhileItsFieldHasTheKeyboardLeavesNothingBehind) {
    struct Fall {
        const char* name;
        std::function<QWidget*(Fenster&)> fokus;  // what gets the keyboard
        std::function<void(Fenster&)> zerstoeren;
    } faelle[] = {
        {"the window, its number field focused", [](Fenster& f) { return f.feld; },
         [](Fenster& f) { delete f.fenster; }},
        {"the window, its combo box focused", [](Fenster& f) { return f.liste; }, [](Fenster& f) { delete f.fenster; }},
        {"the number field alone, focused", [](Fenster& f) { return f.feld; }, [](Fenster& f) { delete f.feld; }},
        {"the combo box alone, focused", [](Fenster& f) { return f.liste; }, [](Fenster& f) { delete f.liste; }},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Fenster f;
        f.fenster->show();
        f.fenster->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(f.fenster, test::Frist(5000)));
        QWidget* fokus = fall.fokus(f);
        fokus->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([fokus] { return QApplication::focusWidget() == fokus; }, 5000))
            << "the keyboard did not go there";
        fall.zerstoeren(f);
        QCoreApplication::processEvents();
    }
}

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
        ASSERT_TRUE(QTest::qWaitForWindowActive(&fenster, test::Frist(5000)));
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
