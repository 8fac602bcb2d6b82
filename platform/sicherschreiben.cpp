#include "platform/sicherschreiben.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <random>

namespace fs = std::filesystem;

namespace qirv {
namespace {

constexpr int kHexStellen = 16;  // of the temporary file's suffix ".~<hex>"

// The file a write goes to: a link is followed to the file it names (which may
// not exist yet), so that the link stays a link.
fs::path Ziel(const std::string& pfad) {
    fs::path p(pfad);
    std::error_code ec;
    for (int tiefe = 0; tiefe < 40 && fs::is_symlink(p, ec); ++tiefe) {
        const fs::path verweis = fs::read_symlink(p, ec);
        if (ec) break;
        p = verweis.is_absolute() ? verweis : p.parent_path() / verweis;
    }
    return p;
}

fs::path OrdnerVon(const fs::path& ziel) { return ziel.has_parent_path() ? ziel.parent_path() : fs::path("."); }

bool SchreibeAlles(int fd, std::string_view inhalt) {
    while (!inhalt.empty()) {
        const ssize_t n = ::write(fd, inhalt.data(), inhalt.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        inhalt.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// A new file of a name no one else uses, in the folder of `ziel`: created
// exclusively, so neither an existing file nor a link of that name is touched,
// and two programs saving the same file each write their own. It stays locked
// while it is written, which tells a later write that its writer lives.
int NeueTemporaereDatei(const fs::path& ziel, fs::path& temp) {
    static std::mt19937_64 zufall{std::random_device{}() ^ static_cast<uint64_t>(::getpid())};
    const fs::path ordner = OrdnerVon(ziel);
    for (int versuch = 0; versuch < 100; ++versuch) {
        char name[32];
        std::snprintf(name, sizeof name, ".~%0*llx", kHexStellen, static_cast<unsigned long long>(zufall()));
        temp = ordner / (ziel.filename().string() + name);
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0) {
            ::flock(fd, LOCK_EX | LOCK_NB);
            return fd;
        }
        if (errno != EEXIST) return -1;
    }
    errno = EEXIST;
    return -1;
}

bool IstTemporaerName(std::string_view name, std::string_view zielName) {
    if (name.size() != zielName.size() + 2 + kHexStellen || !name.starts_with(zielName)) return false;
    name.remove_prefix(zielName.size());
    if (!name.starts_with(".~")) return false;
    for (char c : name.substr(2))
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

bool Frueher(const timespec& a, const timespec& b) {
    return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec < b.tv_nsec);
}

// Removes the temporary files of `ziel` that a writer killed during its write
// left behind: files of our own pattern, older than `beginn`, whose lock no
// one holds. A writer that is still at work holds its lock.
void EntferneVerwaiste(const fs::path& ziel, const timespec& beginn) {
    const fs::path ordner = OrdnerVon(ziel);
    const std::string zielName = ziel.filename().string();
    DIR* d = ::opendir(ordner.c_str());
    if (!d) return;
    const int dfd = ::dirfd(d);
    while (const dirent* e = ::readdir(d)) {
        if (!IstTemporaerName(e->d_name, zielName)) continue;
        struct stat s {};
        if (::fstatat(dfd, e->d_name, &s, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(s.st_mode)) continue;
        if (!Frueher(s.st_mtim, beginn)) continue;
        const int fd = ::openat(dfd, e->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat offen {};
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &offen) == 0 && offen.st_ino == s.st_ino &&
            offen.st_dev == s.st_dev && Frueher(offen.st_mtim, beginn))
            ::unlinkat(dfd, e->d_name, 0);
        ::close(fd);
    }
    ::closedir(d);
}

// The folder's entry of the renamed file reaches the disk too.
void OrdnerSynchron(const fs::path& ziel) {
    const int fd = ::open(OrdnerVon(ziel).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// One attempt: writes `inhalt` to a temporary file, puts it on disk and
// renames it over the target; the errno of the step that failed (0 on success).
int Versuch(const fs::path& ziel, std::string_view inhalt) {
    fs::path temp;
    const int fd = NeueTemporaereDatei(ziel, temp);
    if (fd < 0) return errno;
    // An existing file keeps its permissions.
    struct stat alt {};
    bool ok = true;
    if (::stat(ziel.c_str(), &alt) == 0 && S_ISREG(alt.st_mode)) ok = ::fchmod(fd, alt.st_mode & 07777) == 0;
    ok = ok && SchreibeAlles(fd, inhalt) && ::fsync(fd) == 0;
    int err = ok ? 0 : errno;
    // A second descriptor keeps the lock (and so marks the file as in use)
    // until the rename; closing the first still reports a failed write.
    const int sperre = ::dup(fd);
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (ok && ::rename(temp.c_str(), ziel.c_str()) != 0) {
        ok = false;
        err = errno;
    }
    if (!ok) ::unlink(temp.c_str());
    if (sperre >= 0) ::close(sperre);
    if (!ok) return err ? err : EIO;
    OrdnerSynchron(ziel);
    return 0;
}

}  // namespace

int SchreibeDateiSicherNr(const std::string& pfad, std::string_view inhalt) {
    const fs::path ziel = Ziel(pfad);
    // A file this process may not write is not replaced behind its back.
    struct stat s {};
    if (::stat(ziel.c_str(), &s) == 0 && S_ISREG(s.st_mode) && ::faccessat(AT_FDCWD, ziel.c_str(), W_OK, AT_EACCESS) != 0)
        return errno;
    // File times come from the coarse clock: a file made after this moment is
    // never older than it.
    timespec beginn{};
    ::clock_gettime(CLOCK_REALTIME_COARSE, &beginn);
    EntferneVerwaiste(ziel, beginn);
    int err = Versuch(ziel, inhalt);
    // A temporary file that vanished before its rename was taken by another
    // writer's clean-up in the moment between its creation and its lock.
    for (int wieder = 0; err == ENOENT && wieder < 2 && fs::is_directory(OrdnerVon(ziel)); ++wieder)
        err = Versuch(ziel, inhalt);
    return err;
}

bool SchreibeDateiSicher(const std::string& pfad, std::string_view inhalt, std::string* fehlerText) {
    const int err = SchreibeDateiSicherNr(pfad, inhalt);
    if (err != 0 && fehlerText) *fehlerText = SchreibFehlerText(err, pfad);
    return err == 0;
}

std::string SchreibFehlerGrund(int err) {
    switch (err) {
        case ENOSPC:
        case EDQUOT: return "Datenträger voll";
        case EFBIG: return "Datei zu groß";
        case EROFS: return "Datenträger schreibgeschützt";
        case EACCES:
        case EPERM: return "Zugriff verweigert";
        case ENOENT:
        case ENOTDIR: return "Pfad nicht gefunden";
        case EISDIR: return "Der Name ist ein Ordner";
        case ENAMETOOLONG: return "Dateiname zu lang";
        case ELOOP: return "Zu viele Verweise im Pfad";
        case EMFILE:
        case ENFILE: return "Zu viele Dateien geöffnet";
        case EIO: return "Ein-/Ausgabefehler";
        default: return "Fehler beim Zugriff auf Pfad/Datei";
    }
}

std::string SchreibFehlerText(int err, const std::string& pfad) { return SchreibFehlerGrund(err) + ":\n" + pfad; }

}  // namespace qirv
