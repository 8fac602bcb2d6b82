#include "calcsetup/ui/steuerelemente.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <string>
#include <vector>

#include "platform/scripted.h"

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

// A window's button reads a field: a number is given and nothing else happens;
// a text that is no number is named in the box, and the field takes the
// keyboard from the field that had it, its whole text selected.
TEST(FeldZahlOderMeldung, GivesTheNumberOrNamesTheTextAndTheFieldTakesTheKeyboard) {
    platform::ScriptedServices svc;
    QWidget fenster;
    auto* daneben = new QLineEdit(&fenster);
    auto* feld = new QLineEdit(&fenster);
    auto* stapel = new QVBoxLayout(&fenster);
    stapel->addWidget(daneben);
    stapel->addWidget(feld);
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster, test::Frist(5000)));
    const struct {
        const char* text;
        LeeresFeld leer;
        Zahlspeicher speicher;
        std::optional<double> wert;
        const char* meldung;  // "" when read
    } faelle[] = {
        {" 300,5 ", LeeresFeld::Fehlt, Zahlspeicher::Bit64, 300.5, ""},
        {"1,23456789e2", LeeresFeld::Fehlt, Zahlspeicher::Bit64, 123.456789, ""},
        {"", LeeresFeld::Null, Zahlspeicher::Bit64, 0.0, ""},
        {"1e39", LeeresFeld::Fehlt, Zahlspeicher::Bit64, 1e39, ""},
        {"300,5x", LeeresFeld::Fehlt, Zahlspeicher::Bit64, std::nullopt, "\"300,5x\" im Feld \"T/K\" ist keine Zahl."},
        {"", LeeresFeld::Fehlt, Zahlspeicher::Bit64, std::nullopt, "Das Feld \"T/K\" ist leer: es braucht eine Zahl."},
        {"1e39", LeeresFeld::Fehlt, Zahlspeicher::Bit32, std::nullopt,
         "\"1e39\" im Feld \"T/K\" liegt außerhalb des Zahlenbereichs."},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        svc.msg.shown.clear();
        daneben->setFocus();
        daneben->setText(QStringLiteral("7"));
        feld->setText(QString::fromUtf8(f.text));
        feld->deselect();
        EXPECT_EQ(ui::FeldZahlOderMeldung(feld, "T/K", f.leer, f.speicher), f.wert);
        if (!*f.meldung) {
            EXPECT_TRUE(svc.msg.shown.empty());
            EXPECT_EQ(fenster.focusWidget(), daneben) << "the keyboard stays where it was";
            continue;
        }
        ASSERT_EQ(svc.msg.shown.size(), 1u);
        EXPECT_EQ(svc.msg.shown[0].text, f.meldung);
        EXPECT_EQ(svc.msg.shown[0].title, "EINGABE-FEHLER");
        EXPECT_EQ(svc.msg.shown[0].style, platform::vbCritical);
        EXPECT_EQ(fenster.focusWidget(), feld);
        EXPECT_EQ(feld->text().toStdString(), f.text) << "the text stays as typed";
        EXPECT_EQ(feld->selectedText(), feld->text());
    }
}

}  // namespace
}  // namespace qirv
