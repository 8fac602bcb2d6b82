/*
 * Settles where the program's own files are written and which existing copy of one is the newest.
 * Path lookups read the shared Ablage state on each call, so a changed folder takes effect at
 * once, and start-up has to set it before the first lookup. Whether a folder can be written is
 * found by trying, not by reading permissions.
 */
#include "session/ablage.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "core/helpers.h"
#include "session/programmpfad.h"
#include "session/sitzung.h"

namespace qirv {

namespace fs = std::filesystem;

std::string AblagePfad(std::string_view name) {
    std::string p(name);
    for (char& c : p)
        if (c == '\\') c = '/';
    if (p.find('/') != std::string::npos || p.empty()) return p;
    if (Ablage.Verzeichnis.empty()) return ProgrammPfad(p);
    return (fs::path(Ablage.Verzeichnis) / p).string();
}

std::string NeuesteAblageDatei(std::string_view name) {
    std::string neueste = AblagePfad(name);
    std::error_code ec;
    fs::file_time_type zeit = fs::file_time_type::min();
    const std::string kandidaten[] = {
        neueste, ProgrammPfad(name),
        Ablage.BenutzerOrdner.empty() ? std::string() : (fs::path(Ablage.BenutzerOrdner) / name).string()};
    for (const std::string& k : kandidaten) {
        if (!DateiExistiert(k)) continue;
        const fs::file_time_type t = fs::last_write_time(k, ec);
        // With equal times the earlier candidate stays, so the AblagePfad copy wins a tie; a file
        // whose time cannot be read is passed over.
        if (!ec && t > zeit) {
            zeit = t;
            neueste = k;
        }
    }
    return neueste;
}

bool VerzeichnisBeschreibbar(const std::string& verzeichnis) {
    std::error_code ec;
    if (verzeichnis.empty() || !fs::is_directory(verzeichnis, ec)) return false;
    const fs::path probe = fs::path(verzeichnis) / (".qirv-schreibprobe-" + std::to_string(::getpid()));
    bool ok = false;
    {
        // The flush brings out errors such as a full disk that buffering would hide, and the block
        // closes the file before it is removed.
        std::ofstream f(probe, std::ios::binary);
        ok = static_cast<bool>(f << 'x') && static_cast<bool>(f.flush());
    }
    fs::remove(probe, ec);
    return ok;
}

}  // namespace qirv
