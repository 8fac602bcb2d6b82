/*
 * Opens the menu of a grid with different clipboard texts and point counts and checks that copy
 * and erase depend on the points, paste on the clipboard.
 */
#include "app/gridmenue.h"

#include <gtest/gtest.h>

#include "platform/mainwindow.h"
#include "platform/scripted.h"

namespace qirv {
namespace {

TEST(GridMenue, PasteNeedsTextCopyAndDeleteNeedPoints) {
    platform::ScriptedServices svc;
    struct Fall {
        const char* nummer;
        const char* ablage;
        int punkte;
        bool kopieren, einfuegen;
    };
    // The four rows pair an empty and a filled clipboard with no points and some points, so
    // neither condition can hide behind the other.
    for (const Fall& f : {Fall{"1", "", 0, false, false}, Fall{"1", "x", 0, false, true},
                          Fall{"2", "", 3, true, false}, Fall{"2", "1\t2", 1, true, true}}) {
        SCOPED_TRACE(std::string(f.nummer) + " " + std::to_string(f.punkte));
        svc.clipboard.text = f.ablage;
        OeffneGridMenue(f.nummer, f.punkte);
        const std::string n = f.nummer;
        platform::MainWindowControls& w = platform::MainWindow();
        EXPECT_EQ(w.Enabled("mnuCopy" + n), f.kopieren);
        EXPECT_EQ(w.Enabled("mnuErase" + n), f.kopieren);
        EXPECT_EQ(w.Enabled("mnuPaste" + n), f.einfuegen);
    }
}

}  // namespace
}  // namespace qirv
