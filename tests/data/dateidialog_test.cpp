#include "data/dateidialog.h"

#include <gtest/gtest.h>

#include "data/seams.h"
#include "platform/scripted.h"

namespace qirv {
namespace {

TEST(DateiDialog, WithoutTheOwnDialogThePlatformDialogAnswers) {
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

    svc.fileDialog.answers.push_back({false, "/neu/b.QC6", 1});
    ZeigeDateiDialog(pfad, titel, ordner, "*.QC6", "Projekt laden (*.QC6)", abbruch);
    EXPECT_FALSE(abbruch);
    EXPECT_EQ(pfad, "/neu/b.QC6");
    EXPECT_EQ(titel, "b.QC6");
    EXPECT_EQ(ordner, "/neu");
}

TEST(DateiDialog, TheOwnDialogIsShownOnceInstalled) {
    platform::ScriptedServices svc;
    std::string gefragt;
    DatenSeams.ZeigeDateiDialog = [&](std::string& p, std::string& t, std::string& v, const std::string& f,
                                      const std::string& u, bool& a) {
        gefragt = f + " " + u;
        p = "/x/y.BAQ";
        t = "y.BAQ";
        v = "/x";
        a = false;
    };
    std::string pfad, titel, ordner;
    bool abbruch = true;
    ZeigeDateiDialog(pfad, titel, ordner, "*.BAQ", "Datenfile laden mit Vorschau", abbruch);
    EXPECT_EQ(gefragt, "*.BAQ Datenfile laden mit Vorschau");
    EXPECT_FALSE(abbruch);
    EXPECT_EQ(pfad, "/x/y.BAQ");
    EXPECT_TRUE(svc.fileDialog.requests.empty());
}

}  // namespace
}  // namespace qirv
