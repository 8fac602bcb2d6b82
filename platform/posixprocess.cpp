#include "platform/posixprocess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <thread>

extern char** environ;

namespace qirv::platform {
namespace {

// Everything the child needs, prepared before fork: between fork and exec only
// async-signal-safe calls are allowed.
struct Aufruf {
    std::string program;
    std::vector<std::string> teile;
    std::vector<char*> argv;
    std::string workDir;
    int maxFd = 1024;

    Aufruf(const std::string& p, const std::vector<std::string>& args, const std::string& dir)
        : program(p), workDir(dir) {
        teile.push_back(p);
        teile.insert(teile.end(), args.begin(), args.end());
        for (auto& t : teile) argv.push_back(t.data());
        argv.push_back(nullptr);
        const long m = sysconf(_SC_OPEN_MAX);
        if (m > 0) maxFd = static_cast<int>(std::min<long>(m, 65536));
    }
};

void SchliesseAusser(int behalten, int maxFd) {
    // close_range where the kernel has it, a plain loop otherwise.
    const bool a = behalten <= 3 || close_range(3, behalten - 1, 0) == 0;
    const bool b = close_range(behalten + 1, ~0U, 0) == 0;
    if (a && b) return;
    for (int fd = 3; fd < maxFd; ++fd)
        if (fd != behalten) close(fd);
}

// In the child: set up and exec; on failure the errno goes down the pipe.
[[noreturn]] void Kind(const Aufruf& a, int fehlerFd) {
    sigset_t leer;
    sigemptyset(&leer);
    sigprocmask(SIG_SETMASK, &leer, nullptr);
    struct sigaction sa {};
    sa.sa_handler = SIG_DFL;
    sigaction(SIGPIPE, &sa, nullptr);
    SchliesseAusser(fehlerFd, a.maxFd);
    int err = 0;
    if (!a.workDir.empty() && chdir(a.workDir.c_str()) != 0) err = errno;
    if (err == 0) {
        execve(a.program.c_str(), a.argv.data(), environ);
        err = errno;
    }
    ssize_t n = write(fehlerFd, &err, sizeof err);
    (void)n;
    _exit(127);
}

// Reads the child's exec failure from the pipe: 0 when exec succeeded.
int LeseFehler(int fd) {
    int err = 0;
    ssize_t n;
    do {
        n = read(fd, &err, sizeof err);
    } while (n < 0 && errno == EINTR);
    close(fd);
    return n == sizeof err ? (err ? err : EINVAL) : 0;
}

pid_t WarteAuf(pid_t pid, int* status, int flags) {
    pid_t r;
    do {
        r = waitpid(pid, status, flags);
    } while (r < 0 && errno == EINTR);
    return r;
}

int ExitCode(int status) {
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return -1;
}

bool Absolut(const std::string& p) { return !p.empty() && p[0] == '/'; }

// fork with a close-on-exec pipe for the exec failure; -1 when either fails.
pid_t ForkMitFehlerPipe(int p[2]) {
    if (pipe2(p, O_CLOEXEC) != 0) return -1;
    const pid_t pid = fork();
    if (pid < 0) {
        close(p[0]);
        close(p[1]);
    }
    return pid;
}

// Starts the child; -1 when it could not be started (nothing left behind).
// posix_spawn starts it without a copy of the program's memory: a fork of the
// large window program cost a short child more than its own run, and more
// still on a busy machine. It reports a failed chdir or exec, having reaped
// that child, and sets every handled signal of the child to its default.
pid_t Starte(const std::string& program, const std::vector<std::string>& args, const std::string& workDir) {
    if (!Absolut(program)) return -1;
    const Aufruf a(program, args, workDir);
    posix_spawn_file_actions_t aktionen;
    posix_spawnattr_t attribute;
    if (posix_spawn_file_actions_init(&aktionen) != 0) return -1;
    if (posix_spawnattr_init(&attribute) != 0) {
        posix_spawn_file_actions_destroy(&aktionen);
        return -1;
    }
    sigset_t leer, standard;
    sigemptyset(&leer);
    sigemptyset(&standard);
    sigaddset(&standard, SIGPIPE);
    const bool bereit =
        posix_spawnattr_setsigmask(&attribute, &leer) == 0 && posix_spawnattr_setsigdefault(&attribute, &standard) == 0 &&
        posix_spawnattr_setflags(&attribute, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF) == 0 &&
        posix_spawn_file_actions_addclosefrom_np(&aktionen, 3) == 0 &&
        (workDir.empty() || posix_spawn_file_actions_addchdir_np(&aktionen, workDir.c_str()) == 0);
    pid_t pid = -1;
    if (!bereit || posix_spawn(&pid, program.c_str(), &aktionen, &attribute, a.argv.data(), environ) != 0) pid = -1;
    posix_spawnattr_destroy(&attribute);
    posix_spawn_file_actions_destroy(&aktionen);
    return pid;
}

// Sleeps between looks at the child (and at `fertig`); the steps grow so that
// a quick child returns quickly and a long wait costs little. Until `ende`:
// true with the exit status when the child ended, false when `fertig` came
// true or the time ran out (the child still runs).
bool WarteBis(pid_t pid, std::chrono::steady_clock::time_point ende, const std::function<bool()>& fertig,
              int& status, bool& bedingung) {
    auto schritt = std::chrono::milliseconds(1);
    bedingung = false;
    for (;;) {
        const pid_t r = WarteAuf(pid, &status, WNOHANG);
        if (r == pid) return true;
        if (r < 0) return false;  // cannot happen for our own child; the caller kills it
        if (fertig && fertig()) {
            bedingung = true;
            return false;
        }
        const auto jetzt = std::chrono::steady_clock::now();
        if (jetzt >= ende) return false;
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(schritt, ende - jetzt));
        schritt = std::min(schritt * 2, std::chrono::milliseconds(50));
    }
}

void Beende(pid_t pid) {
    int status;
    kill(pid, SIGKILL);
    WarteAuf(pid, &status, 0);
}

}  // namespace

