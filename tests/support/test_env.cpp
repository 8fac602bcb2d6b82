#include "support/test_env.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <cstdlib>
#include <memory>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/scripted.h"
#include "session/programm.h"

namespace qirv::test {
namespace {

std::filesystem::path TempRoot() {
    // A variable that is set but empty counts as not set.
    if (const char* env = std::getenv("QIRV_TEST_TMP"); env && *env) return env;
    return std::filesystem::temp_directory_path() / "qirv-tests";
}

class FreshState : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        std::error_code ec;
        cwd_ = std::filesystem::current_path(ec);
        // The reset comes first: it puts the state back to its defaults, which would undo a
        // program directory set before it.
        ResetAllProgramState();
        platform::NeueFragerunde();
        dir_ = std::make_unique<TempDir>();
        Prog.ProgrammVerzeichnis = dir_->str();
    }
    // A test that moved into its program directory must not leave the next one in a deleted folder.
    void OnTestEnd(const ::testing::TestInfo&) override {
        std::error_code ec;
        // cwd_ is empty when the start could not read the directory; then there is nothing to
        // return to.
        if (!cwd_.empty()) std::filesystem::current_path(cwd_, ec);
        dir_.reset();
    }
    std::unique_ptr<TempDir> dir_;
    std::filesystem::path cwd_;
};

// In CI (QIRV_CI=1) a test that cannot run fails, with the reason it gave for
// skipping: a machine without what a test needs must not pass unseen.
class SkipInCI : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo& info) override {
        const ::testing::TestResult& r = *info.result();
        if (!r.Skipped()) return;
        std::string grund;
        for (int i = 0; i < r.total_part_count(); ++i)
            if (r.GetTestPartResult(i).skipped()) grund += r.GetTestPartResult(i).message();
        ADD_FAILURE() << "skipped, and in CI a test that cannot run fails: " << grund;
    }
};

}  // namespace

bool ImCI() {
    const char* ci = std::getenv("QIRV_CI");
    return ci && std::string(ci) == "1";
}

#if defined(__SANITIZE_ADDRESS__)
// GCC defines a macro under AddressSanitizer, Clang answers through __has_feature.
#define QIRV_MIT_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QIRV_MIT_SANITIZER 1
#endif
#endif

const char* Bauart() {
#ifdef QIRV_MIT_SANITIZER
    return "sanitizer build";
#else
    return "plain build";
#endif
}

int WarteFaktor() {
#ifdef QIRV_MIT_SANITIZER
    return 20;
#else
    return 4;
#endif
}

// Frist(10000) is 40000 ms in a plain build and 200000 ms in a sanitizer build.
int Frist(int ms) { return ms * WarteFaktor(); }

void InstallFreshStateListener() {
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshState);
    // googletest runs end events in reverse order of appending, so a skip is judged before
    // FreshState removes the folder.
    if (ImCI()) ::testing::UnitTest::GetInstance()->listeners().Append(new SkipInCI);
}

