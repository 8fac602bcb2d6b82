#include "calcsetup/ui/steuerelemente.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <string>
#include <vector>

namespace qirv {
namespace {

// A number field with the program's key rule: what the user sees after keys.
class Zahlenfeld : public ::testing::Test {
protected:
    void SetUp() override {
        feld.resize(200, 24);
        ui::VerbindeKeyPress(&feld, [this](int& taste) {
            handler.push_back(taste);
            ui::ZiffernfeldTaste(taste);
        });
        feld.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&feld, test::Frist(5000)));
        feld.setText(QStringLiteral(" 373.155"));
        QGuiApplication::clipboard()->setText(QStringLiteral("vorher"));
    }
    void Taste(Qt::Key k, Qt::KeyboardModifiers m = {}) { QTest::keyClick(&feld, k, m); }
    std::string Text() const { return feld.text().toStdString(); }
    std::string Markiert() const { return feld.selectedText().toStdString(); }
    static std::string Ablage() { return QGuiApplication::clipboard()->text().toStdString(); }

    QLineEdit feld;
    std::vector<int> handler;
};

TEST_F(Zahlenfeld, TheStandardEditingKeysKeepTheirMeaning) {
    constexpr auto Strg = Qt::ControlModifier;
    // Ctrl+A selects the whole text, so the value typed replaces it.
    Taste(Qt::Key_A, Strg);
    EXPECT_EQ(Markiert(), " 373.155");
    QTest::keyClicks(&feld, QStringLiteral("500"));
    EXPECT_EQ(Text(), "500");
    // Undo brings the old value back, redo the new one.
    Taste(Qt::Key_Z, Strg);
    EXPECT_EQ(Text(), " 373.155");
    Taste(Qt::Key_Z, Strg | Qt::ShiftModifier);
    EXPECT_EQ(Text(), "500");
    // Copy, cut and paste through the clipboard.
    Taste(Qt::Key_A, Strg);
    Taste(Qt::Key_C, Strg);
    EXPECT_EQ(Ablage(), "500");
    Taste(Qt::Key_Home);
    Taste(Qt::Key_Right, Qt::ShiftModifier);
    Taste(Qt::Key_X, Strg);
    EXPECT_EQ(Text(), "00");
    EXPECT_EQ(Ablage(), "5");
    Taste(Qt::Key_End);
    Taste(Qt::Key_V, Strg);
    EXPECT_EQ(Text(), "005");
    // Home, End and Shift with the arrows move and mark.
    Taste(Qt::Key_End);
    Taste(Qt::Key_Left, Qt::ShiftModifier);
    Taste(Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(Markiert(), "05");
    Taste(Qt::Key_Home, Qt::ShiftModifier);
    EXPECT_EQ(Markiert(), "005");
    EXPECT_EQ(handler, (std::vector<int>{'5', '0', '0'})) << "editing keys are no characters of the field";
}

TEST_F(Zahlenfeld, TypedCharactersStillGoThroughTheRule) {
    feld.clear();
    QTest::keyClicks(&feld, QStringLiteral("1x,5+"));
    EXPECT_EQ(Text(), "1.5");
    EXPECT_EQ(handler, (std::vector<int>{'1', 'x', ',', '5', '+'}));
}

}  // namespace
}  // namespace qirv
