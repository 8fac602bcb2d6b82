// Design files of the 2D and 3D charts read from disk: any bytes as a file
// *.oc2 or *.oc3, or in the place of the file a folder, a link (to the file,
// or to nothing), a named pipe or nothing at all. A refused file leaves the
// chart as it was and says why, naming the file; a file taken over is the
// chart's state, which written and read again gives the same state. No read
// waits or hangs.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "diagram2d/chart2d.h"
#include "diagram2d/designdatei.h"
#include "diagram3d/chart3d.h"
#include "diagram3d/designdatei.h"
#include "fuzz.h"

using namespace qirv;
using namespace qirv::fuzz;

namespace fs = std::filesystem;

namespace {

enum class Ort { Datei, Ordner, Verweis, LeererVerweis, Pipe, Fehlt };

Ort OrtAus(uint8_t b) {
    // Mostly an ordinary file.
    switch (b % 16) {
        case 0: return Ort::Ordner;
        case 1: return Ort::Verweis;
        case 2: return Ort::LeererVerweis;
        case 3: return Ort::Pipe;
        case 4: return Ort::Fehlt;
        default: return Ort::Datei;
    }
}

// Puts the input at `pfad` in the way chosen.
void Lege(const std::string& pfad, Ort ort, std::string_view bytes) {
    std::error_code ec;
    fs::remove_all(pfad, ec);
    switch (ort) {
        case Ort::Datei: Datei(fs::path(pfad).filename().string(), bytes); break;
        case Ort::Ordner: fs::create_directory(pfad, ec); break;
        case Ort::Verweis:
            Datei("ziel", bytes);
            fs::create_symlink("ziel", pfad, ec);
            break;
        case Ort::LeererVerweis: fs::create_symlink("nirgends", pfad, ec); break;
        case Ort::Pipe: ::mkfifo(pfad.c_str(), 0600); break;
        case Ort::Fehlt: break;
    }
}

template <class Modell, class Lade, class Speichere>
void Pruefe(const std::string& name, Ort ort, std::string_view bytes, Lade lade, Speichere speichere) {
    const std::string pfad = Ordner() + "/" + name;
    Lege(pfad, ort, bytes);
    Modell chart;
    const auto vorher = chart.Stand();
    const platform::Ergebnis e = lade(chart, pfad);
    if (std::getenv("QIRV_FUZZ_ZEIGE")) std::fprintf(stderr, "%s: %s\n", name.c_str(), e ? "taken" : e.Fehler.c_str());
    if (!e) {
        FUZZ_PRUEFE(chart.Stand() == vorher);
        FUZZ_PRUEFE(e.Fehler.find(pfad) != std::string::npos);
        return;
    }
    FUZZ_PRUEFE(ort == Ort::Datei || ort == Ort::Verweis);
    const std::string wieder = Ordner() + "/wieder_" + name;
    const platform::Ergebnis geschrieben = speichere(chart, wieder);
    if (!geschrieben) Befund(geschrieben.Fehler.c_str(), __FILE__, __LINE__);
    Modell zweites;
    const platform::Ergebnis gelesen = lade(zweites, wieder);
    if (!gelesen) Befund(gelesen.Fehler.c_str(), __FILE__, __LINE__);
    FUZZ_PRUEFE(zweites.Stand() == chart.Stand());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t n) {
    Eingabe ein(daten, n);
    const Ort ort = OrtAus(ein.Byte());
    const std::string_view bytes = ein.Rest();
    Pruefe<chart2d::Modell>("d.oc2", ort, bytes, [](chart2d::Modell& m, const std::string& p) { return chart2d::LadeDesign(m, p); },
                            [](const chart2d::Modell& m, const std::string& p) { return chart2d::SpeichereDesign(m, p); });
    Pruefe<chart3d::Modell>("d.oc3", ort, bytes, [](chart3d::Modell& m, const std::string& p) { return chart3d::LadeDesign(m, p); },
                            [](const chart3d::Modell& m, const std::string& p) { return chart3d::SpeichereDesign(m, p); });
    return 0;
}
