#include "data/sicherschreiben.h"

#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "core/seqfile.h"
#include "data/designtext.h"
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
        EXPECT_EQ(text, "Datei zu groß:\n" + (dir / "c.QC6").string());
        try {
            SchreibeTextSicher((dir / "c.QC6").string(), [](SeqWriter& w) { w.PrintZeile(std::string(1000, 'x')); });
            ADD_FAILURE() << "no error";
        } catch (const DateiFehler& e) {
            EXPECT_EQ(e.Nummer(), 61);
            EXPECT_STREQ(e.what(), "Datei zu groß");
        }
    }
    EXPECT_EQ(test::ReadFile(dir / "c.QC6"), "alt");
    EXPECT_FALSE(SchreibeDateiSicher((dir / "fehlt" / "c.QC6").string(), "x"));
    EXPECT_EQ(Namen(dir.path()), std::vector<std::string>{"c.QC6"});
}

// Writers and readers with a size limit agree at its edge: a text of exactly
// the limit is written and read back, one byte more is neither written (the
// old file stays) nor read.
TEST(SicherSchreiben, AFileOfExactlyTheReadersLimitIsWrittenAndReadOneByteMoreNeither) {
    test::TempDir dir;
    // Each gives "" or why it refused.
    struct Art {
        const char* was;
        std::function<std::string(const std::string&, const std::string&, size_t)> schreibe;
        std::function<std::string(const std::string&, size_t, std::string&)> lies;
    } arten[] = {
        {"text file",
         [](const std::string& pfad, const std::string& text, size_t grenze) {
             try {
                 SchreibeTextSicher(pfad, [&](SeqWriter& w) { w.Print(text); }, grenze);
                 return std::string();
             } catch (const DateiFehler& e) {
                 return std::string(e.what());
             }
         },
         [](const std::string& pfad, size_t grenze, std::string& gelesen) {
             try {
                 SeqReader r(pfad, grenze);
                 gelesen = r.LineInput();
                 return std::string();
             } catch (const DateiFehler& e) {
                 return std::string(e.what());
             }
         }},
        {"design file",
         [](const std::string& pfad, const std::string& text, size_t grenze) {
             return designtext::Speichere(pfad, text, static_cast<std::streamoff>(grenze)).Fehler;
         },
         [](const std::string& pfad, size_t grenze, std::string& gelesen) {
             return designtext::LeseDatei(pfad, static_cast<std::streamoff>(grenze), gelesen).Fehler;
         }},
    };
    for (const Art& a : arten)
        for (const size_t grenze : {size_t{100}, SeqStandardGrenze}) {
            SCOPED_TRACE(std::string(a.was) + ", limit " + std::to_string(grenze));
            const std::string pfad = (dir / "datei").string();
            const std::string genau(grenze, 'x');
            EXPECT_EQ(a.schreibe(pfad, genau, grenze), "");
            std::string gelesen;
            EXPECT_EQ(a.lies(pfad, grenze, gelesen), "");
            EXPECT_TRUE(gelesen == genau) << gelesen.size() << " bytes read";

            const std::string mehr = genau + "x";
            EXPECT_NE(a.schreibe(pfad, mehr, grenze).find("zu groß"), std::string::npos);
            EXPECT_TRUE(test::ReadFile(pfad) == genau) << "the file written before stays";
            test::WriteFile(pfad, mehr);
            EXPECT_NE(a.lies(pfad, grenze, gelesen).find("zu groß"), std::string::npos);
        }
    EXPECT_EQ(Namen(dir.path()), std::vector<std::string>{"datei"});
}

