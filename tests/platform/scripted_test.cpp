#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/scripted.h"

using namespace qirv::platform;

TEST(ScriptedServices, RecordMessagesAndAnswerFromTheQueueThenWithTheDefaultButton) {
    ScriptedServices s;
    s.msg.answers = {vbNo};
    EXPECT_EQ(MsgBox("Frage?", vbYesNo + vbQuestion, "Hinweis"), vbNo);
    EXPECT_EQ(MsgBox("Frage?", vbYesNo + vbDefaultButton2, "Hinweis"), vbNo);
    EXPECT_EQ(MsgBox("Frage?", vbYesNoCancel, "Hinweis"), vbYes);
    EXPECT_EQ(MsgBox("Info"), vbOK);
    ASSERT_EQ(s.msg.shown.size(), 4u);
    EXPECT_EQ(s.msg.shown[0].title, "Hinweis");
    EXPECT_EQ(s.msg.shown[0].style, vbYesNo + vbQuestion);
}

TEST(ScriptedServices, InstallAndRestoreTheServicesInUse) {
    auto* before = Svc().msg;
    {
        ScriptedServices s;
        EXPECT_EQ(Svc().msg, &s.msg);
        {
            ScriptedServices inner;
            EXPECT_EQ(Svc().msg, &inner.msg);
        }
        EXPECT_EQ(Svc().msg, &s.msg);
    }
    EXPECT_EQ(Svc().msg, before);
}

// The same question asked over and over with no answer scripted is a loop that
// only another answer ends: the test program ends, naming the question,
// instead of running until the test's time limit. Each double counts its own.
TEST(ScriptedServicesDeathTest, AQuestionAskedOverAndOverUnansweredEndsTheProgramNamingIt) {
    FileDialogRequest speichern;
    speichern.save = true;
    speichern.title = "Speichern unter";
    speichern.fileName = "punkte.BAQ";
    const struct Fall {
        const char* was;
        std::function<bool()> frage;  // true: the answer that asks again
        const char* meldung;
    } faelle[] = {
        {"message box", [] { return MsgBox("Daten geaendert.\n\nJetzt speichern?", vbYesNo, "Programmende") == vbYes; },
         "asked 1000 times.*\n  message box \"Programmende\" \\(Ja/Nein\\): \"Daten geaendert.\\\\n\\\\nJetzt "
         "speichern\\?\", answered Ja"},
        {"input box", [] { return Svc().input->InputBox("Name", "Neuer Stoff", "") == std::string(); },
         "input box \"Neuer Stoff\": \"Name\", answered with its default \"\""},
        {"file dialog", [&] { return Svc().fileDialog->Show(speichern).cancelled; },
         "save dialog \"Speichern unter\" \\(\\) in \"\" for \"punkte.BAQ\", cancelled"},
        {"colour dialog", [] { return !Svc().colorDialog->ChooseColor(255); }, "colour dialog from colour 255"},
        {"font dialog", [] { return !Svc().fontDialog->ChooseFont({}); }, "font dialog from \"Arial\" 10"},
        {"print dialog", [] { return Svc().printDialog->Show({}).cancelled; }, "print dialog .*, cancelled"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        // Bounded, so that a double that lets the loop run fails the test.
        EXPECT_DEATH(
            {
                ScriptedServices s;
                for (int i = 0; i < 10 * UnbeantworteteFragenGrenze && f.frage(); ++i) {
                }
            },
            f.meldung);
    }
    // Answered by the script, or asked fewer times, a question may come again.
    ScriptedServices s;
    for (int i = 0; i < 2 * UnbeantworteteFragenGrenze; ++i) s.msg.answers.push_back(vbYes);
    for (int i = 0; i < 2 * UnbeantworteteFragenGrenze; ++i) MsgBox("Weiter?", vbYesNo, "Stapel");
    for (int i = 1; i < UnbeantworteteFragenGrenze; ++i) MsgBox("Weiter?", vbYesNo, "Stapel");
    EXPECT_EQ(s.msg.shown.size(), 3u * UnbeantworteteFragenGrenze - 1);
}

// A double that outlives one test (held by a suite, for instance) counts the
// unanswered questions of each test anew: two tests that ask the same question
// fewer times than the limit each, though more often together, both run to
// their end.
class EinDoppelFuerZweiTests : public ::testing::Test {
protected:
    static ScriptedMessages& Meldungen() {
        static ScriptedMessages m;
        return m;
    }
    static void Frage(int mal) {
        for (int i = 0; i < mal; ++i) Meldungen().MsgBox("Weiter?", vbYesNo, "Stapel");
    }
};

TEST_F(EinDoppelFuerZweiTests, TheFirstAsksFewerTimesThanTheLimit) {
    Frage(UnbeantworteteFragenGrenze - 1);
    EXPECT_GE(Meldungen().shown.size(), static_cast<size_t>(UnbeantworteteFragenGrenze - 1));
}

TEST_F(EinDoppelFuerZweiTests, TheSecondAsksAsOftenAgain) {
    Frage(UnbeantworteteFragenGrenze - 1);
    EXPECT_GE(Meldungen().shown.size(), static_cast<size_t>(UnbeantworteteFragenGrenze - 1));
}
