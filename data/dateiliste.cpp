/*
 * Matches file names against wildcard patterns, lists folders and takes paths apart for a file
 * dialog. Nothing is cached: each listing reads the folder again, filters its entries and sorts
 * them without regard to case. The path functions first pass their input through NormalerOrdner,
 * so they can compare and cut plain strings without meeting ".." or a trailing slash.
 */
#include "data/dateiliste.h"

#include "core/helpers.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace qirv {
namespace {

// std::tolower is undefined for negative values other than EOF, which a plain char can hold for
// bytes above 127, hence the cast.
char Klein(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// Alphabetical without regard to case; names equal but for case in byte order.
bool KleinerOhneFall(const std::string& a, const std::string& b) {
    if (GleichOhneFall(a, b)) return a < b;
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) { return Klein(x) < Klein(y); });
}

// One pattern against a name; iterative with one step back for the last "*".
bool PasstEinMuster(std::string_view name, std::string_view m) {
    // sternP and sternN remember the last "*" and where its run ends in the name. With "*.QC6" and
    // "a.b.qc6" the first dot matches, "b" fails against "Q", and the run grows until the second
    // dot fits.
    size_t n = 0, p = 0, sternP = std::string_view::npos, sternN = 0;
    while (n < name.size()) {
        if (p < m.size() && (m[p] == '?' || Klein(m[p]) == Klein(name[n]))) {
            ++n;
            ++p;
        } else if (p < m.size() && m[p] == '*') {
            sternP = p++;
            sternN = n;
        } else if (sternP != std::string_view::npos) {
            // The star takes one more character and matching resumes behind it; sternN only grows,
            // so the loop ends.
            p = sternP + 1;
            n = ++sternN;
        } else {
            return false;
        }
    }
    while (p < m.size() && m[p] == '*') ++p;
    return p == m.size();
}

bool Versteckt(const fs::path& p) {
    const std::string n = p.filename().string();
    return n.empty() || n[0] == '.';
}

}  // namespace

bool PasstMuster(std::string_view name, std::string_view muster) {
    size_t von = 0;
    // The last piece sets von to size + 1, which ends the loop. An empty muster gives one empty
    // piece, which is skipped, so it matches nothing.
    while (von <= muster.size()) {
        size_t bis = muster.find(';', von);
        if (bis == std::string_view::npos) bis = muster.size();
        std::string_view m = muster.substr(von, bis - von);
        while (!m.empty() && m.front() == ' ') m.remove_prefix(1);
        while (!m.empty() && m.back() == ' ') m.remove_suffix(1);
        // "*.*" stands for every file, also one without a dot.
        if (m == "*.*" || (!m.empty() && PasstEinMuster(name, m))) return true;
        von = bis + 1;
    }
    return false;
}

bool IstMuster(std::string_view text) { return text.find_first_of("*?") != std::string_view::npos; }

std::vector<std::string> DateienImOrdner(const std::string& ordner, std::string_view muster) {
    std::vector<std::string> namen;
    // A file the user named with a leading "." is listed under the ending the
    // program gave it; every file, "*.*", leaves such files out.
    const bool mitVersteckten = !PasstMuster(".", muster);
    for (const auto& e : fs::directory_iterator(ordner)) {
        // With the error code, an entry whose type cannot be read is skipped instead of ending the
        // whole listing by an exception.
        std::error_code ec;
        if ((Versteckt(e.path()) && !mitVersteckten) || !e.is_regular_file(ec)) continue;
        const std::string n = e.path().filename().string();
        if (PasstMuster(n, muster)) namen.push_back(n);
    }
    std::sort(namen.begin(), namen.end(), KleinerOhneFall);
    return namen;
}

std::vector<std::string> UnterOrdner(const std::string& ordner) {
    std::vector<std::string> namen;
    for (const auto& e : fs::directory_iterator(ordner)) {
        std::error_code ec;
        if (Versteckt(e.path()) || !e.is_directory(ec)) continue;
        namen.push_back(e.path().filename().string());
    }
    std::sort(namen.begin(), namen.end(), KleinerOhneFall);
    return namen;
}

std::string NormalerOrdner(const std::string& ordner) {
    std::error_code ec;
    // An empty name means the working directory. The normalising is purely textual: ".." removes
    // the preceding name even where that is a link.
    fs::path p = fs::absolute(ordner.empty() ? fs::path(".") : fs::path(ordner), ec).lexically_normal();
    std::string s = p.string();
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    return s;
}

std::vector<std::string> OrdnerKette(const std::string& ordner) {
    std::vector<std::string> kette;
    std::string o = NormalerOrdner(ordner);
    while (true) {
        kette.push_back(o);
        const std::string oben = UebergeordneterOrdner(o);
        // Only the root is its own parent, so "/a/b" collects "/a/b", "/a", "/" before the
        // reversal.
        if (oben == o) break;
        o = oben;
    }
    std::reverse(kette.begin(), kette.end());
    return kette;
}

std::string UebergeordneterOrdner(const std::string& ordner) {
    const std::string o = NormalerOrdner(ordner);
    const size_t p = o.find_last_of('/');
    if (p == std::string::npos || o == "/") return o;
    // For "/a" the only slash is at 0, where substr would give an empty string instead of the
    // root.
    return p == 0 ? "/" : o.substr(0, p);
}

std::string LaufwerkVon(const std::string& pfad, const std::vector<std::string>& laufwerke) {
    const std::string p = NormalerOrdner(pfad);
    std::string bestes;
    size_t laenge = 0;
    for (const std::string& l : laufwerke) {
        const std::string w = NormalerOrdner(l);
        // The slash test keeps "/mnt/us" from holding "/mnt/usb/x"; the root needs its own case
        // because its slash is already part of w.
        const bool haelt = p == w || w == "/" ||
                           (p.size() > w.size() && p.compare(0, w.size(), w) == 0 && p[w.size()] == '/');
        if (haelt && (bestes.empty() || w.size() > laenge)) {
            // The entry is returned as spelled in the list, though lengths are compared in normal
            // form.
            bestes = l;
            laenge = w.size();
        }
    }
    return bestes;
}

int FindeName(const std::vector<std::string>& liste, std::string_view name) {
    for (size_t i = 0; i < liste.size(); ++i)
        if (liste[i] == name) return static_cast<int>(i);
    for (size_t i = 0; i < liste.size(); ++i)
        if (GleichOhneFall(liste[i], name)) return static_cast<int>(i);
    return -1;
}

bool LoescheDatei(const std::string& pfad, std::string& fehlerText) {
    std::error_code ec;
    // symlink_status does not follow links, so a link is refused whatever it points to; a missing
    // path is refused here too.
    const fs::file_status s = fs::symlink_status(pfad, ec);
    if (ec || !fs::is_regular_file(s)) {
        fehlerText = "Nur gewöhnliche Dateien können gelöscht werden:\n" + pfad;
        return false;
    }
    // remove returns false without an error when the file has vanished meanwhile, so both results
    // are tested.
    if (!fs::remove(pfad, ec) || ec) {
        fehlerText = "Datei konnte nicht gelöscht werden:\n" + pfad + (ec ? "\n" + ec.message() : std::string());
        return false;
    }
    return true;
}

}  // namespace qirv