// On a full and on a read-only file system a write fails with what failed in
// German and the file's name; the old file stays, and nothing else is left.
TEST(SicherSchreiben, AFullOrReadOnlyFileSystemIsNamedInGerman) {
    test::KleinesDateisystem fs(16 * 1024);
    if (!fs.Bereit()) GTEST_SKIP() << fs.Grund();
    const std::string alt = (fs / "alt.QC6").string(), neu = (fs / "neu.QC6").string();
    test::WriteFile(alt, "alt");
    fs.Fuellen();
    const std::string gross(8192, 'x');
    for (const std::string& pfad : {alt, neu}) {
        std::string text;
        EXPECT_FALSE(SchreibeDateiSicher(pfad, gross, &text));
        EXPECT_EQ(text, "Datenträger voll:\n" + pfad);
        try {
            SchreibeTextSicher(pfad, [&](SeqWriter& w) { w.Print(gross); });
            ADD_FAILURE() << "no error";
        } catch (const DateiFehler& e) {
            EXPECT_EQ(e.Nummer(), 61);
            EXPECT_STREQ(e.what(), "Datenträger voll");
        }
    }
    fs.Schreibschutz();
    for (const std::string& pfad : {alt, neu}) {
        std::string text;
        EXPECT_FALSE(SchreibeDateiSicher(pfad, "neu", &text));
        EXPECT_EQ(text, "Datenträger schreibgeschützt:\n" + pfad);
    }
    EXPECT_EQ(test::ReadFile(alt), "alt");
    EXPECT_EQ(Namen(fs.path()), (std::vector<std::string>{".fuellung", "alt.QC6"}));
}

