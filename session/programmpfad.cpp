/*
 * Resolves file names against Prog.ProgrammVerzeichnis and finds the next free record name of a
 * day. GetNewCSVFileName tests each candidate through DateiExistiert, which resolves it with
 * ProgrammPfad, so a file differing only in letter case also counts as taken. Nothing is created
 * or reserved: two calls without a write in between return the same name.
 */
#include "session/programmpfad.h"

#include <ctime>
#include <filesystem>

#include "core/helpers.h"
#include "session/ablage.h"
#include "session/programm.h"

namespace fs = std::filesystem;

namespace qirv {

std::string ProgrammPfad(std::string_view name) {
    std::string p(name);
    // Runs before the separators are converted, so it has to look for both kinds.
    if (p.find_first_of("\\/") == std::string::npos && !Prog.ProgrammVerzeichnis.empty())
        p = Prog.ProgrammVerzeichnis + "/" + p;
    for (char& c : p)
        if (c == '\\') c = '/';
    std::error_code ec;
    if (p.empty() || fs::exists(p, ec)) return p;
    const fs::path pfad(p);
    const fs::path ordner = pfad.has_parent_path() ? pfad.parent_path() : fs::path(".");
    const std::string gesucht = pfad.filename().string();
    // A missing or unreadable folder sets ec and ends the loop instead of throwing; p is then
    // returned as built so far.
    for (fs::directory_iterator it(ordner, ec), ende; !ec && it != ende; it.increment(ec)) {
        const std::string n = it->path().filename().string();
        if (GleichOhneFall(n, gesucht)) return (pfad.has_parent_path() ? pfad.parent_path() / n : fs::path(n)).string();
    }
    return p;
}

bool DateiExistiert(std::string_view name) {
    if (name.empty()) return false;
    try {
        const fs::path p(ProgrammPfad(name));
        std::error_code ec;
        return fs::is_regular_file(p, ec);
    } catch (...) {
        return false;
    }
}

std::string GetNewCSVFileName(std::string_view yymmdd) {
    SetAppPathAsCurDir();
    // Past the 99th of a day the number takes a third digit; the search ends there.
    for (int nr = 1; nr <= 999; ++nr) {
        std::string name(yymmdd);
        // Pads to two digits: 7 gives yymmdd07.CSV.
        if (nr < 10) name += '0';
        name += std::to_string(nr) + ".CSV";
        // Looked for where the program writes its records.
        if (!DateiExistiert(AblagePfad(name))) return name;
    }
    return "";
}

std::string HeutigerProtokollTag() {
    const std::time_t jetzt = std::time(nullptr);
    std::tm t{};
    localtime_r(&jetzt, &t);
    char buf[16];
    std::strftime(buf, sizeof buf, "%y%m%d", &t);
    return buf;
}

std::string GetNewCSVFileName() { return GetNewCSVFileName(HeutigerProtokollTag()); }

void SetAppPathAsCurDir() { fs::current_path(Prog.ProgrammVerzeichnis); }

}  // namespace qirv
