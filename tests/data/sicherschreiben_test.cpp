#include "data/sicherschreiben.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "core/seqfile.h"
#include "support/test_env.h"

namespace qirv {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> Namen(const fs::path& ordner) {
    std::vector<std::string> n;
    for (const auto& e : fs::directory_iterator(ordner)) n.push_back(e.path().filename().string());
    std::sort(n.begin(), n.end());
    return n;
}

// A link is written through to the file it names and stays a link; the
// replaced file keeps its permissions; nothing else is left in either folder.
TEST(SicherSchreiben, ALinkIsWrittenThroughToItsTarget) {
    test::TempDir dir;
    fs::create_directories(dir / "woanders");
    test::WriteFile(dir / "woanders" / "echt.QC6", "alt");
    fs::permissions(dir / "woanders" / "echt.QC6", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    fs::create_symlink(dir / "woanders" / "echt.QC6", dir / "absolut.QC6");
    fs::create_symlink("woanders/echt.QC6", dir / "relativ.QC6");
    fs::create_symlink("relativ.QC6", dir / "kette.QC6");
    fs::create_symlink("woanders/neu.QC6", dir / "offen.QC6");  // names a file not there yet
    struct Fall {
        const char* link;
        const char* ziel;
    } faelle[] = {{"absolut.QC6", "echt.QC6"}, {"relativ.QC6", "echt.QC6"}, {"kette.QC6", "echt.QC6"},
                  {"offen.QC6", "neu.QC6"}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.link);
        const std::string inhalt = std::string("neu über ") + f.link;
        ASSERT_TRUE(SchreibeDateiSicher((dir / f.link).string(), inhalt));
        EXPECT_TRUE(fs::is_symlink(dir / f.link));
        EXPECT_EQ(test::ReadFile(dir / "woanders" / f.ziel), inhalt);
    }
    EXPECT_EQ(fs::status(dir / "woanders" / "echt.QC6").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(Namen(dir / "woanders"), (std::vector<std::string>{"echt.QC6", "neu.QC6"}));
    EXPECT_EQ(Namen(dir.path()), (std::vector<std::string>{"absolut.QC6", "kette.QC6", "offen.QC6", "relativ.QC6",
                                                           "woanders"}));
    // Text files of the program go the same way.
    SchreibeTextSicher((dir / "relativ.QC6").string(), [](SeqWriter& w) { w.PrintZeile("Text"); });
    EXPECT_TRUE(fs::is_symlink(dir / "relativ.QC6"));
    EXPECT_EQ(test::ReadFile(dir / "woanders" / "echt.QC6"), "Text\r\n");
}

// The temporary file is new and of a name no one else uses: a link lying in
// wait under a fixed name is not followed, and two writers of the same file
// never take each other's temporary file.
TEST(SicherSchreiben, TheTemporaryFileIsNewAndOfItsOwnName) {
    test::TempDir dir;
    test::WriteFile(dir / "opfer.txt", "unberührt");
    for (const char* name : {"a.QC6.~tmp", "a.QC6.tmp", "a.QC6~"}) fs::create_symlink(dir / "opfer.txt", dir / name);
    ASSERT_TRUE(SchreibeDateiSicher((dir / "a.QC6").string(), "Projekt"));
    EXPECT_EQ(test::ReadFile(dir / "a.QC6"), "Projekt");
    EXPECT_FALSE(fs::is_symlink(dir / "a.QC6"));
    EXPECT_EQ(test::ReadFile(dir / "opfer.txt"), "unberührt");

    const std::string a(200000, 'a'), b(200000, 'b');
    const std::string pfad = (dir / "b.QC6").string();
    std::vector<int> fehlschlaege(2, 0);
    std::vector<std::thread> schreiber;
    for (int k = 0; k < 2; ++k)
        schreiber.emplace_back([&, k] {
            for (int i = 0; i < 100; ++i)
                if (!SchreibeDateiSicher(pfad, k == 0 ? a : b)) ++fehlschlaege[k];
        });
    for (auto& t : schreiber) t.join();
    EXPECT_EQ(fehlschlaege, (std::vector<int>{0, 0}));
    const std::string ende = test::ReadFile(pfad);
    EXPECT_TRUE(ende == a || ende == b);
    EXPECT_EQ(Namen(dir.path()), (std::vector<std::string>{"a.QC6", "a.QC6.tmp", "a.QC6.~tmp", "a.QC6~", "b.QC6",
                                                           "opfer.txt"}));
}

// A write that fails leaves the old file and no temporary file.
TEST(SicherSchreiben, AFailedWriteKeepsTheOldFile) {
    test::TempDir dir;
    test::WriteFile(dir / "c.QC6", "alt");
    {
        test::DateiGroessenGrenze grenze(100);
        std::string text;
        EXPECT_FALSE(SchreibeDateiSicher((dir / "c.QC6").string(), std::string(1000, 'x'), &text));
        EXPECT_EQ(text, std::string(std::strerror(EFBIG)) + ": " + (dir / "c.QC6").string());
        try {
            SchreibeTextSicher((dir / "c.QC6").string(), [](SeqWriter& w) { w.PrintZeile(std::string(1000, 'x')); });
            ADD_FAILURE() << "no error";
        } catch (const DateiFehler& e) {
            EXPECT_EQ(e.Nummer(), 61);
        }
    }
    EXPECT_EQ(test::ReadFile(dir / "c.QC6"), "alt");
    EXPECT_FALSE(SchreibeDateiSicher((dir / "fehlt" / "c.QC6").string(), "x"));
    EXPECT_EQ(Namen(dir.path()), std::vector<std::string>{"c.QC6"});
}

}  // namespace
}  // namespace qirv
