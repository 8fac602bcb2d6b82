/*
 * Checks where bare file names are resolved, whether a folder can be written to, and which record
 * file name is free next. The first and last tests steer this through the global
 * Ablage.Verzeichnis; when it is empty, the program directory takes its place.
 */
#include "session/ablage.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/helpers.h"
#include "core/state.h"
#include "session/programm.h"
#include "session/programmpfad.h"
#include "support/test_env.h"

namespace qirv {
namespace {

namespace fs = std::filesystem;

TEST(Ablage, BareNamesGoToTheNamedFolderElseToTheProgramDirectory) {
    test::TempDir benutzer;
    // Names with a root or drive keep their folder, backslashes becoming slashes; an empty name
    // stays empty.
    struct Fall {
        const char* ordner;  // nullptr: none named
        const char* name;
        std::string pfad;
    } faelle[] = {
        {nullptr, "QirvLastSession.QC6", Prog.ProgrammVerzeichnis + "/QirvLastSession.QC6"},
        {"x", "QirvLastSession.QC6", (benutzer.path() / "QirvLastSession.QC6").string()},
        {"x", "26121201.CSV", (benutzer.path() / "26121201.CSV").string()},
        {"x", "/anderswo/p.QC6", "/anderswo/p.QC6"},
        {"x", "C:\\qirv\\p.QC6", "C:/qirv/p.QC6"},
        {"x", "", ""},
    };
    for (const Fall& f : faelle) {
        // The text in ordner is not used as a path: non-null merely selects the temporary folder.
        Ablage.Verzeichnis = f.ordner ? benutzer.str() : "";
        EXPECT_EQ(AblagePfad(f.name), f.pfad) << f.name;
    }
}

TEST(Ablage, AFolderIsWritableWhenAFileCanBeCreatedInIt) {
    test::TempDir dir;
    EXPECT_TRUE(VerzeichnisBeschreibbar(dir.str()));
    EXPECT_TRUE(fs::is_empty(dir.path())) << "the scratch file is gone again";
    EXPECT_FALSE(VerzeichnisBeschreibbar((dir.path() / "fehlt").string()));
    EXPECT_FALSE(VerzeichnisBeschreibbar(""));
    // No file can be created there, not even by root.
    EXPECT_FALSE(VerzeichnisBeschreibbar("/proc"));
}

TEST(Ablage, TheNextRecordFileNameIsLookedForWhereRecordsAreWritten) {
    test::TempDir benutzer;
    Ablage.Verzeichnis = benutzer.str();
    // 01 is taken here and 02 in the program directory, so the answer 02 shows that the latter is
    // not counted.
    test::WriteFile(benutzer.path() / "26121201.CSV", "");
    test::WriteFile(fs::path(Prog.ProgrammVerzeichnis) / "26121202.CSV", "");
    EXPECT_EQ(GetNewCSVFileName("261212"), "26121202.CSV");
}

}  // namespace
}  // namespace qirv
