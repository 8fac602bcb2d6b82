/*
 * Gives the fuzz targets a private folder, a fresh program state, a small substance database, and
 * readers that cut the input into values. The folder is made on the first call of Ordner, and
 * everything written here goes into it. NeuerZustand has to run before LadeBeispielbank, as a
 * reset afterwards would drop the loaded bank. Eingabe takes bytes from the front, so the order of
 * a target's reads decides what each byte means, and an added read shifts all later ones. Failed
 * set-up and findings both end in abort.
 */
#include "fuzz.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <utility>

#include "core/state.h"
#include "session/programm.h"
#include "platform/statereset.h"
#include "data/datenbank.h"
#include "data/stoffsatz.h"

namespace qirv::fuzz {

namespace {

// Ordner builds its folder names with this and EntferneVerwaiste recognises them by it.
constexpr const char* kPraefix = "qirv-fuzz-";

// Removes the folders of fuzz processes that ended without removing theirs (a
// finding, a time-out, a kill end a run at once): each bears the number of its
// process, which no longer exists. A folder of another user's process that
// lives is kept, as is any folder whose process cannot be told.
void EntferneVerwaiste(const std::filesystem::path& basis) {
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(basis, ec)) {
        const std::string name = e.path().filename().string();
        if (name.rfind(kPraefix, 0) != 0) continue;
        const std::string rest = name.substr(std::strlen(kPraefix));
        const size_t strich = rest.find('-');
        // Wants digits up to the first dash: 123-ab passes with both positions at 3, 12x-ab does
        // not, as its first non-digit is at 2.
        if (strich == 0 || strich == std::string::npos ||
            rest.find_first_not_of("0123456789") != strich)
            continue;
        const long pid = std::strtol(rest.substr(0, strich).c_str(), nullptr, 10);
        // Signal 0 sends nothing and only asks whether the process exists. ESRCH alone means it is
        // gone; EPERM means it lives under another user.
        if (pid <= 0 || pid == ::getpid() || ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
        std::filesystem::remove_all(e.path(), ec);
    }
}

}  // namespace

const std::string& Ordner() {
    static const std::string ordner = [] {
        const char* basis = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
        EntferneVerwaiste(basis);
        // mkdtemp replaces the six X in place, so muster then holds the real path.
        std::string muster = std::string(basis) + "/" + kPraefix + std::to_string(::getpid()) + "-XXXXXX";
        if (!::mkdtemp(muster.data())) {
            std::perror("mkdtemp");
            std::abort();
        }
        // The folder goes with the process; where it ends without this
        // (libFuzzer ends a run on a finding or a signal at once), the next
        // run removes it, and so does scripts/fuzz.sh.
        static const std::string weg = muster;
        // The handler cannot capture, hence the static weg; built before the registration, it is
        // destroyed only after the handler has run.
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(weg, ec);
        });
        return muster;
    }();
    return ordner;
}

void NeuerZustand() {
    ResetAllProgramState();
    Prog.ProgrammVerzeichnis = Ordner();
}

// Replaces a file of the same name. The result of fclose counts too, since buffered bytes may fail
// to reach the file only then.
std::string Datei(const std::string& name, std::string_view bytes) {
    const std::string pfad = Ordner() + "/" + name;
    std::FILE* f = std::fopen(pfad.c_str(), "wb");
    if (!f || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size() || std::fclose(f) != 0) {
        std::perror(pfad.c_str());
        std::abort();
    }
    return pfad;
}

