#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/posixprocess.h"
#include "support/test_env.h"

using namespace qirv::platform;
using namespace std::chrono_literals;
using qirv::test::ReadFile;
using qirv::test::TempDir;
using Status = ProcessResult::Status;

namespace {

// True when this process has no child left, reaped or not.
bool KeineKinder() {
    errno = 0;
    return waitpid(-1, nullptr, WNOHANG) < 0 && errno == ECHILD;
}

ProcessResult Sh(const std::string& script, const std::string& dir = "", std::chrono::milliseconds t = 10s) {
    return PosixProcessService().RunAndWait("/bin/sh", {"-c", script}, dir, t);
}

}  // namespace

TEST(PosixProcess, ReportsTheExitCode) {
    auto r = Sh("exit 3");
    EXPECT_EQ(r.status, Status::Finished);
    EXPECT_EQ(r.exitCode, 3);
    r = PosixProcessService().RunAndWait("/bin/true", {}, "", 10s);
    EXPECT_EQ(r.status, Status::Finished);
    EXPECT_EQ(r.exitCode, 0);
    r = Sh("kill -9 $$");
    EXPECT_EQ(r.status, Status::Finished);
    EXPECT_EQ(r.exitCode, 128 + 9);
    EXPECT_TRUE(KeineKinder());
}

TEST(PosixProcess, StartsOnlyAbsolutePathsThatCanRun) {
    TempDir dir;
    qirv::test::WriteFile(dir / "kein_programm", "text");
    PosixProcessService p;
    const std::vector<std::string> programme = {"sh", "bin/sh", "/gibt/es/nicht", (dir / "kein_programm").string(), ""};
    for (const auto& prog : programme) {
        EXPECT_EQ(p.RunAndWait(prog, {"-c", "exit 0"}, "", 10s).status, Status::FailedToStart) << prog;
        EXPECT_FALSE(p.StartDetached(prog, {"-c", "exit 0"}, "")) << prog;
    }
    EXPECT_EQ(Sh("exit 0", dir.str() + "/fehlt").status, Status::FailedToStart);
    EXPECT_TRUE(KeineKinder());
}

TEST(PosixProcess, RunsInTheWorkingDirectoryWithArgumentsTakenLiterally) {
    TempDir dir;
    const std::string arg = "a b;$(touch boese)*";
    auto r = PosixProcessService().RunAndWait("/bin/sh", {"-c", "pwd > wo.txt; printf %s \"$1\" > arg.txt", "sh", arg},
                                              dir.str(), 10s);
    ASSERT_EQ(r.status, Status::Finished);
    EXPECT_EQ(ReadFile(dir / "wo.txt"), std::filesystem::canonical(dir.path()).string() + "\n");
    EXPECT_EQ(ReadFile(dir / "arg.txt"), arg);
    EXPECT_FALSE(std::filesystem::exists(dir / "boese"));
}

TEST(PosixProcess, ChildGetsNoFileDescriptorsBeyondStdio) {
    const int fd = open("/dev/null", O_RDONLY);  // inheritable on purpose
    ASSERT_GE(fd, 3);
    const std::string n = std::to_string(fd);
    auto r = Sh("[ -e /proc/self/fd/" + n + " ] && exit 1; [ -e /proc/self/fd/2 ] || exit 2; exit 0");
    close(fd);
    EXPECT_EQ(r.status, Status::Finished);
    EXPECT_EQ(r.exitCode, 0);
}

TEST(PosixProcess, TimeOutKillsAndReapsTheChild) {
    const auto start = std::chrono::steady_clock::now();
    auto r = PosixProcessService().RunAndWait("/bin/sleep", {"10"}, "", 200ms);
    const auto dauer = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(r.status, Status::TimedOut);
    EXPECT_GE(dauer, 200ms);
    EXPECT_LT(dauer, 5s);
    EXPECT_TRUE(KeineKinder());
}

TEST(PosixProcess, DetachedStartReturnsAtOnceAndLeavesNoChild) {
    TempDir dir;
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(PosixProcessService().StartDetached("/bin/sh", {"-c", "sleep 0.3; echo fertig > marke.txt"}, dir.str()));
    EXPECT_LT(std::chrono::steady_clock::now() - start, 300ms);
    EXPECT_TRUE(KeineKinder());
    for (int i = 0; i < 100 && ReadFile(dir / "marke.txt") != "fertig\n"; ++i) std::this_thread::sleep_for(50ms);
    EXPECT_EQ(ReadFile(dir / "marke.txt"), "fertig\n");
}
