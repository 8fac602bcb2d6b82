// The sequential reader on any file: line 1 the reads to make (each byte picks
// one), the rest the file. Every failure is a DateiFehler of a known number; a
// text line and a number item keep their rules on every line of the file.
#include <cmath>
#include <string>

#include "core/seqfile.h"
#include "fuzz.h"

using namespace qirv;
using namespace qirv::fuzz;

namespace {

bool BekannteNummer(int n) { return n == 6 || n == 7 || n == 13 || n == 62 || n == 75; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t n) {
    Eingabe e(daten, n);
    const std::string schritte(e.Zeile());
    const std::string inhalt(e.Rest());
    NeuerZustand();
    const std::string pfad = Datei("f.txt", inhalt);
    try {
        SeqReader r(pfad);
        for (size_t i = 0; i < 4 * inhalt.size() + 8 && !r.Eof(); ++i) {
            const char art = schritte.empty() ? 0 : schritte[i % schritte.size()];
            try {
                switch (static_cast<unsigned char>(art) % 6) {
                    case 0: {
                        const std::string z = r.LineInput();
                        FUZZ_PRUEFE(z.find_first_of("\r\n") == std::string::npos);
                        FUZZ_PRUEFE(TextAusZeile(ZeileAusText(z)) == z);
                        const std::string zeile = ZeileAusText(TextAusZeile(z));
                        FUZZ_PRUEFE(zeile.find_first_of("\r\n") == std::string::npos);
                        try {
                            FUZZ_PRUEFE(std::isfinite(ZahlAusItem(z)));
                        } catch (const DateiFehler& f) {
                            FUZZ_PRUEFE(f.Nummer() == 6 || f.Nummer() == 13);
                        }
                        break;
                    }
                    case 1: r.InputText(); break;
                    case 2: FUZZ_PRUEFE(std::isfinite(r.InputZahl())); break;
                    case 3: r.InputInt(); break;
                    case 4: r.InputLong(); break;
                    default: r.InputWahrheit(); break;
                }
            } catch (const DateiFehler& f) {
                FUZZ_PRUEFE(BekannteNummer(f.Nummer()));
            }
        }
    } catch (const DateiFehler& f) {
        FUZZ_PRUEFE(BekannteNummer(f.Nummer()));
    }
    // A text with any bytes is one line and comes back.
    const std::string text = schritte + "\r\n" + inhalt.substr(0, 64);
    const std::string zeile = ZeileAusText(text);
    FUZZ_PRUEFE(zeile.find_first_of("\r\n") == std::string::npos);
    FUZZ_PRUEFE(TextAusZeile(zeile) == text);
    return 0;
}
