/*
 * Checks the helpers behind a file dialog: matching names against patterns, listing files and
 * folders, walking up a path to its drive, finding a name in a list and deleting a file. The tests
 * that touch the disk build their own temporary folder. A folder that cannot be listed is reported
 * by an exception, a refused deletion by a false result and a text.
 */
#include "data/dateiliste.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/test_env.h"

namespace qirv {
namespace {

namespace fs = std::filesystem;
using Liste = std::vector<std::string>;

TEST(DateiListe, PatternsMatchAsTheDialogsExpect) {
    struct Fall {
        const char* name;
        const char* muster;
        bool passt;
    };
    // A "*" also stands for nothing, so "DATEN*" takes "DATEN", while "?" needs exactly one
    // character, so "Q12.Q07" fails "Q?.Q0?". Parts between semicolons are tried with their outer
    // blanks ignored, and an empty pattern matches nothing.
    const Fall faelle[] = {
        {"BEISPIEL.QC6", "*.QC6", true},   {"beispiel.qc6", "*.QC6", true},
        {"beispiel.qc6x", "*.QC6", false}, {"a.QC6.bak", "*.QC6", false},
        {"x.BAQ", "*.QC6;*.BAQ", true},    {"x.BAQ", "*.QC6; *.baq ", true},
        {"Q1.Q07", "Q?.Q0?", true},        {"Q12.Q07", "Q?.Q0?", false},
        {"noext", "*.*", true},           {"noext", "*", true},
        {"aaa", "a*a*a", true},            {"aa", "a*a*a", false},
        {"DATEN", "DATEN*", true},         {"DATEN1", "DATEN*", true},
        {"daten", "Daten**", true},        {"DATE", "DATEN*", false},
        {"x.BAQ", "", false},
    };
    for (const auto& f : faelle) EXPECT_EQ(PasstMuster(f.name, f.muster), f.passt) << f.name << " ~ " << f.muster;
    EXPECT_TRUE(IstMuster("*.qc6"));
    EXPECT_TRUE(IstMuster("a?"));
    EXPECT_FALSE(IstMuster("/home/a.QC6"));
}

TEST(DateiListe, AFolderListsItsVisibleMatchingFilesAndItsFolders) {
    test::TempDir dir;
    for (const char* n : {"b.QC6", "A.qc6", "c.BAQ", ".versteckt.QC6"}) test::WriteFile(dir / n, "x");
    fs::create_directory(dir / "Unter.QC6");
    fs::create_directory(dir / "anders");
    fs::create_directory(dir / ".git");
    fs::create_symlink(dir / "b.QC6", dir / "link.QC6");
    // A link whose target is missing is left out of the listings below, while link.QC6, whose
    // target is a file, is listed.
    fs::create_symlink(dir / "fehlt", dir / "tot.QC6");

    // A name with a leading "." under the ending the program gives its files.
    EXPECT_EQ(DateienImOrdner(dir.str(), "*.QC6"), (Liste{".versteckt.QC6", "A.qc6", "b.QC6", "link.QC6"}));
    EXPECT_EQ(DateienImOrdner(dir.str(), "*.*"), (Liste{"A.qc6", "b.QC6", "c.BAQ", "link.QC6"}));
    // Upper and lower case sort together: in byte order "U" would come before "a".
    EXPECT_EQ(UnterOrdner(dir.str()), (Liste{"anders", "Unter.QC6"}));
    EXPECT_THROW(DateienImOrdner((dir / "fehlt").string(), "*"), fs::filesystem_error);
    EXPECT_THROW(UnterOrdner((dir / "b.QC6").string()), fs::filesystem_error);
}

TEST(DateiListe, FoldersAboveAndTheDriveOfAPath) {
    EXPECT_EQ(NormalerOrdner("/a/b/../c/"), "/a/c");
    EXPECT_EQ(NormalerOrdner("/"), "/");
    EXPECT_EQ(OrdnerKette("/a/b/c"), (Liste{"/", "/a", "/a/b", "/a/b/c"}));
    EXPECT_EQ(OrdnerKette("/"), (Liste{"/"}));
    EXPECT_EQ(UebergeordneterOrdner("/a/b"), "/a");
    EXPECT_EQ(UebergeordneterOrdner("/a"), "/");
    // The root is its own parent, so a loop that climbs must stop when the result no longer
    // changes.
    EXPECT_EQ(UebergeordneterOrdner("/"), "/");

    const Liste laufwerke{"/", "/home", "/home/user/usb", "/media/cd"};
    // The longest entry that is the path or a folder above it wins, so /home/user/usb beats /home
    // and /.
    EXPECT_EQ(LaufwerkVon("/home/user/usb/daten", laufwerke), "/home/user/usb");
    EXPECT_EQ(LaufwerkVon("/home/user", laufwerke), "/home");
    EXPECT_EQ(LaufwerkVon("/homex/y", laufwerke), "/") << "a prefix that is no folder above";
    EXPECT_EQ(LaufwerkVon("/media/cd", laufwerke), "/media/cd");
    EXPECT_EQ(LaufwerkVon("/tmp", Liste{"/home"}), "");
}

TEST(DateiListe, ANameIsFoundInTheListExactSpellingFirst) {
    const Liste l{"a.QC6", "B.qc6", "b.qc6"};
    // Entry 1 equals "b.qc6" apart from case, yet the exact entry 2 wins; "B.QC6" has no exact
    // match and takes the first loose one. Position 0 is a valid hit, so a miss is -1.
    EXPECT_EQ(FindeName(l, "b.qc6"), 2);
    EXPECT_EQ(FindeName(l, "B.QC6"), 1);
    EXPECT_EQ(FindeName(l, "A.QC6"), 0);
    EXPECT_EQ(FindeName(l, "c.QC6"), -1);
}

TEST(DateiListe, OnlyOrdinaryFilesAreDeleted) {
    test::TempDir dir;
    test::WriteFile(dir / "weg.BAQ", "x");
    test::WriteFile(dir / "ziel.BAQ", "x");
    fs::create_directory(dir / "ordner.BAQ");
    fs::create_symlink(dir / "ziel.BAQ", dir / "link.BAQ");
    std::string fehler;

    EXPECT_TRUE(LoescheDatei((dir / "weg.BAQ").string(), fehler));
    EXPECT_FALSE(fs::exists(dir / "weg.BAQ"));

    for (const char* n : {"ordner.BAQ", "link.BAQ", "fehlt.BAQ"}) {
        fehler.clear();
        EXPECT_FALSE(LoescheDatei((dir / n).string(), fehler)) << n;
        EXPECT_NE(fehler.find(n), std::string::npos) << fehler;
    }
    EXPECT_TRUE(fs::exists(dir / "ordner.BAQ"));
    // Refusing the link has to spare the file it points to as well as the link.
    EXPECT_TRUE(fs::exists(dir / "ziel.BAQ"));
    EXPECT_TRUE(fs::is_symlink(dir / "link.BAQ"));
}

}  // namespace
}  // namespace qirv
