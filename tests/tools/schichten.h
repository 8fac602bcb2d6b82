#pragma once
// The layer order of the sources, checked over a source tree.
//
// Every folder has a rank; a file may include only its own folder and folders
// of a lower rank. Code of a lower layer reaches a window above it through a
// service interface (session/dienststelle.h), never by including it.
// The engine library of a folder (its files outside ui/, the program's main in
// app/main/ aside) stays free of Qt: no Qt header and no header of a window
// library (a ui/ folder).
// tests/, bench/ and samples/ (tools that build the sample files) are exempt;
// any other folder with sources must be in the order.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace qirv::schichten {

// The order, lowest first. editors, fitting and dbeditor draw into the 2D
// diagram window and fitting takes the points of the data editors, so they
// come after diagram2d in that order.
inline const std::vector<std::string>& Ordnung() {
    static const std::vector<std::string> ordnung = {
        "platform", "core",    "session",  "data",    "calcsetup", "statecalc", "curves",
        "diagram2d", "editors", "fitting", "dbeditor", "diagram3d", "app",
    };
    return ordnung;
}

inline const std::vector<std::string>& Ausgenommen() {
    static const std::vector<std::string> frei = {"tests", "bench", "samples"};
    return frei;
}

// The rank of a folder; -1 for a folder outside the order.
inline int Rang(const std::string& ordner) {
    const auto& o = Ordnung();
    const auto it = std::find(o.begin(), o.end(), ordner);
    return it == o.end() ? -1 : static_cast<int>(it - o.begin());
}

struct Verstoss {
    std::string datei;  // relative to the tree, with "/"
    int zeile = 0;      // 0 for the file as a whole
    std::string text;
    bool operator==(const Verstoss&) const = default;
};

inline std::string Zeile(const Verstoss& v) {
    return v.datei + (v.zeile ? ":" + std::to_string(v.zeile) : std::string()) + ": " + v.text;
}

inline bool IstQuelle(const std::filesystem::path& p) {
    const std::string e = p.extension().string();
    return e == ".h" || e == ".hpp" || e == ".cpp" || e == ".cc";
}

// The violations of one file; `relativ` is its path in the tree ("core/eos.cpp").
inline std::vector<Verstoss> PruefeDatei(const std::string& relativ, std::istream& inhalt) {
    std::vector<Verstoss> v;
    const std::string ordner = relativ.substr(0, relativ.find('/'));
    const int rang = Rang(ordner);
    // Outside ui/ (and the program's main): the engine library.
    const std::string rest = relativ.substr(ordner.size() + 1);
    const bool engine = rest.rfind("ui/", 0) != 0 && !(ordner == "app" && rest.rfind("main/", 0) == 0);
    static const std::regex include(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::string zeile;
    for (int nr = 1; std::getline(inhalt, zeile); ++nr) {
        std::smatch m;
        if (!std::regex_search(zeile, m, include)) continue;
        const std::string ziel = m[2];
        if (m[1] == "<") {
            if (engine && (ziel.rfind("Q", 0) == 0 || ziel.rfind("qt", 0) == 0))
                v.push_back({relativ, nr, "Qt header <" + ziel + "> in the engine library of " + ordner + "/"});
            continue;
        }
        const size_t strich = ziel.find('/');
        if (strich == std::string::npos) continue;  // a file beside it
        const std::string zielOrdner = ziel.substr(0, strich);
        const int zielRang = Rang(zielOrdner);
        if (zielRang < 0) continue;
        if (zielOrdner != ordner && zielRang >= rang)
            v.push_back({relativ, nr, "includes " + ziel + ": " + zielOrdner + "/ is not below " + ordner + "/"});
        if (engine && ziel.find("/ui/") != std::string::npos)
            v.push_back({relativ, nr, "includes the window header " + ziel + " in the engine library of " + ordner + "/"});
    }
    return v;
}

// Every violation under `wurzel`, sorted by file and line. `dateien` counts the
// files checked.
inline std::vector<Verstoss> PruefeBaum(const std::filesystem::path& wurzel, int* dateien = nullptr) {
    namespace fs = std::filesystem;
    std::vector<Verstoss> alle;
    int gezaehlt = 0;
    for (const auto& eintrag : fs::directory_iterator(wurzel)) {
        if (!eintrag.is_directory()) continue;
        const std::string ordner = eintrag.path().filename().string();
        if (ordner.empty() || ordner[0] == '.' || ordner.rfind("build", 0) == 0) continue;
        const auto& frei = Ausgenommen();
        if (std::find(frei.begin(), frei.end(), ordner) != frei.end()) continue;
        bool quellen = false;
        for (auto it = fs::recursive_directory_iterator(eintrag.path()); it != fs::recursive_directory_iterator();
             ++it) {
            if (!it->is_regular_file() || !IstQuelle(it->path())) continue;
            quellen = true;
            if (Rang(ordner) < 0) continue;
            ++gezaehlt;
            std::ifstream in(it->path());
            const auto v = PruefeDatei(fs::relative(it->path(), wurzel).generic_string(), in);
            alle.insert(alle.end(), v.begin(), v.end());
        }
        if (quellen && Rang(ordner) < 0)
            alle.push_back({ordner + "/", 0, "a folder with sources outside the layer order"});
    }
    std::sort(alle.begin(), alle.end(), [](const Verstoss& a, const Verstoss& b) {
        return a.datei != b.datei ? a.datei < b.datei : a.zeile < b.zeile;
    });
    if (dateien) *dateien = gezaehlt;
    return alle;
}

}  // namespace qirv::schichten