TempDir::TempDir() {
    static std::atomic<int> counter{0};
    std::filesystem::create_directories(TempRoot());
    // Process id and counter keep parallel runs and several folders of one test apart, as in
    // t4711_0 and t4711_1. A folder left by an earlier process with the same id is cleared next.
    path_ = TempRoot() / ("t" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

DateiGroessenGrenze::DateiGroessenGrenze(unsigned long bytes) {
    rlimit r{};
    ::getrlimit(RLIMIT_FSIZE, &r);
    alt_ = r.rlim_cur;
    signalAlt_ = std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit drops; the hard one stays, so the destructor may raise it again without
    // privileges.
    r.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &r);
}

DateiGroessenGrenze::~DateiGroessenGrenze() {
    rlimit r{};
    ::getrlimit(RLIMIT_FSIZE, &r);
    r.rlim_cur = alt_;
    ::setrlimit(RLIMIT_FSIZE, &r);
    std::signal(SIGXFSZ, signalAlt_);
}

namespace {

// A mount namespace of this thread's own, once: the test's mounts stay out of
// everyone else's sight and vanish with the process.
bool EigenerMountRaum() {
    static const bool eigen = [] {
        if (::unshare(CLONE_NEWNS) != 0) return false;
        // A new namespace may inherit shared propagation; without making it private, mounts would
        // still spread to the others.
        return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    }();
    return eigen;
}

}  // namespace

KleinesDateisystem::KleinesDateisystem(unsigned long bytes) {
    EigenerMountRaum();
    const std::string optionen = "size=" + std::to_string(bytes) + ",mode=0777";
    if (::mount("qirv-test", ordner_.path().c_str(), "tmpfs", MS_NOSUID | MS_NODEV, optionen.c_str()) != 0) {
        grund_ = std::string("no small file system can be mounted here (") + std::strerror(errno) + ")";
        return;
    }
    bereit_ = true;
}

KleinesDateisystem::~KleinesDateisystem() {
    // Runs before the member ordner_ is destroyed, so its folder is unmounted when it is removed.
    // Detaching works even while a file there is still open.
    if (bereit_) ::umount2(ordner_.path().c_str(), MNT_DETACH);
}

void KleinesDateisystem::Fuellen() {
    const std::string f = (ordner_.path() / ".fuellung").string();
    const int fd = ::open(f.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0) << std::strerror(errno);
    const std::string block(4096, 'f');
    // Whole pages first, then single bytes into the last one.
    for (size_t stueck : {block.size(), size_t{1}})
        while (::write(fd, block.data(), stueck) > 0) {
        }
    ::close(fd);
}

void KleinesDateisystem::Schreibschutz() {
    // A remount sets the flags anew, so nosuid and nodev are repeated to keep them.
    ASSERT_EQ(::mount(nullptr, ordner_.path().c_str(), nullptr, MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, nullptr),
              0)
        << std::strerror(errno);
}

void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary);
    out << bytes;
}

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    // A missing file gives an empty string, just as an empty one does.
    s << in.rdbuf();
    return s.str();
}

std::string ErsetzeEinmal(std::string text, const std::string& alt, const std::string& neu) {
    const size_t i = text.find(alt);
    EXPECT_NE(i, std::string::npos) << alt;
    if (i == std::string::npos) return text;
    return text.replace(i, alt.size(), neu);
}

std::vector<std::string> CrLfZeilen(const std::string& bytes) {
    std::vector<std::string> z;
    size_t a = 0;
    // "a\r\nb\r\n" gives "a" and "b" with a at 6, the size. "a\r\nb" stops at 3 of 4: the check
    // fails and "b" is not returned. An empty text passes with no lines.
    for (size_t e; (e = bytes.find("\r\n", a)) != std::string::npos; a = e + 2) z.push_back(bytes.substr(a, e - a));
    EXPECT_EQ(a, bytes.size()) << "every line ends with CR LF";
    return z;
}

bool KeineKindprozesse() {
    errno = 0;
    // A running child gives 0 and an ended one its id, which also reaps it; only ECHILD means
    // there is none.
    return waitpid(-1, nullptr, WNOHANG) < 0 && errno == ECHILD;
}

void InstalliereStandin(const std::string& standin, const std::string& name, const std::string& modusDatei,
                        const std::string& modus) {
    char exe[4096] = {};
    // readlink writes no terminator; the zeroed buffer and the byte held back supply it.
    const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    ASSERT_GT(n, 0);
    const std::filesystem::path quelle = std::filesystem::path(exe).parent_path() / "standins" / standin;
    ASSERT_TRUE(std::filesystem::exists(quelle)) << quelle;
    const std::filesystem::path dir = Prog.ProgrammVerzeichnis;
    std::filesystem::copy_file(quelle, dir / name, std::filesystem::copy_options::overwrite_existing);
    WriteFile(dir / modusDatei, modus);
}

}  // namespace qirv::test
