#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace qirv::test {

// Before every test: the whole program state back to its defaults, and the
// program directory pointed at a fresh temporary folder. In CI a skipped test
// fails.
void InstallFreshStateListener();

// Whether the tests run in CI (QIRV_CI=1, set by .ci/run): there a test that
// cannot run fails instead of being skipped.
bool ImCI();

// The bound of a wait in a window test. `ms` is what a plain build needs on a
// machine at rest, with room; a wait's bound is that times WarteFaktor(). A
// bound costs nothing while the awaited state comes, only when it never does.
int Frist(int ms);
// CI runs beside other builds at up to four times the machine's cores, and the
// sanitizer build's program (unoptimised, every access checked) runs 4 to 5
// times slower than the plain one: 4 in a plain build, 20 in a sanitizer build.
int WarteFaktor();
// "plain build" or "sanitizer build", for a message about a bound.
const char* Bauart();

// A fresh empty directory for one test, removed when the object goes.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::string str() const { return path_.string(); }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

// Limits the size of files this process writes to `bytes` while it lives (as
// root, permissions cannot make a write fail; a size limit can): a write beyond
// it fails with EFBIG instead of ending the process.
class DateiGroessenGrenze {
public:
    explicit DateiGroessenGrenze(unsigned long bytes);
    ~DateiGroessenGrenze();
    DateiGroessenGrenze(const DateiGroessenGrenze&) = delete;
    DateiGroessenGrenze& operator=(const DateiGroessenGrenze&) = delete;

private:
    unsigned long alt_;
    void (*signalAlt_)(int);
};

// A small file system of a test's own: a tmpfs of `bytes` on a fresh folder,
// mounted in a mount namespace of the test's thread where one can be made
// (otherwise where everyone sees it) and gone with the object. As root,
// permissions cannot make a write fail; a full or a read-only file system
// can. Mounting needs the right to mount: without it Bereit() is false and
// Grund() says why (for GTEST_SKIP).
class KleinesDateisystem {
public:
    explicit KleinesDateisystem(unsigned long bytes = 64 * 1024);
    ~KleinesDateisystem();
    KleinesDateisystem(const KleinesDateisystem&) = delete;
    KleinesDateisystem& operator=(const KleinesDateisystem&) = delete;

    bool Bereit() const { return bereit_; }
    const std::string& Grund() const { return grund_; }
    const std::filesystem::path& path() const { return ordner_.path(); }
    std::filesystem::path operator/(const std::string& name) const { return ordner_.path() / name; }

    // Fills what is left, so that not one byte more fits.
    void Fuellen();
    // Mounts the file system again, read-only: nothing in it can change.
    void Schreibschutz();

private:
    TempDir ordner_;
    bool bereit_ = false;
    std::string grund_;
};

// Writes `bytes` to a file (binary, as given).
void WriteFile(const std::filesystem::path& file, const std::string& bytes);
// Reads a whole file as bytes.
std::string ReadFile(const std::filesystem::path& file);

// `text` with the first `alt` replaced by `neu`; a test fails when `alt` is not in it.
std::string ErsetzeEinmal(std::string text, const std::string& alt, const std::string& neu);

// The lines of a text each ended by CR LF; a test fails when the text does
// not end with one.
std::vector<std::string> CrLfZeilen(const std::string& bytes);

// True when this process has no child process left, reaped or not.
bool KeineKindprozesse();

// Copies the stand-in program `standin` (built into standins/ beside the test
// program) into the program directory as `name`, and writes `modus` into the
// file `modusDatei` there, which the stand-in reads.
void InstalliereStandin(const std::string& standin, const std::string& name, const std::string& modusDatei,
                        const std::string& modus);

}  // namespace qirv::test
