#include <gtest/gtest.h>

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <thread>

#include "platform/posixprocess.h"
#include "support/test_env.h"

using namespace qirv::platform;
using namespace std::chrono_literals;
using qirv::test::ReadFile;
using qirv::test::TempDir;
using Status = ProcessResult::Status;

namespace {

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
    EXPECT_TRUE(qirv::test::KeineKindprozesse());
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
    EXPECT_TRUE(qirv::test::KeineKindprozesse());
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

// The child starts with no signal blocked and SIGPIPE at its default, whatever
// the program blocks or ignores (a child that ignored SIGPIPE would write on
// into a closed pipe), as the child's /proc status shows them (masks in hex).
TEST(PosixProcess, ChildGetsAnEmptySignalMaskAndSigpipeAtItsDefault) {
    TempDir dir;
    sigset_t block, vorher;
    sigemptyset(&block);
    sigaddset(&block, SIGUSR1);
    ASSERT_EQ(pthread_sigmask(SIG_BLOCK, &block, &vorher), 0);
    struct sigaction ignorieren {}, alt {};
    ignorieren.sa_handler = SIG_IGN;
    ASSERT_EQ(sigaction(SIGPIPE, &ignorieren, &alt), 0);
    // cp copies its own status (a shell would clear its mask itself).
    const auto r = PosixProcessService().RunAndWait("/bin/cp", {"/proc/self/status", "status.txt"}, dir.str(), 10s);
    sigaction(SIGPIPE, &alt, nullptr);
    pthread_sigmask(SIG_SETMASK, &vorher, nullptr);
    ASSERT_EQ(r.status, Status::Finished);
    std::istringstream zeilen(ReadFile(dir / "status.txt"));
    unsigned long long blockiert = ~0ULL, ignoriert = ~0ULL;
    for (std::string zeile; std::getline(zeilen, zeile);) {
        if (zeile.rfind("SigBlk:", 0) == 0) blockiert = std::stoull(zeile.substr(7), nullptr, 16);
        if (zeile.rfind("SigIgn:", 0) == 0) ignoriert = std::stoull(zeile.substr(7), nullptr, 16);
    }
    EXPECT_EQ(blockiert, 0u) << "blocked in the child";
    EXPECT_EQ(ignoriert & (1ULL << (SIGPIPE - 1)), 0u) << "SIGPIPE ignored in the child";
}

// A child that never ends on its own: the return is the time-out's.
TEST(PosixProcess, TimeOutKillsAndReapsTheChild) {
    const auto start = std::chrono::steady_clock::now();
    auto r = PosixProcessService().RunAndWait("/bin/sleep", {"infinity"}, "", 200ms);
    const auto dauer = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(r.status, Status::TimedOut);
    EXPECT_GE(dauer, 200ms);
    EXPECT_TRUE(qirv::test::KeineKindprozesse());
}

namespace {
// Waits until `da` holds, looking every 10 ms, at most a minute: a guard
// against a hang only.
bool WarteBisDa(const std::function<bool()>& da) {
    const auto ende = std::chrono::steady_clock::now() + 60s;
    while (!da()) {
        if (std::chrono::steady_clock::now() >= ende) return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}
}  // namespace

// The child goes on only once the test lets it (the file "weiter"): the start
// returned before its end, however slowly the machine runs it.
TEST(PosixProcess, DetachedStartReturnsAtOnceAndLeavesNoChild) {
    TempDir dir;
    // (At most a minute, should the test end before it lets the child go on.)
    ASSERT_TRUE(PosixProcessService().StartDetached(
        "/bin/sh", {"-c", "i=0; while [ ! -e weiter ] && [ $i -lt 6000 ]; do sleep 0.01; i=$((i+1)); done; "
                          "echo fertig > marke.txt"},
        dir.str()));
    EXPECT_FALSE(std::filesystem::exists(dir / "marke.txt")) << "the start waited for the child's end";
    EXPECT_TRUE(qirv::test::KeineKindprozesse());
    qirv::test::WriteFile(dir / "weiter", "");
    EXPECT_TRUE(WarteBisDa([&] { return ReadFile(dir / "marke.txt") == "fertig\n"; }));
}

// The wait for an answer file: the condition, the child's end and the time-out,
// whichever comes first; no child is left in any case.
TEST(PosixProcess, RunUntilEndsAtTheConditionTheChildsEndOrTheTimeOut) {
    TempDir dir;
    const auto marke = dir / "marke.txt";
    // The condition lets the child go on (the file "weiter") once it holds:
    // a child that waits for that ends only after its mark was seen.
    const auto gibtMarke = [&] {
        if (!std::filesystem::exists(marke)) return false;
        qirv::test::WriteFile(dir / "weiter", "");
        return true;
    };
    PosixProcessService p;
    // Time-outs and graces a child's end never comes near: one only a child
    // that never ends reaches.
    constexpr auto Nie = std::chrono::milliseconds(10min);
    struct Fall {
        const char* name;
        const char* skript;
        std::chrono::milliseconds zeit, grace;
        Status status;
        int exitCode;
        std::chrono::milliseconds mindestens;
    } faelle[] = {
        // the mark, then an end: the exit code comes within the grace
        {"Marke und Ende", "touch marke.txt; while [ ! -e weiter ]; do sleep 0.01; done; exit 4", Nie, Nie,
         Status::ConditionMet, 4, 0ms},
        // the mark, then no end: killed after the grace
        {"Marke ohne Ende", "touch marke.txt; exec sleep infinity", Nie, 300ms, Status::ConditionMet, -1, 300ms},
        // an end without the mark: at once, not at the time-out
        {"Ende ohne Marke", "exit 7", Nie, 0ms, Status::Finished, 7, 0ms},
        // neither: the time-out
        {"stumm", "exec sleep infinity", 400ms, 0ms, Status::TimedOut, -1, 400ms},
    };
    for (const Fall& f : faelle) {
        std::filesystem::remove(marke);
        std::filesystem::remove(dir / "weiter");
        const auto start = std::chrono::steady_clock::now();
        const auto r = p.RunUntil("/bin/sh", {"-c", f.skript}, dir.str(), f.zeit, gibtMarke, f.grace);
        const auto dauer = std::chrono::steady_clock::now() - start;
        EXPECT_EQ(r.status, f.status) << f.name;
        EXPECT_EQ(r.exitCode, f.exitCode) << f.name;
        EXPECT_GE(dauer, f.mindestens) << f.name;
        EXPECT_TRUE(qirv::test::KeineKindprozesse()) << f.name;
    }
    EXPECT_EQ(p.RunUntil("sh", {}, dir.str(), 400ms, gibtMarke, 0ms).status, Status::FailedToStart);
}

// The wait sleeps between looks: a never-true condition over 300 ms is asked a
// few dozen times at most, not in a busy loop, and more than once (a machine
// that lets it sleep longer only makes the looks fewer).
TEST(PosixProcess, RunUntilSleepsBetweenLooks) {
    TempDir dir;
    int gefragt = 0;
    const auto r = PosixProcessService().RunUntil(
        "/bin/sleep", {"infinity"}, dir.str(), 300ms,
        [&] {
            ++gefragt;
            return false;
        },
        0ms);
    EXPECT_EQ(r.status, Status::TimedOut);
    EXPECT_GE(gefragt, 2);
    EXPECT_LE(gefragt, 60);
    EXPECT_TRUE(qirv::test::KeineKindprozesse());
}