ProcessResult PosixProcessService::RunAndWait(const std::string& program, const std::vector<std::string>& args,
                                              const std::string& workDir, std::chrono::milliseconds timeout) {
    return RunUntil(program, args, workDir, timeout, nullptr, std::chrono::milliseconds(0));
}

ProcessResult PosixProcessService::RunUntil(const std::string& program, const std::vector<std::string>& args,
                                            const std::string& workDir, std::chrono::milliseconds timeout,
                                            const std::function<bool()>& done, std::chrono::milliseconds grace) {
    ProcessResult result;
    const pid_t pid = Starte(program, args, workDir);
    if (pid < 0) return result;
    int status = 0;
    bool bedingung = false;
    const auto ende = std::chrono::steady_clock::now() + timeout;
    if (WarteBis(pid, ende, done, status, bedingung)) {
        result.status = ProcessResult::Status::Finished;
        result.exitCode = ExitCode(status);
        return result;
    }
    if (bedingung) {
        result.status = ProcessResult::Status::ConditionMet;
        bool egal = false;
        if (WarteBis(pid, std::chrono::steady_clock::now() + grace, nullptr, status, egal)) {
            result.exitCode = ExitCode(status);
            return result;
        }
    } else {
        result.status = ProcessResult::Status::TimedOut;
    }
    Beende(pid);
    return result;
}

bool PosixProcessService::StartDetached(const std::string& program, const std::vector<std::string>& args,
                                        const std::string& workDir) {
    if (!Absolut(program)) return false;
    const Aufruf a(program, args, workDir);
    int p[2];
    const pid_t zwischen = ForkMitFehlerPipe(p);
    if (zwischen < 0) return false;
    if (zwischen == 0) {
        const pid_t pid = fork();
        if (pid == 0) Kind(a, p[1]);
        if (pid < 0) {
            int err = errno;
            ssize_t n = write(p[1], &err, sizeof err);
            (void)n;
        }
        _exit(0);
    }
    close(p[1]);
    int status;
    WarteAuf(zwischen, &status, 0);
    return LeseFehler(p[0]) == 0;
}

}  // namespace qirv::platform
