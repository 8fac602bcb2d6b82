// Opening a database of 2000 substances and listing it (the substance choice
// window shows number, name and formula of every entry).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "core/state.h"
#include "data/datenbank.h"

namespace {

// Writes the 2000 made-up substances to a file and returns its path. The file lies alone in its
// own directory, which the caller removes through the parent of that path.
std::string Bank2000() {
    using namespace qirv;
    // The process number keeps two benchmark runs at the same time from sharing a directory.
    const auto dir = std::filesystem::temp_directory_path() / ("qirv-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::vector<StoffSatzQ07> saetze;
    for (int i = 1; i <= 2000; ++i) {
        StoffEintrag e;
        e.Name = "Stoff Nummer " + std::to_string(i) + " mit einem längeren Namen";
        e.Formel = "C" + std::to_string(i % 40) + "H" + std::to_string(i % 90);
        e.CAS = std::to_string(1000 + i) + "-00-" + std::to_string(i % 10);
        e.Nummer = static_cast<int16_t>(i);
        // The values count from 1, so the loop runs up to and including AnzahlWerte.
        for (int k = 1; k <= AnzahlWerte; ++k) e.Werte[k] = static_cast<float>(i + k);
        saetze.push_back(SatzQ07Aus(e));
    }
    const std::string pfad = (dir / "BENCH.Q07").string();
    SchreibeDatenbankDatei(pfad, saetze, KopfDatumHeute());
    return pfad;
}

void BM_Datenbank2000OeffnenUndListen(benchmark::State& state) {
    using namespace qirv;
    // The file is written once before the loop, so only loading and listing are timed.
    const std::string pfad = Bank2000();
    for (auto _ : state) {
        bool leer = false, fehler = false;
        LadeDatenbank(7, pfad, leer, fehler);
        if (leer || fehler || Bank.AnzahlStoffe != 2000) state.SkipWithError("database not loaded");
        size_t zeichen = 0;
        for (int i = 1; i <= Bank.AnzahlStoffe; ++i) {
            // The line is built as text and its length summed, so that the string work has a
            // result the compiler must keep.
            const std::string zeile = std::to_string(Bank.StoffNrListe[i]) + "  " + Bank.StoffListe[i] + Bank.FormelListe[i];
            zeichen += zeile.size();
        }
        benchmark::DoNotOptimize(zeichen);
    }
    // Bank is global; without this reset the 2000 entries would remain in it for whatever runs
    // next in the process.
    Bank = Datenbankzustand{};
    std::filesystem::remove_all(std::filesystem::path(pfad).parent_path());
}
BENCHMARK(BM_Datenbank2000OeffnenUndListen)->Unit(benchmark::kMillisecond);

}  // namespace
