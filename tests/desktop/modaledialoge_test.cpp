// The desktop tests' handling of modal dialogs: a dialog the test does not
// expect, or one its handler leaves open, fails the test at once and is named
// by its title and text; it is closed, so that the test goes on.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QMessageBox>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "hauptfenster.h"
#include "desktop.h"
#include "platform/ui/qtservices.h"

namespace qirv {
namespace {

// The program with the sample project, its message boxes Qt's own.
class ModaleDialoge : public desktop::MitBeispielprojekt {
protected:
    void SetUp() override {
        MitBeispielprojekt::SetUp();
        platform::Svc().msg = &meldungen;
    }
    platform::QtMessages meldungen;
};

TEST_F(ModaleDialoge, OneThatNoHandlerExpectsOrThatItsHandlerLeavesOpenFailsTheTestNamingIt) {
    // Far beyond the time the harness may take to notice: a failure before it
    // is not the guard's.
    constexpr int Frist = 15000;
    const auto schliessen = [](QWidget& d) { d.close(); };
    const auto offenLassen = [](QWidget&) {};
    struct Fall {
        const char* was;
        std::function<void()> oeffnen;
        std::vector<std::function<void(QWidget&)>> handler;
        int behandelt;
        const char* meldung;
    } const faelle[] = {
        {"a message box after the one expected",
         [] {
             W().RufeAuf("mnuInfo");
             QMessageBox::critical(&W(), QStringLiteral("Speichern"),
                                   QStringLiteral("Die Datei ist\nschreibgeschützt."));
         },
         {schliessen}, 1, "no handler expects: QMessageBox \"Speichern\": Die Datei ist schreibgeschützt."},
        // No button stands for Esc: the box ignores a close.
        {"a question with no handler at all",
         [] {
             QMessageBox::question(&W(), QStringLiteral("Programmende"), QStringLiteral("Jetzt speichern?"),
                                   QMessageBox::Save | QMessageBox::Discard);
         },
         {}, 0, "no handler expects: QMessageBox \"Programmende\": Jetzt speichern?"},
        {"the options with no handler at all", [] { W().RufeAuf("mnuOptions"); }, {}, 0,
         "no handler expects: qirv::frmQOptions \"Optionen\""},
        {"a message box its handler leaves open",
         [] { QMessageBox::warning(&W(), QStringLiteral("Hinweis"), QStringLiteral("Bitte bestätigen.")); },
         {offenLassen}, 1, "modal dialog 1 left it open: QMessageBox \"Hinweis\": Bitte bestätigen."},
    };
    // Each closed at once, not at the bound: a close at the bound adds a
    // failure of its own, and the check takes exactly one.
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        int behandelt = -1;
        EXPECT_NONFATAL_FAILURE(behandelt = desktop::MitModalenDialogen(f.oeffnen, f.handler, Frist), f.meldung);
        EXPECT_EQ(behandelt, f.behandelt);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

}  // namespace
}  // namespace qirv
