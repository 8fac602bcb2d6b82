#include "data/sicherschreiben.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>

#include "core/seqfile.h"

namespace fs = std::filesystem;

namespace qirv {
namespace {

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
// and two programs saving the same file each write their own.
int NeueTemporaereDatei(const fs::path& ziel, fs::path& temp) {
    static std::mt19937_64 zufall{std::random_device{}() ^ static_cast<uint64_t>(::getpid())};
    const fs::path ordner = ziel.has_parent_path() ? ziel.parent_path() : fs::path(".");
    for (int versuch = 0; versuch < 100; ++versuch) {
        char name[32];
        std::snprintf(name, sizeof name, ".~%016llx", static_cast<unsigned long long>(zufall()));
        temp = ordner / (ziel.filename().string() + name);
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

// The folder's entry of the renamed file reaches the disk too.
void FolderSynchron(const fs::path& ziel) {
    const fs::path ordner = ziel.has_parent_path() ? ziel.parent_path() : fs::path(".");
    const int fd = ::open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Writes `inhalt` to a temporary file, puts it on disk and renames it over the
// target; the errno of the step that failed (0 on success).
int Schreibe(const std::string& pfad, std::string_view inhalt) {
    const fs::path ziel = Ziel(pfad);
    fs::path temp;
    const int fd = NeueTemporaereDatei(ziel, temp);
    if (fd < 0) return errno;
    // An existing file keeps its permissions.
    struct stat alt {};
    bool ok = true;
    if (::stat(ziel.c_str(), &alt) == 0 && S_ISREG(alt.st_mode)) ok = ::fchmod(fd, alt.st_mode & 07777) == 0;
    ok = ok && SchreibeAlles(fd, inhalt) && ::fsync(fd) == 0;
    int err = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (ok && ::rename(temp.c_str(), ziel.c_str()) != 0) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        return err ? err : EIO;
    }
    FolderSynchron(ziel);
    return 0;
}

}  // namespace

bool SchreibeDateiSicher(const std::string& pfad, std::string_view inhalt, std::string* fehlerText) {
    const int err = Schreibe(pfad, inhalt);
    if (err != 0 && fehlerText) *fehlerText = std::string(std::strerror(err)) + ": " + pfad;
    return err == 0;
}

void SchreibeTextSicher(const std::string& pfad, const std::function<void(SeqWriter&)>& schreibe) {
    SeqWriter w;
    schreibe(w);
    w.Close();
    if (const int err = Schreibe(pfad, w.Inhalt()); err != 0) throw DateiFehlerNr(DateiFehlerNummer(err));
}

}  // namespace qirv
