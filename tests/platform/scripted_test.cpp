#include <gtest/gtest.h>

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
