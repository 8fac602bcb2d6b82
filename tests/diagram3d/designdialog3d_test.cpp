// The file dialogs of the design files.
#include "diagram3d/designdialog3d.h"

#include <gtest/gtest.h>

namespace qirv {
namespace {

// Saving may name a new file; loading needs an existing one and starts on the
// dialog's previous name.
TEST(Designdialog3D, SaveMayNameANewFileLoadNeedsAnExistingOne) {
    const platform::FileDialogRequest s = DesignSpeicherDialog("/daten/letzte.oc3");
    EXPECT_TRUE(s.save);
    EXPECT_FALSE(s.fileMustExist);
    EXPECT_TRUE(s.overwritePrompt);
    EXPECT_EQ(s.title, "Speichern dieser Diagrammgestaltung");
    EXPECT_EQ(s.filter, "Diagramm-File (*.oc3)|*.oc3");
    EXPECT_EQ(s.initDir, "/daten/letzte.oc3");
    EXPECT_EQ(s.fileName, "*.oc3");
    EXPECT_EQ(s.defaultExt, ".oc3");

    const platform::FileDialogRequest l = DesignLadeDialog("/daten/letzte.oc3", "/bilder/bild.SVG");
    EXPECT_FALSE(l.save);
    EXPECT_TRUE(l.fileMustExist);
    EXPECT_EQ(l.title, "Laden einer abgespeicherten Diagrammvorlage");
    EXPECT_EQ(l.filter, "Diagramm-File (*.oc3)|*.oc3|Alle Dateien (*.*)|*.*");
    EXPECT_EQ(l.initDir, "/daten/letzte.oc3");
    EXPECT_EQ(l.fileName, "/bilder/bild.SVG");
    EXPECT_EQ(l.defaultExt, ".oc3");
}

}  // namespace
}  // namespace qirv
