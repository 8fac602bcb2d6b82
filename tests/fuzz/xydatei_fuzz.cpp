// X-Y data files (*.XY, *.LRG): any file is read with its separator found on
// the first point line. What comes back is checked against the file's lines
// counted apart from the reader: the comment is line 1, every line that is not
// blank is one point, the separator is the strongest of the first point line,
// every value is finite and fits 32 bits, every point is active. What was read
// is written with the separator found and read back to the same points within
// the seven digits of the format.
#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "core/cp1252.h"
#include "core/seqfile.h"
#include "data/xydatei.h"
#include "fuzz.h"

using namespace qirv;
using namespace qirv::fuzz;

namespace {

// The lines of a file as bytes: CR LF, LF and CR each end one; a last line
// without a break counts.
std::vector<std::string_view> Zeilen(std::string_view t) {
    std::vector<std::string_view> z;
    size_t start = 0;
    for (size_t i = 0; i < t.size(); ++i) {
        if (t[i] != '\r' && t[i] != '\n') continue;
        z.push_back(t.substr(start, i - start));
        if (t[i] == '\r' && i + 1 < t.size() && t[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < t.size()) z.push_back(t.substr(start));
    return z;
}

bool Leer(std::string_view z) { return z.find_first_not_of(" \t") == std::string_view::npos; }

char Staerkster(std::string_view z) {
    for (char c : {'\t', ';', ',', ' '})
        if (z.find(c) != std::string_view::npos) return c;
    return 0;
}

bool Nah(float a, float b) {
    return a == b || std::fabs(a - b) <= std::fabs(a) * 1e-6f + std::numeric_limits<float>::denorm_min() * 8;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t n) {
    const std::string_view bytes(reinterpret_cast<const char*>(daten), n);
    NeuerZustand();
    const std::string pfad = Datei("f.XY", bytes);

    XYDateiInhalt d;
    try {
        d = LeseXYDatei(pfad);
    } catch (const DateiFehler&) {
        // Only a file the sequential reader refuses as a whole: it is a small plain file here.
        FUZZ_PRUEFE(false);
    }

    const std::vector<std::string_view> zeilen = Zeilen(bytes);
    std::vector<std::string_view> punktZeilen;
    for (size_t i = 1; i < zeilen.size(); ++i)
        if (!Leer(zeilen[i])) punktZeilen.push_back(zeilen[i]);
    FUZZ_PRUEFE(d.Kommentar == (zeilen.empty() ? std::string() : Cp1252ToUtf8(zeilen[0])));
    FUZZ_PRUEFE(d.ZuViele == (punktZeilen.size() > static_cast<size_t>(MaxXYPunkte)));
    if (d.ZuViele) return 0;
    FUZZ_PRUEFE(d.Anzahl() == static_cast<int>(punktZeilen.size()));
    FUZZ_PRUEFE(d.Punkte[0].x == static_cast<float>(d.Anzahl()));
    FUZZ_PRUEFE(d.Trenner == (punktZeilen.empty() ? 0 : Staerkster(punktZeilen[0])));
    for (int i = 1; i <= d.Anzahl(); ++i) {
        const XYPunkt& p = d.Punkte[static_cast<size_t>(i)];
        FUZZ_PRUEFE(std::isfinite(p.x) && std::isfinite(p.y));
        FUZZ_PRUEFE(p.z1 == 0.0f);
        // A line without the separator is (x, 0).
        if (d.Trenner == 0 || punktZeilen[static_cast<size_t>(i) - 1].find(d.Trenner) == std::string_view::npos)
            FUZZ_PRUEFE(p.y == 0.0f);
    }

    // Written with the separator found (";" for a blank or none) and read back.
    const char trenner = d.Trenner == '\t' || d.Trenner == ',' ? d.Trenner : ';';
    std::vector<XYWerte> werte;
    for (int i = 1; i <= d.Anzahl(); ++i) werte.push_back({d.Punkte[static_cast<size_t>(i)].x, d.Punkte[static_cast<size_t>(i)].y});
    const std::string zurueck = Ordner() + "/z.XY";
    SchreibeXYDatei(zurueck, d.Kommentar, werte, trenner);
    const XYDateiInhalt w = LeseXYDatei(zurueck);
    FUZZ_PRUEFE(w.Kommentar == d.Kommentar);
    FUZZ_PRUEFE(w.Anzahl() == d.Anzahl());
    FUZZ_PRUEFE(w.Trenner == (d.Anzahl() > 0 ? trenner : 0));
    for (int i = 1; i <= d.Anzahl(); ++i) {
        const XYPunkt& a = d.Punkte[static_cast<size_t>(i)];
        const XYPunkt& b = w.Punkte[static_cast<size_t>(i)];
        FUZZ_PRUEFE(Nah(a.x, b.x) && Nah(a.y, b.y));
    }
    return 0;
}