std::string LadeBeispielbank() {
    // The files are written once per process, but the bank is loaded anew on each call.
    static const std::string pfad = [] {
        const auto eintrag = [](const char* name, const char* cas, const char* formel,
                                std::initializer_list<std::pair<int, float>> werte) {
            StoffEintrag e;
            e.Name = name;
            e.CAS = cas;
            e.Formel = formel;
            for (auto [i, x] : werte) e.Werte[i] = x;
            return e;
        };
        const StoffEintrag stoffe[] = {
            eintrag("Wasser", "7732-18-5", "H2O", {{7, 647.096f}, {8, 22064}, {11, 373.124f}, {59, 273}, {60, 647}}),
            eintrag("Ethanol", "64-17-5", "C2H6O", {{7, 514.71f}, {8, 6268}}),
            eintrag("Methan", "74-82-8", "CH4", {{7, 190.564f}, {8, 4599.2f}})};
        std::vector<StoffSatzQ07> saetze;
        int16_t nr = 0;
        // Numbers run from 1 in the order above, so index 2 is ethanol, which baq_fuzz.cpp relies
        // on.
        for (StoffEintrag e : stoffe) {
            e.Nummer = ++nr;
            saetze.push_back(SatzQ07Aus(e));
        }
        const std::string p = Ordner() + "/QIRV.Q07";
        if (!SchreibeDatenbankDatei(p, saetze, "01-02-2024")) std::abort();
        StoffEintrag argon = eintrag("Argon", "7440-37-1", "Ar", {{7, 150.687f}, {8, 4863}});
        argon.Nummer = 1;
        if (!SchreibeDatenbankDatei(Ordner() + "/ARGON.Q07", {SatzQ07Aus(argon)}, "01-02-2024")) std::abort();
        return p;
    }();
    bool leer = false, fehler = false;
    LadeDatenbank(7, pfad, leer, fehler);
    if (leer || fehler) std::abort();
    Bank.StoffIndex = 1;
    LadeStoff(1, fehler);
    return pfad;
}

// The abort makes libFuzzer keep the input that led here.
void Befund(const char* bedingung, const char* datei, int zeile) {
    std::fprintf(stderr, "\nBEFUND: %s\n  (%s:%d)\n", bedingung, datei, zeile);
    std::abort();
}

// A used-up input yields 0, so short inputs still run to the end.
uint8_t Eingabe::Byte() {
    if (rest_.empty()) return 0;
    const auto b = static_cast<uint8_t>(rest_.front());
    rest_.remove_prefix(1);
    return b;
}

// Both ends are included and bis must not be below von. Ganz(1, 60) with byte 130 gives 1 + 130 %
// 60 = 11; one byte reaches at most von + 255.
int Eingabe::Ganz(int von, int bis) { return von + Byte() % (bis - von + 1); }

// Four bytes, highest first, give 0 to 1 with both ends included.
double Eingabe::Anteil() {
    uint32_t x = 0;
    for (int i = 0; i < 4; ++i) x = (x << 8) | Byte();
    return x / 4294967295.0;
}

// Without a newline the whole remainder is the line; a carriage return stays in it.
std::string_view Eingabe::Zeile() {
    const size_t ende = rest_.find('\n');
    const std::string_view z = rest_.substr(0, ende);
    rest_.remove_prefix(ende == std::string_view::npos ? rest_.size() : ende + 1);
    return z;
}

std::string_view Eingabe::Rest() {
    const std::string_view r = rest_;
    rest_ = {};
    return r;
}

std::vector<double> Zahlen(std::string_view text) {
    std::vector<double> z;
    std::string wort;
    const auto ende = [&] {
        if (wort.empty()) return;
        char* e = nullptr;
        const double x = std::strtod(wort.c_str(), &e);
        // A word that does not start with a number counts as 0, so "1,,x" gives 1 and 0.
        z.push_back(e == wort.c_str() ? 0 : x);
        wort.clear();
    };
    for (char c : text) {
        if (c == ' ' || c == ',' || c == '\t' || c == '\r' || c == '\n') ende();
        else wort += c;
    }
    ende();
    return z;
}

// Counts lines up to the last one with content: "a", an empty line, "b" and another empty line
// give 3.
int ZaehleZeilen(std::string_view t) {
    std::vector<bool> leer;
    bool offen = false, inhalt = false;
    for (size_t i = 0; i < t.size(); ++i) {
        if (t[i] == '\r' || t[i] == '\n') {
            // A carriage return with its newline is one line end, not two.
            if (t[i] == '\r' && i + 1 < t.size() && t[i + 1] == '\n') ++i;
            leer.push_back(!inhalt);
            offen = inhalt = false;
        } else {
            offen = true;
            inhalt = true;
        }
    }
    if (offen) leer.push_back(false);
    while (!leer.empty() && leer.back()) leer.pop_back();
    return static_cast<int>(leer.size());
}

}  // namespace qirv::fuzz
