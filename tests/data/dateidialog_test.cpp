/*
 * Checks how a file question reaches either the platform's dialog or the program's own one, with
 * test doubles in place of both. Path, title and folder go in as the current values and come back
 * changed when a file was chosen. The double has to exist before the call, since its construction
 * is what puts it in place.
 */
#include "data/dateidialog.h"

#include <gtest/gtest.h>

#include "support/dienste_fake.h"
#include "platform/scripted.h"

namespace qirv {
namespace {

TEST(DateiDialog, WithoutTheOwnDialogThePlatformDialogAnswers) {
    // No answer is queued yet, and the scripted dialog takes that as a cancel.
    platform::ScriptedServices svc;
    std::string pfad = "/alt/a.QC6", titel = "a.QC6", ordner = "/alt";
    bool abbruch = false;
    ZeigeDateiDialog(pfad, titel, ordner, "*.QC6", "Projekt laden (*.QC6)", abbruch);
    EXPECT_TRUE(abbruch);
    EXPECT_EQ(pfad, "/alt/a.QC6") << "a cancel changes nothing";
    EXPECT_EQ(titel, "a.QC6");
    EXPECT_EQ(ordner, "/alt");
    ASSERT_EQ(svc.fileDialog.requests.size(), 1u);
    EXPECT_EQ(svc.fileDialog.requests[0].title, "Projekt laden (*.QC6)");
    EXPECT_EQ(svc.fileDialog.requests[0].filter, "*.QC6|*.QC6");
    EXPECT_EQ(svc.fileDialog.requests[0].initDir, "/alt");

    // Only the path is scripted; the title b.QC6 and the folder /neu have to be derived from it.
    svc.fileDialog.answers.push_back({false, "/neu/b.QC6", 1});
    ZeigeDateiDialog(pfad, titel, ordner, "*.QC6", "Projekt laden (*.QC6)", abbruch);
    EXPECT_FALSE(abbruch);
    EXPECT_EQ(pfad, "/neu/b.QC6");
    EXPECT_EQ(titel, "b.QC6");
    EXPECT_EQ(ordner, "/neu");
}

TEST(DateiDialog, TheOwnDialogIsShownOnceInstalled) {
    platform::ScriptedServices svc;
    test::DateiDialogAufnahme dialog;
    dialog.antworten.push_back({"/x/y.BAQ", "y.BAQ", "/x"});
    std::string pfad, titel, ordner;
    bool abbruch = true;
    ZeigeDateiDialog(pfad, titel, ordner, "*.BAQ", "Datenfile laden mit Vorschau", abbruch);
    EXPECT_EQ(dialog.gefragt, std::vector<std::string>{"*.BAQ Datenfile laden mit Vorschau"});
    EXPECT_FALSE(abbruch);
    EXPECT_EQ(pfad, "/x/y.BAQ");
    EXPECT_TRUE(svc.fileDialog.requests.empty());
}

}  // namespace
}  // namespace qirv
