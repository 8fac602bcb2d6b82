#pragma once
#include <filesystem>
#include <string>

namespace qirv::test {

// Before every test: the whole program state back to its defaults, and the
// program directory pointed at a fresh temporary folder.
void InstallFreshStateListener();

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

// Writes `bytes` to a file (binary, as given).
void WriteFile(const std::filesystem::path& file, const std::string& bytes);
// Reads a whole file as bytes.
std::string ReadFile(const std::filesystem::path& file);

// `text` with the first `alt` replaced by `neu`; a test fails when `alt` is not in it.
std::string ErsetzeEinmal(std::string text, const std::string& alt, const std::string& neu);

}  // namespace qirv::test
