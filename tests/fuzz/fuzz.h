#pragma once
// Shared pieces of the fuzz targets: a private scratch folder as the program
// directory, a fresh program state for every input, the input taken apart into
// numbers and texts, and the check that stops the run on a finding.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qirv::fuzz {

// The program directory of every input: a private folder made on first use,
// "qirv-fuzz-<process id>-XXXXXX" in /dev/shm (or /tmp), removed when the
// process ends; folders that ended processes left behind go first.
const std::string& Ordner();

// The whole program state back to its defaults, the program directory Ordner().
void NeuerZustand();

// Writes `bytes` as Ordner()/name and returns its path.
std::string Datei(const std::string& name, std::string_view bytes);

// Writes the database QIRV.Q07 of three substances (water 7732-18-5, ethanol
// 64-17-5, methane 74-82-8) and ARGON.Q07 (argon alone) into Ordner() and makes
// QIRV.Q07 the database in use, with water current. Returns its path.
std::string LadeBeispielbank();

// A finding: names the broken condition and ends the process (abort), so that
// libFuzzer keeps the input and a replay fails.
[[noreturn]] void Befund(const char* bedingung, const char* datei, int zeile);

// An input taken apart from its front.
class Eingabe {
public:
    Eingabe(const uint8_t* daten, size_t n) : rest_(reinterpret_cast<const char*>(daten), n) {}
    bool Leer() const { return rest_.empty(); }
    uint8_t Byte();                       // 0 when nothing is left
    int Ganz(int von, int bis);           // von..bis from one byte
    double Anteil();                      // 0..1 from four bytes
    double Zwischen(double von, double bis) { return von + (bis - von) * Anteil(); }
    std::string_view Zeile();             // up to the next line feed (taken away)
    std::string_view Rest();              // everything left

private:
    std::string_view rest_;
};

// The numbers of a text, blank- or comma-separated, read with strtod
// ("inf", "nan" and hexadecimal forms included); a token that is no number is 0.
std::vector<double> Zahlen(std::string_view text);

// The lines of a pasted text, counted apart from the code under test: CR LF,
// LF and CR each end one; a last line without a break counts; empty lines at
// the end do not.
int ZaehleZeilen(std::string_view text);

}  // namespace qirv::fuzz

#define FUZZ_PRUEFE(bedingung)                                                        \
    do {                                                                              \
        if (!(bedingung)) ::qirv::fuzz::Befund(#bedingung, __FILE__, __LINE__);       \
    } while (0)
