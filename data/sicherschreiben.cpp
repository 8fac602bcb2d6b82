#include "data/sicherschreiben.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "core/seqfile.h"

namespace qirv {

bool SchreibeDateiSicher(const std::string& pfad, std::string_view inhalt, std::string* fehlerText) {
    namespace fs = std::filesystem;
    auto fehler = [&](const std::string& text) {
        if (fehlerText) *fehlerText = text;
        return false;
    };
    const std::string temp = pfad + ".~tmp";
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) return fehler(std::string(std::strerror(errno)) + ": " + pfad);
    bool ok = std::fwrite(inhalt.data(), 1, inhalt.size(), f) == inhalt.size();
    int schreibFehler = ok ? 0 : errno;
    if (std::fclose(f) != 0 && ok) {
        ok = false;
        schreibFehler = errno;
    }
    std::error_code ec;
    if (!ok) {
        fs::remove(temp, ec);
        return fehler(std::string(std::strerror(schreibFehler ? schreibFehler : EIO)) + ": " + pfad);
    }
    fs::rename(temp, pfad, ec);
    if (ec) {
        const std::string text = ec.message() + ": " + pfad;
        fs::remove(temp, ec);
        return fehler(text);
    }
    return true;
}

void SchreibeTextSicher(const std::string& pfad, const std::function<void(SeqWriter&)>& schreibe) {
    namespace fs = std::filesystem;
    const std::string temp = pfad + ".~tmp";
    std::error_code ec;
    try {
        SeqWriter w(temp);
        schreibe(w);
        w.Close();
    } catch (...) {
        fs::remove(temp, ec);
        throw;
    }
    fs::rename(temp, pfad, ec);
    if (ec) {
        fs::remove(temp, ec);
        throw DateiFehler(75, "Fehler beim Zugriff auf Pfad/Datei");
    }
}

}  // namespace qirv