// A file its user may not write is refused as a plain write refuses it, not
// replaced behind its back. Root may write any file, so a child process that
// is no one in particular tries it where the test runs as root.
TEST(SicherSchreiben, AFileThatMayNotBeWrittenIsRefused) {
    // A folder everyone may reach and write, whatever folder the tests run in.
    std::string muster = "/tmp/qirv-schreibschutz-XXXXXX";
    ASSERT_NE(::mkdtemp(muster.data()), nullptr);
    const fs::path dir = muster;
    struct Weg {
        fs::path p;
        ~Weg() {
            std::error_code ec;
            fs::remove_all(p, ec);
        }
    } weg{dir};
    fs::permissions(dir, fs::perms::all);
    const std::string pfad = (dir / "fest.QC6").string();
    test::WriteFile(pfad, "alt");
    fs::permissions(pfad, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // 0: as expected; otherwise the number of the check that failed.
    const auto pruefe = [&]() -> int {
        if (std::FILE* f = std::fopen(pfad.c_str(), "wb")) {
            std::fclose(f);
            return 1;  // a plain write would take it: nothing to compare with
        }
        if (!SchreibeDateiSicher((dir / "frei.QC6").string(), "neu")) return 2;  // the folder is writable
        std::string text;
        if (SchreibeDateiSicher(pfad, "neu", &text)) return 3;
        if (text != "Zugriff verweigert:\n" + pfad) return 4;
        try {
            SchreibeTextSicher(pfad, [](SeqWriter& w) { w.PrintZeile("neu"); });
            return 5;
        } catch (const DateiFehler& e) {
            if (e.Nummer() != 70) return 6;
        }
        return 0;
    };
    if (::geteuid() != 0) {
        EXPECT_EQ(pruefe(), 0);
    } else {
        const pid_t kind = ::fork();
        ASSERT_GE(kind, 0);
        if (kind == 0) {
            if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(10);
            ::_exit(pruefe());
        }
        int status = 0;
        ASSERT_EQ(::waitpid(kind, &status, 0), kind);
        ASSERT_TRUE(WIFEXITED(status));
        if (WEXITSTATUS(status) == 2 || WEXITSTATUS(status) == 10)
            GTEST_SKIP() << "no user without rights can write in " << dir;
        EXPECT_EQ(WEXITSTATUS(status), 0);
    }
    EXPECT_EQ(test::ReadFile(pfad), "alt");
    EXPECT_EQ(Namen(dir), (std::vector<std::string>{"fest.QC6", "frei.QC6"}));
}

// A writer killed during its write leaves its temporary file; the next write
// of the same file removes it. Only files of the writer's own pattern for
// that file go, only older ones, and never one a living writer holds.
TEST(SicherSchreiben, TemporaryFilesOfAKilledWriterGoWithTheNextWrite) {
    test::TempDir dir;
    const auto datei = [&](const std::string& name, bool alt) {
        test::WriteFile(dir / name, "rest");
        if (alt) {
            const timespec zeiten[2] = {{1000000000, 0}, {1000000000, 0}};
            ::utimensat(AT_FDCWD, (dir / name).c_str(), zeiten, 0);
        }
    };
    datei("a.QC6", false);
    datei("a.QC6.~0123456789abcdef", true);   // stale: goes
    datei("a.QC6.~fedcba9876543210", true);   // stale: goes
    datei("a.QC6.~0123456789abcde", true);    // not the pattern
    datei("a.QC6.~0123456789ABCDEF", true);   // not the pattern
    datei("a.QC6.~tmp", true);
    datei("b.QC6.~0123456789abcdef", true);   // another file's
    datei("a.QC6.~1111111111111111", false);  // not older than the write
    datei("a.QC6.~2222222222222222", true);   // a living writer holds it
    const int lebt = ::open((dir / "a.QC6.~2222222222222222").c_str(), O_RDONLY);
    ASSERT_GE(lebt, 0);
    ASSERT_EQ(::flock(lebt, LOCK_EX), 0);
    // A future time stands for "made after this write began".
    const timespec spaeter[2] = {{4000000000, 0}, {4000000000, 0}};
    ::utimensat(AT_FDCWD, (dir / "a.QC6.~1111111111111111").c_str(), spaeter, 0);

    ASSERT_TRUE(SchreibeDateiSicher((dir / "a.QC6").string(), "neu"));
    ::close(lebt);
    EXPECT_EQ(test::ReadFile(dir / "a.QC6"), "neu");
    EXPECT_EQ(Namen(dir.path()),
              (std::vector<std::string>{"a.QC6", "a.QC6.~0123456789ABCDEF", "a.QC6.~0123456789abcde",
                                        "a.QC6.~1111111111111111", "a.QC6.~2222222222222222", "a.QC6.~tmp",
                                        "b.QC6.~0123456789abcdef"}));

    // A real kill: a child writes a large file over and over and is killed
    // while its temporary file is being filled (again, should the kill have
    // come just after a rename).
    test::TempDir ort;
    const std::string ziel = (ort / "k.QC6").string();
    const std::string gross(8 << 20, 'k');
    const auto temporaere = [&] {
        std::vector<fs::path> t;
        for (const auto& e : fs::directory_iterator(ort.path()))
            if (e.path().filename() != "k.QC6") t.push_back(e.path());
        return t;
    };
    for (int runde = 0; runde < 10 && temporaere().empty(); ++runde) {
        const pid_t kind = ::fork();
        ASSERT_GE(kind, 0);
        if (kind == 0) {
            for (;;) SchreibeDateiSicher(ziel, gross);
        }
        const auto frist = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        const auto inArbeit = [&] {
            std::error_code ec;
            for (const fs::path& t : temporaere())
                if (fs::file_size(t, ec) > 0 && !ec) return true;
            return false;
        };
        while (!inArbeit() && std::chrono::steady_clock::now() < frist) std::this_thread::yield();
        ::kill(kind, SIGKILL);
        ASSERT_EQ(::waitpid(kind, nullptr, 0), kind);
    }
    ASSERT_EQ(temporaere().size(), 1u) << "the child left no temporary file";
    // The next write begins in a later tick of the file clock than the killed
    // one's last change: a file of the same tick may be a living writer's.
    struct stat rest {};
    ASSERT_EQ(::stat(temporaere().front().c_str(), &rest), 0);
    for (timespec jetzt{};;) {
        ::clock_gettime(CLOCK_REALTIME_COARSE, &jetzt);
        if (jetzt.tv_sec > rest.st_mtim.tv_sec ||
            (jetzt.tv_sec == rest.st_mtim.tv_sec && jetzt.tv_nsec > rest.st_mtim.tv_nsec))
            break;
        std::this_thread::yield();
    }
    ASSERT_TRUE(SchreibeDateiSicher(ziel, "zuletzt"));
    EXPECT_EQ(Namen(ort.path()), std::vector<std::string>{"k.QC6"});
    EXPECT_EQ(test::ReadFile(ziel), "zuletzt");
}

}  // namespace
}  // namespace qirv
